#pragma once

#include <string>
#include <vector>

namespace kestrova {

class CMFCKestrovaDlg;

// The application: starts the main window on the picture named on the
// command line (or the built-in sample) and runs it until it is closed.
class CMFCKestrovaApp {
public:
    // Runs the whole program; the process's exit code.
    int InitInstance(int argc, char** argv);

    // Reads the command line (arguments after the program's name) and the
    // developer folder into the dialog and initialises it.
    static void prepareDialog(CMFCKestrovaDlg& dialog, const std::vector<std::string>& arguments);

    // The developer folder: while it exists a right click on the effect list
    // steps through the languages. $XDG_CONFIG_HOME/kestrova/developer,
    // normally ~/.config/kestrova/developer.
    static std::string developerFolderPath();
};

}  // namespace kestrova
