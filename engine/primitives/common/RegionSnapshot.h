#pragma once

#include "engine/core/ImageDescriptor.h"
#include "engine/core/ProcessRegion.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// The processed region of a picture as it is now, row by row. A step that
// reads its input far from its own line takes this on its first line: the
// lines it writes on one thread land in the very picture it reads.
WordPicture RegionWords(const ImageDescriptor& picture, const ProcessRegion& region);

}  // namespace kestrova
