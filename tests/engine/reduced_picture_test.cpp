#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/tile/ReducedPicture.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

ImageDescriptor describe(Dib& dib) {
    ImageDescriptor d{};
    fillDescriptor(d, &dib);
    return d;
}

TEST(ReducedPictureTest, EachPixelIsTheRoundedMeanOfItsBox) {
    const DibPtr input = testing::pictureOf(5, 2,
                                            {0xFF000000, 0xFF000001, 0xFF0000FF, 0xFF0000FF, 0x00000010,  //
                                             0xFF000000, 0xFF000002, 0xFF0000FF, 0xFF000000, 0x00000030});
    ReducedPicture reduced;
    // Columns 0..1, 2..4 and both rows: (0 + 1 + 0 + 2) / 4 rounds to 1;
    // (255 + 255 + 16 + 255 + 0 + 48) / 6 rounds to 138, alpha (255 x 4) / 6 to 170.
    reduced.build(describe(*input), 2, 1);
    EXPECT_EQ(reduced.pixels, (std::vector<uint32_t>{0xFF000001, 0xAA00008A}));
    // Full size copies; sizes are held to 1..the picture's.
    reduced.build(describe(*input), 5, 2);
    EXPECT_EQ(reduced.pixels, testing::pixelsOf(*input));
    reduced.build(describe(*input), 0, 9);
    EXPECT_EQ(reduced.picture.width, 1);
    EXPECT_EQ(reduced.picture.height, 2);
}

}  // namespace
}  // namespace kestrova
