// kestrova-cli convert: load a picture as the editor does, optionally run it
// through a one-step copy, and save it as Save does.

#include <iostream>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "engine/core/BasicSteps.h"
#include "engine/executor/ExecuteSteps.h"
#include "picture/PictureFiles.h"

namespace kestrova::cli {
namespace {

constexpr const char* kConvertHelp =
    "usage: kestrova-cli convert INPUT OUTPUT [--resolution N] [--scaling N] [--copy-step]\n"
    "\n"
    "Loads INPUT as the editor does (first frame, orientation applied, fitted into\n"
    "the working resolution) and saves OUTPUT as Save does: at INPUT's own size,\n"
    "scaled back with the scaling algorithm. OUTPUT is PNG, or PPM or BMP when its\n"
    "name ends in .ppm or .bmp.\n"
    "\n"
    "  --resolution N  working-resolution preset 0..33 (default 15, 1280 x 1024;\n"
    "                  33 is 8192 x 4320)\n"
    "  --scaling N     0 nearest neighbour, 1 linear, 2 cubic (default), 3 Fant\n"
    "                  (area averaging), 4 high-quality cubic\n"
    "  --copy-step     run the picture through the engine with one copying step\n"
    "                  before saving\n";

}  // namespace

// Parses options and files in one pass, then loads, optionally runs and saves. Each stage that can
// fail has its own exit code: usage 2, unreadable input 3, failed run 5, unwritten output 4.
int runConvert(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    ImagingSettings settings;
    bool copyStep = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help is honoured only if no earlier argument has already failed parsing, since each
        // refusal returns at once.
        if (arg == "--help" || arg == "-h") {
            std::cout << kConvertHelp;
            return kExitDone;
        }
        if (arg == "--copy-step") {
            copyStep = true;
        } else if (arg == "--resolution" || arg == "--scaling") {
            // The value is consumed through args[++i], so the loop does not see it again as a file
            // name.
            if (i + 1 >= args.size()) return fail(kExitUsage, arg, "needs a number");
            if (const std::string problem = applyImagingOption(arg, args[++i], settings); !problem.empty())
                return fail(kExitUsage, arg, problem);
        } else if (arg.size() > 1 && arg[0] == '-') {
            return fail(kExitUsage, arg, "unknown option (see kestrova-cli convert --help)");
        } else {
            files.push_back(arg);
        }
    }
    // Exactly two names are needed, for example "convert a.png" alone is a usage error.
    if (files.size() != 2) return fail(kExitUsage, "convert", "expects INPUT and OUTPUT (see --help)");
    const std::string& input = files[0];
    const std::string& output = files[1];

    PictureRecord record;
    std::string reason;
    DibPtr picture = loadPicture(input, settings, record, reason);
    if (!picture) return fail(kExitInputUnreadable, input, reason);
    warn(input, record.warning);

    if (copyStep) {
        // The handler is installed only when the engine will run, and interrupted() later tells an
        // abort apart from a plain failure.
        installInterruptHandler();
        ImageEngine engine;
        engine.abortRequested = interrupted;
        // The run is reset before CopyInputToOutput records its step, and ExecuteSteps then runs
        // the recorded steps over the loaded picture.
        engine.resetRun();
        CopyInputToOutput(engine, {});
        // A null result replaces the loaded picture here, so the next line must return before
        // anything is saved.
        picture = ExecuteSteps(engine, picture.get());
        if (!picture) return fail(kExitRunFailed, input, interrupted() ? "aborted" : "the run failed");
    }
    // The record from loading carries INPUT's own size, and settings.scaling is the algorithm
    // chosen by --scaling.
    if (!savePicture(output, *picture, record, settings.scaling, reason)) return fail(kExitOutputNotWritten, output, reason);
    return kExitDone;
}

}  // namespace kestrova::cli
