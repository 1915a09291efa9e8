// The tutorial's targets on the daily and weekly dungeon screens: the daily one's reward, stage,
// second stage and progress gauge and its battle start, the weekly one's rewards and battle start.
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "screens/pve/UIDailyDungeon.h"
#include "screens/pve/UIDailyDungeonReward.h"
#include "screens/pve/UIWeeklyDungeon.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace daily_dungeon_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

using Tutorial::ScreenTargets::Field;

const Tutorial::ScreenTargets::Registration kDungeonTutorialTargets([] {
    Field<UIDailyDungeon>(AlarmPosition::UIDailyDungeon_Reward, [](UIDailyDungeon& d) { return d.trReward.get(); });
    Field<UIDailyDungeon>(AlarmPosition::UIDailyDungeon_StageInfo, [](UIDailyDungeon& d) { return d.tr_TutoStage.get(); });
    Field<UIDailyDungeon>(AlarmPosition::UIDailyDungeon_BattleStart, [](UIDailyDungeon& d) { return d.btn_BattleStart.get(); });
    // The buff step points at the second stage of the chain.
    Field<UIDailyDungeon>(AlarmPosition::UIDailyDungeon_StageBuff, [](UIDailyDungeon& d) -> engine::GameObject* {
        return d.com_Dungeons.size() > 1 && d.com_Dungeons[1] ? d.com_Dungeons[1]->gameObject() : nullptr;
    });
    // The coin step points at the progress gauge and its rewards.
    Field<UIDailyDungeon>(AlarmPosition::UIDailyDungeon_CoinReward, [](UIDailyDungeon& d) -> engine::GameObject* {
        return d.com_DungeonProgress ? d.com_DungeonProgress->gameObject() : nullptr;
    });
    Field<UIWeeklydungeon>(AlarmPosition::UIWeeklyDungeon_Reward, [](UIWeeklydungeon& w) { return w.grid_Items.get(); });
    Field<UIWeeklydungeon>(AlarmPosition::UIWeeklyDungeon_BattleStart, [](UIWeeklydungeon& w) { return w.btn_BattleStart.get(); });
});

}  // namespace
}  // namespace daily_dungeon_tutorial_targets
