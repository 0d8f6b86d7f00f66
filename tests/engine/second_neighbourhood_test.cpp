// The second neighbourhood stage: the types with fixed arithmetic with exact
// bytes, the edge cases through RunPostStages, the colour looks and the
// table-driven types by their roles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "engine/stages/EdgeBuffer.h"
#include "engine/stages/PostStageFamilies.h"
#include "engine/stages/PostStages.h"
#include "engine/stages/SecondStageLooks.h"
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
    StageLine s{f.engine, words, RunState<PostStageState>(f.engine), f.output.data(), int32_t(edges.size())};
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

TEST(SecondNeighbourhood, TypesWithTheirOwnArithmeticOnOnePixel) {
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

TEST(SecondNeighbourhood, NoColourLookOrTableDrivenTypeIsAPassThrough) {
    for (int32_t type = 2; type <= 45; ++type) {
        if (type == 6 || type == 31 || type == 38 || type == 39) continue;
        const RoleResult r = runRole({type});
        bool changed = false;
        for (int i = 0; i < 6; ++i) changed = changed || !(r.flat[i] == kColours[i]) || !(r.edged[i] == kColours[i]);
        EXPECT_TRUE(changed) << "type " << type;
    }
}

TEST(SecondNeighbourhood, TableDrivenTonesOnPixelsWithoutEdges) {
    // Luma posterise (40): the same shift on every channel, hue kept.
    const RoleResult lumaSteps = runRole({40});
    EXPECT_EQ(lumaSteps.flat[1].red - 60, lumaSteps.flat[1].blue - 120);
    EXPECT_EQ(lumaSteps.flat[1].green - 90, lumaSteps.flat[1].blue - 120);
    // Saturate (35): more chroma on coloured pixels, greys stay grey.
    EXPECT_GT(chroma(runRole({35}).flat[2]), chroma(kColours[2]));
    EXPECT_EQ(chroma(runRole({35}).flat[3]), 0);
    // Contrast (27): dark pixels darker, light ones lighter.
    EXPECT_LT(runRole({27}).flat[1].red, 60);
    EXPECT_GT(runRole({27}).flat[2].red, 200);
    // Lift (41) lighter; deepen (30) darker.
    EXPECT_GT(lumaOfRgb(runRole({41}).flat[3]), 128);
    EXPECT_LT(lumaOfRgb(runRole({30}).flat[3]), 128);
    // Flatten (32): mid-tones pulled towards mid-grey, the ends kept.
    for (int32_t type : {32}) {
        const RoleResult r = runRole({type});
        EXPECT_GT(r.flat[1].red, 60) << type;
        EXPECT_LT(r.flat[2].red, 200) << type;
        EXPECT_EQ(r.flat[5], (Rgb{255, 255, 255})) << type;
    }
    // Solarise (43): mid-grey becomes the brightest, black and white black.
    EXPECT_EQ(runRole({43}).flat[3], (Rgb{254, 254, 254}));
    EXPECT_EQ(runRole({43}).flat[5], (Rgb{0, 0, 0}));
    // Duotone (33): black to sepia to white by the luma.
    const RoleResult sepia = runRole({33});
    EXPECT_EQ(sepia.flat[0], (Rgb{0, 0, 0}));
    EXPECT_EQ(sepia.flat[5], (Rgb{255, 255, 255}));
    EXPECT_GT(sepia.flat[3].red, sepia.flat[3].green);
    EXPECT_GT(sepia.flat[3].green, sepia.flat[3].blue);
    EXPECT_GT(runRole({33, 0, 0xFF0000}).flat[3].blue, runRole({33, 0, 0xFF0000}).flat[3].red);  // through blue
}

TEST(SecondNeighbourhood, TableDrivenEdgesOnPixelsWithAnEdge) {
    const int i = 3;  // the mid-grey pixel; edge {red -64, luma -40}
    EXPECT_EQ(runRole({29}).flat[i], (Rgb{255, 255, 255}));    // paper where there is no edge
    EXPECT_EQ(runRole({29}).edged[i], (Rgb{191, 255, 255}));   // coloured line on paper
    EXPECT_EQ(runRole({30}).edged[i], (Rgb{54, 54, 54}));      // squared 64, then 64 * 216 >> 8
    EXPECT_EQ(runRole({32}).edged[i], (Rgb{0, 0, 0}));         // ink: |-40| >= 32
    EXPECT_EQ(runRole({35, 0, 0, 50}).edged[i], (Rgb{128, 128, 128}));  // ink threshold 50
    // Negative edge: a white light of 40 * 255 >> 8 = 39 screened on.
    EXPECT_EQ(runRole({42, 0xFFFFFF, 0}).edged[i], (Rgb{148, 148, 148}));
}

TEST(SecondNeighbourhood, TwoColourLightAndTextureShade) {
    const Rgb p{200, 100, 50};
    constexpr int32_t kBlue = 0xFF0000, kRed = 0x0000FF;  // 0x00BBGGRR
    const std::vector<ExactCase> cases = {
        // Type 42: the light's channels (k * colour) >> 8 screened on: base + l - base * l / 255.
        {"42: a positive edge lights with colour p2", {42, kBlue, kRed}, p, {0, 0, 0, 64}, 0, {214, 100, 50}},
        {"42: a negative edge lights with colour p1", {42, kBlue, kRed}, p, {0, 0, 0, -64}, 0, {200, 100, 101}},
        {"42: no edge, no light", {42, kBlue, kRed}, p, {0, 0, 0, 0}, 0, {200, 100, 50}},
        {"42: the light's strength stops at 256", {42, kBlue, kRed}, p, {0, 0, 0, 300}, 0, {255, 100, 50}},
        {"42: p3 -100 leaves only the lights", {42, kBlue, kRed, -100}, p, {0, 0, 0, -64}, 0, {0, 0, 63}},
        {"42: p3 50 halves the picture under them", {42, kBlue, kRed, 50}, p, {0, 0, 0, 64}, 0, {139, 50, 25}},
        {"42: colour word 0 is a white light", {42}, p, {0, 0, 0, -64}, 0, {214, 139, 101}},
        // Type 28: towards white or black by 2|E_Y| / 256 of the room left; the channel edges do not count.
        {"28: a ridge lights each channel by half its room", {28}, p, {-90, 90, -90, 64}, 0, {227, 177, 152}},
        {"28: a groove halves each channel", {28}, p, {90, -90, 90, -64}, 0, {100, 50, 25}},
        {"28: a deep groove is black", {28}, p, {0, 0, 0, -200}, 0, {0, 0, 0}},
        {"28: a high ridge is white", {28}, p, {0, 0, 0, 200}, 0, {255, 255, 255}},
        {"28: flat texture keeps the picture", {28}, p, {0, 0, 0, 0}, 0, {200, 100, 50}},
    };
    for (const ExactCase& c : cases) {
        LineFixture f(1);
        f.output[0] = px(c.in.red, c.in.green, c.in.blue);
        runSecond(f, c.words, {c.edge}, c.magnitude);
        EXPECT_EQ(rgb(f.output[0]), c.expected) << c.name;
    }
}

// Runs a type on grey pixels of the given levels, without edges.
std::vector<int> greysThrough(const SecondWords& w, const std::vector<int>& levels) {
    LineFixture f(int(levels.size()));
    for (size_t i = 0; i < levels.size(); ++i) f.output[i] = px(levels[i], levels[i], levels[i]);
    runSecond(f, w, std::vector<EdgeValues>(levels.size(), EdgeValues{0, 0, 0, 0}));
    std::vector<int> out;
    for (size_t i = 0; i < levels.size(); ++i) out.push_back(lumaOf(f.output[i]));
    return out;
}

TEST(SecondNeighbourhood, NoProcessingWithoutAnOutlineKeepsThePicture) {
    const RoleResult r = runRole({1});
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r.flat[i], kColours[i]) << i;
}

TEST(SecondNeighbourhood, StyleLooksOnTones) {
    // Greys 40, 128, 215.
    const std::vector<int> levels = {40, 128, 215};
    const std::vector<int> dark = greysThrough({2}, levels), bright = greysThrough({5}, levels);
    EXPECT_GT(dark[0], 40);  // emphasis on dark areas: shadows opened ...
    EXPECT_GT(dark[0] - 40, dark[2] - 215);  // ... more than highlights
    EXPECT_GT(bright[2], 215);  // emphasis on bright areas: highlights raised ...
    EXPECT_GT(bright[2] - 215, bright[0] - 40);  // ... more than shadows
    const std::vector<int> contrast = greysThrough({4}, levels);
    EXPECT_LT(contrast[0], 40);
    EXPECT_GT(contrast[2], 215);
    for (int32_t type : {7, 8, 12, 14}) EXPECT_GT(greysThrough({type}, levels)[1], 128) << type;  // lighter looks
    EXPECT_LT(greysThrough({10}, levels)[1], 128);  // gothic: darker
    // Flattening colour: a ramp of sixteen greys falls into six flat bands.
    std::vector<int> ramp;
    for (int i = 0; i < 16; ++i) ramp.push_back(i * 17);
    const std::vector<int> flat = greysThrough({3}, ramp);
    EXPECT_EQ(std::set<int>(flat.begin(), flat.end()).size(), 6u);
    // Faded looks: black lifted, white lowered.
    for (int32_t type : {11, 21}) {
        const RoleResult r = runRole({type});
        EXPECT_GT(r.flat[0].blue, 0) << type;
        EXPECT_LT(r.flat[5].blue, 255) << type;
        EXPECT_GT(r.flat[5].red, r.flat[5].blue) << type;  // warm
    }
}

TEST(SecondNeighbourhood, StyleLooksOnColours) {
    const int orange = 2, grey = 3;  // kColours: (200, 100, 50) and mid-grey
    for (int32_t type : {9, 13, 19, 20}) {  // oil painting, oil pastel, techni color, lomo: richer colour
        EXPECT_GT(chroma(runRole({type}).flat[orange]), chroma(kColours[orange])) << type;
    }
    for (int32_t type : {10, 12, 17, 18, 21}) {  // gothic, pastel, neutral, modern, vintage: muted colour
        EXPECT_LT(chroma(runRole({type}).flat[orange]), chroma(kColours[orange])) << type;
    }
    for (int32_t type : {9, 13, 15, 16, 17}) EXPECT_EQ(chroma(runRole({type}).flat[grey]), 0) << type;
    // Emphasis primary / complementary: red and yellow pull opposite ways.
    LineFixture f(4);
    const std::vector<Rgb> hues = {{200, 50, 50}, {200, 200, 50}, {200, 50, 50}, {200, 200, 50}};
    for (int i = 0; i < 4; ++i) f.output[i] = px(hues[i].red, hues[i].green, hues[i].blue);
    LineFixture g = LineFixture(4);
    for (int i = 0; i < 4; ++i) g.output[i] = f.output[i];
    runSecond(f, {16}, std::vector<EdgeValues>(4, EdgeValues{0, 0, 0, 0}));
    runSecond(g, {15}, std::vector<EdgeValues>(4, EdgeValues{0, 0, 0, 0}));
    EXPECT_GT(chroma(rgb(f.output[0])), 150);  // primary: red stronger
    EXPECT_LT(chroma(rgb(f.output[1])), 150);  // yellow weaker
    EXPECT_LT(chroma(rgb(g.output[0])), 150);  // complementary: red weaker
    EXPECT_GT(chroma(rgb(g.output[1])), 150);  // yellow stronger
    // Cross process: the blue channel's blacks lifted to 40, red and green kept black.
    EXPECT_EQ(runRole({22}).flat[0], (Rgb{0, 0, 40}));
}

TEST(SecondNeighbourhood, ExactStyleLooks) {
    struct Case {
        const char* name;
        int32_t type;
        Rgb in, expected;
    };
    const std::vector<Case> cases = {
        {"hope poster: darkest band navy", 23, {0, 0, 0}, {0, 51, 77}},
        {"hope poster: luma 84 red", 23, {60, 90, 120}, {215, 26, 33}},
        {"hope poster: luma 128 light blue", 23, {128, 128, 128}, {112, 150, 158}},
        {"hope poster: luma 255 cream", 23, {255, 255, 255}, {252, 228, 163}},
        // Luma 128 lies on cyan (0, 255, 255): red loses 255 / 2, the others nothing.
        {"rainbow subtract at mid-grey", 24, {128, 128, 128}, {1, 128, 128}},
        // Green and blue divided by 255 - 127 = 128: doubled and clamped.
        {"rainbow division at mid-grey", 25, {128, 128, 128}, {128, 255, 255}},
        {"rainbow subtract at black: red, the rest subtracted away", 24, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        LineFixture f(1);
        f.output[0] = px(c.in.red, c.in.green, c.in.blue);
        runSecond(f, {c.type}, {EdgeValues{0, 0, 0, 0}});
        EXPECT_EQ(rgb(f.output[0]), c.expected) << c.name;
    }
}

TEST(SecondNeighbourhood, LooksAddTheLumaEdgeLast) {
    for (int32_t type = 2; type <= 26; ++type) {
        if (type == 6 || type == 20) continue;  // 20 darkens by the place: pixels i and i + 6 differ
        const RoleResult r = runRole({type, 0x646464, 0x646464});
        for (int i = 0; i < 6; ++i) {
            const Rgb& a = r.flat[i];
            EXPECT_EQ(r.edged[i], (Rgb{std::max(a.red - 40, 0), std::max(a.green - 40, 0), std::max(a.blue - 40, 0)}))
                << "type " << type << " pixel " << i;
        }
    }
}

TEST(SecondNeighbourhood, LomoDarkensTheEndsOfTheRow) {
    std::vector<int> greys(16, 128);
    const std::vector<int> lomo = greysThrough({20}, greys);
    EXPECT_EQ(lomo[7], lomo[8]);  // the middle pair alike
    EXPECT_LT(lomo[0], lomo[7]);   // the ends darker
    EXPECT_EQ(lomo[0], lomo[15]);
}

TEST(SecondNeighbourhood, PastelTypesDrawTheirLines) {
    const RoleResult ink = runRole({34}), soft = runRole({36});
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ink.flat[i], soft.flat[i]) << i;         // the same pastel look
        EXPECT_EQ(ink.edged[i], (Rgb{0, 0, 0})) << i;      // ink where |E_Y| >= 32
        const Rgb& a = soft.flat[i];
        EXPECT_EQ(soft.edged[i], (Rgb{a.red * 216 >> 8, a.green * 216 >> 8, a.blue * 216 >> 8})) << i;
    }
    EXPECT_GT(lumaOfRgb(ink.flat[3]), 128);                        // lighter ...
    EXPECT_LT(chroma(ink.flat[2]), chroma(kColours[2]));           // ... and softer
    EXPECT_EQ(runRole({34, 0, 0, -50}).edged[3], ink.flat[3]);     // ink threshold |p3| = 50
}

TEST(SecondNeighbourhood, SaturationAndContrastType) {
    struct Case {
        const char* name;
        SecondWords words;
        Rgb in, expected;
    };
    const std::vector<Case> cases = {
        {"p1 100, p3 0: unchanged", {37, 100}, {200, 100, 50}, {200, 100, 50}},
        {"p1 0 means 100", {37}, {200, 100, 50}, {200, 100, 50}},
        // Luma 124: differences 76, -24, -74 doubled.
        {"p1 200 doubles the colour differences", {37, 200}, {200, 100, 50}, {255, 76, 0}},
        {"p1 50 halves them (truncated towards the luma)", {37, 50}, {200, 100, 50}, {162, 112, 87}},
    };
    for (const Case& c : cases) {
        LineFixture f(1);
        f.output[0] = px(c.in.red, c.in.green, c.in.blue);
        runSecond(f, c.words, {EdgeValues{0, 0, 0, 0}});
        EXPECT_EQ(rgb(f.output[0]), c.expected) << c.name;
    }
    // The outline shades rather than inks: each channel times 1024 / (1024 + |E_Y|).
    const std::vector<std::pair<int32_t, Rgb>> shades = {
        {-1024, {100, 50, 25}},  // half
        {-3072, {50, 25, 12}},   // a quarter, truncated
        {1024, {100, 50, 25}},   // a signed edge shades by its size as well
    };
    for (const auto& [edge, expected] : shades) {
        LineFixture f(1);
        f.output[0] = px(200, 100, 50);
        runSecond(f, {37, 100}, {EdgeValues{0, 0, 0, edge}});
        EXPECT_EQ(rgb(f.output[0]), expected) << edge;
    }
    // p3 > 0: S-contrast after the saturation.
    const std::vector<int> greys = greysThrough({37, 100, 0, 50}, {40, 215});
    EXPECT_LT(greys[0], 40);
    EXPECT_GT(greys[1], 215);
}

constexpr int32_t kAllHundred = 100 + 100 * 256 + 100 * 65536;

TEST(SecondNeighbourhood, VividnessSaturatesEachHueRange) {
    struct Case {
        const char* name;
        int32_t p1, p2;
        Rgb in, expected;
    };
    const int32_t redDouble = 200 + 100 * 256 + 100 * 65536;
    const int32_t redNone = 0 + 100 * 256 + 100 * 65536;
    const int32_t yellowDouble = 100 + 100 * 256 + 200 * 65536;
    const std::vector<Case> cases = {
        {"100 everywhere: red unchanged", kAllHundred, kAllHundred, {200, 50, 50}, {200, 50, 50}},
        {"100 everywhere: orange unchanged", kAllHundred, kAllHundred, {200, 125, 50}, {200, 125, 50}},
        {"100 everywhere: grey unchanged", kAllHundred, kAllHundred, {90, 90, 90}, {90, 90, 90}},
        // Luma 94: differences 106, -44 doubled (and clamped).
        {"red 200 raises a red pixel", redDouble, kAllHundred, {200, 50, 50}, {255, 6, 6}},
        {"red 200 leaves a green pixel", redDouble, kAllHundred, {50, 200, 50}, {50, 200, 50}},
        {"red 200 leaves a yellow pixel", redDouble, kAllHundred, {200, 200, 50}, {200, 200, 50}},
        // Orange lies half way from red to yellow: weight 150; luma 138.
        {"red 200 raises orange half as much", redDouble, kAllHundred, {200, 125, 50}, {231, 119, 6}},
        {"red 0 makes a red pixel grey", redNone, kAllHundred, {200, 50, 50}, {94, 94, 94}},
        // Luma 182: differences 18, 18, -132 doubled.
        {"yellow 200 raises a yellow pixel", kAllHundred, yellowDouble, {200, 200, 50}, {218, 218, 0}},
        {"yellow 200 leaves a blue pixel", kAllHundred, yellowDouble, {50, 50, 200}, {50, 50, 200}},
    };
    for (const Case& c : cases) {
        LineFixture f(1);
        f.output[0] = px(c.in.red, c.in.green, c.in.blue);
        runSecond(f, {26, c.p1, c.p2}, {EdgeValues{0, 0, 0, 0}});
        EXPECT_EQ(rgb(f.output[0]), c.expected) << c.name;
    }
}

TEST(SecondNeighbourhood, RainbowTonesMapAGreyRampOntoHues) {
    struct Case {
        const char* name;
        SecondWords words;
        int grey;
        Rgb expected;
    };
    const std::vector<Case> cases = {
        // Saturation 100 around value 50 (127): the pure hue 0 red.
        {"black: red", {44, 0, 100, 50, 1}, 0, {254, 0, 0}},
        {"phase 120 turns black green", {44, 120, 100, 50, 1}, 0, {0, 254, 0}},
        // 128 * 6 = 768: cyan.
        {"mid-grey: cyan", {44, 0, 100, 50, 1}, 128, {0, 254, 254}},
        {"two repetitions: mid-grey back to red", {44, 0, 100, 50, 2}, 128, {254, 0, 0}},
        {"saturation 0: the value's grey", {44, 0, 0, 50, 1}, 128, {127, 127, 127}},
        {"saturation 50 at value 100", {44, 0, 50, 100, 1}, 0, {255, 191, 191}},
    };
    for (const Case& c : cases) {
        LineFixture f(1);
        f.output[0] = px(c.grey, c.grey, c.grey);
        runSecond(f, c.words, {EdgeValues{0, 0, 0, 0}});
        EXPECT_EQ(rgb(f.output[0]), c.expected) << c.name;
    }
    // A ramp of sixteen greys meets all six hue sectors in order.
    LineFixture f(16);
    for (int i = 0; i < 16; ++i) f.output[i] = px(i * 17, i * 17, i * 17);
    runSecond(f, {44, 0, 100, 50, 1}, std::vector<EdgeValues>(16, EdgeValues{0, 0, 0, 0}));
    std::set<int> sectors;
    int previous = -1;
    for (int i = 0; i < 16; ++i) {
        const int h = HuePosition(f.output[i].red, f.output[i].green, f.output[i].blue);
        ASSERT_GE(h, 0) << i;
        EXPECT_GT(h, previous) << i;
        previous = h;
        sectors.insert(h >> 8);
    }
    EXPECT_EQ(sectors.size(), 6u);
}

TEST(SecondNeighbourhood, RainbowScanLinesRunAcrossThePicture) {
    // One row of 16 mid-grey pixels; magnification 99: one rainbow every 16 pixels.
    LineFixture across(16), down(16);
    for (int i = 0; i < 16; ++i) across.output[i] = down.output[i] = px(128, 128, 128);
    const std::vector<EdgeValues> none(16, EdgeValues{0, 0, 0, 0});
    runSecond(across, {45, 0, 99, 0}, none);
    runSecond(down, {45, 90, 99, 0}, none);
    int previous = -1;
    for (int i = 0; i < 16; ++i) {
        const int h = HuePosition(across.output[i].red, across.output[i].green, across.output[i].blue);
        EXPECT_GT(h, previous) << i;  // angle 0: the hue runs along the row
        previous = h;
        EXPECT_EQ(rgb(down.output[i]), rgb(down.output[0])) << i;  // angle 90: one band along the row
        EXPECT_NEAR(lumaOf(across.output[i]), 128, 40) << i;        // the pixel's own tone kept roughly
    }
    EXPECT_EQ(rgb(across.output[0]), (Rgb{255, 52, 52}));  // red moved to luma 128 and clamped
    // Phase 180 starts the row at cyan.
    LineFixture turned(16);
    for (int i = 0; i < 16; ++i) turned.output[i] = px(128, 128, 128);
    runSecond(turned, {45, 0, 99, 180}, none);
    EXPECT_EQ(HuePosition(turned.output[0].red, turned.output[0].green, turned.output[0].blue), 768);
}

}  // namespace
}  // namespace kestrova
