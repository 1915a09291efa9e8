// Small pieces every panel of the real-time HUD uses alike: showing and writing a widget that
// may be absent, the abnormal-state icon strip, and the rarity frame of a unit or a card.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/realtime/frame/RtBattle.h"
#include "enums/UnitEnums.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

class Rarity;

namespace FreeBattle {

void RtHudShow(const engine::Ref<engine::GameObject>& go, bool on);
void RtHudText(const engine::Ref<engine::ui::UILabel>& label, const std::string& text);

// The icons counted by name in the order the names first came: the first state of a name
// counts 1, or its shield hits for a shield; each further state of that name adds 1.
void RtCountStateIcons(std::vector<std::pair<std::string, int32_t>>& counts, const std::vector<RtStateIcon>& states);

// The strip: the counted icons fill the slots in order (empty names take none), each count
// label showing 2 to 9 and "9" above (`capAtNine`) or any count of 2 or more as it is; the
// slots left over are hidden.
void RtStateStripShow(std::vector<std::pair<std::string, int32_t>>& counts,
                      const std::vector<engine::Ref<engine::ui::UITexture>>& slots,
                      const std::vector<engine::Ref<engine::ui::UILabel>>& labels,
                      const std::vector<RtStateIcon>& states, bool capAtNine);

// A rarity frame under the parent: one frame sprite per grade ("Rarity_Normal" … "Rarity_Monster")
// and the dimmed one ("Rarity_Dis") of a fallen unit.
Rarity* RtMakeRarityFrame(engine::GameObject* parent, int32_t width, int32_t height, int32_t depth);
void RtSetRarity(Rarity* frame, EUtil::Rarity grade);
void RtSetRarityDis(Rarity* frame);

// At a panel's set-up a unit already on the field counts one `Always` action on its skills (so
// an always-ready skill and its rest mark start where the battle has them); false when the
// roster has no body for it yet (a waiting reserve).
bool RtTellAlwaysAction(const FreeBattleManager& battle, int32_t originId, bool myTeam);

}  // namespace FreeBattle
