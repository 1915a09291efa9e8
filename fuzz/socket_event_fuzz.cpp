// The game server's events after the frame decoder: the frame of an event with a fuzzed payload
// is decoded as the socket client decodes it and handed to the handler the client bound to that
// event name. A bad payload is an error for that reply; nothing crashes.
// Input: the event name, a line break, the payload (JSON); or a whole frame ("42[...]").
#include <string>

#include "FuzzNetwork.h"
#include "FuzzWorld.h"
#include "engine/GameObject.h"
#include "net/SocketIOComponent.h"
#include "net/SocketIOPacket.h"
#include "net/SocketManager.h"

namespace {

std::string Quoted(std::string_view name) {
    std::string q = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietWorld();
    static SocketIO::SocketIOComponent* socket = [] {
        auto* go = engine::GameObject::Create("Managers");
        auto* manager = go->AddComponent<SocketManager>();
        auto* s = go->AddComponent<SocketIO::SocketIOComponent>();
        s->autoConnect = false;  // never a connection: the events come from here
        manager->SockWebOn();
        return s;
    }();
    fuzz::LoopbackOnly();
    const std::string_view input = fuzz::Bytes(data, size);
    std::string frame;
    if (input.starts_with("42")) {
        frame = std::string(input);
    } else {
        const auto [name, payload] = fuzz::NameAndText(input);
        frame = "42[" + Quoted(name) + (payload.empty() ? std::string() : "," + std::string(payload)) + "]";
    }
    SocketIO::DecodeResult decoded = SocketIO::Decoder::Decode(frame);
    if (decoded.packet && decoded.packet->json) {
        SocketIO::ParseResult parsed = SocketIO::Parser::Parse(*decoded.packet->json);
        if (parsed.event) socket->EmitEvent(*parsed.event);
    }
    fuzz::LoopbackOnly();
    engine::Runtime::Tick();
    return 0;
}
