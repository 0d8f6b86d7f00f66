// kestrova-cli: runs Kestrova's picture handling and effects without a window.

#include <QCoreApplication>
#include <QGuiApplication>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "engine/executor/ExecutionThreads.h"

namespace {

// Printed to stderr with the usage exit code when no command is left, and to stdout with the done
// code for help.
constexpr const char* kUsage =
    "usage: kestrova-cli COMMAND ...\n"
    "\n"
    "Commands:\n"
    "  convert INPUT OUTPUT [--resolution N] [--scaling N] [--copy-step]\n"
    "      Loads INPUT as the editor does and saves it as Save does.\n"
    "  op OPWORD AMOUNT EXTRA INPUT OUTPUT\n"
    "      Runs one colour operation over INPUT at its own size.\n"
    "  list [--json] [--lang en|ja|la]\n"
    "      Lists the catalog of effects.\n"
    "  apply INPUT OUTPUT --effect C:E [parameters]... [--point X,Y] [--time]\n"
    "      Renders effects on INPUT as Apply does and saves the result.\n"
    "  sheet INPUT OUTPUT --category C [--size N]\n"
    "      Renders a category's effects at their defaults into one grid.\n"
    "  contact INPUT OUTPUT --family NAME [--size N]\n"
    "      Renders a family of primitives at sample settings into one grid.\n"
    "\n"
    "Every command takes --threads N: the effects' lines run on N threads (1 to\n"
    "256; default KESTROVA_THREADS, else every hardware thread). The result is\n"
    "the same for every N.\n"
    "\n"
    "Run 'kestrova-cli COMMAND --help' for a command's options.\n"
    "Exit codes: 0 done, 2 usage, 3 input unreadable, 4 output not written,\n"
    "5 run failed or aborted.\n";

}  // namespace

int main(int argc, char** argv) {
    // Qt's own warnings (decoders, platform) are not for the user: every
    // failure is reported as one line naming the file and the reason.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Image format plugins need an application; drawing text (sheet) needs a
    // graphical one, which runs without a display on the offscreen platform.
    const bool drawsText = argc > 1 && (std::string(argv[1]) == "sheet" || std::string(argv[1]) == "contact");
    if (drawsText && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Held until main returns, so every command runs with a live application; Qt's constructors
    // take argc by reference and may remove the options they recognise from argv.
    std::unique_ptr<QCoreApplication> application =
        drawsText ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);

    // Built after the application, so any arguments Qt has consumed are not seen as a command.
    std::vector<std::string> args(argv + 1, argv + argc);
    // Only the program name was given.
    if (args.empty()) {
        std::cerr << kUsage;
        return kestrova::cli::kExitUsage;
    }
    // --threads N is taken from anywhere on the line, for every command.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--threads") continue;
        // A trailing "--threads" with no value gives nullopt, and it fails with the same message
        // as an out-of-range value such as 0 or 300.
        const auto threads = i + 1 < args.size() ? kestrova::cli::parseNumber(args[i + 1]) : std::nullopt;
        if (!threads || *threads < 1 || *threads > 256)
            return kestrova::cli::fail(kestrova::cli::kExitUsage, "--threads", "needs a number from 1 to 256");
        kestrova::SetExecutionThreads(*threads);
        // Drops the flag and its value. Then --i, followed by the loop's ++i, re-examines the
        // element that slid into position i; at i = 0 the unsigned value wraps and comes back to
        // 0. For example, "apply --threads 4 a b" becomes "apply a b", and index 1 ("a") is
        // checked next. Each occurrence is applied in turn.
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        --i;
    }
    // The line may have held nothing but --threads N.
    if (args.empty()) {
        std::cerr << kUsage;
        return kestrova::cli::kExitUsage;
    }
    // Copied because the next line erases the element it came from.
    const std::string command = args.front();
    args.erase(args.begin());
    // This runs after the thread options are stripped, so "--threads 2 --help" still prints the
    // usage and exits with the done code.
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << kUsage;
        return kestrova::cli::kExitDone;
    }
    if (command == "convert") return kestrova::cli::runConvert(args);
    if (command == "op") return kestrova::cli::runOp(args);
    if (command == "list") return kestrova::cli::runList(args);
    if (command == "apply") return kestrova::cli::runApply(args);
    if (command == "sheet") return kestrova::cli::runSheet(args);
    if (command == "contact") return kestrova::cli::runContact(args);
    // Any other first word, including an option such as "--json", ends here with the usage exit
    // code.
    return kestrova::cli::fail(kestrova::cli::kExitUsage, command, "unknown command (see kestrova-cli --help)");
}
