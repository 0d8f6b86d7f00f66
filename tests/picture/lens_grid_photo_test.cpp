// LensGrid at strength 0 on photos: every pixel stays where it is, to the
// byte, through the bilinear sampling of its lenses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/mapping/LensGrid.h"
#include "picture/PictureFiles.h"

namespace kestrova {
namespace {

const std::string kPhotos = std::string(KESTROVA_TEST_DATA) + "/photos/";

std::vector<uint32_t> pixelsOf(const Dib& dib) { return {dib.pixels.get(), dib.pixels.get() + dib.pixelCount()}; }

TEST(LensGridPhoto, StrengthZeroLeavesEveryPixelInPlace) {
    ImagingSettings settings;
    settings.workingResolution = {400, 320};
    for (const char* name : {"chelsea.png", "yellow_rose.png"}) {
        PictureRecord record;
        std::string reason;
        const DibPtr photo = loadPicture(kPhotos + name, settings, record, reason);
        ASSERT_NE(photo, nullptr) << reason;
        const std::vector<uint32_t> original = pixelsOf(*photo);
        ImageEngine engine;
        // The effects' own calls (copy A, twist and squeeze) and the other kinds and shapes.
        struct Call {
            int32_t mode, shape, cells;
        } calls[] = {{static_cast<int32_t>(0x80000001u), 0, 4}, {1, 0, 7}, {3, 1, 32}, {0, 2, 5}, {2, 3, 6}, {0, 3, 3}};
        for (const Call& c : calls) {
            engine.resetRun();
            UseAlpha(engine);
            KeepCopyA(engine);
            LensGrid(engine, c.mode, c.shape, c.cells, 0, 0);
            const DibPtr out = ExecuteSteps(engine, photo.get());
            ASSERT_NE(out, nullptr);
            EXPECT_EQ(pixelsOf(*out), original) << name << " mode " << c.mode << " shape " << c.shape;
        }
    }
}

}  // namespace
}  // namespace kestrova
