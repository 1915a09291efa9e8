// The lobby steps a result screen exit queues that lead back into a content's battle list or
// formation: the weekly dungeon, a character story, a story stage and a hard story stage.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "state/LobbyEvents.h"

namespace qoDB {
class StoryHardInfoStageData;
}

class WeeklyBattleEvent : public GoToEvent {
public:
    explicit WeeklyBattleEvent(int32_t weeklyId, bool formation)
        : GoToEvent(CustomEventType::WeeklyDungeon), WeeklyId(weeklyId), isFormation(formation) {}
    int32_t WeeklyId = 0;
    bool isFormation = false;

protected:
    void Go() override;
};

class CharacterStoryBattleEvent : public GoToEvent {
public:
    CharacterStoryBattleEvent(int32_t id_, int32_t seq_, bool normal, bool infinity)
        : GoToEvent(CustomEventType::CharacterStory), id(id_), seq(seq_), normalMode(normal), isInifinity(infinity) {}
    int32_t id = 0;
    int32_t seq = -1;
    bool normalMode = true;
    bool isInifinity = false;
    bool IsSeqGo = false;

protected:
    void Go() override;
};

// The formation of a normal story stage.
class StoryPveEvent : public GoToEvent {
public:
    explicit StoryPveEvent(int32_t stage) : GoToEvent(CustomEventType::GoToStoryPve), StageId(stage) {}
    int32_t StageId = 0;

protected:
    void Go() override;
};

// The formation of a hard story stage, with the chapter's stage records.
class StoryHardPveEvent : public GoToEvent {
public:
    StoryHardPveEvent(int32_t stage, bool repeat, std::vector<std::shared_ptr<qoDB::StoryHardInfoStageData>> stages)
        : GoToEvent(CustomEventType::GoToStoryPve), StageId(stage), isRepeat(repeat), Stages(std::move(stages)) {}
    int32_t StageId = 0;
    bool isRepeat = false;
    std::vector<std::shared_ptr<qoDB::StoryHardInfoStageData>> Stages;

protected:
    void Go() override;
};

namespace qoDB {
class UserArenaRecordData;
}

// Back to the arena screen a replay was started from, with its record and the battle's mode.
class GoToReplayEvent : public GoToEvent {
public:
    GoToReplayEvent(std::shared_ptr<qoDB::UserArenaRecordData> data, ::GameMode mode)
        : GoToEvent(CustomEventType::GoToReplay), Data(std::move(data)), Mode(mode) {}
    std::shared_ptr<qoDB::UserArenaRecordData> Data;
    ::GameMode Mode;

protected:
    void Go() override;
};
