/*
 * Moves pixels between an ImageDescriptor and a line of PixelRecords along one of three paths: a
 * rectangle, a straight segment, or a list of points. Every path clamps coordinates into the
 * picture and marks records whose coordinates had to move as outside. Reads that land outside
 * carry no alpha. Reads can be whole-pixel or bilinear at ten-thousandths of a pixel. Writes
 * replace, multiply or screen the colour. LineWalk decides how the record line is stepped, so the
 * same calls also fill an area from one record or discard reads into nullSink. The rectangle
 * helpers and the current-line calls are thin wrappers over TransferRectangle.
 */
#include "engine/TransferPixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/ImageEngine.h"

namespace kestrova {
namespace {

// The one record behind NullSinkLine: LineWalk never advances over it, so every pixel of a
// transfer reads into or writes from this single record.
PixelRecord nullSink;

// Clamps a coordinate into 0..size-1; clears inside when it had to move.
inline int32_t clampInto(int32_t v, int32_t size, uint8_t& inside) {
    // Moving the coordinate in either direction clears inside but leaves it untouched otherwise,
    // so one flag can collect the x and y checks.
    if (v < 0) {
        inside = 0;
        return 0;
    }
    if (v >= size) {
        inside = 0;
        return size - 1;
    }
    return v;
}

// The end of every read: refresh the luma, and a record from outside the
// picture carries no alpha.
inline void finishRecord(PixelRecord& r, uint8_t inside) {
    r.inside = inside;
    r.luma = lumaOf(r);
    // Alpha is dropped after the luma is taken, so an outside record keeps the clamped edge
    // pixel's colour and luma.
    if (!inside) r.alpha = 0;
}

inline void readAt(const ImageDescriptor& d, int32_t x, int32_t y, uint8_t inside, PixelRecord& r) {
    setPixelWord(r, d.at(x, y));
    finishRecord(r, inside);
}

inline void writeAt(const ImageDescriptor& d, int32_t x, int32_t y, uint8_t inside, PixelRecord& r, int32_t mode) {
    // The index is built in size_t so that a large width times y cannot overflow int32_t.
    const size_t index = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(d.width);
    uint8_t* p = reinterpret_cast<uint8_t*>(d.pixels + index);
    const uint8_t colour[3] = {r.blue, r.green, r.red};
    for (int i = 0; i < 3; ++i) {
        // In a multiply write, 200 over a pixel of 128 gives 128 * 200 / 255 = 100. Any mode other
        // than these three leaves the colour bytes as they were, while alpha and the mark are
        // still written.
        if (mode == kWriteReplace) p[i] = colour[i];
        else if (mode == kWriteMultiply) p[i] = uint8_t(p[i] * colour[i] / 255);
        else if (mode == kWriteScreen) p[i] = uint8_t(255 - (255 - p[i]) * (255 - colour[i]) / 255);
    }
    // colourOnly pictures keep their own fourth byte.
    if (!d.colourOnly) p[3] = r.alpha;
    // Bit 7 of the mark plane records that the pixel was written.
    if (d.markPlane) d.markPlane[index] |= 0x80;
    // The record written keeps its alpha even where it landed on a clamped
    // pixel: a one-colour shape shares one record, and the pixels after an
    // edge crossing would otherwise be drawn transparent.
    r.inside = inside;
    r.luma = lumaOf(r);
}

// Reads or writes the pixel at integer coordinates (x, y), clamped.
inline void transferAt(const ImageDescriptor& d, bool write, int32_t mode, int32_t x, int32_t y, PixelRecord& r) {
    // inside starts at 1 and is cleared by either axis's clamp.
    uint8_t inside = 1;
    x = clampInto(x, d.width, inside);
    y = clampInto(y, d.height, inside);
    if (write) writeAt(d, x, y, inside, r, mode);
    else readAt(d, x, y, inside, r);
}

// One bilinear sample at (u, v) in pixels. Neighbours outside the picture have
// no alpha and give no colour; a row without an inside neighbour gives its
// vertical weight to the other row.
void sampleBilinear(const ImageDescriptor& d, double u, double v, PixelRecord& r) {
    const double fx = std::floor(u), fy = std::floor(v);
    const int32_t x0 = static_cast<int32_t>(fx), y0 = static_cast<int32_t>(fy);
    // Weights are in 1/256ths: u = 10.25 gives x0 = 10, right = 64 and left = 192. The products of
    // two weights sum to 65536, hence the >> 16 below.
    const int32_t right = static_cast<int32_t>((u - fx) * 256), left = 256 - right;
    const int32_t lower = static_cast<int32_t>((v - fy) * 256), upper = 256 - lower;

    PixelRecord n[2][2];  // [row][column]
    uint8_t in[2][2];
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            uint8_t inside = 1;
            const int32_t x = clampInto(x0 + column, d.width, inside);
            const int32_t y = clampInto(y0 + row, d.height, inside);
            setPixelWord(n[row][column], d.at(x, y));
            // Alpha is zeroed outside before the alpha sum, so alpha fades towards 0 across the
            // picture's edge while the colour below does not.
            if (!inside) n[row][column].alpha = 0;
            in[row][column] = inside;
        }
    }
    const int32_t alpha = ((left * n[0][0].alpha + right * n[0][1].alpha) * upper +
                           (left * n[1][0].alpha + right * n[1][1].alpha) * lower) >> 16;

    int32_t rowWeight[2] = {upper, lower};
    const bool rowHasInside[2] = {in[0][0] || in[0][1], in[1][0] || in[1][1]};
    // With the upper row wholly outside, the lower row takes the full 256, so colour near the top
    // or bottom edge is not darkened by missing neighbours.
    if (!rowHasInside[0] && rowHasInside[1]) rowWeight[1] = 256;
    if (!rowHasInside[1] && rowHasInside[0]) rowWeight[0] = 256;

    // Channels 0..2 are the record's first three bytes: blue, green, red.
    uint8_t* out = reinterpret_cast<uint8_t*>(&r);
    for (int channel = 0; channel < 3; ++channel) {
        int32_t sum = 0;
        for (int row = 0; row < 2; ++row) {
            const uint8_t* l = reinterpret_cast<const uint8_t*>(&n[row][0]);
            const uint8_t* rr = reinterpret_cast<const uint8_t*>(&n[row][1]);
            int32_t value = 0;
            // In a row with one inside neighbour, that neighbour takes the whole horizontal weight
            // of 256. A row with none adds nothing.
            if (in[row][0] && in[row][1]) value = left * l[channel] + right * rr[channel];
            else if (in[row][0]) value = l[channel] * 256;
            else if (in[row][1]) value = rr[channel] * 256;
            sum += value * rowWeight[row];
        }
        out[channel] = static_cast<uint8_t>(sum >> 16);
    }
    r.alpha = static_cast<uint8_t>(alpha);
    // The record counts as inside when any of the four neighbours was.
    finishRecord(r, in[0][0] | in[0][1] | in[1][0] | in[1][1]);
}

// Walks the line that matches n pixels: forwards, backwards or not at all.
struct LineWalk {
    PixelRecord* record;
    ptrdiff_t step;

    LineWalk(uint32_t flags, PixelRecord* line, int32_t n) : record(line), step(0) {
        // A null-sink line or a transfer without kTransferAdvance keeps step 0, so next() returns
        // the same record every time.
        if (line == &nullSink || !(flags & kTransferAdvance)) return;
        step = (flags & kTransferBackwards) ? -1 : 1;
        // Walking backwards starts at the last of the n records, so the first pixel transferred
        // uses line[n - 1].
        if (step < 0) record = line + (n - 1);
    }
    PixelRecord& next() {
        PixelRecord& r = *record;
        record += step;
        return r;
    }
};

}  // namespace

PixelRecord* NullSinkLine() { return &nullSink; }

void TransferRectangle(const ImageDescriptor& d, uint32_t flags, int32_t x, int32_t y, int32_t width,
                       int32_t height, PixelRecord* line) {
    if (width <= 0 || height <= 0) return;
    // segmentTrim drops that many pixels from the end. For example, width 4, height 2 and trim 1
    // give 7 pixels: 4 in row 0 and 3 in row 1. It is computed in 64 bits because width times
    // height can exceed int32_t.
    const int64_t total = int64_t(width) * height - d.segmentTrim;
    if (total < 1) return;
    const bool write = flags & kTransferWrite;
    const int32_t mode = static_cast<int32_t>(flags & kTransferModeMask);
    LineWalk walk(flags, line, static_cast<int32_t>(total));

    if (!write && (flags & kTransferSubPixel)) {
        // The coordinates are read as ten-thousandths of a pixel.
        for (int64_t i = 0; i < total; ++i) sampleBilinear(d, x / 10000.0, y / 10000.0, walk.next());
        return;
    }
    int64_t remaining = total;
    for (int32_t row = 0; row < height && remaining > 0; ++row) {
        uint8_t rowInside = 1;
        const int32_t py = clampInto(y + row, d.height, rowInside);
        // The last row may be cut short by the trim, and rows after the count runs out are not
        // visited.
        const int32_t count = static_cast<int32_t>(std::min<int64_t>(width, remaining));
        remaining -= count;
        if (write) {
            for (int32_t i = 0; i < count; ++i) {
                uint8_t inside = rowInside;
                const int32_t px = clampInto(x + i, d.width, inside);
                writeAt(d, px, py, inside, walk.next(), mode);
            }
        } else {
            // The row pointer is taken once per row, after the clamp, so reads never leave the
            // picture's rows.
            const uint32_t* source = d.pixels + static_cast<size_t>(py) * static_cast<size_t>(d.width);
            for (int32_t i = 0; i < count; ++i) {
                uint8_t inside = rowInside;
                const int32_t px = clampInto(x + i, d.width, inside);
                PixelRecord& r = walk.next();
                setPixelWord(r, source[px]);
                finishRecord(r, inside);
            }
        }
    }
}

void TransferSegment(const ImageDescriptor& d, uint32_t flags, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                     PixelRecord* line) {
    // sx and sy are -1, 0 or 1, the direction of each axis.
    const int32_t dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int32_t sx = (x1 > x0) - (x1 < x0), sy = (y1 > y0) - (y1 < y0);
    const int32_t longer = std::max(dx, dy), shorter = std::min(dx, dy);
    // A segment covers longer + 1 pixels, both end points included, less the trim.
    const int32_t n = longer + 1 - d.segmentTrim;
    if (n < 1) return;
    const bool write = flags & kTransferWrite;
    const int32_t mode = static_cast<int32_t>(flags & kTransferModeMask);
    LineWalk walk(flags, line, n);
    for (int32_t i = 0; i < n; ++i) {
        // One pixel per step along the longer axis; the other coordinate moves
        // by (shorter + 1) / (longer + 1) per step, truncated.
        const int32_t across = static_cast<int32_t>(int64_t(i) * (shorter + 1) / (longer + 1));
        const int32_t x = x0 + sx * (dx >= dy ? i : across);
        const int32_t y = y0 + sy * (dx >= dy ? across : i);
        if (!write && (flags & kTransferSubPixel)) sampleBilinear(d, x0 / 10000.0, y0 / 10000.0, walk.next());
        else transferAt(d, write, mode, x, y, walk.next());
    }
}

void TransferPixels(const ImageDescriptor& d, uint32_t flags, int32_t a, int32_t b, int32_t c, const void* points,
                    PixelRecord* line) {
    const uint32_t path = flags & kTransferPathMask;
    // For rectangles and segments, c packs a signed 16-bit low half and a high half. For example,
    // 0x00030005 gives low 5 and high 3; a low half of 0xFFFF gives -1.
    const int32_t low = static_cast<int16_t>(c & 0xFFFF);
    const int32_t high = c >> 16;
    if (path == kTransferRectangle) {
        TransferRectangle(d, flags, a, b, low, high, line);
        return;
    }
    if (path == kTransferSegment) {
        TransferSegment(d, flags, a, b, low, high, line);
        return;
    }
    // A list of c points, each offset by (a, b).
    const int32_t n = c - d.segmentTrim;
    if (n < 1 || !points) return;
    const bool write = flags & kTransferWrite;
    const int32_t mode = static_cast<int32_t>(flags & kTransferModeMask);
    LineWalk walk(flags, line, n);
    if (flags & kTransferSubPixel) {
        // Sub-pixel points are pairs of doubles in pixels, offset by a and b in ten-thousandths.
        // Writes truncate the sum to whole pixels.
        const double* p = static_cast<const double*>(points);
        for (int32_t i = 0; i < n; ++i) {
            PixelRecord& r = walk.next();
            const double u = a / 10000.0 + p[2 * i], v = b / 10000.0 + p[2 * i + 1];
            if (!write) sampleBilinear(d, u, v, r);
            else transferAt(d, true, mode, static_cast<int32_t>(u), static_cast<int32_t>(v), r);
        }
        return;
    }
    // Whole-pixel points are pairs of int32_t, offset by a and b in pixels.
    const int32_t* p = static_cast<const int32_t*>(points);
    for (int32_t i = 0; i < n; ++i) transferAt(d, write, mode, a + p[2 * i], b + p[2 * i + 1], walk.next());
}

void ReadPixel(const ImageDescriptor& d, int32_t x, int32_t y, PixelRecord& record) {
    // A 1 x 1 read into the given record, with the luma and inside flag refreshed.
    TransferRectangle(d, kTransferRectangle | kTransferAdvance, x, y, 1, 1, &record);
}

void ReadRectangle(const ImageDescriptor& d, int32_t x, int32_t y, int32_t width, int32_t height, PixelRecord* line) {
    TransferRectangle(d, kTransferRectangle | kTransferAdvance, x, y, width, height, line);
}

void WriteRectangle(const ImageDescriptor& d, int32_t x, int32_t y, int32_t width, int32_t height,
                    PixelRecord* line) {
    TransferRectangle(d, kTransferRectangle | kTransferWrite | kTransferAdvance, x, y, width, height, line);
}

void FillRectangle(const ImageDescriptor& d, int32_t x, int32_t y, int32_t width, int32_t height,
                   PixelRecord& record) {
    // Without kTransferAdvance, the one record is written to every pixel. Its inside and luma end
    // up as left by the last pixel.
    TransferRectangle(d, kTransferRectangle | kTransferWrite, x, y, width, height, &record);
}

void ReadCurrentLine(ImageEngine& engine, const ImageDescriptor& d, PixelRecord* buffer) {
    // During recording there is no cursor to read, so nothing is moved.
    if (!engine.executing()) return;
    const ExecutionCursor& c = engine.run.cursor;
    // The rectangle is the cursor's current line: its start point and its extent.
    ReadRectangle(d, c.lineStartX, c.lineStartY, c.extentX, c.extentY, buffer);
}

void WriteCurrentLine(ImageEngine& engine, const ImageDescriptor& d, PixelRecord* buffer) {
    if (!engine.executing()) return;
    const ExecutionCursor& c = engine.run.cursor;
    WriteRectangle(d, c.lineStartX, c.lineStartY, c.extentX, c.extentY, buffer);
}

void CopyPicture(ImageEngine& engine, const ImageDescriptor& destination, const ImageDescriptor& source) {
    if (!engine.executing()) return;
    // The operand line serves as the row buffer, so its contents are overwritten and it must hold
    // source.width records.
    PixelRecord* buffer = engine.run.lines.operand;
    for (int32_t y = 0; y < source.height; ++y) {
        ReadRectangle(source, 0, y, source.width, 1, buffer);
        // Columns beyond the destination's width are clamped onto its last column, and rows past
        // its height onto its last row.
        WriteRectangle(destination, 0, y, source.width, 1, buffer);
    }
}

}  // namespace kestrova
