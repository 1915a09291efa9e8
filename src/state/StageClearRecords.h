// What a finished battle and the story progress leave behind: the summary of a battle end
// (StageCompleteInfo, handed to the result screen), the hard-story state of a chapter with its
// reward and stage records, the kingdom reward flags, the player's last opened stage, and a few
// small stage, training and tutorial records. Parsers build a local record and hand it out
// whole; a required key that is absent or unreadable throws RecordParseError. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "battle/rules/BattleEnums.h"
#include "enums/BattleClientEnums.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "data/RecordFields.h"

namespace qoDB {

class Box;
class ItemInfo;
class InGameReward;
class CollectItemInfo;

// The summary of a finished battle; each battle end fills its own fields.
class StageCompleteInfo {
public:
    int32_t AddArenaPoint = 0;
    int32_t BeforeArenaPoint = 0;
    int32_t Rank = 0;
    int32_t RankRate = 0;
    int32_t Tier = 0;
    int32_t WinStack = 0;
    int32_t WinStackPoint = 0;
    int32_t MyScore = 0;
    int32_t Star = 0;
    int32_t MyUnitNums = 0;
    int32_t EnemyUnitNums = 0;
    int32_t EnemyScore = 0;
    int32_t AddTrohpy = 0;
    int32_t Exp = 0;
    int32_t Gold = 0;
    int32_t AddGem = 0;
    int32_t AddGold = 0;
    int32_t AddEventGold = 0;
    int32_t AddEventMedal = 0;
    int32_t AddEventBox = 0;
    int32_t AddHotTimeExp = 0;
    int64_t GuildRaidBestDamage = 0;
    int64_t WorldRaidBestDamage = 0;
    std::shared_ptr<Box> AddBox;
    std::vector<std::shared_ptr<ItemInfo>> AddItemInfos;
    std::vector<std::shared_ptr<CollectItemInfo>> CollectItemInfos;
    EUtil::GameResult GameDecisionType = EUtil::GameResult::None;
    EUtil::GameEndType GameEndType = EUtil::GameEndType::None;
    ::GameMode eBeforeGameMode = ::GameMode::None;
    int32_t MyBattleScore = 0;
    int32_t EnemyBattleScore = 0;
};

// A play counter of hard-story content.
class StoryHardCount {
public:
    // "total", "count", "limit" (0 when absent); none reads all 0.
    static StoryHardCount Read(const JsonPtr& data);
    int32_t total = 0;
    int32_t count = 0;
    int32_t limit = 0;
};

class StoryHardInfoRewardData {
public:
    // "scores" (object) and the required array "seqs"; none reads the empty record.
    static StoryHardInfoRewardData Read(const JsonPtr& data);
    StoryHardCount storyHardCount;  // total: the stars collected in the chapter
    std::vector<int32_t> seqs;      // the star rewards received
};

class StoryHardInfoStageData {
public:
    // Reads the stage with its reward preview: the special rewards marked and appended, event
    // currencies dropped, then special first, event-currency ids next, then by item type.
    static std::shared_ptr<StoryHardInfoStageData> Read(const JsonPtr& data);
    int32_t id = 0;
    EUtil::HardModeStageStatus status = EUtil::HardModeStageStatus::NotFinish;
    int32_t score = 0;
    StoryHardCount storyHardCount;
    std::vector<std::shared_ptr<InGameReward>> rewardPreview;
};

class StoryHardInfoData {
public:
    static std::shared_ptr<StoryHardInfoData> Read(const JsonPtr& data);
    int32_t kingdom = 0;
    int32_t selectStageId = 0;
    StoryHardInfoRewardData storyHardInfoReward;
    std::vector<std::shared_ptr<StoryHardInfoStageData>> storyHardInfoStages;
};

class KingdomRewardData {
public:
    KingdomRewardData() = default;
    KingdomRewardData(int32_t kingdom_, bool isReceieved_) : kingdom(kingdom_), isReceieved(isReceieved_) {}
    // "kingdom" and "reward" required; received only when "reward" is 1.
    static std::shared_ptr<KingdomRewardData> Read(const SocketJSONObject& data);
    int32_t kingdom = 0;
    bool isReceieved = false;
};

class UserLastStageInfo {
public:
    // "stageId", "clear" (1: cleared) and "openedAtUtc" required.
    static std::shared_ptr<UserLastStageInfo> Read(const SocketJSONObject& data);
    int32_t StageID = 0;
    bool IsClear = false;
    base::DateTime OpenedTime;
};

class Stage {
public:
    int32_t StageID = 0;
    int32_t Score = 0;
};

class TrainingInfo {
public:
    int32_t ID = 0, Arena = 0, AiMonsterID = 0;
    std::string NameDesc;
    EUtil::ItemType RewardType = EUtil::ItemType::None;
    int32_t RewardID = 0, RewardValue = 0;
    bool Clear = false;
};

class StoryKingdomLastIndex {
public:
    int32_t kingdom = 0;
    int32_t id = 0;
};

class TutorialBasePopupInfo {
public:
    std::string TitleKey;
    bool IsImage = false;
    std::string Resource;
    std::string ContentsKey;
    int32_t Width = 0;
    int32_t Height = 0;
};

class UserTutorial {
public:
    int64_t UserId = 0;
    EUtil::TutorialType TutorialType{};
    int32_t Number = 0;
};

}  // namespace qoDB
