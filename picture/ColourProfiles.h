#pragma once

#include <QImage>

#include <string>

namespace kestrova {

// Pictures are held, shown, saved and copied in sRGB. A decoded picture that
// carries another colour space (an embedded ICC profile, or a PNG's gamma and
// chromaticities) is converted to sRGB as it enters the program, so that a
// wide-gamut photo keeps its colours; one without any is taken as sRGB.

// What became of a picture's colour space on the way in.
enum class ColourProfileOutcome {
    asSrgb,      // sRGB already, or nothing said: the pixels are kept as decoded
    converted,   // converted from the picture's own colour space to sRGB
    notUnderstood,  // the file declares a profile the program cannot use: taken as sRGB
};

// What a picture file's header says about its colours, read before its
// pixels are decoded.
struct FileColours {
    std::string path;
    bool declaresProfile = false;  // a PNG iCCP chunk before the pixel data, a JPEG APP2 ICC_PROFILE segment
    bool cmykJpeg = false;         // a JPEG whose frame has four components: its pixels are inks
};

// Reads the colour facts of the PNG or JPEG file at path from the chunks or
// markers ahead of its pixel data; other formats declare nothing.
FileColours FileDeclaresProfile(const std::string& path, const QByteArray& format);

// Converts image, decoded from the file described by file, to sRGB in place.
// A CMYK JPEG is decoded again from its inks (Qt takes every CMYK file for
// inverted inks with no profile), through its profile when it has one.
ColourProfileOutcome ConvertToSrgb(QImage& image, const FileColours& file);

// Converts image to sRGB in place where it carries another colour space:
// through Qt where its colour space describes the profile, through Little
// CMS where Qt kept only the profile's bytes. fileDeclaresProfile says
// whether its file holds a profile at all, so that one the decoder could not
// read is reported rather than passed over.
ColourProfileOutcome ConvertToSrgb(QImage& image, bool fileDeclaresProfile);

// The warning a user sees for a profile that is not understood.
inline constexpr const char* kProfileNotUnderstood = "colour profile not understood; colours taken as sRGB";

}  // namespace kestrova
