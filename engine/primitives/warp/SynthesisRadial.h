#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// How a layer of SynthesisRadial joins what the steps before it made.
enum SynthesisLayer : int32_t {
    kSynthesisFirst = 1,          // the layer replaces the picture: the stack starts
    kSynthesisMean = 11,          // the layer joins the stack in equal shares
    kSynthesisMirroredMean = 12,  // the same with the layer mirrored left to right first
};

// SynthesisRadial(magnification, angle, layer): radial kaleidoscopic
// synthesis, one layer per step. The layer is the source picture scaled by
// magnification / 100 (held to 1..1000) and turned clockwise by `angle`
// degrees about the effect centre; what falls past an edge is folded back
// mirrored, so the layer always fills the picture. Layer kSynthesisFirst
// starts the stack; kSynthesisMean adds the layer so that every layer so far
// in the run weighs the same (the m-th layer weighs 1 / m of the mean,
// rounded); kSynthesisMirroredMean mirrors the layer left to right about the
// centre before turning it, which makes the stack symmetric about every
// turned axis like a kaleidoscope. Any other layer value adds as
// kSynthesisMean. Recorded with three arguments; one step, ring 0, write-back
// 1, lines independent; one bilinear sample per pixel.
void SynthesisRadial(ImageEngine& engine, int32_t magnification, int32_t angle, int32_t layer);

}  // namespace kestrova
