/*
 * Small Qt widgets for the side panel: a label that reports left clicks, up/down arrows built on
 * QAbstractSlider, and a read-only line that fits a message to its width. The arrows get their
 * range, steps, key handling and auto-repeat from the base class. StatusLine keeps the three parts
 * of its last message, so each resize shortens the path again from the whole text rather than from
 * what was already shortened.
 */
#include "app/PanelWidgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace kestrova {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A release outside the label counts as no click, so pressing and dragging off the label
    // cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

SpinArrows::SpinArrows(QWidget* parent) : QAbstractSlider(parent) {
    setOrientation(Qt::Vertical);
    // Strong focus lets the arrows take keyboard focus, so the base class's arrow-key handling can
    // move the value.
    setFocusPolicy(Qt::StrongFocus);
    setSingleStep(1);
}

void SpinArrows::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int half = height() / 2;
    // With an odd height the lower half gets the extra pixel: height 21 gives rows 0..9 and
    // 10..20.
    const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int i = 0; i < 2; ++i) {
        QStyleOption option;
        option.initFrom(this);
        option.rect = halves[i];
        // The upper half is drawn sunken while pressed_ is +1, and the lower half while it is -1.
        const bool down = pressed_ == (i == 0 ? 1 : -1);
        option.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
        style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &option,
                               &painter, this);
    }
}

void SpinArrows::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) return;
    // Uses the same split as the painting: a y above half the height is the upper arrow.
    pressed_ = event->position().y() < height() / 2 ? 1 : -1;
    setSliderDown(true);
    const SliderAction action = pressed_ > 0 ? SliderSingleStepAdd : SliderSingleStepSub;
    // One step happens at once on the press; setRepeatAction then repeats it after 400 ms and
    // every 60 ms while the button stays down.
    triggerAction(action);
    setRepeatAction(action, 400, 60);
    update();
}

void SpinArrows::mouseReleaseEvent(QMouseEvent* event) {
    // Ignores a release with no press of its own, such as one whose press came while the arrows
    // were disabled.
    if (event->button() != Qt::LeftButton || pressed_ == 0) return;
    pressed_ = 0;
    setRepeatAction(SliderNoAction);
    setSliderDown(false);  // reports sliderReleased: the press has ended
    update();
}

StatusLine::StatusLine(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setFrame(true);
}

void StatusLine::say(const QString& lead, const QString& path, const QString& tail) {
    lead_ = lead;
    path_ = path;
    tail_ = tail;
    fit();
}

void StatusLine::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    fit();
}

void StatusLine::fit() {
    const QString whole = lead_ + path_ + tail_;
    QString shown = whole;
    // Only a message with a path is shortened; one without a path is shown whole even when it does
    // not fit.
    if (!path_.isEmpty()) {
        QStyleOptionFrame option;
        initStyleOption(&option);
        // The line edit keeps a margin of two pixels each side of its text.
        const int room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width() - 4;
        const QFontMetrics metrics(font());
        // The lead and tail keep their full width and the path gets what is left, at least 0: room
        // 300 with lead and tail taking 120 leaves 180 pixels for the path.
        const int pathRoom = std::max(0, room - metrics.horizontalAdvance(lead_ + tail_));
        shown = lead_ + metrics.elidedText(path_, Qt::ElideMiddle, pathRoom) + tail_;
    }
    setText(shown);
    // Shows the text from its start rather than from wherever the cursor was left.
    setCursorPosition(0);
    // The tooltip is set only while something was cut, and is cleared otherwise.
    setToolTip(shown == whole ? QString() : whole);
}

}  // namespace kestrova
