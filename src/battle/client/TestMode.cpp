/*
 * Formats the battle AI's decisions as readable lines and writes them to the shell output. A
 * decision is traced as a start, then its scored candidates, then an end that repeats the chosen
 * command. The Trace methods check the AiCommandLog switch, while the AiLog methods and BestLog
 * beneath them write unconditionally. The switches are plain static state shared by the whole
 * program.
 */
#include "battle/client/TestMode.h"

#include "base/CsFormat.h"
#include "diagnostics/ShellOutput.h"

bool TestMode::SingleModeOn = false;
std::string TestMode::StoryCutScene;
int32_t TestMode::NextSkillID = 0;
bool TestMode::NextSkillUse = false;
bool TestMode::AiCommandLog = false;

void TestMode::ResetForTests() {
    SingleModeOn = false;
    StoryCutScene.clear();
    NextSkillID = 0;
    NextSkillUse = false;
    AiCommandLog = false;
}

// The switch has no default; a value outside the listed types falls through to "Unknown".
std::string_view TestMode::CommandTypeName(CommandType type) {
    switch (type) {
        case CommandType::UnitAttack:
            return "UnitAttack";
        case CommandType::UnitCharmAttack:
            return "UnitCharmAttack";
        case CommandType::UserSkill:
            return "UserSkill";
        case CommandType::UnitMove:
            return "UnitMove";
        case CommandType::Wait:
            return "Wait";
        case CommandType::TurnEnd:
            return "TurnEnd";
    }
    return "Unknown";
}

void TestMode::AiLogStart(CommandType type, std::string_view message) {
    ShellOutput::Write("[" + std::string(CommandTypeName(type)) + "] " + std::string(message));
}

void TestMode::AiLogLine() {
    ShellOutput::Write("---------------------------");
}

void TestMode::AiLogMsg(std::string_view message) {
    ShellOutput::Write(message);
}

// The placeholders are positional, so the argument order must follow the numbers in the text: unit
// block, unit name, move block, target block, target name, score.
std::string TestMode::AttackMessage(int32_t unitBlock, std::string_view unitName, int32_t moveBlock,
                                    int32_t targetBlock, std::string_view targetName, float score) {
    return base::CsFormat::Format(
        "({0})에 잇는 ({1}) ->  ({2})로 이동해서 ({3})에 있는 ({4})을 공격 계산 시작, 점수 : {5}", unitBlock,
        unitName, moveBlock, targetBlock, targetName, score);
}

std::string TestMode::SkillMessage(std::string_view skillName, int32_t targetBlock,
                                   const std::optional<std::string>& unitOnTarget, float score) {
    // The wording depends on whether a unit stands on the target block: with one, the text names
    // it as the skill's receiver; without one, it only says the skill is used there.
    const std::string where =
        unitOnTarget ? "에 잇는 (" + *unitOnTarget + ") 에게 스킬 사용" : "에 스킬 사용";
    return base::CsFormat::Format("({0}) ->  ({1}) {2}, 점수 : {3}", skillName, targetBlock, where, score);
}

std::string TestMode::MoveMessage(int32_t unitBlock, std::string_view unitName, int32_t moveBlock,
                                  float score) {
    return base::CsFormat::Format("({0})에 잇는 ({1}) ->  ({2})로 이동 계산 시작, 점수 : {3}", unitBlock,
                                  unitName, moveBlock, score);
}

// The command's priority is printed as the score. Types without a text of their own, such as Wait
// and TurnEnd, give an empty string, so BestLog prints "[BestCommand][Wait] : " with nothing after
// it.
std::string TestMode::CandidateMessage(const AiTraceCommand& c) {
    switch (c.type) {
        case CommandType::UnitAttack:
            return AttackMessage(c.unitBlock, c.unitName, c.moveBlock, c.targetBlock, c.targetName,
                                 c.priority);
        case CommandType::UserSkill:
            return SkillMessage(c.skillName, c.targetBlock, c.unitOnTarget, c.priority);
        case CommandType::UnitMove:
            return MoveMessage(c.unitBlock, c.unitName, c.moveBlock, c.priority);
        default:
            return {};
    }
}

void TestMode::BestLog(const AiTraceCommand& command) {
    ShellOutput::Write("[BestCommand][" + std::string(CommandTypeName(command.type)) +
               "] : " + CandidateMessage(command));
}

void TestMode::TraceDecisionStart(int32_t actionPoints) {
    if (!AiCommandLog) return;
    AiLogLine();
    AiLogMsg(base::CsFormat::Format("현재 액션 포인트 : {0}, AI 계산 시작", actionPoints));
}

// The switch is tested before the text is built, so a candidate costs no formatting while the
// trace is off.
void TestMode::TraceCandidate(const AiTraceCommand& candidate) {
    if (!AiCommandLog) return;
    AiLogStart(candidate.type, CandidateMessage(candidate));
}

// A null command means nothing was chosen: the end line is still written, without a best command
// after it.
void TestMode::TraceDecisionEnd(const AiTraceCommand* chosen) {
    if (!AiCommandLog) return;
    AiLogMsg("AI 계산 끝");
    if (chosen) BestLog(*chosen);
}
