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

// Converts image to sRGB in place where it carries another colour space.
// fileDeclaresProfile says whether its file holds a profile at all, so that
// one the decoder could not read is reported rather than passed over.
ColourProfileOutcome ConvertToSrgb(QImage& image, bool fileDeclaresProfile);

// True when the PNG or JPEG file at path embeds an ICC profile (a PNG iCCP
// chunk before the pixel data, a JPEG APP2 ICC_PROFILE segment); other
// formats answer false.
bool FileDeclaresProfile(const std::string& path, const QByteArray& format);

// The warning a user sees for a profile that is not understood.
inline constexpr const char* kProfileNotUnderstood = "colour profile not understood; colours taken as sRGB";

}  // namespace kestrova
