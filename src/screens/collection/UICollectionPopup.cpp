/*
 * Shows the collections in a left column and the selected one's entries as rows on the right, each
 * with the items it needs, its reward and a button. The server's cleared pairs and the game tables
 * become shared CollectionItemInfo objects; the popup, the left rows and the entry rows hold the
 * same objects, so a flag changed in one place shows wherever it is redrawn. Initialize builds
 * them, draws the left column and then selects a collection, which builds the right rows. After
 * that, ReInitialize marks a claimed entry and InfoUpdate checks ownership again, both without
 * rebuilding the data. Selection is compared by pointer, so it holds just as long as Infos is not
 * rebuilt.
 */
#include "screens/collection/UICollectionPopup.h"

#include <algorithm>
#include <string>

#include "state/CFunc_Items.h"
#include "flow/StageManager.h"
#include "enums/BattleClientEnums.h"
#include "enums/ItemEnums.h"
#include "data/EquipmentDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/CollectionRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketRequests.h"
#include "screens/adventure/UIOutside.h"
#include "screens/inventory/InventoryChecks.h"
#include "screens/formation/FormationEntry.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/pve/UIDispatch.h"
#include "state/BattleStartRecords.h"
#include "state/ContentTables.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "tutorial/TutorialController.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/UICommon.h"
#include "ui/widgets/UIListItem_Item.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;
using RC = EUtil::RewardCondition;

namespace {

// The row height is also the step between rows in OnSelectLeftItem and the grid's cell height. The
// backgrounds are 6 lower (84), which leaves a small gap between neighbours.
constexpr int32_t kCollectionRowHeight = 90;
constexpr int32_t kCollectionRowWidth = 700;

// Builds the template for an entry row. Backgrounds, buttons and the notice dot start hidden, so a
// row shows none of them until Initialize picks the ones for its entry.
void BuildCollectionRow(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIListItem_Collection_R>(root);
    // One background per kind of entry, under the row's own texts; Initialize shows the entry's.
    row->obj_BgReward = Hidden(Build::Sprite(root, "obj_BgReward", "Collection_Bg_Reward", kCollectionRowWidth,
                                             kCollectionRowHeight - 6, 0)->gameObject());
    row->obj_BgBattle = Hidden(Build::Sprite(root, "obj_BgBattle", "Collection_Bg_Battle", kCollectionRowWidth,
                                             kCollectionRowHeight - 6, 0)->gameObject());
    row->obj_BgStory = Hidden(Build::Sprite(root, "obj_BgStory", "Collection_Bg_Story", kCollectionRowWidth,
                                            kCollectionRowHeight - 6, 0)->gameObject());
    row->label_Title = Build::At(Build::Label(root, "label_Title", "", 18), {-150, 18, 0});
    // The icons are drawn at 40% in a row this low.
    row->grid_Items1 = Build::At(Build::Grid(root, "grid_Items1", 110, 110), {-300, -20, 0});
    // A cell of 110 comes out 44 high at this scale, which fits under the title in a row of 90.
    row->grid_Items1->transform()->set_localScale({0.4f, 0.4f, 1});
    row->grid_Items2 = Build::At(Build::Grid(root, "grid_Items2", 110, 110), {40, -20, 0});
    row->grid_Items2->transform()->set_localScale({0.4f, 0.4f, 1});
    row->obj_Notice = Hidden(Build::At(Build::Sprite(root, "obj_Notice", "Icon_Reddot", 16, 16, 5), {330, 30, 0})->gameObject());
    const engine::Vector3 at{250, 0, 0};
    // All seven buttons are built at the same spot and hidden. They would cover each other, so
    // Initialize must leave at most one of them visible.
    auto button = [&](const char* name, const char* text, void (UIListItem_Collection_R::*fn)()) {
        return Hidden(Build::At(Build::Button(root, name, qoLocalization::Get(text), row, fn, 150, 56, 3), at)->gameObject());
    };
    row->btn_Receive = button("btn_Receive", "Txt_Button_Receive", &UIListItem_Collection_R::OnClick_Receive);
    row->btn_ReceiveDis = button("btn_ReceiveDis", "Txt_Button_Receive", &UIListItem_Collection_R::OnClick_ReceiveDis);
    row->btn_ReceiveComplete = button("btn_ReceiveComplete", "Txt_Complete", &UIListItem_Collection_R::OnClick_ReceiveComplete);
    row->btn_Battle = button("btn_Battle", "Txt_Battle", &UIListItem_Collection_R::OnClick_Battle);
    row->btn_BattleDis = button("btn_BattleDis", "Txt_Battle", &UIListItem_Collection_R::OnClick_BattleDis);
    row->btn_Story = button("btn_Story", "Txt_Story", &UIListItem_Collection_R::OnClick_Story);
    row->btn_StoryDis = button("btn_StoryDis", "Txt_Story", &UIListItem_Collection_R::OnClick_StoryDis);
}

constexpr int32_t kLeftRowWidth = 220, kLeftRowHeight = 70;

// The row is its own button: a tap anywhere on it shows the collection.
void BuildCollectionLeftRow(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIListItem_Collection_L>(root);
    auto* bg = root.AddComponent<engine::ui::UISprite>();
    bg->set_spriteName("listitem_bg");
    bg->SetDimensions(kLeftRowWidth, kLeftRowHeight);
    bg->set_depth(3);
    // The collider sits on the root beside the button, so the whole row takes the tap rather than
    // one of its children.
    Build::Collider(root);
    auto* button = root.AddComponent<engine::ui::UIButton>();
    button->onClick.push_back({row, [row] { row->OnClick_Row(); }});
    // Depths stack the row from back to front: background 3, banner 4, gauge 5, texts 6, selection
    // frame 7, complete text and notice dot 8. A new part needs a depth that fits this order, or
    // the banner may cover it.
    row->tex_Bg = Build::Texture(root, "tex_Bg", kLeftRowWidth - 4, kLeftRowHeight - 4, 4);
    row->label_Title = UILayout::FitLabel(Build::At(Build::Label(root, "label_Title", "", 16), {0, 14, 0}), kLeftRowWidth - 30, 22);
    row->label_Title->set_depth(6);
    row->slider_Complete = Build::At(UILayout::Gauge(root, "slider_Complete", 120, 12, 5), {-30, -16, 0});
    row->label_Complete = Build::At(Build::Label(root, "label_Complete", "", 14), {65, -16, 0});
    row->label_Complete->set_depth(6);
    row->obj_Select = Hidden(Build::Sprite(root, "obj_Select", "select_frame", kLeftRowWidth, kLeftRowHeight, 7)->gameObject());
    auto* complete = Build::At(Build::Label(root, "obj_Complete", qoLocalization::Get("Txt_Complete"), 12), {-75, 26, 0});
    complete->set_depth(8);
    row->obj_Complete = Hidden(complete->gameObject());
    row->obj_Notice = Hidden(Build::At(Build::Sprite(root, "obj_Notice", "Icon_Reddot", 16, 16, 8), {100, 28, 0})->gameObject());
}

void BuildCollectionScreen(GameObject& root) {
    // Below the formation its battle entry opens (the formation's panel is 100), above the lobby's HUD.
    auto* p = LobbyUi::PopupRoot<UICollectionPopup>(root, 95);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 1160, 680, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_Collection"), 28), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UICollectionPopup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 530, frame.title.y, 0});
    p->grid_L = Build::At(Build::Child(root, "grid_L")->transform(), {-420, frame.bodyTop.y - 50, 0})->gameObject();
    auto* sv = Build::ScrollView(root, "sv_R", kCollectionRowWidth, 480, engine::ui::UIScrollView::Movement::Vertical, 96);
    Build::At(sv, {140, frame.bodyTop.y - 280, 0});
    p->sv_R = sv;
    // Half the view height less half a row (240 - 45 = 195) puts the first row's top edge at the
    // top of the 480 high view. Changing the view height means changing the 240 as well.
    p->grid_R = Build::At(Build::Grid(sv->gameObject(), "grid_R", kCollectionRowWidth, kCollectionRowHeight, 1),
                          {0, 240 - kCollectionRowHeight / 2.0f, 0})->gameObject();
}

// Reads the cleared entries as (groupId, seq) pairs. No argument or no "collections" key gives an
// empty list, which means that nothing is cleared yet.
std::vector<std::pair<int32_t, int32_t>> CollectionClearedOf(const SocketJSONObject::Ptr& arg) {
    std::vector<std::pair<int32_t, int32_t>> out;
    if (!arg || !ContentRequests::Opt(arg, "collections")) return out;
    for (const auto& e : ContentRequests::List(arg, "collections"))
        out.emplace_back(ContentRequests::Int(e, "groupId"), ContentRequests::Int(e, "seq"));
    return out;
}
// A missing argument or key reads as 0, which Initialize takes as "no collection asked for".
int32_t CollectionArgInt(const SocketJSONObject::Ptr& arg, const char* key) {
    return arg ? ContentRequests::Int(arg, key, 0) : 0;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UICollectionPopup, BuildCollectionScreen);
TOV_UI_BUILTIN_TEMPLATE(ListItem_Collection_R, UIListItem_Collection_R::kTemplate, BuildCollectionRow);
TOV_UI_BUILTIN_TEMPLATE(ListItem_Collection_L, UIListItem_Collection_L::kTemplate, BuildCollectionLeftRow);

TOV_CONTENT_SCREEN("UICollectionPopup", [] { return UICollectionPopup::GetActive(); });
TOV_CONTENT_CALL("UICollectionPopup.InitUI", [](const SocketJSONObject::Ptr& arg) {
    if (UICollectionPopup* p = UICollectionPopup::Inst()) p->Initialize(CollectionClearedOf(arg), CollectionArgInt(arg, "groupId"), CollectionArgInt(arg, "seq"));
});
// Runs while the screen is open and does nothing otherwise: a claim is then not recorded here, and
// the next InitUI brings the cleared list anew.
TOV_CONTENT_CALL("UICollectionPopup.ReInitialize", [](const SocketJSONObject::Ptr& arg) {
    if (UICollectionPopup::GetActive())
        if (UICollectionPopup* p = UICollectionPopup::GetInst()) p->ReInitialize(CollectionArgInt(arg, "groupId"), CollectionArgInt(arg, "seq"));
});

// An entry is identified by group and sequence together, since entries of one group differ in Seq
// alone. IsClear is set here from the server's list; UpdateItemInfo leaves it as it is, so a later
// ownership check can't undo a claim.
CollectionItemInfo_R::CollectionItemInfo_R(const CollectionData& left, const CollectionGroupData& data,
                                           const std::vector<std::pair<int32_t, int32_t>>& cleared)
    : GroupID(data.GroupID), Seq(data.Seq), Data(data), LeftID(left.ID) {
    IsClear = std::find(cleared.begin(), cleared.end(), std::make_pair(GroupID, Seq)) != cleared.end();
    UpdateItemInfo();
}

// Reads the conditions again and asks for each whether the player owns the item at the wanted
// level and grade. One missing item turns AllHave off; an entry without conditions keeps it on.
// NeedItems gets one item per condition in the same order, and DrawItems relies on the equal
// indexes.
void CollectionItemInfo_R::UpdateItemInfo() {
    AllHave = true;
    ConditionDatas = CollectionDataBase::HasInstance() ? CollectionDataBase::I().GetCollectionConditionGroupDatas(Data.ConditionGroupID)
                                                       : std::vector<CollectionConditionGroupData>{};
    NeedItems.clear();
    for (const auto& c : ConditionDatas) {
        auto item = std::make_shared<qoDB::ItemInfo>();
        item->ItemType = c.ItemType;
        item->ItemID = c.ItemID;
        item->IsHaveItem = CFunc::HaveCollectionItem(c.ItemType, c.ItemID, c.Level, c.Grade);
        if (!item->IsHaveItem) AllHave = false;
        if (c.ItemType == EUtil::ItemType::EquipItem) {
            // Equipment also carries its id and the wanted grade in an EquipmentItem, as the plain
            // type and id above hold no grade.
            item->EquipmentItem = std::make_shared<qoDB::EquipmentItem>();
            item->EquipmentItem->EquipmentID = c.ItemID;
            item->EquipmentItem->grade = c.Grade;
        }
        NeedItems.push_back(std::move(item));
    }
}

// Returns a copy of the first condition with this type and id. Level and grade are not compared,
// so of two conditions on the same item the earlier one is found.
std::optional<CollectionConditionGroupData> CollectionItemInfo_R::GetConditionData(EUtil::ItemType type, int32_t id) const {
    for (const auto& c : ConditionDatas)
        if (c.ItemType == type && c.ItemID == id) return c;
    return std::nullopt;
}

// Tells whether an album update touches an item this entry still lacks. Owned items are skipped,
// so a complete entry answers false and is not checked again. A match says nothing about level or
// grade; UpdateItemInfo decides afterwards whether the item now counts.
bool CollectionItemInfo_R::IsNeedItem(const std::vector<std::shared_ptr<qoDB::AlbumHistoryInfo>>& updates) const {
    for (const auto& item : NeedItems) {
        if (!item || item->IsHaveItem) continue;
        int32_t id = item->ItemID;
        if (item->ItemType == EUtil::ItemType::EquipItem) {
            // The album keeps equipment under its original id.
            if (!EquipmentDataBase::HasInstance()) continue;
            const auto row = EquipmentDataBase::I().GetEquipmentData(id);
            if (!row) continue;
            id = row->OriginalID;
        }
        for (const auto& u : updates)
            if (u && u->type == item->ItemType && u->itemId == id) return true;
    }
    return false;
}

CollectionItemInfo_L::CollectionItemInfo_L(const CollectionData& data, const std::vector<std::pair<int32_t, int32_t>>& cleared)
    : Data(data) {
    // Without the table the collection has no entries, and its counts are 0.
    if (CollectionDataBase::HasInstance())
        for (const auto& g : CollectionDataBase::I().GetCollectionGroupDatas(data.CollectionGroupID))
            Infos.push_back(std::make_shared<CollectionItemInfo_R>(data, g, cleared));
    // The entries ready to claim lead; the table order holds inside both parts.
    std::stable_sort(Infos.begin(), Infos.end(), [](const auto& a, const auto& b) {
        // True just when a is ready and b is not, so two ready entries compare equal and keep
        // their order. Entries 1 cleared, 2 ready, 3 lacking, 4 ready come out as 2, 4, 1, 3. The
        // sort runs once, here: a claim or an album update changes the flags but moves no row
        // until Initialize builds the data again.
        return (!a->IsClear && a->AllHave) && !(!b->IsClear && b->AllHave);
    });
}

int32_t CollectionItemInfo_L::ClearCount() const {
    return static_cast<int32_t>(std::count_if(Infos.begin(), Infos.end(), [](const auto& e) { return e && e->IsClear; }));
}
// Counts the entries that have all their items but are not cleared yet, the same test as in the
// sort above. The left row's notice dot and the number handed to UIOutside come from it.
int32_t CollectionItemInfo_L::ClearAndNotRewardCount() const {
    return static_cast<int32_t>(
        std::count_if(Infos.begin(), Infos.end(), [](const auto& e) { return e && !e->IsClear && e->AllHave; }));
}

// Makes new objects on each call, so pointers to entries or collections from an earlier call match
// nothing in the new list.
std::vector<std::shared_ptr<CollectionItemInfo_L>> UICollectionPopup::BuildInfos(
    const std::vector<std::pair<int32_t, int32_t>>& cleared) {
    std::vector<std::shared_ptr<CollectionItemInfo_L>> out;
    if (!CollectionDataBase::HasInstance()) return out;
    const auto list = CollectionDataBase::I().GetTotalCollectionDatas();
    if (!list) return out;
    for (const auto& c : *list) out.push_back(std::make_shared<CollectionItemInfo_L>(c, cleared));
    return out;
}

void UICollectionPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

void UICollectionPopup::OnDestroyAfter() {
    _rows.clear();
    _left.clear();
    Infos.clear();
    SelectInfo.reset();
}

void UICollectionPopup::Initialize(const std::vector<std::pair<int32_t, int32_t>>& cleared, int32_t groupId, int32_t seq) {
    (void)seq;
    Infos = BuildInfos(cleared);
    // Cleared before drawing, so the left rows start unselected and OnSelectLeftItem below does
    // not take the new collection for the one already shown.
    SelectInfo.reset();
    DrawLeft();
    if (Infos.empty()) {
        // An empty table: the screen stays empty rather than failing.
        Debug::LogWarning("UICollectionPopup: the collection table is empty");
        return;
    }
    // The entry's own collection (the first one holding its group); else the first collection.
    std::shared_ptr<CollectionItemInfo_L> shown = Infos.front();
    // A group that no collection holds leaves the first collection chosen.
    if (groupId != 0)
        for (const auto& c : Infos)
            if (c->Data.CollectionGroupID == groupId) {
                shown = c;
                break;
            }
    // Has to follow DrawLeft, because it sets the selection mark on the left rows that exist by
    // then.
    OnSelectLeftItem(shown);
    // Entering the collection may start its tutorial.
    Tutorial::TutorialController::CheckConditionTutorialStart(static_cast<int32_t>(EUtil::UserContents::Collection),
                                                              EUtil::TutorialStartCondition::ContentsEnter);
}

// Replaces the whole left column. Row i stands for Infos[i], and GetSelectCollection_L depends on
// that pairing. If the template fails, the loop stops and _left is shorter than Infos, so code
// that walks both must check both sizes.
void UICollectionPopup::DrawLeft() {
    // The rows going out leave the list at once, so nothing finds them by name this frame.
    for (const auto& row : _left)
        if (row) {
            row->gameObject()->SetActive(false);
            row->gameObject()->set_name("ListItem_Collection_L_gone");
            engine::Object::Destroy(row->gameObject());
        }
    _left.clear();
    for (size_t i = 0; i < Infos.size() && grid_L; ++i) {
        GameObject* go = engine::Templates::Instantiate(UIListItem_Collection_L::kTemplate, grid_L->transform());
        auto* row = go ? go->GetComponent<UIListItem_Collection_L>() : nullptr;
        if (!row) {
            Debug::LogError(std::string("UICollectionPopup: no row template ") + UIListItem_Collection_L::kTemplate);
            break;
        }
        go->set_name("ListItem_Collection_L_" + std::to_string(i));
        // Rows are 70 high and placed 80 apart, which leaves a gap of 10: the third row sits at
        // -160.
        go->transform()->set_localPosition({0, -80.0f * static_cast<float>(i), 0});
        _left.emplace_back(row);
        OnLItemUpdate(go, static_cast<int32_t>(i));
    }
}

void UICollectionPopup::OnLItemUpdate(GameObject* row, int32_t index) {
    if (!row || index < 0 || index >= static_cast<int32_t>(Infos.size())) return;
    const auto& c = Infos[static_cast<size_t>(index)];
    // Select is worked out again from SelectInfo on each draw, so the selected collection keeps
    // its frame when DrawLeft replaces the rows.
    c->Select = c == SelectInfo;
    if (auto* item = row->GetComponent<UIListItem_Collection_L>()) {
        item->Initialize(c);
        item->SetSelect();
    }
}

// ---- a collection row -------------------------------------------------------------------------------

void UIListItem_Collection_L::Initialize(const std::shared_ptr<CollectionItemInfo_L>& collection) {
    info = collection;
    if (!info) return;
    const int32_t clear = info->ClearCount(), total = info->TotalCount();
    SetText(label_Title.get(), qoLocalization::Get(info->Data.Title));
    // The test for 0 avoids dividing by zero in a collection without entries. With 3 of 12 cleared
    // the gauge stands at 0.25 and the text reads "3/12".
    if (slider_Complete) slider_Complete->set_value(total > 0 ? static_cast<float>(clear) / static_cast<float>(total) : 0.0f);
    SetText(label_Complete.get(), std::to_string(clear) + "/" + std::to_string(total));
    if (tex_Bg && !info->Data.Banner.empty()) tex_Bg->mainTexture = UI::LoadTexture("image", info->Data.Banner);
    Show(obj_Notice.get(), info->ClearAndNotRewardCount() > 0);
    Show(obj_Complete.get(), clear >= total);
}

// Takes the mark from the shared info, so whoever changes the selection must set Select there
// before calling this.
void UIListItem_Collection_L::SetSelect() {
    SetSelect(info && info->Select);
}

void UIListItem_Collection_L::SetSelect(bool select) {
    Show(obj_Select.get(), select);
}

// The row does not mark itself; the popup does it, as the previously selected row has to lose its
// frame too.
void UIListItem_Collection_L::OnClick_Row() {
    if (info && UICollectionPopup::GetActive())
        if (UICollectionPopup* p = UICollectionPopup::GetInst()) p->OnSelectLeftItem(info);
}

// Fills a row from the selected collection by index. Without a selection, or with an index out of
// range, the row is left as it was.
void UICollectionPopup::OnRItemUpdate(UIListItem_Collection_R* row, int32_t index) {
    if (!row || !SelectInfo || index < 0 || index >= static_cast<int32_t>(SelectInfo->Infos.size())) return;
    row->Initialize(SelectInfo->Infos[static_cast<size_t>(index)]);
}

// Finds the left row of the selected collection by its index in Infos. Null when nothing is
// selected or the row was not built.
GameObject* UICollectionPopup::GetSelectCollection_L() const {
    for (size_t i = 0; i < _left.size() && i < Infos.size(); ++i)
        if (Infos[i] == SelectInfo && _left[i]) return _left[i]->gameObject();
    return nullptr;
}

// Several entries can share a group, so this gives the topmost row of the group. It searches the
// rows of the shown collection and returns null if none fits.
UIListItem_Collection_R* UICollectionPopup::GetSelectCollection_R(int32_t groupId) const {
    for (const auto& row : _rows)
        if (row && row->entry && row->entry->GroupID == groupId) return row.get();
    return nullptr;
}

UIListItem_Collection_R* UICollectionPopup::GetSelectCollection_R_First() const {
    return _rows.empty() ? nullptr : _rows.front().get();
}

// Tapping the collection already shown returns at once, which keeps its rows and scroll position.
// For another one, the flags are set on all infos first, then the left rows read them, then the
// right rows are replaced.
void UICollectionPopup::OnSelectLeftItem(const std::shared_ptr<CollectionItemInfo_L>& c) {
    if (!c || c == SelectInfo) return;
    for (const auto& x : Infos) x->Select = x == c;
    for (const auto& row : _left)
        if (row) row->SetSelect();
    // Must come before the rows are built: OnRItemUpdate takes each entry from SelectInfo and
    // would otherwise fill them from the previous collection.
    SelectInfo = c;
    ++_builds;
    for (const auto& row : _rows)
        if (row) {
            row->gameObject()->SetActive(false);
            // The new rows reuse names such as ListItem_Collection_R_0 in this same call, so the
            // old ones give theirs up first.
            row->gameObject()->set_name("ListItem_Collection_R_gone");
            engine::Object::Destroy(row->gameObject());
        }
    _rows.clear();
    for (size_t i = 0; i < c->Infos.size(); ++i) {
        GameObject* go = engine::Templates::Instantiate(UIListItem_Collection_R::kTemplate, grid_R->transform());
        if (!go) {
            Debug::LogError(std::string("UICollectionPopup: no row template ") + UIListItem_Collection_R::kTemplate);
            break;
        }
        go->set_name("ListItem_Collection_R_" + std::to_string(i));
        go->transform()->set_localPosition({0, -static_cast<float>(kCollectionRowHeight) * static_cast<float>(i), 0});
        auto* row = go->GetComponent<UIListItem_Collection_R>();
        _rows.emplace_back(row);
        OnRItemUpdate(row, static_cast<int32_t>(i));
    }
    // Another collection starts at its first entry, not where the last one was scrolled to.
    if (engine::ui::UIScrollView* sv = sv_R.get()) {
        // The old bounds are dropped first so that ResetPosition measures the new rows and not
        // those of the last collection.
        sv->InvalidateBounds();
        sv->ResetPosition();
    }
}

// Marks one entry as cleared after a claim and redraws its row in place, so the list keeps its
// order and scroll position. Just the shown collection is searched; if the entry is not there, no
// flag changes, but the left column, the tutorial step and the count below are still brought up to
// date.
void UICollectionPopup::ReInitialize(int32_t groupId, int32_t seq) {
    ++_builds;
    std::shared_ptr<CollectionItemInfo_R> cleared;
    if (SelectInfo)
        for (const auto& e : SelectInfo->Infos)
            if (e && e->Data.GroupID == groupId && e->Data.Seq == seq) cleared = e;
    if (cleared) cleared->IsClear = true;
    for (const auto& row : _rows)
        if (row && row->entry == cleared) row->Initialize(cleared);
    // The cleared entry is the same object the collection in Infos holds, so the new left rows
    // already show the raised count, gauge and notice dot.
    DrawLeft();
    Tutorial::TutorialController::NextWaitSequence(Tutorial::WaitAction::CollectionRewardGet);
    // The content list behind keeps its count of entries ready to claim.
    if (UIOutside::GetActive())
        if (UIOutside* outside = UIOutside::GetInst()) {
            // Adds up the ready entries of all collections, not just the shown one. It must run
            // after IsClear is set: with three ready entries and one claimed, 2 is sent.
            int32_t ready = 0;
            for (const auto& c : Infos)
                if (c) ready += c->ClearAndNotRewardCount();
            outside->ResetData(EUtil::UserContents::Collection, ready, 0, 0);
        }
}

// Checks ownership again just for entries that lack one of the updated items, then redraws the
// shown rows and the left column. The info objects stay the same, so the selection and the rows'
// entries remain valid.
void UICollectionPopup::InfoUpdate(const std::vector<std::shared_ptr<qoDB::AlbumHistoryInfo>>& updates) {
    for (const auto& c : Infos) {
        if (!c) continue;
        for (const auto& e : c->Infos)
            if (e && e->IsNeedItem(updates)) e->UpdateItemInfo();
    }
    for (const auto& row : _rows)
        if (row && row->entry) row->Initialize(row->entry);
    DrawLeft();
}

// The hook captures nothing and looks the popup up on each call, so it may stay installed after
// the screen is closed; an update then does nothing.
void UICollectionPopup::WireHooks() {
    SocketRequestHooks::Get().collectionInfoUpdate = [](const std::vector<std::shared_ptr<qoDB::AlbumHistoryInfo>>& updates) {
        if (GetActive())
            if (UICollectionPopup* p = GetInst()) p->InfoUpdate(updates);
    };
}

void UICollectionPopup::OnClick_Exit() {
    // Hidden first so that the screen is gone from view at once, whenever the destruction takes
    // effect.
    SetActive(false);
    engine::Object::Destroy(gameObject());
}

// ---- an entry row ---------------------------------------------------------------------------------------------

void UIListItem_Collection_R::Initialize(const std::shared_ptr<CollectionItemInfo_R>& e) {
    entry = e;
    if (!e) return;
    // The type's number is part of the text key, so renumbering the enum would pick other texts.
    SetText(label_Title.get(),
            qoLocalization::Get("Txt_CollectionGroup_Type_" + std::to_string(static_cast<int32_t>(e->Data.Type))) + " " +
                qoLocalization::Get(e->Data.Title));
    Show(obj_BgReward.get(), e->Data.Type == RC::Reward);
    Show(obj_BgBattle.get(), e->Data.Type == RC::Battle);
    Show(obj_BgStory.get(), e->Data.Type == RC::Story);
    DrawItems(*e);
    GameObject* shown = nullptr;
    // Story and battle look at the items alone, so a cleared one keeps its button and can be
    // played again. A reward tests IsClear first and stays complete whatever the player owns
    // later. Example: a reward not cleared with all items shows btn_Receive, and the notice dot
    // with it.
    switch (e->Data.Type) {
        case RC::Story: shown = e->AllHave ? btn_Story.get() : btn_StoryDis.get(); break;
        case RC::Battle: shown = e->AllHave ? btn_Battle.get() : btn_BattleDis.get(); break;
        case RC::Reward:
            shown = e->IsClear ? btn_ReceiveComplete.get() : e->AllHave ? btn_Receive.get() : btn_ReceiveDis.get();
            break;
    }
    // Goes through all the buttons, not just the chosen one, because a row is initialized again
    // after a claim or an album update and the earlier button has to disappear.
    for (GameObject* b : {btn_Receive.get(), btn_ReceiveDis.get(), btn_ReceiveComplete.get(), btn_Battle.get(), btn_BattleDis.get(),
                          btn_Story.get(), btn_StoryDis.get()})
        Show(b, b == shown);
    Show(obj_Notice.get(), !e->IsClear && e->AllHave);
}

// Draws the needed items in the first grid and the reward in the second. It runs on each
// Initialize of the row, so the old icons are removed first, and the list of references to them is
// emptied before they go.
void UIListItem_Collection_R::DrawItems(const CollectionItemInfo_R& e) {
    listItem_items.clear();
    for (engine::ui::UIGrid* grid : {grid_Items1.get(), grid_Items2.get()}) {
        if (!grid) continue;
        // Destroying at once keeps the old icons out of the Reposition below. Each removal shifts
        // the later children down, hence the count from the end: with three children, 2, 1, 0.
        // Counting up would skip some.
        for (int32_t i = grid->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(grid->transform()->GetChild(i)->gameObject());
    }
    if (grid_Items1.get()) {
        for (size_t i = 0; i < e.NeedItems.size() && i < e.ConditionDatas.size(); ++i) {
            const CollectionConditionGroupData& n = e.ConditionDatas[i];
            UIListItem_Item* icon = UIListItem_Item::Make(grid_Items1->transform(), e.NeedItems[i], true);
            if (!icon) continue;
            icon->SetSimpleIcon(n.Level);
            // Icons of items the player still lacks are greyed, so the row shows what is missing.
            if (!e.NeedItems[i]->IsHaveItem) icon->SetGrayScrollView();
            if (n.ItemType == EUtil::ItemType::UnitPiece) icon->SetGrade(n.Grade);
            listItem_items.emplace_back(icon);
        }
        grid_Items1->Reposition();
    }
    if (grid_Items2.get()) UICommon::SetReward(grid_Items2.get(), e.Data.RewardGroupID, e.IsClear, false, true);
}

// Names the visible button of the row, or gives an empty string if none is. It reads each button's
// own active flag, so the answer does not depend on whether the row's parents are shown.
std::string UIListItem_Collection_R::ShownButton() const {
    const std::pair<GameObject*, const char*> all[] = {
        {btn_Receive.get(), "receive"}, {btn_ReceiveDis.get(), "receiveDis"}, {btn_ReceiveComplete.get(), "complete"},
        {btn_Battle.get(), "battle"},   {btn_BattleDis.get(), "battleDis"},   {btn_Story.get(), "story"},
        {btn_StoryDis.get(), "storyDis"}};
    for (const auto& [go, name] : all)
        if (go && go->activeSelf()) return name;
    return {};
}

namespace {
// Packs what the reward request needs to name an entry: group, sequence, type as a number and the
// opening cut scene. Receive and Story both send it.
CollectionRequests::Stage CollectionStageOf(const CollectionItemInfo_R& e) {
    return {e.Data.GroupID, e.Data.Seq, static_cast<int32_t>(e.Data.Type), e.Data.StartCutScene};
}
}  // namespace

// Asks the server for the reward and changes nothing here; the row turns complete when
// ReInitialize runs for the entry. Nothing is sent if the inventory check returns true or there is
// no socket.
void UIListItem_Collection_R::OnClick_Receive() {
    if (!entry || CFunc::GoTo_InventoryCheck()) return;
    if (SocketManager* socket = LobbyNavigation::Socket()) CollectionRequests::SendCollectionReward(*socket, CollectionStageOf(*entry));
}

void UIListItem_Collection_R::OnClick_Story() {
    if (!entry) return;
    if (entry->IsClear) {
        // A seen story replays without asking the server.
        StageManager::PlayBattleCutScene(entry->Data.StartCutScene, "", "", 1, "");
        return;
    }
    // The first viewing sends the same reward request as OnClick_Receive, so it needs the
    // inventory check that the replay above can skip.
    if (CFunc::GoTo_InventoryCheck()) return;
    if (SocketManager* socket = LobbyNavigation::Socket()) CollectionRequests::SendCollectionReward(*socket, CollectionStageOf(*entry));
}

// Opens the formation in collection mode. The entry's data and both cut scenes travel in the extra
// info, since the other arguments don't tell which entry is being fought. IsClear is not tested,
// so a cleared battle can be entered again.
void UIListItem_Collection_R::OnClick_Battle() {
    if (!entry) return;
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    extra->CollectionInfo = entry->Data;
    extra->StartCutScene = entry->Data.StartCutScene;
    extra->EndCutScene = entry->Data.EndCutScene;
    FormationEntry::OnFormation(EUtil::BattleSlotMode::Collection, 0, extra, 0);
}
