#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Dib.h"
#include "labels/LabelText.h"
#include "picture/WorkingResolution.h"

namespace kestrova {

// A held picture's own size and name: the file's size before it was fitted
// for work, so that Save writes the picture back at that size. A result of
// Apply also names the category and the effect that made it.
struct PictureRecord {
    int32_t width = 0;
    int32_t height = 0;
    std::string name;
    const LabelText* category = nullptr;  // null for sources
    const LabelText* effect = nullptr;    // null for sources
    // Set on loading when the picture opened but not quite as its file says
    // (a colour profile that was not understood); empty otherwise.
    std::string warning;
    // The chain of effects that made the picture, as the text of a look
    // (framework/LookRecipe.h); empty for sources. Saved as a PNG text chunk.
    std::string look;
};

// The keyword of the PNG text chunk that holds a picture's look.
inline constexpr const char* kLookChunk = "kestrova-look";

struct ImagingSettings {
    PictureSize workingResolution = kestrova::workingResolution(DefaultWorkingResolution);
    ScalingAlgorithm scaling = kDefaultScaling;
};

// Reads the first frame of a picture file (orientation applied), as
// premultiplied 32-bit pixels fitted into the working resolution, and fills
// pending with the file's own size and the path. An empty path gives the
// 512 x 512 "BLANK" picture. On failure returns null and says why in reason;
// pending is then left alone.
DibPtr loadPicture(const std::string& path, const ImagingSettings& settings, PictureRecord& pending,
                   std::string& reason);

// Writes the picture at its recorded size (its own size when the recorded one
// is outside 1..32,767), scaling it back with the chosen algorithm. PNG with
// straight alpha, with the record's look as a text chunk; a path ending in
// .ppm or .bmp gets that format (and no look). The file is
// written beside the target and renamed over it, so a failed save leaves any
// existing file whole. On failure returns false and says why in reason.
bool savePicture(const std::string& path, const Dib& picture, const PictureRecord& record,
                 ScalingAlgorithm scaling, std::string& reason);

}  // namespace kestrova
