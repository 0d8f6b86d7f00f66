/*
 * Starts the program. It creates the QApplication, copies the remaining arguments, and fills the
 * main dialog from them and from whether the developer folder exists. Then it runs the dialog
 * modally until it closes.
 */
#include "app/KestrovaApp.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "app/CommandLine.h"
#include "app/KestrovaDlg.h"

namespace kestrova {

std::string CMFCKestrovaApp::developerFolderPath() {
    return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kestrova/developer")
        .toStdString();
}

void CMFCKestrovaApp::prepareDialog(CMFCKestrovaDlg& dialog, const std::vector<std::string>& arguments) {
    // The flag is true only when the developer folder exists as a directory.
    dialog.developerFolder = QDir(QString::fromStdString(developerFolderPath())).exists();
    const CMyCommandLineInfo info = parseCommandLine(arguments);
    // A picture path from the command line replaces the dialog's own. Without one, the dialog's
    // path is left as it is.
    if (!info.picturePath.empty()) dialog.picturePath = info.picturePath;
    dialog.initDialog();
}

int CMFCKestrovaApp::InitInstance(int argc, char** argv) {
    QApplication application(argc, argv);  // takes Qt's own options off the line
    QApplication::setApplicationName("kestrova");
    QApplication::setApplicationDisplayName("Kestrova");
    QApplication::setDesktopFileName("kestrova");
    std::vector<std::string> arguments;
    const QStringList given = QApplication::arguments();
    // Index 0 is the program's name and is skipped.
    for (qsizetype i = 1; i < given.size(); ++i) arguments.push_back(given[i].toStdString());

    CMFCKestrovaDlg dialog;
    prepareDialog(dialog, arguments);
    dialog.exec();
    // The exit code is 0 whatever exec returned.
    return 0;
}

}  // namespace kestrova
