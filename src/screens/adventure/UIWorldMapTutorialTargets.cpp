// The tutorial's targets on the world map: the chapter and the stage row of the player's next
// normal story stage, the stage popup's start, its ticket and reward marks, and the hard mode's
// star reward.
#include "data/StoryDataBase.h"
#include "engine/GameObject.h"
#include "screens/adventure/UIWorldMap.h"
#include "screens/adventure/WorldMapWidgets.h"
#include "tutorial/ScreenTargets.h"
#include "ui/widgets/ContentLocks.h"
#include "tutorial/TutorialFunc.h"

namespace world_map_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

// Asked for afresh on each call and never kept, because the map may open or close between two
// tutorial steps. The helpers and actions below check it for null.
UIWorldMap* Map() { return Tutorial::ScreenTargets::Open<UIWorldMap>(); }

// A next stage id of zero or less means there is none, so the table is not asked and the callers
// get null.
std::shared_ptr<const StoryPvEData> NextStage() {
    const int32_t next = ContentLocks::NextStage();
    return next > 0 ? StoryDataBase::GetNormalStoryPvE(next) : nullptr;
}

WorldMap_Chapter* NextStageChapter() {
    UIWorldMap* map = Map();
    const auto stage = NextStage();
    return map && stage ? map->GetWorldMapChapter(stage->kingdom) : nullptr;
}

// The row a step names: the stage the next stage's row names as the one to clear.
UIListItem_WorldMapStage* NamedStageRow() {
    // Goes through clearStoryPvEId, not the next stage's own id, so the row found can differ from
    // the stage that NextStageChapter uses.
    UIWorldMap* map = Map();
    const auto stage = NextStage();
    return map && stage ? map->GetSelectStageListItem(stage->clearStoryPvEId) : nullptr;
}

// The picker runs only while the map is open, which is why it can take a reference. It is a plain
// function pointer, so the lambdas passed in cannot capture anything.
engine::GameObject* Field(engine::GameObject* (*pick)(UIWorldMap&)) {
    UIWorldMap* map = Map();
    return map ? pick(*map) : nullptr;
}

// Built during static initialisation, so no code calls it by name. The map and stage lookups sit
// inside the inner lambdas and see the state at the moment a step asks.
const Tutorial::ScreenTargets::Registration kWorldMapTutorialTargets([] {
    TutorialFunc::RegisterTarget(AlarmPosition::UIWorldMap_Chapter, [](int32_t) -> engine::GameObject* {
        WorldMap_Chapter* chapter = NextStageChapter();
        return chapter ? chapter->gameObject() : nullptr;
    });
    // Selects by chapter number, so it needs the map and the stage but not the chapter's widget.
    TutorialFunc::RegisterAction(AlarmPosition::UIWorldMap_Chapter, [](int32_t) {
        UIWorldMap* map = Map();
        const auto stage = NextStage();
        if (map && stage) map->SelectChapter(stage->kingdom);
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIWorldMap_Stage, [](int32_t) -> engine::GameObject* {
        UIListItem_WorldMapStage* row = NamedStageRow();
        return row ? row->gameObject() : nullptr;
    });
    // Resolves the same row as the target above and passes it to the map's own click handler;
    // without a map or a row the step does nothing.
    TutorialFunc::RegisterAction(AlarmPosition::UIWorldMap_Stage, [](int32_t) {
        UIWorldMap* map = Map();
        if (UIListItem_WorldMapStage* row = NamedStageRow(); map && row) map->OnClick_Stage(row);
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIWorldMap_Start, [](int32_t) {
        return Field([](UIWorldMap& m) { return m.obj_ReadyBtn.get(); });
    });
    TutorialFunc::RegisterAction(AlarmPosition::UIWorldMap_Start, [](int32_t) {
        if (UIWorldMap* map = Map()) map->OnClick_GameStart();
    });
    // This mark and the two after it register a target without an action: they can be pointed at,
    // but there is no step to perform for them.
    TutorialFunc::RegisterTarget(AlarmPosition::UIWorldMap_Ticket, [](int32_t) {
        return Field([](UIWorldMap& m) { return m.TrTicket(); });
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIWorldMap_Reward, [](int32_t) {
        return Field([](UIWorldMap& m) { return m.TrReward(); });
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIWorldMap_HardModeStar, [](int32_t) {
        return Field([](UIWorldMap& m) { return m.TrHardModeStar(); });
    });
});

}  // namespace
}  // namespace world_map_tutorial_targets
