// The tutorial's targets on the spell altar: its synthesis, extraction and disassembly tabs.
#include "engine/GameObject.h"
#include "screens/altar/UIAltar_Spell.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace altar_spell_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

void Tab(AlarmPosition pos, const char* name) {
    TutorialFunc::RegisterTarget(pos, [name](int32_t) -> engine::GameObject* {
        UIAltar_Spell* p = Tutorial::ScreenTargets::Open<UIAltar_Spell>();
        return p ? TutorialFunc::ShownChild(p->gameObject(), name) : nullptr;
    });
}

const Tutorial::ScreenTargets::Registration kAltarSpellTutorialTargets([] {
    Tab(AlarmPosition::UIAltarSpell_Synthetic, "Toggle_Synthesis");
    Tab(AlarmPosition::UIAltarSpell_Extraction, "Toggle_Extraction");
    Tab(AlarmPosition::UIAltarSpell_Disassemble, "Toggle_Disassemble");
});

}  // namespace
}  // namespace altar_spell_tutorial_targets
