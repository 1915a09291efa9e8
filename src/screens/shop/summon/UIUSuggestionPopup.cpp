/*
 * Turns a reply's comment array into a ranked, scrolling list of units. Open parses the array and
 * shows the popup, Initialize sorts the records into CommendList and gives their count to the
 * scroll view, and the scroll view calls back OnItemUpdate, which fills a row from the record at
 * the item's index. A row keeps the unit's metadata so that a tap can open the detail. The tap
 * deactivates this popup instead of closing it, so ShowUnitSuggestion can bring the same list back
 * without a new reply.
 */
#include "screens/shop/summon/UIUSuggestionPopup.h"
#include "screens/shop/ShopOpeners.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/shop/summon/UIGacha.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "ui/framework/UIScrollView3.h"
#include "ui/widgets/GuildMarkWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

constexpr int32_t kSuggestionDepth = 760;
constexpr float kSuggestionRowWidth = 760.0f;
// The row's button, the grid cell and the scroll view's ItemSize share this height, so a change
// here moves them together. The 480-high view shows four rows at a time.
constexpr float kSuggestionRowHeight = 120.0f;

void BuildSuggestionRow(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIListItem_KnightSuggestion>(root);
    // Must sit on the same object as the row component: OnItemUpdate receives this item and looks
    // the row up on its game object.
    root.AddComponent<UIScrollView3Item>();
    auto* button = Build::Button(root, "btn_CharInfo", "", row, &UIListItem_KnightSuggestion::OnClick_CharInfo,
                                 static_cast<int32_t>(kSuggestionRowWidth), static_cast<int32_t>(kSuggestionRowHeight), 2);
    GameObject* face = button->gameObject();
    row->spr_RankBG = Build::At(Build::Sprite(face, "spr_RankBG", "", 60, 60, 3), {-340, 0, 0});
    // The rank reads over its medal; name, title and comment stand in one column right of the portrait.
    row->label_Rank = Build::At(Build::OverPicture(Build::Label(face, "label_Rank", "", 22)), {-340, 0, 0});
    row->label_Rank->set_depth(5);
    row->tex_CharIcon = Build::At(Build::Texture(face, "tex_CharIcon", 90, 90, 3), {-250, 0, 0});
    row->label_CharName = Build::At(Build::Label(face, "label_CharName", "", 20), {-180, 30, 0});
    row->label_CharTitle = Build::At(Build::Label(face, "label_CharTitle", "", 16), {-180, 0, 0});
    row->label_CharDesc = Build::At(Build::Label(face, "label_CharDesc", "", 16), {-180, -30, 0});
    for (auto* l : {row->label_CharName.get(), row->label_CharTitle.get(), row->label_CharDesc.get()}) {
        // With a left pivot, x = -180 is where each text starts, so names of different lengths
        // line up.
        l->set_pivot(engine::ui::Pivot::Left);
        l->set_depth(4);
    }
}

// The scroll view takes a depth one above the popup's own, so the rows draw over the background.
void BuildSuggestionPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIUSuggestionPopup>(root, kSuggestionDepth);
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 820, 600, 0));
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIUSuggestionPopup::OnClick_Exit, 50, 50, 3), {380, 270, 0});
    Build::At(Build::Label(root, "label_Title", qoLocalization::Get("Txt_Recommend"), 26), {0, 265, 0})->set_depth(2);
    auto* sv = Build::ScrollView(root, "svView", static_cast<int32_t>(kSuggestionRowWidth), 480,
                                 engine::ui::UIScrollView::Movement::Vertical, kSuggestionDepth + 1);
    Build::At(sv, {0, -20, 0});
    auto* g = Build::Grid(sv, "grid", kSuggestionRowWidth, kSuggestionRowHeight);
    // Puts the first row's centre at 240 - 60 = 180, so its top edge meets the top of the 480-high
    // view at 240.
    Build::At(g, {0, 240 - kSuggestionRowHeight / 2, 0});
    p->grid = g->gameObject();
    auto* list = sv->gameObject()->AddComponent<UIScrollView3>();
    list->grid = g;
    list->ItemSize = engine::Vector2(kSuggestionRowWidth, kSuggestionRowHeight);
    p->svView = list;
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_KnightSuggestion, UIListItem_KnightSuggestion::kTemplate, BuildSuggestionRow);
TOV_UI_POPUP_TEMPLATE(UIUSuggestionPopup, BuildSuggestionPopup);

void UIListItem_KnightSuggestion::SetInfo(const qoDB::GachaProductCommentData& commendData) {
    engine::ui::SetText(label_Rank, std::to_string(commendData.num));
    CFunc::SetRankingIcon(spr_RankBG.get(), commendData.num, true);
    // Kept for OnClick_CharInfo. A unit the tables don't know leaves it empty, and a tap on the
    // row then does nothing.
    metaData = UnitDataBase::GetUnitMetaData(commendData.itemId);
    if (!metaData) return;
    UnitIconWidgets::SetPortraitIcon(tex_CharIcon.get(), commendData.itemId, false);
    engine::ui::SetText(label_CharName, qoLocalization::Get(metaData->NameID));
    engine::ui::SetText(label_CharTitle, qoLocalization::Get(metaData->DescID));
    engine::ui::SetText(label_CharDesc, qoLocalization::Get(commendData.textKey));
}

void UIListItem_KnightSuggestion::OnClick_CharInfo() {
    if (!metaData) return;
    UIChInfoShowPopup::SetActive(true);
    if (UIChInfoShowPopup* p = UIChInfoShowPopup::GetInst())
        p->Initialize(*metaData, false, EUtil::InfoPopupType::Gacha, false, 0);
    // The detail shows alone: the summon screen and this list wait under it.
    if (UIGacha::IsInst()) UIGacha::GetInst()->gameObject()->SetActive(false);
    // Deactivated, not closed: CommendList and the rows stay for ShowUnitSuggestion.
    if (UIUSuggestionPopup::GetActive()) UIUSuggestionPopup::GetInst()->gameObject()->SetActive(false);
}

// Entries that aren't objects are logged and dropped one by one, so an array of two objects and a
// number still opens with two rows. An array with no object in it opens nothing.
void UIUSuggestionPopup::Open(const SocketJSONObject::Ptr& comments) {
    if (!comments || !comments->IsArray() || comments->list().empty()) return;
    std::vector<std::shared_ptr<qoDB::GachaProductCommentData>> list;
    for (const auto& c : comments->list()) {
        if (!c || !c->IsObject()) {
            Debug::LogError("UIUSuggestionPopup: a comment that is not an object");
            continue;
        }
        list.push_back(std::make_shared<qoDB::GachaProductCommentData>(*c));
    }
    if (list.empty()) return;
    // The popup is activated before its instance is asked for, and the list is handed over only if
    // there is one.
    SetActive(true);
    if (UIUSuggestionPopup* p = GetInst()) p->Initialize(std::move(list));
}

void UIUSuggestionPopup::Initialize(std::vector<std::shared_ptr<qoDB::GachaProductCommentData>> list) {
    CommendList = std::move(list);
    // Nulls must go before the sort, because its comparison dereferences both records.
    std::erase(CommendList, nullptr);
    // Stable, so records with equal numbers keep the reply's order: 2, 1, 2 becomes 1, then the
    // first 2, then the second.
    std::stable_sort(CommendList.begin(), CommendList.end(),
                     [](const auto& a, const auto& b) { return a->num < b->num; });
    // Runs from the last child down because unparenting one shifts the indexes after it. Each is
    // hidden and unparented before Destroy, so the grid is already empty when the new rows are
    // made.
    if (GameObject* parent = grid.get())
        for (int32_t i = parent->transform()->childCount() - 1; i >= 0; --i) {
            GameObject* child = parent->transform()->GetChild(i)->gameObject();
            child->SetActive(false);
            child->transform()->SetParent(nullptr);
            engine::Object::Destroy(child);
        }
    UIScrollView3* sv = svView.get();
    if (!sv) return;
    // Drops the items of the rows just destroyed before the list is set up again.
    sv->items.clear();
    // The two names are the halves of kTemplate, under which BuildSuggestionRow is registered.
    sv->SetPrefab("listitem", "ListItem_KnightSuggestion");
    // The callback reads CommendList when a row is updated, not now, so the list has to stay
    // unchanged in size and order until the next Initialize.
    sv->Initialize(static_cast<int32_t>(CommendList.size()), [this](UIScrollView3Item* item) { OnItemUpdate(item); });
    sv->ResetPosition();
}

void UIUSuggestionPopup::OnItemUpdate(UIScrollView3Item* item) {
    if (!item || item->Index < 0 || static_cast<size_t>(item->Index) >= CommendList.size()) return;
    if (auto* row = item->gameObject()->GetComponent<UIListItem_KnightSuggestion>())
        row->SetInfo(*CommendList[static_cast<size_t>(item->Index)]);
}

void UIUSuggestionPopup::OnClick_Exit() {
    Close();
}

// Shows an existing popup again and does nothing when there is none; it never creates one.
void ShowUnitSuggestion() {
    if (UIUSuggestionPopup::IsInst()) UIUSuggestionPopup::GetInst()->gameObject()->SetActive(true);
}
