// Pictures in another colour space come in as sRGB; pictures without one come
// in as decoded; a profile the program cannot read is reported, not fatal.

#include <gtest/gtest.h>

#include <QColorSpace>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "picture/ImageConversion.h"
#include "picture/PictureFiles.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;

// Fixture that gives each test its own scratch folder and a shared loading helper; SetUp runs
// before each test body and TearDown after it, so files never outlive one test.
class ColourProfiles : public ::testing::Test {
protected:
    fs::path folder;
    void SetUp() override {
        // The process id and test name keep parallel runs and different tests from sharing a
        // folder.
        folder = fs::temp_directory_path() / ("kestrova-profiles-" + std::to_string(getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing first removes anything a crashed earlier run left under the same name, so each
        // test starts empty.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string file(const std::string& name) const { return (folder / name).string(); }

    // Loads a picture with a fixed working resolution. EXPECT_TRUE does not stop the test, so the
    // helper can return null and each caller follows it with ASSERT_TRUE.
    DibPtr load(const std::string& path, PictureRecord& record) {
        ImagingSettings settings;
        // The working resolution is far above the 9 by 2 swatch images these tests load.
        settings.workingResolution = {4096, 4096};
        std::string reason;
        DibPtr picture = loadPicture(path, settings, record, reason);
        EXPECT_TRUE(picture) << reason;
        return picture;
    }
};

// Colours across the gamut: greys, mid tones, strong but in-gamut colours and
// the primaries, whose sRGB counterparts lie outside sRGB and are clipped.
constexpr std::array<std::array<int, 3>, 9> kColours{{{0, 0, 0},
                                                      {255, 255, 255},
                                                      {128, 128, 128},
                                                      {200, 150, 50},
                                                      {60, 120, 200},
                                                      {230, 40, 90},
                                                      {255, 0, 0},
                                                      {0, 255, 0},
                                                      {0, 0, 255}}};

// Builds a 9 by 2 image whose column x holds kColours[x] in both rows. A default-constructed
// QColorSpace is invalid, so passing one leaves the image untagged.
QImage swatches(const QColorSpace& space) {
    QImage image(int(kColours.size()), 2, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < 2; ++y) image.setPixel(x, y, qRgb(kColours[x][0], kColours[x][1], kColours[x][2]));
    if (space.isValid()) image.setColorSpace(space);
    return image;
}

// sRGB decoding curve from an encoded value in 0..1 to linear light; for example 0.5 gives about
// 0.214.
double toLinear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
double fromLinear(double v) {
    // Clamping here is what clips out-of-gamut results: a negative channel becomes 0 and anything
    // above 1 becomes 255.
    v = std::clamp(v, 0.0, 1.0);
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

// Display P3 to sRGB: both use the sRGB curve and the D65 white; only the
// primaries differ.
std::array<int, 3> displayP3ToSrgb(const std::array<int, 3>& rgb) {
    // Each row sums to about 1, so equal channels such as white or grey map to themselves. Pure P3
    // red (255,0,0) gives linear (1.225, -0.042, -0.020), which fromLinear clips to (255,0,0).
    static constexpr double kMatrix[3][3] = {{1.2249401, -0.2249404, 0.0},
                                             {-0.0420569, 1.0420571, 0.0},
                                             {-0.0196376, -0.0786361, 1.0982735}};
    const double linear[3] = {toLinear(rgb[0] / 255.0), toLinear(rgb[1] / 255.0), toLinear(rgb[2] / 255.0)};
    std::array<int, 3> out{};
    for (int row = 0; row < 3; ++row) {
        const double v = kMatrix[row][0] * linear[0] + kMatrix[row][1] * linear[1] + kMatrix[row][2] * linear[2];
        out[row] = int(std::lround(fromLinear(v) * 255));
    }
    return out;
}

// Reads row 0 as packed words with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the
// top byte is ignored. One level of slack absorbs rounding differences from this double-precision
// reference.
void expectWithinOneLevel(const Dib& picture, const std::array<int, 3>& expected, int x) {
    const uint32_t word = picture.row(0)[x];
    const int red = int(word >> 16 & 0xFF), green = int(word >> 8 & 0xFF), blue = int(word & 0xFF);
    EXPECT_LE(std::abs(red - expected[0]), 1) << "pixel " << x << " red " << red << " not " << expected[0];
    EXPECT_LE(std::abs(green - expected[1]), 1) << "pixel " << x << " green " << green << " not " << expected[1];
    EXPECT_LE(std::abs(blue - expected[2]), 1) << "pixel " << x << " blue " << blue << " not " << expected[2];
}

// A PNG tagged Display P3 must load already converted to sRGB and with no warning.
TEST_F(ColourProfiles, WideGamutPictureIsConvertedToSrgbOnLoad) {
    const std::string path = file("p3.png");
    ASSERT_TRUE(QImageWriter(QString::fromStdString(path)).write(swatches(QColorSpace(QColorSpace::DisplayP3))));
    PictureRecord record;
    const DibPtr picture = load(path, record);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(record.warning.empty()) << record.warning;
    for (size_t x = 0; x < kColours.size(); ++x) expectWithinOneLevel(*picture, displayP3ToSrgb(kColours[x]), int(x));
}

// The same conversion must happen on the in-memory path through dibFromImage, with no file
// involved.
TEST_F(ColourProfiles, PastedImageInAnotherColourSpaceComesInAsSrgb) {
    const DibPtr picture = dibFromImage(swatches(QColorSpace(QColorSpace::DisplayP3)));
    ASSERT_TRUE(picture);
    for (size_t x = 0; x < kColours.size(); ++x) expectWithinOneLevel(*picture, displayP3ToSrgb(kColours[x]), int(x));
}

TEST_F(ColourProfiles, PicturesWithoutAProfileOrInSrgbLoadByteForByte) {
    // Covers both an untagged image and one explicitly tagged sRGB. Neither may change, so row 1
    // is compared as whole 32-bit words with no tolerance.
    for (const QColorSpace& space : {QColorSpace(), QColorSpace(QColorSpace::SRgb)}) {
        const std::string path = file(space.isValid() ? "srgb.png" : "plain.png");
        const QImage image = swatches(space);
        ASSERT_TRUE(QImageWriter(QString::fromStdString(path)).write(image));
        PictureRecord record;
        const DibPtr picture = load(path, record);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(record.warning.empty());
        for (int x = 0; x < image.width(); ++x)
            EXPECT_EQ(picture->row(1)[x], image.pixel(x, 1)) << "pixel " << x << (space.isValid() ? " (sRGB)" : "");
    }
}

// Bitwise CRC-32 as PNG chunks use. 0u - (crc & 1) is all ones when the low bit is set and zero
// otherwise, so the polynomial is XORed in only on those shifts.
uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// PNG stores chunk lengths and CRCs most significant byte first; for example 1 becomes the bytes
// 0, 0, 0, 1.
std::string bigEndian(uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

TEST_F(ColourProfiles, CorruptProfileLoadsAsSrgbWithAWarning) {
    const std::string plain = file("plain.png");
    const QImage image = swatches(QColorSpace());
    ASSERT_TRUE(QImageWriter(QString::fromStdString(plain)).write(image));
    std::ifstream in(plain, std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(in)), {});
    // An iCCP chunk after IHDR whose compressed profile is not a profile.
    QByteArray junk(300, '\0');
    // Fills the buffer with varied byte values, so the compressed data is not a recognisable
    // profile.
    for (int i = 0; i < junk.size(); ++i) junk[i] = char(i * 37 + 11);
    const QByteArray compressed = qCompress(junk).mid(4);  // zlib stream without Qt's length prefix
    // iCCP data is a profile name, a null separator, a compression-method byte of 0 and then the
    // zlib stream.
    const std::string body = std::string("iCCP") + "broken" + '\0' + '\0' + compressed.toStdString();
    // The length field counts only the data, so the 4-byte type is subtracted. The CRC covers type
    // plus data, which is exactly body.
    const std::string chunk = bigEndian(uint32_t(body.size() - 4)) + body + bigEndian(crc32(body));
    png.insert(8 + 25, chunk);  // signature, then IHDR (length, type, 13 bytes, CRC)
    const std::string path = file("broken-profile.png");
    // The temporary stream is flushed and closed at the end of this statement, before loading
    // begins.
    std::ofstream(path, std::ios::binary) << png;

    PictureRecord record;
    const DibPtr picture = load(path, record);
    ASSERT_TRUE(picture);
    EXPECT_EQ(record.warning, "colour profile not understood; colours taken as sRGB");
    // Row 0 must match the original words exactly, showing the broken profile was ignored rather
    // than applied.
    for (int x = 0; x < image.width(); ++x) EXPECT_EQ(picture->row(0)[x], image.pixel(x, 0)) << "pixel " << x;
}

TEST_F(ColourProfiles, SavedPngAndCopiedImagesSayTheyAreSrgb) {
    const DibPtr picture = dibFromImage(swatches(QColorSpace()));
    ASSERT_TRUE(picture);
    // The copied image must carry an sRGB tag even though the source swatches had none.
    EXPECT_EQ(imageFromDib(*picture).colorSpace(), QColorSpace(QColorSpace::SRgb));

    const std::string path = file("saved.png");
    std::string reason;
    ASSERT_TRUE(savePicture(path, *picture, {picture->width, picture->height, path}, kDefaultScaling, reason)) << reason;
    std::ifstream in(path, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), {});
    // An sRGB chunk has a length of 1, the type and a single rendering-intent byte, here 0.
    const std::string srgbChunk = bigEndian(1) + "sRGB" + '\0';
    // find returns the first match, so offset 33 means the chunk comes directly after the 8-byte
    // signature and the 25-byte IHDR.
    EXPECT_EQ(png.find(srgbChunk), size_t(8 + 25)) << "an sRGB chunk right after IHDR";
    QImage readBack;
    ASSERT_TRUE(QImageReader(QString::fromStdString(path)).read(&readBack));
    EXPECT_EQ(readBack.colorSpace(), QColorSpace(QColorSpace::SRgb));
}

}  // namespace
}  // namespace kestrova
