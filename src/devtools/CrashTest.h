// Crash tests of a development build. On the device they end the process with a crash report:
// Crasher raises a native exception through the Windows kernel library, CrashTest hands an
// exception to the Java main thread's uncaught-exception handler. This platform has neither, so
// both log that the crash was not made and the game goes on.
#pragma once

#include <cstdint>

#include "engine/Component.h"

class Crasher : public engine::MonoBehaviour {
public:
    // The kernel library's RaiseException; unavailable here (logged).
    static void RaiseException(uint32_t code, uint32_t flags, uint32_t argumentCount, uintptr_t arguments);
    // Raises the exception 13 with no flags and no arguments.
    void Start() override;
};

class CrashTest {
public:
    static void Crash_Fire();
};
