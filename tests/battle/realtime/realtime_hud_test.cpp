// The real-time battle's HUD on a UI root, headless: the clock, the speed button with its stored
// flag, the card hand, the unit rows and their state strips, and a whole tower battle shown on it.
#include <gtest/gtest.h>

#include "../../ui/UITestSupport.h"
#include "support/RtHeadlessRunner.h"
#include "battle/realtime/hud/FreeBattleHud.h"
#include "battle/realtime/hud/UIGuildRaid_RT.h"
#include "battle/realtime/hud/UIWorldRaid_RT.h"
#include "battle/realtime/hud/UI_FreeBattle.h"
#include "ui/figure/UnitFigure.h"
#include "engine/Camera.h"
#include "engine/render/BoardShapes.h"
#include "engine/ui/UITools.h"
#include "battle/hud/UISkill_Info.h"
#include "ui/widgets/UIExpandLabel.h"
#include "battle/hud/UIBattleDamage.h"
#include "battle/hud/UIBattlePause.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/widgets/UIStatus.h"
#include "battle/hud/UIBattleStart.h"
#include "battle/hud/UIRaid_Enter_Direction.h"
#include "state/BattleBeginInfo.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "battle/realtime/hud/RtSkillFaces.h"
#include "battle/realtime/hud/UIBmodeGuide.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "data/UnitDataBase.h"
#include "engine/Templates.h"
#include "engine/Material.h"
#include "base/SocketJSONObject.h"
#include "ui/widgets/UIFigureView.h"
#include "battle/realtime/frame/TowerTutorialRig.h"
#include "battle/realtime/frame/FreeBattleCameras.h"
#include "engine/Camera.h"
#include "presentation/CameraShakes.h"
#include "engine/SkeletonAnimation.h"
#include "ui/widgets/CoolTimeComponent.h"
#include "ui/widgets/RollingComponent.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "engine/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"

using namespace FreeBattle;

namespace {

// Fixture for the tests that need a live HUD. The framework's set-up has to come first because the
// HUD is created on the UI root it provides, and one frame is run so that a test starts from a HUD
// that has already been updated once. The time scale is process-wide state which the speed tests
// change, so it is put back to 1 both before and after each test.
class RtHudTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        // The player id comes from a replaceable function; a fixed number keeps the tests
        // independent of any logged-in player.
        CFunc::PlayerObjectIDSource = [] { return int64_t{7001}; };
        engine::Time::set_timeScale(1);
        hud = FreeBattle::UI_FreeBattle::Create();
        // A fatal failure inside SetUp makes gtest skip the test body, so the tests can use hud
        // without checking it again.
        ASSERT_NE(hud, nullptr);
        Frame();
    }
    void TearDown() override {
        engine::Time::set_timeScale(1);
        UIFrameworkTest::TearDown();
    }
    static std::string Text(const engine::Ref<engine::ui::UILabel>& l) { return l ? l->text() : "<none>"; }
    // Looks at the object's own active flag, not at its parents', so a child can count as shown
    // inside a hidden panel. A null object counts as hidden: a false result means either hidden or
    // absent.
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }

    // A unit record of the player's side for a row.
    static qoDB::FreeBattle_UnitInfo RowUnit(int32_t origin, int32_t unit) {
        // OriginID identifies the unit within a battle and is what rows are looked up by, while
        // UnitID names the kind of unit. Fields not set here keep their defaults; a test that
        // needs rarity or monster data fills them in itself.
        qoDB::FreeBattle_UnitInfo u;
        u.OriginID = origin;
        u.UnitID = unit;
        u.MyTeam = true;
        return u;
    }

    // Set in SetUp and borrowed from the UI: this fixture does not delete it.
    FreeBattle::UI_FreeBattle* hud = nullptr;
};

TEST(RtHudTexts, TheClockDropsTheFractionAndIsEmptyBelowOneSecond) {
    // The shared slot-time form reads 60 s as "00:60".
    const std::pair<float, const char*> cases[] = {{100, "01:40"}, {45.9f, "00:45"}, {60, "00:60"}, {61, "01:01"},
                                                   {0.9f, ""},     {0, ""},          {-3, ""}};
    // The fraction is cut, not rounded: 45.9 gives "00:45", and 0.9 becomes zero whole seconds and
    // so an empty text. A minute is split off only above 60 seconds, so 60 stays "00:60" while 61
    // becomes "01:01" and 100 becomes "01:40". Negative time reads as empty, like zero.
    for (const auto& [seconds, text] : cases) EXPECT_EQ(RtClockText(seconds), text) << seconds;
}

TEST(RtHudTexts, AStateCountShowsTwoToNineAndNineAbove) {
    const std::pair<int32_t, const char*> cases[] = {{0, ""}, {1, ""}, {2, "2"}, {9, "9"}, {10, "9"}, {12, "9"}};
    // A single state needs no number, so counts 0 and 1 give an empty text. The text stays one
    // digit wide: 10 and 12 both read "9".
    for (const auto& [count, text] : cases) EXPECT_EQ(RtStateCountText(count), text) << count;
}

// Three pieces of state have to move together on a press: the engine's time scale, the stored flag
// and which of the two button faces is active. The test first covers the set-up path, then rewinds
// to normal speed and drives the button itself.
TEST_F(RtHudTest, SpeedPressesStepThroughTheFastStepsAndStoreTheFlagEachTime) {
    UIBattleOption_RT* bar = hud->UIBattleOption.get();
    ASSERT_NE(bar, nullptr);
    // A first battle (flag unset) starts fast.
    bar->SetUpSpeed(::GameMode::InfinityTower);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.3f);
    // Index 0 is the first fast step and -1 stands for normal speed.
    EXPECT_EQ(bar->speedIndex, 0);
    // Puts the bar back to normal speed by hand, index and time scale both, so that the first
    // press below has to go up to 1.3. Left at index 0, the same press would step off the fast end
    // and give 1.0 instead.
    bar->speedIndex = -1;
    engine::Time::set_timeScale(1);
    // One fast step by default: the presses go fast, normal, fast.
    const std::pair<float, bool> presses[] = {{1.3f, true}, {1.0f, false}, {1.3f, true}};
    // With one fast step the index runs -1, 0, -1, 0 over the three presses. The scale and the
    // flag are checked after each press, so a flag written only on the way up would fail at the
    // second one.
    for (const auto& [scale, flag] : presses) {
        bar->OnClick_Speed();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), scale);
        EXPECT_EQ(CFunc::GetLocalMemoryBool(UIBattleOption_RT::kSpeedFlag, true, true), flag);
        // Face 1 belongs to the fast speeds and face 0 to normal speed. Checking both in opposite
        // senses proves that exactly one of them is active.
        EXPECT_EQ(Shown(bar->obj_SpeedBtn[1]), scale != 1.0f);
        EXPECT_EQ(Shown(bar->obj_SpeedBtn[0]), scale == 1.0f);
    }
}

TEST_F(RtHudTest, TheWorldRaidHidesTheSpeedButtonAndPlaysAtOneWhateverTheFlag) {
    // The flag is stored as fast and the scale is already 1.3 before the set-up. The final 1.0
    // therefore has to be written by SetUpSpeed; a set-up that merely left the speed alone would
    // fail.
    CFunc::SetLocalMemoryBool(UIBattleOption_RT::kSpeedFlag, true, true);
    engine::Time::set_timeScale(1.3f);
    UIBattleOption_RT* bar = hud->UIBattleOption.get();
    bar->SetUpSpeed(::GameMode::WorldRaid);
    EXPECT_FALSE(Shown(bar->obj_Speed));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(RtHudTest, AFullHandDropsTheDrawnCardAndAPlayEmptiesOnlyThatCardsSlot) {
    UIBattleSkill_RT* hand = hud->UIBattleSkill.get();
    hand->Initialize("me", false);
    const int32_t slots = static_cast<int32_t>(hand->MyCardSlots.size());
    // The test plays card 2 and then looks at the second slot, so it needs at least two slots. The
    // rest is written against the slot count and holds for a larger hand.
    ASSERT_GE(slots, 2);
    // Cards get the numbers 1 to the slot count and fill the slots in order, so card i sits in
    // MyCardSlots[i - 1]. The skill data may be null here: a slot is taken even without a
    // description to show. The last argument says whether the card belongs to the player's side.
    for (int32_t i = 1; i <= slots; ++i) hand->GetSkillCard(i, 9000 + i, nullptr, 3, true);
    hand->GetSkillCard(99, 9099, nullptr, 3, true);  // full: logged, not shown
    EXPECT_EQ(hand->GetCardSlot(99), nullptr);
    // The enemy's cards are not shown at all.
    hand->GetSkillCard(77, 9077, nullptr, 3, false);
    EXPECT_EQ(hand->GetCardSlot(77), nullptr);
    hand->UseSkillCard(2, true);
    // Card 2 has gone and its neighbours stay where they were: the hand does not close the gap,
    // which is why the next line finds the empty place at index 1.
    for (int32_t i = 1; i <= slots; ++i) EXPECT_EQ(hand->GetCardSlot(i) != nullptr, i != 2) << i;
    EXPECT_EQ(hand->GetEmptySlot(), hand->MyCardSlots[1].get());
    EXPECT_TRUE(Shown(hand->obj_UseSkillMy));
    // A removal of a card no slot holds changes nothing.
    hand->RemoveSkillCard(55, true);
    EXPECT_EQ(hand->GetEmptySlot(), hand->MyCardSlots[1].get());
}

TEST_F(RtHudTest, HoldingACardShowsItsDescriptionAfterAMomentAndReleasingHidesIt) {
    UIBattleSkill_RT* hand = hud->UIBattleSkill.get();
    hand->Initialize("me", false);
    // A copy of the fixture's skill record, so that the mode and text ids written below do not
    // reach the record it was made from.
    auto card = std::make_shared<CommonModel::SkillCommonData>(*FixtureContent().skills.at(9001));
    card->battleMode = qoDB::BattleMode::Real;
    card->skillData.NameID = "Txt_Card_Name";
    card->skillData.DescIDRT = "Txt_Card_Desc";
    card->skillData.DescID = "Txt_Card_TurnDesc";
    // The description ids are looked up with a level suffix: DescIDRT "Txt_Card_Desc" is found
    // under "Txt_Card_Desc_Lv00", while the name id is used as it stands. Repeating the same text
    // seven times fills the language columns alike, so the result does not hang on the current
    // language.
    TextStore::Install({{"Txt_Card_Name", std::vector<std::string>(7, "Spark")},
                             {"Txt_Card_Desc_Lv00", std::vector<std::string>(7, "Strikes the nearest foe.")},
                             {"Txt_Card_TurnDesc_Lv00", std::vector<std::string>(7, "Strikes a foe on the board.")}});
    hand->GetSkillCard(1, 9001, card, 3, true);
    Frame();
    // The popup is created on demand, so its instance may still be null before the first showing;
    // the null check has to come before Shown().
    auto shown = [] { return UISkill_Info::GetInst() && UISkill_Info::GetInst()->Shown(); };
    // Sends the press through the UI camera at the slot's place on the screen instead of calling
    // the slot's handler. The test thus also covers that the slot can be hit there, and that press
    // and release reach the same widget.
    const auto press = [](UICardSlot_RT* slot, bool down) {
        const engine::Vector2 at = engine::ui::UIDriver::ScreenPointOf(slot->gameObject());
        if (down) engine::ui::UICamera::ProcessPress(0, at);
        else engine::ui::UICamera::ProcessRelease(0, at);
    };
    // An empty slot shows nothing.
    press(hand->MyCardSlots[1].get(), true);
    RunFrames(30);
    EXPECT_FALSE(shown());
    press(hand->MyCardSlots[1].get(), false);
    // A release within the moment never shows it.
    press(hand->MyCardSlots[0].get(), true);
    // Three frames are shorter than the hold time and thirty are longer. The thirty frames after
    // the release matter too: a release that left the hold timer running would open the popup
    // during them.
    RunFrames(3);
    press(hand->MyCardSlots[0].get(), false);
    RunFrames(30);
    EXPECT_FALSE(shown());
    // Held, the card's name and description show; released, they go.
    press(hand->MyCardSlots[0].get(), true);
    RunFrames(30);
    ASSERT_TRUE(shown());
    UISkill_Info* info = UISkill_Info::GetInst();
    // Both labels are read through pointers below, so a missing one has to stop the test here.
    ASSERT_TRUE(info->label_SkillName && info->lbl_SkillDesc);
    // The real-time description, not the turn battle's.
    EXPECT_EQ(info->label_SkillName->text(), "Spark");
    // rfind with position 0 returns 0 only if the text begins with the given string. This accepts
    // further text after the description, such as an appended line, but not the turn battle's
    // sentence.
    EXPECT_EQ(info->lbl_SkillDesc->label->text().rfind("Strikes the nearest foe.", 0), 0u) << info->lbl_SkillDesc->label->text();
    press(hand->MyCardSlots[0].get(), false);
    RunFrames(2);
    EXPECT_FALSE(shown());
    // Installed texts live in a process-wide store and would otherwise be seen by later tests.
    TextStore::ResetForTests();
}

TEST_F(RtHudTest, AStateStripCountsIconsCapsAtNineAndSkipsEmptyNames) {
    UIListItem_FreeBattle* row = UIListItem_FreeBattle::Make(hud->UITeamInfo->grid_My.get());
    row->Initialize(RowUnit(1, 101), true);
    // An icon entry holds its name, whether it is a shield, and the shield count. Twelve equal
    // entries have to fold into one icon whose count is capped at "9".
    std::vector<RtStateIcon> states(12, RtStateIcon{"icon_atk", false, 0});
    states.push_back({"", false, 0});
    states.push_back({"icon_shield", true, 5});
    states.push_back({"icon_shield", true, 5});
    // With these the list has five distinct named icons for four places: icon_atk, icon_shield,
    // icon_a and icon_b are placed and icon_c is dropped. The empty name pushed earlier takes no
    // place; if it did, the shield would not be second.
    for (const char* extra : {"icon_a", "icon_b", "icon_c"}) states.push_back({extra, false, 0});
    row->SetAbState(states);
    ASSERT_EQ(row->tex_BuffIcons.size(), 4u);
    EXPECT_EQ(Text(row->label_BuffIcons[0]), "9");
    // A shield first shows its shield count; a second state of its icon adds one.
    EXPECT_EQ(Text(row->label_BuffIcons[1]), "6");
    EXPECT_EQ(Text(row->label_BuffIcons[2]), "");
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(row->tex_BuffIcons[i]->gameObject()->activeSelf()) << i;
    // An empty list has to clear the strip. Without that, a unit whose last state ran out would
    // keep showing old icons.
    row->SetAbState({});
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(row->tex_BuffIcons[i]->gameObject()->activeSelf()) << i;
}

TEST_F(RtHudTest, ARowRunDownGreysASecondLaterAndAnUnrolledOneAtOnceOnlyOnce) {
    UIListItem_FreeBattle* rolled = UIListItem_FreeBattle::Make(hud->UITeamInfo->grid_My.get());
    rolled->Initialize(RowUnit(1, 101), true);
    UIListItem_FreeBattle* set = UIListItem_FreeBattle::Make(hud->UITeamInfo->grid_My.get());
    set->Initialize(RowUnit(2, 102), true);
    // SetHp takes the HP before, the HP after, the maximum and whether the bar rolls. Both rows
    // lose everything in the same call; only the rolling differs, and it decides when the row
    // counts as fallen.
    rolled->SetHp(100, 0, 100, true);
    set->SetHp(100, 0, 100, false);
    EXPECT_FALSE(rolled->isDie);
    EXPECT_TRUE(set->isDie);
    // Half a second is inside the roll, so the row is not yet greyed. The seven frames that follow
    // bring the total to 1.2 s, past the one-second roll.
    RunFrames(5, 0.1);
    EXPECT_FALSE(rolled->isDie);
    RunFrames(7, 0.1);
    EXPECT_TRUE(rolled->isDie);
    // Another set to zero on a row already fallen must not repeat the fall, so dieCount stays at
    // 1. HP updates can arrive after a death, and the fall's effects should run once.
    set->SetHp(0, 0, 100, false);
    EXPECT_EQ(set->dieCount, 1);
    EXPECT_EQ(rolled->dieCount, 1);
    // A rest mark at zero shows the ready mark; a fallen row shows none.
    UIListItem_FreeBattle* live = UIListItem_FreeBattle::Make(hud->UITeamInfo->grid_My.get());
    live->Initialize(RowUnit(3, 103), true);
    // The arguments are the turns or time still to rest and the full rest: 0 of 3 is ready, 2 of 3
    // is not.
    live->SetRestMark(0, 3);
    EXPECT_TRUE(Shown(live->obj_SkillUse));
    live->SetRestMark(2, 3);
    EXPECT_FALSE(Shown(live->obj_SkillUse));
    // A row hidden with its ready mark up comes back without it.
    live->SetRestMark(0, 3);
    live->gameObject()->SetActive(false);
    live->gameObject()->SetActive(true);
    EXPECT_FALSE(Shown(live->obj_SkillUse));
}

TEST_F(RtHudTest, ARowsHpBarRollsToAHitOverASecondAndASetValueLandsAtOnce) {
    UIListItem_FreeBattle* row = UIListItem_FreeBattle::Make(hud->UITeamInfo->grid_My.get());
    row->Initialize(RowUnit(1, 101), true);
    // The bar's slider is read directly, because its value is what the player sees; it runs from 0
    // to 1 as HP over the maximum.
    engine::ui::UIProgressBar* bar = row->com_rollingHp->Slider.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    row->SetHp(100, 40, 100, true);
    EXPECT_FLOAT_EQ(bar->value(), 1) << "a roll starts from the HP before the hit";
    RunFrames(5, 0.1);
    // After half a second of the roll from 1.0 to 0.4 the value has to lie strictly between the
    // two ends. The exact value is left open so that the easing can change without breaking the
    // test.
    EXPECT_GT(bar->value(), 0.4f);
    EXPECT_LT(bar->value(), 1.0f);
    // Total 1.1 s: past the end of the roll, where the value has to be 0.4 exactly and must not
    // overshoot.
    RunFrames(6, 0.1);
    EXPECT_FLOAT_EQ(bar->value(), 0.4f);
    // Set at once in the middle of a roll: the roll does not draw over it afterwards.
    row->SetHp(40, 0, 100, true);
    RunFrames(3, 0.1);
    // The roll towards 0 is only 0.3 s old here. Setting 25 of 100 has to show 0.25 at once and
    // also cancel that roll; the further second of frames would otherwise carry the bar down to 0.
    row->SetHp(0, 25, 100, false);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    RunFrames(10, 0.1);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
}

TEST_F(RtHudTest, TheGuildRaidBarFillsTowardsTheNextRewardStepAndAHitCanPassTwoSteps) {
    // The world raid fixture supplies the single-boss line-up, and the mode, the boss flags and
    // the steps are then changed to make a guild raid of it. The boss patterns are cleared because
    // they belong to the world raid's set-up.
    FreeBattle::RtDescriptor d = FreeBattle::FixtureWorldRaid(5);
    d.mode = ::GameMode::GuildRaid;
    d.bossPatterns.clear();
    // Each step is a sequence number and the total damage at which it is reached. Thresholds 1000,
    // 3000 and 6000 are cumulative, so the stretches the bar fills are 1000, 2000 and 3000 long.
    // Given out of order on purpose: without sorting, the first bar would run to 6000.
    d.guildRewardSteps = {{3, 6000}, {1, 1000}, {2, 3000}};  // sorted by seq at set-up
    for (auto& u : d.units)
        if (!u->MyTeam) {
            u->IsWorldBoss = false;
            u->IsGuildBoss = true;
        }
    // Taken before the runner is built, because the descriptor is moved into it and must not be
    // read afterwards.
    std::string bossName;
    for (auto& u : d.units)
        if (u->IsGuildBoss) bossName = qoLocalization::Get(u->MetaData.NameID);
    // The adapter carries the battle's HUD calls to the panels, and the runner is given its
    // address. Declaring it before the runner makes it outlive the runner, since locals are
    // destroyed in reverse order.
    FreeBattleHud adapter(hud);
    RtHeadlessRunner run(std::move(d), FixtureConfig(), FixtureContent(), false, &adapter);
    // The battle sets up its panels during the first step, so nothing of the raid can be checked
    // before it.
    run.Step(1.0f / 30);
    // The boss's entry stands over the battle until the start, its plate naming the boss.
    ASSERT_TRUE(UIRaid_Enter_Direction::GetActive());
    ASSERT_NE(UIRaid_Enter_Direction::GetInst()->label_Name, nullptr);
    EXPECT_EQ(UIRaid_Enter_Direction::GetInst()->label_Name->text(), bossName);
    // A guild raid starts about seven seconds in; eight seconds of steps are allowed, so a battle
    // that never starts ends the loop and fails on the next line instead of hanging.
    for (int i = 0; i < 30 * 8 && !run.battle->IsGameStart; ++i) run.Step(1.0f / 30);
    ASSERT_TRUE(run.battle->IsGameStart);
    EXPECT_FALSE(UIRaid_Enter_Direction::GetActive());
    UIGuildRaid_RT* raid = hud->UIGuildRaid.get();
    ASSERT_TRUE(raid->gameObject()->activeSelf());
    // The clock panel is the other modes' top panel and must not stand beside the raid bar.
    EXPECT_FALSE(hud->UIAutoBattle->gameObject()->activeSelf());
    EXPECT_EQ(Text(raid->label_Reward), "0");
    // The battle's own hits on the boss reach the bar.
    for (int i = 0; i < 30 * 30 && run.battle->RaidTotalDamage == 0; ++i) run.Step(1.0f / 30);
    ASSERT_GT(run.battle->RaidTotalDamage, 0);
    const int64_t starts[] = {0, 1000, 3000};
    // The bar holds only the damage inside the current step, so the step's starting total has to
    // be added back. With 1200 taken, for example, the index is 1, the bar holds 200 and 1000 +
    // 200 gives the total again.
    EXPECT_EQ(raid->barValue + starts[raid->rewardIndex], run.battle->RaidTotalDamage);
    // The battle's own hits may already have climbed a step, so the index is put back by hand to
    // make the next call start from a known place.
    raid->rewardIndex = 0;
    // 2500 taken: 1500 of the second step's 2000.
    hud->SetGuildBossHp(-2500, 2500);
    // The call passes the HP change and the new total. 2500 is past 1000 but short of 3000, so the
    // index is 1, the bar holds 2500 - 1000 = 1500 and its length is 3000 - 1000 = 2000. The
    // figures on the label are the cumulative ones, 2500 of 3000, not the bar's own.
    EXPECT_EQ(raid->rewardIndex, 1);
    EXPECT_EQ(raid->barValue, 1500);
    EXPECT_EQ(raid->barMax, 2000);
    EXPECT_EQ(raid->com_BossHp->_finalLabel, 2500);
    EXPECT_EQ(raid->com_BossHp->_maxLabel, 3000);
    EXPECT_EQ(Text(raid->label_Reward), "1");
    // From 900 to 6500 in one hit: two steps at once, then over full on the last.
    raid->rewardIndex = 0;
    // Counts how often the reward effect was started. It is cleared so that the two steps passed
    // by the next hit are counted alone.
    raid->rewardFxPlays = 0;
    hud->SetGuildBossHp(-5600, 6500);
    // 6500 passes 1000 and 3000, and it passes 6000 as well, but the index stays on the last step.
    // The bar is then measured from 3000: 3500 over a length of 3000, left above full and not
    // clamped. The effect plays for each advance of the index, so twice.
    EXPECT_EQ(raid->rewardIndex, 2);
    EXPECT_EQ(raid->rewardFxPlays, 2);
    EXPECT_EQ(raid->barValue, 3500);
    EXPECT_EQ(raid->barMax, 3000);
    EXPECT_EQ(Text(raid->label_Reward), "2");
}

TEST_F(RtHudTest, TheGuildBossClimbsItsPassiveStepsAndItsSkillDescriptionsOpenAndCloseByClick) {
    FreeBattle::RtDescriptor d = FreeBattle::FixtureWorldRaid(5);
    d.mode = ::GameMode::GuildRaid;
    d.bossPatterns.clear();
    d.guildRewardSteps = {{1, 1000, 0}, {2, 3000, 0}, {3, 6000, 0}};
    // A step holds its sequence number, its damage threshold, the raise to attack and the raise to
    // HP, as the checks below on StartAP and HP show.
    d.guildPassiveSteps = {{1, 1000, 50, 500}, {2, 3000, 70, 700}, {3, 6000, 90, 900}};
    d.guildBossSkills = {9101, 9102};
    for (auto& u : d.units)
        if (!u->MyTeam) {
            u->IsWorldBoss = false;
            u->IsGuildBoss = true;
        }
    FreeBattleHud adapter(hud);
    RtHeadlessRunner run(std::move(d), FixtureConfig(), FixtureContent(), false, &adapter);
    run.Step(1.0f / 30);
    UIGuildRaid_RT* raid = hud->UIGuildRaid.get();
    // The panel reads the boss's current step from the battle, so it is handed the one under test
    // directly.
    raid->battle = run.battle.get();
    EXPECT_EQ(Text(raid->label_Passive), "1");
    CBody* boss = run.battle->FCharMgr.OtherTeamCharacterList.front();
    // Attack and HP are read before the hits, so the checks measure the raises and do not depend
    // on the fixture's stats.
    const int32_t ap = boss->stat.StartAP();
    const int64_t hp = boss->stat.HP();
    // Past the first step's 1000: the second step's raises; the first's are never applied.
    boss->stat.SetHP(-(1500 - run.battle->RaidTotalDamage));
    // The loss passed to SetHP is what was missing up to a raid total of 1500, which lies between
    // 1000 and 3000. That moves the boss to index 1, and the label shows the index plus one.
    EXPECT_EQ(boss->stat.bossStatIndex, 1);
    EXPECT_EQ(Text(raid->label_Passive), "2");
    EXPECT_EQ(boss->stat.StartAP(), ap + 70);
    // Exactly the 700 of the second step is added: the hit itself takes nothing off the boss's HP,
    // as a guild boss's losses go into the raid's damage total.
    EXPECT_EQ(boss->stat.HP(), hp + 700);
    // One big hit climbs every remaining step and stops at the last.
    boss->stat.SetHP(-20000);
    // The total is now 21500, beyond 3000 and 6000. Index 2 is the last of three steps, so the
    // climb has to stop there instead of running past the end of the list. Attack gains the third
    // step's 90 on top of the 70 already given.
    EXPECT_EQ(boss->stat.bossStatIndex, 2);
    EXPECT_EQ(Text(raid->label_Passive), "3");
    EXPECT_EQ(boss->stat.StartAP(), ap + 70 + 90);
    // The tooltip toggles.
    raid->OnClick_Passive();
    EXPECT_TRUE(Shown(raid->obj_Tooltip));
    raid->OnClick_Passive();
    EXPECT_FALSE(Shown(raid->obj_Tooltip));
    // A opens, B closes it, B again opens B's.
    ASSERT_EQ(raid->listitems_BossSkills.size(), 2u);
    auto* a = raid->listitems_BossSkills[0].get();
    auto* b = raid->listitems_BossSkills[1].get();
    // Two different ids, so that the panel can tell the open skill from the one just clicked.
    a->SkillID = 9101;
    b->SkillID = 9102;
    raid->OnSelectBossSkill(a);
    EXPECT_TRUE(Shown(raid->obj_SkillDesc));
    EXPECT_TRUE(Shown(a->obj_Select));
    raid->OnSelectBossSkill(b);
    // A click while a description is open only closes it, whichever skill was clicked, and clears
    // the mark on the first one. Opening another skill therefore takes two clicks.
    EXPECT_FALSE(Shown(raid->obj_SkillDesc));
    EXPECT_FALSE(Shown(a->obj_Select));
    raid->OnSelectBossSkill(b);
    EXPECT_TRUE(Shown(raid->obj_SkillDesc));
    EXPECT_TRUE(Shown(b->obj_Select));
    // The boss's states on its strip, counts as they are.
    adapter.SetAbState(boss->OriginID(), std::vector<RtStateIcon>(11, RtStateIcon{"icon_burn", false, 0}));
    // The boss's strip writes the full count, unlike the unit rows, which cap at 9. The adapter
    // picks this strip from the boss's OriginID, so the call goes in the same way as for a
    // player's unit.
    EXPECT_EQ(Text(raid->label_BuffIcons[0]), "11");
}

// The panels set up for the battle count one first action on each fielded unit's always-triggered
// skill: the unit rows for the player's units and the mode's own panel for every unit (only that
// panel: a guild raid does not also set up the clock panel).
TEST_F(RtHudTest, TheModesPanelsCountTheFirstActionOfAlwaysTriggeredSkillsOnce) {
    // The counts show which panels were set up. A player's unit is counted by its row and by the
    // mode's panel: 5 - 2 = 3. An enemy has no row, so 5 - 1 = 4. If a guild raid also set up the
    // clock panel, the player's count would fall to 2. An enemyLeft of -1 means the enemy is not
    // checked.
    struct Case {
        const char* name;
        bool guild;
        int32_t myLeft, enemyLeft;  // of 5, after the set-up
    };
    for (const Case& c : {Case{"tower", false, 3, 4}, Case{"guild raid", true, 3, -1}}) {
        SCOPED_TRACE(c.name);
        // Fetched anew in each pass, because the loop below changes the skill records, and the
        // runner has to be built after that change.
        RtMapContent content = FixtureContent();
        for (int32_t id : {9101, 9102}) {
            content.skills[id]->skillData.ActionTypeRT = RtAction::Always;
            // An always-triggered skill with a value of 5 gives a counter that each first action
            // lowers by one, which makes the number of panels visible.
            content.skills[id]->skillData.ActionValueRT = 5;
        }
        FreeBattle::RtDescriptor d = c.guild ? FreeBattle::FixtureWorldRaid(5) : FixtureTower5v5(42);
        if (c.guild) {
            d.mode = ::GameMode::GuildRaid;
            d.bossPatterns.clear();
            d.guildRewardSteps = {{1, 1000, 0}};
            for (auto& u : d.units)
                if (!u->MyTeam) {
                    u->IsWorldBoss = false;
                    u->IsGuildBoss = true;
                }
        }
        FreeBattleHud adapter(hud);
        RtHeadlessRunner run(std::move(d), FixtureConfig(), content, false, &adapter);
        run.Step(1.0f / 30);
        const CBody* mine = run.battle->FCharMgr.MyTeamCharacterList.at(0);
        // front() on an empty list is undefined, so a unit without skills has to stop the test
        // here.
        ASSERT_FALSE(mine->skill.skills.empty());
        EXPECT_EQ(mine->skill.skills.front()->LeftActionValue(), c.myLeft);
        if (c.enemyLeft >= 0) {
            const CBody* theirs = run.battle->FCharMgr.OtherTeamCharacterList.at(0);
            ASSERT_FALSE(theirs->skill.skills.empty());
            EXPECT_EQ(theirs->skill.skills.front()->LeftActionValue(), c.enemyLeft);
        }
    }
}

// Runs a complete battle and compares the HUD with the battle's own state at three points: after
// the set-up, while cards are dealt, and at the end. The HUD is told of changes by calls and keeps
// its own figures, so a missed call shows up as a difference in the final sums.
TEST_F(RtHudTest, ATowerBattleShowsItsRowsClockCardsAndTeamHpToTheEnd) {
    FreeBattleHud adapter(hud);
    RtHeadlessRunner run(FixtureTower5v5(42), FixtureConfig(), FixtureContent(), false, &adapter);
    run.Step(1.0f / 30);
    UITeamInfo_RT* team = hud->UITeamInfo.get();
    EXPECT_EQ(team->listItems_FreeBattle.size(), 5u);
    UIAutoBattle_RT* clock = hud->UIAutoBattle.get();
    // A total above zero shows that the units' HP had been added up by the end of the first step;
    // the gauge divides by it.
    EXPECT_GT(clock->maxMyHp, 0);
    EXPECT_TRUE(clock->gameObject()->activeSelf());
    EXPECT_TRUE(hud->UIBattleSkill->gameObject()->activeSelf());
    // A passive's check time starts the cool-time display of its carrier's first skill.
    const int32_t first = run.battle->FCharMgr.MyTeamCharacterList.at(0)->OriginID();
    // The arguments are the unit, the cool time in seconds and the index of the skill on its row.
    adapter.ResetCoolTime(first, 5, 0);
    UnitSkillUsableComponent* skill = team->Row(first) ? team->Row(first)->GetSkillUseCom(0) : nullptr;
    ASSERT_TRUE(skill && skill->com_coolTime);
    EXPECT_TRUE(skill->com_coolTime->isPlay);
    EXPECT_FLOAT_EQ(skill->com_coolTime->maxTime, 5);
    bool cardShown = false;
    // The loop ends when the battle sends its result. The limit of 300 s of battle time stops a
    // battle that never finishes, and the assertion after the loop then reports it.
    while (!run.ends.sent.size() && run.battle->PlayTotalTime < 300) {
        run.Step(1.0f / 30);
        // While the first slot is empty it is the one returned. When it holds a card the result is
        // another slot, or null for a full hand, so any other answer means that a card was shown.
        // The flag is kept because the hand may be empty again at the end.
        if (hud->UIBattleSkill->GetEmptySlot() != hud->UIBattleSkill->MyCardSlots[0].get()) cardShown = true;
    }
    ASSERT_EQ(run.ends.sent.size(), 1u);
    EXPECT_TRUE(cardShown);
    EXPECT_EQ(Text(clock->label_Time), RtClockText(run.battle->LeftTotalTime));
    // The gauges end on the sides' HP, and every fallen unit of the player's side has its row greyed.
    int64_t mine = 0, theirs = 0;
    for (const CBody* b : run.battle->FCharMgr.MyTeamCharacterList) mine += b->stat.HP();
    for (const CBody* b : run.battle->FCharMgr.OtherTeamCharacterList) theirs += b->stat.HP();
    EXPECT_EQ(clock->curMyHp, mine);
    EXPECT_EQ(clock->curEnemyHp, theirs);
    // A rolled row greys a second after its HP runs out. The last hit may have fallen just before
    // the end, so 1.5 s of frames let that roll finish before the rows are compared.
    RunFrames(15, 0.1);
    for (const CBody* b : run.battle->FCharMgr.MyTeamCharacterList)
        EXPECT_EQ(team->Row(b->OriginID())->isDie, b->IsDie()) << b->OriginID();
}

namespace {

// The descriptor's start record as the battle entry stores it (the player's side first, unless
// `myTeam` says otherwise).
void StoreStart(::GameMode mode, bool enemyIsBoss,
                BattleCommon::TeamIndex myTeam = BattleCommon::TeamIndex::First) {
    // The records are process-wide. They are reset first so that nothing of an earlier test
    // remains, and the player's own data must exist before the start record is stored.
    qoDB::mgr::ResetForTests();
    qoDB::mgr::ins().InitMyData();
    auto begin = std::make_shared<qoDB::BattleBeginInfo>();
    begin->GameMode = mode;
    begin->MyTeamIndex = myTeam;
    // The mode is written both to the outer record and to the nested start info, so that a reader
    // of either sees the same battle.
    begin->GameStartInfo = std::make_shared<BattleCommon::GameStartInfo>();
    begin->GameStartInfo->GameMode = mode;
    for (const auto area : {BattleCommon::BattleArea::My, BattleCommon::BattleArea::Enemy}) {
        auto side = std::make_shared<BattleCommon::BattleUserStartInfo>();
        side->BattleArea = area;
        side->CommonInfo.NickName = area == BattleCommon::BattleArea::My ? "Me" : "Them";
        // The boss mark can go on the enemy's side only; it decides between the boss caption and
        // the nicknames on the banner.
        side->IsBoss = enemyIsBoss && area == BattleCommon::BattleArea::Enemy;
        begin->GameStartInfo->UserInfo.push_back(side);
    }
    // The banner reads the record from here when it is shown, so this function has to run before
    // the battle's first step or before ShowStartBanner.
    RPro::LT()->BattleBeginInfo = begin;
}

// The unit ids a layout shows, in renderer order (hidden renderers skipped); empty when hidden.
std::vector<int32_t> Layout(const BattleClient::StartTeamMesh& mesh) {
    std::vector<int32_t> ids;
    // A layout that is missing or hidden gives an empty list, which lets the tests use an empty
    // result to mean that this team size is not on the screen.
    if (!mesh.obj || !mesh.obj->activeSelf()) return ids;
    for (const auto& r : mesh.meshRenderer)
        if (r && r->gameObject()->activeSelf() && !r->Empty()) ids.push_back(r->UnitID);
    return ids;
}

}  // namespace

TEST_F(RtHudTest, TheStartBannerFacesTheTeamsInRosterOrderUntilTheBattleStarts) {
    // Stored before the runner is made: the banner comes up in the first step and takes the mode
    // and the boss mark from this record.
    StoreStart(::GameMode::InfinityTower, true);
    FreeBattleHud adapter(hud);
    RtHeadlessRunner run(FixtureTower5v5(42), FixtureConfig(), FixtureContent(), false, &adapter);
    run.Step(1.0f / 30);
    BattleClient::UIBattleStart* banner = hud->UIBattleStartPanel.get();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->gameObject()->activeSelf());
    BattleClient::UIBattleStartMesh* mesh = banner->battleStartMesh.get();
    // The expected ids are taken from the battle's own rosters, so the comparison also covers the
    // order of the units.
    std::vector<int32_t> mine, theirs;
    for (const CBody* b : run.battle->FCharMgr.MyTeamCharacterList) mine.push_back(b->info->UnitID);
    for (const CBody* b : run.battle->FCharMgr.OtherTeamCharacterList) theirs.push_back(b->info->UnitID);
    // There is one layout for each team size, at index size - 1: five units use index 4, and the
    // layout for four at index 3 has to stay hidden.
    EXPECT_EQ(Layout(mesh->mesh_MyTeams[4]), mine);
    EXPECT_EQ(Layout(mesh->mesh_EnemyTeams[4]), theirs);
    EXPECT_TRUE(Layout(mesh->mesh_MyTeams[3]).empty());
    // A tower battle has no first-turn mark; against a boss the caption, no nicknames.
    EXPECT_FALSE(Shown(banner->obj_MyFirstTurn));
    EXPECT_FALSE(Shown(banner->obj_EnemyFirstTurn));
    EXPECT_TRUE(Shown(banner->obj_FontBoss));
    EXPECT_FALSE(banner->label_MyNickname->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(banner->obj_ImgBack));
    // Eighteen frames of 0.1 s make 1.8 s, just past the time at which the background is hidden.
    RunFrames(18, 0.1);
    EXPECT_FALSE(Shown(banner->obj_ImgBack)) << "the background goes after 1.7 s";
    EXPECT_TRUE(Shown(banner->obj_Start));
    for (int i = 0; i < 30 * 3 && !run.battle->IsGameStart; ++i) run.Step(1.0f / 30);
    ASSERT_TRUE(run.battle->IsGameStart);
    EXPECT_FALSE(banner->gameObject()->activeSelf()) << "the battle takes the screen";
}

TEST_F(RtHudTest, TheMayhemBannerSortsItsRecordsByPositionAndABodiesTeamBeyondTheLayoutsIsNotShown) {
    StoreStart(::GameMode::MayHemArena, false);
    // This list owns the records; the two lists below only borrow pointers to them, so it has to
    // live through both showings of the banner.
    std::vector<std::shared_ptr<qoDB::FreeBattle_UnitInfo>> records;
    std::vector<const qoDB::FreeBattle_UnitInfo*> six, one;
    // Filled from position 6 down to 1, so the order given is the reverse of the order by
    // position, and a banner that did not sort would show 1006 first.
    for (int32_t pos = 6; pos >= 1; --pos) {
        auto u = std::make_shared<qoDB::FreeBattle_UnitInfo>();
        u->UnitID = 1000 + pos;
        u->Pos = pos;
        records.push_back(u);
        six.push_back(u.get());
    }
    one.push_back(six.front());
    // The last argument chooses the form: true sorts the records by position and cuts a team that
    // is too large, false takes the order as given. After the sort, 1001 to 1005 fill the largest
    // layout and 1006 is left out.
    hud->ShowStartBanner(six, one, true);
    BattleClient::UIBattleStart* banner = hud->UIBattleStartPanel.get();
    BattleClient::UIBattleStartMesh* mesh = banner->battleStartMesh.get();
    // Six records and five layouts: the last layout, the first five by position.
    EXPECT_EQ(Layout(mesh->mesh_MyTeams[4]), (std::vector<int32_t>{1001, 1002, 1003, 1004, 1005}));
    EXPECT_EQ(Layout(mesh->mesh_EnemyTeams[0]), (std::vector<int32_t>{1006}));
    // The arena marks the opening side (the player's), and shows no boss caption.
    EXPECT_TRUE(Shown(banner->obj_MyFirstTurn));
    EXPECT_FALSE(Shown(banner->obj_EnemyFirstTurn));
    EXPECT_FALSE(Shown(banner->obj_FontBoss));
    // The bodies' form keeps the order given and leaves a team beyond the layouts unshown.
    hud->ShowStartBanner(six, one, false);
    // In the unsorted form six units would need a sixth layout. None exists, so the whole team
    // stays hidden instead of being cut to five, while the team of one is still shown.
    for (const auto& layout : mesh->mesh_MyTeams) EXPECT_TRUE(Layout(layout).empty());
    EXPECT_EQ(Layout(mesh->mesh_EnemyTeams[0]), (std::vector<int32_t>{1006}));
    // A player whose side opens second: the opponent's mark.
    StoreStart(::GameMode::MayHemArena, false, BattleCommon::TeamIndex::Second);
    // The first-turn marks follow the stored team index, which was just changed, so the banner has
    // to be shown again to read it.
    hud->ShowStartBanner(six, one, true);
    EXPECT_FALSE(Shown(banner->obj_MyFirstTurn));
    EXPECT_TRUE(Shown(banner->obj_EnemyFirstTurn));
    qoDB::mgr::ResetForTests();
}

}  // namespace

namespace {

// The guide's stages as the battle opens them.
struct GuideRecorder : FreeBattle::RtHud {
    // Stages in the order in which the battle opened them. A stage opened twice would appear
    // twice, so comparing the whole list also proves that nothing was repeated.
    std::vector<int32_t> opened;
    // Only records the stage and answers nothing. The battle therefore stays at that stage until
    // the test makes the call that a finished guide page would make.
    void OpenGuide(int32_t stage) override { opened.push_back(stage); }
};

TEST(RtTowerTutorial, TheBattleWaitsForEachGuideStageAndStartsOnlyAfterTheThird) {
    GuideRecorder guide;
    FreeBattle::RtDescriptor d = FreeBattle::FixtureTower5v5(3);
    d.towerTutorial = true;
    FreeBattle::RtHeadlessRunner run(std::move(d), FreeBattle::FixtureConfig(), FreeBattle::FixtureContent(), false,
                                     &guide);
    // Ten seconds pass with the first stage unanswered. The battle has to keep waiting without
    // opening the stage again or starting by itself.
    for (int i = 0; i < 300; ++i) run.Step(1.0f / 30);
    EXPECT_EQ(guide.opened, std::vector<int32_t>{0});
    EXPECT_FALSE(run.battle->IsGameStart);
    run.battle->Tuto_One();
    // The opening flight plays before the second stage.
    for (int i = 0; i < 30; ++i) run.Step(1.0f / 30);
    EXPECT_EQ(guide.opened.size(), 1u);
    // One second after Tuto_One the second stage is still closed, and after two it is open: the
    // wait between them is the opening clip plus a short pause.
    for (int i = 0; i < 30; ++i) run.Step(1.0f / 30);
    EXPECT_EQ(guide.opened, (std::vector<int32_t>{0, 1}));
    run.battle->Tuto_Two();
    // The third stage has no flight before it and comes within nine steps, 0.3 s.
    for (int i = 0; i < 9; ++i) run.Step(1.0f / 30);
    EXPECT_EQ(guide.opened, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_FALSE(run.battle->IsGameStart);
    run.battle->Tuto_BattleStart();
    // Checked without another step: the start takes effect inside the call itself.
    EXPECT_TRUE(run.battle->IsGameStart);
    ASSERT_TRUE(run.RunToEnd(1.0f / 30));
    EXPECT_EQ(run.ends.sent.size(), 1u);
}

// The tower tutorial's rig: posed for the first guide stage, it plays the opening's clips while the
// battle's opening runs and then gives the view back to the zoom camera.
TEST_F(RtHudTest, TheTowerTutorialRigPlaysTheOpeningClipsWhileTheBattlesOpeningRuns) {
    using FreeBattle::TowerTutorialRig;
    GuideRecorder guide;
    FreeBattle::RtDescriptor d = FreeBattle::FixtureTower5v5(3);
    d.towerTutorial = true;
    FreeBattle::RtHeadlessRunner run(std::move(d), FreeBattle::FixtureConfig(), FreeBattle::FixtureContent(), false,
                                     &guide);
    // The camera and the rig both point at the battle, so they are made after the runner and
    // destroyed by hand at the end of the test, while the battle still exists.
    engine::GameObject* cam = engine::GameObject::Create("FreeBattleZoomCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    auto* zoom = cam->AddComponent<FreeBattle::FreeBattleZoomCamera>();
    zoom->Bind(run.battle.get());
    TowerTutorialRig* rig = TowerTutorialRig::Build(nullptr, cam, run.battle.get());
    ASSERT_TRUE(rig && rig->zoomAnim && rig->movieAnim && rig->blockAnim && rig->zoomShake);
    run.Step(1.0f / 30);
    // Sync poses the rig from the battle's present state, so it has to follow the step that opened
    // the first stage.
    rig->Sync();
    EXPECT_FALSE(zoom->enabled()) << "the movie camera has the first stage";
    EXPECT_FLOAT_EQ(camera->orthographicSize, TowerTutorialRig::kTutorialOrthoSize);
    EXPECT_TRUE(rig->gMovieBlock->activeSelf());
    EXPECT_NEAR(rig->gMovieCamera->transform()->localPosition().y, 12.91f, 1e-4f);
    EXPECT_FALSE(rig->gDustVFX->activeSelf());
    EXPECT_EQ(rig->openings, 0);

    run.battle->Tuto_One();
    rig->Sync();
    // The battle is in its opening as soon as Tuto_One returns, so Sync starts the clips without a
    // step in between. The counter shows that they were started once.
    EXPECT_EQ(rig->openings, 1);
    EXPECT_TRUE(rig->zoomAnim->IsPlaying(TowerTutorialRig::kZoomClip));
    EXPECT_TRUE(rig->movieAnim->IsPlaying(TowerTutorialRig::kMovieClip));
    EXPECT_TRUE(rig->blockAnim->IsPlaying(TowerTutorialRig::kBlockClip));
    EXPECT_TRUE(rig->zoomShake->enabled());
    EXPECT_TRUE(rig->gDustVFX->activeSelf());
    // The battle waits the clip's length and 0.2 s; then the zoom camera has the view again.
    for (int i = 0; i < 30 && guide.opened.size() < 2; ++i) {
        run.Step(1.0f / 30);
        rig->Sync();
        EXPECT_FALSE(zoom->enabled());
    }
    // The view is handed back somewhere within this second loop, so the zoom camera is not checked
    // here frame by frame as it is in the loop above.
    for (int i = 0; i < 30 && guide.opened.size() < 2; ++i) {
        run.Step(1.0f / 30);
        rig->Sync();
    }
    ASSERT_EQ(guide.opened, (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(zoom->enabled());
    EXPECT_FALSE(rig->zoomShake->enabled());
    EXPECT_NEAR(rig->gMovieCamera->transform()->localPosition().y, 0.0f, 1e-4f);
    // The battle waits by its own constant, not by watching the animation. The two lengths have to
    // be equal, or the zoom camera would return before the clip ended or too long after it.
    EXPECT_EQ(rig->zoomAnim->GetClip(TowerTutorialRig::kZoomClip)->length, FreeBattle::FreeBattleManager::kTowerStartClip);
    // The rig refers to the camera object, so it goes first.
    engine::Object::DestroyImmediate(rig->gameObject());
    engine::Object::DestroyImmediate(cam);
}

// What each mode shows before the start, and when the start comes.
struct StartRecorder : FreeBattle::RtHud {
    // Keeps the direction given with each raid entry; the counters beside it hold how often the
    // entry was hidden and the intro was skipped.
    std::vector<int32_t> entries;
    int32_t entryHides = 0, introSkips = 0;
    void ShowRaidEnter(int32_t enterDirection) override { entries.push_back(enterDirection); }
    void HideRaidEnter() override { ++entryHides; }
    void SkipRaidCutScene() override { ++introSkips; }
};

TEST(RtStartPresentation, TheGuildRaidEntryStandsUntilTheStartAndAnIntroSkippedBeforeTheBattleStartsAfterThreeSeconds) {
    struct Case {
        const char* name;
        ::GameMode mode;
        bool skipIntro;
        float startsAfter;
    };
    // The start times are for this fixture: 7 s behind the guild raid's entry, 15 s for the world
    // raid with its intro, and 3 s when the intro is skipped.
    for (const Case& c : {Case{"guild raid", ::GameMode::GuildRaid, false, 7.0f},
                          Case{"world raid", ::GameMode::WorldRaid, false, 15.0f},
                          Case{"world raid, intro skipped", ::GameMode::WorldRaid, true, 3.0f}}) {
        SCOPED_TRACE(c.name);
        StartRecorder rec;
        FreeBattle::RtDescriptor d = FreeBattle::FixtureWorldRaid(5);
        d.mode = c.mode;
        // Set in all three cases, though only the guild raid may pass it on. The value 2 differs
        // from a default of 0, so the recorder shows that it really came through.
        d.guildRaidEnterDirection = 2;
        d.worldRaid.skipIntro = c.skipIntro;
        FreeBattle::RtHeadlessRunner run(std::move(d), FreeBattle::FixtureConfig(), FreeBattle::FixtureContent(), false,
                                         &rec);
        FreeBattle::FreeBattleManager& m = *run.battle;
        // For the guild raid this is 210 frames. The battle has to be still waiting after 207 and
        // running after 213; the three frames to either side absorb the rounding in adding up
        // thirtieths of a second.
        const int frames = static_cast<int>(c.startsAfter * 30);
        for (int i = 0; i < frames - 3; ++i) run.Step(1.0f / 30);
        EXPECT_FALSE(m.IsGameStart);
        const bool guild = c.mode == ::GameMode::GuildRaid;
        EXPECT_EQ(rec.entries, guild ? std::vector<int32_t>{2} : std::vector<int32_t>{});
        EXPECT_EQ(rec.entryHides, 0);
        EXPECT_EQ(rec.introSkips, c.skipIntro ? 1 : 0);
        // The cut scene counts as finished at once when the intro is skipped, and otherwise is
        // still playing this close to the start.
        if (!guild) {
            EXPECT_EQ(m.FWorldMgr.cutSceneLast, c.skipIntro);
        }
        for (int i = 0; i < 6; ++i) run.Step(1.0f / 30);
        EXPECT_TRUE(m.IsGameStart);
        // The start hides the entry in every case, also in the world raid, which showed none. An
        // implementation of HideRaidEnter has to accept that.
        EXPECT_EQ(rec.entryHides, 1);
    }
}

// The guide's art: its unit row's model, whose skeleton (a template registered here) carries the
// guide's poses, and the drawn figure of the same name.
void InstallGuideArt(MemoryAssetStore& store) {
    // Registers a builder under a name; the skeleton asset added below refers to the same name,
    // and the builder then fills the object made from it. The three clips are the poses that the
    // guide's pages ask for.
    engine::Templates::Register("test/GuideSkeleton", [](engine::GameObject& root) {
        auto* skeleton = root.AddComponent<engine::SkeletonAnimation>();
        skeleton->AnimationName = "Pose_idle";
        skeleton->loop = true;
        skeleton->set_skeletonData(engine::MakeSkeletonData(
            "guide", {{"Pose_idle", 1.0f}, {"Pose_idle_Surprised", 1.0f}, {"Pose_idle_Angry", 1.0f}}));
        // Gives the art a renderer, whose sorting layer the guide sets to draw it in the popup.
        root.AddComponent<engine::Renderer>();
    });
    // Catalogue and loader are emptied first, so that no art or path cached by an earlier test is
    // found in place of this one.
    ResourceDataBase::ResetInstanceForTests();
    ResourceLoader::ResetForTests();
    auto catalogue = SocketJSONObject::obj();
    store = MemoryAssetStore{};
    const std::string skeleton = "Sp_Char_1050009.prefab", figure = "Char_1050009_Figure.prefab";
    catalogue->AddField(skeleton, SocketJSONObject::CreateStringObject("charsp\\Sp_Char_1050009\\" + skeleton));
    catalogue->AddField(figure, SocketJSONObject::CreateStringObject("character\\Char_1050009\\" + figure));
    // The bundle name is computed by the same function as the resource code uses, so the asset
    // sits where a lookup through the catalogue will search. The skeleton is a template asset, the
    // figure a text asset holding its JSON.
    store.AddBundleAsset(ResourceDataBase::BundleNameOf("charsp", skeleton), skeleton,
                         GameAsset{GameAsset::Kind::Template, skeleton, "test/GuideSkeleton", ""});
    store.AddBundleAsset(ResourceDataBase::BundleNameOf("character", figure), figure,
                         GameAsset{GameAsset::Kind::Text, figure, "",
                                   R"({"name":"Char_1050009","body":"humanoid","height":1,"clips":[)"
                                   R"({"name":"Char_1050009_idle","length":1,"loop":true,"keys":[{"t":0}]}]})"});
    ResourceDataBase::I().ResourcesDataTable(catalogue);
    store.Install();
    // The unit's row ties the id to its art: meshName is the skeleton's asset name without the
    // ending. Without this row the guide could not get from the unit to a model.
    UnitDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"unit": [{"id": 1050009, "nameId": "Dat_Cha_Dideror", "type": 3, "statId": 0, "statRTId": 0,
            "jobType": 2, "movePattern": "", "movePatternP2": "", "moveJump": false, "attackJump": false,
            "normalSkill": 0, "skill": 0, "allAttack": 0, "upgradeId": 0, "meshName": "Sp_Char_1050009", "icon": "",
            "storyId": 0, "userTalkLink": "", "mainContents": "", "desc": "", "rarity": 1, "elevateId": 0,
            "combineOn": 0, "obtainBg": "", "maxUpgrade": 0}]})"));
}

void RemoveGuideArt() {
    UnitDataBase::ResetInstanceForTests();
    // Parsed figures are cached apart from the loader. Left in place, the cache could still supply
    // the guide's figure after its assets were gone.
    Figure::ClearFigureModels();
    ResourceLoader::ResetForTests();
    ResourceDataBase::ResetInstanceForTests();
}

TEST_F(RtHudTest, TheGuideShowsItsCharacterPosingPageByPageAndTheBackdropInTheMiddleStage) {
    using FreeBattle::UIBmodeGuide;
    static MemoryAssetStore store;  // installed: it outlives the test
    InstallGuideArt(store);
    // Reads the clip on track 0 and gives "<no figure>" if the art, its skeleton or the running
    // entry is missing, so the table below can describe a page without a character by the same
    // comparison.
    auto pose = [](UIBmodeGuide* g) -> std::string {
        engine::GameObject* art = g->obj_MeshSpine.get();
        auto* skeleton = art ? art->GetComponent<engine::SkeletonAnimation>() : nullptr;
        auto entry = skeleton && skeleton->state() ? skeleton->state()->GetCurrent(0) : nullptr;
        return entry ? entry->animationName : "<no figure>";
    };
    // Each stage with the pose on its first page and on its second. The middle stage has the
    // backdrop and no character on either page.
    const struct {
        int32_t stage;
        const char *first, *second;
    } stages[] = {{0, "Pose_idle", "Pose_idle_Surprised"},
                  {1, "<no figure>", "<no figure>"},
                  {2, "Pose_idle_Surprised", "Pose_idle_Angry"}};
    for (const auto& st : stages) {
        UIBmodeGuide::Open(st.stage);
        Frame();
        UIBmodeGuide* g = UIBmodeGuide::GetInst();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(pose(g), st.first) << st.stage;
        EXPECT_EQ(Shown(g->uBG), st.stage == 1) << st.stage;
        if (st.stage == 1) {
            // The speaker and the text read over the backdrop.
            const int32_t backdrop = g->uBG->GetComponent<engine::ui::UISprite>()->depth();
            // A widget of greater depth is drawn later, so the texts need a depth above the
            // backdrop's to stay readable.
            EXPECT_GT(g->uName->depth(), backdrop);
            EXPECT_GT(g->uDesc->depth(), backdrop);
        } else {
            // The unit's own art below tr_Spine: drawn in the popup's panel, over its widgets.
            engine::GameObject* art = g->obj_MeshSpine.get();
            ASSERT_NE(art, nullptr);
            EXPECT_EQ(art->transform()->parent(), g->tr_Spine->transform());
            auto* drawn = art->GetComponent<Figure::UnitFigure>();
            ASSERT_TRUE(drawn && drawn->model());
            EXPECT_EQ(drawn->model()->name, "Char_1050009");
            EXPECT_EQ(drawn->currentClip(), "Char_1050009_idle");
            EXPECT_NE(art->GetComponent<UIFigureView>(), nullptr);
            EXPECT_EQ(art->GetComponent<engine::Renderer>()->sortingLayerName, "UIPopupUp");
        }
        g->OnClick_Next();
        EXPECT_EQ(pose(g), st.second) << st.stage;
        // Turning the page changes the pose but must not leave the earlier figure behind as a
        // second child.
        EXPECT_EQ(g->tr_Spine->transform()->childCount(), st.stage == 1 ? 0 : 1) << "one figure at a time";
        // An animation the art lacks leaves it as it is.
        g->SetChSpineAni("Pose_Dance");
        EXPECT_EQ(pose(g), st.second) << st.stage;
        // The popup is one shared instance. It is closed and a frame is run, so that the next
        // stage starts from a fresh opening.
        UIBmodeGuide::SetActive(false);
        Frame();
    }
    // Without the guide's art the pages still read, with nothing below tr_Spine.
    RemoveGuideArt();
    UIBmodeGuide::Open(0);
    Frame();
    UIBmodeGuide* g = UIBmodeGuide::GetInst();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->obj_MeshSpine.get(), nullptr);
    EXPECT_EQ(g->tr_Spine->transform()->childCount(), 0);
    EXPECT_FALSE(Shown(g->uBG));
    // The text comes from the page, not from the art, so it has to be there even when no figure
    // could be loaded.
    EXPECT_FALSE(g->uName->text().empty());
    UIBmodeGuide::SetActive(false);
    Frame();
}

}  // namespace

TEST_F(RtHudTest, ARowShowsTheUnitsIconAndRarityFrameAndDimsThemWhenItFalls) {
    qoDB::FreeBattle_UnitInfo unit = RowUnit(4, 1002);
    unit.CostumeID = 0;
    unit.MetaData.Rarity = EUtil::Rarity::Hero;
    UIListItem_FreeBattle* row = UIListItem_FreeBattle::Make(hud->UITeamInfo->grid_My.get());
    row->Initialize(unit, true);
    // Collects the names of the frames that are active. Comparing with a list of one name proves
    // both that the right frame shows and that no other does.
    auto shownFrames = [&] {
        std::vector<std::string> names;
        for (const auto& o : row->rarity_frame->RarityObjs)
            if (o && o->activeSelf()) names.push_back(o->name());
        return names;
    };
    EXPECT_EQ(shownFrames(), std::vector<std::string>{"Rarity_Hero"});
    ASSERT_TRUE(row->tex_UnitIcon);
    EXPECT_TRUE(row->tex_UnitIcon->color() == engine::Color::white());
    // The HP is set without a roll, so the fall takes effect inside this call and no frames are
    // needed before the checks.
    row->SetHp(100, 0, 100, false);
    EXPECT_EQ(shownFrames(), std::vector<std::string>{"Rarity_Dis"});
    EXPECT_TRUE(row->tex_UnitIcon->color() == engine::Color::gray());
    // A monster's row takes its AI row's grade the same way; a guild raid's enemy shows no icon.
    qoDB::FreeBattle_UnitInfo boss = RowUnit(5, 9301);
    boss.IsMonster = true;
    boss.MyTeam = false;
    boss.MetaData.Rarity = EUtil::Rarity::Monster;
    UIListItem_FreeBattle* enemy = UIListItem_FreeBattle::Make(hud->UITeamInfo->grid_My.get());
    enemy->Initialize(boss, false);
    EXPECT_FALSE(enemy->tex_UnitIcon->mainTexture);
    // The grade is still taken even though the row shows no icon.
    EXPECT_EQ(enemy->rarity, EUtil::Rarity::Monster);
}

// The cut-in's figure draws over the HUD while the cut-in shows: registered as a source drawn
// over the panels, giving shapes through the HUD's camera, gone from the sources when it hides;
// the next art replaces it.
TEST_F(RtHudTest, TheCutInsFigureDrawsOverTheHudWhileTheCutInShows) {
    using engine::render::BoardShapes;
    FreeBattle::RtCutInArt* art = hud->cutInArt.get();
    ASSERT_NE(art, nullptr);
    // The art finds its models through this replaceable function, so no figure files are needed.
    // It returns null for one name, to stand for art without a figure, and for others builds a
    // small model with an idle and a skill clip named after the path.
    art->models = [](const std::string& path) -> std::shared_ptr<const Figure::FigureModel> {
        if (path == "Ch_None") return nullptr;
        const std::string json = R"({"name":")" + path + R"(","body":"humanoid","height":0.9,
          "clips":[{"name":")" + path + R"(_idle","length":1.0,"loop":true,"keys":[{"t":0},{"t":1}]},
                   {"name":")" + path + R"(_skill","length":1.2,"keys":[{"t":0},{"t":1.2}]}]})";
        auto model = Figure::ParseFigureModel(json);
        return model ? std::make_shared<const Figure::FigureModel>(*model) : nullptr;
    };
    // Searches the list of drawing sources by address, which tells whether this very art is
    // registered at the moment.
    const auto registered = [art] {
        for (engine::render::BoardSource* s : BoardShapes::sources())
            if (s == art) return true;
        return false;
    };
    hud->ShowCutInArt("Ch_Test");
    engine::ui::UITools::SetActive(hud->UIFreeBattleCutScene.get(), true);
    // The cut-in's object has been made active by hand, without a unit; the frame lets the art
    // update before it is checked.
    Frame();
    ASSERT_NE(art->figure.get(), nullptr);
    // A cut-in plays the skill clip, though the model also has an idle one listed first.
    EXPECT_EQ(art->figure->currentClip(), "Ch_Test_skill");
    EXPECT_TRUE(art->overInterface());
    EXPECT_TRUE(registered());
    ASSERT_NE(art->camera(), nullptr);
    std::vector<engine::render::BoardShape> shapes;
    // Called directly to get the shapes that the renderer would ask for, here without drawing
    // anything.
    art->CollectShapes(shapes);
    EXPECT_GT(art->shapesDrawn, 0);
    // Its height on the screen follows the HUD's units, not the field's.
    float top = 1e9f, bottom = -1e9f;
    // Finds the vertical extent on the screen. Blocks have four corners and lines two; other kinds
    // are measured by their position alone, so their size is not counted. Only the difference is
    // used, so it does not matter which way the screen's y axis runs.
    for (const auto& shape : shapes) {
        using Kind = engine::render::BoardShape::Kind;
        const int n = shape.kind == Kind::Block ? 4 : shape.kind == Kind::Line ? 2 : 0;
        for (int i = 0; i < n; ++i) {
            const float y = art->camera()->WorldToScreenPoint(shape.corners[i]).y;
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
        if (n == 0) {
            const float y = art->camera()->WorldToScreenPoint(shape.position).y;
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    EXPECT_GT(bottom - top, 50.0f) << "a figure a cut-in's size";
    hud->UnitSkillEffectOff();
    Frame();
    EXPECT_FALSE(registered()) << "a hidden cut-in draws nothing";

    hud->ShowCutInArt("Ch_None");
    // The earlier figure has to go even though nothing replaces it; otherwise the last unit's art
    // would appear in the next unit's cut-in.
    EXPECT_EQ(art->figure.get(), nullptr) << "a model without a figure shows none";
    hud->ShowCutInArt("Ch_Next");
    ASSERT_NE(art->figure.get(), nullptr);
    EXPECT_EQ(hud->tSpinePoint->transform()->childCount(), 1) << "one art at a time";
}

TEST_F(RtHudTest, TheCutInShowsTheUnitsArtInItsBandsByModeAndTheArtStaysUntilTheNext) {
    FreeBattleHud adapter(hud);
    RtHeadlessRunner run(FixtureTower5v5(42), FixtureConfig(), FixtureContent(), false, &adapter);
    run.Step(1.0f / 30);
    EXPECT_TRUE(Shown(hud->UIFreeBattleCutSceneT));
    EXPECT_TRUE(Shown(hud->UIFreeBattleCutSceneB));
    EXPECT_TRUE(Shown(hud->CutSceneNormal));
    EXPECT_FALSE(Shown(hud->CutSceneMayhem));
    // The count is compared with its value before the call, so cut-ins already counted on this HUD
    // do not matter.
    const int32_t before = hud->cutInPlays;
    hud->UnitSkillEffectOn(1001);
    EXPECT_EQ(hud->cutInPlays, before + 1);
    EXPECT_TRUE(Shown(hud->UIFreeBattleCutScene));
    hud->UnitSkillEffectOff();
    EXPECT_FALSE(Shown(hud->UIFreeBattleCutScene));
    // Whatever art the unit has stays under the spine point, its parts on the cut-in's layer.
    if (engine::GameObject* art = hud->spineUnit.get()) {
        EXPECT_EQ(art->transform()->parent(), hud->tSpinePoint->transform());
        for (const auto& child : art->children()) {
            if (!child) continue;
            // The layer has to be set on the art's children as well as its root, because a camera
            // selects objects by their own layer.
            EXPECT_EQ(child->layer(), FreeBattle::UI_FreeBattle::kCutInLayer) << child->name();
        }
    }
    // A monster without a stat row shows nothing.
    hud->UnitSkillEffectOn_Enemy(987654);
    // The count must stay as it was: the cut-in is refused before it starts, not started and then
    // hidden.
    EXPECT_EQ(hud->cutInPlays, before + 1);
    EXPECT_FALSE(Shown(hud->UIFreeBattleCutScene));

    // The same HUD serves a second battle in another mode. The first step has to switch the bands
    // over, hiding what the tower battle had shown, so this also covers the change from one to the
    // other.
    FreeBattleHud mayhemAdapter(hud);
    RtHeadlessRunner mayhem(FixtureMayhem(7), FixtureConfig(), FixtureContent(), false, &mayhemAdapter);
    mayhem.Step(1.0f / 30);
    EXPECT_TRUE(Shown(hud->UIFreeBattleCutSceneT));
    EXPECT_FALSE(Shown(hud->UIFreeBattleCutSceneB));
    EXPECT_FALSE(Shown(hud->CutSceneNormal));
    EXPECT_TRUE(Shown(hud->CutSceneMayhem));
}

TEST_F(RtHudTest, ATimedTeamBuffShowsItsAlarmAsAToast) {
    // One text for each language of the table, so that the lookup works whichever language is
    // current.
    const size_t languages = TextStore::TableLanguages().size();
    TextStore::Install({{"Txt_Buff_Alarm_Rage", std::vector<std::string>(languages, "Rage of the season!")}});
    FreeBattleHud adapter(hud);
    adapter.BuffToast(0, "Txt_Buff_Alarm_Rage");
    Frame();
    UINotice_Popup* toast = UINotice_Popup::GetInst();
    ASSERT_NE(toast, nullptr);
    // The label is reached through this object, so it has to exist before the text is read.
    ASSERT_TRUE(toast->tObjLabel);
    EXPECT_EQ(toast->tObjLabel->GetComponent<engine::ui::UILabel>()->text(), "Rage of the season!");
    TextStore::ResetForTests();
}

TEST_F(RtHudTest, ThePausePanelCaptionsItsButtons) {
    const size_t languages = TextStore::TableLanguages().size();
    TextStore::Install({{"Txt_Resume", std::vector<std::string>(languages, "Resume")},
                        {"Txt_GiveUp", std::vector<std::string>(languages, "Give Up")},
                        {"Btn_Exit", std::vector<std::string>(languages, "Exit")}});
    BattleClient::UIBattlePause* pause = BattleClient::UIBattlePause::Create();
    ASSERT_NE(pause, nullptr);
    auto caption = [&](const char* button) {
        engine::Transform* b = pause->transform()->Find(button);
        engine::Transform* label = b ? b->Find("Label") : nullptr;
        auto* l = label ? label->gameObject()->GetComponent<engine::ui::UILabel>() : nullptr;
        return l ? l->text() : std::string("<none>");
    };
    EXPECT_EQ(caption("Btn_Continue"), "Resume");
    EXPECT_EQ(caption("Btn_GiveUp"), "Give Up");
    EXPECT_EQ(caption("Btn_Quit"), "Exit");
    engine::Transform* veil = pause->transform()->Find("BG");
    ASSERT_TRUE(veil);
    // An alpha below 1 lets the battle show through behind the panel.
    EXPECT_LT(veil->gameObject()->GetComponent<engine::ui::UISprite>()->color().a, 1.0f);
    engine::Object::Destroy(pause->gameObject());
    TextStore::ResetForTests();
}

// The built number shows its kind's mark; a kind that leaves the mark unchanged keeps it hidden.
TEST_F(RtHudTest, ANumbersKindMarkShowsTheKindsSprite) {
    const struct {
        const char* kind;
        const char* sprite;  // nullptr: hidden
    } cases[] = {{"Heal", "Num_Heal"}, {"ReduceDamage", "Num_Shield"}, {"ApDown", "Num_AttackDown"}, {"Miss", nullptr}};
    for (const auto& c : cases) {
        UI_Num* num = UI_Num::Make(*engine::GameObject::Create("num"));
        ASSERT_NE(num->bgType, nullptr);
        num->InitData(c.kind, "50", 10);
        // The mark starts hidden, and "Miss" sets no sprite, so for that kind it has to be hidden
        // still.
        EXPECT_EQ(num->bgType->gameObject()->activeSelf(), c.sprite != nullptr) << c.kind;
        if (c.sprite) {
            EXPECT_EQ(num->bgType->spriteName(), c.sprite) << c.kind;
        }
    }
}

TEST_F(RtHudTest, NumbersTakeTheirKindsColourAndARealTimeHitItsSizesColourAndGrowth) {
    UI_Num* num = UI_Num::Make(*engine::GameObject::Create("num"));
    struct Case {
        const char* kind;
        const char* text;
        std::string shown;
        engine::Color colour;
        const char* sprite;
        float flightX0, flightX1;  // the random offset's x bounds: health, attack or resource
    };
    // The text comes in without a sign and the kind adds it: "45" as damage reads "-45", "50" as
    // healing "+50". The kind also chooses the side to which the number drifts: 0 to 80 for
    // health, -80 to 0 for attack and -80 to 80 for the resource.
    const Case lobby[] = {
        {"Damage", "45", "-45", num->Color_Damage, "Num_Damage", 0, 80},
        {"Heal", "50", "+50", num->Color_Heal, "Num_Heal", 0, 80},
        {"ReduceDamage", "9", "-9", num->Color_Damage, "Num_Shield", 0, 80},
        {"ApUp", "2", "+2", num->Color_AttackUp, "Num_AttackUp", -80, 0},
        {"AttackDown", "3", "-3", num->Color_AttackDown, "Num_AttackDown", -80, 0},
        {"RpUp", "12345", "+12345", num->Color_RpUp, "Num_RpUp", -80, 80},
    };
    for (const Case& c : lobby) {
        // Each figure is made for its number: its flight is shifted once.
        UI_Num* num = UI_Num::Make(*engine::GameObject::Create("num"));
        num->InitData(c.kind, c.text, 10);
        EXPECT_EQ(num->ShownText(), c.shown) << c.kind;
        // The child of the text's length alone shows; each position its digit's sprite, tinted.
        const size_t length = std::string(c.text).size();
        // The child for a length n is at index n - 1: "12345" uses NumType[4] and "9" uses
        // NumType[0]. The sign is not counted in the length.
        ASSERT_EQ(num->LengthObj, num->NumType[length - 1]) << c.kind;
        for (size_t i = 0; i < num->NumType.size(); ++i)
            EXPECT_EQ(num->NumType[i]->activeSelf(), i == length - 1) << c.kind;
        for (size_t i = 0; i < length; ++i) {
            ASSERT_TRUE(num->Digit(i)) << c.kind;
            // Sprites are named by digit, so the 4 of "45" is "Number_04".
            EXPECT_EQ(num->Digit(i)->spriteName(), "Number_0" + std::string(1, c.text[i])) << c.kind;
            EXPECT_TRUE(num->Digit(i)->color() == c.colour) << c.kind;
        }
        EXPECT_EQ(num->kindSprite, c.sprite) << c.kind;
        EXPECT_EQ(num->flightLow.x, c.flightX0) << c.kind;
        EXPECT_EQ(num->flightHigh.x, c.flightX1) << c.kind;
        const engine::Vector3 start = num->RandomStart->transform()->localPosition();
        EXPECT_TRUE(num->RandomStart->activeSelf()) << c.kind;
        // The offset is random, so the test can only hold it to its bounds.
        EXPECT_GE(start.x, c.flightX0) << c.kind;
        EXPECT_LE(start.x, c.flightX1) << c.kind;
    }
    // A raid boss's hit longer than the longest child still reads whole.
    num->InitData("Damage", "5000000000", 10);
    // Ten digits, and a value above the 32-bit range: the number must be neither cut to the
    // longest child nor read into a narrow integer.
    EXPECT_EQ(num->ShownText(), "-5000000000");
    // In the real-time battle's scene a hit's size picks its colour and growth.
    UIFrameworkHooks::Get().currentSceneType = [] { return EUtil::SceneType::FreeBattleZone; };
    struct Hit {
        const char* text;
        engine::Color colour;
        bool critical;
        const char* sprite;
    };
    // The colour changes between 69 and 70, whatever the number in the colours' names suggests. 70
    // and 99 also grow to the critical size and have no sprite, whereas 1234 keeps the common size
    // and brings the damage mark back.
    const Hit hits[] = {{"45", num->Color_FreeDamage50Down, false, ""},
                        {"69", num->Color_FreeDamage50Down, false, ""},
                        {"70", num->Color_FreeDamage50Up, true, ""},
                        {"99", num->Color_FreeDamage50Up, true, ""},
                        {"1234", num->Color_FreeDamage50Up, false, "Num_Damage"}};
    for (const Hit& h : hits) {
        num->InitData("Damage", h.text, 10);
        EXPECT_TRUE(num->Digit(0)->color() == h.colour) << h.text;
        EXPECT_EQ(num->endScale.x, h.critical ? num->vCritical.x : num->vCommon.x) << h.text;
        EXPECT_EQ(num->kindSprite, h.sprite) << h.text;
    }
    // The hooks are shared by the process. Clearing this one keeps later numbers from being
    // treated as real-time hits.
    UIFrameworkHooks::Get().currentSceneType = nullptr;
    // An immunity shows its mark, with its count unless the count is 0.
    num->InitData("Immunity", "3", 10);
    EXPECT_TRUE(num->Immunity->activeSelf());
    // The count of an immunity is written by its own label, so the digit children have to be
    // hidden, including those left active by the damage number shown before on this same object.
    for (engine::GameObject* length : num->NumType) EXPECT_FALSE(length->activeSelf());
    EXPECT_TRUE(num->label_ImmunNum->gameObject()->activeSelf());
    EXPECT_EQ(num->label_ImmunNum->text(), "3");
    num->InitData("Immunity", "0", 10);
    EXPECT_FALSE(num->label_ImmunNum->gameObject()->activeSelf());
}
