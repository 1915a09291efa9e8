/*
 * Builds the guide popup and its mission rows from code and keeps them in step with the player's
 * progress. The mission table says which missions and rewards a day has, the player's tables say
 * how far each one is, and joining the two by type and group id decides the locks, buttons, counts
 * and row order. Opening picks a day and category, then fills the toggles, rows, balloons and
 * final reward from them; later clicks and server replies redraw parts of this from the current
 * category and day. Claims only send a request, and the display changes when a reply calls the
 * redraw. Redraws have no effect until Initialize has run to its end.
 */
#include "screens/missions/UI7Days_RewardPopup.h"
#include "screens/missions/MissionOpeners.h"

#include <algorithm>
#include <string>

#include "core/CFunc.h"
#include "data/ItemTables.h"
#include "data/MissionDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "net/MissionRequests.h"
#include "screens/inventory/InventoryChecks.h"
#include "ui/widgets/ContentLocks.h"
#include "ui/widgets/UIListItem_Item.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "state/PassAttendanceRecords.h"
#include "state/CFunc_Items.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/NotifyManager.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "tutorial/TutorialFunc.h"
#include "ui/framework/UILayout.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

using GuideMT = EUtil::MissionType;
using GuideMP = EUtil::MissionProcessType;
using GuideRow = std::shared_ptr<MissionData>;

// The builder, the row layout and MoveMission all use this height, so changing it moves the rows
// and the scroll target together.
constexpr int32_t kGuideRowHeight = 90;
constexpr int32_t kGuideRowWidth = 760;
constexpr float kGuideIconScale = 0.7f;
constexpr float kBalloonIconScale = 0.45f;

// Null until the mission database exists. The lookups built on this then give no rows, a target of
// 0 or null, so their callers need no check of their own.
const MissionDataBase* GuideTable() {
    return MissionDataBase::HasInstance() ? &MissionDataBase::I() : nullptr;
}

// A mission group can have several rows; the one with seq 0 supplies the target count, the title
// parameters and the reward group used in this file.
std::shared_ptr<MissionGroupData> GuideGroupRow(int32_t group) {
    const MissionDataBase* db = GuideTable();
    if (!db) return nullptr;
    for (const auto& row : db->GetMissionGroupListData(group))
        if (row && row->seq == 0) return row;
    return nullptr;
}

// A result of 0 means that no target is known, which GuideClaimable treats as not claimable.
int32_t GuideTarget(int32_t group) {
    const auto row = GuideGroupRow(group);
    return row ? row->count : 0;
}

// Done covers both a finished mission still waiting for its reward and one already collected. A
// missing record counts as not done.
bool GuideRecordDone(const qoDB::MissionData* m) {
    return m && (m->receiveReward == GuideMP::received || m->receiveReward == GuideMP::complete);
}

// Claimable: the server's (or the completion pass's) state, and the count at a target there is.
bool GuideClaimable(const qoTables& t, const MissionData& row) {
    // With a target of 5, a record in state complete with a count of 5 is claimable. A count of 4,
    // a state of received or a missing record is not.
    const auto record = t.FindMission(row.type, row.missionGroupid);
    const int32_t target = GuideTarget(row.missionGroupid);
    return record && target > 0 && record->receiveReward == GuideMP::complete && record->missionCount >= target;
}

std::vector<GuideRow> GuideRows(GuideMT type) {
    const MissionDataBase* db = GuideTable();
    return db ? db->GetMissionListData(type) : std::vector<GuideRow>{};
}

// Days are numbered through the whole guide, not per category: the second category starts at day
// 8. The day alone therefore picks the row here.
GuideRow DayCompleteRow(int32_t day) {
    for (const GuideRow& row : GuideRows(GuideMT::GuideQuestDayComplete))
        if (row && row->dayCategory == day) return row;
    return nullptr;
}

// The balloons use this stricter form, which also requires the row to belong to the category on
// screen.
GuideRow DayCompleteRow(int32_t day, int32_t category) {
    for (const GuideRow& row : GuideRows(GuideMT::GuideQuestDayComplete))
        if (row && row->dayCategory == day && row->guideCategory == category) return row;
    return nullptr;
}

// The final reward of a category lies among the day completion rows, marked by a day of -1.
// Lookups by a real day, which start at 1, pass over it.
GuideRow FinalRow(int32_t category) {
    for (const GuideRow& row : GuideRows(GuideMT::GuideQuestDayComplete))
        if (row && row->dayCategory == -1 && row->guideCategory == category) return row;
    return nullptr;
}

// The reward group's first item as an icon's record (an equipment item drawn as that equipment);
// none when the group gives nothing.
std::shared_ptr<qoDB::ItemInfo> GuideRewardItem(int32_t group) {
    // Without an item table, or for a group with no items, the result is null, and the callers
    // hide the icon or balloon.
    if (!ItemDataBase::HasInstance()) return nullptr;
    const auto rows = ItemDataBase::I().GetItemData(group);
    if (rows.empty()) return nullptr;
    const ItemData& r = rows.front();
    auto info = std::make_shared<qoDB::ItemInfo>();
    info->ItemType = r.ItemType;
    info->ItemID = r.ItemID;
    info->FreeAmount = r.Amount;
    // An equipment item carries its own record beside the plain item fields, so both the equipment
    // id and the table row's id are filled in.
    if (r.ItemType == EUtil::ItemType::EquipItem) {
        info->EquipmentItem = std::make_shared<qoDB::EquipmentItem>();
        info->EquipmentItem->EquipmentID = r.ItemID;
        info->EquipmentItem->ID = r.ID;
    }
    return info;
}

// A null item hides the icon. Visibility is set before the item is moved into the icon, because
// the pointer is empty afterwards.
void ShowRewardIcon(UIListItem_Item* icon, std::shared_ptr<qoDB::ItemInfo> item) {
    if (!icon) return;
    icon->gameObject()->SetActive(item != nullptr);
    if (item) icon->InitInfo(std::move(item), false);
}

SocketManager* GuideSocket() {
    return LobbyNavigation::Socket();
}

// Single claims from the rows and the final reward go through here. When the inventory check
// answers true, nothing is sent.
void SendGuideReward(int32_t group) {
    if (CFunc::GoTo_InventoryCheck()) return;
    if (SocketManager* socket = GuideSocket()) MissionRequests::SendGuideMissionReward(*socket, group);
}

// The row holds two layouts in the same place, obj_Normal for a mission and obj_Daily for the
// day's completion. ReInitialize shows one of them and fills only that one, so a new state widget
// needs a counterpart in both.
void BuildGuideRow(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIList_GuideMission>(root);
    Build::Sprite(root, "BG", "listitem_bg", kGuideRowWidth, kGuideRowHeight - 6, 0);  // under the row's own texts
    // The complete mark, the receive button and the go or not-yet button share this spot. They may
    // overlap because ReInitialize shows at most one of them at a time.
    const engine::Vector3 button{300, 0, 0};
    row->obj_Normal = Build::Child(root, "obj_Normal");
    GameObject* n = row->obj_Normal.get();
    row->label_Title = UILayout::FitLabel(Build::At(Build::Label(n, "label_Title", "", 18), {-160, 16, 0}), 420, 24);
    row->label_Number = Build::At(Build::Label(n, "label_Number", "", 14), {-160, -18, 0});
    row->obj_Reward = UIListItem_Item::Build(n->transform(), "obj_Reward");
    Build::At(row->obj_Reward->transform(), {120, 0, 0});
    row->obj_Reward->transform()->set_localScale({kGuideIconScale, kGuideIconScale, 1});
    row->obj_Complete = Hidden(Build::At(Build::Sprite(n, "obj_Complete", "Icon_Complete", 60, 60, 4), button)->gameObject());
    row->obj_Ongoing = Build::At(Build::Child(n, "obj_Ongoing")->transform(), button)->gameObject();
    row->btn_Receive = Hidden(Build::At(Build::Button(n, "btn_Receive", qoLocalization::Get("Txt_Button_Receive"), row,
                                                      &UIList_GuideMission::OnClick_Receive, 140, 56, 3),
                                        button)->gameObject());
    row->btn_MissionGo = Build::At(Build::Button(n, "btn_MissionGo", qoLocalization::Get("Txt_Button_Go"), row,
                                                 &UIList_GuideMission::OnClick_MissionGo, 140, 56, 3),
                                   button)->gameObject();
    row->obj_Daily = Hidden(Build::Child(root, "obj_Daily"));
    GameObject* d = row->obj_Daily.get();
    row->label_Title_Complete = UILayout::FitLabel(Build::At(Build::Label(d, "label_Title_Complete", "", 18), {-160, 16, 0}), 420, 24);
    row->slider_Progress = Build::At(Build::Sprite(d, "slider_Progress", "gauge_fill", 300, 14, 2), {-220, -18, 0});
    // The bar is a filled sprite, so progress is set through its fill amount and not through its
    // width.
    row->slider_Progress->type = engine::ui::UISprite::Type::Filled;
    row->label_SliderText = Build::At(Build::Label(d, "label_SliderText", "", 14), {-20, -18, 0});
    row->obj_Reward_Day = UIListItem_Item::Build(d->transform(), "obj_Reward_Day");
    Build::At(row->obj_Reward_Day->transform(), {120, 0, 0});
    row->obj_Reward_Day->transform()->set_localScale({kGuideIconScale, kGuideIconScale, 1});
    row->obj_Complete_Day = Hidden(Build::At(Build::Sprite(d, "obj_Complete_Day", "Icon_Complete", 60, 60, 4), button)->gameObject());
    row->obj_Ongoing_Day = Build::At(Build::Child(d, "obj_Ongoing_Day")->transform(), button)->gameObject();
    row->btn_Receive_Day = Hidden(Build::At(Build::Button(d, "btn_Receive_Day", qoLocalization::Get("Txt_Button_Receive"), row,
                                                          &UIList_GuideMission::OnClick_Receive, 140, 56, 3),
                                            button)->gameObject());
    row->btn_NotYet = Build::At(Build::Sprite(d, "btn_NotYet", "btn_disabled", 140, 56, 3), button)->gameObject();
}

// Objects that depend on progress start hidden here, and Initialize shows those that apply. The
// array sizes come from the popup's constants, so the loops and the arrays change together.
void BuildGuidePopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UI7Days_RewardPopup>(root, 700);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 1200, 680, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_GuideQuest"), 28), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UI7Days_RewardPopup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 560, frame.title.y, 0});
    GameObject* cats = Build::At(Build::Child(root, "toggleCategory")->transform(), {-300, frame.bodyTop.y - 30, 0})->gameObject();
    // The stored index counts from 1 while the array counts from 0. Code elsewhere compares
    // curGuideCategory with the stored index, not with the array position.
    for (int32_t c = 0; c < UI7Days_RewardPopup::kCategories; ++c) {
        auto& cat = p->toggleCategory[c];
        cat.index = c + 1;
        auto* b = Build::Button(cats, "Category_" + std::to_string(c + 1), qoLocalization::Get("Txt_GuideCategory_" + std::to_string(c + 1)),
                                p, &UI7Days_RewardPopup::OnClick_GuideCategory, 160, 50, 3);
        // Tabs are 160 wide and stand 170 apart, which leaves a gap of 10: the third one is at x
        // 340.
        Build::At(b, {170.0f * static_cast<float>(c), 0, 0});
        cat.toggle = b->gameObject();
        cat.obj_On = Hidden(Build::Sprite(b->gameObject(), "obj_On", "tab_on", 160, 50, 4)->gameObject());
        // The caption over the chosen tab's highlight, the lock in the tab's corner beside it.
        if (engine::Transform* caption = b->transform()->Find("Label"))
            caption->gameObject()->GetComponent<engine::ui::UILabel>()->set_depth(6);
        cat.obj_Lock =
            Hidden(Build::At(Build::Sprite(b->gameObject(), "obj_Lock", "Icon_Lock", 30, 30, 5), {62, 8, 0})->gameObject());
    }
    GameObject* days = Build::At(Build::Child(root, "toggles_Days")->transform(), {-520, frame.bodyTop.y - 100, 0})->gameObject();
    for (int32_t j = 0; j < UI7Days_RewardPopup::kDays; ++j) {
        auto& day = p->toggles_Days[j];
        auto* b = Build::Button(days, "Day_" + std::to_string(j + 1), "", p, &UI7Days_RewardPopup::OnClick_Day, 90, 70, 3);
        // The toggles are 70 high with a step of 76, so the third day is at y -152.
        Build::At(b, {0, -76.0f * static_cast<float>(j), 0});
        day.toggle = b->gameObject();
        day.label = Build::Label(b->gameObject(), "label_Day", "", 16);
        day.label->set_depth(6);  // over the chosen day's highlight
        day.obj_On = Hidden(Build::Sprite(b->gameObject(), "obj_On", "tab_on", 90, 70, 4)->gameObject());
        day.obj_DayLock = Hidden(
            Build::At(Build::Sprite(b->gameObject(), "obj_DayLock", "Icon_Lock", 30, 30, 5), {0, 25, 0})->gameObject());
        auto& balloon = p->DayRewardItems[j];
        balloon.obj_Balloon = Hidden(Build::At(Build::Child(b->gameObject(), "obj_Balloon")->transform(), {80, 0, 0})->gameObject());
        // The reward icon is made inside this holder, and redraws empty it. The collected mark is
        // a child of the balloon instead, so it survives that.
        balloon.tr_DayRewardItem = Build::Child(balloon.obj_Balloon.get(), "tr_DayRewardItem");
        balloon.tr_DayRewardItem->transform()->set_localScale({kBalloonIconScale, kBalloonIconScale, 1});
        // The day's red dot in the toggle's corner.
        p->dayReddots.push_back({Notify::NotiPosition::GuideQuest_Day, j + 1,
                               Hidden(Build::At(Build::Sprite(b->gameObject(), "obj_Reddot", "Icon_Reddot", 20, 20, 7),
                                                {-38, 28, 0})->gameObject())});
        balloon.obj_Get = Hidden(Build::Sprite(balloon.obj_Balloon.get(), "obj_Get", "Icon_Complete", 30, 30, 5)->gameObject());
    }
    auto* sv = Build::ScrollView(root, "sv_Missions", kGuideRowWidth, 470, engine::ui::UIScrollView::Movement::Vertical, 701);
    Build::At(sv, {-40, frame.bodyTop.y - 330, 0});
    // The view is 470 high, so its top edge is at 235. Taking off half a row puts the centre of
    // the first row at 190, and MoveMission repeats this sum.
    p->grid_Mission = Build::At(Build::Grid(sv->gameObject(), "grid_Mission", kGuideRowWidth, kGuideRowHeight, 1),
                                {0, 235 - kGuideRowHeight / 2.0f, 0})->gameObject();
    // The cover has the size and place of the list and a greater depth than its panel, 710 against
    // 701, so it lies over the rows of a locked day.
    p->obj_DayMissionLock = Hidden(Build::At(Build::Sprite(root, "obj_DayMissionLock", "lock_cover", kGuideRowWidth, 470, 710),
                                             {-40, frame.bodyTop.y - 330, 0})->gameObject());
    GameObject* fin = Build::At(Build::Child(root, "obj_Final")->transform(), {470, frame.bodyTop.y - 250, 0})->gameObject();
    p->tex_FinalShadowImage = Build::At(Build::Texture(fin, "tex_FinalShadowImage", 280, 60, 1), {0, 0, 0});
    // The names count from 1 but are stored from position 0, so SetFinalDayReward reads them at
    // category minus 1.
    for (int32_t c = 1; c <= UI7Days_RewardPopup::kCategories; ++c) {
        p->finalRewardImageFileName.push_back("GuideFinalReward_" + std::to_string(c));
        p->finalRewardShadowImageFileName.push_back("GuideFinalReward_" + std::to_string(c) + "_Shadow");
        p->finalRewardName.push_back("Txt_GuideFinalReward_" + std::to_string(c));
    }
    // Every day's balloon shows that day's own completion reward.
    for (int32_t d = 1; d <= UI7Days_RewardPopup::kLastDay; ++d) p->DayBalloonRewardInfos.push_back({d, d});
    for (int32_t k = 0; k < UI7Days_RewardPopup::kFinalPieces; ++k) {
        auto& piece = p->FinalRewards[k];
        piece.obj_FinalReward = Hidden(Build::At(Build::Sprite(fin, "FinalReward_" + std::to_string(k + 1), "guide_piece", 40, 40, 2),
                                                 {-120.0f + 40.0f * static_cast<float>(k), 0, 0})->gameObject());
        piece.tex_FinRewardImage = Build::Texture(piece.obj_FinalReward.get(), "tex_FinRewardImage", 40, 40, 3);
        piece.obj_FinalRewardEffects = Hidden(Build::Child(piece.obj_FinalReward.get(), "obj_FinalRewardEffects"));
        piece.obj_FinalRewardEffects2 = Hidden(Build::Child(piece.obj_FinalReward.get(), "obj_FinalRewardEffects2"));
    }
    p->label_FinalReward = UILayout::FitLabel(Build::At(Build::Label(fin, "label_FinalReward", "", 18), {0, -60, 0}), 260, 24);
    p->btn_FinalReward = Hidden(Build::At(Build::Button(fin, "btn_FinalReward", qoLocalization::Get("Txt_Button_Receive"), p,
                                                        &UI7Days_RewardPopup::OnClick_GetFinalReward, 160, 56, 3),
                                          {0, -120, 0})->gameObject());
    p->btn_Receive = Build::Button(root, "btn_Receive", qoLocalization::Get("Txt_All_Receive"), p,
                                   &UI7Days_RewardPopup::OnClick_ReceveAll, 190, 56, 3)->gameObject();
    p->btn_Receive_Dis = Hidden(Build::Sprite(root, "btn_Receive_Dis", "btn_disabled", 190, 56, 3)->gameObject());
    // The greyed button keeps its words.
    Build::Label(p->btn_Receive_Dis.get(), "Label", qoLocalization::Get("Txt_All_Receive"), 20)->set_depth(4);
    // The active and the greyed button take the same place; ClearPossibleGuideMission shows
    // exactly one of them.
    UILayout::Place(p->btn_Receive, {470, frame.buttons.y, 0});
    UILayout::Place(p->btn_Receive_Dis, {470, frame.buttons.y, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UI7Days_RewardPopup, BuildGuidePopup);
// SetDayMission creates its rows by this template name, so the two strings must stay equal.
TOV_UI_BUILTIN_TEMPLATE(List_GuideMission, "listitem/List_GuideMission", BuildGuideRow);
[[maybe_unused]] const bool kGuideQuestBadges = [] {
    // The badge list is a member of the popup, so its address is looked up at each request and is
    // null while the popup is closed.
    NotifyManager::RegisterScreen(Notify::ShowPosition::UIGuideQuest, []() -> NotifyObjects* {
        UI7Days_RewardPopup* p = UI7Days_RewardPopup::GetActive() ? UI7Days_RewardPopup::GetInst() : nullptr;
        return p ? &p->notifyObjects : nullptr;
    });
    return true;
}();

// The guide replies and pushes redraw the open popup.
TOV_CONTENT_SCREEN("UI7Days_RewardPopup", [] { return UI7Days_RewardPopup::GetActive(); });
// A full redraw: locks, claimable list, rows and balloons are worked out again for the day and
// category on screen.
TOV_CONTENT_CALL("UI7Days_RewardPopup.ReInitialize", [](const SocketJSONObject::Ptr&) {
    if (UI7Days_RewardPopup::GetActive())
        if (UI7Days_RewardPopup* p = UI7Days_RewardPopup::GetInst()) p->ReInitialize(true);
});
// The lighter redraw: the existing rows refresh themselves in place, so their order and the scroll
// position stay as they are.
TOV_CONTENT_CALL("UI7Days_RewardPopup.ReInitialize_Notify", [](const SocketJSONObject::Ptr&) {
    if (UI7Days_RewardPopup::GetActive())
        if (UI7Days_RewardPopup* p = UI7Days_RewardPopup::GetInst()) p->ReInitialize_Notify();
});

void UI7DayFinalEvent::End() {
    // A second End stops here, so the event manager is told once and the pieces do not play again.
    if (!MarkEnded()) return;
    if (EventManager* events = EventManager::Current()) {
        // The manager moves on only if this step is still its current one. An end that arrives
        // late must not finish another step.
        const auto current = events->CurrentEvent_();
        if (current && current.get() == this) events->AfterEvent(*this, false);
    }
    // Asking for play makes the pieces lit since the last draw show their effects; -1 stands for
    // the category on screen.
    if (UI7Days_RewardPopup::GetActive())
        if (UI7Days_RewardPopup* p = UI7Days_RewardPopup::GetInst()) p->SetFinalDayReward(true, -1);
}

// ---- the rules -----------------------------------------------------------------------------------------

UI7Days_RewardPopup::Pick UI7Days_RewardPopup::StartPick(int32_t daysUnlocked, int32_t bannerDay, int32_t bannerCategory) {
    Pick p;
    // In both banner arguments, -1 means no wish. With 10 days unlocked and no banner the pick is
    // day 10 and category (10 - 1) / 7 + 1 = 2, while day 7 still gives category 1.
    p.day = bannerDay == -1 ? daysUnlocked : bannerDay;
    p.category = bannerCategory == -1 ? (p.day - 1) / 7 + 1 : bannerCategory;
    // A day outside the guide (none unlocked yet, a bad banner row) shows the first one.
    if (p.day < 1 || p.day > kLastDay) p.day = std::clamp(p.day, 1, kLastDay);
    // The category is worked out from the day before the day is clamped, so a day beyond the guide
    // can give a number that is too high. The clamp brings it back to the last category.
    p.category = std::clamp(p.category, 1, kCategories);
    return p;
}

// Collects from all unlocked days of all categories, not just the day on screen. Day completion
// and final rewards have another mission type and are left out, so they are claimed one by one.
std::vector<int32_t> UI7Days_RewardPopup::ClaimableGroups(const qoTables& t) {
    // The count of unlocked days is capped at the guide's length.
    const int32_t maxDay = std::min(t.GuideMissionDays, kLastDay);
    std::vector<int32_t> out;
    for (const GuideRow& row : GuideRows(GuideMT::GuideQuest))
        if (row && row->dayCategory <= maxDay && GuideClaimable(t, *row)) out.push_back(row->missionGroupid);
    return out;
}

std::vector<GuideRow> UI7Days_RewardPopup::DayRows(const qoTables& t, int32_t day) {
    // Null rows are dropped here, so the sort and the search below can dereference what is left.
    std::vector<GuideRow> rows;
    for (const GuideRow& row : GuideRows(GuideMT::GuideQuest))
        if (row && row->dayCategory == day) rows.push_back(row);
    // Claimable first, collected last; the rest keep the table's order.
    auto rank = [&t](const GuideRow& row) {
        // Ranks are 0 for claimable, 2 for collected and 1 for the rest, including missions
        // without a record.
        if (GuideClaimable(t, *row)) return 0;
        const auto record = t.FindMission(row->type, row->missionGroupid);
        return record && record->receiveReward == GuideMP::received ? 2 : 1;
    };
    // The sort has to be stable to keep the table's order within a rank. Rows A, B, C, D with
    // ranks 1, 0, 2, 0 come out as B, D, A, C.
    std::stable_sort(rows.begin(), rows.end(), [&rank](const GuideRow& a, const GuideRow& b) { return rank(a) < rank(b); });
    // A tutorial may ask for one mission first (after the day's own row); the request is served once.
    using Tutorial::TutorialFunc;
    if (TutorialFunc::IsTutoUISetInfo(Tutorial::Tutorial_TargetUI::UIGude_Quest, Tutorial::Tutorial_SetUIType::Sort)) {
        const int32_t target = TutorialFunc::SetInfo->TargetValue;
        auto it = std::find_if(rows.begin(), rows.end(), [target](const GuideRow& r) { return r->missionGroupid == target; });
        // The rotation brings the wanted row to the front and keeps the order of the others: with
        // C wanted, A, B, C becomes C, A, B. If the mission is not in this day, the order stays
        // unchanged.
        if (it != rows.end()) std::rotate(rows.begin(), it, it + 1);
        // The request is dropped even when no row matched. Initialize reads the day and category
        // from the same request, so it must do that before the rows are built.
        TutorialFunc::SetInfo.reset();
    }
    // Inserted after the sort and the tutorial's move, so the day's own row stays on top whatever
    // its state.
    if (GuideRow complete = DayCompleteRow(day)) rows.insert(rows.begin(), complete);
    return rows;
}

// Counts two things over the category's days: lit days are finished, collected or not, and decide
// the pieces; collected days decide whether the final reward can be claimed. Category 2 covers
// days 8 to 14.
UI7Days_RewardPopup::FinalCount UI7Days_RewardPopup::CountFinal(const qoTables& t, int32_t category) {
    // Once the whole guide is flagged complete, the single records are not consulted.
    if (t.IsAllGuideMissionComplete) return {kDays, kDays};
    FinalCount c;
    for (int32_t day = 7 * (category - 1) + 1; day <= 7 * category; ++day) {
        const GuideRow row = DayCompleteRow(day);
        // A day without a completion row adds to neither count.
        if (!row) continue;
        const auto record = t.FindMission(GuideMT::GuideQuestDayComplete, row->missionGroupid);
        if (GuideRecordDone(record.get())) ++c.lit;
        if (record && record->receiveReward == GuideMP::received) ++c.collected;
    }
    return c;
}

// ---- the popup -----------------------------------------------------------------------------------------

void UI7Days_RewardPopup::Open() {
    // An open popup is left alone, so the player's chosen day is not reset.
    if (GetActive()) return;
    if (UI7Days_RewardPopup* p = Inst()) p->Initialize();
}

void UI7Days_RewardPopup::Open(std::weak_ptr<CustomEvent> step) {
    // Read before SetActive, which would make the answer true in both cases. A popup that was
    // already open takes the new step but keeps its contents.
    const bool wasOpen = GetActive();
    SetActive(true, std::move(step));
    if (!wasOpen)
        if (UI7Days_RewardPopup* p = GetInst()) p->Initialize();
}

void UI7Days_RewardPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

void UI7Days_RewardPopup::OnDestroyAfter() {
    // The manager forgets the list first, because the list holds pointers to red dots owned by
    // this popup. If there is no manager, none is asked for.
    if (NotifyManager* notify = NotifyManager::Existing()) notify->Forget(notifyObjects);
    notifyObjects.Reddots.clear();
    totalMission.clear();
    targetMissions.clear();
    userPossibleMission.clear();
    _rows.clear();
}

// Fills the popup once after it opens. The order matters: the category must be set before the
// locks and balloons read it, and the tutorial's request must be read before SetDayMission uses it
// up.
void UI7Days_RewardPopup::Initialize() {
    qoTables* t = RPro::LT();
    if (!t) return;
    // Done ahead of all reading, because the claim buttons, rows and pieces below are worked out
    // from the mission states in these tables.
    t->UpdateGuideMissionReceive(0);
    totalMission = GuideRows(GuideMT::GuideQuest);
    // -1 leaves the choice to StartPick; the lobby banner and then a tutorial may replace it.
    int32_t bannerDay = -1, bannerCategory = -1;
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) {
        const UIHud_Lobby::GuidePick pick = hud->ShowGuideMission();
        if (pick.missionGroupId > 0 && GuideTable())
            if (const auto row = GuideTable()->GetMissionDataById(pick.missionType, pick.missionGroupId))
                if (row->dayCategory > 0) {
                    // Taken over only when the banner's mission has a real day, so a final reward
                    // row with its day of -1 does not choose the day.
                    bannerDay = row->dayCategory;
                    bannerCategory = row->guideCategory;
                }
    }
    // A tutorial's arrangement names the day and category to show.
    using Tutorial::TutorialFunc;
    // A tutorial overrides the banner's choice. The request is left in place here, because DayRows
    // still needs its target mission.
    if (TutorialFunc::IsTutoUISetInfo(Tutorial::Tutorial_TargetUI::UIGude_Quest, Tutorial::Tutorial_SetUIType::Sort)) {
        bannerDay = TutorialFunc::SetInfo->SubValue1;
        bannerCategory = TutorialFunc::SetInfo->SubValue2;
    }
    const Pick pick = StartPick(t->GuideMissionDays, bannerDay, bannerCategory);
    curGuideCategory = pick.category;
    SetCategoryLocks();
    ClearPossibleGuideMission();
    SetDayToggle(pick.day, curGuideCategory);
    SetDayMission(pick.day);
    // Opening shows the pieces already earned without their effects.
    SetFinalDayReward(false, curGuideCategory);
    SetDayCompleteRewards();
    notifyObjects.ShowPosition = Notify::ShowPosition::UIGuideQuest;
    // Emptied before filling, so a repeated Initialize does not list the same dots twice. The list
    // points at the entries of dayReddots, which therefore must not grow or shrink while it is in
    // use.
    notifyObjects.Reddots.clear();
    for (NotifyObject& dot : dayReddots) notifyObjects.Reddots.push_back(&dot);
    NotifyManager::Current().Show(Notify::ShowPosition::UIGuideQuest);
    // Set last, so that a redraw arriving earlier finds the popup not started and returns.
    _started = true;
}

// With 1 category open, the first tab is free and the later ones show a lock; without tables all
// are locked. The lock is only a mark: the tab can still be chosen, and SetDayMission covers the
// days that are not unlocked.
void UI7Days_RewardPopup::SetCategoryLocks() {
    const qoTables* t = RPro::LT();
    const int32_t open = t ? t->GuideMissionCategory : 0;
    for (auto& cat : toggleCategory) {
        Show(cat.obj_On.get(), cat.index == curGuideCategory);
        Show(cat.obj_Lock.get(), open < cat.index);
    }
}

// Keeps the chosen category and day. The final reward is not redrawn here, so the pieces keep
// their old visibility and UI7DayFinalEvent can still tell which ones are new.
void UI7Days_RewardPopup::ReInitialize(bool play) {
    if (!_started) return;
    SetCategoryLocks();
    ClearPossibleGuideMission();
    SetDayMission(currentSelectDay);
    SetDayCompleteRewards();
    (void)play;  // the final pieces play their effects when the reward list closes
}

void UI7Days_RewardPopup::ReInitialize_Notify() {
    for (const auto& row : _rows)
        if (row) row->ReInitialize();
}

// The list shown as claimable is the same one that the receive-all button sends, so the button's
// state and the request agree.
void UI7Days_RewardPopup::ClearPossibleGuideMission() {
    const qoTables* t = RPro::LT();
    userPossibleMission = t ? ClaimableGroups(*t) : std::vector<int32_t>{};
    Show(btn_Receive.get(), !userPossibleMission.empty());
    Show(btn_Receive_Dis.get(), userPossibleMission.empty());
}

void UI7Days_RewardPopup::SetDayToggle(int32_t day, int32_t category) {
    const qoTables* t = RPro::LT();
    const int32_t unlocked = t ? t->GuideMissionDays : 0;
    // Turns a day of the whole guide into a toggle position: with seven toggles, day 10 gives 9 %
    // 7 = 2, the third one. Adding kDays keeps the result from going negative for a day below 1.
    const int32_t on = ((day - 1) % kDays + kDays) % kDays;
    for (int32_t j = 0; j < kDays; ++j) {
        Show(toggles_Days[j].obj_On.get(), j == on);
        // The lock compares whole-guide days. With 10 days unlocked, the third toggle of category
        // 2 is day 10 and open, and the fourth is day 11 and locked.
        Show(toggles_Days[j].obj_DayLock.get(), unlocked < 7 * (category - 1) + j + 1);
        // The caption counts within the category, so the first toggle reads as day 1 in each of
        // them.
        SetText(toggles_Days[j].label.get(), qoLocalization::FormatOrText(qoLocalization::Get("Txt_Day_Count_Eng"), j + 1));
    }
}

void UI7Days_RewardPopup::SetDayMission(int32_t day) {
    const qoTables* t = RPro::LT();
    // A locked day still gets its rows, under the cover. Without tables the day counts as locked.
    Show(obj_DayMissionLock.get(), !t || t->GuideMissionDays < day);
    // Remembered for ReInitialize, which rebuilds this day, and for OnClick_Toggle, which ignores
    // a press on it.
    currentSelectDay = day;
    targetMissions = t ? DayRows(*t, day) : std::vector<GuideRow>{};
    for (const auto& row : _rows)
        if (row) {
            // The old row is hidden and renamed at once, so a search by name made before the
            // destroy takes effect does not take it for one of the new rows.
            row->gameObject()->SetActive(false);
            row->gameObject()->set_name("List_GuideMission_gone");
            engine::Object::Destroy(row->gameObject());
        }
    // Dropping the references keeps the row lookups from returning rows that are being destroyed.
    _rows.clear();
    for (size_t i = 0; i < targetMissions.size(); ++i) {
        GameObject* go = engine::Templates::Instantiate("listitem/List_GuideMission", grid_Mission->transform());
        if (!go) {
            // Without the template the other rows would fail as well, so one error is logged and
            // the loop ends. The rows list may then be shorter than targetMissions.
            Debug::LogError("UI7Days_RewardPopup: no row template listitem/List_GuideMission");
            break;
        }
        go->set_name("List_GuideMission_" + std::to_string(i));
        // Rows are placed by hand, downwards from the grid's origin: the third is at y -180.
        go->transform()->set_localPosition({0, -static_cast<float>(kGuideRowHeight) * static_cast<float>(i), 0});
        auto* row = go->GetComponent<UIList_GuideMission>();
        row->Initialize(targetMissions[i]);
        _rows.emplace_back(row);
    }
}

// Each balloon follows a chain from the day to its balloon entry, the completion row of the
// entry's reward day, the reward group and its first item. A break at any link gives no item and
// hides the balloon.
void UI7Days_RewardPopup::SetDayCompleteRewards() {
    const qoTables* t = RPro::LT();
    for (int32_t j = 0; j < kDays; ++j) {
        DayRewardItemInfo& b = DayRewardItems[j];
        // In category 2 the toggles stand for days 8 to 14.
        const int32_t day = 7 * (curGuideCategory - 1) + j + 1;
        const auto entry = std::find_if(DayBalloonRewardInfos.begin(), DayBalloonRewardInfos.end(),
                                        [day](const DayBalloonRewardOnInfo& e) { return e.day == day; });
        const GuideRow row = entry == DayBalloonRewardInfos.end() ? nullptr : DayCompleteRow(entry->rewardDay, curGuideCategory);
        const auto group = row ? GuideGroupRow(row->missionGroupid) : nullptr;
        std::shared_ptr<qoDB::ItemInfo> item = group ? GuideRewardItem(group->rewardGroupId) : nullptr;
        Show(b.obj_Balloon.get(), item != nullptr);
        // An item exists only when the completion row was found, so the code below may read the
        // row without another check.
        if (!item || !b.tr_DayRewardItem) continue;
        // The old icon goes first; otherwise each redraw would add one more on top.
        Util::UI::DestoryChildren(b.tr_DayRewardItem->transform());
        UIListItem_Item::Make(b.tr_DayRewardItem->transform(), std::move(item), false);
        const auto record = t ? t->FindMission(GuideMT::GuideQuestDayComplete, row->missionGroupid) : nullptr;
        // The mark depends on collection alone: a day that is finished but not yet claimed does
        // not show it.
        Show(b.obj_Get.get(), (t && t->IsAllGuideMissionComplete) || (record && record->receiveReward == GuideMP::received));
    }
}

void UI7Days_RewardPopup::SetFinalDayReward(bool play, int32_t guideCategory) {
    // -1 stands for the category on screen. Any other number outside the range leaves the whole
    // final area as it is.
    const int32_t c = guideCategory == -1 ? curGuideCategory : guideCategory;
    if (c < 1 || c > kCategories) return;
    const size_t at = static_cast<size_t>(c - 1);
    // A picture or name the template lacks, or one not found, leaves the one shown.
    if (at < finalRewardImageFileName.size())
        if (engine::TexturePtr picture = UI::LoadTexture("image", finalRewardImageFileName[at]))
            for (FinalReward& piece : FinalRewards)
                if (piece.tex_FinRewardImage) piece.tex_FinRewardImage->mainTexture = picture;
    if (at < finalRewardShadowImageFileName.size() && tex_FinalShadowImage)
        if (engine::TexturePtr shadow = UI::LoadTexture("image", finalRewardShadowImageFileName[at])) tex_FinalShadowImage->mainTexture = shadow;
    if (at < finalRewardName.size()) {
        const std::string name = qoLocalization::Get(finalRewardName[at]);
        // An empty text leaves the earlier name in place.
        if (!name.empty()) SetText(label_FinalReward.get(), name);
    }
    const qoTables* t = RPro::LT();
    const FinalCount count = t ? CountFinal(*t, c) : FinalCount{};
    const GuideRow fin = FinalRow(c);
    const auto record = t && fin ? t->FindMission(GuideMT::GuideQuestDayComplete, fin->missionGroupid) : nullptr;
    // The button needs the collected state for all the category's days and a record for the final
    // row that is not yet received. Finished but unclaimed days light their pieces without opening
    // the final reward.
    Show(btn_FinalReward.get(), record && count.collected == kDays && record->receiveReward != GuideMP::received);
    for (int32_t k = 0; k < kFinalPieces; ++k) {
        FinalReward& piece = FinalRewards[k];
        // Has to be read before the piece is shown below, because it tells a newly lit piece from
        // one that was already there.
        const bool wasShown = piece.obj_FinalReward && piece.obj_FinalReward->activeSelf();
        // Pieces light up by number from the left, not by day: with only days 2 and 5 done, the
        // first two are lit.
        const bool lit = k < count.lit;
        Show(piece.obj_FinalReward.get(), lit);
        // If the lit count goes from 3 to 4, only the fourth piece plays. A draw without play also
        // switches off effects left from an earlier one.
        const bool effect = play && lit && !wasShown;
        Show(piece.obj_FinalRewardEffects.get(), effect);
        Show(piece.obj_FinalRewardEffects2.get(), effect);
    }
}

void UI7Days_RewardPopup::OnClick_GuideCategory(GameObject* pressed) {
    // A press that matches no tab falls back to the first category.
    int32_t index = 1;
    for (const auto& cat : toggleCategory)
        if (pressed && cat.toggle.get() == pressed) index = cat.index;
    // Pressing the shown category again keeps the chosen day, which a full switch would set back
    // to the category's first.
    if (index == curGuideCategory) return;
    curGuideCategory = index;
    // A new category opens at its first day: category 3 at day 15. The category is stored before
    // the calls below, since the locks and balloons read it from the member.
    const int32_t day = 7 * (index - 1) + 1;
    SetCategoryLocks();
    SetDayToggle(day, index);
    SetDayMission(day);
    SetFinalDayReward(false, index);
    SetDayCompleteRewards();
}

// Finds which toggle was pressed and hands its position on. An unknown or null object does
// nothing.
void UI7Days_RewardPopup::OnClick_Day(GameObject* pressed) {
    for (int32_t j = 0; j < kDays; ++j)
        if (pressed && toggles_Days[j].toggle.get() == pressed) return OnClick_Toggle(j);
}

void UI7Days_RewardPopup::OnClick_Toggle(int32_t index) {
    if (index < 0 || index >= kDays) return;
    // The position is turned back into a day of the whole guide: the fourth toggle in category 2
    // is day 11.
    const int32_t day = 7 * (curGuideCategory - 1) + index + 1;
    if (day == currentSelectDay) return;
    // Only the toggles and rows follow the day; the balloons and the final reward depend on the
    // category and stay as they are.
    SetDayToggle(day, curGuideCategory);
    SetDayMission(day);
}

void UI7Days_RewardPopup::OnClick_ReceveAll() {
    // Tested before the inventory, so a press with nothing to claim does not start that check.
    if (userPossibleMission.empty()) return;
    if (CFunc::GoTo_InventoryCheck()) return;
    if (SocketManager* socket = GuideSocket()) MissionRequests::SendGuideMissionRewardAll(*socket, userPossibleMission);
}

void UI7Days_RewardPopup::OnClick_GetFinalReward() {
    // A category without a final row sends nothing. The claim passes the same inventory check as a
    // row's.
    if (const GuideRow fin = FinalRow(curGuideCategory)) SendGuideReward(fin->missionGroupid);
}

void UI7Days_RewardPopup::OnClick_Exit() {
    SetActive(false);
    engine::Object::Destroy(gameObject());
}

// Searches the shown day only, its completion row included; a mission of another day gives null.
UIList_GuideMission* UI7Days_RewardPopup::GetMissionListItem(int32_t groupId) const {
    for (const auto& row : _rows)
        if (row && row->ID == groupId) return row.get();
    return nullptr;
}

// This is the day's completion row when the day has one, otherwise the first mission after
// sorting.
UIList_GuideMission* UI7Days_RewardPopup::GetFirstListItem() const {
    return _rows.empty() ? nullptr : _rows.front().get();
}

void UI7Days_RewardPopup::MoveMission(int32_t groupId) {
    UIList_GuideMission* row = GetMissionListItem(groupId);
    // A mission that is not in the list falls back to the first row, which scrolls the list to its
    // start.
    if (!row) row = GetFirstListItem();
    if (!row || !grid_Mission) return;
    // The list scrolls so that the row stands at its top.
    const engine::Vector3 at = row->transform()->localPosition();
    engine::Vector3 grid = grid_Mission->transform()->localPosition();
    // The fifth row lies at y -360, so the grid goes to 190 + 360 = 550 and the row ends up at
    // 190, the place of the first row in an unscrolled list.
    grid.y = 235 - kGuideRowHeight / 2.0f - at.y;
    grid_Mission->transform()->set_localPosition(grid);
}

// ---- a row ---------------------------------------------------------------------------------------------

void UIList_GuideMission::Initialize(std::shared_ptr<MissionData> row) {
    data = std::move(row);
    // The id lets the popup find the row by mission group; without data it is 0.
    ID = data ? data->missionGroupid : 0;
    ReInitialize();
}

// Derives the whole display from the tables each time, so it can be called again after a push
// without rebuilding the row.
void UIList_GuideMission::ReInitialize() {
    if (!data) return;
    const qoTables* t = RPro::LT();
    const bool dayRow = data->type == GuideMT::GuideQuestDayComplete;
    Show(obj_Normal.get(), !dayRow);
    Show(obj_Daily.get(), dayRow);
    // A missing record is normal for a mission not begun: its count reads as 0 and the row shows
    // as ongoing.
    const auto record = t ? t->FindMission(data->type, data->missionGroupid) : nullptr;
    const auto group = GuideGroupRow(data->missionGroupid);
    // The title as every mission list words it (a counting category reads the count first).
    const std::string title =
        group ? CFunc::GetMEnumString(group->category, group->titleId, group->param, group->count) : std::string();
    SetText(dayRow ? label_Title_Complete.get() : label_Title.get(), title);

    int32_t target = 0, done = 0;
    if (dayRow) {
        // A completion row measures the day's missions, and only collected ones count. With 5
        // missions, 3 collected and 1 finished but unclaimed, the bar stands at 3 of 5, a fill of
        // 0.6.
        for (const GuideRow& r : GuideRows(GuideMT::GuideQuest)) {
            if (!r || r->dayCategory != data->dayCategory) continue;
            ++target;
            const auto rec = t ? t->FindMission(GuideMT::GuideQuest, r->missionGroupid) : nullptr;
            if (rec && rec->receiveReward == GuideMP::received) ++done;
        }
    } else {
        // An ordinary row takes the target from its group and the count from its record; without a
        // group the target is 0.
        target = group ? group->count : 0;
        done = record ? record->missionCount : 0;
    }
    const bool allDone = t && t->IsAllGuideMissionComplete;
    // Applied before the text is made, so the count agrees with the full bar.
    if (allDone && dayRow) done = target;
    // With no target the text stays empty, so no count out of zero appears.
    const std::string count = target == 0 ? std::string() : "(" + CFunc::T(done, true) + "/" + CFunc::T(target, true) + ")";
    SetText(dayRow ? label_SliderText.get() : label_Number.get(), count);
    // The whole guide done fills every day's bar, a day without guide missions included.
    if (dayRow && slider_Progress)
        slider_Progress->set_fillAmount(allDone ? 1.0f
                                        : target > 0 ? std::min(1.0f, static_cast<float>(done) / static_cast<float>(target))
                                                     : (done > 0 ? 1.0f : 0.0f));

    // The flags below read the record only after this one is true, which also rules out a null
    // record.
    const bool recordDone = GuideRecordDone(record.get());
    const bool complete = allDone || (recordDone && record->receiveReward == GuideMP::received);
    const bool receive = !allDone && recordDone && record->receiveReward == GuideMP::complete;
    // Ongoing stays on for a finished mission until it is collected. So no progress shows ongoing
    // with the go or not-yet button, complete shows ongoing with receive, and received shows the
    // complete mark alone.
    const bool ongoing = !complete;
    const bool go = !allDone && !recordDone;
    Show(dayRow ? obj_Complete_Day.get() : obj_Complete.get(), complete);
    Show(dayRow ? obj_Ongoing_Day.get() : obj_Ongoing.get(), ongoing);
    Show(dayRow ? btn_Receive_Day.get() : btn_Receive.get(), receive);
    // A completion row has no screen to go to, so it shows the disabled button in place of the go
    // button.
    Show(btn_MissionGo.get(), !dayRow && go);
    Show(btn_NotYet.get(), dayRow && go);
    ShowRewardIcon(dayRow ? obj_Reward_Day.get() : obj_Reward.get(), group ? GuideRewardItem(group->rewardGroupId) : nullptr);
}

// Reads the state back from the widgets ReInitialize has set, not from the tables, so it tells
// what was last drawn.
const char* UIList_GuideMission::ShownState() const {
    const bool dayRow = data && data->type == GuideMT::GuideQuestDayComplete;
    GameObject* receive = dayRow ? btn_Receive_Day.get() : btn_Receive.get();
    GameObject* complete = dayRow ? obj_Complete_Day.get() : obj_Complete.get();
    // Tested first, then receive; what remains is ongoing. activeSelf ignores hidden parents, so
    // the answer holds while the popup itself is hidden.
    if (complete && complete->activeSelf()) return "complete";
    if (receive && receive->activeSelf()) return "receive";
    return "ongoing";
}

void UIList_GuideMission::OnClick_MissionGo() {
    if (!data) return;
    const auto content = static_cast<EUtil::UserContents>(data->contents);
    // A locked feature shows its lock notice and the player stays where they are.
    if (!ContentLocks::IsContentOpen(content)) return ContentLocks::ShowContentsLock(content);
    LobbyNavigation::GoToItemAcquisition(data->targetUi, data->targetValue);
}

void UIList_GuideMission::OnClick_Receive() {
    // Only the request goes out here; the row keeps its look until a redraw finds the new state in
    // the tables.
    if (data) SendGuideReward(data->missionGroupid);
}

// Uses the overload without a tutorial step, so a popup that is already open stays as it is.
void Open7DaysReward() { UI7Days_RewardPopup::Open(); }
