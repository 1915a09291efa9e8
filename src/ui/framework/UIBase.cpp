/*
 * Fits UI nodes to the screen size and holds small helpers for templates, layers, visibility and
 * job filters. The sizing components read the screen once, in Awake or Start, and do not follow
 * later size changes by themselves; ReSize runs only when a caller asks. The layer and backdrop
 * components instead compare state every frame and write only on a difference. Template links go
 * through UIFrameworkHooks to turn a path into an engine template.
 */
#include "ui/framework/UIBase.h"

#include <algorithm>

#include "base/CSharpMath.h"
#include "enums/UnitEnums.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/ui/UITools.h"
#include "ui/framework/UIFrameworkHooks.h"

// ---- UIBase, UIOption --------------------------------------------------------------------------------

void UIBase::Awake() {
    // ReSize multiplies this saved scale, not the current one, so repeated calls do not compound.
    // A 640-pixel-wide screen gives half of OrgScale however often it runs.
    OrgScale = transform()->localScale();
}

void UIBase::ReSize() {
    const float w = static_cast<float>(engine::Screen::width());
    const float ratio = w / static_cast<float>(StandardWidth);
    transform()->set_localScale(engine::Vector3(OrgScale.x * ratio, OrgScale.y * ratio, OrgScale.z));
}

void UIOption::Start() {
    FindPoint();
}

engine::Vector3 UIOption::FindPoint() {
    engine::Camera* cam = GUICamera.get();
    if (!cam) {
        Debug::LogError("GUICamera is null value");
        return engine::Vector3::zero();
    }
    const engine::Vector3 point = cam->ScreenToWorldPoint(engine::Vector3(
        static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0.0f));
    transform()->set_position(point);
    return point;
}

// ---- UIResize, UiRootCustomAdjustment -------------------------------------------------------------------

void UIResize::Awake() {
    SetHightRatio();
}

void UIResize::SetHightRatio() {
    if (auto* root = GetComponent<engine::ui::UIRoot>()) {
        root->shrinkPortraitUI = false;
        root->manualHeight = 1080;
        root->minimumHeight = 1080;
        root->maximumHeight = 1920;
    }
    if (engine::Camera* cam = uiCamera.get()) {
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        // The larger ratio wins, so the tighter side sets the size: 1080 by 1920 gives 1, and 1440
        // by 1920 gives max(0.75, 1) = 1.
        cam->orthographicSize = std::max(1080.0f / w, 1920.0f / h);
    }
}

void UiRootCustomAdjustment::Awake() {
    mRoot = GetComponent<engine::ui::UIRoot>();
}

void UiRootCustomAdjustment::Start() {
    engine::ui::UIRoot* root = mRoot.get();
    if (!root) return;
    const float h = static_cast<float>(engine::Screen::height());
    const float w = static_cast<float>(engine::Screen::width());
    const float tw = static_cast<float>(targetWidth);
    const float th = static_cast<float>(targetHeight);
    const float height = h / w * tw;
    // The width equals the height times targetWidth / targetHeight. With the 1420 by 800 target, a
    // 1600 by 800 screen gives a height of 710 and a width of 1260.25, rounded to 1260.
    const float width = h / w * tw / (th / tw);
    root->manualHeight = base::RoundToInt(height);
    root->manualWidth = base::RoundToInt(width);
}

// ---- TemplateLink
// ---------------------------------------------------------------------------------------------

std::string TemplateLink::GetLinkTemplate() const {
    if (mLinkObjPath.empty()) return {};
    return UIFrameworkHooks::ResolveTemplate("ui", mLinkObjPath);
}

engine::GameObject* TemplateLink::GetLinkTemplateInstantiate() const {
    const std::string name = GetLinkTemplate();
    return name.empty() ? nullptr : engine::Object::Instantiate(name);
}

// ---- UILayerChange, UIBackComponent
// ------------------------------------------------------------------------------

void UILayerChange::Awake() {
    // Overwrites any LayerIndex set before Awake; a different starting layer belongs in
    // SaveLayerIndex, a later change in LayerIndex.
    LayerIndex = SaveLayerIndex;
}

void UILayerChange::Update() {
    if (gameObject()->layer() != LayerIndex) engine::ui::UITools::SetLayer(gameObject(), LayerIndex);
}

void UIBackComponent::Start() {
    // Registered with the runtime instead of written as an Update, so the check is not tied to the
    // active state it controls and can switch the object back on. The callback can meet a
    // component that is gone, hence the null test.
    engine::Ref<UIBackComponent> self(this);
    callback_ = engine::Runtime::AddFrameCallback(engine::FrameStage::LateUpdate, [self] {
        UIBackComponent* back = self.get();
        if (back && back->gameObject()->activeSelf() != back->Active)
            back->gameObject()->SetActive(back->Active);
    });
}

void UIBackComponent::OnDestroy() {
    // Zero means Start never registered a callback.
    if (callback_ != 0) engine::Runtime::RemoveFrameCallback(callback_);
}

// ---- EUtilUI
// ----------------------------------------------------------------------------------------------------------

bool EUtilUI::IsUnitJobToggle(int32_t jobIndex, EUtil::UnitJobType jobType) {
    using J = EUtil::UnitJobType;
    // The enum has a fixed underlying type, so casting an unlisted index such as 6 or -1 is well
    // defined and lands in default.
    switch (static_cast<UnitJobToggle>(jobIndex)) {
        case UnitJobToggle::All:
            return true;
        case UnitJobToggle::Warrier:
            return jobType == J::Warrior;
        case UnitJobToggle::Berserker:
            return jobType == J::Berserker;
        case UnitJobToggle::Theif:
            return jobType == J::Thief;
        case UnitJobToggle::Archer:
            return jobType == J::Archer;
        case UnitJobToggle::Wizrad:
            return jobType == J::Wizard;
        default:
            return false;
    }
}
