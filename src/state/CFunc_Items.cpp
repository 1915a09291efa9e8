/*
 * Answers questions about the player and the content tables for sorting, tutorial conditions, the
 * album and mission texts. The six comparers all reduce to RarityOrder, with its arguments swapped
 * to turn the direction. The player checks read the qoTables from RPro::LT() and answer false when
 * there is none. GetMEnumString first tries the numeric ranges of CountAndParam, then a switch by
 * category, which takes main story labels from GetMainStoryIndex.
 */
#include "state/CFunc_Items.h"

#include <string>

#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "enums/SystemEnums.h"
#include "data/DungeonDataBase.h"
#include "data/GuildDataBase.h"
#include "data/qoLocalization.h"
#include "core/CFunc.h"
#include "data/EquipmentDataBase.h"
#include "data/SkillDataBase.h"
#include "data/StoryDataBase.h"
#include "data/UnitDataBase.h"
#include "diagnostics/Debug.h"
#include "state/StoryProgress.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/EquipmentItem.h"
#include "state/qoTables.h"

namespace {

// Compares the enums' underlying numbers. For an Ascending comparer, a left of 2 and a right of 4
// arrive here as (4, 2), which gives 1 and puts the right row first.
int32_t RarityOrder(EUtil::Rarity a, EUtil::Rarity b) {
    const auto x = static_cast<int32_t>(a), y = static_cast<int32_t>(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

}  // namespace

int32_t CFunc::UnitRarityCompareAscending(const UnitMetaData& left, const UnitMetaData& right) {
    return RarityOrder(right.Rarity, left.Rarity);
}

int32_t CFunc::UnitRarityCompareDesending(const UnitMetaData& left, const UnitMetaData& right) {
    return RarityOrder(left.Rarity, right.Rarity);
}

int32_t CFunc::SkillRarityCompareAscending(const SkillData& left, const SkillData& right) {
    // The rarity is not read from the row; it comes from UnitStat by skill ID, so each comparison
    // costs two lookups.
    return RarityOrder(UnitStat::GetSkillRarity(right.ID), UnitStat::GetSkillRarity(left.ID));
}

int32_t CFunc::SkillRarityCompareDesending(const SkillData& left, const SkillData& right) {
    return RarityOrder(UnitStat::GetSkillRarity(left.ID), UnitStat::GetSkillRarity(right.ID));
}

int32_t CFunc::EquipRarityCompareAscending(const EquipmentData& left, const EquipmentData& right) {
    return RarityOrder(right.Rarity, left.Rarity);
}

int32_t CFunc::EquipRarityCompareDesending(const EquipmentData& left, const EquipmentData& right) {
    return RarityOrder(left.Rarity, right.Rarity);
}

bool CFunc::CheckUserCondition(EUtil::UserCheckCondition con, int32_t val1, int32_t val2) {
    const qoTables* t = RPro::LT();
    // Without player state every condition fails, NotHaveEquip included, so a false there does not
    // prove that the equipment is owned.
    if (!t) return false;
    switch (con) {
        case EUtil::UserCheckCondition::UnitGrade: {
            const auto unit = t->GetUnit(val1);
            return unit && unit->Level > 0 && unit->Grade == val2;
        }
        case EUtil::UserCheckCondition::SkillImprinting: {
            const auto skill = t->GetMySkill(val1);
            // The Level > 0 test matters when val2 is 0: a skill at level 0 would otherwise match
            // it.
            return skill && skill->Level > 0 && skill->Level == val2;
        }
        case EUtil::UserCheckCondition::NotHaveEquip:
            return t->GetEquipmentItem(val1) == nullptr;
        case EUtil::UserCheckCondition::AlreadyTutorial:
            if (!t->CompleteTutorials) return false;
            for (int32_t id : *t->CompleteTutorials)
                if (id == val1) return true;
            return false;
        case EUtil::UserCheckCondition::UnitLevel: {
            const auto unit = t->GetUnit(val1);
            return unit && unit->Level > 0 && unit->Level >= val2;
        }
    }
    return false;
}

bool CFunc::HaveCollectionItem(EUtil::ItemType type, int32_t itemId, int32_t level, int32_t grade) {
    const qoTables* t = RPro::LT();
    if (!t) return false;
    switch (type) {
        case EUtil::ItemType::EquipItem: {
            if (!EquipmentDataBase::HasInstance()) return false;
            const auto row = EquipmentDataBase::I().GetEquipmentData(itemId);
            // The level argument is not used for equipment: the row of itemId supplies the
            // original id and the level, and only grade comes from the caller.
            return row && t->IsAlbumHistory_ConditionCheck(type, row->OriginalID, row->Level, grade);
        }
        case EUtil::ItemType::SkillPiece:
            return t->IsAlbumHistory_ConditionCheck(type, itemId, level, 0);
        case EUtil::ItemType::UnitPiece:
            return t->IsAlbumHistory_ConditionCheck(type, itemId, level, grade);
        default:
            return false;
    }
}

std::string CFunc::GetMainStoryIndex(int32_t lastPVEIndex) {
    if (!StoryDataBase::HasInstance()) return {};
    const auto row = StoryDataBase::GetNormalStoryPvE(lastPVEIndex);
    return row ? StoryProgress::StageLabel(row->kingdom, lastPVEIndex) : std::string();
}

namespace {

// The counter and total categories: the count with separators, then the parameter.
bool CountAndParam(int32_t c) {
    // The ranges are raw values of MissionCategory, so renumbering the enum changes which texts
    // are built this way. The gaps count too: 27 and 35 return false and go on to the switch in
    // GetMEnumString.
    return (c >= 1 && c <= 26) || (c >= 28 && c <= 34) || c == 36 || c == 37 || (c >= 62 && c <= 66) ||
           (c >= 166 && c <= 169);
}

}  // namespace

std::string CFunc::GetMEnumString(EUtil::MissionCategory category, const std::string& descId, int32_t param,
                                  int32_t count) {
    using MC = EUtil::MissionCategory;
    const std::string format = qoLocalization::Get(descId);
    const int32_t c = static_cast<int32_t>(category);
    // This runs before the switch, so a category in the ranges never reaches a case below. With
    // count 1500 and param 3 the format receives the separated count first and the plain 3 second.
    if (CountAndParam(c)) return qoLocalization::FormatOrText(format, CFunc::T(count), param);
    switch (category) {
        case MC::STAGE_MAIN_CLEAR: {
            const std::string label = GetMainStoryIndex(param);
            // A stage without a row has an empty label; the break then leads to the last return,
            // which passes the raw param instead.
            if (!label.empty()) return qoLocalization::FormatOrText(format, label);
            break;
        }
        case MC::PVE_HARD_CLEAR_STAGE:
            if (StoryDataBase::HasInstance())
                if (const auto hard = StoryDataBase::GetHardStoryPvE(param))
                    return qoLocalization::FormatOrText(format, StoryProgress::StageLabel(hard->kingdom, param));
            break;
        case MC::SYMBOL_TOWER_DESTORY_CLEAR:
        case MC::SYMBOL_TOWER_HOLY_CLEAR:
        case MC::SYMBOL_TOWER_DARK_CLEAR:
        case MC::SYMBOL_TOWER_PROTECT_CLEAR:
        case MC::SYMBOL_TOWER_WILD_CLEAR: {
            const auto dungeon =
                BattleDataBase::HasInstance() ? BattleDataBase::I().GetSymbolDungeonDataFromId(param) : std::nullopt;
            return dungeon ? qoLocalization::FormatOrText(format, dungeon->Floor) : format;
        }
        case MC::GUIDE_ALL_CLEAR:
            if (param == -1) return format;
            break;
        case MC::COLOSSEUM_ACHIEVE_TIER:
        case MC::PremiumARENA_ACHIEVE_TIER:
        case MC::GEM_PURCHASE_PARAM1:
        case MC::GEM_PURCHASE_PARAM2:
            return format;
        case MC::TOWER_CLEAR:
            return qoLocalization::FormatOrText(format, CFunc::T(param));
        default:
            // Here param comes before count, the reverse of the CountAndParam order. A param of 0
            // or less is dropped and count takes the first place: param 0 with count 20 passes
            // just the 20.
            return param > 0 ? qoLocalization::FormatOrText(format, CFunc::T(param), CFunc::T(count))
                             : qoLocalization::FormatOrText(format, CFunc::T(count));
    }
    return qoLocalization::FormatOrText(format, param);
}

int32_t CFunc::GetSlotMItemType(int32_t ItemId) {
    const auto row = GuildDataBase::HasInstance() ? GuildDataBase::I().GetGuildSlotItemData(ItemId) : std::nullopt;
    if (row) return row->itemType;
    Debug::LogError("GetSlotMItemType: no slot item " + std::to_string(ItemId));
    return 0;
}
