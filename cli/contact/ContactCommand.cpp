// kestrova-cli contact: one family of primitives at chosen settings on one
// picture, in a labelled grid, so a primitive's look can be judged by eye.

#include <iostream>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/LabelledGrid.h"
#include "cli/contact/ContactFamilies.h"
#include "engine/executor/ExecuteSteps.h"
#include "picture/PictureFiles.h"

namespace kestrova::cli {
namespace {

// The vector is a function-local static, built on first call. Family objects from other files can
// therefore push into it during static initialisation, whatever order those files are initialised
// in.
std::vector<RegisteredContactFamily>& registry() {
    static std::vector<RegisteredContactFamily> families;
    return families;
}

// Families are listed in the order they registered. Across files, that order follows static
// initialisation and is not fixed by the language.
std::string usage() {
    std::string text =
        "usage: kestrova-cli contact INPUT OUTPUT --family NAME [--size N]\n"
        "\n"
        "Renders a family of primitives at sample settings on INPUT, fitted into\n"
        "N x N pixels (default 200), and writes one PNG with the results in a grid.\n"
        "\n"
        "Families:\n";
    for (const RegisteredContactFamily& family : ContactFamilies())
        text += std::string("  ") + family.name + "  " + family.summary + "\n";
    return text;
}

}  // namespace

// The constructor only appends to the registry; the object keeps no state of its own.
ContactFamily::ContactFamily(const char* name, const char* summary, std::vector<ContactEntry> (*entries)()) {
    registry().push_back({name, summary, entries});
}

const std::vector<RegisteredContactFamily>& ContactFamilies() { return registry(); }

int runContact(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    std::string familyName;
    int32_t size = 200;
    // Options and file names may come in any order. A lone "-" is taken as a file name, because
    // only arguments longer than one character are checked for a leading dash.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << usage();
            return kExitDone;
        }
        if (arg == "--family") {
            if (i + 1 >= args.size()) return fail(kExitUsage, arg, "expects a family name");
            familyName = args[++i];
        } else if (arg == "--size") {
            // A missing value or an unparsable number becomes -1, which then fails the range
            // check. For example, "--size 8" is rejected and "--size 300" is accepted.
            const int32_t value = i + 1 < args.size() ? parseNumber(args[++i]).value_or(-1) : -1;
            if (value < 16 || value > 1024) return fail(kExitUsage, arg, "expects 16 to 1024 pixels");
            size = value;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return fail(kExitUsage, arg, "unknown option (see kestrova-cli contact --help)");
        } else {
            files.push_back(arg);
        }
    }
    // Exactly two positional arguments, input then output, and a family name are required before
    // anything is loaded.
    if (files.size() != 2 || familyName.empty()) return fail(kExitUsage, "contact", "expects INPUT OUTPUT --family NAME");
    const RegisteredContactFamily* family = nullptr;
    // The loop does not stop at the first match, so if two families registered the same name, the
    // later one is used.
    for (const RegisteredContactFamily& candidate : ContactFamilies())
        if (familyName == candidate.name) family = &candidate;
    if (!family) return fail(kExitUsage, familyName, "no such family (see kestrova-cli contact --help)");

    ImagingSettings settings;
    // The picture is loaded once at size × size working resolution. That same picture is passed to
    // every cell.
    settings.workingResolution = {size, size};
    PictureRecord pictureRecord;
    std::string reason;
    const DibPtr picture = loadPicture(files[0], settings, pictureRecord, reason);
    if (!picture) return fail(kExitInputUnreadable, files[0], reason);

    // entries() is called once. Each call builds the cells' closures anew, and the grid gets one
    // slot per cell.
    const std::vector<ContactEntry> entries = family->entries();
    LabelledGrid grid(entries.size(), size);
    ImageEngine engine;
    for (size_t i = 0; i < entries.size(); ++i) {
        // One engine serves every cell. resetRun is called before each recording, so a cell's
        // steps are recorded on a fresh run rather than after the previous cell's.
        engine.resetRun();
        entries[i].record(engine);
        const DibPtr result = ExecuteSteps(engine, picture.get());
        grid.place(i, result.get(), entries[i].label);
    }
    // The PNG is written once, after all cells have been placed.
    if (!grid.save(files[1], reason)) return fail(kExitOutputNotWritten, files[1], reason);
    std::cout << "kestrova-cli: " << files[1] << ": " << entries.size() << " cells of " << family->name << '\n';
    return kExitDone;
}

}  // namespace kestrova::cli
