#include "framework/EffectSearch.h"

#include "framework/LabelString.h"

namespace kestrova {
namespace {

// Base letters of U+00C0..U+017F in lower case; '\0' for the signs of that
// range (×, ÷), which stay as they are. Two-letter ligatures are spelt out in
// ligatureOf.
constexpr char kLatinBase[] =
    "aaaaaaaceeeeiiii"  // U+00C0 À..Ï (Æ is a ligature)
    "dnooooo\0ouuuuyts"  // U+00D0 Ð..ß (× is a sign, Þ folds to t, ß to s)
    "aaaaaaaceeeeiiii"  // U+00E0 à..ï
    "dnooooo\0ouuuuyty"  // U+00F0 ð..ÿ
    "aaaaaaccccccccdd"  // U+0100 Ā..ď
    "ddeeeeeeeeeegggg"  // U+0110 Đ..ğ
    "gggghhhhiiiiiiii"  // U+0120 Ġ..į
    "iiiijjkkklllllll"  // U+0130 İ..Ŀ (Ĳ is a ligature)
    "lllnnnnnnnnnoooo"  // U+0140 ŀ..ŏ
    "oooorrrrrrssssss"  // U+0150 Ő..ş (Œ is a ligature)
    "ssttttttuuuuuuuu"  // U+0160 Š..ů
    "uuuuwwyyyzzzzzzs";  // U+0170 Ű..ſ
static_assert(sizeof kLatinBase == 0x180 - 0xC0 + 1);

const char* ligatureOf(char32_t c) {
    switch (c) {
        case 0xC6: case 0xE6: return "ae";
        case 0x132: case 0x133: return "ij";
        case 0x152: case 0x153: return "oe";
        case 0xDF: return "ss";
        default: return nullptr;
    }
}

// Full-width katakana for U+FF66..U+FF9D, in that order.
constexpr char16_t kHalfWidthKatakana[] =
    u"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン";
static_assert(sizeof kHalfWidthKatakana / sizeof(char16_t) == 0xFF9D - 0xFF66 + 2);

// The voiced (゛) or semi-voiced (゜) form of a full-width katakana, or 0.
char32_t withMark(char32_t kana, bool semiVoiced) {
    if (semiVoiced) return (kana >= U'ハ' && kana <= U'ホ' && (kana - U'ハ') % 3 == 0) ? kana + 2 : 0;
    if (kana == U'ウ') return U'ヴ';
    if ((kana >= U'カ' && kana <= U'チ' && (kana - U'カ') % 2 == 0) ||
        (kana >= U'ツ' && kana <= U'ト' && (kana - U'ツ') % 2 == 0) ||
        (kana >= U'ハ' && kana <= U'ホ' && (kana - U'ハ') % 3 == 0))
        return kana + 1;
    return 0;
}

void appendFolded(std::u32string& out, char32_t c) {
    if (c >= 0xFF01 && c <= 0xFF5E) c -= 0xFF01 - 0x21;  // full-width ASCII
    if (c == 0x3000) c = U' ';                           // ideographic space
    if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
    if (c >= 0xFF66 && c <= 0xFF9D) c = kHalfWidthKatakana[c - 0xFF66];
    if ((c == 0xFF9E || c == 0xFF9F || c == 0x309B || c == 0x309C) && !out.empty()) {
        const char32_t joined = withMark(out.back(), c == 0xFF9F || c == 0x309C);
        if (joined) {
            out.back() = joined;
            return;
        }
        c = (c == 0xFF9E || c == 0x309B) ? 0x309B : 0x309C;
    }
    if (c == U'\t' || c == U'\n' || c == U'\r') c = U' ';
    if (c == U' ') {
        if (!out.empty() && out.back() != U' ') out += U' ';
        return;
    }
    if (c >= 0xC0 && c < 0x180) {
        if (const char* ligature = ligatureOf(c)) {
            for (const char* p = ligature; *p; ++p) out += char32_t(*p);
            return;
        }
        if (const char base = kLatinBase[c - 0xC0]) c = char32_t(base);
    }
    out += c;
}

}  // namespace

std::u32string searchKey(std::string_view utf8) {
    std::u32string key;
    for (size_t at = 0; at < utf8.size();) {
        char32_t c = 0;
        size_t length = decodeUtf8(utf8, at, c);
        if (length == 0) {
            c = static_cast<unsigned char>(utf8[at]);
            length = 1;
        }
        appendFolded(key, c);
        at += length;
    }
    if (!key.empty() && key.back() == U' ') key.pop_back();
    return key;
}

bool labelMatches(const LabelText& label, const std::u32string& key) {
    if (key.empty()) return false;
    for (const char* text : {label.english, label.japanese, label.latin})
        if (text && searchKey(text).find(key) != std::u32string::npos) return true;
    return false;
}

std::vector<EffectHit> searchEffects(const std::array<CategoryRecord, kCategories>& catalog, std::string_view query) {
    std::vector<EffectHit> hits;
    const std::u32string key = searchKey(query);
    if (key.empty()) return hits;
    for (int32_t c = 0; c < kCategories; ++c) {
        // The effect table's end, not `count`: a catalog not yet installed in a
        // panel has no counts.
        const LabelText* effects = catalog[c].effects;
        for (int32_t e = 0; effects && effects[e].english; ++e)
            if (labelMatches(effects[e], key)) hits.push_back({c, e});
    }
    return hits;
}

}  // namespace kestrova
