// GuildDataBase: the table file "guild": guild levels, daily attendance and its slot machine,
// donations, the guild raid (seasons, boss stages, patterns, rank rewards, natures, passive and
// damage steps) and the guild war (camps, results, ranks, war skills and their effects). The
// server decides points, attendance, damage and results; the rows band and display them. Rows
// are plain values; lookups scan in table order. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/BattleClientEnums.h"
#include "enums/ItemEnums.h"
#include "data/SSDataBase.h"

struct GuildLevelData {
    static constexpr std::string_view TypeName = "GuildLevelData";
    // The row holds an experience band next to the level. GetGuildLevelData takes points rather
    // than a level number, so a caller that holds a level has to scan GuildDatabase() instead.
    int32_t level = 0, minExp = 0, maxExp = 0, memberMax = 0, defenseMember = 0;
};
struct GuildAttendanceData {
    static constexpr std::string_view TypeName = "GuildAttendanceData";
    int32_t id = 0, attendanceMember = 0, rewardGroupId = 0, attendancePoint = 0;
};
struct GuildAttendanceInfoData {
    static constexpr std::string_view TypeName = "GuildAttendanceInfoData";
    // yesterdayMember is a lower threshold. GetAttendanceInfo scans from the last row, so the rows
    // must ascend for the first hit to be the highest: with thresholds 10, 20 and 30, a count of
    // 25 gives the row of 20.
    int32_t id = 0, yesterdayMember = 0;
    // The four rewards are flat icon, name and value triples rather than a list, so code that
    // shows them has to name each triple itself.
    std::string rewardOneIcon, rewardOneName;
    int32_t rewardOneValue = 0;
    std::string rewardTwoIcon, rewardTwoName;
    int32_t rewardTwoValue = 0;
    std::string rewardThreeIcon, rewardThreeName;
    int32_t rewardThreeValue = 0;
    std::string rewardFourIcon, rewardFourName;
    int32_t rewardFourValue = 0;
};
struct GuildSlotItemData {
    static constexpr std::string_view TypeName = "GuildSlotItemData";
    // itemType is a plain integer here, while GuildDonationData holds an EUtil::ItemType;
    // comparing the two needs a cast.
    int32_t itemId = 0, itemType = 0;
};
struct GuildSlotInfoData {
    static constexpr std::string_view TypeName = "GuildSlotInfoData";
    int32_t id = 0;
    std::string leaderIcon, twoBelongIcon;
    int32_t twoBelongIconValue = 0;
    std::string threeBelongIcon;
    int32_t threeBelongIconValue = 0;
};
struct GuildRaidSeasonData {
    static constexpr std::string_view TypeName = "GuildRaidSeasonData";
    int32_t seasonId = 0;
    base::DateTime StartTime, EndTime;
    // The following season is named by id, so the order of the rows need not be the order of the
    // seasons.
    int32_t nextSeasonId = 0;
};
struct GuildRaidStageData {
    static constexpr std::string_view TypeName = "GuildRaidStageData";
    // Apart from stageId these are keys into other data. natureId, instantRewardGroupId,
    // passiveSkillGroupId and guildRaidPatternId pair with the nature, instant reward, passive
    // skill and pattern rows below, and the last three name groups that can span several rows.
    int32_t stageId = 0, aiMonsterId = 0, natureId = 0, instantRewardGroupId = 0, passiveSkillGroupId = 0,
            guildRaidPatternId = 0;
    std::vector<int32_t> SkillInfo;  // the boss skills
    int32_t enterDirection = 0;
    std::string storySpine;
    // An absent column and a written 0 look the same after reading, so a 0 here cannot prove that
    // the table set a value.
    int32_t openCost = 0, openDays = 0;  // 0 when the row lacks them
};
// A step has no TypeName because it is not a sheet row of its own; it lives inside the Order list
// of a pattern row.
struct GuildRaidPatternStep {
    int32_t SkillID = 0;
    int32_t Sec = 0;
};
struct GuildRaidPatternData {
    static constexpr std::string_view TypeName = "GuildRaidPatternData";
    // GroupID is shared by the rows of one pattern and Seq tells them apart, which is why
    // GetGuildRaidPatternDatas returns a list.
    int32_t GroupID = 0, Seq = 0;
    EUtil::RaidPatternCondition PatternCon{};
    int32_t PatternValue = 0;
    // The type does not enforce the length: a default-constructed row has an empty list, so check
    // the size before indexing.
    std::vector<GuildRaidPatternStep> Order;  // ten steps, "order1" .. "order10"
};
struct GuildRaidEntireRankData {
    static constexpr std::string_view TypeName = "GuildRaidEntireRankData";
    int32_t id = 0;
    // One pair of floats serves both meanings, chosen by isRanking. The band is half open: with
    // minRank 1 and maxRank 4, ranks 1 to 3 match and 4 belongs to the next band. Percentiles work
    // alike, so adjoining bands share a bound without overlapping.
    float minRank = 0, maxRank = 0;
    int32_t entireRewardGroupId = 0;
    bool isRanking = false;  // true: guild ranks; false: percentiles
};
struct GuildRaidPersonalRankData {
    static constexpr std::string_view TypeName = "GuildRaidPersonalRankData";
    // The bounds are whole numbers here, unlike the float bounds of GuildRaidEntireRankData,
    // because no percentile has to fit in them.
    int32_t id = 0, entireRank = 0, minRank = 0, maxRank = 0, entireRewardGroupId = 0;
};
struct GuildRaidNatureData {
    static constexpr std::string_view TypeName = "GuildRaidNatureData";
    int32_t natureId = 0;
    std::string natureSex, natureAge, natureNation, natureRace, naturePersonality;
    int32_t multipleDamage = 0;
};
struct GuildRaidPassiveSkillGroupData {
    static constexpr std::string_view TypeName = "GuildRaidPassiveSkillGroupData";
    // groupId and seq together identify a step. accDamage is 32 bits wide, so no step can ask for
    // more than 2147483647 damage.
    int32_t groupId = 0, seq = 0, accDamage = 0, apUpValue = 0, hpUpValue = 0;
};
struct GuildRaidInstantRewardGroupData {
    static constexpr std::string_view TypeName = "GuildRaidInstantRewardGroupData";
    // Two different groups meet in this row: groupId gathers the damage steps, while rewardGroupId
    // names what a step gives. Mixing them up compiles, since both are int32_t.
    int32_t groupId = 0, seq = 0, accDamage = 0, rewardGroupId = 0;
};
struct GuildDonationData {
    static constexpr std::string_view TypeName = "GuildDonationData";
    int32_t id = 0, donationStage = 0;
    EUtil::ItemType donationItemType{};
    int32_t donationItemId = 0, donationItemValue = 0, ccumulateItemValue = 0, rewardGroupId = 0,
            attendancePoint = 0;
};
struct GuildWarCampData {
    static constexpr std::string_view TypeName = "GuildWarCampData";
    int32_t id = 0;
    float lifePoint = 0;
    int32_t regenTime = 0;
};
struct GuildWarResultData {
    static constexpr std::string_view TypeName = "GuildWarResultData";
    int32_t id = 0, rewardWinPoint = 0, battleWinRewardGroupId = 0;
};
// The bounds are text, so they cannot be compared as they stand: as strings "10" sorts before "9".
// Convert them first if a rank must be matched against them.
struct GuildWarRankData {
    static constexpr std::string_view TypeName = "GuildWarRankData";
    int32_t id = 0;
    std::string minRank, maxRank;  // shown as written
    bool isRanking = false;
    int32_t guildWarRewardGroupId = 0;
};
struct GuildWarSkillData {
    static constexpr std::string_view TypeName = "GuildWarSkillData";
    // skillGroupId, not id, is the key that GetGuildWarSkillData searches by, and several skills
    // can share it.
    int32_t id = 0, costType = 0, costId = 0, costValue = 0, skillGroupId = 0;
};
struct GuildWarSkillGroupData {
    static constexpr std::string_view TypeName = "GuildWarSkillGroupData";
    int32_t id = 0, type = 0, typeId = 0, value = 0, skillId = 0;
    std::string icon, title, desc, valueTxt;
};

// Holds the sheets of the guild file by row type. The list accessors expose whole sheets, and the
// Get lookups narrow them to one row or a group; single-row results are copies, so they stay valid
// when the tables are replaced.
class GuildDataBase : public SSDataBase<GuildDataBase> {
public:
    GuildDataBase() = default;

    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    // This accessor and those after it return the sheet unfiltered, as a List handle rather than a
    // vector copy.
    List<GuildLevelData> GuildDatabase() const { return GetDataList<GuildLevelData>(); }
    List<GuildAttendanceData> GuildAttendanceDatabase() const { return GetDataList<GuildAttendanceData>(); }
    List<GuildAttendanceInfoData> GuildAttendanceInfoDatabase() const {
        return GetDataList<GuildAttendanceInfoData>();
    }
    List<GuildSlotItemData> GuildSlotItemDatabase() const { return GetDataList<GuildSlotItemData>(); }
    List<GuildSlotInfoData> GuildSlotInfoDatabase() const { return GetDataList<GuildSlotInfoData>(); }
    List<GuildDonationData> GuildDonationDatabase() const { return GetDataList<GuildDonationData>(); }
    List<GuildWarCampData> GetAllGuildWarCampDatas() const { return GetDataList<GuildWarCampData>(); }
    List<GuildRaidInstantRewardGroupData> GetALLInstantRewardGroupIdList() const {
        return GetDataList<GuildRaidInstantRewardGroupData>();
    }
    List<GuildRaidPassiveSkillGroupData> GetGuildRaidPassiveSkillGroupList() const {
        return GetDataList<GuildRaidPassiveSkillGroupData>();
    }

    std::optional<GuildLevelData> GetGuildLevelData(int32_t point) const;
    // The highest yesterdayMember threshold that count reaches (scanned from the last row).
    std::optional<GuildAttendanceInfoData> GetAttendanceInfo(int32_t count) const;
    std::optional<GuildSlotItemData> GetGuildSlotItemData(int32_t itemId) const;
    std::optional<GuildDonationData> GetGuildDonationData(int32_t id) const;
    // The plural form returns a list for the same id that GetGuildDonationData takes, so code that
    // needs more than one row of an id must use this one.
    std::vector<GuildDonationData> GetGuildDonationDatas(int32_t id) const;
    int32_t GetGuildDonationSlotCnt(int32_t id) const;
    int32_t GetGuildDonationSlot(EUtil::ItemType itemType, int32_t itemId, int32_t amount) const;
    std::optional<GuildRaidSeasonData> GetGuildRaidSeasonData(int32_t seasonId) const;
    // seasonId is the current season, not the wanted one. The result can be empty, so a caller
    // must handle having no next season.
    std::optional<GuildRaidSeasonData> GetNextGuildRaidSeasonData(int32_t seasonId) const;
    std::optional<GuildRaidStageData> GetGuildRaidStageData(int32_t stageId) const;
    // This is the reverse of GetGuildRaidStageData: it goes from a monster to its stage. The plain
    // integer leaves no separate empty state, unlike the optional lookups around it.
    int32_t GetGuildRaidStageId(int32_t monsterId) const;
    std::vector<GuildRaidPatternData> GetGuildRaidPatternDatas(int32_t groupId) const;
    // Bands hold their lower bound and not their upper one.
    std::optional<GuildRaidEntireRankData> GetGuildRaidEntireRankData(bool isRanking, int32_t rank,
                                                                      float percentile) const;
    // Distinct reward groups in order of first appearance; KeyNotFoundError without the sheet.
    std::vector<int32_t> GetInstantRewardGroupIdList(int32_t groupId) const;
    std::vector<GuildWarSkillData> GetGuildWarSkillData(int32_t skillGroupId) const;
    // Two overloads share this name but answer different questions. Without an argument it gives
    // the war rank rows; with an id it gives a skill group row, so adding or dropping the argument
    // changes the result type.
    std::vector<GuildWarRankData> GetGuildWarRankDatas() const;
    // The war skill group of that id; the all-zero row when none.
    GuildWarSkillGroupData GetGuildWarRankDatas(int32_t skillGroupId) const;

    // The file's receiver and the guild raid's member-cap lookup.
    static void Register();
};
