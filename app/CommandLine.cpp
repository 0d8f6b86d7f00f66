/*
 * Turns the argument list into a CMyCommandLineInfo. parseCommandLine marks each token as a flag
 * or a plain argument, and flags stop at the first "--". ParseParam keeps only the first plain
 * token, as picturePath.
 */
#include "app/CommandLine.h"

namespace kestrova {

void CMyCommandLineInfo::ParseParam(const std::string& token, bool isFlag, bool /*isLast*/) {
    if (!isFlag && picturePath.empty()) picturePath = token;
}

CMyCommandLineInfo parseCommandLine(const std::vector<std::string>& arguments) {
    CMyCommandLineInfo info;
    bool flagsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& token = arguments[i];
        if (!flagsEnded && token == "--") {
            flagsEnded = true;
            continue;
        }
        const bool isFlag = !flagsEnded && token.size() > 1 && token[0] == '-';
        info.ParseParam(token, isFlag, i + 1 == arguments.size());
    }
    return info;
}

}  // namespace kestrova
