#include "engine/host/PushMessaging.h"

#include <map>

#include "engine/Runtime.h"

namespace engine {

namespace {

struct State {
    bool tokenRegistration = false;
    bool appAvailable = false;
    int32_t status = PushMessaging::kAvailable;
    int32_t nextHandle = 1;
    std::map<int32_t, std::function<void(const std::string&)>> tokenHandlers;
    std::map<int32_t, std::function<void(const std::string&)>> messageHandlers;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void PushMessaging::SetTokenRegistrationOnInitEnabled(bool enabled) {
    state().tokenRegistration = enabled;
}
bool PushMessaging::tokenRegistrationOnInitEnabled() {
    return state().tokenRegistration;
}

void PushMessaging::CheckAndFixDependenciesAsync(std::function<void(int32_t)> done) {
    const int32_t status = state().status;
    Runtime::PostToMainThread([done = std::move(done), status] {
        if (status == kAvailable) state().appAvailable = true;
        if (done) done(status);
    });
}

bool PushMessaging::DefaultAppAvailable() {
    return state().appAvailable;
}

int32_t PushMessaging::AddTokenReceived(std::function<void(const std::string&)> handler) {
    int32_t h = state().nextHandle++;
    state().tokenHandlers[h] = std::move(handler);
    return h;
}
void PushMessaging::RemoveTokenReceived(int32_t handle) {
    state().tokenHandlers.erase(handle);
}
int32_t PushMessaging::AddMessageReceived(std::function<void(const std::string&)> handler) {
    int32_t h = state().nextHandle++;
    state().messageHandlers[h] = std::move(handler);
    return h;
}
void PushMessaging::RemoveMessageReceived(int32_t handle) {
    state().messageHandlers.erase(handle);
}

void PushMessaging::SetDependencyStatus(int32_t status) {
    state().status = status;
}

void PushMessaging::DeliverToken(const std::string& token) {
    auto handlers = state().tokenHandlers;
    for (auto& [h, f] : handlers)
        if (f) f(token);
}
void PushMessaging::DeliverMessage(const std::string& from) {
    auto handlers = state().messageHandlers;
    for (auto& [h, f] : handlers)
        if (f) f(from);
}

int32_t PushMessaging::handlerCount() {
    return static_cast<int32_t>(state().tokenHandlers.size() + state().messageHandlers.size());
}

void PushMessaging::ResetForTests() {
    state() = State{};
}

}  // namespace engine
