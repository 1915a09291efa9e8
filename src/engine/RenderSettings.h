// The render and screen settings the game sets on the device: vertical sync, how soon the
// screen dims, and which orientations it may take. Recorded for the platform (and tests);
// the frame rate lives in Application::targetFrameRate.
#pragma once

#include <cstdint>

namespace engine {

enum class ScreenOrientation : int32_t {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

struct SleepTimeout {
    static constexpr int32_t NeverSleep = -1;
    static constexpr int32_t SystemSetting = -2;
};

class RenderSettings {
public:
    // Frames between buffer swaps; 0 is off. Default 1.
    static int32_t vSyncCount();
    static void set_vSyncCount(int32_t value);

    // Seconds before the screen dims, or a SleepTimeout value. Default SystemSetting.
    static int32_t sleepTimeout();
    static void set_sleepTimeout(int32_t value);

    // Default AutoRotation with every orientation allowed.
    static ScreenOrientation orientation();
    static void set_orientation(ScreenOrientation value);
    static bool autorotateToPortrait();
    static void set_autorotateToPortrait(bool value);
    static bool autorotateToPortraitUpsideDown();
    static void set_autorotateToPortraitUpsideDown(bool value);
    static bool autorotateToLandscapeLeft();
    static void set_autorotateToLandscapeLeft(bool value);
    static bool autorotateToLandscapeRight();
    static void set_autorotateToLandscapeRight(bool value);

    // Back to the defaults.
    static void ResetForTests();
};

}  // namespace engine
