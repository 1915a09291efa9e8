// The guild's daily requests: invitations (sent, listed, withdrawn, answered from a mail), the
// player search behind them, the attendance check-in, donations and a donation slot's reset.
#include <algorithm>

#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/GuildInviteRequests.h"
#include "net/GuildRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/GuildFriendConversions.h"
#include "state/GuildRecords.h"
#include "state/OtherUsers.h"
#include "state/RPro.h"
#include "data/RecordFields.h"
#include "state/StateLinks.h"
#include "state/User.h"
#include "state/qoTables.h"

// Each exchange here has two halves: a Send function emits a request described by a kGi constant,
// and the Recv function registered for the same event name passes the answer through Reply with a
// lambda that applies it. The lambdas share the tables behind RPro::LT(), mostly reading the
// needed parts of an answer before changing them, then refresh popups that are open. The slot
// machine adds a third step: the start reply applies the winnings, and SlotMachineAfter presents
// them once the reels rest. Popups, mail deletion and the result window are reached through hooks.
TOV_SOCKET_EVENTS_FILE(GuildInvite);

using namespace ContentRequests;

namespace {

// These constants serve both directions: Send uses one to emit the request and Reply gets the same
// one when the answer arrives. Values handed to Send carry no names, so their order has to follow
// the field order written here.
const Request kGiGuildInvite{"guild:invite", "SendGuildInvite !!", {{"inviteUserId", Kind::Long}}};
// The sender passes no value for a Kind::UserId field, unlike the Long, Int, Text and Json fields,
// which take theirs from the caller.
const Request kGiAttendance{"guild:attendance", "SendGuildAttendance !!", {{"userId", Kind::UserId}}};
const Request kGiUserSearch{"lobby:userSearchByName", "SendUserSearchByName !!", {{"name", Kind::Text}}};
const Request kGiInviteList{"guild:inviteList", "SendGuildInviteList !!", {}};
const Request kGiInviteDelete{"guild:inviteDelete", "SendGuildInviteDelete !!", {{"inviteUserId", Kind::Long}}};
const Request kGiMailAccept{"guild:inviteMailAccept", "SendGuildInviteMailAccept !!",
                          {{"mailId", Kind::Int}, {"guildId", Kind::Int}}};
const Request kGiMailReject{"guild:inviteMailReject", "SendGuildInviteMailReject !!",
                          {{"mailId", Kind::Int}, {"guildId", Kind::Int}}};
const Request kGiDonation{"guild:donation", "SendGuildDonation !!", {{"donations", Kind::Json}}};
const Request kGiDonationReset{"guild:donationReset", "SendGuildDonationReset !!",
                             {{"itemType", Kind::Int}, {"itemId", Kind::Int}}};
const Request kGiUserRecommend{"guild:userRecommend", "SendGuildUserRecommend !!", {{"userId", Kind::UserId}}};
const Request kGiSlotStart{"guild:slotMachineStart", "SendSlotMachineStart !!", {}};
// Holds a single value, so a reply is matched with the latest start sent, not with a start of its
// own. It is -1 until the first one.
int32_t gSlotMachineN = -1;  // the reel the last start was sent for
const Request kGiExtraInfo{"guild:attendanceExtraInfo", "SendAttendanceExtraInfo !!", {}};
const Request kGiExtraConfirm{"guild:attendanceExtraConfirm", "SendAttendanceExtraConfirm !!", {}};
const Request kGiExtraReward{"guild:attendanceExtraReward", "SendAttendanceExtraReward !!", {}};
const Request kGiHistory{"guild:history", "SendGuildHistory !!", {{"page", Kind::Int}}};

// Gives the handlers tables whose Userinfo is set, so they use t.Userinfo without a check. MyGuild
// isn't covered and may still be null, which is why each use of it below is guarded. Throwing the
// same error type as an unreadable record lets the handlers abandon an answer the same way in both
// cases.
qoTables& InviteTables() {
    qoTables* t = RPro::LT();
    if (!t || !t->Userinfo) throw qoDB::RecordParseError("no player state");
    return *t;
}

// Does nothing when no mailbox hook is installed, so the two mail handlers can call it
// unconditionally.
void GuildDeleteMail(int32_t mailId) {
    if (const auto& h = SocketRequestHooks::Get().mailBoxDelete) h(mailId);
}

// Changes no stored state: GuildInviteList is refilled only by the guild:inviteList reply, so a
// new invitation shows up there after the next listing.
void RecvGuildInvite(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGiGuildInvite, [](const JsonPtr& data) {
        Long(data, "inviteUserId");  // read, as the server sends it; nothing keeps it
        if (BattleContentHooks::IsOpen("UIGuildMemberSettingInvitePopup")) BattleContentHooks::Screen("UIGuildMemberSettingInvitePopup.InviteAfter");
        SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Guild_Invite") + qoLocalization::Get("Txt_Complete"));
    });
}

void RecvGuildAttendance(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGiAttendance, [](const JsonPtr& data) {
        qoTables& t = InviteTables();
        const int32_t myPoint = Int(data, "myPoint"), guildPoint = Int(data, "guildPoint");
        // The date is required: this check comes before the conversion, and both come before the
        // first store, so an answer without it leaves the member record as it was.
        Req(data, "lastAttendance");
        const base::DateTime last = qoDB::RecordFields::DateTime(*data, "lastAttendance");
        const int32_t extraStatus = Int(data, "extraStatus");
        // extra0 is yesterday's history and extra1 today's; the bool passed to
        // ConversionGuildHistoryMember below is true for yesterday. Swapping either one would show
        // the two days reversed.
        const JsonPtr y = Req(data, "extra0"), d = Req(data, "extra1");
        // The member record and the guild record are updated independently, so having no own entry
        // doesn't keep the guild's points from being stored.
        if (auto me = t.GetGuildMyState()) {
            me->point = myPoint;
            me->lastAttendance = last;
            // Set here instead of read from the answer: a successful check-in itself means today
            // is done.
            me->todayAttendance = 1;
        }
        if (t.MyGuild && t.MyGuild->gBase) t.MyGuild->gBase->point = guildPoint;
        t.ConversionGuildHistoryMember(true, *y);
        t.ConversionGuildHistoryMember(false, *d);
        if (JsonPtr tickets = Opt(data, "tickets")) BattleContent::UpdateTicketList(tickets);
        SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Guild_Attendance_Message"));
        if (BattleContentHooks::IsOpen("UIGuildMainPopup")) BattleContentHooks::Screen("UIGuildMainPopup.reInit");
        auto arg = SocketJSONObject::obj();
        arg->AddField("extraStatus", extraStatus);
        if (BattleContentHooks::IsOpen("UIGuildAttendancePopup")) BattleContentHooks::Screen("UIGuildAttendancePopup.ReInit", arg);
    });
}

// Both attendance extras hand the screens the server's claim status ("extraStatus", 0 = yesterday's
// reward can be claimed) with the two histories; everything is read before anything is stored.
struct AttendanceExtraReply {
    int32_t extraStatus = 0;
    // The two histories are required and non-null once ReadAttendanceExtra returns; tickets stays
    // null when the answer carries none, which StoreAttendanceExtra takes as no change.
    JsonPtr yesterday, today, tickets;
};

AttendanceExtraReply ReadAttendanceExtra(const JsonPtr& data) {
    AttendanceExtraReply r;
    r.extraStatus = Int(data, "extraStatus");
    r.yesterday = Req(data, "extra0");
    r.today = Req(data, "extra1");
    r.tickets = Opt(data, "tickets");
    return r;
}

// Dereferences both histories unchecked, so it must be given a struct filled by
// ReadAttendanceExtra, not a default-constructed one.
void StoreAttendanceExtra(qoTables& t, const AttendanceExtraReply& r) {
    t.ConversionGuildHistoryMember(true, *r.yesterday);
    t.ConversionGuildHistoryMember(false, *r.today);
    if (r.tickets) BattleContent::UpdateTicketList(r.tickets);
}

// Refreshes only popups already on screen and opens none. The yesterday flag is set by the reward
// reply alone, as claiming is what changes yesterday's popup; the confirm reply passes false and
// leaves that popup untouched.
void AttendanceExtraScreens(int32_t extraStatus, bool yesterday) {
    auto arg = SocketJSONObject::obj();
    arg->AddField("extraStatus", extraStatus);
    if (yesterday && BattleContentHooks::IsOpen("UIGuildAttendanceYesterdayPopup"))
        BattleContentHooks::Screen("UIGuildAttendanceYesterdayPopup.reInit", arg);
    if (BattleContentHooks::IsOpen("UIGuildAttendancePopup")) BattleContentHooks::Screen("UIGuildAttendancePopup.ReInit", arg);
    if (BattleContentHooks::IsOpen("UIGuildMainPopup")) BattleContentHooks::Screen("UIGuildMainPopup.reInit");
}

// The hub's attendance button asks for this first: its reply opens the attendance screen with
// the day's histories, the tickets and yesterday's claim status.
void RecvAttendanceExtraInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGiExtraInfo, [](const JsonPtr& data) {
        const AttendanceExtraReply r = ReadAttendanceExtra(data);
        StoreAttendanceExtra(InviteTables(), r);
        auto arg = SocketJSONObject::obj();
        arg->AddField("extraStatus", r.extraStatus);
        // Open is called without an IsOpen test, unlike in the confirm and reward replies, because
        // this answer is what brings the screen up. The histories have to be stored first so that
        // it opens on current data.
        BattleContentHooks::Screen("UIGuildAttendancePopup.Open", arg);
    });
}

void RecvAttendanceExtraConfirm(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGiExtraConfirm, [](const JsonPtr& data) {
        const AttendanceExtraReply r = ReadAttendanceExtra(data);
        StoreAttendanceExtra(InviteTables(), r);
        AttendanceExtraScreens(r.extraStatus, false);
    });
}

void RecvAttendanceExtraReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGiExtraReward, [](const JsonPtr& data) {
        qoTables& t = InviteTables();
        const AttendanceExtraReply r = ReadAttendanceExtra(data);
        const Items rewards = RewardItems(data, "rewards");
        const JsonPtr guildPoint = Opt(data, "guildPoint");
        // The 0 is only a filler: the store further down also tests guildPoint, so an answer
        // without the field keeps the guild's present points instead of clearing them.
        const int32_t point = guildPoint ? Int(data, "guildPoint") : 0;
        // Storing comes after the rewards and points have been read, and before the grant. The
        // ticket update inside it can still fail on a bad list, and in this order such a failure
        // happens before any reward is credited.
        StoreAttendanceExtra(t, r);
        if (!rewards.empty()) GrantDirect(rewards, true);
        if (guildPoint && t.MyGuild && t.MyGuild->gBase) t.MyGuild->gBase->point = point;
        AttendanceExtraScreens(r.extraStatus, true);
        HudCurrency();
    });
}

void RecvUserSearchByName(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGiUserSearch, [](const JsonPtr& data) {
        qoTables& t = InviteTables();
        const JsonPtr users = Opt(data, "user");
        // A missing "user" key ends the handling silently, with no toast and no refresh. An empty
        // array is different: it shows the nothing-found toast and still refreshes the popup.
        if (!users) return;
        if (!users->IsArray()) throw qoDB::RecordParseError("\"user\" is no array");
        // Results gather in a local list, so one unreadable user rejects the whole answer. With
        // three users and a bad second one, the loop throws and SearchUserList keeps the previous
        // search.
        std::vector<std::shared_ptr<qoDB::UserSearchData>> found;
        for (const JsonPtr& u : users->list()) {
            auto r = qoDB::UserSearchData::GetUserSearchData(u);
            if (!r) throw qoDB::RecordParseError("a found user does not read");
            found.push_back(std::move(r));
        }
        if (found.empty()) {
            // The earlier results stay on screen.
            SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Nothing_User_SearchWord"));
        } else {
            t.SearchUserList = std::move(found);
        }
        if (BattleContentHooks::IsOpen("UIGuildMemberSettingInvitePopup")) BattleContentHooks::Screen("UIGuildMemberSettingInvitePopup.SearchUserAfter");
    });
}

void RecvGuildInviteList(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGiInviteList, [](const JsonPtr& data) {
        qoTables& t = InviteTables();
        // Built aside and moved in at the end, so an entry that fails to read leaves the old
        // invitation list whole. An answer with no entries replaces the list with an empty one.
        std::vector<std::shared_ptr<qoDB::GuildWaitMember>> invites;
        using R = qoDB::GuildWaitMember;
        for (const JsonPtr& i : List(data, "invites")) {
            auto w = std::make_shared<R>();
            // The four fields are required in each entry. The server's inviteTime lands in
            // registerTime, so for these records that field holds when the invitation was made.
            qoDB::RecordFields::ReadFields(*i, *w, qoDB::RecordFields::Req("userId", &R::userId), qoDB::RecordFields::Req("name", &R::name),
                             qoDB::RecordFields::Req("exp", &R::exp), qoDB::RecordFields::Req("inviteTime", &R::registerTime));
            // Type and ispreviouslyJoin aren't in the answer; they are set by hand to mark the
            // record as an outgoing invitation.
            w->Type = EUtil::UserFindType::Invate;
            w->ispreviouslyJoin = false;
            invites.push_back(std::move(w));
        }
        t.GuildInviteList = std::move(invites);
        // An open member screen keeps what it shows.
        if (!BattleContentHooks::IsOpen("UIGuildMemberSettingInvitePopup"))
            BattleContentHooks::Screen("UIGuildMemberSettingInvitePopup.Open");
    });
}

void RecvGuildInviteDelete(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGiInviteDelete, [](const JsonPtr& data) {
        qoTables& t = InviteTables();
        const int64_t id = Long(data, "inviteUserId");
        auto& list = t.GuildInviteList;
        // The id comes from the answer, not from the request. Null entries are skipped, and an id
        // that isn't in the list, for instance after a reload in between, removes nothing while
        // the popup is still refreshed.
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& w) { return w && w->userId == id; });
        if (it != list.end()) list.erase(it);
        if (BattleContentHooks::IsOpen("UIGuildMemberSettingInvitePopup")) BattleContentHooks::Screen("UIGuildMemberSettingInvitePopup.InitSetting");
    });
}

void RecvGuildInviteMailAccept(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGiMailAccept, [](const JsonPtr& data) {
        qoTables& t = InviteTables();
        // Both ids are read before either is used, so an answer lacking one neither changes the
        // player's guild nor deletes the mail.
        const int32_t mailId = Int(data, "mailId"), guildId = Int(data, "guildId");
        // The guild itself is loaded by the next guild entry.
        t.Userinfo->guildId = guildId;
        GuildDeleteMail(mailId);
    });
}

void RecvGuildInviteMailReject(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGiMailReject, [](const JsonPtr& data) {
        const int32_t mailId = Int(data, "mailId");
        // The value is dropped; reading it keeps the answer held to the same shape as an
        // acceptance before the mail is deleted. The player's own guildId stays as it is.
        Int(data, "guildId");
        GuildDeleteMail(mailId);
    });
}

// Passes on the balances the server reports, with no adding or subtracting here: freeAmount 120
// and paidAmount 30 become SetCurrency(type, 120, 30).
void GuildCurrency(qoTables& t, const JsonPtr& data, std::string_view key, EUtil::CurrencyType type) {
    const JsonPtr c = Req(data, key);
    t.Userinfo->SetCurrency(type, Int(c, "freeAmount"), Int(c, "paidAmount"));
}

void RecvGuildDonation(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGiDonation, [](const JsonPtr& data) {
        qoTables& t = InviteTables();
        const JsonPtr gold = Req(data, "gold"), gem = Req(data, "gem");
        // The results are discarded on purpose: this tries the four amounts before GuildCurrency
        // stores any. Without it, good gold and a gem entry lacking paidAmount would update the
        // gold and then fail, leaving the donation half applied.
        Int(gold, "freeAmount"), Int(gold, "paidAmount"), Int(gem, "freeAmount"), Int(gem, "paidAmount");
        const int32_t guildPoint = Int(data, "guildPoint"), donation = Int(data, "donation");
        const int32_t myPoint = Int(data, "myGuildPoint"), daily = Int(data, "myDailyDonation"),
                      weekly = Int(data, "myWeeklyDonation");
        const JsonPtr slots = Req(data, "myDonations");
        // Converted while nothing has been stored yet, then moved into MyGuild further down. With
        // no guild loaded the converted slots are simply dropped, while currencies and rewards
        // still apply.
        auto donations = qoDB::ConversionGuildDonationInfo(*slots);
        const Items rewards = RewardItems(data, "rewards");

        GuildCurrency(t, data, "gold", EUtil::CurrencyType::Gold);
        GuildCurrency(t, data, "gem", EUtil::CurrencyType::Gem);
        if (t.MyGuild) {
            if (t.MyGuild->gBase) {
                t.MyGuild->gBase->point = guildPoint;
                t.MyGuild->gBase->donation = donation;
            }
            if (auto me = t.GetGuildMyState()) {
                me->point = myPoint;
                me->dailyDonation = daily;
                me->weeklyDonation = weekly;
            }
            t.MyGuild->myDonations = std::move(donations);
        }
        // Stays after the two currency stores: the reported balances would otherwise overwrite
        // whatever a reward had just added to gold or gem.
        if (!rewards.empty()) GrantDirect(rewards, true);
        if (BattleContentHooks::IsOpen("UIGuildMainPopup")) BattleContentHooks::Screen("UIGuildMainPopup.reInit");
        auto arg = SocketJSONObject::obj();
        // The donation popup gets the same ResetData call from a donation and from a slot reset;
        // this flag, true here and false there, is how it tells them apart.
        arg->AddField("donated", true);
        if (BattleContentHooks::IsOpen("UIGuildDonationPopup")) BattleContentHooks::Screen("UIGuildDonationPopup.ResetData", arg);
        HudCurrency();
    });
}

void RecvGuildDonationReset(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGiDonationReset, [](const JsonPtr& data) {
        qoTables& t = InviteTables();
        const JsonPtr gem = Req(data, "gem");
        Int(gem, "freeAmount"), Int(gem, "paidAmount");
        const JsonPtr slots = Opt(data, "myDonations");
        // The decltype only names the conversion's return type and never runs it on gem. The empty
        // value it creates isn't stored, because the assignment below also requires slots; an
        // answer without myDonations keeps the present ones.
        auto donations = slots ? qoDB::ConversionGuildDonationInfo(*slots) : decltype(qoDB::ConversionGuildDonationInfo(*gem)){};
        GuildCurrency(t, data, "gem", EUtil::CurrencyType::Gem);
        if (t.MyGuild && slots) t.MyGuild->myDonations = std::move(donations);
        auto arg = SocketJSONObject::obj();
        arg->AddField("donated", false);
        if (BattleContentHooks::IsOpen("UIGuildDonationPopup")) BattleContentHooks::Screen("UIGuildDonationPopup.ResetData", arg);
        if (BattleContentHooks::IsOpen("UIGuildMainPopup")) BattleContentHooks::Screen("UIGuildMainPopup.reInit");
    });
}

void RecvGuildUserRecommend(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGiUserRecommend, [](const JsonPtr&) {});
}

// The play is the player's on its reply: its rewards and tickets are applied at once, so a
// screen closed before the reels rest loses nothing. The reels and the result popup only show it.
void RecvSlotMachineStart(SocketManager& m, const SocketIOEvent& e) {
    const bool applied = Reply(m, e, kGiSlotStart, [](const JsonPtr& data) {
        // Required even if the slot screen has been closed, so an answer without a result is
        // rejected before tickets or rewards are touched.
        const JsonPtr result = Req(data, "slotResult");
        const Items rewards = RewardItems(data, "rewards");
        // The tickets go first: they are the last part of the reply that can turn out unreadable.
        if (JsonPtr tickets = Opt(data, "tickets")) BattleContent::UpdateTicketList(tickets);
        if (!rewards.empty()) GrantDirect(rewards, false);
        // With the slot screen gone nobody will call SlotMachineAfter for this play, so the
        // refreshes it would have made are done here. While the screen is open they wait, so the
        // new totals don't give the result away during the spin.
        if (!BattleContentHooks::IsOpen("UISlotMPopup")) {
            if (BattleContentHooks::IsOpen("UIGuildAttendancePopup")) BattleContentHooks::Screen("UIGuildAttendancePopup.ReInit");
            HudCurrency();
            return;
        }
        auto arg = SocketJSONObject::obj();
        arg->AddField("n", gSlotMachineN);
        arg->AddField("slotResult", result);
        // The whole answer goes along because SlotMachineAfter later reads "rewards" from it
        // again.
        arg->AddField("data", data);
        BattleContentHooks::Screen("UISlotMPopup.SlotStart", arg);
    });
    // A refused or unreadable start holds no results: the reels wait for a new tap.
    if (!applied && BattleContentHooks::IsOpen("UISlotMPopup")) BattleContentHooks::Screen("UISlotMPopup.StartRefused");
}

void RecvGuildHistory(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGiHistory, [](const JsonPtr&) {});
}

// The donation total the reward steps credit lands in the player's guild record.
[[maybe_unused]] const bool kDonationLinkSet = [] {
    // Installed while this file's globals are initialised; the constant exists only to run the
    // lambda. The hook looks the tables up on each call instead of keeping a pointer, and returns
    // false when no guild record is there to take the total.
    qoDB::StateLinks::hooks().setGuildDonation = [](int64_t total) {
        qoTables* t = RPro::LT();
        if (!t || !t->MyGuild || !t->MyGuild->gBase) return false;
        // The incoming total is 64-bit and the record's field 32-bit, so it is limited before the
        // cast: 3000000000 is stored as 2147483647, and -5 as 0.
        t->MyGuild->gBase->donation = static_cast<int32_t>(std::clamp<int64_t>(total, 0, INT32_MAX));
        return true;
    };
    return true;
}();

}  // namespace

// The names must match those in the request constants above, or an answer would not reach its
// handler. The handlers are private to this file, so their registration has to stay in it.
TOV_SOCKET_EVENT_FN("guild:invite", RecvGuildInvite);
TOV_SOCKET_EVENT_FN("guild:attendance", RecvGuildAttendance);
TOV_SOCKET_EVENT_FN("lobby:userSearchByName", RecvUserSearchByName);
TOV_SOCKET_EVENT_FN("guild:inviteList", RecvGuildInviteList);
TOV_SOCKET_EVENT_FN("guild:inviteDelete", RecvGuildInviteDelete);
TOV_SOCKET_EVENT_FN("guild:inviteMailAccept", RecvGuildInviteMailAccept);
TOV_SOCKET_EVENT_FN("guild:inviteMailReject", RecvGuildInviteMailReject);
TOV_SOCKET_EVENT_FN("guild:donation", RecvGuildDonation);
TOV_SOCKET_EVENT_FN("guild:donationReset", RecvGuildDonationReset);
TOV_SOCKET_EVENT_FN("guild:userRecommend", RecvGuildUserRecommend);
TOV_SOCKET_EVENT_FN("guild:history", RecvGuildHistory);
TOV_SOCKET_EVENT_FN("guild:attendanceExtraInfo", RecvAttendanceExtraInfo);
TOV_SOCKET_EVENT_FN("guild:attendanceExtraConfirm", RecvAttendanceExtraConfirm);
TOV_SOCKET_EVENT_FN("guild:attendanceExtraReward", RecvAttendanceExtraReward);
TOV_SOCKET_EVENT_FN("guild:slotMachineStart", RecvSlotMachineStart);

namespace GuildInviteRequests {

void SendGuildInvite(SocketManager& m, int64_t inviteUserId) {
    Send(m, kGiGuildInvite, {inviteUserId});
}

}  // namespace GuildInviteRequests

namespace GuildRequests {

void SendSlotMachineStart(SocketManager& m, int32_t n) {
    // Set before sending, so the reel number is in place whenever the reply handler reads it.
    gSlotMachineN = n;
    Send(m, kGiSlotStart);
}

// The rested reels' result, from the start reply the screen kept; the reply applied it already.
void SlotMachineAfter(const SocketJSONObject::Ptr& data) {
    // Without an object to read, nothing is shown or refreshed; the call only leaves a log line.
    if (!data || !data->IsObject()) return Debug::Log("SlotMachineAfter Data Null", DLogType::Log);
    Items items;
    try {
        // Read for display only. Granting here as well would credit the play twice.
        items = RewardItems(data, "rewards");
    } catch (const qoDB::RecordParseError& err) {
        Debug::LogError(std::string("SlotMachineAfter: ") + err.what());
    }
    // Empty means either that nothing was won or that the list failed to read and was logged
    // above. Both end in the same toast, and the refreshes at the end still run.
    if (items.empty()) {
        SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Guild_Slotamachine_Result_Faill"));
    } else if (const auto& h = SocketRequestHooks::Get().openStoreResultItems) {
        h(items, nullptr);
    } else {
        // Used only when no result hook is installed; the popup is then activated without being
        // handed the items.
        BattleContentHooks::Screen("UIStoreResultPopup.SetActive");
    }
    if (BattleContentHooks::IsOpen("UIGuildAttendancePopup")) BattleContentHooks::Screen("UIGuildAttendancePopup.ReInit");
    HudCurrency();
}

void SendGuildAttendance(SocketManager& m) {
    Send(m, kGiAttendance);
}
void SendAttendanceExtraInfo(SocketManager& m) {
    Send(m, kGiExtraInfo);
}
void SendAttendanceExtraConfirm(SocketManager& m) {
    Send(m, kGiExtraConfirm);
}
void SendAttendanceExtraReward(SocketManager& m) {
    Send(m, kGiExtraReward);
}
void SendUserSearchByName(SocketManager& m, const std::string& name) {
    Send(m, kGiUserSearch, {name});
}
void SendGuildInviteList(SocketManager& m) {
    Send(m, kGiInviteList);
}
void SendGuildInviteDelete(SocketManager& m, int64_t inviteUserId) {
    Send(m, kGiInviteDelete, {inviteUserId});
}
void SendGuildInviteMailAccept(SocketManager& m, int32_t mailId, int32_t guildId) {
    // Int fields are widened to int64_t for Send, as the other senders with 32-bit ids do; mailId
    // comes first, as in the constant.
    Send(m, kGiMailAccept, {int64_t{mailId}, int64_t{guildId}});
}
void SendGuildInviteMailReject(SocketManager& m, int32_t mailId, int32_t guildId) {
    Send(m, kGiMailReject, {int64_t{mailId}, int64_t{guildId}});
}
void SendGuildDonation(SocketManager& m, const std::vector<std::shared_ptr<qoDB::GuildDonationInfo>>& list) {
    auto donations = SocketJSONObject::arr();
    for (const auto& d : list) {
        // Null entries are left out, so a list of two with one null sends one object. If nothing
        // remains, the request still goes out with an empty array; callers wanting to avoid that
        // must check first.
        if (!d) continue;
        auto o = SocketJSONObject::obj();
        o->AddField("itemType", static_cast<int32_t>(d->itemType));
        o->AddField("itemId", d->itemId);
        o->AddField("amount", d->donationAmount);
        donations->Add(o);
    }
    Send(m, kGiDonation, {donations});
}
void SendGuildDonationReset(SocketManager& m, int32_t itemType, int32_t itemId) {
    Send(m, kGiDonationReset, {int64_t{itemType}, int64_t{itemId}});
}
void SendGuildUserRecommend(SocketManager& m) {
    Send(m, kGiUserRecommend);
}
void SendGuildHistory(SocketManager& m, int32_t page) {
    Send(m, kGiHistory, {int64_t{page}});
}

}  // namespace GuildRequests
