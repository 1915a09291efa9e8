// The guild war requests and replies and the five field pushes. A reply reads what it needs
// before it changes the field model; the war screens are reached by name once the model holds it.
#include <cmath>
#include <string>

#include "diagnostics/Debug.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequestContext.h"
#include "net/ContentRequests.h"
#include "net/RefusalText.h"
#include "net/GuildWarRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "data/qoLocalization.h"
#include "state/BattleBeginInfo.h"
#include "state/GuildRecords.h"
#include "state/GuildWarRecords.h"
#include "state/ItemInfo.h"
#include "state/LoginRecords.h"
#include "state/RPro.h"
#include "data/RecordFields.h"
#include "battle/rules/BattleEnums.h"
#include "state/StageClearRecords.h"
#include "state/qoTables.h"

// Carries the guild war between the server, the field model and the war screens. Send functions
// store what the reply will not repeat in one shared context, then send a Request; the handler
// registered for that event checks the data, updates the static GuildBattleFieldInfos model if the
// field is concerned, and calls screens by name. Entering the field fills the model, and later
// details, focus marks and pushes look up camps in it, so they do nothing for a camp it does not
// hold. A battle's key is stored by the start reply, sent with the end request and set to -1 by
// the end reply.
TOV_SOCKET_EVENTS_FILE(GuildWar);

using namespace ContentRequests;
using FI = qoDB::GuildBattleFieldInfos;
using CampState = EUtil::GUILD_BATTLE_CAMP_STATE;

namespace {

using K = Kind;

// Values are matched to these fields by position in the Send functions below, so the order here is
// part of the contract. User and guild ids are Long, while camp, buff and skill ids are Int.
const Request kWarInfo{"guildBattle:infoRe", "SendGuildBattleInfo !!", {}};
const Request kWarRanking{"guildBattle:ranking", "SendGuildBattleRanking !!", {{"matchGroup", K::Int}}};
const Request kWarPreRanking{"guildBattle:prevRanking", "SendGuildBattlePreRanking !!", {{"matchGroup", K::Int}}};
const Request kWarBuyBuff{"guildBattle:buyBuff", "SendGuildBattleBuyBuff !!", {{"id", K::Int}}};
const Request kWarCampList{"guildBattle:campList", "SendGuildBattleCampList !!", {}};
const Request kWarCampSet{"guildBattle:campSet", "SendGuildBattleCampSet !!", {{"attacks", K::Json}, {"defences", K::Json}}};
const Request kWarCampSetAuto{"guildBattle:campSetAuto", "SendGuildBattleCampSetAuto !!", {}};
const Request kWarLeaderJoin{"guildBattle:leaderJoinAccept", "SendGuildBattleJoin !!", {}};
const Request kWarMemberJoin{"guildBattle:memberJoinAccept", "SendGuildBattleMemberJoin !!", {}};
const Request kWarMemberDeck{"guildBattle:memberDeckDetail", "SendGuildBattleMemberDeckDetail !!", {{"targetId", K::Long}}};
const Request kWarStatus{"guildBattle:combatStatus", "SendGuildBattleCombatStatus !!", {}};
const Request kWarHistory{"guildBattle:combatStatusHistory", "SendGuildBattleCombatStatusHistory !!", {}};
const Request kWarMemberHistory{"guildBattle:combatStatusMemberHistory", "SendGuildBattleCombatStatusMemberHistory !!", {}};
const Request kWarEnter{"guildBattle:combatEnter", "SendGuildBattleCombatEnter !!", {}};
const Request kWarDetail{"guildBattle:combatDetail", "SendGuildBattleCombatDetail !!", {{"guildId", K::Long}, {"userId", K::Long}}};
const Request kWarFocus{"guildBattle:combatSetFocus", "SendGuildBattleCombatSetFocus !!", {{"campId", K::Int}}};
const Request kWarStart{"guildBattle:start", "SendGuildBattleStart !!", {{"enemyUserId", K::Long}}};
// Its reply is the battle-end handler kept for a result lost to a disconnect.
const Request kWarEnd{"guildBattle:end",
                      "SendGuildBattleEnd !!",
                      {{"battleKey", K::Int}, {"enemy", K::Json}, {"skillSymbolId", K::Int}, {"useUnits", K::Json}, {"iswin", K::Int}},
                      true,
                      true,
                      true};
// The pushes carry a result code but never touch the spinner.
const Request kWarAttackStartNfy{"guildBattle:attackStartNfy", "", {}, false};
const Request kWarAttackEndNfy{"guildBattle:attackEndNfy", "", {}, false};
const Request kWarSetFocusNfy{"guildBattle:setFocusNfy", "", {}, false};
const Request kWarAllRegenNfy{"guildBattle:allRegenNfy", "", {}, false};
const Request kWarCampUpdateNfy{"guildBattle:campUpdateNfy", "", {}, false};

// One context for the whole program, made on first use. It holds a single value of each kind, so a
// reply reads what the latest send stored, not necessarily what its own send stored.
GuildWarRequests::Context& WarCtx() {
    static GuildWarRequests::Context c;
    return c;
}

JsonPtr WarArg() {
    return SocketJSONObject::obj();
}

// The spinner ("spinner"), message box ("box") or toast ("toast") of a field request, lifted
// over the battlefield's map.
void OverField(const char* prompt) {
    auto arg = WarArg();
    arg->AddField("prompt", std::string(prompt));
    BattleContentHooks::Screen("UIGuildWarBattleFieldPopup.PromptOverField", arg);
}

// Builds one record per element and throws at the first that is no object, so callers get a full
// list or none. Several callers drop the result: for them the call is a check that the rows can be
// read before the raw JSON goes to a screen.
template <class Rec>
std::vector<std::shared_ptr<Rec>> WarRecords(const JsonPtr& data, std::string_view key) {
    std::vector<std::shared_ptr<Rec>> out;
    for (const JsonPtr& el : List(data, key)) {
        if (!el || !el->IsObject()) throw qoDB::RecordParseError("\"" + std::string(key) + "\" holds no object");
        out.push_back(std::make_shared<Rec>(*el));
    }
    return out;
}

// Keeps two cases apart: an absent guild is allowed and gives null, while a guild of the wrong
// type throws.
std::shared_ptr<qoDB::TC_GuildBattleMatchData> WarGuild(const JsonPtr& data, std::string_view key) {
    JsonPtr v = Opt(data, key);
    if (!v) return nullptr;
    if (!v->IsObject()) throw qoDB::RecordParseError("\"" + std::string(key) + "\" is no object");
    return std::make_shared<qoDB::TC_GuildBattleMatchData>(*v);
}

// Passes the members on as raw JSON, with an empty array when the reply has none, so the screen
// finds the field either way. Each call makes a new object, which lets the camp list handler add
// its own fields to it.
JsonPtr WarMembersArg(const JsonPtr& data) {
    auto arg = WarArg();
    arg->AddField("members", Opt(data, "members") ? Opt(data, "members") : SocketJSONObject::arr());
    return arg;
}

// One element that is no number refuses the whole list. Callers run this before they change
// anything, so a bad list leaves items and camps alone.
std::vector<int32_t> WarInts(const JsonPtr& data, std::string_view key) {
    std::vector<int32_t> out;
    for (const JsonPtr& el : List(data, key)) {
        if (!el || !el->IsNumber()) throw qoDB::RecordParseError("\"" + std::string(key) + "\" holds no number");
        out.push_back(static_cast<int32_t>(el->n()));
    }
    return out;
}

JsonPtr WarIntArray(const std::vector<int32_t>& ids) {
    auto a = SocketJSONObject::arr();
    for (int32_t id : ids) a->Add(id);
    return a;
}

// ---- lobby group ----

void RecvGuildBattleInfo(SocketManager& m, const SocketIOEvent& e) {
    // The same reply opens the lobby and updates one already open. The join replies come through
    // here too, since they only ask for this info again.
    Reply(m, e, kWarInfo, [](const JsonPtr& data) {
        if (!data || !data->IsObject()) throw qoDB::RecordParseError("no war info");
        qoDB::GuildBattleInfo info(*data);
        // One credit for every result's rewards: previous matches, season, current matches.
        Items items;
        // A result may have no rewards, and a reward may be null or lack its Info; these are
        // skipped so that the credit below gets no null item.
        auto add = [&items](const std::optional<qoDB::RewardList>& rewards) {
            if (!rewards) return;
            for (const auto& rw : *rewards)
                if (rw && rw->Info) items.push_back(rw->Info);
        };
        for (const auto& r : info.PreResults)
            if (r) add(r->rewards);
        for (const auto& r : info.SeasonResults)
            if (r) add(r->rewards);
        for (const auto& r : info.CurResults)
            if (r) add(r->rewards);
        // Without player tables the credit is skipped and the lobby still opens. The credit comes
        // before HudCurrency, so the currency display is refreshed with the new amounts already in
        // place.
        if (qoTables* t = RPro::LT()) t->LocalGetRewardsDirect(0, 0, items, EUtil::UIRewardStartType::None);
        HudCurrency();
        // Open and the music are only for a lobby not yet on screen, so a repeated info reply does
        // not start them again. Initialize runs in both cases to fill in the new data.
        if (!BattleContentHooks::IsOpen("UIGuildWarLobbyPopup")) {
            BattleContentHooks::Screen("UIGuildWarLobbyPopup.Open");
            BattleContentHooks::Screen("UIGuildWarLobbyPopup.SetBGM");
        }
        BattleContentHooks::Screen("UIGuildWarLobbyPopup.Initialize", data);
        // The guild popup is closed last, once the lobby has been opened and filled.
        if (BattleContentHooks::IsOpen("UIGuildMainPopup")) BattleContentHooks::Screen("UIGuildMainPopup.Close");
    });
}

// Serves both rankings, which differ only in their Request and in the tab the popup shows: 0 for
// the current ranking and 1 for the previous one.
void WarRankingReply(SocketManager& m, const SocketIOEvent& e, const Request& r, int32_t tab) {
    Reply(m, e, r, [tab](const JsonPtr& data) {
        auto list = WarRecords<qoDB::GuildBattleRanking>(data, "ranking");
        int32_t maxGroup = 0;
        // A group that is missing, a JSON null or the text "null" leaves maxGroup at 0. Without
        // the test, the text "null" would be handed to Int as if it were a number. A reply with 5
        // gives 5.
        if (JsonPtr g = Opt(data, "maxGroup"); g && g->Print() != "null" && g->Print() != "\"null\"")
            maxGroup = Int(data, "maxGroup");
        if (!BattleContentHooks::IsOpen("UIGuildWarRankingPopup")) BattleContentHooks::Screen("UIGuildWarRankingPopup.Open");
        auto arg = WarArg();
        // The popup gets the raw rows, while the count comes from the parsed list, so the rows
        // have been read once by the time it sees them.
        arg->AddField("ranking", Opt(data, "ranking") ? Opt(data, "ranking") : SocketJSONObject::arr());
        arg->AddField("count", static_cast<int32_t>(list.size()));
        arg->AddField("maxGroup", maxGroup);
        arg->AddField("tab", tab);
        BattleContentHooks::Screen("UIGuildWarRankingPopup.Initialize", arg);
    });
}
void RecvGuildBattleRanking(SocketManager& m, const SocketIOEvent& e) {
    WarRankingReply(m, e, kWarRanking, 0);
}
void RecvGuildBattlePreRanking(SocketManager& m, const SocketIOEvent& e) {
    WarRankingReply(m, e, kWarPreRanking, 1);
}

// Both lists are read before any item count is touched, so a bad list changes nothing. The items
// go through LocalSetItemCount, one by one, and not through the reward credit that the info reply
// uses.
void RecvGuildBattleBuyBuff(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kWarBuyBuff, [](const JsonPtr& data) {
        const auto buffs = WarInts(data, "buffs");
        const Items amounts = ItemInfos(data, "updateInfos");
        if (qoTables* t = RPro::LT())
            for (const auto& item : amounts)
                if (item) t->LocalSetItemCount(*item);
        HudCurrency();
        auto arg = WarArg();
        // One argument object is shared by the buff popup and the lobby. Each is told only if it
        // is open, and the active-buff popup is simply closed.
        arg->AddField("buffs", WarIntArray(buffs));
        if (BattleContentHooks::IsOpen("UIGuildWarBuffPopup")) BattleContentHooks::Screen("UIGuildWarBuffPopup.AfterBuyBuff", arg);
        if (BattleContentHooks::IsOpen("UIGuildWarLobbyPopup")) BattleContentHooks::Screen("UIGuildWarLobbyPopup.AfterBuyBuff", arg);
        if (BattleContentHooks::IsOpen("UIGuildWarBuffActivePopup")) BattleContentHooks::Screen("UIGuildWarBuffActivePopup.Close");
    });
}

void RecvGuildBattleCampList(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kWarCampList, [](const JsonPtr& data) {
        // Only a check: the parsed members are dropped and the raw ones passed on. A bad member
        // throws here, before the popup opens.
        WarRecords<qoDB::GuildBattleMemberData>(data, "members");
        auto arg = WarMembersArg(data);
        // The reply carries neither value. Both were put in the context by
        // SendGuildBattleCampList, or the user id by a later deck request, which writes the same
        // field.
        arg->AddField("state", static_cast<int32_t>(WarCtx().GuildBattleState));
        arg->AddField("focusUserId", WarCtx().ForcusUserID);
        BattleContentHooks::Screen("UIGuildWarDefenseDeckInfoPopup.Open");
        BattleContentHooks::Screen("UIGuildWarDefenseDeckInfoPopup.Initialize", arg);
    });
}

// A manual save ends the editing: the defence popup closes and an open lobby gets the new members.
void RecvGuildBattleCampSet(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kWarCampSet, [](const JsonPtr& data) {
        WarRecords<qoDB::GuildBattleMemberData>(data, "members");
        SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Guildwar_Depender_Save"));
        if (BattleContentHooks::IsOpen("UIGuildWarDefenseDeckInfoPopup")) BattleContentHooks::Screen("UIGuildWarDefenseDeckInfoPopup.Close");
        if (BattleContentHooks::IsOpen("UIGuildWarLobbyPopup")) BattleContentHooks::Screen("UIGuildWarLobbyPopup.SetMemebers", WarMembersArg(data));
    });
}

void RecvGuildBattleCampSetAuto(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kWarCampSetAuto, [](const JsonPtr& data) {
        WarRecords<qoDB::GuildBattleMemberData>(data, "members");
        SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Guildwar_Depender_Auto_Save"));
        // Unlike the manual save, the popup stays up and is refreshed, so the player can see the
        // placement the server chose. The lobby gets its own argument object.
        BattleContentHooks::Screen("UIGuildWarDefenseDeckInfoPopup.ReFresh", WarMembersArg(data));
        if (BattleContentHooks::IsOpen("UIGuildWarLobbyPopup")) BattleContentHooks::Screen("UIGuildWarLobbyPopup.SetMemebers", WarMembersArg(data));
    });
}

// The reply's data is not read. Success is followed by a new info request, whose reply opens or
// refreshes the lobby with the joined state; the member's join below does the same.
void RecvGuildBattleJoin(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kWarLeaderJoin, [&m](const JsonPtr&) { GuildWarRequests::SendGuildBattleInfo(m); });
}
void RecvGuildBattleMemberJoin(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kWarMemberJoin, [&m](const JsonPtr&) { GuildWarRequests::SendGuildBattleInfo(m); });
}

void RecvGuildBattleMemberDeckDetail(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kWarMemberDeck, [](const JsonPtr& data) {
        if (!data || !data->IsObject()) throw qoDB::RecordParseError("no deck detail");
        // Built only to refuse an unreadable deck before the popup gets the raw JSON, and done
        // even if the popup has since closed.
        qoDB::GuildBattleUserDeckDetail detail(*data);
        if (!BattleContentHooks::IsOpen("UIGuildWarDefenseDeckInfoPopup")) return;
        auto arg = WarArg();
        arg->AddField("deck", data);
        arg->AddField("focusUserId", WarCtx().ForcusUserID);
        BattleContentHooks::Screen("UIGuildWarDefenseDeckInfoPopup.SelectUser", arg);
    });
}

void RecvGuildBattleCombatStatus(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kWarStatus, [](const JsonPtr& data) {
        std::shared_ptr<qoDB::GuildBattlematchWinLoseData> mine, enemy;
        if (JsonPtr v = Opt(data, "myGuild")) mine = std::make_shared<qoDB::GuildBattlematchWinLoseData>(*v);
        if (JsonPtr v = Opt(data, "enemyGuild")) enemy = std::make_shared<qoDB::GuildBattlematchWinLoseData>(*v);
        // A guild missing from the reply, or one without match data, does not count as undecided.
        auto undecided = [](const std::shared_ptr<qoDB::GuildBattlematchWinLoseData>& g) {
            return g && g->match && g->match->winType == EUtil::GUILD_BATTLE_WIN_TYPE::NONE;
        };
        // Entry needs both sides undecided. If our guild has win type NONE but the enemy has a
        // result, or is missing, this becomes false. It is set before the lobby test because it
        // belongs to the field model and must be right even with the lobby closed.
        FI::IsFieldEnterSubPossible() = undecided(mine) && undecided(enemy);
        if (!BattleContentHooks::IsOpen("UIGuildWarLobbyPopup")) return;
        auto arg = WarArg();
        if (mine) arg->AddField("myGuild", Opt(data, "myGuild"));
        if (enemy) arg->AddField("enemyGuild", Opt(data, "enemyGuild"));
        BattleContentHooks::Screen("UIGuildWarLobbyPopup.SetBattleSituation", arg);
    });
}

void RecvGuildBattleCombatStatusHistory(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kWarHistory, [](const JsonPtr& data) {
        if (!data || !data->IsObject()) throw qoDB::RecordParseError("no match history");
        // The history is parsed as a check, and the popup then gets the raw data. The match id
        // beside it comes from the context, as the request itself sends no id.
        qoDB::GuildBattleMatchHistory history(*data);
        auto arg = WarArg();
        arg->AddField("history", data);
        arg->AddField("matchId", WarCtx().NowMatchID);
        BattleContentHooks::Screen("UIGuildWarHistoryPopup.Open");
        BattleContentHooks::Screen("UIGuildWarHistoryPopup.Initialize", arg);
    });
}

void RecvGuildBattleCombatStatusMemberHistory(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kWarMemberHistory, [](const JsonPtr& data) {
        // The rows are checked even when the popup is gone; after that a closed popup just means
        // there is nothing to show, and it is not reopened.
        WarRecords<qoDB::GuildBattleMatchMemberHistory>(data, "ranking");
        if (!BattleContentHooks::IsOpen("UIGuildWarHistoryPopup")) return;
        auto arg = WarArg();
        arg->AddField("ranking", Opt(data, "ranking") ? Opt(data, "ranking") : SocketJSONObject::arr());
        BattleContentHooks::Screen("UIGuildWarHistoryPopup.OnAfter_MemberRecord", arg);
    });
}

// ---- field group ----

FI::Camps WarCamps(const std::vector<std::shared_ptr<qoDB::TC_GuildBattleCampBase>>& list) {
    FI::Camps out;
    for (const auto& c : list)
        if (c && c->camp) out[c->camp->campId] = c;
    return out;
}

void RecvGuildBattleCombatEnter(SocketManager& m, const SocketIOEvent& e) {
    // Copied before Reply runs, so the callback and the failure branch after it act on the same
    // value whatever the callback sets off.
    const bool refresh = WarCtx().SendGuildBattleCombatEnter_IsRefresh;
    const bool done = Reply(m, e, kWarEnter, [refresh](const JsonPtr& data) {
        // Read everything first: an unreadable reply leaves the field as it was.
        auto mine = WarGuild(data, "myGuild");
        auto enemy = WarGuild(data, "enemyGuild");
        // The deck is never left null: a missing useDeck, or one that is no object, becomes a
        // record built from an empty object.
        JsonPtr deckJson = Opt(data, "useDeck");
        auto deck = deckJson && deckJson->IsObject() ? std::make_shared<qoDB::TC_GuildBattleUserUnit>(*deckJson)
                                                     : std::make_shared<qoDB::TC_GuildBattleUserUnit>(*SocketJSONObject::obj());
        auto myCamps = WarRecords<qoDB::TC_GuildBattleCampBase>(data, "myGuildCamps");
        auto enemyCamps = WarRecords<qoDB::TC_GuildBattleCampBase>(data, "enemyGuildCamps");
        // Optional, so that a field absent from the reply can be told from one that is zero.
        // Absent values leave the model's current time and state alone.
        std::optional<base::DateTime> remain;
        if (JsonPtr r = Opt(data, "remainTime")) remain = qoDB::RecordFields::DateTimeOf(*r, "remainTime");
        std::optional<int32_t> state;
        if (Opt(data, "seasonState")) {
            try {
                state = Int(data, "seasonState");
            } catch (const qoDB::RecordParseError&) {
                // A state that is present but unreadable becomes 0 and is written, unlike an
                // absent one, which is not.
                state = 0;
            }
        }
        // These two are stored for an entry and a refresh alike, ahead of the closed-field test,
        // so they are updated even when the rest of a refresh is ignored.
        if (remain) FI::guildBattleStateRemainTime() = *remain;
        if (state) FI::guildBattleState() = static_cast<qoDB::GuildBattleInfo::GuildBattleState>(*state);
        if (refresh) {
            // The battlefield closed since the refresh was asked for: nothing to merge into.
            if (!FI::myGuildCamps() || !FI::enemyGuildCamps()) {
                Debug::LogWarning("RecvGuildBattleCombatEnter: the field is closed; the refresh is ignored");
                return;
            }
            // The guilds and the deck are replaced outright, but camps are merged by id. With
            // camps 1 to 3 in the model and only camp 2 in the reply, camps 1 and 3 stay as they
            // are.
            FI::myGuild() = mine;
            FI::enemyGuild() = enemy;
            for (const auto& c : myCamps)
                if (c && c->camp) (*FI::myGuildCamps())[c->camp->campId] = c;
            for (const auto& c : enemyCamps)
                if (c && c->camp) (*FI::enemyGuildCamps())[c->camp->campId] = c;
            FI::useMyDeck() = deck;
            // Runs after the camps are in the model, here and on a first entry, so that it works
            // from the new camps.
            FI::AllRegenTimeRegiter();
            BattleContentHooks::Screen("UIGuildWarBattleFieldPopup.RecvRefresh");
            return;
        }
        // A first entry starts from a cleared model, so no camp of an earlier field remains.
        // Clearing has to come before the assignments, and the assignments before the popup opens,
        // since the popup is given no data of its own.
        FI::ClearGuildBattleFieldInfo();
        FI::myGuild() = mine;
        FI::myGuildCamps() = WarCamps(myCamps);
        FI::enemyGuild() = enemy;
        FI::enemyGuildCamps() = WarCamps(enemyCamps);
        FI::useMyDeck() = deck;
        FI::AllRegenTimeRegiter();
        BattleContentHooks::Screen("UIGuildWarBattleFieldPopup.Open");
        BattleContentHooks::Screen("UIGuildWarBattleFieldPopup.Initialize");
    });
    // Only a refresh has the battlefield on screen, so only then is the message box lifted over
    // it. A failed first entry has no map to cover the box.
    if (!done && refresh) OverField("box");
}

void RecvGuildBattleCombatDetail(SocketManager& m, const SocketIOEvent& e) {
    const bool done = Reply(m, e, kWarDetail, [](const JsonPtr& data) {
        JsonPtr campJson = Opt(data, "camp");
        JsonPtr userJson = Opt(data, "user");
        // Both parts are needed. If either is missing the reply is dropped quietly, without a
        // throw, and no popup opens.
        if (!campJson || !userJson) return;
        auto camp = std::make_shared<qoDB::GuildBattleCampBaseData>(*campJson, false);
        std::string error;
        // This reader reports trouble through a string, which is turned into the exception the
        // other readers throw, so a bad user is refused before the camp entry changes.
        auto user = qoDB::UserSimpleData::GetUserSimpleData(userJson, &error);
        if (!error.empty()) throw qoDB::RecordParseError("\"user\": " + error);
        // An absent "buff" keeps the entry's present buffs, while an empty list is a real value
        // and is set as such.
        std::optional<std::vector<int32_t>> buffs;
        if (Opt(data, "buff")) buffs = WarInts(data, "buff");
        // The reply does not say which side was asked about, so the side comes from the context
        // set by the send. Camp numbers repeat on both sides, and the id alone would not find the
        // right camp.
        const bool my = WarCtx().SendGuildBattleCombatDetail_IsMy;
        auto entry = FI::GetTCGuildBattleCampBaseData(my, camp->campId);
        if (!entry) return;
        entry->user = user;
        entry->camp = camp;
        if (buffs) entry->SetBuffs(*buffs);
        // Remembered only for an enemy camp; looking at one of our own leaves the last target in
        // place.
        if (!my && user) WarCtx().AttackUserID = user->userId;
        if (BattleContentHooks::IsOpen("UIGuildWarBattleFieldPopup")) {
            // The map's touch is switched off before the user popup opens over it, so that taps
            // meant for the popup do not also reach the map.
            auto off = WarArg();
            off->AddField("enable", false);
            BattleContentHooks::Screen("UIGuildWarBattleFieldPopup.SetMapTouchEnable", off);
        }
        auto arg = WarArg();
        arg->AddField("isMy", my);
        arg->AddField("campId", camp->campId);
        BattleContentHooks::Screen("UIGuildWarUserInfoPopup.Open");
        BattleContentHooks::Screen("UIGuildWarUserInfoPopup.Initialize", arg);
    });
    // The send put the spinner over the field whatever the side, so a failure lifts its message
    // box there too.
    if (!done) OverField("box");
}

void RecvGuildBattleCombatSetFocus(SocketManager& m, const SocketIOEvent& e) {
    // The code is looked at before Reply because two refusals are shown as a short toast. Without
    // a code there is nothing to decide, and the handler stops.
    const auto code = SocketRequestsDetail::Code(m, e);
    if (!code) return;
    if (*code == GuildWarRequests::kFocusRequestError || *code == GuildWarRequests::kFocusRefused) {
        // This branch returns without calling Reply, so it has to take down the spinner itself.
        // One code has its own fixed text and the other is looked up by number; the toast is then
        // lifted over the map.
        SocketHooks::LoadingPopup(false);
        SocketRequestsDetail::Toast(*code == GuildWarRequests::kFocusRequestError
                                        ? qoLocalization::Get("Txt_Guildwar_Attack_Request_Error")
                                        : RefusalText(std::to_string(*code)));
        OverField("toast");
        return;
    }
    const bool done = Reply(m, e, kWarFocus, [](const JsonPtr& data) {
        // An unreadable campId stays 0, and SetFocusFunc ignores ids below 1, so such a reply
        // marks no camp.
        int32_t campId = 0;
        try {
            campId = Int(data, "campId", 0);
        } catch (const qoDB::RecordParseError&) {
        }
        const auto& enemy = FI::enemyGuild();
        // The reply names only the camp, so the guild id is taken from the field model. With no
        // enemy there, 0 is passed and the call does nothing.
        GuildWarRequests::SetFocusFunc(enemy && enemy->guild ? enemy->guild->id : 0, campId);
    });
    if (!done) OverField("box");
}

void RecvGuildBattleStart(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kWarStart, [](const JsonPtr& data) {
        // An unreadable key counts as 0 and the battle still starts. The key is kept in the model
        // because SendGuildBattleEnd reads it from there.
        int32_t key = 0;
        try {
            key = Int(data, "battleKey", 0);
        } catch (const qoDB::RecordParseError&) {
        }
        FI::BattleKey() = key;
        // Tickets are updated only if the reply has them, and before the formation screen is told
        // to start.
        if (JsonPtr tickets = Opt(data, "tickets")) BattleContent::UpdateTicketList(tickets);
        if (BattleContentHooks::IsOpen("UIFormation")) BattleContentHooks::Screen("UIFormation.RecvGuildBattleStart");
    });
}

void RecvGuildBattleEnd(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kWarEnd, [&m](const JsonPtr& data) {
        // A missing score counts as 0, but one that is no number throws. That happens before the
        // key is reset, so a refused reply keeps the battle key.
        double earn = 0;
        if (JsonPtr s = Opt(data, "earnScore")) {
            if (!s->IsNumber()) throw qoDB::RecordParseError("\"earnScore\" is no number");
            earn = s->n();
        }
        // The battle is settled, so its key is dropped. The end request sends whatever is stored
        // here, which makes -1 its value until the next start reply.
        FI::BattleKey() = -1;
        auto com = std::make_shared<qoDB::StageCompleteInfo>();
        // The fraction is cut toward zero: 12.9 becomes 12.
        com->MyBattleScore = static_cast<int32_t>(std::trunc(earn));
        qoTables* t = RPro::LT();
        // The mode comes from the battle's begin info when there is one. Otherwise, as when no
        // battle was set up in this run, it falls back to GuildBattle.
        com->eBeforeGameMode = t && t->BattleBeginInfo ? t->BattleBeginInfo->GameMode : ::GameMode::GuildBattle;
        // Stored before the hook is called, so the result can still be found when no hook is set.
        Context(m).lastResult = com;
        if (const auto& h = BattleContentHooks::Get().afterGameEnd) {
            h(com);
        } else {
            Debug::LogWarning("GameLogic_Total.OnAfterGameEnd not available; the result is kept");
        }
    });
}

// ---- pushes ----

void WarAttackPush(CampState state, int64_t defender) {
    bool my = false;
    const int32_t campId = FI::AtkNfy(state, defender, my);
    if (campId < 1) return;
    auto arg = WarArg();
    arg->AddField("isMy", my);
    arg->AddField("campId", campId);
    // The model has already changed by now. Closed popups are passed over, and both open ones are
    // told, since each shows the camp's state.
    if (BattleContentHooks::IsOpen("UIGuildWarBattleFieldPopup")) BattleContentHooks::Screen("UIGuildWarBattleFieldPopup.SetTowerStateUpdate", arg);
    if (BattleContentHooks::IsOpen("UIGuildWarUserInfoPopup")) BattleContentHooks::Screen("UIGuildWarUserInfoPopup.SetTowerState", arg);
}

void RecvGuildBattleAttackStartNfy(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kWarAttackStartNfy, [](const JsonPtr& data) { WarAttackPush(CampState::FIGHT, Long(data, "defenceUserId", 0)); });
}

void RecvGuildBattleAttackEndNfy(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kWarAttackEndNfy, [](const JsonPtr& data) {
        const int64_t defender = Long(data, "defenceUserId", 0);
        // Only 1 means the camp fell. With "destroy" at 1 the state becomes DESTORY; with 0, or
        // when it is absent, the camp goes from FIGHT to NONE.
        const bool destroyed = Int(data, "destroy", 0) == 1;
        WarAttackPush(destroyed ? CampState::DESTORY : CampState::NONE, defender);
    });
}

// The push names the guild itself, unlike the focus reply. SetFocusFunc compares it with the enemy
// in the model and drops the rest.
void RecvGuildBattleSetFocusNfy(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kWarSetFocusNfy, [](const JsonPtr& data) {
        GuildWarRequests::SetFocusFunc(Long(data, "enemyGuildId", 0), Int(data, "campId", 0));
    });
}

// The push's data is not used and the model is not changed here. An open battlefield runs its own
// refresh action instead; a closed one needs nothing, as entering reads the whole field again.
void RecvGuildBattleAllRegenNfy(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kWarAllRegenNfy, [](const JsonPtr&) {
        if (BattleContentHooks::IsOpen("UIGuildWarBattleFieldPopup")) BattleContentHooks::Screen("UIGuildWarBattleFieldPopup.OnClick_Refresh");
    });
}

void RecvGuildBattleCampUpdateNfy(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kWarCampUpdateNfy, [](const JsonPtr& data) {
        JsonPtr campJson = Opt(data, "camp");
        // A push without a camp is ignored. Otherwise the camp is matched to the model by user id,
        // not by camp id as in the detail reply, and my is filled in with the side it was found
        // on.
        if (!campJson) return;
        auto camp = std::make_shared<qoDB::GuildBattleCampBaseData>(*campJson, true);
        bool my = false;
        const int32_t campId = FI::UpdateTCGuildBattleCampBaseDataFromUserID(camp, my);
        // Checked after the update, so the model stays current with the battlefield closed, and
        // only the redraw is skipped.
        if (campId < 1 || !BattleContentHooks::IsOpen("UIGuildWarBattleFieldPopup")) return;
        auto arg = WarArg();
        arg->AddField("isMy", my);
        arg->AddField("campId", campId);
        BattleContentHooks::Screen("UIGuildWarBattleFieldPopup.SetTowerAllUpdate", arg);
    });
}

}  // namespace

// Every name repeats the event of the Request its handler hands to Reply, pushes included. A
// handler without a line here is not tied to its event.
TOV_SOCKET_EVENT_FN("guildBattle:infoRe", RecvGuildBattleInfo);
TOV_SOCKET_EVENT_FN("guildBattle:ranking", RecvGuildBattleRanking);
TOV_SOCKET_EVENT_FN("guildBattle:prevRanking", RecvGuildBattlePreRanking);
TOV_SOCKET_EVENT_FN("guildBattle:buyBuff", RecvGuildBattleBuyBuff);
TOV_SOCKET_EVENT_FN("guildBattle:campList", RecvGuildBattleCampList);
TOV_SOCKET_EVENT_FN("guildBattle:campSet", RecvGuildBattleCampSet);
TOV_SOCKET_EVENT_FN("guildBattle:campSetAuto", RecvGuildBattleCampSetAuto);
TOV_SOCKET_EVENT_FN("guildBattle:leaderJoinAccept", RecvGuildBattleJoin);
TOV_SOCKET_EVENT_FN("guildBattle:memberJoinAccept", RecvGuildBattleMemberJoin);
TOV_SOCKET_EVENT_FN("guildBattle:memberDeckDetail", RecvGuildBattleMemberDeckDetail);
TOV_SOCKET_EVENT_FN("guildBattle:combatStatus", RecvGuildBattleCombatStatus);
TOV_SOCKET_EVENT_FN("guildBattle:combatStatusHistory", RecvGuildBattleCombatStatusHistory);
TOV_SOCKET_EVENT_FN("guildBattle:combatStatusMemberHistory", RecvGuildBattleCombatStatusMemberHistory);
TOV_SOCKET_EVENT_FN("guildBattle:combatEnter", RecvGuildBattleCombatEnter);
TOV_SOCKET_EVENT_FN("guildBattle:combatDetail", RecvGuildBattleCombatDetail);
TOV_SOCKET_EVENT_FN("guildBattle:combatSetFocus", RecvGuildBattleCombatSetFocus);
TOV_SOCKET_EVENT_FN("guildBattle:start", RecvGuildBattleStart);
TOV_SOCKET_EVENT_FN("guildBattle:end", RecvGuildBattleEnd);
TOV_SOCKET_EVENT_FN("guildBattle:attackStartNfy", RecvGuildBattleAttackStartNfy);
TOV_SOCKET_EVENT_FN("guildBattle:attackEndNfy", RecvGuildBattleAttackEndNfy);
TOV_SOCKET_EVENT_FN("guildBattle:setFocusNfy", RecvGuildBattleSetFocusNfy);
TOV_SOCKET_EVENT_FN("guildBattle:allRegenNfy", RecvGuildBattleAllRegenNfy);
TOV_SOCKET_EVENT_FN("guildBattle:campUpdateNfy", RecvGuildBattleCampUpdateNfy);

namespace GuildWarRequests {

// Gives code outside this file the same object that WarCtx returns, not a copy, so changes made
// through it are seen by the next reply.
Context& State() {
    return WarCtx();
}
// Resets only the request context. The field model is static state of its own and keeps its camps
// and battle key.
void ResetForTests() {
    WarCtx() = Context{};
}

// The single way a focus mark gets onto a camp, used by our own request's reply and by the push.
// Ids below 1 are the callers' way of saying unknown, and are ignored.
void SetFocusFunc(int64_t enemyGuildId, int32_t campId) {
    if (enemyGuildId < 1 || campId < 1) return;
    // Only a mark on the field's enemy: a push about the other guild's focus on our camps
    // names the same camp numbers.
    const auto& enemy = FI::enemyGuild();
    if (!enemy || !enemy->guild || enemy->guild->id != enemyGuildId) return;
    // The false picks the enemy's side, which the guild test above has just confirmed. A camp not
    // in the model, or an entry without its camp data, is left unmarked.
    auto entry = FI::GetTCGuildBattleCampBaseData(false, campId);
    if (!entry || !entry->camp) return;
    entry->camp->opSign = EUtil::GUILD_BATTLE_CAMP_OP_SIGN::FOCUS;
    auto arg = WarArg();
    arg->AddField("isMy", false);
    arg->AddField("campId", campId);
    if (BattleContentHooks::IsOpen("UIGuildWarBattleFieldPopup")) BattleContentHooks::Screen("UIGuildWarBattleFieldPopup.SetTowerFocusUpdate", arg);
    if (BattleContentHooks::IsOpen("UIGuildWarUserInfoPopup")) BattleContentHooks::Screen("UIGuildWarUserInfoPopup.SetOpSign", arg);
}

void SendGuildBattleInfo(SocketManager& m) {
    Send(m, kWarInfo);
}
void SendGuildBattleRanking(SocketManager& m, int32_t matchGroup) {
    Send(m, kWarRanking, {int64_t{matchGroup}});
}
void SendGuildBattlePreRanking(SocketManager& m, int32_t matchGroup) {
    Send(m, kWarPreRanking, {int64_t{matchGroup}});
}
void SendGuildBattleBuyBuff(SocketManager& m, int32_t buffId) {
    Send(m, kWarBuyBuff, {int64_t{buffId}});
}
// Both values are stored before the send, because the reply handler reads them from the context
// and the server gets neither.
void SendGuildBattleCampList(SocketManager& m, qoDB::GuildBattleInfo::GuildBattleState state, int64_t userID) {
    WarCtx().GuildBattleState = state;
    WarCtx().ForcusUserID = userID;
    Send(m, kWarCampList);
}
void SendGuildBattleCampSet(SocketManager& m, const std::vector<int64_t>& attacks, const std::vector<int64_t>& defences) {
    // Ids go out as 64-bit numbers in list order. An empty list is sent as an empty array, so the
    // field is still there.
    auto ids = [](const std::vector<int64_t>& list) {
        auto a = SocketJSONObject::arr();
        for (int64_t id : list) a->Add(id);
        return a;
    };
    Send(m, kWarCampSet, {ids(attacks), ids(defences)});
}
void SendGuildBattleCampSetAuto(SocketManager& m) {
    Send(m, kWarCampSetAuto);
}
void SendGuildBattleJoin(SocketManager& m) {
    Send(m, kWarLeaderJoin);
}
void SendGuildBattleMemberJoin(SocketManager& m) {
    Send(m, kWarMemberJoin);
}
// The target is sent and also kept, since the deck popup is told whose deck it gets from the
// context.
void SendGuildBattleMemberDeckDetail(SocketManager& m, int64_t targetId) {
    WarCtx().ForcusUserID = targetId;
    Send(m, kWarMemberDeck, {targetId});
}
void SendGuildBattleCombatStatus(SocketManager& m) {
    Send(m, kWarStatus);
}
// The match id is not sent. It waits in the context until the history reply passes it to the
// popup.
void SendGuildBattleCombatStatusHistory(SocketManager& m, const std::string& matchId) {
    WarCtx().NowMatchID = matchId;
    Send(m, kWarHistory);
}
void SendGuildBattleCombatStatusMemberHistory(SocketManager& m) {
    Send(m, kWarMemberHistory);
}
// The flag is stored first, as the reply handler uses it to choose between merging and rebuilding
// the field. The spinner is lifted only if the request went out and the battlefield is already
// showing.
void SendGuildBattleCombatEnter(SocketManager& m, bool isRefresh) {
    WarCtx().SendGuildBattleCombatEnter_IsRefresh = isRefresh;
    if (Send(m, kWarEnter) && isRefresh) OverField("spinner");
}
// The side is kept for the reply, which does not repeat it. If nothing was sent, no reply would
// follow, so the spinner is not lifted.
void SendGuildBattleCombatDetail(SocketManager& m, bool isMy, int64_t guildId, int64_t userId) {
    WarCtx().SendGuildBattleCombatDetail_IsMy = isMy;
    if (Send(m, kWarDetail, {guildId, userId})) OverField("spinner");
}
void SendGuildBattleCombatSetFocus(SocketManager& m, int32_t campId) {
    if (Send(m, kWarFocus, {int64_t{campId}})) OverField("spinner");
}
void SendGuildBattleStart(SocketManager& m, int64_t enemyUserId) {
    Send(m, kWarStart, {enemyUserId});
}
// Takes the battle key from the field model, so it has to be sent after the start reply has stored
// one and before the end reply resets it.
void SendGuildBattleEnd(SocketManager& m, const std::vector<EndUnit>& gbUnit, const std::vector<int32_t>& useUnits,
                        int32_t skillSymbolId, bool isWin) {
    auto enemy = SocketJSONObject::arr();
    for (const auto& u : gbUnit) {
        auto o = SocketJSONObject::obj();
        o->AddField("unitId", u.unitId);
        o->AddField("hp", u.hp);
        enemy->Add(o);
    }
    // The order follows the fields of kWarEnd and not this function's parameters: skillSymbolId
    // goes before useUnits. A win is sent as 1 and a loss as 0.
    Send(m, kWarEnd, {int64_t{FI::BattleKey()}, enemy, int64_t{skillSymbolId}, WarIntArray(useUnits), int64_t{isWin ? 1 : 0}});
}

}  // namespace GuildWarRequests
