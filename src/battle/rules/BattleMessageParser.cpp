#include "battle/rules/BattleMessageParser.h"

#include <exception>

#include "base/BaseLog.h"
#include "battle/rules/BattleJson.h"

namespace BattleCommon {

using namespace BattleJson;
using JsonPtr = SocketJSONObject::Ptr;

namespace {

int32_t I(auto e) {
    return static_cast<int32_t>(e);
}

template <class Kind, class Base>
const Kind* As(const Base& message) {
    return dynamic_cast<const Kind*>(&message);
}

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

std::shared_ptr<TargetInfo> BattleMessageParser::TargetInfoToData(const SocketJSONObject& json) const {
    auto target = std::make_shared<TargetInfo>();
    target->SelectTarget = ReadEnum<SelectTargetType>(json, "ttype");
    target->SelectTargetID = ReadInt(json, "tid");
    return target;
}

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
    info->OriginID = ReadLong(json, "oid");
    info->EquipmentID = ReadInt(json, "eid");
    info->Grade = ReadInt(json, "grade");
    info->PlusHP = ReadInt(json, "hp");
    info->PlusAP = ReadInt(json, "ap");
    return info;
}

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
    if (info.AttackEquip) json->AddField("aeq", EquipmentInfoToJson(*info.AttackEquip));
    if (info.DefenceEquip) json->AddField("deq", EquipmentInfoToJson(*info.DefenceEquip));
    if (info.Acce1Equip) json->AddField("ace1eq", EquipmentInfoToJson(*info.Acce1Equip));
    if (info.Acce2Equip) json->AddField("ace2eq", EquipmentInfoToJson(*info.Acce2Equip));
    if (info.Extra) json->AddField("ex", BattleUnitStartExtraInfoToJson(*info.Extra));
    return json;
}

std::shared_ptr<BattleUnitStartInfo> BattleMessageParser::BattleUnitStartInfoToData(
    const SocketJSONObject& json) const {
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
    if (const auto e = Optional(json, "aeq")) info->AttackEquip = EquipmentInfoToData(*e);
    if (const auto e = Optional(json, "deq")) info->DefenceEquip = EquipmentInfoToData(*e);
    if (const auto e = Optional(json, "ace1eq")) info->Acce1Equip = EquipmentInfoToData(*e);
    if (const auto e = Optional(json, "ace2eq")) info->Acce2Equip = EquipmentInfoToData(*e);
    if (const auto e = Optional(json, "ex")) info->Extra = BattleUnitStartExtraInfoToData(*e);
    return info;
}

// ---- to-server messages ----

JsonPtr BattleMessageParser::GetToServerBattleMessageToJson(const ToServerBattleMessage& message) const {
    auto json = SocketJSONObject::obj();
    switch (message.MessageType) {
        case MessageType::Select: {
            const auto* m = As<TS_UIShowTarget>(message);
            if (!m) return nullptr;
            if (m->Target) json->AddField("target", TargetInfoToJson(*m->Target));
            json->AddField("state", m->CheckState);
            break;
        }
        case MessageType::Attack:
        case MessageType::CharmAttack: {
            const auto* m = As<TS_Attack>(message);
            if (!m ||
                (message.MessageType == MessageType::CharmAttack) != (As<TS_CharmAttack>(message) != nullptr))
                return nullptr;
            json->AddField("aid", m->AttackID);
            json->AddField("did", m->DefenceID);
            json->AddField("mb", m->MoveBlockID);
            break;
        }
        case MessageType::Move: {
            const auto* m = As<TS_Move>(message);
            if (!m) return nullptr;
            json->AddField("uid", m->MoveUnitID);
            json->AddField("mb", m->MoveBlockID);
            json->AddField("sp", m->CheckSP);
            json->AddField("dme", m->DirectMoveEnd);
            break;
        }
        case MessageType::MoveEnd: {
            const auto* m = As<TS_MoveEnd>(message);
            if (!m) return nullptr;
            json->AddField("uid", m->UnitID);
            break;
        }
        case MessageType::UnitSkill: {
            const auto* m = As<TS_UseUnitSkill>(message);
            if (!m) return nullptr;
            json->AddField("uid", m->UseUnitID);
            json->AddField("aiu", m->AIUse);
            break;
        }
        case MessageType::CardSkill: {
            const auto* m = As<TS_UseCardSkill>(message);
            if (!m) return nullptr;
            json->AddField("origin", m->SkillOriginID);
            json->AddField("select", m->SelectTargetBlock);
            break;
        }
        case MessageType::TurnEnd:
            if (!As<TS_TurnEnd>(message)) return nullptr;
            break;
        case MessageType::UpdateGame:
            if (!As<TS_UpdateGame>(message)) return nullptr;
            break;
        case MessageType::OnUpUnit: {
            const auto* m = As<TS_OnUpUnit>(message);
            if (!m) return nullptr;
            json->AddField("suid", m->SelectUnitID);
            break;
        }
        default:
            return nullptr;
    }
    json->AddField("userId", message.UserID);
    json->AddField("msgID", message.MessageID);
    json->AddField("msgType", I(message.MessageType));
    return json;
}

// The envelope readers: despite the name they read, filling the message from its object.
void BattleMessage::SetDataToJson(const SocketJSONObject& json, const BattleMessageParser&) {
    MessageID = ReadInt(json, "msgID");
    MessageType = ReadEnum<BattleCommon::MessageType>(json, "msgType");
}

void ToServerBattleMessage::SetDataToJson(const SocketJSONObject& json, const BattleMessageParser& codec) {
    BattleMessage::SetDataToJson(json, codec);
    UserID = ReadLong(json, "userId");
}

std::shared_ptr<ToServerBattleMessage> BattleMessageParser::ToServerToData(
    const SocketJSONObject& json) const {
    const auto type = ReadEnum<MessageType>(json, "msgType");
    std::shared_ptr<ToServerBattleMessage> result;
    switch (type) {
        case MessageType::Select: {
            auto m = std::make_shared<TS_UIShowTarget>();
            m->SetDataToJson(json, *this);
            m->Target = TargetInfoToData(Required(json, "target"));
            m->CheckState = ReadBool(json, "state");
            result = m;
            break;
        }
        case MessageType::Attack:
        case MessageType::CharmAttack: {
            auto m = type == MessageType::Attack ? std::make_shared<TS_Attack>()
                                                 : std::make_shared<TS_CharmAttack>();
            m->SetDataToJson(json, *this);
            m->AttackID = ReadInt(json, "aid");
            m->DefenceID = ReadInt(json, "did");
            m->MoveBlockID = ReadInt(json, "mb");
            result = m;
            break;
        }
        case MessageType::Move: {
            auto m = std::make_shared<TS_Move>();
            m->SetDataToJson(json, *this);
            m->MoveUnitID = ReadInt(json, "uid");
            m->MoveBlockID = ReadInt(json, "mb");
            m->CheckSP = ReadBool(json, "sp");
            m->DirectMoveEnd = ReadBool(json, "dme");
            result = m;
            break;
        }
        case MessageType::MoveEnd: {
            auto m = std::make_shared<TS_MoveEnd>();
            m->SetDataToJson(json, *this);
            m->UnitID = ReadInt(json, "uid");
            result = m;
            break;
        }
        case MessageType::UnitSkill: {
            auto m = std::make_shared<TS_UseUnitSkill>();
            m->SetDataToJson(json, *this);
            m->UseUnitID = ReadInt(json, "uid");
            m->AIUse = ReadBool(json, "aiu");
            result = m;
            break;
        }
        case MessageType::CardSkill: {
            auto m = std::make_shared<TS_UseCardSkill>();
            m->SetDataToJson(json, *this);
            m->SkillOriginID = ReadInt(json, "origin");
            m->SelectTargetBlock = ReadInt(json, "select");
            result = m;
            break;
        }
        case MessageType::TurnEnd: {
            auto m = std::make_shared<TS_TurnEnd>();
            m->SetDataToJson(json, *this);
            result = m;
            break;
        }
        case MessageType::UpdateGame: {
            auto m = std::make_shared<TS_UpdateGame>();
            m->SetDataToJson(json, *this);
            result = m;
            break;
        }
        case MessageType::OnUpUnit: {
            auto m = std::make_shared<TS_OnUpUnit>();
            m->SetDataToJson(json, *this);
            m->SelectUnitID = ReadInt(json, "suid");
            result = m;
            break;
        }
        default:
            return nullptr;
    }
    return result;
}

DecodeResult<ToServerBattleMessage> BattleMessageParser::GetToServerBattleMessageToData(
    const SocketJSONObject* json) const {
    return Guard<ToServerBattleMessage>("[BattleMessageParser] to-server message", [&] {
        if (!json) throw BattleDecodeError("no JSON object");
        return ToServerToData(*json);
    });
}

// ---- to-client messages ----

JsonPtr BattleMessageParser::GetToClientBattleMessage(const ToClientBattleMessage& message) const {
    const auto type = message.MessageType;
    if (I(type) < 0 || I(type) > 10) return nullptr;
    auto json = SocketJSONObject::obj();
    if (type == MessageType::UnitSkill) {
        const auto* m = As<TC_UseUnitSkill>(message);
        if (!m) return nullptr;
        json->AddField("aiuse", m->AIUse);
    }
    const TC_GameStart* start = nullptr;
    const TC_TurnEnd* turnEnd = nullptr;
    if (type == MessageType::GameStart && !(start = As<TC_GameStart>(message))) return nullptr;
    if (type == MessageType::TurnEnd && !(turnEnd = As<TC_TurnEnd>(message))) return nullptr;

    json->AddField("errorType", I(message.ErrorType));
    json->AddField("targetUser", message.TargetUserID);
    if (message.Actions) json->AddField("action", GetActionsToJson(message.Actions));
    json->AddField("msgID", message.MessageID);
    json->AddField("msgType", I(type));

    if (start) {
        json->AddField("firstUser", start->FirstUserID);
        json->AddField("bb", start->BuffBlockIndex);
        auto units = SocketJSONObject::arr();
        if (start->Units)
            for (const auto& unit : *start->Units)
                if (unit) units->Add(BattleUnitStartInfoToJson(*unit));
        json->AddField("us", units);
    } else if (turnEnd) {
        json->AddField("timeover", turnEnd->TimeOver);
    }
    return json;
}

void ToClientBattleMessage::SetDataToJson(const SocketJSONObject& json, const BattleMessageParser& codec) {
    BattleMessage::SetDataToJson(json, codec);
    ErrorType = ReadEnum<BattleCommon::ErrorType>(json, "errorType");
    TargetUserID = ReadLong(json, "targetUser");
    Actions = codec.ActionsToData(json, "action");
}

std::shared_ptr<ToClientBattleMessage> BattleMessageParser::ToClientToData(
    const SocketJSONObject& json) const {
    const auto type = ReadEnum<MessageType>(json, "msgType");
    std::shared_ptr<ToClientBattleMessage> result;
    switch (type) {
        case MessageType::GameStart: {
            auto m = std::make_shared<TC_GameStart>();
            m->SetDataToJson(json, *this);
            if (m->ErrorType != ErrorType::NoError) {
                m->Units.reset();
            } else {
                m->FirstUserID = ReadLong(json, "firstUser");
                m->BuffBlockIndex = ReadInt(json, "bb");
                m->Units.emplace();
                for (const auto& element : RequiredArray(json, "us").list())
                    if (element) m->Units->push_back(BattleUnitStartInfoToData(*element));
            }
            result = m;
            break;
        }
        case MessageType::UnitSkill: {
            auto m = std::make_shared<TC_UseUnitSkill>();
            m->AIUse = ReadBool(json, "aiuse");
            m->SetDataToJson(json, *this);
            result = m;
            break;
        }
        case MessageType::TurnEnd: {
            auto m = std::make_shared<TC_TurnEnd>();
            m->SetDataToJson(json, *this);
            if (m->ErrorType == ErrorType::NoError) m->TimeOver = ReadBool(json, "timeover");
            result = m;
            break;
        }
        case MessageType::Select:
            result = std::make_shared<TC_UIShowTarget>();
            break;
        case MessageType::Attack:
            result = std::make_shared<TC_Attack>();
            break;
        case MessageType::CharmAttack:
            result = std::make_shared<TC_CharmAttack>();
            break;
        case MessageType::Move:
            result = std::make_shared<TC_Move>();
            break;
        case MessageType::MoveEnd:
            result = std::make_shared<TC_MoveEnd>();
            break;
        case MessageType::CardSkill:
            result = std::make_shared<TC_UseCardSkill>();
            break;
        case MessageType::UpdateGame:
            result = std::make_shared<TC_UpdateGame>();
            break;
        case MessageType::OnUpUnit:
            result = std::make_shared<TC_OnUpUnit>();
            break;
        default:
            return nullptr;
    }
    if (type != MessageType::GameStart && type != MessageType::UnitSkill && type != MessageType::TurnEnd)
        result->SetDataToJson(json, *this);
    return result;
}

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
    return json ? json->ToString() : std::string();
}

std::string BattleMessageParser::EncodeToClient(const ToClientBattleMessage& message) const {
    const auto json = GetToClientBattleMessage(message);
    return json ? json->ToString() : std::string();
}

DecodeResult<ToServerBattleMessage> BattleMessageParser::DecodeToServer(std::string_view text) const {
    const auto json = SocketJSONObject::Create(text);
    return GetToServerBattleMessageToData(json.get());
}

DecodeResult<ToClientBattleMessage> BattleMessageParser::DecodeToClient(std::string_view text) const {
    const auto json = SocketJSONObject::Create(text);
    return GetToClientBattleMessage(json.get());
}

}  // namespace BattleCommon
