#include "engine/primitives/warp/MountainFold.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/warp/WarpMaps.h"

namespace kestrova {
namespace {

struct FoldGeometry {
    double normalX, normalY;  // across the folds
    double pleat, inversePleat, start;
    double tilt;
    int32_t light;
};

}  // namespace

void MountainFold(ImageEngine& engine, int32_t division, int32_t dose, int32_t angle, int32_t position) {
    if (!engine.executing()) {
        RecordStep(engine, MountainFold, StepShape{1, 0, 1, 1}, division, dose, angle, position);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    FoldGeometry& geometry = RunState<FoldGeometry>(engine);
    if (run.cursor.firstLineOfStep) {
        const double degrees = run.pointFlag != 0 ? run.pointAngle : angle;
        const double turn = degrees * kRadiansPerDegree;
        // Upright folds (angle 0) pleat the picture from side to side.
        geometry.normalX = std::cos(turn);
        geometry.normalY = -std::sin(turn);
        const double across = std::abs(geometry.normalX) * r.spanX + std::abs(geometry.normalY) * r.spanY;
        geometry.pleat = std::max(across, 1.0) / std::clamp(division, 1, 16);
        geometry.inversePleat = 1 / geometry.pleat;
        geometry.start = std::clamp(position, -50, 50) * 0.01 * geometry.pleat;
        const double share = std::clamp(dose, 0, 100) * 0.01;
        geometry.tilt = share * 0.4 * geometry.pleat;
        geometry.light = int32_t(std::lround(share * 90));
    }
    const FoldGeometry f = geometry;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    SampleShadedLine(engine, run.source, [&](int32_t x, int32_t y, int32_t& shade) {
        const double s = ((x - cx) * f.normalX + (y - cy) * f.normalY + f.start) * f.inversePleat;
        const double q = s - std::floor(s);
        // A valley at q = 0 rises to a ridge at q = 1/2.
        const double height = 1 - std::abs(2 * q - 1);
        shade = q < 0.5 ? f.light : -f.light;
        const double shift = f.tilt * (height - 0.5);
        return SourceAt(x + shift * f.normalX, y + shift * f.normalY);
    });
}

}  // namespace kestrova
