// The search field over the effect list: effects of every category found by a
// part of their name in any of the three languages.

#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>

#include "app/EffectList.h"
#include "app/Icons.h"
#include "app/KestrovaDlg.h"
#include "framework/EffectSearch.h"
#include "framework/LabelString.h"
#include "labels/ShellLabels.h"

namespace kestrova {
namespace {

// Item data roles carrying a hit's category and effect index. The "no effect found" row gets
// neither role, and that is how takeSearchHit tells it apart from a real hit.
constexpr int kCategoryRole = Qt::UserRole + 1;
constexpr int kEffectRole = Qt::UserRole + 2;

}  // namespace

void CMFCKestrovaDlg::searchChanged(const QString& text) {
    // The result list's signals stay blocked while it is emptied and refilled, so the rebuild and
    // setCurrentRow(0) emit nothing to its listeners.
    const QSignalBlocker blocker(searchResults_);
    searchResults_->clear();
    const std::string query = text.toStdString();
    // When the query's search key comes out empty, the result list is hidden and the function
    // stops there.
    if (searchKey(query).empty()) {
        searchResults_->hide();
        return;
    }
    const std::vector<EffectHit> hits = searchEffects(panel_.categories, query);
    for (const EffectHit& hit : hits) {
        const CategoryRecord& category = panel_.categories[hit.category];
        auto* item = new QListWidgetItem(categoryIcon(hit.category),
                                         QString::fromStdString(labelString(&category.effects[hit.effect])));
        item->setData(kCategoryRole, hit.category);
        item->setData(kEffectRole, hit.effect);
        QString tip = QString::fromStdString(labelString(category.name));
        // Effects that are not available are still listed. They are drawn in the disabled text
        // colour, and the tooltip adds why.
        if (!panel_.effectAvailable(hit.category, hit.effect)) {
            item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            tip += " — " + QString::fromStdString(labelString(&L_notBuiltYet));
        }
        item->setToolTip(tip);
        searchResults_->addItem(item);
    }
    // With no hits there is a single row with no item flags, so it cannot be selected or clicked.
    if (hits.empty()) {
        auto* none = new QListWidgetItem(QString::fromStdString(labelString(&L_noEffectFound)));
        none->setFlags(Qt::NoItemFlags);
        searchResults_->addItem(none);
    } else {
        searchResults_->setCurrentRow(0);
    }
    // The result list covers the effect list exactly. resizeEvent keeps the two aligned.
    searchResults_->setGeometry(effectList_->geometry());
    searchResults_->show();
    searchResults_->raise();
}

void CMFCKestrovaDlg::takeSearchHit(int32_t row) {
    // Nothing happens during Apply or when the list is hidden. A row of -1 (no current row when
    // Enter is pressed) is taken as row 0.
    if (applying_ || !searchResults_->isVisible()) return;
    const QListWidgetItem* item = searchResults_->item(std::max(0, row));
    if (!item || !item->data(kCategoryRole).isValid()) return;
    const int32_t category = item->data(kCategoryRole).toInt();
    const int32_t effect = item->data(kEffectRole).toInt();
    searchField_->clear();  // hides the hits
    // The category shows the effect as its selection; changing the tab
    // quietly and filling the list once also leaves a settings list.
    panel_.categories[category].selected = effect;
    {
        // Tab changes are blocked here, so categoryChange runs exactly once, below. It runs even
        // when the category tab was already current and currentChanged would not have fired.
        const QSignalBlocker blocker(categoryTabs_);
        categoryTabs_->setCurrentIndex(category);
    }
    categoryChange();
    effectList_->setFocus();
}

void CMFCKestrovaDlg::focusSearch() {
    searchField_->setFocus(Qt::ShortcutFocusReason);
    // Selecting the old query means typing replaces it.
    searchField_->selectAll();
}

}  // namespace kestrova
