/*
 * Builds the strings the window and shell show: the title, a save name cut to the system's limits,
 * shell-quoted words and an apply command line, tooltips, the processing-time status and a
 * readable text colour. Each function works alone. The tooltips and status text take their wording
 * through labelString.
 */
#include "app/ShellText.h"

#include <cstdio>
#include <string_view>

#include "framework/LabelString.h"
#include "labels/ShellLabels.h"

namespace kestrova {
namespace {

std::string decimal(int64_t value) { return std::to_string(value); }

// Length of the longest prefix of text within limit bytes that does not end
// inside a UTF-8 sequence.
size_t utf8Prefix(const std::string& text, size_t limit) {
    if (text.size() <= limit) return text.size();
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return end;
}

}  // namespace

std::string windowTitle(const TitleFacts& facts) {
    char numbers[128];
    // selected is shown counting from 1: selected 0, count 12, total 300 gives 1/12(300).
    std::snprintf(numbers, sizeof numbers, "】【%d/%d(%d)】【H:%d W:%d】【", facts.selected + 1, facts.count,
                  facts.total, facts.height, facts.width);
    std::string title = "【";
    title.append(facts.categoryName).append("】【").append(facts.effectName).append(numbers);
    title.append(facts.pictureName).append("】");
    return title;
}

std::string suggestedSaveName(const std::string& pictureName, size_t maxFileNameBytes, size_t maxPathBytes) {
    static const std::string kExtension = ".png";
    std::string base = pictureName;
    // at-- > 0 visits size-1 down to 0 without wrapping. An empty name skips the loop.
    for (size_t at = base.size(); at-- > 0;) {
        const char c = base[at];
        if (c == '.') {
            base.resize(at);
            break;
        }
        if (c == '/' || c == '\\') break;
    }
    // The last component and the whole path must both fit with the extension.
    const size_t slash = base.find_last_of('/');
    // Only '/' marks the folder here. With the default limits, folder "a/" keeps 2 + 251 bytes
    // before ".png". Limits no longer than 4 bytes leave no room.
    const size_t folderBytes = slash == std::string::npos ? 0 : slash + 1;
    const size_t componentRoom = maxFileNameBytes > kExtension.size() ? maxFileNameBytes - kExtension.size() : 0;
    const size_t pathRoom = maxPathBytes > kExtension.size() ? maxPathBytes - kExtension.size() : 0;
    size_t keep = std::min(folderBytes + componentRoom, pathRoom);
    if (keep < base.size()) base.resize(utf8Prefix(base, keep));
    return base + kExtension;
}

std::string shellWord(const std::string& text) {
    const auto plain = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("%+,-./:=@_").find(char(c)) != std::string_view::npos;
    };
    // An empty word forces quoting, and so does any byte outside the set, including every byte of
    // a multibyte character.
    bool quote = text.empty();
    for (const unsigned char c : text) quote = quote || !plain(c);
    if (!quote) return text;
    std::string word = "'";
    // Each quote closes the quoting, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
    for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

std::string applyCommandLine(const ApplyCommand& command) {
    std::string line = "kestrova-cli apply " + shellWord(command.input) + " " + shellWord(command.output) +
                       " --effect " + std::to_string(command.category) + ":" + std::to_string(command.effect);
    // Option names go in unquoted. Only the values pass through shellWord.
    for (const auto& [option, value] : command.options) line += " " + option + " " + shellWord(value);
    return line;
}

std::string pictureTooltip(const PictureRecord& record) {
    std::string tip = record.name;
    tip.append("\n").append(decimal(record.width)).append(" x ").append(decimal(record.height));
    if (record.category || record.effect)
        tip.append("\n").append(labelString(record.category)).append("\n").append(labelString(record.effect));
    return tip;
}

std::string categoryTooltip(const LabelText& categoryName, int32_t count, int32_t total) {
    std::string tip = labelString(&categoryName);
    tip.append("\n").append(decimal(count)).append("/").append(decimal(total));
    return tip;
}

std::string processingTimeText(double seconds) {
    // The format is the label's own text: one "%.4f" (raised to "%.4F" by
    // the lookup, which formats the same).
    const std::string format = labelString(&L_processingTime);
    char text[256];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // snprintf cuts output longer than 255 bytes.
    std::snprintf(text, sizeof text, format.c_str(), seconds);
#pragma GCC diagnostic pop
    return text;
}

uint32_t textColourFor(uint32_t background) {
    const double red = (background >> 16) & 0xFF, green = (background >> 8) & 0xFF, blue = background & 0xFF;
    const double luma = 0.299 * red + 0.587 * green + 0.114 * blue;
    // base is 229.5 on dark backgrounds and 0 on light ones, and each channel adds a tenth of its
    // complement: white gives 0x000000, grey 128 gives 0x0C0C0C, and 0x202020 gives 0xFBFBFB.
    const double base = luma < 127.5 ? 0.9 * 255 : 0.0;
    const auto channel = [&](double value) { return static_cast<uint32_t>((255 - value) * (1 - 0.9) + base); };
    return channel(red) << 16 | channel(green) << 8 | channel(blue);
}

}  // namespace kestrova
