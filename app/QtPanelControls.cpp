/*
 * Maps integer control ids to Qt widgets for the panel. `add()` stores each widget and connects
 * the user-driven signal of its type to `changed` or `entered`. The setters wrap each change in a
 * `QSignalBlocker`, so values set by code emit nothing. The getters give a default when the id is
 * unknown or the widget has another type: empty text, 0, -1 or false. Colours cross as 0x00BBGGRR
 * integers.
 */
#include "app/QtPanelControls.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

#include "app/PanelWidgets.h"

namespace kestrova {

// Parented to the dialog, so Qt deletes it with the dialog; `dialog_` later parents the colour
// dialog.
QtPanelControls::QtPanelControls(QWidget* dialog) : QObject(dialog), dialog_(dialog) {}

QWidget* QtPanelControls::widget(int32_t id) const {
    const auto found = controls_.find(id);
    // Null for an unknown id; `qobject_cast` on null yields null, so the calls below then do
    // nothing.
    return found == controls_.end() ? nullptr : found->second;
}

void QtPanelControls::add(int32_t id, QWidget* widget) {
    controls_[id] = widget;
    // Only the first matching type is connected; widgets of other types are stored but emit
    // nothing.
    if (auto* label = qobject_cast<ClickableLabel*>(widget)) {
        connect(label, &ClickableLabel::clicked, this, [this, id] { emit changed(id, false, false); });
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        // While dragging or holding an arrow the row follows; the picture is
        // processed when the drag or press ends. A keyboard or page step ends
        // at once.
        connect(slider, &QAbstractSlider::valueChanged, this,
                [this, id, slider] { emit changed(id, true, !slider->isSliderDown()); });
        // Dragging from 10 to 40 emits (true, false) for each value, and the release then emits
        // (true, true) once.
        connect(slider, &QAbstractSlider::sliderReleased, this, [this, id] { emit changed(id, true, true); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textEdited, this, [this, id] { emit changed(id, false, false); });
        // `textEdited` fires per keystroke and never for `setText`; Return is reported separately
        // as `entered`.
        connect(edit, &QLineEdit::returnPressed, this, [this, id] { emit entered(id); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // `activated` fires only on a user's choice, never on `setCurrentIndex`.
        connect(combo, &QComboBox::activated, this, [this, id] { emit changed(id, false, false); });
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        connect(check, &QCheckBox::clicked, this, [this, id] { emit changed(id, false, false); });
    }
}

void QtPanelControls::setText(int32_t id, const std::string& text) {
    QWidget* control = widget(id);
    // Keeps code-made text from reaching the connected handlers; for a checkbox the text is its
    // caption.
    const QSignalBlocker blocker(control);
    const QString shown = QString::fromStdString(text);
    if (auto* label = qobject_cast<QLabel*>(control)) label->setText(shown);
    else if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(shown);
    else if (auto* check = qobject_cast<QCheckBox*>(control)) check->setText(shown);
}

std::string QtPanelControls::text(int32_t id) const {
    QWidget* control = widget(id);
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text().toStdString();
    if (auto* check = qobject_cast<QCheckBox*>(control)) return check->text().toStdString();
    return {};
}

void QtPanelControls::setRange(int32_t id, int32_t maximum, int32_t pageSize) {
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget(id))) {
        const QSignalBlocker blocker(slider);
        // The range always starts at 0; a `pageSize` of 0 or less keeps the current page step.
        slider->setRange(0, maximum);
        if (pageSize > 0) slider->setPageStep(pageSize);
    }
}

void QtPanelControls::setPosition(int32_t id, int32_t position) {
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget(id))) {
        const QSignalBlocker blocker(slider);
        // Qt clamps a value outside the range to its nearest end.
        slider->setValue(position);
    }
}

int32_t QtPanelControls::position(int32_t id) const {
    auto* slider = qobject_cast<QAbstractSlider*>(widget(id));
    return slider ? slider->value() : 0;
}

void QtPanelControls::setItems(int32_t id, const std::vector<std::string>& items) {
    if (auto* combo = qobject_cast<QComboBox*>(widget(id))) {
        const QSignalBlocker blocker(combo);
        // Refilled from scratch; the first item added becomes the current one.
        combo->clear();
        for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
    }
}

int32_t QtPanelControls::itemCount(int32_t id) const {
    auto* combo = qobject_cast<QComboBox*>(widget(id));
    // -1 tells a missing combo box from an empty one, which gives 0.
    return combo ? combo->count() : -1;
}

void QtPanelControls::setSelection(int32_t id, int32_t index) {
    if (auto* combo = qobject_cast<QComboBox*>(widget(id))) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index);
    }
}

int32_t QtPanelControls::selection(int32_t id) const {
    auto* combo = qobject_cast<QComboBox*>(widget(id));
    return combo ? combo->currentIndex() : -1;
}

void QtPanelControls::setChecked(int32_t id, bool checked) {
    if (auto* check = qobject_cast<QCheckBox*>(widget(id))) {
        const QSignalBlocker blocker(check);
        check->setChecked(checked);
    }
}

bool QtPanelControls::checked(int32_t id) const {
    auto* check = qobject_cast<QCheckBox*>(widget(id));
    return check && check->isChecked();
}

void QtPanelControls::setRedraw(int32_t id, bool redraw) {
    // With `redraw` false the control stops repainting until it is enabled again.
    if (QWidget* control = widget(id)) control->setUpdatesEnabled(redraw);
}

void QtPanelControls::setEnabled(int32_t id, bool enabled) {
    if (QWidget* control = widget(id)) control->setEnabled(enabled);
}

void QtPanelControls::setVisible(int32_t id, bool visible) {
    if (QWidget* control = widget(id)) control->setVisible(visible);
}

// Colours are 0x00BBGGRR.
std::optional<int32_t> QtPanelControls::chooseColour(int32_t initial) {
    // When set, this hook replaces the dialog.
    if (colourChooser) return colourChooser(initial);
    // For example, 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    const QColor start(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
    const QColor chosen = QColorDialog::getColor(start, dialog_);
    // A cancelled dialog returns an invalid colour, which becomes `nullopt`.
    if (!chosen.isValid()) return std::nullopt;
    return chosen.red() | chosen.green() << 8 | chosen.blue() << 16;
}

}  // namespace kestrova
