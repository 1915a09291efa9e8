// A skill row of the client's skill table, with its pictures' names and its texts' keys.
#pragma once

#include <cstdint>
#include <string>

// Builds one skill row as JSON text, with the given ids, selection type, icon names and text keys,
// and fixed values in the remaining fields.
inline std::string SkillRow(int32_t id, int32_t selectType, const std::string& icon, const std::string& typeIcon,
                            const std::string& nameId = "", const std::string& descId = "") {
    // The strings are joined in without escaping, so they must hold no quotes or backslashes, or
    // the row stops being valid JSON.
    return "{\"id\": " + std::to_string(id) + ", \"nameId\": \"" + nameId + "\", \"descId\": \"" + descId +
           "\", \"category\": 1, " + "\"actionType\": 0, \"actionValue\": 0, \"selectType\": " +
           std::to_string(selectType) +
           ", \"checkAddOption\": 0, \"skillAbStateGroupId\": 0, \"skillAp\": 0, \"iconName\": \"" + icon +
           "\", \"typeIconName\": \"" + typeIcon + "\", \"aiSkillType\": 0, \"aiSkillTimingCon\": 0, " +
           "\"aiSkillTimingConValue\": 0, \"upgradeId\": 0, \"symbolId\": 0, \"skillRangeId\": 0, \"rarity\": 1, " +
           "\"descIdRT\": \"\", \"skillUseTimeRT\": 0, \"actionTypeRT\": 0, \"actionValueRT\": 0, " +
           "\"skillAbStateGroupIdRT\": 0, \"engraveOn\": 0, \"combineOn\": 0}";
}
