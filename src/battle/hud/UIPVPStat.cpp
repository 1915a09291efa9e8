#include "battle/hud/UIPVPStat.h"

#include "engine/GameObject.h"

namespace BattleClient {

engine::Routine UIPVPStat::OnProc() {
    gameObject()->SetActive(true);
    co_await engine::WaitForSeconds{ShowCountTime};
}

}  // namespace BattleClient
