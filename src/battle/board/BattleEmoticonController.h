// Emoticons between the two players of a PvP battle: whether they are on in this battle,
// whether the opponent's are shown or blocked (kept on the device for later battles), the
// player's sends and where an arriving one shows (the option bar for the player's own, the
// opponent's leader panel for the other's).
#pragma once

#include <cstdint>

#include "battle/rules/BattleEnums.h"
#include "data/EmoticonDataBase.h"

class SocketManager;

namespace BattleClient {

class GameLogic_Total;

enum class BattleEmoticonState : int32_t { None = 0, Show = 1, Block = 2 };
using BattleEmoticonShowType = ::BattleEmoticonShowType;

class BattleEmoticonController {
public:
    static constexpr const char* emoticonMemoryKey = "UseArenaEmoticon";
    static constexpr const char* BlockMsgStr = "Txt_Emoticon_Enemy_Block_Message";
    static constexpr const char* UseMsgStr = "Txt_Emoticon_Enemy_Block_Off_Message";

    BattleEmoticonController(GameMode mode, bool isReplay);

    BattleEmoticonState EmoticonState() const { return emoticonState; }
    // Show or Block is kept on the device; None keeps the saved choice.
    void SetEmoticonState(BattleEmoticonState state);
    bool WaitSend = false;

    // The player's emoticon: to the game server in a server battle (it comes back to both),
    // shown at once in a PvP battle run on the device.
    void SendDualChat(GameLogic_Total* total, SocketManager* socket, BattleEmoticonShowType kind, int32_t seq);
    // An emoticon of a user of the battle.
    void ShowEmoticon(GameLogic_Total* total, int64_t userID, BattleEmoticonShowType kind, int32_t seq);

private:
    BattleEmoticonState emoticonState = BattleEmoticonState::None;
};

}  // namespace BattleClient
