#pragma once

#include <string>
#include <vector>

namespace kestrova {

// The command line as the editor reads it: the first plain argument names the
// picture to open; flags and later arguments are ignored. A file manager that
// opens a picture with Kestrova passes its path this way.
class CMyCommandLineInfo {
public:
    // Called once per argument, in order.
    void ParseParam(const std::string& token, bool isFlag, bool isLast);

    std::string picturePath;
};

// Whether an argument is a flag: it starts with '-' and is more than "-".
// After "--" no argument is a flag, so a picture named "-x.png" can be given.
CMyCommandLineInfo parseCommandLine(const std::vector<std::string>& arguments);

}  // namespace kestrova
