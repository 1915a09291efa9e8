// The guild raid's requests and replies but the battle's end: the season and raid state (kept as
// the player's guild raid record, made on demand by whichever reply comes first), the battle
// start for the formation, the rankings and the season's rewards for the raid screen, and a boss
// stage opened with the guild's donation points.
#include <memory>
#include <string>
#include <vector>

#include "diagnostics/Debug.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/GuildRaidRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "net/SocketManager_Deck.h"
#include "net/SocketRequests.h"
#include "state/GuildRecords.h"
#include "state/RPro.h"
#include "state/RaidRankingRecords.h"
#include "state/qoTables.h"

// Sends the guild raid's requests and turns each reply into a changed raid record or a screen
// call. A Send function at the bottom passes its values with one of the Request constants, and the
// handler registered for the same event gives that constant to Reply along with a callback that
// reads the data. The handlers share the player's tables, reached through RaidTables, and the raid
// record inside them, reached through RaidRecord. Callbacks read and check the data first, then
// write the record, and call the screen last, so a reply that throws while being read does not
// leave a half-written record.
TOV_SOCKET_EVENTS_FILE(GuildRaidSeason);

using namespace ContentRequests;

namespace {

// Each constant ties an event name to its fields in order. The Send functions pass bare values by
// position, so a field added or moved here needs the same change in its Send call.
const Request kGrSeason{"guildRaid:seasonInfo", "SendGuildRaidSeasonInfo !!", {}};
const Request kGrInfo{"guildRaid:info", "SendGuildRaidInfo !!", {}};
const Request kGrStart{"guildRaid:start", "SendGuildRaidStart !!", {{"stageId", Kind::Int}, {"deckSlot", Kind::Int}}};
const Request kGrRanking{"guildRaid:guildRanking", "SendGuildRaidRanking !!", {{"season", Kind::Int}, {"page", Kind::Int}}};
const Request kGrMemberRanking{"guildRaid:memberRanking", "SendGuildRaidMemberRanking !!", {{"season", Kind::Int}}};
const Request kGrGuildReward{"guildRaid:guildReward", "SendGuildRaidTotalReward !!", {}};
const Request kGrMemberReward{"guildRaid:memberReward", "SendGuildRaidMemberReward !!", {}};
const Request kGrDonationOpen{"guildRaid:donationOpen", "SendGuildRaidDonationOpen !!", {{"stageId", Kind::Int}, {"days", Kind::Int}}};

// Throws instead of returning null, so callbacks can use the tables without a check. Userinfo
// counts too: tables without it are treated as no player state.
qoTables& RaidTables() {
    qoTables* t = RPro::LT();
    if (!t || !t->Userinfo) throw qoDB::RecordParseError("no player state");
    return *t;
}

// Every reply that needs the raid record makes it: an info reply may come before the season's.
qoDB::UserGuildRaidData& RaidRecord(qoTables& t) {
    // The reference points into the object held by GuildRaidData, so it holds only as long as that
    // pointer is not replaced. Writers assign through it and keep the same object.
    if (!t.GuildRaidData) t.GuildRaidData = std::make_shared<qoDB::UserGuildRaidData>();
    return *t.GuildRaidData;
}

// Checks each row by reading it into a throwaway record, but hands on the original JSON. One bad
// row throws and refuses the whole list; an empty list gives an empty array.
JsonPtr RankingRows(const JsonPtr& data) {
    auto rows = SocketJSONObject::arr();
    for (const JsonPtr& e : List(data, "ranking")) {
        if (!e || !e->IsObject()) throw qoDB::RecordParseError("a ranking row is no object");
        qoDB::UserGuildRankingData row;
        row.SetUserRankingInfo(*e);  // read to refuse a bad row before the screen sees any
        rows->Add(e);
    }
    return rows;
}

void RecvGuildRaidSeasonInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGrSeason, [](const JsonPtr& data) {
        if (!data) throw qoDB::RecordParseError("the reply has no data");
        qoTables& t = RaidTables();
        // The season is read into a copy of the current record, so what the season reader does not
        // touch is carried over. If the read throws, the live record stays as it was, and none is
        // made where there was none.
        qoDB::UserGuildRaidData read = t.GuildRaidData ? *t.GuildRaidData : qoDB::UserGuildRaidData{};
        read.SetUserGuildRaidSeasonInfo(*data);
        RaidRecord(t) = std::move(read);
        if (BattleContentHooks::IsOpen("UIGuildMainPopup")) BattleContentHooks::Screen("UIGuildMainPopup.SetGuildRaidState");
    });
}

void RecvGuildRaidInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGrInfo, [](const JsonPtr& data) {
        if (!data) throw qoDB::RecordParseError("the reply has no data");
        qoTables& t = RaidTables();
        qoDB::UserGuildRaidData& raid = RaidRecord(t);
        qoDB::UserGuildRaidData read = raid;
        // The clearing happens on the copy. Done on the live record, an unreadable reply would
        // leave the player with a cleared raid.
        read.ClearData();
        read.SetUserGuildRaidInfo(*data);
        raid = std::move(read);
        // An open raid popup is told to refresh in place; otherwise the same reply is what brings
        // it up through Initialize.
        if (BattleContentHooks::IsOpen("UIGuildRaidPopup")) {
            auto arg = SocketJSONObject::obj();
            arg->AddField("refresh", true);
            BattleContentHooks::Screen("UIGuildRaidPopup.ReInitialize", arg);
        } else {
            BattleContentHooks::Screen("UIGuildRaidPopup.Initialize");
        }
    });
}

void RecvGuildRaidStart(SocketManager& m, const SocketIOEvent& e) {
    const bool ok = Reply(m, e, kGrStart, [](const JsonPtr& data) {
        // The value is not used. The call is here for the error an unreadable stageId raises,
        // which, unlike a bad battleKey below, is not caught in this callback.
        Int(data, "stageId", 0);
        int32_t key = 0;
        try {
            key = Int(data, "battleKey", 0);
        } catch (const qoDB::RecordParseError&) {
            key = 0;  // an unreadable key starts with 0, as the end report will tell the server
        }
        if (!BattleContentHooks::IsOpen("UIFormation")) return;
        auto arg = SocketJSONObject::obj();
        arg->AddField("battleKey", key);
        BattleContentHooks::Screen("UIFormation.GuildRaidBattleStart", arg);
    });
    // Runs when Reply reports that the start did not go through, so the formation screen hears of
    // a failure as well as of a start.
    if (!ok) FormationReplyHooks::StartRefused();
}

void RecvGuildRaidRanking(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGrRanking, [](const JsonPtr& data) {
        auto arg = SocketJSONObject::obj();
        arg->AddField("ranking", RankingRows(data));
        // The player's own guild is optional. When present it is read once as a check, like the
        // rows, and then passed on as raw JSON.
        if (JsonPtr mine = Opt(data, "myGuild")) {
            qoDB::UserGuildRankingData row;
            row.SetUserRankingMyInfo(mine);
            arg->AddField("myGuild", mine);
        }
        arg->AddField("season", Int(data, "season"));
        if (BattleContentHooks::IsOpen("UIGuildRaidPopup")) BattleContentHooks::Screen("UIGuildRaidPopup.RecvTotalRanking", arg);
    });
}

void RecvGuildRaidMemberRanking(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGrMemberRanking, [](const JsonPtr& data) {
        auto arg = SocketJSONObject::obj();
        arg->AddField("ranking", RankingRows(data));
        arg->AddField("season", Int(data, "season"));
        if (BattleContentHooks::IsOpen("UIGuildRaidPopup")) BattleContentHooks::Screen("UIGuildRaidPopup.RecvMemberRanking", arg);
    });
}

// The two reward replies share their shape; guild says which part was claimed.
void SeasonReward(const JsonPtr& data, bool guild) {
    qoTables& t = RaidTables();
    Int(data, "season", 0);
    const int32_t ranking = Int(data, "ranking");
    const JsonPtr percentage = Req(data, "percentage");
    const Items items = ItemInfos(data, "reward");
    // The claim is marked on the record for the part that was asked for: the guild's with guild
    // true, the member's with false.
    qoDB::UserGuildRaidData& raid = RaidRecord(t);
    if (guild) raid.GetTotalRewardCheck();
    else raid.GetMemberRewardCheck();
    if (!items.empty()) GrantDirect(items, false);
    // The mark and the items stand even if the popup was closed while waiting; only the display is
    // skipped.
    if (!BattleContentHooks::IsOpen("UIGuildRaidPopup")) return;
    auto arg = SocketJSONObject::obj();
    arg->AddField("ranking", ranking);
    arg->AddField("percentage", percentage);
    if (JsonPtr reward = Opt(data, "reward")) arg->AddField("reward", reward);
    BattleContentHooks::Screen(guild ? "UIGuildRaidPopup.RecvGetTotalReward" : "UIGuildRaidPopup.RecvGetMemberReward", arg);
}

void RecvGuildTotalReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGrGuildReward, [](const JsonPtr& data) { SeasonReward(data, true); });
}
void RecvGuildRaidMemberReward(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGrMemberReward, [](const JsonPtr& data) { SeasonReward(data, false); });
}

void RecvGuildRaidDonationOpen(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kGrDonationOpen, [](const JsonPtr& data) {
        qoTables& t = RaidTables();
        // An unreadable donation counts as 0 and does not keep the opened stage from being
        // recorded.
        int32_t donation = 0;
        try {
            donation = Int(data, "donation", 0);
        } catch (const qoDB::RecordParseError&) {
            donation = 0;
        }
        const JsonPtr stage = Req(data, "stageInfo");
        // This first read serves two ends: it refuses a bad stageInfo before anything is written,
        // and it gives the stageID needed to find the stored stage.
        qoDB::UserGuildRaidBossData read;
        read.SetUserGuildRaidBossInfo(*stage);
        if (t.MyGuild && t.MyGuild->gBase) t.MyGuild->gBase->donation = donation;
        // Only a stage already in the record is updated. An unknown stageID adds nothing, yet the
        // popup is still redrawn below.
        if (auto boss = RaidRecord(t).GetStageData(read.stageID)) boss->SetUserGuildRaidBossInfo(*stage);
        if (BattleContentHooks::IsOpen("UIGuildRaidPopup")) {
            auto arg = SocketJSONObject::obj();
            arg->AddField("refresh", false);
            BattleContentHooks::Screen("UIGuildRaidPopup.ReInitialize", arg);
        }
    });
}

}  // namespace

// Each name repeats the event of the Request that its handler passes to Reply; the two are
// separate strings and have to be changed together.
TOV_SOCKET_EVENT_FN("guildRaid:seasonInfo", RecvGuildRaidSeasonInfo);
TOV_SOCKET_EVENT_FN("guildRaid:info", RecvGuildRaidInfo);
TOV_SOCKET_EVENT_FN("guildRaid:start", RecvGuildRaidStart);
TOV_SOCKET_EVENT_FN("guildRaid:guildRanking", RecvGuildRaidRanking);
TOV_SOCKET_EVENT_FN("guildRaid:memberRanking", RecvGuildRaidMemberRanking);
TOV_SOCKET_EVENT_FN("guildRaid:guildReward", RecvGuildTotalReward);
TOV_SOCKET_EVENT_FN("guildRaid:memberReward", RecvGuildRaidMemberReward);
TOV_SOCKET_EVENT_FN("guildRaid:donationOpen", RecvGuildRaidDonationOpen);

namespace GuildRaidRequests {

void SendGuildRaidSeasonInfo(SocketManager& m) {
    Send(m, kGrSeason);
}
void SendGuildRaidInfo(SocketManager& m) {
    Send(m, kGrInfo);
}
void SendGuildRaidStart(SocketManager& m, int32_t stageId, int32_t deckSlot) {
    Send(m, kGrStart, {int64_t{stageId}, int64_t{deckSlot}});
}
void SendGuildRaidRanking(SocketManager& m, int32_t season, int32_t page) {
    Send(m, kGrRanking, {int64_t{season}, int64_t{page}});
}
void SendGuildRaidMemberRanking(SocketManager& m, int32_t season) {
    Send(m, kGrMemberRanking, {int64_t{season}});
}
void SendGuildRaidTotalReward(SocketManager& m) {
    Send(m, kGrGuildReward);
}
void SendGuildRaidMemberReward(SocketManager& m) {
    Send(m, kGrMemberReward);
}
// openCount travels in the request's "days" field, because the values are matched by position and
// not by parameter name.
void SendGuildRaidDonationOpen(SocketManager& m, int32_t stageId, int32_t openCount) {
    Send(m, kGrDonationOpen, {int64_t{stageId}, int64_t{openCount}});
}

}  // namespace GuildRaidRequests
