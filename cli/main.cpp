// kestrova-cli: runs Kestrova's picture handling and effects without a window.

#include <QCoreApplication>

#include <iostream>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Commands.h"

namespace {

constexpr const char* kUsage =
    "usage: kestrova-cli COMMAND ...\n"
    "\n"
    "Commands:\n"
    "  convert INPUT OUTPUT [--resolution N] [--scaling N] [--copy-step]\n"
    "      Loads INPUT as the editor does and saves it as Save does.\n"
    "  op OPWORD AMOUNT EXTRA INPUT OUTPUT\n"
    "      Runs one colour operation over INPUT at its own size.\n"
    "\n"
    "Run 'kestrova-cli COMMAND --help' for a command's options.\n"
    "Exit codes: 0 done, 2 usage, 3 input unreadable, 4 output not written,\n"
    "5 run failed or aborted.\n";

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);  // image format plugins
    // Decoders' own warnings are not for the user: every failure is reported
    // as one line naming the file and the reason.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << kUsage;
        return kestrova::cli::kExitUsage;
    }
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << kUsage;
        return kestrova::cli::kExitDone;
    }
    if (command == "convert") return kestrova::cli::runConvert(args);
    if (command == "op") return kestrova::cli::runOp(args);
    return kestrova::cli::fail(kestrova::cli::kExitUsage, command, "unknown command (see kestrova-cli --help)");
}
