/*
 * Alternates two poses on one skeleton, driven by its completion event: Start hooks OnComplete and
 * plays the first loop, and from then on OnComplete picks the next pose.
 */
#include "devtools/AnimationLoop.h"

#include "diagnostics/Debug.h"
#include "engine/GameObject.h"

void AnimationLoop::Start() {
    anim = GetComponent<engine::SkeletonAnimation>();
    if (engine::SkeletonAnimation* a = anim.get(); a && a->state()) {
        // The handler can outlast this component, so it holds a Ref and does nothing once that
        // yields null.
        engine::Ref<AnimationLoop> self(this);
        a->state()->Complete.push_back([self](engine::TrackEntry*) {
            if (AnimationLoop* s = self.get()) s->OnComplete();
        });
    }
    LoopCount = 0;
    LoopEmotion();
}

void AnimationLoop::Play(const std::string& pose, bool loop, const char* who) {
    engine::SkeletonAnimation* a = anim.get();
    if (!a) {
        Debug::LogError(std::string(who) + " ani is null");
        return;
    }
    if (!a->skeletonData() || !a->skeletonData()->FindAnimation(pose) || !a->state()) return;
    a->state()->SetAnimation(1, pose, loop);
    a->AnimationName = pose;
}

void AnimationLoop::LoopEmotion() {
    Play(szLoopAni, true, "[LoopEmotion]");
}

void AnimationLoop::EventEmotion() {
    Play(szEventAni, false, "[EventEmotion]");
}

// With LoopTotalCount 2, an event's completion starts a loop (count 1), the next one another (2),
// and the third plays the event and resets to 0.
void AnimationLoop::OnComplete() {
    if (LoopCount < LoopTotalCount) {
        LoopEmotion();
        ++LoopCount;
    } else {
        EventEmotion();
        LoopCount = 0;
    }
}
