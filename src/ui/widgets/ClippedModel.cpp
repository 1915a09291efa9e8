/*
 * Adapts models, a camera and a texture widget to the interface around them. The clipping
 * component gathers its panel, material and screen size at start, then hands the panel's clip
 * rectangle to the shader every frame as fractions of the screen. The other two do their work at
 * start, the texture load only if startLoad is set.
 */
#include "ui/widgets/ClippedModel.h"

#include "base/CsFormat.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "ui/framework/UI.h"

void ClippedModel::Start() {
    _panel = engine::ui::UIPanel::Find(transform());
    if (auto* renderer = GetComponent<engine::Renderer>()) _material = renderer->material();
    // The adjustment brings the pixel size into the interface's units, so Update can divide the
    // clip region by it.
    const float adjustment = engine::ui::UIRoot::GetPixelSizeAdjustment(gameObject());
    _virtualScreenWidth = static_cast<float>(engine::Screen::width()) * adjustment;
    _virtualScreenHeight = static_cast<float>(engine::Screen::height()) * adjustment;
    _panelSizeXProperty = engine::Material::PropertyToID("_PanelSizeX");
    _panelSizeYProperty = engine::Material::PropertyToID("_PanelSizeY");
    _panelOffsetAndSharpnessProperty = engine::Material::PropertyToID("_PanelOffsetAndSharpness");
    Update();
}

void ClippedModel::Update() {
    engine::ui::UIPanel* panel = _panel.get();
    engine::Material* m = _material.get();
    if (!panel || !m || !panel->hasClipping()) return;
    const engine::Vector4 clip = panel->finalClipRegion();
    const engine::Vector2 soft = panel->clipSoftness;
    const float W = _virtualScreenWidth, H = _virtualScreenHeight;
    m->SetFloat(_panelSizeXProperty, clip.z / W);
    m->SetFloat(_panelSizeYProperty, clip.w / H);
    // On a 1000 x 500 screen, a 400 x 200 clip centred at (100, 0) starts at (0.4, 0.3). A
    // softness of 20 gives a sharpness of 400 / 20 = 20; the fixed 1000 avoids dividing by zero
    // softness.
    m->SetVector(_panelOffsetAndSharpnessProperty,
                 {(W / 2.0f + clip.x - clip.z / 2.0f) / W, (H / 2.0f + clip.y - clip.w / 2.0f) / H,
                  soft.x > 0.0f ? clip.z / soft.x : 1000.0f, soft.y > 0.0f ? clip.w / soft.y : 1000.0f});
}

void UICamCustomRoot::Start() {
    mCamera = GetComponent<engine::Camera>();
    SetR();
}

void UICamCustomRoot::SetR() {
    engine::Camera* cam = mCamera.get();
    if (!cam) return;
    const int32_t width = engine::Screen::width();
    const int32_t height = engine::Screen::height();
    const float r = static_cast<float>(width) / static_cast<float>(height);
    // The negated test also leaves the camera alone when a 0 x 0 screen makes the ratio NaN.
    if (!(r < 1.59f)) return;
    Debug::Log("UICamCustomRoot Screen width : " + std::to_string(width) +
                   " | height : " + std::to_string(height) + " | fr" + base::CsFormat::ToString(r),
               DLogType::Log);
    // At 1200 x 900 the ratio is 1.333, so 60 becomes 80. The result replaces the input, so a
    // further call would multiply it again.
    cam->fieldOfView *= r;
    Debug::Log("FOV Result : " + base::CsFormat::ToString(cam->fieldOfView), DLogType::Log);
}

void UILoadTexture::Start() {
    if (!texture) texture = GetComponent<engine::ui::UITexture>();
    if (startLoad) LoadTexture();
}

void UILoadTexture::LoadTexture() {
    engine::ui::UITexture* t = texture.get();
    if (!t) {
        Debug::LogError("[UILoadTexture] texture is null");
        return;
    }
    engine::TexturePtr tex = UI::LoadTexture(bundleName, texName);
    // A failed load leaves the widget's present texture in place.
    if (!tex) {
        Debug::LogError("[UILoadTexture] tex is null  bundleName : " + bundleName + "  texName : " + texName);
        return;
    }
    t->mainTexture = std::move(tex);
}
