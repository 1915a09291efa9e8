// Small components and records that screens put on their objects: screen-size adaptation of the
// UI root and of single widgets, a template link, a layer keeper, a backdrop that follows a
// flag, a unit-job filter test and a few plain holders.
#pragma once

#include <cstdint>
#include <string>

#include "enums/UnitEnums.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIRoot.h"

// Scales its node with the screen's width against the 1280-pixel standard.
class UIBase : public engine::MonoBehaviour {
public:
    static constexpr int32_t StandardWidth = 1280;
    static constexpr int32_t StandardHeight = 720;

    engine::Vector3 OrgScale = engine::Vector3::one();

    // local scale = (OrgScale.x × w / 1280, OrgScale.y × w / 1280, OrgScale.z), w the screen width.
    void ReSize();
    void Awake() override;
};

// Puts its node at the screen's top-right corner as GUICamera sees it.
class UIOption : public UIBase {
public:
    engine::Ref<engine::Camera> GUICamera;

    // Zero (and an error line) without a camera.
    engine::Vector3 FindPoint();
    void Start() override;
};

// On the UI root object: a fixed 1080-high layout and the camera's size for it.
class UIResize : public engine::MonoBehaviour {
public:
    engine::Rect _screenSize;
    engine::Ref<engine::Camera> uiCamera;

    void SetHightRatio();
    void Awake() override;
};

// On the UI root object: the manual size from the screen's aspect against a target size.
class UiRootCustomAdjustment : public engine::MonoBehaviour {
public:
    int32_t targetWidth = 1420;
    int32_t targetHeight = 800;
    engine::Ref<engine::ui::UIRoot> mRoot;

    void Awake() override;
    void Start() override;
};

// A link to a template of the category "ui" by its path.
class TemplateLink : public engine::MonoBehaviour {
public:
    std::string CodeID;
    std::string mLinkObjPath;
    const std::string& LinkObjPath() const { return mLinkObjPath; }
    void set_LinkObjPath(std::string value) { mLinkObjPath = std::move(value); }

    // The engine template the path names, or "" when there is none.
    std::string GetLinkTemplate() const;
    // A new object made from it, or null.
    engine::GameObject* GetLinkTemplateInstantiate() const;
};

class UITemplateLink : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> LinkObj;
};

// Keeps its object and all descendants on LayerIndex.
class UILayerChange : public engine::MonoBehaviour {
public:
    int32_t SaveLayerIndex = 11;
    int32_t LayerIndex = 0;

    void Awake() override;
    void Update() override;
};

// A mark: layer changes leave the object alone.
class UISetLayerIgnore : public engine::MonoBehaviour {
public:
    bool Ignore = true;
};

// The lobby HUD's backdrop: after each frame's updates its object's active state follows Active.
class UIBackComponent : public engine::MonoBehaviour {
public:
    bool Active = false;

    void Start() override;
    void OnDestroy() override;

private:
    int64_t callback_ = 0;
};

// Marks the reward rows of the pass screens with their level.
class UIChildInfo : public engine::MonoBehaviour {
public:
    int32_t nLevel = -1;
    engine::Ref<engine::ui::UIButton> uBtn;
};

// A mark of HUD objects.
class UIHud : public engine::MonoBehaviour {};

// A row of the lobby character-change list.
struct CaricData {
    int32_t ID = 0;
    EUtil::Rarity Rarity = EUtil::Rarity::None;
    CaricData() = default;
    CaricData(int32_t id, EUtil::Rarity rarity) : ID(id), Rarity(rarity) {}
};

class EUtilUI {
public:
    enum class UnitJobToggle : int32_t {
        All = 0,
        Warrier = 1,
        Berserker = 2,
        Theif = 3,
        Archer = 4,
        Wizrad = 5
    };

    // All accepts every job; the others their own job; any other index nothing.
    static bool IsUnitJobToggle(int32_t jobIndex, EUtil::UnitJobType jobType);
};
