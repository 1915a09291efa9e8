// The records of dispatch (units sent on timed expeditions), manufacture (crafting from
// materials) and the player's house, decorations and work.
//
// Dispatch end times are taken from the device clock when a reply is read, so later checks
// compare with the same clock. A required key that is absent or unreadable throws
// RecordParseError. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/ItemEnums.h"
#include "enums/SocialEnums.h"
#include "enums/UnitEnums.h"
#include "state/ContentTables.h"
#include "data/RecordFields.h"

namespace qoDB {

// ---- dispatch ------------------------------------------------------------------------------------

class UserDispatchData {
public:
    UserDispatchData() = default;
    // "tier", "dispatchId", "point", the array "units" and the two-element array "remain"
    // (total and remaining seconds); the end is now plus the remaining seconds.
    explicit UserDispatchData(const JsonPtr& data);

    int32_t tier = 0;
    int32_t dispatchId = 0;
    int32_t point = 0;
    std::vector<int32_t> units;
    int32_t totalTime = 0;
    int32_t remainTime = 0;
    base::DateTime endTime;
};

class UserDispatchInfo {
public:
    UserDispatchInfo() = default;
    // The reply's "list" array and "refresh" object; with either absent the list stays empty.
    UserDispatchInfo(const JsonPtr& list, const JsonPtr& refresh);

    bool ContainsDispatchUnit(int32_t unitId) const;

    std::vector<std::shared_ptr<UserDispatchData>> userDispatchDataList;
    int32_t refreshCount = 0;
    int32_t refreshCoolTime = 0;
    int32_t nextRefreshTime = 0;
};

class UserDispatchDataSimple {
public:
    UserDispatchDataSimple() = default;
    // The number of elements of "units" and "remain" element 1.
    explicit UserDispatchDataSimple(const JsonPtr& data);

    // Units are out and the end has not come.
    bool IsProcess() const;

    int32_t unitCount = 0;
    int32_t remainTime = 0;
    base::DateTime endTime;
};

class UserDispatchSimpleInfo {
public:
    UserDispatchSimpleInfo() = default;
    explicit UserDispatchSimpleInfo(const JsonPtr& data);

    // Some dispatch with units has ended.
    bool IsComplete() const;

    std::vector<std::shared_ptr<UserDispatchDataSimple>> udSimpleDataList;
};

// ---- manufacture ----------------------------------------------------------------------------------

class ManufactureInfo {
public:
    // "id" and "count"; none for absent data. RecordParseError when the recipe has no row.
    static std::shared_ptr<ManufactureInfo> GetManufactureInfo(const JsonPtr& data);
    static std::shared_ptr<ManufactureInfo> GetManufactureInfo(int32_t id, int32_t count);

    // How many more can be made now: at most 100 at once, each material's held amount divided
    // by its amount per craft, and a limited recipe's remaining count; never negative.
    int32_t GetLeftMaxCount() const;
    void SetCount(int32_t count);
    bool IsMakeable() const { return LeftMaxCount > 0; }

    int32_t Count = 0;
    int32_t Id = 0;
    ManufactureRow Data;
    std::vector<ManufactureMaterialRow> MaterialDatas;
    bool IsLimit = false;
    int32_t LeftMaxCount = 0;

private:
    void Fill(int32_t id, int32_t count);
};

// ---- house, decorations and work (data holders) --------------------------------------------------------

class UserHouse {
public:
    int64_t UserId = 0;
    int32_t HouseId = 0, OpenFloor = 0, Comfort = 0, MaxComfort = 0, DecoSetComfort = 0;
    bool Favorite = false;
    base::DateTime UpdateDtm;
};

class UserHouseDeco {
public:
    UserHouseDeco() = default;
    // Copies the placement; the counts start at 0.
    UserHouseDeco(const UserHouseDeco& other);
    UserHouseDeco& operator=(const UserHouseDeco&) = default;

    int32_t Id = 0;
    int64_t UserId = 0;
    int32_t HouseId = 0, DecoId = 0, Floor = 0;
    bool IsReverse = false;
    int32_t h = 0, v = 0, z = 0;
    int32_t Count = 0, AllComfort = 0, AllGrade = 0;
};

class UserHouseDecoSet {
public:
    int64_t UserId = 0;
    int32_t HouseId = 0, DecoSetId = 0, DecoSetComfort = 0;
};

class UserHouseUnit {
public:
    bool IsLeader() const { return UnitType == EUtil::UnitType::LEADER; }

    int64_t UserId = 0;
    int32_t HouseId = 0, UnitId = 0, Condition = 0, RecoveryMinute = 0;
    base::DateTime JoinDtm, RecoveryStartDtm, RecoveryEndDtm;
    int32_t Grade = 0;
    EUtil::UnitType UnitType{};
    EUtil::Rarity Rarity = EUtil::Rarity::Normal;
    EUtil::UnitJobType UnitJobType = EUtil::UnitJobType::NONE;
    int32_t MaxCondition = 0;
};

class UserDeco {
public:
    int32_t DecoId = 0;
    base::DateTime CreateDtm;
    EUtil::DecoCategory Category = EUtil::DecoCategory::NONE;
};

class UserDecoItem {
public:
    int32_t UnitId = 0, DecoId = 0;
    EUtil::DecoCategory Category = EUtil::DecoCategory::NONE;
    int32_t X = 0, Y = 0, Z = 0, Angle = 0, EquipUnitId = 0;
};

class UserWork {
public:
    int64_t UserId = 0;
    int32_t SlotId = 0, WorkId = 0, RewardId1 = 0, RewardId2 = 0, RewardId3 = 0;
    base::DateTime StartDtm, EndDtm, ResetDtm;
};

class Work {
public:
    int32_t Id = 0, GroupId = 0;
    std::string Name, Desc;
    int32_t Condition = 0, WorkMinute = 0, UnitConditionGroupId = 0, ArenaGrade = 0, Rate = 0;
    EUtil::CurrencyType Currency = EUtil::CurrencyType::None;
    int32_t Price = 0, RewardGroupId = 0;
    base::DateTime StartDtm, EndDtm;
};

class WorkReward {
public:
    int32_t Id = 0;
    EUtil::ItemType ItemType = EUtil::ItemType::None;
    int32_t ItemId = 0, Count = 0;
};

class WorkSlot {
public:
    int32_t Id = 0, OpenAranaGrade = 0;
    EUtil::CurrencyType Currency = EUtil::CurrencyType::None;
    int32_t Price = 0;
};

class WorkUnitCondition {
public:
    int32_t Id = 0, GroupId = 0, Order = 0, Count = 0;
    EUtil::UnitGrade UnitGrade{};
    int32_t UnitConditionParam = 0;
};

class UserWorkUnit {
public:
    int64_t UserId = 0;
    int32_t SlotId = 0, UnitId = 0, UnitConditionId = 0;
};

class UserWorkUnitResult {
public:
    int32_t UnitId = 0;
    base::DateTime EndWorkDtm;
};

class UserWorkResult {
public:
    std::shared_ptr<qoDB::UserWork> UserWork;
    std::shared_ptr<qoDB::WorkSlot> WorkSlot;
    std::shared_ptr<qoDB::Work> Work;
    std::shared_ptr<WorkReward> WorkReward1, WorkReward2, WorkReward3;
    std::vector<std::shared_ptr<WorkUnitCondition>> WorkUnitConditions;
    std::vector<std::shared_ptr<UserWorkUnit>> UserWorkUnits;
};

}  // namespace qoDB
