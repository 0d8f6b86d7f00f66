#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Dib.h"
#include "picture/PictureFiles.h"
#include "picture/PictureOps.h"

namespace kestrova {

// One held picture: the working bitmap, its record (the file's own size and
// name; for a result also its category and effect), the 48 x 48 icon of its
// tab, its number in this run (pasted names show it), and whether it can be
// let go without losing work: a picture opened from a file or the built-in
// sample can be opened again, a result once it has been saved. Results and
// pasted pictures start unsaved.
struct HeldPicture {
    DibPtr bitmap;
    PictureRecord record;
    DibPtr icon;
    uint32_t handle = 0;
    bool kept = false;
};

// The pictures the editor holds, at most 15, in the order of their tabs.
// Sources (files, pastes, the sample) and results (made by Apply) are added
// through the pending record. With all 15 places taken a new picture makes
// one kept picture go, never the selected one and never an unsaved one; when
// every other picture is unsaved the new one is refused, and the window asks
// the user before it closes one of them.
class PictureStore {
public:
    static constexpr int32_t kSlots = 15;
    static constexpr int32_t kIconSize = 48;
    static constexpr int32_t kPreviewLimit = 200;

    // Filled by the loader (or the caller) before a source is added.
    PictureRecord pending;
    // The letterbox colour of the tab icons, as a pixel word.
    uint32_t faceColour = 0xFFF0F0F0;

    struct Added {
        int32_t slot;
        int32_t position;  // of the new tab
        bool selected;     // the new tab became the selected one
    };

    // Adds a picture. With a category or an effect it is a result: it takes
    // the current picture's record (size and name) with these two, and its tab
    // goes after the selected one without changing the selection. Otherwise
    // it is a source described by `pending`: its tab goes at the selected
    // tab's place and is selected. A source counts as kept (it can be opened
    // again) until setKept says otherwise; a result as unsaved. Returns false
    // (and drops the bitmap) for no bitmap, and when all places are taken and
    // none may go.
    bool addPicture(DibPtr bitmap, const LabelText* category = nullptr, const LabelText* effect = nullptr,
                    Added* added = nullptr);

    bool full() const { return tabCount() >= kSlots; }
    // The tab that goes to make room: a kept picture other than the selected
    // one, the last such tab (the first while the selected tab is the last
    // place but none); -1 when there is none.
    int32_t droppablePosition() const;
    // The tab, other than the selected one, of the unsaved picture added
    // first; -1 when there is none.
    int32_t oldestUnsavedPosition() const;
    // Closes a tab. The selection stays on its picture, or when that is the
    // one closed moves to the tab now in its place (the last tab when it was
    // the last).
    void remove(int32_t position);
    // A picture saved to a file can go; a pasted one cannot be opened again.
    void setKept(uint32_t handle, bool kept);
    // The chain of effects that made a result (a look's text).
    void setLook(uint32_t handle, std::string look);

    int32_t tabCount() const { return static_cast<int32_t>(tabs_.size()); }
    int32_t slotAt(int32_t position) const { return tabs_.at(position); }
    int32_t selectedPosition() const { return selected_; }
    // Selects a tab; the PreviewSource of the previous picture is dropped.
    void select(int32_t position);

    const HeldPicture& slot(int32_t index) const { return slots_.at(index); }
    // The picture of the selected tab (slot 0 before any tab is selected);
    // null while nothing is held there.
    const HeldPicture* current() const;
    const HeldPicture* findHandle(uint32_t handle) const;
    // The number the next picture added will get.
    uint32_t nextHandle() const { return nextHandle_; }

    // The current picture fitted into 200 pixels, made on first use and kept
    // until the current picture changes. Null while nothing is held.
    const Dib* previewSource();
    void discardPreviewSource() { previewSource_.reset(); }

private:

    std::array<HeldPicture, kSlots> slots_{};
    std::vector<int32_t> tabs_;  // slot of each tab, in tab order
    int32_t selected_ = -1;
    uint32_t nextHandle_ = 0x168;
    DibPtr previewSource_;
};

}  // namespace kestrova
