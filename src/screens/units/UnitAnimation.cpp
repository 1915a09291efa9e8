/*
 * Plays a named animation once on track 0 and reports when the track has left it. Both trigger
 * methods share one path: they start the state, launch a coroutine that looks at the track once a
 * frame, and set the rotations of the root and the mesh. When the coroutine finds the state gone,
 * it runs a copy of the callback list. An empty name stops a trigger before it touches anything.
 */
#include "screens/units/UnitAnimation.h"

#include <utility>

#include "engine/GameObject.h"

UnitAnimation::UnitAnimation() {
    OnAniFinish.push_back([this] { ResetRot(); });
}

void UnitAnimation::Awake() {
    if (!_Animator) _Animator = GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void UnitAnimation::SetTrigger(const std::string& name) {
    engine::SkeletonAnimation* skeleton = _Animator.get();
    if (!skeleton) return;
    engine::SkeletonAnimationState* state = skeleton->state();
    if (state && skeleton->skeletonData() && skeleton->skeletonData()->FindAnimation(name))
        state->SetAnimation(0, name, false);
}

void UnitAnimation::AniTrigger(std::string name) {
    if (name.empty()) return;
    // The name is used here before the next line moves it into the coroutine, so the two calls
    // can't be swapped.
    SetTrigger(name);
    StartCoroutine(FinishCheck(std::move(name)));
    IsRot = false;
    // Clears the turn that an earlier AniTriggerAndRot may have left on both transforms.
    if (engine::Transform* root = RootObj.get()) root->set_localRotation(engine::Quaternion::identity());
    if (engine::Transform* mesh = UnitMeshObj.get()) mesh->set_localRotation(engine::Quaternion::identity());
}

void UnitAnimation::AniTriggerAndRot(std::string name, float rot_x, float rot_y, float rot_z, float rot_w) {
    if (name.empty()) return;
    SetTrigger(name);
    StartCoroutine(FinishCheck(std::move(name)));
    IsRot = true;
    const engine::Quaternion turn(rot_x, rot_y, rot_z, rot_w);
    if (engine::Transform* root = RootObj.get()) root->set_localRotation(turn);
    if (engine::Transform* mesh = UnitMeshObj.get()) mesh->set_localRotation(engine::Quaternion::Inverse(turn));
}

std::string UnitAnimation::StateName() const {
    const engine::SkeletonAnimation* skeleton = _Animator.get();
    const engine::SkeletonAnimationState* state = skeleton ? skeleton->state() : nullptr;
    const engine::TrackEntryPtr entry = state ? state->GetCurrent(0) : nullptr;
    if (entry && (entry->loop || !entry->IsComplete())) return entry->animationName;
    return std::string(Empty_state);
}

bool UnitAnimation::IsEmpty(std::string_view name) const {
    return name.empty() || StateName() != name;
}

engine::Routine UnitAnimation::FinishCheck(std::string name) {
    // The first look at the track comes one frame after the trigger, so a skeleton that lacks the
    // name still finishes a frame later and not inside the trigger call.
    co_await engine::NextFrame{};
    while (!IsEmpty(name)) co_await engine::NextFrame{};
    // A callback may add to the list; run the ones present at the end.
    const std::vector<std::function<void()>> callbacks = OnAniFinish;
    for (const auto& callback : callbacks)
        if (callback) callback();
}
