// MissionDataBase: the table file "mission": daily, weekly and monthly missions, achievements,
// guide quests, friend, event and gem missions (each pointing to a mission group), the steps of
// the mission groups, the chaptered quest missions and the repeat missions of a season. Mission
// rows are shared objects: the player state writes their progress fields, and each load makes
// fresh rows. Lookups scan in table order. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "data/SSDataBase.h"

struct MissionData {
    static constexpr std::string_view TypeName = "MissionData";
    EUtil::MissionType type = EUtil::MissionType::None;
    int32_t uiCategory = 0;     // above 0: a gem mission
    int32_t dayCategory = 0;    // the guide quest's day; -1 on a row tied to no day
    int32_t guideCategory = 0;  // the guide quest's part (3 is the last)
    int32_t missionGroupid = 0;
    int32_t contents = 0;  // EUtil::UserContents
    int32_t eventId = 0;
    std::string startDate, endDate;  // kept as written
    EUtil::ItemAcquisitionTargetUI targetUi{};
    EUtil::ItemAcquisitionTargetValue targetValue{};
    // Progress, written by the player state.
    int32_t rewardSeq = 0;
    int32_t missionCount = 0;
    EUtil::MissionProcessType receiveReward = EUtil::MissionProcessType::none;
};

struct MissionGroupData {
    static constexpr std::string_view TypeName = "MissionGroupData";
    int32_t groupid = 0, id = 0;
    EUtil::MissionCategory category = EUtil::MissionCategory::NONE;
    int32_t seq = 0;  // -1: the repeat step
    int32_t param = 0, param2 = 0;
    int32_t count = 0, rewardGroupId = 0;
    int32_t pointAmount = 0;  // not in the file
    std::string titleId, descId;
};

struct MissionOfGodData {
    static constexpr std::string_view TypeName = "MissionOfGodData";
    int32_t id = 0, chapter = 0;
    bool chapterEnd = false;  // the chapter's final row
    EUtil::MissionCategory type = EUtil::MissionCategory::NONE;
    int32_t param = 0, count = 0, rewardGroupId = 0;
    EUtil::ItemAcquisitionTargetUI targetUi{};
    EUtil::ItemAcquisitionTargetValue targetValue{};
    std::string titleId;
};

struct RepeatMissionBaseInfoData {
    static constexpr std::string_view TypeName = "RepeatMissionBaseInfoData";
    int32_t seasonId = 0;
    std::string bgImage, missionString;
    EUtil::ItemAcquisitionTargetUI targetUi{};
    EUtil::ItemAcquisitionTargetValue targetValue{};
};

struct RepeatMissionData {
    static constexpr std::string_view TypeName = "RepeatMissionData";
    int32_t seasonId = 0, seq = 0, type = 0, param = 0, count = 0, rewards = 0;
};

class MissionDataBase : public SSDataBase<MissionDataBase> {
public:
    using MissionPtr = std::shared_ptr<MissionData>;
    using GroupPtr = std::shared_ptr<MissionGroupData>;
    using GodPtr = std::shared_ptr<MissionOfGodData>;

    MissionDataBase() = default;

    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    List<MissionPtr> MissionDatabase() const { return GetDataList<MissionPtr>(); }
    List<GroupPtr> MissionGroupDatabase() const { return GetDataList<GroupPtr>(); }

    MissionPtr GetMissionData(EUtil::MissionType type, int32_t dayCategory) const;
    MissionPtr GetMissionData(EUtil::MissionType type, int32_t dayCategory, int32_t guideCategory) const;
    MissionPtr GetGuideMissionFinData() const;
    MissionPtr GetMissionDataById(EUtil::MissionType type, int32_t groupId) const;
    std::vector<MissionPtr> GetMissionListData(EUtil::MissionType type) const;
    std::vector<MissionPtr> GetMissionListData(EUtil::MissionType type, int32_t dayCategory) const;
    std::vector<MissionPtr> GetMissionListData_PrevDayAll(EUtil::MissionType type, int32_t dayCategory) const;
    MissionPtr GetGemFindMissionListData(int32_t groupId) const;
    std::vector<MissionPtr> GetGemMissionListData(EUtil::MissionType type) const;
    std::vector<MissionPtr> GetPointMissionListData(EUtil::MissionType type) const;

    // Logs "[GetMissionGroupListData] Data is null, ..." when absent.
    GroupPtr GetMissionGroupListData(int32_t groupid, int32_t seq) const;
    std::vector<GroupPtr> GetMissionGroupListData(int32_t groupid) const;
    EUtil::MissionCategory GetMissionGroupCategory(int32_t groupid) const;
    int32_t GetMissionGroupLastSeq(int32_t groupid) const;
    int32_t GetMissionGroupListTotalCnt(int32_t groupid) const;
    int32_t GetChecktCnt(int32_t groupid, int32_t seq, int32_t serverSeq) const;

    std::vector<GodPtr> GetMissionOfGodDatasFromChapter(int32_t chapter) const;
    GodPtr GetMissionOfGodDataFromId(int32_t id) const;
    GodPtr GetFinalMissionOfGodDataFromChapter(int32_t chapter) const;
    // The highest chapter of any quest-mission row loaded so far, never lowered by a later load;
    // 0 before any row (the screen counts chapters from 1, so it never sees a negative count).
    int32_t MissionOfGodFinChapter() const { return hasGodChapter_ ? missionOfGodFinChapter : 0; }

    std::optional<RepeatMissionBaseInfoData> GetRepaetMissionBaseInfoData(int32_t seasonId) const;
    std::vector<RepeatMissionData> GetRepeatMissionGroupDatas(int32_t seasonId) const;
    std::optional<RepeatMissionData> GetRepeatMissionGroupData(int32_t seasonId, int32_t seq) const;

    // Set by the lobby reply and the reset notices; the mission screens show the time left.
    base::DateTime dailyMissionReset, weeklyMissionReset, monthlyMissionReset;

    // The file's receiver and the mission lookups of the player state.
    static void Register();
    // The lobby reply's reset times (net/SocketManager_Lobby.cpp, the server connection's hooks).
    static void FillLobbyHooks();

private:
    int32_t missionOfGodFinChapter = INT32_MIN;
    bool hasGodChapter_ = false;
};
