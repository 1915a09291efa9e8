/*
 * Builds the download overlay and drives it from the stage's loading flags. OnStartAfter resets
 * the step flags, picks the language and raises bServerInfoStep; the static progress setters then
 * fill the labels and the bar while the bundles load. LateUpdate polls bBundleLoadedStep and, once
 * it is up, hides the display, the skip button and the touch blocker. The skip button is the other
 * way out: it remembers that the tutorial was dealt with, closes the overlay and goes to the
 * title.
 */
#include "screens/startup/startload/UIBundlePopup.h"

#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "enums/SystemEnums.h"
#include "screens/startup/startload/StartLoading.h"
#include "data/CData.h"
#include "data/ReadDataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/Fonts.h"
#include "ui/framework/UILayout.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UIPopupBase.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildBundlePopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 950);
    // Added before the parts, because each part is stored in one of its references and the skip
    // button is bound to it.
    auto* popup = root.AddComponent<UIBundlePopup>();
    // Blocks touches to the tutorial below while the bundles download.
    GameObject* blocker = Build::Widget(root, "coliderObj", 4000, 4000, 0)->gameObject();
    Build::Collider(blocker);
    popup->coliderObj = blocker;
    GameObject* download = Build::Child(root, "downLoad");
    download->transform()->set_localPosition({0.0f, -300.0f, 0.0f});
    popup->downLoad = download;
    popup->progressFore_Total = Build::Slider(download, "progressFore_Total", 1000, 20, 2);
    popup->progressFore_Total->set_value(0.0f);
    // "2/6" above the bar's left end, the percentage above its right end.
    popup->progressCount = Build::Label(download, "progressCount", "", 22);
    popup->progressPercent = Build::Label(download, "progressPercent", "", 22);
    // The bar is 1000 wide around x = 0, so its ends lie at -500 and 500. The mark is fitted to 20
    // and ends at 500, which leaves the figure to end at 479, one unit short of it. A change to
    // the bar's width has to be carried into these offsets.
    UILayout::Anchor(popup->progressCount, engine::ui::Pivot::BottomLeft, {-500.0f, 14.0f}, {}, {});
    // The figure ends just before its "%" mark, which closes the bar's right end.
    UILayout::Anchor(popup->progressPercent, engine::ui::Pivot::BottomRight, {479.0f, 14.0f}, {}, {});
    UILayout::Anchor(UILayout::FitLabel(Build::Label(download, "progressPercentMark", "%", 22), 20),
                     engine::ui::Pivot::BottomRight, {500.0f, 14.0f}, {}, {});
    // What the percentage counts, in the stored language: the text tables are not loaded yet.
    engine::ui::UILabel* caption = Build::Label(download, "progressCaption", "Downloading", 22);
    auto* words = caption->gameObject()->AddComponent<UIDirectLocalize>();
    words->English = "Downloading";
    words->Japanese = "ダウンロード中";
    words->Korean = "다운로드 중";
    words->ChineseSimplified = "下载中";
    words->ChineseTraditional = "下載中";
    words->Thai = "กำลังดาวน์โหลด";
    words->Indonesian = "Mengunduh";
    UILayout::Anchor(UILayout::FitLabel(caption, 220), engine::ui::Pivot::BottomRight, {440.0f, 14.0f}, {}, {});
    engine::ui::UIButton* skip = Build::Button(root, "skipBtn", "SKIP", 160, 60, 3);
    // At the right end above the bar, clear of the title's corner buttons.
    UILayout::Place(skip, {540.0f, -230.0f, 0.0f});
    skip->onClick.push_back({popup, &UIBundlePopup::OnClick_SkipBtn});
    popup->skipBtn = skip->gameObject();
}

TOV_UI_BUILTIN_TEMPLATE(UIBundlePopup, std::string(UIBundlePopup::kBuiltInPath), BuildBundlePopup);

// Does nothing for an empty reference, so the parts can be hidden in any combination and more than
// once.
void Hide(const engine::Ref<GameObject>& obj) {
    if (GameObject* go = obj.get()) go->SetActive(false);
}

}  // namespace

void UIBundlePopup::Create() {
    GameObject* obj = UIPopupBase_::InstantiateNamed(kBuiltInPath, "UIBundlePopup");
    if (!obj) return;
    // Attached first: the local position and scale set below are relative to the parent, so they
    // put the overlay at the tutorial node's origin at its normal size.
    SceneUI::UITutorialAttach(obj);
    obj->transform()->set_localPosition(engine::Vector3::zero());
    obj->transform()->set_localScale(engine::Vector3::one());
}

void UIBundlePopup::SetEnable(bool bEnable) {
    if (UIBundlePopup* popup = Inst()) popup->set_enabled(bEnable);
}

void UIBundlePopup::SetProgressTextValue(int32_t current, int32_t max) {
    UIBundlePopup* popup = GetInst();
    if (!popup) return;
    // The count starts at 1, so a call with 0 before the first bundle still reads as the first one
    // in progress.
    const int32_t shown = current > 1 ? current : 1;
    // No bundle count yet reads as nothing done rather than a division by zero.
    const int32_t percent = max > 0 ? static_cast<int32_t>(static_cast<double>(shown - 1) / max * 100.0) : 0;
    if (auto* label = popup->progressCount.get())
        label->set_text(base::CsFormat::Format("{0}/{1}", shown, max));
    if (auto* label = popup->progressPercent.get()) label->set_text(base::CsFormat::Format("{0}", percent));
}

void UIBundlePopup::SetProgressValue_Total(float fraction) {
    UIBundlePopup* popup = GetInst();
    if (!popup) return;
    // A fraction of 0.8 fills the bar, so 0.4 shows as half. UILoad::SetProgressValue uses the
    // same scale.
    if (auto* bar = popup->progressFore_Total.get()) bar->set_value(fraction / 0.8f);
}

void UIBundlePopup::SetColiderEnable(bool bEnable) {
    if (GameObject* go = coliderObj.get()) go->SetActive(bEnable);
}

void UIBundlePopup::SetUIClose() {
    Hide(skipBtn);
    Hide(downLoad);
}

void UIBundlePopup::tLoadFlagReset() {
    StartLoading::ClearStepFlags();
    IsBundleCheck = false;
}

void UIBundlePopup::OnClick_SkipBtn() {
    StageManager* stage = Managers::CurrentStage();
    const StartLoadingHooks& hooks = StartLoadingHooks::Get();
    // The cut scene's cleanup runs only while one is active, and it comes before the close and the
    // scene change below. Each hook is tested first because it may be unset.
    if (hooks.cutSceneActive && hooks.cutSceneActive()) {
        if (stage) stage->CoredSceneLoadingSkip();
        if (hooks.skipFirstTutoAll) hooks.skipFirstTutoAll();
        if (hooks.clearGameLogic) hooks.clearGameLogic();
    }
    // UILoad::OnStartAfter reads this key back into IsStartTutoCheck, which keeps its LateUpdate
    // from offering the start tutorial's skip button again.
    CFunc::SetLocalMemoryBool(CData::StartTutoLocalKey, true);
    ReadDataManager::isFirstTutorial = false;
    SetActive(false);
    if (stage) stage->GotoTitle();
}

void UIBundlePopup::OnDisableAfter() {}

void UIBundlePopup::OnStartAfter() {
    IsBundleCheck = false;
    StartLoading::ClearStepFlags();
    StageManager* stage = Managers::CurrentStage();
    if (stage) stage->currentSceneType = EUtil::SceneType::StartLoading;
    language = StartLoading::ApplyUserLanguage();
    CFunc::GetSelectVoice();
    // Raised last, so whatever reacts to the flag finds the step flags reset and the language
    // applied.
    if (stage) stage->bServerInfoStep = true;
}

void UIBundlePopup::LateUpdate() {
    StageManager* stage = Managers::CurrentStage();
    // IsBundleCheck is the once-only latch: the loaded flag stays up over many frames, and without
    // the latch the hook would be called in each of them.
    if (!stage || !stage->bBundleLoadedStep || IsBundleCheck) return;
    IsBundleCheck = true;
    if (!ReadDataManager::isFirstTutorial) {
        if (const auto& hook = StartLoadingHooks::Get().videoSkipBtnOn) hook();
    }
    Hide(downLoad);
    Hide(skipBtn);
    Hide(coliderObj);
}
