// The JSON form of the battle messages, their actions and the change deltas: the wire format
// between the battle client and the rules engine (local battles and the game server).
//
// Keys are written in the order the game server uses. Decoding reads into fresh objects only;
// a missing required key, a value of the wrong kind or an unknown action type gives an error
// result and no message, so a bad message can never change the state of a battle.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/SocketJSONObject.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleMessage.h"
#include "battle/rules/ChangeGameData.h"

namespace BattleCommon {

// A decoded message: Message is null with an empty Error when the type has no kind (not an
// error: the caller decides), null with an Error text when the JSON is malformed.
template <class T>
struct DecodeResult {
    std::shared_ptr<T> Message;
    std::string Error;
    bool Ok() const { return Error.empty(); }
};

class BattleMessageParser {
public:
    BattleMessageParser() = default;
    explicit BattleMessageParser(std::shared_ptr<BattleDataBase> database) : DataBase(std::move(database)) {}

    // The battle's table cache, through which skill data is rebuilt from ids. Without one,
    // messages whose actions carry skill data fail to decode.
    std::shared_ptr<BattleDataBase> DataBase;

    // ---- messages ----
    // Null for a type outside 1..10 (or a message whose class does not match its type).
    SocketJSONObject::Ptr GetToServerBattleMessageToJson(const ToServerBattleMessage& message) const;
    DecodeResult<ToServerBattleMessage> GetToServerBattleMessageToData(const SocketJSONObject* json) const;
    // Null for a type outside 0..10 (or a message whose class does not match its type).
    SocketJSONObject::Ptr GetToClientBattleMessage(const ToClientBattleMessage& message) const;
    DecodeResult<ToClientBattleMessage> GetToClientBattleMessage(const SocketJSONObject* json) const;
    // The same from and to compact text.
    std::string EncodeToServer(const ToServerBattleMessage& message) const;
    std::string EncodeToClient(const ToClientBattleMessage& message) const;
    DecodeResult<ToServerBattleMessage> DecodeToServer(std::string_view text) const;
    DecodeResult<ToClientBattleMessage> DecodeToClient(std::string_view text) const;

    // ---- parts (writers never fail; readers throw BattleDecodeError, which the message
    // decoders above catch) ----
    // The envelope keys, added to the object being built.
    void BattleMessageToJson(const BattleMessage& message, SocketJSONObject& json) const;
    void ToServerBattleMessageToJson(const ToServerBattleMessage& message, SocketJSONObject& json) const;
    void ToClientBattleMessageToJson(const ToClientBattleMessage& message, SocketJSONObject& json) const;

    // One writer and one reader per to-server kind.
    SocketJSONObject::Ptr TS_UIShowTargetToJson(const TS_UIShowTarget& message) const;
    SocketJSONObject::Ptr TS_AttackToJson(const TS_Attack& message) const;
    SocketJSONObject::Ptr TS_CharmAttackToJson(const TS_CharmAttack& message) const;
    SocketJSONObject::Ptr TS_MoveToJson(const TS_Move& message) const;
    SocketJSONObject::Ptr TS_MoveEndToJson(const TS_MoveEnd& message) const;
    SocketJSONObject::Ptr TS_UseUnitSkillToJson(const TS_UseUnitSkill& message) const;
    SocketJSONObject::Ptr TS_UseCardSkillToJson(const TS_UseCardSkill& message) const;
    SocketJSONObject::Ptr TS_TurnEndToJson(const TS_TurnEnd& message) const;
    SocketJSONObject::Ptr TS_UpdateGameToJson(const TS_UpdateGame& message) const;
    SocketJSONObject::Ptr TS_OnUpUnitToJson(const TS_OnUpUnit& message) const;
    std::shared_ptr<TS_UIShowTarget> TS_UIShowTargetToData(const SocketJSONObject& json) const;
    std::shared_ptr<TS_Attack> TS_AttackToData(const SocketJSONObject& json) const;
    std::shared_ptr<TS_CharmAttack> TS_CharmAttackToData(const SocketJSONObject& json) const;
    std::shared_ptr<TS_Move> TS_MoveToData(const SocketJSONObject& json) const;
    std::shared_ptr<TS_MoveEnd> TS_MoveEndToData(const SocketJSONObject& json) const;
    std::shared_ptr<TS_UseUnitSkill> TS_UseUnitSkillToData(const SocketJSONObject& json) const;
    std::shared_ptr<TS_UseCardSkill> TS_UseCardSkilToData(const SocketJSONObject& json) const;
    std::shared_ptr<TS_TurnEnd> TS_TurnEndToData(const SocketJSONObject& json) const;
    std::shared_ptr<TS_UpdateGame> TS_UpdateGameToData(const SocketJSONObject& json) const;
    std::shared_ptr<TS_OnUpUnit> TS_OnUpUnitToData(const SocketJSONObject& json) const;

    // One writer and one reader per to-client kind.
    SocketJSONObject::Ptr TC_GameStartToJson(const TC_GameStart& message) const;
    SocketJSONObject::Ptr TC_UIShowTargetToJson(const TC_UIShowTarget& message) const;
    SocketJSONObject::Ptr TC_AttackToJson(const TC_Attack& message) const;
    SocketJSONObject::Ptr TC_CharmAttackToJson(const TC_CharmAttack& message) const;
    SocketJSONObject::Ptr TC_MoveToJson(const TC_Move& message) const;
    SocketJSONObject::Ptr TC_MoveEndToJson(const TC_MoveEnd& message) const;
    SocketJSONObject::Ptr TC_UseUnitSkillToJson(const TC_UseUnitSkill& message) const;
    SocketJSONObject::Ptr TC_UseCardSkillToJson(const TC_UseCardSkill& message) const;
    SocketJSONObject::Ptr TC_TurnEndToJson(const TC_TurnEnd& message) const;
    SocketJSONObject::Ptr TC_UpdateGameToJson(const TC_UpdateGame& message) const;
    SocketJSONObject::Ptr TC_OnUpUnitToJson(const TC_OnUpUnit& message) const;
    std::shared_ptr<TC_GameStart> TC_GameStartToData(const SocketJSONObject& json) const;
    std::shared_ptr<TC_UIShowTarget> TC_UIShowTargetToData(const SocketJSONObject& json) const;
    std::shared_ptr<TC_Attack> TC_AttackToData(const SocketJSONObject& json) const;
    std::shared_ptr<TC_CharmAttack> TC_CharmAttackToData(const SocketJSONObject& json) const;
    std::shared_ptr<TC_Move> TC_MoveToData(const SocketJSONObject& json) const;
    std::shared_ptr<TC_MoveEnd> TC_MoveEndToData(const SocketJSONObject& json) const;
    std::shared_ptr<TC_UseUnitSkill> TC_UseUnitSkillToData(const SocketJSONObject& json) const;
    std::shared_ptr<TC_UseCardSkill> TC_UseCardSkillToData(const SocketJSONObject& json) const;
    std::shared_ptr<TC_TurnEnd> TC_TurnEndToData(const SocketJSONObject& json) const;
    std::shared_ptr<TC_UpdateGame> TC_UpdateGameToData(const SocketJSONObject& json) const;
    std::shared_ptr<TC_OnUpUnit> TC_OnUPUnitToData(const SocketJSONObject& json) const;

    SocketJSONObject::Ptr TargetInfoToJson(const TargetInfo& target) const;
    std::shared_ptr<TargetInfo> TargetInfoToData(const SocketJSONObject& json) const;
    SocketJSONObject::Ptr BattleUnitStartInfoToJson(const BattleUnitStartInfo& info) const;
    std::shared_ptr<BattleUnitStartInfo> BattleUnitStartInfoToData(const SocketJSONObject& json) const;
    SocketJSONObject::Ptr EquipmentInfoToJson(const EquipmentInfo& info) const;
    std::shared_ptr<EquipmentInfo> EquipmentInfoToData(const SocketJSONObject& json) const;
    SocketJSONObject::Ptr BattleUnitStartExtraInfoToJson(const BattleUnitStartExtraInfo& info) const;
    std::shared_ptr<BattleUnitStartExtraInfo> BattleUnitStartExtraInfoToData(
        const SocketJSONObject& json) const;

    // Null for no list; actions without a JSON form are left out.
    SocketJSONObject::Ptr GetActionsToJson(const std::optional<ActionList>& actions) const;
    // Null for an action kind without a JSON form.
    SocketJSONObject::Ptr GetActionToJson(const Action& action) const;
    // None when the key is absent.
    std::optional<ActionList> ActionsToData(const SocketJSONObject& holder, std::string_view key) const;
    std::shared_ptr<Action> AtionToData(const SocketJSONObject& json) const;

    // One writer and one reader per action kind (a plain action and an update carry the base
    // keys only and have no writer of their own).
    SocketJSONObject::Ptr Action_UseCardSkillToJson(const Action_UseCardSkill& action) const;
    SocketJSONObject::Ptr Action_UseUnitSkillToJson(const Action_UseUnitSkill& action) const;
    SocketJSONObject::Ptr Action_AttackToJson(const Action_Attack& action) const;
    SocketJSONObject::Ptr Action_UIShowTargetToJson(const Action_UIShowTarget& action) const;
    SocketJSONObject::Ptr Action_MoveToJson(const Action_Move& action) const;
    SocketJSONObject::Ptr Action_MoveEndToJosn(const Action_MoveEnd& action) const;
    SocketJSONObject::Ptr Action_SkillGroupToJson(const Action_SkillGroup& action) const;
    SocketJSONObject::Ptr Action_SkillGroupEffectToJson(const Action_SkillGroupEffect& action) const;
    SocketJSONObject::Ptr Action_TurnToJson(const Action_Turn& action) const;
    SocketJSONObject::Ptr Action_OnUpUnitToJson(const Action_OnUpUnit& action) const;
    std::shared_ptr<Action_UseCardSkill> Action_UseCardSkillToData(const SocketJSONObject& json) const;
    std::shared_ptr<Action_UseUnitSkill> Action_UseUnitSkillToData(const SocketJSONObject& json) const;
    std::shared_ptr<Action_Attack> Action_AttackToData(const SocketJSONObject& json) const;
    std::shared_ptr<Action_UIShowTarget> Action_UIShowTargetToData(const SocketJSONObject& json) const;
    std::shared_ptr<Action_Move> Action_MoveToData(const SocketJSONObject& json) const;
    std::shared_ptr<Action_MoveEnd> Action_MoveEndToData(const SocketJSONObject& json) const;
    std::shared_ptr<Action_SkillGroup> Action_SkillGroupToData(const SocketJSONObject& json) const;
    std::shared_ptr<Action_SkillGroupEffect> Action_SkillGroupEffectToData(
        const SocketJSONObject& json) const;
    std::shared_ptr<Action_Turn> Action_TurnToData(const SocketJSONObject& json) const;
    std::shared_ptr<Action_OnUpUnit> Action_OnUpUnitToData(const SocketJSONObject& json) const;
    std::shared_ptr<Action_UpdateGame> Action_UpdateGameToData(const SocketJSONObject& json) const;

    SocketJSONObject::Ptr ChangeGameDataToJson(const ChangeGameData& delta) const;
    std::shared_ptr<ChangeGameData> ChangeGameDataToData(const SocketJSONObject& json) const;
    SocketJSONObject::Ptr ChangeAbStateInfoToJson(const ChangeAbStateInfo& record) const;
    std::shared_ptr<ChangeAbStateInfo> GetChangeAbStateInfo(const SocketJSONObject& json) const;

    SocketJSONObject::Ptr SkillCommonDataToJson(const SkillCommonData& skill) const;
    SocketJSONObject::Ptr AbStateGroupCommonDataToJson(const AbStateGroupCommonData& group) const;
    SocketJSONObject::Ptr AbStateCommonDataToJosn(const AbStateCommonData& ab) const;
    SocketJSONObject::Ptr ChangeSkillUpgradeOptionSetToJson(const SkillOptionSet& set) const;
    SocketJSONObject::Ptr ActiveGroupOriginToJson(const ActiveGroupOrigin& origin) const;
    std::shared_ptr<ActiveGroupOrigin> ActiveGroupOriginToData(const SocketJSONObject& json) const;
    SocketJSONObject::Ptr Action_GameEndToJson(const Action_GameEnd& end) const;
    SkillOptionSet SkillUpgradeOptionSetToData(const SocketJSONObject& json) const;
    std::shared_ptr<Action_GameEnd> Action_GameEndToData(const SocketJSONObject& json) const;

    // One writer and one reader per record kind of a delta.
    SocketJSONObject::Ptr ChangeBattleBlockInfotoJson(const ChangeBattleBlockInfo& block) const;
    ChangeBattleBlockInfo ChangeBattleBlockInfoToData(const SocketJSONObject& json) const;
    SocketJSONObject::Ptr ChangeCardSkillInfoToJson(const ChangeCardSkillInfo& card) const;
    ChangeCardSkillInfo ChangeCardSkillInfoToData(const SocketJSONObject& json) const;
    SocketJSONObject::Ptr ChangeUnitCommonInfoToJson(const ChangeUnitCommonInfo& unit) const;
    ChangeUnitCommonInfo ChangeUnitCommonInfoToData(const SocketJSONObject& json) const;
    SocketJSONObject::Ptr ChangeUserInfoToJson(const ChangeUserInfo& user) const;
    ChangeUserInfo ChangeUserInfoToData(const SocketJSONObject& json) const;

private:
    BattleDataBase& RequireDataBase(std::string_view what) const;
    void ActionToJson(const Action& action, SocketJSONObject& json) const;
    std::shared_ptr<ToServerBattleMessage> ToServerToData(const SocketJSONObject& json) const;
    std::shared_ptr<ToClientBattleMessage> ToClientToData(const SocketJSONObject& json) const;
    std::shared_ptr<SkillCommonData> skillCommonDataToData(const SocketJSONObject& json) const;
    std::shared_ptr<AbStateGroupCommonData> AbStateGroupCommonDataToData(const SocketJSONObject& json) const;
    std::shared_ptr<AbStateCommonData> AbStateCommonDataToData(const SocketJSONObject& json) const;
};

}  // namespace BattleCommon
