/*
 * Builds the nickname window, shows the buttons that fit the price or the tutorial, and sends the
 * typed name to the server once it passes the local rules. Opening stores the price, and the gem
 * button compares it with the gems held at the moment of the click. Sending does not close the
 * window: the replies come back through the hooks set by WireHooks, one closing the popup and the
 * other filling the input. WireHooks therefore has to run before a reply can have an effect here.
 */
#include "screens/lobby/UINicknameChangePopup.h"

#include "ui/framework/HaveGoodsComponent.h"

#include <algorithm>
#include <cctype>

#include "base/CsFormat.h"
#include "base/Utf16.h"
#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/shop/ShopUi.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UINotice_Popup.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// The tutorial's wait action for the popup going away.
constexpr int32_t kWaitExitNickNamePopup = 300;


// Gives 0 while the tables or the user info are absent, so a positive price then counts as
// unaffordable.
int64_t Gems() {
    qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem) : 0;
}

// Works byte by byte. The unsigned char parameter matters: std::tolower is undefined for negative
// values, which the bytes of non-ASCII UTF-8 text can be where char is signed.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Fills the references that Initiallize later shows, hides and writes to, so a widget added there
// must be created here first.
void BuildNicknamePopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 800);
    auto* p = root.AddComponent<UINicknameChangePopup>();
    // Over the profile it opens from: a dim and its window.
    UILayout::DimmedWindow(root, 620, 400);
    Build::At(Build::Label(root, "label_Title", qoLocalization::Get("Txt_Search_Nickname"), 26), {0, 140, 0});
    // The name field on its frame, so that an empty field still shows where to type.
    Build::At(Build::Sprite(root, "InputFrame", "listitem_bg", 360, 60, 2), {-30, 60, 0});
    p->input_Nickname = Build::At(Build::Input(root, "input_Nickname", 360, 60, 3), {-30, 60, 0});
    Build::At(Build::Button(root, "btn_Dice", "?", p, &UINicknameChangePopup::OnClick_Dice, 60, 60), {190, 60, 0});
    // The price beside its gem, the gems held beside their caption.
    Build::At(Build::Sprite(root, "icon_ChangeGem", "Icon_Gem", 28, 28, 3), {-150, -20, 0});
    // Edged dark: the price short of gems reads in its red on the window's dark blue too.
    p->label_ChangeGem = Build::At(Build::OverPicture(Build::Label(root, "label_ChangeGem", "", 22)), {-110, -20, 0});
    p->ComHaveGoods = Build::Child(root, "ComHaveGoods");
    p->ComHaveGoods->transform()->set_localPosition({150, -20, 0});
    Build::At(Build::Label(p->ComHaveGoods.get(), "label_Have", qoLocalization::Get("Txt_Have"), 20), {-90, 0, 0});
    p->haveGoods = HaveGoodsComponent::Make(p->ComHaveGoods.get(), 30, 20);
    p->obj_OneFreeMessage = Build::Child(root, "obj_OneFreeMessage");
    p->obj_CenterMessage = Build::Child(root, "obj_CenterMessage");
    p->obj_CenterOk = Build::At(Build::Button(root, "obj_CenterOk", "OK", p, &UINicknameChangePopup::OnClick_Change, 150, 60, 2),
                                {0, -120, 0})->gameObject();
    p->btn_Ok = Build::At(Build::Button(root, "btn_Ok", "OK", 150, 60, 2), {0, -120, 0})->gameObject();
    p->btn_Change = Build::At(Build::Button(root, "btn_Change", "Change", p, &UINicknameChangePopup::OnClick_ChangeGem, 150, 60, 2),
                              {-90, -120, 0})->gameObject();
    // Shares its position with btn_Change, so only one of the two may be visible at a time;
    // Initiallize picks it by price. The handlers differ too: this one goes to OnClick_Change,
    // which compares no gems.
    p->btn_ChangeFree =
        Build::At(Build::Button(root, "btn_ChangeFree", "Change", p, &UINicknameChangePopup::OnClick_Change, 150, 60, 2),
                  {-90, -120, 0})->gameObject();
    p->btn_Cancel = Build::At(Build::Button(root, "btn_Cancel", "Cancel", p, &UINicknameChangePopup::OnClick_Cancel, 150, 60, 2),
                              {90, -120, 0})->gameObject();
    p->btn_Exit = Build::At(Build::Button(root, "btn_Exit", "X", p, &UINicknameChangePopup::OnClick_Exit, 50, 50, 2),
                            {270, 160, 0})->gameObject();
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UINicknameChangePopup, BuildNicknamePopup);

// One rule set is shared by the whole program and handed out by reference, so a change made by a
// caller applies from the next name check on.
UINicknameChangePopup::NameRules& UINicknameChangePopup::Rules() {
    static NameRules rules;
    return rules;
}

void UINicknameChangePopup::Open(int32_t price) {
    if (UINicknameChangePopup* p = Inst()) p->Initiallize(price);
}

void UINicknameChangePopup::WireHooks() {
    SocketRequestHooks& h = SocketRequestHooks::Get();
    // The active test makes a reply that arrives after the player has closed the popup do nothing.
    h.nicknamePopupClose = [] {
        if (GetActive()) SetActive(false);
    };
    h.nicknamePopupOnName = [](const std::string& name) {
        if (UINicknameChangePopup* p = GetInst()) p->OnName(name);
    };
}

void UINicknameChangePopup::Initiallize(int32_t price) {
    ChangePrice = price;
    // Red when the gems fall short, white otherwise: with 40 gems a price of 100 becomes
    // "[ff0000]100[-]", with exactly 100 gems "[ffffff]100[-]". The colour is worked out only
    // here, while the click handler counts the gems anew.
    const std::string color = Gems() < price ? "[ff0000]{0}[-]" : "[ffffff]{0}[-]";
    if (auto* l = label_ChangeGem.get()) l->set_text(base::CsFormat::Format(color, price));
    if (price > 0)
        if (HaveGoodsComponent* held = haveGoods.get())
            held->SetGoods(EUtil::ItemType::Currency, static_cast<int32_t>(EUtil::CurrencyType::Gem), Gems());
    Show(btn_Ok, false);
    // The tutorial leaves only the centre message and its OK, with no way to back out. Both this
    // branch and the normal path set the same eight objects, so nothing stays visible from an
    // earlier call; keep that when adding a widget.
    if (UIFrameworkHooks::IsTutorial()) {
        for (const auto* go : {&btn_Change, &btn_ChangeFree, &btn_Exit, &btn_Cancel, &obj_OneFreeMessage, &ComHaveGoods})
            Show(*go, false);
        Show(obj_CenterMessage, true);
        Show(obj_CenterOk, true);
        return;
    }
    Show(obj_CenterOk, false);
    Show(btn_Exit, true);
    Show(btn_Cancel, true);
    // A price of 0 or less is the free change: it shows the free button and message, and hides the
    // gem button and the gems held.
    const bool paid = price > 0;
    Show(btn_ChangeFree, !paid);
    Show(obj_OneFreeMessage, !paid);
    Show(obj_CenterMessage, false);
    Show(btn_Change, paid);
    Show(ComHaveGoods, paid);
}

std::string UINicknameChangePopup::Typed() const {
    return input_Nickname.get() ? input_Nickname->value() : std::string();
}

// The first failing test decides the key, so an empty name is reported as blank and not as too
// short. A bound of 0 switches that side of the length test off.
std::string UINicknameChangePopup::RefusalOf(std::string_view name) {
    if (name.empty()) return "Err_Popup_Login_NickName_Blank";
    if (name.find(' ') != std::string_view::npos) return "Txt_Error_Id";
    const NameRules& rules = Rules();
    // Counts UTF-16 units, not bytes or visible characters: a character outside the basic plane,
    // such as most emoji, counts as 2 and so meets the default minimum alone.
    const int32_t units = base::Utf16Length(name);
    if (units < rules.minUnits || (rules.maxUnits > 0 && units > rules.maxUnits)) return "Txt_NickName_Length";
    const std::string lower = Lower(name);
    for (const auto& word : rules.forbiddenWords)
        if (!word.empty() && lower.find(Lower(word)) != std::string::npos) return "Txt_Error_Id";
    return {};
}

// Not a silent test: a refusal also puts its localized text on screen, so callers simply return on
// false.
bool UINicknameChangePopup::NameAllowed() const {
    const std::string refusal = RefusalOf(Typed());
    if (refusal.empty()) return true;
    UINotice_Popup::SetActive(true, qoLocalization::Get(refusal));
    return false;
}

// Serves both the free button and the tutorial's centre OK. Without a socket nothing is sent and
// the popup stays as it is.
void UINicknameChangePopup::OnClick_Change() {
    if (!NameAllowed()) return;
    if (SocketManager* socket = LobbyNavigation::Socket()) socket->SendNicknameChange(Typed());
}

void UINicknameChangePopup::OnClick_ChangeGem() {
    if (!NameAllowed()) return;
    // Gems are read afresh, so any gained since opening count. Holding exactly the price is
    // enough, and a price below 1 passes without regard to gems. When they fall short, nothing is
    // sent; the notice and the shop offer follow instead.
    if (ChangePrice < 1 || Gems() >= ChangePrice) {
        if (SocketManager* socket = LobbyNavigation::Socket()) socket->SendNicknameChange(Typed());
        return;
    }
    UINotice_Popup::SetActive(true, qoLocalization::Get("Err_Popup_NotEnough_Gem"));
    ShopUi::CurrencyLackOffer(static_cast<int32_t>(EUtil::CurrencyType::Gem));
}

// Only sends the request; the name arrives later through OnName.
void UINicknameChangePopup::OnClick_Dice() {
    if (SocketManager* socket = LobbyNavigation::Socket()) socket->SendReqRandomNickName();
}

// Overwrites whatever the player has typed. The received name gets no check here, but passes
// through NameAllowed like a typed one when a change button is pressed.
void UINicknameChangePopup::OnName(const std::string& name) {
    if (auto* input = input_Nickname.get()) input->set_value(name);
}

void UINicknameChangePopup::InputNicknameChangeTextBar() {
    if (auto* input = input_Nickname.get()) {
        input->set_value("");
        input->set_isSelected(true);
    }
}

void UINicknameChangePopup::OnClick_Exit() {
    // Repeats the tutorial rule in the handler, beyond hiding the button. The reply hook calls
    // SetActive directly, so a successful change still closes the popup during the tutorial.
    if (!UIFrameworkHooks::IsTutorial()) SetActive(false);
}
void UINicknameChangePopup::OnClick_Cancel() {
    if (!UIFrameworkHooks::IsTutorial()) SetActive(false);
}

// A different measure from the length rule in RefusalOf: "ab" plus one Hangul syllable gives 1 + 1
// + 2 = 4 here but 3 units there. A surrogate pair adds 4, since both halves are above 127.
int32_t UINicknameChangePopup::NickNameByteCount(std::string_view text) {
    int32_t count = 0;
    for (char16_t unit : base::Utf8ToUtf16(text)) count += unit >= 128 ? 2 : 1;
    return count;
}

int32_t UINicknameChangePopup::GetNickNameByteCheck() const {
    return NickNameByteCount(Typed());
}

// Hung on the disabling rather than on a button, so the wait action is reported whether a reply,
// Exit or Cancel closed the popup.
void UINicknameChangePopup::OnDisableAfter() {
    SocketRequestsDetail::WaitAction(kWaitExitNickNamePopup);
}
