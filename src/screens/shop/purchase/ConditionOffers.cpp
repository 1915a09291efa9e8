/*
 * Finds the shop offer that belongs to a moment in play and asks the server to open it. Each entry
 * point turns its moment into condition values, Match looks up the rows with those values, and
 * FirstShown drops those hidden for today. SendOffer then sends the surviving row with a fresh
 * step event that says where the offer came from. Level and grade changes pass PackageSubCheck
 * before a row is looked up. The hidden-today flags live in local memory under a key built from
 * the date and the offer ID. The hooks and the two calls registered by name at the end let other
 * layers start these checks.
 */
#include "screens/shop/purchase/ConditionOffers.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "battle/rules/BattleEnums.h"
#include "battle/rules/GameStartInfo.h"
#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "data/DungeonDataBase.h"
#include "data/ShopDataBase.h"
#include "diagnostics/Debug.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "screens/shop/ShopUi.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/ContentTables.h"
#include "state/DungeonRecords.h"
#include "state/EventManager.h"
#include "state/LobbyEvents.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "ui/framework/UIFrameworkHooks.h"

namespace ConditionOffers {

namespace {

using Con = EUtil::ConditionPopupCondition;
using Val = EUtil::ConditionPopupValue;
using Source = EUtil::SendGetUnitSkill_Source;
using Scene = CustomEventActiveSceneType;

// Asks the server to open the offer; the reply queues its lobby step.
void SendOffer(const ConditionPopupData& row, std::shared_ptr<ConditionCompletePopupEvent> ev,
               std::optional<SocketManager::ConditionHistoryEntry> history) {
    // Without a socket the offer is logged and dropped; nothing is kept for a later try.
    SocketManager* socket = ShopUi::Socket();
    if (!socket) {
        Debug::LogError("ConditionOffers: no socket for offer " + std::to_string(row.ID));
        return;
    }
    socket->SendConditionPopupAdd(row.ID, std::move(ev), history);
}

// The level or grade change of a step kind: its value kind and album kind (2 units, 3 spells,
// 6 equipment); none for other kinds.
struct ChangeKind {
    // The value kind the offer row must carry: Level for a level-up, Upgrade for a grade change.
    Val value;
    int32_t content;
    // Tells PackageSubCheck whether the changed value is a level (true) or a grade (false).
    bool level;
};
// One mapping serves both PackageSubCheck and the offer lookup, so a step kind added here takes
// part in both.
std::optional<ChangeKind> ChangeOf(CustomEventType type) {
    switch (type) {
        case CustomEventType::LevelUpUnit: return ChangeKind{Val::Level, 2, true};
        case CustomEventType::UpgradeUnit: return ChangeKind{Val::Upgrade, 2, false};
        case CustomEventType::LevelUpSkill: return ChangeKind{Val::Level, 3, true};
        case CustomEventType::UpgradeSkill: return ChangeKind{Val::Upgrade, 3, false};
        case CustomEventType::LevelUpEquipment: return ChangeKind{Val::Level, 6, true};
        case CustomEventType::UpgradeEquipment: return ChangeKind{Val::Upgrade, 6, false};
        default: return std::nullopt;
    }
}

}  // namespace

Row FirstShown(const std::vector<Row>& rows) {
    // Row order decides: the first row that is neither null nor hidden wins, and an empty list
    // gives null.
    for (const auto& r : rows)
        if (r && !GetConditionDayNoticeLocalMemory(r->ID)) return r;
    return nullptr;
}

Row Match(Con con, Val type, int32_t contentId, int32_t conValue, int32_t itemID) {
    return FirstShown(ShopDataBase::I().GetConditionPopupDatas(con, type, 1, contentId, conValue, itemID));
}

// Turns the battle's mode into a condition and the ID of its stage or dungeon. A lost daily
// dungeon 3 at sequence 5 becomes Match(DailyDungeon, Lose, 3, 0, 5). Modes without a case return
// before any lookup.
void SetBattleEndConditionPopup(const qoDB::BattleBeginInfo* info, bool isWin) {
    if (!info) return;
    const qoDB::ExtraBattleInfo* extra = info->ExtraBattleInfo.get();
    Con con{};
    int32_t contentId = 0, itemId = 0;
    switch (info->GameMode) {
        case ::GameMode::StoryPvE:
            con = Con::Adventure;
            // A record without its details leaves the ID at 0, and the lookup still runs with that
            // 0; the dungeon cases below do the same.
            contentId = info->GameStartInfo ? info->GameStartInfo->AiID : 0;
            break;
        case ::GameMode::DailyDungeon:
            con = Con::DailyDungeon;
            if (extra && extra->DailyDungeonInfo) {
                contentId = extra->DailyDungeonInfo->ID;
                // Only the daily dungeon fills the item ID, so its rows can differ by sequence as
                // well as by dungeon.
                itemId = extra->DailyDungeonInfo->GetCurrentSeq();
            }
            break;
        case ::GameMode::WeeklyDungeon:
            con = Con::WeeklyDungeon;
            if (extra && extra->WeeklyDungeonInfo) contentId = extra->WeeklyDungeonInfo->ID;
            break;
        case ::GameMode::InfinityTower:
            con = Con::InfinityTower;
            if (extra && extra->TowerDungeonData) contentId = extra->TowerDungeonData->ID;
            break;
        default:
            return;
    }
    const Row row = Match(con, isWin ? Val::Victory : Val::Lose, contentId, 0, itemId);
    if (!row) return;
    auto ev = std::make_shared<ConditionCompletePopupEvent>();
    ev->Source = Source::BattleEnd;
    SendOffer(*row, std::move(ev), std::nullopt);
}

bool PackageSubCheck(int32_t eventType, int32_t id, int32_t value) {
    // The number is cast back to the step kind; one that ChangeOf does not know ends in false.
    const auto kind = ChangeOf(static_cast<CustomEventType>(eventType));
    if (!kind) return false;
    qoTables* t = RPro::LT();
    if (!t) return false;
    // A history entry for the same kind, ID and value is enough by itself; the album is not asked.
    if (t->GetHistoryCondition(static_cast<CustomEventType>(eventType), id, value)) return true;
    // The album is asked about one side only, the other stays 0: a unit levelled to 20 asks for
    // level 20 and grade 0, a unit upgraded to 3 for level 0 and grade 3.
    const int32_t level = kind->level ? value : 0;
    const int32_t grade = kind->level ? 0 : value;
    return !t->IsAlbumHistory_ConditionCheck(static_cast<EUtil::ItemType>(kind->content), id, level, grade);
}

void SetGetUnitSkillConditionPopup(const std::shared_ptr<CustomEvent>& ev, Source source) {
    if (!ev) return;
    // Stays null unless one of the branches below finds an offer, and a null row ends the method
    // without a request.
    Row row;
    std::optional<SocketManager::ConditionHistoryEntry> history;
    // A unit or spell obtained comes as its own step kind or as a change step of that type.
    auto* change = dynamic_cast<UnitSkillLevelUpEvent*>(ev.get());
    // The order of the branches matters: change may be null until the !change test has returned,
    // and the branches after it read its Type. Obtaining unit 57 looks for Match(Item, Get, 2, 0,
    // 57), whichever of the two event types brings it.
    if (auto* unit = dynamic_cast<GetUnitEvent*>(ev.get())) {
        row = Match(Con::Item, Val::Get, 2, 0, unit->unitId);
    } else if (auto* spell = dynamic_cast<GetSkillEvent*>(ev.get())) {
        row = Match(Con::Item, Val::Get, 3, 0, spell->skillId);
    } else if (!change) {
        return;
    } else if (change->Type == CustomEventType::GetUnit) {
        row = Match(Con::Item, Val::Get, 2, 0, change->id);
    } else if (change->Type == CustomEventType::GetSkill) {
        row = Match(Con::Item, Val::Get, 3, 0, change->id);
    } else if (const auto kind = ChangeOf(change->Type)) {
        // The entry goes to the server with the offer request, so it is sent only when a row is
        // found below.
        history = SocketManager::ConditionHistoryEntry{static_cast<int32_t>(change->Type), change->id, change->value};
        if (PackageSubCheck(static_cast<int32_t>(change->Type), change->id, change->value))
            row = Match(Con::Item, kind->value, kind->content, change->value, change->id);
    }
    if (!row) return;
    auto offer = std::make_shared<ConditionCompletePopupEvent>();
    // The offer takes over the scene of the step that caused it; during a tutorial the new event
    // keeps its default scene.
    if (!UIFrameworkHooks::IsTutorial()) offer->ActiveSceneType = ev->ActiveSceneType;
    offer->Source = source;
    SendOffer(*row, std::move(offer), history);
}

namespace {

// The equipment and currency offers open where the player is, unless a tutorial runs.
void SendCustomSceneOffer(const Row& row) {
    // Callers pass Match's result straight in, so null is the usual "no offer" case.
    if (!row) return;
    auto ev = std::make_shared<ConditionCompletePopupEvent>();
    if (!UIFrameworkHooks::IsTutorial()) ev->ActiveSceneType = Scene::Custom;
    ev->Source = Source::None;
    SendOffer(*row, std::move(ev), std::nullopt);
}

}  // namespace

void SetGetEquipConditionPopup(int32_t equipID) {
    // The 6 is the equipment album kind, as in ChangeOf.
    SendCustomSceneOffer(Match(Con::Item, Val::Get, 6, 0, equipID));
}

void SetCurrencyConditionPopup(int32_t itemType, int32_t id) {
    if (itemType != static_cast<int32_t>(EUtil::ItemType::Currency)) return;
    SendCustomSceneOffer(Match(Con::Currency, Val::Lack, 1, 0, id));
}

std::string DayNoticeKey(int32_t id, const base::DateTime& today) {
    char date[16];
    // Zero padding keeps the date at eight digits: month 3 and day 5 print as 0305, so two dates
    // cannot run together into one key.
    std::snprintf(date, sizeof date, "%04d%02d%02d", today.Year(), today.Month(), today.Day());
    return std::string("ConPopup|") + date + "|" + std::to_string(id);
}

bool GetConditionDayNoticeLocalMemory(int32_t id) {
    // Reading and writing must build the same key. When the day changes the key changes too, so
    // yesterday's flag no longer hides the offer.
    return CFunc::GetLocalMemoryBool(DayNoticeKey(id, CFunc::Now()), false, true);
}

void SetConditionDayNoticeLocalMemory(bool noShow, int32_t id) {
    CFunc::SetLocalMemoryBool(DayNoticeKey(id, CFunc::Now()), noShow, true);
}

void WireHooks() {
    // This hook and the account level one only answer whether an offer row exists; neither sends a
    // request.
    qoDB::ContentSheets::hooks().onConditionPopup = [](Con con, Val type, int32_t contentId, int32_t value,
                                                      int32_t itemId) {
        return Match(con, type, contentId, value, itemId) != nullptr;
    };
    BattleContentHooks::Get().levelConditionOffer = [](int32_t level) {
        return Match(Con::AccountLevel, Val::Level, 0, level, 0) != nullptr;
    };
    // Unlike the two hooks above, this one runs the whole check and may send the offer.
    SocketRequestHooks::Get().setGetUnitSkillConditionPopup = &SetGetUnitSkillConditionPopup;
}

}  // namespace ConditionOffers

// A craft that made a piece for one unit names the piece.
TOV_CONTENT_CALL("CFunc.SetGetEquipConditionPopup", [](const SocketJSONObject::Ptr& a) {
    // Without an equipment ID the call does nothing, rather than looking up ID 0.
    if (a && a->IsObject() && a->HasField("equipId"))
        ConditionOffers::SetGetEquipConditionPopup(a->GetFieldInt("equipId", 0));
});

// The battle end replies pass the battle's result; the battle itself is the player's record.
TOV_CONTENT_CALL("CFunc.SetBattleEndConditionPopup", [](const SocketJSONObject::Ptr& a) {
    // Only a real boolean true counts as a win; a missing field or another type is taken as a
    // loss.
    const bool isWin = a && a->IsObject() && a->HasField("isWin") && a->GetField("isWin")->IsBool() &&
                       a->GetField("isWin")->b();
    qoTables* t = RPro::LT();
    // A null battle record is allowed here, because the check returns on it at once.
    ConditionOffers::SetBattleEndConditionPopup(t ? t->BattleBeginInfo.get() : nullptr, isWin);
});
