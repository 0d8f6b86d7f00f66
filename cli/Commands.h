#pragma once

#include <string>
#include <vector>

namespace kestrova::cli {

// Each command takes the arguments after its name and returns an exit code.
int runConvert(const std::vector<std::string>& args);
int runOp(const std::vector<std::string>& args);
int runList(const std::vector<std::string>& args);
int runApply(const std::vector<std::string>& args);
int runSheet(const std::vector<std::string>& args);
int runContact(const std::vector<std::string>& args);

}  // namespace kestrova::cli
