#pragma once

// For the tests of mappings that place a line's samples in blocks: run a
// mapping over pictures taken a row at a time and a column at a time, with
// lines longer than a block, and count the pixels that are not the bilinear
// sample at the position a plain per-pixel formula gives.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ImageDescriptor.h"
#include "engine/core/MappedLine.h"
#include "engine/core/TransferPixels.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova::testing {

// Where output pixel (x, y) of the region samples, as SampleMappedLine's
// mapping names it: the run's region and centre are those of the run.
using SourceOfPixel = std::function<SourcePosition(const RunBlock& run, int32_t x, int32_t y)>;

// The pixels of one run of record over input that differ from the sample at
// sourceOf's position.
inline int32_t pixelsOffTheirSources(ImageEngine& engine, Dib& input, const std::function<void(ImageEngine&)>& record,
                                     const SourceOfPixel& sourceOf) {
    const std::vector<uint32_t> out = runRecorded(engine, input, record);
    if (out.size() != input.pixelCount()) return -1;
    ImageDescriptor d{};
    fillDescriptor(d, &input);
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    int32_t differing = 0;
    for (int32_t y = 0; y < input.height; ++y)
        for (int32_t x = 0; x < input.width; ++x) {
            const SourcePosition p = sourceOf(run, x, y);
            PixelRecord sample{};
            TransferRectangle(d, kTransferRectangle | kTransferSubPixel | kTransferAdvance, r.x0 * 10'000 + p.x,
                              r.y0 * 10'000 + p.y, 1, 1, &sample);
            differing += out[size_t(x + input.width * y)] != pixelWord(sample);
        }
    return differing;
}

// The same over wide and tall pictures (three blocks a line), lines taken
// along rows and along columns, a small odd picture with the centre moved,
// and the tiniest pictures, alpha written: the sum of the pixels off their sources.
inline int32_t pixelsOffTheirSourcesEverywhere(ImageEngine& engine, const std::function<void(ImageEngine&)>& record,
                                               const SourceOfPixel& sourceOf) {
    int32_t differing = 0;
    const int32_t sizes[][2] = {{600, 7}, {7, 600}, {97, 61}, {1, 1}, {2, 2}, {1, 5}};
    for (const auto& size : sizes) {
        const DibPtr input = variedPicture(size[0], size[1]);
        for (const bool columns : {false, true})
            for (const int32_t shift : {0, 37}) {
                differing += pixelsOffTheirSources(
                    engine, *input,
                    [&](ImageEngine& e) {
                        // The sample's alpha is written too: a sample beyond
                        // the picture is transparent.
                        UseSourceAlpha(e);
                        if (columns) SetColumnsFirst(e);
                        e.run.settings.centreShiftX = shift;
                        e.run.settings.centreShiftY = -shift / 2;
                        record(e);
                    },
                    sourceOf);
            }
    }
    return differing;
}

}  // namespace kestrova::testing
