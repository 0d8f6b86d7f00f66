#pragma once

#include <cstdint>

#include "engine/core/ImageDescriptor.h"
#include "engine/core/PixelRecord.h"

namespace kestrova {

struct ImageEngine;

// Flags of TransferPixels.
enum TransferFlag : uint32_t {
    kTransferPathMask = 0xF0000000,
    kTransferSegment = 0x20000000,
    kTransferRectangle = 0x40000000,
    kTransferPoints = 0x10000000,    // any other path value is a point list as well
    kTransferWrite = 0x08000000,     // line -> picture; clear: picture -> line
    kTransferSubPixel = 0x04000000,  // bilinear reads at 1/10,000 pixel; point lists hold doubles
    kTransferBackwards = 0x02000000, // walk the line from its end (with kTransferAdvance)
    kTransferAdvance = 0x01000000,   // one record per pixel; clear: one record for every pixel
    kTransferModeMask = 0x000000FF,
};

// Write modes (low byte of the flags).
enum TransferMode : int32_t { kWriteReplace = 0, kWriteMultiply = 15, kWriteScreen = 17 };

// The one routine that moves pixels between a picture and PixelRecords: lines,
// single bilinear samples, straight segments, point lists and rectangles.
//   a, b: start (rectangles, segments) or offset (point lists), in pixels, or in
//         1/10,000 pixel for sub-pixel reads;
//   c:    rectangle width (bits 0..15, signed) and height (bits 16..31); segment
//         end x (bits 0..15, signed) and end y (bits 16..31); point count;
//   points: int32 (x, y) pairs, or double pairs with kTransferSubPixel.
// Coordinates outside the picture are clamped to the nearest edge pixel; a
// record read from there gets alpha 0 and inside flag 0. Every record touched
// gets its luma refreshed.
void TransferPixels(const ImageDescriptor& picture, uint32_t flags, int32_t a, int32_t b, int32_t c,
                    const void* points, PixelRecord* line);

// The same for a rectangle and a segment with unpacked sizes, for lines longer
// than the packed 16-bit fields hold.
void TransferRectangle(const ImageDescriptor& picture, uint32_t flags, int32_t x, int32_t y, int32_t width,
                       int32_t height, PixelRecord* line);
void TransferSegment(const ImageDescriptor& picture, uint32_t flags, int32_t x0, int32_t y0, int32_t x1,
                     int32_t y1, PixelRecord* line);

// Bilinear samples at count positions in 1/10,000 pixel, (xs[i], ys[i]),
// into line[0], line[1], ...: the records the point list of doubles at the
// positions / 10,000 reads, with each position split into its pixel and
// weights in integers (a line of samples costs a fraction of the doubles').
void ReadSamples(const ImageDescriptor& picture, const int32_t* xs, const int32_t* ys, int32_t count,
                 PixelRecord* line);

// A line that absorbs reads and writes that have no line of their own; it is
// never advanced.
PixelRecord* NullSinkLine();

// Packs a size or an end point into TransferPixels' c argument.
constexpr int32_t packPair(int32_t low, int32_t high) {
    return static_cast<int32_t>((static_cast<uint32_t>(low) & 0xFFFF) | static_cast<uint32_t>(high) << 16);
}

void ReadPixel(const ImageDescriptor& picture, int32_t x, int32_t y, PixelRecord& record);
void ReadRectangle(const ImageDescriptor& picture, int32_t x, int32_t y, int32_t width, int32_t height,
                   PixelRecord* line);
void WriteRectangle(const ImageDescriptor& picture, int32_t x, int32_t y, int32_t width, int32_t height,
                    PixelRecord* line);
// Writes a whole line of the picture (a row when height is 1, a column when
// width is 1, lying inside the picture) as WriteRectangle would write it over
// the pixels of before: the bits a write keeps come from before, the rest
// from the records. Lets a step write its lines into a picture other than the
// one its LineRing reads.
void WriteLineOver(const ImageDescriptor& picture, const ImageDescriptor& before, int32_t x, int32_t y, int32_t width,
                   int32_t height, PixelRecord* line);
// Writes one record to every pixel of the rectangle.
void FillRectangle(const ImageDescriptor& picture, int32_t x, int32_t y, int32_t width, int32_t height,
                   PixelRecord& record);

// In execution mode: read or write the current line (line start and extent of
// the executor) of one of the engine's pictures; nothing otherwise.
void ReadCurrentLine(ImageEngine& engine, const ImageDescriptor& picture, PixelRecord* buffer);
void WriteCurrentLine(ImageEngine& engine, const ImageDescriptor& picture, PixelRecord* buffer);
// In execution mode: copies every row of source into destination through the
// operand line buffer.
void CopyPicture(ImageEngine& engine, const ImageDescriptor& destination, const ImageDescriptor& source);

}  // namespace kestrova
