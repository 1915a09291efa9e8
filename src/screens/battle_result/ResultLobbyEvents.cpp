#include "screens/battle_result/ResultLobbyEvents.h"

#include <string>

#include "net/BattleContentRequests.h"
#include "screens/lobby/LobbyNavigation.h"

// The weekly record is asked for again with the battle's row; its reply reopens the screen on
// that row (and enters it again with the formation flag).
void WeeklyBattleEvent::Go() {
    SocketManager* socket = LobbyNavigation::Socket();
    if (!socket) return;
    SocketJSONObject::Ptr row;
    if (WeeklyId != 0) {
        row = SocketJSONObject::obj();
        row->AddField("id", WeeklyId);
    }
    BattleContent::SendWeeklyBattleInfo(*socket, row, true, isFormation);
}
void CharacterStoryBattleEvent::Go() {
    LobbyNavigation::NotBuilt("CharacterStoryBattleEvent", "the character story screen");
}
void StoryPveEvent::Go() {
    LobbyNavigation::NotBuilt("StoryPveEvent", "the world map's formation of stage " + std::to_string(StageId));
}
void StoryHardPveEvent::Go() {
    LobbyNavigation::NotBuilt("StoryHardPveEvent", "the world map's hard formation of stage " + std::to_string(StageId));
}
void GoToReplayEvent::Go() {
    LobbyNavigation::NotBuilt("GoToReplayEvent", "the arena screen's replay list");
}
