#pragma once

// What the tracing and mosaic primitives share: they see the step's input
// picture at once on the step's first line, build their whole result into a
// RunState picture, and every line (on any thread) then only copies its own
// pixels out of it.

#include <cstdint>
#include <vector>

#include "engine/core/ImageDescriptor.h"
#include "engine/core/ImageEngine.h"
#include "engine/core/PixelRecord.h"

namespace kestrova {

// A picture of pixel words (0xAARRGGBB, as pictures hold them) of the
// processed region's size.
struct WordPicture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> words;

    uint32_t& at(int32_t x, int32_t y) { return words[size_t(x) + size_t(y) * size_t(width)]; }
    uint32_t at(int32_t x, int32_t y) const { return words[size_t(x) + size_t(y) * size_t(width)]; }
    // The same pixels as a picture the drawing routines can write into.
    ImageDescriptor descriptor() { return {width, height, 32, words.data(), nullptr, 0, 0}; }
};

// A picture of the given size filled with one word.
WordPicture FilledWordPicture(int32_t width, int32_t height, uint32_t word);

// The step's input picture over the processed region, row by row, as records
// (luma filled): the source when the step reads the source, else the output
// as it was before the step. The step's other input adjustments are not
// applied (several of them count or draw random numbers line by line, which
// a second reading would repeat). Call on the step's first line, before any
// line is written.
std::vector<PixelRecord> ReadStepPicture(const ImageEngine& engine);

// Writes the current line of the output from result: blue, green and red from
// the result's word at each pixel's place (rows or columns alike), alpha and
// the other bytes from the input line, the luma refreshed.
void CopyResultLine(ImageEngine& engine, const WordPicture& result);

// The execution side of a whole-picture step: on the step's first line
// build(picture records, width, height) makes the result from the step's
// input picture; every line copies its pixels out of it.
template <class Build>
void RunWholePictureStep(ImageEngine& engine, Build build) {
    WordPicture& result = RunState<WordPicture>(engine);
    if (engine.run.cursor.firstLineOfStep) {
        const ProcessRegion& region = engine.run.region;
        result = build(ReadStepPicture(engine), region.width, region.height);
    }
    CopyResultLine(engine, result);
}

}  // namespace kestrova
