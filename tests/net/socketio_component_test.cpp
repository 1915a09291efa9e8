/*
 * Exercises the client component by itself: the handler lists behind On, Off and EmitEvent, the
 * query added to the connection URL, and Delete. Events are raised by calling EmitEvent directly,
 * so no server has to send them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "net/NetTestSupport.h"

namespace socketio_component_test {

using SocketIO::SocketHandler;
using SocketIO::SocketIOComponent;

class SocketIOComponentTest : public NetTest {
protected:
    SocketIOComponent* Client() { return managers->AddComponent<SocketIOComponent>(); }
};

TEST_F(SocketIOComponentTest, HandlersRunInRegistrationOrderAndOffRemovesOneOccurrence) {
    auto* s = Client();
    std::vector<std::string> seen;
    // Off is given the same handler objects as On; a freshly made one, as tried further down,
    // matches nothing.
    SocketHandler a([&](const SocketIOEvent& e) { seen.push_back("a:" + e.name); });
    SocketHandler b([&](const SocketIOEvent&) { seen.push_back("b"); });
    s->On("x", a);
    s->On("x", b);
    s->On("x", a);  // the same callback twice runs twice
    s->EmitEvent("x");
    EXPECT_EQ(seen, (std::vector<std::string>{"a:x", "b", "a:x"}));

    seen.clear();
    // Removes the earlier of the two entries of a: the list a, b, a becomes b, a.
    s->Off("x", a);
    s->EmitEvent("x");
    EXPECT_EQ(seen, (std::vector<std::string>{"b", "a:x"}));

    // A callback never added changes nothing; removing the last one removes the name.
    s->Off("x", SocketHandler([](const SocketIOEvent&) {}));
    EXPECT_EQ(s->HandlerCount("x"), 2u);
    s->Off("x", b);
    s->Off("x", a);
    EXPECT_EQ(s->HandlerCount("x"), 0u);
    s->On("y", a);
    s->ClearHandlers();
    EXPECT_EQ(s->HandlerCount("y"), 0u);
}

TEST_F(SocketIOComponentTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    auto* s = Client();
    int after = 0;
    s->On("lobby:setlobby", SocketHandler([](const SocketIOEvent& e) {
              // What a handler reading a missing member would do.
              if (!e.data) throw std::runtime_error("no data");
          }));
    // Registered after the failing handler, so a count of 1 proves that the loop went on past the
    // exception.
    s->On("lobby:setlobby", SocketHandler([&](const SocketIOEvent&) { ++after; }));
    // Emitted by name alone, the event has no data, which makes the first handler throw.
    s->EmitEvent("lobby:setlobby");
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(Logged(engine::LogType::Exception, "Handler of \"lobby:setlobby\" failed: no data"));
}

TEST_F(SocketIOComponentTest, ConnectionUrlCarriesTheQueryKeys) {
    // The URL already contains a question mark, so the further keys are appended with &.
    NetUtil::mpUrl = "wss://game.invalid/socket.io/?EIO=3&transport=websocket";
    // Given in lower case; the ud key carries it in upper case.
    engine::Device::SetDeviceUniqueIdentifier("0a1b2c3d");
    auto* s = Client();
    EXPECT_EQ(s->MakeConnectQuerys(),
              "wss://game.invalid/socket.io/?EIO=3&transport=websocket&os=aos&sc=&ma=0&ud=0A1B2C3D");
    EXPECT_EQ(s->socket()->url(), s->MakeConnectQuerys());
    EXPECT_TRUE(LogContains("PvPURL : wss://game.invalid/socket.io/?EIO=3&transport=websocket"));
    TovGameOption::Inst()->IsWebOpen = true;
    // The query is built anew on each call: sc is empty before IsWebOpen is set and 1 after.
    EXPECT_EQ(s->MakeConnectQuerys(),
              "wss://game.invalid/socket.io/?EIO=3&transport=websocket&os=aos&sc=1&ma=0&ud=0A1B2C3D");
}

TEST_F(SocketIOComponentTest, DeleteIsQuietAndFinal) {
    auto* s = Client();
    s->autoConnect = false;
    Frame();
    s->Delete();
    EXPECT_EQ(s->socket(), nullptr);
    EXPECT_FALSE(s->IsConnected());
    // Nothing happens without a WebSocket.
    s->Connect();
    EXPECT_FALSE(s->IsConnected());
    Frame();
    // Still one line after the further Connect and Frame, so the teardown was not repeated.
    EXPECT_EQ(CountLogs(engine::LogType::Log, "SocketIOComponent Delete~!!"), 1);
}

}  // namespace socketio_component_test
