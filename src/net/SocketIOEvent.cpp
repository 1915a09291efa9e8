/*
 * Renders an event as one log line, secrets masked, a null body as empty text.
 */
#include "net/SocketIOEvent.h"

#include "core/NetLog.h"

namespace SocketIO {

std::string SocketIOEvent::ToString() const {
    return "[SocketIOEvent: name=" + name + ", data=" + (data ? NetLog::Redacted(*data) : std::string()) +
           "]";
}

}  // namespace SocketIO
