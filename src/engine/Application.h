// The application's state as game code sets and reads it: quit requests, pause and
// quit events, and the settings it records for the platform (run in background,
// target frame rate), which the main loop honours.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Application {
public:
    // Asks the main loop to end after this frame; OnApplicationQuit runs first.
    static void Quit();
    static bool isQuitting();
    static bool isPlaying() { return true; }

    // Recorded for the platform; the stand-in keeps running frames either way.
    static bool runInBackground();
    static void set_runInBackground(bool value);

    // Frames per second the main loop paces itself to; 0 or less means the mobile
    // platform's default of 30. Default -1.
    static int32_t targetFrameRate();
    static void set_targetFrameRate(int32_t value);

    static bool isPaused();

    // The application's identifier in the app stores (its store page's address names it).
    static std::string identifier();
    static void set_identifier(std::string value);

    // Called after every behaviour's OnApplicationQuit. Answers a handle for removal.
    static int32_t AddQuittingListener(std::function<void()> listener);
    static void RemoveQuittingListener(int32_t handle);
    // Called after every behaviour's OnApplicationPause, with the new state.
    static int32_t AddPauseListener(std::function<void(bool paused)> listener);
    static void RemovePauseListener(int32_t handle);
};

}  // namespace engine
