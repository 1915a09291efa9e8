// The records of the summon (gacha) screen: a banner with its pulls, price options, premium
// points and comment lines, and the summon result entries into which the summon, synthesis and
// confirmed-pick replies turn their reward lists.
//
// Keys read as "integer or 0", "text or empty" or "date-time or minimum" never fail; a required
// key that is absent or unreadable (the strict integers of "filter", the "text" of a comment)
// throws RecordParseError. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "data/RecordFields.h"

namespace qoDB {

class InGameReward;
class ItemInfo;

class GachaPriceType {
public:
    GachaPriceType() = default;
    GachaPriceType(int32_t currencyType, int32_t price, int32_t itemType, int32_t itemPrice, int32_t boxId,
                   int32_t limitRewardId)
        : currencyType(currencyType),
          price(price),
          itemType(itemType),
          itemPrice(itemPrice),
          boxId(boxId),
          limitRewardId(limitRewardId) {}

    int32_t currencyType = 0, price = 0, itemType = 0, itemPrice = 0, boxId = 0, limitRewardId = 0;
};

class GachaProduct {
public:
    explicit GachaProduct(const SocketJSONObject& data);

    int32_t id = 0;
    int32_t type = 0;
    std::array<GachaPriceType, 2> gachaPriceType;  // the options "...1" and "...2"
    std::string s_imgurl, l_imgurl;
    base::DateTime startdtm, enddtm;
    std::string title;
    int32_t bonusBox = 0, sortOrder = 0, characterStoryId = 0, groupId = 0;
};

class GachaPremiumCondition {
public:
    explicit GachaPremiumCondition(const SocketJSONObject& data);
    void SetGachaPremiumConditionInfo(const GachaPremiumCondition& other);

    int32_t id = 0, value = 0, reward = 0;
};

class GachaPremium {
public:
    explicit GachaPremium(const SocketJSONObject& data);
    // Copies the points and the condition values of another banner's premium (both must have a
    // condition; without one on either side the condition stays as it is).
    void SetGachaPremiumInfo(const GachaPremium& other);

    int32_t point = 0;
    std::shared_ptr<qoDB::GachaPremiumCondition> gachaPremiumCondition;
};

class GachaProductCommentData {
public:
    explicit GachaProductCommentData(const SocketJSONObject& data);

    int32_t num = 0;
    EUtil::ItemType itemType = EUtil::ItemType::None;
    int32_t itemId = 0;
    std::string textKey;
};

class Gacha {
public:
    // One element of the summon list's "products".
    explicit Gacha(const SocketJSONObject& data);

    int32_t sort = 0;
    EUtil::GACHA_PRODUCT_TYPE type{};
    std::string s_imgurl, l_imgurl;
    int32_t storyId = 0;
    std::vector<std::shared_ptr<GachaProduct>> gachaProducts;
    std::shared_ptr<GachaPremium> gachaPremium;
    base::DateTime endTime;
    std::optional<std::vector<EUtil::GACHA_USER_ACTIVITY_STATUS>> filterList;
    std::optional<std::vector<std::shared_ptr<GachaProductCommentData>>> commentList;
};

class GachaItemInfo {
public:
    // The result entries in reward order, each measured against the player's own unit or spell
    // and the entries before it. RecordParseError when a unit's or spell's table rows are missing.
    static std::vector<std::shared_ptr<GachaItemInfo>> GetGachaItemInfos(
        const std::vector<std::shared_ptr<InGameReward>>& rewards);
    // One whole unit given outside a summon.
    static std::vector<std::shared_ptr<GachaItemInfo>> GetGachaItemUnitInfos(int32_t unitId, int32_t count);

    bool IsPiece = false;
    bool IsCompleteNew = false;
    bool IsNew = false;
    bool IsPieceLock = false;
    int32_t BeforeCount = 0;
    std::shared_ptr<ItemInfo> Item;
    int32_t Index = 0;
    EUtil::Rarity Rarity = EUtil::Rarity::None;
    int32_t ShowAmount = 0;
    bool isShowGachaVideoPlay = false;
};

}  // namespace qoDB
