// Condition offers: a time-limited package the shop table ties to a moment (a battle won or lost
// in a stage or dungeon, a currency lacking, a unit, spell or equipment obtained, levelled or
// upgraded). These checks find the moment's offer row, ask the game server to open it
// ("popup:add") and remember per day which offers the player chose not to see again. The reply
// queues the lobby step that opens UIStoreConditionPackagePopup.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/EnumDecls.h"

struct ConditionPopupData;
class CustomEvent;
namespace qoDB {
class BattleBeginInfo;
}

namespace ConditionOffers {

using Row = std::shared_ptr<ConditionPopupData>;

// The first of the rows that is not hidden for today, or none.
Row FirstShown(const std::vector<Row>& rows);
// The offer row of a moment (step one of a chain, every value equal), skipping today's hidden ones.
Row Match(EUtil::ConditionPopupCondition con, EUtil::ConditionPopupValue type, int32_t contentId, int32_t conValue,
          int32_t itemID);

// The end of a battle: story stages, daily and weekly dungeons and the tower have offers.
void SetBattleEndConditionPopup(const qoDB::BattleBeginInfo* info, bool isWin);
// A unit or spell obtained, a unit, spell or equipment levelled or upgraded (a UnitSkillLevelUpEvent).
void SetGetUnitSkillConditionPopup(const std::shared_ptr<CustomEvent>& ev, EUtil::SendGetUnitSkill_Source source);
// Whether a level or grade change should look for an offer: a waiting history entry, or a level
// or grade the album has not reached yet. Other step kinds: false.
bool PackageSubCheck(int32_t eventType, int32_t id, int32_t value);
void SetGetEquipConditionPopup(int32_t equipID);
// A purchase or upgrade failed for lack of a currency (only currencies, item type 1, have offers).
void SetCurrencyConditionPopup(int32_t itemType, int32_t id);

// The not-today memory, per player. The key carries the full date, so a flag set on the 5th does
// not hide the offer on the 5th of a later month.
std::string DayNoticeKey(int32_t id, const base::DateTime& today);
bool GetConditionDayNoticeLocalMemory(int32_t id);
void SetConditionDayNoticeLocalMemory(bool noShow, int32_t id);

// The checks other layers call through their hooks.
void WireHooks();

}  // namespace ConditionOffers
