// UnitDataBase: the static data of every unit, from the table file "unit", extended after login
// by the delta file "unitUpdate" with the units the server has activated since.
//
// Rows are plain values; lookups scan a sheet in table order and return a copy of the first
// match (no value when none). A sheet the file lacks reads as an empty list. A cell that cannot
// be read fails the whole load (TableLoadError) and the database keeps what it held.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/BattleTables.h"
#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "data/SSDataBase.h"
#include "data/UnitStatRTData.h"

namespace qoDB {
class ActiveTargetData;
class Unitinfo;
}  // namespace qoDB

struct UnitMetaData {
    static constexpr std::string_view TypeName = "UnitMetaData";
    int32_t ID = 0;
    std::string NameID;
    EUtil::UnitType Type{};
    int32_t StatID = 0;
    int32_t StatRTID = 0;
    int32_t ArenaGrade = 0;
    int32_t JobType = 0;
    std::string MovePattern;
    std::string MovePatternP2;
    bool MoveJump = false;
    bool AttackJump = false;
    int32_t nNormalSkill = 0;
    int32_t nSkill = 0;
    int32_t nAllAttack = 0;
    int32_t nGradeAbilityID = 0;
    std::string MeshName;
    std::string Icon;
    int32_t StoryID = 0;
    std::string UserTalkLink;
    std::optional<std::vector<std::string>> MainContents;
    std::string DescID;
    EUtil::Rarity Rarity = EUtil::Rarity::None;
    EUtil::UnitSexType UnitSexType{};
    EUtil::UnitRaceType UnitRaceType = EUtil::UnitRaceType::None;
    int32_t ElevateId = 0;
    bool CombineOn = false;
    std::string ObtainBg;
    int32_t MaxUpgrade = 0;
    std::optional<std::vector<int32_t>> AddUnitSkills;
};

struct UnitAttackTypeMetaData {
    static constexpr std::string_view TypeName = "UnitAttackTypeMetaData";
    int32_t ID = 0;
    std::string NameID;
    std::string Icon;
    std::string moveDesc;
    std::string attackDesc;
};

// Turn-battle base stats, in hundredths.
struct UnitStatData {
    static constexpr std::string_view TypeName = "UnitStatData";
    int32_t ID = 0;
    int32_t KeyID = 0;
    float apBase = 0;
    float hpBase = 0;
    float apUp = 0;
    float hpUp = 0;
};

struct UnitElevateData {
    static constexpr std::string_view TypeName = "UnitElevateData";
    int32_t id = 0;
    int32_t grade = 0;
    int32_t nextGrade = 0;
    int32_t pieceNum = 0;
    int32_t gold = 0;
    float apIncrease = 0;
    float hpIncrease = 0;
    float staticAp = 0;  // hundredths; the cell is an integer
    float staticHp = 0;
    int32_t limitLevel = 0;
};

struct UnitUpgradeData {
    static constexpr std::string_view TypeName = "UnitUpgradeData";
    int32_t ID = 0;
    int32_t KeyID = 0;
    EUtil::UnitUpgradeType Type{};
    EUtil::UnitGrade Grade = EUtil::UnitGrade::NONE;
    EUtil::UnitGrade NextGrade = EUtil::UnitGrade::NONE;
    int32_t PieceNum = 0;
    int32_t UpItemId = 0;
    int32_t UpItemNum = 0;
    int32_t UpItemId2 = 0;
    int32_t UpItemNum2 = 0;
    int32_t Gold = 0;
    int32_t BonusBox = 0;
    int32_t RewardExp = 0;
};

struct UnitStoryMetaData {
    static constexpr std::string_view TypeName = "UnitStoryMetaData";
    int32_t ID = 0;
    std::string StoryDetail;
    std::optional<std::vector<std::string>> Wait;
    std::string Skill01;
    std::string Die;
    std::string Upgrade;
    std::string Attack;
    std::string Damage;
    std::string GetUnit;
    std::string GetUnitSub;
    std::string CV;
    std::string StorySummary;
    std::string DisPatch;
    std::string Title;
    std::string SummonLobby;
    std::string SummonFormation;
};


struct UnitPowerData {
    static constexpr std::string_view TypeName = "UnitPowerData";
    EUtil::Rarity Rarity = EUtil::Rarity::None;
    int32_t Grade = 0;
    int32_t Level = 0;
    int32_t APPower = 0;
    int32_t HPPower = 0;
};

struct UnitNatureData {
    static constexpr std::string_view TypeName = "UnitNatureData";
    int32_t id = 0;
    std::string natureSex;
    std::string natureAge;
    std::string natureNation;
    EUtil::UnitRaceType natureRace = EUtil::UnitRaceType::None;
    EUtil::UnitPersonalityType naturePersonality = EUtil::UnitPersonalityType::None;
};

struct UnitPowerConstantData {
    static constexpr std::string_view TypeName = "UnitPowerConstantData";
    int32_t Id = 0;
    EUtil::UnitJobType JobType = EUtil::UnitJobType::NONE;
    float apC = 0;
    float hpC = 0;
};

// PvP revisions in ten-thousandths, by level.
using PVPStatRevisionData = BattleCommon::PVPStatRevisionData;

struct RTStatRevisionData {
    static constexpr std::string_view TypeName = "RTStatRevisionData";
    int32_t ID = 0;
    EUtil::RevType RevType{};
    EUtil::UnitJobType JobType = EUtil::UnitJobType::NONE;
    int32_t ApRev = 0;
    int32_t HpRev = 0;
};

class UnitDataBase : public SSDataBase<UnitDataBase> {
public:
    using ActiveTargets = std::vector<std::shared_ptr<qoDB::ActiveTargetData>>;

    UnitDataBase() = default;

    void Delete() override;
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
    // Appends the rows of the delta sheet "unitUpdate" whose unit an active target of item type
    // 2 names and the table does not hold yet, each once; rows are never replaced.
    void InitUpdateDataTable(const SocketJSONObject::Ptr& jData, const ActiveTargets& targetDatas);
    using SSDataBase<UnitDataBase>::InitUpdateDataTable;

    // Every LEADER row of the "unit" sheet and of the delta, once each.
    std::vector<UnitMetaData> LeaderUnitMetaDatabase;

    // ---- the stored sheets (the list itself, or a new empty list) ----
    List<UnitMetaData> UnitMetaDatabase() const { return GetDataList<UnitMetaData>(); }
    List<UnitAttackTypeMetaData> UnitAttackTypeMetaDatabase() const {
        return GetDataList<UnitAttackTypeMetaData>();
    }
    List<UnitStatData> UnitStatDatabase() const { return GetDataList<UnitStatData>(); }
    List<UnitUpgradeData> UnitUpgradeDatabase() const { return GetDataList<UnitUpgradeData>(); }
    List<UnitStoryMetaData> UnitStoryMetaDatabase() const { return GetDataList<UnitStoryMetaData>(); }
    List<UnitStatRTData> UnitStatRTDatabase() const { return GetDataList<UnitStatRTData>(); }
    List<UnitElevateData> UnitElevateDatabase() const { return GetDataList<UnitElevateData>(); }
    List<UnitNatureData> UnitNatureDatabase() const { return GetDataList<UnitNatureData>(); }
    List<UnitPowerData> UnitPowerDatabase() const { return GetDataList<UnitPowerData>(); }

    // ---- class-level lookups (they read the instance without creating it) ----
    static std::optional<UnitMetaData> GetUnitMetaData(int32_t id);
    static bool GetUnitMetaDataIsLeader(int32_t id);
    static bool IsLeaderUnit(int32_t unitId);
    static std::optional<UnitMetaData> GetLeaderUnitMetaData(int32_t unitId);
    static std::vector<UnitMetaData> GetJobTypeNL(int32_t jobType);
    static std::vector<UnitMetaData> GetRarityTypeNL(EUtil::Rarity rarity);
    static std::vector<UnitMetaData> GetTotalUnits();
    static std::optional<UnitAttackTypeMetaData> GetUnitAttackTypeMetaData(int32_t id);
    // The row's icon, or "Icon_Job_Leader" without a row; bSmall inserts "S_" before character 9
    // (25 with bFolderInclude).
    static std::string GetJobIconName(const std::optional<UnitAttackTypeMetaData>& attackType,
                                      bool bFolderInclude, bool bSmall);
    // The player's record of the unit, or a new unowned one; null (after the log) without a row.
    static std::shared_ptr<qoDB::Unitinfo> GetUnitInfo(int32_t unitID);
    static std::optional<UnitStatData> GetUnitStatData(int32_t id);
    static std::optional<UnitNatureData> GetUnitNatureData(int32_t id);
    static std::optional<UnitElevateData> GetUnitElevateData(int32_t elevateId, int32_t grade);
    // No value after the error "[GetUpGradeData] UnitError, id : {id}  grade : {grade}".
    static std::optional<UnitUpgradeData> GetUpGradeData(int32_t id, int32_t grade);
    // The step leading to grade; no value when the unit or the step is missing.
    static std::optional<UnitUpgradeData> GetPrevUpGradeData(int32_t unitID, int32_t grade);
    static int32_t GetPrevUnitGrade(int32_t unitID, int32_t grade);
    static std::optional<UnitStoryMetaData> GetUnitStoryData(int32_t id);
    static std::optional<UnitStatRTData> GetUnitStatRTData(int32_t id, int32_t level);
    // A monster's real-time block of its stat row (isMonster), else the unit's first real-time
    // row; no value when the unit or the row is missing.
    static std::optional<UnitStatRTData> GetUnitStatRTDataByUnitID(int32_t unitID, bool isMonster);
    static std::optional<PVPStatRevisionData> GetPVPStatRevisionData(int32_t level);

    // ---- instance lookups ----
    std::optional<UnitPowerConstantData> GetUnitPowerConstantData(EUtil::UnitJobType jobType) const;
    int32_t GetUnitMaxLevel(int32_t unitID) const;
    std::optional<RTStatRevisionData> GetRTStatRevisionDatas(EUtil::RevType type,
                                                             EUtil::UnitJobType job) const;
    // havePiece plus, for an owned unit, every piece its grade has taken; havePiece when the
    // unit or a needed row is missing (after the row lookups' logs).
    int32_t GetUnitTotalPiece(int32_t unitId, int32_t grade, bool isHave, int32_t havePiece) const;
    int32_t GetUnitLimitLevelFromUnitIdAndGrade(int32_t unitID, int32_t grade) const;
    int32_t GetUnitLimitLevelFromElevateIdAndGrade(int32_t elevateID, int32_t grade) const;
    // Always a row: zeros when none matches.
    std::optional<UnitPowerData> GetUnitPower(EUtil::Rarity rarity, int32_t grade, int32_t level) const;

    // The row of a unit id without copying it; null when absent (or before the first load).
    static const UnitMetaData* FindUnitMetaData(int32_t id);

    // Registers "unit" and "unitUpdate" with the table pipeline and the unit names with the
    // text store's item lookups.
    static void Register();

private:
    template <class Row, class Pred>
    static std::optional<Row> First(Pred pred);
    static UnitMetaData ReadUnitRow(const SocketJSONObject& row);
};
