// The WebSocket upgrade of the TLS connection (see WebSocketTlsConnect.cpp).
#include "engine/device/WebSocketStreamConnect.h"

namespace engine::websocket_detail {

template void ConnectionImpl<true>::Upgrade();

}  // namespace engine::websocket_detail
