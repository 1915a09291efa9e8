/*
 * Decides whether battle emoticons are sent to a server or shown at once, and whether the
 * opponent's are shown at all. The show or block choice lives in emoticonState and is mirrored to
 * local memory, from which the constructor restores it for live PvP matches.
 */
#include "battle/board/BattleEmoticonController.h"

#include <string>

#include "battle/client/GameLogic_Total.h"
#include "battle/rules/GameStartInfo.h"
#include "core/CFunc.h"
#include "net/BattleContentRequests.h"

namespace BattleClient {

BattleEmoticonController::BattleEmoticonController(GameMode mode, bool isReplay) {
    if (CFunc::IsPvp(mode) && !isReplay)
        emoticonState = CFunc::GetLocalMemoryBool(emoticonMemoryKey, true) ? BattleEmoticonState::Show
                                                                           : BattleEmoticonState::Block;
}

void BattleEmoticonController::SetEmoticonState(BattleEmoticonState state) {
    emoticonState = state;
    // None is not stored, so setting it leaves the player's saved choice intact.
    if (state != BattleEmoticonState::None)
        CFunc::SetLocalMemoryBool(emoticonMemoryKey, state == BattleEmoticonState::Show);
}

void BattleEmoticonController::SendDualChat(GameLogic_Total* total, SocketManager* socket, BattleEmoticonShowType kind,
                                            int32_t seq) {
    if (!total) return;
    if (total->IsServerPvP()) {
        if (socket) BattleContent::SendDualBattleChat(*socket, static_cast<int32_t>(kind), seq);
        // With server PvP nothing is drawn here, even when there is no socket to send on.
        return;
    }
    // Without a server, a PvP-mode battle shows the emoticon directly under the player's own ID.
    if (CFunc::IsPvp(total->Mode()) && total->StartInfo())
        if (const BattleCommon::BattleUserStartInfo* me = total->StartInfo()->My())
            ShowEmoticon(total, me->UserID, kind, seq);
}

void BattleEmoticonController::ShowEmoticon(GameLogic_Total* total, int64_t userID, BattleEmoticonShowType kind,
                                            int32_t seq) {
    if (!total || !total->StartInfo()) return;
    // The HUD receives both numbers as one string: kind 1 and seq 3 become "1 3".
    const std::string detail = std::to_string(static_cast<int32_t>(kind)) + " " + std::to_string(seq);
    const BattleCommon::BattleUserStartInfo* me = total->StartInfo()->My();
    // The player's own emoticons are shown before the state is checked, so blocking affects only
    // those from other IDs.
    if (me && me->UserID == userID) {
        total->Presenter().Hud("UIBattleOption.ShowMyEmoticon", detail);
        return;
    }
    if (emoticonState != BattleEmoticonState::Block)
        total->Presenter().Hud("UIBattleEnemyLeader.ShowEnemyEmoticon", detail);
}

}  // namespace BattleClient
