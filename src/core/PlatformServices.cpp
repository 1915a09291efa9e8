/*
 * Routes the analytics hooks of the socket requests, start loading, replay download, title login
 * and lobby into one sender, Track. WireHooks only assigns, so running it again leaves the same
 * wiring.
 */
#include "core/PlatformServices.h"

#include <string>
#include <utility>
#include <vector>

#include "core/CFunc.h"
#include "core/startload/StartLoading.h"
#include "core/title/TitleLogin.h"
#include "data/ReplayDownload.h"
#include "engine/host/AnalyticsStandIn.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"

namespace PlatformServices {

namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

void Track(const std::string& name, const Params& params) {
    engine::AnalyticsStandIn::Shared().TrackEvent(name, params);
}

}  // namespace

void WireHooks() {
    // Every attribution event of the client goes to the one analytics client.
    SocketRequestHooks::Get().analytics = &Track;
    // Supplies parameters rather than sending: CFunc is asked at each call, not once at wiring.
    SocketRequestHooks::Get().eventParam = [] { return CFunc::GetEventParam(); };
    StartLoadingHooks::Get().analytics = &Track;
    ReplayDownload::hooks().analytics = &Track;
    TitleLogin::loginLinks().analytics = &Track;
    // This hook carries only a name, so the lambda adds an empty parameter list.
    SocketManager::lobbyHooks().sendAnalytics = [](const std::string& eventName) { Track(eventName, {}); };
}

}  // namespace PlatformServices
