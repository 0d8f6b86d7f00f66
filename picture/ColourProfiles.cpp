#include "picture/ColourProfiles.h"

#include <QColorSpace>
#include <QImageReader>
#include <QTransform>

#include <cstdint>
#include <cstring>
#include <fstream>

#include "picture/CmykJpeg.h"
#include "picture/ProfileTransform.h"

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

// Start-of-frame markers: C0 to CF except DHT (C4), JPG (C8) and DAC (CC).
bool startsFrame(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the markers up to the start of the scan, noting an ICC profile and
// the number of components the frame declares.
void readJpegColours(std::ifstream& file, FileColours& colours) {
    static constexpr char kIccTag[12] = {'I', 'C', 'C', '_', 'P', 'R', 'O', 'F', 'I', 'L', 'E', '\0'};
    file.seekg(2);  // past SOI
    unsigned char marker[4];
    while (file.read(reinterpret_cast<char*>(marker), 4)) {
        if (marker[0] != 0xFF) return;
        const int32_t length = marker[2] << 8 | marker[3];
        if (marker[1] == 0xDA || marker[1] == 0xD9 || length < 2) return;  // start of scan, end of image
        std::streamoff unread = length - 2;
        if (marker[1] == 0xE2 && unread >= std::streamoff(sizeof kIccTag) && !colours.declaresProfile) {
            char tag[sizeof kIccTag];
            if (!file.read(tag, sizeof tag)) return;
            colours.declaresProfile = std::memcmp(tag, kIccTag, sizeof tag) == 0;
            unread -= std::streamoff(sizeof tag);
        } else if (startsFrame(marker[1]) && unread >= 6) {
            unsigned char frame[6];  // precision, height, width, components
            if (!file.read(reinterpret_cast<char*>(frame), sizeof frame)) return;
            colours.cmykJpeg = frame[5] == 4;
            unread -= std::streamoff(sizeof frame);
        }
        file.seekg(unread, std::ios::cur);
    }
}

// Turns a picture decoded as stored the way Qt's reader turns it for an
// orientation tag: mirrored first, then a quarter turn clockwise.
QImage oriented(const QImage& stored, QImageIOHandler::Transformations turn) {
    QImage image = stored.mirrored(turn.testFlag(QImageIOHandler::TransformationMirror),
                                   turn.testFlag(QImageIOHandler::TransformationFlip));
    if (turn.testFlag(QImageIOHandler::TransformationRotate90)) image = image.transformed(QTransform().rotate(90));
    return image;
}

// Converts image through the profile Qt kept as bytes but could not
// describe.
ColourProfileOutcome convertThroughProfile(QImage& image, const QByteArray& icc) {
    const auto transform = ProfileTransform::create(icc, ProfileTransform::Input::qimageWords);
    if (!transform) return ColourProfileOutcome::notUnderstood;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
        transform->convert(row, row, image.width());
    }
    image.setColorSpace(QColorSpace(QColorSpace::SRgb));
    return ColourProfileOutcome::converted;
}

}  // namespace

ColourProfileOutcome ConvertToSrgb(QImage& image, bool fileDeclaresProfile) {
    const QColorSpace space = image.colorSpace();
    if (!space.isValid()) {
        // Qt keeps the bytes of a profile it cannot describe (CMYK, grey on
        // Lab, lookup tables); Little CMS reads those.
        if (const QByteArray icc = space.iccProfile(); !icc.isEmpty()) return convertThroughProfile(image, icc);
        return fileDeclaresProfile ? ColourProfileOutcome::notUnderstood : ColourProfileOutcome::asSrgb;
    }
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

ColourProfileOutcome ConvertToSrgb(QImage& image, const FileColours& file) {
    if (!file.cmykJpeg) return ConvertToSrgb(image, file.declaresProfile);
    const QImageIOHandler::Transformations turn = QImageReader(QString::fromStdString(file.path)).transformation();
    const bool quarterTurn = turn.testFlag(QImageIOHandler::TransformationRotate90);
    const CmykJpeg inks = decodeCmykJpeg(file.path, quarterTurn ? image.height() : image.width(),
                                         quarterTurn ? image.width() : image.height());
    if (inks.picture.isNull()) {
        // Qt's reading stands: inverted inks without a profile.
        return file.declaresProfile ? ColourProfileOutcome::notUnderstood : ColourProfileOutcome::asSrgb;
    }
    image = oriented(inks.picture, turn);
    if (inks.profileUsed) return ColourProfileOutcome::converted;
    return file.declaresProfile ? ColourProfileOutcome::notUnderstood : ColourProfileOutcome::asSrgb;
}

FileColours FileDeclaresProfile(const std::string& path, const QByteArray& format) {
    FileColours colours{path};
    if (format != "png" && format != "jpeg" && format != "jpg") return colours;
    std::ifstream file(path, std::ios::binary);
    if (!file) return colours;
    if (format == "png") {
        colours.declaresProfile = pngHasProfile(file);
    } else {
        readJpegColours(file, colours);
    }
    return colours;
}

}  // namespace kestrova
