/*
 * Builds the event records from JSON data: banners, login and hot-time windows, collect events,
 * mini-games and missions. Constructors given absent data leave the record at its defaults, while
 * the static factories return null; malformed content raises RecordParseError. Small helpers share
 * the reading of arrays, coins, enumerations and season fields. Some records also consult
 * EventTables, and EventSlimeTowerInfo updates the player's ticket held in the shared tables. A
 * few queries on the finished records test them against the local time or an amount.
 */
#include "state/EventRecords.h"

#include <algorithm>

#include "base/CsFormat.h"
#include "core/HookRegistry.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "diagnostics/Debug.h"
#include "core/NetUtil.h"
#include "state/ItemInfo.h"
#include "state/MailNoticeRecords.h"
#include "state/RPro.h"
#include "state/RaidRankingRecords.h"
#include "data/StateServices.h"
#include "state/qoTables.h"

namespace qoDB {

using namespace RecordFields;

// ---- tables ---------------------------------------------------------------------------------------

namespace {

// "flag 1": GetFieldInt compared with 1.
bool Flag1(const SocketJSONObject& data, std::string_view key) {
    // Only 1 counts as set: a 2 reads false, and so does the fallback 0.
    return data.GetFieldInt(key, 0) == 1;
}

template <class E>
E LenientEnum(const SocketJSONObject& data, std::string_view key) {
    // The number is cast without a membership check, so a value that no member names is kept as it
    // is. EnumText is the strict counterpart.
    return static_cast<E>(data.GetFieldInt(key, 0));
}

// One record per element of a required array; a null element fails.
template <class T>
std::vector<std::shared_ptr<T>> Each(const SocketJSONObject& data, std::string_view key) {
    // The element check matters because many record constructors accept absent data and would
    // yield a blank record; here such an element fails the whole array. Order is kept, and a
    // failure discards the elements read so far.
    std::vector<std::shared_ptr<T>> out;
    for (const auto& e : Member(data, key).list()) {
        if (IsAbsent(e)) throw RecordParseError("key \"" + std::string(key) + "\" holds no object");
        out.push_back(std::make_shared<T>(e));
    }
    return out;
}

// Strict integers, one per element of the array.
std::vector<int32_t> Ints(const SocketJSONObject& array, std::string_view key) {
    // Takes the array itself, not its parent; key serves only the error text. Callers therefore
    // decide how a missing array is handled before they get here.
    std::vector<int32_t> out;
    for (const auto& e : array.list()) {
        if (!e) throw RecordParseError("key \"" + std::string(key) + "\" holds no number");
        out.push_back(IntOf(*e, key));
    }
    return out;
}

// Appends exactly one entry per call. When the key has no object the entry is a blank
// EventCoinInfo, so the list is not left empty.
void AddCoin(const SocketJSONObject& data, std::string_view key, EventCoinList& list) {
    list.push_back(std::make_shared<EventCoinInfo>(data.GetField(key)));
}

std::vector<std::shared_ptr<ItemInfo>> ItemRewards(const SocketJSONObject& data, std::string_view key) {
    return InGameReward::GetItemInfos(InGameReward::GetInGameRewards(data.GetField(key)));
}

// A member name of the enumeration, or a decimal number.
template <class E>
E EnumText(const SocketJSONObject& data, std::string_view key) {
    // There is no fallback value here: a text that does not parse fails the record being read.
    const std::string text = Text(data, key);
    auto value = base::EnumParse<E>(text);
    if (!value) throw RecordParseError("key \"" + std::string(key) + "\": \"" + text + "\" is no member");
    return *value;
}

}  // namespace

// ---- events list, banners, login and hot-time windows ---------------------------------------------

std::shared_ptr<EventInfo> EventInfo::Running(EUtil::EventDataType type) {
    // The first match in cache order wins. The window includes StartTime and excludes CloseTime,
    // and EndTime plays no part: with start 10:00, end 20:00 and close 22:00, the event is still
    // returned at 21:00 but not at 22:00. An event without its table row is skipped.
    const qoTables* t = RPro::LT();
    if (!t || !t->CacheEvents) return nullptr;
    const base::DateTime now = StateServices::LocalNow();
    for (const auto& ev : *t->CacheEvents) {
        if (!ev || !ev->Data || ev->Data->EventType != type) continue;
        if (ev->Forever || (ev->StartTime <= now && ev->CloseTime > now)) return ev;
    }
    return nullptr;
}

EventInfo::EventInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    const auto& d = *data;
    using R = EventInfo;
    ReadFields(d, *this, Lenient("eventId", &R::EventID), Req("startDt", &R::StartTime),
               Req("endDt", &R::EndTime), Req("closeDt", &R::CloseTime),
               Lenient("leftDuration", &R::LeftDuration));
    Forever = Flag1(d, "forever");
    ReadFields(d, *this, Lenient("eventTarget", &R::EventTarget), Req("show", &R::isShow));
    auto row = EventTables::GetEventData(EventID);
    // An id without a table row is not an error: the times already read stay, but Data remains
    // unset, so Running will not return this event.
    if (!row) {
        Debug::Log("Null is eventData~~!! : " + std::to_string(EventID), DLogType::Log);
        return;
    }
    Data = row;
    // For these two types the row's Target selects the hot-time rows; for other types HotTimeDatas
    // is left as it was.
    if (row->EventType == EUtil::EventDataType::HotTime || row->EventType == EUtil::EventDataType::OnTime)
        HotTimeDatas = EventTables::GetEventHotTimeDatas(row->Target);
}

std::shared_ptr<EventIBannerInfo> EventIBannerInfo::GetEventBannerInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    const auto& d = *data;
    using R = EventIBannerInfo;
    auto r = std::make_shared<R>();
    ReadFields(d, *r, Req("id", &R::Id), Req("seq", &R::seq), Req("startDtm", &R::StartDate),
               Req("endDtm", &R::EndDate));
    // The pieces are joined as they are. No separator is added before "event/" or between the
    // country path and the banner name, so it has to be part of those pieces.
    r->banner = NetUtil::szCDNUrl + "event/" + NetUtil::GetCountryPath() + Text(d, "banner");
    r->targetui = EnumText<EUtil::ItemAcquisitionTargetUI>(d, "targetUI");
    r->targetvalue = EnumText<EUtil::ItemAcquisitionTargetValue>(d, "targetValue");
    r->tag = Text(d, "tag");
    return r;
}

// Absent data gives a null pointer here, not a blank record, so the result needs a test before
// use.
std::shared_ptr<LoginEvent> LoginEvent::GetLoginEvent(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    using R = LoginEvent;
    auto r = std::make_shared<R>();
    ReadFields(*data, *r, Req("id", &R::ID), Req("startDatetime", &R::StartDateTime),
               Req("endDatetime", &R::EndDateTime), Opt("contractAttendanceId", &R::ContractAttendanceId));
    return r;
}

std::shared_ptr<HotTimeEventInfo> HotTimeEventInfo::GetHotTimeEventInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    const auto& d = *data;
    using R = HotTimeEventInfo;
    auto r = std::make_shared<R>();
    ReadFields(d, *r, Req("id", &R::Id), Req("type", &R::Type), Req("startdate", &R::StartDate),
               Req("enddate", &R::EndDate));
    // Day numbers joined by '.', 0 = Sunday; an empty text names no day.
    const std::string days = Text(d, "dayofweek");
    if (!days.empty()) {
        size_t start = 0;
        // For "0.6" the first pass finds the dot at 1, stores 0 (Sunday) and moves start to 2; the
        // second finds no dot, stores 6 (Saturday) and leaves. The exit test follows the parse, so
        // the last piece is read too, and one piece that is no number fails the whole record.
        while (true) {
            const size_t dot = days.find('.', start);
            std::string_view piece = std::string_view(days).substr(
                start, dot == std::string::npos ? std::string::npos : dot - start);
            auto day = base::CsFormat::ParseInt32(piece);
            if (!day) throw RecordParseError("key \"dayofweek\": \"" + std::string(piece) + "\" is no day");
            r->DayOfWeek.push_back(static_cast<base::DayOfWeek>(*day));
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
    }
    ReadFields(d, *r, Req("starttime", &R::StartTime), Req("endtime", &R::EndTime),
               Req("addrate", &R::AddRate), Req("title", &R::Title), Req("timedesc", &R::TimeDesc),
               Req("icon", &R::Icon), Req("eventdesc", &R::EventDesc), Req("remainTime", &R::remainTime));
    return r;
}

// All three tests must pass. A record with no days is never active. A remainTime of -1 skips the
// remaining-time test, while 0 or another negative value makes the record inactive. Both ends of
// the window are exclusive, and it is taken from StartTime and EndTime, not from StartDate and
// EndDate.
bool HotTimeEventInfo::IsActive() const {
    const base::DateTime now = StateServices::LocalNow();
    if (std::find(DayOfWeek.begin(), DayOfWeek.end(), now.DayOfWeek()) == DayOfWeek.end()) return false;
    if (remainTime != -1 && remainTime <= 0) return false;
    return now > StartTime && now < EndTime;
}

// Takes a reference and so has no absent case; the caller must check the element first, as
// OnTimeEventInfo does.
OnTimeEventInfo::EventOnTimeClient::EventOnTimeClient(const SocketJSONObject& data) {
    using R = EventOnTimeClient;
    ReadFields(data, *this, Req("start", &R::StartTime), Req("end", &R::EndTime),
               Lenient("rewardGroupId", &R::RewardGroupId));
    Status = LenientEnum<ReceiveStatus>(data, "status");
}

OnTimeEventInfo::OnTimeEventInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    const auto& d = *data;
    using R = OnTimeEventInfo;
    ReadFields(d, *this, Lenient("eventId", &R::EventID), Req("start", &R::StartTime),
               Req("end", &R::EndTime), Lenient("leftDuration", &R::LeftDuration));
    Forever = Flag1(d, "forever");
    ReadFields(d, *this, Req("lastReceive", &R::LastReceive));
    for (const auto& e : Member(d, "timeInfo").list()) {
        // The check has to precede the dereference below; a null entry fails the record instead of
        // being skipped.
        if (IsAbsent(e)) throw RecordParseError("key \"timeInfo\" holds no object");
        TimeInfos.push_back(std::make_shared<EventOnTimeClient>(*e));
    }
}

// ---- event currencies, collect events and their shops ---------------------------------------------

EventCoinInfo::EventCoinInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    cType = LenientEnum<EUtil::CurrencyType>(*data, "type");
    freeAmount = data->GetFieldInt("freeAmount", 0);
    paidAmount = data->GetFieldInt("paidAmount", 0);
}

UserCollectExchangeInfo::UserCollectExchangeInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    using R = UserCollectExchangeInfo;
    ReadFields(*data, *this, Lenient("seasonId", &R::seasonId), Lenient("groupId", &R::groupId),
               Lenient("seq", &R::seq), Lenient("missionCount", &R::missionCount),
               Lenient("receiveReward", &R::receiveReward));
}

UserCollectExchangeShopInfo::UserCollectExchangeShopInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    using R = UserCollectExchangeShopInfo;
    ReadFields(*data, *this, Lenient("seasonId", &R::seasonId), Lenient("shopId", &R::shopId),
               Lenient("buyCount", &R::buyCount));
}

namespace {

// The season fields the collect event and its shop share.
template <class R>
void ReadSeason(const SocketJSONObject& d, R& r) {
    // Works for any record that has these member names. The keys "startDt" and "endDt" go to the
    // members startDtm and endDtm.
    ReadFields(d, r, Lenient("seasonId", &R::seasonId), Lenient("forever", &R::forever),
               Lenient("duration", &R::duration), Lenient("leftDuration", &R::leftDuration),
               Req("startDt", &R::startDtm), Req("endDt", &R::endDtm));
    // Unlike Each, this loop lets an absent element through as a blank coin, so the list keeps the
    // length and positions of the array.
    for (const auto& e : Member(d, "points").list())
        r.ecInfoList.push_back(std::make_shared<EventCoinInfo>(e));
}

}  // namespace

CollectEventInfo::CollectEventInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    ReadSeason(*data, *this);
    mInfoList = Each<UserCollectExchangeInfo>(*data, "missionList");
}

CollectEventShopInfo::CollectEventShopInfo(bool wordCollect, const JsonPtr& data) {
    if (IsAbsent(data)) return;
    // Set only after the absent check: without data the record keeps its default flag, whatever
    // the caller passed.
    isWordCollect = wordCollect;
    ReadSeason(*data, *this);
    mInfoList = Each<UserCollectExchangeShopInfo>(*data, "shopList");
}

// ---- roulette, treasure hunt, board game, slime tower ---------------------------------------------

RoulleteProgressInfo::RoulleteProgressInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    using R = RoulleteProgressInfo;
    // The key here is "rouletId", while EventRouletteInfo reads "rouletteId"; the two spellings
    // are separate keys and must stay as they are to match the data.
    ReadFields(*data, *this, Lenient("rouletId", &R::roulletteId), Lenient("point", &R::point),
               Lenient("progress", &R::progress));
}

EventRouletteInfo::EventRouletteInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    const auto& d = *data;
    using R = EventRouletteInfo;
    ReadFields(d, *this, Lenient("eventId", &R::eventId), Lenient("forever", &R::forever),
               Lenient("duration", &R::duration), Lenient("leftDuration", &R::leftDuration),
               Lenient("rouletteId", &R::rouletteId), Req("start", &R::startDtm), Req("end", &R::endDtm));
    AddCoin(d, "point", ecInfoList);
    // The progress record is created even when "info" is absent, so the pointer is not null after
    // a successful read, though its fields may be defaults.
    roulleteProgresInfo = std::make_shared<RoulleteProgressInfo>(d.GetField("info"));
}

UserTreasureHuntSlot::UserTreasureHuntSlot(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    using R = UserTreasureHuntSlot;
    ReadFields(*data, *this, Lenient("slot", &R::slot), Lenient("rewardId", &R::rewardId),
               Lenient("open", &R::open));
}

TreasureHuntInfo::TreasureHuntInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    const auto& d = *data;
    using R = TreasureHuntInfo;
    ReadFields(d, *this, Lenient("seasonId", &R::seasonId), Lenient("stageId", &R::stageId));
    rewardType = LenientEnum<EUtil::ItemType>(d, "rewardType");
    ReadFields(d, *this, Lenient("rewardId", &R::rewardId), Lenient("rewardAmount", &R::rewardAmount),
               Lenient("canNextStage", &R::canNextStage), Lenient("treasureSlot", &R::treasureSlot));
    // "stage" is the array of slots and "stageId" the stage's number. A null slot fails the whole
    // record.
    stage = Each<UserTreasureHuntSlot>(d, "stage");
    AddCoin(d, "coin", ecInfoList);
}

BlueMarbleClient::BlueMarbleClient(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    using R = BlueMarbleClient;
    ReadFields(*data, *this, Lenient("seasonId", &R::seasonId), Req("startDtm", &R::startDtm),
               Req("endDtm", &R::endDtm), Req("closeDtm", &R::closeDtm));
}

BlueMarbleEventInfo::BlueMarbleEventInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    const auto& d = *data;
    using R = BlueMarbleEventInfo;
    ReadFields(d, *this, Lenient("seasonId", &R::seasonId), Lenient("boardId", &R::boardId),
               Lenient("blockSeq", &R::blockSeq));
    status = LenientEnum<BlockStatus>(d, "status");
    ReadFields(d, *this, Lenient("diceCount", &R::diceCount), Lenient("finishCount", &R::finishCount),
               Req("updateTime", &R::updateTime));
}

// Status, diceCount and finishCount have the same names as in BlueMarbleEventInfo, but reading a
// result does not touch such a record; whoever keeps one has to carry the values over.
BlueMarbleMoveResult::BlueMarbleMoveResult(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    const auto& d = *data;
    using R = BlueMarbleMoveResult;
    ReadFields(d, *this, Lenient("diceNum", &R::diceNum), Lenient("blockSeq", &R::blockSeq),
               Lenient("nextSeq", &R::nextSeq));
    status = LenientEnum<BlueMarbleEventInfo::BlockStatus>(d, "status");
    ReadFields(d, *this, Lenient("diceCount", &R::diceCount), Lenient("finishCount", &R::finishCount));
    blockRewards = ItemRewards(d, "blockRewards");
    finishRewards = ItemRewards(d, "finishRewards");
}

// Has the status and dice count of a move result, but no block positions or finish count, and a
// single reward list.
BlueMarbleBonusResult::BlueMarbleBonusResult(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    const auto& d = *data;
    diceNum = d.GetFieldInt("diceNum", 0);
    status = LenientEnum<BlueMarbleEventInfo::BlockStatus>(d, "status");
    diceCount = d.GetFieldInt("diceCount", 0);
    bonusRewards = ItemRewards(d, "bonusRewards");
}

EventSlimeTowerInfo::EventSlimeTowerInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    const auto& d = *data;
    using R = EventSlimeTowerInfo;
    ReadFields(d, *this, Lenient("seasonId", &R::seasonId), Lenient("bestScore", &R::bestScore),
               Lenient("totalScore", &R::totalScore), Lenient("rewardStep", &R::rewardStep),
               Lenient("myRanking", &R::myRanking));
    // The presence test keeps the member's default when the key is missing, instead of overwriting
    // it with 0.
    if (d.HasField("ticketId")) ticketId = d.GetFieldInt("ticketId", 0);
    // The rankers are read before the ticket is refreshed, so that a bad ranker leaves the
    // player's ticket as it was.
    std::vector<std::shared_ptr<SlimeTowerRankingClient>> readRankers;
    if (JsonPtr list = d.GetField("rankers"))
        for (const auto& e : list->list())
            readRankers.push_back(std::make_shared<SlimeTowerRankingClient>(e));
    if (JsonPtr ticket = d.GetField("ticket")) {
        // The ticket's own id replaces the one read above: with an outer ticketId of 5 and a
        // ticket object naming 7, the record ends with 7.
        ticketId = Int(*ticket, "ticketId");
        qoTables* lt = RPro::LT();
        std::shared_ptr<UserTicketInfo> record;
        // The pointer stays null when the tables or their ticket list are not there, so that case
        // and an unknown ticket both end in the throw below. The ticket table must be filled
        // before this record is read.
        if (lt && lt->TicketInfo) lt->TicketInfo->TryGetValue(ticketId, record);
        if (!record) throw RecordParseError("no ticket record for ticket " + std::to_string(ticketId));
        // The update runs on a copy and is assigned only once it has succeeded, so a throw halfway
        // leaves the stored ticket unchanged. Assigning through the pointer keeps the same object,
        // and other holders of it see the new values.
        UserTicketInfo refreshed = *record;
        refreshed.SetUserTicketInfo(*ticket);
        *record = refreshed;
    }
    rankers = std::move(readRankers);
}

// ---- bingo and road map ----------------------------------------------------------------------------

UserBingoSlotData::UserBingoSlotData(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    pos = data->GetFieldInt("pos", 0);
    seq = data->GetFieldInt("seq", 0);
    open = LenientEnum<EUtil::BINGO_SLOT_STATUS>(*data, "open");
}

namespace {

// Shared by both bingo records. It expects the inner "info" object, not the whole reply, and any
// record type with these member names will do.
template <class R>
void ReadBingoInfo(const SocketJSONObject& info, R& r) {
    r.lines = Ints(Member(info, "lines"), "lines");
    ReadFields(info, r, Lenient("seasonId", &R::seasonId), Lenient("stageId", &R::stageId),
               Lenient("gauge", &R::gauge), Lenient("reward", &R::reward));
}

}  // namespace

UserBingoEventInfo::UserBingoEventInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    const auto& info = Member(*data, "info");
    slots = Each<UserBingoSlotData>(info, "slots");
    ReadBingoInfo(info, *this);
    // The coin lies beside "info", not inside it, so it is read from the outer object.
    AddCoin(*data, "coin", ecInfoList);
}

UserBingoGameClientRightInfo::UserBingoGameClientRightInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    const auto& d = *data;
    // This form takes the lines and the season fields but does not read the slots; the three dates
    // come from the outer object.
    ReadBingoInfo(Member(d, "info"), *this);
    AddCoin(d, "coin", ecInfoList);
    using R = UserBingoGameClientRightInfo;
    ReadFields(d, *this, Req("startDtm", &R::startDtm), Req("endDtm", &R::endDtm),
               Req("closeDtm", &R::closeDtm));
}

// With absent data opens stays unset, which IsNextOpenPossibleCheck treats the same as an empty
// list.
UserRoadMapInfo::UserRoadMapInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    seasonId = data->GetFieldInt("seasonId", 0);
    opens = Ints(Member(*data, "opens"), "opens");
}

bool UserRoadMapInfo::IsNextOpenPossibleCheck(int32_t amount) const {
    // A record without its list counts as one with nothing open.
    static const std::vector<int32_t> kNone;
    // Binding to the static empty list avoids a copy and gives the reference something that
    // outlives the call.
    const std::vector<int32_t>& open = opens ? *opens : kNone;
    // Compares counts only, so it relies on opens naming each stage of the season once. The check
    // for an empty list keeps a season without stages from being taken as fully open.
    if (!open.empty() && open.size() == EventTables::GetMapStageDatas(seasonId).size()) return false;
    // With nothing open, stage 1 is the only way in. The price may equal the amount: an
    // openExpense of 10 with amount 10 answers true, with amount 9 false. A season that has no
    // stage 1 answers false.
    if (open.empty()) {
        auto first = EventTables::GetMapStageData(seasonId, 1);
        return first && first->openExpense <= amount;
    }
    for (int32_t mapId : open)
        for (int32_t next : EventTables::GetNextMapId(mapId)) {
            // The followers of a map are looked up without the season, so one that has no row in
            // this season is passed over. A single affordable follower settles the answer.
            auto stage = EventTables::GetMapStageData(seasonId, next);
            if (stage && stage->openExpense <= amount) return true;
        }
    return false;
}

UserRoadMapEventClientInfo::UserRoadMapEventClientInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    const auto& d = *data;
    using R = UserRoadMapEventClientInfo;
    // Made even when "info" is absent; its opens is then unset, and the query above still works on
    // it.
    info = std::make_shared<UserRoadMapInfo>(d.GetField("info"));
    ReadFields(d, *this, Req("startDtm", &R::startDtm), Req("endDtm", &R::endDtm),
               Req("closeDtm", &R::closeDtm));
    AddCoin(d, "coin", ecInfoList);
}

// ---- mission events and first payment ---------------------------------------------------------------

RepeatMIssionEventInfo::RepeatMIssionEventInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    using R = RepeatMIssionEventInfo;
    ReadFields(*data, *this, Lenient("eventId", &R::eventId), Lenient("seasonId", &R::seasonId),
               Lenient("missionCount", &R::missionCount), Lenient("receiveSeq", &R::receiveSeq));
}

// Leaves eventId alone, so the record keeps its identity and takes over only the progress. The
// caller has to pair records of the same event.
void RepeatMIssionEventInfo::SetInfo(const RepeatMIssionEventInfo& other) {
    seasonId = other.seasonId;
    missionCount = other.missionCount;
    receiveSeq = other.receiveSeq;
}

SpecialTimeMissionEventInfo::SpecialTimeMissionEventInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    const auto& d = *data;
    eventId = d.GetFieldInt("eventId", 0);
    groupId = d.GetFieldInt("groupId", 0);
    // Once there is data the list exists, empty if the key is missing; only a record built from
    // absent data leaves it unset. A null element in a list that is present still fails the
    // record.
    receiveSeq = std::vector<int32_t>{};
    if (JsonPtr list = d.GetField("receiveSeq")) receiveSeq = Ints(*list, "receiveSeq");
    // The earliest time is set first so that a missing key gives it too, not only a text that
    // fails to parse.
    sourceTime = base::DateTime::MinValue();
    if (JsonPtr time = d.GetField("sourceTime")) {
        try {
            sourceTime = DateTimeOf(*time, "sourceTime");
        } catch (const RecordParseError&) {
            sourceTime = base::DateTime::MinValue();  // a text that is no date reads the earliest
        }
    }
}

// Replaces the list instead of adding to it: 1, 2 followed by a call with 3 leaves just 3. The
// argument must be a different vector from receiveSeq, because the old content is cleared before
// the new is copied.
void SpecialTimeMissionEventInfo::SetReciveSeq(const std::vector<int32_t>& seqs) {
    if (!receiveSeq) receiveSeq = std::vector<int32_t>{};
    receiveSeq->clear();
    receiveSeq->insert(receiveSeq->end(), seqs.begin(), seqs.end());
}

MissionEventInfo::MissionEventInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    const auto& d = *data;
    EventID = d.GetFieldInt("eventId", 0);
    // A missing key leaves ClearSeq at its default, whereas a present list holding a null element
    // fails the record.
    if (JsonPtr list = d.GetField("clearSeq")) ClearSeq = Ints(*list, "clearSeq");
    TowerFloor = d.GetFieldInt("towerFloor", 0);
}

// Takes a reference, so the caller must already hold an object; there is no blank record for
// absent data here.
UserEventFirstPaymentForClientInfo::UserEventFirstPaymentForClientInfo(const SocketJSONObject& data) {
    using R = UserEventFirstPaymentForClientInfo;
    ReadFields(data, *this, Lenient("eventId", &R::eventId), Lenient("attendanceSeq", &R::attendanceSeq),
               Req("canReceive", &R::canReceive));
}

}  // namespace qoDB

