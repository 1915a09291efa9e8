/*
 * Turns touches on the board into calls on the BattleUIController: presses and drags of units and
 * skill cards, presses on blocks and clicks on the background. A handler finds the block under the
 * finger, by a ray or from the hovered surface, and reports the living unit standing there, or
 * else the block itself. A unit's drag is tied to one touch through mTouchID, a card's drag runs
 * on the dragging flag. Both draggable classes keep their latest drag in a static lastdrag, so the
 * static release and cancel calls can end it without being given the object. The controller is
 * used only while it reports Live().
 */
#include "battle/board/BoardTouch.h"

#include "battle/board/BattleUIController.h"
#include "battle/board/BoardModels.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/rules/BattleBlockInfo.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/rules/GameData.h"
#include "battle/rules/SkillModels.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "diagnostics/Debug.h"
#include "engine/Physics.h"

namespace BattleClient::Board {

using engine::ui::UICamera;

namespace {
constexpr float kRayLength = 200.0f;

// The camera that UICamera is handling an event for comes first; outside such an event the main
// camera stands in.
engine::Camera* TouchCamera() {
    if (UICamera::currentCamera) return UICamera::currentCamera;
    return engine::Camera::main();
}

// Falls back to the last event's position when no touch is current, so callers outside a touch
// event still get a point.
engine::Vector2 TouchPoint() {
    return UICamera::currentTouch ? UICamera::currentTouch->pos : UICamera::lastEventPosition;
}
}  // namespace

// Walks every hit along the ray, not just one, because a collider with no Model_Block above it,
// such as a unit's, may be among them. Gives null without a camera or when no hit within
// kRayLength belongs to a block.
Model_Block* BlockUnderPoint(engine::Camera* camera, engine::Vector2 screenPos) {
    if (!camera) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay({screenPos.x, screenPos.y, 0.0f});
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, kRayLength)) {
        engine::GameObject* go = hit.gameObject();
        if (!go) continue;
        if (auto* block = go->GetComponentInParent<Model_Block>()) return block;
    }
    return nullptr;
}

// A surface may belong to a block or to a unit; for a unit the registry names the block it stands
// on. A destroyed unit or one without a registry gives null, which callers treat as no block.
Model_Block* BlockOfSurface(engine::GameObject* surface) {
    if (!surface) return nullptr;
    if (auto* block = surface->GetComponentInParent<Model_Block>()) return block;
    if (auto* unit = surface->GetComponentInParent<Model_Unit>()) {
        if (unit->IsDestroy || !unit->registry) return nullptr;
        return unit->registry->GetBlockOnUnit(unit->originID);
    }
    return nullptr;
}

// ---- unit ----

UnitDragDrop* UnitDragDrop::lastdrag = nullptr;

// lastdrag is a raw pointer, so it must not outlive the object it points to.
UnitDragDrop::~UnitDragDrop() {
    if (lastdrag == this) lastdrag = nullptr;
}

// Also called from OnPress and OnDragStart, so these work even before Start has run. A collider or
// unit that is already set is kept.
void UnitDragDrop::FindParts() {
    mTrans = transform();
    if (!mCollider) mCollider = GetComponent<engine::Collider>();
    if (!mUnit) mUnit = GetComponentInParent<Model_Unit>();
}

void UnitDragDrop::Start() { FindParts(); }

// Null when the unit, its registry or the input controller is missing, or when the controller is
// not live; a non-null result also proves mUnit is set.
BattleUIController* UnitDragDrop::Controller() const {
    BattleUIController* c = mUnit && mUnit->registry ? mUnit->registry->input : nullptr;
    return c && c->Live() ? c : nullptr;
}

Model_Block* UnitDragDrop::GetOnBlock() const { return BlockUnderPoint(TouchCamera(), TouchPoint()); }

// Reports what stands on the block under the finger, which need not be this object's own unit. A
// destroyed unit counts as an empty block.
void UnitDragDrop::OnPress(bool isPressed) {
    FindParts();
    BattleUIController* c = Controller();
    if (!c) return;
    if (isPressed) {
        Model_Block* block = GetOnBlock();
        if (!block) return;
        Model_Unit* on = block->UnitOnBlockC();
        if (!on || on->IsDestroy)
            c->OnDownBlock(block);
        else
            c->OnDownUnit(on);
        return;
    }
    isFirstPressed = false;
    if (isLastDrag) {
        // The drag's own release has handled this touch.
        isLastDrag = false;
        return;
    }
    Model_Block* block = GetOnBlock();
    if (!block) return;
    Model_Unit* on = block->UnitOnBlock();
    // Only the report on a unit waits for the player's turn; a release over an empty block is
    // passed on at any time.
    if (!on || on->IsDestroy)
        c->OnUpBlock(block);
    else if (mUnit->client->IsMyTurn())
        c->OnUpUnit(on);
}

void UnitDragDrop::OnDragStart() {
    FindParts();
    BattleUIController* c = Controller();
    if (!c || !mUnit) return;
    // Sent ahead of the checks below, so the message goes out even when the drag is then refused.
    mUnit->client->Presenter().Hud("UIUnit_Info.SetActive", "false");
    const int32_t touch = UICamera::currentTouchID;
    // Refuses a unit that is already held by a touch, and touch ids other than -1 and 0.
    if (!mUnit->MyTeam() || !mUnit->client->IsMyTurnC() || !enabled() || mTouchID != kNoTouch ||
        (touch != -1 && touch != 0))
        return;
    BattleCommon::BattleUnitInfo* unit = mUnit->CurrentInfo();
    if (!unit) return;
    c->CheckInactiveState(unit, nullptr);
    if (!mUnit->client->BattleInfoDirect || mUnit->client->BattleInfoDirect->IsFinishAction(*unit)) return;
    Debug::Log("Test mTouchID :" + std::to_string(mTouchID), DLogType::Log);
    OnDragDropStart();
}

// Each early return leaves mTouchID at kNoTouch and the collider on, so a refused drag changes
// nothing here.
void UnitDragDrop::OnDragDropStart() {
    BattleUIController* c = Controller();
    GameLogic_Client& client = *mUnit->client;
    BattleCommon::BattleUnitInfo* unit = mUnit->CurrentInfo();
    if (!c || !unit || !unit->CurrentInfo || client.ActionPoint() < 1) return;
    BattleCommon::BattleInfo& state = *client.BattleInfoDirect;
    // A unit that cannot move may still be dragged to attack, provided it can attack and
    // GetAttackBlock finds at least one block from where it stands.
    if (unit->CurrentInfo->IsCantMoveState()) {
        if (unit->CurrentInfo->IsCantAttackState()) return;
        if (state.GetAttackBlock(*unit, state.GetBlockInfo(unit->CurrentInfo->Pos()), true).empty()) return;
    }
    // Outside InputWait only the unit standing on afterMoveWaitBlock may be dragged.
    if (c->uiInputState() != BattleCommon::UiInputState::InputWait &&
        unit->CurrentInfo->Pos() != c->afterMoveWaitBlock)
        return;
    if (!c->ingameSlide) return;
    // With its collider off the dragged unit no longer catches the ray or the hover meant for what
    // lies below it. Both release paths turn it on again.
    if (mCollider) mCollider->set_enabled(false);
    // Tells the coming OnPress(false) to skip its report, so one touch is not handled both as a
    // drop and as a press release.
    isLastDrag = true;
    c->OnDragStartUnit(mUnit);
    mTouchID = UICamera::currentTouchID;
    Debug::Log("Test mTouchID :" + std::to_string(mTouchID), DLogType::Log);
    lastdrag = this;
    // Keeps the screen depth of a point one unit above the unit; OnDrag reuses this z to hold the
    // unit at a constant distance from the camera.
    if (engine::Camera* cam = TouchCamera()) NowPos = cam->WorldToScreenPoint(mTrans->position() + engine::Vector3{0, 1, 0});
}

void UnitDragDrop::OnDrag(engine::Vector2 delta) {
    BattleUIController* c = Controller();
    if (!c || !enabled() || UICamera::currentTouchID != mTouchID ||
        c->uiInputState() != BattleCommon::UiInputState::Inputting)
        return;
    NowPos.x += delta.x;
    NowPos.y += delta.y;
    engine::Camera* cam = TouchCamera();
    if (cam) {
        const engine::Vector2 p = TouchPoint();
        mTrans->set_position(cam->ScreenToWorldPoint({p.x, p.y, NowPos.z}));
    }
    Model_Block* block = GetOnBlock();
    if (!block) return;
    BattleCommon::BattleBlockInfo* info = block->BlockInfoC();
    if (!info || !info->IsUnitOnBlock())
        c->OnDragOnBlock(block);
    else
        c->OnDragOnUnit(block->UnitOnBlock());
}

// A drag already ended by a forced release has mTouchID at kNoTouch, so its late end does not
// match and reports no drop.
void UnitDragDrop::OnDragEnd() {
    if (!enabled() || UICamera::currentTouchID != mTouchID) return;
    OnDragDropRelease(UICamera::hoveredObject());
    lastdrag = nullptr;
}

// Position, touch and collider are restored before the controller is looked up, so the unit
// returns to its place even when the battle is no longer live. Null or a surface without a block
// counts as a drop outside the board.
void UnitDragDrop::OnDragDropRelease(engine::GameObject* surface) {
    mTrans->set_localPosition(engine::Vector3::zero());
    mTouchID = kNoTouch;
    if (mCollider && mUnit && !mUnit->IsDestroy) mCollider->set_enabled(true);
    MoveSuccess = true;
    isFirstPressed = false;
    BattleUIController* c = Controller();
    if (!c) return;
    Model_Block* block = BlockOfSurface(surface);
    if (!block) {
        c->OnDragUpOutSide();
        return;
    }
    Model_Unit* on = block->UnitOnBlock();
    if (on && !on->IsDestroy)
        c->OnUpUnit(on);
    else
        c->OnUpBlock(block);
}

// Puts the unit back without telling the controller of any drop. The collider stays off for a
// destroyed unit.
void UnitDragDrop::ForceDragDropRelease() {
    if (mTrans) mTrans->set_localPosition(engine::Vector3::zero());
    isFirstPressed = false;
    Debug::Log("Test Force Release mTouchID :" + std::to_string(mTouchID), DLogType::Log);
    mTouchID = kNoTouch;
    if (mCollider && mUnit && !mUnit->IsDestroy) mCollider->set_enabled(true);
}

void UnitDragDrop::DragDropCancel() {
    if (mUnit) mUnit->isTouchMoved = false;
    isFirstPressed = false;
    ForceDragDropRelease();
}

void UnitDragDrop::LastDragRelease() {
    if (!lastdrag) return;
    lastdrag->ForceDragDropRelease();
    lastdrag = nullptr;
}

void UnitDragDrop::PickCancel() {
    if (!lastdrag) return;
    if (lastdrag->mUnit) lastdrag->mUnit->isTouchMoved = false;
    lastdrag->isFirstPressed = false;
    lastdrag->ForceDragDropRelease();
    lastdrag = nullptr;
}

void UnitDragDrop::LastDragCancel() {
    if (!lastdrag) return;
    lastdrag->DragDropCancel();
    lastdrag = nullptr;
}

void UnitDragDrop::OnApplicationPause(bool paused) {
    if (!paused || lastdrag != this) return;
    // Fetched before the cancel; the reset comes last, when the unit is back in place.
    BattleUIController* c = Controller();
    LastDragCancel();
    if (c) c->ResetAll();
}

// ---- card ----

UnitDragDropSkill* UnitDragDropSkill::lastdrag = nullptr;

UnitDragDropSkill::~UnitDragDropSkill() {
    if (lastdrag == this) lastdrag = nullptr;
}


engine::Camera* UnitDragDropSkill::BoardCamera() const { return boardCamera ? boardCamera : TouchCamera(); }

// The card must exist, not be deleted and be affordable: with 2 action points a card of cost 3 is
// refused, with 3 it passes. Both turn checks must hold, and the controller must be waiting for
// input.
bool UnitDragDropSkill::MayDrag() const {
    if (!controller || !controller->Live() || skill == 0) return false;
    GameLogic_Client* client = controller->Client();
    if (!client || !client->BattleInfoDirect) return false;
    BattleCommon::CardSkillInfo* card = client->BattleInfoDirect->GetCardSkillInfo(skill);
    if (!card || card->IsDelete() || !card->Skill) return false;
    if (!client->IsMyTurn() || !client->IsMyTurnC() || client->ActionPoint() < card->Skill->SkillAP()) return false;
    return controller->uiInputState() == BattleCommon::UiInputState::InputWait && controller->IsActiveUI() &&
           !client->IsGameEnd() && controller->ingameSlide;
}

void UnitDragDropSkill::OnPress(bool isPressed) {
    if (!controller || !controller->Live() || !isPressed || skill == 0) return;
    GameLogic_Client* client = controller->Client();
    if (!client || !client->BattleInfoDirect) return;
    if (BattleCommon::CardSkillInfo* card = client->BattleInfoDirect->GetCardSkillInfo(skill))
        controller->OnDownSkillCard(card, true);
}

// A click during a drag is ignored, as OnDragEnd reports that drop.
void UnitDragDropSkill::OnClick() {
    if (!controller || !controller->Live() || dragging || skill == 0) return;
    GameLogic_Client* client = controller->Client();
    if (!client || !client->BattleInfoDirect) return;
    controller->OnUpSkillCard(client->BattleInfoDirect->GetCardSkillInfo(skill));
}

void UnitDragDropSkill::OnDragStart() {
    if (!MayDrag()) return;
    GameLogic_Client* client = controller->Client();
    isDraggingEnd = false;
    dragging = true;
    // Must be saved before the first OnDrag moves the card; EndDrag returns it here.
    restPosition = transform()->localPosition();
    controller->OnDragStartSkillCard(client->BattleInfoDirect->GetCardSkillInfo(skill));
    lastdrag = this;
}

void UnitDragDropSkill::OnDrag(engine::Vector2 delta) {
    (void)delta;
    if (!dragging || !controller || !controller->Live() || !controller->IsActiveUI()) return;
    // A card held when the battle ends stays where it is.
    if (GameLogic_Client* client = controller->Client(); !client || client->IsGameEnd()) return;
    engine::Camera* cam = TouchCamera();
    if (!cam) return;
    const engine::Vector2 p = TouchPoint();
    // Only the depth of the card's present position is used, so it follows the finger without
    // moving nearer to or farther from the camera.
    const engine::Vector3 screen = cam->WorldToScreenPoint(transform()->position());
    transform()->set_position(cam->ScreenToWorldPoint({p.x, p.y, screen.z}));
    if (Model_Block* block = BlockUnderPoint(BoardCamera(), p)) controller->OnDragOnBlock(block);
}

// The drop is reported first, while the controller still holds the dragged skill; a draggingSkill
// left non-zero afterwards leads to the reset.
void UnitDragDropSkill::OnDragEnd() {
    if (!dragging) return;
    OnClickSurface(UICamera::hoveredObject());
    EndDrag();
    // The drop did not use the card.
    if (controller && controller->Live() && controller->draggingSkill != 0) controller->ResetAll();
}

void UnitDragDropSkill::EndDrag() {
    dragging = false;
    transform()->set_localPosition(restPosition);
}

bool UnitDragDropSkill::OnStartSkillAction() {
    if (!IsCheckDraging()) {
        lastdrag = this;
        return true;
    }
    // A null surface makes the drop look for its block by a ray through the touch point.
    OnClickSurface(nullptr);
    return false;
}

void UnitDragDropSkill::OnClickSurface(engine::GameObject* surface) {
    if (controller && controller->Live()) {
        Model_Block* block = nullptr;
        // The card itself lies under the finger while it is dragged: look at the board below.
        if (surface != gameObject()) block = BlockOfSurface(surface);
        if (!block) block = BlockUnderPoint(BoardCamera(), TouchPoint());
        if (!block) {
            controller->OnDragUpOutSide();
        } else if (Model_Unit* on = block->UnitOnBlock(); on && !on->IsDestroy) {
            controller->OnUpUnit(on);
        } else {
            controller->OnUpBlock(block);
        }
    }
    lastdrag = nullptr;
}

// Clearing dragging through EndDrag makes later OnDrag and OnDragEnd calls of the same touch
// return at once, so no drop is reported.
void UnitDragDropSkill::LastDragRelease() {
    if (!lastdrag) return;
    lastdrag->EndDrag();
    lastdrag = nullptr;
}

void UnitDragDropSkill::LastDragCancel() { LastDragRelease(); }

void UnitDragDropSkill::OnApplicationPause(bool paused) {
    if (!paused || lastdrag != this) return;
    LastDragCancel();
    if (controller && controller->Live()) controller->ResetAll();
}

// ---- blocks and background ----

void BlockEvent::OnPress(bool isPressed) {
    if (!block || !block->registry || !block->registry->input || !block->registry->input->Live()) return;
    BattleCommon::BattleBlockInfo* info = block->BlockInfo();
    // A unit on the block takes its own touches.
    if (info && info->IsUnitOnBlock()) return;
    if (isPressed)
        block->registry->input->OnDownBlock(block);
    else
        block->registry->input->OnUpBlock(block);
}

// With SendMsg "Back" the collider goes off, so this object can't be hit by touches.
void BackGroundClick::Start() {
    if (SendMsg == "Back")
        if (auto* col = GetComponent<engine::Collider>()) col->set_enabled(false);
}

void BackGroundClick::OnClick() {
    if (controller && controller->Live()) controller->OnClickOut();
}

}  // namespace BattleClient::Board
