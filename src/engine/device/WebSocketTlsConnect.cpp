// The connecting half of the TLS connection's stream (see WebSocketTls.cpp) up to the TLS
// handshake; the WebSocket upgrade over TLS is compiled in WebSocketTlsUpgrade.cpp.
#include "engine/device/WebSocketStreamConnect.h"

namespace engine::websocket_detail {

extern template void ConnectionImpl<true>::Upgrade();
template void ConnectionImpl<true>::StartConnect();

}  // namespace engine::websocket_detail
