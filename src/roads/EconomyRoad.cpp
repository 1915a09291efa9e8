#include "roads/EconomyRoad.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "battle/hud/UIBattlePause.h"
#include "battle/scene/BattleScene.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/UIDriver.h"
#include "engine/GameObject.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"
#include "net/EconomyRequests.h"
#include "net/SocketManager.h"
#include "screens/adventure/UIStorymodePopup.h"
#include "screens/adventure/UIWorldMap.h"
#include "screens/arena/ArenaHub.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/arena/UIArena_Tower.h"
#include "screens/arena/UIFairArenaPopup.h"
#include "screens/battle_result/UIPVPMathing.h"
#include "screens/equipment/UIItemPopups.h"
#include "screens/events/EventPanels.h"
#include "screens/events/EventSpecialTimePanel.h"
#include "screens/formation/UIFormation.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/UIGuildAttendance.h"
#include "screens/guild/UIGuildDonation.h"
#include "screens/guild/UIGuildMainPopup.h"
#include "screens/guild/UIGuildSearch.h"
#include "screens/guild/UIGuildSettings.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UIUserInfoPopup.h"
#include "screens/lobby/UIZoomPopup.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/missions/UIAttendance28Days_Popup.h"
#include "screens/missions/UIMailBox_Popup.h"
#include "screens/pve/UIDailyDungeon.h"
#include "screens/pve/UIDispatch.h"
#include "screens/pve/UIDispatchDetail.h"
#include "screens/pve/UITower.h"
#include "screens/pve/UIWeeklyDungeon.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/cash/UIStore_Cash.h"
#include "screens/shop/normal/UIStore.h"
#include "screens/shop/normal/UIStoreBuyPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "screens/shop/purchase/UIFirstPaid_Popup.h"
#include "screens/shop/summon/UISummonPopup.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UIUnitList.h"
#include "screens/units/UIWaitingRoom_Popup.h"
#include "screens/units/UnitInfoPanes.h"
#include "screens/units/UnitPresentations.h"
#include "state/ArenaOpponents.h"
#include "state/ArenaRecords.h"
#include "state/BattleStartRecords.h"
#include "state/DungeonRecords.h"
#include "state/EquipmentItem.h"
#include "state/EventManager.h"
#include "state/GuildRecords.h"
#include "state/LobbyEvents.h"
#include "state/MailNoticeRecords.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "state/ShopRecords.h"
#include "state/StageClearRecords.h"
#include "state/SummonRecords.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "tutorial/TutorialPopups.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINetworkPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "roads/kit/RoadKit.h"

namespace RoadKit {
namespace {
// the economy road

// The unit the finished dispatch's reward brings 20 pieces of; the player does not own it.
constexpr int32_t kEconomyRoadUnit = 1003;

struct EconomyRoadState {
    // The dispatch list's refresh: 1 touched, 2 its cost question read and left by the back key,
    // 3 done (or the toast that says no row can be refreshed read).
    int32_t refresh = 0;
    bool claimed = false;
    bool shopAsked = false;
    bool summonAsked = false;
};
EconomyRoadState& Economy() {
    static EconomyRoadState e;
    return e;
}

std::shared_ptr<qoDB::Unitinfo> EconomyUnit() {
    const qoTables* t = Tables();
    if (!t) return nullptr;
    for (const auto& u : t->Units)
        if (u && u->UnitID == kEconomyRoadUnit) return u;
    return nullptr;
}

bool EconomyUnitOwned() {
    const auto u = EconomyUnit();
    return u && u->IsHave && u->Level >= 1;
}

}  // namespace

// From the lobby into the dispatch screen, the finished dispatch claimed (its reward's pieces
// obtain a new unit through the automatic obtain request), back to the lobby, and the shop and
// summon buttons' list requests answered.
HeadlessScript::Script EconomyRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "economy-road";
    Economy() = {};
    HeadlessScript::Rule dispatch = TouchWhen("lobby: dispatch", [] {
        return InLobby() && !UIDispatch::GetActive() && !Economy().claimed;
    }, "Btn_Dispatch/UnLock");
    // The finished dispatch's row opens its detail panel (its rewards, the units sent standing on
    // their slots and the receive button pictured), whose receive button checks that the
    // inventory has room before it asks for the reward.
    auto detail = [] {
        UIDispatch* p = UIDispatch::GetActive() ? UIDispatch::GetInst() : nullptr;
        UIDispatchDetail* d = p ? p->DispatchDetailPopup() : nullptr;
        return d && d->IsActive() ? d : nullptr;
    };
    HeadlessScript::Rule open{"dispatch: open the finished dispatch", {}, 1};
    open.when = [detail] {
        UIDispatch* p = UIDispatch::GetActive() ? UIDispatch::GetInst() : nullptr;
        if (!p || MessageOpen() || detail() || Economy().claimed) return false;
        for (const auto& row : p->dispatchListItems)
            if (row && row->IsReceivePossible()) return true;
        return false;
    };
    // Direct: the dispatch rows share one object name, so no touch path tells the finished one apart.
    open.act = [] {
        UIDispatch* p = UIDispatch::GetInst();
        if (!p) return;
        for (const auto& row : p->dispatchListItems) {
            if (!row || !row->IsReceivePossible()) continue;
            p->ClickListItem(row.get());
            break;
        }
    };
    HeadlessScript::Rule claim = TouchWhen("dispatch: receive the finished dispatch", [detail] {
        UIDispatchDetail* d = detail();
        // The slots' models stand at the end of the frame they were asked for.
        return d && d->IsComplete() && !MessageOpen() && !Economy().claimed && !d->charListItems.empty() &&
               d->charListItems.front() && d->charListItems.front()->obj_Mesh3d;
    }, "UIDispatch/UIDispatchDetail/btn_Receive");
    BeforeTouch(s, "dispatch: receive the finished dispatch", [] { Economy().claimed = true; });
    HeadlessScript::Rule back{"dispatch: back to the lobby", {}, 1};
    // The dispatch's rewards show over the dispatch screen: the player closes them first.
    HeadlessScript::Rule rewards{"dispatch: close the rewards", {}, 2};
    // Its rows build on its first frame: the player reads them before closing it (and the
    // picture of the touch shows them).
    rewards.target = [] {
        return UIDispatch::GetActive() && RewardsShown()
                   ? std::string("UIStoreResultPopup/btn_Close")
                   : std::string("-");
    };
    // With the claim done the player tries the list's refresh: its cost question is read and left
    // with the back key, so nothing is paid; with no row to refresh its toast says so.
    auto dispatchIdle = [detail] {
        return UIDispatch::GetActive() && EconomyUnitOwned() && !MessageOpen() && !UIStoreResultPopup::GetActive() &&
               !detail();
    };
    HeadlessScript::Rule refresh = TouchWhen(
        "dispatch: refresh the list", [dispatchIdle] { return Economy().refresh == 0 && dispatchIdle(); },
        [] {
            return std::string(engine::ui::UIDriver::FindShowing("UIDispatch/btn_Reset") ? "UIDispatch/btn_Reset"
                                                                                          : "UIDispatch/btn_Reset_Dis");
        });
    BeforeTouch(s, "dispatch: refresh the list", [] { Economy().refresh = 1; });
    HeadlessScript::Rule costAsked = StepWhen(
        "refresh: the cost question",
        [] { return Economy().refresh == 1 && engine::ui::UIDriver::FindShowing("UICommon2Popup/btn_Cancel"); },
        [] {
            Economy().refresh = 2;
            engine::GameObject* box = engine::ui::UIDriver::FindShowing("UICommon2Popup");
            engine::render::Screenshots::CaptureNow("refresh: the cost question");
            Say("economy-road: the refresh asks \"" + engine::ui::UIDriver::LabelText(box, "label_Title") + "\": \"" +
                engine::ui::UIDriver::LabelText(box, "label_Desc") + "\" for " +
                engine::ui::UIDriver::LabelText(box, "label_Currency") + "; the back key leaves it unpaid");
            engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        });
    HeadlessScript::Rule costLeft = StepWhen(
        "refresh: the question closed",
        [] { return Economy().refresh == 2 && !UICommon2Popup::GetActive() && UIDispatch::GetActive(); },
        [] {
            Economy().refresh = 3;
            Say("economy-road: the refresh question closed, the dispatch list stays as it was");
        });
    HeadlessScript::Rule nothingToRefresh = StepWhen(
        "refresh: nothing to refresh",
        [] { return Economy().refresh == 1 && !UICommon2Popup::GetActive() && !ShownToastText().empty(); },
        [] {
            Economy().refresh = 3;
            Say("economy-road: the refresh says \"" + ShownToastText() + "\"");
        });
    // The login's answer to a warning box would confirm the refresh: it waits while the road reads it.
    for (auto& r : s.rules)
        if (r.name == "warning: ok") r.gate = [](std::string_view) { return Economy().refresh != 1 && Economy().refresh != 2; };
    s.rules.insert(s.rules.begin(), {costAsked, costLeft, nothingToRefresh});
    back.when = [dispatchIdle] { return Economy().refresh == 3 && dispatchIdle(); };
    back.act = [] {
        Say("economy-road: unit " + std::to_string(kEconomyRoadUnit) + " is owned, level " +
            std::to_string(EconomyUnit()->Level));
        UIDispatch::SetActive(false);
        // The claim's steps wait in the lobby group (the gains, the wait for the obtain reply,
        // the new unit); the road starts it as the lobby does when the dispatch screen closes.
        if (EventManager* events = Managers::I() ? Managers::I()->EventMgr() : nullptr)
            events->StartEvent(false, CustomEventActiveSceneType::Lobby);
    };
    HeadlessScript::Rule shop = TouchWhen("lobby: shop", [] {
        return InLobby() && EconomyUnitOwned() && !UIDispatch::GetActive();
    }, "Btn_Shop/UnLock");
    BeforeTouch(s, "lobby: shop", [] { Economy().shopAsked = true; });
    HeadlessScript::Rule summon{"lobby: summon", {}, 1};
    summon.when = [] { return InLobby() && Economy().shopAsked && EconomyRequests::State().shopList.empty(); };
    summon.act = [] {
        Economy().summonAsked = true;
        if (UIDown* down = UIDown::GetInst()) down->GachaOnClick();
    };
    s.rules.insert(s.rules.end(), {dispatch, open, claim, rewards, refresh, back, shop, summon});
    s.goal = [] {
        const auto& st = EconomyRequests::State();
        return InLobby() && EconomyUnitOwned() && Economy().summonAsked && st.shopList.empty() &&
               st.summonList.empty() && st.unitUpgrade.empty();
    };
    s.goalText = "back in the lobby with the new unit, the shop and summon lists answered";
    s.goalReport = [] {
        const auto u = EconomyUnit();
        return LobbyReport() + "; unit " + std::to_string(kEconomyRoadUnit) + ": " +
               (u ? "level " + std::to_string(u->Level) + ", pieces " + std::to_string(u->Piece()) : std::string("none"));
    };
    return s;
}

}  // namespace RoadKit
