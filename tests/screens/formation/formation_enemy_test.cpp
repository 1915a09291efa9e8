// The enemy side of the formation when the enemy is a deck rather than an AI team (the daily
// dungeon's enemy deck, a guild-war camp, the colosseum opponent), and the units and symbols that
// the guild raid, the guild war and the world raid have used already.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormationTestSupport.h"
#include <sstream>
#include <fstream>
#include "data/UnitDataBase.h"
#include "state/UnitFormulas.h"
#include "engine/ui/UIWidget.h"
#include "engine/Texture.h"
#include "ui/framework/UI.h"
#include "engine/ui/UIDriver.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/formation/UIListItem_Ch_S.h"
#include "core/CFunc.h"
#include "data/CostumeDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/StoryDataBase.h"
#include "data/PveTables.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "screens/formation/StorymodeFormationComponent.h"
#include "state/ArenaOpponents.h"
#include "state/DungeonRecords.h"
#include "state/EquipmentItem.h"
#include "state/GuildRecords.h"
#include "state/RaidRankingRecords.h"
#include "ui/widgets/UICommon.h"
#include "support/SourcePath.h"

namespace formation_enemy_test {

namespace {

using EUtil::BattleSlotMode;

class FormationEnemyTest : public FormationTest {
protected:
    void TearDown() override {
        qoDB::GuildBattleFieldInfos::useMyDeck().reset();
        UICommon::neighbours() = {};
        CostumeDataBase::ResetInstanceForTests();
        ResetPveTablesForTests();
        FormationTest::TearDown();
    }

    UIFormation* Open(BattleSlotMode mode, int32_t slot, std::shared_ptr<qoDB::ExtraBattleInfo> extra,
                      std::vector<std::pair<int32_t, int32_t>> units = {{1, 1001}, {6, 1002}}, int32_t aiId = 0) {
        return OpenDeck(mode, slot, std::move(extra), std::move(units), aiId);
    }

    static std::shared_ptr<qoDB::BattleUserUnit> Unit(int32_t id, int32_t level) {
        auto u = std::make_shared<qoDB::BattleUserUnit>();
        u->SetUnitInfo(*SocketJSONObject::Create("{\"pos\":1,\"unit\":" + std::to_string(id) +
                                                 ",\"grade\":1,\"level\":" + std::to_string(level) +
                                                 ",\"equip\":[]}"));
        return u;
    }
    static std::shared_ptr<qoDB::BattleUserSkill> Spell(int32_t id, int32_t level) {
        auto s = std::make_shared<qoDB::BattleUserSkill>();
        s->skillId = id;
        s->level = level;
        return s;
    }
    static std::string Text(const engine::Ref<engine::GameObject>& go) {
        return go->GetComponent<engine::ui::UILabel>()->text();
    }
};

// Fixture powers: unit 1001 (rarity 3) at grade 1, level 10 is 1000 attack + 2000 health; spell
// 301 at level 5 is 120, spell 302 at level 1 is 300.
TEST_F(FormationEnemyTest, ADeckEnemyShowsThePowerOfItsRecord) {
    // The colosseum opponent counts in the real-time rule; the label keeps the opponent hidden.
    auto colosseum = std::make_shared<qoDB::ExtraBattleInfo>();
    colosseum->AsyncEnemyUserSimpleData = std::make_shared<qoDB::AsyncEnemyUserSimpleData>();
    colosseum->AsyncEnemyUserSimpleData->userUnits = {Unit(1001, 10)};
    colosseum->AsyncEnemyUserSimpleData->userSkills = {Spell(301, 5)};
    UIFormation* f = Open(BattleSlotMode::Colloseum, 1, colosseum);
    EXPECT_EQ(f->GetEnemyBattlePower(), 3000 + 120);
    EXPECT_EQ(Text(f->label_EnemyBattlePower), "???");
    // The arena records count other players' decks by the same rule.
    EXPECT_EQ(qoDB::ArenaDeckPower::Of(colosseum->AsyncEnemyUserSimpleData->userUnits,
                                       colosseum->AsyncEnemyUserSimpleData->userSkills, true),
              3000 + 120);
    UIFormation::SetActive(false);
    Frame();

    // A guild-war camp's defending deck; without a camp the power is 0.
    Open(BattleSlotMode::GuildBattle, 2, nullptr);
    EXPECT_EQ(Screen()->GetEnemyBattlePower(), 0);
    UIFormation::SetActive(false);
    Frame();
    auto war = std::make_shared<qoDB::ExtraBattleInfo>();
    war->GuildBattleEnemyCampData =
        std::make_shared<qoDB::TC_GuildBattleCampBase>(*SocketJSONObject::Create(R"({"camp":{"campLife":1,"userId":5}})"));
    war->GuildBattleEnemyCampData->camp = std::make_shared<qoDB::GuildBattleCampBaseData>(
        *SocketJSONObject::Create(R"({"campLife":1,"userId":5,"unitInfo":[],"campDeck":{"deck":{
            "skillSymbolId":1000001,
            "units":[{"pos":1,"unit":1001,"grade":1,"level":10,"equip":[]},
                     {"pos":2,"unit":1003,"grade":1,"level":10,"equip":[]}],
            "skills":[{"skill":302,"pos":1,"grade":1,"level":1}]}}})"),
        false);
    f = Open(BattleSlotMode::GuildBattle, 2, war);
    EXPECT_EQ(f->GetEnemyBattlePower(), 3000 + 3000 + 300);
    EXPECT_EQ(Text(f->label_EnemyBattlePower), CFunc::T(6300, false));
    // Both powers read as powers: the same mark stands before each.
    for (const char* mark : {"spr_MyBattlePower", "spr_EnemyBattlePower"}) {
        engine::Transform* t = f->transform()->Find(mark);
        ASSERT_NE(t, nullptr) << mark;
        EXPECT_EQ(t->gameObject()->GetComponent<engine::ui::UISprite>()->spriteName(), "Icon_Power") << mark;
    }
    // The player's deck (levels 11 and 12 have no power rows) is far below: shown red.
    EXPECT_EQ(f->label_MyBattlePower->GetComponent<engine::ui::UILabel>()->color(), engine::Color::red());
    UIFormation::SetActive(false);
    Frame();
}

// A boss stage of the story shows the boss panel with its level and no enemy cards; a plain team
// shows its cards and no panel.
TEST_F(FormationEnemyTest, ABossStageShowsTheBossPanelInsteadOfCards) {
    RegisterPveTables();
    std::ifstream in(SourcePath(__FILE__).parent_path() / ".." / ".." / "state" / "fixtures" / "pve" /
                     "monster.json");
    std::stringstream text;
    text << in.rdbuf();
    auto table = SocketJSONObject::Create(text.str());
    MonsterDataBase::I().InitDataTable(table);
    UIFormation* f = Open(BattleSlotMode::MainStory, 0, nullptr, {{1, 1001}}, 10101);
    ASSERT_TRUE(f->obj_GuildRaidMonster);
    EXPECT_FALSE(f->obj_GuildRaidMonster->activeSelf());
    EXPECT_FALSE(f->enemyFieldDeck.empty());
    UIFormation::SetActive(false);
    Frame();
    table->GetField("AI_Monster")->list()[0]->SetField("uiBoss", 1);  // 10101
    MonsterDataBase::I().InitDataTable(table);
    f = Open(BattleSlotMode::MainStory, 0, nullptr, {{1, 1001}}, 10101);
    EXPECT_TRUE(f->obj_GuildRaidMonster->activeSelf());
    EXPECT_TRUE(f->enemyFieldDeck.empty());
    EXPECT_EQ(f->label_GuildRaidLevel->text(), "Lv.1");
    // The boss is the line-up's first monster (9001), named by the monster table, not the unit table.
    EXPECT_EQ(f->label_GuildRaidName->text(), qoLocalization::Get("Txt_Monster_9001"));
    UIFormation::SetActive(false);
    Frame();
    // The world raid shows the same panel, with the portrait and the name only.
    f = Open(BattleSlotMode::WorldRaid, 1, nullptr, {{1, 1001}}, 10101);
    EXPECT_TRUE(f->obj_GuildRaidMonster->activeSelf());
    EXPECT_TRUE(f->enemyFieldDeck.empty());
    EXPECT_EQ(f->label_GuildRaidName->text(), qoLocalization::Get("Txt_Monster_9001"));
    EXPECT_EQ(f->MaxUnitCount, 8);
}

// The tower's boss panel shows the figures the tower fights its monster with: its real-time stats
// with the tower's revision for an enemy monster of its job.
TEST_F(FormationEnemyTest, TheTowersBossPanelShowsItsRevisedFigures) {
    RegisterPveTables();
    std::ifstream in(SourcePath(__FILE__).parent_path() / ".." / ".." / "state" / "fixtures" / "pve" /
                     "monster.json");
    std::stringstream text;
    text << in.rdbuf();
    auto monsters = SocketJSONObject::Create(text.str());
    monsters->GetField("AI_Monster")->list()[0]->SetField("uiBoss", 1);  // 10101, boss 9001
    MonsterDataBase::I().InitDataTable(monsters);
    const auto model = UnitFormulas::GetMonsterUnitModel(9001);
    ASSERT_TRUE(model);
    const auto hpAp = [this] {
        UIFormation::SetActive(false);
        Frame();
        UIFormation* f = Open(BattleSlotMode::InfinityTower, 0, nullptr, {{1, 1001}}, 10101);
        EXPECT_TRUE(f->obj_GuildRaidMonster->activeSelf());
        return std::pair{f->label_GuildRaidHp->text(), f->label_GuildRaidAp->text()};
    };
    const auto plain = hpAp();
    auto units = Fixture("unit.json");
    units->GetField("RTStatRevision")->Add(SocketJSONObject::Create(
        R"({"id":2,"revType":21,"jobType":)" + std::to_string(static_cast<int32_t>(model->JobType)) +
        R"(,"apRev":5000,"hpRev":20000})"));
    UnitDataBase::I().InitDataTable(units);
    const auto revised = hpAp();
    const auto number = [](const std::string& t) {
        std::string digits;
        for (char c : t)
            if (c >= '0' && c <= '9') digits += c;
        return digits.empty() ? -1 : std::stoll(digits);
    };
    ASSERT_GT(number(plain.first), 0);
    EXPECT_EQ(number(revised.first), number(plain.first) * 2);
    EXPECT_EQ(number(revised.second), std::max<int64_t>(1, number(plain.second) / 2));
}

// An AI team's monsters wear their line-up's equipment set for their job: the card's record and
// the detail popup opened from it carry the set's items (the empty accessory slot stays empty); a
// line-up without a set wears nothing.
TEST_F(FormationEnemyTest, AnAiTeamsMonstersWearTheirLineUpsEquipmentSet) {
    RegisterPveTables();
    MonsterDataBase::I().InitDataTable(Fixture("pve/monster.json"));
    UIFormation* f = Open(BattleSlotMode::MainStory, 0, nullptr, {{1, 1001}}, 10101);  // set 40
    auto recordOf = [&](int32_t id) -> std::shared_ptr<qoDB::Unitinfo> {
        for (const auto& u : f->mobUnitInfos)
            if (u && u->UnitID == id) return u;
        return nullptr;
    };
    using ET = EUtil::EquipmentType;
    auto idOf = [](const std::shared_ptr<qoDB::EquipmentItem>& item) { return item ? item->EquipmentID : 0; };
    const auto warrior = recordOf(9001);  // job 1: 7101, 7102, no first accessory, 7104
    ASSERT_TRUE(warrior);
    EXPECT_EQ(idOf(warrior->GetOtherUnitEquipmentItem(ET::Attack)), 7101);
    EXPECT_EQ(idOf(warrior->GetOtherUnitEquipmentItem(ET::Defense)), 7102);
    EXPECT_EQ(idOf(warrior->GetOtherUnitEquipmentItem(ET::Accessory1)), 0);
    EXPECT_EQ(idOf(warrior->GetOtherUnitEquipmentItem(ET::Accessory2)), 7104);
    engine::GameObject* card = nullptr;
    for (const auto& go : f->enemyFieldDeck)
        if (go && go->name() == "9001") card = go.get();
    ASSERT_TRUE(card);
    ASSERT_TRUE(engine::ui::UIDriver::Click(card));
    Frame();
    ASSERT_TRUE(UIChInfoShowPopup::GetActive());
    UIChInfoShowPopup* popup = UIChInfoShowPopup::GetInst();
    ASSERT_TRUE(popup->SelectUnit());
    EXPECT_EQ(idOf(popup->SelectUnit()->AttackEquip()), 7101);
    EXPECT_EQ(idOf(popup->SelectUnit()->DefenceEquip()), 7102);
    EXPECT_EQ(idOf(popup->SelectUnit()->Accessory1Equip()), 0);
    EXPECT_EQ(idOf(popup->SelectUnit()->Accessory2Equip()), 7104);
    UIChInfoShowPopup::SetActive(false);
    UIFormation::SetActive(false);
    Frame();

    auto table = Fixture("pve/monster.json");
    table->GetField("AI_Monster")->list()[0]->SetField("MonsterEquipmentSetId", 0);  // 10101
    MonsterDataBase::I().InitDataTable(table);
    f = Open(BattleSlotMode::MainStory, 0, nullptr, {{1, 1001}}, 10101);
    const auto bare = recordOf(9001);
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->GetOtherUnitEquipmentItems({ET::Attack, ET::Defense, ET::Accessory1, ET::Accessory2}).empty());
    UIFormation::SetActive(false);
    Frame();
}

// The character story's fixed team stands on the board as its AI user's line-up: each record
// wears the line-up's equipment set, the AI user's modifiers are kept for its cards, and a tap on
// a card opens the detail popup over those records (a monster has no record of the unit table).
TEST_F(FormationEnemyTest, ACharacterStorysFixedTeamWearsItsLineUpsSetAndOpensItsOwnRecords) {
    RegisterPveTables();
    auto table = Fixture("pve/monster.json");
    table->GetField("AI_Monster")->list()[0]->SetField("modAp", 1.5f);  // 10101, set 40
    MonsterDataBase::I().InitDataTable(table);
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    extra->CharacterStageData.emplace();
    extra->CharacterStageData->AiUserId = 10101;
    UIFormation* f = Open(BattleSlotMode::OtherStory, 0, extra);
    ASSERT_TRUE(f && f->IsSetCharacterStoryAiUnits());
    EXPECT_FLOAT_EQ(f->TempUnitsModAp, 1.5f);
    EXPECT_FLOAT_EQ(f->TempUnitsModHp, 1.0f);
    using ET = EUtil::EquipmentType;
    auto idOf = [](const std::shared_ptr<qoDB::EquipmentItem>& item) { return item ? item->EquipmentID : 0; };
    std::shared_ptr<qoDB::Unitinfo> warrior;
    for (const auto& u : f->TempUnits)
        if (u && u->UnitID == 9001) warrior = u;
    ASSERT_TRUE(warrior);
    EXPECT_TRUE(warrior->IsMonster);
    EXPECT_FALSE(warrior->IsLeader);
    EXPECT_EQ(idOf(warrior->GetOtherUnitEquipmentItem(ET::Attack)), 7101);
    EXPECT_EQ(idOf(warrior->GetOtherUnitEquipmentItem(ET::Accessory2)), 7104);
    FormationDeckCard* card = BoardCard(3);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->id, 9001);
    ASSERT_TRUE(engine::ui::UIDriver::Click(card->Body()));
    Frame();
    ASSERT_TRUE(UIChInfoShowPopup::GetActive());
    UIChInfoShowPopup* popup = UIChInfoShowPopup::GetInst();
    ASSERT_TRUE(popup->SelectUnit());
    EXPECT_EQ(idOf(popup->SelectUnit()->AttackEquip()), 7101);
    UIChInfoShowPopup::SetActive(false);
    UIFormation::SetActive(false);
    Frame();
}

// A monster's card reads the monster table, not the unit table: its level, its rarity frame and
// stats from its own growth rows (9001 at level 10, grade 1, wearing nothing: attack 22 and health
// 110), never the "0 0" of a unit row it does not have.
TEST_F(FormationEnemyTest, AMonstersCardShowsTheMonsterTablesLevelRarityAndStats) {
    RegisterPveTables();
    auto table = Fixture("pve/monster.json");
    table->GetField("AI_Monster")->list()[0]->SetField("MonsterEquipmentSetId", 0);  // 10101
    MonsterDataBase::I().InitDataTable(table);
    UIFormation* f = Open(BattleSlotMode::MainStory, 0, nullptr, {{1, 1001}}, 10101);
    UIListItem_Ch_S* card = nullptr;
    for (const auto& go : f->enemyFieldDeck)
        if (go && go->name() == "9001") card = go->GetComponent<UIListItem_Ch_S>();
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->tCharacter);
    EXPECT_EQ(card->tCharacter->Rarity, EUtil::Rarity::Monster);
    EXPECT_EQ(card->label_Level->text(), "10");
    EXPECT_EQ(card->label_Stat_Attack->text(), "22");
    EXPECT_EQ(card->label_Stat_Hp->text(), "110");
    UIFormation::SetActive(false);
    Frame();
}

TEST_F(FormationEnemyTest, TheDailyEnemyDeckCountsAsMonstersWithItsMultipliers) {
    RegisterPveTables();
    MonsterDataBase::I().InitDataTable(Fixture("pve/monster.json"));
    // A power row for the monsters' rarity (9).
    std::ifstream in(SourcePath(__FILE__).parent_path() / ".." / ".." / "state" / "fixtures" / "unit.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string units = text.str();
    const std::string sheet = "\"unitPower\": [";
    units.insert(units.find(sheet) + sheet.size(),
                 R"({"rarity": 9, "grade": 1, "level": 10, "apPower": 100, "hpPower": 200},)");
    UnitDataBase::I().InitDataTable(SocketJSONObject::Create(units));

    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    extra->DailyDungeonInfo = std::make_shared<qoDB::DailyDungeonInfo>();
    auto enemy = std::make_shared<qoDB::DailyEnemyInfo>();
    enemy->ModAp = 2.0f;
    enemy->ModHp = 0.5f;
    auto monster = std::make_shared<qoDB::DailyUnitInfo>();
    monster->UnitID = 9001;
    monster->Grade = 1;
    monster->Level = 10;
    monster->Pos = 1;
    enemy->Units = {monster};
    qoDB::BattleUserSkill spell;
    spell.skillId = 301;
    spell.level = 5;
    enemy->Skills = {spell};
    extra->DailyDungeonInfo->EnemyDeck = enemy;
    UIFormation* f = Open(BattleSlotMode::DailyDungeon, 0, extra);
    EXPECT_EQ(f->GetEnemyBattlePower(), static_cast<int32_t>(0.5f * 200 + 2.0f * 100) + 120);
    EXPECT_EQ(Text(f->label_EnemyBattlePower), CFunc::T(420, false));

    // A daily run without an enemy deck (all stages cleared) shows 0.
    UIFormation::SetActive(false);
    Frame();
    extra->DailyDungeonInfo->EnemyDeck.reset();
    EXPECT_EQ(Open(BattleSlotMode::DailyDungeon, 0, extra)->GetEnemyBattlePower(), 0);
}

// An enemy card is the small unit card of the enemy's record; its tap shows that record in the
// detail popup as another's unit, browsing the enemy team.
TEST_F(FormationEnemyTest, AnEnemyCardsTapShowsItsRecordInTheDetailPopup) {
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    extra->DailyDungeonInfo = std::make_shared<qoDB::DailyDungeonInfo>();
    auto enemy = std::make_shared<qoDB::DailyEnemyInfo>();
    for (int32_t pos : {1, 2}) {
        auto u = std::make_shared<qoDB::DailyUnitInfo>();
        u->UnitID = 1000 + pos;
        u->Grade = 1;
        u->Level = 7 + pos;
        u->Pos = pos;
        u->Hp = 1.0f;
        enemy->Units.push_back(u);
    }
    extra->DailyDungeonInfo->EnemyDeck = enemy;
    UIFormation* f = Open(BattleSlotMode::DailyDungeon, 0, extra);
    ASSERT_EQ(f->enemyFieldDeck.size(), 2u);
    auto* card = f->enemyFieldDeck[1]->GetComponent<UIListItem_Ch_S>();
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->my);
    EXPECT_FALSE(card->DragEnabled());
    ASSERT_TRUE(engine::ui::UIDriver::Click(card->Body()));
    Frame();
    ASSERT_TRUE(UIChInfoShowPopup::GetActive());
    UIChInfoShowPopup* popup = UIChInfoShowPopup::GetInst();
    EXPECT_EQ(popup->Type(), EUtil::InfoPopupType::Other);
    ASSERT_TRUE(popup->SelectUnit());
    EXPECT_EQ(popup->SelectUnit()->Level(), 9);
    EXPECT_EQ(popup->BrowseUnits().size(), 2u);
    EXPECT_EQ(t->GetUnit(1002)->Level, 12) << "the player's own record of the unit is not read or written";
    UIChInfoShowPopup::SetActive(false);
}

// A used unit is marked on its card and stops the start with the mode's message; a unit not used
// lets the start go.
TEST_F(FormationEnemyTest, UsedUnitsAreMarkedAndStopTheStart) {
    GiveTickets(8000111, 1);
    t->GuildRaidData = std::make_shared<qoDB::UserGuildRaidData>();
    t->WorldRaid = std::make_shared<qoDB::WorldRaidInfo>(nullptr);
    t->WorldRaid->current.push_back(std::make_shared<qoDB::WorldRaidUserForClient>(*SocketJSONObject::Create(
        R"({"stageId":3,"hpStep":0,"damage":0,"ranking":0,"reward":0,"attackCount":0,"useUnits":"1004,1002"})")));
    qoDB::GuildBattleFieldInfos::useMyDeck() =
        std::make_shared<qoDB::TC_GuildBattleUserUnit>(*SocketJSONObject::Create(R"({"useUnits":[1002],"skillSymbolIds":[]})"));

    struct Case {
        BattleSlotMode mode;
        int32_t slot;
        const char* event;
        const char* refusal;
        std::vector<int64_t> raidUsed;
    };
    const Case cases[] = {
        {BattleSlotMode::GuildRaid, 3001, "guildRaid:start", "Txt_Guild_Raid_Cannot_AlreadyUsed", {1002}},
        {BattleSlotMode::GuildBattle, 2, "guildBattle:start", "Txt_Guildwar_Use_Knight", {}},
        {BattleSlotMode::WorldRaid, 7, "worldRaid:start", "Txt_Ui_WorldRaid_NightLimit", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        t->GuildRaidData->useUnits = c.raidUsed;
        toasts.clear();
        requests.clear();
        UIFormation* f = Open(c.mode, c.slot, nullptr);
        EXPECT_FALSE(BoardCard(1)->UnitLockShown());
        EXPECT_TRUE(BoardCard(6)->UnitLockShown());
        f->OnBattleStart();
        EXPECT_EQ(toasts, std::vector<std::string>{c.refusal});
        EXPECT_TRUE(requests.empty());
        UIFormation::SetActive(false);
        Frame();

        toasts.clear();
        Open(c.mode, c.slot, nullptr, {{1, 1001}, {6, 1003}})->OnBattleStart();
        EXPECT_TRUE(toasts.empty()) << toasts.front();
        EXPECT_EQ(requests, std::vector<std::string>{c.event});
        UIFormation::SetActive(false);
        Frame();
    }
}

TEST_F(FormationEnemyTest, TheGuildWarChecksTicketsThenUnitsThenTheSymbol) {
    qoDB::GuildBattleFieldInfos::useMyDeck() = std::make_shared<qoDB::TC_GuildBattleUserUnit>(
        *SocketJSONObject::Create(R"({"useUnits":[1002],"skillSymbolIds":[1000001]})"));
    UIFormation* f = Open(BattleSlotMode::GuildBattle, 2, nullptr);
    f->OnBattleStart();
    GiveTickets(8000111, 1);
    f->OnBattleStart();
    UIFormation::SetActive(false);
    Frame();
    // The deck's symbol (1000001, the fixture deck's) was used already.
    Open(BattleSlotMode::GuildBattle, 2, nullptr, {{1, 1001}})->OnBattleStart();
    EXPECT_EQ(toasts, (std::vector<std::string>{"Txt_Guildwar_Attack_Consumption_Noty", "Txt_Guildwar_Use_Knight",
                                                "Txt_Guildwar_Use_Symbol"}));
    EXPECT_TRUE(requests.empty());
}

// Spell cards, in the slots and the list, are covered once their symbol has fought in the guild
// war, and only there.
TEST_F(FormationEnemyTest, GuildWarSpellsOfAUsedSymbolAreCovered) {
    struct Case {
        BattleSlotMode mode;
        int32_t slot;
        const char* usedSymbols;
        bool covered;
    };
    const Case cases[] = {
        {BattleSlotMode::GuildBattle, 2, "[1000001]", true},
        {BattleSlotMode::GuildBattle, 2, "[1000002]", false},
        {BattleSlotMode::DailyDungeon, 0, "[1000001]", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.usedSymbols);
        qoDB::GuildBattleFieldInfos::useMyDeck() = std::make_shared<qoDB::TC_GuildBattleUserUnit>(
            *SocketJSONObject::Create(std::string(R"({"useUnits":[],"skillSymbolIds":)") + c.usedSymbols + "}"));
        Open(c.mode, c.slot, nullptr);
        for (int32_t pos : {1, 2, 3}) {
            ASSERT_TRUE(SpellCard(pos)) << pos;
            EXPECT_EQ(SpellCard(pos)->UnitLockShown(), c.covered) << pos;
        }
        ASSERT_FALSE(Screen()->SkillItems.empty());
        for (const auto& item : Screen()->SkillItems) {
            auto* card = item->GetComponent<FormationDeckCard>();
            ASSERT_TRUE(card);
            EXPECT_EQ(card->UnitLockShown(), c.covered) << card->id;
        }
        UIFormation::SetActive(false);
        Frame();
    }
}

TEST_F(FormationEnemyTest, AUsedGuildRaidCardOnTheBoardTellsWhyInsteadOfItsDetail) {
    t->GuildRaidData = std::make_shared<qoDB::UserGuildRaidData>();
    t->GuildRaidData->useUnits = {1002};
    UIFormation* f = Open(BattleSlotMode::GuildRaid, 3001, nullptr);
    f->ListItemChSlot_OnClick(BoardCard(6)->Body());
    EXPECT_EQ(toasts, std::vector<std::string>{"Txt_Guild_Raid_UnLock_Confirm"});
}

// A daily deck whose units have all fallen in this run cannot enter; one living unit enters.
TEST_F(FormationEnemyTest, ADailyDeckOfFallenUnitsCannotEnter) {
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    extra->DailyDungeonInfo = std::make_shared<qoDB::DailyDungeonInfo>();
    for (auto [id, hp] : {std::pair{1001, 0.0f}, {1002, 0.0f}, {1003, 0.5f}}) {
        auto u = std::make_shared<qoDB::DailyUnitInfo>();
        u->UnitID = id;
        u->Hp = hp;
        extra->DailyDungeonInfo->UserUnits.push_back(u);
    }
    UIFormation* f = Open(BattleSlotMode::DailyDungeon, 0, extra);
    f->OnBattleStart();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].desc, "Txt_Daily_Dungeon_Enter_Error");
    EXPECT_TRUE(starts.empty());
    // The revival reply brings the run's units back: the fallen board units show the revival and
    // the start goes on. A malformed reply changes nothing.
    Recv("dailyBattle:resurrectionRe", R"({"res":0,"data":{"gemFree":0,"gemPaid":0,"units":[{"unit":1001}]}})");
    EXPECT_EQ(extra->DailyDungeonInfo->GetDailyUnit(1001)->Hp, 0.0f);
    Recv("dailyBattle:resurrectionRe", R"({"res":0,"data":{"gemFree":0,"gemPaid":0,"units":[)"
                                       R"({"unitId":1001,"hp":1,"sp":0},{"unitId":1002,"hp":1,"sp":0}]}})");
    EXPECT_EQ(extra->DailyDungeonInfo->GetDailyUnit(1001)->Hp, 1.0f);
    for (int32_t id : {1001, 1002}) {
        FormationDeckCard* card = FormationDeckCard::Find(f->myFieldDeck, id);
        ASSERT_TRUE(card) << id;
        EXPECT_TRUE(engine::ui::UIDriver::Find(card->Body(), "VFX_Revival")) << id;
    }
    EXPECT_EQ(toasts.back(), "Txt_Ressurrection");
    f->OnBattleStart();
    EXPECT_EQ(starts.size(), 1u);
    starts.clear();
    UIFormation::SetActive(false);
    Frame();
    Open(BattleSlotMode::DailyDungeon, 0, extra, {{1, 1001}, {6, 1003}})->OnBattleStart();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].mode, ::GameMode::DailyDungeon);
}

// Units fallen in the running daily dungeon are listed last and shown fallen, and are placed like
// any other (the start asks for one living unit). A card the player places draws against the
// stage's enemy AI and can be dragged at once; the deck's own cards draw without it.
TEST_F(FormationEnemyTest, FallenDailyUnitsAreListedLastShownFallenAndPlacedLikeAnyOther) {
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    extra->DailyDungeonInfo = std::make_shared<qoDB::DailyDungeonInfo>();
    auto fallen = std::make_shared<qoDB::DailyUnitInfo>();
    fallen->UnitID = 1004;
    fallen->Hp = 0.0f;
    extra->DailyDungeonInfo->UserUnits.push_back(fallen);
    UIFormation* f = Open(BattleSlotMode::DailyDungeon, 0, extra, {{1, 1001}});
    ASSERT_FALSE(f->SortList.empty());
    EXPECT_EQ(f->SortList.back()->UnitID, 1004);
    ASSERT_EQ(f->SortDeadList.size(), 1u);
    FormationDeckCard* card = FormationDeckCard::Find(f->mySlotDeck, 1004);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->DragEnabled());
    auto* small = card->Body()->GetComponent<UIListItem_Ch_S>();
    ASSERT_TRUE(small);
    EXPECT_TRUE(small->IsDeath());
    EXPECT_FALSE(FormationDeckCard::Find(f->mySlotDeck, 1002)->Body()->GetComponent<UIListItem_Ch_S>()->IsDeath());
    auto* own = FormationDeckCard::Find(f->myFieldDeck, 1001)->Body()->GetComponent<UIListItem_Ch_S>();
    EXPECT_EQ(own->aiid, -1) << "a card set up with the deck";

    f->OnEquipSlot_Ch(1004, 6, 0, nullptr);
    Frame();
    EXPECT_TRUE(f->IsEquip(1004));
    FormationDeckCard* placed = FormationDeckCard::Find(f->myFieldDeck, 1004);
    ASSERT_TRUE(placed);
    EXPECT_TRUE(placed->DragEnabled());
    EXPECT_EQ(placed->Body()->GetComponent<UIListItem_Ch_S>()->aiid, f->info->EnemyAiId) << "the enemy AI, none here";
}

// The stage panel lists the reward group of the stage (the repeat group once the stage is
// repeated) and shows the stage's portrait, or the player's own (in its worn costume) where the
// enemy is another player.
TEST_F(FormationEnemyTest, TheStagePanelShowsTheStagesRewardsAndThePortrait) {
    StoryDataBase::I().InitDataTable(Fixture("pve/storyPve.json"));
    CostumeDataBase::I().InitDataTable(Fixture("costume.json"));
    auto& n = UICommon::neighbours();
    n.itemGroup = [](int32_t group) {
        return std::vector<UICommon::ItemRow>{{group * 10, EUtil::ItemType::Currency, group, 1}};
    };
    n.makeIcon = [](engine::Transform* parent, std::shared_ptr<qoDB::ItemInfo> item, bool) {
        return engine::ui::Build::Child(parent->gameObject(), "item_" + std::to_string(item->ItemID));
    };
    const auto rewards = [this] {
        auto* panel = Screen()->com_StoryMode->GetComponent<StorymodeFormationComponent>();
        std::string s;
        for (int32_t i = 0; i < panel->gird_Reward->transform()->childCount(); ++i)
            s += panel->gird_Reward->transform()->GetChild(i)->gameObject()->name() + " ";
        return s;
    };
    const auto portrait = [this] {
        return Screen()->com_StoryMode->GetComponent<StorymodeFormationComponent>()->portraitTexture;
    };
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(name);
        return texture;
    };
    for (bool repeat : {false, true}) {
        auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
        extra->StroyPvEId = 30;
        extra->IsRepeatPvE = repeat;
        Open(BattleSlotMode::MainStory, 0, extra, {{1, 1001}}, 1010099);
        EXPECT_EQ(rewards(), repeat ? "item_2 " : "item_1 ");
        EXPECT_EQ(portrait(), "Icon__L") << "a stage without a portrait";
        auto* panel = Screen()->com_StoryMode->GetComponent<StorymodeFormationComponent>();
        EXPECT_FALSE(panel->uTex->activeSelf()) << "no empty portrait box";
        ASSERT_TRUE(panel->tex_EnemySymbol && panel->tex_EnemySymbol->mainTexture);
        EXPECT_EQ(panel->tex_EnemySymbol->mainTexture->name, "Icon_Spell_PVPEnemy") << "an enemy without a symbol";
        UIFormation::SetActive(false);
        Frame();
    }

    t->Userinfo->Portrait = 1001;
    t->GetUnit(1001)->costumeID = 5001;
    auto war = std::make_shared<qoDB::ExtraBattleInfo>();
    war->GuildBattleEnemyCampData =
        std::make_shared<qoDB::TC_GuildBattleCampBase>(*SocketJSONObject::Create(R"({"camp":{"campLife":1,"userId":5}})"));
    war->GuildBattleEnemyCampData->SetBuffs({7, 8});
    Open(BattleSlotMode::GuildBattle, 2, war);
    EXPECT_EQ(portrait(), "Icon_Ch_1001_C1_L");
    EXPECT_TRUE(Screen()->com_StoryMode->GetComponent<StorymodeFormationComponent>()->uTex->activeSelf());
    EXPECT_EQ(rewards(), "") << "the guild war lists its buffs instead";
    auto* panel = Screen()->com_StoryMode->GetComponent<StorymodeFormationComponent>();
    EXPECT_TRUE(panel->guildbattleBuffs[1]->activeSelf());
    EXPECT_FALSE(panel->guildbattleBuffs[2]->activeSelf());
    UI::neighbours().loadTexture = nullptr;
}

}  // namespace

}  // namespace formation_enemy_test
