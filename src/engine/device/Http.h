// The engine's HTTP client: GET and POST over libcurl, each transfer on a worker thread of a
// small pool, the result handed to the main thread through Runtime::PostToMainThread.
//
//   auto op = engine::Http::Send(engine::HttpRequest::Get(url), [](const engine::HttpResponse& r) {
//       if (!r.ok()) Log(r.error);            // main thread, a frame after the transfer ended
//   }, life_.token());
//   ...  op->isDone(), op->downloadProgress() from a routine, once per frame
//
// Rules callers rely on:
// - isDone turns true on the main thread, in the same posted task that then calls the
//   completion, so a routine polling it sees the finished response and never a half one.
// - The completion does not run when its token was cancelled by then (checked on the main
//   thread right before the call); a cancelled token also aborts the transfer.
// - Failures are values: errorKind says which (connection, protocol or HTTP status, time-out,
//   cancelled) and error is a short text for the log. A reply with status 400 or more is a
//   Protocol failure whose text is the status line ("HTTP/1.1 404 Not Found"); its body is kept.
// - Only http and https are spoken, also across redirects (at most 32, as the original
//   engine allows); TLS peers and host names are verified.
// - The reply body is bounded (maxBodyBytes): a longer one fails instead of filling memory.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/WorkerPool.h"

namespace engine {

enum class HttpErrorKind : int32_t {
    None = 0,
    Connection = 1,  // no connection, or it broke before the reply was whole
    Protocol = 2,    // an HTTP status of 400 or more, a malformed reply or address, a reply too large
    Timeout = 3,
    Cancelled = 4,
};
std::string_view HttpErrorKindName(HttpErrorKind kind);

struct HttpHeader {
    std::string name;
    std::string value;
    bool operator==(const HttpHeader&) const = default;
};

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    // Sent as given, in order. A POST's content type is one of them.
    std::vector<HttpHeader> headers;
    std::string body;  // POST only

    // Zero means none of that kind. A time-out ends the transfer as HttpErrorKind::Timeout.
    std::chrono::milliseconds connectTimeout{15000};
    std::chrono::milliseconds timeout{0};       // the whole transfer
    std::chrono::milliseconds stallTimeout{0};  // no byte moved for this long (whole seconds, rounded up)
    size_t maxBodyBytes = size_t{256} << 20;

    static HttpRequest Get(std::string url);
    // URL-encoded UTF-8 fields ("application/x-www-form-urlencoded"), in the given order.
    static HttpRequest PostForm(std::string url,
                                const std::vector<std::pair<std::string, std::string>>& fields);
    // RFC 3986 unreserved characters stay; every other byte becomes %XX.
    static std::string UrlEncode(std::string_view text);
};

struct HttpResponse {
    HttpErrorKind errorKind = HttpErrorKind::None;
    std::string error;                // empty exactly when errorKind is None
    int32_t status = 0;               // of the final reply; 0 when none arrived
    std::vector<HttpHeader> headers;  // of the final reply, in order
    std::string body;                 // the bytes as received (text is UTF-8 as the server sent it)

    bool ok() const { return errorKind == HttpErrorKind::None; }
    // The first header of that name, compared without regard to ASCII case.
    std::optional<std::string> Header(std::string_view name) const;
};

// One transfer. Keeping or dropping the handle does not change the transfer; Cancel does.
class HttpOperation {
public:
    struct State;
    explicit HttpOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}

    // Main thread: true once the result has been delivered.
    bool isDone() const;
    // Any thread: 0 to 1 by the bytes received of the announced length (0 while the length is
    // unknown), 1 once done.
    float downloadProgress() const;
    // The result; meaningful once isDone. Main thread.
    const HttpResponse& response() const;
    // Ends the transfer soon as Cancelled; the completion still runs unless its token is
    // cancelled too.
    void Cancel();

private:
    std::shared_ptr<State> state_;
};

// A pool of transfer threads. The program uses the default one through Http; tests may make
// their own to test shutting one down.
class HttpService {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    explicit HttpService(int32_t threads = 6);
    // Shutdown with the default bound.
    ~HttpService();
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    // Starts the transfer; after Shutdown it fails at once as Cancelled (delivered like any result).
    std::shared_ptr<HttpOperation> Send(HttpRequest request, Completion onDone = {},
                                        CancellationToken token = {});

    // Aborts every running transfer, ends the queued ones unrun (both as Cancelled, delivered
    // like any result) and joins the threads within bound. True when all of them were joined in time.
    bool Shutdown(std::chrono::milliseconds bound = std::chrono::milliseconds(3000));

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

class Http {
public:
    using Completion = HttpService::Completion;
    static HttpService& Default();
    static std::shared_ptr<HttpOperation> Send(HttpRequest request, Completion onDone = {},
                                               CancellationToken token = {}) {
        return Default().Send(std::move(request), std::move(onDone), std::move(token));
    }
    // At program exit, before the Runtime ends.
    static bool Shutdown(std::chrono::milliseconds bound = std::chrono::milliseconds(3000)) {
        return Default().Shutdown(bound);
    }
};

}  // namespace engine
