#include "engine/primitives/edge/EdgeFlow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Recording.h"

namespace kestrova {
namespace {

constexpr int32_t kFlowSmoothing = 2;  // the structure tensor's window is 5 x 5
constexpr double kSurroundRatio = 1.6, kSurroundWeight = 0.99;
constexpr double kToneSoftness = 8.0;  // luma levels of darkening for tanh to reach 0.76

std::vector<double> gaussian(double sigma, int32_t reach) {
    std::vector<double> weights;
    double sum = 0;
    for (int32_t t = -reach; t <= reach; ++t) {
        weights.push_back(std::exp(-double(t) * t / (2 * sigma * sigma)));
        sum += weights.back();
    }
    for (double& w : weights) w /= sum;
    return weights;
}

}  // namespace

WordPicture EdgeFlowDrawing(const LumaPlane& plane, int32_t radius, int32_t smoothness) {
    const int32_t w = plane.width, h = plane.height;
    const std::vector<float> angles = GradientAngles(plane, kFlowSmoothing);
    auto index = [w](int32_t x, int32_t y) { return size_t(x) + size_t(y) * size_t(w); };

    const double centre = std::clamp(radius, 1, 16) / 3.0, surround = kSurroundRatio * centre;
    const int32_t acrossReach = int32_t(std::ceil(3 * surround));
    const std::vector<double> inner = gaussian(centre, acrossReach), outer = gaussian(surround, acrossReach);
    std::vector<double> dog(inner.size());
    for (size_t i = 0; i < dog.size(); ++i) dog[i] = inner[i] - kSurroundWeight * outer[i];

    std::vector<float> across(size_t(w) * size_t(h));
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const double a = angles[index(x, y)], cx = std::cos(a), cy = std::sin(a);
            double sum = 0;
            for (int32_t t = -acrossReach; t <= acrossReach; ++t)
                sum += dog[size_t(t + acrossReach)] *
                       plane.at(x + int32_t(std::lround(t * cx)), y + int32_t(std::lround(t * cy)));
            across[index(x, y)] = float(sum);
        }

    const double along = std::clamp(smoothness, 1, 80) / 4.0;
    const int32_t alongReach = int32_t(std::ceil(3 * along));
    const std::vector<double> alongWeights = gaussian(along, alongReach);
    WordPicture drawing = FilledWordPicture(w, h, 0xFFFFFFu);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            double sum = alongWeights[size_t(alongReach)] * across[index(x, y)];
            double weight = alongWeights[size_t(alongReach)];
            for (int direction : {-1, 1}) {
                // Follow the tangent (the gradient turned a quarter) one pixel at a time.
                double px = x, py = y;
                double tx = -std::sin(angles[index(x, y)]) * direction, ty = std::cos(angles[index(x, y)]) * direction;
                for (int32_t s = 1; s <= alongReach; ++s) {
                    px += tx;
                    py += ty;
                    const int32_t ix = int32_t(std::lround(px)), iy = int32_t(std::lround(py));
                    if (ix < 0 || iy < 0 || ix >= w || iy >= h) break;
                    sum += alongWeights[size_t(alongReach + s)] * across[index(ix, iy)];
                    weight += alongWeights[size_t(alongReach + s)];
                    const double a = angles[index(ix, iy)];
                    double nx = -std::sin(a), ny = std::cos(a);
                    if (nx * tx + ny * ty < 0) nx = -nx, ny = -ny;  // keep going the same way
                    tx = nx;
                    ty = ny;
                }
            }
            const double response = sum / weight;
            if (response >= 0) continue;
            const uint32_t grey = uint32_t(std::lround(255 * (1 + std::tanh(response / kToneSoftness))));
            drawing.at(x, y) = grey * 0x010101u;
        }
    return drawing;
}

void EdgeFlow(ImageEngine& engine, int32_t radius, int32_t smoothness) {
    if (!engine.executing()) {
        RecordStep(engine, EdgeFlow, kIndependentLineStep, radius, smoothness);
        return;
    }
    WordPicture& drawing = RunState<WordPicture>(engine);
    if (engine.run.cursor.firstLineOfStep) drawing = EdgeFlowDrawing(StepLumaPlane(engine), radius, smoothness);
    CopyResultLine(engine, drawing);
}

}  // namespace kestrova
