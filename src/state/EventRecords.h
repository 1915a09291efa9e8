// The records of the game's events: the events list with its table rows, banners, login
// (contract) events, hot-time bonus windows, on-time login windows, event currencies, collect
// and exchange events with their shops, roulette, treasure hunt, board game, slime tower,
// bingo, road map, repeat and special-time missions, mission events and first payment, plus a
// few plain holders the event screens fill themselves.
//
// Parsers throw RecordParseError on a required key that is absent or unreadable; no partial
// record is handed out. Records given null keep their defaults. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "data/EventRows.h"
#include "state/ContentTables.h"
#include "data/RecordFields.h"

namespace qoDB {

class ItemInfo;
class SlimeTowerRankingClient;

// ---- events list, banners, login and hot-time windows -----------------------------------------

class EventInfo {
public:
    EventInfo() = default;
    // Joins the event row; an event missing from the table is kept (after a log line).
    explicit EventInfo(const JsonPtr& data);

    // The player's cached event of that kind that runs now: forever, or started and not yet
    // closed; none without one.
    static std::shared_ptr<EventInfo> Running(EUtil::EventDataType type);

    int32_t EventID = 0;
    base::DateTime StartTime, EndTime, CloseTime;
    int32_t LeftDuration = 0;
    bool Forever = false;
    int32_t EventTarget = 0;
    bool isShow = false;
    std::optional<EventDataRow> Data;
    // Hot-time and on-time events only: the bonus rows of the event's group.
    std::optional<std::vector<EventHotTimeRow>> HotTimeDatas;
    bool isNotice = false;
};

class EventIBannerInfo {
public:
    static std::shared_ptr<EventIBannerInfo> GetEventBannerInfo(const JsonPtr& data);

    int32_t Id = 0;
    int32_t seq = 0;
    base::DateTime StartDate, EndDate;
    std::string banner;  // the full address on the content server
    EUtil::ItemAcquisitionTargetUI targetui{};
    EUtil::ItemAcquisitionTargetValue targetvalue{};
    std::string tag;
};

class LoginEvent {
public:
    static std::shared_ptr<LoginEvent> GetLoginEvent(const JsonPtr& data);

    int32_t ID = 0;
    base::DateTime StartDateTime, EndDateTime;
    int32_t ContractAttendanceId = 0;
};

class HotTimeEventInfo {
public:
    static std::shared_ptr<HotTimeEventInfo> GetHotTimeEventInfo(const JsonPtr& data);

    // On one of its days, with time left (-1: no limit), strictly inside the daily window;
    // against the device's local clock.
    bool IsActive() const;

    int32_t Id = 0;
    EUtil::EventDropBattleType Type = EUtil::EventDropBattleType::None;
    base::DateTime StartDate, EndDate;
    std::vector<base::DayOfWeek> DayOfWeek;
    base::DateTime StartTime, EndTime;
    int32_t AddRate = 0;
    std::string Title, TimeDesc, Icon, EventDesc;
    int32_t remainTime = 0;
};

class OnTimeEventInfo {
public:
    class EventOnTimeClient {
    public:
        enum class ReceiveStatus : int32_t { Unable = 0, Able = 1, Received = 2, Expire = 3 };
        explicit EventOnTimeClient(const SocketJSONObject& data);

        base::DateTime StartTime, EndTime;
        int32_t RewardGroupId = 0;
        ReceiveStatus Status = ReceiveStatus::Unable;
    };

    explicit OnTimeEventInfo(const JsonPtr& data);

    int32_t EventID = 0;
    base::DateTime StartTime, EndTime;
    int32_t LeftDuration = 0;
    bool Forever = false;
    base::DateTime LastReceive;
    std::vector<std::shared_ptr<EventOnTimeClient>> TimeInfos;
};

// ---- event currencies, collect events and their shops ------------------------------------------

class EventCoinInfo {
public:
    explicit EventCoinInfo(const JsonPtr& data);

    EUtil::CurrencyType cType{};
    int32_t freeAmount = 0;
    int32_t paidAmount = 0;
};

using EventCoinList = std::vector<std::shared_ptr<EventCoinInfo>>;

class UserCollectExchangeInfo {
public:
    explicit UserCollectExchangeInfo(const JsonPtr& data);

    int32_t seasonId = 0, groupId = 0, seq = 0, missionCount = 0, receiveReward = 0;
    int32_t isGet = 0;
};

class UserCollectExchangeShopInfo {
public:
    UserCollectExchangeShopInfo() = default;
    explicit UserCollectExchangeShopInfo(const JsonPtr& data);
    // Marks a purchase carried over from an earlier season.
    void SetRemainInfo(int32_t season) {
        isRemain = true;
        seasonId = season;
    }

    int32_t seasonId = 0, shopId = 0, buyCount = 0;
    int32_t isGet = 0;
    bool isRemain = false;
};

class CollectEventInfo {
public:
    explicit CollectEventInfo(const JsonPtr& data);

    int32_t seasonId = 0, forever = 0, duration = 0, leftDuration = 0;
    base::DateTime startDtm, endDtm;
    EventCoinList ecInfoList;
    std::vector<std::shared_ptr<UserCollectExchangeInfo>> mInfoList;
};

class CollectEventShopInfo {
public:
    // isWordCollect: the word (alphabet) collect event.
    CollectEventShopInfo(bool isWordCollect, const JsonPtr& data);

    bool isWordCollect = false;
    int32_t seasonId = 0, forever = 0, duration = 0, leftDuration = 0;
    base::DateTime startDtm, endDtm;
    EventCoinList ecInfoList;
    std::vector<std::shared_ptr<UserCollectExchangeShopInfo>> mInfoList;
};

// ---- roulette, treasure hunt, board game, slime tower --------------------------------------------

class RoulleteProgressInfo {
public:
    explicit RoulleteProgressInfo(const JsonPtr& data);
    int32_t roulletteId = 0, point = 0, progress = 0;
};

class EventRouletteInfo {
public:
    explicit EventRouletteInfo(const JsonPtr& data);

    int32_t eventId = 0, forever = 0, duration = 0, leftDuration = 0, rouletteId = 0;
    base::DateTime startDtm, endDtm;
    EventCoinList ecInfoList;
    std::shared_ptr<RoulleteProgressInfo> roulleteProgresInfo;
};

class UserTreasureHuntSlot {
public:
    explicit UserTreasureHuntSlot(const JsonPtr& data);
    int32_t slot = 0, rewardId = 0, open = 0;
};

class TreasureHuntInfo {
public:
    explicit TreasureHuntInfo(const JsonPtr& data);

    int32_t seasonId = 0, stageId = 0;
    EUtil::ItemType rewardType{};
    int32_t rewardId = 0, rewardAmount = 0, canNextStage = 0, treasureSlot = 0;
    // Created empty; a record built otherwise may have none.
    std::optional<std::vector<std::shared_ptr<UserTreasureHuntSlot>>> stage =
        std::vector<std::shared_ptr<UserTreasureHuntSlot>>{};
    EventCoinList ecInfoList;
};

class BlueMarbleClient {
public:
    explicit BlueMarbleClient(const JsonPtr& data);
    int32_t seasonId = 0;
    base::DateTime startDtm, endDtm, closeDtm;
};

class BlueMarbleEventInfo {
public:
    enum class BlockStatus : int32_t { MOVE = 0, BONUS = 1, REFRESH = 2 };
    explicit BlueMarbleEventInfo(const JsonPtr& data);

    int32_t seasonId = 0, boardId = 0, blockSeq = 0;
    BlockStatus status = BlockStatus::MOVE;
    int32_t diceCount = 0, finishCount = 0;
    base::DateTime updateTime;
};

class BlueMarbleMoveResult {
public:
    explicit BlueMarbleMoveResult(const JsonPtr& data);

    int32_t diceNum = 0, blockSeq = 0, nextSeq = 0;
    BlueMarbleEventInfo::BlockStatus status = BlueMarbleEventInfo::BlockStatus::MOVE;
    int32_t diceCount = 0, finishCount = 0;
    std::vector<std::shared_ptr<ItemInfo>> blockRewards, finishRewards;
};

class BlueMarbleBonusResult {
public:
    explicit BlueMarbleBonusResult(const JsonPtr& data);

    int32_t diceNum = 0;
    BlueMarbleEventInfo::BlockStatus status = BlueMarbleEventInfo::BlockStatus::MOVE;
    int32_t diceCount = 0;
    std::vector<std::shared_ptr<ItemInfo>> bonusRewards;
};

class EventSlimeTowerInfo {
public:
    // A "ticket" object refreshes the player's ticket record of its id, which must exist.
    explicit EventSlimeTowerInfo(const JsonPtr& data);

    int32_t seasonId = 0, bestScore = 0, totalScore = 0, rewardStep = 0, myRanking = 0;
    int32_t ticketId = 0;
    std::vector<std::shared_ptr<SlimeTowerRankingClient>> rankers;
};

// ---- bingo and road map ---------------------------------------------------------------------------

class UserBingoSlotData {
public:
    explicit UserBingoSlotData(const JsonPtr& data);
    int32_t pos = 0, seq = 0;
    EUtil::BINGO_SLOT_STATUS open{};
};

class UserBingoEventInfo {
public:
    explicit UserBingoEventInfo(const JsonPtr& data);

    std::optional<std::vector<std::shared_ptr<UserBingoSlotData>>> slots;
    std::optional<std::vector<int32_t>> lines;
    int32_t seasonId = 0, stageId = 0, gauge = 0, reward = 0;
    EventCoinList ecInfoList;
};

class UserBingoGameClientRightInfo {
public:
    explicit UserBingoGameClientRightInfo(const JsonPtr& data);

    std::optional<std::vector<int32_t>> lines;
    int32_t seasonId = 0, stageId = 0, gauge = 0, reward = 0;
    EventCoinList ecInfoList;
    base::DateTime startDtm, endDtm, closeDtm;
};

class UserRoadMapInfo {
public:
    explicit UserRoadMapInfo(const JsonPtr& data);
    // Whether the amount opens some stage next to an opened one (stage 1 when none is open).
    bool IsNextOpenPossibleCheck(int32_t amount) const;

    int32_t seasonId = 0;
    std::optional<std::vector<int32_t>> opens;  // the opened map ids
};

class UserRoadMapEventClientInfo {
public:
    explicit UserRoadMapEventClientInfo(const JsonPtr& data);

    std::shared_ptr<UserRoadMapInfo> info;
    base::DateTime startDtm, endDtm, closeDtm;
    EventCoinList ecInfoList;
};

// ---- mission events and first payment --------------------------------------------------------------

class RepeatMIssionEventInfo {
public:
    explicit RepeatMIssionEventInfo(const JsonPtr& data);
    // Takes the season, count and step of another record (not its event id).
    void SetInfo(const RepeatMIssionEventInfo& other);
    void SetInfo(int32_t count, int32_t receive) {
        missionCount = count;
        receiveSeq = receive;
    }

    int32_t eventId = 0, seasonId = 0, missionCount = 0, receiveSeq = 0;
};

class SpecialTimeMissionEventInfo {
public:
    explicit SpecialTimeMissionEventInfo(const JsonPtr& data);
    void SetReciveSeq(const std::vector<int32_t>& seqs);

    int32_t eventId = 0, groupId = 0;
    std::optional<std::vector<int32_t>> receiveSeq;
    base::DateTime sourceTime;
};

class MissionEventInfo {
public:
    explicit MissionEventInfo(const JsonPtr& data);

    int32_t EventID = 0;
    std::vector<int32_t> ClearSeq;
    int32_t TowerFloor = 0;
};

class UserEventFirstPaymentForClientInfo {
public:
    explicit UserEventFirstPaymentForClientInfo(const SocketJSONObject& data);

    int32_t eventId = 0, attendanceSeq = 0;
    bool canReceive = false;
};

// ---- plain holders ----------------------------------------------------------------------------------

// A pending claim gathered by the collect panels for a claim-all request.
class CollectExchangeTempInfo {
public:
    int32_t seasonId = 0, groupId = 0, seq = 0;
};

class CollectItemInfo {
public:
    EUtil::ItemType ItemType{};
    int32_t ItemID = 0, Count = 0;
    int32_t eventId = 0;
    std::string icon, nameId, descId;
};

class RouletteInfo {
public:
    int32_t TodayCount = 0, DayLimitCount = 0;
    base::DateTime LimitTime;
    std::vector<EUtil::RouletteRewardType> Rewards;
    std::string bannerUrl;
};

class ExchangeEventItem {
public:
    std::string exchangeName;
    int32_t eventId = 0, exchangeNo = 0, exchangeLimit = 0, needItemCount = 0;
    EUtil::ItemType needItemType1{};
    int32_t needItemId1 = 0, needItemAmount1 = 0;
    EUtil::ItemType needItemType2{};
    int32_t needItemId2 = 0, needItemAmount2 = 0;
    EUtil::ItemType exchangeItemType{};
    int32_t exchangeItemId = 0, exchangeAmount = 0, userExchangeCount = 0, myAmount1 = 0;
    int64_t expireDate1 = 0;
    int32_t myAmount2 = 0;
    int64_t expireDate2 = 0;
    int32_t exchangeOk = 0;
};

class ExchangeEventData {
public:
    int32_t id = 0;
    std::string title;
    int64_t startDtm = 0, endDtm = 0;
    int32_t order = 0;
    std::string iconUrl, bannerUrl;
    std::vector<std::shared_ptr<ExchangeEventItem>> items;
};

class UserAttendanceEventItem {
public:
    int32_t day = 0;
    EUtil::ItemType itemType{};
    int32_t itemID = 0, amount = 0;
    bool receive = false;
};

class AttendanceEvent {
public:
    EUtil::EventType aEvent{};
    int32_t dayCnt = 0, lastDay = 0;
    bool isOpen = false;
    std::string displayTitle, bannerUrl;
    int64_t startDtm = 0, endDtm = 0;
    std::vector<std::shared_ptr<UserAttendanceEventItem>> userItemMapByDay;
};

}  // namespace qoDB
