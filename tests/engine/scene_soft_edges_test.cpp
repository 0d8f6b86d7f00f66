// The painted scenes and shapes hold premultiplied colours where their edges,
// films, stains and highlights are partly transparent: no colour byte above
// its alpha, and the soft edge's colour scaled by its coverage rather than at
// full strength.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/object/SlimeOp.h"
#include "engine/primitives/scene/BlindCurtains.h"
#include "engine/primitives/scene/Curtain.h"
#include "engine/primitives/scene/GoBoard.h"
#include "engine/primitives/scene/PipeRender.h"
#include "engine/primitives/scene/SoapBubbles.h"
#include "engine/primitives/scene/Stain.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/PremultipliedWords.h"

namespace kestrova {
namespace {

using testing::countStraightWords;
using testing::runRecorded;

DibPtr flatPicture(int32_t width, int32_t height, uint32_t word) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (size_t i = 0; i < dib->pixelCount(); ++i) dib->pixels[i] = word;
    return dib;
}

struct SoftEdgeCase {
    const char* scene;
    std::function<void(ImageEngine&)> record;
    uint32_t pictureWord;
    int32_t width, height;
    size_t pixel;       // a pixel of the soft edge
    uint32_t expected;  // its word, colour premultiplied by the edge's alpha
};

TEST(SceneSoftEdges, ColoursArePremultipliedByTheEdgesAlpha) {
    // Each row names the pixel and what the straight colour was there.
    const SoftEdgeCase cases[] = {
        // The rim of a pipe over white, half covered: lit 77 at full
        // strength, 38 at alpha 128.
        {"pipe", [](ImageEngine& e) { PipeRender(e, 1, 0, 0, 0); }, 0xFFFFFFFFu, 13, 9, 0, 0x80262626u},
        // Over white at alpha 128 the rim has alpha 64; the picture's
        // premultiplied 128 was taken as its full colour (38 instead of 19).
        {"pipe over a half-clear picture", [](ImageEngine& e) { PipeRender(e, 1, 0, 0, 0); }, 0x80808080u, 13, 9, 0,
         0x40131313u},
        // The edge of a shaded fold at a quarter coverage: (72, 67, 58) at
        // full strength, above the alpha 64.
        {"curtain", [](ImageEngine& e) { Curtain(e, 5, 50, 0, 0, 0x00C0E0F0, 0); }, 0xFF4080C0u, 40, 30, 20 * 40 + 10,
         0x4012110Eu},
        // The lower edge of a slat at a quarter coverage: (172, 164, 148).
        {"blinds", [](ImageEngine& e) { BlindCurtains(e, 1, 50, 60, 30, 0x00C0E0F0); }, 0xFF4080C0u, 24, 40, 10 * 24,
         0x402B2925u},
        // The board's top edge at alpha 150: (221, 207, 177).
        {"go board", [](ImageEngine& e) { GoBoard(e, -1, 0x00FFFFFF, 0x00C0E0F0, 5000, 5); }, 0xFF4080C0u, 61, 47,
         61 + 8, 0x96837A69u},
        // The middle of a bubble, nearly clear film: (246, 210, 184) at alpha 15.
        {"soap bubble", [](ImageEngine& e) { SoapBubbles(e, 50, 0, -1); }, 0xFF4080C0u, 41, 41, 20 * 41 + 20,
         0x0F0F0D0Bu},
        // The thin middle of a stain: the full colour (240, 224, 192) at alpha 98.
        {"stain", [](ImageEngine& e) { Stain(e, 50, 0, 0x00C0E0F0); }, 0xFF4080C0u, 41, 41, 20 * 41 + 20, 0x625C564Au},
        // The slime's rim on the highlight's diagonal: the highlight's white
        // did not fade with the edge, (92, 90, 87) at alpha 70.
        {"slime", [](ImageEngine& e) { SlimeOp(e, 3, 0, 50, 0x00C0E0F0, 0, 77); }, 0xFF4080C0u, 41, 41, 13 * 41 + 13,
         0x462B2926u},
    };
    ImageEngine engine;
    for (const SoftEdgeCase& c : cases) {
        const std::vector<uint32_t> out =
            runRecorded(engine, *flatPicture(c.width, c.height, c.pictureWord), [&](ImageEngine& e) {
                UseAlpha(e);
                c.record(e);
            });
        ASSERT_EQ(out.size(), size_t(c.width * c.height)) << c.scene;
        EXPECT_EQ(countStraightWords(out), 0) << c.scene;
        EXPECT_EQ(out[c.pixel], c.expected) << c.scene;
    }
}

}  // namespace
}  // namespace kestrova
