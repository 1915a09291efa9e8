// The fixture for code that runs on the engine: a fresh world on a manual clock, a
// temporary persistent-data folder (removed afterwards), the engine's global state
// (settings store, device facts, data folders) back at its defaults, every hook of the client
// unset (HookRegistry) but the prompts (bound to the UI framework's popups), and every log line
// captured instead of printed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"

class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;  // a whole number of microseconds

    void SetUp() override;
    void TearDown() override;

    static engine::ManualClock& clock();
    // Advances the clock by dt and runs one frame.
    static void Frame(double dt = kFrame);
    static void RunFrames(int n, double dt = kFrame);

    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    std::vector<engine::LogMessage> logs() const;
    // Lines of that type containing part.
    int CountLogs(engine::LogType type, std::string_view part = {}) const;
    bool Logged(engine::LogType type, std::string_view part) const { return CountLogs(type, part) > 0; }
    void ClearLogs();

private:
    static void ResetEngineState();

    std::filesystem::path dataFolder_;
    int logListener_ = 0;
    mutable std::mutex logMutex_;
    std::vector<engine::LogMessage> logs_;
};
