/*
 * Builds the dispatch screen in code and runs it: a list of dispatch rows, map points that mirror
 * those rows, a guide unit line, and buttons for refreshing, receiving and buying tickets. Server
 * replies enter through the named content calls, which pass the last dispatch info to Initialize;
 * that fills the rows, then the points, then the shared buttons, and restarts the refresh
 * countdown. The shared buttons read their state from what the rows currently show, so the rows
 * must be updated first. Clicks on rows and points go back to the owning screen, which moves the
 * selection or opens the detail panel. Each running row has its own timer, and the screen has one
 * for the refresh time.
 */
#include "screens/pve/UIDispatch.h"

#include <algorithm>
#include <string>

#include "core/CFunc.h"
#include "flow/Managers.h"
#include "sound/SoundManager.h"
#include "state/TimeManager.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "data/ConfigDataBase.h"
#include "data/ItemTables.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/DispatchRequests.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/adventure/UIOutside.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/pve/PveTickets.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "screens/pve/UIDispatchDetail.h"
#include "state/DispatchRecords.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "screens/adventure/UIGoodsComponent.h"
#include "screens/lobby/LobbyUi.h"
#include "data/StateServices.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UICommon2Popup.h"
#include "net/SocketHooks.h"
#include "ui/framework/UICommonPopup.h"
#include "state/ItemInfo.h"
#include "ui/widgets/UIListItem_Item.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using AdventureUi::SetText;
using AdventureUi::Show;
using AdventureUi::Toast;

// ---- shared steps ------------------------------------------------------------------------------------

namespace DispatchUi {

int64_t RemainSeconds(const qoDB::UserDispatchData& d) {
    return static_cast<int64_t>((d.endTime - qoDB::StateServices::LocalNow()).TotalSeconds());
}

// The units decide first: a dispatch with no units is Ready whatever its end time says. With
// units, the comparison uses the unrounded time, so 0.4 seconds left is still Progress although
// RemainSeconds already gives 0; exactly 0 is Complete.
State StateOf(const qoDB::UserDispatchData& d) {
    if (d.units.empty()) return State::Ready;
    return (d.endTime - qoDB::StateServices::LocalNow()).TotalSeconds() > 0 ? State::Progress : State::Complete;
}

// Takes the price from the same ladder that BuyDispatchTicket checks against, so a price shown
// through this call and the price tested on purchase come from one calculation.
int64_t TicketLadderCost(int32_t ticketId, int32_t count) {
    return PveTickets::Ladder(ticketId, count).price;
}

// Gives 0 when the tables or the user info are not there, so a caller comparing it with a positive
// cost takes the "cannot afford" path.
int64_t Currency(int32_t type) {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(static_cast<EUtil::CurrencyType>(type)) : 0;
}

}  // namespace DispatchUi

namespace {
// A dispatch row's face: what stands in the row is drawn above it.
constexpr int32_t kRowFaceDepth = 3;
}  // namespace

namespace {

using DispatchUi::State;

SocketManager* DispatchSocket() {
    return LobbyNavigation::Socket();
}

// Tiers outside 1 to 4 give an empty text and never reach the tier table; a point whose row has no
// data passes 0 and so shows no grade.
std::string Tier(int32_t tier) {
    return tier >= 1 && tier <= 4 ? DisPatchDatabase::GetTierString(tier) : std::string();
}

GameObject* DispatchObj(GameObject* parent, const char* name, bool active = true) {
    GameObject* go = Build::Child(parent, name);
    go->SetActive(active);
    return go;
}

// Builds the widgets and wires their handlers with no dispatch data yet. Texts and pictures stay
// empty until Initialize fills them, and the names given here identify the objects in the tree.
void BuildDispatch(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 100);
    auto* p = root.AddComponent<UIDispatch>();
    // The back key closes the running panel first, then the screen.
    root.AddComponent<EscapeReceiver>()->nDepth = 5;
    p->label_Gold = Build::At(Build::Label(root, "label_Gold", "", 20), {-300, 330, 0});
    p->label_Gem = Build::At(Build::Label(root, "label_Gem", "", 20), {-150, 330, 0});
    p->com_UIGoods = Build::At(Build::Label(root, "com_UIGoods", "", 20), {0, 330, 0});
    // The amounts by their pictures: gold, gems and the dispatch tickets.
    LobbyUi::CurrencyIcons(root, {-300, 330, 0}, {-150, 330, 0});
    Build::At(Build::Sprite(root, "icon_Ticket",
                            UnitFormulas::GetItemSprite(EUtil::ItemType::Ticket, static_cast<int32_t>(TicketItem::Dispatch)),
                            26, 26, 3),
              {-45, 330, 0});
    Build::At(Build::Button(root, "btn_TicketBuy", "+", p, &UIDispatch::OnClick_DispatchTicketBuy, 40, 40, 3),
              {80, 330, 0});
    p->grid_DisPatchList = Build::Grid(root, "grid_DisPatchList", 400, 90, 1)->gameObject();
    p->grid_DisPatchList->transform()->set_localPosition(Vector3(350, 200, 0));
    // The guide unit's portrait with its name and the dispatch's guide line, on the top left.
    p->tex_DispatchCharIcon = Build::At(Build::Sprite(root, "tex_DispatchCharIcon", "", 64, 64, 2), {-560, 250, 0});
    p->label_DispathCharName = Build::At(Build::Label(root, "label_DispathCharName", "", 22), {-440, 270, 0});
    p->label_DispathDesc = Build::At(Build::Label(root, "label_DispathDesc", "", 18), {-300, 235, 0});
    p->btn_Reset = Build::At(Build::Button(root, "btn_Reset", "Refresh", p, &UIDispatch::OnClick_DispatchRefresh, 160, 50, 3),
                             {-200, -300, 0})
                       ->gameObject();
    p->label_RefreshTime = Build::At(Build::Label(p->btn_Reset.get(), "label_RefreshTime", "", 18), {0, -40, 0});
    // Stands at the same place as btn_Reset; UpdateResetButton shows exactly one of the two. It
    // keeps the same handler, which checks the rows itself and answers with a toast when none can
    // be refreshed.
    p->btn_Reset_Dis =
        Build::At(Build::Button(root, "btn_Reset_Dis", "Refresh", p, &UIDispatch::OnClick_DispatchRefresh, 160, 50, 3),
                  {-200, -300, 0})
            ->gameObject();
    p->label_RefreshTime_Dis = Build::At(Build::Label(p->btn_Reset_Dis.get(), "label_RefreshTime_Dis", "", 18), {0, -40, 0});
    p->btn_AllRecieve =
        Build::At(Build::Button(root, "btn_AllRecieve", "Receive all", p, &UIDispatch::OnClick_AllReceive, 160, 50, 3),
                  {0, -300, 0})
            ->gameObject();
    // Shares its place with btn_AllRecieve, but its handler only shows the toast.
    // UpdateRecieveButton swaps the two.
    p->btn_AllRecieve_Dis = Build::At(Build::Button(root, "btn_AllRecieve_Dis", "Receive all", p,
                                                    &UIDispatch::OnClick_AllReceiveDis, 160, 50, 3),
                                      {0, -300, 0})
                                ->gameObject();
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIDispatch::OnClick_Exit, 60, 60, 3), {580, 330, 0});
    Build::At(Build::Button(root, "btn_Info", "?", p, &UIDispatch::OnClick_Info, 60, 60, 3), {500, 330, 0});
    GameObject* map = DispatchObj(&root, "tr_MapPos");
    p->tr_MapPos = map;
    p->tr_QuestPos = DispatchObj(&root, "tr_QuestPos");
    // The map's points: one per icon type 1 to 5.
    for (int32_t type = 1; type <= 5; ++type) {
        GameObject* go = Build::Button(map, "MapPoint_" + std::to_string(type), "", 60, 60, 3)->gameObject();
        go->transform()->set_localPosition(Vector3(-500.0f + 120.0f * static_cast<float>(type), 150, 0));
        auto* point = go->AddComponent<DispatchPoint>();
        point->iconType = type;
        // The point reaches the screen through this reference when clicked; without it
        // OnClick_Icon does nothing.
        point->owner = p;
        // The point's picture, its grade in the corner and its time under it.
        point->tex_Icon = Build::Sprite(go, "tex_Icon", "", 56, 56, 4);
        point->label_Grade = Build::At(Build::Label(go, "label_Grade", "", 14), {24, -24, 0});
        point->label_Grade->set_depth(6);
        point->label_Time = Build::At(Build::Label(go, "label_Time", "", 14), {0, -44, 0});
        point->obj_Select = DispatchObj(go, "obj_Select", false);
        go->GetComponent<engine::ui::UIButton>()->onClick.push_back({point, &DispatchPoint::OnClick_Icon});
        // A point stays hidden until a listed dispatch has its icon type; SetIcon then turns it
        // on.
        go->SetActive(false);
        p->mapPoint.push_back(point);
    }
    // The detail panel lives under this screen's root and starts inactive; ClickListItem activates
    // it. Exit, the back key and OnDestroyAfter each have to deal with it before or along with the
    // screen.
    GameObject* detail = DispatchObj(&root, "UIDispatchDetail", false);
    p->dispatchDetailPopup = UIDispatchDetail::Build(*detail, p);
}

// Builds an empty row whose face is itself a button. Pictures and inner buttons get depth 4 and
// texts depth 6, all above the face at depth 3; a new widget placed at or below the face's depth
// could be covered by it.
GameObject* BuildRow(GameObject* parent, UIDispatch* owner) {
    GameObject* go = Build::Button(parent, "ListItem_DispatchList", "", 380, 80, kRowFaceDepth)->gameObject();
    auto* row = go->AddComponent<UIListItem_DispatchList>();
    row->owner = owner;
    // The selection mark starts off; SetSelect turns it on when the row's group becomes the main
    // one.
    row->obj_Select = DispatchObj(go, "obj_Select", false);
    // The dispatch's picture and grade, its name over its time, its special reward, and its button.
    row->tr_RewardItem = DispatchObj(go, "tr_RewardItem");
    row->tr_RewardItem->transform()->set_localPosition(Vector3(75, 0, 0));
    row->tr_RewardItem->transform()->set_localScale(Vector3(0.6f, 0.6f, 1));
    row->tex_DispatchIcon = Build::At(Build::Sprite(go, "tex_DispatchIcon", "", 60, 60, 4), Vector3(-155, 0, 0));
    auto text = [go](const char* name, int32_t size, Vector3 at) {
        engine::ui::UILabel* label = Build::At(Build::Label(go, name, "", size), at);
        label->set_depth(6);
        return label;
    };
    row->label_DispatchName = text("label_DispatchName", 18, Vector3(-40, 22, 0));
    row->label_DispatchGrade = text("label_DispatchGrade", 18, Vector3(-130, -25, 0));
    // The grade stands on the picture's light corner: a dark edge holds it.
    row->label_DispatchGrade->effectStyle = engine::ui::UILabel::Effect::Outline;
    row->label_DispatchGrade->effectColor = engine::Color::black();
    row->label_DipatchTime = text("label_DipatchTime", 16, Vector3(-40, -8, 0));
    row->progressDispatchTime = DispatchObj(go, "progressDispatchTime");
    row->progressDispatchTime->transform()->set_localPosition(Vector3(-40, -32, 0));
    row->label_Progress = Build::Label(row->progressDispatchTime.get(), "label_Progress", "", 16);
    row->label_Progress->set_depth(6);
    // A finished dispatch's red time is faint on the full bar alone: a dark edge holds it.
    row->label_Progress->effectStyle = engine::ui::UILabel::Effect::Outline;
    row->label_Progress->effectColor = engine::Color::black();
    // The three action buttons share this one place, because UpdateData shows just the one that
    // fits the dispatch's state.
    const Vector3 button(145, 0, 0);
    row->btn_Receive = Build::At(Build::Button(go, "btn_Receive", "Receive", row, &UIListItem_DispatchList::OnClick_RewardGet, 90, 40, 4), button)->gameObject();
    row->btn_Progress = Build::At(Build::Button(go, "btn_Progress", "...", row, &UIListItem_DispatchList::OnClick_Progress, 90, 40, 4), button)->gameObject();
    row->btn_Ready = Build::At(Build::Button(go, "btn_Ready", "Go", row, &UIListItem_DispatchList::OnClick_Ready, 90, 40, 4), button)->gameObject();
    row->obj_Notice = DispatchObj(go, "obj_Notice", false);
    // A click on the row's face only selects the dispatch for the guide line and the map, while
    // the inner buttons open the detail panel.
    go->GetComponent<engine::ui::UIButton>()->onClick.push_back({row, &UIListItem_DispatchList::OnClick_ListItem});
    return go;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIDispatch, BuildDispatch);

// The replies reach the screen by name (the connection cannot include the screens).
TOV_CONTENT_SCREEN("UIDispatch", [] { return UIDispatch::GetActive(); });
// The screen is activated before it is fetched and filled. This is the full start: the rows are
// rebuilt and an open detail panel is closed.
TOV_CONTENT_CALL("UIDispatch.Initialize", [](const SocketJSONObject::Ptr&) {
    UIDispatch::SetActive(true);
    if (UIDispatch* p = UIDispatch::GetInst()) p->Initialize(DispatchRequests::LastInfo(), true, true);
});
// Unlike the call above, this one does not activate the screen. The detail panel is closed unless
// the argument carries detailClose as false; a missing argument or a missing key counts as true.
TOV_CONTENT_CALL("UIDispatch.ReInitialize", [](const SocketJSONObject::Ptr& arg) {
    UIDispatch* p = UIDispatch::GetInst();
    if (!p) return;
    const SocketJSONObject::Ptr close = arg ? ContentRequests::Opt(arg, "detailClose") : nullptr;
    p->ReInitialize(DispatchRequests::LastInfo(), !close || close->b());
});
// Ends the wait for the countdown's own info request, so that it may ask again after a pause.
TOV_CONTENT_CALL("UIDispatch.InfoRefused", [](const SocketJSONObject::Ptr&) {
    if (UIDispatch* p = UIDispatch::GetInst()) p->InfoRefused();
});
TOV_CONTENT_CALL("UIDispatch.UpdateCurrency", [](const SocketJSONObject::Ptr&) {
    if (UIDispatch* p = UIDispatch::GetInst()) p->UpdateCurrency();
});

// ---- list row ----------------------------------------------------------------------------------------

UIListItem_DispatchList* UIListItem_DispatchList::Make(GameObject* parent, UIDispatch* owner,
                                                       std::shared_ptr<qoDB::UserDispatchData> udData) {
    // The row sits at its parent's origin after this; the caller has to reposition the grid once
    // its rows are made, as Initialize does.
    GameObject* go = BuildRow(parent, owner);
    go->transform()->set_localPosition(Vector3(0, 0, 0));
    go->transform()->set_localScale(Vector3(1, 1, 1));
    auto* row = go->GetComponent<UIListItem_DispatchList>();
    row->InitInfo(std::move(udData));
    return row;
}

// Also used to refill an existing row, so each part is set or cleared rather than left from the
// previous dispatch. The data and its group row are stored first because SetReward and UpdateData
// read them. Missing data or an unknown dispatch id gives empty texts and no picture.
void UIListItem_DispatchList::InitInfo(std::shared_ptr<qoDB::UserDispatchData> udData) {
    userDispatchData = std::move(udData);
    dispatchGroupData = userDispatchData ? DisPatchDatabase::I().GetDisPatchGroupData(userDispatchData->dispatchId)
                                         : std::nullopt;
    Show(obj_Select.get(), false);
    SetText(label_DispatchName.get(), dispatchGroupData ? qoLocalization::Get(dispatchGroupData->nameId) : std::string());
    SetText(label_DispatchGrade.get(), userDispatchData ? Tier(userDispatchData->tier) : std::string());
    if (tex_DispatchIcon) tex_DispatchIcon->set_spriteName(dispatchGroupData ? dispatchGroupData->icon : std::string());
    SetReward();
    UpdateData();
}

void UIListItem_DispatchList::SetReward() {
    GameObject* holder = tr_RewardItem.get();
    if (!holder) return;
    // Cleared before the checks below, so a refilled row neither stacks a second icon on the first
    // nor keeps an old reward when the new dispatch has none.
    AdventureUi::ClearChildren(holder);
    if (!dispatchGroupData) return;
    const auto rows = ItemDataBase::I().GetItemData(dispatchGroupData->specialReward);
    if (rows.empty()) return;
    // Just the first item of the special reward group is drawn, even when the group has several.
    const ItemData& r = rows.front();
    auto info = std::make_shared<qoDB::ItemInfo>();
    info->ItemType = r.ItemType;
    info->ItemID = r.ItemID;
    info->FreeAmount = r.Amount;
    UIListItem_Item::Make(holder->transform(), std::move(info), false);
    // The reward's pictures stand on the row's face, not under it.
    for (auto* w : holder->GetComponentsInChildren<engine::ui::UIWidget>(true)) w->set_depth(w->depth() + kRowFaceDepth);
}

// Maps the dispatch's state to what the row shows. These visibilities are more than looks:
// IsRefreshPossible and IsReceivePossible read them back, and through them the screen decides
// which shared buttons are enabled. Changing what is shown in a state changes those answers too.
void UIListItem_DispatchList::UpdateData() {
    if (!userDispatchData) return;
    const State s = DispatchUi::StateOf(*userDispatchData);
    Show(label_DipatchTime.get() ? label_DipatchTime->gameObject() : nullptr, s == State::Ready);
    Show(btn_Ready.get(), s == State::Ready);
    Show(progressDispatchTime.get(), s != State::Ready);
    Show(btn_Progress.get(), s == State::Progress);
    Show(btn_Receive.get(), s == State::Complete);
    Show(obj_Notice.get(), s == State::Complete);
    // Complete paints this text red, and a row is reused for later states, so the colour is put
    // back first.
    if (label_Progress) label_Progress->set_color(engine::Color::white());
    switch (s) {
        case State::Ready:
            SetText(label_DipatchTime.get(),
                    AdventureUi::Format(std::string("{0} : {1}"), qoLocalization::Get("Txt_Progress_time"),
                                        CFunc::TimeString_StaminaTime(dispatchGroupData ? dispatchGroupData->dispatchTime : 0)));
            break;
        case State::Progress:
            // The old timer is stopped before a new one starts, so repeated updates, such as a new
            // summary arriving mid-dispatch, leave one timer per row.
            StopTimer();
            currentProc = StartCoroutine(RemainTimer());
            break;
        case State::Complete:
            StopTimer();
            SetText(label_Progress.get(), "00:00:00");
            if (label_Progress) label_Progress->set_color(engine::Color::red());
            // Set outright, since a dispatch that was already finished when the row was filled
            // never passes through SetRemainTime.
            sliderValue = 1;
            break;
    }
}

// Draws one tick and tells the timer whether to end; a row with no data ends it at once. The end
// comes when the whole seconds turn negative, not at 0, so by then StateOf is sure to see the end
// time as passed and UpdateData goes to Complete instead of starting another timer.
bool UIListItem_DispatchList::SetRemainTime() {
    if (!userDispatchData) return true;
    const int64_t r = DispatchUi::RemainSeconds(*userDispatchData);
    SetText(label_Progress.get(), CFunc::TimeString_TotalSecond(r));
    const int32_t total = userDispatchData->totalTime;
    // The share already done: with a total of 3600 and 900 seconds left, (3600 - 900) / 3600 =
    // 0.75. A total of 0 counts as full, which avoids dividing by zero.
    sliderValue = total != 0 ? static_cast<float>(total - r) / static_cast<float>(total) : 1.0f;
    return r < 0;
}

// Ticks once a second until the dispatch is over, then switches the row to Complete. The screen's
// receive button is refreshed after UpdateData, because it looks at the row's own receive button,
// which UpdateData has just shown.
engine::Routine UIListItem_DispatchList::RemainTimer() {
    while (!SetRemainTime()) co_await engine::WaitForSeconds{1.0};
    UpdateData();
    if (UIDispatch::GetActive())
        if (UIDispatch* p = UIDispatch::GetInst()) p->UpdateRecieveButton();
}

// The handle is cleared as well, so calling this again, or on a row that never ran a timer, does
// nothing.
void UIListItem_DispatchList::StopTimer() {
    if (currentProc) StopCoroutine(currentProc);
    currentProc = {};
}

void UIListItem_DispatchList::SetSelect(bool select) {
    Show(obj_Select.get(), select);
}

// Selects by group, so it needs the group row; a row whose dispatch id has no group ignores the
// click.
void UIListItem_DispatchList::OnClick_ListItem() {
    if (UIDispatch* p = owner.get(); p && dispatchGroupData) p->SetMainDispatchInfo(*dispatchGroupData);
}
void UIListItem_DispatchList::OnClick_Ready() {
    if (UIDispatch* p = owner.get()) p->ClickListItem(this);
}
void UIListItem_DispatchList::OnClick_Progress() {
    if (UIDispatch* p = owner.get()) p->ClickListItem(this);
}
void UIListItem_DispatchList::OnClick_RewardGet() {
    if (UIDispatch* p = owner.get()) p->ClickListItem(this);
}

// True for a row that UpdateData last left in Ready, the state in which the plain duration text is
// shown. It reports that last update and does not work out the state anew.
bool UIListItem_DispatchList::IsRefreshPossible() const {
    return label_DipatchTime && label_DipatchTime->gameObject()->activeSelf();
}
// True once UpdateData has put the row in Complete. It reads the button's own active flag.
bool UIListItem_DispatchList::IsReceivePossible() const {
    return btn_Receive && btn_Receive->activeSelf();
}

// ---- map point -----------------------------------------------------------------------------------------

void DispatchPoint::SetIcon(const DisPatchGroupData& dpData, int32_t _tier) {
    // The group is copied into the point, so a later click reports the dispatch that was drawn
    // here last, without going back to the row.
    dispatchGroupData = dpData;
    tier = _tier;
    gameObject()->SetActive(true);
    Show(label_Time.get() ? label_Time->gameObject() : nullptr, false);
    if (tex_Icon) tex_Icon->set_spriteName(dpData.icon);
    SetText(label_Grade.get(), Tier(_tier));
}

void DispatchPoint::OnClick_Icon() {
    if (UIDispatch* p = owner.get(); p && dispatchGroupData) p->SetMainDispatchInfo(*dispatchGroupData);
}

// Takes a group id, while the overload below takes a plain on or off. The argument's type alone
// picks between them, so an id must stay an int32_t and a flag a bool.
void DispatchPoint::SetSelectEnable(int32_t dispatchGroupId) {
    Show(obj_Select.get(), dispatchGroupData && dispatchGroupData->dispatchGroupId == dispatchGroupId);
}

void DispatchPoint::SetSelectEnable(bool enable) {
    Show(obj_Select.get(), enable);
}

// ---- the screen -----------------------------------------------------------------------------------------

void UIDispatch::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    // The dispatch's own music, the one playing before taken back on close.
    if (SoundManager* sound = Managers::IsInstance() ? Managers::CurrentSound() : nullptr) {
        // The current music has to be read before the dispatch music starts, or closing the screen
        // would bring back the dispatch music itself.
        cmSOUND = static_cast<int32_t>(sound->CurrentPlaySound());
        sound->BgmSoundPlay(CM_SOUND::Bgm_Dispatch);
    }
}

// Puts a new summary on the screen. With isInit the rows are rebuilt; without it the existing rows
// are refilled in list order. detailPoupClose closes an open detail panel and selects the first
// dispatch; otherwise the panel stays open and gets the fresh entry of its dispatch. A null
// summary is treated as an empty one, so the code below can use it unchecked.
void UIDispatch::Initialize(std::shared_ptr<qoDB::UserDispatchInfo> udInfo, bool isInit, bool detailPoupClose) {
    if (!udInfo) udInfo = std::make_shared<qoDB::UserDispatchInfo>();
    userDispatchInfo = udInfo;
    // All points are hidden first; those with a matching row come back on through SetIcon, so a
    // dispatch that left the list leaves no point behind.
    for (const auto& p : mapPoint)
        if (p) p->gameObject()->SetActive(false);
    UIDispatchDetail* detail = dispatchDetailPopup.get();
    if (detailPoupClose) {
        if (detail && detail->IsActive()) detail->Close();
    } else if (detail && detail->IsActive() && detail->UserDispatchData()) {
        // The panel still holds the entry of the old summary, so its dispatch is looked up by id
        // in the new one. If the id is no longer listed, the panel keeps what it has.
        const int32_t id = detail->UserDispatchData()->dispatchId;
        for (const auto& d : udInfo->userDispatchDataList)
            if (d && d->dispatchId == id) {
                detail->SetInfo(d);
                break;
            }
    }
    const auto& list = udInfo->userDispatchDataList;
    if (isInit) {
        for (const auto& row : dispatchListItems)
            if (row) {
                // The timer is stopped before its row is destroyed, and the row is destroyed at
                // once so that the Reposition below lays out only the new rows.
                row->StopTimer();
                engine::Object::DestroyImmediate(row->gameObject());
            }
        dispatchListItems.clear();
        for (const auto& d : list) dispatchListItems.push_back(UIListItem_DispatchList::Make(grid_DisPatchList.get(), this, d));
        if (auto* grid = grid_DisPatchList ? grid_DisPatchList->GetComponent<engine::ui::UIGrid>() : nullptr) grid->Reposition();
    } else {
        // The list keeps its length while the screen is open; extra rows or entries are left alone.
        for (size_t i = 0; i < dispatchListItems.size() && i < list.size(); ++i)
            if (dispatchListItems[i]) dispatchListItems[i]->InitInfo(list[i]);
    }
    // Collects each point used, once, even when several rows share its icon type. In that case
    // SetIcon runs again and the last of those rows decides what the point shows.
    std::vector<DispatchPoint*> shown;
    for (const auto& row : dispatchListItems) {
        if (!row || !row->dispatchGroupData) continue;
        for (const auto& p : mapPoint) {
            if (!p || p->iconType != row->dispatchGroupData->iconType) continue;
            p->SetIcon(*row->dispatchGroupData, row->userDispatchData ? row->userDispatchData->tier : 0);
            p->SetSelectEnable(false);
            if (std::find(shown.begin(), shown.end(), p.get()) == shown.end()) shown.push_back(p.get());
        }
    }
    if (!dispatchListItems.empty() && detailPoupClose && dispatchListItems.front() &&
        dispatchListItems.front()->dispatchGroupData) {
        const int32_t first = dispatchListItems.front()->dispatchGroupData->dispatchGroupId;
        // The first row's dispatch becomes the main one by way of its point's click, which fills
        // the guide line and marks both the rows and the points. This has to come after the loop
        // above, which clears the selection marks.
        for (DispatchPoint* p : shown)
            if (p->dispatchGroupData && p->dispatchGroupData->dispatchGroupId == first) p->OnClick_Icon();
    }
    // These read the rows' visible state, so they must follow the filling of the rows.
    UpdateCurrency();
    UpdateResetButton();
    UpdateRecieveButton();
    // A new summary answers the countdown's request.
    infoPending = false;
    infoBackoff = 0;
    // The retry time is measured on refreshCounter, which starts again from 0 with the new
    // countdown. A value left from the old count would hold back the next request.
    infoRetryAt = 0;
    // Initialize runs for every new summary; stopping the old countdown keeps two from advancing
    // the same counter.
    if (currentProc) StopCoroutine(currentProc);
    currentProc = StartCoroutine(RemainTimer());
}

// Counts the refresh time down by passes instead of by the clock, then asks for a new summary.
// With a cool time of 10 the text runs 10, 9 and so on to 0, a second each; the next pass has t =
// -1 and may send the request. The loop has no end of its own: Initialize replaces it and
// OnDestroyAfter stops it.
engine::Routine UIDispatch::RemainTimer() {
    refreshCounter = 0;
    std::string last;
    while (true) {
        const int32_t coolTime = userDispatchInfo ? userDispatchInfo->refreshCoolTime : 0;
        const int32_t t = coolTime - refreshCounter;
        ++refreshCounter;
        const std::string text = CFunc::TimeString_TotalSecond(int64_t{t});
        // Labels are written only when the text changes. Both get it, because either reset button
        // may be the visible one.
        if (text != last) {
            SetText(label_RefreshTime.get(), text);
            SetText(label_RefreshTime_Dis.get(), text);
            last = text;
        }
        if (t >= 0) {
            co_await engine::WaitForSeconds{1.0};
            continue;
        }
        // One request at a time: infoPending holds back further ones until Initialize or
        // InfoRefused clears it, and after a refusal the counter must also reach infoRetryAt.
        // Without a socket nothing is marked as pending, so the next pass tries again.
        if (!infoPending && refreshCounter >= infoRetryAt) {
            if (SocketManager* m = DispatchSocket()) {
                infoPending = true;
                DispatchRequests::SendDispatchInfo(*m);
            }
        }
        co_await engine::NextFrame{};
        co_await engine::WaitForSeconds{1.0};
    }
}

// Doubles the pause on each refusal in a row: 5, 10, 20, 40, then 60 from there on, counted in
// passes of the countdown, about a second each. A refusal with the counter at 12 allows the next
// request at 12 + 5 = 17. A new summary sets the pause back to 0.
void UIDispatch::InfoRefused() {
    infoPending = false;
    infoBackoff = infoBackoff == 0 ? 5 : std::min(infoBackoff * 2, 60);
    infoRetryAt = refreshCounter + infoBackoff;
}

void UIDispatch::UpdateCurrency() {
    SetText(label_Gold.get(), CFunc::T(DispatchUi::Currency(static_cast<int32_t>(EUtil::CurrencyType::Gold)), true));
    SetText(label_Gem.get(), CFunc::T(DispatchUi::Currency(static_cast<int32_t>(EUtil::CurrencyType::Gem)), true));
    const qoTables* t = RPro::LT();
    // Without the tables the ticket amount shows as 0, in line with how Currency treats gold and
    // gems.
    SetText(com_UIGoods.get(), std::to_string(t ? t->GetUserTicketAmount(DispatchUi::kTicket) : 0));
}

// Refreshing is offered as long as at least one row is Ready: with 3 rows of which 2 are under way
// or finished, 2 differs from 3 and the button is enabled. An empty list compares 0 with 0 and is
// disabled.
void UIDispatch::UpdateResetButton() {
    size_t notReady = 0;
    for (const auto& row : dispatchListItems)
        if (row && !row->IsRefreshPossible()) ++notReady;
    const bool enabled = notReady != dispatchListItems.size();
    Show(btn_Reset.get(), enabled);
    Show(btn_Reset_Dis.get(), !enabled);
}

// Also called from a row's timer, so the button becomes available the moment a dispatch finishes
// while the screen is open.
void UIDispatch::UpdateRecieveButton() {
    bool any = false;
    for (const auto& row : dispatchListItems) any = any || (row && row->IsReceivePossible());
    Show(btn_AllRecieve.get(), any);
    Show(btn_AllRecieve_Dis.get(), !any);
}

// The single place that changes the selection, reached from rows and points alike, which keeps the
// guide unit, the marked rows and the marked points in step. Marking goes by group id, so rows
// sharing a group are marked together.
void UIDispatch::SetMainDispatchInfo(const DisPatchGroupData& dpData) {
    const auto unit = UnitDataBase::GetUnitMetaData(dpData.guideUnit);
    SetText(label_DispathCharName.get(), unit ? qoLocalization::Get(unit->NameID) : std::string());
    // A group without a guide line leaves the line empty rather than asking for an empty key.
    SetText(label_DispathDesc.get(), dpData.guideTxt.empty() ? std::string() : qoLocalization::Get(dpData.guideTxt));
    if (tex_DispatchCharIcon)
        tex_DispatchCharIcon->set_spriteName(
            dpData.guideUnit > 0 ? UnitFormulas::GetUnitIconString(dpData.guideUnit, EUtil::CostumeCheck::NotCheck, 0, false, "_S")
                                 : std::string());
    for (const auto& row : dispatchListItems)
        if (row) row->SetSelect(row->dispatchGroupData && row->dispatchGroupData->dispatchGroupId == dpData.dispatchGroupId);
    for (const auto& p : mapPoint)
        if (p && p->gameObject()->activeSelf()) p->SetSelectEnable(dpData.dispatchGroupId);
}

// Serves all three row buttons; the panel receives the row's dispatch data and no hint of which
// button was pressed. Clicks while the panel is open are dropped, so it cannot jump to another
// dispatch under the player.
void UIDispatch::ClickListItem(UIListItem_DispatchList* item) {
    UIDispatchDetail* detail = dispatchDetailPopup.get();
    if (!detail || !item || detail->IsActive()) return;
    detail->gameObject()->SetActive(true);
    detail->SetInfo(item->userDispatchData);
}

UIListItem_DispatchList* UIDispatch::GetDispatchListItem(int32_t dispatchId) const {
    for (const auto& row : dispatchListItems)
        if (row && row->userDispatchData && row->userDispatchData->dispatchId == dispatchId) return row.get();
    return nullptr;
}

UIListItem_DispatchList* UIDispatch::GetFirstDispatchListItem() const {
    return dispatchListItems.empty() ? nullptr : dispatchListItems.front().get();
}

bool UIDispatch::ContainDispatchUnitCheck(int32_t unitId) const {
    return userDispatchInfo && userDispatchInfo->ContainsDispatchUnit(unitId);
}

// Closes one layer per press: the detail panel if it is open, otherwise the screen.
void UIDispatch::OnClick_Exit() {
    if (UIDispatchDetail* d = dispatchDetailPopup.get(); d && d->IsActive()) return d->Close();
    SetActive(false);
}

// The back key follows the same order as the exit button. False means the key was used up by the
// panel and the screen stays; true lets the screen close.
bool UIDispatch::EscapeCloseEvent() {
    if (UIDispatchDetail* d = dispatchDetailPopup.get(); d && d->IsActive()) {
        d->Close();
        return false;
    }
    return true;
}

// The first refresh is paid in gold and later ones in gems, going by refreshCount; with no summary
// it counts as the first. Enough currency leads to a confirmation, too little gold to the shop,
// and too few gems to a question about moving to the cash shop. Nothing is sent from here
// directly.
void UIDispatch::OnClick_DispatchRefresh() {
    bool anyReady = false;
    for (const auto& row : dispatchListItems) anyReady = anyReady || (row && row->IsRefreshPossible());
    if (!anyReady) return Toast("Txt_Dispatch_Not_ListUpdate");
    const bool gold = !userDispatchInfo || userDispatchInfo->refreshCount == 0;
    const auto type = gold ? EUtil::CurrencyType::Gold : EUtil::CurrencyType::Gem;
    const int32_t cost = static_cast<int32_t>(
        ConfigDataBase::I().GetConfigData(gold ? "DISPATCH_RESET_COST_GOLD" : "DISPATCH_RESET_COST_GEM"));
    if (DispatchUi::Currency(static_cast<int32_t>(type)) >= cost) {
        // The popup may be answered after this screen is gone, so the callback holds a reference
        // and checks it instead of capturing this.
        engine::Ref<UIDispatch> self(this);
        UICommon2Popup::InitUI([self] { if (UIDispatch* p = self.get()) p->SendRefresh(); },
                               qoLocalization::Get("Txt_List_Update"), qoLocalization::Get("Txt_DispatchListUpdate_Now"),
                               type, cost, nullptr);
        return;
    }
    if (gold)
        return LobbyNavigation::OpenShop(LobbyNavigation::ShopCall::Normal, EUtil::ItemAcquisitionTargetValue::Gold,
                                         EUtil::UserContents::Dispatch);
    engine::Ref<UIDispatch> self(this);
    SocketHooks::CommonPopup(true, [self] { if (UIDispatch* p = self.get()) p->Yes_After(); }, nullptr,
                             EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get("Txt_Gem_Insufficient_CashShop_Move"),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UIDispatch::SendRefresh() {
    if (SocketManager* m = DispatchSocket()) DispatchRequests::SendDispatchRefresh(*m);
}

// The common "yes" of both gem shortage questions, from the refresh and from the ticket purchase.
// The dispatch screen is closed before the cash shop opens.
void UIDispatch::Yes_After() {
    SetActive(false);
    LobbyNavigation::OpenShop(LobbyNavigation::ShopCall::Cash, EUtil::ItemAcquisitionTargetValue::Gem,
                              EUtil::UserContents::Dispatch);
}

// Checks the rows again before sending, so the request goes out only when at least one row shows a
// finished dispatch. One request covers them all.
void UIDispatch::OnClick_AllReceive() {
    bool any = false;
    for (const auto& row : dispatchListItems) any = any || (row && row->IsReceivePossible());
    if (!any) return Toast("Txt_Reward_None_GetAble");
    if (SocketManager* m = DispatchSocket()) DispatchRequests::SendDispatchFinishAll(*m);
}

void UIDispatch::OnClick_AllReceiveDis() {
    Toast("Txt_Reward_None_GetAble");
}

void UIDispatch::OnClick_DispatchTicketBuy() {
    // The slider prices n tickets from the player's real purchase count on (purchase numbers
    // count from 0, so the count is the next one's), the same window the purchase checks and sends.
    const qoTables* t = RPro::LT();
    // The purchase count, not the number of tickets held, sets where the slider's pricing starts;
    // without the tables it starts from 0.
    const int32_t bought = t ? t->GetUserTicketBuyCount(DispatchUi::kTicket) : 0;
    engine::Ref<UIDispatch> self(this);
    UISliderBuyPopup::InitUI([self](int32_t count) { if (UIDispatch* p = self.get()) p->BuyDispatchTicket(count); },
                             qoLocalization::Get("Txt_Dispatch_Ticket"),
                             qoLocalization::Get("Txt_Dispatch_Ticket_Jam_Question"), EUtil::CurrencyType::Gem, 99,
                             bought, SliderBuyType::Ticket, {DispatchUi::kTicket});
}

// Called with the count chosen on the slider; a count below 1 is ignored. Holding exactly the
// price is enough. Too few gems leads to the same cash shop question as the refresh, and a
// purchase past the limit is answered with a notice.
void UIDispatch::BuyDispatchTicket(int32_t buyCount) {
    if (buyCount < 1) return;
    // One window prices the check and the request alike.
    const PveTickets::Window window = PveTickets::Ladder(DispatchUi::kTicket, buyCount);
    // Read once, so the comparison here and the purchase call work with the same amount.
    const int64_t gems = PveTickets::GemsHeld();
    if (gems >= window.price) {
        if (PveTickets::Buy(DispatchSocket(), window, gems) == PveTickets::BuyResult::LimitReached)
            SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES,
                                     qoLocalization::Get("Lab_Buy_Limit"), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return;
    }
    engine::Ref<UIDispatch> self(this);
    SocketHooks::CommonPopup(true, [self] { if (UIDispatch* p = self.get()) p->Yes_After(); }, nullptr,
                             EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get("Txt_Gem_Insufficient_CashShop_Move"),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UIDispatch::OnClick_Info() {
    UIOutsideInfoPopup::Open(EUtil::UserContents::Dispatch);
}

// Runs when the screen is hidden: brings back the music stored by OnStartAfter and stops the row
// timers, which would otherwise have no visible row to draw on. If a finished dispatch is still
// waiting to be received, a Dispatch timer is handed to the time manager, once however many rows
// are finished.
void UIDispatch::OnDisableAfter() {
    if (SoundManager* sound = Managers::IsInstance() ? Managers::CurrentSound() : nullptr)
        sound->BgmSoundPlay(static_cast<CM_SOUND>(cmSOUND));
    bool complete = false;
    for (const auto& row : dispatchListItems)
        if (row) {
            row->StopTimer();
            complete = complete || row->IsReceivePossible();
        }
    if (complete && Managers::IsInstance())
        if (TimeManager* time = Managers::I()->TimeMgr()) time->InsertRemainTimer(EUtil::RemainTimerType::Dispatch);
}

// The detail panel is a popup of its own, so it is destroyed explicitly here. The countdown is
// stopped as well, since its loop never ends by itself.
void UIDispatch::OnDestroyAfter() {
    if (UIDispatchDetail* d = dispatchDetailPopup.get()) d->DestroyPopup();
    dispatchListItems.clear();
    userDispatchInfo.reset();
    if (currentProc) StopCoroutine(currentProc);
}

UIDispatchDetail* UIDispatch::DispatchDetailPopup() const {
    return dispatchDetailPopup.get();
}
