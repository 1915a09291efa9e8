// A story stage whose monsters stand beyond every unit's move and attack reach, read through the
// same table rows a served stage is: the player's side on auto must close in and attack instead
// of waiting for the turn limit.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/BaseLog.h"
#include "battle/client/BattleClock.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/scene/ClientBattleTables.h"
#include "core/StageManager.h"
#include "data/MonsterDataBase.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "data/UserDataBase.h"
#include "state/EnemyTeam.h"
#include "state/RealTimeBattleRecords.h"
#include "state/Unitinfo.h"
#include "state/UserDeckSlot.h"
#include "support/SourcePath.h"

namespace out_of_reach_story_battle_test {

namespace {

using namespace BattleClient;

// One number ties three places together: the id of the AI_Monster row, the AiID of the start info
// and the stage that StageInfoConvertSlot turns into the enemy deck. They must stay equal.
constexpr int32_t kStage = 1990001;

// The path starts at this source file and climbs two folders, so "unit" reads
// peers/fixtures/tables/unit.json under the tests folder. A file that can't be opened gives an
// empty string here; no error is raised at this point.
std::string PeerTableText(const char* name) {
    const auto path = SourcePath(__FILE__).parent_path() / ".." / ".." / "peers" / "fixtures" / "tables" /
                      (std::string(name) + ".json");
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Puts the rows at the head of the sheet (a sheet the table lacks is added).
void AddRows(std::string& table, const std::string& sheet, const std::string& rows) {
    // The match is on exact text, one space after the colon included. A sheet written with other
    // spacing counts as absent and goes down the branch that adds a new one.
    const std::string head = "\"" + sheet + "\": [";
    const auto at = table.find(head);
    if (at == std::string::npos) {
        // The new sheet goes right behind the opening brace and ends in a comma, so the table must
        // already hold at least one other sheet for the result to stay valid JSON.
        table.insert(table.find('{') + 1, head + rows + "],");
        return;
    }
    // The trailing comma joins the new rows to the row that was first until now, so the sheet
    // found must not be empty.
    table.insert(at + head.size(), rows + ",");
}

// Two more warriors like unit 1001, so that the deck holds three.
std::string UnitTable() {
    std::string table = PeerTableText("unit");
    std::string rows;
    // Stage() puts these two ids in the deck beside 1001, which comes from the fixture table
    // itself. Both rows point at stat row 1001 and the skills of 1001, so no further stat or skill
    // rows are needed. The comma goes in front of the second row only.
    for (int32_t id : {1011, 1012})
        rows += std::string(rows.empty() ? "" : ",") + "{\"id\": " + std::to_string(id) +
                ", \"nameId\": \"Txt_Unit_1001\", \"type\": 1, \"statId\": 1001, \"statRTId\": 1001, "
                "\"jobType\": 1, \"movePattern\": \"--------mmmmm--mmmmm--mm-mm--mmmmm--mmmmm--------\", "
                "\"movePatternP2\": \"--------mmmmm--mmmmm--mm-mm--mmmmm--mmmmm--------\", "
                "\"moveJump\": false, \"attackJump\": false, \"normalSkill\": 100101, \"skill\": 100102, "
                "\"allAttack\": 0, \"upgradeId\": 1, \"meshName\": \"Sp_Char_1001\", \"icon\": "
                "\"Icon_Char_1001\", \"storyId\": 1001, \"userTalkLink\": \"\", \"mainContents\": \"1\", "
                "\"desc\": \"Txt_Unit_Desc_1001\", \"rarity\": 3, \"elevateId\": 1, \"combineOn\": 1, "
                "\"obtainBg\": \"Bg_Obtain_01\", \"maxUpgrade\": 5}";
    AddRows(table, "unit", rows);
    return table;
}

// The stage: four slimes that never move, on the enemy's back line (positions 1, 2, 4 and 5);
// the local servers' AI set; and formation rows for warriors whose line weights grow toward the
// enemy front while the advantage weight of an outnumbered side turns them round.
std::string MonsterTable() {
    std::string table = PeerTableText("monster");
    // The pattern is 49 cells like the warriors' one, read as seven rows of seven, but without a
    // single "m". The slimes therefore can't come to meet the player's side, and any closing of
    // the gap is the warriors' own doing.
    AddRows(table, "Monster",
            "{\"id\": 9190, \"name_Id\": \"Txt_Monster_9101\", \"type\": 1, \"job_Type\": \"Warrior\", "
            "\"move_Pattern\": \"" +
                std::string(49, '-') + "\", \"move_Pattern_2\": \"" + std::string(49, '-') +
                "\", \"move_Jump\": 0, \"attack_Jump\": 0, \"normal_Skill\": 900101, \"skill\": 900102, "
                "\"allAttack\": 0, \"mesh_name\": \"Sp_Slime\", \"icon\": \"Icon_9101\", \"story\": 0, "
                "\"rarity\": 1, \"desc\": \"\", \"ap\": 3000, \"hp\": 15000, \"apUp\": 0, \"hpUp\": 0, "
                "\"apRT\": 0, \"hpRT\": 0, \"apRTUp\": 0, \"hpRTUp\": 0, \"moveSpeed\": 1, "
                "\"attackSpeed\": 1, \"attackDelaySpeed\": 1, \"attackRange\": 1, "
                "\"attackFollowRange\": 1, \"criticalRate\": 0, \"criticalDamage\": 0, \"evasion\": 0, "
                "\"penetration\": 0, \"originalId\": 0, \"power\": 100, \"size\": 1, "
                "\"addActionCount\": 0, \"apUpEle\": \"0\", \"hpUpEle\": \"0\", \"apRTUpEle\": \"0\", "
                "\"hpRTUpEle\": \"0\", \"apUpPer\": \"0\", \"hpUpPer\": \"0\", \"apRTUpPer\": \"0\", "
                "\"hpRTUpPer\": \"0\"}");
    // The text stays an open JSON object until the last append closes it, which is why each later
    // piece begins with a comma.
    std::string lineUp =
        "{\"id\": " + std::to_string(kStage) + ", \"rate\": 1, \"modAp\": 1.0, \"modHp\": 1.0";
    // A position of 0 marks the unused fifth slot. Index 0 writes unit1 9190, level1 1, pos1 1;
    // index 4 writes unit5 0, level5 0, pos5 0, so the enemy deck comes out with four units.
    const int32_t positions[] = {1, 2, 4, 5, 0};
    for (int32_t i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        const bool used = positions[i] > 0;
        lineUp += ", \"unit" + n + "\": " + (used ? "9190" : "0") + ", \"grade" + n + "\": 0, \"level" + n +
                  "\": " + (used ? "1" : "0") + ", \"pos" + n + "\": " + std::to_string(positions[i]);
    }
    lineUp +=
        ", \"reward\": 0, \"rewardExp\": 0, \"skillSetId\": 0, \"aiLevel\": 1, \"aiID\": 1, "
        "\"MonsterEquipmentSetId\": 0, \"map\": 1, \"mapName\": \"Forest\", \"soundResource\": "
        "\"Bgm_Ingame_Forest\", \"cameraOption\": 0, \"sceneName\": \"a\", \"enemyName\": "
        "\"Txt_Enemy_Slime\", \"gimmickId\": 0, \"winCondition\": 1, \"autoBattleRewardId\": 0, "
        "\"symbolId\": 0, \"power\": 100, \"uiBoss\": 0, \"skillInfo\": \"\"}";
    AddRows(table, "AI_Monster", lineUp);
    // Three warriors against four slimes are one short, which is the M1 side of the advRate
    // fields. Its -1 reverses the order of the mnMoveRate weights: -4 counts as 4 and 1 as -1.
    // With the atkRate fields at 0, these are the line weights left to steer by.
    AddRows(table, "PVEAiFormation",
            "{\"id\": 1, \"jobtype\": 1, "
            "\"atkRateT4\": 0, \"atkRateT3\": 0, \"atkRateT2\": 0, \"atkRateT1\": 0, \"atkRate0\": 0, "
            "\"atkRateB4\": 0, \"atkRateB3\": 0, \"atkRateB2\": 0, \"atkRateB1\": 0, "
            "\"mnMoveRateT4\": 0, \"mnMoveRateT3\": 0, \"mnMoveRateT2\": 0, \"mnMoveRateT1\": 0, "
            "\"mnMoveRate0\": 1, \"mnMoveRateB4\": -4, \"mnMoveRateB3\": -3, \"mnMoveRateB2\": -2, "
            "\"mnMoveRateB1\": -1, "
            "\"advRateP4\": 1, \"advRateP3\": 1, \"advRateP2\": 1, \"advRateP1\": 1, \"advRate0\": 1, "
            "\"advRateM4\": -1, \"advRateM3\": -1, \"advRateM2\": -1, \"advRateM1\": -1, "
            "\"noTargetDiff0\": 0.5, \"noTargetDiff1\": 0.4, \"noTargetDiff2\": 0.3, \"noTargetDiff3\": 0.2, "
            "\"noTargetDiff4\": 0.1}");
    return table;
}

// Collects what the battle reports for the test to read afterwards, and also plays the far end
// that answers a game end.
struct TurnReports : IBattleReports {
    std::vector<GameEndRequest> ends;
    // Per reported round (the player's turn and the enemy's): whether the player's side attacked.
    std::vector<std::pair<int32_t, bool>> turns;
    // Not owned. It is set after construction because GameLogic_Total takes this object in its
    // constructor; while it is null, a game end is recorded but not answered.
    GameLogic_Total* answer = nullptr;
    void SendBattleTurnEnd(const InGameClientAction& s) override {
        // Stays false when the side reports no actions, so a turn spent waiting is recorded as a
        // turn without an attack.
        bool attacked = false;
        for (const auto& a : s.myActions)
            attacked = attacked || a.actionType == BattleCommon::ActionType::Attack;
        turns.emplace_back(s.curHalfTurn, attacked);
    }
    void SendBattleUnitDie(const UnitDieReport&) override {}
    void SendGameEnd(const GameEndRequest& r) override {
        ends.push_back(r);
        // The answer is given inside the report call and hands the client its own GameEnd back.
        // Both pointers are tested, since the client may not exist.
        if (answer && answer->Client()) answer->OnAfterGameEnd({answer->Client()->GameEnd, {}});
    }
    void BattleEndCommon(const BattleCommon::Action_GameEnd&) override {}
};

class OutOfReachStoryBattleTest : public ::testing::Test {
protected:
    // The data bases are singletons shared by the whole test program. They must be loaded before
    // Stage(), which builds both decks through code that looks up units and the stage row; the
    // skill and user tables are used unedited.
    void SetUp() override {
        base::SetLogSink([](int, std::string_view) {});
        UnitDataBase::I().InitDataTable(SocketJSONObject::Create(UnitTable()));
        SkillDataBase::I().InitDataTable(SocketJSONObject::Create(PeerTableText("skill")));
        MonsterDataBase::I().InitDataTable(SocketJSONObject::Create(MonsterTable()));
        UserDataBase::I().InitDataTable(SocketJSONObject::Create(PeerTableText("user")));
    }
    // Without the resets the added warriors, slime and stage row would remain in the singletons
    // for whichever test runs next.
    void TearDown() override {
        UnitDataBase::ResetInstanceForTests();
        SkillDataBase::ResetInstanceForTests();
        MonsterDataBase::ResetInstanceForTests();
        UserDataBase::ResetInstanceForTests();
        base::SetLogSink({});
    }

    // The descriptor the battle entry builds: three warriors on the player's back line (1, 3, 5).
    static std::shared_ptr<BattleCommon::GameStartInfo> Stage() {
        auto start = std::make_shared<BattleCommon::GameStartInfo>();
        start->GameMode = GameMode::StoryPvE;
        start->AiID = kStage;
        start->RuleInfo.BuffBlockIndex = BattleCommon::BuffBlockIndex::NoUse;
        auto own = std::make_shared<BattleCommon::BattleUserStartInfo>();
        // Must equal MyUserID in the client setup, which is how the client knows this side as its
        // own.
        own->UserID = 700001;
        own->TeamIndex = BattleCommon::TeamIndex::First;
        own->BattleArea = BattleCommon::BattleArea::My;
        std::vector<std::shared_ptr<qoDB::UnitPosSlot>> slots;
        std::vector<std::shared_ptr<qoDB::Unitinfo>> units;
        // The first pair names its type and the other two take it over. Slot and unit info carry
        // the same UnitID and are pushed together, so the two lists stay in step.
        for (auto [pos, id] : {std::pair{1, 1001}, {3, 1011}, {5, 1012}}) {
            auto slot = std::make_shared<qoDB::UnitPosSlot>();
            slot->Pos = pos;
            slot->UnitID = id;
            auto unit = std::make_shared<qoDB::Unitinfo>();
            unit->UnitID = id;
            unit->Level = 12;
            unit->Grade = 1;
            slots.push_back(slot);
            units.push_back(unit);
        }
        StageManager::AddBattleUnits(slots, units, own->UnitDeck, false, GameMode::StoryPvE, 0);
        auto foe = std::make_shared<BattleCommon::BattleUserStartInfo>();
        foe->UserID = 700002;
        foe->TeamIndex = BattleCommon::TeamIndex::Second;
        foe->BattleArea = BattleCommon::BattleArea::Enemy;
        // The enemy deck comes from the table row through the stage number, so this side tests the
        // same conversion a real stage passes through.
        qoDB::EnemyTeam::StageInfoConvertSlot(kStage, &foe->UnitDeck, &foe->SkillDeck, true,
                                              GameMode::StoryPvE);
        // The order counts: the test reads the player's side at index 0 and the enemy's at index
        // 1.
        start->UserInfo = {own, foe};
        return start;
    }
};

// The gap is four lines; a warrior moves two and strikes one ahead: its first turn brings it
// within reach and its second turn strikes.
TEST_F(OutOfReachStoryBattleTest, SideOnAutoClosesInAndAttacksInItsSecondTurn) {
    // Several seeds show that the result doesn't hang on one lucky draw. Everything is rebuilt for
    // each seed, and the helpers are declared before the battle object so that they outlive it.
    for (int32_t seed : {1, 2, 3, 4, 5}) {
        RecordingPresenter presenter;
        presenter.Record = false;
        ManualBattleClock clock;
        TurnReports reports;
        BattleClientSetup setup;
        setup.Tables = std::make_shared<BattleScene::ClientBattleTables>();
        setup.Seed = seed;
        setup.MyUserID = 700001;
        setup.Story = BattleClientSetup::StoryStage{};
        GameLogic_Total total(setup, presenter, clock, reports, nullptr);
        reports.answer = &total;
        auto start = Stage();
        // A deck of another size would change the three-against-four count that the formation
        // weights depend on, so the test stops here instead of failing later for a less clear
        // reason.
        ASSERT_EQ(start->UserInfo[0]->UnitDeck.size(), 3u);
        ASSERT_EQ(start->UserInfo[1]->UnitDeck.size(), 4u);
        total.GameStart(BattleCommon::GameLogic_Common::CopyStartInfo(*start));
        ASSERT_TRUE(total.Client());
        // Waits and auto play are set before AfterStageSetting, because the battle runs to its end
        // inside that call and the checks below read finished results.
        total.Client()->ActionController().SkipWaits = true;
        total.Client()->SetFullAuto(true, false);
        total.Client()->AfterStageSetting();
        EXPECT_EQ(total.FaultCount, 0) << "seed " << seed;
        ASSERT_FALSE(reports.turns.empty()) << "seed " << seed;
        // Moving two and striking one ahead covers three lines, one less than the gap of four.
        EXPECT_EQ(reports.turns.front(), std::pair(1, false))
            << "seed " << seed << ": nothing is in reach at first";
        // Rounds count from 1, so 0 is free to mean that no attack was seen, and it then fails the
        // comparison with 2.
        int32_t firstAttack = 0;
        for (const auto& [round, attacked] : reports.turns)
            if (attacked && firstAttack == 0) firstAttack = round;
        EXPECT_EQ(firstAttack, 2) << "seed " << seed;
        ASSERT_EQ(reports.ends.size(), 1u) << "seed " << seed;
        // A side that merely waited for the turn limit would end without a win, so the count of
        // ends alone isn't enough.
        EXPECT_TRUE(reports.ends[0].IsWin)
            << "seed " << seed << " after " << reports.turns.size() << " rounds";
    }
}

}  // namespace
}  // namespace out_of_reach_story_battle_test
