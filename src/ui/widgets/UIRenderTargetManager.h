// 3D unit models shown inside 2D widgets through a render texture. UIRenderTargetManager (the
// scene singleton named after its type) keeps one camera rig ("CameraRTRoot") with the anchor
// "Char_Pos" and shows one model under it with a framing preset; UICharRenderTarget binds a
// texture widget to the render target's material; UIRenderTextureScale enlarges a render
// texture on tall screens. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "enums/UiEnums.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Ref.h"
#include "engine/ui/UIWidget.h"

class UIRenderTargetManager : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIRenderTargetManager>(*this);
    }

    // Where the models come from (the unit and costume pipelines); each answers a new object
    // or null when no model can be made.
    struct Neighbours {
        // The player's unit of that id, in its worn costume when it wears one.
        std::function<engine::GameObject*(int32_t unitId)> loadUnitModel;
        // The player's costume model of the unit from a template path.
        std::function<engine::GameObject*(int32_t unitId, std::string_view path)> loadCostumeModel;
        // The character template at a path.
        std::function<engine::GameObject*(std::string_view path)> loadModel;
        // Releases assets nothing references any more.
        std::function<void()> unloadUnusedAssets;
    };
    static Neighbours& neighbours();

    engine::Ref<engine::GameObject> RenderTargetObj;
    engine::Ref<engine::GameObject> CharMesh;
    engine::GameObject* Char_Pos() const { return charPos_.get(); }

    // The component on the scene object "UIRenderTargetManager", made when missing.
    static UIRenderTargetManager* Ins();

    void CharSetting(std::string_view templatePath, int32_t unitId, EUtil::RTexturePosType rType);
    void CharCostumeSetting(std::string_view templatePath, int32_t unitId, EUtil::RTexturePosType rType);
    void NpcSetting(std::string_view templatePath, int32_t id, EUtil::RTexturePosType rType);

    void Awake() override;

private:
    void ClearAnchor();
    void Show(engine::GameObject* model, EUtil::RTexturePosType rType);

    engine::Ref<engine::GameObject> charPos_;
};

class UICharRenderTarget : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UICharRenderTarget>(*this);
    }

    engine::Ref<engine::ui::UITexture> linkTexture;
    engine::MaterialPtr LinkMaterial;

    engine::ui::UITexture* LinkTexture() const { return linkTexture.get(); }
    // What the widget draws with once bound (the toolkit's texture widget has no material of its
    // own yet): LinkMaterial.
    const engine::MaterialPtr& boundMaterial() const { return bound_; }

    void CharSetting(std::string_view name, int32_t unitId, EUtil::RTexturePosType rType);
    void NpcSetting(std::string_view name, int32_t id, EUtil::RTexturePosType rType);

    void Awake() override;

private:
    engine::MaterialPtr bound_;
};

class UIRenderTextureScale : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIRenderTextureScale>(*this);
    }

    engine::Ref<engine::ui::UITexture> uiTexture;

    // Grows the texture when the screen's height-to-width ratio (one decimal) is above 1.7.
    void SetS();

    void Start() override;
};
