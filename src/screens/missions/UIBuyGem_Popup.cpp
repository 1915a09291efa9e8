/*
 * Builds and drives the popup that lists gem missions by period, along with the row widget for one
 * mission. SetData is the centre: the first opening, a tab click and the named content call all
 * end up there. It clears the old rows, sets the remaining time and the collect-all buttons, has
 * SetupData join the mission table with the player's records, and hands the result to MissionRows.
 * A claim click just sends a request, and the shown state changes when SetData runs again.
 * SelectMission holds the current tab, which both a redraw and the collect-all click go by.
 */
#include "screens/missions/UIBuyGem_Popup.h"
#include "screens/missions/MissionOpeners.h"

#include <algorithm>

#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "data/MissionDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/MissionRequests.h"
#include "screens/inventory/InventoryChecks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/missions/MissionRows.h"
#include "screens/pve/UIDispatch.h"
#include "state/PassAttendanceRecords.h"
#include "state/CFunc_Items.h"
#include "state/RPro.h"
#include "ui/widgets/UICommon.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UILayout.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;
using MT = EUtil::MissionType;
using MP = EUtil::MissionProcessType;

namespace {

constexpr int32_t kGemRowHeight = 110;  // a row holds its reward icons
constexpr int32_t kGemRowWidth = 820;

// Null for a type that has no gem list, so a caller must test the result before walking it.
const qoTables::List<qoDB::MissionData>* GemRecords(const qoTables& t, MT type) {
    if (type == MT::Daily) return &t.GemDailyMission;
    if (type == MT::Weekly) return &t.GemWeeklyMission;
    if (type == MT::Monthly) return &t.GemMonthlyMission;
    return nullptr;
}

// SetData picks the collect-all button by whether this optional holds a value, not by the length
// of the list inside. A type outside the three periods gives no value.
std::optional<std::vector<int32_t>> GemComplete(const qoTables& t, MT type) {
    if (type == MT::Daily) return t.GetCompleteGemDailyMission();
    if (type == MT::Weekly) return t.GetCompleteGemWeeklyMission();
    if (type == MT::Monthly) return t.GetCompleteGemMonthlyMission();
    return std::nullopt;
}

// Returns the first record whose groupId matches. Null means the player has no record for that
// group, which SetupData reads as a count of 0.
std::shared_ptr<qoDB::MissionData> GemRecord(const qoTables& t, MT type, int32_t group) {
    if (const auto* list = GemRecords(t, type))
        for (const auto& r : *list)
            if (r && r->groupId == group) return r;
    return nullptr;
}

void BuildGemRow(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIListItem_BuyGem>(root);
    // Six less than the row height: 110 - 6 = 104, which leaves a thin gap between neighbouring
    // rows.
    Build::Sprite(root, "BG", "listitem_bg", kGemRowWidth, kGemRowHeight - 6, 0);  // under the row's own texts
    row->uTitle = UILayout::FitLabel(Build::At(Build::Label(root, "uTitle", "", 18), {-200, 14, 0}), 420, 24);
    row->uCnt = Build::At(Build::Label(root, "uCnt", "", 14), {-200, -18, 0});
    // The reward icons, side by side between the texts and the button.
    row->uGrid = Build::At(Build::Grid(root, "uGrid", 100, 100, 4), {60, 0, 0});
    // The three button states share this spot. SetupBtn shows one of them later; until then
    // btn_ReceiveDis is the visible one.
    const engine::Vector3 at{320, 0, 0};
    row->btn_Receive = Hidden(Build::At(Build::Button(root, "btn_Receive", qoLocalization::Get("Txt_Button_Receive"), row,
                                                      &UIListItem_BuyGem::OnClick_Reward, 150, 56, 3),
                                        at)->gameObject());
    row->btn_ReceiveDis = Build::At(Build::Button(root, "btn_ReceiveDis", qoLocalization::Get("Txt_Button_Receive"), row,
                                                  &UIListItem_BuyGem::OnClick_RewardDis, 150, 56, 3),
                                    at)->gameObject();
    row->btn_ReceiveComplete =
        Hidden(Build::At(Build::Sprite(root, "btn_ReceiveComplete", "Icon_Complete", 60, 60, 4), at)->gameObject());
}

void BuildGemPopup(GameObject& root) {
    // Below the message boxes (950).
    auto* p = LobbyUi::PopupRoot<UIBuyGem_Popup>(root, 730);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 1100, 640, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_GemMission"), 28), frame.title);
    Build::At(Build::Button(root, "Btn_Exit", "X", p, &UIBuyGem_Popup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 500, frame.title.y, 0});
    GameObject* tabs = Build::At(Build::Child(root, "Tabs")->transform(), {-480, frame.bodyTop.y - 40, 0})->gameObject();
    // These names are more than labels: OnToogle_Click tells the tabs apart by them, so a rename
    // must be made in both places.
    const char* names[3] = {"Toggle_Day", "Toggle_Weekly", "Toggle_Monthly"};
    const char* texts[3] = {"Txt_Mission_Daily", "Txt_Mission_Weekly", "Txt_Mission_Monthly"};
    // Points at the popup's own badge fields in the same order as names and texts, so index i
    // means the same period in all three arrays.
    engine::Ref<GameObject>* badges[3] = {&p->dNoti, &p->wNoti, &p->mNoti};
    for (int32_t i = 0; i < 3; ++i) {
        auto* b = Build::Button(tabs, names[i], qoLocalization::Get(texts[i]), p, &UIBuyGem_Popup::OnToogle_Click, 120, 60, 3);
        // The tabs run downward 70 apart, at y 0, -70 and -140, which leaves 10 between buttons 60
        // high.
        Build::At(b, {0, -70.0f * static_cast<float>(i), 0});
        *badges[i] = Hidden(Build::At(Build::Sprite(b->gameObject(), "Noti", "Icon_Reddot", 16, 16, 5), {54, 24, 0})->gameObject());
    }
    p->uRemainTime = Build::At(Build::Label(root, "uRemainTime", "", 14), {380, frame.title.y - 40, 0});
    auto* sv = Build::ScrollView(root, "uView", kGemRowWidth, 420, engine::ui::UIScrollView::Movement::Vertical, 731);
    Build::At(sv, {60, frame.bodyTop.y - 270, 0});
    // The first row's centre lies half a row below the top edge of the view: half of 420 is 210,
    // less 55 gives y 155.
    p->uGrid = Build::At(Build::Grid(sv->gameObject(), "uGrid", kGemRowWidth, kGemRowHeight, 1),
                         {0, 210 - kGemRowHeight / 2.0f, 0})->gameObject();
    p->Btn_AllReward = Build::Button(root, "Btn_AllReward", qoLocalization::Get("Txt_All_Receive"), p,
                                     &UIBuyGem_Popup::OnClick_AllGetMission, 190, 56, 3)->gameObject();
    p->Btn_DisAllReward = Hidden(Build::Button(root, "Btn_DisAllReward", qoLocalization::Get("Txt_All_Receive"), p,
                                               &UIBuyGem_Popup::OnClick_AllGetMissionDis, 190, 56, 3)->gameObject());
    GameObject* buy = Build::Button(root, "Btn_GemBuy", qoLocalization::Get("Txt_BuyGem"), p, &UIBuyGem_Popup::OnClick_GemBuy,
                                    190, 56, 3)->gameObject();
    // Row has to run before the next line, because Btn_DisAllReward copies the position that Row
    // gives to Btn_AllReward.
    UILayout::Row({buy, p->Btn_AllReward}, {280, frame.buttons.y, 0}, 210);
    UILayout::Place(p->Btn_DisAllReward, p->Btn_AllReward->transform()->localPosition());
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIBuyGem_Popup, BuildGemPopup);
TOV_UI_BUILTIN_TEMPLATE(ListItem_BuyGem, UIListItem_BuyGem::kTemplate, BuildGemRow);

TOV_CONTENT_SCREEN("UIBuyGem_Popup", [] { return UIBuyGem_Popup::GetActive(); });
// Passing SelectMission back in redraws the tab the player is on. The payload is ignored, and a
// closed popup stays closed.
TOV_CONTENT_CALL("UIBuyGem_Popup.SetData", [](const SocketJSONObject::Ptr&) {
    if (UIBuyGem_Popup::GetActive())
        if (UIBuyGem_Popup* p = UIBuyGem_Popup::GetInst()) p->SetData(p->SelectMission);
});

// A call while the popup is already up returns early, so it does not throw the player back to the
// daily tab.
void UIBuyGem_Popup::Open() {
    if (GetActive()) return;
    if (UIBuyGem_Popup* p = Inst()) p->Initialize();
}

void UIBuyGem_Popup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

void UIBuyGem_Popup::OnDestroyAfter() {
    mResutDataList.clear();
    _rows.clear();
}

void UIBuyGem_Popup::Initialize() {
    SetData(MT::Daily);
}

// Maps the tab's object name to a period. A null toggle or an unknown name counts as daily, and a
// click on the current tab causes no rebuild.
void UIBuyGem_Popup::OnToogle_Click(GameObject* toggle) {
    const std::string name = toggle ? toggle->name() : std::string();
    MT type = MT::Daily;
    if (name == "Toggle_Weekly") type = MT::Weekly;
    if (name == "Toggle_Monthly") type = MT::Monthly;
    if (type != SelectMission) SetData(type);
}

// Joins three sources into one entry per mission: the table row, the group step with seq 0 that
// carries the target and the reward, and the player's record. Without a mission database the list
// is empty.
std::vector<MissionDataInfo> UIBuyGem_Popup::SetupData(MT type, const qoTables& t) {
    std::vector<MissionDataInfo> out;
    if (!MissionDataBase::HasInstance()) return out;
    const MissionDataBase& db = MissionDataBase::I();
    const auto rows = db.GetGemMissionListData(type);
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& m = rows[i];
        if (!m) continue;
        std::shared_ptr<MissionGroupData> step;
        for (const auto& g : db.GetMissionGroupListData(m->missionGroupid))
            if (g && g->seq == 0) step = g;
        if (!step) continue;  // a table fault: no target to show
        MissionDataInfo info;
        // The index in the table list, taken before the sort and counting skipped rows, so ids can
        // have gaps and do not give the display position.
        info.id = static_cast<int32_t>(i);
        info.mData = m;
        info.mGroupData = step;
        info.checkCount = step->count;
        info.totalseq = 1;
        // A row without a record has made no progress yet.
        const auto record = GemRecord(t, type, m->missionGroupid);
        // Count and state are written through the same pointer that info.mData holds, which is how
        // the sort below and the row widget get to see them.
        m->missionCount = record ? record->missionCount : 0;
        // A target of 0 gives the ratio 0 instead of a division by zero. A count of 3 against 12
        // gives 0.25; the ratio is not capped, so 15 against 12 gives 1.25.
        info.Per = info.checkCount > 0 ? static_cast<float>(m->missionCount) / static_cast<float>(info.checkCount) : 0.0f;
        // A recorded received or complete is taken as it is. Any other state is judged by the
        // count, so 12 of 12 becomes complete here even while the record still says process.
        const MP state = record ? record->receiveReward : MP::process;
        if (state == MP::received || state == MP::complete)
            m->receiveReward = state;
        else  // a zero target is never reached by the count alone: the server says when it is done
            m->receiveReward = info.checkCount > 0 && m->missionCount >= info.checkCount ? MP::complete : MP::process;
        out.push_back(info);
    }
    // The higher enum value comes first, then the higher ratio. The sort is stable, so missions
    // equal in both keep the order of the table.
    std::stable_sort(out.begin(), out.end(), [](const MissionDataInfo& a, const MissionDataInfo& b) {
        if (a.mData->receiveReward != b.mData->receiveReward)
            return static_cast<int32_t>(a.mData->receiveReward) > static_cast<int32_t>(b.mData->receiveReward);
        return a.Per > b.Per;
    });
    return out;
}

// The old rows go before any check, so missing tables or an unsupported type leave an empty list
// rather than the rows of the previous tab. The badges are refreshed on both paths.
void UIBuyGem_Popup::SetData(MT type) {
    SelectMission = type;
    ++_builds;
    MissionRows::Clear(_rows, "ListItem_BuyGem_gone");
    qoTables* t = RPro::LT();
    if (!t || (type != MT::Daily && type != MT::Weekly && type != MT::Monthly)) {
        SetNoti();
        return;
    }
    if (MissionDataBase::HasInstance()) {
        const MissionDataBase& db = MissionDataBase::I();
        const base::DateTime reset = type == MT::Daily    ? db.dailyMissionReset
                                     : type == MT::Weekly ? db.weeklyMissionReset
                                                          : db.monthlyMissionReset;
        SetText(uRemainTime.get(), CFunc::TimeString_RemainTime(reset));
    }
    // One condition drives both buttons in opposite ways, since they lie on the same spot and
    // exactly one may show.
    const bool claimable = GemComplete(*t, type).has_value();
    Show(Btn_AllReward.get(), claimable);
    Show(Btn_DisAllReward.get(), !claimable);
    mResutDataList = SetupData(type, *t);
    // The height passed here has to match the cell height the grid was built with, hence the
    // shared constant.
    MissionRows::Fill(_rows, UIListItem_BuyGem::kTemplate, uGrid->transform(), kGemRowHeight, "UIBuyGem_Popup", "ListItem_BuyGem_", type, mResutDataList);
    SetNoti();
}

// Refreshes the badges of all three periods, not just the open tab's. Without tables they are all
// hidden.
void UIBuyGem_Popup::SetNoti() {
    const qoTables* t = RPro::LT();
    Show(dNoti.get(), t && t->GetGemDailyMissionNoti());
    Show(wNoti.get(), t && t->GetGemWeeklyMissionNoti());
    Show(mNoti.get(), t && t->GetGemMonthlyMissionNoti());
}

// The ids are read again at the click instead of being kept from the last build, so the request
// matches the tables as they stand now. A true result of the inventory check ends the click with
// nothing sent.
void UIBuyGem_Popup::OnClick_AllGetMission() {
    if (CFunc::GoTo_InventoryCheck()) return;
    const qoTables* t = RPro::LT();
    SocketManager* socket = LobbyNavigation::Socket();
    if (!t || !socket) return;
    if (auto ids = GemComplete(*t, SelectMission)) MissionRequests::SendGemMissionAllReward(*socket, *ids);
}

// Nothing after the exit may touch a member, because the exit asks for this object's destruction.
// The request therefore uses constants and the socket alone.
void UIBuyGem_Popup::OnClick_GemBuy() {
    OnClick_Exit();
    if (SocketManager* socket = LobbyNavigation::Socket())
        EconomyRequests::SendShopList(*socket, static_cast<int32_t>(EUtil::ShopCallType::Cash),
                                      static_cast<int32_t>(EUtil::ItemAcquisitionTargetValue::Gem),
                                      static_cast<int32_t>(EUtil::UserContents::NoContents));
}

void UIBuyGem_Popup::OnClick_Exit() {
    SetActive(false);
    engine::Object::Destroy(gameObject());
}

// ---- a row -------------------------------------------------------------------------------------------------

void UIListItem_BuyGem::Initialize(MT type, const MissionDataInfo& info) {
    mType = type;
    // Stored before the null check, so a row given incomplete data keeps the look it was built
    // with. SetupBtn and OnClick_Reward test the pointers again for that reason.
    missionData = info;
    if (!info.mData || !info.mGroupData) return;
    const MissionGroupData& step = *info.mGroupData;
    SetText(uTitle.get(), CFunc::GetMEnumString(step.category, step.titleId, step.param, info.checkCount));
    SetText(uCnt.get(), "(" + CFunc::T(info.mData->missionCount) + "/" + CFunc::T(info.checkCount) + ")");
    if (engine::ui::UIGrid* g = uGrid.get()) UICommon::SetReward(g, step.rewardGroupId, false, false, false);
    SetupBtn();
}

// Turns the mission's state into one visible button. An unknown state returns before the loop and
// leaves the buttons as they were.
void UIListItem_BuyGem::SetupBtn() {
    if (!missionData.mData) return;
    GameObject* shown = nullptr;
    switch (missionData.mData->receiveReward) {
        case MP::complete: shown = btn_Receive.get(); break;
        case MP::process: shown = btn_ReceiveDis.get(); break;
        case MP::received: shown = btn_ReceiveComplete.get(); break;
        default: return;
    }
    for (GameObject* b : {btn_Receive.get(), btn_ReceiveDis.get(), btn_ReceiveComplete.get()}) Show(b, b == shown);
}

// Sends the group id and changes nothing in the row, so the button stays as it is until the popup
// is rebuilt.
void UIListItem_BuyGem::OnClick_Reward() {
    if (!missionData.mGroupData) return;
    if (CFunc::GoTo_InventoryCheck()) return;
    if (SocketManager* socket = LobbyNavigation::Socket())
        MissionRequests::SendGemMissionReward(*socket, missionData.mGroupData->groupid);
}

void OpenBuyGem() { UIBuyGem_Popup::Open(); }
