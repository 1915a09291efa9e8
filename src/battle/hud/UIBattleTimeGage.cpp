/*
 * Runs the two turn-time bars. RunSlider arms a bar, Update adds up frame time and turns the
 * elapsed share into the bar's value, SetRemainTimeSlider and AddSeconds correct the clock during
 * a run, and StopSlider or BoomEffect ends it. Two flags steer this: isRun lets Update advance,
 * and IsBooming holds StopSlider back while the burst plays. The pair object builds both bars and
 * passes calls on to them.
 */
#include "battle/hud/UIBattleTimeGage.h"

#include <algorithm>
#include <string>

#include "diagnostics/Debug.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITweener.h"
#include "ui/framework/UILayout.h"

using engine::GameObject;
using engine::ui::Build;

namespace BattleClient {

UIBattleTimeGageObject* UIBattleTimeGageObject::Build(GameObject& parent, const char* name, bool reverse) {
    GameObject* root = Build::Child(parent, name);
    auto* gage = root->AddComponent<UIBattleTimeGageObject>();
    gage->IsReverse = reverse;
    // Drawn as a gauge: a bare slider has no art and shows nothing as the turn runs out.
    gage->progress_Bar_Time = UILayout::Gauge(root, "progress_Bar_Time", 300, 20, 1);
    // Hidden until a turn's clock runs (as `Initialize` leaves it): the story before the first turn
    // shows no bar.
    gage->progress_Bar_Time->gameObject()->SetActive(false);
    gage->fx_Boom = Build::Child(root, "fx_Boom");
    gage->fx_Clamp = Build::Child(root, "fx_Clamp");
    Show(gage->fx_Boom, false);
    Show(gage->fx_Clamp, false);
    gage->tweenClock = Build::Child(root, "Clock")->AddComponent<engine::ui::TweenScale>();
    // The clock hand rests until RunSlider gives the tween its duration and plays it.
    gage->tweenClock->set_enabled(false);
    return gage;
}

bool UIBattleTimeGageObject::ActiveTimeGage() const {
    const auto* bar = progress_Bar_Time.get();
    return bar && bar->gameObject()->activeSelf();
}

float UIBattleTimeGageObject::BarValue() const {
    const auto* bar = progress_Bar_Time.get();
    return bar ? bar->value() : 0.0f;
}

void UIBattleTimeGageObject::Initialize() {
    if (auto* bar = progress_Bar_Time.get()) bar->gameObject()->SetActive(false);
    // This value is not used for timing: with isRun false Update does nothing, and RunSlider sets
    // the real length before it starts the run.
    MaxTime = 100;
    isRun = false;
    IsBooming = false;
}

void UIBattleTimeGageObject::SetActiveTimeGage(bool active) {
    auto* bar = progress_Bar_Time.get();
    if (bar && bar->gameObject()->activeSelf() != active) bar->gameObject()->SetActive(active);
}

void UIBattleTimeGageObject::RunSlider(float maxTime, bool showTime) {
    SetActiveTimeGage(showTime);
    // A bar that is already running keeps its clock, and the call changes just its visibility. To
    // start over with a new length, the run has to be stopped first.
    if (isRun) return;
    MaxTime = maxTime;
    CurTime = 0;
    CurValue = 0;
    if (auto* clock = tweenClock.get()) {
        clock->duration = MaxTime;
        clock->ResetToBeginning();
        clock->PlayForward();
    }
    Show(fx_Clamp, true);
    isRun = true;
    IsBooming = false;
}

void UIBattleTimeGageObject::Update() {
    if (!isRun || MaxTime <= 0) return;
    CurTime += engine::Time::deltaTime();
    // Progress goes from CurValue to 1 over MaxTime. With CurValue 0.4, MaxTime 20 and CurTime 5
    // it is 0.4 + 0.6 * 0.25 = 0.55, which a reversed bar shows as 0.45. RunSlider starts from 0;
    // AddSeconds starts from where the bar stands.
    const float v = CurValue + (1 - CurValue) * CurTime / MaxTime;
    if (auto* bar = progress_Bar_Time.get()) bar->set_value(IsReverse ? std::max(1 - v, 0.0f) : std::min(v, 1.0f));
}

void UIBattleTimeGageObject::SetRemainTimeSlider(float remainTime) {
    // With MaxTime 30 and 12 s remaining, CurTime becomes 18. A remainder longer than MaxTime is
    // held at the start of the run.
    if (isRun) CurTime = std::max(0.0f, MaxTime - remainTime);
}

void UIBattleTimeGageObject::AddSeconds(float addSeconds) {
    const float shown = BarValue();
    // CurValue holds progress, not the shown value, so a reversed bar showing 0.3 continues from
    // 0.7 and does not jump.
    CurValue = IsReverse ? 1 - shown : shown;
    // The new length is the time left plus the extra, less half a second: 30 s with 20 elapsed and
    // 10 added gives 19.5. CurTime is used here, so it may be cleared only afterwards.
    MaxTime = MaxTime + addSeconds - CurTime - 0.5f;
    CurTime = 0;
    Debug::Log("[AddSeconds] Slush Second : " + std::to_string(addSeconds), DLogType::Log);
    if (auto* clock = tweenClock.get()) clock->duration += MaxTime;
}

void UIBattleTimeGageObject::StopSlider() {
    SetActiveTimeGage(false);
    // During a burst the bar is hidden but the run stays open; BoomEffect closes it when the burst
    // is over.
    if (isRun && !IsBooming) {
        isRun = false;
        Show(fx_Clamp, false);
    }
}

engine::Routine UIBattleTimeGageObject::BoomEffect() {
    // An earlier burst leaves this node on, so it is switched off first to make switching it on a
    // real change.
    Show(fx_Boom, false);
    Show(fx_Boom, true);
    Show(fx_Clamp, false);
    SetActiveTimeGage(false);
    IsBooming = true;
    co_await engine::WaitForSeconds{1.0};
    // Must be cleared before StopSlider, which would otherwise leave isRun set.
    IsBooming = false;
    StopSlider();
}

UIBattleTimeGage* UIBattleTimeGage::Build(GameObject& parent) {
    GameObject* root = Build::Child(parent, "UIBattleTimeGage");
    root->transform()->set_localPosition({0.0f, 262.0f, 0.0f});
    root->SetActive(false);
    auto* gage = root->AddComponent<UIBattleTimeGage>();
    gage->MyTimeGage = UIBattleTimeGageObject::Build(*root, "MyTimeGage", false);
    // The opponent's bar is the reversed one: it empties while the player's fills.
    gage->EnemyTimeGage = UIBattleTimeGageObject::Build(*root, "EnemyTimeGage", true);
    root->SetActive(true);
    return gage;
}

void UIBattleTimeGage::Initialize() {
    if (auto* mine = MyTimeGage.get()) mine->Initialize();
    if (auto* theirs = EnemyTimeGage.get()) theirs->Initialize();
}

void UIBattleTimeGage::SetRemainTimeSlider(float remainTime, bool myTeam) {
    if (!myTeam) return;
    if (auto* mine = MyTimeGage.get()) mine->SetRemainTimeSlider(remainTime);
}

void UIBattleTimeGage::StopSlider() {
    if (auto* mine = MyTimeGage.get()) mine->StopSlider();
    auto* theirs = EnemyTimeGage.get();
    if (theirs && !(theirs->IsRun() && theirs->CurrentValue() <= 0.01f)) theirs->StopSlider();
}

}  // namespace BattleClient
