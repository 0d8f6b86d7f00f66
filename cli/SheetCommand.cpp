// kestrova-cli sheet: every built effect of a category at its defaults on one
// picture, in one labelled grid, so a whole category can be seen at a glance.

#include <iostream>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/EffectRunner.h"
#include "cli/LabelledGrid.h"
#include "framework/LabelString.h"
#include "picture/PictureFiles.h"

namespace kestrova::cli {
namespace {

constexpr const char* kSheetHelp =
    "usage: kestrova-cli sheet INPUT OUTPUT --category C [--size N]\n"
    "\n"
    "Renders every built effect of category C (0..7) at its default parameters\n"
    "on INPUT, fitted into N x N pixels (default 160), and writes one PNG with\n"
    "the results in a grid, each under its number and name. The labels follow\n"
    "KESTROVA_LANG (en, ja, la) or the locale.\n";

}  // namespace

int runSheet(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    std::optional<int32_t> category;
    int32_t size = 160;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kSheetHelp;
            return kExitDone;
        }
        if (arg == "--category" || arg == "--size") {
            const int32_t value = i + 1 < args.size() ? parseNumber(args[++i]).value_or(-1) : -1;
            if (arg == "--category") {
                if (value < 0 || value >= kCategories) return fail(kExitUsage, arg, "expects 0 to 7");
                category = value;
            } else {
                if (value < 16 || value > 1024) return fail(kExitUsage, arg, "expects 16 to 1024 pixels");
                size = value;
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            return fail(kExitUsage, arg, "unknown option (see kestrova-cli sheet --help)");
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2 || !category) return fail(kExitUsage, "sheet", "expects INPUT OUTPUT --category C");

    EffectRunner runner;
    const CategoryRecord& record = runner.panel.categories[*category];
    std::vector<int32_t> built;
    for (int32_t e = 0; e < record.count; ++e)
        if (runner.panel.effectAvailable(*category, e)) built.push_back(e);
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
        runner.select(*category, effect, reason);
        const DibPtr result = runner.render(*picture, std::nullopt);
        if (!result && interrupted()) return fail(kExitRunFailed, files[0], "aborted");
        grid.place(i, result.get(), std::to_string(effect) + " " + labelString(&record.effects[effect]));
    }
    if (!grid.save(files[1], reason)) return fail(kExitOutputNotWritten, files[1], reason);
    std::cout << "kestrova-cli: " << files[1] << ": " << built.size() << " effects of category " << *category << '\n';
    return kExitDone;
}

}  // namespace kestrova::cli
