#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/mapping/StretchLinear.h"
#include "picture/PictureFiles.h"

namespace kestrova {
namespace {

std::vector<uint32_t> pixelsOf(const Dib& dib) { return {dib.pixels.get(), dib.pixels.get() + dib.pixelCount()}; }

// StretchLinear(100, 100, 0) reproduces a whole photograph byte for byte,
// alpha included: every position is a whole pixel, so every sample reads one
// pixel alone.
TEST(StretchLinearPhoto, FullSizeReproducesPhotosExactly) {
    for (const char* name : {"chelsea.png", "yellow_rose.png"}) {
        PictureRecord record;
        std::string reason;
        const DibPtr photo = loadPicture(std::string(KESTROVA_TEST_DATA) + "/photos/" + name, {}, record, reason);
        ASSERT_NE(photo, nullptr) << reason;
        ImageEngine engine;
        engine.resetRun();
        UseAlpha(engine);
        StretchLinear(engine, 100, 100, 0);
        const DibPtr output = ExecuteSteps(engine, photo.get());
        ASSERT_NE(output, nullptr);
        EXPECT_TRUE(pixelsOf(*output) == pixelsOf(*photo)) << name;
    }
}

}  // namespace
}  // namespace kestrova
