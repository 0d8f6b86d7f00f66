#pragma once

#include <vector>

#include "engine/core/ImageDescriptor.h"
#include "engine/core/PixelRecord.h"
#include "engine/core/ProcessRegion.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// The processed region of a picture as it is now, row by row. A step that
// reads its input far from its own line takes this on its first line: the
// lines it writes on one thread land in the very picture it reads.
WordPicture RegionWords(const ImageDescriptor& picture, const ProcessRegion& region);

// The same as records, row by row (luma filled), for a step that takes its
// colours from another picture than its input (a copy, the source).
std::vector<PixelRecord> RegionRecords(const ImageDescriptor& picture, const ProcessRegion& region);

}  // namespace kestrova
