// CollectExchangeDataBase: the table file "collectExchange": per season the collect event's
// stack reward, images, season missions, exchange list, dropping contents, currencies and the
// extra point display. Rows are plain values; lookups scan in table order and hand out copies.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "data/SSDataBase.h"

struct ExchangeEventTypeData {
    static constexpr std::string_view TypeName = "ExchangeEventTypeData";
    int32_t seasonId = 0, useStack = 0, stackId = 0, needPointAmount = 0, rewardGroupId = 0;
};
struct ExchangeEventImageData {
    static constexpr std::string_view TypeName = "ExchangeEventImageData";
    int32_t seasonId = 0;
    std::string backgroundImage, collectionBoxImage, charImage;
};
struct SeasonMissionGroupData {
    static constexpr std::string_view TypeName = "SeasonMissionGroupData";
    int32_t id = 0, seasonId = 0, groupId = 0, category = 0, seq = 0, param = 0, count = 0, pointId = 0,
            pointAmount = 0, stack = 0;
    std::string achievementId, titleId;
    EUtil::ItemAcquisitionTargetUI targetUi{};  // the move button's screen, by member name
    EUtil::ItemAcquisitionTargetValue targetValue{};
};
// One price of an exchange entry.
struct needChangeData {
    int32_t needPointId = 0, needPointAmount = 0;
};
struct ExchangeData {
    static constexpr std::string_view TypeName = "ExchangeData";
    int32_t seasonId = 0, seq = 0;
    std::string spacing;
    std::vector<needChangeData> needs;
    int32_t rewardGroupId = 0;
    bool lineFeed = false;
    int32_t exchangeLimit = 0;  // negative: no limit
    int32_t rewardType = 0;
};
struct CollectEventDropData {
    static constexpr std::string_view TypeName = "CollectEventDropData";
    int32_t seasonId = 0;
    EUtil::EventDropBattleType DropBattleType{};
    int32_t rewardGroupId = 0;
};
struct EventCurrencyData {
    static constexpr std::string_view TypeName = "EventCurrencyData";
    int32_t seasonId = 0, seq = 0, value = 0, type = 0;
    std::string name, desc;
};
struct ExchangeListEtcData {
    static constexpr std::string_view TypeName = "ExchangeListEtcData";
    int32_t seasonId = 0;
    std::string etcPointIcon, etcPointText;
    int32_t rewardGroupId = 0;
};

class CollectExchangeDataBase : public SSDataBase<CollectExchangeDataBase> {
public:
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    List<ExchangeEventTypeData> exchangeEventTypeDatabase() const {
        return GetDataList<ExchangeEventTypeData>();
    }
    List<ExchangeEventImageData> exchangeEventImageDatabase() const {
        return GetDataList<ExchangeEventImageData>();
    }
    List<SeasonMissionGroupData> SeasonMissionGroupDatabase() const {
        return GetDataList<SeasonMissionGroupData>();
    }
    List<ExchangeData> ExchangeDatabase() const { return GetDataList<ExchangeData>(); }
    List<CollectEventDropData> CollectEventDropDatabase() const {
        return GetDataList<CollectEventDropData>();
    }
    List<EventCurrencyData> EventCurrencyDatabase() const { return GetDataList<EventCurrencyData>(); }

    std::optional<ExchangeEventTypeData> GetExchangeEventTypeData(int32_t seasonId) const;
    std::optional<ExchangeEventImageData> GetExchangeEventImageData(int32_t seasonId) const;
    std::optional<ExchangeListEtcData> GetExchangeETCData(int32_t seasonId) const;
    std::optional<SeasonMissionGroupData> GetSeasonMissionGroupData(int32_t seasonId, int32_t groupId,
                                                                    int32_t Seq) const;
    // The highest seq of the season's group; -1 without rows.
    int32_t GetLastSeasonMissionGroupData(int32_t seasonId, int32_t groupId) const;
    // The highest count of the season's group; -1 without rows.
    int32_t LastMissionCount(int32_t seasonId, int32_t groupId) const;
    std::optional<ExchangeData> GetExchangeData(int32_t seasonId, int32_t seq) const;
    // The contents of that kind that drop event items; none (not an empty list) without any.
    std::optional<std::vector<CollectEventDropData>> CollectEventDropRewardID(
        EUtil::EventDropBattleType type) const;
    // The season's currencies of type 0.
    std::vector<EventCurrencyData> GetEventCurrency(int32_t seasonId) const;
    // The seq of the season's currency of that value; -1 without one.
    int32_t GetEventCurrency(int32_t seasonId, int32_t value) const;

    static void Register();
};
