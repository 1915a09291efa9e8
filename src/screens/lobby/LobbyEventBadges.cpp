// The events button's red dot and the event checks behind it: each check is a pure question to
// the player's event records and the event tables (the events screen asks the same ones for its
// own panels). Nothing is cached: the lists hold the few events that run at a time.
#include <algorithm>

#include "data/BoardEventTables.h"
#include "data/CollectExchangeDataBase.h"
#include "data/DungeonDataBase.h"
#include "data/EventDataBase.h"
#include "data/MiniGameTables.h"
#include "data/MissionDataBase.h"
#include "engine/GameObject.h"
#include "net/ContentRequests.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "ui/widgets/ContentLocks.h"
#include "core/CFunc.h"
#include "data/UnitDataBase.h"
#include "state/DispatchRecords.h"
#include "state/NotifyManager.h"
#include "state/EventRecords.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/User.h"
#include "state/qoTables.h"

using UC = EUtil::UserContents;

namespace {

// Free and paid coins count as one balance. The free part is widened before the addition, so the
// sum is made in 64 bits.
int64_t Coins(const qoDB::EventCoinInfo& c) {
    return static_cast<int64_t>(c.freeAmount) + c.paidAmount;
}

// For records whose list leads with the event's own coin: only the front entry is read, and an
// empty list or a null front counts as 0.
int64_t FirstCoin(const qoDB::EventCoinList& list) {
    return !list.empty() && list.front() ? Coins(*list.front()) : 0;
}

// The stack amount of a collect record: the last coin of the stack's currency, 0 without one.
bool StackReady(int32_t seasonId, const qoDB::EventCoinList& coins) {
    const auto type = CollectExchangeDataBase::I().GetExchangeEventTypeData(seasonId);
    // A season without a type row, or whose useStack is not 1, has no stack to fill and never
    // lights the dot.
    if (!type || type->useStack != 1) return false;
    int64_t amount = 0;
    for (const auto& c : coins)
        if (c && static_cast<int32_t>(c->cType) == type->stackId) amount = Coins(*c);
    return amount >= type->needPointAmount;
}

// The start is inside the window and the end is not: an event ending at 12:00 is already over at
// 12:00 exactly.
bool InWindow(base::DateTime start, base::DateTime end, base::DateTime now) {
    return start <= now && now < end;
}

// Progress of an event mission: the cleared story stage, or the tower floor's monster column.
int32_t MissionProgress(const qoDB::MissionEventInfo& info, EUtil::EventDataType type) {
    // The caller compares this number with each target row's CompareValue. A missing user record,
    // a missing tower row or another event type gives 0, which still reaches a row whose
    // CompareValue is 0 or less.
    if (type == EUtil::EventDataType::MissionStage) {
        qoTables* t = RPro::LT();
        return t && t->Userinfo ? t->Userinfo->clearNormalStoryPvEId : 0;
    }
    if (type == EUtil::EventDataType::MissionTower) {
        // The row asked for is the one below TowerFloor: with TowerFloor 31 it is row 30.
        const auto row = BattleDataBase::I().GetTowerDungeonData(info.TowerFloor - 1);
        return row ? row->MonsterId : 0;
    }
    return 0;
}

// True as soon as one target row of one event is both reached and not yet claimed. Records without
// an event row are passed over, so an event dropped from the tables cannot light the dot.
bool EventMissionReached() {
    qoTables* t = RPro::LT();
    if (!t || !t->MissionEventInfos) return false;
    for (const auto& info : *t->MissionEventInfos) {
        if (!info) continue;
        const auto ev = EventDataBase::I().GetEventData(info->EventID);
        if (!ev) continue;
        const int32_t progress = MissionProgress(*info, ev->EventType);
        for (const auto& row : EventDataBase::I().GetEventMissionTargetDatas(ev->Target)) {
            // ClearSeq lists the target rows already claimed, by their Seq. Without this test a
            // reached row would keep the dot lit after its reward was taken.
            const bool claimed = std::find(info->ClearSeq.begin(), info->ClearSeq.end(), row.Seq) != info->ClearSeq.end();
            if (progress >= row.CompareValue && !claimed) return true;
        }
    }
    return false;
}

}  // namespace

// The player's balance of one point in a shop record, taken from the first coin of that currency;
// a point the record does not hold is 0.
int32_t UIHud_Lobby::GetEventPoint(const qoDB::CollectEventShopInfo& cInfo, int32_t pointId) {
    for (const auto& c : cInfo.ecInfoList)
        if (c && static_cast<int32_t>(c->cType) == pointId) return static_cast<int32_t>(Coins(*c));
    return 0;
}

// Adds up the entries that name the same point: needs of 10 and 20 of point 5 give 30 for point 5.
// No exchange row, or a point it does not ask for, gives 0.
int32_t UIHud_Lobby::GetNeedPoint(const std::optional<ExchangeData>& sData, int32_t nID) {
    if (!sData) return 0;
    int32_t sum = 0;
    for (const auto& n : sData->needs)
        if (n.needPointId == nID) sum += n.needPointAmount;
    return sum;
}

// Without a season id every collect record is asked; with one, only that season's. A record lights
// the dot through a finished mission whose reward is still untaken, or through a filled stack.
bool UIHud_Lobby::IsCollectReddot(std::optional<int32_t> seasonId) {
    qoTables* t = RPro::LT();
    if (!t || !t->CollectEventInfos) return false;
    for (const auto& record : *t->CollectEventInfos) {
        if (!record || (seasonId && record->seasonId != *seasonId)) continue;
        for (const auto& m : record->mInfoList) {
            if (!m) continue;
            const auto row = CollectExchangeDataBase::I().GetSeasonMissionGroupData(m->seasonId, m->groupId, m->seq);
            // Both sides are needed: receiveReward 0 means the reward is still there, and the
            // count must have reached the row's. A mission with no table row is ignored.
            if (row && m->receiveReward == 0 && m->missionCount >= row->count) return true;
        }
        if (StackReady(record->seasonId, record->ecInfoList)) return true;
    }
    return false;
}

// Two passes over the same list: first the goods the player could exchange now, then the stacks.
// Word-collect records are left out of the first pass, as IsWordCollectShopReddot judges their
// goods, but their stacks are still checked in the second.
bool UIHud_Lobby::IsCollectShopReddot(std::optional<int32_t> seasonId) {
    qoTables* t = RPro::LT();
    if (!t || !t->CollectEventShopInfos) return false;
    const auto& shops = *t->CollectEventShopInfos;
    auto inSeason = [&](const qoDB::CollectEventShopInfo& r) { return !seasonId || r.seasonId == *seasonId; };
    for (const auto& record : shops) {
        if (!record || record->isWordCollect || !inSeason(*record)) continue;
        for (const auto& s : record->mInfoList) {
            if (!s) continue;
            const auto ex = CollectExchangeDataBase::I().GetExchangeData(s->seasonId, s->shopId);
            // Only goods priced in one or two points are considered here; entries with no price or
            // with three or more are skipped.
            if (!ex || ex->needs.empty() || ex->needs.size() > 2) continue;
            bool met = true;
            for (const auto& n : ex->needs) met = met && GetEventPoint(*record, n.needPointId) >= n.needPointAmount;
            // A limit of -1 means no limit. Otherwise a limit of 3 lets the dot light at buyCount
            // 2 but not at 3, when nothing more can be exchanged.
            if (met && (ex->exchangeLimit == -1 || s->buyCount < ex->exchangeLimit)) return true;
        }
    }
    for (const auto& record : shops)
        if (record && inSeason(*record) && StackReady(record->seasonId, record->ecInfoList)) return true;
    return false;
}

bool UIHud_Lobby::IsWordCollectShopReddot() {
    qoTables* t = RPro::LT();
    if (!t || !t->CollectEventShopInfos) return false;
    for (const auto& record : *t->CollectEventShopInfos) {
        if (!record || !record->isWordCollect) continue;
        for (const auto& s : record->mInfoList) {
            if (!s) continue;
            const auto ex = CollectExchangeDataBase::I().GetExchangeData(s->seasonId, s->shopId);
            if (!ex) continue;
            if (ex->needs.empty()) return true;
            bool met = true;
            for (const auto& n : ex->needs)
                met = met && GetEventPoint(*record, n.needPointId) >= GetNeedPoint(ex, n.needPointId);
            if (met && (ex->exchangeLimit == -1 || s->buyCount < ex->exchangeLimit)) return true;
        }
    }
    return false;
}

// Lit by either of two things: enough coins for a spin, or a progress reward that can be
// collected. A record without a roulette row is skipped, and one without progress info is judged
// by its coins alone.
bool UIHud_Lobby::IsRouletteReddot() {
    qoTables* t = RPro::LT();
    if (!t || !t->EventRouletteInfos) return false;
    for (const auto& r : *t->EventRouletteInfos) {
        if (!r) continue;
        const auto row = RouletteDataBase::I().GetRouletteData(r->rouletteId);
        if (!row) continue;
        if (FirstCoin(r->ecInfoList) >= row->costAmount) return true;
        if (!r->roulleteProgresInfo) continue;
        // The next reward is the one after the current progress: at progress 2, row 3 is asked
        // for. After the last row there is nothing more to collect and the lookup finds none.
        const auto push =
            RouletteDataBase::I().GetRoulettePushRewardData(r->rouletteId, r->roulleteProgresInfo->progress + 1);
        if (push && r->roulleteProgresInfo->point >= push->count) return true;
    }
    return false;
}

// The marble records only tell which currency the event uses; the balance itself is looked up
// among the coins of the collect records. Both lists therefore have to be filled before this can
// answer true.
bool UIHud_Lobby::IsBlueMarbleEventReddot() {
    qoTables* t = RPro::LT();
    if (!t) return false;
    int32_t currency = 0;
    if (t->BlueMarbleInfos)
        for (const auto& b : *t->BlueMarbleInfos) {
            if (!b) continue;
            const auto rows = CollectExchangeDataBase::I().GetEventCurrency(b->seasonId);
            currency = rows.empty() ? 0 : rows.front().value;
        }
    if (!t->CollectEventInfos) return false;
    for (const auto& record : *t->CollectEventInfos) {
        if (!record) continue;
        for (const auto& c : record->ecInfoList)
            if (c && static_cast<int32_t>(c->cType) == currency) return Coins(*c) > 0;
    }
    return false;
}

bool UIHud_Lobby::IsRepeatMissionReddot() {
    qoTables* t = RPro::LT();
    if (!t || !t->RepeatMissionEventInfos) return false;
    for (const auto& r : *t->RepeatMissionEventInfos) {
        if (!r) continue;
        // receiveSeq is the last reward taken, so the row after it is the next goal: 3 taken asks
        // for row 4. A season with no further row is passed over.
        const auto row = MissionDataBase::I().GetRepeatMissionGroupData(r->seasonId, r->receiveSeq + 1);
        if (row) return r->missionCount >= row->count;
    }
    return false;
}

// Only records inside their time window count. A coin in hand is enough; otherwise a record with a
// stage row is judged by its completed lines, and one without by its gauge.
bool UIHud_Lobby::IsBingoGameEventReddot() {
    qoTables* t = RPro::LT();
    if (!t || !t->UserBingoGameClientRightInfos) return false;
    const base::DateTime now = qoDB::StateServices::LocalNow();
    for (const auto& b : *t->UserBingoGameClientRightInfos) {
        if (!b || !InWindow(b->startDtm, b->endDtm, now)) continue;
        if (FirstCoin(b->ecInfoList) > 0) return true;
        if (const auto stage = BingoDatabase::I().GetBingoStageTypeData(b->seasonId, b->stageId)) {
            // Missing lines count as none completed, so the stage's condition is still compared
            // with a real number.
            const int32_t lines = b->lines ? static_cast<int32_t>(b->lines->size()) : 0;
            if (lines >= stage->nextCondition) return true;
            // A stage-type bingo stops here: the gauge reward below is for seasons that have no
            // stage row.
            continue;
        }
        const BingoCostData cost = BingoDatabase::I().GetBingoCostData(b->seasonId, 1);
        if (BingoDatabase::I().IsGetRewardPossible(cost.bingoGaugeId, b->gauge, b->reward)) return true;
    }
    return false;
}

// The road map record decides for itself whether its next step can be opened; this passes it the
// player's coin balance and adds the time window.
bool UIHud_Lobby::IsRoadMapEventReddot() {
    qoTables* t = RPro::LT();
    if (!t || !t->UserRoadMapEventClientInfos) return false;
    const base::DateTime now = qoDB::StateServices::LocalNow();
    for (const auto& r : *t->UserRoadMapEventClientInfos)
        if (r && r->info && InWindow(r->startDtm, r->endDtm, now) &&
            r->info->IsNextOpenPossibleCheck(static_cast<int32_t>(FirstCoin(r->ecInfoList))))
            return true;
    return false;
}

bool UIHud_Lobby::IsTreasureEventReddot() const {
    qoTables* t = RPro::LT();
    if (!t || !t->TreasureHuntInfos) return false;
    for (const auto& info : *t->TreasureHuntInfos)
        if (info && FirstCoin(info->ecInfoList) > 0) return true;
    return false;
}

// The balance is not in the event record: the record names a ticket, and the amount comes from the
// user tables.
bool UIHud_Lobby::IsSlimeTowerEventReddot() const {
    qoTables* t = RPro::LT();
    if (!t || !t->EventSlimeTowerInfos) return false;
    for (const auto& info : *t->EventSlimeTowerInfos)
        if (info && t->GetUserTicketAmount(info->ticketId) > 0) return true;
    return false;
}

// The shared answer for SetEventReddot and CollectEventReddot. Bingo and the road map are not in
// it; SetEventReddot asks those itself.
bool UIHud_Lobby::AnyCollectEventReddot() const {
    // Every check runs (none short-cuts another): they are cheap and side-effect free.
    const bool checks[] = {IsCollectReddot(),       IsCollectShopReddot(),    IsWordCollectShopReddot(),
                           IsRouletteReddot(),      IsTreasureEventReddot(),  IsBlueMarbleEventReddot(),
                           IsRepeatMissionReddot(), IsSlimeTowerEventReddot()};
    return std::any_of(std::begin(checks), std::end(checks), [](bool b) { return b; });
}


// Gathers every source of the events button's dot into one answer. A record list that is missing
// adds nothing, and without the dot object no check is run.
void UIHud_Lobby::SetEventReddot() {
    engine::GameObject* dot = GetReddots(Notify::NotiPosition::Lobby_Event);
    if (!dot) return;
    qoTables* t = RPro::LT();
    bool on = false;
    if (t && t->userEventFirstPaymentForClientInfo)
        for (const auto& mine : *t->userEventFirstPaymentForClientInfo) on = on || (mine && mine->canReceive);
    if (t && t->OnTimeInfo)
        for (const auto& gift : t->OnTimeInfo->TimeInfos)
            on =
                on || (gift && gift->Status == qoDB::OnTimeEventInfo::EventOnTimeClient::ReceiveStatus::Able);
    on = on || EventMissionReached() || AnyCollectEventReddot() || IsBingoGameEventReddot() ||
         IsRoadMapEventReddot();
    int32_t claimable = 0;
    bool show = false;
    // Both arguments are filled in by the call; only the claimable count matters to this dot.
    IsSpecialTimeMissionReddot(claimable, show);
    on = on || claimable > 0;
    // The object is touched only when its state changes, so repeated refreshes do not switch an
    // already correct dot again.
    if (dot->activeSelf() != on) dot->SetActive(on);
}

// A special-time reward claimed: the lobby's special-time button and its badge.
TOV_CONTENT_CALL("UIHud_Lobby.SetSpecialTimeMissionEventCheck", [](const SocketJSONObject::Ptr&) {
    // The reply's payload is not read. When the lobby HUD does not exist the call does nothing.
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetSpecialTimeMissionEventCheck();
});

// The arena event replies clear their season alerts, then the event button's badge follows;
// the badge stands only while the event runs, which the event check also decides.
TOV_CONTENT_CALL("UIHud_Lobby.SetNoSpellArenaEventReddot", [](const SocketJSONObject::Ptr&) {
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetNoSpellArenaEventCheck();
});
TOV_CONTENT_CALL("UIHud_Lobby.SetFairArenaEventReddot", [](const SocketJSONObject::Ptr&) {
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetFairArenaEventCheck();
});

// The battle end's collection credit refreshes the event button's badge.
TOV_CONTENT_CALL("UIHud_Lobby.CollectEventReddot", [](const SocketJSONObject::Ptr&) {
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->CollectEventReddot();
});

void UIHud_Lobby::CollectEventReddot() {
    engine::GameObject* dot = GetReddots(Notify::NotiPosition::Lobby_Event);
    if (!dot) return;
    const bool on = AnyCollectEventReddot();
    if (dot->activeSelf() != on) dot->SetActive(on);
}

// The collect button stands only while at least one collect or collect shop record is present; its
// own dot is worked out after that.
void UIHud_Lobby::UpdateCollectEvent() {
    qoTables* t = RPro::LT();
    const bool any = t && ((t->CollectEventInfos && !t->CollectEventInfos->empty()) ||
                           (t->CollectEventShopInfos && !t->CollectEventShopInfos->empty()));
    LockComponent* lock = Locks.GetLockComponent(UC::EventCollect);
    if (!lock) return;
    if (lock->gameObject()->activeSelf() != any) lock->gameObject()->SetActive(any);
    // Runs after the button is shown or hidden, so the row is laid out with its new visibility.
    RepositionEventLocks();
    if (!any || !lock->obj_Reddot.get()) return;
    // This list is separate from the one in AnyCollectEventReddot, which also holds the repeat
    // mission: a check added to one does not reach the other.
    const bool checks[] = {IsCollectReddot(),    IsCollectShopReddot(),   IsWordCollectShopReddot(),
                           IsRouletteReddot(),   IsTreasureEventReddot(), IsBlueMarbleEventReddot(),
                           IsSlimeTowerEventReddot()};
    const bool on = std::any_of(std::begin(checks), std::end(checks), [](bool b) { return b; });
    if (lock->obj_Reddot->activeSelf() != on) lock->obj_Reddot->SetActive(on);
}

// ---- badges of the fixed buttons -------------------------------------------------------------------------

namespace {
// Null when the content has no lock component or the component has no dot. Light accepts null, so
// callers can pass the result straight on.
engine::GameObject* DotOf(LockComponents& locks, UC content) {
    LockComponent* lock = locks.GetLockComponent(content);
    return lock ? lock->obj_Reddot.get() : nullptr;
}
void Light(engine::GameObject* dot, bool on) {
    if (dot && dot->activeSelf() != on) dot->SetActive(on);
}
}  // namespace

void UIHud_Lobby::SetSummonReddot() {
    // Keeps its state while the summon is closed or the server sent no summon count.
    qoTables* t = RPro::LT();
    if (!ContentLocks::IsContentOpen(UC::Gacha) || !GetReddotAlert(static_cast<int32_t>(EUtil::ALERT_TYPE::SUMMON_TICKET)))
        return;
    Light(DotOf(Locks, UC::Gacha), t && t->Alerts && t->Alerts->GetAlertInfoValue(EUtil::ALERT_TYPE::SUMMON_TICKET) > 0);
}

void UIHud_Lobby::SetGemReddot() {
    qoTables* t = RPro::LT();
    Light(DotOf(Locks, UC::GemMission), t && t->GetGemMissionNoti());
}

// Looks for a unit ready to be obtained or a spell ready to be made. A dot already lit returns
// early and spares the scan.
void UIHud_Lobby::SetManagerReddot() {
    engine::GameObject* dot = DotOf(Locks, UC::Manager);
    if (!dot || dot->activeSelf()) return;  // switched on here, never off
    qoTables* t = RPro::LT();
    if (!t) return;
    bool on = false;
    for (const auto& unit : t->Units) on = on || (unit && unit->GetEnableGet());
    // A spell counts while still at level 0 with at least 20 pieces: 19 pieces do not light the
    // dot, 20 do.
    for (const auto& spell : t->HeroSkills) on = on || (spell && spell->Level == 0 && spell->Piece >= 20);
    Light(dot, on);
}

// Only the dispatch timer has a dot here; other timer types are ignored.
void UIHud_Lobby::SetTimerReddot(EUtil::RemainTimerType type, bool enable) {
    if (type == EUtil::RemainTimerType::Dispatch) Light(DotOf(Locks, UC::Dispatch), enable);
}

// Only lights the dot. An unfinished dispatch leaves it as it is, and switching off goes through
// SetTimerReddot with false.
void UIHud_Lobby::SetDispatchReddot() {
    qoTables* t = RPro::LT();
    if (t && t->UserDispatchSimpleInfo && t->UserDispatchSimpleInfo->IsComplete())
        SetTimerReddot(EUtil::RemainTimerType::Dispatch, true);
}

// Tells the player of empty bond slots not seen yet. It needs the content open, the bond record
// present and enough owned units above Hero rarity; it posts a notice condition and sets no dot
// itself.
void UIHud_Lobby::SetKnightsBondReddot() {
    if (!ContentLocks::IsContentOpen(UC::KnightsBond)) return;
    qoTables* t = RPro::LT();
    if (!t || !t->Userinfo || !t->Userinfo->KnightsBond) return;
    const auto last = ContentLocks::GetLastUserContentsOpenData(UC::KnightsBond);
    // Without open data the need is 0, which counts as met before a unit is looked at.
    const int32_t need = last ? last->Param : 0;
    int32_t legends = 0;
    bool enough = need <= 0;
    for (const auto& unit : t->Units) {
        if (enough) break;
        if (!unit || !unit->IsHave) continue;
        const auto row = UnitDataBase::GetUnitMetaData(unit->UnitID);
        // Units of Hero rarity itself do not count. With a need of 3, the third owned unit above
        // it sets enough, and the loop stops at its next turn.
        if (row && static_cast<int32_t>(row->Rarity) > static_cast<int32_t>(EUtil::Rarity::Hero)) enough = ++legends >= need;
    }
    if (!enough) return;
    // The key carries the player's id, so accounts sharing a device keep separate lists of seen
    // slots.
    const auto seenList = CFunc::GetLocalMemoryStringList("KnightBondOpenSyncSlot_" + std::to_string(CFunc::PlayerObjectID()));
    int32_t empty = 0, seen = 0;
    using S = qoDB::UserUnitLinkSlotData::SlotStatus;
    for (const auto& slot : t->Userinfo->KnightsBond->SyncUnits) {
        if (!slot || slot->Status != S::EMPTY) continue;
        ++empty;
        if (seenList)
            for (const std::string& stored : *seenList)
                if (stored == std::to_string(slot->Slot)) ++seen;
    }
    // Three empty slots with one of them stored leave 2, and the notice is added. When no list is
    // stored, every empty slot counts as new.
    if (empty - seen > 0) NotifyManager::Current().AddNotiShowCondition(Notify::NotiShowCondition::GetNew_KnightsBond, 0, 0);
}

void UIHud_Lobby::SetManufactureReddot() {
    NotifyManager::Current().ManufacturePossibleCheck();
}
