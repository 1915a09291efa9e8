// What every socket.io event handler receives: the event's name and its body.
#pragma once

#include <string>
#include <utility>

#include "base/SocketJSONObject.h"

namespace SocketIO {

class SocketIOEvent {
public:
    SocketIOEvent() = default;
    explicit SocketIOEvent(std::string name) : name(std::move(name)) {}
    SocketIOEvent(std::string name, SocketJSONObject::Ptr data)
        : name(std::move(name)), data(std::move(data)) {}

    std::string name;
    // Null for an event that carried no body.
    SocketJSONObject::Ptr data;

    // "[SocketIOEvent: name={0}, data={1}]", for logs: secret values in data are replaced.
    std::string ToString() const;
};

}  // namespace SocketIO

using SocketIO::SocketIOEvent;
