// The lobby snapshot: "lobby:setlobby" and its reply, which refreshes the player state, queues the
// lobby's entry popups and changes to the lobby scene; and the new-day push that asks for it again.
//
// The reply is read whole first and applied only when every part of it reads, so a malformed
// snapshot changes nothing (a log line and the title notice instead of a half-updated lobby).
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/HookRegistry.h"
#include "core/LocalSettingKeys.h"
#include "state/StageFlow.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "enums/SystemEnums.h"
#include "data/ReadDataManager.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Object.h"
#include "core/NetLog.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/DispatchRequests.h"
#include "net/EventRequests.h"
#include "net/SocketManager.h"
#include "state/ContentTables.h"
#include "state/DispatchRecords.h"
#include "state/DungeonRecords.h"
#include "state/EventManager.h"
#include "state/LobbyEvents.h"
#include "state/EventRecords.h"
#include "state/GuildRecords.h"
#include "state/ItemInfo.h"
#include "state/LoginSnapshot.h"
#include "state/MailNoticeRecords.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "state/RaidRankingRecords.h"
#include "data/RecordFields.h"
#include "data/StateServices.h"
#include "state/User.h"
#include "state/UserContractAttendanceInfo.h"
#include "state/qoTables.h"
#include "data/MissionDataBase.h"
#include "data/SeasonPassDataBase.h"

// A lobby reply passes through two stages: Read turns the JSON into a LobbySnapshot without
// touching the player's tables, then Apply writes the snapshot into them and queues the popups.
// RecvLobby guards both stages and calls GotoLobby once they are done. Work that belongs to other
// parts goes through lobbyHooks, two of which are filled by the FillLobbyHooks methods at the end.
// The new-day push writes nothing itself; it only sends the request again while the lobby scene is
// showing.
TOV_SOCKET_EVENTS_FILE(Lobby);

namespace {

using qoDB::JsonPtr;
using qoDB::RecordParseError;

constexpr std::string_view kTitleNoticeKey = "Err_Popup_Auto_TitleMove_Notice";

// ---- reading ----------------------------------------------------------------------------------------

// The member when it counts as present: not missing, not printing as "null", and with nonEmpty
// not an array without elements.
JsonPtr Present(const SocketJSONObject& data, std::string_view key, bool nonEmpty = false) {
    // The flag decides what an empty array means. For "[]" the plain call returns the empty list,
    // which can then replace a held one, while nonEmpty returns null as if the key were missing.
    JsonPtr v = data.GetField(key);
    if (!v || v->IsNull() || v->Print() == "null") return nullptr;
    if (nonEmpty && v->IsArray() && v->Count() == 0) return nullptr;
    return v;
}

// Null gives no elements, so callers can loop over Elements(Present(...)) without a check.
// Anything present that is not an array throws, which rejects the whole snapshot.
SocketJSONObject::Children Elements(const JsonPtr& list) {
    if (!list) return {};
    if (!list->IsArray()) throw RecordParseError("expected a list");
    return list->list();
}

struct CurrencyEntry {
    EUtil::CurrencyType type;
    int32_t freeAmount;
    int32_t paidAmount;
};

// The member's kind tells Apply what a missing key does. An empty optional leaves the player's
// held value alone, whereas the plain event lists, from collectShops to timeMissions and also
// mainEvents, are assigned regardless and so empty the held list. A null pointer skips its step,
// except for alerts, which are rebuilt either way.
struct LobbySnapshot {
    std::vector<std::shared_ptr<qoDB::Attendance>> attendance;
    std::optional<qoTables::List<qoDB::LoginEvent>> contractEvents;
    std::optional<qoTables::List<qoDB::UserContractAttendanceInfo>> contracts;
    std::vector<std::shared_ptr<qoDB::Notice>> notices;
    qoTables::List<qoDB::EventInfo> mainEvents;
    std::optional<base::DateTime> dailyReset, weeklyReset, monthlyReset;
    std::vector<CurrencyEntry> currencies;
    std::optional<qoTables::List<qoDB::HotTimeEventInfo>> hotTime;
    std::shared_ptr<qoDB::OnTimeEventInfo> onTime;
    std::optional<qoTables::List<qoDB::MissionEventInfo>> eventMission;
    std::optional<qoTables::List<qoDB::CollectEventInfo>> collectEvents;
    qoTables::List<qoDB::CollectEventShopInfo> collectShops;
    qoTables::List<qoDB::EventRouletteInfo> roulettes;
    qoTables::List<qoDB::TreasureHuntInfo> treasureHunts;
    qoTables::List<qoDB::BlueMarbleClient> blueMarbles;
    qoTables::List<qoDB::UserBingoGameClientRightInfo> bingos;
    qoTables::List<qoDB::UserRoadMapEventClientInfo> roadMaps;
    qoTables::List<qoDB::EventSlimeTowerInfo> slimeTowers;
    qoTables::List<qoDB::RepeatMIssionEventInfo> repeatMissions;
    qoTables::List<qoDB::SpecialTimeMissionEventInfo> timeMissions;
    JsonPtr collectExchange;
    std::optional<qoTables::List<qoDB::EventIBannerInfo>> banners;
    std::shared_ptr<qoDB::UserNewCharacterStoryInfos> charStory;  // read into a scratch copy
    JsonPtr seasonPass;
    JsonPtr alerts;
    std::optional<int32_t> firstPaymentComplete;
    JsonPtr dispatch;
    std::optional<std::vector<std::shared_ptr<qoDB::UserCollection>>> collection;
    std::optional<qoTables::List<qoDB::ManufactureInfo>> manufacture;
    std::optional<qoTables::List<qoDB::UserEventFirstPaymentForClientInfo>> firstPaymentUser;
    std::optional<qoTables::List<qoDB::EventInfo>> firstPayment;
    std::optional<qoDB::LoginSnapshot::ActiveTargets> activeTargets;
    std::shared_ptr<qoDB::WorldRaidLobbyInfo> worldRaid;
    std::shared_ptr<qoDB::GuildBattleStateInfo> guildBattle;
};

// The order is the search order of ReadCurrency. Mileage is left out because its amount is a bare
// number and not an object with a free and a paid part.
constexpr std::pair<std::string_view, EUtil::CurrencyType> kCurrencyKeys[] = {
    {"gold", EUtil::CurrencyType::Gold},
    {"gem", EUtil::CurrencyType::Gem},
    {"dcoin", EUtil::CurrencyType::DungeonCoinA},
    {"wcoin", EUtil::CurrencyType::DungeonCoinB},
    {"pcoin", EUtil::CurrencyType::AsyncArenaCoin},
    {"fcoin", EUtil::CurrencyType::FriendCoin},
    {"gcoin", EUtil::CurrencyType::GuildCoin},
    {"acoin", EUtil::CurrencyType::AdvanceArenaCoin},
    {"wrcoin", EUtil::CurrencyType::WorldRaidCoin},
};

std::optional<CurrencyEntry> ReadCurrency(const SocketJSONObject& entry) {
    using namespace qoDB::RecordFields;
    // One entry yields one currency, the first key that matches: {"gold": {"freeAmount": 50,
    // "paidAmount": 5}} gives Gold with 50 free and 5 paid.
    for (const auto& [key, type] : kCurrencyKeys) {
        if (!entry.HasField(key)) continue;
        const SocketJSONObject& amounts = Member(entry, key);
        return CurrencyEntry{type, Int(amounts, "freeAmount"), Int(amounts, "paidAmount")};
    }
    // The bare number counts as free: {"mileage": 120} gives 120 free and 0 paid.
    if (entry.HasField("mileage"))
        return CurrencyEntry{EUtil::CurrencyType::Mileage, Int(entry, "mileage"), 0};
    // An entry with no known key is skipped by Read and does not fail the snapshot.
    return std::nullopt;
}

// Whether now lies inside the window once both ends are taken to local time.
bool Running(const base::DateTime& start, const base::DateTime& end, const base::DateTime& now) {
    // Both ends are inclusive: a window ending at 12:00:00 local time still runs at exactly
    // 12:00:00. The caller passes now in local time already, so only the ends are converted.
    return CFunc::ToLocalTime(start) <= now && now <= CFunc::ToLocalTime(end);
}

// Every element of the list built by T(element), absent elements skipped.
template <class T>
qoTables::List<T> Records(const JsonPtr& list) {
    // An exception from a constructor is not caught here; it ends Read, and no part of the reply
    // is applied.
    qoTables::List<T> out;
    for (const auto& e : Elements(list))
        if (!qoDB::IsAbsent(e)) out.push_back(std::make_shared<T>(e));
    return out;
}

std::optional<base::DateTime> OptionalDate(const SocketJSONObject& d, std::string_view key) {
    // An absent date stays nullopt, so the reset-time hook can tell a time that was not sent from
    // one that was.
    if (!Present(d, key)) return std::nullopt;
    return qoDB::RecordFields::DateTimeOf(qoDB::RecordFields::Member(d, key), key);
}

// Expects data to be a JSON object, which RecvLobby checks first. Results go only into the local
// snapshot, so an exception at any step discards everything read so far and leaves the player's
// tables as they were. New parts should keep to this: read here, write in Apply.
LobbySnapshot Read(const JsonPtr& data) {
    using namespace qoDB::RecordFields;
    const SocketJSONObject& d = *data;
    LobbySnapshot s;
    for (const auto& e : Elements(Present(d, "attendance", true)))
        if (auto a = qoDB::Attendance::GetAttendance(e)) s.attendance.push_back(std::move(a));
    // Read without the nonEmpty flag, so "[]" makes an engaged but empty list that replaces the
    // held events, while a missing key keeps them.
    if (JsonPtr list = Present(d, "contractEvents")) {
        s.contractEvents.emplace();
        for (const auto& e : Elements(list))
            if (auto ev = qoDB::LoginEvent::GetLoginEvent(e)) s.contractEvents->push_back(std::move(ev));
    }
    if (JsonPtr list = Present(d, "contracts")) {
        s.contracts.emplace();
        for (const auto& e : Elements(list))
            if (auto c = qoDB::UserContractAttendanceInfo::GetUserContractAttendanceInfo(e))
                s.contracts->push_back(std::move(c));
    }
    for (const auto& e : Elements(Present(d, "notice")))
        if (auto n = qoDB::Notice::GetNotice(e)) s.notices.push_back(std::move(n));
    for (const auto& e : Elements(Present(d, "mainEvents")))
        if (!qoDB::IsAbsent(e)) s.mainEvents.push_back(std::make_shared<qoDB::EventInfo>(e));
    s.dailyReset = OptionalDate(d, "dailyMissionReset");
    s.weeklyReset = OptionalDate(d, "weeklyMissionReset");
    s.monthlyReset = OptionalDate(d, "monthlyMissionReset");
    for (const auto& e : Elements(Present(d, "currencys"))) {
        if (qoDB::IsAbsent(e)) continue;
        if (auto c = ReadCurrency(*e)) s.currencies.push_back(*c);
    }
    // Taken once, so the collect events, shops and roulettes are all judged against the same
    // moment.
    const base::DateTime now = qoDB::StateServices::LocalNow();
    // With nonEmpty an empty array counts as missing, so the held hot-time list stays as it is.
    if (JsonPtr list = Present(d, "hotTimeEvent", true)) {
        s.hotTime.emplace();
        for (const auto& e : Elements(list))
            if (auto h = qoDB::HotTimeEventInfo::GetHotTimeEventInfo(e)) s.hotTime->push_back(std::move(h));
    }
    if (JsonPtr list = Present(d, "onTimeEvent", true)) {
        // Only the first element is used. It exists, because Present has turned an empty array
        // into null and Elements throws on anything but an array.
        auto first = Elements(list);
        s.onTime = std::make_shared<qoDB::OnTimeEventInfo>(first.front());
    }
    if (JsonPtr list = Present(d, "eventMission")) s.eventMission = Records<qoDB::MissionEventInfo>(list);
    if (JsonPtr list = Present(d, "collectEvent", true)) {
        // Engaged before the filter, so when every listed event lies outside its window the result
        // is an empty list that clears the held events.
        s.collectEvents.emplace();
        for (const auto& c : Records<qoDB::CollectEventInfo>(list))
            if (Running(c->startDtm, c->endDtm, now)) s.collectEvents->push_back(c);
    }
    // The first listed shop of a season wins, the coin shops before the word shops.
    for (const auto& [key, isWord] :
         {std::pair{"collectEventShop", false}, std::pair{"collectEventAlphabet", true}}) {
        for (const auto& e : Elements(Present(d, key, true))) {
            if (qoDB::IsAbsent(e)) continue;
            const int32_t season = Int(*e, "seasonId");
            bool held = false;
            // Only shops already kept are compared. If season 7 has a running coin shop, the word
            // shop of season 7 is skipped; if that coin shop's window has ended it was not kept,
            // and a running word shop of season 7 takes its place.
            for (const auto& shop : s.collectShops) held = held || shop->seasonId == season;
            if (held) continue;
            auto shop = std::make_shared<qoDB::CollectEventShopInfo>(isWord, e);
            if (Running(shop->startDtm, shop->endDtm, now)) s.collectShops.push_back(std::move(shop));
        }
    }
    for (const auto& r : Records<qoDB::EventRouletteInfo>(Present(d, "roulettes", true)))
        if (Running(r->startDtm, r->endDtm, now)) s.roulettes.push_back(r);
    // From here to timeMissions no window is checked, so events that are over or not yet begun are
    // kept as sent. A missing key and an empty array both give an empty list.
    s.treasureHunts = Records<qoDB::TreasureHuntInfo>(Present(d, "treasureHunt", true));
    s.blueMarbles = Records<qoDB::BlueMarbleClient>(Present(d, "monopoly", true));
    s.bingos = Records<qoDB::UserBingoGameClientRightInfo>(Present(d, "bingo", true));
    s.roadMaps = Records<qoDB::UserRoadMapEventClientInfo>(Present(d, "roadMap", true));
    s.slimeTowers = Records<qoDB::EventSlimeTowerInfo>(Present(d, "slimeTower", true));
    s.repeatMissions = Records<qoDB::RepeatMIssionEventInfo>(Present(d, "repeatMission"));
    s.timeMissions = Records<qoDB::SpecialTimeMissionEventInfo>(Present(d, "timeMissionEvent"));
    s.collectExchange = Present(d, "collectEventEndExchangeGold");
    if (JsonPtr list = Present(d, "eventBanner")) {
        s.banners.emplace();
        for (const auto& e : Elements(list))
            if (auto b = qoDB::EventIBannerInfo::GetEventBannerInfo(e)) s.banners->push_back(std::move(b));
    }
    if (JsonPtr stories = Present(d, "charStory")) {
        s.charStory = std::make_shared<qoDB::UserNewCharacterStoryInfos>();
        s.charStory->SetUserNewCharacterStoryInfos(stories);
    }
    // Kept as JSON, like alerts, dispatch and collectExchange; Apply hands each one to the code
    // that takes it.
    s.seasonPass = Present(d, "seasonPass");
    s.alerts = Present(d, "alerts");
    // Tested by key alone and not through Present, so a member that is there goes straight to Int.
    if (d.HasField("firstPaymentComplete")) s.firstPaymentComplete = Int(d, "firstPaymentComplete");
    s.dispatch = Present(d, "dispatch");
    if (JsonPtr list = Present(d, "collection")) {
        s.collection.emplace();
        for (const auto& e : Elements(list))
            if (auto c = qoDB::UserCollection::GetUserCollection(e)) s.collection->push_back(std::move(c));
    }
    if (JsonPtr list = Present(d, "manufacture")) {
        s.manufacture.emplace();
        for (const auto& e : Elements(list))
            if (auto m = qoDB::ManufactureInfo::GetManufactureInfo(e)) s.manufacture->push_back(std::move(m));
    }
    if (JsonPtr list = Present(d, "firstPaymentUser")) {
        s.firstPaymentUser.emplace();
        for (const auto& e : Elements(list))
            if (!qoDB::IsAbsent(e))
                s.firstPaymentUser->push_back(std::make_shared<qoDB::UserEventFirstPaymentForClientInfo>(*e));
    }
    if (JsonPtr list = Present(d, "firstPayment")) {
        s.firstPayment.emplace();
        for (const auto& e : Elements(list))
            if (!qoDB::IsAbsent(e)) s.firstPayment->push_back(std::make_shared<qoDB::EventInfo>(e));
    }
    // The reader is given the whole data object and not the member, unlike the other parts.
    if (d.HasField("activeTargets")) s.activeTargets = qoDB::LoginSnapshot::ReadActiveTargets(data);
    if (JsonPtr raid = Present(d, "worldRaid"))
        s.worldRaid = std::make_shared<qoDB::WorldRaidLobbyInfo>(*raid);
    if (JsonPtr war = Present(d, "guildBattle"))
        s.guildBattle = std::make_shared<qoDB::GuildBattleStateInfo>(*war);
    return s;
}

// ---- applying ---------------------------------------------------------------------------------------

EventManager* LobbyQueue() {
    // The running queue is preferred; the search through the scene's objects is the fallback and
    // may find nothing, which Queue handles.
    if (EventManager* m = EventManager::Running()) return m;
    return engine::Object::FindObjectOfType<EventManager>();
}

void Queue(std::shared_ptr<CustomEvent> step) {
    // A missing queue costs only the popup: the step is logged and dropped, and Apply goes on
    // writing the rest of the state.
    if (EventManager* queue = LobbyQueue()) {
        queue->AddEvent(std::move(step));
    } else {
        Debug::LogError("RecvLobby: there is no lobby event queue, a lobby step is dropped");
    }
}

// The attendance boards of the event table whose days are reported to the analytics.
bool IsAttendanceEvent(int32_t eventId) {
    const auto row = qoDB::EventTables::GetEventData(eventId);
    // An event without a table row counts as no attendance board, so its day is not reported.
    if (!row) return false;
    using T = EUtil::EventDataType;
    return row->EventType == T::Attendance28Day || row->EventType == T::AttendanceNew ||
           row->EventType == T::AttendanceWhiteDay;
}

void ApplyTableDeltas(const qoDB::LoginSnapshot::ActiveTargets& targets) {
    ReadDataManager* data = ReadDataManager::Current();
    // Without a data manager the deltas are skipped and Apply carries on.
    if (!data) return;
    for (std::string_view file : {"unitUpdate", "skillUpdate", "costumeUpdate"})
        data->IniserInitDataTable(file, targets);
}

// Whether the first-payment popup of the offer is to be queued: not for an offer the player
// already takes part in, and not again on the day one was queued.
bool IsOpenFirstPaymentPopup(const qoTables& t, const qoDB::EventInfo& offer) {
    if (t.userEventFirstPaymentForClientInfo) {
        for (const auto& info : *t.userEventFirstPaymentForClientInfo)
            if (info && info->eventId == offer.EventID) return false;
    }
    if (auto saved = CFunc::GetLocalMemoryStringList(LocalSettingKeys::FirstPayment)) {
        if (saved->size() >= 3) {
            // The saved strings are year, month and day. Fewer than three entries, a part that is
            // no number or an impossible date such as 2023, 2, 30 counts as nothing saved, and the
            // popup is allowed.
            const auto y = base::CsFormat::ParseInt32((*saved)[0]);
            const auto m = base::CsFormat::ParseInt32((*saved)[1]);
            const auto day = base::CsFormat::ParseInt32((*saved)[2]);
            if (y && m && day) {
                if (auto date = base::DateTime::TryCreate(*y, *m, *day)) {
                    // Compares whole days. With 2024-05-10 saved, the popup is held back
                    // throughout the 10th, even at 23:59, and allowed again on the 11th. The saved
                    // date is not tied to an offer, so it holds back the popups of all offers
                    // alike.
                    if (*date >= qoDB::StateServices::LocalNow().Date()) return false;
                }
            }
        }
    }
    return true;
}

// Needs a non-null t.Userinfo, which RecvLobby checks. The popup steps join the queue in the order
// of this function: attendance, contracts, guide quest, notices, collect exchange, first payment.
// Moving a block therefore changes the order in which they are queued.
void Apply(qoTables& t, const LobbySnapshot& s) {
    qoDB::User& user = *t.Userinfo;
    // Attendance.
    t.userAttendanceEvents.clear();
    // Normal boards are stored in the tables whether or not they open a popup; Event boards are
    // not stored and serve only for their popup. Read has already dropped null entries, so no
    // check is needed.
    for (const auto& a : s.attendance) {
        if (a->Type == EUtil::AttendanceType::Normal) {
            t.userAttendanceEvents.push_back(a);
            if (a->IsOpenPopup) {
                Queue(std::make_shared<AttendanceEvent>(a));
                SocketManager::SetLog(a->LastDay);
            }
        } else if (a->Type == EUtil::AttendanceType::Event && a->IsOpenPopup) {
            Queue(std::make_shared<AttendanceEvent>(a));
            // An event's popup is queued whatever its type, but the day is reported only for the
            // listed board types: day 7 of an Attendance28Day event is reported, day 7 of another
            // type is not.
            if (IsAttendanceEvent(a->ID)) SocketManager::SetLog(a->LastDay);
        }
    }
    // Contract attendance.
    if (!t.userContractAttendanceInfos) t.userContractAttendanceInfos.emplace();
    // Engages both lists, so after a reply that lacks these keys a reader finds an empty list and
    // not an empty optional.
    if (!t.userLoginEvent) t.userLoginEvent.emplace();
    if (s.contractEvents) {
        t.userLoginEvent = *s.contractEvents;
        if (!t.userLoginEvent->empty()) t.SetContractAttedance();
    }
    if (s.contracts) {
        // Queued before SetContractAttedance, so if that call throws over a contract, the popups
        // for contracts with a reward are already in the queue.
        for (const auto& c : *s.contracts)
            if (c->ContractsReward > 0) Queue(std::make_shared<ContractAttendanceEvent>(c));
        if (!s.contracts->empty()) t.SetContractAttedance(*s.contracts);
    }
    // A new calendar day since the last login (the whole date: the same day of another month is
    // a new day too).
    const base::DateTime now = qoDB::StateServices::LocalNow();
    if (user.LastLoginTIme.Date() != now.Date()) {
        // Stored at once, so a later lobby reply on the same day skips this block and the guide
        // quest is queued at most once a day. A day count of 7 still queues it, 8 does not.
        user.LastLoginTIme = now;
        if (user.FirstLoginDayCount() <= 7) Queue(std::make_shared<GuideQuestEvent>());
    }
    if (!s.notices.empty()) Queue(std::make_shared<NoticeEvent>(s.notices));
    t.CacheEvents = s.mainEvents;
    // The hook is called when at least one time was sent; the others go along as nullopt and leave
    // the held times unchanged.
    if (s.dailyReset || s.weeklyReset || s.monthlyReset) {
        if (auto& hook = SocketManager::lobbyHooks().missionResetTimes)
            hook(s.dailyReset, s.weeklyReset, s.monthlyReset);
    }
    // Sets the amounts sent and does not add to them; a currency missing from the reply keeps its
    // amounts.
    for (const auto& c : s.currencies) user.SetCurrency(c.type, c.freeAmount, c.paidAmount);
    if (s.hotTime) t.HottimeInfos = *s.hotTime;
    if (s.onTime) t.OnTimeInfo = s.onTime;
    if (s.eventMission) t.MissionEventInfos = *s.eventMission;
    if (s.collectEvents) t.CollectEventInfos = *s.collectEvents;
    // From here to SpecialTimeMissionEventInfo the lists are assigned without a condition, so an
    // event type missing from the reply disappears from the player's tables.
    t.CollectEventShopInfos = s.collectShops;
    t.EventRouletteInfos = s.roulettes;
    t.TreasureHuntInfos = s.treasureHunts;
    t.BlueMarbleInfos = s.blueMarbles;
    t.UserBingoGameClientRightInfos = s.bingos;
    t.UserRoadMapEventClientInfos = s.roadMaps;
    t.EventSlimeTowerInfos = s.slimeTowers;
    t.RepeatMissionEventInfos = s.repeatMissions;
    t.SpecialTimeMissionEventInfo = s.timeMissions;
    if (s.collectExchange) Queue(std::make_shared<CollectExchangeCompletePopupEvent>(s.collectExchange));
    if (s.banners) t._EventBanner = *s.banners;
    // The reply refills the stories whole: the scratch copy takes the old one's place.
    if (s.charStory) t.NewCharacterStoryInfos = s.charStory;
    if (s.seasonPass) {
        // The pass object is created once and then kept, each reply adding its data to the same
        // object.
        if (!t.seasonPass) t.seasonPass = std::make_shared<qoDB::SeasonPass>();
        t.seasonPass->DataAddSeasonPass(s.seasonPass);
        // Has to follow DataAddSeasonPass, because the hook completes the received-reward list
        // from the pass just updated.
        if (auto& hook = SocketManager::lobbyHooks().seasonPassLoadCreateData) hook();
    }
    if (t.Alerts) {
        // Emptied before the pointer is dropped, so any other holder of the old object sees no
        // alerts instead of outdated ones.
        t.Alerts->Infos.clear();
        t.Alerts->Types.clear();
        t.Alerts.reset();
    }
    // Built even when the reply has no alerts, so those of an earlier reply do not linger.
    t.Alerts = std::make_shared<qoDB::AlertInfos>(s.alerts);
    if (s.firstPaymentComplete) t.firstPaymentComplete = *s.firstPaymentComplete;
    if (s.dispatch) {
        // A set hook replaces the default call; the two do not both run.
        if (auto& hook = SocketManager::lobbyHooks().dispatchCheck)
            hook(s.dispatch);
        else
            DispatchRequests::DispatchCheck(s.dispatch);
    }
    // Only the number of clearable entries is kept; the collection list itself goes away with the
    // snapshot.
    if (s.collection) t.CollectionClearCount = qoDB::ContentTables::CollectionClearableCount(*s.collection);
    if (s.manufacture) t.ManufactureInfos = *s.manufacture;
    // Comes before the offers below, whose popup check looks at the events the player takes part
    // in. The pointer leads into the snapshot, which ends with RecvLobby, so it must not be held
    // beyond that.
    if (s.firstPaymentUser) EventRequests::SetFirstPaymentUser(&*s.firstPaymentUser);
    if (s.firstPayment) {
        // Starts a fresh list in place of the old one. Every offer is stored, including those
        // whose popup is held back.
        t.FirstPaymentEventInfo.emplace();
        for (const auto& offer : *s.firstPayment) {
            t.FirstPaymentEventInfo->push_back(offer);
            if (IsOpenFirstPaymentPopup(t, *offer)) Queue(std::make_shared<FirstPaymentEvent>(offer));
        }
    }
    if (s.activeTargets) ApplyTableDeltas(*s.activeTargets);
    if (s.worldRaid) {
        // The raid object is created on first need; after that only its lobby state is replaced
        // and the rest of it is kept.
        if (!t.WorldRaid) t.WorldRaid = std::make_shared<qoDB::WorldRaidInfo>(nullptr);
        t.WorldRaid->state = s.worldRaid;
    }
    if (s.guildBattle) t.GuildBattle = s.guildBattle;
}

void GotoLobby() {
    // A set hook takes over the whole scene change. Without one the current stage does it, and
    // with no stage either, nothing happens.
    if (auto& hook = SocketManager::lobbyHooks().gotoLobby) {
        hook();
        return;
    }
    if (StageFlow* stage = StageFlow::Current()) {
        stage->Next(EUtil::SceneType::Lobby, CFunc::LobbySceneName, 0);
        stage->HideCutScene();
    }
}

}  // namespace

SocketManager::LobbyHooks& SocketManager::lobbyHooks() {
    // Created on first use, so hooks can be set during startup whatever the order in which the
    // files are initialised.
    static LobbyHooks hooks;
    return hooks;
}

void SocketManager::SendLobby() {
    auto obj = SocketJSONObject::obj();
    obj->AddField("userId", CFunc::PlayerObjectID());
    // The log gets the redacted form because the object carries the player's id; the request
    // itself sends the object as built.
    Debug::Log("SendLobby !!!!!" + NetLog::Redacted(obj), DLogType::NETWORK);
    Emit("lobby:setlobby", obj, nullptr, true);
}

void SocketManager::SetLog(int32_t lastDay) {
    // Only days 2 to 7 and 14 are reported: 14 sends "af_login_14", while 1, 8 or 15 sends
    // nothing. Without the hook no day is reported.
    switch (lastDay) {
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 14:
            if (auto& hook = lobbyHooks().sendAnalytics) hook("af_login_" + std::to_string(lastDay));
            break;
        default:
            break;
    }
}

TOV_SOCKET_EVENT("lobby:setlobby", RecvLobby);
// The checks run from cheap to costly: result code, data, player state, then the full read. The
// lobby is entered only after Read has succeeded, and every earlier exit leaves the tables
// unwritten.
void SocketManager::RecvLobby(const SocketIOEvent& e) {
    Debug::Log("RecvLobby  : " + e.ToString(), DLogType::NETWORK);
    const auto res = ResultCode(e);
    if (!res) {
        Debug::LogError("RecvLobby: the reply has no result code, nothing changed");
        SocketHooks::LoadingPopup(false);
        SocketHooks::EnterPopup(true, qoLocalization::Get(kTitleNoticeKey));
        return;
    }
    if (*res != 0) {
        LoginStepRefused(e.data);
        return;
    }
    const JsonPtr data = e.data->GetField("data");
    if (qoDB::IsAbsent(data)) {
        Debug::Log(ColorString::RedString("[RecvLobby] data null"), DLogType::NETWORK);
        return;
    }
    qoTables* t = RPro::LT();
    // Apply dereferences Userinfo without a check of its own, so this test has to come first.
    if (!t || !t->Userinfo) {
        Debug::LogError("RecvLobby: there is no player state, the snapshot is not applied");
        return;
    }
    // Declared outside the try block because Apply uses it after the read; past the catch it is
    // always filled.
    std::optional<LobbySnapshot> snapshot;
    try {
        // Thrown so that a reply of the wrong shape takes the same way out as an unreadable part:
        // log line, loading popup closed, title notice shown.
        if (!data->IsObject()) throw RecordParseError("data is no object");
        snapshot = Read(data);
    } catch (const std::exception& ex) {
        // Nothing was written: the lobby would stand on half a snapshot, so it is not entered.
        Debug::LogError(std::string("RecvLobby: the lobby snapshot is unreadable, nothing changed: ") +
                        ex.what());
        SocketHooks::LoadingPopup(false);
        SocketHooks::EnterPopup(true, qoLocalization::Get(kTitleNoticeKey));
        return;
    }
    try {
        // Steps done before an exception stay applied and those after it are skipped, yet the
        // lobby is still entered, unlike after a failed read.
        Apply(*t, *snapshot);
    } catch (const std::exception& ex) {
        // Only a table lookup can fail here (a contract without its table row).
        Debug::LogError(std::string("RecvLobby: the lobby snapshot could not be applied in full: ") +
                        ex.what());
    }
    GotoLobby();
}

TOV_SOCKET_EVENT("lobby:refreshDayNfy", RecvRefreshDayNfy);
void SocketManager::RecvRefreshDayNfy(const SocketIOEvent& e) {
    Debug::Log("RecvRefreshDayNfy  : " + e.ToString(), DLogType::NETWORK);
    const auto res = ResultCode(e);
    // A push without a result code is accepted here, whereas RecvLobby treats a missing code as a
    // failure.
    if (res && *res != 0) {
        ReConnectErrorCheck(e.data);
        return;
    }
    // In any other scene the push is dropped, since the reply to SendLobby would move the player
    // to the lobby.
    if (SocketHooks::CurrentSceneType() == EUtil::SceneType::Lobby) SendLobby();
}

TOV_HOOK_STRUCT("SocketManager::LobbyHooks", SocketManager::lobbyHooks(),
                sendAnalytics, gotoLobby, missionResetTimes, seasonPassLoadCreateData,
                dispatchCheck);

// The tables' answers to the lobby hooks, set by the tables' Register (declared in their headers).

void MissionDataBase::FillLobbyHooks() {
    // The lobby reply's reset times: the mission screens count down to them.
    SocketManager::lobbyHooks().missionResetTimes = [](std::optional<base::DateTime> daily, std::optional<base::DateTime> weekly,
                                                       std::optional<base::DateTime> monthly) {
        // The table is looked up when the hook runs, not when it is set. A time that was not sent
        // leaves its field as it was, so a reply with only the daily reset moves only that one.
        MissionDataBase& db = I();
        if (daily) db.dailyMissionReset = *daily;
        if (weekly) db.weeklyMissionReset = *weekly;
        if (monthly) db.monthlyMissionReset = *monthly;
    };
}

void SeasonPassDataBase::FillLobbyHooks() {
    // The lobby reply completes the received-reward list of the player's pass.
    SocketManager::lobbyHooks().seasonPassLoadCreateData = [] { I().LoadCreateData(); };
}
