#include "engine/primitives/blur/BoxBlur.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/ColourValue.h"
#include "engine/core/LineNeighbourhood.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/blur/SumDivision.h"

namespace kestrova {
namespace {

constexpr int32_t kHistoryLines = 131;  // 2 * 64 + 1 lines of window, the one leaving, one spare
constexpr int32_t kMaxReach = 64;

uint8_t* bytesOf(PixelRecord& p) { return reinterpret_cast<uint8_t*>(&p); }
const uint8_t* bytesOf(const PixelRecord& p) { return reinterpret_cast<const uint8_t*>(&p); }

// The weight C of the combining types at a pixel: d; or e for pixels whose red
// has its lowest bit set (a mark left by an earlier step) when e > 0; or, for
// e < 0, falling from d in the middle to -e in the corners with the fourth
// powers of the distances from the middle.
int32_t combineWeight(int32_t d, int32_t e, const PixelRecord& p, int32_t along, const EnteringPlace& place) {
    if (e > 0) return (p.red & 1) ? e : d;
    if (e == 0) return d;
    const int32_t x = place.columns ? place.lineIndex : along;
    const int32_t y = place.columns ? along : place.lineIndex;
    const double nx = (x - place.halfX) * place.inverseHalfX, ny = (y - place.halfY) * place.inverseHalfY;
    const double fall = std::min((nx * nx * nx * nx + ny * ny * ny * ny) * 0.5, 1.0);
    return d + static_cast<int32_t>((-e - d) * fall);
}

void combine(ImageEngine& engine, int32_t kind, int32_t c, PixelRecord& p, const PixelRecord& s) {
    uint8_t* v = bytesOf(p);
    const uint8_t* w = bytesOf(s);
    if (kind <= 4) {  // mix by C %
        const int32_t k = ClampPick(c, 0, 100);
        for (int ch = 0; ch < 3; ++ch) v[ch] = uint8_t((v[ch] * (100 - k) + w[ch] * k) / 100);
    } else if (kind <= 7) {  // the difference beyond a dead zone of C levels
        for (int ch = 0; ch < 3; ++ch) {
            const int32_t diff = w[ch] - v[ch];
            if (diff > c) v[ch] = uint8_t(ClampPick(v[ch] + diff - c, 0, 255));
            else if (diff < -c) v[ch] = uint8_t(ClampPick(v[ch] + diff + c, 0, 255));
        }
    } else if (kind == kBoxInkColour) {
        // A drawing coloured by the photo it was drawn from: the line keeps
        // its luma, and its dark parts take C % of the source's colour (each
        // channel's distance from its luma) in proportion to their darkness,
        // so the paper stays white and the strokes take the colour of what
        // they outline.
        const int32_t own = lumaOf(p), theirs = lumaOf(s);
        const int32_t k = ClampPick(c, 0, 100) * (255 - own);
        for (int ch = 0; ch < 3; ++ch) v[ch] = uint8_t(ClampPick(own + (w[ch] - theirs) * k / 25500, 0, 255));
    } else if (kind <= 10) {
        // Laid over a kept copy, the line darkens it by C % of how far its
        // luma falls below the copy's: strokes outline what an earlier step
        // painted there, and whatever is lighter than the copy (a drawing's
        // paper) leaves it as it was.
        const int32_t shift = std::min(lumaOf(p) - lumaOf(s), 0) * ClampPick(c, 0, 100) / 100;
        for (int ch = 0; ch < 3; ++ch) v[ch] = uint8_t(ClampPick(w[ch] + shift, 0, 255));
    } else {  // mix by C %, weighted down by the square curve of the largest channel difference
        const int32_t diff = std::max({std::abs(w[0] - v[0]), std::abs(w[1] - v[1]), std::abs(w[2] - v[2])});
        const int32_t k = ClampPick(c, 0, 100) * engine.tables.squareCurve[255 - diff] / 255;
        for (int ch = 0; ch < 3; ++ch) v[ch] = uint8_t((v[ch] * (100 - k) + w[ch] * k) / 100);
    }
}

// The picture whose lines types 2..13 combine with: the source for 2, 5, 8,
// 11, copy A for 3, 6, 9, 12, copy B for 4, 7, 10, 13 (the source when the
// copy was not kept).
const ImageDescriptor& secondPicture(const RunBlock& run, int32_t kind) {
    const int32_t which = (kind - kBoxMixFirst) % 3;
    if (which == 1 && run.copyA.pixels) return run.copyA;
    if (which == 2 && run.copyB.pixels) return run.copyB;
    return run.source;
}

void readLine(const RunBlock& run, const ImageDescriptor& picture, int32_t lineIndex, PixelRecord* line) {
    const ExecutionCursor& c = run.cursor;
    const int32_t x = run.region.x0 + (c.columns ? lineIndex : 0);
    const int32_t y = run.region.y0 + (c.columns ? 0 : lineIndex);
    TransferRectangle(picture, kTransferRectangle | kTransferAdvance, x, y, c.extentX, c.extentY, line);
}

// Where BoxBlur keeps its history in the scratch area.
struct History {
    uint32_t* lines;     // kHistoryLines lines of picture words, line j at (j % kHistoryLines)
    ColumnSum* columns;  // per position along the line
    PixelRecord* entering;
    PixelRecord* second;
    PixelRecord* current;  // the current line as records, 8 records of padding on each side

    explicit History(ImageEngine& engine) {
        const size_t capacity = static_cast<size_t>(engine.arena.lineCapacity());
        LineScratch scratch(engine.arena);
        lines = scratch.take<uint32_t>(kHistoryLines * capacity);
        columns = scratch.take<ColumnSum>(capacity);
        entering = scratch.take<PixelRecord>(capacity);
        second = scratch.take<PixelRecord>(capacity);
        current = scratch.take<PixelRecord>(capacity);
    }
    uint32_t* line(int32_t j, int32_t length) { return lines + static_cast<size_t>(j % kHistoryLines) * length; }
};

void enterLine(ImageEngine& engine, History& history, int32_t j, int32_t type, int32_t d, int32_t e) {
    const RunBlock& run = engine.run;
    const int32_t length = run.cursor.lineLength;
    const int32_t kind = type & 0xFFFF;
    readLine(run, run.output, j, history.entering);
    if (kind >= kBoxMixFirst && kind <= 13) readLine(run, secondPicture(run, kind), j, history.second);
    const EnteringPlace place{j, run.cursor.columns != 0, run.region.halfX, run.region.halfY,
                              run.region.inverseHalfX, run.region.inverseHalfY};
    BoxBlurEnteringLine(engine, {history.entering, size_t(length)}, {history.second, size_t(length)}, type, d, e,
                        place);
    uint32_t* words = history.line(j, length);
    for (int32_t p = 0; p < length; ++p) {
        const PixelRecord& r = history.entering[p];
        words[p] = pixelWord(r);
        ColumnSum& s = history.columns[p];
        s.blue += r.blue;
        s.green += r.green;
        s.red += r.red;
        s.count += 1;
    }
}

void leaveLine(History& history, int32_t j, int32_t length) {
    const uint32_t* words = history.line(j, length);
    for (int32_t p = 0; p < length; ++p) {
        ColumnSum& s = history.columns[p];
        s.blue -= words[p] & 0xFF;
        s.green -= (words[p] >> 8) & 0xFF;
        s.red -= (words[p] >> 16) & 0xFF;
        s.count -= 1;
    }
}

}  // namespace

void BoxBlurLine(std::span<const PixelRecord> in, std::span<const ColumnSum> columns, int32_t h, int32_t amount,
                 std::span<PixelRecord> out) {
    const int32_t length = static_cast<int32_t>(in.size());
    amount = std::max(amount, -100);
    const int32_t t = static_cast<int32_t>(std::abs(int64_t(amount)) * 256 / 100);
    ColumnSum window{};
    auto add = [&](int32_t p, int32_t sign) {
        if (p < 0 || p >= length) return;
        window.blue += sign * columns[p].blue;
        window.green += sign * columns[p].green;
        window.red += sign * columns[p].red;
        window.count += sign * columns[p].count;
    };
    for (int32_t p = 0; p <= h; ++p) add(p, 1);
    SumDivision divide;
    for (int32_t x = 0; x < length; ++x) {
        out[x] = in[x];
        if (window.count > 0) {
            const int32_t mean[3] = {divide(window.blue, window.count), divide(window.green, window.count),
                                     divide(window.red, window.count)};
            const uint8_t* v = bytesOf(in[x]);
            uint8_t* o = bytesOf(out[x]);
            for (int ch = 0; ch < 3; ++ch) {
                if (amount > 0) o[ch] = uint8_t(ClampPick(v[ch] + (((v[ch] - mean[ch]) * t) >> 8), 0, 255));
                else o[ch] = uint8_t(((256 - t) * v[ch] + t * mean[ch]) >> 8);
            }
        }
        add(x + h + 1, 1);
        add(x - h, -1);
    }
}

void BoxBlurEnteringLine(ImageEngine& engine, std::span<PixelRecord> line, std::span<const PixelRecord> second,
                         int32_t type, int32_t d, int32_t e, const EnteringPlace& place) {
    const int32_t kind = type & 0xFFFF;
    const int32_t length = static_cast<int32_t>(line.size());
    if (kind >= kBoxMixFirst && kind <= 13) {
        for (int32_t p = 0; p < length; ++p)
            combine(engine, kind, combineWeight(d, e, line[p], p, place), line[p], second[p]);
    } else if (kind == kBoxRandomColour) {
        for (PixelRecord& p : line) {
            const uint32_t r = EngineRandom(engine) % 123'456'789u;
            p.blue = (r >> 12) & 1 ? 255 : 0;
            p.green = (r >> 8) & 1 ? 255 : 0;
            p.red = (r >> 4) & 1 ? 255 : 0;
        }
    } else if (kind == kBoxTowardsWhite) {
        const int32_t percent = std::min(std::abs(type >> 16), 100);
        const int32_t target = (type >> 16) >= 0 ? 255 : 0;
        for (PixelRecord& p : line)
            for (int ch = 0; ch < 3; ++ch) bytesOf(p)[ch] = uint8_t((bytesOf(p)[ch] * (100 - percent) + target * percent) / 100);
    } else if (kind == kBoxPickedKey) {
        const PixelRecord& key = engine.run.pickedColour;
        const int32_t tolerance = d & 0xFF;
        for (PixelRecord& p : line) {
            const int32_t distance = std::max(
                {std::abs(p.blue - key.blue), std::abs(p.green - key.green), std::abs(p.red - key.red)});
            if (distance > tolerance) {
                p.blue = p.green = p.red = 0;
            } else if (e == 0xFFFFFF) {  // own colour, brightened until its largest channel is 255
                const int32_t top = std::max({p.blue, p.green, p.red});
                if (top > 0)
                    for (int ch = 0; ch < 3; ++ch) bytesOf(p)[ch] = uint8_t(bytesOf(p)[ch] * 255 / top);
            } else {
                p.blue = uint8_t(e >> 16);
                p.green = uint8_t(e >> 8);
                p.red = uint8_t(e);
            }
        }
    }
}

void BoxBlur(ImageEngine& engine, int32_t radius, int32_t amount, int32_t type, int32_t d, int32_t e) {
    const bool ringInput = radius == 0 || type == kBoxRingInput;
    if (!engine.executing()) {
        // A thread that starts a band enters the lines around it afresh, so the
        // lines are independent unless entering a line reads a picture the
        // step may be writing (the mixes with a second picture) or draws from
        // the generator (random colours), which then depends on when it is
        // entered.
        const int32_t kind = type & 0xFFFF;
        const int32_t independent = kind >= kBoxMixFirst && kind <= kBoxRandomColour ? 0 : 1;
        RecordStep(engine, BoxBlur, {1, ringInput ? 1 : 0, 1, independent}, radius, std::max(amount, -100), type, d,
                   e);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const int32_t length = c.lineLength, i = c.lineNumber;
    const int32_t along = std::min(radius & 0xFFFF, kMaxReach);
    const int32_t across = radius < 0x10000 ? along : std::min(radius >> 16, kMaxReach);

    History history(engine);
    if (c.firstLineOfBand) {
        std::fill_n(history.columns, length, ColumnSum{});
        for (int32_t j = std::max(i - across, 0); j <= i + across && j < c.lineCount; ++j)
            enterLine(engine, history, j, type, d, e);
    } else {
        if (i + across < c.lineCount) enterLine(engine, history, i + across, type, d, e);
        if (i - across - 1 >= 0) leaveLine(history, i - across - 1, length);
    }

    if (!ringInput) {
        // The step's input line is the history line of the current line, as
        // the entering types left it, with the LineRing's padding around it.
        const uint32_t* words = history.line(i, length);
        PixelRecord* current = history.current + 8;
        for (int32_t p = -8; p < length + 8; ++p) {
            PixelRecord& r = current[p];
            setPixelWord(r, words[ClampPick(p, 0, length - 1)]);
            r.inside = p >= 0 && p < length;
            if (!r.inside) r.alpha = 0;
            r.luma = lumaOf(r);
            r.spare[0] = r.spare[1] = 0;
        }
        ReplaceInputLine(engine, history.current);
    }
    BoxBlurLine({run.lines.input, size_t(length)}, {history.columns, size_t(length)}, along, amount,
                {run.lines.output, size_t(length)});
}

}  // namespace kestrova
