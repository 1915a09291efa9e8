/*
 * Sends the player's emoticons at a limited rate and plays an emoticon's bubble. The shared state
 * is the controller's WaitSend flag: SendEmoticon sets it, and a coroutine on the board's root
 * clears it when the cool-down ends. The controller is looked up again at each use rather than
 * kept, because the battle can end in between.
 */
#include "battle/hud/HudEmoticons.h"

#include "battle/board/BoardPresenter.h"
#include "battle/client/GameLogic_Total.h"
#include "engine/Camera.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "net/SocketManager.h"
#include "ui/framework/UINotice_Popup.h"

namespace battle_hud {

using BattleClient::BattleEmoticonController;
using BattleClient::BoardPresenter;
using BattleClient::GameLogic_Total;

BattleEmoticonController* CurrentEmoticons() {
    GameLogic_Total* total = GameLogic_Total::Current();
    BoardPresenter* board = BoardPresenter::Current();
    if (!total || !total->Client() || !board) return nullptr;
    return board->Emoticons();
}

bool SendEmoticon(const EmoticonData& row) {
    BattleEmoticonController* controller = CurrentEmoticons();
    if (!controller) return false;
    if (controller->WaitSend) {
        UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Msg_You_Can_Send_Emoticon_After_Some_Time"));
        return false;
    }
    SocketManager* socket = SocketManager::Current();
    controller->SendDualChat(GameLogic_Total::Current(), socket, row.type, row.seq);
    // The flag goes up before the timer starts. Without a board root EmoticonWaitInvoke lowers it
    // at once, and in the reverse order it would stay up with nothing to clear it.
    controller->WaitSend = true;
    EmoticonWaitInvoke(static_cast<float>(row.cooltimeSec));
    return true;
}

void EmoticonWaitInvoke(float seconds) {
    BoardPresenter* board = BoardPresenter::Current();
    engine::GameObject* root = board ? board->Root() : nullptr;
    if (!root) {
        // No timer can run: no cool-down rather than a send refused for ever.
        if (BattleEmoticonController* c = CurrentEmoticons()) c->WaitSend = false;
        return;
    }
    auto* timer = root->GetComponent<EmoticonCooldown>();
    // The timer component is added at the first send and used again afterwards, so there is one
    // coroutine to replace.
    if (!timer) timer = root->AddComponent<EmoticonCooldown>();
    timer->Begin(seconds);
}

void EmoticonCooldown::Begin(float seconds) {
    if (running) StopCoroutine(running);
    running = StartCoroutine(Wait(seconds));
}

engine::Routine EmoticonCooldown::Wait(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // The handle is emptied once the wait is over, so the next Begin does not stop a finished
    // coroutine.
    running = {};
    Debug::Log("Wait End", DLogType::Log);
    if (BattleEmoticonController* c = CurrentEmoticons()) c->WaitSend = false;
}

engine::Routine ShowEmoticonBubble(EmoticonBubble bubble, BattleEmoticonShowType showType, int32_t seq,
                                   std::string& animation) {
    using engine::Show;
    // All parts are hidden first, so a bubble cut short by a new one leaves nothing of the old
    // kind showing.
    Show(bubble.text, false);
    Show(bubble.image, false);
    Show(bubble.spine, false);
    std::optional<EmoticonData> row;
    if (EmoticonDataBase::HasInstance()) row = EmoticonDataBase::I().GetEmoticonDataFromTypeAndSeq(showType, seq);
    if (row) {
        if (row->type == BattleEmoticonShowType::Emotion) {
            Show(bubble.image, true);
            Show(bubble.spine, true);
            animation = row->aniName;
        } else {
            Show(bubble.text, true);
            if (bubble.label) bubble.label->set_text(qoLocalization::Get(row->textKey));
        }
        // Without a row the wait is skipped and the bubble just stays hidden.
        co_await engine::WaitForSeconds{static_cast<double>(row->showSec)};
    }
    Show(bubble.text, false);
    Show(bubble.image, false);
    Show(bubble.spine, false);
}

}  // namespace battle_hud
