// Contact cells of the denoising filters: anisotropic diffusion, non-local
// means, Fourier filtering and the symmetric nearest neighbour filter at two
// to four settings each.

#include <string>
#include <tuple>
#include <utility>

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/frequency/FourierFilter.h"
#include "engine/primitives/smooth/AnisotropicDiffusion.h"
#include "engine/primitives/smooth/NonLocalMeans.h"
#include "engine/primitives/smooth/SnnFilter.h"

namespace kestrova::cli {
namespace {

// There are thirteen cells in grid order: three diffusion, three non-local means, four Fourier and
// three SNN.
std::vector<ContactEntry> designedDenoiseCells() {
    std::vector<ContactEntry> cells;
    // The pairs are bound by structured bindings and captured by value. For example, {10, 16}
    // gives the label "diffusion 10 level 16".
    for (const auto& [iterations, level] : {std::pair{10, 16}, std::pair{10, 40}, std::pair{3, 64}})
        cells.push_back({"diffusion " + std::to_string(iterations) + " level " + std::to_string(level),
                         [=](ImageEngine& e) { AnisotropicDiffusion(e, iterations, level); }});
    // The label repeats all three values. For example, {7, 100, 2} gives "nl-means r7 h100 p2".
    for (const auto& [range, dispersion, patch] : {std::tuple{3, 30, 1}, std::tuple{3, 60, 1}, std::tuple{7, 100, 2}})
        cells.push_back({"nl-means r" + std::to_string(range) + " h" + std::to_string(dispersion) + " p" +
                             std::to_string(patch),
                         [=](ImageEngine& e) { NonLocalMeans(e, range, dispersion, patch); }});
    // A local struct is used here because the labels do not spell the numbers. A strength of 400
    // is labelled -40% and 1000 is labelled -100%, and a range of -10 is labelled "high 10".
    struct Fourier {
        const char* label;
        int32_t range, strength, spectrum;
    };
    for (const Fourier& f : {Fourier{"fourier low 90 -40%", 90, 400, 0}, Fourier{"fourier low 50 -100%", 50, 1000, 0},
                             Fourier{"fourier high 10 -100%", -10, 1000, 0}, Fourier{"spectrum low 90 -40%", 90, 400, 1}})
        cells.push_back({f.label, [=](ImageEngine& e) { FourierFilter(e, f.range, f.strength, f.spectrum); }});
    // Only the radius varies across the SNN cells, giving "snn r2", "snn r4" and "snn r8".
    for (int32_t radius : {2, 4, 8})
        cells.push_back({"snn r" + std::to_string(radius), [=](ImageEngine& e) { SnnFilter(e, radius); }});
    return cells;
}

// The static object registers the "designed-denoise" family with its builder.
const ContactFamily family("designed-denoise", "diffusion, non-local means, Fourier and SNN filters",
                           designedDenoiseCells);

}  // namespace
}  // namespace kestrova::cli
