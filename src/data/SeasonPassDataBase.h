// SeasonPassDataBase: the table file "seasonPass": the seasons of the season pass with the level
// rows of their two tracks (battle 0, royal 1), and the level passes (account passes 0 to 2)
// with their steps, which open by user level. Rows are plain values; lookups scan in table
// order. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/ItemEnums.h"
#include "data/SSDataBase.h"

struct SeasonPassData {
    static constexpr std::string_view TypeName = "SeasonPassData";
    int32_t id = 0;
    base::DateTime startDtm, endDtm;  // local time; both zero without a start
    int32_t passLevelGroup = 0;
    int32_t maxLv = 0;  // the last regular level
    std::string battlePassRewardImage, royalPassRewardImage;
};
struct SeasonPassLevelGroupData {
    static constexpr std::string_view TypeName = "SeasonPassLevelGroupData";
    int32_t passLevelGroup = 0, id = 0, passType = 0, minExp = 0, maxExp = 0, freeRewardId = 0,
            paidRewardId = 0, nextLevel = 0;
};
struct AccountPassData {
    static constexpr std::string_view TypeName = "AccountPassData";
    int32_t id = 0, passType = 0, passLevelGroup = 0, maxLv = 0;
    std::string levelPassRewardImage;
};
struct AccountPassLevelGroupData {
    static constexpr std::string_view TypeName = "AccountPassLevelGroupData";
    int32_t passLevelGroup = 0;
    int32_t id = 0;            // the step, 1 to 10
    int32_t displayLevel = 0;  // the user level at which the step opens
    int32_t freeRewardId = 0, paidRewardId = 0;
};

class SeasonPassDataBase : public SSDataBase<SeasonPassDataBase> {
public:
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    std::optional<SeasonPassData> GetSeasonPassData(int32_t id) const;
    std::optional<AccountPassData> GetAccountPassData(int32_t passType) const;
    std::optional<AccountPassData> GetLevelPass(int32_t passType) const {
        return GetAccountPassData(passType);
    }
    std::vector<AccountPassLevelGroupData> GetAccountLevelData(int32_t passLevelGroup) const;
    std::vector<SeasonPassLevelGroupData> GetSeasonLevelData(int32_t passLevelGroup, int32_t passType) const;
    std::optional<AccountPassLevelGroupData> GetLevelPassGroup(int32_t passLevelGroup, int32_t level) const;
    std::optional<AccountPassLevelGroupData> GetLevelPassFirstData(int32_t passLevelGroup) const;
    std::optional<AccountPassLevelGroupData> GetLevelPassLastData(int32_t passLevelGroup) const;
    // The step the user level stands in: the one opening at it, else the one opened before it.
    std::optional<AccountPassLevelGroupData> GetLevelPassCurrentData(int32_t passLevelGroup,
                                                                     int32_t level) const;
    int32_t GetLevelPassCurrentDataLevel(int32_t passLevelGroup, int32_t id) const;

    // ---- the player's pass state (SeasonPassProgress.cpp) ----
    // Over the current season (the player's seasonPass.season); without its row each logs
    // "Not Season" and gives -1, none or false. A track is passType 0 (battle) or 1 (royal).
    // The level of the points; past the last regular level one more per full bonus step.
    int32_t GetSeasonLevel(int32_t passType, int32_t exp) const;
    std::optional<SeasonPassLevelGroupData> GetSeasonPassLevel(int32_t passType, int32_t exp) const;
    int32_t GetSeasonLastMinPoint(int32_t passType) const;   // minExp of the last regular level
    int32_t GetSeasonLastGoldPoint(int32_t passType) const;  // the bonus step
    // The bonus box's reward: the track's row whose minExp is the configured bonus value.
    int32_t GetSeasonBoxRewardID(int32_t passType, int32_t exp) const;
    // A reached level of the track (either for all) still has a reward to receive.
    bool IsReceive(EUtil::SeasonPassType bType) const;
    // Adds an all-zero received entry for every level below the battle track's level that has none.
    void LoadCreateData() const;
    // A step from 1 to id of the level pass still has a reward to receive.
    bool IsLevelPassReceive(int32_t bType, int32_t id) const;
    // IsLevelPassReceive over the steps the user level has opened.
    bool IsRewrdCheck(int32_t bType, int32_t CurrentLevel) const;
    // Any of the three level passes has a reward to receive at the player's level.
    bool IsAllLevelPassReward() const;

    // The file's receiver, the season lookup of the player's pass record and the lobby reply's
    // completion of the received-reward list.
    static void Register();
    // That completion (net/SocketManager_Lobby.cpp, the server connection's hooks).
    static void FillLobbyHooks();
};
