/*
 * Answers two crash requests with an error log and an ordinary return, so code after either call
 * still runs.
 */
#include "devtools/CrashTest.h"

#include <string>

#include "diagnostics/Debug.h"

void Crasher::RaiseException(uint32_t code, uint32_t flags, uint32_t argumentCount, uintptr_t arguments) {
    (void)flags;
    (void)argumentCount;
    (void)arguments;
    Debug::LogError("Crasher: RaiseException (" + std::to_string(code) +
                    ") needs kernel32.dll, which this platform does not have; no crash was made");
}

void Crasher::Start() {
    // Only the code, 13, reaches the log; the other arguments are dropped.
    RaiseException(13, 0, 0, 1);
}

void CrashTest::Crash_Fire() {
    Debug::LogError("CrashTest: there is no Java main thread on this platform; no crash was made");
}
