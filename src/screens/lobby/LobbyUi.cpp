#include "screens/lobby/LobbyUi.h"

#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace LobbyUi {

qoDB::User* Player() {
    qoTables* t = RPro::LT();
    return t ? t->Userinfo.get() : nullptr;
}

int32_t AutoBattleLevel() {
    qoDB::User* u = Player();
    return u ? u->AutoBattleLevel : 0;
}

}  // namespace LobbyUi
