// For the targets over client code: quiet logs everywhere, and the engine's world on a manual
// clock, as the tests have it. Once per process.
#pragma once

#include <memory>

#include "FuzzInput.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace fuzz {

inline void QuietWorld() {
    static const bool once = [] {
        QuietLogs();
        engine::EngineLog::SetEchoToStdout(false);
        engine::Runtime::Init(std::make_unique<engine::ManualClock>());
        return true;
    }();
    (void)once;
}

}  // namespace fuzz
