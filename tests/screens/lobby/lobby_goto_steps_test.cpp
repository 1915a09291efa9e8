// The lobby's jumps to a content after a battle: what each asks the server for, in which order,
// and what needs the lobby HUD.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyTestSupport.h"
#include "net/SocketManager.h"
#include "screens/units/UIUnitList.h"
#include "state/LobbyEvents.h"

namespace lobby_goto_steps_test {

namespace {

class GoToStepsTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        socket = managers->AddComponent<SocketManager>();
    }
    std::vector<std::string> Sent() {
        std::vector<std::string> events;
        for (const auto& e : socket->savedEmits) events.push_back(e.ev);
        socket->savedEmits.clear();
        return events;
    }

    SocketManager* socket = nullptr;
};

// After a daily dungeon the adventure hub is asked for first, so that the dungeon's screen
// reopens over it; the step ends at once.
TEST_F(GoToStepsTest, TheDailyJumpAsksForTheHubThenTheRun) {
    for (const bool win : {true, false}) {
        Queue(std::make_shared<DailyBattleEvent>(win));
        events->StartEvent(false, CustomEventActiveSceneType::Lobby);
        EXPECT_EQ(Sent(), (std::vector<std::string>{"contents:info", "dailyBattle:infoRe"})) << win;
        EXPECT_EQ(socket->SendContentsInfo_GoContents, static_cast<int32_t>(EUtil::UserContents::NoContents));
        EXPECT_EQ(events->CurrentEvent_(), nullptr);
    }
}

// The unit and spell jumps go through the lobby HUD's manager button: without the HUD they open
// nothing and end.
TEST_F(GoToStepsTest, TheUnitAndSpellJumpsNeedTheLobbyHud) {
    for (auto step : {std::shared_ptr<CustomEvent>(std::make_shared<GoToUnitEvent>()),
                      std::shared_ptr<CustomEvent>(std::make_shared<GoToSpellEvent>())}) {
        Queue(step);
        events->StartEvent(false, CustomEventActiveSceneType::Lobby);
        Frame();
        EXPECT_TRUE(step->IsEnded()) << static_cast<int32_t>(step->Type);
    }
    EXPECT_FALSE(UIUnitList::GetActive());
    EXPECT_FALSE(UIUnitListPopup::GetActive());
    EXPECT_EQ(events->CurrentEvent_(), nullptr);
}

}  // namespace

}  // namespace lobby_goto_steps_test
