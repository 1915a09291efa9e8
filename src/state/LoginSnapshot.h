// LoginSnapshot: the player state as the login reply ("account:loginRe", and the tutorial's
// re-login on the kept reply) sends it, read whole before anything is written.
//
// Read takes the reply's "data" and fails with RecordParseError when a key the reply must carry
// is absent or a value does not read; Apply then writes the snapshot into the player state and
// cannot fail. So an unreadable reply leaves the previous state exactly as it was. A login of the
// same account refills the current qoTables (lists cleared and refilled, records replaced, the
// members the login does not send kept); a login of another account starts from a new, empty
// qoTables, so nothing of the previous account (guild, friends, raids, buffers) survives.
//
// The reply handler applies the table deltas of "activeTargets" (ReadActiveTargets) before
// Read, so that records read the delta rows. The missions, passes, quest, album and kingdom
// rewards of the reply are read by their own records, and the handler's own steps (spinner,
// nickname setting, red dots, title hand-over) stay with it.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/ContentEnums.h"
#include "data/RecordFields.h"
#include "state/User.h"
#include "state/qoTables.h"

class MyData;

namespace qoDB {

class ActiveTargetData;
class KnightsBondData;

class LoginSnapshot {
public:
    using ActiveTargets = std::vector<std::shared_ptr<ActiveTargetData>>;

    // The reply's "activeTargets", or none when it has none.
    static std::optional<ActiveTargets> ReadActiveTargets(const JsonPtr& data);
    // The whole snapshot; relogin skips the tutorial block, as the tutorial's re-login does.
    static LoginSnapshot Read(const JsonPtr& data, bool relogin);
    // Writes the snapshot into the player state of myData (a new qoTables for another account).
    void Apply(MyData& myData) const;
    // Read, then Apply to the current player state (made when absent); false, with the error
    // logged and the state untouched, when the reply cannot be read.
    static bool ApplyLoginReply(const JsonPtr& data, bool relogin, std::string* error = nullptr);

    // ---- what the reply carried ----
    std::optional<std::string> sessionId;
    int32_t towerBattleFloor = 0;
    std::vector<std::pair<EUtil::SymbolDungeonType, int32_t>> symbolDungeons;
    int64_t userId = 0;
    std::string userToken;
    int32_t lastSlotIndex = 0;
    int32_t clearStoryPveId = 0;
    int32_t lastSkillSymbol = 0;
    int32_t portrait = 0;
    int32_t autoBattleLevel = 0;
    int32_t inventoryExtend = 0;
    int32_t exp = 0;
    std::string name;
    int32_t lastStoryPveId = 0;
    User::Purse purse;
    std::optional<base::DateTime> eventDatetime;
    std::optional<base::DateTime> firstDatetime;
    std::optional<base::DateTime> loginDatetime;
    int32_t arenaPoint = 0;
    std::optional<int32_t> guildId;
    std::optional<base::DateTime> guildLeaveTime;
    std::optional<std::string> guildName;
    std::optional<int32_t> guildMarkIcon;
    std::optional<int32_t> guildMarkBackground;
    std::optional<int32_t> dailyMissionPoint;
    std::optional<int32_t> weeklyMissionPoint;
    std::optional<qoTables::List<Unitinfo>> units;
    std::vector<int64_t> wornItems;
    std::optional<qoTables::List<Skill>> skills;
    std::optional<std::vector<qoTables::EquipListEntry>> equipments;
    std::optional<qoTables::List<UserDeckSlot>> decks;
    std::optional<qoTables::List<CostumeInfo>> costumes;
    // Present when the reply has "tutorial" and this is no re-login; the inner value when the
    // tutorial object has "completelist".
    std::optional<std::optional<std::vector<int32_t>>> tutorials;
    std::optional<int32_t> autoClearStageId;
    std::shared_ptr<KnightsBondData> unitLink;

private:
    void ApplyTo(qoTables& tables) const;
};

}  // namespace qoDB
