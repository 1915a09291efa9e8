// The descriptor of one battle before it starts (GameStartInfo) and its records: the sides with
// their units and skill cards, the rule, the enemy's AI set, the mode, and replay or reconnect
// data. Built by the client's battle entry, by the real-time PvP replies and, on the game
// server, from the players' JSON; the rules server turns it into the initial battle state.
#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "battle/rules/BattleEnums.h"
#include "battle/rules/BattleTables.h"

namespace BattleCommon {

class ToClientBattleMessage;
class TC_GameStart;
class TC_UpdateGame;

// One equipped item of a battle unit.
struct EquipmentInfo {
    BattleCommon::EquipmentType EquipmentType = BattleCommon::EquipmentType::Attack;
    // The item's id in the player's inventory.
    int64_t OriginID = 0;
    int32_t EquipmentID = 0;
    int32_t Grade = 0;
    int32_t PlusHP = 0;
    int32_t PlusAP = 0;
    float PlusPenetration = 0;
    float PlusAtkSpd = 0;
    float PlusCriRate = 0;
    float PlusCriDam = 0;
    float PlusEvasion = 0;
    float PlusCriticalRateUp = 0;
    float PlusCriticalDamageUp = 0;
    float PlusEvasionUp = 0;
    float PlusPenetrationUp = 0;
    float PlusHitDamageDown = 0;
    float PlusCriDamageDown = 0;
    float PlusBuffEffectUp = 0;
    float PlusDebuffEffectDown = 0;
    float PlusMoveSpeedUp = 0;
    float PlusRecoveryUp = 0;

    // The equipment table has a row for the item and it is made for one unit.
    bool IsExclusiveItem(const IBattleTables& tables) const;
};

// The bonus of a complete exclusive equipment set.
struct ExclusiveEquipStatInfo {
    ExclusiveEquipStatInfo() = default;
    ExclusiveEquipStatInfo(int32_t plusAP, int32_t plusHP, int32_t skillID)
        : PlusAP(plusAP), PlusHP(plusHP), SkillID(skillID) {}
    int32_t PlusAP = 0;
    int32_t PlusHP = 0;
    int32_t SkillID = 0;
};

// Saved ratios of a resumed battle.
struct BattleUnitStartExtraInfo {
    double HpRatio = 1;
    double SkillCountRatio = 0;

    // HpRatio x maxHP, rounded half to even.
    int64_t GetHp(int64_t maxHP) const;
    // SkillCountRatio x maxCount, rounded half to even.
    int32_t GetSkillCount(int32_t maxCount) const;
};

struct BattleUnitStartInfo {
    int32_t UnitID = 0;
    bool IsMonster = false;
    int32_t Level = 0;
    int32_t Grade = 0;
    // Start block 1..25, seen from the unit's own side.
    int32_t Pos = 0;
    bool IsFair = false;
    std::shared_ptr<EquipmentInfo> AttackEquip;
    std::shared_ptr<EquipmentInfo> DefenceEquip;
    std::shared_ptr<EquipmentInfo> Acce1Equip;
    std::shared_ptr<EquipmentInfo> Acce2Equip;
    std::shared_ptr<ExclusiveEquipStatInfo> ExclusiveEquipStat;
    float modAp = 1;
    float modHp = 1;
    std::shared_ptr<BattleUnitStartExtraInfo> Extra;
    int32_t CostumeID = 0;
    BattleCommon::TeamIndex TeamIndex = BattleCommon::TeamIndex::NoUse;
    int32_t OriginID = 0;
};

struct BattleSkillCardStartInfo {
    int32_t SkillID = 0;
    int32_t Level = 0;
    int32_t Grade = 0;
    int32_t Engrave = 0;
    // The card's position in the deck, which names it when drawn.
    int32_t Index = 0;
    bool IsFair = false;
};

struct BattleRelicStartInfo {
    int32_t Level = 0;
    int32_t Grade = 0;
    int32_t Engrave = 0;
    // The relic's table row; read by the real-time battle only.
    std::any Data;
};

struct BattleUserCommonInfo {
    std::string NickName;
    int32_t ArenaPoint = 0;
    int32_t ArenaGrade = 0;
    int32_t Level = 0;
    int32_t Exp = 0;
};

struct BattleUserStartInfo {
    bool IsDummy = false;
    int32_t SkillSymbolID = 0;
    int64_t UserID = 0;
    BattleCommon::TeamIndex TeamIndex = BattleCommon::TeamIndex::NoUse;
    BattleCommon::BattleArea BattleArea = BattleCommon::BattleArea::My;
    std::vector<std::shared_ptr<BattleUnitStartInfo>> UnitDeck;
    std::vector<std::shared_ptr<BattleSkillCardStartInfo>> SkillDeck;
    std::vector<BattleRelicStartInfo> RelicList;
    // Action points per full turn when fixed by the caller; filled from the turn table otherwise.
    std::optional<std::vector<int32_t>> TurnActionPoint;
    std::vector<int32_t> TurnGetCard;
    BattleUserCommonInfo CommonInfo;
    bool IsBoss = false;
    std::string wIcon;
};

struct BattleRuleStartInfo {
    int32_t EndPhase = 3;
    bool SuddenDeathRule = true;
    BattleCommon::BuffBlockIndex BuffBlockIndex = BattleCommon::BuffBlockIndex::Use_Random;
    int32_t MaxActionCount = 0;
};

struct AddStartInfo {
    int32_t StartTurn = 1;
    SetIngameAuto Auto = SetIngameAuto::NoUse;
};

struct ReplayPlayData {
    std::deque<std::shared_ptr<ToClientBattleMessage>> Messages;
};

struct ReConnectData {
    std::shared_ptr<TC_GameStart> Start;
    std::shared_ptr<TC_UpdateGame> GameData;
};

struct UnitConversation {
    int32_t UnitGameID = 0;
    int32_t UnitID = 0;
    int32_t CostumeID = 0;
    std::string UnitSayKey;
    std::string UnitVoiceKey;
    std::string CharPrefab;
    BattleCommon::CharEmotion CharEmotion = BattleCommon::CharEmotion::none;
    GimmickCutSceneType CutSceneType = GimmickCutSceneType::Ballon;
    GimmickConversationBlocking ConversationBlocking = GimmickConversationBlocking::Wait;
    float WaitTime = 0;
    bool FlipCh = false;
    float UnitXPos = 0;
    bool IsLeft = false;
};

struct UnitConversationData {
    BattleCommon::ConversationType ConversationType = BattleCommon::ConversationType::Balloon;
    std::shared_ptr<std::vector<UnitConversation>> Conversations =
        std::make_shared<std::vector<UnitConversation>>();

    // The same type and the same (shared, not copied) list.
    std::shared_ptr<UnitConversationData> Clone() const;
};

struct GameStartInfo {
    std::vector<std::shared_ptr<BattleUserStartInfo>> UserInfo;
    BattleRuleStartInfo RuleInfo;
    int32_t AiID = 0;
    ::GameMode GameMode = ::GameMode::None;
    std::shared_ptr<AddStartInfo> StartInfo;
    std::shared_ptr<ReplayPlayData> ReplayData;
    std::shared_ptr<BattleCommon::ReConnectData> ReConnectData;

    // Whether the client runs a local rules server: not for replays and the server modes.
    bool ServerOn() const;
    bool ReConnect() const { return ReConnectData != nullptr; }
    bool IsReplay() const { return ReplayData != nullptr; }
    BattleUserStartInfo* My() const;
    BattleUserStartInfo* Enemy() const;
    bool IsDummyMatch() const;
    // Numbers the units of every deck in order from the counter and gives them their side.
    void SetUnitOrigin(int32_t& counter);
};

// ---- the player's deck records the start infos are made from ----

struct UnitSlotInfo {
    int32_t ID = 0;
    int32_t Grade = 0;
    int32_t Pos = 0;
    int32_t Level = 0;
    int32_t syncLevel = 0;
    bool IsSync = false;
    int32_t ShowLevel() const { return IsSync ? syncLevel : Level; }
};

struct BattleUserUnit {
    UnitSlotInfo unitSlots;
    std::vector<EquipmentItem> equipItems;
    int32_t Costume = 0;

    const EquipmentItem* GetEquipmentItemFromType(EquipmentSlotType type) const;
};

struct BattleUserSkill {
    int32_t skillId = 0;
    int32_t pos = 0;
    int32_t grade = 0;
    int32_t level = 0;
    int32_t engrave = 0;
};

struct UserUnitLinkSlotData {
    int32_t Slot = 0;
    int32_t UnitID = 0;
    int32_t Level = 0;
    int32_t Status = 0;
};

struct KnightsBondData {
    bool IsSync = false;
    int32_t SyncLevel = 0;
    int32_t OrderSlotCount = 0;
    int32_t SyncSlotCount = 0;
    int32_t MaxSlotCount = 0;
    std::vector<UserUnitLinkSlotData> OrderUnits;
    std::vector<UserUnitLinkSlotData> SyncUnits;
};

// ---- the small id records of the battle's JSON (nothing in the client reads them) ----

struct GameUnitInfo {
    int64_t ObjectID = 0;
    int32_t UnitID = 0;
    int32_t Order = 0;
    int32_t Grade = 0;
    int32_t Level = 0;
    bool IsLeader = false;
    bool IsMonster = false;
    int32_t costumeID = 0;
    static std::shared_ptr<GameUnitInfo> GetUnitInfo(const SocketJSONObject* data);
};

struct GameSkillInfo {
    int64_t ObjectID = 0;
    int32_t SkillID = 0;
    int32_t Grade = 0;
    int32_t Level = 0;
    int32_t Piece = 0;
    static std::shared_ptr<GameSkillInfo> GetSkill(const SocketJSONObject* data);
};

struct GameSlot {
    int32_t DeckIndex = 0;
    int32_t Pos = 0;
    int64_t ItemID = 0;
    bool Leader = false;
    static std::shared_ptr<GameSlot> GetSlot(const SocketJSONObject* data);
};

struct GameCostumeInfo {
    int32_t Id = 0;
    int64_t UserId = 0;
    int32_t CostumeId = 0;
    static std::shared_ptr<GameCostumeInfo> GetCostumeInfo(const SocketJSONObject* data);
};

// A result of reading outside input: the value, or an error text (and no value).
template <class T>
struct ReadResult {
    std::shared_ptr<T> Value;
    std::string Error;
    bool Ok() const { return Error.empty(); }
};

// The JSON readers of the player's deck records (failures are error results).
ReadResult<BattleUserUnit> ReadBattleUserUnit(const SocketJSONObject& data, const IBattleTables& tables);
ReadResult<BattleUserSkill> ReadBattleUserSkill(const SocketJSONObject& data);
ReadResult<EquipmentItem> ReadEquipmentItem(const SocketJSONObject& data, const IBattleTables& tables);
ReadResult<KnightsBondData> ReadKnightsBondData(const SocketJSONObject& data);

// Appends one unit start info per battle unit, with its equipment bonuses (turn-battle or
// real-time path by the mode). A unit whose base stat has no row is left out with an error log.
void SetAiMonsterSet(std::vector<std::shared_ptr<BattleUnitStartInfo>>& list,
                     const std::vector<BattleUserUnit>& units, GameMode mode, int32_t aiId, bool isMonster,
                     float apMultiplier, float hpMultiplier, const IBattleTables& tables);
// Appends one card per skill (Engrave stays 0).
void SetAiSkillSet(const std::vector<BattleUserSkill>& skills,
                   std::vector<std::shared_ptr<BattleSkillCardStartInfo>>& list);

namespace GameLogic_Common {

// The descriptor of a real-time PvP battle from the players' JSON array; the own user's side
// is My, every other Enemy. An error result for a malformed player.
ReadResult<GameStartInfo> GetGameStartInfo(const SocketJSONObject& players, int64_t ownUserId, GameMode mode,
                                           const IBattleTables& tables);
std::shared_ptr<GameStartInfo> GetGameStartInfo(GameMode mode, std::shared_ptr<BattleUserStartInfo> left,
                                                std::shared_ptr<BattleUserStartInfo> right);
ReadResult<BattleUserStartInfo> GetBattleUserStartInfo(const SocketJSONObject& player, BattleArea area,
                                                       const IBattleTables& tables);
// Fills the unit and card lists from a deck object and an optional unit-link object.
// Throws BattleDecodeError on a malformed deck; the public readers above catch it.
void GetUnitSkillDeck(const SocketJSONObject* deck, const SocketJSONObject* unitLink,
                      std::vector<std::shared_ptr<BattleUnitStartInfo>>& units,
                      std::vector<std::shared_ptr<BattleSkillCardStartInfo>>& cards,
                      const IBattleTables& tables);

}  // namespace GameLogic_Common
}  // namespace BattleCommon
