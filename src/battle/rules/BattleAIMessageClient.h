/*
 * Turns AI decisions into battle messages: each Set method creates a fresh message object, fills
 * in the ids it was given and hands it to Send, which a subclass implements. Nothing is remembered
 * between calls.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/rules/BattleAIController.h"
#include "battle/rules/BattleMessage.h"

namespace BattleCommon {

// An AI client whose requests are the battle messages a player's client sends; the subclass
// says where they go.
class BattleAIMessageClient : public IBattleAIClient {
public:
    void SetAttackDrawAttackLine(int32_t attackerID, int32_t targetID, int32_t moveBlockID,
                   const std::function<void()>& afterAttack) override {
        auto m = std::make_shared<TS_Attack>();
        m->AttackID = attackerID;
        m->DefenceID = targetID;
        m->MoveBlockID = moveBlockID;
        Send(m);
        // Runs as soon as Send returns, without waiting for any answer to the attack. The test is
        // needed because calling an empty std::function throws.
        if (afterAttack) afterAttack();
    }
    void SetCardSkill(int32_t cardOriginID, int32_t targetBlockID) override {
        auto m = std::make_shared<TS_UseCardSkill>();
        m->SkillOriginID = cardOriginID;
        m->SelectTargetBlock = targetBlockID;
        Send(m);
    }
    void SetUnitSkill(int32_t unitOriginID, bool) override {
        auto m = std::make_shared<TS_UseUnitSkill>();
        m->UseUnitID = unitOriginID;
        Send(m);
    }
    void SetMove(int32_t unitOriginID, int32_t blockID, bool directMoveEnd) override {
        auto m = std::make_shared<TS_Move>();
        m->MoveUnitID = unitOriginID;
        m->MoveBlockID = blockID;
        // Set for every move sent from here; the caller chooses DirectMoveEnd but not this flag.
        m->CheckSP = true;
        m->DirectMoveEnd = directMoveEnd;
        Send(m);
    }
    void SetTurnEnd() override { Send(std::make_shared<TS_TurnEnd>()); }

protected:
    virtual void Send(const std::shared_ptr<ToServerBattleMessage>& message) = 0;
};

}  // namespace BattleCommon
