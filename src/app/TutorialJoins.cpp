// Where the rest of the client reaches the tutorial: the questions of the UI framework, the stage
// manager and the replies, the game events the replies and the battle report, the starts by id or
// by template name (the introduction before login, the console, the battle's tutorial command),
// the back key and the battle options' skip.
#include <optional>

#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UISelectedChar.h"
#include "flow/SceneFade.h"
#include "flow/StageManager.h"
#include "ui/widgets/sFade.h"
#include "data/ReplayDownload.h"
#include "data/UserDataBase.h"
#include "diagnostics/Debug.h"
#include "diagnostics/ShellSeams.h"
#include "core/TovGameOption.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "screens/formation/FormationLinks.h"
#include "screens/lobby/UIZoomPopup.h"
#include "screens/rating/UICharRanking.h"
#include "screens/shop/summon/UIGacha.h"
#include "screens/shop/summon/UIUSuggestionPopup.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "tutorial/TutorialController.h"
#include "tutorial/ReLoginStep.h"
#include "tutorial/GuidePopups.h"
#include "tutorial/TutorialPopups.h"
#include "tutorial/UITutorial.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"

namespace Tutorial {

namespace {

void StartById(int32_t id) {
    const auto row = UserDataBase::GetTutorialSequenceData(id);
    if (!row) {
        Debug::LogWarning("[Tutorial] no tutorial row " + std::to_string(id));
        return;
    }
    TutorialController::Inst()->TutorialStart(*row);
}

}  // namespace

void WireBackKey() {
    EscapeSender::Neighbours& esc = EscapeSender::neighbours();
    esc.tutorialOverlayActive = [] { return UITutorial::GetActive(); };
    esc.skipNoticeCancel = [] {
        if (!UISkipNoticePopup::GetActive()) return false;
        UISkipNoticePopup::GetInst()->OnClick_Cancel();
        return true;
    };
    // The spell guide, then the real-time battle guide, each closed through its exit.
    esc.tutorialGuides = [] {
        if (UICutSceneGuidePopup::GetActive()) {
            UICutSceneGuidePopup::GetInst()->OnClick_Exit();
            return true;
        }
        if (UIBmodeGuidePopup::GetActive()) {
            UIBmodeGuidePopup::GetInst()->OnClick_Exit();
            return true;
        }
        return false;
    };
    // The summon screen's own screens: the recommendation (unless a unit's detail is over it),
    // then the unit detail's zoom, its rating board and the detail itself.
    esc.tutorialGacha = [] {
        if (!UIGacha::GetInst()) return;
        UIChInfoShowPopup* detail = UIChInfoShowPopup::GetActive() ? UIChInfoShowPopup::GetInst() : nullptr;
        if (UIUSuggestionPopup* suggestion = UIUSuggestionPopup::GetInst(); suggestion && !detail) suggestion->OnClick_Exit();
        if (!detail) return;
        if (UIZoomPopup::GetActive()) {
            UIZoomPopup::GetInst()->OnClick_ZoomOut();
        } else if (UICharMarkingPopup::GetActive()) {
            UICharMarkingPopup::GetInst()->OnCloseClick();
        } else {
            detail->OnClick_Exit();
        }
    };
    esc.tutorialGuideExit = [] {
        UITutorial_Base* book = UITutorial_Base::GetActive() ? UITutorial_Base::GetInst() : nullptr;
        if (!book || !book->ExitShown()) return false;
        book->OnClick_Exit();
        return true;
    };
}

void WireHooks() {
    // The login reply kept for a re-login step.
    SocketManager::loginHooks().backupUserData = [](const SocketIOEvent& e) { ReLoginSequence::BackupUserData = e; };
    UIFrameworkHooks& ui = UIFrameworkHooks::Get();
    ui.isTutorial = [] { return TutorialController::IsTutorial(); };
    ui.isActTutorial = [] { return TutorialController::IsActTutorial(); };
    StageManager::Hooks& stage = StageManager::hooks();
    // A scene change takes the guide dialogue box with the scene's screens; the next scene's
    // first dialogue step makes a fresh one.
    // Events kept from the scene being left speak of screens that are gone: a wait of the next
    // scene (the lobby's return after a battle) must not end on the lobby shown before it.
    stage.destroyTutorialDialogue = [] {
        if (UITutorial::GetActive()) UITutorial::GetInst()->DestroyDialogue();
        if (TutorialGroup* g = TutorialController::RunningGroup()) g->waitActions.clear();
    };
    stage.isTutorial = [] { return TutorialController::IsTutorial(); };

    SocketRequestHooks& net = SocketRequestHooks::Get();
    net.tutorialWaitAction = [](int32_t action) { TutorialController::NextWaitSequence(static_cast<WaitAction>(action)); };
    net.tutorialNextSequence = [](int32_t action) {
        if (TutorialGroup* g = TutorialController::RunningGroup()) g->NextSequence(static_cast<TutorialAction>(action));
        // A save reply lets the next deferred save go out.
        if (action == static_cast<int32_t>(TutorialAction::SaveTutorial))
            if (TutorialController* c = TutorialController::Existing()) c->OnSaveReply();
    };
    net.isActTutorial = [] { return TutorialController::IsActTutorial(); };
    // The first two tutorials end in a battle: their save hides the selected-unit panel.
    net.hideSelectedChar = [] {
        if (::UISelectedChar::GetActive()) ::UISelectedChar::SetActive(false);
    };
    net.setTutorialSubCustomParam = [](int32_t check, int32_t param) {
        if (!TutorialController::IsSubCustomCheck(static_cast<EUtil::TutorialSubCustomCheck>(check))) return;
        if (TutorialGroup* g = TutorialController::RunningGroup()) g->SubCustomCheckParam = param;
    };
    net.currentTutorialId = []() -> std::optional<int32_t> {
        const TutorialController* c = TutorialController::Existing();
        if (!c || !c->CurrentTutorialData) return std::nullopt;
        return c->CurrentTutorialData->ID;
    };

    UI::neighbours().tutorialLobbyShown = [] { TutorialController::NextWaitSequence(WaitAction::LobbyMode); };
    SceneFade::hooks().tutorialLoadingImageIndex = []() -> std::optional<int32_t> {
        const TutorialController* c = TutorialController::Existing();
        const int32_t index = c ? c->GetLoadingImageIndex() : -1;
        if (index < 0) return std::nullopt;
        return index;
    };
    sFade::hooks().lastClearTutorialID = [] {
        const qoTables* t = RPro::LT();
        return t ? t->LastClearTutorialID : 0;
    };
    FormationLinks::Get().tutorialSubCustomParam = [](EUtil::TutorialSubCustomCheck check) -> std::optional<int32_t> {
        if (!TutorialController::IsSubCustomCheck(check)) return std::nullopt;
        return TutorialController::RunningGroup()->SubCustomCheckParam;
    };

    ReplayDownload::hooks().startTutorial = [](int32_t id) { StartById(id); };
    TovGameOption::hooks().startTutorial = [](int32_t id) { StartById(id); };
    ShellSeams::hooks().startTutorial = [](const std::string& name) { TutorialController::Inst()->TutorialStart(name); };

    WireBackKey();

    BattleClient::UIBattleOption::TutorialLinks& battle = BattleClient::UIBattleOption::tutorialLinks();
    battle.currentGroup = [](std::optional<BattleClient::TutorialSkipPopupInfo>& info) {
        TutorialGroup* g = TutorialController::RunningGroup();
        if (!g) return false;
        if (g->SkipPopupInfo) {
            BattleClient::TutorialSkipPopupInfo out;
            out.skipPopupType = static_cast<BattleClient::TutorialSkipPopupInfo::Kind>(g->SkipPopupInfo->skipPopupType);
            out.titleTip = g->SkipPopupInfo->titleTip;
            out.skipText = g->SkipPopupInfo->skipText;
            out.imagePath = g->SkipPopupInfo->imagePath;
            for (const auto& t : g->SkipPopupInfo->textInfos) out.textInfos.push_back(t.text);
            info = out;
        }
        return true;
    };
    battle.jumpSkipPoint = [] {
        if (TutorialGroup* g = TutorialController::RunningGroup()) g->JumpSkipPointSequence();
    };
    battle.openSkipNotice = [](const BattleClient::TutorialSkipPopupInfo& info, std::function<void()> onOk) {
        TutorialSkipPopupInfo in;
        in.skipPopupType = static_cast<TutorialSkipPopupInfo::SkipPopupType>(info.skipPopupType);
        in.titleTip = info.titleTip;
        in.skipText = info.skipText;
        in.imagePath = info.imagePath;
        for (const auto& t : info.textInfos) in.textInfos.push_back({t, {}});
        UISkipNoticePopup::SetActive(true, std::move(onOk), in);
    };
}

}  // namespace Tutorial
