// CMYK JPEGs and grey pictures come in as sRGB: through their embedded
// profile where Little CMS can use it, through the naive ink conversion
// where there is none, with a warning where the profile is unusable.

#include <gtest/gtest.h>

#include <QColorSpace>
#include <QImage>
#include <QImageReader>

#include <lcms2.h>

#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "picture/ImageConversion.h"
#include "picture/PictureFiles.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;

using Inks = std::array<uint8_t, 4>;  // C M Y K, 255 = full ink
using Rgb = std::array<int, 3>;

// Every swatch is one flat 8 x 8 block, which a quality-100 JPEG keeps exactly.
constexpr int kBlock = 8;

struct JpegOptions {
    QByteArray profile;         // embedded when not empty
    bool adobeInverted = false;  // inks stored inverted behind an Adobe segment, as Adobe's programs write them
    int orientation = 0;        // an orientation tag when not 0
};

// The APP1 segment of an orientation tag alone: a little-endian TIFF header
// and one IFD entry (0x0112, SHORT, 1, value).
std::vector<JOCTET> orientationSegment(int orientation) {
    return {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0,
            JOCTET(orientation), 0, 0, 0, 0, 0, 0, 0};
}

// Writes a quality-100 JPEG of width x height pixels of the given components
// (1 grey, 3 RGB stored as RGB, 4 CMYK), sample(x, y) giving each pixel's bytes.
template <typename Sample>
void writeJpeg(const std::string& path, int width, int height, int components, const JpegOptions& options,
               Sample sample) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(file);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = components == 4 ? JCS_CMYK : components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    if (components == 3) jpeg_set_colorspace(&info, JCS_RGB);  // no YCbCr rounding
    if (components == 4) info.write_Adobe_marker = options.adobeInverted;
    jpeg_start_compress(&info, TRUE);
    if (options.orientation != 0) {
        const std::vector<JOCTET> exif = orientationSegment(options.orientation);
        jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), unsigned(exif.size()));
    }
    if (!options.profile.isEmpty())
        jpeg_write_icc_profile(&info, reinterpret_cast<const JOCTET*>(options.profile.constData()),
                               unsigned(options.profile.size()));
    std::vector<JSAMPLE> row(size_t(width) * components);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < width; ++x) sample(x, int(info.next_scanline), &row[size_t(x) * components]);
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

// A row of swatches, one block each.
void writeCmykSwatches(const std::string& path, const std::vector<Inks>& swatches, const JpegOptions& options) {
    writeJpeg(path, int(swatches.size()) * kBlock, kBlock, 4, options, [&](int x, int, JSAMPLE* out) {
        for (int channel = 0; channel < 4; ++channel) {
            const uint8_t ink = swatches[size_t(x / kBlock)][size_t(channel)];
            out[channel] = options.adobeInverted ? JSAMPLE(255 - ink) : JSAMPLE(ink);
        }
    });
}

void writeGreySwatches(const std::string& path, const std::vector<uint8_t>& greys, const QByteArray& profile) {
    writeJpeg(path, int(greys.size()) * kBlock, kBlock, 1, {profile},
              [&](int x, int, JSAMPLE* out) { out[0] = greys[size_t(x / kBlock)]; });
}

QByteArray savedProfile(cmsHPROFILE profile) {
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(qsizetype(size), '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

// A grey profile with a gamma curve, its connection space XYZ (which Qt's
// colour spaces describe) or Lab (which they do not).
QByteArray greyProfile(double gamma, cmsColorSpaceSignature connection) {
    cmsToneCurve* curve = cmsBuildGamma(nullptr, gamma);
    cmsHPROFILE profile = cmsCreateGrayProfile(cmsD50_xyY(), curve);
    cmsFreeToneCurve(curve);
    cmsSetPCS(profile, connection);
    return savedProfile(profile);
}

// Linear light with sRGB's primaries and white, in which the made-up devices
// below are described.
cmsHPROFILE linearSrgbPrimaries() {
    cmsToneCurve* straight = cmsBuildGamma(nullptr, 1.0);
    cmsToneCurve* curves[3] = {straight, straight, straight};
    const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1}, {0.30, 0.60, 1}, {0.15, 0.06, 1}};
    cmsCIExyY white;
    cmsWhitePointFromTemp(&white, 6504);
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(straight);
    return profile;
}

// The inks of a made-up press: each ink absorbs 85 % of the light of its
// complementary primary and a tenth of the others', and the paper is a
// little warm. Values are linear light.
void pressColour(const double ink[4], double rgb[3]) {
    for (int primary = 0; primary < 3; ++primary) {
        double light = primary == 2 ? 0.93 : 1.0;
        for (int channel = 0; channel < 3; ++channel) light *= 1 - ink[channel] * (channel == primary ? 0.85 : 0.1);
        rgb[primary] = light * (1 - 0.92 * ink[3]);
    }
}

// Fills the CMYK-to-Lab table of the press through sRGB.
int sampleInksToLab(const cmsUInt16Number in[], cmsUInt16Number out[], void* linearToLab) {
    const double ink[4] = {in[0] / 65535.0, in[1] / 65535.0, in[2] / 65535.0, in[3] / 65535.0};
    double rgb[3];
    pressColour(ink, rgb);
    cmsDoTransform(linearToLab, rgb, out, 1);
    return 1;
}

// Fills the Lab-to-CMYK table: the inverse with grey component replacement
// (black takes the common part), close enough for finding the black point.
int sampleLabToInks(const cmsUInt16Number in[], cmsUInt16Number out[], void* labToLinear) {
    double rgb[3];
    cmsDoTransform(labToLinear, in, rgb, 1);
    double cmy[3];
    for (int channel = 0; channel < 3; ++channel) cmy[channel] = 1 - std::clamp(rgb[channel], 0.0, 1.0);
    const double black = std::min({cmy[0], cmy[1], cmy[2]});
    for (int channel = 0; channel < 3; ++channel)
        out[channel] = cmsUInt16Number(std::lround((cmy[channel] - black) * 65535));
    out[3] = cmsUInt16Number(std::lround(black * 65535));
    return 1;
}

// Writes a lookup-table tag: a 9-point table filled by sampler between
// straight curves, the shape the tag's type takes.
void writeTableTag(cmsHPROFILE profile, cmsTagSignature tag, cmsUInt32Number inputs, cmsUInt32Number outputs,
                   cmsSAMPLER16 sampler, void* cargo) {
    cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, inputs, outputs);
    cmsStage* table = cmsStageAllocCLut16bit(nullptr, 9, inputs, outputs, nullptr);
    cmsStageSampleCLut16bit(table, sampler, cargo, 0);
    cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, inputs, nullptr));
    cmsPipelineInsertStage(pipeline, cmsAT_END, table);
    cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, outputs, nullptr));
    cmsWriteTag(profile, tag, pipeline);
    cmsPipelineFree(pipeline);
}

// A CMYK output profile (Lab connection) of the made-up press, built as a
// printer's profile is: a table each way.
QByteArray pressProfile() {
    cmsHPROFILE linear = linearSrgbPrimaries();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM linearToLab =
        cmsCreateTransform(linear, TYPE_RGB_DBL, lab, TYPE_Lab_16, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    cmsHTRANSFORM labToLinear =
        cmsCreateTransform(lab, TYPE_Lab_16, linear, TYPE_RGB_DBL, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);

    cmsHPROFILE press = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(press, 4.3);
    cmsSetDeviceClass(press, cmsSigOutputClass);
    cmsSetColorSpace(press, cmsSigCmykData);
    cmsSetPCS(press, cmsSigLabData);
    cmsWriteTag(press, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    cmsMLU* description = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(description, "en", "US", "test press");
    cmsWriteTag(press, cmsSigProfileDescriptionTag, description);
    cmsMLUfree(description);

    writeTableTag(press, cmsSigAToB0Tag, 4, 3, sampleInksToLab, linearToLab);
    writeTableTag(press, cmsSigBToA0Tag, 3, 4, sampleLabToInks, labToLinear);

    cmsDeleteTransform(linearToLab);
    cmsDeleteTransform(labToLinear);
    cmsCloseProfile(lab);
    cmsCloseProfile(linear);
    return savedProfile(press);
}

// Fills the RGB-to-Lab table of a made-up scanner: gamma 2.2 with a tenth of
// each channel bled into the next.
int sampleScannerToLab(const cmsUInt16Number in[], cmsUInt16Number out[], void* linearToLab) {
    double device[3], linear[3];
    for (int channel = 0; channel < 3; ++channel) device[channel] = std::pow(in[channel] / 65535.0, 2.2);
    for (int channel = 0; channel < 3; ++channel) linear[channel] = 0.9 * device[channel] + 0.1 * device[(channel + 1) % 3];
    cmsDoTransform(linearToLab, linear, out, 1);
    return 1;
}

// An RGB input profile (Lab connection) made of a table alone, as scanner
// and camera profiles often are: Qt's colour spaces cannot describe it.
QByteArray scannerProfile() {
    cmsHPROFILE linear = linearSrgbPrimaries();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM linearToLab =
        cmsCreateTransform(linear, TYPE_RGB_DBL, lab, TYPE_Lab_16, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    cmsHPROFILE scanner = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(scanner, 4.3);
    cmsSetDeviceClass(scanner, cmsSigInputClass);
    cmsSetColorSpace(scanner, cmsSigRgbData);
    cmsSetPCS(scanner, cmsSigLabData);
    cmsWriteTag(scanner, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    writeTableTag(scanner, cmsSigAToB0Tag, 3, 3, sampleScannerToLab, linearToLab);
    cmsDeleteTransform(linearToLab);
    cmsCloseProfile(lab);
    cmsCloseProfile(linear);
    return savedProfile(scanner);
}

// The reference: Little CMS called directly, relative colorimetric with
// black point compensation, the conversion the program promises.
std::vector<Rgb> referenceSrgb(const QByteArray& profile, cmsUInt32Number format, const std::vector<uint8_t>& pixels,
                               size_t count) {
    cmsHPROFILE source = cmsOpenProfileFromMem(profile.constData(), cmsUInt32Number(profile.size()));
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHTRANSFORM transform = cmsCreateTransform(source, format, srgb, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC,
                                                 cmsFLAGS_BLACKPOINTCOMPENSATION);
    EXPECT_TRUE(transform);
    std::vector<uint8_t> rgb(count * 3);
    if (transform) cmsDoTransform(transform, pixels.data(), rgb.data(), cmsUInt32Number(count));
    std::vector<Rgb> out(count);
    for (size_t i = 0; i < count; ++i) out[i] = {rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]};
    if (transform) cmsDeleteTransform(transform);
    cmsCloseProfile(srgb);
    cmsCloseProfile(source);
    return out;
}

Rgb rgbOf(uint32_t word) { return {int(word >> 16 & 0xFF), int(word >> 8 & 0xFF), int(word & 0xFF)}; }

Rgb swatchColour(const Dib& picture, size_t swatch) {
    return rgbOf(picture.row(kBlock / 2)[swatch * kBlock + kBlock / 2]);
}

bool withinOneLevel(const Rgb& a, const Rgb& b) {
    for (size_t channel = 0; channel < 3; ++channel)
        if (std::abs(a[channel] - b[channel]) > 1) return false;
    return true;
}

std::string text(const Rgb& rgb) {
    return std::to_string(rgb[0]) + "," + std::to_string(rgb[1]) + "," + std::to_string(rgb[2]);
}

// Inks that show the conversion: paper, each ink alone, black, and mixtures.
const std::vector<Inks> kInkSwatches{{0, 0, 0, 0},     {255, 0, 0, 0},    {0, 255, 0, 0},   {0, 0, 255, 0},
                                     {0, 0, 0, 255},   {0, 0, 0, 128},    {10, 200, 77, 30}, {128, 64, 32, 16},
                                     {255, 255, 255, 255}};

class CmykAndGreyProfiles : public ::testing::Test {
protected:
    fs::path folder;
    void SetUp() override {
        folder = fs::temp_directory_path() / ("kestrova-cmyk-" + std::to_string(getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string file(const std::string& name) const { return (folder / name).string(); }

    DibPtr load(const std::string& path, PictureRecord& record) {
        ImagingSettings settings;
        settings.workingResolution = {4096, 4096};
        std::string reason;
        DibPtr picture = loadPicture(path, settings, record, reason);
        EXPECT_TRUE(picture) << reason;
        return picture;
    }
};

TEST_F(CmykAndGreyProfiles, CmykJpegWithoutProfileOpensWithNaiveColours) {
    // (255 - ink) * (255 - black) / 255 rounded down, for plain and inverted
    // storage alike: read the wrong way round, cyan comes out black or red.
    const std::vector<Rgb> expected{{255, 255, 255}, {0, 255, 255}, {255, 0, 255},   {255, 255, 0},  {0, 0, 0},
                                    {127, 127, 127}, {216, 48, 157}, {119, 179, 209}, {0, 0, 0}};
    for (const bool adobeInverted : {false, true}) {
        const std::string path = file(adobeInverted ? "adobe.jpg" : "plain.jpg");
        writeCmykSwatches(path, kInkSwatches, {.adobeInverted = adobeInverted});
        PictureRecord record;
        const DibPtr picture = load(path, record);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(record.warning.empty()) << record.warning;
        for (size_t swatch = 0; swatch < kInkSwatches.size(); ++swatch)
            EXPECT_EQ(swatchColour(*picture, swatch), expected[swatch])
                << "swatch " << swatch << (adobeInverted ? " (Adobe, inverted)" : " (plain)");
    }
}

TEST_F(CmykAndGreyProfiles, CmykJpegWithProfileMatchesLittleCmsWithinOneLevel) {
    const QByteArray press = pressProfile();
    std::vector<uint8_t> inks;
    for (const Inks& swatch : kInkSwatches) inks.insert(inks.end(), swatch.begin(), swatch.end());
    const std::vector<Rgb> expected = referenceSrgb(press, TYPE_CMYK_8, inks, kInkSwatches.size());
    // The press's cyan is far from the naive conversion's, so a profile
    // passed over shows.
    ASSERT_FALSE(withinOneLevel(expected[1], {0, 255, 255})) << text(expected[1]);
    for (const bool adobeInverted : {false, true}) {
        const std::string path = file(adobeInverted ? "adobe.jpg" : "plain.jpg");
        writeCmykSwatches(path, kInkSwatches, {.profile = press, .adobeInverted = adobeInverted});
        PictureRecord record;
        const DibPtr picture = load(path, record);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(record.warning.empty()) << record.warning;
        for (size_t swatch = 0; swatch < kInkSwatches.size(); ++swatch) {
            const Rgb loaded = swatchColour(*picture, swatch);
            EXPECT_TRUE(withinOneLevel(loaded, expected[swatch]))
                << "swatch " << swatch << (adobeInverted ? " (Adobe, inverted)" : " (plain)") << ": " << text(loaded)
                << " not " << text(expected[swatch]);
        }
    }
}

TEST_F(CmykAndGreyProfiles, InvertedCmykJpegReadsAsQtReadsItInEveryOrientation) {
    // Without a profile, inverted inks convert as Qt converts them; the
    // decoder's own reading must also turn the picture as the tag says.
    const std::vector<Inks> swatches{{255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}};
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const std::string path = file("turned-" + std::to_string(orientation) + ".jpg");
        writeJpeg(path, 3 * kBlock, 2 * kBlock, 4, {.adobeInverted = true, .orientation = orientation},
                  [&](int x, int y, JSAMPLE* out) {
                      const Inks& inks = swatches[size_t(x / kBlock)];
                      for (int channel = 0; channel < 4; ++channel)
                          out[channel] = JSAMPLE(255 - (y < kBlock ? inks[size_t(channel)] : inks[3 - size_t(channel)]));
                  });
        QImageReader reader(QString::fromStdString(path));
        reader.setAutoTransform(true);
        const QImage qtReading = reader.read();
        ASSERT_FALSE(qtReading.isNull());
        PictureRecord record;
        const DibPtr picture = load(path, record);
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->width, qtReading.width()) << "orientation " << orientation;
        ASSERT_EQ(picture->height, qtReading.height()) << "orientation " << orientation;
        for (int y = 0; y < picture->height; ++y)
            for (int x = 0; x < picture->width; ++x)
                ASSERT_EQ(picture->row(y)[x], qtReading.pixel(x, y))
                    << "orientation " << orientation << " pixel " << x << "," << y;
    }
}

TEST_F(CmykAndGreyProfiles, GreyProfilesMatchLittleCmsWithinOneLevel) {
    const std::vector<uint8_t> greys{0, 1, 30, 64, 128, 200, 254, 255};
    struct Case {
        const char* name;
        QByteArray profile;
    };
    // Qt describes the grey profile on XYZ itself; the one on Lab goes
    // through Little CMS.
    const Case cases[] = {{"gamma 1.8 on XYZ", greyProfile(1.8, cmsSigXYZData)},
                          {"gamma 2.2 on Lab", greyProfile(2.2, cmsSigLabData)},
                          {"gamma 1.0 on Lab", greyProfile(1.0, cmsSigLabData)}};
    for (const Case& row : cases) {
        const std::vector<Rgb> expected = referenceSrgb(row.profile, TYPE_GRAY_8, greys, greys.size());
        const std::string path = file("grey.jpg");
        writeGreySwatches(path, greys, row.profile);
        PictureRecord record;
        const DibPtr picture = load(path, record);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(record.warning.empty()) << row.name << ": " << record.warning;
        for (size_t swatch = 0; swatch < greys.size(); ++swatch) {
            const Rgb loaded = swatchColour(*picture, swatch);
            EXPECT_TRUE(withinOneLevel(loaded, expected[swatch]))
                << row.name << ", grey " << int(greys[swatch]) << ": " << text(loaded) << " not "
                << text(expected[swatch]);
        }
    }
}

TEST_F(CmykAndGreyProfiles, TableBasedRgbProfileMatchesLittleCmsWithinOneLevel) {
    const QByteArray scanner = scannerProfile();
    ASSERT_FALSE(QColorSpace::fromIccProfile(scanner).isValid()) << "Qt now describes this profile; the case needs another";
    const std::vector<Rgb> colours{{0, 0, 0},     {255, 255, 255}, {128, 128, 128}, {255, 0, 0},
                                   {0, 255, 0},   {0, 0, 255},     {200, 150, 50},  {60, 120, 200}};
    std::vector<uint8_t> bytes;
    for (const Rgb& colour : colours)
        for (const int value : colour) bytes.push_back(uint8_t(value));
    const std::vector<Rgb> expected = referenceSrgb(scanner, TYPE_RGB_8, bytes, colours.size());
    ASSERT_FALSE(withinOneLevel(expected[3], colours[3])) << "the scanner's red is not sRGB red";
    const std::string path = file("scanner.jpg");
    writeJpeg(path, int(colours.size()) * kBlock, kBlock, 3, {scanner}, [&](int x, int, JSAMPLE* out) {
        for (size_t channel = 0; channel < 3; ++channel) out[channel] = JSAMPLE(colours[size_t(x / kBlock)][channel]);
    });
    PictureRecord record;
    const DibPtr picture = load(path, record);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(record.warning.empty()) << record.warning;
    for (size_t swatch = 0; swatch < colours.size(); ++swatch) {
        const Rgb loaded = swatchColour(*picture, swatch);
        EXPECT_TRUE(withinOneLevel(loaded, expected[swatch]))
            << "colour " << text(colours[swatch]) << ": " << text(loaded) << " not " << text(expected[swatch]);
    }
}

TEST_F(CmykAndGreyProfiles, PastedGreyImageWithAProfileQtCannotDescribeComesInAsSrgb) {
    const QByteArray profile = greyProfile(2.2, cmsSigLabData);
    const std::vector<uint8_t> greys{0, 64, 128, 255};
    const std::vector<Rgb> expected = referenceSrgb(profile, TYPE_GRAY_8, greys, greys.size());
    // A grey picture, and the same greys half transparent in 32 bits: the
    // alpha passes through the conversion untouched.
    for (const QImage::Format format : {QImage::Format_Grayscale8, QImage::Format_ARGB32}) {
        const int alpha = format == QImage::Format_ARGB32 ? 128 : 255;
        QImage image(int(greys.size()), 1, format);
        for (int x = 0; x < image.width(); ++x) {
            const int grey = greys[size_t(x)];
            image.setPixel(x, 0, qRgba(grey, grey, grey, alpha));
        }
        image.setColorSpace(QColorSpace::fromIccProfile(profile));
        ASSERT_FALSE(image.colorSpace().isValid()) << "Qt now describes this profile; the case needs another";
        const DibPtr picture = dibFromImage(image);
        ASSERT_TRUE(picture);
        for (size_t x = 0; x < greys.size(); ++x) {
            const uint32_t word = picture->row(0)[x];
            const QRgb premultiplied =
                qPremultiply(qRgba(expected[x][0], expected[x][1], expected[x][2], alpha));
            EXPECT_EQ(int(word >> 24), alpha) << "grey " << int(greys[x]);
            EXPECT_TRUE(withinOneLevel(rgbOf(word), rgbOf(premultiplied)))
                << "grey " << int(greys[x]) << ", alpha " << alpha << ": " << text(rgbOf(word)) << " not "
                << text(rgbOf(premultiplied));
        }
    }
}

TEST_F(CmykAndGreyProfiles, UnusableProfileLoadsWithAWarning) {
    QByteArray junk(400, '\0');
    for (int i = 0; i < junk.size(); ++i) junk[i] = char(i * 37 + 11);
    const QByteArray press = pressProfile();
    const QByteArray cutPress = press.left(press.size() / 4);  // tag table intact, the ink table cut off
    const QByteArray grey = greyProfile(2.2, cmsSigLabData);
    const QByteArray cutGrey = grey.left(200);
    struct Case {
        const char* name;
        QByteArray profile;
    };
    // CMYK: the naive conversion stands in, exactly. A grey profile is not one
    // for inks, nor a press profile for grey.
    for (const Case& row : {Case{"junk", junk}, Case{"cut press profile", cutPress}, Case{"grey profile", grey}}) {
        const std::string path = file("cmyk.jpg");
        writeCmykSwatches(path, kInkSwatches, {.profile = row.profile});
        PictureRecord record;
        const DibPtr picture = load(path, record);
        ASSERT_TRUE(picture) << row.name;
        EXPECT_EQ(record.warning, "colour profile not understood; colours taken as sRGB") << "CMYK, " << row.name;
        EXPECT_EQ(swatchColour(*picture, 1), (Rgb{0, 255, 255})) << "cyan, CMYK, " << row.name;
        EXPECT_EQ(swatchColour(*picture, 6), (Rgb{216, 48, 157})) << "mixture, CMYK, " << row.name;
    }
    // Grey: the grey values stand as they are.
    const std::vector<uint8_t> greys{0, 30, 128, 255};
    for (const Case& row : {Case{"junk", junk}, Case{"cut grey profile", cutGrey}, Case{"press profile", press}}) {
        const std::string path = file("grey.jpg");
        writeGreySwatches(path, greys, row.profile);
        PictureRecord record;
        const DibPtr picture = load(path, record);
        ASSERT_TRUE(picture) << row.name;
        EXPECT_EQ(record.warning, "colour profile not understood; colours taken as sRGB") << "grey, " << row.name;
        for (size_t swatch = 0; swatch < greys.size(); ++swatch) {
            const int value = greys[swatch];
            EXPECT_EQ(swatchColour(*picture, swatch), (Rgb{value, value, value})) << "grey, " << row.name;
        }
    }
}

TEST_F(CmykAndGreyProfiles, JpegsWithoutProfileLoadAsQtDecodesThem) {
    // Grey and colour JPEGs without a profile are Qt's decoding, byte for byte.
    const std::string greyPath = file("grey.jpg");
    writeGreySwatches(greyPath, {0, 30, 128, 255}, {});
    const std::string colourPath = file("colour.jpg");
    QImage colour(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x) colour.setPixel(x, y, qRgb(x * 10, y * 15, (x * y) & 0xFF));
    ASSERT_TRUE(colour.save(QString::fromStdString(colourPath), "JPEG", 90));
    for (const std::string& path : {greyPath, colourPath}) {
        QImage decoded;
        ASSERT_TRUE(QImageReader(QString::fromStdString(path)).read(&decoded));
        decoded.convertTo(QImage::Format_RGB32);
        PictureRecord record;
        const DibPtr picture = load(path, record);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(record.warning.empty());
        for (int y = 0; y < picture->height; ++y)
            for (int x = 0; x < picture->width; ++x)
                ASSERT_EQ(picture->row(y)[x], decoded.pixel(x, y)) << path << " pixel " << x << "," << y;
    }
}

TEST_F(CmykAndGreyProfiles, CmykJpegCutShortLoadsWithoutHarm) {
    // Qt shows what arrived of a cut JPEG; the inks are read again the same way.
    const std::string whole = file("whole.jpg");
    writeCmykSwatches(whole, kInkSwatches, {.profile = pressProfile()});
    std::ifstream in(whole, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    for (const size_t cut : {bytes.size() - 2, bytes.size() * 3 / 4, bytes.size() / 2}) {
        const std::string path = file("cut.jpg");
        std::ofstream(path, std::ios::binary) << bytes.substr(0, cut);
        ImagingSettings settings;
        PictureRecord record;
        std::string reason;
        const DibPtr picture = loadPicture(path, settings, record, reason);
        if (picture) {
            EXPECT_EQ(picture->width, int(kInkSwatches.size()) * kBlock) << "cut at " << cut;
            EXPECT_EQ(picture->height, kBlock) << "cut at " << cut;
        }
    }
}

}  // namespace
}  // namespace kestrova
