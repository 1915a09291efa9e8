// The HUD on the real board in a local story battle: a card of the hand is dragged through the
// widget driver from where the HUD draws it onto the board (a drop on a lit target plays it once,
// a drop elsewhere puts it back in the fan), and the log panel shows the board's battle log.
#include <gtest/gtest.h>

#include <memory>

#include "../board/BoardFixture.h"
#include "battle/board/UICutScene_Storymode.h"
#include "battle/hud/BattleHudNeighbours.h"
#include "battle/hud/HudPresenter.h"
#include "battle/hud/UIBattleCardSkill.h"
#include "battle/hud/UIBattleLog.h"
#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UIGuide.h"
#include "battle/hud/UI_Battle.h"
#include "battle/hud/UISkill_Info.h"
#include "battle/hud/UIUnit_Info.h"
#include "battle/hud/UI_Icon_Char.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UIFrameworkHooks.h"

namespace board_test {
namespace {

using BattleCommon::ShowBlockType;
using BattleCommon::UiInputState;

class HudOnBoardTest : public BoardBattleTest {
protected:
    engine::GameObject* uiRoot = nullptr;
    std::unique_ptr<HudPresenter> realHud;

    void TearDown() override {
        total.reset();
        realHud.reset();
        board.reset();
        if (uiRoot) engine::Object::DestroyImmediate(uiRoot);
        BoardBattleTest::TearDown();
    }

    void StartWithHud() {
        battle_hud::WireUiNeighbours();
        uiRoot = engine::ui::Build::Root("UI Root")->gameObject();
        engine::GameObject* hudObject =
            engine::Object::Instantiate(UIFrameworkHooks::ResolveTemplate("ui", "HUD_Battle"));
        ASSERT_NE(hudObject, nullptr);
        hudObject->transform()->SetParent(uiRoot->transform(), false);
        realHud = std::make_unique<HudPresenter>(hudObject, HudPresenter::SceneLinks{});
        board = BoardPresenter::Create();
        scene = std::make_unique<ScenePresenter>(*board, *realHud);
        total = std::make_unique<GameLogic_Total>(StorySetup(1), *scene, clock, reports, nullptr);
        board->Bind(*total);
        reports.answer = total.get();
        total->GameStart(WithAreas(SmallStage()));
        auto& q = client().ActionController();
        q.SkipWaits = true;
        q.OnCommandStart = [this](const BattleActionCommand& cmd) { ++started[cmd.ActionType]; };
        client().AfterStageSetting();
        // The hand deals its cards one after another.
        RunFrames(400);
    }

    UIBattleCardSkill& Hand() { return *UIBattleCardSkill::GetInst(); }
    // A dealt card the action points pay for.
    UIBattleCardSlot* PlayableSlot() {
        for (UIBattleCardSlot* s : Hand().GetTotalCards())
            if (s->skill && s->skill->Skill && s->skill->Skill->SkillAP() <= client().ActionPoint() && !s->Locked())
                return s;
        return nullptr;
    }
    // Presses the card where the HUD draws it and moves it over the board (the drag is held).
    void PickUp(UIBattleCardSlot& slot, engine::Vector2 over) {
        const engine::Vector2 from = UIDriver::ScreenPointOf(slot.gameObject());
        ASSERT_EQ(UICamera::HitTest(from), slot.gameObject()) << "the card takes the touch where it is drawn";
        UICamera::ProcessPress(0, from);
        UICamera::ProcessMove(0, from + engine::Vector2{0.0f, 40.0f});
        UICamera::ProcessMove(0, over);
    }
};

TEST_F(HudOnBoardTest, ACardDroppedOnALitTargetIsPlayedOnceAndOneDroppedElsewhereGoesBack) {
    QuietLog quiet;
    StartWithHud();
    UIBattleCardSlot* slot = PlayableSlot();
    ASSERT_NE(slot, nullptr) << "the hand holds the drawn cards";
    const int32_t card = slot->SkilllOrigin;
    const engine::Vector3 rest = slot->transform()->localPosition();

    // Dropped beside the board: nothing is sent and the card lies in its place again.
    PickUp(*slot, ScreenOfBlock(13));
    ASSERT_EQ(input().draggingSkill, card);
    EXPECT_FALSE(slot->isDraggingEnd);
    EXPECT_FALSE(BlocksShowing(ShowBlockType::UseCardSkill).empty());
    const int uses = started[BattleCommon::ActionType::UseCardSkill];
    UICamera::ProcessRelease(0, engine::Vector2{5.0f, 5.0f});
    Frame();
    EXPECT_EQ(started[BattleCommon::ActionType::UseCardSkill], uses);
    EXPECT_NE(state().GetCardSkillInfo(card), nullptr);
    EXPECT_EQ(input().draggingSkill, 0);
    EXPECT_EQ(input().uiInputState(), UiInputState::InputWait);
    EXPECT_EQ(slot->SkilllOrigin, card);
    EXPECT_EQ(slot->transform()->localPosition(), rest) << "back in the fan";
    EXPECT_TRUE(slot->isDraggingEnd);
    EXPECT_EQ(Hand().SelectIndex, -1);

    // Dropped on a lit target: the card is played once and leaves the hand.
    PickUp(*slot, ScreenOfBlock(13));
    const std::vector<int32_t> targets = BlocksShowing(ShowBlockType::UseCardSkill);
    ASSERT_FALSE(targets.empty());
    UICamera::ProcessMove(0, ScreenOfBlock(targets.front()));
    UICamera::ProcessRelease(0, ScreenOfBlock(targets.front()));
    EXPECT_EQ(started[BattleCommon::ActionType::UseCardSkill], uses + 1);
    EXPECT_EQ(state().GetCardSkillInfo(card), nullptr);
    RunFrames(200);
    EXPECT_EQ(started[BattleCommon::ActionType::UseCardSkill], uses + 1);
    EXPECT_EQ(Hand().Cards.count(card), 0u) << "the played card left the hand";
    EXPECT_EQ(slot->drag->skill, 0);
}

// Holding one of the player's units opens its unit card; letting go closes it. Pressing a card
// of the hand opens its skill panel; letting go closes that too.
TEST_F(HudOnBoardTest, HoldingAUnitOpensItsCardAndPressingACardOpensItsSkillPanel) {
    QuietLog quiet;
    StartWithHud();
    // A unit of the player's whose touch is not covered by the hand.
    engine::Vector2 at{};
    int32_t held = 0;
    for (int32_t id : Units(true)) {
        at = UIDriver::ScreenPointOf(UnitTouch(id));
        if (UICamera::HitTest(at) == UnitTouch(id)) {
            held = id;
            break;
        }
    }
    ASSERT_NE(held, 0);
    // The unit's floating icon, which the UI root would make, somewhere on the screen.
    engine::GameObject* iconObject = engine::GameObject::Create("my_icon");
    iconObject->AddComponent<UI_Icon_Char>();
    iconObject->transform()->set_position({0.2f, -0.1f, 0.0f});
    board->Registry()->GetUnit(held)->iconObject = engine::Ref<engine::GameObject>(iconObject);
    UICamera::ProcessPress(0, at);
    RunFrames(30);
    ASSERT_NE(UIUnit_Info::GetInst(), nullptr) << "the held unit's card";
    EXPECT_TRUE(UIUnit_Info::GetInst()->Shown());
    const engine::Vector3 placed = UIUnit_Info::GetInst()->transform()->localPosition();
    UICamera::ProcessRelease(0, at);
    RunFrames(5);
    EXPECT_TRUE(!UIUnit_Info::GetInst() || !UIUnit_Info::GetInst()->Shown());
    // Held again: placed by the unit's icon afresh, not moved on from where it was.
    UICamera::ProcessPress(0, at);
    RunFrames(30);
    ASSERT_TRUE(UIUnit_Info::GetInst()->Shown());
    EXPECT_EQ(UIUnit_Info::GetInst()->transform()->localPosition(), placed);
    UICamera::ProcessRelease(0, at);
    RunFrames(5);

    UIBattleCardSlot* slot = PlayableSlot();
    ASSERT_NE(slot, nullptr);
    const engine::Vector2 card = UIDriver::ScreenPointOf(slot->gameObject());
    UICamera::ProcessPress(0, card);
    RunFrames(30);
    ASSERT_NE(UISkill_Info::GetInst(), nullptr) << "the pressed card's skill panel";
    EXPECT_TRUE(UISkill_Info::GetInst()->Shown());
    UICamera::ProcessRelease(0, card);
    RunFrames(5);
    EXPECT_TRUE(!UISkill_Info::GetInst() || !UISkill_Info::GetInst()->Shown());
    EXPECT_TRUE(realHud->Unhandled().empty()) << realHud->Unhandled().front();
}

// Ten seconds of the player's turn without input place the idle guide over the floating icon of
// the unit the battle picks; the opponent's units being shown put it off and the count restarts.
TEST_F(HudOnBoardTest, TheIdleGuideStandsOverThePickedUnitsIconAndTheEnemyDisplayPutsItOff) {
    QuietLog quiet;
    StartWithHud();
    UIGuide* guide = UI_Battle::GetInst() ? UI_Battle::GetInst()->UIGuidePanel.get() : nullptr;
    ASSERT_NE(guide, nullptr);
    ASSERT_FALSE(guide->stop) << "the turn change resumed it";
    ASSERT_TRUE(client().IsMyTurn());
    const int32_t picked = client().GetGuideOnCharacter(client().MyTeamIndex());
    ASSERT_NE(picked, 0);
    // The unit's floating icon, which the UI root would make, somewhere on the screen.
    engine::GameObject* iconObject = engine::GameObject::Create("my_icon");
    iconObject->AddComponent<UI_Icon_Char>();
    iconObject->transform()->set_position({0.3f, -0.2f, 0.0f});
    board->Registry()->GetUnit(picked)->iconObject = engine::Ref<engine::GameObject>(iconObject);
    // The deal's frames may have counted already: the count starts from here.
    guide->Reset();
    engine::Time::set_timeScale(1.0f);
    RunFrames(static_cast<int>(9.5 / kFrame));
    EXPECT_FALSE(guide->Guide->activeSelf());
    RunFrames(static_cast<int>(1 / kFrame));
    ASSERT_TRUE(guide->Guide->activeSelf());
    EXPECT_EQ(guide->GuideUnitID, picked);
    EXPECT_EQ(guide->Guide->transform()->position(), iconObject->transform()->position());

    const std::vector<int32_t> enemies = Units(false);
    ASSERT_FALSE(enemies.empty());
    input().enemyShowUnit = enemies.front();
    Frame();
    EXPECT_FALSE(guide->Guide->activeSelf());
    EXPECT_EQ(guide->curTime, 0);
    input().enemyShowUnit = 0;
    // A touch being handled counts as input too.
    input().set_uiInputState(UiInputState::Inputting);
    RunFrames(static_cast<int>(11 / kFrame));
    EXPECT_FALSE(guide->guideOn);
    input().set_uiInputState(UiInputState::InputWait);
}

// With auto off a conversation waits for the player: a tap on the next button while a line is
// typed shows all of it, the next tap goes on, and after the last line the battle goes on.
TEST_F(HudOnBoardTest, HoldingTheViewButtonLooksFromAboveWithTheUnitsHalfSeen) {
    ASSERT_NO_FATAL_FAILURE(StartWithHud());
    UIBattleOption* bar = UIBattleOption::GetInst();
    ASSERT_NE(bar, nullptr);
    engine::GameObject* view = bar->btn_ViewCameraScale.get();
    ASSERT_TRUE(view && view->activeInHierarchy());
    auto* touch = engine::ui::UIEventListener::Get(view);
    const auto& units = board->Registry()->Units;
    ASSERT_FALSE(units.empty());
    touch->OnPress(true);
    EXPECT_EQ(bar->label_CameraType->text(), "90");
    for (const auto& [origin, unit] : units) EXPECT_TRUE(unit->harfAlpha) << origin;
    touch->OnPress(false);
    EXPECT_EQ(bar->label_CameraType->text(), "45");
    for (const auto& [origin, unit] : units) EXPECT_FALSE(unit->harfAlpha) << origin;
}

TEST_F(HudOnBoardTest, AConversationWithAutoOffIsAdvancedByTapsOnTheNextButton) {
    QuietLog quiet;
    StartWithHud();
    ASSERT_FALSE(client().IsFullAuto());
    auto data = std::make_shared<BattleCommon::UnitConversationData>();
    data->ConversationType = BattleCommon::ConversationType::CutScene;
    for (const char* key : {"A long first line to type", "Second"}) {
        BattleCommon::UnitConversation line;
        line.UnitSayKey = key;
        line.CharPrefab = "ch_guide";
        line.IsLeft = true;
        line.WaitTime = 0.1f;
        data->Conversations->push_back(line);
    }
    client().StartAction(std::make_shared<BattleCommon::Action_Conversation>(data));
    auto* overlay = BattleClient::Board::UICutScene_Storymode::s_inst;
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->IsProcessing());
    EXPECT_EQ(overlay->guideCh_left, "ch_guide") << "the speaker's portrait (no such asset here)";
    RunFrames(2);
    EXPECT_FALSE(overlay->BtnNext->activeSelf()) << "typing";
    ASSERT_TRUE(UIDriver::Click(overlay->DialogueBox)) << "a tap on the box";
    EXPECT_EQ(overlay->lbl_Dialogue->text(), "A long first line to type");
    ASSERT_TRUE(overlay->BtnNext->activeSelf());
    RunFrames(120);
    EXPECT_EQ(overlay->curIndex, 0) << "no auto advance with auto off";
    ASSERT_TRUE(UIDriver::Click(overlay->BtnNext));
    EXPECT_EQ(overlay->curIndex, 1);
    RunFrames(60);
    ASSERT_TRUE(overlay->BtnNext->activeSelf());
    EXPECT_EQ(overlay->lbl_Dialogue->text(), "Second");
    ASSERT_TRUE(UIDriver::Click(overlay->BtnNext));
    EXPECT_FALSE(overlay->IsProcessing());
    RunFrames(5);
    clock.Advance(0.1);
    const auto& cmd = client().ActionController().CurrentCommand;
    EXPECT_FALSE(cmd && cmd->ActionType == BattleCommon::ActionType::Conversation) << "the battle goes on";
}

TEST_F(HudOnBoardTest, TheLogPanelShowsTheBoardsRecordsAndTheirDetailsAsTheyAreWritten) {
    QuietLog quiet;
    StartWithHud();
    UIBattleLog* panel = UIBattleLog::GetInst();
    ASSERT_NE(panel, nullptr);
    LogController& log = board->Log;
    ASSERT_FALSE(log.Logs.empty()) << "the first turn's record";
    EXPECT_TRUE(panel->LogListItemObjects.empty()) << "closed: nothing built";

    UIBattleLog::SetBattleLogActive(true);
    EXPECT_EQ(log.panel, panel);
    const std::size_t shown = panel->LogListItemObjects.size();
    EXPECT_EQ(shown, log.Logs.size());

    // Written while open: a row at once, and a detail of it refreshes that row.
    const int32_t mine = Units(true).front(), enemy = Units(false).front();
    const BattleCommon::TeamIndex team = client().MyTeamIndex();
    log.AddLog(std::make_shared<LogAttackActionInfo>(false, LogUnitInfo(client().GetUnitInfo(mine), team),
                                                     LogUnitInfo(client().GetUnitInfo(enemy), team)));
    ASSERT_EQ(panel->LogListItemObjects.size(), shown + 1);
    engine::GameObject* row = panel->LogListItemObjects.back().g.get();
    EXPECT_TRUE(row->transform()->Find("gMy")->gameObject()->activeSelf());
    EXPECT_EQ(row->transform()->Find("gMy/grid")->childCount(), 0);
    EXPECT_EQ(row->transform()->Find("gMy/BG"), nullptr) << "no details: nothing to hold";
    auto detail = std::make_shared<AddLogGroupActionInfo>();
    detail->Target = LogUnitInfo(client().GetUnitInfo(enemy), team);
    detail->Amount = 120;
    log.AddLog(detail);
    log.SetAddAdditionalLog();
    ASSERT_EQ(row->transform()->Find("gMy/grid")->childCount(), 1);
    // Holding a row with details opens the attacker's card; letting go closes it.
    engine::Transform* bg = row->transform()->Find("gMy/BG");
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(bg->gameObject()->GetComponent<UIPressTrigger>(), nullptr);
    bg->gameObject()->GetComponent<UIPressTrigger>()->OnPress(true);
    EXPECT_TRUE(panel->isPress);
    RunFrames(20);
    ASSERT_NE(UIUnit_Info::GetInst(), nullptr);
    EXPECT_TRUE(UIUnit_Info::GetInst()->Shown());
    bg->gameObject()->GetComponent<UIPressTrigger>()->OnPress(false);
    EXPECT_FALSE(panel->isPress);
    EXPECT_FALSE(UIUnit_Info::GetInst()->Shown());

    // Closed, written, opened again: rebuilt from the one list, nothing doubled.
    UIBattleLog::SetBattleLogActive(false);
    log.AddLog(std::make_shared<LogTurnEndInfo>(false, "2/7"));
    EXPECT_EQ(panel->LogListItemObjects.size(), shown + 1);
    UIBattleLog::SetBattleLogActive(true);
    ASSERT_EQ(panel->LogListItemObjects.size(), shown + 2);
    engine::GameObject* turn = panel->LogListItemObjects.back().g.get();
    EXPECT_TRUE(turn->transform()->Find("Group/Type01")->gameObject()->activeSelf());
    EXPECT_FALSE(turn->transform()->Find("Group/Type02")->gameObject()->activeSelf());
}

}  // namespace
}  // namespace board_test
