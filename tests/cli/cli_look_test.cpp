/*
 * Tests the look that a kestrova-cli apply run embeds in its PNG output: a text chunk under
 * kLookChunk recording each effect and slider, which --recipe replays on the same picture. A
 * fixture gives every test its own temporary folder holding a small generated picture. It runs the
 * program through the shell with standard error captured to a file, and it can find an effect the
 * catalog marks as not built or write PNG files carrying any look text. Later tests cover the
 * variant sheet: repeatability by seed, argument errors, and transparent pixels drawn over a
 * checkerboard.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <unistd.h>

#include "picture/ImageConversion.h"
#include "picture/PictureFiles.h"
#include "picture/PngWriter.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
std::string bytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class CliLook : public ::testing::Test {
protected:
    fs::path folder;
    std::string picture;
    void SetUp() override {
        // The process id and test name keep the folders of parallel runs and of different tests
        // apart, and any leftover with the same name is removed first.
        folder = fs::temp_directory_path() / ("kestrova-look-" + std::to_string(getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // A small picture with something for a blur to blur: a diagonal
        // gradient with a bright square.
        QImage image(24, 16, QImage::Format_ARGB32);
        // Pixels with x in 8..13 and y in 4..9 are an opaque near-white square. The rest step by
        // 10 in red across and by 15 in green down, reaching at most 23 * 10 = 230 and 15 * 15 =
        // 225, within a byte.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, (x >= 8 && x < 14 && y >= 4 && y < 10) ? 0xFFF0E0D0 : qRgb(x * 10, y * 15, 90));
        picture = file("picture.png");
        // ASSERT in SetUp stops the test when the picture cannot be saved.
        ASSERT_TRUE(image.save(QString::fromStdString(picture)));
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string file(const std::string& name) const { return (folder / name).string(); }

    struct Result {
        int code;
        std::string errors;
    };
    Result run(const std::string& arguments) const {
        const std::string errors = file("stderr.txt");
        // Standard output is discarded. Standard error goes to stderr.txt in the folder and is
        // returned as text with the exit code, or with -1 when the child did not exit normally.
        const int status =
            std::system((std::string(KESTROVA_CLI) + " " + arguments + " >/dev/null 2>" + errors).c_str());
        std::stringstream text;
        text << std::ifstream(errors).rdbuf();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
    }

    // "C:E" of the first effect the catalog lists as not built yet.
    std::string unbuiltEffect() const {
        const std::string out = file("list.json");
        // A failing listing, or a catalog where every effect is available, yields an empty string,
        // which callers assert against.
        if (std::system((std::string(KESTROVA_CLI) + " list --json >" + out).c_str()) != 0) return "";
        const QJsonArray categories =
            QJsonDocument::fromJson(QByteArray::fromStdString(bytesOf(out))).object()["categories"].toArray();
        for (const QJsonValue& category : categories)
            for (const QJsonValue& effect : category["effects"].toArray())
                if (!effect["available"].toBool())
                    return std::to_string(category["index"].toInt()) + ":" + std::to_string(effect["index"].toInt());
        return "";
    }

    // A 2 x 2 PNG file holding text under the look's keyword.
    std::string pngWithLook(const std::string& name, const std::string& text) const {
        // The pixels are one flat colour; only the text chunk matters to the tests.
        DibPtr pixels = createDib32(2, 2, 0xFF204060);
        QFile out(QString::fromStdString(file(name)));
        std::string reason;
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        // EXPECT is used rather than ASSERT because ASSERT cannot be used in a function that
        // returns a value; the path is returned even if writing failed.
        EXPECT_TRUE(writePng(out, *pixels, reason, {{kLookChunk, text}})) << reason;
        return file(name);
    }
};

// Two chained effects, with only sliders 0 and 3 of the first set, so the recorded look shows how
// untouched sliders are written.
constexpr const char* kTwoEffects = " --effect 0:0 --slider 0=30 --slider 3=60 --effect 1:2";

TEST_F(CliLook, AChainReplayedOnTheSamePictureGivesTheSameBytes) {
    ASSERT_EQ(run("apply " + picture + " " + file("from.png") + kTwoEffects).code, 0);
    std::string reason;
    const std::optional<std::string> look = readPngText(file("from.png"), kLookChunk, reason);
    ASSERT_TRUE(look) << reason;
    // The look records every slider of the first effect in order, writing the ones not given as 0.
    EXPECT_NE(look->find("effect 0:0\nslider 0 30\nslider 1 0\nslider 2 0\nslider 3 60\n"), std::string::npos) << *look;
    EXPECT_NE(look->find("\neffect 1:2\n"), std::string::npos) << *look;

    const Result replayed = run("apply " + picture + " " + file("again.png") + " --recipe " + file("from.png"));
    ASSERT_EQ(replayed.code, 0) << replayed.errors;
    // Replaying the stored look must reproduce the file byte for byte, look chunk included.
    EXPECT_EQ(bytesOf(file("again.png")), bytesOf(file("from.png")));

    // A further effect works on the replayed chain's result.
    ASSERT_EQ(run("apply " + picture + " " + file("longer.png") + kTwoEffects + " --effect 0:0 --slider 1=-40").code, 0);
    // The replayed chain followed by one more effect must equal running all three effects
    // directly.
    ASSERT_EQ(run("apply " + picture + " " + file("replayed-longer.png") + " --recipe " + file("from.png") +
                  " --effect 0:0 --slider 1=-40")
                  .code,
              0);
    EXPECT_EQ(bytesOf(file("replayed-longer.png")), bytesOf(file("longer.png")));
}

TEST_F(CliLook, AMissingTamperedOrForeignLookIsRefusedAndNothingIsWritten) {
    // A well-formed look header; each crafted row adds lines after it to carry its own fault.
    const std::string head = "kestrova-look 1\nresolution 15\nscaling 2\n";
    const std::string unbuilt = unbuiltEffect();
    ASSERT_FALSE(unbuilt.empty());
    ASSERT_EQ(run("apply " + picture + " " + file("from.png") + kTwoEffects).code, 0);
    // The same file with one byte of its look changed and the checksum left.
    std::string damaged = bytesOf(file("from.png"));
    const size_t at = damaged.find("slider 0 30");
    ASSERT_NE(at, std::string::npos);
    // Offset 9 in "slider 0 30" is the "3", which becomes "9". The chunk's checksum still matches
    // the old text, so the chunk must be reported as damaged.
    damaged[at + 9] = '9';
    std::ofstream(file("damaged.png"), std::ios::binary) << damaged;
    // A file that opens with a GIF signature, so it is not a PNG.
    std::ofstream(file("not-a-png.png"), std::ios::binary) << "GIF89a and more";

    struct Row {
        std::string recipe;
        std::string reason;
    } rows[] = {
        {picture, "holds no kestrova-look text"},  // saved without a chain
        {file("none.png"), "cannot read the file"},
        {file("not-a-png.png"), "not a PNG file"},
        {file("damaged.png"), "tEXt chunk is damaged"},
        {pngWithLook("foreign.png", "made by another program"), "not a look"},
        {pngWithLook("version.png", "kestrova-look 7\nresolution 15\nscaling 2\neffect 0:0\n"), "version '7'"},
        {pngWithLook("number.png", head + "effect 0:0\nslider 0 3O\n"), "two whole numbers"},
        {pngWithLook("category.png", head + "effect 9:0\n"), "no category 9"},
        {pngWithLook("effect.png", head + "effect 0:999\n"), "which this program does not have"},
        {pngWithLook("unbuilt.png", head + "effect " + unbuilt + "\n"), "not built yet"},
        {pngWithLook("range.png", head + "effect 0:0\nslider 0 101\n"), "slider 0: 101 is outside -100..100"},
        {pngWithLook("missing.png", head + "effect 0:0\nslider 0 1\n"), "the look gives 1"},
    };
    // Every bad recipe must give exit code 3, the row's reason in the error, and no output file.
    for (const Row& r : rows) {
        const Result result = run("apply " + picture + " " + file("out.png") + " --recipe " + r.recipe);
        EXPECT_EQ(result.code, 3) << r.recipe;
        // rfind starting at position 0 can only match at the start, so this checks that the error
        // begins with the program name, the recipe path and "no look to replay".
        EXPECT_EQ(result.errors.rfind("kestrova-cli: " + r.recipe + ": no look to replay: ", 0), 0u) << result.errors;
        EXPECT_NE(result.errors.find(r.reason), std::string::npos) << result.errors;
        EXPECT_FALSE(fs::exists(file("out.png"))) << r.recipe;
    }
}

// Sheets made with the same seed must be identical, and a different seed must change the bytes.
TEST_F(CliLook, AVariantSheetRepeatsWithItsSeed) {
    const std::string sheet = "sheet " + picture + " ";
    const std::string unbuilt = unbuiltEffect();
    ASSERT_FALSE(unbuilt.empty());
    const std::string options = " --variants 4 --effect 0:0 --size 32";
    ASSERT_EQ(run(sheet + file("a.png") + options + " --seed 5").code, 0);
    ASSERT_EQ(run(sheet + file("b.png") + options + " --seed 5").code, 0);
    ASSERT_EQ(run(sheet + file("c.png") + options + " --seed 6").code, 0);
    EXPECT_EQ(bytesOf(file("a.png")), bytesOf(file("b.png")));
    EXPECT_NE(bytesOf(file("a.png")), bytesOf(file("c.png")));
    // Four cells of 32 pixels in two columns.
    EXPECT_EQ(QImage(QString::fromStdString(file("a.png"))).width(), 2 * (32 + 6) + 6);

    struct Row {
        std::string arguments;
        std::string mentions;
    } rows[] = {
        {sheet + file("o.png") + " --variants 4", "--variants N --effect C:E"},
        {sheet + file("o.png") + " --effect 0:0", "--variants N --effect C:E"},
        {sheet + file("o.png") + " --variants 0 --effect 0:0", "--variants: expects 1 to 100"},
        {sheet + file("o.png") + " --variants 101 --effect 0:0", "--variants: expects 1 to 100"},
        {sheet + file("o.png") + " --variants 4 --effect 0", "--effect: expects CATEGORY:EFFECT"},
        {sheet + file("o.png") + " --variants 4 --effect 0:0 --seed x", "--seed: expects a whole number"},
        {sheet + file("o.png") + " --variants 4 --effect " + unbuilt, unbuilt + ": not built yet"},
        {sheet + file("o.png") + " --variants 4 --effect 0:0 --category 0", "--variants N --effect C:E"},
    };
    // Every malformed sheet request exits 2 and names the offending option or form in its message;
    // --category cannot be combined with --variants.
    for (const Row& r : rows) {
        const Result result = run(r.arguments);
        EXPECT_EQ(result.code, 2) << r.arguments;
        EXPECT_NE(result.errors.find(r.mentions), std::string::npos) << result.errors;
    }
}

TEST_F(CliLook, ASheetShowsTransparencyOverTheCheckerboard) {
    // The left third of the picture is clear; on the sheet it must show the
    // checkerboard's grey (96 in its first square), not the sheet's own (48).
    QImage image(24, 16, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, x < 8 ? 0x00000000 : 0xFFC08040);
    const std::string holes = file("holes.png");
    ASSERT_TRUE(image.save(QString::fromStdString(holes)));
    // A single variant puts the picture in one 32-pixel cell.
    ASSERT_EQ(run("sheet " + holes + " " + file("s.png") + " --variants 1 --effect 0:0 --size 32").code, 0);
    const QImage sheet(QString::fromStdString(file("s.png")));
    // The 24 x 16 picture sits centred in the 32-pixel cell at (6, 6).
    EXPECT_EQ(sheet.pixel(10 + 2, 14 + 3), qRgb(96, 96, 96));
    // (2, 2) lies in the sheet margin before the first cell at 6, so it shows the sheet's own
    // grey.
    EXPECT_EQ(sheet.pixel(2, 2), qRgb(48, 48, 48));
}

}  // namespace
}  // namespace kestrova
