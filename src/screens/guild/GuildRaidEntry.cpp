// The guild raid's way into its battle: the accepted start reaches the open formation, which
// keeps the battle key for the end report and enters the raid battle.
#include "diagnostics/Debug.h"
#include "net/ContentRequests.h"
#include "screens/formation/UIFormation.h"

TOV_CONTENT_CALL("UIFormation.GuildRaidBattleStart", [](const SocketJSONObject::Ptr& arg) {
    UIFormation* f = UIFormation::GetActive() ? UIFormation::GetInst() : nullptr;
    if (!f || !f->info || !f->info->Extra) return;
    f->GuildRaidBattleStart(true, arg ? arg->GetFieldInt("battleKey", 0) : 0);
});
