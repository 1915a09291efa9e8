// "minigame-road": the guest login, then the events screen's coin events and mini-games: a
// collect claim, an exchange, a roulette spin to its end (its progress icons and probabilities
// after it), a treasure opening, a bingo draw, a
// slime tower game played to its result, a board roll and a road map stage; out of the screen
// with the back key free, a second spin whose reply comes with the screen closed, and the collect
// event's next step claimed and its go button followed to the shop. On an account that has played
// them before each station plays again where the game lets it (the next closed slot, the next road
// map stage, a walk that asks no ship question) or says in one line why it cannot and goes on.
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script MiniGameRoad();
}
