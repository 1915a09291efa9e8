// The slots and cards of the formation screen: a unit or spell slot (UIListItem_Slot) that holds
// at most one card, and the card (UIFormationCard) that stands for one unit or spell on the board,
// in a spell slot or in a list. The screen finds them by their object names: unit slots
// "Slot_Ch_01".."Slot_Ch_10", spell slots "Slot_Skill_01".."Slot_Skill_08", cards the id in
// decimal. Their templates are registered here ("listitem/..."). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class UIFormationCard;

class UIListItem_Slot : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kUnitSlotTemplate = "listitem/ListItem_ChSlot_S";
    static constexpr std::string_view kSkillSlotTemplate = "listitem/ListItem_SkillSlot";

    // Shows the lock cover with the slot's number; a locked slot takes no card.
    void Lock(int32_t pos);
    // The lock cover's button: the content lock of the spell slots that would open this one.
    void OnClick_BtnLock();
    // The text that goes with the content lock of slot nCnt ("" for slots 1-4).
    static std::string LockText(int32_t slot);
    int32_t nCnt = 0;
    void Unlock();
    bool IsLocked() const { return locked_; }
    // The cards now under the slot, in child order (a drop may leave two for a frame).
    std::vector<UIFormationCard*> Cards() const;
    // The first slot of the list at that position, or none.
    static UIListItem_Slot* Find(const std::vector<UIListItem_Slot*>& slots, int32_t pos);

    int32_t slotIndex = 0;
    int32_t equipID = 0;  // the unit or spell in the slot; 0 when empty
    engine::Ref<engine::GameObject> equipItem;
    engine::Ref<engine::GameObject> lockCover;  // child "Lock" with a label of the position

private:
    bool locked_ = false;
};

class UIFormationCard : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kUnitTemplate = "listitem/ListItem_Ch_S_SS";
    // The spell card's template (UIListItem_Skill registers it).
    static constexpr std::string_view kSkillTemplate = "listitem/ListItem_SkillCard_Lobby";

    void SetChangeBtn(bool show);
    bool ChangeBtnShown() const;
    // The join button of a centred list card: enabled for a unit or spell that may be placed,
    // disabled for one already in the deck, hidden otherwise.
    void SetJoinBtn(bool show, bool enabled);
    void SetEquipDeck(bool inDeck);
    // The mark of a unit used already in this raid or war; it does not stop a placement.
    void SetUnitLock(bool used);
    bool UnitLockShown() const;
    void SetLabel(const std::string& text);
    // Moves the card under parent at position zero (what a drop does).
    void MoveUnder(engine::Transform* parent);

    // A card of the template under parent, named and labelled by its id.
    static UIFormationCard* Make(std::string_view templateName, engine::GameObject* parent, int32_t id,
                                 bool isSkill);
    // The card's parts under root: the component add makes (a plain card without one), its face,
    // drag, name label and buttons. The spell card's template adds its own parts after these.
    static UIFormationCard* BuildCard(engine::GameObject& root, int32_t width, int32_t height,
                                      const std::function<UIFormationCard*(engine::GameObject&)>& add = {});
    // The card's own button (its face).
    engine::GameObject* Body() const;
    // The card that go is or belongs to (a button of the card), or none.
    static UIFormationCard* Of(engine::GameObject* go);
    // The first card of the list that shows that id, or none.
    static UIFormationCard* Find(const std::vector<engine::Ref<engine::GameObject>>& cards, int32_t id);
    // Binds a click handler to a button object (its UIButton), guarded by owner.
    static void OnClick(engine::GameObject* button, engine::Object* owner, std::function<void()> handler);

    int32_t id = 0;  // unit or spell id (the drag's EventUnitID)
    bool isSkill = false;
    int32_t equipSlot = 0;   // the position of a slot card; 0 for a list card
    int32_t slotIndex = 0;   // the drag component's slot index
    bool equipDeck = false;  // a list card's in-deck mark
    bool dragEnabled = false;
    engine::Ref<engine::GameObject> btn_Change;
    engine::Ref<engine::GameObject> btn_Join;
    engine::Ref<engine::GameObject> obj_InDeck;
    engine::Ref<engine::GameObject> obj_UseLock;
};
