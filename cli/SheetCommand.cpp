// kestrova-cli sheet: every built effect of a category at its defaults on one
// picture, in one labelled grid, so a whole category can be seen at a glance.

#include <iostream>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/EffectRunner.h"
#include "cli/LabelledGrid.h"
#include "framework/LabelString.h"
#include "framework/ParameterVariants.h"
#include "picture/PictureFiles.h"

namespace kestrova::cli {
namespace {

constexpr const char* kSheetHelp =
    "usage: kestrova-cli sheet INPUT OUTPUT --category C [--size N]\n"
    "       kestrova-cli sheet INPUT OUTPUT --variants N --effect C:E [--seed S] [--size N]\n"
    "\n"
    "Renders every built effect of category C (0..7) at its default parameters\n"
    "on INPUT, fitted into N x N pixels (default 160), and writes one PNG with\n"
    "the results in a grid, each under its number and name. The labels follow\n"
    "KESTROVA_LANG (en, ja, la) or the locale.\n"
    "\n"
    "With --variants, renders effect E of category C with N (1..100) random\n"
    "parameter sets instead, each under its values (sliders / lists / checks):\n"
    "every slider anywhere on its step grid, every list item and check state\n"
    "alike likely. The same seed S (default 1) gives the same sheet.\n";

// This caps --variants, and the same constant is used in the error message, so the message stays
// in step with the check.
constexpr int32_t kMaxVariants = 100;

// The variants sheet: one effect, many random parameter sets.
int runVariants(const std::vector<std::string>& files, const std::pair<int32_t, int32_t>& name, int32_t count,
                uint32_t seed, int32_t size) {
    EffectRunner runner;
    std::string reason;
    const std::string effect = std::to_string(name.first) + ":" + std::to_string(name.second);
    // select is called without setupOnly, so an effect that does not exist or is not built ends in
    // a usage error.
    if (!runner.select(name.first, name.second, reason)) return fail(kExitUsage, effect, reason);
    // The variants are made from the panel's definitions for this effect, so select must run
    // first. The same seed gives the same list.
    const std::vector<LookStep> variants = parameterVariants(runner.panel, count, seed);

    ImagingSettings settings;
    // The picture is fitted into size x size, the same as a grid cell, so place receives a picture
    // that already fits.
    settings.workingResolution = {size, size};
    PictureRecord pictureRecord;
    const DibPtr picture = loadPicture(files[0], settings, pictureRecord, reason);
    if (!picture) return fail(kExitInputUnreadable, files[0], reason);
    warn(files[0], pictureRecord.warning);

    LabelledGrid grid(variants.size(), size);
    installInterruptHandler();
    for (size_t i = 0; i < variants.size(); ++i) {
        // Each variant is put on the panel before render, which records the panel as it stands.
        putOnPanel(runner.panel, variants[i]);
        const DibPtr result = runner.render(*picture, std::nullopt);
        // Only an abort stops the sheet. A render that fails for another reason still gets a cell
        // marked "failed".
        if (!result && interrupted()) return fail(kExitRunFailed, files[0], "aborted");
        grid.place(i, result.get(), variantLabel(variants[i]));
    }
    if (!grid.save(files[1], reason)) return fail(kExitOutputNotWritten, files[1], reason);
    std::cout << "kestrova-cli: " << files[1] << ": " << variants.size() << " variants of effect " << effect
              << " (seed " << seed << ")\n";
    return kExitDone;
}

}  // namespace

int runSheet(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    std::optional<int32_t> category, variants;
    std::optional<std::pair<int32_t, int32_t>> effect;
    uint32_t seed = 1;
    int32_t size = 160;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kSheetHelp;
            return kExitDone;
        }
        if (arg == "--category" || arg == "--size") {
            // A missing or unparseable value becomes -1, which both range checks refuse. For
            // example, --size at the end of the line gives "expects 16 to 1024 pixels".
            const int32_t value = i + 1 < args.size() ? parseNumber(args[++i]).value_or(-1) : -1;
            if (arg == "--category") {
                if (value < 0 || value >= kCategories) return fail(kExitUsage, arg, "expects 0 to 7");
                category = value;
            } else {
                if (value < 16 || value > 1024) return fail(kExitUsage, arg, "expects 16 to 1024 pixels");
                size = value;
            }
        } else if (arg == "--variants" || arg == "--effect" || arg == "--seed") {
            if (i + 1 >= args.size()) return fail(kExitUsage, arg, "needs a value (see kestrova-cli sheet --help)");
            const std::string& value = args[++i];
            if (arg == "--effect") {
                effect = parseEffectName(value);
                if (!effect) return fail(kExitUsage, arg, "expects CATEGORY:EFFECT, not '" + value + "'");
            } else if (arg == "--seed") {
                // Any 32-bit pattern; a negative number is taken as one.
                const std::optional<int32_t> number = parseNumber(value);
                if (!number) return fail(kExitUsage, arg, "expects a whole number, not '" + value + "'");
                // The bits are kept as they are, so a seed of -1 becomes 4294967295.
                seed = static_cast<uint32_t>(*number);
            } else {
                // Zero, negative and unparseable counts all end in the same range error.
                variants = parseNumber(value);
                if (!variants || *variants < 1 || *variants > kMaxVariants)
                    return fail(kExitUsage, arg, "expects 1 to " + std::to_string(kMaxVariants));
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            return fail(kExitUsage, arg, "unknown option (see kestrova-cli sheet --help)");
        } else {
            files.push_back(arg);
        }
    }
    // Either --variants or --effect chooses the variants mode, which needs both of them and no
    // --category. --size applies in both modes.
    if (variants || effect) {
        if (files.size() != 2 || !variants || !effect || category)
            return fail(kExitUsage, "sheet", "expects INPUT OUTPUT --variants N --effect C:E");
        return runVariants(files, *effect, *variants, seed, size);
    }
    if (files.size() != 2 || !category) return fail(kExitUsage, "sheet", "expects INPUT OUTPUT --category C");

    EffectRunner runner;
    const CategoryRecord& record = runner.panel.categories[*category];
    std::vector<int32_t> built;
    // Only built effects get a cell, so the grid is sized by how many there are.
    for (int32_t e = 0; e < record.count; ++e)
        if (runner.panel.effectAvailable(*category, e)) built.push_back(e);
    // If none of the category's effects is built, the command stops with the run-failed code.
    if (built.empty())
        return fail(kExitRunFailed, "category " + std::to_string(*category), "none of its effects is built yet");

    ImagingSettings settings;
    settings.workingResolution = {size, size};
    PictureRecord pictureRecord;
    std::string reason;
    const DibPtr picture = loadPicture(files[0], settings, pictureRecord, reason);
    if (!picture) return fail(kExitInputUnreadable, files[0], reason);
    warn(files[0], pictureRecord.warning);

    LabelledGrid grid(built.size(), size);
    installInterruptHandler();
    for (size_t i = 0; i < built.size(); ++i) {
        const int32_t effect = built[i];
        // The result of select is not checked, because only effects already found available are in
        // the list.
        runner.select(*category, effect, reason);
        const DibPtr result = runner.render(*picture, std::nullopt);
        if (!result && interrupted()) return fail(kExitRunFailed, files[0], "aborted");
        // Each cell is labelled with the effect's index and its name, in the language labelString
        // uses.
        grid.place(i, result.get(), std::to_string(effect) + " " + labelString(&record.effects[effect]));
    }
    if (!grid.save(files[1], reason)) return fail(kExitOutputNotWritten, files[1], reason);
    std::cout << "kestrova-cli: " << files[1] << ": " << built.size() << " effects of category " << *category << '\n';
    return kExitDone;
}

}  // namespace kestrova::cli
