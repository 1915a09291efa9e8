#include "data/InfoDataBase.h"

#include "core/enums/ItemEnums.h"
#include "core/enums/UnitEnums.h"

std::vector<RatioInfoData> InfoDataBase::GetRatioInfoDatas(int32_t id) const {
    std::vector<RatioInfoData> out;
    auto list = GetDataList<RatioInfoData>();
    if (!list) return out;
    for (const RatioInfoData& row : *list)
        if (row.id == id) out.push_back(row);
    return out;
}

std::string InfoDataBase::GetTotalRatioStr(int32_t id, EUtil::Rarity rarity) const {
    auto list = GetDataList<RatioInfoTotalData>();
    if (!list) return {};
    for (const RatioInfoTotalData& row : *list)
        if (row.id == id && row.rarity == rarity) return row.ratioStr;
    return {};
}

void InfoDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    if (auto sheet = TableCell::Sheet(jData, "ratioInfo")) {
        auto list = std::make_shared<std::vector<RatioInfoData>>();
        TableCell::ForEachRow(sheet, "ratioInfo", [&](const SocketJSONObject& row, int) {
            RatioInfoData d;
            d.id = TableCell::Int(row, "id");
            d.type = static_cast<EUtil::RatioInfoType>(TableCell::Int(row, "type"));
            d.entryID = TableCell::Int(row, "entryID");
            d.entryType = TableCell::Int(row, "entryType");
            d.entryValue = TableCell::Float(row, "entryValue");
            d.showCount = TableCell::Flag(row, "number");
            d.ratio = TableCell::Text(row, "ratio");
            d.order = TableCell::Int(row, "order");
            list->push_back(std::move(d));
        });
        sheets.Add<RatioInfoData>(std::move(list));
    }
    if (auto sheet = TableCell::Sheet(jData, "ratioInfoTotal")) {
        auto list = std::make_shared<std::vector<RatioInfoTotalData>>();
        TableCell::ForEachRow(sheet, "ratioInfoTotal", [&](const SocketJSONObject& row, int) {
            RatioInfoTotalData d;
            d.id = TableCell::Int(row, "id");
            d.type = static_cast<EUtil::RatioInfoType>(TableCell::Int(row, "type"));
            d.rarity = static_cast<EUtil::Rarity>(TableCell::Int(row, "rarity"));
            d.ratioStr = TableCell::Text(row, "ratiostr");
            list->push_back(std::move(d));
        });
        sheets.Add<RatioInfoTotalData>(std::move(list));
    }
    ReplaceDataTable(std::move(sheets));
}
