// Test unit definitions of the development scenes: the components that mark a test unit, the
// unit record stored as XML (GameUnit2) with its loader, and the real-time battle's test-log
// record.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enums/BattleClientEnums.h"
#include "engine/Component.h"

class GameUnit : public engine::MonoBehaviour {
public:
    bool IsFriendTeam = true;
    int32_t Lv = 1;
    bool IsAI = true;
    std::string UnitName = "Empty";
    int32_t MAXHP = 100;
};

class EditorUnit : public engine::MonoBehaviour {
public:
    std::vector<std::string> JobFileList;
    std::string UnitName = "Empty";
    std::string UnitFileName = "Empty";
    std::string JobFileName = "Job_Test";
    bool IsFriendTeam = true;
    int32_t Lv = 1;
    bool IsAI = true;
};

struct GameUnit2 {
    static constexpr int32_t MAX_SKILLNUM = 3;

    std::string UnitName = "default";
    bool IsFriendTeam = true;
    bool IsAI = true;
    int32_t Lv = 1;
    int32_t MAXHP = 100;
    std::string PortraitName;
    std::string SkillName1;
    std::string SkillName2;
    std::string SkillName3;

    // SkillName1 to 3 for 0 to 2; any other index logs "not defined Skill Index Name : " and
    // gives empty text.
    std::string GetSkillNameByIndex(int32_t index) const;

    // The XML form: the root element GameUnit2 and one element per property, in order.
    std::string ToXml() const;
    // None when the text holds no GameUnit2 element.
    static std::optional<GameUnit2> FromXml(std::string_view xml);

    bool operator==(const GameUnit2&) const = default;
};

class LoaderModelData {
public:
    static constexpr std::string_view kFolder = "XmlData/Unit/";

    // Empty name: none. A unit with no asset: the default unit. Otherwise the asset read as XML
    // (none when it holds no unit).
    static std::optional<GameUnit2> Load(std::string_view name);
    // Writes the unit's XML to the data folder + "/Resources/XmlData/Unit/" + UnitName + ".xml"
    // (the folder must exist). A name that is not a plain file name is refused. False on failure.
    static bool Save(const GameUnit2& unit);
    // The unit names saved in that folder.
    static std::vector<std::string> ModelLists();
    static std::filesystem::path Folder();
};

struct BUnitTestLog {
    EUtil::B_TestLogType type = EUtil::B_TestLogType::O;
    int32_t parameter = 0;
    std::string content;
    // "[{0}] p : {1}  {2}"
    std::string ToString() const;
};
