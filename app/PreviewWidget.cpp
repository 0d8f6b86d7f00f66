/*
 * Shows the selected picture in the editor's preview, either fitted or at one of seven zoom
 * levels. It can compare the picture with a before picture, shown whole or split at a draggable
 * divider. showPicture copies the pictures; render builds the after and before images at the
 * widget's size and records in placed_ where the picture landed. paintEvent composes those images
 * and draws the overlay text, the divider, the picked point's marker and the pick guides on top.
 * Mouse input pans, zooms round the cursor, drags the divider or reports picked points, all
 * measured against placed_ as last rendered.
 */
#include "app/PreviewWidget.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "picture/ImageConversion.h"

namespace kestrova {
namespace {

// Reads the colour word with red in the low byte, then green, then blue; any higher bits are
// ignored.
QColor fromColourRef(uint32_t colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

// The guides' colour, orange.
constexpr uint32_t kGuideColour = 0x003F7FFF;

// How near the divider a press grabs it, in pixels either side.
constexpr int kDividerGrip = 6;

// The zoom levels, screen pixels per picture pixel.
constexpr double kZoomLevels[] = {0.125, 0.25, 0.5, 1.0, 2.0, 4.0, 8.0};

// The checkerboard that shows through transparent parts: squares of 16
// pixels, grey 160 where (x XOR y) >> 4 is odd, else 96, as the letterbox
// draws it.
const QImage& checkerTile() {
    // Built once on first use. 32 pixels hold one full period of the 16-pixel pattern, so the tile
    // repeats seamlessly as a brush.
    static const QImage tile = [] {
        QImage image(32, 32, QImage::Format_RGB32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const int grey = ((x ^ y) >> 4) & 1 ? 160 : 96;
                image.setPixel(x, y, qRgb(grey, grey, grey));
            }
        return image;
    }();
    return tile;
}

}  // namespace

PreviewWidget::PreviewWidget(QWidget* parent) : QWidget(parent) {
    // Tracking lets mouseMoveEvent update the guides and the divider cursor with no button held.
    setMouseTracking(true);
    // paintEvent fills the whole widget first, so Qt need not clear it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const auto makeToggle = [this](const char* name) {
        auto* toggle = new QToolButton(this);
        toggle->setObjectName(name);
        toggle->setCheckable(true);
        toggle->setAutoRaise(false);
        toggle->setCursor(Qt::PointingHandCursor);
        return toggle;
    };
    beforeButton_ = makeToggle("beforeToggle");
    splitButton_ = makeToggle("splitToggle");
    actualSizeButton_ = makeToggle("actualSizeButton");
    fitButton_ = makeToggle("fitButton");
    // The preview starts fitted.
    fitButton_->setChecked(true);
    connect(actualSizeButton_, &QToolButton::clicked, this, [this] { setZoom(1.0); });
    connect(fitButton_, &QToolButton::clicked, this, [this] { setZoom(kFit); });
    // One comparison at a time.
    connect(beforeButton_, &QToolButton::toggled, this, [this](bool on) {
        if (on) splitButton_->setChecked(false);
        update();
    });
    connect(splitButton_, &QToolButton::toggled, this, [this](bool on) {
        if (on) beforeButton_->setChecked(false);
        update();
    });
}

void PreviewWidget::showPicture(const Dib& picture, uint32_t faceColour, const Dib* before) {
    DibPtr copy = copyDib(picture);
    // If the copy cannot be made, the previous picture stays shown.
    if (!copy) return;
    picture_ = std::move(copy);
    // A before picture of another size is dropped, because both comparison modes lay the two
    // images on one placement.
    before_ = before && before->width == picture.width && before->height == picture.height ? copyDib(*before) : nullptr;
    faceColour_ = faceColour;
    render();
}

void PreviewWidget::setComparison(Comparison comparison) {
    beforeButton_->setChecked(comparison == Comparison::Before);
    splitButton_->setChecked(comparison == Comparison::Split);
}

PreviewWidget::Comparison PreviewWidget::comparison() const {
    // Holding the before view overrides both toggles.
    if (held_ || beforeButton_->isChecked()) return Comparison::Before;
    return splitButton_->isChecked() ? Comparison::Split : Comparison::After;
}

void PreviewWidget::holdBefore(bool held) {
    if (held == held_) return;
    held_ = held;
    update();
}

void PreviewWidget::setDividerX(int32_t x) {
    // Keeps the divider within the picture's columns; the max guards against a right edge left of
    // the left edge.
    dividerX_ = std::clamp(x, placed_.left, std::max(placed_.left, placed_.right));
    update();
}

void PreviewWidget::setZoom(double zoom) { changeZoom(zoom, nullptr); }

void PreviewWidget::zoomIn(const QPoint* anchor) {
    for (double level : kZoomLevels)
        if (level > zoom_ * 1.0001 && (zoomed() || level >= 1.0)) return changeZoom(level, anchor);
}

void PreviewWidget::zoomOut(const QPoint* anchor) {
    if (!zoomed()) return;
    double below = kFit;
    for (double level : kZoomLevels)
        if (level < zoom_ * 0.9999) below = level;
    changeZoom(below, anchor);
}

void PreviewWidget::changeZoom(double zoom, const QPoint* anchor) {
    const bool wasZoomed = zoomed();
    // Leaving the fitted view always starts from the picture's centre.
    if (!wasZoomed) centre_ = {0.5, 0.5};
    if (wasZoomed && zoom != kFit && picture_ && anchor) {
        // The picture point under the anchor stays there.
        const QPointF fromMiddle = QPointF(*anchor) - QPointF(width() / 2.0, height() / 2.0);
        // The anchor's picture point is found at the old zoom, and the centre is moved so the
        // point lands under the anchor at the new zoom. For example, with width 1000, centre 0.5,
        // an anchor 100 pixels right of the middle and zoom 1 to 2: under is 600 and the new
        // centre is 550, stored as 0.55.
        const QPointF under = QPointF(centre_.x() * picture_->width, centre_.y() * picture_->height) + fromMiddle / zoom_;
        const QPointF centre = under - fromMiddle / zoom;
        // Clamping keeps the centre on the picture, so near an edge the anchored point can still
        // move.
        centre_ = {std::clamp(centre.x() / picture_->width, 0.0, 1.0), std::clamp(centre.y() / picture_->height, 0.0, 1.0)};
    }
    zoom_ = zoom;
    actualSizeButton_->setChecked(zoom_ == 1.0);
    fitButton_->setChecked(!zoomed());
    render();
    // Reports only a switch between fitted and zoomed, not moves between zoom levels.
    if (wasZoomed != zoomed()) emit fitChanged();
}

void PreviewWidget::setZoomCaptions(const QString& actualSize, const QString& fit) {
    actualSizeButton_->setText(actualSize);
    fitButton_->setText(fit);
    // Passing null lays out the buttons for their new captions without rendering again.
    resizeEvent(nullptr);
}

void PreviewWidget::setComparisonCaptions(const QString& before, const QString& split) {
    beforeButton_->setText(before);
    splitButton_->setText(split);
    resizeEvent(nullptr);
}

QImage PreviewWidget::composed() const {
    const Comparison showing = comparison();
    // Without a before picture, every mode shows the after image.
    if (showing == Comparison::After || shownBefore_.isNull()) return shown_;
    if (showing == Comparison::Before) return shownBefore_;
    QImage both = shown_.copy();
    QPainter painter(&both);
    // A divider never set is negative and defaults to the middle of the placed picture.
    const int divider = dividerX_ < 0 ? (placed_.left + placed_.right) / 2 : dividerX_;
    // The before image's columns left of the divider are drawn over the copy of the after image.
    painter.drawImage(QRect(0, 0, divider, both.height()), shownBefore_, QRect(0, 0, divider, both.height()));
    return both;
}

// The letterbox places the picture as picked points expect; the picture
// itself is then drawn over its place scaled smoothly, on the checkerboard
// that shows through where it is transparent.
void PreviewWidget::render() {
    if (!picture_) return;
    PlacedRect placed{};
    QImage shown = zoomed() ? zoomedView(*picture_, placed) : fitted(*picture_, placed);
    // If the view cannot be made, the previous image and placement stay.
    if (shown.isNull()) return;
    PlacedRect same{};
    // The before image has the same size, so its placement matches and is not kept.
    shownBefore_ = !before_ ? QImage() : zoomed() ? zoomedView(*before_, same) : fitted(*before_, same);
    shown_ = std::move(shown);
    placed_ = placed;
    // A divider set earlier is pulled back inside the new placement.
    if (dividerX_ >= 0) dividerX_ = std::clamp(dividerX_, placed_.left, std::max(placed_.left, placed_.right));
    update();
}

QImage PreviewWidget::fitted(const Dib& picture, PlacedRect& placed) const {
    DibPtr canvas = createDib32(std::max(1, width()), std::max(1, height()), 0);
    // The letterbox both draws the frame and reports placed, the rectangle that picked points are
    // measured against.
    if (!canvas || !scaleBlit(*canvas, picture, BlitMode::Letterbox, faceColour_, &placed)) return {};
    QImage shown = imageFromDib(*canvas);
    const QSize placedSize(placed.right - placed.left, placed.bottom - placed.top);
    DibPtr flat = createDib32(picture.width, picture.height, 0);
    // Only a resized picture is redrawn smoothly; at its own size, the letterbox result is kept as
    // drawn.
    if (flat && placedSize != QSize(picture.width, picture.height) &&
        scaleBlit(*flat, picture, BlitMode::Checkerboard)) {
        QPainter painter(&shown);
        painter.drawImage(placed.left, placed.top,
                          imageFromDib(*flat).scaled(placedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return shown;
}

// At a whole zoom and a whole offset each picture pixel lands on whole
// screen pixels, so 1:1 shows the picture's own pixels.
QImage PreviewWidget::zoomedView(const Dib& picture, PlacedRect& placed) const {
    QImage shown(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
    shown.fill(QColor::fromRgba(faceColour_));
    // Offsets are rounded to whole pixels, with the centre_ point at the widget's middle. With
    // width 600, centre 0.5 and a 400-pixel picture at zoom 2, left = 300 - 400 = -100 and right =
    // 700.
    const int left = int(std::lround(width() / 2.0 - centre_.x() * picture.width * zoom_));
    const int top = int(std::lround(height() / 2.0 - centre_.y() * picture.height * zoom_));
    const int right = left + int(std::lround(picture.width * zoom_));
    const int bottom = top + int(std::lround(picture.height * zoom_));
    // At least 1 pixel each way, so a tiny picture at 0.125 still has a positive span.
    placed = {left, top, std::max(right, left + 1), std::max(bottom, top + 1)};
    QPainter painter(&shown);
    const QRect area(left, top, placed.right - left, placed.bottom - top);
    // The checkerboard fills only the picture's area and shows through transparent pixels.
    painter.fillRect(area, QBrush(checkerTile()));
    // Smoothing is used only when shrinking; enlarging keeps pixels as hard squares.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, zoom_ < 1.0);
    painter.drawImage(area, imageFromDib(picture));
    return shown;
}

void PreviewWidget::resizeEvent(QResizeEvent* event) {
    if (event) QWidget::resizeEvent(event);
    // The comparison toggles sit side by side in the top right corner, the
    // zoom buttons in the bottom right one.
    int right = width() - 4;
    for (QToolButton* toggle : {splitButton_, beforeButton_}) {
        const QSize size = toggle->sizeHint();
        toggle->setGeometry(right - size.width(), 4, size.width(), size.height());
        // Each button's left edge becomes the next one's right edge, 2 pixels apart, so the first
        // in each list ends up rightmost.
        right -= size.width() + 2;
    }
    right = width() - 4;
    for (QToolButton* button : {fitButton_, actualSizeButton_}) {
        const QSize size = button->sizeHint();
        button->setGeometry(right - size.width(), height() - 4 - size.height(), size.width(), size.height());
        right -= size.width() + 2;
    }
    // Only a real resize renders; caption changes pass null.
    if (event) render();
}

bool PreviewWidget::nearDivider(const QPoint& at) const {
    if (comparison() != Comparison::Split) return false;
    const int divider = dividerX_ < 0 ? (placed_.left + placed_.right) / 2 : dividerX_;
    // A point within 6 pixels either side counts as on the divider.
    return std::abs(at.x() - divider) <= kDividerGrip;
}

void PreviewWidget::setOverlay(const QString& text, uint32_t colour) {
    overlayText_ = text;
    overlayColour_ = fromColourRef(colour);
    update();
}

void PreviewWidget::setPickMode(uint64_t pickMode) {
    if (pickMode == pickMode_) return;
    pickMode_ = pickMode;
    // Any non-zero mode means picking, which the cross cursor shows.
    setCursor(pickMode ? Qt::CrossCursor : Qt::ArrowCursor);
    // Guides left from the previous mode would have the wrong shape.
    hasGuide_ = false;
    update();
}

void PreviewWidget::setMarker(const PickPoint* point) {
    hasMarker_ = point != nullptr;
    if (point) marker_ = *point;
    update();
}

void PreviewWidget::resetGuide() {
    if (!hasGuide_) return;
    hasGuide_ = false;
    update();
}

void PreviewWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The window colour shows when nothing has been rendered yet.
    painter.fillRect(rect(), palette().window());
    if (!shown_.isNull()) painter.drawImage(0, 0, composed());
    // A sunken edge round the preview.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(1, height() - 1, width() - 1, height() - 1);
    painter.drawLine(width() - 1, 1, width() - 1, height() - 1);
    const QRect pictureRect(placed_.left, placed_.top, placed_.right - placed_.left, placed_.bottom - placed_.top);

    if (!overlayText_.isEmpty()) {
        QFont overlay = font();
        overlay.setWeight(QFont::Black);
        overlay.setPixelSize(48);
        painter.setFont(overlay);
        painter.setPen(overlayColour_);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, overlayText_);
    }

    if (comparison() == Comparison::Split && !shown_.isNull()) {
        const int divider = dividerX_ < 0 ? (placed_.left + placed_.right) / 2 : dividerX_;
        painter.setPen(QPen(Qt::white, 1));
        painter.drawLine(divider, pictureRect.top(), divider, pictureRect.bottom());
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(divider + 1, pictureRect.top(), divider + 1, pictureRect.bottom());
    }

    painter.setRenderHint(QPainter::Antialiasing);
    // The marker and guides are clipped to the picture's rectangle.
    painter.setClipRect(pictureRect);
    if (pickMode_ && hasMarker_) {
        const PreviewSpot spot = spotOf(marker_, placed_);
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::red);
        // A 17-pixel disc centred on the spot.
        painter.drawEllipse(QRect(spot.x - 8, spot.y - 8, 17, 17));
    }
    if (pickMode_ && hasGuide_) {
        painter.setPen(QPen(fromColourRef(kGuideColour), 3));
        painter.setBrush(Qt::NoBrush);
        // The guides are rebuilt from the stored spot on each paint.
        const Guides guides = pickGuides(pickMode_, guide_, placed_);
        for (const GuideLine& line : guides.lines) painter.drawLine(QLineF(line.x0, line.y0, line.x1, line.y1));
        for (const GuideCircle& circle : guides.circles)
            painter.drawEllipse(QPointF(circle.centreX, circle.centreY), circle.radius, circle.radius);
    }
}

void PreviewWidget::wheelEvent(QWheelEvent* event) {
    const QPoint at = event->position().toPoint();
    // Each wheel event moves one level, whatever its size, around the cursor.
    if (event->angleDelta().y() > 0) zoomIn(&at);
    else if (event->angleDelta().y() < 0) zoomOut(&at);
    event->accept();
}

void PreviewWidget::mousePressEvent(QMouseEvent* event) {
    // The order of checks settles conflicts: the divider wins first, then panning, then picking.
    if (event->button() == Qt::LeftButton && nearDivider(event->position().toPoint())) {
        draggingDivider_ = true;
        return;
    }
    // While zoomed the left button pans, unless it picks a point; the
    // middle button always does.
    if (zoomed() && (event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && !pickMode_))) {
        panning_ = true;
        // Each move is measured from the previous position.
        panFrom_ = event->position().toPoint();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (event->button() == Qt::LeftButton && pickMode_) {
        const QPoint at = event->position().toPoint();
        emit picked(at.x(), at.y());
    }
}

void PreviewWidget::mouseReleaseEvent(QMouseEvent*) {
    draggingDivider_ = false;
    if (panning_) {
        panning_ = false;
        setCursor(pickMode_ ? Qt::CrossCursor : Qt::ArrowCursor);
    }
}

void PreviewWidget::mouseMoveEvent(QMouseEvent* event) {
    if (draggingDivider_) {
        setDividerX(event->position().toPoint().x());
        return;
    }
    if (panning_ && picture_) {
        const QPoint at = event->position().toPoint();
        // Dividing screen pixels by the zoom gives picture pixels, and the centre moves against
        // the drag. At zoom 2, a drag 40 pixels right moves the centre 20 picture pixels left.
        const QPointF moved = QPointF(at - panFrom_) / zoom_;
        panFrom_ = at;
        centre_ = {std::clamp(centre_.x() - moved.x() / picture_->width, 0.0, 1.0),
                   std::clamp(centre_.y() - moved.y() / picture_->height, 0.0, 1.0)};
        render();
        return;
    }
    // Outside picking, the cursor shows whether a press would grab the divider.
    if (!pickMode_) setCursor(nearDivider(event->position().toPoint()) ? Qt::SplitHCursor : Qt::ArrowCursor);
    if (!pickMode_) return;
    // The guide sits where a click here would put the point.
    const QPoint at = event->position().toPoint();
    // Mapping through a picked point and back snaps the guide to the spot a click would give.
    const PreviewSpot spot = spotOf(pickPointAt(at.x(), at.y(), placed_), placed_);
    // Skips the repaint when the snapped spot has not changed.
    if (hasGuide_ && spot.x == guide_.x && spot.y == guide_.y) return;
    guide_ = spot;
    hasGuide_ = true;
    update();
}

void PreviewWidget::leaveEvent(QEvent*) { resetGuide(); }

void PreviewWidget::contextMenuEvent(QContextMenuEvent* event) {
    // A right click removes the picked point; outside picking it does nothing, and the event is
    // still accepted.
    if (pickMode_) emit pointRemoved();
    event->accept();
}

}  // namespace kestrova
