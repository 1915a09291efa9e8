// ArenaDataBase: the table file "arena": the tier ladders of the premium arena, colosseum, fair
// arena, mayhem arena and no-spell arena, their daily, time and season reward references, the
// mayhem seasons, two colosseum tables, and the fixed units and spells of the fair arena, which
// it turns into ready unit and spell records. The server decides every point and reward; the
// rows band and display them. Rows are plain values; lookups scan in table order. Main thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CsDateTime.h"
#include "data/SSDataBase.h"

namespace qoDB {
class Skill;
class Unitinfo;
}  // namespace qoDB

struct ArenaData {
    static constexpr std::string_view TypeName = "ArenaData";
    int32_t ID = 0, MinPoint = 0, MaxPoint = 0, DropPoint = 0, TopRank = 0, IsTop = 0, RewardWinPoint = 0,
            RewardLosePoint = 0, WaitTime = 0, BattleRewardId = 0, ArenaDailyRewardId = 0,
            TierPromotionRewardGroupID = 0;
    std::string TierTitle, TierIcon, NumberIcon;
    int32_t SeasonRewardGroupID = 0, maxMatchingTimeMax = 0;
};
struct ArenaDailyReward {
    static constexpr std::string_view TypeName = "ArenaDailyReward";
    int32_t Id = 0, Condition_1 = 0, Condition_2 = 0, Condition_3 = 0, Reward_1 = 0, Reward_2 = 0,
            Reward_3 = 0;
};
struct ColosseumTierData {
    static constexpr std::string_view TypeName = "ColosseumTierData";
    int32_t ID = 0, MinPoint = 0, MaxPoint = 0, DropPoint = 0, WinRewardGroupID = 0, LoseRewardGroupID = 0,
            RewardWinPoint = 0, RewardLosePoint = 0, SeasonRewardGroupID = 0, TierPromotionRewardGroupID = 0;
    std::string TierTitle, TierIcon, NumberIcon;
    int32_t TopRank = 0, IsTop = 0;
};
struct PvpFairData {
    static constexpr std::string_view TypeName = "PvpFairData";
    int32_t ID = 0, MinPoint = 0, MaxPoint = 0, DropPoint = 0, RewardWinPoint = 0, RewardLosePoint = 0,
            WaitTime = 0, SeasonRewardGroupID = 0, TierPromotionRewardGroupID = 0;
    std::string TierTitle, TierIcon, NumberIcon;
    int32_t TopRank = 0, IsTop = 0, battleRewardId = 0, maxMatchingTimeMax = 0, arenaDailyRewardId = 0;
};
struct ColosseumRenewalData {
    static constexpr std::string_view TypeName = "ColosseumRenewalData";
    int32_t id = 0, tierId = 0, seq = 0, renewalRange = 0, addRange = 0;
};
struct ColosseumArenaPointData {
    static constexpr std::string_view TypeName = "ColosseumArenaPointData";
    int32_t id = 0, tierId = 0, diffPoint = 0, atkWinAdd = 0, atkLoseAdd = 0, defWinAdd = 0, defLoseAdd = 0;
};
struct MayhemTierData {
    static constexpr std::string_view TypeName = "MayhemTierData";
    int32_t ID = 0, MinPoint = 0, MaxPoint = 0, DropPoint = 0, SeasonResetPoint = 0, CombackResetPoint = 0,
            WinRewardGroupID = 0, LoseRewardGroupID = 0, RewardWinPoint = 0, RewardLosePoint = 0,
            SeasonRewardGroupID = 0, TierPromotionRewardGroupID = 0, TierTimeRewardGroupID = 0;
    std::string TierTitle, TierIcon, NumberIcon;
    int32_t TopRank = 0, IsTop = 0;
};
struct MayhemTimeRewardData {
    static constexpr std::string_view TypeName = "MayhemTimeRewardData";
    int32_t groupId = 0, itemType = 0, itemId = 0, equipmentId = 0, equipmentType = 0, freeAmount = 0,
            maxCount = 0;
};
struct MayhemSeasonData {
    static constexpr std::string_view TypeName = "MayhemSeasonData";
    int32_t seasonGroupId = 0, seq = 0;
    base::DateTime seasonStart, seasonEnd;
    int32_t myahamArenaBuffGroupId = 0;
};
struct NoSpellArenaTierData {
    static constexpr std::string_view TypeName = "NoSpellArenaTierData";
    int32_t id = 0, minPoint = 0, maxPoint = 0, dropPoint = 0, topRank = 0, isTop = 0, rewardWinPoint = 0,
            rewardLosePoint = 0, battleRewardId = 0, arenaDailyRewardId = 0, seasonRewardGroupId = 0,
            tierPromotionRewardGroupId = 0;
    std::string tierIcon;
    int32_t numberIcon = 0, maxMatchingTimeMax = 0;
};
struct NoSpellArenaDailyRewardData {
    static constexpr std::string_view TypeName = "NoSpellArenaDailyRewardData";
    int32_t id = 0, seq = 0, condition = 0, reward = 0;
};
struct FairArenaDailyRewardData {
    static constexpr std::string_view TypeName = "FairArenaDailyRewardData";
    int32_t id = 0, seq = 0, condition = 0, reward = 0;
};
struct FairArenaUnitData {
    static constexpr std::string_view TypeName = "FairArenaUnitData";
    int32_t unit = 0, level = 0, grade = 0;
    std::array<int32_t, 4> equips{};
    std::array<std::string, 4> options;  // option values split at "|"; empty for none
};
struct FairArenaSkillSetData {
    static constexpr std::string_view TypeName = "FairArenaSkillSetData";
    int32_t skillId = 0, grade = 0, level = 0;
};

class ArenaDataBase : public SSDataBase<ArenaDataBase> {
public:
    ArenaDataBase() = default;

    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    List<ArenaData> ArenaDatabase() const { return GetDataList<ArenaData>(); }
    List<ColosseumTierData> ColosseumTierDatabase() const { return GetDataList<ColosseumTierData>(); }
    List<ArenaDailyReward> ArenaDailyRewards() const { return GetDataList<ArenaDailyReward>(); }
    List<MayhemTierData> MayhemTierDatabase() const { return GetDataList<MayhemTierData>(); }
    List<MayhemTimeRewardData> MayhemRewards() const { return GetDataList<MayhemTimeRewardData>(); }
    List<MayhemSeasonData> MayhemSeasons() const { return GetDataList<MayhemSeasonData>(); }

    std::optional<ArenaData> GetArena(int32_t id) const;
    // The tier of the points; the sheet's last row when none holds them.
    std::optional<ArenaData> GetArenaPointToData(int32_t point) const;
    std::optional<ArenaDailyReward> GetArenaDailyReward(int32_t id) const;
    // The tier of that id; the sheet's last row when none has it.
    std::optional<PvpFairData> GetArenaPvpFair(int32_t id) const;
    std::optional<PvpFairData> GetArenaPvpPointToData(int32_t point) const;
    std::optional<PvpFairData> GetPvpFairDataByPoint(int32_t point) const;
    std::optional<ColosseumTierData> GetColosseumTierData(int32_t id) const;
    std::optional<ColosseumTierData> GetColosseumTierDataByPoint(int32_t point) const;
    std::optional<MayhemTierData> GetMayhemTierData(int32_t id) const;
    std::optional<MayhemTierData> GetMayhemTierDataByPoint(int32_t point) const;
    std::optional<MayhemTimeRewardData> GetMayhemRewardData(int32_t groupId) const;
    std::optional<MayhemSeasonData> GetMayhemSeasonData(int32_t seasonGroupId, int32_t seq) const;
    std::optional<NoSpellArenaTierData> GetNoSpellArenaTierData(int32_t id) const;
    // KeyNotFoundError without their sheets.
    std::vector<NoSpellArenaDailyRewardData> GetNoSpellArenaDailyRewardData(int32_t id) const;
    std::vector<FairArenaDailyRewardData> GetFairArenaDailyRewardData(int32_t id) const;

    std::vector<int32_t> GetFairArenaAllUnit() const;
    // A unit record of the row: its level and grade, owned, and one item per equipment type
    // (a second item of a type already held is logged and left out).
    std::shared_ptr<qoDB::Unitinfo> GetFairArenaUnitInfo(const FairArenaUnitData& row) const;
    // None when no row has the unit; KeyNotFoundError without the sheet.
    std::shared_ptr<qoDB::Unitinfo> GetFairArenaUnitInfo(int32_t unitId) const;
    std::vector<std::shared_ptr<qoDB::Unitinfo>> GetAllFairArenaUnitInfo() const;
    // The fair spells of the deck's symbol (a spell's UseUnitID), in table order.
    std::vector<std::shared_ptr<qoDB::Skill>> GetAllFairArenaSkillInfo(int32_t symbol) const;
    // Spell id, level, grade 0, engrave = the row's grade; all zero when no row has it.
    std::shared_ptr<qoDB::Skill> GetFairArenaSkillInfo(int32_t skillId) const;

    // The file's receiver and the battle tables the arena records read their sides with.
    static void Register();
    // The arena records' battle tables (state/TableUnits.cpp, with the fair arena's units and
    // spells above: they build the player state's objects).
    static void FillRecordHooks();
};
