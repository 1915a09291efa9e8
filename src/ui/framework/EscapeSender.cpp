/*
 * Decides what one press of the back key does. Update reads the key and HandleBackKey walks a
 * fixed ladder of checks, most of them hooks filled in from outside, until one keeps the press;
 * what is left goes to the registered receiver with the greatest depth, whose screen is closed.
 * Receivers live in the list of the sender that Inst returns, the last enabled one. Since hooks
 * and popups can destroy objects in mid-walk, senders and receivers are held through Refs and
 * tested again before use.
 */
#include "ui/framework/EscapeSender.h"

#include <algorithm>
#include <string>

#include "core/CFunc.h"
#include "core/CFunc_HandOver.h"
#include "core/CFunc_LinkFlags.h"
#include "core/CFunc_ScreenFlags.h"
#include "core/HookRegistry.h"
#include "enums/UiEnums.h"
#include "diagnostics/Debug.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UICommonPopup1.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UIGameEndAskPopup.h"
#include "ui/framework/UINetworkPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UIPopupBase.h"

namespace {

// The enabled senders in the order they were enabled; the last one serves.
std::vector<engine::Ref<EscapeSender>>& Senders() {
    static std::vector<engine::Ref<EscapeSender>> senders;
    return senders;
}

// The device's back key arrives as the escape key.
bool ToolkitBackKeyDown() {
    return engine::Input::GetKeyDown(engine::KeyCode::Escape);
}

bool InScene(std::string_view name) {
    return engine::SceneManager::GetActiveScene().name() == name;
}

// The message box's exit, when it is open.
bool PressCommonPopupExit() {
    // An open box counts as having taken the key even when no instance is there to press.
    if (!UICommonPopup::GetActive()) return false;
    if (UICommonPopup* box = UICommonPopup::GetInst()) box->OnClick_Exit();
    return true;
}

}  // namespace

// ---- EscapeReceiver --------------------------------------------------------------------------------

void EscapeReceiver::Start() {
    Debug::Log(ColorString::OrangeString("EscapeReceiver =>" + std::to_string(nDepth)), DLogType::Log);
    Debug::Log(ColorString::OrangeString("EscapeReceiver =>" + name()), DLogType::Log);
}

// ---- EscapeSender --------------------------------------------------------------------------------------

EscapeSender::Neighbours& EscapeSender::neighbours() {
    static Neighbours n;
    return n;
}

EscapeSender::Checks& EscapeSender::checks() {
    static Checks c;
    return c;
}

EscapeSender* EscapeSender::Inst() {
    // Dead entries are trimmed from the back only, just far enough to find a living sender; others
    // wait for OnDisable.
    auto& senders = Senders();
    while (!senders.empty() && !senders.back()) senders.pop_back();
    return senders.empty() ? nullptr : senders.back().get();
}

void EscapeSender::OnEnable() {
    // A sender that is disabled and enabled again goes to the back of the list and so becomes the
    // serving one.
    Senders().emplace_back(this);
}

void EscapeSender::OnDisable() {
    // A second sender that goes away (a duplicate UI root) leaves the first one serving.
    auto& senders = Senders();
    // Sweeps out dead entries along with this sender's own; erase hands back the next position, so
    // the iterator advances only when nothing was removed.
    for (auto it = senders.begin(); it != senders.end();) {
        if (!*it || it->get() == this)
            it = senders.erase(it);
        else
            ++it;
    }
}

void EscapeSender::Start() {}

// Registers with the serving sender and does nothing when there is none. Duplicates are refused,
// because DeleteReceiver removes just the first match and a second entry would linger.
void EscapeSender::AddReceiver(EscapeReceiver* recv) {
    EscapeSender* s = Inst();
    if (!s || !recv) return;
    for (const auto& r : s->_listReceiver)
        if (r.get() == recv) return;
    s->_listReceiver.emplace_back(recv);
}

void EscapeSender::DeleteReceiver(EscapeReceiver* recv) {
    EscapeSender* s = Inst();
    if (!s || !recv) return;
    auto& list = s->_listReceiver;
    auto it = std::find_if(list.begin(), list.end(),
                           [recv](const engine::Ref<EscapeReceiver>& r) { return r.get() == recv; });
    if (it != list.end()) list.erase(it);
}

void EscapeSender::OnQuit() {
    engine::Application::Quit();
}

void EscapeSender::ClearReceiver() {
    // Every receiver goes: take the list first, since each destroyed screen removes its own
    // receiver while the walk runs.
    std::vector<engine::Ref<EscapeReceiver>> all = _listReceiver;
    for (auto& r : all) {
        // Tested for each entry, since destroying an earlier screen may have taken this receiver
        // with it.
        if (EscapeReceiver* recv = r.get()) engine::Object::DestroyImmediate(recv->gameObject());
    }
}

void EscapeSender::CheckLevelUp_Direction() {
    if (UIFrameworkHooks::IsTutorial()) return;
    if (checks().levelUpReward) checks().levelUpReward();
}

void EscapeSender::CheckUpGradeCh_Direction() {
    if (UIFrameworkHooks::IsTutorial()) return;
    if (checks().upGradeChClose) checks().upGradeChClose();
}

void EscapeSender::CheckUpGradeSkill_Direction() {
    if (UIFrameworkHooks::IsTutorial()) return;
    if (checks().upGradeSkillClose) checks().upGradeSkillClose();
}

// The legacy inventory open in sell mode leaves sell mode and keeps the key.
bool EscapeSender::CheckUIInventory() {
    return HookRegistry::Ask(neighbours().inventorySellModeExit);
}

bool EscapeSender::IsCheckDrag() {
    return HookRegistry::Ask(checks().resetDraggedSlot);
}

void EscapeSender::Update() {
    // Cleared before any early return, so the selection lasts only until the next Update.
    m_SelectPenel.reset();
    if (CFunc::Link.IsUINotTouch) return;
    const auto& keyHook = neighbours().backKeyDown;
    // A hook that is set replaces the toolkit's key reading; the two are not combined.
    const bool down = keyHook ? keyHook() : ToolkitBackKeyDown();
    if (!down) return;
    HandleBackKey();
}

void EscapeSender::AskQuit() {
    // The quit box may outlive this sender, so its answer goes through a Ref and does nothing once
    // the sender is gone.
    engine::Ref<EscapeSender> self(this);
    UIGameEndAskPopup::SetActive(
        true,
        [self] {
            if (EscapeSender* s = self.get()) s->OnQuit();
        },
        nullptr);
}

// The message box is tried before the story log. The log's answer is dropped because both callers
// end the press in either case.
void EscapeSender::CutSceneKey() {
    if (PressCommonPopupExit()) return;
    (void)HookRegistry::Ask(neighbours().storyLogExit);
}

// The comparison is strict and starts from 0: a receiver at depth 0 or below is never chosen, and
// among equals the earliest in the list wins. Depths 5, 8, 8 give the second entry.
EscapeReceiver* EscapeSender::ChooseReceiver() const {
    EscapeReceiver* best = nullptr;
    int32_t bestDepth = 0;
    for (const auto& r : _listReceiver) {
        EscapeReceiver* recv = r.get();
        if (recv && recv->nDepth > bestDepth) {
            best = recv;
            bestDepth = recv->nDepth;
        }
    }
    return best;
}

// The order of the checks is the priority: each return ends the press, so moving a check changes
// which screen wins when several are open.
void EscapeSender::HandleBackKey() {
    const Neighbours& n = neighbours();
    if (!UIFrameworkHooks::StageManagerExists()) return;
    // Hooks below may close screens and destroy objects, this sender's included.
    engine::Ref<EscapeSender> self(this);

    // The first scene shows the start-loading screen too: its terms and language are answered
    // alike, and with nothing open there the key asks to quit with the start-loading box.
    const bool startLoading = InScene(CFunc::StartLoadingSceneName) || InScene(CFunc::FirstSceneName);
    const bool title = InScene(CFunc::StartSceneName);

    // Start-loading: the terms and language popups answer with a reminder.
    if (startLoading) {
        auto remind = [](std::string_view key) {
            // A reminder already showing is not opened again, yet the caller still ends the press.
            if (UICommonMassagePopup::GetActive()) return;
            std::string text;
            if (const auto& hook = UIFrameworkHooks::Get().firstDirectLocalize) text = hook(key);
            UICommonMassagePopup::SetActive(true, text);
        };
        if (HookRegistry::Ask(n.clausePopupOpen)) {
            remind("Txt_GamePlay_Clause_Agree");
            return;
        }
        if (HookRegistry::Ask(n.languagePopupOpen)) {
            remind("Txt_GamePlay_Language_Choice");
            return;
        }
    }

    if (HookRegistry::Ask(n.tutorialGuideExit)) return;

    // During scene loading only a playing cut scene lets the press go on. If neither the message
    // box nor the story log takes it, the walk continues with the checks below.
    if (UIFrameworkHooks::IsSceneLoading()) {
        if (!HookRegistry::Ask(n.isPlayingCutScene)) return;
        if (PressCommonPopupExit()) return;
        if (HookRegistry::Ask(n.cutSceneActive) && HookRegistry::Ask(n.storyLogExit)) return;
    }

    if (HookRegistry::Ask(n.slimeTowerOpen)) return;
    if (CFunc::ScreenState.IsSlotPlay && HookRegistry::Ask(n.eventOrSlotMachineOpen)) return;

    // A press while the quit question is open dismisses the question instead of asking again.
    if (UIGameEndAskPopup::GetActive()) {
        if (UIGameEndAskPopup* ask = UIGameEndAskPopup::GetInst()) ask->OnClick_Exit();
        return;
    }

    if (HookRegistry::Ask(n.pvpMatchingPanel)) return;

    if (UINetworkPopup::GetActive()) {
        UINetworkPopup* net = UINetworkPopup::GetInst();
        // A note of this type closes itself and has no button to press, so it holds the key; other
        // types let the press pass on.
        if (net && net->popupType == EUtil::COMMONPOPUP_TYPE::NOTI) return;
    }

    if (HookRegistry::Ask(n.assetPopupButton)) return;
    if (HookRegistry::Ask(n.languageScreenButton)) return;

    if (startLoading && HookRegistry::Ask(n.clauseSkip)) return;

    if (title) {
        if (!PressCommonPopupExit()) {
            if (HookRegistry::Ask(n.titleAccountPanel)) return;
        }
    }
    // The steps above may have destroyed this sender, and member functions are called from here
    // on.
    if (!self) return;

    // Every path in this block returns, so during a tutorial no receiver is closed and no quit
    // question is reached.
    if (UIFrameworkHooks::IsTutorial()) {
        if (HookRegistry::Ask(n.cutSceneActive)) {
            CutSceneKey();
            return;
        }
        if (HookRegistry::Ask(n.skipNoticeCancel)) return;
        if (PressCommonPopupExit()) return;
        if (HookRegistry::Ask(n.tutorialGuides)) return;
        if (n.tutorialGacha) n.tutorialGacha();
        return;
    }

    // Presentations still due keep the key.
    if (CFunc::HandOver.DirectionBoxId != 0) return;
    // Waiting ids alone do not hold the key; the presentation that would show them must exist too.
    if (!CFunc::HandOver.UnitNewIds.empty() && HookRegistry::Ask(n.unitUpgradePresentationExists)) return;
    if (!CFunc::HandOver.SkillNewIds.empty() && HookRegistry::Ask(n.skillUpgradePresentationExists)) return;
    if (HookRegistry::Ask(n.unitUpgradePresentationActive)) return;
    if (HookRegistry::Ask(n.skillUpgradePresentationActive)) return;
    if (CheckUIInventory()) return;

    if (HookRegistry::Ask(n.battleResultExit)) return;

    // Battle also ends the press on every path, with the pause hook as its last step.
    if (HookRegistry::Ask(n.isBattleMode)) {
        if (HookRegistry::Ask(n.battleKeepsKey)) return;
        if (HookRegistry::Ask(n.cutSceneActive)) {
            CutSceneKey();
            return;
        }
        if (HookRegistry::Ask(n.skipNoticeCancel)) return;
        PressCommonPopupExit();
        if (n.battlePause) n.battlePause();
        return;
    }

    if (HookRegistry::Ask(n.battleLogHide)) return;
    if (HookRegistry::Ask(n.cutSceneActive)) {
        // The story log is closed first; skipping the story is tried only when the log did not
        // take the key.
        if (!HookRegistry::Ask(n.storyLogExit)) (void)HookRegistry::Ask(n.storySkip);
        return;
    }
    // Tested again because more hooks have run and the receiver list is a member.
    if (!self) return;

    // Quitting is offered only when no receiver is registered. Outside the scenes handled here the
    // walk falls through, and ChooseReceiver finds nothing in the empty list.
    if (_listReceiver.empty()) {
        if (HookRegistry::Ask(n.tutorialOverlayActive)) return;
        if (title) {
            AskQuit();
            return;
        }
        if (startLoading) {
            UICommonPopup1::SetActive(
                true,
                [self] {
                    if (EscapeSender* s = self.get()) s->OnQuit();
                },
                nullptr, EUtil::COMMONPOPUP_TYPE::YESNO,
                UICommonPopup1::COMMONPOPUP1_LOCALIZE_TYPE::CONFIRM_QUIT_GAME,
                EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
            return;
        }
        if (InScene(CFunc::LobbySceneName)) {
            if (HookRegistry::Ask(n.lobbyGoodsInfoClose)) return;
            // In the lobby the quit question needs the bottom bar to exist; without it the press
            // has no effect.
            if (HookRegistry::Ask(n.lobbyBottomBarExists)) {
                AskQuit();
                return;
            }
        }
    }

    EscapeReceiver* recv = ChooseReceiver();
    // Only the chosen receiver is considered: when its object is hidden the press ends here and no
    // lower one is tried.
    if (!recv || !recv->gameObject()->activeInHierarchy()) return;
    m_SelectPenel = recv;
    engine::GameObject* obj = recv->gameObject();
    if (UIPopupBase_* screen = obj->GetComponent<UIPopupBase_>()) {
        // EscapeCloseEvent can destroy the screen and its receiver, so the pointer is read back
        // through this Ref. A false answer stops here, before the receiver is taken off the list.
        engine::Ref<EscapeReceiver> keep(recv);
        if (!screen->EscapeCloseEvent()) return;
        recv = keep.get();
        if (!recv) return;  // the screen closed itself
        obj = recv->gameObject();
    }
    // Taken off the list even if the object is kept, so the next press goes to the next deepest
    // receiver.
    DeleteReceiver(recv);
    // A fresh Ref, because closing the level-up popup may destroy the receiver before its flag is
    // read below.
    engine::Ref<EscapeReceiver> chosen(recv);
    if (n.isLevelUpScreen && n.isLevelUpScreen(obj)) {
        if (PopupManager* pm = PopupManager::Live()) pm->PopupClose(EUtil::PopupType::LevelUp, false);
    }
    recv = chosen.get();
    if (recv && recv->isDestory) engine::Object::DestroyImmediate(recv->gameObject());
}

TOV_HOOK_STRUCT("EscapeSender::Neighbours", EscapeSender::neighbours(),
                clausePopupOpen, languagePopupOpen, assetPopupButton, languageScreenButton,
                clauseSkip, tutorialGuideExit, skipNoticeCancel, tutorialGuides, tutorialGacha,
                tutorialOverlayActive, isPlayingCutScene, cutSceneActive, storyLogExit, storySkip,
                slimeTowerOpen, eventOrSlotMachineOpen, pvpMatchingPanel, titleAccountPanel,
                unitUpgradePresentationExists, unitUpgradePresentationActive,
                skillUpgradePresentationExists, skillUpgradePresentationActive, inventorySellModeExit, battleResultExit,
                isBattleMode, battleKeepsKey, battlePause, battleLogHide, lobbyGoodsInfoClose,
                lobbyBottomBarExists, isLevelUpScreen, backKeyDown);

TOV_HOOK_STRUCT("EscapeSender::Checks", EscapeSender::checks(),
                levelUpReward, upGradeChClose, upGradeSkillClose, resetDraggedSlot);
