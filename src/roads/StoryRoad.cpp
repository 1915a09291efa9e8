#include "roads/StoryRoad.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/GameObject.h"
#include "engine/host/SdkStandIn.h"
#include "core/CFunc.h"
#include "screens/adventure/UIMode.h"
#include "screens/adventure/UIWorldMap.h"
#include "screens/adventure/UIWorldMap_Story.h"
#include "screens/guild/GuildUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UIZoomPopup.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/units/UnitPresentations.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "story/UICutScene.h"
#include "ui/framework/UINotice_Popup.h"
#include "roads/kit/RoadKit.h"

namespace RoadKit {
namespace {
// the story replay road

int32_t& StoryScenesEnded() {
    static int32_t n = 0;
    return n;
}

}  // namespace

// From the lobby's adventure book (the mode panel's main story, which opens the book and the map)
// to the world map's story replay of the player's cleared stage (its list moved to the last stage
// and back first): its start scene
// tapped through to its end (its log opened and closed once on the way), then the queued end scene (which has no template here: the log says
// so and the player stays on the story map), and back to the lobby.
HeadlessScript::Script StoryRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "story-road";
    HeadlessScript::Rule mapOpen{"lobby: the adventure book", {"StoryBooks/storyMode"}, 1};
    // The book's press plays its opening burst over it.
    HeadlessScript::Rule burst{"lobby: the adventure book's opening burst", {}, 1};
    burst.when = [] {
        UIMode* mode = UIMode::GetInst();
        engine::GameObject* book = mode ? mode->storyMode.get() : nullptr;
        engine::GameObject* fx = book ? CFunc::FindDeepChild(book, "fx_Book_Open") : nullptr;
        return fx && fx->activeSelf();
    };
    burst.act = [] {};
    HeadlessScript::Rule chapter{"world map: chapter", {"UIWorldMap/sv_Map/grid_Map/WorldMapSeason_1/Chapter_01/btn_StageInfo"}, 1};
    HeadlessScript::Rule stageRow{"world map: cleared stage", {}, 1};
    // The last cleared row the chapter shows with a story to replay.
    stageRow.target = [] {
        const ShownStage st = MapStageShown(false);
        return st.id ? st.path : std::string("-");
    };
    HeadlessScript::Rule story{"stage: story", {"UIWorldMap/obj_StagePopup/btn_Story"}, 1};
    // The list moved to its last stage and back before the play.
    HeadlessScript::Rule listEnd{"story map: last stage", {"UIWorldMap_Story/btn_ChapterRight"}, 1};
    HeadlessScript::Rule listStart{"story map: first stage", {"UIWorldMap_Story/btn_ChapterLeft"}, 1};
    HeadlessScript::Rule play{"story map: play", {"UIWorldMap_Story/btn_ShowStory"}, 1};
    // Back only once the scenes have played and the story screen has closed.
    HeadlessScript::Rule storyExit{"story map: exit", {}, 1};
    storyExit.target = [] {
        return Story::IsCutSceneOpen() || StoryScenesEnded() == 0 ? std::string() : std::string("UIWorldMap_Story/btn_Exit");
    };
    HeadlessScript::Rule scenesEnded{"story: the scenes have ended", {}, 1};
    scenesEnded.when = [] {
        static bool opened = false;
        if (Story::IsCutSceneOpen()) opened = true;
        return opened && !Story::IsCutSceneOpen() && UIWorldMap_Story::GetActive();
    };
    scenesEnded.act = [] { ++StoryScenesEnded(); };
    HeadlessScript::Rule mapExit{"world map: exit", {}, 1};
    mapExit.target = [] { return UIWorldMap_Story::IsInst() || StoryScenesEnded() == 0 ? std::string() : std::string("UIWorldMap/btn_Exit"); };
    // Once, on the first line the player has read: the log of the lines so far, then its close
    // (before the taps, so that none lands under the open log).
    HeadlessScript::Rule logOpen{"story: log", {"UICutScene/UIStory/TopButtons/Btn_Log"}, 1};
    logOpen.gate = [](std::string_view) {
        return Story::IsCutSceneOpen() && !StoryAuto() && Story::LineWaitsForTouch() && Story::ActorsAtRest();
    };
    HeadlessScript::Rule logClose{"story: log: close", {"UICutScene/UIStory/UIStoryLog/Btn_LogExit"}, 1};
    s.rules.insert(s.rules.end(), {mapOpen, burst, chapter, stageRow, story, listEnd, listStart, play, scenesEnded, logClose, logOpen});
    const auto storyRules = StoryRules(false);
    s.rules.insert(s.rules.end(), storyRules.begin(), storyRules.end());
    s.rules.insert(s.rules.end(), {storyExit, mapExit});
    s.beforeClick = [](const std::string& rule) {
        if (rule != "world map: cleared stage") return;
        const ShownStage st = MapStageShown(false);
        Say("story-road: the map's cleared stage " + st.label + " (" + std::to_string(st.id) + ")");
    };
    s.unavailable = [] {
        return MapStagesShown() && MapStageShown(false).id == 0 && StoryScenesEnded() == 0
                   ? std::string("the chapter shows no cleared stage with a story")
                   : std::string();
    };
    s.goal = [] { return StoryScenesEnded() > 0 && !UIWorldMap::GetActive() && InLobby(); };
    s.goalText = "back in the lobby after the story replay";
    return s;
}

}  // namespace RoadKit
