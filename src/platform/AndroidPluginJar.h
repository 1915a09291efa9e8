// The game activity's own methods. On a device these are Java calls into the activity; here
// the activity is the client's process, and the development launch parameters it reports
// come from the command line (engine::LaunchParameters). A launch without them answers the
// neutral values: no launch link, server type 0, flags 0, empty texts.
#pragma once

#include <cstdint>
#include <string>

class AndroidPluginJar {
public:
    static AndroidPluginJar& Ins();

    // Whether the game was opened through a development launch link; the launch parameters
    // below are meaningful exactly when it was.
    bool IsWebOpen() const;
    // The launch link's server family: 0 the QA family, any other value the live family.
    int32_t GetServerType() const;
    // 1 asks for the debug log.
    int32_t GetDebug() const;
    // 1 asks for the development console.
    int32_t GetShellcommand() const;
    // The development user id of the launch link.
    std::string GetUserId() const;
    // The data version the launch link asks for (logged, type System).
    std::string GetServerVersion() const;

    // Vibrates the device for that many milliseconds.
    void SetVibrate(int64_t time) const;
};
