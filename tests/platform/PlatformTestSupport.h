// A clean platform-bridge world per test: the engine fixture with the debug log on, the host
// bridge holding only the SDK stand-in (reset), no bridge object, development SDK settings and
// the push-messaging stand-in at its start.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/TovGameOption.h"
#include "engine/GameObject.h"
#include "engine/host/HostBridge.h"
#include "engine/host/PushMessaging.h"
#include "engine/host/SdkStandIn.h"
#include "platform/AuthManager.h"
#include "platform/VXPlugController.h"
#include "platform/VarroplexSettings.h"
#include "support/EngineTest.h"

class PlatformTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Clean();
        TovGameOption::BuildValues values;
        values.debugLog = true;
        engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>(values);
    }
    void TearDown() override {
        VXPlugController::ResetForTests();
        EngineTest::TearDown();
        Clean();
    }
    static void Clean() {
        VXPlugController::ResetForTests();
        engine::HostBridge::ResetForTests();
        engine::SdkStandIn::Shared().Reset();
        engine::SdkStandIn::Install();
        engine::PushMessaging::ResetForTests();
        VarroplexSettings::ResetForTests();
    }
    static engine::SdkStandIn& sdk() { return engine::SdkStandIn::Shared(); }
    static VXPlugController& bridge() { return *VXPlugController::Instance(); }

    bool AnyContains(std::string_view part) const {
        for (const auto& m : logs())
            if (m.condition.find(part) != std::string::npos) return true;
        return false;
    }
    int CountContains(std::string_view part) const {
        int n = 0;
        for (const auto& m : logs())
            if (m.condition.find(part) != std::string::npos) ++n;
        return n;
    }
    // Delivers a whole answer or a part as the host does, and lets it arrive.
    void Answer(const std::string& msg, bool part = false) {
        sdk().SendRaw(msg, part);
        Frame();
    }
};
