// The lobby scene's main character: its touch reaction (ScrollRotationOnClick: a voice line, a
// balloon and a pose), its zoom mode (Zoom on the character camera, the overlay's UIZoom) and
// its speech balloon UICharBalloon, made fresh for every line and gone when its time is up.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"

class UICharBalloon : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> Label_Word;
    int32_t showTime = 4;  // whole seconds; a longer voice line lengthens it
    int32_t remainTime = 0;

    static UICharBalloon* Inst();
    static UICharBalloon* GetInst() { return s_inst.get(); }
    static void SetActive(bool active);
    static bool GetActive();

    // A line of a unit (unit 0: nothing): the text, and a life of showTime seconds.
    void SetBalLoonActive(int32_t unitId, const std::string& text, float soundLength);
    engine::Routine StartLifeTime(int32_t seconds);

    void OnEnable() override { s_inst = this; }
    void OnDisable() override;

private:
    static inline engine::Ref<UICharBalloon> s_inst;
    engine::Coroutine life_;
};

class qoVoiceSound;

// The scene object "LobbyMain": the main camera's move time when the zoom toggles and the voice
// source of the main character's lines.
class LobbyMain : public engine::MonoBehaviour {
public:
    float fMainCameraTime = 0.25f;
    engine::Ref<qoVoiceSound> tVoiceSound;
};

class Zoom : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> camera;
    float originOrtho = 0.0f;
    engine::Vector3 originPosition;
    void Set(engine::Camera* cam);
    void ResetZoom();
};

class ScrollRotationOnClick : public engine::MonoBehaviour {
public:
    engine::MaterialPtr m_mat;
    engine::Ref<engine::Renderer> myrender;
    int32_t UnitID = 0;
    engine::Ref<Zoom> zoom;
    std::string aniName = "play";
    bool ClieckCheck = false;

    // The material; a new one also becomes the renderer's shared material.
    const engine::MaterialPtr& Mat() const { return m_mat; }
    void Mat(engine::MaterialPtr value);

    void OnClick();
    // An idle pose change without voice or balloon (a waiting line's pose).
    void AutoAniChange();
    void OnZoomClick();
    // Takes its renderer and material and sets the model's skeletons to "idle".
    void Awake() override;
    // The end of a pose: back to "idle".
    void OnAnimationEnd(const std::string& animationName);

private:
    // Plays aniName once on the model's skeletons, back to "idle" at its end, and marks the
    // character as reacting until then.
    void PlayPose();
};

class UIZoom : public engine::MonoBehaviour {
public:
    bool isActive = false;
    void ZoomInClick() { isActive = true; }
    void ZoomOutClick();
    void OnEnable() override { ZoomInClick(); }
};
