// Network settings shared by the server requests. Only the server data version lives here
// so far; the server-connection work adds the addresses, the client version and the token.
#pragma once

#include <string>

class NetUtil {
public:
    // The server data version the meta-server requests send in their "version" field and the
    // version texts show. The development option set replaces it at start with a stored or
    // launch-supplied version when that is not empty. Main thread only.
    static std::string ServerVersion;

    // The version every run starts with.
    static constexpr const char* DefaultServerVersion = "0.5.0";
};
