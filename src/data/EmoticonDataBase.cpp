/*
 * Loads the "emoticon" table and answers battle lookups over it, by kind or by kind and seq.
 * Register ties InitDataTable to the table name; when data arrives, ReadEmoticon turns each raw
 * row into an EmoticonData through the column list, and both lookups scan the rows stored that
 * way.
 */
#include "data/EmoticonDataBase.h"

#include <utility>

#include "data/PveTableCells.h"
#include "data/ReadDataManager.h"

using namespace pve_cells;

namespace {

using base::rows::Cell;
using base::rows::Col;

constexpr auto kEmoticonColumns = base::rows::Columns(
    Col("id", &EmoticonData::id), Col("seq", &EmoticonData::seq), Col("type", &EmoticonData::type),
    Col("time", &EmoticonData::showSec), Col("coolTime", &EmoticonData::cooltimeSec),
    Col<Cell::StrictText>("text", &EmoticonData::textKey),
    Col<Cell::StrictText>("image", &EmoticonData::imageName),
    Col<Cell::StrictText>("aniName", &EmoticonData::aniName));

EmoticonData ReadEmoticon(const Row& r) {
    return kEmoticonColumns.Read<EmoticonData>(r);
}

}  // namespace

void EmoticonDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    // Filled apart from the live data, so a row that throws while being read leaves before
    // ReplaceDataTable runs.
    SSDataSheets sheets;
    AddSheet<EmoticonData>("EmoticonDataBase", sheets, jData, "emoticon", ReadEmoticon);
    ReplaceDataTable(std::move(sheets));
}

std::vector<EmoticonData> EmoticonDataBase::GetEmoticonDatasFromType(BattleEmoticonShowType showType) const {
    return AllRows<EmoticonData>(*this, [&](const EmoticonData& r) { return r.type == showType; });
}

std::optional<EmoticonData> EmoticonDataBase::GetEmoticonDataFromTypeAndSeq(BattleEmoticonShowType showType,
                                                                            int32_t seq) const {
    // Both tests are needed because seq counts within a kind: a Text row and an Emotion row may
    // share seq 1.
    return FirstRow<EmoticonData>(*this,
                                  [&](const EmoticonData& r) { return r.type == showType && r.seq == seq; });
}

void EmoticonDataBase::Register() {
    ReadDataManager::RegisterTableReceiver("emoticon",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
}
