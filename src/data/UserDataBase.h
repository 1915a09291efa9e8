// UserDataBase: the table file "user": account levels, the action points of each half turn
// (and the test set the battle rules use with their test switch on), the condition products
// (price ladders by product type), the content-open rules and the tutorial sequences.
// Rows are plain values; lookups scan in table order and hand out copies. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "data/SSDataBase.h"
#include "data/StateServices.h"

using qoDB::UserConditionProductType;

struct InitUserLevelData {
    static constexpr std::string_view TypeName = "InitUserLevelData";
    int32_t Level = 0;
    int32_t MinExp = 0, MaxExp = 0;  // both inclusive
    // Never read from the file: always 0.
    int32_t ButtonOpenEmblem = 0, MenuOpenInventory = 0, MenuOpenMission = 0, MenuOpenRanking = 0,
            MenuOpenReplay = 0, MenuOpenStory = 0, MenuOpenSubStory = 0, MenuOpenRequest = 0,
            MenuOpenHouse = 0, MenuOpenUpgrade = 0, MenuOpenArena = 0, MenuOpenMyReplay = 0;
    int32_t rewardGroupId = 0;
};

// One half turn; the n-th row serves the n-th half turn.
struct InitTurnApData {
    static constexpr std::string_view TypeName = "InitTurnApData";
    int32_t ID = 0, Phase = 0, Attack = 0, Defence = 0, AttackTurnTime = 0, DefenceTurnTime = 0,
            AttackCard = 0, DefenseCard = 0;
};

struct UserConditionProduct {
    int32_t Id = 0;
    qoDB::UserConditionProductType UserConditionProductType = qoDB::UserConditionProductType::None;
    bool ReBuy = false;
    int32_t ActionValue = 0;  // the charge's ordinal, the size after the purchase, the allowance
    int32_t Price = 0;
    int32_t UserLevel = 0;  // the user level from which the row applies
    EUtil::CurrencyType Currency{};
};

struct UserContentsOpenData {
    static constexpr std::string_view TypeName = "UserContentsOpenData";
    int32_t ID = 0;
    int32_t StageID = 0;  // met once the player's next normal stage is above it
    EUtil::UserContents Contents{};
    int32_t Param = 0;  // the step; kNeverOpens never opens
    std::string Title, OpenDesc, Desc;
};

struct TutorialSequenceData {
    static constexpr std::string_view TypeName = "TutorialSequenceData";
    int32_t ID = 0;
    EUtil::TutorialStartOption StartOption{};
    int32_t Param = 0;
    EUtil::TutorialStartCondition StartCondition{};
    std::string Prefab;
    int32_t RewardGroupID = 0;
};

class UserDataBase : public SSDataBase<UserDataBase> {
public:
    static constexpr int32_t kNeverOpens = 9999999;

    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    List<InitUserLevelData> InitUserLevelDatabase() const { return GetDataList<InitUserLevelData>(); }
    List<InitTurnApData> InitTurnApDatabase() const { return GetDataList<InitTurnApData>(); }
    List<UserContentsOpenData> UserContentsOpenDatabase() const {
        return GetDataList<UserContentsOpenData>();
    }
    List<TutorialSequenceData> TutorialSequenceDatabase() const {
        return GetDataList<TutorialSequenceData>();
    }

    // The type of a "userConditionProductMap" key; an unknown key logs and gives None.
    static UserConditionProductType GetUserConditionProductType(std::string_view str);

    // ---- levels, turns and condition products ----
    static std::optional<InitUserLevelData> GetInitUserLevelData(int32_t nExp);
    static std::optional<InitUserLevelData> GetUserLevelData(int32_t nLevel);
    // The last row of the sheet; the zero row when the sheet is empty.
    static InitUserLevelData GetInitUserMaxLevelData();
    static std::optional<InitTurnApData> GetInitTurnApData(int32_t ID);
    static std::vector<UserConditionProduct> GetUserConditionDatas(UserConditionProductType type);
    static std::optional<UserConditionProduct> GetInitUserConditionValue(UserConditionProductType type,
                                                                         int32_t resetCount);
    static std::optional<UserConditionProduct> GetInitUserEmblemConditionValue(UserConditionProductType type,
                                                                               int32_t productId);
    static std::optional<UserConditionProduct> GetNextEquipSlotData(int32_t count);
    static std::optional<UserConditionProduct> GetPVETicketCharge(int32_t nCnt);
    static void SetTodayShopResetCount(int32_t userLevel, int32_t curResetCount, int32_t& restResetCount,
                                       int32_t& maxResetCount);

    // ---- content-open rules ----
    static bool IsContentsOpen(EUtil::UserContents con, int32_t stageId);
    static std::optional<UserContentsOpenData> GetUserContentsOpenData(EUtil::UserContents con);
    static std::optional<UserContentsOpenData> GetUserContentsOpenData(int32_t stageId);
    static std::optional<UserContentsOpenData> GetUserContentsOpenData(EUtil::UserContents con,
                                                                       int32_t param);
    static std::optional<UserContentsOpenData> GetUserContentsOpenDataMin(EUtil::UserContents con,
                                                                          int32_t param);
    static std::optional<UserContentsOpenData> GetUserContentsOpenDataByStage(EUtil::UserContents con,
                                                                              int32_t stageId);
    static std::optional<UserContentsOpenData> GetBeforeUserContentsOpenDataByStage(EUtil::UserContents con,
                                                                                    int32_t stageId);
    static std::optional<UserContentsOpenData> GetLastUserContentsOpenData(EUtil::UserContents con,
                                                                           int32_t stageId);
    static std::optional<UserContentsOpenData> GetUserContentsLastParamOpenData(EUtil::UserContents con);

    // ---- tutorial sequences ----
    static std::optional<TutorialSequenceData> GetTutorialSequenceData(int32_t id);
    static std::optional<TutorialSequenceData> GetNextTutorialSequenceData(int32_t lastId);
    static std::optional<TutorialSequenceData> GetTutorialSequenceDataFromLastStage(
        int32_t lastClear, const std::vector<int32_t>& completeList);
    static std::vector<TutorialSequenceData> GetNotClearTutorialSequenceDataList(
        EUtil::TutorialStartOption startOption, const std::vector<int32_t>& completeList);
    static std::optional<TutorialSequenceData> GetNotClearTutorialSequenceData(
        EUtil::TutorialStartOption startOption, int32_t lastClear, const std::vector<int32_t>& completeList);
    static std::optional<TutorialSequenceData> GetNotClearTutorialConditionData(
        int32_t param, EUtil::TutorialStartCondition startCondition,
        const std::vector<int32_t>& completeList);
    // 1, then the chain of tutorials each naming the one before; it stops at an id already
    // listed, so a table whose chain loops cannot hang the start-up.
    static std::vector<int32_t> MakeIntroTutorialList();

    // Condition products by type, in file order.
    std::map<UserConditionProductType, std::vector<UserConditionProduct>> InitUserConditionProductMap;
    std::vector<InitTurnApData> ScuffleTestInitTurnApDataBase;
    std::vector<int32_t> GameStartTutorialList;  // the ids of the game-start rows

    // The file's receiver and the player state's level, price and tutorial lookups.
    static void Register();

    // Only the content-unlock and user-level sheets, in place of the whole table. Tests only.
    void ReplaceRowsForTests(std::vector<UserContentsOpenData> rows, std::vector<InitUserLevelData> levels = {});
};
