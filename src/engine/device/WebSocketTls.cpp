// The TLS connection and the running half of its stream; the connecting half is compiled in
// WebSocketTlsConnect.cpp (together they were too big for one source).
#include "engine/device/WebSocketStream.h"

namespace engine::websocket_detail {

std::shared_ptr<WebSocket::Connection> MakeTlsConnection(WebSocket::Handlers handlers, WebSocketUrl url,
                                                         const WebSocketSettings& settings,
                                                         std::string subprotocols, std::string* error) {
    auto tls = std::make_unique<ssl::context>(ssl::context::tls_client);
    boost::system::error_code ec;
    tls->set_default_verify_paths(ec);
    if (!ec && !settings.extraCaFile.empty()) tls->load_verify_file(settings.extraCaFile, ec);
    if (ec) {
        *error = "tls set-up: " + ec.message();
        return nullptr;
    }
    return std::make_shared<ConnectionImpl<true>>(std::move(handlers), std::move(url), settings,
                                                  std::move(subprotocols), std::move(tls));
}

}  // namespace engine::websocket_detail
