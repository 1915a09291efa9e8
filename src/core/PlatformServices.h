// The device and publisher services the client reaches through hooks of lower layers (the
// install-attribution analytics, the movie clips), pointed at the engine's stand-ins once at
// start-up, so each service has one way in.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace PlatformServices {

void WireHooks();
// The running platform's name as the analytics parameters give it ("Android", "LinuxPlayer", ...).
std::string PlatformName();
// Sends the named event with its text parameters (may be none) to the analytics client.
void SetLogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& params);

}  // namespace PlatformServices
