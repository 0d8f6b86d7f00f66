#pragma once

#include <functional>
#include <map>

#include <QObject>
#include <QWidget>

#include "framework/PanelControls.h"

namespace kestrova {

// The parameter panel's widgets as the panel controller sees them: labels,
// trackbars, value boxes, spin arrows, combo boxes and check boxes found by
// their control identifiers. The user's changes are reported through
// `changed` (control, is a scroll, scroll ended) and Enter in a value box
// through `entered`; changes made through this interface report nothing.
class QtPanelControls : public QObject, public PanelControls {
    Q_OBJECT
public:
    explicit QtPanelControls(QWidget* dialog);

    // Registers a widget under its identifier and connects its notifications.
    void add(int32_t id, QWidget* widget);
    QWidget* widget(int32_t id) const;

    bool exists(int32_t id) const override { return controls_.count(id) != 0; }
    void setText(int32_t id, const std::string& text) override;
    std::string text(int32_t id) const override;
    void setRange(int32_t id, int32_t maximum, int32_t pageSize) override;
    void setPosition(int32_t id, int32_t position) override;
    int32_t position(int32_t id) const override;
    void setItems(int32_t id, const std::vector<std::string>& items) override;
    int32_t itemCount(int32_t id) const override;
    void setSelection(int32_t id, int32_t index) override;
    int32_t selection(int32_t id) const override;
    void setChecked(int32_t id, bool checked) override;
    bool checked(int32_t id) const override;
    void setRedraw(int32_t id, bool redraw) override;
    void setEnabled(int32_t id, bool enabled) override;
    void setVisible(int32_t id, bool visible) override;
    std::optional<int32_t> chooseColour(int32_t initial) override;

    // Replaces the colour dialog (tests answer without a window).
    std::function<std::optional<int32_t>(int32_t initial)> colourChooser;

signals:
    void changed(int32_t id, bool scroll, bool endOfScroll);
    // Enter in a value box: the typed value is to be taken as it stands.
    void entered(int32_t id);

private:
    QWidget* dialog_;
    std::map<int32_t, QWidget*> controls_;
};

}  // namespace kestrova
