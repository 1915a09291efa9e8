// The development console's view of the running real-time battle (ShellCommand::Hooks.freeBattle).
#include <memory>
#include <vector>

#include "battle/realtime/frame/FreeBattleScene.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "diagnostics/ShellCommand.h"

namespace FreeBattle {

namespace {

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
        out.attackChange = int64_t{s.AP()} - s.StartAP();
        out.attackSpeed = s.AttackSpeed();
        out.attackSpeedChange = s.addAttackSpeed;
        out.startAttackSpeed = s.startStat.AttackSpeed + (s.current_ ? s.current_->AttackSpeedUp : 0.0f);
        return out;
    }
    void Stop() override {
        body->IsAttackStop = true;
        body->orders.clear();
        body->TargetReset();
        body->ResetMove();
        body->Animate("idle");
    }
    void Resume() override { body->IsAttackStop = false; }
    void ApplyDamage(int64_t amount) override {
        if (amount <= 0) return;
        body->Total.SetTakenDam(static_cast<int32_t>(std::min<int64_t>(amount, INT32_MAX)));
        body->stat.SetHP(-amount);
    }
    void ApplyHeal(int64_t amount, int64_t recorded) override {
        if (amount <= 0) return;
        body->Total.SetTakenHeal(static_cast<int32_t>(std::clamp<int64_t>(recorded, INT32_MIN, INT32_MAX)));
        body->stat.SetHP(amount);
    }
    void UseOwnUnitSkill(int32_t) override {
        body->IsAttackStop = false;
        Debug::LogError("FreeBattle : unit skills are not in the real-time battle yet");
    }
    CBody* body;
};

class ShellBattle : public ShellFreeBattle {
public:
    std::vector<ShellFreeBattleUnit*> MyTeam() override { return Wrap(Battle() ? Battle()->FCharMgr.MyTeamCharacterList : none_); }
    std::vector<ShellFreeBattleUnit*> OtherTeam() override {
        return Wrap(Battle() ? Battle()->FCharMgr.OtherTeamCharacterList : none_);
    }
    std::vector<ShellFreeBattleUnit*> ActiveUnits() override {
        return Wrap(Battle() ? Battle()->FCharMgr.GetTotalActiveUnit() : none_);
    }
    void SetLeftTime(float seconds) override {
        if (Battle()) Battle()->SetLeftTime(seconds);
    }
    void UseCardSkill(ShellTeam, int32_t, int32_t) override {
        Debug::LogError("FreeBattle : card skills are not in the real-time battle yet");
    }
    void GameEnd(ShellGameResult result) override {
        if (!Battle()) return;
        GameEndData end;
        end.GameResult = static_cast<BattleResult>(static_cast<int32_t>(result));
        Battle()->FCharMgr.DoGameEnd(end);
    }

private:
    static FreeBattleManager* Battle() {
        FreeBattleSceneRoot* root = FreeBattleSceneRoot::Current();
        return root ? root->Battle() : nullptr;
    }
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
    ShellCommand::hooks().freeBattle = []() -> ShellFreeBattle* {
        static ShellBattle shell;
        FreeBattleSceneRoot* root = FreeBattleSceneRoot::Current();
        return root && root->Battle() ? &shell : nullptr;
    };
}

}  // namespace FreeBattle
