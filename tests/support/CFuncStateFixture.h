// Fixtures for code that touches CFunc's global state and the local settings store.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/CFunc.h"
#include "engine/device/PlayerPrefs.h"
#include "support/EngineTest.h"

// A fresh engine world (EngineTest) with CFunc's fields at their initial values and no
// player identity, before and after every test, so no test sees another's state.
class CFuncStateFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CFunc::ResetAllForTests();
    }
    void TearDown() override {
        // The world goes first: hooks of its objects may still write the global state.
        EngineTest::TearDown();
        CFunc::ResetAllForTests();
    }

    // A captured log line exactly equal to line, of any type.
    bool LoggedLine(std::string_view line) const {
        for (const auto& m : logs())
            if (m.condition == line) return true;
        return false;
    }
    // A captured log line containing part, of any type.
    bool LogContains(std::string_view part) const {
        for (const auto& m : logs())
            if (m.condition.find(part) != std::string::npos) return true;
        return false;
    }
};

// As above, with the settings store on a file in the test's data folder.
class CFuncSettingsFixture : public CFuncStateFixture {
protected:
    void SetUp() override {
        CFuncStateFixture::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dataFolder() / "prefs.db"));
    }

    // Closes and reopens the store file, as a restart of the client would.
    void ReopenStore() {
        engine::PlayerPrefs::Close();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dataFolder() / "prefs.db"));
    }

    // Sets the logged-in player's identity as the player state does at login.
    static void LoginAs(int64_t objectId, std::string memberId = {}) {
        CFunc::PlayerObjectIDSource = [objectId] { return objectId; };
        CFunc::PlayerMemberIDSource = [memberId] { return memberId; };
    }
};
