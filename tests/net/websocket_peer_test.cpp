// The engine's WebSocket client against the Node peer on loopback, in plain text and over TLS
// with certificates made for the test.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/WebSocket.h"
#include "support/NodePeer.h"

namespace websocket_peer_test {

namespace {

// What one WebSocket reported, for waiting on from the test thread.
struct Recorder {
    // Guards the fields below. The callbacks change them under it through Note, and Wait holds it
    // while its predicate reads them.
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    int opens = 0;
    int closes = 0;

    // Each callback captures this Recorder by address and changes it inside Note, so the state
    // stays consistent whichever thread the socket reports from.
    void Attach(engine::WebSocket& ws) {
        ws.SetOnOpen([this] { Note([&] { ++opens; }); });
        ws.SetOnMessage([this](std::string_view t) { Note([&] { messages.emplace_back(t); }); });
        ws.SetOnError([this](const std::string& e) { Note([&] { errors.push_back(e); }); });
        ws.SetOnClose([this](uint16_t, const std::string&) { Note([&] { ++closes; }); });
    }
    // Changes the state under the lock and then wakes the waiters. Holding the mutex for the
    // change means Wait cannot check its predicate, miss the update and go to sleep.
    template <class F>
    void Note(F f) {
        std::lock_guard lock(m);
        f();
        cv.notify_all();
    }
    // Returns as soon as pred holds, or its last result once ten seconds have passed. pred runs
    // with m held, so it may read the fields directly but must not call Note or Wait, which would
    // lock the same non-recursive mutex again.
    template <class P>
    bool Wait(P pred) {
        std::unique_lock lock(m);
        return cv.wait_for(lock, std::chrono::seconds(10), pred);
    }
    // Takes no lock itself, so it can be called from a Wait predicate, where m is already held. It
    // compares whole messages: "40" does not match a longer text that merely starts with it.
    bool Got(std::string_view text) {
        for (const auto& s : messages)
            if (s == text) return true;
        return false;
    }
};

// A certificate authority and server certificates signed by it, written as PEM files.
class TestPki {
public:
    explicit TestPki(const std::filesystem::path& dir) : dir_(dir) {
        caKey_.reset(EVP_EC_gen("P-256"));
        // With no issuer or issuer key, Make signs the root with its own key. That key must
        // therefore exist first.
        ca_.reset(Make(caKey_.get(), "Test Root", nullptr, nullptr, "critical,CA:TRUE", nullptr));
        Write(dir_ / "ca.pem", ca_.get());
    }
    // A server certificate for the subject alternative names (e.g. "IP:127.0.0.1").
    void Server(const std::string& name, const char* san) {
        // Each server certificate gets its own key. The pair lands in the directory as name.crt
        // and name.key, the names callers later pass to Path.
        std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        std::unique_ptr<X509, decltype(&X509_free)> cert(
            Make(key.get(), "server", ca_.get(), caKey_.get(), "critical,CA:FALSE", san), X509_free);
        Write(dir_ / (name + ".crt"), cert.get());
        FILE* f = fopen((dir_ / (name + ".key")).c_str(), "w");
        // No cipher or passphrase is given, so the key is stored unencrypted and can be loaded
        // without a prompt.
        PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
        fclose(f);
    }
    std::string Path(const std::string& file) const { return (dir_ / file).string(); }

private:
    // Builds and signs one certificate, which the caller owns and must free. A null issuer makes
    // it self-signed, and a null san leaves out the alternative names.
    static X509* Make(EVP_PKEY* key, const char* cn, X509* issuer, EVP_PKEY* issuerKey,
                      const char* constraints, const char* san) {
        // Counts up across calls so that certificates from the same root do not share a serial
        // number.
        static int serial = 1;
        X509* x = X509_new();
        // The encoded version counts from zero, so 2 means X.509 v3, the version that allows
        // extensions.
        X509_set_version(x, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x), serial++);
        // Valid from an hour ago until a day from now, so a slightly different clock does not
        // reject a fresh certificate.
        X509_gmtime_adj(X509_getm_notBefore(x), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x), 86400);
        X509_set_pubkey(x, key);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(cn), -1, -1, 0);
        // A self-signed certificate copies its own subject here, so the subject must already be
        // filled in.
        X509_set_issuer_name(x, issuer ? X509_get_subject_name(issuer) : X509_get_subject_name(x));
        X509V3_CTX ctx;
        X509V3_set_ctx(&ctx, issuer ? issuer : x, x, nullptr, nullptr, 0);
        auto add = [&](int nid, const char* value) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            // Position -1 appends. The certificate takes a copy, so the extension is still freed
            // here.
            X509_add_ext(x, ext, -1);
            X509_EXTENSION_free(ext);
        };
        add(NID_basic_constraints, constraints);
        // Only the root may sign other certificates.
        if (!issuer) add(NID_key_usage, "critical,keyCertSign,cRLSign");
        if (san) add(NID_subject_alt_name, san);
        // The signature covers everything set above, so it has to come last.
        X509_sign(x, issuerKey ? issuerKey : key, EVP_sha256());
        return x;
    }
    static void Write(const std::filesystem::path& path, X509* cert) {
        FILE* f = fopen(path.c_str(), "w");
        PEM_write_X509(f, cert);
        fclose(f);
    }

    std::filesystem::path dir_;
    // A function-pointer deleter has no usable default, so both pointers name theirs even while
    // empty.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> caKey_{nullptr, EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> ca_{nullptr, X509_free};
};

engine::WebSocketSettings Timeout(std::chrono::milliseconds t) {
    engine::WebSocketSettings s;
    s.connectTimeout = t;
    return s;
}

class WebSocketPeerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, which is why the pattern is a mutable
        // string and dir_ is set only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "tov-ws-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from throwing out of the teardown.
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path dir_;
};

}  // namespace

TEST_F(WebSocketPeerTest, PlainConnectionCarriesTextFramesBothWays) {
    NodePeer peer(TOV_PEERS_DIR);
    ASSERT_TRUE(peer.started()) << peer.failure();
    Recorder r;  // outlives the socket, whose callbacks write into it
    engine::WebSocket ws(peer.Url());
    r.Attach(ws);
    ASSERT_TRUE(ws.Connect());
    EXPECT_TRUE(ws.IsConnected());
    ASSERT_TRUE(r.Wait([&] { return r.opens == 1 && r.Got("40"); }));
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    EXPECT_EQ(r.messages.front().rfind("0{\"sid\":", 0), 0u);

    EXPECT_TRUE(ws.Send("2"));
    EXPECT_TRUE(ws.Send(R"(42["a",{"n":1}])"));
    // The reply wraps the argument sent: {"n":1} comes back as data beside "res":0.
    ASSERT_TRUE(r.Wait([&] { return r.Got("3") && r.Got(R"(42["a",{"res":0,"data":{"n":1}}])"); }));

    // Frames handed over before a close leave before the closing frame.
    EXPECT_TRUE(ws.Send("41"));
    EXPECT_TRUE(ws.Send("1"));
    ws.Close();
    EXPECT_FALSE(ws.IsConnected());
    EXPECT_FALSE(ws.Send("2"));
    ASSERT_TRUE(r.Wait([&] { return r.closes == 1; }));
    EXPECT_TRUE(peer.WaitFor([&] {
        for (const auto& e : peer.EventsLocked())
            if (e.ev == "frame" && e.Text("data") == "1") return true;
        return false;
    }));
    EXPECT_TRUE(r.errors.empty());

    // The same object connects again.
    ASSERT_TRUE(ws.Connect());
    // The recorder keeps counting across connections, so the second open brings the total to 2.
    ASSERT_TRUE(r.Wait([&] { return r.opens == 2; }));
}

TEST_F(WebSocketPeerTest, FailuresAreReportedNotThrown) {
    Recorder r;  // outlives the socket, whose callbacks write into it
    engine::WebSocket bad("http://127.0.0.1/");
    r.Attach(bad);
    EXPECT_FALSE(bad.Connect());
    EXPECT_EQ(r.errors.size(), 1u);

    // A port nobody listens on (taken from the system, then closed).
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still zero from the initialiser, so the system picks a free one, and getsockname
    // then reads it back.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    Recorder r2;  // outlives the socket, whose callbacks write into it
    engine::WebSocket refused("ws://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/");
    r2.Attach(refused);
    EXPECT_FALSE(refused.Connect());
    ASSERT_EQ(r2.errors.size(), 1u);
    EXPECT_NE(r2.errors[0].find("connect"), std::string::npos);
    // A connection that never opened reports an error but no close.
    EXPECT_EQ(r2.closes, 0);
}

TEST_F(WebSocketPeerTest, ShutdownInterruptsAConnectThatHangsAndAHandshakeTimesOut) {
    // A listener that never answers: the TCP handshake completes, the upgrade never does.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // Nothing calls accept; the kernel completes the TCP handshakes by itself and queues the
    // connections.
    ASSERT_EQ(listen(fd, 8), 0);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    const std::string url = "ws://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";

    Recorder r;  // outlives the socket, whose callbacks write into it
    // Five minutes is far longer than the test should run, so a prompt return has to come from
    // Shutdown and not from the timeout.
    engine::WebSocket ws(url, {}, Timeout(std::chrono::minutes(5)));
    r.Attach(ws);
    // Starts at -1 so that a missing result differs from both failure (0) and success (1).
    std::atomic<int> result{-1};
    std::thread connector([&] { result = ws.Connect() ? 1 : 0; });
    // Gives the thread time to get into Connect before Shutdown is called.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ws.Shutdown();
    connector.join();
    EXPECT_EQ(result.load(), 0);
    EXPECT_TRUE(r.errors.empty());  // stopped, not failed
    EXPECT_FALSE(ws.Connect());     // for good

    Recorder r2;  // outlives the socket, whose callbacks write into it
    engine::WebSocket slow(url, {}, Timeout(std::chrono::milliseconds(200)));
    r2.Attach(slow);
    EXPECT_FALSE(slow.Connect());
    ASSERT_EQ(r2.errors.size(), 1u);
    EXPECT_NE(r2.errors[0].find("timed out"), std::string::npos) << r2.errors[0];
    // The listener stays open until here because the second socket needs it too; without it, that
    // connect would be refused instead of timing out.
    close(fd);
}

TEST_F(WebSocketPeerTest, TlsVerifiesThePeerAndItsName) {
    TestPki pki(dir_);
    pki.Server("good", "IP:127.0.0.1");
    pki.Server("other", "DNS:other.example");
    // Runs one connection against a fresh peer using the named certificate and returns whether it
    // succeeded. The error text is copied out only if one was reported, so callers clear the
    // string between runs.
    const auto connects = [&](const std::string& server, const std::string& ca, std::string* error) {
        NodePeer::Options options;
        options.tlsKeyFile = pki.Path(server + ".key");
        options.tlsCertFile = pki.Path(server + ".crt");
        NodePeer peer(TOV_PEERS_DIR, options);
        EXPECT_TRUE(peer.started()) << peer.failure();
        EXPECT_EQ(peer.Url().rfind("wss://", 0), 0u);
        engine::WebSocketSettings settings;
        settings.extraCaFile = ca;
        Recorder r;  // outlives the socket, whose callbacks write into it
        engine::WebSocket ws(peer.Url(), {}, settings);
        r.Attach(ws);
        const bool ok = ws.Connect();
        if (ok) {
            EXPECT_TRUE(r.Wait([&] { return r.Got("40"); }));
            EXPECT_TRUE(ws.Send(R"(42["t"])"));
            // The event was sent without an argument, so data comes back as null.
            EXPECT_TRUE(r.Wait([&] { return r.Got(R"(42["t",{"res":0,"data":null}])"); }));
        }
        if (error && !r.errors.empty()) *error = r.errors[0];
        return ok;
    };
    EXPECT_TRUE(connects("good", pki.Path("ca.pem"), nullptr));
    std::string error;
    // Not trusted by default.
    EXPECT_FALSE(connects("good", "", &error));
    EXPECT_NE(error.find("tls"), std::string::npos) << error;
    // Trusted, but made out for another name.
    error.clear();
    EXPECT_FALSE(connects("other", pki.Path("ca.pem"), &error));
    EXPECT_NE(error.find("tls"), std::string::npos) << error;
}

}  // namespace websocket_peer_test
