#include "screens/spells/SpellCurrency.h"

#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace SpellCurrency {

namespace {
constexpr int32_t kMaterialItem = 7100002;
}  // namespace

int64_t Gold() {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold) : 0;
}

int64_t Material() {
    const qoTables* t = RPro::LT();
    return t ? t->GetItemCount(EUtil::ItemType::UpgradeItem, kMaterialItem) : 0;
}

void Show(engine::ui::UILabel* gold, engine::ui::UILabel* material, int64_t minusGold, int64_t minusMaterial) {
    engine::ui::SetText(gold, CFunc::T(Gold() - minusGold, true));
    engine::ui::SetText(material, CFunc::T(Material() - minusMaterial, true));
}

}  // namespace SpellCurrency
