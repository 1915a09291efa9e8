// The plain-TCP connection, both halves of its stream (small enough for one source).
#include "engine/device/WebSocketStreamConnect.h"

namespace engine::websocket_detail {

std::shared_ptr<WebSocket::Connection> MakePlainConnection(WebSocket::Handlers handlers, WebSocketUrl url,
                                                           const WebSocketSettings& settings,
                                                           std::string subprotocols) {
    return std::make_shared<ConnectionImpl<false>>(std::move(handlers), std::move(url), settings,
                                                   std::move(subprotocols), nullptr);
}

}  // namespace engine::websocket_detail
