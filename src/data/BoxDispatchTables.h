// The box, dispatch, manufacture and mileage tables:
// - BoxDataBase ("box"): random, time and choice boxes with their display data.
// - DisPatchDatabase ("dispatch"): dispatch missions and their tiers.
// - ManufactureDataBase ("manufacture"): crafting recipes, their sale windows and materials.
// - MileageDataBase ("mileage"): held for the mileage rows; nothing reads them yet.
// Rows are plain values (mileage rows are shared objects); lookups scan in table order.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "data/SSDataBase.h"

struct BoxData {
    static constexpr std::string_view TypeName = "BoxData";
    int32_t id = 0;
    std::string name, desc;
    EUtil::Rarity rarity{};
    EUtil::BoxOpenType openType{};
    EUtil::BoxCutSceneType cutSceneType{};
    EUtil::BoxResultType resultType{};
    int32_t randomBoxRewardId = 0;
    EUtil::BoxRatioOpenType ratioOpen{};
    std::string icon, iconInfo;
    int32_t ratioInfo = 0;
};
struct TimeBoxData {
    static constexpr std::string_view TypeName = "TimeBoxData";
    int32_t id = 0, stageId = 0;
    std::string name, desc;
    EUtil::Rarity rarity{};
    std::string icon;
    std::vector<EUtil::ItemType> rewardItemTypes;
    std::vector<int32_t> rewardItemIds;  // paired with rewardItemTypes by position
    int32_t rewardItemTime = 0;
};
struct ConfirmBoxData {
    static constexpr std::string_view TypeName = "ConfirmBoxData";
    int32_t id = 0;
    std::string name, desc;
    EUtil::Rarity rarity{};
    std::string icon;
    int32_t rewardGroupId = 0;
};
struct DisPatchTierData {
    static constexpr std::string_view TypeName = "DisPatchTierData";
    int32_t id = 0, seq = 0, dispatchGroupId = 0, guideUnit = 0;
    std::string guideTxt;
};
struct DisPatchGroupData {
    static constexpr std::string_view TypeName = "DisPatchGroupData";
    int32_t dispatchGroupId = 0, dispatchId = 0;
    std::string nameId, descId;
    int32_t guideUnit = 0;
    std::string guideTxt;
    std::vector<int32_t> unitLevel;
    int32_t dispatchTime = 0, requestPoint = 0, reward = 0, specialReward = 0, iconType = 0;
    std::string icon;
    int32_t rate = 0;
};
struct ManufactureData {
    static constexpr std::string_view TypeName = "ManufactureData";
    int32_t ID = 0;
    EUtil::ManufactureCategory Category{};
    int32_t Class = 0;
    EUtil::ManufactureTag Tag = EUtil::ManufactureTag::NoTag;
    bool Multi = false;
    int32_t MaxCount = 0;
    EUtil::ItemType ItemType{};
    int32_t ItemID = 0, ItemAmount = 0, MaterialGroupId = 0;
    base::DateTime StartDtm, EndDtm;  // both zero without a start
    int32_t Order = 0;
};
struct ManufactureMaterialData {
    static constexpr std::string_view TypeName = "ManufactureMaterialData";
    int32_t GroupID = 0, Seq = 0;
    EUtil::ItemType ItemType{};
    int32_t ItemID = 0, ItemAmount = 0;
};
struct MileageData {
    static constexpr std::string_view TypeName = "MileageData";
    int32_t id = 0, limitCount = 0, changeAmount = 0;
};

class BoxDataBase : public SSDataBase<BoxDataBase> {
public:
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
    std::optional<BoxData> GetBoxData(int32_t id) const;
    // "Icon_Box_" and the box's rarity name; a box the table lacks reads as rarity None.
    std::string GetBoxSpriteNameFromID(int32_t id) const;
    std::optional<TimeBoxData> GetTimeBoxData(int32_t id) const;
    // Always a row (all zero when none); KeyNotFoundError without the sheet.
    ConfirmBoxData GetConfirmBoxData(int32_t id) const;
    static void Register();
};

class DisPatchDatabase : public SSDataBase<DisPatchDatabase> {
public:
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
    std::optional<DisPatchTierData> GetDispatchTierData(int32_t tier, int32_t dispatchGroupId) const;
    std::optional<DisPatchGroupData> GetDisPatchGroupData(int32_t dispatchId) const;
    static std::string GetTierString(int32_t tier);
    static void Register();
};

class ManufactureDataBase : public SSDataBase<ManufactureDataBase> {
public:
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
    List<ManufactureData> ManufactureDatabase() const { return GetDataList<ManufactureData>(); }
    List<ManufactureMaterialData> ManufactureMaterialDatabase() const {
        return GetDataList<ManufactureMaterialData>();
    }
    // Logs "[ManufactureData] data is null, id : " when absent.
    std::optional<ManufactureData> GetManufactureData(int32_t id) const;
    std::vector<ManufactureMaterialData> GetManufactureMaterialDatas(int32_t groupId) const;
    static void Register();
};

class MileageDataBase : public SSDataBase<MileageDataBase> {
public:
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
    static void Register();
};

// Registers the four files and fills the box names and the crafting lookups of the state.
void RegisterBoxDispatchTables();
