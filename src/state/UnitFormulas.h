// The shared unit operations the unit, spell and item views are drawn from, beside UnitStat's
// stats and power: asset and sprite names of units, items and grades, the best owned item for a
// slot, growth refusals and their texts, the per-player new and ready-to-level marks, unit voice
// lines, and the battle power of another player's deck. These are the game's CFunc operations of
// the same names; none draws anything (the widget fillers are in ui/widgets/UnitIconWidgets).
//
// Missing rows give the documented empty answer after the documented log. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "data/UnitDataBase.h"
#include "state/BattlePowerExtraInfo.h"
#include "engine/Math.h"

class SocketJSONObject;
struct AIMonsterData;

namespace qoDB {
class BattleUserSkill;
class BattleUserUnit;
class EquipmentItem;
class LevelupCheckForm;
class SpellImprintingCheckForm;
class Unitinfo;
}  // namespace qoDB

class UnitFormulas {
public:
    UnitFormulas() = delete;

    // ---- battle power of a deck that is not the player's ----
    static int32_t GetBattlePowerPointBattleSkills(const std::vector<std::shared_ptr<qoDB::BattleUserSkill>>& skills);
    // Each unit with its daily-dungeon state (by unit id, the last match) or else its guild-war
    // state, plus the spells.
    static int32_t GetSlotPowerPointOther(const std::vector<std::shared_ptr<qoDB::BattleUserUnit>>& units,
                                          const std::vector<std::shared_ptr<qoDB::BattleUserSkill>>& skills,
                                          bool isBmode,
                                          const std::vector<std::shared_ptr<qoDB::DailyUnitInfo>>* dailyUnits,
                                          const std::vector<std::shared_ptr<qoDB::GuildBattleUnitInfo>>* gbUnitInfos);

    // ---- names ----
    // The sprite of a reward item; "" (after the error line) when the type has none or the row
    // is missing; a missing equipment row gives the fallback "Item01".
    static std::string GetItemSprite(EUtil::ItemType itemType, int32_t id);
    struct ItemRef {
        std::string rootstr = "{0}";  // the icon asset name's format
        std::string icon;
        EUtil::Rarity rarity = EUtil::Rarity::None;
        std::string name;  // text key
    };
    static ItemRef GetItemRef(EUtil::ItemType itemType, int32_t itemID);
    static bool IsEventCurrency(int32_t itemID) { return itemID >= 100 && itemID <= 140; }
    static bool IsEventCurrencyPreviewItem(int32_t itemID) { return itemID >= 400 && itemID <= 500; }
    static std::string GetRaritySpriteName(EUtil::Rarity rType);
    // Grade words and grade sprites; values other than Normal..Legend read as Normal, except
    // the spell card and piece sprites, which are "" (after an error line).
    static std::string GetRarityString(EUtil::Rarity rarity);
    static std::string GetRarityStringColor(EUtil::Rarity rarity);
    static std::string GetRaritySkillSprite(EUtil::Rarity rarity);
    static std::string GetRarityUnitSprite(EUtil::Rarity rarity);
    static std::string GetRarityIconSpriteName(EUtil::Rarity rarity);
    static std::string GetRarityStoneIconSpriteName(EUtil::Rarity rarity);
    static std::string GetJobTypeSpriteName(EUtil::UnitJobType jobType);
    // The icon GetTextureJobType loads: NONE shows the leader's.
    static std::string GetJobTypeTextureName(EUtil::UnitJobType jobType, bool isDis);
    // The engrave mark's icon; "" when the mark is hidden (engrave below 1).
    static std::string GetSkillImprintingName(int32_t engrave, bool dis);
    // The icon of a player portrait (a unit's or costume's small icon); "" when the id is
    // neither. An id below 1 is the configured initial portrait.
    static std::string GetPortraitIconName(int32_t portrait, bool isDis, bool* isCostume = nullptr);
    static std::string GetUnitIconString(int32_t unitId, EUtil::CostumeCheck costumeCheck, int32_t costumeId,
                                         bool isMonster, const std::string& add);
    static std::string GetChGradeName(int32_t grade, bool isDis);
    static std::string GetNumber_0_Code(int64_t number, int32_t count);
    static int32_t GetIntDigit(int32_t num, int32_t digitCount);
    // The grade a fair match sets every unit to, whatever its rarity.
    static int32_t GetFairGrade(EUtil::Rarity rarity, bool isLeader);

    // ---- monsters (none or 0, after an error line, for a monster without a row) ----
    // The unit row of a unit, or the unit part of a monster's row (monsters are not in the unit table).
    static std::optional<UnitMetaData> GetUnitOrMonsterMetaData(int32_t id, bool isMonster);
    // The unit part of the monster's row; none without one.
    static std::optional<UnitMetaData> GetMonsterUnitModel(int32_t monsterId);
    static std::optional<UnitStatRTData> GetMonsterUnitStatRTData(int32_t monsterId);
    static int32_t GetMonsterUnitOriginId(int32_t monsterId);
    static std::optional<UnitStatData> GetMonsterStatData(int32_t monsterId);
    // Slot index + 1 (index 0 to 4) of the line-up: its monster, grade and position; any other
    // index leaves the three as they were.
    static void GetEnemyDataUnitInfo(const AIMonsterData& data, int32_t index, int32_t& unitId, int32_t& grade,
                                     int32_t& pos);

    // ---- equipment ----
    // The inventory item that beats what the unit wears in the slot (higher score, or equal
    // score and higher rarity; the first of equals); none when nothing does.
    static std::shared_ptr<qoDB::EquipmentItem> GetBestUnitInventory(EUtil::EquipmentType type, int32_t unitId);

    // ---- growth refusals ----
    static EUtil::UpgradeImpossibleType TotalUpgradeCheck(const qoDB::LevelupCheckForm& form);
    static std::string UpgradeImpossibleStr(EUtil::UpgradeType upgradeType, EUtil::UpgradeImpossibleType impossibleType);
    // What is lacking, as (item type, id) pairs for the acquisition guide.
    static std::vector<std::pair<EUtil::ItemType, int32_t>> UpgradeImpossibleConditions(
        EUtil::UpgradeType upgradeType, EUtil::UpgradeImpossibleType impossibleType, int32_t id);
    // The unit's next level: its cost and what the player holds.
    static qoDB::LevelupCheckForm GetUnitLevelUpData(int32_t unitId, int32_t unitLv, bool isCurrentInfo);
    static int32_t GetUpgradeItemCount(int32_t itemId);
    // The spell's next level: its cost and what the player holds.
    static qoDB::SpellImprintingCheckForm GetSkillUpgradeData(int32_t id, int32_t level);

    // ---- piece progress (the need of the next step and where the unit or spell stands) ----
    // Levels that cost no pieces are passed over: the need is that of the first level that does.
    static void GetUnitUpgradeDataSimple(int32_t unitId, int32_t curLevel, int32_t curPieceCount,
                                         EUtil::UpGradeSimpleType& upgradeType, int32_t& needPieceCount);
    // A missing elevate row logs and leaves both outputs as they were.
    static void GetUnitElevateDataSimple(int32_t unitId, int32_t curGrade, int32_t curPieceCount,
                                         EUtil::UpGradeSimpleType& upgradeType, int32_t& needPieceCount);
    static void GetSkillUpgradeDataSimple(int32_t id, int32_t curLevel, int32_t curPieceCount,
                                          EUtil::UpGradeSimpleType& upgradeType, int32_t& needPieceCount);

    // ---- readiness ----
    // The owned unit can take its next level now: the account level allows it, its pieces
    // suffice and, below level 5, the first material does (gold plays no part here).
    static bool IsUnitUpgrade(const qoDB::Unitinfo& unit);
    // Marks every ready unit of the player that is not marked yet, in both mark lists.
    static void CheckUnitUpgrade();
    // The level a unit has when obtained (the obtain row's next level); 0 without that row.
    static int32_t UnitBornGrade(int32_t unitId);
    // isCurrent: the unit is not obtained yet; else it has just been obtained.
    static bool IsFirstUnitUpgrade(const qoDB::Unitinfo& unit, bool isCurrent);
    // The owned level (the last record with the id); 0 without one.
    static int32_t GetUnitLevelUp(int32_t unitId);
    static int32_t GetSkillLevelUp(int32_t skillId);
    // A reply's new amounts of upgrade items ("itemId", "freeAmount", "paidAmount").
    static void SetUpgradeItem(const SocketJSONObject* obj);
    static void SetUpgradeItems(const SocketJSONObject* arr);
    // Money prices (Iap) always pass; else the player's total of the currency covers value.
    static bool GetCurrencyAmountCheck(int32_t currencyItemId, int64_t value);
    // The account level of an experience; 1 without a row.
    static int32_t GetLevel(int32_t exp);

    // ---- formation badge ----
    static bool IsNewFormation();
    static bool CheckDeckNewSkill(int32_t deckIndex);
    static bool CheckNewLeader();
    static bool CheckNewCh();
    // Some unworn item was created after the player last viewed the inventory. Neither date is
    // ever sent or set, so nothing counts as new until one is.
    static bool IsNewInventoryItem();

    // ---- symbols ----
    // The symbol's localized name; "" for 0 or a symbol without a row.
    static std::string GetSymbolText(int32_t id);
    // The localized name of a symbol dungeon's type; the empty key's text for other values.
    static std::string GetSymbolDungeonType(EUtil::SymbolDungeonType type);
    static constexpr const char* kSymbolDungeonKeys[] = {"Dat_Symbol_Name_01", "Dat_Symbol_Name_02",
                                                         "Dat_Symbol_Name_03", "Dat_Symbol_Name_04",
                                                         "Dat_Symbol_Name_05"};
    // The localized name of the symbol tower itself ("Txt_Symbol_Tower_..."); likewise outside the five.
    static std::string GetSymbolDungeonTypeName(EUtil::SymbolDungeonType type);
    static std::string GetChMainMission(int32_t unitId);

    // ---- per-player marks (the local settings store, keyed by the player's member id) ----
    static bool IsFormaionUpgradeId(int32_t id, bool isUnit);
    static void SetFormaionUpgradeId(int32_t newId, bool isNew, bool isUnit);
    static bool IsFormationNoticeId(int32_t id, bool isUnit);
    static void SetFormationNoticeId(int32_t newId, bool isNew, bool isUnit);
    static bool IsStoryCostumeId(int32_t costumeId);
    static void SetStoryCostumeId(int32_t decoId, bool isNew);
    static void ClearFormationNotice(std::vector<int32_t> ids, bool isUnit);
    // Every emblem of the player loses its new mark.
    static void ClearFormationEmblemNotice();
    // The two records name another unit or another costume.
    static bool IsUnitChange(const qoDB::Unitinfo& a, const qoDB::Unitinfo& b);
    // The unit direction from one point to another (zero for the same point).
    static engine::Vector3 GetDirectionVector(const engine::Vector3& from, const engine::Vector3& to);

    // ---- story and voice ----
    static std::optional<UnitStoryMetaData> GetUnitStoryData(int32_t unitId, EUtil::CostumeCheck costumeCheck,
                                                             int32_t costumeId, bool isMonster);
    static std::string GetUnitStoryMetaDialogue(EUtil::DialogueType dialogueType, const UnitStoryMetaData& story);
    // Splits the line of the dialogue type into animation, sound and subtitle; what a line does
    // not give is left as it was (an empty key empties sound and story).
    static void GetUnitStoryData(const UnitStoryMetaData& story, EUtil::DialogueType dialogueType,
                                 std::string& aniName, std::string& sound, std::string& storyText, bool isSub);
    // The player's unit (with the costume it wears).
    static void GetMyUnitStoryData(int32_t unitID, EUtil::CostumeCheck costumeCheck, EUtil::DialogueType dialogueType,
                                   std::string& aniName, std::string& sound, std::string& storyText, bool isSub);
};
