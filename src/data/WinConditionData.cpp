/*
 * Turns the JSON rows of the stage rule sheets into plain structs. A sheet's column list pairs
 * column names with struct members; its reader runs that list over one row and, where a plain
 * pairing is not enough, fills the remaining members by hand. The two functions at the end pass
 * each reader to AddSheet together with its sheet name and the caller's SSDataSheets. Nothing is
 * kept between rows: the column lists are constants and a reader works on its own row alone.
 */
#include "data/WinConditionData.h"

#include "base/RowReader.h"
#include "enums/BattleClientEnums.h"
#include "data/PveTableCells.h"

using namespace pve_cells;

namespace {

// All five sheets pass this name to AddSheet, so a change here reaches each of them.
constexpr std::string_view kWinConditionTable = "MonsterDataBase";

// Finds an enum member by its name and throws when there is none, so a misspelt word in the table
// cannot pass as the default a struct starts with. The column is a parameter because the text
// alone no longer tells which cell it came from, and the error message names both.
template <base::NamedEnum E>
E EnumText(std::string_view text, std::string_view column) {
    auto value = base::EnumParse<E>(text);
    if (!value)
        throw TableLoadError("column " + std::string(column) + ": '" + std::string(text) +
                             "' is no member of " + std::string(base::EnumTypeName<E>()));
    return *value;
}

using base::rows::Cell;
using base::rows::Col;
using base::rows::OptOr;

// Column names are matched as text, so they keep the table's spelling even where the member is
// called something else: "descLost" fills DescLose and "useBuffBlock" fills BuffBlockIndex. The
// group id goes through OptOr with 0, so a row without that column belongs to group 0. "billboard"
// is left to ReadExpandRule.
const auto kExpandRuleColumns = base::rows::Columns(
    Col("winConditionID", &AiExpandRuleData::ID),
    Col("descWinCondition1", &AiExpandRuleData::DescWinCondition1),
    Col("descWinCondition2", &AiExpandRuleData::DescWinCondition2),
    Col("descWinCondition3", &AiExpandRuleData::DescWinCondition3),
    Col("descLost", &AiExpandRuleData::DescLose), Col("useBuffBlock", &AiExpandRuleData::BuffBlockIndex),
    Col("endPhaseRule", &AiExpandRuleData::EndPhaseRule),
    Col("maxActionCount", &AiExpandRuleData::MaxActionCount),
    OptOr("winConditionGroupId", &AiExpandRuleData::WinConditionGroupId, 0));

AiExpandRuleData ReadExpandRule(const Row& r) {
    AiExpandRuleData d = kExpandRuleColumns.Read<AiExpandRuleData>(r);
    // Set after the list has run, since Read returns a whole struct and would replace a BillBoard
    // filled earlier.
    d.BillBoard = OptStr(r, "billboard").value_or(std::string());
    return d;
}

// "option" is missing from this list because ReadWinConditionGroup parses it through EnumText.
// "optionValue" is taken as raw text here and taken apart afterwards. The flag uses Cell::Flag1,
// not the Cell::FlagNot0 of the gimmick flags; the two are separate readings and should not be
// swapped.
const auto kWinConditionGroupColumns =
    base::rows::Columns(Col("winConditionGroupId", &AiWinConditionGroup::WinConditionGroupId),
                        Col("seq", &AiWinConditionGroup::Seq),
                        Col<Cell::Flag1>("winLose", &AiWinConditionGroup::IsWinLoseCondition),
                        Col("optionValue", &AiWinConditionGroup::WinOptionValue));

AiWinConditionGroup ReadWinConditionGroup(const Row& r) {
    AiWinConditionGroup d = kWinConditionGroupColumns.Read<AiWinConditionGroup>(r);
    // Replaces the struct's starting value Kill or throws, so a finished row never shows Kill by
    // default.
    d.WinOption = EnumText<EUtil::WinOption>(Str(r, "option"), "option");
    // Needs WinOptionValue to be filled already, so the column list has to run first. When there
    // are no pieces, the operator stays None and the values stay unset.
    auto pieces = Pieces(d.WinOptionValue);
    if (pieces) {
        // The first piece is a word and the rest are numbers. With the pieces Op, 3 and 5,
        // WinOptionValueOp becomes the member Op and WinOptionValueValues becomes {3, 5}.
        d.WinOptionValueOp = EnumText<EUtil::WinOptionValue>((*pieces)[0], "optionValue");
        // An operator without numbers leaves WinOptionValueValues unset rather than an empty list,
        // so a reader of the row must test it before use.
        if (pieces->size() >= 2) {
            std::vector<int32_t> values;
            for (size_t i = 1; i < pieces->size(); ++i)
                values.push_back(TableCell::ParseInt((*pieces)[i], "optionValue"));
            d.WinOptionValueValues = std::move(values);
        }
    }
    return d;
}

// Some members do not carry their column's name: "activeConditionType" fills
// ActiveConditionCompare, which joins the two conditions, and "conversationID" fills
// ConversationGimmickID. The pairing goes by name, so the order of the entries need not follow the
// struct.
const auto kGimmickColumns =
    base::rows::Columns(Col("id", &StageGimmickData::ID), Col("group", &StageGimmickData::Group),
                        Col("seq", &StageGimmickData::Seq),
                        Col<Cell::FlagNot0>("allConditionCheck", &StageGimmickData::AllConditionCheck),
                        Col("activeCondition_1", &StageGimmickData::ActiveCondition_1),
                        Col("activeValue_1_1", &StageGimmickData::ActiveValue_1_1),
                        Col("activeValue_1_2", &StageGimmickData::ActiveValue_1_2),
                        Col("activeCondition_2", &StageGimmickData::ActiveCondition_2),
                        Col("activeValue_2_1", &StageGimmickData::ActiveValue_2_1),
                        Col("activeValue_2_2", &StageGimmickData::ActiveValue_2_2),
                        Col("activeConditionType", &StageGimmickData::ActiveConditionCompare),
                        Col("conversationID", &StageGimmickData::ConversationGimmickID),
                        Col("skillGimmickID", &StageGimmickData::SkillGimmickID),
                        Col("conditionLoop", &StageGimmickData::ConditionLoop),
                        Col<Cell::FlagNot0>("conversationFirst", &StageGimmickData::ConversationFirst),
                        Col("expandRuleType", &StageGimmickData::ExpandRule),
                        Col("expandRuleValue1", &StageGimmickData::ExpandRuleValue1),
                        Col("expandRuleValue2", &StageGimmickData::ExpandRuleValue2));

StageGimmickData ReadGimmick(const Row& r) {
    return kGimmickColumns.Read<StageGimmickData>(r);
}

// Odd spellings such as "converSationID" and "localizieKey" are the names looked for in the sheet
// and must stay as they are. "unitPos" is bound through Opt, unlike the other columns of this
// list.
const auto kConversationColumns =
    base::rows::Columns(Col("converSationID", &AiGimmickConversationData::ConverSationID),
                        Col("seq", &AiGimmickConversationData::Seq),
                        Col("cutSceneType", &AiGimmickConversationData::CutSceneType),
                        Col("localizieKey", &AiGimmickConversationData::LocalizieKey),
                        Col("voiceKey", &AiGimmickConversationData::VoiceKey),
                        Col("emotion", &AiGimmickConversationData::Emotion),
                        Col("blocking", &AiGimmickConversationData::Blocking),
                        Col("waitTime", &AiGimmickConversationData::WaitTime),
                        Col("gimmickSelectUnitType", &AiGimmickConversationData::TalkUnitType),
                        Col("talkUnitType_Value1", &AiGimmickConversationData::TalkUnitType_Value1),
                        Col("talkUnitType_Value2", &AiGimmickConversationData::TalkUnitType_Value2),
                        Col("talkUnitPrefab", &AiGimmickConversationData::TalkUnitPrefab),
                        Col<Cell::FlagNot0>("flipUnitPrefab", &AiGimmickConversationData::FlipUnitPrefab),
                        Col("unitXPosition", &AiGimmickConversationData::UnitXPosition),
                        Col("noTalkUnitType", &AiGimmickConversationData::NoTalkUnitType),
                        base::rows::Opt<Cell::Flag1>("unitPos", &AiGimmickConversationData::IsLeft));

AiGimmickConversationData ReadConversation(const Row& r) {
    return kConversationColumns.Read<AiGimmickConversationData>(r);
}

// "gimmickSelectUnitType" also occurs in the conversation list, where it fills TalkUnitType; here
// the same column name and enum choose the skill's target.
const auto kGimmickSkillColumns =
    base::rows::Columns(Col("id", &AiGimmickSkillData::ID), Col("skillID", &AiGimmickSkillData::SKillID),
                        Col("useTeamIndex", &AiGimmickSkillData::UseTeamIndex),
                        Col("gimmickSelectUnitType", &AiGimmickSkillData::SelectTargetType),
                        Col("selectTargetType_Value1", &AiGimmickSkillData::SelectTargetType_Value1),
                        Col("selectTargetType_Value2", &AiGimmickSkillData::SelectTargetType_Value2),
                        Col("formation_IconName", &AiGimmickSkillData::Formation_IconName));

AiGimmickSkillData ReadGimmickSkill(const Row& r) {
    return kGimmickSkillColumns.Read<AiGimmickSkillData>(r);
}

}  // namespace

namespace monster_sheets {

// The type argument, the sheet name and the reader of a call belong together: the reader must
// return the type named in the brackets.
void AddStageRuleSheets(SSDataSheets& sheets, const SocketJSONObject::Ptr& doc) {
    AddSheet<AiExpandRuleData>(kWinConditionTable, sheets, doc, "WinCondition", ReadExpandRule);
    AddSheet<StageGimmickData>(kWinConditionTable, sheets, doc, "AI_Gimmick", ReadGimmick);
    AddSheet<AiGimmickConversationData>(kWinConditionTable, sheets, doc, "Gimmick_Conversation", ReadConversation);
    AddSheet<AiGimmickSkillData>(kWinConditionTable, sheets, doc, "Gimmick_Skill", ReadGimmickSkill);
}

// A call of its own, so the caller decides where this sheet comes among the others.
void AddWinConditionGroupSheet(SSDataSheets& sheets, const SocketJSONObject::Ptr& doc) {
    AddSheet<AiWinConditionGroup>(kWinConditionTable, sheets, doc, "WinConditionGroup", ReadWinConditionGroup);
}

}  // namespace monster_sheets
