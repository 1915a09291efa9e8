// StageDataBase: AI opponent line-ups, AI skill sets and AI skill groups of stages. No table file
// of the pipeline feeds it (the battles' AI opponents come from the monster table), so its
// sheets stay empty unless a caller loads a document itself; the user record's AI unit id is
// clamped to its row count. Rows are plain values; lookups return copies. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/SSDataBase.h"

struct AIUnitData {
    static constexpr std::string_view TypeName = "AIUnitData";
    int32_t ID = 0;
    int32_t PointMin = 0;
    int32_t PointMax = 0;
    double Rate = 0;
    int32_t Unit1 = 0, Unit2 = 0, Unit3 = 0, Unit4 = 0, Unit5 = 0;
    int32_t Grade1 = 0, Grade2 = 0, Grade3 = 0, Grade4 = 0, Grade5 = 0;
    int32_t Pos1 = 0, Pos2 = 0, Pos3 = 0, Pos4 = 0, Pos5 = 0;
    int32_t Reward = 0;
    int32_t RewardExp = 0;
    int32_t SkillSetId = 0;
    int32_t AILevel = 0;
    int32_t Map = 0;
    int32_t Block = 0;
    std::string EnemyName;
};

struct AISkillSetData {
    static constexpr std::string_view TypeName = "AISkillSetData";
    int32_t ID = 0;
    int32_t Leader = 0;
    int32_t LeaderGrade = 0;
    int32_t UserSkillGroupID = 0;
};

struct AISkillGroupData {
    static constexpr std::string_view TypeName = "AISkillGroupData";
    int32_t ID = 0;
    int32_t Seq = 0;
    int32_t SkillID = 0;
};

class StageDataBase : public SSDataBase<StageDataBase> {
public:
    StageDataBase() = default;

    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    List<AIUnitData> AIUnitDatabase() const { return GetDataList<AIUnitData>(); }
    List<AISkillSetData> AISkillSetDatabase() const { return GetDataList<AISkillSetData>(); }
    List<AISkillGroupData> AISkillGroupDatabase() const { return GetDataList<AISkillGroupData>(); }

    std::optional<AIUnitData> GetAIUnitData(int32_t id) const;
    std::optional<AISkillSetData> GetAISkillSetData(int32_t id) const;
    // -1 when the group has no such place.
    int32_t GetPvEAIUserSkillGroupData(int32_t nGroupID, int32_t seq) const;

    // Answers the user record's AI-unit count hook; registers no table file (none feeds it).
    static void Register();
};
