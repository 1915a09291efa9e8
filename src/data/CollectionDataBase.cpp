/*
 * Loads the three sheets of the collection table and looks up their rows by id or group. Each
 * sheet has a column map; InitDataTable reads all sheets into a local set before replacing the
 * stored one. A collection is fetched singly by its id, while groups and condition groups span
 * several rows and come back as lists.
 */
#include "data/CollectionDataBase.h"

#include <utility>

#include "data/TableRows.h"

using namespace table_rows;
using rows::Col;

namespace {

using CD = CollectionData;
const auto kCollection =
    rows::Columns(Col("id", &CD::ID), Col("title", &CD::Title), Col("banner", &CD::Banner),
                  Col("collectionGroupId", &CD::CollectionGroupID));
using CC = CollectionConditionGroupData;
const auto kCondition =
    rows::Columns(Col("groupId", &CC::GroupID), Col("seq", &CC::Seq), Col("itemId", &CC::ItemID),
                  Col("itemType", &CC::ItemType), Col("level", &CC::Level), Col("grade", &CC::Grade));
using CG = CollectionGroupData;
// The rewardCondition column lands in the member Type; the names differ, so search for both when
// changing it.
const auto kCollectionGroup = rows::Columns(
    Col("groupId", &CG::GroupID), Col("seq", &CG::Seq), Col("rewardCondition", &CG::Type),
    Col("conditionGroupId", &CG::ConditionGroupID), Col("aiMonsterId", &CG::AiMonsterID),
    Col("rewardGroupId", &CG::RewardGroupID), Col("rewardExp", &CG::RewardExp),
    Col("storySpine", &CG::StorySpine), Col("storySummary", &CG::StorySummary), Col("title", &CG::Title),
    Col("startCutScene", &CG::StartCutScene), Col("endCutScene", &CG::EndCutScene));

}  // namespace

void CollectionDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<CollectionData>(sheets, jData, "collection", kCollection);
    AddSheet<CollectionConditionGroupData>(sheets, jData, "collectionConditionGroup", kCondition);
    AddSheet<CollectionGroupData>(sheets, jData, "collectionGroup", kCollectionGroup);
    // Comes last so that the stored table is replaced as a whole, and not at all if reading a
    // sheet throws.
    ReplaceDataTable(std::move(sheets));
}
std::optional<CollectionData> CollectionDataBase::GetCollectionData(int32_t id) const {
    return FirstRow<CD>(*this, [&](const CD& r) { return r.ID == id; });
}
std::vector<CollectionGroupData> CollectionDataBase::GetCollectionGroupDatas(int32_t groupId) const {
    // Many rows may share a group id. An unknown group gives an empty list, unlike the empty
    // optional of GetCollectionData.
    return AllRows<CG>(*this, [&](const CG& r) { return r.GroupID == groupId; });
}
std::vector<CollectionConditionGroupData> CollectionDataBase::GetCollectionConditionGroupDatas(
    int32_t groupdId) const {
    return AllRows<CC>(*this, [&](const CC& r) { return r.GroupID == groupdId; });
}
void CollectionDataBase::Register() {
    RegisterFile<CollectionDataBase>("collection");
}
