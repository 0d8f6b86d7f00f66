/*
 * Buffers a band of picture columns so they can be processed one column at a time. begin reads a
 * block of source pixels, padded by 8 on every side and stored column by column, so each column
 * holds length + 16 records. readColumn and writeColumn move one column between the band and a
 * line of PixelRecords. finish copies the unpadded written columns into the target picture, and
 * begin must succeed before the column calls.
 */
#include "engine/core/ColumnBand.h"

#include <algorithm>
#include <new>

#include "engine/core/RecordWords.h"

namespace kestrova {
namespace {

template <class T>
bool holdAtLeast(std::unique_ptr<T[]>& buffer, size_t& capacity, size_t count) {
    // The buffer only grows; a failed allocation leaves it empty with capacity 0 and returns
    // false.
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
    // Example with 8 columns of padding on each side: 4 columns and length 10 need 20 × 26 = 520
    // read records.
    const size_t readCount = from ? size_t(columns_ + 16) * size_t(length + 16) : 0;
    const size_t writtenCount = to ? size_t(columns_) * size_t(length) : 0;
    if (!holdAtLeast(read_, readCapacity_, readCount) || !holdAtLeast(written_, writtenCapacity_, writtenCount)) {
        // On failure both pictures are dropped, so finish does nothing and no rows are read.
        from_ = to_ = nullptr;
        return false;
    }
    if (from_) readRows();
    return true;
}

// Reads the band's padded columns a row at a time. Each record is what a
// read of its pixel gives: the pixel at the nearest place inside the
// picture, and from outside it alpha 0 and inside flag 0.
void ColumnBand::readRows() {
    const ImageDescriptor& d = *from_;
    const int32_t width = columns_ + 16, lines = length_ + 16;
    int32_t placeX[kMostColumns + 16];
    bool insideX[kMostColumns + 16];
    for (int32_t j = 0; j < width; ++j) {
        const int32_t x = firstX_ - 8 + j;
        placeX[j] = std::clamp(x, 0, d.width - 1);
        insideX[j] = x >= 0 && x < d.width;
    }
    for (int32_t t = 0; t < lines; ++t) {
        const int32_t y = y_ - 8 + t;
        const bool insideY = y >= 0 && y < d.height;
        const uint32_t* row = d.pixels + size_t(std::clamp(y, 0, d.height - 1)) * size_t(d.width);
        uint64_t* to = read_.get() + t;
        for (int32_t j = 0; j < width; ++j, to += lines) {
            const bool inside = insideY && insideX[j];
            // Outside pixels keep the nearest edge pixel's colour but have the top byte cleared.
            const uint32_t word = row[placeX[j]] & (inside ? 0xFFFFFFFFu : 0x00FFFFFFu);
            *to = recordWithWord(0, word, inside);
        }
    }
}

void ColumnBand::readColumn(int32_t x, PixelRecord* line) const {
    const int32_t lines = length_ + 16;
    // x is a picture column, so it may range from firstX_ - 8 to firstX_ + columns_ + 7.
    const uint64_t* from = read_.get() + size_t(x - (firstX_ - 8)) * size_t(lines);
    // The spare bytes of each line record are kept, and the rest is replaced by the read record.
    for (int32_t t = 0; t < lines; ++t) storeRecord(line + t, (loadRecord(line + t) & kRecordSpareBytes) | from[t]);
}

void ColumnBand::writeColumn(int32_t x, PixelRecord* line) {
    uint32_t* to = written_.get() + size_t(x - firstX_) * size_t(length_);
    for (int32_t i = 0; i < length_; ++i) {
        const uint64_t record = loadRecord(line + i);
        const uint32_t word = uint32_t(record);
        to[i] = word;
        // The line record is rebuilt from the stored word, with inside set to 1.
        storeRecord(line + i, recordWithWord(record, word, 1));
    }
}

void ColumnBand::finish() {
    if (!to_) return;
    const ImageDescriptor& d = *to_;
    const uint32_t keep = d.colourOnly ? 0xFF000000u : 0u;  // what a colour-only picture keeps of its own
    for (int32_t i = 0; i < length_; ++i) {
        const size_t start = size_t(firstX_) + size_t(y_ + i) * size_t(d.width);
        // The written data is column-major, so stepping by length_ per column walks across row i
        // of the band.
        const uint32_t* written = written_.get() + i;
        for (int32_t j = 0; j < columns_; ++j, written += length_)
            d.pixels[start + j] = (before_->pixels[start + j] & keep) | (*written & ~keep);
        if (d.markPlane)
            for (int32_t j = 0; j < columns_; ++j) d.markPlane[start + j] |= 0x80;
    }
    // Clearing to_ makes a repeated finish do nothing until the next begin.
    to_ = nullptr;
}

}  // namespace kestrova
