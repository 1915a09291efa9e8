// The start-up road's screens (the loading and terms screens, the title, the account popups) sit
// above the story, the widgets and the platform services they use, which cannot name them: the
// screens fill those floors' hook tables for them here, once the application's root is built.
#pragma once

namespace StartupScreens {

void WireHooks();

}  // namespace StartupScreens
