#pragma once

#include <cstdint>

namespace kestrova {

// One text the user reads, in the three languages of the program: category and
// effect names, parameter labels, list items, captions. Texts are UTF-8 and
// stored in lower case where the language has case; labelString() raises the
// first letter of each word when the text is shown. Arrays of labels (effect
// tables, list items, settings lists) end with a record whose english is null.
struct LabelText {
    uint64_t flags;  // marks and PickMode, see below; 0 for most labels
    const char* english;
    const char* japanese;
    const char* latin;
    int64_t value;  // meaning depends on the table holding the label
};

// Bits 24-27 of flags: shown as the suffix "▼". The only mark used makes a
// parameter a colour picked in the colour dialog.
inline constexpr uint64_t ColourParameterMark = 0x01000000;
inline constexpr uint64_t ParameterMarkMask = 0x0F000000;

// Bits 28-31 of flags on an effect entry or a list item: how the user picks a
// point on the preview. Any PickMode is shown as the suffix "●".
inline constexpr uint64_t PickCentre = 0x10000000;     // centre; concentric guides
inline constexpr uint64_t PickCross = 0x20000000;      // free point; cross guides
inline constexpr uint64_t PickDirection = 0x30000000;  // direction from the centre
inline constexpr uint64_t PickModeMask = 0xF0000000;

// The record that ends a label array.
inline constexpr LabelText EndOfLabels = {0, nullptr, nullptr, nullptr, 0};

// Number of labels before the terminating record.
constexpr int countLabels(const LabelText* labels) {
    int count = 0;
    while (labels[count].english != nullptr) ++count;
    return count;
}

}  // namespace kestrova
