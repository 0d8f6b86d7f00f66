/*
 * Lays out kCells tool buttons in a three-column grid above a right-aligned button for more, in a
 * tool window. Clicks are relayed as chosen(index) and moreRequested. showSets keeps the sets,
 * readable through sets(), and fills or blanks each cell.
 */
#include "app/VariationsView.h"

#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/ParameterVariants.h"

namespace kestrova {

VariationsView::VariationsView(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName("variationsView");
    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    for (int i = 0; i < kCells; ++i) {
        auto* cell = new QToolButton(this);
        cell->setObjectName(QString("variation%1").arg(i));
        cell->setAutoRaise(true);
        cell->setCursor(Qt::PointingHandCursor);
        // i is captured by value, so each button reports its own index.
        connect(cell, &QToolButton::clicked, this, [this, i] { emit chosen(i); });
        // Cell 5 goes to row 1, column 2.
        grid->addWidget(cell, i / 3, i % 3);
        cells_.push_back(cell);
    }
    more_ = new QPushButton(this);
    more_->setObjectName("moreVariations");
    more_->setAutoDefault(false);
    connect(more_, &QPushButton::clicked, this, &VariationsView::moreRequested);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(more_, 0, Qt::AlignRight);
}

void VariationsView::showSets(const std::vector<QImage>& pictures, const std::vector<LookStep>& sets,
                              const QString& title, const QString& moreCaption) {
    sets_ = sets;
    setWindowTitle(title);
    more_->setText(moreCaption);
    for (int i = 0; i < kCells; ++i) {
        QToolButton* cell = cells_[size_t(i)];
        // A cell needs a picture, a set and a non-null image: 7 pictures with 9 sets leave cells 7
        // and 8 disabled and blank.
        const bool filled = size_t(i) < pictures.size() && size_t(i) < sets.size() && !pictures[size_t(i)].isNull();
        cell->setEnabled(filled);
        cell->setIcon(filled ? QIcon(QPixmap::fromImage(pictures[size_t(i)])) : QIcon());
        if (filled) cell->setIconSize(pictures[size_t(i)].size());
        cell->setToolTip(filled ? QString::fromStdString(variantLabel(sets[size_t(i)])) : QString());
    }
}

}  // namespace kestrova
