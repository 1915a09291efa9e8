// Small widget steps the lobby's popups share: the player record, show or hide, set a label, and
// the first lines of a popup or row template (UI layer, its own panel, its component).
#pragma once

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"

namespace qoDB {
class User;
}

namespace LobbyUi {

// The tutorial's wait action for the idle-reward box's list.
inline constexpr int32_t kWaitAutoBattleRewardList = 510;

// The player's record, none before the login.
qoDB::User* Player();
// The idle-reward box's level, 0 without a player.
int32_t AutoBattleLevel();
// The player's total gold and gem (free and paid) into whichever labels are given, shortened.
void SetCurrentGemGoldLabel(engine::ui::UILabel* gold, engine::ui::UILabel* gem);
// The gold and gem pictures left of a screen's own currency amounts (labels centred there).
void CurrencyIcons(engine::GameObject& root, engine::Vector3 goldAmount, engine::Vector3 gemAmount);
// One item's picture (its table sprite) left of an amount label centred at `amount`. `itemType`
// is an `EUtil::ItemType` value.
void AmountIcon(engine::GameObject& root, const char* name, int32_t itemType, int32_t itemId, engine::Vector3 amount);
// A lobby bar's button drawn as its picture over its caption: the caption goes to the button's
// foot at a smaller size.
void PictureOverCaption(engine::GameObject& button, const std::string& sprite);
using engine::Show;
using engine::ui::SetText;
// Hides a template object as it is built, and hands it back.
inline engine::GameObject* Hidden(engine::GameObject* go) {
    go->SetActive(false);
    return go;
}

// A card's text drawn over its portrait and rarity frame (which sit below kCardTextDepth),
// edged so it reads over them.
inline constexpr int32_t kCardTextDepth = 10;
inline engine::ui::UILabel* OverArt(engine::ui::UILabel* label) {
    label->set_depth(kCardTextDepth);
    return engine::ui::Build::OverPicture(label);
}

// A card's square button under root whose hold repeats root's "PressCheck" (the second opens the
// host's info) and whose release calls its "ReleaseCheck"; handed back as the face to draw on.
engine::GameObject* HeldCardFace(engine::GameObject& root, const char* buttonName, int32_t size);

// A row template's root: on the UI layer, carrying its component.
template <class T>
T* RowRoot(engine::GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    return root.AddComponent<T>();
}
// A popup template's root: a row root with its own panel at the depth.
template <class T>
T* PopupRoot(engine::GameObject& root, int32_t depth) {
    root.set_layer(engine::ui::Build::kUILayer);
    engine::ui::Build::Panel(root, depth);
    return root.AddComponent<T>();
}

}  // namespace LobbyUi
