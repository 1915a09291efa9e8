// The action part of the battle codec: actions, skill data and the end record.
#include <string>

#include "base/BaseLog.h"
#include "battle/rules/BattleJson.h"
#include "battle/rules/BattleMessageParser.h"

namespace BattleCommon {

using namespace BattleJson;
using JsonPtr = SocketJSONObject::Ptr;

namespace {

int32_t ActionCode(auto e) {
    return static_cast<int32_t>(e);
}

JsonPtr ActionIntArray(const auto& values) {
    auto array = SocketJSONObject::arr();
    for (auto v : values) array->Add(static_cast<int32_t>(v));
    return array;
}

std::vector<int32_t> ReadIntArray(const SocketJSONObject& array, std::string_view what) {
    if (!array.IsArray()) throw BattleDecodeError(std::string(what) + ": not an array");
    std::vector<int32_t> values;
    for (const auto& element : array.list()) {
        if (!element) throw BattleDecodeError(std::string(what) + ": missing element");
        values.push_back(ToInt(*element, what));
    }
    return values;
}

template <class Map, class Value>
void AddUnique(Map& map, int32_t key, Value value, std::string_view what) {
    if (!map.Add(key, std::move(value)))
        throw BattleDecodeError(std::string(what) + ": repeated key " + std::to_string(key));
}

}  // namespace

// ---- shared objects ----

JsonPtr BattleMessageParser::SkillCommonDataToJson(const SkillCommonData& skill) const {
    auto json = SocketJSONObject::obj();
    json->AddField("sid", skill.Data().ID);
    json->AddField("level", skill.level);
    json->AddField("grade", skill.grade);
    return json;
}

std::shared_ptr<SkillCommonData> BattleMessageParser::SkillCommonDataToData(
    const SocketJSONObject& json) const {
    const int32_t sid = ReadInt(json, "sid");
    const int32_t level = ReadInt(json, "level");
    const int32_t grade = ReadInt(json, "grade");
    auto skill = RequireDataBase("skill").GetCommonSkillData(sid, level, grade);
    if (!skill) throw BattleDecodeError("skill: unknown skill id " + std::to_string(sid));
    return skill;
}

JsonPtr BattleMessageParser::AbStateGroupCommonDataToJson(const AbStateGroupCommonData& group) const {
    auto json = SocketJSONObject::obj();
    json->AddField("gid", group.groupID);
    json->AddField("level", group.level);
    json->AddField("grade", group.grade);
    return json;
}

std::shared_ptr<AbStateGroupCommonData> BattleMessageParser::AbStateGroupCommonDataToData(
    const SocketJSONObject& json) const {
    const int32_t gid = ReadInt(json, "gid");
    const int32_t level = ReadInt(json, "level");
    const int32_t grade = ReadInt(json, "grade");
    auto group = RequireDataBase("group").GetCommonSkillGroupData(gid, level, grade, 0);
    if (!group) throw BattleDecodeError("group: unusable group id " + std::to_string(gid));
    return group;
}

JsonPtr BattleMessageParser::ChangeSkillUpgradeOptionSetToJson(const SkillOptionSet& set) const {
    auto json = SocketJSONObject::obj();
    json->AddField("uo", ActionCode(set.Option));
    json->AddField("uv1", set.opValue1);
    json->AddField("uv2", set.opValue2);
    return json;
}

SkillOptionSet BattleMessageParser::SkillUpgradeOptionSetToData(const SocketJSONObject& json) const {
    SkillOptionSet set;
    set.Option = ReadEnum<Skill::UpgradeOption>(json, "uo");
    set.opValue1 = ReadFloat(json, "uv1");
    set.opValue2 = ReadFloat(json, "uv2");
    return set;
}

JsonPtr BattleMessageParser::AbStateCommonDataToJosn(const AbStateCommonData& ab) const {
    auto json = SocketJSONObject::obj();
    json->AddField("aid", ab.ID());
    json->AddField("level", ab.level);
    json->AddField("up", ChangeSkillUpgradeOptionSetToJson(ab.upgradeOption));
    json->AddField("grade", ab.grade);
    return json;
}

std::shared_ptr<AbStateCommonData> BattleMessageParser::AbStateCommonDataToData(
    const SocketJSONObject& json) const {
    const int32_t aid = ReadInt(json, "aid");
    const int32_t level = ReadInt(json, "level");
    const SkillOptionSet option = SkillUpgradeOptionSetToData(Required(json, "up"));
    const int32_t grade = ReadInt(json, "grade");
    auto ab = RequireDataBase("ab-state").GetCommonSkillAbStateData(aid, level, grade, option);
    if (!ab || !ab->data) throw BattleDecodeError("ab-state: unknown ab-state id " + std::to_string(aid));
    return ab;
}

JsonPtr BattleMessageParser::Action_GameEndToJson(const Action_GameEnd& end) const {
    auto json = SocketJSONObject::obj();
    json->AddField("ge", ActionCode(end.GameEndType));
    json->AddField("gr", ActionCode(end.GameResult));
    json->AddField("wt", ActionCode(end.WinTeam));
    json->AddField("winUser", end.WinUser);
    json->AddField("me", end.MedalCount);
    return json;
}

std::shared_ptr<Action_GameEnd> BattleMessageParser::Action_GameEndToData(
    const SocketJSONObject& json) const {
    auto end = std::make_shared<Action_GameEnd>();
    end->GameEndType = ReadEnum<GameEndType>(json, "ge");
    end->GameResult = ReadEnum<GameResult>(json, "gr");
    end->WinTeam = ReadEnum<TeamIndex>(json, "wt");
    end->WinUser = ReadLong(json, "winUser");
    end->MedalCount = ReadInt(json, "me");
    return end;
}

// ---- writing actions ----

void BattleMessageParser::ActionToJson(const Action& action, SocketJSONObject& json) const {
    json.AddField("type", ActionCode(action.ActionType));
    json.AddField("timing", ActionCode(action.ActionTiming));
    if (action.FinalGameData) json.AddField("fd", ChangeGameDataToJson(*action.FinalGameData));
    if (action.GameEnd) json.AddField("ge", Action_GameEndToJson(*action.GameEnd));
}

JsonPtr BattleMessageParser::GetActionsToJson(const std::optional<ActionList>& actions) const {
    if (!actions) return nullptr;
    auto array = SocketJSONObject::arr();
    for (const auto& action : *actions) {
        if (!action) continue;
        if (auto json = GetActionToJson(*action)) array->Add(json);
    }
    return array;
}

JsonPtr BattleMessageParser::GetActionToJson(const Action& action) const {
    auto json = SocketJSONObject::obj();
    auto mismatch = [&]() -> JsonPtr {
        base::WriteLog(base::LogLevel::Error, "[BattleMessageParser] action of type " +
                                                  std::to_string(ActionCode(action.ActionType)) +
                                                  " does not have its kind's class; left out");
        return nullptr;
    };
    switch (action.ActionType) {
        case ActionType::None:
        case ActionType::UpdateGame:
            ActionToJson(action, *json);
            return json;
        case ActionType::UseCardSkill: {
            const auto* a = dynamic_cast<const Action_UseCardSkill*>(&action);
            if (!a) return mismatch();
            ActionToJson(action, *json);
            if (a->useSkill) json->AddField("s", SkillCommonDataToJson(*a->useSkill));
            if (a->TargetInfo) json->AddField("target", TargetInfoToJson(*a->TargetInfo));
            return json;
        }
        case ActionType::UseUnitSkill: {
            const auto* a = dynamic_cast<const Action_UseUnitSkill*>(&action);
            if (!a) return mismatch();
            ActionToJson(action, *json);
            json->AddField("sid", a->SkillID);
            json->AddField("uid", a->UnitID);
            return json;
        }
        case ActionType::Attack: {
            const auto* a = dynamic_cast<const Action_Attack*>(&action);
            if (!a) return mismatch();
            json->AddField("aid", a->AttackID);
            json->AddField("did", a->DefenceID);
            json->AddField("re", a->IsReattack);
            json->AddField("av", a->AttackValue);
            json->AddField("fr", a->FollowReAttack);
            ActionToJson(action, *json);
            return json;
        }
        case ActionType::ShowTarget: {
            const auto* a = dynamic_cast<const Action_UIShowTarget*>(&action);
            if (!a) return mismatch();
            ActionToJson(action, *json);
            if (a->Select) json->AddField("select", TargetInfoToJson(*a->Select));
            if (a->Blocks) {
                auto keys = SocketJSONObject::arr();
                auto values = SocketJSONObject::arr();
                for (const auto& [k, v] : *a->Blocks) {
                    keys->Add(k);
                    values->Add(ActionCode(v));
                }
                json->AddField("blockkey", keys);
                json->AddField("blockval", values);
            }
            if (a->MoveToAttackBlock) {
                auto keys = SocketJSONObject::arr();
                auto values = SocketJSONObject::arr();
                for (const auto& [k, v] : *a->MoveToAttackBlock) {
                    keys->Add(k);
                    values->Add(v);
                }
                json->AddField("mtakey", keys);
                json->AddField("mtaVal", values);
            }
            if (a->AttackToMoveBlock) {
                auto keys = SocketJSONObject::arr();
                auto values =
                    a->AttackToMoveBlock->Empty() ? SocketJSONObject::arr() : SocketJSONObject::obj();
                for (const auto& [k, v] : *a->AttackToMoveBlock) {
                    keys->Add(k);
                    values->AddField(std::to_string(k), ActionIntArray(v));
                }
                json->AddField("atmkey", keys);
                json->AddField("atmVals", values);
            }
            json->AddField("state", ActionCode(a->InputState));
            return json;
        }
        case ActionType::Move: {
            const auto* a = dynamic_cast<const Action_Move*>(&action);
            if (!a) return mismatch();
            json->AddField("mu", a->MoveUnitID);
            json->AddField("mb", a->MoveBlockID);
            ActionToJson(action, *json);
            return json;
        }
        case ActionType::MoveEnd: {
            const auto* a = dynamic_cast<const Action_MoveEnd*>(&action);
            if (!a) return mismatch();
            json->AddField("me", a->MoveEndUnitID);
            json->AddField("sp", a->LeftSP);
            ActionToJson(action, *json);
            return json;
        }
        case ActionType::SkillGroup: {
            const auto* a = dynamic_cast<const Action_SkillGroup*>(&action);
            if (!a) return mismatch();
            ActionToJson(action, *json);
            if (a->Group) json->AddField("group", AbStateGroupCommonDataToJson(*a->Group));
            if (a->SelectTarget) json->AddField("target", TargetInfoToJson(*a->SelectTarget));
            json->AddField("ut", ActionCode(a->UseTeamIndex));
            auto keys = SocketJSONObject::arr();
            auto values = a->SkillGroupEffects.Empty() ? SocketJSONObject::arr() : SocketJSONObject::obj();
            for (const auto& [seq, effects] : a->SkillGroupEffects) {
                keys->Add(seq);
                auto list = SocketJSONObject::arr();
                for (const auto& effect : effects)
                    if (effect)
                        if (auto e = GetActionToJson(*effect)) list->Add(e);
                values->AddField(std::to_string(seq), list);
            }
            json->AddField("value", values);
            json->AddField("key", keys);
            if (a->Origin && (a->Origin->Ab || a->Origin->Skill)) {
                auto origin = SocketJSONObject::obj();
                if (a->Origin->Ab) origin->AddField("ab", AbStateCommonDataToJosn(*a->Origin->Ab));
                if (a->Origin->Skill) origin->AddField("sk", SkillCommonDataToJson(*a->Origin->Skill));
                json->AddField("origin", origin);
            }
            return json;
        }
        case ActionType::SkillGroupDetail: {
            const auto* a = dynamic_cast<const Action_SkillGroupEffect*>(&action);
            if (!a) return mismatch();
            ActionToJson(action, *json);
            if (a->SelectTarget) json->AddField("target", TargetInfoToJson(*a->SelectTarget));
            if (a->TargetPos) json->AddField("pos", TargetInfoToJson(*a->TargetPos));
            json->AddField("sv", a->SkillValue);
            json->AddField("dt", ActionCode(a->DamageType));
            json->AddField("duration", a->Duration);
            if (a->AbState) json->AddField("ab", AbStateCommonDataToJosn(*a->AbState));
            return json;
        }
        case ActionType::TurnEnd: {
            const auto* a = dynamic_cast<const Action_Turn*>(&action);
            if (!a) return mismatch();
            ActionToJson(action, *json);
            if (a->FirstChange) json->AddField("fg", ChangeGameDataToJson(*a->FirstChange));
            if (auto tg = GetActionsToJson(a->TurnGroupAction)) json->AddField("tg", tg);
            if (auto add = GetActionsToJson(a->AdditionalAction)) json->AddField("add", add);
            return json;
        }
        case ActionType::OnUpUnit: {
            const auto* a = dynamic_cast<const Action_OnUpUnit*>(&action);
            if (!a) return mismatch();
            json->AddField("suid", a->SelectUnitID);
            ActionToJson(action, *json);
            return json;
        }
        default:
            // Conversations, tutorial steps and the client-only kinds have no JSON form.
            return nullptr;
    }
}

// ---- reading actions ----

// Reads the base keys every action carries.
void Action::SetDataToJson(const SocketJSONObject& json, const BattleMessageParser& codec) {
    ActionType = ReadEnum<BattleCommon::ActionType>(json, "type");
    ActionTiming = ReadEnum<BattleCommon::ActionTiming>(json, "timing");
    if (const auto fd = Optional(json, "fd")) FinalGameData = codec.ChangeGameDataToData(*fd);
    if (const auto ge = Optional(json, "ge")) GameEnd = codec.Action_GameEndToData(*ge);
}

std::optional<ActionList> BattleMessageParser::ActionsToData(const SocketJSONObject& holder,
                                                             std::string_view key) const {
    const auto array = Optional(holder, key);
    if (!array) return std::nullopt;
    if (!array->IsArray()) throw BattleDecodeError(std::string(key) + ": not an array");
    ActionList actions;
    for (const auto& element : array->list()) {
        if (!element) throw BattleDecodeError(std::string(key) + ": missing action");
        actions.push_back(AtionToData(*element));
    }
    return actions;
}

std::shared_ptr<Action> BattleMessageParser::AtionToData(const SocketJSONObject& json) const {
    const auto type = ReadEnum<ActionType>(json, "type");
    switch (type) {
        case ActionType::None: {
            auto a = std::make_shared<Action>();
            a->SetDataToJson(json, *this);
            return a;
        }
        case ActionType::UpdateGame: {
            auto a = std::make_shared<Action_UpdateGame>();
            a->SetDataToJson(json, *this);
            return a;
        }
        case ActionType::UseCardSkill: {
            auto a = std::make_shared<Action_UseCardSkill>();
            a->SetDataToJson(json, *this);
            a->useSkill = SkillCommonDataToData(Required(json, "s"));
            a->TargetInfo = TargetInfoToData(Required(json, "target"));
            return a;
        }
        case ActionType::UseUnitSkill: {
            auto a = std::make_shared<Action_UseUnitSkill>();
            a->SetDataToJson(json, *this);
            a->SkillID = ReadInt(json, "sid");
            a->UnitID = ReadInt(json, "uid");
            return a;
        }
        case ActionType::Attack: {
            auto a = std::make_shared<Action_Attack>();
            a->SetDataToJson(json, *this);
            a->AttackID = ReadInt(json, "aid");
            a->DefenceID = ReadInt(json, "did");
            a->IsReattack = ReadBool(json, "re");
            a->AttackValue = ReadInt(json, "av");
            a->FollowReAttack = Optional(json, "fr") ? ReadBool(json, "fr") : false;
            return a;
        }
        case ActionType::ShowTarget: {
            auto a = std::make_shared<Action_UIShowTarget>();
            a->SetDataToJson(json, *this);
            if (const auto select = Optional(json, "select")) a->Select = TargetInfoToData(*select);
            {
                a->Blocks.emplace();
                const std::vector<int32_t> keys = ReadIntArray(Required(json, "blockkey"), "blockkey");
                const std::vector<int32_t> values = ReadIntArray(Required(json, "blockval"), "blockval");
                if (values.size() < keys.size()) throw BattleDecodeError("blockval: fewer values than keys");
                for (std::size_t i = 0; i < keys.size(); ++i)
                    AddUnique(*a->Blocks, keys[i], static_cast<ShowBlockType>(values[i]), "blockkey");
            }
            a->MoveToAttackBlock.emplace();
            if (const auto mtakey = Optional(json, "mtakey")) {
                const std::vector<int32_t> keys = ReadIntArray(*mtakey, "mtakey");
                const std::vector<int32_t> values = ReadIntArray(Required(json, "mtaVal"), "mtaVal");
                if (values.size() < keys.size()) throw BattleDecodeError("mtaVal: fewer values than keys");
                for (std::size_t i = 0; i < keys.size(); ++i)
                    AddUnique(*a->MoveToAttackBlock, keys[i], values[i], "mtakey");
            }
            a->AttackToMoveBlock.emplace();
            if (const auto atmkey = Optional(json, "atmkey")) {
                const std::vector<int32_t> keys = ReadIntArray(*atmkey, "atmkey");
                const SocketJSONObject& vals = Required(json, "atmVals");
                if (!vals.isContainer()) throw BattleDecodeError("atmVals: not an object");
                for (int32_t key : keys) {
                    std::vector<int32_t> list;
                    if (vals.IsObject())
                        if (const auto entry = vals.GetField(std::to_string(key)))
                            list = ReadIntArray(*entry, "atmVals");
                    AddUnique(*a->AttackToMoveBlock, key, std::move(list), "atmkey");
                }
            }
            a->InputState = ReadEnum<UiInputState>(json, "state");
            return a;
        }
        case ActionType::Move: {
            auto a = std::make_shared<Action_Move>();
            a->SetDataToJson(json, *this);
            a->MoveUnitID = ReadInt(json, "mu");
            a->MoveBlockID = ReadInt(json, "mb");
            return a;
        }
        case ActionType::MoveEnd: {
            auto a = std::make_shared<Action_MoveEnd>();
            a->SetDataToJson(json, *this);
            a->MoveEndUnitID = ReadInt(json, "me");
            a->LeftSP = ReadInt(json, "sp");
            return a;
        }
        case ActionType::SkillGroup: {
            auto a = std::make_shared<Action_SkillGroup>();
            a->SetDataToJson(json, *this);
            a->Group = AbStateGroupCommonDataToData(Required(json, "group"));
            a->SelectTarget = TargetInfoToData(Required(json, "target"));
            if (Optional(json, "ut")) a->UseTeamIndex = ReadEnum<TeamIndex>(json, "ut");
            const std::vector<int32_t> keys = ReadIntArray(Required(json, "key"), "key");
            if (!keys.empty()) {
                const SocketJSONObject& values = Required(json, "value");
                for (int32_t seq : keys) {
                    const SocketJSONObject& list = Required(values, std::to_string(seq));
                    if (!list.IsArray()) throw BattleDecodeError("value: effects are not an array");
                    std::vector<std::shared_ptr<Action_SkillGroupEffect>> effects;
                    for (const auto& element : list.list()) {
                        if (!element) throw BattleDecodeError("value: missing effect");
                        auto effect =
                            std::dynamic_pointer_cast<Action_SkillGroupEffect>(AtionToData(*element));
                        if (!effect) throw BattleDecodeError("value: an effect is not a skill-group effect");
                        effects.push_back(std::move(effect));
                    }
                    AddUnique(a->SkillGroupEffects, seq, std::move(effects), "key");
                }
            }
            if (const auto origin = Optional(json, "origin")) {
                a->Origin = std::make_shared<ActiveGroupOrigin>();
                if (const auto ab = Optional(*origin, "ab")) a->Origin->Ab = AbStateCommonDataToData(*ab);
                if (const auto sk = Optional(*origin, "sk")) a->Origin->Skill = SkillCommonDataToData(*sk);
            }
            return a;
        }
        case ActionType::SkillGroupDetail: {
            auto a = std::make_shared<Action_SkillGroupEffect>();
            a->SetDataToJson(json, *this);
            a->SelectTarget = TargetInfoToData(Required(json, "target"));
            a->TargetPos = TargetInfoToData(Required(json, "pos"));
            a->SkillValue = ReadInt(json, "sv");
            a->DamageType = ReadEnum<DamageType>(json, "dt");
            a->Duration = ReadInt(json, "duration");
            a->AbState = AbStateCommonDataToData(Required(json, "ab"));
            return a;
        }
        case ActionType::TurnEnd: {
            auto a = std::make_shared<Action_Turn>();
            a->SetDataToJson(json, *this);
            if (const auto fg = Optional(json, "fg")) a->FirstChange = ChangeGameDataToData(*fg);
            a->TurnGroupAction = ActionsToData(json, "tg");
            a->AdditionalAction = ActionsToData(json, "add");
            return a;
        }
        case ActionType::OnUpUnit: {
            auto a = std::make_shared<Action_OnUpUnit>();
            a->SetDataToJson(json, *this);
            a->SelectUnitID = ReadInt(json, "suid");
            return a;
        }
        default:
            throw BattleDecodeError("action: no reader for type " + std::to_string(ActionCode(type)));
    }
}

}  // namespace BattleCommon
