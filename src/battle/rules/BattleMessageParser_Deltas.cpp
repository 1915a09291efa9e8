// The change-delta part of the battle codec.
#include <string>

#include "battle/rules/BattleJson.h"
#include "battle/rules/BattleMessageParser.h"

namespace BattleCommon {

using namespace BattleJson;
using JsonPtr = SocketJSONObject::Ptr;

namespace {

// Enums travel as their plain int32_t number; the decoders below turn it back with ReadEnum, so
// renumbering an enum changes the message format.
int32_t DeltaCode(auto e) {
    return static_cast<int32_t>(e);
}

// Values keep their order, and an empty vector gives an empty array rather than no array, which
// lets OptionalIntArray tell an empty list from an absent one.
JsonPtr DeltaIntArray(const std::vector<int32_t>& values) {
    auto array = SocketJSONObject::arr();
    for (int32_t v : values) array->Add(v);
    return array;
}

// There are three outcomes: nullopt when Optional finds nothing, a vector (possibly empty) for an
// array, and BattleDecodeError for any other kind of value. The key is passed along so that the
// error names the field.
std::optional<std::vector<int32_t>> OptionalIntArray(const SocketJSONObject& json, std::string_view key) {
    const auto array = Optional(json, key);
    if (!array) return std::nullopt;
    if (!array->IsArray()) throw BattleDecodeError(std::string(key) + ": not an array");
    std::vector<int32_t> values;
    for (const auto& element : array->list()) {
        // A missing element is an error here, while the record lists skip one. A decoded vector
        // therefore has as many entries as the array, and no value shifts to another position.
        if (!element) throw BattleDecodeError(std::string(key) + ": missing element");
        values.push_back(ToInt(*element, key));
    }
    return values;
}

// The result is a borrowed pointer: the local handle is released on return, so the node must be
// kept alive by json. Callers use it at once, while json is still in scope, and should not store
// it.
const SocketJSONObject* OptionalArray(const SocketJSONObject& json, std::string_view key) {
    const auto array = Optional(json, key);
    if (!array) return nullptr;
    if (!array->IsArray()) throw BattleDecodeError(std::string(key) + ": not an array");
    return array.get();
}

}  // namespace

// ---- ab-state records ----

JsonPtr BattleMessageParser::ChangeAbStateInfoToJson(const ChangeAbStateInfo& record) const {
    // The shared fields are written for both kinds of record, and the new form then adds its own
    // keys to the same object. SetDataFromJson in the two classes mirrors the two halves, so a key
    // changed here must change there too.
    auto json = SocketJSONObject::obj();
    json->AddField("id", record.OriginID);
    json->AddField("nowst", record.NowStartTurn);
    json->AddField("sc", record.ShieldCount);
    json->AddField("ndc", record.NowDurationCycle);
    json->AddField("val", record.Value);
    json->AddField("duration", record.Duration);
    // The qualified name ties "stTurn" to the base class's StartTurn, while "st" below is read
    // through ChangeNewAbStateInfo. The two keys are separate and must not be merged.
    json->AddField("stTurn", record.ChangeAbStateInfo::StartTurn);
    json->AddField("cs", DeltaCode(record.ChangeState));
    json->AddField("activeBuffBlock", record.ActiveBuffBlock);
    json->AddField("as", record.AlreadyStart);
    if (record.IsNewForm()) {
        // The cast is unchecked, so IsNewForm() may be true only for an object that really is a
        // ChangeNewAbStateInfo.
        const auto& n = static_cast<const ChangeNewAbStateInfo&>(record);
        json->AddField("st", n.StartTurn);
        json->AddField("ust", DeltaCode(n.UseSkillTeamIndex));
        // This key also marks the form: GetChangeAbStateInfo looks for "abId" to choose the class.
        // Without it the record would decode as the plain form, and "st", "grade", "lv" and the
        // rest of this block would be ignored.
        json->AddField("abId", n.AbstateID);
        json->AddField("grade", n.Grade);
        json->AddField("at", n.ActiveTurn);
        json->AddField("lv", n.Level);
        json->AddField("isbb", n.IsBuffBlock);
        json->AddField("ud", ChangeSkillUpgradeOptionSetToJson(n.UpgradeData));
    }
    return json;
}

// Reads the keys that both forms share. The codec goes unused here because these fields are all
// plain numbers, flags or enum codes; the derived version needs it for a nested object.
void ChangeAbStateInfo::SetDataFromJson(const SocketJSONObject& json, const BattleMessageParser&) {
    OriginID = ReadInt(json, "id");
    NowStartTurn = ReadInt(json, "nowst");
    ShieldCount = ReadInt(json, "sc");
    NowDurationCycle = ReadInt(json, "ndc");
    Value = ReadInt(json, "val");
    Duration = ReadInt(json, "duration");
    ChangeAbStateInfo::StartTurn = ReadInt(json, "stTurn");
    // Inside this class ChangeState names the member, so the enum type needs its namespace in
    // front.
    ChangeState = ReadEnum<BattleCommon::ChangeState>(json, "cs");
    ActiveBuffBlock = ReadBool(json, "activeBuffBlock");
    AlreadyStart = ReadBool(json, "as");
}

void ChangeNewAbStateInfo::SetDataFromJson(const SocketJSONObject& json, const BattleMessageParser& codec) {
    // The base call fills the ten shared fields; without it a new-form record would carry only the
    // fields read below.
    ChangeAbStateInfo::SetDataFromJson(json, codec);
    StartTurn = ReadInt(json, "st");
    UseSkillTeamIndex = ReadEnum<TeamIndex>(json, "ust");
    AbstateID = ReadInt(json, "abId");
    Grade = ReadInt(json, "grade");
    ActiveTurn = ReadInt(json, "at");
    Level = ReadInt(json, "lv");
    IsBuffBlock = ReadBool(json, "isbb");
    // The upgrade options are an object of their own, decoded by the codec, which is why
    // SetDataFromJson takes one. The key is fetched with Required because the writer puts "ud" in
    // every new-form record.
    UpgradeData = codec.SkillUpgradeOptionSetToData(Required(json, "ud"));
}

// An object with "abId" is the new form; any other the plain one.
std::shared_ptr<ChangeAbStateInfo> BattleMessageParser::GetChangeAbStateInfo(
    const SocketJSONObject& json) const {
    // The class must be settled before any field is read, since SetDataFromJson fills an object
    // that already exists. The test is whether "abId" yields a node, not which number it holds.
    std::shared_ptr<ChangeAbStateInfo> record;
    if (Optional(json, "abId"))
        record = std::make_shared<ChangeNewAbStateInfo>();
    else
        record = std::make_shared<ChangeAbStateInfo>();
    record->SetDataFromJson(json, *this);
    return record;
}

namespace {

// Null records are left out, so the array can be shorter than the list: A, null, B is written as
// two elements.
JsonPtr AbStateListToJson(const BattleMessageParser& codec, const ChangeAbStateList& list) {
    auto array = SocketJSONObject::arr();
    for (const auto& record : list)
        if (record) array->Add(codec.ChangeAbStateInfoToJson(*record));
    return array;
}

// An absent key gives nullopt, while a present array always gives a list. Null elements are
// dropped, so [null] decodes to an empty list, not to nullopt. Order is otherwise kept.
std::optional<ChangeAbStateList> AbStateListToData(const BattleMessageParser& codec,
                                                   const SocketJSONObject& json, std::string_view key) {
    const SocketJSONObject* array = OptionalArray(json, key);
    if (!array) return std::nullopt;
    ChangeAbStateList list;
    for (const auto& element : array->list())
        if (element && !element->IsNull()) list.push_back(codec.GetChangeAbStateInfo(*element));
    return list;
}

}  // namespace

// ---- delta records ----

JsonPtr BattleMessageParser::ChangeBattleBlockInfotoJson(const ChangeBattleBlockInfo& block) const {
    auto b = SocketJSONObject::obj();
    b->AddField("id", block.ID);
    b->AddField("on", block.OnUnit);
    // "ab" is written only when the optional holds a list. An empty list is still written, as [],
    // and comes back as an empty list; the unit and user records treat their lists the same way.
    if (block.AbStates) b->AddField("ab", AbStateListToJson(*this, *block.AbStates));
    return b;
}

ChangeBattleBlockInfo BattleMessageParser::ChangeBattleBlockInfoToData(const SocketJSONObject& json) const {
    ChangeBattleBlockInfo block;
    block.ID = ReadInt(json, "id");
    block.OnUnit = ReadInt(json, "on");
    block.AbStates = AbStateListToData(*this, json, "ab");
    return block;
}

// A flat record with no optional parts: all eight keys are written every time. Keys have meaning
// only within their own kind of object; the team is "teamIndex" here but "ti" in a user record.
JsonPtr BattleMessageParser::ChangeCardSkillInfoToJson(const ChangeCardSkillInfo& card) const {
    auto c = SocketJSONObject::obj();
    c->AddField("id", card.OriginID);
    c->AddField("sid", card.SkillID);
    c->AddField("grade", card.Grade);
    c->AddField("lv", card.Level);
    c->AddField("teamIndex", DeltaCode(card.TeamIndex));
    c->AddField("uoi", card.UserOriginIndex);
    c->AddField("hand", card.HandPos);
    c->AddField("cs", DeltaCode(card.ChangeState));
    return c;
}

ChangeCardSkillInfo BattleMessageParser::ChangeCardSkillInfoToData(const SocketJSONObject& json) const {
    ChangeCardSkillInfo card;
    card.OriginID = ReadInt(json, "id");
    card.SkillID = ReadInt(json, "sid");
    card.Grade = ReadInt(json, "grade");
    card.Level = ReadInt(json, "lv");
    card.TeamIndex = ReadEnum<TeamIndex>(json, "teamIndex");
    card.UserOriginIndex = ReadInt(json, "uoi");
    card.HandPos = ReadInt(json, "hand");
    // ChangeState means the enum here, because this is a method of the parser and not of a class
    // with a member of that name.
    card.ChangeState = ReadEnum<ChangeState>(json, "cs");
    return card;
}

JsonPtr BattleMessageParser::ChangeUnitCommonInfoToJson(const ChangeUnitCommonInfo& unit) const {
    auto u = SocketJSONObject::obj();
    u->AddField("id", unit.OriginID);
    u->AddField("pos", unit.Pos);
    u->AddField("ac", unit.ActionCount);
    u->AddField("mc", unit.MoveCount);
    u->AddField("hp", unit.HP);
    u->AddField("ap", unit.AP);
    // "sc" is the skill count in a unit but the shield count in an ab-state record. The two never
    // meet, because ab-states sit in their own objects under "ab".
    u->AddField("sc", unit.SkillCount);
    u->AddField("sa", unit.SkillActive);
    u->AddField("isMon", unit.IsMonster);
    // Each of the four lists is tested on its own, so a unit may carry "tds" without "tdrs". A
    // list that holds no value leaves no key behind.
    if (unit.TakenDams) u->AddField("tds", DeltaIntArray(*unit.TakenDams));
    if (unit.TakenDamResults) u->AddField("tdrs", DeltaIntArray(*unit.TakenDamResults));
    if (unit.TakenHeals) u->AddField("ths", DeltaIntArray(*unit.TakenHeals));
    if (unit.TakenHealResults) u->AddField("thrs", DeltaIntArray(*unit.TakenHealResults));
    if (unit.AbStates) u->AddField("ab", AbStateListToJson(*this, *unit.AbStates));
    return u;
}

// A decoded record starts from the constructor without arguments: its lists are none unless
// their keys are present.
ChangeUnitCommonInfo BattleMessageParser::ChangeUnitCommonInfoToData(const SocketJSONObject& json) const {
    ChangeUnitCommonInfo unit;
    unit.OriginID = ReadInt(json, "id");
    unit.Pos = ReadInt(json, "pos");
    unit.ActionCount = ReadInt(json, "ac");
    unit.MoveCount = ReadInt(json, "mc");
    // HP goes through the long reader, unlike the other numbers here: 3,000,000,000 would not fit
    // an int32_t, which ends at 2,147,483,647.
    unit.HP = ReadLong(json, "hp");
    unit.AP = ReadInt(json, "ap");
    unit.SkillCount = ReadInt(json, "sc");
    unit.SkillActive = ReadBool(json, "sa");
    unit.IsMonster = ReadBool(json, "isMon");
    // A key holding something other than an array throws from here, so the whole unit is abandoned
    // rather than returned half filled.
    unit.TakenDams = OptionalIntArray(json, "tds");
    unit.TakenDamResults = OptionalIntArray(json, "tdrs");
    unit.TakenHeals = OptionalIntArray(json, "ths");
    unit.TakenHealResults = OptionalIntArray(json, "thrs");
    unit.AbStates = AbStateListToData(*this, json, "ab");
    return unit;
}

JsonPtr BattleMessageParser::ChangeUserInfoToJson(const ChangeUserInfo& user) const {
    auto u = SocketJSONObject::obj();
    u->AddField("id", user.UserID);
    u->AddField("ti", DeltaCode(user.TeamIndex));
    if (user.TurnActionPoint) u->AddField("ta", DeltaIntArray(*user.TurnActionPoint));
    if (user.AbStates) u->AddField("ab", AbStateListToJson(*this, *user.AbStates));
    // "ab" and "uab" are two independent lists in the same record format; either can be present
    // without the other.
    if (user.UnitAbStates) u->AddField("uab", AbStateListToJson(*this, *user.UnitAbStates));
    return u;
}

ChangeUserInfo BattleMessageParser::ChangeUserInfoToData(const SocketJSONObject& json) const {
    ChangeUserInfo user;
    // User ids are read as long, so they must not be narrowed to the int reader used for most ids
    // here.
    user.UserID = ReadLong(json, "id");
    user.TeamIndex = ReadEnum<TeamIndex>(json, "ti");
    user.TurnActionPoint = OptionalIntArray(json, "ta");
    user.AbStates = AbStateListToData(*this, json, "ab");
    user.UnitAbStates = AbStateListToData(*this, json, "uab");
    return user;
}

// ---- deltas ----

namespace {

// Write turns one record into a JSON node. Records are held by value, so no null check is needed,
// and the array has exactly one element per record, in order.
template <typename Record, typename Write>
JsonPtr RecordsToJson(const std::vector<Record>& records, Write write) {
    auto array = SocketJSONObject::arr();
    for (const auto& record : records) array->Add(write(record));
    return array;
}

// Null entries are skipped; a present key makes a list even for an empty array.
template <typename Record, typename Read>
void RecordsToData(const SocketJSONObject& json, std::string_view key, std::optional<std::vector<Record>>& out,
                   Read read) {
    // An absent key leaves out as the caller had it. ChangeGameDataToData passes members of a
    // newly made delta.
    const SocketJSONObject* array = OptionalArray(json, key);
    if (!array) return;
    // This must come before the loop: it replaces any earlier content with an empty list, and
    // push_back through an optional without a value would be undefined.
    out.emplace();
    for (const auto& e : array->list())
        if (e && !e->IsNull()) out->push_back(read(*e));
}

}  // namespace

// The four scalar fields are always written, the four lists only when they hold a value. Units
// with no value writes no "ul" and decodes to no value; Units with zero entries writes "ul": []
// and decodes to an empty list.
JsonPtr BattleMessageParser::ChangeGameDataToJson(const ChangeGameData& delta) const {
    auto json = SocketJSONObject::obj();
    json->AddField("curAp", delta.CurrentActionPoint);
    json->AddField("curTurn", delta.CurrentTurn);
    json->AddField("curTeam", DeltaCode(delta.CurrentTeamIndex));
    json->AddField("chall", delta.ChangeAll);
    if (delta.Blocks)
        json->AddField("bl", RecordsToJson(*delta.Blocks, [this](const auto& r) { return ChangeBattleBlockInfotoJson(r); }));
    if (delta.CardSkills)
        json->AddField("cl", RecordsToJson(*delta.CardSkills, [this](const auto& r) { return ChangeCardSkillInfoToJson(r); }));
    if (delta.Units)
        json->AddField("ul", RecordsToJson(*delta.Units, [this](const auto& r) { return ChangeUnitCommonInfoToJson(r); }));
    if (delta.Users)
        json->AddField("us", RecordsToJson(*delta.Users, [this](const auto& r) { return ChangeUserInfoToJson(r); }));
    return json;
}

std::shared_ptr<ChangeGameData> BattleMessageParser::ChangeGameDataToData(
    const SocketJSONObject& json) const {
    auto delta = std::make_shared<ChangeGameData>();
    delta->CurrentActionPoint = ReadInt(json, "curAp");
    delta->CurrentTurn = ReadInt(json, "curTurn");
    delta->CurrentTeamIndex = ReadEnum<TeamIndex>(json, "curTeam");
    delta->ChangeAll = ReadBool(json, "chall");
    // The keys "bl", "cl", "ul" and "us" must match those in ChangeGameDataToJson. A misspelt one
    // would raise no error, as an absent list is valid and would just decode to no value.
    RecordsToData(json, "bl", delta->Blocks, [this](const SocketJSONObject& e) { return ChangeBattleBlockInfoToData(e); });
    RecordsToData(json, "cl", delta->CardSkills, [this](const SocketJSONObject& e) { return ChangeCardSkillInfoToData(e); });
    RecordsToData(json, "ul", delta->Units, [this](const SocketJSONObject& e) { return ChangeUnitCommonInfoToData(e); });
    RecordsToData(json, "us", delta->Users, [this](const SocketJSONObject& e) { return ChangeUserInfoToData(e); });
    return delta;
}

}  // namespace BattleCommon
