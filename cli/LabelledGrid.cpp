/*
 * Draws pictures into a grid of square cells on one Qt image and writes the result as a picture
 * file. The constructor sizes and fills the sheet and keeps a QPainter open on it. place draws
 * into a cell chosen by index, and save ends the painter before converting the sheet, so save must
 * follow every place call.
 */
#include "cli/LabelledGrid.h"

#include <QFont>

#include <algorithm>
#include <cmath>

#include "picture/ImageConversion.h"
#include "picture/PictureFiles.h"
#include "picture/PictureOps.h"

namespace kestrova::cli {
namespace {

constexpr int kLabelHeight = 30;
constexpr int kGap = 6;

// The column count is the rounded-up square root, so 10 cells give 4 columns and 3 rows. Zero
// cells still get one column.
int columnsFor(size_t cells) { return std::max(1, int(std::ceil(std::sqrt(double(cells))))); }

}  // namespace

LabelledGrid::LabelledGrid(size_t cells, int cellSize)
    : cellSize_(cellSize),
      columns_(columnsFor(cells)),
      sheet_(columns_ * (cellSize + kGap) + kGap,
             int((cells + columns_ - 1) / columns_) * (cellSize + kLabelHeight + kGap) + kGap,
             QImage::Format_ARGB32_Premultiplied) {
    sheet_.fill(QColor(48, 48, 48));
    painter_.begin(&sheet_);
    QFont font = painter_.font();
    font.setPixelSize(11);
    painter_.setFont(font);
}

void LabelledGrid::place(size_t index, const Dib* picture, const std::string& label) {
    // Cells are filled row by row, so index 5 with 4 columns lands in column 1 of row 1.
    const int x = kGap + int(index % columns_) * (cellSize_ + kGap);
    const int y = kGap + int(index / columns_) * (cellSize_ + kLabelHeight + kGap);
    if (!picture) {
        painter_.setPen(Qt::red);
        painter_.drawText(QRect(x, y, cellSize_, cellSize_), Qt::AlignCenter, "failed");
    } else {
        // Transparent parts show the checkerboard, as in the editor, so an
        // erased area never reads as the sheet's own grey.
        const DibPtr shown = createDib32(picture->width, picture->height, kDibNoFill);
        if (shown && scaleBlit(*shown, *picture, BlitMode::Checkerboard))
            painter_.drawImage(QPoint(x + (cellSize_ - shown->width) / 2, y + (cellSize_ - shown->height) / 2),
                               imageFromDib(*shown));
    }
    painter_.setPen(QColor(230, 230, 230));
    painter_.drawText(QRect(x, y + cellSize_ + 2, cellSize_, kLabelHeight - 2), Qt::AlignHCenter | Qt::TextWordWrap,
                      QString::fromStdString(label));
}

bool LabelledGrid::save(const std::string& path, std::string& reason) {
    painter_.end();
    const DibPtr out = dibFromImage(sheet_);
    if (!out) {
        reason = "out of memory";
        return false;
    }
    // The record holds the sheet's own size, so savePicture writes the sheet at that size.
    const PictureRecord record{out->width, out->height, path};
    return savePicture(path, *out, record, kDefaultScaling, reason);
}

}  // namespace kestrova::cli
