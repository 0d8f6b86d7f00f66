#pragma once

// What the artistic filters share: the colour finish most of them close
// with, the smoothed guide picture the brushes sample, and the packed
// amount of the detail operation.
//
// The colour finish: the panel's
// "brightness" and "contrast" as the channel curves, a saturation that each
// filter derives from "saturation", and "color tone" as the cross-process
// tint, handed to the post-stage block of the last step.
//
//   Finish(engine, pv, pv(L_saturation) * 115 / 100 + 15);

#include <cstdint>

#include "effects/kit/RecipeKit.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/stages/PostStages.h"

namespace kestrova {

// The brush settings most artistic strokes share: the stamp colours from
// copy A, a stroke chance of 1,000 in 10,000, a candidate at every pixel, the
// strokes' own seed; the size from "brush size", and the colour spread by
// "color fade" with the faint rims darkened at full opacity (-100) or less.
inline constexpr BrushSample kSampleCopyA = BrushSample::kCopyA;
inline constexpr BrushChances kOneInTen{.probability = 1000};
inline constexpr BrushGrid kEveryPixel{.step = 1};
inline constexpr int32_t kBrushSeed = 0;
BrushSizes brushSize(const Panel& pv);
BrushWeights fadedDarkRims(const Panel& pv, int32_t opacity = -100);

// The channel-curve word of the finish: twice "contrast" (plus c) in the
// high 16 bits as curveS, twice "brightness" (plus b) in the low 16 bits as
// curveE. The filters that write the finish's words among other steps use it
// alone.
int32_t finishCurveWord(const Panel& pv, int32_t brightnessShift = 0, int32_t contrastShift = 0);

// Writes the channel curves (shifted by b and c), saturation word s and the
// colour tone, and attaches them with RunPostStages(0) to the last step,
// even when every word is 0.
void Finish(ImageEngine& engine, const Panel& pv, int32_t saturation, int32_t brightnessShift = 0,
            int32_t contrastShift = 0);

// The packed amount of kDetailAdd: dose percent in the low 16 bits (signed;
// negative exchanges the lines), the threshold in bits 16..23 and the limit
// of the change in bits 24..31.
constexpr int32_t detailAmount(int32_t dose, int32_t threshold, int32_t limit) {
    return int32_t(uint32_t(limit) << 24 | uint32_t(threshold & 0xFF) << 16 | (uint32_t(dose) & 0xFFFFu));
}

// A tone block's input or output levels word: upper << 16 | lower.
constexpr int32_t levelRange(int32_t lower, int32_t upper) { return upper << 16 | lower; }

// The tagging pattern the brushes' tagging stages leave at 0: strong pixels
// take blue bit 0, as kTagStrongBlue does.
inline constexpr TagStrongBits kTagStrongPlainBlue = TagStrongBits(0);

// Stroke direction bits 25 and 26 together: all 16 orientations, at random
// (bit 25 wins over best fit).
inline constexpr StrokeDirectionCode kAllEitherWay = StrokeDirectionCode(0x6000000);

// The second neighbourhood stage's colour looks the filters close with, by
// the style they give: type 1 + the index of the style list, each drawing
// the line's edges after its look.
enum ArtisticLook : int32_t {
    kLookDarkAreas = 2,
    kLookFlatColour = 3,
    kLookContrast = 4,
    kLookBrightAreas = 5,
    kLookEmphasisColour = 6,
    kLookLightColour = 7,
    kLookWaterColour = 8,
    kLookOilPainting = 9,
    kLookGothic = 10,
    kLookTempera = 11,
    kLookPastel = 12,
    kLookOilPastel = 13,
    kLookCrayon = 14,
    kLookModern = 18,
};

// The guide picture of the painted filters: the picture smoothed by a
// bilateral filter with its detail added back by `detail` percent (any
// change, up to 255), and the smoothed colour brought back over it by
// `colour` percent.
void SmoothedGuide(ImageEngine& engine, int32_t detail, int32_t colour);

// The picture pressed between its darkest and brightest neighbours at
// radius: whichever of the two lies nearer the pixel's luma (the blur at
// radius kept in copy A as the darkest).
void PressBetweenExtremes(ImageEngine& engine, int32_t radius);

// The picture reduced to a few colours by the five-parameter pattern stage
// (amount, full dither, saturation and contrast 25, mixed by 90 %), attached
// to the last step.
void ReducedColours(ImageEngine& engine, int32_t amount);

// The same, its luma then laid into 48..208.
void ReducedTones(ImageEngine& engine, int32_t amount);

// One grey layer of the drawn papers: the picture blurred by radius,
// overlaid with its inverted luma, hard-lit by the marks into the saved
// line (by hardLight percent) and screened by `screen` (screenAmount
// percent).
void OverlaidBlurLayer(ImageEngine& engine, int32_t radius, int32_t hardLight, OpWord screen, int32_t screenAmount);

// Inked lines over flat colours: the outline picture thresholded, its lines
// thickened by three rounds of a mean pressed steep, thresholded again and
// inverted into the MarkPlane; the colours of copy A then reduced to a small
// palette around the black lines (small areas merged by noiseRemoval) and
// the lines softened.
void InkedFlatColours(ImageEngine& engine, int32_t noiseRemoval);

// The guide of the block brushes: the smoothed guide with its saturation
// held, meaned, marked by luma and split into minimum-variance blocks whose
// levels are laid into low..high; pixels tagged by the squared outline's
// strength (tagStrength).
void BlockTaggedGuide(ImageEngine& engine, int32_t low, int32_t high, int32_t tagStrength);

// The flattened colour the fan strokes follow: a blur marked by luma into 8
// levels, meaned, flattened by the mode filter at `flattening`, sharpened by
// the mean pressed `sharpen` percent, every pixel tagged, and the picture
// merged bit by bit onto white.
void FlattenedOnWhite(ImageEngine& engine, int32_t flattening, int32_t sharpen);

// The spray repaint of the tagged guide in copy A: single-colour spray
// strokes of "brush size" along the contours (colours spread by "color
// fade"), mixed back by "opacity" through the colours' distance, flattened by
// the mode filter, smoothed and ranked.
void SprayRepaint(ImageEngine& engine, const Panel& pv);

// The grained paper the watercolours and the orphism lie on: a noise layer
// in the MarkPlane, its contrast curve in the saved line, the layer's luma
// lifted to 16..255 and stretched, the painting masked through the paper,
// mixed in by `mix` percent.
void PaperGrain(ImageEngine& engine, int32_t mix);

// The flat planes softened, their luma marked and every pixel tagged for
// the strokes that repaint them.
void TagSoftenedForStrokes(ImageEngine& engine);

// The painting shaded by its own relief: the blur at radius taken from it by
// depth percent, laid over it by blend.
void ShadeByRelief(ImageEngine& engine, int32_t radius, int32_t depth, OpWord blend = kOverlay);

// The guide meaned, its luma marked into low..high, its colour held down to
// a quarter of its saturation and every pixel tagged for the strokes.
void MarkedGreyedForStrokes(ImageEngine& engine, int32_t low, int32_t high);

// Impasto: loose line strokes over the marked, greyed guide, ranked at
// rankRadius and mixed back by "opacity", their detail raised into the luma,
// smoothed and shaded twice by their own relief (wide, then close), ranked
// again and given back their full colour on a pass of their own.
void ImpastoStrokes(ImageEngine& engine, const Panel& pv, int32_t rankRadius);

// The strokes repainted in spray: the planes softened and tagged, sprayed
// over (SprayRepaint) and sharpened by "sharpness".
void RepaintedInSpray(ImageEngine& engine, const Panel& pv);

// A poster's tones: on a pass of its own, the saturation held to 66 %, the
// channels laid into 64..192 and posterised per channel to the "tone red",
// "tone green" and "tone blue" levels; their colour over the kept luma,
// contrasted, saturated, stretched back and mixed over by `mix` percent.
void PosterisedTones(ImageEngine& engine, const Panel& pv, int32_t mix);

}  // namespace kestrova
