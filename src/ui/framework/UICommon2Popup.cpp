/*
 * Runs a two-button message box that can also ask for a price. Both InitUI forms go through Open,
 * which takes the shared instance and stores callbacks and texts, and then choose which of two OK
 * buttons is visible. The plain button always accepts, while the paid one first consults
 * enableConfirm, which InitUI and ChangeCost derive from the amount held. Balances, icon names and
 * the jump to the shop come through the hooks in neighbours().
 */
#include "ui/framework/UICommon2Popup.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "core/CFunc.h"
#include "core/HookRegistry.h"
#include "enums/ItemEnums.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/HaveGoodsComponent.h"
#include "ui/framework/UINotice_Popup.h"

using engine::GameObject;
using engine::Ref;
using engine::ui::Build;
using engine::ui::UIButton;

namespace {

void BuildCommon2(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 950);  // above every screen and popup, as the one-button box
    auto* box = root.AddComponent<UICommon2Popup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 800, 500, 1));
    box->label_Title = Build::Label(root, "label_Title", "", 30, 700);
    box->label_Title->transform()->set_localPosition(engine::Vector3(0.0f, 200.0f, 0.0f));
    box->label_Desc = Build::Label(root, "label_Desc", "", 26, 700);
    box->label_Desc->transform()->set_localPosition(engine::Vector3(0.0f, 60.0f, 0.0f));
    // The texts read on the window (depth 1).
    for (engine::ui::UILabel* label : {box->label_Title.get(), box->label_Desc.get()}) label->set_depth(2);
    box->spr_CurrencyIcon = Build::Sprite(root, "spr_CurrencyIcon", "", 48, 48, 2);
    box->spr_CurrencyIcon->transform()->set_localPosition(engine::Vector3(-60.0f, -40.0f, 0.0f));
    box->label_Currency = Build::Label(root, "label_Currency", "", 26);
    box->label_Currency->transform()->set_localPosition(engine::Vector3(20.0f, -40.0f, 0.0f));
    box->label_Currency->set_depth(2);
    box->ComHaveGoods = Build::Child(root, "ComHaveGoods");
    box->ComHaveGoods->transform()->set_localPosition(engine::Vector3(250.0f, 200.0f, 0.0f));
    HaveGoodsComponent* held = HaveGoodsComponent::Make(box->ComHaveGoods.get(), 40, 24);
    box->spr_Goods = held->spr_Goods;
    box->label_GoodsNum = held->label_GoodsNum;
    // btn_Ok and btn_OK_Paid share one position and differ in their handler, so each InitUI must
    // show one and hide the other.
    box->btn_Ok = Build::At(Build::Button(root, "btn_Ok", "OK", box, &UICommon2Popup::OnClick_OK, 220, 70, 2),
                            {-130.0f, -170.0f, 0.0f})
                      ->gameObject();
    box->btn_OK_Paid =
        Build::At(Build::Button(root, "btn_OK_Paid", "OK", box, &UICommon2Popup::OnClick_Confirm, 220, 70, 2),
                  {-130.0f, -170.0f, 0.0f})
            ->gameObject();
    Build::At(Build::Button(root, "btn_Cancel", "Cancel", box, &UICommon2Popup::OnClick_Exit, 220, 70, 2),
              {130.0f, -170.0f, 0.0f});
}

TOV_UI_POPUP_TEMPLATE(UICommon2Popup, BuildCommon2);


// The hook takes precedence over the user tables. With neither available the answer is 0, so any
// price above 0 counts as unaffordable while a price of 0 still passes.
int64_t Held(EUtil::CurrencyType type) {
    if (const auto& hook = UICommon2Popup::neighbours().currencyTotal) return hook(type);
    const qoTables* lt = RPro::LT();
    return lt && lt->Userinfo ? lt->Userinfo->GetCurrencyTotalCount(type) : 0;
}

std::string Sprite(EUtil::ItemType type, int32_t id, int32_t amount) {
    const auto& hook = UICommon2Popup::neighbours().itemSprite;
    return hook ? hook(type, id, amount) : std::string();
}

std::string ShortNumber(int64_t value) {
    return CFunc::T(value, true);
}

// The held-goods line: shown with the item's icon and the amount held, or hidden.
void HaveGoods(UICommon2Popup& box, bool active, EUtil::ItemType type, int32_t id, int64_t amount) {
    // A box without the goods line is left alone. When hiding, the type, id and amount are
    // ignored, so callers pass placeholders.
    GameObject* goods = box.ComHaveGoods.get();
    HaveGoodsComponent* line = goods ? goods->GetComponent<HaveGoodsComponent>() : nullptr;
    if (!line) return;
    line->SetActive(active);
    if (active) line->SetGoods(type, id, amount);
}

}  // namespace

// Created on the first call, so it can be used during static initialisation whatever the order of
// the source files.
UICommon2Popup::Neighbours& UICommon2Popup::neighbours() {
    static Neighbours n;
    return n;
}

// An empty title or description leaves the label's present text in place instead of clearing it.
// The callbacks are replaced even by empty ones, so none survives from an earlier use. Null means
// there was no instance, and the callbacks passed in are dropped.
UICommon2Popup* UICommon2Popup::Open(PopupCallback callback_Ok, std::string_view title, std::string_view desc,
                                     PopupCallback callback_Close) {
    // One message at a time: a self-closing note still up gives way to the box.
    UINotice_Popup::SetActive(false, {});
    UICommon2Popup* box = Inst();
    if (!box) return nullptr;
    box->callback_Yes = std::move(callback_Ok);
    box->callback_Close = std::move(callback_Close);
    if (!title.empty() && box->label_Title) box->label_Title->set_text(std::string(title));
    if (!desc.empty() && box->label_Desc) box->label_Desc->set_text(std::string(desc));
    return box;
}

void UICommon2Popup::InitUI(PopupCallback callback_Ok, std::string_view title, std::string_view desc,
                            EUtil::CurrencyType type, int32_t currencyCount, PopupCallback callback_Close) {
    UICommon2Popup* box = Open(std::move(callback_Ok), title, desc, std::move(callback_Close));
    if (!box) return;
    box->currencyType = type;
    // Without a currency the plain button is used, whose handler does not read enableConfirm, so
    // that flag needs no value here.
    if (type == EUtil::CurrencyType::None) {
        Show(box->btn_Ok, true);
        Show(box->btn_OK_Paid, false);
        HaveGoods(*box, false, EUtil::ItemType::Currency, 0, 0);
        return;
    }
    Show(box->btn_Ok, false);
    Show(box->btn_OK_Paid, true);
    if (engine::ui::UISprite* icon = box->spr_CurrencyIcon.get())
        icon->set_spriteName(Sprite(EUtil::ItemType::Currency, static_cast<int32_t>(type), currencyCount));
    const int64_t held = Held(type);
    // Holding exactly the price is enough: at a price of 500, 500 held confirms, while 499 turns
    // the price red and sends the paid button down its shortage path.
    box->enableConfirm = held >= currencyCount;
    if (engine::ui::UILabel* price = box->label_Currency.get()) {
        if (!box->enableConfirm) price->set_color(engine::Color::red());
        price->set_text(ShortNumber(currencyCount));
    }
    HaveGoods(*box, true, EUtil::ItemType::Currency, static_cast<int32_t>(type), held);
}

// The ticket count is displayed but not compared with what the player holds: the plain button runs
// callback_Yes at once. A caller that needs enough tickets must check that itself.
void UICommon2Popup::InitUI(PopupCallback callback_Ok, std::string_view title, std::string_view desc,
                            EUtil::TicketItem ticketType, int32_t currencyCount,
                            PopupCallback callback_Close) {
    UICommon2Popup* box = Open(std::move(callback_Ok), title, desc, std::move(callback_Close));
    if (!box) return;
    Show(box->btn_Ok, true);
    Show(box->btn_OK_Paid, false);
    HaveGoods(*box, false, EUtil::ItemType::Ticket, 0, 0);
    if (engine::ui::UISprite* icon = box->spr_CurrencyIcon.get())
        icon->set_spriteName(
            Sprite(EUtil::ItemType::Ticket, static_cast<int32_t>(ticketType), currencyCount));
    box->enableConfirm = true;
    if (engine::ui::UILabel* price = box->label_Currency.get()) price->set_text(ShortNumber(currencyCount));
}

void UICommon2Popup::ChangeCost(EUtil::CurrencyType type, int32_t cost) {
    if (engine::ui::UISprite* icon = spr_CurrencyIcon.get())
        icon->set_spriteName(Sprite(EUtil::ItemType::Currency, static_cast<int32_t>(type), cost));
    enableConfirm = Held(type) >= cost;
    if (engine::ui::UILabel* price = label_Currency.get()) {
        // Sets the colour both ways, because a new cost can make the price affordable again as
        // well as too high.
        price->set_color(enableConfirm ? engine::Color::white() : engine::Color::red());
        price->set_text(ShortNumber(cost));
    }
}

// The callback may close this box or call Open, which reassigns callback_Yes. Running a copy keeps
// the function alive through that, and the Ref is tested afterwards because the box may no longer
// exist.
void UICommon2Popup::OnClick_OK() {
    Ref<UICommon2Popup> self(this);
    PopupCallback yes = callback_Yes;
    if (yes) yes();
    if (UICommon2Popup* box = self.get()) box->Close();
}

void UICommon2Popup::OnClick_Confirm() {
    if (enableConfirm) {
        OnClick_OK();
        return;
    }
    using V = EUtil::ItemAcquisitionTargetValue;
    // Only a shortage of Gold or Gem leads to the shop. With a price of 300 Gem and 120 held,
    // storeGo gets Shop and Gem, then the box closes without callback_Yes being run here. If the
    // hook is unset, the box just closes.
    if (currencyType == EUtil::CurrencyType::Gold || currencyType == EUtil::CurrencyType::Gem) {
        const V value = currencyType == EUtil::CurrencyType::Gold ? V::Gold : V::Gem;
        if (const auto& go = neighbours().storeGo) go(EUtil::ItemAcquisitionTargetUI::Shop, value);
        Close();
        return;
    }
    // Other currencies have no shop target here, so a notice explains the shortage and this
    // handler leaves the box open.
    UINotice_Popup::SetActive(true, qoLocalization::Get("Err_Popup_Lack_Currency"));
}

// Uses the same copy and Ref guard as OnClick_OK, with callback_Close run before the box closes.
// OnClick_OK itself does not call callback_Close.
void UICommon2Popup::OnClick_Exit() {
    Ref<UICommon2Popup> self(this);
    PopupCallback close = callback_Close;
    if (close) close();
    if (UICommon2Popup* box = self.get()) box->Close();
}

// The back key reports the same cancellation as the Cancel button, but the base class handles the
// event before callback_Close runs. The result is true whatever the base returned.
bool UICommon2Popup::EscapeCloseEvent() {
    UIPopupBase<UICommon2Popup>::EscapeCloseEvent();
    PopupCallback close = callback_Close;
    if (close) close();
    return true;
}

TOV_HOOK_STRUCT("UICommon2Popup::Neighbours", UICommon2Popup::neighbours(),
                currencyTotal, itemSprite, storeGo);
