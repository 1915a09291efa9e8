// The change delta of the battle state: one record per changed block, card, unit and user,
// built from the state's change flags after each step of the rules (building it consumes the
// flags), attached to the step's action and applied by the receiving copies. A delta is partial
// (what changed since the last one) or complete (every record: start, resynchronisation,
// reconnection).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/DotNetDictionary.h"
#include "base/SocketJSONObject.h"
#include "battle/rules/BattleEnums.h"
#include "battle/rules/BattleTables.h"

namespace BattleCommon {

class BattleBlockInfo;
class BattleMessageParser;
class BattleDataBase;
class BattleInfo;
class BattleUnitInfo;
class BattleUserInfo;
class BlockAbStateInfo;
class CardSkillInfo;
class GameData;
class UnitAbStateInfo;
class UnitCommonInfo;
class UserCommonInfo;

// The change of one ab-state of a block, a unit or a user's units.
class ChangeAbStateInfo {
public:
    virtual ~ChangeAbStateInfo() = default;

    int32_t OriginID = 0;
    int32_t NowStartTurn = 0;
    int32_t ShieldCount = 0;
    int32_t NowDurationCycle = 0;
    int32_t Value = 0;
    int32_t Duration = 0;
    int32_t StartTurn = 0;
    BattleCommon::ChangeState ChangeState = BattleCommon::ChangeState::None;
    bool ActiveBuffBlock = false;
    bool AlreadyStart = false;

    bool IsDelete() const { return ChangeState == BattleCommon::ChangeState::Delete; }
    // The form that lets a receiver create the ab-state.
    virtual bool IsNewForm() const { return false; }
    // Reads the record's keys from its object.
    virtual void SetDataFromJson(const SocketJSONObject& json, const BattleMessageParser& codec);
    virtual void Init(const BlockAbStateInfo& ab);
    virtual void Init(const UnitAbStateInfo& ab);
};

class ChangeNewAbStateInfo : public ChangeAbStateInfo {
public:
    // The ab-state's own start turn, a field beside the base's StartTurn (which a deletion
    // record carries alone).
    int32_t StartTurn = 0;
    TeamIndex UseSkillTeamIndex = TeamIndex::NoUse;
    SkillOptionSet UpgradeData;
    int32_t AbstateID = 0;
    int32_t Level = 0;
    int32_t Grade = 0;
    int32_t ActiveTurn = 0;
    bool IsBuffBlock = false;

    bool IsNewForm() const override { return true; }
    // The base keys, then the new form's own.
    void SetDataFromJson(const SocketJSONObject& json, const BattleMessageParser& codec) override;
    void Init(const BlockAbStateInfo& ab) override;
    void Init(const UnitAbStateInfo& ab) override;
};

using ChangeAbStateList = std::vector<std::shared_ptr<ChangeAbStateInfo>>;

struct ChangeBattleBlockInfo {
    ChangeBattleBlockInfo() = default;
    // From a block; the block's and the copied ab-states' flags are cleared.
    ChangeBattleBlockInfo(BattleBlockInfo& block, bool isAllChange);

    int32_t ID = 0;
    int32_t OnUnit = 0;
    std::optional<ChangeAbStateList> AbStates;
};

struct ChangeCardSkillInfo {
    ChangeCardSkillInfo() = default;
    explicit ChangeCardSkillInfo(CardSkillInfo& card);

    int32_t OriginID = 0;
    int32_t SkillID = 0;
    int32_t Level = 0;
    int32_t Grade = 0;
    BattleCommon::TeamIndex TeamIndex = BattleCommon::TeamIndex::NoUse;
    int32_t UserOriginIndex = 0;
    int32_t HandPos = 0;
    BattleCommon::ChangeState ChangeState = BattleCommon::ChangeState::None;
};

struct ChangeUnitCommonInfo {
    ChangeUnitCommonInfo() = default;
    ChangeUnitCommonInfo(UnitCommonInfo& unit, bool isAllChange);

    int32_t OriginID = -1;
    int32_t Pos = -1;
    int32_t ActionCount = -1;
    int32_t MoveCount = -1;
    std::optional<ChangeAbStateList> AbStates;
    int64_t HP = 0;
    int32_t AP = 0;
    int32_t SkillCount = 0;
    bool SkillActive = false;
    bool IsMonster = false;
    std::optional<std::vector<int32_t>> TakenDams;
    std::optional<std::vector<int32_t>> TakenDamResults;
    std::optional<std::vector<int32_t>> TakenHeals;
    std::optional<std::vector<int32_t>> TakenHealResults;
};

struct ChangeUserInfo {
    ChangeUserInfo() = default;
    ChangeUserInfo(UserCommonInfo& user, bool isAllChange);

    int64_t UserID = 0;
    BattleCommon::TeamIndex TeamIndex = BattleCommon::TeamIndex::NoUse;
    std::optional<std::vector<int32_t>> TurnActionPoint;
    // A user's own ab-states; never filled by the builders.
    std::optional<ChangeAbStateList> AbStates;
    std::optional<ChangeAbStateList> UnitAbStates;
};

class ChangeGameData {
public:
    std::optional<std::vector<ChangeBattleBlockInfo>> Blocks;
    std::optional<std::vector<ChangeCardSkillInfo>> CardSkills;
    std::optional<std::vector<ChangeUnitCommonInfo>> Units;
    std::optional<std::vector<ChangeUserInfo>> Users;
    int32_t CurrentActionPoint = 0;
    int32_t CurrentTurn = 0;
    TeamIndex CurrentTeamIndex = TeamIndex::NoUse;
    bool ChangeAll = false;
    // Set by the battle client while it rebuilds after a reconnection; never encoded.
    bool Reconnect = false;
    // Set by the battle client while it plays skill-group effects; never encoded.
    BattleCommon::ChangeReason ChangeReason = BattleCommon::ChangeReason::None;

    // The partial delta, or null when the state has no change flag.
    static std::shared_ptr<ChangeGameData> GetChangeGameData(GameData& data);
    static std::shared_ptr<ChangeGameData> GetAllChangeGameData(GameData& data);
    // A complete delta of the named kinds only (Users, Units, Skills, Block).
    static std::shared_ptr<ChangeGameData> GetChangeGameDataFromChangeValue(
        GameData& data, std::span<const GameDataChangeValue> values);

    // Mirrors block ids and unit positions for a player of team 2: x -> blockCount - x + 1.
    void SetReverse(int32_t blockCount);
};

// Summaries of the state (nothing in the client uses them).
namespace BattleInfoParser {
SocketJSONObject::Ptr GetGameData(const BattleInfo* info, bool start);
SocketJSONObject::Ptr GetChangeUnit(const BattleUnitInfo& unit);
}  // namespace BattleInfoParser

namespace GameLogic_Common {

std::shared_ptr<ChangeNewAbStateInfo> GetChangeAbStateInfo(const BlockAbStateInfo* change, bool isAllChange);
std::shared_ptr<ChangeNewAbStateInfo> GetChangeAbStateInfo(const UnitAbStateInfo* change, bool isAllChange);

// Merge a delta's ab-state records into a receiving copy (matched by origin id).
void ChangeBlockAbStates(BattleBlockInfo& target, const ChangeAbStateList* change, BattleDataBase& database,
                         bool changeAll);
void ChangeUnitAbStates(UnitCommonInfo& target, const ChangeAbStateList* change, BattleDataBase& database,
                        bool changeAll);
void ChangeUserUnitAbStates(UserCommonInfo& target, const ChangeAbStateList* change, BattleDataBase& database,
                            bool changeAll);
// Merge a delta's card records into the card map; addCards lists the cards already added.
void ChangeCardSkills(base::DotNetDictionary<int32_t, std::shared_ptr<CardSkillInfo>>& target,
                      const std::vector<ChangeCardSkillInfo>* change, BattleDataBase& database,
                      bool changeAll, std::vector<int32_t>& addCards);

}  // namespace GameLogic_Common
}  // namespace BattleCommon
