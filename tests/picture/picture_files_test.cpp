#include <gtest/gtest.h>

#include <QImage>
#include <QImageWriter>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <unistd.h>

#include "picture/PictureFiles.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;

const std::string kData = KESTROVA_TEST_DATA;

class PictureFiles : public ::testing::Test {
protected:
    fs::path folder;
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("kestrova-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());  // one folder per run and test
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string file(const std::string& name) const { return (folder / name).string(); }
};

// A picture with a different opaque colour in every pixel.
QImage gradient(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgba(x * 7, y * 5, (x * y) & 0xFF, 255));
    return image;
}

TEST_F(PictureFiles, BadFilesGiveNoPictureAndAReason) {
    // Truncated JPEGs whose scan data ends early may still decode partially;
    // every other file here must be refused.
    const std::set<std::string> partialJpegs{
        "chelsea.progressive.jpg.cut-02793-after-first-scan.jpg", "chelsea.progressive.jpg.cut-16534-half-of-file.jpg",
        "grace_hopper.jpg.cut-06536-10pct-of-scan.jpg", "grace_hopper.jpg.cut-30653-half-of-file.jpg",
        "grace_hopper.jpg.cut-61304-no-EOI.jpg"};
    int refused = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kData + "/bad")) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        PictureRecord pending{7, 7, "untouched"};
        std::string reason;
        const DibPtr picture = loadPicture(entry.path().string(), {}, pending, reason);
        if (partialJpegs.count(name)) {
            EXPECT_NE(picture, nullptr) << name;
            continue;
        }
        EXPECT_EQ(picture, nullptr) << name;
        EXPECT_FALSE(reason.empty()) << name;
        EXPECT_EQ(pending.name, "untouched") << name;
        ++refused;
    }
    EXPECT_GE(refused, 25);

    for (const std::string& path : {kData + "/bad", kData + "/no-such-file.png"}) {
        PictureRecord pending;
        std::string reason;
        EXPECT_EQ(loadPicture(path, {}, pending, reason), nullptr) << path;
        EXPECT_FALSE(reason.empty());
    }
}

TEST_F(PictureFiles, EmptyPathGivesTheBlankPicture) {
    PictureRecord pending;
    std::string reason;
    const DibPtr blank = loadPicture("", {}, pending, reason);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->width, 512);
    EXPECT_EQ(blank->pixels[0], 0xFF2F2F7Fu);  // blue 127, green 47, red 47
    EXPECT_EQ(pending.name, "BLANK");
    EXPECT_EQ(pending.width, 512);
}

TEST_F(PictureFiles, LargePhotoIsFittedForWorkAndSavedBackAtItsOwnSize) {
    ASSERT_TRUE(gradient(4000, 3000).save(QString::fromStdString(file("large.png"))));
    PictureRecord record;
    std::string reason;
    const DibPtr picture = loadPicture(file("large.png"), {}, record, reason);
    ASSERT_NE(picture, nullptr) << reason;
    EXPECT_EQ(picture->width, 1280);
    EXPECT_EQ(picture->height, 960);
    EXPECT_EQ(record.width, 4000);
    EXPECT_EQ(record.height, 3000);
    EXPECT_EQ(record.name, file("large.png"));

    ASSERT_TRUE(savePicture(file("back.png"), *picture, record, kDefaultScaling, reason)) << reason;
    const QImage saved(QString::fromStdString(file("back.png")));
    EXPECT_EQ(saved.width(), 4000);
    EXPECT_EQ(saved.height(), 3000);
}

TEST_F(PictureFiles, OrientationOfTheFileIsApplied) {
    QImage landscape(40, 20, QImage::Format_RGB32);
    landscape.fill(Qt::red);
    QImageWriter writer(QString::fromStdString(file("turned.jpg")));
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(landscape));
    PictureRecord record;
    std::string reason;
    const DibPtr picture = loadPicture(file("turned.jpg"), {}, record, reason);
    ASSERT_NE(picture, nullptr) << reason;
    EXPECT_EQ(picture->width, 20);
    EXPECT_EQ(picture->height, 40);
    EXPECT_EQ(record.width, 20);
    EXPECT_EQ(record.height, 40);
}

TEST_F(PictureFiles, OpaquePictureRoundTripsExactly) {
    const QImage original = gradient(200, 100);
    ASSERT_TRUE(original.save(QString::fromStdString(file("small.png"))));
    PictureRecord record;
    std::string reason;
    const DibPtr picture = loadPicture(file("small.png"), {}, record, reason);
    ASSERT_NE(picture, nullptr) << reason;
    ASSERT_TRUE(savePicture(file("again.png"), *picture, record, kDefaultScaling, reason)) << reason;
    const QImage saved = QImage(QString::fromStdString(file("again.png"))).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(saved, original);
}

TEST_F(PictureFiles, TransparencyIsKeptThroughLoadAndSave) {
    PictureRecord record;
    std::string reason;
    const std::string rose = kData + "/photos/yellow_rose.png";
    const DibPtr picture = loadPicture(rose, {}, record, reason);
    ASSERT_NE(picture, nullptr) << reason;
    ASSERT_TRUE(savePicture(file("rose.png"), *picture, record, kDefaultScaling, reason)) << reason;
    const QImage original = QImage(QString::fromStdString(rose)).convertToFormat(QImage::Format_ARGB32);
    const QImage saved = QImage(QString::fromStdString(file("rose.png"))).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(saved.size(), original.size());
    int transparent = 0;
    for (int y = 0; y < original.height(); ++y) {
        for (int x = 0; x < original.width(); ++x) {
            const QRgb a = original.pixel(x, y), b = saved.pixel(x, y);
            ASSERT_EQ(qAlpha(a), qAlpha(b));
            if (qAlpha(a) == 255) {
                ASSERT_EQ(a, b);  // opaque pixels are exact
            }
            transparent += qAlpha(a) == 0;
        }
    }
    EXPECT_GT(transparent, 60000);
}

TEST_F(PictureFiles, FailedSaveSaysWhyAndLeavesTheFolderClean) {
    const DibPtr picture = createDib32(4, 4, 0xFF102030);
    const PictureRecord record{4, 4, "x"};
    std::string reason;
    EXPECT_FALSE(savePicture(file("missing-folder/out.png"), *picture, record, kDefaultScaling, reason));
    EXPECT_FALSE(reason.empty());

    // Saving over an existing file replaces it whole and leaves no temporary file.
    { std::ofstream(file("out.png")) << "old contents"; }
    ASSERT_TRUE(savePicture(file("out.png"), *picture, record, kDefaultScaling, reason)) << reason;
    EXPECT_FALSE(QImage(QString::fromStdString(file("out.png"))).isNull());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
}

TEST_F(PictureFiles, OtherFormatsByExtension) {
    const DibPtr picture = createDib32(3, 2, 0xFF102030);
    const PictureRecord record{3, 2, "x"};
    std::string reason;
    for (const char* name : {"out.ppm", "out.bmp"}) {
        ASSERT_TRUE(savePicture(file(name), *picture, record, kDefaultScaling, reason)) << reason;
        const QImage saved(QString::fromStdString(file(name)));
        ASSERT_FALSE(saved.isNull()) << name;
        EXPECT_EQ(saved.pixel(2, 1), qRgb(0x30, 0x20, 0x10)) << name;
    }
    std::ifstream ppm(file("out.ppm"));
    std::string magic;
    ppm >> magic;
    EXPECT_EQ(magic, "P6");
}

}  // namespace
}  // namespace kestrova
