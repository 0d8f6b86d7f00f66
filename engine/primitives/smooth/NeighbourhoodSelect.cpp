#include "engine/primitives/smooth/NeighbourhoodSelect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "engine/core/ColourValue.h"
#include "engine/core/LineNeighbourhood.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

constexpr int32_t kFeatureLines = 15;  // lines -7..7 around the current one
constexpr int32_t kFeatureReach = 7;
constexpr int32_t kAlongReach = 6;     // the widest run: 7 * 7 / 8
constexpr int32_t kMinRadius = 2, kMaxRadius = 7;

// Per shape, the half width factor K of rows J = 0..14; above 7 leaves the
// row out.
constexpr uint8_t kShapes[8][15] = {
    {2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 6, 5, 4, 3, 2},  // octagon
    {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7},  // square
    {0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0},  // diamond
    {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7},  // wedge
    {0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0},  // cross
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // vertical line
    {99, 99, 99, 99, 99, 99, 99, 7, 99, 99, 99, 99, 99, 99, 99},  // horizontal line
    {1, 3, 5, 6, 5, 4, 6, 7, 6, 7, 5, 7, 5, 3, 1},  // blob
};
constexpr int32_t kRowOrder[15] = {7, 6, 8, 5, 9, 4, 10, 3, 11, 2, 12, 1, 13, 0, 14};

enum class Score {
    ColourWeighted, Calmest, Busiest, Darkest, Brightest, NearestGrey, FarthestGrey, LeastColourful, MostColourful
};

// The first score bit set decides; none of them: the colour-weighted score.
Score scoreOfMode(uint32_t mode) {
    constexpr std::pair<uint32_t, Score> kBits[] = {
        {kSelectCalmest, Score::Calmest},         {kSelectBusiest, Score::Busiest},
        {kSelectDarkest, Score::Darkest},         {kSelectBrightest, Score::Brightest},
        {kSelectNearestGrey, Score::NearestGrey}, {kSelectFarthestGrey, Score::FarthestGrey},
        {kSelectLeastColourful, Score::LeastColourful}, {kSelectMostColourful, Score::MostColourful}};
    for (const auto& [bit, score] : kBits)
        if (mode & bit) return score;
    return Score::ColourWeighted;
}

struct SelectSettings {
    Score score;
    int32_t rmin, rmax, w;
    bool distance, shrink, random;
    std::array<std::array<NeighbourhoodRow, 15>, kMaxRadius + 1> rows;  // by radius
    std::array<int32_t, kMaxRadius + 1> rowCount;
};

// Position keys that order a run's pixels by score and then by place, so the
// best of any stretch is a plain minimum (and overlapping stretches may be
// combined): towards the right, score * 2^14 - position (of equal scores the
// rightmost is smallest); towards the left, score * 2^14 + position.
// Positions stay below 2^14 (lines are at most 8,192 pixels plus 12).
constexpr int32_t kPlaceBits = 14;
constexpr int64_t kPlaceMask = (int64_t(1) << kPlaceBits) - 1;

// The features of one pixel of a line, kept at index p + 6 for positions p =
// -6 .. length + 5: the score (lower is better), the colour (blue | green <<
// 8 | red << 16), and the smallest keys of the pair and of the four starting
// here. One array per line, so a row's run reads one stretch of memory.
struct FeatureCell {
    int64_t rightPair, leftPair, rightQuad, leftQuad;
    int32_t score;
    uint32_t colour;
};

int32_t D(int32_t k) { return std::min(std::abs(k), 255); }

uint32_t packed(int32_t blue, int32_t green, int32_t red) {
    return uint32_t(blue) | uint32_t(green) << 8 | uint32_t(red) << 16;
}

void computeFeatures(const LineNeighbourhood& ring, int32_t across, Score score, FeatureCell* f) {
    const int32_t count = ring.length + 2 * kAlongReach;
    for (int32_t index = 0; index < count; ++index) {
        const int32_t p = index - kAlongReach;
        const PixelRecord& px = ring.at(p, 0, across);
        const int32_t red = px.red, green = px.green, blue = px.blue;
        const int32_t weighted = red * 299 + green * 587 + blue * 114;
        int32_t s = 0;
        uint32_t colour = packed(blue, green, red);
        switch (score) {
            case Score::ColourWeighted: {
                const int32_t avg = (red + green + blue) / 3;
                s = weighted / 1000 - std::max({3 * D(red - avg), 2 * D(green - avg), D(blue - avg)}) - 255;
                break;
            }
            case Score::Calmest:
            case Score::Busiest: {
                int32_t sb = 0, sg = 0, sr = 0, squares = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const PixelRecord& q = ring.at(p, dx, across + dy);
                        sb += q.blue, sg += q.green, sr += q.red;
                        squares += q.blue * q.blue + q.green * q.green + q.red * q.red;
                    }
                const int32_t variance = 9 * squares - sr * sr - sg * sg - sb * sb;
                s = score == Score::Calmest ? variance : -variance;
                colour = packed(sb / 9, sg / 9, sr / 9);
                break;
            }
            case Score::Darkest: s = weighted; break;
            case Score::Brightest: s = -weighted; break;
            case Score::NearestGrey: s = std::abs(weighted - 127'500); break;
            case Score::FarthestGrey: s = -std::abs(weighted - 127'500); break;
            case Score::LeastColourful:
            case Score::MostColourful: {
                const int32_t m = std::max({D(red - green) * D(red - green), D(green - blue) * D(green - blue),
                                            D(blue - red) * D(blue - red)});
                s = score == Score::LeastColourful ? m : -m;
                break;
            }
        }
        f[index].score = s;
        f[index].colour = colour;
    }
    auto rightKey = [&](int32_t i) { return int64_t(f[i].score) * (int64_t(1) << kPlaceBits) - i; };
    auto leftKey = [&](int32_t i) { return int64_t(f[i].score) * (int64_t(1) << kPlaceBits) + i; };
    for (int32_t i = 0; i + 1 < count; ++i) {
        f[i].rightPair = std::min(rightKey(i), rightKey(i + 1));
        f[i].leftPair = std::min(leftKey(i), leftKey(i + 1));
    }
    for (int32_t i = 0; i + 3 < count; ++i) {
        f[i].rightQuad = std::min(f[i].rightPair, f[i + 2].rightPair);
        f[i].leftQuad = std::min(f[i].leftPair, f[i + 2].leftPair);
    }
}

// The best of the run centre - w .. centre + w (w at most 6): of equal
// scores the one nearer the centre, and of two equally near the one before it
// in the line. Each half is the minimum of two overlapping pairs or fours.
int32_t bestOfRun(const FeatureCell* f, int32_t centre, int32_t w) {
    if (w == 0) return centre;
    int64_t towardsRight, towardsLeft;  // the best of centre - w .. centre and of centre .. centre + w
    if (w < 3) {
        towardsRight = std::min(f[centre - w].rightPair, f[centre - 1].rightPair);
        towardsLeft = std::min(f[centre].leftPair, f[centre + w - 1].leftPair);
    } else {
        towardsRight = std::min(f[centre - w].rightQuad, f[centre - 3].rightQuad);
        towardsLeft = std::min(f[centre].leftQuad, f[centre + w - 3].leftQuad);
    }
    const int32_t left = int32_t(-towardsRight & kPlaceMask), right = int32_t(towardsLeft & kPlaceMask);
    // Score, then twice the distance, the right side one more.
    const int64_t leftRank = int64_t(f[left].score) * 32 + 2 * (centre - left);
    const int64_t rightRank = int64_t(f[right].score) * 32 + 2 * (right - centre) + 1;
    return leftRank < rightRank ? left : right;
}

SelectSettings selectSettings(ImageEngine& engine, int32_t mode, int32_t radiusWord, int32_t dose) {
    SelectSettings s{};
    const uint32_t m = uint32_t(mode);
    s.score = scoreOfMode(m);
    const int32_t low = int32_t(uint32_t(radiusWord) & 0xFFFF), high = int32_t(uint32_t(radiusWord) >> 16);
    s.rmin = ClampPick(low, kMinRadius, kMaxRadius);
    s.rmax = ClampPick(std::max(low, high), kMinRadius, kMaxRadius);
    s.w = int32_t(uint32_t(dose) & 0xFFFF) * 256 / 100;
    s.distance = (m & kSelectDistanceRadius) || (s.rmin != s.rmax && engine.run.pointFlag != 0);
    s.shrink = (m & kSelectShrinkOutward) != 0;
    s.random = (m & kSelectRandomRadius) != 0;
    // Shapes beyond the table work as the octagon.
    const int32_t shape = int32_t(m & 0xFF) <= 7 ? int32_t(m & 0xFF) : 0;
    for (int32_t c = kMinRadius; c <= kMaxRadius; ++c) s.rowCount[size_t(c)] = NeighbourhoodShapeRows(shape, c, s.rows[size_t(c)]);
    return s;
}

int32_t radiusAt(ImageEngine& engine, const SelectSettings& s, int32_t x, int32_t y) {
    if (s.distance) {
        const uint32_t r = EngineRandom(engine);
        const RunBlock& run = engine.run;
        const double dx = (x - run.centre.centreX) * run.region.inverseHalfX;
        const double dy = (y - run.centre.centreY) * run.region.inverseHalfY;
        const double M = (dx * dx + dy * dy) * (s.rmax - s.rmin) + s.rmin;
        int32_t c = int32_t(std::trunc(M));
        if (int64_t(std::trunc((M - c) * 100)) >= int64_t(r % 100)) ++c;
        c = ClampPick(c, s.rmin, s.rmax);
        return s.shrink ? s.rmin + s.rmax - c : c;
    }
    if (s.random) {
        const uint32_t r = EngineRandom(engine);
        return ClampPick(s.rmin + int32_t((r % 10'000) * uint32_t(s.rmax - s.rmin + 2) / 10'000), s.rmin, s.rmax);
    }
    return s.rmax;
}

}  // namespace

int32_t NeighbourhoodShapeRows(int32_t shape, int32_t c, std::array<NeighbourhoodRow, 15>& rows) {
    int32_t count = 0;
    for (const int32_t J : kRowOrder) {
        const int32_t K = kShapes[shape][J];
        if (K > 7) continue;
        const NeighbourhoodRow row{int8_t((J - 7) * c / 8), int8_t(K * c / 8)};
        // A repeat of an earlier row can never be strictly better than it.
        if (std::any_of(rows.begin(), rows.begin() + count,
                        [&](const NeighbourhoodRow& r) { return r.dy == row.dy && r.halfWidth == row.halfWidth; }))
            continue;
        rows[size_t(count++)] = row;
    }
    return count;
}

void NeighbourhoodSelect(ImageEngine& engine, int32_t mode, int32_t radiusWord, int32_t dose) {
    if (!engine.executing()) {
        // A thread starting a band computes the features of all fifteen lines
        // afresh from the ring.
        RecordStep(engine, NeighbourhoodSelect, kIndependentLineStep, mode, radiusWord, dose);
        return;
    }
    SelectSettings& settings = RunState<SelectSettings>(engine);
    if (engine.run.cursor.firstLineOfStep) settings = selectSettings(engine, mode, radiusWord, dose);
    const SelectSettings& s = settings;
    const ExecutionCursor& cursor = engine.run.cursor;
    const LineNeighbourhood ring = RingNeighbourhood(engine);
    const int32_t length = ring.length;

    LineScratch scratch(engine.arena);
    const size_t capacity = size_t(engine.arena.lineCapacity());
    std::array<FeatureCell*, kFeatureLines> slots;
    for (FeatureCell*& f : slots) f = scratch.take<FeatureCell>(capacity);
    // The features of line k (-7..7 across) are in slot (line number + k) mod 15.
    std::array<FeatureCell*, kFeatureLines> lineFeatures;
    for (int32_t k = -kFeatureReach; k <= kFeatureReach; ++k)
        lineFeatures[size_t(k + kFeatureReach)] = slots[size_t((cursor.lineNumber + k + kFeatureLines) % kFeatureLines)];
    if (cursor.firstLineOfBand) {
        for (int32_t k = -kFeatureReach; k <= kFeatureReach; ++k)
            computeFeatures(ring, k, s.score, lineFeatures[size_t(k + kFeatureReach)]);
    } else {
        computeFeatures(ring, kFeatureReach, s.score, lineFeatures[2 * kFeatureReach]);
    }

    const PixelRecord* in = ring.line(0);
    PixelRecord* out = engine.run.lines.output;
    for (int32_t i = 0; i < length; ++i) {
        const int32_t c = radiusAt(engine, s, cursor.lineOffsetX + i * cursor.alongX, cursor.lineOffsetY + i * cursor.alongY);
        const int32_t centre = i + kAlongReach;
        int32_t bestScore = 0;
        uint32_t bestColour = 0;
        for (int32_t k = 0; k < s.rowCount[size_t(c)]; ++k) {
            const NeighbourhoodRow row = s.rows[size_t(c)][size_t(k)];
            const FeatureCell* f = lineFeatures[size_t(row.dy + kFeatureReach)];
            const FeatureCell& best = f[bestOfRun(f, centre, row.halfWidth)];
            if (k == 0 || best.score < bestScore) bestScore = best.score, bestColour = best.colour;
        }
        const int32_t w = s.w;
        auto mix = [w](uint32_t selected, int32_t own) {
            // Doses above 100 push beyond the selected colour; keep to a byte.
            return uint8_t(ClampPick((w * int32_t(selected & 0xFF) + (256 - w) * own) >> 8, 0, 255));
        };
        out[i] = in[i];
        out[i].blue = mix(bestColour, in[i].blue);
        out[i].green = mix(bestColour >> 8, in[i].green);
        out[i].red = mix(bestColour >> 16, in[i].red);
    }
}

}  // namespace kestrova
