// kestrova-cli op: shows what one colour operation does to a picture. Records
// a copying step with the operation attached, runs it over INPUT at its own
// size and writes OUTPUT.

#include <iostream>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/executor/ExecuteSteps.h"
#include "picture/PictureFiles.h"

namespace kestrova::cli {
namespace {

constexpr const char* kOpHelp =
    "usage: kestrova-cli op OPWORD AMOUNT EXTRA INPUT OUTPUT\n"
    "\n"
    "Runs one colour operation over INPUT at its own size (no fitting, no scaling\n"
    "back) and writes OUTPUT (PNG, or PPM or BMP by extension).\n"
    "\n"
    "  OPWORD  operation number in bits 0..7 (1..33 blend modes, 34..188 colour\n"
    "          operations) with the operand, destination and post-processing bits\n"
    "  AMOUNT  the operation's amount, usually a percentage (100 = full effect)\n"
    "  EXTRA   the operation's second parameter; a colour is 0x00BBGGRR\n"
    "\n"
    "Numbers are decimal (negative allowed) or 0x hexadecimal; a hexadecimal\n"
    "number is a 32-bit pattern, so 0x80004000 sets bits 31 and 14.\n";

}  // namespace

int runOp(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        // Help is looked for in every argument before the count is checked, so "op --help" with
        // other words still prints it.
        if (arg == "--help" || arg == "-h") {
            std::cout << kOpHelp;
            return kExitDone;
        }
    }
    // There are no options here, only exactly five positional arguments in a fixed order.
    if (args.size() != 5) return fail(kExitUsage, "op", "expects OPWORD AMOUNT EXTRA INPUT OUTPUT (see --help)");
    const char* names[] = {"OPWORD", "AMOUNT", "EXTRA"};
    int32_t numbers[3];
    // The first three arguments are parsed in order, and names[i] labels the one that fails.
    for (int i = 0; i < 3; ++i) {
        const auto value = parseNumber(args[i]);
        // A hexadecimal argument is a 32-bit pattern, so 0x80004000 arrives as a negative int32_t
        // with bits 31 and 14 set.
        if (!value) return fail(kExitUsage, names[i], "'" + args[i] + "' is not a decimal or 0x hexadecimal number");
        numbers[i] = *value;
    }
    const std::string& input = args[3];
    const std::string& output = args[4];

    // At its own size: a box as large as any picture the program holds.
    ImagingSettings settings;
    settings.workingResolution = {kMaxPictureSide, kMaxPictureSide};
    PictureRecord record;
    std::string reason;
    DibPtr picture = loadPicture(input, settings, record, reason);
    if (!picture) return fail(kExitInputUnreadable, input, reason);
    warn(input, record.warning);

    // The handler is installed before the run, so Ctrl-C during ExecuteSteps can stop it.
    installInterruptHandler();
    ImageEngine engine;
    engine.abortRequested = interrupted;
    engine.resetRun();
    // The copying step is recorded first, and the colour operation is then attached to it with
    // AMOUNT and EXTRA as its two parameters.
    CopyInputToOutput(engine, {});
    ApplyColourOp(engine, OpWord{numbers[0]}, numbers[1], numbers[2]);
    DibPtr result = ExecuteSteps(engine, picture.get());
    // After a failed run, interrupted() decides whether the message says "aborted" or "the run
    // failed".
    if (!result) return fail(kExitRunFailed, input, interrupted() ? "aborted" : "the run failed");
    // The record from loading keeps the input's size, so OUTPUT has the size of INPUT.
    if (!savePicture(output, *result, record, settings.scaling, reason)) return fail(kExitOutputNotWritten, output, reason);
    return kExitDone;
}

}  // namespace kestrova::cli
