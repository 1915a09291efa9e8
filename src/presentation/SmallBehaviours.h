// The screen transition (a camera's image faded through the "TovTransitions" material's
// "_Cutoff"), the camera list that starts it, and the small behaviours authored scenes attach
// to objects: timed activation and deletion, delayed appearance, billboards, movers and
// position copiers, and grade stars.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

namespace engine::ui {
class UITexture;
}

class TovTransition : public engine::MonoBehaviour {
public:
    engine::MaterialPtr TransitionMat;
    void SetFadeIn() { StartCoroutine(Fade(false)); }
    void SetFadeOut() { StartCoroutine(Fade(true)); }
    engine::Routine Fade(bool fadeAway);
    // The material becomes the image pass of the camera on the same object.
    void Start() override;
    void OnDestroy() override;
};

class CameraList : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Camera>> CameraListData;
    void Start() override;
    // Gives every listed camera a transition; only the last one fades.
    void SetCameraTransition(bool fadeIn);
};

class ActiveTime : public engine::MonoBehaviour {
public:
    float activeTime = 0.0f;
    engine::Ref<engine::GameObject> activeObject;
    float activeOffTime = 0.0f;
    engine::Ref<engine::GameObject> activeOffObject;
    bool isActiveOff = true;
    void OnEnable() override;
    engine::Routine Active();
    engine::Routine ActiveOff();
};

class DeleteTime : public engine::MonoBehaviour {
public:
    float m_fLifeTime = 0.1f;
    bool destroyImmediate = false;
    bool deActive = false;
    void OnEnable() override;
    void Delete();
};

class delay : public engine::MonoBehaviour {
public:
    float delayTime = 1.0f;
    bool isInvoked = false;
    void OnEnable() override;
    void Jason();
};

class InitPos : public engine::MonoBehaviour {
public:
    void Awake() override;
};

class BillboardLook : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> m_MainCamera;
    void Start() override;
    void Update() override;
};

// As BillboardLook, upright: it only turns about y to face the camera.
class BillboardY : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> m_MainCamera;
    void SetCamera(engine::Camera* camera) { m_MainCamera = camera; }
    void Start() override;
    void Update() override;
};

class DontDestroy : public engine::MonoBehaviour {
public:
    void Awake() override;
};

class MoveBg : public engine::MonoBehaviour {
public:
    engine::Vector3 startPos;
    engine::Vector3 targetPos{10, 0, 0};
    float startTime = 0.0f;
    float duration = 1.0f;
    void Start() override;
    void Update() override;
};

class MoveObject : public engine::MonoBehaviour {
public:
    float PlayTime = 1.0f;
    std::string easetype = "easeInQuad";
    void Start() override;
    void OnFinishedThrow() {}
};

class MovePosition : public engine::MonoBehaviour {
public:
    engine::Vector3 MovePos;
    void Start() override;
};

class PosStoker : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> targetobject;
    bool PosS = true;
    bool RotS = false;
    bool ActiveS = false;
    void Update() override;
};

class GradeComponent : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> grade;
    std::vector<engine::Ref<engine::GameObject>> grade_bg;
    bool showBG = false;
    void ResetGrade();
    void SetGrade(int32_t value);
};

// A frame animation that shows nothing: it only counts its frames when it starts.
class LoadingAni : public engine::MonoBehaviour {
public:
    engine::ui::UITexture* uTex = nullptr;
    std::vector<engine::TexturePtr> texs;
    int32_t nFrame = 0;
    int32_t nCnt = 0;
    void Start() override {
        nFrame = 0;
        nCnt = static_cast<int32_t>(texs.size());
    }
};

// Bloom parameters of a battle background (kept, not read).
struct BloomSetting {
    float BloomThreshold = 0.0f;
    float BloomIntensity = 0.0f;
    float BloomBlurSize = 0.0f;
    float BloomBlurIterations = 0.0f;
};

// Light-probe sets of the arena lighting: each the 27 coefficients of a probe (9 per colour).
struct UlmLightingData {
    std::vector<std::array<float, 27>> lightProbesData;
};
