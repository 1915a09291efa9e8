/*
 * Turns the configuration sheets into in-memory lists and answers lookups by scanning them for a
 * key. InitDataTable collects every sheet it finds in a local set and hands that set to the store
 * in one call at the end. The number and list getters share FindConfig, the text getters share
 * FindString, and the enum overloads first turn the enumerator into its name. Nothing is cached
 * between calls, so each lookup costs a scan of the list.
 */
#include "data/ConfigDataBase.h"

#include "base/CsFormat.h"
#include "enums/SystemEnums.h"
#include "enums/UnitEnums.h"

// The result points into the stored list, so it holds only as long as that list does. The getters
// below read or copy from it at once and do not keep it.
const ConfigData* ConfigDataBase::FindConfig(std::string_view key) const {
    auto list = GetDataList<ConfigData>();
    if (!list) return nullptr;
    for (const ConfigData& row : *list)
        if (row.config == key) return &row;
    return nullptr;
}

const ConfigStringData* ConfigDataBase::FindString(std::string_view key) const {
    auto list = GetDataList<ConfigStringData>();
    if (!list) return nullptr;
    for (const ConfigStringData& row : *list)
        if (row.config == key) return &row;
    return nullptr;
}

// The rows live in the stored list, which the store keeps alive between the find and the read.
float ConfigDataBase::GetConfigData(std::string_view key) const {
    const ConfigData* row = FindConfig(key);
    // A row that holds a list answers 0 here, not -1. A row whose text is the number -1 gives the
    // same answer as a missing key.
    return row ? row->value : -1.0f;
}

float ConfigDataBase::GetConfigData(EUtil::ConfigData key) const {
    // The enumerator's spelling is the key, so renaming an enumerator changes which row is found.
    return GetConfigData(base::EnumName(key));
}

std::optional<std::vector<std::string>> ConfigDataBase::GetConfigDataList(std::string_view key) const {
    const ConfigData* row = FindConfig(key);
    if (!row) return std::nullopt;
    // For a numeric row this copies an unset optional, so the caller gets nothing, just as for a
    // missing key.
    return row->values;
}

std::optional<std::vector<std::string>> ConfigDataBase::GetConfigDataList(EUtil::ConfigData key) const {
    return GetConfigDataList(base::EnumName(key));
}

std::string ConfigDataBase::GetConfigStringData(std::string_view key) const {
    const ConfigStringData* row = FindString(key);
    return row ? row->value : std::string();
}

std::optional<std::vector<std::string>> ConfigDataBase::GetConfigStringDataList(std::string_view key) const {
    const ConfigStringData* row = FindString(key);
    if (!row) return std::nullopt;
    return row->values;
}

std::optional<std::vector<TutorialIngameInfoData>> ConfigDataBase::GetTutorialIngameInfo(
    std::string_view id) const {
    auto list = GetDataList<TutorialIngameData>();
    if (!list) return std::nullopt;
    for (const TutorialIngameData& row : *list)
        if (row.id == id) return row.Datas;
    return std::nullopt;
}

void ConfigDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;

    if (auto sheet = TableCell::Sheet(jData, "configClient")) {
        auto list = std::make_shared<std::vector<ConfigData>>();
        TableCell::ForEachRow(sheet, "configClient", [&](const SocketJSONObject& row, int) {
            ConfigData d;
            d.config = TableCell::Text(row, "config");
            std::string text = TableCell::Text(row, "value");
            // The text alone decides the kind of row: "1.5" gives value 1.5 and leaves values
            // unset, while "a|b" gives value 0 and the parts a and b.
            if (auto number = base::CsFormat::ParseFloat(text)) {
                d.value = *number;
            } else {
                d.value = 0.0f;
                d.values = TableCell::Split(text);
            }
            list->push_back(std::move(d));
        });
        sheets.Add<ConfigData>(std::move(list));
    }

    if (auto sheet = TableCell::Sheet(jData, "Tutorial_InGameSet")) {
        auto list = std::make_shared<std::vector<TutorialIngameData>>();
        TableCell::ForEachRow(sheet, "Tutorial_InGameSet", [&](const SocketJSONObject& row, int) {
            TutorialIngameData d;
            d.id = TableCell::Text(row, "id");
            // Entries sit in numbered columns starting at 0, and the first missing or empty
            // deckIndex_ column ends the row. With deckIndex_0 and deckIndex_2 filled but
            // deckIndex_1 empty, only entry 0 is kept.
            for (int n = 0;; ++n) {
                std::string index = std::to_string(n);
                std::string deckColumn = "deckIndex_" + index;
                if (!row.HasField(deckColumn) || TableCell::Text(row, deckColumn).empty()) break;
                TutorialIngameInfoData info;
                info.DeckIndex = TableCell::Enum<EUtil::DeckIndexType>(row, deckColumn);
                info.ItemID = TableCell::Int(row, "itemId_" + index);
                info.Pos = TableCell::Int(row, "pos_" + index);
                d.Datas.push_back(info);
            }
            list->push_back(std::move(d));
        });
        sheets.Add<TutorialIngameData>(std::move(list));
    }

    if (auto sheet = TableCell::Sheet(jData, "configStringData")) {
        auto list = std::make_shared<std::vector<ConfigStringData>>();
        TableCell::ForEachRow(sheet, "configStringData", [&](const SocketJSONObject& row, int) {
            ConfigStringData d;
            d.config = TableCell::Text(row, "config");
            d.value = TableCell::Text(row, "value");
            // The whole text stays in value even when it is split: "a|b" keeps "a|b" there and
            // adds two parts.
            if (d.value.find('|') != std::string::npos) d.values = TableCell::Split(d.value);
            list->push_back(std::move(d));
        });
        sheets.Add<ConfigStringData>(std::move(list));
    }

    // This comes last so that an exception from a cell above leaves the store untouched.
    ReplaceDataTable(std::move(sheets));
}
