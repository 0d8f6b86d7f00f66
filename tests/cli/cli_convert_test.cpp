#include <gtest/gtest.h>

#include <QColorSpace>
#include <QImage>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Pixels only: a file's colour profile is not carried over.
bool samePixels(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    if (x.size() != y.size()) return false;
    for (int row = 0; row < x.height(); ++row)
        if (std::memcmp(x.constScanLine(row), y.constScanLine(row), size_t(x.width()) * 4) != 0) return false;
    return true;
}

struct Result {
    int code;
    std::string errors;
};

class CliConvert : public ::testing::Test {
protected:
    fs::path folder;
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("kestrova-cli-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());  // one folder per run and test
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string file(const std::string& name) const { return (folder / name).string(); }

    Result run(const std::string& arguments) const {
        const std::string errors = file("stderr.txt");
        const int status = std::system((std::string(KESTROVA_CLI) + " " + arguments + " >/dev/null 2>" + errors).c_str());
        std::stringstream text;
        text << std::ifstream(errors).rdbuf();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
    }
};

TEST_F(CliConvert, ExitCodesAndOneLineErrors) {
    const std::string photo = std::string(KESTROVA_TEST_DATA) + "/photos/chelsea.png";
    struct Row {
        std::string arguments;
        int code;
        std::string mentions;
    } rows[] = {
        {"", 2, "usage"},
        {"frobnicate a b", 2, "frobnicate"},
        {"convert " + photo, 2, "INPUT and OUTPUT"},
        {"convert " + photo + " " + file("o.png") + " --resolution 34", 2, "--resolution"},
        {"convert " + photo + " " + file("o.png") + " --scaling x", 2, "--scaling"},
        {"convert " + photo + " " + file("o.png") + " --bogus", 2, "--bogus"},
        {"convert " + file("none.png") + " " + file("o.png"), 3, file("none.png") + ": no such file"},
        {"convert " + std::string(KESTROVA_TEST_DATA) + "/bad/empty.png " + file("o.png"), 3, "empty file"},
        {"convert " + std::string(KESTROVA_TEST_DATA) + "/bad/bmp_pixel_offset_past_end.bmp " + file("o.png"), 3,
         "bmp_pixel_offset_past_end.bmp: damaged BMP file (pixel data offset 4096 is past the end"},
        {"convert " + std::string(KESTROVA_TEST_DATA) + "/bad/png_index_past_palette.png " + file("o.png"), 3,
         "png_index_past_palette.png: damaged PNG file (pixel index 7 past the end of the 2-colour palette)"},
        {"convert " + photo + " " + file("no/such/folder/o.png"), 4, file("no/such/folder/o.png")},
        {"--threads 0 convert " + photo + " " + file("o.png"), 2, "--threads"},
        {"convert " + photo + " " + file("o.png") + " --threads", 2, "--threads"},
    };
    for (const Row& r : rows) {
        const Result result = run(r.arguments);
        EXPECT_EQ(result.code, r.code) << r.arguments;
        EXPECT_NE(result.errors.find(r.mentions), std::string::npos) << r.arguments << "\n" << result.errors;
        if (r.code == 3 || r.code == 4) {
            EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1);
        }
    }
    EXPECT_EQ(run("--help").code, 0);
    EXPECT_EQ(run("convert --help").code, 0);
}

// The same bytes however many threads share the lines: a look of several
// steps (local contrast, a blur, the colour stages) on one and on three.
TEST_F(CliConvert, ThreadsGiveTheSameBytes) {
    const std::string photo = std::string(KESTROVA_TEST_DATA) + "/photos/chelsea.png";
    for (const char* effect : {"0:16", "0:57"}) {
        ASSERT_EQ(run(std::string("apply ") + photo + " " + file("one.ppm") + " --effect " + effect + " --threads 1").code, 0);
        ASSERT_EQ(run(std::string("--threads 3 apply ") + photo + " " + file("three.ppm") + " --effect " + effect).code, 0);
        std::stringstream one, three;
        one << std::ifstream(file("one.ppm"), std::ios::binary).rdbuf();
        three << std::ifstream(file("three.ppm"), std::ios::binary).rdbuf();
        EXPECT_EQ(one.str(), three.str()) << effect;
    }
}

TEST_F(CliConvert, CopyStepRoundTripsASmallPictureBitExactly) {
    QImage original(200, 100, QImage::Format_ARGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) original.setPixel(x, y, qRgba(x, y * 2, (x ^ y) & 0xFF, 255));
    ASSERT_TRUE(original.save(QString::fromStdString(file("in.png"))));
    const Result result = run("convert " + file("in.png") + " " + file("out.png") + " --copy-step");
    ASSERT_EQ(result.code, 0) << result.errors;
    original.setColorSpace(QColorSpace(QColorSpace::SRgb));  // the file now says what its pixels are
    EXPECT_EQ(QImage(QString::fromStdString(file("out.png"))).convertToFormat(QImage::Format_ARGB32), original);
}

TEST_F(CliConvert, OpChecksItsNumbersAndWorksAtThePicturesOwnSize) {
    const std::string photo = std::string(KESTROVA_TEST_DATA) + "/photos/chelsea.png";
    const std::string out = file("op.png");
    struct Row {
        std::string numbers;
        int code;
    } rows[] = {
        {"1 100", 2},              // too few arguments
        {"0x 100 0", 2},           // no digits
        {"0x100000000 100 0", 2},  // more than 32 bits
        {"12abc 100 0", 2},
        {"0x80004000 -100 0x000000FF", 0},  // a 32-bit pattern and a negative amount
    };
    for (const Row& r : rows) {
        const std::string files = r.code == 0 ? photo + " " + out : "";
        EXPECT_EQ(run("op " + r.numbers + " " + files).code, r.code) << r.numbers;
    }
    // Operation 0 with no bits is a plain copy, at the file's own size.
    ASSERT_EQ(run("op 0 100 0 " + photo + " " + out).code, 0);
    EXPECT_TRUE(samePixels(QImage(QString::fromStdString(out)), QImage(QString::fromStdString(photo))));
}

TEST_F(CliConvert, ResolutionAndScalingChooseTheWorkingPicture) {
    // Fitted into preset 0 (128 x 96) with nearest neighbour, then written back
    // at the file's size: blocks of 4 x 4 equal pixels.
    QImage original(512, 384, QImage::Format_ARGB32);
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 512; ++x) original.setPixel(x, y, qRgba(x & 0xFF, y & 0xFF, 9, 255));
    ASSERT_TRUE(original.save(QString::fromStdString(file("in.png"))));
    ASSERT_EQ(run("convert " + file("in.png") + " " + file("out.png") + " --resolution 0 --scaling 0").code, 0);
    const QImage out(QString::fromStdString(file("out.png")));
    ASSERT_EQ(out.size(), original.size());
    EXPECT_EQ(out.pixel(0, 0), out.pixel(3, 3));
    EXPECT_NE(out.pixel(0, 0), out.pixel(4, 4));
}

}  // namespace

// A transparency effect's alpha survives the save: the gradation runs from
// nearly clear at the left to nearly opaque at the right, and the file loaded back says so.
TEST_F(CliConvert, SavingATransparentResultKeepsItsAlpha) {
    const std::string photo = std::string(KESTROVA_TEST_DATA) + "/photos/chelsea.png";
    ASSERT_EQ(run("apply " + photo + " " + file("clear.png") + " --effect 3:6").code, 0);
    const QImage saved = QImage(QString::fromStdString(file("clear.png"))).convertToFormat(QImage::Format_ARGB32);
    ASSERT_TRUE(saved.hasAlphaChannel());
    const int middle = saved.height() / 2;
    EXPECT_LT(qAlpha(saved.pixel(0, middle)), 64);
    EXPECT_GT(qAlpha(saved.pixel(saved.width() - 1, middle)), 192);
}

// --steps N stops a recipe halfway: no steps leave the loaded picture as
// convert saves it; a bad count is refused before anything is loaded.
TEST_F(CliConvert, StepsStopsTheLastEffectHalfway) {
    const std::string photo = std::string(KESTROVA_TEST_DATA) + "/photos/chelsea.png";
    ASSERT_EQ(run("convert " + photo + " " + file("plain.png")).code, 0);
    ASSERT_EQ(run("apply " + photo + " " + file("none.png") + " --effect 1:0 --steps 0").code, 0);
    EXPECT_TRUE(samePixels(QImage(QString::fromStdString(file("none.png"))),
                           QImage(QString::fromStdString(file("plain.png")))));
    for (const char* bad : {"-1", "x", ""})
        EXPECT_EQ(run("apply " + photo + " " + file("bad.png") + " --effect 1:0 --steps '" + bad + "'").code, 2) << bad;
}
