// Shared fixture of the request tests: the connection fixture with a signed-in player whose known
// state is made anew for each test, the screen calls the handlers make recorded (with the screens
// a test says are open), the emits the socket manager kept as text, and every log line printed
// when a test fails.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "net/ContentRequests.h"
#include "net/NetTestSupport.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"

class PlayerNetTest : public NetTest {
protected:
    static constexpr int64_t kPlayerId = 700001;

    qoTables* t = nullptr;
    // "Call {argument}" per screen call (after RecordScreens).
    std::vector<std::string> screens;
    // The screens reported open (after RecordScreens).
    std::vector<std::string> open;

    void SetUp() override {
        NetTest::SetUp();
        SignIn(kPlayerId);
    }

    void TearDown() override {
        if (HasFailure())
            for (const auto& m : logs()) std::cerr << "  log: " << m.condition << "\n";
        BattleContentHooks::ResetForTests();
        qoDB::mgr::ResetForTests();
        NetTest::TearDown();
    }

    // A fresh known state for the player with this id, as the login leaves it.
    void SignIn(int64_t id) {
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        t = RPro::LT();
        userId = id;
        t->Userinfo->ObjectID = id;
    }

    void RecordScreens() {
        auto& h = BattleContentHooks::Get();
        h.screen = [this](std::string_view call, const SocketJSONObject::Ptr& arg) {
            screens.push_back(std::string(call) + (arg ? " " + arg->Print() : std::string()));
        };
        h.isOpen = [this](std::string_view s) { return std::find(open.begin(), open.end(), s) != open.end(); };
    }

    // The emits kept by the socket manager, "event data" each (a missing data as noData).
    std::vector<std::string> KeptEmits(std::string_view noData = "") const {
        std::vector<std::string> out;
        for (const auto& s : manager->savedEmits)
            out.push_back(s.ev + " " + (s.data ? s.data->Print() : std::string(noData)));
        return out;
    }
};
