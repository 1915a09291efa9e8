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
#include "tutorial/TutorialFunc.h"

namespace arena_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

template <class Screen>
Screen* Open() {
    return Screen::GetActive() ? Screen::GetInst() : nullptr;
}

template <class Screen>
void Target(AlarmPosition pos, engine::GameObject* (*pick)(Screen&)) {
    TutorialFunc::RegisterTarget(pos, [pick](int32_t) -> engine::GameObject* {
        Screen* s = Open<Screen>();
        return s ? pick(*s) : nullptr;
    });
}

template <class Screen>
void Named(AlarmPosition pos, const char* name) {
    TutorialFunc::RegisterTarget(pos, [name](int32_t) -> engine::GameObject* {
        Screen* s = Open<Screen>();
        return s ? TutorialFunc::ShownChild(s->gameObject(), name) : nullptr;
    });
}

template <class Widget>
engine::GameObject* Go(const engine::Ref<Widget>& w) {
    return w ? w->gameObject() : nullptr;
}

UIListItem_OutDoor_PVP* PvpRow(int32_t index) {
    UIOutDoor_PVP* p = Open<UIOutDoor_PVP>();
    return p ? TutorialFunc::RowAt(p->Items, index) : nullptr;
}

[[maybe_unused]] const bool kArenaTutorialTargets = [] {
    Target<UIArena>(AlarmPosition::UIArena_Pvp, [](UIArena& a) { return Go(a.com_RealTime); });
    TutorialFunc::RegisterTarget(AlarmPosition::UIOutdoor_PVPList, [](int32_t index) -> engine::GameObject* {
        UIListItem_OutDoor_PVP* row = PvpRow(index);
        return row ? row->gameObject() : nullptr;
    });
    TutorialFunc::RegisterAction(AlarmPosition::UIOutdoor_PVPList, [](int32_t index) {
        if (UIListItem_OutDoor_PVP* row = PvpRow(index)) row->OnClick_Enter();
    });

    Target<UIFairArenaPopup>(AlarmPosition::UIFairArena_Tier, [](UIFairArenaPopup& a) { return Go(a.progressBar); });
    Target<UIFairArenaPopup>(AlarmPosition::UIFairArena_BattleReadyBtn, [](UIFairArenaPopup& a) { return a.btn_BattleReady.get(); });
    Target<UIArena_High>(AlarmPosition::UIHighArena_Tier, [](UIArena_High& a) { return Go(a.tex_Tier); });
    Named<UIArena_High>(AlarmPosition::UIHighArena_BattleReadyBtn, "btn_BattleReady");
    Named<UIArena_High>(AlarmPosition::UIHighArena_Ranking, "Tab_Ranking");
    Target<UIArena_High>(AlarmPosition::UIHighArena_DailyReward, [](UIArena_High& a) { return Go(a.com_DailyReward); });

    Target<UIArena_Tower>(AlarmPosition::UIColosseum_DeckList, [](UIArena_Tower& a) { return a.grid_Opponents.get(); });
    Named<UIArena_Tower>(AlarmPosition::UIColosseum_DefenseDeck, "btn_DefenceFormation");
    TutorialFunc::RegisterAction(AlarmPosition::UIColosseum_DefenseDeck, [](int32_t) {
        if (UIArena_Tower* a = Open<UIArena_Tower>()) a->OnClick_DefenceFormation();
    });

    Target<UIArena_Mayhem>(AlarmPosition::UIMayhem_Deck, [](UIArena_Mayhem& a) { return a.grid_Units.get(); });
    Target<UIArena_Mayhem>(AlarmPosition::UIMayhem_Buff, [](UIArena_Mayhem& a) { return a.grid_SeasonBuff.get(); });
    Target<UIArena_Mayhem>(AlarmPosition::UIMayhem_TimeReward, [](UIArena_Mayhem& a) { return a.obj_Box.get(); });
    Named<UIArena_Mayhem>(AlarmPosition::UIMayhem_BattleReady, "btn_BattleStart");
    return true;
}();

}  // namespace
}  // namespace arena_tutorial_targets
