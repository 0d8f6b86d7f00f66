#include "picture/FileChecks.h"

#include <QtEndian>

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/core/Dib.h"

namespace kestrova {
namespace {

// BMP file header (14 bytes) and the start of the information header that
// follows it; the 40-byte and larger headers share their first 20 bytes.
constexpr int kBmpFileHeaderBytes = 14;
constexpr int kBmpCoreHeaderBytes = 12;  // the oldest header: 16-bit sizes, no compression
constexpr int kBmpHeadBytes = kBmpFileHeaderBytes + 20;
constexpr uint32_t kBmpUncompressed = 0, kBmpBitFields = 3;

// What a scan of a palette PNG's indices found. libpng reports a fault by
// jumping back to the setjmp point, so all that outlives the jump lives here,
// outside the frame that calls setjmp.
struct PaletteScan {
    std::vector<png_byte> row;
    std::string error;  // libpng's message when the file cannot be read
    int paletteSize = 0;  // 0: not a palette picture
    int largestIndex = -1;
};

void pngFailed(png_structp png, png_const_charp message) {
    static_cast<PaletteScan*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

// Benign faults (an index past the palette among them) are judged here and
// by the decoder, not printed.
void pngWarned(png_structp, png_const_charp) {}

// Reads the pixels of a palette PNG as indices, one byte each, and keeps the
// largest; stops at the first index past the palette.
void scanPaletteIndices(std::FILE* file, PaletteScan& scan) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &scan, pngFailed, pngWarned);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        scan.error = "out of memory";
        return;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    png_colorp palette = nullptr;
    int colours = 0;
    if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE && png_get_PLTE(png, info, &palette, &colours)) {
        scan.paletteSize = colours;
        png_set_packing(png);  // pixels of 1, 2 and 4 bits become one byte each
        // Interlaced pictures come in seven passes; each fills its own pixels
        // of the row, the others keep indices already checked.
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        scan.row.assign(png_get_rowbytes(png, info), 0);
        const png_uint_32 height = png_get_image_height(png, info);
        for (int pass = 0; pass < passes && scan.largestIndex < colours; ++pass) {
            for (png_uint_32 y = 0; y < height && scan.largestIndex < colours; ++y) {
                png_read_row(png, scan.row.data(), nullptr);
                scan.largestIndex = std::max<int>(scan.largestIndex, *std::max_element(scan.row.begin(), scan.row.end()));
            }
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
}

}  // namespace

std::string bmpPixelDataFault(const std::string& path) {
    std::error_code error;
    const auto fileBytes = static_cast<int64_t>(std::filesystem::file_size(path, error));
    unsigned char head[kBmpHeadBytes] = {};
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(head), kBmpHeadBytes);
    const int64_t headBytes = file.gcount();
    if (error || headBytes < kBmpFileHeaderBytes || head[0] != 'B' || head[1] != 'M')
        return {};  // no BMP, or too short to say: the decoder refuses it
    const int64_t offset = qFromLittleEndian<uint32_t>(head + 10);
    if (offset >= fileBytes)
        return "damaged BMP file (pixel data offset " + std::to_string(offset) + " is past the end of the " +
               std::to_string(fileBytes) + "-byte file)";

    const uint32_t infoBytes = qFromLittleEndian<uint32_t>(head + 14);
    const bool core = infoBytes == kBmpCoreHeaderBytes;
    if (headBytes < (core ? kBmpFileHeaderBytes + kBmpCoreHeaderBytes : kBmpHeadBytes)) return {};
    const int64_t width = core ? qFromLittleEndian<int16_t>(head + 18) : qFromLittleEndian<int32_t>(head + 18);
    // A negative height stores the rows from the top.
    const int64_t height =
        std::abs(core ? int64_t{qFromLittleEndian<int16_t>(head + 20)} : int64_t{qFromLittleEndian<int32_t>(head + 22)});
    const int64_t bitsPerPixel = qFromLittleEndian<uint16_t>(head + (core ? 24 : 28));
    const uint32_t compression = core ? kBmpUncompressed : qFromLittleEndian<uint32_t>(head + 30);
    // Run-length rows have no fixed size; sizes the program cannot hold are
    // refused elsewhere, before decoding.
    if ((compression != kBmpUncompressed && compression != kBmpBitFields) || width < 1 ||
        width > kMaxPictureSide || height > kMaxPictureSide || bitsPerPixel < 1 || bitsPerPixel > 32)
        return {};
    // Rows are padded to whole 32-bit words; the decoder reads each row whole
    // and starts at the offset or, when that points into the headers, after them.
    const int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    const int64_t start = std::max<int64_t>(offset, kBmpFileHeaderBytes + int64_t{infoBytes});
    if (start + rowBytes * height > fileBytes)
        return "truncated BMP file (its rows need " + std::to_string(rowBytes * height) + " bytes from byte " +
               std::to_string(start) + "; the file has " + std::to_string(fileBytes) + ")";
    return {};
}

std::string pngPaletteFault(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return "cannot open the file";
    PaletteScan scan;
    scanPaletteIndices(file.get(), scan);
    if (!scan.error.empty()) return "cannot decode: " + scan.error;
    if (scan.paletteSize > 0 && scan.largestIndex >= scan.paletteSize)
        return "damaged PNG file (pixel index " + std::to_string(scan.largestIndex) + " past the end of the " +
               std::to_string(scan.paletteSize) + "-colour palette)";
    return {};
}

}  // namespace kestrova
