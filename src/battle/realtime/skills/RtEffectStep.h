// One step of a skill group played by an effect player: the player asks it for the targets of
// each authored entry, hits through the skill manager when an instance starts or a trigger
// volume touches units, and moves the skill on to its next step when the play ends.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/realtime/skills/RtSkillModels.h"
#include "presentation/EffectTypes.h"

namespace FreeBattle {

class FreeBattleManager;

class RtEffectStep : public RtEffectLink {
public:
    RtEffectStep(FreeBattleManager& mgr, RtPlan plan);

    std::vector<EffectTarget> EntryTargets(int32_t entry, const EffectComSub& authored) override;
    void StartRT(int32_t id, int32_t unitIndex, bool hitFlag) override;
    void Hit(const std::vector<engine::Transform*>& nodes, int32_t detailId, size_t instance) override;
    void InstanceEnd(size_t instance) override;
    void PlayEnd() override;
    std::string ActionName() const override;
    float ParticleSpeed() const override;
    std::optional<VolumeRow> VolumeOwner() const override;
    engine::Transform* InstancesNode() const override { return instancesNode; }
    std::optional<float> LoopDuration() const override;

    // The effect manager's node for the play's instances.
    engine::Transform* instancesNode = nullptr;

private:
    GroupEffectDataRT_2* Step() const;
    GroupEffectTargetDetailRT_3* Detail(int32_t id) const;
    void ApplyOwn(GroupEffectTargetDetailRT_3& d);
    void ApplyUntied();

    // The hits of a row that lands on the units a volume missed, kept for the end of the instance
    // that first touched someone: one record per detail, in the order they were made.
    struct EndTargets {
        std::shared_ptr<GroupEffectTargetDetailRT_3> TargetGroup;
        size_t sub = 0;
        std::vector<CBody*> hitTargets;
    };
    std::vector<EndTargets> endTargets;

    std::shared_ptr<GroupEffectTargetDetailRT_3> volumeOwner_;  // of the latest entry with a volume
    std::map<int32_t, std::vector<bool>> started_;  // by detail id: which targets were hit
    FreeBattleManager& mgr_;
    RtPlan plan_;
    int32_t stepIndex_ = -1;
    bool ownApplied_ = false;
    bool ended_ = false;
};

}  // namespace FreeBattle
