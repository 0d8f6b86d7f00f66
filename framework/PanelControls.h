#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestrova {

// The parameter panel's controls as the controller sees them, addressed by
// control identifier. The editor's window implements it; without one the
// controller works on EffectMemory alone (tests, the command-line tool,
// thumbnails).
class PanelControls {
public:
    virtual ~PanelControls() = default;

    virtual bool exists(int32_t id) const = 0;
    // Static labels, edit boxes and check-box captions.
    virtual void setText(int32_t id, const std::string& text) = 0;
    virtual std::string text(int32_t id) const = 0;
    // Trackbars and spin buttons: a range from 0 and a position in it.
    virtual void setRange(int32_t id, int32_t maximum, int32_t pageSize) = 0;
    virtual void setPosition(int32_t id, int32_t position) = 0;
    virtual int32_t position(int32_t id) const = 0;
    // Combo boxes.
    virtual void setItems(int32_t id, const std::vector<std::string>& items) = 0;
    virtual int32_t itemCount(int32_t id) const = 0;  // -1 when it cannot be read
    virtual void setSelection(int32_t id, int32_t index) = 0;
    virtual int32_t selection(int32_t id) const = 0;
    // Check boxes.
    virtual void setChecked(int32_t id, bool checked) = 0;
    virtual bool checked(int32_t id) const = 0;
    // Every control.
    virtual void setRedraw(int32_t id, bool redraw) = 0;
    virtual void setEnabled(int32_t id, bool enabled) = 0;
    virtual void setVisible(int32_t id, bool visible) = 0;
    // The colour dialog, starting at a 0x00BBGGRR colour; nothing when cancelled.
    virtual std::optional<int32_t> chooseColour(int32_t initial) = 0;
};

}  // namespace kestrova
