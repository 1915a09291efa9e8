// AnimationLoop: a character-animation test of the development scenes. The loop pose plays
// LoopTotalCount times, then the event pose once, and the cycle starts again.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SkeletonAnimation.h"

class AnimationLoop : public engine::MonoBehaviour {
public:
    engine::Ref<engine::SkeletonAnimation> anim;
    std::string szLoopAni;
    std::string szEventAni;
    int32_t LoopTotalCount = 0;
    int32_t LoopCount = 0;

    void Start() override;
    void LoopEmotion();
    void EventEmotion();
    // The completion handler of the animation state.
    void OnComplete();

private:
    void Play(const std::string& pose, bool loop, const char* who);
};
