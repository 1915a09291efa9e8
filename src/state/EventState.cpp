// The event lookups of the player state: slime-tower, collect-event and treasure-hunt seasons,
// the hot-time boosts and the contract attendances. Absent lists read as empty.
#include "enums/ContentEnums.h"
#include "enums/SystemEnums.h"
#include "state/EventRecords.h"
#include "state/UserContractAttendanceInfo.h"
#include "state/qoTables.h"

using namespace qoDB;

namespace {

// The lookups for slime tower, collect, treasure hunt, hot time and contract entries run through
// this scan. It skips null entries, so predicates may dereference freely, and the first match in
// list order wins when several qualify. The returned shared pointer keeps the record alive even if
// the list is changed afterwards.
template <class T, class Pred>
std::shared_ptr<T> First(const std::optional<qoTables::List<T>>& list, Pred pred) {
    if (!list) return nullptr;
    for (const auto& e : *list)
        if (e && pred(*e)) return e;
    return nullptr;
}

}  // namespace

qoTables::Ptr<EventSlimeTowerInfo> qoTables::GetEventSlimeTowerInfo(int32_t seasonId) const {
    return First(EventSlimeTowerInfos, [&](const EventSlimeTowerInfo& e) { return e.seasonId == seasonId; });
}

// A season counts when it appears in either list, the collect events or their shops; the shop list
// is searched only if the first search finds nothing.
bool qoTables::IsAllCollectEvent(int32_t s) const {
    return First(CollectEventInfos, [&](const CollectEventInfo& e) { return e.seasonId == s; }) ||
           IsGetCollectEventShop(s);
}

bool qoTables::IsGetCollectEventShop(int32_t s) const {
    return First(CollectEventShopInfos, [&](const CollectEventShopInfo& e) { return e.seasonId == s; }) !=
           nullptr;
}

bool qoTables::IsGetTreasureHuntInfo(int32_t s) const {
    return GetTreasureHuntInfo(s) != nullptr;
}

qoTables::Ptr<TreasureHuntInfo> qoTables::GetTreasureHuntInfo(int32_t s) const {
    return First(TreasureHuntInfos, [&](const TreasureHuntInfo& e) { return e.seasonId == s; });
}

// Drops only the first record of the season; an absent list or an unknown season leaves everything
// unchanged.
void qoTables::RemoveTreasureHuntInfo(int32_t s) {
    if (!TreasureHuntInfos) return;
    auto& list = *TreasureHuntInfos;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it && (*it)->seasonId == s) {
            // Erasing invalidates the iterator, so the loop must end here rather than advance.
            list.erase(it);
            return;
        }
}

// True once one slot of the season has open equal to 1. Records without a stage are passed over,
// and the search goes on to later records of the same season.
bool qoTables::IsTreasureOpenCheck(int32_t s) const {
    if (!TreasureHuntInfos) return false;
    for (const auto& info : *TreasureHuntInfos) {
        if (!info || info->seasonId != s || !info->stage) continue;
        for (const auto& slot : *info->stage)
            if (slot && slot->open == 1) return true;
    }
    return false;
}

// Looks for a slot that is still 0 instead of counting opened ones: slots 1, 1, 0 give false, and
// 1, 1, 1 give true. A season with no stage list gives false, but a stage list that is present and
// empty gives true.
bool qoTables::IsTreasureAllOpenCheck(int32_t s) const {
    // Requiring a stage in the predicate is what makes the unguarded dereference of info->stage
    // below valid.
    auto info = First(TreasureHuntInfos,
                      [&](const TreasureHuntInfo& e) { return e.seasonId == s && e.stage.has_value(); });
    if (!info) return false;
    for (const auto& slot : *info->stage)
        if (slot && slot->open == 0) return false;
    return true;
}

// Matches the slot number stored in the record, not its position in the stage list.
qoTables::Ptr<UserTreasureHuntSlot> qoTables::GetTreasureSlotInfo(int32_t s, int32_t _slot) const {
    if (!TreasureHuntInfos) return nullptr;
    for (const auto& info : *TreasureHuntInfos) {
        if (!info || info->seasonId != s || !info->stage) continue;
        for (const auto& slot : *info->stage)
            if (slot && slot->slot == _slot) return slot;
    }
    return nullptr;
}

bool qoTables::IsHotTimeActive() const {
    return First(HottimeInfos, [](const HotTimeEventInfo& e) { return e.IsActive(); }) != nullptr;
}

// The type and the time window must hold for the same entry, so a running bonus of another type
// does not count.
bool qoTables::IsHotTimeActive(EUtil::EventDropBattleType type) const {
    return First(HottimeInfos, [&](const HotTimeEventInfo& e) { return e.Type == type && e.IsActive(); }) !=
           nullptr;
}

// Matches on the type alone; the time window is not consulted, so the entry returned may be
// outside its hours.
qoTables::Ptr<HotTimeEventInfo> qoTables::GetHotTimeActive(EUtil::EventDropBattleType type) const {
    return First(HottimeInfos, [&](const HotTimeEventInfo& e) { return e.Type == type; });
}

qoTables::Ptr<UserContractAttendanceInfo> qoTables::GetContractAttendance(EUtil::ProcessState state) const {
    return First(userContractAttendanceInfos,
                 [&](const UserContractAttendanceInfo& e) { return e.ProcessState == state; });
}

// Builds the skeleton list that the two merging overloads fill in: one entry per login event and
// contract row, so an event with rows of Seq 1 and 2 yields two entries. It must run before them,
// because they return at once without a list and never add entries. Running it again discards
// merged progress.
void qoTables::SetContractAttedance() {
    if (!userContractAttendanceInfos) userContractAttendanceInfos = List<UserContractAttendanceInfo>{};
    auto& list = *userContractAttendanceInfos;
    // Cleared before the login events are checked, so a player without any ends up with an empty
    // list rather than old entries.
    list.clear();
    if (!userLoginEvent) return;
    for (const auto& ev : *userLoginEvent) {
        if (!ev) continue;
        for (const auto& row : EventTables::GetContractAttendanceData(ev->ContractAttendanceId)) {
            auto entry = std::make_shared<UserContractAttendanceInfo>();
            entry->EventID = ev->ID;
            entry->ContractID = row.ID;
            entry->Seq = row.Seq;
            entry->RewardDay = 0;
            entry->ProcessState = EUtil::ProcessState::None;
            entry->StartDateTime = ev->StartDateTime;
            entry->UpdateDateTime = ev->StartDateTime;
            entry->EndDateTime = ev->EndDateTime;
            list.push_back(std::move(entry));
        }
    }
}

namespace {

// The list position takes the server's entry, which keeps the skeleton's contract id and end.
void TakeOver(qoTables::Ptr<UserContractAttendanceInfo>& slot,
              const qoTables::Ptr<UserContractAttendanceInfo>& info) {
    // Both values are copied out first, since the assignment below replaces the entry they are
    // read from.
    const int32_t contractId = slot->ContractID;
    const base::DateTime end = slot->EndDateTime;
    slot = info;
    slot->ContractID = contractId;
    slot->EndDateTime = end;
}

}  // namespace

// Merges by the pair of event id and Seq. Skeleton entries without a counterpart stay as they are,
// and incoming entries without one are ignored. If the incoming list repeats a pair, the last one
// stands.
void qoTables::SetContractAttedance(const List<UserContractAttendanceInfo>& list) {
    if (!userContractAttendanceInfos) return;
    for (auto& slot : *userContractAttendanceInfos) {
        for (const auto& info : list) {
            if (!slot || !info) continue;
            if (slot->EventID == info->EventID && slot->Seq == info->Seq) TakeOver(slot, info);
        }
    }
}

// Merges a single entry, then, if that entry is Processing, resets the others that are not
// Complete to None. With states Complete, Processing, None and an update setting the third to
// Processing, the result is Complete, None, Processing.
void qoTables::SetContractAttedance(const Ptr<UserContractAttendanceInfo>& info) {
    if (!info || !userContractAttendanceInfos) return;
    auto& list = *userContractAttendanceInfos;
    // After a match the list position holds info itself, which is how the pointer comparison in
    // the later loop spares the entry just merged.
    for (auto& slot : list)
        if (slot && slot->EventID == info->EventID && slot->Seq == info->Seq) TakeOver(slot, info);
    if (info->ProcessState != EUtil::ProcessState::Processing) return;
    // At most one contract runs; finished ones keep their state.
    for (auto& slot : list)
        if (slot && slot != info && slot->ProcessState != EUtil::ProcessState::Complete)
            slot->ProcessState = EUtil::ProcessState::None;
}
