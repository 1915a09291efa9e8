// The action part of the battle codec: actions, skill data and the end record.
#include <string>

#include "base/BaseLog.h"
#include "battle/rules/BattleJson.h"
#include "battle/rules/BattleMessageParser.h"

namespace BattleCommon {

using namespace BattleJson;
using JsonPtr = SocketJSONObject::Ptr;

namespace {

// Enums travel as their plain integer value, so renumbering an enum changes the wire format for
// both sides.
int32_t ActionCode(auto e) {
    return static_cast<int32_t>(e);
}

// Accepts a range of ints or enums, since the cast brings either to a plain number. An empty range
// gives an empty array, not null.
JsonPtr ActionIntArray(const auto& values) {
    auto array = SocketJSONObject::arr();
    for (auto v : values) array->Add(static_cast<int32_t>(v));
    return array;
}

// Reads a whole array or throws: a value that is not an array, or a missing element, rejects the
// decode instead of yielding a shorter list. That matters because callers pair two such arrays by
// index, and a skipped element would shift the pairs after it.
std::vector<int32_t> ReadIntArray(const SocketJSONObject& array, std::string_view what) {
    if (!array.IsArray()) throw BattleDecodeError(std::string(what) + ": not an array");
    std::vector<int32_t> values;
    for (const auto& element : array.list()) {
        if (!element) throw BattleDecodeError(std::string(what) + ": missing element");
        values.push_back(ToInt(*element, what));
    }
    return values;
}

// Inserts into a map that refuses a key it already holds, and turns that refusal into a decode
// error. Keys such as [4, 4] are therefore rejected rather than letting the first or last value
// win silently.
template <class Map, class Value>
void AddUnique(Map& map, int32_t key, Value value, std::string_view what) {
    if (!map.Add(key, std::move(value)))
        throw BattleDecodeError(std::string(what) + ": repeated key " + std::to_string(key));
}

}  // namespace

// ---- shared objects ----

JsonPtr BattleMessageParser::SkillCommonDataToJson(const SkillCommonData& skill) const {
    // Only the id, level and grade are written. The rest of the skill comes from the tables at the
    // receiving end, so both ends need matching table data to see the same skill.
    auto json = SocketJSONObject::obj();
    json->AddField("sid", skill.Data().ID);
    json->AddField("level", skill.level);
    json->AddField("grade", skill.grade);
    return json;
}

std::shared_ptr<SkillCommonData> BattleMessageParser::skillCommonDataToData(
    const SocketJSONObject& json) const {
    // The three numbers are read before the database is asked for, so a malformed object is
    // reported as such even when the parser has no database.
    const int32_t sid = ReadInt(json, "sid");
    const int32_t level = ReadInt(json, "level");
    const int32_t grade = ReadInt(json, "grade");
    auto skill = RequireDataBase("skill").GetCommonSkillData(sid, level, grade);
    // A failed lookup becomes a decode error here, so callers can store the result without
    // checking for null.
    if (!skill) throw BattleDecodeError("skill: unknown skill id " + std::to_string(sid));
    return skill;
}

JsonPtr BattleMessageParser::AbStateGroupCommonDataToJson(const AbStateGroupCommonData& group) const {
    // Like a skill, a group is reduced to its lookup numbers; its contents are not sent and have
    // to be found again by skillCommonDataToData's counterpart for groups.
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
    // The group is fetched through the database by id, level and grade, not built from the JSON. A
    // null result is reported as unusable, so a decoded group is never null.
    auto group = RequireDataBase("group").GetCommonSkillGroupData(gid, level, grade, 0);
    if (!group) throw BattleDecodeError("group: unusable group id " + std::to_string(gid));
    return group;
}

// Writes the upgrade option nested under "up" in an ab-state. The option itself goes out as a
// number, and its two values are read back as floats.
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
    // The option set sits between level and grade because keys are written in a fixed order.
    // Moving this line changes the encoded text, although the reader looks keys up by name.
    json->AddField("up", ChangeSkillUpgradeOptionSetToJson(ab.upgradeOption));
    json->AddField("grade", ab.grade);
    return json;
}

std::shared_ptr<AbStateCommonData> BattleMessageParser::AbStateCommonDataToData(
    const SocketJSONObject& json) const {
    const int32_t aid = ReadInt(json, "aid");
    const int32_t level = ReadInt(json, "level");
    // The option is needed before the lookup because it is one of the arguments that select the
    // ab-state. Note that the lookup takes grade before option, while the JSON carries "up" before
    // "grade".
    const SkillOptionSet option = SkillUpgradeOptionSetToData(Required(json, "up"));
    const int32_t grade = ReadInt(json, "grade");
    auto ab = RequireDataBase("ab-state").GetCommonSkillAbStateData(aid, level, grade, option);
    // Two cases fail here: no object at all, and an object without its table data. The second
    // check lets users of a decoded ab-state rely on its data pointer being set.
    if (!ab || !ab->data) throw BattleDecodeError("ab-state: unknown ab-state id " + std::to_string(aid));
    return ab;
}

JsonPtr BattleMessageParser::Action_GameEndToJson(const Action_GameEnd& end) const {
    auto json = SocketJSONObject::obj();
    // This "ge" is the end type as a number. The enclosing action also uses "ge", one level up,
    // for this whole object, so the two must not be confused when reading raw messages.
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
    // The winning user is read as a long, unlike the medal count beside it, so changing this to
    // ReadInt would narrow the accepted range.
    end->WinUser = ReadLong(json, "winUser");
    end->MedalCount = ReadInt(json, "me");
    return end;
}

// ---- writing actions ----

void BattleMessageParser::ActionToJson(const Action& action, SocketJSONObject& json) const {
    // Writes the base keys into an object the caller is already filling. Some writers call this
    // before their own keys and some after, and that placement fixes the key order of the encoded
    // text, so keep each call where it stands.
    json.AddField("type", ActionCode(action.ActionType));
    json.AddField("timing", ActionCode(action.ActionTiming));
    // A null delta or end record leaves its key out entirely; SetDataToJson treats the absent key
    // as nothing to read.
    if (action.FinalGameData) json.AddField("fd", ChangeGameDataToJson(*action.FinalGameData));
    if (action.GameEnd) json.AddField("ge", Action_GameEndToJson(*action.GameEnd));
}

JsonPtr BattleMessageParser::GetActionsToJson(const std::optional<ActionList>& actions) const {
    // No list and an empty list stay distinct: null here makes the caller omit the key, while an
    // empty list becomes an empty array. ActionsToData turns them back into no value and an empty
    // list.
    if (!actions) return nullptr;
    auto array = SocketJSONObject::arr();
    for (const auto& action : *actions) {
        // Null entries and actions without a JSON form are dropped, so the array can be shorter
        // than the list. Three actions of which one is null give two elements, and positions in
        // the array need not match positions in the list.
        if (!action) continue;
        if (auto json = GetActionToJson(*action)) array->Add(json);
    }
    return array;
}

JsonPtr BattleMessageParser::Action_UseCardSkillToJson(const Action_UseCardSkill& action) const {
    auto json = SocketJSONObject::obj();
    ActionToJson(action, *json);
    // The skill and the target are written only when set, which also avoids dereferencing a null
    // pointer.
    if (action.useSkill) json->AddField("s", SkillCommonDataToJson(*action.useSkill));
    if (action.TargetInfo) json->AddField("target", TargetInfoToJson(*action.TargetInfo));
    return json;
}

JsonPtr BattleMessageParser::Action_UseUnitSkillToJson(const Action_UseUnitSkill& action) const {
    auto json = SocketJSONObject::obj();
    ActionToJson(action, *json);
    // A unit skill is sent as bare ids, not as a skill object, so decoding this action's own keys
    // needs no database, unlike a card skill.
    json->AddField("sid", action.SkillID);
    json->AddField("uid", action.UnitID);
    return json;
}

JsonPtr BattleMessageParser::Action_AttackToJson(const Action_Attack& action) const {
    auto json = SocketJSONObject::obj();
    // The attack's own keys come before the base keys here, the reverse of the skill writers
    // above.
    json->AddField("aid", action.AttackID);
    json->AddField("did", action.DefenceID);
    json->AddField("re", action.IsReattack);
    json->AddField("av", action.AttackValue);
    json->AddField("fr", action.FollowReAttack);
    ActionToJson(action, *json);
    return json;
}

JsonPtr BattleMessageParser::Action_UIShowTargetToJson(const Action_UIShowTarget& action) const {
    auto json = SocketJSONObject::obj();
    ActionToJson(action, *json);
    if (action.Select) json->AddField("select", TargetInfoToJson(*action.Select));
    // A map is sent as two arrays matched by index. Two entries with keys 3 and 7 give "blockkey"
    // [3,7] and a "blockval" of the same length, so both arrays must be filled in the same pass.
    if (action.Blocks) {
        auto keys = SocketJSONObject::arr();
        auto values = SocketJSONObject::arr();
        for (const auto& [k, v] : *action.Blocks) {
            keys->Add(k);
            values->Add(ActionCode(v));
        }
        json->AddField("blockkey", keys);
        json->AddField("blockval", values);
    }
    // Same paired form as the blocks, but the values are already plain integers and need no
    // conversion.
    if (action.MoveToAttackBlock) {
        auto keys = SocketJSONObject::arr();
        auto values = SocketJSONObject::arr();
        for (const auto& [k, v] : *action.MoveToAttackBlock) {
            keys->Add(k);
            values->Add(v);
        }
        json->AddField("mtakey", keys);
        json->AddField("mtaVal", values);
    }
    if (action.AttackToMoveBlock) {
        auto keys = SocketJSONObject::arr();
        // Here the values are lists, held in an object under the key written as text: key 5 with
        // [1,2] gives "atmkey" [5] and "atmVals" {"5":[1,2]}. An empty map is written as an empty
        // array instead of an empty object, and the reader accepts both forms.
        auto values = action.AttackToMoveBlock->Empty() ? SocketJSONObject::arr() : SocketJSONObject::obj();
        for (const auto& [k, v] : *action.AttackToMoveBlock) {
            keys->Add(k);
            values->AddField(std::to_string(k), ActionIntArray(v));
        }
        json->AddField("atmkey", keys);
        json->AddField("atmVals", values);
    }
    json->AddField("state", ActionCode(action.InputState));
    return json;
}

JsonPtr BattleMessageParser::Action_MoveToJson(const Action_Move& action) const {
    auto json = SocketJSONObject::obj();
    // The unit and block ids go ahead of the base keys, as in the attack writer.
    json->AddField("mu", action.MoveUnitID);
    json->AddField("mb", action.MoveBlockID);
    ActionToJson(action, *json);
    return json;
}

JsonPtr BattleMessageParser::Action_MoveEndToJosn(const Action_MoveEnd& action) const {
    auto json = SocketJSONObject::obj();
    // In this action "me" is a unit id; inside an end record the same key holds the medal count.
    // The meaning of a key depends on the object that holds it.
    json->AddField("me", action.MoveEndUnitID);
    json->AddField("sp", action.LeftSP);
    ActionToJson(action, *json);
    return json;
}

JsonPtr BattleMessageParser::ActiveGroupOriginToJson(const ActiveGroupOrigin& origin) const {
    auto json = SocketJSONObject::obj();
    // Each source is written if present, so the result may hold either key, both or neither.
    // Action_SkillGroupToJson avoids the empty case by checking before it calls.
    if (origin.Ab) json->AddField("ab", AbStateCommonDataToJosn(*origin.Ab));
    if (origin.Skill) json->AddField("sk", SkillCommonDataToJson(*origin.Skill));
    return json;
}

JsonPtr BattleMessageParser::Action_SkillGroupToJson(const Action_SkillGroup& action) const {
    auto json = SocketJSONObject::obj();
    ActionToJson(action, *json);
    if (action.Group) json->AddField("group", AbStateGroupCommonDataToJson(*action.Group));
    if (action.SelectTarget) json->AddField("target", TargetInfoToJson(*action.SelectTarget));
    json->AddField("ut", ActionCode(action.UseTeamIndex));
    auto keys = SocketJSONObject::arr();
    // The effects use the same keyed form as "atmVals": an object indexed by the sequence number
    // as text, or an empty array when there are no effects. The separate "key" array lists the
    // sequence numbers in the map's iteration order.
    auto values = action.SkillGroupEffects.Empty() ? SocketJSONObject::arr() : SocketJSONObject::obj();
    for (const auto& [seq, effects] : action.SkillGroupEffects) {
        keys->Add(seq);
        auto list = SocketJSONObject::arr();
        for (const auto& effect : effects)
            if (effect)
                if (auto e = GetActionToJson(*effect)) list->Add(e);
        // The list is added even when it ends up empty, because the reader demands an entry for
        // every number in "key".
        values->AddField(std::to_string(seq), list);
    }
    // "value" precedes "key" in the text, although the reader has to take the keys first to know
    // which entries to fetch.
    json->AddField("value", values);
    json->AddField("key", keys);
    // An origin naming neither an ab-state nor a skill is left out.
    if (action.Origin && (action.Origin->Ab || action.Origin->Skill))
        json->AddField("origin", ActiveGroupOriginToJson(*action.Origin));
    return json;
}

JsonPtr BattleMessageParser::Action_SkillGroupEffectToJson(const Action_SkillGroupEffect& action) const {
    auto json = SocketJSONObject::obj();
    ActionToJson(action, *json);
    // The target, the position and the ab-state each leave their key out when null, while the
    // numeric fields are always written.
    if (action.SelectTarget) json->AddField("target", TargetInfoToJson(*action.SelectTarget));
    if (action.TargetPos) json->AddField("pos", TargetInfoToJson(*action.TargetPos));
    json->AddField("sv", action.SkillValue);
    json->AddField("dt", ActionCode(action.DamageType));
    json->AddField("duration", action.Duration);
    if (action.AbState) json->AddField("ab", AbStateCommonDataToJosn(*action.AbState));
    return json;
}

JsonPtr BattleMessageParser::Action_TurnToJson(const Action_Turn& action) const {
    auto json = SocketJSONObject::obj();
    ActionToJson(action, *json);
    if (action.FirstChange) json->AddField("fg", ChangeGameDataToJson(*action.FirstChange));
    // GetActionsToJson returns null only for an absent list, so an empty list still writes its key
    // with an empty array. Testing for emptiness here instead would lose that difference.
    if (auto tg = GetActionsToJson(action.TurnGroupAction)) json->AddField("tg", tg);
    if (auto add = GetActionsToJson(action.AdditionalAction)) json->AddField("add", add);
    return json;
}

JsonPtr BattleMessageParser::Action_OnUpUnitToJson(const Action_OnUpUnit& action) const {
    auto json = SocketJSONObject::obj();
    // The selected unit's id is written before the base keys.
    json->AddField("suid", action.SelectUnitID);
    ActionToJson(action, *json);
    return json;
}

JsonPtr BattleMessageParser::GetActionToJson(const Action& action) const {
    // Each kind's writer sees the action as its kind's class; an action of another class is
    // left out rather than cast badly.
    auto as = [&]<class Kind>(JsonPtr (BattleMessageParser::*writer)(const Kind&) const) -> JsonPtr {
        // Kind is deduced from the writer's parameter, so a case below names just its writer and
        // the matching cast follows from it. A failed cast is logged and gives null, which
        // GetActionsToJson then skips.
        if (const auto* a = dynamic_cast<const Kind*>(&action)) return (this->*writer)(*a);
        base::WriteLog(base::LogLevel::Error, "[BattleMessageParser] action of type " +
                                                  std::to_string(ActionCode(action.ActionType)) +
                                                  " does not have its kind's class; left out");
        return nullptr;
    };
    // The ActionType field picks the form, not the object's class, so the two must agree. A new
    // kind needs a case here and one in AtionToData, otherwise it is dropped on writing or
    // rejected on reading.
    switch (action.ActionType) {
        case ActionType::None:
        case ActionType::UpdateGame: {
            // These two kinds need no cast because only base fields are written; whatever a
            // derived class adds would not be sent.
            auto json = SocketJSONObject::obj();
            ActionToJson(action, *json);
            return json;
        }
        case ActionType::UseCardSkill:
            return as(&BattleMessageParser::Action_UseCardSkillToJson);
        case ActionType::UseUnitSkill:
            return as(&BattleMessageParser::Action_UseUnitSkillToJson);
        case ActionType::Attack:
            return as(&BattleMessageParser::Action_AttackToJson);
        case ActionType::ShowTarget:
            return as(&BattleMessageParser::Action_UIShowTargetToJson);
        case ActionType::Move:
            return as(&BattleMessageParser::Action_MoveToJson);
        case ActionType::MoveEnd:
            return as(&BattleMessageParser::Action_MoveEndToJosn);
        case ActionType::SkillGroup:
            return as(&BattleMessageParser::Action_SkillGroupToJson);
        case ActionType::SkillGroupDetail:
            return as(&BattleMessageParser::Action_SkillGroupEffectToJson);
        case ActionType::TurnEnd:
            return as(&BattleMessageParser::Action_TurnToJson);
        case ActionType::OnUpUnit:
            return as(&BattleMessageParser::Action_OnUpUnitToJson);
        default:
            // Conversations, tutorial steps and the client-only kinds have no JSON form.
            return nullptr;
    }
}

// ---- reading actions ----

// Reads the base keys every action carries.
void Action::SetDataToJson(const SocketJSONObject& json, const BattleMessageParser& codec) {
    // The type name is qualified because inside the class the member ActionType hides the enum of
    // the same name; the next line does so for the same reason.
    ActionType = ReadEnum<BattleCommon::ActionType>(json, "type");
    ActionTiming = ReadEnum<BattleCommon::ActionTiming>(json, "timing");
    // Absent optional keys leave the fields untouched, so a freshly made action keeps its initial
    // values. A present but malformed object throws from the nested reader.
    if (const auto fd = Optional(json, "fd")) FinalGameData = codec.ChangeGameDataToData(*fd);
    if (const auto ge = Optional(json, "ge")) GameEnd = codec.Action_GameEndToData(*ge);
}

std::optional<ActionList> BattleMessageParser::ActionsToData(const SocketJSONObject& holder,
                                                             std::string_view key) const {
    const auto array = Optional(holder, key);
    // An absent key means no list, which differs from an empty array.
    if (!array) return std::nullopt;
    if (!array->IsArray()) throw BattleDecodeError(std::string(key) + ": not an array");
    ActionList actions;
    for (const auto& element : array->list()) {
        if (!element) throw BattleDecodeError(std::string(key) + ": missing action");
        // AtionToData either returns an action or throws, so no null enters the list and one bad
        // action rejects the whole list. This is stricter than the writer, which skips what it
        // cannot encode.
        actions.push_back(AtionToData(*element));
    }
    return actions;
}

std::shared_ptr<Action_UseCardSkill> BattleMessageParser::Action_UseCardSkillToData(
    const SocketJSONObject& json) const {
    auto a = NewWithEnvelope<Action_UseCardSkill>(json, *this);
    // Both parts are mandatory, and rebuilding the skill needs the database.
    a->useSkill = skillCommonDataToData(Required(json, "s"));
    a->TargetInfo = TargetInfoToData(Required(json, "target"));
    return a;
}

std::shared_ptr<Action_UseUnitSkill> BattleMessageParser::Action_UseUnitSkillToData(
    const SocketJSONObject& json) const {
    auto a = NewWithEnvelope<Action_UseUnitSkill>(json, *this);
    a->SkillID = ReadInt(json, "sid");
    a->UnitID = ReadInt(json, "uid");
    return a;
}

std::shared_ptr<Action_Attack> BattleMessageParser::Action_AttackToData(const SocketJSONObject& json) const {
    auto a = NewWithEnvelope<Action_Attack>(json, *this);
    a->AttackID = ReadInt(json, "aid");
    a->DefenceID = ReadInt(json, "did");
    a->IsReattack = ReadBool(json, "re");
    a->AttackValue = ReadInt(json, "av");
    // "fr" may be absent and then counts as false, whereas the other attack keys must be present.
    a->FollowReAttack = Optional(json, "fr") ? ReadBool(json, "fr") : false;
    return a;
}

// A decoded action always has all three maps, possibly empty.
std::shared_ptr<Action_UIShowTarget> BattleMessageParser::Action_UIShowTargetToData(
    const SocketJSONObject& json) const {
    auto a = NewWithEnvelope<Action_UIShowTarget>(json, *this);
    if (const auto select = Optional(json, "select")) a->Select = TargetInfoToData(*select);
    {
        // The map is created before any key is read, so that even two empty arrays produce an
        // empty map rather than no map.
        a->Blocks.emplace();
        const std::vector<int32_t> keys = ReadIntArray(Required(json, "blockkey"), "blockkey");
        const std::vector<int32_t> values = ReadIntArray(Required(json, "blockval"), "blockval");
        // Each key must have a value, so keys [4,9] with one value are rejected. Surplus values
        // are ignored, since the loop runs over the keys.
        if (values.size() < keys.size()) throw BattleDecodeError("blockval: fewer values than keys");
        for (std::size_t i = 0; i < keys.size(); ++i)
            AddUnique(*a->Blocks, keys[i], static_cast<ShowBlockType>(values[i]), "blockkey");
    }
    a->MoveToAttackBlock.emplace();
    // This pair is optional as a whole: without "mtakey" the map stays empty and "mtaVal" is not
    // looked at. Once the keys are there, the values are required.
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
        // Either container is accepted because the writer sends an empty array when the map is
        // empty; a plain number or text is an error.
        if (!vals.isContainer()) throw BattleDecodeError("atmVals: not an object");
        for (int32_t key : keys) {
            std::vector<int32_t> list;
            // Fields are looked up only in an object. If the values came as an array, or hold no
            // entry for this key, the key is still added with an empty list, which is more lenient
            // than the skill-group reader.
            if (vals.IsObject())
                if (const auto entry = vals.GetField(std::to_string(key)))
                    list = ReadIntArray(*entry, "atmVals");
            AddUnique(*a->AttackToMoveBlock, key, std::move(list), "atmkey");
        }
    }
    a->InputState = ReadEnum<UiInputState>(json, "state");
    return a;
}

std::shared_ptr<Action_Move> BattleMessageParser::Action_MoveToData(const SocketJSONObject& json) const {
    auto a = NewWithEnvelope<Action_Move>(json, *this);
    a->MoveUnitID = ReadInt(json, "mu");
    a->MoveBlockID = ReadInt(json, "mb");
    return a;
}

std::shared_ptr<Action_MoveEnd> BattleMessageParser::Action_MoveEndToData(
    const SocketJSONObject& json) const {
    auto a = NewWithEnvelope<Action_MoveEnd>(json, *this);
    // "me" is the unit id here, and "sp" fills LeftSP.
    a->MoveEndUnitID = ReadInt(json, "me");
    a->LeftSP = ReadInt(json, "sp");
    return a;
}

std::shared_ptr<ActiveGroupOrigin> BattleMessageParser::ActiveGroupOriginToData(
    const SocketJSONObject& json) const {
    // Both sources are optional, so an empty object decodes to an origin with neither set,
    // although the skill-group writer does not send one.
    auto origin = std::make_shared<ActiveGroupOrigin>();
    if (const auto ab = Optional(json, "ab")) origin->Ab = AbStateCommonDataToData(*ab);
    if (const auto sk = Optional(json, "sk")) origin->Skill = skillCommonDataToData(*sk);
    return origin;
}

std::shared_ptr<Action_SkillGroup> BattleMessageParser::Action_SkillGroupToData(
    const SocketJSONObject& json) const {
    auto a = NewWithEnvelope<Action_SkillGroup>(json, *this);
    a->Group = AbStateGroupCommonDataToData(Required(json, "group"));
    a->SelectTarget = TargetInfoToData(Required(json, "target"));
    // Without "ut" the team index keeps the value the new action started with.
    if (Optional(json, "ut")) a->UseTeamIndex = ReadEnum<TeamIndex>(json, "ut");
    const std::vector<int32_t> keys = ReadIntArray(Required(json, "key"), "key");
    // With no keys, "value" is not examined, so its empty-array form never has to be treated as an
    // object.
    if (!keys.empty()) {
        const SocketJSONObject& values = Required(json, "value");
        for (int32_t seq : keys) {
            // Every listed number must have its own array. Keys [1,2] with {"1":[e],"2":[]} give
            // two entries, the second empty; leaving out "2" is an error. Entries not listed in
            // "key" are ignored.
            const SocketJSONObject& list = Required(values, std::to_string(seq));
            if (!list.IsArray()) throw BattleDecodeError("value: effects are not an array");
            std::vector<std::shared_ptr<Action_SkillGroupEffect>> effects;
            for (const auto& element : list.list()) {
                if (!element) throw BattleDecodeError("value: missing effect");
                // Effects go through the general action reader, so their own "type" decides what
                // gets built. The cast then refuses an action of another kind, such as a move,
                // that would otherwise be valid JSON.
                auto effect = std::dynamic_pointer_cast<Action_SkillGroupEffect>(AtionToData(*element));
                if (!effect) throw BattleDecodeError("value: an effect is not a skill-group effect");
                effects.push_back(std::move(effect));
            }
            AddUnique(a->SkillGroupEffects, seq, std::move(effects), "key");
        }
    }
    if (const auto origin = Optional(json, "origin")) a->Origin = ActiveGroupOriginToData(*origin);
    return a;
}

std::shared_ptr<Action_SkillGroupEffect> BattleMessageParser::Action_SkillGroupEffectToData(
    const SocketJSONObject& json) const {
    auto a = NewWithEnvelope<Action_SkillGroupEffect>(json, *this);
    // The target, position and ab-state are all required. A failure here throws through the
    // enclosing group and turn readers, so no partly read action is returned.
    a->SelectTarget = TargetInfoToData(Required(json, "target"));
    a->TargetPos = TargetInfoToData(Required(json, "pos"));
    a->SkillValue = ReadInt(json, "sv");
    a->DamageType = ReadEnum<DamageType>(json, "dt");
    a->Duration = ReadInt(json, "duration");
    a->AbState = AbStateCommonDataToData(Required(json, "ab"));
    return a;
}

std::shared_ptr<Action_Turn> BattleMessageParser::Action_TurnToData(const SocketJSONObject& json) const {
    auto a = NewWithEnvelope<Action_Turn>(json, *this);
    if (const auto fg = Optional(json, "fg")) a->FirstChange = ChangeGameDataToData(*fg);
    // Each element goes back through AtionToData, so a turn can contain skill groups, which in
    // turn contain effects. An absent key leaves the list without a value.
    a->TurnGroupAction = ActionsToData(json, "tg");
    a->AdditionalAction = ActionsToData(json, "add");
    return a;
}

std::shared_ptr<Action_OnUpUnit> BattleMessageParser::Action_OnUpUnitToData(
    const SocketJSONObject& json) const {
    auto a = NewWithEnvelope<Action_OnUpUnit>(json, *this);
    a->SelectUnitID = ReadInt(json, "suid");
    return a;
}

std::shared_ptr<Action_UpdateGame> BattleMessageParser::Action_UpdateGameToData(
    const SocketJSONObject& json) const {
    // An update has no keys of its own; the separate class is what distinguishes it from a plain
    // action once decoded.
    return NewWithEnvelope<Action_UpdateGame>(json, *this);
}

std::shared_ptr<Action> BattleMessageParser::AtionToData(const SocketJSONObject& json) const {
    // The type is read here just to choose the reader; SetDataToJson reads the same key again to
    // fill the object. Callers rely on the result never being null, so a new case must return an
    // action or throw.
    const auto type = ReadEnum<ActionType>(json, "type");
    switch (type) {
        case ActionType::None:
            return NewWithEnvelope<Action>(json, *this);
        case ActionType::UpdateGame:
            return Action_UpdateGameToData(json);
        case ActionType::UseCardSkill:
            return Action_UseCardSkillToData(json);
        case ActionType::UseUnitSkill:
            return Action_UseUnitSkillToData(json);
        case ActionType::Attack:
            return Action_AttackToData(json);
        case ActionType::ShowTarget:
            return Action_UIShowTargetToData(json);
        case ActionType::Move:
            return Action_MoveToData(json);
        case ActionType::MoveEnd:
            return Action_MoveEndToData(json);
        case ActionType::SkillGroup:
            return Action_SkillGroupToData(json);
        case ActionType::SkillGroupDetail:
            return Action_SkillGroupEffectToData(json);
        case ActionType::TurnEnd:
            return Action_TurnToData(json);
        case ActionType::OnUpUnit:
            return Action_OnUpUnitToData(json);
        default:
            // Kinds without a JSON form are an error on reading, while GetActionToJson quietly
            // returns null for them. The number in the text is the type as received.
            throw BattleDecodeError("action: no reader for type " + std::to_string(ActionCode(type)));
    }
}

}  // namespace BattleCommon
