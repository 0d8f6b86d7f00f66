/*
 * Decodes a four-component JPEG with libjpeg into a 32-bit sRGB QImage, one scanline of inks at a
 * time. decodeCmykJpeg opens the file and owns the profile transform and the row buffer, then
 * hands them to decode, which runs the whole libjpeg session. A libjpeg error jumps back to
 * decode's setjmp, which destroys the decompressor and returns false, and the caller then resets
 * the result to empty.
 */
#include "picture/CmykJpeg.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "picture/ProfileTransform.h"

namespace kestrova {
namespace {

// manager must stay the first member: jumpOut casts libjpeg's error pointer back to ErrorExit,
// which only holds while both share one address.
struct ErrorExit {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg reports a fatal error by calling error_exit, which must not return.
[[noreturn]] void jumpOut(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorExit*>(info->err)->jump, 1); }
// Installed as emit_message so that libjpeg's warnings and trace messages are dropped rather than
// printed.
void stayQuiet(j_common_ptr, int) {}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Example, plain inks {64, 0, 0, 128}: black = 127, and red = 191 * 127 / 255 = 95, green = blue =
// 127, giving 0xFF5F7F7F. Channel 0 lands at bit 16 and channel 2 at bit 0.
uint32_t naiveSrgb(const JSAMPLE* inks, bool inverted) {
    uint32_t rgb = 0xFF000000u;
    const uint32_t black = inverted ? inks[3] : 255u - inks[3];
    for (int channel = 0; channel < 3; ++channel) {
        const uint32_t paper = inverted ? inks[channel] : 255u - inks[channel];
        rgb |= paper * black / 255 << (16 - 8 * channel);
    }
    return rgb;
}

// Everything that lives across setjmp stays in the caller's frame or on the
// heap, so that a jump out of libjpeg skips no destructor.
bool decode(std::FILE* file, int expectedWidth, int expectedHeight, CmykJpeg& result,
            std::unique_ptr<ProfileTransform>& transform, std::vector<JSAMPLE>& inks) {
    jpeg_decompress_struct info;
    ErrorExit errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpOut;
    errors.manager.emit_message = stayQuiet;
    // A longjmp from jumpOut resumes here with a non-zero value. The decompressor is destroyed
    // before returning, so nothing libjpeg allocated is left behind.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    // The APP2 segments have to be kept before the header is read, or jpeg_read_icc_profile finds
    // no profile to assemble.
    jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    if (info.num_components != 4 || int64_t(info.image_width) != expectedWidth ||
        int64_t(info.image_height) != expectedHeight) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Asking for CMYK output makes libjpeg turn YCCK into inks, so every row holds four bytes per
    // pixel.
    info.out_color_space = JCS_CMYK;
    const bool inverted = info.saw_Adobe_marker;
    JOCTET* icc = nullptr;
    unsigned int iccLength = 0;
    // libjpeg allocates the assembled profile with malloc, hence std::free. When create gives no
    // transform, the rows fall back to naiveSrgb.
    if (jpeg_read_icc_profile(&info, &icc, &iccLength)) {
        transform = ProfileTransform::create(
            QByteArray(reinterpret_cast<const char*>(icc), qsizetype(iccLength)),
            inverted ? ProfileTransform::Input::cmykInverted : ProfileTransform::Input::cmykInks);
        std::free(icc);
    }
    jpeg_start_decompress(&info);
    result.picture = QImage(expectedWidth, expectedHeight, QImage::Format_RGB32);
    if (result.picture.isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    result.picture.fill(0xFF000000u);  // the transform leaves alpha bytes alone
    // Holds one decoded scanline of four ink bytes per pixel.
    inks.resize(size_t(expectedWidth) * 4);
    while (info.output_scanline < info.output_height) {
        const int32_t y = int32_t(info.output_scanline);
        JSAMPROW row = inks.data();
        jpeg_read_scanlines(&info, &row, 1);
        auto* out = reinterpret_cast<uint32_t*>(result.picture.scanLine(y));
        if (transform) {
            transform->convert(inks.data(), out, expectedWidth);
        } else {
            for (int32_t x = 0; x < expectedWidth; ++x) out[x] = naiveSrgb(&inks[size_t(x) * 4], inverted);
        }
    }
    result.profileUsed = transform != nullptr;
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

CmykJpeg decodeCmykJpeg(const std::string& path, int expectedWidth, int expectedHeight) {
    CmykJpeg result;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return result;
    std::unique_ptr<ProfileTransform> transform;
    std::vector<JSAMPLE> inks;
    if (!decode(file.get(), expectedWidth, expectedHeight, result, transform, inks)) result = {};
    return result;
}

}  // namespace kestrova
