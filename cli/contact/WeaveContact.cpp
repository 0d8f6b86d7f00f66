// Contact cells of the weave, the black thread, the masking tape and the
// scattered, tinted dots.

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/frame/BlackThread.h"
#include "engine/primitives/frame/MaskingTape.h"
#include "engine/primitives/frame/PlainWeave.h"
#include "engine/primitives/pattern/ScatterDots.h"
#include "engine/primitives/pattern/TintDots.h"

namespace kestrova::cli {
namespace {

// Passed as PlainWeave's last argument in both weave cells.
constexpr int32_t kMidGrey = 0x1676432;

std::vector<ContactEntry> weaveCells() {
    std::vector<ContactEntry> cells;
    for (int32_t thickness : {12, 30})
        cells.push_back({"weave t" + std::to_string(thickness), [=](ImageEngine& e) {
                             UseAlpha(e);
                             // The first two arguments are twice the thickness: t12 gives 24, 24
                             // with thickness 12, and t30 gives 60, 60 with thickness 30.
                             PlainWeave(e, thickness * 2, thickness * 2, 0, 0, thickness, kMidGrey);
                         }});
    for (int32_t times : {1, 3})
        cells.push_back({"thread x" + std::to_string(times), [=](ImageEngine& e) {
                             // Calls BlackThread once or three times on the same engine, without
                             // setting a seed or turning on alpha.
                             for (int32_t k = 0; k < times; ++k) BlackThread(e, 0);
                         }});
    for (int32_t angle : {0, 30})
        cells.push_back({"tape a" + std::to_string(angle), [=](ImageEngine& e) {
                             UseAlpha(e);
                             // Both tape cells use seed 5 and differ only in the angle, 0 or 30.
                             SetSeed(e, 5);
                             MaskingTape(e, 50, 20, angle, 0x19e3c5a, 90);
                         }});
    for (int32_t shape : {0, 2, 5, 8, 11})
        cells.push_back({"dots s" + std::to_string(shape), [=](ImageEngine& e) {
                             SetSeed(e, 7);
                             // Each dot cell seeds 7, scatters dots of one shape and then calls
                             // TintDots on the same engine.
                             ScatterDots(e, shape, 0xff00ff, 0, 30, 100, 32);
                             TintDots(e, 100, -1, 100, 0);
                         }});
    return cells;
}

const ContactFamily family("weaves", "plain weave, black thread, masking tape and scattered dots", weaveCells);

}  // namespace
}  // namespace kestrova::cli
