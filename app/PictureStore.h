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
// tab, and its number in this run (the title and pasted names show it).
struct HeldPicture {
    DibPtr bitmap;
    PictureRecord record;
    DibPtr icon;
    uint32_t handle = 0;
};

// The pictures the editor holds, at most 15, in the order of their tabs.
// Sources (files, pastes, the sample) and results (made by Apply) are added
// through the pending record; the sixteenth evicts one, never the selected.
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
    // tab's place and is selected. Returns false (and drops the bitmap) for
    // no bitmap.
    bool addPicture(DibPtr bitmap, const LabelText* category = nullptr, const LabelText* effect = nullptr,
                    Added* added = nullptr);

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
    int32_t evictOne();

    std::array<HeldPicture, kSlots> slots_{};
    std::vector<int32_t> tabs_;  // slot of each tab, in tab order
    int32_t selected_ = -1;
    uint32_t nextHandle_ = 0x168;
    DibPtr previewSource_;
};

}  // namespace kestrova
