// The app root's built-in content: the "Mgr/Managers" template with its manager components,
// the loading screen under the UI root, the first scene's objects and stand-ins of the scenes
// a change passes through, and the hooks by which the UI framework and the socket client reach
// the root. Register is idempotent and never replaces a scene or template another part
// registered first.
#pragma once

#include <optional>
#include <string_view>

#include "enums/SystemEnums.h"

namespace engine {
class GameObject;
}

class AppRootContent {
public:
    static constexpr std::string_view kManagersTemplate = "Mgr/Managers";

    static void Register();
    // The server type the first scene's option set is built with, in place of the build's
    // own (the executable's --local-servers).
    static std::optional<EUtil::ServerType>& BuildServerType();
    // The first scene's objects: the development option set, SceneLoading and the splash logo.
    static void BuildFirstScene();
    // The Managers object's components, in the order they wake (Managers last).
    static void BuildManagers(engine::GameObject& root);
    static void BuildLoadingScreen(engine::GameObject& root);
};
