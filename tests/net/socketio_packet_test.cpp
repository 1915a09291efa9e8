/*
 * Pins the text form of socket frames and the events read from their bodies, without a network.
 * Packet values go through Encoder to an exact frame, frames go through Decoder to fields or an
 * error text, and one test joins both directions. Parser then takes a decoded JSON body and gives
 * either an event or the reason there is none. The tests share no state, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/SocketIOPacket.h"

namespace socketio_packet_test {

using namespace SocketIO;

namespace {

// A null json gives a packet without a body object, while "" still goes through Create, which is
// how the DISCONNECT case gets a body that prints nothing. An id of -1 stands for no id.
Packet Message(SocketPacketType t, int32_t id, const char* json, std::string nsp = "/") {
    return Packet(EnginePacketType::MESSAGE, t, 0, std::move(nsp), id,
                  json ? SocketJSONObject::Create(json) : nullptr);
}

}  // namespace

TEST(SocketIOEncoder, FramesAsOnTheWire) {
    struct Case {
        Packet packet;
        std::string frame;
    };
    // A frame is the engine digit, the socket digit, an attachment count with "-", a namespace
    // other than "/" with its comma, the id and the body. So EVENT with id 12 starts 4212, and id
    // 0 is still written, as 420. The last case uses 2^53 + 1, which a double would round.
    const Case cases[] = {
        {Message(SocketPacketType::EVENT, -1, R"(["lobby:setlobby",{"userId":5}])"),
         R"(42["lobby:setlobby",{"userId":5}])"},
        {Message(SocketPacketType::EVENT, 12, R"(["mail:list"])"), R"(4212["mail:list"])"},
        {Message(SocketPacketType::EVENT, 0, R"(["a"])"), R"(420["a"])"},
        // The close pair: a body parsed from nothing prints nothing.
        {Message(SocketPacketType::DISCONNECT, -1, ""), "41"},
        {Packet(EnginePacketType::CLOSE), "1"},
        {Packet(EnginePacketType::PING), "2"},
        {Packet(EnginePacketType::PONG), "3"},
        {Message(SocketPacketType::EVENT, -1, R"(["x"])", "/chat"), R"(42/chat,["x"])"},
        {Packet(EnginePacketType::MESSAGE, SocketPacketType::BINARY_EVENT, 1, "/", -1, nullptr), "451-"},
        // 64-bit ids travel as plain digits.
        {Message(SocketPacketType::EVENT, -1, R"(["u",{"userId":9007199254740993}])"),
         R"(42["u",{"userId":9007199254740993}])"},
    };
    for (const auto& c : cases) EXPECT_EQ(Encoder::Encode(c.packet), c.frame);
}

TEST(SocketIODecoder, ReadsTypesNamespaceIdAndBody) {
    auto r = Decoder::Decode(R"(42["lobby:setlobby",{"userId":5}])");
    ASSERT_TRUE(r.packet);
    EXPECT_EQ(r.packet->enginePacketType, EnginePacketType::MESSAGE);
    EXPECT_EQ(r.packet->socketPacketType, SocketPacketType::EVENT);
    EXPECT_EQ(r.packet->nsp, "/");
    EXPECT_EQ(r.packet->id, -1);
    ASSERT_TRUE(r.packet->json);
    EXPECT_EQ(r.packet->json->Print(), R"(["lobby:setlobby",{"userId":5}])");

    // The namespace ends at the comma; the digits from there to the bracket are the id, here 7.
    r = Decoder::Decode(R"(42/chat,7["x",{}])");
    ASSERT_TRUE(r.packet);
    EXPECT_EQ(r.packet->nsp, "/chat");
    EXPECT_EQ(r.packet->id, 7);
    EXPECT_EQ(r.packet->json->Print(), R"(["x",{}])");

    r = Decoder::Decode(R"(0{"sid":"abc","pingInterval":300})");
    ASSERT_TRUE(r.packet);
    EXPECT_EQ(r.packet->enginePacketType, EnginePacketType::OPEN);
    EXPECT_EQ(r.packet->json->GetFieldInt("pingInterval", 0), 300);

    // Frames with nothing after their type digits give a null body, not an empty object, so
    // readers must test json first.
    for (const char* shortFrame : {"2", "3", "40", "41", "1", "6"}) {
        r = Decoder::Decode(shortFrame);
        ASSERT_TRUE(r.packet) << shortFrame;
        EXPECT_FALSE(r.packet->json) << shortFrame;
    }
}

TEST(SocketIODecoder, MalformedFramesAreValuesNotExceptions) {
    // Unreadable frames give the decoding message; a body that is not JSON keeps the packet
    // without one and says why.
    for (const char* bad : {"", "x", "4", "4x", "?42", "4299999999999[\"a\"]"}) {
        // "4" and "4x" lack a socket type after MESSAGE. In the last frame the digits after 42 are
        // 99999999999, more than a 32-bit id holds, and that refuses the whole frame.
        auto r = Decoder::Decode(bad);
        EXPECT_FALSE(r.packet) << bad;
        EXPECT_EQ(r.error, std::string("Packet decoding failed: ") + bad);
    }
    // A bad body is reported in bodyError and the packet stays; error is for frames that give no
    // packet.
    auto r = Decoder::Decode("42not json");
    ASSERT_TRUE(r.packet);
    EXPECT_FALSE(r.packet->json);
    EXPECT_FALSE(r.bodyError.empty());
    // A namespace without its comma is the rest of the frame.
    r = Decoder::Decode("42/only");
    ASSERT_TRUE(r.packet);
    EXPECT_EQ(r.packet->nsp, "/only");
    EXPECT_FALSE(r.packet->json);
}

TEST(SocketIODecoder, EncodedFramesDecodeToTheSamePacket) {
    const Packet packets[] = {
        Message(SocketPacketType::EVENT, -1, R"(["a",{"b":[1,2,{"c":"d"}]}])"),
        Message(SocketPacketType::ACK, 31, R"([{"res":0}])"),
        Message(SocketPacketType::EVENT, 5, R"(["n"])", "/ns"),
    };
    // Frame texts are compared because the body is held by pointer; equal text means equal types,
    // namespace, id and body.
    for (const auto& p : packets) {
        const std::string frame = Encoder::Encode(p);
        auto r = Decoder::Decode(frame);
        ASSERT_TRUE(r.packet) << frame;
        EXPECT_EQ(Encoder::Encode(*r.packet), frame);
        EXPECT_EQ(r.packet->id, p.id);
        EXPECT_EQ(r.packet->nsp, p.nsp);
    }
}

TEST(SocketIOParser, EventArrays) {
    // The parsed array is a temporary that ends with this statement, so the data read below must
    // be held by the event itself.
    auto r = Parser::Parse(*SocketJSONObject::Create(R"(["lobby:setlobby",{"userId":5}])"));
    ASSERT_TRUE(r.event);
    EXPECT_EQ(r.event->name, "lobby:setlobby");
    ASSERT_TRUE(r.event->data);
    EXPECT_EQ(r.event->data->Print(), R"({"userId":5})");

    r = Parser::Parse(*SocketJSONObject::Create(R"(["mail:nfy"])"));
    ASSERT_TRUE(r.event);
    EXPECT_EQ(r.event->name, "mail:nfy");
    EXPECT_FALSE(r.event->data);

    struct Bad {
        const char* json;
        const char* error;
    };
    // The count is checked for one or two elements, then the name must be a text and the data an
    // object. "parameter" in a message refers to the name, "argument" to the data.
    const Bad bad[] = {
        {R"(["a",{},{}])", "Invalid number of parameters received: 3"},
        {"[]", "Invalid number of parameters received: 0"},
        {R"([5,{}])", "Invalid parameter type. NUMBER received while expecting STRING"},
        {R"(["a",5])", "Invalid argument type. NUMBER received while expecting OBJECT"},
        {R"(["a",[1]])", "Invalid argument type. ARRAY received while expecting OBJECT"},
        // An object is no event, even with one member that is a text.
        {R"({"a":"b"})", "Invalid event body type. OBJECT received while expecting ARRAY"},
    };
    for (const auto& b : bad) {
        r = Parser::Parse(*SocketJSONObject::Create(b.json));
        EXPECT_FALSE(r.event) << b.json;
        EXPECT_EQ(r.error, b.error) << b.json;
    }
}

TEST(SocketIOPacketText, MasksSecretsOfTheBody) {
    // ToString replaces the sessionId value and leaves userId readable.
    Packet p =
        Message(SocketPacketType::EVENT, -1, R"(["account:reConnect",{"userId":5,"sessionId":"s3cret"}])");
    const std::string text = p.ToString();
    EXPECT_EQ(text,
              R"([Packet: enginePacketType=MESSAGE, socketPacketType=EVENT, attachments=0, nsp=/, id=-1, )"
              R"(json=["account:reConnect",{"userId":5,"sessionId":"***"}]])");
}

}  // namespace socketio_packet_test
