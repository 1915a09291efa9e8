// The chat join: "chat:join" and its reply, which refills the chat store from the channels and
// private conversations the server keeps for the player, and on the login road goes on to the
// real-time battle check.
#include <string>

#include "diagnostics/Debug.h"
#include "net/ChatManager.h"
#include "core/NetLog.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"

TOV_SOCKET_EVENTS_FILE(Chat);

namespace {

// The code that always reaches the common error handling, whoever asked for the join.
constexpr int32_t kAlwaysRoutedCode = 1014;

}  // namespace

void SocketManager::SendChatJoin(bool afterCheck) {
    SendChatJoin_afterCheck = afterCheck;
    auto obj = SocketJSONObject::obj();
    Debug::Log("SendChatJoin !!!!!" + NetLog::Redacted(obj), DLogType::NETWORK);
    Emit("chat:join", obj, nullptr, true);
}

TOV_SOCKET_EVENT("chat:join", RecvChatJoin);
void SocketManager::RecvChatJoin(const SocketIOEvent& e) {
    Debug::Log("RecvChatJoin  : " + e.ToString(), DLogType::NETWORK);
    const auto res = ResultCode(e);
    if (!res) {
        Debug::LogError("RecvChatJoin: the reply has no result code, nothing changed");
        return;
    }
    if (*res != 0) {
        // The chat is not needed to play: other failures are ignored outside the title screen.
        if (*res == kAlwaysRoutedCode || SocketHooks::TitleActive()) {
            ReConnectErrorCheck(e.data);
        } else {
            Debug::Log("RecvChatJoin: failure " + std::to_string(*res) + " ignored", DLogType::NETWORK);
        }
        return;
    }

    ChatManager* chat = ChatManager::Current();
    if (!chat && gameObject()) chat = gameObject()->GetComponent<ChatManager>();
    const SocketJSONObject::Ptr data = e.data ? e.data->GetField("data") : nullptr;
    if (!chat) {
        Debug::LogError("RecvChatJoin: there is no chat store");
    } else if (!data || !data->IsObject()) {
        Debug::LogError("RecvChatJoin: the reply has no data object, the chat is unchanged");
    } else {
        // Both lists are read before the store is emptied, so a reply that does not read leaves
        // the chat as it was.
        const SocketJSONObject::Ptr channels = data->GetField("channels");
        const SocketJSONObject::Ptr privates = data->GetField("privates");
        std::string error;
        if (!ChatManager::CanJoin(channels, &error) || !ChatManager::CanJoin(privates, &error)) {
            Debug::LogError("RecvChatJoin: the chat data does not read, the chat is unchanged: " + error);
        } else {
            chat->ClearChat();
            chat->ChatJoin(channels);
            chat->ChatJoin(privates);
        }
    }
    // The battle check does not depend on the chat: the login road goes on whatever the data.
    if (SendChatJoin_afterCheck) SendDualCheck();
}
