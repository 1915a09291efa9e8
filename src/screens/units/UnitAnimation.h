// A unit model's animation by trigger: the trigger plays the named state once on the model's
// skeleton (optionally turning the model's root while its mesh keeps facing the same way), and
// the finish check runs OnAniFinish once layer 0 has left that state. A state that has played to
// its end without looping counts as left (the model falls back to its empty state), as does a
// name the skeleton lacks. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SkeletonAnimation.h"

class UnitAnimation : public engine::MonoBehaviour {
public:
    static constexpr std::string_view BaseLayer = "Base Layer";
    static constexpr std::string_view Empty_state = "Empty";

    engine::Ref<engine::SkeletonAnimation> _Animator;  // the model's, taken at creation
    engine::Ref<engine::Transform> RootObj, UnitMeshObj;
    std::vector<std::function<void()>> OnAniFinish;
    bool IsRot = false;

    UnitAnimation();
    void Awake() override;

    void AniTrigger(std::string name);
    void AniTriggerAndRot(std::string name, float rot_x, float rot_y, float rot_z, float rot_w);
    // True for an empty name, or while layer 0 is not in (nor moving into) the named state.
    bool IsEmpty(std::string_view name) const;
    engine::SkeletonAnimation* Ani() const { return _Animator.get(); }
    // The state layer 0 is in (or moving into): the playing entry of track 0, else Empty_state.
    std::string StateName() const;

    // Hooks of the animation and of the finish list; they do nothing.
    void Block_Enter_End() {}
    void ResetRot() {}

private:
    // Plays the state once on track 0; an unknown name leaves the layer where it is.
    void SetTrigger(const std::string& name);
    engine::Routine FinishCheck(std::string name);
};
