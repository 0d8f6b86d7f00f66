#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Dib.h"

class QIODevice;

namespace kestrova {

// Writes the picture to device as an 8-bit RGBA PNG with straight alpha,
// marked sRGB, made for speed: every row gets the Up filter and the pixel data is one
// deflate stream at libdeflate's fastest level (within about a tenth of the
// size zlib's adaptive filtering at level 6 gives photos, several times
// faster). A text (keyword and Latin-1 text) goes into a tEXt chunk before
// the pixels. On failure returns false and says why in reason; what was
// written to device by then is to be thrown away.
struct PngText {
    std::string keyword;  // 1 to 79 printable characters
    std::string text;
};
bool writePng(QIODevice& device, const Dib& picture, std::string& reason, const std::vector<PngText>& texts = {});

// The text of the first tEXt chunk with this keyword in a PNG file, read
// before the pixels; chunks are checked (lengths, checksums) up to it.
// Nothing, with the reason, when the file is not a whole PNG file or holds no
// such chunk.
std::optional<std::string> readPngText(const std::string& path, const std::string& keyword, std::string& reason);

}  // namespace kestrova
