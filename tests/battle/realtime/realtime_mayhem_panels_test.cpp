// The mayhem arena's side panels on the real-time HUD, headless: each side's icon list with its
// fallen units greyed, the wave markers and their seconds, the team buffs' rows and timers, and
// the buff description box.
#include <gtest/gtest.h>

#include "battle/hud/BattlePanel.h"
#include "battle/hud/UIUnit_Info.h"

#include "../../ui/UITestSupport.h"
#include "support/RtHeadlessRunner.h"
#include "battle/realtime/hud/FreeBattleHud.h"
#include "battle/realtime/hud/UIFreeBattleMayhem.h"
#include "battle/realtime/hud/UI_FreeBattle.h"
#include "core/CFunc.h"
#include "engine/Time.h"
#include "engine/ui/UIToggle.h"
#include "ui/widgets/CoolTimeComponent.h"
#include "ui/widgets/UIStatus.h"

namespace {

using FreeBattle::UIMayhemSides_RT;

// Every test gets a fresh HUD from SetUp, so marker positions, buff rows and open boxes left by
// one test can't reach the next. Tests that need a battle build their own adapter and runner on
// that HUD.
class RtMayhemPanelsTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        // A fixed player id gives the state that is kept per user one known owner during the test.
        CFunc::PlayerObjectIDSource = [] { return int64_t{7001}; };
        // The time scale is set through a static call and outlives a HUD, so it is put back to 1
        // both before and after each test.
        engine::Time::set_timeScale(1);
        hud = FreeBattle::UI_FreeBattle::Create();
        ASSERT_NE(hud, nullptr);
        Frame();
    }
    void TearDown() override {
        engine::Time::set_timeScale(1);
        UIFrameworkTest::TearDown();
    }
    // The seq also feeds the state group and the name: seq 1 gives group 9202 and "Buff_1", seq 2
    // gives 9203 and "Buff_2". Two rows built here therefore differ in every field that follows
    // from seq.
    static SkillBuffData Buff(int32_t group, int32_t seq, int32_t timing, int32_t value) {
        SkillBuffData b;
        b.groupId = group;
        b.seq = seq;
        b.buffTimingCon = timing;
        b.buffTimingConValue = value;
        b.buffCount = 3;
        b.buffSkillAbStateGroupId = 9201 + seq;
        b.buffNameId = "Buff_" + std::to_string(seq);
        return b;
    }
    // A null reference counts as not shown. EXPECT_TRUE on this also proves that the object
    // exists, while EXPECT_FALSE passes for a missing object as well as for an inactive one.
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }

    FreeBattle::UI_FreeBattle* hud = nullptr;
};

TEST(RtMayhemTexts, AWaveMarkerShowsItsWholeSecondsAndOneAtTheEnd) {
    // Seconds are cut, not rounded, and never fall below 1: 7.9 gives "7", while 0.4 and 0 would
    // cut to 0 and still give "1".
    const std::pair<float, const char*> cases[] = {{7.9f, "7"}, {10, "10"}, {1.5f, "1"}, {1, "1"}, {0.4f, "1"}, {0, "1"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FreeBattle::RtWaveSecondsText(seconds), text) << seconds;
}

TEST_F(RtMayhemPanelsTest, TheSidesListTheirUnitsTheWavesMoveOnAndTheFallenGrey) {
    // The adapter is declared before the runner that holds its address, so it is destroyed after
    // it. The same order is kept in the other tests.
    FreeBattle::FreeBattleHud adapter(hud);
    FreeBattle::RtHeadlessRunner run(FreeBattle::FixtureMayhem(11), FreeBattle::FixtureConfig(),
                                     FreeBattle::FixtureContent(), true, &adapter);
    run.Step(1.0f / 30);
    UIMayhemSides_RT* sides = hud->UITeamInfo->mayhem.get();
    ASSERT_NE(sides, nullptr);
    ASSERT_TRUE(sides->gameObject()->activeSelf());
    // Only active icons are counted, so a list may hold spare hidden ones without upsetting the
    // four expected on each side.
    int32_t myIcons = 0, enemyIcons = 0;
    for (const auto& i : sides->mayhem_MyUnits) myIcons += i->gameObject()->activeSelf() ? 1 : 0;
    for (const auto& i : sides->mayhem_EnemyUnits) enemyIcons += i->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(myIcons, 4);
    EXPECT_EQ(enemyIcons, 4);
    // The units that start the battle count as the first wave. After one step the index has moved
    // from 0 to 1: marker 0 is lit, and the bar in use is the one at index 1.
    EXPECT_EQ(sides->pIndexMy, 1);
    EXPECT_TRUE(Shown(sides->obj_ProgressMy[0]));
    EXPECT_TRUE(sides->obj_ProgressBarMy[1]->gameObject()->activeSelf());
    // The two sides are added up because a later wave may come in on either one.
    const int32_t before = sides->pIndexMy + sides->pIndexEnemy;
    ASSERT_TRUE(run.RunToEnd(1.0f / 30));
    // Each wave that entered moved its side's marker on.
    int32_t waves = 0;
    // Searching backwards from position 0 can match only at the start of the line, so this counts
    // the lines that begin with "spawn ". The check after it makes sure that the comparison with
    // the earlier sum is not made on a run without waves.
    for (const std::string& l : run.transcript.Lines()) waves += l.rfind("spawn ", 0) == 0 ? 1 : 0;
    ASSERT_GT(waves, 0);
    EXPECT_GT(sides->pIndexMy + sides->pIndexEnemy, before);
    // Each body is looked up by origin id in the list of its own side, and its icon must agree
    // with it on being dead. A body that has no icon in the list adds no check.
    for (const auto& body : run.battle->FCharMgr.bodies) {
        const auto& list = body->IsMyTeam ? sides->mayhem_MyUnits : sides->mayhem_EnemyUnits;
        for (const auto& icon : list)
            if (icon->OriginID() == body->OriginID()) {
                EXPECT_EQ(icon->isDie, body->IsDie()) << body->OriginID();
            }
    }
}

TEST_F(RtMayhemPanelsTest, PastTheLastWaveTheSidesMarkersGoAndItsToggleIsStored) {
    UIMayhemSides_RT* sides = hud->UITeamInfo->mayhem.get();
    // No battle runs here, so the index is still 0 and the progress lands on the first bar and
    // label. The label follows the same cutting rule: 7.9 s reads "7".
    sides->SetMayhemSpwanProgress(true, 0.25f, 7.9f);
    EXPECT_FLOAT_EQ(sides->obj_ProgressBarMy[0]->value(), 0.25f);
    EXPECT_EQ(sides->obj_ProgressLabelMy[0]->text(), "7");
    // This takes the index from 0 to kWaveMarkers, one past the last valid entry. From there,
    // neither a progress nor a focus call may use the index on the marker, bar or label lists.
    for (int32_t i = 0; i < UIMayhemSides_RT::kWaveMarkers; ++i) sides->SetMayhemSpwanFocusMy();
    EXPECT_EQ(sides->pIndexMy, UIMayhemSides_RT::kWaveMarkers);
    sides->SetMayhemSpwanProgress(true, 0.5f, 3);  // past the last marker: nothing
    sides->SetMayhemSpwanFocusMy();
    for (const auto& m : sides->obj_ProgressMy) EXPECT_FALSE(m->activeSelf());
    for (const auto& b : sides->obj_ProgressBarMy) EXPECT_FALSE(b->gameObject()->activeSelf());
    // The enemy side is untouched; the toggle keeps its state per user.
    EXPECT_EQ(sides->pIndexEnemy, 0);
    // The toggle is set first and the handler then called by hand, because the handler stores the
    // state it finds on the toggle.
    sides->toggle_MayhemEnemy->Set(true, false);
    sides->OnClick_MayhemEnemyInfo();
    EXPECT_TRUE(CFunc::GetLocalMemoryBool(UIMayhemSides_RT::kEnemyFlag, false, true));
}

TEST_F(RtMayhemPanelsTest, BuffRowsShowTheirTimersReplayWhenTheyFireAndTheirInfoToggles) {
    FreeBattle::RtDescriptor d = FreeBattle::FixtureMayhem(11);
    // The buffs go into the descriptor before the runner takes it. The first has timing 3 with a
    // value of 20 and gets a running timer; the second has timing 1 and gets the constant effect
    // instead.
    d.buffs = {Buff(7, 1, 3, 20), Buff(7, 2, 1, 0)};
    FreeBattle::FreeBattleHud adapter(hud);
    FreeBattle::RtHeadlessRunner run(std::move(d), FreeBattle::FixtureConfig(), FreeBattle::FixtureContent(), false,
                                     &adapter);
    run.Step(1.0f / 30);
    UIMayhemSides_RT* sides = hud->UITeamInfo->mayhem.get();
    // The rows keep the order of the descriptor, so index 0 is seq 1 and index 1 is seq 2. The
    // size check must stop the test before either index is used.
    ASSERT_EQ(sides->mayhem_BuffList.size(), 2u);
    FreeBattle::UIListItem_WeeklyBuff_Ingame* timed = sides->mayhem_BuffList[0].get();
    FreeBattle::UIListItem_WeeklyBuff_Ingame* start = sides->mayhem_BuffList[1].get();
    EXPECT_TRUE(timed->coolTime->gameObject()->activeSelf());
    // The timer's full length is the buff's timing value, 20.
    EXPECT_FLOAT_EQ(timed->coolTime->maxTime, 20);
    EXPECT_FALSE(Shown(timed->fxAlways));
    EXPECT_FALSE(start->coolTime->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(start->fxAlways));
    // Only the timed buff of that group and seq replays.
    adapter.SetMayhemBuffs(7, 1, 20);
    adapter.SetMayhemBuffs(7, 2, 20);
    adapter.SetMayhemBuffs(8, 1, 20);
    EXPECT_EQ(timed->fxPlays, 1);
    EXPECT_EQ(start->fxPlays, 0);
    EXPECT_FLOAT_EQ(timed->coolTime->delayTime, 2);
    // One buff's info twice opens and closes the box; another replaces its content.
    timed->OnClick_Info();
    EXPECT_TRUE(Shown(sides->go_BuffInfo));
    timed->OnClick_Info();
    EXPECT_FALSE(Shown(sides->go_BuffInfo));
    // The box is closed at this point, so this click opens it for seq 1. The next click comes from
    // another row and must switch the box to seq 2, where a plain open-close toggle would shut it.
    timed->OnClick_Info();
    start->OnClick_Info();
    EXPECT_TRUE(Shown(sides->go_BuffInfo));
    EXPECT_EQ(sides->currentBuffInfo.seq, 2);
}

TEST_F(RtMayhemPanelsTest, OtherModesHideTheSidePanels) {
    FreeBattle::FreeBattleHud adapter(hud);
    FreeBattle::RtHeadlessRunner run(FreeBattle::FixtureTower5v5(3), FreeBattle::FixtureConfig(),
                                     FreeBattle::FixtureContent(), false, &adapter);
    run.Step(1.0f / 30);
    // The panel exists in this mode too and is only switched off, so it can be reached through the
    // HUD without a null check.
    EXPECT_FALSE(hud->UITeamInfo->mayhem->gameObject()->activeSelf());
}

}  // namespace

namespace {

// A side's icon is rimmed by its unit's grade, dimmed when the unit falls.
TEST_F(RtMayhemPanelsTest, ASidesIconWearsItsUnitsRarityFrameAndTheDimmedOneWhenItFalls) {
    FreeBattle::FreeBattleHud adapter(hud);
    auto battle = FreeBattle::FixtureMayhem(11);
    // The grade is set on every unit before the runner is built, so whichever unit comes first in
    // the list wears the Hero frame.
    for (auto& u : battle.units) u->MetaData.Rarity = EUtil::Rarity::Hero;
    FreeBattle::RtHeadlessRunner run(std::move(battle), FreeBattle::FixtureConfig(), FreeBattle::FixtureContent(), true,
                                     &adapter);
    run.Step(1.0f / 30);
    UIMayhemSides_RT* sides = hud->UITeamInfo->mayhem.get();
    ASSERT_NE(sides, nullptr);
    FreeBattle::UIListItem_Mayhem_Simple* icon = sides->mayhem_MyUnits.front().get();
    ASSERT_TRUE(icon && icon->rarity);
    // The names of all active frames are collected. Comparing them with a list of one therefore
    // also proves that no second frame is left showing beneath the expected one.
    auto shownFrames = [&] {
        std::vector<std::string> names;
        for (const auto& o : icon->rarity->RarityObjs)
            if (o && o->activeSelf()) names.push_back(o->name());
        return names;
    };
    const std::vector<std::string> alive = shownFrames();
    EXPECT_EQ(alive, std::vector<std::string>{"Rarity_Hero"});
    // The icon is found by its origin id, and the dimmed frame replaces the Hero one instead of
    // being added to it.
    sides->SetUnitDie(icon->OriginID());
    EXPECT_EQ(shownFrames(), std::vector<std::string>{"Rarity_Dis"});
    // Passing false takes the dimming off again. The icon must still know its unit's grade to
    // bring back the same frame.
    icon->SetUnitShader(false);
    EXPECT_EQ(shownFrames(), alive);
}

// Pressing a side's icon opens its unit's card at once and holds it; the release hides it.
TEST_F(RtMayhemPanelsTest, PressingASidesIconOpensItsUnitsCardWhileHeld) {
    FreeBattle::FreeBattleHud adapter(hud);
    FreeBattle::RtHeadlessRunner run(FreeBattle::FixtureMayhem(11), FreeBattle::FixtureConfig(),
                                     FreeBattle::FixtureContent(), true, &adapter);
    run.Step(1.0f / 30);
    UIMayhemSides_RT* sides = hud->UITeamInfo->mayhem.get();
    ASSERT_NE(sides, nullptr);
    FreeBattle::UIListItem_Mayhem_Simple* icon = sides->mayhem_EnemyUnits.front().get();
    ASSERT_TRUE(icon && icon->record);
    auto* press = icon->tex_icon->gameObject()->GetComponent<UIPressTrigger>();
    ASSERT_NE(press, nullptr);
    // The trigger is called directly and no frame is run before the checks, so the card has to
    // open within the press itself.
    press->OnPress(true);
    UIUnit_Info* card = UIUnit_Info::GetInst();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->Shown());
    EXPECT_TRUE(card->OnPopup);
    EXPECT_EQ(card->shownSkillID, icon->record->MetaData.nSkill);
    // The cast gives the null pointer a type, which picks the overload for a battle unit. While
    // OnPopup is set, this hide must leave the card open.
    UIUnit_Info::SetActive(false, static_cast<const BattleCommon::BattleUnitInfo*>(nullptr), true);
    EXPECT_TRUE(card->Shown()) << "held against the turn battle's hides";
    // The release ends the hold and hides the card in one go. If OnPopup stayed set, later hides
    // would be ignored.
    press->OnPress(false);
    EXPECT_FALSE(card->Shown());
    EXPECT_FALSE(card->OnPopup);
}

}  // namespace
