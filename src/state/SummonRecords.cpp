/*
 * Parses the summon shop's products, premium state and comments, and turns the rewards of a summon
 * into entries for display. The shop constructors read most keys with a default, so a sparse reply
 * still gives a usable object. GetGachaItemInfos compares each reward with what the player owns
 * and with the earlier rewards of the same summon. It reads the ownership tables without changing
 * them, so its counts hold only if the rewards have not yet been added to the player state.
 */
#include "state/SummonRecords.h"

#include <algorithm>
#include <limits>

#include "base/CsFormat.h"
#include "enums/ItemEnums.h"
#include "data/UnitDataBase.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"

namespace qoDB {

using namespace RecordFields;

namespace {

std::string TextOrEmpty(const SocketJSONObject& d, std::string_view key) {
    JsonPtr v = d.GetField(key);
    return v ? TextOf(*v) : std::string();
}

base::DateTime DateOrMin(const SocketJSONObject& d, std::string_view key) {
    return d.GetFieldDateTime(key).value_or(base::DateTime::MinValue());
}

// Pieces counted in 64 bits and kept within the 32-bit range.
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

GachaProduct::GachaProduct(const SocketJSONObject& d) {
    id = d.GetFieldInt("id", 0);
    type = d.GetFieldInt("type", 0);
    // The reply numbers its price keys from 1 and the array counts from 0: "currencytype2" and
    // "price2" land in slot 1.
    for (int n = 1; n <= 2; ++n) {
        auto key = [&](std::string_view format) { return base::CsFormat::Format(format, n); };
        gachaPriceType[static_cast<size_t>(n - 1)] =
            GachaPriceType(d.GetFieldInt(key("currencytype{0}"), 0), d.GetFieldInt(key("price{0}"), 0),
                           d.GetFieldInt(key("itemType{0}"), 0), d.GetFieldInt(key("itemPrice{0}"), 0),
                           d.GetFieldInt(key("boxId{0}"), 0), d.GetFieldInt(key("limitRewardId{0}"), 0));
    }
    s_imgurl = TextOrEmpty(d, "s_imgurl");
    l_imgurl = TextOrEmpty(d, "l_imgurl");
    startdtm = DateOrMin(d, "startdtm");
    enddtm = DateOrMin(d, "enddtm");
    title = TextOrEmpty(d, "title");
    bonusBox = d.GetFieldInt("bonusBox", 0);
    sortOrder = d.GetFieldInt("sortOrder", 0);
    characterStoryId = d.GetFieldInt("characterStoryId", 0);
    groupId = d.GetFieldInt("groupId", 0);
}

GachaPremiumCondition::GachaPremiumCondition(const SocketJSONObject& d)
    : id(d.GetFieldInt("id", 0)), value(d.GetFieldInt("value", 0)), reward(d.GetFieldInt("reward", 0)) {}

void GachaPremiumCondition::SetGachaPremiumConditionInfo(const GachaPremiumCondition& other) {
    id = other.id;
    value = other.value;
    reward = other.reward;
}

GachaPremium::GachaPremium(const SocketJSONObject& d) : point(d.GetFieldInt("point", 0)) {
    // Without "conds" the condition pointer stays null, so readers have to test it.
    if (JsonPtr conds = d.GetField("conds"))
        gachaPremiumCondition = std::make_shared<GachaPremiumCondition>(*conds);
}

void GachaPremium::SetGachaPremiumInfo(const GachaPremium& other) {
    point = other.point;
    // The values are written into the condition object already held, so whoever shares that
    // pointer sees the new ones.
    if (gachaPremiumCondition && other.gachaPremiumCondition)
        gachaPremiumCondition->SetGachaPremiumConditionInfo(*other.gachaPremiumCondition);
}

GachaProductCommentData::GachaProductCommentData(const SocketJSONObject& d)
    : num(d.GetFieldInt("no", 0)),
      itemType(static_cast<EUtil::ItemType>(d.GetFieldInt("type", 0))),
      itemId(d.GetFieldInt("id", 0)),
      textKey(Text(d, "text")) {}

Gacha::Gacha(const SocketJSONObject& d) {
    sort = d.GetFieldInt("sort", 0);
    type = static_cast<EUtil::GACHA_PRODUCT_TYPE>(d.GetFieldInt("type", 0));
    s_imgurl = TextOrEmpty(d, "s_imgurl");
    l_imgurl = TextOrEmpty(d, "l_imgurl");
    storyId = d.GetFieldInt("storyId", 0);
    if (JsonPtr products = d.GetField("products"))
        for (const auto& e : products->list())
            if (e) gachaProducts.push_back(std::make_shared<GachaProduct>(*e));
    if (JsonPtr premium = d.GetField("premium")) gachaPremium = std::make_shared<GachaPremium>(*premium);
    endTime = DateOrMin(d, "endTime");
    if (JsonPtr filter = d.GetField("filter")) {
        // The list is created before the loop, so an empty "filter" array gives an empty list
        // while a missing key leaves no list at all. The comments below keep the same distinction.
        filterList.emplace();
        for (const auto& e : filter->list())
            if (e) filterList->push_back(static_cast<EUtil::GACHA_USER_ACTIVITY_STATUS>(IntOf(*e, "filter")));
    }
    if (JsonPtr comments = d.GetField("comments")) {
        commentList.emplace();
        for (const auto& e : comments->list())
            if (e) commentList->push_back(std::make_shared<GachaProductCommentData>(*e));
    }
}

// ---- summon results -----------------------------------------------------------------------------------

std::vector<std::shared_ptr<GachaItemInfo>> GachaItemInfo::GetGachaItemInfos(
    const std::vector<std::shared_ptr<InGameReward>>& rewards) {
    std::vector<std::shared_ptr<GachaItemInfo>> out;
    const qoTables* lt = RPro::LT();
    for (size_t i = 0; i < rewards.size(); ++i) {
        const auto& reward = rewards[i];
        auto entry = std::make_shared<GachaItemInfo>();
        // Positions start at 1 and follow the reward list. A reward without an item still yields
        // an entry, so the result has one entry per reward.
        entry->Index = static_cast<int32_t>(i + 1);
        entry->Item = reward ? reward->Info : nullptr;
        entry->ShowAmount = reward ? reward->ShowAmount : 0;
        const ItemInfo* item = entry->Item.get();
        // "addAmount" is optional on the wire; a summon never gives nothing, so without it the
        // entry shows the count it carries (whether a unit's pieces make the unit is read from
        // the wire's amount alone, below).
        const int32_t wireAmount = entry->ShowAmount;
        if (item && entry->ShowAmount <= 0) entry->ShowAmount = Clamp32(item->Count());
        if (!item) {
            out.push_back(std::move(entry));
            continue;
        }
        const int64_t count = item->Count();
        if (item->ItemType == EUtil::ItemType::SkillPiece) {
            auto owned = lt ? lt->GetMySkill(item->ItemID) : nullptr;
            // A skill counts as new when there is no record of it, or when its record has level 0
            // and no pieces.
            entry->IsNew = owned ? owned->Level == 0 && owned->Piece == 0 : true;
            int64_t before = owned ? owned->Piece : 0;
            // Earlier rewards of this summon are added because the owned record does not include
            // them yet. With 5 pieces owned and rewards of 3, 3 and 20 of one skill, BeforeCount
            // runs 5, 8, 11.
            for (size_t j = 0; j < i; ++j) {
                const auto& earlier = rewards[j];
                if (earlier && earlier->Info && earlier->Info->ItemID == item->ItemID)
                    before += earlier->Info->Count();
            }
            entry->BeforeCount = Clamp32(before);
            entry->Rarity = UnitStat::GetSkillRarity(item->ItemID);
            // The limit is fixed at 20 for skills: 19 pieces show as pieces, 20 as a complete
            // skill, whether or not the skill is owned.
            entry->IsPiece = count < 20;
            entry->IsCompleteNew = count >= 20;
        } else if (item->ItemType == EUtil::ItemType::UnitPiece) {
            auto owned = UnitStat::GetUnitInfo_(item->ItemID);
            // A unit record at level 0 holds pieces only, so it counts as locked just like a
            // missing record.
            const bool locked = !owned || owned->Level == 0;
            int64_t start = owned ? owned->Piece() : 0;
            auto row = UnitDataBase::GetUnitMetaData(item->ItemID);
            // A missing table row abandons the whole summon result, not just this entry, since the
            // piece limit cannot be known without it.
            if (!row) throw RecordParseError("no unit row for summoned unit " + std::to_string(item->ItemID));
            auto upgrade = UnitDataBase::GetUpGradeData(row->nGradeAbilityID, 0);
            if (!upgrade)
                throw RecordParseError("no grade-0 upgrade row for unit " + std::to_string(item->ItemID));
            const int32_t needed = upgrade->PieceNum;
            // With 30 pieces needed, an amount of 10 is shown as pieces and 30 as the whole unit.
            // An absent amount counts as 0 here and so shows as pieces, even if the item carries a
            // count of 30.
            entry->IsPiece = wireAmount < needed;
            // The search runs over the entries already in the result. The current one is appended
            // only at the end of the loop body, so it never matches itself.
            auto sameUnit = [&](const std::shared_ptr<GachaItemInfo>& e) {
                return e->Item && e->Item->ItemID == item->ItemID;
            };
            if (entry->IsPiece) {
                entry->IsPieceLock = locked;
                for (const auto& earlier : out) {
                    if (!sameUnit(earlier)) continue;
                    // An earlier entry that completed the unit lifts the lock, and its pieces are
                    // left out of the running count because they went into the unit.
                    if (earlier->IsCompleteNew) {
                        entry->IsPieceLock = false;
                        continue;
                    }
                    start += earlier->Item->Count();
                    // The lock can only be lifted in this loop, never set again. For an unowned
                    // unit that needs 30, a third reward of 5 after rewards of 10 and 5 stays
                    // locked with a BeforeCount of 15.
                    entry->IsPieceLock = owned ? false : entry->IsPieceLock && count < needed;
                }
                entry->BeforeCount = Clamp32(start);
                entry->IsCompleteNew = false;
            } else {
                entry->IsCompleteNew = locked;
                // Only the first completing reward of a locked unit is new; a second one in the
                // same summon finds the first and loses the mark.
                for (const auto& earlier : out)
                    if (sameUnit(earlier) && earlier->IsCompleteNew) entry->IsCompleteNew = false;
                // A unit without any record starts from 0 when it is first completed. A level-0
                // record takes the other branch instead: 12 pieces held and an earlier reward of
                // 10 give 22.
                if (entry->IsCompleteNew && !owned) {
                    entry->BeforeCount = 0;
                } else {
                    for (const auto& earlier : out)
                        if (sameUnit(earlier) && !earlier->IsCompleteNew) start += earlier->Item->Count();
                    entry->BeforeCount = Clamp32(start);
                }
            }
        }
        out.push_back(std::move(entry));
    }
    return out;
}

std::vector<std::shared_ptr<GachaItemInfo>> GachaItemInfo::GetGachaItemUnitInfos(int32_t unitId,
                                                                                 int32_t count) {
    // Builds the single entry of a unit granted outright. No table is consulted: the entry is
    // marked complete and new whatever the count is, so the caller must already know that it is.
    auto entry = std::make_shared<GachaItemInfo>();
    entry->Index = 1;
    entry->Item = std::make_shared<ItemInfo>();
    entry->Item->ItemID = unitId;
    entry->Item->ID = unitId;
    entry->Item->FreeAmount = count;
    entry->Item->ItemType = EUtil::ItemType::UnitPiece;
    entry->IsPiece = false;
    entry->IsCompleteNew = true;
    return {entry};
}

}  // namespace qoDB
