#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/ColourValue.h"
#include "engine/core/ImageEngine.h"
#include "engine/core/PixelRecord.h"

namespace kestrova {

// A lookup table of a colour operation, built on the first line of a step and
// used on every line of it. Keyed by the operation and its arguments, so two
// operations of one step with different arguments keep separate tables.
struct ColourOpTable {
    int32_t stamp;  // current step index + 1 when built in this run; 0 free
    int32_t operation, amount, extra;
    int32_t mode;   // how the operation applies the table (its own choice)
    std::array<std::array<uint8_t, 256>, 3> channel;  // blue, green, red (one-table operations use [0])
    std::array<int16_t, 256> lumaShift;  // luma l -> change added to every channel
};

// At most 16 colour operations run per line, so 16 tables are enough.
struct ColourOpTables {
    std::array<ColourOpTable, 16> tables;
};

// One colour operation (34..188) on the current line: it reads the lower line
// L and the upper line U and writes the destination D, pixel by pixel.
// Single-line operations make D a copy of U with their change applied (so a
// destination other than U receives whole pixels); two-line operations write
// what their arithmetic names.
struct OpContext {
    ImageEngine& engine;
    int32_t operation;
    int32_t amount;
    int32_t extra;
    int32_t weight;  // |amount| * 256 / 100
    int32_t n;       // line length
    const PixelRecord* lower;
    const PixelRecord* upper;
    PixelRecord* destination;
    const PixelRecord* input;  // the step's input line
};

// The families of the operation table. Each returns false for an operation
// number that is not its own.
bool ToneOperation(OpContext& c);        // curves, levels, posterize, saturation
bool ColourSpaceOperation(OpContext& c); // colour spaces, tints, channel moves
bool AlphaOperation(OpContext& c);       // alpha and cut-out operations
bool TwoLineOperation(OpContext& c);     // masks and combinations of L and U
bool PositionOperation(OpContext& c);    // operations that depend on the pixel's place or on chance
bool LineTransferOperation(OpContext& c);  // MarkPlane, copies and the saved line

// Runs operation 34..188; false when no family knows the number.
bool RunColourOperation(OpContext& c);

// --- Helpers shared by the families ---

// Blue, green, red as bytes 0..2 of the record (read through the record's bytes).
inline uint8_t* channels(PixelRecord& p) { return reinterpret_cast<uint8_t*>(&p); }
inline const uint8_t* channels(const PixelRecord& p) { return reinterpret_cast<const uint8_t*>(&p); }
inline int32_t maxOf(const PixelRecord& p) { return std::max({p.blue, p.green, p.red}); }
inline int32_t minOf(const PixelRecord& p) { return std::min({p.blue, p.green, p.red}); }
inline int32_t chromaOf(const PixelRecord& p) { return maxOf(p) - minOf(p); }

// The channels of a pixel ranked (indices 0 blue, 1 green, 2 red): the largest
// is the first of red, green, blue holding the largest value, the smallest the
// last holding the smallest.
struct RankedChannels {
    int32_t top, middle, bottom;
};
RankedChannels RankChannels(const PixelRecord& p);

// The saturation step of operation 149 at strength k (0..256): the largest and
// smallest channels are pushed apart, the middle one kept in proportion; the
// new blue, green, red go to next.
void SaturatedChannels(const PixelRecord& p, int32_t k, int32_t next[3]);

// Runs f(p, i) on a copy of every upper pixel and stores it in the destination.
template <class PixelChange>
void eachUpper(OpContext& c, PixelChange f) {
    for (int32_t i = 0; i < c.n; ++i) {
        PixelRecord p = c.upper[i];
        f(p, i);
        c.destination[i] = p;
    }
}

// Screen of two channels.
inline int32_t screen(int32_t l, int32_t u) { return 255 - (255 - l) * (255 - u) / 255; }

// The low and high 16-bit halves of a packed argument (high half signed).
inline int32_t lowHalf(int32_t v) { return v & 0xFFFF; }
inline int32_t highHalf(int32_t v) { return v >> 16; }

// Position of pixel i of the current line, relative to the region's origin.
struct PixelPlace {
    int32_t x, y;
};
inline PixelPlace placeOf(const ImageEngine& engine, int32_t i) {
    const ExecutionCursor& cursor = engine.run.cursor;
    return {cursor.lineOffsetX + i * cursor.alongX, cursor.lineOffsetY + i * cursor.alongY};
}

// MarkPlane byte of pixel i of the current line.
inline uint8_t& markOf(ImageEngine& engine, int32_t i) {
    return engine.run.markLine[static_cast<ptrdiff_t>(i) * engine.run.markStride];
}

// The table of this operation for the current step, built by build on the
// step's first line and looked up on the others.
ColourOpTable& StepTable(OpContext& c, void (*build)(const OpContext&, ColourOpTable&));

// Reads the current line of a picture into the colour-operation scratch line;
// null when the picture was not kept for this run.
const PixelRecord* ReadPictureLine(OpContext& c, const ImageDescriptor& picture);

}  // namespace kestrova
