// The tutorial's targets on the spell altar: its synthesis, extraction and disassembly tabs.
#include "engine/GameObject.h"
#include "screens/altar/UIAltar_Spell.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace altar_spell_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

// The lambda looks up the popup and its tab when the target is asked for, so registering needs no
// open screen. It yields null while the spell altar is closed, and also while the tab is inactive,
// as Initialize leaves it when its lock button takes its place.
void Tab(AlarmPosition pos, UIAltar_Spell::ToggleUIType type) {
    TutorialFunc::RegisterTarget(pos, [type](int32_t) -> engine::GameObject* {
        UIAltar_Spell* p = Tutorial::ScreenTargets::Open<UIAltar_Spell>();
        engine::GameObject* tab = p ? p->GetToggleBtnTutoTransform(type) : nullptr;
        return tab && tab->activeInHierarchy() ? tab : nullptr;
    });
}

// The three targets differ in the tab type they capture.
const Tutorial::ScreenTargets::Registration kAltarSpellTutorialTargets([] {
    Tab(AlarmPosition::UIAltarSpell_Synthetic, UIAltar_Spell::ToggleUIType::Synthetic);
    Tab(AlarmPosition::UIAltarSpell_Extraction, UIAltar_Spell::ToggleUIType::Extraction);
    Tab(AlarmPosition::UIAltarSpell_Disassemble, UIAltar_Spell::ToggleUIType::Disassemble);
});

}  // namespace
}  // namespace altar_spell_tutorial_targets
