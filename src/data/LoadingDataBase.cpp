#include "data/LoadingDataBase.h"

std::vector<LoadingData> LoadingDataBase::GetLoadingDatas(int32_t tuto, int32_t contentsId) const {
    std::vector<LoadingData> out;
    auto list = GetDataList<LoadingData>();
    if (!list) return out;
    for (const LoadingData& row : *list)
        if (row.contentsId == contentsId && row.isTutorial == tuto) out.push_back(row);
    return out;
}

std::vector<LoadingData> LoadingDataBase::GetLoadingDatas(int32_t c) const {
    std::vector<LoadingData> out;
    auto list = GetDataList<LoadingData>();
    if (!list) return out;
    for (const LoadingData& row : *list)
        if (row.contentsId == 0 && row.chapterId == c) out.push_back(row);
    return out;
}

namespace {
// A present, non-empty column split at "|" and read as floats.
std::optional<std::vector<float>> Floats(const SocketJSONObject& row, std::string_view column) {
    auto text = TableCell::OptionalText(row, column);
    if (!text || text->empty()) return std::nullopt;
    std::vector<float> values;
    auto parts = TableCell::Split(*text);
    for (const std::string& part : *parts) values.push_back(TableCell::ParseFloat(part, column));
    return values;
}
}  // namespace

void LoadingDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    if (auto sheet = TableCell::Sheet(jData, "loading")) {
        auto list = std::make_shared<std::vector<LoadingData>>();
        TableCell::ForEachRow(sheet, "loading", [&](const SocketJSONObject& row, int) {
            LoadingData d;
            d.contentsId = TableCell::Int(row, "contentsId");
            d.isTutorial = TableCell::Int(row, "isTutorial");
            d.chapterId = TableCell::Int(row, "chapterId");
            d.image = TableCell::Text(row, "image");
            d.desc = TableCell::Text(row, "desc");
            d.cutImage = TableCell::OptionalText(row, "cutImage");
            if (auto dialogue = TableCell::OptionalText(row, "dialogue"); dialogue && !dialogue->empty())
                d.dialogue = TableCell::Split(*dialogue);
            d.posX = Floats(row, "posX");
            d.posY = Floats(row, "posY");
            list->push_back(std::move(d));
        });
        sheets.Add<LoadingData>(std::move(list));
    }
    ReplaceDataTable(std::move(sheets));
}
