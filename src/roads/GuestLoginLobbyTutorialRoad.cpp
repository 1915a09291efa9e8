/*
 * Extends the guest login script: just before the title touch it adds a lobby tutorial event to
 * the event queue, and at the goal it adds to the lobby report whether that event is still there.
 * The outcome is only reported here; the goal condition itself is not changed by it.
 */
#include "roads/GuestLoginLobbyTutorialRoad.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "flow/Managers.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIWidget.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "state/EventManager.h"
#include "state/LobbyEvents.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "tutorial/TutorialController.h"
#include "roads/kit/RoadKit.h"

namespace RoadKit {
// The login reply must take a lobby tutorial step queued before it out of the queue again when
// the player has cleared the tutorials.
HeadlessScript::Script GuestLoginLobbyTutorial() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "guest-login-lobby-tutorial";
    LeaveTheDownloadOnce(s);
    s.beforeClick = [](const std::string& rule) {
        if (rule != "title: touch to start") return;
        EventManager* events = Managers::I() ? Managers::I()->EventMgr() : nullptr;
        // When GetEvent already finds such an event, a repeated title touch adds no second one.
        if (!events || events->GetEvent(CustomEventType::LobbyTutorial)) return;
        events->AddEvent(std::make_shared<LobbyTutorialEvent>(1));
        Say("guest-login-lobby-tutorial: a lobby tutorial step is queued before the login");
    };
    s.goalReport = [] {
        EventManager* events = Managers::I() ? Managers::I()->EventMgr() : nullptr;
        // The step can be found by GetEvent or sit in nextEventList, so both places are searched.
        // Without an event manager the report reads "not queued".
        const bool queued =
            events &&
            (events->GetEvent(CustomEventType::LobbyTutorial) ||
             std::any_of(events->nextEventList.begin(), events->nextEventList.end(),
                         [](const auto& e) { return e && e->Type == CustomEventType::LobbyTutorial; }));
        return LobbyReport() + "; lobby tutorial step " + (queued ? "still queued" : "not queued");
    };
    return s;
}

}  // namespace RoadKit
