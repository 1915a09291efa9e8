// Item amounts and the small records of what a player owns or receives: ItemInfo (the common
// form of every reward entry and of the player's item list), InGameReward, CostumeInfo, the
// growth check forms, the timed Box and the carriers of requests and screens. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "data/ActiveTargetData.h"
#include "enums/ItemEnums.h"
#include "enums/SocialEnums.h"
#include "enums/UnitEnums.h"
#include "data/RecordFields.h"

namespace qoDB {

class EquipmentItem;
class Unitinfo;

class ReplacementItem {
public:
    EUtil::ItemType ItemType = EUtil::ItemType::None;
    int32_t ID = 0;
    int32_t Amount = 0;
};

class ItemInfo {
public:
    // An item object of a reply; none for absent data.
    static std::shared_ptr<ItemInfo> GetItemInfo(const JsonPtr& data);
    // One entry per element (none skipped), each marked hot time or not; empty for absent data.
    static std::vector<std::shared_ptr<ItemInfo>> GetItemInfos(const JsonPtr& data, bool isHotTime);
    // The entries of data's "items" followed by those of its "costumes".
    static std::vector<std::shared_ptr<ItemInfo>> GetItemInfosReward(const JsonPtr& data);

    // free + paid: the held or granted amount (64-bit: both parts may be near the cap).
    int64_t Count() const { return static_cast<int64_t>(FreeAmount) + PaidAmount; }
    bool IsEquip() const { return ItemType == EUtil::ItemType::EquipItem && EquipmentItem != nullptr; }

    EUtil::ItemType ItemType = EUtil::ItemType::None;
    int32_t ItemID = 0;
    int64_t ID = 0;  // the item instance's unique id, 64-bit on the wire; 0 when none
    int32_t ShowAmount = 0;
    int32_t FreeAmount = 0;
    int32_t PaidAmount = 0;
    bool IsNewItem = false;
    bool IsHaveItem = false;
    EUtil::DecoCategory Category = EUtil::DecoCategory::NONE;
    bool IsHotTime = false;
    bool IsSpecial = false;
    std::shared_ptr<qoDB::ReplacementItem> ReplacementItem;
    std::shared_ptr<qoDB::EquipmentItem> EquipmentItem;
};

class InGameReward {
public:
    static std::shared_ptr<InGameReward> GetInGameReward(const JsonPtr& data);
    // None for absent data (not an empty list).
    static std::optional<std::vector<std::shared_ptr<InGameReward>>> GetInGameRewards(const JsonPtr& data);
    // Each reward's Info, in order; empty for absent rewards.
    static std::vector<std::shared_ptr<ItemInfo>> GetItemInfos(
        const std::optional<std::vector<std::shared_ptr<InGameReward>>>& rewards);

    std::shared_ptr<ItemInfo> Info;
    int64_t Id = 0;
    int32_t ItemId = 0;
    EUtil::ItemType ItemType = EUtil::ItemType::None;
    int32_t FreeAmount = 0;
    int32_t PaidAmount = 0;
    int32_t ShowAmount = 0;
    int32_t GroupID = 0;
    bool IsHotEvent = false;
    int32_t EquipCount = 0;
    bool IsSpecial = false;
};

class CostumeInfo {
public:
    static std::shared_ptr<CostumeInfo> GetCostumeInfo(const JsonPtr& data);

    int32_t Id = 0;
    int64_t UserId = 0;
    int32_t CostumeId = 0;
    base::DateTime CreateDtm;
};

// What one growth step needs and what the player holds.
class LevelupCheckForm {
public:
    virtual ~LevelupCheckForm() = default;

    // The player's gold, free plus paid, read at each access.
    int64_t CurGold() const;
    // Two or more shortfalls: Default; else the first of gold, second material, first material,
    // pieces that falls short; None when nothing does.
    EUtil::UpgradeImpossibleType ImpossiblePopupType() const;

    bool isOver = false;
    int32_t NeedGold = 0;
    int32_t Piece_ID = 0;
    int32_t CurPiece = 0;
    int32_t NeedPiece = 0;
    int32_t CurMaterial1 = 0;
    int32_t NeedMaterial1 = 0;
    int32_t NeedMaterial1_ID = 0;
    int32_t CurMaterial2 = 0;
    int32_t NeedMaterial2 = 0;
    int32_t NeedMaterial2_ID = 0;
};

class SpellImprintingCheckForm : public LevelupCheckForm {
public:
    int32_t NextGrade = 0;
};

// A timed reward box.
class Box {
public:
    EUtil::BoxStateType GetBoxState() const;
    bool RunCoolTime() const;
    bool isReserveBox(int32_t addSecond) const;
    // The gem price of opening at once: the condition product's price per started 600 seconds;
    // 0 while no cool time runs, and 0 (with an error line) when the product is missing.
    int32_t GetBoxOpenGem() const;

    base::DateTime EndTime() const { return m_EndTime; }
    base::DateTime StartTime() const { return m_StartTime; }
    base::DateTime UpdateTime() const { return m_UpdateTime; }

    std::shared_ptr<Box> m_Box;
    int64_t ItemObjectID = 0;
    int32_t BoxID = 0;
    int32_t BoxType = 0;
    int32_t RemainTime = 0;
    EUtil::BoxStateType BoxState = EUtil::BoxStateType::None;
    EUtil::BoxDirectingType BoxDirectingType = EUtil::BoxDirectingType::NORMAL;
    int32_t SlotIndex = 0;
    base::DateTime m_EndTime;
    base::DateTime m_StartTime;
    base::DateTime m_UpdateTime;
    int32_t ArenaGrade = 0;
    std::string Icon;
    float WaitTime = 0;  // seconds
};

// ---- carriers of requests and screens -------------------------------------------------------------

class SellItem {
public:
    EUtil::ItemType ItemType = EUtil::ItemType::None;
    int64_t ID = 0;
    int32_t Amount = 0;
};

class SetEquipModel {
public:
    SetEquipModel() = default;
    SetEquipModel(int64_t id, int32_t unitId, int64_t equipId, EUtil::EquipmentType type)
        : id(id), unitId(unitId), equipId(equipId), slot(static_cast<int32_t>(type)) {}
    int64_t id = 0;
    int32_t unitId = 0;
    int64_t equipId = 0;  // the item's unique id; 0 takes the slot's item off
    int32_t slot = 0;
};

class SwapEquipmodel {
public:
    SwapEquipmodel() = default;
    SwapEquipmodel(int32_t unit1, int32_t unit2, EUtil::EquipmentType type)
        : unit1(unit1), unit2(unit2), slot(static_cast<int32_t>(type)) {}
    int32_t unit1 = 0;
    int32_t unit2 = 0;
    int32_t slot = 0;
};

class SendItemInfo {
public:
    SendItemInfo() = default;
    SendItemInfo(int64_t id, int32_t itemId, int32_t unitId) : ID(id), ItemID(itemId), UnitID(unitId) {}
    int64_t ID = 0;
    int32_t ItemID = 0;
    EUtil::ItemType ItemType = EUtil::ItemType::None;
    int32_t UnitID = 0;
};

class GrowthReward {
public:
    int32_t seq = 0;
    int32_t param = 0;
    int32_t rewardGroupId = 0;
    int32_t received = 0;
    std::string icon;
};

class EmblemStat {
public:
    EUtil::UnitJobType JobType = EUtil::UnitJobType::NONE;
    int32_t AP = 0, HP = 0, DP = 0, RP = 0;
    int32_t MaxAP = 0, MaxHP = 0, MaxDP = 0, MaxRP = 0;
};

class Emblem {
public:
    int32_t EmblemSlotID = 0;
    int32_t EmblemID = 0;
    int32_t Grade = 0;
    int32_t Level1 = 0;
    int32_t Level2 = 0;
    int32_t Level3 = 0;
    bool isNew = false;
    std::vector<EmblemStat> EmblemStats;
};

class EmblemItem {
public:
    int32_t Slot = 0;
    EUtil::EmblemSlotStatus Status = EUtil::EmblemSlotStatus::None;
    EUtil::EmblemObtainType ObtainType = EUtil::EmblemObtainType::None;
    int32_t ObtainCount = 0;
    int32_t ProductID = 0;
    EUtil::CurrencyType CurrencyType = EUtil::CurrencyType::None;
    int32_t Price = 0;
    std::shared_ptr<qoDB::Emblem> Emblem = std::make_shared<qoDB::Emblem>();
};

class Rune {
public:
    int32_t ObejctID = 0;
    int32_t RuneID = 0;
    int32_t Grade = 0;
    int32_t Enchant = 0;
    int32_t EquipUnitID = 0;
};

class ReceiveItem {
public:
    int64_t TotalAmount() const { return static_cast<int64_t>(FreeAmount) + PaidAmount; }
    int32_t ItemType = 0;
    int32_t FreeAmount = 0;
    int32_t ID = 0;
    int32_t PaidAmount = 0;
    std::string ItemName;
    std::shared_ptr<qoDB::ReplacementItem> ReplacementItem;
};

class SkillPieceItem {
public:
    int32_t ItemType = 0;
    int32_t FreeAmount = 0;
    int32_t PaidAmount = 0;
    std::shared_ptr<qoDB::ReplacementItem> ReplacementItem;
    int32_t SkillId = 0;
};

class UnitPieceItem {
public:
    int32_t ItemType = 0;
    int32_t FreeAmount = 0;
    int32_t PaidAmount = 0;
    std::shared_ptr<qoDB::ReplacementItem> ReplacementItem;
    int32_t UnitId = 0;
    std::shared_ptr<Unitinfo> UserUnit;
};

class LevelUpData {
public:
    int32_t level = 0;
    int32_t boxId = 0;
    int32_t rewardGold = 0;
    int32_t rewardGem = 0;
    int32_t rewardPvETicket = 0;
    JsonPtr itemContainer;
};

}  // namespace qoDB
