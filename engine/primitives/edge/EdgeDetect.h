#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// EdgeDetect methods (the operator names the parameter panel shows).
enum EdgeMethod : int32_t {
    kEdgeEmboss = 0,
    kEdgeLaplacian4 = 1,
    kEdgeLaplacian8 = 2,
    kEdgeRoberts = 3,
    kEdgePrewitt = 4,
    kEdgeSobel = 5,
    kEdgeRange = 6,
    kEdgeKirsch = 7,
    kEdgeRobinson = 8,
    kEdgeAlongLine = 9,
    kEdgeAcrossLine = 10,
    kEdgeCross = 11,
    kEdgeDiagonal = 12,
    kEdgeKasvand = 13,
    kEdgePaton = 14,
    kEdgeVanderbrug = 15,
    kEdgeFreiChen = 16,
    kEdgeLocalBinaryPattern = 17,
    kEdgeLaplacianMagnitude = 18,
};

// One channel of the nine pixels an edge operator reads, by along-line offset
// a and line offset c (with rows: a is x, c is y), d the distance, d' = max(d, 1):
//   t = (-d, -d)  v = (0, -d)  A = (d', -d)
//   u = (-d, 0)   w = (0, 0)   B = (d', 0)
//   m = (-d, d')  C = (0, d')  l = (d', d')
struct EdgeWindow {
    int32_t t, v, A, u, w, B, m, C, l;
};

// The channel value of a method with strength weight s (|strength| * 256 /
// 100). Emboss and the signed Laplacians centre on 128; the local binary
// pattern is white where no neighbour is darker; every other method draws
// lines dark on white: inv(x) = 255 - clamp(x). Unknown methods act as emboss.
int32_t EdgeDetectValue(int32_t method, const EdgeWindow& n, int32_t s);

// The number of int32_t EdgeDetectLine works in, for lines of up to capacity
// pixels.
size_t EdgePlaneCount(size_t capacity);

// The whole line: the output is first a copy of the input line, then blue,
// green and red are computed each from the same channel of the ring's pixels,
// laid out in planes (EdgePlaneCount of the line's length or more).
void EdgeDetectLine(const LineNeighbourhood& ring, int32_t method, int32_t distance, int32_t s,
                    std::span<int32_t> planes, std::span<PixelRecord> out);

// EdgeDetect(method, distance, strength): edge and line operators over a 3 x 3
// neighbourhood whose outer pixels lie distance (0..8) pixels away. Recorded
// with three arguments; one step, ring 1, write-back 1.
void EdgeDetect(ImageEngine& engine, int32_t method, int32_t distance, int32_t strength);

}  // namespace kestrova
