/*
 * Adjusts colour pixel by pixel, one line at a time. Each function records itself when the engine
 * is not executing; otherwise eachPixel copies the input line, rewrites red, green and blue
 * through a per-pixel change, and recomputes luma. The changes convert into XYZ, YIQ or CMYK, add
 * offsets and convert back, or mix channels, tint toward a black-body colour, or combine two
 * colours, with results clamped to bytes.
 */
#include "engine/primitives/tone/ColourSpaceAdjustments.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// The double is bounded before the cast because converting a value outside int's range is
// undefined; the cast truncates toward zero.
int32_t clampTrunc(double v) { return clamp255(static_cast<int32_t>(std::clamp(v, -1.0e6, 1.0e6))); }

// Copies the input line to the output and changes each output pixel's colour.
template <class Change>
void eachPixel(ImageEngine& engine, Change change) {
    const int32_t n = engine.run.cursor.lineLength;
    PixelRecord* out = engine.run.lines.output;
    // Copying first keeps alpha and every other field of the input pixel.
    std::memcpy(out, engine.run.lines.input, size_t(n) * sizeof(PixelRecord));
    for (int32_t i = 0; i < n; ++i) {
        int32_t r = out[i].red, g = out[i].green, b = out[i].blue;
        change(r, g, b);
        out[i].red = uint8_t(r), out[i].green = uint8_t(g), out[i].blue = uint8_t(b);
        out[i].luma = lumaOf(out[i]);
    }
}

}  // namespace

void AdjustXyz(ImageEngine& engine, int32_t x, int32_t y, int32_t z) {
    if (!engine.executing()) {
        RecordStep(engine, AdjustXyz, kIndependentLineStep, x, y, z);
        return;
    }
    eachPixel(engine, [&](int32_t& r, int32_t& g, int32_t& b) {
        const double R = r, G = g, B = b;
        // Offsets are added on the 0..255 scale of the inputs. With all three at 0 the forward and
        // inverse matrices almost cancel, leaving only truncation.
        const double X = 0.412453 * R + 0.35758 * G + 0.180423 * B + x;
        const double Y = 0.212671 * R + 0.71516 * G + 0.072169 * B + y;
        const double Z = 0.019334 * R + 0.119193 * G + 0.950227 * B + z;
        r = clampTrunc(3.240479 * X - 1.53715 * Y - 0.498535 * Z);
        g = clampTrunc(-0.969256 * X + 1.875991 * Y + 0.041556 * Z);
        b = clampTrunc(0.055648 * X - 0.204043 * Y + 1.057311 * Z);
    });
}

void AdjustYiq(ImageEngine& engine, int32_t y, int32_t i, int32_t q) {
    if (!engine.executing()) {
        RecordStep(engine, AdjustYiq, kIndependentLineStep, y, i, q);
        return;
    }
    eachPixel(engine, [&](int32_t& r, int32_t& g, int32_t& b) {
        const double R = r, G = g, B = b;
        const double I = 0.596 * R - 0.274 * G - 0.322 * B + i;
        const double Y = 0.299 * R + 0.587 * G + 0.114 * B + y;
        const double Q = 0.211 * R - 0.522 * G + 0.311 * B + q;
        r = clampTrunc(Y + 0.956 * I + 0.621 * Q);
        g = clampTrunc(Y - 0.273 * I - 0.647 * Q);
        b = clampTrunc(Y - 1.107 * I + 1.704 * Q);
    });
}

void AdjustCmyk(ImageEngine& engine, int32_t cyan, int32_t magenta, int32_t yellow, int32_t black) {
    if (!engine.executing()) {
        RecordStep(engine, AdjustCmyk, kIndependentLineStep, cyan, magenta, yellow, black);
        return;
    }
    // Offsets are given on a 0..255 scale and applied as fractions of one.
    const double oc = cyan / 255.0, om = magenta / 255.0, oy = yellow / 255.0, ok = black / 255.0;
    eachPixel(engine, [&](int32_t& r, int32_t& g, int32_t& b) {
        const double C = 1 - r / 255.0, M = 1 - g / 255.0, Yl = 1 - b / 255.0;
        const double K = std::min({C, M, Yl});
        // The black offset moves K within 0..1, while cyan, magenta and yellow are first divided
        // by 1 - K, so they are relative to the non-black part, and then offset.
        const double u = std::min(std::max(K + ok, 0.0), 1.0);
        // The cap keeps the scale finite for black pixels.
        const double w = 1 / (1 - std::min(K, 0.9980392156862745));
        const double c = std::clamp((C - K) * w + oc, 0.0, 1.0);
        const double m = std::clamp((M - K) * w + om, 0.0, 1.0);
        const double y = std::clamp((Yl - K) * w + oy, 0.0, 1.0);
        // Ink is (1 - u) * c + u. With zero offsets a pixel comes back unchanged apart from
        // truncation; red 200 with green and blue at 255 gives C ≈ 0.216, K 0 and red 200 again.
        r = clampTrunc((1 - std::min((1 - u) * c + u, 1.0)) * 255);
        g = clampTrunc((1 - std::min((1 - u) * m + u, 1.0)) * 255);
        b = clampTrunc((1 - std::min((1 - u) * y + u, 1.0)) * 255);
    });
}

void MixChannels(ImageEngine& engine, int32_t redFromRed, int32_t redFromGreen, int32_t redFromBlue,
                 int32_t greenFromRed, int32_t greenFromGreen, int32_t greenFromBlue, int32_t blueFromRed,
                 int32_t blueFromGreen, int32_t blueFromBlue) {
    if (!engine.executing()) {
        RecordStep(engine, MixChannels, kIndependentLineStep, redFromRed, redFromGreen, redFromBlue, greenFromRed, greenFromGreen,
                   greenFromBlue, blueFromRed, blueFromGreen, blueFromBlue);
        return;
    }
    eachPixel(engine, [&](int32_t& r, int32_t& g, int32_t& b) {
        const int32_t R = r, G = g, B = b;
        // Weights are percentages: 100 on the diagonal and 0 elsewhere gives the identity, and
        // rows summing above 100 brighten.
        r = clamp255((redFromRed * R + redFromGreen * G + redFromBlue * B) / 100);
        g = clamp255((greenFromRed * R + greenFromGreen * G + greenFromBlue * B) / 100);
        b = clamp255((blueFromRed * R + blueFromGreen * G + blueFromBlue * B) / 100);
    });
}

void ColourTemperature(ImageEngine& engine, int32_t kelvin, int32_t luminance) {
    if (!engine.executing()) {
        RecordStep(engine, ColourTemperature, kIndependentLineStep, kelvin, luminance);
        return;
    }
    // The black body's chromaticity, in single precision.
    const float d = std::log(float(std::max(kelvin, 1)));
    const float x = 0.3407f * d * d - 0.0108f * d * d * d - 3.5987f * d + 12.929f;
    const float y = 2.675633166f * x - 2.700931324f * x * x - 0.250545382f;
    const float lum = luminance / 100.0f;
    // Turns chromaticity x, y at luminance lum into X and Z, then into RGB bytes with the same
    // matrix as AdjustXyz.
    const float X = x / y * lum, Z = (1 - x - y) / y * lum;
    const int32_t tintRed = clampTrunc(255 * (3.240479f * X - 1.53715f * lum - 0.498535f * Z));
    const int32_t tintGreen = clampTrunc(255 * (-0.969256f * X + 1.875991f * lum + 0.041556f * Z));
    const int32_t tintBlue = clampTrunc(255 * (0.055648f * X - 0.204043f * lum + 1.057311f * Z));
    const int32_t tintLuma = lumaOf(tintRed, tintGreen, tintBlue);
    eachPixel(engine, [&](int32_t& r, int32_t& g, int32_t& b) {
        // Each channel gets the tint channel minus the tint's luma, and luminance scales how
        // strong the tint is.
        r = clamp255(r + tintRed - tintLuma);
        g = clamp255(g + tintGreen - tintLuma);
        b = clamp255(b + tintBlue - tintLuma);
    });
}

void TwoColourTone(ImageEngine& engine, int32_t colour1, int32_t colour2) {
    if (!engine.executing()) {
        RecordStep(engine, TwoColourTone, kIndependentLineStep, colour1, colour2);
        return;
    }
    // Channel bytes of the two colours: red, green, blue.
    const int32_t first[3] = {colour1 & 0xFF, (colour1 >> 8) & 0xFF, (colour1 >> 16) & 0xFF};
    const int32_t second[3] = {colour2 & 0xFF, (colour2 >> 8) & 0xFF, (colour2 >> 16) & 0xFF};
    eachPixel(engine, [&](int32_t& r, int32_t& g, int32_t& b) {
        const int32_t R = r, G = g;
        int32_t* out[3] = {&r, &g, &b};
        // Each channel screens R scaled by the first colour with G scaled by the second, and blue
        // does not take part. With first red 255 and second red 0, red comes out as R.
        for (int k = 0; k < 3; ++k) *out[k] = 255 - ((255 - R * first[k] / 255) * (255 - G * second[k] / 255)) / 255;
    });
}

}  // namespace kestrova
