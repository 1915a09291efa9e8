// Other players met in the arenas: the colosseum lobby and its offered opponents, colosseum
// records, the mayhem opponent and battle records, the fair and premium ranking rows, the
// friendly-room players and blocks, and the arena battle records with both sides' decks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "battle/rules/GameStartInfo.h"
#include "enums/BattleClientEnums.h"
#include "enums/ContentEnums.h"
#include "state/ArenaRecords.h"
#include "state/BattleStartRecords.h"
#include "data/RecordFields.h"
#include "state/UnitAndSkillDeckData.h"

namespace BattleCommon {
class IBattleTables;
}

namespace qoDB {

class SimpleGuildData;
class TotalUserProfile;

// The battle power of another player's deck (units and spells; the flag selects the B-mode
// rule). Installed by the owner of the power rule; without it a deck's power reads 0.
struct ArenaDeckPower {
    using Fn = std::function<int32_t(const BattleUnitList& units, const BattleSkillList& skills, bool bMode)>;
    static Fn& hook();
    static int32_t Of(const BattleUnitList& units, const BattleSkillList& skills, bool bMode);
};

// What the arena records ask of their neighbours; set by the owners at start-up.
struct ArenaRecordServices {
    struct Hooks {
        // The battle tables an arena record side's start info is read with (unset: the record
        // cannot be read).
        std::function<const BattleCommon::IBattleTables*()> battleTables;
    };
    static Hooks& hooks();
};

// Reads "skillSymbolId", "units" and "skills" of deck into the lists (cleared first).
void ReadBattleDeck(const SocketJSONObject& deck, BattleUnitList& units, BattleSkillList& skills,
                    int32_t& skillSymbolId);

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

// A ranking row of the fair, premium or mayhem arena.
class FairArenaUserChacheData {
public:
    static std::shared_ptr<FairArenaUserChacheData> GetFairArenaUserChacheData(const JsonPtr& data);
    // The player's own row: id, nickname and the fair-arena deck of slot 0 with its power.
    static std::shared_ptr<FairArenaUserChacheData> GetMyFairArenaUserChacheData();

    int64_t UserID = 0;
    int32_t Portrait = 0, Point = 0, Rank = 0, Tier = 0;
    std::string Name;
    int32_t Exp = 0, GuildID = 0;
    std::string GuildName;
    int32_t GuildMarkIcon = 0, GuildMarkBackground = 0;
    std::shared_ptr<UnitAndSkillDeckData> Deck;
    int32_t DeckAttackCount = 0;
};

class MayhemBattleUser {
public:
    explicit MayhemBattleUser(const SocketJSONObject& data);
    int64_t UserID = 0;
    std::string Name;
    int32_t Point = 0;
    std::shared_ptr<UnitAndSkillDeckData> Deck;
    int32_t GuildID = 0;
    std::string GuildName;
    int32_t GuildMarkIcon = 0, GuildMarkBackground = 0;
    int32_t DeckAttackCount = 0;
};

class MayhemBattleUserData {
public:
    explicit MayhemBattleUserData(const SocketJSONObject& data);
    std::shared_ptr<MayhemBattleUser> User;
    std::shared_ptr<TotalUserProfile> UserProfile;
};

class MayhemRecordData {
public:
    explicit MayhemRecordData(const SocketJSONObject& data);
    int32_t ID = 0, WinType = 0, Point = 0;
    std::optional<std::vector<std::shared_ptr<MayhemBattleUserData>>> Players;  // none without "players"
    base::DateTime UpdateDateTime;
};

// A player of a friendly room; every key optional.
class DualUserData {
public:
    explicit DualUserData(const JsonPtr& data);
    int64_t userId = 0;
    EUtil::MultiplayPlayerType userType = EUtil::MultiplayPlayerType::NORMAL;
    std::string name;
    int32_t portrait = 0, exp = 0, level = 0, point = 0;
    std::shared_ptr<UnitAndSkillDeckData> userDeck;
};

// A player entry of a friendly room, of its invitation or of the room search.
class CustomArenaPlayerData {
public:
    explicit CustomArenaPlayerData(const JsonPtr& data);
    std::string ticketId;
    bool isLock = false;
    bool isFriend = false;
    base::DateTime endTime;
    EUtil::CUSTOM_ARENA_PLAYER_STATUS status = EUtil::CUSTOM_ARENA_PLAYER_STATUS::NONE;
    std::shared_ptr<DualUserData> user;
    std::shared_ptr<SimpleGuildData> guild;
};

// One side of an arena battle record.
class ArenaRecordPlayerInfo {
public:
    static std::shared_ptr<ArenaRecordPlayerInfo> GetArenaRecordPlayerInfo(const JsonPtr& data,
                                                                           BattleCommon::BattleArea area);
    int64_t UserID() const { return StartInfo ? StartInfo->UserID : 0; }
    std::string Name() const { return StartInfo ? StartInfo->CommonInfo.NickName : std::string(); }

    int32_t PowerPoint = 0;
    int32_t GuildID = 0;
    std::string GuildName;
    int32_t GuildMarkIcon = 0, GuildMarkBackground = 0;
    int32_t Score = 0, Win = 0, Lose = 0, Tier = 0, ArenaPoint = 0, Ranking = 0, TotalWin = 0, TotalLose = 0;
    EUtil::BattleSlotMode mode = EUtil::BattleSlotMode::Common;
    std::shared_ptr<BattleCommon::BattleUserStartInfo> StartInfo;
    BattleUnitList battleUserUnits;
    BattleSkillList battleUserSkills;
    std::shared_ptr<TotalUserProfile> UserProfile;
};

// One arena battle record with its replay.
class UserArenaRecordData {
public:
    // "players" must hold both sides.
    static std::shared_ptr<UserArenaRecordData> GetUserArenaRecordData(const JsonPtr& data, bool my);
    int32_t LeftScore() const { return Left ? Left->Score : 0; }
    int32_t RightScore() const { return Right ? Right->Score : 0; }

    int64_t ID = 0;
    bool My = false;
    std::shared_ptr<ArenaRecordPlayerInfo> Left;
    std::shared_ptr<ArenaRecordPlayerInfo> Right;
    EUtil::MultiplayPlayerType PlayType = EUtil::MultiplayPlayerType::NORMAL;
    EUtil::ReplayPlayType ReplayPlayType = EUtil::ReplayPlayType::None;
    EUtil::MultiPlayFinishReason FinishReason = EUtil::MultiPlayFinishReason::Game_End;
    int32_t AddPoint = 0;
    base::DateTime PlayTime;
    bool Custom = false;
    EUtil::MultiPlayWinType WinType = EUtil::MultiPlayWinType::Lose;
    EUtil::BattleSlotMode mode = EUtil::BattleSlotMode::Common;
    std::string TicketId, Version, ReplayCategory, ReplayName;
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
