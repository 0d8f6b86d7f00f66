// The second neighbourhood stage: the specified types with exact bytes, the
// edge cases through RunPostStages, and every table-driven type by its role.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "engine/EdgeBuffer.h"
#include "engine/PostStageFamilies.h"
#include "engine/PostStages.h"
#include "tests/engine/ColourOpFixture.h"

namespace kestrova {
namespace {

using testing::LineFixture;
using testing::px;
using testing::Rgb;
using testing::rgb;

struct SecondWords {
    int32_t type, p1 = 0, p2 = 0, p3 = 0, p4 = 0;
};

// Runs the stage on the fixture's output line with the EdgeBuffer as given.
void runSecond(LineFixture& f, const SecondWords& w, const std::vector<EdgeValues>& edges, int32_t magnitude = 0) {
    StageWords& words = f.engine.run.steps.records[0].stageParams;
    words[kSecondType] = w.type;
    words[kSecondP1] = w.p1;
    words[kSecondP2] = w.p2;
    words[kSecondP3] = w.p3;
    words[kSecondP4] = w.p4;
    StageLine s{f.engine, words, f.engine.run.primitives.postStages, f.output.data(), int32_t(edges.size())};
    std::copy(edges.begin(), edges.end(), EdgeBufferLine(f.engine));
    PrepareSecondNeighbourhood(s);
    SecondNeighbourhoodStage(s, magnitude);
}

struct ExactCase {
    const char* name;
    SecondWords words;
    Rgb in;
    EdgeValues edge;  // red, green, blue, luma
    int32_t magnitude;
    Rgb expected;
};

TEST(SecondNeighbourhood, SpecifiedTypesOnOnePixel) {
    const Rgb p{200, 100, 50};  // luma 124
    const std::vector<ExactCase> cases = {
        {"type 1 adds the luma edge", {1}, p, {-10, -20, -30, -40}, 0, {160, 60, 10}},
        {"type 1, bit 29: each channel its own edge", {1 | (1 << 29)}, p, {-10, -20, -30, -40}, 0, {190, 80, 20}},
        // Bit 31: T[c] = Sq(Sq(c * 224 / 255)), blended by k = 64.
        {"type 1, bit 31: towards the squared tone", {int32_t(0x80000001u)}, p, {0, 0, 0, -64}, 0, {164, 75, 37}},
        // Chroma 150: k = I(I(I(150))) = 255; saturated (249, 82, 0); w1 = 0.
        {"type 6 saturates, then adds the edge", {6}, p, {0, 0, 0, -8}, 0, {241, 74, 0}},
        {"type 6 with p1 100 keeps the colour", {6, 100}, p, {0, 0, 0, -8}, 0, {192, 92, 42}},
        {"type 38 signed: around mid-grey", {38}, p, {10, -20, 30, 0}, 0, {138, 108, 158}},
        {"type 38 magnitude: negated", {38}, p, {-10, -20, -30, 0}, 1, {10, 20, 30}},
        {"type 38 p1 -100: the luma edge", {38, -100}, p, {10, -20, 30, 50}, 0, {178, 178, 178}},
        {"type 39 white where there is no edge", {39, 100}, p, {0, 0, 0, 0}, 0, {255, 255, 255}},
        // p1 100: e_c = 3 E_c - other two; 255 + e_c.
        {"type 39 saturated edge colours", {39, 100}, p, {-20, -10, -10, -13}, 0, {215, 255, 255}},
        // p1 -100: k = 64 of the picture (w1 = 256 keeps its colour), the rest white.
        {"type 39 picture through the lines", {39, -100}, p, {0, 0, 0, -64}, 0, {241, 216, 203}},
    };
    for (const ExactCase& c : cases) {
        LineFixture f(1);
        f.output[0] = px(c.in.red, c.in.green, c.in.blue);
        runSecond(f, c.words, {c.edge}, c.magnitude);
        EXPECT_EQ(rgb(f.output[0]), c.expected) << c.name;
    }
}

TEST(SecondNeighbourhood, Type38MarksThePixelInsideWithItsNewLuma) {
    LineFixture f(1);
    f.output[0] = px(200, 100, 50);
    runSecond(f, {38}, {{0, 0, 0, 0}});
    EXPECT_EQ(f.output[0].inside, 255);
    EXPECT_EQ(f.output[0].luma, 128);
}

TEST(SecondNeighbourhood, Type31PosterisesWithSoftSteps) {
    // p1 = 4: three steps; p3 != 0 posterises each channel.
    LineFixture f(16);
    for (int i = 0; i < 16; ++i) f.output[i] = px(i * 17, i * 17, i * 17);
    runSecond(f, {31, 4, 0, 1}, std::vector<EdgeValues>(16, EdgeValues{0, 0, 0, 0}));
    std::set<int> levels;
    for (int i = 0; i < 16; ++i) levels.insert(f.output[i].red);
    // With p2 = 0 the steps are linear inside each third: the ramp is kept
    // but every value lies below the next third's start.
    EXPECT_EQ(f.output[0].red, 0);
    EXPECT_LT(f.output[15].red, 255);
    EXPECT_GT(levels.size(), 3u);
}

TEST(SecondNeighbourhood, EdgeCasesThroughThePostStageBlock) {
    struct Case {
        const char* name;
        int32_t outlineType, secondType, p1;
        Rgb expected;
    };
    const std::vector<Case> cases = {
        {"no outline, drawing on paper: white", 0, 39, 100, {255, 255, 255}},
        {"operator 15 on a flat area, drawing on paper: white", 15, 39, 100, {255, 255, 255}},
        {"operator 15 on a flat area, add outline: unchanged", 15, 1, 0, {200, 100, 50}},
    };
    for (const Case& c : cases) {
        LineFixture f(4);
        for (auto& line : f.ring) for (auto& q : line) q = px(200, 100, 50);
        for (int i = 0; i < 4; ++i) f.output[i] = px(200, 100, 50);
        StageWords& w = f.engine.run.steps.records[0].stageParams;
        f.engine.run.steps.records[0].ringFlag = 1;
        w[kOutlineType] = c.outlineType;
        w[kOutlineRadius] = 2;
        w[kOutlineAmount] = 100;
        w[kSecondType] = c.secondType;
        w[kSecondP1] = c.p1;
        RunPostStages(f.engine, 0);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(rgb(f.output[i]), c.expected) << c.name << " " << i;
    }
}

// Pixels 0..5: colours without an edge; pixels 6..11: the same colours with
// the edge {red -64, green 0, blue 0, luma -40}.
const std::vector<Rgb> kColours = {{0, 0, 0}, {60, 90, 120}, {200, 100, 50}, {128, 128, 128}, {40, 160, 90}, {255, 255, 255}};
constexpr EdgeValues kEdge{-64, 0, 0, -40};

struct RoleResult {
    std::vector<Rgb> flat, edged;
};

RoleResult runRole(const SecondWords& w) {
    LineFixture f(12);
    std::vector<EdgeValues> edges(12, EdgeValues{0, 0, 0, 0});
    for (int i = 0; i < 6; ++i) {
        f.output[i] = f.output[i + 6] = px(kColours[i].red, kColours[i].green, kColours[i].blue);
        edges[i + 6] = kEdge;
    }
    runSecond(f, w, edges);
    RoleResult r;
    for (int i = 0; i < 6; ++i) {
        r.flat.push_back(rgb(f.output[i]));
        r.edged.push_back(rgb(f.output[i + 6]));
    }
    return r;
}

int chroma(const Rgb& c) { return std::max({c.red, c.green, c.blue}) - std::min({c.red, c.green, c.blue}); }
int lumaOfRgb(const Rgb& c) { return lumaOf(c.red, c.green, c.blue); }

TEST(SecondNeighbourhood, NoDesignedTypeIsAPassThrough) {
    for (int32_t type = 2; type <= 45; ++type) {
        if (type == 6 || type == 31 || type == 38 || type == 39) continue;
        const RoleResult r = runRole({type});
        bool changed = false;
        for (int i = 0; i < 6; ++i) changed = changed || !(r.flat[i] == kColours[i]) || !(r.edged[i] == kColours[i]);
        EXPECT_TRUE(changed) << "type " << type;
    }
}

TEST(SecondNeighbourhood, ToneRolesOnPixelsWithoutEdges) {
    // Posterise (2, 18, 24): six levels per channel by default, p1 levels otherwise.
    for (int32_t type : {2, 18, 24}) {
        for (const Rgb& c : runRole({type}).flat)
            for (int v : {c.red, c.green, c.blue}) EXPECT_EQ(v % 51, 0) << "type " << type << ": " << c;
    }
    std::set<int> three;
    for (const Rgb& c : runRole({2, 3}).flat) three.insert({c.red, c.green, c.blue});
    EXPECT_EQ(three, (std::set<int>{0, 127, 255}));
    // Luma posterise (3, 25, 40): the same shift on every channel, hue kept.
    const RoleResult lumaSteps = runRole({3});
    EXPECT_EQ(lumaSteps.flat[1].red - 60, lumaSteps.flat[1].blue - 120);
    EXPECT_EQ(lumaSteps.flat[1].green - 90, lumaSteps.flat[1].blue - 120);
    // Saturate (4, 26, 35, 37): more chroma on coloured pixels, greys stay grey.
    for (int32_t type : {4, 26, 35, 37}) {
        const RoleResult r = runRole({type});
        EXPECT_GT(chroma(r.flat[2]), chroma(kColours[2])) << type;
        EXPECT_EQ(chroma(r.flat[3]), 0) << type;
    }
    // Grey (5, 23, 34): the luma in every channel.
    for (int32_t type : {5, 23, 34}) EXPECT_EQ(runRole({type}).flat[2], (Rgb{124, 124, 124})) << type;
    // Contrast (7, 27): dark pixels darker, light ones lighter.
    for (int32_t type : {7, 27}) {
        const RoleResult r = runRole({type});
        EXPECT_LT(r.flat[1].red, 60) << type;
        EXPECT_GT(r.flat[2].red, 200) << type;
    }
    // Lift (8, 41) and brighten (11, 36): lighter; deepen (10, 30): darker.
    for (int32_t type : {8, 41, 11, 36}) EXPECT_GT(lumaOfRgb(runRole({type}).flat[3]), 128) << type;
    for (int32_t type : {10, 30}) EXPECT_LT(lumaOfRgb(runRole({type}).flat[3]), 128) << type;
    // Flatten (9, 28, 32): mid-tones pulled towards mid-grey, the ends kept.
    for (int32_t type : {9, 28, 32}) {
        const RoleResult r = runRole({type});
        EXPECT_GT(r.flat[1].red, 60) << type;
        EXPECT_LT(r.flat[2].red, 200) << type;
        EXPECT_EQ(r.flat[5], (Rgb{255, 255, 255})) << type;
    }
    // Invert (12).
    EXPECT_EQ(runRole({12}).flat[2], (Rgb{55, 155, 205}));
    // Solarise (13, 43): mid-grey becomes the brightest, black and white black.
    for (int32_t type : {13, 43}) {
        const RoleResult r = runRole({type});
        EXPECT_EQ(r.flat[3], (Rgb{254, 254, 254})) << type;
        EXPECT_EQ(r.flat[0], (Rgb{0, 0, 0})) << type;
        EXPECT_EQ(r.flat[5], (Rgb{0, 0, 0})) << type;
    }
    // Threshold (14, 44): black or white by the luma, at p1.
    for (int32_t type : {14, 44}) {
        const RoleResult r = runRole({type, 100});
        EXPECT_EQ(r.flat[1], (Rgb{0, 0, 0})) << type;  // luma 84
        EXPECT_EQ(r.flat[2], (Rgb{255, 255, 255})) << type;
    }
    // Duotone (15, 33, 45): black to sepia to white by the luma.
    for (int32_t type : {15, 33, 45}) {
        const RoleResult r = runRole({type});
        EXPECT_EQ(r.flat[0], (Rgb{0, 0, 0})) << type;
        EXPECT_EQ(r.flat[5], (Rgb{255, 255, 255})) << type;
        EXPECT_GT(r.flat[3].red, r.flat[3].green) << type;
        EXPECT_GT(r.flat[3].green, r.flat[3].blue) << type;
    }
    const RoleResult blue = runRole({15, 0, 0xFF0000});  // duotone through blue
    EXPECT_GT(blue.flat[3].blue, blue.flat[3].red);
}

TEST(SecondNeighbourhood, EdgeRolesOnPixelsWithAnEdge) {
    const Rgb mid{128, 128, 128};
    const int i = 3;  // the mid-grey pixel
    EXPECT_EQ(runRole({2}).edged[i], (Rgb{113, 113, 113}));     // posterised 153, plus the luma edge -40
    EXPECT_EQ(runRole({16}).edged[i], (Rgb{64, 128, 128}));     // each channel its own edge
    EXPECT_EQ(runRole({16}).flat[i], mid);
    EXPECT_EQ(runRole({17}).flat[i], (Rgb{255, 255, 255}));     // paper where there is no edge
    EXPECT_EQ(runRole({17}).edged[i], (Rgb{215, 215, 215}));    // grey line
    EXPECT_EQ(runRole({29}).edged[i], (Rgb{191, 255, 255}));    // coloured line on paper
    EXPECT_EQ(runRole({19}).edged[i], (Rgb{108, 108, 108}));    // 128 * 216 >> 8
    EXPECT_EQ(runRole({19}).flat[i], mid);
    EXPECT_EQ(runRole({20}).edged[i], (Rgb{108, 108, 108}));    // towards black by default
    EXPECT_EQ(runRole({20, 0, 0x0000FF}).edged[i], (Rgb{147, 108, 108}));  // towards red
    EXPECT_EQ(runRole({21}).edged[i], (Rgb{168, 168, 168}));    // glowing line
    EXPECT_EQ(runRole({22}).edged[i], (Rgb{0, 0, 0}));          // ink: |-40| >= 32
    EXPECT_EQ(runRole({22, 0, 0, 50}).edged[i], mid);           // ink threshold 50
    EXPECT_EQ(runRole({42, 0xFFFFFF, 0}).edged[i], (Rgb{147, 147, 147}));  // negative edge: colour p1
}

}  // namespace
}  // namespace kestrova
