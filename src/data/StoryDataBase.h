// StoryDataBase: the story mode's stage tables from the table file "storyPve": the normal and
// hard stages of every kingdom (chapter), the hard mode's star rewards and opening conditions,
// and the two story modifiers of AP and HP (the reduce level by time since the newest stage
// opened, and the increase level by chapter and battle-power gap).
//
// The normal and hard stages are stored sorted by id (stable: rows of one id keep their sheet
// order); a normal stage remembers its sheet position in `index`. The stage, reduce-level and
// hard-mode rows are shared: lookups hand out the stored row itself, which callers only read.
// The class-level lookups read the loaded instance and never create it (before the first load
// they answer as on an empty table). A required cell that cannot be read fails the whole load
// (TableLoadError) and the database keeps what it held. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/SSDataBase.h"

class StoryPvEData {
public:
    static constexpr std::string_view TypeName = "StoryPvEData";
    int32_t id = 0;
    int32_t kingdom = 0;
    int32_t season = 0;
    int32_t clearStoryPvEId = 0;
    int32_t nextLevel = 0;
    int32_t pvEAiId = 0;
    int32_t unitCondition = 0;
    bool isAutoMode = false;
    std::optional<std::string> storySpine;
    std::optional<std::string> storySummary;
    std::string startScene;
    std::string endScene;
    std::string titleId;
    std::string rewardIconName;
    int32_t index = 0;  // the row's 0-based position in the sheet
    bool uiFlag = false;
    int32_t rewardFinish = 0;
    int32_t rewardGroupId = 0;
    int32_t rewardExp = 0;
    int32_t autoBattleRewardId = 0;
    std::optional<std::string> storyBg;
    bool storyBgShow = false;
    int32_t pveRepeatAiId = 0;
    int32_t rewardRepeatGroupId = 0;
    int32_t rewardRepeatExp = 0;
};

// AP and HP decreases in ten-thousandths, by seconds since the newest stage opened.
class StoryPveReduceLevelData {
public:
    static constexpr std::string_view TypeName = "StoryPveReduceLevelData";
    int32_t id = 0;
    int32_t level = 0;
    int32_t applyTime = 0;
    int32_t apDecrease = 0;
    int32_t hpDecrease = 0;
};

struct InCreaseLevelData {
    static constexpr std::string_view TypeName = "InCreaseLevelData";
    int32_t id = 0;
    int32_t level = 0;
    std::vector<int32_t> chapters;
    int32_t gapPower = 0;  // percent added to the enemy's battle power
    int32_t apDecrease = 0;
    int32_t hpDecrease = 0;
};

// The increase level handed to a story battle.
struct StoryPveIncreaceLevelData {
    int32_t apDecrease = 0;
    int32_t hpDecrease = 0;
};

class StoryPvEHardData {
public:
    static constexpr std::string_view TypeName = "StoryPvEHardData";
    int32_t id = 0;
    int32_t kingdom = 0;
    int32_t season = 0;
    int32_t clearStoryPvEId = 0;
    int32_t nextLevel = 0;
    int32_t pvEAiId = 0;
    int32_t pveRepeatAiId = 0;
    bool isAutoMode = false;
    std::string storySpine;
    std::optional<std::string> storyBg;
    std::string titleId;
    int32_t rewardGroupId = 0;
    int32_t rewardExp = 0;
    int32_t rewardRepeatGroupId = 0;
    int32_t rewardRepeatExp = 0;
    int32_t specialRewardBonusId = 0;
    int32_t dailySpecialRewardLimit = 0;
    int32_t getStarConditionId = 0;
    int32_t dailyBattleRewardLimit = 0;
    int32_t battleTicketCount = 0;
    int32_t sweepTicketCount = 0;
    int32_t sweepType = 0;
    int32_t sweepValue = 0;
};

class StoryPvEHardStarReward {
public:
    static constexpr std::string_view TypeName = "StoryPvEHardStarReward";
    int32_t kingdom = 0;
    int32_t seq = 0;
    int32_t getStarValue = 0;
    int32_t rewardGroupId = 0;
};

class StoryPvEHardOpen {
public:
    static constexpr std::string_view TypeName = "StoryPvEHardOpen";
    int32_t id = 0;  // the normal stage that must be cleared
    int32_t seq = 0;
    int32_t openStageId = 0;
};

class StoryDataBase : public SSDataBase<StoryDataBase> {
public:
    template <class R>
    using Shared = std::shared_ptr<const R>;
    template <class R>
    using SharedList = std::vector<std::shared_ptr<R>>;

    StoryDataBase() = default;

    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    // ---- the stored sheets (empty when absent) ----
    SharedList<StoryPvEData> StoryPvENormalDatabase() const;
    SharedList<StoryPveReduceLevelData> StoryPveReduceLevelDatabase() const;
    SharedList<StoryPvEHardData> StoryPvEHardDatabase() const;
    SharedList<StoryPvEHardStarReward> StoryPvEHardStarRewardDatabase() const;
    SharedList<StoryPvEHardOpen> StoryPvEHardOpenDatabase() const;

    // ---- class-level lookups ----
    static SharedList<StoryPvEData> GetNormalStoryPveDatasKingdom(int32_t kingdom);
    static SharedList<StoryPvEHardData> GetHardStoryPveDatasKingdom(int32_t kingdom);
    static Shared<StoryPvEData> GetNormalStoryPvE(int32_t id);
    static Shared<StoryPvEHardData> GetHardStoryPvE(int32_t id);
    static Shared<StoryPvEData> GetNormalStoryPvEByAiId(int32_t aiId);
    static Shared<StoryPvEData> GetNormalIndexStoryPvE(int32_t index);
    static int32_t GetNormalStoryPvEtoKingdom(int32_t id);
    static int32_t GetHardStoryPvEtoKingdom(int32_t id);
    // The first stage after id: its id to nextStage and its kingdom; -1 (nextStage untouched)
    // when id is the last.
    static int32_t GetNormalStoryPvENextStage(int32_t id, int32_t& nextStage);
    static int32_t GetNormalStoryPvEBeforeStage(int32_t stage);
    static int32_t GetNormalStoryPvEChapterFinishReward(int32_t chapter);
    static Shared<StoryPveReduceLevelData> GetReduceLevelStoryPvE(int32_t id);
    // The last row in sheet order whose applyTime is at most overTime.
    static Shared<StoryPveReduceLevelData> GetReduceLevelStoryPvETime(int32_t overTime);
    // The last hard row with the id.
    static Shared<StoryPvEHardData> GetStoryPvEHardData(int32_t id);
    static SharedList<StoryPvEHardStarReward> GetStoryPvEHardStarRewardData(int32_t kingdom);
    // Whether a row opening the stage needs a normal stage the player has cleared.
    static bool IsOpenStoryPvEHard(int32_t openStageId);

    // The last increase-level row of the chapter whose power threshold the player does not
    // exceed sets the outputs; without one they keep the caller's values.
    void GetIncreaseLvData(int32_t chapter, int32_t enemyBattlePower, int32_t myBattlePower, bool& increaseLv,
                           int32_t& apDec, int32_t& hpDec) const;

    static void Register();

private:
    template <class R>
    static SharedList<R> Sheet();
};
