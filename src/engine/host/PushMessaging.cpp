#include "engine/host/PushMessaging.h"

#include <map>

#include "engine/Runtime.h"

namespace engine {

namespace {

struct PushState {
    bool tokenRegistration = false;
    bool appAvailable = false;
    int32_t status = PushMessaging::kAvailable;
    int32_t nextHandle = 1;
    std::map<int32_t, std::function<void(const std::string&)>> tokenHandlers;
    std::map<int32_t, std::function<void(const std::string&)>> messageHandlers;
};

PushState& Messaging() {
    static PushState s;
    return s;
}

}  // namespace

void PushMessaging::SetTokenRegistrationOnInitEnabled(bool enabled) {
    Messaging().tokenRegistration = enabled;
}
bool PushMessaging::tokenRegistrationOnInitEnabled() {
    return Messaging().tokenRegistration;
}

void PushMessaging::CheckAndFixDependenciesAsync(std::function<void(int32_t)> done) {
    const int32_t status = Messaging().status;
    Runtime::PostToMainThread([done = std::move(done), status] {
        if (status == kAvailable) Messaging().appAvailable = true;
        if (done) done(status);
    });
}

bool PushMessaging::DefaultAppAvailable() {
    return Messaging().appAvailable;
}

int32_t PushMessaging::AddTokenReceived(std::function<void(const std::string&)> handler) {
    int32_t h = Messaging().nextHandle++;
    Messaging().tokenHandlers[h] = std::move(handler);
    return h;
}
void PushMessaging::RemoveTokenReceived(int32_t handle) {
    Messaging().tokenHandlers.erase(handle);
}
int32_t PushMessaging::AddMessageReceived(std::function<void(const std::string&)> handler) {
    int32_t h = Messaging().nextHandle++;
    Messaging().messageHandlers[h] = std::move(handler);
    return h;
}
void PushMessaging::RemoveMessageReceived(int32_t handle) {
    Messaging().messageHandlers.erase(handle);
}

void PushMessaging::SetDependencyStatus(int32_t status) {
    Messaging().status = status;
}

void PushMessaging::DeliverToken(const std::string& token) {
    auto handlers = Messaging().tokenHandlers;
    for (auto& [h, f] : handlers)
        if (f) f(token);
}
void PushMessaging::DeliverMessage(const std::string& from) {
    auto handlers = Messaging().messageHandlers;
    for (auto& [h, f] : handlers)
        if (f) f(from);
}

int32_t PushMessaging::handlerCount() {
    return static_cast<int32_t>(Messaging().tokenHandlers.size() + Messaging().messageHandlers.size());
}

void PushMessaging::ResetForTests() {
    Messaging() = PushState{};
}

}  // namespace engine
