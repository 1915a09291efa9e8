#include "roads/ReturningStartRoad.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "roads/kit/RoadKit.h"

namespace RoadKit {

namespace {
// The guest login's steps only a device that has not played yet meets.
constexpr std::string_view kFirstStartOnly[] = {"terms: agree to all", "terms: confirm", "language: confirm",
                                                "assets: download", "title: guest login"};
}  // namespace

HeadlessScript::Script ReturningStartRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "returning-start";
    auto strayed = std::make_shared<std::string>();
    s.beforeClick = [strayed](const std::string& rule) {
        if (std::find(std::begin(kFirstStartOnly), std::end(kFirstStartOnly), rule) == std::end(kFirstStartOnly))
            return;
        if (strayed->empty()) Say("returning-start: the device is met as a new one: " + rule);
        *strayed += (strayed->empty() ? "" : ", ") + rule;
    };
    // The lobby with its queue played out: a tutorial step left to play would hold it.
    s.goal = [strayed] { return strayed->empty() && InLobby(); };
    s.goalText = "back in the lobby as the player left it";
    return s;
}

}  // namespace RoadKit
