// The stage manager's entry into a battle against the computer: the descriptor it stores, the
// deck's start records, the preview, the scene it changes to; and an entry whose table rows are
// missing, which shows its error and sends, stores and changes nothing.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameData.h"
#include "battle/scene/BattleScene.h"
#include "core/AppRootTestSupport.h"
#include "data/MonsterDataBase.h"
#include "data/UnitDataBase.h"
#include "net/SocketHooks.h"
#include "net/SocketRequests.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/RaidRankingRecords.h"
#include "data/CostumeDataBase.h"
#include "data/DungeonDataBase.h"
#include "data/GuildDataBase.h"
#include "data/qoLocalization.h"
#include "state/DungeonRecords.h"
#include "net/GuildWarRequests.h"
#include "state/GuildRecords.h"
#include "state/LoginRecords.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/UserDeckSlot.h"
#include "state/qoTables.h"
#include "core/TovGameOption.h"
#include "tutorial/TutorialController.h"
#include "ui/framework/SceneUI.h"
#include "support/SourcePath.h"

namespace battle_entry_test {

namespace {

using BattleCommon::BuffBlockIndex;
using BattleCommon::TeamIndex;
using ST = EUtil::SceneType;

// Reads the file in binary, so its bytes reach the parser unchanged. A path that cannot be opened
// raises nothing here: Create is then given an empty text.
SocketJSONObject::Ptr Json(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return SocketJSONObject::Create(text.str());
}

// The fixture paths start from this source file's directory instead of the working directory, so
// the tests can be started from anywhere.
const std::filesystem::path kHere = SourcePath(__FILE__).parent_path();

// Gives its tests a running client and a player who owns units 1001 and 1002 and spells 301 and
// 303, fewer than Deck() names. A test starts a battle through the stage manager, then reads what
// was left behind: the stored descriptor in t, the scene destination, the log and the collected
// popup texts.
class BattleEntryTest : public AppRootFixture {
protected:
    void SetUp() override {
        AppRootFixture::SetUp();
        BattleScene::Register();
        StartClient();
        // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so the
        // bodies can use Stage() and t without a check of their own.
        ASSERT_NE(Stage(), nullptr);
        MonsterDataBase::I().InitDataTable(Json(kHere / "fixtures" / "entry_monster.json"));
        UnitDataBase::I().InitDataTable(Json(kHere / ".." / ".." / "peers" / "fixtures" / "tables" / "unit.json"));
        // The player's tables are built anew before t is fetched; a pointer taken earlier could
        // refer to the state before the reset.
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        t = RPro::LT();
        ASSERT_NE(t, nullptr);
        t->Userinfo->NickName = "Me";
        t->Userinfo->Level = 7;
        // The two owned units. Level 10 is what the descriptor's deck entries are later expected
        // to show; no equipment is set, so their equipment fields must stay empty.
        for (int32_t id : {1001, 1002}) {
            auto u = std::make_shared<qoDB::Unitinfo>();
            u->UnitID = id;
            u->Level = 10;
            u->Grade = 1;
            t->Units.push_back(u);
        }
        // Spell 302 is left out on purpose: Deck() names it, and the entry has to skip it.
        for (int32_t id : {301, 303}) t->HeroSkills.push_back(std::make_shared<qoDB::Skill>(id, 5, 1, 0));
        // Popups are collected instead of shown. Neither callback is run, so code that waits for
        // the player's answer gets none.
        SocketHooks::Get().commonPopup = [this](bool, SocketHooks::Callback, SocketHooks::Callback,
                                                EUtil::COMMONPOPUP_TYPE, const std::string& text,
                                                EUtil::COMMONPOPUP_NOTI_TYPE) { boxes.push_back(text); };
    }
    // The relic table and the analytics hook are set by a single test but put back here, so they
    // are restored even when an ASSERT leaves that test early. The base class is torn down last,
    // the reverse of SetUp.
    void TearDown() override {
        qoDB::mgr::ResetForTests();
        MonsterDataBase::ResetInstanceForTests();
        UnitDataBase::ResetInstanceForTests();
        RelicDataBase::ResetInstanceForTests();
        // The hook one test installs refers to a local vector of that test, so it must be gone
        // before a later test reports an event.
        SocketRequestHooks::Get().analytics = nullptr;
        AppRootFixture::TearDown();
    }

    // A deck naming an unowned unit (1999) and an unowned spell (302) between owned ones.
    static std::shared_ptr<qoDB::UserDeckSlot> Deck(EUtil::BattleSlotMode mode = EUtil::BattleSlotMode::MainStory) {
        auto d = std::make_shared<qoDB::UserDeckSlot>();
        d->Mode = mode;
        // Unit 1002 sits at position 6 although it is the second owned unit, so a test can tell a
        // kept deck position from a running number.
        for (auto [pos, id] : {std::pair{1, 1001}, {2, 1999}, {6, 1002}}) {
            auto u = std::make_shared<qoDB::UnitPosSlot>();
            u->Pos = pos;
            u->UnitID = id;
            d->Units.push_back(u);
        }
        // Spell 303 is third in the deck but second among the owned ones. A card index of 2
        // therefore shows that the numbering runs over the owned spells and leaves no gap for 302.
        for (auto [pos, id] : {std::pair{1, 301}, {2, 302}, {3, 303}}) {
            auto s = std::make_shared<qoDB::SkillPosSlot>();
            s->Pos = pos;
            s->SkillID = id;
            d->Skills.push_back(s);
        }
        return d;
    }
    // Looks for the line in the log, so it tells that a preview was sent at some point, not how
    // often or for which entry. A check that none was sent holds only while nothing earlier in the
    // test has caused one.
    bool Previewed() const { return LogContains("SendBattlePreview !!!!!"); }

    // Not owned: it points into the player's tables, which SetUp creates and TearDown resets.
    qoTables* t = nullptr;
    // Popup texts in the order shown. They add up over a test, so a test that counts boxes per
    // case clears the list between the cases.
    std::vector<std::string> boxes;
};

TEST_F(BattleEntryTest, AStoryStageStoresItsDescriptorAnnouncesTheDeckAndLoadsTheBattleScene) {
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    extra->StroyPvEId = 1010001;
    // This overload takes no AI id for the own side: after the mode come the enemy's AI id, the
    // player's team number (1 for First, 2 for Second), the deck and the extra data.
    ASSERT_TRUE(Stage()->GameStartPvEInfo(GameMode::StoryPvE, 1010001, 1, Deck(), extra));
    EXPECT_TRUE(Previewed());
    ASSERT_TRUE(t->BattleBeginInfo);
    const auto& begin = *t->BattleBeginInfo;
    EXPECT_EQ(begin.GameMode, GameMode::StoryPvE);
    // Compares pointers: the descriptor holds the caller's own object, not a copy, so later
    // changes through extra are seen in the battle as well.
    EXPECT_EQ(begin.ExtraBattleInfo, extra);
    EXPECT_EQ(begin.MyTeamIndex, TeamIndex::First);
    const auto& start = *begin.GameStartInfo;
    EXPECT_EQ(start.AiID, 1010001);
    // The stage's expand rule has no buff block: -1, its end phase 3, no action cap.
    EXPECT_EQ(start.RuleInfo.BuffBlockIndex, BuffBlockIndex::NoUse);
    EXPECT_EQ(start.RuleInfo.EndPhase, 3);
    EXPECT_TRUE(start.RuleInfo.SuddenDeathRule);
    EXPECT_EQ(start.RuleInfo.MaxActionCount, 0);
    ASSERT_EQ(start.UserInfo.size(), 2u);
    const auto& own = *start.UserInfo[0];
    const auto& foe = *start.UserInfo[1];
    EXPECT_EQ(own.TeamIndex, TeamIndex::First);
    EXPECT_EQ(foe.TeamIndex, TeamIndex::Second);
    // The computer has no account, so its side gets the player's user id plus one, which keeps the
    // two sides' ids different.
    EXPECT_EQ(foe.UserID, own.UserID + 1);
    EXPECT_EQ(own.CommonInfo.NickName, "Me");
    EXPECT_EQ(own.CommonInfo.Level, 7);
    // Owned units only, in deck order, at their deck positions; cards numbered over owned spells.
    ASSERT_EQ(own.UnitDeck.size(), 2u);
    EXPECT_EQ(own.UnitDeck[0]->UnitID, 1001);
    EXPECT_EQ(own.UnitDeck[0]->Pos, 1);
    EXPECT_EQ(own.UnitDeck[1]->UnitID, 1002);
    EXPECT_EQ(own.UnitDeck[1]->Pos, 6);
    EXPECT_EQ(own.UnitDeck[0]->Level, 10);
    EXPECT_FALSE(own.UnitDeck[0]->AttackEquip);
    EXPECT_FALSE(own.UnitDeck[0]->ExclusiveEquipStat);
    ASSERT_EQ(own.SkillDeck.size(), 2u);
    EXPECT_EQ(own.SkillDeck[0]->SkillID, 301);
    EXPECT_EQ(own.SkillDeck[0]->Index, 1);
    EXPECT_EQ(own.SkillDeck[1]->SkillID, 303);
    EXPECT_EQ(own.SkillDeck[1]->Index, 2);
    // The enemy team comes from AI row 1010001 of the monster fixture, which holds two slimes with
    // one and the same unit id; other tests count on these two as well.
    EXPECT_EQ(foe.UnitDeck.size(), 2u);
    EXPECT_FALSE(foe.IsBoss);
    ASSERT_TRUE(Stage()->sceneInfo);
    EXPECT_EQ(Stage()->sceneInfo->mapName, "forest");
    EXPECT_EQ(Stage()->sceneInfo->sceneName, "a");
    // The entry starts the scene change without waiting for it, so the destination is checked
    // while the load is still under way.
    EXPECT_TRUE(Stage()->IsSceneLoading());
    EXPECT_EQ(Stage()->DestinationSceneName(), "Battle_Amode");
    EXPECT_EQ(Stage()->DestinationSceneType(), ST::BattleZone);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BattleEntryTest, TheExpandRuleTheSecondTeamAndTheRowsSceneKeyShapeTheDescriptor) {
    ASSERT_TRUE(Stage()->GameStartPvEInfo(GameMode::StoryPvE, 0, 7001, 2, Deck(), nullptr));
    const auto& start = *t->BattleBeginInfo->GameStartInfo;
    EXPECT_EQ(start.RuleInfo.BuffBlockIndex, BuffBlockIndex::Use_12);
    EXPECT_EQ(start.RuleInfo.EndPhase, 2);
    EXPECT_EQ(start.RuleInfo.MaxActionCount, 7);
    // The places in UserInfo do not swap with the team: index 0 stays the player and index 1 the
    // computer, and just the team indexes change. Code that looks for a side by its place must not
    // take it for the team.
    EXPECT_EQ(start.UserInfo[0]->TeamIndex, TeamIndex::Second);
    EXPECT_EQ(start.UserInfo[1]->TeamIndex, TeamIndex::First);
    EXPECT_EQ(t->BattleBeginInfo->MyTeamIndex, TeamIndex::Second);
    EXPECT_TRUE(start.UserInfo[1]->IsBoss);
    // The map name is stored in lower case, the scene key as it stands.
    EXPECT_EQ(Stage()->sceneInfo->mapName, "castletown");
    EXPECT_EQ(Stage()->DestinationSceneName(), "Battle_Bmode");
}

// A missing row stops the entry before the preview: the server never hears of the battle.
TEST_F(BattleEntryTest, AMissingRowShowsAnErrorAndSendsStoresAndChangesNothing) {
    // The last field is a piece of the expected error text. It is searched for in the popup and
    // also labels a failing check.
    struct Case {
        GameMode mode;
        int32_t myPveId, enemyAiId;
        const char* why;
    };
    // The missing piece differs per case: a rule row named by an AI row that exists, the enemy's
    // AI row, the own side's AI row, the dungeon data in extra, and a battle scene for the row's
    // scene key. The daily case passes enemy id 0, which asks for no AI row, so its error is the
    // one about the dungeon.
    for (const Case& c : {Case{GameMode::StoryPvE, 0, 7002, "no expand rule row 99"},
                          Case{GameMode::StoryPvE, 0, 7999, "no AI team row 7999"},
                          Case{GameMode::CharacterPve, 7999, 1010001, "no AI team row 7999 for the own side"},
                          Case{GameMode::DailyDungeon, 0, 0, "the daily dungeon has no dungeon information"},
                          Case{GameMode::StoryPvE, 0, 7003, "names no battle scene (\"dungeon\")"}}) {
        // Cleared per case so that the size check below means exactly one box for this entry.
        boxes.clear();
        EXPECT_FALSE(Stage()->GameStartPvEInfo(c.mode, c.myPveId, c.enemyAiId, 1, Deck(), nullptr)) << c.why;
        // The log is not cleared between the cases, so a preview sent by one of them would fail
        // the later ones too.
        EXPECT_FALSE(Previewed()) << c.why;
        EXPECT_FALSE(t->BattleBeginInfo) << c.why;
        EXPECT_FALSE(Stage()->IsSceneLoading()) << c.why;
        ASSERT_EQ(boxes.size(), 1u) << c.why;
        EXPECT_NE(boxes[0].find(c.why), std::string::npos) << boxes[0];
    }
}

TEST_F(BattleEntryTest, CarriedOverUnitsStartFromTheirRatiosPerSideAndAtZeroStayOut) {
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    // UnitStartInfos is optional and starts empty; it has to be given a value before the list is
    // assigned through it below.
    extra->UnitStartInfos.emplace();
    auto entry = [](bool enemy, int32_t id, double hp, double sp) {
        qoDB::BattleUnitStartInfo e;
        e.IsEnemy = enemy;
        e.UnitID = id;
        e.HpRatio = hp;
        e.SkillCountRatio = sp;
        return e;
    };
    // The own 1001 is out; the enemy entry of 1002 does not touch the own 1002, nor the own
    // entry of 9101 the enemy slimes; both slimes (one unit id) start at half their health.
    *extra->UnitStartInfos = {entry(false, 1001, 0, 0), entry(true, 1002, 0, 0), entry(true, 9101, 0.5, 0.25),
                              entry(false, 9101, 0, 0)};
    ASSERT_TRUE(Stage()->GameStartPvEInfo(GameMode::StoryPvE, 0, 1010001, 1, Deck(), extra));
    const auto& start = *t->BattleBeginInfo->GameStartInfo;
    const auto& own = start.UserInfo[0]->UnitDeck;
    // The deck names 1001, 1999 and 1002: the first is out at ratio 0, the second is not owned, so
    // one unit is left.
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]->UnitID, 1002);
    // A unit without an entry for its own side gets no Extra at all, rather than one with full
    // ratios.
    EXPECT_FALSE(own[0]->Extra);
    const auto& foe = start.UserInfo[1]->UnitDeck;
    ASSERT_EQ(foe.size(), 2u);
    // Entries are matched by side and unit id, not by position, so a single entry for 9101 sets
    // both slimes.
    for (const auto& slime : foe) {
        ASSERT_TRUE(slime->Extra);
        // 0.5 and 0.25 have exact binary values, so comparing for equality is sound here; a ratio
        // such as 0.1 could differ between float and double.
        EXPECT_EQ(slime->Extra->HpRatio, 0.5);
        EXPECT_EQ(slime->Extra->SkillCountRatio, 0.25);
    }
}

// A daily run that carries its enemy deck fights that deck at its multipliers, under the stage's
// title, instead of the stage row's AI team.
TEST_F(BattleEntryTest, ADailyRunFightsItsOwnEnemyDeck) {
    BattleDataBase::I().InitDataTable(Json(kHere / ".." / ".." / "peers" / "fixtures" / "tables" / "dungeon.json"));
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    auto run = std::make_shared<qoDB::DailyDungeonInfo>();
    run->ID = 1;
    qoDB::DailyStageInfo stage;
    stage.Seq = 1;
    run->Stage.push_back(stage);
    run->EnemyDeck = std::make_shared<qoDB::DailyEnemyInfo>();
    run->EnemyDeck->ModAp = 1.5f;
    run->EnemyDeck->ModHp = 2.0f;
    auto unit = std::make_shared<qoDB::DailyUnitInfo>();
    unit->Pos = 3;
    unit->UnitID = 1002;
    unit->Level = 4;
    unit->Grade = 1;
    run->EnemyDeck->Units.push_back(unit);
    extra->DailyDungeonInfo = run;
    // The AI row is still named, but its two slimes do not fight: the run's own deck takes their
    // place, which the size of 1 below shows.
    ASSERT_TRUE(Stage()->GameStartPvEInfo(GameMode::DailyDungeon, 0, 1010001, 1, Deck(), extra));
    const auto& foe = *t->BattleBeginInfo->GameStartInfo->UserInfo[1];
    ASSERT_EQ(foe.UnitDeck.size(), 1u);
    EXPECT_EQ(foe.UnitDeck[0]->UnitID, 1002);
    EXPECT_EQ(foe.UnitDeck[0]->Pos, 3);
    // Unit 1002 is also one of the player's units; on the enemy side of a daily run it is marked
    // as a monster.
    EXPECT_TRUE(foe.UnitDeck[0]->IsMonster);
    EXPECT_EQ(foe.UnitDeck[0]->modAp, 1.5f);
    EXPECT_EQ(foe.UnitDeck[0]->modHp, 2.0f);
    EXPECT_EQ(foe.CommonInfo.NickName, qoLocalization::Format("Txt_Daily_Dungeon_Stage_Title", 1));
    // Without a deck of its own the run fights the stage row's team.
    run->EnemyDeck->Units.clear();
    // extra shares the run object, so emptying its unit list above is enough to change what this
    // second entry sees.
    ASSERT_TRUE(Stage()->GameStartPvEInfo(GameMode::DailyDungeon, 0, 1010001, 1, Deck(), extra));
    EXPECT_EQ(t->BattleBeginInfo->GameStartInfo->UserInfo[1]->UnitDeck.size(), 2u);
    // This table is loaded by this test and not reset in TearDown, so the test clears it itself to
    // leave later ones without its rows.
    BattleDataBase::ResetInstanceForTests();
}

// A guild war attack fights the defence deck of the enemy camp it goes to, its units at the
// hit points the camp reports left; without that camp the enemy side stays empty.
TEST_F(BattleEntryTest, AGuildWarAttackFightsTheCampsDefenceDeck) {
    using FI = qoDB::GuildBattleFieldInfos;
    // The camps and the attack target are static state outside the player's tables, so they are
    // cleared before use and again at the end.
    FI::ResetForTests();
    GuildWarRequests::ResetForTests();
    auto json = SocketJSONObject::Create(
        R"({"user":{"userId":990002,"name":"R","exp":1,"portrait":1},"camp":{"campId":2,"state":0,"campLife":1,)"
        R"("userId":990002,"opSign":0,"regenLeftSec":0}})");
    auto entry = std::make_shared<qoDB::TC_GuildBattleCampBase>(*json);
    // Replaces the camp data by a fuller record. Its unitInfo reports unit 1002 at half its hit
    // points, while campDeck arrives empty and gets its deck by hand below.
    entry->camp = std::make_shared<qoDB::GuildBattleCampBaseData>(
        *SocketJSONObject::Create(R"({"campId":2,"state":0,"campLife":1,"userId":990002,"opSign":0,"regenLeftSec":0,)"
                                  R"("campPower":1,"campDeck":{},"unitInfo":[{"unitId":1002,"hp":0.5}]})"),
        false);
    auto deck = std::make_shared<qoDB::UnitAndSkillDeckData>();
    auto unit = std::make_shared<qoDB::BattleUserUnit>();
    unit->SetUnitInfo(*SocketJSONObject::Create(R"({"pos":4,"unit":1002,"grade":1,"level":5,"equip":[]})"));
    deck->Units.push_back(unit);
    entry->camp->campDeck->deck = deck;
    FI::enemyGuildCamps().emplace();
    (*FI::enemyGuildCamps())[2] = entry;

    // No attack target is set after the reset, so the known camp is not used. The entry still
    // succeeds, with an empty enemy deck instead of an error.
    ASSERT_TRUE(Stage()->GameStartPvEInfo(GameMode::GuildBattle, 0, 0, 1, Deck(EUtil::BattleSlotMode::GuildBattle), nullptr));
    EXPECT_TRUE(t->BattleBeginInfo->GameStartInfo->UserInfo[1]->UnitDeck.empty());

    // The target is named by user id 990002, the one the camp record carries, and not by the
    // camp's key 2 in the map.
    GuildWarRequests::State().AttackUserID = 990002;
    ASSERT_TRUE(Stage()->GameStartPvEInfo(GameMode::GuildBattle, 0, 0, 1, Deck(EUtil::BattleSlotMode::GuildBattle), nullptr));
    const auto& foe = t->BattleBeginInfo->GameStartInfo->UserInfo[1]->UnitDeck;
    ASSERT_EQ(foe.size(), 1u);
    EXPECT_EQ(foe[0]->UnitID, 1002);
    EXPECT_EQ(foe[0]->Pos, 4);
    ASSERT_TRUE(foe[0]->Extra);
    // The deck record itself holds no hit points; the 0.5 is joined to the unit from the camp's
    // unitInfo by unit id 1002.
    EXPECT_EQ(foe[0]->Extra->HpRatio, 0.5);
    FI::ResetForTests();
    GuildWarRequests::ResetForTests();
}

// The enemy camp's bought buffs reach the battle's rules with the guild war's skill rows: a
// defender starts a fifth stronger (row 1: attack 120%), the attacker as it is.
TEST_F(BattleEntryTest, AGuildWarCampsBuffsReachTheBattlesRules) {
    GuildDataBase::I().InitDataTable(Json(kHere / ".." / ".." / "peers" / "fixtures" / "tables" / "guild.json"));
    auto camp = std::make_shared<qoDB::TC_GuildBattleCampBase>(*SocketJSONObject::Create(
        R"({"user":{"userId":990002,"name":"R","exp":1,"portrait":1},"camp":{"campId":2,"state":0,"campLife":1,)"
        R"("userId":990002,"opSign":0,"regenLeftSec":0}})"));
    // Buff 1 has a row in the guild fixture and 77 has none. Both ids must arrive in the list
    // unchanged, while the table lookup returns nothing for 77.
    camp->SetBuffs({1, 77});
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    extra->GuildBattleEnemyCampData = camp;
    ASSERT_TRUE(Stage()->GameStartPvEInfo(GameMode::GuildBattle, 0, 0, 1, Deck(EUtil::BattleSlotMode::GuildBattle), extra));

    // Goes through the stored descriptor as the battle scene does, so the test covers the handover
    // of buffs and tables, not just the rules.
    const BattleClient::BattleClientSetup setup = BattleScene::SetupFor(*t->BattleBeginInfo, 0);
    ASSERT_TRUE(setup.BattleBegin && setup.BattleBegin->ExtraBattleInfo &&
                setup.BattleBegin->ExtraBattleInfo->GuildBattleEnemyCampData);
    EXPECT_EQ(setup.BattleBegin->ExtraBattleInfo->GuildBattleEnemyCampData->buffs, (std::vector<int32_t>{1, 77}));
    const auto row = setup.Tables->GetGuildWarSkillGroupData(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->type, BattleCommon::SkillGroupType::Stat);
    EXPECT_EQ(row->typeId, BattleCommon::SkillGroupTypeId::MaxAtkUp);
    EXPECT_EQ(row->value, 120);
    EXPECT_FALSE(setup.Tables->GetGuildWarSkillGroupData(77));

    auto context = std::make_shared<BattleCommon::BattleContext>(setup.Tables, 1);
    // The camp's buffs travel with the begin data, so it has to be in the context before the units
    // below work out their stats.
    context->BattleBegin = setup.BattleBegin;
    BattleCommon::BattleDataBase db(context);
    BattleCommon::GameData data(context);
    // Both units are built from the same values and differ in their side, so a difference in their
    // stats comes from the camp's buff.
    auto start = [](TeamIndex side) {
        BattleCommon::BattleUnitStartInfo unit;
        unit.UnitID = 1002;
        unit.Level = 10;
        unit.Grade = 1;
        unit.Pos = 3;
        unit.TeamIndex = side;
        return unit;
    };
    BattleCommon::BattleUnitInfo attacker(start(TeamIndex::First), 10, &data, db, false, 0, GameMode::GuildBattle);
    BattleCommon::BattleUnitInfo defender(start(TeamIndex::Second), 20, &data, db, false, 0, GameMode::GuildBattle);
    const int32_t ap = attacker.CurrentInfo->Stat().AP();
    // At zero attack the comparison below would hold without any buff, so zero is ruled out first.
    ASSERT_GT(ap, 0);
    // Repeats the float product and the cut towards zero: an attack of 101 gives 121.2 and so 121.
    // Integer or double arithmetic could end one lower or higher for some values.
    EXPECT_EQ(defender.CurrentInfo->Stat().AP(), static_cast<int32_t>(1.2f * static_cast<float>(ap)));
    // Row 1 raises attack alone, so the defender's hit points must equal the attacker's.
    EXPECT_EQ(defender.CurrentInfo->Stat().HP(), attacker.CurrentInfo->Stat().HP());
    GuildDataBase::ResetInstanceForTests();
}

TEST_F(BattleEntryTest, NeitherTheTutorialNorAnotherPlayersStoryDeckIsPreviewed) {
    ASSERT_TRUE(Stage()->GameStartPvEInfo(GameMode::TutorialPvE, 0, 1010001, 1, Deck(), nullptr));
    EXPECT_FALSE(Previewed());
    ASSERT_TRUE(RunUntil([&] { return !Stage()->IsSceneLoading(); }));
    // Called directly, without an entry: the preview itself turns down a deck of mode OtherStory.
    // The log check works here because the tutorial entry above wrote no preview line either.
    StageManager::SendBattlePreview(*Deck(EUtil::BattleSlotMode::OtherStory));
    EXPECT_FALSE(Previewed());
}

// A tutorial's per-turn action points serve its next battle only, each side its own list; outside
// a tutorial the lists stay for the tutorial's battle and the sides use the turn table.
TEST_F(BattleEntryTest, ATutorialsTurnPointsGoToItsNextBattleOnceEachSideItsOwn) {
    using Tutorial::CFuncTutorial;
    // A reference to the shared hook itself, so assigning to it changes what the stage manager
    // asks. The earlier hook is copied first and put back at the end.
    auto& isTutorial = StageManager::hooks().isTutorial;
    const auto kept = isTutorial;
    bool running = false;
    isTutorial = [&running] { return running; };
    CFuncTutorial::MyTurnSp = std::vector<int32_t>{3, 1};
    CFuncTutorial::EnemyTurnSp = std::vector<int32_t>{2};

    ASSERT_TRUE(Stage()->GameStartPvEInfo(GameMode::StoryPvE, 0, 7001, 1, Deck(), nullptr));
    // With the hook answering false, the lists are neither used nor taken, so they are still there
    // for the tutorial entry below.
    EXPECT_FALSE(t->BattleBeginInfo->GameStartInfo->UserInfo[0]->TurnActionPoint.has_value());
    EXPECT_FALSE(t->BattleBeginInfo->GameStartInfo->UserInfo[1]->TurnActionPoint.has_value());
    ASSERT_TRUE(RunUntil([&] { return !Stage()->IsSceneLoading(); }));

    running = true;
    ASSERT_TRUE(Stage()->GameStartPvEInfo(GameMode::TutorialPvE, 0, 1010001, 2, Deck(), nullptr));
    const auto& start = *t->BattleBeginInfo->GameStartInfo;
    // The player is team Second here and still gets MyTurnSp: the lists follow player and
    // computer, not the team order.
    ASSERT_EQ(start.UserInfo[0]->TeamIndex, TeamIndex::Second);
    EXPECT_EQ(start.UserInfo[0]->TurnActionPoint, (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(start.UserInfo[1]->TurnActionPoint, (std::vector<int32_t>{2}));
    // The entry takes the lists away as it hands them over; otherwise the next battle would start
    // with the same points again.
    EXPECT_FALSE(CFuncTutorial::MyTurnSp.has_value());
    EXPECT_FALSE(CFuncTutorial::EnemyTurnSp.has_value());
    // The test's hook refers to the local variable running, so it must not outlive this function.
    isTutorial = kept;
    CFuncTutorial::MyTurnSp.reset();
    CFuncTutorial::EnemyTurnSp.reset();
}

}  // namespace

namespace {

// The world raid fights on the field of its phase; without its season record nothing starts.
TEST_F(BattleEntryTest, TheWorldRaidFightsOnThePhasesFieldWithoutCarriedOverStates) {
    // Stage 1 has a field of its own, while 2 and 5 share one, so the map is not simply one per
    // stage.
    for (auto [stage, map] : {std::pair{1, "worldboss_dovodi"}, {2, "worldboss_night"}, {5, "worldboss_night"}}) {
        auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
        extra->WorldRaidData = std::make_shared<qoDB::WorldRaidSeason>();
        extra->WorldRaidData->stageId = stage;
        extra->UnitStartInfos.emplace();
        qoDB::BattleUnitStartInfo out;
        out.UnitID = 1001;
        // In a story entry a ratio of 0 keeps the unit out. The raid must ignore this entry, so
        // both owned units are expected below.
        out.HpRatio = 0;
        extra->UnitStartInfos->push_back(out);
        ASSERT_TRUE(Stage()->GameStartWorldRaidBattleInfo(1010001, Deck(EUtil::BattleSlotMode::WorldRaid), extra));
        EXPECT_TRUE(Previewed());
        const auto& begin = *t->BattleBeginInfo;
        EXPECT_EQ(begin.GameMode, GameMode::WorldRaid);
        EXPECT_EQ(begin.GameStartInfo->AiID, 1010001);
        EXPECT_EQ(begin.GameStartInfo->UserInfo[0]->UnitDeck.size(), 2u) << "unit 1001 keeps its place";
        EXPECT_EQ(Stage()->sceneInfo->sceneName, "c");
        EXPECT_EQ(Stage()->sceneInfo->mapName, map) << stage;
        EXPECT_EQ(Stage()->DestinationSceneName(), "Battle_Cmode");
        EXPECT_EQ(Stage()->DestinationSceneType(), ST::FreeBattleZone);
        // Dropped so that the next pass cannot read this one's descriptor; begin refers into it
        // and must not be used afterwards.
        t->BattleBeginInfo = nullptr;
    }
}

// Each mode's battle scene type and destination; only the ordeal tower reports its entry and
// only the world raid takes the relics along.
TEST_F(BattleEntryTest, EachModeGoesToItsSceneOnlyTheTowerIsReportedAndOnlyTheWorldRaidCarriesRelics) {
    RelicDataBase::I().InitDataTable(Json(kHere / ".." / ".." / "peers" / "fixtures" / "tables" / "relic.json"));
    std::vector<std::string> events;
    SocketRequestHooks::Get().analytics = [&events](const std::string& name, const auto&) { events.push_back(name); };
    struct Case {
        GameMode mode;
        ST type;
        int32_t content;
    };
    for (const Case& c : {Case{GameMode::StoryPvE, ST::BattleZone, 0}, Case{GameMode::WeeklyDungeon, ST::BattleZone, 8},
                          Case{GameMode::InfinityTower, ST::FreeBattleZone, 11},
                          Case{GameMode::GuildRaid, ST::FreeBattleZone, 23},
                          Case{GameMode::MayHemArena, ST::FreeBattleZone, 84},
                          Case{GameMode::SymbolDungeon, ST::BattleZone, 0}}) {
        // The events are compared as a whole list, so those of the case before must be gone; a
        // mode that should report nothing fails on any event.
        events.clear();
        ASSERT_TRUE(Stage()->GameStartPvEInfo(c.mode, 0, 1010001, 1, Deck(), nullptr));
        const auto& own = *t->BattleBeginInfo->GameStartInfo->UserInfo[0];
        const auto& foe = *t->BattleBeginInfo->GameStartInfo->UserInfo[1];
        EXPECT_EQ(Stage()->DestinationSceneType(), c.type) << static_cast<int32_t>(c.mode);
        EXPECT_EQ(Stage()->DestinationSceneId(), c.content) << static_cast<int32_t>(c.mode);
        EXPECT_EQ(events, c.mode == GameMode::InfinityTower ? std::vector<std::string>{"af_OrdealsTower"}
                                                            : std::vector<std::string>{});
        EXPECT_TRUE(own.RelicList.empty());
        EXPECT_EQ(foe.UserID, own.UserID + 1);
        t->BattleBeginInfo = nullptr;
        Stage()->CoredSceneLoadingSkip();  // the next entry's change is not one already under way
    }
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    extra->WorldRaidData = std::make_shared<qoDB::WorldRaidSeason>();
    extra->WorldRaidData->stageId = 1;
    ASSERT_TRUE(Stage()->GameStartWorldRaidBattleInfo(1010001, Deck(EUtil::BattleSlotMode::WorldRaid), extra));
    EXPECT_EQ(Stage()->DestinationSceneId(), 96);
    const auto& relics = t->BattleBeginInfo->GameStartInfo->UserInfo[0]->RelicList;
    // SetUp adds no relic to the player, and one still goes along, at level 1, grade 1 and engrave
    // 0, with its table row attached as data.
    ASSERT_EQ(relics.size(), 1u);
    EXPECT_EQ(relics[0].Level, 1);
    EXPECT_EQ(relics[0].Grade, 1);
    EXPECT_EQ(relics[0].Engrave, 0);
    // The pointer form of any_cast gives null for another stored type instead of throwing, so the
    // next line can report it. The stored type must be exactly RelicInfoData.
    const auto* row = std::any_cast<RelicInfoData>(&relics[0].Data);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->skillId, 990101);
    EXPECT_TRUE(t->BattleBeginInfo->GameStartInfo->UserInfo[1]->RelicList.empty());
}

// An enemy that comes with the mode's own data has no AI row: the scene follows the mode.
TEST_F(BattleEntryTest, WithoutAnAiRowTheModeChoosesTheSceneAndTheEnemyStaysUnnamed) {
    struct Case {
        GameMode mode;
        const char* key;
        const char* map;
        CM_SOUND bgm;
    };
    for (const Case& c : {Case{GameMode::StoryPvE, "a", "forest", CM_SOUND::BGM_Ingame_Forest},
                          Case{GameMode::AsyncPvpAttack, "b", "forest", CM_SOUND::BGM_Ingame_Forest},
                          Case{GameMode::InfinityTower, "b", "forest", CM_SOUND::BGM_Ingame_Forest},
                          Case{GameMode::AsyncPvpDefence, "b", "forest", CM_SOUND::BGM_Ingame_Forest},
                          Case{GameMode::GuildRaid, "raid", "forest", CM_SOUND::BGM_Ingame_Forest},
                          Case{GameMode::GuildBattle, "a", "guildwar", CM_SOUND::Bgm_VFXR_GuildWar_Field}}) {
        // Enemy id 0 means that no AI row is asked for and the entry goes on, unlike an id such as
        // 7999 that names a missing row and stops it.
        ASSERT_TRUE(Stage()->GameStartPvEInfo(c.mode, 0, 0, 1, Deck(), nullptr)) << static_cast<int32_t>(c.mode);
        EXPECT_EQ(Stage()->sceneInfo->sceneName, c.key) << static_cast<int32_t>(c.mode);
        EXPECT_EQ(Stage()->sceneInfo->mapName, c.map) << static_cast<int32_t>(c.mode);
        EXPECT_EQ(Stage()->sceneInfo->Bgm, c.bgm) << static_cast<int32_t>(c.mode);
        EXPECT_EQ(Stage()->sceneInfo->cameraOption, 0);
        const auto& foe = *t->BattleBeginInfo->GameStartInfo->UserInfo[1];
        EXPECT_FALSE(foe.IsBoss);
        EXPECT_TRUE(foe.CommonInfo.NickName.empty());
        EXPECT_TRUE(foe.UnitDeck.empty());
        // Without an AI row there is no expand rule to name a buff block, so the choice is left
        // random; row 1010001 gives NoUse instead.
        EXPECT_EQ(t->BattleBeginInfo->GameStartInfo->RuleInfo.BuffBlockIndex, BuffBlockIndex::Use_Random);
        t->BattleBeginInfo = nullptr;
        Stage()->CoredSceneLoadingSkip();
    }
}

TEST_F(BattleEntryTest, AWorldRaidWithoutItsSeasonRecordOrBossRowStartsNothing) {
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    EXPECT_FALSE(Stage()->GameStartWorldRaidBattleInfo(1010001, Deck(EUtil::BattleSlotMode::WorldRaid), extra));
    extra->WorldRaidData = std::make_shared<qoDB::WorldRaidSeason>();
    // The season record is there now and the boss id is 0. A story or guild entry accepts 0 as the
    // enemy id, the world raid refuses it.
    EXPECT_FALSE(Stage()->GameStartWorldRaidBattleInfo(0, Deck(EUtil::BattleSlotMode::WorldRaid), extra));
    EXPECT_FALSE(Previewed());
    EXPECT_FALSE(t->BattleBeginInfo);
    EXPECT_FALSE(Stage()->IsSceneLoading());
    // One box per refused entry; the list is not cleared between the two.
    EXPECT_EQ(boxes.size(), 2u);
}

}  // namespace

namespace {

// The older battle lists: copies of the owned records with the battle's running object ids, fair
// copies in the fair arenas, and the leader of a slot or of the development option set.
TEST_F(BattleEntryTest, TheOlderBattleListsTakeOwnedEntriesOnly) {
    t->Units[0]->ObjectID = 7001;
    t->Units[0]->OwnerID = 55;
    // The next object id to hand out. Set to a known start, so the ids given below can be
    // foreseen.
    Stage()->UnitObjectSeed = 100;
    std::vector<std::shared_ptr<qoDB::BattleUnit>> units;
    Stage()->AddBattleUnits(Deck()->Units, t->Units, 2, units);
    ASSERT_EQ(units.size(), 2u) << "the unowned unit 1999 is skipped";
    EXPECT_EQ(units[0]->TeamIndex, 2);
    EXPECT_EQ(units[0]->Pos, 1);
    EXPECT_EQ(units[1]->Pos, 6);
    EXPECT_EQ(units[0]->info->ObjectID, 100);
    EXPECT_EQ(units[1]->info->ObjectID, 101);
    // The two owned units took 100 and 101, and the skipped 1999 used up no number, so the seed
    // stands at 102.
    EXPECT_EQ(Stage()->UnitObjectSeed, 102);
    EXPECT_EQ(units[0]->info->pOwnerID, 55);
    EXPECT_EQ(units[0]->info->pUnitID, 1001);
    EXPECT_NE(units[0]->info, t->Units[0]);
    EXPECT_EQ(t->Units[0]->ObjectID, 7001) << "the owned record keeps the server's id";

    // The second value of a slot becomes the spell's Pos and the third is the spell id looked up
    // among the owned ones; 302 is not owned and drops out.
    std::vector<std::shared_ptr<qoDB::Slot>> slots{std::make_shared<qoDB::Slot>(1, 4, 303),
                                                  std::make_shared<qoDB::Slot>(1, 5, 302),
                                                  std::make_shared<qoDB::Slot>(1, 6, 301)};
    std::vector<std::shared_ptr<qoDB::BattleSkill>> spells;
    StageManager::AddBattleSkills(slots, t->HeroSkills, 1, spells);
    ASSERT_EQ(spells.size(), 2u);
    EXPECT_EQ(spells[0]->Pos, 4);
    EXPECT_EQ(spells[0]->info, t->HeroSkills[1]) << "outside the fair arenas the owned spell itself";
    EXPECT_EQ(spells[1]->Pos, 6);
    t->BattleBeginInfo = std::make_shared<qoDB::BattleBeginInfo>();
    // The mode is read from the stored descriptor, so it has to be set before the spells are
    // added. In a fair arena the same slots give copies, which a battle can change without
    // touching the owned spells.
    t->BattleBeginInfo->GameMode = GameMode::FairArenaAsync;
    spells.clear();
    StageManager::AddBattleSkills(slots, t->HeroSkills, 1, spells);
    ASSERT_EQ(spells.size(), 2u);
    EXPECT_NE(spells[0]->info, t->HeroSkills[1]);
    EXPECT_EQ(spells[0]->info->SkillID, 303);
    EXPECT_EQ(spells[0]->info->Level, 5);
    t->BattleBeginInfo = nullptr;

    for (auto [object, leaderId, grade] : {std::tuple{int64_t{900}, 11, 2}, {int64_t{901}, 12, 3}}) {
        auto l = std::make_shared<qoDB::Leader>();
        l->ObjectID = object;
        l->LeaderID = leaderId;
        l->Grade = grade;
        t->Leaders.push_back(l);
    }
    std::vector<std::shared_ptr<qoDB::BattleLeader>> leaders;
    // A slot names a leader by object id, not leader id: 901 finds the record with leader id 12,
    // and 999 finds none.
    StageManager::AddBattleLeader(qoDB::Slot(1, 0, 901), t->Leaders, leaders, 2);
    StageManager::AddBattleLeader(qoDB::Slot(1, 0, 999), t->Leaders, leaders, 2);
    ASSERT_EQ(leaders.size(), 1u) << "a slot naming no owned leader adds nothing";
    EXPECT_EQ(leaders[0]->info, t->Leaders[1]);
    EXPECT_EQ(leaders[0]->TeamIndex, 2);

    TovGameOption* opt = SceneUI::GetGameOpt();
    // The option object may not exist yet in the test client; one is created then, as the leader
    // id is set on it.
    if (!opt) opt = engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>();
    opt->LeaderID = 12;
    qoDB::Leader mode;
    StageManager::SetUserModeLeader(mode);
    EXPECT_EQ(mode.DeckIndex, 201);
    EXPECT_EQ(mode.LeaderID, 12);
    EXPECT_EQ(mode.Grade, 3);
    // Grade 3 comes from the owned record of leader 12, but the object id is the leader id 12
    // again and not that record's 901.
    EXPECT_EQ(mode.ObjectID, 12);
    opt->LeaderID = 13;
    qoDB::Leader none;
    StageManager::SetUserModeLeader(none);
    EXPECT_EQ(none.DeckIndex, 0) << "a leader the player does not own fills nothing";
    // Back to no chosen leader, because the option object is not part of the player's tables that
    // TearDown resets.
    opt->LeaderID = 0;
}

}  // namespace

}  // namespace battle_entry_test
