/*
 * Runs a timed box in the battle: set-up places and sizes it, then each fixed step gathers the
 * living units inside and advances its clocks. The request has to be stored before the box is
 * sized, because the size comes from its group's row 1. One clock arms the box and paces the
 * ticks, while a second runs on its own and ends the trigger.
 */
#include "battle/realtime/skills/RtAreaTrigger.h"

#include <algorithm>
#include <cmath>

#include "battle/realtime/frame/RtBattle.h"

namespace FreeBattle {

TriggerType::TriggerType(std::string name, const RtEffectParts& parts)
    : effectName(std::move(name)),
      fTriggerTime(parts.fTriggerTime),
      fHitTime(parts.fHitTime),
      fDeleteTime(parts.fDeleteTime),
      nHitCount(parts.nHitCount) {}

void TriggerType::SetUp(const RtRequest& use, CBody* owner, const Vec3& start, FreeBattleTriggerType kind) {
    data = use;
    Setup(owner, start, kind);
}

void TriggerType::Setup(CBody* owner, const Vec3& start, FreeBattleTriggerType kind) {
    position = {start.x, start.y + 0.1f, start.z - 0.3f};
    eTriggerType = kind;
    if (kind != FreeBattleTriggerType::None) {
        hasCollider = true;
        colliderEnabled = false;
        std::optional<SkillAbStateGroupData> first;
        if (data && data->GroupData) first = data->GroupData->GetSeqData(1);
        // Without a request, group or row 1 the box has no width or height.
        sizeX = first ? first->RangeRT_X : 0;
        sizeY = first ? first->RangeRT_Y : 0;
        sizeZ = 10;
    }
    fTime = 0;
    HaveObj = owner;
}

bool TriggerType::Inside(const CBody& u) const {
    // Sizes are full extents around the centre, edges included: sizeX 4 at x 10 accepts 8 through
    // 12.
    return std::fabs(u.pos.x - position.x) <= sizeX / 2 && std::fabs(u.pos.y - position.y) <= sizeY / 2 &&
           std::fabs(u.pos.z - position.z) <= sizeZ / 2;
}

bool TriggerType::FixedStep(float dt, const std::vector<CBody*>& mobs) {
    if (destroyed) return false;
    // The units staying in the armed box; one per name.
    if (HaveObj && hasCollider && colliderEnabled) {
        // This runs before the arming below, so units are first caught on the step after the box
        // arms.
        for (CBody* u : mobs) {
            if (!u || u->IsDie() || !Inside(*u)) continue;
            const bool known = std::any_of(HitObjs.begin(), HitObjs.end(),
                                           [u](const CBody* h) { return h->Name() == u->Name(); });
            if (!known) HitObjs.push_back(u);
        }
    }
    if (eTriggerType == FreeBattleTriggerType::Type1) {
        fTime += dt;
        if (fTime > fTriggerTime && hasCollider) colliderEnabled = true;
        // A tick only counts: the trigger's group use is let go and the caught units are left as
        // they are.
        if (fTime > fHitTime && nCount < nHitCount) {
            // Restarting the clock does not disarm the box, so it keeps gathering between ticks.
            fTime = 0;
            ++nCount;
        }
    }
    fDTime += dt;
    if (fDTime > fDeleteTime) {
        destroyed = true;
        HitObjsClear();
        return false;
    }
    return true;
}

}  // namespace FreeBattle
