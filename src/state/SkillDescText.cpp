/*
 * Builds skill texts by joining localized templates with values from the skill tables. A full
 * description begins with the skill's own text, filled by FillDescription, and then takes its
 * state lines from StateLines, which walks a state group and calls itself for add-option groups.
 * The numbers come from the tables, a battle callback or an owned unit's attack, and the PvP modes
 * with revision scale those in the state lines first. A line that cannot be made travels up as
 * nullopt, which GetSkillDesc logs and turns into an empty text. Unit and battle data are read
 * through RPro::LT() at call time, so equal arguments can give another text once that state
 * changes.
 */
#include "state/SkillDescText.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "base/CSharpMath.h"
#include "base/CsFormat.h"
#include "battle/rules/GameLogic_Common.h"
#include "data/SkillDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "state/BattleBeginInfo.h"
#include "state/RPro.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"

using CommonModel::AbStateCommonData;
using CommonModel::AbStateGroupCommonData;
using CommonModel::SkillCommonData;
using SkillType = BattleCommon::Skill::SkillType;

namespace {

// A state of this type shows its stat value alone as {0}, in and out of battle.
constexpr int32_t kDescTypeNoSignal = 0;
// Outside a battle this type is also written with the stat value alone; in a battle it goes on to
// the calculated line, where {0} is the battle number and {1} the stat value.
constexpr int32_t kDescTypeCalculation = 1;

// A composite format that does not fit its values is no text at all: the caller logs.
template <class... Args>
std::optional<std::string> TryFormat(const std::string& text, const Args&... args) {
    // Only a format error becomes nullopt; other exceptions pass through to the caller.
    try {
        return base::CsFormat::Format(text, args...);
    } catch (const base::FormatError&) {
        return std::nullopt;
    }
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty search string is found at every position, so the loop below would not end.
    if (from.empty()) return text;
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Stepping over the inserted text keeps it from being searched again, so a replacement
        // that contains the search string cannot loop.
        pos += to.size();
    }
    return text;
}

// The placeholder states of a group in description order: each state with an order, then the
// ordered states of its add-option group (one level deep). Equal orders keep table order.
std::vector<const AbStateCommonData*> PlaceholderStates(const AbStateGroupCommonData& group) {
    // The pointers are borrowed from the group and its nested groups and must not outlive them.
    std::vector<const AbStateCommonData*> taken;
    for (const auto& state : group.AbStateData()) {
        if (!state) continue;
        // A negative order keeps the state itself out, but its add-option group is still looked
        // through.
        if (state->DescOrder() >= 0) taken.push_back(state.get());
        if (const auto& nested = state->AddOptionAbStateGroup())
            for (const auto& inner : nested->AbStateData())
                if (inner && inner->DescOrder() >= 0) taken.push_back(inner.get());
    }
    // Outer and nested states are sorted as one list, so a nested state of order 0 comes before an
    // outer one of order 1. The place after sorting, not the order number, is the placeholder
    // index: orders 3 and 7 fill {0} and {1}.
    std::stable_sort(taken.begin(), taken.end(), [](const AbStateCommonData* a, const AbStateCommonData* b) {
        return a->DescOrder() < b->DescOrder();
    });
    return taken;
}

// With no group, no placeholder states or more than five, the text is returned without formatting,
// so its braces stay as written. Otherwise states with orders 2 and 1 and values 30 and 15 give
// the arguments 15, 30, and "{0}" reads 15.
std::string FillDescription(const std::string& text, const AbStateGroupCommonData* group, bool bAddSkill,
                            ::GameMode mode) {
    std::string result = text;
    const auto taken = group ? PlaceholderStates(*group) : std::vector<const AbStateCommonData*>{};
    if (!taken.empty() && taken.size() <= 5) {
        std::vector<base::CsFormat::Arg> args;
        for (const auto* state : taken) args.emplace_back(state->StatValue_InMode(mode));
        try {
            result = base::CsFormat::FormatArgs(text, args);
        } catch (const base::FormatError&) {
            Debug::LogError("Skill Desc Text Error Value Count: " + std::to_string(taken.size()) + " \n" + text);
            result.clear();
        }
    }
    // The break is added even to an empty or failed text; GetSkillDesc takes it off again when no
    // state line follows.
    if (!bAddSkill) result += "\n";
    return result;
}

// The attack of an owned unit as the lobby-calculated lines use it; none for a unit the player
// does not own.
std::optional<int32_t> OwnedUnitAttack(int32_t unitID) {
    qoTables* lt = RPro::LT();
    const auto unit = lt ? lt->GetUnit(unitID) : nullptr;
    if (!unit) return std::nullopt;
    const auto stat = UnitStat::GetStatValue(unitID, unit->IsMonster);
    const auto equip = UnitStat::GetEquipItemStat(unitID);
    // Both parts are added as floats and converted once, so fractions count together: 100.5 and
    // 20.5 give 121. A unit without a stat record still counts its equipment.
    return base::CastToInt32(static_cast<float>((stat ? stat->ap : 0.0f) + equip.ap));
}

// Rows and built states run in parallel: row i gives the id and states[i] the values. The
// recursion has no depth limit, so it relies on the tables having no add-option group that leads
// back to itself.
std::optional<std::string> StateLines(const AbStateGroupCommonData* group, bool isInGame, int32_t unitID,
                                      const SkillDescText::BattleValue& battleValue, ::GameMode mode) {
    // No states is a success with no lines, unlike nullopt, which makes GetSkillDesc drop the
    // whole description.
    if (!group || !group->Data() || group->Data()->empty()) return std::string();
    // The states already given a line in this pass (a nested group keeps its own).
    std::unordered_set<int32_t> described;
    const bool revise = SkillDescText::IsStatRevisionPvpMode(mode);
    std::string result;
    const auto& rows = *group->Data();
    const auto& states = group->AbStateData();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int32_t stateId = rows[i].AddAbState;
        if (stateId <= 0) continue;
        // A state already described is skipped together with its add-option group. The id is
        // recorded only after its line is written, so a state that gave no line does not block a
        // later row.
        if (i >= states.size() || !states[i] || described.count(stateId)) continue;
        const AbStateCommonData& state = *states[i];
        float v = state.StatValue();
        // The revision comes before the zero test and the lobby calculation, so both work with the
        // revised value.
        if (revise) SkillDescText::SetPvpSkillRevision(state.StatType(), v);
        if (!state.DescID().empty() && v != 0) {
            const std::string text = qoLocalization::Get(state.DescID());
            std::optional<std::string> line;
            if (state.DescType() == kDescTypeNoSignal || (state.DescType() == kDescTypeCalculation && !isInGame)) {
                line = TryFormat(text, v);
            } else if (isInGame && battleValue) {
                // The battle number is revised apart from v, since the callback works from the
                // state and not from the revised v. Its sign is dropped for display: -250 with a
                // stat value of 150 fills {0} with 250 and {1} with 150.
                float c = battleValue(state);
                if (revise) SkillDescText::SetPvpSkillRevision(state.StatType(), c);
                line = TryFormat(text, std::fabs(c), v);
            } else if (!isInGame && unitID >= 1) {
                const auto ap = OwnedUnitAttack(unitID);
                // Leaving here discards the lines already built as well, so the caller gets all
                // lines or none.
                if (!ap) return std::nullopt;
                // v is already revised, so the result is not revised again. With an attack of 200,
                // type 1 and a value of 150 it is -300, shown as 300 beside 150.
                const int32_t c = SkillDescText::GetSkillValueInLobby(0, *ap, state.StatType(), v);
                line = TryFormat(text, std::abs(c), v);
            } else {
                // No unit to calculate with: only the stat value, in the place of the percentage.
                std::string plain = ReplaceAll(text, "{0}", "");
                // {0} has to be removed before {1} takes its number; the other way round the stat
                // value's placeholder would be deleted too. "{0} damage ({1}%)" becomes " damage
                // ({0}%)", which then fits the single argument.
                if (plain.find("{1}") != std::string::npos) plain = ReplaceAll(plain, "{1}", "{0}");
                line = TryFormat(plain, v);
            }
            if (!line) return std::nullopt;
            result += *line + "\n";
            described.insert(stateId);
        }
        // The nested group is visited even when the state itself had no text or a zero value. Its
        // lines already end in a break, so the one added here leaves an empty line after them.
        if (state.Data().AddOptionAbStateGroup > 0) {
            auto nested = StateLines(state.AddOptionAbStateGroup().get(), isInGame, unitID, battleValue, mode);
            if (!nested) return std::nullopt;
            if (!nested->empty()) result += *nested + "\n";
        }
    }
    return result;
}

}  // namespace

// ---- trigger ---------------------------------------------------------------------------------------

std::string SkillDescText::GetTurnActionTypeName(int32_t actionType) {
    // Waiting and moving share one icon; kStat and unknown actions give an empty name.
    switch (actionType) {
        case kWait:
        case kMove: return "Icon_Turnmove";
        case kAttack: return "Icon_Turnattack";
        case kReattack: return "Icon_Turncounterattack";
        case kAttacked: return "Icon_Turnattacked";
        case kSkillCardUse: return "Icon_Turnuseskill";
        case kPassive: return "Icon_Turnpassiveskill";
        default: return {};
    }
}

std::string SkillDescText::GetActionTypeComponentDesc(int32_t actionType, int32_t value,
                                                      qoDB::BattleMode battleMode) {
    std::string key;
    switch (actionType) {
        case kMove:
            // Outside the turn mode moving uses the same sentence as waiting.
            key = battleMode == qoDB::BattleMode::Turn ? "Dat_Skill_Condition_Move" : "Dat_Skill_Condition_Second";
            break;
        case kWait: key = "Dat_Skill_Condition_Second"; break;
        case kAttack: key = "Dat_Skill_Condition_Attack"; break;
        case kReattack: key = "Dat_Skill_Condition_Counter"; break;
        case kAttacked: key = "Dat_Skill_Condition_Damaged"; break;
        case kSkillCardUse: key = "Dat_Skill_Condition_Skill"; break;
        case kPassive:
            // The plain passive text is returned unformatted, as it has no value to show. Outside
            // the turn mode a value of 30 takes the cool-time sentence instead, and 0 stays here.
            if (battleMode == qoDB::BattleMode::Turn || value < 1) return qoLocalization::Get("Dat_Skill_Condition_Passive");
            key = "Dat_Skill_Condition_Passive_CoolTime";
            break;
        default: return {};
    }
    const std::string text = qoLocalization::Get(key);
    // A text that does not fit is logged and shown with its placeholders, not dropped as a state
    // line would be.
    if (auto filled = TryFormat(text, value)) return *filled;
    qoLocalization::LogBadFormat(text, "the trigger value");
    return text;
}

int32_t SkillDescText::ShownActionType(const SkillData& row, qoDB::BattleMode battleMode) {
    const int32_t type = battleMode == qoDB::BattleMode::Turn ? row.ActionType : row.ActionTypeRT;
    qoTables* lt = RPro::LT();
    // The arena rule applies only while battle start data exists; without it the table's action
    // for the given mode stands.
    if (lt && lt->BattleBeginInfo) {
        const ::GameMode mode = lt->BattleBeginInfo->GameMode;
        if (mode == ::GameMode::NoSpellArena || mode == ::GameMode::NoSpellArnea_AI) return kAttack;
    }
    return type;
}

std::string SkillDescText::GetUnitSkillTurnDesc(int32_t skillId, qoDB::BattleMode battleMode) {
    const auto row = SkillDataBase::I().GetSkillData(skillId);
    if (!row) return {};
    const int32_t value = battleMode == qoDB::BattleMode::Turn ? row->ActionValue : row->ActionValueRT;
    // Only the action is replaced in the no-spell arenas, not the value: a move skill with value 3
    // is shown there with the attack sentence and 3.
    return GetActionTypeComponentDesc(ShownActionType(*row, battleMode), value, battleMode);
}

// ---- descriptions ------------------------------------------------------------------------------------

std::string SkillDescText::GetSkillDescSimple(const SkillCommonData& skill, bool bAddSkill, ::GameMode mode) {
    std::string text;
    // For the id "Fire" at level 3 the keys tried are Fire_Lv03, Fire_Lv02, Fire_Lv01 and
    // Fire_Lv00, and the first one present wins. If none is, the text stays empty.
    for (int32_t level = skill.Level(); level >= 0; --level) {
        const std::string key = base::CsFormat::Format("{0}_Lv{1:00}", skill.DescID(), level);
        if (qoLocalization::Contain(key)) {
            text = qoLocalization::Get(key);
            break;
        }
    }
    return FillDescription(text, skill.GroupData().get(), bAddSkill, mode);
}

std::string SkillDescText::GetSkillDescSimple(const AbStateGroupCommonData* group, const std::string& skillDesc,
                                              bool bAddSkill, ::GameMode mode) {
    return FillDescription(skillDesc, group, bAddSkill, mode);
}

std::optional<std::string> SkillDescText::GetAbStateGroupSkillDesc(const AbStateGroupCommonData* group,
                                                                   bool isInGame, int32_t unitID,
                                                                   const BattleValue& battleValue,
                                                                   ::GameMode mode) {
    return StateLines(group, isInGame, unitID, battleValue, mode);
}

std::string SkillDescText::GetSkillDesc(const SkillCommonData& skill, bool isInGame, bool bAddSkill,
                                        int32_t useUnitID, const BattleValue& battleValue, ::GameMode mode) {
    std::string result = GetSkillDescSimple(skill, bAddSkill, mode);
    // If the skill's own unit id is below 1 too, StateLines writes calculated lines outside a
    // battle with the stat value alone.
    const int32_t unitID = useUnitID >= 1 ? useUnitID : skill.Data().UseUnitID;
    if (skill.ActionType() != kStat) {
        auto lines = StateLines(skill.GroupData().get(), isInGame, unitID, battleValue, mode);
        if (!lines) {
            Debug::LogError("[GetSkillDesc] Skill Desc Error, id : " + std::to_string(skill.SkillID()));
            return {};
        }
        result += *lines;
    }
    // One break is removed at most. It comes from the last state line or, when there are none,
    // from the description itself.
    if (!result.empty() && result.back() == '\n') result.pop_back();
    return result;
}

namespace {

// The battle value as a whole number, toward zero.
SkillDescText::BattleValue WholeBattleValue(const SkillDescText::BattleValue& battleValue) {
    if (!battleValue) return {};
    return [battleValue](const AbStateCommonData& state) { return std::trunc(battleValue(state)); };
}

}  // namespace

// GameMode::None is not among the revised modes, which keeps the revision off. The wrapper leaves
// an empty callback empty, so StateLines can still test for it; a battle value of -12.7 becomes
// -12 and is shown as 12.
std::optional<std::string> SkillDescText::GetAbStateGroupSkillDesc_T(const AbStateGroupCommonData* group,
                                                                     bool isInGame, int32_t unitID,
                                                                     const BattleValue& battleValue) {
    return StateLines(group, isInGame, unitID, WholeBattleValue(battleValue), ::GameMode::None);
}

std::string SkillDescText::GetSkillDesc_T(const SkillCommonData& skill, bool isInGame, bool bAddSkill,
                                          int32_t useUnitID, const BattleValue& battleValue) {
    return GetSkillDesc(skill, isInGame, bAddSkill, useUnitID, WholeBattleValue(battleValue), ::GameMode::None);
}

std::string SkillDescText::GetDetailStr(int32_t value, const AbStateCommonData& data) {
    using BattleCommon::Skill::AddOption;
    using BattleCommon::Skill::BuffType;
    // INT32_MIN has no positive counterpart in 32 bits, so it is mapped to the largest value
    // before std::abs could overflow.
    value = value == INT32_MIN ? INT32_MAX : std::abs(value);
    const auto buff = static_cast<BuffType>(data.BuffType());
    if (buff == BuffType::Etc) return {};
    if (buff == BuffType::SystemBuff)
        return qoLocalization::FormatOrText(qoLocalization::Get("Dat_Log_Buff_Block_Get"), value);
    const AddOption option = data.AddOption();
    // An add option with its own meaning names the line by its number, such as SkillAddOption_5,
    // and only CureDecrease fills in the value. None and the two stat options fall through to the
    // stat type's text.
    if (option != AddOption::None && option != AddOption::StatPermanent && option != AddOption::StatTemporary) {
        const std::string text =
            qoLocalization::Get("SkillAddOption_" + std::to_string(static_cast<int32_t>(option)));
        return option == AddOption::CureDecrease ? qoLocalization::FormatOrText(text, value) : text;
    }
    const std::string text =
        qoLocalization::Get("SkillStatType_" + std::to_string(static_cast<int32_t>(data.StatType())));
    return qoLocalization::FormatOrText(text, value);
}

// The stat value is a percentage of the attack: 200 with 150 gives 300, or -300 for type 1. The
// first argument plays no part. Type 7 gives 0 silently, while an unlisted type gives 0 after a
// log, so a new calculated type needs a case here.
int32_t SkillDescText::GetSkillValueInLobby(int32_t, int32_t ap, SkillType type, float statValue) {
    const float a = static_cast<float>(ap);
    switch (static_cast<int32_t>(type)) {
        case 1: return base::CastToInt32(a * statValue / -100.0f);
        case 17:
        case 18:
        case 22:
        case 51:
        case 52: return base::CastToInt32(a * statValue / 100.0f);
        case 7: return 0;
        default:
            Debug::LogError("[GetSkillValueInLobby] SkillStatType Wrong, type : " +
                            std::to_string(static_cast<int32_t>(type)));
            return 0;
    }
}

// ---- PvP revision ------------------------------------------------------------------------------------

bool SkillDescText::IsStatRevisionPvpMode(::GameMode mode) {
    // A mode missing from this list shows the table values unchanged.
    switch (mode) {
        case ::GameMode::RealTimePvP:
        case ::GameMode::RealTimeAsyncPvP:
        case ::GameMode::FairArena:
        case ::GameMode::FairArenaAsync:
        case ::GameMode::NoSpellArena:
        case ::GameMode::NoSpellArnea_AI:
        case ::GameMode::RelationArena: return true;
        default: return false;
    }
}

void SkillDescText::SetPvpSkillRevision(SkillType type, float& value) {
    const auto rev = SkillDataBase::GetPVPSkillRevisionData(type);
    if (!rev) return;
    // Rev counts in ten-thousandths: 5000 turns 30 into 15. A positive value never falls below 1,
    // so Rev 100 turns 40 into 1 instead of 0; zero and negative values get no such floor. Without
    // a row the value is left as it is, fraction included.
    const int32_t revised = base::CastToInt32(static_cast<float>(rev->Rev) / 10000.0f * value);
    value = static_cast<float>(value > 0 && revised < 1 ? 1 : revised);
}

// ---- next level ------------------------------------------------------------------------------------

std::optional<std::string> SkillDescText::GetNextSkillSplit(const std::string& key) {
    // The key has the form name|first|second: "Up|10|20" looks up "Up" and fills {0} with 10 and
    // {1} with 20. Parts after the third are ignored, and an empty second part returns the text
    // unfilled.
    if (key.empty()) return std::nullopt;
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t bar = key.find('|', start);
        parts.push_back(key.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    const std::string text = qoLocalization::Get(parts[0]);
    if (parts.size() < 2 || parts[1].empty()) return text;
    if (parts.size() == 2) return qoLocalization::FormatOrText(text, parts[1]);
    return qoLocalization::FormatOrText(text, parts[1], parts[2]);
}

std::optional<std::string> SkillDescText::GetNextSkillDesc(const AbStateGroupCommonData* group) {
    if (!group || !group->Data()) return std::nullopt;
    std::string result;
    const auto& rows = *group->Data();
    for (size_t i = 0; i < rows.size(); ++i) {
        result += GetNextSkillSplit(rows[i].LevelUpTxtKey).value_or("");
        // The test looks at the whole result, so rows without text add no break before the first
        // text but do add one after it.
        if (!result.empty()) result += "\n";
        const auto& states = group->AbStateData();
        if (i < states.size() && states[i] && states[i]->AddOptionAbStateGroup())
            result += GetNextSkillDesc(states[i]->AddOptionAbStateGroup().get()).value_or("");
    }
    return result;
}

// Goes from the state to the row of the group holding it, then to the row that opens that group as
// its add-option group. If state 12 sits in group 5, the option of the row opening group 5
// decides.
bool SkillDescText::IsTrapActiveState(const CommonModel::AbStateCommonData* state) {
    if (!state) return false;
    const auto groupRow = SkillDataBase::I().GetSkillAbStateGroupDataByAbID(state->Data().ID);
    if (!groupRow) return false;
    const auto parent = SkillDataBase::I().GetSkillAbstateGroupDataByAddoptionAbstateGroup(groupRow->GroupID);
    return parent && BattleCommon::GameLogic_Common::IsTrapState(parent->AddOption);
}
