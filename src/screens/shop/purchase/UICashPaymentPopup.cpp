/*
 * Builds a popup and offers two static ways to open it, both writing into the same labels. The
 * purchase form shows a product name and, unless the product is a season pass, a note about the
 * mail box; the notice form shows a title and a description, with an optional balloon and a
 * callback. The callback is held in the instance until the popup is disabled. A named content call
 * at the end leads into the purchase form.
 */
#include "screens/shop/purchase/UICashPaymentPopup.h"

#include <string>
#include <utility>

#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "net/ContentRequests.h"
#include "screens/shop/ShopUi.h"
#include "ui/framework/EscapeSender.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildCashPayment(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 115);
    auto* p = root.AddComponent<UICashPaymentPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 680, 420, 0));  // under the popup's texts
    p->uTitle = Build::At(Build::Label(root, "uTitle", "", 30, 600), {0, 150, 0});
    p->uProductName = Build::At(Build::Label(root, "uProductName", "", 26, 600), {0, 40, 0});
    // The label is kept as its game object because the code mostly shows or hides it; the purchase
    // form gets the label component back to set its text.
    p->gMailBoxNoti = Build::At(Build::Label(root, "gMailBoxNoti", "", 20, 600), {0, -40, 0})->gameObject();
    p->gBallon = Build::At(Build::Sprite(root, "gBallon", "balloon", 300, 80, 2), {0, -100, 0})->gameObject();
    auto* balloonText = Build::Label(p->gBallon.get(), "gBallonText", "", 18, 280);
    balloonText->set_depth(3);  // over its balloon
    p->gBallonText = balloonText->gameObject();
    Build::At(Build::Button(root, "btn_Ok", "OK", p, &UICashPaymentPopup::OnClick_Exit, 220, 70, 3), {0, -150, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UICashPaymentPopup, BuildCashPayment);

void UICashPaymentPopup::SetActive(bool bActive, std::string_view szName, bool isSeasonPass) {
    // Hiding goes to the one-argument overload inherited from the base, and the other arguments
    // are ignored.
    if (!bActive) return SetActive(false);
    UICashPaymentPopup* p = Inst();
    if (!p) return;
    ShopUi::SetLabel(p->uTitle, qoLocalization::Get("Txt_Buy_Complete"));
    // Callers pass the name as a key or as text already looked up (a pass's notice): looked up
    // again, a text would show as the trimmed key it is not.
    ShopUi::SetLabel(p->uProductName,
                     TextStore::Has(szName) ? qoLocalization::Get(szName) : std::string(szName));
    if (auto* l = p->gMailBoxNoti.get()) {
        l->SetActive(!isSeasonPass);
        if (auto* label = l->GetComponent<engine::ui::UILabel>())
            label->set_text(qoLocalization::Get("Txt_Buy_Complete_To_Mail"));
    }
    engine::Show(p->gBallon, false);
}

void UICashPaymentPopup::SetActive(bool bActive, std::string_view title, std::string_view desc, bool isBalloon,
                                   std::function<void()> obj) {
    if (!bActive) return SetActive(false);
    UICashPaymentPopup* p = Inst();
    if (!p) return;
    ShopUi::SetLabel(p->uTitle, qoLocalization::Get(title));
    ShopUi::SetLabel(p->uProductName, qoLocalization::Get(desc));
    // Each form sets the visibility of both the balloon and the mail note, since the other form
    // may have left them shown.
    engine::Show(p->gBallon, isBalloon);
    engine::Show(p->gMailBoxNoti, false);
    p->CallBack = std::move(obj);
}

void UICashPaymentPopup::OnClick_Exit() {
    Close();
}

void UICashPaymentPopup::OnDisableAfter() {
    // The callback is taken out and the member cleared before the call, so it runs once, and a
    // callback that opens this popup again can store a new one without losing it.
    if (auto cb = std::move(CallBack)) {
        CallBack = nullptr;
        cb();
    }
}

// Missing arguments or a text that is not a string give an empty name. A pass field counts only
// when it is a boolean true; anything else is treated as an ordinary product.
TOV_CONTENT_CALL("UICashPaymentPopup.SetActive", [](const SocketJSONObject::Ptr& a) {
    std::string text;
    if (a && a->HasField("text"))
        if (auto v = a->GetField("text"); v && v->IsString()) text = std::string(v->str());
    bool pass = false;
    if (a && a->HasField("pass"))
        if (auto v = a->GetField("pass")) pass = v->IsBool() && v->b();
    UICashPaymentPopup::SetActive(true, text, pass);
});
