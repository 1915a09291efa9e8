// The battle client's end, handed to the scene flow: the battle's root calls it when a battle is
// over and nothing else waits on the outcome.
#pragma once

namespace BattleClient {
struct StageCompleteView;
}

// The battle client's end (its presenter's BattleComplete): the end reply's record kept in the
// request context, with the outcome the battle itself decided, goes to
// StageManager::BattleComplete. Without a kept record (a battle that sent no end request) the
// outcome alone is shown.
void CompleteBattleFromClient(const BattleClient::StageCompleteView& view);
