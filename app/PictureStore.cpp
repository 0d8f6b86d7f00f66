#include "app/PictureStore.h"

#include <algorithm>

namespace kestrova {

const HeldPicture* PictureStore::current() const {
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
    discardPreviewSource();
}

// With every slot taken one tab goes: the last, unless the selected tab is
// the last place but none, in which case the first. The selected tab stays.
int32_t PictureStore::evictOne() {
    const int32_t position = selected_ < kSlots - 1 ? tabCount() - 1 : 0;
    const int32_t index = tabs_[position];
    slots_[index] = HeldPicture{};
    tabs_.erase(tabs_.begin() + position);
    if (position < selected_) --selected_;
    return index;
}

bool PictureStore::addPicture(DibPtr bitmap, const LabelText* category, const LabelText* effect, Added* added) {
    const bool result = category != nullptr || effect != nullptr;
    if (result) {
        const HeldPicture* source = current();
        pending = source ? source->record : PictureRecord{};
        pending.category = category;
        pending.effect = effect;
    }
    if (!bitmap) return false;
    if (tabCount() >= kSlots) evictOne();

    const bool anySelected = selected_ >= 0 && selected_ < tabCount();
    int32_t position = tabCount();
    if (anySelected) position = result ? selected_ + 1 : selected_;
    const auto free = std::find_if(slots_.begin(), slots_.end(), [](const HeldPicture& p) { return !p.bitmap; });
    if (free == slots_.end()) return false;  // cannot happen after eviction
    const int32_t index = static_cast<int32_t>(free - slots_.begin());

    HeldPicture& held = *free;
    held.icon = createDib32(kIconSize, kIconSize, 0);
    if (held.icon) scaleBlit(*held.icon, *bitmap, BlitMode::Letterbox, faceColour);
    held.bitmap = std::move(bitmap);
    held.record = pending;
    held.handle = nextHandle_++;
    tabs_.insert(tabs_.begin() + position, index);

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
        width = std::max(1, picture.width * kPreviewLimit / longest);
        height = std::max(1, kPreviewLimit * picture.height / longest);
    }
    previewSource_ = createDib32(width, height, 0);
    if (previewSource_ && !scaleBlit(*previewSource_, picture, BlitMode::Plain)) previewSource_.reset();
    return previewSource_.get();
}

}  // namespace kestrova
