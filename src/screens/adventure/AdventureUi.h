// Small widget steps the adventure screens share: show or hide, set a label, the toast of a text
// key, and destroying a node's children at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/CsFormat.h"
#include "data/qoLocalization.h"
#include "enums/EnumDecls.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"

namespace engine::ui {
class UIScrollView;
}


namespace AdventureUi {

using engine::Show;
using engine::ui::SetText;
// The label component of an object, if any.
void SetText(engine::GameObject* go, const std::string& text);
// The sprite component of an object, if any, drawn by that sprite name.
void SetSprite(engine::GameObject* go, const std::string& spriteName);
// The short notice popup with the text of a key (UINotice_Popup).
void Toast(std::string_view key);
// Destroys every child of the node at once (rows rebuilt in the same frame).
void ClearChildren(engine::GameObject* go);
// The horizontal drag amount that puts x (in the scroll view's space) in the middle of the view,
// kept within the content: a point near an end leaves the view at that end.
float CentreAmount(engine::ui::UIScrollView* sv, float x);

// The shown name of a reward item (its kind and id when the tables name none), with " x" and the
// amount when amount is not negative.
std::string ItemText(EUtil::ItemType type, int32_t id, int64_t amount = -1);

// One shown reward: the item, its amount and a mark ("hot time", "event").
struct RewardLine {
    EUtil::ItemType type{};
    int32_t id = 0;
    int64_t amount = 0;
    std::string mark;
};
// The items of a reward group, in table order.
std::vector<RewardLine> GroupLines(int32_t rewardGroupId);
// The list with the event extras of a drop type placed first, as each is put at the front in turn:
// the running hot-time's bonus of every shown item it names (its add rate in percent of the
// amount) and its own reward group, then the rows of the event-drop groups whose collect event runs.
std::vector<RewardLine> WithEventExtras(std::vector<RewardLine> lines, EUtil::EventDropBattleType type);
// The reward groups of the event drops of a type whose collect event the player runs, in table order.
std::vector<int32_t> EventDropGroups(EUtil::EventDropBattleType type);
// One label per line under the node (its children are replaced), then the grid repositions.
void ShowRewardLines(engine::GameObject* grid, const std::vector<RewardLine>& lines);

// String.Format over a text of the text store; a text that is no valid format is logged and shown
// as it stands.
template <class... Args>
std::string Format(const std::string& text, const Args&... args) {
    return qoLocalization::FormatOrText(text, args...);
}

}  // namespace AdventureUi
