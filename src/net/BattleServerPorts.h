// The battle client's outward edges to the game server: the battle relay (server-run battles),
// the reports the battle sends while it runs ("battle:turnEnd", "battle:unitdie") and the end
// requests of each game mode. They stand on the connection's floor, which implements them
// (net/SocketManager_BattleTurn.cpp); the end requests of the modes are filled by the battle-end
// reporting, and tests record them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "state/RealTimeBattleRecords.h"

namespace BattleCommon {
struct Action_GameEnd;
}
namespace qoDB {
class DualUserResult;
}

namespace BattleClient {

// The full-turn summary ("battle:turnEnd") and its entries.
using InGameClientActionSub = qoDB::InGameClientActionSub;
using InGameClientAction = qoDB::InGameClientAction;

// A kill report ("battle:unitdie").
struct UnitDieReport {
    int32_t AttackerUnitID = 0;
    int32_t AttackerAp = 0;
    std::vector<int32_t> AttackBuffs;
    int32_t DeadUnitID = 0;
    bool DeadIsMine = false;
    int64_t HpBefore = 0;
    int32_t Damage = 0;
    int32_t DailyAp = 0;
};

// One end request of a game mode: the request operation's name and its values.
struct GameEndRequest {
    // "SendBattleEnd", "SendBattleEndRepeat", "SendHardBattleEnd", "SendDualFinish", ...
    std::string Request;
    bool IsWin = false;
    int32_t MedalCount = 0;
    bool AutoPlay = false;
    int32_t Score = 0;
    int32_t WinType = 0;
    // The recorded messages of a replay-recorded mode (SendDualFinish).
    std::vector<SocketJSONObject::Ptr> BattleRecord;
    // Daily dungeon: unit id, enemy flag, HP and skill-count ratios.
    struct UnitRecord {
        int32_t UnitID = 0;
        bool IsEnemy = false;
        double HpRatio = 0;
        double SkillCountRatio = 0;
    };
    std::vector<UnitRecord> Units;
    // Character story: the stage's group and sequence, the mode (0 normal, 1 challenge, 100 the
    // infinity story). Collection: the collection group and its step.
    int32_t StoryId = 0;
    int32_t StorySeq = 0;
    int32_t ModeType = 0;
    int32_t GroupID = 0;
    int32_t GroupSeq = 0;
    // Guild battle: the enemy units in team order with their HP as a fraction of the maximum (0
    // when dead), the player's unit ids and the skill symbol of the first card of the deck.
    struct GuildUnitHp {
        int32_t UnitID = 0;
        double HpRatio = 0;
    };
    std::vector<GuildUnitHp> EnemyUnits;
    std::vector<int32_t> OwnUnitIDs;
    int32_t SkillSymbolID = 0;
};

class IBattleServerRelay {
public:
    virtual ~IBattleServerRelay() = default;
    // "dual:battlemessage" with {"battleData": the request}; the reply comes as a push.
    virtual void SendDualMessage(const SocketJSONObject::Ptr& battleData) = 0;
    virtual void SendDualSurrender() = 0;
};

class IBattleReports {
public:
    virtual ~IBattleReports() = default;
    virtual void SendBattleTurnEnd(const InGameClientAction& summary) = 0;
    virtual void SendBattleUnitDie(const UnitDieReport& report) = 0;
    virtual void SendGameEnd(const GameEndRequest& request) = 0;
    // A server-run battle's result: the battle-end processing shows the result.
    virtual void BattleEndCommon(const BattleCommon::Action_GameEnd& end) = 0;
    // The same with the player's entry of the server's result push, which carries the rewards
    // and the result record; a form without its own use of the entry reports the end alone.
    virtual void DualBattleEnd(const BattleCommon::Action_GameEnd& end, const qoDB::DualUserResult& result) {
        (void)result;
        BattleEndCommon(end);
    }
};

// The kill report's object, as the game server reads it.
SocketJSONObject::Ptr UnitDieReportJson(const UnitDieReport& report);

}  // namespace BattleClient
