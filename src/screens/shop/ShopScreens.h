// The shop screens' start-up wiring: the hooks through which replies and the platform layer
// open the reward result popup and the go-to-shop notice.
#pragma once

namespace ShopScreens {
void WireHooks();
}
