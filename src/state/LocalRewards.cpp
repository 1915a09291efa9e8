/*
 * Applies rewards and costs to the player's local tables and queues the data that presents gains.
 * A gain goes from one of the LocalGetRewards wrappers, which pick the scene and sort value,
 * through a per-entry duplicate check and the kind table to one handler per treatment. Spending
 * passes the same check and table but keeps its own list of seen entries, so one entry can be
 * gained once and spent once. The absolute setters at the end overwrite amounts instead of adding,
 * and go through neither. Presentation is optional: without an event manager the tables still
 * change.
 */
#include "state/LocalRewards.h"

#include <algorithm>
#include <limits>
#include <string>

#include "base/CSharpMath.h"
#include "base/EnumNames.h"
#include "enums/ItemEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "diagnostics/Debug.h"
#include "state/ContentTables.h"
#include "state/CustomEvents.h"
#include "state/DungeonRecords.h"
#include "state/EquipmentItem.h"
#include "state/EventManager.h"
#include "state/MailNoticeRecords.h"
#include "state/NotifyManager.h"
#include "state/Skill.h"
#include "state/StateLinks.h"
#include "data/StateServices.h"
#include "state/Unitinfo.h"
#include "state/User.h"

using namespace qoDB;
using IT = EUtil::ItemType;
using Scene = CustomEventActiveSceneType;

namespace qoDB {

namespace {

// Columns: item type, how it is applied, and whether gaining it raises the new-item badge. A type
// without a row is logged and skipped by both adding and spending, so a new item type needs a row
// here. Ticket and ChargeTicket share a treatment, but only ChargeTicket raises the badge.
constexpr RewardKind kRewardKinds[] = {
    {IT::Currency, RewardTreatment::Currency, false},
    {IT::UnitPiece, RewardTreatment::UnitPiece, false},
    {IT::SkillPiece, RewardTreatment::SkillPiece, false},
    {IT::Box, RewardTreatment::Stack, true},
    {IT::UpgradeItem, RewardTreatment::UpgradeItem, true},
    {IT::EquipItem, RewardTreatment::Equipment, true},
    {IT::CostumeItem, RewardTreatment::Costume, false},
    {IT::ChargeTicket, RewardTreatment::Ticket, true},
    {IT::SeasonPass, RewardTreatment::Stack, false},
    {IT::SummonTicket, RewardTreatment::Stack, false},
    {IT::InappGemPackage, RewardTreatment::Stack, false},
    {IT::InappGrowPackage, RewardTreatment::Stack, false},
    {IT::TimeBox, RewardTreatment::Stack, false},
    {IT::RewardPoint, RewardTreatment::Stack, false},
    {IT::PremiumPoint, RewardTreatment::Stack, false},
    {IT::GlobalPiece, RewardTreatment::Stack, false},
    {IT::ConfirmBox, RewardTreatment::Stack, false},
    {IT::PreviewItem, RewardTreatment::Stack, false},
    {IT::Exp, RewardTreatment::Stack, false},
    {IT::Ticket, RewardTreatment::Ticket, false},
};

}  // namespace

// Returns a copy of the row, so callers may keep it. No type is listed twice, so the order of the
// rows does not matter.
std::optional<RewardKind> RewardKindOf(EUtil::ItemType type) {
    for (const auto& kind : kRewardKinds)
        if (kind.type == type) return kind;
    // Callers must test for this empty result before reading the treatment.
    return std::nullopt;
}

}  // namespace qoDB

namespace {

// Kept as 64-bit so that sums and clamps below are worked out wide and narrowed only at the end.
constexpr int64_t kCap = Currency::kAmountCap;

// An amount plus a gain: 64-bit, at most the largest amount kept, within the 32-bit range.
int32_t AddAmount(int32_t amount, int64_t gain) {
    const int64_t sum = base::SaturatingAdd(amount, gain, kCap);
    return sum < std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::min()
                                                     : static_cast<int32_t>(sum);
}

// An amount less a cost, stopping at 0.
int32_t LessAmount(int32_t amount, int64_t cost) {
    // The cost is clamped before the subtraction, so even an extreme 64-bit count cannot overflow
    // it. Taking 8 from 5 gives -3, which the next line turns into 0.
    const int64_t left = static_cast<int64_t>(amount) - std::clamp<int64_t>(cost, -kCap, kCap);
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, kCap));
}

// Narrows a 64-bit count to 32 bits: the top stops at the amount cap, while a negative count stays
// negative down to the 32-bit minimum.
int32_t Narrow(int64_t count) {
    return static_cast<int32_t>(std::clamp<int64_t>(count, std::numeric_limits<int32_t>::min(), kCap));
}

// Names an entry in the log lines by its numeric type and item id.
std::string Describe(const ItemInfo& item) {
    return "type " + std::to_string(static_cast<int32_t>(item.ItemType)) + ", item " +
           std::to_string(item.ItemID);
}

// Records the entry as handled by an operation; false when it already was. Expired entries
// are dropped on the way.
bool FirstTime(std::vector<std::weak_ptr<ItemInfo>>& seen, const std::shared_ptr<ItemInfo>& entry) {
    // Without this the list would grow with every reply, as its weak pointers do not keep the
    // entries alive.
    std::erase_if(seen, [](const std::weak_ptr<ItemInfo>& w) { return w.expired(); });
    // Compares ownership, not contents: the same shared entry passed again matches, while a
    // separately made entry with equal type, id and amounts counts as new. Two pointers to one
    // entry within a single list also count once.
    for (const auto& w : seen)
        if (!w.owner_before(entry) && !entry.owner_before(w)) return false;
    seen.push_back(entry);
    return true;
}

// What one call of LocalGetRewards carries from entry to entry.
struct RewardCall {
    // The scene, sort value and start type are passed unchanged to the presentation data of each
    // entry, so all gains of one call share one place in the queue.
    Scene scene;
    int32_t sortValue;
    EUtil::UIRewardStartType startType;
    // May be null; each use tests it, and then only the presentation is left out.
    EventManager* events;
    // Set with the first entry whose kind raises the badge, so a list of ten boxes raises it once.
    bool stackBadgeRaised = false;
    // Stays unset until an equipment item is added, so a call without equipment posts no equipment
    // data.
    std::optional<std::vector<int32_t>> newEquipIds;
};

// Rows match by type and item id; the entry's own ID plays no part. The loop does not stop at the
// first match, so each matching row gains the amounts. Free and paid parts are added and capped
// separately.
void MergeStack(qoTables& lt, const ItemInfo& reward) {
    if (!lt.ItemInfos) lt.ItemInfos.emplace();
    bool matched = false;
    for (const auto& item : *lt.ItemInfos) {
        if (!item || item->ItemType != reward.ItemType || item->ItemID != reward.ItemID) continue;
        item->FreeAmount = AddAmount(item->FreeAmount, reward.FreeAmount);
        item->PaidAmount = AddAmount(item->PaidAmount, reward.PaidAmount);
        matched = true;
    }
    if (matched) return;
    // The table gets an object of its own, not the reward entry, so later charges to the row do
    // not change the entry the caller holds.
    auto copy = std::make_shared<ItemInfo>();
    copy->ItemID = reward.ItemID;
    copy->ItemType = reward.ItemType;
    copy->ID = reward.ID;
    copy->FreeAmount = reward.FreeAmount;
    copy->PaidAmount = reward.PaidAmount;
    lt.ItemInfos->push_back(std::move(copy));
}

// Adds pieces to the unit's row, or makes a row for a unit that has none. Ten pieces of unit 7
// with no row give a level 0, grade 0 row with IsHave false and 10 pieces; five more then raise it
// to 15.
void AddUnitPieces(qoTables& lt, const ItemInfo& reward) {
    const int64_t count = reward.Count();
    bool matched = false;
    for (const auto& unit : lt.Units) {
        if (!unit || unit->UnitID != reward.ItemID) continue;
        unit->Piece(AddAmount(unit->Piece(), count));
        // A row still at level 0, like the ones made below, is also told how many pieces this
        // entry brought. For a unit with a level only the piece total changes.
        if (unit->Level == 0) unit->SetCompleteGet(Narrow(count));
        matched = true;
    }
    if (matched) return;
    auto unit = std::make_shared<Unitinfo>();
    unit->Grade = 0;
    unit->Level = 0;
    unit->UnitID = reward.ItemID;
    unit->OwnerID = lt.Userinfo ? lt.Userinfo->ObjectID : 0;
    unit->IsLeader = false;
    unit->costumeID = 0;
    unit->IsHave = false;
    // The unit id doubles as the object id of a row made here.
    unit->ObjectID = reward.ItemID;
    unit->Piece(AddAmount(0, count));
    unit->SetCompleteGet(unit->Piece());
    lt.Units.push_back(std::move(unit));
}

// Works as AddUnitPieces does, on the skills: existing rows gain the count, and a skill without a
// row gets one at level 0 and grade 0, with the skill id as its object id.
void AddSkillPieces(qoTables& lt, const ItemInfo& reward) {
    const int64_t count = reward.Count();
    bool matched = false;
    for (const auto& skill : lt.HeroSkills) {
        if (!skill || skill->SkillID != reward.ItemID) continue;
        skill->Piece = AddAmount(skill->Piece, count);
        matched = true;
    }
    if (matched) return;
    auto skill = std::make_shared<Skill>(reward.ItemID, 0, 0, 0);
    skill->ObjectID = reward.ItemID;
    skill->SkillID = reward.ItemID;
    skill->Piece = AddAmount(0, count);
    skill->Level = 0;
    skill->Grade = 0;
    skill->UserID = lt.Userinfo ? lt.Userinfo->ObjectID : 0;
    lt.HeroSkills.push_back(std::move(skill));
}

void AddCostume(qoTables& lt, const ItemInfo& reward, const RewardCall& call) {
    // A costume already held changes nothing: no second row, no event and no new story mark.
    if (lt.GetCostume(reward.ItemID)) return;
    auto costume = std::make_shared<CostumeInfo>();
    costume->CostumeId = reward.ItemID;
    costume->CreateDtm = StateServices::LocalNow();
    costume->Id = static_cast<int32_t>(reward.ID);
    costume->UserId = lt.Userinfo ? lt.Userinfo->ObjectID : 0;
    lt.Costumes.push_back(std::move(costume));
    // Unlike the other gains, a costume queues a step of its own rather than presentation data. It
    // takes the call's scene but not its sort value.
    if (call.events) {
        auto ev = std::make_shared<GetCostumeEvent>(reward.ItemID);
        ev->ActiveSceneType = call.scene;
        call.events->AddEvent(ev);
    }
    if (!lt.NewCharacterStoryInfos)
        lt.NewCharacterStoryInfos = std::make_shared<UserNewCharacterStoryInfos>();
    lt.NewCharacterStoryInfos->AddNewCosutume(reward.ItemID);
}

// The ticket gains the amount; a recharging ticket's alarm is set for the moment it is full.
void AddTicket(qoTables& lt, const ItemInfo& reward) {
    if (!lt.TicketInfo) lt.TicketInfo.emplace();
    const auto row = ContentTables::GetTicketData(reward.ItemID);
    const int64_t gain = static_cast<int64_t>(reward.FreeAmount) + reward.PaidAmount;
    std::shared_ptr<UserTicketInfo> ticket;
    // Two tests, because the id may be absent or its slot may hold a null pointer; in both cases a
    // new ticket is set under the id.
    if (auto* found = lt.TicketInfo->Find(reward.ItemID); found && *found) {
        ticket = *found;
        ticket->amount = AddAmount(ticket->amount, gain);
    } else {
        ticket = std::make_shared<UserTicketInfo>();
        ticket->ticketId = reward.ItemID;
        ticket->amount = AddAmount(0, gain);
        // Starts the recharge clock of a new ticket now; the alarm time below is counted from it.
        // A ticket already held keeps its running clock when it gains.
        ticket->resetTime = StateServices::LocalNow();
        lt.TicketInfo->Set(reward.ItemID, ticket);
    }
    // The alarm is touched only for tickets with a table row whose resetType is 2 or 3; for others
    // the work ends with the amount.
    if (!row || (row->resetType != 2 && row->resetType != 3)) return;
    const int32_t alarm = static_cast<int32_t>(StateLinks::TicketPushType(reward.ItemID));
    // A ticket at or over its limit has nothing left to recharge, so a pending alarm is withdrawn
    // and none is set.
    if (ticket->amount >= row->limitAmount) {
        StateLinks::SetLocalPushCancel(alarm);
        return;
    }
    if (alarm == -1) return;
    // The earlier alarm was timed for the smaller amount, so it goes before the new one is set.
    StateLinks::SetLocalPushCancel(alarm);
    const base::DateTime nextRecharge = ticket->resetTime.AddSeconds(row->resetTime);
    const int64_t untilNext = static_cast<int64_t>((nextRecharge - StateServices::LocalNow()).TotalSeconds());
    // Recharges still needed after the next one. With a limit of 5, an amount of 2, 600 seconds
    // per recharge and 100 seconds to the next, missing is 2 and the alarm is set for 2 * 600 +
    // 100 = 1300 seconds.
    const int64_t missing = static_cast<int64_t>(row->limitAmount) - ticket->amount - 1;
    StateLinks::SetLocalPush(static_cast<EUtil::Push_Type>(alarm), alarm,
                             static_cast<int64_t>(row->resetTime) * missing + untilNext);
}

// Changes the tables for one entry already found new and of a known kind. Currency and upgrade
// items post their presentation data here, entry by entry; equipment only collects ids, which
// LocalGetRewards posts together after the loop. Pieces, tickets and plain stacks post none.
void ApplyReward(qoTables& lt, const ItemInfo& reward, const RewardKind& kind, RewardCall& call) {
    if (kind.raisesStackBadge && !call.stackBadgeRaised) {
        StateLinks::Notify().AddNotiShowCondition(Notify::NotiShowCondition::GetNew_ItemStack, 0, 0);
        call.stackBadgeRaised = true;
    }
    switch (kind.treatment) {
        case RewardTreatment::Currency: {
            const auto type = static_cast<EUtil::CurrencyType>(reward.ItemID);
            if (lt.Userinfo) lt.Userinfo->AddCurrency(type, reward.FreeAmount, reward.PaidAmount);
            if (call.events)
                call.events->AddProcEventData(call.scene, call.sortValue, 0, 0, type, Narrow(reward.Count()),
                                              call.startType);
            return;
        }
        case RewardTreatment::UpgradeItem:
            if (call.events)
                call.events->AddProcEventData(call.scene, call.sortValue, reward.ItemID,
                                              Narrow(reward.Count()), call.startType);
            MergeStack(lt, reward);
            return;
        case RewardTreatment::SkillPiece:
            AddSkillPieces(lt, reward);
            return;
        case RewardTreatment::UnitPiece:
            AddUnitPieces(lt, reward);
            return;
        case RewardTreatment::Equipment:
            if (reward.EquipmentItem) {
                // Rewards always land in the inventory, full or not: only AddInventory overflows.
                if (!lt.InventoryItems) lt.InventoryItems.emplace();
                lt.InventoryItems->push_back(reward.EquipmentItem);
                if (!call.newEquipIds) call.newEquipIds.emplace();
                call.newEquipIds->push_back(reward.EquipmentItem->EquipmentID);
                return;
            }
            MergeStack(lt, reward);  // an equipment entry without its item is kept as a stack
            return;
        case RewardTreatment::Costume:
            AddCostume(lt, reward, call);
            return;
        case RewardTreatment::Ticket:
            AddTicket(lt, reward);
            return;
        case RewardTreatment::Stack:
            MergeStack(lt, reward);
            return;
    }
}

}  // namespace

// ---- adding ---------------------------------------------------------------------------------------------

void qoTables::LocalGetRewards(Scene sceneType, int32_t setSortValue, int32_t addExp, int32_t addArenaPoint,
                               const List<ItemInfo>& addItems, EUtil::UIRewardStartType rewardStartType) {
    // The event manager is looked up once and used for the whole call.
    RewardCall call{sceneType, setSortValue, rewardStartType, StateLinks::Events(), false, std::nullopt};
    bool anyNew = false;
    for (const auto& reward : addItems) {
        if (!reward) continue;
        // The entry is marked before its kind is looked up, so one of unknown kind is logged as an
        // error once and later only as already applied.
        if (!FirstTime(appliedRewardEntries, reward)) {
            Debug::Log("[LocalGetRewards] already applied, skipped : " + Describe(*reward), DLogType::Log);
            continue;
        }
        // Set even for an unknown kind: such an entry still makes the list a new one, so the exp
        // and arena points below are given.
        anyNew = true;
        auto kind = RewardKindOf(reward->ItemType);
        if (!kind) {
            Debug::LogError("[LocalGetRewards] unknown reward kind, skipped : " + Describe(*reward));
            continue;
        }
        ApplyReward(*this, *reward, *kind, call);
    }
    // A list whose every entry was applied before is the same reply once more: nothing of it.
    if (!addItems.empty() && !anyNew) return;

    // Has to follow the loop, when the ids of all equipment in the list are known.
    if (call.newEquipIds && call.events)
        call.events->AddProcEventData(sceneType, setSortValue, *call.newEquipIds, rewardStartType);
    // A negative addExp lowers the exp without presenting anything. In the event data Gold with 0
    // only fills the currency arguments; the same holds for the arena points below.
    if (addExp != 0 && Userinfo) {
        Userinfo->Exp(AddAmount(Userinfo->Exp(), addExp));
        if (addExp > 0 && call.events)
            call.events->AddProcEventData(sceneType, setSortValue, addExp, 0, EUtil::CurrencyType::Gold, 0,
                                          rewardStartType);
    }
    if (addArenaPoint != 0 && Userinfo) {
        Userinfo->ArenaPoint = AddAmount(Userinfo->ArenaPoint, addArenaPoint);
        if (addArenaPoint > 0 && call.events)
            call.events->AddProcEventData(sceneType, setSortValue, 0, addArenaPoint,
                                          EUtil::CurrencyType::Gold, 0, rewardStartType);
    }
    // Runs after the whole list is in the tables, so the check is made once for the call and not
    // per entry.
    StateLinks::Notify().ManufacturePossibleCheck();
}

namespace {
// Gives the value one above the queued event of this type, or one above the type's own number when
// none is queued. A queued event with sort value 30 gives 31; with none, LevelUp (type 10) gives
// 11. To follow an event that has a sort value of its own, queue that event first.
int32_t SortAfter(EventManager* events, CustomEventType type) {
    const auto queued = events ? events->GetEvent(type) : nullptr;
    const int32_t base = queued ? queued->GetSortValue() : static_cast<int32_t>(type);
    return base::WrapAdd(base, 1);
}
}  // namespace

void qoTables::LocalGetRewardsAddLobbyEvent(CustomEventType type, int32_t addExp, int32_t addArenaPoint,
                                            const List<ItemInfo>& addItems,
                                            EUtil::UIRewardStartType rewardStartType) {
    LocalGetRewardsAddLobbyEvent(Scene::Lobby, type, addExp, addArenaPoint, addItems, rewardStartType);
}

// The sort value is worked out before any reward is applied, so the events these rewards queue
// cannot affect it.
void qoTables::LocalGetRewardsAddLobbyEvent(Scene customEvent, CustomEventType type, int32_t addExp,
                                            int32_t addArenaPoint, const List<ItemInfo>& addItems,
                                            EUtil::UIRewardStartType rewardStartType) {
    LocalGetRewards(customEvent, SortAfter(StateLinks::Events(), type), addExp, addArenaPoint, addItems,
                    rewardStartType);
}

// Uses the value one below the step now playing: a step at 11 puts the rewards at 10. With no step
// playing, or no event manager, it is 0.
void qoTables::LocalGetRewardsInsertCurrentLobbyEvent(int32_t addExp, int32_t addArenaPoint,
                                                      const List<ItemInfo>& addItems,
                                                      EUtil::UIRewardStartType rewardStartType) {
    EventManager* events = StateLinks::Events();
    const auto current = events ? events->CurrentEvent_() : nullptr;
    const int32_t sort = current ? base::WrapSub(current->GetSortValue(), 1) : 0;
    LocalGetRewards(Scene::Lobby, sort, addExp, addArenaPoint, addItems, rewardStartType);
}

void qoTables::LocalGetRewardsDirect(int32_t addExp, int32_t addArenaPoint, const List<ItemInfo>& addItems,
                                     EUtil::UIRewardStartType rewardStartType) {
    LocalGetRewards(Scene::Custom, 0, addExp, addArenaPoint, addItems, rewardStartType);
    // Has to come after the rewards are applied, since that is what queues the data under the
    // Custom scene.
    if (EventManager* events = StateLinks::Events()) events->StartEvent(false, Scene::Custom);
}

// The tables change as with the other wrappers; the presentation data goes under scene None and
// nothing is started here.
void qoTables::LocalGetRewardsNone(int32_t addExp, int32_t addArenaPoint, const List<ItemInfo>& addItems,
                                   EUtil::UIRewardStartType rewardStartType) {
    LocalGetRewards(Scene::None, 0, addExp, addArenaPoint, addItems, rewardStartType);
}

// ---- spending ---------------------------------------------------------------------------------------------

void qoTables::LocalRemoveRewards(const List<ItemInfo>& removeItems) {
    for (const auto& item : removeItems) {
        if (!item) continue;
        // Uses the spending list, not the one for gains. A repeated cost list therefore charges
        // nothing more, as long as it holds the same entry objects.
        if (!FirstTime(spentRewardEntries, item)) {
            Debug::Log("[LocalRemoveRewards] already spent, skipped : " + Describe(*item), DLogType::Log);
            continue;
        }
        auto kind = RewardKindOf(item->ItemType);
        if (!kind) {
            Debug::LogError("[LocalRemoveRewards] unknown reward kind, skipped : " + Describe(*item));
            continue;
        }
        const int64_t count = item->Count();
        switch (kind->treatment) {
            case RewardTreatment::Currency:
                if (Userinfo)
                    Userinfo->UseCurrency(static_cast<EUtil::CurrencyType>(item->ItemID), Narrow(count));
                break;
            case RewardTreatment::SkillPiece:
                for (const auto& skill : HeroSkills) {
                    if (skill && skill->SkillID == item->ItemID) {
                        // Only the first row of the skill is charged, and a cost above the pieces
                        // held leaves 0.
                        skill->Piece = LessAmount(skill->Piece, count);
                        break;
                    }
                }
                break;
            case RewardTreatment::UnitPiece:
                for (const auto& unit : Units)
                    if (unit && unit->UnitID == item->ItemID) unit->Piece(LessAmount(unit->Piece(), count));
                break;
            case RewardTreatment::Equipment:
                if (item->EquipmentItem) {
                    // Equipment is found by the entry's own ID together with the equipment id,
                    // since several items may share an equipment id. Stacks go by item id instead.
                    RemoveInventory(item->ID, item->EquipmentItem->EquipmentID);
                    break;
                }
                // ApplyReward keeps an equipment entry without its item as a stack, so here it is
                // spent as one.
                [[fallthrough]];
            default:
                // Spent by the item's id within its kind (the game's form used the entry's own id).
                LocalUseItem(item->ItemType, item->ItemID, Narrow(count));
                break;
        }
    }
}

namespace {
// Charges matching stackable entries, free part first; entries left empty are removed.
template <class Match>
void UseItems(std::vector<std::shared_ptr<ItemInfo>>& items, int32_t useCount, Match match) {
    int64_t use = useCount;
    // The index moves on only when nothing was erased, because erasing shifts the next entry into
    // the same place.
    for (size_t i = 0; i < items.size();) {
        const auto& item = items[i];
        if (item && match(*item)) {
            if (item->FreeAmount >= use) {
                item->FreeAmount = Narrow(item->FreeAmount - use);
            } else {
                // The free part runs out and the paid part covers the rest. With 3 free, 5 paid
                // and a use of 4, use becomes 1, free 0 and paid 4. A use of 10 leaves 7 against 5
                // paid, which stops at 0; the shortfall is not reported.
                use -= item->FreeAmount;
                item->FreeAmount = 0;
                const int64_t paid = item->PaidAmount - use;
                item->PaidAmount = paid < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(paid, kCap));
            }
        }
        // The test applies to each entry, matching or not, so null and empty entries are cleared
        // from the list as well.
        if (!item || item->Count() < 1)
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}
}  // namespace

// Matches by id alone, whatever the item type. Where ids of different types may coincide, use the
// overload that also takes the type.
void qoTables::LocalUseItem(int32_t id, int32_t useCount) {
    if (!ItemInfos) return;
    UseItems(*ItemInfos, useCount, [&](const ItemInfo& item) { return item.ItemID == id; });
}

void qoTables::LocalUseItem(EUtil::ItemType itemType, int32_t id, int32_t useCount) {
    if (!ItemInfos) return;
    UseItems(*ItemInfos, useCount,
             [&](const ItemInfo& item) { return item.ItemID == id && item.ItemType == itemType; });
}

// Looks through the inventory, the overflow list and the worn items in that order and removes at
// most one item. Both ids must match; when none does, nothing changes.
void qoTables::RemoveInventory(int64_t id, int32_t equipID) {
    for (auto* list : {&InventoryItems, &TempInventorytItems, &EquipItems}) {
        if (!*list) continue;
        auto it = std::find_if((*list)->begin(), (*list)->end(), [&](const auto& item) {
            return item && item->EquipmentID == equipID && item->ID == id;
        });
        if (it != (*list)->end()) {
            (*list)->erase(it);
            return;
        }
    }
}

void qoTables::AddInventory(const Ptr<EquipmentItem>& inven) {
    if (!inven) return;
    // An item that names a unit goes to the worn list, which takes no inventory space and has no
    // limit here.
    if (inven->GetUnitID() != 0) {
        if (!EquipItems) EquipItems.emplace();
        EquipItems->push_back(inven);
        return;
    }
    if (!InventoryItems) InventoryItems.emplace();
    // InventoryCount serves as the capacity. With 100, an item arriving at 99 held goes into the
    // inventory and one arriving at 100 goes to the overflow list. Without user data the capacity
    // is 0, so each unworn item overflows.
    const int32_t size = Userinfo ? Userinfo->InventoryCount : 0;
    if (static_cast<int64_t>(InventoryItems->size()) < size) {
        InventoryItems->push_back(inven);
        return;
    }
    if (!TempInventorytItems) TempInventorytItems.emplace();
    TempInventorytItems->push_back(inven);
}

// ---- absolute counts
// ----------------------------------------------------------------------------------------

void qoTables::LocalSetItemCount(const ItemInfo& item) {
    LocalSetItemCount(item.ID, item.ItemID, item.ItemType, item.FreeAmount, item.PaidAmount);
}

// Sets totals instead of adding, so repeating a call with the same values leaves the same amounts.
// It queues no events and does not use the lists of seen entries.
void qoTables::LocalSetItemCount(int64_t id, int32_t itemId, EUtil::ItemType itemType, int32_t freeAmount,
                                 int32_t paidAmount) {
    // Added in 64 bits, as two large 32-bit amounts could overflow.
    const int64_t total = static_cast<int64_t>(freeAmount) + paidAmount;
    switch (itemType) {
        case IT::Currency:
            if (static_cast<EUtil::CurrencyType>(itemId) == EUtil::CurrencyType::GuildDonationCoin) {
                // This coin's total is not kept in the user's currencies but handed to a hook, and
                // dropped when no hook is set.
                if (auto& donation = StateLinks::hooks().setGuildDonation) donation(total);
            } else if (Userinfo) {
                Userinfo->SetCurrency(static_cast<EUtil::CurrencyType>(itemId), freeAmount, paidAmount);
            }
            return;
        case IT::UnitPiece:
            for (const auto& unit : Units) {
                if (unit && unit->UnitID == itemId) {
                    // Free and paid become one piece total, so 3 free and 2 paid store 5. A unit
                    // without a row is left out; unlike a reward, a set count makes no row.
                    unit->Piece(static_cast<int32_t>(std::clamp<int64_t>(total, 0, kCap)));
                    return;
                }
            }
            return;
        case IT::SkillPiece:
            for (const auto& skill : HeroSkills) {
                if (skill && skill->SkillID == itemId) {
                    skill->Piece = static_cast<int32_t>(std::clamp<int64_t>(total, 0, kCap));
                    return;
                }
            }
            return;
        case IT::EquipItem:
            // Equipment is held as single items: only a total of 0 means anything (the item is gone).
            if (total < 1 && InventoryItems) {
                // Found by the entry's own ID, as the item id would not tell two items of one kind
                // apart. Only the inventory list is searched, not the worn or overflow items.
                auto it = std::find_if(InventoryItems->begin(), InventoryItems->end(),
                                       [&](const auto& e) { return e && e->ID == id; });
                if (it != InventoryItems->end()) InventoryItems->erase(it);
            }
            return;
        default:
            LocalUpdateItemCount(id, itemId, itemType, freeAmount, paidAmount);
            return;
    }
}

// Overwrites the first row of this type and item id with the amounts as given, without capping
// them. An existing row keeps its own ID; the id argument is used only for a row made here.
void qoTables::LocalUpdateItemCount(int64_t id, int32_t itemId, EUtil::ItemType itemType, int32_t freeAmount,
                                    int32_t paidAmount) {
    if (!ItemInfos) ItemInfos.emplace();
    for (auto it = ItemInfos->begin(); it != ItemInfos->end(); ++it) {
        const auto& item = *it;
        if (!item || item->ItemType != itemType || item->ItemID != itemId) continue;
        item->FreeAmount = freeAmount;
        item->PaidAmount = paidAmount;
        // Erasing invalidates both the iterator and the item reference, so the method must return
        // without touching either again.
        if (item->Count() < 1) ItemInfos->erase(it);
        return;
    }
    auto made = std::make_shared<ItemInfo>();
    made->ItemType = itemType;
    made->ItemID = itemId;
    made->ID = id;
    made->FreeAmount = freeAmount;
    made->PaidAmount = paidAmount;
    ItemInfos->push_back(std::move(made));
}
