/*
 * Builds a script that presses through the lobby's mission screen, collects at most one daily
 * mission and returns to the lobby. The guest login's rules come first, and the rules added here
 * follow them. Each rule decides from the live screens plus one shared state record whether it has
 * something to press. Progress is written to that record just before a press, in the beforeClick
 * hook, or by the step that finds nothing to collect. The close rule waits for one of those two
 * outcomes, and the goal waits for the close.
 */
#include "roads/MissionRoad.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "enums/SystemEnums.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UICamera.h"
#include "screens/arena/UIArenaRewardPopup.h"
#include "screens/events/EventPanels.h"
#include "screens/guild/UIGuildSearch.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UIZoomPopup.h"
#include "data/MissionDataBase.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/missions/UIMailBox_Popup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/units/UnitPresentations.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialPopups.h"
#include "ui/framework/UINotice_Popup.h"
#include "roads/kit/RoadKit.h"

namespace RoadKit {
namespace {
// the mission road

struct MissionRoadState {
    // Set just before the lobby button is pressed, so the open rule does not fire again once the
    // road is back in the lobby.
    bool opened = false;
    bool claimed = false;
    bool closed = false;
    bool noneLeft = false;  // the daily tab holds no mission to collect (collected on an earlier run)
    // The screen's build count when the claim is pressed; a higher count later means the tab has
    // been redrawn since.
    int32_t buildsAtClaim = 0;
    // Stays -1 until the lobby's mission button is pressed.
    int64_t gemsBefore = -1;
};
// The rules' lambdas run after the script has been built, so they reach their progress through
// this static instead of capturing locals.
MissionRoadState& MissionRoad() {
    static MissionRoadState m;
    return m;
}

// Null while the mission screen is not active, so callers test the result before using it.
UIAllmissionPopup* OpenMissions() {
    return UIAllmissionPopup::GetActive() ? UIAllmissionPopup::GetInst() : nullptr;
}

}  // namespace

// From the lobby's mission button into the mission screen: one ready daily mission collected,
// the tab redrawn from the reply, and back to the lobby with the reward applied.
HeadlessScript::Script MissionRoadScript() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "mission-road";
    RetryFromState(s, MissionRoad);
    // The static outlives any one script, so flags left from an earlier build would make the rules
    // skip their steps.
    MissionRoad() = {};
    HeadlessScript::Rule open =
        TouchWhen("lobby: missions", [] { return InLobby() && !OpenMissions() && !MissionRoad().opened; }, "Btn_Mission/UnLock");
    // The first daily mission ready to collect, its path; empty while the daily tab is not shown.
    auto ready = []() -> std::optional<std::string> {
        UIAllmissionPopup* p = OpenMissions();
        // No value means "cannot tell yet": a box lies over the screen, another tab is selected or
        // nothing has been built. An empty string means the tab was read and has nothing to
        // collect.
        if (!p || MessageOpen() || UIStoreResultPopup::GetActive() || p->SelectMission != EUtil::MissionType::Daily || p->Builds() == 0)
            return std::nullopt;
        const auto& rows = p->Rows();
        // The row's index becomes part of the path, so null rows still count: if only rows[2] is
        // ready, the path names ListItem_Mission_2.
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] && rows[i]->ShownButton() == "claim")
                return "UIAllmissionPopup/uScrollView/uGrid/ListItem_Mission_" + std::to_string(i) + "/gMain/uCompletedBtn";
        return std::string();
    };
    HeadlessScript::Rule claim{"missions: collect a daily mission", {}, 1};
    // Captures ready by value because the rule outlives this function. Once claimed or noneLeft is
    // set it yields "-", which keeps the road to one claim.
    claim.target = [ready] {
        const auto path = MissionRoad().claimed || MissionRoad().noneLeft ? std::nullopt : ready();
        return path && !path->empty() ? *path : std::string("-");
    };
    HeadlessScript::Rule noneLeft = StepWhen("missions: none left to collect", [ready] {
        if (MissionRoad().claimed || MissionRoad().noneLeft) return false;
        const auto path = ready();
        return path && path->empty();
    }, [] {
        MissionRoad().noneLeft = true;
        Say("mission-road: no daily mission is left to collect");
    });
    HeadlessScript::Rule close{"missions: close", {}, 1};
    close.target = [] {
        UIAllmissionPopup* p = OpenMissions();
        // After a claim the count must have grown: pressed at 1, the screen may close from 2 on.
        // With none left no redraw is due, so that flag is enough.
        const bool redrawn = p && ((MissionRoad().claimed && p->Builds() > MissionRoad().buildsAtClaim) || MissionRoad().noneLeft) &&
                             !MessageOpen() && !UIStoreResultPopup::GetActive();
        return redrawn ? std::string("UIAllmissionPopup/Btn_Close") : std::string("-");
    };
    // Rules are recognised by their name text, so renaming one above without changing it here
    // would leave its flag unset and stall the road.
    s.beforeClick = [](const std::string& rule) {
        if (rule == "missions: collect a daily mission") {
            MissionRoad().claimed = true;
            if (UIAllmissionPopup* p = OpenMissions()) {
                MissionRoad().buildsAtClaim = p->Builds();
                // The mission the road collects, as the screen's row names it.
                for (const auto& row : p->Rows())
                    if (row && row->ShownButton() == "claim") {
                        // Rows without mission data are reported as group 0.
                        const int32_t group = row->Info().mData ? row->Info().mData->missionGroupid : 0;
                        Say("mission-road: collects daily mission " + std::to_string(group) + " \"" +
                            (row->utitleLabel ? row->utitleLabel->text() : std::string()) + "\"");
                        break;
                    }
            }
        }
        if (rule == "missions: close") MissionRoad().closed = true;
        if (rule == "lobby: missions") {
            MissionRoad().opened = true;
            MissionRoad().gemsBefore = PlayerCurrency(EUtil::CurrencyType::Gem);
        }
    };
    // The collected reward shows over the mission screen: the player closes it first.
    HeadlessScript::Rule rewards{"missions: close the rewards", {}, 2};
    rewards.target = [] {
        return OpenMissions() && RewardsShown() ? std::string("UIStoreResultPopup/btn_Close") : std::string("-");
    };
    // Appended behind the login's rules already in the script.
    s.rules.insert(s.rules.end(), {open, rewards, claim, noneLeft, close});
    // The closed flag is set before the press takes effect, so the goal also checks that the
    // screen and the rewards are really gone.
    s.goal = [] { return MissionRoad().closed && !OpenMissions() && !UIStoreResultPopup::GetActive() && InLobby(); };
    s.goalText = "back in the lobby after the missions";
    s.goalReport = [] {
        return LobbyReport() + "; gems " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gem)) + " (was " +
               std::to_string(MissionRoad().gemsBefore) + ")";
    };
    return s;
}

}  // namespace RoadKit
