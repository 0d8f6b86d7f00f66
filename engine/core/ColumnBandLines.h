#pragma once

#include <cstdint>

#include "engine/core/ImageDescriptor.h"
#include "engine/core/PixelRecord.h"

namespace kestrova {

// Where the current lines of the copies and the source move while a step by
// columns runs in bands: the executor's band of columns reads a picture's
// columns row by row and writes the changed ones back when the band is done.
// ReadCurrentLine and WriteCurrentLine go through it while RunBlock holds one.
class ColumnBandLines {
public:
    virtual ~ColumnBandLines() = default;
    // The current line x of `picture` read into line (length records) or
    // written from it as ReadRectangle and WriteRectangle move it. False when
    // the band cannot hold the picture: the caller then moves the line itself.
    virtual bool readCurrent(const ImageDescriptor& picture, int32_t x, int32_t y, int32_t length,
                             PixelRecord* line) = 0;
    virtual bool writeCurrent(const ImageDescriptor& picture, int32_t x, int32_t y, int32_t length,
                              PixelRecord* line) = 0;
};

}  // namespace kestrova
