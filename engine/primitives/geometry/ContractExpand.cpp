/*
 * Builds one table per axis on each step's first line, mapping every output column or row to a
 * source position, then samples each line through the two tables. An axis maps its moved sides
 * linearly onto the whole source or, with halves, each side's stretch onto its own half about the
 * centre.
 */
#include "engine/primitives/geometry/ContractExpand.h"

#include <cmath>

#include "engine/core/MappedLine.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// One output position's source along the axis, or NaN for none.
double axisSource(double p, double centre, double span, double nearEdge, double farEdge, bool halves) {
    constexpr double kNone = std::nan("");
    // Whole axis: nearEdge..farEdge stretches over 0..span; a negative length, the sides crossed,
    // mirrors the axis.
    if (!halves) {
        const double length = farEdge - nearEdge;
        if (!(std::abs(length) > 1e-9)) return kNone;
        return (p - nearEdge) * span / length;
    }
    if (p < centre) {
        // centre..nearEdge shows centre..0.
        const double length = centre - nearEdge;
        if (!(length > 1e-9)) return kNone;
        return centre - (centre - p) * centre / length;
    }
    const double length = farEdge - centre;
    if (!(length > 1e-9)) return p == centre ? centre : kNone;
    return centre + (p - centre) * (span - centre) / length;
}

struct ContractExpandTables {
    std::vector<int32_t> columns, rows;
};

}  // namespace

std::vector<int32_t> ContractExpandAxis(int32_t size, double centre, int32_t near, int32_t far, bool halves) {
    std::vector<int32_t> table(size_t(size > 0 ? size : 0));
    const double span = size > 1 ? size - 1 : 0;
    // near 0 keeps the edge at 0 and 100 puts it on the centre; with span 100, centre 50 and near
    // 20 it sits at 10, so without halves output 55 reads 50.
    const double nearEdge = centre * near * 0.01;
    const double farEdge = span - (span - centre) * far * 0.01;
    for (int32_t p = 0; p < size; ++p) {
        const double s = axisSource(p, centre, span, nearEdge, farEdge, halves);
        // Beyond a moved side there is nothing to read (a sliver of a pixel
        // past it is the side itself).
        const bool inside = s >= -1e-6 && s <= span + 1e-6;
        table[size_t(p)] = inside ? SourceAt(s, 0).x : kOffPicture.x;
    }
    return table;
}

void ContractExpand(ImageEngine& engine, int32_t left, int32_t top, int32_t right, int32_t bottom,
                    int32_t halves) {
    if (!engine.executing()) {
        RecordStep(engine, ContractExpand, StepShape{1, 0, 1, 1}, left, top, right, bottom, halves);
        return;
    }
    const RunBlock& run = engine.run;
    ContractExpandTables& tables = RunState<ContractExpandTables>(engine);
    // The tables live in the run's state and are rebuilt only on a step's first line, so later
    // lines reuse them.
    if (run.cursor.firstLineOfStep) {
        tables.columns = ContractExpandAxis(run.region.width, run.centre.centreX, left, right, halves == 1);
        tables.rows = ContractExpandAxis(run.region.height, run.centre.centreY, top, bottom, halves == 1);
    }
    const int32_t* columns = tables.columns.data();
    const int32_t* rows = tables.rows.data();
    SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) {
        const int32_t sx = columns[x], sy = rows[y];
        // The rows table also stores kOffPicture's x value, so both tests compare against .x.
        return sx == kOffPicture.x || sy == kOffPicture.x ? kOffPicture : SourcePosition{sx, sy};
    });
}

}  // namespace kestrova
