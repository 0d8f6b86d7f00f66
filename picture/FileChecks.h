#pragma once

#include <string>

namespace kestrova {

// Faults of a picture file that Qt's decoders let through and show as a
// picture anyway. Each returns the reason to refuse the file, or an empty
// string when the file has no such fault (or is no file of that kind).

// A BMP file whose uncompressed rows do not all fit between the pixel data
// offset and the end of the file, or whose pixel data would start past the
// end: Qt hands back a picture of uninitialised memory for the rows it could
// not read.
std::string bmpPixelDataFault(const std::string& path);

// A palette PNG with a pixel indexing past the end of its palette: Qt quietly
// shows such pixels in the first palette colour.
std::string pngPaletteFault(const std::string& path);

}  // namespace kestrova
