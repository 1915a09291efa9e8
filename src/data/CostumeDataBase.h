// Four small tables of the unit screens: costumes ("costume", extended after login by
// "costumeUpdate"), the knights-bond slot unlock conditions ("knightsBondSlotUnlockCondition",
// whose sheet key starts with a capital letter), relics ("relic") and skill symbols ("symbol").
// Every column is required; a cell that cannot be read fails the load and the table keeps what
// it held. Lookups scan in table order and return copies. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/SSDataBase.h"

namespace qoDB {
class ActiveTargetData;
}

struct CostumeData {
    static constexpr std::string_view TypeName = "CostumeData";
    int32_t ID = 0;
    int32_t UnitID = 0;
    std::string NameID;
    std::string Desc;
    std::string MeshName;
    std::string Icon;
    int32_t StoryID = 0;
};

enum class KnightBondUnLock : int32_t {
    None = 0,
    AdventureStageClear = 1,
    TowerOfOrdealsStageClear = 2,
    KnightsRarity = 3,
};

struct KnightsBondData {
    static constexpr std::string_view TypeName = "KnightsBondData";
    int32_t slotId = 0;
    int32_t slotType = 0;
    KnightBondUnLock unlockCondition = KnightBondUnLock::None;
    int32_t unlockConditionValue = 0;
    int32_t priceType = 0;
    int32_t price = 0;
};

struct RelicInfoData {
    static constexpr std::string_view TypeName = "RelicInfoData";
    int32_t relicId = 0;
    std::string descKey;
    int32_t skillId = 0;
};

struct SymbolData {
    static constexpr std::string_view TypeName = "SymbolData";
    int32_t ID = 0;
    std::string name;
    std::string desc;
    std::string icon;
    int32_t openLevel = 0;
};

class CostumeDataBase : public SSDataBase<CostumeDataBase> {
public:
    using ActiveTargets = std::vector<std::shared_ptr<qoDB::ActiveTargetData>>;

    void Delete() override;
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
    // Appends the rows of "costumeUpdate" whose costume an active target of item type 7 names
    // and the table does not hold yet, each once.
    void InitUpdateDataTable(const SocketJSONObject::Ptr& jData, const ActiveTargets& targetDatas);
    using SSDataBase<CostumeDataBase>::InitUpdateDataTable;

    List<CostumeData> CostumeDatabase() const { return GetDataList<CostumeData>(); }
    std::optional<CostumeData> GetCostumeData(int32_t id) const;
    std::vector<CostumeData> GetCostumeDatas(int32_t unitId) const;

    static void Register();
};

class KnightsBondDataBase : public SSDataBase<KnightsBondDataBase> {
public:
    void Delete() override;
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    std::optional<::KnightsBondData> GetKnightBondData(int32_t slotId) const;
    std::vector<::KnightsBondData> GetKnightBondDataList(int32_t slotType) const;

    static void Register();
};

class RelicDataBase : public SSDataBase<RelicDataBase> {
public:
    void Delete() override;
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    List<RelicInfoData> RelicInfoDatas() const { return GetDataList<RelicInfoData>(); }
    std::optional<RelicInfoData> GetRelicInfoData(int32_t id) const;

    static void Register();
};

class SymbolDataBase : public SSDataBase<SymbolDataBase> {
public:
    void Delete() override;
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    List<SymbolData> SkillSymbolDatabase() const { return GetDataList<SymbolData>(); }
    // No value after the error "[GetSkillSymbolData] data is null, id : " + id.
    std::optional<SymbolData> GetSkillSymbolData(int32_t id) const;

    static void Register();
};
