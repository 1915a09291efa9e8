#include "engine/ui/UIPanel.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITools.h"

namespace engine::ui {

namespace {

std::vector<UIPanel*>& LivePanels() {
    static std::vector<UIPanel*> panels;
    return panels;
}

int64_t gEnableSerial = 0;

// Find's answers, kept while the tree and the panels stay as they were: a hit test asks for the
// panel of every collider under the point and of each panel above it, a walk up the parents with
// a component search on each. Any panel made, enabled, disabled or destroyed, and any change of
// the tree (a parent, an activeness, an object destroyed), empties it.
uint64_t gPanelSerial = 0;
struct FoundPanel {
    const GameObject* go = nullptr;
    UIPanel* panel = nullptr;
    uint64_t tree = 0;
    uint64_t panels = 0;
};
constexpr size_t kFoundPanels = 1024;
FoundPanel gFound[kFoundPanels];

size_t FoundSlot(const GameObject* go) {
    const auto v = reinterpret_cast<uintptr_t>(go);
    return static_cast<size_t>((v >> 4) ^ (v >> 14)) & (kFoundPanels - 1);
}

// The layer an unnamed panel draws on: the screens' own.
constexpr std::string_view kBaseLayer = "UIBase";

}  // namespace

UIPanel::UIPanel() {
    ++gPanelSerial;
}

UIPanel::UIPanel(const UIPanel& other)
    : UIRect(other),
      sortingOrder(other.sortingOrder),
      sortingLayerName(other.sortingLayerName),
      followsOuterPanel(other.followsOuterPanel),
      clipping(other.clipping),
      baseClipRegion(other.baseClipRegion),
      clipOffset(other.clipOffset),
      clipSoftness(other.clipSoftness),
      softBorderPadding(other.softBorderPadding),
      alpha_(other.alpha_),
      depth_(other.depth_) {
    ++gPanelSerial;
}

UIPanel::~UIPanel() {
    UIPanel::OnDisable();  // never left in the registry
    ++gPanelSerial;
}

Component* UIPanel::CloneTo(GameObject& target) const {
    return target.AddComponent<UIPanel>(*this);
}

void UIPanel::set_alpha(float value) {
    alpha_ = std::clamp(value, 0.0f, 1.0f);
}

Vector4 UIPanel::finalClipRegion() const {
    if (clipping != Clipping::None) {
        return {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.z,
                baseClipRegion.w};
    }
    // No clipping: the screen, as the camera that draws the panel sees it.
    const Transform* t = transform();
    if (Camera* cam = UITools::FindCameraForLayer(gameObject()->layer())) {
        Vector3 a = t->InverseTransformPoint(cam->ViewportToWorldPoint({0.0f, 0.0f, 0.0f}));
        Vector3 b = t->InverseTransformPoint(cam->ViewportToWorldPoint({1.0f, 1.0f, 0.0f}));
        return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
    float adj = UIRoot::GetPixelSizeAdjustment(gameObject());
    return {0.0f, 0.0f, static_cast<float>(Screen::width()) * adj,
            static_cast<float>(Screen::height()) * adj};
}

Vector2 UIPanel::GetViewSize() const {
    Vector4 r = finalClipRegion();
    return {r.z, r.w};
}

std::array<Vector3, 4> UIPanel::localCorners() const {
    Vector4 r = finalClipRegion();
    float x0 = r.x - r.z * 0.5f, x1 = r.x + r.z * 0.5f, y0 = r.y - r.w * 0.5f, y1 = r.y + r.w * 0.5f;
    return {Vector3{x0, y0, 0.0f}, Vector3{x0, y1, 0.0f}, Vector3{x1, y1, 0.0f}, Vector3{x1, y0, 0.0f}};
}

std::array<Vector3, 4> UIPanel::worldCorners() const {
    auto c = localCorners();
    const Transform* t = transform();
    for (auto& p : c) p = t->TransformPoint(p);
    return c;
}

bool UIPanel::IsVisible(Vector3 worldPoint) const {
    if (!hasClipping()) return true;
    Vector3 p = transform()->InverseTransformPoint(worldPoint);
    Vector4 r = finalClipRegion();
    constexpr float kEdge = 1e-3f;
    return std::fabs(p.x - r.x) <= r.z * 0.5f + kEdge && std::fabs(p.y - r.y) <= r.w * 0.5f + kEdge;
}

bool UIPanel::IsVisible(const UIWidget& widget) const {
    return IsVisible(widget.worldCenter());
}

Vector3 UIPanel::CalculateConstrainOffset(Vector2 min, Vector2 max) const {
    Vector4 r = finalClipRegion();
    Vector2 areaMin{r.x - r.z * 0.5f, r.y - r.w * 0.5f};
    Vector2 areaMax{r.x + r.z * 0.5f, r.y + r.w * 0.5f};
    if (softBorderPadding && clipping == Clipping::SoftClip) {
        areaMin = areaMin + clipSoftness;
        areaMax = areaMax - clipSoftness;
    }
    auto axis = [](float lo, float hi, float aLo, float aHi) {
        if (hi - lo > aHi - aLo) {
            // Larger than the area: it must cover the area.
            if (lo > aLo) return aLo - lo;
            if (hi < aHi) return aHi - hi;
            return 0.0f;
        }
        // Smaller: it must lie inside.
        if (lo < aLo) return aLo - lo;
        if (hi > aHi) return aHi - hi;
        return 0.0f;
    };
    return {axis(min.x, max.x, areaMin.x, areaMax.x), axis(min.y, max.y, areaMin.y, areaMax.y), 0.0f};
}

const std::vector<std::string_view>& UIPanel::SortingLayers() {
    // "Default" lies under the interface (a video waiting below it); the screens draw on
    // "UIBase" with their particles and models above them; popups and their models above those,
    // and "UIPopupUpUP" over everything (the loading box, a video played over the popups).
    static const std::vector<std::string_view> layers{"Default",     "UIBase",    "UIPartice",  "UIUp",
                                                      "UIPopupBase", "UIPopupUp", "UIPopupUpUP"};
    return layers;
}

int32_t UIPanel::SortingLayerRank(std::string_view name) {
    const auto& layers = SortingLayers();
    if (name.empty()) name = kBaseLayer;
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it == layers.end()) {
        static std::set<std::string, std::less<>> logged;
        if (logged.insert(std::string(name)).second)
            EngineLog::Write(LogType::Warning, "UIPanel: no sorting layer \"" + std::string(name) + "\"", "");
        it = std::find(layers.begin(), layers.end(), kBaseLayer);
    }
    return static_cast<int32_t>(it - layers.begin());
}

const UIPanel* UIPanel::drawnWith() const {
    const UIPanel* p = this;
    while (p->followsOuterPanel) {
        const Transform* parent = p->transform()->parent();
        const UIPanel* outer = parent ? Find(parent) : nullptr;
        if (!outer) break;
        p = outer;
    }
    return p;
}

UIPanel::SortKey UIPanel::sortKey() const {
    const UIPanel* p = drawnWith();
    return {SortingLayerRank(p->sortingLayerName), p->sortingOrder, p->depth_};
}

void UIPanel::set_depth(int32_t value) {
    Pin();
    depth_ = value;
}

void UIPanel::Pin() {
    if (!followsOuterPanel) return;
    const UIPanel* from = drawnWith();
    sortingLayerName = from->sortingLayerName;
    sortingOrder = from->sortingOrder;
    depth_ = from->depth_;
    followsOuterPanel = false;
}

UIPanel* UIPanel::Find(const Transform* t) {
    const GameObject* const from = t ? t->gameObject() : nullptr;
    if (!from) return nullptr;
    FoundPanel& kept = gFound[FoundSlot(from)];
    if (kept.go == from && kept.tree == detail::treeGeneration && kept.panels == gPanelSerial) return kept.panel;
    UIPanel* found = nullptr;
    for (const GameObject* go = from; go && !found; go = go->parentObject()) found = go->GetComponent<UIPanel>();
    kept = {from, found, detail::treeGeneration, gPanelSerial};
    return found;
}

const std::vector<UIPanel*>& UIPanel::list() {
    return LivePanels();
}

void UIPanel::OnEnable() {
    if (registryIndex_ >= 0) return;
    registryIndex_ = 1;
    enableSerial_ = ++gEnableSerial;
    ++gPanelSerial;
    LivePanels().push_back(this);
}

void UIPanel::OnDisable() {
    if (registryIndex_ < 0) return;
    registryIndex_ = -1;
    ++gPanelSerial;
    auto& r = LivePanels();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace engine::ui
