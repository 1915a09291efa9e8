// The toolkit's event system. A UICamera on a camera's object turns touches and the mouse
// into widget events: each press is hit-tested (a ray from the camera through the point,
// against the enabled colliders of the layers the camera draws and listens to; among the
// hits, the one whose widget is visible and drawn on top wins: panel sorting order, then
// panel depth, then widget depth, then nearness; cameras of higher depth are tried first).
//
// Events go to the components of the object that was hit that implement UIEventHandler
// (enabled behaviours on active objects), in component order:
//   press:   OnPress(true) to the hit object (it becomes `pressed`), selection moves to it
//            (OnSelect(false) to the old, OnSelect(true) to the new);
//   move:    after the pointer has moved more than the drag threshold from where it went
//            down, OnDragStart to the pressed object (now `dragged`), then OnDrag(delta) with
//            each movement in screen pixels; OnDragOver / OnDragOut to objects under the
//            pointer while dragging;
//   release: OnDragEnd to the dragged object, OnPress(false) to the pressed one, OnClick
//            to it when the pointer is still over it and the touch counts as a click (see
//            clickNotification), then OnDrop(dragged) to the object under the pointer.
// A handler may destroy anything, its own object included: dispatch holds Refs and stops
// for an object that is gone.
//
// Touch ids: −1 for the left mouse button, 0 and up for fingers. Processing runs in the
// Update of the first enabled UICamera (the event handler), and UIDriver calls the same
// entry points (ProcessPress, ProcessMove, ProcessRelease) directly.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Physics.h"
#include "engine/Ref.h"

namespace engine::ui {

// Implemented (besides Behaviour) by components that take widget events.
class UIEventHandler {
public:
    virtual ~UIEventHandler() = default;
    virtual void OnPress(bool isPressed) { (void)isPressed; }
    virtual void OnClick() {}
    virtual void OnSelect(bool selected) { (void)selected; }
    virtual void OnDragStart() {}
    virtual void OnDrag(Vector2 delta) { (void)delta; }
    virtual void OnDragOver(GameObject* dragged) { (void)dragged; }
    virtual void OnDragOut(GameObject* dragged) { (void)dragged; }
    virtual void OnDragEnd() {}
    virtual void OnDrop(GameObject* dragged) { (void)dragged; }
    virtual void OnScroll(float delta) { (void)delta; }
};

enum class ClickNotification : int32_t {
    None = 0,          // no click at release (set by drags that must not click)
    Always = 1,        // a click however far the pointer moved
    BasedOnDelta = 2,  // a click while the pointer moved less than the click threshold
};

// One pointer's state.
struct MouseOrTouch {
    int32_t touchId = 0;
    Vector2 pos;              // screen pixels
    Vector2 lastPos;          // before the last movement
    Vector2 delta;            // the last movement
    Vector2 totalDelta;       // since it went down
    Ref<GameObject> current;  // under the pointer
    Ref<GameObject> pressed;
    Ref<GameObject> dragged;
    Ref<GameObject> last;  // under the pointer at the last movement (drag over/out)
    Ref<Camera> pressedCam;
    float pressTime = 0.0f;  // unscaled time of the press
    bool dragStarted = false;
    bool isDown = false;
    ClickNotification clickNotification = ClickNotification::Always;
};

class UICamera : public Behaviour {
public:
    UICamera() = default;
    UICamera(const UICamera& other);
    ~UICamera() override;
    Component* CloneTo(GameObject& target) const override;

    int32_t eventReceiverMask = -1;  // layers it listens to (with the camera's culling mask)
    bool useMouse = true;
    bool useTouch = true;
    // In screen pixels.
    float mouseDragThreshold = 4.0f;
    float mouseClickThreshold = 10.0f;
    float touchDragThreshold = 40.0f;
    float touchClickThreshold = 40.0f;
    // Ray length; 0 or less: the camera's far minus near clip distance.
    float rangeDistance = -1.0f;

    Camera* cachedCamera() const;

    // ---- state of the event being dispatched ----------------------------------------------
    // The pointer whose event is being dispatched (null outside dispatch).
    static MouseOrTouch* currentTouch;
    static int32_t currentTouchID;
    // The camera that hit-tested the current event.
    static Camera* currentCamera;
    // The last pointer position processed, in screen pixels.
    static Vector2 lastEventPosition;
    // The object under the pointer at the last hit test (null when none).
    static GameObject* hoveredObject();
    static const RaycastHit& lastHit();
    static GameObject* selectedObject();
    static void set_selectedObject(GameObject* go);
    // A drag is under way for some pointer.
    static bool isDragging();
    static bool IsPressed(const GameObject* go);

    // ---- hit testing --------------------------------------------------------------------
    // Sets hoveredObject and lastHit; false when nothing is hit.
    static bool Raycast(Vector2 screenPos);
    // The object a press at screenPos would reach, or nullptr (changes no state).
    static GameObject* HitTest(Vector2 screenPos, RaycastHit* hit = nullptr, Camera** camera = nullptr);

    // ---- the event entry points -----------------------------------------------------------
    static void ProcessPress(int32_t touchId, Vector2 screenPos);
    static void ProcessMove(int32_t touchId, Vector2 screenPos);
    static void ProcessRelease(int32_t touchId, Vector2 screenPos);
    // Ends every pointer without clicks (application paused, tests).
    static void CancelAll();

    // Sends one event to the handlers on go.
    static void Notify(GameObject* go, const std::function<void(UIEventHandler&)>& event);

    // The UICamera whose camera draws layer, highest depth first; nullptr when none.
    static UICamera* FindCameraForLayer(int32_t layer);
    // The enabled UICameras, highest camera depth first.
    static std::vector<UICamera*> list();
    // The one that processes input (the first of list()).
    static UICamera* eventHandler();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Clears the static state (tests).
    static void ResetForTests();

private:
    int32_t registryIndex_ = -1;
};

// Code-bound listeners on an object (instead of a component of one's own).
class UIEventListener final : public Behaviour, public UIEventHandler {
public:
    UIEventListener() = default;
    UIEventListener(const UIEventListener& other) = default;
    Component* CloneTo(GameObject& target) const override;

    std::function<void(GameObject*)> onClick;
    std::function<void(GameObject*, bool)> onPress;
    std::function<void(GameObject*, bool)> onSelect;
    std::function<void(GameObject*)> onDragStart;
    std::function<void(GameObject*, Vector2)> onDrag;
    std::function<void(GameObject*)> onDragEnd;
    std::function<void(GameObject*, GameObject*)> onDrop;
    std::function<void(GameObject*, GameObject*)> onDragOver;
    std::function<void(GameObject*, GameObject*)> onDragOut;

    // The listener on go, added when absent.
    static UIEventListener* Get(GameObject* go);

    void OnPress(bool isPressed) override;
    void OnClick() override;
    void OnSelect(bool selected) override;
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;
    void OnDrop(GameObject* dragged) override;
    void OnDragOver(GameObject* dragged) override;
    void OnDragOut(GameObject* dragged) override;
};

}  // namespace engine::ui
