/*
 * Reads the player's two spell currencies and draws their counters and icons. Nothing is cached:
 * each call goes back to the records, so Show has to be called again after a balance changes.
 */
#include "screens/spells/SpellCurrency.h"

#include "core/CFunc.h"
#include "engine/ui/UIBuild.h"
#include "enums/ItemEnums.h"
#include "state/UnitFormulas.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace SpellCurrency {

namespace {
// Used for both the count and the picture, so the two can't drift to different items.
constexpr int32_t kMaterialItem = 7100002;
}  // namespace

// Counts as zero while the tables or the user's record are absent.
int64_t Gold() {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold) : 0;
}

int64_t Material() {
    const qoTables* t = RPro::LT();
    return t ? t->GetItemCount(EUtil::ItemType::UpgradeItem, kMaterialItem) : 0;
}

// Only the text is reduced: with 1000 gold and minusGold 300 the label gets 700, and the records
// stay as they are.
void Show(engine::ui::UILabel* gold, engine::ui::UILabel* material, int64_t minusGold, int64_t minusMaterial) {
    engine::ui::SetText(gold, CFunc::T(Gold() - minusGold, true));
    engine::ui::SetText(material, CFunc::T(Material() - minusMaterial, true));
}

void Icons(engine::GameObject& parent, engine::Vector3 goldAt, engine::Vector3 materialAt) {
    using engine::ui::Build;
    // A counter at x = 100 gets its icon at x = 45, on the same height.
    constexpr float kLeftOfAmount = 55;
    const auto gold = UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, static_cast<int32_t>(EUtil::CurrencyType::Gold));
    const auto material = UnitFormulas::GetItemSprite(EUtil::ItemType::UpgradeItem, kMaterialItem);
    Build::At(Build::Sprite(parent, "spr_CurrentGold", gold, 26, 26, 3), {goldAt.x - kLeftOfAmount, goldAt.y, 0});
    Build::At(Build::Sprite(parent, "spr_CurrentSkillReinforce", material, 26, 26, 3),
              {materialAt.x - kLeftOfAmount, materialAt.y, 0});
}

}  // namespace SpellCurrency
