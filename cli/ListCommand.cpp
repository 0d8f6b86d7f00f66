// kestrova-cli list: the whole catalog, as a person reads it or as data.

#include <cstdio>
#include <iostream>
#include <sstream>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/EffectRunner.h"
#include "framework/EffectSearch.h"
#include "framework/LabelString.h"

namespace kestrova::cli {
namespace {

constexpr const char* kListHelp =
    "usage: kestrova-cli list [--json] [--lang en|ja|la] [--search TEXT]\n"
    "\n"
    "Lists the eight categories and their effects, as CATEGORY:EFFECT and name\n"
    "(a point-picking effect is marked with a dot; an effect that is not built\n"
    "yet says so). --json writes the catalog as data instead, with every effect's\n"
    "parameters as it defines them, and the texts in all three languages as stored.\n"
    "--search lists only the effects whose name in any of the three languages holds\n"
    "TEXT (case, full or half width and Latin diacritics do not matter), with their\n"
    "category; with --json as data.\n";

std::string quoted(const char* text) {
    std::string out = "\"";
    for (const char* p = text ? text : ""; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

std::string texts(const LabelText& label) {
    return "{\"en\": " + quoted(label.english) + ", \"ja\": " + quoted(label.japanese) +
           ", \"la\": " + quoted(label.latin) + "}";
}

const char* pickName(uint64_t flags) {
    switch (flags & PickModeMask) {
        case PickCentre: return "centre";
        case PickCross: return "cross";
        case PickDirection: return "direction";
        default: return "none";
    }
}

const char* displayName(int32_t mode) {
    if (mode == kDisplayHex) return "hex";
    if (mode == kDisplayOctal) return "octal";
    return mode > 0 ? "hundredths" : "decimal";
}

// The parameters the selected effect defined, in definition order.
std::string parameters(EffectRunner& runner) {
    std::ostringstream sliders, combos, checks;
    const char* separator[3] = {"", "", ""};
    for (int32_t row = 0; row < kPanelRows; ++row) {
        if (const ParamSlot* s = runner.slider(row)) {
            sliders << separator[0] << "{\"row\": " << row << ", \"label\": " << texts(*s->label)
                    << ", \"min\": " << s->minimum << ", \"max\": " << s->maximum << ", \"default\": " << s->defaultValue
                    << ", \"step\": " << s->step << ", \"display\": \"" << displayName(s->displayMode)
                    << "\", \"link\": " << s->linkGroup
                    << ", \"colour\": " << ((s->label->flags & ColourParameterMark) ? "true" : "false") << "}";
            separator[0] = ", ";
        }
        if (const ParamSlot* s = runner.combo(row)) {
            combos << separator[1] << "{\"row\": " << row << ", \"items\": [";
            for (const LabelText* item = s->label; item && item->english; ++item) {
                std::string entry = texts(*item);
                entry.insert(entry.size() - 1, std::string(", \"pick\": \"") + pickName(item->flags) + "\"");
                combos << (item == s->label ? "" : ", ") << entry;
            }
            combos << "], \"default\": " << s->defaultValue << "}";
            separator[1] = ", ";
        }
        if (const ParamSlot* s = runner.check(row)) {
            checks << separator[2] << "{\"row\": " << row << ", \"label\": " << texts(*s->label)
                   << ", \"default\": " << s->defaultValue << "}";
            separator[2] = ", ";
        }
    }
    return "\"sliders\": [" + sliders.str() + "], \"combos\": [" + combos.str() + "], \"checks\": [" + checks.str() +
           "]";
}

void printJson(EffectRunner& runner) {
    CAdjustCtrl& panel = runner.panel;
    std::cout << "{\"categories\": [";
    for (int32_t c = 0; c < kCategories; ++c) {
        const CategoryRecord& category = panel.categories[c];
        std::cout << (c ? ", " : "") << "\n  {\"index\": " << c << ", \"names\": " << texts(*category.name)
                  << ", \"first\": " << category.firstIndex << ", \"count\": " << category.count << ", \"effects\": [";
        for (int32_t e = 0; e < category.count; ++e) {
            const LabelText& entry = category.effects[e];
            const bool available = panel.effectAvailable(c, e);
            std::string reason;
            runner.select(c, e, reason, true);
            const std::string params = parameters(runner);
            std::cout << (e ? "," : "") << "\n    {\"index\": " << e << ", \"global\": " << category.firstIndex + e
                      << ", \"names\": " << texts(entry) << ", \"pick\": \"" << pickName(entry.flags)
                      << "\", \"available\": " << (available ? "true" : "false") << ", " << params << "}";
        }
        std::cout << "]}";
    }
    std::cout << "\n]}\n";
}

void printText(EffectRunner& runner) {
    CAdjustCtrl& panel = runner.panel;
    int32_t built = 0;
    for (int32_t c = 0; c < kCategories; ++c) {
        const CategoryRecord& category = panel.categories[c];
        std::cout << labelString(category.name) << " (" << category.count << ")\n";
        for (int32_t e = 0; e < category.count; ++e) {
            const bool available = panel.effectAvailable(c, e);
            built += available;
            std::cout << "  " << c << ':' << e << "  " << labelString(&category.effects[e])
                      << (available ? "" : "  [not built yet]") << '\n';
        }
    }
    std::cout << panel.totalEffects << " effects, " << built << " built\n";
}

void printHits(EffectRunner& runner, const std::string& query, bool json) {
    const CAdjustCtrl& panel = runner.panel;
    const std::vector<EffectHit> hits = searchEffects(panel.categories, query);
    if (json) std::cout << "{\"search\": " << quoted(query.c_str()) << ", \"hits\": [";
    for (size_t i = 0; i < hits.size(); ++i) {
        const CategoryRecord& category = panel.categories[hits[i].category];
        const LabelText& entry = category.effects[hits[i].effect];
        const bool available = panel.effectAvailable(hits[i].category, hits[i].effect);
        if (json) {
            std::cout << (i ? "," : "") << "\n  {\"category\": " << hits[i].category << ", \"index\": " << hits[i].effect
                      << ", \"names\": " << texts(entry) << ", \"available\": " << (available ? "true" : "false")
                      << "}";
        } else {
            std::cout << hits[i].category << ':' << hits[i].effect << "  " << labelString(&entry) << "  ("
                      << labelString(category.name) << ')' << (available ? "" : "  [not built yet]") << '\n';
        }
    }
    if (json) std::cout << "\n]}\n";
    else std::cout << hits.size() << (hits.size() == 1 ? " effect found\n" : " effects found\n");
}

}  // namespace

int runList(const std::vector<std::string>& args) {
    bool json = false;
    bool search = false;
    std::string query;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::cout << kListHelp;
            return kExitDone;
        }
        if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--search" && i + 1 < args.size()) {
            search = true;
            query = args[++i];
        } else if (args[i] == "--lang" && i + 1 < args.size()) {
            const std::string lang = args[++i];
            if (lang == "en") setLanguage(LanguageEnglish);
            else if (lang == "ja") setLanguage(LanguageJapanese);
            else if (lang == "la") setLanguage(LanguageLatin);
            else return fail(kExitUsage, "--lang", "expects en, ja or la, not '" + lang + "'");
        } else {
            return fail(kExitUsage, args[i], "unknown option (see kestrova-cli list --help)");
        }
    }
    EffectRunner runner;
    if (search) printHits(runner, query, json);
    else if (json) printJson(runner);
    else printText(runner);
    return kExitDone;
}

}  // namespace kestrova::cli
