#pragma once

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <memory>

namespace kestrova {

// Converts pixels described by an ICC profile to sRGB with Little CMS, for
// the profiles Qt's colour spaces cannot describe: CMYK, grey profiles whose
// connection space is Lab, and profiles built from lookup tables.
//
// Rendering intent: relative colorimetric, the intent of Qt's own conversion
// of RGB profiles, so every path keeps in-gamut colours as the profile states
// them and maps the profile's white to sRGB white; with black point
// compensation, so that the darkest ink of a print profile becomes sRGB black
// instead of a washed-out grey.
class ProfileTransform {
public:
    // How the pixels handed to convert() are laid out.
    enum class Input {
        qimageWords,     // 32-bit QImage words (RGB32 or straight ARGB32); converted in place, alpha kept
        cmykInks,        // four bytes a pixel, C M Y K, 255 = full ink
        cmykInverted,    // four bytes a pixel, C M Y K stored inverted (255 = no ink), as Adobe writes them
    };

    // Opens the profile and builds the transform for pixels laid out as
    // input. Null when Little CMS cannot open the profile or it does not
    // describe such pixels (a CMYK profile for RGB words, say). Grey and RGB
    // profiles both read QImage words: a grey one reads one channel of a
    // grey picture brought to 32 bits.
    static std::unique_ptr<ProfileTransform> create(const QByteArray& icc, Input input);
    ~ProfileTransform();
    ProfileTransform(const ProfileTransform&) = delete;
    ProfileTransform& operator=(const ProfileTransform&) = delete;

    // Converts count pixels from in into count 32-bit sRGB words at out,
    // whose alpha bytes are left as they are. in may be out for QImage words.
    void convert(const void* in, uint32_t* out, int32_t count) const;

private:
    explicit ProfileTransform(void* transform) : transform_(transform) {}
    void* transform_;  // a cmsHTRANSFORM
};

}  // namespace kestrova
