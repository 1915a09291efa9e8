#include "screens/lobby/LobbyUi.h"

#include "core/CFunc.h"
#include "core/enums/ItemEnums.h"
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

void SetCurrentGemGoldLabel(engine::ui::UILabel* gold, engine::ui::UILabel* gem) {
    qoDB::User* u = Player();
    if (gold) SetText(gold, CFunc::T(u ? u->GetCurrencyTotalCount(EUtil::CurrencyType::Gold) : 0, true));
    if (gem) SetText(gem, CFunc::T(u ? u->GetCurrencyTotalCount(EUtil::CurrencyType::Gem) : 0, true));
}

}  // namespace LobbyUi
