/*
 * Builds the template for a deck row of the contents popup and fills in its name and battle power.
 * The builder adds these to the shared row parts, ShowLabels reads the power from the row's deck
 * slot, and RememberRemoval passes the chosen removal to the popup.
 */
#include "screens/formation/UIListItem_PlaceInfoContents.h"

#include <string>

#include "core/CFunc.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "screens/formation/FormationEntry.h"
#include "state/BattleStartRecords.h"

using engine::ui::Build;

namespace {

void BuildPlaceInfoContentsRow(engine::GameObject& root) {
    auto* row = root.AddComponent<UIListItem_PlaceInfoContents>();
    BuildPlaceInfoRowParts(root, *row);
    row->label_ModeName = Build::At(Build::Label(root, "label_ModeName", "", 22), {-240, 20, 0});
    row->label_Power = Build::At(Build::Label(root, "label_Power", "", 22), {-230, -20, 0});
    // The power's icon beside its figure, as the formation shows a deck's power.
    Build::At(Build::Sprite(root, "spr_Power", "Icon_Power", 26, 26, 3), {-290, -20, 0});
}

[[maybe_unused]] const bool kPlaceInfoContentsRowTemplate = [] {
    engine::Templates::Register(std::string(UIListItem_PlaceInfoContents::kTemplate), BuildPlaceInfoContentsRow);
    return true;
}();

}  // namespace

// userDeckSlot has to be set before this runs, since mode, slot and power are read through it
// unchecked. The content info is ignored because this row has no banner.
void UIListItem_PlaceInfoContents::ShowLabels(const std::string& name, const DeckContentInfo&) {
    if (engine::ui::UILabel* l = label_ModeName.get()) l->set_text(name);
    // The power of the battle the deck's mode plays: real-time or turn.
    const auto gameMode = FormationEntry::GetGameMode(userDeckSlot->Mode, userDeckSlot->Slot);
    // One deck can have a different power per battle mode, so the game mode is worked out from the
    // deck's mode and slot first.
    const auto battleMode = qoDB::GameModeRules::IsBMode(gameMode) ? qoDB::BattleMode::Real : qoDB::BattleMode::Turn;
    if (engine::ui::UILabel* l = label_Power.get()) l->set_text(CFunc::T(userDeckSlot->GetPowerPoint(battleMode), true));
}

void UIListItem_PlaceInfoContents::RememberRemoval(const PlaceInfoRemoval& removal) {
    // The popup keeps the removal only while it is active.
    if (UIPlaceInfoContentsPopup::GetActive())
        if (UIPlaceInfoContentsPopup* p = UIPlaceInfoContentsPopup::GetInst()) p->RemoveSlot = removal;
}
