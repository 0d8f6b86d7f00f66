// Steps whose pixels come out alike whichever way their lines run go by rows
// when their turn is by columns. These tests hold the executor to that: the
// rows give the bytes the columns give, and a step that could tell the
// difference still runs by columns.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/Recording.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/displace/NoiseDisplace.h"
#include "engine/primitives/displace/SmudgeDisplace.h"
#include "engine/primitives/mapping/LiquidFlow.h"
#include "engine/primitives/mapping/TwistLens.h"
#include "engine/primitives/motion/RadialShake.h"
#include "engine/primitives/motion/ShakeRotate.h"
#include "engine/primitives/relief/ShadeRelief.h"
#include "engine/primitives/texture/RenderCellNoise.h"
#include "engine/primitives/texture/RenderNoiseLayer.h"
#include "engine/primitives/texture/RenderTexture.h"
#include "tests/engine/PhotoCrop.h"
#include "tests/engine/TestPictures.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;

// A picture wider than a band of columns, of photo colours in an order that
// repeats along neither axis, with some pixels part transparent.
DibPtr photoColours(int32_t width, int32_t height) {
    // Every pixel is written below, so no fill is needed.
    DibPtr dib = createDib32(width, height, kDibNoFill);
    const int32_t colours = testing::kPhotoCropWidth * testing::kPhotoCropHeight;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // Mixing x, y and x * y in the index keeps the colour order from repeating at a fixed
            // step along a row or a column. The modulo keeps the index inside the crop.
            uint32_t word = testing::kPhotoCrop[(x * 7 + y * 3 + x * y) % colours];
            // On every eleventh diagonal the colour keeps its RGB but takes alpha (x * 37) mod
            // 256. For example, pixel (11, 0) gets 407 mod 256 = 151.
            if ((x + y) % 11 == 0) word = (word & 0x00FFFFFFu) | uint32_t((x * 37) % 256) << 24;
            dib->pixels[size_t(y) * size_t(width) + size_t(x)] = word;
        }
    }
    return dib;
}

// Records a run's steps: every one by columns.
using Recipe = std::function<void(ImageEngine&)>;

// Uses a fresh engine for each call so nothing carries over between runs. Columns-first and fixed
// orientation are set before the recipe records, and seed 77 fixes random steps, so two calls
// differ only in eitherWay. Passing false clears every record's eitherWay flag after recording,
// which holds the executor to columns. Passing true leaves the flags as the primitives set them. A
// null output becomes an empty vector, which the caller rejects.
std::vector<uint32_t> runByColumns(const Recipe& recipe, const Dib& input, int32_t threads, bool eitherWay) {
    ImageEngine engine;
    engine.resetRun();
    engine.threads = threads;
    SetColumnsFirst(engine);
    SetFixedOrientation(engine);
    SetSeed(engine, 77);
    recipe(engine);
    StepList& steps = engine.run.steps;
    if (!eitherWay)
        for (int32_t s = 0; s < steps.count; ++s) steps.records[size_t(s)].eitherWay = 0;
    const DibPtr output = ExecuteSteps(engine, &input);
    return output ? pixelsOf(*output) : std::vector<uint32_t>{};
}

TEST(EitherWay, PrimitivesGiveTheBytesOfTheirColumns) {
    const struct {
        const char* name;
        Recipe recipe;
    } recipes[] = {
        {"noise displace", [](ImageEngine& e) { NoiseDisplace(e, 2, 60); }},
        {"noise displace, copy A, transparency, red only",
         [](ImageEngine& e) {
             KeepCopyA(e);
             NoiseDisplace(e, int32_t(kNoiseFromCopyA | kNoiseWeightTransparency | kNoiseRedOnly) | 1, -300);
         }},
        {"noise displace, radial, saved into copy B, composed over it",
         [](ImageEngine& e) {
             KeepCopyB(e);
             NoiseDisplace(e, int32_t(kNoiseWeightRadial) | 3, 100);
             ApplyColourOp(e, kNormal | kOperandCopyB | kPostAlphaComposite, 100, 0);
             ApplyColourOp(e, kSaveToCopyB, 100, 0);
         }},
        {"smudge", [](ImageEngine& e) { SmudgeDisplace(e, 100, 0); }},
        {"smudge, height, centred", [](ImageEngine& e) { SmudgeDisplace(e, 250, kSmudgeHeightMode | kSmudgeCentreMode); }},
        {"smudge, growing downwards, copy A",
         [](ImageEngine& e) {
             KeepCopyA(e);
             SmudgeDisplace(e, -40, kSmudgeGrowDownwards | kSmudgeSampleCopyA);
         }},
        {"noise layer", [](ImageEngine& e) { RenderNoiseLayer(e, 6, 0, 1); }},
        {"cell noise", [](ImageEngine& e) { RenderCellNoise(e, 1, 2, 3, 40); }},
        {"twist", [](ImageEngine& e) { TwistLens(e, 80, 100, 150, 3, 0, 0, 0); }},
        {"twist in rings from copy A", [](ImageEngine& e) { TwistLens(e, 90, 60, -200, 2, 1, 4, 1); }},
        {"liquid flow", [](ImageEngine& e) { LiquidFlow(e, 70, 45); }},
        {"relief by height", [](ImageEngine& e) { ShadeRelief(e, 0, 2, 150, 45, 1275); }},
        {"angular relief", [](ImageEngine& e) { ShadeRelief(e, kReliefAngular, 1, 100, 135, 1275); }},
        {"relief by luma difference", [](ImageEngine& e) { ShadeRelief(e, kReliefLumaDifference, 3, 80, 300, 600); }},
        {"radial shake in colours", [](ImageEngine& e) { RadialShake(e, 30, 20, 0, 0); }},
        {"radial shake from copy A, centred",
         [](ImageEngine& e) {
             KeepCopyA(e);
             RadialShake(e, -60, -1, 1, 1);
         }},
        {"shaken turns", [](ImageEngine& e) { ShakeRotate(e, 12, -1, 0); }},
        {"texture", [](ImageEngine& e) { RenderTexture(e, 3, 40, 20, -10); }},
        {"copy with an input tone", [](ImageEngine& e) {
             // The saturation change is committed before the copy, so the copying step carries an
             // input tone.
             e.run.pendingInputAdjustments[kInputSaturation] = -60;
             CommitInputAdjustments(e);
             CopyInputToOutput(e, {});
         }},
    };
    // At 150 pixels the picture is wider than a band of columns, so the column run spans several
    // bands.
    const DibPtr input = photoColours(150, 41);
    // Each recipe runs on one and two threads, with the flags cleared and then as recorded. Equal
    // bytes show that going by rows where permitted changes nothing.
    for (const auto& [name, recipe] : recipes) {
        for (const int32_t threads : {1, 2}) {
            const std::vector<uint32_t> columns = runByColumns(recipe, *input, threads, false);
            ASSERT_FALSE(columns.empty()) << name;
            EXPECT_EQ(runByColumns(recipe, *input, threads, true), columns) << name << " on " << threads << " threads";
        }
    }
}

// Every operation that says it works pixel by pixel gives the same bytes by
// rows as by columns, over a copying step, with each kind of lower line.
TEST(EitherWay, PixelByPixelOperationsGiveTheBytesOfTheirColumns) {
    const DibPtr input = photoColours(70, 23);
    int32_t checked = 0;
    // Tries each of the 256 operation codes with three operands. A throwaway probe engine records
    // the recipe, and only codes whose record ColourOpsArePixelByPixel accepts are compared; the
    // rest are skipped.
    for (int32_t operation = 0; operation < 256; ++operation) {
        for (const int32_t operand : {0, int32_t(kOperandSource), int32_t(kOperandMarkGrey)}) {
            const Recipe recipe = [&](ImageEngine& e) {
                CopyInputToOutput(e, {});
                ApplyColourOp(e, OpWord{operation | operand}, 60, 3);
            };
            ImageEngine probe;
            probe.resetRun();
            recipe(probe);
            // records[0] is checked because the operation is applied to the copying step recorded
            // first.
            if (!ColourOpsArePixelByPixel(probe.run.steps.records[0])) continue;
            ++checked;
            EXPECT_EQ(runByColumns(recipe, *input, 1, true), runByColumns(recipe, *input, 1, false))
                << "operation " << operation << " operand " << operand;
        }
    }
    // The test fails if no code qualified, so it cannot pass with nothing compared.
    EXPECT_GT(checked, 0);
}

// What a step ran by: logged from its first line.
std::vector<int32_t> ranByColumns;

// Serves as both recorder and step body. When the engine is not executing, it sets
// independentLines and eitherWay on the slot at records[count], pushes itself as a callback step
// and returns. When executing, it logs the orientation on the step's first line and copies input
// to output.
void LogOrientation(ImageEngine& engine, const StepRecord&) {
    if (!engine.executing()) {
        StepList& list = engine.run.steps;
        list.records[size_t(list.count)].independentLines = 1;
        list.records[size_t(list.count)].eitherWay = 1;
        PushCallbackStep(engine, LogOrientation, 1, 1);
        return;
    }
    // Gating on the first line gives one entry per step rather than one per line.
    if (engine.run.cursor.firstLineOfStep) ranByColumns.push_back(engine.run.cursor.columns);
    CopyInputToOutput(engine, {});
}

// A step alike either way runs by rows in its turn by columns unless
// something on it depends on the way its lines run: then it keeps to
// columns. Progress counts the lines as they run.
TEST(EitherWay, StepsThatCouldTellKeepToColumns) {
    // The picture is 30 wide and 20 high, so the progress total reveals which way each step ran.
    const DibPtr input = coordinatePicture(30, 20);
    const struct {
        const char* name;
        std::function<void(ImageEngine&, StepRecord&)> change;
        int32_t columns;
    } cases[] = {
        {"nothing", [](ImageEngine&, StepRecord&) {}, 0},
        {"a pixel-by-pixel operation", [](ImageEngine& e, StepRecord&) { ApplyColourOp(e, kMultiply, 50, 0); }, 0},
        {"a tone block", [](ImageEngine&, StepRecord& r) { r.stageParams[0] = 30; }, 0},
        {"an operation drawing chance", [](ImageEngine& e, StepRecord&) { ApplyColourOp(e, OpWord{103}, 50, 0); }, 1},
        {"an operation reaching along the line", [](ImageEngine& e, StepRecord&) { ApplyColourOp(e, kLineShift, 5, 0); }, 1},
        {"another stage", [](ImageEngine&, StepRecord& r) { r.stageParams[kPaletteLevels] = 4; }, 1},
        {"input noise",
         [](ImageEngine&, StepRecord& r) {
             r.inputAdjustments[kInputNoiseProbability] = 50;
             r.inputAdjustments[kInputNoiseStrength] = 50;
         },
         1},
        {"lines that depend on one another", [](ImageEngine&, StepRecord& r) { r.independentLines = 0; }, 1},
        {"a sampled copy its operation writes",
         [](ImageEngine& e, StepRecord& r) {
             KeepCopyA(e);
             r.sampledCopies = kSampledCopyA;
             ApplyColourOp(e, kSaveToCopyA, 100, 0);
         },
         1},
    };
    for (const auto& [name, change, columns] : cases) {
        ImageEngine engine;
        engine.resetRun();
        LogOrientation(engine, {});
        LogOrientation(engine, {});
        // Two logging steps are recorded and only the second, records[1], is changed. The first,
        // unchanged, must go by rows (0), and the second keeps to columns when its change could
        // tell the difference.
        change(engine, engine.run.steps.records[1]);
        // total starts at -1, so a progress total that is never reported fails the check.
        int32_t total = -1, done = 0;
        engine.progress = {true, [&](int32_t t) { total = t; }, [&] { ++done; }, nullptr};
        // ranByColumns is shared across cases and must be emptied before each run.
        ranByColumns.clear();
        ASSERT_NE(ExecuteSteps(engine, input.get()), nullptr) << name;
        EXPECT_EQ(ranByColumns, (std::vector<int32_t>{0, columns})) << name;
        // The first step always runs 20 rows. The second runs 30 columns or 20 rows, so input
        // noise, for example, gives 20 + 30 = 50, and every line must be counted as done.
        EXPECT_EQ(total, 20 + (columns ? 30 : 20)) << name;
        EXPECT_EQ(done, total) << name;
    }
}

}  // namespace
}  // namespace kestrova
