// The socket client against the real socket.io 2 server (engine.io 3) under Node on loopback.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Device.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "net/NetTestSupport.h"
#include "net/SocketIOPacket.h"
#include "support/NodePeer.h"
#include "core/CFunc_LinkFlags.h"

namespace socketio_peer_test {

using SocketIO::SocketHandler;
using SocketIO::SocketIOComponent;

// Fixture for one client and one server process. StartPeer comes before ConnectedClient, because
// it sets the address the client connects to. Tests use PumpUntil for what the client does on its
// main thread and peer->WaitFor for what the server has seen; predicates given to WaitFor use
// CountLocked and EventsLocked, while code outside them uses Count, Events and Frames.
class SocketPeerTest : public NetTest {
protected:
    // Returns void because ASSERT_TRUE returns from the function it stands in; when the peer does
    // not start, mpUrl keeps its old value.
    void StartPeer(NodePeer::Options options = {}) {
        peer = std::make_unique<NodePeer>(TOV_PEERS_DIR, options);
        ASSERT_TRUE(peer->started()) << peer->failure();
        NetUtil::mpUrl = peer->Url();
    }
    void TearDown() override {
        // The client goes with the world, before the peer.
        NetTest::TearDown();
        peer.reset();
    }

    // The tune callback sets the component's delays as it is attached, before the connection is
    // made. The wait covers three views of the connection: the websocket, the link flag and the
    // server's own record, so a test can count connections from 1. It uses EXPECT since a function
    // that returns a pointer cannot use ASSERT.
    SocketIOComponent* ConnectedClient(const std::function<void(SocketIOComponent&)>& tune = {}) {
        SocketIOComponent* s = AttachSocket(tune);
        EXPECT_TRUE(PumpUntil([&] { return s->IsWsConnected() && CFunc::Link.isConnecting; })) << "no connection";
        EXPECT_TRUE(peer->WaitFor([&] { return peer->CountLocked("connection") >= 1; }));
        return s;
    }

    size_t FrameCount(std::string_view frame) const {
        size_t n = 0;
        for (const auto& f : peer->Frames()) n += f == frame ? 1 : 0;
        return n;
    }

    // Owned here and reset only in TearDown, so it outlives the client's component.
    std::unique_ptr<NodePeer> peer;
};

TEST_F(SocketPeerTest, FramesOnTheWireAndEventsBack) {
    StartPeer();
    engine::Device::SetDeviceUniqueIdentifier("abc123");
    auto* s = ConnectedClient();

    // The query keys reach the server as the client built them.
    auto events = peer->Events();
    // The connection event was awaited in ConnectedClient, so an empty list here means the peer
    // lost its record.
    ASSERT_FALSE(events.empty());
    std::string query;
    for (const auto& e : events)
        if (e.ev == "connection") query = e.json->GetField("query")->Print();
    // Comparing the printed text also fixes the order of the keys and shows that numbers travel as
    // text. The identifier set as "abc123" arrives in upper case.
    EXPECT_EQ(query, R"({"EIO":"3","transport":"websocket","os":"aos","sc":"","ma":"0","ud":"ABC123"})");
    // The session id comes with the open packet, which may follow the handshake by a moment.
    EXPECT_TRUE(PumpUntil([&] { return !s->sid().empty(); }));

    // Both handlers append here; "-" marks an event that came without data, as the bodiless push
    // below does.
    std::vector<std::string> got;
    s->On("lobby:setlobby",
          SocketHandler([&](const SocketIOEvent& e) { got.push_back(e.data ? e.data->Print() : "-"); }));
    s->On("mail:nfy",
          SocketHandler([&](const SocketIOEvent& e) { got.push_back(e.data ? e.data->Print() : "-"); }));
    manager->Emit("lobby:setlobby", SocketJSONObject::Create(R"({"userId":5})"));
    // No acknowledgement was asked for, so the frame has no id between 42 and the bracket.
    ASSERT_TRUE(peer->WaitFor([&] {
        for (const auto& e : peer->EventsLocked())
            if (e.ev == "frame" && e.Text("data") == R"(42["lobby:setlobby",{"userId":5}])") return true;
        return false;
    }));
    // The echo comes back as an event of the same name, delivered on the main thread.
    ASSERT_TRUE(PumpUntil([&] { return !got.empty(); }));
    EXPECT_EQ(got[0], R"({"res":0,"data":{"userId":5}})");

    // Without the clear, the next wait would be met at once by the earlier echo.
    got.clear();
    peer->Command(R"({"cmd":"push","event":"mail:nfy"})");
    ASSERT_TRUE(PumpUntil([&] { return !got.empty(); }));
    EXPECT_EQ(got[0], "-");

    // A server ping is answered at once.
    peer->Command(R"({"cmd":"raw","data":"2"})");
    EXPECT_TRUE(peer->WaitFor([&] {
        for (const auto& e : peer->EventsLocked())
            if (e.ev == "frame" && e.Text("data") == "3") return true;
        return false;
    }));

    // Close: "41", then "1"; the "disconnect" that follows starts no reconnection.
    s->Close();
    // "1" is the last frame the client sends, so once it is in, the two final entries can be
    // checked by position whatever pings came before.
    ASSERT_TRUE(peer->WaitFor([&] {
        for (const auto& e : peer->EventsLocked())
            if (e.ev == "frame" && e.Text("data") == "1") return true;
        return false;
    }));
    const auto frames = peer->Frames();
    // Stops the test before size() - 2 could wrap around on a short list.
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames[frames.size() - 2], "41");
    EXPECT_EQ(frames.back(), "1");
    ASSERT_TRUE(PumpUntil([&] { return !s->IsWsConnected(); }));
    // A close asked for by the client must not look like a lost link to the keeper.
    EXPECT_FALSE(CFunc::Link.isReConnecting);
    EXPECT_FALSE(LoggedLine("Reconnect START!!!"));
}

// An event frame is printed once from its value; it is the frame the text round (print the
// array, read it back, print it again) gave.
TEST_F(SocketPeerTest, EventFramesArePrintedOnceAsTheTextRoundGaveThem) {
    StartPeer();
    auto* s = ConnectedClient();
    // Each body tries another part of the printer: the empty object, an integer past double
    // precision with an exponent and a null, escapes and a surrogate pair, nested empty
    // containers, and an array in place of an object.
    const char* const bodies[] = {
        R"({})",
        R"({"userId":9007199254740993,"n":-0.5,"big":1e+300,"t":true,"z":null})",
        R"({"s":"quote \" slash \\ tab \t nl \n","u":"\u00e9\u4e2d\ud83d\ude00","e":""})",
        R"({"list":[1,[2,[3,{}]],{"a":{"b":[]}}],"x":0.1})",
        R"([1,"two"])",
    };
    std::vector<std::string> expected;
    for (const char* body : bodies) {
        const auto data = SocketJSONObject::Create(body);
        // Sends the value directly; the lines below build the same event as text, read it back and
        // encode it, which gives the frame to expect.
        s->Emit("ev:frame", *data);
        const auto round =
            SocketJSONObject::Create(std::string(R"([")") + "ev:frame" + "\"," + data->Print() + "]");
        expected.push_back(SocketIO::Encoder::Encode(SocketIO::Packet(
            SocketIO::EnginePacketType::MESSAGE, SocketIO::SocketPacketType::EVENT, 0, "/", -1, round)));
    }
    // Without data the array holds the name alone, with no null in second place.
    s->Emit("ev:frame");
    expected.push_back(R"(42["ev:frame"])");
    std::vector<std::string> sent;
    ASSERT_TRUE(peer->WaitFor([&] {
        // The predicate can run many times over the same record, so the list is rebuilt on each
        // pass; otherwise frames would be counted twice.
        sent.clear();
        for (const auto& e : peer->EventsLocked())
            if (e.ev == "frame" && e.Text("data").find("ev:frame") != std::string::npos)
                sent.push_back(e.Text("data"));
        return sent.size() >= expected.size();
    }));
    // Vector equality checks the order of sending as well as the texts.
    EXPECT_EQ(sent, expected);
}

TEST_F(SocketPeerTest, IdleConnectionStaysUpPastThreePingIntervals) {
    NodePeer::Options options;
    options.pingIntervalMs = 300;
    options.pingTimeoutMs = 200;
    StartPeer(options);
    auto* s = ConnectedClient();
    // The server drops a client that is silent for 500 ms; the heartbeat keeps this one.
    ASSERT_TRUE(peer->WaitFor([&] {
        int pings = 0;
        for (const auto& e : peer->EventsLocked()) pings += e.ev == "frame" && e.Text("data") == "2" ? 1 : 0;
        // Four pings have three intervals between them, 900 ms at 300 ms each, which is well past
        // the 500 ms of allowed silence.
        return pings >= 4;
    }));
    EXPECT_EQ(peer->Count("disconnect"), 0);
    // A drop followed by a quick reconnection would leave the client connected at the end; the
    // count of 1 rules that out.
    EXPECT_EQ(peer->Count("connection"), 1);
    Frame();
    EXPECT_TRUE(s->IsWsConnected());
}

TEST_F(SocketPeerTest, BadFramesAreDroppedAndTheConnectionGoesOn) {
    StartPeer();
    auto* s = ConnectedClient();
    std::vector<std::string> got;
    s->On("ok", SocketHandler([&](const SocketIOEvent&) { got.push_back("ok"); }));
    // Several bad frames below name the event "a"; this handler would show one that slipped
    // through.
    s->On("a", SocketHandler([&](const SocketIOEvent&) { got.push_back("a"); }));
    for (const char* raw : {"x", "", "42not json", R"(42["a",{},{}])", R"(42[1,{}])", R"(42["a",5])",
                            R"(42{"a":"b"})", "43999", "4", "9"}) {
        // The raw frame is placed inside a JSON string of the command, so quotes and backslashes
        // are escaped: 42["a",5] is sent as 42[\"a\",5]. The peer unpacks it and sends the frame
        // as it stood.
        peer->Command(std::string(R"({"cmd":"raw","data":)") + "\"" + [&] {
            std::string esc;
            for (char c : std::string(raw)) {
                if (c == '"' || c == '\\') esc += '\\';
                esc += c;
            }
            return esc;
        }() + "\"}");
    }
    // Sent last on the same link, so when "ok" arrives the bad frames have already been through
    // the client.
    peer->Command(R"({"cmd":"push","event":"ok","body":{}})");
    ASSERT_TRUE(PumpUntil([&] { return !got.empty(); }));
    // Exactly one entry: no bad frame reached a handler and none stopped the reading of later
    // ones.
    EXPECT_EQ(got, (std::vector<std::string>{"ok"}));
    EXPECT_TRUE(s->IsWsConnected());
    EXPECT_TRUE(LogContains("Packet decoding failed: x"));
    EXPECT_TRUE(LogContains("Invalid number of parameters received: 3"));
    EXPECT_TRUE(LogContains("Invalid parameter type. NUMBER received while expecting STRING"));
    EXPECT_TRUE(LogContains("Invalid argument type. NUMBER received while expecting OBJECT"));
    EXPECT_TRUE(LogContains("Packet body is not JSON"));
}

TEST_F(SocketPeerTest, BeforeLoginALostLinkIsRestoredAtOnce) {
    StartPeer();
    // The delay between attempts after login and the keeper's backstop look are far beyond this
    // test: a reconnection here proves the keeper does not wait before login and that the
    // connection's close wakes it.
    auto* s = ConnectedClient([](SocketIOComponent& c) {
        c.reconnectDelay = 600000;
        c.disconnectCheck = 600000;
    });
    // The peer cuts the link while it keeps running, so the next attempt can succeed.
    peer->Command(R"({"cmd":"drop"})");
    ASSERT_TRUE(peer->WaitFor([&] { return peer->CountLocked("connection") >= 2; }));
    // The server records the second connection before the client has handled it, so the client's
    // side is awaited separately.
    ASSERT_TRUE(PumpUntil([&] { return CFunc::Link.isConnecting && s->IsWsConnected(); }));
    // Not logged in: no "account:reConnect".
    for (const auto& f : peer->Frames()) EXPECT_EQ(f.find("account:reConnect"), std::string::npos);
    // The counted attempts belong to the time after login; a restoration before login leaves the
    // count out of the log.
    EXPECT_EQ(CountLogs(engine::LogType::Log, "RunSocketThread Socket ReConnect Count"), 0);
}

TEST_F(SocketPeerTest, LoggedInRequestsWhileDownAreSentInOrderAfterReConnect) {
    StartPeer();
    // A user id marks the player as logged in. That brings the delay between attempts, the saving
    // of requests and the "account:reConnect" request.
    userId = 5;
    auto* s = ConnectedClient([](SocketIOComponent& c) { c.reconnectDelay = 50; });
    std::atomic<int> replies{0};
    s->On("mail:list", SocketHandler([&](const SocketIOEvent&) { ++replies; }));

    ASSERT_TRUE(peer->Run(R"("cmd":"stop")"));
    // Requests are issued only once the loss is noticed; earlier ones could be written to the
    // dying link instead of being saved.
    ASSERT_TRUE(PumpUntil([&] { return !s->IsWsConnected() && CFunc::Link.isReConnecting; }));
    manager->Emit("mail:list", SocketJSONObject::Create(R"({"n":1})"));
    // The last argument false keeps this request from being saved, so n 2 is lost with the link
    // while 1, 3 and 4 are sent later.
    manager->Emit("battle:unitdie", SocketJSONObject::Create(R"({"n":2})"), nullptr, false);
    manager->Emit("lobby:getProfile", SocketJSONObject::Create(R"({"n":3})"));
    manager->Emit("mail:list", SocketJSONObject::Create(R"({"n":4})"));
    // Forgets the frames of the first connection, so the lists below hold only what follows the
    // restart.
    peer->ClearEvents();
    ASSERT_TRUE(peer->Run(R"("cmd":"start")"));

    // Two of the saved requests are "mail:list", so two replies show that the last saved one has
    // been answered.
    ASSERT_TRUE(PumpUntil([&] { return replies >= 2; }));
    // The peer's report of what it received can lag its replies.
    ASSERT_TRUE(peer->WaitFor([&] {
        int requests = 0;
        for (const auto& e : peer->EventsLocked())
            requests += e.ev == "frame" && e.Text("data").rfind("42", 0) == 0 ? 1 : 0;
        // Four frames are due: the reconnection request and the three saved ones. The prefix 42
        // leaves out pings.
        return requests >= 4;
    }));
    std::vector<std::string> sent;
    for (const auto& f : peer->Frames())
        if (f.rfind("42", 0) == 0) sent.push_back(f);
    ASSERT_EQ(sent.size(), 4u);
    // The reconnection request must go first, since the server has to know the session before it
    // gets the saved requests.
    EXPECT_EQ(sent[0], R"(42["account:reConnect",{"userId":5,"sessionId":"session-secret-1"}])");
    EXPECT_EQ(sent[1], R"(42["mail:list",{"n":1}])");
    EXPECT_EQ(sent[2], R"(42["lobby:getProfile",{"n":3}])");
    EXPECT_EQ(sent[3], R"(42["mail:list",{"n":4}])");
    EXPECT_TRUE(manager->savedEmits.empty());
    EXPECT_TRUE(LoggedLine("ReConnect Success : END"));
    // The session id was in the frame checked above, but must not appear in the log.
    EXPECT_FALSE(LogContains("session-secret-1"));
}

TEST_F(SocketPeerTest, LoggedInKeeperGivesUpAtTheMaximumAndQueuesTheTitleNotice) {
    StartPeer();
    userId = 5;
    auto* s = ConnectedClient([](SocketIOComponent& c) { c.reconnectDelay = 100; });
    // The maximum is one more than the number of attempts: with 4 the counts 1, 2 and 3 each make
    // an attempt and 4 brings the notice.
    manager->isReConnectMaxCount(4);
    ClearLogs();
    ASSERT_TRUE(peer->Run(R"("cmd":"stop")"));
    // Attempts with the count 1 to 3, then the notice at 4, again and again.
    ASSERT_TRUE(PumpUntil([&] { return CountCalls("enter:1:Err_Popup_Auto_TitleMove_Notice") >= 3; }));
    // The keeper goes round several times before the third notice, yet each count is logged once,
    // so the count stays at 4 and does not start over.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(CountLines("RunSocketThread Socket ReConnect Count : " + std::to_string(i)), 1);
    }
    EXPECT_EQ(CountLines("RunSocketThread Socket ReConnect Count : 4"), 0);
    EXPECT_EQ(manager->isReConnectCount(), 4);
    EXPECT_FALSE(s->IsWsConnected());
}

// The full-size counts, with the keeper's sleeps recorded instead of slept.
TEST_F(SocketPeerTest, FullSizeCountsNineteenAttemptsTwoSecondsApartThenTheNotice) {
    StartPeer();
    userId = 5;
    // Guards sleeps and the three flags, which the keeper's thread and the main thread share.
    std::mutex m;
    std::condition_variable cv;
    std::vector<int32_t> sleeps;
    bool armed = false;             // the first connection is made: record from now on
    bool go = false;                // the main thread has seen the loss (and reset the count)
    bool release = false;           // the test is done looking
    constexpr size_t kHoldAt = 23;  // 19 attempts, then three notices, then hold
    auto* s = ConnectedClient([&](SocketIOComponent& c) {
        // Runs on the keeper's thread in place of its sleep. The backstop look is really slept, so
        // the keeper does not spin; other sleeps are recorded and return at once, which shortens
        // 23 waits of 2000 ms to almost nothing.
        c.keeperSleep = [&](int32_t ms) {
            if (ms == c.disconnectCheck) {
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                return;
            }
            std::unique_lock lock(m);
            if (!armed) return;
            cv.wait(lock, [&] { return go; });
            sleeps.push_back(ms);
            // Wakes the main thread before the keeper may block, so it can see the 23rd entry
            // while the keeper is held.
            cv.notify_all();
            if (sleeps.size() >= kHoldAt) cv.wait(lock, [&] { return release; });
        };
    });
    {
        // Set after ConnectedClient returns, so sleeps made during the first connection are not in
        // the record.
        std::lock_guard lock(m);
        armed = true;
    }
    ClearLogs();
    // Whatever happens below, the keeper is let go and stopped before the locals it uses go.
    struct Stop {
        std::function<void()> f;
        ~Stop() { f(); }
    } stop{[&] {
        {
            std::lock_guard lock(m);
            // The keeper may be waiting on either flag, so both are set. The lock ends before
            // Delete because the keeper needs m to come out of its wait.
            go = release = true;
        }
        cv.notify_all();
        s->Delete();
    }};
    ASSERT_TRUE(peer->Run(R"("cmd":"stop")"));
    ASSERT_TRUE(PumpUntil([&] { return CFunc::Link.isReConnecting && !s->IsWsConnected(); }));
    {
        std::unique_lock lock(m);
        go = true;
        cv.notify_all();
        // The wait gives m up while it blocks, which lets the keeper add its entries.
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(20), [&] { return sleeps.size() >= kHoldAt; }));
    }
    ASSERT_TRUE(PumpUntil([&] { return CountCalls("enter:1:Err_Popup_Auto_TitleMove_Notice") >= 3; }));
    for (int i = 1; i <= 19; ++i) {
        EXPECT_EQ(CountLines("RunSocketThread Socket ReConnect Count : " + std::to_string(i)), 1) << i;
    }
    EXPECT_EQ(CountLines("RunSocketThread Socket ReConnect Count : 20"), 0);
    // The default maximum is 20, so 19 attempts are made and the count rests at 20.
    EXPECT_EQ(manager->isReConnectCount(), 20);
    // Declared after stop and therefore destroyed before it, so the destructor of stop can take m
    // again.
    std::lock_guard lock(m);
    // One comparison checks both the number of sleeps and the default delay of 2000 ms between
    // attempts.
    EXPECT_EQ(sleeps, std::vector<int32_t>(kHoldAt, 2000));
}

TEST_F(SocketPeerTest, ProbeClosesALinkThatGetsNoPongWhileTheDeviceHasNoNetwork) {
    StartPeer();
    userId = 5;
    auto* s = ConnectedClient([](SocketIOComponent& c) {
        c.reconnectDelay = 50;
        c.pingInterval = 0.05f;
        c.pingTimeout = 0.3f;
        c.disconnectCheck = 600000;  // the probe's close wakes the keeper
    });
    s->UseNetworkReconnect = true;
    // Pongs are switched off before the network is reported gone, so no probe can be answered in
    // between.
    ASSERT_TRUE(peer->Run(R"("cmd":"nopong")"));
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(PumpUntil([&] { return LoggedLine("RunPingThread webSocket Close"); }));
    EXPECT_TRUE(LoggedLine("RunPingThread EmitPacket PING"));
    // The server must see the link end too; a close noted only in the client's log would not be
    // enough.
    EXPECT_TRUE(peer->WaitFor([&] { return peer->CountLocked("disconnect") >= 1; }));
    // The network comes back: the keeper reconnects and the reconnection is sent.
    engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(PumpUntil([&] { return LoggedLine("ReConnect Success : END"); }));
}

TEST_F(SocketPeerTest, AnsweredProbeClosesNothing) {
    StartPeer();
    auto* s = ConnectedClient([](SocketIOComponent& c) {
        c.pingInterval = 0.05f;
        c.pingTimeout = 0.3f;
        c.reconnectDelay = 50;
    });
    s->UseNetworkReconnect = true;
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(PumpUntil([&] { return LoggedLine("RunPingThread EmitPacket PING"); }));
    // A second ping shows that probing went on after the first was answered, so the missing close
    // is not just a test that ended early.
    ASSERT_TRUE(peer->WaitFor([&] {
        int pings = 0;
        for (const auto& e : peer->EventsLocked()) pings += e.ev == "frame" && e.Text("data") == "2" ? 1 : 0;
        return pings >= 2;
    }));
    EXPECT_FALSE(LoggedLine("RunPingThread webSocket Close"));
    EXPECT_EQ(peer->Count("disconnect"), 0);
    // Puts the device's static state back to reachable.
    engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(SocketPeerTest, NoCallbackAfterDelete) {
    StartPeer();
    auto* s = ConnectedClient();
    std::atomic<int> after{0};
    // Delete ends the connection itself, and the "close" event of that must not reach a handler
    // either.
    s->On("close", SocketHandler([&](const SocketIOEvent&) { ++after; }));
    s->On("mail:nfy", SocketHandler([&](const SocketIOEvent&) { ++after; }));
    // Fifty pushes make it likely that some are under way or queued at the moment of Delete.
    peer->Command(R"({"cmd":"push","event":"mail:nfy","count":50})");
    s->Delete();
    EXPECT_FALSE(s->IsConnected());
    // Two frames would deliver whatever was still queued for the main thread.
    Frame();
    Frame();
    EXPECT_EQ(after.load(), 0);
    EXPECT_TRUE(peer->WaitFor([&] { return peer->CountLocked("disconnect") >= 1; }));
}

TEST_F(SocketPeerTest, ServerRestartAfterLoginReconnects) {
    StartPeer();
    userId = 5;
    auto* s = ConnectedClient([](SocketIOComponent& c) { c.reconnectDelay = 50; });
    peer->Command(R"({"cmd":"restart","ms":200})");
    ASSERT_TRUE(PumpUntil([&] { return LoggedLine("ReConnect Success : END"); }));
    EXPECT_TRUE(s->IsWsConnected());
    EXPECT_EQ(manager->isReConnectCount(), 1);
    EXPECT_TRUE(Called("loading:0"));
}

// Result codes of a real reply, routed through the reconnection reply.
TEST_F(SocketPeerTest, ResultCodesOfTheReconnectionReplyAreRouted) {
    StartPeer();
    userId = 5;
    ConnectedClient([](SocketIOComponent& c) { c.reconnectDelay = 30; });
    int failures = 0;
    // Sets the server's answer to the reconnection request, empties the records and cuts the link,
    // then waits for the failure that answer causes. The log is not cleared between uses, so the
    // wait compares with a running total. Run takes the command's members without the outer
    // braces, Command takes the whole object.
    auto lose = [&](std::string_view body) {
        ASSERT_TRUE(peer->Run(std::string(R"("cmd":"reply","event":"account:reConnect","body":)") +
                              std::string(body)));
        calls.clear();
        popups.clear();
        peer->Command(R"({"cmd":"drop"})");
        ++failures;
        ASSERT_TRUE(PumpUntil([&] { return CountLines("ReConnect Failed") >= failures; }));
    };

    // Code -2 is only logged and takes the loading display away; the player sees no popup.
    lose(R"({"res":-2})");
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(Called("loading:0"));
    EXPECT_EQ(CountLines("ErrDuplicateList  : -2", DLogType::NETWORK), 1);

    // The text is put together from the end time, the line for reason 1 and the contact line; the
    // button then leads to the title.
    lose(R"({"res":1014,"data":{"reason":1,"endDtm":"2030-05-06 07:08:09"}})");
    EXPECT_TRUE(popups.empty());
    auto box = Common2Box();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->desc,
              "Txt_Kick_Time 2030-05-06 07:08:09\nTxt_Kick_Illegal_Program\nTxt_Ban_Error_Message_Email");
    box->ok();
    EXPECT_TRUE(Called("gotoTitle"));
    CloseCommon2Box();

    lose(R"({"res":2003})");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].kind, "notice");
    // The button of the 2003 notice resets the battle zone and returns to the lobby.
    popups[0].ok();
    EXPECT_TRUE(Called("resetBattleZone"));
    EXPECT_TRUE(Called("lobbyBattle"));
}

TEST_F(SocketPeerTest, AcknowledgementsRunOnTheMainThreadOnce) {
    StartPeer();
    auto* s = ConnectedClient();
    std::vector<std::string> bodies;
    bool onMain = true;
    // A callback makes Emit put an id into the frame: the first one is 1, so the frame starts 421,
    // which is 42 followed by the id.
    s->Emit("ask", *SocketJSONObject::Create(R"({"q":1})"), [&](const SocketJSONObject::Ptr& body) {
        onMain = onMain && engine::Runtime::IsMainThread();
        bodies.push_back(body ? body->Print() : "-");
    });
    ASSERT_TRUE(PumpUntil([&] { return !bodies.empty(); }));
    EXPECT_TRUE(peer->WaitFor([&] {
        for (const auto& e : peer->EventsLocked())
            if (e.ev == "frame" && e.Text("data") == R"(421["ask",{"q":1}])") return true;
        return false;
    }));
    // The callback gets the whole argument array, outer brackets included, not its first element.
    EXPECT_EQ(bodies, (std::vector<std::string>{R"([{"res":0,"data":{"q":1}}])"}));
    EXPECT_TRUE(onMain);
    // The same id again is no longer pending: dropped.
    bool done = false;
    s->On("done", SocketHandler([&](const SocketIOEvent&) { done = true; }));
    // 43 is an acknowledgement and 1 the id that was answered above.
    peer->Command(R"({"cmd":"raw","data":"431[{\"res\":0}]"})");
    peer->Command(R"({"cmd":"push","event":"done"})");  // behind the raw frame on the same link
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    EXPECT_EQ(bodies.size(), 1u);
}

// A reply in before a frame's network step is handled by that frame, not the one after: the
// event and the acknowledgement both run in the first frame once they are in.
TEST_F(SocketPeerTest, RepliesInBeforeTheFrameAreHandledInThatFrame) {
    StartPeer();
    auto* s = ConnectedClient();
    // -1 means not yet run; frame numbers are compared below.
    int64_t eventFrame = -1;
    int64_t ackFrame = -1;
    s->On("lobby:setlobby", SocketHandler([&](const SocketIOEvent&) { eventFrame = engine::Time::frameCount(); }));
    s->Emit("ask", *SocketJSONObject::Create(R"({"q":1})"),
            [&](const SocketJSONObject::Ptr&) { ackFrame = engine::Time::frameCount(); });
    manager->Emit("lobby:setlobby", SocketJSONObject::Create(R"({"userId":5})"));
    // No frame runs meanwhile: the replies wait in the client's queues.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Only sleeps, since pumping here would hand the replies out before the frame under test.
    while (s->QueuedForMainThread() < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(s->QueuedForMainThread(), 2u);
    // Taken right before the single frame, so both handlers must report before + 1; before + 2
    // would mean a frame of delay.
    const int64_t before = engine::Time::frameCount();
    engine::Runtime::RunFrames(1, 0.016);
    EXPECT_EQ(eventFrame, before + 1);
    EXPECT_EQ(ackFrame, before + 1);
    EXPECT_EQ(s->QueuedForMainThread(), 0u);
}

}  // namespace socketio_peer_test
