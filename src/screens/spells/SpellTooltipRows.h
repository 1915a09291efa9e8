// The two tooltip rows of a spell screen (turn and real-time battle): a press trigger that shows
// its anchor while held, and the keyword table built under the anchor from the spell's ability
// states. The collection screen and the detail popup each hold one. Main thread only.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UICamera.h"

class UITooltips;

// Shows its target while pressed.
class SpellTooltipTrigger : public engine::MonoBehaviour, public engine::ui::UIEventHandler {
public:
    engine::Ref<engine::GameObject> target;
    void OnPress(bool isPressed) override;
};

struct SpellTooltipRows {
    engine::Ref<engine::GameObject> triggerTurn, triggerReal, trTurn, trReal;
    engine::Ref<UITooltips> turnTooltips, realTooltips;

    // Triggers and hidden anchors under parent, the real-time pair below the turn pair.
    // The anchors take the host's names (the collection calls them its spell anchors).
    void Build(engine::GameObject& parent, engine::Vector3 at, const char* turnAnchor = "tr_TurnTooltip",
               const char* realAnchor = "tr_RealTooltip");
    // The rows of the spell at that level, grade and engrave step in both battle kinds; each
    // trigger shows only with rows.
    // Binds each trigger's press to show its anchor and its release to hide it; hosts call it
    // once when they start.
    void SetTooltipTrigger();
    void Fill(int32_t skillId, int32_t level, int32_t grade, int32_t engrave);
    bool TurnShown() const;
    bool RealShown() const;
};
