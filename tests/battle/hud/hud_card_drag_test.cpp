// The player's hand in a local story battle with the real board and the real HUD: a card of the
// hand is dragged through the widget driver from where the HUD draws it onto the board, and a
// drop on a lit target plays it once while a drop elsewhere puts it back in the fan.
#include <gtest/gtest.h>

#include <memory>

#include "../board/BoardFixture.h"
#include "battle/hud/BattleHudNeighbours.h"
#include "battle/hud/HudPresenter.h"
#include "battle/hud/UIBattleCardSkill.h"
#include "engine/Object.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/UIFrameworkHooks.h"

namespace board_test {
namespace {

using BattleCommon::ShowBlockType;
using BattleCommon::UiInputState;

class HandDragTest : public BoardBattleTest {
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

TEST_F(HandDragTest, ACardDroppedOnALitTargetIsPlayedOnceAndOneDroppedElsewhereGoesBack) {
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

}  // namespace
}  // namespace board_test
