// Drag and drop on the formation screen. Every card (FormationDeckCard) carries a UIDragDropItemSlot:
// the drag start remembers where the card was taken from (a unit slot, the unit list, a spell
// slot, the spell list) by the name of its parent, and the release routes the drop, by the names
// of the object under the finger and its parent, to the screen's place, replace, move or remove
// operation. A drop on anything else puts the card back (the deck is drawn again from its data).
// UIDragDropItemSurface is a free-moving item kept inside a box. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/UIDragDropItem.h"
#include "engine/ui/UIPanel.h"

class UIFormation;

class UIDragDropItemSlot : public engine::ui::UIDragDropItem {
public:
    UIDragDropItemSlot() = default;
    UIDragDropItemSlot(const UIDragDropItemSlot& other) = default;
    Component* CloneTo(engine::GameObject& target) const override;

    // Before this story stage no drag changes a deck.
    static constexpr int32_t kFirstFreeStage = 1010003;

    void SetStartDragEvent(std::function<void(int32_t)> callback) {
        if (callback) startDrageDelegate = std::move(callback);
    }
    void OnPress(bool isPressed) override;
    engine::ui::UIDragDropItem* StartDragging() override;
    void OnDrag(engine::Vector2 delta) override;
    void OnDragDropRelease(engine::GameObject* surface) override;
    // Cancels the drag under way: the card goes and the deck is drawn again.
    void ResetItem();
    void OnApplicationPause(bool paused) override;

    int32_t slotIndex = 0;
    int32_t EventUnitID = 0;
    bool isCharacter = false;
    bool isSkill = false;
    bool isLeader = false;
    std::function<void(int32_t)> startDrageDelegate;
    bool isChSlotParent = false;
    bool isChParent = false;
    engine::Ref<engine::Transform> chParent;
    engine::Ref<engine::Transform> chSlotParent;
    bool isSkillSlotParent = false;
    bool isSkillParent = false;
    engine::Ref<engine::Transform> skillParent;
    engine::Ref<engine::Transform> skillSlotParent;
    bool isLeaderParent = false;
    engine::Ref<engine::Transform> leaderParent;
    bool isDragDropStart = false;
    bool isReset = false;

private:
    void ReleaseUnit(engine::GameObject* surface);
    void ReleaseSkill(engine::GameObject* surface);
    // Not a spell target: the card goes and the spell deck is drawn again from its data.
    void PutSkillBack(UIFormation& f);
    // While dragged, the card draws above the screen's other cards; the drop puts its panels
    // back, so that it does not stay above the popups opened later on the same layer.
    void RaiseCard();
    void LowerCard();
    struct RaisedPanel {
        engine::Ref<engine::ui::UIPanel> panel;
        bool followed = false;
        int32_t order = 0;
    };
    std::vector<RaisedPanel> raised_;
};

class UIDragDropItemSurface : public engine::ui::UIDragDropItem {
public:
    UIDragDropItemSurface() = default;
    UIDragDropItemSurface(const UIDragDropItemSurface& other) = default;
    Component* CloneTo(engine::GameObject& target) const override;

    engine::ui::UIDragDropItem* StartDragging() override;
    void OnDragDropMove(engine::Vector3 delta) override;
    void OnDragDropRelease(engine::GameObject* surface) override;

    bool isDragStart = false;
};
