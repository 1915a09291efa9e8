// EquipmentDataBase: the table file "equipment": the equipment rows (one per item and
// reinforcement level), the set skills of exclusive equipment, reinforcement prices, random-
// option groups, elevation steps, power values and the composition recipes and costs.
//
// Rows are plain values; lookups scan a sheet in table order and return copies. A sheet the file
// lacks reads as an empty list. A required cell that cannot be read fails the whole load
// (TableLoadError) and the database keeps what it held. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enums/UnitEnums.h"
#include "data/SSDataBase.h"
#include "data/BattleMode.h"

namespace qoDB {
class EquipmentItem;
}

// One item at one reinforcement level.
struct EquipmentData {
    static constexpr std::string_view TypeName = "EquipmentData";
    int32_t ID = 0;
    int32_t OriginalID = 0;
    EUtil::EquipmentType Type = EUtil::EquipmentType::None;
    EUtil::Rarity Rarity = EUtil::Rarity::None;
    int32_t Level = 0;
    EUtil::UnitJobType JobType = EUtil::UnitJobType::NONE;
    int32_t UnitCondition = 0;  // not 0: exclusive to one unit
    int32_t AP = 0;             // turn battle, hundredths
    int32_t HP = 0;
    int32_t DP = 0;
    int32_t RP = 0;
    float apRT = 0;  // real-time battle, hundredths
    float hpRT = 0;
    float apSpd = 0;
    float criticalRate = 0;
    float criticalDamage = 0;
    float evasion = 0;
    float apRate = 0;  // accessory rates, ten-thousandths of the wearer's stat
    float hpRate = 0;
    float apRateRT = 0;
    float hpRateRT = 0;
    int32_t SellPrice = 0;  // from "breakCount"
    int32_t UpgradeEquipmentID = 0;
    std::vector<int32_t> optionGroupId;  // one group per option place
    int32_t SetSkillInfoID = 0;
    std::string NameID;
    std::string DescID;
    std::string Icon;
    bool chatNoti = false;
    int32_t MaxUpgrade = 0;
    int32_t ratioInfo = 0;

    // The turn values for a weapon or an armour, the real-time ones for every other kind.
    float GetAP() const;
    float GetHP() const;
    float GetAPRate(bool isBmode) const;
    float GetHPRate(bool isBmode) const;
    qoDB::BattleMode GetBattleMode() const;
};

struct EquipmentSetSkillData {
    static constexpr std::string_view TypeName = "EquipmentSetSkillData";
    int32_t Id = 0;
    int32_t SetSkillID = 0;
    int32_t AP = 0;
    int32_t HP = 0;
    std::string AttackEquipmentNameID;
    std::string DefenseEquipmentNameID;
    std::string DescID;
    int32_t Effect = 0;
};

struct EquipmentUpgradePriceData {
    static constexpr std::string_view TypeName = "EquipmentUpgradePriceData";
    EUtil::EquipmentType Type = EUtil::EquipmentType::None;
    EUtil::Rarity Rarity = EUtil::Rarity::None;
    int32_t Level = 0;
    int32_t UpgradeItemAmount = 0;
    int32_t UpgradeItemAmount2 = 0;
    int32_t Gold = 0;
    int32_t successRatio = 0;
    int32_t supplyRatio = 0;
    int32_t breakCount = 0;
};

struct EquipmentOptionGroupData {
    static constexpr std::string_view TypeName = "EquipmentOptionGroupData";
    int32_t id = 0;
    int32_t seq = 0;
    EUtil::EquipAddStatType optionType = EUtil::EquipAddStatType::AP_PER;
    float optionValue = 0;
    int32_t rate = 0;
    bool isPercent = false;
};

struct EquipmentElevateData {
    static constexpr std::string_view TypeName = "EquipmentElevateData";
    EUtil::Rarity Rarity = EUtil::Rarity::None;
    EUtil::EquipmentType type = EUtil::EquipmentType::None;
    int32_t grade = 0;
    int32_t nextGrade = 0;
    int32_t gold = 0;
    int32_t randomOptionGem = 0;
    int32_t equipCount = 0;
    int32_t power = 0;
};

struct EquipmentPowerData {
    static constexpr std::string_view TypeName = "EquipmentPowerData";
    EUtil::EquipmentType Type = EUtil::EquipmentType::None;
    EUtil::Rarity Rarity = EUtil::Rarity::None;
    int32_t Level = 0;
    int32_t APPower = 0;
    int32_t HPPower = 0;
};

struct EquipmentComposeData {
    static constexpr std::string_view TypeName = "EquipmentComposeData";
    int32_t costOriginalId = 0;
    int32_t resultId = 0;
    int32_t resultCost = 0;
    int32_t resultGold = 0;
};

struct EquipmentComposeCostData {
    static constexpr std::string_view TypeName = "EquipmentComposeCostData";
    EUtil::Rarity costRarity = EUtil::Rarity::None;
    int32_t costUpgrade = 0;
    int32_t costElevate = 0;
    int32_t composeCost = 0;
};

class EquipmentDataBase : public SSDataBase<EquipmentDataBase> {
public:
    EquipmentDataBase() = default;

    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    // ---- the stored sheets (the list itself, or a new empty list) ----
    List<EquipmentData> EquipmentDatabase() const { return GetDataList<EquipmentData>(); }
    List<EquipmentSetSkillData> EquipmentSetSkillDatabase() const {
        return GetDataList<EquipmentSetSkillData>();
    }
    List<EquipmentUpgradePriceData> EquipmentUpgradePriceDatabase() const {
        return GetDataList<EquipmentUpgradePriceData>();
    }
    List<EquipmentPowerData> EquipmentPowerDatabase() const { return GetDataList<EquipmentPowerData>(); }
    List<EquipmentComposeCostData> GetAllEquipComposeCostData() const {
        return GetDataList<EquipmentComposeCostData>();
    }

    // No value after "[EquipisNull] , {id}" (log type Log).
    std::optional<EquipmentData> GetEquipmentData(int32_t id) const;
    // The family's level-1 row; no value after "[Origin EquipisNull ] , {id}" (log type Log).
    std::optional<EquipmentData> GetOriginEquipmentData(int32_t originId) const;
    std::vector<EquipmentData> GetTotalEquipments() const;
    std::vector<EquipmentData> GetTotalExclusiveEquipments() const;
    // Every level when level is 0.
    std::vector<EquipmentData> GetJopTypeEquipmentDatas(EUtil::UnitJobType jobType, int32_t level) const;
    // Rows of the kind for the job or for any job.
    std::vector<EquipmentData> GetEquipments_Tool(EUtil::EquipmentType type,
                                                  EUtil::UnitJobType jobType) const;
    std::optional<EquipmentSetSkillData> GetEquipmentSetSkillData(int32_t id) const;
    std::optional<EquipmentUpgradePriceData> GetEquipmentUpgradePriceData(EUtil::EquipmentType type,
                                                                          int32_t level,
                                                                          EUtil::Rarity rarity) const;
    // 0 when no elevation step matches.
    int32_t GetElevateNeedGold(EUtil::EquipmentType type, EUtil::Rarity rarity, int32_t grade) const;
    int32_t GetElevateNeedRandomOptionGem(EUtil::EquipmentType type, EUtil::Rarity rarity,
                                          int32_t grade) const;
    int32_t GetEquipmentElevateBattlePower(EUtil::EquipmentType type, EUtil::Rarity rarity,
                                           int32_t grade) const;
    std::vector<EquipmentOptionGroupData> GetEquipmentOptionGroup(int32_t optionGroupId) const;
    // The largest value of the kind in the group, never below 0.
    float GetEquipmentOptionGroupTypeMaxValue(int32_t optionGroupId,
                                              EUtil::EquipAddStatType optionType) const;
    // No value after the error "EquipmentOptionGroupData is Null, id : {id}, seq : {seq}".
    std::optional<EquipmentOptionGroupData> GetEquipmentOption(int32_t optionGroupId, int32_t seq) const;
    // The option an owned item's code selects at an option place: group = the row's group at
    // index, seq = code - group. An index beyond the row's places is a data error: logged, none.
    std::optional<EquipmentOptionGroupData> GetEquipmentOption(const EquipmentData& equipData,
                                                               int32_t optionGroupId, int32_t index) const;
    // Always a value: a row of zeros when none matches.
    std::optional<EquipmentPowerData> GetEquipmentPower(EUtil::EquipmentType type, EUtil::Rarity rarity,
                                                        int32_t level) const;
    std::optional<EquipmentComposeData> GetEquipmentComposeData(int32_t originalId) const;
    // The sum of every matching cost row of every item; an item without an equipment row adds 0.
    int32_t GetEquipmentTotalComposeCost(
        const std::vector<std::shared_ptr<qoDB::EquipmentItem>>& composeEquipList) const;

    // Registers "equipment" with the table pipeline and answers the player state's equipment
    // hooks (rows, options, power values) from this table.
    static void Register();

private:
    template <class Row, class Pred>
    std::optional<Row> First(Pred pred) const;
    template <class Row, class Pred>
    std::vector<Row> All(Pred pred) const;
};
