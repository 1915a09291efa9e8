#include "EngineTest.h"

#include <stdlib.h>

#include "core/HookRegistry.h"
#include "engine/DataPaths.h"
#include "engine/Device.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "ui/framework/PromptBindings.h"

void EngineTest::ResetEngineState() {
    engine::Runtime::ResetForTests();
    // Every hook unset, after the objects (their teardown may still call them).
    HookRegistry::ResetAll();
    // The rooms below the UI show the framework's own popups, as in a running client.
    PromptBindings::Bind();
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::DeleteAll();
    engine::DataPaths::ResetForTests();
    engine::Device::ResetForTests();
}

void EngineTest::SetUp() {
    engine::EngineLog::SetEchoToStdout(false);
    logListener_ = engine::EngineLog::AddListener([this](const engine::LogMessage& m) {
        std::lock_guard<std::mutex> lock(logMutex_);
        logs_.push_back(m);
    });
    ResetEngineState();
    std::string pattern = (std::filesystem::temp_directory_path() / "tov-engine-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dataFolder_ = pattern;
    engine::DataPaths::SetPersistentDataPath(dataFolder_);
}

void EngineTest::TearDown() {
    // Objects go first, while the test's own state is still alive for their hooks.
    ResetEngineState();
    std::error_code ec;
    std::filesystem::remove_all(dataFolder_, ec);
    engine::EngineLog::RemoveListener(logListener_);
    engine::EngineLog::SetEchoToStdout(true);
}

engine::ManualClock& EngineTest::clock() {
    return *engine::Runtime::manualClock();
}

void EngineTest::Frame(double dt) {
    engine::Runtime::RunFrames(1, dt);
}

void EngineTest::RunFrames(int n, double dt) {
    engine::Runtime::RunFrames(n, dt);
}

std::vector<engine::LogMessage> EngineTest::logs() const {
    std::lock_guard<std::mutex> lock(logMutex_);
    return logs_;
}

int EngineTest::CountLogs(engine::LogType type, std::string_view part) const {
    std::lock_guard<std::mutex> lock(logMutex_);
    int n = 0;
    for (const auto& m : logs_) {
        if (m.type == type && m.condition.find(part) != std::string::npos) ++n;
    }
    return n;
}

void EngineTest::ClearLogs() {
    std::lock_guard<std::mutex> lock(logMutex_);
    logs_.clear();
}
