/*
 * Helpers that turn the picture into grey Sobel outlines, tint those outlines by the panel's
 * colour, and add a screened glow. Each records its steps on the engine in call order.
 */
#include "effects/kit/Outlines.h"

#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/edge/EdgeDetect.h"
#include "labels/ParameterLabels.h"

namespace kestrova {

constexpr int32_t kSobel = 5;  // the EdgeDetect method of the outlines

void GreyOutlines(ImageEngine& engine, int32_t blur, int32_t distance, int32_t strength, bool grainy) {
    TentBlur(engine, blur, 0, 0);
    // Input adjustments stay pending until CommitInputAdjustments. The full desaturation and the
    // optional noise therefore apply together, on the picture after the blur.
    IA(engine, kInputSaturation) = -100;
    if (grainy) {
        IA(engine, kInputNoiseProbability) = 100;
        IA(engine, kInputNoiseStrength) = 5;
        IA(engine, kInputNoiseGreyness) = 100;
    }
    CommitInputAdjustments(engine);
    EdgeDetect(engine, kSobel, distance, strength);
}

void TintByPanel(const Panel& pv, ImageEngine& engine) {
    if (pv(L_hue) >= 0) ApplyColourOp(engine, kTint, 100, panelColour(pv));
}

void Glow(ImageEngine& engine, std::initializer_list<int32_t> radii, int32_t amount) {
    for (int32_t radius : radii) {
        BoxBlur(engine, radius, kPlainMean, 0, 0, 0);
        ApplyColourOp(engine, kScreen, amount, 0);
    }
}

}  // namespace kestrova
