/*
 * Builds the shared source on first use and registers its lists callback by name.
 */
#include "battle/realtime/frame/BattleStaticsSource.h"

#include "core/HookRegistry.h"

BattleStaticsSource& BattleStaticsSource::Get() {
    static BattleStaticsSource s;
    return s;
}
TOV_HOOK_STRUCT("BattleStaticsSource", BattleStaticsSource::Get(), lists);
