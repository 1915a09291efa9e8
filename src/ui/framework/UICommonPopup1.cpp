/*
 * Builds a quit-question message box in code and runs it from opening to the player's answer. The
 * static SetActive stores the callbacks, kind and text on the instance, then lets ShowConfirmRow
 * pick the buttons and say whether the ClosePopup timer starts. A button press, a tap outside the
 * window or that timer ends the box, and these paths copy the callback before Close and call it
 * afterwards.
 */
#include "ui/framework/UICommonPopup1.h"

#include <string>
#include <utility>

#include "core/CFunc.h"
#include "enums/UiEnums.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/ConfirmRows.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UIFrameworkHooks.h"

using engine::GameObject;
using engine::Ref;
using engine::SystemLanguage;
using engine::ui::Build;
using engine::ui::UIButton;

namespace {


void BuildCommonPopup1(GameObject& root) {
    root.set_layer(Build::kUILayer);
    // Above every screen and popup, and above the intro video (its panel is at 7000) that the
    // start-loading shows: the back key may ask this over it.
    Build::Panel(root, 9500);
    auto* box = root.AddComponent<UICommonPopup1>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    UIButton* bg = Build::Button(root, "BG", "", 4000, 4000, 0);
    // Taps that miss the window land on this 4000 x 4000 button; the window's own collider sits
    // one depth higher, so a tap on the window does not count as one outside.
    bg->onClick.push_back({box, &UICommonPopup1::OnClickOut});
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 800, 460, 1));
    box->desc = Build::Label(root, "desc", "", 26, 700);
    box->desc->set_depth(2);
    BuildConfirmRows(root, box, -150.0f);
    box->Localize_ConfirmQuitQame.texts = {
        {SystemLanguage::Korean, "게임을 종료하시겠습니까?"},
        {SystemLanguage::English, "Do you want to quit the game?"},
        {SystemLanguage::Japanese, "ゲームを終了しますか？"},
        {SystemLanguage::ChineseSimplified, "要退出游戏吗？"},
        {SystemLanguage::ChineseTraditional, "要退出遊戲嗎？"},
        {SystemLanguage::Thai, "ต้องการออกจากเกมหรือไม่?"},
        {SystemLanguage::Indonesian, "Apakah Anda ingin keluar dari permainan?"},
    };
}

TOV_UI_BUILTIN_TEMPLATE(UICommonPopup1, std::string(UICommonPopup1::kBuiltInPath), BuildCommonPopup1);

}  // namespace

std::string UICommonPopup1::DirectLocalize::Current() const {
    const SystemLanguage language = CFunc::GetSystemLanguage();
    const std::string* english = nullptr;
    // An exact match returns at once, wherever it stands in the list. English is only remembered
    // on the way, so a system language without an entry gets the English text, and a list with
    // neither gives an empty string.
    for (const auto& [lang, text] : texts) {
        if (lang == language) return text;
        if (lang == SystemLanguage::English) english = &text;
    }
    return english ? *english : std::string();
}

void UICommonPopup1::Create() {
    CreateFromBuiltIn(kBuiltInPath, "UICommonPopup1");
}

void UICommonPopup1::SetActive(bool bActive, PopupCallback callback_Ok, PopupCallback callback_No,
                               EUtil::COMMONPOPUP_TYPE popupType, COMMONPOPUP1_LOCALIZE_TYPE localizeType,
                               EUtil::COMMONPOPUP_NOTI_TYPE notiType) {
    if (!bActive) {
        // Closing goes through GetInst and does nothing when that gives no box, while opening goes
        // through Inst.
        if (UICommonPopup1* box = GetInst()) box->Close();
        return;
    }
    UICommonPopup1* box = Inst();
    if (!box) return;
    box->notiType = notiType;
    box->popupType = popupType;
    box->callback_Yes = std::move(callback_Ok);
    box->callback_No = std::move(callback_No);
    box->popupDesc = localizeType == COMMONPOPUP1_LOCALIZE_TYPE::CONFIRM_QUIT_GAME
                         ? box->Localize_ConfirmQuitQame.Current()
                         : std::string();
    // The callbacks and the kind are stored before this point because the coroutine and the click
    // handlers read them from the box.
    if (ShowConfirmRow(box->oneConfirm, box->twoConfirm, popupType)) box->StartCoroutine(box->ClosePopup());
    if (engine::ui::UILabel* label = box->desc.get()) label->set_text(box->popupDesc);
}

void UICommonPopup1::OnBtnClick(GameObject* button) {
    const std::string name = button ? button->name() : std::string();
    // A null button or one with another name picks an empty callback, so the box just closes.
    PopupCallback chosen = name == "btn_Ok" ? callback_Yes : name == "btn_No" ? callback_No : PopupCallback();
    Close();
    if (chosen) chosen();
}

void UICommonPopup1::OnClickOut() {
    // With DeleteTimeWhenNotice at 1.0, a tap after 0.4 s is ignored and one after 1.2 s closes
    // the box, ahead of the 1.5 s timer.
    if (popupType != EUtil::COMMONPOPUP_TYPE::NOTI || waitTime < DeleteTimeWhenNotice) return;
    // Stops a pending ClosePopup, which would otherwise run the Yes callback a second time.
    StopAllCoroutines();
    waitTime = 0.0f;
    PopupCallback yes = callback_Yes;
    Close();
    if (yes) yes();
}

engine::Routine UICommonPopup1::ClosePopup() {
    co_await engine::WaitForSeconds{1.5};
    // Read after the wait, so the callback called is the one stored at that moment, not the one
    // present when the timer started.
    PopupCallback yes = callback_Yes;
    Close();
    if (yes) yes();
}

void UICommonPopup1::OnDestroyAfter() {
    UIPopupBase<UICommonPopup1>::OnDestroyAfter();
    if (notiType == EUtil::COMMONPOPUP_NOTI_TYPE::ABORT) {
        if (const auto& reset = UIFrameworkHooks::Get().volumeReset) reset();
    }
}

void UICommonPopup1::Update() {
    waitTime += engine::Time::deltaTime();
}
