#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/EdgePlanes.h"

namespace kestrova {

// EdgeFlow(radius, smoothness) — the flow-based difference of Gaussians of
// Kang, Lee and Chui (2007): a line drawing whose strokes follow the edge
// tangent flow, drawn dark grey to black on white; alpha kept.
//  1. The edge tangent flow: at every pixel the direction across which the
//     luma changes most, from the Sobel structure tensor averaged over 5 x 5.
//  2. Across the flow: the luma sampled on the line through the pixel along
//     the gradient (its direction rounded to 1/64 of half a turn; nearest
//     pixels, one per step, 3 * 1.6 sc each way), weighted by the difference
//     of Gaussians G(sc) - 0.99 G(1.6 sc).
//  3. Along the flow: those differences summed with Gaussian weights G(sm)
//     along the streamline through the pixel (2 sm steps each way, turning
//     with the flow), so broken edge pieces join into smooth strokes.
//  4. out = 255 where the sum is >= 0, else 255 * (1 + tanh(sum / 8)).
// - radius 1..5 in the effects: sc = radius / 3 pixels (radius limited to 1..16),
//   the width of the strokes;
// - smoothness 5..20: sm = smoothness / 4 pixels (limited to 1..80), the
//   length over which strokes are smoothed and joined.
// Whole-picture step (lines independent). Cost per pixel linear in radius
// plus smoothness.
void EdgeFlow(ImageEngine& engine, int32_t radius, int32_t smoothness);

// The drawing from a plane of lumas.
WordPicture EdgeFlowDrawing(const LumaPlane& plane, int32_t radius, int32_t smoothness);

}  // namespace kestrova
