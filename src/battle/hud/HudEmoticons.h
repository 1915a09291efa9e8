// The HUD's side of the battle's emoticons: the running battle's emoticon controller (the shown
// board's), the player's send with its cool-down, and the toggle of the opponent's emoticons.
#pragma once

#include <cstdint>
#include <string>

#include "battle/board/BattleEmoticonController.h"
#include "data/EmoticonDataBase.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"

namespace battle_hud {

// The controller of the running battle: null without a battle, its client or a shown board.
BattleClient::BattleEmoticonController* CurrentEmoticons();

// Sends the player's emoticon unless the last one's cool-down runs (then the toast
// "Txt_Msg_You_Can_Send_Emoticon_After_Some_Time"). True when it was sent.
bool SendEmoticon(const EmoticonData& row);

// Clears the controller's WaitSend after seconds; a new start replaces a running one.
void EmoticonWaitInvoke(float seconds);

// An emoticon's bubble over a leader: its text, its picture and the picture's animation.
struct EmoticonBubble {
    engine::Ref<engine::GameObject> text, image, spine;
    engine::Ref<engine::ui::UILabel> label;
};
// Shows the emoticon row of (showType, seq) in the bubble for the row's seconds, then hides the
// bubble; an emotion's animation name goes to animation, a member of the routine's runner.
engine::Routine ShowEmoticonBubble(EmoticonBubble bubble, BattleEmoticonShowType showType, int32_t seq,
                                   std::string& animation);

// The timer of the cool-down, on the board's root (it lives as long as the controller).
class EmoticonCooldown : public engine::MonoBehaviour {
public:
    void Begin(float seconds);

private:
    engine::Routine Wait(float seconds);
    engine::Coroutine running;
};

}  // namespace battle_hud
