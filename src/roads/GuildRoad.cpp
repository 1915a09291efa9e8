/*
 * Builds the scripted walk through a guild's life on top of the guest login script. Rules are
 * lambdas that look at the open popups and at one shared GuildRoadState; a target yields a
 * control's path when its turn has come and "-" otherwise. The order comes mainly from flags:
 * beforeClick matches a rule's name and sets the flag that retires that rule and lets a later one
 * start, while the reading steps set their own flags in their actions. A rule's name therefore has
 * to be spelled the same where it is built and where beforeClick compares it. The walk ends either
 * back in the lobby after leaving, or with a reason when every guild asked has refused.
 */
#include "roads/GuildRoad.h"
#include "state/GuildRecords.h"
#include "state/User.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIInput.h"
#include "enums/SystemEnums.h"
#include "engine/GameObject.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UILabel.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/arena/UIArenaRewardPopup.h"
#include "screens/events/EventPanels.h"
#include "screens/formation/UIFormation.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/UIGuildAttendance.h"
#include "screens/guild/UIGuildCreation.h"
#include "screens/guild/UIGuildDonation.h"
#include "screens/guild/UIGuildMainPopup.h"
#include "screens/guild/UIGuildSearch.h"
#include "screens/guild/UIGuildSettings.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/UIZoomPopup.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/missions/UIMailBox_Popup.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UIWaitingRoom_Popup.h"
#include "screens/units/UnitInfoPanes.h"
#include "screens/units/UnitPresentations.h"
#include "state/LobbyEvents.h"
#include "state/qoTables.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialPopups.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "roads/kit/RoadKit.h"

namespace RoadKit {
namespace {
// the guild road

constexpr const char* kGuildLine = "Hello";
// The search's stations: the kind list, the master's name kind, the name typed, the search, its
// rows read, the next page, the recommended guilds again.
enum SearchStep : int32_t { kKinds, kMasterKind, kTypeName, kSearch, kFound, kNextPage, kNextRead, kRefresh, kBack, kSearchDone };

// Progress of one run. Apart from joinPending, which goes up and down with each ask, the flags
// here start false and are only raised, so a step that is done stays done even when its screen
// shows again. A new step needs its own flag here, a rule that tests it, and a place that raises
// it.
struct GuildRoadState {
    bool opened = false, creationOpened = false, named = false, nameChecked = false, createTried = false,
         refusalSeen = false, creationClosed = false,
         membersShown = false, chatShown = false, typed = false, sent = false, attendanceOpened = false, attended = false,
         attendanceClosed = false, settingsOpened = false, leaveAsked = false, closed = false;
    // The hub's own controls: the member search with nothing typed, the notice opened whole and
    // closed; on the attendance after attending: its spent button, the ticket note and the reward table.
    bool memberSearched = false, memberSearchRead = false, noticeOpened = false, noticeRead = false, noticeClosed = false;
    bool spentTapped = false, spentRead = false, ticketOpened = false, ticketRead = false, ticketClosed = false,
         tableOpened = false, tableRead = false, tableClosed = false;
    // Kept by the donation rules built further down; its closed member is what lets the settings
    // step begin.
    RoadKit::GuildDonationWalk donation;
    // Chat row count taken just before the send tap. The line counts as returned only once the hub
    // holds more rows than this: with 3 at the send, at least 4 are needed.
    int32_t chatRowsAtSend = 0;
    // Holds a SearchStep value. Taps move it on by one in beforeClick, reading steps assign the
    // next value themselves, so the enum's order is the order of the walk.
    int32_t search = 0;  // the search by a master's name, station by station; done at kSearchDone
    std::string master;
    // Grows by one id for each join tap, before the answer is known, which keeps a guild from
    // being asked twice.
    std::vector<int32_t> joinTried;  // the guilds asked to take the player, in order
    bool joinPending = false;        // the last ask's answer has not come
    std::string joinRefusal;         // what the last refusal said
    bool searchClosedRefused = false;  // every guild refused: the search closed, the road ends there
    // An application to a guild whose leader decides, seen in the pending list and cancelled there.
    int32_t appliedGuild = 0;
    bool pendingOpened = false, pendingCancelled = false, pendingClosed = false;
};
// One instance for the whole process. The rules hold references to it, so it has to outlive the
// function that builds them, which a function-local static does.
GuildRoadState& GuildRoad() {
    static GuildRoadState g;
    return g;
}

// Gives null while the screen is not active, so GetInst is asked only for an active one. Callers
// either test the result or run behind a condition that has already found the screen active.
template <class T>
T* OpenGuildScreen() {
    return T::GetActive() ? T::GetInst() : nullptr;
}

// True while one of the listed guild screens is up. It limits the message rule to guild screens,
// and its turning false is part of both ways the road can end.
bool GuildScreenOpen() {
    return UIGuildsearchMainPopup::GetActive() || UIGuildcreationPopup::GetActive() || UIGuildJoinPopup::GetActive() ||
           UIGuildMainPopup::GetActive() || UIGuildSettingPopup::GetActive() || UIGuildAttendancePopup::GetActive() ||
           UIGuildDonationPopup::GetActive() || UIGuildMembershipPopup::GetActive();
}

// A loading popup counts as an answer still on its way; the ready checks below hold back taps
// until it has gone.
bool GuildWaiting() {
    return UILoadingPopup::GetActive();
}

// Lists each row as the quoted guild name followed by its join type text, for example "Alpha"
// Free, "Beta" Leader. A closed search screen gives "-", while an open one without rows gives an
// empty string, so the two can be told apart in the log.
std::string GuildRowsReport() {
    UIGuildsearchMainPopup* p = OpenGuildScreen<UIGuildsearchMainPopup>();
    if (!p) return "-";
    std::string rows;
    for (const auto& r : p->Rows())
        if (r.get() && r->uLabelGuildName.get())
            rows += (rows.empty() ? "" : ", ") + ("\"" + r->uLabelGuildName->text() + "\" " +
                                                   (r->uLabelJoinType.get() ? r->uLabelJoinType->text() : std::string()));
    return rows;
}

// The first guild of the search list whose leader decides on an application; 0 for none.
int32_t LeaderGuildListed() {
    // Takes the first match in row order. The target and beforeClick both call this, and they
    // agree because the list is not changed between them by this road. The result 0 also stands
    // for "not applied yet" in appliedGuild.
    UIGuildsearchMainPopup* p = OpenGuildScreen<UIGuildsearchMainPopup>();
    if (!p) return 0;
    for (const auto& r : p->Rows())
        if (r.get() && r->gBase && r->gBase->joinMethod == EUtil::GuildJoinType::GUILD_LEADER_AGREEMENT) return r->gBase->id;
    return 0;
}

// The pending list's row of a guild, if it shows.
engine::GameObject* PendingRow(int32_t guildId) {
    // Rows are found by object name, which is the guild id in decimal: guild 42 is the grid's
    // child "42". A null result means the popup is closed, the grid is missing or the row is gone,
    // so callers check first that the popup is ready.
    UIGuildMembershipPopup* p = OpenGuildScreen<UIGuildMembershipPopup>();
    engine::GameObject* grid = p ? p->SearchListGrid.get() : nullptr;
    engine::Transform* row = grid ? grid->transform()->Find(std::to_string(guildId)) : nullptr;
    return row ? row->gameObject() : nullptr;
}

// The next guild of the search list that takes anyone and has not been asked yet, from the
// list's end up; 0 when none is left.
int32_t NextFreeGuild(const std::vector<int32_t>& tried) {
    // The list is held in a local so that rbegin and rend belong to the same vector. With guilds
    // 11, 12, 13 listed and 13 already tried, the walk from the end skips 13 and returns 12; with
    // all three tried it returns 0.
    const std::vector<int32_t> open = OpenGuildsListed();
    for (auto id = open.rbegin(); id != open.rend(); ++id)
        if (std::find(tried.begin(), tried.end(), *id) == tried.end()) return *id;
    return 0;
}

// Whether the guild chat shows a row with that text.
bool ChatShows(const std::string& text) {
    // Looks through the labels under the chat table for the text as a part of a label, so a line
    // with more words after it still matches. A closed hub or a missing table counts as not shown.
    UIGuildMainPopup* hub = OpenGuildScreen<UIGuildMainPopup>();
    if (!hub || !hub->uTable.get()) return false;
    for (const auto* label : hub->uTable->GetComponentsInChildren<engine::ui::UILabel>())
        if (label->text().find(text) != std::string::npos) return true;
    return false;
}

// One log line on the hub's state: name, level, member count, notice, the member order and the
// number of chat rows. A missing label prints as a bare "-", whereas an empty one prints as a pair
// of quotes.
std::string GuildHubReport() {
    UIGuildMainPopup* hub = OpenGuildScreen<UIGuildMainPopup>();
    if (!hub) return "-";
    auto text = [](const engine::Ref<engine::ui::UILabel>& l) { return l.get() ? "\"" + l->text() + "\"" : std::string("-"); };
    std::string order;
    for (const auto& m : hub->tempMemberList) order += (order.empty() ? "" : ", ") + m->name;
    return "guild " + text(hub->uGuildName) + " " + text(hub->uLevel) + " members " + text(hub->uGuildNum) + " notice " +
           text(hub->uGuildNotice) + "; member order " + order + "; chat rows " + std::to_string(hub->ChatRowCount());
}

}  // namespace

// From the lobby's guild button into the recommended guilds: a founding the server refuses, an
// application to a guild whose leader decides, cancelled in the pending list, a join refused
// while the player waits to rejoin, a join at once into the hub with its members
// and guild chat, a guild line sent and come back by push, the day's attendance, one donation,
// leaving the guild, and back to the lobby.
HeadlessScript::Script GuildRoadScript() {
    // Starts from the login script and adds to its rules, so the road reaches the lobby by the
    // login's own steps before any guild rule finds its target.
    HeadlessScript::Script s = GuestLogin();
    s.name = "guild-road";
    RetryFromState(s, GuildRoad);
    // The state outlives a script, so it is cleared here; otherwise a second build would find the
    // flags already raised and skip its steps. Scripts built by this function share the one state,
    // so building another resets the progress of an earlier one.
    GuildRoad() = {};
    // The lambdas capture this reference, which names the static object and not a local, so they
    // stay valid after the function returns. Helper lambdas such as searchReady and hubReady are
    // locals and are captured by value for the same reason.
    auto& g = GuildRoad();
    HeadlessScript::Rule ok{"guild: message ok", {}, 10};
    // Confirms one-button messages, but only over a guild screen, leaving those met elsewhere to
    // other rules.
    ok.target = [] { return GuildScreenOpen() ? std::string("UICommonPopup/oneConfirm/btn_Ok") : std::string("-"); };
    HeadlessScript::Rule yes{"guild: yes", {}, 1};
    // The two-button question is accepted only once leaving has been asked for, so this rule does
    // not agree to a question raised earlier in the walk.
    yes.target = [&g] { return g.leaveAsked ? std::string("UICommonPopup/twoConfirm/btn_Ok") : std::string("-"); };
    HeadlessScript::Rule open{"lobby: guild button", {}, 1};
    open.target = [&g] { return InLobby() && !g.opened ? std::string("Btn_Guild/UnLock") : std::string("-"); };
    // The search screen is up with nothing over it and no answer awaited. The leaveAsked test
    // matters late in the road: leaving brings the search screen back, and without it the join
    // steps could start again where only the close should act.
    auto searchReady = [&g] { return UIGuildsearchMainPopup::GetActive() && !MessageOpen() && !GuildWaiting() && !g.leaveAsked; };
    HeadlessScript::Rule create{"guild search: found a guild", {}, 1};
    create.target = [&g, searchReady] {
        return searchReady() && !g.creationOpened ? std::string("UIGuildsearchMainPopup/Btn_CreateGuild") : std::string("-");
    };
    HeadlessScript::Rule name{"guild creation: type the name", {}, 1};
    // The name is written into the input directly, with no tap, so beforeClick plays no part and
    // the action raises the flag itself.
    name.when = [&g] { return UIGuildcreationPopup::GetActive() && !g.named && !MessageOpen(); };
    name.act = [&g] {
        g.named = true;
        if (auto* c = OpenGuildScreen<UIGuildcreationPopup>(); c && c->uGuildName.get()) c->uGuildName->set_value("Sunrise");
    };
    HeadlessScript::Rule check{"guild creation: check the name", {}, 1};
    check.target = [&g] {
        return g.named && !g.nameChecked && !MessageOpen() ? std::string("UIGuildcreationPopup/Btn_NameCheck") : std::string("-");
    };
    HeadlessScript::Rule found{"guild creation: found the guild", {}, 1};
    found.target = [&g] {
        auto* c = OpenGuildScreen<UIGuildcreationPopup>();
        // Founding waits for the popup's own isNameCheck, not just for the tap on the check
        // button, because the tap only sends the name off and the result comes later.
        return c && c->isNameCheck && !g.createTried && !MessageOpen() && !GuildWaiting() ? std::string("UIGuildcreationPopup/Btn_Create")
                                                                                     : std::string("-");
    };
    HeadlessScript::Rule closeCreation{"guild creation: close", {}, 1};
    closeCreation.target = [&g] {
        // The popup is closed only after the refusal has been seen, either as a confirmed message
        // or as a declined shop offer; both raise refusalSeen.
        return g.refusalSeen && !g.creationClosed && !MessageOpen() ? std::string("UIGuildcreationPopup/Btn_Exit") : std::string("-");
    };
    // An application to a guild whose leader decides waits in the pending list, and is
    // cancelled there before a guild that takes anyone is joined.
    HeadlessScript::Rule applyLeader{"guild search: apply to a guild whose leader decides", {}, 1};
    applyLeader.target = [&g, searchReady] {
        // Applies once, after the founding attempt and the whole search walk. With no such guild
        // listed the id is 0, the rule yields "-", and the join step below goes ahead without an
        // application.
        const int32_t id = searchReady() && g.creationClosed && g.search == kSearchDone && !g.appliedGuild ? LeaderGuildListed() : 0;
        return id ? GuildJoinButton(id) : std::string("-");
    };
    HeadlessScript::Rule pending{"guild search: pending applications", {}, 1};
    pending.target = [&g, searchReady] {
        UIGuildsearchMainPopup* p = OpenGuildScreen<UIGuildsearchMainPopup>();
        bool waiting = false;
        // The tap on the apply card does not prove the application was taken. The pending list is
        // opened only when the applied guild's own row carries the Joined status.
        if (p && g.appliedGuild)
            for (const auto& r : p->Rows())
                waiting |= r.get() && r->gBase && r->gBase->id == g.appliedGuild &&
                           r->gBase->gType == EUtil::GuildJoinRequestStatusType::Joined;
        return searchReady() && waiting && !g.pendingOpened ? std::string("UIGuildsearchMainPopup/Btn_CurrentJoin") : std::string("-");
    };
    auto pendingReady = [] { return UIGuildMembershipPopup::GetActive() && !MessageOpen() && !GuildWaiting(); };
    HeadlessScript::Rule cancelPending{"guild pending: cancel the application", {}, 1};
    cancelPending.target = [&g, pendingReady] {
        // Waits for the row to be in the grid, as the popup can be up before its rows are. For
        // guild 42 the path ends in SearchListGrid/42/Btn_Cancel.
        return pendingReady() && !g.pendingCancelled && PendingRow(g.appliedGuild)
                   ? "UIGuildMembershipPopup/SearchListGrid/" + std::to_string(g.appliedGuild) + "/Btn_Cancel"
                   : std::string("-");
    };
    HeadlessScript::Rule closePending{"guild pending: close", {}, 1};
    closePending.target = [&g, pendingReady] {
        // The cancel tap raises pendingCancelled at once, so the row's disappearance is what shows
        // that the cancel took effect. Closing earlier would leave that unproved.
        return pendingReady() && g.pendingCancelled && !PendingRow(g.appliedGuild) ? std::string("UIGuildMembershipPopup/Btn_Exit")
                                                                                     : std::string("-");
    };
    // The guilds that take anyone are asked in turn until one takes the player; a refusal (a
    // guild left a while ago, a wait after leaving) shows its message and the next is asked.
    HeadlessScript::Rule join{"guild search: join a guild that takes anyone", {}, 6};
    join.target = [&g, searchReady] {
        // With an application made, joining waits until the pending list was closed again. Without
        // one, it waits until no leader-decided guild is listed, so that a listed one is applied
        // to first.
        const bool applicationDone = g.appliedGuild ? g.pendingClosed : !LeaderGuildListed();
        // joinPending allows one ask at a time: the next guild is tried only after the last
        // refusal's message was confirmed. After a successful join it stays raised, which also
        // keeps this rule quiet.
        if (!searchReady() || !g.creationClosed || g.search != kSearchDone || !applicationDone || g.joinPending || g.searchClosedRefused)
            return std::string("-");
        const int32_t id = NextFreeGuild(g.joinTried);
        return id ? GuildJoinButton(id) : std::string("-");
    };
    HeadlessScript::Rule refused{"guild search: every guild refused, close", {}, 1};
    refused.target = [&g, searchReady] {
        // The joinTried test separates "everyone refused" from "nobody asked yet": an empty list
        // at the start also makes NextFreeGuild return 0, and that alone must not end the road.
        const bool none = searchReady() && g.creationClosed && g.search == kSearchDone && !g.joinPending && !g.joinTried.empty() && NextFreeGuild(g.joinTried) == 0;
        return none ? std::string("UIGuildsearchMainPopup/Btn_Exit") : std::string("-");
    };
    // One card serves both the application and the joins, so this rule may be needed several
    // times: once for the application and once for each guild asked.
    HeadlessScript::Rule apply{"guild card: apply", {"UIGuildJoinPopup/gJoin/bJoin"}, 3};
    // Before asking a guild: a search by the master's name of the first guild listed (the kind
    // chosen in its list), its rows read, the next page (none more: its notice), and the
    // recommended guilds back by the refresh.
    auto searchAt = [&g, searchReady](int32_t step) {
        // Builds the condition for one station. The step is copied into the returned lambda, so
        // each rule keeps its own value, and since a single number holds the position, at most one
        // station matches at a time.
        return [&g, searchReady, step] { return g.creationClosed && g.search == step && searchReady() && !UILoadingPopup::GetActive(); };
    };
    auto searchTap = [](const char* name, std::function<bool()> when, const char* path) {
        return TouchWhen(name, when, std::string(path));
    };
    auto kinds = searchTap("guild search: the search kinds", searchAt(kKinds), "UIGuildsearchMainPopup/Btn_FindOption");
    auto masterKind = searchTap("guild search: by the master's name", searchAt(kMasterKind),
                                "UIGuildsearchMainPopup/popupList/Toggle01_01");
    // Takes the master's name from the first listed guild that has one, so the search looks for a
    // name known to be on the list. If no row has one, the station jumps straight to kSearchDone
    // and the road goes on to joining without a search.
    auto typeName = StepWhen("guild search: type the master's name", searchAt(kTypeName), [&g] {
        UIGuildsearchMainPopup* p = OpenGuildScreen<UIGuildsearchMainPopup>();
        for (const auto& r : p->Rows())
            if (r.get() && r->gBase && !r->gBase->masterName.empty()) {
                g.master = r->gBase->masterName;
                break;
            }
        if (g.master.empty()) {
            Say("guild-road: no guild listed to search by its master");
            g.search = kSearchDone;
            return;
        }
        // This step types instead of tapping, so it moves the station on itself.
        engine::ui::UIDriver::Type(p->uGuildName.get(), g.master);
        g.search = kSearch;
    });
    auto search = searchTap("guild search: search", searchAt(kSearch), "UIGuildsearchMainPopup/Btn_Search");
    auto searchFound = StepWhen("guild search: the search read", [searchAt] {
        UIGuildsearchMainPopup* p = OpenGuildScreen<UIGuildsearchMainPopup>();
        // Both signs are needed: isFind tells that the rows belong to a search and not to the
        // recommendations, and the active page button tells that the result view is laid out.
        // Reading before that could log the old rows.
        return searchAt(kFound)() && p->isFind && p->rightBtn.get() && p->rightBtn->activeSelf();
    }, [&g] {
        UIGuildsearchMainPopup* p = OpenGuildScreen<UIGuildsearchMainPopup>();
        Say("guild-road: the guilds of master \"" + g.master + "\" (" + LabelText(p->uSLabel.get()) + "): " + GuildRowsReport() +
            ", page " + LabelText(p->uLabelpageNum.get()));
        g.search = kNextPage;
    });
    auto nextPage = searchTap("guild search: next page", searchAt(kNextPage), "UIGuildsearchMainPopup/rightBtn");
    auto nextRead = StepWhen("guild search: the next page read", [searchAt] {
        // Either outcome ends the wait: a toast when there is no further page, or a page number
        // above 0 when there is one.
        return searchAt(kNextRead)() && (!ShownToastText().empty() || OpenGuildScreen<UIGuildsearchMainPopup>()->nPage > 0);
    }, [&g] {
        // The toast is read once into a local and used for both the test and the text, so the log
        // line cannot mix two states.
        const std::string toast = ShownToastText();
        Say("guild-road: the next page: " + (toast.empty() ? GuildRowsReport() : "\"" + toast + "\", the rows stay"));
        g.search = kRefresh;
    });
    auto refresh = searchTap("guild search: the recommended guilds again", searchAt(kRefresh), "UIGuildsearchMainPopup/Btn_Change");
    auto searchBack = StepWhen("guild search: the recommended guilds back", [searchAt] {
        UIGuildsearchMainPopup* p = OpenGuildScreen<UIGuildsearchMainPopup>();
        // The reverse of the search's signs, isFind down and the page button hidden, plus at least
        // one row, so the joins that follow do not start from a list still being refilled.
        return searchAt(kBack)() && !p->isFind && !(p->rightBtn.get() && p->rightBtn->activeSelf()) && !p->Rows().empty();
    }, [&g] {
        Say("guild-road: recommended again: " + GuildRowsReport());
        g.search = kSearchDone;
    });
    auto hubReady = [] {
        // The settings, attendance and donation popups open while the hub stays active, so the hub
        // being up is not enough; each of them has to be closed before a hub button is tapped.
        return UIGuildMainPopup::GetActive() && !MessageOpen() && !GuildWaiting() && !UIGuildSettingPopup::GetActive() &&
               !UIGuildAttendancePopup::GetActive() && !UIGuildDonationPopup::GetActive();
    };
    HeadlessScript::Rule members{"guild hub: members", {}, 1};
    members.target = [&g, hubReady] { return hubReady() && !g.membersShown ? std::string("UIGuildMainPopup/Btn_Member") : std::string("-"); };
    // The member list searched with nothing typed: every member listed.
    HeadlessScript::Rule memberSearch = RoadKit::TouchWhen("guild members: search with nothing typed", [&g, hubReady] {
        auto* hub = OpenGuildScreen<UIGuildMainPopup>();
        // The member panel has to be showing, since the search button sits inside it and
        // membersShown is raised before the tap that opens the panel.
        return hubReady() && g.membersShown && !g.memberSearched && hub && hub->gMember.get() && hub->gMember->activeSelf();
    }, "UIGuildMainPopup/gMember/Btn_Search");
    auto memberSearchRead = RoadKit::StepWhen("guild members: the search read", [&g, hubReady] {
        return hubReady() && g.memberSearched && !g.memberSearchRead;
    }, [&g] {
        g.memberSearchRead = true;
        auto* hub = OpenGuildScreen<UIGuildMainPopup>();
        RoadKit::Say("guild-road: the member search with nothing typed lists " + std::to_string(hub ? hub->MemberRowCount() : 0) +
                     " members");
    });
    HeadlessScript::Rule chat{"guild hub: chat", {}, 1};
    chat.target = [&g, hubReady] {
        return hubReady() && g.memberSearchRead && !g.chatShown ? std::string("UIGuildMainPopup/Btn_Chat") : std::string("-");
    };
    HeadlessScript::Rule type{"guild hub: type a line", {}, 1};
    type.when = [&g, hubReady] { return hubReady() && g.chatShown && !g.typed; };
    type.act = [&g] {
        g.typed = true;
        // The markup tags go along to exercise a styled line. The later check looks only for the
        // plain word in front of them, so it does not depend on how the tags are shown.
        if (auto* hub = OpenGuildScreen<UIGuildMainPopup>(); hub && hub->uMessage.get()) hub->uMessage->set_value(std::string(kGuildLine) + " [i]guild[/i]");
    };
    HeadlessScript::Rule send{"guild hub: send", {}, 1};
    send.target = [&g, hubReady] { return hubReady() && g.typed && !g.sent ? std::string("UIGuildMainPopup/gChat/Btn_Send") : std::string("-"); };
    HeadlessScript::Rule attendance{"guild hub: attendance", {}, 1};
    attendance.target = [&g, hubReady] {
        auto* hub = OpenGuildScreen<UIGuildMainPopup>();
        // The row count must have grown and the text must be there. An older row with the same
        // word, left from an earlier run, does not pass by itself, because the count taken at the
        // send already includes it.
        const bool back = hub && g.sent && hub->ChatRowCount() > g.chatRowsAtSend && ChatShows(kGuildLine);
        // noticeClosed puts the notice between the line's return and the attendance; without it
        // both rules would be ready at the same moment.
        return hubReady() && back && g.noticeClosed && !g.attendanceOpened ? std::string("UIGuildMainPopup/Btn_Attendance") : std::string("-");
    };
    // The notice bar opens the notice whole over the chat, closed by its X.
    HeadlessScript::Rule notice = RoadKit::TouchWhen("guild hub: the notice", [&g, hubReady] {
        auto* hub = OpenGuildScreen<UIGuildMainPopup>();
        return hubReady() && hub && g.sent && hub->ChatRowCount() > g.chatRowsAtSend && ChatShows(kGuildLine) && !g.noticeOpened;
    }, "UIGuildMainPopup/Btn_Notice");
    auto noticeRead = RoadKit::StepWhen("guild hub: the notice read", [&g, hubReady] {
        auto* hub = OpenGuildScreen<UIGuildMainPopup>();
        // noticeOpened is raised just before the tap, so the panel's own active state is awaited
        // before its text is read.
        return hubReady() && hub && g.noticeOpened && !g.noticeRead && hub->gNotice.get() && hub->gNotice->activeSelf();
    }, [&g] {
        g.noticeRead = true;
        RoadKit::Say("guild-road: the guild notice reads \"" +
                     RoadKit::LabelText(OpenGuildScreen<UIGuildMainPopup>()->gNoticeMsgDetail.get()) + "\"");
    });
    HeadlessScript::Rule noticeClose = RoadKit::TouchWhen("guild hub: the notice closed", [&g, hubReady] {
        return hubReady() && g.noticeRead && !g.noticeClosed;
    }, "UIGuildMainPopup/gNotice/Btn_NoticeExit");
    auto attendanceReady = [] { return UIGuildAttendancePopup::GetActive() && !MessageOpen() && !GuildWaiting(); };
    HeadlessScript::Rule attend{"guild attendance: attend", {}, 1};
    attend.target = [&g, attendanceReady] {
        return attendanceReady() && !g.attended ? std::string("UIGuildAttendancePopup/btn_Attendance") : std::string("-");
    };
    // After attending: the spent button's notice, the ticket note and the reward table.
    const auto attendedShown = [&g, attendanceReady] {
        auto* a = OpenGuildScreen<UIGuildAttendancePopup>();
        return attendanceReady() && !UIGuildAttendanceRewardPopup::GetActive() && g.attended && a && a->btn_Attendance_Dis.get() &&
               a->btn_Attendance_Dis->activeSelf();
    };
    HeadlessScript::Rule spent = RoadKit::TouchWhen("guild attendance: attend again", [&g, attendedShown] {
        return attendedShown() && !g.spentTapped;
    }, "UIGuildAttendancePopup/btn_Attendance_Dis");
    auto spentRead = RoadKit::StepWhen("guild attendance: the notice read", [&g] {
        // Waits for the toast alone and not for attendedShown, as the toast is what this step came
        // to read.
        return g.spentTapped && !g.spentRead && !RoadKit::ShownToastText().empty();
    }, [&g] {
        g.spentRead = true;
        RoadKit::Say("guild-road: attending again shows \"" + RoadKit::ShownToastText() + "\"");
    });
    HeadlessScript::Rule ticket = RoadKit::TouchWhen("guild attendance: the ticket note", [&g, attendedShown] {
        return attendedShown() && g.spentRead && !g.ticketOpened;
    }, "UIGuildAttendancePopup/Btn_TicketInfo");
    auto ticketRead = RoadKit::StepWhen("guild attendance: the ticket note read", [&g, attendedShown] {
        auto* a = OpenGuildScreen<UIGuildAttendancePopup>();
        // The popup pointer is used without a null test because attendedShown comes first in the
        // chain and is true only when the popup was found.
        return attendedShown() && g.ticketOpened && !g.ticketRead && a->gTicketInfo.get() && a->gTicketInfo->activeSelf();
    }, [&g] {
        g.ticketRead = true;
        auto* a = OpenGuildScreen<UIGuildAttendancePopup>();
        const auto* note = a->gTicketInfo->transform()->Find("Label");
        RoadKit::Say("guild-road: the ticket note reads \"" +
                     RoadKit::LabelText(note ? note->gameObject()->GetComponent<engine::ui::UILabel>() : nullptr) + "\"");
    });
    HeadlessScript::Rule ticketClose = RoadKit::TouchWhen("guild attendance: the ticket note closed", [&g, attendedShown] {
        return attendedShown() && g.ticketRead && !g.ticketClosed;
    }, "UIGuildAttendancePopup/gTicketInfo/Btn_TicketInfoOff");
    HeadlessScript::Rule table = RoadKit::TouchWhen("guild attendance: the reward table", [&g, attendedShown] {
        auto* a = OpenGuildScreen<UIGuildAttendancePopup>();
        // ticketClosed is raised before the closing tap lands, so the note itself must also be
        // hidden before the table is opened.
        return attendedShown() && g.ticketClosed && !g.tableOpened && !(a->gTicketInfo.get() && a->gTicketInfo->activeSelf());
    }, "UIGuildAttendancePopup/Btn_Info");
    auto tableRead = RoadKit::StepWhen("guild attendance: the reward table read", [&g] {
        // The popup can be active before its rows are filled in; rowCount above 0 keeps the report
        // from reading an empty table.
        return g.tableOpened && !g.tableRead && UIGuildAttendanceRewardPopup::GetActive() && !MessageOpen() &&
               UIGuildAttendanceRewardPopup::GetInst()->rowCount > 0;
    }, [&g] {
        g.tableRead = true;
        const auto* t = UIGuildAttendanceRewardPopup::GetInst();
        std::string rows;
        if (t && t->uGrid.get())
            for (const auto& c : t->uGrid->children()) {
                const auto* r = c->GetComponent<UIListItem_GuildAttendanceReward>();
                if (r) rows += (rows.empty() ? "" : "; ") + RoadKit::LabelText(r->uLevel.get());
            }
        RoadKit::Say("guild-road: the attendance reward table: " + (rows.empty() ? std::string("no rows") : rows));
    });
    HeadlessScript::Rule tableClose = RoadKit::TouchWhen("guild attendance: the reward table closed", [&g] {
        return g.tableRead && !g.tableClosed && UIGuildAttendanceRewardPopup::GetActive() && !MessageOpen();
    }, "UIGuildAttendanceRewardPopup/Btn_Exit");
    HeadlessScript::Rule attendanceClose{"guild attendance: close", {}, 1};
    attendanceClose.target = [&g, attendedShown] {
        // tableClosed is raised early too, but attendedShown is false while the reward popup is
        // up, so this waits until the table has really gone.
        return attendedShown() && g.tableClosed ? std::string("UIGuildAttendancePopup/Btn_Exit") : std::string("-");
    };
    // The donation steps come as a ready-made list of rules working on g.donation. The condition
    // passed in holds them back until the attendance is closed and the hub is free again.
    const auto donation = RoadKit::GuildDonationRules(g.donation, [&g, hubReady] { return hubReady() && g.attendanceClosed; });
    HeadlessScript::Rule settings{"guild hub: settings", {}, 1};
    settings.target = [&g, hubReady] {
        return hubReady() && g.donation.closed && !g.settingsOpened ? std::string("UIGuildMainPopup/Btn_Setting") : std::string("-");
    };
    HeadlessScript::Rule leave{"guild settings: leave", {}, 1};
    leave.target = [&g] {
        return UIGuildSettingPopup::GetActive() && !MessageOpen() && !g.leaveAsked ? std::string("UIGuildSettingPopup/Btn_Withdraw")
                                                                                   : std::string("-");
    };
    HeadlessScript::Rule close{"guild search: close", {}, 1};
    close.target = [&g] {
        // Leaving has worked once the search screen is back and the hub has gone. leaveAsked tells
        // this visit from the first one, when the same screen was used to join.
        const bool back = g.leaveAsked && UIGuildsearchMainPopup::GetActive() && !UIGuildMainPopup::GetActive() && !MessageOpen() &&
                          !GuildWaiting();
        return back ? std::string("UIGuildsearchMainPopup/Btn_Exit") : std::string("-");
    };
    // Called with the rule's name before its tap, so whatever is read here shows the screens as
    // they were before the tap changed them. Several reports and the chat row count rely on that.
    s.beforeClick = [&g](const std::string& rule) {
        if (rule == "lobby: guild button") g.opened = true;
        // Pairs each tapping station with its rule and moves on only if the walk stands there. A
        // tap on Btn_Search at kSearch (3) moves to kFound (4), where the reading step takes over;
        // a repeated tap finds another station and changes nothing.
        for (const auto& [tap, step] : {std::pair{"guild search: the search kinds", kKinds}, std::pair{"guild search: by the master's name", kMasterKind},
                                        std::pair{"guild search: search", kSearch}, std::pair{"guild search: next page", kNextPage},
                                        std::pair{"guild search: the recommended guilds again", kRefresh}})
            if (rule == tap && g.search == step) ++g.search;
        if (rule == "guild search: found a guild") {
            g.creationOpened = true;
            Say("guild-road: recommended guilds: " + GuildRowsReport());
        }
        if (rule == "guild creation: check the name") g.nameChecked = true;
        if (rule == "guild creation: found the guild") g.createTried = true;
        // A message confirmed before the founding tap, such as one after the name check, is not
        // the refusal, hence the createTried test.
        if (rule == "guild: message ok" && g.createTried && !g.creationClosed && UIGuildcreationPopup::GetActive()) g.refusalSeen = true;
        // Too little gold for a founding: the shop's offer is turned down, as a refusal is.
        if (rule == "guild creation: too little to found, no shop") {
            Say("guild-road: founding needs more than held (gold " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gold)) +
                ", gems " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gem)) + ")");
            g.refusalSeen = true;
        }
        if (rule == "guild creation: close") g.creationClosed = true;
        if (rule == "guild search: join a guild that takes anyone") {
            // The rule's name does not say which guild was tapped, so the choice is worked out
            // again. It gives the same id as the target did because joinTried has not changed
            // since; the push has to come after that call.
            g.joinTried.push_back(NextFreeGuild(g.joinTried));
            g.joinPending = true;
        }
        // A confirmed message counts as a refusal only while the search screen is up and the hub
        // is not. Its text is read now, since the tap about to follow dismisses it, and clearing
        // joinPending frees the next ask.
        if (rule == "guild: message ok" && g.joinPending && UIGuildsearchMainPopup::GetActive() && !UIGuildMainPopup::GetActive()) {
            g.joinRefusal = ScreenTexts("UICommonPopup");
            g.joinPending = false;
        }
        if (rule == "guild search: every guild refused, close") g.searchClosedRefused = true;
        // Worked out again before the tap, while the list is the one the target saw. From here on
        // a non-zero id switches the join rule to waiting for pendingClosed.
        if (rule == "guild search: apply to a guild whose leader decides") g.appliedGuild = LeaderGuildListed();
        if (rule == "guild search: pending applications") g.pendingOpened = true;
        if (rule == "guild pending: cancel the application") {
            g.pendingCancelled = true;
            std::string rows;
            // Logged ahead of the cancel tap, so the list still holds the application about to be
            // withdrawn.
            if (UIGuildMembershipPopup* p = OpenGuildScreen<UIGuildMembershipPopup>())
                for (const auto& guild : p->guild_list)
                    if (guild) rows += (rows.empty() ? "" : ", ") + std::to_string(guild->id);
            Say("guild-road: pending applications: " + rows);
        }
        if (rule == "guild pending: close") g.pendingClosed = true;
        if (rule == "guild hub: members") g.membersShown = true;
        if (rule == "guild members: search with nothing typed") g.memberSearched = true;
        if (rule == "guild hub: the notice") g.noticeOpened = true;
        if (rule == "guild hub: the notice closed") g.noticeClosed = true;
        if (rule == "guild attendance: attend again") g.spentTapped = true;
        if (rule == "guild attendance: the ticket note") g.ticketOpened = true;
        if (rule == "guild attendance: the ticket note closed") g.ticketClosed = true;
        if (rule == "guild attendance: the reward table") g.tableOpened = true;
        if (rule == "guild attendance: the reward table closed") g.tableClosed = true;
        if (rule == "guild hub: chat") {
            g.chatShown = true;
            Say("guild-road: hub: " + GuildHubReport());
        }
        if (rule == "guild hub: send") {
            g.sent = true;
            // Counted before the line goes out. Counting afterwards could include the returned
            // row, and the wait for more rows would then not end by it.
            if (auto* hub = OpenGuildScreen<UIGuildMainPopup>()) g.chatRowsAtSend = hub->ChatRowCount();
        }
        if (rule == "guild hub: attendance") {
            g.attendanceOpened = true;
            Say("guild-road: the guild line came back: " + GuildHubReport());
        }
        if (rule == "guild attendance: attend") g.attended = true;
        if (rule == "guild attendance: close") {
            g.attendanceClosed = true;
            // The popup is still open at this point, so its count and rows can be read; after the
            // tap they might not be reachable.
            auto* a = OpenGuildScreen<UIGuildAttendancePopup>();
            Say("guild-road: attended: " + (a && a->uAttendanceCnt.get() ? a->uAttendanceCnt->text() : std::string("-")) + ", " +
                std::to_string(a ? a->RowCount() : 0) + " rows");
        }
        // Passes each rule name on to the donation walk, which keeps its own progress in
        // g.donation; a true result comes with the total to log.
        if (int64_t total = 0; RoadKit::GuildDonationClicked(g.donation, rule, &total))
            Say("guild-road: donated: guild donation " + std::to_string(total));
        if (rule == "guild hub: settings") {
            g.settingsOpened = true;
            if (auto* hub = OpenGuildScreen<UIGuildMainPopup>()) Say("guild-road: before leaving: chat rows " + std::to_string(hub->ChatRowCount()));
        }
        if (rule == "guild settings: leave") g.leaveAsked = true;
        if (rule == "guild search: close") g.closed = true;
    };
    // Messages cover the screens beneath them, so their two rules go to the front of the list,
    // ahead of the login's.
    s.rules.insert(s.rules.begin(), {ok, yes});
    HeadlessScript::Rule tooLittle{"guild creation: too little to found, no shop", {}, 1};
    tooLittle.target = [&g] {
        // Turning the offer down is tried only between the founding tap and the first sign of a
        // refusal, so a shop offer met at another time is left alone.
        return g.createTried && !g.refusalSeen ? std::string("UIStoreGoPopup/btn_No") : std::string("-");
    };
    s.rules.insert(s.rules.end(), {kinds, masterKind, typeName, search, searchFound, nextPage, nextRead, refresh, searchBack});
    // The rules run roughly in the order of the walk, for the reader; what holds a step back is
    // its flags and screen checks, so a new rule needs those and not just a place here.
    s.rules.insert(s.rules.end(), {open, create, name, check, found, tooLittle, closeCreation, applyLeader, pending,
                                   cancelPending, closePending, join, refused, apply, members, memberSearch, memberSearchRead, chat, type,
                                   send, notice, noticeRead, noticeClose, attendance, attend, spent, spentRead, ticket,
                                   ticketRead, ticketClose, table, tableRead, tableClose, attendanceClose});
    // Copied in between the attendance and the settings, matching the place where the donation
    // happens in the walk.
    s.rules.insert(s.rules.end(), donation.begin(), donation.end());
    s.rules.insert(s.rules.end(), {settings, leave, close});
    // closed is raised just before the last tap, so by itself it does not prove the return; the
    // guild screens must be gone and the lobby showing.
    s.goal = [&g] { return g.closed && !GuildScreenOpen() && InLobby(); };
    s.goalText = "back in the lobby after leaving the guild";
    s.unavailable = [&g] {
        // An empty string means the road is still open. A reason is given only once the search was
        // closed after the refusals and the lobby is back, and it quotes the last refusal's text.
        if (!g.searchClosedRefused || GuildScreenOpen() || !InLobby()) return std::string();
        return "no guild takes the player now (" + g.joinRefusal + ")";
    };
    s.goalReport = [] {
        const qoTables* t = Tables();
        // Reports -1 when the tables or the user record are not there, which keeps that case apart
        // from a guild id read from the record.
        return LobbyReport() + "; guild id " + std::to_string(t && t->Userinfo ? t->Userinfo->guildId : -1);
    };
    return s;
}

}  // namespace RoadKit
