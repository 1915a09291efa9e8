// Declared with the other platform services in core/PlatformServices.h; the wiring is here, on the
// floor of the server connection whose hooks it fills.
#include "core/PlatformServices.h"

#include <string>
#include <utility>
#include <vector>

#include "core/CFunc.h"
#include "data/ReplayDownload.h"
#include "engine/Device.h"
#include "engine/host/AnalyticsStandIn.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"

namespace PlatformServices {

std::string PlatformName() {
    std::string platform;
    switch (engine::Device::platform()) {
        case engine::RuntimePlatform::Android:
            platform = "Android";
            break;
        case engine::RuntimePlatform::IPhonePlayer:
            platform = "IPhonePlayer";
            break;
        case engine::RuntimePlatform::WindowsPlayer:
            platform = "WindowsPlayer";
            break;
        case engine::RuntimePlatform::WindowsEditor:
            platform = "WindowsEditor";
            break;
        case engine::RuntimePlatform::OSXPlayer:
            platform = "OSXPlayer";
            break;
        case engine::RuntimePlatform::OSXEditor:
            platform = "OSXEditor";
            break;
        case engine::RuntimePlatform::LinuxEditor:
            platform = "LinuxEditor";
            break;
        default:
            platform = "LinuxPlayer";
            break;
    }
    return platform;
}

void SetLogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& params) {
    engine::AnalyticsStandIn::Shared().TrackEvent(name, params);
}

void WireHooks() {
    // Every attribution event of the client goes to the one analytics client.
    SocketRequestHooks::Get().analytics = &SetLogEvent;
    SocketRequestHooks::Get().eventParam = [] { return CFunc::GetEventParam(); };
    ReplayDownload::hooks().analytics = &SetLogEvent;
    SocketManager::lobbyHooks().sendAnalytics = [](const std::string& eventName) { SetLogEvent(eventName, {}); };
}

}  // namespace PlatformServices
