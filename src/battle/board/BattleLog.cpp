/*
 * Builds the records of the battle log and, in development runs, collects events as sample lines.
 * The constructors copy a few numbers out of the live unit, so later changes to that unit do not
 * alter the log. LogController hangs details on its newest record, so a record must be added
 * before its details. BattleLogRecorder gathers lines in memory until Export writes them to the
 * sample file.
 */
#include "battle/board/BattleLog.h"

#include <fstream>
#include <utility>

#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/SkillModels.h"
#include "diagnostics/Debug.h"
#include "engine/DataPaths.h"

namespace BattleClient {

// A null unit leaves every field at its default; a unit without CurrentInfo gives only its
// originID.
LogUnitInfo::LogUnitInfo(const BattleCommon::BattleUnitInfo* unit, BattleCommon::TeamIndex myTeam) {
    if (!unit) return;
    originID = unit->OriginID;
    if (!unit->CurrentInfo) return;
    const BattleCommon::UnitCommonInfo& c = *unit->CurrentInfo;
    IsMonster = c.IsMonster;
    UnitID = c.UnitID;
    HP = c.Stat().HP();
    MaxHP = c.Stat().MaxHP();
    AP = c.Stat().AP();
    MyTeam = c.TeamIndex == myTeam;
    IsDIe = unit->IsDie();
}

LogAttackActionInfo::LogAttackActionInfo(bool isReattack, LogUnitInfo attack, LogUnitInfo target)
    : IsReattack(isReattack), Attack(attack), Target(target) {
    MyTeam = Attack.MyTeam;
    mType = IsReattack ? MessageType::ReAttack : MessageType::Attack;
}

LogSkillActionInfo::LogSkillActionInfo(LogSkillInfo skill, bool my) : UseSkill(std::move(skill)) {
    MyTeam = my;
    // Category 2 makes a unit skill record; anything else, a missing skill or missing skill data
    // included, is filed as a leader skill.
    const bool unitSkill = UseSkill.Skill && UseSkill.Skill->skillData && UseSkill.Skill->skillData->Category == 2;
    mType = unitSkill ? MessageType::UnitSkill : MessageType::LeaderSkill;
}

LogBuffBlockActionInfo::LogBuffBlockActionInfo(LogUnitInfo select) : Select(select) {
    MyTeam = Select.MyTeam;
    mType = MessageType::BuffBlock;
}

LogMagneticActionInfo::LogMagneticActionInfo(LogUnitInfo select) : Select(select) {
    MyTeam = Select.MyTeam;
    mType = MessageType::MagneticField;
}

LogTrapInfo::LogTrapInfo(bool my) {
    MyTeam = my;
    mType = MessageType::Trap;
}

LogTurnEndInfo::LogTurnEndInfo(bool my, std::string turnText) : szTurnCount(std::move(turnText)) {
    MyTeam = my;
    mType = MessageType::TurnChange;
}

void LogController::AddLog(std::shared_ptr<LogInfo> record) {
    if (!record) return;
    Logs.push_back(std::move(record));
    // An open panel gets the record while it has no details from the overload below, which does
    // not notify the panel; SetAddAdditionalLog hands the same record over again once they are in.
    if (panel && panel->IsOpen()) panel->AddData(*Logs.back());
}

void LogController::AddLog(std::shared_ptr<AddLogInfo> detail) {
    if (!detail || Logs.empty()) return;
    // Numbers run on across records (100, 101, ...), and a dropped detail uses none up.
    detail->ID = LogID++;
    Logs.back()->AddLogs.push_back(std::move(detail));
}

void LogController::SetAddAdditionalLog() {
    if (panel && panel->IsOpen() && !Logs.empty()) panel->SetAddAdditionalLog(*Logs.back());
}

// ---- samples ----

BattleLogRecorder::BattleLogRecorder(bool developmentMode, std::filesystem::path dataFolder)
    : development_(developmentMode) {
    if (development_) savePath_ = std::move(dataFolder) / "battle_log_samples.txt";
}

BattleLogRecorder BattleLogRecorder::ForThisRun() {
    const bool dev = Debug::Gate();
    return BattleLogRecorder(dev, dev ? engine::DataPaths::persistentDataPath() : std::filesystem::path());
}

void BattleLogRecorder::AddLog(const std::string& eventName, const std::string& payloadJson) {
    if (!development_ || !isTestSample) return;
    std::string line = "{\"name\":\"";
    for (char ch : eventName) {
        if (ch == '"' || ch == '\\') line += '\\';
        line += ch;
    }
    // The payload goes in as it stands, so it must already be JSON; an empty one becomes null.
    line += "\",\"data\":" + (payloadJson.empty() ? std::string("null") : payloadJson) + "}";
    Debug::Log(line, DLogType::Log);
    battleLogs.push_back(std::move(line));
}

bool BattleLogRecorder::Export() {
    if (!development_ || !isTestSample || savePath_.empty()) return false;
    // Truncating is enough, because battleLogs is not emptied and each export writes all samples
    // again.
    std::ofstream out(savePath_, std::ios::trunc);
    if (!out) {
        Debug::LogError("[BattleLogRecorder] cannot write " + savePath_.string());
        return false;
    }
    // The empty entry ends the output with a blank line. It is added after the file has opened, so
    // a failed open leaves battleLogs unchanged.
    battleLogs.emplace_back();
    for (const std::string& line : battleLogs) out << line << '\n';
    return static_cast<bool>(out);
}

}  // namespace BattleClient
