// The selection unit card: its marks, dimming, gauge, piece texts and the press rule, and its
// use as the dispatch screen's unit card.
#include <gtest/gtest.h>

#include <vector>

#include "battle/rules/BattleEnums.h"
#include "core/CFunc.h"
#include "data/StoryDataBase.h"
#include "engine/Color.h"
#include "engine/LegacyAnimation.h"
#include "engine/Physics.h"
#include "engine/Texture.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/formation/UIListItem_Skill.h"
#include "screens/formation/UIListItem_Ch_S.h"
#include "screens/units/UIListItem_Ch_S_Middle.h"
#include "screens/units/UIListItem_Ch_S_Simple.h"
#include "screens/units/UIListItem_Upgrade.h"
#include "screens/units/UnitInfoPanels.h"
#include "screens/units/UnitScreensTestSupport.h"
#include "state/BattlePowerExtraInfo.h"
#include "state/ItemInfo.h"
#include "state/StageClearRecords.h"
#include "state/User.h"
#include "state/UnitStat.h"
#include "ui/widgets/UIUpgradeComponent.h"
#include "state/qoTables.h"
#include "state/UnitFormulas.h"
#include "state/Skill.h"
#include "state/RPro.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommonPopup.h"
#include "data/qoLocalization.h"
#include "data/UnitDataBase.h"

namespace unit_cards_test {

namespace {

// Cards are built under one holder object, and the texture loader is replaced by one that puts the
// requested path into the texture's name. Tests can then read from a card which icon it asked for.
class SelectionCardTest : public UnitScreensTest {
protected:
    void SetUp() override {
        UnitScreensTest::SetUp();
        // This hook is shared state outside the fixture, so TearDown has to clear it or it would
        // stay in place for later tests.
        UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) {
            auto t = std::make_shared<engine::Texture>();
            t->name = std::string(category) + "/" + std::string(name);
            return t;
        };
        holder = engine::GameObject::Create("holder");
    }
    void TearDown() override {
        UI::neighbours().loadTexture = nullptr;
        // The check covers a SetUp that ended before the holder was made. The holder goes before
        // the base fixture is torn down.
        if (holder) engine::Object::Destroy(holder);
        UnitScreensTest::TearDown();
    }
    // Gives an empty string when no texture is set, so a card without an icon fails the comparison
    // instead of crashing the test.
    static std::string Icon(const UIListItem_Ch_S_Middle& c) {
        return c.tex_CharIcon->mainTexture ? c.tex_CharIcon->mainTexture->name : std::string{};
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); }
    // Joins every mark that is on into one string, each followed by a blank. Comparing with "equip
    // " therefore also proves that the other four are off.
    static std::string Marks(const UIListItem_Ch_S_Middle& c) {
        std::string s;
        if (c.IsEquipUnit()) s += "equip ";
        if (c.IsDispatchUnit()) s += "dispatch ";
        if (c.IsLackLevelUnit()) s += "lack ";
        if (c.IsCheck()) s += "check ";
        if (c.IsSelect()) s += "select ";
        return s;
    }
    engine::GameObject* holder = nullptr;
};

// When several flags are set, one mark wins: equipped before on dispatch, on dispatch before too
// low. The "_Dis" icon appears with any of these flags and also for a unit that is not owned,
// which has no mark at all.
TEST_F(SelectionCardTest, MarksAndDimmingFollowTheFlagsWithAtMostOneStateMark) {
    struct Case {
        const char* name;
        bool owned, equip, dispatch, lack;
        const char* icon;
        const char* marks;
    };
    const Case cases[] = {
        {"owned, free", true, false, false, false, "icon/Icon_1001_S", ""},
        {"owned, equipped and on dispatch", true, true, true, false, "icon/Icon_1001_S_Dis", "equip "},
        {"owned, on dispatch and too low", true, false, true, true, "icon/Icon_1001_S_Dis", "dispatch "},
        {"owned, too low", true, false, false, true, "icon/Icon_1001_S_Dis", "lack "},
        {"not owned", false, false, false, false, "icon/Icon_1001_S_Dis", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shared record is changed before the card is made, since ownership decides between
        // the level and the piece gauge.
        Record(1001)->IsHave = c.owned;
        auto* card = UIListItem_Ch_S_Middle::Make(holder, Record(1001), c.equip, c.dispatch, c.lack, false);
        ASSERT_TRUE(card);
        EXPECT_EQ(Icon(*card), c.icon);
        EXPECT_EQ(Marks(*card), c.marks);
        EXPECT_EQ(Shown(card->obj_Level), c.owned);
        EXPECT_EQ(Shown(card->obj_Gauge), !c.owned);
        // A unit that is not owned must leave the level text empty, not merely hide its object.
        EXPECT_EQ(card->label_Level->text(), c.owned ? "11" : std::string{});
        // Removes the card at once, so that cards of earlier rounds do not gather under the
        // holder.
        engine::Object::DestroyImmediate(card->gameObject());
    }
}

TEST_F(SelectionCardTest, AnUnownedUnitShowsItsHeldPiecesOutOfTwenty) {
    Record(1003)->IsHave = false;
    Record(1003)->piece = 10;
    auto* card = UIListItem_Ch_S_Middle::Make(holder, Record(1003), false, false, false, false);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->label_Gauge->text(), "10/20");
    // 10 pieces out of 20 fill the gauge to 0.5.
    EXPECT_FLOAT_EQ(card->slier_Gauge->value(), 0.5f);
    EXPECT_FALSE(Shown(card->obj_Level));
    // Grade 1 of 1001 shows its grade sprite; the plain card shows icon, job and rarity only.
    auto* plain = UIListItem_Ch_S_Middle::Make_(holder, Record(1001));
    ASSERT_TRUE(plain);
    EXPECT_EQ(Icon(*plain), "icon/Icon_1001_S");
    EXPECT_FALSE(Shown(plain->obj_Level));
    EXPECT_FALSE(plain->spr_Grade->gameObject()->activeSelf());
    EXPECT_TRUE(plain->tex_Job->gameObject()->activeSelf());
}

TEST_F(SelectionCardTest, PieceTextsLevelAndGrade) {
    auto* card = UIListItem_Ch_S_Middle::Make(holder, Record(1001), false, false, false, true);
    ASSERT_TRUE(card);
    EXPECT_TRUE(Shown(card->obj_Gauge));  // the piece core asks for the gauge of an owned unit
    // With the second argument false the text passed in is not used and the card shows its own
    // "20/20"; with true, as in the next call, the given text appears as it is.
    card->SetMainPiece(true, false, "ignored");
    EXPECT_EQ(card->label_Piece->text(), "20/20");
    card->SetMainPiece(true, true, "3/20");
    EXPECT_EQ(card->label_Piece->text(), "3/20");
    card->SetListPiece(true, true, 7);
    // The colour is part of the label's text as markup, so the test compares the tags too. The
    // second argument chooses red or white.
    EXPECT_EQ(card->label_Piece->text(), "[ff0000]7[-]");
    card->SetListPiece(true, false, 7);
    EXPECT_EQ(card->label_Piece->text(), "[ffffff]7[-]");
    card->SetListPiece(false, false, 7);
    EXPECT_FALSE(card->label_Piece->gameObject()->activeSelf());
    // The flag is set on the record after the card was made, and the green level is expected from
    // the next SetListLevel. The card must therefore look at the record at that call and not rely
    // on what it saw in Make.
    Record(1001)->IsSync = true;
    card->SetListLevel(true, 40);
    EXPECT_EQ(card->label_Level->text(), "40");
    EXPECT_EQ(card->label_Level->color(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    card->SetListGrade(true, 3);
    // The grade is padded to two digits in the sprite name, so 3 becomes "03".
    EXPECT_EQ(card->spr_Grade->spriteName(), "Icon_Grade_03");
    // The empty synthesis slot: rarity, the job when asked, the lock.
    card->SetAltarSyntheticDefault(EUtil::Rarity::Legend, true, EUtil::UnitJobType::Archer, false);
    EXPECT_TRUE(Shown(card->obj_LockHave));
    EXPECT_FALSE(card->tex_Job->gameObject()->activeSelf());
    // The slot stands for no particular unit, so the portrait set by Make has to disappear.
    EXPECT_FALSE(card->tex_CharIcon->gameObject()->activeSelf());
}

// A first press does nothing visible, and the second one calls the press callback with the unit. A
// release calls back only after such a press and uses it up, so the second of two releases is
// silent.
TEST_F(SelectionCardTest, TheSecondPressFiresAndOnlyAnArmedCardReleases) {
    auto* card = UIListItem_Ch_S_Middle::Make(holder, Record(1002), false, false, false, false);
    ASSERT_TRUE(card);
    std::vector<int32_t> pressed;
    int released = 0;
    // Both callbacks hold references to locals of this test, so they must not be called after it
    // ends.
    card->SetPressReleaseCallBack([&](const std::shared_ptr<qoDB::Unitinfo>& u) { pressed.push_back(u->UnitID); },
                                  [&] { ++released; });
    // A release before any press must be ignored.
    card->ReleaseCheck();
    EXPECT_EQ(released, 0);
    card->PressCheck();
    EXPECT_TRUE(pressed.empty());
    card->PressCheck();
    // Comparing the whole vector checks the unit's id and also that two presses fired once.
    EXPECT_EQ(pressed, (std::vector<int32_t>{1002}));
    card->ReleaseCheck();
    card->ReleaseCheck();
    EXPECT_EQ(released, 1);
    // Empty callbacks are allowed: the presses and the release below must pass without a call, and
    // the list must keep its single entry.
    card->SetPressReleaseCallBack(nullptr, nullptr);
    card->PressCheck();
    card->PressCheck();
    card->ReleaseCheck();
    EXPECT_EQ(pressed.size(), 1u);
}

}  // namespace

namespace {

using SimpleCardTest = SelectionCardTest;

// SimpleCardTest is another name for the SelectionCardTest fixture, so the holder and the texture
// hook are available here too.
TEST_F(SimpleCardTest, ARecordShowsItsLevelIconAndTheRemoveKindAnIdShowsNoLevel) {
    UIListItem_Ch_S_Simple* card = UIListItem_Ch_S_Simple::Make(holder);
    ASSERT_TRUE(card);
    // The test changes a copy, so the stored record keeps its own level. The snapshot taken below
    // can then show whether the card itself wrote to any record.
    auto shown = std::make_shared<qoDB::Unitinfo>(*Record(1001));
    shown->Level = 7;
    shown->IsSync = true;
    shown->SyncLevel(40);
    const std::string before = RecordsSnapshot();
    struct Kind {
        int32_t kind;
        bool remove, disabled;
    };
    // Another kind leaves the buttons as the last one set them.
    for (const Kind& k : {Kind{1, true, false}, Kind{2, false, true}, Kind{7, false, true}, Kind{0, false, false}}) {
        // The order of the kinds matters. Kind 7 comes right after 2 and must keep the disabled
        // button that 2 switched on; kind 0 then hides both.
        card->Init(shown, true, 0, k.kind);
        EXPECT_EQ(card->gRemove->activeSelf(), k.remove) << k.kind;
        EXPECT_EQ(card->gRemove_Dis->activeSelf(), k.disabled) << k.kind;
    }
    // A linked unit shows its linked level in green.
    EXPECT_EQ(card->uLevel->text(), "40");
    // The copy has level 7 of its own and a linked level of 40, so "40" cannot come from the wrong
    // field.
    EXPECT_EQ(card->uLevel->color(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    // Needs a name of at least two characters: with a shorter one the unsigned subtraction wraps
    // and substr throws.
    EXPECT_EQ(card->IconName().substr(card->IconName().size() - 2), "_S");
    EXPECT_EQ(card->nUnitID(), 1001);
    EXPECT_EQ(RecordsSnapshot(), before) << "the card writes no record";

    // This form gets an id and no record, so there is no level to show and the label is hidden. It
    // reuses the card above, so it also has to clear what the record left there.
    card->Init(1002, 0);
    EXPECT_FALSE(card->uLevel->gameObject()->activeSelf());
    EXPECT_EQ(card->nUnitID(), 1002);
    EXPECT_NE(card->IconName().find("1002"), std::string::npos) << card->IconName();
}

TEST_F(SimpleCardTest, AUnitNewToTheFormationIsMarkedNewWhateverItsLevel) {
    UIListItem_Ch_S* card = UIListItem_Ch_S::MakeSmall(holder);
    ASSERT_TRUE(card);
    auto owned = std::make_shared<qoDB::Unitinfo>(*Record(1001));
    owned->Level = 7;
    // Both checks use exactly the same arguments, so the only difference between them is whether
    // the unit is in the notice list.
    const auto init = [&] {
        card->InitInfo(owned, false, true, true, true, EUtil::CostumeCheck::MyCheck, 0, true, 0, 1.0f, 1.0f);
    };
    UnitFormulas::SetFormationNoticeId(1001, true, true);
    init();
    EXPECT_TRUE(Shown(card->new_Alram)) << "in the formation's new list, at level 7";
    // The list is kept outside the card, so the card has to be filled again to show the change.
    // This call also leaves the unit out of the list at the end of the test.
    UnitFormulas::SetFormationNoticeId(1001, false, true);
    init();
    EXPECT_FALSE(Shown(card->new_Alram)) << "out of the list";
}

TEST_F(SimpleCardTest, TheSmallCardsFrameFollowsTheLayoutAndTheLeaderAndTheMultipliersScaleItsStats) {
    UIListItem_Ch_S* card = UIListItem_Ch_S::MakeSmall(holder);
    ASSERT_TRUE(card);
    // Counts the active direct children of a frame holder. A null holder counts as 0.
    auto shown = [](const engine::Ref<engine::GameObject>& holderOf) {
        int n = 0;
        for (int i = 0; holderOf.get() && i < holderOf->transform()->childCount(); ++i)
            n += holderOf->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    auto unit = std::make_shared<qoDB::Unitinfo>(*Record(1001));
    struct Case {
        const char* name;
        bool leader, formation;
        int normal, formationFrame;
        bool leaderFrame;
    };
    for (const Case& c : {Case{"list", false, false, 1, 0, false}, Case{"list leader", true, false, 0, 0, true},
                          Case{"slot", false, true, 0, 1, false}, Case{"slot leader", true, true, 0, 0, false}}) {
        // One unit object serves all the rounds, so the leader flag is set again in each. A leader
        // loses the normal frame in both layouts, but the leader frame appears in the list only; a
        // leader in a slot shows none of the three.
        unit->IsLeader = c.leader;
        card->InitInfo(unit, false, c.formation, false, true, EUtil::CostumeCheck::NotCheck, 0, false, 0, 1.0f, 1.0f);
        EXPECT_EQ(shown(card->rarity), c.normal) << c.name;
        EXPECT_EQ(shown(card->rarityNoScrollView), c.formationFrame) << c.name;
        EXPECT_EQ(card->rarityLeader->activeSelf(), c.leaderFrame) << c.name;
    }
    // The last round drew the unit as a slot leader with both multipliers at 1. The next call
    // repeats those arguments and doubles only the attack multiplier, so a different text can come
    // from nothing else.
    const std::string plainAttack = card->label_Stat_Attack->text();
    card->InitInfo(unit, false, true, false, true, EUtil::CostumeCheck::NotCheck, 0, false, 0, 2.0f, 1.0f);
    EXPECT_NE(card->label_Stat_Attack->text(), plainAttack) << "the attack multiplier reaches the stats";
    // Swaps the two layout objects and the flag together; the three must agree.
    card->NoScrollView(true);
    EXPECT_TRUE(card->NotScrollView->activeSelf());
    EXPECT_FALSE(card->ScrollView->activeSelf());
    EXPECT_FALSE(card->isScrollView);
}

TEST_F(SimpleCardTest, ThePieceGaugeClimbsByGradeForAnOwnedUnitAndByLevelToObtainOne) {
    UIUpgradeComponent* gauge = UIUpgradeComponent::Make(*holder);
    ASSERT_TRUE(gauge);
    Record(1003)->IsHave = false;
    Record(1003)->Level = 0;
    // Adds a part for every state object that is active, so two states shown at once give a longer
    // string and fail the comparison.
    auto shown = [&] {
        std::string s;
        if (gauge->obj_Lack->activeSelf()) s += "lack " + gauge->label_Lack->text();
        if (gauge->obj_Full->activeSelf()) s += "full " + gauge->label_Full->text();
        if (gauge->obj_EnableGet->activeSelf()) s += "obtainable";
        return s;
    };
    struct Case {
        int32_t unit, before, add;
        const char* expected;
        float fill;
    };
    // 1001 (grade 1) needs 20 pieces for grade 2; 1003 (not owned) 30 to be obtained.
    for (const Case& c : {Case{1001, 5, 10, "lack 15/20", 0.75f}, Case{1001, 20, 5, "full 25/20", 1.0f},
                          Case{1003, 10, 5, "lack 15/30", 0.5f}, Case{1003, 25, 5, "obtainable", -1.0f}}) {
        // The gauge shows the sum of both counts: 5 + 10 = 15 of 20 fills it to 0.75, and 20 + 5 =
        // 25 of 20 stops at 1. For the unit not owned, 25 + 5 reaches exactly 30, which is already
        // enough to obtain it.
        gauge->Set(c.unit, c.before, c.add);
        EXPECT_EQ(shown(), c.expected) << c.unit << " " << c.before << "+" << c.add;
        // A negative fill marks the obtainable state, for which no bar is checked.
        if (c.fill >= 0) {
            EXPECT_FLOAT_EQ((gauge->obj_Lack->activeSelf() ? gauge->slider_Lack : gauge->slider_Full)->value(), c.fill);
        }
    }
    gauge->Set(EUtil::UpGradeSimpleType::Level_Max, 7, 0);
    EXPECT_EQ(shown(), "full 7/Max");
    gauge->SetMax();
    EXPECT_EQ(shown(), "full Max");
    EXPECT_FLOAT_EQ(gauge->slider_Full->value(), 1.0f);
    // A spell's gauge goes by the owned spell's level, level 0 for one not owned.
    for (int32_t spell : {301, 424242}) {
        // The lookup gives null for a spell that is not owned, and the level then counts as 0.
        const auto mine = RPro::LT()->GetMySkill(spell);
        EUtil::UpGradeSimpleType type = EUtil::UpGradeSimpleType::None;
        int32_t need = 0;
        // The expected state comes from the shared formula, asked with 7 pieces, the sum of the 4
        // and 3 given to the gauge below.
        UnitFormulas::GetSkillUpgradeDataSimple(spell, mine ? mine->Level : 0, 7, type, need);
        gauge->SetSpell(spell, 4, 3);
        EXPECT_EQ(gauge->obj_Lack->activeSelf(), type == EUtil::UpGradeSimpleType::Piece_Lack) << spell;
        EXPECT_EQ(gauge->obj_EnableGet->activeSelf(), type == EUtil::UpGradeSimpleType::Piece_Full_EnableGet) << spell;
        // Which state results depends on the skill table, so the count text is compared only when
        // the spell lacks pieces.
        if (type == EUtil::UpGradeSimpleType::Piece_Lack) {
            EXPECT_EQ(gauge->label_Lack->text(), UIUpgradeComponent::CountText(7, need));
        }
    }
}

TEST_F(SimpleCardTest, TheUnitSummaryShowsLevelOneGradeZeroWhateverThePlayerHolds) {
    UnitInfoComponent* summary = UnitInfoPanelsBuild::SummaryPanel(holder, "summary");
    ASSERT_TRUE(summary);
    // Level 30 and grade 2 are set so that a panel reading the player's record would show other
    // figures than the base ones.
    Record(1001)->Level = 30;
    Record(1001)->Grade = 2;
    summary->Initialize(1001);
    EXPECT_EQ(summary->UnitID(), 1001);
    const auto base = UnitStat::GetStatValue(1001, false, 1, 0, 0, 1.0f, 1.0f);
    ASSERT_TRUE(base);
    // The stats are cut to whole numbers, not rounded, before they become text.
    EXPECT_EQ(summary->label_AP->text(), std::to_string(static_cast<int32_t>(base->ap)));
    EXPECT_EQ(summary->label_HP->text(), std::to_string(static_cast<int32_t>(base->hp)));
    EXPECT_EQ(summary->label_AP_Plus->text(), "(+0)");
    // The bonus text is written even when it is zero, but its label stays hidden.
    EXPECT_FALSE(summary->label_AP_Plus->gameObject()->activeSelf());
    EXPECT_FALSE(summary->label_Name->text().empty());
    summary->Initialize(424242);  // no row: nothing drawn, no unit
    EXPECT_EQ(summary->UnitID(), 0);
}


// The daily dungeon's cards: the remaining share of the full health, yellow below full and red
// below half (exactly half is yellow); no health left shows the death mark. The small card raises
// its figures with the run's buffs (the health buff raises the full health too); the panel-less
// card, sharing the routine, shows the unit's own figures.
TEST_F(SimpleCardTest, TheDailyCardsShowTheRunsBuffsOnTheSmallCardOnly) {
    ListItem_Ch_S_SS_Nopanel* bare = ListItem_Ch_S_SS_Nopanel::Make(holder);
    ASSERT_TRUE(bare);
    // Each card gets its own copy of the record, so neither can affect the other or the stored
    // unit.
    bare->InitInfo(std::make_shared<qoDB::Unitinfo>(*Record(1001)), false, true, false, true,
                   EUtil::CostumeCheck::NotCheck, 0, true, 0);
    UIListItem_Ch_S* card = UIListItem_Ch_S::MakeSmall(holder);
    ASSERT_TRUE(card);
    card->InitInfo(std::make_shared<qoDB::Unitinfo>(*Record(1001)), false, true, false, true,
                   EUtil::CostumeCheck::NotCheck, 0, true, 0, 1.0f, 1.0f);
    int32_t maxHp = 0, maxAp = 0;
    card->GetMaxStatValue(maxHp, maxAp);
    // With a full health of 0 the figures below would all be 0 and prove little, so the test stops
    // here.
    ASSERT_GT(maxHp, 0);
    // For a full health of 101, half is 102 / 2 = 51 and a quarter is 104 / 4 = 26. The buff is
    // applied to the rounded value and the fraction dropped: 51 * 12 / 10 = 61.
    const int32_t half = (maxHp + 1) / 2;  // the remaining health rounds up
    using RT = EUtil::DailyDungeonRewardType;
    struct Case {
        float hp;
        std::vector<qoDB::DailyUserBuff> buffs;
        int32_t smallHp, smallAp;  // the small card's; the panel-less card shows no buff
        int32_t ownHp;
        engine::Color colour;
        bool dead;
    };
    const engine::Color yellow(1, 1, 0, 1), red(1, 0, 0, 1);
    // The second case carries an Item buff of 5.0 that must change neither figure. At full health
    // the buffed figure is above the maximum and still white, and in the last case a health buff
    // must not lift a dead unit above 0.
    for (const Case& c :
         {Case{0.5f, {{RT::HPUp, 0.2f}}, half * 12 / 10, maxAp, half, yellow, false},
          Case{0.5f, {{RT::APUp, 0.5f}, {RT::HPUp, 0.2f}, {RT::Item, 5.0f}}, half * 12 / 10, maxAp * 3 / 2, half, yellow,
               false},
          Case{0.25f, {}, (maxHp + 3) / 4, maxAp, (maxHp + 3) / 4, red, false},
          Case{1.0f, {{RT::HPUp, 0.2f}}, maxHp * 12 / 10, maxAp, maxHp, engine::Color::white(), false},
          Case{0.0f, {{RT::HPUp, 0.2f}}, 0, maxAp, 0, red, true}}) {
        qoDB::DailyUnitInfo daily;
        daily.UnitID = 1001;
        daily.Hp = c.hp;
        daily.Buffs = c.buffs;
        // The same two cards go through all the rounds, so SetStat has to start from the full
        // stats each time. If it raised the number on display, the buffs of earlier rounds would
        // pile up.
        card->SetStat(daily);
        bare->SetStat(daily);
        EXPECT_EQ(card->label_Stat_Hp->text(), std::to_string(c.smallHp)) << c.hp;
        EXPECT_EQ(card->label_Stat_Attack->text(), std::to_string(c.smallAp)) << c.hp;
        EXPECT_EQ(bare->label_Stat_Hp->text(), std::to_string(c.ownHp)) << c.hp;
        EXPECT_EQ(bare->label_Stat_Attack->text(), std::to_string(maxAp)) << c.hp;
        EXPECT_EQ(card->label_Stat_Hp->color(), c.colour) << c.hp;
        EXPECT_EQ(bare->label_Stat_Hp->color(), c.colour) << c.hp;
        EXPECT_EQ(card->obj_Death->activeSelf(), c.dead) << c.hp;
    }
    // A relief formation's level cut takes ten-thousandths off the full stats.
    card->SetStatDecreaseLevel(2500, 5000);
    // 2500 ten-thousandths leave 0.75 of the attack and 5000 leave 0.5 of the health. The last
    // round left the health at 0, so the cut must be taken from the full value and not from the
    // label.
    EXPECT_EQ(card->label_Stat_Attack->text(), std::to_string(static_cast<int32_t>(0.75 * maxAp)));
    EXPECT_EQ(card->label_Stat_Hp->text(), std::to_string(static_cast<int32_t>(0.5 * maxHp)));
}

// A story relief formation cuts the stats by the relief row of the time the last stage stands
// open (the last row in table order whose time has passed); a PvP formation shows the level's
// revision; an item made for the unit alone gives its stat icon the exclusive look.
TEST_F(SimpleCardTest, ReliefPvpAndExclusiveStatLooks) {
    StoryDataBase::I().InitDataTable(StateFixture("pve/storyPve.json"));  // relief after 60s, 30s, 90s
    UIListItem_Ch_S* card = UIListItem_Ch_S::MakeSmall(holder);
    ASSERT_TRUE(card);
    auto unit = std::make_shared<qoDB::Unitinfo>(*Record(1001));
    // The level is set before InitInfo, so the maximum stats read below belong to level 10.
    unit->Level = 10;  // the PvP revision row's level
    card->InitInfo(unit, false, true, false, true, EUtil::CostumeCheck::NotCheck, 0, true, 0, 1.0f, 1.0f);
    int32_t maxHp = 0, maxAp = 0;
    card->GetMaxStatValue(maxHp, maxAp);
    ASSERT_GT(maxAp, 0);

    const int64_t openedMs = 1'700'000'000'000;
    t->Userinfo->LastStageInfo = std::make_shared<qoDB::UserLastStageInfo>();
    t->Userinfo->LastStageInfo->OpenedTime = base::DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(openedMs));
    // Turns a cut in ten-thousandths into the expected figure: 200 leaves 0.98 of the full stat,
    // with the fraction dropped.
    const auto cut = [](int32_t dec, int32_t full) { return static_cast<int32_t>((1.0 - dec / 10000.0) * full); };
    // The rows stand in the order 60s, 30s, 90s. At 10s none has passed. At 45s the 30s row
    // applies, and at 70s it still does, because it comes after the 60s row in the table although
    // its time is shorter. At 100s the 90s row is the last one passed and cuts 300.
    for (const auto& [seconds, dec] : {std::pair{10, 0}, {45, 200}, {70, 200}, {100, 300}}) {
        // The extra 400 ms put the clock between two whole seconds. The seconds are copied under a
        // new name because a structured binding cannot be captured by a lambda before C++20.
        CFunc::UnixMillisNowSource = [&, s = seconds] { return openedMs + s * 1000 + 400; };
        card->SetStatBlessOfEve();
        EXPECT_EQ(card->label_Stat_Attack->text(), std::to_string(cut(dec, maxAp))) << seconds;
        EXPECT_EQ(card->label_Stat_Hp->text(), std::to_string(cut(dec, maxHp))) << seconds;
    }
    // The clock source refers to locals of this test, so it has to be removed before they go out
    // of scope.
    CFunc::UnixMillisNowSource = nullptr;
    t->Userinfo->LastStageInfo = nullptr;
    card->SetStatBlessOfEve();
    EXPECT_EQ(card->label_Stat_Attack->text(), std::to_string(maxAp)) << "no stage open: the full stats";

    card->SetStatPvPRev();  // the level-10 row: attack x 0.8, health x 1.2
    // The expected value is worked out in float as well, because a product in double could fall on
    // the other side of a whole number and differ by one after the cut.
    EXPECT_EQ(card->label_Stat_Attack->text(), std::to_string(static_cast<int32_t>(0.8f * static_cast<float>(maxAp))));
    EXPECT_EQ(card->label_Stat_Hp->text(), std::to_string(static_cast<int32_t>(1.2f * static_cast<float>(maxHp))));
    // The card shares this unit object, so the new level reaches it without another InitInfo. The
    // maximum stats are read again because they depend on the level.
    unit->Level = 11;  // no row at this level: the stats stand
    card->GetMaxStatValue(maxHp, maxAp);
    card->SetStatPvPRev();
    EXPECT_EQ(card->label_Stat_Attack->text(), std::to_string(maxAp));

    EXPECT_EQ(card->spr_AP->spriteName(), "Icon_AP");
    std::string table = StateFixture("pve/equipment.json")->ToString();
    // Finds the first '0' after the first "unitCondition" key. This relies on that row's value
    // being 0; with another value, a later digit of the table would be replaced.
    const size_t zero = table.find('0', table.find("unitCondition"));  // the first row's: 7101, a weapon
    table.replace(zero, 1, "1001");
    // The edited table goes in before the item is given and the card filled, so that both work
    // with the row bound to unit 1001.
    EquipmentDataBase::I().InitDataTable(SocketJSONObject::Create(table));
    GiveItem(777001, 7101, 1001);
    card->InitInfo(Record(1001), false, true, false, true, EUtil::CostumeCheck::NotCheck, 0, true, 0, 1.0f, 1.0f);
    EXPECT_EQ(card->spr_AP->spriteName(), "Icon_AP_Exclusive");
    // The two icons are decided separately: the exclusive weapon changes the attack icon, and the
    // health icon stays plain.
    EXPECT_EQ(card->spr_HP->spriteName(), "Icon_HP") << "no armour worn";
}

TEST_F(SimpleCardTest, TheSmallCardsPanelsFollowTheListUntilSetAndTakeTheOffsetsAndTheShopForm) {
    // Made in a list, the four panels draw as the list does.
    auto* list = holder->AddComponent<engine::ui::UIPanel>();
    // The list's panel gets its values before the card is made under it, since the card's panels
    // are compared with it straight after Make.
    list->set_depth(300);
    list->sortingLayerName = "UIUp";
    list->sortingOrder = 2;
    UIListItem_Ch_S* card = UIListItem_Ch_S::MakeSmall(holder);
    ASSERT_TRUE(card);
    for (engine::ui::UIPanel* p : card->Panels()) {
        ASSERT_TRUE(p);
        EXPECT_EQ(p->sortKey(), list->sortKey());
    }
    // Reads the panels in the order Panels() returns them, so the vectors below check which panel
    // gets which value and not just the set of values.
    auto depths = [&] {
        std::vector<int32_t> v;
        for (engine::ui::UIPanel* p : card->Panels()) v.push_back(p->depth());
        return v;
    };
    auto orders = [&] {
        std::vector<int32_t> v;
        for (engine::ui::UIPanel* p : card->Panels()) v.push_back(p->sortingOrder);
        return v;
    };
    // Panel order: pPanel, pNoScrollViewPanel, pCh, Depth_HighPanel. Setting one value keeps
    // the others the list's.
    card->SetDepth(20);
    EXPECT_EQ(depths(), (std::vector<int32_t>{20, 21, 22, 23}));
    EXPECT_EQ(orders(), (std::vector<int32_t>{2, 2, 2, 2}));
    EXPECT_EQ(card->pCh->sortingLayerName, "UIUp");
    card->SetDepthOrder(5);
    // The four panels get consecutive orders from the given one. The variant with the underscore
    // gives the first two panels the same order, so its last value is 7 and not 8.
    EXPECT_EQ(orders(), (std::vector<int32_t>{5, 6, 7, 8}));
    card->SetDepthOrder_(5);
    EXPECT_EQ(orders(), (std::vector<int32_t>{5, 5, 6, 7}));
    // Changing the sorting order must leave the depths as SetDepth made them.
    EXPECT_EQ(depths(), (std::vector<int32_t>{20, 21, 22, 23}));
    card->SetSortName("UIPopupBase");
    for (engine::ui::UIPanel* p : card->Panels()) EXPECT_EQ(p->sortingLayerName, "UIPopupBase");

    // The shop form: depths from the given one, a button that does nothing, no fixed-slot frame,
    // and the card and its marks on "UIBase" (the other two keep their layer).
    int taps = 0;
    auto* button = card->gameObject()->GetComponent<engine::ui::UIButton>();
    ASSERT_TRUE(button);
    // Stands for the tap a list puts on its card, so the test can tell whether the shop form
    // removes it.
    button->onClick.push_back(engine::ui::EventDelegate([&taps] { ++taps; }));
    // The fixed-slot frame is switched on first; otherwise its being hidden after SetShopCard
    // would prove nothing.
    card->NoScrollView(true);
    card->SetShopCard(800, 7);
    EXPECT_EQ(depths(), (std::vector<int32_t>{800, 801, 802, 803}));
    EXPECT_EQ(card->pPanel->sortingLayerName, "UIBase");
    EXPECT_EQ(card->Depth_HighPanel->sortingLayerName, "UIBase");
    // Keeps the layer given by SetSortName above, which shows that the shop form does not touch
    // this panel's layer.
    EXPECT_EQ(card->pCh->sortingLayerName, "UIPopupBase");
    EXPECT_FALSE(card->NotScrollView->activeSelf());
    // One entry means the list's delegate was replaced. Had the new one been added beside it,
    // there would be two and the tap would still count.
    ASSERT_EQ(button->onClick.size(), 1u);
    engine::ui::EventDelegate::Execute(button->onClick);
    EXPECT_EQ(taps, 0) << "the list's own tap is gone";
}

TEST_F(SimpleCardTest, TheSpellCardsPanelsFollowTheListAndTakeTheShopForm) {
    auto* list = holder->AddComponent<engine::ui::UIPanel>();
    list->set_depth(300);
    // The card is made without a skill; its panels must be set up all the same.
    UIListItem_Skill* card = UIListItem_Skill::Make(holder, nullptr, false, false, false, false);
    ASSERT_TRUE(card);
    for (engine::ui::UIPanel* p : {card->pPanel.get(), card->pNoScrollViewPanel.get(), card->Depth_HighPanel.get()}) {
        ASSERT_TRUE(p);
        EXPECT_EQ(p->sortKey(), list->sortKey());
    }
    card->SetSortName("UIPartice");
    EXPECT_EQ(card->pNoScrollViewPanel->sortingLayerName, "UIPartice");
    EXPECT_EQ(card->pNoScrollViewPanel->depth(), 300) << "the list's depth stays";
    int taps = 0;
    auto* button = card->gameObject()->GetComponent<engine::ui::UIButton>();
    ASSERT_TRUE(button);
    button->onClick.push_back(engine::ui::EventDelegate([&taps] { ++taps; }));
    card->SetShopCard(12);
    // Unlike the unit card, this form takes no depth from the caller: the two panels land on 802
    // and 803.
    EXPECT_EQ(card->pPanel->depth(), 802);
    EXPECT_EQ(card->Depth_HighPanel->depth(), 803);
    EXPECT_EQ(card->pPanel->sortingLayerName, "UIBase");
    EXPECT_EQ(card->Depth_HighPanel->sortingLayerName, "UIBase");
    // The fixed-slot panel is left out of the shop form's layer change and keeps the name set
    // above.
    EXPECT_EQ(card->pNoScrollViewPanel->sortingLayerName, "UIPartice");
    EXPECT_TRUE(card->obj_Amount->activeSelf());
    engine::ui::EventDelegate::Execute(button->onClick);
    EXPECT_EQ(taps, 0);
}

// The lock of a unit the player cannot obtain answers a press with the arena grade its row asks.
TEST_F(SimpleCardTest, PressingTheLockOfAnUnobtainableUnitNamesTheArenaGradeThatOpensIt) {
    std::string row = UnitRow(1101, 1, 2);
    // Replacing zero characters inserts the new field in front of "maxUpgrade". The row text must
    // contain that key, because replace throws when find returns npos.
    row.replace(row.find("\"maxUpgrade\""), 0, "\"arenaGrade\": 3, ");
    UnitDataBase::I().InitDataTable(UnitTableWith(row));
    // Makes sure the inserted field reached the parsed table, so that a later failure points to
    // the card and not to the test data.
    ASSERT_EQ(UnitDataBase::GetUnitMetaData(1101)->ArenaGrade, 3);
    // The texts are loaded before the test's own entry is installed. That entry holds the same
    // sentence for every language, so the current language does not matter.
    TextStore::EnsureLoaded();
    TextStore::Install({{"Err_Popup_Unit_Info_Arena_Lock",
                         std::vector<std::string>(TextStore::TableLanguages().size(), "Opens at arena grade {0}.")}});
    UIListItem_Ch_S* card = UIListItem_Ch_S::MakeSmall(holder);
    ASSERT_TRUE(card);
    auto unowned = std::make_shared<qoDB::Unitinfo>();
    unowned->UnitID = 1101;
    card->InitInfo(unowned, true, false, false, true, EUtil::CostumeCheck::NotCheck, 0, true, 0, 1.0f, 1.0f);
    ASSERT_TRUE(card->lock_Have->activeSelf()) << "neither owned nor obtainable";
    // No popup is open before the press, so the one found afterwards must come from the lock.
    EXPECT_FALSE(UICommonPopup::GetActive());
    auto* lock = card->lock_Have->GetComponent<engine::ui::UIButton>();
    // The handlers are run directly below, without a hit test, so the collider that real presses
    // need has to be checked separately.
    ASSERT_TRUE(lock && card->lock_Have->GetComponent<engine::BoxCollider>()) << "the lock takes presses";
    engine::ui::EventDelegate::Execute(lock->onClick);
    ASSERT_TRUE(UICommonPopup::GetActive());
    UICommonPopup* box = UICommonPopup::GetInst();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->popupType, EUtil::COMMONPOPUP_TYPE::NOTICE);
    // The {0} of the text is filled with the 3 from the unit's row, and the popup adds its usual
    // colour markup.
    EXPECT_EQ(box->popupDesc, CommonPopupColorText("Opens at arena grade 3."));
    // The fixture does not close this shared popup, so the test does.
    UICommonPopup::SetActive(false);
}

// The growth row binds its children by name and shows the state of a unit piece: from level 5 on
// the top-grade states (here full), an unknown unit at level 0 ready to be obtained; another item
// kind shows no state. Its animation stops a second after it is asked to.
TEST_F(UnitScreensTest, TheGrowthRowShowsTheStateOfAUnitPiece) {
    struct Case {
        int32_t unitId, level, piece;
        EUtil::UpGradeType state;
    } cases[] = {{1001, 5, 1000000, EUtil::UpGradeType::Level_Max_Piece_Full},
                 {9999, 0, 0, EUtil::UpGradeType::Piece_Full_Material_Full}};
    for (const Case& c : cases) {
        engine::GameObject* root = engine::GameObject::Create("ListItem_Upgrade");
        auto* row = root->AddComponent<UIListItem_Upgrade>();
        // The row finds its parts by name, so these children must exist, with exactly these names,
        // before SetUpGrade is called.
        engine::ui::Build::Label(root, "Label_Upgrade_Count");
        engine::ui::Build::Label(root, "Label_Upgrade_Per");
        for (const char* name : {"UpGrade01", "UpGrade02", "UpGrade03", "Box01", "Box02"}) {
            engine::GameObject* state = engine::ui::Build::Child(root, name);
            engine::ui::Build::Child(state, "Progress_Piece")->AddComponent<engine::ui::UIProgressBar>();
            // Every state starts hidden, so an active one afterwards was switched on by the row.
            state->SetActive(false);
        }
        // Unit 9999 has no record, so nothing is written for it and the row must cope with a unit
        // the player has never had.
        if (auto u = Record(c.unitId)) {
            u->Level = c.level;
            u->Piece(c.piece);
        }
        qoDB::ItemInfo item;
        item.ItemType = EUtil::ItemType::UnitPiece;
        item.ItemID = c.unitId;
        row->SetUpGrade(item);
        EXPECT_EQ(row->upGradeType, c.state) << c.unitId;
        ASSERT_EQ(row->upGrades.size(), 5u);
        // The enum value is the index of the state's object, so the order of the names above and
        // the order of the enum have to stay in step.
        for (size_t i = 0; i < row->upGrades.size(); ++i)
            EXPECT_EQ(row->upGrades[i]->activeSelf(), static_cast<int32_t>(i) == static_cast<int32_t>(c.state)) << i;
        EXPECT_EQ(row->label_Upgrade_Count->text(), std::to_string(c.piece));
    }

    // This row is given no labels or state objects, so an item of another kind must pass without
    // them.
    engine::GameObject* other = engine::GameObject::Create("ListItem_Upgrade");
    auto* row = other->AddComponent<UIListItem_Upgrade>();
    auto* animation = other->AddComponent<engine::Animation>();
    qoDB::ItemInfo gold;
    gold.ItemType = EUtil::ItemType::Currency;
    row->SetUpGrade(gold);
    EXPECT_EQ(row->upGradeType, EUtil::UpGradeType::None);
    row->StartCoroutine(row->StopCountNumberLoopAni());
    // 18 frames of 0.05s make 0.9s, just short of the second; the six that follow bring it to
    // 1.2s. The gap on both sides keeps the check clear of rounding at exactly 1s.
    for (int i = 0; i < 18; ++i) Frame(0.05);
    EXPECT_TRUE(animation->enabled());
    for (int i = 0; i < 6; ++i) Frame(0.05);
    EXPECT_FALSE(animation->enabled());
}

// The display of a given state: the needed count with thousands separators after a slash (or both
// numbers on one label without the needed label), only the given state's object shown, and the
// bar of a lacking state at the held share.
TEST_F(UnitScreensTest, TheGrowthDisplayShowsTheStateItIsGiven) {
    engine::GameObject* root = engine::GameObject::Create("Holder");
    UIUpgradeSlider* w = UIUpgradeSlider::Make(root);
    ASSERT_TRUE(w && w->upGrades.size() == 5u && w->slider_Upgrade_01 && w->slider_Upgrade_04);
    // A state other than the expected one is switched on first, to show that SetUpGrade turns off
    // what was left active.
    w->upGrades[2]->SetActive(true);
    w->SetUpGrade(1200, 300, EUtil::UpGradeType::Piece_Lack);
    EXPECT_EQ(w->label_Upgrade_CountPer->text(), "/1,200");
    EXPECT_EQ(w->label_Upgrade_Count->text(), "300");
    for (size_t i = 0; i < w->upGrades.size(); ++i) EXPECT_EQ(w->upGrades[i]->activeSelf(), i == 0) << i;
    // The needed count comes first and the held one second: 300 of 1,200 gives 0.25.
    EXPECT_FLOAT_EQ(w->slider_Upgrade_01->value(), 0.25f);
    w->SetUpGrade(40, 10, EUtil::UpGradeType::Level_Max_Piece_Lack);
    EXPECT_FLOAT_EQ(w->slider_Upgrade_04->value(), 0.25f);
    EXPECT_TRUE(w->upGrades[3]->activeSelf());
    EXPECT_FALSE(w->upGrades[0]->activeSelf());
    w->SetUpGrade(40, 50, EUtil::UpGradeType::Level_Max_Piece_Full);
    // 50 of 40 would fill the bar, so the 0.25 left by the call before shows that this state does
    // not write to it.
    EXPECT_FLOAT_EQ(w->slider_Upgrade_04->value(), 0.25f) << "a full state leaves the bars";
    EXPECT_TRUE(w->upGrades[4]->activeSelf());
    // None has no object of its own, so every state must be hidden, including the one just shown.
    w->SetUpGrade(40, 50, EUtil::UpGradeType::None);
    for (const auto& state : w->upGrades) EXPECT_FALSE(state->activeSelf());

    UIUpgradeSlider* single = UIUpgradeSlider::Make(root, false);
    single->SetUpGrade(2500, 7, EUtil::UpGradeType::Piece_Full_Material_Full);
    EXPECT_EQ(single->label_Upgrade_Count->text(), "7/2,500");
    EXPECT_TRUE(single->upGrades[2]->activeSelf());
    engine::Object::DestroyImmediate(root);
}

}  // namespace

}  // namespace unit_cards_test
