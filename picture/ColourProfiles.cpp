#include "picture/ColourProfiles.h"

#include <QColorSpace>

#include <cstdint>
#include <cstring>
#include <fstream>

namespace kestrova {
namespace {

uint32_t bigEndian32(const unsigned char* at) {
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | at[3];
}

// Walks the chunks after the signature up to the first IDAT: a profile after
// the pixel data is not one the picture is shown with.
bool pngHasProfile(std::ifstream& file) {
    file.seekg(8);
    unsigned char head[8];
    while (file.read(reinterpret_cast<char*>(head), 8)) {
        if (std::memcmp(head + 4, "iCCP", 4) == 0) return true;
        if (std::memcmp(head + 4, "IDAT", 4) == 0 || std::memcmp(head + 4, "IEND", 4) == 0) return false;
        file.seekg(std::streamoff(bigEndian32(head)) + 4, std::ios::cur);  // data and CRC
    }
    return false;
}

// Walks the markers up to the start of the scan.
bool jpegHasProfile(std::ifstream& file) {
    static constexpr char kIccTag[12] = {'I', 'C', 'C', '_', 'P', 'R', 'O', 'F', 'I', 'L', 'E', '\0'};
    file.seekg(2);  // past SOI
    unsigned char marker[4];
    while (file.read(reinterpret_cast<char*>(marker), 4)) {
        if (marker[0] != 0xFF) return false;
        const int32_t length = marker[2] << 8 | marker[3];
        if (marker[1] == 0xDA || marker[1] == 0xD9 || length < 2) return false;  // start of scan, end of image
        if (marker[1] == 0xE2 && length >= 2 + int32_t(sizeof kIccTag)) {
            char tag[sizeof kIccTag];
            if (!file.read(tag, sizeof tag)) return false;
            if (std::memcmp(tag, kIccTag, sizeof tag) == 0) return true;
            file.seekg(length - 2 - std::streamoff(sizeof tag), std::ios::cur);
        } else {
            file.seekg(length - 2, std::ios::cur);
        }
    }
    return false;
}

}  // namespace

ColourProfileOutcome ConvertToSrgb(QImage& image, bool fileDeclaresProfile) {
    const QColorSpace space = image.colorSpace();
    if (!space.isValid()) return fileDeclaresProfile ? ColourProfileOutcome::notUnderstood : ColourProfileOutcome::asSrgb;
    const QColorSpace srgb(QColorSpace::SRgb);
    if (space == srgb) return ColourProfileOutcome::asSrgb;
    // The conversion works on 8-bit RGB formats; others (grey, indexed) are
    // brought to 32-bit first, keeping their colour space.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied) {
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
    image.convertToColorSpace(srgb);
    return image.colorSpace() == srgb ? ColourProfileOutcome::converted : ColourProfileOutcome::notUnderstood;
}

bool FileDeclaresProfile(const std::string& path, const QByteArray& format) {
    if (format != "png" && format != "jpeg" && format != "jpg") return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    return format == "png" ? pngHasProfile(file) : jpegHasProfile(file);
}

}  // namespace kestrova
