#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QImage>
#include <QListWidget>

#include "engine/core/Dib.h"
#include "labels/LabelText.h"

namespace kestrova {

// How the effect list draws its rows.
enum ListDrawMode : int32_t {
    kDrawText = 0,
    kDrawResolution = 1,  // a width, an "x" and a height column before the text
    kDrawSwatch = 3,      // a colour swatch before the text
    kDrawThumbnail = 4,   // the effect's thumbnail before the text
};

// Views 0-7 are the eight categories; then the three settings lists.
enum ListViewId : int32_t {
    kScalingView = 8,
    kResolutionView = 9,
    kColourView = 10,
};

// What the list shows and how: one per category and settings list, so each
// keeps its selection, scroll position and thumbnails.
struct ListView {
    int32_t viewId = -1;
    int32_t top = 0;
    int32_t selected = 0;
    int32_t drawMode = kDrawText;
    int32_t itemCount = 0;
    int32_t boxWidth = 16, boxHeight = 16;
    int32_t thumbnailWidth = 0, thumbnailHeight = 0;
    uint64_t signature = 0;  // of the thumbnail source: its pixels and size
    const LabelText* items = nullptr;
    DibPtr thumbnailSource;
    bool hasImageList = false;
    std::vector<QImage> images;       // thumbnails in the order they were made
    std::vector<int32_t> thumbnailOf;  // per item: its image, or -1
};

// The effect list: category effects, with thumbnails in thumbnail mode, or
// one of the settings lists, drawn in the chosen background colour.
class CListBoxEx : public QListWidget {
    Q_OBJECT
public:
    static constexpr int32_t kViews = 100;

    explicit CListBoxEx(QWidget* parent = nullptr);

    // Fills the list from a label array and makes `view` current. With a
    // thumbnail source (thumbnail mode) the thumbnails made earlier are kept
    // while nothing about the view or its source has changed.
    void setView(const LabelText* items, int32_t selected, int32_t view, int32_t drawMode, int32_t boxWidth,
                 int32_t boxHeight, DibPtr thumbnailSource = nullptr);
    ListView& currentView() { return views_[current_]; }
    const ListView& currentView() const { return views_[current_]; }

    // Rows of effects that are not built yet are drawn dimmed, with a
    // tooltip that says why.
    void setDimmed(int32_t row, bool dimmed, const QString& why);
    bool dimmed(int32_t row) const;

    // Text and background colours; a selected row swaps them.
    void setColours(QColor text, QColor background);
    QColor textColour() const { return textColour_; }
    QColor backgroundColour() const { return backgroundColour_; }

    // Appends a thumbnail made for a row.
    void addThumbnail(int32_t row, const QImage& thumbnail);

    int32_t topIndex() const;
    int32_t rowsInView() const;

private:
    std::array<ListView, kViews> views_{};
    int32_t current_ = 0;
    bool filling_ = false;
    QColor textColour_ = Qt::black;
    QColor backgroundColour_ = Qt::white;
};

}  // namespace kestrova
