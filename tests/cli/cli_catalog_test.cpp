/*
 * Runs kestrova-cli as a child process and checks its list and apply subcommands from outside: the
 * JSON and text catalog, search across each language's names, and exit code 2 for bad arguments.
 * KESTROVA_CLI names the program that is run and KESTROVA_TEST_DATA the folder of sample files.
 * Only standard output and the exit status are read; standard error is discarded.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <string>

namespace {

// Runs kestrova-cli with the arguments; returns its standard output and exit code.
std::pair<std::string, int> runCli(const std::string& arguments) {
    std::string output;
    // The arguments pass through the shell as written, so callers quote words holding spaces or
    // non-ASCII themselves, as the search queries do.
    FILE* pipe = popen((std::string(KESTROVA_CLI) + " " + arguments + " 2>/dev/null").c_str(), "r");
    char buffer[65536];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    // pclose returns a wait status; -1 stands for a child that did not exit normally, such as one
    // killed by a signal.
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(CliList, JsonHoldsTheWholeCatalogInThreeLanguages) {
    const auto [output, code] = runCli("list --json");
    ASSERT_EQ(code, 0);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(output), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonArray categories = document.object()["categories"].toArray();
    ASSERT_EQ(categories.size(), 8);
    int effects = 0;
    for (const QJsonValue& category : categories) {
        const QJsonObject c = category.toObject();
        for (const QJsonValue& effect : c["effects"].toArray()) {
            const QJsonObject e = effect.toObject();
            // An effect's global number is its category's first number plus its index within the
            // category.
            EXPECT_EQ(e["global"].toInt(), c["first"].toInt() + e["index"].toInt());
            for (const char* language : {"en", "ja", "la"})
                EXPECT_FALSE(e["names"].toObject()[language].toString().isEmpty()) << effects << " " << language;
            ++effects;
        }
        // Each category's count must equal the number of effects it lists, and the sum over all
        // eight categories must be 1002.
        EXPECT_EQ(c["effects"].toArray().size(), c["count"].toInt());
    }
    EXPECT_EQ(effects, 1002);
    // Stored texts, before title-casing and marks.
    EXPECT_EQ(categories[0].toObject()["effects"].toArray()[1].toObject()["names"].toObject()["en"].toString(),
              "brightness");
}

TEST(CliList, TextNamesEffectsAsShownInTheChosenLanguage) {
    const auto [english, code] = runCli("list --lang en");
    ASSERT_EQ(code, 0);
    // Text lines read "category:index", two spaces, then the shown name.
    EXPECT_NE(english.find("0:1  Brightness"), std::string::npos);
    EXPECT_NE(english.find("1002 effects"), std::string::npos);
    const auto [latin, latinCode] = runCli("list --lang la");
    EXPECT_NE(latin.find("Filtrum Adaptationis Coloris"), std::string::npos);
    // An unsupported language code fails with exit code 2.
    EXPECT_EQ(runCli("list --lang fr").second, 2);
}

TEST(CliList, SearchFindsTheSameEffectByEachOfItsNames) {
    // The monotone effect is 0:23 of the colour category.
    for (const char* query : {"'モノトーン'", "monotone", "MONOTONIA", "'ｍｏｎｏｔｏｎｅ'", "'Monotonía'"}) {
        const auto [output, code] = runCli(std::string("list --lang en --search ") + query);
        EXPECT_EQ(code, 0) << query;
        EXPECT_NE(output.find("0:23  Monotone  (Color Adjustment Filter)\n"), std::string::npos) << query << output;
    }
    const auto [none, noneCode] = runCli("list --search zzqqxx");
    EXPECT_EQ(noneCode, 0);
    // No match still exits 0 and prints only the count.
    EXPECT_EQ(none, "0 effects found\n");
    const auto [json, jsonCode] = runCli("list --json --search 'モノトーン'");
    ASSERT_EQ(jsonCode, 0);
    const QJsonObject found = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    const QJsonArray hits = found["hits"].toArray();
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].toObject()["category"].toInt(), 0);
    EXPECT_EQ(hits[0].toObject()["index"].toInt(), 23);
    // --search without its word is a usage error.
    EXPECT_EQ(runCli("list --search").second, 2);
}

// Each call names an output file that must never be made. An unknown category, an unknown or
// unbuilt effect index, a malformed or missing --effect, a --slider before any --effect, a style
// item past 24 and an unknown --param must all exit 2.
TEST(CliApply, RefusesUnknownAndUnbuiltEffectsBeforeLoading) {
    const std::string photo = std::string(KESTROVA_TEST_DATA) + "/photos/chelsea.png";
    EXPECT_EQ(runCli("apply " + photo + " /tmp/kestrova-never.png --effect 9:0").second, 2);
    EXPECT_EQ(runCli("apply " + photo + " /tmp/kestrova-never.png --effect 0:74").second, 2);
    EXPECT_EQ(runCli("apply " + photo + " /tmp/kestrova-never.png --effect x").second, 2);
    EXPECT_EQ(runCli("apply " + photo + " /tmp/kestrova-never.png").second, 2);
    EXPECT_EQ(runCli("apply " + photo + " /tmp/kestrova-never.png --slider 0=1 --effect 0:0").second, 2);
    // The style list of general adjustments holds items 0..24.
    EXPECT_EQ(runCli("apply " + photo + " /tmp/kestrova-never.png --effect 0:0 --combo 1=25").second, 2);
    EXPECT_EQ(runCli("apply " + photo + " /tmp/kestrova-never.png --effect 0:0 --param nonsense=1").second, 2);
}

}  // namespace
