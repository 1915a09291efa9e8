// The HTTP service against a real server on loopback, in this process.
#include "engine/device/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/Runtime.h"
#include "support/LoopbackHttpServer.h"

namespace http_test {

namespace {

using engine::Http;
using engine::HttpErrorKind;
using engine::HttpOperation;
using engine::HttpRequest;
using engine::HttpResponse;
using namespace std::chrono_literals;

// The routes every test here uses.
class LoopbackServer : public testhttp::LoopbackHttpServer {
public:
    LoopbackServer() {
        Get("/text", [](const testhttp::Request& req, testhttp::Reply& res) {
            res.Send(200, "hello table", {{"ETag", "\"v2\""}, {"X-Echo", req.Header("x-client")}});
        });
        On("POST", "/form", [](const testhttp::Request& req, testhttp::Reply& res) {
            res.Send(200, req.Header("content-type") + "|" + req.body);
        });
        Get("/missing",
            [](const testhttp::Request&, testhttp::Reply& res) { res.Send(404, "no such file"); });
        // Announces 100000 bytes, sends 1000 and closes the connection.
        Get("/dropped", [](const testhttp::Request&, testhttp::Reply& res) {
            res.SendPartial(100000, std::string(1000, 'x'));
        });
        Get("/slow", [this](const testhttp::Request&, testhttp::Reply& res) {
            WaitForRelease();
            res.Send(200, "late");
        });
        Get("/big",
            [](const testhttp::Request&, testhttp::Reply& res) { res.Send(200, std::string(300000, 'b')); });
        Get("/to-file", [](const testhttp::Request&, testhttp::Reply& res) {
            res.Send(302, "", {{"Location", "file:///etc/hostname"}});
        });
        Get("/to-text", [](const testhttp::Request&, testhttp::Reply& res) {
            res.Send(302, "", {{"Location", "/text"}});
        });
    }
};

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::ResetForTests(); }

    // Runs frames until the operation is done (the result arrives through the main-thread queue).
    static void RunUntilDone(const HttpOperation& op) {
        auto deadline = std::chrono::steady_clock::now() + 15s;
        while (!op.isDone() && std::chrono::steady_clock::now() < deadline) {
            engine::Runtime::Tick();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(op.isDone());
    }

    LoopbackServer server_;
};

TEST_F(HttpTest, GetDeliversBodyAndHeadersOnTheMainThread) {
    HttpRequest req = HttpRequest::Get(server_.Url("/text"));
    req.headers.push_back({"X-Client", "tov"});
    bool called = false;
    bool onMain = false;
    std::shared_ptr<HttpOperation> op;
    op = Http::Send(std::move(req), [&](const HttpResponse& r) {
        called = true;
        onMain = engine::Runtime::IsMainThread();
        EXPECT_TRUE(op->isDone());  // the flag is set before the completion runs
        EXPECT_EQ(r.body, "hello table");
    });
    EXPECT_FALSE(op->isDone());  // never before a frame delivers it
    RunUntilDone(*op);
    const HttpResponse& r = op->response();
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.Header("etag"), "\"v2\"");
    EXPECT_EQ(r.Header("X-ECHO"), "tov");
    EXPECT_EQ(op->downloadProgress(), 1.0f);
    EXPECT_TRUE(called);
    EXPECT_TRUE(onMain);
}

TEST_F(HttpTest, FormPostSendsUrlEncodedFieldsInOrder) {
    auto op = Http::Send(
        HttpRequest::PostForm(server_.Url("/form"), {{"version", "0.5.0"}, {"name", "a b&c=d/é"}}));
    RunUntilDone(*op);
    EXPECT_TRUE(op->response().ok());
    EXPECT_EQ(op->response().body,
              "application/x-www-form-urlencoded|version=0.5.0&name=a%20b%26c%3Dd%2F%C3%A9");
}

TEST_F(HttpTest, FollowsHttpRedirectsButNoOtherProtocol) {
    auto ok = Http::Send(HttpRequest::Get(server_.Url("/to-text")));
    auto bad = Http::Send(HttpRequest::Get(server_.Url("/to-file")));
    RunUntilDone(*ok);
    RunUntilDone(*bad);
    EXPECT_EQ(ok->response().body, "hello table");
    EXPECT_EQ(bad->response().errorKind, HttpErrorKind::Protocol);
    EXPECT_TRUE(bad->response().body.empty());
}

TEST_F(HttpTest, FailuresAreValuesOfTheirKind) {
    HttpRequest slow = HttpRequest::Get(server_.Url("/slow"));
    slow.timeout = 300ms;
    HttpRequest big = HttpRequest::Get(server_.Url("/big"));
    big.maxBodyBytes = 100000;
    // A port nothing listens on: bind one, then let it go.
    int freePort;
    {
        testhttp::LoopbackHttpServer probe;
        freePort = probe.port();
    }
    struct Case {
        HttpRequest request;
        HttpErrorKind kind;
        int32_t status;
        std::string error;
    };
    std::vector<Case> cases;
    cases.push_back(
        {HttpRequest::Get(server_.Url("/missing")), HttpErrorKind::Protocol, 404, "HTTP/1.1 404 Not Found"});
    cases.push_back({HttpRequest::Get(server_.Url("/dropped")), HttpErrorKind::Connection, 200, ""});
    cases.push_back({std::move(slow), HttpErrorKind::Timeout, 0, ""});
    cases.push_back({std::move(big), HttpErrorKind::Protocol, 200, "reply larger than 100000 bytes"});
    cases.push_back({HttpRequest::Get("http://127.0.0.1:" + std::to_string(freePort) + "/x"),
                     HttpErrorKind::Connection, 0, ""});
    cases.push_back({HttpRequest::Get("ftp://127.0.0.1/x"), HttpErrorKind::Protocol, 0, ""});

    std::vector<std::shared_ptr<HttpOperation>> ops;
    for (auto& c : cases) ops.push_back(Http::Send(c.request));
    for (size_t i = 0; i < cases.size(); ++i) {
        RunUntilDone(*ops[i]);
        const HttpResponse& r = ops[i]->response();
        EXPECT_EQ(r.errorKind, cases[i].kind) << i << " " << r.error;
        EXPECT_EQ(r.status, cases[i].status) << i;
        EXPECT_FALSE(r.error.empty()) << i;
        if (!cases[i].error.empty()) {
            EXPECT_EQ(r.error, cases[i].error) << i;
        }
    }
    // A status failure keeps the server's body; a broken transfer keeps nothing.
    EXPECT_EQ(ops[0]->response().body, "no such file");
    EXPECT_TRUE(ops[1]->response().body.empty());
}

TEST_F(HttpTest, CancelEndsTheTransferAndACancelledTokenSilencesTheCompletion) {
    int cancelledCalls = 0;
    int silencedCalls = 0;
    auto op = Http::Send(HttpRequest::Get(server_.Url("/slow")), [&](const HttpResponse& r) {
        ++cancelledCalls;
        EXPECT_EQ(r.errorKind, HttpErrorKind::Cancelled);
    });
    std::shared_ptr<HttpOperation> silenced;
    {
        engine::CancellationSource owner;
        silenced = Http::Send(
            HttpRequest::Get(server_.Url("/slow")), [&](const HttpResponse&) { ++silencedCalls; },
            owner.token());
    }  // the owner is gone: its transfer aborts and its completion never runs
    op->Cancel();
    RunUntilDone(*op);
    RunUntilDone(*silenced);
    EXPECT_EQ(cancelledCalls, 1);
    EXPECT_EQ(silencedCalls, 0);
    EXPECT_EQ(silenced->response().errorKind, HttpErrorKind::Cancelled);
}

TEST_F(HttpTest, ShutdownAbortsRunningTransfersAndRefusesNewOnes) {
    engine::HttpService service(2);
    auto running = service.Send(HttpRequest::Get(server_.Url("/slow")));
    EXPECT_TRUE(service.Shutdown(5s));
    auto late = service.Send(HttpRequest::Get(server_.Url("/text")));
    RunUntilDone(*running);
    RunUntilDone(*late);
    EXPECT_EQ(running->response().errorKind, HttpErrorKind::Cancelled);
    EXPECT_EQ(late->response().errorKind, HttpErrorKind::Cancelled);
}

}  // namespace

}  // namespace http_test
