#include "engine/ui/UICamera.h"

#include <algorithm>
#include <exception>
#include <map>
#include <tuple>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

namespace {

std::vector<UICamera*>& LiveCameras() {
    static std::vector<UICamera*> cams;
    return cams;
}

// Pointer states by touch id; entries stay (a std::map keeps their addresses).
std::map<int32_t, MouseOrTouch>& Pointers() {
    static std::map<int32_t, MouseOrTouch> pointers;
    return pointers;
}

Ref<GameObject> gHovered;
Ref<GameObject> gSelected;
RaycastHit gLastHit;
Vector2 gLastMouse{-1.0f, -1.0f};
bool gMouseDown = false;

struct Thresholds {
    float drag;
    float click;
};

Thresholds ThresholdsFor(int32_t touchId) {
    UICamera* h = UICamera::eventHandler();
    if (touchId < 0) return {h ? h->mouseDragThreshold : 4.0f, h ? h->mouseClickThreshold : 10.0f};
    return {h ? h->touchDragThreshold : 40.0f, h ? h->touchClickThreshold : 40.0f};
}

// The rank of a hit among the others, the order they are drawn in: the key of the panel it is
// drawn with (sorting layer, sorting order, depth), the later enabled of tied panels, then the
// widget's depth. A hit that cannot take touches (an invisible widget, clipped away) has none.
using HitRank = std::tuple<UIPanel::SortKey, int64_t, int32_t>;

// The greatest depth of the enabled widgets of the active objects from go down (any: one was
// met). A hit test ranks every collider under the point, often a whole screen's: no list is made.
void DeepestWidgetBelow(const GameObject* go, int32_t& depth, bool& any) {
    if (!go->activeInHierarchy()) return;
    for (const auto& c : go->components()) {
        const auto* w = dynamic_cast<const UIWidget*>(c.get());
        if (!w || !w->enabled()) continue;
        depth = any ? std::max(depth, w->depth()) : w->depth();
        any = true;
    }
    for (const auto& child : go->children()) DeepestWidgetBelow(child.get(), depth, any);
}

// The panel part of a hit's rank: the key of the panel it is drawn with, then the later enabled
// of tied panels. Cheap next to the rest (the widget checks, the clipping, the depth below a
// collider without a widget), so a hit whose panel ranks below the best so far stops here.
using PanelRank = std::tuple<UIPanel::SortKey, int64_t>;

PanelRank PanelRankOf(const UIPanel* panel) {
    const UIPanel* drawnWith = panel ? panel->drawnWith() : nullptr;
    return {drawnWith ? drawnWith->sortKey() : UIPanel::SortKey{UIPanel::SortingLayerRank({}), 0, 0},
            drawnWith ? drawnWith->enableSerial() : 0};
}

// The widget depth part of a hit's rank: its own widget's, or for a collider without a widget of
// its own the deepest of the widgets below it. Answers false for a widget switched off.
bool DepthOf(GameObject* go, const UIWidget*& widget, int32_t& depth) {
    depth = 0;
    if ((widget = go->GetComponent<UIWidget>())) {
        if (!widget->isActiveAndEnabled()) return false;
        depth = widget->depth();
        return true;
    }
    bool any = false;
    DeepestWidgetBelow(go, depth, any);
    return true;
}

// Whether a hit can take touches: not invisible, not clipped away. Asked only of a hit that would
// rank above the best so far (the walks up the parents it takes are the hit test's dearest part).
bool TakesTouches(const RaycastHit& hit, GameObject* go, UIPanel* panel, const UIWidget* widget) {
    if (widget) {
        if (widget->finalAlpha() <= 0.001f) return false;
    } else if (const UIRect* r = go->GetComponentInParent<UIRect>(); r && r->finalAlpha() <= 0.001f) {
        return false;
    }
    for (UIPanel* p = panel; p; p = UIPanel::Find(p->transform()->parent())) {
        if (p->hasClipping() && !p->IsVisible(hit.point)) return false;
    }
    return true;
}

void ClearDispatch() {
    UICamera::currentTouch = nullptr;
    UICamera::currentTouchID = -100;
    UICamera::currentCamera = nullptr;
}

}  // namespace

MouseOrTouch* UICamera::currentTouch = nullptr;
int32_t UICamera::currentTouchID = -100;
Camera* UICamera::currentCamera = nullptr;
Vector2 UICamera::lastEventPosition;

UICamera::UICamera(const UICamera& other)
    : Behaviour(other),
      eventReceiverMask(other.eventReceiverMask),
      useMouse(other.useMouse),
      useTouch(other.useTouch),
      mouseDragThreshold(other.mouseDragThreshold),
      mouseClickThreshold(other.mouseClickThreshold),
      touchDragThreshold(other.touchDragThreshold),
      touchClickThreshold(other.touchClickThreshold),
      rangeDistance(other.rangeDistance) {}

UICamera::~UICamera() {
    UICamera::OnDisable();  // never left in the registry
}

Component* UICamera::CloneTo(GameObject& target) const {
    return target.AddComponent<UICamera>(*this);
}

Camera* UICamera::cachedCamera() const {
    return GetComponent<Camera>();
}

GameObject* UICamera::hoveredObject() {
    return gHovered.get();
}

const RaycastHit& UICamera::lastHit() {
    return gLastHit;
}

GameObject* UICamera::selectedObject() {
    return gSelected.get();
}

void UICamera::set_selectedObject(GameObject* go) {
    GameObject* old = gSelected.get();
    if (old == go) return;
    gSelected = Ref<GameObject>(go);
    if (old) Notify(old, [](UIEventHandler& h) { h.OnSelect(false); });
    // A deselection handler may have chosen another object; only announce the one still chosen.
    if (go && gSelected.get() == go) Notify(go, [](UIEventHandler& h) { h.OnSelect(true); });
}

bool UICamera::isDragging() {
    for (const auto& [id, t] : Pointers()) {
        if (t.isDown && t.dragStarted) return true;
    }
    return false;
}

bool UICamera::IsPressed(const GameObject* go) {
    if (!go) return false;
    for (const auto& [id, t] : Pointers()) {
        if (t.isDown && t.pressed.get() == go) return true;
    }
    return false;
}

GameObject* UICamera::HitTest(Vector2 screenPos, RaycastHit* outHit, Camera** outCamera) {
    for (UICamera* ui : list()) {
        Camera* cam = ui->cachedCamera();
        if (!cam || !cam->isActiveAndEnabled()) continue;
        if (!cam->pixelRect().Contains(screenPos)) continue;
        Ray ray = cam->ScreenPointToRay({screenPos.x, screenPos.y, 0.0f});
        float dist = ui->rangeDistance > 0.0f ? ui->rangeDistance : cam->farClipPlane - cam->nearClipPlane;
        int32_t mask = cam->cullingMask & ui->eventReceiverMask;
        std::vector<RaycastHit> hits = Physics::RaycastAll(ray, dist, mask);
        const RaycastHit* best = nullptr;
        HitRank bestRank{};
        for (const RaycastHit& h : hits) {
            GameObject* go = h.gameObject();
            if (!go) continue;
            UIPanel* panel = UIPanel::Find(go->transform());
            const PanelRank panelRank = PanelRankOf(panel);
            // Below the best on its panel alone: whatever its depth, it cannot be drawn on top.
            if (best && panelRank < PanelRank{std::get<0>(bestRank), std::get<1>(bestRank)}) continue;
            const UIWidget* widget = nullptr;
            int32_t depth = 0;
            if (!DepthOf(go, widget, depth)) continue;
            const HitRank rank{std::get<0>(panelRank), std::get<1>(panelRank), depth};
            // Hits are nearest first, so on equal rank the nearer one stays.
            if (best && !(rank > bestRank)) continue;
            if (TakesTouches(h, go, panel, widget)) {
                best = &h;
                bestRank = rank;
            }
        }
        if (best) {
            if (outHit) *outHit = *best;
            if (outCamera) *outCamera = cam;
            return best->gameObject();
        }
    }
    if (outHit) *outHit = RaycastHit{};
    if (outCamera) *outCamera = nullptr;
    return nullptr;
}

bool UICamera::Raycast(Vector2 screenPos) {
    RaycastHit hit;
    GameObject* go = HitTest(screenPos, &hit, nullptr);
    gHovered = Ref<GameObject>(go);
    gLastHit = hit;
    return go != nullptr;
}

void UICamera::Notify(GameObject* go, const std::function<void(UIEventHandler&)>& event) {
    if (!go || !go->activeInHierarchy()) return;
    Ref<GameObject> alive(go);
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components()) {
        if (dynamic_cast<UIEventHandler*>(c.get())) targets.emplace_back(c.get());
    }
    for (const auto& ref : targets) {
        Component* c = ref.get();
        if (!c) continue;
        auto* b = dynamic_cast<Behaviour*>(c);
        if (b && !b->isActiveAndEnabled()) continue;
        try {
            event(*dynamic_cast<UIEventHandler*>(c));
        } catch (const std::exception& e) {
            EngineLog::Write(LogType::Exception, std::string("UICamera event: ") + e.what(),
                             alive ? go->name() : "");
        } catch (...) {
            EngineLog::Write(LogType::Exception, "UICamera event: unknown exception");
        }
        if (!alive || !go->activeInHierarchy()) break;
    }
}

void UICamera::ProcessPress(int32_t touchId, Vector2 pos) {
    MouseOrTouch& t = Pointers()[touchId];
    if (t.isDown) ProcessRelease(touchId, t.pos);
    t = MouseOrTouch{};
    t.touchId = touchId;
    t.pos = t.lastPos = pos;
    t.isDown = true;
    t.pressTime = Time::realtimeSinceStartup();
    t.clickNotification = ClickNotification::BasedOnDelta;

    RaycastHit hit;
    Camera* cam = nullptr;
    GameObject* go = HitTest(pos, &hit, &cam);
    gHovered = Ref<GameObject>(go);
    gLastHit = hit;
    t.current = Ref<GameObject>(go);
    t.last = t.current;
    t.pressed = t.current;
    t.pressedCam = Ref<Camera>(cam);

    currentTouch = &t;
    currentTouchID = touchId;
    currentCamera = cam;
    lastEventPosition = pos;
    if (go) Notify(go, [](UIEventHandler& h) { h.OnPress(true); });
    // Pressing elsewhere moves the selection (a text field loses its focus).
    set_selectedObject(t.pressed.get());
    ClearDispatch();
}

void UICamera::ProcessMove(int32_t touchId, Vector2 pos) {
    auto it = Pointers().find(touchId);
    lastEventPosition = pos;
    if (it == Pointers().end() || !it->second.isDown) return;
    MouseOrTouch& t = it->second;
    t.lastPos = t.pos;
    t.pos = pos;
    t.delta = pos - t.lastPos;
    if (t.delta == Vector2::zero()) return;
    t.totalDelta = t.totalDelta + t.delta;

    RaycastHit hit;
    Camera* cam = nullptr;
    GameObject* over = HitTest(pos, &hit, &cam);
    gHovered = Ref<GameObject>(over);
    gLastHit = hit;
    t.current = Ref<GameObject>(over);

    currentTouch = &t;
    currentTouchID = touchId;
    currentCamera = t.pressedCam ? t.pressedCam.get() : cam;
    Vector2 delta = t.delta;
    if (!t.dragStarted && t.pressed && t.totalDelta.magnitude() > ThresholdsFor(touchId).drag) {
        t.dragStarted = true;
        t.dragged = t.pressed;
        Notify(t.dragged.get(), [](UIEventHandler& h) { h.OnDragStart(); });
        t.last = t.current;
        if (GameObject* o = t.current.get(); o && o != t.dragged.get()) {
            GameObject* d = t.dragged.get();
            Notify(o, [d](UIEventHandler& h) { h.OnDragOver(d); });
        }
    }
    if (t.dragStarted && t.dragged) {
        if (t.current.get() != t.last.get()) {
            GameObject* d = t.dragged.get();
            Notify(t.last.get(), [d](UIEventHandler& h) { h.OnDragOut(d); });
            Notify(t.current.get(), [d](UIEventHandler& h) { h.OnDragOver(d); });
            t.last = t.current;
        }
        Notify(t.dragged.get(), [delta](UIEventHandler& h) { h.OnDrag(delta); });
    }
    ClearDispatch();
}

void UICamera::ProcessRelease(int32_t touchId, Vector2 pos) {
    auto it = Pointers().find(touchId);
    if (it == Pointers().end() || !it->second.isDown) return;
    if (!(it->second.pos == pos)) ProcessMove(touchId, pos);
    MouseOrTouch& t = Pointers()[touchId];
    if (!t.isDown) return;

    RaycastHit hit;
    Camera* cam = nullptr;
    GameObject* over = HitTest(pos, &hit, &cam);
    gHovered = Ref<GameObject>(over);
    gLastHit = hit;
    t.current = Ref<GameObject>(over);

    currentTouch = &t;
    currentTouchID = touchId;
    currentCamera = t.pressedCam ? t.pressedCam.get() : cam;
    lastEventPosition = pos;
    bool dragged = t.dragStarted && t.dragged;
    if (dragged) {
        GameObject* d = t.dragged.get();
        if (t.last && t.last.get() != d) Notify(t.last.get(), [d](UIEventHandler& h) { h.OnDragOut(d); });
        Notify(d, [](UIEventHandler& h) { h.OnDragEnd(); });
    }
    if (t.pressed) Notify(t.pressed.get(), [](UIEventHandler& h) { h.OnPress(false); });
    Thresholds th = ThresholdsFor(touchId);
    bool click =
        t.pressed && t.pressed.get() == t.current.get() &&
        (t.clickNotification == ClickNotification::Always ||
         (t.clickNotification == ClickNotification::BasedOnDelta && t.totalDelta.magnitude() < th.click));
    if (click) Notify(t.pressed.get(), [](UIEventHandler& h) { h.OnClick(); });
    if (dragged && t.current && t.dragged && t.current.get() != t.dragged.get()) {
        GameObject* d = t.dragged.get();
        Notify(t.current.get(), [d](UIEventHandler& h) { h.OnDrop(d); });
    }
    t.isDown = false;
    t.dragStarted = false;
    t.pressed.reset();
    t.dragged.reset();
    t.last.reset();
    ClearDispatch();
}

void UICamera::CancelAll() {
    for (auto& [id, t] : Pointers()) {
        if (!t.isDown) continue;
        t.clickNotification = ClickNotification::None;
        ProcessRelease(id, t.pos);
    }
}

UICamera* UICamera::FindCameraForLayer(int32_t layer) {
    for (UICamera* ui : list()) {
        Camera* c = ui->cachedCamera();
        if (c && c->DrawsLayer(layer)) return ui;
    }
    return nullptr;
}

std::vector<UICamera*> UICamera::list() {
    std::vector<UICamera*> out = LiveCameras();
    // Deepest first, equal depths in the order they came: an insertion sort, as a stable sort's
    // buffer costs more than the sort for the few cameras a scene has (hit tests ask every look).
    const auto depthOf = [](const UICamera* ui) {
        const Camera* c = ui->cachedCamera();
        return c ? c->depth : 0.0f;
    };
    for (size_t i = 1; i < out.size(); ++i) {
        UICamera* moving = out[i];
        const float depth = depthOf(moving);
        size_t j = i;
        for (; j > 0 && depthOf(out[j - 1]) < depth; --j) out[j] = out[j - 1];
        out[j] = moving;
    }
    return out;
}

UICamera* UICamera::eventHandler() {
    auto l = list();
    return l.empty() ? nullptr : l.front();
}

void UICamera::OnEnable() {
    if (registryIndex_ >= 0) return;
    registryIndex_ = 1;
    LiveCameras().push_back(this);
}

void UICamera::OnDisable() {
    if (registryIndex_ < 0) return;
    registryIndex_ = -1;
    auto& r = LiveCameras();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void UICamera::Update() {
    if (eventHandler() != this) return;
    Ref<UICamera> self(this);
    bool touched = false;
    if (useTouch) {
        int32_t n = Input::touchCount();
        for (int32_t i = 0; i < n; ++i) {
            Touch touch = Input::GetTouch(i);
            touched = true;
            switch (touch.phase) {
                case TouchPhase::Began:
                    ProcessPress(touch.fingerId, touch.position);
                    break;
                case TouchPhase::Moved:
                    ProcessMove(touch.fingerId, touch.position);
                    break;
                case TouchPhase::Stationary:
                    break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled:
                    ProcessRelease(touch.fingerId, touch.position);
                    break;
            }
            if (!self) return;
        }
    }
    if (useMouse && !touched) {
        Vector3 m = Input::mousePosition();
        Vector2 pos{m.x, m.y};
        if (Input::GetMouseButtonDown(0)) {
            ProcessPress(-1, pos);
            gMouseDown = true;
        } else if (gMouseDown && !(pos == gLastMouse)) {
            ProcessMove(-1, pos);
        }
        if (Input::GetMouseButtonUp(0) && gMouseDown) {
            ProcessRelease(-1, pos);
            gMouseDown = false;
        }
        gLastMouse = pos;
        float wheel = Input::GetAxis("Mouse ScrollWheel");
        if (wheel != 0.0f) {
            if (GameObject* go = HitTest(pos)) Notify(go, [wheel](UIEventHandler& h) { h.OnScroll(wheel); });
        }
    }
}

void UICamera::ResetForTests() {
    Pointers().clear();
    gHovered.reset();
    gSelected.reset();
    gLastHit = RaycastHit{};
    gLastMouse = {-1.0f, -1.0f};
    gMouseDown = false;
    ClearDispatch();
    lastEventPosition = Vector2::zero();
}

// ---- UIEventListener -----------------------------------------------------------------------

Component* UIEventListener::CloneTo(GameObject& target) const {
    return target.AddComponent<UIEventListener>(*this);
}

UIEventListener* UIEventListener::Get(GameObject* go) {
    if (!go) return nullptr;
    if (auto* l = go->GetComponent<UIEventListener>()) return l;
    return go->AddComponent<UIEventListener>();
}

void UIEventListener::OnPress(bool isPressed) {
    if (onPress) onPress(gameObject(), isPressed);
}
void UIEventListener::OnClick() {
    if (onClick) onClick(gameObject());
}
void UIEventListener::OnSelect(bool selected) {
    if (onSelect) onSelect(gameObject(), selected);
}
void UIEventListener::OnDragStart() {
    if (onDragStart) onDragStart(gameObject());
}
void UIEventListener::OnDrag(Vector2 delta) {
    if (onDrag) onDrag(gameObject(), delta);
}
void UIEventListener::OnDragEnd() {
    if (onDragEnd) onDragEnd(gameObject());
}
void UIEventListener::OnDrop(GameObject* dragged) {
    if (onDrop) onDrop(gameObject(), dragged);
}
void UIEventListener::OnDragOver(GameObject* dragged) {
    if (onDragOver) onDragOver(gameObject(), dragged);
}
void UIEventListener::OnDragOut(GameObject* dragged) {
    if (onDragOut) onDragOut(gameObject(), dragged);
}

}  // namespace engine::ui
