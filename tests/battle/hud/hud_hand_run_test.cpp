// The card hand's quick-tap run and its no-spell lock banner, and the option bar's tutorial skip.
#include <gtest/gtest.h>

#include <optional>

#include "HudFixture.h"
#include "battle/board/BoardTouch.h"
#include "battle/hud/UIBattleOption.h"

namespace hud_test {
namespace {

using BattleClient::Board::UnitDragDrop;
using BattleClient::Board::UnitDragDropSkill;
using BattleClient::TutorialSkipPopupInfo;
using BattleClient::UIBattleOption;

class HandRunTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        steadyClock = UIBattleCardSkill::nowMs();
        UIBattleCardSkill::nowMs() = [this] { return now; };
    }
    void TearDown() override {
        UIBattleCardSkill::nowMs() = steadyClock;
        UnitDragDropSkill::lastdrag = nullptr;
        UnitDragDrop::lastdrag = nullptr;
        HudTest::TearDown();
    }
    // Every slot carries its drag item.
    UnitDragDropSkill* CardItem(int32_t slot) { return hand->CardSlots[static_cast<std::size_t>(slot)]->drag.get(); }
    int64_t now = 5000;
    std::function<int64_t()> steadyClock;
};

TEST_F(HandRunTest, AQuickTapRunsTheSlotsCardAndALateOneDoesNothing) {
    UnitDragDropSkill* first = CardItem(0);
    UnitDragDropSkill* second = CardItem(1);
    hand->lastpresstime = now;
    now += 401;
    hand->OnSkillRun(0);
    EXPECT_EQ(UnitDragDropSkill::lastdrag, nullptr) << "over 400 ms after the press: no run";
    now = hand->lastpresstime + 400;
    hand->OnSkillRun(0);
    EXPECT_EQ(UnitDragDropSkill::lastdrag, first) << "the card becomes the one being placed";
    // A second quick tap while a card is being placed drops the tapped card on nothing.
    hand->OnSkillRun(1);
    EXPECT_EQ(UnitDragDropSkill::lastdrag, nullptr);
    (void)second;
    // A slot out of the hand runs nothing.
    hand->OnSkillRun(7);
    hand->OnSkillRun(-1);
    EXPECT_EQ(UnitDragDropSkill::lastdrag, nullptr);
}

TEST_F(HandRunTest, AQuickTapWhileAUnitIsDraggedOnlyCancelsThatDrag) {
    CardItem(0);
    engine::GameObject* unit = engine::GameObject::Create("Unit");
    UnitDragDrop::lastdrag = unit->AddComponent<UnitDragDrop>();
    hand->lastpresstime = now;
    hand->OnSkillRun(0);
    EXPECT_EQ(UnitDragDrop::lastdrag, nullptr);
    EXPECT_EQ(UnitDragDropSkill::lastdrag, nullptr) << "no card run on the same tap";
}

TEST_F(HandRunTest, TheNoSpellLockEntersThenLoopsAndHidesWhenSwitchedOff) {
    ASSERT_TRUE(hand->obj_NoSpellArena);
    EXPECT_FALSE(hand->obj_NoSpellArena->activeSelf());
    hand->SetNoSpellArenaEnable(true);
    EXPECT_TRUE(hand->obj_NoSpellArena->activeSelf());
    EXPECT_EQ(hand->NoSpellAnimation(), "Enter");
    EXPECT_FALSE(hand->NoSpellAnimationLoops());
    RunFrames(20, 0.05);  // 1 s
    EXPECT_EQ(hand->NoSpellAnimation(), "Enter");
    RunFrames(12, 0.05);
    EXPECT_EQ(hand->NoSpellAnimation(), "Loop");
    EXPECT_TRUE(hand->NoSpellAnimationLoops());
    // Switched off before the loop starts: it stays off and the pending switch is dropped.
    hand->SetNoSpellArenaEnable(false);
    EXPECT_FALSE(hand->obj_NoSpellArena->activeSelf());
    hand->SetNoSpellArenaEnable(true);
    hand->SetNoSpellArenaEnable(false);
    RunFrames(40, 0.05);
    EXPECT_FALSE(hand->obj_NoSpellArena->activeSelf());
    EXPECT_EQ(hand->NoSpellAnimation(), "Enter");
}

TEST_F(HandRunTest, TheTutorialSkipAsksWithTheGroupsDescriptionAndJumpsOnlyWhileAGroupRuns) {
    engine::GameObject* root = engine::GameObject::Create("HUD");
    UIBattleOption* bar = UIBattleOption::Build(*root);
    ASSERT_NE(bar, nullptr);
    auto& links = UIBattleOption::tutorialLinks();
    bool running = true;
    std::optional<TutorialSkipPopupInfo> own;
    int jumps = 0;
    std::vector<TutorialSkipPopupInfo> notices;
    links.currentGroup = [&](std::optional<TutorialSkipPopupInfo>& info) {
        info = own;
        return running;
    };
    links.jumpSkipPoint = [&] { ++jumps; };
    links.openSkipNotice = [&](const TutorialSkipPopupInfo& info, std::function<void()> onOk) {
        notices.push_back(info);
        onOk();
    };
    TutorialSkipPopupInfo notice;
    notice.skipPopupType = TutorialSkipPopupInfo::Kind::SkipNoticePopup;
    notice.skipText = "Tuto_Skip_Battle";
    own = notice;
    bar->OnClick_TutoIngameSkip();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].skipText, "Tuto_Skip_Battle");
    EXPECT_EQ(jumps, 1);
    // A group without a description asks with the default texts in the message box.
    own.reset();
    bar->OnClick_TutoIngameSkip();
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(TutorialSkipPopupInfo{}.skipText, "defaultSkipText");
    EXPECT_EQ(TutorialSkipPopupInfo{}.titleTip, "defaultTtileText");
    // No running group: neither a question nor a jump.
    running = false;
    own = notice;
    bar->OnClick_TutoIngameSkip();
    UIBattleOption::TutorialSkipOk();
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(jumps, 1);
}

}  // namespace
}  // namespace hud_test
