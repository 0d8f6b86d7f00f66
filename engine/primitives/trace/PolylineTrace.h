#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"
#include "engine/primitives/trace/StrokeChains.h"

namespace kestrova {

// Polyline tracing: the dark strokes of the picture (a prepared line drawing:
// dark lines on light paper) are followed into chains (FollowStrokes) and
// redrawn as straight chords, black on white paper.
//   interval a: a chord starts every a pixels along a chain (0 or less: 1);
//   length b:   each chord spans b pixels of the chain (0 or less: 1), the last
//               one ends at the chain's end; with a below b the chords
//               overlap into a sketch of several straight strokes, with a at
//               or above b they leave gaps; the effects pass 10..100 for both;
//   threshold c: pixels with luma below c are stroke pixels (0: 128).
// A chain shorter than b gives one chord from end to end. Whole-picture step:
// the first line reads the picture and draws every chord into a RunState
// picture; every line then copies its pixels (lines independent, alpha kept).
// Cost: linear in the pixels plus the drawn chords.
void PolylineTrace(ImageEngine& engine, int32_t interval, int32_t length, int32_t threshold);

// The drawing of PolylineTrace on white paper.
WordPicture PolylineDrawing(const std::vector<StrokeChain>& chains, int32_t width, int32_t height,
                            int32_t interval, int32_t length);

}  // namespace kestrova
