// CollectionDataBase: the table file "collection": the collections, each collection's steps (a
// reward, a battle or a story) and the condition groups of units, spells or items that complete
// a step. Rows are plain values; lookups hand out copies, except GetTotalCollectionDatas.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enums/ItemEnums.h"
#include "data/SSDataBase.h"

struct CollectionData {
    static constexpr std::string_view TypeName = "CollectionData";
    int32_t ID = 0;
    std::string Banner;
    int32_t CollectionGroupID = 0;  // the group of its steps
    std::string Title;
};
struct CollectionConditionGroupData {
    static constexpr std::string_view TypeName = "CollectionConditionGroupData";
    int32_t GroupID = 0, Seq = 0;
    EUtil::ItemType ItemType{};
    int32_t ItemID = 0, Level = 0, Grade = 0;
};
struct CollectionGroupData {
    static constexpr std::string_view TypeName = "CollectionGroupData";
    int32_t GroupID = 0, Seq = 0;
    EUtil::RewardCondition Type{};
    int32_t ConditionGroupID = 0;
    int32_t AiMonsterID = 0;  // the enemy team of a battle step
    int32_t RewardGroupID = 0, RewardExp = 0;
    std::string StorySpine, StorySummary, Title, StartCutScene, EndCutScene;
};

class CollectionDataBase : public SSDataBase<CollectionDataBase> {
public:
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    List<CollectionData> CollectionDatabase() const { return GetDataList<CollectionData>(); }
    List<CollectionConditionGroupData> CollectionConditionGroupDatabase() const {
        return GetDataList<CollectionConditionGroupData>();
    }
    List<CollectionGroupData> CollectionGroupDatabase() const { return GetDataList<CollectionGroupData>(); }

    std::optional<CollectionData> GetCollectionData(int32_t id) const;
    // The stored list itself (callers only read it); a reload stores a new one.
    List<CollectionData> GetTotalCollectionDatas() const { return GetDataList<CollectionData>(); }
    std::vector<CollectionGroupData> GetCollectionGroupDatas(int32_t groupId) const;
    std::vector<CollectionConditionGroupData> GetCollectionConditionGroupDatas(int32_t groupdId) const;

    static void Register();
};
