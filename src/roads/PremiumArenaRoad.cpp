/*
 * Drives a guest account from the lobby through the premium arena: the first daily step claimed or
 * refused, the own records' tab, the ranking list, the own profile, then one relayed battle and
 * back. The script is a list of rules, each pairing a condition with a touch or a step. Conditions
 * read the live screens and a shared progress record, and steps set that record's flags. Those
 * flags keep the order, because a later rule waits for what an earlier one has set. The helpers
 * treat an absent screen as not ready, so conditions can be asked at any moment.
 */
#include "roads/PremiumArenaRoad.h"

#include <functional>
#include <string>
#include <utility>

#include "battle/scene/BattleScene.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "roads/kit/RoadKit.h"
#include "engine/GameObject.h"
#include "data/ArenaDataBase.h"
#include "screens/arena/ArenaHub.h"
#include "screens/arena/UIArenaRankingListPopup.h"
#include "screens/arena/UIArena_High.h"
#include "screens/battle_result/UIPVPMathing.h"
#include "screens/formation/UIFormation.h"
#include "screens/lobby/UIUserInfoPopup.h"
#include "screens/pve/UIDailyDungeonReward.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "state/ArenaRecords.h"

namespace RoadKit {

namespace {

// Progress of one run, kept outside the script because the rules' lambdas capture nothing and
// reach it through PremiumRoad(). No rule clears a flag once it is set.
struct PremiumRoadState {
    bool claimTried = false;
    bool claimed = false;
    // Either claimed or refused lets the road go on to the records, so a refused claim doesn't end
    // it.
    bool refused = false;
    bool recordsSeen = false;
    bool listSeen = false;
    bool profileSeen = false;  // the own card's profile was opened and read
    bool matched = false;
    bool battleSeen = false;  // the relayed battle's scene was entered
};
PremiumRoadState& PremiumRoad() {
    static PremiumRoadState s;
    return s;
}

UIArena_High* PremiumScreen() {
    return UIArena_High::GetActive() ? UIArena_High::GetInst() : nullptr;
}

// The arena screen is up with no formation, reward popup or message over it. The ranking list and
// the profile popup are not covered, so rules that must not act beneath those two ask for them
// separately.
bool PremiumIdle() {
    return PremiumScreen() && !UIFormation::GetActive() && !UIStoreResultPopup::GetActive() && !MessageOpen();
}

// The first daily step's state on the screen: 0 closed, 1 claimable, 2 claimed.
int32_t FirstDailyStep() {
    UIArena_High* w = PremiumScreen();
    DungeonProgressComponent* g = w ? w->com_DailyReward.get() : nullptr;
    // A missing screen, a missing progress component and an empty step list all read as 0, the
    // same as a closed step.
    return g && !g->stepStates.empty() ? g->stepStates[0] : 0;
}

// The claim button of the first daily step, named by its reward.
std::string FirstDailyButton() {
    UIArena_High* w = PremiumScreen();
    if (!w || !w->_data || !ArenaDataBase::HasInstance()) return {};
    // Two lookups lead to the button: the player's tier gives the daily reward's id, and that id
    // gives the reward row. If either finds nothing, the path comes back empty.
    const auto tier = ArenaDataBase::I().GetArena(w->_data->Tier);
    const auto daily = tier ? ArenaDataBase::I().GetArenaDailyReward(tier->ArenaDailyRewardId) : std::nullopt;
    // The reward's number is a node name in the path: a Reward_1 of 7 would give
    // "items_Point_0/7/enterBtn" under the progress component.
    return daily ? "UIArena_High/obj_MyInfo/com_DungeonProgress/items_Point_0/" + std::to_string(daily->Reward_1) +
                       "/enterBtn"
                 : std::string();
}

bool InPremiumBattle() {
    StageManager* stage = Managers::I() ? Managers::I()->StageMgr() : nullptr;
    // The scene type alone would also hold for another battle, so the matching screen must have
    // been seen first.
    return stage && stage->CurrentSceneType() == EUtil::SceneType::BattleZone && PremiumRoad().matched;
}

}  // namespace

HeadlessScript::Script PremiumArenaRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "premium-arena-road";
    // The record is static and outlives a script, so building the road again must start from
    // cleared flags.
    PremiumRoad() = {};
    // Ahead of the shared message rule, which closes the box in the same look.
    s.rules.insert(s.rules.begin(), StepWhen("premium arena: the claim refused",
                                         [] { return PremiumRoad().claimTried && !PremiumRoad().claimed && MessageOpen(); },
                                         [] {
                                             PremiumRoad().refused = true;
                                             Say("premium-arena-road: the claim is refused with its message");
                                         }));
    s.rules.push_back(TouchWhen("lobby: PvP hub", [] { return InLobbyWithoutBattle() && !UIOutDoor_PVP::GetActive(); },
                           "Btn_OutDoorPVP/UnLock"));
    s.rules.push_back(TouchWhen("PvP hub: premium arena", [] { return UIOutDoor_PVP::GetActive() && !PremiumScreen() && !MessageOpen(); },
                           "UIOutDoor_PVP/sv/Row_AdvancedArena/btn_Enter"));
    // The first daily step's own claim button, pressed once.
    s.rules.push_back(StepWhen("premium arena: claim the first daily step",
                           [] { return PremiumIdle() && !PremiumRoad().claimTried && FirstDailyStep() == 1; },
                           [] {
                               // Set before the button is looked up, so the claim is tried once
                               // whether or not a button is found. It also lets the refusal rule
                               // tell this claim's message from earlier ones.
                               PremiumRoad().claimTried = true;
                               UIArena_High* w = PremiumScreen();
                               const std::string path = FirstDailyButton();
                               // Find starts at the screen's own transform, so the leading
                               // "UIArena_High/" is cut off and the search begins at "obj_MyInfo".
                               engine::Transform* button =
                                   path.empty() ? nullptr : w->transform()->Find(path.substr(path.find('/') + 1));
                               if (button) w->com_DailyReward->ClickEnterItem_DailyDestroyInfo(button->gameObject());
                           }));
    // While this popup is up PremiumIdle() is false, so the claimed step is not noted until it has
    // closed.
    s.rules.push_back(TouchWhen("rewards: close", [] { return UIStoreResultPopup::GetActive(); }, "UIStoreResultPopup/btn_Close"));
    // Doesn't ask for claimTried, so a step already claimed on arrival counts too.
    s.rules.push_back(StepWhen("premium arena: the step claimed", [] { return PremiumIdle() && FirstDailyStep() == 2; }, [] {
        PremiumRoad().claimed = true;
        Say("premium-arena-road: the first daily step is claimed and marked");
    }));
    // Tab index 0 is the ranking and 2 the own records. A first step that stays closed sets
    // neither flag, and the road waits here.
    s.rules.push_back(TouchWhen("premium arena: own records",
                           [] { return PremiumIdle() && (PremiumRoad().claimed || PremiumRoad().refused) && PremiumScreen()->_curTabIndex == 0; },
                           "UIArena_High/Tab_Mine"));
    // Needs an account without own records, since only the empty-tab notice sets recordsSeen and
    // the ranking rules depend on it.
    s.rules.push_back(StepWhen("premium arena: no own record", [] {
        UIArena_High* w = PremiumScreen();
        return PremiumIdle() && w->_curTabIndex == 2 && w->obj_NoRecord && w->obj_NoRecord->activeSelf();
    }, [] {
        PremiumRoad().recordsSeen = true;
        Say("premium-arena-road: the own records' tab shows it has none");
    }));
    s.rules.push_back(TouchWhen("premium arena: ranking tab",
                           [] { return PremiumIdle() && PremiumRoad().recordsSeen && PremiumScreen()->_curTabIndex == 2; },
                           "UIArena_High/Tab_Ranking"));
    s.rules.push_back(TouchWhen("premium arena: more ranking", [] {
        return PremiumIdle() && PremiumRoad().recordsSeen && !PremiumRoad().listSeen && PremiumScreen()->_curTabIndex == 0 &&
               !UIArenaRankingListPopup::GetActive();
    }, "UIArena_High/obj_Ranking/btn_ShowMoreRanking"));
    // Waits for a filled list, as the popup can be active while its list is still empty.
    s.rules.push_back(StepWhen("premium arena: the ranking list", [] {
        return UIArenaRankingListPopup::GetActive() && !MessageOpen() && !UIArenaRankingListPopup::GetInst()->RankingList.empty();
    }, [] {
        PremiumRoad().listSeen = true;
        Say("premium-arena-road: the ranking list shows " +
            std::to_string(UIArenaRankingListPopup::GetInst()->RankingList.size()) + " players on page 1");
    }));
    s.rules.push_back(TouchWhen("ranking list: close", [] { return UIArenaRankingListPopup::GetActive() && PremiumRoad().listSeen; },
                           "UIArenaRankingListPopup/btn_Exit"));
    // The player's own card in the ranking opens the player's own profile.
    s.rules.push_back(TouchWhen("premium arena: own card", [] {
        return PremiumIdle() && PremiumRoad().listSeen && !PremiumRoad().profileSeen && PremiumScreen()->_curTabIndex == 0 &&
               !UIArenaRankingListPopup::GetActive() && !UIUserInfoPopup::GetActive();
    }, "UIArena_High/obj_Ranking/obj_MyRank/listItem_ChInfo_Frame"));
    s.rules.push_back(StepWhen("premium arena: own profile", [] {
        // A non-empty nickname is the sign that the profile has been filled in.
        return UIUserInfoPopup::GetActive() && !MessageOpen() && !PremiumRoad().profileSeen && UIUserInfoPopup::GetInst() &&
               UIUserInfoPopup::GetInst()->label_NickName && !UIUserInfoPopup::GetInst()->label_NickName->text().empty();
    }, [] {
        PremiumRoad().profileSeen = true;
        Say("premium-arena-road: the own card opens the profile of " + UIUserInfoPopup::GetInst()->label_NickName->text());
    }));
    s.rules.push_back(TouchWhen("profile: close", [] { return UIUserInfoPopup::GetActive() && PremiumRoad().profileSeen && !MessageOpen(); },
                           "UIUserInfoPopup/btn_Exit"));
    // Both popups must be read and closed first. Once matched is set, this rule stays quiet, also
    // after the return from the battle.
    s.rules.push_back(TouchWhen("premium arena: battle", [] {
        return PremiumIdle() && PremiumRoad().listSeen && PremiumRoad().profileSeen && !PremiumRoad().matched &&
               !UIArenaRankingListPopup::GetActive() && !UIUserInfoPopup::GetActive();
    },
                           "UIArena_High/btn_BattleReady"));
    s.rules.push_back(TouchWhen("formation: start", [] { return UIFormation::GetActive() && !MessageOpen(); },
                           "UIFormation/Btn_Start", 2));
    s.rules.push_back(StepWhen("premium arena: matched", [] { return UIPVPMathing::GetActive(); },
                           [] { PremiumRoad().matched = true; }));
    // The server plays the battle to its result; leaving it reopens the premium arena.
    s.rules.push_back(StepWhen("premium arena: in its relayed battle", [] { return InPremiumBattle() && !PremiumRoad().battleSeen; },
                           [] { PremiumRoad().battleSeen = true; }));
    s.rules.push_back(TouchWhen("premium result: exit", [] { return PremiumRoad().battleSeen; }, "UIBattleResult/obj_GoLobby_Screen"));
    // The arena screen has to be open over the lobby, after the battle scene was entered and at
    // least one battle counted as finished; being back in the lobby alone is not enough.
    s.goal = [] {
        return PremiumRoad().battleSeen && BattleScene::BattleSceneRoot::FinishedBattles() >= 1 && InLobby() &&
               PremiumIdle();
    };
    s.goalText = "back in the premium arena after its relayed battle's result";
    return s;
}

}  // namespace RoadKit
