// The shop screens' start-up wiring: the hooks through which replies and the platform layer
// open the reward result popup, the go-to-shop notice and the ad notice, and the analytics hooks
// nobody set, which record into the analytics stand-in; the condition offers' checks; the store page.
#pragma once

namespace ShopScreens {
void WireHooks();
// Opens the game's page in the device's app store (the review answer, the version notice).
void StoreReview();
}
