/*
 * Builds a script that visits three reward screens in turn, claims one thing in each and returns
 * to the lobby. A step number says which screen is due, and the rules that open a screen advance
 * it. Each claim notes how often its screen had been built, and the matching close rule waits for
 * a higher number, so a screen is left only after it was drawn again. Currency read at the start
 * is set against the final amounts in the closing report.
 */
#include "core/roads/MissionMailRoad.h"

#include <string>

#include "core/enums/ContentEnums.h"
#include "core/enums/ItemEnums.h"
#include "core/roads/RoadKit.h"
#include "screens/collection/UICollectionPopup.h"
#include "screens/lobby/LobbyNavigation.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/pass/UISeasonPassPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"

namespace RoadKit {

namespace {

// Kept in one static object that the script's lambdas refer to after MissionMailRoad has returned.
// buildsAtClaim is shared by the three screens, each claim overwriting it, which works because a
// screen is claimed and closed before the next one is opened.
struct MissionMailRoadState {
    int32_t step = 0;  // 0 lobby, 1 missions, 2 season pass, 3 collections, 4 done
    bool missionClaimed = false, passClaimed = false, collectionClaimed = false;
    int32_t buildsAtClaim = 0;
    // -1 means not read yet, so a report showing "was -1" tells that the missions were never
    // opened, while 0 is a real amount.
    int64_t gemsBefore = -1, goldBefore = -1;
};
MissionMailRoadState& RoadState() {
    static MissionMailRoadState s;
    return s;
}

UIAllmissionPopup* Missions() {
    return UIAllmissionPopup::GetActive() ? UIAllmissionPopup::GetInst() : nullptr;
}
UISeasonPassPopup* Pass() {
    return UISeasonPassPopup::GetActive() ? UISeasonPassPopup::GetInst() : nullptr;
}
UICollectionPopup* Collections() {
    return UICollectionPopup::GetActive() ? UICollectionPopup::GetInst() : nullptr;
}
bool ResultUp() {
    return UIStoreResultPopup::GetActive();
}

}  // namespace

// Lobby → missions (one daily mission) → season pass (one level's free reward) → collections
// (one entry claimed) → lobby.
HeadlessScript::Script MissionMailRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "mission-mail-road";
    RoadState() = {};
    auto& r = RoadState();

    HeadlessScript::Rule openMissions{"lobby: missions", {}, 1};
    openMissions.when = [&r] { return r.step == 0 && InLobby() && !Missions(); };
    openMissions.act = [&r] {
        r.step = 1;
        // Both amounts are read before the first claim; taken any later, the report's "was"
        // figures could already hold a reward.
        r.gemsBefore = PlayerCurrency(EUtil::CurrencyType::Gem);
        r.goldBefore = PlayerCurrency(EUtil::CurrencyType::Gold);
        if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->OnClick_Mission();
    };
    HeadlessScript::Rule claimMission{"missions: collect a daily mission", {}, 1};
    claimMission.target = [&r] {
        UIAllmissionPopup* p = Missions();
        // Spelled as std::string because a lambda without a stated return type must return the
        // same type everywhere, and the path below is a std::string.
        if (r.step != 1 || !p || MessageOpen() || r.missionClaimed) return std::string("-");
        const auto& rows = p->Rows();
        // The first row showing the claim button wins. Empty rows are passed over but still
        // counted, as the index is part of the button's path: if rows 0 and 1 offer no claim and
        // row 2 does, the path holds ListItem_Mission_2.
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] && rows[i]->ShownButton() == "claim")
                return "UIAllmissionPopup/uScrollView/uGrid/ListItem_Mission_" + std::to_string(i) + "/gMain/uCompletedBtn";
        return std::string("-");
    };
    HeadlessScript::Rule closeMissions{"missions: close", {}, 1};
    closeMissions.target = [&r] {
        UIAllmissionPopup* p = Missions();
        // Claimed at build 3, the screen is closed from build 4 on, once no message covers it.
        // Without a claim this rule stays silent, so the road needs an account with at least one
        // daily mission ready to collect. The season pass and the collections close by the same
        // test.
        const bool redrawn = p && r.missionClaimed && p->Builds() > r.buildsAtClaim && !MessageOpen();
        return redrawn ? std::string("UIAllmissionPopup/Btn_Close") : std::string("-");
    };
    HeadlessScript::Rule openPass{"lobby: season pass", {}, 1};
    openPass.when = [&r] { return r.step == 1 && !Missions() && InLobby(); };
    openPass.act = [&r] {
        r.step = 2;
        if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->OnClick_SeasonPass();
    };
    HeadlessScript::Rule claimPass{"season pass: collect a level", {}, 1};
    claimPass.target = [&r] {
        UISeasonPassPopup* p = Pass();
        if (r.step != 2 || !p || MessageOpen() || r.passClaimed) return std::string("-");
        const auto& rows = p->Rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] && rows[i]->topState == PassRewardState::Enable)
                return "UISeasonPassPopup/sv_Rewards/sg_grid/ListItem_PassItem_" + std::to_string(i) + "/topItem";
        return std::string("-");
    };
    HeadlessScript::Rule closePass{"season pass: close", {}, 1};
    closePass.target = [&r] {
        UISeasonPassPopup* p = Pass();
        const bool redrawn = p && r.passClaimed && p->Builds() > r.buildsAtClaim && !MessageOpen();
        return redrawn ? std::string("UISeasonPassPopup/btn_Exit") : std::string("-");
    };
    HeadlessScript::Rule openCollections{"lobby: collections", {}, 1};
    openCollections.when = [&r] { return r.step == 2 && !Pass() && InLobby(); };
    openCollections.act = [&r] {
        r.step = 3;
        LobbyNavigation::GoContents(EUtil::UserContents::Collection);
    };
    HeadlessScript::Rule chooseCollection{"collections: choose one with a claim", {}, 1};
    chooseCollection.target = [&r] {
        UICollectionPopup* p = Collections();
        if (r.step != 3 || !p || MessageOpen() || r.collectionClaimed) return std::string("-");
        // Looks for a collection with unclaimed finished entries that is not the selected one. If
        // the only such collection is already selected, nothing is pressed here and the claim rule
        // can work on the rows at once.
        for (size_t i = 0; i < p->Infos.size(); ++i)
            if (p->Infos[i]->ClearAndNotRewardCount() > 0 && p->Infos[i] != p->SelectInfo)
                return "UICollectionPopup/grid_L/ListItem_Collection_L_" + std::to_string(i);
        return std::string("-");
    };
    HeadlessScript::Rule claimCollection{"collections: claim an entry", {}, 1};
    claimCollection.target = [&r] {
        UICollectionPopup* p = Collections();
        if (r.step != 3 || !p || MessageOpen() || r.collectionClaimed) return std::string("-");
        const auto& rows = p->Rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] && rows[i]->ShownButton() == "receive")
                return "UICollectionPopup/sv_R/grid_R/ListItem_Collection_R_" + std::to_string(i) + "/btn_Receive";
        return std::string("-");
    };
    HeadlessScript::Rule result{"result: close", {}, 4};
    // Not tied to a step, so it can close a result window after any of the claims. ResultUp comes
    // first so that the instance is only read while active, and built holds the close back until
    // the window is filled.
    result.when = [] { return ResultUp() && UIStoreResultPopup::GetInst()->built; };
    result.act = [] { UIStoreResultPopup::GetInst()->OnCloseClick(); };
    HeadlessScript::Rule closeCollections{"collections: close", {}, 1};
    closeCollections.target = [&r] {
        UICollectionPopup* p = Collections();
        const bool redrawn = p && r.collectionClaimed && p->Builds() > r.buildsAtClaim && !MessageOpen() && !ResultUp();
        return redrawn ? std::string("UICollectionPopup/btn_Exit") : std::string("-");
    };
    // The build count is taken before the click. Read afterwards, it could already include the
    // redraw the claim causes, and the close rule would wait for one more that need not come. The
    // popup is tested first because the count is read through its pointer.
    s.beforeClick = [&r](const std::string& rule) {
        if (rule == "missions: collect a daily mission" && Missions()) {
            r.missionClaimed = true;
            r.buildsAtClaim = Missions()->Builds();
        }
        if (rule == "season pass: collect a level" && Pass()) {
            r.passClaimed = true;
            r.buildsAtClaim = Pass()->Builds();
        }
        if (rule == "collections: claim an entry" && Collections()) {
            r.collectionClaimed = true;
            r.buildsAtClaim = Collections()->Builds();
        }
        // Set before the screen has closed, which is why the goal also asks that the popup is
        // gone.
        if (rule == "collections: close") r.step = 4;
    };
    s.rules.insert(s.rules.end(), {openMissions, claimMission, closeMissions, openPass, claimPass, closePass, openCollections,
                                   chooseCollection, claimCollection, result, closeCollections});
    s.goal = [&r] { return r.step == 4 && !Collections() && InLobby(); };
    s.goalText = "back in the lobby after the missions, the season pass and the collections";
    s.goalReport = [&r] {
        return LobbyReport() + "; gems " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gem)) + " (was " +
               std::to_string(r.gemsBefore) + "); gold " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gold)) + " (was " +
               std::to_string(r.goldBefore) + ")";
    };
    return s;
}

}  // namespace RoadKit
