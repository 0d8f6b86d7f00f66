// What the main window remembers between runs, its recent files and the
// pictures dropped on it.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTabBar>
#include <QUrl>

#include "app/KestrovaDlg.h"
#include "framework/LabelString.h"
#include "labels/SettingsLists.h"

namespace kestrova {
namespace {

// The most entries kept in the recent list, both when it is read back from settings and when a
// file is added.
constexpr int kRecentFiles = 8;

// The user's settings file, ~/.config/Kestrova/kestrova.conf.
QSettings editorSettings() { return QSettings(QStringLiteral("Kestrova"), QStringLiteral("kestrova")); }

// The first local file among dropped URLs, empty when there is none.
QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

}  // namespace

void CMFCKestrovaDlg::restoreSettings() {
    // Each stored value is range-checked before use. An absent or out-of-range value leaves the
    // member's current value in place.
    const QSettings settings = editorSettings();
    restoreGeometry(settings.value("window/geometry").toByteArray());
    // Defaults to the current index, so a missing key changes nothing.
    const int32_t resolution = settings.value("work/resolution", resolutionIndex_).toInt();
    if (resolution >= 0 && resolution < kWorkingResolutionCount) {
        resolutionIndex_ = resolution;
        imaging.workingResolution = workingResolution(resolutionIndex_);
    }
    // The default of -1 fails the range check and leaves every category's selection untouched.
    const int32_t category = settings.value("effects/category", -1).toInt();
    if (category >= 0 && category < kCategories) {
        CategoryRecord& record = panel_.categories[category];
        const int32_t effect = settings.value("effects/effect", 0).toInt();
        // The effect is checked against that category's own count. Only when it fits is the
        // category remembered as the one to reopen.
        if (effect >= 0 && effect < record.count) {
            record.selected = effect;
            rememberedCategory_ = category;
        }
    }
    lastFolder_ = settings.value("files/lastFolder").toString().toStdString();
    recentFiles_.clear();
    // Stored paths beyond kRecentFiles are ignored.
    for (const QString& path : settings.value("files/recent").toStringList())
        if (int32_t(recentFiles_.size()) < kRecentFiles) recentFiles_.push_back(path.toStdString());
    fillRecentMenu();
}

void CMFCKestrovaDlg::storeSettings() {
    // Writes the whole state at once. rememberFolder and rememberFile write their own keys
    // immediately, so those survive even if this never runs.
    QSettings settings = editorSettings();
    settings.setValue("window/geometry", saveGeometry());
    settings.setValue("work/resolution", resolutionIndex_);
    settings.setValue("effects/category", panel_.currentCategory);
    settings.setValue("effects/effect", panel_.category().selected);
    settings.setValue("files/lastFolder", QString::fromStdString(lastFolder_));
    QStringList recent;
    for (const std::string& path : recentFiles_) recent.push_back(QString::fromStdString(path));
    settings.setValue("files/recent", recent);
}

void CMFCKestrovaDlg::rememberFolder(const std::string& path) {
    // Stores the folder of the file, made absolute, not the file itself. For example, a/b/pic.png
    // under /home/u gives /home/u/a/b.
    lastFolder_ = QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
    editorSettings().setValue("files/lastFolder", QString::fromStdString(lastFolder_));
}

// An opened file goes to the top of the recent files.
void CMFCKestrovaDlg::rememberFile(const std::string& path) {
    const std::string absolute = QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
    // Removing any earlier copy first keeps each path listed once. For example, reopening the
    // third entry moves it to the front, and the first two shift down.
    std::erase(recentFiles_, absolute);
    recentFiles_.insert(recentFiles_.begin(), absolute);
    // The ninth and later entries are cut off.
    if (int32_t(recentFiles_.size()) > kRecentFiles) recentFiles_.resize(kRecentFiles);
    QStringList recent;
    for (const std::string& file : recentFiles_) recent.push_back(QString::fromStdString(file));
    editorSettings().setValue("files/recent", recent);
    // The folder and the menu are updated too, so both stay in step with recentFiles_.
    rememberFolder(absolute);
    fillRecentMenu();
}

void CMFCKestrovaDlg::fillRecentMenu() {
    recentMenu_->clear();
    for (const std::string& path : recentFiles_)
        recentMenu_->addAction(QString::fromStdString(path), this, [this, path] { openPath(path); });
    // An empty list leaves the menu disabled.
    recentMenu_->setEnabled(!recentFiles_.empty());
}

void CMFCKestrovaDlg::dragEnterEvent(QDragEnterEvent* event) {
    // Drags are refused while an Apply or a save runs, and when no local file is among the URLs.
    if (!applying_ && !saving_ && !droppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CMFCKestrovaDlg::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    // openPath itself returns false while an Apply or a save runs, so a drop at that moment opens
    // nothing.
    openPath(path.toStdString());
}

}  // namespace kestrova
