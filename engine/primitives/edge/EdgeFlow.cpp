/*
 * Turns a luma plane into a line drawing: from the per-pixel gradient angles it builds a
 * difference-of-Gaussians profile across each pixel's gradient, averages those profiles along a
 * streamline that follows the tangent, and paints negative averages darker the more negative they
 * are, on white. EdgeFlowDrawing does the whole picture at once. EdgeFlow either records the step,
 * or while running builds the drawing into run state on a step's first line and then has
 * CopyResultLine write the current line from it, so the first line must come before the others.
 */
#include "engine/primitives/edge/EdgeFlow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Recording.h"

namespace kestrova {
namespace {

constexpr int32_t kFlowSmoothing = 2;  // the structure tensor's window is 5 x 5
constexpr double kSurroundRatio = 1.6, kSurroundWeight = 0.99;
constexpr double kToneSoftness = 8.0;
constexpr int32_t kAcrossDirections = 64;  // luma levels of darkening for tanh to reach 0.76

// The nearest whole pixel to v (halves away from zero).
int32_t nearest(double v) { return int32_t(v < 0 ? v - 0.5 : v + 0.5); }

// Gaussian taps for offsets -reach..reach, normalised to sum to 1; index reach holds offset 0.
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
    auto index = [w](int32_t x, int32_t y) { return size_t(x) + size_t(y) * size_t(w); };
    // The unit gradient direction at every pixel; the tangent is (-y, x).
    const std::vector<float> angles = GradientAngles(plane, kFlowSmoothing);
    std::vector<float> gradientX(angles.size()), gradientY(angles.size());
    for (size_t i = 0; i < angles.size(); ++i) {
        gradientX[i] = std::cos(angles[i]);
        gradientY[i] = std::sin(angles[i]);
    }

    // Example: radius 3 gives centre 1.0, surround 1.6 and acrossReach ceil(4.8) = 5, so 11 taps.
    const double centre = std::clamp(radius, 1, 16) / 3.0, surround = kSurroundRatio * centre;
    const int32_t acrossReach = int32_t(std::ceil(3 * surround));
    const std::vector<double> inner = gaussian(centre, acrossReach), outer = gaussian(surround, acrossReach);
    std::vector<double> dog(inner.size());
    // Both kernels sum to 1 over the same taps, so the profile sums to 0.01: flat luma 200 gives
    // +2, which stays white.
    for (size_t i = 0; i < dog.size(); ++i) dog[i] = inner[i] - kSurroundWeight * outer[i];

    // The lines across the flow, for the gradient directions rounded to one of
    // kAcrossDirections over half a turn (the weights are symmetric, so the
    // other half is the same line): offsets in pixels and in the plane.
    struct AcrossLine {
        std::vector<int32_t> dx, dy, offset;
    };
    std::vector<AcrossLine> lines(kAcrossDirections);
    for (int32_t d = 0; d < kAcrossDirections; ++d) {
        const double a = -std::numbers::pi / 2 + d * std::numbers::pi / kAcrossDirections;
        for (int32_t t = -acrossReach; t <= acrossReach; ++t) {
            lines[size_t(d)].dx.push_back(nearest(t * std::cos(a)));
            lines[size_t(d)].dy.push_back(nearest(t * std::sin(a)));
            // offset is dx + dy * w, the step in the flat luma array, usable only when the whole
            // line lies inside the plane.
            lines[size_t(d)].offset.push_back(lines[size_t(d)].dx.back() + lines[size_t(d)].dy.back() * w);
        }
    }
    std::vector<float> across(size_t(w) * size_t(h));
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            // turns maps the angle to a fraction of half a turn; angle 0 gives 0.5, index 32,
            // whose line has a = 0. Index 64 wraps to 0, the same line reversed.
            const double turns = (angles[index(x, y)] + std::numbers::pi / 2) / std::numbers::pi;
            const AcrossLine& line = lines[size_t(nearest(turns * kAcrossDirections) % kAcrossDirections)];
            // Interior pixels read through the precomputed offsets; near the border each tap goes
            // through plane.at with its coordinates.
            const bool inside = x >= acrossReach && y >= acrossReach && x + acrossReach < w && y + acrossReach < h;
            const uint8_t* centrePixel = plane.luma.data() + index(x, y);
            double sum = 0;
            for (size_t t = 0; t < dog.size(); ++t)
                sum += dog[t] * (inside ? centrePixel[line.offset[t]] : plane.at(x + line.dx[t], y + line.dy[t]));
            across[index(x, y)] = float(sum);
        }

    const double along = std::clamp(smoothness, 1, 80) / 4.0;
    // Example: smoothness 10 gives along 2.5 and alongReach 5, so up to five steps each way.
    const int32_t alongReach = int32_t(std::ceil(2 * along));
    const std::vector<double> alongWeights = gaussian(along, alongReach);
    WordPicture drawing = FilledWordPicture(w, h, 0xFFFFFFu);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            // The pixel itself takes the centre weight; weight collects only the taps actually
            // used, so dividing by it renormalises where a streamline stops early at the picture's
            // edge.
            double sum = alongWeights[size_t(alongReach)] * across[index(x, y)];
            double weight = alongWeights[size_t(alongReach)];
            for (int direction : {-1, 1}) {
                // Follow the tangent (the gradient turned a quarter) one pixel at a time.
                double px = x, py = y;
                double tx = -gradientY[index(x, y)] * direction, ty = gradientX[index(x, y)] * direction;
                for (int32_t s = 1; s <= alongReach; ++s) {
                    px += tx;
                    py += ty;
                    const int32_t ix = nearest(px), iy = nearest(py);
                    if (ix < 0 || iy < 0 || ix >= w || iy >= h) break;
                    sum += alongWeights[size_t(alongReach + s)] * across[index(ix, iy)];
                    weight += alongWeights[size_t(alongReach + s)];
                    // The next step uses the tangent found at the pixel just reached, so the path
                    // bends with the flow.
                    double nx = -gradientY[index(ix, iy)], ny = gradientX[index(ix, iy)];
                    if (nx * tx + ny * ty < 0) nx = -nx, ny = -ny;  // keep going the same way
                    tx = nx;
                    ty = ny;
                }
            }
            const double response = sum / weight;
            // Zero or positive responses leave the white fill.
            if (response >= 0) continue;
            // Example: response -8 gives tanh(-1) = -0.76 and grey 61; responses just below 0 give
            // 255.
            const uint32_t grey = uint32_t(std::lround(255 * (1 + std::tanh(response / kToneSoftness))));
            // Multiplying by 0x010101 puts the grey in all three low bytes.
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
