/*
 * Polls the pointer each frame and turns it into drag and click events, and turns a model from
 * widget drags. GetUserInput first updates the state flags and the move vector, then raises the
 * events in the order begin, click, move, end. Handlers may destroy the component, so a reference
 * to itself is tested between the calls.
 */
#include "ui/framework/InputBase.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/UITools.h"

using engine::Input;
using engine::Vector3;

bool InputBase::IsTouchPlatform() const {
    return Input::touchSupported();
}

void InputBase::Start() {
    MyCamera = engine::ui::UITools::FindCameraForLayer(gameObject()->layer());
}

void InputBase::Update() {
    GetUserInput();
}

void InputBase::GetUserInput() {
    Vector3 move = Vector3::zero();
    bool dragEnded = false;
    engine::Ref<InputBase> self(this);

    if (!IsTouchPlatform()) {
        // A drag needs the press itself to be seen: a button already held when polling starts does
        // not begin one.
        if (Input::GetMouseButtonDown(0)) m_LBtnDown = true;
        if (!Input::GetMouseButton(0)) m_LBtnDown = false;
        move = Vector3(-Input::GetAxis("Mouse X"), 0.0f, -Input::GetAxis("Mouse Y"));
        if (m_LBtnDown) {
            const bool wasMoving = m_IsMoving;
            m_IsMoving = true;
            if (!wasMoving) OnDragBegin();
        } else if (m_IsMoving) {
            m_IsMoving = false;
            dragEnded = true;
        }
    } else {
        const int32_t touches = Input::touchCount();
        if (touches == 0) {
            m_LBtnDown = false;
            return;
        }
        if (touches == 1) {
            const bool wasDown = m_LBtnDown;
            m_LBtnDown = true;
            const engine::Touch touch = Input::GetTouch(0);
            bool dragBegins = false;
            switch (touch.phase) {
                case engine::TouchPhase::Began:
                    NewTouchedPosition = OldTouchedPosition = touch.position;
                    break;
                case engine::TouchPhase::Moved: {
                    const bool wasMoving = m_IsMoving;
                    m_IsMoving = true;
                    // Scaled and negated, so the move runs against the finger: from x 100 to 150
                    // gives -1.0. The old position must be read before it is overwritten below.
                    move = Vector3(-0.02f * (touch.position.x - OldTouchedPosition.x), 0.0f,
                                   -0.02f * (touch.position.y - OldTouchedPosition.y));
                    NewTouchedPosition = OldTouchedPosition = touch.position;
                    dragBegins = !wasMoving;
                    break;
                }
                case engine::TouchPhase::Ended:
                    m_IsMoving = false;
                    dragEnded = true;
                    break;
                default:
                    break;
            }
            if (dragBegins) OnDragBegin();
            if (!self) return;
            // The click comes with the first single-touch frame, not on release; m_LBtnDown then
            // blocks repeats until no touch is left.
            if (!wasDown) OnClick();
        }
    }
    if (!self) return;
    if (m_IsMoving) OnDragMove(move);
    if (!self) return;
    if (dragEnded) OnDragEnd();
}

bool InputBase::MoveLookAtPoint(Vector3 AddMove) {
    const Vector3 r = transform()->rotation() * Vector3::right();
    // Turning the right vector by -90 degrees about the vertical gives the ground-plane forward,
    // so a camera pitched down does not shorten the step.
    const Vector3 f = engine::Quaternion::AngleAxis(-90.0f, Vector3::up()) * r;
    TargetLookAtPosition.x += r.x * AddMove.x + f.x * AddMove.z;
    TargetLookAtPosition.z += r.z * AddMove.x + f.z * AddMove.z;
    if (MoveRecv.width > 0.0f) {
        // A low bound first, then a high one, so a rectangle of negative height cannot fault.
        auto clamp = [](float v, float lo, float hi) { return std::min(std::max(v, lo), hi); };
        // The rectangle lies on the ground: its y range bounds the world z.
        TargetLookAtPosition.x = clamp(TargetLookAtPosition.x, MoveRecv.xMin(), MoveRecv.xMax());
        TargetLookAtPosition.z = clamp(TargetLookAtPosition.z, MoveRecv.yMin(), MoveRecv.yMax());
    }
    return false;
}

void UISpinMouse::Start() {
    mTrans = gameObject();
}

void UISpinMouse::OnDrag(engine::Vector2 delta) {
    // Keeps the release that ends this drag from also counting as a click.
    if (engine::ui::MouseOrTouch* touch = engine::ui::UICamera::currentTouch)
        touch->clickNotification = engine::ui::ClickNotification::None;
    engine::GameObject* node = target ? target.get() : gameObject();
    engine::Transform* t = node->transform();
    // The turn is multiplied from the left, so it is about the parent's vertical axis even when
    // the model is tilted. A drag of 10 to the right at speed 1 turns it by -5 degrees.
    t->set_localRotation(engine::Quaternion::Euler(0.0f, -0.5f * delta.x * speed, 0.0f) * t->localRotation());
}
