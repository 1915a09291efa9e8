/*
 * Opens a yes-or-no notice and remembers where its yes button leads. The static SetActive stores
 * the target screen and value on the live popup and picks the message from them; OnBtnClick_Yes
 * later hands the same pair to the lobby navigation, while OnBtn_No just closes.
 */
#include "screens/shop/normal/UIStoreGoPopup.h"

#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/shop/ShopUi.h"
#include "ui/framework/EscapeSender.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildStoreGo(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 110);
    // Added before the widgets, since both buttons bind their handlers to this component.
    auto* p = root.AddComponent<UIStoreGoPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 640, 360, 0));  // under the popup's texts
    p->desc = Build::At(Build::Label(root, "desc", "", 24, 560), {0, 50, 0});
    Build::At(Build::Button(root, "btn_Yes", "Shop", p, &UIStoreGoPopup::OnBtnClick_Yes, 220, 70, 3), {-130, -110, 0});
    Build::At(Build::Button(root, "btn_No", "Cancel", p, &UIStoreGoPopup::OnBtn_No, 220, 70, 3), {130, -110, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIStoreGoPopup, BuildStoreGo);

void UIStoreGoPopup::SetActive(bool bActive, EUtil::ItemAcquisitionTargetUI ui, EUtil::ItemAcquisitionTargetValue value) {
    if (!bActive) return SetActive(false);
    UIStoreGoPopup* p = Inst();
    if (!p) return;
    p->targetUI = ui;
    p->targetValue = value;
    using TV = EUtil::ItemAcquisitionTargetValue;
    if (ui == EUtil::ItemAcquisitionTargetUI::Shop && value == TV::Gem)
        ShopUi::SetLabel(p->desc, qoLocalization::Get("Err_Popup_Buy_Need_Gem"));
    else if (ui == EUtil::ItemAcquisitionTargetUI::Shop && value == TV::Gold)
        ShopUi::SetLabel(p->desc, qoLocalization::Get("Err_Popup_Buy_Need_Gold"));
}

void UIStoreGoPopup::OnBtnClick_Yes() {
    // Copied to locals first: the navigation call closes this popup, so its members are not relied
    // on while that runs. The GetInst() test afterwards calls Close only if this popup is still
    // the current one.
    const auto ui = targetUI;
    const auto value = targetValue;
    // Going there closes every open popup, this one too.
    LobbyNavigation::GoToItemAcquisition(ui, value);
    if (GetInst() == this) Close();
}

void UIStoreGoPopup::OnBtn_No() {
    Close();
}
