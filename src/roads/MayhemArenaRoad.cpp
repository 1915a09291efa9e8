#include "roads/MayhemArenaRoad.h"

#include <functional>
#include <string>
#include <utility>

#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/realtime/frame/CFunc_FreeBattle.h"
#include "battle/realtime/frame/RtBattle.h"
#include "battle/realtime/hud/UIFreeBattleMayhem.h"
#include "core/CFunc.h"
#include "engine/ui/UIToggle.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "roads/kit/RoadKit.h"
#include "engine/GameObject.h"
#include "screens/arena/ArenaHub.h"
#include "screens/arena/UIArenaMayhemRewardPopup.h"
#include "screens/arena/UIArena_Mayhem.h"
#include "screens/battle_result/UIBattleResult.h"
#include "screens/formation/UIFormationMayhem.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "state/ArenaRecords.h"
#include "ui/framework/UIScrollView3.h"

namespace RoadKit {

namespace {

struct MayhemRoadState {
    bool claimTried = false;
    bool claimDone = false;  // claimed, or its refusal seen
    bool tableSeen = false;
    bool weekSeen = false;
    bool rankingPaged = false;
    bool recordsEnded = false;
    bool startTried = false;
    bool autoPressed = false;  // the formation's automatic formation touched
    bool startRefused = false;
    bool sideToggled = false;  // the battle's enemy-side list touched
    bool sideSeen = false;
    int32_t battlesBefore = -1;
};
MayhemRoadState& MayhemRoad() {
    static MayhemRoadState s;
    return s;
}

UIArena_Mayhem* MayhemScreen() {
    return UIArena_Mayhem::GetActive() ? UIArena_Mayhem::GetInst() : nullptr;
}

bool MayhemIdle() {
    return MayhemScreen() && !UIFormationMayhem::GetActive() && !UIStoreResultPopup::GetActive() &&
           !UIArenaMayhemRewardPopup::GetActive() && !UISeasonStartPopup::GetActive() && !MessageOpen();
}

int32_t MayhemBattlesSent() {
    return FreeBattle::FreeBattleSceneRoot::SentBattles();
}

bool MayhemBattleOver() {
    return MayhemRoad().battlesBefore >= 0 && MayhemBattlesSent() > MayhemRoad().battlesBefore;
}

}  // namespace

HeadlessScript::Script MayhemArenaRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "mayhem-arena-road";
    MayhemRoad() = {};
    // Ahead of the shared message rule, which closes the box in the same look.
    s.rules.insert(s.rules.begin(), StepWhen("mayhem arena: the claim refused",
                                         [] { return MayhemRoad().claimTried && !MayhemRoad().claimDone && MessageOpen(); },
                                         [] {
                                             MayhemRoad().claimDone = true;
                                             Say("mayhem-arena-road: the claim is refused with its message");
                                         }));
    s.rules.insert(s.rules.begin(), StepWhen("mayhem formation: the start refused",
                                         [] {
                                             return MayhemRoad().startTried && UIFormationMayhem::GetActive() &&
                                                    MessageOpen();
                                         },
                                         [] {
                                             MayhemRoad().startRefused = true;
                                             Say("mayhem-arena-road: the start is refused with its message");
                                         }));
    s.rules.push_back(TouchWhen("lobby: PvP hub", [] { return InLobbyWithoutBattle() && !UIOutDoor_PVP::GetActive() && !MayhemScreen(); },
                           "Btn_OutDoorPVP/UnLock"));
    s.rules.push_back(TouchWhen("PvP hub: mayhem arena", [] { return UIOutDoor_PVP::GetActive() && !MayhemScreen() && !MessageOpen(); },
                           "UIOutDoor_PVP/sv/Row_MayhemArena/btn_Enter"));
    s.rules.push_back(TouchWhen("mayhem arena: claim the time reward", [] {
        UIArena_Mayhem* w = MayhemScreen();
        return MayhemIdle() && !MayhemRoad().claimTried && w->btn_Reward && w->btn_Reward->activeSelf();
    }, "UIArena_Mayhem/obj_MyInfo/obj_TimeReward/btn_Reward"));
    s.rules.push_back(TouchWhen("rewards: close", [] { return UIStoreResultPopup::GetActive(); }, "UIStoreResultPopup/btn_Close"));
    s.rules.push_back(StepWhen("mayhem arena: the time reward claimed", [] {
        UIArena_Mayhem* w = MayhemScreen();
        return MayhemIdle() && MayhemRoad().claimTried && !MayhemRoad().claimDone && w->obj_BoxOff && w->obj_BoxOff->activeSelf();
    }, [] {
        MayhemRoad().claimDone = true;
        Say("mayhem-arena-road: the time reward is claimed, its box now " +
            std::string(MayhemScreen()->obj_Box->activeSelf() ? "full" : "empty"));
    }));
    s.rules.push_back(TouchWhen("mayhem arena: tier table", [] { return MayhemIdle() && MayhemRoad().claimDone && !MayhemRoad().tableSeen; },
                           "UIArena_Mayhem/obj_MyInfo/btn_RewardInfo"));
    s.rules.push_back(StepWhen("tier table: its rows", [] { return UIArenaMayhemRewardPopup::GetActive() && !MayhemRoad().tableSeen; }, [] {
        MayhemRoad().tableSeen = true;
        Say("mayhem-arena-road: the tier table lists " +
            std::to_string(UIArenaMayhemRewardPopup::GetInst()->tiers.size()) + " tier(s)");
    }));
    s.rules.push_back(TouchWhen("tier table: close", [] { return UIArenaMayhemRewardPopup::GetActive() && MayhemRoad().tableSeen; },
                           "UIArenaMayhemRewardPopup/btn_Exit"));
    s.rules.push_back(TouchWhen("mayhem arena: week 2", [] { return MayhemIdle() && MayhemRoad().tableSeen && MayhemScreen()->shownWeek != 2 && !MayhemRoad().weekSeen; },
                           "UIArena_Mayhem/obj_Info/btn_Week_2"));
    s.rules.push_back(StepWhen("mayhem arena: week 2 shown", [] { return MayhemIdle() && MayhemScreen()->shownWeek == 2 && !MayhemRoad().weekSeen; }, [] {
        MayhemRoad().weekSeen = true;
        Say("mayhem-arena-road: the second week's buffs are shown");
    }));
    s.rules.push_back(TouchWhen("mayhem arena: ranking", [] { return MayhemIdle() && MayhemRoad().weekSeen && MayhemScreen()->_curTabIndex == 0 && !MayhemRoad().rankingPaged; },
                           "UIArena_Mayhem/Tab_Ranking"));
    s.rules.push_back(StepWhen("mayhem arena: ranking to its last row", [] {
        UIArena_Mayhem* w = MayhemScreen();
        return MayhemIdle() && w->_curTabIndex == 1 && w->_rankDatas && w->_rankDatas->size() == 10;
    }, [] {
        if (UIScrollView3* list = MayhemScreen()->list_Ranking.get()) list->FirstOnChild(9);
    }));
    s.rules.push_back(StepWhen("mayhem arena: ranking paged", [] {
        UIArena_Mayhem* w = MayhemScreen();
        return MayhemIdle() && w->_rankDatas && w->_rankDatas->size() > 10 && !MayhemRoad().rankingPaged;
    }, [] {
        MayhemRoad().rankingPaged = true;
        Say("mayhem-arena-road: the ranking pages to " + std::to_string(MayhemScreen()->_rankDatas->size()) + " players");
    }));
    s.rules.push_back(TouchWhen("mayhem arena: records", [] { return MayhemIdle() && MayhemRoad().rankingPaged && MayhemScreen()->_curTabIndex == 1; },
                           "UIArena_Mayhem/Tab_Record"));
    s.rules.push_back(StepWhen("mayhem arena: records to their last row", [] {
        UIArena_Mayhem* w = MayhemScreen();
        return MayhemIdle() && w->_curTabIndex == 2 && w->_recordDatas && w->currentRecordPage == 1 && w->IsAddRecordItem;
    }, [] {
        UIArena_Mayhem* w = MayhemScreen();
        if (UIScrollView3* list = w->list_Record.get()) list->FirstOnChild(static_cast<int32_t>(w->_recordDatas->size()) - 1);
    }));
    s.rules.push_back(StepWhen("mayhem arena: records ended", [] {
        UIArena_Mayhem* w = MayhemScreen();
        return MayhemIdle() && w->_curTabIndex == 2 && w->currentRecordPage == 2 && !w->IsAddRecordItem && !MayhemRoad().recordsEnded;
    }, [] {
        MayhemRoad().recordsEnded = true;
        Say("mayhem-arena-road: the records end after page 2 with " +
            std::to_string(MayhemScreen()->_recordDatas->size()) + " records");
    }));
    s.rules.push_back(TouchWhen("mayhem arena: start", [] { return MayhemIdle() && MayhemRoad().recordsEnded && MayhemRoad().battlesBefore < 0; },
                           "UIArena_Mayhem/btn_BattleStart"));
    s.rules.push_back(TouchWhen("mayhem formation: auto", [] {
        return UIFormationMayhem::GetActive() && !MessageOpen() && UIFormationMayhem::GetInst()->Deck()->Units.size() <
                                                                      static_cast<size_t>(UIFormationMayhem::kMaxUnitCount);
    }, "UIFormationMayhem/btn_Auto"));
    s.rules.push_back(TouchWhen("mayhem formation: start", [] {
        return UIFormationMayhem::GetActive() && !MessageOpen() && UIFormationMayhem::GetInst()->Deck()->Units.size() ==
                                                                       static_cast<size_t>(UIFormationMayhem::kMaxUnitCount);
    }, "UIFormationMayhem/btn_Start", 2));
    // In the fight the player closes (or opens) the enemy side's list: its wave markers go until
    // the next wave, and the choice is kept for the next battle.
    s.rules.push_back(TouchWhen("mayhem battle: the enemy side's list", [] {
        const FreeBattle::FreeBattleManager* battle = CFunc::GetFMgr();
        return battle && battle->IsGameStart && !battle->Pause && battle->PlayTotalTime > 2.0f &&
               FreeBattle::UIMayhemSides_RT::Live();
    }, "UI_FreeBattle/UITeamInfo/UIMayhemSides/toggle_MayhemEnemy"));
    s.rules.push_back(StepWhen("mayhem battle: the enemy side's list kept", [] {
        return MayhemRoad().sideToggled && !MayhemRoad().sideSeen && FreeBattle::UIMayhemSides_RT::Live();
    }, [] {
        MayhemRoad().sideSeen = true;
        FreeBattle::UIMayhemSides_RT* sides = FreeBattle::UIMayhemSides_RT::Live();
        const bool on = sides->toggle_MayhemEnemy && sides->toggle_MayhemEnemy->value();
        const bool kept = CFunc::GetLocalMemoryBool(FreeBattle::UIMayhemSides_RT::kEnemyFlag, !on, true) == on;
        int32_t markers = 0;
        for (const auto& m : sides->obj_ProgressEnemy) markers += m && m->activeSelf() ? 1 : 0;
        Say(std::string("mayhem-arena-road: the enemy side's list is ") + (on ? "open" : "closed") +
            (kept ? ", the choice kept" : ", the choice not kept") + ", " + std::to_string(markers) +
            " wave marker(s) showing");
    }));
    auto [autoButton, autoOn] = AutoBattleRules();
    HeadlessScript::Rule exit{"result: exit", {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    s.rules.insert(s.rules.end(), {autoButton, autoOn, RtFightSpeedTouch(), exit});
    // What a touch starts, noted as it is made.
    s.beforeClick = [before = s.beforeClick](const std::string& rule) {
        if (before) before(rule);
        if (rule == "mayhem arena: claim the time reward") MayhemRoad().claimTried = true;
        if (rule == "mayhem arena: start") MayhemRoad().battlesBefore = MayhemBattlesSent();
        if (rule == "mayhem formation: start") MayhemRoad().startTried = true;
        if (rule == "mayhem formation: auto") MayhemRoad().autoPressed = true;
        if (rule == "mayhem battle: the enemy side's list") MayhemRoad().sideToggled = true;
    };
    // The deck fights with all its places filled: a player holding fewer units (one new to the
    // world, who played only the day) finds the automatic formation short and cannot start.
    s.unavailable = [] {
        if (!MayhemRoad().autoPressed || !UIFormationMayhem::GetActive() || MessageOpen()) return std::string();
        const size_t placed = UIFormationMayhem::GetInst()->Deck() ? UIFormationMayhem::GetInst()->Deck()->Units.size() : 0;
        if (placed >= static_cast<size_t>(UIFormationMayhem::kMaxUnitCount)) return std::string();
        return "the automatic formation places " + std::to_string(placed) + " units, fewer than the deck's " +
               std::to_string(UIFormationMayhem::kMaxUnitCount) + ": the player holds no more";
    };
    s.goal = [] { return MayhemBattleOver() && InLobby() && MayhemIdle(); };
    s.goalText = "back in the mayhem arena after its battle";
    return s;
}

}  // namespace RoadKit
