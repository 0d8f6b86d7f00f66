#pragma once

#include <QImage>
#include <QWidget>

#include <vector>

#include "framework/LookRecipe.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace kestrova {

// The variations view: the current effect rendered with nine random
// parameter sets in a 3 x 3 grid, in a window of its own beside the main
// one. A click on a picture takes its set; "more" asks for nine others.
class VariationsView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCells = 9;

    explicit VariationsView(QWidget* parent = nullptr);

    // Shows the pictures (cell i, i < kCells) with the sets they were
    // rendered with; each set's values are its picture's tooltip.
    void showSets(const std::vector<QImage>& pictures, const std::vector<LookStep>& sets, const QString& title,
                  const QString& moreCaption);
    const std::vector<LookStep>& sets() const { return sets_; }

signals:
    void chosen(int index);
    void moreRequested();

private:
    std::vector<QToolButton*> cells_;
    QPushButton* more_ = nullptr;
    std::vector<LookStep> sets_;
};

}  // namespace kestrova
