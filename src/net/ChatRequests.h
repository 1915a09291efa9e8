// The chat screen's requests ("chat:"): the block list, channel and whisper sending, private
// conversations, channel moves and the player search, and the chat message push. Their replies
// change ChatManager and then drive the chat screen (UIChat_Popup) and the other-player profile
// by name (BattleContentHooks).
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "enums/SocialEnums.h"

class SocketManager;
namespace qoDB {
class EquipmentItem;
}

namespace ChatRequests {

void SendChatBlockList(SocketManager& m);
void SendChatSend(SocketManager& m, EUtil::ChatChannelType ctype, const std::string& message);
void SendPrivateChatSend(SocketManager& m, int64_t targetId, const std::string& message);
void SendPrivateChatInfo(SocketManager& m, int64_t targetId);
void SendPrivateChatRemove(SocketManager& m, int64_t targetId);
void SendPrivateChatSearch(SocketManager& m, const std::string& targetName);
void SendChatMove(SocketManager& m, const std::string& channel);
void SendChatBlockUserAdd(SocketManager& m, int64_t userId);
void SendChatBlockUserDelete(SocketManager& m, int64_t userId);
// "chat:share": the equipment into the world channel. Nothing is sent while the world chat is
// banned; the third share in a row of one record, within 3 s of the second, starts the ban.
void SendChaLinkItem(SocketManager& m, const qoDB::EquipmentItem& equipment);
// The share guard at a moment of the clock (seconds): true when this share starts the ban.
bool CountShare(int64_t equipmentId, float now);
void ResetShareGuard();

}  // namespace ChatRequests
