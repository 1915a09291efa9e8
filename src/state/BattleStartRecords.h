// The records a battle starts from besides its descriptor: the per-mode extras of the battle
// being entered (ExtraBattleInfo), the start settings kept in the player state (StartStageInfo),
// the next battle scene (SceneLoadingInfo), a unit's start ratios (qoDB::BattleUnitStartInfo), and
// the deck units and skills of other players and enemies as the server sends them
// (BattleUserUnit, BattleUserSkill). Plain records of the main thread.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DotNetDictionary.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleEnums.h"
#include "sound/SoundManager.h"
#include "enums/BattleClientEnums.h"
#include "enums/ContentEnums.h"
#include "enums/SocialEnums.h"
#include "enums/UnitEnums.h"
#include "data/DungeonDataBase.h"
#include "data/SkillDataBase.h"
#include "data/StoryDataBase.h"
#include "data/RecordFields.h"
#include "state/UserDeckSlot.h"

namespace qoDB {

class EquipmentItem;
class DailyUnitInfo;
class Unitinfo;
class DailyDungeonInfo;
class StoryHardInfoStageData;
// Records of the arena, guild and raid replies.
class ColosseumDataRe;
class AsyncEnemyUserSimpleData;
class MayhemArenaInitData;
class UserGuildRaidBossData;
class UserArenaRecordData;
class MyPremiumArenaData;
class NoSpellArenaData;
class FairArenaEventData;
class WorldRaidSeason;
class TC_GuildBattleCampBase;

// One unit's state at battle start (not the descriptor's BattleCommon::BattleUnitStartInfo).
class BattleUnitStartInfo {
public:
    bool IsEnemy = false;
    int32_t UnitID = 0;
    double HpRatio = 1.0;
    double SkillCountRatio = 0.0;

    // Ceiling of the ratio times the maximum.
    int32_t GetHp(int32_t maxHp) const;
    int32_t GetSkillCount(int32_t maxSkillCount) const;
};

// The mode-specific extras of one battle; only the fields of the battle's mode are set.
class ExtraBattleInfo {
public:
    std::optional<std::vector<qoDB::BattleUnitStartInfo>> UnitStartInfos;
    std::shared_ptr<const ::StoryPveReduceLevelData> StoryPveReduceLevelData;
    std::optional<::StoryPveIncreaceLevelData> StoryPveIncreaseLevelData;
    std::optional<::WeeklyDungeonData> WeeklyDungeonInfo;
    std::optional<::CharacterStoryData> CharacterStoryData;
    std::optional<::CharacterStageData> CharacterStageData;
    // The collection screen's entry and row, the guild-raid stage row: kept as their owners give them.
    std::any CollectionInfo;
    std::any CollectionData;
    std::vector<std::shared_ptr<qoDB::UnitPosSlot>> MyUnitSlot;
    std::shared_ptr<qoDB::ColosseumDataRe> AsyncPvpMyUserData;
    std::shared_ptr<qoDB::AsyncEnemyUserSimpleData> AsyncEnemyUserSimpleData;
    std::shared_ptr<qoDB::MayhemArenaInitData> MayhemArenaInitData;
    std::optional<::TowerDungeonData> TowerDungeonData;
    std::any GuildRaidStageData;
    std::optional<::SymbolDungeonData> SymbolDungeonData;
    std::shared_ptr<qoDB::UserGuildRaidBossData> GuildRaidBoss;
    std::shared_ptr<qoDB::DailyDungeonInfo> DailyDungeonInfo;
    std::shared_ptr<qoDB::UserArenaRecordData> ReplayUIData;
    std::shared_ptr<qoDB::MyPremiumArenaData> AdvanceArenaData;
    std::shared_ptr<qoDB::NoSpellArenaData> NoSpellArenaData;
    std::shared_ptr<qoDB::FairArenaEventData> FairArenaEventData;
    std::shared_ptr<qoDB::WorldRaidSeason> WorldRaidData;
    std::optional<std::vector<std::shared_ptr<qoDB::StoryHardInfoStageData>>> StoryHardInfoStageData;
    std::shared_ptr<qoDB::TC_GuildBattleCampBase> GuildBattleEnemyCampData;
    std::optional<std::vector<::SkillBuffData>> BuffList;
    std::optional<std::string> StartCutScene;
    std::optional<std::string> EndCutScene;
    std::optional<std::string> TitleKey;
    std::optional<std::string> EpKey;
    bool IsStoryPvENormalMode = true;
    bool IsRepeatPvE = false;
    int32_t StarCount = 0;
    int32_t StroyPvEId = 0;
    int32_t battleKey = 0;
    EUtil::CustomBattleWait CustomBattleWait = EUtil::CustomBattleWait::NoWait;

    // Whether the start (bStart) or end cut scene is set and not empty.
    bool HasCutScene(bool bStart) const;
};

// The rules every mode predicate shares (the record of the battle and the start settings).
struct GameModeRules {
    // The modes the real-time battle plays: 14, 15, 16, 18, 21 and 80 (one rule, beside GameMode).
    static bool IsBMode(::GameMode mode) { return ::IsBMode(mode); }
    // The modes played on the game server: 1, 12, 19 and 22.
    static bool IsRealTimePvP(::GameMode mode);
    static bool IsPVE(::GameMode mode);
    static bool IsStoryPVE(::GameMode mode);
};

// Battle-start settings kept in the player state.
class StartStageInfo {
public:
    int32_t aiID = 0;
    int32_t trainingID = 0;
    EUtil::SI UnitSlot = EUtil::SI::UnitStage;
    EUtil::SI SkillSlot = EUtil::SI::SkillStage;
    ::GameMode GameMode = ::GameMode::None;
    int32_t MyTeamIndex = 1;
    int32_t ArenaGrade = 1;
    int32_t EnemyTeamIndex = 2;
    int32_t FirstAttackerID = 0;
    bool IsFirstAttack = true;
    int32_t StartSP = 0;
    int32_t CurrentPhase = 0;
    int32_t CurrentTurn = 0;
    int32_t MyScore = 0;
    int32_t EnemyScore = 0;
    EUtil::FriendshipGameType SocialGameType = EUtil::FriendshipGameType::NONE;
    EUtil::ChampionsGameViewType ChampionsGameViewType = EUtil::ChampionsGameViewType::NONE;
    bool IsChampionsMyHost = false;
    std::shared_ptr<qoDB::ExtraBattleInfo> ExtraBattleInfo;
    std::optional<::WeeklyDungeonData> WeeklyDungeonInfo;

    bool IsPVE() const { return GameModeRules::IsPVE(GameMode); }
    bool IsRealTimePvP() const { return GameModeRules::IsRealTimePvP(GameMode); }
    bool IsStoryPVE() const { return GameModeRules::IsStoryPVE(GameMode); }
    // Only 2 and 14 (narrower than the battle record's rule).
    bool IsAsyncPvp() const;
    bool IsChampionsView() const;
    bool IsChampionsGame() const;
    void ResetSocialInfo();
    bool IsCutScene(bool bStart) const;
};

// The next battle scene.
class SceneLoadingInfo {
public:
    std::string sceneName;
    std::string mapName;
    int32_t cameraOption = 0;
    CM_SOUND Bgm{};
};

class Unitinfo;
class Skill;
class Leader;

// Entries of the battle lists a deck converts to.
class BattleUnit {
public:
    int32_t TeamIndex = 0;
    int32_t Pos = 0;
    std::shared_ptr<qoDB::Unitinfo> info;
    std::shared_ptr<qoDB::BattleUnitStartInfo> StartInfo;
};
class BattleSkill {
public:
    int32_t TeamIndex = 0;
    int32_t Pos = 0;
    std::shared_ptr<qoDB::Skill> info;
};
class BattleLeader {
public:
    int32_t TeamIndex = 0;
    std::shared_ptr<qoDB::Leader> info;
};

// A deck unit of another player or of an enemy.
class BattleUserUnit {
public:
    qoDB::UnitSlotInfo unitSlots;
    std::vector<std::shared_ptr<EquipmentItem>> equipItems;
    int32_t Costume = 0;

    // Takes the daily unit's position, id, grade, level, costume and equipment items.
    void SetUnitInfo(const DailyUnitInfo& info);
    // "pos", "unit", "grade", "level" and the array "equip" required, "costume" optional;
    // RecordParseError (and no change) when one is missing or unreadable.
    void SetUnitInfo(const SocketJSONObject& data);
    std::shared_ptr<EquipmentItem> GetEquipmentItemFromType(EUtil::EquipmentType type) const;
    // The unit record of this deck unit: the slot's id (as its record id too), level, grade,
    // position and sync, the costume and the equipment items by slot kind; nothing of the
    // player's own record of the unit.
    std::shared_ptr<Unitinfo> CardUnitInfo() const;
    // One entry per item by its slot kind; none (after an error line) when two items share one.
    std::optional<base::DotNetDictionary<EUtil::EquipmentType, std::shared_ptr<EquipmentItem>>>
    GetEquipmentItemToDictionary() const;
};

// A deck skill of another player or of an enemy.
class BattleUserSkill {
public:
    int32_t skillId = 0;
    int32_t pos = 0;
    int32_t grade = 0;
    int32_t level = 0;
    int32_t engrave = 0;

    // "skill" (else "skillId") when present; "pos", "grade", "level" required; "engrave" when
    // present. RecordParseError (and no change) on a missing or unreadable required key.
    void SetInfo(const SocketJSONObject& data);
};

class BattleBeginInfo;

// What the battle rules read of the battle being entered (their context's BattleBegin): the
// local team (First when the record names none), the story modifiers and the daily run's units
// with their buffs. The guild-war camp buffs come with the guild-war records.
BattleCommon::BattleBeginRecord ToBattleBeginRecord(const BattleBeginInfo& info);

}  // namespace qoDB
