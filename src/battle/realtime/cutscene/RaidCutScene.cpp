/*
 * Runs the raid intro as one coroutine that activates the camera paths in order, waiting out each
 * path's time before the next. Start registers the action in a shared slot, which Current reads,
 * and launches the coroutine. Selecting a path drives the rest: the third turns on depth of field,
 * and the last sets off the shake and the title. SkipAction restarts the sequence with the earlier
 * times cut to zero, while EndAction stops it and leaves the index on the last path.
 */
#include "battle/realtime/cutscene/RaidCutScene.h"

#include "battle/realtime/hud/UIWorldRaid_RT.h"
#include "battle/realtime/hud/UI_FreeBattle.h"
#include "battle/realtime/frame/CFunc_FreeBattle.h"
#include "diagnostics/Debug.h"
#include "battle/realtime/frame/RtBattle.h"

#include <random>

namespace Story {

namespace {

engine::Ref<RaidCutSceneAction>& RaidCutSceneSlot() {
    static engine::Ref<RaidCutSceneAction> slot;
    return slot;
}

}  // namespace

// Stopping first lets a repeated call begin the clip again instead of meeting one still playing.
// The counter rises only when Play accepts the clip.
void CameraShakeWorldRaid::Shake() {
    engine::Animation* anim = camreaShake.get();
    if (!anim) return;
    anim->set_enabled(true);
    anim->Stop();
    if (anim->Play(kClip)) ++shakes;
}

void CameraShakeWorldRaid::UnitsAnimation() {
    FreeBattle::FreeBattleManager* battle = CFunc::GetFMgr();
    if (!battle) return;
    // The speeds are for the picture only: the battle's own random sequence stays untouched.
    static std::minstd_rand speeds(0x5eed);
    std::uniform_real_distribution<float> pick(kUnitsSlowest, kUnitsFastest);
    for (FreeBattle::CBody* u : battle->FCharMgr.MyTeamCharacterList)
        if (u) u->Animate("damage", "idle", pick(speeds));
}

// The floor keeps the recorded duration above zero: SkipAction sets the earlier paths to 0, and
// they are then recorded as 0.001 s.
void RaidCameraPath::Play() {
    ++plays;
    playingFor = playDuration > 0 ? playDuration : 0.001f;
}

RaidCutSceneAction* RaidCutSceneAction::Current() {
    return RaidCutSceneSlot().get();
}

// Building does not register the action; Current finds it only once Start has run.
RaidCutSceneAction* RaidCutSceneAction::Build(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create(kObjectName, parent ? parent->transform() : nullptr);
    auto* action = go->AddComponent<RaidCutSceneAction>();
    action->selectedCamera = engine::GameObject::Create("RaidCutSceneCamera", go->transform());
    auto* anim = action->selectedCamera->AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = CameraShakeWorldRaid::kClip;
    clip->length = 1.0f;
    anim->AddClip(clip);
    auto* shake = action->selectedCamera->AddComponent<CameraShakeWorldRaid>();
    shake->camreaShake = anim;
    action->cameraShake = shake;
    action->FocusTrans = engine::GameObject::Create("FocusTrans", go->transform());
    // Over the field, along the wall, onto the boss, and the boss's roar: 15 s with the title.
    const float times[] = {3.0f, 3.0f, 4.0f, 5.0f};
    // Path and time are pushed together, so one index serves both lists. Paths stay inactive until
    // SelectCamAni picks them.
    for (size_t i = 0; i < std::size(times); ++i) {
        engine::GameObject* p = engine::GameObject::Create("CameraPath_" + std::to_string(i), go->transform());
        auto* path = p->AddComponent<RaidCameraPath>();
        path->playDuration = times[i];
        action->CameraPath.emplace_back(path);
        action->CameraPathTime.push_back(times[i]);
        p->SetActive(false);
    }
    return action;
}

// Registration comes before the mode check, so Current finds the action even when no flight
// starts.
void RaidCutSceneAction::Start() {
    RaidCutSceneSlot() = this;
    if (!isCameraMode) return;
    depthOfField = false;
    running_ = StartCoroutine(CameraAni());
    hasRunning_ = true;
}

void RaidCutSceneAction::OnDisable() {
    if (hasRunning_) StopCoroutine(running_);
    hasRunning_ = false;
}

void RaidCutSceneAction::OnDestroy() {
    // Clears the slot only if it still holds this action, so destroying an older one does not drop
    // its successor.
    if (RaidCutSceneSlot().get() == this) RaidCutSceneSlot().reset();
}

// With times 3, 3, 4 and 5 the paths begin at 0, 3, 6 and 10 s, and the flight ends at 15 s. A
// path without a time entry waits 0.
engine::Routine RaidCutSceneAction::CameraAni() {
    for (size_t i = 0; i < CameraPath.size(); ++i) {
        SelectCamAni(static_cast<int32_t>(i));
        co_await engine::WaitForSeconds{i < CameraPathTime.size() ? CameraPathTime[i] : 0.0f};
    }
    SelectCameraAniEnd();
}

void RaidCutSceneAction::SelectCamAni(int32_t index) {
    for (size_t i = 0; i < CameraPath.size(); ++i) {
        RaidCameraPath* path = CameraPath[i].get();
        // A destroyed path is passed over: if it was the chosen one, currentIndex keeps its old
        // value and none of the path's effects run.
        if (!path) continue;
        if (static_cast<int32_t>(i) != index) {
            path->gameObject()->SetActive(false);
            continue;
        }
        currentIndex = index;
        path->gameObject()->SetActive(true);
        path->Play();
        if (index == 2) DOFTargetChange();
        if (index + 1 == static_cast<int32_t>(CameraPath.size())) {
            // The last shot is the boss's roar: the camera and the raiders shake with it.
            if (CameraShakeWorldRaid* shake = cameraShake.get()) {
                shake->Shake();
                shake->UnitsAnimation();
            }
            // Counted even when no active panel is there to show the title.
            ++titleActions;
            FreeBattle::UI_FreeBattle* ui = CFunc::GetFreeBattleUI();
            FreeBattle::UIWorldRaid_RT* hud = ui ? ui->UIWorldRaid.get() : nullptr;
            if (hud && hud->gameObject()->activeInHierarchy())
                hud->TitleAction();
            else
                Debug::Log("RaidCutSceneAction : no world-raid panel for the title", DLogType::Log);
        }
    }
}

void RaidCutSceneAction::DOFTargetChange() {
    depthOfField = FocusTrans.get() != nullptr;
}

void RaidCutSceneAction::SelectCameraAniEnd() {
    depthOfField = false;
}

void RaidCutSceneAction::SkipAction() {
    // On the last path, or with no paths, a skip does nothing, so the title is not triggered
    // twice. With four paths, index 3 gives 4 >= 4.
    if (currentIndex + 1 >= static_cast<int32_t>(CameraPath.size())) return;
    if (hasRunning_) StopCoroutine(running_);
    // The earlier paths pass at a frame each; the last plays its own time.
    for (size_t i = 0; i + 1 < CameraPathTime.size(); ++i) CameraPathTime[i] = 0;
    for (size_t i = 0; i + 1 < CameraPath.size(); ++i)
        if (RaidCameraPath* p = CameraPath[i].get()) p->playDuration = 0;
    // The flight restarts from path 0, so the third path is still selected on the way and depth of
    // field is on for the last shot.
    running_ = StartCoroutine(CameraAni());
    hasRunning_ = true;
}

void RaidCutSceneAction::EndAction() {
    // Stopped before the paths are switched off, otherwise the coroutine could activate another
    // one afterwards.
    if (hasRunning_) StopCoroutine(running_);
    hasRunning_ = false;
    for (const auto& p : CameraPath)
        if (RaidCameraPath* path = p.get()) path->gameObject()->SetActive(false);
    // Ended: a later skip finds the flight on its last path and leaves it off.
    if (!CameraPath.empty()) currentIndex = static_cast<int32_t>(CameraPath.size()) - 1;
    SelectCameraAniEnd();
}

}  // namespace Story
