/*
 * Runs contract attendance, where the player picks a unit's contract and collects a reward per
 * day. It holds the rules for recommendation, restore cost and day marks, three popups (choice,
 * restore, progress) and an event panel that leads to them. The choice popup keeps the selected
 * entry and sends the start and restore requests; the restore popup checks the gems and then goes
 * through it. Replies arrive as named content calls, look the entry up in the player's tables and
 * move on to the progress popup, while a cancel leads back to the choice. A pending review
 * question travels between popups as a flag.
 */
#include "screens/missions/UIContractAttendance.h"
#include "screens/missions/MissionOpeners.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "sound/SoundManager.h"
#include "sound/qoPlaySound.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "data/ConfigDataBase.h"
#include "data/ItemTables.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/CharRankingRequests.h"
#include "net/ContentRequests.h"
#include "net/ContractRequests.h"
#include "net/SocketManager.h"
#include "screens/lobby/LobbyCharTouch.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/missions/UIListItem_AttendanceReward.h"
#include "screens/events/EventPanels.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "screens/formation/UIListItem_Ch_S.h"
#include "screens/units/UnitInfoPanels.h"
#include "state/EventRecords.h"
#include "state/RPro.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/UserContractAttendanceInfo.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UICommonPopup.h"
#include "screens/events/EventPanelFrame.h"
#include "state/UnitFormulas.h"
#include "tutorial/TutorialController.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "ui/widgets/UnitModels.h"
#include "ui/framework/UINotice_Popup.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;
using ContractEntries = ContractAttendance::Entries;
using ContractEntry = ContractAttendance::Entry;
using ContractPS = EUtil::ProcessState;

// ---- the rules -----------------------------------------------------------------------------------------

namespace ContractAttendance {

namespace {
// Data() can throw when the entry's table row cannot be had. The exception is logged and becomes a
// null here, so one bad entry does not break a whole popup.
const qoDB::ContractAttendanceRow* ContractRowOf(qoDB::UserContractAttendanceInfo& e) {
    try {
        return &e.Data();
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("contract attendance: ") + ex.what());
        return nullptr;
    }
}
}  // namespace

// Gives 0 when the entry has no table row, and callers take 0 as no unit. The const_cast is there
// because ContractRowOf takes a non-const reference.
int32_t UnitOf(const qoDB::UserContractAttendanceInfo& e) {
    const auto* row = ContractRowOf(const_cast<qoDB::UserContractAttendanceInfo&>(e));
    return row ? row->UnitID : 0;
}

// A positive number takes precedence and rewrites the flag of each entry: with 1203, entries of
// unit 1203 become recommended and the others do not. Otherwise the list is used, and each id in
// it marks the entries of its unit. With neither, the flags stay untouched.
void Recommend(const ContractEntries& entries, float number, const std::optional<std::vector<std::string>>& list) {
    if (number > 0) {
        for (const ContractEntry& e : entries)
            if (e) e->IsRecommand = UnitOf(*e) == static_cast<int32_t>(number);
        return;
    }
    if (!list) return;
    for (const ContractEntry& e : entries) {
        if (!e) continue;
        // Only non-empty strings made of digits reach std::stoi, so text such as "abc" is passed
        // over instead of throwing, and "12a" is not read as 12.
        for (const std::string& id : *list)
            if (!id.empty() && id.find_first_not_of("0123456789") == std::string::npos && std::stoi(id) == UnitOf(*e))
                e->IsRecommand = true;
    }
}

// Sorts its own copy of the list, so the caller's order survives, though the entries themselves
// are shared. Entries must not be null, as the comparison dereferences them. Units 10, 20 and 30
// with 30 recommended come out as 30, 10, 20.
ContractEntries RecommendedOrder(ContractEntries entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const ContractEntry& a, const ContractEntry& b) {
        if (a->IsRecommand != b->IsRecommand) return a->IsRecommand;
        return UnitOf(*a) < UnitOf(*b);
    });
    return entries;
}

// Tells a free restore from an unknown price. A day outside 1 to 14 costs 0, while a negative
// config value or a null config function gives no value, on which the restore popup withdraws its
// button. Day 3 reads the key RESTORE_GEM_DAY3, and a fraction in the value is cut off.
std::optional<int32_t> RestoreCost(int32_t rewardDay, float (*config)(const std::string& key)) {
    if (rewardDay < 1 || rewardDay > 14) return 0;
    const float value = config ? config("RESTORE_GEM_DAY" + std::to_string(rewardDay)) : -1.0f;
    if (value < 0) return std::nullopt;
    return static_cast<int32_t>(value);
}

// With rewardDay 3 and isFirst set, days 1 and 2 are collected, day 3 is today's and day 4 onward
// has no mark. Without isFirst, days 1 to 3 are all collected. A day never carries both marks.
DayMarks Day(int32_t day, int32_t rewardDay, bool isFirst) {
    if (day == rewardDay && isFirst) return {true, false};
    return {false, rewardDay >= day};
}

}  // namespace ContractAttendance

namespace {

constexpr int32_t kContractCardsPerRow = 4;

// Has the signature RestoreCost expects for its config function. The -1 for a missing database
// falls under its negative check and so means an unknown cost, not a free one.
float ContractConfig(const std::string& key) {
    return ConfigDataBase::HasInstance() ? ConfigDataBase::I().GetConfigData(key) : -1.0f;
}

// Names just the first item of the group, as in "name x5", even if the group holds more. An
// unknown or empty group gives an empty text.
std::string ContractRewardText(int32_t group) {
    if (!ItemDataBase::HasInstance() || group <= 0) return {};
    const auto rows = ItemDataBase::I().GetItemData(group);
    if (rows.empty()) return {};
    const ItemData& r = rows.front();
    return qoLocalization::GetItemName(r.ItemType, r.ItemID) + " x" + std::to_string(r.Amount);
}

std::string ContractUnitName(int32_t unitId) {
    const auto row = UnitDataBase::GetUnitMetaData(unitId);
    return row ? qoLocalization::Get(row->NameID) : std::string();
}

// Job 0 stands for a unit without a table row. Such a unit is counted and listed under the filter
// for all jobs but under no single one.
int32_t ContractUnitJob(int32_t unitId) {
    const auto row = UnitDataBase::GetUnitMetaData(unitId);
    return row ? row->JobType : 0;
}

// Returns a new list that shares its entries with the tables, so sorting or filtering it leaves
// the tables' order alone. Missing tables give an empty list.
ContractEntries ContractList() {
    const qoTables* t = RPro::LT();
    return t && t->userContractAttendanceInfos ? ContractEntries(t->userContractAttendanceInfos->begin(), t->userContractAttendanceInfos->end())
                                               : ContractEntries{};
}

// An entry is identified by event and seq together. Null means the tables hold no such entry,
// which callers have to handle.
ContractEntry ContractFind(int32_t eventId, int32_t seq) {
    for (const ContractEntry& e : ContractList())
        if (e && e->EventID == eventId && e->Seq == seq) return e;
    return nullptr;
}

// A missing key gives null, and a missing field counts as 0.
ContractEntry ContractFind(const SocketJSONObject::Ptr& key) {
    if (!key) return nullptr;
    return ContractFind(key->GetFieldInt("eventId", 0), key->GetFieldInt("seq", 0));
}

// A card is named after its entry: two steps may offer the same unit.
std::string ContractCardName(const qoDB::UserContractAttendanceInfo& e) {
    // Event 7 with seq 2 gives Card_7_2. Select and OnClick_Char compare card names with this
    // text, so cards must get their names from here.
    return "Card_" + std::to_string(e.EventID) + "_" + std::to_string(e.Seq);
}

SocketManager* ContractSocket() {
    return LobbyNavigation::Socket();
}

// The day's reward cell (its icon and count) under the anchor, in place of the one it held.
UIListItem_AttendanceReward* ContractRewardCell(GameObject* anchor, int32_t group, int32_t day) {
    if (!anchor) return nullptr;
    // Runs from the last child to the first, because DestroyImmediate takes the child out at once
    // and would shift the indexes of those after it.
    for (int32_t i = anchor->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(anchor->transform()->GetChild(i)->gameObject());
    // A group of 0 or one without a reward leaves the anchor empty. The old cell is gone by then,
    // so this is also the way to clear a slot.
    auto item = group > 0 && ItemDataBase::HasInstance() ? EventFirstReward(group) : nullptr;
    return item ? UIListItem_AttendanceReward::Make(anchor->transform(), std::move(item), day, false) : nullptr;
}

// Fills the day cells of a contract's reward groups; the received day's reward is told back.
template <class Popup>
void ContractDays(Popup& p, const ContractEntry& entry, bool isFirst, std::string* todayReward, int32_t* todayGroup = nullptr) {
    // If the entry is null or its row cannot be read, row stays null. Each group then becomes 0
    // and the loop hides all the day cells.
    const qoDB::ContractAttendanceRow* row = nullptr;
    try {
        row = entry ? &entry->Data() : nullptr;
    } catch (const std::exception&) {
        row = nullptr;
    }
    for (int32_t d = 1; d <= Popup::kDays; ++d) {
        // Days count from 1, the cells and reward groups from 0, hence d - 1 for both.
        ContractDayCell& cell = p.com_Attendance[d - 1];
        const int32_t group = row ? row->Day_RewardGroupID[d - 1] : 0;
        Show(cell.tr_attendance.get(), group > 0);
        cell.item = ContractRewardCell(cell.tr_attendance.get(), group, d);
        const auto marks = ContractAttendance::Day(d, entry ? entry->RewardDay : 0, isFirst);
        Show(cell.obj_Today.get(), marks.today);
        Show(cell.obj_Get.get(), marks.collected);
        // The two results are written just on the day marked as today's. Without such a day they
        // keep what the caller put in, so the caller has to initialise them.
        if (marks.today && todayReward) *todayReward = ContractRewardText(group);
        if (marks.today && todayGroup) *todayGroup = group;
    }
}

// Shared by the restore and progress popups, which both have com_Attendance and kDays. It makes
// the cells once, and ContractDays fills them on each Initialize.
template <class Popup>
void BuildContractDays(Popup* p, GameObject& root, float y, float x = -455) {
    GameObject* days = Build::At(Build::Child(root, "com_Attendance")->transform(), {x, y, 0})->gameObject();
    for (int32_t i = 0; i < Popup::kDays; ++i) {
        ContractDayCell& c = p->com_Attendance[i];
        GameObject* cell = Build::Sprite(days, "Day_" + std::to_string(i + 1), "attendance_cell", 120, 110, 1)->gameObject();
        cell->transform()->set_localPosition({130.0f * static_cast<float>(i % 7), -120.0f * static_cast<float>(i / 7), 0});
        Build::At(Build::Label(cell, "label_Day", std::to_string(i + 1), 14), {0, 42, 0})->set_depth(2);
        // The reward cell drawn at the day cell's scale, under the day's number.
        c.tr_attendance = Build::At(Build::Child(cell, "tr_attendance")->transform(), {0, -4, 0})->gameObject();
        c.tr_attendance->transform()->set_localScale({0.42f, 0.42f, 1});
        c.obj_Get = Hidden(Build::At(Build::Sprite(cell, "obj_Get", "attendance_get", 50, 50, 3), {0, -30, 0})->gameObject());
        c.obj_Today = Hidden(Build::At(Build::Sprite(cell, "obj_Today", "attendance_today", 120, 10, 3), {0, 52, 0})->gameObject());
    }
}

// Lays out the choice popup once. Texts and states that depend on the entries are left blank or
// hidden here and are set by Initialize, Select and RebuildCards.
void BuildChoicePopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIChattendanc1_Popup>(root, 640);
    UILayout::Dim(root);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 1200, 660, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_Contract_Attendance"), 28), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIChattendanc1_Popup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 560, frame.title.y, 0});
    GameObject* jobs = Build::At(Build::Child(root, "totalToggle_Unit")->transform(), {-520, frame.bodyTop.y - 30, 0})->gameObject();
    // The upper bound is inclusive: index 0 is the toggle for all jobs and 1 to kJobs are the
    // single jobs. OnClick_Job reads the index back out of the name, so the Job_ prefix must stay.
    for (int32_t j = 0; j <= UIChattendanc1_Popup::kJobs; ++j) {
        auto* b = Build::Button(jobs, "Job_" + std::to_string(j), "", p, &UIChattendanc1_Popup::OnClick_Job, 120, 44, 3);
        Build::At(b, {125.0f * static_cast<float>(j), 0, 0});
        // Uses the label the button already has, and builds one just when there is none, so that
        // Initialize can write the name and the count into it.
        p->label_Jobs[j] = b->transform()->Find("Label") ? b->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::UILabel>()
                                                         : Build::Label(b->gameObject(), "Label", "", 14);
    }
    p->grid_Units = Build::At(Build::Child(root, "grid_Units")->transform(), {-500, frame.bodyTop.y - 120, 0})->gameObject();
    GameObject* info = Build::At(Build::Child(root, "com_UnitInfo")->transform(), {380, frame.bodyTop.y - 200, 0})->gameObject();
    p->com_UnitInfo = UnitInfoPanelsBuild::SummaryPanel(info, "UnitInfoCom");
    p->com_UnitClass = UnitInfoPanelsBuild::ClassPanel(info, "UnitInfoClassCom");
    p->com_UnitClass->transform()->set_localPosition({0, -170, 0});
    p->com_UnitClass->gameObject()->SetActive(true);
    // The notice of a contract made stands just over the button row, clear of the unit's panels.
    const float completeY = frame.buttons.y + 60 - (frame.bodyTop.y - 200);
    // The notice is a child of info, so its y is relative to info's own. With buttons.y at -260
    // and bodyTop.y at 240, info stands at 40 and completeY is -200 - 40 = -240, which puts the
    // notice at -200, 60 above the buttons.
    p->obj_ContractComplete = Hidden(Build::At(Build::Label(info, "obj_ContractComplete", qoLocalization::Get("Txt_Contract_Complete"), 22),
                                               {0, completeY, 0})->gameObject());
    // A child of the notice, so the portrait appears and disappears along with it.
    p->texture_Ch_Icon = Build::At(Build::Texture(p->obj_ContractComplete.get(), "texture_Ch_Icon", 60, 60, 3), {-150, 0, 0});
    p->tr_Unit = Build::At(Build::Child(root, "tr_Unit")->transform(), {0, frame.bodyTop.y - 320, 0})->gameObject();
    // Three buttons share this position. Select decides which of them shows, so the others must be
    // hidden whenever one is.
    const engine::Vector3 button{380, frame.buttons.y, 0};
    p->obj_ContractBtn = Build::At(Build::Button(root, "obj_ContractBtn", qoLocalization::Get("Txt_Contract"), p,
                                                 &UIChattendanc1_Popup::OnClick_Contract, 200, 56, 3),
                                   button)->gameObject();
    p->obj_RestoreContractBtn = Hidden(Build::At(Build::Button(root, "obj_RestoreContractBtn", qoLocalization::Get("Txt_Contract_Restore"), p,
                                                               &UIChattendanc1_Popup::OnClick_RestoreContract, 200, 56, 3),
                                                 button)->gameObject());
    p->obj_ContractDisBtn = Hidden(Build::At(Build::Button(root, "obj_ContractDisBtn", qoLocalization::Get("Txt_Contract"), p,
                                                           &UIChattendanc1_Popup::OnClick_ContractDis, 200, 56, 3),
                                             button)->gameObject());
    // The chosen unit's rating board, beside the contract button.
    Build::At(Build::Button(root, "btn_UnitRanking", qoLocalization::Get("Txt_Unit_Ranking"), p,
                            &UIChattendanc1_Popup::OnClick_UnitRanking, 160, 56, 3),
              {button.x - 200, button.y, 0});
}

// Its number 660 is above the choice popup's 640, since it opens on top of that popup and needs it
// to stay open for sending the request.
void BuildRestorePopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIChattendanc2_Popup>(root, 660);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 1000, 520, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_Contract_Restore"), 28), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIChattendanc2_Popup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 460, frame.title.y, 0});
    BuildContractDays(p, root, frame.bodyTop.y - 80);
    p->label_Cost = Build::At(Build::Label(root, "label_Cost", "", 20), {-100, frame.buttons.y, 0});
    p->label_Gem = Build::At(Build::Label(root, "label_Gem", "", 16), {-300, frame.buttons.y, 0});
    // Initialize hides this button when the restore cost is not known.
    p->btn_Restore = Build::At(Build::Button(root, "btn_Restore", qoLocalization::Get("Txt_Contract_Restore"), p,
                                             &UIChattendanc2_Popup::OnClick_Restore, 200, 56, 3),
                               {300, frame.buttons.y, 0})->gameObject();
}

// Lays out the progress popup. Its days start at x -345 rather than the default -455, which leaves
// the left side to the unit's figure.
void BuildProgressPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIChattendanc3_Popup>(root, 630);
    // Wide enough for the unit's figure left of the days' grid (7 cells, 130 apart), not over it.
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 1260, 560, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_Contract_Attendance"), 28), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIChattendanc3_Popup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 590, frame.title.y, 0});
    p->label_UnitName = Build::At(Build::Label(root, "label_UnitName", "", 22), {-500, frame.bodyTop.y - 30, 0});
    p->tr_Unit = Build::At(Build::Child(root, "tr_Unit")->transform(), {-520, frame.bodyTop.y - 300, 0})->gameObject();
    BuildContractDays(p, root, frame.bodyTop.y - 110, -345);
    // The received slot below the days' grid: the reward's icon with its name beside it.
    p->tr_GetItem = Build::At(Build::Child(root, "tr_GetItem")->transform(), {0, frame.bodyTop.y - 350, 0})->gameObject();
    p->label_GetItem = Build::At(Build::Label(p->tr_GetItem.get(), "label_GetItem", "", 16), {120, 0, 0});
    p->tr_GetItemReward = Build::Child(p->tr_GetItem.get(), "tr_Reward");
    p->tr_GetItemReward->transform()->set_localScale({0.5f, 0.5f, 1});
    // Hidden until OnGetItem, half a second after the popup is filled for a newly received day.
    p->obj_FxGetItem = Hidden(Build::Child(p->tr_GetItem.get(), "obj_FxGetItem"));
    // Hidden until Initialize finds that the contract is being processed.
    p->obj_Cancel = Hidden(Build::At(Build::Button(root, "obj_Cancel", qoLocalization::Get("Txt_Contract_Cancel"), p,
                                                   &UIChattendanc3_Popup::OnClick_ContractCancel, 200, 56, 3),
                                     {380, frame.buttons.y, 0})->gameObject());
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIChattendanc1_Popup, BuildChoicePopup);
TOV_UI_POPUP_TEMPLATE(UIChattendanc2_Popup, BuildRestorePopup);
TOV_UI_POPUP_TEMPLATE(UIChattendanc3_Popup, BuildProgressPopup);

// The contract replies reach the popups and the lobby's contract button by name.
TOV_CONTENT_SCREEN("UIChattendanc1_Popup", [] { return UIChattendanc1_Popup::GetActive(); });
TOV_CONTENT_SCREEN("UIChattendanc3_Popup", [] { return UIChattendanc3_Popup::GetActive(); });
// The reply to a contract start. If the popup has been closed in the meantime the reply is dropped
// here, and with it the step to the progress popup.
TOV_CONTENT_CALL("UIChattendanc1_Popup.CompleteContract", [](const SocketJSONObject::Ptr& key) {
    if (UIChattendanc1_Popup::GetActive() && key)
        if (UIChattendanc1_Popup* p = UIChattendanc1_Popup::GetInst())
            p->CompleteContract(key->GetFieldInt("eventId", 0), key->GetFieldInt("seq", 0));
});
// The restore popup closes first, then the choice popup beneath it, and the progress popup opens
// last. An entry the tables do not hold leaves all of them closed. Passing false for isFirst shows
// the past days as collected, with none marked as today's.
TOV_CONTENT_CALL("UIChattendanc3_Popup.OpenAfterRestore", [](const SocketJSONObject::Ptr& key) {
    if (UIChattendanc2_Popup::GetActive())
        if (UIChattendanc2_Popup* p = UIChattendanc2_Popup::GetInst()) p->OnClick_Exit();
    if (UIChattendanc1_Popup::GetActive())
        if (UIChattendanc1_Popup* p = UIChattendanc1_Popup::GetInst()) p->OnClick_Exit();
    if (const ContractEntry entry = ContractFind(key)) UIChattendanc3_Popup::InitUII(entry, false);
});
// The payload is not needed, because the popup reads the entries from the tables again by itself.
TOV_CONTENT_CALL("UIChattendanc3_Popup.RecvContractAttendanceCancel", [](const SocketJSONObject::Ptr&) {
    if (UIChattendanc3_Popup::GetActive())
        if (UIChattendanc3_Popup* p = UIChattendanc3_Popup::GetInst()) p->RecvContractAttendanceCancel();
});
// Does nothing while there is no lobby HUD.
TOV_CONTENT_CALL("UIHud_Lobby.SetContract", [](const SocketJSONObject::Ptr&) {
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetContract();
});

// ---- the choice popup ----------------------------------------------------------------------------------

void UIChattendanc1_Popup::InitUII(const ContractEntries& list) {
    if (UIChattendanc1_Popup* p = Inst()) p->Initialize(list);
}

// Refills an open popup and, unlike InitUII, does nothing when it is closed.
void UIChattendanc1_Popup::ReInitialize(const ContractEntries& list) {
    if (GetActive())
        if (UIChattendanc1_Popup* p = GetInst()) p->Initialize(list);
}

// ---- the review question ------------------------------------------------------------------------------

namespace ContractReview {

// Missing tables or user data count as not reviewed.
bool Reviewed() {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo && t->Userinfo->IsInAppReview;
}

// Both answers move the tutorial's wait on, so a tutorial that waits for this question cannot get
// stuck on a no. The yes answer also sends the review save first.
void Ask() {
    using Tutorial::TutorialController;
    UICommonPopup::SetActive(
        true,
        [] {
            if (SocketManager* socket = ContractSocket()) socket->SendReviewSave();
            TutorialController::NextWaitSequence(Tutorial::WaitAction::CloseReveiw);
        },
        [] { TutorialController::NextWaitSequence(Tutorial::WaitAction::CloseReveiw); }, EUtil::COMMONPOPUP_TYPE::YESNO,
        qoLocalization::Get("Txt_Review_info"), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// Shows nothing itself. It sets a flag on whichever contract popup is open, and the question comes
// up when that popup is disabled. With neither open, no question follows.
void AskAfterContractPopups() {
    if (Reviewed()) return;
    if (UIChattendanc1_Popup::GetActive()) UIChattendanc1_Popup::GetInst()->CloseAfterReviewPopupOpen = true;
    if (UIChattendanc3_Popup::GetActive()) UIChattendanc3_Popup::GetInst()->CloseAfterReviewPopupOpen = true;
}

}  // namespace ContractReview

// The exchange clears the flag before asking, so a second disable does not ask again. Reviewed is
// tested once more because the answer may have changed since the flag was set.
void UIChattendanc1_Popup::OnDisableAfter() {
    if (std::exchange(CloseAfterReviewPopupOpen, false) && !ContractReview::Reviewed()) ContractReview::Ask();
}

void UIChattendanc1_Popup::OnDestroyAfter() {
    infos.clear();
    units.clear();
    cards.clear();
    selectInfo.reset();
}

// Fills the popup from a list whose entries must not be null. The steps depend on each other: the
// recommendation flags are set before RecommendedOrder sorts by them, and the selection is made
// before the cards are built. An empty list returns at once, with nothing changed.
void UIChattendanc1_Popup::Initialize(const ContractEntries& list) {
    if (list.empty()) return;
    infos = list;
    // infos keeps all entries by Seq as the base for the job filter and the card lookup. units is
    // the list actually shown as cards.
    std::stable_sort(infos.begin(), infos.end(), [](const ContractEntry& a, const ContractEntry& b) { return a->Seq < b->Seq; });
    if (ConfigDataBase::HasInstance()) {
        const ConfigDataBase& config = ConfigDataBase::I();
        ContractAttendance::Recommend(infos, config.GetConfigData("CONTRACT_RECOMMEND"), config.GetConfigDataList("CONTRACT_RECOMMEND"));
    }
    units = ContractAttendance::RecommendedOrder(infos);
    jobFilter = -1;
    // A stopped contract is selected first, so the player sees the restore offer right away.
    // Without one, the first unit in recommended order is taken.
    ContractEntry first = units.front();
    for (const ContractEntry& e : units)
        if (e->ProcessState == ContractPS::Stop) {
            first = e;
            break;
        }
    // The job counts of the filter.
    int32_t counts[kJobs + 1] = {};
    counts[0] = static_cast<int32_t>(infos.size());
    for (const ContractEntry& e : infos) {
        const int32_t job = ContractUnitJob(ContractAttendance::UnitOf(*e));
        // A job outside 1 to kJobs would index past the array. Such a unit is counted in the total
        // alone, so the single counts can add up to less than the total.
        if (job >= 1 && job <= kJobs) ++counts[job];
    }
    for (int32_t j = 0; j <= kJobs; ++j) {
        const std::string name = j == 0 ? qoLocalization::Get("Txt_All") : CFunc::GetJobString(static_cast<EUtil::UnitJobType>(j));
        // The label is the name followed by the count, so a job with 12 units ends in "(12)".
        SetText(label_Jobs[j].get(), base::CsFormat::Format("{0}({1})", name, counts[j]));
    }
    // Comes before RebuildCards, which compares each entry with selectInfo to highlight the chosen
    // card.
    Select(first);
    RebuildCards();
}

// The unit's figure under the anchor, in the owned tint; none (logged) without a model.
static GameObject* ContractFigure(GameObject* anchor, int32_t unitId) {
    const auto row = UnitDataBase::GetUnitMetaData(unitId);
    // Callers do not have to check the unit: without an anchor, a table row or a mesh name no
    // figure is made and the result is null.
    if (!anchor || !row || row->MeshName.empty()) return nullptr;
    GameObject* model = UnitModels::GetSkeletonMesh(row->MeshName, anchor);
    if (model) UnitModels::SetCharHaveColor(model);
    UIFigureView::Show(model, 220.0f);
    return model;
}

// A newly shown unit says one of its waiting lines through the lobby's touch voice: the unit's
// own line, not a costume's; monsters (no unit row) and tutorials stay silent.
static void ContractWaitVoice(int32_t unitId) {
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    CharClick* click = hud ? hud->c_Click.get() : nullptr;
    if (!click || !UnitDataBase::GetUnitMetaData(unitId) || UIFrameworkHooks::IsTutorial()) return;
    std::string animation, sound, story;
    // The call gives back animation, sound and story together, and just the sound is used here.
    UnitFormulas::GetMyUnitStoryData(unitId, EUtil::CostumeCheck::NotCheck, EUtil::DialogueType::Wait, animation,
                                     sound, story, false);
    SoundManager::PlayVoiceClip(sound, click->tVoice.get());
}

// The one place that changes the selection. It brings the unit panels, the figure, the buttons and
// the highlighted card in line with the entry. A null entry selects unit 0, which offers no
// restore and highlights no card.
void UIChattendanc1_Popup::Select(const ContractEntry& entry) {
    selectInfo = entry;
    selectUnit = entry ? ContractAttendance::UnitOf(*entry) : 0;
    if (UnitInfoComponent* summary = com_UnitInfo.get()) summary->Initialize(selectUnit);
    if (UnitInfoClassComponent* job = com_UnitClass.get()) job->SetClassInfo(ContractUnitJob(selectUnit));
    // The figure shown stays while the selection shows the same model.
    const auto unitRow = UnitDataBase::GetUnitMetaData(selectUnit);
    // Compares by model name, so choosing another entry of the same unit neither reloads the
    // figure nor repeats the voice. A unit without a table row always takes the inner branch,
    // which leaves figure null.
    if (!(figure && unitRow && figure->name() == unitRow->MeshName)) {
        figure = ContractFigure(tr_Unit.get(), selectUnit);
        ContractWaitVoice(selectUnit);
    }
    // A stopped contract is restored and any other one started, so the two buttons on the same
    // spot show in opposite states.
    const bool stopped = entry && entry->ProcessState == ContractPS::Stop;
    Show(obj_ContractBtn.get(), !stopped);
    Show(obj_RestoreContractBtn.get(), stopped);
    Show(obj_ContractDisBtn.get(), false);
    // A card may be gone by now or lack the component, and is then passed over. Matching by name
    // highlights the right step even when two steps offer the same unit.
    for (const auto& card : cards)
        if (auto* c = card ? card->GetComponent<UIListItem_Ch_S>() : nullptr)
            c->Selected(entry && card->name() == ContractCardName(*entry));
}

// Throws the old cards away and makes new ones from units. It runs on a refill and on a change of
// the job filter, and leaves the selection as it is.
void UIChattendanc1_Popup::RebuildCards() {
    for (const auto& card : cards)
        if (card) {
            card->SetActive(false);
            // Hidden and renamed before Destroy, so that from here on a name such as Card_7_2
            // belongs to the new card alone.
            card->set_name("Card_gone");
            engine::Object::Destroy(card.get());
        }
    cards.clear();
    for (size_t i = 0; i < units.size(); ++i) {
        const ContractEntry& e = units[i];
        const int32_t unit = ContractAttendance::UnitOf(*e);
        // The unit on the shared small card: an owned record at grade 0 and level 1, no info,
        // stats or arrows.
        UIListItem_Ch_S* card = UIListItem_Ch_S::MakeSmall(grid_Units.get());
        if (!card) continue;
        GameObject* go = card->gameObject();
        go->set_name(ContractCardName(*e));
        go->transform()->set_localPosition({180.0f * static_cast<float>(i % kContractCardsPerRow),
                                            -120.0f * static_cast<float>(i / kContractCardsPerRow), 0});
        // A record made for display alone. It is built here and not looked up, so nothing is
        // written into the player's own units.
        auto shown = std::make_shared<qoDB::Unitinfo>();
        shown->UnitID = unit;
        shown->Level = 1;
        shown->Grade = 0;
        shown->IsHave = true;
        card->Index = static_cast<int32_t>(i);
        card->InitInfo(shown, false, true, false, false, EUtil::CostumeCheck::NotCheck, 0, false, 0, 1.0f, 1.0f);
        card->SetInfoVisible(false, false);
        card->SetAttackArrow(true, false);
        card->SetContractStop(e->ProcessState == ContractPS::Stop);
        card->SetRecommand(e->IsRecommand);
        // Compares the pointers, so the highlight needs selectInfo to be the very entry held in
        // units.
        card->Selected(e == selectInfo);
        if (auto* b = go->GetComponent<engine::ui::UIButton>()) {
            // The card's own click handlers are removed first, so that a click here does nothing
            // but select. The handler keeps a Ref to the card instead of a raw pointer, as the
            // card can be destroyed before the popup.
            b->onClick.clear();
            engine::Ref<GameObject> self(go);
            b->onClick.push_back({this, [this, self] { OnClick_Char(self.get()); }});
        }
        cards.emplace_back(go);
    }
}

// Searches infos rather than the filtered units, so the lookup does not depend on the job filter.
// A card already renamed to Card_gone matches no entry, and the click does nothing.
void UIChattendanc1_Popup::OnClick_Char(GameObject* card) {
    if (!card) return;
    for (const ContractEntry& e : infos)
        if (card->name() == ContractCardName(*e)) return Select(e);
}

void UIChattendanc1_Popup::OnClick_Job(GameObject* toggle) {
    if (!toggle) return;
    const std::string name = toggle->name();
    // Skips the four characters of the Job_ prefix: Job_3 gives index 3 and jobFilter 2, which the
    // loop compares as job 3. Job_0 gives -1, which lets all jobs through.
    const int32_t index = name.size() > 4 ? std::atoi(name.c_str() + 4) : 0;
    jobFilter = index - 1;
    units.clear();
    // Filled from infos, so the filtered cards stand in Seq order.
    for (const ContractEntry& e : infos)
        if (jobFilter == -1 || ContractUnitJob(ContractAttendance::UnitOf(*e)) == jobFilter + 1) units.push_back(e);
    RebuildCards();
}

// The plain question is used when no contract is stopped or when the chosen one is the stopped
// one. If a different contract is stopped, the other text is asked, because starting this one
// affects the chance to restore.
std::string UIChattendanc1_Popup::ContractQuestion() const {
    const qoTables* t = RPro::LT();
    const ContractEntry stopped = t ? t->GetContractAttendance(ContractPS::Stop) : nullptr;
    if (!stopped || (selectInfo && stopped->EqualTo(*selectInfo))) return qoLocalization::Get("Txt_ConfirmPopup_Contract");
    return qoLocalization::Get("Txt_ConfirmPopup_Contract_Other_Restore");
}

void UIChattendanc1_Popup::OnClick_Contract() {
    if (!selectInfo) return;
    // The popup can be closed while the question is still up. The Ref turns false then, and the
    // answer is ignored instead of reaching a destroyed object.
    engine::Ref<UIChattendanc1_Popup> self(this);
    UICommonPopup::SetActive(
        true,
        [self] {
            if (self) self->Contract();
        },
        nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, ContractQuestion(), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// Tests selectInfo again because the answer comes some time after the click. It just sends the
// request; the popup moves on when CompleteContract is called by the reply.
void UIChattendanc1_Popup::Contract() {
    if (!selectInfo) return;
    if (SocketManager* socket = ContractSocket())
        ContractRequests::SendContractAttendanceStart(*socket, selectInfo->EventID, selectInfo->Seq);
}

void UIChattendanc1_Popup::CompleteContract(int32_t eventId, int32_t seq) {
    // Takes the entry from the tables again, so that what follows works with the record as it
    // stands after the reply. If it is not found, the present selection stays.
    if (const ContractEntry entry = ContractFind(eventId, seq)) Select(entry);
    // Has to follow Select, which sets selectUnit.
    UnitIconWidgets::SetPortraitIcon(texture_Ch_Icon.get(), selectUnit, false);
    Show(obj_ContractComplete.get(), true);
    StartCoroutine(AfterContractLater());
}

engine::Routine UIChattendanc1_Popup::AfterContractLater() {
    // Leaves the notice of the finished contract on view for two seconds before the popup gives
    // way.
    co_await engine::WaitForSeconds{2.0};
    AfterContract();
}

void UIChattendanc1_Popup::AfterContract() {
    // Keeps its own reference, because OnDestroyAfter resets selectInfo once the popup is closed.
    const ContractEntry entry = selectInfo;
    // The review question waits for the progress popup's close.
    const bool review = std::exchange(CloseAfterReviewPopupOpen, false);
    OnClick_Exit();
    if (!entry) return;
    // A RewardDay above 0 means that a day's reward has been received, so the progress popup marks
    // that day as today's. With 0 it opens without a mark.
    UIChattendanc3_Popup::InitUII(entry, entry->RewardDay > 0);
    // Hands the pending review question over, so that it comes up after the progress popup and not
    // between the two.
    if (review && UIChattendanc3_Popup::GetActive()) UIChattendanc3_Popup::GetInst()->CloseAfterReviewPopupOpen = true;
}

void UIChattendanc1_Popup::OnClick_RestoreContract() {
    if (selectInfo) UIChattendanc2_Popup::InitUII(selectInfo);
}

// Called by the restore popup once the gems are checked. The request is sent from here because
// this popup holds the selected entry.
void UIChattendanc1_Popup::Restore() {
    if (!selectInfo) return;
    if (SocketManager* socket = ContractSocket())
        ContractRequests::SendContractAttendanceRestore(*socket, selectInfo->EventID, selectInfo->Seq);
}

void UIChattendanc1_Popup::OnClick_UnitRanking() {
    // Unit 0 stands for no selection or an entry without a table row, and there is no ranking to
    // ask for.
    if (selectUnit == 0) return;
    if (SocketManager* socket = LobbyNavigation::Socket()) CharRankingRequests::SendCharRankingList(*socket, selectUnit, 1, 1);
}

void UIChattendanc1_Popup::OnClick_ContractDis() {
    UINotice_Popup::SetActive(true, qoLocalization::Get("Already_Confrim"));
}

void UIChattendanc1_Popup::OnClick_Exit() {
    SetActive(false);
    engine::Object::Destroy(gameObject());
}

// ---- the restore popup ---------------------------------------------------------------------------------

void UIChattendanc2_Popup::InitUII(const ContractEntry& entry) {
    if (UIChattendanc2_Popup* p = Inst()) p->Initialize(entry);
}

// Shows the days already received, the price and the player's gems. isFirst is false, so with
// RewardDay 4 the first four days appear as collected and none as today's.
void UIChattendanc2_Popup::Initialize(const ContractEntry& entry) {
    ContractDays(*this, entry, false, nullptr);
    // A null entry counts as day 0, for which RestoreCost gives a known price of 0.
    const auto known = ContractAttendance::RestoreCost(entry ? entry->RewardDay : 0, &ContractConfig);
    costKnown = known.has_value();
    if (known) {
        cost = *known;
    } else {
        Debug::LogError("UIChattendanc2_Popup: no restore cost for reward day " + std::to_string(entry ? entry->RewardDay : 0) +
                        "; the restore is disabled");
    }
    Show(btn_Restore.get(), costKnown);
    const qoTables* t = RPro::LT();
    const int64_t gems = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem) : 0;
    SetText(label_Cost.get(), CFunc::T(cost, true));
    // Red means too few gems. Exactly the price is enough: with a cost of 300, a balance of 299 is
    // red and 300 is white, the same limit that OnClick_Restore applies.
    if (label_Cost) label_Cost->set_color(gems < cost ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1});
    SetText(label_Gem.get(), CFunc::T(gems, true));
}

// Counts the gems again, as the balance may have changed since the popup was filled. Too few lead
// to the store popup. Otherwise the choice popup sends the request, and this popup stays open
// until OpenAfterRestore closes it.
void UIChattendanc2_Popup::OnClick_Restore() {
    // Without a known price nothing may be sent, even if the click arrives in some way other than
    // the hidden button.
    if (!costKnown) return;
    const qoTables* t = RPro::LT();
    const int64_t gems = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem) : 0;
    if (gems < cost)
        return UIStoreGoPopup::SetActive(true, EUtil::ItemAcquisitionTargetUI::Shop, EUtil::ItemAcquisitionTargetValue::Gem);
    if (UIChattendanc1_Popup::GetActive())
        if (UIChattendanc1_Popup* p = UIChattendanc1_Popup::GetInst()) p->Restore();
}

void UIChattendanc2_Popup::OnClick_Exit() {
    SetActive(false);
    engine::Object::Destroy(gameObject());
}

// ---- the progress popup --------------------------------------------------------------------------------

void UIChattendanc3_Popup::InitUII(const ContractEntry& entry, bool isFirst, std::weak_ptr<CustomEvent> step) {
    // The event step goes to the base when the popup is opened. After that GetInst returns the
    // instance to be filled.
    UILobbyEventPopupBase<UIChattendanc3_Popup>::SetActive(true, std::move(step));
    if (UIChattendanc3_Popup* p = GetInst()) p->Initialize(entry, isFirst);
}

void UIChattendanc3_Popup::ReInitialize(const ContractEntry& entry) {
    // Passes the stored _isFirst back in, so a refresh keeps today's mark. With that flag set, the
    // reward effect is scheduled again as well.
    if (GetActive())
        if (UIChattendanc3_Popup* p = GetInst()) p->Initialize(entry, p->_isFirst);
}

// Works as in the choice popup: the flag is used up before the question is asked, and a review
// made in the meantime cancels it.
void UIChattendanc3_Popup::OnDisableAfter() {
    if (std::exchange(CloseAfterReviewPopupOpen, false) && !ContractReview::Reviewed()) ContractReview::Ask();
}

void UIChattendanc3_Popup::OnDestroyAfter() {
    _info.reset();
}

// Fills the days, the received reward, the unit and the cancel button from one entry. A null entry
// gives hidden days, empty texts and no cancel button.
void UIChattendanc3_Popup::Initialize(const ContractEntry& entry, bool isFirst) {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    _info = entry;
    _isFirst = isFirst;
    // ContractDays writes these two just when a day is marked as today's. Otherwise the empty text
    // and group 0 go on to the lines below and clear the slot of the received reward.
    std::string today;
    int32_t todayGroup = 0;
    ContractDays(*this, entry, isFirst, &today, &todayGroup);
    SetText(label_GetItem.get(), today);
    ContractRewardCell(tr_GetItemReward.get(), todayGroup, entry ? entry->RewardDay : 0);
    SetText(label_UnitName.get(), entry ? ContractUnitName(ContractAttendance::UnitOf(*entry)) : std::string());
    if (entry) ContractFigure(tr_Unit.get(), ContractAttendance::UnitOf(*entry));
    // The effect belongs to a reward received just now, so reopening a running contract does not
    // play it.
    if (isFirst) StartCoroutine(GetItemLater());
    Show(obj_Cancel.get(), entry && entry->ProcessState == ContractPS::Processing);
}

engine::Routine UIChattendanc3_Popup::GetItemLater() {
    co_await engine::WaitForSeconds{0.5};
    OnGetItem();
}

void UIChattendanc3_Popup::OnGetItem() {
    // Switching off before on makes a repeated call start from a hidden object instead of finding
    // it already shown.
    Show(obj_FxGetItem.get(), false);
    Show(obj_FxGetItem.get(), true);
}

void UIChattendanc3_Popup::OnClick_ContractCancel() {
    // As in the choice popup, the Ref covers a popup that is closed before the question is
    // answered.
    engine::Ref<UIChattendanc3_Popup> self(this);
    UICommonPopup::SetActive(
        true,
        [self] {
            if (self) self->ContractCancel();
        },
        nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get("Txt_ConfirmPopup_Contract_Cancel"),
        EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// Just sends the request. The popup stays up until the reply calls RecvContractAttendanceCancel.
void UIChattendanc3_Popup::ContractCancel() {
    if (!_info) return;
    if (SocketManager* socket = ContractSocket()) ContractRequests::SendContractAttendanceCancel(*socket, _info->EventID, _info->Seq);
}

void UIChattendanc3_Popup::RecvContractAttendanceCancel() {
    // The review question waits for the choice popup's close.
    const bool review = std::exchange(CloseAfterReviewPopupOpen, false);
    // Set before the exit, so that whatever runs during closing already sees it.
    cancelContract = true;
    OnClick_Exit();
    // Read from the tables after the cancel, so the choice popup starts from the present states.
    // From the exit on, this method uses locals and static calls alone, because this popup is
    // being destroyed.
    const ContractEntries list = ContractList();
    // An open choice popup is refilled in place, and a closed one is opened.
    if (UIChattendanc1_Popup::GetActive())
        UIChattendanc1_Popup::ReInitialize(list);
    else
        UIChattendanc1_Popup::InitUII(list);
    if (review && UIChattendanc1_Popup::GetActive()) UIChattendanc1_Popup::GetInst()->CloseAfterReviewPopupOpen = true;
    // The lobby's contract button depends on the same entries and has to be redrawn too.
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetContract();
}

void UIChattendanc3_Popup::OnClick_Exit() {
    SetActive(false);
    engine::Object::Destroy(gameObject());
}

// ---- the contract event panel --------------------------------------------------------------------------

namespace {

void BuildContractEventPanel(GameObject& root) {
    auto* p = EventPanelFrame<UIListItem_EventPackage_Type10>(root, {false, true});
    for (int32_t i = 0; i < UIListItem_EventPackage_Type10::kCards; ++i) {
        // The cards stand 280 apart around the centre: the first three are at x -280, 0 and 280.
        GameObject* card = Build::At(Build::Child(root, "com_Units_" + std::to_string(i))->transform(),
                                     {-280.0f + 280.0f * static_cast<float>(i), 0, 0})
                               ->gameObject();
        auto* c = card->AddComponent<ChattendancCharComponent>();
        Build::Sprite(card, "BG", "list_bg", 240, 300, 0);  // under the row's own texts
        c->tr_CharPosition = Build::At(Build::Child(card, "tr_CharPosition")->transform(), {0, 20, 0})->gameObject();
        c->label_Name = Build::At(Build::Label(card, "label_Name", "", 18), {0, -110, 0});
        c->label_AnotherName = Build::At(Build::Label(card, "label_AnotherName", "", 12), {0, -132, 0});
        c->spr_JobIcon = Build::At(Build::Sprite(card, "spr_JobIcon", "", 30, 30, 3), {-95, 125, 0});
        // Cards start hidden, and Initialize turns on as many as there are contracts to show.
        card->SetActive(false);
        p->com_Units.emplace_back(c);
    }
    Build::At(Build::Button(root, "btn_GoContract", qoLocalization::Get("Txt_Go"), p, &UIListItem_EventPackage_Type10::OnClick_GoContract,
                            170, 54, 3),
              {0, -220, 0});
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type10, "listitem/ListItem_EventPackage_Type10", BuildContractEventPanel);

// A unit without a table row clears the texts and the job icon, so nothing is left over from the
// unit the card showed before.
void ChattendancCharComponent::InitUnit(int32_t unitId) {
    unit = unitId;
    const auto row = UnitDataBase::GetUnitMetaData(unitId);
    SetText(label_Name.get(), row ? qoLocalization::Get(row->NameID) : std::string());
    SetText(label_AnotherName.get(), row ? qoLocalization::Get(row->DescID) : std::string());
    if (spr_JobIcon)
        spr_JobIcon->set_spriteName(row ? UnitFormulas::GetJobTypeSpriteName(static_cast<EUtil::UnitJobType>(row->JobType)) : std::string());
    ContractFigure(tr_CharPosition.get(), unitId);
}

void UIListItem_EventPackage_Type10::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    UIListItem_EventPackage::Initialize(info);
    // All cards are hidden first, so a refresh with fewer contracts leaves no old card standing.
    for (const auto& card : com_Units)
        if (card) card->gameObject()->SetActive(false);
    const qoTables* t = RPro::LT();
    if (!t || !t->userContractAttendanceInfos) return;
    // More contracts than cards show the first ones.
    size_t i = 0;
    for (const auto& record : *t->userContractAttendanceInfos) {
        if (i >= com_Units.size()) break;
        // A null record takes up no card: i moves on only after a card has been filled, so the
        // shown cards have no gaps.
        if (!record || !com_Units[i]) continue;
        com_Units[i]->gameObject()->SetActive(true);
        com_Units[i]->InitUnit(ContractAttendance::UnitOf(*record));
        ++i;
    }
}

// A failed date check ends the click. Otherwise the event popup is closed first, and the lobby HUD
// then opens the contract in the same way as its own button.
void UIListItem_EventPackage_Type10::OnClick_GoContract() {
    if (!CheckDate()) return;
    if (UIEvent* e = UIEvent::GetActive() ? UIEvent::GetInst() : nullptr) e->OnClick_Exit();
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->OnClick_Contract();
}

// The false says that no reward was received just now, so the popup opens without a mark for today
// and without the reward effect.
void OpenRunningContract(const std::shared_ptr<qoDB::UserContractAttendanceInfo>& running) {
    UIChattendanc3_Popup::InitUII(running, false);
}

// The entries may come in any order, as Initialize sorts its own copy, but none of them may be
// null.
void OpenContractChoice(const std::vector<std::shared_ptr<qoDB::UserContractAttendanceInfo>>& entries) {
    UIChattendanc1_Popup::InitUII(entries);
}
