#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "picture/PictureFiles.h"

namespace kestrova::cli {

// Exit codes of every command.
enum ExitCode : int {
    kExitDone = 0,
    kExitUsage = 2,
    kExitInputUnreadable = 3,
    kExitOutputNotWritten = 4,
    kExitRunFailed = 5,
};

// A number in decimal (a leading minus allowed) or 0x hexadecimal, where a
// hexadecimal number is a 32-bit pattern (0x80000000 is bit 31 set).
std::optional<int32_t> parseNumber(const std::string& text);

// Prints "kestrova-cli: what: reason" on stderr and returns code.
int fail(int code, const std::string& what, const std::string& reason);

// Prints "kestrova-cli: what: warning: text" on stderr when text is not empty.
void warn(const std::string& what, const std::string& text);

// Applies --resolution N or --scaling N to settings. Returns an empty text on
// success, otherwise the reason the value is refused.
std::string applyImagingOption(const std::string& option, const std::string& value, ImagingSettings& settings);

// True once the user pressed Ctrl-C; the engine's abort callback asks it.
bool interrupted();
void installInterruptHandler();

}  // namespace kestrova::cli
