/*
 * Checks the application's pure rules with table-driven cases: picking the picture from the
 * command line, composing the window title, tooltips and status texts, deriving a PNG save name
 * within byte limits, choosing readable list text colours, sizing and stretching the dialog
 * template, and quoting an apply command for a POSIX shell. Each table row carries a fault message
 * that is printed only when its expectation fails. Tests that produce words call
 * setLanguage(LanguageEnglish) first, because the current language is shared state that changes
 * those texts.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/DialogTemplate.h"
#include "app/ShellText.h"
#include "framework/LabelString.h"
#include "labels/SettingsLists.h"

namespace kestrova {
namespace {

// The first argument that is not a flag becomes picturePath. A lone "-" counts as a name, and
// everything after "--" is a name even when it starts with a dash.
TEST(CommandLine, FirstPlainArgumentIsThePicture) {
    struct Case {
        std::vector<std::string> arguments;
        std::string picture;
        const char* fault;
    };
    const Case cases[] = {
        {{}, "", "no argument names no picture"},
        {{"a.png", "b.png"}, "a.png", "a later name replaced the first"},
        {{"-p"}, "", "a flag taken for a picture"},
        {{"--verbose", "a.png", "-x", "b.png"}, "a.png", "flags before the picture not skipped"},
        {{"-"}, "-", "a lone dash (a file named -) taken for a flag"},
        {{"--", "-odd.png"}, "-odd.png", "a name after -- taken for a flag"},
        {{"/home/me/a b.jpg"}, "/home/me/a b.jpg", "an absolute path taken for a flag"},
    };
    for (const Case& c : cases) EXPECT_EQ(parseCommandLine(c.arguments).picturePath, c.picture) << c.fault;
}

// selected is zero-based, so selected 0 of count 114 shows as 1/114, with total 1002 in
// parentheses and height given before width.
TEST(WindowTitle, ShowsEffectPlaceAndPictureSize) {
    TitleFacts facts;
    facts.categoryName = "Artistic Filters";
    facts.effectName = "Random Dither";
    facts.selected = 0;
    facts.count = 114;
    facts.total = 1002;
    facts.height = 480;
    facts.width = 640;
    facts.pictureName = "/tmp/p.png";
    EXPECT_EQ(windowTitle(facts),
              "【Artistic Filters】【Random Dither】【1/114(1002)】【H:480 W:640】【/tmp/p.png】");
}

// Only the text after the last dot of the final path part is replaced, with either backslash or
// slash as separator. A name with no extension gets ".png" appended.
TEST(SaveName, ExtensionReplacedByPng) {
    struct Case {
        std::string name, suggested;
        const char* fault;
    };
    const Case cases[] = {
        {"C:\\pics\\cat.jpeg", "C:\\pics\\cat.png", "the extension not replaced"},
        {"/home/me/cat.jpeg", "/home/me/cat.png", "the extension not replaced"},
        {"BLANK", "BLANK.png", "a name without extension not extended"},
        {"a.b\\c", "a.b\\c.png", "a dot in a folder name taken for an extension"},
        {"/photos.d/cat", "/photos.d/cat.png", "a dot in a folder name taken for an extension"},
        {"Res168.bmp", "Res168.png", "the sample's name"},
        {"archive.tar.gz", "archive.tar.png", "only the last extension goes"},
    };
    for (const Case& c : cases) EXPECT_EQ(suggestedSaveName(c.name), c.suggested) << c.fault;
}

TEST(SaveName, OverlongNamesAreCutToFit) {
    const std::string longName = "/folder/" + std::string(300, 'a') + ".jpg";
    const std::string suggested = suggestedSaveName(longName);
    // A 300-byte stem plus ".png" is too long, so the stem is cut to 251 bytes; stem and extension
    // then make 255 bytes, which the next check ties to kMaxFileNameBytes.
    EXPECT_EQ(suggested, "/folder/" + std::string(251, 'a') + ".png");
    EXPECT_EQ(suggested.size() - std::string("/folder/").size(), kMaxFileNameBytes);

    // A cut never splits a character: "あ" is three bytes.
    std::string japanese;
    for (int i = 0; i < 100; ++i) japanese += "あ";
    const std::string cut = suggestedSaveName(japanese + ".jpg");
    EXPECT_LE(cut.size(), kMaxFileNameBytes);
    // 100 three-byte characters make 300 bytes. 83 characters (249 bytes) plus ".png" make 253
    // bytes, while an 84th character would make 256, so the cut falls at 249.
    EXPECT_EQ(cut, japanese.substr(0, 249) + ".png");

    // The whole path is limited too.
    const std::string deep = std::string(5000, '/') + "x.jpg";
    // Only the size is checked here: 5000 slashes already pass kMaxPathBytes before any cut of the
    // name.
    EXPECT_LE(suggestedSaveName(deep).size(), kMaxPathBytes);
}

TEST(PictureTooltip, SourceTwoLinesResultFour) {
    setLanguage(LanguageEnglish);
    PictureRecord source{640, 480, "/tmp/p.png"};
    EXPECT_EQ(pictureTooltip(source), "/tmp/p.png\n640 x 480");
    // The stored labels are lowercase and the tooltip title-cases them; setting category and
    // effect on a record adds those two lines.
    static constexpr LabelText category{0, "artistic filters", "芸術フィルター", "filtrum artisticum", 0};
    static constexpr LabelText effect{0, "ink painting", "水墨画", "pictura atramento", 0};
    PictureRecord result = source;
    result.category = &category;
    result.effect = &effect;
    EXPECT_EQ(pictureTooltip(result), "/tmp/p.png\n640 x 480\nArtistic Filters\nInk Painting");
}

TEST(StatusTexts, ProcessingTimeHasFourDecimals) {
    setLanguage(LanguageEnglish);
    // 0.12345 is rounded, not truncated, to four decimals, giving 0.1235.
    EXPECT_EQ(processingTimeText(0.12345), " Processing Time Is 0.1235 Seconds.");
}

TEST(ListColours, TextReadsOnTheBackground) {
    struct Case {
        uint32_t background, text;
        const char* fault;
    };
    const Case cases[] = {
        {0x000000, 0xFFFFFF, "black needs white text"},
        {0xFFFFFF, 0x000000, "white needs black text"},
        {0x2F4F4F, 0xFAF7F7, "the default colour (dark slate grey): light text leaning to the complement"},
    };
    // The fault message prints the background in hex so a failing row can be identified.
    for (const Case& c : cases) EXPECT_EQ(textColourFor(c.background), c.text) << std::hex << c.background << ": " << c.fault;
    EXPECT_EQ(BackgroundColourList[DefaultBackgroundColour].value, 0x2F4F4F);
}

TEST(DialogTemplate, DialogUnitsScaleWithTheFont) {
    const DialogBaseUnits base = baseUnitsFor(52 * 7, 16);  // average 7 pixels wide, 16 high
    EXPECT_EQ(base.x, 7);
    EXPECT_EQ(base.y, 16);
    // Dialog units convert as x * base.x / 4 and y * base.y / 8, so 548 by 390 units become 959 by
    // 780 pixels.
    const DialogRect window = toPixels(kDialogSize, base);
    EXPECT_EQ(window.width, 959);   // 548 * 7 / 4
    EXPECT_EQ(window.height, 780);  // 390 * 16 / 8
    // Every panel control of the twelve rows is in the template, once.
    int panelControls = 0;
    for (const TemplateControl& control : dialogTemplate())
        if (control.kind >= ControlKind::ParamLabel && control.kind <= ControlKind::Spin) ++panelControls;
    // 48 is twelve rows of four controls whose kinds lie in ParamLabel..Spin; a duplicated or
    // dropped control changes the count.
    EXPECT_EQ(panelControls, 48);
}

TEST(DialogTemplate, GrowingWindowGivesTheRoomToThePreviewAndTheEffectList) {
    struct Case {
        int32_t id;
        ControlKind kind;
        DialogRect place, expected;  // at the default size, and 400 wider and 200 higher
        const char* fault;
    };
    const Case cases[] = {
        {1002, ControlKind::Trackbar, {16, 30, 140, 20}, {16, 30, 140, 20}, "the panel's rows stay"},
        {IdPreview, ControlKind::Preview, {250, 130, 280, 330}, {250, 130, 580, 530}, "the preview grows"},
        {1046, ControlKind::Check, {250, 470, 280, 20}, {250, 670, 580, 20}, "checks stay under the preview"},
        {IdApply, ControlKind::Button, {430, 600, 100, 24}, {730, 800, 100, 24}, "Apply keeps to the preview's edge"},
        {IdReset, ControlKind::Button, {250, 600, 70, 24}, {250, 800, 70, 24}, "Reset keeps to the preview's left"},
        {IdEffectList, ControlKind::EffectList, {536, 150, 274, 440}, {836, 150, 374, 640}, "the list grows"},
        {IdStatus, ControlKind::Status, {6, 640, 810, 22}, {6, 840, 1210, 22}, "the status line spans the window"},
    };
    for (const Case& c : cases) {
        // With 400 extra width and 200 extra height, 300 of the width goes to the preview and 100
        // to the effect list, whose x moves by 300. Controls below the preview move down 200, the
        // status line takes all 400, and the panel's trackbar stays put.
        const DialogRect at = stretchedPlace(c.id, c.kind, c.place, 400, 200);
        EXPECT_EQ(at.x, c.expected.x) << c.fault;
        EXPECT_EQ(at.y, c.expected.y) << c.fault;
        EXPECT_EQ(at.width, c.expected.width) << c.fault;
        EXPECT_EQ(at.height, c.expected.height) << c.fault;
        // With no growth, every place must come back unchanged.
        const DialogRect same = stretchedPlace(c.id, c.kind, c.place, 0, 0);
        EXPECT_EQ(same.x, c.place.x) << c.fault << " (default size)";
        EXPECT_EQ(same.width, c.place.width) << c.fault << " (default size)";
    }
}

TEST(ApplyCommand, WordsComeBackFromTheShellAsTheyWere) {
    const struct {
        const char* text;
        const char* word;
    } rows[] = {
        {"/home/me/cat.png", "/home/me/cat.png"},          // nothing a shell changes: as it stands
        {"", "''"},                                       // an empty word still counts
        {"my cat.png", "'my cat.png'"},                   // a blank would split the word
        {"it's $HOME.png", "'it'\\''s $HOME.png'"},        // a quote ends, is escaped, starts again
        {"a;rm -rf ~`x`*.png", "'a;rm -rf ~`x`*.png'"},   // separators, globs, tilde, backquotes
        {"猫.png", "'猫.png'"},                            // non-ASCII bytes are quoted too
    };
    // shellWord leaves a word as it is only when no shell would change it. Anything else,
    // including the empty word and non-ASCII bytes, is wrapped in single quotes, and each inner
    // quote is written as '\''.
    for (const auto& row : rows) EXPECT_EQ(shellWord(row.text), row.word) << row.text;
    // The command line is kestrova-cli apply, the quoted input and output, --effect
    // category:index, then each option pair in the order given.
    ApplyCommand command{"/tmp/my cat.png", "/tmp/out.png", 5, 12, {{"--slider", "0=-30"}, {"--point", "5000,2500"}}};
    EXPECT_EQ(applyCommandLine(command),
              "kestrova-cli apply '/tmp/my cat.png' /tmp/out.png --effect 5:12 --slider 0=-30 --point 5000,2500");
}

}  // namespace
}  // namespace kestrova
