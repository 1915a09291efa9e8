/*
 * Scales the interface root so that activeHeight local units span two units of its parent's space,
 * whatever the screen's resolution. The height comes either from the screen's pixels or from a
 * fixed design size, and is worked out anew on enable, start and every update, so a resized screen
 * is followed. Enabled roots are kept in a shared list.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>

#include "base/CSharpMath.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/GameObject.h"

namespace engine::ui {

namespace {

std::vector<UIRoot*>& LiveRoots() {
    static std::vector<UIRoot*> roots;
    return roots;
}

}  // namespace

// registryIndex_ is left out on purpose: a copy that took over a registered index would be skipped
// by OnEnable and never reach the list.
UIRoot::UIRoot(const UIRoot& other)
    : Behaviour(other),
      scalingStyle(other.scalingStyle),
      manualWidth(other.manualWidth),
      manualHeight(other.manualHeight),
      minimumHeight(other.minimumHeight),
      maximumHeight(other.maximumHeight),
      fitWidth(other.fitWidth),
      fitHeight(other.fitHeight),
      adjustByDPI(other.adjustByDPI),
      shrinkPortraitUI(other.shrinkPortraitUI) {}

UIRoot::~UIRoot() {
    UIRoot::OnDisable();  // never left in the registry
}

Component* UIRoot::CloneTo(GameObject& target) const {
    return target.AddComponent<UIRoot>(*this);
}

UIRoot::Scaling UIRoot::activeScaling() const {
    if (scalingStyle != Scaling::ConstrainedOnMobiles) return scalingStyle;
    RuntimePlatform p = Device::platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer ? Scaling::Constrained
                                                                               : Scaling::Flexible;
}

int32_t UIRoot::activeHeight() const {
    float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    float aspect = sw / sh;
    if (activeScaling() == Scaling::Flexible) {
        float h = sh;
        // Counts in units of 96 per inch: 1080 pixels at 192 dpi become 540.
        if (adjustByDPI && Screen::dpi() > 0.0f) h = h * 96.0f / Screen::dpi();
        if (shrinkPortraitUI && sh > sw) h = h / aspect;
        int32_t lo = std::max(1, minimumHeight);
        // std::clamp needs its lower bound not to exceed the upper one, so a maximum below the
        // minimum is raised to it.
        int32_t hi = std::max(lo, maximumHeight);
        return std::clamp(base::RoundToInt(h), lo, hi);
    }
    float initial = static_cast<float>(manualWidth) / static_cast<float>(std::max(1, manualHeight));
    int32_t h = manualHeight;
    if (fitWidth && fitHeight) {
        // A 1280 by 720 design on a 1024 by 768 screen gets 1280 / 1.333 = 960, so the full width
        // fits; a wider screen keeps 720.
        if (aspect < initial) h = base::RoundToInt(static_cast<float>(manualWidth) / aspect);
    } else if (fitWidth) {
        h = base::RoundToInt(static_cast<float>(manualWidth) / aspect);
    }
    return std::max(1, h);
}

float UIRoot::pixelSizeAdjustment() const {
    // Interface units per screen pixel: an active height of 720 on 1440 pixels gives 0.5.
    return static_cast<float>(activeHeight()) / static_cast<float>(Screen::height());
}

float UIRoot::GetPixelSizeAdjustment(const GameObject* go) {
    const UIRoot* r = go ? go->GetComponentInParent<UIRoot>() : nullptr;
    return r ? r->pixelSizeAdjustment() : 1.0f;
}

void UIRoot::UpdateScale() {
    float s = 2.0f / static_cast<float>(activeHeight());
    Vector3 scale{s, s, s};
    // Written only on a difference, since this runs on every update.
    if (!(transform()->localScale() == scale)) transform()->set_localScale(scale);
}

const std::vector<UIRoot*>& UIRoot::list() {
    return LiveRoots();
}

void UIRoot::OnEnable() {
    // The index serves only as a registered flag; it keeps a repeated enable from listing the root
    // twice.
    if (registryIndex_ < 0) {
        registryIndex_ = 1;
        LiveRoots().push_back(this);
    }
    UpdateScale();
}

void UIRoot::Start() {
    UpdateScale();
}

void UIRoot::Update() {
    UpdateScale();
}

void UIRoot::OnDisable() {
    if (registryIndex_ < 0) return;
    registryIndex_ = -1;
    auto& r = LiveRoots();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace engine::ui
