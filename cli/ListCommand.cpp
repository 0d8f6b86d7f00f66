// kestrova-cli list: the whole catalog, as a person reads it or as data.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <iostream>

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

// A label's three texts as stored.
QJsonObject texts(const LabelText& label) {
    // A missing text becomes an empty string, so each object always has all three keys.
    return {{"en", QString::fromUtf8(label.english ? label.english : "")},
            {"ja", QString::fromUtf8(label.japanese ? label.japanese : "")},
            {"la", QString::fromUtf8(label.latin ? label.latin : "")}};
}

void print(const QJsonObject& document) {
    std::cout << QJsonDocument(document).toJson(QJsonDocument::Indented).toStdString();
}

const char* pickName(uint64_t flags) {
    // Only the pick-mode bits are compared, and any value other than the three named ones reads as
    // "none".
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
    // Any positive mode other than hex and octal is reported as hundredths; zero and negative
    // modes are reported as decimal.
    return mode > 0 ? "hundredths" : "decimal";
}

// The parameters the selected effect defined, in definition order, added
// to the effect's object.
void addParameters(EffectRunner& runner, QJsonObject& effect) {
    // Each row is tested for all three kinds, so one row can add an entry to more than one array.
    QJsonArray sliders, combos, checks;
    for (int32_t row = 0; row < kPanelRows; ++row) {
        if (const ParamSlot* s = runner.slider(row)) {
            sliders.append(QJsonObject{{"row", row},
                                       {"label", texts(*s->label)},
                                       {"min", s->minimum},
                                       {"max", s->maximum},
                                       {"default", s->defaultValue},
                                       {"step", s->step},
                                       {"display", displayName(s->displayMode)},
                                       {"link", s->linkGroup},
                                       {"colour", (s->label->flags & ColourParameterMark) != 0}});
        }
        if (const ParamSlot* s = runner.combo(row)) {
            QJsonArray items;
            // A combo's label points to its item list, which ends at the first entry without an
            // English text. Each item reports its own pick mode.
            for (const LabelText* item = s->label; item && item->english; ++item) {
                QJsonObject entry = texts(*item);
                entry["pick"] = pickName(item->flags);
                items.append(entry);
            }
            combos.append(QJsonObject{{"row", row}, {"items", items}, {"default", s->defaultValue}});
        }
        if (const ParamSlot* s = runner.check(row))
            checks.append(QJsonObject{{"row", row}, {"label", texts(*s->label)}, {"default", s->defaultValue}});
    }
    effect["sliders"] = sliders;
    effect["combos"] = combos;
    effect["checks"] = checks;
}

void printJson(EffectRunner& runner) {
    CAdjustCtrl& panel = runner.panel;
    QJsonArray categories;
    for (int32_t c = 0; c < kCategories; ++c) {
        const CategoryRecord& category = panel.categories[c];
        QJsonArray effects;
        for (int32_t e = 0; e < category.count; ++e) {
            const LabelText& entry = category.effects[e];
            // Availability is read separately, because select with setupOnly skips the built
            // check, so the parameters of an unbuilt effect are listed too.
            const bool available = panel.effectAvailable(c, e);
            std::string reason;
            runner.select(c, e, reason, true);
            QJsonObject effect{{"index", e},
                               {"global", category.firstIndex + e},
                               {"names", texts(entry)},
                               {"pick", pickName(entry.flags)},
                               {"available", available}};
            addParameters(runner, effect);
            effects.append(effect);
        }
        categories.append(QJsonObject{{"index", c},
                                      {"names", texts(*category.name)},
                                      {"first", category.firstIndex},
                                      {"count", category.count},
                                      {"effects", effects}});
    }
    print({{"categories", categories}});
}

void printText(EffectRunner& runner) {
    CAdjustCtrl& panel = runner.panel;
    int32_t built = 0;
    for (int32_t c = 0; c < kCategories; ++c) {
        const CategoryRecord& category = panel.categories[c];
        // labelString gives the text in the language set by --lang, while the JSON forms always
        // hold all three languages.
        std::cout << labelString(category.name) << " (" << category.count << ")\n";
        for (int32_t e = 0; e < category.count; ++e) {
            const bool available = panel.effectAvailable(c, e);
            // A true availability adds 1 and a false one adds 0.
            built += available;
            std::cout << "  " << c << ':' << e << "  " << labelString(&category.effects[e])
                      << (available ? "" : "  [not built yet]") << '\n';
        }
    }
    std::cout << panel.totalEffects << " effects, " << built << " built\n";
}

void printHits(EffectRunner& runner, const std::string& query, bool json) {
    const CAdjustCtrl& panel = runner.panel;
    // Each hit names a category and an effect index, and both are used to look up the entry and
    // its availability.
    const std::vector<EffectHit> hits = searchEffects(panel.categories, query);
    QJsonArray found;
    for (const EffectHit& hit : hits) {
        const CategoryRecord& category = panel.categories[hit.category];
        const LabelText& entry = category.effects[hit.effect];
        const bool available = panel.effectAvailable(hit.category, hit.effect);
        if (json) {
            found.append(QJsonObject{{"category", hit.category},
                                     {"index", hit.effect},
                                     {"names", texts(entry)},
                                     {"available", available}});
        } else {
            std::cout << hit.category << ':' << hit.effect << "  " << labelString(&entry) << "  ("
                      << labelString(category.name) << ')' << (available ? "" : "  [not built yet]") << '\n';
        }
    }
    if (json) print({{"search", QString::fromStdString(query)}, {"hits", found}});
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
            // The language is set during parsing, before anything is printed.
            if (lang == "en") setLanguage(LanguageEnglish);
            else if (lang == "ja") setLanguage(LanguageJapanese);
            else if (lang == "la") setLanguage(LanguageLatin);
            else return fail(kExitUsage, "--lang", "expects en, ja or la, not '" + lang + "'");
        } else {
            return fail(kExitUsage, args[i], "unknown option (see kestrova-cli list --help)");
        }
    }
    // The runner is built only after all arguments are accepted. --search takes precedence, and
    // --json then only picks its output form.
    EffectRunner runner;
    if (search) printHits(runner, query, json);
    else if (json) printJson(runner);
    else printText(runner);
    return kExitDone;
}

}  // namespace kestrova::cli
