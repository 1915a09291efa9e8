// A unit's walk to the block the rules moved it to, the end of its movement, and the attack.
#include <cmath>
#include <string>

#include "battle/client/BattleClock.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/client/commands/Commands.h"
#include "battle/rules/AbStateInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/SkillModels.h"

namespace BattleClient {

using namespace BattleCommon;
namespace GC = BattleCommon::GameLogic_Common;

namespace {
// The character point of a block on the board's ground plane (a block is one unit wide).
void BlockPoint(int32_t block, float& x, float& z) {
    // Blocks count from 1, five to a row: block 1 is (0, 0), block 5 is (4, 0), block 7 is (1, 1)
    // and block 25 is (4, 4). The subtraction comes first so that block 5 does not wrap into the
    // next row.
    x = static_cast<float>((block - 1) % 5);
    z = static_cast<float>((block - 1) / 5);
}
float Distance(float ax, float az, float bx, float bz) {
    return std::hypot(bx - ax, bz - az);
}
}  // namespace

// ---- move ----

void Command_Move::StartAction() {
    BattleActionCommand::StartAction();
    auto move = std::dynamic_pointer_cast<Action_Move>(Action);
    GameLogic_Client& c = Client();
    if (!move) {
        NextAction();
        return;
    }
    unit_ = move->MoveUnitID;
    target_ = move->MoveBlockID;
    IBattlePresenter& p = c.Presenter();
    // Without a model for the target block or the unit the walk cannot be shown: the change
    // still reaches the animated state and the queue goes on.
    if (!p.HasBlockModel(target_) || !p.HasUnitModel(unit_)) {
        c.ChangeBattleInfoClient(move->FinalGameData.get());
        NextAction();
        return;
    }
    // Reads the animated copy, which still has the unit on its old block because the move's change
    // is applied in Arrive. A unit without a known position starts on the target, which makes a
    // walk of length zero.
    const BattleUnitInfo* unit = c.GetUnitInfoC(unit_);
    BlockPoint(unit && unit->CurrentInfo ? unit->CurrentInfo->Pos() : target_, sx_, sz_);
    BlockPoint(target_, tx_, tz_);
    x_ = sx_;
    z_ = sz_;
    steps_ = 0;
    p.Animate(unit_, "go");
    MoveProc();
}

// Takes one step of the walk per frame and schedules itself again until the distance is covered or
// the step limit is reached. The covered distance is measured from the start point, not from the
// previous step.
void Command_Move::MoveProc() {
    const float total = Distance(sx_, sz_, tx_, tz_);
    // The first call must pass this test even for a walk of length zero, where the covered
    // distance 0 already equals the total. The unit is thus placed at least once before it
    // arrives.
    if (steps_ > 0 && (steps_ >= 11 || Distance(sx_, sz_, x_, z_) >= total)) {
        Arrive();
        return;
    }
    GameLogic_Client& c = Client();
    const float dt = static_cast<float>(c.Total().Clock().FrameTime());
    const float speed = c.Presenter().UnitSpeed(unit_);
    float dx = 0, dz = 0;
    // Guards the division: a walk of length zero keeps the direction at 0 and the unit stays where
    // it is.
    if (total > 0) {
        dx = (tx_ - sx_) / total;
        dz = (tz_ - sz_) / total;
    }
    x_ += dx * speed * dt;
    z_ += dz * speed * dt;
    // A long frame or a high speed can carry the unit past the block, so it is set exactly on it.
    // From block 1 to block 2 the total is 1; a step of speed 4 and 0.3 seconds reaches 1.2 and is
    // put back to 1.
    if (Distance(sx_, sz_, x_, z_) > total) {
        x_ = tx_;
        z_ = tz_;
    }
    c.Presenter().PlaceUnit(unit_, x_, z_);
    ++steps_;
    // The eleventh placement ends the walk whatever distance was covered, so even a speed of 0
    // cannot hold up the queue.
    if (steps_ >= 11) {
        Arrive();
        return;
    }
    WaitFrame([this] { MoveProc(); });
}

void Command_Move::Arrive() {
    GameLogic_Client& c = Client();
    IBattlePresenter& p = c.Presenter();
    p.Animate(unit_, "idle");
    p.BlockShake(target_);
    // No step sound once the played-out battle has ended (a move queued behind the last blow).
    if (!c.IsGameEndC) p.Hud("PlayMoveSound", std::to_string(unit_));
    // The animated copy changes here, at the end of the walk; until now it kept the unit on its
    // old block.
    c.ChangeBattleInfoClient(Action->FinalGameData.get());
    // GetUnitInfo reads the immediate state, not the animated copy changed just above, so the
    // skill button follows what the rules already know.
    if (BattleUnitInfo* u = c.GetUnitInfo(unit_);
        u && u->CurrentInfo && u->CurrentInfo->IsCantUnitSkillActiveAbstate())
        p.Hud("ResetBattleSkillUnitUI", std::to_string(unit_));
    Wait(c.Total().Options.A_MoveWaitTime, [this] { NextAction(); });
}

// ---- move end ----

void Command_MoveEnd::StartAction() {
    BattleActionCommand::StartAction();
    // A missing action is passed on as a null change, and the queue still advances.
    Client().ChangeBattleInfoClient(Action ? Action->FinalGameData.get() : nullptr);
    SettingActionMsgList(Action.get());
    NextAction();
}

// The parameter is ignored and the Action member is recorded instead, because the turn-end data
// takes the shared pointer. The entry is credited to the side whose turn the animated copy shows.
void Command_MoveEnd::SettingActionMsgList(const BattleCommon::Action*) {
    GameLogic_Client& c = Client();
    if (!Action || !c.BattleInfoClient) return;
    c.Total().BattleTurnEndData.Record(c.IsMyTurnC(), Action);
}

// ---- attack ----

void Command_Attack::StartAction() {
    BattleActionCommand::StartAction();
    // Cleared before the attack begins, since AttackOn does nothing while this flag is set.
    attackOn = false;
    auto attack = std::dynamic_pointer_cast<Action_Attack>(Action);
    if (!attack) {
        NextAction();
        return;
    }
    AttackProc(*attack);
}

// Starts the animation and the effect, then runs through WaitHitPoint, Fire, WaitEffectHit and
// End. AttackOn is called either by the effect or by WaitEffectHit, whichever comes first.
void Command_Attack::AttackProc(const Action_Attack& action) {
    const Action_Attack* attack = &action;
    GameLogic_Client& c = Client();
    IBattlePresenter& p = c.Presenter();
    p.Dialogue(attack->AttackID, 5);
    std::string name;
    std::string suffix = "_2";
    std::string clip = "attack";
    if (BattleUnitInfo* attacker = c.GetUnitInfo(attack->AttackID); attacker && attacker->CurrentInfo) {
        const UnitCommonInfo& cur = *attacker->CurrentInfo;
        if (cur.Attack && cur.Attack->Skill && cur.Attack->Skill->groupCommonData)
            name = p.ActionNameOf(cur.Attack->Skill->groupCommonData->groupID, 0);
        switch (cur.UnitData.JobType) {
            case UnitJobType::Warrior:
            case UnitJobType::Berserker:
            case UnitJobType::Thief:
                clip = "attack3";
                break;
            case UnitJobType::Archer:
            case UnitJobType::Wizard: {
                // The weaker effect variant "_1" is chosen when the current AP has dropped below a
                // share of the AP at the start. With a share of 0.5 and 100 AP at the start, 49 AP
                // gives "_1", while exactly 50 keeps "_2". Without start info the start AP counts
                // as 0, so "_2" stays for an AP of 0 or more.
                const float share = c.Total().DataBase().GetConfigData("NORMAL_ATTACK_EFFECT_CONDITION");
                const float startAp = attacker->StartAfterRevInfo
                                          ? static_cast<float>(attacker->StartAfterRevInfo->Stat().AP())
                                          : 0;
                if (share * startAp > static_cast<float>(cur.Stat().AP())) suffix = "_1";
                clip = c.Total().DataBase().Context().Random.Next(0, 2) == 1 ? "attack" : "attack3";
                break;
            }
            default:
                break;
        }
    }
    p.AnimateToward(attack->AttackID, attack->DefenceID, clip);
    // The hit lands when the effect's last part starts (the wait below applies it otherwise).
    std::weak_ptr<int> alive = alive_;
    // The effect can outlive this command, so the callback checks the weak token before it touches
    // the captured this.
    hasEffect_ = p.AttackEffect(name + suffix, attack->AttackID, attack->DefenceID, [this, alive] {
        if (alive.lock()) AttackOn();
    });
    waited_ = 0;
    WaitHitPoint();
}

// Polls at intervals before the hit phase. With attackAfter set, or in a queue that skips its
// waits, it goes straight to Fire.
void Command_Attack::WaitHitPoint() {
    if (!attackAfter && !SkipWaits()) {
        waited_ += Client().Total().Clock().FrameTime();
        if (waited_ < 0.4) {
            Wait(0.1, [this] { WaitHitPoint(); });
            return;
        }
    }
    Fire();
}

void Command_Attack::Fire() {
    GameLogic_Client& c = Client();
    // The turn data is brought forward before the hit, while the attack's full change waits for
    // AttackOn.
    if (hasEffect_ && CData::G_ActionCountTest) c.ChangeBattleInfoTurn(Action->FinalGameData.get(), true);
    waited_ = 0;
    WaitEffectHit();
}

void Command_Attack::WaitEffectHit() {
    // The effect's last part calls AttackOn; without an effect (or when it is late) the routine
    // applies the hit itself, so the animated copy never falls behind the immediate one.
    if (!attackOn && hasEffect_ && !SkipWaits()) {
        waited_ += Client().Total().Clock().FrameTime();
        if (waited_ < 0.5) {
            Wait(0.1, [this] { WaitEffectHit(); });
            return;
        }
    }
    // Harmless when the effect has already landed the hit, because AttackOn returns on its second
    // call.
    AttackOn();
    End();
}

void Command_Attack::End() {
    auto attack = std::dynamic_pointer_cast<Action_Attack>(Action);
    // A re-attack that follows gets its own wait time; without that flag the normal attack wait
    // applies.
    const InGameTimings& o = Client().Total().Options;
    Wait(attack && attack->FollowReAttack ? o.A_FollowReAttackWaitTIme : o.A_AttackWaitTime,
         [this] { NextAction(); });
}

void Command_Attack::AttackOn() {
    // Both the effect's callback and WaitEffectHit end up here. Without this guard the damage
    // figure, the death report and the turn record could come twice.
    if (attackOn) return;
    attackOn = true;
    auto attack = std::dynamic_pointer_cast<Action_Attack>(Action);
    if (!attack) return;
    GameLogic_Client& c = Client();
    IBattlePresenter& p = c.Presenter();
    const BattleUnitInfo* target = c.GetUnitInfoC(attack->DefenceID);
    // The HP must be read before the change below, because the death report needs the value from
    // before the blow. With 30 HP before and 0 after, the target counts as killed by this hit.
    const int64_t hpBefore = target && target->CurrentInfo ? target->CurrentInfo->Stat().HP() : 0;
    p.ShowDamage(attack->DefenceID, std::to_string(attack->AttackValue), "Damage");
    c.ChangeBattleInfoClient(attack->FinalGameData.get());
    p.Dialogue(attack->DefenceID, 6);
    SendBattleUnitDIe(attack->DefenceID, hpBefore, attack->AttackValue);
    SettingActionMsgList(attack.get());
}

// Reports a unit's death by this attack. It must run after the change, since it compares the
// earlier HP with what the animated copy now holds. An earlier HP of at least 1 keeps a unit that
// was already down from being reported again, and kills within one team, first-tutorial battles
// and replays are left out.
void Command_Attack::SendBattleUnitDIe(int32_t targetID, int64_t hpBefore, int64_t damage) {
    auto attack = std::dynamic_pointer_cast<Action_Attack>(Action);
    if (!attack) return;
    GameLogic_Client& c = Client();
    const GameLogic_Total& t = c.Total();
    const BattleUnitInfo* target = c.GetUnitInfoC(targetID);
    const BattleUnitInfo* attacker = c.GetUnitInfoC(attack->AttackID);
    if (!t.Setup().IsFirstTutorial && !t.IsReplay() && target && target->CurrentInfo && attacker &&
        attacker->CurrentInfo && hpBefore >= 1 && target->CurrentInfo->Stat().HP() <= 0 &&
        attacker->CurrentInfo->TeamIndex != target->CurrentInfo->TeamIndex) {
        UnitDieReport report;
        report.AttackerUnitID = attacker->CurrentInfo->UnitID;
        report.AttackerAp = attacker->CurrentInfo->Stat().AP();
        // Collects the attacker's live AP states; deleted ones, those without data and those of
        // another stat type are skipped.
        for (const auto& ab : attacker->CurrentInfo->AbStates) {
            if (!ab || ab->IsDelete() || !ab->Data ||
                GC::GetSkillTypeStat(ab->Data->statType) != Skill::SkillTypeStat::AP)
                continue;
            int32_t value = ab->Value;
            // A buff given in a stat-revision PvP mode counts at its revised value.
            if (ab->Data->revisionGameMode != GameMode::None && GC::IsStatRevisionPvpMode(ab->Data->revisionGameMode)) {
                float revised = static_cast<float>(value);
                GC::SetPvpSkillRevision(c.Total().DataBase().Tables(), ab->Data->statType, revised);
                // The cast drops the fraction, so a revised 12.7 is reported as 12.
                value = static_cast<int32_t>(revised);
            }
            report.AttackBuffs.push_back(value);
        }
        // The daily dungeon's AP bonus of the attacker, as the immediate state holds it.
        if (const BattleUnitInfo* now = c.GetUnitInfo(attack->AttackID); now && now->CurrentInfo)
            report.DailyAp = now->CurrentInfo->Stat().dailyAp;
        report.DeadUnitID = target->CurrentInfo->UnitID;
        report.DeadIsMine = target->CurrentInfo->TeamIndex == c.MyTeamIndex();
        report.HpBefore = hpBefore;
        report.Damage = damage;
        c.Total().Reports().SendBattleUnitDie(report);
    }
}

void Command_Attack::SettingActionMsgList(const BattleCommon::Action*) {
    auto attack = std::dynamic_pointer_cast<Action_Attack>(Action);
    // A re-attack adds no entry of its own to the turn record.
    if (!attack || attack->IsReattack) return;
    GameLogic_Client& c = Client();
    const BattleUnitInfo* a = c.GetUnitInfoC(attack->AttackID);
    const BattleUnitInfo* d = c.GetUnitInfoC(attack->DefenceID);
    if (!a || !a->CurrentInfo || !d || !d->CurrentInfo ||
        a->CurrentInfo->TeamIndex == d->CurrentInfo->TeamIndex)
        return;
    // The entry goes to the attacker's side, not to the side whose turn it is.
    c.Total().BattleTurnEndData.Record(a->CurrentInfo->TeamIndex == c.MyTeamIndex(), Action);
}

}  // namespace BattleClient
