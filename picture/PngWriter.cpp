#include "picture/PngWriter.h"

#include <QIODevice>
#include <QImage>

#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>

#include "picture/ImageConversion.h"

namespace kestrova {
namespace {

constexpr int kDeflateLevel = 1;
// Rows unpremultiplied at a time: enough to keep Qt's per-call cost out of
// sight, little enough that the straight copy stays small.
constexpr int32_t kBandRows = 64;
// The pixel data is cut into IDAT chunks of at most this many bytes.
constexpr size_t kIdatBytes = size_t(1) << 20;

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// A tEXt keyword is 1 to 79 bytes; chunks other than the pixels are read
// whole only up to this size.
constexpr size_t kMaxKeyword = 79;
constexpr uint32_t kMaxChunkRead = 1u << 20;
constexpr uint8_t kBitDepth = 8, kColourTypeRgba = 6, kFilterUp = 2;

uint32_t getBigEndian(const unsigned char* at) {
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | uint32_t(at[3]);
}

void putBigEndian(unsigned char* at, uint32_t value) {
    at[0] = uint8_t(value >> 24);
    at[1] = uint8_t(value >> 16);
    at[2] = uint8_t(value >> 8);
    at[3] = uint8_t(value);
}

bool writeAll(QIODevice& device, const unsigned char* data, size_t size) {
    return size == 0 || device.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size);
}

// Length, type, data and the CRC of type and data.
bool writeChunk(QIODevice& device, const char (&type)[5], const unsigned char* data, size_t size) {
    unsigned char head[8], tail[4];
    putBigEndian(head, uint32_t(size));
    std::memcpy(head + 4, type, 4);
    // The CRC covers the type and the data; an empty chunk (IEND) adds
    // nothing, and a null pointer would restart the CRC.
    uint32_t crc = libdeflate_crc32(0, head + 4, 4);
    if (size > 0) crc = libdeflate_crc32(crc, data, size);
    putBigEndian(tail, crc);
    return writeAll(device, head, 8) && writeAll(device, data, size) && writeAll(device, tail, 4);
}

// The rows as PNG filters them: each is its filter byte (Up) and then its
// straight RGBA bytes less those of the row above (zeros above the first).
// Qt unpremultiplies, so that the file's pixels are those it always wrote.
std::unique_ptr<uint8_t[]> filteredRows(const Dib& picture, size_t& filteredBytes) {
    const size_t rowBytes = size_t(picture.width) * 4;
    filteredBytes = (rowBytes + 1) * size_t(picture.height);
    std::unique_ptr<uint8_t[]> filtered(new (std::nothrow) uint8_t[filteredBytes]);
    if (!filtered) return nullptr;
    QImage previousBand;  // holds the row above the band's first
    const uint8_t* above = nullptr;
    std::unique_ptr<uint32_t[]> held(new (std::nothrow) uint32_t[size_t(picture.width) * size_t(kBandRows)]);
    if (!held) return nullptr;
    for (int32_t top = 0; top < picture.height; top += kBandRows) {
        const int32_t rows = std::min(kBandRows, picture.height - top);
        copyHeldToAlpha(picture.row(top), held.get(), size_t(picture.width) * size_t(rows));
        const QImage premultiplied(reinterpret_cast<const uchar*>(held.get()), picture.width, rows,
                                   qsizetype(rowBytes), QImage::Format_ARGB32_Premultiplied);
        QImage straight = premultiplied.convertToFormat(QImage::Format_RGBA8888);
        if (straight.isNull()) return nullptr;
        for (int32_t y = 0; y < rows; ++y) {
            const uint8_t* row = straight.constScanLine(y);
            uint8_t* out = filtered.get() + size_t(top + y) * (rowBytes + 1);
            *out++ = kFilterUp;
            if (above) {
                for (size_t i = 0; i < rowBytes; ++i) out[i] = uint8_t(row[i] - above[i]);
            } else {
                std::memcpy(out, row, rowBytes);
            }
            above = row;
        }
        previousBand = std::move(straight);
    }
    return filtered;
}

}  // namespace

bool writePng(QIODevice& device, const Dib& picture, std::string& reason, const std::vector<PngText>& texts) {
    for (const PngText& t : texts) {
        if (t.keyword.empty() || t.keyword.size() > kMaxKeyword || t.keyword.find('\0') != std::string::npos ||
            t.text.find('\0') != std::string::npos) {
            reason = "a text chunk's keyword or text cannot be written";
            return false;
        }
    }
    size_t filteredBytes = 0;
    std::unique_ptr<uint8_t[]> filtered = filteredRows(picture, filteredBytes);
    const std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
        libdeflate_alloc_compressor(kDeflateLevel), libdeflate_free_compressor);
    if (!filtered || !compressor) {
        reason = "out of memory";
        return false;
    }
    const size_t bound = libdeflate_zlib_compress_bound(compressor.get(), filteredBytes);
    std::unique_ptr<uint8_t[]> compressed(new (std::nothrow) uint8_t[bound]);
    const size_t compressedBytes =
        compressed ? libdeflate_zlib_compress(compressor.get(), filtered.get(), filteredBytes, compressed.get(), bound)
                   : 0;
    filtered.reset();
    if (compressedBytes == 0) {
        reason = "out of memory";
        return false;
    }

    unsigned char header[13];
    putBigEndian(header, uint32_t(picture.width));
    putBigEndian(header + 4, uint32_t(picture.height));
    header[8] = kBitDepth;
    header[9] = kColourTypeRgba;
    header[10] = header[11] = header[12] = 0;  // deflate, adaptive filter types, no interlace
    // Our pixels are sRGB; the sRGB chunk (perceptual intent) lets other
    // programs show them as the editor does.
    static constexpr unsigned char kPerceptualIntent[1] = {0};
    bool written = writeAll(device, kSignature, sizeof kSignature) && writeChunk(device, "IHDR", header, sizeof header) &&
                   writeChunk(device, "sRGB", kPerceptualIntent, sizeof kPerceptualIntent);
    for (const PngText& t : texts) {
        std::string data = t.keyword;
        data.push_back('\0');
        data += t.text;
        written = written &&
                  writeChunk(device, "tEXt", reinterpret_cast<const unsigned char*>(data.data()), data.size());
    }
    for (size_t at = 0; written && at < compressedBytes; at += kIdatBytes)
        written = writeChunk(device, "IDAT", compressed.get() + at, std::min(kIdatBytes, compressedBytes - at));
    if (!written || !writeChunk(device, "IEND", nullptr, 0)) {
        reason = device.errorString().toStdString();
        if (reason.empty()) reason = "cannot write the file";
        return false;
    }
    return true;
}

std::optional<std::string> readPngText(const std::string& path, const std::string& keyword, std::string& reason) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        reason = "cannot read the file";
        return std::nullopt;
    }
    unsigned char signature[8];
    if (!file.read(reinterpret_cast<char*>(signature), 8) || std::memcmp(signature, kSignature, 8) != 0) {
        reason = "not a PNG file";
        return std::nullopt;
    }
    for (;;) {
        unsigned char head[8];
        if (!file.read(reinterpret_cast<char*>(head), 8)) break;
        const uint32_t size = getBigEndian(head);
        const std::string type(reinterpret_cast<const char*>(head + 4), 4);
        if (size > kMaxChunkRead && type != "IDAT") {
            reason = "a " + type + " chunk larger than this program reads";
            return std::nullopt;
        }
        // Text chunks come before the pixels here; the pixels are not read.
        if (type == "IDAT" || type == "IEND") break;  // the stream stays good
        std::string data(size, '\0');
        unsigned char tail[4];
        if (!file.read(data.data(), std::streamsize(size)) || !file.read(reinterpret_cast<char*>(tail), 4)) break;
        uint32_t crc = libdeflate_crc32(0, head + 4, 4);
        if (size > 0) crc = libdeflate_crc32(crc, data.data(), size);
        if (crc != getBigEndian(tail)) {
            reason = "the " + type + " chunk is damaged (its checksum does not match)";
            return std::nullopt;
        }
        const size_t end = data.find('\0');
        if (type == "tEXt" && end != std::string::npos && data.compare(0, end, keyword) == 0 && end == keyword.size())
            return data.substr(end + 1);
    }
    reason = file ? "the picture holds no " + keyword + " text" : std::string("the PNG file is cut short");
    return std::nullopt;
}

}  // namespace kestrova
