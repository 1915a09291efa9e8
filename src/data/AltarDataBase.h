// AltarDataBase: the cost and reward rows of the unit and spell altars (synthesis, conversion
// and extraction), from the table file "altar". The altar screens look rows up by the
// material's rarity and other properties before they send the altar requests.
//
// Every cell is an integer that must be a JSON number; a missing cell or a number sent as text
// fails the load (TableLoadError) and the table keeps what it held. The cell keys are the
// server's table format exactly ("randomBoxRewarId", the spell sheet's "ratioinfo", the sheet
// "skillCombineOn"). Lookups scan in table order and return a copy of the first match.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "enums/UnitEnums.h"
#include "data/SSDataBase.h"

struct UnitCombineData {
    static constexpr std::string_view TypeName = "UnitCombineData";
    int32_t Id = 0;
    EUtil::Rarity Rarity = EUtil::Rarity::None;
    EUtil::UnitJobType JobType = EUtil::UnitJobType::NONE;
    int32_t Grade = 0;
    EUtil::Rarity RaritySub = EUtil::Rarity::None;
    EUtil::UnitJobType JobTypeSub = EUtil::UnitJobType::NONE;
    int32_t GradeSub = 0;
    int32_t SubAmount = 0;
    int32_t Gold = 0;
    int32_t RandomBoxRewardId = 0;
    int32_t ratioInfo = 0;
    bool almightyPiece = false;
};

struct UnitConvertData {
    static constexpr std::string_view TypeName = "UnitConvertData";
    int32_t Id = 0;
    EUtil::Rarity Rarity = EUtil::Rarity::None;
    int32_t Grade = 0;
    int32_t Level = 0;
    int32_t RewardGroupId = 0;
};

struct UnitExractionData {
    static constexpr std::string_view TypeName = "UnitExractionData";
    int32_t Id = 0;
    EUtil::Rarity Rarity = EUtil::Rarity::None;
    int32_t Grade = 0;
    int32_t Level = 0;
    int32_t Piece = 0;
    int32_t RewardGroupId = 0;
};

struct SkillCombineData {
    static constexpr std::string_view TypeName = "SkillCombineData";
    int32_t id = 0;
    EUtil::Rarity rarity = EUtil::Rarity::None;
    int32_t symbolType = 0;
    int32_t engrave = 0;
    EUtil::Rarity raritySub = EUtil::Rarity::None;
    int32_t symbolTypeSub = 0;
    int32_t engraveSub = 0;
    int32_t subAmount = 0;
    int32_t gold = 0;
    int32_t randomBoxRewardId = 0;
    int32_t ratioInfo = 0;
};

struct SkillExtractionData {
    static constexpr std::string_view TypeName = "SkillExtractionData";
    int32_t id = 0;
    EUtil::Rarity rarity = EUtil::Rarity::None;
    int32_t engrave = 0;
    int32_t level = 0;
    int32_t piece = 0;
    int32_t rewardGroupId = 0;
};

struct SkillConvertData {
    static constexpr std::string_view TypeName = "SkillConvertData";
    int32_t id = 0;
    EUtil::Rarity rarity = EUtil::Rarity::None;
    int32_t engrave = 0;
    int32_t level = 0;
    int32_t rewardGroupId = 0;
};

class AltarDataBase : public SSDataBase<AltarDataBase> {
public:
    void Delete() override;
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    std::optional<UnitCombineData> GetUnitCombineData(EUtil::Rarity rarity, EUtil::UnitJobType jobType) const;
    std::optional<UnitConvertData> GetUnitConvertData(EUtil::Rarity rarity, int32_t grade,
                                                      int32_t level) const;
    std::optional<UnitExractionData> GetUnitExtractionData(EUtil::Rarity rarity, int32_t grade,
                                                           int32_t level) const;
    std::optional<SkillCombineData> GetSkillCombineData(EUtil::Rarity rarity, int32_t symbolType) const;
    std::optional<SkillExtractionData> GetSkillExtractionData(EUtil::Rarity rarity, int32_t level,
                                                              int32_t engrave) const;
    std::optional<SkillConvertData> GetSkillConvertData(EUtil::Rarity rarity, int32_t level,
                                                        int32_t engrave) const;

    // Hooks the table into the pipeline under the file name "altar".
    static void Register();
};
