// TestMode: the development test switches that the shell commands and the battle HUD set and
// the battle AI, option panel and cut-scene checks read, and the writer of the AI decision
// trace: a readable account, in the console shell's output, of how the battle AI scores its
// candidate actions on each decision and which one it picks. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DT.h"

class TestMode {
public:
    using CommandType = DT::Command::CommandType;

    // The battle AI starts no turns; the turn-end button stays clickable (one person plays both sides).
    static bool SingleModeOn;
    // The next battle cut-scene check plays this one in place of the battle's own, once.
    static std::string StoryCutScene;
    static int32_t NextSkillID;
    static bool NextSkillUse;
    // The AI decision trace; once on it stays on for the run.
    static bool AiCommandLog;

    // "[" + type name + "] " + message.
    static void AiLogStart(CommandType type, std::string_view message);
    // The separator of 27 hyphens.
    static void AiLogLine();
    static void AiLogMsg(std::string_view message = {});

    // A command of the AI as the trace shows it: blocks are block ids, names localized.
    struct AiTraceCommand {
        CommandType type = CommandType::Wait;
        float priority = 0.0f;
        int32_t unitBlock = 0;                    // the acting unit's block
        std::string unitName;                     // the acting unit (attack, move)
        int32_t moveBlock = 0;                    // where it moves (attack, move)
        int32_t targetBlock = 0;                  // the attacked unit's block, or a skill's target block
        std::string targetName;                   // the attacked unit (attack)
        std::string skillName;                    // a card skill
        std::optional<std::string> unitOnTarget;  // the unit on a skill's target block, if any
    };
    // "[BestCommand][" + type name + "] : " + the command's candidate text (empty for the
    // types that have none).
    static void BestLog(const AiTraceCommand& command);

    // The candidate texts.
    static std::string AttackMessage(int32_t unitBlock, std::string_view unitName, int32_t moveBlock,
                                     int32_t targetBlock, std::string_view targetName, float score);
    static std::string SkillMessage(std::string_view skillName, int32_t targetBlock,
                                    const std::optional<std::string>& unitOnTarget, float score);
    static std::string MoveMessage(int32_t unitBlock, std::string_view unitName, int32_t moveBlock,
                                   float score);
    static std::string CandidateMessage(const AiTraceCommand& command);

    // For the battle AI, each writing only while AiCommandLog is on: the start of a decision
    // (the separator and the action points), one scored candidate, and its end (the end line
    // and, when one was chosen, the best command).
    static void TraceDecisionStart(int32_t actionPoints);
    static void TraceCandidate(const AiTraceCommand& candidate);
    static void TraceDecisionEnd(const AiTraceCommand* chosen);

    static std::string_view CommandTypeName(CommandType type);

    // Every switch back to its start value. Tests only.
    static void ResetForTests();
};
