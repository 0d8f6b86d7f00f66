#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/ColumnBandLines.h"
#include "engine/core/ImageDescriptor.h"
#include "engine/core/PixelRecord.h"

namespace kestrova {

// The column lines of a band of neighbouring columns, moved between the
// pictures and the step's lines a band at a time. The pixels of a column lie
// a row apart, each in a cache line and a memory page of its own, so a step
// that reads and writes its columns one by one pays a cache miss per pixel,
// many times what rows cost. A band reads its columns (and the eight on
// either side that its line ring reaches) row by row into lines of its own,
// and keeps its written columns until the band is done, then writes them
// row by row.
//
// The band also holds the current lines of the copies and the source that
// the step's colour operations read and write.
//
// For steps that run in bands: no line of the step changes the picture its
// lines are read from, nothing reads the picture they are written to before
// the step ends, and a copy the step writes is read only at the current
// line.
class ColumnBand final : public ColumnBandLines {
public:
    // The band of `columns` columns from firstX (up to kMostColumns), with
    // lines of `length` pixels from row y. With `from`, reads the columns
    // firstX - 8 .. firstX + columns + 7 of it as the line ring reads them
    // (8 pixels of padding at each end); with `to`, keeps the written
    // columns for it (the bits a write keeps come from `before`). False when
    // memory runs out: the caller then moves its columns one by one.
    bool begin(const ImageDescriptor* from, const ImageDescriptor* to, const ImageDescriptor* before, int32_t firstX,
               int32_t columns, int32_t y, int32_t length);
    // The padded column x read from `from` into line (length + 16 records),
    // each record's spare bytes kept, as TransferRectangle reads it.
    void readColumn(int32_t x, PixelRecord* line) const;
    // Column x of the band written from line (length records), as
    // WriteLineOver writes it: the records get their luma and inside flag.
    void writeColumn(int32_t x, PixelRecord* line);
    // The current line x of `picture` read into line (length records) or
    // written from it as ReadRectangle and WriteRectangle move it, through
    // the band: the band reads the picture's columns on the first such move
    // and writes the changed ones back when it finishes. False when the band
    // cannot hold the picture (the caller then moves the line itself): not a
    // whole column line of the band, a picture with marks or trimmed
    // transfers, or all places taken.
    bool readCurrent(const ImageDescriptor& picture, int32_t x, int32_t y, int32_t length,
                     PixelRecord* line) override;
    bool writeCurrent(const ImageDescriptor& picture, int32_t x, int32_t y, int32_t length,
                      PixelRecord* line) override;
    // Writes the kept columns into `to`, with their marks, and the changed
    // columns of the pictures moved through the band.
    void finish();

    static constexpr int32_t kMostColumns = 64;
    static constexpr int kMostPictures = 3;

private:
    void readRows();
    void writeColumns();

    // One picture's band columns, column after column, and which of them
    // changed.
    struct PictureColumns {
        const uint32_t* pixels = nullptr;  // which picture; null: the place is free
        ImageDescriptor picture{};
        std::unique_ptr<uint32_t[]> words;
        size_t capacity = 0;
        bool changed[kMostColumns] = {};
    };
    PictureColumns* picturesColumns(const ImageDescriptor& picture, int32_t x, int32_t y, int32_t length);

    const ImageDescriptor* from_ = nullptr;
    const ImageDescriptor* to_ = nullptr;
    const ImageDescriptor* before_ = nullptr;
    int32_t firstX_ = 0, columns_ = 0, y_ = 0, length_ = 0;
    // Column after column: the records read, each length + 16 long, and the
    // words written, each length long.
    std::unique_ptr<uint64_t[]> read_;
    size_t readCapacity_ = 0;
    std::unique_ptr<uint32_t[]> written_;
    size_t writtenCapacity_ = 0;
    PictureColumns pictures_[kMostPictures];
};

}  // namespace kestrova
