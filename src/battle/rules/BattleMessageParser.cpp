/*
 * Turns battle messages into JSON text and back, through one writer and one reader per message
 * kind. Encoding switches on the message's type, checks that the object's class fits it, lets the
 * kind's writer fill a JSON object and prints it. Decoding parses the text, switches on "msgType",
 * and the chosen reader fills the envelope before or after the kind's own keys. Readers report bad
 * input by throwing; one guard around each direction's dispatch turns that into a logged error
 * result. Key names are repeated as literals in writer and reader, so a change to one must be made
 * in both.
 */
#include "battle/rules/BattleMessageParser.h"

#include <exception>

#include "base/BaseLog.h"
#include "battle/rules/BattleJson.h"

namespace BattleCommon {

using namespace BattleJson;
using JsonPtr = SocketJSONObject::Ptr;

namespace {

// Enums travel as plain numbers. ReadEnum casts them back without a range check, so a number with
// no enumerator is not rejected when read; for a message type it ends in the default case of the
// dispatch.
int32_t I(auto e) {
    return static_cast<int32_t>(e);
}

// Gives null when the message is not a Kind. A class derived from Kind passes as well, which
// matters for the attack pair, where one request class derives from the other.
template <class Kind, class Base>
const Kind* As(const Base& message) {
    return dynamic_cast<const Kind*>(&message);
}

// Runs a decoder and keeps its exceptions from reaching the caller. There are three outcomes: a
// message, a null message with Error set and logged after a throw, and a null message with no
// error recorded when the decoder itself returned null. A caller that looks only at Error would
// miss the last one.
template <class T, class Decode>
DecodeResult<T> Guard(const char* what, Decode decode) {
    DecodeResult<T> result;
    try {
        result.Message = decode();
    } catch (const std::exception& e) {
        result.Message = nullptr;
        result.Error = e.what();
        base::WriteLog(base::LogLevel::Error, std::string(what) + ": " + result.Error);
    }
    return result;
}

}  // namespace

// Gives readers that need the tables a reference instead of a pointer to test. The exception takes
// the usual route of a decode error, and its text begins with the name passed in, so the log tells
// which value could not be read.
BattleDataBase& BattleMessageParser::RequireDataBase(std::string_view what) const {
    if (!DataBase) throw BattleDecodeError(std::string(what) + ": the codec has no table cache");
    return *DataBase;
}

// ---- targets and start infos ----

JsonPtr BattleMessageParser::TargetInfoToJson(const TargetInfo& target) const {
    auto json = SocketJSONObject::obj();
    json->AddField("ttype", I(target.SelectTarget));
    json->AddField("tid", target.SelectTargetID);
    return json;
}

// Both keys are required, so a target with "ttype" but no "tid" fails the whole message around it.
// The result is a plain TargetInfo, whatever class was written.
std::shared_ptr<TargetInfo> BattleMessageParser::TargetInfoToData(const SocketJSONObject& json) const {
    auto target = std::make_shared<TargetInfo>();
    target->SelectTarget = ReadEnum<SelectTargetType>(json, "ttype");
    target->SelectTargetID = ReadInt(json, "tid");
    return target;
}

// Writes each key unconditionally because the reader requires all six; whether a unit has the
// equipment at all is decided by the caller.
JsonPtr BattleMessageParser::EquipmentInfoToJson(const EquipmentInfo& info) const {
    auto json = SocketJSONObject::obj();
    json->AddField("type", I(info.EquipmentType));
    json->AddField("oid", info.OriginID);
    json->AddField("eid", info.EquipmentID);
    json->AddField("grade", info.Grade);
    json->AddField("hp", info.PlusHP);
    json->AddField("ap", info.PlusAP);
    return json;
}

std::shared_ptr<EquipmentInfo> BattleMessageParser::EquipmentInfoToData(const SocketJSONObject& json) const {
    auto info = std::make_shared<EquipmentInfo>();
    info->EquipmentType = ReadEnum<EquipmentType>(json, "type");
    // This id is read as 64 bits, while the "oid" of a unit start info is read as 32. The two keys
    // share a name but not a range.
    info->OriginID = ReadLong(json, "oid");
    info->EquipmentID = ReadInt(json, "eid");
    info->Grade = ReadInt(json, "grade");
    info->PlusHP = ReadInt(json, "hp");
    info->PlusAP = ReadInt(json, "ap");
    return info;
}

// The ratios are written as stored but read back through single precision, so a round trip need
// not be exact: 0.5 returns unchanged, while 0.1 returns as about 0.1000000015.
JsonPtr BattleMessageParser::BattleUnitStartExtraInfoToJson(const BattleUnitStartExtraInfo& info) const {
    auto json = SocketJSONObject::obj();
    json->AddField("hr", info.HpRatio);
    json->AddField("scr", info.SkillCountRatio);
    return json;
}

std::shared_ptr<BattleUnitStartExtraInfo> BattleMessageParser::BattleUnitStartExtraInfoToData(
    const SocketJSONObject& json) const {
    auto info = std::make_shared<BattleUnitStartExtraInfo>();
    // Read as single-precision numbers and widened, as the game server's reader does.
    info->HpRatio = ReadFloat(json, "hr");
    info->SkillCountRatio = ReadFloat(json, "scr");
    return info;
}

// The first nine keys are always present. The equipment parts and the extra ratios follow only
// when the unit has them.
JsonPtr BattleMessageParser::BattleUnitStartInfoToJson(const BattleUnitStartInfo& info) const {
    auto json = SocketJSONObject::obj();
    json->AddField("uid", info.UnitID);
    json->AddField("ismon", info.IsMonster);
    json->AddField("lv", info.Level);
    json->AddField("grd", info.Grade);
    json->AddField("pos", info.Pos);
    json->AddField("fair", info.IsFair);
    json->AddField("cos", info.CostumeID);
    json->AddField("team", I(info.TeamIndex));
    json->AddField("oid", info.OriginID);
    // A missing part leaves its key out instead of writing an empty object. An empty object would
    // make the reader fail, since a part that is present must have all its keys.
    if (info.AttackEquip) json->AddField("aeq", EquipmentInfoToJson(*info.AttackEquip));
    if (info.DefenceEquip) json->AddField("deq", EquipmentInfoToJson(*info.DefenceEquip));
    if (info.Acce1Equip) json->AddField("ace1eq", EquipmentInfoToJson(*info.Acce1Equip));
    if (info.Acce2Equip) json->AddField("ace2eq", EquipmentInfoToJson(*info.Acce2Equip));
    if (info.Extra) json->AddField("ex", BattleUnitStartExtraInfoToJson(*info.Extra));
    return json;
}

std::shared_ptr<BattleUnitStartInfo> BattleMessageParser::BattleUnitStartInfoToData(
    const SocketJSONObject& json) const {
    // Keys are read in the order they are written, and the first bad one ends the decode by
    // throwing. The half-filled info is then released with its shared pointer, so no caller sees
    // it.
    auto info = std::make_shared<BattleUnitStartInfo>();
    info->UnitID = ReadInt(json, "uid");
    info->IsMonster = ReadBool(json, "ismon");
    info->Level = ReadInt(json, "lv");
    info->Grade = ReadInt(json, "grd");
    info->Pos = ReadInt(json, "pos");
    info->IsFair = ReadBool(json, "fair");
    info->CostumeID = ReadInt(json, "cos");
    info->TeamIndex = ReadEnum<TeamIndex>(json, "team");
    info->OriginID = ReadInt(json, "oid");
    // An absent key leaves the pointer null. A key that is there must hold a complete part: "aeq"
    // without "grade" is an error for the whole message, not a unit without attack equipment.
    if (const auto e = Optional(json, "aeq")) info->AttackEquip = EquipmentInfoToData(*e);
    if (const auto e = Optional(json, "deq")) info->DefenceEquip = EquipmentInfoToData(*e);
    if (const auto e = Optional(json, "ace1eq")) info->Acce1Equip = EquipmentInfoToData(*e);
    if (const auto e = Optional(json, "ace2eq")) info->Acce2Equip = EquipmentInfoToData(*e);
    if (const auto e = Optional(json, "ex")) info->Extra = BattleUnitStartExtraInfoToData(*e);
    return info;
}

// ---- envelopes ----

void BattleMessageParser::BattleMessageToJson(const BattleMessage& message, SocketJSONObject& json) const {
    // These two keys are shared by both directions. The decoders look at "msgType" before anything
    // else to choose the reader, so no writer may leave it out.
    json.AddField("msgID", message.MessageID);
    json.AddField("msgType", I(message.MessageType));
}

// Added after the kind's own keys.
void BattleMessageParser::ToServerBattleMessageToJson(const ToServerBattleMessage& message,
                                                      SocketJSONObject& json) const {
    // The user id is added here for every request kind, so a kind's writer must call this once and
    // must not write "userId" itself.
    json.AddField("userId", message.UserID);
    BattleMessageToJson(message, json);
}

// Added before the kind's own keys (only the unit-skill reply puts one of its own first).
void BattleMessageParser::ToClientBattleMessageToJson(const ToClientBattleMessage& message,
                                                      SocketJSONObject& json) const {
    json.AddField("errorType", I(message.ErrorType));
    json.AddField("targetUser", message.TargetUserID);
    // What counts is whether there is a list, not whether it has entries: an empty list is still
    // handed on to be written, and only a message without a list leaves the key out.
    if (message.Actions) json.AddField("action", GetActionsToJson(message.Actions));
    BattleMessageToJson(message, json);
}

// The envelope readers: despite the name they read, filling the message from its object.
void BattleMessage::SetDataToJson(const SocketJSONObject& json, const BattleMessageParser&) {
    // The end of the chain of envelope readers. The type set by the constructor is overwritten
    // with the one in the JSON. Through the dispatchers both agree, because the class was chosen
    // from the same key; a kind's reader called directly on another kind's object would leave a
    // message whose type and class differ, and the encoders return null for such a message.
    MessageID = ReadInt(json, "msgID");
    MessageType = ReadEnum<BattleCommon::MessageType>(json, "msgType");
}

// Overrides the virtual reader, so NewWithEnvelope fills the user id of any request kind without
// knowing its class. The base call has to stay, or the message would keep only its constructor's
// type and an id of 0.
void ToServerBattleMessage::SetDataToJson(const SocketJSONObject& json, const BattleMessageParser& codec) {
    BattleMessage::SetDataToJson(json, codec);
    UserID = ReadLong(json, "userId");
}

void ToClientBattleMessage::SetDataToJson(const SocketJSONObject& json, const BattleMessageParser& codec) {
    BattleMessage::SetDataToJson(json, codec);
    // The game start and turn end readers test this field to decide whether their own keys are
    // read at all, so it has to be filled before they continue.
    ErrorType = ReadEnum<BattleCommon::ErrorType>(json, "errorType");
    TargetUserID = ReadLong(json, "targetUser");
    // Replaces the empty list a new message starts with, so the list afterwards reflects the JSON
    // and not the constructor.
    Actions = codec.ActionsToData(json, "action");
}

// ---- to-server messages ----

JsonPtr BattleMessageParser::TS_UIShowTargetToJson(const TS_UIShowTarget& message) const {
    auto json = SocketJSONObject::obj();
    if (message.Target) json->AddField("target", TargetInfoToJson(*message.Target));
    json->AddField("state", message.CheckState);
    ToServerBattleMessageToJson(message, *json);
    return json;
}

// Also serves charm attacks, so a key added here appears in both kinds and must be read by
// AttackToData, which serves both as well.
JsonPtr BattleMessageParser::TS_AttackToJson(const TS_Attack& message) const {
    auto json = SocketJSONObject::obj();
    json->AddField("aid", message.AttackID);
    json->AddField("did", message.DefenceID);
    json->AddField("mb", message.MoveBlockID);
    ToServerBattleMessageToJson(message, *json);
    return json;
}

// A charm attack carries the keys of an attack.
JsonPtr BattleMessageParser::TS_CharmAttackToJson(const TS_CharmAttack& message) const {
    // Passing the message on as its base class loses nothing: "msgType" is taken from the object,
    // where the TS_CharmAttack constructor set it, so the two kinds stay apart in the JSON.
    return TS_AttackToJson(message);
}

// The block key "mb" has the same name as in an attack, but the unit is "uid" here and "aid"
// there. The flags are written even when false, because the reader requires them.
JsonPtr BattleMessageParser::TS_MoveToJson(const TS_Move& message) const {
    auto json = SocketJSONObject::obj();
    json->AddField("uid", message.MoveUnitID);
    json->AddField("mb", message.MoveBlockID);
    json->AddField("sp", message.CheckSP);
    json->AddField("dme", message.DirectMoveEnd);
    ToServerBattleMessageToJson(message, *json);
    return json;
}

JsonPtr BattleMessageParser::TS_MoveEndToJson(const TS_MoveEnd& message) const {
    auto json = SocketJSONObject::obj();
    json->AddField("uid", message.UnitID);
    ToServerBattleMessageToJson(message, *json);
    return json;
}

JsonPtr BattleMessageParser::TS_UseUnitSkillToJson(const TS_UseUnitSkill& message) const {
    auto json = SocketJSONObject::obj();
    json->AddField("uid", message.UseUnitID);
    // The request's key is "aiu", while the reply carries the same flag as "aiuse". The two are
    // not interchangeable.
    json->AddField("aiu", message.AIUse);
    ToServerBattleMessageToJson(message, *json);
    return json;
}

JsonPtr BattleMessageParser::TS_UseCardSkillToJson(const TS_UseCardSkill& message) const {
    auto json = SocketJSONObject::obj();
    json->AddField("origin", message.SkillOriginID);
    json->AddField("select", message.SelectTargetBlock);
    ToServerBattleMessageToJson(message, *json);
    return json;
}

// Ending a turn needs no data beyond the envelope: the type says what is asked and "userId" says
// for whom.
JsonPtr BattleMessageParser::TS_TurnEndToJson(const TS_TurnEnd& message) const {
    auto json = SocketJSONObject::obj();
    ToServerBattleMessageToJson(message, *json);
    return json;
}

JsonPtr BattleMessageParser::TS_UpdateGameToJson(const TS_UpdateGame& message) const {
    auto json = SocketJSONObject::obj();
    ToServerBattleMessageToJson(message, *json);
    return json;
}

JsonPtr BattleMessageParser::TS_OnUpUnitToJson(const TS_OnUpUnit& message) const {
    auto json = SocketJSONObject::obj();
    // The key is "suid", not the "uid" that the move and unit skill requests use for their unit.
    json->AddField("suid", message.SelectUnitID);
    ToServerBattleMessageToJson(message, *json);
    return json;
}

// Picks the writer by the type field and then verifies the class. A null return means nothing was
// written, and EncodeToServer turns it into an empty text.
JsonPtr BattleMessageParser::GetToServerBattleMessageToJson(const ToServerBattleMessage& message) const {
    // Each kind's writer sees the message as its kind's class; a message of another class gives
    // no JSON rather than a bad cast.
    switch (message.MessageType) {
        case MessageType::Select:
            if (const auto* m = As<TS_UIShowTarget>(message)) return TS_UIShowTargetToJson(*m);
            return nullptr;
        case MessageType::Attack:
            // A charm attack is an attack too, but not of this type.
            if (const auto* m = As<TS_Attack>(message); m && !As<TS_CharmAttack>(message))
                return TS_AttackToJson(*m);
            return nullptr;
        case MessageType::CharmAttack:
            if (const auto* m = As<TS_CharmAttack>(message)) return TS_CharmAttackToJson(*m);
            return nullptr;
        case MessageType::Move:
            if (const auto* m = As<TS_Move>(message)) return TS_MoveToJson(*m);
            return nullptr;
        case MessageType::MoveEnd:
            if (const auto* m = As<TS_MoveEnd>(message)) return TS_MoveEndToJson(*m);
            return nullptr;
        case MessageType::UnitSkill:
            if (const auto* m = As<TS_UseUnitSkill>(message)) return TS_UseUnitSkillToJson(*m);
            return nullptr;
        case MessageType::CardSkill:
            if (const auto* m = As<TS_UseCardSkill>(message)) return TS_UseCardSkillToJson(*m);
            return nullptr;
        case MessageType::TurnEnd:
            if (const auto* m = As<TS_TurnEnd>(message)) return TS_TurnEndToJson(*m);
            return nullptr;
        case MessageType::UpdateGame:
            if (const auto* m = As<TS_UpdateGame>(message)) return TS_UpdateGameToJson(*m);
            return nullptr;
        case MessageType::OnUpUnit:
            if (const auto* m = As<TS_OnUpUnit>(message)) return TS_OnUpUnitToJson(*m);
            return nullptr;
        // A game start ends here too, since it has a reply class but no request class, as does any
        // number without an enumerator.
        default:
            return nullptr;
    }
}

namespace {

// Both attack kinds carry the same keys after the envelope.
template <class Kind>
std::shared_ptr<Kind> AttackToData(const SocketJSONObject& json, const BattleMessageParser& codec) {
    // The object is created as Kind itself, not as a TS_Attack with another type number. Encoding
    // checks the real class, so a decoded charm attack can be written again only if it is a
    // TS_CharmAttack.
    auto m = NewWithEnvelope<Kind>(json, codec);
    m->AttackID = ReadInt(json, "aid");
    m->DefenceID = ReadInt(json, "did");
    m->MoveBlockID = ReadInt(json, "mb");
    return m;
}

}  // namespace

std::shared_ptr<TS_UIShowTarget> BattleMessageParser::TS_UIShowTargetToData(
    const SocketJSONObject& json) const {
    auto m = NewWithEnvelope<TS_UIShowTarget>(json, *this);
    // Unlike a unit's equipment, the target is not optional for the reader: without "target" the
    // request is rejected instead of being decoded with a null pointer.
    m->Target = TargetInfoToData(Required(json, "target"));
    m->CheckState = ReadBool(json, "state");
    return m;
}

std::shared_ptr<TS_Attack> BattleMessageParser::TS_AttackToData(const SocketJSONObject& json) const {
    return AttackToData<TS_Attack>(json, *this);
}

std::shared_ptr<TS_CharmAttack> BattleMessageParser::TS_CharmAttackToData(
    const SocketJSONObject& json) const {
    return AttackToData<TS_CharmAttack>(json, *this);
}

// All four keys must be there, the flags included: neither falls back to the false of a new
// TS_Move when its key is missing. A flag sent as 1 instead of true fails the move.
std::shared_ptr<TS_Move> BattleMessageParser::TS_MoveToData(const SocketJSONObject& json) const {
    auto m = NewWithEnvelope<TS_Move>(json, *this);
    m->MoveUnitID = ReadInt(json, "uid");
    m->MoveBlockID = ReadInt(json, "mb");
    m->CheckSP = ReadBool(json, "sp");
    m->DirectMoveEnd = ReadBool(json, "dme");
    return m;
}

std::shared_ptr<TS_MoveEnd> BattleMessageParser::TS_MoveEndToData(const SocketJSONObject& json) const {
    auto m = NewWithEnvelope<TS_MoveEnd>(json, *this);
    m->UnitID = ReadInt(json, "uid");
    return m;
}

std::shared_ptr<TS_UseUnitSkill> BattleMessageParser::TS_UseUnitSkillToData(
    const SocketJSONObject& json) const {
    auto m = NewWithEnvelope<TS_UseUnitSkill>(json, *this);
    m->UseUnitID = ReadInt(json, "uid");
    m->AIUse = ReadBool(json, "aiu");
    return m;
}

std::shared_ptr<TS_UseCardSkill> BattleMessageParser::TS_UseCardSkilToData(
    const SocketJSONObject& json) const {
    auto m = NewWithEnvelope<TS_UseCardSkill>(json, *this);
    m->SkillOriginID = ReadInt(json, "origin");
    m->SelectTargetBlock = ReadInt(json, "select");
    return m;
}

std::shared_ptr<TS_TurnEnd> BattleMessageParser::TS_TurnEndToData(const SocketJSONObject& json) const {
    // Keys other than the envelope's are not looked at, so extra ones in the object do no harm.
    return NewWithEnvelope<TS_TurnEnd>(json, *this);
}

std::shared_ptr<TS_UpdateGame> BattleMessageParser::TS_UpdateGameToData(const SocketJSONObject& json) const {
    return NewWithEnvelope<TS_UpdateGame>(json, *this);
}

std::shared_ptr<TS_OnUpUnit> BattleMessageParser::TS_OnUpUnitToData(const SocketJSONObject& json) const {
    auto m = NewWithEnvelope<TS_OnUpUnit>(json, *this);
    m->SelectUnitID = ReadInt(json, "suid");
    return m;
}

std::shared_ptr<ToServerBattleMessage> BattleMessageParser::ToServerToData(
    const SocketJSONObject& json) const {
    // The type is read here to choose the class and once more inside the envelope reader. A
    // missing "msgType" throws already at this point, before any message is created.
    switch (ReadEnum<MessageType>(json, "msgType")) {
        case MessageType::Select:
            return TS_UIShowTargetToData(json);
        case MessageType::Attack:
            return TS_AttackToData(json);
        case MessageType::CharmAttack:
            return TS_CharmAttackToData(json);
        case MessageType::Move:
            return TS_MoveToData(json);
        case MessageType::MoveEnd:
            return TS_MoveEndToData(json);
        case MessageType::UnitSkill:
            return TS_UseUnitSkillToData(json);
        case MessageType::CardSkill:
            return TS_UseCardSkilToData(json);
        case MessageType::TurnEnd:
            return TS_TurnEndToData(json);
        case MessageType::UpdateGame:
            return TS_UpdateGameToData(json);
        case MessageType::OnUpUnit:
            return TS_OnUpUnitToData(json);
        // An unknown type is not an exception. The caller gets a null message with no error
        // recorded and no log line, whereas a known type with a missing key gives both.
        default:
            return nullptr;
    }
}

// The entry for callers that already have a parsed object. The pointer is only borrowed for the
// call and may be null.
DecodeResult<ToServerBattleMessage> BattleMessageParser::GetToServerBattleMessageToData(
    const SocketJSONObject* json) const {
    return Guard<ToServerBattleMessage>("[BattleMessageParser] to-server message", [&] {
        // Thrown inside the lambda so that a null object is logged and reported in the same way as
        // a bad key.
        if (!json) throw BattleDecodeError("no JSON object");
        return ToServerToData(*json);
    });
}

// ---- to-client messages ----

namespace {

// The kinds that carry nothing but the envelope.
JsonPtr EnvelopeOnlyToJson(const BattleMessageParser& codec, const ToClientBattleMessage& message) {
    // Takes the base class because nothing of the concrete kind is written; the kind survives only
    // as the number in "msgType".
    auto json = SocketJSONObject::obj();
    codec.ToClientBattleMessageToJson(message, *json);
    return json;
}

}  // namespace

// The first user and the buff block are written even for a rejected start, where the reader passes
// over them.
JsonPtr BattleMessageParser::TC_GameStartToJson(const TC_GameStart& message) const {
    auto json = SocketJSONObject::obj();
    ToClientBattleMessageToJson(message, *json);
    json->AddField("firstUser", message.FirstUserID);
    json->AddField("bb", message.BuffBlockIndex);
    // The array is written even when the message has no unit list, since the reader of an accepted
    // start requires "us". Null entries are dropped, so a list of two units with a null between
    // them gives an array of two, and positions in the array need not match those in the list.
    auto units = SocketJSONObject::arr();
    if (message.Units)
        for (const auto& unit : *message.Units)
            if (unit) units->Add(BattleUnitStartInfoToJson(*unit));
    json->AddField("us", units);
    return json;
}

// This and the other envelope-only replies have no keys of their own; what happened is told by the
// actions that the envelope writer adds.
JsonPtr BattleMessageParser::TC_UIShowTargetToJson(const TC_UIShowTarget& message) const {
    return EnvelopeOnlyToJson(*this, message);
}

JsonPtr BattleMessageParser::TC_AttackToJson(const TC_Attack& message) const {
    return EnvelopeOnlyToJson(*this, message);
}

JsonPtr BattleMessageParser::TC_CharmAttackToJson(const TC_CharmAttack& message) const {
    return EnvelopeOnlyToJson(*this, message);
}

JsonPtr BattleMessageParser::TC_MoveToJson(const TC_Move& message) const {
    return EnvelopeOnlyToJson(*this, message);
}

JsonPtr BattleMessageParser::TC_MoveEndToJson(const TC_MoveEnd& message) const {
    return EnvelopeOnlyToJson(*this, message);
}

JsonPtr BattleMessageParser::TC_UseUnitSkillToJson(const TC_UseUnitSkill& message) const {
    auto json = SocketJSONObject::obj();
    // The readers fetch members by key and not by position, so writing this one ahead of the
    // envelope makes no difference to decoding.
    json->AddField("aiuse", message.AIUse);
    ToClientBattleMessageToJson(message, *json);
    return json;
}

JsonPtr BattleMessageParser::TC_UseCardSkillToJson(const TC_UseCardSkill& message) const {
    return EnvelopeOnlyToJson(*this, message);
}

JsonPtr BattleMessageParser::TC_TurnEndToJson(const TC_TurnEnd& message) const {
    auto json = SocketJSONObject::obj();
    ToClientBattleMessageToJson(message, *json);
    json->AddField("timeover", message.TimeOver);
    return json;
}

JsonPtr BattleMessageParser::TC_UpdateGameToJson(const TC_UpdateGame& message) const {
    return EnvelopeOnlyToJson(*this, message);
}

JsonPtr BattleMessageParser::TC_OnUpUnitToJson(const TC_OnUpUnit& message) const {
    return EnvelopeOnlyToJson(*this, message);
}

// Two overloads share this name and go opposite ways: given a message by reference it encodes,
// given a JSON pointer it decodes.
JsonPtr BattleMessageParser::GetToClientBattleMessage(const ToClientBattleMessage& message) const {
    // As for requests: a reply whose class is not its type's class gives no JSON.
    switch (message.MessageType) {
        case MessageType::GameStart:
            if (const auto* m = As<TC_GameStart>(message)) return TC_GameStartToJson(*m);
            return nullptr;
        case MessageType::Select:
            if (const auto* m = As<TC_UIShowTarget>(message)) return TC_UIShowTargetToJson(*m);
            return nullptr;
        case MessageType::Attack:
            if (const auto* m = As<TC_Attack>(message)) return TC_AttackToJson(*m);
            return nullptr;
        case MessageType::CharmAttack:
            if (const auto* m = As<TC_CharmAttack>(message)) return TC_CharmAttackToJson(*m);
            return nullptr;
        case MessageType::Move:
            if (const auto* m = As<TC_Move>(message)) return TC_MoveToJson(*m);
            return nullptr;
        case MessageType::MoveEnd:
            if (const auto* m = As<TC_MoveEnd>(message)) return TC_MoveEndToJson(*m);
            return nullptr;
        case MessageType::UnitSkill:
            if (const auto* m = As<TC_UseUnitSkill>(message)) return TC_UseUnitSkillToJson(*m);
            return nullptr;
        case MessageType::CardSkill:
            if (const auto* m = As<TC_UseCardSkill>(message)) return TC_UseCardSkillToJson(*m);
            return nullptr;
        case MessageType::TurnEnd:
            if (const auto* m = As<TC_TurnEnd>(message)) return TC_TurnEndToJson(*m);
            return nullptr;
        case MessageType::UpdateGame:
            if (const auto* m = As<TC_UpdateGame>(message)) return TC_UpdateGameToJson(*m);
            return nullptr;
        case MessageType::OnUpUnit:
            if (const auto* m = As<TC_OnUpUnit>(message)) return TC_OnUpUnitToJson(*m);
            return nullptr;
        // The reply kinds cover every type the request side handles and the game start besides;
        // any other type has no writer and gives null.
        default:
            return nullptr;
    }
}

// A rejected start carries no units (and both numbers stay 0), even when the keys are there.
std::shared_ptr<TC_GameStart> BattleMessageParser::TC_GameStartToData(const SocketJSONObject& json) const {
    auto m = NewWithEnvelope<TC_GameStart>(json, *this);
    if (m->ErrorType != ErrorType::NoError) {
        // A new TC_GameStart starts with an empty list, so it has to be removed explicitly.
        // Otherwise a rejected start would look like an accepted one without units.
        m->Units.reset();
        return m;
    }
    m->FirstUserID = ReadLong(json, "firstUser");
    m->BuffBlockIndex = ReadInt(json, "bb");
    // Starts from a fresh empty list, which also guarantees that the optional holds a value when
    // the loop below appends through it.
    m->Units.emplace();
    // Null elements are passed over, but an element that is there must be a valid unit: one bad
    // unit among several throws, and the whole start is lost, not just that unit.
    for (const auto& element : RequiredArray(json, "us").list())
        if (element) m->Units->push_back(BattleUnitStartInfoToData(*element));
    return m;
}

std::shared_ptr<TC_UIShowTarget> BattleMessageParser::TC_UIShowTargetToData(
    const SocketJSONObject& json) const {
    // The concrete class is still needed although it adds no fields, because encoding the reply
    // again checks the class against the type.
    return NewWithEnvelope<TC_UIShowTarget>(json, *this);
}

std::shared_ptr<TC_Attack> BattleMessageParser::TC_AttackToData(const SocketJSONObject& json) const {
    return NewWithEnvelope<TC_Attack>(json, *this);
}

std::shared_ptr<TC_CharmAttack> BattleMessageParser::TC_CharmAttackToData(
    const SocketJSONObject& json) const {
    return NewWithEnvelope<TC_CharmAttack>(json, *this);
}

std::shared_ptr<TC_Move> BattleMessageParser::TC_MoveToData(const SocketJSONObject& json) const {
    return NewWithEnvelope<TC_Move>(json, *this);
}

std::shared_ptr<TC_MoveEnd> BattleMessageParser::TC_MoveEndToData(const SocketJSONObject& json) const {
    return NewWithEnvelope<TC_MoveEnd>(json, *this);
}

// "aiuse" stands before the envelope and is read whatever the error.
std::shared_ptr<TC_UseUnitSkill> BattleMessageParser::TC_UseUnitSkillToData(
    const SocketJSONObject& json) const {
    // Built by hand instead of through NewWithEnvelope so that the flag can be read first: a
    // missing or non-boolean "aiuse" ends the decode before any envelope key is looked at.
    auto m = std::make_shared<TC_UseUnitSkill>();
    m->AIUse = ReadBool(json, "aiuse");
    m->SetDataToJson(json, *this);
    return m;
}

std::shared_ptr<TC_UseCardSkill> BattleMessageParser::TC_UseCardSkillToData(
    const SocketJSONObject& json) const {
    return NewWithEnvelope<TC_UseCardSkill>(json, *this);
}

// A rejected turn end keeps TimeOver false although its writer wrote "timeover".
std::shared_ptr<TC_TurnEnd> BattleMessageParser::TC_TurnEndToData(const SocketJSONObject& json) const {
    auto m = NewWithEnvelope<TC_TurnEnd>(json, *this);
    // The envelope must be read by now, since ErrorType would otherwise still be the NoError of a
    // new message. On a rejected reply the key is not touched, so it may be absent or malformed
    // without failing the decode.
    if (m->ErrorType == ErrorType::NoError) m->TimeOver = ReadBool(json, "timeover");
    return m;
}

std::shared_ptr<TC_UpdateGame> BattleMessageParser::TC_UpdateGameToData(const SocketJSONObject& json) const {
    return NewWithEnvelope<TC_UpdateGame>(json, *this);
}

std::shared_ptr<TC_OnUpUnit> BattleMessageParser::TC_OnUPUnitToData(const SocketJSONObject& json) const {
    return NewWithEnvelope<TC_OnUpUnit>(json, *this);
}

std::shared_ptr<ToClientBattleMessage> BattleMessageParser::ToClientToData(
    const SocketJSONObject& json) const {
    // Works as for requests, with the game start as an additional kind. Each reader returns its
    // own class, which converts to the common base pointer here while the object keeps its real
    // class for later casts.
    switch (ReadEnum<MessageType>(json, "msgType")) {
        case MessageType::GameStart:
            return TC_GameStartToData(json);
        case MessageType::Select:
            return TC_UIShowTargetToData(json);
        case MessageType::Attack:
            return TC_AttackToData(json);
        case MessageType::CharmAttack:
            return TC_CharmAttackToData(json);
        case MessageType::Move:
            return TC_MoveToData(json);
        case MessageType::MoveEnd:
            return TC_MoveEndToData(json);
        case MessageType::UnitSkill:
            return TC_UseUnitSkillToData(json);
        case MessageType::CardSkill:
            return TC_UseCardSkillToData(json);
        case MessageType::TurnEnd:
            return TC_TurnEndToData(json);
        case MessageType::UpdateGame:
            return TC_UpdateGameToData(json);
        case MessageType::OnUpUnit:
            return TC_OnUPUnitToData(json);
        default:
            return nullptr;
    }
}

// The decoding overload. For a rejected turn end, for example, the guard runs ToClientToData,
// "msgType" leads to TC_TurnEndToData, the envelope supplies the error and the actions, and the
// result has a message with TimeOver false and no decode error: a reply that says no is still
// decoded successfully.
DecodeResult<ToClientBattleMessage> BattleMessageParser::GetToClientBattleMessage(
    const SocketJSONObject* json) const {
    return Guard<ToClientBattleMessage>("[BattleMessageParser] to-client message", [&] {
        if (!json) throw BattleDecodeError("no JSON object");
        return ToClientToData(*json);
    });
}

// ---- text forms ----

std::string BattleMessageParser::EncodeToServer(const ToServerBattleMessage& message) const {
    const auto json = GetToServerBattleMessageToJson(message);
    // An empty text means the message could not be encoded, either because its type has no writer
    // or because its class does not fit the type. No exception is thrown for that, so the caller
    // has to test for it before sending.
    return json ? json->ToString() : std::string();
}

std::string BattleMessageParser::EncodeToClient(const ToClientBattleMessage& message) const {
    // The argument is a message, so this resolves to the encoding overload.
    const auto json = GetToClientBattleMessage(message);
    return json ? json->ToString() : std::string();
}

DecodeResult<ToServerBattleMessage> BattleMessageParser::DecodeToServer(std::string_view text) const {
    // The local pointer keeps the parsed object alive while the readers work on references into
    // it. If parsing yields null, the call below reports it as an error result.
    const auto json = SocketJSONObject::Create(text);
    return GetToServerBattleMessageToData(json.get());
}

DecodeResult<ToClientBattleMessage> BattleMessageParser::DecodeToClient(std::string_view text) const {
    const auto json = SocketJSONObject::Create(text);
    // Passing a pointer selects the decoding overload; a dereferenced object would match neither
    // of the two.
    return GetToClientBattleMessage(json.get());
}

}  // namespace BattleCommon
