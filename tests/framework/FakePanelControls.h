/*
 * Stands in for the window's widgets during tests. Every setter writes into a Control record kept
 * in a map by control id, creating the record on first use. Every getter reads through at(), which
 * falls back to one shared default record, so reading an id never adds it. Tests reach the records
 * directly through operator[] or the public map to stage what a user did, then check what the
 * panel wrote back.
 */
#pragma once

// Panel controls held in maps, standing in for the window's widgets.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/PanelControls.h"

namespace kestrova::testing {

class FakePanelControls : public PanelControls {
public:
    struct Control {
        std::string text;
        int32_t maximum = 0, page = 0, position = 0;
        std::vector<std::string> items;
        // Stays -1 until setSelection is called for this id.
        int32_t selection = -1;
        bool checked = false, enabled = true, visible = true, redraw = true;
    };
    std::map<int32_t, Control> controls;
    // chooseColour returns this as it is, whatever the id; left empty, it makes the colour dialog
    // look cancelled.
    std::optional<int32_t> nextColour;

    Control& operator[](int32_t id) { return controls[id]; }

    // Any id but 0 counts as present, whether or not a record exists for it.
    bool exists(int32_t id) const override { return id != 0; }
    void setText(int32_t id, const std::string& text) override { controls[id].text = text; }
    std::string text(int32_t id) const override { return at(id).text; }
    void setRange(int32_t id, int32_t maximum, int32_t page) override {
        controls[id].maximum = maximum;
        controls[id].page = page;
    }
    void setPosition(int32_t id, int32_t position) override { controls[id].position = position; }
    int32_t position(int32_t id) const override { return at(id).position; }
    void setItems(int32_t id, const std::vector<std::string>& items) override { controls[id].items = items; }
    int32_t itemCount(int32_t id) const override { return int32_t(at(id).items.size()); }
    void setSelection(int32_t id, int32_t index) override { controls[id].selection = index; }
    int32_t selection(int32_t id) const override { return at(id).selection; }
    void setChecked(int32_t id, bool checked) override { controls[id].checked = checked; }
    bool checked(int32_t id) const override { return at(id).checked; }
    void setRedraw(int32_t id, bool redraw) override { controls[id].redraw = redraw; }
    void setEnabled(int32_t id, bool enabled) override { controls[id].enabled = enabled; }
    void setVisible(int32_t id, bool visible) override { controls[id].visible = visible; }
    std::optional<int32_t> chooseColour(int32_t) override { return nextColour; }

private:
    const Control& at(int32_t id) const {
        static const Control none;
        auto found = controls.find(id);
        return found == controls.end() ? none : found->second;
    }
};

}  // namespace kestrova::testing
