/*
 * Loads four independent tables and answers lookups on them. For each table a column list ties
 * sheet columns to struct members, a small reader applies it to a row, and InitDataTable swaps the
 * finished sheet into the store. Register connects the file receivers to the shared instances, so
 * it has to run before the files are delivered. Costumes alone have a second path, which appends
 * rows to the list already stored, and they also supply text keys to the localization.
 */
#include "data/CostumeDataBase.h"

#include <algorithm>

#include "enums/ItemEnums.h"
#include "data/ReadDataManager.h"
#include "data/TableCellRules.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "data/ActiveTargetData.h"

namespace {

using base::rows::Col;

// The strings are the sheet's column names and must match it exactly; the members they fill can be
// renamed freely.
const auto kCostumeColumns = base::rows::Columns(
    Col("id", &CostumeData::ID), Col("unitId", &CostumeData::UnitID), Col("nameId", &CostumeData::NameID),
    Col("desc", &CostumeData::Desc), Col("meshName", &CostumeData::MeshName), Col("icon", &CostumeData::Icon),
    Col("storyId", &CostumeData::StoryID));
const auto kKnightsBondColumns =
    base::rows::Columns(Col("slotId", &KnightsBondData::slotId), Col("slotType", &KnightsBondData::slotType),
                        Col("unlockCondition", &KnightsBondData::unlockCondition),
                        Col("unlockConditionValue", &KnightsBondData::unlockConditionValue),
                        Col("priceType", &KnightsBondData::priceType), Col("price", &KnightsBondData::price));
const auto kRelicColumns =
    base::rows::Columns(Col("relicId", &RelicInfoData::relicId), Col("descKey", &RelicInfoData::descKey),
                        Col("skillId", &RelicInfoData::skillId));
// The icon column is called "iconName" in this sheet, but "icon" in the costume sheet.
const auto kSymbolColumns = base::rows::Columns(
    Col("id", &SymbolData::ID), Col("name", &SymbolData::name), Col("desc", &SymbolData::desc),
    Col("iconName", &SymbolData::icon), Col("openLevel", &SymbolData::openLevel));

// These readers give each column list the row-in, struct-out form that the sheet helpers take.
// This one serves both the full load and the later update, so both costume sheets need the same
// columns.
CostumeData ReadCostume(const SocketJSONObject& r) {
    return kCostumeColumns.Read<CostumeData>(r);
}
KnightsBondData ReadKnightsBond(const SocketJSONObject& r) {
    return kKnightsBondColumns.Read<KnightsBondData>(r);
}
RelicInfoData ReadRelic(const SocketJSONObject& r) {
    return kRelicColumns.Read<RelicInfoData>(r);
}
SymbolData ReadSymbol(const SocketJSONObject& r) {
    return kSymbolColumns.Read<SymbolData>(r);
}

// One sheet per file: the whole load reads it, then replaces the store.
template <class Row, class ReadRow>
SSDataSheets OneSheet(const SocketJSONObject::Ptr& doc, std::string_view key, ReadRow read) {
    // The key names the sheet inside the document, which need not be the name the file is
    // registered under.
    SSDataSheets sheets;
    table_cells::AddSheet<Row>(sheets, doc, key, read);
    return sheets;
}

}  // namespace

// ---- CostumeDataBase
// ---------------------------------------------------------------------------------------

void CostumeDataBase::Delete() {
    SSDataBase<CostumeDataBase>::Delete();
}

void CostumeDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    ReplaceDataTable(OneSheet<CostumeData>(jData, "costume", ReadCostume));
}

void CostumeDataBase::InitUpdateDataTable(const SocketJSONObject::Ptr& jData,
                                          const ActiveTargets& targetDatas) {
    // The update is read in full before the stored list is touched, so a cell that throws cannot
    // leave it half applied.
    auto delta = table_cells::ReadSheet<CostumeData>(jData, "costumeUpdate", ReadCostume);
    if (!delta) return;
    // This takes hold of the stored list itself, not a copy, so rows appended below are seen by
    // everyone who shares the list.
    std::optional<List<CostumeData>> table =
        dataTable ? dataTable->Find<CostumeData>(SSDataSheets::KeyOf<CostumeData>()) : std::nullopt;
    // With no costume table loaded the update is dropped and not kept for later, so the full table
    // has to come first.
    if (!table || !*table) return;
    for (const auto& row : **delta) {
        // The target list may contain null pointers, hence the test of t before its fields are
        // read.
        const bool named = std::any_of(targetDatas.begin(), targetDatas.end(), [&](const auto& t) {
            return t && t->type == EUtil::ItemType::CostumeItem && t->id == row.ID;
        });
        // The list is searched again for every row, so it includes rows appended earlier in this
        // loop: of two update rows with ID 9, the second finds the first and is skipped. A costume
        // already held keeps its old row, even if the update's columns differ. The iterators must
        // also be taken afresh, because push_back may move the list's storage.
        const bool held = std::any_of((*table)->begin(), (*table)->end(),
                                      [&](const CostumeData& c) { return c.ID == row.ID; });
        // Each new costume once, however many targets name it or rows repeat it.
        if (named && !held) (*table)->push_back(row);
    }
}

std::optional<CostumeData> CostumeDataBase::GetCostumeData(int32_t id) const {
    return SSDataSheets::First(CostumeDatabase(), [&](const CostumeData& r) { return r.ID == id; });
}

std::vector<CostumeData> CostumeDataBase::GetCostumeDatas(int32_t unitId) const {
    return SSDataSheets::All(CostumeDatabase(), [&](const CostumeData& r) { return r.UnitID == unitId; });
}

void CostumeDataBase::Register() {
    // The receivers ask for the instance through I() on each delivery instead of capturing one, so
    // they hold no pointer that could go stale.
    ReadDataManager::RegisterTableReceiver("costume",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
    ReadDataManager::RegisterDeltaReceiver(
        "costumeUpdate",
        [](const SocketJSONObject::Ptr& d, const ActiveTargets& t) { I().InitUpdateDataTable(d, t); });
    // The localization reaches costume texts through this function, with no direct call to this
    // class. It gets the row's NameID and Desc as keys, or nothing for an unknown id.
    qoLocalization::itemTables().costume = [](int32_t id) -> std::optional<qoLocalization::ItemTextKeys> {
        auto row = I().GetCostumeData(id);
        if (!row) return std::nullopt;
        return qoLocalization::ItemTextKeys{row->NameID, row->Desc};
    };
}

// ---- KnightsBondDataBase
// -----------------------------------------------------------------------------------

void KnightsBondDataBase::Delete() {
    SSDataBase<KnightsBondDataBase>::Delete();
}

void KnightsBondDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    ReplaceDataTable(OneSheet<KnightsBondData>(jData, "KnightsBondSlotUnlockCondition", ReadKnightsBond));
}

std::optional<KnightsBondData> KnightsBondDataBase::GetKnightBondData(int32_t slotId) const {
    return SSDataSheets::First(GetDataList<KnightsBondData>(),
                   [&](const KnightsBondData& r) { return r.slotId == slotId; });
}

std::vector<KnightsBondData> KnightsBondDataBase::GetKnightBondDataList(int32_t slotType) const {
    return SSDataSheets::All(GetDataList<KnightsBondData>(),
                 [&](const KnightsBondData& r) { return r.slotType == slotType; });
}

void KnightsBondDataBase::Register() {
    ReadDataManager::RegisterTableReceiver("knightsBondSlotUnlockCondition",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
}

// ---- RelicDataBase
// ------------------------------------------------------------------------------------------

void RelicDataBase::Delete() {
    SSDataBase<RelicDataBase>::Delete();
}

void RelicDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    // The file is registered as "relic", but the sheet inside it is called "relicInfo".
    ReplaceDataTable(OneSheet<RelicInfoData>(jData, "relicInfo", ReadRelic));
}

std::optional<RelicInfoData> RelicDataBase::GetRelicInfoData(int32_t id) const {
    return SSDataSheets::First(RelicInfoDatas(), [&](const RelicInfoData& r) { return r.relicId == id; });
}

void RelicDataBase::Register() {
    ReadDataManager::RegisterTableReceiver("relic",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
}

// ---- SymbolDataBase
// ------------------------------------------------------------------------------------------

void SymbolDataBase::Delete() {
    SSDataBase<SymbolDataBase>::Delete();
}

void SymbolDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    ReplaceDataTable(OneSheet<SymbolData>(jData, "symbol", ReadSymbol));
}

std::optional<SymbolData> SymbolDataBase::GetSkillSymbolData(int32_t id) const {
    auto row = SSDataSheets::First(SkillSymbolDatabase(), [&](const SymbolData& r) { return r.ID == id; });
    // The other single-row lookups here report a miss only through their empty result; this one
    // also logs it. The caller still gets the empty result and must test it.
    if (!row) Debug::LogError("[GetSkillSymbolData] data is null, id : " + std::to_string(id));
    return row;
}

void SymbolDataBase::Register() {
    ReadDataManager::RegisterTableReceiver("symbol",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
}
