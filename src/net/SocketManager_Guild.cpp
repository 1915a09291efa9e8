// The guild's header and membership requests and replies, and the expulsion and acceptance
// pushes. Every reply reads what it needs before it changes the player state; the screens are
// reached by name once the state holds the reply.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/CsFormat.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/ChatRequests.h"
#include "net/ContentRequests.h"
#include "net/GuildRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/GuildFriendConversions.h"
#include "state/GuildRecords.h"
#include "state/GuildWarRecords.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "data/RecordFields.h"
#include "state/User.h"
#include "state/qoTables.h"

// Sends the guild requests and turns the replies and pushes into player state and screen calls. A
// sender first leaves in the single Context what its reply will need, such as the flags of a guild
// info request; the handler bound to the same event name then reads the reply, writes MyGuild,
// TempGuild or Userinfo, and calls the screens. Some handlers start the next request themselves: a
// direct join asks for the guild's info, and leaving asks for recommendations. There is no queue
// here, so a second request of the same kind overwrites what the first one left.
TOV_SOCKET_EVENTS_FILE(Guild);

using namespace ContentRequests;
using GMT = EUtil::GuildMemberType;
using UC = EUtil::UserContents;

namespace {

// The senders never pass the UserId field: SendGuildNameCheck gives one value for these two
// fields, and it belongs to "name". The remaining values have to follow the order of the list.
const Request kGuildNameCheck{"guild:nameCheck", "SendGuildNameCheck !!", {{"userId", Kind::UserId}, {"name", Kind::Text}}};
const Request kGuildSearchByName{"guild:searchByName", "SendGuildSearchByName !!",
                            {{"userId", Kind::UserId}, {"name", Kind::Text}, {"page", Kind::Int}}};
const Request kGuildSearchByMaster{"guild:searchByMasterName", "SendGuildSearchByMasterName !!",
                              {{"userId", Kind::UserId}, {"name", Kind::Text}, {"page", Kind::Int}}};
// SendGuildCreate lists eight values for the eight fields after userId, in this order. Several
// neighbours have the same kind, so two swapped values would still be sent, only under the wrong
// names.
const Request kGuildCreate{"guild:create",
                      "SendGuildCreate !!",
                      {{"userId", Kind::UserId},
                       {"name", Kind::Text},
                       {"markIcon", Kind::Int},
                       {"markBackground", Kind::Int},
                       {"joinMethod", Kind::Int},
                       {"joinRestriction", Kind::Int},
                       {"joinRestrictionValue", Kind::Int},
                       {"introduce", Kind::Text},
                       {"notice", Kind::Text}}};
const Request kGuildInfo{"guild:info", "SendGuildInfo !!", {{"userId", Kind::UserId}, {"guildId", Kind::Int}}};
const Request kGuildInfoView{"guild:infoView", "SendGuildInfoView !!", {{"userId", Kind::UserId}, {"guildId", Kind::Int}}};
const Request kGuildRecommend{"guild:recommend", "SendGuildRecommend !!", {{"userId", Kind::UserId}}};
const Request kGuildJoin{"guild:join", "SendGuideJoin !!", {{"userId", Kind::UserId}, {"guildId", Kind::Int}}};
const Request kGuildJoinAccept{"guild:joinAccept", "SendGuildJoinAccept !!",
                          {{"userId", Kind::UserId}, {"guildId", Kind::Int}, {"requestUserId", Kind::Long}}};
const Request kGuildJoinReject{"guild:joinReject", "SendGuildJoinReject !!",
                          {{"userId", Kind::UserId}, {"guildId", Kind::Int}, {"requestUserId", Kind::Long}}};
const Request kGuildJoinCancel{"guild:joinCancel", "SendGuildJoinCancel !!", {{"userId", Kind::UserId}, {"guildId", Kind::Int}}};
const Request kGuildMarkChange{"guild:markChange", "SendGuildMarkChange !!",
                          {{"userId", Kind::UserId}, {"markIcon", Kind::Int}, {"markBackground", Kind::Int}}};
// "notice" comes before "introduce" here, while the create request has them the other way round.
// SendGuildSettingChange follows this order.
const Request kGuildSettingChange{"guild:settingChange",
                             "SendGuildSettingChange !!",
                             {{"userId", Kind::UserId},
                              {"notice", Kind::Text},
                              {"introduce", Kind::Text},
                              {"joinMethod", Kind::Int},
                              {"joinRestriction", Kind::Int},
                              {"joinRestrictionValue", Kind::Int}}};
const Request kGuildLeave{"guild:leave", "SendGuildLeave !!", {{"userId", Kind::UserId}}};
const Request kGuildDismiss{"guild:dismiss", "SendGuildDismiss !!", {{"userId", Kind::UserId}, {"dismissUserId", Kind::Long}}};
const Request kGuildMemberTypeChange{"guild:memberTypeChange", "SendGuildMemberTypeChange !!",
                                {{"userId", Kind::UserId}, {"changeUserId", Kind::Long}, {"type", Kind::Int}}};
const Request kGuildJoinWaiting{"lobby:myGuildJoinWaiting", "SendMyGuildJoinWaiting !!", {{"userId", Kind::UserId}}};
// The pushes carry a result code but never touch the spinner.
const Request kGuildDismissNfy{"guild:dismissNfy", "", {}, false};
const Request kGuildJoinAcceptNfy{"guild:joinAcceptNfy", "", {}, false};

// The one context behind both this file's handlers and GuildRequests::State(). It is built at the
// first call.
GuildRequests::Context& GuildCtx() {
    static GuildRequests::Context c;
    return c;
}

JsonPtr GuildArg() {
    return SocketJSONObject::obj();
}

// Shows a popup with a YES button and the localized text of key.
void GuildMessage(const std::string& key) {
    SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES, qoLocalization::Get(key),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// Throws when there is no player state or no Userinfo, so handlers can use t.Userinfo without a
// check of their own. They call it before changing anything, so a throw leaves the state as it
// was.
qoTables& GuildTables() {
    qoTables* t = RPro::LT();
    if (!t || !t->Userinfo) throw qoDB::RecordParseError("no player state");
    return *t;
}

// The caller must pass a real array. One entry that is no object rejects the whole list, so a
// partly read list is never handed out.
GuildRequests::Guilds ReadGuildHeaders(const JsonPtr& array) {
    GuildRequests::Guilds out;
    for (const JsonPtr& g : array->list()) {
        if (!g || !g->IsObject()) throw qoDB::RecordParseError("a guild is no object");
        out.push_back(qoDB::ConversionGuildBase(*g));
    }
    return out;
}

// Keeps three cases apart: a missing key gives nullopt, an empty array gives an empty list, and a
// value of another type throws. GuildSearchReply depends on the first two being different from an
// error.
std::optional<GuildRequests::Guilds> OptGuildHeaders(const JsonPtr& data, std::string_view key) {
    JsonPtr v = Opt(data, key);
    if (!v) return std::nullopt;
    if (!v->IsArray()) throw qoDB::RecordParseError("\"" + std::string(key) + "\" is no array");
    return ReadGuildHeaders(v);
}

// The guild is emptied before the pointer is dropped, because other holders of the same shared
// record would otherwise go on showing its members. Userinfo->guildId is not touched; the callers
// set it to 0 themselves.
void DropMyGuild(qoTables& t) {
    if (t.MyGuild) {
        t.MyGuild->gBase.reset();
        t.MyGuild->guildmemlist.clear();
        t.MyGuild->guildwaitmemlist.clear();
    }
    t.MyGuild.reset();
    t.MyGuildMemberType = GMT::EMPTY;
}

// Removes the first match and no further one. Without a match the list stays as it is.
template <class List, class Pred>
void GuildEraseFirst(List& list, Pred pred) {
    auto it = std::find_if(list.begin(), list.end(), pred);
    if (it != list.end()) list.erase(it);
}

void RecvGuildNameCheck(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuildNameCheck, [](const JsonPtr& data) {
        // Only an "exist" of exactly 1 means the name is taken; 0 or another number counts as
        // free.
        const bool free = Int(data, "exist") != 1;
        auto arg = GuildArg();
        arg->AddField("free", free);
        if (BattleContentHooks::IsOpen("UIGuildcreationPopup")) BattleContentHooks::Screen("UIGuildcreationPopup.NameCheckAfter", arg);
    });
}

// Shared by the searches by guild name and by master name. An empty result is treated like a
// missing one, and the page steps back by one: an empty page 4 leaves page 3 with no list, and an
// empty page 0 stays at 0.
void GuildSearchReply(const JsonPtr& data) {
    const int32_t page = Int(data, "page");
    auto guilds = OptGuildHeaders(data, "guilds");
    if (guilds && guilds->empty()) guilds.reset();
    auto& c = GuildCtx();
    c.page = guilds ? page : std::max(page - 1, 0);
    c.guilds = std::move(guilds);
    auto arg = GuildArg();
    arg->AddField("page", c.page);
    if (BattleContentHooks::IsOpen("UIGuildsearchMainPopup")) BattleContentHooks::Screen("UIGuildsearchMainPopup.ReFreshDate", arg);
}

void RecvGuildSearchByName(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuildSearchByName, GuildSearchReply);
}
void RecvGuildSearchByMasterName(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuildSearchByMaster, GuildSearchReply);
}

void RecvGuildCreate(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuildCreate, [](const JsonPtr& data) {
        qoTables& t = GuildTables();
        const int32_t goldFree = Int(data, "goldFree"), goldPaid = Int(data, "goldPaid");
        const JsonPtr guild = Req(data, "guild");
        auto base = qoDB::ConversionGuildBase(*Req(guild, "base"));
        const JsonPtr members = Opt(guild, "members");
        const JsonPtr waitings = Opt(guild, "waitings");
        // The decltype only names the list type. Its operand is not evaluated, so no conversion
        // runs on the guild object, and a missing section gives an empty list.
        auto memberList = members ? qoDB::ConversionGuildMemberList(*members) : decltype(qoDB::ConversionGuildMemberList(*guild)){};
        auto waitList = waitings ? qoDB::ConversionGuildWaitMemberList(*waitings)
                                 : decltype(qoDB::ConversionGuildWaitMemberList(*guild)){};

        // All conversions are done by this point. The gold comes as new free and paid totals, so
        // it is set and not subtracted.
        t.Userinfo->SetCurrency(EUtil::CurrencyType::Gold, goldFree, goldPaid);
        if (!t.MyGuild) t.MyGuild = std::make_shared<qoDB::Guild>();
        t.MyGuild->gBase = base;
        // The creator's own guild id and leader role are set here directly, without waiting for a
        // guild info reply.
        t.Userinfo->guildId = base->id;
        t.MyGuildMemberType = GMT::LEADER;
        // Tests the JSON and not the list: a section that was not sent must not overwrite the
        // stored list with an empty one.
        if (members) t.MyGuild->guildmemlist = std::move(memberList);
        if (waitings) t.MyGuild->guildwaitmemlist = std::move(waitList);
        if (BattleContentHooks::IsOpen("UIGuildcreationPopup")) BattleContentHooks::Screen("UIGuildcreationPopup.Close");
        if (BattleContentHooks::IsOpen("UIGuildsearchMainPopup")) BattleContentHooks::Screen("UIGuildsearchMainPopup.Close");
        HudCurrency();
        GuildMessage("Text_Guild_Make_Success");
        // Results kept from an earlier guild must not appear in the new one, so they are cleared
        // before the main screen opens.
        GuildCtx().preResults.clear();
        GuildCtx().curResults.clear();
        GuildCtx().seasonResults.clear();
        auto arg = GuildArg();
        arg->AddField("beforeContents", static_cast<int32_t>(UC::NoContents));
        BattleContentHooks::Screen("UIGuildMainPopup.Open", arg);
    });
}

// Stores a guild's details in MyGuild when its id equals the player's guildId, and in TempGuild
// otherwise. Which screen opens afterwards depends on the flags SendGuildInfo left in the context,
// not on the reply.
void RecvGuildInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuildInfo, [](const JsonPtr& data) {
        qoTables& t = GuildTables();
        auto& c = GuildCtx();
        // Everything is read first: a reply that does not read changes nothing.
        const JsonPtr guild = Req(data, "guild");
        auto base = qoDB::ConversionGuildBase(*Req(guild, "base"));
        const JsonPtr donations = Opt(guild, "myDonations");
        const JsonPtr members = Opt(guild, "members");
        const JsonPtr waitings = Opt(guild, "waitings");
        auto donationList = donations ? qoDB::ConversionGuildDonationInfo(*donations)
                                      : decltype(qoDB::ConversionGuildDonationInfo(*guild)){};
        auto memberList = members ? qoDB::ConversionGuildMemberList(*members) : decltype(qoDB::ConversionGuildMemberList(*guild)){};
        auto waitList = waitings ? qoDB::ConversionGuildWaitMemberList(*waitings)
                                 : decltype(qoDB::ConversionGuildWaitMemberList(*guild)){};
        std::shared_ptr<qoDB::GuildBattleStateInfo> war;
        if (JsonPtr w = Opt(data, "guildBattle")) war = std::make_shared<qoDB::GuildBattleStateInfo>(*w);
        std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishResultData>> pre, cur;
        std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishSeasonData>> seasons;
        for (const JsonPtr& r : List(data, "preResults"))
            pre.push_back(std::make_shared<qoDB::GuildBattleMatchFinishResultData>(*r));
        for (const JsonPtr& r : List(data, "curResults"))
            cur.push_back(std::make_shared<qoDB::GuildBattleMatchFinishResultData>(*r));
        for (const JsonPtr& r : List(data, "seasonResults"))
            seasons.push_back(std::make_shared<qoDB::GuildBattleMatchFinishSeasonData>(*r));

        // Used for either target. The header is replaced each time, but a list only when its
        // section was sent, so older donations, members or waiting entries survive a shorter
        // reply.
        auto fill = [&](qoDB::Guild& g) {
            g.gBase = base;
            if (donations) g.myDonations = donationList;
            if (members) g.guildmemlist = memberList;
            if (waitings) g.guildwaitmemlist = waitList;
        };
        // The comparison uses the id already stored in Userinfo. A handler that joins the player
        // to a guild therefore has to store the new id before it requests the info.
        if (base->id == t.Userinfo->guildId) {
            if (!t.MyGuild) t.MyGuild = std::make_shared<qoDB::Guild>();
            fill(*t.MyGuild);
            t.Userinfo->guildMark = base->markIcon;
            t.Userinfo->guildBg = base->markBackground;
            // Runs after fill, so that the player's role can be worked out from the new member
            // list. Without a member list the known role is kept.
            if (members) t.SetGuildMemberType();
            // For a mail invitation TempGuild receives the header in this branch too, so it is
            // filled whichever branch ran.
            if (c.IsMail) {
                if (!t.TempGuild) t.TempGuild = std::make_shared<qoDB::Guild>();
                t.TempGuild->gBase = base;
            }
        } else {
            if (!t.TempGuild) t.TempGuild = std::make_shared<qoDB::Guild>();
            fill(*t.TempGuild);
        }
        // A reply without "guildBattle" keeps the battle state already held.
        if (war) t.GuildBattle = war;

        // Only the finished seasons' rewards are credited here, all in one call.
        Items rewards;
        for (const auto& s : seasons)
            if (s->rewards) {
                auto items = qoDB::InGameReward::GetItemInfos(*s->rewards);
                rewards.insert(rewards.end(), items.begin(), items.end());
            }
        if (!rewards.empty()) t.LocalGetRewardsDirect(0, 0, rewards, EUtil::UIRewardStartType::None);
        HudCurrency();

        // The season results may be moved only now, since the reward loop above still reads them.
        c.preResults = std::move(pre);
        c.curResults = std::move(cur);
        c.seasonResults = std::move(seasons);
        if (!c.IsMail) {
            // IsBeforeJoin leaves the search screen open under the guild screen; otherwise it is
            // closed first.
            if (!c.IsBeforeJoin) if (BattleContentHooks::IsOpen("UIGuildsearchMainPopup")) BattleContentHooks::Screen("UIGuildsearchMainPopup.Close");
            auto arg = GuildArg();
            arg->AddField("beforeContents", static_cast<int32_t>(c.SendGuildInfo_BeforeContents));
            BattleContentHooks::Screen("UIGuildMainPopup.Open", arg);
        } else {
            BattleContentHooks::Screen("UIGuildJoinPopup.OpenInvitation");
        }
        if (BattleContentHooks::IsOpen("UIGuildWarLobbyPopup")) BattleContentHooks::Screen("UIGuildWarLobbyPopup.Close");
    });
}

void RecvGuildInfoView(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuildInfoView, [](const JsonPtr& data) {
        // The guild is kept as raw JSON and no player table is changed. The kept object and the
        // one the screen receives are the same.
        GuildCtx().viewedGuild = Req(data, "guild");
        BattleContentHooks::Screen("UIGuildInfoPopup.Open", GuildCtx().viewedGuild);
    });
}

constexpr int32_t kGuildEnterTutorial = 330;

void RecvGuildRecommend(SocketManager& m, const SocketIOEvent& e) {
    // A failure moves the guild tutorial on as a success does, so that it never stalls.
    if (const auto code = SocketRequestsDetail::Code(m, e); code && *code != 0)
        SocketRequestsDetail::NextSequence(kGuildEnterTutorial);
    // Runs for failures too, so that the usual error handling still takes place after the tutorial
    // step above.
    Reply(m, e, kGuildRecommend, [](const JsonPtr& data) {
        auto& c = GuildCtx();
        c.guilds = OptGuildHeaders(data, "guilds");
        // An open search screen is refreshed in place as page 1 with the recommended mark. A
        // closed one is opened with the contents value left by SendGuildRecommend, and the page in
        // the context is then not changed.
        if (BattleContentHooks::IsOpen("UIGuildsearchMainPopup")) {
            c.page = 1;
            auto arg = GuildArg();
            arg->AddField("page", 1);
            arg->AddField("recommended", true);
            BattleContentHooks::Screen("UIGuildsearchMainPopup.ReFreshDate", arg);
        } else {
            auto arg = GuildArg();
            arg->AddField("beforeContents", static_cast<int32_t>(c.SendGuildRecommend_BeforeContents));
            BattleContentHooks::Screen("UIGuildsearchMainPopup.Open", arg);
        }
        if (BattleContentHooks::IsOpen("UIGuildWarLobbyPopup")) BattleContentHooks::Screen("UIGuildWarLobbyPopup.Close");
        SocketRequestsDetail::NextSequence(kGuildEnterTutorial);
    });
}

// Tells an open search screen that a join request now stands or no longer stands: the join reply
// passes true, the cancel reply false.
void GuildJoinedMark(int32_t guildId, bool joined) {
    auto arg = GuildArg();
    arg->AddField("guildId", guildId);
    arg->AddField("joined", joined);
    if (BattleContentHooks::IsOpen("UIGuildsearchMainPopup")) BattleContentHooks::Screen("UIGuildsearchMainPopup.SetJoined", arg);
}

// Handles its result codes itself instead of through Reply, because kRejoinWait is a refusal with
// its own popup and wait time. The other refusals go to the common error check.
void RecvGuideJoin(SocketManager& m, const SocketIOEvent& e) {
    SocketRequestsDetail::LogReply(m, e);
    // The spinner goes first whatever the answer, so that no code leaves it behind.
    SocketHooks::LoadingPopup(false);
    const auto code = SocketRequestsDetail::Code(m, e);
    // Without a result code nothing more is done; the spinner is already gone.
    if (!code) return;
    if (*code == GuildRequests::kRejoinWait) {
        // The wait time may be a number or text. If it is missing or does not read it stays 0, and
        // the popup is shown all the same.
        double action = 0;
        if (const JsonPtr a = e.data ? e.data->GetField("action") : nullptr; a && !qoDB::IsAbsent(a)) {
            try {
                action = a->IsNumber() ? a->n() : std::stod(std::string(a->str()));
            } catch (const std::exception&) {
                Debug::LogError("RecvGuideJoin: the wait time does not read: " + a->Print());
            }
        }
        SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NONE,
                                 GuildRequests::RejoinWaitText(action), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return;
    }
    if (*code != 0) {
        m.ReConnectErrorCheck(e.data);
        return;
    }
    try {
        const JsonPtr data = SocketRequestsDetail::Data(e);
        const int32_t guildId = Int(data, "guildId");
        const int32_t joinType = Int(data, "joinType");
        // A joinType other than 0 means that the application is only waiting for approval, so
        // guildId stays unchanged and the guild is just marked in the search list.
        if (joinType != 0) {
            GuildMessage("Text_Guild_Join_Sign_Success");
            GuildJoinedMark(guildId, true);
            return;
        }
        qoTables& t = GuildTables();
        // Has to come before SendGuildInfo: its reply compares the guild's id with this one, and
        // with the old id the new guild would be stored in TempGuild instead of MyGuild.
        t.Userinfo->guildId = guildId;
        GuildRequests::SendGuildInfo(m, guildId, false, false, UC::NoContents);
        GuildMessage("Text_Guild_Join_Success");
        m.SendChatJoin(false);
    } catch (const std::exception& ex) {
        SocketRequestsDetail::BadReply(m, ex);
    }
}

// Moves the accepted player from the waiting list to the member list. The member record is built
// from the reply, not from the waiting entry, so it is added even when no waiting entry matches.
void RecvGuildJoinAccept(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuildJoinAccept, [](const JsonPtr& data) {
        qoTables& t = GuildTables();
        // Read only as a check of the reply; the value is not used.
        Int(data, "guildId");
        const JsonPtr nm = Req(data, "newMember");
        auto member = std::make_shared<qoDB::GuildMember>();
        using R = qoDB::GuildMember;
        qoDB::RecordFields::ReadFields(*nm, *member, qoDB::RecordFields::Req("userId", &R::userId), qoDB::RecordFields::Req("name", &R::name),
                         qoDB::RecordFields::Req("exp", &R::exp), qoDB::RecordFields::Req("type", &R::type), qoDB::RecordFields::Req("joinTime", &R::joinTime),
                         qoDB::RecordFields::Req("lastAttendance", &R::lastAttendance), qoDB::RecordFields::Req("lastLogin", &R::lastLogin));
        // Checked before the lists change, and after the new member has been read in full.
        if (!t.MyGuild) throw qoDB::RecordParseError("no guild to accept into");
        GuildEraseFirst(t.MyGuild->guildwaitmemlist, [&](const auto& w) { return w && w->userId == member->userId; });
        t.MyGuild->guildmemlist.push_back(member);
        if (BattleContentHooks::IsOpen("UIGuildMemberSettingInvitePopup")) BattleContentHooks::Screen("UIGuildMemberSettingInvitePopup.InitSetting");
        if (BattleContentHooks::IsOpen("UIGuildMainPopup")) BattleContentHooks::Screen("UIGuildMainPopup.reInit");
    });
}

void RecvGuildJoinReject(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuildJoinReject, [](const JsonPtr& data) {
        qoTables& t = GuildTables();
        Int(data, "guildId");
        // This is the id of the rejected applicant, not of the player who sent the request.
        const int64_t userId = Long(data, "userId");
        // Without a loaded guild there is no waiting list to change, but the open screen is
        // refreshed all the same.
        if (t.MyGuild)
            GuildEraseFirst(t.MyGuild->guildwaitmemlist, [&](const auto& w) { return w && w->userId == userId; });
        if (BattleContentHooks::IsOpen("UIGuildMemberSettingInvitePopup")) BattleContentHooks::Screen("UIGuildMemberSettingInvitePopup.InitSetting");
    });
}

void RecvGuildJoinCancel(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuildJoinCancel, [](const JsonPtr& data) {
        GuildMessage("Text_Guild_Join_Sign_Cancel_Success");
        const int32_t guildId = Int(data, "guildId");
        auto arg = GuildArg();
        arg->AddField("guildId", guildId);
        // Both screens that can show the application are told: the membership screen gets the
        // guild id, and the search screen loses its joined mark.
        if (BattleContentHooks::IsOpen("UIGuildMembershipPopup")) BattleContentHooks::Screen("UIGuildMembershipPopup.AfterSettting", arg);
        GuildJoinedMark(guildId, false);
    });
}

void RecvGuildMarkChange(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuildMarkChange, [](const JsonPtr& data) {
        qoTables& t = GuildTables();
        // Gold totals and mark are read together before either is stored, so a reply lacking one
        // of them changes neither.
        const int32_t goldFree = Int(data, "goldFree"), goldPaid = Int(data, "goldPaid");
        const int32_t icon = Int(data, "markIcon"), bg = Int(data, "markBackground");
        t.Userinfo->SetCurrency(EUtil::CurrencyType::Gold, goldFree, goldPaid);
        // The mark is changed on the stored header before the screens are told, so that MarkChange
        // finds the new values.
        if (t.MyGuild && t.MyGuild->gBase) {
            t.MyGuild->gBase->markIcon = icon;
            t.MyGuild->gBase->markBackground = bg;
        }
        if (BattleContentHooks::IsOpen("UIGuildMarkPopup")) BattleContentHooks::Screen("UIGuildMarkPopup.OnClick_Exit");
        if (BattleContentHooks::IsOpen("UIGuildSettingPopup")) BattleContentHooks::Screen("UIGuildSettingPopup.MarkChange");
        if (BattleContentHooks::IsOpen("UIGuildMainPopup")) BattleContentHooks::Screen("UIGuildMainPopup.MarkChange");
        GuildMessage("Text_Guild_Mark_Change_Success");
    });
}

void RecvGuildSettingChange(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuildSettingChange, [](const JsonPtr& data) {
        qoTables& t = GuildTables();
        using R = qoDB::GuildBase;
        // The fields are read into a local record first. If the fourth one does not read, the
        // guild keeps all its old settings instead of a mix of both.
        qoDB::GuildBase read;
        if (!data) throw qoDB::RecordParseError("no data");
        qoDB::RecordFields::ReadFields(*data, read, qoDB::RecordFields::Req("notice", &R::notice),
                         qoDB::RecordFields::Req("introduce", &R::introduce), qoDB::RecordFields::Req("joinMethod", &R::joinMethod),
                         qoDB::RecordFields::Req("joinRestriction", &R::joinRestriction),
                         qoDB::RecordFields::Req("joinRestrictionValue", &R::joinRestrictionValue));
        if (t.MyGuild && t.MyGuild->gBase) {
            // Only these five fields are copied. Assigning the whole record would wipe the id,
            // mark and member count, which the local record never received.
            auto& b = *t.MyGuild->gBase;
            b.notice = read.notice;
            b.introduce = read.introduce;
            b.joinMethod = read.joinMethod;
            b.joinRestriction = read.joinRestriction;
            b.joinRestrictionValue = read.joinRestrictionValue;
        }
        GuildMessage("Text_Guild_Setting_Success");
    });
}

void RecvGuildLeave(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuildLeave, [&m](const JsonPtr& data) {
        qoTables& t = GuildTables();
        const int32_t guildId = Int(data, "guildId");
        // The guild data is dropped only when it belongs to the guild that was left. guildId is
        // set to 0 in either case.
        if (t.MyGuild && t.MyGuild->gBase && t.MyGuild->gBase->id == guildId) DropMyGuild(t);
        t.Userinfo->guildId = 0;
        if (BattleContentHooks::IsOpen("UIGuildSettingPopup")) BattleContentHooks::Screen("UIGuildSettingPopup.Close");
        if (BattleContentHooks::IsOpen("UIGuildMainPopup")) BattleContentHooks::Screen("UIGuildMainPopup.Close");
        // Leads the player on to the search screen, which the reply to this request opens or
        // refreshes.
        GuildRequests::SendGuildRecommend(m, UC::NoContents);
    });
}

// Handles the reply for the player who expels someone; the expelled player gets the push handled
// by RecvGuildDismissNfy.
void RecvGuildDismiss(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuildDismiss, [](const JsonPtr& data) {
        qoTables& t = GuildTables();
        const int64_t userId = Long(data, "dismissUserId");
        if (t.MyGuild) {
            GuildEraseFirst(t.MyGuild->guildmemlist, [&](const auto& g) { return g && g->userId == userId; });
            // The count in the header is kept apart from the member list and has to be lowered as
            // well: 30 becomes 29, and 0 stays 0.
            if (t.MyGuild->gBase) t.MyGuild->gBase->memberNum = std::max(t.MyGuild->gBase->memberNum - 1, 0);
        }
        if (BattleContentHooks::IsOpen("UIGuildMemberSettingInvitePopup")) BattleContentHooks::Screen("UIGuildMemberSettingInvitePopup.InitSetting");
        if (BattleContentHooks::IsOpen("UIGuildMemberSettingCorrectPopup")) BattleContentHooks::Screen("UIGuildMemberSettingCorrectPopup.InitSetting");
        if (BattleContentHooks::IsOpen("UIGuildSettingPopup")) BattleContentHooks::Screen("UIGuildSettingPopup.InitSetting");
        if (BattleContentHooks::IsOpen("UIGuildMainPopup")) BattleContentHooks::Screen("UIGuildMainPopup.reInit");
    });
}

// The player was expelled. The screens that show the guild are closed before its data is dropped,
// so none of them stays open on an emptied guild.
void RecvGuildDismissNfy(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuildDismissNfy, [](const JsonPtr&) {
        qoTables& t = GuildTables();
        SocketHooks::EnterPopup(true, qoLocalization::Get("Err_Popup_Guild_Exile_Guild"));
        if (BattleContentHooks::IsOpen("UIGuildMemberSettingInvitePopup")) BattleContentHooks::Screen("UIGuildMemberSettingInvitePopup.Close");
        if (BattleContentHooks::IsOpen("UIGuildMemberSettingCorrectPopup")) BattleContentHooks::Screen("UIGuildMemberSettingCorrectPopup.Close");
        if (BattleContentHooks::IsOpen("UIGuildSettingPopup")) BattleContentHooks::Screen("UIGuildSettingPopup.Close");
        if (BattleContentHooks::IsOpen("UIGuildMainPopup")) BattleContentHooks::Screen("UIGuildMainPopup.Close");
        if (t.MyGuild) DropMyGuild(t);
        t.Userinfo->guildId = 0;
    });
}

// Changes the role of another member and, when leadership was handed over, the role of this player
// too. The second part is decided by gmType, which SendGuildMemberTypeChange stored, and not by
// the type in the reply.
void RecvGuildMemberTypeChange(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuildMemberTypeChange, [](const JsonPtr& data) {
        qoTables& t = GuildTables();
        const int64_t userId = Long(data, "changeUserId");
        const auto type = static_cast<GMT>(Int(data, "type"));
        if (t.MyGuild)
            for (const auto& g : t.MyGuild->guildmemlist)
                if (g && g->userId == userId) {
                    // The role changes on the shared member record, so other holders of that
                    // record see it too.
                    g->type = type;
                    break;
                }
        // Example: after a request with type LEADER for member 42, that member becomes leader
        // above and this player becomes MEMBER here.
        if (GuildCtx().gmType == GMT::LEADER) {
            // The leadership went to the other member: this player leads no more.
            if (auto me = t.GetGuildMyState()) me->type = GMT::MEMBER;
            // Set even when the player's own entry is not in the member list, since this field is
            // stored separately.
            t.MyGuildMemberType = GMT::MEMBER;
            auto arg = GuildArg();
            arg->AddField("type", static_cast<int32_t>(GMT::MEMBER));
            if (BattleContentHooks::IsOpen("UIGuildMemberSettingCorrectPopup")) BattleContentHooks::Screen("UIGuildMemberSettingCorrectPopup.SetMType", arg);
            if (BattleContentHooks::IsOpen("UIGuildSettingPopup")) BattleContentHooks::Screen("UIGuildSettingPopup.SetMType", arg);
        }
        // Comes after SetMType, so that the rebuilt screens already know the player's new role.
        if (BattleContentHooks::IsOpen("UIGuildMemberSettingCorrectPopup")) BattleContentHooks::Screen("UIGuildMemberSettingCorrectPopup.InitSetting");
        if (BattleContentHooks::IsOpen("UIGuildSettingPopup")) BattleContentHooks::Screen("UIGuildSettingPopup.InitSetting");
        if (BattleContentHooks::IsOpen("UIGuildMainPopup")) BattleContentHooks::Screen("UIGuildMainPopup.reInit");
    });
}

void RecvMyGuildJoinWaiting(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuildJoinWaiting, [](const JsonPtr& data) {
        // The key is "guild" here, not "guilds" as in the searches. The list lands in the same
        // context field, so it replaces the last search or recommendation result.
        GuildCtx().guilds = OptGuildHeaders(data, "guild");
        BattleContentHooks::Screen("UIGuildMembershipPopup.Open");
    });
}

// The player's application was accepted. Only the identity in Userinfo changes; MyGuild is filled
// by a later guild info reply.
void RecvJoinAcceptNfy(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGuildJoinAcceptNfy, [](const JsonPtr& data) {
        qoTables& t = GuildTables();
        const int32_t guildId = Int(data, "guildId");
        const int32_t icon = Int(data, "guildMarkIcon"), bg = Int(data, "guildMarkBackground");
        // Read for its check, so that a push without a name is rejected before guildId or the mark
        // changes.
        Req(data, "guildName");
        const std::string name = qoDB::RecordFields::Text(*data, "guildName");
        t.Userinfo->guildId = guildId;
        t.Userinfo->guildMark = icon;
        t.Userinfo->guildBg = bg;
        t.Userinfo->guildName = name;
    });
}

}  // namespace

// Each name has to match the event in its Request constant. The two Nfy events have no sender, as
// the server starts them.
TOV_SOCKET_EVENT_FN("guild:nameCheck", RecvGuildNameCheck);
TOV_SOCKET_EVENT_FN("guild:searchByName", RecvGuildSearchByName);
TOV_SOCKET_EVENT_FN("guild:searchByMasterName", RecvGuildSearchByMasterName);
TOV_SOCKET_EVENT_FN("guild:create", RecvGuildCreate);
TOV_SOCKET_EVENT_FN("guild:info", RecvGuildInfo);
TOV_SOCKET_EVENT_FN("guild:infoView", RecvGuildInfoView);
TOV_SOCKET_EVENT_FN("guild:recommend", RecvGuildRecommend);
TOV_SOCKET_EVENT_FN("guild:join", RecvGuideJoin);
TOV_SOCKET_EVENT_FN("guild:joinAccept", RecvGuildJoinAccept);
TOV_SOCKET_EVENT_FN("guild:joinReject", RecvGuildJoinReject);
TOV_SOCKET_EVENT_FN("guild:joinCancel", RecvGuildJoinCancel);
TOV_SOCKET_EVENT_FN("guild:markChange", RecvGuildMarkChange);
TOV_SOCKET_EVENT_FN("guild:settingChange", RecvGuildSettingChange);
TOV_SOCKET_EVENT_FN("guild:leave", RecvGuildLeave);
TOV_SOCKET_EVENT_FN("guild:dismiss", RecvGuildDismiss);
TOV_SOCKET_EVENT_FN("guild:dismissNfy", RecvGuildDismissNfy);
TOV_SOCKET_EVENT_FN("guild:memberTypeChange", RecvGuildMemberTypeChange);
TOV_SOCKET_EVENT_FN("lobby:myGuildJoinWaiting", RecvMyGuildJoinWaiting);
TOV_SOCKET_EVENT_FN("guild:joinAcceptNfy", RecvJoinAcceptNfy);

namespace GuildRequests {

// Gives other code the same context the handlers use, so a value changed here affects the replies
// still to come.
Context& State() {
    return GuildCtx();
}
void ResetForTests() {
    GuildCtx() = {};
}

// Guild ids start at 1, and 0 means no guild, as set on leaving and on expulsion. The answer does
// not depend on whether MyGuild is loaded.
bool HasGuild(const qoTables& t) {
    return t.Userinfo && t.Userinfo->guildId >= 1;
}

std::string RejoinWaitText(double action) {
    // Two decimals, cut and not rounded: 0.999 stays below the hour and shows "99" in the minute text.
    const int64_t hundredths = static_cast<int64_t>(std::trunc(action * 100.0 + 1e-9));
    // From one hour on, only whole hours are shown: 2.75 gives 275 and then 2.
    if (hundredths >= 100) return qoLocalization::Format("Txt_Guild_Join_Timeremain", hundredths / 100);
    // Two digits keep a leading zero, and zeros at the end are then cut: 0.05 gives "05", 0.5
    // gives "50" and then "5". For 0 the text "00" shrinks to "0", since the last digit is always
    // kept.
    std::string digits = base::CsFormat::Format("{0:D2}", hundredths % 100);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return qoLocalization::Format("Txt_Guild_Join_Timeremain_minute", digits);
}

void SendGuildNameCheck(SocketManager& m, const std::string& guildName) {
    Send(m, kGuildNameCheck, {guildName});
}
void SendGuildSearchByName(SocketManager& m, const std::string& guildName, int32_t page) {
    Send(m, kGuildSearchByName, {guildName, int64_t{page}});
}
void SendGuildSearchByMasterName(SocketManager& m, const std::string& masterName, int32_t page) {
    Send(m, kGuildSearchByMaster, {masterName, int64_t{page}});
}
void SendGuildCreate(SocketManager& m, const std::string& guildName, int32_t markIcon, int32_t markBackground,
                     EUtil::GuildJoinType jType, EUtil::GuildJoinRestriction joinRestriction,
                     int32_t joinRestrictionValue, const std::string& introduce, const std::string& notice) {
    // Enum values are sent as their numbers. int64_t{...} refuses a narrowing conversion at
    // compile time, here and in the other senders.
    Send(m, kGuildCreate,
         {guildName, int64_t{markIcon}, int64_t{markBackground}, int64_t{static_cast<int32_t>(jType)},
          int64_t{static_cast<int32_t>(joinRestriction)}, int64_t{joinRestrictionValue}, introduce, notice});
}
// isMail selects the invitation screen instead of the guild screen, and isBeforeJoin keeps the
// search screen open. beforeContents is handed to the guild screen.
void SendGuildInfo(SocketManager& m, int32_t guildId, bool isBeforeJoin, bool isMail, EUtil::UserContents beforeContents) {
    auto& c = GuildCtx();
    // All three values are stored before sending, because the reply handler reads them from the
    // context. Another info request sent before the reply arrives replaces them for both.
    c.IsBeforeJoin = isBeforeJoin;
    c.IsMail = isMail;
    c.SendGuildInfo_BeforeContents = beforeContents;
    Send(m, kGuildInfo, {int64_t{guildId}});
}
void SendGuildInfoView(SocketManager& m, int32_t guildId) {
    Send(m, kGuildInfoView, {int64_t{guildId}});
}
// beforeContents matters only when the reply finds the search screen closed and has to open it.
void SendGuildRecommend(SocketManager& m, EUtil::UserContents beforeContents) {
    GuildCtx().SendGuildRecommend_BeforeContents = beforeContents;
    Send(m, kGuildRecommend);
}
void SendGuideJoin(SocketManager& m, int32_t guildId) {
    Send(m, kGuildJoin, {int64_t{guildId}});
}
void SendGuildJoinAccept(SocketManager& m, int32_t guildId, int64_t requestUserId) {
    // requestUserId is already 64 bits wide and needs no conversion, unlike the guild id.
    Send(m, kGuildJoinAccept, {int64_t{guildId}, requestUserId});
}
void SendGuildJoinReject(SocketManager& m, int32_t guildId, int64_t requestUserId) {
    Send(m, kGuildJoinReject, {int64_t{guildId}, requestUserId});
}
void SendGuildJoinCancel(SocketManager& m, int32_t guildId) {
    Send(m, kGuildJoinCancel, {int64_t{guildId}});
}
void SendGuildMarkChange(SocketManager& m, int32_t markIcon, int32_t markBackground) {
    Send(m, kGuildMarkChange, {int64_t{markIcon}, int64_t{markBackground}});
}
void SendGuildSettingChange(SocketManager& m, const std::string& notice, const std::string& introduce,
                            EUtil::GuildJoinType joinType, EUtil::GuildJoinRestriction joinRestriction,
                            int32_t joinRestrictionValue) {
    // The values follow the field list of kGuildSettingChange, with the notice first.
    Send(m, kGuildSettingChange,
         {notice, introduce, int64_t{static_cast<int32_t>(joinType)}, int64_t{static_cast<int32_t>(joinRestriction)},
          int64_t{joinRestrictionValue}});
}
// Only the user id goes out; the guild that was left is named by the reply.
void SendGuildLeave(SocketManager& m) {
    Send(m, kGuildLeave);
}
void SendGuildDismiss(SocketManager& m, int64_t dismissUserId) {
    Send(m, kGuildDismiss, {dismissUserId});
}
void SendGuildMemberTypeChange(SocketManager& m, int64_t changeUserId, EUtil::GuildMemberType type) {
    // Stored because the reply handler has to know whether this player just gave up the
    // leadership.
    GuildCtx().gmType = type;
    Send(m, kGuildMemberTypeChange, {changeUserId, int64_t{static_cast<int32_t>(type)}});
}
// The reply opens the membership screen even if the player has moved elsewhere in the meantime.
void SendMyGuildJoinWaiting(SocketManager& m) {
    Send(m, kGuildJoinWaiting);
}

}  // namespace GuildRequests
