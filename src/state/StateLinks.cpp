/*
 * Routes calls from the player state to other subsystems through one shared set of hooks. The
 * hooks are looked up again on each call, so one set or replaced later takes effect at once. The
 * two push calls do nothing while their hook is unset.
 */
#include "state/StateLinks.h"

#include "core/HookRegistry.h"
#include "state/EventManager.h"
#include "enums/SystemEnums.h"
#include "state/NotifyManager.h"

namespace qoDB {

StateLinks::Hooks& StateLinks::hooks() {
    static Hooks h;
    return h;
}

EventManager* StateLinks::Events() {
    // A set hook has the final word: when it returns null, that null goes to the caller and
    // Running() is not tried.
    if (hooks().eventManager) return hooks().eventManager();
    return EventManager::Running();
}

NotifyManager& StateLinks::Notify() {
    // Unlike Events(), a hook that returns null falls through to Current(), because a reference
    // has to be returned.
    if (hooks().notifyManager)
        if (NotifyManager* n = hooks().notifyManager()) return *n;
    return NotifyManager::Current();
}

void StateLinks::SetLocalPush(EUtil::Push_Type kind, int32_t id, int64_t delaySeconds) {
    if (hooks().setLocalPush) hooks().setLocalPush(kind, id, delaySeconds);
}

void StateLinks::SetLocalPushCancel(int32_t id) {
    if (hooks().setLocalPushCancel) hooks().setLocalPushCancel(id);
}

EUtil::Push_Type StateLinks::TicketPushType(int32_t ticketId) {
    if (ticketId == 8000102) return EUtil::Push_Type::ColTicket;
    if (ticketId == 8000105) return EUtil::Push_Type::Adventure;
    return EUtil::Push_Type::None;
}

}  // namespace qoDB

TOV_HOOK_STRUCT("StateLinks::Hooks", qoDB::StateLinks::hooks(),
                eventManager, notifyManager, setMissionReddot, setGemMissionReddot,
                worldMapNextStagePending, checkWorldMapChange, sendUnitUpgrade, sendSkillUpGrade,
                setLocalPush, setLocalPushCancel, setChNewNotice, setGuildDonation);
