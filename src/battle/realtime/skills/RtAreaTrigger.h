// The area trigger of a skill effect (TriggerType): a box over the effect's spot that, once
// armed, collects the enemy units ("mob") standing in it and counts its hit ticks; the effect
// goes when its life time is over. The battle steps it on its own frame time (its physics step),
// so a headless run plays it the same for the same seed. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/realtime/frame/RtCommon.h"
#include "battle/realtime/skills/RtSkillModels.h"

namespace FreeBattle {

class CBody;

enum class FreeBattleTriggerType : int32_t { None = 0, Type1 = 1 };

// What an effect's template carries besides its timing.
struct RtEffectParts {
    // Its particles break the world-raid wall they hit (EffectTrigger).
    bool wallTrigger = false;
    // Its area trigger: the kind and the four authored times.
    FreeBattleTriggerType triggerType = FreeBattleTriggerType::None;
    bool hasTrigger = false;
    float fTriggerTime = 0, fHitTime = 0, fDeleteTime = 0;
    int32_t nHitCount = 0;
};

class TriggerType {
public:
    explicit TriggerType(std::string effectName, const RtEffectParts& parts);
    // Keeps the group use and places the box (Setup).
    void SetUp(const RtRequest& data, CBody* owner, const Vec3& start, FreeBattleTriggerType kind);
    void Setup(CBody* owner, const Vec3& start, FreeBattleTriggerType kind);
    void HitObjsClear() { HitObjs.clear(); }
    // One step: the units inside the armed box are caught, then the clocks run. False once the
    // effect's life is over (the owner then drops it).
    bool FixedStep(float dt, const std::vector<CBody*>& mobs);

    std::string effectName;
    Vec3 position;  // the effect object's spot; made without rotation, so the box is world-aligned
    float sizeX = 0, sizeY = 0, sizeZ = 10;  // the box around it (y is the height)
    bool hasCollider = false, colliderEnabled = false;
    CBody* HaveObj = nullptr;
    std::vector<CBody*> HitObjs;
    RtRequest data;
    FreeBattleTriggerType eTriggerType = FreeBattleTriggerType::None;
    float fTriggerTime = 0, fHitTime = 0, fDeleteTime = 0;
    int32_t nHitCount = 0;
    float fTime = 0, fDTime = 0;
    int32_t nCount = 0;
    bool destroyed = false;

private:
    bool Inside(const CBody& u) const;
};

}  // namespace FreeBattle
