// The lobby scene's main character: its touch reaction (ScrollRotationOnClick: a voice line, a
// balloon and a pose), its zoom mode (Zoom on the character camera, the overlay's UIZoom) and
// its speech balloon UICharBalloon, made fresh for every line and gone when its time is up.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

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

// The zoom view's overlay: the interface root is hidden while the character is zoomed, so the
// overlay stands outside it with its own camera, and offers the way back: a tap anywhere, the
// "X" in the top-right corner or the back key zooms out and brings the interface back.
class UIZoom : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kTemplate = "lobby/UIZoom";
    static constexpr int32_t kLayer = 23;  // drawn and touched by its own camera only

    bool isActive = false;
    // The lobby's main unit close up: its large picture (its model draws in 3D only).
    engine::Ref<engine::ui::UITexture> tex_Character;
    int32_t unitID = 0;
    void ZoomInClick() { isActive = true; }
    // Ignored while the zoom-in fade still runs, as the back key is.
    void ZoomOutClick();
    void OnEnable() override;
    void OnDisable() override;
    // The back key: the interface root (and its back-key sender) is hidden while zoomed. Read
    // after every Update, so the sender the zoom-out wakes does not take the same key press too.
    void LateUpdate() override;

    // Made at the origin when the zoom turns on, gone when it turns off.
    static void SetActive(bool active);
    static bool GetActive();
    static UIZoom* GetInst() { return s_inst.get(); }

private:
    static inline engine::Ref<UIZoom> s_inst;
};
