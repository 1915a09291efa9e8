/*
 * Loads the box, dispatch, manufacture and mileage tables and serves lookups over them. Each
 * database reads its sheets into a temporary set and then replaces what it held.
 * RegisterBoxDispatchTables does more than register the files: it also fills callbacks in
 * qoLocalization and ContentSheets, through which other code gets item text keys and manufacture
 * rows without calling these databases directly. Those callbacks query the databases at the time
 * of each call.
 */
#include "data/BoxDispatchTables.h"

#include <utility>

#include "enums/UnitEnums.h"
#include "data/ReadDataManager.h"
#include "data/TableRows.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "data/ContentRows.h"

using namespace table_rows;
using rows::Cell;
using rows::Col;

namespace {

using BD = BoxData;
// Here iconInfo alone goes through OptOr, with an empty string as its fallback; the other columns
// are read as ordinary ones.
const auto kBox = rows::Columns(Col("id", &BD::id), Col("name", &BD::name), Col("desc", &BD::desc),
                                Col("rarity", &BD::rarity), Col("openType", &BD::openType),
                                Col("cutSceneType", &BD::cutSceneType), Col("resultType", &BD::resultType),
                                Col("randomBoxRewardId", &BD::randomBoxRewardId),
                                Col("ratioOpen", &BD::ratioOpen), Col("icon", &BD::icon),
                                rows::OptOr("iconInfo", &BD::iconInfo, ""), Col("ratioInfo", &BD::ratioInfo));
using TB = TimeBoxData;
const auto kTimeBox = rows::Columns(
    Col("id", &TB::id), Col("stageId", &TB::stageId), Col("name", &TB::name), Col("desc", &TB::desc),
    Col("rarity", &TB::rarity), Col("icon", &TB::icon),
    Col<Cell::NonEmpty>("rewardItemType", &TB::rewardItemTypes),
    Col<Cell::NonEmpty>("rewardItemId", &TB::rewardItemIds), Col("rewardItemTime", &TB::rewardItemTime));
using CB = ConfirmBoxData;
const auto kConfirmBox = rows::Columns(Col("id", &CB::id), Col("name", &CB::name), Col("desc", &CB::desc),
                                       Col("rarity", &CB::rarity), Col("icon", &CB::icon),
                                       Col("rewardGroupId", &CB::rewardGroupId));
using DT = DisPatchTierData;
const auto kTier =
    rows::Columns(Col("id", &DT::id), Col("seq", &DT::seq), Col("dispatchGroupId", &DT::dispatchGroupId),
                  Col("guideUnit", &DT::guideUnit), Col("guideTxt", &DT::guideTxt));
using DG = DisPatchGroupData;
const auto kGroup =
    rows::Columns(Col("dispatchGroupId", &DG::dispatchGroupId), Col("dispatchId", &DG::dispatchId),
                  Col("nameId", &DG::nameId), Col("descId", &DG::descId), Col("guideUnit", &DG::guideUnit),
                  Col("guideTxt", &DG::guideTxt), Col<Cell::NonEmpty>("unitLevel", &DG::unitLevel),
                  Col("dispatchTime", &DG::dispatchTime), Col("requestPoint", &DG::requestPoint),
                  Col("reward", &DG::reward), Col("specialReward", &DG::specialReward),
                  Col("iconType", &DG::iconType), Col("icon", &DG::icon), Col("rate", &DG::rate));
using MD = ManufactureData;
// This list leaves out the two dates, because whether they are read at all depends on the row.
// ReadManufacture adds them.
const auto kManufacture = rows::Columns(
    Col("id", &MD::ID), Col("category", &MD::Category), Col("class", &MD::Class), Col("tag", &MD::Tag),
    Col<Cell::Flag1>("multi", &MD::Multi), Col("maxCount", &MD::MaxCount), Col("itemType", &MD::ItemType),
    Col("itemId", &MD::ItemID), Col("itemAmount", &MD::ItemAmount),
    Col("materialGroupId", &MD::MaterialGroupId), Col("order", &MD::Order));

// Reads the fixed columns first and then decides on the sale window, so a row without a start
// keeps the default values of both dates.
ManufactureData ReadManufacture(const Json& row) {
    auto r = kManufacture.Read<ManufactureData>(row);
    // Without a start the recipe has no sale window and the end is not read.
    auto start = row.GetField("startDtm");
    // A missing field and an empty cell are treated alike, and the missing case is tested first
    // because the second test dereferences the field. Once a start is present, endDtm is read as
    // well, with no emptiness test of its own.
    if (start && !rows::TextOf(*start).empty()) {
        r.StartDtm = ExactDate(row, "startDtm");
        r.EndDtm = ExactDate(row, "endDtm");
    }
    return r;
}
using MM = ManufactureMaterialData;
const auto kMaterial =
    rows::Columns(Col("groupId", &MM::GroupID), Col("seq", &MM::Seq), Col("itemType", &MM::ItemType),
                  Col("itemId", &MM::ItemID), Col("itemAmount", &MM::ItemAmount));
using ML = MileageData;
const auto kMileage = rows::Columns(Col("id", &ML::id), Col("limitCount", &ML::limitCount),
                                    Col("changeAmount", &ML::changeAmount));

// Works for any row type with name and desc, so the box kinds share one conversion. It passes on
// the stored keys and does not translate them, and a missing row stays a missing result.
template <class R>
std::optional<qoLocalization::ItemTextKeys> Names(const std::optional<R>& row) {
    if (!row) return std::nullopt;
    return qoLocalization::ItemTextKeys{row->name, row->desc};
}

}  // namespace

void BoxDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    // The three box sheets are swapped in together at the end, so an exception while reading one
    // of them leaves the earlier set in place.
    SSDataSheets sheets;
    AddSheet<BoxData>(sheets, jData, "box", kBox);
    AddSheet<TimeBoxData>(sheets, jData, "timeBox", kTimeBox);
    AddSheet<ConfirmBoxData>(sheets, jData, "confirmBox", kConfirmBox);
    ReplaceDataTable(std::move(sheets));
}
std::optional<BoxData> BoxDataBase::GetBoxData(int32_t id) const {
    return FirstRow<BoxData>(*this, [&](const BoxData& r) { return r.id == id; });
}
// Builds the name from the rarity alone, so boxes of equal rarity share a sprite. An unknown id is
// not an error: it gives the name for Rarity::None.
std::string BoxDataBase::GetBoxSpriteNameFromID(int32_t id) const {
    auto box = GetBoxData(id);
    return "Icon_Box_" + base::EnumToString(box ? box->rarity : EUtil::Rarity::None);
}
std::optional<TimeBoxData> BoxDataBase::GetTimeBoxData(int32_t id) const {
    return FirstRow<TimeBoxData>(*this, [&](const TimeBoxData& r) { return r.id == id; });
}
// Returns a plain row where the other two box lookups return an optional, so a miss cannot be seen
// from the return type.
ConfirmBoxData BoxDataBase::GetConfirmBoxData(int32_t id) const {
    return GetDataByCondition<ConfirmBoxData>([&](const ConfirmBoxData& r) { return r.id == id; });
}
void BoxDataBase::Register() {
    RegisterFile<BoxDataBase>("box");
}

void DisPatchDatabase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<DisPatchTierData>(sheets, jData, "dispatchTier", kTier);
    AddSheet<DisPatchGroupData>(sheets, jData, "dispatchGroup", kGroup);
    ReplaceDataTable(std::move(sheets));
}
// The tier is compared with seq and not with the row's id. Both arguments are needed, as the same
// seq can occur in several dispatch groups.
std::optional<DisPatchTierData> DisPatchDatabase::GetDispatchTierData(int32_t tier,
                                                                      int32_t dispatchGroupId) const {
    return FirstRow<DisPatchTierData>(*this, [&](const DisPatchTierData& r) {
        return r.seq == tier && r.dispatchGroupId == dispatchGroupId;
    });
}
// Searches by dispatchId, although the rows also carry a dispatchGroupId; the first matching row
// in table order is returned.
std::optional<DisPatchGroupData> DisPatchDatabase::GetDisPatchGroupData(int32_t dispatchId) const {
    return FirstRow<DisPatchGroupData>(
        *this, [&](const DisPatchGroupData& r) { return r.dispatchId == dispatchId; });
}
// Maps tiers 1 to 4 to their letters, so 2 gives "A". Any other number, such as 0 or 5, gives an
// empty string and not an error.
std::string DisPatchDatabase::GetTierString(int32_t tier) {
    switch (tier) {
        case 1:
            return "S";
        case 2:
            return "A";
        case 3:
            return "B";
        case 4:
            return "C";
        default:
            return {};
    }
}
void DisPatchDatabase::Register() {
    RegisterFile<DisPatchDatabase>("dispatch");
}

void ManufactureDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<ManufactureData>(sheets, jData, "manufactureItem", ReadManufacture);
    AddSheet<ManufactureMaterialData>(sheets, jData, "manufactureMaterial", kMaterial);
    ReplaceDataTable(std::move(sheets));
}
std::optional<ManufactureData> ManufactureDataBase::GetManufactureData(int32_t id) const {
    auto row = FirstRow<ManufactureData>(*this, [&](const ManufactureData& r) { return r.ID == id; });
    // The miss is only logged. The caller still gets an empty optional and has to check it.
    if (!row) Debug::LogError("[ManufactureData] data is null, id : " + std::to_string(id));
    return row;
}
// An unknown group gives an empty list without a log line, unlike the recipe lookup above.
std::vector<ManufactureMaterialData> ManufactureDataBase::GetManufactureMaterialDatas(int32_t groupId) const {
    return AllRows<ManufactureMaterialData>(
        *this, [&](const ManufactureMaterialData& r) { return r.GroupID == groupId; });
}
void ManufactureDataBase::Register() {
    RegisterFile<ManufactureDataBase>("manufacture");
}

void MileageDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    // Mileage rows are stored as shared pointers, unlike the plain values of the other sheets.
    // Whoever copies such a pointer shares the row, so a change made through one is seen through
    // all. Code that reads this sheet has to ask for the pointer type too.
    AddSheet<std::shared_ptr<MileageData>>(sheets, jData, "mileage", [](const Json& row) {
        return std::make_shared<MileageData>(kMileage.Read<MileageData>(row));
    });
    ReplaceDataTable(std::move(sheets));
}
void MileageDataBase::Register() {
    RegisterFile<MileageDataBase>("mileage");
}

// Registers the four databases and then installs the callbacks. Setting a callback replaces the
// one held before, so running this again leaves one of each.
void RegisterBoxDispatchTables() {
    BoxDataBase::Register();
    DisPatchDatabase::Register();
    ManufactureDataBase::Register();
    MileageDataBase::Register();
    // This must be a reference. Assigning to a copy would leave the callbacks that other code
    // calls unset.
    auto& names = qoLocalization::itemTables();
    names.box = [](int32_t id) { return Names(BoxDataBase::I().GetBoxData(id)); };
    names.timeBox = [](int32_t id) { return Names(BoxDataBase::I().GetTimeBoxData(id)); };
    // The row is wrapped because Names deduces its row type from an optional and would not accept
    // a plain row. The wrapper always holds a value, so this callback does not report an unknown
    // id as missing, unlike the two above.
    names.confirmBox = [](int32_t id) {
        return Names(std::optional<ConfirmBoxData>(BoxDataBase::I().GetConfirmBoxData(id)));
    };
    auto& h = qoDB::ContentSheets::hooks();
    // Copies every recipe into the row type of ContentSheets on each call, so the result stays
    // valid when the table is later replaced, but repeated calls repeat the work.
    h.manufactureDatas = [] {
        std::vector<qoDB::ManufactureRow> out;
        const auto rows = ManufactureDataBase::I().ManufactureDatabase();
        // The values are matched to ManufactureRow by position. Many neighbours are numbers, so a
        // changed field order there could compile and still fill the wrong fields. Multi is turned
        // back from a flag into 1 or 0.
        for (const ManufactureData& d : *rows)
            out.push_back({d.ID, d.Category, d.Class, d.Tag, d.Multi ? 1 : 0, d.MaxCount, d.ItemType,
                           d.ItemID, d.ItemAmount, d.MaterialGroupId, d.StartDtm, d.EndDtm, d.Order});
        return out;
    };
    // The group filter is applied by GetManufactureMaterialDatas; this callback only converts its
    // rows, again by position.
    h.manufactureMaterialDatas = [](int32_t groupId) {
        std::vector<qoDB::ManufactureMaterialRow> out;
        for (const ManufactureMaterialData& d : ManufactureDataBase::I().GetManufactureMaterialDatas(groupId))
            out.push_back({d.GroupID, d.Seq, d.ItemType, d.ItemID, d.ItemAmount});
        return out;
    };
}
