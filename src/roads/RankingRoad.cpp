#include "roads/RankingRoad.h"

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "roads/kit/RoadKit.h"
#include "screens/guild/UIGuildSearch.h"
#include "screens/ranking/UIFameHallPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/ranking/UIRanking.h"
#include "state/RaidRankingRecords.h"

namespace RoadKit {

namespace {

// The steps taken so far, by rule name.
std::set<std::string>& RankingSteps() {
    static std::set<std::string> s;
    return s;
}

bool RankingDone(const std::string& step) {
    return RankingSteps().count(step) > 0;
}

UIRankingListPopup* RankingList() {
    return UIRankingListPopup::GetActive() ? UIRankingListPopup::GetInst() : nullptr;
}
UIRankingRewardPopup* RankingRewards() {
    return UIRankingRewardPopup::GetActive() ? UIRankingRewardPopup::GetInst() : nullptr;
}
UIFameHallPopup* FameHall() {
    return UIFameHallPopup::GetActive() ? UIFameHallPopup::GetInst() : nullptr;
}

// No message box and no obtained-items popup over the screens.
bool RankingRoadQuiet() {
    return !MessageOpen() && !UIStoreResultPopup::GetActive();
}

// The hub with nothing over it.
bool HubFree() {
    return UIRanking::GetActive() && !RankingList() && !RankingRewards() && !FameHall() && RankingRoadQuiet();
}

bool Claimed(const std::vector<std::shared_ptr<qoDB::RankAchieveInfo>>& list, size_t i) {
    return list.size() > i && list[i] && list[i]->reward == 1;
}

}  // namespace

HeadlessScript::Script RankingRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "ranking-road";
    RankingSteps().clear();
    auto rule = [](std::string name, std::function<bool()> when, std::string path) {
        HeadlessScript::Rule r{name, {}, 1};
        r.target = [name, when = std::move(when), path = std::move(path)] {
            return !RankingDone(name) && when() ? path : std::string();
        };
        return r;
    };
    using RK = Ranking::Kind;
    s.rules.push_back(rule("lobby: rankings", [] { return InLobby() && !UIRanking::GetActive() && !RankingDone("rankings: close"); },
                           "Btn_Ranking/UnLock"));
    s.rules.push_back(rule("rankings: turn battle", [] { return HubFree(); }, "UIRanking/btn_TurnBattle"));
    s.rules.push_back(rule("list: next page", [] {
        UIRankingListPopup* l = RankingList();
        return l && l->rankType == RK::TurnBattle && l->nPage == 1 && l->RankingList.size() == 20 && RankingRoadQuiet();
    }, "UIRankingListPopup/btn_Right"));
    s.rules.push_back(rule("list: close", [] {
        UIRankingListPopup* l = RankingList();
        return l && l->rankType == RK::TurnBattle && l->nPage == 2 && l->RankingList.size() == 5 && RankingRoadQuiet();
    }, "UIRankingListPopup/btn_Exit"));
    s.rules.push_back(rule("rankings: story", [] { return HubFree() && RankingDone("list: close"); },
                           "UIRanking/Sec_Normal/btn_MainStage"));
    s.rules.push_back(rule("story list: first-reach rewards", [] {
        UIRankingListPopup* l = RankingList();
        return l && l->rankType == RK::MainStage && !RankingRewards() && RankingRoadQuiet();
    }, "UIRankingListPopup/btn_Reward"));
    s.rules.push_back(rule("rewards: claim", [] {
        UIRankingRewardPopup* r = RankingRewards();
        return r && r->RankingRewardList.size() == 3 && !Claimed(r->RankingRewardList, 1) && RankingRoadQuiet();
    }, "UIRankingRewardPopup/scroll_Reward/grid/ListItem_RankingReward_1/btn_Receive"));
    s.rules.push_back(rule("rewards: close", [] {
        UIRankingRewardPopup* r = RankingRewards();
        return r && Claimed(r->RankingRewardList, 1) && RankingRoadQuiet();
    }, "UIRankingRewardPopup/btn_Exit"));
    s.rules.push_back(rule("story list: close", [] {
        UIRankingListPopup* l = RankingList();
        return l && l->rankType == RK::MainStage && !RankingRewards() && RankingDone("rewards: close") && RankingRoadQuiet();
    }, "UIRankingListPopup/btn_Exit"));
    s.rules.push_back(rule("rankings: hall of fame", [] { return HubFree() && RankingDone("story list: close"); },
                           "UIRanking/btn_Reward"));
    s.rules.push_back(rule("hall of fame: claim", [] {
        UIFameHallPopup* f = FameHall();
        return f && f->battleSlotMode == 10 && f->RankingRewardList.size() == 3 && !Claimed(f->RankingRewardList, 1) &&
               RankingRoadQuiet();
    }, "UIFameHallPopup/obj_Pve/scroll_Pve/grid_Pve/ListItem_RankingReward_1/btn_Receive"));
    s.rules.push_back(rule("hall of fame: colosseum", [] {
        UIFameHallPopup* f = FameHall();
        return f && f->battleSlotMode == 10 && Claimed(f->RankingRewardList, 1) && RankingRoadQuiet();
    }, "UIFameHallPopup/Menu/Menu_Colosseum/btn"));
    s.rules.push_back(rule("hall of fame: season reward", [] {
        UIFameHallPopup* f = FameHall();
        return f && f->battleSlotMode == 70 && f->TotalCnt == 3 && f->nColloseumSeason > 0 && RankingRoadQuiet();
    }, "UIFameHallPopup/obj_Pvp/btn_Claim"));
    s.rules.push_back(rule("hall of fame: world raid night", [] {
        UIFameHallPopup* f = FameHall();
        if (!f || f->battleSlotMode != 70 || !RankingRoadQuiet()) return false;
        for (const auto& e : f->RankingRewardList)
            if (e && e->ranking == 1) return e->reward == 1;
        return false;
    }, "UIFameHallPopup/Menu/Menu_WorldRaidNight/btn"));
    s.rules.push_back(rule("hall of fame: guild war", [] {
        UIFameHallPopup* f = FameHall();
        return f && f->battleSlotMode == 150 && f->nDay == 2 && f->obj_NoUser && f->obj_NoUser->activeSelf() &&
               RankingRoadQuiet();
    }, "UIFameHallPopup/Menu/Menu_GuildWar/btn"));
    // The top guild's button: the guild's information over the hall of fame.
    s.rules.push_back(rule("hall of fame: guild info", [] {
        UIFameHallPopup* f = FameHall();
        return f && f->battleSlotMode == 120 && f->TotalCnt == 2 && !UIGuildInfoPopup::GetActive() && RankingRoadQuiet();
    }, "UIFameHallPopup/obj_Pvp/grid_Pvp/ListItem_FameHall_0/btn_Guild"));
    s.rules.push_back(rule("guild info: close", [] { return UIGuildInfoPopup::GetActive() && RankingRoadQuiet(); },
                           "UIGuildInfoPopup/Btn_Exit"));
    s.rules.push_back(rule("hall of fame: close", [] {
        UIFameHallPopup* f = FameHall();
        return f && f->battleSlotMode == 120 && RankingDone("guild info: close") && !UIGuildInfoPopup::GetActive() &&
               RankingRoadQuiet();
    }, "UIFameHallPopup/btn_Exit"));
    s.rules.push_back(rule("rankings: close", [] { return HubFree() && RankingDone("hall of fame: close"); },
                           "UIRanking/btn_Exit"));
    // The obtained-items popup of each claim (the story's, the hall of fame's two).
    HeadlessScript::Rule received{"rewards: obtained items close", {}, 3};
    received.when = [] { return UIStoreResultPopup::GetActive() && UIStoreResultPopup::GetInst()->built; };
    received.act = [] { UIStoreResultPopup::GetInst()->OnCloseClick(); };
    s.rules.push_back(received);
    s.beforeClick = [](const std::string& rule) { RankingSteps().insert(rule); };
    s.goal = [] { return RankingDone("rankings: close") && !UIRanking::GetActive() && InLobby(); };
    s.goalText = "back in the lobby after the rankings and the hall of fame";
    s.goalReport = [] { return LobbyReport(); };
    return s;
}

}  // namespace RoadKit
