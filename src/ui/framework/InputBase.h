// Touch input components. InputBase turns raw touches (on phones) or the mouse (elsewhere) into
// click and drag events with a per-frame move vector, and moves a look-at point inside a
// rectangle; other components subscribe to its events. UISpinMouse turns horizontal drags on a
// widget into a turn of a model about the vertical axis (character previews).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UICamera.h"

class InputBase : public engine::MonoBehaviour {
public:
    using InputHandler = std::function<void()>;
    using InputMoveHandler = std::function<void(engine::Vector3 move)>;

    // Subscriber lists of the events the virtual operations of the same names raise. Handlers
    // may subscribe or unsubscribe (themselves included) while an event runs.
    template <class Handler>
    class Event {
    public:
        int64_t Add(Handler h) {
            entries_.push_back({++lastId_, std::move(h)});
            return lastId_;
        }
        void Remove(int64_t id) {
            for (auto it = entries_.begin(); it != entries_.end(); ++it)
                if (it->first == id) {
                    entries_.erase(it);
                    return;
                }
        }
        bool empty() const { return entries_.empty(); }
        template <class... A>
        void Raise(A... args) const {
            auto snapshot = entries_;
            for (auto& [id, h] : snapshot)
                if (h) h(args...);
        }

    private:
        std::vector<std::pair<int64_t, Handler>> entries_;
        int64_t lastId_ = 0;
    };

    Event<InputHandler> onClick;
    Event<InputHandler> onDragBegin;
    Event<InputHandler> onDragEnd;
    Event<InputMoveHandler> onDragMove;

    bool m_IsMoving = false;
    bool m_LBtnDown = false;  // the pointer was down in the previous frame
    engine::Vector3 TargetLookAtPosition;
    engine::Rect MoveRecv;  // bounds TargetLookAtPosition's x and z; a width of 0 or less: unbounded
    float LookAtVelocity = 8.0f;
    engine::Ref<engine::Camera> MyCamera;
    engine::Vector2 NewTouchedPosition;
    engine::Vector2 OldTouchedPosition;
    bool FreezeUserInput = false;
    bool KeepEyeOnTargetUnit = false;
    bool IsTrace = false;

    virtual void OnClick() { onClick.Raise(); }
    virtual void OnDragBegin() { onDragBegin.Raise(); }
    virtual void OnDragEnd() { onDragEnd.Raise(); }
    virtual void OnDragMove(engine::Vector3 move) { onDragMove.Raise(move); }

    // One frame of input.
    void GetUserInput();
    // Always false.
    bool MoveLookAtPoint(engine::Vector3 AddMove);

    void Start() override;
    void Update() override;

protected:
    // Touches on phones, the mouse elsewhere.
    virtual bool IsTouchPlatform() const;
};

class UISpinMouse : public engine::MonoBehaviour, public engine::ui::UIEventHandler {
public:
    engine::Ref<engine::GameObject> target;  // the node to turn; none: this object
    float speed = 1.0f;
    engine::Ref<engine::GameObject> mTrans;

    void Start() override;
    void OnDrag(engine::Vector2 delta) override;
};
