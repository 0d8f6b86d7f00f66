#pragma once

// The stamp routine of BrushStrokes: at a candidate position it chooses one
// of the 16 sprites of a set by looking at the picture around the position,
// takes the stroke's colour from the picture, and lays the sprite over the
// output picture in that colour with the opacity weight, clearing the
// candidate marks inside the stroke's outline.
//
// Choosing the sprite (the orientation rule is decoded from the mode, see
// BrushStrokes.h):
//   fixed      the rule's first orientation;
//   gradient   the orientation that runs most nearly along the picture's edges:
//              with the luma differences gx, gy at distance max(n / 4, 1), the
//              allowed k with the smallest |gx sin(k) - gy cos(k)| (1024-scaled
//              integer directions);
//   best fit   the allowed k whose seven samples along the stroke differ least
//              from the centre's luma (sum of absolute differences): strokes
//              follow the picture's contours instead of crossing them;
//   random     an allowed k drawn from the stroke generator.
// Sprites that differ in size instead (bit 28): the largest sprite whose
// samples stay within kSizeFitTolerance luma levels of the centre on average,
// so strokes shrink where the picture is busy; with the random rule a random
// size. Ties go to the first candidate in every rule.
//
// The colour source (bits 8..10 of the mode) reads the chosen sprite's seven
// samples: 0 their mean, 1 the centre ("single"), 2 the mean of the centre
// and the mean, 3 and 4 the per-channel minimum and maximum of the centre and
// the mean, 5 the darkest sample, 6 the sample whose luma is nearest the
// mean's ("min contrast"), 7 the most saturated sample.
//
// Blending, per sprite pixel with coverage c (0..255) and opacity weight w
// (0..256): a = ((c + (c >> 7)) * w) >> 8; each channel becomes
// (colour * a + old * (256 - a)) >> 8. With darkened rims the colour is first
// scaled by (192 + ((c + 1) >> 2)) >> 8: full-coverage pixels keep it, the
// faint rim of the stroke is up to a quarter darker, like the ridge of paint
// a brush leaves. Bit 0 of blue, green and red keeps its old value (the marks
// are never created by blending); inside the sprite's outline all three are
// cleared. Writes are clipped to the picture.
//
// Dry media that deposit pigment (DepositsPigment in BrushSprites.h) lay the
// stroke like soft charcoal: instead of covering the paper they darken it,
// each channel multiplied by the stroke's colour mixed with white by a,
// old * ((colour * a + 255 * (256 - a)) >> 8) / 255, so that strokes over
// strokes build up darker and a white stroke leaves the paper as it is.

#include <array>
#include <cstdint>

#include "engine/core/ImageDescriptor.h"
#include "engine/core/PixelRecord.h"
#include "engine/primitives/brush/BrushSprites.h"
#include "engine/primitives/brush/StrokeGenerator.h"

namespace kestrova {

inline constexpr int32_t kSpritesPerSet = 16;
inline constexpr int32_t kSizeFitTolerance = 12;

using SpriteSet = std::array<BrushSprite, kSpritesPerSet>;

enum class OrientationRule : uint8_t { kFixed, kGradient, kBestFit, kRandom };

// The orientations a stroke may take and how one is chosen.
struct StrokeDirection {
    std::array<uint8_t, kSpritesPerSet> orientations;
    int32_t count;
    OrientationRule rule;
};

enum class ColourSource : uint8_t {
    kMean = 0,
    kSingle = 1,
    kSingleAndMean = 2,
    kMinimum = 3,
    kMaximum = 4,
    kDarkest = 5,
    kMinContrast = 6,
    kMaxSaturation = 7,
};

// What the stamp routine needs of BrushStrokes' decoded arguments.
struct StampSettings {
    StrokeDirection direction;
    ColourSource colourSource;
    bool sizeSet;        // the 16 sprites differ in size
    bool loose;          // orientation turned by -1..+1 and position shifted by up to n / 4
    bool crossHatch;     // a second stamp turned by 90 degrees
    bool longStrokes;    // a second stamp further along the stroke
    int32_t spread;      // s: the colour moves by a random -s..s
    int32_t weight;      // opacity weight 0..256
    bool darkenRims;
    bool deposits;       // the stroke darkens the paper instead of covering it
    int32_t scatter;     // % of the sprite size the position may move
};

// The stroke colour from the seven samples (centre first).
PixelRecord StrokeColour(ColourSource source, const std::array<PixelRecord, kSpriteSamples>& samples);

// The sprite index the rule picks; samples are read from picture.
int32_t ChooseSprite(const StampSettings& settings, const SpriteSet& set, const ImageDescriptor& picture, int32_t x,
                     int32_t y, StrokeGenerator& generator);

// Lays sprite over picture with its block's top-left pixel at (left, top).
void BlendSprite(const BrushSprite& sprite, const PixelRecord& colour, int32_t weight, bool darkenRims,
                 const ImageDescriptor& picture, int32_t left, int32_t top, bool deposits = false);

// One stamp at picture position (x, y): sprite from set, colour from sample,
// drawn on output.
void StampBrush(const StampSettings& settings, const SpriteSet& set, const ImageDescriptor& sample,
                const ImageDescriptor& output, int32_t x, int32_t y, StrokeGenerator& generator);

}  // namespace kestrova
