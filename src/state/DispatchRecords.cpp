/*
 * Builds the dispatch and manufacture records from server JSON and answers questions about them.
 * Constructors leave a record at its defaults when the data is absent, but malformed required
 * parts throw RecordParseError. Dispatch records turn the remaining seconds into an end time on
 * the local clock, which the simple records later compare with the current time. ManufactureInfo
 * joins a recipe's table rows with the player's stock and stores how many more can be made.
 */
#include "state/DispatchRecords.h"

#include <algorithm>

#include "enums/ItemEnums.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/qoTables.h"

namespace qoDB {

using namespace RecordFields;

namespace {

// An array member that must be present.
const SocketJSONObject& ArrayOf(const SocketJSONObject& data, std::string_view key) {
    const SocketJSONObject& value = Member(data, key);
    if (!value.IsArray()) throw RecordParseError("key \"" + std::string(key) + "\": not an array");
    return value;
}

int32_t ElementInt(const SocketJSONObject& array, int index, std::string_view key) {
    JsonPtr e = array[index];
    if (!e) throw RecordParseError("key \"" + std::string(key) + "\": no element " + std::to_string(index));
    return IntOf(*e, key);
}

}  // namespace

// ---- dispatch ------------------------------------------------------------------------------------------

UserDispatchData::UserDispatchData(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    const SocketJSONObject& d = *data;
    ReadFields(d, *this, Req("tier", &UserDispatchData::tier),
               Req("dispatchId", &UserDispatchData::dispatchId), Req("point", &UserDispatchData::point));
    // Null elements are skipped, so units can be shorter than the array received.
    for (const auto& e : ArrayOf(d, "units").list())
        if (e) units.push_back(IntOf(*e, "units"));
    const SocketJSONObject& remain = Member(d, "remain");
    // The array holds the total first, then the rest: [3600, 900] gives totalTime 3600, remainTime
    // 900 and an endTime 900 seconds after this moment.
    totalTime = ElementInt(remain, 0, "remain");
    remainTime = ElementInt(remain, 1, "remain");
    endTime = StateServices::LocalNow().AddSeconds(remainTime);
}

UserDispatchInfo::UserDispatchInfo(const JsonPtr& list, const JsonPtr& refresh) {
    if (IsAbsent(list) || IsAbsent(refresh)) return;
    std::vector<std::shared_ptr<UserDispatchData>> read;
    // An entry that fails to parse throws and fails the whole construction, while an absent entry
    // still adds a default record.
    for (const auto& e : list->list()) read.push_back(std::make_shared<UserDispatchData>(e));
    ReadFields(*refresh, *this, Req("count", &UserDispatchInfo::refreshCount),
               Req("coolTime", &UserDispatchInfo::refreshCoolTime));
    userDispatchDataList = std::move(read);
}

bool UserDispatchInfo::ContainsDispatchUnit(int32_t unitId) const {
    return std::any_of(userDispatchDataList.begin(), userDispatchDataList.end(), [&](const auto& d) {
        return d && std::find(d->units.begin(), d->units.end(), unitId) != d->units.end();
    });
}

UserDispatchDataSimple::UserDispatchDataSimple(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    unitCount = ArrayOf(*data, "units").Count();
    remainTime = ElementInt(Member(*data, "remain"), 1, "remain");
    endTime = StateServices::LocalNow().AddSeconds(remainTime);
}

bool UserDispatchDataSimple::IsProcess() const {
    // At exactly endTime the difference is 0 and the dispatch no longer counts as running;
    // IsComplete takes over at that same point.
    return unitCount >= 1 && (endTime - StateServices::LocalNow()).TotalSeconds() > 0;
}

UserDispatchSimpleInfo::UserDispatchSimpleInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    for (const auto& e : data->list())
        udSimpleDataList.push_back(std::make_shared<UserDispatchDataSimple>(e));
}

bool UserDispatchSimpleInfo::IsComplete() const {
    // The time is read once so that all entries are compared with the same moment; one finished
    // dispatch is enough.
    const base::DateTime now = StateServices::LocalNow();
    return std::any_of(udSimpleDataList.begin(), udSimpleDataList.end(), [&](const auto& d) {
        return d && d->unitCount >= 1 && (d->endTime - now).TotalSeconds() <= 0;
    });
}

// ---- manufacture
// ---------------------------------------------------------------------------------------------

void ManufactureInfo::Fill(int32_t id, int32_t count) {
    Id = id;
    auto row = ContentTables::GetManufactureData(id);
    if (!row) throw RecordParseError("no manufacture row for recipe " + std::to_string(id));
    Data = *row;
    MaterialDatas = ContentTables::GetManufactureMaterialDatas(Data.MaterialGroupId);
    IsLimit = Data.MaxCount != 0;
    Count = count;
    LeftMaxCount = GetLeftMaxCount();
}

std::shared_ptr<ManufactureInfo> ManufactureInfo::GetManufactureInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    auto info = std::make_shared<ManufactureInfo>();
    const int32_t id = Int(*data, "id");
    const int32_t count = Int(*data, "count");
    info->Fill(id, count);
    return info;
}

std::shared_ptr<ManufactureInfo> ManufactureInfo::GetManufactureInfo(int32_t id, int32_t count) {
    auto info = std::make_shared<ManufactureInfo>();
    info->Fill(id, count);
    return info;
}

// The scarcest material sets the cap. Owning 25 of a material that costs 10 allows 2, and 90 of
// one that costs 30 allows 3, so the cap is 2. With MaxCount 5 and Count 4 the limit is 1, and the
// result is 1.
int32_t ManufactureInfo::GetLeftMaxCount() const {
    // No result exceeds 100, even for a recipe without materials or without a MaxCount.
    int64_t cap = 100;
    const qoTables* lt = RPro::LT();
    for (const auto& m : MaterialDatas) {
        int64_t owned = 0;
        if (lt)
            owned = m.ItemType == EUtil::ItemType::EquipItem ? lt->GetEquipmentItemCount(m.ItemID, 0)
                                                             : lt->GetItemCount(m.ItemType, m.ItemID);
        // The test on ItemAmount avoids a division by zero; such a material allows 0 and so brings
        // the whole result to 0. The same happens without player state, as owned stays 0.
        const int64_t allows = owned >= 1 && m.ItemAmount != 0 ? owned / m.ItemAmount : 0;
        cap = std::min(cap, allows);
    }
    const int64_t limit = Data.MaxCount != 0 ? static_cast<int64_t>(Data.MaxCount) - Count : cap;
    // A Count above MaxCount makes the limit negative, which is returned as 0.
    const int64_t left = std::min(limit, cap);
    return left < 0 ? 0 : static_cast<int32_t>(left);
}

// LeftMaxCount is a stored result, so changing Count must recompute it. A change in the player's
// materials alone does not update it.
void ManufactureInfo::SetCount(int32_t count) {
    Count = count;
    LeftMaxCount = GetLeftMaxCount();
}

// ---- house
// ------------------------------------------------------------------------------------------------------

UserHouseDeco::UserHouseDeco(const UserHouseDeco& other)
    : Id(other.Id),
      UserId(other.UserId),
      HouseId(other.HouseId),
      DecoId(other.DecoId),
      Floor(other.Floor),
      IsReverse(other.IsReverse),
      h(other.h),
      v(other.v),
      z(other.z) {}

}  // namespace qoDB
