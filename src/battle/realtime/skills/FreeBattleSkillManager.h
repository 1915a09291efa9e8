// The skills of one real-time battle: where they come from and when they fire (the card hands
// of both sides with their draw timer, the unit skills spaced per side by a global cool time, the
// mayhem arena's side buffs, the cached boss skills), whom each row of a fired group hits (the
// target rules), and how a fired request runs (its presentation steps, each row's abnormal state
// on each target, the immediate value and the add-option of a state).
//
// A step with an effect name waits for its effect: the content gives the effect's length, the
// rows of the step land when it has played (at once when the effect does not exist). Every draw
// goes through the battle's seeded generator.
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "battle/realtime/skills/RtSkillModels.h"

namespace FreeBattle {

class CBody;
class FreeBattleManager;

// One card of a deck as the descriptor names it.
struct RtCard {
    int32_t SkillID = 0, Level = 1, Grade = 0, Engrave = 0;
};

struct UserCardSkillInfo {
    explicit UserCardSkillInfo(int32_t team = MyTeamIndex) : teamIndex(team) {}
    int32_t teamIndex;
    std::vector<std::shared_ptr<RTSkill>> skillPool;
    std::vector<std::shared_ptr<RTSkill>> equipSkills;  // the hand, at most 3
    float checkGetSkillTime = 0;
    int32_t LastGetIndex = -1;
};

struct UseUnitSkillInfo {
    CBody* UseUnit = nullptr;
    std::shared_ptr<RTSkill> Skill;
    CBody* Target = nullptr;
    int32_t Type = 0;  // 1: ordered by a boss pattern
};

struct UserUnitSkillInfo {
    UserUnitSkillInfo(int32_t team = MyTeamIndex, float cool = 0) : TeamIndex(team), CoolTime(cool) {}
    int32_t TeamIndex;
    float CoolTime;
    float CheckUseSkillTime = 0;
    std::deque<UseUnitSkillInfo> UseSkillQueue;
    bool ActiveUnitSkill() const { return CheckUseSkillTime <= 0 && UseSkillQueue.empty(); }
};

struct UseBuffInfo {
    SkillBuffData buffData;
    int32_t remainBuffCount = 0;
    float buffCoolTime = 0;
};

class FreeBattleSkillManager {
public:
    explicit FreeBattleSkillManager(FreeBattleManager& mgr) : mgr_(mgr) {}

    // ---- sources ----
    void TempInit();
    void Init(std::vector<std::shared_ptr<RTSkill>> mySkills, std::vector<std::shared_ptr<RTSkill>> enemySkills);
    void sUpdate(float dt);
    void CheckSkill(int32_t teamIndex, float dt);
    void CheckBuff(float dt);
    void UseCardSkill(const std::shared_ptr<RTSkill>& skill, int32_t useSkillTeamIndex);
    void UseUnitSkill(CBody* useUnit, const std::shared_ptr<RTSkill>& skill, CBody* target);
    void UseUnitSkill(const UseUnitSkillInfo& info);
    void UseUnitSkillDirect(CBody* useUnit, const std::shared_ptr<RTSkill>& skill, CBody* target);
    void UseBuffSkill(int32_t condition, CBody* target, float dt);
    void UseBuffSkill(UseBuffInfo& buff, CBody* target);
    void UseSkill(const std::shared_ptr<RTSkill>& skill, CBody* target, int32_t useSkillTeamIndex);
    // The player's relics (the world raid): built at set-up, their clocks run every frame, and a
    // relic button fires one when its cool time has run or uses remain.
    void InitRelic();
    // The relic slots' first cool time: the configured one, or without it the draw wait after
    // which the relics are first ready.
    float RelicInitialCool() const;
    void CheckRelic(float dt);
    // False when nothing fired (no such relic, not ready, no valid unit).
    bool UseRelicSkill(int32_t skillID);
    std::shared_ptr<RTSkill> GetBossSkillInfo(int32_t skillID, int32_t level, int32_t grade, int32_t engrave);

    bool IsGetSkill(int32_t teamIndex) const;
    bool IsGetSkill(int32_t teamIndex, int32_t skillId) const;
    std::shared_ptr<RTSkill> GetSeqSkill(int32_t teamIndex);
    void AddEquipSkill(int32_t teamIndex, const std::shared_ptr<RTSkill>& skill);
    // Draws up to count cards in deck order; the draw timer display restarts unless told not to.
    void AddSeqEquipSkills(int32_t teamIndex, int32_t count, bool restartTimer = true);
    // Draws count cards uniformly among the deck cards not in the hand (the battle draws in order).
    void AddRandomEquipSkills(int32_t teamIndex, int32_t count);
    std::shared_ptr<RTSkill> GetRandomSkill(int32_t teamIndex);
    // A drawn card waits its AP in seconds as it is.
    static float GetSkillActiveWaitTime(float ap) { return ap; }
    void RemoveSkill(const std::shared_ptr<RTSkill>& skill, int32_t teamIndex);

    void TakeCard(int32_t teamIndex, const std::shared_ptr<RTSkill>& card, bool restartTimer);

    // ---- targeting ----
    bool IsSelectTypeValid(int32_t selectType, const CBody* unit, int32_t useSkillTeamIndex) const;
    // The same question asked of a skill's use.
    bool IsValidSkillUse(int32_t selectType, const CBody* unit, int32_t useSkillTeamIndex) const {
        return IsSelectTypeValid(selectType, unit, useSkillTeamIndex);
    }
    bool IsTargetBlock(int32_t targetType, const CBody* check, const CBody* selectBlock) const;
    bool IsTargetEnemy(int32_t targetType, const CBody* check, const CBody* selectBlock) const;
    bool IsTargetMyTeam(int32_t targetType, const CBody* check, const CBody* selectBlock) const;
    bool IsTargetSelf(int32_t targetType, const CBody* check, const CBody* selectBlock) const;
    // The rules that reuse earlier targets (the previous row's, the previous scope's): their
    // candidates are taken as they are, whatever the row's target type.
    static bool PreTarget(int32_t targetAI) { return targetAI == 14 || targetAI == 15; }
    // The job filter of a row over the pool (shuffled in place), and the per-target condition
    // filter of a result (none: an empty list).
    std::vector<CBody*> GetTargetAIConditionJobTypeUnits(const SkillAbStateGroupData& row, std::vector<CBody*>& targets);
    std::vector<CBody*> GetAbstateConditionTargetUnits(const SkillAbStateGroupData& row, const std::vector<CBody*>* targets);
    std::vector<CBody*> GetSkillTargetUnits(const SkillAbStateGroupData& row, CBody* useUnit, CBody* selectUnit,
                                            const std::vector<CBody*>* targets,
                                            SkillTotalGroupEffectDataRT_1* totalData);
    std::vector<CBody*> GetJobTypeUnits(int32_t job, int32_t count, std::vector<CBody*>& targets);
    bool CheckAbstateCondition(int32_t con, int32_t value, const CBody* unit);
    void Shuffle(std::vector<CBody*>& list);

    // ---- execution ----
    void UseSkillGroup(const RtRequest& request);
    // A unit of the player's came into the world-raid wall's trigger: the wall's group on it,
    // and its breath states go.
    void BigWallEnter(CBody* unit);
    // The wall went down: its shelter goes with it, so every unit of the player's loses both the
    // breath and the immunity to it.
    void BigWallExit();
    static constexpr int32_t kBigWallGroup = 3503010;
    void NextUseSkillGroup(const RtPlan& plan);
    void UseSkillGroupDetail(const RtPlan& plan);
    // Starts the current step's effect at the position (none: no user to play it from).
    void ShowSkillEffect(const RtPlan& plan, std::optional<Vec3> targetPos, bool soundPlay);
    void ApplyStepDetails(const RtPlan& plan);
    void SkillGroupActive(const RtRequest& request, int32_t seq, const std::vector<CBody*>* targets,
                          SkillTotalGroupEffectDataRT_1* plan);
    // The row on the player's units that are not in `targets` (the ones that stayed out of the
    // effect's volume), in roster order.
    void SkillGroupActiveUnScope(const RtRequest& request, int32_t seq, const std::vector<CBody*>& targets,
                                 SkillTotalGroupEffectDataRT_1* plan);
    void SkillEnd(const RtRequest& request);
    void AddAbstateResult(const std::shared_ptr<CommonModel::AbStateCommonData>& ab, CBody* target, CBody* select,
                          int32_t value, int32_t useSkillTeamIndex, const RtRequest& request);
    int32_t DoAbState(const std::shared_ptr<CommonModel::AbStateCommonData>& ab, int32_t value, CBody* unit,
                      CBody* select, const RtRequest& request, int32_t useSkillTeamIndex);
    int32_t DoSkillValue(const CommonModel::AbStateCommonData& data, CBody* target, CBody* select, int32_t value,
                         int32_t skillType, bool removeAb, int32_t buffType, bool sampleGroupActive,
                         int32_t useSkillTeamIndex);
    void DoSkillAddoption(const std::shared_ptr<CommonModel::AbStateCommonData>& ab, CBody* target, CBody* select,
                          const RtRequest& request);
    // A request that fires a group as a unit's own skill group order.
    RtRequest MakeRequest(const std::shared_ptr<CommonModel::AbStateGroupCommonData>& group, int32_t team,
                          CBody* target, CBody* user);

    float skillGetWaitTime = 5;
    std::map<int32_t, std::shared_ptr<RTSkill>> BossSkillInfos;
    std::map<int32_t, UserCardSkillInfo> UserCardSkillInfos;
    std::map<int32_t, UserUnitSkillInfo> UserUnitSkillInfos;
    std::vector<UseBuffInfo> BuffInfos;
    std::vector<std::shared_ptr<RTSkill>> RelicInfos;

private:
    // A guild boss's "skill": its slowed play, the pattern's stop and the after-skill pose; false
    // when the option set names no known mode (the ordinary clip then plays).
    bool GuildBossSkill(CBody* boss);
    FreeBattleManager& mgr_;
};

}  // namespace FreeBattle
