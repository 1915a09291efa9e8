/*
 * Computes the geometry, inherited alpha and visibility of widgets from their size, pivot and
 * place in the hierarchy. Everything positional derives from localRect: corners, centre and
 * collider all follow it, and world versions pass through the transform. Nothing derived is
 * cached, so results follow the current state, except the box collider, which is refitted only at
 * specific moments. Sprites and textures add a natural size, applied through the same setters.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/ui/UIPanel.h"

namespace engine::ui {

// Relies on the enum values forming a three-column grid read from the top left. Right is 5: column
// 2 gives x = 1, row 1 gives y = 0.5. Renumbering Pivot would break this.
Vector2 GetPivotOffset(Pivot pivot) {
    int32_t p = static_cast<int32_t>(pivot);
    float x = (p % 3) * 0.5f;
    float y = 1.0f - (p / 3) * 0.5f;
    return {x, y};
}

// ---- UIRect ------------------------------------------------------------------------------

UIRect* UIRect::parentRect() const {
    const GameObject* go = gameObject();
    for (const GameObject* p = go ? go->parentObject() : nullptr; p; p = p->parentObject()) {
        if (UIRect* r = p->GetComponent<UIRect>()) return r;
    }
    return nullptr;
}

// Each ancestor rect contributes its own alpha once: 0.5 under 0.8 under 0.5 gives 0.2.
float UIRect::finalAlpha() const {
    float a = alpha();
    for (const UIRect* r = parentRect(); r; r = r->parentRect()) a *= r->alpha();
    return a;
}

// ---- UIWidget ----------------------------------------------------------------------------

Component* UIWidget::CloneTo(GameObject& target) const {
    return target.AddComponent<UIWidget>(*this);
}

void UIWidget::set_width(int32_t value) {
    // Clamped before the comparison, so -5 on a widget of width 0 counts as no change.
    value = std::max(0, value);
    if (value == width_) return;
    width_ = value;
    // The collider is fitted before the hook runs, so an override of OnDimensionsChanged finds it
    // up to date.
    if (autoResizeBoxCollider) ResizeCollider();
    OnDimensionsChanged();
}

void UIWidget::set_height(int32_t value) {
    value = std::max(0, value);
    if (value == height_) return;
    height_ = value;
    if (autoResizeBoxCollider) ResizeCollider();
    OnDimensionsChanged();
}

// Changing both sizes fires OnDimensionsChanged twice, the first time with the new width and the
// old height.
void UIWidget::SetDimensions(int32_t w, int32_t h) {
    set_width(w);
    set_height(h);
}

void UIWidget::set_pivot(Pivot value) {
    if (pivot_ == value) return;
    pivot_ = value;
    // The size stays the same but the rectangle shifts around the transform, which moves the
    // collider's centre.
    if (autoResizeBoxCollider) ResizeCollider();
}

// A 100 by 40 widget with pivot TopLeft has offset (0, 1) and yields (0, -40, 100, 0).
Vector4 UIWidget::localRect() const {
    Vector2 po = pivotOffset();
    float x0 = -po.x * static_cast<float>(width_);
    float y0 = -po.y * static_cast<float>(height_);
    return {x0, y0, x0 + static_cast<float>(width_), y0 + static_cast<float>(height_)};
}

std::array<Vector3, 4> UIWidget::localCorners() const {
    Vector4 r = localRect();
    return {Vector3{r.x, r.y, 0.0f}, Vector3{r.x, r.w, 0.0f}, Vector3{r.z, r.w, 0.0f},
            Vector3{r.z, r.y, 0.0f}};
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
    auto c = localCorners();
    const Transform* t = transform();
    for (auto& p : c) p = t->TransformPoint(p);
    return c;
}

Vector3 UIWidget::localCenter() const {
    Vector4 r = localRect();
    return {(r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f, 0.0f};
}

Vector3 UIWidget::worldCenter() const {
    return transform()->TransformPoint(localCenter());
}

UIPanel* UIWidget::panel() const {
    return UIPanel::Find(transform());
}

bool UIWidget::isVisible() const {
    if (!isActiveAndEnabled() || finalAlpha() <= 0.001f) return false;
    Vector3 c = worldCenter();
    // Each search starts at the parent of the panel just tested; starting at the panel itself
    // would find it again and never end. One clipping panel that excludes the centre is enough to
    // hide the widget.
    for (UIPanel* p = panel(); p; p = UIPanel::Find(p->transform()->parent())) {
        if (p->hasClipping() && !p->IsVisible(c)) return false;
    }
    return true;
}

// The centre follows the pivot: 100 by 40 at TopLeft puts it at (50, -20). The box is flat, with
// depth 0.
void UIWidget::ResizeCollider() {
    GameObject* go = gameObject();
    if (!go) return;
    auto* box = go->GetComponent<BoxCollider>();
    if (!box) return;
    box->center = localCenter();
    box->size = {static_cast<float>(width_), static_cast<float>(height_), 0.0f};
}

// Needed because the size setters skip unchanged values, so a widget that keeps its initial size
// would otherwise never have its collider fitted.
void UIWidget::Awake() {
    if (autoResizeBoxCollider) ResizeCollider();
}

// ---- UIAtlas, UISprite, UITexture --------------------------------------------------------

const UIAtlas::Sprite* UIAtlas::GetSprite(std::string_view spriteName) const {
    // The first match wins when names repeat. The pointer refers into the sprites vector, so
    // changing that vector can invalidate it.
    for (const Sprite& s : sprites) {
        if (s.name == spriteName) return &s;
    }
    return nullptr;
}

Component* UISprite::CloneTo(GameObject& target) const {
    return target.AddComponent<UISprite>(*this);
}

bool UISprite::isValid() const {
    return atlas && atlas->GetSprite(spriteName_) != nullptr;
}

void UISprite::set_fillAmount(float value) {
    fillAmount_ = std::clamp(value, 0.0f, 1.0f);
}

void UISprite::MakePixelPerfect() {
    const UIAtlas::Sprite* s = atlas ? atlas->GetSprite(spriteName_) : nullptr;
    // Sliced and tiled sprites keep their size, since they are meant to be stretched or repeated.
    // An unknown sprite name also changes nothing.
    if (s && type != Type::Sliced && type != Type::Tiled) SetDimensions(s->width, s->height);
}

Component* UITexture::CloneTo(GameObject& target) const {
    return target.AddComponent<UITexture>(*this);
}

void UITexture::MakePixelPerfect() {
    if (!mainTexture) return;
    // Only the part shown by uvRect counts: a texture 256 wide with a uvRect width of 0.5 gives
    // 128. A negative uvRect size ends up as 0 in the setters.
    SetDimensions(static_cast<int32_t>(std::lround(mainTexture->width * uvRect.width)),
                  static_cast<int32_t>(std::lround(mainTexture->height * uvRect.height)));
}

}  // namespace engine::ui
