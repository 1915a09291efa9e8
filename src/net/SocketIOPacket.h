// The frame codec of the game-server connection: engine.io protocol revision 3 carrying
// socket.io packets in text frames.
//
// A frame is the engine type's digit; for MESSAGE the socket type's digit; for the binary
// types the attachment count and "-"; a namespace other than "/" and ","; an acknowledgement id
// in digits; then the JSON body. "42[\"lobby:setlobby\",{\"userId\":5}]" is an event,
// "2" a ping, "41" a socket.io disconnect.
//
// Every function here is pure (no state, no logging, no exception out of Decode or Parse), so
// bad frames from the server are values the caller logs and drops, and the decoder can be
// fuzzed on its own.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/SocketJSONObject.h"
#include "net/SocketIOEvent.h"

namespace SocketIO {

// The values are the digits on the wire.
enum class EnginePacketType : int32_t {
    UNKNOWN = -1,
    OPEN = 0,
    CLOSE = 1,
    PING = 2,
    PONG = 3,
    MESSAGE = 4,
    UPGRADE = 5,
    NOOP = 6,
};

enum class SocketPacketType : int32_t {
    UNKNOWN = -1,
    CONNECT = 0,
    DISCONNECT = 1,
    EVENT = 2,
    ACK = 3,
    ERROR = 4,
    BINARY_EVENT = 5,
    BINARY_ACK = 6,
    CONTROL = 7,
};

// One frame, received or to be sent.
class Packet {
public:
    Packet() = default;
    explicit Packet(EnginePacketType enginePacketType) : enginePacketType(enginePacketType) {}
    Packet(EnginePacketType enginePacketType, SocketPacketType socketPacketType, int32_t attachments,
           std::string nsp, int32_t id, SocketJSONObject::Ptr json)
        : enginePacketType(enginePacketType),
          socketPacketType(socketPacketType),
          attachments(attachments),
          nsp(std::move(nsp)),
          id(id),
          json(std::move(json)) {}

    EnginePacketType enginePacketType = EnginePacketType::UNKNOWN;
    SocketPacketType socketPacketType = SocketPacketType::UNKNOWN;  // only for MESSAGE
    int32_t attachments = -1;
    std::string nsp = "/";
    int32_t id = -1;  // acknowledgement id; negative: none
    SocketJSONObject::Ptr json;

    // "[Packet: enginePacketType={0}, socketPacketType={1}, attachments={2}, nsp={3}, id={4},
    // json={5}]", types by their digits, the body with secrets masked (it is for logs).
    std::string ToString() const;
};

// The framing layer's error: a message and the error that caused it, if any.
class SocketIOException : public std::runtime_error {
public:
    explicit SocketIOException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), inner_(std::move(inner)) {}
    const std::exception_ptr& inner() const { return inner_; }

private:
    std::exception_ptr inner_;
};

class Encoder {
public:
    // The frame text of the packet. Throws SocketIOException "Packet encoding failed: " and the
    // packet's text when it cannot be built.
    static std::string Encode(const Packet& packet);
};

struct DecodeResult {
    std::optional<Packet> packet;  // absent when the frame could not be read
    std::string error;             // "Packet decoding failed: " and the frame, when absent
    // Set when the body was not JSON: the packet is kept with no body, this says why.
    std::string bodyError;
};

class Decoder {
public:
    static DecodeResult Decode(std::string_view frame);
};

struct ParseResult {
    std::optional<SocketIOEvent> event;
    std::string error;  // the reason, when no event
};

class Parser {
public:
    // An event from the body of an event frame: an array of the name and an optional object.
    static ParseResult Parse(const SocketJSONObject& json);
};

// "NULL", "STRING", "NUMBER", "OBJECT", "ARRAY", "BOOL", "BAKED".
std::string_view JsonTypeName(SocketJSONObject::Type type);

}  // namespace SocketIO
