// The touch components of the battle board: they turn the toolkit's events on the board's
// colliders (presses, clicks, drags) into the input controller's touch operations.
//   UnitDragDrop      on each unit's touch collider: touch-downs and -ups on a unit or the block
//                     under the finger, and the drag of an own unit across the board;
//   UnitDragDropSkill on each card of the player's hand: a tap or a drag onto a target;
//   BlockEvent        on each block's "Collider_Position": presses on empty blocks;
//   BackGroundClick   on the background collider: taps beside the board.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UICamera.h"

namespace engine {
class Camera;
class Collider;
class GameObject;
}  // namespace engine

namespace BattleClient::Board {

class BattleUIController;
class Model_Block;
class Model_Unit;

// The block a screen point shows through the camera (units and other colliders above it are
// looked through); null when the point is off the board.
Model_Block* BlockUnderPoint(engine::Camera* camera, engine::Vector2 screenPos);
// The block a dropped-on object names: a block (or its touch collider) itself, or the block
// of the unit whose collider it is (immediate state); null for anything else.
Model_Block* BlockOfSurface(engine::GameObject* surface);

class UnitDragDrop : public engine::Behaviour, public engine::ui::UIEventHandler {
public:
    static constexpr int32_t kNoTouch = std::numeric_limits<int32_t>::min();
    static UnitDragDrop* lastdrag;

    engine::Transform* mTrans = nullptr;
    engine::Collider* mCollider = nullptr;
    int32_t mTouchID = kNoTouch;
    engine::Vector3 NowPos;
    Model_Unit* mUnit = nullptr;
    bool MoveSuccess = false;
    bool isFirstPressed = false;
    bool isLastDrag = false;

    ~UnitDragDrop() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void OnPress(bool isPressed) override;
    void OnDragStart() override;
    void OnDrag(engine::Vector2 delta) override;
    void OnDragEnd() override;

    void OnDragDropStart();
    void OnDragDropRelease(engine::GameObject* surface);
    void ForceDragDropRelease();
    void DragDropCancel();
    Model_Block* GetOnBlock() const;

    static void LastDragRelease();
    static void PickCancel();
    static void LastDragCancel();

private:
    void FindParts();
    BattleUIController* Controller() const;
};

class UnitDragDropSkill : public engine::Behaviour, public engine::ui::UIEventHandler {
public:
    static UnitDragDropSkill* lastdrag;

    BattleUIController* controller = nullptr;
    // The camera the board is drawn by, for a card drawn by another (the HUD's hand); unset, the
    // camera that took the touch.
    engine::Camera* boardCamera = nullptr;
    // The card's origin id in the immediate state (0: an empty slot).
    int32_t skill = 0;
    int32_t SkilllOrigin = 1;
    bool isDraggingEnd = true;
    bool dragging = false;
    engine::Vector3 restPosition;

    ~UnitDragDropSkill() override;
    void OnPress(bool isPressed) override;
    void OnClick() override;
    void OnDragStart() override;
    void OnDrag(engine::Vector2 delta) override;
    void OnDragEnd() override;
    void OnApplicationPause(bool paused) override;

    void OnClickSurface(engine::GameObject* surface);
    // A card run by tapping: with no card drag going on it becomes the one being placed, as if
    // dragged (the next block touched runs it); otherwise this card drops on nothing.
    bool OnStartSkillAction();
    static bool IsCheckDraging() { return lastdrag != nullptr; }
    static void LastDragRelease();
    static void LastDragCancel();

protected:
    bool MayDrag() const;
    void EndDrag();
    engine::Camera* BoardCamera() const;
};

class BlockEvent : public engine::Behaviour, public engine::ui::UIEventHandler {
public:
    Model_Block* block = nullptr;
    void OnPress(bool isPressed) override;
};

class BackGroundClick : public engine::Behaviour, public engine::ui::UIEventHandler {
public:
    BattleUIController* controller = nullptr;
    std::string SendMsg;
    void Start() override;
    void OnClick() override;
};

}  // namespace BattleClient::Board
