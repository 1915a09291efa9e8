// CFunc's item helpers: the rarity sort orders of unit, spell and equipment rows, the
// collection-history check of an item. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "enums/EnumDecls.h"

struct UnitMetaData;
struct SkillData;
struct EquipmentData;

namespace CFunc {

// Comparisons for a stable sort (negative, 0 or positive). Ascending puts the higher rarity
// first, Desending the lower.
int32_t UnitRarityCompareAscending(const UnitMetaData& left, const UnitMetaData& right);
int32_t UnitRarityCompareDesending(const UnitMetaData& left, const UnitMetaData& right);
int32_t SkillRarityCompareAscending(const SkillData& left, const SkillData& right);
int32_t SkillRarityCompareDesending(const SkillData& left, const SkillData& right);
int32_t EquipRarityCompareAscending(const EquipmentData& left, const EquipmentData& right);
int32_t EquipRarityCompareDesending(const EquipmentData& left, const EquipmentData& right);

// The player's collection history holds the item: equipment by its row's original id and level,
// spell pieces at grade 0, unit pieces as given; any other type never.
bool HaveCollectionItem(EUtil::ItemType type, int32_t itemId, int32_t level, int32_t grade);

// The player's state meets a tutorial's end condition: unit val1 owned at grade val2 or at level
// val2 or more, spell val1 owned at level val2, no equipment val1 owned, tutorial val1 completed.
// A unit or spell known only by its pieces is not owned; any other condition is false.
bool CheckUserCondition(EUtil::UserCheckCondition con, int32_t val1, int32_t val2);

// The normal story stage's label "{kingdom}-{number}", or the empty text for any other id.
std::string GetMainStoryIndex(int32_t lastPVEIndex);

// A mission's description: the localized format of descId filled by the category's rule (counts
// with thousands separators, a story stage as its label, a symbol dungeon as its floor).
std::string GetMEnumString(EUtil::MissionCategory category, const std::string& descId, int32_t param, int32_t count);

// The item type of the guild slot machine's item; 0, after an error line, for an item the guild
// table lacks.
int32_t GetSlotMItemType(int32_t ItemId);

}  // namespace CFunc
