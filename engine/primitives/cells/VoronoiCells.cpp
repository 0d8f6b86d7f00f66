/*
 * Builds a Voronoi layout over the region on the first line of each step, then labels every pixel
 * with its nearest seed and averages the step's picture per cell, keeping both in run state. Each
 * line then copies its input and replaces red, green and blue with its cell's mean, recomputing
 * luma, so alpha comes through unchanged. The layout is stored in VoronoiRunState, where
 * VoronoiEdges finds the same seeds. Outside execution the call only records the step.
 */
#include "engine/primitives/cells/VoronoiCells.h"

#include "engine/core/Recording.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {
namespace {

// The pixels' cells and the cells' colours of the run's last VoronoiCells.
struct VoronoiFill {
    std::vector<int32_t> labels;
    std::vector<uint32_t> means;
};

}  // namespace

std::vector<int32_t> VoronoiLabels(const VoronoiLayout& layout) {
    std::vector<int32_t> labels(size_t(layout.width) * size_t(layout.height));
    for (int32_t y = 0; y < layout.height; ++y)
        for (int32_t x = 0; x < layout.width; ++x)
            labels[size_t(x) + size_t(y) * size_t(layout.width)] = layout.nearest(x, y).first;
    return labels;
}

std::vector<uint32_t> VoronoiMeans(const VoronoiLayout& layout, const std::vector<int32_t>& labels,
                                   const std::vector<PixelRecord>& picture) {
    const size_t seeds = size_t(layout.seeds());
    // Four sums per seed (red, green, blue, pixel count), 64-bit so large cells cannot overflow.
    std::vector<uint64_t> sums(seeds * 4, 0);
    for (size_t i = 0; i < labels.size(); ++i) {
        uint64_t* sum = &sums[size_t(labels[i]) * 4];
        sum[0] += picture[i].red, sum[1] += picture[i].green, sum[2] += picture[i].blue, ++sum[3];
    }
    std::vector<uint32_t> means(seeds, 0);
    for (size_t s = 0; s < seeds; ++s) {
        const uint64_t* sum = &sums[s * 4];
        // A cell that no pixel chose keeps 0, which is black.
        if (sum[3] == 0) continue;
        // Truncating division: red sums of 10 over 3 pixels give 3.
        means[s] = uint32_t(sum[0] / sum[3]) << 16 | uint32_t(sum[1] / sum[3]) << 8 | uint32_t(sum[2] / sum[3]);
    }
    return means;
}

void VoronoiCells(ImageEngine& engine, int32_t metric, int32_t division) {
    if (!engine.executing()) {
        RecordStep(engine, VoronoiCells, kIndependentLineStep, metric, division);
        return;
    }
    VoronoiFill& fill = RunState<VoronoiFill>(engine);
    const ProcessRegion& region = engine.run.region;
    // Labels and means cover the whole region, so they must exist before any line reads them.
    if (engine.run.cursor.firstLineOfStep) {
        VoronoiLayout& layout = RunState<VoronoiRunState>(engine).layout;
        layout = MakeVoronoiLayout(engine, metric, division, region.width, region.height);
        fill.labels = VoronoiLabels(layout);
        fill.means = VoronoiMeans(layout, fill.labels, ReadStepPicture(engine));
    }
    const ExecutionCursor& c = engine.run.cursor;
    const PixelRecord* input = engine.run.lines.input;
    PixelRecord* output = engine.run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        // Region coordinates index the row-major labels exactly as VoronoiLabels wrote them.
        const uint32_t mean = fill.means[size_t(fill.labels[size_t(x) + size_t(y) * size_t(region.width)])];
        PixelRecord& out = output[i];
        out = input[i];
        out.red = uint8_t(mean >> 16), out.green = uint8_t(mean >> 8), out.blue = uint8_t(mean);
        out.luma = lumaOf(out);
    }
}

}  // namespace kestrova
