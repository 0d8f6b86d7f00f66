#pragma once

// What the tiling primitives that lay pieces of the picture about share: a
// picture drawn whole on the first line of the step and handed out a line at
// a time, and a piece of the source (a rectangle, scaled, turned, framed)
// drawn onto it with one bilinear sample per covered pixel.

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// A picture of the region's size, drawn by a primitive on the first line of
// its step into the primitive's run state; the lines only read it.
struct PieceCanvas {
    std::vector<uint32_t> pixels;
    ImageDescriptor picture{};

    // Sized like the picture `like`, every pixel `word`.
    void start(const ImageDescriptor& like, uint32_t word);
    // A copy of the picture `from`.
    void startFrom(const ImageDescriptor& from);
};

// The current line of the step from the canvas into the output line.
void EmitCanvasLine(ImageEngine& engine, const PieceCanvas& canvas);

// A rectangle of the source, in pixel-edge coordinates (pixel i covers
// i..i + 1), laid with its middle at (centreX, centreY), scaled by `scale`
// and turned clockwise by `angle` radians. A frame of `frame` output pixels
// of `frameWord` surrounds it; a shadow darkens the frame's rectangle moved
// by (shadow, shadow) to `shadowShare` / 256 of its brightness before the
// piece is laid (shadow 0: none). Samples stay inside the rectangle, so a
// piece never shows the pixels around it.
struct PlacedPiece {
    double sourceX, sourceY, sourceWidth, sourceHeight;
    double centreX, centreY;
    double scale = 1;
    double angle = 0;
    double frame = 0;
    uint32_t frameWord = 0xFFFFFFFFu;
    double shadow = 0;
    int32_t shadowShare = 256;
};

void DrawPiece(ImageEngine& engine, PieceCanvas& canvas, const ImageDescriptor& source, const PlacedPiece& piece);

// A share of 0..1 from the low 16 bits of the engine's random generator, in
// 1/65,536 steps: the pieces' and the random lenses' draws. A name of its
// own: GeneratorRandom.h's RandomShare takes the upper bits, and two bodies
// under one name leave the linker to pick one wherever a call is not inlined.
double RandomShareLowBits(ImageEngine& engine);

}  // namespace kestrova
