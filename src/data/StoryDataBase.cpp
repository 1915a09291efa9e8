#include "data/StoryDataBase.h"

#include <algorithm>
#include <utility>

#include "data/PveTableCells.h"
#include "data/ReadDataManager.h"
#include "state/RPro.h"
#include "state/User.h"

using namespace pve_cells;

namespace {

constexpr std::string_view kTable = "StoryDataBase";

// "name|flag": the name when the text has two or more parts.
void ReadStoryBg(const Row& r, std::optional<std::string>& name, bool* show) {
    auto text = OptStr(r, "storyBg");
    if (!text) return;
    auto parts = Pieces(*text);
    if (!parts || parts->size() < 2) return;
    name = (*parts)[0];
    if (show) *show = TableCell::ParseInt((*parts)[1], "storyBg") == 1;
}

std::shared_ptr<StoryPvEData> ReadNormal(const Row& r, int32_t index) {
    auto d = std::make_shared<StoryPvEData>();
    d->id = Int(r, "id");
    d->kingdom = Int(r, "kingdom");
    d->season = OptInt(r, "season", 0);
    d->clearStoryPvEId = Int(r, "clearStoryPveId");
    d->nextLevel = Int(r, "nextLevel");
    d->pvEAiId = Int(r, "pveAiId");
    d->unitCondition = OptInt(r, "unitCondition", 0);
    d->isAutoMode = Flag1(r, "autoBattle");
    d->storySpine = OptStr(r, "storySpine");
    d->storySummary = OptStr(r, "storySummary");
    d->startScene = Str(r, "startScene");
    d->endScene = Str(r, "endScene");
    d->titleId = Str(r, "titleId");
    d->rewardIconName = OptStr(r, "iconName").value_or(std::string());
    d->index = index;
    d->uiFlag = Flag1(r, "uiFlag");
    d->rewardFinish = Int(r, "rewardFinish");
    d->rewardGroupId = Int(r, "rewardGroupId");
    d->rewardExp = Int(r, "rewardExp");
    d->autoBattleRewardId = Int(r, "autoBattleRewardId");
    ReadStoryBg(r, d->storyBg, &d->storyBgShow);
    d->pveRepeatAiId = Int(r, "pveRepeatAiId");
    d->rewardRepeatGroupId = Int(r, "rewardRepeatGroupId");
    d->rewardRepeatExp = Int(r, "rewardRepeatExp");
    return d;
}

std::shared_ptr<StoryPveReduceLevelData> ReadReduce(const Row& r) {
    auto d = std::make_shared<StoryPveReduceLevelData>();
    d->id = Int(r, "id");
    d->level = Int(r, "level");
    d->applyTime = Int(r, "applyTime");
    d->apDecrease = Int(r, "apDecrease");
    d->hpDecrease = Int(r, "hpDecrease");
    return d;
}

InCreaseLevelData ReadIncrease(const Row& r) {
    InCreaseLevelData d;
    d.id = Int(r, "id");
    d.level = Int(r, "level");
    d.chapters = RequiredIntList(r, "chapter");
    d.gapPower = Int(r, "gapPower");
    d.apDecrease = Int(r, "apDecrease");
    d.hpDecrease = Int(r, "hpDecrease");
    return d;
}

std::shared_ptr<StoryPvEHardData> ReadHard(const Row& r) {
    auto d = std::make_shared<StoryPvEHardData>();
    d->id = Int(r, "id");
    d->kingdom = Int(r, "kingdom");
    d->season = Int(r, "season");
    d->clearStoryPvEId = Int(r, "clearStoryPveId");
    d->nextLevel = Int(r, "nextLevel");
    d->pvEAiId = Int(r, "pveAiId");
    d->pveRepeatAiId = Int(r, "pveRepeatAiId");
    d->isAutoMode = Flag1(r, "autoBattle");
    d->storySpine = Str(r, "storySpine");
    ReadStoryBg(r, d->storyBg, nullptr);
    d->titleId = Str(r, "titleId");
    d->rewardGroupId = Int(r, "rewardGroupId");
    d->rewardExp = Int(r, "rewardExp");
    d->rewardRepeatGroupId = Int(r, "rewardRepeatGroupId");
    d->rewardRepeatExp = Int(r, "rewardRepeatExp");
    d->specialRewardBonusId = Int(r, "specialRewardBonusId");
    d->dailySpecialRewardLimit = Int(r, "dailySpecialRewardLimit");
    d->getStarConditionId = Int(r, "getStarConditionId");
    d->dailyBattleRewardLimit = Int(r, "dailyBattleRewardLimit");
    d->battleTicketCount = Int(r, "battleTicketCount");
    d->sweepTicketCount = Int(r, "sweepTicketCount");
    d->sweepType = Int(r, "sweepType");
    d->sweepValue = Int(r, "sweepValue");
    return d;
}

std::shared_ptr<StoryPvEHardStarReward> ReadStarReward(const Row& r) {
    auto d = std::make_shared<StoryPvEHardStarReward>();
    d->kingdom = Int(r, "kingdom");
    d->seq = Int(r, "seq");
    d->getStarValue = Int(r, "getStarValue");
    d->rewardGroupId = Int(r, "rewardGroupId");
    return d;
}

std::shared_ptr<StoryPvEHardOpen> ReadHardOpen(const Row& r) {
    auto d = std::make_shared<StoryPvEHardOpen>();
    d->id = Int(r, "id");
    d->seq = Int(r, "seq");
    d->openStageId = Int(r, "openStageId");
    return d;
}

template <class R>
void SortById(std::vector<std::shared_ptr<R>>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
}

}  // namespace

void StoryDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    if (auto sheet = TableCell::Sheet(jData, "storyPve")) {
        auto list = std::make_shared<std::vector<std::shared_ptr<StoryPvEData>>>();
        TableCell::ForEachRow(sheet, "storyPve",
                              [&](const Row& r, int index) { list->push_back(ReadNormal(r, index)); });
        if (list->empty()) Debug::Log("[StoryDataBase] sheet storyPve has no rows", DLogType::Log);
        SortById(*list);
        sheets.Add<std::shared_ptr<StoryPvEData>>(std::move(list));
    }
    AddSheet<std::shared_ptr<StoryPveReduceLevelData>>(kTable, sheets, jData, "reduceLevel", ReadReduce);
    AddSheet<InCreaseLevelData>(kTable, sheets, jData, "increaseLevel", ReadIncrease);
    if (auto hard =
            table_cells::ReadSheet<std::shared_ptr<StoryPvEHardData>>(jData, "storyPveHard", ReadHard)) {
        SortById(**hard);
        sheets.Add<std::shared_ptr<StoryPvEHardData>>(std::move(*hard));
    }
    AddSheet<std::shared_ptr<StoryPvEHardStarReward>>(kTable, sheets, jData, "hardStarReward",
                                                      ReadStarReward);
    AddSheet<std::shared_ptr<StoryPvEHardOpen>>(kTable, sheets, jData, "storyPveHardOpen", ReadHardOpen);
    ReplaceDataTable(std::move(sheets));
}

template <class R>
StoryDataBase::SharedList<R> StoryDataBase::Sheet() {
    if (!HasInstance()) return {};
    auto list = I().GetDataList<std::shared_ptr<R>>();
    return list ? *list : SharedList<R>{};
}

StoryDataBase::SharedList<StoryPvEData> StoryDataBase::StoryPvENormalDatabase() const {
    return Sheet<StoryPvEData>();
}
StoryDataBase::SharedList<StoryPveReduceLevelData> StoryDataBase::StoryPveReduceLevelDatabase() const {
    return Sheet<StoryPveReduceLevelData>();
}
StoryDataBase::SharedList<StoryPvEHardData> StoryDataBase::StoryPvEHardDatabase() const {
    return Sheet<StoryPvEHardData>();
}
StoryDataBase::SharedList<StoryPvEHardStarReward> StoryDataBase::StoryPvEHardStarRewardDatabase() const {
    return Sheet<StoryPvEHardStarReward>();
}
StoryDataBase::SharedList<StoryPvEHardOpen> StoryDataBase::StoryPvEHardOpenDatabase() const {
    return Sheet<StoryPvEHardOpen>();
}

namespace {
template <class R, class Pred>
std::shared_ptr<const R> FirstOf(const std::vector<std::shared_ptr<R>>& rows, Pred pred) {
    for (const auto& r : rows)
        if (r && pred(*r)) return r;
    return nullptr;
}
template <class R, class Pred>
std::shared_ptr<const R> LastOf(const std::vector<std::shared_ptr<R>>& rows, Pred pred) {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (*it && pred(**it)) return *it;
    return nullptr;
}
template <class R, class Pred>
std::vector<std::shared_ptr<R>> AllOf(const std::vector<std::shared_ptr<R>>& rows, Pred pred) {
    std::vector<std::shared_ptr<R>> out;
    for (const auto& r : rows)
        if (r && pred(*r)) out.push_back(r);
    return out;
}
}  // namespace

StoryDataBase::SharedList<StoryPvEData> StoryDataBase::GetNormalStoryPveDatasKingdom(int32_t kingdom) {
    return AllOf(Sheet<StoryPvEData>(), [&](const StoryPvEData& r) { return r.kingdom == kingdom; });
}

StoryDataBase::SharedList<StoryPvEHardData> StoryDataBase::GetHardStoryPveDatasKingdom(int32_t kingdom) {
    return AllOf(Sheet<StoryPvEHardData>(), [&](const StoryPvEHardData& r) { return r.kingdom == kingdom; });
}

StoryDataBase::Shared<StoryPvEData> StoryDataBase::GetNormalStoryPvE(int32_t id) {
    return FirstOf(Sheet<StoryPvEData>(), [&](const StoryPvEData& r) { return r.id == id; });
}

StoryDataBase::Shared<StoryPvEHardData> StoryDataBase::GetHardStoryPvE(int32_t id) {
    return FirstOf(Sheet<StoryPvEHardData>(), [&](const StoryPvEHardData& r) { return r.id == id; });
}

StoryDataBase::Shared<StoryPvEData> StoryDataBase::GetNormalStoryPvEByAiId(int32_t aiId) {
    return FirstOf(Sheet<StoryPvEData>(), [&](const StoryPvEData& r) { return r.pvEAiId == aiId; });
}

StoryDataBase::Shared<StoryPvEData> StoryDataBase::GetNormalIndexStoryPvE(int32_t index) {
    return FirstOf(Sheet<StoryPvEData>(), [&](const StoryPvEData& r) { return r.index == index; });
}

int32_t StoryDataBase::GetNormalStoryPvEtoKingdom(int32_t id) {
    auto row = GetNormalStoryPvE(id);
    return row ? row->kingdom : -1;
}

int32_t StoryDataBase::GetHardStoryPvEtoKingdom(int32_t id) {
    auto row = GetHardStoryPvE(id);
    return row ? row->kingdom : -1;
}

int32_t StoryDataBase::GetNormalStoryPvENextStage(int32_t id, int32_t& nextStage) {
    auto row = FirstOf(Sheet<StoryPvEData>(), [&](const StoryPvEData& r) { return r.id > id; });
    if (!row) return -1;
    nextStage = row->id;
    return row->kingdom;
}

int32_t StoryDataBase::GetNormalStoryPvEBeforeStage(int32_t stage) {
    auto row = LastOf(Sheet<StoryPvEData>(), [&](const StoryPvEData& r) { return r.id < stage; });
    return row ? row->id : -1;
}

int32_t StoryDataBase::GetNormalStoryPvEChapterFinishReward(int32_t chapter) {
    auto row = FirstOf(Sheet<StoryPvEData>(), [&](const StoryPvEData& r) { return r.kingdom == chapter; });
    return row ? row->rewardFinish : -1;
}

StoryDataBase::Shared<StoryPveReduceLevelData> StoryDataBase::GetReduceLevelStoryPvE(int32_t id) {
    return FirstOf(Sheet<StoryPveReduceLevelData>(),
                   [&](const StoryPveReduceLevelData& r) { return r.id == id; });
}

StoryDataBase::Shared<StoryPveReduceLevelData> StoryDataBase::GetReduceLevelStoryPvETime(int32_t overTime) {
    return LastOf(Sheet<StoryPveReduceLevelData>(),
                  [&](const StoryPveReduceLevelData& r) { return r.applyTime <= overTime; });
}

StoryDataBase::Shared<StoryPvEHardData> StoryDataBase::GetStoryPvEHardData(int32_t id) {
    return LastOf(Sheet<StoryPvEHardData>(), [&](const StoryPvEHardData& r) { return r.id == id; });
}

StoryDataBase::SharedList<StoryPvEHardStarReward> StoryDataBase::GetStoryPvEHardStarRewardData(
    int32_t kingdom) {
    return AllOf(Sheet<StoryPvEHardStarReward>(),
                 [&](const StoryPvEHardStarReward& r) { return r.kingdom == kingdom; });
}

bool StoryDataBase::IsOpenStoryPvEHard(int32_t openStageId) {
    qoTables* lt = RPro::LT();
    const int32_t cleared = lt && lt->Userinfo ? lt->Userinfo->clearNormalStoryPvEId : 0;
    return FirstOf(Sheet<StoryPvEHardOpen>(), [&](const StoryPvEHardOpen& r) {
               return r.openStageId == openStageId && r.id <= cleared;
           }) != nullptr;
}

void StoryDataBase::GetIncreaseLvData(int32_t chapter, int32_t enemyBattlePower, int32_t myBattlePower,
                                      bool& increaseLv, int32_t& apDec, int32_t& hpDec) const {
    auto list = GetDataList<InCreaseLevelData>();
    if (!list) return;
    for (const InCreaseLevelData& row : *list) {
        const float threshold =
            static_cast<float>(enemyBattlePower) * (static_cast<float>(row.gapPower) + 100.0f) / 100.0f;
        const bool inChapter =
            std::find(row.chapters.begin(), row.chapters.end(), chapter) != row.chapters.end();
        if (static_cast<float>(myBattlePower) <= threshold && inChapter) {
            increaseLv = true;
            apDec = row.apDecrease;
            hpDec = row.hpDecrease;
        }
    }
}

void StoryDataBase::Register() {
    ReadDataManager::RegisterTableReceiver("storyPve",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
}
