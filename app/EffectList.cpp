/*
 * A list widget that shows one of up to kViews views, with a record kept for each. setView refills
 * the items from a label array and stores in that view's record its selection, draw mode, box size
 * and thumbnail source. The scroll handler keeps the record's top row current as the user scrolls.
 * A custom delegate paints every row from the current view's record. It reads the draw mode to put
 * a thumbnail, a width-x-height pair or a colour swatch in a leading box before the label.
 * Thumbnails arrive later through addThumbnail, and dimmed rows carry a flag in an item data role.
 */
#include "app/EffectList.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "framework/LabelString.h"
#include "picture/PictureOps.h"

namespace kestrova {
namespace {

// Item data role that holds whether a row is drawn dimmed. The delegate and dimmed() both read it.
constexpr int kDimmedRole = Qt::UserRole + 1;

// A cheap fingerprint that setView compares to notice a changed thumbnail source. It is the width
// and height plus every pixel value, summed with unsigned wrap-around.
uint64_t signatureOf(const Dib& picture) {
    uint64_t sum = uint64_t(picture.width) + uint64_t(picture.height);
    for (size_t i = 0; i < picture.pixelCount(); ++i) sum += picture.pixels[i];
    return sum;
}

// Draws a row as the current view's draw mode says.
class EffectListDelegate : public QStyledItemDelegate {
public:
    explicit EffectListDelegate(CListBoxEx* list) : QStyledItemDelegate(list), list_(list) {}

    // Thumbnail rows are exactly boxHeight tall. Other modes are at least one font line plus 2
    // pixels, so the text fits. Width is always boxWidth.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        const ListView& view = list_->currentView();
        const int height = view.drawMode == kDrawThumbnail ? view.boxHeight
                                                           : std::max(view.boxHeight, option.fontMetrics.height() + 2);
        return {view.boxWidth, height};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const ListView& view = list_->currentView();
        const bool selected = option.state & QStyle::State_Selected;
        // A selected row swaps the list's own text and background colours instead of using the
        // style's highlight.
        QColor text = selected ? list_->backgroundColour() : list_->textColour();
        const QColor back = selected ? list_->textColour() : list_->backgroundColour();
        // Dimmed text is mixed 3:2 with the background. For example, black text on white gives
        // (0*3+255*2)/5 = 102 for each channel, a mid grey.
        if (index.data(kDimmedRole).toBool())
            text = QColor((text.red() * 3 + back.red() * 2) / 5, (text.green() * 3 + back.green() * 2) / 5,
                          (text.blue() * 3 + back.blue() * 2) / 5);
        const QRect rect = option.rect;
        const int row = index.row();
        painter->save();
        painter->fillRect(rect, back);
        painter->setPen(text);
        // The leading box is boxWidth by boxHeight, at the row's left edge and centred vertically.
        const QRect box(rect.left(), rect.top() + (rect.height() - view.boxHeight) / 2, view.boxWidth, view.boxHeight);
        int textLeft = 2;
        // item is null when the view has no label array or the row lies past itemCount. The
        // value-drawing modes then show 0.
        const LabelText* item = view.items && row < view.itemCount ? &view.items[row] : nullptr;
        switch (view.drawMode) {
            case kDrawThumbnail: {
                // thumbnailOf maps a row to its index in images. With -1 or an index out of range,
                // nothing is drawn, but the text is still indented past the box.
                const int32_t image = row < int32_t(view.thumbnailOf.size()) ? view.thumbnailOf[row] : -1;
                if (image >= 0 && image < int32_t(view.images.size())) {
                    const QImage& thumbnail = view.images[image];
                    painter->drawImage(box.left() + (box.width() - thumbnail.width()) / 2,
                                       box.top() + (box.height() - thumbnail.height()) / 2, thumbnail);
                }
                textLeft = view.boxWidth + 2;
                break;
            }
            case kDrawResolution: {
                // The value packs two 16-bit numbers. The low half goes in the left column and the
                // next half in the right. For example, 0x02D00500 shows "1280 x 720".
                const int64_t value = item ? item->value : 0;
                // Two columns of 7/15 and a cross of 1/15 fill the box. For boxWidth 90 that is 42
                // + 6 + 42 = 90.
                const int part = view.boxWidth * 7 / 15, cross = view.boxWidth * 7 / 105;
                const int top = rect.top(), height = rect.height();
                painter->drawText(QRect(rect.left(), top, part, height), Qt::AlignRight | Qt::AlignVCenter,
                                  QString::number(value & 0xFFFF));
                painter->drawText(QRect(rect.left() + part, top, cross, height), Qt::AlignCenter, "x");
                painter->drawText(QRect(rect.left() + part + cross, top, part, height),
                                  Qt::AlignRight | Qt::AlignVCenter, QString::number((value >> 16) & 0xFFFF));
                textLeft = view.boxWidth + 2;
                break;
            }
            case kDrawSwatch: {
                const int64_t colour = item ? item->value : 0;
                // The colour is read as 0xRRGGBB, and higher bits are ignored.
                painter->fillRect(box, QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF));
                textLeft = view.boxWidth + 6;
                break;
            }
            default: break;
        }
        const QRect textRect = rect.adjusted(textLeft, 0, 0, 0);
        // The label is cut with an ellipsis to the width left after textLeft.
        const QString label = option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, textRect.width());
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label);
        painter->restore();
    }

private:
    CListBoxEx* list_;
};

}  // namespace

CListBoxEx::CListBoxEx(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new EffectListDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Uniform sizes let Qt measure one row for all of them. That matches sizeHint, which does not
    // depend on the row.
    setUniformItemSizes(true);
    // Each scroll is stored as the current view's top row, except while setView refills the list,
    // since clearing and adding items move the bar.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!filling_) currentView().top = value;
    });
}

void CListBoxEx::setView(const LabelText* items, int32_t selected, int32_t view, int32_t drawMode, int32_t boxWidth,
                         int32_t boxHeight, DibPtr thumbnailSource) {
    // View ids outside 0..kViews-1 are ignored entirely, and the list is left as it was.
    if (view < 0 || view >= kViews) return;
    filling_ = true;
    setUpdatesEnabled(false);
    // The list's signals are blocked for the whole refill, so clear, addItem and setCurrentRow
    // emit no currentRowChanged to the window.
    const QSignalBlocker blocker(this);
    clear();
    // A null label array keeps the current view and refills it from its stored record. The other
    // arguments are then ignored.
    if (items) {
        current_ = view;
        ListView& shown = views_[view];
        uint64_t signature = 0;
        int32_t thumbnailWidth = 0, thumbnailHeight = 0;
        if (thumbnailSource) {
            signature = signatureOf(*thumbnailSource);
            const PictureSize size = fitSize(boxWidth, boxHeight, thumbnailSource->width, thumbnailSource->height);
            thumbnailWidth = size.width;
            thumbnailHeight = size.height;
        }
        // Any difference in view, items, mode, box size, thumbnail size or source fingerprint
        // discards the cached thumbnails.
        const bool changed = shown.viewId != view || shown.items != items || shown.drawMode != drawMode ||
                             shown.boxWidth != boxWidth || shown.boxHeight != boxHeight ||
                             shown.thumbnailWidth != thumbnailWidth || shown.thumbnailHeight != thumbnailHeight ||
                             shown.signature != signature;
        if (changed || !shown.hasImageList) {
            shown.hasImageList = false;
            shown.images.clear();
        }
        shown.viewId = view;
        shown.items = items;
        shown.drawMode = drawMode;
        shown.boxWidth = boxWidth;
        shown.boxHeight = boxHeight;
        shown.thumbnailWidth = thumbnailWidth;
        shown.thumbnailHeight = thumbnailHeight;
        shown.signature = signature;
        shown.selected = selected;
        // A null source leaves the stored source in place.
        if (thumbnailSource) shown.thumbnailSource = std::move(thumbnailSource);
    }
    ListView& shown = currentView();
    shown.itemCount = shown.items ? countLabels(shown.items) : 0;
    // A thumbnail view without an image list starts empty, with every row mapped to -1 until
    // addThumbnail fills it.
    if (shown.drawMode == kDrawThumbnail && !shown.hasImageList) {
        shown.hasImageList = true;
        shown.images.clear();
        shown.thumbnailOf.assign(shown.itemCount, -1);
    }
    for (int32_t row = 0; row < shown.itemCount; ++row) addItem(QString::fromStdString(labelString(&shown.items[row])));
    setUpdatesEnabled(true);
    // The stored selection and top row are clamped to the rows present. An empty list sets
    // neither.
    if (shown.itemCount > 0) {
        setCurrentRow(std::clamp(shown.selected, 0, shown.itemCount - 1));
        // With per-item scrolling the scroll value counts rows, so top is a row index.
        verticalScrollBar()->setValue(std::clamp(shown.top, 0, shown.itemCount - 1));
    }
    filling_ = false;
}

void CListBoxEx::setDimmed(int32_t row, bool dimmed, const QString& why) {
    QListWidgetItem* entry = item(row);
    if (!entry) return;
    entry->setData(kDimmedRole, dimmed);
    // The tooltip is cleared when a row stops being dimmed.
    entry->setToolTip(dimmed ? why : QString());
}

bool CListBoxEx::dimmed(int32_t row) const {
    const QListWidgetItem* entry = item(row);
    return entry && entry->data(kDimmedRole).toBool();
}

void CListBoxEx::setColours(QColor text, QColor background) {
    textColour_ = text;
    backgroundColour_ = background;
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Text, text);
    setPalette(colours);
    // The delegate reads textColour_ and backgroundColour_ directly, so the viewport is repainted
    // to show them.
    viewport()->update();
}

void CListBoxEx::addThumbnail(int32_t row, const QImage& thumbnail) {
    ListView& view = currentView();
    // The image is always appended. Only a row inside thumbnailOf is mapped to it.
    const int32_t index = static_cast<int32_t>(view.images.size());
    view.images.push_back(thumbnail);
    if (row >= 0 && row < int32_t(view.thumbnailOf.size())) view.thumbnailOf[row] = index;
}

// With per-item scrolling this is the index of the top visible row.
int32_t CListBoxEx::topIndex() const { return verticalScrollBar()->value(); }

int32_t CListBoxEx::rowsInView() const {
    // Row height comes from the first row, at least 1 so the division below never divides by 0.
    // The count rounds up so a partly visible row counts. A 100-pixel viewport with 18-pixel rows
    // gives (100+17)/18 = 6.
    const int rowHeight = std::max(1, sizeHintForRow(0));
    return (viewport()->height() + rowHeight - 1) / rowHeight;
}

}  // namespace kestrova
