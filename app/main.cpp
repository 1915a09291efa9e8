// The client executable: reads the command line, then runs the game's frame loop.
#include <iostream>
#include <string>
#include <vector>

#include "app/ClientApp.h"
#include "app/ClientOptions.h"
#include "engine/render/DrawingLeakSuppressions.h"

int main(int argc, char** argv) {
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
