// The tutorial's targets on the arenas: the arena hub's real-time entry and the outdoor PvP rows,
// the fair and high arenas' tiers and battle buttons, the high arena's ranking and daily reward,
// the colosseum's opponents and defence deck, and the mayhem arena's deck, buff, time reward and
// battle start.
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/arena/ArenaHub.h"
#include "screens/arena/UIArena_High.h"
#include "screens/arena/UIArena_Mayhem.h"
#include "screens/arena/UIArena_Tower.h"
#include "screens/arena/UIFairArenaPopup.h"
#include "screens/pve/UIDailyDungeonReward.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace arena_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

using Tutorial::ScreenTargets::Field;
using Tutorial::ScreenTargets::Named;
using Tutorial::ScreenTargets::Open;

// Tells the tutorial which object to point at for each arena position, and for some positions what
// to run as the step's action. A single registration object carries a callback that makes all the
// entries. The entries hold look-ups rather than objects, so a target is found on the screen that
// is open when it is asked for. This helper turns a widget reference into its game object and
// passes an empty reference on as null.
template <class Widget>
engine::GameObject* Go(const engine::Ref<Widget>& w) {
    return w ? w->gameObject() : nullptr;
}

// Both the target and the action of the PvP list go through this look-up, so they agree on which
// row an index means. It gives null when the screen is not open.
UIListItem_OutDoor_PVP* PvpRow(int32_t index) {
    UIOutDoor_PVP* p = Open<UIOutDoor_PVP>();
    return p ? TutorialFunc::RowAt(p->Items, index) : nullptr;
}

const Tutorial::ScreenTargets::Registration kArenaTutorialTargets([] {
    Field<UIArena>(AlarmPosition::UIArena_Pvp, [](UIArena& a) { return Go(a.com_RealTime); });
    // This position needs the row index, which the Field callbacks do not receive, so it is
    // registered directly.
    TutorialFunc::RegisterTarget(AlarmPosition::UIOutdoor_PVPList, [](int32_t index) -> engine::GameObject* {
        UIListItem_OutDoor_PVP* row = PvpRow(index);
        return row ? row->gameObject() : nullptr;
    });
    TutorialFunc::RegisterAction(AlarmPosition::UIOutdoor_PVPList, [](int32_t index) {
        // The action calls the row's own click handler, and does nothing when the row cannot be
        // found.
        if (UIListItem_OutDoor_PVP* row = PvpRow(index)) row->OnClick_Enter();
    });

    Field<UIFairArenaPopup>(AlarmPosition::UIFairArena_Tier, [](UIFairArenaPopup& a) { return Go(a.progressBar); });
    // This field already refers to a game object, so it needs no Go, unlike the progress bar
    // above.
    Field<UIFairArenaPopup>(AlarmPosition::UIFairArena_BattleReadyBtn, [](UIFairArenaPopup& a) { return a.btn_BattleReady.get(); });
    Field<UIArena_High>(AlarmPosition::UIHighArena_Tier, [](UIArena_High& a) { return Go(a.tex_Tier); });
    // These targets are found by object name, so renaming the object on the screen breaks them
    // without a compile error.
    Named<UIArena_High>(AlarmPosition::UIHighArena_BattleReadyBtn, "btn_BattleReady");
    Named<UIArena_High>(AlarmPosition::UIHighArena_Ranking, "Tab_Ranking");
    Field<UIArena_High>(AlarmPosition::UIHighArena_DailyReward, [](UIArena_High& a) { return Go(a.com_DailyReward); });

    Field<UIArena_Tower>(AlarmPosition::UIColosseum_DeckList, [](UIArena_Tower& a) { return a.tr_DeckList.get(); });
    Field<UIArena_Tower>(AlarmPosition::UIColosseum_DefenseDeck, [](UIArena_Tower& a) { return a.tr_defenseDeckBtn.get(); });
    // The defence deck has one button, so the index is ignored; a closed screen makes the action
    // do nothing.
    TutorialFunc::RegisterAction(AlarmPosition::UIColosseum_DefenseDeck, [](int32_t) {
        if (UIArena_Tower* a = Open<UIArena_Tower>()) a->OnClick_DefenceFormation();
    });

    Field<UIArena_Mayhem>(AlarmPosition::UIMayhem_Deck, [](UIArena_Mayhem& a) { return a.grid_Units.get(); });
    Field<UIArena_Mayhem>(AlarmPosition::UIMayhem_Buff, [](UIArena_Mayhem& a) { return a.grid_SeasonBuff.get(); });
    Field<UIArena_Mayhem>(AlarmPosition::UIMayhem_TimeReward, [](UIArena_Mayhem& a) { return a.obj_Box.get(); });
    Named<UIArena_Mayhem>(AlarmPosition::UIMayhem_BattleReady, "btn_BattleStart");
});

}  // namespace
}  // namespace arena_tutorial_targets
