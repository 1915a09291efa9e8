/*
 * Builds and runs the equipment inventory screen: tabs, filters, sorting, a grid of recycled rows
 * and a sell mode that breaks the picked items. SetSortList is the hub: it turns the open tab's
 * toggles into Sorts, resets sellMarks beside it and ends in SetInventoryItems, which binds rows
 * through OnRowUpdate. sellMarks[i] belongs to Sorts[i]; a row in view keeps its own copy in
 * isSelect, and SyncSellMarks reads that back before the picks are used. A sale runs from
 * Sell_OnClick through SellOk_OnClick to the break request, and the reply starts ItemSell_Success,
 * whose routines rebuild the list at their end.
 */
#include "screens/inventory/UIInventory.h"

#include "state/UnitFormulas.h"

#include <algorithm>

#include "base/CsFormat.h"
#include "data/EquipmentDataBase.h"
#include "data/UserDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UITools.h"
#include "screens/lobby/LobbyUi.h"
#include "state/EquipmentItem.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "core/CFunc_HandOver.h"
#include "data/ResourceLoader.h"
#include "engine/Routine.h"
#include "engine/Templates.h"
#include "engine/ui/UIGrid.h"
#include "screens/lobby/LobbyBars.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/widgets/UIScrollView2.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/SocketHooks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "ui/widgets/UIListItem_Item.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

using LegacyEquip = UIInventory::EquipPtr;

// Gives no row both for a null item and for an id the equipment table doesn't know, so callers
// need only one check.
std::optional<EquipmentData> LegacyRow(const LegacyEquip& e) {
    return e ? EquipmentDataBase::I().GetEquipmentData(e->EquipmentID) : std::nullopt;
}

// Compares by keys in order (each +1 ascending, -1 descending); a missing row compares equal.
template <class... Keys>
bool LegacyLess(const LegacyEquip& a, const LegacyEquip& b, Keys... keys) {
    // SetSortList lists only items whose row it found, so a sort of Sorts doesn't meet the
    // missing-row case. That matters: "equal to everything" would not be a consistent order for a
    // list that mixes items with and without rows.
    const auto ra = LegacyRow(a), rb = LegacyRow(b);
    if (!ra || !rb) return false;
    bool decided = false, less = false;
    // The first key whose values differ settles the order, and later keys are then skipped. With
    // rarity 3 against 3 and level 5 against 2, rarity passes on and level decides: ascending, the
    // level 2 item comes first.
    auto step = [&](auto key) {
        if (decided) return;
        const auto [va, vb, dir] = key(*ra, *rb);
        if (va == vb) return;
        decided = true;
        less = dir > 0 ? va < vb : va > vb;
    };
    (step(keys), ...);
    return less;
}

// Packs both items' values and the direction into one tuple, which LegacyLess unpacks. One getter
// can so serve as an ascending key in one comparer and a descending key in another.
auto LegacySortKey(int32_t (*get)(const EquipmentData&), int dir) {
    return [get, dir](const EquipmentData& a, const EquipmentData& b) { return std::tuple{get(a), get(b), dir}; };
}
// These getters share one signature, enums cast to int32_t, so that both LegacySortKey and
// LegacyOrder can take them.
int32_t LegacyCondition(const EquipmentData& r) { return r.UnitCondition; }
int32_t LegacyRarity(const EquipmentData& r) { return static_cast<int32_t>(r.Rarity); }
int32_t LegacyLevel(const EquipmentData& r) { return r.Level; }
int32_t LegacyJob(const EquipmentData& r) { return static_cast<int32_t>(r.JobType); }
int32_t LegacyType(const EquipmentData& r) { return static_cast<int32_t>(r.Type); }
int32_t LegacyAP(const EquipmentData& r) { return r.AP; }
int32_t LegacyHP(const EquipmentData& r) { return r.HP; }

// Eight columns of 130 make 1040, which fits the list's 1100 wide clip region. A change to the
// width or the column count has to keep that product within the clip.
constexpr float kLegacyCellW = 130.0f;
constexpr float kLegacyCellH = 140.0f;
constexpr int32_t kLegacyColumns = 8;

// A slot of the grid: the item icon with its empty-slot backdrop under everything it draws.
void LegacyBuildRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    root.AddComponent<cUIScrollListBase>();
    UIListItem_Item* icon = UIListItem_Item::Build(root.transform(), "Item");
    // The backdrop is a child of the icon, so hiding the icon object would hide the empty slot
    // too. That is why LegacyShowItem switches the icon's parts one by one.
    GameObject* empty = Build::Sprite(icon->gameObject(), "obj_EmptySlot", "popup_bg", 100, 100, 0)->gameObject();
    empty->transform()->SetSiblingIndex(0);
    icon->itemEmptySlot = empty;
}

// An empty slot shows only its backdrop: the icon stays (it plays the new slot's effect) without
// its item's pictures, marks and button.
void LegacyShowItem(UIListItem_Item& icon, bool on) {
    for (GameObject* part : {icon.itemObj, icon.obj_Rairty, icon.sprite_Grade ? icon.sprite_Grade->gameObject() : nullptr,
                             icon.enterBtn ? icon.enterBtn->gameObject() : nullptr})
        if (part) part->SetActive(on);
    if (on) return;
    // These marks are only ever switched off here. Turning a row back on leaves them as they are,
    // because whether they belong on an item depends on that item, which InitInfo is given
    // afterwards.
    for (GameObject* part : {icon.skillCh, icon.obj_EquipReinforce, icon.obj_EquipClass, icon.obj_Grade, icon.obj_isEquip,
                             icon.impossibleMark, icon.newNotice})
        if (part) part->SetActive(false);
    if (icon.label_ItemName) icon.label_ItemName->gameObject()->SetActive(false);
}

void LegacyBuild(GameObject& root) {
    // Above the roster it opens over.
    auto* p = LobbyUi::PopupRoot<UIInventory>(root, 640);
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 1280, 720, 0));
    auto* panel = Build::At(Build::Panel(&root, "pView_Inven", 641), {0, 10, 0});
    panel->clipping = engine::ui::UIPanel::Clipping::SoftClip;
    // The view is 460 high and a cell 140, so three full rows and part of a fourth are visible at
    // once; RowOf finds rows only among those the list currently keeps bound.
    panel->baseClipRegion = {0.0f, 0.0f, 1100.0f, 460.0f};
    auto* list = panel->gameObject()->AddComponent<UIScrollView2>();
    list->movement = engine::ui::UIScrollView::Movement::Vertical;
    list->cellWidth = kLegacyCellW;
    list->cellHeight = kLegacyCellH;
    list->lineCount = kLegacyColumns;
    p->pView_Inven = list;
    const char* tabs[] = {"Toggle_All", "Toggle_Attack", "Toggle_Defense", "Toggle_Etc"};
    // The button's name keeps the whole word for EquipType_OnClick, which picks the tab by it,
    // while the caption skips the seven characters of "Toggle_". The tabs stand 130 apart, at x =
    // -500, -370, -240 and -110.
    for (int32_t i = 0; i < 4; ++i)
        Build::At(Build::Button(root, tabs[i], tabs[i] + 7, p, &UIInventory::EquipType_OnClick, 120, 50), {-500.0f + 130.0f * i, 300, 0});
    p->label_itemCount = Build::At(Build::Label(root, "label_itemCount"), {300, 300, 0});
    p->mode_Default = Build::At(Build::Child(&root, "mode_Default"), {0, -300, 0});
    Build::Button(p->mode_Default.get(), "mode_Sell_Btn", "Sell", p, &UIInventory::SellMode_OnClick);
    // Shares its place with mode_Default. SetInventoryType shows exactly one of the two, depending
    // on isSellMode.
    p->mode_Sell = LobbyUi::Hidden(Build::At(Build::Child(&root, "mode_Sell"), {0, -300, 0}));
    p->label_SellTotalPrice = Build::At(Build::Label(p->mode_Sell.get(), "label_SellTotalPrice", "0"), {-300, 0, 0});
    // The sale pays gold: its picture stands before the total.
    Build::At(Build::Sprite(p->mode_Sell.get(), "spr_SellGold",
                            UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, static_cast<int32_t>(EUtil::CurrencyType::Gold)),
                            26, 26, 3),
              {-360, 0, 0});
    Build::At(Build::Button(p->mode_Sell.get(), "btn_AllSell", "All", p, &UIInventory::AllSell_OnClick), {-120, 0, 0});
    Build::At(Build::Button(p->mode_Sell.get(), "btn_SellNo", "Cancel", p, &UIInventory::SellNo_OnClick), {60, 0, 0});
    // The sale's button and its disabled twin, shown while nothing is picked.
    p->btn_Sell = Build::At(Build::Button(p->mode_Sell.get(), "btn_Sell", "Sell", p, &UIInventory::Sell_OnClick), {240, 0, 0})->gameObject();
    // Stands exactly where btn_Sell does and has no handler. SetSellButton swaps the two, so they
    // must keep the same position.
    auto* dis = Build::At(Build::Button(p->mode_Sell.get(), "btn_SellDis", "Sell"), {240, 0, 0});
    dis->set_isEnabled(false);
    p->btn_SellDis = dis->gameObject();
    p->mode_Full = LobbyUi::Hidden(Build::At(Build::Child(&root, "mode_Full"), {300, 260, 0}));
    // The other goods' tab lists nothing here: its notice stands over the list it leaves as it was.
    auto* none = Build::At(Build::Panel(&root, "mode_None", 642), {0, 10, 0});
    Build::Sprite(*none->gameObject(), "BG", "popup_bg", 1100, 460, 0);
    Build::Label(none->gameObject(), "label_None", qoLocalization::Get("Txt_Inventory_Empty"));
    p->mode_None = LobbyUi::Hidden(none->gameObject());
    p->buySlot = Build::At(Build::Button(root, "buySlot", "+", p, &UIInventory::BuySlot_OnClick, 50, 50), {420, 300, 0})->gameObject();
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIInventory::OnClick_Exit, 50, 50), {580, 320, 0});
    Build::At(Build::Button(root, "btn_EquipInfo", "Worn", p, &UIInventory::EquipInfo_OnClick, 100, 50), {170, 300, 0});
}

}  // namespace

// The row template's name must match the one LoadRowTemplate resolves, or the list has nothing to
// copy its rows from.
TOV_UI_POPUP_TEMPLATE(UIInventory, LegacyBuild);
TOV_UI_BUILTIN_TEMPLATE(ListItem_Inven_Item, "listitem/ListItem_Inven_Item", LegacyBuildRow);
TOV_CONTENT_SCREEN("UIInventory", [] { return UIInventory::GetActive(); });
// A row's sell toggle changed: the total again.
TOV_CONTENT_CALL("UIInventory.SetSellPrice", [](const SocketJSONObject::Ptr&) {
    if (UIInventory* p = UIInventory::GetInst()) p->SetSellPrice();
});
// The break reply of a sale made here plays the sale's presentation.
TOV_CONTENT_CALL("UIInventory.ItemSell_Success", [](const SocketJSONObject::Ptr&) {
    // A plain tap on an item also fills SellListItems, so isSellReview is what tells a sale from a
    // tap. SetSort_SellItmes raises it and the next full SetSortList lowers it, after which a
    // reply plays nothing here.
    if (UIInventory* p = UIInventory::GetInst(); p && !p->SellListItems.empty() && p->isSellReview) p->ItemSell_Success();
});

namespace {

// Three-way order: negative puts a first, positive puts b first, 0 is a tie or a missing row. With
// values 5 and 3, higherFirst gives -1; without it, (5 > 3) == false fails and the result is 1.
template <class Get>
int32_t LegacyOrder(int32_t a, int32_t b, Get get, bool higherFirst) {
    const auto ra = EquipmentDataBase::I().GetEquipmentData(a), rb = EquipmentDataBase::I().GetEquipmentData(b);
    if (!ra || !rb) return 0;
    const int32_t va = get(*ra), vb = get(*rb);
    if (va == vb) return 0;
    return (va > vb) == higherFirst ? -1 : 1;
}

}  // namespace

int32_t UIInventory::ComparerRarity(int32_t a, int32_t b) { return LegacyOrder(a, b, LegacyRarity, true); }
int32_t UIInventory::ComparerRarity_Reverse(int32_t a, int32_t b) { return LegacyOrder(a, b, LegacyRarity, true); }
// Of these comparers, only this one puts the lower value first.
int32_t UIInventory::ComparerType(int32_t a, int32_t b) { return LegacyOrder(a, b, LegacyType, false); }
int32_t UIInventory::ComparerType_Reverse(int32_t a, int32_t b) { return LegacyOrder(a, b, LegacyType, true); }
int32_t UIInventory::ComparerLevel(int32_t a, int32_t b) { return LegacyOrder(a, b, LegacyLevel, true); }
int32_t UIInventory::ComparerLevel_Reverse(int32_t a, int32_t b) { return LegacyOrder(a, b, LegacyLevel, true); }
int32_t UIInventory::ComparerJob_Reverse(int32_t a, int32_t b) { return LegacyOrder(a, b, LegacyJob, true); }
int32_t UIInventory::ComparerAP(int32_t a, int32_t b) { return LegacyOrder(a, b, LegacyAP, true); }
int32_t UIInventory::ComparerHP(int32_t a, int32_t b) { return LegacyOrder(a, b, LegacyHP, true); }
// Compares whole days, the later day first; two times within one day are equal.
int32_t UIInventory::ComparerTime(int64_t a, int64_t b) {
    constexpr int64_t kDay = 86400;
    // Integer division rounds toward zero, so negative times are shifted first to round down. For
    // -1 this gives (-1 - 86400 + 1) / 86400 = -1, the day before day 0; without the shift, -1 and
    // 1 would fall on the same day.
    const int64_t da = (a >= 0 ? a : a - kDay + 1) / kDay, db = (b >= 0 ? b : b - kDay + 1) / kDay;
    return da == db ? 0 : (da > db ? -1 : 1);
}


// The default order: condition from high to low, then rarity, level, job and type from low to
// high. Items equal in all five keep their table order, since SetSortList sorts stably.
bool UIInventory::BaseComparer(const EquipPtr& a, const EquipPtr& b) {
    return LegacyLess(a, b, LegacySortKey(LegacyCondition, -1), LegacySortKey(LegacyRarity, 1), LegacySortKey(LegacyLevel, 1),
                      LegacySortKey(LegacyJob, 1), LegacySortKey(LegacyType, 1));
}
bool UIInventory::ItemGradeComparer(const EquipPtr& a, const EquipPtr& b) {
    return LegacyLess(a, b, LegacySortKey(LegacyLevel, 1), LegacySortKey(LegacyRarity, 1));
}
bool UIInventory::ItemRarityComparer(const EquipPtr& a, const EquipPtr& b) {
    return LegacyLess(a, b, LegacySortKey(LegacyRarity, 1), LegacySortKey(LegacyLevel, 1));
}
// AP rises while level falls within equal AP: of two items with AP 100, level 5 comes before level
// 3. Reversing the list afterwards turns both around, so level 3 then comes first. ItemHPComparer
// works the same way with HP.
bool UIInventory::ItemAPComparer(const EquipPtr& a, const EquipPtr& b) {
    return LegacyLess(a, b, LegacySortKey(LegacyAP, 1), LegacySortKey(LegacyLevel, -1));
}
bool UIInventory::ItemHPComparer(const EquipPtr& a, const EquipPtr& b) {
    return LegacyLess(a, b, LegacySortKey(LegacyHP, 1), LegacySortKey(LegacyLevel, -1));
}

void UIInventory::OnStartAfter() {
    IsFullScreenPopup = true;
    Initialize();
}

void UIInventory::OnDisableAfter() {
    OnRest();
    SellListItems.clear();
    AddSlotItems.clear();
}

// Lets go of the icon textures, inactive rows included, and empties Sorts. sellMarks keeps its old
// length here, which is one reason the loops over both check both sizes.
void UIInventory::OnRest() {
    if (UIScrollView2* list = pView_Inven.get())
        for (const auto& node : list->ChildItems()) {
            if (!node || !node->Target) continue;
            for (UIListItem_Item* row : node->Target->GetComponentsInChildren<UIListItem_Item>(true))
                for (engine::ui::UITexture* tex : {row->texture_Icon, row->tex_IconSkillCh})
                    if (tex) tex->mainTexture = nullptr;
        }
    Sorts.clear();
}

// The order matters: SetSortList reads the toggles InitToggle has set and passes the row template
// on to the list, so both must be ready first. SetSellPrice comes last because it reads the rows
// just bound.
void UIInventory::Initialize() {
    InitToggle();
    AddSlotIndexs.clear();
    AddSlotItems.clear();
    LoadRowTemplate();
    Show(buySlot.get(), true);
    SetSortList();
    SetInventoryType();
    SetSellPrice();
    // The lose guide's equipment destination is spent once the inventory shows.
    if (CFunc::HandOver.LosePopupType == EUtil::LosePopupType::Equipment) CFunc::HandOver.LosePopupType = EUtil::LosePopupType::None;
}

// Every tab starts again with position 0 of each group on: no job filter, the default order and no
// reversal.
void UIInventory::InitToggle() {
    for (auto& s : InvenSorts) {
        s = InvenSort{};
        s.sortToggles_01[0] = s.sortToggles_02[0] = s.sortToggles_03[0] = true;
    }
}

// Rebuilds the open tab's list from the game tables. Picks don't survive it, because the marks
// start afresh, so callers that show a total follow it with SetSellPrice.
void UIInventory::SetSortList() {
    InvenSort& s = InvenSorts[static_cast<size_t>(equipType)];
    sortType_01.clear();
    for (size_t i = 0; i < s.sortToggles_01.size(); ++i)
        if (s.sortToggles_01[i]) sortType_01.push_back(static_cast<int32_t>(i));
    // Groups 2 and 3 hold one choice each. Should several be on, the last one wins; with none on,
    // position 0 does.
    auto last = [](const std::vector<bool>& g) {
        int32_t at = 0;
        for (size_t i = 0; i < g.size(); ++i)
            if (g[i]) at = static_cast<int32_t>(i);
        return at;
    };
    sortType_02 = last(s.sortToggles_02);
    sortType_03 = last(s.sortToggles_03);
    // The other goods' tab stops before Sorts, the marks and the counts are touched; its toggles
    // have been read by then, but nothing is rebuilt.
    if (equipType == EUtil::EquipmentType::Etc) return;
    isSellReview = false;
    Sorts.clear();
    inventoryCount = 0;
    const qoTables* t = RPro::LT();
    auto on = [this](int32_t pos) { return std::find(sortType_01.begin(), sortType_01.end(), pos) != sortType_01.end(); };
    if (t && t->InventoryItems)
        for (const auto& i : *t->InventoryItems) {
            // An item with a unit's id is left out of both the list and the count.
            if (!i || i->GetUnitID() != 0) continue;
            const auto row = LegacyRow(i);
            if (!row) {
                Debug::Log("SetInventoryItem Defense EquipData null : " + std::to_string(i->EquipmentID), DLogType::Log);
                continue;
            }
            if (equipType != EUtil::EquipmentType::None && row->Type != equipType) continue;
            // Counted before the job filter, so the label tells how many items the tab holds, not
            // how many the filter lets through.
            ++inventoryCount;
            const int32_t job = static_cast<int32_t>(row->JobType);
            // Position 0 lists everything, and otherwise job value n is matched by position n + 1:
            // a job of value 2 is listed when position 3 is on. Leader is also listed by position
            // 1, whatever its own value. Several positions may be on together.
            const bool listed = on(0) || (on(1) && row->JobType == EUtil::UnitJobType::Leader) || on(job + 1);
            if (listed) Sorts.push_back(i);
        }
    switch (sortType_02) {
        case 0: std::stable_sort(Sorts.begin(), Sorts.end(), &UIInventory::BaseComparer); break;
        case 1: std::stable_sort(Sorts.begin(), Sorts.end(), &UIInventory::ItemGradeComparer); break;
        case 2: std::stable_sort(Sorts.begin(), Sorts.end(), &UIInventory::ItemRarityComparer); break;
        case 3:
            // Only the two turn-battle kinds have a stat to sort by.
            if (equipType == EUtil::EquipmentType::Attack) std::stable_sort(Sorts.begin(), Sorts.end(), &UIInventory::ItemAPComparer);
            if (equipType == EUtil::EquipmentType::Defense) std::stable_sort(Sorts.begin(), Sorts.end(), &UIInventory::ItemHPComparer);
            break;
        default: break;
    }
    // Reverses the sorted list as a whole, so ties turn around too and each secondary key runs the
    // other way.
    if (sortType_03 == 1) std::reverse(Sorts.begin(), Sorts.end());
    // The marks go by position, so after a new sort the old ones would point at other items.
    sellMarks.assign(Sorts.size(), false);
    const int32_t owned = t && t->Userinfo ? t->Userinfo->InventoryCount : 0;
    // Slots bought since the last build show their effect on the tab of all slots.
    if (lastSlotCount >= 0 && owned > lastSlotCount && equipType == EUtil::EquipmentType::None)
        for (int32_t i = lastSlotCount; i < owned; ++i) AddSlotIndexs.push_back(i);
    // Updated on every tab that gets this far, so slots first noticed on another tab play no
    // effect later. From 50 to 52 slots, the tab of all slots gets indexes 50 and 51; a negative
    // value means there is no earlier count to compare with.
    lastSlotCount = owned;
    // Waiting items count on top, but the shown number stops two above the slots: with 50 slots,
    // 49 items and 5 waiting, the label reads 52/50.
    if (t && t->TempInventorytItems && !t->TempInventorytItems->empty())
        inventoryCount = std::min(inventoryCount + static_cast<int32_t>(t->TempInventorytItems->size()), owned + 2);
    SetText(label_itemCount.get(), base::CsFormat::Format("{0}/{1}", inventoryCount, owned));
    Show(mode_Full.get(), static_cast<int32_t>(Sorts.size()) >= owned);
    SetInventoryType();
    SetInventoryItems();
}

// Sets the button from SellListItems for now. Where SetSellPrice follows, its answer from the
// marks replaces this one.
void UIInventory::SetInventoryType() {
    Show(mode_Sell.get(), isSellMode);
    Show(mode_Default.get(), !isSellMode);
    SetSellButton(!SellListItems.empty());
}

// Runs its work once: a template already loaded is kept. After a failure the member stays null, so
// the next Initialize tries again.
void UIInventory::LoadRowTemplate() {
    if (itme_Inventory) return;
    // The row is copied from a hidden holder, so the original itself never shows in the list.
    GameObject* holder = Build::Child(gameObject(), "obj_RowTemplate");
    holder->SetActive(false);
    const std::string name = UIFrameworkHooks::ResolveTemplate("listitem", "ListItem_Inven_Item");
    itme_Inventory = name.empty() ? nullptr : engine::ui::UITools::AddChildFromTemplate(holder, name);
    if (!itme_Inventory) Debug::LogError("UIInventory: no row template listitem/ListItem_Inven_Item");
}

void UIInventory::SetInventoryItems() {
    UIScrollView2* list = pView_Inven.get();
    if (!list) return;
    const qoTables* t = RPro::LT();
    const int32_t owned = t && t->Userinfo ? t->Userinfo->InventoryCount : 0;
    // The tab of all slots shows every owned slot, the empty ones after the items.
    const int32_t rows = equipType == EUtil::EquipmentType::None ? std::max(owned, static_cast<int32_t>(Sorts.size()))
                                                                 : static_cast<int32_t>(Sorts.size());
    AddSlotItems.clear();
    // The list keeps this callback and calls it whenever it binds a row, so it holds a Ref and
    // asks again each time whether the screen still exists.
    engine::Ref<UIInventory> self(this);
    list->Init(rows, [self](UIListItem* node, int32_t index) {
        if (UIInventory* p = self.get(); p && node) p->OnRowUpdate(node->Target.get(), index);
    }, itme_Inventory.get());
    list->ResetPosition();
    // Without new slots the list is ready and the loading popup can go. With new ones it stays
    // until OnSlotEffect has finished.
    if (AddSlotIndexs.empty()) {
        SocketHooks::LoadingPopup(false);
        return;
    }
    // The new slots are the last ones: the list shows its end while their effect plays.
    list->SetDragAmount(0.0f, 1.0f, true);
    OnFinishedScroll();
}

// Finds the row now showing a position of Sorts, or null when that position is out of view. Hidden
// nodes are passed over, since they may still carry the index they last showed.
UIListItem_Item* UIInventory::RowOf(size_t index) const {
    const UIScrollView2* list = pView_Inven.get();
    if (!list) return nullptr;
    for (const auto& node : list->ChildItems())
        if (node && node->Target && node->Index >= 0 && static_cast<size_t>(node->Index) == index && node->Target->activeSelf())
            return node->Target->GetComponentInChildren<UIListItem_Item>(true);
    return nullptr;
}

void UIInventory::RefreshRows() {
    UIScrollView2* list = pView_Inven.get();
    if (!list) return;
    // Walks a copy of the node list, so binding rows can't disturb the walk.
    for (const auto& node : std::vector<UIListItemPtr>(list->ChildItems()))
        if (node) OnRowUpdate(node->Target.get(), node->Index);
}

// Binds one recycled row to a position. Positions past the end of Sorts are empty slots, so
// everything a former item left on the row has to be cleared or covered here.
void UIInventory::OnRowUpdate(GameObject* rowObj, int32_t at) {
    if (!rowObj || at < 0) return;
    const auto index = static_cast<size_t>(at);
    auto* row = rowObj->GetComponentInChildren<UIListItem_Item>(true);
    if (!row) return;
    if (index >= Sorts.size()) {
        rowObj->set_name(std::to_string(index));
        row->InitInfo(EquipPtr{}, false, nullptr, false, false);  // shows the empty-slot backdrop
        // A row without an item can't match an entry of Sorts, which keeps SyncSellMarks from
        // reading a stale pick from it.
        row->equipItem = nullptr;
        LegacyShowItem(*row, false);
        const bool added = std::find(AddSlotIndexs.begin(), AddSlotIndexs.end(), at) != AddSlotIndexs.end();
        // A recycled row is bound again when the list moves: it joins the new slots once.
        if (added && std::find(AddSlotItems.begin(), AddSlotItems.end(), engine::Ref<GameObject>(rowObj)) == AddSlotItems.end())
            AddSlotItems.emplace_back(rowObj);
        // A new slot's backdrop waits for its effect.
        if (added && row->itemEmptySlot) row->itemEmptySlot->SetActive(false);
        return;
    }
    // The row may have been an empty slot before. Its parts are switched on first so that InitInfo
    // has the last word on what this item shows.
    LegacyShowItem(*row, true);
    row->InitInfo(Sorts[index], isSellMode, nullptr, false, false);
    // A listed item covers its slot's empty backdrop.
    if (row->itemEmptySlot) row->itemEmptySlot->SetActive(false);
    // Restores the pick from sellMarks, which is how a pick survives scrolling out of view and
    // back.
    row->isSelect = index < sellMarks.size() && sellMarks[index];
    row->SetSellMark(isSellMode && row->isSelect);
    // The review names its rows by the items' own ids, the list by their equipment rows.
    rowObj->set_name(std::to_string(isSellReview ? Sorts[index]->ID : Sorts[index]->EquipmentID));
    // The handler stays with the row, so both the screen and the icon are looked up again at the
    // moment of the tap.
    engine::Ref<UIInventory> self(this);
    engine::Ref<UIListItem_Item> icon(row);
    row->SetEnterBtnEvent([self, icon] {
        UIInventory* p = self.get();
        UIListItem_Item* r = icon.get();
        if (!p || !r) return;
        // These two calls are the icon's own and only flip its pick. The screen's SellOk_OnClick
        // is another method: it sends the sale.
        if (p->isSellMode) {
            // The icon asks for the total again itself.
            if (r->isSelect) r->SellNo_OnClick();
            else r->SellOk_OnClick();
            return;
        }
        p->ListItem_OnClick(r->gameObject());
    });
}

// Copies picks from the rows in view back to the marks; marks of rows out of view stay as they
// were. The item check skips a row that still shows something other than Sorts[i].
void UIInventory::SyncSellMarks() {
    for (size_t i = 0; i < Sorts.size() && i < sellMarks.size(); ++i)
        if (UIListItem_Item* row = RowOf(i); row && row->equipItem == Sorts[i]) sellMarks[i] = row->isSelect;
}

// Takes an equipment row id, not an item's own id, so among duplicates it finds the first in list
// order. Null without a log entry means that the item is listed but out of view.
UIListItem_Item* UIInventory::GetInvenItem(int32_t id) {
    for (size_t i = 0; i < Sorts.size(); ++i) {
        if (!Sorts[i]) break;
        if (Sorts[i]->EquipmentID == id) return RowOf(i);
    }
    Debug::LogError("[GetInvenItem] Not Has Item, id : " + std::to_string(id));
    return nullptr;
}

void UIInventory::ListItem_OnClick(GameObject* btn) {
    if (isSellMode || !btn) return;
    ListItem_OnClick_(btn->GetComponentInParent<UIListItem_Item>());
}

void UIInventory::ListItem_OnClick_(UIListItem_Item* row) {
    if (isSellMode || !row || !row->equipItem) return;
    // Replaces whatever was there with the tapped item alone.
    SellListItems.assign(1, row->equipItem);
}

// Points into mInfo itself, so the result must not be kept across a change to mInfo. Null means no
// entry has the id.
const PeriodItemInven* UIInventory::GetItemInfo(int32_t itemId) const {
    for (const auto& p : mInfo)
        if (p.ItemId == itemId) return &p;
    return nullptr;
}

// The routines run on this screen and stop with it.
engine::Routine UIInventory::AddSlotEffect(int32_t index) {
    if (index >= 0 && static_cast<size_t>(index) < AddSlotItems.size())
        if (GameObject* c = AddSlotItems[static_cast<size_t>(index)].get())
        {
            if (GameObject* fx = ResourceLoader::LoadInst("ui", "fx_Addslot_001")) {
                fx->transform()->SetParent(c->transform(), false);
                fx->transform()->set_localPosition({0, 0, 0});
            }
            if (auto* icon = c->GetComponentInChildren<UIListItem_Item>(true)) icon->OnAddSlot_Fx();
        }
    co_await engine::WaitForSeconds{0.1f};
}

// Half a second lets the list settle at its end, then the slots follow one by one: two new slots
// take 0.5 + 2 * 0.1 = 0.7 seconds. The size is read afresh on each pass, as rows may join while
// it runs.
engine::Routine UIInventory::OnSlotEffect() {
    co_await engine::WaitForSeconds{0.5f};
    for (size_t i = 0; i < AddSlotItems.size(); ++i) co_await AddSlotEffect(static_cast<int32_t>(i));
    // Cleared only after the effects, because OnRowUpdate hides the backdrop of any slot still
    // listed here.
    AddSlotIndexs.clear();
    AddSlotItems.clear();
    slotEffectRunning = false;
    SocketHooks::LoadingPopup(false);
}

// The flag lets only one effect sequence run at a time; OnSlotEffect lowers it at its end.
void UIInventory::OnFinishedScroll() {
    if (slotEffectRunning) return;
    slotEffectRunning = true;
    StartCoroutine(OnSlotEffect());
}

// Reads the picks from the rows first, then adds up all marks, those out of view included. Items
// priced 300 and 1200 show as 1,500; an item without a table row adds nothing.
void UIInventory::SetSellPrice() {
    SyncSellMarks();
    totalPrice = 0;
    for (size_t i = 0; i < Sorts.size() && i < sellMarks.size(); ++i)
        if (sellMarks[i])
            if (const auto row = LegacyRow(Sorts[i])) totalPrice += row->SellPrice;
    SetText(label_SellTotalPrice.get(), base::CsFormat::Format("{0:#,##0}", totalPrice));
    SetSellButton(std::find(sellMarks.begin(), sellMarks.end(), true) != sellMarks.end());
}

void UIInventory::SetSellButton(bool enabled) {
    Show(btn_Sell.get(), enabled);
    Show(btn_SellDis.get(), !enabled);
}

// Chooses the tab by the button's name; a null button or another name means the tab of all slots.
// Changing tabs also leaves sell mode.
void UIInventory::EquipType_OnClick(GameObject* btn) {
    const std::string name = btn ? btn->name() : std::string();
    EUtil::EquipmentType next = EUtil::EquipmentType::None;
    if (name == "Toggle_Attack") next = EUtil::EquipmentType::Attack;
    if (name == "Toggle_Defense") next = EUtil::EquipmentType::Defense;
    if (name == "Toggle_Etc") next = EUtil::EquipmentType::Etc;
    equipType = next;
    isSellMode = false;
    // SetSortList isn't run for this tab, so the bars it would switch are hidden by hand. Going to
    // another tab brings them back through SetSortList and SetInventoryType.
    if (next == EUtil::EquipmentType::Etc) {
        for (auto* g : {mode_Default.get(), buySlot.get(), mode_Full.get(), mode_Sell.get()}) Show(g, false);
        Show(mode_None.get(), true);
        return;
    }
    Show(mode_None.get(), false);
    Show(buySlot.get(), next == EUtil::EquipmentType::None);
    SetSortList();
    SetSellPrice();
}

// Position 0 stands for "all" and excludes the rest. From "all", tapping 2 leaves only 2 on;
// tapping 2 again leaves nothing on, so "all" returns. Tapping "all" while it is on therefore
// changes nothing.
void UIInventory::Sort01_OnClick(int32_t position) {
    auto& g = InvenSorts[static_cast<size_t>(equipType)].sortToggles_01;
    if (position < 0 || position >= static_cast<int32_t>(g.size())) return;
    g[position] = !g[position];
    if (position == 0 && g[0])
        std::fill(g.begin() + 1, g.end(), false);
    else if (position != 0 && g[position])
        g[0] = false;
    if (std::none_of(g.begin(), g.end(), [](bool b) { return b; })) g[0] = true;
    SetSortList();
}

// One choice per group: the others go off before the tapped one goes on. Any group number other
// than 2 is taken as the third group.
void UIInventory::Sort_OnClick(int32_t group, int32_t position) {
    auto& s = InvenSorts[static_cast<size_t>(equipType)];
    auto& g = group == 2 ? s.sortToggles_02 : s.sortToggles_03;
    if (position < 0 || position >= static_cast<int32_t>(g.size())) return;
    std::fill(g.begin(), g.end(), false);
    g[position] = true;
    SetSortList();
    SetSellPrice();
}

void UIInventory::SortCh_OnClick(GameObject* toggle) {
    (void)toggle;
    SetSortList();
    SetSellPrice();
}

void UIInventory::SortClose_OnClick() {
    InvenSorts[static_cast<size_t>(equipType)].sort_Toggle = false;
}

// The rebuild binds the rows again with the new mode and clears the marks, so picks never carry
// over from one sell mode to the next.
void UIInventory::SellMode_OnClick() {
    isSellMode = !isSellMode;
    SetSortList();
    SetSellPrice();
}

void UIInventory::ToggleSell(size_t index) {
    if (!isSellMode || index >= sellMarks.size()) return;
    sellMarks[index] = !sellMarks[index];
    // The rows must take over the new mark before SetSellPrice runs. It reads picks back from the
    // rows, so without this step a visible row would undo the change.
    RefreshRows();
    SetSellPrice();
}

// Adds every Normal item of level 1 to the picks, in view or not, and keeps picks already made. As
// in ToggleSell, the rows are refreshed before the total.
void UIInventory::AllSell_OnClick() {
    for (size_t i = 0; i < Sorts.size() && i < sellMarks.size(); ++i) {
        const auto row = LegacyRow(Sorts[i]);
        if (row && row->Rarity == EUtil::Rarity::Normal && row->Level == 1) sellMarks[i] = true;
    }
    RefreshRows();
    SetSellPrice();
}

// Only asks; nothing is sent until the player answers yes. With no picks, no question appears.
void UIInventory::Sell_OnClick() {
    SyncSellMarks();
    const auto n = std::count(sellMarks.begin(), sellMarks.end(), true);
    if (n <= 0) return;
    lastText = base::CsFormat::Format(qoLocalization::Get("Pop_Confirm_Item_Break"), n);
    engine::Ref<UIInventory> self(this);
    UICommonPopup::SetActive(
        true,
        [self] {
            if (UIInventory* p = self.get()) p->SellOk_OnClick();
        },
        nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, lastText, EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// Runs after the confirmation and reads the picks once more. Both sale lists have to be filled
// before SetSort_SellItmes, which reorders Sorts and the marks they are read from.
void UIInventory::SellOk_OnClick() {
    SyncSellMarks();
    sellItems.clear();
    EconomyRequests::EquipInfos infos;
    for (size_t i = 0; i < Sorts.size() && i < sellMarks.size(); ++i) {
        if (!sellMarks[i] || !Sorts[i]) continue;
        sellItems.push_back({6, Sorts[i]->ID, 1});
        const auto row = LegacyRow(Sorts[i]);
        infos.push_back(EconomyRequests::SendEquipInfo(Sorts[i]->ID, Sorts[i]->EquipmentID, 0, false, row ? row->SellPrice : 0, true));
    }
    if (sellItems.empty()) return;
    // Has to come before the loading popup is raised: it rebuilds the list, and SetInventoryItems
    // can close that popup.
    SetSort_SellItmes();
    // The sale is the break of the picked items; its reply plays the presentation.
    SocketHooks::LoadingPopup(true);
    if (SocketManager* m = LobbyNavigation::Socket()) EconomyRequests::SendBreakEquip(*m, infos);
}

// Moves the picked items to the front, so that SellListItems[i] and Sorts[i] are the same item and
// the presentation can find its rows by index. From A B C D with B and D picked comes B D A C,
// with the first two marked.
void UIInventory::SetSort_SellItmes() {
    std::vector<EquipPtr> picked, rest;
    for (size_t i = 0; i < Sorts.size(); ++i) (i < sellMarks.size() && sellMarks[i] ? picked : rest).push_back(Sorts[i]);
    SellListItems = picked;
    Sorts = picked;
    Sorts.insert(Sorts.end(), rest.begin(), rest.end());
    sellMarks.assign(Sorts.size(), false);
    std::fill(sellMarks.begin(), sellMarks.begin() + static_cast<std::ptrdiff_t>(picked.size()), true);
    // Set before the rows are bound, because OnRowUpdate names them by it.
    isSellReview = true;
    SetInventoryItems();
    SetSellButton(!SellListItems.empty());
}

namespace {

constexpr float kSellStepWait = 0.1f;

// Ends one sold item's presentation: after 0.8 seconds the row turns into an empty slot and the
// shared count drops. The routine that brings it to 0 closes the whole sale, so every item must
// have exactly one of these running.
engine::Routine LegacyItemReset(engine::Ref<UIInventory> self, engine::Ref<GameObject> rowObj) {
    co_await engine::WaitForSeconds{0.8f};
    UIInventory* p = self.get();
    if (!p) co_return;
    --p->count;
    if (GameObject* row = rowObj.get()) {
        if (auto* icon = row->GetComponentInChildren<UIListItem_Item>(true)) {
            LegacyShowItem(*icon, false);
            if (icon->itemEmptySlot) icon->itemEmptySlot->SetActive(true);
        }
    }
    if (p->count != 0) co_return;
    co_await engine::WaitForSeconds{1.0f};
    // Asked again because the screen may have gone during the wait.
    if ((p = self.get()) == nullptr) co_return;
    SocketHooks::LoadingPopup(false);
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, qoLocalization::Get("Lab_Item_Break_Noti"),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
    // Emptied before the rebuild, since SetInventoryType sets the sell button by it.
    // SellMode_OnClick then leaves sell mode and rebuilds in one go; outside sell mode the rebuild
    // is done directly.
    p->SellListItems.clear();
    if (p->isSellMode) p->SellMode_OnClick();
    else {
        p->SetSortList();
        p->SetSellPrice();
    }
}

engine::Routine LegacySellSuccess(engine::Ref<UIInventory> self) {
    // The sold items were moved to the front, so the list goes back to its start to show them.
    if (UIInventory* p = self.get())
        if (UIScrollView2* list = p->pView_Inven.get()) list->ResetPosition();
    co_await engine::WaitForSeconds{0.5f};
    UIInventory* p = self.get();
    if (!p) co_return;
    // The full number is set before the first reset starts; counting up as they start could reach
    // 0 too early. With three items, resets start at 0.5, 0.6 and 0.7 seconds, the last ends at
    // 1.5 and the notice follows at 2.5.
    p->count = static_cast<int32_t>(p->SellListItems.size());
    if (p->count == 0) co_return;
    // A copy, because SellListItems can change while this routine waits.
    const auto sold = p->SellListItems;
    for (size_t i = 0; i < sold.size(); ++i) {
        if ((p = self.get()) == nullptr) co_return;
        UIListItem_Item* icon = p->RowOf(i);
        // The icon is a child of the row object, and LegacyItemReset looks for it from the row
        // downwards. For an item out of view this stays null.
        GameObject* rowObj = icon && icon->transform()->parent() ? icon->transform()->parent()->gameObject() : nullptr;
        if (rowObj)
            if (GameObject* fx = ResourceLoader::LoadInst("direction", "fx_Destroy_001")) {
                fx->transform()->SetParent(rowObj->transform(), false);
                fx->transform()->set_localPosition({0, 0, 0});
            }
        // A row out of view breaks unseen, but still counts down.
        p->StartCoroutine(LegacyItemReset(self, engine::Ref<GameObject>(rowObj)));
        co_await engine::WaitForSeconds{kSellStepWait};
    }
}

}  // namespace

// Returns at once; the presentation goes on as a routine of this screen.
void UIInventory::ItemSell_Success() {
    StartCoroutine(LegacySellSuccess(engine::Ref<UIInventory>(this)));
}

void UIInventory::EquipInfo_OnClick() {
    // Worn items are kept apart from the inventory list: each unit's own slots say what it wears.
    const qoTables* t = RPro::LT();
    bool worn = false;
    if (t)
        for (const auto& u : t->Units)
            if (u && u->SyncLevel() > 0)
                for (EUtil::EquipmentType slot : {EUtil::EquipmentType::Attack, EUtil::EquipmentType::Defense}) {
                    // A slot without an item gives no row, and an item counts only if its row's
                    // type is that of the slot.
                    const auto row = LegacyRow(UnitStat::GetUnitEquipment(slot, u->UnitID));
                    if (row && row->Type == slot) worn = true;
                }
    if (worn) return;
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, qoLocalization::Get("Lab_Item_Equip_State_Noti"),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UIInventory::BuySlot_OnClick() {
    const qoTables* t = RPro::LT();
    const int32_t owned = t && t->Userinfo ? t->Userinfo->InventoryCount : 0;
    const auto product = UserDataBase::GetNextEquipSlotData(owned);
    if (!product) {
        UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE,
                                 qoLocalization::Get("Pop_Confirm_Inven_Slot_Full"), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return;
    }
    // ActionValue is used as a total, so the text gets the difference: 55 against 50 owned slots
    // gives 5.
    lastText = base::CsFormat::Format(qoLocalization::Get("Pop_Confirm_Inven_Add_Slot_Buy"), product->ActionValue - owned);
}

void UIInventory::ExChangeItem_OnClick(GameObject* btn) {
    Debug::Log(btn ? btn->name() : std::string(), DLogType::Log);
}

void UIInventory::OnClick_Exit() {
    SetActive(false);
}

// Closes the inventory first, then has the lower bar go to the lobby if that bar exists.
void UIInventory::Prev_OnClick() {
    SetActive(false);
    if (UIDown* down = UIDown::GetInst()) down->Lobby_OnClick();
}
