// A battle client on the fixture stages: the headless presenter, a manual clock, recorded
// reports, and the state text of a copy for comparing the immediate and animated copies.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../BattleSimStages.h"
#include "base/BaseLog.h"
#include "battle/client/BattleClock.h"
#include "battle/client/BattlePresenter.h"
#include "support/RecordingPresenter.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/rules/GameLogic_Server.h"
#include "state/ArenaRecords.h"

namespace battle_client_test {

using namespace rules_test;
using namespace BattleClient;
// The client's global tables reuse these names: the battle rules' own are the ones meant here.
using BattleCommon::MessageType;

struct RecordedReports : IBattleReports {
    std::vector<GameEndRequest> ends;
    std::vector<InGameClientAction> turns;
    std::vector<UnitDieReport> kills;
    std::vector<BattleCommon::Action_GameEnd> pvpEnds;
    // Answers each end report with the server's result, as the game server does.
    GameLogic_Total* answer = nullptr;
    void SendBattleTurnEnd(const InGameClientAction& s) override { turns.push_back(s); }
    void SendBattleUnitDie(const UnitDieReport& r) override { kills.push_back(r); }
    void SendGameEnd(const GameEndRequest& r) override {
        ends.push_back(r);
        if (answer && answer->Client()) answer->OnAfterGameEnd({answer->Client()->GameEnd, {}});
    }
    void BattleEndCommon(const BattleCommon::Action_GameEnd& end) override {
        pvpEnds.push_back(end);
        if (answer && answer->Client()) answer->OnAfterGameEnd({answer->Client()->GameEnd, {}});
    }
    // The player's entries of the server's result pushes, one per end reported with one.
    std::vector<int64_t> dualResultUsers;
    void DualBattleEnd(const BattleCommon::Action_GameEnd& end, const qoDB::DualUserResult& result) override {
        dualResultUsers.push_back(result.UserID);
        BattleEndCommon(end);
    }
};

// The whole state of a copy as text (change flags of the copy untouched).
inline std::string StateText(const BattleInfo& info, const BattleMessageParser& codec) {
    auto copy = info.Clone();
    return codec.ChangeGameDataToJson(*ChangeGameData::GetAllChangeGameData(*copy->Data))->ToString();
}

// A stage as the battle entry makes it: the second user is the enemy's area.
inline std::shared_ptr<GameStartInfo> WithAreas(std::shared_ptr<GameStartInfo> start) {
    start->UserInfo[0]->BattleArea = BattleArea::My;
    start->UserInfo[1]->BattleArea = BattleArea::Enemy;
    return start;
}

inline BattleClientSetup StorySetup(int32_t seed) {
    BattleClientSetup setup;
    setup.Tables = MakeSimTables();
    setup.Seed = seed;
    setup.MyUserID = kFirstUser;
    setup.Story = BattleClientSetup::StoryStage{};
    return setup;
}

// A battle recorded as it is kept for a replay: every to-client message but the select replies,
// in arrival order, decoded again as objects.
struct RecordedBattle {
    std::shared_ptr<GameStartInfo> Start;
    std::vector<std::shared_ptr<ToClientBattleMessage>> Messages;
};

inline RecordedBattle RecordBattle(int32_t seed, std::shared_ptr<GameStartInfo> (*stage)() = &SmallStage) {
    RecordingPresenter presenter;
    presenter.Record = false;
    ManualBattleClock clock;
    RecordedReports reports;
    auto start = WithAreas(stage());
    start->GameMode = GameMode::RealTimeAsyncPvP;
    GameLogic_Total total(StorySetup(seed), presenter, clock, reports, nullptr);
    reports.answer = &total;
    total.GameStart(GameLogic_Common::CopyStartInfo(*start));
    total.Client()->ActionController().SkipWaits = true;
    total.Client()->SetFullAuto(true, false);
    total.Client()->AfterStageSetting();
    RecordedBattle recorded;
    recorded.Start = start;
    BattleMessageParser codec(
        std::make_shared<BattleDataBase>(std::make_shared<BattleContext>(MakeSimTables(), seed)));
    if (total.ReplaySaveData)
        for (const auto& json : *total.ReplaySaveData) {
            auto decoded = codec.GetToClientBattleMessage(json.get());
            if (decoded.Message) recorded.Messages.push_back(decoded.Message);
        }
    return recorded;
}

// The descriptor of a replay of the recorded battle (the messages are shared, not copied).
inline std::shared_ptr<GameStartInfo> ReplayOf(const RecordedBattle& recorded) {
    auto start = GameLogic_Common::CopyStartInfo(*recorded.Start);
    start->ReplayData = std::make_shared<ReplayPlayData>();
    for (const auto& m : recorded.Messages) start->ReplayData->Messages.push_back(m);
    return start;
}

}  // namespace battle_client_test
