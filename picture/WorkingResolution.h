#pragma once

#include <cstdint>

#include "labels/LabelText.h"
#include "labels/SettingsLists.h"

namespace kestrova {

struct PictureSize {
    int32_t width;
    int32_t height;
};

// The working-resolution presets are the rows of the settings list, whose
// value words hold width + 65536 * height.
inline constexpr int32_t kWorkingResolutionCount = countLabels(WorkingResolutionList);

constexpr PictureSize workingResolution(int32_t preset) {
    const int64_t value = WorkingResolutionList[preset].value;
    return {static_cast<int32_t>(value & 0xFFFF), static_cast<int32_t>((value >> 16) & 0xFFFF)};
}

static_assert(kWorkingResolutionCount == 34);
static_assert(workingResolution(DefaultWorkingResolution).width == 1280 &&
              workingResolution(DefaultWorkingResolution).height == 1024);
static_assert(workingResolution(33).width == 8192 && workingResolution(33).height == 4320);

// How pictures are resampled when they are fitted for work or saved back, in
// the order of the settings list.
enum class ScalingAlgorithm : int32_t {
    NearestNeighbour = 0,
    Linear = 1,
    Cubic = 2,
    Fant = 3,
    HighQualityCubic = 4,
};

inline constexpr ScalingAlgorithm kDefaultScaling = static_cast<ScalingAlgorithm>(DefaultScalingAlgorithm);

}  // namespace kestrova
