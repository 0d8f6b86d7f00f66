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

std::vector<ContactEntry> designedDenoiseCells() {
    std::vector<ContactEntry> cells;
    for (const auto& [iterations, level] : {std::pair{10, 16}, std::pair{10, 40}, std::pair{3, 64}})
        cells.push_back({"diffusion " + std::to_string(iterations) + " level " + std::to_string(level),
                         [=](ImageEngine& e) { AnisotropicDiffusion(e, iterations, level); }});
    for (const auto& [range, dispersion, patch] : {std::tuple{3, 30, 1}, std::tuple{3, 60, 1}, std::tuple{7, 100, 2}})
        cells.push_back({"nl-means r" + std::to_string(range) + " h" + std::to_string(dispersion) + " p" +
                             std::to_string(patch),
                         [=](ImageEngine& e) { NonLocalMeans(e, range, dispersion, patch); }});
    struct Fourier {
        const char* label;
        int32_t cutoff, gain, spectrum, bandEnd;
    };
    for (const Fourier& f : {Fourier{"fourier low 90 x0.4", 90, 400, 0, 0}, Fourier{"fourier low 30 x0", 30, 0, 0, 0},
                             Fourier{"fourier high 30 x0", -30, 0, 0, 0}, Fourier{"fourier boost 60+ x2.5", 60, 2500, 0, 0},
                             Fourier{"fourier band 30-60 x0", 30, 0, 0, 60}, Fourier{"spectrum low 50", 50, 0, 1, 0}})
        cells.push_back({f.label, [=](ImageEngine& e) { FourierFilter(e, f.cutoff, f.gain, f.spectrum, f.bandEnd); }});
    for (int32_t radius : {2, 4, 8})
        cells.push_back({"snn r" + std::to_string(radius), [=](ImageEngine& e) { SnnFilter(e, radius); }});
    return cells;
}

const ContactFamily family("designed-denoise", "diffusion, non-local means, Fourier and SNN filters",
                           designedDenoiseCells);

}  // namespace
}  // namespace kestrova::cli
