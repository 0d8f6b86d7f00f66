#pragma once

#include <cstdint>

#include <QImage>
#include <QWidget>

class QToolButton;

#include "app/PickPoint.h"
#include "engine/core/Dib.h"

namespace kestrova {

// The preview: a picture letterboxed on a checkerboard, an overlay text over
// it ("PREVIEW", "FILTER"), the red dot of the picked point, and the guides
// that follow the cursor while a point is being picked. Two toggles in its
// corner compare the picture with the one it was made from: the whole of it,
// or its left part up to a divider that the mouse drags.
//
// The preview fits the picture into its place, or zooms: then it shows the
// picture it is given pixel for pixel at the zoom (at 1:1 one picture pixel
// per screen pixel) round a centre that dragging pans, and the window gives
// it pictures at the working resolution.
class PreviewWidget : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWidget(QWidget* parent = nullptr);

    // Shows a picture fitted into the widget, scaled smoothly, and again
    // whenever the widget changes size; where it lands becomes the placed
    // rectangle that picked points are measured in. `before` is the picture
    // it was made from, of the same size; without it the comparison shows
    // the picture itself.
    void showPicture(const Dib& picture, uint32_t faceColour, const Dib* before = nullptr);
    const PlacedRect& placed() const { return placed_; }
    const QImage& shown() const { return shown_; }

    // What the comparison shows.
    enum class Comparison { After, Before, Split };
    void setComparison(Comparison comparison);
    Comparison comparison() const;
    // Held down (the backslash key), the picture before is shown whatever
    // the toggles say.
    void holdBefore(bool held);
    // Where the divider of the split view stands, in widget pixels.
    int32_t dividerX() const { return dividerX_; }
    void setDividerX(int32_t x);
    // The picture as the preview shows it now, without the overlay and guides.
    QImage composed() const;
    void setComparisonCaptions(const QString& before, const QString& split);

    // The zoom: 0 fits the picture into the preview, any other value is the
    // screen pixels per picture pixel (1 shows the picture 1:1). Zooming
    // from fit starts at the middle of the picture.
    static constexpr double kFit = 0.0;
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    bool zoomed() const { return zoom_ != kFit; }
    // A step up or down the zoom levels (1/8 to 8 in powers of two); down
    // from the smallest level fits. anchor (widget pixels) stays on the same
    // picture pixel; without one the middle of the preview does.
    void zoomIn(const QPoint* anchor = nullptr);
    void zoomOut(const QPoint* anchor = nullptr);
    // The picture pixel at the middle of the preview while zoomed.
    QPointF zoomCentre() const { return centre_; }
    void setZoomCaptions(const QString& actualSize, const QString& fit);

    // An overlay text in a colour (0x00BBGGRR); an empty text removes it.
    void setOverlay(const QString& text, uint32_t colour);
    QString overlayText() const { return overlayText_; }

    // The PickMode decides the cursor, whether clicks pick and which guides
    // follow the mouse; the marker is drawn while a point and a mode exist.
    void setPickMode(uint64_t pickMode);
    void setMarker(const PickPoint* point);
    // Drops the guide until the mouse moves again.
    void resetGuide();

signals:
    void picked(int32_t x, int32_t y);  // a left click, in preview coordinates
    void pointRemoved();                // a right click while picking
    // The zoom went from fit to a zoom or back: pictures of another size are
    // wanted.
    void fitChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void render();
    QImage fitted(const Dib& picture, PlacedRect& placed) const;
    // The picture drawn at the zoom round the centre, over the checkerboard
    // where it is transparent, on the window's face colour elsewhere.
    QImage zoomedView(const Dib& picture, PlacedRect& placed) const;
    void changeZoom(double zoom, const QPoint* anchor);
    bool nearDivider(const QPoint& at) const;

    DibPtr picture_;  // a copy of the picture shown
    DibPtr before_;   // and of the one it was made from, or null
    QImage shownBefore_;
    QToolButton* beforeButton_ = nullptr;
    QToolButton* splitButton_ = nullptr;
    QToolButton* actualSizeButton_ = nullptr;
    QToolButton* fitButton_ = nullptr;
    double zoom_ = kFit;
    QPointF centre_;
    bool panning_ = false;
    QPoint panFrom_;
    bool held_ = false;
    int32_t dividerX_ = -1;  // -1: the middle of the picture
    bool draggingDivider_ = false;
    uint32_t faceColour_ = 0;
    QImage shown_;
    PlacedRect placed_{};
    QString overlayText_;
    QColor overlayColour_;
    uint64_t pickMode_ = 0;
    bool hasMarker_ = false;
    PickPoint marker_{};
    bool hasGuide_ = false;
    PreviewSpot guide_{};
};

}  // namespace kestrova
