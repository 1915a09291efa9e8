// The device and publisher services the client reaches through hooks of lower layers (the
// install-attribution analytics, the movie clips), pointed at the engine's stand-ins once at
// start-up, so each service has one way in.
#pragma once

namespace PlatformServices {

void WireHooks();

}  // namespace PlatformServices
