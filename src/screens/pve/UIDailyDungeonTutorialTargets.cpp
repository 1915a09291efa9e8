// The tutorial's targets on the daily and weekly dungeon screens: the daily one's reward, stage,
// buff and coin marks and its battle start, the weekly one's rewards and battle start.
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "screens/pve/UIDailyDungeon.h"
#include "screens/pve/UIWeeklyDungeon.h"
#include "tutorial/TutorialFunc.h"

namespace daily_dungeon_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

UIDailyDungeon* Daily() { return UIDailyDungeon::GetActive() ? UIDailyDungeon::GetInst() : nullptr; }
UIWeeklydungeon* Weekly() { return UIWeeklydungeon::GetActive() ? UIWeeklydungeon::GetInst() : nullptr; }

void DailyField(AlarmPosition pos, engine::GameObject* (*pick)(UIDailyDungeon&)) {
    TutorialFunc::RegisterTarget(pos, [pick](int32_t) -> engine::GameObject* {
        UIDailyDungeon* d = Daily();
        return d ? pick(*d) : nullptr;
    });
}

void WeeklyField(AlarmPosition pos, engine::GameObject* (*pick)(UIWeeklydungeon&)) {
    TutorialFunc::RegisterTarget(pos, [pick](int32_t) -> engine::GameObject* {
        UIWeeklydungeon* w = Weekly();
        return w ? pick(*w) : nullptr;
    });
}

[[maybe_unused]] const bool kDungeonTutorialTargets = [] {
    DailyField(AlarmPosition::UIDailyDungeon_Reward, [](UIDailyDungeon& d) { return d.trReward.get(); });
    DailyField(AlarmPosition::UIDailyDungeon_StageInfo, [](UIDailyDungeon& d) { return d.tr_TutoStage.get(); });
    DailyField(AlarmPosition::UIDailyDungeon_BattleStart, [](UIDailyDungeon& d) { return d.btn_BattleStart.get(); });
    DailyField(AlarmPosition::UIDailyDungeon_StageBuff, [](UIDailyDungeon& d) { return d.obj_Buff.get(); });
    DailyField(AlarmPosition::UIDailyDungeon_CoinReward,
               [](UIDailyDungeon& d) { return d.label_Coin ? d.label_Coin->gameObject() : nullptr; });
    WeeklyField(AlarmPosition::UIWeeklyDungeon_Reward, [](UIWeeklydungeon& w) { return w.grid_Items.get(); });
    WeeklyField(AlarmPosition::UIWeeklyDungeon_BattleStart, [](UIWeeklydungeon& w) { return w.btn_BattleStart.get(); });
    return true;
}();

}  // namespace
}  // namespace daily_dungeon_tutorial_targets
