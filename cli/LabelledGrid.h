#pragma once

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <string>

#include "engine/core/Dib.h"

namespace kestrova::cli {

// A sheet of equal square cells in a near-square grid, each a picture
// centred over its label: the category and contact sheets.
class LabelledGrid {
public:
    LabelledGrid(size_t cells, int cellSize);

    // Cell index shows picture (fitted into the cell already), or "failed"
    // in red when there is none, with label under it.
    void place(size_t index, const Dib* picture, const std::string& label);

    // Writes the sheet as a picture file; false, with the reason, when it
    // cannot.
    bool save(const std::string& path, std::string& reason);

private:
    int cellSize_;
    int columns_;
    QImage sheet_;
    QPainter painter_;
};

}  // namespace kestrova::cli
