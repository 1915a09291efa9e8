// The stage rules of the table file "monster": win conditions with their descriptions, the
// groups of extra win or lose conditions, and the scripted stage gimmicks with their
// conversation lines and skills. The rows belong to MonsterDataBase, which loads them with the
// file's other sheets and answers their lookups; how a battle evaluates them is the battle's.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/SocketJSONObject.h"
#include "enums/BattleClientEnums.h"

class SSDataSheets;

// A stage's win condition (sheet "WinCondition").
struct AiExpandRuleData {
    static constexpr std::string_view TypeName = "AiExpandRuleData";
    int32_t ID = 0;
    int32_t BuffBlockIndex = 0;
    int32_t EndPhaseRule = 0;
    int32_t MaxActionCount = 0;
    std::string DescWinCondition1;
    std::string DescWinCondition2;
    std::string DescWinCondition3;
    std::string DescLose;
    std::string BillBoard;  // empty when the row has no "billboard"
    int32_t WinConditionGroupId = 0;
};

// One condition of a win-condition group (sheet "WinConditionGroup").
struct AiWinConditionGroup {
    static constexpr std::string_view TypeName = "AiWinConditionGroup";
    int32_t WinConditionGroupId = 0;
    int32_t Seq = 0;
    bool IsWinLoseCondition = false;
    EUtil::WinOption WinOption = EUtil::WinOption::Kill;
    // The operand text as stored, then its first piece and its further pieces.
    std::string WinOptionValue;
    EUtil::WinOptionValue WinOptionValueOp = EUtil::WinOptionValue::None;
    std::optional<std::vector<int32_t>> WinOptionValueValues;
};

// One step of a stage gimmick (sheet "AI_Gimmick").
struct StageGimmickData {
    static constexpr std::string_view TypeName = "StageGimmickData";
    int32_t ID = 0;
    int32_t Group = 0;
    int32_t Seq = 0;
    bool AllConditionCheck = false;
    EUtil::GimmickActiveCondition ActiveCondition_1 = EUtil::GimmickActiveCondition::None;
    int32_t ActiveValue_1_1 = 0;
    int32_t ActiveValue_1_2 = 0;
    EUtil::CompareCondition ActiveConditionCompare = EUtil::CompareCondition::And;
    EUtil::GimmickActiveCondition ActiveCondition_2 = EUtil::GimmickActiveCondition::None;
    int32_t ActiveValue_2_1 = 0;
    int32_t ActiveValue_2_2 = 0;
    int32_t ConditionLoop = 0;
    EUtil::ExpandRuleType ExpandRule = EUtil::ExpandRuleType::None;
    int32_t ExpandRuleValue1 = 0;
    int32_t ExpandRuleValue2 = 0;
    bool ConversationFirst = false;
    int32_t ConversationGimmickID = 0;
    int32_t SkillGimmickID = 0;
};

// One line of a gimmick conversation (sheet "Gimmick_Conversation").
struct AiGimmickConversationData {
    static constexpr std::string_view TypeName = "AiGimmickConversationData";
    int32_t ConverSationID = 0;
    int32_t Seq = 0;
    EUtil::GimmickCutSceneType CutSceneType = EUtil::GimmickCutSceneType::Ballon;
    std::string LocalizieKey;
    std::string VoiceKey;
    EUtil::CharEmotion Emotion = EUtil::CharEmotion::none;
    EUtil::GimmickConversationBlocking Blocking = EUtil::GimmickConversationBlocking::Wait;
    float WaitTime = 0;
    EUtil::GimmickSelectUnitType TalkUnitType = EUtil::GimmickSelectUnitType::None;
    int32_t TalkUnitType_Value1 = 0;
    int32_t TalkUnitType_Value2 = 0;
    std::string TalkUnitPrefab;
    bool FlipUnitPrefab = false;
    float UnitXPosition = 0;
    EUtil::GimmickNoTalkUnitType NoTalkUnitType = EUtil::GimmickNoTalkUnitType::SemiCut;
    bool IsLeft = false;
};

// A skill a gimmick casts (sheet "Gimmick_Skill").
struct AiGimmickSkillData {
    static constexpr std::string_view TypeName = "AiGimmickSkillData";
    int32_t ID = 0;
    int32_t SKillID = 0;
    int32_t UseTeamIndex = 0;
    EUtil::GimmickSelectUnitType SelectTargetType = EUtil::GimmickSelectUnitType::None;
    int32_t SelectTargetType_Value1 = 0;
    int32_t SelectTargetType_Value2 = 0;
    std::string Formation_IconName;
};

struct AiGimickTurnData {
    int32_t SkillID = 0;
    std::string Script;
};

// A gimmick script by turn. No sheet of the file fills it: its list is always empty.
struct AiGimmickData {
    static constexpr std::string_view TypeName = "AiGimmickData";
    int32_t ID = 0;
    std::map<int32_t, AiGimickTurnData> TurnData;
};

// The sheet readers of these rows (WinConditionData.cpp), used by the monster table's InitDataTable.
namespace monster_sheets {
// "WinCondition", "AI_Gimmick", "Gimmick_Conversation" and "Gimmick_Skill", in that order.
void AddStageRuleSheets(SSDataSheets& sheets, const SocketJSONObject::Ptr& doc);
// "WinConditionGroup".
void AddWinConditionGroupSheet(SSDataSheets& sheets, const SocketJSONObject::Ptr& doc);
}  // namespace monster_sheets
