/*
 * Keeps weak handles to the open screens and drains a queue of lobby-entry popups. The two halves
 * share the object but not their data: AddPopup and RemovePopup maintain activePopupList for the
 * bulk operations, while AddInfo and SetPopupInfo fill PopupInfos for PopupOpen. Initialize has to
 * run before anything is queued. PopupOpen takes entries from the front and calls the hook in
 * neighbours() that fits the type, ending the pass early at some types; PopupClose calls it again
 * to go on with what is left.
 */
#include "ui/framework/PopupManager.h"

#include <algorithm>

#include "base/EnumNames.h"
#include "core/CFunc_HandOver.h"
#include "core/HookRegistry.h"
#include "enums/BattleClientEnums.h"
#include "enums/UiEnums.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UIPopupBase.h"

namespace {
engine::Ref<PopupManager> g_live;
}

// Built on the first call, so hooks can be set at any point of start-up, with or without a live
// manager.
PopupManager::Neighbours& PopupManager::neighbours() {
    static Neighbours n;
    return n;
}

PopupManager* PopupManager::Live() {
    return g_live.get();
}

void PopupManager::Awake() {
    g_live = this;
}

void PopupManager::OnDestroy() {
    // A manager destroyed after a newer one woke must not clear the newer one's registration.
    if (g_live.get() == this) g_live.reset();
}

// ---- Open-screen list ----------------------------------------------------------------------------

std::vector<UIPopupBase_*> PopupManager::LiveEntries() const {
    // These are raw pointers, good only while the screens exist. A walk that may lose screens on
    // the way wraps them in Ref again, as HideAllPopup does.
    std::vector<UIPopupBase_*> out;
    out.reserve(activePopupList.size());
    for (const auto& r : activePopupList)
        if (UIPopupBase_* p = r.get()) out.push_back(p);
    return out;
}

void PopupManager::AddPopup(UIPopupBase_* b) {
    if (!b) return;
    // One entry per screen: a second registration is ignored, so a single RemovePopup takes the
    // screen off the list.
    for (const auto& r : activePopupList)
        if (r.get() == b) return;
    activePopupList.emplace_back(b);
}

void PopupManager::RemovePopup(UIPopupBase_* b) {
    // Drop the first entry naming b, and any entry whose screen is gone on the way.
    auto it = std::find_if(activePopupList.begin(), activePopupList.end(),
                           [b](const engine::Ref<UIPopupBase_>& r) { return r.get() == b; });
    if (it != activePopupList.end()) activePopupList.erase(it);
}

void PopupManager::DestroyAllPopup() {
    for (UIPopupBase_* p : LiveEntries()) p->Destroy();
    // Drops what is still listed, including handles whose screens were already gone and so were
    // not in the snapshot.
    activePopupList.clear();
}

void PopupManager::HideAllPopup() {
    auto entries = LiveEntries();
    // Deactivating one screen can run code that destroys another; its handle then reads null and
    // the loop passes over it, where a raw pointer would dangle.
    std::vector<engine::Ref<UIPopupBase_>> refs(entries.begin(), entries.end());
    for (auto& r : refs) {
        if (UIPopupBase_* p = r.get()) {
            // Set before SetActive, so code run by the deactivation already sees the screen as
            // hidden. HideAllPopupReShow clears it after the activation.
            p->isHide = true;
            p->gameObject()->SetActive(false);
        }
    }
}

void PopupManager::HideAllPopupReShow() {
    auto entries = LiveEntries();
    std::vector<engine::Ref<UIPopupBase_>> refs(entries.begin(), entries.end());
    for (auto& r : refs) {
        if (UIPopupBase_* p = r.get()) {
            p->gameObject()->SetActive(true);
            // The activation may have destroyed this very screen, so the handle is asked again
            // before the flag is written.
            if (UIPopupBase_* still = r.get()) still->isHide = false;
        }
    }
}

void PopupManager::AllPopupDeleteBeforeContents() {
    for (UIPopupBase_* p : LiveEntries()) p->beforeContents = EUtil::UserContents::NoContents;
}

bool PopupManager::IsCheckFullScreenPopup() {
    bool any = false;
    for (UIPopupBase_* p : LiveEntries()) {
        if (p->IsFullScreenPopup) {
            any = true;
            break;
        }
    }
    Debug::Log(any ? "IsCheckFullScreenPopup : true" : "IsCheckFullScreenPopup : false", DLogType::Log);
    return any;
}

// ---- Lobby-entry queue -------------------------------------------------------------------------------

void PopupManager::Initialize() {
    // emplace puts a fresh empty list in place, so a repeated call discards whatever was queued.
    PopupInfos.emplace();
    MissionPopupInfos.emplace();
}

void PopupManager::Delete() {
    PopupInfos.reset();
    MissionPopupInfos.reset();
}

// Empties the lists but leaves them present, so AddInfo keeps working; after Delete it logs an
// error and adds nothing.
void PopupManager::ClearInfos() {
    if (PopupInfos) PopupInfos->clear();
    if (MissionPopupInfos) MissionPopupInfos->clear();
}

// Gives the first entry of that type, opened or not. The pointer is shared with the queue, which
// lets SetPopupInfo change the queued entry through it.
std::shared_ptr<PopupManager::PopInfo> PopupManager::IsContain(EUtil::PopupType p) {
    if (!PopupInfos) return nullptr;
    for (const auto& info : *PopupInfos) {
        if (info->pType == p) {
            Debug::Log("isContain Popup~!!", DLogType::Log);
            return info;
        }
    }
    return nullptr;
}

// Appends without looking for an equal type, so duplicates can build up; SetPopupInfo reuses an
// existing entry instead.
void PopupManager::AddInfo(EUtil::PopupType type, int32_t value) {
    if (!PopupInfos) {
        Debug::LogError("PopupManager.AddInfo before Initialize");
        return;
    }
    auto info = std::make_shared<PopInfo>();
    info->pType = type;
    info->IsBeforeOpen = false;
    info->value = value;
    PopupInfos->push_back(std::move(info));
}

void PopupManager::SetPopupInfo(EUtil::PopupType type) {
    if (!PopupInfos) {
        Debug::LogError("PopupManager.SetPopupInfo before Initialize");
        return;
    }
    if (auto found = IsContain(type)) {
        // Re-arms the queued entry where it stands: its place in the queue and its value are kept.
        found->IsBeforeOpen = false;
        return;
    }
    auto info = std::make_shared<PopInfo>();
    info->pType = type;
    PopupInfos->push_back(std::move(info));
}

// Marks the first entry of the type; later duplicates keep their flag.
void PopupManager::SetIsBeforeOpen(EUtil::PopupType pTyp, bool b) {
    if (!PopupInfos) return;
    for (const auto& info : *PopupInfos) {
        if (info->pType == pTyp) {
            info->IsBeforeOpen = b;
            return;
        }
    }
}

bool PopupManager::IsToOpenPopup() {
    if (!PopupInfos) return false;
    return std::any_of(PopupInfos->begin(), PopupInfos->end(),
                       [](const std::shared_ptr<PopInfo>& i) { return !i->IsBeforeOpen; });
}

void PopupManager::PopupOpen(bool isBtnClick) {
    (void)isBtnClick;
    // During the tutorial the queue is left untouched, so its entries wait for a later call.
    if (UIFrameworkHooks::IsActTutorial()) return;
    if (!PopupInfos) return;
    const Neighbours& n = neighbours();
    using PT = EUtil::PopupType;
    // The hooks below may add entries or close screens; the queue is re-read on every pass and
    // the manager's own object is held weakly in case a hook tears the managers down.
    engine::Ref<PopupManager> self(this);
    while (self && PopupInfos && !PopupInfos->empty()) {
        std::shared_ptr<PopInfo> info = PopupInfos->front();
        // Taken out before its hook runs, so a PopupOpen nested in that hook starts at the next
        // entry and cannot open this one twice.
        PopupInfos->erase(PopupInfos->begin());
        if (info->IsBeforeOpen) continue;
        switch (info->pType) {
            case PT::Ranking_Step:
            case PT::Event:
            case PT::ObtainUnit:
            case PT::ObtainSkill:
            case PT::ActTutorial:
                // These types use up their entry and end the pass. With Event and Replay queued,
                // the first call stops at Event and the second reaches Replay.
                return;
            case PT::SubStoryRePlay: {
                // Captures no manager: the box may outlive it, so Live() is asked when the
                // callback runs.
                auto close = [] {
                    if (PopupManager* pm = PopupManager::Live()) pm->OnSubStoryRePlay_Close();
                };
                UICommonPopup::SetActive(true, close, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE,
                                         qoLocalization::Get("Pop_Confirm_Boss_ReChallenge_Lobby_Notice"),
                                         EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
                break;
            }
            case PT::BeginnerMission:
                // This entry has already left the queue, so the flag lands on the next one of the
                // same type, if there is one. With two BeginnerMission entries queued, the first
                // opens and the second is then skipped.
                SetIsBeforeOpen(PT::BeginnerMission, true);
                if (n.beginnerMission) n.beginnerMission();
                break;
            case PT::ArenaBattle:
                SetIsBeforeOpen(PT::ArenaBattle, true);
                if (n.arenaMode) n.arenaMode(CFunc::HandOver.IsGoToTraining);
                // The request is spent here, so a later ArenaBattle entry passes false unless it
                // is set again.
                CFunc::HandOver.IsGoToTraining = false;
                break;
            case PT::Replay:
                SetIsBeforeOpen(PT::Replay, true);
                if (n.replay) n.replay();
                break;
            case PT::Lose:
                SetIsBeforeOpen(PT::Lose, true);
                switch (CFunc::HandOver.LosePopupType) {
                    case EUtil::LosePopupType::Unit:
                        if (n.formation) n.formation(kTapCH);
                        break;
                    case EUtil::LosePopupType::Equipment:
                        if (n.inventory) n.inventory();
                        break;
                    case EUtil::LosePopupType::Emblem:
                        if (n.formation) n.formation(kTapEMBLEM);
                        break;
                    case EUtil::LosePopupType::TodayShop:
                        if (n.gacha) n.gacha();
                        break;
                    default:
                        break;
                }
                break;
            case PT::GoToFormation:
                if (n.goToFormation) n.goToFormation();
                // Ends the pass even when the hook is unset; the entries behind it stay queued.
                return;
            default:
                break;
        }
    }
}

// pType goes to the log and nothing is removed for it, since PopupOpen takes entries out itself.
void PopupManager::PopupClose(EUtil::PopupType pType, bool isBtnClick) {
    (void)isBtnClick;
    Debug::Log(ColorString::BlueString("PopupClose pType " + std::string(base::EnumName(pType))),
               DLogType::Log);
    PopupOpen(false);
}

void PopupManager::OnSubStoryRePlay_Close() {
    PopupClose(EUtil::PopupType::SubStoryRePlay, false);
}

TOV_HOOK_STRUCT("PopupManager::Neighbours", PopupManager::neighbours(),
                beginnerMission, arenaMode, replay, formation, inventory, gacha, goToFormation);
