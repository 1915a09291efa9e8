// What each lobby step kind plays. A kind with nothing to open ends at once, so the lobby queue
// never stalls behind it.
#include <memory>
#include <string>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "core/LocalSettingKeys.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "enums/BattleClientEnums.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "data/EventDataBase.h"
#include "diagnostics/Debug.h"
#include "engine/Runtime.h"
#include "net/CollectionRequests.h"
#include "net/BattleContentRequests.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "screens/events/EventPanels.h"
#include "screens/formation/FormationEntry.h"
#include "screens/inventory/InventoryScreens.h"
#include "screens/lobby/LobbyRewardFlyIn.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UICommonNotice_Popup.h"
#include "screens/lobby/UILevelUp_PopUp.h"
#include "screens/pve/UISymbolTower.h"
#include "screens/shop/purchase/UIFirstPaid_Popup.h"
#include "screens/shop/purchase/UIStoreConditionPackagePopup.h"
#include "state/CustomEvents.h"
#include "state/EventManager.h"
#include "state/BattleStartRecords.h"
#include "state/EventRecords.h"
#include "tutorial/TutorialController.h"
#include "state/LobbyEvents.h"
#include "screens/missions/UI7Days_RewardPopup.h"
#include "screens/missions/UIAttendance28Days_Popup.h"
#include "screens/missions/UIContractAttendance.h"
#include "screens/missions/UIAttendance_Popup.h"
#include "state/PassAttendanceRecords.h"
#include "data/StateServices.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "screens/adventure/UIOutside.h"
#include "screens/altar/UIAltarPopup.h"

using UC = EUtil::UserContents;

namespace {

bool InLobbyScene() {
    return UIFrameworkHooks::CurrentSceneType() == EUtil::SceneType::Lobby;
}

}  // namespace

// ---- the lobby popup base ------------------------------------------------------------------------------

// The gains are on the account already; the lobby's fly-in shows them (unless a jump to a
// content waits or the step asks for none) and runs on its own. The step ends on the next
// frame, so that what queued it still finds it playing.
void AddResourceEvent::Show() {
    CustomEvent::Show();
    EventManager* events = EventManager::Current();
    const bool isPlay = !(events && events->IsContainUIEvent()) && RewardStartType != EUtil::UIRewardStartType::DontPlay;
    if (UILobby* lobby = UILobby::Get()) lobby->AddProc(*this, isPlay);
    const CustomEvent* self = this;
    engine::Runtime::PostToMainThread([self] {
        EventManager* now = EventManager::Current();
        const auto current = now ? now->CurrentEvent_() : nullptr;
        if (current && current.get() == self) current->End();
        // While it waited in the queue the HUD left its gains out (they were still to fly in):
        // once it has ended the HUD shows the whole balance, should no coin of it land (a step
        // played after a popup the lobby queued first, such as the level-up's).
        if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->UpdateCurreny();
    });
}

void LobbyPopupEvent::Show() {
    ShowAllowed();
}

bool LobbyPopupEvent::ShowAllowed() {
    if (UIFrameworkHooks::IsTutorial()) {
        IsPlayTutorial = true;
        Debug::LogError("Tutorial, but Notice Event On");
        return false;
    }
    CustomEvent::Show();
    return true;
}

// ---- popup kinds ---------------------------------------------------------------------------------------

void AttendanceEvent::Show() {
    if (!ShowAllowed()) return;
    if (attendance && attendance->Type == EUtil::AttendanceType::Event) {
        if (const auto row = qoDB::EventTables::GetEventData(attendance->ID)) {
            using T = EUtil::EventDataType;
            if (row->EventType == T::AttendanceWhiteDay) {
                UIAttendance_WhiteDay_Popup::SetActive(true, weak_from_this());
                if (auto* p = UIAttendance_WhiteDay_Popup::GetInst()) return p->Initialize(attendance, *row, true);
            }
            if (row->EventType == T::AttendanceNew) {
                UIAttendance_Popup::SetActive(true, weak_from_this());
                if (auto* p = UIAttendance_Popup::GetInst()) return p->Initialize(attendance, *row, true);
            }
            if (row->EventType == T::Attendance28Day) {
                UIAttendance28Days_Popup::SetActive(true, weak_from_this());
                if (UIAttendance28Days_Popup* p = UIAttendance28Days_Popup::GetInst()) return p->Initialize(attendance, *row, true);
            }
        }
    } else if (attendance && attendance->Type == EUtil::AttendanceType::Normal && attendance->IsOpenPopup) {
        if (const auto row = EventDataBase::I().GetMonthlyAttendanceEventData(attendance->ID)) {
            UIAttendance28Days_Popup::SetActive(true, weak_from_this());
            if (UIAttendance28Days_Popup* p = UIAttendance28Days_Popup::GetInst()) return p->Initialize(attendance, *row, true);
        }
    }
    // Nothing to open: the step ends here instead of holding the lobby group.
    Debug::Log("AttendanceEvent: no attendance popup to open", DLogType::Log);
    End();
}

void ContractAttendanceEvent::Show() {
    if (!ShowAllowed()) return;
    if (attendance) UIChattendanc3_Popup::InitUII(attendance, true, weak_from_this());
    if (!UIChattendanc3_Popup::GetActive()) End();  // nothing to show
}

void GuideQuestEvent::Show() {
    if (!ShowAllowed()) return;
    UI7Days_RewardPopup::Open(weak_from_this());
    if (!UI7Days_RewardPopup::GetActive()) End();  // no popup could be made
}

FirstPaymentEvent::FirstPaymentEvent(std::shared_ptr<qoDB::EventInfo> e) : eventInfo(std::move(e)) {
    Type = CustomEventType::FirstPayment;
    const base::DateTime today = qoDB::StateServices::LocalNow();
    CFunc::SetLocalMemoryStringList(
        LocalSettingKeys::FirstPayment,
        {std::to_string(today.Year()), std::to_string(today.Month()), std::to_string(today.Day())});
}

void FirstPaymentEvent::Show() {
    if (!ShowAllowed()) return;
    UIFirstPaid_Popup::Open(eventInfo, weak_from_this());
    if (!UIFirstPaid_Popup::GetActive()) End();  // no popup could be made
}

void NoticeEvent::Show() {
    // During a tutorial nothing is shown; the step ends so the lobby group goes on.
    if (!ShowAllowed()) return End();
    UICommonNotice_Popup::SetActive(true, weak_from_this());
    if (UICommonNotice_Popup* board = UICommonNotice_Popup::GetInst())
        board->Initalize(notices);
    else
        End();  // no board could be made: the group must not wait for it
}

void LevelUpEvent::Show() {
    CustomEvent::Show();
    if (UIFrameworkHooks::IsTutorial()) {
        Debug::LogError("Tutorial, but Notice Event On");
        return End();
    }
    UILevelUp_PopUp::SetActive(true, weak_from_this());
    if (UILevelUp_PopUp* popup = UILevelUp_PopUp::GetInst())
        popup->Initialize(level);
    else
        End();  // no popup could be made: the group must not wait for it
}

void CollectExchangeCompletePopupEvent::Show() {
    if (!ShowAllowed()) return;
    if (!InLobbyScene()) {
        End();
        return;
    }
    const SocketJSONObject::Ptr& d = CollectExchangeData;
    auto num = [&](std::string_view key) -> int64_t {
        SocketJSONObject::Ptr v = d && d->IsObject() ? d->GetField(key) : nullptr;
        if (!v || v->IsNull()) return 0;
        return base::CsFormat::ParseInt64(v->IsString() ? std::string(v->str()) : v->ToString()).value_or(0);
    };
    UIEventFinish1Popup::SetActive(true, weak_from_this());
    if (UIEventFinish1Popup* popup = UIEventFinish1Popup::GetInst())
        popup->Init(num("goldFree"), num("goldPaid"), num("earnGold"), d && d->IsObject() ? d->GetField("points") : nullptr);
    else
        End();  // no popup could be made: the group must not wait for it
}

void ConditionCompletePopupEvent::Show() {
    if (!ShowAllowed()) return;
    if (!InLobbyScene()) {
        End();
        return;
    }
    if (!ConditionData) return End();
    UIStoreConditionPackagePopup::InitUI(ConditionData, weak_from_this());
    if (!UIStoreConditionPackagePopup::GetActive()) End();  // no popup could be made
}

// GetUnitEvent and GachaPlayEvent play the summon presentation (screens/shop/summon/UIGacha.cpp);
// GetSkillEvent the new-spell presentation (screens/spells/UIDirection_Skillnew.cpp).

void IAPRestoreEvent::Show() {
    CustomEvent::Show();
    End();
}

void InfinityTowerBattleEvent::Show() {
    CustomEvent::Show();
    if (SocketManager* socket = LobbyNavigation::Socket()) BattleContent::SendTowerBattleInfo(*socket, true);
    End();
}

void CallBackEvent::Show() {
    CustomEvent::Show();
    if (action) action();
    End();
}

void UnitSkillLevelUpEvent::Show() {
    CustomEvent::Show();
    End();
}

// ---- the lobby tutorial -----------------------------------------------------------------------------------

void LobbyTutorialEvent::Show() {
    CustomEvent::Show();
    // The tutorial runs now; its end continues the lobby group (the popups deferred once more).
    Tutorial::TutorialController* c = Tutorial::TutorialController::Inst();
    EventManager* events = EventManager::Current();
    if (events)
        if (auto self = std::dynamic_pointer_cast<LobbyTutorialEvent>(events->CurrentEvent_()); self.get() == this)
            c->LobbyTutorialEvent_ = self;
    const auto row = UserDataBase::GetTutorialSequenceData(ID);
    if (row && c->TutorialStart(*row)) return;
    if (!row) {
        Debug::LogWarning("LobbyTutorial step: no tutorial row " + std::to_string(ID));
        if (events && MarkEnded()) events->AfterEvent(*this, true);
        return;
    }
    // A refused start has let the group go on itself (or the running tutorial's end will).
    if (!c->LobbyTutorialEvent_ && events && MarkEnded()) events->AfterEvent(*this, true);
}

// ---- go-to kinds ----------------------------------------------------------------------------------------

void GoToEvent::Show() {
    CustomEvent::Show();
    Go();
    End();
}

namespace {
UIHud_Lobby* Hud() {
    return UIHud_Lobby::Get();
}
}  // namespace

void GoToFormationEvent::Go() {
    FormationEntry::OnFormation(EUtil::BattleSlotMode::MainStory, 0, std::make_shared<qoDB::ExtraBattleInfo>(), 0);
}
void CollectionStoryBattleEvent::Go() {
    // The collections reopen after a collection battle on the fought entry's collection.
    CollectionRequests::Stage stage;
    stage.groupId = groupId;
    stage.seq = seq;
    stage.type = static_cast<int32_t>(EUtil::RewardCondition::Battle);
    if (SocketManager* socket = LobbyNavigation::Socket()) CollectionRequests::SendCollectionClearInfo(*socket, stage);
}
void TowerDungeonEvent::Go() {
    if (UIHud_Lobby* hud = Hud()) hud->OnClick_OutDoor();
    if (SocketManager* socket = LobbyNavigation::Socket()) BattleContent::SendTowerBattleInfo(*socket, false);
}
void TowerArenaEvent::Go() {
    if (UIHud_Lobby* hud = Hud()) hud->OnClick_Arena();
    LobbyNavigation::GoContents(UC::Colloseum);
}
void GoToFairArenaEvent::Go() {
    if (LobbyNavigation::IsEventRunning(EUtil::EventDataType::FairArena))
        if (UIHud_Lobby* hud = Hud()) hud->OnClick_FairArena();
}
void GoToColosseumEvent::Go() {
    if (UIHud_Lobby* hud = Hud()) hud->OnClick_OutDoor_PVP();
    LobbyNavigation::GoContents(UC::Colloseum);
}
void GoToGuildEvent::Go() {
    if (UIHud_Lobby* hud = Hud()) hud->OnClick_Guild();
}
void GoToGuildRaidEvent::Go() {
    if (UIHud_Lobby* hud = Hud()) hud->OnClick_Guild();
}
void GoToHighArenaEvent::Go() {
    if (UIHud_Lobby* hud = Hud()) hud->OnClick_OutDoor_PVP();
    LobbyNavigation::GoContents(UC::AdvancedArena);
}
void GoToMayhemArenaEvent::Go() {
    if (UIHud_Lobby* hud = Hud()) hud->OnClick_OutDoor_PVP();
    LobbyNavigation::GoContents(UC::MayhemArena);
}
void GoToNoSpellArenaEvent::Go() {
    if (LobbyNavigation::IsEventRunning(EUtil::EventDataType::NoSpellArena))
        if (UIHud_Lobby* hud = Hud()) hud->OnClick_NoSpellArena();
}
void GoToRelationArena::Go() {
    if (UIHud_Lobby* hud = Hud()) hud->OnClick_OutDoor_PVP();
    LobbyNavigation::GoContents(UC::RelationArena);
}
void GoToWorldRaid::Go() {
    if (UIHud_Lobby* hud = Hud()) hud->OnClick_WorldRaid();
}
void GoToSpellEvent::Go() {
    if (Hud()) LobbyNavigation::OpenUnitHubEntry(UC::SpellCount);
}
void GoToUnitEvent::Go() {
    if (Hud()) LobbyNavigation::OpenUnitHubEntry(UC::ChLvUp);
}
// The jump ends at once whether or not the altar opened (it used to hold the lobby group).
void GoToAltarEquipEvent::Go() {
    if (!ContentLocks::IsContentOpen(UC::Altar_Equip)) return;
    UIAltarMain::Open();
    if (UIAltarMain* hub = UIAltarMain::GetInst())
        if (UIListItem_Dailydungeon* tile = hub->GetListItem(UC::Altar_Equip)) tile->OnClick_Enter();
}
// The adventure hub opens and the run is asked for again over it; after a win its reply plays
// the clear animation.
void DailyBattleEvent::Go() {
    SocketManager* socket = LobbyNavigation::Socket();
    if (!socket) return;
    socket->SendContentsInfo(static_cast<int32_t>(UC::NoContents), static_cast<int32_t>(UC::NoContents));
    BattleContent::SendDailyInfo(*socket, true, isWin);
}
// The list opens, then the tower just played, with the fresh floors of the user record.
void GoToSymbolDungeon::Go() {
    UISymbolTowerEnter::SetActive(true);
    if (towerType < 0 || towerType > 4) return;
    UISymbolTower::SetActive(true);
    if (UISymbolTower* tower = UISymbolTower::GetInst()) tower->Init(static_cast<EUtil::SymbolDungeonType>(towerType));
}
void LoseEvent::Go() {
    UIHud_Lobby* hud = Hud();
    if (!hud) return;
    if (type == 2) hud->OnClick_Manufacture();
    if (type == 1) hud->OnClick_Manager();
}

// The inventory opens on its equipment tab; the step ends at once.
void GotoInvenEvent::Show() {
    CustomEvent::Show();
    UIInventory_Popup_Pax::Open(UIInventory_Popup_Pax::inventorySortType::Inventory);
    End();
}

void GoToLobbyBattleEvent::Show() {
    CustomEvent::Show();
    if (StageManager* stage = Managers::CurrentStage()) stage->ResetBattleInfo();
    if (SocketManager* socket = Managers::CurrentSocket())
        socket->SendLobby();
}
