#include "flow/BattleCompletion.h"

#include <memory>

#include "battle/client/BattlePresenter.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "diagnostics/Debug.h"
#include "net/ContentRequestContext.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "state/StageClearRecords.h"

void CompleteBattleFromClient(const BattleClient::StageCompleteView& view) {
    StageManager* stage = Managers::CurrentStage();
    if (!stage) {
        Debug::LogError("CompleteBattleFromClient: no stage manager");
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
    stage->BattleComplete(com);
}
