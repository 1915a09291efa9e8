#include "screens/pve/UIMissionOfGodPopup.h"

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
#include "screens/inventory/InventoryScreens.h"
#include "screens/lobby/LobbyNavigation.h"
#include "screens/pve/UIDispatch.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "state/qoTables.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using AdventureUi::SetText;
using AdventureUi::Show;

namespace {

GameObject* MissionObj(GameObject* parent, const std::string& name, bool active = true) {
    GameObject* go = Build::Child(parent, name);
    go->SetActive(active);
    return go;
}

std::shared_ptr<qoDB::UserQuestMission> Quest() {
    const qoTables* t = RPro::LT();
    return t ? t->UserMissionOfGodData : nullptr;
}

std::shared_ptr<qoDB::UserQuestMissionData> Entry(int32_t missionId) {
    auto q = Quest();
    return q ? q->GetUserQuestMissionDataFromId(missionId) : nullptr;
}

std::string FirstReward(int32_t group) {
    const auto rows = ItemDataBase::I().GetItemData(group);
    if (rows.empty()) return {};
    const ItemData& r = rows.front();
    // An equipment reward carries an equipment record whose id is the item id.
    return std::to_string(static_cast<int32_t>(r.ItemType)) + ":" + std::to_string(r.ItemID) + "x" + std::to_string(r.Amount);
}

SocketManager* GodMissionSocket() {
    return LobbyNavigation::Socket();
}

void BuildQuest(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 300);
    auto* p = root.AddComponent<UIMissionOfGodPopup>();
    p->sv_MainMissionList = MissionObj(&root, "sv_MainMissionList");
    p->obj_MyPosition = MissionObj(&root, "obj_MyPosition", false);
    p->obj_MyPosition->transform()->set_localPosition(Vector3(p->posX, 0, 0));
    p->sv_SubMissionList = Build::Grid(root, "sv_SubMissionList", 600, 80, 1)->gameObject();
    p->btn_ResetPosition =
        Build::Button(root, "btn_ResetPosition", "Reset", p, &UIMissionOfGodPopup::OnClick_ResetPosition, 80, 40, 3)->gameObject();
    p->obj_RestBtnDis = MissionObj(&root, "obj_RestBtnDis", false);
    p->ani_FinReward = MissionObj(&root, "ani_FinReward");
    p->tr_MainRewardItem = MissionObj(p->ani_FinReward.get(), "tr_MainRewardItem");
    p->label_MainReward = Build::Label(p->tr_MainRewardItem.get(), "label_MainReward", "", 16);
    p->label_MainRewardText = Build::Label(p->ani_FinReward.get(), "label_MainRewardText", "", 18);
    p->btn_Receive =
        Build::Button(p->ani_FinReward.get(), "btn_Receive", "Receive", p, &UIMissionOfGodPopup::OnClick_Receive, 120, 50, 4)
            ->gameObject();
    p->btn_Receive_Dis = Build::Button(p->ani_FinReward.get(), "btn_Receive_Dis", "Receive", p,
                                       &UIMissionOfGodPopup::OnClick_ReceiveDis, 120, 50, 4)
                             ->gameObject();
    p->btn_Complete = MissionObj(p->ani_FinReward.get(), "btn_Complete", false);
    p->obj_FinRewardLock = MissionObj(p->ani_FinReward.get(), "obj_FinRewardLock", false);
    p->obj_NextChapterMessage = MissionObj(p->ani_FinReward.get(), "obj_NextChapterMessage", false);
    p->tr_LeftRewardPos = MissionObj(&root, "tr_LeftRewardPos");
    p->tr_svSubMissionListPos = MissionObj(&root, "tr_svSubMissionListPos");
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIMissionOfGodPopup::OnClick_Exit, 60, 60, 3), {560, 300, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIMissionOfGodPopup, BuildQuest);
TOV_CONTENT_SCREEN("UIMissionOfGodPopup", [] { return UIMissionOfGodPopup::GetActive(); });
TOV_CONTENT_CALL("UIMissionOfGodPopup.RecvReward", [](const SocketJSONObject::Ptr&) {
    if (UIMissionOfGodPopup* p = UIMissionOfGodPopup::GetInst()) p->RecvReward();
});

// ---- strip row ----------------------------------------------------------------------------------------

void UIListItem_MissionOfGodTop::SetInfo(int32_t index) {
    listIndex = index;
    const int32_t c = UIMissionOfGodPopup::PlayerChapter();
    const int32_t fin = MissionDataBase::I().MissionOfGodFinChapter();
    for (int32_t i = 0; i < 3; ++i) {
        const ChapterMission& s = ChapterMissions[i];
        const int32_t n = 3 * index + i;
        Show(s.obj_Chapter.get(), n != 0 && n <= fin);
        SetText(s.label_ChapterName.get(), AdventureUi::Format(qoLocalization::Get("Txt_Mission_God_Chapter"), n));
        Show(s.obj_Clear.get(), n < c);
        Show(s.obj_ChapterNumClear.get(), n < c);
        Show(s.obj_ChapterNumNotyet.get(), n >= c);
        Show(s.obj_Position.get(), n == c);
    }
}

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

GameObject* UIListItem_MissionOfGodTop::GetChapterFromIndex(int32_t chapter) const {
    const int32_t i = chapter - 3 * listIndex;
    return i >= 0 && i < 3 ? ChapterMissions[i].obj_Position.get() : nullptr;
}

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
    SetText(label_Reward.get(), questData ? FirstReward(questData->rewardGroupId) : std::string());
}

void UIListItem_MissionOfGodReward::SetQuestInfo() {
    if (!questData) return;
    const auto e = Entry(questData->id);
    const int32_t p = e ? e->missionCount : 0;
    SetText(label_MissionName.get(), AdventureUi::Format(qoLocalization::Get(questData->titleId), questData->count, questData->param));
    SetText(label_MissionCount.get(), std::to_string(p) + "/" + std::to_string(questData->count));
    const int32_t c = UIMissionOfGodPopup::PlayerChapter();
    if (questData->chapter > c)
        state = ButtonState::NotYet;
    else if (questData->chapter < c || (e && e->isReceiveReward))
        state = ButtonState::Complete;
    else
        state = p >= questData->count ? ButtonState::Recieve : ButtonState::Move;
    Show(btn_Move.get(), state == ButtonState::NotYet || state == ButtonState::Move);
    Show(obj_Lock.get(), state == ButtonState::NotYet);
    Show(btn_Complete.get(), state == ButtonState::Complete);
    Show(btn_Receive.get(), state == ButtonState::Recieve);
}

void UIListItem_MissionOfGodReward::OnClick_Receive() {
    if (CFunc::GoTo_InventoryCheck() || !questData) return;
    if (auto e = Entry(questData->id))
        if (SocketManager* m = GodMissionSocket()) QuestRequests::SendQuestMissionReward(*m, e->missionId);
}

void UIListItem_MissionOfGodReward::OnClick_Move() {
    if (questData) LobbyNavigation::GoToItemAcquisition(questData->targetUi, questData->targetValue);
}

// ---- the screen -------------------------------------------------------------------------------------------

int32_t UIMissionOfGodPopup::PlayerChapter() {
    auto q = Quest();
    return q ? q->chapter : 0;
}

bool UIMissionOfGodPopup::OpenFromLobby() {
    if (PlayerChapter() > MissionDataBase::I().MissionOfGodFinChapter()) return false;
    SetActive(true);
    return GetActive();
}

void UIMissionOfGodPopup::OnStartAfter() {
    Initialize();
}

void UIMissionOfGodPopup::Initialize() {
    Show(obj_MyPosition.get(), false);
    selectChapter = currentChapter = PlayerChapter();
    curChapterQuestList = MissionDataBase::I().GetMissionOfGodDatasFromChapter(selectChapter);
    SetFinReward();
    SetMainMissionScrollView();
    SetSubMissionScrollView();
    MoveDirectPosition(selectChapter);
    ChangeFinRewardAnimation();
    StartCoroutine(ChangeSubRewardAnimation());
}

void UIMissionOfGodPopup::SetMainMissionScrollView() {
    for (const auto& r : topRows)
        if (r) engine::Object::DestroyImmediate(r->gameObject());
    topRows.clear();
    const int32_t rows = (MissionDataBase::I().MissionOfGodFinChapter() + 1) / 3 + 1;
    using Click = void (UIListItem_MissionOfGodTop::*)();
    const Click clicks[3] = {&UIListItem_MissionOfGodTop::OnClick_Chapter_1, &UIListItem_MissionOfGodTop::OnClick_Chapter_2,
                             &UIListItem_MissionOfGodTop::OnClick_Chapter_3};
    for (int32_t j = 0; j < rows; ++j) {
        GameObject* go = MissionObj(sv_MainMissionList.get(), "ListItem_MissionOfGodTop");
        go->transform()->set_localPosition(Vector3(posX * 3.0f * static_cast<float>(j), 0, 0));
        auto* row = go->AddComponent<UIListItem_MissionOfGodTop>();
        row->owner = this;
        for (int32_t i = 0; i < 3; ++i) {
            auto& s = row->ChapterMissions[i];
            GameObject* slot = Build::Button(go, "Chapter_" + std::to_string(i + 1), "", 100, 100, 4)->gameObject();
            slot->transform()->set_localPosition(Vector3(posX * static_cast<float>(i), 0, 0));
            slot->GetComponent<engine::ui::UIButton>()->onClick.push_back({row, clicks[i]});
            s.obj_Chapter = slot;
            s.obj_Select = MissionObj(slot, "obj_Select", false);
            s.obj_Clear = MissionObj(slot, "obj_Clear", false);
            s.obj_Position = MissionObj(slot, "obj_Position", false);
            s.obj_ChapterNumClear = MissionObj(slot, "obj_ChapterNumClear", false);
            s.obj_ChapterNumSelect = MissionObj(slot, "obj_ChapterNumSelect", false);
            s.obj_ChapterNumNotyet = MissionObj(slot, "obj_ChapterNumNotyet", false);
            s.label_ChapterName = Build::Label(slot, "label_ChapterName", "", 16);
        }
        topRows.push_back(row);
        OnMainMissionItemUpdate(row, j);
    }
}

void UIMissionOfGodPopup::OnMainMissionItemUpdate(UIListItem_MissionOfGodTop* row, int32_t index) {
    if (!row) return;
    row->SetInfo(index);
    row->SetSelect(selectChapter);
}

void UIMissionOfGodPopup::SetSubMissionScrollView() {
    // One row per sub-mission of the chapter shown: the row count follows the chapter.
    while (subRows.size() > curChapterQuestList.size()) {
        if (subRows.back()) engine::Object::DestroyImmediate(subRows.back()->gameObject());
        subRows.pop_back();
    }
    while (subRows.size() < curChapterQuestList.size()) {
        GameObject* go = MissionObj(sv_SubMissionList.get(), "ListItem_MissionOfGodReward");
        auto* row = go->AddComponent<UIListItem_MissionOfGodReward>();
        row->label_MissionName = Build::Label(go, "label_MissionName", "", 16);
        row->label_MissionCount = Build::Label(go, "label_MissionCount", "", 16);
        row->tr_RewardItem = MissionObj(go, "tr_RewardItem");
        row->label_Reward = Build::Label(row->tr_RewardItem.get(), "label_Reward", "", 14);
        row->btn_Receive = Build::Button(go, "btn_Receive", "Receive", row, &UIListItem_MissionOfGodReward::OnClick_Receive, 100, 40, 4)
                               ->gameObject();
        row->btn_Complete = MissionObj(go, "btn_Complete", false);
        row->btn_Move = Build::Button(go, "btn_Move", "Go", row, &UIListItem_MissionOfGodReward::OnClick_Move, 100, 40, 4)->gameObject();
        row->obj_Lock = MissionObj(go, "obj_Lock", false);
        subRows.push_back(row);
    }
    for (size_t i = 0; i < subRows.size(); ++i) OnSubMissionItemUpdate(subRows[i].get(), static_cast<int32_t>(i));
}

void UIMissionOfGodPopup::OnSubMissionItemUpdate(UIListItem_MissionOfGodReward* row, int32_t index) {
    if (!row) return;
    if (index < 0 || static_cast<size_t>(index) >= curChapterQuestList.size()) {
        row->gameObject()->SetActive(false);
        return;
    }
    row->gameObject()->SetActive(true);
    row->SetInfo(curChapterQuestList[static_cast<size_t>(index)]);
}

void UIMissionOfGodPopup::SetFinReward() {
    const auto f = MissionDataBase::I().GetFinalMissionOfGodDataFromChapter(selectChapter);
    const auto e = f ? Entry(f->id) : nullptr;
    SetText(label_MainRewardText.get(),
            f ? AdventureUi::Format(qoLocalization::Get(f->titleId), selectChapter) : std::string());
    SetText(label_MainReward.get(), f ? FirstReward(f->rewardGroupId) : std::string());
    if (selectChapter == currentChapter) {
        bool openSub = false;
        if (auto q = Quest())
            for (const auto& x : q->uesrQuestMissionList)
                if (x && (!f || x->missionId != f->id) && !x->isReceiveReward && x->missionOfGodData &&
                    x->missionOfGodData->chapter == selectChapter)
                    openSub = true;
        finState = !openSub && e && !e->isReceiveReward ? FinButtonState::Recieve : FinButtonState::RecieveDis;
    } else {
        finState = selectChapter < currentChapter ? FinButtonState::Complete : FinButtonState::NotYet;
    }
    Show(btn_Receive.get(), finState == FinButtonState::Recieve);
    Show(btn_Receive_Dis.get(), finState == FinButtonState::RecieveDis || finState == FinButtonState::NotYet);
    Show(btn_Complete.get(), finState == FinButtonState::Complete);
    Show(obj_FinRewardLock.get(), finState == FinButtonState::NotYet);
    Show(obj_NextChapterMessage.get(), finState == FinButtonState::NotYet);
}

void UIMissionOfGodPopup::SetSelectChapter(int32_t _selctChapter) {
    if (_selctChapter == selectChapter) return;
    selectChapter = _selctChapter;
    for (size_t j = 0; j < topRows.size(); ++j) OnMainMissionItemUpdate(topRows[j].get(), static_cast<int32_t>(j));
    ChangeFinRewardAnimation();
    SetFinReward();
    curChapterQuestList = MissionDataBase::I().GetMissionOfGodDatasFromChapter(selectChapter);
    SetSubMissionScrollView();
    StartCoroutine(ChangeSubRewardAnimation());
}

void UIMissionOfGodPopup::MoveDirectPosition(int32_t chapter) {
    const float x = posX * static_cast<float>(chapter - 1);
    clipOffsetX = x;
    if (sv_MainMissionList) sv_MainMissionList->transform()->set_localPosition(Vector3(-x, 0, 0));
}

void UIMissionOfGodPopup::SetScrollViewNextMove(float step) {
    clipOffsetX += step;
    if (!sv_MainMissionList) return;
    Vector3 p = sv_MainMissionList->transform()->localPosition();
    p.x -= step;
    sv_MainMissionList->transform()->set_localPosition(p);
}

void UIMissionOfGodPopup::MoveNextPosition(int32_t nextChapter) {
    for (const auto& row : topRows)
        if (row)
            if (GameObject* marker = row->GetChapterFromIndex(nextChapter)) {
                StartCoroutine(NextMove(marker));
                return;
            }
}

engine::Routine UIMissionOfGodPopup::NextMove(engine::Ref<GameObject> nextChapterObj) {
    co_await engine::WaitForEndOfFrame{};
    Show(obj_MyPosition.get(), true);
    const float x0 = obj_MyPosition ? obj_MyPosition->transform()->position().x : 0.0f;
    int32_t steps = 0;
    auto targetX = [&] { return nextChapterObj ? nextChapterObj->transform()->position().x : x0; };
    if (x0 < targetX()) {
        while (x0 < targetX()) {
            SetScrollViewNextMove(scrollSpeed);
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
    lastMoveSteps = steps;
    Show(obj_MyPosition.get(), false);
}

engine::Routine UIMissionOfGodPopup::ChangeSubRewardAnimation() {
    // A snapshot: a chapter change while this runs rebuilds the list under its own routine.
    const std::vector<engine::Ref<UIListItem_MissionOfGodReward>> rows = subRows;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (UIListItem_MissionOfGodReward* row = rows[i].get(); row && row->gameObject()->activeInHierarchy()) {
            if (auto* anim = row->GetComponent<engine::Animation>()) {
                anim->set_enabled(true);
                anim->Stop();
                anim->Play();
            }
            OnSubMissionItemUpdate(row, static_cast<int32_t>(i));
        }
        co_await engine::WaitForSeconds{0.05f};
    }
}

void UIMissionOfGodPopup::ChangeFinRewardAnimation() {
    Show(ani_FinReward.get(), true);
}

void UIMissionOfGodPopup::RecvReward() {
    const int32_t c = PlayerChapter();
    if (c == currentChapter) {
        SetFinReward();
        SetSubMissionScrollView();
        return;
    }
    if (c > MissionDataBase::I().MissionOfGodFinChapter()) {
        currentChapter = c;
        SetFinReward();
        return;
    }
    MoveDirectPosition(currentChapter);
    MoveNextPosition(c);
    currentChapter = c;
    SetSelectChapter(c);
}

void UIMissionOfGodPopup::OnClick_Exit() {
    SetActive(false);
}

void UIMissionOfGodPopup::OnClick_ResetPosition() {
    if (isScrollViewMove) return;
    MoveDirectPosition(currentChapter);
    SetSelectChapter(currentChapter);
}

void UIMissionOfGodPopup::OnClick_Receive() {
    // The final claim is refused on a full inventory, as the sub-mission claims are.
    if (CFunc::GoTo_InventoryCheck()) return;
    const auto f = MissionDataBase::I().GetFinalMissionOfGodDataFromChapter(selectChapter);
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
    isScrollViewMove = false;
    Show(btn_ResetPosition.get(), true);
    Show(obj_RestBtnDis.get(), false);
}

GameObject* UIMissionOfGodPopup::GetTutoTopItemFromChapter(int32_t _chapter) {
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
    return _index >= 0 && static_cast<size_t>(_index) < subRows.size() ? subRows[static_cast<size_t>(_index)].get() : nullptr;
}

void UIMissionOfGodPopup::OnDestroyAfter() {
    curChapterQuestList.clear();
}
