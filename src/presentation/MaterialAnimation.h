// Components that push animated values into the materials of effect objects every frame: the
// effect shader's controller (two dozen properties and a sprite sheet, written to the
// renderer's own material so the shared one stays untouched), two tint animators, a scrolling
// line texture, and the "magnetic" effect that rises from one unit and homes into another.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Ref.h"
#include "engine/ui/UIWidget.h"

class ShaderEffectController : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Renderer> Rend;
    bool SpriteSheet = false;
    engine::Vector2 MainTexTiles{1, 1};
    float MainTexFrame = 0.0f;
    engine::Vector2 MainTexAnimationTilling{1, 1};
    engine::Vector2 MainTexAnimationOffset{0, 0};
    engine::Vector2 MainTextureTiling{1, 1};
    engine::Vector2 MainTextureOffset{0, 0};
    float MainTextureFlowSpeedX = 0.0f, MainTextureFlowSpeedY = 0.0f;
    engine::Color MainTextureColor = engine::Color::white();
    engine::Vector2 SubTextureTiling{1, 1};
    engine::Vector2 SubTextureOffset{0, 0};
    float SubTextureMix = 0.0f;
    float SubTextureFlowSpeedX = 0.0f, SubTextureFlowSpeedY = 0.0f;
    engine::Color SubTextureColor = engine::Color::white();
    engine::Vector2 AlphaTextureTiling{1, 1};
    engine::Vector2 AlphaTextureOffset{0, 0};
    float AlphaTextureIntensity = 1.0f;
    float AlphaTextureFlowSpeedX = 0.0f, AlphaTextureFlowSpeedY = 0.0f;
    engine::Vector2 DistortionTextureTiling{1, 1};
    engine::Vector2 DistortionTextureOffset{0, 0};
    float DistortionIntensity = 0.0f, DistortionSubTextureIntensity = 0.0f;
    float DistortionTextureFlowSpeedX = 0.0f, DistortionTextureFlowSpeedY = 0.0f;
    engine::Vector2 DissolveTextureTiling{1, 1};
    engine::Vector2 DissolveTextureOffset{0, 0};
    float DissolveIntensity = 0.0f, DissolveEdgeRange = 0.0f, DissolveEdgeMultiplier = 0.0f;
    engine::Color DissolveEdgeColor = engine::Color::white();
    float DissolveTextureFlowSpeedX = 0.0f, DissolveTextureFlowSpeedY = 0.0f;
    float FadeAlpha = 1.0f;
    engine::Vector3 AutoRotate;

    void SetFade(float alpha) { FadeAlpha = alpha; }
    // The main texture's (tiling x, tiling y, offset x, offset y) for this frame.
    engine::Vector4 MainTexST();

    void Awake() override;
    void LateUpdate() override;
};

class Anim_matTint : public engine::MonoBehaviour {
public:
    engine::MaterialPtr mat;
    engine::Color m_TintColor;
    engine::Color m_SaveTintColor;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

class TintAlphaAnim : public engine::MonoBehaviour {
public:
    engine::MaterialPtr mat;
    float alpha = 1.0f;
    engine::Color m_TintColor;
    void Start() override;
    void Update() override;
};

class LineUVAni : public engine::MonoBehaviour {
public:
    engine::MaterialPtr mat;
    void Start() override { TakeMaterial(); }
    void OnEnable() override { TakeMaterial(); }
    void Update() override;

private:
    void TakeMaterial();
};

// A scrolling cloud on a widget texture: its material's scroll speeds follow aniSpeed (written
// every frame for the first second, then only when aniSpeed changes).
class CloudAnim : public engine::MonoBehaviour {
public:
    engine::Vector2 aniSpeed;
    float update = 0.0f;
    engine::Ref<engine::ui::UITexture> tex;
    engine::Vector2 saveSpeed;
    float WaitTime = 0.0f;
    void OnEnable() override;
    void Update() override;

private:
    // The material the texture is drawn with (the renderer's on the texture's object).
    engine::Material* DrawMaterial() const;
    void Write(engine::Material& mat);
};

class MagneticEffect : public engine::MonoBehaviour {
public:
    float speed = 6.0f;
    float time = 0.0f;
    float timer = 0.0f;
    float htime = 0.0f;
    float htimer = 0.0f;
    float xPow = 1.0f, yPow = 1.0f, zPow = 1.0f;
    engine::Vector3 hPos, prevPos, startPos, targetPos, vPos;
    int32_t iMode = 0;
    float fAccelator = 4.0f;
    float fAddHeight = 3.0f;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _victim;
    float Addpoint = 0.0f;

    void Init(engine::Transform* target, engine::Transform* victim, float point);
    void Start() override;
    void Update() override;
};
