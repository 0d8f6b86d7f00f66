#include "engine/executor/ColumnBand.h"

#include <algorithm>
#include <new>

#include "engine/core/RecordWords.h"
#include "engine/core/VectorLoops.h"

namespace kestrova {
namespace {

template <class T>
bool holdAtLeast(std::unique_ptr<T[]>& buffer, size_t& capacity, size_t count) {
    if (count <= capacity) return true;
    buffer.reset(new (std::nothrow) T[count]);
    capacity = buffer ? count : 0;
    return buffer != nullptr;
}

}  // namespace

bool ColumnBand::begin(const ImageDescriptor* from, const ImageDescriptor* to, const ImageDescriptor* before,
                       int32_t firstX, int32_t columns, int32_t y, int32_t length) {
    from_ = from;
    to_ = to;
    before_ = before;
    firstX_ = firstX;
    columns_ = std::clamp(columns, 0, kMostColumns);
    y_ = y;
    length_ = length;
    const size_t readCount = from ? size_t(columns_ + 16) * size_t(length + 16) : 0;
    const size_t writtenCount = to ? size_t(columns_) * size_t(length) : 0;
    for (PictureColumns& place : pictures_) place.pixels = nullptr;
    if (!holdAtLeast(read_, readCapacity_, readCount) || !holdAtLeast(written_, writtenCapacity_, writtenCount)) {
        from_ = to_ = nullptr;
        return false;
    }
    if (from_) readRows();
    return true;
}

// The record a read of a pixel inside the picture gives: its word, luma and
// inside flag (spare bytes zero).
inline uint64_t insideRecord(uint32_t word) { return recordWithWord(0, word, 1); }

// Reads the band's padded columns a row at a time. Each record is what a
// read of its pixel gives: the pixel at the nearest place inside the
// picture, and from outside it alpha 0 and inside flag 0.
KESTROVA_VECTOR_LOOPS
void ColumnBand::readRows() {
    const ImageDescriptor& d = *from_;
    const int32_t width = columns_ + 16, lines = length_ + 16;
    const int32_t leftX = firstX_ - 8;
    int32_t placeX[kMostColumns + 16];
    bool insideX[kMostColumns + 16];
    for (int32_t j = 0; j < width; ++j) {
        const int32_t x = leftX + j;
        placeX[j] = std::clamp(x, 0, d.width - 1);
        insideX[j] = x >= 0 && x < d.width;
    }
    const bool allColumnsInside = leftX >= 0 && leftX + width <= d.width;
    // Eight rows at a time, so that each column receives a whole cache line
    // of records at once.
    constexpr int32_t kRows = 8;
    uint64_t records[kRows][kMostColumns + 16];
    for (int32_t top = 0; top < lines; top += kRows) {
        const int32_t rows = std::min(kRows, lines - top);
        for (int32_t r = 0; r < rows; ++r) {
            const int32_t y = y_ - 8 + top + r;
            const bool insideY = y >= 0 && y < d.height;
            const uint32_t* row = d.pixels + size_t(std::clamp(y, 0, d.height - 1)) * size_t(d.width);
            uint64_t* to = records[r];
            if (insideY && allColumnsInside) {
                const uint32_t* words = row + leftX;
                for (int32_t j = 0; j < width; ++j) to[j] = insideRecord(words[j]);
            } else {
                for (int32_t j = 0; j < width; ++j) {
                    const bool inside = insideY && insideX[j];
                    to[j] = recordWithWord(0, row[placeX[j]] & (inside ? 0xFFFFFFFFu : 0x00FFFFFFu), inside);
                }
            }
        }
        uint64_t* column = read_.get() + top;
        for (int32_t j = 0; j < width; ++j, column += lines)
            for (int32_t r = 0; r < rows; ++r) column[r] = records[r][j];
    }
}

KESTROVA_VECTOR_LOOPS
void ColumnBand::readColumn(int32_t x, PixelRecord* line) const {
    const int32_t lines = length_ + 16;
    const uint64_t* from = read_.get() + size_t(x - (firstX_ - 8)) * size_t(lines);
    for (int32_t t = 0; t < lines; ++t) storeRecord(line + t, (loadRecord(line + t) & kRecordSpareBytes) | from[t]);
}

KESTROVA_VECTOR_LOOPS
void ColumnBand::writeColumn(int32_t x, PixelRecord* line) {
    uint32_t* to = written_.get() + size_t(x - firstX_) * size_t(length_);
    for (int32_t i = 0; i < length_; ++i) {
        const uint64_t record = loadRecord(line + i);
        const uint32_t word = uint32_t(record);
        to[i] = word;
        storeRecord(line + i, recordWithWord(record, word, 1));
    }
}

// The place of a picture whose column line x of the band is moved, taken
// (and the band's columns read) on its first move.
KESTROVA_VECTOR_LOOPS
ColumnBand::PictureColumns* ColumnBand::picturesColumns(const ImageDescriptor& picture, int32_t x, int32_t y,
                                                       int32_t length) {
    if (x < firstX_ || x >= firstX_ + columns_ || y != y_ || length != length_ || !picture.pixels ||
        picture.markPlane || picture.segmentTrim != 0 || firstX_ < 0 || y_ < 0 || firstX_ + columns_ > picture.width ||
        y_ + length_ > picture.height)
        return nullptr;
    for (PictureColumns& place : pictures_) {
        if (place.pixels == picture.pixels) return &place;
    }
    for (PictureColumns& place : pictures_) {
        if (place.pixels) continue;
        if (!holdAtLeast(place.words, place.capacity, size_t(columns_) * size_t(length_))) return nullptr;
        place.pixels = picture.pixels;
        place.picture = picture;
        std::fill(place.changed, place.changed + columns_, false);
        // Row by row, sixteen rows (a cache line of each column) at a time.
        constexpr int32_t kRows = 16;
        for (int32_t top = 0; top < length_; top += kRows) {
            const int32_t rows = std::min(kRows, length_ - top);
            uint32_t* column = place.words.get() + top;
            const uint32_t* row = picture.pixels + size_t(firstX_) + size_t(y_ + top) * size_t(picture.width);
            for (int32_t j = 0; j < columns_; ++j, column += length_)
                for (int32_t r = 0; r < rows; ++r) column[r] = row[size_t(r) * size_t(picture.width) + size_t(j)];
        }
        return &place;
    }
    return nullptr;
}

// The loops of readCurrent and writeCurrent. Those two are virtual, and a
// virtual function cannot have vector clones of its own, so their loops live
// here.
KESTROVA_VECTOR_LOOPS
static void ReadColumnWords(const uint32_t* from, int32_t length, PixelRecord* line) {
    for (int32_t i = 0; i < length; ++i) storeRecord(line + i, recordWithWord(loadRecord(line + i), from[i], 1));
}

KESTROVA_VECTOR_LOOPS
static void WriteColumnWords(uint32_t* to, uint32_t keep, int32_t length, PixelRecord* line) {
    for (int32_t i = 0; i < length; ++i) {
        const uint64_t record = loadRecord(line + i);
        const uint32_t word = uint32_t(record);
        to[i] = (to[i] & keep) | (word & ~keep);
        storeRecord(line + i, recordWithWord(record, word, 1));
    }
}

bool ColumnBand::readCurrent(const ImageDescriptor& picture, int32_t x, int32_t y, int32_t length, PixelRecord* line) {
    const PictureColumns* place = picturesColumns(picture, x, y, length);
    if (!place) return false;
    ReadColumnWords(place->words.get() + size_t(x - firstX_) * size_t(length_), length_, line);
    return true;
}

bool ColumnBand::writeCurrent(const ImageDescriptor& picture, int32_t x, int32_t y, int32_t length,
                              PixelRecord* line) {
    PictureColumns* place = picturesColumns(picture, x, y, length);
    if (!place) return false;
    const uint32_t keep = picture.colourOnly ? 0xFF000000u : 0u;  // what a colour-only picture keeps of its own
    WriteColumnWords(place->words.get() + size_t(x - firstX_) * size_t(length_), keep, length_, line);
    place->changed[x - firstX_] = true;
    return true;
}

KESTROVA_VECTOR_LOOPS
void ColumnBand::finish() {
    writeColumns();
    for (PictureColumns& place : pictures_) {
        if (!place.pixels) continue;
        constexpr int32_t kRows = 16;
        const ImageDescriptor& d = place.picture;
        for (int32_t top = 0; top < length_; top += kRows) {
            const int32_t rows = std::min(kRows, length_ - top);
            const uint32_t* column = place.words.get() + top;
            uint32_t* row = d.pixels + size_t(firstX_) + size_t(y_ + top) * size_t(d.width);
            for (int32_t j = 0; j < columns_; ++j, column += length_) {
                if (!place.changed[j]) continue;
                for (int32_t r = 0; r < rows; ++r) row[size_t(r) * size_t(d.width) + size_t(j)] = column[r];
            }
        }
        place.pixels = nullptr;
    }
}

KESTROVA_VECTOR_LOOPS
void ColumnBand::writeColumns() {
    if (!to_) return;
    const ImageDescriptor& d = *to_;
    const uint32_t keep = d.colourOnly ? 0xFF000000u : 0u;  // what a colour-only picture keeps of its own
    // Sixteen rows at a time: a whole cache line of each written column.
    constexpr int32_t kRows = 16;
    uint32_t words[kRows][kMostColumns];
    for (int32_t top = 0; top < length_; top += kRows) {
        const int32_t rows = std::min(kRows, length_ - top);
        const uint32_t* column = written_.get() + top;
        for (int32_t j = 0; j < columns_; ++j, column += length_)
            for (int32_t r = 0; r < rows; ++r) words[r][j] = column[r];
        for (int32_t r = 0; r < rows; ++r) {
            const size_t start = size_t(firstX_) + size_t(y_ + top + r) * size_t(d.width);
            uint32_t* to = d.pixels + start;
            const uint32_t* before = before_->pixels + start;
            for (int32_t j = 0; j < columns_; ++j) to[j] = (before[j] & keep) | (words[r][j] & ~keep);
            if (d.markPlane)
                for (int32_t j = 0; j < columns_; ++j) d.markPlane[start + j] |= 0x80;
        }
    }
    to_ = nullptr;
}

}  // namespace kestrova
