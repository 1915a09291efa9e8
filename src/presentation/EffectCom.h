// EffectCom plays one authored action effect: the template carries the authored entries;
// firing turns them into placed, hidden instances (set-up), and each frame playback shows
// them at their start, flies projectiles, opens the hit entries when a projectile arrives,
// plays sounds and shakes, applies the turn battle's result tied to each instance, ends them
// after their duration and finishes the play.
//
// Two rules keep a play from stalling a battle: only the entry right after a projectile
// entry waits for that projectile (any other entry plays at its own time), and a play ends at
// its life time at the latest (a hit whose projectile never came is then started and ended at
// once, so its battle result is still applied). The life time counts a hit from its projectile's
// arrival, and grows when the hit opens later still.
//
// In the real-time battle the play carries one step of a skill group (EffectDataRT): set-up
// places the instances on the step's targets, each start or trigger contact hits through the
// battle's own rules, and the end of the play moves the skill on to its next step.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "presentation/EffectTypes.h"

class EffectCom : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kCategory = "action";

    std::vector<EffectComSub> SubEffectList;
    std::vector<EffectComSub> VisibleEffectList;
    float fLifeTime = 0.0f;
    float deltaTime = 0.0f;
    bool isFire = false;
    float middlePosY = 0.5f;
    float TopPosY = 1.0f;
    bool isBmode = false;
    EffectComData eData;
    std::shared_ptr<std::vector<GroupEffectDetail>> EffectDatas;
    std::shared_ptr<RtEffectLink> EffectDataRT;
    engine::Vector3 vStartPos;
    engine::Vector3 vDmgScale{0.5f, 0.5f, 0.5f};
    std::function<void()> LastEffectOn;
    bool IsGoDestroy = true;
    // Run once when the play has finished (after LastEffectOn and every hit), before the
    // player destroys itself.
    std::function<void()> OnPlayEnd;

    bool IsTool() const { return !EffectDatas && !EffectDataRT; }
    // The time playback ends the play at the latest.
    float deadline() const { return deadline_; }

    // Turn-battle play: the effect records tie instances to the battle result.
    void OnFire(std::shared_ptr<std::vector<GroupEffectDetail>> data, EffectComData data2,
                TurnEffectLink* link);
    // Real-time play of one step of a skill group.
    void OnFire(std::shared_ptr<RtEffectLink> step, EffectComData data);
    // Play without battle data: only shows the effect.
    void OnFire(EffectComData data);

    void DestroyEffects();
    // Warms the template cache: makes every authored entry's template once and drops it.
    void InitTryMemoryAction();
    static EUtil::EffectAttachNode EmptyAttach(EUtil::EffectAttachNode node);

    void OnStartEffectUpdate(int32_t id, int32_t index);
    void OnStartEffectUpdateRT(int32_t id, int32_t unitIndex, bool hitFlag);
    void OnMoveComplete(size_t index);
    void OnComplete(size_t index);
    void OnAllComplete();
    // Contacts of a trigger volume (real-time battle only: nothing without its records).
    void HitProcess(const std::vector<engine::Ref<engine::Transform>>& nodes, size_t index);
    void PlaySoundAndShake(EffectComSub& sub);

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    // One playback step of dt seconds (Update runs it with the frame time).
    void Advance(float dt);

private:
    void SetUp();
    void BuildTurnTargets(int32_t entry);
    void Place(EffectComSub& sub, const EffectComSub& authored, size_t j, engine::Transform*& base);
    void PlaceOnUnit(EffectComSub& sub, engine::Transform* base, bool isTarget);
    void AddTrigger(EffectComSub& sub, const EffectComSub& authored,
                    const std::optional<RtEffectLink::VolumeRow>& owner);
    void ForceEnd();

    TurnEffectLink* link_ = nullptr;
    std::vector<engine::Ref<engine::Tween>> tweens_;  // the flight of each projectile
    float deadline_ = 0.0f;
};
