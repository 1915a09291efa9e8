/*
 * Converts between Packet values and text frames, and turns a decoded JSON body into an event.
 * Received text goes through Decoder::Decode, whose packet holds the body that Parser::Parse then
 * checks for a name and an optional object. Decode and Parse report bad input in their result's
 * error text, while Encoder::Encode throws. No state is kept between calls, so the order of frames
 * does not matter here.
 */
#include "net/SocketIOPacket.h"

#include <charconv>

#include "core/NetLog.h"

namespace SocketIO {

namespace {

// A plain range test, because std::isdigit is undefined for negative char values, which non-ASCII
// bytes can be.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Enumerations print by member name, a value outside them by its number.
std::string EngineTypeText(EnginePacketType t) {
    switch (t) {
        case EnginePacketType::UNKNOWN:
            return "UNKNOWN";
        case EnginePacketType::OPEN:
            return "OPEN";
        case EnginePacketType::CLOSE:
            return "CLOSE";
        case EnginePacketType::PING:
            return "PING";
        case EnginePacketType::PONG:
            return "PONG";
        case EnginePacketType::MESSAGE:
            return "MESSAGE";
        case EnginePacketType::UPGRADE:
            return "UPGRADE";
        case EnginePacketType::NOOP:
            return "NOOP";
    }
    // Reached for received frames too: Decode casts any digit, so an engine type of 9 prints as
    // "9".
    return std::to_string(static_cast<int32_t>(t));
}

std::string SocketTypeText(SocketPacketType t) {
    switch (t) {
        case SocketPacketType::UNKNOWN:
            return "UNKNOWN";
        case SocketPacketType::CONNECT:
            return "CONNECT";
        case SocketPacketType::DISCONNECT:
            return "DISCONNECT";
        case SocketPacketType::EVENT:
            return "EVENT";
        case SocketPacketType::ACK:
            return "ACK";
        case SocketPacketType::ERROR:
            return "ERROR";
        case SocketPacketType::BINARY_EVENT:
            return "BINARY_EVENT";
        case SocketPacketType::BINARY_ACK:
            return "BINARY_ACK";
        case SocketPacketType::CONTROL:
            return "CONTROL";
    }
    return std::to_string(static_cast<int32_t>(t));
}

std::string_view Trim(std::string_view s) {
    const auto ws = SocketJSONObject::WHITESPACE;
    const auto b = s.find_first_not_of(ws);
    // Empty or all-whitespace text has no first character to keep; past this line the search for
    // the last one must succeed.
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

}  // namespace

std::string_view JsonTypeName(SocketJSONObject::Type type) {
    switch (type) {
        case SocketJSONObject::Type::NULL_:
            return "NULL";
        case SocketJSONObject::Type::STRING:
            return "STRING";
        case SocketJSONObject::Type::NUMBER:
            return "NUMBER";
        case SocketJSONObject::Type::OBJECT:
            return "OBJECT";
        case SocketJSONObject::Type::ARRAY:
            return "ARRAY";
        case SocketJSONObject::Type::BOOL:
            return "BOOL";
        case SocketJSONObject::Type::BAKED:
            return "BAKED";
    }
    return "UNKNOWN";
}

// Encode also puts this text into its exception message, so the masking of the body covers that
// path as well.
std::string Packet::ToString() const {
    std::string s = "[Packet: enginePacketType=";
    s += EngineTypeText(enginePacketType);
    s += ", socketPacketType=";
    s += SocketTypeText(socketPacketType);
    s += ", attachments=" + std::to_string(attachments);
    s += ", nsp=" + nsp;
    s += ", id=" + std::to_string(id);
    s += ", json=";
    if (json) s += NetLog::Redacted(*json);
    s += "]";
    return s;
}

std::string Encoder::Encode(const Packet& packet) {
    try {
        std::string out;
        out += std::to_string(static_cast<int32_t>(packet.enginePacketType));
        if (packet.enginePacketType == EnginePacketType::MESSAGE) {
            out += std::to_string(static_cast<int32_t>(packet.socketPacketType));
        }
        if (packet.socketPacketType == SocketPacketType::BINARY_EVENT ||
            packet.socketPacketType == SocketPacketType::BINARY_ACK) {
            out += std::to_string(packet.attachments);
            out += '-';
        }
        // The comma ends the namespace, so an id after it stays separate: "/chat" with id 7 gives
        // "/chat,7".
        if (!packet.nsp.empty() && packet.nsp != "/") {
            out += packet.nsp;
            out += ',';
        }
        // Zero is a valid id and is written; only negative values mean none.
        if (packet.id >= 0) out += std::to_string(packet.id);
        if (packet.json) {
            std::string body = packet.json->Print();
            // A JSON null body is left out, so it produces the same frame as a packet without a
            // body.
            if (body != "null") out += body;
        }
        return out;
    } catch (const std::exception&) {
        // The original exception travels along as the inner one, so the caller can still find the
        // cause.
        throw SocketIOException("Packet encoding failed: " + packet.ToString(), std::current_exception());
    }
}

DecodeResult Decoder::Decode(std::string_view frame) {
    DecodeResult r;
    auto fail = [&]() {
        r.packet.reset();
        r.error = "Packet decoding failed: ";
        r.error.append(frame);
        return r;
    };
    if (frame.empty() || !IsDigit(frame[0])) return fail();

    Packet p;
    p.enginePacketType = static_cast<EnginePacketType>(frame[0] - '0');
    size_t i = 1;
    if (p.enginePacketType == EnginePacketType::MESSAGE) {
        // A MESSAGE frame must name its socket type, so "4" alone or "4[" is refused.
        if (frame.size() < 2 || !IsDigit(frame[1])) return fail();
        p.socketPacketType = static_cast<SocketPacketType>(frame[1] - '0');
        i = 2;
    }
    // Short frames such as "2" or "41" end here with the default namespace "/", id -1 and no body.
    if (frame.size() <= 2) {
        r.packet = std::move(p);
        return r;
    }

    // In "42/chat,7[\"a\"]" the comma is at index 7, so nsp becomes "/chat" and reading goes on at
    // index 8 with the id. Without a comma the rest of the frame is the namespace, leaving no id
    // or body.
    if (i < frame.size() && frame[i] == '/') {
        const size_t comma = frame.find(',', i);
        if (comma == std::string_view::npos) {
            p.nsp = std::string(frame.substr(i));
            i = frame.size();
        } else {
            p.nsp = std::string(frame.substr(i, comma - i));
            i = comma + 1;
        }
    }

    if (i < frame.size() && IsDigit(frame[i])) {
        size_t j = i;
        while (j < frame.size() && IsDigit(frame[j])) ++j;
        int32_t id = 0;
        const auto [end, ec] = std::from_chars(frame.data() + i, frame.data() + j, id);
        // An id above the 32-bit range, such as 2147483648, refuses the whole frame instead of
        // being cut short.
        if (ec != std::errc() || end != frame.data() + j) return fail();
        p.id = id;
        i = j;
    }

    // The index never passes the frame's end, so this unsigned subtraction cannot wrap.
    if (frame.size() - i >= 2) {
        const std::string_view body = frame.substr(i);
        auto json = SocketJSONObject::Create(body);
        // Unreadable text and a literal null both come back as a null value; only the text tells
        // them apart. Trimming lets " null " count as valid JSON.
        if (json->IsNull() && Trim(body) != "null") {
            // Its text stays out of the log: it is the server's payload, secrets and all.
            r.bodyError = "Packet body is not JSON (" + std::to_string(body.size()) + " bytes)";
        } else {
            p.json = std::move(json);
        }
    }
    r.packet = std::move(p);
    return r;
}

// The checks run from the outside in, and the first that fails sets the error and returns with no
// event. The element count is checked before any indexing, so the list accesses below stay in
// range.
ParseResult Parser::Parse(const SocketJSONObject& json) {
    ParseResult r;
    if (!json.IsArray()) {
        r.error = "Invalid event body type. " + std::string(JsonTypeName(json.type())) +
                  " received while expecting ARRAY";
        return r;
    }
    const int count = json.Count();
    if (count < 1 || count > 2) {
        r.error = "Invalid number of parameters received: " + std::to_string(count);
        return r;
    }
    const auto& first = json.list()[0];
    if (!first || !first->IsString()) {
        r.error = "Invalid parameter type. " +
                  std::string(JsonTypeName(first ? first->type() : SocketJSONObject::Type::NULL_)) +
                  " received while expecting STRING";
        return r;
    }
    if (count == 1) {
        // A lone name, as in ["chat:join"], is a valid event, and its data stays null.
        r.event.emplace(std::string(first->str()));
        return r;
    }
    const auto& second = json.list()[1];
    // A second element that is present must be an object: ["a",null] is refused, unlike ["a"].
    if (!second || !second->IsObject()) {
        r.error = "Invalid argument type. " +
                  std::string(JsonTypeName(second ? second->type() : SocketJSONObject::Type::NULL_)) +
                  " received while expecting OBJECT";
        return r;
    }
    r.event.emplace(std::string(first->str()), second);
    return r;
}

}  // namespace SocketIO
