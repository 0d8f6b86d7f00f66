#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova::cli {

// One cell of a contact picture: a label and the steps it records on the
// engine before the picture runs through them.
struct ContactEntry {
    std::string label;
    std::function<void(ImageEngine&)> record;
};

// A family of primitives shown together; each family file registers itself
// with a static ContactFamily, so adding a family touches no other file.
struct ContactFamily {
    ContactFamily(const char* name, const char* summary, std::vector<ContactEntry> (*entries)());
};

struct RegisteredContactFamily {
    const char* name;
    const char* summary;
    std::vector<ContactEntry> (*entries)();
};
const std::vector<RegisteredContactFamily>& ContactFamilies();

}  // namespace kestrova::cli
