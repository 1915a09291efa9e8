/*
 * Builds the voice pack popup in code and handles the choice between the Korean and Japanese
 * packs. VoiceChangePopup registers the builder under the popup's template key, and the start
 * callback then loads the current choice and the pack sizes. The two toggle handlers only change a
 * pair of flags; OK turns those flags into a pack name and compares it with the one the popup
 * opened with. Only a different name sends the current stage back through start loading.
 */
#include "screens/startup/account/UIVoiceChangePopup.h"

#include <string>

#include "core/CFunc.h"
#include "core/CFunc_SettingMirrors.h"
#include "data/qoLocalization.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "screens/startup/account/AccountScreens.h"
#include "screens/startup/startload/StartLoading.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/EscapeSender.h"

using AccountRows::SetToggle;
using engine::GameObject;
using engine::Ref;
using engine::ui::Build;
using engine::ui::UIToggle;

namespace {

constexpr int32_t kVoicePopupDepth = 45;
constexpr int32_t kVoiceBackDepth = 6;

void BuildVoiceChangePopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kVoicePopupDepth);
    auto* popup = root.AddComponent<UIVoiceChangePopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = kVoiceBackDepth;
    Build::Collider(Build::Sprite(root, "BG", "popup_window", 900, 560, 0));
    using P = UIVoiceChangePopup;
    // Captures the locals by reference, which holds because it is only called inside this
    // function; the listener itself stores the popup pointer and the handler. A toggle without a
    // UIButton is still returned, but its click reaches no handler.
    auto voice = [&](const char* name, const char* textKey, float x, void (P::*handler)()) {
        UIToggle* toggle = Build::Toggle(root, name, 0, false, 200, 70, 2);
        // Each pack by the name of its language.
        Build::Label(toggle, "Label", qoLocalization::Get(textKey), 20)->set_depth(4);
        toggle->transform()->set_localPosition(engine::Vector3(x, 60.0f, 0.0f));
        if (auto* button = toggle->gameObject()->GetComponent<engine::ui::UIButton>())
            button->onClick.push_back({popup, handler});
        return toggle;
    };
    popup->ToggleKr = voice("ToggleKr", "Txt_Korean_Language", -150.0f, &P::OnClick_Kr);
    popup->ToggleJp = voice("ToggleJp", "Txt_Japanese_Language", 150.0f, &P::OnClick_Jp);
    popup->uKrMem = Build::Label(root, "uKrMem", "", 20);
    popup->uKrMem->transform()->set_localPosition(engine::Vector3(-150.0f, 0.0f, 0.0f));
    popup->uJpMem = Build::Label(root, "uJpMem", "", 20);
    popup->uJpMem->transform()->set_localPosition(engine::Vector3(150.0f, 0.0f, 0.0f));
    auto* ok = Build::Button(root, "btn_Ok", "OK", 220, 70, 3);
    ok->transform()->set_localPosition(engine::Vector3(0.0f, -200.0f, 0.0f));
    ok->onClick.push_back({popup, &P::OnClick_Ok});
    auto* exit = Build::Button(root, "btn_Exit", "X", 70, 70, 3);
    exit->transform()->set_localPosition(engine::Vector3(410.0f, 240.0f, 0.0f));
    exit->onClick.push_back({popup, &P::OnClick_Exit});
}

}  // namespace

void AccountTemplates::VoiceChangePopup() {
    engine::Templates::Register(AccountTemplates::Key(UIVoiceChangePopup::Attribute), BuildVoiceChangePopup);
}

void UIVoiceChangePopup::OnStartAfter() {
    InitData();
}

void UIVoiceChangePopup::InitData() {
    // Keeps the opening choice so that OnClick_Ok can tell whether anything changed. A stored
    // value that is neither of the two names leaves both flags false and both toggles off.
    DefaultVoice = CFunc::Mirror.SelectVoice;
    isVoiceKr = DefaultVoice == "voicekr";
    isVoiceJp = DefaultVoice == "voicejp";
    SetToggle(ToggleKr, isVoiceKr);
    SetToggle(ToggleJp, isVoiceJp);
    SetText(uKrMem, CFunc::AssetSizeLabel(CFunc::AssetGroupSize("voicekr")));
    SetText(uJpMem, CFunc::AssetSizeLabel(CFunc::AssetGroupSize("voicejp")));
}

void UIVoiceChangePopup::OnClick_Kr() {
    isVoiceKr = true;
    isVoiceJp = false;
}

void UIVoiceChangePopup::OnClick_Jp() {
    isVoiceJp = true;
    isVoiceKr = false;
}

void UIVoiceChangePopup::OnClick_Ok() {
    // Both names are local copies taken before the popup closes, so nothing after SetActive(false)
    // reads the popup's members. Starting from "voicekr", a click on Japanese and then on Korean
    // puts the flags back to true and false, as they began.
    const std::string chosen = CFunc::SelectVoiceFromFlags(isVoiceKr, isVoiceJp);
    const std::string before = DefaultVoice;
    SetActive(false);
    if (chosen == before) return;
    if (StageManager* stage = Managers::CurrentStage())
        stage->OptionToStartLoading();
    else
        Debug::LogError("UIVoiceChangePopup: no stage manager to restart through the start-loading scene");
}

void UIVoiceChangePopup::OnClick_Exit() {
    SetActive(false);
}
