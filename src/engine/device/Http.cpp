/*
 * Runs HTTP transfers with libcurl on a worker pool and hands each result to the main thread. Send
 * puts the request in a shared State and queues a Job; a worker runs Perform, which fills the
 * response through the curl callbacks, and Deliver posts a task that sets done and calls the
 * completion. Until that task runs the response belongs to the worker, and other threads go by the
 * atomics alone. Cancelling only raises flags, which the progress callback polls. A Job that never
 * ran delivers a Cancelled result from its destructor.
 */
#include "engine/device/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/Log.h"

namespace engine {

std::string_view HttpErrorKindName(HttpErrorKind kind) {
    switch (kind) {
        case HttpErrorKind::None:
            return "None";
        case HttpErrorKind::Connection:
            return "Connection";
        case HttpErrorKind::Protocol:
            return "Protocol";
        case HttpErrorKind::Timeout:
            return "Timeout";
        case HttpErrorKind::Cancelled:
            return "Cancelled";
    }
    // Reached only by a number outside the enum, such as one from a cast.
    return "Unknown";
}

namespace {

// The sizes are compared first, so std::equal cannot read past the end of b. The casts matter
// because tolower is undefined for negative char values.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The result is a view into s and lives no longer than its text. Line ends are cut at the back
// only, where curl's header lines carry them.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// curl's global set-up must be finished before transfers start on several threads, so the
// HttpService constructor calls this before it makes the pool. The once_flag lets further services
// be made without repeating it.
void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest r;
    r.method = Method::Get;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::PostForm(std::string url,
                                  const std::vector<std::pair<std::string, std::string>>& fields) {
    HttpRequest r;
    r.method = Method::Post;
    r.url = std::move(url);
    r.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
    for (const auto& [name, value] : fields) {
        // The body is empty only before the first field, since each field adds at least '='. The
        // fields {a, "b c"} and {d, "1&2"} give "a=b%20c&d=1%262".
        if (!r.body.empty()) r.body.push_back('&');
        r.body += UrlEncode(name);
        r.body.push_back('=');
        r.body += UrlEncode(value);
    }
    return r;
}

std::string HttpRequest::UrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Read as unsigned so that bytes from 0x80 up index kHex correctly: 0xC3 gives 12 and 3, hence
    // "%C3".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& h : headers)
        if (EqualsIgnoreCase(h.name, name)) return h.value;
    return std::nullopt;
}

// ---- shared state ---------------------------------------------------------------------------

struct HttpOperation::State {
    HttpRequest request;
    HttpService::Completion onDone;
    CancellationToken token;
    // Set by HttpOperation::Cancel from outside and polled by the worker; it stops the transfer
    // but, unlike token, does not hold back the completion.
    std::atomic<bool> cancel{false};
    std::atomic<float> progress{0.0f};
    std::atomic<bool> done{false};
    // Written by the worker before the result is posted, read on the main thread after.
    HttpResponse response;
};

// Each Job shares ownership of the Core, so stopping can still be read by a transfer that outlasts
// its HttpService.
struct HttpService::Core {
    explicit Core(int32_t threads) : pool(threads, "Http") {}
    WorkerPool pool;
    std::atomic<bool> stopping{false};
};

bool HttpOperation::isDone() const {
    return state_->done.load(std::memory_order_acquire);
}

float HttpOperation::downloadProgress() const {
    // The worker stores 1 before the result is delivered, so a progress of 1 does not yet mean
    // isDone.
    return isDone() ? 1.0f : state_->progress.load(std::memory_order_relaxed);
}

const HttpResponse& HttpOperation::response() const {
    return state_->response;
}

void HttpOperation::Cancel() {
    // Only raises a flag. A transfer that has already ended keeps its result, since Deliver does
    // not look at it.
    state_->cancel.store(true, std::memory_order_release);
}

namespace {

// What the curl callbacks of one transfer share. It lives on Perform's stack and owns neither
// pointer; the Job keeps both targets alive. Headers and status line gather here, and Perform
// passes them on when the transfer has ended.
struct Transfer {
    HttpOperation::State* state = nullptr;
    HttpService::Core* core = nullptr;
    std::vector<HttpHeader> headers;
    std::string statusLine;
    bool tooLarge = false;

    bool ShouldAbort() const {
        return state->cancel.load(std::memory_order_acquire) || state->token.IsCancellationRequested() ||
               core->stopping.load(std::memory_order_acquire);
    }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    std::string& body = t->state->response.body;
    // Checked before the append, so the body never exceeds maxBodyBytes. tooLarge lets Perform
    // tell this from other write errors.
    if (body.size() + n > t->state->request.maxBodyBytes) {
        t->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    body.append(data, n);
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    std::string_view line(data, n);
    if (line.starts_with("HTTP/")) {
        // A new reply begins (after a redirect or a 100 Continue): only the last one counts.
        t->headers.clear();
        t->statusLine = std::string(Trim(line));
        return n;
    }
    auto colon = line.find(':');
    if (colon != std::string_view::npos && colon > 0)
        t->headers.push_back(
            {std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
    // curl takes any count other than n as a failure, so skipped lines are reported as consumed
    // too.
    return n;
}

int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // The total is 0 while the length is unknown, which would divide by zero; progress then stays
    // where it was. 512 of 2048 bytes give 0.25.
    if (dlTotal > 0) {
        float p = static_cast<float>(static_cast<double>(dlNow) / static_cast<double>(dlTotal));
        t->state->progress.store(std::clamp(p, 0.0f, 1.0f), std::memory_order_relaxed);
    }
    // A nonzero answer ends the transfer with CURLE_ABORTED_BY_CALLBACK, which KindOf turns into
    // Cancelled. curl also calls this while no data moves, so a stalled transfer can be cancelled.
    return t->ShouldAbort() ? 1 : 0;
}

HttpErrorKind KindOf(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpErrorKind::None;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpErrorKind::Timeout;
        case CURLE_ABORTED_BY_CALLBACK:
            return HttpErrorKind::Cancelled;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_TOO_MANY_REDIRECTS:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_WRITE_ERROR:
        case CURLE_FILESIZE_EXCEEDED:
            return HttpErrorKind::Protocol;
        // Everything else counts as a connection failure, such as a name that does not resolve, a
        // refused connection or a failed TLS handshake.
        default:
            return HttpErrorKind::Connection;
    }
}

// Runs one transfer on the calling worker thread and blocks until it ends. It reports through
// s.response alone and leaves delivery to the caller.
void Perform(HttpOperation::State& s, HttpService::Core& core) {
    HttpResponse& r = s.response;
    Transfer t;
    t.state = &s;
    t.core = &core;
    // A request cancelled while it waited in the queue ends here without opening a connection.
    if (t.ShouldAbort()) {
        r.errorKind = HttpErrorKind::Cancelled;
        r.error = "request cancelled";
        return;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.errorKind = HttpErrorKind::Connection;
        r.error = "the HTTP library could not start a transfer";
        return;
    }
    // curl writes into this buffer during the transfer, so it has to outlive the handle.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const HttpRequest& q = s.request;
    curl_easy_setopt(curl, CURLOPT_URL, q.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 32L);
    // Without this curl may use signals for time-outs, which does not work in a process with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The device's own loopback never goes through a proxy of the environment.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    // curl leaves the progress callback uncalled by default; without this line neither progress
    // nor cancelling would work.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (q.connectTimeout.count() > 0)
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(q.connectTimeout.count()));
    if (q.timeout.count() > 0)
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(q.timeout.count()));
    if (q.stallTimeout.count() > 0) {
        // curl counts whole seconds, so the value is rounded up: 1500 ms gives 2499 / 1000 = 2,
        // and 1 ms gives 1 rather than 0, which would turn the check off.
        long seconds = static_cast<long>((q.stallTimeout.count() + 999) / 1000);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, seconds);
    }
    if (q.method == HttpRequest::Method::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // curl keeps this pointer and does not copy the body, which must stay unchanged until the
        // transfer ends. The explicit size lets the body hold zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, q.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(q.body.size()));
    }
    curl_slist* headerList = nullptr;
    for (const auto& h : q.headers)
        headerList = curl_slist_append(headerList, (h.name + ": " + h.value).c_str());
    // The request carries only the headers it was given; no "Expect: 100-continue" round trip.
    headerList = curl_slist_append(headerList, "Expect:");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);

    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    // Read before the cleanup, which destroys the handle. The header list is freed after it, as
    // the handle refers to the list until then.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    curl_slist_free_all(headerList);

    r.status = static_cast<int32_t>(status);
    r.headers = std::move(t.headers);
    if (code == CURLE_OK) {
        // curl reports CURLE_OK for a 404 too, as the transfer itself worked; the status decides
        // here, and the early return keeps the body.
        if (status >= 400) {
            r.errorKind = HttpErrorKind::Protocol;
            r.error = t.statusLine.empty() ? "HTTP " + std::to_string(status) : t.statusLine;
        }
        return;
    }
    r.errorKind = KindOf(code);
    // Comes first because curl knows this case only as a write error, whose text would not name
    // the limit.
    if (t.tooLarge) {
        r.errorKind = HttpErrorKind::Protocol;
        r.error = "reply larger than " + std::to_string(q.maxBodyBytes) + " bytes";
    } else if (r.errorKind == HttpErrorKind::Cancelled) {
        r.error = "request cancelled";
    } else {
        // curl does not fill the buffer for every failure; the general text for the code stands in
        // when it is empty.
        r.error = errorBuffer[0] ? std::string(errorBuffer) : std::string(curl_easy_strerror(code));
    }
    r.body.clear();  // a transfer that did not finish leaves no half body behind
}

void Deliver(const std::shared_ptr<HttpOperation::State>& state) {
    Runtime::PostToMainThread([state] {
        // Set before the completion runs, so a completion that asks its own operation finds it
        // done. The release store pairs with the acquire load in isDone.
        state->done.store(true, std::memory_order_release);
        if (state->onDone && !state->token.IsCancellationRequested()) {
            // Moved out so that whatever the completion captured is freed right after the call,
            // even while a handle still holds the state.
            auto onDone = std::move(state->onDone);
            state->onDone = nullptr;
            onDone(state->response);
        }
    });
}

}  // namespace

HttpService::HttpService(int32_t threads) {
    GlobalInitOnce();
    core_ = std::make_shared<Core>(threads);
}

HttpService::~HttpService() {
    Shutdown();
}

std::shared_ptr<HttpOperation> HttpService::Send(HttpRequest request, Completion onDone,
                                                 CancellationToken token) {
    auto state = std::make_shared<HttpOperation::State>();
    state->request = std::move(request);
    state->onDone = std::move(onDone);
    state->token = std::move(token);
    auto op = std::make_shared<HttpOperation>(state);
    // The job delivers exactly once: after its transfer, or as Cancelled when the pool drops
    // it unrun at shutdown.
    struct Job {
        std::shared_ptr<HttpOperation::State> state;
        std::shared_ptr<Core> core;
        bool ran = false;
        ~Job() {
            if (ran) return;
            state->response.errorKind = HttpErrorKind::Cancelled;
            state->response.error = "the HTTP service is shut down";
            Deliver(state);
        }
    };
    auto job = std::make_shared<Job>();
    job->state = state;
    job->core = core_;
    bool queued = !core_->stopping.load() && core_->pool.Submit([job] {
        // Set before the transfer starts, so the destructor does not deliver a second result.
        job->ran = true;
        Perform(*job->state, *job->core);
        job->state->progress.store(1.0f, std::memory_order_relaxed);
        Deliver(job->state);
    });
    // Dropping the reference held here lets ~Job run, so a refused request reports Cancelled
    // through Deliver and the caller still gets a valid handle.
    if (!queued) job.reset();  // delivers the refusal
    return op;
}

bool HttpService::Shutdown(std::chrono::milliseconds bound) {
    // Raised before the pool is told to stop, so running transfers abort at their next progress
    // call instead of using up the bound.
    core_->stopping.store(true, std::memory_order_release);
    return core_->pool.Shutdown(bound);
}

HttpService& Http::Default() {
    // Made on first use, its threads included, so a Shutdown through Http with no earlier request
    // also creates it.
    static HttpService service;
    return service;
}

}  // namespace engine
