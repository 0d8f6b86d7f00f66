#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "labels/LabelText.h"

namespace kestrova {

// The language every label is shown in; process-wide. It starts unset and is
// resolved from the environment on the first lookup (see resolveLanguage).
enum Language : uint32_t {
    LanguageEnglish = 0,
    LanguageJapanese = 1,
    LanguageLatin = 2,
    LanguageUnset = 0xFFFFFFFF,  // any value of 3 or more counts as unset
};

// The text of `label` in the current language, as shown on screen: the first
// letter of every run of letters raised to upper case (nothing is lowered),
// then "▼" for a ColourParameterMark and "●" for a PickMode. A null label or
// one without an English text gives "" without marks.
std::string labelString(const LabelText* label);

// The current language, resolving it first when it is unset.
Language currentLanguage();

// Sets the language; a value of 3 or more makes it unset again, so the next
// lookup resolves it anew (tests use this to start from a clean state).
void setLanguage(uint32_t language);
void resetLanguage();

// The language chosen by the environment: KESTROVA_LANG ("en", "ja", "la")
// when it holds one of those, otherwise the user's message locale, the first
// non-empty of LC_ALL, LC_MESSAGES and LANG.
Language resolveLanguage();

// The language for a locale name such as "ja_JP.UTF-8": Japanese for ja,
// Latin for Italian (it) and Latin (la) locales, English for every other
// locale, including C, POSIX and an empty name.
Language languageForLocale(std::string_view localeName);

// Decodes one UTF-8 sequence at text[at] into `c`; returns its length, or 0
// when the bytes are not valid UTF-8 (the caller then takes one byte as it
// stands).
size_t decodeUtf8(std::string_view text, size_t at, char32_t& c);

}  // namespace kestrova
