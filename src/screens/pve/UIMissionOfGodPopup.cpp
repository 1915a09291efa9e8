/*
 * Shows the missions and rewards of one chapter and sends the player's claims. BuildQuest makes
 * the fixed widgets, then Initialize fills them from the mission table (MissionDataBase) and the
 * player's own record (RPro's tables). selectChapter is the chapter being viewed and
 * currentChapter the player's chapter as this screen last took it over; both must be set before
 * the strip, the sub-mission rows and the final reward are drawn. A claim changes nothing on
 * screen by itself: RecvReward reads the record again, and a difference between PlayerChapter()
 * and currentChapter tells it that the player has moved on.
 */
#include "screens/pve/UIMissionOfGodPopup.h"
#include "screens/pve/PveOpeners.h"

#include <string>

#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/ContentRequests.h"
#include "net/QuestRequests.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/inventory/InventoryChecks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/pve/UIDispatch.h"
#include "screens/shop/ShopUi.h"
#include "state/CFunc_Items.h"
#include "ui/framework/UILayout.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIWidget.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "state/qoTables.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using AdventureUi::SetText;
using AdventureUi::Show;

namespace {

// The chapter strip's window: the chapter in its middle and either neighbour.
constexpr float kStripWidth = 2.0f * 300.0f + 260.0f;
// Used both to place the strip and to put it back: MoveDirectPosition returns a dragged panel to
// this same point, and the drag area lies over it. Moving one without the others would make the
// strip jump on the first reset.
const Vector3 kStripAt(40, 170, 0);

GameObject* MissionObj(GameObject* parent, const std::string& name, bool active = true) {
    GameObject* go = Build::Child(parent, name);
    go->SetActive(active);
    return go;
}

// Null while the player's tables or this mission record don't exist, so each caller checks before
// use.
std::shared_ptr<qoDB::UserQuestMission> Quest() {
    const qoTables* t = RPro::LT();
    return t ? t->UserMissionOfGodData : nullptr;
}

// The player's progress on one mission, by the mission's table id. Null means no record for it,
// which the rows show as a count of 0.
std::shared_ptr<qoDB::UserQuestMissionData> Entry(int32_t missionId) {
    auto q = Quest();
    return q ? q->GetUserQuestMissionDataFromId(missionId) : nullptr;
}

// The first reward row of a group as one item widget under the holder (its old one replaced); an
// equipment reward carries its equipment record. The widget's text, "" without a row.
std::string ShowFirstReward(GameObject* holder, int32_t group) {
    if (!holder) return {};
    // Cleared before the table is read, so a group without rows leaves an empty holder and not the
    // previous chapter's reward.
    AdventureUi::ClearChildren(holder);
    const auto rows = ItemDataBase::I().GetItemData(group);
    if (rows.empty()) return {};
    const ItemData& r = rows.front();
    GameObject* cell = ShopUi::ItemCell(holder, "RewardItem", static_cast<int32_t>(r.ItemType), r.ItemID, r.Amount);
    return ShopUi::ItemIconText(cell);
}

// A label drawn over the plates beneath it (depth), its text kept inside width.
engine::ui::UILabel* Caption(engine::ui::BuildParent parent, const std::string& name, const std::string& text, int32_t size,
                             int32_t depth, int32_t width, Vector3 at) {
    engine::ui::UILabel* l = Build::Label(parent, name, text, size);
    l->set_depth(depth);
    Build::At(l, at);
    return UILayout::FitLabel(l, width);
}

std::string Text(const char* key) {
    return qoLocalization::Get(key);
}

// A state mark: a caption on a plain plate, shown in place of a button.
GameObject* Plate(GameObject* parent, const std::string& name, const std::string& caption, int32_t w, int32_t h, int32_t depth) {
    GameObject* go = Build::Sprite(parent, name, "btn_disabled", w, h, depth)->gameObject();
    // The caption goes one depth above its plate to be drawn over it, and 12 units narrower, so a
    // plate 130 wide holds text of up to 118. It has no click handler, unlike the button whose
    // place it takes.
    Caption(go, "Label", caption, 18, depth + 1, w - 12, {0, 0, 0});
    go->SetActive(false);
    return go;
}

SocketManager* GodMissionSocket() {
    return LobbyNavigation::Socket();
}

// The window: the title, the chapter strip across the top (the player's chapter in its middle,
// its neighbours either side, the rest clipped), the selected chapter's sub-missions on the left
// and its final reward on the right.
void BuildQuest(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 300);
    auto* p = root.AddComponent<UIMissionOfGodPopup>();
    Build::Sprite(root, "Window", "popup_bg", 1100, 620, 0);
    Caption(root, "label_Title", Text("Txt_Lobby_Btn_MissionOfGod"), 28, 2, 600, {0, 262, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIMissionOfGodPopup::OnClick_Exit, 56, 56, 3), {500, 262, 0});

    // The strip moves in two separate ways. A drag moves this panel and its clip offset; the
    // code's own moves shift sv_MainMissionList inside it. MoveDirectPosition has to bring both
    // into line.
    engine::ui::UIPanel* strip = Build::Panel(root, "obj_ChapterStrip", 301);
    strip->clipping = engine::ui::UIPanel::Clipping::SoftClip;
    strip->baseClipRegion = {0.0f, 0.0f, kStripWidth, 100.0f};
    strip->transform()->set_localPosition(kStripAt);
    p->stripDrag = strip->gameObject()->AddComponent<engine::ui::UIScrollView>();
    p->stripDrag->movement = engine::ui::UIScrollView::Movement::Horizontal;
    // Both callbacks hold a bare pointer to the popup, which is why OnDestroyAfter clears the two
    // lists.
    engine::ui::EventDelegate::Add(p->stripDrag->onDragStarted, engine::ui::EventDelegate::Callback([p] { p->OnDragStart(); }));
    engine::ui::EventDelegate::Add(p->stripDrag->onStoppedMoving, engine::ui::EventDelegate::Callback([p] { p->OnStopMoving(); }));
    // The strip's window takes a drag between the chapters too (under them, outside the moving panel).
    GameObject* dragArea = Build::At(Build::Widget(root, "obj_StripDrag", static_cast<int32_t>(kStripWidth), 100, 1), kStripAt)->gameObject();
    // Without a collider the widget would get no drag input at all.
    Build::Collider(dragArea);
    dragArea->AddComponent<engine::ui::UIDragScrollView>()->scrollView = p->stripDrag;
    // One chapter left of the strip's origin, so the direct position puts the chapter in the middle.
    GameObject* holder = Build::At(Build::Child(strip->gameObject(), "obj_StripOrigin")->transform(), {-p->posX, 0, 0})->gameObject();
    p->sv_MainMissionList = MissionObj(holder, "sv_MainMissionList");
    // A sibling of the list, not a child, so it stays put while the list slides. At posX inside a
    // holder set at -posX it stands in the middle of the strip, and NextMove uses it as the mark
    // to steer by.
    p->obj_MyPosition = MissionObj(holder, "obj_MyPosition", false);
    p->obj_MyPosition->transform()->set_localPosition(Vector3(p->posX, 0, 0));
    p->btn_ResetPosition = Build::At(Build::Button(root, "btn_ResetPosition", Text("Txt_Reset"), p,
                                                   &UIMissionOfGodPopup::OnClick_ResetPosition, 130, 44, 3),
                                     {-470, 170, 0})
                               ->gameObject();
    // Lies exactly over btn_ResetPosition. OnDragStart and OnStopMoving swap the two, so just one
    // of them is visible at a time.
    p->obj_RestBtnDis = Plate(&root, "obj_RestBtnDis", Text("Txt_Reset"), 130, 44, 3);
    p->obj_RestBtnDis->transform()->set_localPosition(Vector3(-470, 170, 0));

    p->tr_svSubMissionListPos = Build::At(Build::Child(root, "tr_svSubMissionListPos")->transform(), {-165, 40, 0})->gameObject();
    p->sv_SubMissionList = Build::At(Build::Grid(p->tr_svSubMissionListPos.get(), "sv_SubMissionList", 720, 130, 1), {0, 0, 0})
                               ->gameObject();

    p->obj_NoMission =
        Caption(p->tr_svSubMissionListPos.get(), "obj_NoMission", Text("Txt_Mission_God_NoMission"), 20, 3, 600, {0, -60, 0})->gameObject();
    p->obj_NoMission->SetActive(false);
    p->ani_FinReward = MissionObj(&root, "ani_FinReward");
    p->ani_FinReward->transform()->set_localPosition(Vector3(390, -85, 0));
    Build::Sprite(p->ani_FinReward.get(), "bg_FinReward", "list_bg", 300, 380, 1);
    Caption(p->ani_FinReward.get(), "label_FinRewardCaption", Text("Txt_Mission_God_FinReward"), 22, 3, 270, {0, 160, 0});
    p->label_MainRewardText = Caption(p->ani_FinReward.get(), "label_MainRewardText", "", 18, 3, 280, {0, 122, 0});
    p->tr_LeftRewardPos = MissionObj(p->ani_FinReward.get(), "tr_LeftRewardPos");
    p->tr_MainRewardItem = MissionObj(p->tr_LeftRewardPos.get(), "tr_MainRewardItem");
    p->tr_MainRewardItem->transform()->set_localPosition(Vector3(0, 30, 0));
    p->obj_FinRewardLock = Build::At(Build::Sprite(p->ani_FinReward.get(), "obj_FinRewardLock", "Icon_Lock", 36, 36, 6), {60, 70, 0})
                               ->gameObject();
    p->obj_FinRewardLock->SetActive(false);
    // The three looks of the final reward's button share one position, so SetFinReward has to show
    // exactly one of them for every state.
    p->btn_Receive = Build::At(Build::Button(p->ani_FinReward.get(), "btn_Receive", Text("Txt_Button_Receive"), p,
                                             &UIMissionOfGodPopup::OnClick_Receive, 180, 56, 4),
                               {0, -110, 0})
                         ->gameObject();
    // Looks disabled but is a real button with its own handler, so a press on it is still
    // answered. btn_Complete is a plain plate and takes no press.
    p->btn_Receive_Dis = Build::At(Build::Button(p->ani_FinReward.get(), "btn_Receive_Dis", Text("Txt_Button_Receive"), p,
                                                 &UIMissionOfGodPopup::OnClick_ReceiveDis, 180, 56, 4),
                                   {0, -110, 0})
                             ->gameObject();
    if (auto* s = p->btn_Receive_Dis->GetComponent<engine::ui::UISprite>()) s->set_spriteName("btn_disabled");
    p->btn_Complete = Plate(p->ani_FinReward.get(), "btn_Complete", Text("Txt_Button_Complete"), 180, 56, 4);
    p->btn_Complete->transform()->set_localPosition(Vector3(0, -110, 0));
    p->obj_NextChapterMessage =
        Caption(p->ani_FinReward.get(), "obj_NextChapterMessage", Text("Txt_Mission_God_NextChapter"), 16, 3, 280, {0, -160, 0})->gameObject();
    p->obj_NextChapterMessage->SetActive(false);
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIMissionOfGodPopup, BuildQuest);
TOV_CONTENT_SCREEN("UIMissionOfGodPopup", [] { return UIMissionOfGodPopup::GetActive(); });
// The message itself isn't read: RecvReward works from the player's mission record, so that record
// must already hold the new state when this call arrives.
TOV_CONTENT_CALL("UIMissionOfGodPopup.RecvReward", [](const SocketJSONObject::Ptr&) {
    if (UIMissionOfGodPopup* p = UIMissionOfGodPopup::GetInst()) p->RecvReward();
});

// ---- strip row ----------------------------------------------------------------------------------------

void UIListItem_MissionOfGodTop::SetInfo(int32_t index) {
    // Kept because SetSelect, the click handlers and the two lookups all work out their chapter
    // numbers from it. SetInfo therefore has to run before any of them.
    listIndex = index;
    const int32_t c = UIMissionOfGodPopup::PlayerChapter();
    const int32_t fin = MissionDataBase::I().MissionOfGodFinChapter();
    for (int32_t i = 0; i < 3; ++i) {
        const ChapterMission& s = ChapterMissions[i];
        // Three chapters to a row, counted from 0: row 0 holds 0, 1 and 2, row 2 holds 6, 7 and 8.
        // There is no chapter 0, so the first slot of row 0 stays hidden, as do the slots past the
        // last chapter.
        const int32_t n = 3 * index + i;
        Show(s.obj_Chapter.get(), n != 0 && n <= fin);
        SetText(s.label_ChapterName.get(), AdventureUi::Format(qoLocalization::Get("Txt_Mission_God_Chapter"), n));
        Show(s.obj_Clear.get(), n < c);
        Show(s.obj_ChapterNumClear.get(), n < c);
        Show(s.obj_ChapterNumNotyet.get(), n >= c);
        Show(s.obj_Position.get(), n == c);
    }
}

// Lays the selection over what SetInfo has shown: the selected chapter loses its tick and its
// cleared or not-yet number, the others get them back. It sets both cases, so it can be repeated
// on the same row when the selection moves.
void UIListItem_MissionOfGodTop::SetSelect(int32_t curSelectChapter) {
    const int32_t c = UIMissionOfGodPopup::PlayerChapter();
    for (int32_t i = 0; i < 3; ++i) {
        const ChapterMission& s = ChapterMissions[i];
        const int32_t n = 3 * listIndex + i;
        const bool sel = n == curSelectChapter;
        Show(s.obj_Select.get(), sel);
        Show(s.obj_ChapterNumSelect.get(), sel);
        Show(s.obj_Clear.get(), !sel && n < c);
        Show(s.obj_ChapterNumClear.get(), !sel && n < c);
        Show(s.obj_ChapterNumNotyet.get(), !sel && n >= c);
    }
}

void UIListItem_MissionOfGodTop::OnClick_Chapter_1() {
    if (UIMissionOfGodPopup* p = owner.get()) p->SetSelectChapter(3 * listIndex);
}
void UIListItem_MissionOfGodTop::OnClick_Chapter_2() {
    if (UIMissionOfGodPopup* p = owner.get()) p->SetSelectChapter(3 * listIndex + 1);
}
void UIListItem_MissionOfGodTop::OnClick_Chapter_3() {
    if (UIMissionOfGodPopup* p = owner.get()) p->SetSelectChapter(3 * listIndex + 2);
}

// Gives the marker object of a chapter, or null when the chapter belongs to another row. Chapter 7
// asked of row 2 gives slot 7 - 6 = 1; asked of row 1 it gives 4, which is out of range.
// MoveNextPosition relies on the null to go on to the next row.
GameObject* UIListItem_MissionOfGodTop::GetChapterFromIndex(int32_t chapter) const {
    const int32_t i = chapter - 3 * listIndex;
    return i >= 0 && i < 3 ? ChapterMissions[i].obj_Position.get() : nullptr;
}

// The same lookup, but for the whole chapter slot and not the small marker, which is hidden on all
// chapters but the player's own.
GameObject* UIListItem_MissionOfGodTop::GetTutoChapterPos(int32_t chapter) const {
    const int32_t i = chapter - 3 * listIndex;
    return i >= 0 && i < 3 ? ChapterMissions[i].obj_Chapter.get() : nullptr;
}

// ---- sub-mission row ------------------------------------------------------------------------------------

void UIListItem_MissionOfGodReward::SetInfo(MissionDataBase::GodPtr _questData) {
    questData = std::move(_questData);
    SetReward();
    SetQuestInfo();
}

void UIListItem_MissionOfGodReward::SetReward() {
    // Without mission data the text is emptied but the old widget stays under its holder.
    rewardText = questData ? ShowFirstReward(tr_RewardItem.get(), questData->rewardGroupId) : std::string();
}

void UIListItem_MissionOfGodReward::SetQuestInfo() {
    if (!questData) return;
    // A mission the player has no record for counts as 0 done, so a goal of 5 reads "0/5".
    const auto e = Entry(questData->id);
    const int32_t p = e ? e->missionCount : 0;
    SetText(label_MissionName.get(), CFunc::GetMEnumString(static_cast<EUtil::MissionCategory>(questData->type), questData->titleId,
                                                           questData->param, questData->count));
    SetText(label_MissionCount.get(), std::to_string(p) + "/" + std::to_string(questData->count));
    const int32_t c = UIMissionOfGodPopup::PlayerChapter();
    // The chapter decides first, the count only within the player's own chapter. In chapter 4, a
    // mission of chapter 5 is NotYet and one of chapter 3 is Complete, even without a record. For
    // one of chapter 4 with a goal of 5, a count of 3 gives Move, 5 gives Recieve, and a claimed
    // reward gives Complete.
    if (questData->chapter > c)
        state = ButtonState::NotYet;
    else if (questData->chapter < c || (e && e->isReceiveReward))
        state = ButtonState::Complete;
    else
        state = p >= questData->count ? ButtonState::Recieve : ButtonState::Move;
    // A mission of a later chapter keeps the move button and gets the lock on top, so exactly one
    // of the three buttons shows in each state.
    Show(btn_Move.get(), state == ButtonState::NotYet || state == ButtonState::Move);
    Show(obj_Lock.get(), state == ButtonState::NotYet);
    Show(btn_Complete.get(), state == ButtonState::Complete);
    Show(btn_Receive.get(), state == ButtonState::Recieve);
}

void UIListItem_MissionOfGodReward::OnClick_Receive() {
    // The inventory check comes first and ends the claim when it returns true, before anything is
    // sent.
    if (CFunc::GoTo_InventoryCheck() || !questData) return;
    // Only sends the request. The row keeps its button until the screen is drawn again from the
    // player's record.
    if (auto e = Entry(questData->id))
        if (SocketManager* m = GodMissionSocket()) QuestRequests::SendQuestMissionReward(*m, e->missionId);
}

void UIListItem_MissionOfGodReward::OnClick_Move() {
    if (questData) LobbyNavigation::GoToItemAcquisition(questData->targetUi, questData->targetValue);
}

// ---- the screen -------------------------------------------------------------------------------------------

int32_t UIMissionOfGodPopup::PlayerChapter() {
    // 0 when there is no record. That matches no visible chapter, so nothing is then marked as
    // cleared or as the player's own.
    auto q = Quest();
    return q ? q->chapter : 0;
}

bool UIMissionOfGodPopup::OpenFromLobby() {
    // A player past the last chapter has nothing left to see. With 10 chapters, chapter 10 still
    // opens the screen and 11 returns false without opening it.
    if (PlayerChapter() > MissionDataBase::I().MissionOfGodFinChapter()) return false;
    SetActive(true);
    return GetActive();
}

void UIMissionOfGodPopup::OnStartAfter() {
    Initialize();
}

void UIMissionOfGodPopup::Initialize() {
    Show(obj_MyPosition.get(), false);
    // Set before all else, because the steps below read these two and not their arguments:
    // SetFinReward compares them, and the strip rows mark selectChapter. The mission list must
    // likewise be fetched before SetSubMissionScrollView sizes its rows by it.
    selectChapter = currentChapter = PlayerChapter();
    curChapterQuestList = MissionDataBase::I().GetMissionOfGodDatasFromChapter(selectChapter);
    SetFinReward();
    SetMainMissionScrollView();
    SetSubMissionScrollView();
    // Comes after the strip is built, so that the bounds it marks as out of date are measured
    // again with the new rows in place.
    MoveDirectPosition(selectChapter);
    ChangeFinRewardAnimation();
    StartCoroutine(ChangeSubRewardAnimation());
}

void UIMissionOfGodPopup::SetMainMissionScrollView() {
    for (const auto& r : topRows)
        if (r) engine::Object::DestroyImmediate(r->gameObject());
    topRows.clear();
    // Enough rows for numbers 0 up to the last chapter. A last chapter of 4 gives 5 / 3 + 1 = 2
    // rows (0 to 5); a last chapter of 5 gives 6 / 3 + 1 = 3 rows, where the third holds only
    // hidden slots.
    const int32_t rows = (MissionDataBase::I().MissionOfGodFinChapter() + 1) / 3 + 1;
    using Click = void (UIListItem_MissionOfGodTop::*)();
    // The order matters: entry i must select chapter 3 * listIndex + i, the number SetInfo writes
    // on slot i.
    const Click clicks[3] = {&UIListItem_MissionOfGodTop::OnClick_Chapter_1, &UIListItem_MissionOfGodTop::OnClick_Chapter_2,
                             &UIListItem_MissionOfGodTop::OnClick_Chapter_3};
    // The drag's reach: from half a window before chapter 1 to half a window past the last one
    // (inside the window's soft edge, where a drag springs to: the direct position stands still).
    if (obj_StripSpan) engine::Object::DestroyImmediate(obj_StripSpan.get());
    const int32_t fin = MissionDataBase::I().MissionOfGodFinChapter();
    const engine::ui::UIPanel* panel = stripDrag ? stripDrag->panel() : nullptr;
    const float half = kStripWidth / 2.0f - (panel ? panel->clipSoftness.x : 0.0f);
    // Measured in the list's own space, where chapter n stands at n * posX. With 10 chapters the
    // span is nine steps plus two halves wide and its centre is at 5.5 * posX.
    const float first = posX - half, last = posX * static_cast<float>(fin) + half;
    obj_StripSpan = Build::At(Build::Widget(sv_MainMissionList.get(), "obj_StripSpan", static_cast<int32_t>(last - first), 100, 0),
                              Vector3((first + last) / 2.0f, 0, 0))
                        ->gameObject();
    for (int32_t j = 0; j < rows; ++j) {
        GameObject* go = MissionObj(sv_MainMissionList.get(), "ListItem_MissionOfGodTop_" + std::to_string(j));
        // Each row starts three steps after the one before, so slot i of row j lands on (3 * j +
        // i) * posX, that is on its chapter number times posX.
        go->transform()->set_localPosition(Vector3(posX * 3.0f * static_cast<float>(j), 0, 0));
        auto* row = go->AddComponent<UIListItem_MissionOfGodTop>();
        row->owner = this;
        for (int32_t i = 0; i < 3; ++i) {
            auto& s = row->ChapterMissions[i];
            GameObject* slot = Build::Button(go, "Chapter_" + std::to_string(i + 1), "", 240, 80, 4)->gameObject();
            slot->transform()->set_localPosition(Vector3(posX * static_cast<float>(i), 0, 0));
            slot->GetComponent<engine::ui::UIButton>()->onClick.push_back({row, clicks[i]});
            // The slots have click areas of their own lying over the drag area, so each one has to
            // pass drags on. Otherwise a drag begun on a chapter wouldn't move the strip.
            slot->AddComponent<engine::ui::UIDragScrollView>()->scrollView = stripDrag;
            s.obj_Chapter = slot;
            // The chapter's looks: selected (a frame), cleared (a tick), the player's own (a marker above).
            s.obj_Select = Build::Sprite(slot, "obj_Select", "select_frame", 252, 92, 3)->gameObject();
            s.obj_Clear = Build::At(Build::Sprite(slot, "obj_Clear", "Icon_Check", 28, 28, 6), {95, 22, 0})->gameObject();
            s.obj_Position = Build::At(Build::Sprite(slot, "obj_Position", "Icon_Arrow_Open", 28, 20, 6), {0, 28, 0})->gameObject();
            s.obj_ChapterNumClear = MissionObj(slot, "obj_ChapterNumClear", false);
            s.obj_ChapterNumSelect = MissionObj(slot, "obj_ChapterNumSelect", false);
            s.obj_ChapterNumNotyet = MissionObj(slot, "obj_ChapterNumNotyet", false);
            for (GameObject* o : {s.obj_Select.get(), s.obj_Clear.get(), s.obj_Position.get()}) o->SetActive(false);
            s.label_ChapterName = Caption(slot, "label_ChapterName", "", 20, 7, 200, {0, -6, 0});
        }
        topRows.push_back(row);
        // Filled only once the slots are complete, since SetInfo and SetSelect walk all three of
        // them.
        OnMainMissionItemUpdate(row, j);
    }
}

// SetInfo goes first: it stores the index SetSelect counts from, and it sets the tick and number
// marks that SetSelect then corrects for the selected chapter.
void UIMissionOfGodPopup::OnMainMissionItemUpdate(UIListItem_MissionOfGodTop* row, int32_t index) {
    if (!row) return;
    row->SetInfo(index);
    row->SetSelect(selectChapter);
}

void UIMissionOfGodPopup::SetSubMissionScrollView() {
    // One row per sub-mission of the chapter shown: the row count follows the chapter.
    while (subRows.size() > curChapterQuestList.size()) {
        // Removed at once, so the grid laid out at the end of this method finds only the rows that
        // remain.
        if (subRows.back()) engine::Object::DestroyImmediate(subRows.back()->gameObject());
        subRows.pop_back();
    }
    // Only the missing rows are made. Going from a chapter of 4 missions to one of 6 keeps the
    // first four and adds two; each row's name follows its place in the list.
    while (subRows.size() < curChapterQuestList.size()) {
        GameObject* go = MissionObj(sv_SubMissionList.get(), "ListItem_MissionOfGodReward_" + std::to_string(subRows.size()));
        auto* row = go->AddComponent<UIListItem_MissionOfGodReward>();
        // 700 by 120 inside a grid cell of 720 by 130, which leaves a gap of 10 between rows.
        Build::Sprite(go, "bg_Row", "listitem_bg", 700, 120, 1);
        row->label_MissionName = Caption(go, "label_MissionName", "", 20, 3, 330, {-170, 18, 0});
        row->label_MissionCount = Caption(go, "label_MissionCount", "", 18, 3, 200, {-170, -22, 0});
        row->tr_RewardItem = MissionObj(go, "tr_RewardItem");
        row->tr_RewardItem->transform()->set_localPosition(Vector3(95, 12, 0));
        row->btn_Receive = Build::At(Build::Button(go, "btn_Receive", Text("Txt_Button_Receive"), row,
                                                   &UIListItem_MissionOfGodReward::OnClick_Receive, 140, 50, 4),
                                     {265, 0, 0})
                               ->gameObject();
        row->btn_Complete = Plate(go, "btn_Complete", Text("Txt_Button_Complete"), 140, 50, 4);
        row->btn_Complete->transform()->set_localPosition(Vector3(265, 0, 0));
        row->btn_Move = Build::At(Build::Button(go, "btn_Move", Text("Txt_Mission_God_Move"), row,
                                                &UIListItem_MissionOfGodReward::OnClick_Move, 140, 50, 4),
                                  {265, 0, 0})
                            ->gameObject();
        row->obj_Lock = Build::At(Build::Sprite(go, "obj_Lock", "Icon_Lock", 28, 28, 6), {325, 20, 0})->gameObject();
        row->obj_Lock->SetActive(false);
        subRows.push_back(row);
    }
    // Every row is filled again, not just the new ones, since a kept row still shows the chapter
    // viewed before.
    for (size_t i = 0; i < subRows.size(); ++i) OnSubMissionItemUpdate(subRows[i].get(), static_cast<int32_t>(i));
    Show(obj_NoMission.get(), curChapterQuestList.empty());
    // Re-laid at once: rows made for another chapter would otherwise stack where they were made.
    if (auto* grid = sv_SubMissionList ? sv_SubMissionList->GetComponent<engine::ui::UIGrid>() : nullptr) grid->Reposition();
}

void UIMissionOfGodPopup::OnSubMissionItemUpdate(UIListItem_MissionOfGodReward* row, int32_t index) {
    if (!row) return;
    // A row with no mission behind it is hidden, so the list is never read past its end. The row
    // is switched on again below as soon as its index is valid.
    if (index < 0 || static_cast<size_t>(index) >= curChapterQuestList.size()) {
        row->gameObject()->SetActive(false);
        return;
    }
    row->gameObject()->SetActive(true);
    row->SetInfo(curChapterQuestList[static_cast<size_t>(index)]);
}

void UIMissionOfGodPopup::SetFinReward() {
    const auto f = MissionDataBase::I().GetFinalMissionOfGodDataFromChapter(selectChapter);
    // Null when the chapter has no final mission or the player has no record for it; within the
    // player's own chapter both lead to the disabled button.
    const auto e = f ? Entry(f->id) : nullptr;
    SetText(label_MainRewardText.get(),
            f ? AdventureUi::Format(qoLocalization::Get(f->titleId), selectChapter) : std::string());
    mainRewardText = f ? ShowFirstReward(tr_MainRewardItem.get(), f->rewardGroupId) : std::string();
    // ShowFirstReward clears the holder itself, but it isn't called when the chapter has no final
    // mission.
    if (!f) AdventureUi::ClearChildren(tr_MainRewardItem.get());
    if (selectChapter == currentChapter) {
        bool openSub = false;
        // Looks for a mission of this chapter that is still unclaimed. One that is done but not
        // yet claimed counts too, so all sub-mission rewards have to be taken first. The final
        // mission is left out, or its own unclaimed reward would block it.
        if (auto q = Quest())
            for (const auto& x : q->uesrQuestMissionList)
                if (x && (!f || x->missionId != f->id) && !x->isReceiveReward && x->missionOfGodData &&
                    x->missionOfGodData->chapter == selectChapter)
                    openSub = true;
        finState = !openSub && e && !e->isReceiveReward ? FinButtonState::Recieve : FinButtonState::RecieveDis;
    } else {
        // Outside the player's own chapter the records aren't asked: with the player in chapter 4,
        // chapter 3 is Complete and chapter 5 is NotYet.
        finState = selectChapter < currentChapter ? FinButtonState::Complete : FinButtonState::NotYet;
    }
    Show(btn_Receive.get(), finState == FinButtonState::Recieve);
    Show(btn_Receive_Dis.get(), finState == FinButtonState::RecieveDis || finState == FinButtonState::NotYet);
    Show(btn_Complete.get(), finState == FinButtonState::Complete);
    Show(obj_FinRewardLock.get(), finState == FinButtonState::NotYet);
    Show(obj_NextChapterMessage.get(), finState == FinButtonState::NotYet);
}

void UIMissionOfGodPopup::SetSelectChapter(int32_t _selctChapter) {
    // Choosing the chapter already shown does nothing, so neither animation starts again.
    if (_selctChapter == selectChapter) return;
    // Comes before the calls below, which all read the selection from here.
    selectChapter = _selctChapter;
    for (size_t j = 0; j < topRows.size(); ++j) OnMainMissionItemUpdate(topRows[j].get(), static_cast<int32_t>(j));
    ChangeFinRewardAnimation();
    SetFinReward();
    // Fetched before the rows are built, as their number and contents both come from this list.
    curChapterQuestList = MissionDataBase::I().GetMissionOfGodDatasFromChapter(selectChapter);
    SetSubMissionScrollView();
    StartCoroutine(ChangeSubRewardAnimation());
}

void UIMissionOfGodPopup::MoveDirectPosition(int32_t chapter) {
    // What a drag moved goes back first: the chapter stands in the window's middle.
    if (engine::ui::UIScrollView* drag = stripDrag.get()) {
        // A spring or leftover momentum would go on pulling the strip away after it has been put
        // back.
        drag->DisableSpring();
        drag->set_currentMomentum(Vector3::zero());
        // The panel's position and its clip offset go back together. A drag changes them against
        // each other to keep the window still, so resetting one alone would shift the visible
        // area.
        drag->transform()->set_localPosition(kStripAt);
        if (engine::ui::UIPanel* panel = drag->panel()) panel->clipOffset = {0.0f, 0.0f};
    }
    // The holder already puts chapter 1 in the middle, hence the minus one: chapter 1 needs no
    // shift, chapter 4 needs three steps. The list moves by -x, and clipOffsetX keeps the same
    // distance with the opposite sign.
    const float x = posX * static_cast<float>(chapter - 1);
    clipOffsetX = x;
    if (sv_MainMissionList) sv_MainMissionList->transform()->set_localPosition(Vector3(-x, 0, 0));
    if (engine::ui::UIScrollView* drag = stripDrag.get()) drag->InvalidateBounds();
}

// A positive step slides the list to the left, towards higher chapters. clipOffsetX and the list's
// position change by the same amount, which keeps one the negative of the other, as
// MoveDirectPosition leaves them.
void UIMissionOfGodPopup::SetScrollViewNextMove(float step) {
    clipOffsetX += step;
    if (!sv_MainMissionList) return;
    Vector3 p = sv_MainMissionList->transform()->localPosition();
    p.x -= step;
    sv_MainMissionList->transform()->set_localPosition(p);
    if (engine::ui::UIScrollView* drag = stripDrag.get()) drag->InvalidateBounds();
}

// Starts the glide towards the chapter's marker. Each chapter is in one row at most, so the first
// match ends the search; if no row has it, the strip stays where it is.
void UIMissionOfGodPopup::MoveNextPosition(int32_t nextChapter) {
    for (const auto& row : topRows)
        if (row)
            if (GameObject* marker = row->GetChapterFromIndex(nextChapter)) {
                StartCoroutine(NextMove(marker));
                return;
            }
}

engine::Routine UIMissionOfGodPopup::NextMove(engine::Ref<GameObject> nextChapterObj) {
    // Waits out the frame, so that RecvReward has finished selecting the new chapter before any
    // position is read.
    co_await engine::WaitForEndOfFrame{};
    Show(obj_MyPosition.get(), true);
    // Read once, as this marker doesn't move. The target is read again in every round because it
    // slides with the list; if it is destroyed on the way, targetX gives x0 and the loop ends.
    const float x0 = obj_MyPosition ? obj_MyPosition->transform()->position().x : 0.0f;
    int32_t steps = 0;
    auto targetX = [&] { return nextChapterObj ? nextChapterObj->transform()->position().x : x0; };
    if (x0 < targetX()) {
        while (x0 < targetX()) {
            SetScrollViewNextMove(scrollSpeed);
            // A cap against a target that is never reached: the loop stops after step 101 at the
            // latest. Without it the glide could run on for as long as the popup lives.
            if (++steps > 100) break;
            co_await engine::NextFrame{};
        }
    } else if (x0 > targetX()) {
        while (x0 > targetX()) {
            SetScrollViewNextMove(-scrollSpeed);
            if (++steps > 100) break;
            co_await engine::NextFrame{};
        }
    }
    // The step that reaches the target may carry the strip slightly past it, and nothing pulls it
    // back to the exact middle here.
    lastMoveSteps = steps;
    Show(obj_MyPosition.get(), false);
}

engine::Routine UIMissionOfGodPopup::ChangeSubRewardAnimation() {
    // A snapshot: a chapter change while this runs rebuilds the list under its own routine.
    const std::vector<engine::Ref<UIListItem_MissionOfGodReward>> rows = subRows;
    for (size_t i = 0; i < rows.size(); ++i) {
        // A row destroyed since the snapshot gives null here and is skipped; its wait still
        // passes.
        if (UIListItem_MissionOfGodReward* row = rows[i].get(); row && row->gameObject()->activeInHierarchy()) {
            if (auto* anim = row->GetComponent<engine::Animation>()) {
                anim->set_enabled(true);
                anim->Stop();
                anim->Play();
            }
            // Filled again from the list as it is now, not as it was when the routine began, so a
            // chapter change in between can't bring back old contents.
            OnSubMissionItemUpdate(row, static_cast<int32_t>(i));
        }
        // Staggers the rows from top to bottom: the fifth row starts about 0.2 seconds after the
        // first.
        co_await engine::WaitForSeconds{0.05f};
    }
}

void UIMissionOfGodPopup::ChangeFinRewardAnimation() {
    Show(ani_FinReward.get(), true);
    if (auto* anim = ani_FinReward ? ani_FinReward->GetComponent<engine::Animation>() : nullptr) {
        anim->set_enabled(true);
        // Stopped before it is played, so that a run still in progress starts over from the
        // beginning.
        anim->Stop();
        anim->Play();
    }
}

void UIMissionOfGodPopup::RecvReward() {
    const int32_t c = PlayerChapter();
    // The same chapter as before means a sub-mission was claimed: the selection stays, and the
    // final reward is drawn again because this may have been the last open one.
    if (c == currentChapter) {
        SetFinReward();
        SetSubMissionScrollView();
        return;
    }
    // The last chapter is done and the strip has no slot to glide to. Raising currentChapter above
    // the selection is enough to turn the final reward to Complete.
    if (c > MissionDataBase::I().MissionOfGodFinChapter()) {
        currentChapter = c;
        SetFinReward();
        return;
    }
    // The glide has to start from the old chapter, wherever the player has dragged the strip in
    // the meantime, so this comes before MoveNextPosition.
    MoveDirectPosition(currentChapter);
    MoveNextPosition(c);
    // Set before the selection changes. SetFinReward would otherwise take the new chapter for one
    // not yet reached and show it locked.
    currentChapter = c;
    SetSelectChapter(c);
}

void UIMissionOfGodPopup::OnClick_Exit() {
    SetActive(false);
}

void UIMissionOfGodPopup::OnClick_ResetPosition() {
    // Ignored while the strip is still moving from a drag.
    if (isScrollViewMove) return;
    // Done apart from the selection, because SetSelectChapter returns early when the player's
    // chapter is already selected, and the strip may still have been dragged away.
    MoveDirectPosition(currentChapter);
    SetSelectChapter(currentChapter);
}

void UIMissionOfGodPopup::OnClick_Receive() {
    // The final claim is refused on a full inventory, as the sub-mission claims are.
    if (CFunc::GoTo_InventoryCheck()) return;
    const auto f = MissionDataBase::I().GetFinalMissionOfGodDataFromChapter(selectChapter);
    // Nothing is sent unless the chapter has a final mission, the player has a record for it and
    // there is a connection.
    if (!f) return;
    if (auto e = Entry(f->id))
        if (SocketManager* m = GodMissionSocket()) QuestRequests::SendQuestMissionReward(*m, e->missionId);
}

void UIMissionOfGodPopup::OnDragStart() {
    isScrollViewMove = true;
    Show(btn_ResetPosition.get(), false);
    Show(obj_RestBtnDis.get(), true);
}

void UIMissionOfGodPopup::OnStopMoving() {
    // Runs when the strip has come to rest, which can be well after the finger is lifted, so the
    // reset button comes back only then.
    isScrollViewMove = false;
    Show(btn_ResetPosition.get(), true);
    Show(obj_RestBtnDis.get(), false);
}

GameObject* UIMissionOfGodPopup::GetTutoTopItemFromChapter(int32_t _chapter) {
    // Brings the chapter into the middle first, since a slot outside the strip's window is clipped
    // and couldn't be pointed at.
    MoveDirectPosition(_chapter);
    if (nextTutoChapterTr) return nextTutoChapterTr.get();
    for (const auto& row : topRows)
        if (row)
            if (GameObject* go = row->GetTutoChapterPos(_chapter)) {
                nextTutoChapterTr = go;
                return go;
            }
    return nullptr;
}

UIListItem_MissionOfGodReward* UIMissionOfGodPopup::GetTutoMissionItemFromIndex(int32_t _index) const {
    // Counts from 0 in the order shown; an index outside the rows gives null.
    return _index >= 0 && static_cast<size_t>(_index) < subRows.size() ? subRows[static_cast<size_t>(_index)].get() : nullptr;
}

void UIMissionOfGodPopup::OnDestroyAfter() {
    if (engine::ui::UIScrollView* drag = stripDrag.get()) {
        // The callbacks hold a bare pointer to this popup, so they must not be left to fire once
        // it is gone.
        drag->onDragStarted.clear();
        drag->onStoppedMoving.clear();
    }
    curChapterQuestList.clear();
}

bool OpenMissionOfGodFromLobby() { return UIMissionOfGodPopup::OpenFromLobby(); }
