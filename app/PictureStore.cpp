/*
 * Holds up to 15 pictures in fixed slots, plus a list mapping tab positions to slots, so tabs can
 * be inserted and closed while each slot keeps its picture. selected_ is a tab position and is
 * shifted whenever a tab is inserted or removed before it. Each change of the current picture
 * drops the cached preview source. A slot is empty when it has no bitmap; lookups by handle skip
 * empty slots. addPicture fills the first empty slot, first making room through droppablePosition
 * when all places are taken.
 */
#include "app/PictureStore.h"

#include <algorithm>

namespace kestrova {

const HeldPicture* PictureStore::current() const {
    // Without a valid selection this falls back to slot 0, which gives null unless a picture sits
    // there.
    const int32_t index = selected_ >= 0 && selected_ < tabCount() ? tabs_[selected_] : 0;
    return slots_[index].bitmap ? &slots_[index] : nullptr;
}

const HeldPicture* PictureStore::findHandle(uint32_t handle) const {
    for (const HeldPicture& held : slots_)
        if (held.bitmap && held.handle == handle) return &held;
    return nullptr;
}

void PictureStore::select(int32_t position) {
    if (position < 0 || position >= tabCount() || position == selected_) return;
    selected_ = position;
    // The newly selected picture needs its own preview source.
    discardPreviewSource();
}

int32_t PictureStore::droppablePosition() const {
    const auto droppable = [&](int32_t position) {
        return position != selected_ && slots_[tabs_[position]].kept;
    };
    // Normally the search runs from the last tab back; while the selected tab is at position 14,
    // the last place, it runs from the first tab instead.
    if (selected_ < kSlots - 1) {
        for (int32_t position = tabCount() - 1; position >= 0; --position)
            if (droppable(position)) return position;
    } else {
        for (int32_t position = 0; position < tabCount(); ++position)
            if (droppable(position)) return position;
    }
    return -1;
}

int32_t PictureStore::oldestUnsavedPosition() const {
    int32_t oldest = -1;
    for (int32_t position = 0; position < tabCount(); ++position) {
        const HeldPicture& held = slots_[tabs_[position]];
        if (position == selected_ || held.kept) continue;
        // Handles only grow, so the smallest one belongs to the picture added first.
        if (oldest < 0 || held.handle < slots_[tabs_[oldest]].handle) oldest = position;
    }
    return oldest;
}

void PictureStore::remove(int32_t position) {
    if (position < 0 || position >= tabCount()) return;
    // Resets the slot to defaults, so addPicture's search for a free slot finds it again.
    slots_[tabs_[position]] = HeldPicture{};
    tabs_.erase(tabs_.begin() + position);
    if (position < selected_) {
        --selected_;
    } else if (position == selected_) {
        // The selection stays at the same position, which now holds the next tab, or moves back
        // one when the last tab was closed. Closing the only tab leaves -1.
        selected_ = std::min(selected_, tabCount() - 1);
        discardPreviewSource();
    }
}

void PictureStore::setKept(uint32_t handle, bool kept) {
    for (HeldPicture& held : slots_)
        if (held.bitmap && held.handle == handle) held.kept = kept;
}

void PictureStore::setLook(uint32_t handle, std::string look) {
    for (HeldPicture& held : slots_)
        if (held.bitmap && held.handle == handle) held.record.look = std::move(look);
}

bool PictureStore::addPicture(DibPtr bitmap, const LabelText* category, const LabelText* effect, Added* added) {
    // A category or an effect makes the picture a result. A result's record is rebuilt from the
    // current picture's record before anything else, so its size and name come from that picture.
    const bool result = category != nullptr || effect != nullptr;
    if (result) {
        const HeldPicture* source = current();
        pending = source ? source->record : PictureRecord{};
        pending.category = category;
        pending.effect = effect;
    }
    if (!bitmap) return false;
    if (full()) {
        const int32_t position = droppablePosition();
        // Every other tab is either unsaved or selected, so the picture is refused.
        if (position < 0) return false;
        remove(position);
    }

    const bool anySelected = selected_ >= 0 && selected_ < tabCount();
    int32_t position = tabCount();
    // A result goes right after the selected tab. A source takes the selected tab's place and
    // pushes it right. With no selection, the new tab is appended.
    if (anySelected) position = result ? selected_ + 1 : selected_;
    const auto free = std::find_if(slots_.begin(), slots_.end(), [](const HeldPicture& p) { return !p.bitmap; });
    if (free == slots_.end()) return false;  // cannot happen after the removal
    const int32_t index = static_cast<int32_t>(free - slots_.begin());

    HeldPicture& held = *free;
    held.icon = createDib32(kIconSize, kIconSize, 0);
    // The icon is the picture letterboxed into 48 x 48 on faceColour. If the icon cannot be made,
    // the picture is still added without one.
    if (held.icon) scaleBlit(*held.icon, *bitmap, BlitMode::Letterbox, faceColour);
    held.bitmap = std::move(bitmap);
    held.record = pending;
    held.handle = nextHandle_++;
    // Sources start kept and results start unsaved.
    held.kept = !result;
    tabs_.insert(tabs_.begin() + position, index);

    // A result is selected only when there is no other tab to stay selected.
    const bool selectNew = !result || tabCount() == 1 || !anySelected;
    if (selectNew) selected_ = position;
    else if (position <= selected_) ++selected_;
    if (selectNew) discardPreviewSource();
    if (added) *added = {index, position, selectNew};
    return true;
}

const Dib* PictureStore::previewSource() {
    if (previewSource_) return previewSource_.get();
    const HeldPicture* held = current();
    if (!held) return nullptr;
    const Dib& picture = *held->bitmap;
    const int32_t longest = std::max(picture.width, picture.height);
    int32_t width = picture.width, height = picture.height;
    if (longest > kPreviewLimit) {
        // Scales so the longer side becomes 200, with at least 1 pixel each way: 800 x 600 gives
        // 200 x 150, and 1000 x 3 gives 200 x 1.
        width = std::max(1, picture.width * kPreviewLimit / longest);
        height = std::max(1, kPreviewLimit * picture.height / longest);
    }
    previewSource_ = createDib32(width, height, 0);
    // A failed scale leaves null, and the next call tries again.
    if (previewSource_ && !scaleBlit(*previewSource_, picture, BlitMode::Plain)) previewSource_.reset();
    return previewSource_.get();
}

}  // namespace kestrova
