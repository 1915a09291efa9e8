/*
 * Builds item, reward and costume records from reply JSON, and works out upgrade shortfalls and
 * box opening prices. ItemInfo::GetItemInfo reads a single entry and the list readers are built on
 * it, while InGameReward reads its own fields and then copies them into an ItemInfo, so both
 * sources end in the same form. The box methods compare stored times with StateServices::LocalNow
 * at each call, so their answers change as time passes.
 */
#include "state/ItemInfo.h"

#include <algorithm>
#include <cstdint>

#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "diagnostics/Debug.h"
#include "state/EquipmentItem.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace qoDB {

using namespace RecordFields;

// ---- ItemInfo ---------------------------------------------------------------------------------------

std::shared_ptr<ItemInfo> ItemInfo::GetItemInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    const SocketJSONObject& d = *data;
    auto item = std::make_shared<ItemInfo>();
    // The presence of costumeId marks a costume. Its amounts are not read and stay 0, so Count()
    // is 0 for such an entry.
    if (d.HasField("costumeId")) {
        item->ItemType = EUtil::ItemType::CostumeItem;
        ReadFields(d, *item, Req("costumeId", &ItemInfo::ItemID), Req("id", &ItemInfo::ID));
        return item;
    }
    ReadFields(d, *item, Req("itemId", &ItemInfo::ItemID));
    // The kind may come under either of two keys; "type" wins when both are present.
    if (d.HasField("type"))
        ReadFields(d, *item, Req("type", &ItemInfo::ItemType));
    else
        ReadFields(d, *item, Req("itemType", &ItemInfo::ItemType));
    ReadFields(d, *item, OptOr("paidAmount", &ItemInfo::PaidAmount, 0), OptOr("id", &ItemInfo::ID, 0),
               OptOr<Form::FreeAmount>("freeAmount", &ItemInfo::FreeAmount, 0));
    // Needs ItemType, so it must follow the reads above. The equipment record is parsed from the
    // same JSON object as the item.
    if (item->ItemType == EUtil::ItemType::EquipItem)
        item->EquipmentItem = EquipmentItem::GetEquipmentItem(data);
    return item;
}

std::vector<std::shared_ptr<ItemInfo>> ItemInfo::GetItemInfos(const JsonPtr& data, bool isHotTime) {
    std::vector<std::shared_ptr<ItemInfo>> out;
    if (!data) return out;
    for (const auto& e : data->list()) {
        auto item = GetItemInfo(e);
        if (!item) continue;  // a null element gives no entry rather than a hole in the list
        item->IsHotTime = isHotTime;
        out.push_back(std::move(item));
    }
    return out;
}

std::vector<std::shared_ptr<ItemInfo>> ItemInfo::GetItemInfosReward(const JsonPtr& data) {
    // Unlike the other readers here, which answer absent data with an empty result, a missing
    // reward object is an error.
    if (!data) throw RecordParseError("missing reward object");
    auto out = GetItemInfos(data->GetField("items"), false);
    auto costumes = GetItemInfos(data->GetField("costumes"), false);
    out.insert(out.end(), costumes.begin(), costumes.end());
    return out;
}

// ---- InGameReward -----------------------------------------------------------------------------------

std::shared_ptr<InGameReward> InGameReward::GetInGameReward(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    auto reward = std::make_shared<InGameReward>();
    ReadFields(*data, *reward, Req("id", &InGameReward::Id), Req("itemId", &InGameReward::ItemId),
               Req("itemType", &InGameReward::ItemType), Req("freeAmount", &InGameReward::FreeAmount),
               Req("paidAmount", &InGameReward::PaidAmount), Req("groupId", &InGameReward::GroupID),
               Req("isHotevent", &InGameReward::IsHotEvent), Opt("equipcnt", &InGameReward::EquipCount),
               Opt("addAmount", &InGameReward::ShowAmount));
    // The reward's values are copied, so a later change to the reward's own fields does not reach
    // Info.
    auto info = std::make_shared<ItemInfo>();
    info->ID = reward->Id;  // kept whole: the id is 64-bit on the wire
    info->ItemID = reward->ItemId;
    info->ItemType = reward->ItemType;
    info->FreeAmount = reward->FreeAmount;
    info->PaidAmount = reward->PaidAmount;
    info->ShowAmount = reward->ShowAmount;
    info->IsHotTime = reward->IsHotEvent;
    info->IsSpecial = reward->IsSpecial;
    // Just the two ids are filled in; the equipment's other fields keep their defaults.
    if (reward->ItemType == EUtil::ItemType::EquipItem) {
        auto equipment = std::make_shared<EquipmentItem>();
        equipment->ID = reward->Id;
        equipment->EquipmentID = reward->ItemId;
        info->EquipmentItem = std::move(equipment);
    }
    reward->Info = std::move(info);
    return reward;
}

std::optional<std::vector<std::shared_ptr<InGameReward>>> InGameReward::GetInGameRewards(
    const JsonPtr& data) {
    // Callers can tell absent data (nullopt) from a present list without usable elements (an empty
    // vector).
    if (!data) return std::nullopt;
    std::vector<std::shared_ptr<InGameReward>> out;
    for (const auto& e : data->list())
        if (auto reward = GetInGameReward(e)) out.push_back(std::move(reward));
    return out;
}

std::vector<std::shared_ptr<ItemInfo>> InGameReward::GetItemInfos(
    const std::optional<std::vector<std::shared_ptr<InGameReward>>>& rewards) {
    std::vector<std::shared_ptr<ItemInfo>> out;
    if (!rewards) return out;
    // The Info objects are shared with the rewards, not cloned, so a change made through the
    // result shows in the reward as well.
    for (const auto& r : *rewards)
        if (r) out.push_back(r->Info);
    return out;
}

// ---- CostumeInfo ------------------------------------------------------------------

std::shared_ptr<CostumeInfo> CostumeInfo::GetCostumeInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    auto costume = std::make_shared<CostumeInfo>();
    ReadFields(*data, *costume, Req("id", &CostumeInfo::Id), Req("userId", &CostumeInfo::UserId),
               Req("costumeId", &CostumeInfo::CostumeId), Req("createDtm", &CostumeInfo::CreateDtm));
    return costume;
}

// ---- check forms --------------------------------------------------------------------------------------

int64_t LevelupCheckForm::CurGold() const {
    // The player state may not exist yet, or may have no user record; both count as 0 gold.
    qoTables* lt = RPro::LT();
    if (!lt || !lt->Userinfo) return 0;
    return lt->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold);
}

EUtil::UpgradeImpossibleType LevelupCheckForm::ImpossiblePopupType() const {
    const bool piece = CurPiece < NeedPiece;
    const bool material1 = CurMaterial1 < NeedMaterial1;
    const bool material2 = CurMaterial2 < NeedMaterial2;
    const bool gold = CurGold() < NeedGold;
    // The four flags add up as 0 or 1. Holding 3 of 5 pieces and 100 of 200 gold gives 2, hence
    // Default. Past this line at most one flag is set, so the order of the tests below does not
    // affect the result.
    if (piece + material1 + material2 + gold >= 2) return EUtil::UpgradeImpossibleType::Default;
    if (gold) return EUtil::UpgradeImpossibleType::Gold;
    if (material2) return EUtil::UpgradeImpossibleType::Material2;
    if (material1) return EUtil::UpgradeImpossibleType::Material;
    if (piece) return EUtil::UpgradeImpossibleType::Piece;
    return EUtil::UpgradeImpossibleType::None;
}

// ---- Box ------------------------------------------------------------------------------------------------

EUtil::BoxStateType Box::GetBoxState() const {
    // Judged by the clock alone; the stored BoxState is not consulted.
    const base::TimeSpan left = m_EndTime - StateServices::LocalNow();
    return left.TotalSeconds() > 0 ? EUtil::BoxStateType::Running : EUtil::BoxStateType::Open_Enable;
}

bool Box::RunCoolTime() const {
    // Here the stored state counts: a box in state None or Open_Enable has no cool time, whatever
    // its end time says.
    if (BoxState == EUtil::BoxStateType::None || BoxState == EUtil::BoxStateType::Open_Enable) return false;
    return (m_EndTime - StateServices::LocalNow()).TotalSeconds() >= 0;
}

bool Box::isReserveBox(int32_t addSecond) const {
    // True while the start lies more than addSecond seconds ahead. For a box starting in 30
    // seconds, 10 gives true and 60 gives false.
    return BoxState == EUtil::BoxStateType::Running &&
           m_StartTime > StateServices::LocalNow().AddSeconds(addSecond);
}

int32_t Box::GetBoxOpenGem() const {
    if (!RunCoolTime()) return 0;
    auto& hook = StateServices::hooks().conditionProductPrice;
    std::optional<int32_t> price =
        hook ? hook(UserConditionProductType::BOX_OPEN_IMMEDIATELY, 0) : std::nullopt;
    // An unset hook and a hook that finds no product both arrive here as an empty price.
    if (!price) {
        Debug::LogError("Box open price is missing: no condition product BOX_OPEN_IMMEDIATELY");
        return 0;
    }
    const base::DateTime now = StateServices::LocalNow();
    int64_t seconds = 0;
    // A box that has started pays for the time left, and one still waiting for its start pays for
    // its whole WaitTime.
    if (m_StartTime < now) {
        // The cast drops the fraction and the added 1 makes up for it. With 600.5 seconds left
        // this gives 601, which is two blocks; 599.5 gives 600, which is one.
        seconds = static_cast<int64_t>((m_EndTime - now).TotalSeconds()) + 1;
    } else {
        seconds = static_cast<int64_t>(WaitTime);
    }
    // Every started block of 600 seconds costs one price.
    const int64_t blocks = seconds > 0 ? (seconds + 599) / 600 : 0;
    // The product is formed in 64 bits and clamped, so a large price cannot wrap round when it is
    // narrowed to int32_t.
    const int64_t total = blocks * *price;
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

}  // namespace qoDB
