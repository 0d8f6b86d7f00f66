#pragma once

#include <array>
#include <cstdint>

namespace kestrova {

struct PictureSize {
    int32_t width;
    int32_t height;
};

// The working-resolution presets, in the order of the settings list.
inline constexpr std::array<PictureSize, 34> kWorkingResolutions{{
    {128, 96},     // 0 Sub-QCIF
    {160, 120},    // 1 QQVGA
    {176, 144},    // 2 QCIF
    {320, 240},    // 3 QVGA
    {352, 288},    // 4 CIF
    {480, 320},    // 5 HVGA
    {640, 360},    // 6 nHD
    {640, 480},    // 7 VGA
    {800, 480},    // 8 WVGA
    {800, 600},    // 9 SVGA
    {854, 480},    // 10 FWVGA
    {1024, 600},   // 11 WSVGA
    {1024, 768},   // 12 XGA
    {1280, 720},   // 13 HD
    {1280, 768},   // 14 WXGA
    {1280, 1024},  // 15 SXGA, the default
    {1400, 1050},  // 16 SXGA+
    {1440, 900},   // 17 WXGA+
    {1600, 900},   // 18 HD+
    {1600, 1200},  // 19 UXGA
    {1680, 1050},  // 20 WSXGA+
    {1920, 1080},  // 21 FHD
    {1920, 1200},  // 22 WUXGA
    {2560, 1440},  // 23 QHD
    {2560, 1440},  // 24 WQHD
    {2560, 2048},  // 25 QSXGA
    {3200, 2400},  // 26 QUXGA
    {3200, 2048},  // 27 WQSXGA
    {3840, 2400},  // 28 WQUXGA
    {3840, 2160},  // 29 4KUHD
    {4096, 2160},  // 30 DCI4K
    {5120, 2880},  // 31 5KUHD
    {7680, 4320},  // 32 8KUHD
    {8192, 4320},  // 33 DCI8K
}};

inline constexpr int kDefaultWorkingResolution = 15;

// How pictures are resampled when they are fitted for work or saved back.
enum class ScalingAlgorithm : int32_t {
    NearestNeighbour = 0,
    Linear = 1,
    Cubic = 2,
    Fant = 3,
    HighQualityCubic = 4,
};

inline constexpr ScalingAlgorithm kDefaultScaling = ScalingAlgorithm::Cubic;

}  // namespace kestrova
