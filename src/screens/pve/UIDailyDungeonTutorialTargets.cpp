// The tutorial's target on the daily dungeon screen: its battle start button.
#include "screens/pve/UIDailyDungeon.h"
#include "tutorial/TutorialFunc.h"

namespace {

[[maybe_unused]] const bool kDailyDungeonTutorialTargets = [] {
    Tutorial::TutorialFunc::RegisterTarget(Tutorial::AlarmPosition::UIDailyDungeon_BattleStart,
                                           [](int32_t) -> engine::GameObject* {
                                               UIDailyDungeon* d = UIDailyDungeon::GetActive() ? UIDailyDungeon::GetInst() : nullptr;
                                               return d ? d->btn_BattleStart.get() : nullptr;
                                           });
    return true;
}();

}  // namespace
