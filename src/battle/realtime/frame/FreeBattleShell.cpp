// The development console's view of the running real-time battle (ShellCommand::Hooks.freeBattle).
#include <memory>
#include <vector>

#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/realtime/frame/CFunc_FreeBattle.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "diagnostics/ShellSeams.h"

namespace FreeBattle {

namespace {

// Holds one unit by a plain pointer it doesn't own and acts straight on its public state, so a
// wrapper may be used only while that unit and its battle live.
class ShellUnitOfBattle : public ShellFreeBattleUnit {
public:
    explicit ShellUnitOfBattle(CBody* b) : body(b) {}
    int32_t UnitID() const override { return body->info->UnitID; }
    std::string Name() const override { return qoLocalization::Get(body->info->MetaData.NameID); }
    bool IsDie() const override { return body->IsDie(); }
    Stats GetStats() const override {
        const CBodyStat& s = body->stat;
        Stats out;
        out.hp = s.HP();
        out.maxHp = s.MaxHP();
        out.attack = int64_t{s.AP()};
        // The change is measured against the starting attack: AP 120 from a start of 100 gives 20,
        // and a weakened unit gives a negative number.
        out.attackChange = int64_t{s.AP()} - s.StartAP();
        out.attackSpeed = s.AttackSpeed();
        out.attackSpeedChange = s.addAttackSpeed;
        // The per-level or buffed row may not be there yet; its speed bonus then counts as 0.
        out.startAttackSpeed = s.startStat.AttackSpeed + (s.current_ ? s.current_->AttackSpeedUp : 0.0f);
        return out;
    }
    // Raises the stop flag and also drops what the unit had under way: its queued orders, target
    // and movement. Resume only lowers the flag, so none of these come back by themselves.
    void Stop() override {
        body->IsAttackStop = true;
        body->orders.clear();
        body->TargetReset();
        body->ResetMove();
        body->Animate("idle");
    }
    void Resume() override {
        body->IsAttackStop = false;
        // A boss's pattern stands still on a stop of its own (CustomStop), which a resume lifts too.
        if (body->pattern.Active()) body->pattern.CustomStop = false;
    }
    void ApplyDamage(int64_t amount) override {
        if (amount <= 0) return;
        // HP takes the full 64-bit amount, while the total and the HUD number are 32-bit and
        // capped: 3,000,000,000 is shown as 2,147,483,647. SetHP is given a signed change, hence
        // the minus sign below.
        const int32_t shown = static_cast<int32_t>(std::min<int64_t>(amount, INT32_MAX));
        body->Total.SetTakenDam(shown);
        body->stat.SetHP(-amount);
        body->mgr.hud.ShowDamage(body->OriginID(), shown, false, static_cast<int32_t>(RTAttackType::Normal));
    }
    void ApplyHeal(int64_t amount, int64_t recorded) override {
        if (amount <= 0) return;
        // The recorded heal is separate from the HP change and may be negative, so it's clamped at
        // both ends. An amount of 0 or less has already returned, with nothing recorded.
        body->Total.SetTakenHeal(static_cast<int32_t>(std::clamp<int64_t>(recorded, INT32_MIN, INT32_MAX)));
        body->stat.SetHP(amount);
        body->mgr.hud.ShowDamage(body->OriginID(), static_cast<int32_t>(std::min<int64_t>(amount, INT32_MAX)),
                                 true, static_cast<int32_t>(RTAttackType::Normal));
    }
    void UseOwnUnitSkill(int32_t level) override {
        // The stop is lifted before the skill is looked up, so it stays lifted even when the
        // lookup fails.
        body->IsAttackStop = false;
        // The unit's main skill at the asked level, fired at once.
        FreeBattleManager& m = body->mgr;
        // An exclusive skill wins over the table's own: ExclusiveSkillId 0 with nSkill 501 gives
        // 501.
        const int32_t id = body->info->ExclusiveSkillId != 0 ? body->info->ExclusiveSkillId : body->info->MetaData.nSkill;
        auto data = m.content.Skill(id, level, 0, 0, m.descriptor.mode);
        if (!data) {
            Debug::LogError("FreeBattle : the unit has no skill " + std::to_string(id));
            return;
        }
        m.FSkillMgr.UseUnitSkillDirect(body, std::make_shared<RTSkill>(m, std::move(data)), body);
    }
    CBody* body;
};

// With no battle set, the lists come back empty and the commands do nothing.
class ShellBattle : public ShellFreeBattle {
public:
    explicit ShellBattle(FreeBattleManager* battle = nullptr) : m(battle) {}
    std::vector<ShellFreeBattleUnit*> MyTeam() override {
        return Wrap(m ? m->FCharMgr.MyTeamCharacterList : none_);
    }
    std::vector<ShellFreeBattleUnit*> OtherTeam() override {
        return Wrap(m ? m->FCharMgr.OtherTeamCharacterList : none_);
    }
    std::vector<ShellFreeBattleUnit*> ActiveUnits() override {
        return Wrap(m ? m->FCharMgr.GetTotalActiveUnit() : none_);
    }
    void SetLeftTime(float seconds) override {
        if (m) m->SetLeftTime(seconds);
    }
    void SetParticleSpeed(float speed) override {
        if (m) m->ParticleSpeed = speed;
    }
    void UseCardSkill(ShellTeam team, int32_t skillId, int32_t level) override {
        if (!m) return;
        // A card skill of grade 1, engrave 0.
        auto data = m->content.Skill(skillId, level, 1, 0, m->descriptor.mode);
        if (!data) {
            Debug::LogError("FreeBattle : no skill " + std::to_string(skillId));
            return;
        }
        m->FSkillMgr.UseCardSkill(std::make_shared<RTSkill>(*m, std::move(data)), static_cast<int32_t>(team));
    }
    void GameEnd(ShellGameResult result) override {
        if (!m) return;
        GameEndData end;
        // The result is carried over by number, so both enums must keep the same values for the
        // same outcomes.
        end.GameResult = static_cast<BattleResult>(static_cast<int32_t>(result));
        m->FCharMgr.DoGameEnd(end);
    }

    FreeBattleManager* m;

private:
    // Owns the wrappers it hands out and drops the earlier ones first: pointers from one list call
    // end at the next, whichever list is asked for. Each wrapper is allocated on its own, so
    // growth of units_ doesn't move it.
    std::vector<ShellFreeBattleUnit*> Wrap(const std::vector<CBody*>& list) {
        units_.clear();
        std::vector<ShellFreeBattleUnit*> out;
        for (CBody* b : list) {
            units_.push_back(std::make_unique<ShellUnitOfBattle>(b));
            out.push_back(units_.back().get());
        }
        return out;
    }
    std::vector<std::unique_ptr<ShellUnitOfBattle>> units_;
    std::vector<CBody*> none_;
};

}  // namespace

void RegisterFreeBattleShell() {
    // One static view serves all battles, and its battle is looked up again on each call. Callers
    // should therefore ask the hook anew rather than keep the pointer across battles.
    ShellSeams::hooks().freeBattle = []() -> ShellFreeBattle* {
        static ShellBattle shell;
        shell.m = CFunc::GetFMgr();
        return shell.m ? &shell : nullptr;
    };
}

// The caller owns the view, which keeps the battle's address, so the battle must outlive it.
std::unique_ptr<ShellFreeBattle> MakeFreeBattleShell(FreeBattleManager& battle) {
    return std::make_unique<ShellBattle>(&battle);
}

}  // namespace FreeBattle
