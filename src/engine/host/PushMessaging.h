// A stand-in for the push-messaging client of the device: the automatic token registration
// switch, the asynchronous dependency check, and the token and message events. Tests choose
// the dependency status and deliver tokens and messages.
//
// Main thread only; the dependency check answers at the next frame through
// Runtime::PostToMainThread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class PushMessaging {
public:
    // 0: the dependencies are available.
    static constexpr int32_t kAvailable = 0;

    static void SetTokenRegistrationOnInitEnabled(bool enabled);
    static bool tokenRegistrationOnInitEnabled();

    // Answers the status at the next frame; an available status also makes the default
    // application available.
    static void CheckAndFixDependenciesAsync(std::function<void(int32_t status)> done);
    static bool DefaultAppAvailable();

    static int32_t AddTokenReceived(std::function<void(const std::string& token)> handler);
    static void RemoveTokenReceived(int32_t handle);
    static int32_t AddMessageReceived(std::function<void(const std::string& from)> handler);
    static void RemoveMessageReceived(int32_t handle);

    // ---- for tests and the demo ----------------------------------------------------------
    static void SetDependencyStatus(int32_t status);
    static void DeliverToken(const std::string& token);
    static void DeliverMessage(const std::string& from);
    static int32_t handlerCount();
    static void ResetForTests();
};

}  // namespace engine
