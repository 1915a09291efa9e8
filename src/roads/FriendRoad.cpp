/*
 * Builds a headless script that walks the friends popup by pairing click rules with small
 * predicates that read the live popup and the shared tables whenever they are asked. The rules are
 * tied together by function statics: the name taken before the accept click lets the toast be
 * read, the toast opens the way to the friend list and the profile, and the units read there let
 * both popups close. An empty request list leads to a separate ending that records its reason
 * instead.
 */
#include "roads/FriendRoad.h"

#include <string>

#include "data/qoLocalization.h"
#include "roads/kit/RoadKit.h"
#include "screens/lobby/UICommunityPopup.h"
#include "screens/lobby/UIUserInfoPopup.h"
#include "state/BattleStartRecords.h"
#include "state/OtherUsers.h"
#include "state/UnitAndSkillDeckData.h"
#include "state/SocialRecords.h"
#include "state/qoTables.h"

namespace RoadKit {

namespace {

using Tab = UICommunityPopup::CommunityToggle;

// Callers treat null as "popup closed", so the active check comes before the instance is fetched.
UICommunityPopup* OpenCommunity() {
    return UICommunityPopup::GetActive() ? UICommunityPopup::GetInst() : nullptr;
}

// Compares names exactly and skips null entries; missing tables count as "not a friend", so
// callers just keep waiting.
bool IsFriend(const std::string& name) {
    const qoTables* t = Tables();
    if (!t) return false;
    for (const auto& f : t->Friends)
        if (f && f->name == name) return true;
    return false;
}

UIUserInfoShowPopup* OpenProfile() {
    return UIUserInfoShowPopup::GetActive() ? UIUserInfoShowPopup::GetInst() : nullptr;
}

// The bond-synced units of the open profile's decks ("1001 at 50"), or empty.
std::string SyncedUnits() {
    UIUserInfoShowPopup* p = OpenProfile();
    const auto* profile = p ? p->TotalUserProfile().get() : nullptr;
    if (!profile) return {};
    std::string out;
    // Walks the decks of all modes, so a unit synced in two of them is listed twice, as in "1001
    // at 50, 1001 at 50".
    for (const auto& [mode, deck] : profile->decks) {
        if (!deck) continue;
        for (const auto& unit : deck->Units)
            if (unit && unit->unitSlots.IsSync)
                out += (out.empty() ? "" : ", ") + std::to_string(unit->unitSlots.ID) + " at " +
                       std::to_string(unit->unitSlots.syncLevel);
    }
    return out;
}

// The path of the friend row of that name, or a name nothing carries.
std::string FriendRowButton(const std::string& name, const char* button) {
    UICommunityPopup* p = OpenCommunity();
    const qoTables* t = Tables();
    if (!p || !t || p->CurrentToggleType() != Tab::FriendList || MessageOpen()) return "-";
    const auto rows = p->Rows();
    // The table index doubles as the row number, so this relies on the popup listing friends in
    // table order. A friend at index 2 gives ListItem_CommunityList_2, but with only two rows
    // built the loop stops first and the answer is "-".
    for (size_t i = 0; i < t->Friends.size() && i < rows.size(); ++i)
        if (t->Friends[i] && t->Friends[i]->name == name)
            return "UICommunityPopup/scrollView/grid/ListItem_CommunityList_" + std::to_string(i) + "/obj_FriendBtns/" + button;
    return "-";
}

}  // namespace

// From the lobby: the content button of the friends, the received-requests tab, the first request
// accepted (its toast read), the new friend's profile with its bond-synced unit, the screen
// closed and back in the lobby with a friend more.
HeadlessScript::Script FriendRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "friend-road";
    // Static because the captureless lambdas below run after this function has returned.
    // Initialisation happens only once, so the values are cleared by hand on each call; two
    // scripts built here would share them.
    static std::string asker, synced;
    static bool toastRead;
    asker.clear();
    synced.clear();
    toastRead = false;
    HeadlessScript::Rule open{"lobby: friends", {"Btn_Friend/UnLock"}, 1};
    open.gate = [](std::string_view) { return InLobbyWithoutBattle() && !OpenCommunity(); };
    HeadlessScript::Rule tab{"friends: received requests", {"UICommunityPopup/Toggle_Request"}, 1};
    tab.gate = [](std::string_view) {
        UICommunityPopup* p = OpenCommunity();
        return p && p->CurrentToggleType() == Tab::FriendList;
    };
    HeadlessScript::Rule accept{"friends: accept the first request", {}, 1};
    accept.target = [] {
        UICommunityPopup* p = OpenCommunity();
        const qoTables* t = Tables();
        // Needs both a drawn row and a table entry, because the click goes to row 0 while
        // beforeClick takes the name from entry 0.
        if (!p || !t || p->CurrentToggleType() != Tab::GetRequest || p->Rows().empty() || t->other_RequestFriends.empty() ||
            MessageOpen())
            return std::string("-");
        return std::string("UICommunityPopup/scrollView/grid/ListItem_CommunityList_0/obj_RequestBtns/btn_Ok");
    };
    // Saves the name before the click, since an accepted request may no longer be first in the
    // table afterwards. The string must stay identical to the accept rule's name, or asker remains
    // empty and the later steps never start.
    s.beforeClick = [](const std::string& rule) {
        const qoTables* t = Tables();
        if (rule == "friends: accept the first request" && t && !t->other_RequestFriends.empty())
            if (t->other_RequestFriends[0]) asker = t->other_RequestFriends[0]->name;
    };
    // Waiting until the asker is in the friend table keeps an unrelated, earlier toast from being
    // taken for the answer.
    auto toast = StepWhen(
        "friends: the answer's toast",
        [] { return !asker.empty() && !toastRead && IsFriend(asker) && !ShownToastText().empty(); },
        [] {
            toastRead = true;
            Say("friend-road: " + ShownToastText());
        });
    // The new friend's profile: opened from the friend list, its bond-synced unit read.
    HeadlessScript::Rule list{"friends: the friend list", {"UICommunityPopup/Toggle_FriendList"}, 1};
    list.gate = [](std::string_view) {
        UICommunityPopup* p = OpenCommunity();
        return toastRead && p && p->CurrentToggleType() == Tab::GetRequest;
    };
    HeadlessScript::Rule info{"friends: the new friend's profile", {}, 1};
    // Once the units are read this yields "-", so the profile is not opened again after it closes.
    info.target = [] { return toastRead && synced.empty() ? FriendRowButton(asker, "btn_Info") : std::string("-"); };
    // Both close rules wait for this text, so the road needs an asker with at least one synced
    // unit.
    auto sync = StepWhen(
        "profile: the bond-synced unit", [] { return synced.empty() && !SyncedUnits().empty(); },
        [] {
            synced = SyncedUnits();
            Say("friend-road: " + asker + "'s synced units: " + synced);
        });
    HeadlessScript::Rule closeProfile{"profile: close", {"UIUserInfoShowPopup/btn_Exit"}, 1};
    closeProfile.gate = [](std::string_view) { return !synced.empty(); };
    HeadlessScript::Rule exit{"friends: close", {"UICommunityPopup/btn_Exit"}, 1};
    // The profile has to be gone first, which fixes the closing order: profile, then community
    // popup.
    exit.gate = [](std::string_view) { return !synced.empty() && !OpenProfile(); };
    // The received requests tab answered with none (an account that has accepted them before):
    // its empty-list line is read and the road ends there.
    static std::string noRequest;
    noRequest.clear();
    // No rows alone could also mean a list not yet filled, so the empty-list label must be visible
    // with its exact localized text. The asker check rules out a list that is empty because its
    // only request was just accepted.
    auto none = StepWhen("friends: no received request", [] {
        UICommunityPopup* p = OpenCommunity();
        const engine::ui::UILabel* empty = p ? p->label_NotFriend.get() : nullptr;
        return p && noRequest.empty() && asker.empty() && p->CurrentToggleType() == Tab::GetRequest && p->Rows().empty() &&
               !MessageOpen() && empty && empty->gameObject()->activeInHierarchy() &&
               empty->text() == qoLocalization::Get("Txt_Friend_No_Receive_Request");
    }, [] {
        noRequest = "the received requests tab lists none (\"" + LabelText(OpenCommunity()->label_NotFriend.get()) + "\")";
    });
    s.unavailable = [] { return noRequest; };
    s.rules.insert(s.rules.end(), {open, tab, accept, none, toast, list, info, sync, closeProfile, exit});
    // The lobby is also where the walk begins, so the non-empty synced text is what tells the
    // return from the start.
    s.goal = [] { return !synced.empty() && InLobbyWithoutBattle() && !OpenCommunity() && IsFriend(asker); };
    s.goalText = "back in the lobby with the request's player a friend";
    s.goalReport = [] { return "friend-road: " + asker + " is a friend"; };
    return s;
}

}  // namespace RoadKit
