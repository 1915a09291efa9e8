// The two turn-time bars (the player's and the opponent's): each fills (or empties) over its
// run time with a clock hand turning, can be given extra seconds, and bursts when time is up.
// The pair registers itself when enabled, like every HUD panel, so the HUD's all-off hides it.
#pragma once

#include <cstdint>

#include "battle/hud/HudPanel.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine::ui {
class UISlider;
class TweenScale;
}  // namespace engine::ui

namespace BattleClient {

class UIBattleTimeGageObject : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UISlider> progress_Bar_Time;
    engine::Ref<engine::GameObject> fx_Boom;
    engine::Ref<engine::GameObject> fx_Clamp;
    // The clock hand's turn (its duration follows the run time).
    engine::Ref<engine::ui::TweenScale> tweenClock;
    float MaxTime = 13;
    float CurTime = 0;
    float CurValue = 0;
    bool isRun = false;
    bool IsBooming = false;
    bool IsReverse = false;

    float CurrentValue() const { return CurValue; }
    bool IsRun() const { return isRun; }
    bool Boom() const { return IsBooming; }
    bool ActiveTimeGage() const;
    // The value the bar shows now.
    float BarValue() const;

    static UIBattleTimeGageObject* Build(engine::GameObject& parent, const char* name, bool reverse);

    void Initialize();
    void RunSlider(float maxTime, bool showTime);
    void SetRemainTimeSlider(float remainTime);
    void AddSeconds(float addSeconds);
    void StopSlider();
    void SetActiveTimeGage(bool active);
    engine::Routine BoomEffect();
    void OnBoomEffect() {}

    void Update() override;
};

class UIBattleTimeGage : public HudPanel<UIBattleTimeGage> {
public:
    // SetActive(false) hides the pair without destroying it.
    static constexpr bool kKeepWhenHidden = true;

    engine::Ref<UIBattleTimeGageObject> MyTimeGage;
    engine::Ref<UIBattleTimeGageObject> EnemyTimeGage;

    static UIBattleTimeGage* Build(engine::GameObject& parent);

    void Initialize();
    void SetRemainTimeSlider(float remainTime, bool myTeam);
    void StopSlider();

    void Start() override { Initialize(); }
};

}  // namespace BattleClient
