/*
 * Offers four languages in a popup and restarts the game in the one chosen. The language toggles
 * only write newlanguage, while language keeps the value read by SetLanguage; OnClick_Change
 * compares the two and asks for confirmation when they differ. ChangeLanguage, called from the
 * confirmation's callback, applies the choice and hands over to the stage manager. Beside each
 * toggle stands the size of that language's banner assets, filled in by BannerAssetCheck.
 */
#include "screens/startup/account/UILanguageChangePopup.h"

#include <string>

#include "core/CFunc.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "screens/startup/account/AccountScreens.h"
#include "enums/UiEnums.h"
#include "screens/startup/startload/StartLoading.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/CFunc_UI.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UICommonPopup.h"

using AccountRows::SetToggle;
using engine::GameObject;
using engine::Ref;
using engine::SystemLanguage;
using engine::ui::Build;
using engine::ui::UIToggle;

namespace {

constexpr int32_t kLanguageChangePopupDepth = 45;
constexpr int32_t kLanguageChangeBackDepth = 6;
// One shared non-zero group makes the four toggles exclusive, which is why the click handlers do
// not untick the others.
constexpr int32_t kLanguageChangeGroup = 32;

// The handler is a member of the popup and is attached to the toggle's own button. A toggle
// without a button would be shown but would report nothing.
template <class P>
UIToggle* LanguageToggle(GameObject& root, P* popup, const char* name, const char* textKey, float y,
                         void (P::*handler)()) {
    UIToggle* toggle = Build::Toggle(root, name, kLanguageChangeGroup, false, 360, 70, 2);
    toggle->transform()->set_localPosition(engine::Vector3(-100.0f, y, 0.0f));
    // Each language by its own name from the text table.
    Build::Label(toggle, "Label", qoLocalization::Get(textKey), 20)->set_depth(4);
    if (auto* button = toggle->gameObject()->GetComponent<engine::ui::UIButton>())
        button->onClick.push_back({popup, handler});
    return toggle;
}

// Takes the same y as the language's toggle and sits at x 200 against the toggle's -100, so each
// size reads on its language's line: Korean uses 180 for both.
engine::ui::UILabel* SizeLabel(GameObject& root, const char* name, float y) {
    engine::ui::UILabel* label = Build::Label(root, name, "", 20);
    label->transform()->set_localPosition(engine::Vector3(200.0f, y, 0.0f));
    return label;
}

void BuildLanguageChangePopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kLanguageChangePopupDepth);
    auto* popup = root.AddComponent<UILanguageChangePopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = kLanguageChangeBackDepth;
    Build::Collider(Build::Sprite(root, "BG", "popup_window", 900, 640, 0));
    using P = UILanguageChangePopup;
    popup->toggle_Korean = LanguageToggle(root, popup, "toggle_Korean", "Txt_Korean_Language", 180.0f, &P::OnClick_LangKr);
    popup->toggle_English = LanguageToggle(root, popup, "toggle_English", "Txt_English_Language", 90.0f, &P::OnClick_LangEn);
    popup->toggle_Chinese_ch_tw =
        LanguageToggle(root, popup, "toggle_Chinese_ch_tw", "Txt_Chinese_Tw_Language", 0.0f, &P::OnClick_LangChTraditional);
    popup->toggle_Japanese = LanguageToggle(root, popup, "toggle_Japanese", "Txt_Japanese_Language", -90.0f, &P::OnClick_LangJp);
    popup->label_Kr = SizeLabel(root, "label_Kr", 180.0f);
    popup->label_En = SizeLabel(root, "label_En", 90.0f);
    popup->label_Chtw = SizeLabel(root, "label_Chtw", 0.0f);
    popup->label_Jp = SizeLabel(root, "label_Jp", -90.0f);
    auto* change = Build::Button(root, "btn_Change", "OK", 220, 70, 3);
    change->transform()->set_localPosition(engine::Vector3(0.0f, -240.0f, 0.0f));
    change->onClick.push_back({popup, &P::OnClick_Change});
    auto* exit = Build::Button(root, "btn_Exit", "X", 70, 70, 3);
    exit->transform()->set_localPosition(engine::Vector3(410.0f, 280.0f, 0.0f));
    exit->onClick.push_back({popup, &P::OnClick_Exit});
}

}  // namespace

void AccountTemplates::LanguageChangePopup() {
    engine::Templates::Register(AccountTemplates::Key(UILanguageChangePopup::Attribute),
                                BuildLanguageChangePopup);
}

void UILanguageChangePopup::OnStartAfter() {
    SetLanguage();
    BannerAssetCheck();
}

// Takes the same two steps as OnStartAfter. Running both is possible, since each step overwrites
// what it set before, but a pick not yet confirmed is lost.
void UILanguageChangePopup::Initialize() {
    SetLanguage();
    BannerAssetCheck();
}

void UILanguageChangePopup::SetLanguage() {
    // Both values start equal, so pressing Change without a pick counts as no change.
    language = newlanguage = CFunc::CheckUserLanguage(CFunc::StoredUserLanguage());
    SetToggle(toggle_Japanese, language == SystemLanguage::Japanese);
    SetToggle(toggle_Korean, language == SystemLanguage::Korean);
    SetToggle(toggle_Chinese_ch_tw, language == SystemLanguage::ChineseTraditional);
    // English is the fallback: a value other than the three above ticks it, so one language is
    // shown as chosen whatever was stored. Only the tick falls back; language keeps its value.
    SetToggle(toggle_English, language != SystemLanguage::Japanese && language != SystemLanguage::Korean &&
                                  language != SystemLanguage::ChineseTraditional);
}

void UILanguageChangePopup::BannerAssetCheck() {
    // Sizes are looked up by asset group name and turned into text by AssetSizeLabel. Group and
    // label names share their endings, such as "bannerchtw" for label_Chtw.
    SetText(label_Kr, CFunc::AssetSizeLabel(CFunc::AssetGroupSize("bannerkr")));
    SetText(label_Jp, CFunc::AssetSizeLabel(CFunc::AssetGroupSize("bannerjp")));
    SetText(label_Chtw, CFunc::AssetSizeLabel(CFunc::AssetGroupSize("bannerchtw")));
    SetText(label_En, CFunc::AssetSizeLabel(CFunc::AssetGroupSize("banneren")));
}

void UILanguageChangePopup::OnClick_LangKr() {
    // Only records the pick; storing and applying wait for the confirmation.
    newlanguage = SystemLanguage::Korean;
}
void UILanguageChangePopup::OnClick_LangEn() {
    newlanguage = SystemLanguage::English;
}
void UILanguageChangePopup::OnClick_LangJp() {
    newlanguage = SystemLanguage::Japanese;
}
void UILanguageChangePopup::OnClick_LangChTraditional() {
    newlanguage = SystemLanguage::ChineseTraditional;
}

void UILanguageChangePopup::OnClick_Change() {
    // Compares with the language read at the start, not with the previous press: Korean, then
    // English, then Korean again closes the popup without a question or a restart.
    if (newlanguage == language) {
        SetActive(false);
        return;
    }
    // The question may outlast this popup, so the callback holds a Ref and does nothing once the
    // popup is gone.
    Ref<UILanguageChangePopup> self(this);
    UICommonPopup::SetActive(
        true,
        [self] {
            if (UILanguageChangePopup* p = self.get()) p->ChangeLanguage();
        },
        nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get("Txt_Confirm_Language_Change"),
        EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UILanguageChangePopup::ChangeLanguage() {
    Debug::Log("After Language Select : " + engine::SystemLanguageName(newlanguage), DLogType::Log);
    // Applied before the restart is requested, so that start-loading runs under the new language.
    CFunc::ApplyUserLanguage(newlanguage, true);
    // Without a stage manager the language stays applied and only the restart is missing. This
    // method does not close the popup in either case.
    if (StageManager* stage = Managers::CurrentStage())
        stage->OptionToStartLoading();
    else
        Debug::LogError("UILanguageChangePopup: no stage manager to restart through the start-loading scene");
}

void UILanguageChangePopup::OnClick_Exit() {
    SetActive(false);
}
