// The lobby character row's pose (apart: the skeletal runtime's names meet the legacy
// animation's in the skirmish's headers).
#include "engine/GameObject.h"
#include "engine/SkeletonAnimation.h"
#include "screens/lobby/UILobbyCh.h"

void UILobbyCh::TakeAnimation(engine::Component* click) {
    anim = click ? click->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

void UILobbyCh::PlayPose() {
    engine::SkeletonAnimation* skeleton = anim.get();
    engine::SkeletonAnimationState* state = skeleton ? skeleton->state() : nullptr;
    if (!state || aniName == "idle" || !state->Data() || !state->Data()->FindAnimation(aniName)) return;
    state->SetMix("idle", aniName, 0.5f);
    engine::Ref<UILobbyCh> self = this;
    // On the entry, so repeated poses do not pile up callbacks on the state.
    if (engine::TrackEntryPtr entry = state->SetAnimation(0, aniName, false))
        entry->Complete.push_back([self](engine::TrackEntry* done) {
            if (UILobbyCh* me = self.get(); me && done) me->OnAnimationEnd(done->animationName);
        });
}

void UILobbyCh::OnAnimationEnd(const std::string& animationName) {
    if (animationName != aniName) return;
    engine::SkeletonAnimation* skeleton = anim.get();
    engine::SkeletonAnimationState* state = skeleton ? skeleton->state() : nullptr;
    if (!state) return;
    state->SetMix(aniName, "idle", 0.5f);
    state->SetAnimation(0, "idle", true);
}

std::string UILobbyCh::CurrentPose() const {
    engine::SkeletonAnimation* skeleton = anim.get();
    engine::SkeletonAnimationState* state = skeleton ? skeleton->state() : nullptr;
    engine::TrackEntryPtr entry = state ? state->GetCurrent(0) : nullptr;
    return entry ? entry->animationName : std::string();
}
