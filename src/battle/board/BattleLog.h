// The battle log of one battle: plain records of attacks, skills, traps, buff blocks,
// magnetic fields and turn changes, each with the numbers that followed from it, written as
// the presentation plays and read by the battle log panel. Every record keeps a snapshot of
// the units it names at the moment it is written.
//
// BattleLogRecorder is the development aid that keeps server events as test samples: it has a
// file writer only in development mode, and its file lies in the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "enums/BattleClientEnums.h"

namespace BattleCommon {
class BattleUnitInfo;
class SkillCommonData;
}  // namespace BattleCommon

namespace BattleClient {

using MessageType = EUtil::MessageType;
using AddLogType = EUtil::AddLogType;
using AttackAddEffect = EUtil::AttackAddEffect;
// The add option of a plain attack's detail.
constexpr int32_t kNormalAttackOption = 1000;

struct LogUnitInfo {
    LogUnitInfo() = default;
    LogUnitInfo(const BattleCommon::BattleUnitInfo* unit, BattleCommon::TeamIndex myTeam);
    int32_t originID = 0;
    bool IsMonster = false;
    int32_t UnitID = 0;
    int64_t HP = 0;
    int64_t MaxHP = 0;
    int32_t AP = 0;
    bool MyTeam = false;
    bool IsDIe = false;
};

struct AddLogInfo {
    virtual ~AddLogInfo() = default;
    AddLogType addLogType = AddLogType::Group;
    int32_t ID = 0;
};

struct AddLogGroupActionInfo : AddLogInfo {
    int32_t AddOption = 0;
    int32_t SkillType = 0;
    int32_t Amount = 0;
    LogUnitInfo Target;
    AttackAddEffect AddEffect = AttackAddEffect::Default;
    bool Immune = false;
};

class LogInfo {
public:
    virtual ~LogInfo() = default;
    MessageType mType = MessageType::none;
    bool MyTeam = false;
    std::vector<std::shared_ptr<AddLogInfo>> AddLogs;
};

class LogAttackActionInfo : public LogInfo {
public:
    LogAttackActionInfo(bool isReattack, LogUnitInfo attack, LogUnitInfo target);
    bool IsReattack = false;
    LogUnitInfo Attack;
    LogUnitInfo Target;
};

struct LogSkillInfo {
    std::shared_ptr<const BattleCommon::SkillCommonData> Skill;
    std::optional<LogUnitInfo> Target;
    std::optional<LogUnitInfo> Select;
};

class LogSkillActionInfo : public LogInfo {
public:
    LogSkillActionInfo(LogSkillInfo skill, bool my);
    LogSkillInfo UseSkill;
};

class LogBuffBlockActionInfo : public LogInfo {
public:
    explicit LogBuffBlockActionInfo(LogUnitInfo select);
    LogUnitInfo Select;
};

class LogMagneticActionInfo : public LogInfo {
public:
    explicit LogMagneticActionInfo(LogUnitInfo select);
    LogUnitInfo Select;
};

class LogTrapInfo : public LogInfo {
public:
    explicit LogTrapInfo(bool my);
};

class LogTurnEndInfo : public LogInfo {
public:
    LogTurnEndInfo(bool my, std::string turnText);
    std::string szTurnCount;
};

// What the battle log panel offers the records (the panel registers itself while it is open).
class IBattleLogPanel {
public:
    virtual ~IBattleLogPanel() = default;
    virtual bool IsOpen() const = 0;
    virtual void AddData(const LogInfo& record) = 0;
    virtual void SetAddAdditionalLog(const LogInfo& record) = 0;
};

class LogController {
public:
    std::vector<std::shared_ptr<LogInfo>> Logs;
    // The next detail id.
    int32_t LogID = 100;
    IBattleLogPanel* panel = nullptr;

    void AddLog(std::shared_ptr<LogInfo> record);
    // A detail of the last record; dropped when there is none.
    void AddLog(std::shared_ptr<AddLogInfo> detail);
    void SetAddAdditionalLog();
    LogInfo* Last() const { return Logs.empty() ? nullptr : Logs.back().get(); }
};

class BattleLogRecorder {
public:
    // developmentMode: the run may keep test samples (the development option set's debug-log
    // flag); without it the recorder keeps nothing and never writes.
    BattleLogRecorder(bool developmentMode, std::filesystem::path dataFolder);
    // For this run: the debug-log gate and the persistent data folder.
    static BattleLogRecorder ForThisRun();

    bool isTestSample = false;
    std::vector<std::string> battleLogs;
    // The sample file in the data folder; empty outside development mode.
    const std::filesystem::path& savePath() const { return savePath_; }

    void AddLog(const std::string& eventName, const std::string& payloadJson);
    // Writes the samples; false (and a log line) when there is no writer or the file fails.
    bool Export();

private:
    bool development_ = false;
    std::filesystem::path savePath_;
};

}  // namespace BattleClient
