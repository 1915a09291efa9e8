/*
 * Turns stage rows into battle actions when a condition event is checked. The constructor loads
 * the rows, grouped by Group, together with the dialogue lines and skill rows they name. A call to
 * GameLogic_Server::GimmickCheck reaches CheckGimmick, which tests the first row of each group and
 * hands a passing group to CheckAllGimmcik. That fires rows through ActiveGimmick, counts each use
 * and removes spent rows. Skills run on the server's live battle and expand rules write to its
 * StartGameInfo, so a check can change state beyond the list it returns. InitGimmick has to run
 * first, or a check yields nothing.
 */
#include "battle/rules/Gimmicks.h"

#include <algorithm>

#include "base/CSharpMath.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameLogic_Server.h"
#include "battle/rules/GameStartInfo.h"
#include "battle/rules/SkillModels.h"

namespace BattleCommon {

namespace SK = BattleCommon::Skill;
using Cond = GimmickActiveCondition;

// Reads the tables once; later checks work from the member lists alone, apart from the skill
// lookup made at cast time. A set without rows leaves the lists empty, and every check on it then
// returns nullopt.
GameLogic_Server_Gimmick::GameLogic_Server_Gimmick(int32_t gimmickSetID, BattleDataBase& database,
                                                   GameLogic_Server& server)
    : server_(server) {
    const auto rows = database.GetStageGimmickDatas(gimmickSetID);
    if (!rows) return;
    for (const StageGimmickData& row : *rows) {
        // Several rows may name the same conversation, so its lines are fetched once per ID. An ID
        // without lines gets no entry, and ActiveGimmickConversation treats the missing key as
        // nothing to show.
        if (row.ConversationGimmickID > 0 &&
            !gimmickConversationDatas.ContainsKey(row.ConversationGimmickID)) {
            auto lines = database.GetGimmickConversationDatas(row.ConversationGimmickID);
            if (lines && !lines->empty()) gimmickConversationDatas.Add(row.ConversationGimmickID, *lines);
        }
        if (row.SkillGimmickID > 0)
            if (auto skill = database.GetAiGimmickSkillData(row.SkillGimmickID))
                gimmickSkillDatas.push_back(*skill);
        // Both condition slots of a row are gathered, each value once, so that
        // ContainsGimmickCondition can answer without walking the groups.
        for (int32_t c : {row.ActiveCondition_1, row.ActiveCondition_2}) {
            const auto condition = static_cast<Cond>(c);
            if (std::find(gimmickConditions.begin(), gimmickConditions.end(), condition) ==
                gimmickConditions.end())
                gimmickConditions.push_back(condition);
        }
        // Rows keep the table's order within their group. That order matters, because the first
        // row decides whether the group is looked at.
        gimmickDatasGroup[row.Group].push_back(GimmickData{row, 0});
    }
}

// Answers from the conditions gathered at construction, so a condition is still reported after the
// rows that carried it have been used up and removed. True therefore means the condition was in
// the set, not that a row is still waiting for it.
bool GameLogic_Server_Gimmick::ContainsGimmickCondition(Cond condition) const {
    return std::find(gimmickConditions.begin(), gimmickConditions.end(), condition) !=
           gimmickConditions.end();
}

// Tests one condition slot against the event. None and Always pass for whatever event is checked,
// the three start conditions need the same event and matching values, and other conditions fail
// here.
bool GameLogic_Server_Gimmick::IsActiveGimmick(Cond condition, int32_t value1, int32_t value2, Cond check,
                                               int32_t checkValue1, int32_t checkValue2) {
    // A check value of 0 matches any row value. With row values 3 and 7, a check of (3, 0) matches
    // and a check of (4, 0) does not. The zero counts as a wildcard on the check side only: a row
    // value of 0 does not match a check of 3.
    const bool match =
        (checkValue1 == 0 || checkValue1 == value1) && (checkValue2 == 0 || checkValue2 == value2);
    switch (condition) {
        case Cond::None:
        case Cond::Always:
            return true;
        case Cond::TurnStart:
        case Cond::GameStart_Tuto:
        case Cond::GameStart_Skill:
            return check == condition && match;
        default:
            return false;
    }
}

// Joins the two slots of a row. An unused second slot set to None counts as true, so with And the
// first slot alone decides, while with Or the row passes on every check. An unknown compare value
// makes the row fail.
bool GameLogic_Server_Gimmick::IsActiveGimmick(const StageGimmickData& row, Cond check, int32_t v1,
                                               int32_t v2) {
    const bool a = IsActiveGimmick(static_cast<Cond>(row.ActiveCondition_1), row.ActiveValue_1_1,
                                   row.ActiveValue_1_2, check, v1, v2);
    const bool b = IsActiveGimmick(static_cast<Cond>(row.ActiveCondition_2), row.ActiveValue_2_1,
                                   row.ActiveValue_2_2, check, v1, v2);
    switch (static_cast<CompareCondition>(row.ActiveConditionCompare)) {
        case CompareCondition::And:
            return a && b;
        case CompareCondition::Or:
            return a || b;
        default:
            return false;
    }
}

// The gate of a group. A group whose rows have all been removed keeps its key with an empty list,
// so emptiness is tested before front() is read.
bool GameLogic_Server_Gimmick::IsActiveFirstGimmick(int32_t group, Cond check, int32_t v1, int32_t v2) const {
    const std::vector<GimmickData>* list = gimmickDatasGroup.Find(group);
    if (!list || list->empty()) return false;
    return IsActiveGimmick(list->front().Data, check, v1, v2);
}

std::optional<ActionList> GameLogic_Server_Gimmick::CheckGimmick(Cond check, int32_t checkValue1,
                                                                 int32_t checkValue2) {
    ActionList actions;
    std::vector<int32_t> groups;
    // The keys are collected before anything fires, so the loop over the groups does not walk the
    // dictionary while CheckAllGimmcik works on its lists.
    for (const auto& key : gimmickDatasGroup.Keys()) groups.push_back(key);
    for (int32_t group : groups) {
        if (!IsActiveFirstGimmick(group, check, checkValue1, checkValue2)) continue;
        if (auto more = CheckAllGimmcik(group, check, checkValue1, checkValue2))
            actions.insert(actions.end(), more->begin(), more->end());
    }
    // An empty list becomes nullopt. It means no action was produced, not that no row fired: a row
    // that only sets the start turn is counted as used and adds nothing here.
    if (actions.empty()) return std::nullopt;
    return actions;
}

// Expects a caller that has already tested the front row, as CheckGimmick does through
// IsActiveFirstGimmick, because that row fires here without a test of its own.
std::optional<ActionList> GameLogic_Server_Gimmick::CheckAllGimmcik(int32_t group, Cond check, int32_t v1,
                                                                    int32_t v2) {
    std::vector<GimmickData>* list = gimmickDatasGroup.Find(group);
    if (!list || list->empty()) return std::nullopt;
    ActionList actions;
    auto fire = [&](std::size_t index) -> bool {
        // Copied: firing may not touch the list, but removal below does.
        const StageGimmickData row = (*list)[index].Data;
        if (auto more = ActiveGimmick(row, check)) actions.insert(actions.end(), more->begin(), more->end());
        // The use is counted after the row's effects have run and whether or not they gave
        // actions. The reference g is dead once RemoveGimmick has erased the entry, so nothing may
        // read it after that call.
        GimmickData& g = (*list)[index];
        ++g.UseNumber;
        if (!g.IsRemoveGimmick()) return false;
        RemoveGimmick(group, row.Seq);
        return true;
    };
    // Read before the first row fires, because firing can remove that row and bring another one,
    // with its own flag, to the front. When it is set, the rows of the group fire without their
    // own conditions being tested.
    const bool allCondition = list->front().Data.AllConditionCheck != 0;
    fire(0);
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (!allCondition && !IsActiveGimmick((*list)[i].Data, check, v1, v2)) continue;
        // At index 0 the decrement wraps to the largest size_t and the loop's increment brings it
        // back to 0, which is well defined for an unsigned type.
        if (fire(i)) --i;  // the entry that moved into this place is visited next
    }
    if (actions.empty()) return std::nullopt;
    return actions;
}

// Puts the actions of one row in playing order: a tutorial first, then conversation and skill in
// the order set by ConversationFirst. The order of the calls matters too, since the skill is cast
// on the live battle and a conversation after it looks up its speaker in the changed state.
std::optional<ActionList> GameLogic_Server_Gimmick::ActiveGimmick(const StageGimmickData& row, Cond check) {
    ActionList actions;
    if (auto tutorial = ActiveGimmickExpandRule(static_cast<ExpandRuleType>(row.ExpandRule),
                                                row.ExpandRuleValue1, row.ExpandRuleValue2))
        actions.push_back(tutorial);
    auto add = [&actions](std::optional<ActionList> more) {
        if (more) actions.insert(actions.end(), more->begin(), more->end());
    };
    if (row.ConversationFirst != 0) {
        add(ActiveGimmickConversation(row.ConversationGimmickID));
        add(ActiveGimmickSkill(row.SkillGimmickID, check));
    } else {
        add(ActiveGimmickSkill(row.SkillGimmickID, check));
        add(ActiveGimmickConversation(row.ConversationGimmickID));
    }
    if (actions.empty()) return std::nullopt;
    return actions;
}

std::shared_ptr<Action_Tutorial> GameLogic_Server_Gimmick::ActiveGimmickExpandRule(ExpandRuleType rule,
                                                                                   int32_t value1,
                                                                                   int32_t /*value2*/) {
    GameStartInfo& start = *server_.StartGameInfo;
    // StartInfo is created with neutral values for any rule, even one that sets nothing, because
    // the cases below write through the pointer.
    if (!start.StartInfo) {
        start.StartInfo = std::make_shared<AddStartInfo>();
        start.StartInfo->StartTurn = 0;
        start.StartInfo->Auto = SetIngameAuto::NoUse;
    }
    switch (rule) {
        case ExpandRuleType::TutorialStart:
            return std::make_shared<Action_Tutorial>(value1);
        case ExpandRuleType::SetStartTurn:
            // The stored turn is twice the row's value: a value1 of 3 gives a StartTurn of 6. This
            // rule and AutoOff work through StartGameInfo alone, so they return no action.
            start.StartInfo->StartTurn = base::WrapMul(value1, 2);
            return nullptr;
        case ExpandRuleType::AutoOff:
            start.StartInfo->Auto = SetIngameAuto::OnlyOff;
            return nullptr;
        default:
            return nullptr;
    }
}

// Resolves a table's selector into IDs. The first two outputs are cleared here, but blockID is
// written only for Block and for a Unit that was found, so callers must set it to 0 beforehand.
void GameLogic_Server_Gimmick::GetGimmickSelectUnit(GimmickSelectUnitType type, int32_t value1,
                                                    int32_t value2, int32_t& unitID, int32_t& unitOriginID,
                                                    int32_t& blockID) {
    unitID = 0;
    unitOriginID = 0;
    switch (type) {
        case GimmickSelectUnitType::SpecificUnit:
            unitID = value1;
            break;
        case GimmickSelectUnitType::Block:
            blockID = value1;
            break;
        case GimmickSelectUnitType::Unit:
            // value1 is the team and value2 the unit ID. unitID is set even when nobody matches,
            // so unitOriginID staying 0 is the sign that no such unit is alive. With several
            // matches the first in Units() order is taken.
            unitID = value2;
            for (BattleUnitInfo* u : server_.BattleData().Units()) {
                if (!u || !u->CurrentInfo || u->IsDie()) continue;
                if (static_cast<int32_t>(u->CurrentInfo->TeamIndex) != value1 ||
                    u->CurrentInfo->UnitID != value2)
                    continue;
                unitOriginID = u->OriginID;
                blockID = u->CurrentInfo->Pos();
                break;
            }
            break;
        default:
            break;
    }
}

// Builds one spoken line, or returns nullopt when the line is to be dropped because its speaker is
// absent.
std::optional<UnitConversation> GameLogic_Server_Gimmick::GetGimmickConversation(
    const AiGimmickConversationData& line) {
    UnitConversation c;
    c.UnitSayKey = line.LocalizieKey;
    c.UnitVoiceKey = line.VoiceKey;
    int32_t unitID = 0, originID = 0, blockID = 0;
    const auto talkType = static_cast<GimmickSelectUnitType>(line.TalkUnitType);
    GetGimmickSelectUnit(talkType, line.TalkUnitType_Value1, line.TalkUnitType_Value2, unitID, originID,
                         blockID);
    auto kind = static_cast<GimmickCutSceneType>(line.CutSceneType);
    // A balloon needs a unit on the field to hang on. With none found, the row chooses between
    // showing the line as a cut scene and leaving it out. Selectors other than Unit also end up
    // here, because they leave originID at 0.
    if (kind == GimmickCutSceneType::Ballon && originID == 0) {
        switch (static_cast<GimmickNoTalkUnitType>(line.NoTalkUnitType)) {
            case GimmickNoTalkUnitType::SemiCut:
                kind = GimmickCutSceneType::SemiCutscene;
                break;
            case GimmickNoTalkUnitType::Ignoer:
                return std::nullopt;
            default:
                break;
        }
    }
    c.UnitGameID = originID;
    c.UnitID = unitID;
    c.WaitTime = line.WaitTime;
    c.CharEmotion = static_cast<CharEmotion>(line.Emotion);
    c.CutSceneType = kind;
    c.ConversationBlocking = static_cast<GimmickConversationBlocking>(line.Blocking);
    c.FlipCh = line.FlipUnitPrefab;
    c.UnitXPos = line.UnitXPosition;
    c.IsLeft = line.IsLeft;
    if (kind == GimmickCutSceneType::SemiCutscene && originID > 0)
        if (BattleUnitInfo* speaker = server_.BattleData().GetUnitInfo(originID))
            c.CostumeID = speaker->CurrentInfo->CostumeID;
    // Comes after the speaker's own costume was read, so a costume named by the row wins.
    if (talkType == GimmickSelectUnitType::SpecificCostumeUnit) c.CostumeID = line.TalkUnitType_Value2;
    if (talkType == GimmickSelectUnitType::SpecificUnitPrefab) c.CharPrefab = line.TalkUnitPrefab;
    return c;
}

// Joins neighbouring cut scene lines into one action and gives every other line an action of its
// own. For cut, cut, balloon the first line stays open because a cut follows, the second closes
// the pair, and the balloon comes alone: two actions in all.
std::optional<ActionList> GameLogic_Server_Gimmick::ActiveGimmickConversation(int32_t conversationID) {
    const std::vector<AiGimmickConversationData>* lines = gimmickConversationDatas.Find(conversationID);
    if (!lines) return std::nullopt;
    ActionList actions;
    std::shared_ptr<UnitConversationData> open;
    auto close = [&]() {
        if (!open) return;
        auto copy = std::make_shared<UnitConversationData>();
        copy->ConversationType = open->ConversationType;
        copy->Conversations = std::make_shared<std::vector<UnitConversation>>(*open->Conversations);
        actions.push_back(std::make_shared<Action_Conversation>(copy));
        open.reset();
    };
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const auto conversation = GetGimmickConversation((*lines)[i]);
        // The look ahead uses the next row's own type, before GetGimmickConversation may change
        // it. A balloon that turns into a cut scene for want of a speaker therefore does not join
        // the cut scene before it.
        bool closeAfter = !conversation || i + 1 == lines->size() ||
                          static_cast<GimmickCutSceneType>((*lines)[i + 1].CutSceneType) !=
                              GimmickCutSceneType::SemiCutscene;
        if (conversation && conversation->CutSceneType == GimmickCutSceneType::SemiCutscene) {
            if (!open) {
                open = std::make_shared<UnitConversationData>();
                open->ConversationType = ConversationType::CutScene;
            }
            open->Conversations->push_back(*conversation);
        } else if (conversation) {
            auto balloon = std::make_shared<UnitConversationData>();
            balloon->ConversationType = ConversationType::Balloon;
            balloon->Conversations->push_back(*conversation);
            actions.push_back(std::make_shared<Action_Conversation>(balloon));
            closeAfter = true;
        }
        if (closeAfter) close();
    }
    if (actions.empty()) return std::nullopt;
    return actions;
}

std::optional<ActionList> GameLogic_Server_Gimmick::ActiveGimmickSkill(int32_t gimmickSkillID,
                                                                       Cond /*check*/) {
    ActionList actions;
    // Copied: a cast never changes the rows, but the list is a member.
    const auto rows = gimmickSkillDatas;
    for (const AiGimmickSkillData& row : rows) {
        if (row.ID != gimmickSkillID) continue;
        if (auto more = ActiveGimmickSkill(row)) actions.insert(actions.end(), more->begin(), more->end());
    }
    if (actions.empty()) return std::nullopt;
    return actions;
}

// Casts one skill row on its block and returns nullopt when there is no target block or no skill
// data.
std::optional<ActionList> GameLogic_Server_Gimmick::ActiveGimmickSkill(const AiGimmickSkillData& row) {
    int32_t unitID = 0, originID = 0, blockID = 0;
    GetGimmickSelectUnit(static_cast<GimmickSelectUnitType>(row.SelectTargetType),
                         row.SelectTargetType_Value1, row.SelectTargetType_Value2, unitID, originID, blockID);
    // Selectors other than Block and Unit leave blockID at 0, and so does a Unit that is not alive
    // on the field, so those rows cast nothing.
    if (blockID <= 0) return std::nullopt;
    BattleInfo& battle = server_.BattleData();
    if (!battle.GetBlockInfo(blockID)) return std::nullopt;
    auto skill = (*server_.DataBase).GetCommonSkillData(row.SKillID, 1, 0);
    if (!skill || !skill->groupCommonData) return std::nullopt;
    auto origin = std::make_shared<ActiveGroupOrigin>();
    const auto& abs = skill->groupCommonData->abStateData;
    // The first state of the skill stands as the origin of the group; a skill without states has a
    // null one.
    origin->Ab = abs.empty() ? nullptr : abs.front();
    auto group =
        server_.UseSkillGroup(skill->groupCommonData, blockID, static_cast<TeamIndex>(row.UseTeamIndex),
                              origin, SK::AddOption::None, 0);
    static constexpr GameDataChangeValue kBlock[] = {GameDataChangeValue::Block};
    group->FinalGameData = battle.GetChangeGameDataFromChangeValue(kBlock);
    return ActionList{group};
}

// Finds the row by Seq, not by position, because earlier removals shift the positions. An unknown
// group or Seq changes nothing.
void GameLogic_Server_Gimmick::RemoveGimmick(int32_t group, int32_t seq) {
    std::vector<GimmickData>* list = gimmickDatasGroup.Find(group);
    if (!list) return;
    auto it =
        std::find_if(list->begin(), list->end(), [seq](const GimmickData& g) { return g.Data.Seq == seq; });
    if (it != list->end()) list->erase(it);
}

// Here the wildcard is given by the caller: a check value equal to allValue1 or allValue2 matches
// any row value. The condition itself must be equal, so None and Always get no special treatment.
bool GameLogic_Server_Gimmick::IsDirectActiveGimmick(Cond condition, int32_t value1, int32_t value2,
                                                     Cond check, int32_t checkValue1, int32_t checkValue2,
                                                     int32_t allValue1, int32_t allValue2) {
    if (check != condition) return false;
    if (checkValue1 != value1 && checkValue1 != allValue1) return false;
    return checkValue2 == allValue2 || checkValue2 == value2;
}

// Down and Up are strict: origin 2 against 3 is Down, 3 against 3 is Same only. An unlisted
// condition sets no limit and passes.
bool GameLogic_Server_Gimmick::IsActiveCount(CountCondition condition, int32_t origin, int32_t compare) {
    switch (condition) {
        case CountCondition::Down:
            return origin < compare;
        case CountCondition::Same:
            return origin == compare;
        case CountCondition::Up:
            return origin > compare;
        default:
            return true;
    }
}

// A group counts as used when a row has fired or rows are missing. An untouched group has Seq 1,
// 2, 3 in order; once Seq 1 is removed, Seq 2 stands at index 0, and 2 differs from 1. An unknown
// or empty group also counts as used.
bool GameLogic_Server_Gimmick::IsUseGroup(int32_t group) const {
    const std::vector<GimmickData>* list = gimmickDatasGroup.Find(group);
    if (!list || list->empty()) return true;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].UseNumber > 0 || (*list)[i].Data.Seq != static_cast<int32_t>(i) + 1) return true;
    return false;
}

// ---- the server's side ----

void GameLogic_Server::InitGimmick(int32_t aiID) {
    // Cleared first, so an aiID below 1 or one without a row leaves the server without gimmicks
    // instead of keeping those of an earlier call.
    Gimmick.reset();
    if (aiID < 1) return;
    auto row = DataBase->GetAIMonsterData(aiID);
    if (!row) return;
    Gimmick = std::make_shared<GameLogic_Server_Gimmick>(row->AiGimmickID, *DataBase, *this);
}

bool GameLogic_Server::GimmickContainsCondition(GimmickActiveCondition condition) const {
    return Gimmick && Gimmick->ContainsGimmickCondition(condition);
}

std::optional<ActionList> GameLogic_Server::GimmickCheck(GimmickActiveCondition condition, int32_t value1,
                                                         int32_t value2) {
    if (!Gimmick) return std::nullopt;
    return Gimmick->CheckGimmick(condition, value1, value2);
}

}  // namespace BattleCommon
