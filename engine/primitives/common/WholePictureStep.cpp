/*
 * Supplies what a whole-picture step needs: a picture filled with one word, the step's input read
 * once as records, and a per-line copy of a result's colours into the output. ReadStepPicture
 * reads the region one row at a time from the source or the step input, and CopyResultLine then
 * follows the current line through the result by the cursor's along steps.
 */
#include "engine/primitives/common/WholePictureStep.h"

#include "engine/Vocabulary.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {

WordPicture FilledWordPicture(int32_t width, int32_t height, uint32_t word) {
    WordPicture picture;
    picture.width = width;
    picture.height = height;
    picture.words.assign(size_t(width) * size_t(height), word);
    return picture;
}

std::vector<PixelRecord> ReadStepPicture(const ImageEngine& engine) {
    const RunBlock& run = engine.run;
    const ProcessRegion& region = run.region;
    const StepRecord& step = run.steps.records[size_t(run.cursor.stepIndex)];
    const ImageDescriptor& from = step.inputAdjustments[kInputReadSource] ? run.source : run.stepInput;
    // The sizes are multiplied as size_t so the product cannot overflow int32; row y starts at y *
    // width.
    std::vector<PixelRecord> picture(size_t(region.width) * size_t(region.height));
    for (int32_t y = 0; y < region.height; ++y)
        ReadRectangle(from, region.x0, region.y0 + y, region.width, 1,
                      picture.data() + size_t(y) * size_t(region.width));
    return picture;
}

void CopyResultLine(ImageEngine& engine, const WordPicture& result) {
    const ExecutionCursor& c = engine.run.cursor;
    const PixelRecord* input = engine.run.lines.input;
    PixelRecord* output = engine.run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        // x and y move by alongX and alongY, so a line that runs down a column reads one column of
        // the result.
        const uint32_t word = result.at(x, y);
        PixelRecord& out = output[i];
        // The whole input record is copied first so alpha and the other bytes survive; luma comes
        // last because lumaOf reads the new colour bytes.
        out = input[i];
        out.blue = uint8_t(word);
        out.green = uint8_t(word >> 8);
        out.red = uint8_t(word >> 16);
        out.luma = lumaOf(out);
    }
}

}  // namespace kestrova
