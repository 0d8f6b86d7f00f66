/*
 * Fills each line with soft dots on a checkerboard lattice centred in the region. The first line
 * of a step builds the N x N colour table into run state, and every line, the first included,
 * reads that table. Each pixel is mapped to lattice coordinates and its dot's colour is blended
 * into the grey background by a falloff from the dot's centre.
 */
#include "engine/primitives/pattern/RenderPolkaDots.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {

void BuildPolkaDotColours(ImageEngine& engine, int32_t n, int32_t hue, int32_t saturation, int32_t lightness,
                          int32_t background, int32_t frequency, std::vector<PixelRecord>& colours) {
    // Every entry is overwritten. Each dot takes one generator draw, or two when hue is negative,
    // so the hue's sign changes the whole table's draws.
    colours.resize(size_t(n) * size_t(n));
    for (PixelRecord& colour : colours) {
        uint32_t test = EngineRandom(engine);
        int32_t dotHue = hue;
        if (hue < 0) {
            dotHue = static_cast<int32_t>(test % 10000 * 360 / 10000);
            test = EngineRandom(engine);
        }
        // With frequency 30, draws whose value mod 10,000 is below 3,000 are coloured, so 30 % of
        // the dots are coloured.
        const bool coloured = static_cast<int64_t>(test % 10000) < int64_t(frequency) * 100;
        // Packed in unsigned words: arguments out of range wrap instead of overflowing.
        const uint32_t value = coloured ? ((uint32_t(dotHue) + 360u) << 16) + (uint32_t(saturation) << 8) + uint32_t(lightness)
                                        : 0x1676400u + uint32_t(background);
        colour = ColourValueToPixel(static_cast<int32_t>(value));
    }
}

void PolkaDotLine(const PolkaLattice& lattice, std::span<const PixelRecord> colours, int32_t x, int32_t y,
                  int32_t alongX, int32_t alongY, std::span<PixelRecord> output) {
    const int32_t n = lattice.n;
    const uint8_t d = lattice.background;
    for (size_t i = 0; i < output.size(); ++i, x += alongX, y += alongY) {
        PixelRecord& out = output[i];
        // Each pixel starts as opaque grey d, and pixels outside a dot keep it.
        out.blue = out.green = out.red = d;
        out.alpha = 255;
        // The offset keeps u and v positive so that truncation acts as a floor. The half places
        // the region's centre at the middle of cell (10000, 10000), whose even sum makes it hold a
        // dot.
        const double u = (x - lattice.halfX) * lattice.q + 10000.5, v = (y - lattice.halfY) * lattice.q + 10000.5;
        const int64_t a = static_cast<int64_t>(u), c = static_cast<int64_t>(v);
        if ((a + c) % 2 != 0) continue;
        // du and dv run over -1..1 across the cell, so rho < 1 is the disc inscribed in the cell.
        const double du = 2 * (u - a - 0.5), dv = 2 * (v - c - 0.5);
        const double rho = std::sqrt(du * du + dv * dv);
        if (rho >= 1) continue;
        const double r2 = rho * rho, r4 = r2 * r2;
        // D = 1 - ρ⁸. At rho 0.5 it is about 0.996, so a dot stays nearly solid until close to its
        // rim, where it reaches 0.
        const double D = 1 - r4 * r4;
        // The colours repeat every n cells in each direction.
        const int64_t row = (c % n + n) % n, column = (a % n + n) % n;
        const PixelRecord& dot = colours[size_t(n * row + column)];
        out.blue = static_cast<uint8_t>(dot.blue * D + d * (1 - D));
        out.green = static_cast<uint8_t>(dot.green * D + d * (1 - D));
        out.red = static_cast<uint8_t>(dot.red * D + d * (1 - D));
    }
}

namespace {

struct PolkaDotState {
    std::vector<PixelRecord> colours;
};

}  // namespace

void RenderPolkaDots(ImageEngine& engine, int32_t division, int32_t hue, int32_t saturation, int32_t lightness,
                     int32_t background, int32_t frequency) {
    if (!engine.executing()) {
        RecordStep(engine, RenderPolkaDots, kIndependentLineStep, division, hue, saturation, lightness, background,
                   frequency);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& region = run.region;
    // At least one dot across, and no more dot colours than a table can hold.
    const int32_t n = ClampPick(division, 1, kMaxPolkaDivision);
    // The table persists across the lines of the step, so lines after the first reuse it.
    PolkaDotState& state = RunState<PolkaDotState>(engine);
    if (c.firstLineOfStep)
        BuildPolkaDotColours(engine, n, hue, saturation, lightness, background, frequency, state.colours);
    // A picture one pixel wide or high has no half extent: one cell per pixel.
    const double halfMin = std::min(region.halfX, region.halfY);
    // For example, N = 4 and a nearer half extent of 50 give q = 0.08, so each cell is 12.5
    // pixels.
    const PolkaLattice lattice{n, halfMin > 0 ? n / halfMin : n, region.halfX, region.halfY,
                               static_cast<uint8_t>(background)};
    PolkaDotLine(lattice, state.colours, c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY,
                 {run.lines.output, size_t(c.lineLength)});
}

}  // namespace kestrova
