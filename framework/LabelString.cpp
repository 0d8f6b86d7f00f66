#include "framework/LabelString.h"

#include <locale.h>
#include <wctype.h>

#include <atomic>
#include <cstdlib>
#include <cwctype>

namespace kestrova {

namespace {

std::atomic<uint32_t> g_language{LanguageUnset};

// Character classes come from a UTF-8 C locale of our own, so the result does
// not depend on the locale the process happens to run in. Null when the system
// has no UTF-8 locale; letters are then recognised in ASCII only.
locale_t textLocale() {
    static const locale_t locale = [] {
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
            if (locale_t made = newlocale(LC_CTYPE_MASK, name, locale_t(0))) return made;
        }
        return locale_t(0);
    }();
    return locale;
}

bool isLetter(char32_t c) {
    if (locale_t locale = textLocale()) return iswalpha_l(static_cast<wint_t>(c), locale) != 0;
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

char32_t toUpper(char32_t c) {
    if (locale_t locale = textLocale()) return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), locale));
    return (c >= U'a' && c <= U'z') ? c - (U'a' - U'A') : c;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Raises the first letter of every run of letters; anything that is not a
// letter (blank, digit, punctuation, bracket) starts a new run. So "x2" becomes
// "X2", the "%.4f" of a format text becomes "%.4F" (which formats the same) and
// "ROTZOOM" keeps its capitals. Letters without case are left as they are.
std::string titleCase(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    bool wordStart = true;
    for (size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const size_t length = decodeUtf8(text, at, c);
        if (length == 0) {
            out += text[at++];
            wordStart = true;
            continue;
        }
        if (isLetter(c)) {
            if (wordStart) c = toUpper(c);
            wordStart = false;
        } else {
            wordStart = true;
        }
        appendUtf8(out, c);
        at += length;
    }
    return out;
}

Language languageFromCode(std::string_view code) {
    if (code == "en") return LanguageEnglish;
    if (code == "ja") return LanguageJapanese;
    if (code == "la") return LanguageLatin;
    return LanguageUnset;
}

}  // namespace

size_t decodeUtf8(std::string_view text, size_t at, char32_t& c) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        c = lead & 0x1F;
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        c = lead & 0x0F;
        length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        c = lead & 0x07;
        length = 4;
    } else
        return 0;
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    return length;
}

Language languageForLocale(std::string_view localeName) {
    // The language code is what precedes the territory, codeset or modifier.
    const std::string_view code = localeName.substr(0, localeName.find_first_of("_.@"));
    if (code == "ja") return LanguageJapanese;
    if (code == "it" || code == "la" || code == "lat") return LanguageLatin;
    return LanguageEnglish;
}

Language resolveLanguage() {
    if (const char* chosen = std::getenv("KESTROVA_LANG")) {
        const Language language = languageFromCode(chosen);
        if (language != LanguageUnset) return language;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* name = std::getenv(variable);
        if (name != nullptr && *name != '\0') return languageForLocale(name);
    }
    return LanguageEnglish;
}

Language currentLanguage() {
    uint32_t language = g_language.load();
    if (language >= 3) {
        language = resolveLanguage();
        g_language.store(language);
    }
    return static_cast<Language>(language);
}

void setLanguage(uint32_t language) { g_language.store(language >= 3 ? LanguageUnset : language); }

void resetLanguage() { g_language.store(LanguageUnset); }

std::string labelString(const LabelText* label) {
    if (label == nullptr || label->english == nullptr) return {};

    const char* text = label->english;
    switch (currentLanguage()) {
        case LanguageJapanese:
            text = label->japanese;
            break;
        case LanguageLatin:
            text = label->latin;
            break;
        default:
            break;
    }

    std::string shown = text != nullptr ? titleCase(text) : std::string();
    if ((label->flags & ParameterMarkMask) != 0) shown += "▼";
    if (label->flags >= PickCentre) shown += "●";
    return shown;
}

}  // namespace kestrova
