#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"
#include "engine/primitives/trace/StrokeChains.h"

namespace kestrova {

// Polycurve tracing: the dark strokes of the picture (a prepared line
// drawing) are followed into chains (FollowStrokes), cut into pieces and each
// piece redrawn as one smooth cubic Bezier curve, black on white paper. The
// curve passes through the piece's ends and through its points at a third and
// two thirds of the way, so a straight piece stays straight.
//   minimum a: chains shorter than a pixels are left out; pieces are at least
//              a pixels long (0 or less: 2);
//   maximum b: pieces are at most b pixels long (below a: a); each piece's
//              length is drawn from a..b with the engine's random generator
//              (seeded from the run's seed), so the joins fall irregularly;
//   threshold c: pixels with luma below c are stroke pixels (0: 128).
// The effects pass 8..64 for a and b. A chain's last piece takes whatever is
// left. Whole-picture step like PolylineTrace (lines independent, alpha kept).
// Cost: linear in the pixels plus the drawn curves.
void PolycurveTrace(ImageEngine& engine, int32_t minimum, int32_t maximum, int32_t threshold);

// The drawing of PolycurveTrace on white paper; random draws the piece lengths.
WordPicture PolycurveDrawing(const std::vector<StrokeChain>& chains, int32_t width, int32_t height,
                             int32_t minimum, int32_t maximum, ImageEngine& random);

// The four control points of the cubic Bezier curve through p0, q1, q2 and p3
// at t = 0, 1/3, 2/3 and 1, rounded to whole pixels (x, y pairs).
void BezierThroughPoints(TracePoint p0, TracePoint q1, TracePoint q2, TracePoint p3, int32_t controls[8]);

}  // namespace kestrova
