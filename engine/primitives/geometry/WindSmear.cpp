#include "engine/primitives/geometry/WindSmear.h"

#include <algorithm>

#include "engine/core/MappedLine.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// A well-mixed 32-bit hash of n (unsigned arithmetic: it wraps).
uint32_t mixed(uint32_t n) {
    n ^= n >> 16;
    n *= 0x7FEB352Du;
    n ^= n >> 15;
    n *= 0x846CA68Bu;
    n ^= n >> 16;
    return n;
}

struct WindPieces {
    std::vector<WindPiece> pieces;  // per across-line
};

// How much of each pixel's way into its piece is taken back towards the
// piece's start: the piece shows its first 15%.
constexpr double kDrawnOut = 0.85;

}  // namespace

WindPiece WindPieceOf(int32_t q, int32_t longest) {
    const uint32_t span = uint32_t(std::max(longest, 2) - 1);
    const uint32_t h = mixed(uint32_t(q) * 2u + 1u);
    const int32_t length = int32_t(2 + (h % span));
    return {length, int32_t(mixed(h) % uint32_t(length))};
}

void WindSmear(ImageEngine& engine, int32_t dose, int32_t direction) {
    if (!engine.executing()) {
        RecordStep(engine, WindSmear, StepShape{1, 0, 1, 1}, dose, direction);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    const bool vertical = direction == kWindUp || direction == kWindDown;
    const bool backwards = direction == kWindUp || direction == kWindLeft;  // towards smaller positions
    const int32_t along = vertical ? r.height : r.width;
    const int32_t across = vertical ? r.width : r.height;
    WindPieces& table = RunState<WindPieces>(engine);
    if (run.cursor.firstLineOfStep) {
        const int32_t longest = 2 + int32_t(int64_t(std::clamp(dose, 0, 100)) * along / 600);
        table.pieces.resize(size_t(std::max(across, 0)));
        for (int32_t q = 0; q < across; ++q) table.pieces[size_t(q)] = WindPieceOf(q, longest);
    }
    const WindPiece* pieces = table.pieces.data();
    const bool still = dose <= 0;
    SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) {
        if (still) return SourcePosition{x * 10'000, y * 10'000};
        const int32_t q = vertical ? x : y;
        // Positions counted from the upwind side.
        const int32_t t = vertical ? y : x;
        const int32_t fromUpwind = backwards ? along - 1 - t : t;
        const WindPiece p = pieces[q];
        // The first piece starts at the upwind edge, cut short.
        const int32_t into = std::min((fromUpwind + p.phase) % p.length, fromUpwind);
        const double source = fromUpwind - into * kDrawnOut;
        const double s = backwards ? along - 1 - source : source;
        return vertical ? SourceAt(x, s) : SourceAt(s, y);
    });
}

}  // namespace kestrova
