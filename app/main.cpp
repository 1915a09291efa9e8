// The client executable: reads the command line, then runs the game's frame loop.
#include <iostream>
#include <string>
#include <vector>

#include "app/ClientApp.h"
#include "app/ClientOptions.h"
#include "engine/render/DrawingLeakSuppressions.h"

#if defined(__clang__) && defined(TOV_COVERAGE)
#include <unistd.h>

#include <csignal>

// The road-coverage build (scripts/road-coverage): a client stopped at a road's time limit still
// writes what it ran; the profile runtime writes only at a normal exit.
extern "C" int __llvm_profile_write_file(void);
static void WriteProfileAndStop(int signal) {
    __llvm_profile_write_file();
    _exit(128 + signal);
}
#endif

int main(int argc, char** argv) {
#if defined(__clang__) && defined(TOV_COVERAGE)
    std::signal(SIGTERM, WriteProfileAndStop);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::string> problems;
    ClientOptions options = ClientOptions::Parse(args, problems);
    // A command line that cannot be taken as given is not run: a mistyped limit would otherwise
    // run without one.
    if (!problems.empty()) {
        std::cerr << ClientOptions::UsageError(problems);
        return ClientOptions::kUsageExitCode;
    }
    if (options.help) {
        std::cout << ClientOptions::HelpText();
        return 0;
    }
    return ClientApp::Run(options, problems);
}
