// The presentation commands of the turn battle, one class per action type (the queue makes them
// with MakeCommandOf). Each plays one timed routine on the board and HUD presenters and advances
// the animated battle state when its animation reaches the change.
#pragma once

#include <memory>

#include "battle/client/ActionController.h"

namespace BattleCommon {
class Action_Attack;
}

namespace BattleClient {

struct AfterGameEndData;

class Command_GameStart : public BattleActionCommand {
public:
    void StartAction() override;

private:
    // The unit lists, the selected-unit panel, then the boss entry or the start banner.
    void StartStoryShow();
    void NextStep();
    void CommonTail();
    void LastStep();
};

class Command_TurnEnd : public BattleActionCommand {
public:
    void StartAction() override;
    void SettingActionMsgList(const BattleCommon::Action* action) override;

private:
    // The new turn once the hands are dealt: the whole first change, the hand's locks, the
    // turn's own actions, then the final change.
    void NewTurn(std::shared_ptr<BattleCommon::Action_Turn> turn, int32_t previousHalf, bool myTurn);
};

class Command_Move : public BattleActionCommand {
public:
    void StartAction() override;

private:
    // One frame of the walk; arriving ends it.
    void MoveProc();
    void Arrive();
    int32_t unit_ = 0;
    int32_t target_ = 0;
    float sx_ = 0, sz_ = 0, tx_ = 0, tz_ = 0, x_ = 0, z_ = 0;
    int32_t steps_ = 0;
};

class Command_MoveEnd : public BattleActionCommand {
public:
    void StartAction() override;
    void SettingActionMsgList(const BattleCommon::Action* action) override;
};

class Command_Attack : public BattleActionCommand {
public:
    void StartAction() override;
    void Hit() override { attackAfter = true; }
    void AttackOn();
    // The kill report of a blow that took the target from at least 1 HP to none.
    void SendBattleUnitDIe(int32_t targetID, int64_t hpBefore, int64_t damage);
    void SettingActionMsgList(const BattleCommon::Action* action) override;
    bool attackOn = false;
    bool attackAfter = false;

private:
    // The attack's routine: the attacker turns and strikes, the effect flies, then the waits
    // for the hit point, the hit and the attack's end.
    void AttackProc(const BattleCommon::Action_Attack& attack);
    void WaitHitPoint();
    void Fire();
    void WaitEffectHit();
    void End();
    double waited_ = 0;
    bool hasEffect_ = false;
    // Held while the command lives: an effect's late hit finds it gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class Command_CardSkill : public BattleActionCommand {
public:
    void StartAction() override;
    void SettingActionMsgList(const BattleCommon::Action* action) override;

private:
    // Holds the queue while the battle video plays, then records the card and goes on.
    void AfterBattleVideo();
};

class Command_UnitSkill : public BattleActionCommand {
public:
    void StartAction() override;
    void SettingActionMsgList(const BattleCommon::Action* action) override;

private:
    void CutIn(bool mine);
};

class Command_ActionGroup : public BattleActionCommand {
public:
    void StartAction() override;
    void SettingActionMsgList(const BattleCommon::Action* action) override;

private:
    // The group's effects, one authored action after another, each waited for; then the end.
    void SetGroupActiveProc(std::shared_ptr<BattleCommon::Action_SkillGroup> group);
    void Finish();
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class Command_SendGameEnd : public BattleActionCommand {
public:
    void StartAction() override;

private:
    // Reports the end the action carries, then lets the queue go on.
    void SendGameEndProc(const std::shared_ptr<BattleCommon::Action>& action);
};

class Command_PVPGameEnd : public BattleActionCommand {
public:
    void StartAction() override;
};

class Command_GameEnd : public BattleActionCommand {
public:
    void StartAction() override;

private:
    // The client-only test battle: 3 s on, the battle completes under a "Test Battle" notice.
    void GameEnd_TestClientPVE(const AfterGameEndData& data);
};

class Command_Conversation : public BattleActionCommand {
public:
    void StartAction() override;

private:
    void Line(std::size_t index);
    // Ends once the dialogue overlay is no longer processing (looked at once per frame).
    void WaitForScene();
};

class Command_Tutorial : public BattleActionCommand {
public:
    void StartAction() override;
};

class Command_AiNext : public BattleActionCommand {
public:
    void StartAction() override;
};

class Command_ReplayNext : public BattleActionCommand {
public:
    void StartAction() override;
};

class Command_UpdateGame : public BattleActionCommand {
public:
    void StartAction() override;
};

class Command_OnUpUnit : public BattleActionCommand {
public:
    void StartAction() override;
};

}  // namespace BattleClient
