#include "data/WinConditionData.h"

#include "core/enums/BattleClientEnums.h"
#include "data/MonsterDataBase.h"
#include "data/PveTableCells.h"

using namespace pve_cells;

namespace {

constexpr std::string_view kTable = "MonsterDataBase";

template <base::NamedEnum E>
E EnumText(std::string_view text, std::string_view column) {
    auto value = base::EnumParse<E>(text);
    if (!value)
        throw TableLoadError("column " + std::string(column) + ": '" + std::string(text) +
                             "' is no member of " + std::string(base::EnumTypeName<E>()));
    return *value;
}

AiExpandRuleData ReadExpandRule(const Row& r) {
    AiExpandRuleData d;
    d.ID = Int(r, "winConditionID");
    d.DescWinCondition1 = Str(r, "descWinCondition1");
    d.DescWinCondition2 = Str(r, "descWinCondition2");
    d.DescWinCondition3 = Str(r, "descWinCondition3");
    d.DescLose = Str(r, "descLost");
    d.BillBoard = OptStr(r, "billboard").value_or(std::string());
    d.BuffBlockIndex = Int(r, "useBuffBlock");
    d.EndPhaseRule = Int(r, "endPhaseRule");
    d.MaxActionCount = Int(r, "maxActionCount");
    d.WinConditionGroupId = OptInt(r, "winConditionGroupId", 0);
    return d;
}

AiWinConditionGroup ReadWinConditionGroup(const Row& r) {
    AiWinConditionGroup d;
    d.WinConditionGroupId = Int(r, "winConditionGroupId");
    d.Seq = Int(r, "seq");
    d.IsWinLoseCondition = Flag1(r, "winLose");
    d.WinOption = EnumText<EUtil::WinOption>(Str(r, "option"), "option");
    d.WinOptionValue = Str(r, "optionValue");
    auto pieces = Pieces(d.WinOptionValue);
    if (pieces) {
        d.WinOptionValueOp = EnumText<EUtil::WinOptionValue>((*pieces)[0], "optionValue");
        if (pieces->size() >= 2) {
            std::vector<int32_t> values;
            for (size_t i = 1; i < pieces->size(); ++i)
                values.push_back(TableCell::ParseInt((*pieces)[i], "optionValue"));
            d.WinOptionValueValues = std::move(values);
        }
    }
    return d;
}

StageGimmickData ReadGimmick(const Row& r) {
    using GAC = EUtil::GimmickActiveCondition;
    StageGimmickData d;
    d.ID = Int(r, "id");
    d.Group = Int(r, "group");
    d.Seq = Int(r, "seq");
    d.AllConditionCheck = FlagNot0(r, "allConditionCheck");
    d.ActiveCondition_1 = EnumInt<GAC>(r, "activeCondition_1");
    d.ActiveValue_1_1 = Int(r, "activeValue_1_1");
    d.ActiveValue_1_2 = Int(r, "activeValue_1_2");
    d.ActiveCondition_2 = EnumInt<GAC>(r, "activeCondition_2");
    d.ActiveValue_2_1 = Int(r, "activeValue_2_1");
    d.ActiveValue_2_2 = Int(r, "activeValue_2_2");
    d.ActiveConditionCompare = EnumInt<EUtil::CompareCondition>(r, "activeConditionType");
    d.ConversationGimmickID = Int(r, "conversationID");
    d.SkillGimmickID = Int(r, "skillGimmickID");
    d.ConditionLoop = Int(r, "conditionLoop");
    d.ConversationFirst = FlagNot0(r, "conversationFirst");
    d.ExpandRule = EnumInt<EUtil::ExpandRuleType>(r, "expandRuleType");
    d.ExpandRuleValue1 = Int(r, "expandRuleValue1");
    d.ExpandRuleValue2 = Int(r, "expandRuleValue2");
    return d;
}

AiGimmickConversationData ReadConversation(const Row& r) {
    AiGimmickConversationData d;
    d.ConverSationID = Int(r, "converSationID");
    d.Seq = Int(r, "seq");
    d.CutSceneType = EnumInt<EUtil::GimmickCutSceneType>(r, "cutSceneType");
    d.LocalizieKey = Str(r, "localizieKey");
    d.VoiceKey = Str(r, "voiceKey");
    d.Emotion = EnumInt<EUtil::CharEmotion>(r, "emotion");
    d.Blocking = EnumInt<EUtil::GimmickConversationBlocking>(r, "blocking");
    d.WaitTime = Float(r, "waitTime");
    d.TalkUnitType = EnumInt<EUtil::GimmickSelectUnitType>(r, "gimmickSelectUnitType");
    d.TalkUnitType_Value1 = Int(r, "talkUnitType_Value1");
    d.TalkUnitType_Value2 = Int(r, "talkUnitType_Value2");
    d.TalkUnitPrefab = Str(r, "talkUnitPrefab");
    d.FlipUnitPrefab = FlagNot0(r, "flipUnitPrefab");
    d.UnitXPosition = Float(r, "unitXPosition");
    d.NoTalkUnitType = EnumInt<EUtil::GimmickNoTalkUnitType>(r, "noTalkUnitType");
    d.IsLeft = r.HasField("unitPos") && Flag1(r, "unitPos");
    return d;
}

AiGimmickSkillData ReadGimmickSkill(const Row& r) {
    AiGimmickSkillData d;
    d.ID = Int(r, "id");
    d.SKillID = Int(r, "skillID");
    d.UseTeamIndex = Int(r, "useTeamIndex");
    d.SelectTargetType = EnumInt<EUtil::GimmickSelectUnitType>(r, "gimmickSelectUnitType");
    d.SelectTargetType_Value1 = Int(r, "selectTargetType_Value1");
    d.SelectTargetType_Value2 = Int(r, "selectTargetType_Value2");
    d.Formation_IconName = Str(r, "formation_IconName");
    return d;
}

}  // namespace

namespace monster_sheets {

void AddStageRuleSheets(SSDataSheets& sheets, const SocketJSONObject::Ptr& doc) {
    AddSheet<AiExpandRuleData>(kTable, sheets, doc, "WinCondition", ReadExpandRule);
    AddSheet<StageGimmickData>(kTable, sheets, doc, "AI_Gimmick", ReadGimmick);
    AddSheet<AiGimmickConversationData>(kTable, sheets, doc, "Gimmick_Conversation", ReadConversation);
    AddSheet<AiGimmickSkillData>(kTable, sheets, doc, "Gimmick_Skill", ReadGimmickSkill);
}

void AddWinConditionGroupSheet(SSDataSheets& sheets, const SocketJSONObject::Ptr& doc) {
    AddSheet<AiWinConditionGroup>(kTable, sheets, doc, "WinConditionGroup", ReadWinConditionGroup);
}

}  // namespace monster_sheets
