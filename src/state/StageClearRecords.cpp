/*
 * Builds the hard-story, kingdom-reward and last-stage records from reply JSON. The readers that
 * take a pointer answer an absent node with a default record, while those that take an object
 * reference read their keys as required ones. StoryHardInfoData::Read is the outermost reader: it
 * reads the chapter's reward block, then each stage. The stage reader merges two preview lists
 * into one filtered, sorted list. An exception from a nested reader passes through uncaught, so
 * the caller receives no partly filled record.
 */
#include "state/StageClearRecords.h"

#include <algorithm>

#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "state/ItemInfo.h"

namespace qoDB {

using namespace RecordFields;

namespace {

// Both ends count: 100 and 140 are inside, 99 and 141 outside. The item type is not looked at
// here, so a caller that means currencies only has to test the type itself.
bool IsEventCurrency(int32_t itemId) {
    return itemId >= 100 && itemId <= 140;
}

const SocketJSONObject& RequiredArray(const SocketJSONObject& data, std::string_view key) {
    const SocketJSONObject& value = Member(data, key);
    if (!value.IsArray()) throw RecordParseError("key \"" + std::string(key) + "\" is not an array");
    return value;
}

std::vector<std::shared_ptr<InGameReward>> Rewards(const SocketJSONObject& data, std::string_view key) {
    // Called only for its check: a key that is not an array throws here, before the reward parser
    // sees it. The vector returned below is a copy, but its elements are shared pointers to the
    // same reward objects.
    RequiredArray(data, key);
    auto rewards = InGameReward::GetInGameRewards(data.GetField(key));
    return rewards ? *rewards : std::vector<std::shared_ptr<InGameReward>>{};
}

}  // namespace

StoryHardCount StoryHardCount::Read(const JsonPtr& data) {
    StoryHardCount c;
    if (IsAbsent(data)) return c;
    c.total = data->GetFieldInt("total", 0);
    c.count = data->GetFieldInt("count", 0);
    c.limit = data->GetFieldInt("limit", 0);
    return c;
}

StoryHardInfoRewardData StoryHardInfoRewardData::Read(const JsonPtr& data) {
    StoryHardInfoRewardData r;
    if (IsAbsent(data)) return r;
    const SocketJSONObject& d = *data;
    r.storyHardCount = StoryHardCount::Read(d.GetField("scores"));
    for (const auto& e : RequiredArray(d, "seqs").list()) {
        // A hole in the sequence list fails the whole record, whereas a null entry in a stage's
        // reward preview is dropped quietly.
        if (!e) throw RecordParseError("an element of \"seqs\" is missing");
        r.seqs.push_back(IntOf(*e, "seqs"));
    }
    return r;
}

std::shared_ptr<StoryHardInfoStageData> StoryHardInfoStageData::Read(const JsonPtr& data) {
    auto s = std::make_shared<StoryHardInfoStageData>();
    if (IsAbsent(data)) return s;
    const SocketJSONObject& d = *data;
    s->id = d.GetFieldInt("id", 0);
    s->status = static_cast<EUtil::HardModeStageStatus>(d.GetFieldInt("status", 0));
    s->score = d.GetFieldInt("score", 0);
    s->storyHardCount = StoryHardCount::Read(d.GetField("playLimit"));
    s->rewardPreview = Rewards(d, "rewardPreview");
    for (auto& special : Rewards(d, "specialPreview")) {
        if (!special) continue;
        // The mark goes on the reward, which the sort below reads, and also on its item info when
        // there is one.
        special->IsSpecial = true;
        if (special->Info) special->Info->IsSpecial = true;
        s->rewardPreview.push_back(std::move(special));
    }
    auto& list = s->rewardPreview;
    // Null entries must go before the sort, because its comparator dereferences both sides
    // unchecked. An entry with id 120 is dropped only when its type is Currency; one of another
    // type stays, which is why the sort still tests the id range.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const std::shared_ptr<InGameReward>& r) {
                                  return !r || (r->ItemType == EUtil::ItemType::Currency &&
                                                IsEventCurrency(r->ItemId));
                              }),
               list.end());
    // The order of equal entries is not fixed by the game; a stable sort keeps the reply's.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        // For example, a plain id 7, a plain non-currency id 120 and a special id 7 come out as
        // the special one, then 120, then the plain 7. The item type decides only between entries
        // equal in both earlier tests.
        if (a->IsSpecial != b->IsSpecial) return a->IsSpecial;
        const bool ea = IsEventCurrency(a->ItemId);
        const bool eb = IsEventCurrency(b->ItemId);
        if (ea != eb) return ea;
        return static_cast<int32_t>(a->ItemType) < static_cast<int32_t>(b->ItemType);
    });
    return s;
}

std::shared_ptr<StoryHardInfoData> StoryHardInfoData::Read(const JsonPtr& data) {
    auto h = std::make_shared<StoryHardInfoData>();
    if (IsAbsent(data)) return h;
    const SocketJSONObject& d = *data;
    h->kingdom = d.GetFieldInt("kingdom", 0);
    h->selectStageId = d.GetFieldInt("selectStageId", 0);
    h->storyHardInfoReward = StoryHardInfoRewardData::Read(d.GetField("kingdomReward"));
    // An absent element becomes a default stage record rather than being skipped, so the list
    // keeps the length and order of the reply's array.
    for (const auto& e : RequiredArray(d, "stages").list())
        h->storyHardInfoStages.push_back(StoryHardInfoStageData::Read(e));
    return h;
}

std::shared_ptr<KingdomRewardData> KingdomRewardData::Read(const SocketJSONObject& data) {
    auto k = std::make_shared<KingdomRewardData>();
    k->kingdom = Int(data, "kingdom");
    k->isReceieved = Int(data, "reward") == 1;
    return k;
}

std::shared_ptr<UserLastStageInfo> UserLastStageInfo::Read(const SocketJSONObject& data) {
    auto u = std::make_shared<UserLastStageInfo>();
    u->StageID = Int(data, "stageId");
    u->IsClear = Int(data, "clear") == 1;
    u->OpenedTime = DateTime(data, "openedAtUtc");
    return u;
}

}  // namespace qoDB
