// Every built effect's bytes, pinned: each one rendered at its defaults on two
// small photo crops (the eye of chelsea, opaque; the stem of yellow_rose, with
// real transparency), and once more on the first crop with every slider moved
// two thirds of the way up its range (many effects leave the picture as it is
// at their defaults), must give the checksums stored in golden_effects.txt.
//
// The same table is checked by the sanitizer build and by an optimised build
// with the vector clones on, so the two builds cannot drift apart, and it
// guards every change that is meant to leave the results alone.
//
// tools/golden-table.sh writes a new table and the rendered pictures, so a
// changed checksum is taken only after looking at the picture (it runs this
// test with KESTROVA_GOLDEN_WRITE set to a folder).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "effects/EffectCatalog.h"
#include "engine/executor/ExecuteSteps.h"
#include "framework/CAdjustCtrl.h"

namespace kestrova {
namespace {

const char* const kCropNames[] = {"chelsea_eye", "yellow_rose_stem"};
constexpr int kCrops = 2;

// The renders of an effect: crop and whether the sliders are moved.
struct Render {
    int crop;
    bool moved;
    const char* name;
};
constexpr Render kRenders[] = {
    {0, false, "chelsea_eye"}, {1, false, "yellow_rose_stem"}, {0, true, "chelsea_eye_moved"}};

// Every slider two thirds of the way from its minimum to its maximum.
void moveSliders(CAdjustCtrl& panel) {
    for (int32_t row = 0; row < kPanelRows; ++row) {
        const ParamSlot slider = panel.slotAt(row, kSlotLabel);
        if (slider.defined)
            panel.setParamValue(slider, int32_t(slider.minimum + (int64_t(slider.maximum) - slider.minimum) * 2 / 3));
    }
}

// A crop stored as a binary PAM (RGB_ALPHA, straight alpha), premultiplied as
// pictures are when they are opened.
DibPtr readCrop(const std::string& name) {
    std::ifstream in(std::string(KESTROVA_TEST_DATA) + "/crops/" + name + "_64x48.pam", std::ios::binary);
    std::string word;
    int32_t width = 0, height = 0;
    while (in >> word && word != "ENDHDR") {
        if (word == "WIDTH") in >> width;
        if (word == "HEIGHT") in >> height;
    }
    in.get();
    DibPtr dib = createDib32(width, height, kDibNoFill);
    if (!dib) return nullptr;
    for (size_t i = 0; i < dib->pixelCount(); ++i) {
        unsigned char rgba[4];
        if (!in.read(reinterpret_cast<char*>(rgba), 4)) return nullptr;
        const uint32_t a = rgba[3];
        auto premultiplied = [a](uint32_t c) { return (c * a + 127) / 255; };
        dib->pixels[i] = a << 24 | premultiplied(rgba[0]) << 16 | premultiplied(rgba[1]) << 8 | premultiplied(rgba[2]);
    }
    return dib;
}

// FNV-1a over the size and the pixel words, byte by byte.
uint64_t checksum(const Dib& dib) {
    uint64_t hash = 0xcbf29ce484222325u;
    auto add = [&hash](uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) hash = (hash ^ ((word >> shift) & 0xFF)) * 0x100000001b3u;
    };
    add(uint32_t(dib.width));
    add(uint32_t(dib.height));
    for (size_t i = 0; i < dib.pixelCount(); ++i) add(dib.pixels[i]);
    return hash;
}

std::string hex(uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

void writePam(const Dib& dib, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "P7\nWIDTH " << dib.width << "\nHEIGHT " << dib.height
        << "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    for (size_t i = 0; i < dib.pixelCount(); ++i) {
        const uint32_t p = dib.pixels[i], a = p >> 24;
        // Undo the premultiplication; an effect may leave a colour above its
        // alpha, which is shown clipped.
        auto straight = [a](uint32_t c) { return char(a == 0 ? 0 : std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
        const char rgba[4] = {straight(p >> 16 & 0xFF), straight(p >> 8 & 0xFF), straight(p & 0xFF), char(a)};
        out.write(rgba, 4);
    }
}

std::string joined(const std::vector<std::string>& sums) {
    std::string text;
    for (const std::string& sum : sums) text += (text.empty() ? "" : " ") + sum;
    return text;
}

// The stored table: "category:effect" and one checksum per render.
using Table = std::map<std::string, std::vector<std::string>>;

Table storedTable() {
    Table table;
    std::ifstream in(KESTROVA_GOLDEN_TABLE);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string name, sum;
        words >> name;
        while (words >> sum) table[name].push_back(sum);
    }
    return table;
}

class GoldenEffects : public ::testing::TestWithParam<int32_t> {};

TEST_P(GoldenEffects, EveryBuiltEffectGivesItsStoredBytes) {
    const int32_t category = GetParam();
    const char* writeFolder = std::getenv("KESTROVA_GOLDEN_WRITE");
    const Table table = storedTable();
    ASSERT_FALSE(table.empty() && !writeFolder) << "no golden table at " << KESTROVA_GOLDEN_TABLE;

    DibPtr crops[kCrops];
    for (int i = 0; i < kCrops; ++i) {
        crops[i] = readCrop(kCropNames[i]);
        ASSERT_NE(crops[i], nullptr) << kCropNames[i];
    }

    CAdjustCtrl panel;
    ImageEngine engine;
    engine.threads = 2;
    panel.initCatalog(effectCatalog());
    panel.selectCategory(category);
    std::ofstream written;
    if (writeFolder) written.open(std::string(writeFolder) + "/golden_" + std::to_string(category) + ".txt");

    std::vector<std::string> differing;
    for (int32_t effect = 0; effect < panel.category().count; ++effect) {
        const std::string name = std::to_string(category) + ":" + std::to_string(effect);
        const auto stored = table.find(name);
        if (!panel.effectAvailable(category, effect)) {
            EXPECT_EQ(stored, table.end()) << name << " is in the table but not built";
            continue;
        }
        panel.selectEffect(engine, effect);
        std::vector<std::string> sums;
        for (const Render& render : kRenders) {
            panel.resetPanel();
            if (render.moved) moveSliders(panel);
            engine.resetRun();
            panel.mode = kRunMode;
            panel.activateEffect(engine);
            const DibPtr result = ExecuteSteps(engine, crops[render.crop].get());
            ASSERT_NE(result, nullptr) << name;
            sums.push_back(hex(checksum(*result)));
            if (writeFolder)
                writePam(*result, std::string(writeFolder) + "/" + std::to_string(category) + "_" +
                                      std::to_string(effect) + "_" + render.name + ".pam");
        }
        if (written.is_open()) {
            written << name;
            for (const std::string& sum : sums) written << ' ' << sum;
            written << '\n';
        }
        if (writeFolder) continue;
        if (stored == table.end())
            differing.push_back(name + " is built but has no checksum");
        else if (stored->second != sums)
            differing.push_back(name + " gives " + joined(sums) + ", stored " + joined(stored->second));
    }
    std::string report;
    for (const std::string& line : differing) report += "\n  " + line;
    EXPECT_TRUE(differing.empty()) << differing.size() << " effects differ from the golden table:" << report;
}

INSTANTIATE_TEST_SUITE_P(Categories, GoldenEffects, ::testing::Range(0, int32_t(kCategories)),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return "category" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace kestrova
