// The server events the client understands and where their handlers are registered.
//
// The order of the events (SocketEventOrder.cpp) is fixed: it is the protocol's routing table,
// and SockWebOn binds every event of it. A feature registers the handlers it writes in its own
// source file, next to the handler:
//
//     TOV_SOCKET_EVENT("mail:list", RecvMailList);           // a member of SocketManager
//     TOV_SOCKET_EVENT_FN("guild:info", RecvGuildInfo);      // void RecvGuildInfo(SocketManager&,
//                                                            //     const SocketIOEvent&)
//
// The binding hands the handler's name to the reply helpers (SocketManager::ReplyHandler), so a
// handler does not write it again. An event of the order without a registered handler is
// logged by the one fallback of SocketManager::Deliver.
//
// Registrations run during static initialisation: they must sit in a source file the program
// links for other reasons. A feature file reached only through its registrations says so with
// TOV_SOCKET_EVENTS_FILE(Name), and SocketManager_Bindings.cpp names it with
// TOV_SOCKET_EVENTS_LINK(Name).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

class SocketManager;
namespace SocketIO {
class SocketIOEvent;
}
using SocketIO::SocketIOEvent;

namespace SocketEvents {

using Handler = void (*)(SocketManager&, const SocketIOEvent&);

// One event of the binding order: the family that binds it, its name and its handler's name.
struct Event {
    std::string_view family;
    std::string_view name;
    std::string_view handler;
};

// Every event bound by family, in binding order (the connection events SockWebOn binds itself
// are not in it).
std::span<const Event> Order();

struct Registration {
    std::string_view event;
    std::string_view handlerName;
    Handler handler = nullptr;
};

// Records a feature's handler. Always answers true (it initialises a static flag); a second
// handler for an event, or one for an event the order does not hold, is a fault listed by
// Faults() and logged when the events are bound.
bool Register(std::string_view event, std::string_view handlerName, Handler handler);
// The handler registered for the event; none when it has not been written.
const Registration* Find(std::string_view event);
// The entry of the order for the event; none when it is not a bound event.
const Event* FindInOrder(std::string_view event);
// The registrations that do not fit the order: an unknown event, a handler name that differs
// from the order's, an event registered twice.
std::vector<std::string> Faults();

}  // namespace SocketEvents

#define TOV_SOCKET_EVENT_CONCAT2(a, b) a##b
#define TOV_SOCKET_EVENT_CONCAT(a, b) TOV_SOCKET_EVENT_CONCAT2(a, b)

// Registers the member handler SocketManager::Method for the event; write it at namespace scope
// in the feature's source file.
#define TOV_SOCKET_EVENT(event, Method)                                                        \
    [[maybe_unused]] static const bool TOV_SOCKET_EVENT_CONCAT(tovSocketEvent_, __COUNTER__) = \
        ::SocketEvents::Register(event, #Method,                                               \
                                 [](SocketManager& m, const SocketIOEvent& e) { m.Method(e); })

// Registers the free handler Function(SocketManager&, const SocketIOEvent&) for the event.
#define TOV_SOCKET_EVENT_FN(event, Function)                                                   \
    [[maybe_unused]] static const bool TOV_SOCKET_EVENT_CONCAT(tovSocketEvent_, __COUNTER__) = \
        ::SocketEvents::Register(event, #Function, &Function)

// Marks a feature file that the program reaches only through its event registrations; pair it
// with TOV_SOCKET_EVENTS_LINK(Name) in SocketManager_Bindings.cpp so the linker keeps the file.
#define TOV_SOCKET_EVENTS_FILE(Name)     \
    void tovSocketEventsFile_##Name() {} \
    static_assert(true)
// (kept even though nothing reads it: the reference is what makes the linker take the file).
#define TOV_SOCKET_EVENTS_LINK(Name)   \
    void tovSocketEventsFile_##Name(); \
    [[gnu::used]] static void (*const tovSocketEventsLink_##Name)() = &tovSocketEventsFile_##Name
