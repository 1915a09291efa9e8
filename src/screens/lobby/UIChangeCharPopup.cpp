/*
 * Lets the player pick a portrait from the owned units and costumes and sends the choice to the
 * server. Opening the popup runs InitData, whose coroutine fills unitlist, sets SelectUnitId and
 * builds one button row per entry. A tap moves the selection mark and changes SelectUnitId, and
 * nothing is sent until Save reads that value.
 */
#include "screens/lobby/UIChangeCharPopup.h"

#include <algorithm>

#include "flow/Managers.h"
#include "screens/startup/account/AccountScreens.h"
#include "data/ConfigDataBase.h"
#include "data/UnitDataBase.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "net/SocketManager.h"
#include "state/ItemInfo.h"
#include "state/NotifyManager.h"
#include "state/RPro.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildChangeCharPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 820);
    auto* p = root.AddComponent<UIChangeCharPopup>();
    // Over the profile it opens from: a dim and its window, the portraits' panel just above it.
    UILayout::DimmedWindow(root, 1000, 600);
    Build::At(Build::Label(root, "label_Title", "Choose a portrait", 28), {0, 265, 0});
    auto* view = Build::At(Build::ScrollView(root, "uScrollView", 900, 440, engine::ui::UIScrollView::Movement::Vertical, 821),
                           {0, 20, 0});
    p->uGrid = Build::Grid(view->gameObject(), "uGrid", 110, 110, 8);
    Build::At(Build::Button(root, "btn_Save", "Save", p, &UIChangeCharPopup::OnClick_Save, 150, 60), {0, -260, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIChangeCharPopup::OnClick_Exit, 50, 50), {460, 260, 0});
}

// Builds an empty row; OnItemUpdate fills it afterwards, and the index serves just the object's
// name here. The row component sits on the button's own object because OnClick_Icon looks for it
// on the object that was pressed.
GameObject* MakeRow(UIChangeCharPopup& p, size_t index) {
    auto* button = Build::Button(p.uGrid.get(), "ListItem_Ch_Info_" + std::to_string(index), "", &p,
                                 &UIChangeCharPopup::OnClick_Icon, 100, 100);
    GameObject* go = button->gameObject();
    auto* row = go->AddComponent<UIListItem_Ch_Info>();
    row->tex_Portrait = Build::Texture(go, "tex_Portrait", 96, 96, 2);
    // The chosen portrait's frame, over its picture.
    row->obj_Select = Build::Sprite(go, "obj_Select", "select_frame", 104, 104, 3)->gameObject();
    row->obj_Select->SetActive(false);
    return go;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIChangeCharPopup, BuildChangeCharPopup);

// Stores the id that a tap later copies into SelectUnitId and shows the mark when this entry is
// the current choice.
void UIListItem_Ch_Info::init(int32_t selectId, int32_t entryId) {
    id = entryId;
    AccountRows::SetPortrait(tex_Portrait.get(), entryId);
    SetSelect(entryId == selectId);
}

void UIListItem_Ch_Info::SetSelect(bool on) {
    if (GameObject* mark = obj_Select.get()) mark->SetActive(on);
}

// Requests the player's own profile, using the record's ObjectID. Does nothing without a player
// record, the managers or a socket.
void UIListItem_Ch_Info::OnClick_UserProfile() {
    const qoTables* t = RPro::LT();
    const qoDB::User* user = t ? t->Userinfo.get() : nullptr;
    if (!user || !Managers::IsInstance()) return;
    if (SocketManager* socket = Managers::I()->GetComponent<SocketManager>())
        socket->SendGetProfile(user->ObjectID, SocketManager::SendUserType::UserInfo,
                               static_cast<int32_t>(EUtil::BattleSlotMode::AdvanceArena), false);
}

// Lists what may serve as a portrait, highest rarity value first. Without any unit records the
// list is empty, even if there are costumes.
std::vector<UIChangeCharPopup::CaricData> UIChangeCharPopup::Entries() {
    std::vector<CaricData> list;
    qoTables* t = RPro::LT();
    if (!t || t->Units.empty()) return list;
    for (const auto& unit : t->Units) {
        if (!unit || !unit->IsHave) continue;
        // A unit whose table row is missing is left out, since its rarity comes from that row.
        if (const auto row = UnitDataBase::GetUnitMetaData(unit->UnitID)) list.push_back({unit->UnitID, row->Rarity});
    }
    // Costumes bring no rarity of their own here and are ranked as Legend.
    for (const auto& costume : t->Costumes)
        if (costume) list.push_back({costume->CostumeId, EUtil::Rarity::Legend});
    // The stable sort keeps equal rarities in the order they were added, so Legend units stay
    // ahead of the costumes. Units A (Legend) and B (lower) with costume C come out as A, C, B.
    std::stable_sort(list.begin(), list.end(), [](const CaricData& a, const CaricData& b) {
        return static_cast<int32_t>(a.Rarity) > static_cast<int32_t>(b.Rarity);
    });
    return list;
}

void UIChangeCharPopup::OnStartAfter() {
    UIPopupBase::OnStartAfter();
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    InitData();
}

void UIChangeCharPopup::OnDisableAfter() {
    UIPopupBase::OnDisableAfter();
    unitlist.clear();
}

void UIChangeCharPopup::InitData() {
    StartCoroutine(SetupUnitIcon());
    // Opening the popup is enough to clear this notification; no portrait has to be tapped.
    if (NotifyManager* notify = NotifyManager::Existing())
        notify->OnDeleteNotiEvent(Notify::NotiDeleteCondition::Profile_CharacterChangeClick, 0);
}

engine::Routine UIChangeCharPopup::SetupUnitIcon() {
    // Old rows and entries go first, so running the set-up again does not double the list.
    if (engine::ui::UIGrid* grid = uGrid.get()) Util::UI::DestoryChildren(grid->transform());
    unitlist.clear();
    qoTables* t = RPro::LT();
    if (!t || t->Units.empty()) co_return;
    unitlist = Entries();
    // A portrait of 0 counts as none chosen, and the configured initial one is marked instead.
    // SelectUnitId has to be set before the rows are built, because OnItemUpdate compares each
    // entry with it.
    const int32_t portrait = t->Userinfo ? t->Userinfo->Portrait : 0;
    SelectUnitId = portrait != 0 ? portrait
                                 : static_cast<int32_t>(ConfigDataBase::I().GetConfigData("INITIAL_PORTRAIT"));
    // A row per entry: the list is bounded by the player's units and costumes.
    for (size_t i = 0; i < unitlist.size(); ++i)
        if (GameObject* go = MakeRow(*this, i)) OnItemUpdate(*go->GetComponent<UIListItem_Ch_Info>(), i);
    // Laid out once, after the last row is added. Nothing suspends between the clearing and this
    // point, so no frame shows a half-filled grid.
    if (engine::ui::UIGrid* grid = uGrid.get()) grid->Reposition();
    co_await engine::WaitForEndOfFrame{};
}

// The row's index is its place in the sorted unitlist; an index past the end leaves the row
// unfilled.
void UIChangeCharPopup::OnItemUpdate(UIListItem_Ch_Info& row, size_t index) {
    if (index < unitlist.size()) row.init(SelectUnitId, unitlist[index].ID);
}

// Collects the rows from the grid's children on every call, so no separate list has to be kept in
// step with the grid. Children without the row component are skipped.
std::vector<UIListItem_Ch_Info*> UIChangeCharPopup::Rows() const {
    std::vector<UIListItem_Ch_Info*> rows;
    if (engine::ui::UIGrid* grid = uGrid.get())
        for (int32_t i = 0; i < grid->transform()->childCount(); ++i)
            if (auto* row = grid->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_Ch_Info>())
                rows.push_back(row);
    return rows;
}

void UIChangeCharPopup::OnClick_Icon(GameObject* pressed) {
    UIListItem_Ch_Info* chosen = pressed ? pressed->GetComponent<UIListItem_Ch_Info>() : nullptr;
    if (!chosen) return;
    // All marks are cleared before the chosen one is set, so exactly one row stays marked, also
    // when the marked row is tapped again.
    for (UIListItem_Ch_Info* row : Rows()) row->SetSelect(false);
    chosen->SetSelect(true);
    // Held locally until Save; the player's record is not changed here.
    SelectUnitId = chosen->id;
}

void UIChangeCharPopup::OnClick_Save() {
    // Sent even when the portrait did not change.
    if (Managers::IsInstance())
        if (SocketManager* socket = Managers::I()->GetComponent<SocketManager>()) socket->SendPortraitChange(SelectUnitId);
    // Closes without waiting for an answer, and also when no socket was found and nothing was
    // sent.
    SetActive(false);
}
