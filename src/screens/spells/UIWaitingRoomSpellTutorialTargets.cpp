// The tutorial's targets on the spell screens: the wait room's symbol toggles and spell rows, its
// toggle grid, and the spell information's level-up, its confirmation and its engraving (pointed
// at by one target, pressed by another).
#include "engine/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIToggle.h"
#include "screens/spells/UIListItem_SpellList.h"
#include "screens/spells/UISpellImprintingPopup.h"
#include "screens/spells/UISpellInfoShowPopup.h"
#include "screens/spells/UIWaitingRoom_Spell.h"
#include "screens/units/UIWaitingRoom_Popup.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace waiting_room_spell_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

// Being open is not enough: the popup can be up while its spell tab is hidden, and then this gives
// null, so that no tutorial pointer lands on an invisible tab.
UIWaitingRoom_Spell* SpellRoom() {
    UIWaitingRoom_Popup* p = Tutorial::ScreenTargets::Open<UIWaitingRoom_Popup>();
    UIWaitingRoom_Spell* room = p ? p->SpellRoom.get() : nullptr;
    return room && room->gameObject()->activeInHierarchy() ? room : nullptr;
}

// Takes a position in the tab row, counted from 0 in the order BuildTab adds the toggles, not a
// symbol's own number.
engine::ui::UIToggle* SymbolToggle(int32_t index) {
    UIWaitingRoom_Spell* room = SpellRoom();
    return room ? TutorialFunc::RowAt(room->toggles, index) : nullptr;
}

// The handlers below ask for this screen first, so when it is open together with the spell
// information or the wait room, it wins.
UISpellImprintingPopup* Collection() { return Tutorial::ScreenTargets::Open<UISpellImprintingPopup>(); }

UISpellInfoShowPopup* Info() { return Tutorial::ScreenTargets::Open<UISpellInfoShowPopup>(); }

// The handlers capture nothing and look their screen up on each call, so a screen closed and
// opened again between two tutorial steps is found afresh.
const Tutorial::ScreenTargets::Registration kSpellTutorialTargets([] {
    // The spell collection, when open, takes the symbol and row targets by symbol and spell id.
    TutorialFunc::RegisterTarget(AlarmPosition::UISpellInfo_Symbol, [](int32_t value) -> engine::GameObject* {
        // One value serves two screens: the collection reads it as a symbol, the wait room as a
        // tab position.
        if (UISpellImprintingPopup* c = Collection()) return c->GetSymbolObject(value);
        engine::ui::UIToggle* toggle = SymbolToggle(value);
        return toggle ? toggle->gameObject() : nullptr;
    });
    TutorialFunc::RegisterAction(AlarmPosition::UISpellInfo_Symbol, [](int32_t value) {
        // Returning here keeps the press to one screen; the wait room's toggle behind an open
        // collection stays untouched.
        if (UISpellImprintingPopup* c = Collection()) return c->OnClick_SpellSymbolToggle(value);
        if (engine::ui::UIToggle* toggle = SymbolToggle(value)) toggle->Set(true);
    });
    // Ignores the value. The collection answers with the rarity part of its head, the wait room
    // with the whole row of symbol tabs.
    TutorialFunc::RegisterTarget(AlarmPosition::UISpellInfo_Rarity, [](int32_t) -> engine::GameObject* {
        if (UISpellImprintingPopup* c = Collection()) return c->spellHead.tr_Rarity.get();
        UIWaitingRoom_Spell* room = SpellRoom();
        return room && room->grid_Toggle ? room->grid_Toggle->gameObject() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UISpellInfo_SpellList, [](int32_t index) -> engine::GameObject* {
        if (UISpellImprintingPopup* c = Collection()) {
            // A row that is not found becomes a null target instead of being dereferenced.
            UIListItem_SpellList* row = c->GetSpellListItem(index);
            return row ? row->gameObject() : nullptr;
        }
        UIWaitingRoom_Spell* room = SpellRoom();
        return room ? TutorialFunc::ShownRow(room->tr_listitems.get(), index) : nullptr;
    });
    // Both screens offer their own button that opens the level-up pane; this finds that button,
    // while the next target finds the confirmation inside the pane.
    TutorialFunc::RegisterTarget(AlarmPosition::UISpellInfo_SpellLevelup, [](int32_t) -> engine::GameObject* {
        if (UISpellImprintingPopup* c = Collection()) return c->tr_BtnSpellLevelUp.get();
        UISpellInfoShowPopup* p = Info();
        return p ? p->btn_Levelup.get() : nullptr;
    });
    // Both screens use the same pane type but a different member of it: tr_BtnLvUp in the
    // collection, btn_Levelup in the spell information.
    TutorialFunc::RegisterTarget(AlarmPosition::UISpellInfo_SpellLevelupCom, [](int32_t) -> engine::GameObject* {
        if (UISpellImprintingPopup* c = Collection()) {
            SkillInfoSkillLevelupCom* com = c->Com_SpellSkillInfoLevelupCom.get();
            return com ? com->tr_BtnLvUp.get() : nullptr;
        }
        UISpellInfoShowPopup* p = Info();
        // Null is carried through both steps, so a closed popup and a popup without its pane end
        // alike in a null target.
        SkillInfoSkillLevelupCom* com = p ? p->Com_SpellSkillInfoLevelupCom.get() : nullptr;
        return com ? com->btn_Levelup.get() : nullptr;
    });
    // The engraving press points at the engrave button's own target; its step engraves.
    Tutorial::ScreenTargets::Action<UISpellInfoShowPopup>(AlarmPosition::UISpellInfo_Imprinting_Btn,
                                                          [](UISpellInfoShowPopup& p) { p.OnClick_Engrave(); });
    // The collection points at the stat part of its pane, the spell information at its engrave
    // button, the one whose handler the action above calls.
    TutorialFunc::RegisterTarget(AlarmPosition::UISpellInfo_ImprintingInfo, [](int32_t) -> engine::GameObject* {
        if (UISpellImprintingPopup* c = Collection()) {
            SkillInfoSkillLevelupCom* com = c->Com_SpellSkillInfoLevelupCom.get();
            return com ? com->tr_LevelupStat.get() : nullptr;
        }
        UISpellInfoShowPopup* p = Info();
        return p ? p->btn_Engrave.get() : nullptr;
    });
});

}  // namespace
}  // namespace waiting_room_spell_tutorial_targets
