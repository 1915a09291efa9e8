// Other players met in the arenas: the colosseum lobby and its offered opponents, colosseum
// records, the mayhem opponent, and friendly-room blocks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "core/EUtil.h"
#include "state/ArenaRecords.h"
#include "state/BattleStartRecords.h"
#include "state/RecordFields.h"

namespace qoDB {

using BattleUnitList = std::vector<std::shared_ptr<BattleUserUnit>>;
using BattleSkillList = std::vector<std::shared_ptr<BattleUserSkill>>;

// The battle power of another player's deck (units and spells; the flag selects the B-mode
// rule). Installed by the owner of the power rule; without it a deck's power reads 0.
struct ArenaDeckPower {
    using Fn = std::function<int32_t(const BattleUnitList& units, const BattleSkillList& skills, bool bMode)>;
    static Fn& hook();
    static int32_t Of(const BattleUnitList& units, const BattleSkillList& skills, bool bMode);
};

// Reads "skillSymbolId", "units" and "skills" of deck into the lists (cleared first).
void ReadBattleDeck(const SocketJSONObject& deck, BattleUnitList& units, BattleSkillList& skills,
                    int32_t& skillSymbolId);
// Marks the deck's units named by the active sync of the object under "unitLink" (first match
// by unit id only); nothing when the key is absent or the sync is off.
void ApplyUnitLinkSync(const SocketJSONObject& owner, BattleUnitList& units);

class AsyncEnemyUserSimpleData {
public:
    // enemyType: 0 ranking row, 1 offered opponent, 2 opponent of a stored record.
    static std::shared_ptr<AsyncEnemyUserSimpleData> GetAsyncEnemyUserSimpleData(const JsonPtr& data,
                                                                                 int32_t enemyType);
    std::string Name;
    int64_t id = 0;
    int64_t UserId = 0;
    int32_t PvpPoint = 0;
    int32_t DeckAttackCount = 0;
    int32_t Async_Rank = 0;
    int32_t guildId = 0;
    std::optional<std::string> guildName;
    int32_t guildIcon = 0;
    int32_t guildBG = 0;
    BattleUnitList userUnits;
    BattleSkillList userSkills;
    int32_t skillSymbolId = 0;
    int32_t state = 0;
    int32_t enemyType = 0;
};

class AsyncBattleData {
public:
    static constexpr size_t kMaxOffers = 5;
    static std::shared_ptr<AsyncBattleData> GetAsyncBattleData(const JsonPtr& data);
    std::shared_ptr<ColosseumDataRe> MyColosseumData;
    int32_t refreshCost = 0;
    int32_t refreshCoolTime = 0;
    std::vector<std::shared_ptr<AsyncEnemyUserSimpleData>> EnemyDatas;
};

class MayhemEnemyUserSimpleData {
public:
    explicit MayhemEnemyUserSimpleData(const SocketJSONObject& data);
    int64_t UserId = 0;
    std::string Name;
    int32_t PvpPoint = 0;
    int32_t guildId = 0;
    std::optional<std::string> guildName;
    int32_t guildIcon = 0;
    int32_t guildBG = 0;
    BattleUnitList userUnits;
    BattleSkillList userSkills;
    int32_t skillSymbolId = 0;
};

class MayhemArenaInitData {
public:
    MayhemArenaInitData(int32_t myPvpPoint, std::shared_ptr<MayhemEnemyUserSimpleData> enemy)
        : MyPvpPoint(myPvpPoint), MayhemEnemyUserSimpleData(std::move(enemy)) {}
    int32_t MyPvpPoint = 0;
    std::shared_ptr<qoDB::MayhemEnemyUserSimpleData> MayhemEnemyUserSimpleData;
};

class ColosseumRecorData {
public:
    static std::shared_ptr<ColosseumRecorData> GetColosseumRecordData(const JsonPtr& data);
    int32_t id = 0;
    int32_t point = 0;
    int32_t revengePoint = 0;
    EUtil::ColosseumState state{};
    EUtil::MultiPlayWinType winType{};
    std::shared_ptr<AsyncEnemyUserSimpleData> player;
    base::DateTime updateTime;
    int32_t revengeRemainTime = 0;
};

class CustomArenaBlockUserData {
public:
    explicit CustomArenaBlockUserData(const JsonPtr& data);
    int64_t userId = 0;
    base::DateTime endTime;
};

class ArenaPlayer {
public:
    int64_t ObjectID = 0;
    std::string NickName;
    int32_t ArenaPoint = 0;
    int32_t ArenaGrade = 0;
    std::string CountryCode;
    int32_t GameID = 0;
    std::string DualToken;
    int32_t Exp = 0, Shard = 0, Score = 0, ChangeArenaPoint = 0, PreRank = 0;
};

}  // namespace qoDB
