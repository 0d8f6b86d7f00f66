#include "app/PreviewWidget.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include "picture/ImageConversion.h"

namespace kestrova {
namespace {

QColor fromColourRef(uint32_t colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

// The guides' colour, orange.
constexpr uint32_t kGuideColour = 0x003F7FFF;

}  // namespace

PreviewWidget::PreviewWidget(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewWidget::showPicture(const Dib& picture, uint32_t faceColour) {
    DibPtr copy = copyDib(picture);
    if (!copy) return;
    picture_ = std::move(copy);
    faceColour_ = faceColour;
    render();
}

// The letterbox places the picture as picked points expect; the picture
// itself is then drawn over its place scaled smoothly, on the checkerboard
// that shows through where it is transparent.
void PreviewWidget::render() {
    if (!picture_) return;
    DibPtr canvas = createDib32(std::max(1, width()), std::max(1, height()), 0);
    if (!canvas) return;
    PlacedRect placed{};
    if (!scaleBlit(*canvas, *picture_, BlitMode::Letterbox, faceColour_, &placed)) return;
    QImage shown = imageFromDib(*canvas);
    const QSize placedSize(placed.right - placed.left, placed.bottom - placed.top);
    DibPtr flat = createDib32(picture_->width, picture_->height, 0);
    if (flat && placedSize != QSize(picture_->width, picture_->height) &&
        scaleBlit(*flat, *picture_, BlitMode::Checkerboard)) {
        QPainter painter(&shown);
        painter.drawImage(placed.left, placed.top,
                          imageFromDib(*flat).scaled(placedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    shown_ = std::move(shown);
    placed_ = placed;
    update();
}

void PreviewWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    render();
}

void PreviewWidget::setOverlay(const QString& text, uint32_t colour) {
    overlayText_ = text;
    overlayColour_ = fromColourRef(colour);
    update();
}

void PreviewWidget::setPickMode(uint64_t pickMode) {
    if (pickMode == pickMode_) return;
    pickMode_ = pickMode;
    setCursor(pickMode ? Qt::CrossCursor : Qt::ArrowCursor);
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
    painter.fillRect(rect(), palette().window());
    if (!shown_.isNull()) painter.drawImage(0, 0, shown_);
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

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(pictureRect);
    if (pickMode_ && hasMarker_) {
        const PreviewSpot spot = spotOf(marker_, placed_);
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::red);
        painter.drawEllipse(QRect(spot.x - 8, spot.y - 8, 17, 17));
    }
    if (pickMode_ && hasGuide_) {
        painter.setPen(QPen(fromColourRef(kGuideColour), 3));
        painter.setBrush(Qt::NoBrush);
        const Guides guides = pickGuides(pickMode_, guide_, placed_);
        for (const GuideLine& line : guides.lines) painter.drawLine(QLineF(line.x0, line.y0, line.x1, line.y1));
        for (const GuideCircle& circle : guides.circles)
            painter.drawEllipse(QPointF(circle.centreX, circle.centreY), circle.radius, circle.radius);
    }
}

void PreviewWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pickMode_) {
        const QPoint at = event->position().toPoint();
        emit picked(at.x(), at.y());
    }
}

void PreviewWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!pickMode_) return;
    // The guide sits where a click here would put the point.
    const QPoint at = event->position().toPoint();
    const PreviewSpot spot = spotOf(pickPointAt(at.x(), at.y(), placed_), placed_);
    if (hasGuide_ && spot.x == guide_.x && spot.y == guide_.y) return;
    guide_ = spot;
    hasGuide_ = true;
    update();
}

void PreviewWidget::leaveEvent(QEvent*) { resetGuide(); }

void PreviewWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (pickMode_) emit pointRemoved();
    event->accept();
}

}  // namespace kestrova
