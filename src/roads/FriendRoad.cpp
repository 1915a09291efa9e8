#include "roads/FriendRoad.h"

#include <string>

#include "roads/kit/RoadKit.h"
#include "screens/lobby/UICommunityPopup.h"
#include "state/SocialRecords.h"
#include "state/qoTables.h"

namespace RoadKit {

namespace {

using Tab = UICommunityPopup::CommunityToggle;

UICommunityPopup* OpenCommunity() {
    return UICommunityPopup::GetActive() ? UICommunityPopup::GetInst() : nullptr;
}

bool IsFriend(const std::string& name) {
    const qoTables* t = Tables();
    if (!t) return false;
    for (const auto& f : t->Friends)
        if (f && f->name == name) return true;
    return false;
}

}  // namespace

// From the lobby: the content button of the friends, the received-requests tab, the first request
// accepted (its toast read), the screen closed and back in the lobby with a friend more.
HeadlessScript::Script FriendRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "friend-road";
    static std::string asker;
    static bool toastRead;
    asker.clear();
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
        if (!p || !t || p->CurrentToggleType() != Tab::GetRequest || p->Rows().empty() || t->other_RequestFriends.empty() ||
            MessageOpen())
            return std::string("-");
        return std::string("UICommunityPopup/grid/ListItem_CommunityList_0/obj_RequestBtns/btn_Ok");
    };
    s.beforeClick = [](const std::string& rule) {
        const qoTables* t = Tables();
        if (rule == "friends: accept the first request" && t && !t->other_RequestFriends.empty())
            if (t->other_RequestFriends[0]) asker = t->other_RequestFriends[0]->name;
    };
    auto toast = StepWhen(
        "friends: the answer's toast",
        [] { return !asker.empty() && !toastRead && IsFriend(asker) && !ShownToastText().empty(); },
        [] {
            toastRead = true;
            Say("friend-road: " + ShownToastText());
        });
    HeadlessScript::Rule exit{"friends: close", {"UICommunityPopup/btn_Exit"}, 1};
    exit.gate = [](std::string_view) { return toastRead; };
    s.rules.insert(s.rules.end(), {open, tab, accept, toast, exit});
    s.goal = [] { return toastRead && InLobbyWithoutBattle() && !OpenCommunity() && IsFriend(asker); };
    s.goalText = "back in the lobby with the request's player a friend";
    s.goalReport = [] { return "friend-road: " + asker + " is a friend"; };
    return s;
}

}  // namespace RoadKit
