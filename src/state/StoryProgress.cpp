/*
 * Works out the player's place in the main story from the frontier stage id, the story table and
 * the chapter reward entries. Each test looks up the frontier's row first and answers false when
 * there is none. Nothing is cached, so an answer reflects the player state at the moment of the
 * call.
 */
#include "state/StoryProgress.h"

#include <charconv>

#include "data/StoryDataBase.h"
#include "state/RPro.h"
#include "state/StageClearRecords.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace StoryProgress {

namespace {

int32_t Frontier() {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->nextNormalStoryPvEId : 0;
}

// The chapter reward entry of a kingdom: none, not received or received.
enum class Reward { None, Waiting, Received };
// The first entry of the kingdom decides, and null entries are passed over. Missing player tables
// read the same as a missing entry.
Reward ChapterReward(int32_t kingdom) {
    const qoTables* t = RPro::LT();
    if (!t) return Reward::None;
    for (const auto& r : t->KingdomRewards)
        if (r && r->kingdom == kingdom) return r->isReceieved ? Reward::Received : Reward::Waiting;
    return Reward::None;
}

}  // namespace

std::string StageNumberText(int32_t stageId) {
    const std::string text = std::to_string(stageId);
    return text.size() > 5 ? text.substr(5) : std::string();
}

int32_t StageNumber(int32_t stageId) {
    const std::string text = StageNumberText(stageId);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so trailing characters give 0, as does the empty text of a
    // short id. Leading zeros are harmless: "03" gives 3.
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string StageLabel(int32_t kingdom, int32_t stageId) {
    return std::to_string(kingdom) + "-" + std::to_string(StageNumber(stageId));
}

bool IsNextChapterDirection() {
    const int32_t next = Frontier();
    const auto cur = StoryDataBase::GetNormalStoryPvE(next);
    if (!cur) return false;
    const auto prev = StoryDataBase::GetNormalStoryPvE(cur->clearStoryPvEId);
    if (!prev) return false;
    // Stage 1 passes as the start of a chapter, and a row with nextLevel 0 passes as the end of
    // the story; stage 7 with a following level stops here. The reward tested next belongs to the
    // previous stage's kingdom: at 12-1 reached from kingdom 11, that is 11.
    if (StageNumber(next) != 1 && cur->nextLevel != 0) return false;
    return ChapterReward(prev->kingdom) == Reward::Waiting;
}

bool IsLastChapterStory() {
    const auto cur = StoryDataBase::GetNormalStoryPvE(Frontier());
    if (!cur || cur->nextLevel != 0) return false;
    return ChapterReward(cur->kingdom) == Reward::Received;
}

bool IsLastChapterStoryClear() {
    const auto cur = StoryDataBase::GetNormalStoryPvE(Frontier());
    if (!cur || cur->nextLevel != 0) return false;
    return ChapterReward(cur->kingdom) != Reward::None;
}

}  // namespace StoryProgress
