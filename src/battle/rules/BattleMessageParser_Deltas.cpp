// The change-delta part of the battle codec.
#include <string>

#include "battle/rules/BattleJson.h"
#include "battle/rules/BattleMessageParser.h"

namespace BattleCommon {

using namespace BattleJson;
using JsonPtr = SocketJSONObject::Ptr;

namespace {

int32_t DeltaCode(auto e) {
    return static_cast<int32_t>(e);
}

JsonPtr DeltaIntArray(const std::vector<int32_t>& values) {
    auto array = SocketJSONObject::arr();
    for (int32_t v : values) array->Add(v);
    return array;
}

std::optional<std::vector<int32_t>> OptionalIntArray(const SocketJSONObject& json, std::string_view key) {
    const auto array = Optional(json, key);
    if (!array) return std::nullopt;
    if (!array->IsArray()) throw BattleDecodeError(std::string(key) + ": not an array");
    std::vector<int32_t> values;
    for (const auto& element : array->list()) {
        if (!element) throw BattleDecodeError(std::string(key) + ": missing element");
        values.push_back(ToInt(*element, key));
    }
    return values;
}

const SocketJSONObject* OptionalArray(const SocketJSONObject& json, std::string_view key) {
    const auto array = Optional(json, key);
    if (!array) return nullptr;
    if (!array->IsArray()) throw BattleDecodeError(std::string(key) + ": not an array");
    return array.get();
}

}  // namespace

// ---- ab-state records ----

JsonPtr BattleMessageParser::ChangeAbStateInfoToJson(const ChangeAbStateInfo& record) const {
    auto json = SocketJSONObject::obj();
    json->AddField("id", record.OriginID);
    json->AddField("nowst", record.NowStartTurn);
    json->AddField("sc", record.ShieldCount);
    json->AddField("ndc", record.NowDurationCycle);
    json->AddField("val", record.Value);
    json->AddField("duration", record.Duration);
    json->AddField("stTurn", record.ChangeAbStateInfo::StartTurn);
    json->AddField("cs", DeltaCode(record.ChangeState));
    json->AddField("activeBuffBlock", record.ActiveBuffBlock);
    json->AddField("as", record.AlreadyStart);
    if (record.IsNewForm()) {
        const auto& n = static_cast<const ChangeNewAbStateInfo&>(record);
        json->AddField("st", n.StartTurn);
        json->AddField("ust", DeltaCode(n.UseSkillTeamIndex));
        json->AddField("abId", n.AbstateID);
        json->AddField("grade", n.Grade);
        json->AddField("at", n.ActiveTurn);
        json->AddField("lv", n.Level);
        json->AddField("isbb", n.IsBuffBlock);
        json->AddField("ud", ChangeSkillUpgradeOptionSetToJson(n.UpgradeData));
    }
    return json;
}

std::shared_ptr<ChangeAbStateInfo> BattleMessageParser::GetChangeAbStateInfo(
    const SocketJSONObject& json) const {
    std::shared_ptr<ChangeAbStateInfo> record;
    std::shared_ptr<ChangeNewAbStateInfo> newRecord;
    if (Optional(json, "abId")) {
        newRecord = std::make_shared<ChangeNewAbStateInfo>();
        record = newRecord;
    } else {
        record = std::make_shared<ChangeAbStateInfo>();
    }
    record->OriginID = ReadInt(json, "id");
    record->NowStartTurn = ReadInt(json, "nowst");
    record->ShieldCount = ReadInt(json, "sc");
    record->NowDurationCycle = ReadInt(json, "ndc");
    record->Value = ReadInt(json, "val");
    record->Duration = ReadInt(json, "duration");
    record->ChangeAbStateInfo::StartTurn = ReadInt(json, "stTurn");
    record->ChangeState = ReadEnum<ChangeState>(json, "cs");
    record->ActiveBuffBlock = ReadBool(json, "activeBuffBlock");
    record->AlreadyStart = ReadBool(json, "as");
    if (newRecord) {
        newRecord->StartTurn = ReadInt(json, "st");
        newRecord->UseSkillTeamIndex = ReadEnum<TeamIndex>(json, "ust");
        newRecord->AbstateID = ReadInt(json, "abId");
        newRecord->Grade = ReadInt(json, "grade");
        newRecord->ActiveTurn = ReadInt(json, "at");
        newRecord->Level = ReadInt(json, "lv");
        newRecord->IsBuffBlock = ReadBool(json, "isbb");
        newRecord->UpgradeData = SkillUpgradeOptionSetToData(Required(json, "ud"));
    }
    return record;
}

namespace {

JsonPtr AbStateListToJson(const BattleMessageParser& codec, const ChangeAbStateList& list) {
    auto array = SocketJSONObject::arr();
    for (const auto& record : list)
        if (record) array->Add(codec.ChangeAbStateInfoToJson(*record));
    return array;
}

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

// ---- deltas ----

JsonPtr BattleMessageParser::ChangeGameDataToJson(const ChangeGameData& delta) const {
    auto json = SocketJSONObject::obj();
    json->AddField("curAp", delta.CurrentActionPoint);
    json->AddField("curTurn", delta.CurrentTurn);
    json->AddField("curTeam", DeltaCode(delta.CurrentTeamIndex));
    json->AddField("chall", delta.ChangeAll);
    if (delta.Blocks) {
        auto array = SocketJSONObject::arr();
        for (const auto& block : *delta.Blocks) {
            auto b = SocketJSONObject::obj();
            b->AddField("id", block.ID);
            b->AddField("on", block.OnUnit);
            if (block.AbStates) b->AddField("ab", AbStateListToJson(*this, *block.AbStates));
            array->Add(b);
        }
        json->AddField("bl", array);
    }
    if (delta.CardSkills) {
        auto array = SocketJSONObject::arr();
        for (const auto& card : *delta.CardSkills) {
            auto c = SocketJSONObject::obj();
            c->AddField("id", card.OriginID);
            c->AddField("sid", card.SkillID);
            c->AddField("grade", card.Grade);
            c->AddField("lv", card.Level);
            c->AddField("teamIndex", DeltaCode(card.TeamIndex));
            c->AddField("uoi", card.UserOriginIndex);
            c->AddField("hand", card.HandPos);
            c->AddField("cs", DeltaCode(card.ChangeState));
            array->Add(c);
        }
        json->AddField("cl", array);
    }
    if (delta.Units) {
        auto array = SocketJSONObject::arr();
        for (const auto& unit : *delta.Units) {
            auto u = SocketJSONObject::obj();
            u->AddField("id", unit.OriginID);
            u->AddField("pos", unit.Pos);
            u->AddField("ac", unit.ActionCount);
            u->AddField("mc", unit.MoveCount);
            u->AddField("hp", unit.HP);
            u->AddField("ap", unit.AP);
            u->AddField("sc", unit.SkillCount);
            u->AddField("sa", unit.SkillActive);
            u->AddField("isMon", unit.IsMonster);
            if (unit.TakenDams) u->AddField("tds", DeltaIntArray(*unit.TakenDams));
            if (unit.TakenDamResults) u->AddField("tdrs", DeltaIntArray(*unit.TakenDamResults));
            if (unit.TakenHeals) u->AddField("ths", DeltaIntArray(*unit.TakenHeals));
            if (unit.TakenHealResults) u->AddField("thrs", DeltaIntArray(*unit.TakenHealResults));
            if (unit.AbStates) u->AddField("ab", AbStateListToJson(*this, *unit.AbStates));
            array->Add(u);
        }
        json->AddField("ul", array);
    }
    if (delta.Users) {
        auto array = SocketJSONObject::arr();
        for (const auto& user : *delta.Users) {
            auto u = SocketJSONObject::obj();
            u->AddField("id", user.UserID);
            u->AddField("ti", DeltaCode(user.TeamIndex));
            if (user.TurnActionPoint) u->AddField("ta", DeltaIntArray(*user.TurnActionPoint));
            if (user.AbStates) u->AddField("ab", AbStateListToJson(*this, *user.AbStates));
            if (user.UnitAbStates) u->AddField("uab", AbStateListToJson(*this, *user.UnitAbStates));
            array->Add(u);
        }
        json->AddField("us", array);
    }
    return json;
}

std::shared_ptr<ChangeGameData> BattleMessageParser::ChangeGameDataToData(
    const SocketJSONObject& json) const {
    auto delta = std::make_shared<ChangeGameData>();
    delta->CurrentActionPoint = ReadInt(json, "curAp");
    delta->CurrentTurn = ReadInt(json, "curTurn");
    delta->CurrentTeamIndex = ReadEnum<TeamIndex>(json, "curTeam");
    delta->ChangeAll = ReadBool(json, "chall");
    if (const SocketJSONObject* array = OptionalArray(json, "bl")) {
        delta->Blocks.emplace();
        for (const auto& e : array->list()) {
            if (!e || e->IsNull()) continue;
            ChangeBattleBlockInfo block;
            block.ID = ReadInt(*e, "id");
            block.OnUnit = ReadInt(*e, "on");
            block.AbStates = AbStateListToData(*this, *e, "ab");
            delta->Blocks->push_back(std::move(block));
        }
    }
    if (const SocketJSONObject* array = OptionalArray(json, "cl")) {
        delta->CardSkills.emplace();
        for (const auto& e : array->list()) {
            if (!e || e->IsNull()) continue;
            ChangeCardSkillInfo card;
            card.OriginID = ReadInt(*e, "id");
            card.SkillID = ReadInt(*e, "sid");
            card.Grade = ReadInt(*e, "grade");
            card.Level = ReadInt(*e, "lv");
            card.TeamIndex = ReadEnum<TeamIndex>(*e, "teamIndex");
            card.UserOriginIndex = ReadInt(*e, "uoi");
            card.HandPos = ReadInt(*e, "hand");
            card.ChangeState = ReadEnum<ChangeState>(*e, "cs");
            delta->CardSkills->push_back(card);
        }
    }
    if (const SocketJSONObject* array = OptionalArray(json, "ul")) {
        delta->Units.emplace();
        for (const auto& e : array->list()) {
            if (!e || e->IsNull()) continue;
            ChangeUnitCommonInfo unit;
            unit.OriginID = ReadInt(*e, "id");
            unit.Pos = ReadInt(*e, "pos");
            unit.ActionCount = ReadInt(*e, "ac");
            unit.MoveCount = ReadInt(*e, "mc");
            unit.HP = ReadLong(*e, "hp");
            unit.AP = ReadInt(*e, "ap");
            unit.SkillCount = ReadInt(*e, "sc");
            unit.SkillActive = ReadBool(*e, "sa");
            unit.IsMonster = ReadBool(*e, "isMon");
            unit.TakenDams = OptionalIntArray(*e, "tds");
            unit.TakenDamResults = OptionalIntArray(*e, "tdrs");
            unit.TakenHeals = OptionalIntArray(*e, "ths");
            unit.TakenHealResults = OptionalIntArray(*e, "thrs");
            unit.AbStates = AbStateListToData(*this, *e, "ab");
            delta->Units->push_back(std::move(unit));
        }
    }
    if (const SocketJSONObject* array = OptionalArray(json, "us")) {
        delta->Users.emplace();
        for (const auto& e : array->list()) {
            if (!e || e->IsNull()) continue;
            ChangeUserInfo user;
            user.UserID = ReadLong(*e, "id");
            user.TeamIndex = ReadEnum<TeamIndex>(*e, "ti");
            user.TurnActionPoint = OptionalIntArray(*e, "ta");
            user.AbStates = AbStateListToData(*this, *e, "ab");
            user.UnitAbStates = AbStateListToData(*this, *e, "uab");
            delta->Users->push_back(std::move(user));
        }
    }
    return delta;
}

}  // namespace BattleCommon
