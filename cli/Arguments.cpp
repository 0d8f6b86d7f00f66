/*
 * Helpers shared by the commands: strict decimal or 0x-hex parsing into int32_t, error and warning
 * lines under one "kestrova-cli:" prefix, checks that turn --resolution and --scaling values into
 * ImagingSettings, and a SIGINT handler that only sets a flag read back through interrupted().
 */
#include "cli/Arguments.h"

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace kestrova::cli {
namespace {
volatile std::sig_atomic_t interruptFlag = 0;
extern "C" void onInterrupt(int) { interruptFlag = 1; }
}  // namespace

std::optional<int32_t> parseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // Hex needs a digit after "0x" and is taken as 32 unsigned bits, so 0xFFFFFFFF gives -1; a
    // sign after "0x" is refused although strtoull accepts one.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* begin = text.c_str();
    char* end = nullptr;
    // errno is cleared so only this call's overflow counts, and a non-zero *end refuses trailing
    // text such as "12px".
    errno = 0;
    if (hex) {
        const unsigned long long value = std::strtoull(begin + 2, &end, 16);
        if (errno || *end || value > 0xFFFFFFFFull || begin[2] == '-' || begin[2] == '+') return std::nullopt;
        return static_cast<int32_t>(static_cast<uint32_t>(value));
    }
    const long long value = std::strtoll(begin, &end, 10);
    if (errno || *end || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

int fail(int code, const std::string& what, const std::string& reason) {
    std::cerr << "kestrova-cli: " << what << ": " << reason << '\n';
    return code;
}

void warn(const std::string& what, const std::string& text) {
    if (!text.empty()) std::cerr << "kestrova-cli: " << what << ": warning: " << text << '\n';
}

std::string applyImagingOption(const std::string& option, const std::string& value, ImagingSettings& settings) {
    const auto n = parseNumber(value);
    if (option == "--resolution") {
        if (!n || *n < 0 || *n >= kWorkingResolutionCount)
            return "expects a preset from 0 to " + std::to_string(kWorkingResolutionCount - 1) + ", not '" + value + "'";
        settings.workingResolution = workingResolution(*n);
        return {};
    }
    // Every option other than --resolution is checked as --scaling.
    if (!n || *n < 0 || *n > 4) return "expects 0 to 4, not '" + value + "'";
    settings.scaling = static_cast<ScalingAlgorithm>(*n);
    return {};
}

bool interrupted() { return interruptFlag != 0; }

void installInterruptHandler() { std::signal(SIGINT, onInterrupt); }

}  // namespace kestrova::cli
