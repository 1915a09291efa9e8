// One WebSocket connection as the engine's WebSocket sees it, behind which the Boost.Beast
// stream lives. Only the WebSocket sources include this; the stream itself (Beast's templates)
// is compiled in WebSocketPlain.cpp and WebSocketTls.cpp alone.
#pragma once

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/Log.h"
#include "engine/device/WebSocket.h"

namespace engine {

namespace asio = boost::asio;

namespace websocket_detail {

// A callback that throws must not end the connection's thread (an exception out of a thread
// ends the process); it is logged and the connection goes on.
template <class F, class... Args>
void SafeCall(const F& f, const char* what, Args&&... args) {
    if (!f) return;
    try {
        f(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        EngineLog::Write(LogType::Exception,
                         std::string("WebSocket ") + what + " callback failed: " + e.what());
    } catch (...) {
        EngineLog::Write(LogType::Exception, std::string("WebSocket ") + what + " callback failed");
    }
}

}  // namespace websocket_detail

// One connection: its own io_context, run first by the thread that connects (until the
// handshake ends) and then by the connection's reader thread (until the connection is gone).
// Other threads reach it only through asio::post, so its streams are touched by one thread at
// a time.
class WebSocket::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Handlers handlers, WebSocketUrl url, const WebSocketSettings& settings,
               std::string subprotocols)
        : handlers(std::move(handlers)),
          url(std::move(url)),
          settings(settings),
          subprotocols(std::move(subprotocols)),
          deadline(ioc) {}
    virtual ~Connection() = default;

    // Runs the handshake on the calling thread. True when the connection is open.
    bool RunConnect() {
        deadline.expires_after(settings.connectTimeout);
        deadline.async_wait([self = shared_from_this()](const boost::system::error_code& ec) {
            if (ec == asio::error::operation_aborted || self->connectDone) return;
            self->timedOut = true;
            self->Abort();
        });
        StartConnect();
        while (!connectDone && ioc.run_one() > 0) {
        }
        if (!connectOk) {
            if (!connectDone) connectError = "connection ended during the handshake";
            // Every operation is aborted; running the rest drops the handlers (they hold this).
            Abort();
            DropStream();
            ioc.restart();
            ioc.run();
        }
        return connectOk;
    }

    // The reader thread: open callback, then messages until the connection is gone.
    void StartReader() {
        taken = true;
        reader = std::thread([self = shared_from_this()] {
            websocket_detail::SafeCall(self->handlers.open, "open");
            self->RunReader();
            self->open = false;
            {
                std::lock_guard lock(self->finishMutex);
                self->finished = true;
            }
            self->finishCv.notify_all();
        });
    }

    bool WaitFinished(std::chrono::milliseconds bound) {
        std::unique_lock lock(finishMutex);
        return finishCv.wait_for(lock, bound, [this] { return finished; });
    }
    bool IsFinished() {
        std::lock_guard lock(finishMutex);
        return finished;
    }

    void Post(std::function<void()> f) { asio::post(ioc, std::move(f)); }

    // Any thread, once the connection is open (StartReader has run). By default the work goes
    // to the thread that runs the connection's io_context.
    virtual void SendAny(std::string_view text) {
        Post([self = shared_from_this(), t = std::string(text)]() mutable { self->DoSend(std::move(t)); });
    }
    virtual void CloseAny() {
        Post([self = shared_from_this()] { self->DoClose(); });
    }
    virtual void AbortAny() {
        Post([self = shared_from_this()] { self->Abort(); });
    }

    virtual void DoSend(std::string text) = 0;
    virtual void DoClose() = 0;
    virtual void Abort() = 0;
    // Ends the stream for good (on the thread that runs the io_context, outside its handlers).
    virtual void DropStream() = 0;

    asio::io_context ioc;
    const Handlers handlers;
    const WebSocketUrl url;
    const WebSocketSettings settings;
    const std::string subprotocols;
    std::atomic<bool> open{false};
    // The reader has taken the connection over from the thread that connected.
    std::atomic<bool> taken{false};
    std::thread reader;

protected:
    virtual void StartConnect() = 0;
    virtual void Read() = 0;
    // The reader thread's work after the open callback, until the connection is gone.
    virtual void RunReader() {
        asio::post(ioc, [self = shared_from_this()] { self->Read(); });
        ioc.run();
    }

    void ConnectFailed(std::string_view step, const boost::system::error_code& ec) {
        if (connectDone) return;
        connectDone = true;
        connectOk = false;
        connectError = std::string(step) + ": " + (timedOut ? std::string("timed out") : ec.message());
        deadline.cancel();
    }
    void ConnectSucceeded() {
        connectDone = true;
        connectOk = true;
        deadline.cancel();
    }

    asio::steady_timer deadline;
    bool connectDone = false;
    bool connectOk = false;
    bool timedOut = false;
    std::atomic<bool> closeRequested{false};

public:
    std::string connectError;

private:
    std::mutex finishMutex;
    std::condition_variable finishCv;
    bool finished = false;
};

namespace websocket_detail {

// A connection over plain TCP.
std::shared_ptr<WebSocket::Connection> MakePlainConnection(WebSocket::Handlers handlers, WebSocketUrl url,
                                                           const WebSocketSettings& settings,
                                                           std::string subprotocols);
// A connection over TLS, or nothing with the reason in *error when the TLS set-up fails.
std::shared_ptr<WebSocket::Connection> MakeTlsConnection(WebSocket::Handlers handlers, WebSocketUrl url,
                                                         const WebSocketSettings& settings,
                                                         std::string subprotocols, std::string* error);

}  // namespace websocket_detail

}  // namespace engine
