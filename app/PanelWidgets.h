#pragma once

#include <QAbstractSlider>
#include <QLabel>
#include <QLineEdit>

namespace kestrova {

// A parameter's name. It reports clicks, so clicking a colour parameter's name
// opens the colour dialog.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The small up/down arrows beside a value box: a position in a range that
// the arrows (held down, they repeat) and the arrow keys move. Like a
// trackbar it reports the end of a press with sliderReleased.
class SpinArrows : public QAbstractSlider {
    Q_OBJECT
public:
    explicit SpinArrows(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {16, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int pressed_ = 0;  // +1 the upper arrow, -1 the lower, 0 none
};

// The status line, as wide as the window. A file's path in a message is
// shortened in the middle when the line is too narrow for it, and the whole
// message is then the tooltip.
class StatusLine : public QLineEdit {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);
    // Shows lead, path and tail one after the other; an empty text clears it.
    void say(const QString& lead, const QString& path = {}, const QString& tail = {});

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();
    QString lead_, path_, tail_;
};

}  // namespace kestrova
