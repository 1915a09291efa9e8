#include "screens/battle_result/ResultLobbyEvents.h"

#include <string>

#include "screens/lobby/LobbyNavigation.h"

void WeeklyBattleEvent::Go() {
    LobbyNavigation::NotBuilt("WeeklyBattleEvent", "the weekly dungeon screen UIWeeklydungeon");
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
