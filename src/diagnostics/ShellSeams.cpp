#include "diagnostics/ShellSeams.h"

namespace ShellSeams {

// Registered with the hook registry by the shell (devtools/ShellCommand.cpp), which names them.
Hooks& hooks() {
    static Hooks hooks;
    return hooks;
}

}  // namespace ShellSeams
