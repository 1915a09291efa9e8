// Frame time, as the original engine's Time class gives it. Values are fixed for
// the length of a frame, except realtimeSinceStartup, which reads the clock. Inside
// FixedUpdate, deltaTime is fixedDeltaTime and time is the fixed step's time.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled, and clamped to maximumDeltaTime before scaling.
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled time since start-up, at the start of this frame.
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float fixedTime();

    // 0 pauses scaled time (and timers, fixed steps and WaitForSeconds); values
    // below 0 or above 100 are refused with an error line.
    static float timeScale();
    static void set_timeScale(float value);

    // 1 during the first frame.
    static int32_t frameCount();

    // Default 0.02. Values of 0 or less are refused.
    static float fixedDeltaTime();
    static void set_fixedDeltaTime(float value);
    // Default 1/3 s. Values of 0 or less are refused.
    static float maximumDeltaTime();
    static void set_maximumDeltaTime(float value);

    static bool inFixedTimeStep();
};

}  // namespace engine
