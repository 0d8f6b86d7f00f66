// AlphaEdgeOp on a 4 x 3 picture whose alpha rises from a clear left edge to
// an opaque right one: every line meets the ring's edges, where the alpha
// read from outside the picture is 0. Expected words are 0xAARRGGBB.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/Recording.h"
#include "engine/primitives/relief/AlphaEdgeOp.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

constexpr int32_t kAlpha[3][4] = {{0, 64, 128, 255}, {32, 200, 255, 255}, {0, 100, 255, 180}};

// The colours of variedPicture with the alphas above.
DibPtr shapePicture() {
    DibPtr dib = createDib32(4, 3, kDibNoFill);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x)
            dib->row(y)[x] = (opaque((x * 67 + y * 29) % 256, (x * 13 + y * 101 + 50) % 256, (x * x * 7 + y * 53) % 256) &
                              0xFFFFFFu) | uint32_t(kAlpha[y][x]) << 24;
    return dib;
}

struct EdgeCase {
    const char* name;
    int32_t opacity, division, angle, colourWord, inside;
    std::vector<uint32_t> expected;
};

TEST(AlphaEdgeOp, EdgesOfABlurredAlpha) {
    const std::vector<EdgeCase> cases = {
        // Lit from the lower right; the opacity is 32-fold, so any alpha of 8
        // or more gives a full edge; clear pixels take the lit colour.
        {"lit, around the shape", 100, 0, 135, 0x1680000, 0,
         {0x00CBD5CB, 0xFFBBB9A5, 0xFFBC9C82, 0xFFC9593F,
          0xFF80C48E, 0xFF74AF55, 0xFFA3B151, 0xFFE6BE74,
          0x0077FC98, 0xFF831577, 0xFFC01686, 0xFF021877}},
        // Inside: alphas at or above 128 count as 128 at most; opaque pixels
        // keep their colour, the others mix in the edge lit from the upper
        // left (division 1: the wave peaks at index 255).
        {"lit, inside the shape", 25, 1, 315, 0x1680000, 1,
         {0x00000A00, 0x40090800, 0x800C0702, 0xFFC9593F,
          0x200E4A1A, 0xC8254017, 0xFFA3B151, 0xFFE6BE74,
          0x0028AD49, 0x64720867, 0xFFC01686, 0xB4FFFFFF}},
        // Negative angle and colour word: each channel through the grey
        // curve 1 - (1 - i/255)^2; the opacity is the plain triangle wave.
        {"grey curve, around the shape", 100, 0, -1, int32_t(0x80000064u), 0,
         {0x00005A00, 0x4067620B, 0x80A56627, 0xFFC9593F,
          0x2032CC58, 0xC86CB045, 0xFFA3B151, 0xFFE6BE74,
          0x0066FEA7, 0x64A30D96, 0xFFC01686, 0xB4032BB9}},
        // A colour word of its own (0x00BBGGRR red) mixed into the rim by 60 %
        // of a wave with five half periods.
        {"red, inside the shape", 60, 2, -1, 0x0000FF, 1,
         {0x00991400, 0x40B31902, 0x80CE1E0B, 0xFFC9593F,
          0x20A43C15, 0xC86E9436, 0xFFA3B151, 0xFFE6BE74,
          0x00B0642A, 0x64CB032D, 0xFFC01686, 0xB4910F49}},
    };
    const DibPtr input = shapePicture();
    ImageEngine engine;
    for (const EdgeCase& c : cases) {
        const std::vector<uint32_t> out = runRecorded(engine, *input, [&](ImageEngine& e) {
            UseAlpha(e);
            AlphaEdgeOp(e, c.opacity, c.division, c.angle, c.colourWord, c.inside, kAlphaEdgeFromSource);
        });
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

TEST(AlphaEdgeOp, SourceChoosesThePictureLaidOverTheEdge) {
    // The step reads an inverted picture; the red edge shows through where
    // the laid picture is transparent.
    const std::vector<uint32_t> original = {0x00FF0000, 0x40CF0F01, 0x80C2260E, 0xFFC9593F,
                                            0x20E21206, 0xC882802F, 0xFFA3B151, 0xFFE6BE74,
                                            0x00FF0000, 0x64CC032C, 0xFFC01686, 0xB44D1877};
    const std::vector<uint32_t> inverted = {0x00FF0000, 0x40EE303E, 0x80BB5971, 0xFF36A6C0,
                                            0x20FB0D19, 0xC8B34798, 0xFF5C4EAE, 0xFF19418B,
                                            0x00FF0000, 0x64CD6037, 0xFF3FE979, 0xB4FC9B3C};
    struct Case {
        const char* name;
        int32_t source;
        bool keepCopies;
        const std::vector<uint32_t>& expected;
    } cases[] = {
        {"the source picture", kAlphaEdgeFromSource, false, original},
        {"copy B, kept from the start", kAlphaEdgeFromCopyB, true, original},
        {"copy A, kept from the start", kAlphaEdgeFromCopyA, true, original},
        {"copy B not kept: the step's input", kAlphaEdgeFromCopyB, false, inverted},
        {"copy A not kept: the step's input", kAlphaEdgeFromCopyA, false, inverted},
    };
    const DibPtr input = shapePicture();
    ImageEngine engine;
    for (const Case& c : cases) {
        const std::vector<uint32_t> out = runRecorded(engine, *input, [&](ImageEngine& e) {
            UseAlpha(e);
            if (c.keepCopies) {
                KeepCopyA(e);
                KeepCopyB(e);
            }
            ApplyColourOp(e, kInvert, 100, 0);
            AlphaEdgeOp(e, 100, 0, -1, 0x0000FF, 0, c.source);
        });
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

TEST(AlphaEdgeOp, OpacityTableIsATriangleWaveLimitedTo255) {
    struct Case {
        const char* name;
        int32_t opacity, division, angle;
        std::vector<std::pair<int32_t, int32_t>> entries;  // index, O[index]
    } cases[] = {
        {"division 0: rising to 255", 100, 0, -1, {{0, 0}, {100, 100}, {255, 255}}},
        {"division 1: up, then down at three times the pace", 100, 1, -1, {{85, 255}, {100, 210}, {170, 0}, {255, 255}}},
        {"opacity 50 truncates", 50, 0, -1, {{3, 1}, {255, 127}}},
        {"a lit edge is 32 times as opaque", 1, 0, 0, {{3, 0}, {4, 1}, {255, 81}}},
        {"negative opacity gives none", -100, 0, -1, {{255, 0}}},
        {"division -1: the wave read from its other end, alike", 100, -1, -1, {{85, 85}, {1, 1}}},
    };
    for (const Case& c : cases)
        for (auto [index, value] : c.entries)
            EXPECT_EQ(AlphaEdgeTablesFor(c.opacity, c.division, c.angle, 0, 0).opacity[index], value)
                << c.name << " O[" << index << "]";
}

TEST(AlphaEdgeOp, SameBytesOnOneThreadAndOnThree) {
    DibPtr input = testing::variedPicture(97, 61);
    for (int32_t y = 0; y < 61; ++y)
        for (int32_t x = 0; x < 97; ++x)
            input->row(y)[x] = (input->row(y)[x] & 0xFFFFFFu) | uint32_t((x * 37 + y * 11) % 256) << 24;
    ImageEngine engine;
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        KeepCopyB(e);
        AlphaEdgeOp(e, 40, 1, 135, 0x1680000, 0, kAlphaEdgeFromCopyB);
    });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova
