// The slots of the formation screen: a unit or spell slot (UIListItem_Slot) that holds at most one
// card, and what the screen keeps on the cards it places on the board, in a spell slot or in a
// list (the unit card UIListItem_Ch_S, the spell card UIListItem_Skill). The screen finds them by
// their object names: unit slots "Slot_Ch_01".."Slot_Ch_10", spell slots "Slot_Skill_01"..
// "Slot_Skill_08", cards the id in decimal. The slot templates are registered here
// ("listitem/..."). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UICamera.h"

class FormationDeckCard;
namespace engine {
class Animation;
}
namespace engine::ui {
class UILabel;
}

// A press trigger: calls onPress with true while the finger is down on its object and with false
// at release (a symbol's information row shown while held).
class FormationPressTrigger : public engine::MonoBehaviour, public engine::ui::UIEventHandler {
public:
    std::function<void(bool)> onPress;
    void OnPress(bool isPressed) override {
        if (onPress) onPress(isPressed);
    }
};

class UIListItem_Slot : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kUnitSlotTemplate = "listitem/ListItem_ChSlot_S";
    static constexpr std::string_view kSkillSlotTemplate = "listitem/ListItem_SkillSlot";

    // Shows the lock cover with the slot's number and hides the face-down card; a locked slot
    // takes no card.
    void Lock(int32_t pos);
    // A newly opened slot's presentation: face down first (the placed card and the lock cover
    // hidden), then the opening: its effect restarted, its animation played and the placed card
    // shown with the card's own opening.
    void Back();
    void PlayOpen();
    static constexpr std::string_view kOpenClip = "SkillSlot_Open";
    // The lock cover's button: the content lock of the spell slots that would open this one.
    void OnClick_BtnLock();
    // The text that goes with the content lock of slot nCnt ("" for slots 1-4).
    static std::string LockText(int32_t slot);
    int32_t nCnt = 0;
    void Unlock();
    bool IsLocked() const { return locked_; }
    // The cards now under the slot, in child order (a drop may leave two for a frame).
    std::vector<FormationDeckCard*> Cards() const;
    // The first slot of the list at that position, or none.
    static UIListItem_Slot* Find(const std::vector<UIListItem_Slot*>& slots, int32_t pos);

    int32_t slotIndex = 0;
    int32_t equipID = 0;  // the unit or spell in the slot; 0 when empty
    engine::Ref<engine::GameObject> equipItem;
    engine::Ref<engine::GameObject> fxOpen;        // opening effect
    engine::Ref<engine::GameObject> obj_CardBack;  // face-down card while the slot waits to open
    engine::Ref<engine::GameObject> obj_CardLock;  // lock cover (child "Lock")
    engine::Ref<engine::GameObject> obj_Effect;    // effect replayed when the slot opens
    engine::Ref<engine::ui::UILabel> label_Lock;   // the lock cover's text
    engine::Ref<engine::Animation> ani_CardBack;   // the opening animation

private:
    bool locked_ = false;
};

// What the formation keeps on every card it places, a unit card (UIListItem_Ch_S) or a spell card
// (UIListItem_Skill) alike: the id the drag carries, the slot it stands in, its change and join
// buttons, the in-deck and used marks and whether it may be dragged. The cards implement it; the
// screen, its drag and drop and its slots reach them through it.
class FormationDeckCard {
public:
    virtual ~FormationDeckCard() = default;

    // The card's own object: its face, the button its taps come through and its drag.
    virtual engine::GameObject* Body() const = 0;
    virtual bool InDeck() const = 0;
    virtual void SetEquipDeck(bool inDeck) = 0;
    virtual bool DragEnabled() const = 0;
    virtual void SetDragEnabled(bool enabled) = 0;
    // The mark of a unit used already in this raid or war; it does not stop a placement.
    virtual void SetUnitLock(bool used) = 0;
    virtual bool UnitLockShown() const = 0;
    // The join button of a centred list card: enabled for a unit or spell that may be placed,
    // disabled for one already in the deck, hidden otherwise.
    virtual void SetJoinBtn(bool show, bool enabled) = 0;

    void SetChangeBtn(bool show);
    bool ChangeBtnShown() const;
    // Moves the card under parent at position zero (what a drop does).
    void MoveUnder(engine::Transform* parent);
    // Names the card by its id and points its drag at it.
    void BindId(int32_t cardId, bool skill);

    // The formation's parts on a card's root: its drag and its change and join buttons.
    static void BuildParts(engine::GameObject& root, FormationDeckCard& card, const char* joinName);
    // The card that go is or belongs to (a button of the card), or none.
    static FormationDeckCard* Of(engine::GameObject* go);
    // The first card of the list that shows that id, or none.
    static FormationDeckCard* Find(const std::vector<engine::Ref<engine::GameObject>>& cards, int32_t id);
    // Binds a click handler to a button object (its UIButton), guarded by owner.
    static void OnClick(engine::GameObject* button, engine::Object* owner, std::function<void()> handler);

    int32_t id = 0;  // unit or spell id (the drag's EventUnitID)
    bool isSkill = false;
    int32_t equipSlot = 0;  // the position of a slot card; 0 for a list card
    int32_t slotIndex = 0;  // the drag component's slot index
    engine::Ref<engine::GameObject> btn_Change;
    engine::Ref<engine::GameObject> btn_Join;
};
