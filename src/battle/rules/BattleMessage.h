// The battle messages: requests to the rules (TS_ kinds), the rules' answers (TC_ kinds) with
// their ordered actions, the targets, and the end record. The same classes serve the local
// rules server and the game server; the JSON form is BattleMessageParser's.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/DotNetDictionary.h"
#include "battle/rules/BattleEnums.h"
#include "battle/rules/ChangeGameData.h"
#include "battle/rules/GameStartInfo.h"
#include "battle/rules/SkillModels.h"

namespace BattleCommon {

class BattleMessageParser;

// ---- targets ----

class TargetInfo {
public:
    TargetInfo() = default;
    TargetInfo(SelectTargetType type, int32_t id) : SelectTarget(type), SelectTargetID(id) {}
    virtual ~TargetInfo() = default;

    SelectTargetType SelectTarget = SelectTargetType::None;
    int32_t SelectTargetID = 0;
};

// A unit skill's shown range; travels as a plain target and loses the flag.
class ShowUnitSkillTargetInfo : public TargetInfo {
public:
    using TargetInfo::TargetInfo;
    bool isRandom = false;
};

// The targets of one row of a skill group; lives only inside the rules.
struct GroupTargetInfo {
    int32_t Seq = 0;
    int32_t Index = 0;
    std::vector<std::shared_ptr<TargetInfo>> Targets;
};

// What fired a skill group: an ab-state, a skill, or neither.
struct ActiveGroupOrigin {
    std::shared_ptr<AbStateCommonData> Ab;
    std::shared_ptr<SkillCommonData> Skill;
};

// The end record of a battle (not an action).
struct Action_GameEnd {
    BattleCommon::GameEndType GameEndType = BattleCommon::GameEndType::None;
    BattleCommon::GameResult GameResult = BattleCommon::GameResult::None;
    TeamIndex WinTeam = TeamIndex::NoUse;
    // The winner's user id; -1 on a tie.
    int64_t WinUser = 0;
    int32_t MedalCount = 0;
};

// ---- actions ----

class Action {
public:
    Action() = default;
    virtual ~Action() = default;

    BattleCommon::ActionType ActionType = BattleCommon::ActionType::None;
    BattleCommon::ActionTiming ActionTiming = BattleCommon::ActionTiming::BeforeTurn;
    // The change of the battle state up to and including this step, or none.
    std::shared_ptr<ChangeGameData> FinalGameData;
    // Set on steps produced after the battle has ended.
    std::shared_ptr<Action_GameEnd> GameEnd;

    // Reads the base keys from the action's object (the codec's readers call it first).
    virtual void SetDataToJson(const SocketJSONObject& json, const BattleMessageParser& codec);

protected:
    explicit Action(BattleCommon::ActionType type) : ActionType(type) {}
};

using ActionList = std::vector<std::shared_ptr<Action>>;

class Action_UseCardSkill : public Action {
public:
    Action_UseCardSkill() : Action(BattleCommon::ActionType::UseCardSkill) {}
    std::shared_ptr<SkillCommonData> useSkill;
    std::shared_ptr<BattleCommon::TargetInfo> TargetInfo;
};

class Action_UseUnitSkill : public Action {
public:
    Action_UseUnitSkill() : Action(BattleCommon::ActionType::UseUnitSkill) {}
    int32_t UnitID = 0;
    int32_t SkillID = 0;
};

class Action_Attack : public Action {
public:
    Action_Attack() : Action(BattleCommon::ActionType::Attack) {}
    int32_t AttackID = 0;
    int32_t DefenceID = 0;
    bool IsReattack = false;
    // The hit's damage amount, never negative.
    int32_t AttackValue = 0;
    bool FollowReAttack = false;
};

class Action_UIShowTarget : public Action {
public:
    Action_UIShowTarget() : Action(BattleCommon::ActionType::ShowTarget) {}
    std::shared_ptr<TargetInfo> Select;
    std::optional<base::DotNetDictionary<int32_t, ShowBlockType>> Blocks;
    std::optional<base::DotNetDictionary<int32_t, int32_t>> MoveToAttackBlock;
    std::optional<base::DotNetDictionary<int32_t, std::vector<int32_t>>> AttackToMoveBlock;
    UiInputState InputState = UiInputState::None;
};

class Action_Move : public Action {
public:
    // Used by the decoder, which sets the type from the JSON.
    Action_Move() = default;
    Action_Move(int32_t unitID, int32_t blockID, std::shared_ptr<ChangeGameData> delta)
        : Action(BattleCommon::ActionType::Move), MoveUnitID(unitID), MoveBlockID(blockID) {
        FinalGameData = std::move(delta);
    }
    int32_t MoveUnitID = 0;
    int32_t MoveBlockID = 0;
};

class Action_MoveEnd : public Action {
public:
    Action_MoveEnd() : Action(BattleCommon::ActionType::MoveEnd) {}
    int32_t MoveEndUnitID = 0;
    // Move points left.
    int32_t LeftSP = 0;
};

class Action_SkillGroupEffect : public Action {
public:
    Action_SkillGroupEffect() : Action(BattleCommon::ActionType::SkillGroupDetail) {}
    std::shared_ptr<AbStateCommonData> AbState;
    // The unit hit, by origin id.
    std::shared_ptr<TargetInfo> TargetPos;
    int32_t SkillValue = 0;
    BattleCommon::DamageType DamageType = BattleCommon::DamageType::None;
    int32_t Duration = 0;
    // The group's selected block (the same object as the group's SelectTarget).
    std::shared_ptr<TargetInfo> SelectTarget;
};

class Action_SkillGroup : public Action {
public:
    using EffectMap = base::DotNetDictionary<int32_t, std::vector<std::shared_ptr<Action_SkillGroupEffect>>>;

    Action_SkillGroup() : Action(BattleCommon::ActionType::SkillGroup) {}
    std::shared_ptr<AbStateGroupCommonData> Group;
    std::shared_ptr<TargetInfo> SelectTarget;
    // By the Seq of the group row that produced the effects.
    EffectMap SkillGroupEffects;
    std::shared_ptr<ActiveGroupOrigin> Origin;
    TeamIndex UseTeamIndex = TeamIndex::NoUse;
    // The tutorial's magnetic field; never encoded.
    bool IsTutoField = false;
};

class Action_Conversation : public Action {
public:
    explicit Action_Conversation(std::shared_ptr<UnitConversationData> data = nullptr)
        : Action(BattleCommon::ActionType::Conversation), Data(std::move(data)) {}
    std::shared_ptr<UnitConversationData> Data;
};

class Action_Tutorial : public Action {
public:
    explicit Action_Tutorial(int32_t tutorialID = 0)
        : Action(BattleCommon::ActionType::Tutorial), TutorialID(tutorialID) {}
    int32_t TutorialID = 0;
};

class Action_Turn : public Action {
public:
    Action_Turn() : Action(BattleCommon::ActionType::TurnEnd) {}
    std::shared_ptr<ChangeGameData> FirstChange;
    std::optional<ActionList> TurnGroupAction;
    std::optional<ActionList> AdditionalAction;
};

class Action_UpdateGame : public Action {
public:
    Action_UpdateGame() : Action(BattleCommon::ActionType::UpdateGame) {}
};

class Action_OnUpUnit : public Action {
public:
    Action_OnUpUnit() : Action(BattleCommon::ActionType::OnUpUnit) {}
    int32_t SelectUnitID = 0;
};

class Action_SendGameEnd : public Action {
public:
    explicit Action_SendGameEnd(std::shared_ptr<Action_GameEnd> info = nullptr)
        : Action(BattleCommon::ActionType::SendGameEnd), gameEndInfo(std::move(info)) {}
    std::shared_ptr<Action_GameEnd> gameEndInfo;
};

class Action_PVPGameEnd : public Action {
public:
    Action_PVPGameEnd(std::shared_ptr<Action_GameEnd> info = nullptr, std::any result = {})
        : Action(BattleCommon::ActionType::PVPGameEnd),
          gameEndInfo(std::move(info)),
          dualUserResult(std::move(result)) {}
    std::shared_ptr<Action_GameEnd> gameEndInfo;
    // The PvP result record of the client (not read by the rules).
    std::any dualUserResult;
};

// ---- messages ----

class BattleMessage {
public:
    virtual ~BattleMessage() = default;
    int32_t MessageID = 0;
    BattleCommon::MessageType MessageType = BattleCommon::MessageType::GameStart;

    // Reads the envelope from the message's object (it fills, despite its name).
    virtual void SetDataToJson(const SocketJSONObject& json, const BattleMessageParser& codec);

protected:
    BattleMessage() = default;
    explicit BattleMessage(BattleCommon::MessageType type) : MessageType(type) {}
};

class ToServerBattleMessage : public BattleMessage {
public:
    ToServerBattleMessage() = default;
    // The user on whose behalf the request is made.
    int64_t UserID = 0;

    void SetDataToJson(const SocketJSONObject& json, const BattleMessageParser& codec) override;

protected:
    explicit ToServerBattleMessage(BattleCommon::MessageType type) : BattleMessage(type) {}
};

class ToClientBattleMessage : public BattleMessage {
public:
    ToClientBattleMessage() = default;
    BattleCommon::ErrorType ErrorType = BattleCommon::ErrorType::NoError;
    // A new message has an empty list; one decoded without "action" has none.
    std::optional<ActionList> Actions = ActionList{};
    int64_t TargetUserID = 0;

    void SetDataToJson(const SocketJSONObject& json, const BattleMessageParser& codec) override;

    // The first action of the type, or null.
    Action* GetAction(BattleCommon::ActionType type) const;

protected:
    explicit ToClientBattleMessage(BattleCommon::MessageType type) : BattleMessage(type) {}
};

class TS_UIShowTarget : public ToServerBattleMessage {
public:
    TS_UIShowTarget() : ToServerBattleMessage(BattleCommon::MessageType::Select) {}
    std::shared_ptr<TargetInfo> Target;
    bool CheckState = false;
};

class TS_Attack : public ToServerBattleMessage {
public:
    TS_Attack() : ToServerBattleMessage(BattleCommon::MessageType::Attack) {}
    int32_t AttackID = 0;
    int32_t DefenceID = 0;
    // 0: attack from where the attacker stands.
    int32_t MoveBlockID = 0;

protected:
    explicit TS_Attack(BattleCommon::MessageType type) : ToServerBattleMessage(type) {}
};

class TS_CharmAttack : public TS_Attack {
public:
    TS_CharmAttack() : TS_Attack(BattleCommon::MessageType::CharmAttack) {}
};

class TS_Move : public ToServerBattleMessage {
public:
    TS_Move() : ToServerBattleMessage(BattleCommon::MessageType::Move) {}
    int32_t MoveUnitID = 0;
    int32_t MoveBlockID = 0;
    bool CheckSP = false;
    bool DirectMoveEnd = false;
};

class TS_MoveEnd : public ToServerBattleMessage {
public:
    TS_MoveEnd() : ToServerBattleMessage(BattleCommon::MessageType::MoveEnd) {}
    int32_t UnitID = 0;
};

class TS_UseUnitSkill : public ToServerBattleMessage {
public:
    TS_UseUnitSkill() : ToServerBattleMessage(BattleCommon::MessageType::UnitSkill) {}
    int32_t UseUnitID = 0;
    bool AIUse = false;
};

class TS_UseCardSkill : public ToServerBattleMessage {
public:
    TS_UseCardSkill() : ToServerBattleMessage(BattleCommon::MessageType::CardSkill) {}
    int32_t SkillOriginID = 0;
    int32_t SelectTargetBlock = 0;
};

class TS_TurnEnd : public ToServerBattleMessage {
public:
    TS_TurnEnd() : ToServerBattleMessage(BattleCommon::MessageType::TurnEnd) {}
};

class TS_UpdateGame : public ToServerBattleMessage {
public:
    TS_UpdateGame() : ToServerBattleMessage(BattleCommon::MessageType::UpdateGame) {}
};

class TS_OnUpUnit : public ToServerBattleMessage {
public:
    TS_OnUpUnit() : ToServerBattleMessage(BattleCommon::MessageType::OnUpUnit) {}
    int32_t SelectUnitID = 0;
};

class TC_GameStart : public ToClientBattleMessage {
public:
    TC_GameStart() : ToClientBattleMessage(BattleCommon::MessageType::GameStart) {}
    // None when decoded from a rejected start.
    std::optional<std::vector<std::shared_ptr<BattleUnitStartInfo>>> Units =
        std::vector<std::shared_ptr<BattleUnitStartInfo>>{};
    int64_t FirstUserID = 0;
    int32_t BuffBlockIndex = 0;
};

#define BATTLE_TC_KIND(Name, Type)                                         \
    class Name : public ToClientBattleMessage {                            \
    public:                                                                \
        Name() : ToClientBattleMessage(BattleCommon::MessageType::Type) {} \
    }

BATTLE_TC_KIND(TC_UIShowTarget, Select);
BATTLE_TC_KIND(TC_Attack, Attack);
BATTLE_TC_KIND(TC_CharmAttack, CharmAttack);
BATTLE_TC_KIND(TC_Move, Move);
BATTLE_TC_KIND(TC_MoveEnd, MoveEnd);
BATTLE_TC_KIND(TC_UseCardSkill, CardSkill);
BATTLE_TC_KIND(TC_UpdateGame, UpdateGame);
BATTLE_TC_KIND(TC_OnUpUnit, OnUpUnit);

#undef BATTLE_TC_KIND

class TC_UseUnitSkill : public ToClientBattleMessage {
public:
    TC_UseUnitSkill() : ToClientBattleMessage(BattleCommon::MessageType::UnitSkill) {}
    bool AIUse = false;
};

class TC_TurnEnd : public ToClientBattleMessage {
public:
    TC_TurnEnd() : ToClientBattleMessage(BattleCommon::MessageType::TurnEnd) {}
    bool TimeOver = false;
};

}  // namespace BattleCommon
