/*
 * Builds and runs the mission popup with its daily, weekly and achievement tabs, its rows and its
 * point reward boxes. Drawing goes through SetData: it clears the old rows, has SetupData join the
 * mission table with the player's records, then fills the rows, the gauge, the boxes and the red
 * dots. A claim changes nothing locally; it sends a request, and the mission reply redraws the tab
 * from the records. Rows and boxes keep a copy of the info they were drawn with, so their buttons
 * act on the state of the last draw. The hooks that light the lobby's badges are installed
 * separately and work without the popup being open.
 */
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/missions/MissionOpeners.h"

#include <algorithm>

#include "core/CFunc.h"
#include "state/CFunc_Items.h"
#include "data/ConfigDataBase.h"
#include "data/MissionDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/ContentRequests.h"
#include "net/MissionRequests.h"
#include "screens/inventory/InventoryChecks.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/missions/MissionRows.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/pve/UIDispatch.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "state/StateLinks.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/UICommon.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;
using MT = EUtil::MissionType;
using MP = EUtil::MissionProcessType;
using MC = EUtil::MissionCategory;

namespace {

// The row builder, the scroll view, the grid cells and MissionRows::Fill share this height, so
// changing it moves them together.
constexpr int32_t kMissionRowHeight = 86;
constexpr int32_t kMissionRowWidth = 860;

using GroupPtr = std::shared_ptr<MissionGroupData>;

// The group's row of a step, without the table's "no data" line: a missing step is a shape the
// screen handles (the row is not shown).
GroupPtr MissionStep(const MissionDataBase& db, int32_t group, int32_t seq) {
    // Steps are matched by their seq value, not by their position in the list, because -1 is also
    // a seq that SetupData looks up.
    for (const GroupPtr& row : db.GetMissionGroupListData(group))
        if (row && row->seq == seq) return row;
    return nullptr;
}

// A missing or zero target gives an empty bar instead of a division by zero. The result is not
// clamped: 12 of 10 gives 1.2, and the row sort compares that value as it is.
float Ratio(int32_t count, int32_t target) {
    return target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 0.0f;
}

const qoDB::User* MissionUser(const qoTables& t) {
    return t.Userinfo.get();
}

SocketManager* MissionSocket() {
    return LobbyNavigation::Socket();
}

// A step's title: its text with the step's parameter and target.
std::string MissionTitle(const MissionGroupData& step, int32_t target) {
    return CFunc::GetMEnumString(step.category, step.titleId, step.param, target);
}

// Passes the value on unclamped; a bar that was not built is skipped.
void SetBar(engine::ui::UISprite* bar, float value) {
    if (bar) bar->set_fillAmount(value);
}

// Both row templates use this builder. It makes two alternative views, gMain and gLock, and
// UIListItem_Mission::Initialize shows one of them.
void BuildMissionRow(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIListItem_Mission>(root);
    Build::Sprite(root, "BG", "listitem_bg", kMissionRowWidth, kMissionRowHeight - 6, 0);  // under the row's own texts
    row->gMain = Build::Child(root, "gMain");
    row->gLock = Hidden(Build::Child(root, "gLock"));
    GameObject* main = row->gMain.get();
    row->utitleLabel = UILayout::FitLabel(Build::At(Build::Label(main, "utitleLabel", "", 18), {-200, 18, 0}), 400, 24);
    row->uGauge = Build::At(Build::Sprite(main, "uGauge", "gauge_fill", 300, 14, 2), {-250, -18, 0});
    // The bar shows progress through its fill amount, which needs the Filled type; its width stays
    // at 300.
    row->uGauge->type = engine::ui::UISprite::Type::Filled;
    row->uGaugeLabel = Build::At(Build::Label(main, "uGaugeLabel", "", 14), {-50, -18, 0});
    row->gReward = Build::At(Build::Child(main, "gReward")->transform(), {120, 0, 0})->gameObject();
    // The reward icons, shrunk to the row's height.
    row->gridReward = Build::At(Build::Grid(row->gReward.get(), "gridReward", 110, 110), {-40, 0, 0});
    row->gridReward->transform()->set_localScale({0.55f, 0.55f, 1});
    const engine::Vector3 button{340, 0, 0};
    // The go, receive and disabled buttons stand on the same spot, so at most one may be visible.
    // Only the go button starts shown, and SetupBtn switches between them.
    row->uMissionBtn =
        Build::At(Build::Button(main, "uMissionBtn", qoLocalization::Get("Txt_Button_Go"), row, &UIListItem_Mission::OnClick_ForContent, 150, 56, 3),
                  button)->gameObject();
    row->uCompletedBtn = Hidden(Build::At(Build::Button(main, "uCompletedBtn", qoLocalization::Get("Txt_Button_Receive"), row,
                                                        &UIListItem_Mission::OnClick_Complete, 150, 56, 3),
                                          button)->gameObject());
    auto* disabled = Build::At(Build::Button(main, "unabledBtn", qoLocalization::Get("Txt_Button_Complete"), row,
                                             &UIListItem_Mission::OnClick_Unabled, 150, 56, 3),
                               button);
    row->unabledBtn = Hidden(disabled->gameObject());
    // The caption is looked up by the child name "Label" without a null check, so the button must
    // keep a child of that name holding a UILabel. Initialize rewrites this text for achievements.
    row->unabledBtnText = row->unabledBtn->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::UILabel>();
    // The done mark stands beside the button (its left edge at 265), not over its rim.
    row->gComplete = Hidden(Build::At(Build::Sprite(main, "gComplete", "Icon_Complete", 60, 60, 4), {228, 0, 0})->gameObject());
    row->LockName = UILayout::FitLabel(Build::At(Build::Label(row->gLock.get(), "LockName", "", 18), {-200, 14, 0}), 400, 24);
    row->LockLimit = Build::At(Build::Label(row->gLock.get(), "LockLimit", "", 14), {-200, -18, 0});
}

// Makes a box with a shut and an open chest on one button, each with its own threshold label,
// because Init shows one chest and hides the other. The reward preview is a sibling of the button,
// so closing the preview leaves the chest in place.
void BuildMissionBox(GameObject& root) {
    auto* box = LobbyUi::RowRoot<UIListItem_missionReward>(root);
    GameObject* btn = Build::Button(root, "Btn", "", box, &UIListItem_missionReward::OnClick_RewardBtn, 70, 70, 3)->gameObject();
    box->background = Build::Child(btn, "Background");
    box->backgroundOpen = Hidden(Build::Child(btn, "Background_Open"));
    // The chest, shut until its reward is received, with its threshold under it.
    Build::At(Build::Sprite(box->background.get(), "Box", "Icon_MissionBox", 52, 52, 4), {0, 8, 0});
    Build::At(Build::Sprite(box->backgroundOpen.get(), "Box", "Icon_MissionBox_Open", 52, 52, 4), {0, 8, 0});
    box->labelNum = Build::At(Build::Label(box->background.get(), "Label_Num", "", 14), {0, -30, 0});
    box->labelNumOpen = Build::At(Build::Label(box->backgroundOpen.get(), "Label_Num", "", 14), {0, -30, 0});
    // Lifts the numbers above the chest sprites, which are drawn at depth 4.
    box->labelNum->set_depth(5);
    box->labelNumOpen->set_depth(5);
    box->notice = Hidden(Build::At(Build::Sprite(btn, "Notice", "Icon_Reddot", 16, 16, 5), {28, 28, 0})->gameObject());
    box->gRewardObj = Hidden(Build::At(Build::Child(root, "gRewardObj")->transform(), {0, 70, 0})->gameObject());
    box->uGrid = Build::At(Build::Grid(box->gRewardObj.get(), "uGrid", 110, 110), {-60, 0, 0});
    box->uGrid->transform()->set_localScale({0.5f, 0.5f, 1});
    Build::Button(box->gRewardObj.get(), "Btn_Close", "", box, &UIListItem_missionReward::OnClick_Close, 120, 40, 6);
    auto* anim = root.AddComponent<engine::Animation>();
    // The clip is given a name, a length and looping but no movement here. It has to be added
    // under kIdleClip because Init plays it by that name.
    auto idle = std::make_shared<engine::AnimationClip>();
    idle->name = UIListItem_missionReward::kIdleClip;
    idle->length = 1.0f;
    idle->wrapMode = engine::WrapMode::Loop;
    anim->AddClip(idle);
}

// Lays out the popup once, hidden parts included. The names given to the tab buttons and to the
// boxes are looked up later as strings, so renaming one here also means changing OnToogle_Click or
// SetRewardSetup.
void BuildMissionScreen(GameObject& root) {
    // Below the message boxes (950), which must show over a claim.
    auto* p = LobbyUi::PopupRoot<UIAllmissionPopup>(root, 720);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 1100, 660, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_Mission"), 28), frame.title);
    Build::At(Build::Button(root, "Btn_Close", "X", p, &UIAllmissionPopup::OnCloseClick, 50, 50, 3),
              {frame.title.x + 500, frame.title.y, 0});

    GameObject* tabs = Build::At(Build::Child(root, "Tabs")->transform(), {-480, frame.bodyTop.y - 40, 0})->gameObject();
    const char* names[3] = {"Toggle_Day", "Toggle_Weekly", "Toggle_Achievement"};
    const char* texts[3] = {"Txt_Mission_Daily", "Txt_Mission_Weekly", "Txt_Mission_Achievement"};
    // Same order as the names and texts, so that each red dot lands on its own tab button.
    engine::Ref<GameObject>* badges[3] = {&p->dNoti, &p->wNoti, &p->aNoti};
    for (int32_t i = 0; i < 3; ++i) {
        auto* b = Build::Button(tabs, names[i], qoLocalization::Get(texts[i]), p, &UIAllmissionPopup::OnToogle_Click, 120, 60, 3);
        Build::At(b, {0, -70.0f * static_cast<float>(i), 0});
        *badges[i] = Hidden(Build::At(Build::Sprite(b->gameObject(), "Noti", "Icon_Reddot", 16, 16, 5), {54, 24, 0})->gameObject());
    }

    // The time left, at the foot across from the receive-all button: the boxes' rewards show over the head.
    p->gTime = Build::At(Build::Child(root, "gTime")->transform(), {-300, frame.buttons.y, 0})->gameObject();
    p->uRemainTime = Build::Label(p->gTime.get(), "uRemainTime", "", 14);

    p->gAllMissionInfo = Build::At(Build::Child(root, "gAllMissionInfo")->transform(), {60, frame.bodyTop.y - 40, 0})->gameObject();
    p->uPointLabel = Build::At(Build::Label(p->gAllMissionInfo.get(), "uPointLabel", "", 20), {-380, 0, 0});
    // The points read after their caption.
    UILayout::Anchor(p->uPointLabel.get(), engine::ui::Pivot::Left, {-376, 0}, {}, {0, 0});
    auto* pointsCaption = Build::Label(p->gAllMissionInfo.get(), "Caption_Points", qoLocalization::Get("Txt_Mission_Caption_Points"), 14);
    pointsCaption->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
    UILayout::Anchor(pointsCaption, engine::ui::Pivot::Right, {-384, 0}, {}, {0, 0});
    Build::Sprite(p->gAllMissionInfo.get(), "uGaugeBG", "gauge_bg", 600, 16, 1);  // the track the points fill
    p->uGauge = Build::At(Build::Sprite(p->gAllMissionInfo.get(), "uGauge", "gauge_fill", 600, 16, 2), {0, 0, 0});
    p->uGauge->type = engine::ui::UISprite::Type::Filled;
    // One layout per number of boxes; layout n holds the boxes "r_0" .. "r_n" along the gauge.
    for (int32_t n = 0; n < UIAllmissionPopup::kBoxLayouts; ++n) {
        // Layout n holds n + 1 boxes and starts hidden; SetRewardSetup shows the one that fits the
        // number of boxes.
        GameObject* layout = Hidden(Build::Child(p->gAllMissionInfo.get(), "gRewardBox_" + std::to_string(n)));
        for (int32_t i = 0; i <= n; ++i) {
            GameObject* box = engine::Templates::Instantiate("listitem/ListItem_MissionReward", layout->transform());
            // Without the box template the layout stays empty but is still added to gRewardBox, so
            // the later layouts keep their index.
            if (!box) break;
            box->set_name("r_" + std::to_string(i));
            // Spreads the boxes evenly over the 600 wide gauge, with the last one at its right
            // end. For n = 3 the four boxes stand at -150, 0, 150 and 300. The spacing is by
            // count, not by each box's point threshold.
            box->transform()->set_localPosition({-300.0f + 600.0f * static_cast<float>(i + 1) / static_cast<float>(n + 1), 0, 0});
        }
        p->gRewardBox.emplace_back(layout);
    }

    auto* sv = Build::ScrollView(root, "uScrollView", kMissionRowWidth, 400, engine::ui::UIScrollView::Movement::Vertical, 721);
    Build::At(sv, {60, frame.bodyTop.y - 300, 0});
    p->uScrollView = sv;
    // The grid starts half a row below the top edge of the 400 high view: 200 - 43 = 157, so the
    // first row, centred there, touches the edge without being cut.
    p->uGrid = Build::At(Build::Grid(sv->gameObject(), "uGrid", kMissionRowWidth, kMissionRowHeight, 1),
                         {0, 200 - kMissionRowHeight / 2.0f, 0})->gameObject();

    p->Btn_AllReward = Build::Button(root, "Btn_AllReward", qoLocalization::Get("Txt_All_Receive"), p,
                                     &UIAllmissionPopup::OnClick_RewardAll, 190, 56, 3)->gameObject();
    // Shares its place with Btn_AllReward. SetData shows this one when there is nothing to claim.
    p->Btn_DisAllReward = Hidden(Build::Button(root, "Btn_DisAllReward", qoLocalization::Get("Txt_All_Receive"), p,
                                               &UIAllmissionPopup::OnClick_DisRewardAll, 190, 56, 3)->gameObject());
    UILayout::Place(p->Btn_AllReward, {380, frame.buttons.y, 0});
    UILayout::Place(p->Btn_DisAllReward, {380, frame.buttons.y, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIAllmissionPopup, BuildMissionScreen);
// The daily/weekly and achievement rows are registered under separate template names but built
// alike; the mission type given to Initialize makes the difference.
TOV_UI_BUILTIN_TEMPLATE(ListItem_Mission_DailyWeekly, UIListItem_Mission::kTemplateDailyWeekly, BuildMissionRow);
TOV_UI_BUILTIN_TEMPLATE(ListItem_Mission_Achievement, UIListItem_Mission::kTemplateAchievement, BuildMissionRow);
TOV_UI_BUILTIN_TEMPLATE(ListItem_MissionReward, "listitem/ListItem_MissionReward", BuildMissionBox);

// Every mission reply and push redraws the open screen's tab.
TOV_CONTENT_SCREEN("UIAllmissionPopup", [] { return UIAllmissionPopup::GetActive(); });
// The message content is not read: the tab is drawn again from the player's records, and the tab
// the player had selected is kept.
TOV_CONTENT_CALL("UIAllmissionPopup.SetData", [](const SocketJSONObject::Ptr&) {
    if (UIAllmissionPopup::GetActive())
        if (UIAllmissionPopup* p = UIAllmissionPopup::GetInst()) p->SetData(p->SelectMission);
});

// Installs the badge callbacks. Each one looks up its HUD or tables when it is called and does
// nothing if they are absent, so they may be installed before the lobby exists.
void UIAllmissionPopup::WireHooks() {
    // Every mission change sets the lobby's mission badge; a locked mission menu keeps it off.
    qoDB::StateLinks::hooks().setMissionReddot = [](bool on) {
        UILeft* left = UILeft::GetInst();
        if (!left) return;
        // The lock is read at each call, so a badge request made while the menu is locked hides
        // the dot and is not remembered for later.
        const bool locked = left->lock_Mission && left->lock_Mission->activeSelf();
        Show(left->MissionNew.get(), on && !locked);
    };
    // The gem missions' badge on the lobby HUD follows the records the caller has just changed.
    qoDB::StateLinks::hooks().setGemMissionReddot = [](bool) {
        if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetGemReddot();
    };
    // The HUD's badge check reads the badge again from the player's records.
    UI::neighbours().missionRedDot = [] {
        qoTables* t = RPro::LT();
        // Goes through the hook above instead of setting the dot directly, so the rule for a
        // locked menu applies here too.
        if (const auto& show = qoDB::StateLinks::hooks().setMissionReddot; t && show) show(t->GetMissionNoti());
    };
}

// ---- the screen --------------------------------------------------------------------------------------------

void UIAllmissionPopup::Open() {
    // An open popup is left as it is, with its selected tab and scroll position.
    if (GetActive()) return;
    if (UIAllmissionPopup* p = Inst()) p->InitData();
}

void UIAllmissionPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

void UIAllmissionPopup::OnDestroyAfter() {
    // The lists hold shared mission data and the rows refer to widgets; both are dropped when the
    // popup goes.
    mDataList.clear();
    mResutDataList.clear();
    mRewardDataList.clear();
    _rows.clear();
}

void UIAllmissionPopup::InitData() {
    SetData(MT::Daily);
}

// The pressed button's name selects the tab, and an unknown or missing name counts as daily.
// Pressing the tab already shown does nothing, which keeps its scroll position.
void UIAllmissionPopup::OnToogle_Click(GameObject* toggle) {
    const std::string name = toggle ? toggle->name() : std::string();
    MT type = MT::Daily;
    if (name == "Toggle_Weekly") type = MT::Weekly;
    if (name == "Toggle_Achievement") type = MT::Achievement;
    if (type != SelectMission) SetData(type);
}

// Joins each table mission with its record and its current step, then sorts the results into three
// lists: all of them, the visible rows and the point boxes. Progress is written into the
// MissionData objects themselves, which the infos share, so rows and boxes read their state from
// there. Without the mission table the lists are empty.
UIAllmissionPopup::Tab UIAllmissionPopup::SetupData(MT type, const qoTables& t) {
    Tab tab;
    if (!MissionDataBase::HasInstance()) return tab;
    const MissionDataBase& db = MissionDataBase::I();
    const qoDB::User* user = MissionUser(t);
    const int32_t tower = user ? user->LastTowerFloor : 0;
    const int32_t nextStory = user ? user->nextNormalStoryPvEId : 0;
    const auto rows = db.GetMissionListData(type);
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& m = rows[i];
        if (!m) continue;
        MissionDataInfo info;
        // The id is the index in the table's list, taken before sorting; null entries are skipped
        // but still use up an index.
        info.id = static_cast<int32_t>(i);
        info.mData = m;
        const auto record = t.FindMission(type, m->missionGroupid);
        info.IsLock = !ContentLocks::IsContentOpen(static_cast<EUtil::UserContents>(m->contents));
        GroupPtr step;
        if (type != MT::Achievement) {
            // Daily and weekly missions have a single step, seq 0, and its count is the target.
            step = MissionStep(db, m->missionGroupid, 0);
            info.checkCount = step ? step->count : 0;
            if (record) {
                m->missionCount = record->missionCount;
                info.Per = Ratio(m->missionCount, info.checkCount);
                // A recorded state of received or complete is kept. With another state the count
                // decides: 3 of 3 becomes complete, 2 of 3 stays in process.
                if (record->receiveReward == MP::received || record->receiveReward == MP::complete)
                    m->receiveReward = record->receiveReward;
                else
                    m->receiveReward = m->missionCount >= info.checkCount ? MP::complete : MP::process;
            } else {
                // The count and state are written even without a record, so values already in the
                // shared object do not show as progress.
                m->missionCount = 0;
                info.Per = 0;
                m->receiveReward = MP::process;
            }
            info.totalseq = 1;
        } else {
            const int32_t g = m->missionGroupid;
            bool repeating = false;
            info.totalseq = db.GetMissionGroupListTotalCnt(g);
            if (record) {
                m->missionCount = record->missionCount;
                m->rewardSeq = record->rewardSep;
                // Finds the achievement's current step in three tries: the step numbered
                // rewardSeq, then a repeating step stored as seq -1, then the group's last step.
                // With steps 0 to 2 and rewardSeq 3 there is no step 3; if the group has no -1
                // step, step 2 is shown and, as 3 > 2, an ordinary count mission is marked
                // received below.
                if ((step = MissionStep(db, g, m->rewardSeq))) {
                    info.checkCount = db.GetChecktCnt(g, m->rewardSeq, 1);
                } else if ((step = MissionStep(db, g, -1))) {
                    info.checkCount = db.GetChecktCnt(g, -1, m->rewardSeq);
                    // Needed because rewardSeq 3 is greater than the repeating step's seq of -1,
                    // so the received test below would otherwise close a mission that can still be
                    // claimed.
                    repeating = true;
                } else {
                    const int32_t last = db.GetMissionGroupLastSeq(g);
                    if ((step = MissionStep(db, g, last))) info.checkCount = db.GetChecktCnt(g, last, 1);
                }
                info.Per = Ratio(m->missionCount, info.checkCount);
            } else {
                m->missionCount = 0;
                // An achievement without a record starts at its first step with no progress.
                step = MissionStep(db, g, 0);
                info.checkCount = step ? step->count : 0;
                info.Per = 0;
            }
            if (step) {
                // Tower and stage steps are judged by the player's own progress, not by the
                // record's count. The comparison is strict: for a param of 10 a LastTowerFloor of
                // 10 is still in process and 11 is complete.
                if (step->category == MC::TOWER_CLEAR)
                    m->receiveReward = tower > step->param ? MP::complete : MP::process;
                else if (step->category == MC::STAGE_MAIN_CLEAR)
                    m->receiveReward = nextStory > step->param ? MP::complete : MP::process;
                else if (!repeating && m->rewardSeq > step->seq)
                    m->receiveReward = MP::received;
                else
                    m->receiveReward = m->missionCount >= info.checkCount ? MP::complete : MP::process;
            }
        }
        info.mGroupData = step;
        // Each mission goes into this list, even one without a step. The two lists below take only
        // missions that have a step, which UIListItem_Mission::Initialize relies on when it
        // dereferences mGroupData.
        tab.all.push_back(info);
        if (m->uiCategory != 0) continue;  // the gem missions' rows
        if (type == MT::Achievement) {
            if (step) tab.shown.push_back(info);
            continue;
        }
        // Missions whose step counts the tab's points are the reward boxes above the list, so they
        // are kept out of the rows.
        const MC box = type == MT::Daily ? MC::DAILY_POINT_AMOUNT : MC::WEEKLY_POINT_AMOUNT;
        if (step && step->category == box)
            tab.boxes.push_back(info);
        else if (step)
            tab.shown.push_back(info);
    }
    // Open missions come before locked ones, then the higher numeric receiveReward, then the
    // higher ratio: among open missions in the same state, 0.8 stands above 0.3. Full ties keep
    // the table's order because the sort is stable. Reordering the MissionProcessType values would
    // reorder the rows.
    std::stable_sort(tab.shown.begin(), tab.shown.end(), [](const MissionDataInfo& a, const MissionDataInfo& b) {
        if (a.IsLock != b.IsLock) return !a.IsLock;
        if (a.mData->receiveReward != b.mData->receiveReward)
            return static_cast<int32_t>(a.mData->receiveReward) > static_cast<int32_t>(b.mData->receiveReward);
        return a.Per > b.Per;
    });
    return tab;
}

// Draws a tab from scratch and is used for opening, for switching tabs and for each redraw after a
// reply. SelectMission is set first because the boxes, the receive-all button and later redraws
// read it.
void UIAllmissionPopup::SetData(MT type) {
    SelectMission = type;
    ++_builds;
    // Clearing comes before the early return below, so a tab that cannot be drawn shows no rows of
    // the previous one.
    MissionRows::Clear(_rows, "ListItem_Mission_gone");
    qoTables* t = RPro::LT();
    if (!t || (type != MT::Daily && type != MT::Weekly && type != MT::Achievement)) {
        if (uScrollView) uScrollView->ResetPosition();
        SetNoti();
        return;
    }
    // The optional separates nothing to claim (no value) from a list of ids. Only its presence
    // matters here; OnClick_RewardAll asks for the ids again.
    std::optional<std::vector<int32_t>> complete;
    const char* rowTemplate = UIListItem_Mission::kTemplateDailyWeekly;
    if (type == MT::Achievement) {
        Show(gTime.get(), false);
        complete = t->GetCompleteAchievement();
        rowTemplate = UIListItem_Mission::kTemplateAchievement;
    } else {
        const MissionDataBase* db = MissionDataBase::HasInstance() ? &MissionDataBase::I() : nullptr;
        if (db) SetText(uRemainTime.get(), CFunc::TimeString_RemainTime(type == MT::Daily ? db->dailyMissionReset : db->weeklyMissionReset));
        Show(gTime.get(), true);
        complete = type == MT::Daily ? t->GetCompleteDailyMission() : t->GetCompleteWeeklyMission();
    }
    Show(Btn_AllReward.get(), complete.has_value());
    Show(Btn_DisAllReward.get(), !complete.has_value());

    Tab tab = SetupData(type, *t);
    // The lists must be stored before the rows are filled and before SetRewardSetup runs, since
    // both read the members.
    mDataList = std::move(tab.all);
    mResutDataList = std::move(tab.shown);
    mRewardDataList = std::move(tab.boxes);
    MissionRows::Fill(_rows, rowTemplate, uGrid->transform(), kMissionRowHeight, "UIAllmissionPopup", "ListItem_Mission_", type, mResutDataList);
    // A new tab starts at its first row.
    if (uScrollView) uScrollView->ResetPosition();
    if (type == MT::Achievement) {
        Show(gAllMissionInfo.get(), false);
    } else {
        const qoDB::User* user = MissionUser(*t);
        const int32_t points = user ? (type == MT::Daily ? user->DayMissionPoint : user->WeekMissionPoint) : 0;
        const float max = ConfigDataBase::HasInstance()
                              ? ConfigDataBase::I().GetConfigData(type == MT::Daily ? "MISSION_DAILYBOX_MAX" : "MISSION_WEEKLYBOX_MAX")
                              : 0.0f;
        // 60 points of a maximum of 100 fill the gauge to 0.6. A maximum that is missing or zero
        // leaves it empty.
        SetBar(uGauge.get(), max > 0 ? static_cast<float>(points) / max : 0.0f);
        SetText(uPointLabel.get(), CFunc::T(points, true));
        SetRewardSetup();
        Show(gAllMissionInfo.get(), true);
    }
    SetNoti();
}

// Hides every layout first, so switching from four boxes to three does not leave the larger set
// showing, and a tab without boxes shows none.
void UIAllmissionPopup::SetRewardSetup() {
    for (const auto& layout : gRewardBox) Show(layout.get(), false);
    const size_t n = mRewardDataList.size();
    if (n == 0) return;
    // More boxes than layouts: the last layout shows the first boxes.
    const size_t layoutIndex = std::min(n, gRewardBox.size()) - 1;
    // The index is one less than the number of boxes: four boxes use layout 3, which holds "r_0"
    // to "r_3".
    GameObject* layout = gRewardBox[layoutIndex].get();
    if (!layout) return;
    Show(layout, true);
    for (size_t i = 0; i <= layoutIndex; ++i)
        if (engine::Transform* r = layout->transform()->Find("r_" + std::to_string(i)))
            if (auto* box = r->gameObject()->GetComponent<UIListItem_missionReward>()) box->Init(SelectMission, mRewardDataList[i]);
}

// All three dots are refreshed whichever tab is open, because a claim or push may change another
// tab. Without the player's tables they are off.
void UIAllmissionPopup::SetNoti() {
    qoTables* t = RPro::LT();
    Show(dNoti.get(), t && t->GetDailyMissionNoti());
    Show(wNoti.get(), t && t->GetWeeklyMissionNoti());
    Show(aNoti.get(), t && t->GetAchievementNoti());
}

// The claimable ids are read at the press, not taken from the last draw, and nothing is sent when
// there are none. An inventory check that returns true ends the press before any request.
void UIAllmissionPopup::OnClick_RewardAll() {
    if (CFunc::GoTo_InventoryCheck()) return;
    qoTables* t = RPro::LT();
    SocketManager* socket = MissionSocket();
    if (!t || !socket) return;
    if (SelectMission == MT::Achievement) {
        if (auto ids = t->GetCompleteAchievement()) MissionRequests::SendAchievementAllReward(*socket, *ids);
    } else if (SelectMission == MT::Weekly) {
        if (auto ids = t->GetCompleteWeeklyMission()) MissionRequests::SendWeeklyMissionAllReward(*socket, *ids);
    } else {
        if (auto ids = t->GetCompleteDailyMission()) MissionRequests::SendDailyMissionAllReward(*socket, *ids);
    }
}

void UIAllmissionPopup::OnCloseClick() {
    SetActive(false);
    engine::Object::Destroy(gameObject());
}

// ---- a row -------------------------------------------------------------------------------------------------

void UIListItem_Mission::Initialize(MT type, const MissionDataInfo& info) {
    // Requires mData and mGroupData to be set; both are dereferenced without a check. SetupData
    // guarantees this for the infos in its shown list.
    mType = type;
    missionData = info;
    const MissionData& m = *info.mData;
    const MissionGroupData& step = *info.mGroupData;
    const std::string title = MissionTitle(step, info.checkCount);
    SetText(utitleLabel.get(), title);
    SetText(LockName.get(), title);
    if (info.IsLock) {
        Show(gMain.get(), false);
        Show(gLock.get(), true);
        // A mission of no content stays locked and has no stage that opens it.
        const auto content = static_cast<EUtil::UserContents>(m.contents);
        SetText(LockLimit.get(), content == EUtil::UserContents::NoContents
                                     ? std::string()
                                     : qoLocalization::FormatOrText(qoLocalization::Get("Text_Contents_Release"),
                                                                    ContentLocks::GetContentsLockStage(content)));
        // A locked row stops here: its gauge, rewards and buttons are left untouched inside the
        // hidden gMain.
        return;
    }
    Show(gMain.get(), true);
    Show(gLock.get(), false);
    const qoTables* t = RPro::LT();
    const qoDB::User* user = t ? MissionUser(*t) : nullptr;
    if (step.category == MC::TOWER_CLEAR || step.category == MC::STAGE_MAIN_CLEAR) {
        // These missions are either done or not, so the gauge reads 0/1 or 1/1. The stage test
        // uses the cleared stage and is inclusive, while SetupBtn uses the next stage and is
        // strict: for a param of 5 the gauge needs a cleared id of 5, the button a next id above
        // 5.
        const bool done = step.category == MC::TOWER_CLEAR ? user && user->LastTowerFloor > step.param
                                                           : user && user->clearNormalStoryPvEId >= step.param;
        SetText(uGaugeLabel.get(), done ? "1/1" : "0/1");
        SetBar(uGauge.get(), done ? 1.0f : 0.0f);
    } else {
        SetText(uGaugeLabel.get(), CFunc::T(m.missionCount) + "/" + CFunc::T(info.checkCount));
        SetBar(uGauge.get(), Ratio(m.missionCount, info.checkCount));
    }
    // The button is built with the caption for a completed mission, but an achievement also shows
    // it while its target is still unmet.
    if (type == MT::Achievement) SetText(unabledBtnText.get(), qoLocalization::Get("Txt_Button_NotDone"));
    SetRewards(step.rewardGroupId);
    SetupBtn();
}

void UIListItem_Mission::SetRewards(int32_t rewardGroupId) {
    UICommon::SetReward(gridReward.get(), rewardGroupId, false, false, true);
}

// Picks the row's single button. Daily and weekly rows follow the state worked out by SetupData,
// while achievements compare progress again and offer no go button: an unmet one shows the
// disabled button.
void UIListItem_Mission::SetupBtn() {
    if (!missionData.mData || !missionData.mGroupData) return;
    const MissionData& m = *missionData.mData;
    const MissionGroupData& step = *missionData.mGroupData;
    // Shows one button and hides the other two in one step, so two cannot end up on the same spot.
    auto only = [this](GameObject* shown) {
        for (GameObject* b : {uMissionBtn.get(), uCompletedBtn.get(), unabledBtn.get()}) Show(b, b == shown);
    };
    if (mType != MT::Achievement) {
        switch (m.receiveReward) {
            case MP::complete: only(uCompletedBtn.get()); Show(gComplete.get(), false); break;
            case MP::process: only(uMissionBtn.get()); Show(gComplete.get(), false); break;
            case MP::received: only(unabledBtn.get()); Show(gComplete.get(), true); break;
            default: break;
        }
        return;
    }
    const qoTables* t = RPro::LT();
    const qoDB::User* user = t ? MissionUser(*t) : nullptr;
    if (step.category == MC::TOWER_CLEAR) {
        only(user && user->LastTowerFloor > step.param ? uCompletedBtn.get() : unabledBtn.get());
    } else if (step.category == MC::STAGE_MAIN_CLEAR) {
        only(user && user->nextNormalStoryPvEId > step.param ? uCompletedBtn.get() : unabledBtn.get());
    } else if (m.receiveReward == MP::received) {
        only(unabledBtn.get());
        Show(gComplete.get(), true);
    } else {
        // A count of 10 against a target of 10 gives the receive button, 9 gives the disabled one.
        only(m.missionCount >= missionData.checkCount ? uCompletedBtn.get() : unabledBtn.get());
        Show(gComplete.get(), false);
    }
}

// Reads the buttons' own active flags and not the visibility of gMain, so it does not tell whether
// the row is locked.
std::string UIListItem_Mission::ShownButton() const {
    if (uCompletedBtn && uCompletedBtn->activeSelf()) return "claim";
    if (uMissionBtn && uMissionBtn->activeSelf()) return "go";
    if (unabledBtn && unabledBtn->activeSelf()) return "disabled";
    return {};
}

void UIListItem_Mission::OnClick_ForContent() {
    if (missionData.mData) LobbyNavigation::GoToItemAcquisition(missionData.mData->targetUi, missionData.mData->targetValue);
}

void UIListItem_Mission::OnClick_Complete() {
    if (!missionData.mData || !missionData.mGroupData) return;
    if (CFunc::GoTo_InventoryCheck()) return;
    SocketManager* socket = MissionSocket();
    if (!socket) return;
    // The request names the mission group, not the row's id, which is only a list index.
    const int32_t group = missionData.mGroupData->groupid;
    if (mType == MT::Daily) MissionRequests::SendDailyMissionReward(*socket, group);
    if (mType == MT::Weekly) MissionRequests::SendWeeklyMissionReward(*socket, group);
    // An achievement claim also carries the step number, sent as one more than the stored one:
    // with rewardSeq 0 it sends 1. The stored rewardSeq is not advanced here.
    if (mType == MT::Achievement) MissionRequests::SendAchievementMissionReward(*socket, group, missionData.mData->rewardSeq + 1);
}

// ---- a reward box ------------------------------------------------------------------------------------------

void UIListItem_missionReward::Init(MT type, const MissionDataInfo& info) {
    // Fills a box from its mission and may run again on the same box at each redraw, so every
    // branch sets both chests, the dot and the animation.
    if (!info.mData || !info.mGroupData) return;
    m_type = type;
    missonData = info;
    nGroupId = info.mGroupData->groupid;
    // The step's count is the number of points at which the box can be opened.
    nPoint = info.mGroupData->count;
    nRewardGroupId = info.mGroupData->rewardGroupId;
    boxopenAni = engine::Ref<engine::Animation>(gameObject()->GetComponent<engine::Animation>());
    SetText(labelNum.get(), CFunc::T(nPoint, true));
    SetText(labelNumOpen.get(), CFunc::T(nPoint, true));
    const qoTables* t = RPro::LT();
    const qoDB::User* user = t ? MissionUser(*t) : nullptr;
    nUserPoint = !user ? 0 : type == MT::Weekly ? user->WeekMissionPoint : type == MT::Daily ? user->DayMissionPoint : 0;
    // The reward preview is opened by each Init, so one closed with OnClick_Close comes back at
    // the next redraw.
    Show(gRewardObj.get(), true);
    UICommon::SetReward(uGrid.get(), nRewardGroupId, false, false, false);
    if (info.mData->receiveReward != MP::received) {
        Show(background.get(), true);
        Show(backgroundOpen.get(), false);
        // The player's points decide, not a complete state in the record. With a threshold of 40,
        // 40 points start the animation and light the dot, and 39 do neither.
        const bool reached = nUserPoint >= nPoint;
        if (engine::Animation* anim = boxopenAni.get()) {
            if (reached)
                anim->Play(kIdleClip);
            else
                anim->Stop();
        }
        Show(notice.get(), reached);
    } else {
        Show(background.get(), false);
        Show(notice.get(), false);
        Show(backgroundOpen.get(), true);
        if (engine::Animation* anim = boxopenAni.get()) anim->Stop();
    }
}

void UIListItem_missionReward::OnClick_RewardBtn() {
    if (!missonData.mData) return;
    if (CFunc::GoTo_InventoryCheck()) return;
    // Both values come from the last Init. A box below its threshold or already received sends
    // nothing, though the inventory check has run by then.
    if (nUserPoint < nPoint || missonData.mData->receiveReward == MP::received) return;
    SocketManager* socket = MissionSocket();
    if (!socket) return;
    // Everything but daily is sent as weekly, which holds because SetupData makes no boxes for
    // achievements.
    if (m_type == MT::Daily)
        MissionRequests::SendDailyMissionPointReward(*socket, nGroupId);
    else
        MissionRequests::SendWeeklyMissionPointReward(*socket, nGroupId);
}

void UIListItem_missionReward::OnClick_Close() {
    Show(gRewardObj.get(), false);
}

// Free functions, so callers can install the hooks or open the popup without needing the popup's
// class.
void WireAllMissionHooks() { UIAllmissionPopup::WireHooks(); }

void OpenAllMissions() { UIAllmissionPopup::Open(); }
