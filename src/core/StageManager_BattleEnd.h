// What the battle completion of StageManager (StageManager_BattleEnd.cpp) asks of the story
// engine, a layer above it that sets these links. An unset link logs one line and the
// completion goes on.
#pragma once

#include <functional>
#include <string>

namespace BattleClient {
struct StageCompleteView;
}

struct BattleEndLinks {
    // Starts a story conversation over the story overlay: scene key, title key, episode key,
    // end action (100 none, 60 the custom battle end).
    std::function<void(const std::string& key, const std::string& title, const std::string& ep, int endAction)>
        playConversation;

    static BattleEndLinks& Get();
};

// The battle client's end (its presenter's BattleComplete): the end reply's record kept in the
// request context, with the outcome the battle itself decided, goes to
// StageManager::BattleComplete. Without a kept record (a battle that sent no end request) the
// outcome alone is shown.
void CompleteBattleFromClient(const BattleClient::StageCompleteView& view);
