// Operations that depend on where a pixel lies (distance from the centre or the
// picked point, picture edges, patterns) or on chance (EngineRandom, which the
// executor reseeds on every line, so results repeat).
#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOperations.h"
#include "engine/core/RecordWords.h"
#include "engine/core/VectorLoops.h"

namespace kestrova {
namespace {

inline void setGrey(PixelRecord& p, int32_t v) { p.blue = p.green = p.red = uint8_t(v); }

// Distance of pixel i from the effect centre (the picked point when in force).
double centreDistance(const OpContext& c, int32_t i) {
    const PixelPlace place = placeOf(c.engine, i);
    return std::hypot(place.x - c.engine.run.centre.centreX, place.y - c.engine.run.centre.centreY);
}

// Colour key in a circle: inside the circle of radius (e >> 16) percent of the
// smaller half extent around the point, pixels that differ from the picked
// colour by more than e & 0xFFFF in some channel become transparent.
void colourKeyInCircle(OpContext& c) {
    const RunBlock& run = c.engine.run;
    if (run.pointFlag == 0 || c.extra <= 0xFFFF) return;
    const double radius = highHalf(c.extra) / 100.0 * run.region.halfMin;
    const int32_t tolerance = lowHalf(c.extra);
    const PixelRecord key = run.pickedColour;
    eachUpper(c, [&](PixelRecord& p, int32_t i) {
        if (centreDistance(c, i) > radius) return;
        const int32_t m = std::max({std::abs(p.blue - key.blue), std::abs(p.green - key.green), std::abs(p.red - key.red)});
        if (m > tolerance) p.alpha = 0;
    });
}

void randomStreaks(OpContext& c) {
    int32_t i = 0;
    while (i < c.n) {
        const uint32_t first = EngineRandom(c.engine), second = EngineRandom(c.engine);
        const PixelRecord& colour = first % 10000 < 5000 ? kOnesPixel : kZeroPixel;
        const int64_t length = int64_t(second % 7500 + 2500) * (int64_t(c.amount) + 1) / 10000;
        const int64_t end = std::min<int64_t>(i + std::max<int64_t>(length, 1) + 1, c.n);
        for (; i < end; ++i) c.destination[i] = colour;
    }
}

// Random speckles: e != 0 lights black pixels white with a percent chance; e = 0
// is salt and pepper: any pixel becomes white or black with a percent chance.
void randomSpeckles(OpContext& c) {
    eachUpper(c, [&](PixelRecord& p, int32_t) {
        if (c.extra != 0) {
            if (lumaOf(p) * 1000 < 1000 && int32_t(EngineRandom(c.engine) % 10000 / 100) < c.amount) setGrey(p, 255);
            return;
        }
        const uint32_t draw = EngineRandom(c.engine) % 10000;
        if (int32_t(draw / 100) < c.amount) setGrey(p, (draw & 1) ? 255 : 0);
    });
}

// Ordered pattern by luma: dark pixels black, light ones white, mid-tones a
// two-pixel pattern (a checkerboard, or with e != 0 vertical lines).
void orderedPattern(OpContext& c) {
    eachUpper(c, [&](PixelRecord& p, int32_t i) {
        const PixelPlace place = placeOf(c.engine, i);
        const int32_t parity = c.extra != 0 ? place.x & 1 : (place.x + place.y) & 1;
        const int32_t luma = lumaOf(p);
        setGrey(p, luma < 64 ? 0 : luma > 127 ? 255 : parity * 255);
    });
}

void randomThreshold(OpContext& c) {
    eachUpper(c, [&](PixelRecord& p, int32_t) {
        if (c.operation == kRandomThresholdGrey) {
            setGrey(p, 255000 - lumaOf(p) * 1000 < int32_t(EngineRandom(c.engine) % 255000) + 1 ? 255 : 0);
            return;
        }
        for (uint8_t* ch = channels(p); ch != channels(p) + 3; ++ch) {
            *ch = 255000 - *ch * 1000 < int32_t(EngineRandom(c.engine) % 255000) + 1 ? 255 : 0;
        }
    });
}

// Random runs: the line is cut into runs of random length, up to e percent of
// the line; each run repeats its first pixel, mixed over U by the weight.
void randomRuns(OpContext& c) {
    const int32_t longest = std::max(int32_t(int64_t(c.n) * std::max(c.extra, 0) / 100), 1);
    int32_t i = 0;
    while (i < c.n) {
        const PixelRecord held = c.upper[i];
        const int32_t end = std::min(i + 1 + int32_t(EngineRandom(c.engine) % uint32_t(longest)), c.n);
        for (; i < end; ++i) {
            PixelRecord p = c.upper[i];
            for (int k = 0; k < 3; ++k) channels(p)[k] = uint8_t((channels(held)[k] * c.weight + channels(p)[k] * (256 - c.weight)) >> 8);
            c.destination[i] = p;
        }
    }
}

inline int32_t overlay(int32_t colour, int32_t under) {
    return under >= 128 ? 255 - 2 * (255 - colour) * (255 - under) / 255 : 2 * colour * under / 255;
}

// Aged tone: a worn border of light paper grey with black specks (more of them
// towards the edge); inside, the luma with (a >> 16) rounds of noise, toned
// as a colour value (hue, saturation, lightness) of e is made, with the
// pixel's luma as its grey: the hue's colour differences added by the
// saturation percent (the toning strength; no hue gives grey), then taken to
// the lightness (50 keeps the luma); then overlaid with the MarkPlane where it
// is marked.
void agedTone(OpContext& c) {
    const RunBlock& run = c.engine.run;
    const PixelRecord tone = ColourValueToPixel(int32_t((uint32_t(c.extra) & 0xFFFF0000u) | 0x6432u));
    const int32_t toneLuma = lumaOf(tone);
    const int32_t saturation = std::min((c.extra >> 8) & 0xFF, 100), lightness = c.extra & 0xFF;
    const int32_t border = ((run.region.width + run.region.height) >> 3) * lowHalf(c.amount) / 100;
    const int32_t rounds = std::clamp(highHalf(c.amount), 0, 16);
    eachUpper(c, [&](PixelRecord& p, int32_t i) {
        const PixelPlace place = placeOf(c.engine, i);
        const int32_t edge = std::min({place.x, place.y, run.region.width - 1 - place.x, run.region.height - 1 - place.y});
        if (edge < border) {
            const int32_t draw = int32_t(EngineRandom(c.engine) % uint32_t(4 * border));
            setGrey(p, draw < border - edge ? 0 : 207 + draw % 17);
            return;
        }
        int32_t luma = lumaOf(p);
        for (int32_t round = 0; round < rounds; ++round) luma = clamp255(luma + int32_t(EngineRandom(c.engine) % 17) - 8);
        const int32_t mark = markOf(c.engine, i);
        for (int k = 0; k < 3; ++k) {
            const int32_t toned = clamp255(luma + (channels(tone)[k] - toneLuma) * saturation / 100);
            int32_t v = AtLightness(toned, lightness);
            if (mark != 0) v = overlay(mark, v);
            channels(p)[k] = uint8_t(v);
        }
    });
}

// Weight of the radial colour operations: 0 inside half the elliptic radius,
// rising to w at the region's edge.
int32_t radialColourWeight(const OpContext& c, int32_t i) {
    const ProcessRegion& region = c.engine.run.region;
    const PixelPlace place = placeOf(c.engine, i);
    const double dx = (place.x - region.halfX) * region.inverseHalfX, dy = (place.y - region.halfY) * region.inverseHalfY;
    const double d = std::sqrt(dx * dx + dy * dy);
    return (c.weight * int32_t(std::clamp(d - 0.5, 0.0, 1.0) * 256)) >> 8;
}

// The radial colour overlay up to full strength (w <= 256, so every weight k
// is at most 256), a block at a time: the pixels' weights in double lanes by
// the same operations as radialColourWeight, then every byte of the block's
// records overlaid twice with its channel of the colour and mixed by its
// pixel's k (the bytes above red by none). Each overlay and mix stays in
// 0..255, and a weight of 0 keeps the byte as it is, as skipping the rounds
// does. The block is read whole before it is written.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void radialColourOverlay(OpContext& c) {
    constexpr int32_t kBlock = 256;
    const ProcessRegion& region = c.engine.run.region;
    const ExecutionCursor& cursor = c.engine.run.cursor;
    const double halfX = region.halfX, halfY = region.halfY;
    const double inverseHalfX = region.inverseHalfX, inverseHalfY = region.inverseHalfY;
    const int32_t startX = cursor.lineOffsetX, startY = cursor.lineOffsetY;
    const int32_t alongX = cursor.alongX, alongY = cursor.alongY, w = c.weight, n = c.n;
    const PixelRecord colour = ColourValueToPixel(c.extra);
    PixelRecord colours[kBlock];
    for (int32_t i = 0; i < kBlock; ++i) storeRecord(colours + i, pixelWord(colour) & 0xFF'FFFFu);
    const uint8_t* colourBytes = reinterpret_cast<const uint8_t*>(colours);
    for (int32_t first = 0; first < n; first += kBlock) {
        const int32_t count = std::min(kBlock, n - first);
        int32_t weight[kBlock];
        for (int32_t i = 0; i < count; ++i) {
            const int32_t x = startX + (first + i) * alongX, y = startY + (first + i) * alongY;
            const double dx = (x - halfX) * inverseHalfX, dy = (y - halfY) * inverseHalfY;
            const double beyondHalf = std::sqrt(dx * dx + dy * dy) - 0.5;
            const double t = beyondHalf < 0.0 ? 0.0 : (1.0 < beyondHalf ? 1.0 : beyondHalf);
            weight[i] = (w * int32_t(t * 256)) >> 8;
        }
        int16_t k[kBlock * 8];
        for (int32_t i = 0; i < count; ++i) {
            int16_t* s = k + 8 * i;
            s[0] = s[1] = s[2] = int16_t(weight[i]);
            s[3] = s[4] = s[5] = s[6] = s[7] = 0;
        }
        PixelRecord overlaid[kBlock];
        const uint8_t* from = reinterpret_cast<const uint8_t*>(c.upper + first);
        uint8_t* to = reinterpret_cast<uint8_t*>(overlaid);
        for (int32_t j = 0; j < count * 8; ++j) {
            int32_t p = from[j];
            for (int round = 0; round < 2; ++round) p = (overlay(colourBytes[j], p) * k[j] + p * (256 - k[j])) >> 8;
            to[j] = uint8_t(p);
        }
        std::memcpy(c.destination + first, overlaid, size_t(count) * sizeof(PixelRecord));
    }
}

void radialColour(OpContext& c) {
    if (c.operation == kRadialColourOverlay && c.weight <= 256) {
        radialColourOverlay(c);
        return;
    }
    const PixelRecord colour = ColourValueToPixel(c.extra);
    for (int32_t i = 0; i < c.n; ++i) {
        const int32_t k = radialColourWeight(c, i);
        const PixelRecord u = c.upper[i];
        if (c.operation == kRadialColour) {
            uint8_t* d = channels(c.destination[i]);
            for (int j = 0; j < 3; ++j) d[j] = uint8_t((channels(u)[j] * (256 - k) + k * channels(colour)[j]) >> 8);
            continue;
        }
        PixelRecord p = u;
        // Inside half the radius the weight is 0 and both rounds keep the pixel.
        for (int round = 0; round < 2 && k != 0; ++round) {
            for (int j = 0; j < 3; ++j) {
                const int32_t o = overlay(channels(colour)[j], channels(p)[j]);
                channels(p)[j] = uint8_t((o * k + channels(p)[j] * (256 - k)) >> 8);
            }
        }
        c.destination[i] = p;
    }
}

// Band table: ink density in a triangle of full height over 64..128 and over
// 160..224, none elsewhere, laid as a channel curve of ink on white paper
// (255 - density) and mixed over U by the weight: a picture of flat levels
// keeps only the rims where it passes through the bands, drawn as dark lines.
void buildBandTable(const OpContext& c, ColourOpTable& t) {
    for (int32_t i = 0; i < 256; ++i) {
        int32_t band = 0;
        if (i >= 64 && i <= 128) band = 255 - std::abs(2 * i - 192) * 255 / 64;
        if (i >= 160 && i <= 224) band = 255 - std::abs(2 * i - 384) * 255 / 64;
        t.channel[0][i] = uint8_t(((255 - band) * c.weight + i * (256 - c.weight)) >> 8);
    }
}

void bandTable(OpContext& c) {
    const ColourOpTable& t = StepTable(c, buildBandTable);
    eachUpper(c, [&](PixelRecord& p, int32_t) {
        for (uint8_t* ch = channels(p); ch != channels(p) + 3; ++ch) *ch = t.channel[0][*ch];
    });
}

// Random colour noise, a pencil's grain: with a percent chance a pixel moves
// towards black or white, black the likelier the darker its largest channel
// (inverse-square curve; at most 5 in 8, so even the darkest areas keep
// specks of paper), and the more strongly the darker it is. Dark areas turn
// into dense grain and light ones stay smooth, so an outline stage measuring
// the grain lets the tones show through as graphite on paper.
void randomColourNoise(OpContext& c) {
    const auto& inverseSquare = c.engine.tables.inverseSquareCurve;
    eachUpper(c, [&](PixelRecord& p, int32_t) {
        if (int64_t(EngineRandom(c.engine) % 10000) >= 100 * int64_t(c.amount)) return;
        const int32_t darkness = inverseSquare[255 - maxOf(p)];
        const int32_t grey = int32_t(EngineRandom(c.engine) % 256) < darkness * 5 / 8 ? 0 : 255;
        const int32_t k = 192 + (darkness >> 2);
        for (uint8_t* ch = channels(p); ch != channels(p) + 3; ++ch) *ch = uint8_t((*ch * (256 - k) + grey * k) >> 8);
    });
}

// L shaded by the input line softened over the LineRing lines before and
// after it (1-2-1): each channel of L times the softened channel / 255, so
// white keeps L and black blackens it; mixed over U by the weight. An effect
// lays the picture kept in a copy under a map it has just drawn this way.
void ringNeighbourhood(OpContext& c) {
    const LinePointers& lines = c.engine.run.lines;
    const PixelRecord* before = lines.ring[7] ? lines.ring[7] + 8 : c.input;
    const PixelRecord* after = lines.ring[9] ? lines.ring[9] + 8 : c.input;
    eachUpper(c, [&](PixelRecord& p, int32_t i) {
        for (int k = 0; k < 3; ++k) {
            const int32_t smooth = (channels(before[i])[k] + 2 * channels(c.input[i])[k] + channels(after[i])[k]) / 4;
            const int32_t shaded = channels(c.lower[i])[k] * smooth / 255;
            channels(p)[k] = uint8_t((shaded * c.weight + channels(p)[k] * (256 - c.weight)) >> 8);
        }
    });
}

// Whole-picture accumulation of pictures at several scales (lighting
// compensation): each record of the whole-picture buffer holds, for its pixel,
// 16-bit weighted sums of blue, green and red (in quarters) and the 16-bit sum
// of the weights.
//   e = 0: D = L with the local colour of the light taken half away: each
//          channel is scaled by the square root of what would make U (the
//          picture blurred at one scale) grey at its own luma;
//   e = 1: adds U to the sums with weight a (percent) and gives back L, so the
//          next scale starts from the picture again;
//   e = 2: D = U mixed by the weight with the weighted average of the sums
//          (U where nothing was added).
void pictureAccumulation(OpContext& c) {
    PixelRecord* buffer = c.extra == 0 ? nullptr : WholePictureBuffer(c.engine);
    if (c.extra != 0 && !buffer) return;
    const int32_t width = c.engine.run.region.width;
    const int32_t weight = std::clamp(std::abs(c.amount), 0, 100);
    for (int32_t i = 0; i < c.n; ++i) {
        const PixelRecord& l = c.lower[i];
        const PixelRecord& u = c.upper[i];
        PixelRecord& d = c.destination[i];
        if (c.extra == 0) {
            // Half-way in ratio (the square root of the full correction), so
            // that strongly coloured surfaces keep their own colour.
            const double light = std::max<int32_t>(lumaOf(u), 1);
            d = l;
            for (int k = 0; k < 3; ++k) {
                const double gain = std::sqrt(light / std::max<int32_t>(channels(u)[k], 1));
                channels(d)[k] = uint8_t(clamp255(int32_t(channels(l)[k] * gain)));
            }
            continue;
        }
        const PixelPlace place = placeOf(c.engine, i);
        PixelRecord& stored = buffer[place.x + int64_t(place.y) * width];
        uint16_t cell[4];
        std::memcpy(cell, &stored, sizeof cell);
        if (c.extra == 1) {
            if (cell[3] + weight <= 400) {  // at most four full weights: no sum can overflow
                for (int k = 0; k < 3; ++k) cell[k] = uint16_t(cell[k] + ((channels(u)[k] * weight) >> 2));
                cell[3] = uint16_t(cell[3] + weight);
                std::memcpy(&stored, cell, sizeof cell);
            }
            d = l;
            continue;
        }
        d = u;
        if (cell[3] == 0) continue;
        for (int k = 0; k < 3; ++k) {
            const int32_t average = clamp255((int32_t(cell[k]) << 2) / cell[3]);
            channels(d)[k] = uint8_t((average * c.weight + channels(u)[k] * (256 - c.weight)) >> 8);
        }
    }
}

// The sums of whole-picture operations, kept for the run.
struct PictureSums {
    int64_t pictureSum[3];
    int64_t pictureCount;
};

// Whole-picture sums: a = 1 adds every pixel to one sum over the picture; other
// values give every pixel the picture's average colour gathered so far.
void pictureSums(OpContext& c) {
    PictureSums& state = RunState<PictureSums>(c.engine);
    eachUpper(c, [&](PixelRecord& p, int32_t) {
        if (c.amount == 1) {
            for (int k = 0; k < 3; ++k) state.pictureSum[k] += channels(p)[k];
            ++state.pictureCount;
        } else if (state.pictureCount != 0) {
            for (int k = 0; k < 3; ++k) channels(p)[k] = uint8_t(state.pictureSum[k] / state.pictureCount);
        }
    });
}

void circularRimCut(OpContext& c) {
    const ProcessRegion& region = c.engine.run.region;
    const double radius = std::max(double(c.amount), 0.5) / 100 * std::min(region.halfX, region.halfY);
    eachUpper(c, [&](PixelRecord& p, int32_t i) {
        const double r = centreDistance(c, i) / radius;
        if (!(r <= 1)) return;
        const double t = (std::max(r, 0.8) - 0.8) * 10;
        for (uint8_t* ch = channels(p); ch != channels(p) + 3; ++ch) {
            const int32_t q = *ch >= 128 ? 255 : 2 * *ch;
            *ch = uint8_t(t <= 1 ? std::trunc(q * t) : std::trunc((2 - t) * q + (t - 1) * *ch));
        }
    });
}

void lumaHatching(OpContext& c) {
    const int32_t lineWidth = lowHalf(c.extra), period = std::max(highHalf(c.extra), 1);
    eachUpper(c, [&](PixelRecord& p, int32_t i) {
        const PixelPlace place = placeOf(c.engine, i);
        const int32_t x = place.x, y = place.y;
        const int32_t m = lumaOf(p), band = (m * 6) >> 8;
        const bool rising = (x + y) % period >= lineWidth, falling = (y - x + 65536) % period >= lineWidth;
        const bool across = x % period >= lineWidth, down = y % period >= lineWidth;
        // The darker the band, the more of the four line families cross it.
        const bool whiteInBand[6] = {false, rising && falling && across && down, rising && falling && across,
                                     rising && falling, rising, true};
        const bool white = whiteInBand[std::min(band, 5)];
        setGrey(p, ((white ? 255 : 0) * c.weight + m * (256 - c.weight)) >> 8);
    });
}

// Radial table: a grey mask around the effect's centre, 0 in the middle rising
// smoothly to 255 at the farthest corner over the outer |a| percent of that
// distance (the vignettes write it into the MarkPlane and mix by it). The
// table is indexed by the squared distance, so no square root is taken per pixel.
void buildRadialTable(const OpContext& c, ColourOpTable& t) {
    const double outer = std::clamp(std::abs(c.amount), 0, 100) / 100.0;
    const double start = 1 - outer;
    for (int32_t j = 0; j < 768; ++j) {
        const double d = std::sqrt(j / 767.0);
        const double x = outer <= 0 ? 0 : std::clamp((d - start) / outer, 0.0, 1.0);
        t.channel[j / 256][j % 256] = uint8_t(255 * x * x * (3 - 2 * x));
    }
}

void radialTable(OpContext& c) {
    const ColourOpTable& t = StepTable(c, buildRadialTable);
    const CentreGeometry& centre = c.engine.run.centre;
    eachUpper(c, [&](PixelRecord& p, int32_t i) {
        const double s = std::min(std::pow(centreDistance(c, i) * centre.inverseFarthestCorner, 2.0), 1.0);
        const int32_t j = int32_t(s * 767);
        p.blue = p.green = p.red = t.channel[j / 256][j % 256];
    });
}

// Elliptic weight: U inside an ellipse around the region centre, fading to
// black outside it along an S-shaped edge, so what the ellipse holds stands
// out (as a cloud does from the sky once its luma becomes alpha). The radii
// are a percent of the half extents; e stretches the vertical radius (50 =
// as wide as tall, 100 = twice as tall).
void ellipticWeight(OpContext& c) {
    const ProcessRegion& region = c.engine.run.region;
    const auto& sCurve = c.engine.tables.sCurve;
    const double scale = std::max(c.amount, 1) / 100.0;
    const double radiusX = std::max(scale * region.halfX, 0.5);
    const double radiusY = std::max(scale * region.halfY * (c.extra > 0 ? c.extra / 50.0 : 1.0), 0.5);
    for (int32_t i = 0; i < c.n; ++i) {
        const PixelPlace place = placeOf(c.engine, i);
        const double dx = (place.x - region.halfX) / radiusX, dy = (place.y - region.halfY) / radiusY;
        const double r2 = std::min(dx * dx + dy * dy, 1.0);
        const int32_t weight = sCurve[int32_t((1 - r2) * 255)];
        PixelRecord p = c.upper[i];
        for (uint8_t* ch = channels(p); ch != channels(p) + 3; ++ch) *ch = uint8_t(*ch * weight / 255);
        c.destination[i] = p;
    }
}

void verticalGradient(OpContext& c) {
    const int32_t height = std::max(c.engine.run.region.height, 1), target = c.extra != 0 ? 255 : 0;
    eachUpper(c, [&](PixelRecord& p, int32_t i) {
        const int32_t ramp = placeOf(c.engine, i).y * 256 / height;
        const int32_t weight = ((256 - c.weight) * 256 + c.weight * (c.extra != 0 ? ramp : 256 - ramp)) >> 8;
        for (uint8_t* ch = channels(p); ch != channels(p) + 3; ++ch) *ch = uint8_t((*ch * weight + target * (256 - weight)) >> 8);
    });
}

// Distance weights (131, 132): U near the centre, L far from it. 131 measures
// the distance in half extents, round (e = 0) or square (e != 0), with the
// weight as strength; 132 measures from the point in max(a, 1) percent of the
// smaller half extent.
void distanceWeight(OpContext& c) {
    const RunBlock& run = c.engine.run;
    for (int32_t i = 0; i < c.n; ++i) {
        const PixelPlace place = placeOf(c.engine, i);
        const double dx = std::fabs(place.x - run.centre.centreX), dy = std::fabs(place.y - run.centre.centreY);
        int32_t farness;
        if (c.operation == kSquareDistanceWeight) {
            const double nx = dx * run.region.inverseHalfX, ny = dy * run.region.inverseHalfY;
            const double d = c.extra != 0 ? std::max(nx, ny) : std::sqrt(nx * nx + ny * ny);
            farness = (int32_t(std::min(d, 1.0) * 256) * c.weight) >> 8;
        } else {
            const double reach = run.region.halfMin * std::max(c.amount, 1) / 100.0;
            farness = int32_t(std::min(reach > 0 ? std::hypot(dx, dy) / reach : 1.0, 1.0) * 256);
        }
        const uint8_t* l = channels(c.lower[i]);
        const uint8_t* u = channels(c.upper[i]);
        int32_t x[3];
        for (int k = 0; k < 3; ++k) x[k] = (l[k] * farness + u[k] * (256 - farness)) >> 8;
        uint8_t* d = channels(c.destination[i]);
        for (int k = 0; k < 3; ++k) d[k] = uint8_t(x[k]);
    }
}

void radialRandomDots(OpContext& c) {
    const ProcessRegion& region = c.engine.run.region;
    const double s = (100 - c.amount) / 100.0;
    const double scaleX = s * (c.extra != 0 ? region.inverseHalfX : region.inverseHalfMin);
    const double scaleY = s * (c.extra != 0 ? region.inverseHalfY : region.inverseHalfMin);
    eachUpper(c, [&](PixelRecord& p, int32_t i) {
        const PixelPlace place = placeOf(c.engine, i);
        const double dx = (place.x - c.engine.run.centre.centreX) * scaleX, dy = (place.y - c.engine.run.centre.centreY) * scaleY;
        const double rest = std::max(1 - std::sqrt(dx * dx + dy * dy), 0.0);
        const int32_t p4 = int32_t(rest * rest * rest * rest * 500000);
        setGrey(p, int32_t(EngineRandom(c.engine) % 1000000) < p4 ? 255 : 0);
    });
}

void diagonalStripes(OpContext& c) {
    if (c.extra < 1) return;
    eachUpper(c, [&](PixelRecord& p, int32_t i) {
        const PixelPlace place = placeOf(c.engine, i);
        const int32_t stripe = (((place.x + place.y) / c.extra) & 1) * 255;
        for (uint8_t* ch = channels(p); ch != channels(p) + 3; ++ch) *ch = uint8_t((*ch * (256 - c.weight) + stripe * c.weight) >> 8);
    });
}

double wave(double p) {
    if (p < 0.25) return (4 * p) * (4 * p) / 2;
    if (p < 0.5) return 1 - (2 - 4 * p) * (2 - 4 * p) / 2;
    if (p < 0.75) return 1 - (4 * p - 2) * (4 * p - 2) / 2;
    return (4 - 4 * p) * (4 - 4 * p) / 2;
}

double fraction(double v) { return v - std::floor(v); }

void wavyWhiteFrame(OpContext& c) {
    const ProcessRegion& region = c.engine.run.region;
    const int32_t amount = c.operation == kWavyFrame ? c.amount / 2 : c.amount;
    const int32_t b = std::min(std::min(region.width, region.height) * 96 / 1024 * amount / 100, 192);
    eachUpper(c, [&](PixelRecord& p, int32_t i) {
        if (c.extra == 0) return;
        const PixelPlace place = placeOf(c.engine, i);
        const double dx = region.halfX - std::fabs(place.x - region.halfX) -
                          wave(fraction(6 * place.y * region.inverseSpanY + 0.5)) * b / 8;
        const double dy = region.halfY - std::fabs(place.y - region.halfY) -
                          wave(fraction(6 * place.x * region.inverseSpanX + 0.5)) * b / 8;
        const double fx = dx < b ? 1 - dx / b : 0, fy = dy < b ? 1 - dy / b : 0;
        const int32_t k = int32_t(std::clamp(fx * fx + fy * fy, 0.0, 1.0) * 256);
        const PixelRecord u = p;
        for (uint8_t* ch = channels(p); ch != channels(p) + 3; ++ch) *ch = uint8_t((*ch * (256 - k) + 255 * k) >> 8);
        if (c.operation == kWavyFrameMarked) {
            p.red = uint8_t((p.red & 0xFE) | (u.red & 1));
            p.green = uint8_t((p.green & 0xFE) | (u.green & 1));
            p.blue = uint8_t((p.blue & 0xFE) | (k < 256 ? (u.blue & 1) : 0));
        }
    });
}

// Radial alpha ramp: alpha of U scaled by a percent weight that runs from a_lo
// at the centre to a_hi outwards (as the percent radial ramp).
void radialAlphaRamp(OpContext& c) {
    const RunBlock& run = c.engine.run;
    const int32_t low = lowHalf(c.amount), high = highHalf(c.amount);
    eachUpper(c, [&](PixelRecord& p, int32_t i) {
        const PixelPlace place = placeOf(c.engine, i);
        const double dy = (place.y - run.centre.centreY) * run.region.inverseHalfY * 0.85;
        const double dx = (place.x - run.centre.centreX) * run.region.inverseHalfX * 0.85;
        const int32_t weight = int32_t(std::clamp(low + (high - low) * (dy * dy * dy * dy + dx * dx * dx * dx), 0.0, 100.0));
        p.alpha = uint8_t(p.alpha * weight / 100);
    });
}

void nearestInputColour(OpContext& c) {
    const LinePointers& lines = c.engine.run.lines;
    const int32_t r = std::clamp(c.amount, 0, 8);
    for (int32_t i = 0; i < c.n; ++i) {
        const PixelRecord target = c.upper[i];
        const PixelRecord* best = &c.input[i];
        int32_t bestDistance = INT32_MAX;
        for (int32_t line = -r; line <= r; ++line) {
            const PixelRecord* ring = lines.ring[8 + line] ? lines.ring[8 + line] + 8 : c.input;
            for (int32_t j = i - r; j <= i + r; ++j) {
                const PixelRecord& q = ring[j];
                const int32_t db = q.blue - target.blue, dg = q.green - target.green, dr = q.red - target.red;
                const int32_t distance = db * db + dg * dg + dr * dr;
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = &q;
                }
            }
        }
        c.destination[i] = *best;
    }
}

void randomPrimaries(OpContext& c) {
    const int32_t chance = c.amount & 0xFF, dose = (c.amount >> 8) & 0xFF, grey = (c.amount >> 16) & 0xFF;
    for (int32_t i = 0; i < c.n; ++i) {
        const PixelRecord base = c.extra != 0 ? kZeroPixel : c.upper[i];
        const uint32_t v = EngineRandom(c.engine) % 1234567;
        if (int64_t(v) >= int64_t(chance) * 1234567 / 100) {
            c.destination[i] = base;
            continue;
        }
        PixelRecord primary{};
        primary.red = (v & 0x100) ? 255 : 0;
        primary.green = (v & 0x200) ? 255 : 0;
        primary.blue = (v & 0x400) ? 255 : 0;
        const int32_t y = lumaOf(primary);
        PixelRecord p = base;
        for (int k = 0; k < 3; ++k) {
            const int32_t toned = (channels(primary)[k] * (100 - grey) + y * grey) / 100;
            channels(p)[k] = uint8_t(clamp255((channels(base)[k] * (100 - dose) + dose * toned) / 100));
        }
        c.destination[i] = p;
    }
}

void randomBlueGreenNoise(OpContext& c) {
    eachUpper(c, [&](PixelRecord& p, int32_t) {
        const uint32_t r = EngineRandom(c.engine) % 6553600;
        if (int64_t(r) >= int64_t(c.extra) * 65536) return;
        const int32_t word = p.blue | p.green << 8;
        const int32_t next = int32_t(((256 - int64_t(c.weight)) * word + c.weight * int64_t(r / 100)) >> 8);
        p.blue = uint8_t(next);
        p.green = uint8_t(next >> 8);
    });
}

}  // namespace

bool PositionOperation(OpContext& c) {
    switch (c.operation) {
    case kColourKeyInCircle: colourKeyInCircle(c); return true;
    case kRandomStreaks: randomStreaks(c); return true;
    case kRandomSpeckles: randomSpeckles(c); return true;
    case kOrderedPatternByLuma: orderedPattern(c); return true;
    case kRandomThresholdGrey: case kRandomThresholdChannels: randomThreshold(c); return true;
    case kRandomRuns: randomRuns(c); return true;
    case kAgedToneWornBorder: agedTone(c); return true;
    case kRadialColourOverlay: case kRadialColour: radialColour(c); return true;
    case kBandTable: bandTable(c); return true;
    case kRandomColourNoise: randomColourNoise(c); return true;
    case kRingNeighbourhood: ringNeighbourhood(c); return true;
    case kPictureAccumulation: pictureAccumulation(c); return true;
    case kCircularRimCut: circularRimCut(c); return true;
    case kLumaHatching: lumaHatching(c); return true;
    case kRadialTable: radialTable(c); return true;
    case kEllipticWeight: ellipticWeight(c); return true;
    case kVerticalGradient: verticalGradient(c); return true;
    case kSquareDistanceWeight: case kRadialFromPoint: distanceWeight(c); return true;
    case kPictureSums: pictureSums(c); return true;
    case kRadialRandomDots: radialRandomDots(c); return true;
    case kDiagonalStripes: diagonalStripes(c); return true;
    case kWavyFrameMarked: case kWavyFrame: wavyWhiteFrame(c); return true;
    case kRadialAlphaRamp: radialAlphaRamp(c); return true;
    case kNearestInputColour: nearestInputColour(c); return true;
    case kRandomPrimaries: randomPrimaries(c); return true;
    case kRandomBlueGreenNoise: randomBlueGreenNoise(c); return true;
    default: return false;
    }
}

}  // namespace kestrova
