// What the battle completion of StageManager (StageManager_BattleEnd.cpp) asks of the battle
// scene's owner and the story engine, which sit above it or are not built yet. Each unset link
// logs one line and the completion goes on.
#pragma once

#include <functional>
#include <string>

namespace BattleClient {
struct StageCompleteView;
}

struct BattleEndLinks {
    // Releases the battle controller (after ClearGameLogicTotal); its owner is the battle scene.
    std::function<void()> releaseBattleController;
    // Shows or hides the battle background object.
    std::function<void(bool)> battleBackground;
    // Starts a story conversation over the story overlay: scene key, title key, episode key,
    // end action (100 none, 60 the custom battle end).
    std::function<void(const std::string& key, const std::string& title, const std::string& ep, int endAction)>
        playConversation;
    // Destroys every root object of the battle scene that carries an effect player.
    std::function<void()> destroySceneEffects;

    static BattleEndLinks& Get();
};

// The battle client's end (its presenter's BattleComplete): the end reply's record kept in the
// request context, with the outcome the battle itself decided, goes to
// StageManager::BattleComplete. Without a kept record (a battle that sent no end request) the
// outcome alone is shown.
void CompleteBattleFromClient(const BattleClient::StageCompleteView& view);
