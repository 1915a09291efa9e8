/*
 * Builds the loading screen and walks the start-up steps. OnStartAfter clears the old state and
 * raises bServerInfoStep; LateUpdate then watches the stage's flags for server info, terms and
 * loaded bundles, and starts each step's work once. A stage flag says that a step is due, and the
 * matching Is...Check member says that this screen has already handled it, so the two must be
 * reset together. The progress setters run beside this and change only the bars and the message
 * line.
 */
#include "screens/startup/startload/UILoad.h"

#include <string>
#include <utility>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/LocalSettingKeys.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "enums/SystemEnums.h"
#include "screens/startup/startload/UIClausePopup.h"
#include "data/CData.h"
#include "diagnostics/Debug.h"
#include "core/TovGameOption.h"
#include "engine/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/UILayout.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "core/NetUtil.h"
#include "net/WebApiManager.h"
#include "state/RPro.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UIPopupBase.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildUILoad(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 100);
    auto* load = root.AddComponent<UILoad>();
    Build::Texture(root, "Bg", 1280, 720, 0);
    GameObject* bar = Build::Child(root, "progressBar");
    bar->transform()->set_localPosition({0.0f, -300.0f, 0.0f});
    load->progressBar = bar;
    load->progressFore = Build::Slider(bar, "progressFore", 1000, 20, 1);
    load->progressFore_Total = Build::Slider(bar, "progressFore_Total", 1000, 20, 4);
    load->progressFore->set_value(0.0f);
    load->progressFore_Total->set_value(0.0f);
    load->progressCount = Build::Label(root, "progressCount", "", 24, 1000);
    load->progressCount->transform()->set_localPosition({0.0f, -270.0f, 0.0f});
    load->progressCountDetail = Build::Label(root, "progressCountDetail", "", 20, 1000);
    load->label_Ver = Build::Label(root, "label_Ver", "", 18);
    UILayout::Anchor(load->label_Ver, engine::ui::Pivot::TopLeft, {16.0f, -10.0f});
    load->uVer = Build::Label(root, "uVer", "", 18);
    // Entry 0 is the connecting message, shown at the start and for loading type 0. Entries 1 to 6
    // are drawn at random for the other types, so a new message belongs after the first, and the
    // range in SetProgressTextValue has to grow with the list.
    load->randomMsgs = {
        BuiltInText::Of("서버에 연결하고 있습니다.", "サーバーに接続しています。",
                        "Connecting to the server.", "正在連接伺服器。"),
        BuiltInText::Of("기사단이 출정을 준비하고 있습니다.", "騎士団が出撃の準備をしています。",
                        "The knights are getting ready to march.", "騎士團正在準備出征。"),
        BuiltInText::Of("전장의 지도를 펼치고 있습니다.", "戦場の地図を広げています。",
                        "Unrolling the map of the battlefield.", "正在展開戰場地圖。"),
        BuiltInText::Of("주문서를 정리하고 있습니다.", "呪文書を整理しています。", "Sorting the spell books.",
                        "正在整理咒文書。"),
        BuiltInText::Of("무기를 손질하고 있습니다.", "武器を手入れしています。", "Polishing the weapons.",
                        "正在保養武器。"),
        BuiltInText::Of("깃발을 올리고 있습니다.", "旗を掲げています。", "Raising the banners.",
                        "正在升起旗幟。"),
        BuiltInText::Of("곧 모험이 시작됩니다.", "まもなく冒険が始まります。",
                        "The adventure begins shortly.", "冒險即將開始。"),
    };
    load->videoMsg = BuiltInText::Of("영상을 준비하고 있습니다.", "映像を準備しています。",
                                     "Preparing the video.", "正在準備影片。");
}

TOV_UI_BUILTIN_TEMPLATE(UILoad, std::string(UILoad::kBuiltInPath), BuildUILoad);

// A null message becomes an empty text, which lets callers pass the result of Message on
// unchecked.
std::string MessageText(const BuiltInText* text, engine::SystemLanguage language) {
    return text ? text->Get(language) : std::string();
}

}  // namespace

// ---- static operations ----------------------------------------------------------------------------

void UILoad::Create() {
    GameObject* obj = UIPopupBase_::InstantiateNamed(kBuiltInPath, "UILoad");
    UIPopupBase_::AttachUnderUIChild(obj);
}

void UILoad::SetEnable(bool bEnable) {
    if (UILoad* inst = Inst()) inst->set_enabled(bEnable);
}

// Clears the stage's flags and then the latches of the three steps. With a latch left set,
// LateUpdate would ignore that step when its flag is raised again.
void UILoad::tLoadFlagReset() {
    StartLoading::ClearStepFlags();
    if (UILoad* inst = GetInst()) {
        inst->IsBundleCheck = false;
        inst->IsServerInfoCheck = false;
        inst->IsClauseCheck = false;
    }
}

// ---- progress display -----------------------------------------------------------------------------------

const BuiltInText* UILoad::Message(size_t index) const {
    // An index past the end gives null instead of reading outside the list, which also covers a
    // list left empty.
    return index < randomMsgs.size() ? &randomMsgs[index] : nullptr;
}

void UILoad::SetProgressValue(float current) {
    // The bar is full at 0.8, so a current of 0.2 fills a quarter of it.
    if (auto* bar = progressFore.get()) bar->set_value(current / 0.8f);
}

void UILoad::SetProgressValue_Total(float current, float max) {
    if (max <= 0.0f) return;  // nothing to show a fraction of
    // Shows the plain share: 3 of 12 sets the bar to 0.25. When max is zero or below, the bar
    // keeps its last value.
    if (auto* bar = progressFore_Total.get()) bar->set_value(current / max);
}

void UILoad::SetProgressTextValue(int32_t loadingType, float current, float max) {
    // Each call for a type other than 0 draws again, so the sentence can change with every
    // progress update. Should the draw ever give 7, Message returns null and only the counts are
    // shown.
    const BuiltInText* msg = loadingType == 0 ? Message(0) : Message(static_cast<size_t>(CFunc::Range(1, 7)));
    SetProgressValue_Total(current, max);
    if (auto* label = progressCount.get())
        label->set_text(base::CsFormat::Format("{0} ({1}/{2})", MessageText(msg, language), current, max));
}

void UILoad::SetVideoMessage() {
    // Replaces the whole line, counts included, until SetProgressTextValue writes it again.
    if (auto* label = progressCount.get()) label->set_text(videoMsg.Get(language));
}

// ---- life -------------------------------------------------------------------------------------------------

void UILoad::OnDisableAfter() {}

void UILoad::OnStartAfter() {
    // The latches must be down before bServerInfoStep goes up below, or LateUpdate would take the
    // server step as done and never send its request.
    IsServerInfoCheck = false;
    IsClauseCheck = false;
    IsBundleCheck = false;
    IsBundleAndSkipOn = false;
    StartLoading::ClearStepFlags();
    StageManager* stage = Managers::CurrentStage();
    if (stage) stage->currentSceneType = EUtil::SceneType::StartLoading;
    language = StartLoading::ApplyUserLanguage();
    CFunc::GetSelectVoice();
    const StartLoadingHooks& hooks = StartLoadingHooks::Get();
    if (auto* label = label_Ver.get()) {
        // The hook may be unset; the label then starts with "_cv" and the client version.
        const std::string ver = hooks.verInfo ? hooks.verInfo() : std::string();
        label->set_text(base::CsFormat::Format("{0}_cv{1}", ver, NetUtil::ClientVersion));
    }
    // Needs the language chosen above, so it cannot move ahead of ApplyUserLanguage.
    if (auto* label = progressCount.get()) label->set_text(MessageText(Message(0), language));
    if (stage) stage->bServerInfoStep = true;
    if (hooks.analytics) hooks.analytics("af_AppStart", {});
    // True once the start tutorial has been skipped through UIBundlePopup, which writes this key.
    // It stops the last block of LateUpdate; a key never written reads as false.
    IsStartTutoCheck = CFunc::GetLocalMemoryBool(CData::StartTutoLocalKey, false);
    // A settings store that keeps nothing (read-only, or not to be opened or made) is told at
    // the start: the game goes on, but every setting is lost when it ends.
    if (engine::PlayerPrefs::SaveRefused() && Managers::IsInstance())
        UICommonMassagePopup::SetActive(true,
                                        Managers::I()->GetFirstDirectLocalizeList(kSettingsNotSavedKey));
}

// The terms step: agreed terms go on to the bundle download, otherwise the terms popup opens
// (its flow ends in the language popup, whose OK stores the agreement and downloads).
void UILoad::InitClause() {
    WebApiManager* web = Managers::I()->WebMgr();
    // A missing key and a value other than "true" both count as not agreed and lead to the popup.
    const bool agreed = engine::PlayerPrefs::HasKey(LocalSettingKeys::Clause) &&
                        engine::PlayerPrefs::GetString(LocalSettingKeys::Clause) == "true";
    if (agreed) {
        if (web) web->SetBundleDownLoad();
    } else {
        UIClausePopup::SetActive(true);
    }
}

void UILoad::LateUpdate() {
    StageManager* stage = Managers::CurrentStage();
    // Without a current stage there are no flags to read, so all the steps wait for a later frame.
    if (!stage) return;
    const StartLoadingHooks& hooks = StartLoadingHooks::Get();
    WebApiManager* web = Managers::I()->WebMgr();

    if (stage->bServerInfoStep && !IsServerInfoCheck) {
        // Set before the work starts, so the request goes out once although the flag stays up in
        // later frames.
        IsServerInfoCheck = true;
        qoDB::mgr::ins().InitMyData();
        if (web) web->InitInfoPost();
    }

    // UIClause raises this flag too, after storing the agreement, and InitClause then goes
    // directly to the download.
    if (stage->bClauseStep && !IsClauseCheck) {
        IsClauseCheck = true;
        InitClause();
    }

    if (stage->bBundleLoadedStep) {
        if (!IsBundleCheck) {
            IsBundleCheck = true;
            if (GameObject* bar = progressBar.get()) bar->SetActive(false);
            // It hangs under the bar hidden just above; switching it off itself keeps it hidden
            // even if the bar is shown again.
            if (auto* total = progressFore_Total.get()) total->gameObject()->SetActive(false);
        }
        // Has its own latch, apart from IsBundleCheck, because the video may start some frames
        // after the bundles are loaded. The question is asked each frame until it does.
        if (!IsBundleAndSkipOn && hooks.isVideoPlay && hooks.isVideoPlay()) {
            IsBundleAndSkipOn = true;
            if (hooks.videoSkipBtnOn) hooks.videoSkipBtnOn();
        }
    }

    // Independent of the bundle step: the skip button is offered once when the battle cut scene is
    // enabled, the tutorial is not yet marked as done and the hook reports it ready. The hook is
    // tested before it is called, and it is not asked at all once either latch is set.
    const TovGameOption* option = TovGameOption::Inst();
    if (option && option->PlayBattleCutScene && !IsStartTutoCheck && !IsStartTutoSkilCheck &&
        hooks.isStartTutorialReady && hooks.isStartTutorialReady()) {
        IsStartTutoSkilCheck = true;
        if (hooks.videoSkipBtnOn) hooks.videoSkipBtnOn();
    }
}
