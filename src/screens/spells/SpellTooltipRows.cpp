/*
 * Keeps two hold-to-show tooltips for a spell, one for each battle mode, each made of a trigger
 * icon and an anchor that holds the tooltip. Build creates both pairs, SetTooltipTrigger then
 * links each trigger to its anchor, and Fill replaces the tooltips whenever the spell changes. A
 * trigger's active flag records whether its mode has anything to explain, and TurnShown and
 * RealShown read it back.
 */
#include "screens/spells/SpellTooltipRows.h"

#include <utility>

#include "data/SkillCommonData.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "data/BattleMode.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UITooltips.h"

using engine::GameObject;
using engine::ui::Build;

// The anchor is visible just while the trigger is held. Until SetTooltipTrigger sets the target, a
// press does nothing.
void SpellTooltipTrigger::OnPress(bool isPressed) {
    if (GameObject* t = target.get()) t->SetActive(isPressed);
}

namespace {

// Both objects start hidden: the trigger waits for Fill to find rows, the anchor for a press.
GameObject* SpellTooltipPair(GameObject& parent, const char* trigger, const char* anchor, engine::Vector3 at,
                             engine::Ref<GameObject>& anchorOut) {
    GameObject* t = Build::At(Build::Sprite(parent, trigger, "Icon_Tooltip", 36, 36, 6), at)->gameObject();
    Build::Collider(t);
    GameObject* a = Build::At(Build::Child(parent, anchor)->transform(), at)->gameObject();
    a->SetActive(false);
    t->AddComponent<SpellTooltipTrigger>();
    anchorOut = a;
    t->SetActive(false);
    return t;
}

engine::Ref<UITooltips> SpellTooltipRebuild(engine::Ref<UITooltips>& old, GameObject* anchor, GameObject* trigger,
                                            int32_t skillId, int32_t level, int32_t grade, int32_t engrave,
                                            qoDB::BattleMode mode) {
    // The old tooltip goes first, otherwise it would remain under the anchor beside the new one.
    if (UITooltips* o = old.get()) engine::Object::Destroy(o->gameObject());
    old = nullptr;
    const auto skill = CommonModel::SkillCommonData::Create(skillId, level, grade, engrave, mode);
    const auto rows = SkillPanelWidgets::GetSkillToolTipDatas(skill.get());
    if (trigger) trigger->SetActive(!rows.empty());
    // The null returned here is stored by Fill, so the reference doesn't point at the destroyed
    // tooltip.
    if (rows.empty() || !anchor) return nullptr;
    return UITooltips::Make(anchor->transform(), rows, engine::ui::Pivot::BottomRight, engine::ui::Pivot::TopLeft,
                            engine::ui::UITable::Direction::Down, true);
}

}  // namespace

void SpellTooltipRows::Build(GameObject& parent, engine::Vector3 at, const char* turnAnchor, const char* realAnchor) {
    triggerTurn = SpellTooltipPair(parent, "trigger_TurnTooltip", turnAnchor, at, trTurn);
    // The real-time trigger sits 60 lower: with at.y = 100 it lands at 40, which leaves 24 between
    // the 36-high icons.
    triggerReal = SpellTooltipPair(parent, "trigger_RealTooltip", realAnchor, at + engine::Vector3(0, -60, 0),
                                   trReal);
}

void SpellTooltipRows::SetTooltipTrigger() {
    // Bound anew: a host that starts again does not stack a second binding.
    for (auto [trigger, anchor] : {std::pair{triggerTurn.get(), trTurn.get()}, std::pair{triggerReal.get(), trReal.get()}})
        if (auto* t = trigger ? trigger->GetComponent<SpellTooltipTrigger>() : nullptr) {
            t->target = anchor;
            // Starts closed, even if the anchor was left open by an earlier press.
            if (anchor) anchor->SetActive(false);
        }
}

// The two modes are rebuilt independently, so one trigger can show while the other stays hidden.
void SpellTooltipRows::Fill(int32_t skillId, int32_t level, int32_t grade, int32_t engrave) {
    turnTooltips = SpellTooltipRebuild(turnTooltips, trTurn.get(), triggerTurn.get(), skillId, level, grade, engrave,
                                       qoDB::BattleMode::Turn);
    realTooltips = SpellTooltipRebuild(realTooltips, trReal.get(), triggerReal.get(), skillId, level, grade, engrave,
                                       qoDB::BattleMode::Real);
}

// Reads the trigger's own flag, so the answer holds even while a parent is inactive. Before Build
// it is false.
bool SpellTooltipRows::TurnShown() const {
    return triggerTurn.get() && triggerTurn->activeSelf();
}

bool SpellTooltipRows::RealShown() const {
    return triggerReal.get() && triggerReal->activeSelf();
}
