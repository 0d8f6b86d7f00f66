#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// What RenderParticleBurst keeps from its step's first line: the burst
// centre (region-relative) and the discs' inverse radii, disc 0 first.
struct ParticleBurst {
    double centreX, centreY;
    std::vector<double> inverseRadii;  // 0 for a disc of no size, which draws nothing
    double reachSquared;               // the largest disc's radius squared: no glow beyond
};

// The discs' radii and the spray, drawn from the engine's generator on the
// step's first line: disc radii first (one draw for each disc after the
// first), then five draws per segment (inner distance, extension, red,
// green, blue). The segments are drawn into the output picture, colour only.
ParticleBurst DrawParticleBurst(ImageEngine& engine, int32_t radius, int32_t sprayLength, int32_t segments,
                                int32_t discs, int32_t pictureCentre);

// The glow e (0..1) at (dx, dy) pixels from the burst centre: one soft disc,
// or a soft disc at three quarters strength with the rings of the other
// discs screened on.
double ParticleBurstGlow(const ParticleBurst& burst, double dx, double dy);

// The pixel screened with white at strength e; alpha and the rest kept.
void ScreenWithWhite(PixelRecord& pixel, double e);

// RenderParticleBurst(radius, spray length, segments, discs, picture
// centre): soft glowing discs around the centre (the effect centre, or the
// picture's middle with the picture-centre flag), radius percent of the
// smaller half side, the further discs 0.5 to 2 times that; with a spray
// length above 0, `segments` short lines of random colours fly outward from
// between 0.5 and 1.5 radii (0 and 2 without discs), longer by up to spray
// length percent of the radius. Lines are drawn where they lie inside the
// picture. At most 256 discs. Recorded with five arguments; one step, ring 0,
// write-back 1; the lines read only their own line after the first line has
// drawn the spray, so they run in bands, by rows.
void RenderParticleBurst(ImageEngine& engine, int32_t radius, int32_t sprayLength, int32_t segments, int32_t discs,
                         int32_t pictureCentre);

}  // namespace kestrova
