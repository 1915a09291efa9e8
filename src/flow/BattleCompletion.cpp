#include "flow/BattleCompletion.h"

#include <memory>

#include "battle/client/BattlePresenter.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "net/ContentRequestContext.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "state/StageClearRecords.h"

// The end reply's record kept in the request context, with the outcome the battle itself decided,
// goes to BattleComplete. Without a kept record (a battle that sent no end request) the outcome
// alone is shown.
void StageManager::BattleCompleteFromClient(const BattleClient::StageCompleteView& view) {
    // A record kept from an earlier battle must not be shown for this one.
    if (view.NoRecord) {
        BattleComplete(nullptr);
        return;
    }
    SocketManager* socket = Managers::I()->SocketMgr();
    std::shared_ptr<qoDB::StageCompleteInfo> kept = socket ? ContentRequests::Context(*socket).lastResult : nullptr;
    auto com = kept ? kept : std::make_shared<qoDB::StageCompleteInfo>();
    com->GameDecisionType = view.Result;
    com->GameEndType = static_cast<EUtil::GameEndType>(static_cast<int32_t>(view.EndType));
    com->MyScore = view.MyScore;
    com->EnemyScore = view.EnemyScore;
    if (com->eBeforeGameMode == GameMode::None) com->eBeforeGameMode = view.BeforeGameMode;
    BattleComplete(com);
}
