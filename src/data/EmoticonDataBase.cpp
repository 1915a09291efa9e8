#include "data/EmoticonDataBase.h"

#include <utility>

#include "data/PveTableCells.h"
#include "data/ReadDataManager.h"

using namespace pve_cells;

namespace {

// A text cell that must be present.
std::string Text(const Row& r, std::string_view column) {
    const SocketJSONObject& cell = TableCell::Column(r, column);
    if (!cell.IsString()) throw TableLoadError("column " + std::string(column) + " is no text");
    return std::string(cell.str());
}

EmoticonData ReadEmoticon(const Row& r) {
    EmoticonData d;
    d.id = Int(r, "id");
    d.seq = Int(r, "seq");
    d.type = EnumInt<BattleEmoticonShowType>(r, "type");
    d.showSec = Int(r, "time");
    d.cooltimeSec = Int(r, "coolTime");
    d.textKey = Text(r, "text");
    d.imageName = Text(r, "image");
    d.aniName = Text(r, "aniName");
    return d;
}

}  // namespace

void EmoticonDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<EmoticonData>("EmoticonDataBase", sheets, jData, "emoticon", ReadEmoticon);
    ReplaceDataTable(std::move(sheets));
}

std::vector<EmoticonData> EmoticonDataBase::GetEmoticonDatasFromType(BattleEmoticonShowType showType) const {
    return AllRows<EmoticonData>(*this, [&](const EmoticonData& r) { return r.type == showType; });
}

std::optional<EmoticonData> EmoticonDataBase::GetEmoticonDataFromTypeAndSeq(BattleEmoticonShowType showType,
                                                                            int32_t seq) const {
    return FirstRow<EmoticonData>(*this,
                                  [&](const EmoticonData& r) { return r.type == showType && r.seq == seq; });
}

void EmoticonDataBase::Register() {
    ReadDataManager::RegisterTableReceiver("emoticon",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
}
