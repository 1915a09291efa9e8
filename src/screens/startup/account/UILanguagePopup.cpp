/*
 * Lets the player choose the text language and the voice together, then starts the asset download.
 * The static SetActive creates the popup, which publishes itself in g_popup from OnEnable, and
 * then calls Initialize to preselect the toggles from the stored language. The toggle handlers
 * keep language and the isVoice flags in step with what is ticked. OnClick_Ok hands these to
 * CFunc, closes the popup and asks the web client for the bundles.
 */
#include "screens/startup/account/UILanguagePopup.h"

#include <string>

#include "core/CFunc.h"
#include "core/LocalSettingKeys.h"
#include "flow/Managers.h"
#include "screens/startup/account/AccountScreens.h"
#include "screens/startup/startload/StartLoading.h"
#include "diagnostics/Debug.h"
#include "core/TovGameOption.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/UILayout.h"
#include "net/WebApiManager.h"
#include "platform/VXPlugController.h"
#include "ui/framework/CFunc_UI.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UIPopupBase.h"

using AccountRows::SetToggle;
using engine::GameObject;
using engine::Ref;
using engine::SystemLanguage;
using engine::ui::Build;
using engine::ui::UIToggle;

namespace {

constexpr int32_t kLanguagePopupDepth = 60;
constexpr int32_t kLanguagePopupGroup = 31;  // the language toggles are exclusive

// Set by OnEnable and cleared by OnDisable. It is both the way to reach the popup and the test for
// one that is already open.
engine::Ref<UILanguagePopup> g_popup;

// A missing toggle counts as off.
bool ToggleOn(const Ref<UIToggle>& toggle) {
    const UIToggle* t = toggle.get();
    return t && t->value();
}


// A toggle whose button (run after the toggle has flipped) calls handler.
UIToggle* BindToggle(GameObject& root, UILanguagePopup* popup, const char* name, int32_t group,
                     const char* caption, void (UILanguagePopup::*handler)()) {
    UIToggle* toggle = Build::Toggle(root, name, group, false, 200, 70, 2);
    // In a group one toggle has to stay on, so pressing the ticked language cannot leave the
    // player without one. The ungrouped voice toggles may all be off.
    if (group != 0) toggle->optionCanBeNone = false;
    UILayout::FitLabel(Build::Label(toggle, "Label", caption, 20), 190)->set_depth(4);
    if (auto* button = toggle->gameObject()->GetComponent<engine::ui::UIButton>())
        button->onClick.push_back({popup, handler});
    return toggle;
}

void BuildLanguagePopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kLanguagePopupDepth);
    auto* popup = root.AddComponent<UILanguagePopup>();
    Build::Collider(Build::Sprite(root, "BG", "popup_window", 1000, 700, 0));
    using P = UILanguagePopup;
    const UILayout::Frame frame = UILayout::FrameAreas(1000, 700);
    // Each language named in itself, so whoever reads it finds their own.
    UILayout::Place(Build::Label(root, "Title", "Language / 언어", 28), frame.title);
    popup->tLangKr = BindToggle(root, popup, "tLangKr", kLanguagePopupGroup, "한국어", &P::OnClick_LangKr);
    popup->tLangJp = BindToggle(root, popup, "tLangJp", kLanguagePopupGroup, "日本語", &P::OnClick_LangJp);
    popup->tLangEn = BindToggle(root, popup, "tLangEn", kLanguagePopupGroup, "English", &P::OnClick_LangEn);
    popup->tLangCh =
        BindToggle(root, popup, "tLangCh", kLanguagePopupGroup, "中文(繁體)", &P::OnClick_LangChTraditional);
    UILayout::Row({popup->tLangKr, popup->tLangJp, popup->tLangEn, popup->tLangCh}, {0.0f, 170.0f, 0.0f}, 220.0f);
    UILayout::Place(Build::Label(root, "VoiceTitle", "Voice / 음성", 24), {0.0f, 70.0f, 0.0f});
    // Group 0 leaves the voice toggles independent, so OnClick_Kr, OnClick_Jp and OnClick_Not have
    // to untick the others themselves.
    popup->ToggleKr = BindToggle(root, popup, "ToggleKr", 0, "한국어", &P::OnClick_Kr);
    popup->ToggleJp = BindToggle(root, popup, "ToggleJp", 0, "日本語", &P::OnClick_Jp);
    popup->ToggleNot = BindToggle(root, popup, "ToggleNot", 0, "None / 없음", &P::OnClick_Not);
    UILayout::Row({popup->ToggleKr, popup->ToggleJp, popup->ToggleNot}, {0.0f, 0.0f, 0.0f}, 250.0f);
    popup->uKrMem = Build::Label(root, "uKrMem", "", 20);
    popup->uJpMem = Build::Label(root, "uJpMem", "", 20);
    // Centred at -125, half a step left of the voice row's 0, so that the two sizes fall under the
    // first two toggles: -250 and 0, where the row above has -250, 0 and 250.
    UILayout::Row({popup->uKrMem, popup->uJpMem}, {-125.0f, -60.0f, 0.0f}, 250.0f);
    engine::ui::UIButton* ok = Build::Button(root, "OkBtn", "OK", 240, 80, 3);
    // Above the loading screen's message line, which is drawn over this popup.
    UILayout::Place(ok, {0.0f, -190.0f, 0.0f});
    ok->onClick.push_back({popup, &UILanguagePopup::OnClick_Ok});
}

}  // namespace

void AccountTemplates::LanguagePopup() {
    engine::Templates::Register(std::string(UILanguagePopup::kBuiltInPath), BuildLanguagePopup);
}

UILanguagePopup* UILanguagePopup::GetInst() {
    return g_popup.get();
}

void UILanguagePopup::SetActive(bool bActive) {
    if (!bActive) {
        if (UILanguagePopup* cur = g_popup.get()) {
            GameObject* go = cur->gameObject();
            // Switched off first, because Destroy only takes effect later; GetActive reports false
            // at once.
            go->SetActive(false);
            engine::Object::Destroy(go);
        }
        return;
    }
    // An open popup is left as it is, so picks already made are not reset to the stored language.
    if (g_popup.get()) return;
    GameObject* obj = UIPopupBase_::InstantiateNamed(kBuiltInPath, kObjectName);
    if (!obj) return;
    SceneUI::UIChildAttach(obj);
    // Local position and scale are relative to the parent, so they are set after attaching.
    obj->transform()->set_localPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
    obj->transform()->set_localScale(engine::Vector3::one());
    // The new popup is taken from g_popup, so this relies on its OnEnable having run by now.
    if (UILanguagePopup* popup = g_popup.get()) popup->Initialize();
}

bool UILanguagePopup::GetActive() {
    UILanguagePopup* cur = g_popup.get();
    return cur && cur->gameObject()->activeSelf();
}

void UILanguagePopup::OnEnable() {
    g_popup = this;
}

void UILanguagePopup::Start() {
    CFunc::TitleVfxEnable(false);
}

void UILanguagePopup::OnDisable() {
    if (g_popup.get() == this) g_popup.reset();
    // Undoes the switch-off done in Start, so the title effect returns when the popup closes.
    CFunc::TitleVfxEnable(true);
}

// SetLanguage only turns one voice on and leaves the others alone, so the three toggles and their
// flags are cleared first.
void UILanguagePopup::Initialize() {
    SetToggle(ToggleKr, false);
    SetToggle(ToggleJp, false);
    SetToggle(ToggleNot, false);
    isVoiceKr = isVoiceJp = isVoiceNot = false;
    SetLanguage();
}

void UILanguagePopup::SetLanguage() {
    // The stored language also decides the starting voice: Korean and Japanese preselect their
    // own, other languages preselect None. Later presses on a language do not move the voice, so
    // English text with Korean voice is possible.
    language = CFunc::CheckUserLanguage(CFunc::StoredUserLanguage());
    SetToggle(tLangJp, language == SystemLanguage::Japanese);
    SetToggle(tLangKr, language == SystemLanguage::Korean);
    SetToggle(tLangCh, language == SystemLanguage::ChineseTraditional);
    // A language without a toggle here is shown as English, while the language field keeps its own
    // value until a toggle is pressed.
    SetToggle(tLangEn, language != SystemLanguage::Japanese && language != SystemLanguage::Korean &&
                           language != SystemLanguage::ChineseTraditional);
    if (language == SystemLanguage::Japanese) {
        SetToggle(ToggleJp, true);
        isVoiceJp = true;
    } else if (language == SystemLanguage::Korean) {
        SetToggle(ToggleKr, true);
        isVoiceKr = true;
    } else {
        SetToggle(ToggleNot, true);
        isVoiceNot = true;
    }
    SetText(uKrMem, CFunc::AssetSizeLabel(CFunc::AssetGroupSize("voicekr")));
    SetText(uJpMem, CFunc::AssetSizeLabel(CFunc::AssetGroupSize("voicejp")));
}

// The toggle has already flipped when this runs. Switching it on clears the other two toggles and
// flags. Switching it off clears only isVoiceKr, so no voice is ticked, and OnClick_Ok then passes
// the same two flags as for None.
void UILanguagePopup::OnClick_Kr() {
    isVoiceKr = ToggleOn(ToggleKr);
    if (!isVoiceKr) return;
    SetToggle(ToggleJp, false);
    SetToggle(ToggleNot, false);
    isVoiceJp = isVoiceNot = false;
}

// As in OnClick_Kr, toggles and flags change together; a Korean flag left set would send both
// voices to SelectVoiceFromFlags.
void UILanguagePopup::OnClick_Jp() {
    isVoiceJp = ToggleOn(ToggleJp);
    if (!isVoiceJp) return;
    SetToggle(ToggleKr, false);
    SetToggle(ToggleNot, false);
    isVoiceKr = isVoiceNot = false;
}

// OnClick_Ok does not read isVoiceNot. What makes None take effect is that the other two flags
// become false here.
void UILanguagePopup::OnClick_Not() {
    isVoiceNot = ToggleOn(ToggleNot);
    if (!isVoiceNot) return;
    SetToggle(ToggleKr, false);
    SetToggle(ToggleJp, false);
    isVoiceKr = isVoiceJp = false;
}

void UILanguagePopup::OnClick_LangKr() {
    // The toggle group unticks the other languages, so only the value is recorded; it takes effect
    // on OK.
    language = SystemLanguage::Korean;
}
void UILanguagePopup::OnClick_LangEn() {
    language = SystemLanguage::English;
}
void UILanguagePopup::OnClick_LangJp() {
    language = SystemLanguage::Japanese;
}
void UILanguagePopup::OnClick_LangChTraditional() {
    language = SystemLanguage::ChineseTraditional;
}

void UILanguagePopup::OnClick_Ok() {
    CFunc::SetLocalMemoryString(LocalSettingKeys::Clause, "true");
    VXPlugController* sdk = VXPlugController::Instance();
    // Without the plugin instance the two policy calls are skipped and the rest still runs.
    if (sdk) {
        sdk->SetPublisherPolicy(true);
        sdk->SetAdvertisePolicyLocal(TovGameOption::GetDayPush(), TovGameOption::GetNightPush());
    }
    // Voice and language are both set before the download is requested, so that it starts from the
    // new choices. None travels as false for both flags.
    CFunc::SelectVoiceFromFlags(isVoiceKr, isVoiceJp);
    CFunc::ApplyUserLanguage(language, true);
    // Closing marks this object for destruction; nothing below uses its members.
    SetActive(false);
    if (Managers::IsInstance()) {
        if (WebApiManager* web = Managers::I()->WebMgr()) {
            web->SetBundleDownLoad();
            return;
        }
    }
    // Reached when Managers has no instance or no web client. By then the choices are applied and
    // the popup is closed, so only the download is missing.
    Debug::LogError("UILanguagePopup: no web client to start the asset-bundle download");
}
