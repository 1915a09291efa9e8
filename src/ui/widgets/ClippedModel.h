// Models drawn among the widgets: ClippedModel clips a model to the rectangle of the scrolling
// panel above it through three shader properties; UICamCustomRoot corrects the lobby camera's
// field of view on screens narrower than 1.59:1; UILoadTexture shows a texture loaded from an
// asset category by name. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Ref.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

class ClippedModel : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<ClippedModel>(*this);
    }

    engine::Ref<engine::ui::UIPanel> _panel;
    engine::MaterialPtr _material;
    int32_t _panelSizeXProperty = 0;
    int32_t _panelSizeYProperty = 0;
    int32_t _panelOffsetAndSharpnessProperty = 0;
    float _virtualScreenWidth = 0.0f;
    float _virtualScreenHeight = 0.0f;

    void Start() override;
    void Update() override;
};

class UICamCustomRoot : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UICamCustomRoot>(*this);
    }

    engine::Ref<engine::Camera> mCamera;
    engine::Ref<engine::GameObject> CameraAniUnit;
    engine::Ref<engine::GameObject> SpawnEffect;

    // On a screen narrower than 1.59:1 the field of view is multiplied by the width-to-height ratio.
    void SetR();

    void Start() override;
};

class UILoadTexture : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UILoadTexture>(*this);
    }

    engine::Ref<engine::ui::UITexture> texture;
    std::string texName;
    std::string bundleName;
    bool startLoad = true;

    // Loads texName of the category bundleName through the UI root's texture loader.
    void LoadTexture();

    void Start() override;
};
