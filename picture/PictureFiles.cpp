/*
 * Loads a picture file into a Dib at the working resolution and saves one back at its recorded
 * size. loadPicture refuses bad files in order: filesystem checks, then header checks (a truncated
 * PNG, an oversized picture, BMP rows past the end of the file), then the decode itself, a
 * palette-index check, and a size check on what was decoded. Only after that is the image
 * converted to sRGB, copied into a Dib and scaled. The PictureRecord it fills keeps the decoded
 * size, and savePicture scales back to that size before writing PNG, BMP or PPM through a
 * QSaveFile.
 */
#include "picture/PictureFiles.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>

#include "picture/ColourProfiles.h"
#include "picture/FileChecks.h"
#include "picture/ImageConversion.h"
#include "picture/PictureOps.h"
#include "picture/PngWriter.h"

namespace kestrova {
namespace {

// Decoding stops at this much memory for one frame; pictures larger than the
// program can hold are refused from their header before that.
constexpr int kDecodeLimitMegabytes = 1024;

// The product is taken in 64 bits, so sides that pass the per-side limit cannot overflow the pixel
// count.
bool tooLarge(int64_t width, int64_t height) {
    return width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels;
}

// Returns the empty string when the path is a non-empty regular file. A failed file_size sets
// error and is also reported as an empty file.
std::string checkFile(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) return "no such file";
    if (std::filesystem::is_directory(status)) return "is a directory";
    if (!std::filesystem::is_regular_file(status)) return "not a regular file";
    if (std::filesystem::file_size(path, error) == 0 || error) return "empty file";
    return {};
}

// A PNG file ends with its IEND chunk; one cut short anywhere, even in the
// last checksum byte, is refused rather than shown as if it were whole.
bool pngEndsWhole(const std::string& path) {
    // The last 12 bytes must match the end chunk exactly. A file shorter than 12 bytes fails the
    // seek and is refused.
    static constexpr unsigned char kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    std::ifstream file(path, std::ios::binary);
    unsigned char tail[12];
    return file.seekg(-12, std::ios::end) && file.read(reinterpret_cast<char*>(tail), 12) &&
           std::memcmp(tail, kEnd, 12) == 0;
}

}  // namespace

DibPtr loadPicture(const std::string& path, const ImagingSettings& settings, PictureRecord& pending,
                   std::string& reason) {
    // An empty path yields a 512 x 512 picture of one fixed opaque colour, recorded under the path
    // "BLANK".
    if (path.empty()) {
        DibPtr blank = createDib32(512, 512, 0xFF7F2F2F);
        if (!blank) {
            reason = "out of memory";
            return nullptr;
        }
        pending = {512, 512, "BLANK"};
        return blank;
    }
    if (reason = checkFile(path); !reason.empty()) return nullptr;

    // This limit is a static setting of QImageReader, so it holds for every reader in the process.
    QImageReader::setAllocationLimit(kDecodeLimitMegabytes);
    QImageReader reader(QString::fromStdString(path));
    // The decoded image comes already turned by its orientation tag; the CMYK branch of
    // ConvertToSrgb relies on this when it swaps width and height for a quarter turn.
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        reason = "not a picture file this program can read";
        return nullptr;
    }
    const QByteArray format = reader.format();
    if (format == "png" && !pngEndsWhole(path)) {
        reason = "truncated PNG file (no end chunk)";
        return nullptr;
    }
    // The size is read from the header without decoding. When it is unknown, the check after
    // decoding catches a picture that is too large.
    const QSize declared = reader.size();
    if (declared.isValid() && tooLarge(declared.width(), declared.height())) {
        reason = "picture too large (" + std::to_string(declared.width()) + " x " +
                 std::to_string(declared.height()) + "; at most " + std::to_string(kMaxPictureSide) +
                 " pixels a side and " + std::to_string(kMaxPicturePixels / 1'000'000) + " megapixels)";
        return nullptr;
    }
    // This check runs before decoding, since Qt would otherwise return uninitialised memory for
    // the rows that are missing.
    if (format == "bmp") {
        if (reason = bmpPixelDataFault(path); !reason.empty()) return nullptr;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        reason = "cannot decode: " + reader.errorString().toStdString();
        return nullptr;
    }
    // Checked once the decoder has accepted the file, so that a file it
    // refuses is refused with its reason.
    if (format == "png") {
        if (reason = pngPaletteFault(path); !reason.empty()) return nullptr;
    }
    // This catches formats whose header gave no size.
    if (tooLarge(image.width(), image.height())) {
        reason = "picture too large";
        return nullptr;
    }
    // The profile is read straight from the file's bytes, because the decoded QImage does not tell
    // whether the file declared one.
    const ColourProfileOutcome profile = ConvertToSrgb(image, FileDeclaresProfile(path, format));
    DibPtr decoded = dibFromImage(image);
    if (!decoded) {
        reason = "out of memory";
        return nullptr;
    }
    const int32_t width = decoded->width, height = decoded->height;
    const PictureSize fitted =
        fitSize(settings.workingResolution.width, settings.workingResolution.height, width, height);
    // When fitSize returns the decoded size, the picture is moved as it is and no scaling pass
    // runs.
    DibPtr picture = (fitted.width == width && fitted.height == height)
                         ? std::move(decoded)
                         : scalePicture(*decoded, fitted.width, fitted.height, settings.scaling);
    if (!picture) {
        reason = "out of memory";
        return nullptr;
    }
    // The decoded size is recorded, not the fitted one, so that savePicture writes the file back
    // at its original size.
    pending = {width, height, path};
    if (profile == ColourProfileOutcome::notUnderstood) pending.warning = kProfileNotUnderstood;
    return picture;
}

bool savePicture(const std::string& path, const Dib& picture, const PictureRecord& record,
                 ScalingAlgorithm scaling, std::string& reason) {
    int32_t width = record.width, height = record.height;
    // A recorded size outside 1 to 32767 on either side falls back to the working picture's own
    // size.
    if (width < 1 || width > 32767 || height < 1 || height > 32767) {
        width = picture.width;
        height = picture.height;
    }
    DibPtr scaled;
    const Dib* out = &picture;
    if (width != picture.width || height != picture.height) {
        scaled = scalePicture(picture, width, height, scaling);
        if (!scaled) {
            reason = "out of memory";
            return false;
        }
        out = scaled.get();
    }
    const QString target = QString::fromStdString(path);
    const QString suffix = QFileInfo(target).suffix().toLower();
    // Any suffix other than ppm or bmp, or no suffix at all, is written as PNG whatever the name
    // says.
    const QByteArray format = suffix == "ppm" ? "ppm" : suffix == "bmp" ? "bmp" : "png";
    // QSaveFile writes to a temporary file and replaces the target only on commit; cancelWriting
    // discards it on every failure path.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString().toStdString();
        return false;
    }
    if (format == "png") {
        std::vector<PngText> texts;
        if (!record.look.empty()) texts.push_back({kLookChunk, record.look});
        if (!writePng(file, *out, reason, texts)) {
            file.cancelWriting();
            return false;
        }
    } else {
        // Our pixels are premultiplied; files get straight alpha.
        std::unique_ptr<uint32_t[]> held(new (std::nothrow) uint32_t[out->pixelCount()]);
        if (!held) {
            reason = "out of memory";
            file.cancelWriting();
            return false;
        }
        // Colours are clamped to alpha first, so that unpremultiplying a word cannot wrap into a
        // wrong colour.
        copyHeldToAlpha(out->pixels.get(), held.get(), out->pixelCount());
        // This QImage wraps held without copying it, so held must outlive it; convertToFormat
        // makes the independent copy that gets written.
        const QImage premultiplied(reinterpret_cast<const uchar*>(held.get()), out->width, out->height,
                                   out->width * 4, QImage::Format_ARGB32_Premultiplied);
        const QImage straight = premultiplied.convertToFormat(QImage::Format_ARGB32);
        if (straight.isNull()) {
            reason = "out of memory";
            file.cancelWriting();
            return false;
        }
        QImageWriter writer(&file, format);
        if (!writer.write(straight)) {
            reason = writer.errorString().toStdString();
            file.cancelWriting();
            return false;
        }
    }
    // The target file is replaced only here; a failed commit leaves the old file in place.
    if (!file.commit()) {
        reason = file.errorString().toStdString();
        return false;
    }
    return true;
}

}  // namespace kestrova
