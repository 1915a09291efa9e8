/*
 * Puts the mission, hot-time and on-time event panels on screen, along with the hot-time popup and
 * badge and the popup shown when an event ends. Template builders lay out the nodes and bind the
 * buttons, then an Initialize, Init or Make function fills them from data tables and from the
 * player's state in RPro. A claim runs the other way: the row's button calls the callback its
 * panel gave it, and the panel checks the inventory and sends a request. The row is not altered by
 * the claim itself; the UIEvent functions here redraw the panels from the state as it then stands.
 */
#include "screens/events/EventPanels.h"
#include "screens/events/EventOpeners.h"

#include <algorithm>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "enums/ContentEnums.h"
#include "data/DungeonDataBase.h"
#include "data/EventDataBase.h"
#include "data/BoxDispatchTables.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "net/ContentRequests.h"
#include "net/EventRequests.h"
#include "net/SocketRequests.h"
#include "screens/equipment/UIItemPopups.h"
#include "screens/events/EventPanelFrame.h"
#include "screens/events/EventRewardPanels.h"
#include "screens/inventory/InventoryScreens.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/pve/UIDispatch.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "ui/widgets/RewardCellViews.h"
#include "ui/widgets/UICommon.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

// Used for the grid cells, the row backgrounds (6 less, which leaves a gap between rows) and the
// scroll distances in BuildRows, so all of them change together.
constexpr int32_t kMissionRowHeight = 80;
constexpr int32_t kHotTimeRowHeight = 90;

void Toast(const char* key) {
    SocketRequestsDetail::Toast(qoLocalization::Get(key));
}

// Goes from the last child to the first, because each immediate destroy takes a child out of the
// list and would shift the indices after it. Since the children are gone on return, a following
// Reposition lays out only the new ones.
void DestroyChildren(GameObject* parent) {
    if (!parent) return;
    for (int32_t i = parent->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(parent->transform()->GetChild(i)->gameObject());
}

void Reposition(GameObject* go) {
    if (auto* grid = go ? go->GetComponent<engine::ui::UIGrid>() : nullptr) grid->Reposition();
}

// The first amount is widened before the addition, so the free and paid parts are summed in 64
// bits. No reward counts as 0.
std::string CountText(const std::shared_ptr<qoDB::ItemInfo>& reward) {
    const int64_t n = reward ? static_cast<int64_t>(reward->FreeAmount) + reward->PaidAmount : 0;
    return qoLocalization::Format("Txt_Count", CFunc::T(n, true));
}

void BuildMissionRow(GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    auto* row = LobbyUi::RowRoot<UIListItem_CashShopEvent>(root);
    Build::Sprite(root, "BG", "list_bg", 820, kMissionRowHeight - 6, 0);  // under the row's own texts
    // The row itself answers a tap with its reward's information; a drag on it still moves the list.
    Build::Button(root, "btn_Enter", "", row, &UIListItem_CashShopEvent::OnClick_Enter, 820, kMissionRowHeight - 6, 1)
        ->gameObject()
        ->AddComponent<engine::ui::UIDragScrollView>();
    row->sp_IconItem = Build::At(Build::Sprite(root, "sp_IconItem", "", 56, 56, 2), {-360, 0, 0});
    row->label_ItemNumber = UILayout::FitLabel(Build::At(Build::Label(root, "label_ItemNumber", "", 14), {-290, -20, 0}), 90, 18);
    row->label_Desc = UILayout::FitLabel(Build::At(Build::Label(root, "label_Desc", "", 16), {-40, 0, 0}), 400, 24);
    // The three buttons lie on one spot and start hidden; SetLook shows the one that fits the
    // row's state.
    auto button = [&](const char* name, const char* key, void (UIListItem_CashShopEvent::*click)()) {
        return Hidden(Build::At(Build::Button(root, name, qoLocalization::Get(key), row, click, 150, 50, 3), {320, 0, 0})
                          ->gameObject());
    };
    row->btn_Receive = button("btn_Receive", "Txt_Receive", &UIListItem_CashShopEvent::OnClick_Receive);
    // The greyed button still takes taps, and answers with the reason the reward cannot be claimed
    // yet.
    row->btn_ReceiveDis = button("btn_ReceiveDis", "Txt_Receive", &UIListItem_CashShopEvent::OnClick_ReceiveDis);
    row->btn_ReceiveComplete =
        button("btn_ReceiveComplete", "Txt_Reward_Received", &UIListItem_CashShopEvent::OnClick_ReceiveComplete);
}

// Sets the height of the stage panel's list, 5 x 80 = 400, and in BuildRows how far that list may
// be scrolled when it opens.
constexpr int32_t kMissionRowsShown = 5;

template <class P>
void BuildMissionPanel(GameObject& root) {
    // This panel gets no scroll view, and BuildRows takes that as the sign to move the grid itself
    // and hide the rows outside the window.
    auto* p = EventPanelFrame<P>(root);
    p->tex_Bg = Build::At(Build::Texture(root, "tex_Bg", 880, 300, 0), {0, 60, 0});
    auto* grid = Build::Grid(root, "grid_EventList", 820, kMissionRowHeight, 1);
    // BuildRows starts from the same height of 150 when it slides this grid, so the two numbers
    // have to stay equal.
    Build::At(grid, {0, 150, 0});
    p->grid_EventList = grid->gameObject();
}

// The stage panel's rows scroll in a list as high as five rows, the first row where the grid stood.
void BuildStageMissionPanel(GameObject& root) {
    auto* p = EventPanelFrame<UIListItem_EventPackage_Type60>(root);
    p->tex_Bg = Build::At(Build::Texture(root, "tex_Bg", 880, 300, 0), {0, 60, 0});
    constexpr float kHigh = kMissionRowsShown * kMissionRowHeight;
    // The centre works out as 150 + 40 - 200 = -10, which puts the top edge at 190, exactly the
    // top of an 80 high row centred on 150.
    auto* sv = Build::At(Build::ScrollView(root, "scrollView_EventList", 820, static_cast<int32_t>(kHigh),
                                           engine::ui::UIScrollView::Movement::Vertical, 603),
                         {0, 150 + kMissionRowHeight / 2.0f - kHigh / 2.0f, 0});
    p->scrollView_EventList = sv;
    auto* grid = Build::Grid(sv->gameObject(), "grid_EventList", 820, kMissionRowHeight, 1);
    // Measured from the centre of the list: 200 - 40 = 160, and with the list at -10 the first row
    // is centred on 150, as in the panel without scrolling.
    Build::At(grid, {0, kHigh / 2.0f - kMissionRowHeight / 2.0f, 0});
    p->grid_EventList = grid->gameObject();
}

void BuildGoodsRow(GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    auto* row = LobbyUi::RowRoot<UIListItem_EventGoods>(root);
    Build::Sprite(root, "BG", "list_bg", 820, kHotTimeRowHeight - 6, 0);  // under the row's own texts
    row->tex_Item = Build::At(Build::Texture(root, "tex_Item", 60, 60, 2), {-360, 0, 0});
    row->label_Time = UILayout::FitLabel(Build::At(Build::Label(root, "label_Time", "", 16), {-100, 18, 0}), 400, 22);
    row->label_Desc = UILayout::FitLabel(Build::At(Build::Label(root, "label_Desc", "", 14), {-100, -16, 0}), 400, 20);
    row->label_AddRate = UILayout::FitLabel(Build::At(Build::Label(root, "label_AddRate", "", 18), {170, 0, 0}), 110, 24);
    Build::At(Build::Button(root, "btn_DirectGo", qoLocalization::Get("Txt_Go"), row, &UIListItem_EventGoods::OnClick_DirectGo,
                            130, 50, 3),
              {330, 0, 0});
}

void BuildHotTimePanel(GameObject& root) {
    auto* p = EventPanelFrame<UIListItem_EventPackage_Type40>(root);
    // The goods rows scroll inside the panel's body, the first at its top.
    auto* sv = Build::At(Build::ScrollView(root, "sv_Goods", 820, 440, engine::ui::UIScrollView::Movement::Vertical, 602),
                         {0, -40, 0});
    p->sv_Goods = sv;
    auto* grid = Build::Grid(sv->gameObject(), "grid_Goods", 820, kHotTimeRowHeight, 1);
    // Half the list's height of 440 less half a row, 220 - 45 = 175, so the first row touches the
    // top edge.
    Build::At(grid, {0, 220 - kHotTimeRowHeight / 2.0f, 0});
    p->grid_Goods = grid->gameObject();
}

void BuildOnTimePanel(GameObject& root) {
    auto* p = EventPanelFrame<UIListItem_EventPackage_Type41>(root);
    p->onTimeNotice = UILayout::FitLabel(Build::At(Build::Label(root, "onTimeNotice", "", 14), {0, -270, 0}), 760, 20);
    // The number of slots is fixed when the template is built. SetOnTimeEvent hides those the
    // event has no window for and logs a warning when there are more windows than slots.
    for (int32_t i = 0; i < UIListItem_EventPackage_Type41::kSlots; ++i) {
        GameObject* slot = Build::Child(root, "onTimeReward_" + std::to_string(i));
        auto* row = LobbyUi::RowRoot<UIListItem_OnTimeReward>(*slot);
        Build::Sprite(slot, "BG", "list_bg", 190, 330, 0);  // under the row's own texts
        row->label_Time = UILayout::FitLabel(Build::At(Build::Label(slot, "label_Time", "", 14), {0, 140, 0}), 180, 20);
        row->label_UTC = UILayout::FitLabel(Build::At(Build::Label(slot, "label_UTC", "", 12), {0, 116, 0}), 180, 18);
        // The reward, tapped for its information; one look per kind of reward.
        Build::At(Build::Button(slot, "btn_Enter", "", row, &UIListItem_OnTimeReward::OnClick_Enter, 170, 170, 1), {0, 10, 0});
        row->obj_Item = Build::At(Build::Child(slot, "obj_Item"), {0, 10, 0});
        row->obj_Item->transform()->set_localScale({0.7f, 0.7f, 1});  // an equipment's 260 stays inside the row
        row->sp_IconItem = Build::Sprite(row->obj_Item.get(), "sp_IconItem", "", 160, 160, 2);
        row->spr_BoxIcon = Build::At(Build::Sprite(row->obj_Item.get(), "spr_BoxIcon", "", 60, 60, 3), {60, 60, 0});
        // The character and skill looks start hidden on the same spot as obj_Item, and InitInfo
        // hands all three to RewardCellViews to show the reward.
        row->obj_Ch = Hidden(Build::At(Build::Child(slot, "obj_Ch"), {0, 10, 0}));
        row->ch_Rairty = EventRewardCom::BuildGradeFrames(row->obj_Ch.get(), "ch_Rairty");
        row->tex_IconCh = Build::Texture(row->obj_Ch.get(), "tex_IconCh", 120, 120, 3);
        row->obj_Skill = Hidden(Build::At(Build::Child(slot, "obj_Skill"), {0, 10, 0}));
        row->skill_Rairty = EventRewardCom::BuildGradeFrames(row->obj_Skill.get(), "skill_Rairty");
        row->tex_IconSkill = Build::Texture(row->obj_Skill.get(), "tex_IconSkill", 120, 120, 3);
        row->tex_SkillType = Build::At(Build::Texture(row->obj_Skill.get(), "tex_SkillType", 36, 36, 4), {-48, 48, 0});
        row->tex_SkillSymbol = Build::At(Build::Texture(row->obj_Skill.get(), "tex_SkillSymbol", 36, 36, 4), {48, 48, 0});
        row->label_ItemNumber = UILayout::FitLabel(Build::At(Build::Label(slot, "label_ItemNumber", "", 14), {0, -90, 0}), 180, 20);
        auto button = [&](const char* name, const char* key, void (UIListItem_OnTimeReward::*click)()) {
            return Hidden(Build::At(Build::Button(slot, name, qoLocalization::Get(key), row, click, 150, 46, 3), {0, -135, 0})
                              ->gameObject());
        };
        row->btn_Receive = button("btn_Receive", "Txt_Receive", &UIListItem_OnTimeReward::OnClick_Receive);
        row->btn_ReceiveDis = button("btn_ReceiveDis", "Txt_Receive", &UIListItem_OnTimeReward::OnClick_NotTime);
        row->btn_ReceiveComplete = button("btn_ReceiveComplete", "Txt_Reward_Received", &UIListItem_OnTimeReward::OnClick_Received);
        // A window that is over and one that has not come yet have separate buttons but share one
        // handler, so both answer with the same message.
        row->btn_TimeOut = button("btn_TimeOut", "Txt_Reward_NotTime", &UIListItem_OnTimeReward::OnClick_NotTime);
        p->onTimeRewards.emplace_back(row);
        // Steps of 205 for slots 190 wide leave gaps of 15. The first four stand at -307.5,
        // -102.5, 102.5 and 307.5, evenly about the centre.
        slot->transform()->set_localPosition({-307.5f + 205.0f * static_cast<float>(i), -20, 0});
    }
}

void BuildHotTimeRow(GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    auto* row = LobbyUi::RowRoot<UIListItem_HotTimeEvent>(root);
    Build::Sprite(root, "BG", "list_bg", 640, kHotTimeRowHeight - 6, 0);  // under the row's own texts
    row->tex_Icon = Build::At(Build::Texture(root, "tex_Icon", 64, 64, 2), {-270, 0, 0});
    row->label_Title = UILayout::FitLabel(Build::At(Build::Label(root, "label_Title", "", 18), {-40, 26, 0}), 380, 22);
    row->label_Day = UILayout::FitLabel(Build::At(Build::Label(root, "label_Day", "", 14), {-40, 2, 0}), 380, 18);
    row->label_Detail = UILayout::FitLabel(Build::At(Build::Label(root, "label_Detail", "", 14), {-40, -22, 0}), 380, 18);
    row->label_Target = UILayout::FitLabel(Build::At(Build::Label(root, "label_Target", "", 14), {230, 0, 0}), 140, 20);
    row->obj_New = Hidden(Build::At(Build::Sprite(root, "obj_New", "Icon_New", 40, 20, 3), {-300, 30, 0})->gameObject());
}

void BuildHotTimeBanner(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIListItem_HotTime>(root);
    auto* b = Build::Button(root, "btn_HotTime", "", row, &UIListItem_HotTime::OnClick, 360, 56, 0);
    row->label_Desc = UILayout::FitLabel(Build::Label(b->gameObject(), "label_Desc", "", 14), 340, 48);
    // Raised over the button's own sprite, which is at depth 0 and fills the banner behind the
    // text.
    row->label_Desc->set_depth(1);
}

void BuildHotTimePopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIHotTimePopup>(root, 720);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 720, 560, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_HotTime"), 26), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIHotTimePopup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 320, frame.title.y, 0});
    auto* sv = Build::ScrollView(root, "sv_HotTimeEvent", 660, 400, engine::ui::UIScrollView::Movement::Vertical, 721);
    Build::At(sv, {0, -20, 0});
    p->sv_HotTimeEvent = sv->gameObject();
    auto* grid = Build::Grid(p->sv_HotTimeEvent.get(), "grid_HotTImeEvent", 640, kHotTimeRowHeight, 1);
    // Half the list's height of 400 less half a row, 200 - 45 = 155, so the first row starts at
    // the top edge.
    Build::At(grid, {0, 200 - kHotTimeRowHeight / 2.0f, 0});
    p->grid_HotTImeEvent = grid->gameObject();
    p->obj_NoEvent = Hidden(Build::Label(root, "obj_NoEvent", qoLocalization::Get("Txt_No_HotTime"), 20)->gameObject());
}

void BuildFinishPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIEventFinish1Popup>(root, 730);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 640, 420, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_Event_End"), 26), frame.title);
    p->uView = Build::At(Build::Child(root, "uView")->transform(), {0, 40, 0})->gameObject();
    auto* grid = Build::Grid(p->uView.get(), "uGrid", 110, 60, 5);
    // Five cells of 110 starting at -220 end at 220, so a full line is centred in the popup.
    Build::At(grid, {-220, 0, 0});
    p->uGrid = grid->gameObject();
    p->uGold = UILayout::FitLabel(Build::At(Build::Label(root, "uGold", "", 18), {-80, -60, 0}), 200, 24);
    p->uGoldCnt = UILayout::FitLabel(Build::At(Build::Label(root, "uGoldCnt", "", 18), {100, -60, 0}), 160, 24);
    UILayout::Place(Build::Button(root, "btn_Exit", qoLocalization::Get("Txt_Ok"), p, &UIEventFinish1Popup::OnClick_Exit, 170, 54, 3)
                        ->gameObject(),
                    {0, frame.buttons.y, 0});
}

}  // namespace

// Rows are registered under the kTemplate constant that the code making them also uses, so a path
// is changed in one place. The panels below are registered under literal paths, which whoever
// instantiates them has to match.
TOV_UI_BUILTIN_TEMPLATE(ListItem_CashShopEvent, UIListItem_CashShopEvent::kTemplate, BuildMissionRow);
TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type60, "listitem/ListItem_EventPackage_Type60", BuildStageMissionPanel);
TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type61, "listitem/ListItem_EventPackage_Type61",
                        BuildMissionPanel<UIListItem_EventPackage_Type61>);
TOV_UI_BUILTIN_TEMPLATE(ListItem_EventGoods, UIListItem_EventGoods::kTemplate, BuildGoodsRow);
TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type40, "listitem/ListItem_EventPackage_Type40", BuildHotTimePanel);
TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type41, "listitem/ListItem_EventPackage_Type41", BuildOnTimePanel);
TOV_UI_BUILTIN_TEMPLATE(ListItem_HotTimeEvent, UIListItem_HotTimeEvent::kTemplate, BuildHotTimeRow);
TOV_UI_BUILTIN_TEMPLATE(ListItem_HotTime, UIListItem_HotTime::kTemplate, BuildHotTimeBanner);
TOV_UI_POPUP_TEMPLATE(UIHotTimePopup, BuildHotTimePopup);
TOV_UI_POPUP_TEMPLATE(UIEventFinish1Popup, BuildFinishPopup);

// ---- shared -------------------------------------------------------------------------------------------

std::shared_ptr<qoDB::ItemInfo> EventFirstReward(int32_t rewardGroupId) {
    // Only the first item of the group is taken, even when the group holds several. An empty group
    // gives null, which the rows show as an empty amount and OpenEventRewardInfo ignores.
    const auto rows = ItemDataBase::I().GetItemData(rewardGroupId);
    if (rows.empty()) return nullptr;
    auto info = std::make_shared<qoDB::ItemInfo>();
    info->ItemType = rows.front().ItemType;
    info->ItemID = rows.front().ItemID;
    info->FreeAmount = rows.front().Amount;
    return info;
}

void OpenEventRewardInfo(const std::shared_ptr<qoDB::ItemInfo>& reward) {
    if (!reward) return;
    // Boxes and equipment have popups of their own, and every other kind of item goes to the
    // general goods popup. The box popup that can open it is used only while the inventory is
    // active and no such popup is already up.
    switch (reward->ItemType) {
        case EUtil::ItemType::Box:
        case EUtil::ItemType::TimeBox:
            // A box opens only from the inventory; here it shows what it holds.
            if (UIInventory_Popup_Pax::GetActive() && !UIItemUsePopup::GetActive())
                UIItemUsePopup::Open(reward);
            else
                UIGoodsInfoPopup::Open(reward);
            return;
        case EUtil::ItemType::EquipItem: UIItemInfoPopup_Simple::Open(RewardCellViews::EquipmentOf(reward), false); return;
        default: UIGoodsInfoPopup::Open(reward); return;
    }
}

float EventProgress(double done, double total) {
    // A total of 0 or less would make the division meaningless, so any progress counts as full and
    // none as empty. Otherwise 3 of 4 gives 0.75, and 5 of 4 is held at 1.
    if (total <= 0) return done > 0 ? 1.0f : 0.0f;
    return static_cast<float>(std::clamp(done / total, 0.0, 1.0));
}

// ---- the mission rows ---------------------------------------------------------------------------------

void UIListItem_CashShopEvent::Fill(const EventMissionData& mission) {
    SetText(label_Desc, qoLocalization::Get(mission.Desc));
    // The reward is kept as well as shown, because a later tap on the row opens its information
    // from reward_.
    reward_ = EventFirstReward(mission.RewardGroup);
    SetText(label_ItemNumber, reward_ ? CountText(reward_) : std::string());
    UICommon::SetReward(sp_IconItem.get(), nullptr, mission.RewardGroup);
}

// The three tests exclude one another, so exactly one button is visible after each call, whatever
// the row showed before.
void UIListItem_CashShopEvent::SetLook(Look look) {
    look_ = look;
    Show(btn_ReceiveComplete, look == Look::Received);
    Show(btn_Receive, look == Look::Claimable);
    Show(btn_ReceiveDis, look == Look::NotReached);
}

void UIListItem_CashShopEvent::InitInfo(const EventMissionData& mission, int32_t clearValue, bool isReceive) {
    Fill(mission);
    // A received reward wins over progress, so it can never be offered again. Otherwise reaching
    // the target is enough: with a CompareValue of 10, a clear value of 9 is NotReached and 10 is
    // Claimable.
    if (isReceive)
        SetLook(Look::Received);
    else
        SetLook(clearValue >= mission.CompareValue ? Look::Claimable : Look::NotReached);
}

// For a player who has no record of the event: the mission and its reward are shown, but no claim
// is offered.
void UIListItem_CashShopEvent::InitGreyed(const EventMissionData& mission) {
    Fill(mission);
    SetLook(Look::NotReached);
}

void UIListItem_CashShopEvent::OnClick_Receive() {
    // The callback may be empty, since FillRow clears it when there is no record; the tap then
    // does nothing.
    if (receive_) receive_();
}
void UIListItem_CashShopEvent::OnClick_ReceiveDis() {
    Toast("Txt_Not_Complete_Mission");
}
void UIListItem_CashShopEvent::OnClick_ReceiveComplete() {
    Toast("Txt_Reward_Received");
}
void UIListItem_CashShopEvent::OnClick_Enter() {
    OpenEventRewardInfo(reward_);
}

// ---- the mission panels ---------------------------------------------------------------------------------

std::shared_ptr<qoDB::MissionEventInfo> EventMissionPanel::Record() const {
    const qoTables* t = RPro::LT();
    // Null covers several cases alike: tables or event data not there yet, and a player with no
    // entry for this event. Callers treat them all as no record.
    if (!t || !t->MissionEventInfos || !_data || !_data->Data) return nullptr;
    for (const auto& r : *t->MissionEventInfos)
        if (r && r->EventID == _data->Data->ID) return r;
    return nullptr;
}

// Reloads the missions, finds where the list should open, rebuilds the rows if their number
// changed, and lets update fill each one by index. missions_ has to be set before update runs,
// because FillRow reads its mission from there.
void EventMissionPanel::BuildRows(const std::function<void(UIListItem_CashShopEvent*, int32_t)>& update) {
    missions_ = _data && _data->Data ? EventDataBase::I().GetEventMissionTargetDatas(_data->Data->Target)
                                     : std::vector<EventMissionData>{};
    const auto& missions = missions_;
    const auto record = Record();
    // The focus is the first mission whose Seq is missing from ClearSeq: with missions 1 to 4 and
    // 1 and 2 received, it is index 2. It stays 0 when there is no record, and also when
    // everything has been received.
    focus_ = 0;
    if (record)
        for (size_t i = 0; i < missions.size(); ++i)
            if (std::find(record->ClearSeq.begin(), record->ClearSeq.end(), missions[i].Seq) == record->ClearSeq.end()) {
                focus_ = static_cast<int32_t>(i);
                break;
            }
    // Rows are kept while their number holds, so a redraw after a claim refills them in place.
    if (rows_.size() != missions.size()) {
        DestroyChildren(grid_EventList.get());
        rows_.clear();
        for (size_t i = 0; i < missions.size(); ++i) {
            GameObject* go = engine::Templates::Instantiate(UIListItem_CashShopEvent::kTemplate, grid_EventList->transform());
            auto* row = go ? go->GetComponent<UIListItem_CashShopEvent>() : nullptr;
            // Stops at the first row that cannot be made. rows_ is then shorter than missions, so
            // the next call sees a different count and tries the whole build again.
            if (!row) break;
            go->set_name("ListItem_CashShopEvent_" + std::to_string(i));
            rows_.emplace_back(row);
        }
        Reposition(grid_EventList.get());
    }
    for (size_t i = 0; i < rows_.size(); ++i) update(rows_[i].get(), static_cast<int32_t>(i));
    // The list opens at the first mission not received: the rows before it scroll out (at most
    // as far as the last rows fill the list).
    if (auto* sv = scrollView_EventList.get()) {
        // MoveRelative adds to the current position, so without this reset each redraw would
        // scroll further from where the last one ended.
        sv->ResetPosition();
        // The lead is capped so that the last five rows still fill the list. With 8 rows and the
        // focus at 6 it is min(6, 3) = 3, a move of 240; with five rows or fewer it is 0.
        const int32_t lead =
            std::min<int32_t>(focus_, std::max<int32_t>(0, static_cast<int32_t>(rows_.size()) - kMissionRowsShown));
        if (lead > 0) sv->MoveRelative({0, static_cast<float>(lead * kMissionRowHeight), 0});
        return;
    }
    // Without a scroll view the grid is slid up instead, and rows outside the window are switched
    // off, as nothing clips them.
    if (GameObject* grid = grid_EventList.get()) {
        engine::Vector3 p = grid->transform()->localPosition();
        // The height is set from the fixed 150, not added to the current one, so a redraw gives
        // the same result. With 8 rows and the focus at 6 the lead is min(6, 4) = 4, which puts
        // the grid at 150 + 320 = 470.
        p.y = 150.0f + static_cast<float>(std::min<int32_t>(focus_, std::max<int32_t>(0, static_cast<int32_t>(rows_.size()) - 4))) *
                           kMissionRowHeight;
        grid->transform()->set_localPosition(p);
        for (size_t i = 0; i < rows_.size(); ++i) {
            const float y = p.y - static_cast<float>(i) * kMissionRowHeight;
            // Rows at 150, 70, -10, -90 and -170 pass, so at most five show. With the grid at 470,
            // rows 0 to 3 lie at 470 down to 230 and are hidden, and row 4 is the first one seen
            // at 150. The half unit on the upper bound absorbs float rounding.
            rows_[i]->gameObject()->SetActive(y <= 150.5f && y >= 150.0f - 4.5f * kMissionRowHeight);
        }
    }
}

// Fills one row from its mission and the player's record, and gives it the claim callback. An
// index outside missions_ is ignored.
void EventMissionPanel::FillRow(UIListItem_CashShopEvent* row, int32_t index) {
    if (!row || index < 0 || index >= static_cast<int32_t>(missions_.size())) return;
    const EventMissionData& mission = missions_[static_cast<size_t>(index)];
    const auto record = Record();
    // GreyWithoutRecord lets each panel decide whether a row is greyed or left as it is. The
    // callback is cleared either way, because a row kept from an earlier draw could still hold
    // one.
    if (!record) {
        if (GreyWithoutRecord()) row->InitGreyed(mission);
        row->SetRecieve(nullptr);
        return;
    }
    const bool received = std::find(record->ClearSeq.begin(), record->ClearSeq.end(), mission.Seq) != record->ClearSeq.end();
    // Progress is what differs between the panels; its result has to be on the same scale as the
    // mission's CompareValue.
    row->InitInfo(mission, Progress(*record), received);
    // Copied out because mission refers into missions_, which the next BuildRows replaces while
    // the callback may still be held. The callback also keeps a plain pointer to the panel, so it
    // must not be run after the panel is gone.
    const int32_t seq = mission.Seq;
    row->SetRecieve([this, seq] { OnClick_Receive(seq); });
}

// A true result from the inventory check ends the claim before anything is sent, and so does
// having no socket. The request names the mission by its Seq, not by its row index.
void EventMissionPanel::OnClick_Receive(int32_t seq) {
    if (CFunc::GoTo_InventoryCheck()) return;
    if (SocketManager* m = LobbyNavigation::Socket()) EventRequests::SendGetMissionEvent(*m, EventID, seq);
}

void UIListItem_EventPackage_Type60::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    UIListItem_EventPackage::Initialize(info);
    // Set before the rows are built, as their claims send this id. It is 0 when there is no event.
    EventID = info ? info->EventID : 0;
    if (engine::ui::UITexture* bg = tex_Bg.get()) bg->mainTexture = UI::LoadTexture("event_origin", "Img_Cash_Package_001");
    SetScrollView();
}

// Stops a build that is still waiting before starting another, so several refreshes in one frame
// end in a single build.
void UIListItem_EventPackage_Type60::SetScrollView() {
    if (!setScrollView.done()) StopCoroutine(setScrollView);
    setScrollView = StartCoroutine(InitScrollView());
}

engine::Routine UIListItem_EventPackage_Type60::InitScrollView() {
    // The rows appear only at the end of the frame, so code that runs right after Initialize or
    // SetScrollView must not count on them.
    co_await engine::WaitForEndOfFrame{};
    BuildRows([this](UIListItem_CashShopEvent* row, int32_t index) { OnUpdateItem(row, index); });
}

void UIListItem_EventPackage_Type60::OnUpdateItem(UIListItem_CashShopEvent* row, int32_t index) {
    FillRow(row, index);
}

void UIListItem_EventPackage_Type60::OnDestroy() {
    // The waiting routine would go on to use this panel's grid and rows, so it is stopped before
    // the panel goes away.
    if (!setScrollView.done()) StopCoroutine(setScrollView);
    UIListItem_EventPackage::OnDestroy();
}

int32_t UIListItem_EventPackage_Type60::Progress(const qoDB::MissionEventInfo&) const {
    // The record is not used here: progress is the normal story stage stored with the user, and 0
    // when no user data is there.
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->clearNormalStoryPvEId : 0;
}

void UIListItem_EventPackage_Type61::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    UIListItem_EventPackage::Initialize(info);
    EventID = info ? info->EventID : 0;
    if (engine::ui::UITexture* bg = tex_Bg.get()) bg->mainTexture = UI::LoadTexture("event_origin", "Img_Cash_Package_002");
    ReInitialize();
}

// Unlike the stage panel, this one builds its rows at once, so they exist when Initialize returns.
void UIListItem_EventPackage_Type61::ReInitialize() {
    BuildRows([this](UIListItem_CashShopEvent* row, int32_t index) { OnSlotUpdate(row, index); });
}

void UIListItem_EventPackage_Type61::OnSlotUpdate(UIListItem_CashShopEvent* row, int32_t index) {
    FillRow(row, index);
}

int32_t UIListItem_EventPackage_Type61::Progress(const qoDB::MissionEventInfo& record) const {
    // Looks up the floor before the recorded one, so a TowerFloor of 11 reads floor 10. The result
    // is that floor's MonsterId, so these missions' CompareValue is matched against a monster id
    // and not a floor number. A floor without data gives 0.
    const auto tower = BattleDataBase::I().GetTowerDungeonData(record.TowerFloor - 1);
    return tower ? tower->MonsterId : 0;
}

// ---- the events screen's refreshes of these panels ----------------------------------------------------

void UIEvent::SetStageMissionEvent() {
    for (auto* p : Panels<UIListItem_EventPackage_Type60>()) p->SetScrollView();
}

void UIEvent::SetTowerissionEvent() {
    for (auto* p : Panels<UIListItem_EventPackage_Type61>()) p->ReInitialize();
}

void UIEvent::SetOnTimeEvent() {
    for (auto* p : Panels<UIListItem_EventPackage_Type41>()) {
        // Filled before being switched on. This call is also what fills the slots, since the
        // panel's Initialize only stores the event id.
        p->SetOnTimeEvent();
        p->gameObject()->SetActive(true);
    }
}

// ---- hot time -------------------------------------------------------------------------------------------

UIListItem_EventGoods* UIListItem_EventGoods::Make(const qoDB::EventHotTimeRow& row, GameObject* parent) {
    // Null is returned when there is no parent or no template, and the hot-time panel simply goes
    // on with the next row.
    GameObject* go = parent ? engine::Templates::Instantiate(kTemplate, parent->transform()) : nullptr;
    auto* goods = go ? go->GetComponent<UIListItem_EventGoods>() : nullptr;
    if (!goods) return nullptr;
    go->transform()->set_localPosition({0, 0, 0});
    goods->Initialize(row);
    return goods;
}

void UIListItem_EventGoods::Initialize(const qoDB::EventHotTimeRow& row) {
    // Kept because OnClick_DirectGo needs the row's battle type when the button is tapped later.
    _data = row;
    SetText(label_Time, qoLocalization::Get(row.Title));
    // The item's own icon; an item without its row keeps the one shown.
    if (engine::ui::UITexture* tex = tex_Item.get())
        if (const auto item = ExtraItemDataBase::I().GetData(row.ItemType, row.ItemId))
            tex->mainTexture = UI::LoadTexture("icon", item->textureName);
    SetText(label_Desc, qoLocalization::Get(row.Desc));
    // AddRate is shown as it stands, as a percentage: 50 gives + 50%.
    SetText(label_AddRate, base::CsFormat::Format("+ {0}%", row.AddRate));
}

EUtil::UserContents UIListItem_EventGoods::ContentOf(EUtil::EventDropBattleType type) {
    using T = EUtil::EventDropBattleType;
    using C = EUtil::UserContents;
    // The reverse of HotTimeComponent::BattleKindOf, so a new battle kind has to be added to both.
    // The two enums spell the colosseum differently, Collosseum here and Colloseum there.
    switch (type) {
        case T::DailyDungeon:
            return C::DailyDungeon;
        case T::WeeklyDungeon:
            return C::WeeklyDungeon;
        case T::Collosseum:
            return C::Colloseum;
        case T::FairArena:
            return C::FairArena;
        case T::AdvanceArena:
            return C::AdvancedArena;
        default:
            return C::NoContents;
    }
}

void UIListItem_EventGoods::OnClick_DirectGo() {
    const EUtil::UserContents content = ContentOf(_data.EventHotTimeType);
    // NoContents is tested first, so the lock query is made only for a real content. Both cases
    // end in the lock message and leave the events screen open.
    if (content == EUtil::UserContents::NoContents || !ContentLocks::IsContentOpen(content)) {
        ContentLocks::ShowContentsLock(content);
        return;
    }
    LobbyNavigation::GoContents(content);
    // The events screen is closed only after the jump has been started, and only if it is active.
    if (UIEvent::GetActive()) UIEvent::GetInst()->OnClick_Exit();
}

void UIListItem_EventPackage_Type40::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    UIListItem_EventPackage::Initialize(info);
    // Old rows are removed first, so initializing the panel again replaces its goods instead of
    // adding to them. An event without hot-time data leaves the list empty.
    DestroyChildren(grid_Goods.get());
    if (info && info->HotTimeDatas)
        for (const auto& row : *info->HotTimeDatas) UIListItem_EventGoods::Make(row, grid_Goods.get());
    Reposition(grid_Goods.get());
    if (auto* sv = sv_Goods.get()) sv->ResetPosition();
}

// ---- on time --------------------------------------------------------------------------------------------

std::string UIListItem_OnTimeReward::UtcText(int32_t offsetHours) {
    // Only positive offsets need an added sign, as a negative number prints its own: 9 gives UTC
    // +9, 0 gives UTC 0 and -5 gives UTC -5.
    return base::CsFormat::Format("UTC {0}{1}", offsetHours >= 1 ? "+" : "", offsetHours);
}

std::string UIListItem_EventPackage_Type41::OffsetArg(int32_t offsetHours) {
    // Follows the same sign rule as UtcText but returns only the number, to be set into the
    // notice's localized sentence: 3 gives +3, 0 gives 0.
    return offsetHours > 0 ? "+" + std::to_string(offsetHours) : std::to_string(offsetHours);
}

void UIListItem_OnTimeReward::InitInfo(const std::shared_ptr<qoDB::ItemInfo>& reward, const base::DateTime& start,
                                       const base::DateTime& end, Status status) {
    SetText(label_Time, qoLocalization::Format("Txt_DateTime_HHmm", start, end));
    SetText(label_UTC, UtcText(EventClock::UtcOffsetHours()));
    SetText(label_ItemNumber, reward ? CountText(reward) : std::string());
    reward_ = reward;
    // The references are passed by position, so their order here has to match the order of
    // RewardCellViews' members.
    RewardCellViews{obj_Item, obj_Ch, ch_Rairty, obj_Skill, skill_Rairty, sp_IconItem, tex_IconCh, tex_IconSkill,
                    tex_SkillType, tex_SkillSymbol}
        .Show(reward);
    // A box carries the badge of its kind, when its row names one.
    if (spr_BoxIcon) {
        // Stays empty for anything but a box whose row names an icon. The name is then cleared and
        // the badge hidden, so a slot that held a box before does not keep its badge.
        std::string badge;
        if (reward && reward->ItemType == EUtil::ItemType::Box && BoxDataBase::HasInstance())
            if (const auto box = BoxDataBase::I().GetBoxData(reward->ItemID)) badge = box->iconInfo;
        spr_BoxIcon->set_spriteName(badge);
        Show(spr_BoxIcon->gameObject(), !badge.empty());
    }
    // Each status has its own button on the same spot, so every slot shows the one that fits and
    // hides the other three.
    Show(btn_Receive, status == Status::Able);
    Show(btn_ReceiveDis, status == Status::Unable);
    Show(btn_ReceiveComplete, status == Status::Received);
    Show(btn_TimeOut, status == Status::Expire);
}

void UIListItem_OnTimeReward::OnClick_Receive() {
    if (receive_) receive_();
}
void UIListItem_OnTimeReward::OnClick_Enter() {
    OpenEventRewardInfo(reward_);
}

void UIListItem_OnTimeReward::OnClick_NotTime() {
    Toast("Txt_Reward_NotTime");
}
void UIListItem_OnTimeReward::OnClick_Received() {
    Toast("Txt_Reward_Received");
}

void UIListItem_EventPackage_Type41::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    UIListItem_EventPackage::Initialize(info);
    eventId = info ? info->EventID : 0;
}

void UIListItem_EventPackage_Type41::SetOnTimeEvent() {
    const qoTables* t = RPro::LT();
    // Until the on-time data is there, the slots are left as they are.
    if (!t || !t->OnTimeInfo) return;
    const auto& slots = t->OnTimeInfo->TimeInfos;
    for (size_t i = 0; i < onTimeRewards.size(); ++i) {
        UIListItem_OnTimeReward* row = onTimeRewards[i].get();
        if (!row) continue;
        // A template slot past the event's windows stays empty.
        row->gameObject()->SetActive(i < slots.size() && slots[i]);
        // Also skips a null entry inside the list, whose slot has just been switched off like one
        // past the end.
        if (i >= slots.size() || !slots[i]) continue;
        const auto& slot = *slots[i];
        row->InitInfo(EventFirstReward(slot.RewardGroupId), slot.StartTime, slot.EndTime, slot.Status);
        // The window's position in TimeInfos is what the claim sends, so slots must keep the order
        // of that list. It is a copy, so every callback holds its own number.
        const int32_t index = static_cast<int32_t>(i);
        row->SetRecieve([this, index] { OnClick_Receive(index); });
    }
    if (slots.size() > onTimeRewards.size())
        Debug::LogWarning("UIListItem_EventPackage_Type41: " + std::to_string(slots.size()) + " time slots, " +
                          std::to_string(onTimeRewards.size()) + " shown");
    // The notice takes its time from the first window only, together with the local offset from
    // UTC.
    if (!slots.empty() && slots.front())
        SetText(onTimeNotice, qoLocalization::Format("Txt_Utc_Ontime", slots.front()->StartTime,
                                                     OffsetArg(EventClock::UtcOffsetHours())));
}

void UIListItem_EventPackage_Type41::OnClick_Receive(int32_t index) {
    // The same order as for missions: the inventory check can end the claim before a request is
    // sent. Here the event id goes with a window index instead of a mission's Seq.
    if (CFunc::GoTo_InventoryCheck()) return;
    if (SocketManager* m = LobbyNavigation::Socket()) EventRequests::SendOnTimeGet(*m, eventId, index);
}

// ---- the hot-time popup ---------------------------------------------------------------------------------

std::string UIListItem_HotTimeEvent::GetHottimeTargetString(EUtil::EventDropBattleType type) {
    using T = EUtil::EventDropBattleType;
    // The three arena kinds share one text. A kind without a name gives an empty string, which
    // leaves the target label blank.
    switch (type) {
        case T::DailyDungeon:
            return qoLocalization::Get("Lab_Title_Daily_Dungeon");
        case T::WeeklyDungeon:
            return qoLocalization::Get("Lab_Title_Weekly_Dungeon");
        case T::Collosseum:
        case T::FairArena:
        case T::AdvanceArena:
            return qoLocalization::Get("Txt_Arena");
        default:
            return {};
    }
}

UIListItem_HotTime* UIListItem_HotTime::Make(const qoDB::HotTimeEventInfo& info, GameObject* parent) {
    GameObject* go = parent ? engine::Templates::Instantiate(kTemplate, parent->transform()) : nullptr;
    auto* row = go ? go->GetComponent<UIListItem_HotTime>() : nullptr;
    // A missing parent, template or component gives null, and the banner's text is then never
    // touched.
    if (!row) return nullptr;
    go->set_name("ListItem_HotTime");
    // -1 stands for a whole day; a hot time already over leaves the banner as it was.
    const int64_t seconds = info.remainTime == -1 ? 86400 : info.remainTime;
    if (seconds >= 1) SetText(row->label_Desc, qoLocalization::Get(info.Title) + "\n" + CFunc::TimeString_TotalSecond(seconds));
    return row;
}

void UIListItem_HotTime::OnClick() {
    const qoTables* t = RPro::LT();
    // Without hot-time data the popup still opens, with an empty list, and shows its no-event
    // text.
    UIHotTimePopup::InitUI(t && t->HottimeInfos ? *t->HottimeInfos : std::vector<std::shared_ptr<qoDB::HotTimeEventInfo>>{});
}

UIListItem_HotTimeEvent* UIListItem_HotTimeEvent::Make(const qoDB::HotTimeEventInfo& info, GameObject* parent) {
    GameObject* go = parent ? engine::Templates::Instantiate(kTemplate, parent->transform()) : nullptr;
    auto* row = go ? go->GetComponent<UIListItem_HotTimeEvent>() : nullptr;
    if (!row) return nullptr;
    go->set_name("ListItem_HotTimeEvent");
    go->transform()->set_localPosition({0, 0, 0});
    // All the texts in the event info are localization keys, so each is looked up here; Icon names
    // a texture in the image folder.
    SetText(row->label_Title, qoLocalization::Get(info.Title));
    SetText(row->label_Day, qoLocalization::Get(info.TimeDesc));
    SetText(row->label_Target, GetHottimeTargetString(info.Type));
    SetText(row->label_Detail, qoLocalization::Get(info.EventDesc));
    if (engine::ui::UITexture* tex = row->tex_Icon.get()) tex->mainTexture = UI::LoadTexture("image", info.Icon);
    return row;
}

void UIHotTimePopup::InitUI(const std::vector<std::shared_ptr<qoDB::HotTimeEventInfo>>& infos) {
    // Does nothing when the popup cannot be had.
    if (UIHotTimePopup* p = Inst()) p->Initialize(infos);
}

void UIHotTimePopup::Initialize(const std::vector<std::shared_ptr<qoDB::HotTimeEventInfo>>& infos) {
    // The popup may be filled again while it is open, so the earlier rows are removed before the
    // new ones are added.
    DestroyChildren(grid_HotTImeEvent.get());
    Show(obj_NoEvent, infos.empty());
    for (const auto& info : infos) {
        // Null entries are skipped, so the popup may have fewer rows than the list has entries.
        if (!info) continue;
        UIListItem_HotTimeEvent::Make(*info, grid_HotTImeEvent.get());
        Reposition(grid_HotTImeEvent.get());
    }
    // The list opens on its first row.
    if (!infos.empty() && sv_HotTimeEvent)
        if (auto* sv = sv_HotTimeEvent->GetComponent<engine::ui::UIScrollView>()) sv->ResetPosition();
}

size_t UIHotTimePopup::RowCount() const {
    return grid_HotTImeEvent.get() ? static_cast<size_t>(grid_HotTImeEvent->transform()->childCount()) : 0;
}

void UIHotTimePopup::OnClick_Exit() {
    SetActive(false);
    engine::Object::Destroy(gameObject());
}

// ---- the hot-time badge --------------------------------------------------------------------------------

EUtil::EventDropBattleType HotTimeComponent::BattleKindOf(EUtil::UserContents content) {
    using T = EUtil::EventDropBattleType;
    using C = EUtil::UserContents;
    // The reverse of UIListItem_EventGoods::ContentOf. None means the content can have no hot
    // time, and SetHotTime then hides the badge.
    switch (content) {
        case C::DailyDungeon:
            return T::DailyDungeon;
        case C::WeeklyDungeon:
            return T::WeeklyDungeon;
        case C::Colloseum:
            return T::Collosseum;
        case C::AdvancedArena:
            return T::AdvanceArena;
        case C::FairArena:
            return T::FairArena;
        default:
            return T::None;
    }
}

// The result says whether a hot time of this kind is active, not whether the labels were written.
// Either label may be null and is then passed over.
bool HotTimeComponent::SetOnHotTimeInfos(EUtil::EventDropBattleType type, engine::ui::UILabel* reward,
                                         engine::ui::UILabel* time) {
    const qoTables* t = RPro::LT();
    if (!t || !t->IsHotTimeActive(type)) return false;
    const auto hot = t->GetHotTimeActive(type);
    // Active but without a row to read: the answer is still true and both labels keep their text.
    if (!hot) return true;
    if (reward) reward->set_text(qoLocalization::Get(hot->EventDesc));
    // The remaining time is worked out once, at this call, so the text stands still until the
    // badge is set again.
    if (time) time->set_text(CFunc::TimeString_RemainTime(hot->EndTime));
    return true;
}

void HotTimeComponent::SetHotTime(EUtil::UserContents content) {
    const EUtil::EventDropBattleType type = BattleKindOf(content);
    // The tests run from left to right: the kind is checked before the tables are asked, and the
    // labels are written before the lock is tested. A locked content can therefore have its labels
    // filled while the badge stays hidden.
    const bool shown = type != EUtil::EventDropBattleType::None &&
                       SetOnHotTimeInfos(type, label_Reward.get(), label_Time.get()) && ContentLocks::IsContentOpen(content);
    // Switches the whole node the badge was added to, with everything below it, not just the
    // component.
    gameObject()->SetActive(shown);
}

// ---- the event-end popup --------------------------------------------------------------------------------

void UIEventFinish1Popup::Init(int64_t, int64_t, int64_t earnGold, const SocketJSONObject::Ptr& points) {
    // The first two amounts passed in are unnamed and unused; only the gold earned is shown.
    SetText(uGold, qoLocalization::GetItemName(EUtil::ItemType::Currency, static_cast<int32_t>(EUtil::CurrencyType::Gold)));
    SetText(uGoldCnt, CFunc::T(earnGold, true));
    DestroyChildren(uGrid.get());
    // Anything that is not an array gives no icons, and the popup then shows the gold alone.
    if (points && points->IsArray())
        for (const auto& p : points->list()) {
            const qoDB::EventCoinInfo coin(p);
            // Each event coin is recast as a currency item, with the coin type as its id, so the
            // common icon code can draw it. Free and paid amounts are carried over separately.
            auto info = std::make_shared<qoDB::ItemInfo>();
            info->ItemType = EUtil::ItemType::Currency;
            info->ItemID = static_cast<int32_t>(coin.cType);
            info->FreeAmount = coin.freeAmount;
            info->PaidAmount = coin.paidAmount;
            if (uGrid.get()) UICommon::MakeIcon(uGrid->transform(), info, true);
        }
    Reposition(uGrid.get());
    ContentRequests::HudCurrency();
}

size_t UIEventFinish1Popup::PointCount() const {
    return uGrid.get() ? static_cast<size_t>(uGrid->transform()->childCount()) : 0;
}

void UIEventFinish1Popup::OnClick_Exit() {
    SetActive(false);
    engine::Object::Destroy(gameObject());
}

void OpenHotTime(const std::vector<std::shared_ptr<qoDB::HotTimeEventInfo>>& infos) {
    UIHotTimePopup::InitUI(infos);
}

void AddHotTimeBadge(engine::Ref<HotTimeComponent>& into, engine::GameObject* node) {
    // The node must not be null. The component goes onto the node itself, so hiding the badge
    // later hides that node.
    into = node->AddComponent<HotTimeComponent>();
}

void SetHotTimeBadgeLabels(const engine::Ref<HotTimeComponent>& badge, engine::ui::UILabel* reward,
                           engine::ui::UILabel* time) {
    // The reference must already hold a badge, so AddHotTimeBadge comes first. The labels are to
    // be set before SetHotTimeBadge, which writes into them.
    badge->label_Reward = reward;
    badge->label_Time = time;
}

void SetHotTimeBadge(const engine::Ref<HotTimeComponent>& badge, EUtil::UserContents content) {
    // An empty reference is accepted here, so an entry that never got a badge can be refreshed
    // along with the rest.
    if (HotTimeComponent* hot = badge.get()) hot->SetHotTime(content);
}
