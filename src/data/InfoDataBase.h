// InfoDataBase: the probability notices of the table file "info": the odds rows per display id
// and the total odds per rarity.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "data/SSDataBase.h"

struct RatioInfoData {
    static constexpr std::string_view TypeName = "RatioInfoData";
    int32_t id = 0;
    EUtil::RatioInfoType type{};
    int32_t entryType = 0;
    int32_t entryID = 0;
    bool showCount = false;  // column "number" is 1
    float entryValue = 0.0f;
    std::string ratio;
    int32_t order = 0;
};

struct RatioInfoTotalData {
    static constexpr std::string_view TypeName = "RatioInfoTotalData";
    int32_t id = 0;
    EUtil::RatioInfoType type{};
    EUtil::Rarity rarity{};
    std::string ratioStr;
};

class InfoDataBase : public SSDataBase<InfoDataBase> {
public:
    InfoDataBase() = default;

    // The odds rows of a display id, in table order.
    std::vector<RatioInfoData> GetRatioInfoDatas(int32_t id) const;
    // The total odds text of a display id and rarity; the empty text when none.
    std::string GetTotalRatioStr(int32_t id, EUtil::Rarity rarity) const;

    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
};
