// ConfigDataBase: the client configuration table, from the table file "configClient". Other
// subsystems read it by key name as a number, a "|" list or a text; it also carries the deck
// set-ups of the in-battle tutorials. Until the file is loaded every getter gives its
// absent-key answer (-1, nothing, the empty text). Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enums/SystemEnums.h"
#include "enums/UnitEnums.h"
#include "data/SSDataBase.h"

// One row of the sheet "configClient".
struct ConfigData {
    static constexpr std::string_view TypeName = "ConfigData";
    std::string config;
    float value = 0.0f;                              // the number, or 0 when the text is a list
    std::optional<std::vector<std::string>> values;  // the "|" parts when the text is not a number
};

// One row of the sheet "configStringData".
struct ConfigStringData {
    static constexpr std::string_view TypeName = "ConfigStringData";
    std::string config;
    std::string value;
    std::optional<std::vector<std::string>> values;  // only when the text holds a "|"
};

struct TutorialIngameInfoData {
    EUtil::DeckIndexType DeckIndex{};
    int32_t Pos = 0;
    int32_t ItemID = 0;
};

// One row of the sheet "Tutorial_InGameSet".
struct TutorialIngameData {
    static constexpr std::string_view TypeName = "TutorialIngameData";
    std::string id;
    std::vector<TutorialIngameInfoData> Datas;
};

class ConfigDataBase : public SSDataBase<ConfigDataBase> {
public:
    ConfigDataBase() = default;

    // The number of the first row with this key (exact, case-sensitive); -1 when absent.
    float GetConfigData(std::string_view key) const;
    float GetConfigData(EUtil::ConfigData key) const;
    // The "|" parts of the key's text; nothing when absent or when the value is a number.
    std::optional<std::vector<std::string>> GetConfigDataList(std::string_view key) const;
    std::optional<std::vector<std::string>> GetConfigDataList(EUtil::ConfigData key) const;
    // The text of a "configStringData" key; the empty text when absent.
    std::string GetConfigStringData(std::string_view key) const;
    // Its "|" parts; nothing when absent or when the text holds no "|".
    std::optional<std::vector<std::string>> GetConfigStringDataList(std::string_view key) const;
    // The entries of the first in-battle tutorial set-up with that id; nothing when absent.
    std::optional<std::vector<TutorialIngameInfoData>> GetTutorialIngameInfo(std::string_view id) const;

    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

private:
    const ConfigData* FindConfig(std::string_view key) const;
    const ConfigStringData* FindString(std::string_view key) const;
};
