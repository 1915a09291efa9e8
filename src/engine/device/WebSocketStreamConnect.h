// The connecting half of a connection's stream: resolve, TCP connect, the TLS handshake and the
// WebSocket upgrade. Included by WebSocketPlain.cpp, WebSocketTlsConnect.cpp and
// WebSocketTlsUpgrade.cpp.
#pragma once

#include "engine/device/WebSocketStream.h"

namespace engine {
namespace websocket_detail {

template <bool Tls>
void ConnectionImpl<Tls>::StartConnect() {
    resolver_.async_resolve(
        url.host, url.port,
        [self = Self()](const boost::system::error_code& ec, tcp::resolver::results_type r) {
            self->OnResolve(ec, std::move(r));
        });
}

template <bool Tls>
void ConnectionImpl<Tls>::OnResolve(const boost::system::error_code& ec,
                                    tcp::resolver::results_type results) {
    if (ec) return ConnectFailed("resolve", ec);
    asio::async_connect(
        beast::get_lowest_layer(*ws_), results,
        [self = Self()](const boost::system::error_code& e, const tcp::endpoint&) { self->OnTcp(e); });
}

template <bool Tls>
void ConnectionImpl<Tls>::OnTcp(const boost::system::error_code& ec) {
    if (ec) return ConnectFailed("connect", ec);
    boost::system::error_code ignored;
    beast::get_lowest_layer(*ws_).set_option(tcp::no_delay(true), ignored);
    if constexpr (Tls) {
        SSL* native = ws_->next_layer().native_handle();
        if (!url.hostIsAddress) SSL_set_tlsext_host_name(native, url.host.c_str());
        X509_VERIFY_PARAM* param = SSL_get0_param(native);
        int ok = 0;
        if (url.hostIsAddress) {
            ok = X509_VERIFY_PARAM_set1_ip_asc(param, url.host.c_str());
        } else {
            X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
            ok = X509_VERIFY_PARAM_set1_host(param, url.host.c_str(), url.host.size());
        }
        if (ok != 1) return ConnectFailed("tls", asio::error::invalid_argument);
        ws_->next_layer().set_verify_mode(ssl::verify_peer);
        ws_->next_layer().async_handshake(ssl::stream_base::client,
                                          [self = Self()](const boost::system::error_code& e) {
                                              if (e) return self->ConnectFailed("tls", e);
                                              self->Upgrade();
                                          });
    } else {
        Upgrade();
    }
}

template <bool Tls>
void ConnectionImpl<Tls>::Upgrade() {
    // The WebSocket layer keeps its own time-outs; the overall deadline still runs.
    websocket::stream_base::timeout t{};
    t.handshake_timeout = settings.connectTimeout;
    t.idle_timeout = websocket::stream_base::none();
    t.keep_alive_pings = false;
    ws_->set_option(t);
    const std::string protocols = subprotocols;
    ws_->set_option(websocket::stream_base::decorator([protocols](websocket::request_type& req) {
        if (!protocols.empty()) req.set(beast::http::field::sec_websocket_protocol, protocols);
    }));
    ws_->read_message_max(settings.maxMessageBytes);
    const bool defaultPort = url.port == (url.secure ? "443" : "80");
    std::string host = url.host.find(':') != std::string::npos ? "[" + url.host + "]" : url.host;
    if (!defaultPort) host += ":" + url.port;
    ws_->async_handshake(host, url.target, [self = Self()](const boost::system::error_code& ec) {
        if (ec) return self->ConnectFailed("handshake", ec);
        self->StartDirect();
        self->ConnectSucceeded();
    });
}

}  // namespace websocket_detail
}  // namespace engine
