#include "state/StateLinks.h"

#include "core/HookRegistry.h"
#include "state/EventManager.h"
#include "enums/SystemEnums.h"
#include "platform/LocalAlarm.h"
#include "state/NotifyManager.h"

namespace qoDB {

StateLinks::Hooks& StateLinks::hooks() {
    static Hooks h;
    return h;
}

EventManager* StateLinks::Events() {
    if (hooks().eventManager) return hooks().eventManager();
    return EventManager::Running();
}

NotifyManager& StateLinks::Notify() {
    if (hooks().notifyManager)
        if (NotifyManager* n = hooks().notifyManager()) return *n;
    return NotifyManager::Current();
}

void StateLinks::SetLocalPush(EUtil::Push_Type kind, int32_t id, int64_t delaySeconds) {
    if (hooks().setLocalPush)
        hooks().setLocalPush(kind, id, delaySeconds);
    else
        LocalAlarm::SetLocalPush(kind, id, delaySeconds);
}

void StateLinks::SetLocalPushCancel(int32_t id) {
    if (hooks().setLocalPushCancel)
        hooks().setLocalPushCancel(id);
    else
        LocalAlarm::SetLocalPushCancel(id);
}

}  // namespace qoDB

TOV_HOOK_STRUCT("StateLinks::Hooks", qoDB::StateLinks::hooks(),
                eventManager, notifyManager, setMissionReddot, setGemMissionReddot,
                worldMapNextStagePending, checkWorldMapChange, sendUnitUpgrade, sendSkillUpGrade,
                setLocalPush, setLocalPushCancel, setChNewNotice, setGuildDonation);
