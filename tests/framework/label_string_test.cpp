/*
 * Tests how labels become shown text and how the display language is chosen. A fixture clears the
 * four locale variables and the resolved language before each test and restores them after it.
 * Each case therefore starts with nothing set unless it sets a variable or calls setLanguage.
 * labelString picks the text for the current language, raises the first letter of each word and
 * appends marks taken from the flag bits. The language is resolved from the environment on first
 * need and then kept until it is unset.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "framework/LabelString.h"

namespace kestrova {
namespace {

// Saves and restores the variables the language is resolved from, and leaves
// the language unset before and after each test.
class LanguageEnvironment : public ::testing::Test {
protected:
    // Listed in the order resolveLanguage consults them, as EnvironmentOrder shows; both loops
    // below rely on there being four.
    static constexpr const char* kVariables[] = {"KESTROVA_LANG", "LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override {
        for (int i = 0; i < 4; ++i) {
            const char* value = std::getenv(kVariables[i]);
            // An unset variable is remembered as nullopt, so TearDown unsets it again rather than
            // setting it to an empty string.
            saved_[i] = value ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(kVariables[i]);
        }
        // Without this, a language resolved by an earlier test would be kept, and clearing the
        // variables would have no effect.
        resetLanguage();
    }
    void TearDown() override {
        for (int i = 0; i < 4; ++i) {
            if (saved_[i])
                setenv(kVariables[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kVariables[i]);
        }
        resetLanguage();
    }

    std::optional<std::string> saved_[4];
};

using LabelStringTest = LanguageEnvironment;

// The fields run: flags, English, Japanese and Latin text, then a trailing 0. No mark bits are
// set.
constexpr LabelText kGeneral = {0, "general adjustments", "全般調整", "rectificationes generales", 0};

TEST_F(LabelStringTest, TitleCasesTheTextOfTheCurrentLanguage) {
    struct Case {
        const char* text;
        const char* shown;
        const char* fault;
    };
    const Case cases[] = {
        {"general adjustments", "General Adjustments", "each word raised, not only the first"},
        {"blur(direction)", "Blur(Direction)", "a bracket starts a new word"},
        {"x2", "X2", "a letter at the start is raised"},
        {"2x", "2X", "a digit starts a new word"},
        {"ROTZOOM", "ROTZOOM", "nothing is lowered"},
        {"shine(PATON)", "Shine(PATON)", "capitals inside a word stay"},
        {" processing time is %.4f seconds.", " Processing Time Is %.4F Seconds.",
         "leading blank kept; format letter raised"},
        {"contrast    (RGB)", "Contrast    (RGB)", "runs of blanks kept"},
        {"farbe über", "Farbe Über", "non-ASCII letters are raised too"},
        {"γ補正", "Γ補正", "the wide-character test, not ASCII, decides what a letter is"},
        {"ぼかし(レンズ)", "ぼかし(レンズ)", "letters without case unchanged"},
        {"", "", "empty text"},
    };
    setLanguage(LanguageEnglish);
    for (const Case& c : cases) {
        // Only the English text matters here, because the language is fixed to English above.
        const LabelText label = {0, c.text, "-", "-", 0};
        EXPECT_EQ(labelString(&label), c.shown) << c.fault;
    }
}

TEST_F(LabelStringTest, ChoosesTheTextByLanguage) {
    setLanguage(LanguageEnglish);
    EXPECT_EQ(labelString(&kGeneral), "General Adjustments");
    setLanguage(LanguageJapanese);
    EXPECT_EQ(labelString(&kGeneral), "全般調整");
    setLanguage(LanguageLatin);
    EXPECT_EQ(labelString(&kGeneral), "Rectificationes Generales");
}

TEST_F(LabelStringTest, AppendsTheColourMarkThenThePickMark) {
    struct Case {
        uint64_t flags;
        const char* text;
        const char* shown;
    };
    // Bits below 24 add nothing. 0x02000000 (bit 25) adds the colour mark as ColourParameterMark
    // does. Any bit from 28 up, even bit 32 in the 64-bit flags, adds the pick mark. When both
    // marks show, the colour mark comes first.
    const Case cases[] = {
        {ColourParameterMark, "color dialog 3", "Color Dialog 3▼"},
        {PickCross, "blur(tilt shift)", "Blur(Tilt Shift)●"},
        {PickCentre, "circle", "Circle●"},
        {PickDirection, "rotate", "Rotate●"},
        {ColourParameterMark | PickCentre, "both", "Both▼●"},
        {0x02000000, "other mark bit", "Other Mark Bit▼"},
        {0x100000000ull, "high bit", "High Bit●"},  // any bit from 28 upward
        {0x00FFFFFF, "low bits", "Low Bits"},       // bits below 24 show nothing
    };
    setLanguage(LanguageEnglish);
    for (const Case& c : cases) {
        // The same text is used in all three languages, so only the flags change what is shown.
        const LabelText label = {c.flags, c.text, c.text, c.text, 0};
        EXPECT_EQ(labelString(&label), c.shown) << c.text;
    }
}

TEST_F(LabelStringTest, NullLabelOrNullEnglishGivesEmptyTextWithoutMarks) {
    setLanguage(LanguageJapanese);
    EXPECT_EQ(labelString(nullptr), "");
    const LabelText noEnglish = {ColourParameterMark | PickCross, nullptr, "日本語", "latina", 0};
    // With the English text missing nothing is shown, not even the marks the flags ask for.
    EXPECT_EQ(labelString(&noEnglish), "");
    // A missing text in the chosen language is empty, but the marks still show.
    const LabelText noJapanese = {PickCentre, "circle", nullptr, "circulus", 0};
    EXPECT_EQ(labelString(&noJapanese), "●");
}

TEST_F(LabelStringTest, DoesNotDependOnTheProcessLocale) {
    // The process runs in the "C" locale here, where iswalpha knows only ASCII.
    setLanguage(LanguageEnglish);
    const LabelText label = {0, "ébauche", "-", "-", 0};
    // Raising é to É under the "C" locale shows that labelString uses its own letter test.
    EXPECT_EQ(labelString(&label), "Ébauche");
}

using LanguageResolution = LanguageEnvironment;

TEST_F(LanguageResolution, LocaleNames) {
    struct Case {
        const char* locale;
        Language language;
    };
    const Case cases[] = {
        {"ja_JP.UTF-8", LanguageJapanese}, {"ja", LanguageJapanese},
        {"ja_JP.eucJP", LanguageJapanese}, {"it_IT", LanguageLatin},
        {"it_CH.UTF-8", LanguageLatin},    {"la", LanguageLatin},
        {"la_VA.UTF-8", LanguageLatin},    {"C", LanguageEnglish},
        {"POSIX", LanguageEnglish},        {"C.UTF-8", LanguageEnglish},
        {"en_US.UTF-8", LanguageEnglish},  {"de_DE@euro", LanguageEnglish},
        {"jam", LanguageEnglish},          {"", LanguageEnglish},
    };
    // 'jam' gives English although it starts with 'ja', so a two-letter prefix alone does not
    // decide the language.
    for (const Case& c : cases) EXPECT_EQ(languageForLocale(c.locale), c.language) << c.locale;
}

TEST_F(LanguageResolution, EnvironmentOrder) {
    EXPECT_EQ(resolveLanguage(), LanguageEnglish);  // nothing set
    setenv("LANG", "it_IT.UTF-8", 1);
    EXPECT_EQ(resolveLanguage(), LanguageLatin);
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(resolveLanguage(), LanguageJapanese);  // LC_MESSAGES before LANG
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(resolveLanguage(), LanguageJapanese);  // an empty variable is not set
    setenv("LC_ALL", "POSIX", 1);
    EXPECT_EQ(resolveLanguage(), LanguageEnglish);  // LC_ALL first
    setenv("KESTROVA_LANG", "la", 1);
    EXPECT_EQ(resolveLanguage(), LanguageLatin);  // the override wins
    setenv("KESTROVA_LANG", "ja", 1);
    EXPECT_EQ(resolveLanguage(), LanguageJapanese);
    setenv("KESTROVA_LANG", "en", 1);
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    // 'en' is a known override, so it beats the Japanese LC_ALL.
    EXPECT_EQ(resolveLanguage(), LanguageEnglish);
    setenv("KESTROVA_LANG", "klingon", 1);
    // Once 'klingon' is ignored, the LC_ALL=ja_JP.UTF-8 set just above decides.
    EXPECT_EQ(resolveLanguage(), LanguageJapanese);  // an unknown override is ignored
}

TEST_F(LanguageResolution, ResolvedOnFirstLookupAndKept) {
    setenv("KESTROVA_LANG", "ja", 1);
    EXPECT_EQ(labelString(&kGeneral), "全般調整");
    EXPECT_EQ(currentLanguage(), LanguageJapanese);
    setenv("KESTROVA_LANG", "la", 1);
    EXPECT_EQ(labelString(&kGeneral), "全般調整");  // not resolved again
    // Unsetting makes the next currentLanguage() resolve again, this time from KESTROVA_LANG=la.
    setLanguage(3);                                 // 3 or more is unset
    EXPECT_EQ(currentLanguage(), LanguageLatin);
    // (x+1)%3 steps through the three languages, so three steps land back on the one they started
    // from.
    for (int i = 0; i < 3; ++i) setLanguage((currentLanguage() + 1) % 3);
    EXPECT_EQ(currentLanguage(), LanguageLatin);  // three steps of the cycle return
}

}  // namespace
}  // namespace kestrova
