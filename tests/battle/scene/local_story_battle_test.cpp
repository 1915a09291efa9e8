// A story stage of the local test servers' tables fought on the client's own table source: the
// enemy from the stage's line-up, the player's side from the owned units of a deck, the battle on
// the local rules with both sides on auto, played to its end report. Also a stage whose monsters
// stand beyond every unit's reach, read through the same table rows a served stage is.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseLog.h"
#include "battle/client/BattleClock.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/ClientBattleTables.h"
#include "battle/scene/EngineBattleClock.h"
#include "flow/StageManager.h"
#include "data/MonsterDataBase.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "data/UserDataBase.h"
#include "state/EnemyTeam.h"
#include "state/RealTimeBattleRecords.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"
#include "state/UserDeckSlot.h"
#include "support/SourcePath.h"
#include "support/RecordingPresenter.h"

namespace local_story_battle_test {

namespace {

using namespace BattleClient;

std::string PeerTableText(const char* name) {
    const auto path = SourcePath(__FILE__).parent_path() / ".." / ".." / "peers" / "fixtures" / "tables" /
                      (std::string(name) + ".json");
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

SocketJSONObject::Ptr PeerTable(const char* name) {
    return SocketJSONObject::Create(PeerTableText(name));
}

constexpr int32_t kOutOfReachStage = 1990001;

// Puts the rows at the head of the sheet (a sheet the table lacks is added).
void AddRows(std::string& table, const std::string& sheet, const std::string& rows) {
    const std::string head = "\"" + sheet + "\": [";
    const auto at = table.find(head);
    if (at == std::string::npos) {
        table.insert(table.find('{') + 1, head + rows + "],");
        return;
    }
    table.insert(at + head.size(), rows + ",");
}

// Two more warriors like unit 1001, so that the deck holds three.
std::string UnitTable() {
    std::string table = PeerTableText("unit");
    std::string rows;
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
    std::string lineUp =
        "{\"id\": " + std::to_string(kOutOfReachStage) + ", \"rate\": 1, \"modAp\": 1.0, \"modHp\": 1.0";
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

struct Recorded : IBattleReports {
    std::vector<GameEndRequest> ends;
    int turns = 0;
    // Per reported round (the player's turn and the enemy's): whether the player's side attacked.
    std::vector<std::pair<int32_t, bool>> rounds;
    GameLogic_Total* answer = nullptr;
    void SendBattleTurnEnd(const InGameClientAction& s) override {
        ++turns;
        bool attacked = false;
        for (const auto& a : s.myActions)
            attacked = attacked || a.actionType == BattleCommon::ActionType::Attack;
        rounds.emplace_back(s.curHalfTurn, attacked);
    }
    void SendBattleUnitDie(const UnitDieReport&) override {}
    void SendGameEnd(const GameEndRequest& r) override {
        ends.push_back(r);
        if (answer && answer->Client()) answer->OnAfterGameEnd({answer->Client()->GameEnd, {}});
    }
    void BattleEndCommon(const BattleCommon::Action_GameEnd&) override {}
};

class LocalStoryBattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        base::SetLogSink([](int, std::string_view) {});
        UnitDataBase::I().InitDataTable(PeerTable("unit"));
        SkillDataBase::I().InitDataTable(PeerTable("skill"));
        MonsterDataBase::I().InitDataTable(PeerTable("monster"));
        UserDataBase::I().InitDataTable(PeerTable("user"));
    }
    void TearDown() override {
        UnitDataBase::ResetInstanceForTests();
        SkillDataBase::ResetInstanceForTests();
        MonsterDataBase::ResetInstanceForTests();
        UserDataBase::ResetInstanceForTests();
        base::SetLogSink({});
    }

    // The descriptor the battle entry builds for a stage and a deck of (position, unit id), by
    // default the fixture deck (unit 1001 at 1).
    static std::shared_ptr<BattleCommon::GameStartInfo> Stage(
        int32_t aiId, const std::vector<std::pair<int32_t, int32_t>>& deck = {{1, 1001}}) {
        auto start = std::make_shared<BattleCommon::GameStartInfo>();
        start->GameMode = GameMode::StoryPvE;
        start->AiID = aiId;
        start->RuleInfo.BuffBlockIndex = BattleCommon::BuffBlockIndex::NoUse;
        auto own = std::make_shared<BattleCommon::BattleUserStartInfo>();
        own->UserID = 700001;
        own->TeamIndex = BattleCommon::TeamIndex::First;
        own->BattleArea = BattleCommon::BattleArea::My;
        std::vector<std::shared_ptr<qoDB::UnitPosSlot>> slots;
        std::vector<std::shared_ptr<qoDB::Unitinfo>> units;
        for (const auto& [pos, id] : deck) {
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
        qoDB::EnemyTeam::StageInfoConvertSlot(aiId, &foe->UnitDeck, &foe->SkillDeck, true,
                                              GameMode::StoryPvE);
        start->UserInfo = {own, foe};
        return start;
    }

    // Plays the stage with the player's side on auto, to its end; the battle's fault count.
    static int32_t Play(const std::shared_ptr<BattleCommon::GameStartInfo>& start, int32_t seed,
                        RecordingPresenter& presenter, Recorded& reports) {
        presenter.Record = false;
        ManualBattleClock clock;
        BattleClientSetup setup;
        setup.Tables = std::make_shared<BattleScene::ClientBattleTables>();
        setup.Seed = seed;
        setup.MyUserID = 700001;
        setup.Story = BattleClientSetup::StoryStage{};
        GameLogic_Total total(setup, presenter, clock, reports, nullptr);
        reports.answer = &total;
        total.GameStart(BattleCommon::GameLogic_Common::CopyStartInfo(*start));
        if (!total.Client()) return -1;
        total.Client()->ActionController().SkipWaits = true;
        total.Client()->SetFullAuto(true, false);
        total.Client()->AfterStageSetting();
        reports.answer = nullptr;
        return total.FaultCount;
    }
};

TEST_F(LocalStoryBattleTest, EachStageOfTheChapterIsWonOnAutoAndReportedOnce) {
    for (int32_t stage : {1010001, 1010002, 1010003}) {
        RecordingPresenter presenter;
        Recorded reports;
        auto start = Stage(stage);
        ASSERT_EQ(start->UserInfo[0]->UnitDeck.size(), 1u);
        ASSERT_GE(start->UserInfo[1]->UnitDeck.size(), 2u);
        EXPECT_EQ(Play(start, stage, presenter, reports), 0) << "stage " << stage;
        ASSERT_TRUE(presenter.Completed.has_value()) << "stage " << stage << " did not end";
        ASSERT_EQ(reports.ends.size(), 1u) << "stage " << stage;
        EXPECT_EQ(reports.ends[0].Request, "SendBattleEnd");
        EXPECT_TRUE(reports.ends[0].IsWin) << "stage " << stage << " after " << reports.turns << " turns";
        EXPECT_TRUE(reports.ends[0].AutoPlay);
    }
}

// The second hard stage's gimmick opens its first turn on a conversation over the board: one
// cut-scene conversation of the table's two lines, the player's unit's then the monster's.
struct TalkWatch : RecordingPresenter {
    int32_t conversations = 0;
    void StartConversation(const std::shared_ptr<BattleCommon::UnitConversationData>& data, bool fullAuto) override {
        RecordingPresenter::StartConversation(data, fullAuto);
        ++conversations;
    }
};

TEST_F(LocalStoryBattleTest, TheSecondHardStageOpensOnItsConversation) {
    TalkWatch presenter;
    Recorded reports;
    EXPECT_EQ(Play(Stage(2010002), 2010002, presenter, reports), 0);
    ASSERT_TRUE(presenter.Completed.has_value());
    EXPECT_EQ(presenter.conversations, 1);
}

// The gap is four lines; a warrior moves two and strikes one ahead: its first turn brings it
// within reach and its second turn strikes.
// The battle road's stage puts a lasting state on a unit, so its board shows a state effect: the
// states the units hold as the board is told of them, by state id.
struct StateWatch : RecordingPresenter {
    std::vector<std::pair<int32_t, int32_t>> held;  // (unit origin id, state id), first sighting each
    void UnitChanged(int32_t originID, const BattleCommon::BattleUnitInfo& info,
                     BattleCommon::ChangeReason reason) override {
        RecordingPresenter::UnitChanged(originID, info, reason);
        if (!info.CurrentInfo) return;
        for (const auto& ab : info.CurrentInfo->AbStates) {
            if (!ab || ab->IsDelete()) continue;
            const std::pair<int32_t, int32_t> seen{originID, ab->Row().ID()};
            if (std::find(held.begin(), held.end(), seen) == held.end()) held.push_back(seen);
        }
    }
};

TEST_F(LocalStoryBattleTest, TheRoadsStageLaysTheAuraStateOnAUnit) {
    StateWatch presenter;
    Recorded reports;
    EXPECT_EQ(Play(Stage(1010002), 1010002, presenter, reports), 0);
    ASSERT_TRUE(presenter.Completed.has_value());
    const bool aura = std::any_of(presenter.held.begin(), presenter.held.end(),
                                  [](const auto& h) { return h.second == 110010101; });
    EXPECT_TRUE(aura) << presenter.held.size() << " unit states seen";

    // The unit card lists it with its icon, which the servers' catalogue and sample art carry.
    const std::optional<SkillAbStateData> row = SkillDataBase::I().GetSkillAbStateData(110010101);
    ASSERT_TRUE(row.has_value());
    ASSERT_FALSE(row->Icon.empty());
    const auto peers = SourcePath(__FILE__).parent_path() / ".." / ".." / "peers" / "fixtures";
    std::ifstream catalogue(peers / "ResourceFile.json");
    std::stringstream text;
    text << catalogue.rdbuf();
    EXPECT_NE(text.str().find("\"Icon_Buff_Info/" + row->Icon + ".png\""), std::string::npos);
    std::ifstream names(SourcePath(__FILE__).parent_path() / ".." / ".." / ".." / "tools" / "art" / "icons.txt");
    bool drawn = false;
    for (std::string line; std::getline(names, line);) drawn = drawn || line == row->Icon;
    EXPECT_TRUE(drawn) << row->Icon << " is not among the sample icons";
}

// The battle road's stage shows the board's block kinds: the shaman lays a raised tile, a portal
// and lingering areas on its free neighbours at the start, and the stage plays on a buff block;
// none of them fires (their rows name no group), so the stage is still won.
struct BlockWatch : RecordingPresenter {
    std::set<int32_t> options;  // add-options seen on blocks
    std::set<int32_t> buffBlocks;
    void BlockChanged(int32_t blockID, const BattleCommon::BattleBlockInfo& info) override {
        RecordingPresenter::BlockChanged(blockID, info);
        for (const auto& ab : info.AbStates) {
            if (!ab || ab->IsDelete()) continue;
            options.insert(static_cast<int32_t>(ab->Row().AddOption()));
            if (ab->IsBuffBlock) buffBlocks.insert(blockID);
        }
    }
};

TEST_F(LocalStoryBattleTest, TheRoadsStageLaysTheBoardsBlockKinds) {
    // The battle entry takes the buff block from the stage's win-condition row.
    const auto row = MonsterDataBase::I().GetAIUnitData(1010002);
    ASSERT_TRUE(row);
    const auto rule = MonsterDataBase::I().GetAIExpandRuleData(row->ExpandRuleID);
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->BuffBlockIndex, 13);
    auto start = Stage(1010002);
    start->RuleInfo.BuffBlockIndex = static_cast<BattleCommon::BuffBlockIndex>(rule->BuffBlockIndex);
    BlockWatch presenter;
    Recorded reports;
    EXPECT_EQ(Play(start, 1010002, presenter, reports), 0);
    ASSERT_TRUE(presenter.Completed.has_value());
    using O = BattleCommon::Skill::AddOption;
    for (O o : {O::AllTeamUnit_TileUp, O::Portal, O::DurationStayGroup_Block})
        EXPECT_EQ(presenter.options.count(static_cast<int32_t>(o)), 1u) << static_cast<int32_t>(o);
    EXPECT_EQ(presenter.buffBlocks, std::set<int32_t>{13});

    // A touch on such a block names it: each state's tooltip row (and the magnetic field's caution,
    // 5401) with its name and description in the sample text table.
    const auto peers = SourcePath(__FILE__).parent_path() / ".." / ".." / "peers" / "fixtures";
    std::ifstream textFile(peers / "tables" / "TextCommon.json");
    std::stringstream texts;
    texts << textFile.rdbuf();
    std::vector<int32_t> tips{5401};
    for (int32_t id : {190010301, 190010302, 190010303}) {
        const auto ab = SkillDataBase::I().GetSkillAbStateData(id);
        ASSERT_TRUE(ab.has_value()) << id;
        tips.push_back(ab->SkillToolTip);
    }
    for (int32_t id : tips) {
        const auto tip = SkillDataBase::I().GetSkillToolTipData(id);
        ASSERT_TRUE(tip.has_value()) << "no tooltip row " << id;
        EXPECT_NE(texts.str().find("\"id\":\"" + tip->Name + "\""), std::string::npos) << tip->Name;
        EXPECT_NE(texts.str().find("\"id\":\"" + tip->Desc + "\""), std::string::npos) << tip->Desc;
    }
}

TEST_F(LocalStoryBattleTest, SideOnAutoClosesInOnMonstersBeyondReachAndAttacksInItsSecondTurn) {
    UnitDataBase::I().InitDataTable(SocketJSONObject::Create(UnitTable()));
    MonsterDataBase::I().InitDataTable(SocketJSONObject::Create(MonsterTable()));
    for (int32_t seed : {1, 2, 3, 4, 5}) {
        RecordingPresenter presenter;
        Recorded reports;
        auto start = Stage(kOutOfReachStage, {{1, 1001}, {3, 1011}, {5, 1012}});
        ASSERT_EQ(start->UserInfo[0]->UnitDeck.size(), 3u);
        ASSERT_EQ(start->UserInfo[1]->UnitDeck.size(), 4u);
        EXPECT_EQ(Play(start, seed, presenter, reports), 0) << "seed " << seed;
        ASSERT_FALSE(reports.rounds.empty()) << "seed " << seed;
        EXPECT_EQ(reports.rounds.front(), std::pair(1, false))
            << "seed " << seed << ": nothing is in reach at first";
        int32_t firstAttack = 0;
        for (const auto& [round, attacked] : reports.rounds)
            if (attacked && firstAttack == 0) firstAttack = round;
        EXPECT_EQ(firstAttack, 2) << "seed " << seed;
        ASSERT_EQ(reports.ends.size(), 1u) << "seed " << seed;
        EXPECT_TRUE(reports.ends[0].IsWin)
            << "seed " << seed << " after " << reports.rounds.size() << " rounds";
    }
}

// The engine clock runs each call once its time has come, in due order, and a call made while
// the frame runs waits for a later frame.
TEST(EngineBattleClockTest, RunsDueCallsInOrderAndLeavesNewOnesToTheNextFrame) {
    BattleScene::EngineBattleClock clock;
    std::string order;
    clock.After(0.5, [&] { order += "b"; });
    clock.After(0.2, [&] {
        order += "a";
        clock.After(0, [&] { order += "n"; });
    });
    clock.After(0.5, [&] { order += "c"; });
    clock.Advance(0.1);
    EXPECT_EQ(order, "");
    clock.Advance(0.1);
    EXPECT_EQ(order, "a");
    clock.Advance(0.01);
    EXPECT_EQ(order, "an");
    clock.Advance(0.5);
    EXPECT_EQ(order, "anbc");
    EXPECT_EQ(clock.Pending(), 0u);
}

}  // namespace

}  // namespace local_story_battle_test
