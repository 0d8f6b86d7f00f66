/*
 * Checks that the radial mappings' per-lane code gives the same results as their per-pixel
 * formulas. The first two tests compare the lane forms of the coordinate helpers and of
 * `RadialWarp`'s table lookup with their scalar forms, over ordinary, boundary, huge, infinite and
 * NaN inputs. The rest build lists of `MappingCase`s, each pairing a recorded step with a
 * reference formula. `expectEveryPixelAtItsSource` runs each case and builds the reference from
 * the engine's `run` only afterwards, because it needs the region and centre that the run set up.
 * It then samples the input at each reference position, shades the sample, and compares it with
 * the output pixel word.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"
#include "engine/primitives/common/WarpMaps.h"
#include "engine/primitives/mapping/TwistLens.h"
#include "engine/primitives/warp/BlackHole.h"
#include "engine/primitives/warp/FisheyeMap.h"
#include "engine/primitives/warp/RadialLanes.h"
#include "engine/primitives/warp/RadiationMap.h"
#include "engine/primitives/warp/RippleRings.h"
#include "engine/primitives/warp/Ripples.h"
#include "engine/primitives/warp/Suction.h"
#include "tests/engine/AreaFixture.h"

// The radial mappings set a line's sample positions a block at a time. Each
// position must be the one the pixel's own formula gives: the formulas are
// written out here one pixel at a time, and every pixel of every run must be
// the sample at that position.

namespace kestrova {
namespace {

// Used as edge values in both the coordinate and the distance tests.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Each lane helper takes one coordinate, so the whole-position result must split into independent
// x and y parts. Taking every pair (v, w) checks that x never depends on w and y never depends on
// v.
TEST(RadialLanesTest, HeldAndPlacedCoordinatesAsThePositionsGiveThem) {
    // Only the spans are set. `HeldSourceLane` receives nothing but the span, so `HeldSource` may
    // rest on no other field of the region.
    ProcessRegion region{};
    region.spanX = 96, region.spanY = 60;
    // The values straddle half of a 1/10,000 step, the spans 96 and 60, and ±1e5 in both
    // directions. Infinities, NaN and both zero signs are included as well.
    const double values[] = {0.0,     -0.0,     1e-300,   0.5,        0.00004999, 0.00005,   -0.00005, 3.25,
                             95.99995, 96,      96.00004, 96.00005,   97,         -1,        -1e-9,    60.00004,
                             1e5,      1e5 + 1, -1e5,     -1e5 - 0.1, 99'999.99995, 1e300,   -1e300,   kInfinity,
                             -kInfinity, kNaN,  -kNaN};
    for (const double v : values)
        for (const double w : values) {
            const SourcePosition held = HeldSource(region, v, w);
            EXPECT_EQ(HeldSourceLane(v, region.spanX), held.x) << v;
            EXPECT_EQ(HeldSourceLane(w, region.spanY), held.y) << w;
            // `SourceAt` takes no region, so its lane form takes only the coordinate.
            const SourcePosition placed = SourceAt(v, w);
            EXPECT_EQ(SourceAtLane(v), placed.x) << v;
            EXPECT_EQ(SourceAtLane(w), placed.y) << w;
        }
}

TEST(RadialLanesTest, TableLanesInterpolateAsTheTableDoes) {
    // Distances on and between entries, at the limit and just below it,
    // beyond it, infinite and NaN, for tables of one entry and of many.
    struct Table {
        double limit;
        int32_t entries;
    };
    // The tables cover one entry, a zero limit, a limit that is not an integer, and an odd entry
    // count.
    for (const Table t : {Table{1, 4096}, Table{1, 1}, Table{803.5, 6432}, Table{0, 16}, Table{0.3, 7}}) {
        RadialWarp warp;
        // The builder returns an irregular pair so that a and b differ and change sign. At E = 0
        // the second value is sin(-0.0) = -0.0, which is why the bit comparison below matters.
        warp.build(t.limit, t.entries, [](double E) { return std::pair{std::cos(3 * E) * (1 + E), std::sin(-2 * E)}; });
        // These include the limit itself and the largest double below it, the points where the
        // entry index changes.
        std::vector<double> distances = {0.0,    1e-300, t.limit, std::nextafter(t.limit, 0.0), t.limit * 2,
                                         kInfinity, kNaN,   t.limit / 3};
        // 301 evenly spaced distances. With limit 1, i = 290 gives exactly 1.0, and the last ten
        // go about 3% past the limit.
        for (int32_t i = 0; i <= 300; ++i) distances.push_back(t.limit * i / 290.0);
        const int32_t n = int32_t(distances.size());
        // `n` is the int count the lane call takes; `count` sizes the vectors.
        const size_t count = distances.size();
        std::vector<int32_t> entries(count);
        std::vector<double> fractions(count), as(count), bs(count);
        // The lane call also fills `entries` and `fractions`, but only its `as` and `bs` outputs
        // are checked against `at`.
        warp.atLanes(distances.data(), n, entries.data(), fractions.data(), as.data(), bs.data());
        for (int32_t i = 0; i < n; ++i) {
            double a, b;
            warp.at(distances[size_t(i)], a, b);
            // Compared bit for bit: a signed zero must come out alike too.
            EXPECT_EQ(std::bit_cast<uint64_t>(as[size_t(i)]), std::bit_cast<uint64_t>(a)) << distances[size_t(i)];
            EXPECT_EQ(std::bit_cast<uint64_t>(bs[size_t(i)]), std::bit_cast<uint64_t>(b)) << distances[size_t(i)];
        }
    }
}

// The source position, in 1/10,000 pixel relative to the region, and the
// shade of the output pixel at (x, y), as the mapping gives it pixel by
// pixel; made after the run, from its region and centre and the picture it
// read.
using SourceOf = std::function<SourcePosition(int32_t x, int32_t y, int32_t& shade)>;
using ReferenceOf = std::function<SourceOf(const RunBlock& run, const ImageDescriptor& input)>;

// A recording of one step and the per-pixel formula it must follow.
struct MappingCase {
    // Used only to label failure messages.
    const char* name;
    // Records the step on the engine; it is called inside `runRecorded`.
    std::function<void(ImageEngine&)> record;
    // Called after the run to build the per-pixel reference from the run's region and centre.
    ReferenceOf reference;
};

// Pictures whose lines are shorter and longer than a block of lanes, by
// rows and by columns, with some pixels transparent.
std::vector<DibPtr> testPictures() {
    std::vector<DibPtr> pictures;
    // At 97 × 61, 301 × 23 and 19 × 277, lines along x and along y come out both short and long.
    for (const auto& [width, height] : {std::pair{97, 61}, std::pair{301, 23}, std::pair{19, 277}}) {
        DibPtr dib = testing::variedPicture(width, height);
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                if ((x * 7 + y * 3) % 11 == 0) dib->row(y)[x] &= 0x00FFFFFFu;
        pictures.push_back(std::move(dib));
    }
    return pictures;
}

// Runs every case over every picture, by rows and by columns first, with the
// centre in the middle, moved, and on a corner, and counts the pixels that
// are not the (shaded) sample at their reference position.
void expectEveryPixelAtItsSource(const std::vector<MappingCase>& cases) {
    ImageEngine engine;
    // The run is kept to a single thread.
    engine.threads = 1;
    const std::vector<DibPtr> pictures = testPictures();
    struct Centre {
        int32_t shiftX, shiftY;
    };
    for (const DibPtr& input : pictures) {
        ImageDescriptor d{};
        // The descriptor is what `TransferRectangle` reads the samples from, and what the fisheye
        // reference checks alpha on.
        fillDescriptor(d, input.get());
        for (const MappingCase& c : cases)
            for (const int32_t columnsFirst : {0, 1})
                for (const Centre centre : {Centre{0, 0}, Centre{13, -40}, Centre{-100, 100}}) {
                    const auto out = testing::runRecorded(engine, *input, [&](ImageEngine& e) {
                        e.run.settings.columnsFirst = columnsFirst;
                        e.run.settings.centreShiftX = centre.shiftX;
                        e.run.settings.centreShiftY = centre.shiftY;
                        // The samples' alpha too, not the picture's own.
                        UseAlpha(e);
                        c.record(e);
                    });
                    // The output covers the whole picture, though only the region is compared
                    // below.
                    ASSERT_EQ(out.size(), size_t(d.width) * size_t(d.height)) << c.name;
                    const RunBlock& run = engine.run;
                    const ProcessRegion& r = run.region;
                    // Built only now, because `run.region` and `run.centre` hold what this run
                    // used.
                    const SourceOf sourceOf = c.reference(run, d);
                    int32_t differing = 0;
                    // Coordinates are relative to the region. Output words are found by adding the
                    // region's origin and using the picture's width as the stride.
                    for (int32_t y = 0; y < r.height; ++y)
                        for (int32_t x = 0; x < r.width; ++x) {
                            // Starts at 0 so that mappings which never set a shade leave the
                            // sample as read.
                            int32_t shade = 0;
                            const SourcePosition p = sourceOf(x, y, shade);
                            PixelRecord sample{};
                            // Reference positions are in 1/10,000 pixel relative to the region, so
                            // the region origin is scaled by 10,000 before adding. A single
                            // subpixel sample is read.
                            TransferRectangle(d, kTransferRectangle | kTransferSubPixel | kTransferAdvance,
                                              r.x0 * 10'000 + p.x, r.y0 * 10'000 + p.y, 1, 1, &sample);
                            // Shades are clamped to [-256, 256] before narrowing to the `int16_t`
                            // that `ShadeSamples` takes.
                            const int16_t shades[] = {int16_t(std::clamp(shade, -256, 256))};
                            ShadeSamples(&sample, shades, 1);
                            differing += out[size_t(r.x0 + x) + size_t(r.y0 + y) * size_t(d.width)] != pixelWord(sample);
                        }
                    EXPECT_EQ(differing, 0) << c.name << " on " << d.width << " x " << d.height << ", columns first "
                                            << columnsFirst << ", centre shift " << centre.shiftX << ", "
                                            << centre.shiftY;
                }
    }
}

TEST(RadialLanesTest, RadiationMapReadsEachPixelsScaledSource) {
    std::vector<MappingCase> cases;
    for (const int32_t dose : {0, 1, 37, 100, 130, -20})
        for (const int32_t inverse : {0, 1}) {
            cases.push_back({"radiation", [=](ImageEngine& e) { RadiationMap(e, dose, inverse); },
                             [=](const RunBlock& run, const ImageDescriptor&) -> SourceOf {
                                 // The strength is the clamped dose times 0.0075, negated for the
                                 // inverse. Doses 130 and -20 clamp to 100 and 0, and a dose of 0
                                 // gives a ratio of 1 everywhere.
                                 const double s = std::clamp(dose, 0, 100) * 0.0075 * (inverse != 0 ? -1 : 1);
                                 const double cx = run.centre.centreX, cy = run.centre.centreY;
                                 const double scale = run.centre.inverseFarthestCorner;
                                 const ProcessRegion r = run.region;
                                 return [=](int32_t x, int32_t y, int32_t&) {
                                     const double u = x - cx, v = y - cy;
                                     // The ratio runs from 1 - s at the centre to exactly 1 at the
                                     // farthest corner. With s = 0.75, a pixel halfway to that
                                     // corner reads from 0.625 of its offset.
                                     const double ratio = 1 - s + s * std::sqrt(u * u + v * v) * scale;
                                     return HeldSource(r, cx + ratio * u, cy + ratio * v);
                                 };
                             }});
        }
    expectEveryPixelAtItsSource(cases);
}

// The source of a pixel turned and scaled by a table at a distance.
SourceOf turnedHeld(const RunBlock& run, std::shared_ptr<RadialWarp> warp, std::function<double(double, double)> distanceOf) {
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    const ProcessRegion r = run.region;
    return [=](int32_t x, int32_t y, int32_t&) {
        const double u = x - cx, v = y - cy;
        double a, b;
        warp->at(distanceOf(u, v), a, b);
        return HeldSource(r, cx + a * u - b * v, cy + b * u + a * v);
    };
}

TEST(RadialLanesTest, SuctionReadsEachPixelsTurnedSource) {
    std::vector<MappingCase> cases;
    for (const int32_t dose : {0, 1, 50, 100, 140, -40})
        cases.push_back({"suction", [=](ImageEngine& e) { Suction(e, dose); }, [=](const RunBlock& run, const ImageDescriptor&) {
                             auto warp = std::make_shared<RadialWarp>();
                             // With rest = 1 - E, the ratio rises to 1 + 1.5s and the turn to
                             // -1.5πs at the centre. Both reach identity at E = 1, so at dose 100
                             // the centre reads 2.5 times its offset, turned -1.5π.
                             const double s = std::clamp(dose, 0, 100) * 0.01;
                             warp->build(1, 4096, [&](double E) {
                                 const double rest = 1 - E;
                                 const double ratio = 1 + 1.5 * s * rest * rest;
                                 const double turn = -1.5 * std::numbers::pi * s * rest * rest * rest;
                                 return std::pair{ratio * std::cos(turn), ratio * std::sin(turn)};
                             });
                             // Scaling by the inverse farthest corner makes E reach 1 exactly
                             // there.
                             const double scale = run.centre.inverseFarthestCorner;
                             return turnedHeld(run, warp,
                                               [=](double u, double v) { return std::sqrt(u * u + v * v) * scale; });
                         }});
    expectEveryPixelAtItsSource(cases);
}

TEST(RadialLanesTest, RipplesReadEachPixelsTurnedSource) {
    struct Params {
        int32_t division, angle, dose;
    };
    std::vector<MappingCase> cases;
    for (const Params p : {Params{0, 0, 0}, Params{1, 0, 100}, Params{6, 45, 50}, Params{2, -90, 100},
                           Params{99, 180, 73}, Params{7, 360, 100}, Params{3, 30, 120}, Params{10, 270, -5}})
        cases.push_back({"ripples", [=](ImageEngine& e) { Ripples(e, p.division, p.angle, p.dose); },
                         [=](const RunBlock& run, const ImageDescriptor&) {
                             auto warp = std::make_shared<RadialWarp>();
                             // The table reaches two pixels past the farthest corner, with 8
                             // entries per pixel of reach.
                             const double reach = run.centre.farthestCorner + 2;
                             // Divisions 0 and 1 give one wave, 6 gives 3, and 99 gives 49.
                             const double waves = std::max(p.division / 2, 1);
                             const double perPixel = 2 * std::numbers::pi * waves / reach;
                             // The displacement is amplitude × sin(perPixel × d), so its steepest
                             // slope is amplitude × perPixel = dose × 0.008. At full dose that is
                             // 0.8.
                             const double amplitude = std::clamp(p.dose, 0, 100) * 0.008 / perPixel;
                             const double turn = p.angle * kRadiansPerDegree;
                             // The angle splits the amplitude into a radial part and a tangential
                             // part. At 90° the ripple only turns pixels, and at 0° it only moves
                             // them outward or inward.
                             const double along = amplitude * std::cos(turn), around = amplitude * std::sin(turn);
                             warp->build(reach, int32_t(std::ceil(reach)) * 8, [&](double d) {
                                 // Dividing by d lets the offset multiply back to amplitude ×
                                 // sin(perPixel × d). Near the centre the limit of sin(kd)/d,
                                 // which is k, avoids dividing by zero.
                                 const double m = d > 1e-9 ? std::sin(perPixel * d) / d : perPixel;
                                 return std::pair{1 + along * m, around * m};
                             });
                             return turnedHeld(run, warp, [](double u, double v) { return std::sqrt(u * u + v * v); });
                         }});
    expectEveryPixelAtItsSource(cases);
}

TEST(RadialLanesTest, RippleRingsReadEachPixelsSourceInEveryZoneShape) {
    struct Params {
        int32_t size, aspect, dose, division, waveforms, direction, shape;
    };
    std::vector<MappingCase> cases;
    for (const Params p : {Params{100, 50, 50, 5, 4, 0, 0}, Params{60, 80, 100, 1, 3, 1, 1},
                           Params{150, 20, 100, 12, 5, 2, 2}, Params{100, 50, 80, 7, 6, 0, 3},
                           Params{1, 0, 100, 30, 1, 1, 0}, Params{200, 100, 0, 0, 0, 2, 3},
                           Params{80, 35, 120, 3, 8, 1, 3}, Params{100, 50, 70, 4, 4, 2, 0}})
        cases.push_back(
            {"ripple rings",
             [=](ImageEngine& e) {
                 RippleRings(e, p.size, p.aspect, p.dose, p.division, p.waveforms, p.direction, p.shape);
             },
             [=](const RunBlock& run, const ImageDescriptor&) {
                 const TwistGeometry zone = TwistLensGeometry(p.size, p.aspect, 0, p.waveforms, p.shape, 0);
                 auto warp = std::make_shared<RadialWarp>();
                 const double rings = std::max(p.division, 1);
                 const double strength = std::clamp(p.dose, 0, 100) * 0.01;
                 const double perUnit = 2 * std::numbers::pi * rings;
                 // A period-1 wave: 0 at t = 0, 1 at 0.25, 0 at 0.5, -1 at 0.75, back to 0 at 1.
                 auto triangle = [](double t) {
                     const double f = t - std::floor(t);
                     return f < 0.25 ? 4 * f : f < 0.75 ? 2 - 4 * f : 4 * f - 4;
                 };
                 warp->build(1, 4096, [&](double E) {
                     const double fade = 1 - E;
                     // Direction 1 turns pixels instead of scaling them. The sine displacement
                     // along the ring is divided by E to get an angle, and near E = 0 it is
                     // replaced by its limit strength × 0.8.
                     if (p.direction == 1) {
                         const double along = std::sin(perUnit * E) * strength * 0.8 / perUnit * fade;
                         const double turn = E > 1e-9 ? along / E : strength * 0.8;
                         return std::pair{std::cos(turn), std::sin(turn)};
                     }
                     const double m =
                         p.direction == 0
                             ? (E > 1e-9 ? triangle(rings * E) / E : 4 * rings) * strength * 0.8 / (4 * rings)
                             : (E > 1e-9 ? std::sin(perUnit * E) / E : perUnit) * strength * 0.8 / perUnit;
                     // Scaling only: the second value is 0, so no turn. The `fade` factor brings
                     // the effect to nothing at the zone's edge, E = 1.
                     return std::pair{1 + m * fade, 0.0};
                 });
                 const ProcessRegion& r = run.region;
                 // Offsets are normalised by the region's half spans and stretched by the zone's
                 // axes. Only their absolute values reach `TwistZoneDistance`.
                 const double scaleX = r.inverseHalfX * zone.ax, scaleY = r.inverseHalfY * zone.ay;
                 auto distanceOf = [=](double u, double v) {
                     return TwistZoneDistance(zone, std::abs(u) * scaleX, std::abs(v) * scaleY);
                 };
                 const SourceOf turned = turnedHeld(run, warp, distanceOf);
                 const double cx = run.centre.centreX, cy = run.centre.centreY;
                 // The rings' light, from the table entry below the zone distance.
                 return [=](int32_t x, int32_t y, int32_t& shade) {
                     const double E = distanceOf(x - cx, y - cy);
                     if (E < 1) {
                         // The shade uses the table entry at or below E, truncated to a 1/4096
                         // step, not E itself.
                         const double entry = std::trunc(E * 4096) / 4096;
                         const double tilt = p.direction == 0 ? triangle(rings * entry) : std::sin(perUnit * entry);
                         // For example, with strength 1, one ring and direction 0, an entry of
                         // 0.25 gives a tilt of 1 and a shade of lround(150) = 150. Pixels outside
                         // the zone (E ≥ 1) keep a shade of 0.
                         shade = int32_t(std::lround(200 * strength * tilt * (1 - entry)));
                     }
                     return turned(x, y, shade);
                 };
             }});
    expectEveryPixelAtItsSource(cases);
}

TEST(RadialLanesTest, BlackHoleReadsEachPixelsSourceAndShadesTheCore) {
    struct Params {
        int32_t size, strength;
    };
    std::vector<MappingCase> cases;
    for (const Params p : {Params{100, 50}, Params{100, -50}, Params{0, 100}, Params{1, 100}, Params{40, 100},
                           Params{1000, -100}, Params{250, 150}, Params{70, 0}, Params{100, -1}, Params{1200, 30}})
        cases.push_back({"black hole", [=](ImageEngine& e) { BlackHole(e, p.size, p.strength); },
                         [=](const RunBlock& run, const ImageDescriptor&) -> SourceOf {
                             const ProcessRegion r = run.region;
                             // The reach is the size clamped to 0–1000, taken as a percentage of
                             // `halfMin`. When it is half a pixel or less the scale is 0, so E is
                             // 0 everywhere and the core is 0.
                             const double reach = std::clamp(p.size, 0, 1000) * 0.01 * r.halfMin;
                             const double scale = reach > 0.5 ? 1 / reach : 0;
                             // The core radius is min(|strength|, 100) / 400. Strength 50 gives
                             // 0.125, and 150 gives 0.25.
                             const double core = scale > 0 ? std::min(std::abs(p.strength), 100) / 200.0 / 2 : 0;
                             auto warp = std::make_shared<RadialWarp>();
                             warp->build(1, 8192, [&](double E) {
                                 // Clamping E up to the core gives every entry inside the core the
                                 // ratio at the core's edge.
                                 return std::pair{BlackHoleRatio(std::max(E, core), p.strength), 0.0};
                             });
                             const double cx = run.centre.centreX, cy = run.centre.centreY;
                             // The shade is -256 for strength 0 or above, and +256 for negative
                             // strength.
                             const int32_t coreShade = p.strength >= 0 ? -256 : 256;
                             return [=](int32_t x, int32_t y, int32_t& shade) {
                                 const double u = x - cx, v = y - cy;
                                 const double E = std::sqrt(u * u + v * v) * scale;
                                 // Inside the core the pixel reads its own position, placed rather
                                 // than held, and takes the full core shade. With a zero scale, E
                                 // and the core are both 0, so this branch is never taken.
                                 if (E < core) {
                                     shade = coreShade;
                                     return SourceAt(x, y);
                                 }
                                 double a, b;
                                 warp->at(E, a, b);
                                 return HeldSource(r, cx + a * u, cy + a * v);
                             };
                         }});
    expectEveryPixelAtItsSource(cases);
}

TEST(RadialLanesTest, FisheyeReadsEachPixelsSourceInEveryProjection) {
    std::vector<MappingCase> cases;
    for (const int32_t dose : {0, 1, 50, 100, 130})
        for (const int32_t projection : {0, 1, 2, 3})
            for (const int32_t opaqueOnly : {0, 1}) {
                // `opaqueOnly` goes in bit 30 and the projection in the low bits, so projection 2
                // with `opaqueOnly` gives 0x40000002.
                const int32_t flags = opaqueOnly << 30 | projection;
                cases.push_back(
                    {"fisheye", [=](ImageEngine& e) { FisheyeMap(e, dose, flags); },
                     [=](const RunBlock& run, const ImageDescriptor& input) -> SourceOf {
                         const ProcessRegion r = run.region;
                         auto warp = std::make_shared<RadialWarp>();
                         warp->build(1, 4096, [&](double E) {
                             // The ratio of the projection's source distance to E. At E = 0 it
                             // takes the ratio at 1e-6 as its limit.
                             const double ratio = E > 0 ? FisheyeSourceDistance(E, dose, projection) / E
                                                        : FisheyeSourceDistance(1e-6, dose, projection) / 1e-6;
                             return std::pair{ratio, 0.0};
                         });
                         // Half spans are floored at 0.5, so a one-pixel-wide region still gives a
                         // finite scale.
                         const double scaleX = 1 / std::max(r.halfX, 0.5), scaleY = 1 / std::max(r.halfY, 0.5);
                         const double cx = run.centre.centreX, cy = run.centre.centreY;
                         return [=](int32_t x, int32_t y, int32_t&) {
                             // With `opaqueOnly`, a pixel whose input alpha is 0 reads its own
                             // position unchanged.
                             if (opaqueOnly && (input.at(r.x0 + x, r.y0 + y) >> 24) == 0) return SourceAt(x, y);
                             const double u = x - cx, v = y - cy;
                             const double ex = u * scaleX, ey = v * scaleY;
                             double a, b;
                             warp->at(std::sqrt(ex * ex + ey * ey), a, b);
                             // Fisheye places its sources with `SourceAt`, not `HeldSource`, so
                             // positions outside the region are not held to it.
                             return SourceAt(cx + a * u, cy + a * v);
                         };
                     }});
            }
    expectEveryPixelAtItsSource(cases);
}

}  // namespace
}  // namespace kestrova
