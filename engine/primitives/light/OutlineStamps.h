#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// The shapes OutlineStamps lays. The first nine are the glitter stars and
// dots, in the order their list offers them.
enum StampShape : int32_t {
    kStampDiagonalCross = 0,  // four rays along the diagonals around a small core
    kStampCross = 1,          // four rays along the axes
    kStampTwinCross = 2,      // eight rays, the diagonal ones shorter
    kStampHorizontal = 3,     // two rays, left and right
    kStampVertical = 4,       // two rays, up and down
    kStampCircle = 5,         // filled shapes from here on
    kStampRhombus = 6,
    kStampHexagon = 7,
    kStampRing = 8,
    kStampSquare = 9,
    kStampOctagon = 10,
    kStampHeart = 11,
    kStampGem = 12,           // a cut jewel: flat top, shoulders, point below
    kStampStar = 13,          // five points
    kStampCrescent = 14,
    kStampTriangle = 15,
    kStampBulb = 16,          // a light bulb: a bright core in a soft glow
    kStampSpark = 17,         // 6..13 thin rays of random lengths and a core
    kStampSymbols = 18,       // each stamp one of star, heart, crescent, rhombus, triangle, circle
};

// Flags of OutlineStamps.
inline constexpr int32_t kStampCover = 1;      // shapes painted over the ground instead of screened on it
inline constexpr int32_t kStampBokeh = 2;      // filled shapes half lit with a bright rim, as defocused lights
inline constexpr int32_t kStampVarySize = 4;   // each stamp 50..100 % of the size

// Colour and ground words that name the source picture instead of a colour,
// and the colour word of random hues.
inline constexpr int32_t kFromSourcePicture = -2;
inline constexpr int32_t kRainbowColours = -3;

// A place on the outlines: the darkest pixel of a grid cell.
struct OutlinePoint {
    int32_t x, y;
    int32_t darkness;  // 255 - luma
};

// The outline points of a picture of records (dark lines on light): the
// picture cut into cells of interval x interval pixels from its top-left
// corner (at least 2), in each cell its darkest pixel (the first of equals
// in reading order) when 255 - luma reaches threshold; cells in reading
// order.
std::vector<OutlinePoint> OutlinePoints(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                                        int32_t interval, int32_t threshold);

// The source picture over the processed region, row by row, as records.
std::vector<PixelRecord> SourcePictureRecords(const ImageEngine& engine);

// The 0x00BBGGRR of a colour word at a point: kFromSourcePicture reads the
// source record there, brightened so its largest channel is 255 when
// brighten is set (a light of the picture's hue); other words are colour
// values (ColourValueToRGB).
int32_t StampColourAt(int32_t colour, const std::vector<PixelRecord>& source, int32_t width, OutlinePoint point,
                      bool brighten);

// A stamp as drawn: its shape, radius and colour (0x00BBGGRR), and the
// rays of a spark (unit direction, length in pixels), at most 13.
struct OutlineStamp {
    int32_t x, y;
    int32_t shape;
    double radius;
    int32_t colour;
    int32_t rays;
    double rayX[13], rayY[13];
    double rayLength[13];
};

// The light (0..1) of a stamp at (u, v) pixels from its centre; bokeh
// lights filled shapes as defocused lights.
double StampIntensity(const OutlineStamp& stamp, double u, double v, bool bokeh);

// OutlineStamps(shape, size, interval, threshold, colour, ground, scatter,
// flags): stars, dots, lights or symbols laid along the outlines of the
// step's input (dark lines on light, as the outline steps draw them). One
// stamp per outline point (OutlinePoints(interval, threshold)), moved by up
// to scatter pixels each way, of radius size pixels (1..256), in colour (a
// colour value, kFromSourcePicture: the source picture's colour at the point,
// lifted to full brightness unless the stamps cover; kRainbowColours: a
// random pure hue each). The ground is a colour value (-1 black) or
// kFromSourcePicture. Lights are screened onto the ground, painted shapes
// (kStampCover) laid over it by their coverage, anti-aliased at their edges.
// Random numbers come from the engine's generator in the points' order.
// Whole-picture step (lines independent, alpha kept). Cost: one pass over
// the picture, then the stamps' areas (about size^2 per stamp, the picture's
// area times (size / interval)^2).
void OutlineStamps(ImageEngine& engine, int32_t shape, int32_t size, int32_t interval, int32_t threshold,
                   int32_t colour, int32_t ground, int32_t scatter, int32_t flags);

// What OutlineStamps draws over the given input (and source) pictures.
WordPicture OutlineStampsPicture(ImageEngine& engine, const std::vector<PixelRecord>& input,
                                 const std::vector<PixelRecord>& source, int32_t width, int32_t height, int32_t shape,
                                 int32_t size, int32_t interval, int32_t threshold, int32_t colour, int32_t ground,
                                 int32_t scatter, int32_t flags);

}  // namespace kestrova
