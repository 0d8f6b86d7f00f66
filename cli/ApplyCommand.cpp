// kestrova-cli apply: renders effects on a picture as Apply does, chaining
// them when several are given, and saves the result as Save does.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/EffectRunner.h"
#include "framework/LookRecipe.h"
#include "picture/PictureFiles.h"
#include "picture/PngWriter.h"

namespace kestrova::cli {
namespace {

// Printed by --help or -h, after which runApply returns kExitDone at once, whatever other
// arguments were given.
constexpr const char* kApplyHelp =
    "usage: kestrova-cli apply INPUT OUTPUT --effect C:E [parameters] [--effect C:E [parameters]]...\n"
    "                          [--point X,Y] [--resolution N] [--scaling N] [--time]\n"
    "                          [--steps N]\n"
    "       kestrova-cli apply INPUT OUTPUT --recipe FROM.png [--effect C:E [parameters]]... [options]\n"
    "\n"
    "Loads INPUT as the editor does, renders effect E of category C (see\n"
    "'kestrova-cli list') at its default parameters, and saves OUTPUT as Save\n"
    "does. Each further --effect works on the previous result. Parameters after\n"
    "an --effect change that effect's defaults:\n"
    "  --slider ROW=V    the slider in row ROW (0..11)\n"
    "  --combo ROW=I     item I of the ROW-th drop-down list (0..4)\n"
    "  --check ROW=0|1   the ROW-th check box (0..4)\n"
    "  --param LABEL=V   the parameter with this English label; LABEL#2 for its\n"
    "                    second occurrence\n"
    "A slider value outside its range is clamped (with a warning) when the slider\n"
    "clamps what is typed into it.\n"
    "\n"
    "  --recipe FROM.png replays the chain of effects saved with FROM.png (by the\n"
    "                    editor or by this command), at its working resolution\n"
    "                    and scaling unless they are given; further --effect\n"
    "                    options work on its result\n"
    "  --point X,Y       the picked point, in 1/10,000 of width and height, for the\n"
    "                    --effect options (a recipe's effects keep their own)\n"
    "  --resolution N    working-resolution preset 0..33 (default 15)\n"
    "  --scaling N       scaling algorithm 0..4 (default 2)\n"
    "  --time            print each effect's run time\n"
    "  --steps N         run only the first N steps of the last effect, to look\n"
    "                    at its picture halfway (--time tells how many it has)\n"
    "OUTPUT, when a PNG file, holds the chain of effects that made it.\n"
    "Ctrl-C stops a run; nothing is written then.\n";

// A picked point outside the picture: none in force.
constexpr int32_t kNoPoint = 10000;

// One --slider, --combo, --check or --param given after an --effect: option keeps which of the
// four it was, target the text before the last '=' (a row number, or a label possibly ending in
// #N), value the number after it.
struct Override {
    std::string option, target;
    int32_t value;
};

// One effect to run, in order. A request from --effect has overrides and no replayed step; a
// request built from a recipe has no overrides and carries its LookStep, and runApply picks its
// path by whether replayed is set.
struct EffectRequest {
    int32_t category, effect;
    std::vector<Override> overrides;
    std::optional<LookStep> replayed;  // a step of a recipe, with its own values and point
};

// The look saved with a picture file, checked against the effects this
// program has: an empty reason on success.
std::optional<Look> readRecipe(const std::string& path, EffectRunner& runner, std::string& reason) {
    // Each stage fills reason and yields nullopt on failure: the text chunk under kLookChunk, then
    // its parsing, then setting up every step on the runner; the first step that fails stops the
    // check.
    const std::optional<std::string> text = readPngText(path, kLookChunk, reason);
    if (!text) return std::nullopt;
    std::optional<Look> look = parseLook(*text, reason);
    if (!look) return std::nullopt;
    // The steps are set up here only to check them; runApply calls setUpLookStep again for each
    // step just before rendering it.
    for (const LookStep& step : look->steps)
        if (!setUpLookStep(runner.panel, runner.engine, step, reason)) return std::nullopt;
    return look;
}

// Splits "TARGET=VALUE".
std::optional<std::pair<std::string, int32_t>> assignment(const std::string& text) {
    // rfind takes the last '=', so a label holding '=' keeps it: "a=b=5" gives target "a=b" and
    // value 5; a leading '=' (empty target) or a value parseNumber refuses gives nullopt.
    const auto equals = text.rfind('=');
    if (equals == std::string::npos || equals == 0) return std::nullopt;
    const auto value = parseNumber(text.substr(equals + 1));
    if (!value) return std::nullopt;
    return std::pair{text.substr(0, equals), *value};
}

// Applies one override to the selected effect; an empty result is success.
std::string applyOverride(EffectRunner& runner, const Override& o, bool warn) {
    ParamSlot* slot = nullptr;
    if (o.option == "--param") {
        std::string label = o.target;
        int32_t occurrence = 0;
        // LABEL#N counts from 1 and byLabel gets N-1: "Size#2" looks up "Size" with occurrence 1.
        // The last '#' is used, and an N below 1 or not a number is an error.
        if (const auto hash = label.rfind('#'); hash != std::string::npos) {
            const auto n = parseNumber(label.substr(hash + 1));
            if (!n || *n < 1) return "bad occurrence in '" + o.target + "'";
            occurrence = *n - 1;
            label.resize(hash);
        }
        slot = runner.byLabel(label, occurrence);
    } else {
        const auto row = parseNumber(o.target);
        if (!row) return "'" + o.target + "' is not a row number";
        // Any option other than --slider and --combo is taken as --check here, since runApply
        // builds overrides only for the four options.
        slot = o.option == "--slider" ? runner.slider(*row) : o.option == "--combo" ? runner.combo(*row) : runner.check(*row);
    }
    if (!slot) return "the effect has no such parameter";
    // Only drop-down items are range-checked here, against countLabels of the slot's label: in a
    // four-item list, 3 passes and 4 is refused. Other values go to setValue, whose clamped flag
    // drives the warning.
    if (slot->kind == kSlotCombo && (o.value < 0 || o.value >= countLabels(slot->label)))
        return "item " + std::to_string(o.value) + " is not in the list (0.." + std::to_string(countLabels(slot->label) - 1) + ")";
    bool clamped = false;
    runner.setValue(*slot, o.value, clamped);
    // warn is true only in runApply's checking pass; the pass before each render reapplies the
    // overrides with false, so each warning is printed once.
    if (clamped && warn)
        std::cerr << "kestrova-cli: warning: " << o.option << ' ' << o.target << ": " << o.value
                  << " is outside " << slot->minimum << ".." << slot->maximum << "; clamped\n";
    return {};
}

}  // namespace

// Arguments are read in one pass: --help ends it at once, --time takes no value, anything not
// starting with '-' (or a lone "-", being shorter than two characters) is a file name, and every
// other option takes the next argument as its value.
int runApply(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    std::vector<EffectRequest> effects;
    std::optional<std::pair<int32_t, int32_t>> point;
    ImagingSettings settings;
    int32_t resolution = DefaultWorkingResolution;
    bool resolutionGiven = false, scalingGiven = false;
    std::string recipe;
    bool time = false;
    std::optional<int32_t> stepLimit;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kApplyHelp;
            return kExitDone;
        }
        if (arg == "--time") {
            time = true;
            continue;
        }
        if (arg.size() < 2 || arg[0] != '-') {
            files.push_back(arg);
            continue;
        }
        // Checked before the value is read, so args[++i] never reads past the end.
        if (i + 1 >= args.size()) return fail(kExitUsage, arg, "needs a value (see kestrova-cli apply --help)");
        const std::string& value = args[++i];
        if (arg == "--effect") {
            const auto name = parseEffectName(value);
            if (!name) return fail(kExitUsage, "--effect", "expects CATEGORY:EFFECT, not '" + value + "'");
            // Each --effect starts a new request, and the parameter options that follow attach to
            // the latest one; that is why they are refused before any --effect.
            effects.push_back({name->first, name->second, {}});
        } else if (arg == "--slider" || arg == "--combo" || arg == "--check" || arg == "--param") {
            if (effects.empty()) return fail(kExitUsage, arg, "comes before any --effect");
            const auto set = assignment(value);
            if (!set) return fail(kExitUsage, arg, "expects NAME=NUMBER, not '" + value + "'");
            effects.back().overrides.push_back({arg, set->first, set->second});
        } else if (arg == "--point") {
            const auto comma = value.find(',');
            const auto x = parseNumber(value.substr(0, comma));
            // Without a comma, substr(0, npos) takes the whole text as X and Y stays empty, so
            // "500" is refused.
            const auto y = comma == std::string::npos ? std::nullopt : parseNumber(value.substr(comma + 1));
            if (!x || !y) return fail(kExitUsage, "--point", "expects X,Y, not '" + value + "'");
            point = std::pair{*x, *y};
        } else if (arg == "--resolution" || arg == "--scaling") {
            if (const std::string problem = applyImagingOption(arg, value, settings); !problem.empty())
                return fail(kExitUsage, arg, problem);
            // applyImagingOption has already accepted the value, so parseNumber cannot be empty
            // here. The given flags keep a recipe from replacing what the command line set.
            if (arg == "--resolution") resolution = *parseNumber(value);
            (arg == "--resolution" ? resolutionGiven : scalingGiven) = true;
        } else if (arg == "--steps") {
            const auto limit = parseNumber(value);
            if (!limit || *limit < 0) return fail(kExitUsage, arg, "expects a number of steps, not '" + value + "'");
            stepLimit = *limit;
        } else if (arg == "--recipe") {
            if (!recipe.empty()) return fail(kExitUsage, arg, "given twice");
            recipe = value;
        } else {
            return fail(kExitUsage, arg, "unknown option (see kestrova-cli apply --help)");
        }
    }
    if (files.size() != 2) return fail(kExitUsage, "apply", "expects INPUT and OUTPUT (see --help)");
    if (effects.empty() && recipe.empty()) return fail(kExitUsage, "apply", "expects at least one --effect C:E or a --recipe");

    // Check every effect and parameter before the picture is loaded.
    EffectRunner runner;
    // A recipe's resolution and scaling are used only where the command line gave none, and its
    // steps go in front of the --effect requests, so those work on the recipe's result.
    if (!recipe.empty()) {
        std::string reason;
        const std::optional<Look> look = readRecipe(recipe, runner, reason);
        if (!look) return fail(kExitInputUnreadable, recipe, "no look to replay: " + reason);
        if (!resolutionGiven) {
            resolution = look->resolution;
            settings.workingResolution = workingResolution(resolution);
        }
        if (!scalingGiven) settings.scaling = static_cast<ScalingAlgorithm>(look->scaling);
        std::vector<EffectRequest> replayed;
        for (const LookStep& step : look->steps) replayed.push_back({step.category, step.effect, {}, step});
        effects.insert(effects.begin(), replayed.begin(), replayed.end());
    }
    // This pass selects each --effect and applies its overrides only to check them, so a bad name
    // or parameter fails with kExitUsage before the picture is loaded; replayed steps were checked
    // by readRecipe.
    for (const EffectRequest& request : effects) {
        if (request.replayed) continue;
        const std::string name = std::to_string(request.category) + ":" + std::to_string(request.effect);
        std::string reason;
        if (!runner.select(request.category, request.effect, reason)) return fail(kExitUsage, name, reason);
        for (const Override& o : request.overrides) {
            const std::string problem = applyOverride(runner, o, true);
            if (!problem.empty()) return fail(kExitUsage, name + " " + o.option + " " + o.target, problem);
        }
    }

    PictureRecord record;
    std::string reason;
    // settings by now hold the resolution and scaling from the command line or the recipe, so they
    // govern the loading too.
    DibPtr picture = loadPicture(files[0], settings, record, reason);
    if (!picture) return fail(kExitInputUnreadable, files[0], reason);
    warn(files[0], record.warning);

    // made records the chain actually run, replayed steps included, so the saved PNG can be given
    // back as --recipe.
    Look made{resolution, static_cast<int32_t>(settings.scaling), {}};
    // From here Ctrl-C sets the flag interrupted() reads; a render that then returns no picture is
    // reported as aborted and the function returns before savePicture, so nothing is written.
    installInterruptHandler();
    for (const EffectRequest& request : effects) {
        std::optional<std::pair<int32_t, int32_t>> stepPoint = point;
        // A replayed step keeps its own point and ignores --point. These calls were checked in the
        // first pass, so their results are not checked again.
        if (request.replayed) {
            setUpLookStep(runner.panel, runner.engine, *request.replayed, reason);
            stepPoint = request.replayed->point;
        } else {
            runner.select(request.category, request.effect, reason);
            for (const Override& o : request.overrides) applyOverride(runner, o, false);
        }
        // With no point in force the step is recorded as {10000, 10000}, while render gets the
        // empty optional.
        const int32_t pickPoint[2] = {stepPoint ? stepPoint->first : kNoPoint, stepPoint ? stepPoint->second : kNoPoint};
        made.steps.push_back(lookStepFromPanel(runner.panel, pickPoint));
        const auto start = std::chrono::steady_clock::now();
        // Requests are compared by address, so the step limit reaches only the last one and every
        // earlier effect runs in full.
        const bool last = &request == &effects.back();
        picture = runner.render(*picture, stepPoint, last ? stepLimit : std::nullopt);
        const std::string name = std::to_string(request.category) + ":" + std::to_string(request.effect);
        if (!picture) return fail(kExitRunFailed, name, interrupted() ? "aborted" : "the run failed");
        if (time) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // The count is read from the engine after the render, so it tells how many steps that
            // effect has, which is what --steps limits.
            std::printf("%s: %.4f seconds, %d steps\n", name.c_str(), seconds, int(runner.engine.run.steps.count));
        }
    }
    // This replaces whatever look loadPicture put in the record, so the output holds only the
    // chain run here.
    record.look = formatLook(made);
    if (!savePicture(files[1], *picture, record, settings.scaling, reason)) return fail(kExitOutputNotWritten, files[1], reason);
    return kExitDone;
}

}  // namespace kestrova::cli
