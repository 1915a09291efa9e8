/*
 * Asks the player to accept a download of a given size, then either runs the caller's callback or
 * quits the game. SetActive stores the callback and the byte count on the single popup instance,
 * which Create makes from the template built here. The texts are filled when the popup starts, or
 * at once if it has already started. The title effects are switched off when it starts and back on
 * when it is disabled.
 */
#include "screens/startup/startload/UIAssetPopup.h"

#include <string>
#include <utility>

#include "base/CSharpMath.h"
#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/CFunc_SettingMirrors.h"
#include "diagnostics/Debug.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UIPopupBase.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildAssetPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 900);
    auto* popup = root.AddComponent<UIAssetPopup>();
    Build::Sprite(root, "BG", "popup_bg", 800, 480, 0);
    popup->TextTitle = Build::Label(root, "TextTitle", "Additional data download", 30, 700);
    popup->TextTitle->transform()->set_localPosition({0.0f, 170.0f, 0.0f});
    popup->label_Mb = Build::Label(root, "label_Mb", "", 26);
    popup->label_Mb->transform()->set_localPosition({0.0f, 110.0f, 0.0f});
    // The three lines of the notice, one under the other, clear of the middle where the start's
    // toasts show.
    popup->Desc1 = Build::Label(root, "Desc1", "Game data must be downloaded to play.", 22, 700);
    popup->Desc1->transform()->set_localPosition({0.0f, 70.0f, 0.0f});
    popup->Desc2 = Build::Label(root, "Desc2", "A Wi-Fi connection is recommended.", 22, 700);
    popup->Desc2->transform()->set_localPosition({0.0f, -60.0f, 0.0f});
    popup->Desc3 = Build::Label(root, "Desc3", "Quitting now ends the game.", 22, 700);
    popup->Desc3->transform()->set_localPosition({0.0f, -100.0f, 0.0f});
    engine::ui::UIButton* yes = Build::Button(root, "btn_Yes", "Download");
    yes->transform()->set_localPosition({120.0f, -180.0f, 0.0f});
    popup->TextYes = yes->GetComponentInChildren<engine::ui::UILabel>();
    yes->onClick.push_back({popup, &UIAssetPopup::OnBtnClick});
    engine::ui::UIButton* exit = Build::Button(root, "btn_Exit", "Quit");
    exit->transform()->set_localPosition({-120.0f, -180.0f, 0.0f});
    exit->onClick.push_back({popup, &UIAssetPopup::OnClick_GameExit});
    // Only the part in brackets varies: ApplyTexts puts the size text into {0}, so 5,242,880 bytes
    // in English gives "Download additional data (5MB)". Languages without an entry here use the
    // English line.
    popup->directLocalize.Korean = "추가 데이터 다운로드 ({0})";
    popup->directLocalize.Japanese = "追加データのダウンロード ({0})";
    popup->directLocalize.English = "Download additional data ({0})";
    popup->directLocalize.ChineseTraditional = "下載追加資料 ({0})";
}

TOV_UI_BUILTIN_TEMPLATE(UIAssetPopup, std::string(UIAssetPopup::kBuiltInPath), BuildAssetPopup);

}  // namespace

void UIAssetPopup::Create() {
    GameObject* obj = UIPopupBase_::InstantiateNamed(kBuiltInPath, "UIAssetPopup");
    if (!obj) return;
    SceneUI::UIChildAttach(obj);
    // Set after the attach because local position and scale are relative to the parent.
    obj->transform()->set_localPosition({0.0f, 0.0f, -10.0f});
    obj->transform()->set_localScale(engine::Vector3::one());
}

void UIAssetPopup::SetActive(bool bActive, std::function<void()> callback, float size) {
    // Hiding leaves callback_Yes and the size as they were; the next showing overwrites both.
    if (!bActive) {
        UIPopupBase::SetActive(false);
        return;
    }
    UIAssetPopup* popup = Inst();
    if (!popup) return;
    popup->callback_Yes = std::move(callback);
    // Holds bytes despite its name; SizeText and ApplyTexts divide it down themselves, so passing
    // megabytes would show a far too small size.
    popup->downloadMb = size;
    // A popup that has already started shows the new size at once.
    if (popup->started_) popup->ApplyTexts();
}

std::string UIAssetPopup::SizeText(float bytes) {
    const float mb = bytes / 1024.0f / 1024.0f;
    // The limit is strict: exactly 1,048,576 bytes is 1.0 and shows as "1024KB", while 1,572,864
    // bytes shows as "1.5MB". Halves round to the even digit, so 128 bytes (0.125 KB) becomes
    // "0.12KB".
    if (mb > 1.0f) return base::CsFormat::Format("{0}MB", base::RoundHalfEven(static_cast<double>(mb), 2));
    return base::CsFormat::Format("{0}KB", base::RoundHalfEven(static_cast<double>(bytes / 1024.0f), 2));
}

void UIAssetPopup::ApplyTexts() {
    const float mb = downloadMb / 1024.0f / 1024.0f;
    const std::string size = SizeText(downloadMb);
    if (mb > 1.0f)
        Debug::Log("Initialize!!!! : " + base::CsFormat::ToString(base::CsFormat::Arg(
                                             base::RoundHalfEven(static_cast<double>(mb), 2))),
                   DLogType::Log);
    if (auto* label = label_Mb.get()) label->set_text(size);
    if (!hasDirectLocalize) return;
    if (auto* title = TextTitle.get()) {
        // A format string that cannot be read is logged and the title keeps its previous text, so
        // a bad translation does not stop the popup; label_Mb already has the size by then.
        try {
            title->set_text(base::CsFormat::Format(directLocalize.Get(CFunc::Mirror.Selectlanguage), size));
        } catch (const std::exception& e) {
            Debug::LogError(std::string("UIAssetPopup : the title format does not read : ") + e.what());
        }
    }
}

void UIAssetPopup::OnBtnClick() {
    // The callback is moved out and cleared before the popup closes, then run last. This way it
    // can open the popup again with a new callback without that one being wiped, and a second
    // press finds nothing to run. The explicit null is needed because a moved-from std::function
    // has no guaranteed state.
    std::function<void()> callback = std::move(callback_Yes);
    callback_Yes = nullptr;
    SetActive(false);
    if (callback) callback();
}

void UIAssetPopup::OnClick_GameExit() {
    // The stored callback is not run on this path, so quitting does not start the download.
    SetActive(false);
    engine::Application::Quit();
}

void UIAssetPopup::OnDisableAfter() {
    CFunc::TitleVfxEnable(true);
}

void UIAssetPopup::OnStartAfter() {
    // From here on SetActive refreshes the texts itself. The first opening sets the size before
    // this runs, and the ApplyTexts call below shows it.
    started_ = true;
    CFunc::TitleVfxEnable(false);
    ApplyTexts();
}
