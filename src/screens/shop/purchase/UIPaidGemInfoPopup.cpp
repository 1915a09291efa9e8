/*
 * Shows the player's paid gems, free gems and their sum in three labels. The start hook in the
 * header calls InitData, which reads the counts from the user record, so no caller has to pass
 * them in.
 */
#include "screens/shop/purchase/UIPaidGemInfoPopup.h"

#include <cstdint>

#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "engine/ui/UIBuild.h"
#include "screens/shop/ShopUi.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/EscapeSender.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildPaidGemInfo(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 115);
    auto* p = root.AddComponent<UIPaidGemInfoPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 560, 360, 0));  // under the popup's texts
    p->uPaidGem = Build::At(Build::Label(root, "uPaidGem", "", 24, 300), {100, 80, 0});
    p->uFreeGem = Build::At(Build::Label(root, "uFreeGem", "", 24, 300), {100, 20, 0});
    p->uTotalGem = Build::At(Build::Label(root, "uTotalGem", "", 24, 300), {100, -40, 0});
    Build::At(Build::Button(root, "btn_Exit", "OK", p, &UIPaidGemInfoPopup::OnClick_Exit, 200, 70, 3), {0, -130, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIPaidGemInfoPopup, BuildPaidGemInfo);

// The last argument of GetCurrencyCount selects paid (true) or free (false) gems. Without tables
// or a user record both counts stay 0 and the labels are still written. With 300 paid and 50 free
// the total label gets 350.
void UIPaidGemInfoPopup::InitData() {
    qoTables* t = RPro::LT();
    int64_t paid = 0, free = 0;
    if (t && t->Userinfo) {
        paid = t->Userinfo->GetCurrencyCount(EUtil::CurrencyType::Gem, true);
        free = t->Userinfo->GetCurrencyCount(EUtil::CurrencyType::Gem, false);
    }
    ShopUi::SetLabel(uPaidGem, CFunc::T(paid));
    ShopUi::SetLabel(uFreeGem, CFunc::T(free));
    ShopUi::SetLabel(uTotalGem, CFunc::T(paid + free));
}

void UIPaidGemInfoPopup::OnClick_Exit() {
    Close();
}
