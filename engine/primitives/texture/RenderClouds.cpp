/*
 * Renders tileable clouds from three octaves of random colour lattices. On a step's first line,
 * RenderClouds reseeds if asked, has BuildCloudField draw the lattices and tone map, and fills two
 * warp tables; later lines read that CloudField and those tables from the scratch area. Each pixel
 * is mapped to picture coordinates in 1/4,096, each shifted by the warp of the other axis.
 * CloudSums then sums the octaves with bilinear blending, and the result is mixed with random
 * grain and passed through the tone map. With a seed, every later line reseeds from its line
 * number, and the result goes through copy A.
 */
#include "engine/primitives/texture/RenderClouds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ColourValue.h"
#include "engine/core/LineNeighbourhood.h"
#include "engine/core/Recording.h"
#include "engine/core/ToneCurves.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {
namespace {

// Keeps the sign, so frac(-1.25) is -0.25.
double frac(double v) { return v - std::trunc(v); }

void buildLattice(ImageEngine& engine, CloudLattice& lattice, int32_t mode, int32_t octave) {
    std::tie(lattice.cols, lattice.rows) = CloudLatticeSize(mode, octave);
    for (int32_t j = 0; j < lattice.rows; ++j) {
        for (int32_t i = 0; i < lattice.cols; ++i) {
            std::array<uint8_t, 3>& node = lattice.nodes[j][i];
            // (next % 25,500) / 100 gives 0..254 per channel.
            for (uint8_t& channel : node) channel = static_cast<uint8_t>((EngineRandom(engine) % 25'500) / 100);
            if (mode & kCloudsCentreGrey) {
                // u moves the node's weighted brightness, with weights 0.299, 0.587 and 0.114, to
                // 128: a node of 200, 200, 200 gets u = -72. Clamping can leave very bright or
                // dark nodes off 128.
                const int32_t u = 128 - (node[0] * 299 + node[1] * 587 + node[2] * 114) / 1000;
                for (uint8_t& channel : node) channel = static_cast<uint8_t>(ClampPick(channel + u, 0, 255));
            }
        }
        // The wrap column, and after the loop the wrap row, repeat column 0 and row 0.
        // Interpolation in the last cell therefore blends back to the first, and the field tiles.
        lattice.nodes[j][lattice.cols] = lattice.nodes[j][0];
    }
    lattice.nodes[lattice.rows] = lattice.nodes[0];
}

// Where the three warp tables and the field live in the scratch area.
struct CloudScratch {
    CloudField* field;
    int32_t* warpX;  // per column 0..width
    int32_t* warpY;  // per row 0..height

    explicit CloudScratch(ImageEngine& engine) {
        LineScratch scratch(engine.arena);
        // One more than a line's capacity, because the tables are indexed 0..width and 0..height
        // inclusive.
        const size_t entries = static_cast<size_t>(engine.arena.lineCapacity()) + 1;
        field = scratch.take<CloudField>(1);
        warpX = scratch.take<int32_t>(entries);
        warpY = scratch.take<int32_t>(entries);
    }
};

}  // namespace

std::pair<int32_t, int32_t> CloudLatticeSize(int32_t mode, int32_t octave) {
    // A low byte of 4 gives 4 x 5, 5 x 6 and 6 x 7 for the three octaves. The cap of 100 leaves
    // room in the 101-wide arrays for the wrap node.
    const int32_t k = (mode & 0xFF) + octave;
    return {ClampPick(k, 1, 100), ClampPick(k + 1, 1, 100)};
}

double CloudBump(double t) {
    // Four quadratic pieces with values 0 at t = 0, 0.5 at 0.25, 1 at 0.5, 0.5 at 0.75 and 0 at 1;
    // neighbouring pieces agree at each joint.
    if (t < 0.25) return 0.5 * (4 * t) * (4 * t);
    if (t < 0.5) return 0.5 + 0.5 * (1 - (2 - 4 * t) * (2 - 4 * t));
    if (t < 0.75) return 0.5 + 0.5 * (1 - (4 * t - 2) * (4 * t - 2));
    return 0.5 * (4 - 4 * t) * (4 - 4 * t);
}

int32_t CloudWarp(int32_t j, int32_t n) {
    const double twice = CloudBump(frac(2.0 * j / n)), fourfold = CloudBump(frac(4.0 * j / n));
    // 409,600 is 100 x 4,096, which the later & 0xFFF removes; it keeps the entry positive. The
    // swing is at most 0.075 x 4,096, about 307 either way: j = 0 gives 409,600 - 307.
    return 409'600 + static_cast<int32_t>(4096 * (0.1 * (twice - 0.5) + 0.05 * (fourfold - 0.5)));
}

void BuildCloudField(ImageEngine& engine, CloudField& field, int32_t mode, int32_t density, int32_t contrast,
                     int32_t colourWord, int32_t grain) {
    // Grain 0..100 maps to 0..256, with 100 giving 256.
    field.grain = grain * 256 / 100;
    field.colour = mode < 0;
    // The octaves are drawn in the order 0, 1, 2, so a given random state always yields the same
    // lattices.
    for (int32_t o = 0; o < 3; ++o) buildLattice(engine, field.octaves[o], mode, o);
    const int32_t rgb = ColourValueToRGB(colourWord);
    for (int32_t k = 0; k < 256; ++k) {
        // Tone index k passes through curveS with the contrast, then curveE with the density, and
        // is clamped to a byte.
        const uint8_t m = static_cast<uint8_t>(ClampPick(static_cast<int32_t>(curveE(curveS(k, contrast + 100), density)), 0, 255));
        // Colour clouds read only the fourth byte, as each channel's tone. In tint mode the first
        // three bytes carry the tint and the fourth scales it.
        field.tone[k] = field.colour ? PixelRecord{m, m, m, m, 0, 0, {0, 0}}
                                     : PixelRecord{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), m, 0, 0, {0, 0}};
    }
}

std::array<int32_t, 3> CloudSums(const CloudField& field, int32_t X, int32_t Y) {
    std::array<int32_t, 3> sum{0, 0, 0};
    for (const CloudLattice& lattice : field.octaves) {
        // The longer side of the picture gets the lattice rows.
        const int32_t cellsX = field.longerSideAcross ? lattice.rows : lattice.cols;
        const int32_t cellsY = field.longerSideAcross ? lattice.cols : lattice.rows;
        // cx is the cell and fx the position within it in 1/256: X = 2,100 with 4 cells gives
        // 8,400, so cx = 2 and fx = 13. cx + 1 reaches at most the wrap node.
        const int32_t cx = (X * cellsX) >> 12, fx = ((X * cellsX) >> 4) & 0xFF;
        const int32_t cy = (Y * cellsY) >> 12, fy = ((Y * cellsY) >> 4) & 0xFF;
        auto node = [&](int32_t a, int32_t b) -> const std::array<uint8_t, 3>& {
            return field.longerSideAcross ? lattice.nodes[a][b] : lattice.nodes[b][a];
        };
        for (int ch = 0; ch < 3; ++ch) {
            const int32_t n00 = node(cx, cy)[ch], n10 = node(cx + 1, cy)[ch];
            const int32_t n01 = node(cx, cy + 1)[ch], n11 = node(cx + 1, cy + 1)[ch];
            // Both weight pairs sum to 255, so each octave adds at most 254 x 255 x 255. Dividing
            // by 195,075, which is 3 x 255 x 255, brings the three-octave sum back to 0..254.
            sum[ch] += (n00 * (255 - fx) + n10 * fx) * (255 - fy) + (n01 * (255 - fx) + n11 * fx) * fy;
        }
    }
    return sum;
}

void RenderClouds(ImageEngine& engine, int32_t mode, int32_t density, int32_t contrast, int32_t colourWord,
                  int32_t grain, int32_t seed, int32_t keepColour) {
    if (!engine.executing()) {
        const int32_t lineFlags = seed == 0 ? 1 : 0;
        RecordStep(engine, RenderClouds, {1, lineFlags, lineFlags}, mode, density, contrast, colourWord, grain, seed,
                   keepColour);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const int32_t width = run.region.width, height = run.region.height;
    CloudScratch scratch(engine);
    CloudField& field = *scratch.field;
    if (c.firstLineOfStep) {
        // Reseeding before the build makes the lattices depend only on the seed.
        if (seed != 0) engine.randomState = static_cast<uint32_t>(seed);
        BuildCloudField(engine, field, mode, density, contrast, colourWord, grain);
        field.offsetX = static_cast<int32_t>(run.region.halfX - run.centre.centreX);
        field.offsetY = static_cast<int32_t>(run.region.halfY - run.centre.centreY);
        field.longerSideAcross = height < width;
        for (int32_t j = 0; j <= width; ++j) scratch.warpX[j] = CloudWarp(j, width);
        for (int32_t j = 0; j <= height; ++j) scratch.warpY[j] = CloudWarp(j, height);
    } else if (seed != 0) {
        // The step's own seed stands for the run's on every line.
        engine.randomState = static_cast<uint32_t>(c.lineNumber) * 54'321u + static_cast<uint32_t>(seed);
    }

    PixelRecord* out = run.lines.output;
    // Without a seed the line starts as the input. With one, copy A's line is read into out and
    // written back after the loop.
    if (seed == 0) CopyInputLine(engine);
    else if (run.copyA.pixels) ReadCurrentLine(engine, run.copyA, out);
    const int32_t g = field.grain;
    for (int32_t i = 0; i < c.lineLength; ++i) {
        const int32_t x = c.lineOffsetX + i * c.alongX, y = c.lineOffsetY + i * c.alongY;
        // Each axis is warped by the other axis's table, and & 0xFFF wraps the result to 0..4,095,
        // so the pattern tiles.
        const int32_t X = (((x + field.offsetX) * 4096) / width + scratch.warpY[y]) & 0xFFF;
        const int32_t Y = (((y + field.offsetY) * 4096) / height + scratch.warpX[x]) & 0xFFF;
        const std::array<int32_t, 3> S = CloudSums(field, X, Y);
        // Grain noise of 0..255, weighted by g in 256ths.
        const int32_t P = static_cast<int32_t>((EngineRandom(engine) % 25'600) / 100) * g;
        PixelRecord& o = out[i];
        if (field.colour) {
            // Blends grain and cloud with weights g and 256 - g. Since 255 x g + 254 x (256 - g)
            // stays below 65,536, >> 8 indexes 0..255.
            o.red = field.tone[(P + (S[0] / 195'075) * (256 - g)) >> 8].alpha;
            o.green = field.tone[(P + (S[1] / 195'075) * (256 - g)) >> 8].alpha;
            o.blue = field.tone[(P + (S[2] / 195'075) * (256 - g)) >> 8].alpha;
        } else {
            // 585,225 is 3 x 195,075, so this averages the three channels; the min below caps the
            // index at 255.
            const int32_t index = ((P + ((S[0] + S[1] + S[2]) / 585'225) * (256 - g)) / 256) & 0xFFFF;
            o = field.tone[std::min(index, 255)];
            // Scales the tint by the tone, so a tone of 255 keeps the tint and 0 gives black.
            o.blue = static_cast<uint8_t>(o.blue * o.alpha / 255);
            o.green = static_cast<uint8_t>(o.green * o.alpha / 255);
            o.red = static_cast<uint8_t>(o.red * o.alpha / 255);
        }
        // With a seed the result turns grey unless keepColour is 1.
        if (seed != 0 && keepColour != 1) o.blue = o.green = o.red = lumaOf(o);
    }
    if (seed != 0 && run.copyA.pixels) WriteCurrentLine(engine, run.copyA, out);
}

}  // namespace kestrova
