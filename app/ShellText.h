#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture/PictureFiles.h"

namespace kestrova {

// What the window title shows: the category and effect names (as shown), the
// effect's place in its category and in the catalog, and the current picture.
struct TitleFacts {
    std::string categoryName;
    std::string effectName;
    int32_t selected = 0;  // index in the category, from 0
    int32_t count = 0;     // effects in the category
    int32_t total = 0;     // effects in the catalog
    int32_t height = 0;
    int32_t width = 0;
    std::string pictureName;
};

// 【category】【effect】【n/count(total)】【H:h W:w】【name】
std::string windowTitle(const TitleFacts& facts);

// The longest file name (one path component) and path the system accepts, in
// bytes; a suggested save name is cut to fit them.
inline constexpr size_t kMaxFileNameBytes = 255;
inline constexpr size_t kMaxPathBytes = 4095;

// The name Save suggests: the picture's name with its extension replaced by
// ".png". Scanning back from the end, a '.' cuts the name there; a '/' or '\'
// met first keeps the whole name (a dot only in a folder name is no
// extension). A name too long for the system is cut before ".png", at a
// character boundary.
std::string suggestedSaveName(const std::string& pictureName, size_t maxFileNameBytes = kMaxFileNameBytes,
                              size_t maxPathBytes = kMaxPathBytes);

// A word as a POSIX shell reads it back unchanged: as it stands when it holds
// only letters, digits and "%+,-./:=@_", otherwise in single quotes, each
// quote inside written '\''. An empty word is ''.
std::string shellWord(const std::string& text);

// The kestrova-cli line that renders the current effect as the window would:
// "kestrova-cli apply INPUT OUTPUT --effect C:E" and then the options, each
// "--name value" (numbers, taken as they stand).
struct ApplyCommand {
    std::string input, output;
    int32_t category = 0, effect = 0;
    std::vector<std::pair<std::string, std::string>> options;
};
std::string applyCommandLine(const ApplyCommand& command);

// A picture tab's tooltip: "name\nW x H", and for a result two more lines
// naming the category and the effect that made it.
std::string pictureTooltip(const PictureRecord& record);

// A category tab's tooltip: "name\ncount/total".
std::string categoryTooltip(const LabelText& categoryName, int32_t count, int32_t total);

// The status line after Apply: " Processing Time Is 0.1234 Seconds." in the
// current language.
std::string processingTimeText(double seconds);

// The text colour that reads on a background colour (both 0xRRGGBB): a light
// grey on dark backgrounds, a dark one on light backgrounds, each channel
// leaning a tenth towards the background's complement.
uint32_t textColourFor(uint32_t background);

}  // namespace kestrova
