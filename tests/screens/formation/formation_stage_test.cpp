// What the formation shows around the two teams, mode by mode: the mode's picture and hot-time
// mark, the star conditions, the enemy of another player, the stage's difficulty (the relief of an
// unbeaten story stage, the adjustment by the two powers), the gimmick icons, the switches kept on
// the device and the symbol dungeon's conditions.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "FormationTestSupport.h"
#include "base/CsDateTime.h"
#include "core/CFunc.h"
#include "data/ArenaDataBase.h"
#include "data/CData.h"
#include "data/ConfigDataBase.h"
#include "data/qoLocalization.h"
#include "screens/formation/StorymodeFormationComponent.h"
#include "data/CollectionDataBase.h"
#include "data/GuildDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/PveTables.h"
#include "data/StoryDataBase.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "screens/arena/UIHighArenaRewardPopup.h"
#include "screens/formation/FormationInfoRows.h"
#include "screens/formation/UIListItem_Ch_S.h"
#include "state/ArenaOpponents.h"
#include "state/DungeonRecords.h"
#include "state/EventRecords.h"
#include "state/RaidRankingRecords.h"
#include "state/StageClearRecords.h"
#include "state/UnitStat.h"
#include "state/UnitFormulas.h"
#include "data/StateServices.h"
#include "support/SourcePath.h"

namespace formation_stage_test {

namespace {

using EUtil::BattleSlotMode;

class FormationStageTest : public FormationTest {
protected:
    void SetUp() override {
        FormationTest::SetUp();
        RegisterPveTables();
    }
    void TearDown() override {
        UIFormation::SetActive(false);
        Frame();
        ResetPveTablesForTests();
        ConfigDataBase::ResetInstanceForTests();
        ArenaDataBase::ResetInstanceForTests();
        FormationTest::TearDown();
    }

    static SocketJSONObject::Ptr Pve(const char* name) { return Fixture((std::string("pve/") + name).c_str()); }

    UIFormation* Open(BattleSlotMode mode, int32_t slot, std::shared_ptr<qoDB::ExtraBattleInfo> extra = nullptr,
                      int32_t aiId = 0, std::vector<std::pair<int32_t, int32_t>> units = {{1, 1001}, {6, 1002}}) {
        // A fresh screen for each mode.
        UIFormation::SetActive(false);
        Frame();
        return OpenDeck(mode, slot, std::move(extra), std::move(units), aiId);
    }

    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); }
    static std::string Text(const engine::Ref<engine::GameObject>& go) {
        return go->GetComponent<engine::ui::UILabel>()->text();
    }
    static std::shared_ptr<qoDB::ExtraBattleInfo> Extra() { return std::make_shared<qoDB::ExtraBattleInfo>(); }
};

// The mode's picture and its hot-time mark, with a colosseum hot time running now.
TEST_F(FormationStageTest, EachModeShowsItsPictureAndOnlyItsOwnHotTime) {
    auto hot = std::make_shared<qoDB::HotTimeEventInfo>();
    hot->Type = EUtil::EventDropBattleType::Collosseum;
    const base::DateTime now = qoDB::StateServices::LocalNow();
    hot->DayOfWeek = {base::DayOfWeek::Sunday,   base::DayOfWeek::Monday, base::DayOfWeek::Tuesday,
                      base::DayOfWeek::Wednesday, base::DayOfWeek::Thursday, base::DayOfWeek::Friday,
                      base::DayOfWeek::Saturday};
    hot->StartTime = now.AddSeconds(-3600);
    hot->EndTime = now.AddSeconds(3600);
    hot->remainTime = -1;
    t->HottimeInfos.emplace();
    t->HottimeInfos->push_back(hot);

    struct Case {
        BattleSlotMode mode;
        int32_t slot;
        bool picture;
        bool hotTime;
    };
    for (const Case c : {Case{BattleSlotMode::MainStory, 0, true, false}, Case{BattleSlotMode::Colloseum, 1, true, true},
                         Case{BattleSlotMode::Colloseum, 0, true, true}, Case{BattleSlotMode::WeeklyDungeon, 0, true, false},
                         Case{BattleSlotMode::Common, 0, false, false}, Case{BattleSlotMode::NoSpellArena, 0, false, false},
                         Case{BattleSlotMode::RelationArena, 0, false, false}}) {
        UIFormation* f = Open(c.mode, c.slot);
        EXPECT_EQ(Shown(engine::Ref<engine::GameObject>(f->tex_GameMode->gameObject())), c.picture)
            << static_cast<int>(c.mode) << "/" << c.slot;
        EXPECT_EQ(Shown(f->obj_HotTime), c.hotTime) << static_cast<int>(c.mode) << "/" << c.slot;
    }
    // The picture names of the modes the entry opens.
    EXPECT_EQ(UIFormation::GameModeTextureName(::GameMode::AsyncPvpDefence), "Arena");
    EXPECT_EQ(UIFormation::GameModeTextureName(::GameMode::InfinityTower), "TowerDungeon");
    EXPECT_EQ(UIFormation::GameModeTextureName(::GameMode::SymbolDungeon), "SymbolTowerDungeon");
    EXPECT_EQ(UIFormation::GameModeTextureName(::GameMode::WorldRaid), "");
}

// A hard stage shows the stars of its score (its last entry counts); the first weekly stage opens
// its star conditions by itself, each line filled with its value; the symbol dungeon has the
// condition description button instead of stars.
TEST_F(FormationStageTest, StarsFollowTheScoreAndTheFirstWeeklyStageOpensItsConditions) {
    BattleDataBase::I().InitDataTable(Pve("dungeon.json"));
    auto hard = Extra();
    hard->IsStoryPvENormalMode = false;
    hard->StroyPvEId = 30;
    hard->StoryHardInfoStageData.emplace();
    for (int32_t score : {1, 2}) {
        auto stage = std::make_shared<qoDB::StoryHardInfoStageData>();
        stage->id = 30;
        stage->score = score;
        hard->StoryHardInfoStageData->push_back(stage);
    }
    UIFormation* f = Open(BattleSlotMode::MainStory, 0, hard);
    ASSERT_EQ(f->starCondition.size(), 3u);
    EXPECT_TRUE(Shown(f->btnCondition));
    EXPECT_FALSE(Shown(f->btnConditionDesc));
    EXPECT_TRUE(Shown(f->starCondition[0]));
    EXPECT_TRUE(Shown(f->starCondition[1]));
    EXPECT_FALSE(Shown(f->starCondition[2]));
    EXPECT_FALSE(Shown(f->gWeeklyCondition));

    auto weekly = Extra();
    weekly->WeeklyDungeonInfo = BattleDataBase::I().GetWeeklyDungeonData(1001);
    ASSERT_TRUE(weekly->WeeklyDungeonInfo);
    ASSERT_EQ(weekly->WeeklyDungeonInfo->Stage, 1);
    weekly->StarCount = 3;
    f = Open(BattleSlotMode::WeeklyDungeon, 0, weekly);
    for (const auto& star : f->starCondition) EXPECT_TRUE(Shown(star));
    ASSERT_TRUE(Shown(f->gWeeklyCondition)) << "the first stage opens its conditions";
    EXPECT_EQ(engine::ui::UIDriver::LabelText(f->gWeeklyCondition.get(), "Condition_01/Txt_"), "Txt_Win");
    EXPECT_EQ(engine::ui::UIDriver::LabelText(f->gWeeklyCondition.get(), "Condition_02/Txt_"), "Txt_Turn");
    f->OnClick_ConditonClose();
    EXPECT_FALSE(Shown(f->gWeeklyCondition));

    f = Open(BattleSlotMode::MainStory, 0);
    EXPECT_FALSE(Shown(f->btnCondition));
    EXPECT_FALSE(Shown(f->btnConditionDesc));
    f->OnClick_ConditonBtn();
    EXPECT_FALSE(Shown(f->gWeeklyCondition)) << "a normal stage has no star conditions";
}

// The title over the board, by mode: the weekly stage reads its weekday in colour and its number,
// the daily run its sequence, the guild raid its enemy's name; the world raid has none.
TEST_F(FormationStageTest, TheTitleNamesTheStageOfItsMode) {
    BattleDataBase::I().InitDataTable(Pve("dungeon.json"));
    MonsterDataBase::I().InitDataTable(Pve("monster.json"));
    const auto title = [](UIFormation* f) { return f->uTitle->GetComponent<engine::ui::UILabel>()->text(); };
    const auto text = [](const char* t) { return std::vector<std::string>(TextStore::TableLanguages().size(), t); };
    TextStore::EnsureLoaded();
    const char* const towers[] = {"Destroy", "Holy", "Dark", "Protect", "Wild"};
    std::unordered_map<std::string, std::vector<std::string>> texts{
        {"Txt_Weekly_Dungeon_Title", text("{0} stage {1}")},
        {"Txt_Daily_Dungeon_Stage_Title", text("Run {0}")},
        {"Txt_Symbol_Tower_Current_Floor", text("Floor {0}")}};
    for (int32_t i = 0; i < 5; ++i) {
        texts[std::string("Txt_Symbol_Tower_") + towers[i]] = text(towers[i]);
        texts["Dat_Symbol_Name_0" + std::to_string(i + 1)] = text("symbol");
    }
    TextStore::Install(texts);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(UnitFormulas::GetSymbolDungeonTypeName(static_cast<EUtil::SymbolDungeonType>(i)), towers[i]);
        EXPECT_EQ(UnitFormulas::GetSymbolDungeonType(static_cast<EUtil::SymbolDungeonType>(i)), "symbol");
    }
    for (int32_t outside : {-1, 5})
        EXPECT_EQ(UnitFormulas::GetSymbolDungeonTypeName(static_cast<EUtil::SymbolDungeonType>(outside)), "");
    // The symbol tower names its tower before the floor.
    auto symbol = Extra();
    symbol->SymbolDungeonData = BattleDataBase::I().GetSymbolDungeonDataFromId(1);
    ASSERT_TRUE(symbol->SymbolDungeonData);
    const int32_t tower = symbol->SymbolDungeonData->TowerType;
    ASSERT_TRUE(tower >= 0 && tower < 5);
    UIFormation* s = Open(BattleSlotMode::SymbolDungeon, 0, symbol, 10101);
    EXPECT_EQ(title(s), "[7EC3A4]" + std::string(towers[tower]) + " Floor " +
                            std::to_string(symbol->SymbolDungeonData->Floor) + "[-] [AFD2D2][-]");
    auto weekly = Extra();
    weekly->WeeklyDungeonInfo = BattleDataBase::I().GetWeeklyDungeonData(1001);  // day 3, stage 1
    UIFormation* f = Open(BattleSlotMode::WeeklyDungeon, 0, weekly, 10101);
    EXPECT_EQ(title(f), "[7EC3A4]" + CFunc::LocalizeFunc::GetDayString(3) + "[-] [AFD2D2][-] stage 1");
    auto daily = Extra();
    daily->DailyDungeonInfo = std::make_shared<qoDB::DailyDungeonInfo>();
    f = Open(BattleSlotMode::DailyDungeon, 0, daily);
    EXPECT_EQ(title(f), "[7EC3A4]Run " + std::to_string(daily->DailyDungeonInfo->GetCurrentSeq()) + "[-] [AFD2D2][-]");
    f = Open(BattleSlotMode::GuildRaid, 0, nullptr, 10101);
    EXPECT_EQ(title(f), "Txt_Enemy");
    f = Open(BattleSlotMode::WorldRaid, 0, nullptr, 10101);
    EXPECT_EQ(title(f), "");
    EXPECT_FALSE(Shown(f->obj_Chapter));
    TextStore::ResetForTests();
}

// A collection step names its stage in colour and gives the stage panel its portrait and story;
// a guild raid stage gives the panel its own portrait rather than the player's.
TEST_F(FormationStageTest, ACollectionStepAndARaidStageDescribeTheirStage) {
    MonsterDataBase::I().InitDataTable(Pve("monster.json"));
    const auto panel = [](UIFormation* f) { return f->com_StoryMode->GetComponent<StorymodeFormationComponent>(); };
    t->Userinfo->Portrait = 1001;
    auto collection = Extra();
    CollectionGroupData step;
    step.AiMonsterID = 10101;
    step.Title = "Txt_Collection_Step_Title";
    step.StorySpine = "Sp_Eve";
    step.StorySummary = "Txt_Collection_Step_Story";
    collection->CollectionInfo = step;
    UIFormation* f = Open(BattleSlotMode::Collection, 0, collection, 10101);
    EXPECT_EQ(f->uTitle->GetComponent<engine::ui::UILabel>()->text(),
              "[7EC3A4]" + qoLocalization::Get("Txt_Collection_Step_Title") + "[-] [AFD2D2][-]");
    EXPECT_EQ(panel(f)->portraitTexture, "Icon_Eve_L");
    EXPECT_EQ(panel(f)->storyStr, "Txt_Collection_Step_Story");
    EXPECT_TRUE(Shown(f->btn_Story));

    auto raid = Extra();
    GuildRaidStageData stage;
    stage.aiMonsterId = 10101;
    stage.storySpine = "Sp_RaidBoss";
    raid->GuildRaidStageData = stage;
    f = Open(BattleSlotMode::GuildRaid, 0, raid, 10101);
    EXPECT_EQ(panel(f)->portraitTexture, "Icon_RaidBoss_L");
}

// Another player's deck is drawn as cards at its positions; a defence deck and a mode without an
// enemy deck show the placeholder; the guild raid shows only the boss's name panel.
TEST_F(FormationStageTest, AnotherPlayersUnitsAreEnemyCardsAtTheirPositions) {
    auto colosseum = Extra();
    colosseum->AsyncEnemyUserSimpleData = std::make_shared<qoDB::AsyncEnemyUserSimpleData>();
    for (auto [pos, id] : {std::pair{2, 1001}, std::pair{4, 1003}}) {
        auto u = std::make_shared<qoDB::BattleUserUnit>();
        u->SetUnitInfo(*SocketJSONObject::Create("{\"pos\":" + std::to_string(pos) + ",\"unit\":" + std::to_string(id) +
                                                 ",\"grade\":1,\"level\":7,\"equip\":[]}"));
        colosseum->AsyncEnemyUserSimpleData->userUnits.push_back(u);
    }
    UIFormation* f = Open(BattleSlotMode::Colloseum, 1, colosseum);
    ASSERT_EQ(f->enemyFieldDeck.size(), 2u);
    EXPECT_FALSE(Shown(f->obj_Pvp));
    EXPECT_EQ(f->enemyFieldDeck[0]->transform()->parent()->gameObject()->name(), "EnemyPoint_02");
    EXPECT_EQ(f->enemyFieldDeck[1]->transform()->parent()->gameObject()->name(), "EnemyPoint_04");
    ASSERT_EQ(f->mobUnitInfos.size(), 2u);
    EXPECT_EQ(f->mobUnitInfos[0]->Level, 7);
    EXPECT_FALSE(f->mobUnitInfos[0]->IsMonster);

    f = Open(BattleSlotMode::GuildBattle, 0);
    EXPECT_TRUE(f->enemyFieldDeck.empty());
    EXPECT_TRUE(Shown(f->obj_Pvp));

    MonsterDataBase::I().InitDataTable(Pve("monster.json"));
    f = Open(BattleSlotMode::GuildRaid, 0, nullptr, 10101);
    EXPECT_TRUE(f->enemyFieldDeck.empty());
    EXPECT_FALSE(Shown(f->obj_Pvp));
    EXPECT_TRUE(Shown(f->obj_GuildRaidMonster));
}

// The boss information heads its skill list with the boss's attack and health: the guild raid's
// boss with the health it has left, the story's AI boss at full health; opened again it keeps its
// first list.
TEST_F(FormationStageTest, TheRaidPanelShowsTheBossesAttackAndTheHealthItHasLeft) {
    MonsterDataBase::I().InitDataTable(Pve("monster.json"));
    const auto label = [](UIFormation* f, const char* name) {
        return engine::ui::UIDriver::LabelText(f->com_RaidMonster.get(), name);
    };
    const auto rows = [](UIFormation* f) {
        auto* raid = f->com_RaidMonster->GetComponent<RaidMonsterInfoPopupComponent>();
        EXPECT_EQ(raid->grid_Skills->transform()->parent(), raid->sv_Skills->transform()) << "the rows scroll";
        return raid->grid_Skills->transform()->childCount();
    };
    auto extra = Extra();
    GuildRaidStageData stage;
    stage.stageId = 7;
    stage.aiMonsterId = 10101;
    stage.SkillInfo = {301, 302, 303};
    extra->GuildRaidStageData = stage;
    extra->GuildRaidBoss = std::make_shared<qoDB::UserGuildRaidBossData>();
    qoDB::BattleUnitStartInfo boss;
    boss.IsEnemy = true;
    boss.HpRatio = 0.25;
    extra->UnitStartInfos = std::vector<qoDB::BattleUnitStartInfo>{boss};
    UIFormation* f = Open(BattleSlotMode::GuildRaid, 0, extra, 10101);
    f->OnClick_RaidInfo();
    EXPECT_TRUE(Shown(f->com_RaidMonster));
    EXPECT_EQ(rows(f), 3);
    // The guild raid is fought in real time: the boss's real-time figures.
    const auto rt = UnitStat::GetStatValueRT(9001, true, 10, 1, 10101);
    ASSERT_TRUE(rt);
    EXPECT_EQ(label(f, "label_Attack"), qoLocalization::Get("Txt_Stat_AP") + " " +
                                            CFunc::T(static_cast<int64_t>(rt->AP()), true));
    EXPECT_EQ(label(f, "label_Hp"), qoLocalization::Get("Txt_Stat_HP") + " " +
                                        CFunc::T(static_cast<int64_t>(std::ceil(rt->HP() * 0.25)), true));
    extra->UnitStartInfos->front().HpRatio = 1.0;
    f->OnClick_RaidInfo();
    EXPECT_EQ(label(f, "label_Hp"), qoLocalization::Get("Txt_Stat_HP") + " " +
                                        CFunc::T(static_cast<int64_t>(std::ceil(rt->HP() * 0.25)), true))
        << "filled once";

    // A guild raid brought without its stage shows nothing rather than guessing.
    f = Open(BattleSlotMode::GuildRaid, 0, Extra(), 10101);
    f->OnClick_RaidInfo();
    EXPECT_EQ(rows(f), 0);
    EXPECT_EQ(label(f, "label_Attack"), "");

    // The story's boss without a skill list still shows its figures, at full health.
    f = Open(BattleSlotMode::MainStory, 0, nullptr, 10101);
    f->OnClick_RaidInfo();
    EXPECT_EQ(rows(f), 0);
    const auto turn = UnitStat::GetStatValue(9001, true, 10, 1, 10101, 1.0f, 1.0f);
    ASSERT_TRUE(turn);
    EXPECT_EQ(label(f, "label_Hp"), qoLocalization::Get("Txt_Stat_HP") + " " +
                                        CFunc::T(static_cast<int64_t>(turn->HP()), true));
}

// An arena attack fights with the level's PvP revision, and the player's cards show those
// figures; another mode shows the unit's own.
TEST_F(FormationStageTest, AnArenaAttackShowsThePlayersCardsWithThePvpRevisionOfTheirLevel) {
    t->GetUnit(1001)->Level = 10;  // the revision row's level: attack x 0.8, health x 1.2
    const auto figures = [](UIFormation* f) {
        for (const auto& go : f->myFieldDeck)
            if (auto* card = go ? go->GetComponent<UIListItem_Ch_S>() : nullptr; card && card->UnitID() == 1001) {
                int32_t maxHp = 0, maxAp = 0;
                card->GetMaxStatValue(maxHp, maxAp);
                return std::to_string(maxAp) + "/" + std::to_string(maxHp) + " shown " + card->label_Stat_Attack->text() +
                       "/" + card->label_Stat_Hp->text();
            }
        return std::string("no card");
    };
    const auto revised = [](int32_t ap, int32_t hp) {
        return std::to_string(ap) + "/" + std::to_string(hp) + " shown " +
               std::to_string(static_cast<int32_t>(0.8f * static_cast<float>(ap))) + "/" +
               std::to_string(static_cast<int32_t>(1.2f * static_cast<float>(hp)));
    };
    auto arena = Extra();
    arena->AsyncEnemyUserSimpleData = std::make_shared<qoDB::AsyncEnemyUserSimpleData>();
    UIFormation* f = Open(BattleSlotMode::Colloseum, 1, arena);
    const std::string pvp = figures(f);
    ASSERT_NE(pvp, "no card");
    const int32_t ap = std::stoi(pvp.substr(0, pvp.find('/')));
    const int32_t hp = std::stoi(pvp.substr(pvp.find('/') + 1));
    ASSERT_GT(ap, 10);
    EXPECT_EQ(pvp, revised(ap, hp));
    f = Open(BattleSlotMode::MainStory, 0);
    EXPECT_EQ(figures(f), std::to_string(ap) + "/" + std::to_string(hp) + " shown " + std::to_string(ap) + "/" +
                              std::to_string(hp));
}

// A story stage left unbeaten long enough shows the relief of its open time and the battle gets
// its row; a cleared stage never does.
TEST_F(FormationStageTest, AnUnbeatenStoryStageShowsItsReliefAndAClearedOneDoesNot) {
    StoryDataBase::I().InitDataTable(Pve("storyPve.json"));
    MonsterDataBase::I().InitDataTable(Pve("monster.json"));
    auto last = std::make_shared<qoDB::UserLastStageInfo>();
    last->StageID = 30;
    last->OpenedTime = CFunc::UtcNow().AddSeconds(-100);
    t->Userinfo->LastStageInfo = last;
    auto x = Extra();
    x->StroyPvEId = 30;
    UIFormation* f = Open(BattleSlotMode::MainStory, 0, x, 10101);
    ASSERT_TRUE(x->StoryPveReduceLevelData);
    EXPECT_EQ(x->StoryPveReduceLevelData->level, 3) << "every row's time has passed: the last one";
    EXPECT_TRUE(Shown(f->obj_BlessOfEve));
    EXPECT_EQ(Text(f->label_BlessOfEveLevel), "3");
    EXPECT_EQ(Text(f->label_BlessOfEveDesc), "Txt_ReduceLevel_Desc");
    // The enemy's cards show the figures the relief leaves them (3% off each at 100 seconds).
    ASSERT_FALSE(f->enemyFieldDeck.empty());
    auto* enemy = f->enemyFieldDeck.front()->GetComponent<UIListItem_Ch_S>();
    ASSERT_TRUE(enemy);
    int32_t maxHp = 0, maxAp = 0;
    enemy->GetMaxStatValue(maxHp, maxAp);
    ASSERT_GT(maxAp, 0);
    EXPECT_EQ(enemy->label_Stat_Attack->text(), std::to_string(static_cast<int32_t>(0.97 * maxAp)));
    EXPECT_EQ(enemy->label_Stat_Hp->text(), std::to_string(static_cast<int32_t>(0.97 * maxHp)));
    f->OnClick_BlessOfEve();
    EXPECT_TRUE(Shown(f->obj_BlessOfEveInfo));
    f->OnClick_BlessOfEveClose();
    EXPECT_FALSE(Shown(f->obj_BlessOfEveInfo));

    last->IsClear = true;
    x = Extra();
    x->StroyPvEId = 30;
    f = Open(BattleSlotMode::MainStory, 0, x, 10101);
    EXPECT_FALSE(x->StoryPveReduceLevelData);
    EXPECT_FALSE(Shown(f->obj_BlessOfEve));
}

// The adjustment by the two powers: a deck far below the enemy gets the last matching row of its
// content (the symbol dungeon) or of its chapter (the story), and the battle gets its decreases.
TEST_F(FormationStageTest, ADeckFarBelowTheEnemyGetsTheAdjustmentOfItsContentOrChapter) {
    BattleDataBase::I().InitDataTable(Pve("dungeon.json"));
    StoryDataBase::I().InitDataTable(Pve("storyPve.json"));
    MonsterDataBase::I().InitDataTable(Pve("monster.json"));  // AI team 10101 has the fixed power 3000
    auto symbol = Extra();
    symbol->SymbolDungeonData = BattleDataBase::I().GetSymbolDungeonDataFromId(1);
    ASSERT_TRUE(symbol->SymbolDungeonData);
    UIFormation* f = Open(BattleSlotMode::SymbolDungeon, 0, symbol, 10101);
    ASSERT_LT(f->GetMyBattlePower(), 3000);
    ASSERT_TRUE(symbol->StoryPveIncreaseLevelData);
    EXPECT_EQ(symbol->StoryPveIncreaseLevelData->apDecrease, 300);
    EXPECT_EQ(symbol->StoryPveIncreaseLevelData->hpDecrease, 400);
    EXPECT_TRUE(Shown(f->obj_CurseOfCain));
    EXPECT_EQ(Text(f->label_CurseOfEveDesc), "Txt_IncreaseLevel_Desc");

    auto story = Extra();
    story->StroyPvEId = 30;  // kingdom 2: the row of chapters "1|2"
    f = Open(BattleSlotMode::MainStory, 0, story, 10101);
    ASSERT_TRUE(story->StoryPveIncreaseLevelData);
    EXPECT_EQ(story->StoryPveIncreaseLevelData->apDecrease, 500);
    EXPECT_EQ(story->StoryPveIncreaseLevelData->hpDecrease, 600);

    // Other modes neither show the panel nor touch the extras.
    auto weekly = Extra();
    f = Open(BattleSlotMode::WeeklyDungeon, 0, weekly, 10101);
    EXPECT_FALSE(weekly->StoryPveIncreaseLevelData);
    EXPECT_FALSE(Shown(f->obj_CurseOfCain));
}

// The fair arena lends its own units: the deck's power is that of the lent records, a unit it
// does not lend adds nothing, and the player's own record of the unit does not count.
TEST_F(FormationStageTest, TheFairArenaDeckHasThePowerOfTheLentUnits) {
    ArenaDataBase::I().InitDataTable(SocketJSONObject::Create(std::string_view(
        R"({"fairArenaUnit":[{"unit":1001,"level":10,"grade":1,"equip1":0,"option1":"","equip2":0,)"
        R"("option2":"","equip3":0,"option3":"","equip4":0,"option4":""}]})")));
    const auto lent = ArenaDataBase::I().GetFairArenaUnitInfo(1001);
    ASSERT_TRUE(lent);
    const int32_t lentPower = UnitStat::GetBattlePowerPointUnit({lent}, false, false, false, 0, nullptr);
    const int32_t ownPower = UnitStat::GetBattlePowerPointUnit({t->GetUnit(1001)}, false, true, false, 0, nullptr);
    ASSERT_GT(lentPower, 0);
    ASSERT_NE(lentPower, ownPower) << "the player's own 1001 (level 11, no power row) must differ from the lent one";
    UIFormation* f = Open(BattleSlotMode::FairArena, 0, nullptr, 0, {{1, 1001}, {6, 1002}});
    EXPECT_EQ(f->GetMyBattlePower(), lentPower);
    EXPECT_EQ(Text(f->label_MyBattlePower), CFunc::T(lentPower, false));
}

// A gimmick of the enemy's stage puts its icon on the position it targets; a gimmick without a
// target position puts none.
TEST_F(FormationStageTest, AStageGimmickMarksThePositionItTargets) {
    auto table = Pve("monster.json");
    MonsterDataBase::I().InitDataTable(table);
    UIFormation* f = Open(BattleSlotMode::MainStory, 0, nullptr, 10101);
    ASSERT_EQ(f->tr_GimmickPos.size(), 5u);
    for (const auto& at : f->tr_GimmickPos) EXPECT_EQ(at->transform()->childCount(), 0);

    table->GetField("Gimmick_Skill")->list()[0]->SetField("selectTargetType_Value1", 2);
    MonsterDataBase::I().InitDataTable(table);
    f = Open(BattleSlotMode::MainStory, 0, nullptr, 10101);
    ASSERT_EQ(f->tr_GimmickPos[1]->transform()->childCount(), 1);
    auto* row = f->tr_GimmickPos[1]->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_Gimmick>();
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->isTooltip) << "its skill has no tooltip";
    EXPECT_EQ(f->tr_GimmickPos[0]->transform()->childCount(), 0);
}

// The story skip: locked until its content opens; then on by default only for the configured
// stage and only until the player chooses; the world raid's skip and the fair arena's matching
// switch show their stored values in their own modes only.
TEST_F(FormationStageTest, TheSwitchesKeepThePlayersChoiceOnTheDevice) {
    ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(std::string_view(
        R"({"configClient":[{"config":"FORMATION_STORY_SKIP_CHECK_DEFAULT","value":10101}]})")));
    MonsterDataBase::I().InitDataTable(Pve("monster.json"));
    const auto skipOpensAt = [](int32_t stage) {
        OpenContents({{EUtil::UserContents::SpellCount, 8},
                      {EUtil::UserContents::Symbol, static_cast<int32_t>(EUtil::SkillDeckType::Wild)},
                      {EUtil::UserContents::ScenarioSkip, 1}},
                     {-1, -1, stage});
    };
    skipOpensAt(1999999);
    UIFormation* f = Open(BattleSlotMode::MainStory, 0, nullptr, 10101);
    EXPECT_TRUE(Shown(f->obj_StorySkip));
    EXPECT_TRUE(Shown(f->gStoryLock)) << "the skip's content is not open";
    EXPECT_FALSE(f->toggle_StorySkip->value());
    f->toggle_StorySkip->Set(true);
    EXPECT_FALSE(f->toggle_StorySkip->value()) << "a locked skip cannot be switched on";

    EXPECT_FALSE(CFunc::GetLocalMemoryBool(CData::StoryPveCutSceneShowKey)) << "nothing stored while locked";
    skipOpensAt(-1);
    f = Open(BattleSlotMode::MainStory, 0, nullptr, 10102);
    EXPECT_FALSE(Shown(f->gStoryLock));
    EXPECT_FALSE(f->toggle_StorySkip->value()) << "not the configured stage";
    f = Open(BattleSlotMode::MainStory, 0, nullptr, 10101);
    EXPECT_TRUE(f->toggle_StorySkip->value());
    EXPECT_TRUE(CFunc::GetLocalMemoryBool(CData::StoryPveCutSceneShowKey));
    f->toggle_StorySkip->Set(false);
    EXPECT_FALSE(CFunc::GetLocalMemoryBool(CData::StoryPveCutSceneShowKey));
    f = Open(BattleSlotMode::MainStory, 0, nullptr, 10101);
    EXPECT_FALSE(f->toggle_StorySkip->value()) << "the player's choice stands";

    CFunc::SetLocalMemoryBool(CData::WorldRaidCutSceneShowKey, true);
    CFunc::SetLocalMemoryBool(CData::ArenaMathingToggleKey, true);
    f = Open(BattleSlotMode::FairArena, 0);
    EXPECT_TRUE(Shown(f->obj_ArenaMatchingToggle));
    EXPECT_TRUE(f->tg_ArenaMatchingToggle->value());
    EXPECT_FALSE(Shown(f->obj_WorldRaidSkip));
    EXPECT_FALSE(Shown(f->obj_StorySkip));
    f->tg_ArenaMatchingToggle->Set(false);
    EXPECT_FALSE(CFunc::GetLocalMemoryBool(CData::ArenaMathingToggleKey));
    f = Open(BattleSlotMode::WorldRaid, 0);
    EXPECT_TRUE(Shown(f->obj_WorldRaidSkip));
    EXPECT_TRUE(f->toggle_WorldRaidSkip->value());
    EXPECT_FALSE(Shown(f->obj_ArenaMatchingToggle));
}

// The symbol dungeon's start stops at an unmet condition and opens the conditions' panel, each
// line with the deck's count in red below its aim and green at it.
TEST_F(FormationStageTest, AnUnmetSymbolDungeonConditionOpensThePanelInsteadOfTheBattle) {
    BattleDataBase::I().InitDataTable(Pve("dungeon.json"));
    auto symbol = Extra();
    symbol->SymbolDungeonData = BattleDataBase::I().GetSymbolDungeonDataFromId(1);
    UIFormation* f = Open(BattleSlotMode::SymbolDungeon, 0, symbol);
    f->OnBattleStart();
    Settle();
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(requests.empty());
    ASSERT_TRUE(Shown(f->popup_ConditionDesc));
    EXPECT_EQ(f->grid_ConditionDesc->transform()->childCount(), 1);
    EXPECT_FALSE(Shown(f->label_ConditionEmpty));
    f->OnClick_ConditonDescClose();
    EXPECT_FALSE(Shown(f->popup_ConditionDesc));

    ChallengeConditionData row;
    row.Type = 2;
    row.Value1 = 5;
    row.Value2 = 3;
    row.Desc = "Txt_Cond";
    EXPECT_EQ(UIFormation::GetStringByType(row, 2), "Txt_Cond ([c][FF0000]2[-][/c]/3)");
    EXPECT_EQ(UIFormation::GetStringByType(row, 3), "Txt_Cond ([c][00FF00]3[-][/c]/3)");
}

// A condition is met at its aim (Value2), the count the panel shows against it; Value1 only says
// what is counted. The start refuses exactly where the panel's row lacks its mark.
TEST_F(FormationStageTest, TheStartAndTheConditionPanelAgreeOnEachConditionsAim) {
    std::ifstream in(SourcePath(__FILE__).parent_path() / ".." / ".." / "state" / "fixtures" / "pve" / "dungeon.json",
                     std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    // The deck: 301 (rarity 3), 302 (rarity 4) and 306 (rarity 3), each at level 5.
    struct Case {
        int32_t type, value1, value2;
        bool met;
    };
    for (const Case c : {Case{1, 4, 1, true}, Case{1, 3, 4, false}, Case{2, 5, 3, true}, Case{3, 0, 20, false},
                         Case{3, 30, 15, true}}) {
        std::string table = text;
        const std::string from = "\"type\": 1,\n   \"value1\": 2,\n   \"value2\": 1";
        const auto at = table.find(from);
        ASSERT_NE(at, std::string::npos);
        table.replace(at, from.size(),
                      "\"type\": " + std::to_string(c.type) + ",\n   \"value1\": " + std::to_string(c.value1) +
                          ",\n   \"value2\": " + std::to_string(c.value2));
        const std::string symbol = "\"symbolType\": 1000003";
        table.replace(table.find(symbol), symbol.size(), "\"symbolType\": 1000001");  // the deck's own symbol
        BattleDataBase::I().InitDataTable(SocketJSONObject::Create(table));
        auto extra = Extra();
        extra->SymbolDungeonData = BattleDataBase::I().GetSymbolDungeonDataFromId(1);
        UIFormation* f = Open(BattleSlotMode::SymbolDungeon, 0, extra);
        ASSERT_EQ(SkillsOf(*f->currentSlot), "1:301 2:302 3:306 ");
        EXPECT_EQ(f->CheckSymbolDungeonConditions(), c.met) << c.type << "/" << c.value1 << "/" << c.value2;
        EXPECT_EQ(Shown(f->popup_ConditionDesc), !c.met);
        f->OnClick_ConditonDescBtn();
        ASSERT_EQ(f->grid_ConditionDesc->transform()->childCount(), 1);
        auto* row = f->grid_ConditionDesc->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_ConditionDesc>();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->go_Check->activeSelf(), c.met) << c.type << "/" << c.value1 << "/" << c.value2;
    }
}

}  // namespace

}  // namespace formation_stage_test
