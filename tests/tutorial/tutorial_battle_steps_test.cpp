// The tutorial battle's roster: which rows of an in-game set enter the deck and which are only
// owned, and that setting it up leaves the player's own units, deck, nickname and currencies alone.
#include <gtest/gtest.h>

#include "TutorialTestSupport.h"
#include "data/ConfigDataBase.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/UserDeckSlot.h"
#include "battle/hud/UIBattleCardSkill.h"
#include "battle/hud/UISelectedChar.h"
#include "battle/hud/UIBattleActing.h"
#include "battle/board/BoardModels.h"
#include "battle/hud/UIBattleOption.h"
#include "core/CFunc.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "engine/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "tutorial/BattleSteps.h"
#include "net/SocketRequests.h"
#include "state/RPro.h"
#include "state/qoTables.h"

namespace tutorial_battle_steps_test {

namespace {

using D = EUtil::DeckIndexType;

struct RosterCase {
    const char* name;
    std::vector<TutorialIngameInfoData> rows;
    int32_t symbolDeckIndex;
    size_t deckUnits, deckSpells, owned, ownedSpells;
};

TEST(TutorialRosterTest, RowsEnterTheDeckByPositionAndSpellsOnlyWithASymbol) {
    const RosterCase cases[] = {
        {"leader and unit in the deck", {{D::UnitLeader, 1, 1001}, {D::UnitStage, 2, 1002}}, 0, 2, 0, 2, 0},
        {"position 99 owned, not in the deck", {{D::UnitLeader, 1, 1001}, {D::UnitStage, 99, 1002}}, 0, 1, 0, 2, 0},
        {"a spell without a symbol stays out", {{D::UnitLeader, 1, 1001}, {D::SkillStage, 1, 301}}, 0, 1, 0, 1, 1},
        {"a spell with a symbol enters", {{D::UnitLeader, 1, 1001}, {D::SkillStage, 1, 301}}, 2, 1, 1, 1, 1},
        {"other deck indexes add nothing", {{D::UnitDunGeon_1, 1, 1001}}, 1, 0, 0, 0, 0},
    };
    for (const RosterCase& c : cases) {
        const Tutorial::TutorialRoster r = Tutorial::BuildTutorialRoster(c.rows, c.symbolDeckIndex, 700001);
        ASSERT_TRUE(r.deck) << c.name;
        EXPECT_EQ(r.deck->Units.size(), c.deckUnits) << c.name;
        EXPECT_EQ(r.deck->Skills.size(), c.deckSpells) << c.name;
        EXPECT_EQ(r.units.size(), c.owned) << c.name;
        EXPECT_EQ(r.spells.size(), c.ownedSpells) << c.name;
        EXPECT_EQ(static_cast<int32_t>(r.deck->Mode), 10) << c.name;
        for (const auto& u : r.units) {
            EXPECT_EQ(u->Level, 1) << c.name;
            EXPECT_EQ(u->OwnerID, 700001) << c.name;
        }
    }
    const Tutorial::TutorialRoster leader = Tutorial::BuildTutorialRoster({{D::UnitLeader, 1, 1001}, {D::UnitStage, 2, 1002}}, 0, 1);
    EXPECT_TRUE(leader.units[0]->IsLeader);
    EXPECT_FALSE(leader.units[1]->IsLeader);
}

constexpr const char* kRosterTemplate = R"({"TutorialType": 1, "steps": [
  {"kind": "IngameSetSequence", "name": "Roster", "ID": "Tuto_Battle_1", "Gold": 5, "Gem": 7},
  {"kind": "IngameSetSequence", "name": "Unknown", "ID": "No_Such_Set"},
  {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})";

class TutorialBattleStepsTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        ConfigDataBase::ResetInstanceForTests();
        ConfigDataBase::I().InitDataTable(ReadTableFixture("configClient"));
        AddTemplates({{"Tuto_Roster", kRosterTemplate}});
        Tutorial::TutorialRoster::Current().reset();
    }
    void TearDown() override {
        Tutorial::TutorialRoster::Current().reset();
        ConfigDataBase::ResetInstanceForTests();
        TutorialTest::TearDown();
    }
};

TEST_F(TutorialBattleStepsTest, TheRosterIsKeptApartFromThePlayerState) {
    ASSERT_TRUE(t->Userinfo);
    const auto unitsBefore = t->Units;
    const std::string nameBefore = t->Userinfo->NickName;
    const auto goldBefore = t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold);
    ASSERT_TRUE(C().TutorialStart("Tuto_Roster"));
    RunFrames(2);
    // A set the table lacks ends its step and keeps the roster already made.
    EXPECT_EQ(Current(), "Hold");
    const auto& roster = Tutorial::TutorialRoster::Current();
    ASSERT_TRUE(roster.has_value());
    EXPECT_EQ(roster->deck->Units.size(), 1u);
    EXPECT_EQ(roster->units.size(), 2u);
    EXPECT_EQ(roster->gold, 5);
    EXPECT_EQ(roster->gem, 7);
    EXPECT_EQ(t->Units, unitsBefore) << "the player's owned units are untouched";
    EXPECT_EQ(t->Userinfo->NickName, nameBefore);
    EXPECT_EQ(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold), goldBefore);
}

// A battle's completion tells the running tutorial once, before its result: the end is kept for
// the wait after a step that is not one, and reaches a wait that is current.
TEST_F(TutorialBattleStepsTest, ABattlesCompletionReportsItsEndToTheTutorialOnce) {
    AddTemplates({{"Tuto_End", R"({"TutorialType": 1, "steps": [
      {"kind": "TutorialBattleStartSequence", "name": "Battle"},
      {"kind": "ActionWaitSequence", "name": "Ended", "waitAction": 2},
      {"kind": "ActionWaitSequence", "name": "Again", "waitAction": 2},
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})"}});
    ASSERT_TRUE(C().TutorialStart("Tuto_End"));
    ASSERT_EQ(Current(), "Battle");
    stage->BattleComplete(nullptr);
    EXPECT_EQ(Group()->waitActions, (std::vector<Tutorial::WaitAction>{Tutorial::WaitAction::BattleEnd}));
    Group()->NextSequence();
    EXPECT_EQ(Current(), "Again") << "one end kept for the first wait, none for the second";
    stage->BattleComplete(nullptr);
    EXPECT_EQ(Current(), "Hold");
}

// Outside a battle, or with a unit, block or card the board does not hold, a battle touch hands
// the battle nothing: the touch is ignored and the step ends by its watchdog.
TEST_F(TutorialBattleStepsTest, ABattleTouchWithoutItsTargetWaitsForItsWatchdog) {
    AddTemplates({{"Tuto_NoBoard", R"({"TutorialType": 1, "steps": [
      {"kind": "SkillCardClickSequence", "name": "Card", "skillId": 999},
      {"kind": "UnitClickSequence", "name": "Unit", "unitId": 1001},
      {"kind": "BlockClickSequence", "name": "Block", "blockID": 6},
      {"kind": "AiSequence", "name": "Ai", "CommandType": 2},
      {"kind": "UnitSaySequence", "name": "Say", "unitId": 1001, "sayKey": "Txt_Say", "wait": true},
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})"}});
    ASSERT_TRUE(C().TutorialStart("Tuto_NoBoard"));
    RunFrames(2);
    for (const char* step : {"Card", "Unit", "Block", "Ai", "Say"}) {
        EXPECT_EQ(Current(), step);
        Group()->OnPress(nullptr, true);
        Group()->OnPress(nullptr, false);
        Group()->OnClick(nullptr);
        EXPECT_EQ(Current(), step) << "a touch with nothing to touch does not end the step";
        RunFrames(static_cast<int>(Tutorial::kBattleClickLimit / kFrame) + 5);
    }
    EXPECT_EQ(Current(), "Hold");
}


// The information steps: a closing step ends at once; a unit the board does not hold, or a
// missing selected-unit panel, leaves the step waiting for its watchdog whatever is touched; an
// empty hand gives way on the first press.
TEST_F(TutorialBattleStepsTest, InformationStepsCloseAtOnceAndWaitOutAMissingTarget) {
    AddTemplates({{"Tuto_Info", R"({"TutorialType": 1, "steps": [
      {"kind": "SkillIngameInfoSequence", "name": "CardOff", "IsOn": false, "addPosY": -50},
      {"kind": "UnitIngameSkillSequence", "name": "SkillOff", "IsOn": false},
      {"kind": "UnitIngameInfoSequence", "name": "UnitInfo", "blockId": 7},
      {"kind": "UnitIngameInfoSequence", "name": "UnitInfoOff", "blockId": 7, "IsOn": false},
      {"kind": "UnitIngameClassSequence", "name": "UnitClass", "blockId": 7},
      {"kind": "UnitIngameSkillSequence", "name": "NoPanel"},
      {"kind": "SkillIngameInfoSequence", "name": "EmptyHand"},
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})"}});
    engine::GameObject* hud = engine::GameObject::Create("HUD");
    ::UIBattleCardSkill* hand = ::UIBattleCardSkill::BuildInto(*hud);
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(C().TutorialStart("Tuto_Info"));
    RunFrames(2);
    EXPECT_EQ(Current(), "UnitInfo") << "the closing steps end without a touch";
    for (const char* step : {"UnitInfo", "UnitInfoOff", "UnitClass", "NoPanel"}) {
        EXPECT_EQ(Current(), step);
        Group()->OnPress(nullptr, true);
        Group()->OnPress(nullptr, false);
        EXPECT_EQ(Current(), step) << "a touch with nothing to open does not end the step";
        RunFrames(static_cast<int>(Tutorial::kBattleClickLimit / kFrame) + 5);
    }
    EXPECT_EQ(Current(), "EmptyHand");
    Group()->OnPress(nullptr, true);
    RunFrames(1);
    EXPECT_EQ(Current(), "Hold") << "a hand without a card ends the step on the press";
    engine::Object::Destroy(hud);
}

// The skill details of the selected unit open on the press, lifted and drawn above the overlay,
// stay open for the dialogue, and a closing step puts them back where they were, among the popups.
TEST_F(TutorialBattleStepsTest, TheSelectedUnitsSkillDetailsOpenAboveTheOverlayAndGoBack) {
    AddTemplates({{"Tuto_SkillInfo", R"({"TutorialType": 1, "steps": [
      {"kind": "UnitIngameSkillSequence", "name": "SkillOn", "addPosY": 120},
      {"kind": "ActionWaitSequence", "name": "Talk", "waitAction": 10},
      {"kind": "UnitIngameSkillSequence", "name": "SkillOff", "IsOn": false},
      {"kind": "ActionWaitSequence", "name": "Hold", "Wait": true}]})"}});
    engine::GameObject* hud = engine::GameObject::Create("HUD");
    ::UISelectedChar* panel = ::UISelectedChar::BuildInto(*hud);
    ASSERT_NE(panel, nullptr);
    BattleCommon::BattleUnitInfo unit;
    panel->Initialize(&unit);
    const engine::Vector3 home = panel->Skill_Info->transform()->localPosition();
    ASSERT_TRUE(C().TutorialStart("Tuto_SkillInfo"));
    RunFrames(2);
    ASSERT_EQ(Current(), "SkillOn");
    Group()->OnPress(nullptr, true);
    RunFrames(1);
    EXPECT_EQ(Current(), "Talk") << "the step ends on the press";
    EXPECT_TRUE(panel->Skill_Info->activeSelf());
    EXPECT_FLOAT_EQ(panel->Skill_Info->transform()->localPosition().y, home.y + 120);
    auto* layer = panel->Skill_Info->GetComponent<engine::ui::UIPanel>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->sortingLayerName, "UIPopupUpUP");
    EXPECT_GT(layer->sortKey().layer, engine::ui::UIPanel::SortingLayerRank("")) << "drawn above the tutorial's overlay";
    EXPECT_FALSE(panel->gameObject()->GetComponent<engine::ui::UIPanel>()) << "only the details are raised";
    Report(static_cast<Tutorial::WaitAction>(10));
    RunFrames(2);
    EXPECT_EQ(Current(), "Hold");
    EXPECT_FALSE(panel->Skill_Info->activeSelf());
    EXPECT_FLOAT_EQ(panel->Skill_Info->transform()->localPosition().y, home.y);
    EXPECT_EQ(layer->sortingLayerName, "UIPopupBase") << "back among the popups";
    engine::Object::Destroy(hud);
}

// Outside a battle the skill lessons have nothing to change: each ends at once, and the one on a
// timer (the passive marks on) ends after its time.
TEST_F(TutorialBattleStepsTest, TheSkillLessonsOutsideABattleEndAndGoOn) {
    AddTemplates({{"Tuto_Skills", R"({"TutorialType": 1, "steps": [
      {"kind": "SetUnitSkillCountSequence", "name": "Near", "unitId": 1001, "count": 0},
      {"kind": "SetUnitSkillActiveSequence", "name": "Ready", "unitId": 1001},
      {"kind": "MagneticFieldOnSequence", "name": "Field"},
      {"kind": "IngamePassiveEffectSequence", "name": "MarksOff", "active": false},
      {"kind": "IngameTutoPassiveOffSequence", "name": "EffectsOff"},
      {"kind": "IngamePassiveEffectSequence", "name": "MarksOn", "active": true, "OffTime": 1.0},
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})"}});
    ASSERT_TRUE(C().TutorialStart("Tuto_Skills"));
    RunFrames(3);
    EXPECT_EQ(Current(), "MarksOn");
    RunFrames(static_cast<int>(1.1 / kFrame));
    EXPECT_EQ(Current(), "Hold");
}

// While a tutorial runs, the battle panels show what its script set: the job icon and rest mark
// flags in place of the stored ones, and with the zoomed gauge a fresh effect per changed point of
// the player's row (the pooled ones stay for the opponent's row and for a battle without it).
TEST_F(TutorialBattleStepsTest, TheBattlePanelsFollowTheTutorialsFlagsWhileItRuns) {
    using Tutorial::CFuncTutorial;
    CFunc::SetLocalMemoryBool("ShowJobToggle", true);
    CFunc::SetLocalMemoryBool("ShowConditionToggle", true);
    CFuncTutorial::battleChJobMark = false;
    CFuncTutorial::battleChSkill = false;
    CFuncTutorial::zoomSpReduce = true;
    auto flags = [] {
        const auto f = BattleClient::Board::Model_Unit::ShownChInfoFlags();
        return std::pair{f.job, f.condition};
    };
    EXPECT_EQ(flags(), std::pair(true, true)) << "no tutorial: the stored flags";
    ::UIBattleActing::SetActive(true);
    ::UIBattleActing* gauge = ::UIBattleActing::GetInst();
    ASSERT_NE(gauge, nullptr);
    auto activeNamed = [](const std::vector<engine::GameObject*>& marks, const std::string& name) {
        int32_t n = 0;
        for (engine::GameObject* mark : marks)
            for (int32_t k = 0; k < mark->transform()->parent()->childCount(); ++k) {
                engine::GameObject* c = mark->transform()->parent()->GetChild(k)->gameObject();
                if (c->name() == name && c->activeSelf()) ++n;
            }
        return n;
    };
    AddTemplates({{"Tuto_Flags", R"({"TutorialType": 1, "steps": [
      {"kind": "ActionWaitSequence", "name": "Hold", "Wait": true}]})"}});
    ASSERT_TRUE(C().TutorialStart("Tuto_Flags"));
    RunFrames(2);
    EXPECT_EQ(flags(), std::pair(false, false));
    gauge->Init();
    gauge->SetActing_T(2, BattleCommon::TeamIndex::First, false, 0);
    EXPECT_EQ(activeNamed(gauge->myActingPoints, "fx_AP_Begin"), 2) << "two new gain effects";
    for (engine::GameObject* fx : gauge->myActingBeginEffects) EXPECT_FALSE(fx->activeSelf()) << "the pooled ones rest";
    gauge->SetActing_T(1, BattleCommon::TeamIndex::First, false, 0);
    EXPECT_EQ(activeNamed(gauge->myActingPoints, "fx_AP_Use"), 1);
    gauge->SetActing_T(1, BattleCommon::TeamIndex::Second, false, 0);
    EXPECT_EQ(activeNamed(gauge->enemyActingPoints, "fx_AP_Begin"), 1) << "the opponent's row restarts its pooled effect";
    EXPECT_TRUE(gauge->enemyActingBeginEffects[0]->activeSelf());
    CFuncTutorial::battleChJobMark = CFuncTutorial::battleChSkill = true;
    CFuncTutorial::zoomSpReduce = false;
}

// The save of the first two tutorials hides the selected-unit panel they leave on screen;
// with no panel shown the save changes nothing.
TEST_F(TutorialBattleStepsTest, TheSaveReplyHidesTheSelectedUnitPanel) {
    Tutorial::WireHooks();
    const auto& hide = SocketRequestHooks::Get().hideSelectedChar;
    ASSERT_TRUE(hide);
    hide();
    EXPECT_FALSE(::UISelectedChar::GetActive());
    engine::GameObject* hud = engine::GameObject::Create("HUD");
    ASSERT_NE(::UISelectedChar::BuildInto(*hud), nullptr);
    ASSERT_TRUE(::UISelectedChar::GetActive());
    hide();
    EXPECT_FALSE(::UISelectedChar::GetActive());
    engine::Object::Destroy(hud);
}

// The introduction's save marks the device and the cleared tutorial, puts the selected-unit panel
// away and goes on; without a tutorial row it saves nothing and leaves the panel.
TEST_F(TutorialBattleStepsTest, TheIntroductionSaveMarksTheDeviceAndPutsTheUnitPanelAway) {
    AddTemplates({{"Tuto_IntroSave", R"({"steps": [
      {"kind": "FirstTutorialSaveSequence", "name": "Save"},
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})"}});
    engine::GameObject* hud = engine::GameObject::Create("HUD");
    ASSERT_NE(::UISelectedChar::BuildInto(*hud), nullptr);
    ASSERT_TRUE(C().TutorialStart(std::string("Tuto_IntroSave")));
    EXPECT_EQ(Current(), "Hold");
    EXPECT_TRUE(::UISelectedChar::GetActive()) << "no row: the step only ends";
    EXPECT_FALSE(CFunc::GetLocalMemoryBool("IntroTuto_0"));
    C().TutorialEnd(true);

    TutorialSequenceData row;
    row.ID = 4242;
    C().CurrentTutorialData = row;
    ASSERT_TRUE(C().TutorialStart(std::string("Tuto_IntroSave")));
    EXPECT_EQ(Current(), "Hold");
    EXPECT_FALSE(::UISelectedChar::GetActive());
    EXPECT_TRUE(CFunc::GetLocalMemoryBool("IntroTuto_4242"));
    if (const qoTables* t = RPro::LT()) {
        EXPECT_EQ(t->LastClearTutorialID, 4242);
    }
    C().TutorialEnd(true);
    engine::Object::Destroy(hud);
}

}  // namespace

}  // namespace tutorial_battle_steps_test
