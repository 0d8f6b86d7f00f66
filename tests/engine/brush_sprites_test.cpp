#include <gtest/gtest.h>

#include <memory>

#include "engine/primitives/brush/BrushSprites.h"

namespace kestrova {
namespace {

int32_t coveredPixels(const BrushSprite& s) {
    int32_t count = 0;
    for (uint8_t c : s.coverage) count += c != 0;
    return count;
}

// Every kind's sprites once: a broken renderer shows as a sprite that spills
// out of its block, an empty one, samples outside the block, or orientations
// that all look alike.
TEST(BrushSprites, EveryKindStaysInsideItsBlockIsNotEmptyAndTurns) {
    auto sprite = std::make_unique<BrushSprite>();
    auto turned = std::make_unique<BrushSprite>();
    for (int32_t kind = 0; kind < kBrushKinds; ++kind)
        for (bool second : {false, true}) {
            for (int32_t size : {2, 5, 17, 40, 64}) {
                const int32_t orientation = size * 7 % 16;
                RenderBrushSprite({kind, size, orientation, second, 30, 11, 0}, *sprite);
                ASSERT_EQ(sprite->size, size);
                EXPECT_EQ(sprite->orientation, orientation);
                for (int32_t j = 0; j < kSpriteSide; ++j)
                    for (int32_t i = 0; i < kSpriteSide; ++i) {
                        // The row extents hold every pixel a stamp touches.
                        const bool inRow = j < size && i >= sprite->rowFirst[j] && i < sprite->rowEnd[j];
                        if (!inRow) {
                            ASSERT_EQ(sprite->coverage[i + j * kSpriteSide], 0) << kind << " size " << size;
                            ASSERT_EQ(sprite->body[i + j * kSpriteSide], 0) << kind << " size " << size;
                        }
                        if (i < size && j < size) continue;
                        ASSERT_EQ(sprite->coverage[i + j * kSpriteSide], 0) << kind << " size " << size;
                        ASSERT_EQ(sprite->body[i + j * kSpriteSide], 0) << kind << " size " << size;
                    }
                EXPECT_GT(coveredPixels(*sprite), 0) << kind << " size " << size;
                // The stamp's own pixel is always inside the outline.
                EXPECT_EQ(sprite->body[size / 2 + size / 2 * kSpriteSide], 1) << kind;
                EXPECT_EQ(sprite->sampleX[0], 0);
                EXPECT_EQ(sprite->sampleY[0], 0);
                for (int32_t k = 1; k < kSpriteSamples; ++k) {
                    EXPECT_LE(std::abs(sprite->sampleX[k]), size / 2) << kind;
                    EXPECT_LE(std::abs(sprite->sampleY[k]), size / 2) << kind;
                }
            }
            // A stroke turned by 45 and by 90 degrees covers other pixels.
            RenderBrushSprite({kind, 24, 0, second, 0, 11, 0}, *sprite);
            for (int32_t orientation : {4, 8}) {
                RenderBrushSprite({kind, 24, orientation, second, 0, 11, 0}, *turned);
                EXPECT_NE(sprite->coverage, turned->coverage) << kind << " turned " << orientation;
            }
        }
}

TEST(BrushSprites, SameRequestSameSpriteAndKindsWrapAt125) {
    auto a = std::make_unique<BrushSprite>();
    auto b = std::make_unique<BrushSprite>();
    RenderBrushSprite({54, 33, 5, false, 40, 99, 3}, *a);
    RenderBrushSprite({54, 33, 5, false, 40, 99, 3}, *b);
    EXPECT_EQ(a->coverage, b->coverage);
    EXPECT_EQ(a->body, b->body);
    // Another seed draws other bristles.
    RenderBrushSprite({54, 33, 5, false, 40, 100, 3}, *b);
    EXPECT_NE(a->coverage, b->coverage);
    // The paving kinds above 124 read modulo 125.
    EXPECT_EQ(BrushKindShapeOf(126).family, BrushKindShapeOf(1).family);
    EXPECT_EQ(BrushKindShapeOf(130).variant, BrushKindShapeOf(5).variant);
    // Sizes are limited to 2..64.
    RenderBrushSprite({20, 1, 0, false, 0, 0, 0}, *a);
    EXPECT_EQ(a->size, 2);
    RenderBrushSprite({20, 90, 0, false, 0, 0, 0}, *a);
    EXPECT_EQ(a->size, 64);
}

TEST(BrushSprites, SecondSetIsNarrower) {
    auto first = std::make_unique<BrushSprite>();
    auto second = std::make_unique<BrushSprite>();
    for (int32_t kind : {20, 33, 83, 120}) {
        RenderBrushSprite({kind, 32, 0, false, 0, 1, 0}, *first);
        RenderBrushSprite({kind, 32, 0, true, 0, 1, 0}, *second);
        EXPECT_LT(coveredPixels(*second), coveredPixels(*first)) << kind;
    }
}

}  // namespace
}  // namespace kestrova
