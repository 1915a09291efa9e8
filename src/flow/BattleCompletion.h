// The battle client's end, handed to the scene flow: CompleteBattleFromClient lives with StageFlow,
// its stage manager side in BattleCompletion.cpp.
#pragma once

#include "state/StageFlow.h"
