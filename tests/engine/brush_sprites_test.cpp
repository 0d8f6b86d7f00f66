#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/primitives/brush/BrushSprites.h"
#include "engine/primitives/brush/BrushStrokes.h"

namespace kestrova {
namespace {

int32_t coveredPixels(const BrushSprite& s) {
    int32_t count = 0;
    for (uint8_t c : s.coverage) count += c != 0;
    return count;
}

// Checks what every sprite must be: nothing outside its rows' extents or its
// n x n block, some coverage, its own centre inside the outline, samples
// inside the block.
void expectSoundSprite(const BrushSprite& sprite, int32_t size, int32_t kind) {
    ASSERT_EQ(sprite.size, size);
    for (int32_t j = 0; j < kSpriteSide; ++j)
        for (int32_t i = 0; i < kSpriteSide; ++i) {
            const bool inRow = j < size && i >= sprite.rowFirst[j] && i < sprite.rowEnd[j];
            if (inRow && i < size) continue;
            ASSERT_EQ(sprite.coverage[i + j * kSpriteSide], 0) << kind << " size " << size << " at " << i << ", " << j;
            ASSERT_EQ(sprite.body[i + j * kSpriteSide], 0) << kind << " size " << size << " at " << i << ", " << j;
        }
    EXPECT_GT(coveredPixels(sprite), 0) << kind << " size " << size;
    EXPECT_EQ(sprite.body[size / 2 + size / 2 * kSpriteSide], 1) << kind;
    EXPECT_EQ(sprite.sampleX[0], 0);
    EXPECT_EQ(sprite.sampleY[0], 0);
    for (int32_t k = 1; k < kSpriteSamples; ++k) {
        EXPECT_LE(std::abs(sprite.sampleX[k]), size / 2) << kind;
        EXPECT_LE(std::abs(sprite.sampleY[k]), size / 2) << kind;
    }
}

// Every kind's two sprite sets once, as a step renders them: a broken
// renderer shows as a sprite that spills out of its block, an empty one,
// samples outside the block, or orientations that look alike.
TEST(BrushSprites, EveryKindsSetsStayInsideTheirBlocksAndTurn) {
    auto sets = std::make_unique<std::array<SpriteSet, 2>>();
    for (int32_t kind = 0; kind < kBrushKinds; ++kind) {
        RenderSpriteSets(DecodeBrushStrokes(kind, 16, 0, 30 << 16, 1, 0), 11, *sets);
        for (const SpriteSet& set : *sets)
            for (int32_t k = 0; k < kSpritesPerSet; ++k) {
                EXPECT_EQ(set[k].orientation, k);
                expectSoundSprite(set[k], 16, kind);
                // Turned by 45 degrees, a stroke covers other pixels.
                EXPECT_NE(set[k].coverage, set[(k + 4) % kSpritesPerSet].coverage) << kind << " orientation " << k;
            }
    }
}

// The smallest and largest sizes, and a size set from 2 to 64.
TEST(BrushSprites, EveryKindAtTheLimitsOfItsSize) {
    auto sprite = std::make_unique<BrushSprite>();
    auto sets = std::make_unique<std::array<SpriteSet, 2>>();
    for (int32_t kind = 0; kind < kBrushKinds; ++kind) {
        for (int32_t size : {2, 3, 5, 64}) {
            const bool second = size == 3;
            RenderBrushSprite({kind, size, size * 7 % 16, second, 30, 11, 0}, *sprite);
            expectSoundSprite(*sprite, size, kind);
        }
        if (kind % 31 != 0) continue;
        RenderSpriteSets(DecodeBrushStrokes(kBrushSizeSet | 0x200000 | kind, 64 << 16 | 2, 0, 0, 1, 0), 5, *sets);
        for (int32_t i = 0; i < kSpritesPerSet; ++i) {
            const int32_t size = 2 + i * 62 / 15;
            expectSoundSprite((*sets)[0][i], size, kind);
            EXPECT_EQ((*sets)[1][i].orientation, 4);  // diagonal with bit 21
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

// A circuit trace stroked upright is no plain vertical line: its jog and its
// branch carry ink well to the side of where it starts, and each sprite
// number lays its own path.
TEST(BrushSprites, CircuitTracesJogAndBranch) {
    auto sprite = std::make_unique<BrushSprite>();
    auto other = std::make_unique<BrushSprite>();
    const int32_t n = 48;
    for (int32_t number = 0; number < 16; ++number) {
        RenderBrushSprite({int32_t(BrushKind::kCircuitTrace), n, 0, false, 0, 7, number}, *sprite);
        int32_t widest = 0;
        for (int32_t j = 0; j < n; ++j) {
            int32_t first = n, last = -1;
            for (int32_t i = 0; i < n; ++i)
                if (sprite->coverage[i + j * kSpriteSide] > 128) first = std::min(first, i), last = std::max(last, i);
            widest = std::max(widest, last - first + 1);
        }
        EXPECT_GE(widest, n / 5) << number;
        RenderBrushSprite({int32_t(BrushKind::kCircuitTrace), n, 0, false, 0, 7, (number + 1) % 16}, *other);
        EXPECT_NE(sprite->coverage, other->coverage) << number;
    }
}

}  // namespace
}  // namespace kestrova
