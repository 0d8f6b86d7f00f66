#pragma once

// A source position that runs past the picture's edge folded back mirrored,
// for the mappings that keep the picture filled edge to edge whatever they
// zoom or turn.

#include "engine/core/Positions.h"

namespace kestrova {

// v (pixel centres along an axis spanning `span`) folded back mirrored into
// 0..span; 0 on an axis of one pixel.
inline double FoldedInto(double v, double span) {
    if (v >= 0 && v <= span) return v;  // most positions: nothing to fold
    if (!(span > 0)) return 0;
    return MirrorFolded(v / span + 10000) * span;
}

}  // namespace kestrova
