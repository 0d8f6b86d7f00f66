/*
 * Draws a ring of screened glowing spheres, optionally joined by a white polygon. PlaceSphereRing
 * places the spheres and their boxes on the step's first line, and they are kept in run state. On
 * each line the boxes cull the spheres, so SphereRingLight screens only those that reach each
 * pixel. The step writes each line itself, and on the last line it draws the polygon over the
 * written picture.
 */
#include "engine/primitives/phenomenon/RenderSphereRing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Drawing.h"
#include "engine/core/Positions.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {

SphereRing PlaceSphereRing(const ImageEngine& engine, int32_t size, int32_t range, int32_t ratio, int32_t angle,
                           int32_t count) {
    const RunBlock& run = engine.run;
    const double L = run.region.halfMin;
    SphereRing ring{};
    // The angle is added here, not subtracted: the ring turns the other way
    // from the other renderers'.
    const double theta = ((angle + 36000) % 360) * kRadiansPerDegree;
    const double sine = std::sin(theta), cosine = std::cos(theta);
    ring.radius = size * L * 0.01;
    ring.radiusSquared = ring.radius * ring.radius;
    const double q = range * L * 0.01, v = ratio * 0.01;
    for (int32_t i = 0; i < count; ++i) {
        const double delta = i * 360.0 / count * kRadiansPerDegree;
        // Sphere i sits at 360 i / count degrees, and count 0 places none. With angle 0, count 4,
        // range 50, ratio 100 and a smaller half side of 100, the spheres lie 50 pixels below,
        // left of, above and right of the centre.
        const double h = -q * std::sin(delta), g = q * std::cos(delta) * v;
        ring.spheres.push_back({cosine * h - sine * g + run.centre.centreX, cosine * g + sine * h + run.centre.centreY});
    }
    // A pixel beyond the radius, for the rounding of k² at the rim.
    const double reach = std::abs(ring.radius) + 1;
    for (const SphereRing::Sphere& s : ring.spheres) ring.boxes.push_back({s.x - reach, s.y - reach, s.x + reach, s.y + reach});
    return ring;
}

double SphereRingLight(const SphereRing& ring, const std::vector<int32_t>& near, double x, double y) {
    double S = 0;
    // Spheres of no size light nothing, and this also keeps the division below off zero.
    if (ring.radiusSquared == 0) return S;
    for (int32_t i : near) {
        const SphereRing::Sphere& sphere = ring.spheres[size_t(i)];
        const double dx = x - sphere.x, dy = y - sphere.y;
        const double k2 = (dx * dx + dy * dy) / ring.radiusSquared;
        // Two spheres each at k = 0.5 give 0.5 and then 1 - 0.5 × 0.5 = 0.75; S stays within 0..1.
        if (k2 <= 1) S = 1 - std::sqrt(k2) * (1 - S);  // the sphere's cone 1 - k, screened on
    }
    return S;
}

void RenderSphereRing(ImageEngine& engine, int32_t size, int32_t range, int32_t ratio, int32_t angle, int32_t count,
                      int32_t connectingLines) {
    if (!engine.executing()) {
        RecordStep(engine, RenderSphereRing, StepShape{1, 1, 0}, size, range, ratio, angle, count, connectingLines);
        return;
    }
    SphereRing& kept = RunState<SphereRing>(engine);
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    if (c.firstLineOfStep) kept = PlaceSphereRing(engine, size, range, ratio, angle, count);
    const SphereRing& ring = kept;

    // Only the spheres whose boxes hold a pixel can light it.
    std::vector<int32_t> onLine, here;
    BoxesAcrossLine(ring.boxes, c, onLine);
    const PixelRecord* in = run.lines.input;
    PixelRecord* out = run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        out[i] = in[i];
        BoxesAtPixel(ring.boxes, onLine, x, y, here);
        const double S = here.empty() ? 0 : SphereRingLight(ring, here, x, y);
        // This truncates, so S = 0.75 gives 191.
        const uint8_t level = static_cast<uint8_t>(std::clamp(S, 0.0, 1.0) * 255);
        out[i].blue = out[i].green = out[i].red = level;
        out[i].luma = level;
    }
    WriteCurrentLine(engine, run.output, out);

    // The polygon is drawn only after the last line is written, so it lies over every sphere.
    if (!c.lastLine || !connectingLines) return;
    // The closed polygon through the centres, over the spheres.
    ImageDescriptor canvas = run.output;
    canvas.segmentTrim = 1;
    PixelRecord white = kOnesPixel;
    const int32_t n = static_cast<int32_t>(ring.spheres.size());
    for (int32_t i = 1; i <= n; ++i) {
        const SphereRing::Sphere& from = ring.spheres[size_t(i - 1)];
        // i % n closes the polygon from the last sphere back to sphere 0; a single sphere draws a
        // segment onto itself.
        const SphereRing::Sphere& to = ring.spheres[size_t(i % n)];
        // The centres are region-relative and truncated; adding the region's origin puts them in
        // the output image's coordinates.
        DrawSegmentInside(canvas, static_cast<int32_t>(from.x) + run.region.x0, static_cast<int32_t>(from.y) + run.region.y0,
                          static_cast<int32_t>(to.x) + run.region.x0, static_cast<int32_t>(to.y) + run.region.y0,
                          white, kWriteReplace);
    }
}

}  // namespace kestrova
