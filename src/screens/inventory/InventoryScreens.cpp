/*
 * Builds and runs four popups over the player's item tables: the inventory, a selection of
 * equipment to break, the purchase of more slots and the opening of boxes. Templates and named
 * calls are registered at file scope, and replies reach the popups through those calls. The
 * inventory rebuilds its entries from the tables, refills a recycling list at the end of the frame
 * and then marks the selection. A break collects entries, asks, sends them, and on the reply plays
 * a burst before redrawing. Picked entries are matched by pointer, so a selection must be cleared
 * whenever its entries are made anew.
 */
#include "screens/inventory/InventoryScreens.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "data/AutoBattleDataBase.h"
#include "data/BoxDispatchTables.h"
#include "data/ConfigDataBase.h"
#include "data/EquipmentDataBase.h"
#include "data/ResourceLoader.h"
#include "data/ItemTables.h"
#include "data/StoryDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/SocketHooks.h"
#include "presentation/SmallBehaviours.h"
#include "screens/equipment/EquipmentOpeners.h"
#include "screens/inventory/UIInventory.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "ui/framework/PopupManager.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "screens/shop/ShopOpeners.h"
#include "screens/shop/summon/UISelectBoxPopup.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/NotifyManager.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/UnitFormulas.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "tutorial/TutorialFunc.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UIScrollView3.h"
#include "ui/widgets/SliderBtnComponent.h"
#include "ui/widgets/UIListItem_Item.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

using InvType = UIInventory_Popup_Pax::inventorySortType;
using InvenMark = UIInventory_Popup_Pax::InventoryToggleType;
using CT = EUtil::CurrencyType;

// The coins the inventory lists, in its order (the slot count takes the same set).
constexpr CT kInventoryCoins[] = {CT::DungeonCoinA, CT::DungeonCoinB, CT::AdvanceArenaCoin, CT::AsyncArenaCoin,
                                  CT::GuildCoin,    CT::FriendCoin,   CT::Mileage,          CT::WorldRaidCoin};

// The cast cuts the fraction off toward zero, so 99.9 becomes 99. A negative value passes through
// unchanged, and the box popup relies on that to detect a missing limit.
int32_t InventoryConfigInt(std::string_view key) {
    const float v = ConfigDataBase::I().GetConfigData(key);
    return static_cast<int32_t>(v);
}

// Makes a new entry on each call, so two entries for the same piece of equipment are different
// pointers. Anything that holds an entry across a rebuild of the list, as a break selection does,
// no longer matches afterwards. The item must not be null. ItemID gets the unique id cut to 32
// bits, while ID keeps all of it.
std::shared_ptr<qoDB::ItemInfo> InventoryEquipEntry(const std::shared_ptr<qoDB::EquipmentItem>& item) {
    auto e = std::make_shared<qoDB::ItemInfo>();
    e->ItemType = EUtil::ItemType::EquipItem;
    e->ItemID = static_cast<int32_t>(item->ID);
    e->ID = item->ID;
    e->FreeAmount = 1;
    e->EquipmentItem = item;
    return e;
}

// Gives 0 for an entry without equipment and for equipment whose row is missing. Selecting and
// deselecting both take the price from here, so what was added to a total is what comes off again.
int32_t InventorySellPrice(const qoDB::ItemInfo& info) {
    if (!info.EquipmentItem) return 0;
    const auto row = EquipmentDataBase::I().GetEquipmentData(info.EquipmentItem->EquipmentID);
    return row ? row->SellPrice : 0;
}

// Break mode's shared steps, for the inventory and the break selection popup.
using InventoryEntries = std::vector<UIInventory_Popup_Pax::InventoryToggleInfo>;
using InventoryPicked = std::vector<std::shared_ptr<qoDB::ItemInfo>>;

// The yes/no question over the selection (a toast without one); yes sends it, if the popup is
// still there.
template <class Popup>
void InventoryAskBreak(Popup& popup) {
    if (popup.breakItems.empty()) {
        UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Choice_Equipment"));
        return;
    }
    // Yes runs later, perhaps after the popup has gone, so the callback keeps a Ref and looks the
    // component up again. The count in the question is taken now, but the entries sent are those
    // in breakItems when yes is pressed.
    engine::Ref<GameObject> self(popup.gameObject());
    UICommonPopup::SetActive(
        true,
        [self] {
            if (self.get())
                if (auto* p = self->GetComponent<Popup>()) p->SendBreakItem();
        },
        nullptr, EUtil::COMMONPOPUP_TYPE::YESNO,
        base::CsFormat::Format(qoLocalization::Get("Txt_Break_Select_Question"), popup.breakItems.size()),
        EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// Only equipment is sent, each at its row's sell price.
void InventorySendBreak(const InventoryPicked& picked) {
    // Entries that are null or not equipment are dropped here, so the list sent can be shorter
    // than the selection. Without a socket nothing is sent.
    EconomyRequests::EquipInfos infos;
    for (const auto& i : picked)
        if (i && i->IsEquip())
            infos.push_back(EconomyRequests::SendEquipInfo(i->EquipmentItem->ID, i->EquipmentItem->EquipmentID, 0, false,
                                                           InventorySellPrice(*i), true));
    if (SocketManager* m = LobbyNavigation::Socket()) EconomyRequests::SendBreakEquip(*m, infos);
}

// The rows of the picked entries, found once before the presentation waits (a row not shown is
// logged and skipped; an error where every entry has its row).
template <class RowOf>
std::vector<engine::Ref<GameObject>> InventoryPickedRows(const InventoryPicked& picked, const InventoryEntries& entries,
                                                         RowOf rowOf, bool missingIsError = false) {
    // Entries are matched by pointer, and rowOf turns the matching index into the row on screen.
    // The result follows the order of the picks and can be shorter than the selection, so its
    // indexes must not be used to look up picks.
    std::vector<engine::Ref<GameObject>> out;
    for (const auto& rec : picked) {
        GameObject* row = nullptr;
        for (size_t i = 0; i < entries.size() && !row; ++i)
            if (entries[i].Item == rec) row = rowOf(i);
        if (row)
            out.emplace_back(row);
        else if (missingIsError)
            Debug::LogError("listitem is null");
        else
            Debug::Log("listitem is null", DLogType::UI);
    }
    return out;
}

// The Ref is taken by value because the routine outlives the loop that started it. It is tested
// again after the second has passed, since the row may have been destroyed meanwhile.
engine::Routine InventoryHideRowLater(engine::Ref<GameObject> row) {
    co_await engine::WaitForSeconds{1.0f};
    if (row.get()) row->SetActive(false);
}

// The break presentation: the picked rows burst and vanish one after another, then a pause.
engine::Routine InventoryFadeRows(engine::MonoBehaviour* owner, const std::vector<engine::Ref<GameObject>>& rows,
                                  GameAssetPtr& effect) {
    // Each hide runs as its own routine on the owner, so the bursts overlap. With 5 rows they
    // start at 0 to 0.4 s, the last row is hidden at about 1.4 s and this routine ends at about
    // 2.2 s. The rows and the effect come in by reference, so the caller must await this directly
    // and keep both alive until it ends.
    for (const auto& row : rows) {
        InventoryScreens::BreakBurst(effect, row.get());
        owner->StartCoroutine(InventoryHideRowLater(row));
        co_await engine::WaitForSeconds{0.1f};
    }
    co_await engine::WaitForSeconds{1.7f};
}

// The order's key: non-equipment by item id; then unworn equipment by rarity (higher first) and
// row id; worn equipment last. A missing row sorts with the unworn items of no rarity.
std::tuple<int, int64_t, int, int64_t> InventoryOrderKey(const UIInventory_Popup_Pax::InventoryToggleInfo& e) {
    // The tuples are compared field by field from the left, so the first number sets the group and
    // the later ones matter just within it. Entries with equal keys, such as all worn pieces, keep
    // the order they were added in because the sort is stable.
    const qoDB::ItemInfo& i = *e.Item;
    if (!i.IsEquip()) return {0, i.ItemID, 0, 0};
    const auto row = EquipmentDataBase::I().GetEquipmentData(i.EquipmentItem->EquipmentID);
    // Tested before the worn check, so a worn piece without a row lands in group 1 with the unworn
    // ones.
    if (!row) return {1, 0, 0, 0};
    if (i.EquipmentItem->GetUnitID() != 0) return {2, 0, 0, 0};
    // The rarity is negated so that an ascending sort puts the higher one first: 4 gives -4, which
    // comes before the -2 of rarity 2.
    return {1, -static_cast<int64_t>(row->Rarity), 0, row->ID};
}

}  // namespace

// ---- the shared counts ------------------------------------------------------------------------------

int32_t CFunc::GetIvenCount() {
    // A coin kind takes one slot however many coins are held, so 500 guild coins count as 1. Worn
    // equipment takes no slot. Keep these rules in step with Entries for the All tab, whose size
    // is the figure the inventory shows.
    const qoTables* t = RPro::LT();
    if (!t || !t->Userinfo) return 0;
    int32_t count = 0;
    for (CT c : kInventoryCoins)
        if (t->Userinfo->GetCurrencyTotalCount(c) > 0) ++count;
    // Just the Box type drops out at a count of 0. Items of other types hold their slot whatever
    // their count.
    if (t->ItemInfos)
        for (const auto& i : *t->ItemInfos)
            if (i && (i->ItemType != EUtil::ItemType::Box || i->Count() > 0)) ++count;
    if (t->InventoryItems) count += static_cast<int32_t>(t->InventoryItems->size());
    return count;
}

// The open popups are destroyed before the move, so none of them is left over the inventory.
void CFunc::Goto_Inventory() {
    if (PopupManager* popups = PopupManager::Live()) popups->DestroyAllPopup();
    LobbyNavigation::GoContents(EUtil::UserContents::Inven);
}

// True means the caller must stop, as OnClick_Use does. The answer is true for each of the full
// states, whether or not a message is shown. Without user data the check lets the caller go on.
bool CFunc::GoTo_InventoryCheck() {
    const qoTables* t = RPro::LT();
    if (!t || !t->Userinfo) return false;
    switch (t->Userinfo->IsInventoryFull()) {
        case EUtil::InventoryFullType::GoToInven:
            // Yes leads to the inventory and closes the popup the player came from, because
            // Goto_Inventory destroys the open popups first.
            SocketHooks::CommonPopup(
                true, [] { Goto_Inventory(); }, nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get("Txt_Alert_Inventory_Max"),
                EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
            return true;
        case EUtil::InventoryFullType::OnlyPopup:
            SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES,
                                     qoLocalization::Get("Txt_Alret_Inventory_Full"), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
            return true;
        // The caller is still stopped, but the player gets no message from here.
        case EUtil::InventoryFullType::NoPopup:
            return true;
        default:
            return false;
    }
}

// ---- the inventory popup ----------------------------------------------------------------------------

namespace {

// The cell size and the column count go to both the grid and the recycling list. Eight columns of
// 130 take 1040, which fits the 1100 wide view, and its height of 420 shows three rows of 140.
constexpr float kInventoryCellW = 130.0f;
constexpr float kInventoryCellH = 140.0f;
constexpr int32_t kInventoryColumns = 8;
constexpr int32_t kInventoryTabGroup = 47;

// A row of the recycling list: the reward icon and the break-mode selection button; both are
// filled from the row's entry each time the row shows one.
void InventoryBuildListRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    root.AddComponent<UIScrollView3Item>();
    // The icon must stay a direct child of the row. OnItemUpdate and RowOf search for it below the
    // row, while BreakEffect goes the other way and hides the icon's parent.
    UIListItem_Item::Build(root.transform(), "Item");
}

void InventoryBuildPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIInventory_Popup_Pax>(root, 600);
    // The tabs: one of the group is on, the shown one, in the selection frame.
    const auto tab = [&](const char* name, const char* caption, void (UIInventory_Popup_Pax::*click)(), float x) {
        auto* t = Build::At(Build::Toggle(root, name, kInventoryTabGroup, false, 160, 50, 2), {x, 300, 0});
        if (auto* mark = dynamic_cast<engine::ui::UISprite*>(t->activeSprite.get())) mark->set_spriteName("select_frame");
        Build::Label(t->gameObject(), "Label", caption, 20)->set_depth(4);
        if (auto* b = t->gameObject()->GetComponent<engine::ui::UIButton>())
            engine::ui::EventDelegate::Add(b->onClick, engine::ui::EventDelegate::Callback([p, click] { (p->*click)(); }));
        return t->gameObject();
    };
    p->toggle_All = tab("toggle_All", "All", &UIInventory_Popup_Pax::OnClick_Sort_All, -400);
    p->toggle_Inventory = tab("toggle_Inventory", "Equipment", &UIInventory_Popup_Pax::OnClick_Sort_Inventory, -220);
    p->toggle_OtherItem = tab("toggle_OtherItem", "Items", &UIInventory_Popup_Pax::OnClick_Sort_OtherItem, -40);
    p->obj_SlotCnt = Build::At(Build::Child(&root, "obj_SlotCnt"), {250, 300, 0});
    // The slot count's figures are dark: they sit on a light plate.
    Build::Sprite(p->obj_SlotCnt.get(), "spr_SlotCntPlate", "goods_bar", 120, 32, 1);
    p->label_Number = Build::Label(p->obj_SlotCnt.get(), "label_Number");
    p->label_Number->set_depth(2);
    Build::At(Build::Button(p->obj_SlotCnt.get(), "btn_Plus", "+", p, &UIInventory_Popup_Pax::OnClick_Plus, 50, 50), {100, 0, 0});
    p->label_Gold = Build::At(Build::Label(root, "label_Gold"), {-400, 250, 0});
    p->label_Gem = Build::At(Build::Label(root, "label_Gem"), {-200, 250, 0});
    LobbyUi::CurrencyIcons(root, {-400, 250, 0}, {-200, 250, 0});
    auto* sv = Build::At(Build::ScrollView(root, "scrollView_Inventory", 1100, 420, engine::ui::UIScrollView::Movement::Vertical, 601),
                         {0, 20, 0});  // its first row clear of the gold and gem line
    // The view is 420 high, so its top lies 210 above its centre. Half a cell less is 210 - 70 =
    // 140, which is where the centre of the first row goes.
    auto* grid = Build::At(Build::Grid(sv, "grid_Inventory", kInventoryCellW, kInventoryCellH, kInventoryColumns), {0, 140, 0});
    p->grid_Inventory = grid->gameObject();
    auto* list = sv->gameObject()->AddComponent<UIScrollView3>();
    list->grid = grid;
    // The list works out the places of its rows itself, so the cell size and the group size must
    // repeat the grid's own values. Change one without the other and the rows no longer fit the
    // columns.
    list->ItemSize = engine::Vector2(kInventoryCellW, kInventoryCellH);
    list->SetGroupSize(kInventoryColumns);
    p->scrollView_Inventory = list;
    // A child of the grid, so once GetTwoItemsTR has placed it, it scrolls along with the rows.
    p->tr_TwoItems = Build::Child(grid->gameObject(), "tr_TwoItems");
    p->obj_EmptyItemTxt = LobbyUi::Hidden(Build::Label(root, "obj_EmptyItemTxt", qoLocalization::Get("Txt_Inventory_Empty"))->gameObject());
    // This group and obj_BreakBtns share the same spot. SetBreakBtns shows one and hides the
    // other, and the template starts with the break buttons hidden to match the mode being off.
    p->obj_UnBreakBtns = Build::At(Build::Child(&root, "obj_UnBreakBtns"), {0, -300, 0});
    Build::At(Build::Button(p->obj_UnBreakBtns.get(), "btn_BreakMode", "Break", p, &UIInventory_Popup_Pax::OnClick_BreakMode), {-100, 0, 0});
    Build::At(Build::Button(p->obj_UnBreakBtns.get(), "btn_Break", "Workshop", p, &UIInventory_Popup_Pax::OnClick_Break), {100, 0, 0});
    p->obj_BreakBtns = LobbyUi::Hidden(Build::At(Build::Child(&root, "obj_BreakBtns"), {0, -300, 0}));
    p->label_BreakPrice = Build::At(Build::Label(p->obj_BreakBtns.get(), "label_BreakPrice", "0"), {-350, 0, 0});
    Build::At(Build::Label(p->obj_BreakBtns.get(), "label_BreakPriceCaption", "Total", 16), {-420, 0, 0});
    Build::At(Build::Button(p->obj_BreakBtns.get(), "btn_SimpleBreak", "Normal", p, &UIInventory_Popup_Pax::OnClick_SimpleBreak), {-180, 0, 0});
    Build::At(Build::Button(p->obj_BreakBtns.get(), "btn_BreakConfirm", "Break", p, &UIInventory_Popup_Pax::OnClick_BreakConfirm), {0, 0, 0});
    Build::At(Build::Button(p->obj_BreakBtns.get(), "btn_BreakCancel", "Cancel", p, &UIInventory_Popup_Pax::OnClick_BreakCancel), {180, 0, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIInventory_Popup_Pax::OnClick_Exit, 50, 50), {580, 320, 0});
}

// The break burst the "direction" bundle names ("fx_Destroy_001"): a glow over the breaking row,
// gone once its timer, switched on by the break, has run.
void InventoryBuildBreakBurst(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Sprite(root, "fx_Glow", "fx_Glow", 120, 120, 12);
    auto* timer = root.AddComponent<DeleteTime>();
    // At 0.8 s the burst is over before InventoryHideRowLater hides the row after 1 s. The timer
    // is off in the template so that it does not run until BreakBurst has placed the copy.
    timer->m_fLifeTime = 0.8f;
    timer->set_enabled(false);
}

void ExtendBuildPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIInventoryExtendPopup>(root, 650);
    p->beforeCnt = Build::At(Build::Label(root, "beforeCnt"), {-100, 60, 0});
    p->AfterCnt = Build::At(Build::Label(root, "AfterCnt"), {100, 60, 0});
    p->CostValue = Build::At(Build::Label(root, "CostValue"), {0, 0, 0});
    // What the two counts are, and the price's gems before it.
    Build::At(Build::Label(root, "label_BeforeTitle", "Slots now", 16), {-100, 95, 0});
    Build::At(Build::Label(root, "label_AfterTitle", "Slots after", 16), {100, 95, 0});
    Build::At(Build::Sprite(root, "spr_CostGem", "Icon_Gem", 26, 26, 3), {-45, 0, 0});
    Build::At(Build::Button(root, "btn_Buy", "Buy", p, &UIInventoryExtendPopup::OnClick_Buy), {0, -80, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIInventoryExtendPopup::OnClick_Exit, 50, 50), {250, 150, 0});
}

// A count slider of the box popup: the bar between its minus and plus buttons. The template's
// own bounds are one box at least and one at most until the popup sets its maximum.
SliderBtnComponent* UseBuildSlider(GameObject* area, const char* name) {
    GameObject* node = Build::At(Build::Child(area, name), {0, -45, 0});
    auto* c = node->AddComponent<SliderBtnComponent>();
    c->minCount = 1;
    c->maxCount = 1;
    c->Slider = Build::Slider(node, "Slider", 300, 30, 2);
    c->addButton = Build::At(Build::Button(node, "btn_Plus", "+", 50, 50, 3), {190, 0, 0});
    c->minusButton = Build::At(Build::Button(node, "btn_Minus", "-", 50, 50, 3), {-190, 0, 0});
    // The screen is a copy of this template: the copy's Awake binds the bar and the buttons once.
    return c;
}

void UseBuildPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIItemUsePopup>(root, 660);
    // A dialog over the inventory: the inventory dims under its window.
    UILayout::Dim(root);
    Build::At(UILayout::PopupFrame(root, "BG", "popup_bg", 720, 460, 0).background, {0, 30, 0});
    p->tr_Item = Build::At(Build::Child(&root, "tr_Item"), {-200, 100, 0});
    // The two halves lie over each other: obj_Type1 serves ordinary boxes and obj_Type2 time
    // boxes. Initialize shows the half that fits the box, and CurrentSlider must pick the slider
    // of that same half.
    p->obj_Type1 = Build::Child(&root, "obj_Type1");
    p->label_ItemContent_type1 = Build::At(Build::Label(p->obj_Type1.get(), "label_ItemContent_type1"), {50, 100, 0});
    p->label_SliderCount_type1 = Build::At(Build::Label(p->obj_Type1.get(), "label_SliderCount_type1"), {0, 0, 0});
    p->slider_type1 = UseBuildSlider(p->obj_Type1.get(), "slider_type1");
    p->obj_Type2 = LobbyUi::Hidden(Build::Child(&root, "obj_Type2"));
    p->label_ItemContent_type2 = Build::At(Build::Label(p->obj_Type2.get(), "label_ItemContent_type2"), {50, 100, 0});
    p->label_SliderCount_type2 = Build::At(Build::Label(p->obj_Type2.get(), "label_SliderCount_type2"), {0, 0, 0});
    p->slider_type2 = UseBuildSlider(p->obj_Type2.get(), "slider_type2");
    p->uTable = Build::At(Build::Grid(p->obj_Type2.get(), "uTable", 120, 40), {-100, 50, 0})->gameObject();
    // btn_use and btn_use_Dis share one position, so one of them has to be hidden at any time.
    // Initialize switches them according to stagePossible.
    p->btn_use = Build::At(Build::Button(root, "btn_use", "Use", p, &UIItemUsePopup::OnClick_Use), {0, -100, 0})->gameObject();
    p->btn_use_Dis = LobbyUi::Hidden(Build::At(Build::Button(root, "btn_use_Dis", "Locked", p, &UIItemUsePopup::OnClick_Use_Dis), {0, -100, 0})->gameObject());
    p->obj_btnProbability = Build::At(Build::Button(root, "obj_btnProbability", "?", p, &UIItemUsePopup::OnClick_BtnProbability, 50, 50), {200, -100, 0})->gameObject();
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIItemUsePopup::OnClick_Exit, 50, 50), {300, 180, 0});
}

// Gives null without an argument, an id or the tables, so callers have to test the result or pass
// it to something that accepts null.
UIInventory_Popup_Pax::EquipPtr InventoryItemOfArg(const SocketJSONObject::Ptr& arg) {
    qoTables* t = RPro::LT();
    const auto id = arg ? arg->GetField("id") : nullptr;
    if (!id || !t) return nullptr;
    // The exact integer comes first because unique ids are 64-bit. A double holds whole numbers
    // exactly just up to 2^53, so 9007199254740993 would turn into 9007199254740992 and name
    // another item. The number is the fallback when no exact integer is available.
    return t->GetEquipmentItemFromUniqId(id->ExactInteger().value_or(static_cast<int64_t>(id->n())));
}

// Writes the "id" field that InventoryItemOfArg reads back. A null item gives 0 for both ids
// rather than leaving the fields out.
SocketJSONObject::Ptr InventoryArgOf(const UIInventory_Popup_Pax::EquipPtr& item) {
    auto arg = SocketJSONObject::obj();
    arg->AddField("id", item ? item->ID : 0);
    arg->AddField("equipmentId", item ? item->EquipmentID : 0);
    return arg;
}

void ReinforceBuildPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGetReinforcePopup>(root, 620);
    // The eight columns are 130 apart, so the first one sits 3.5 x 130 = 455 left of the middle
    // and the block comes out centred.
    p->sv_Items = Build::At(Build::Grid(root, "sv_Items", 130, 140, 8), {-455, 180, 0})->gameObject();
    p->obj_UnBreakBtns = Build::At(Build::Child(&root, "obj_UnBreakBtns"), {0, -300, 0});
    Build::Button(p->obj_UnBreakBtns.get(), "btn_BreakStart", "Break", p, &UIGetReinforcePopup::OnClick_BreakStart);
    p->obj_BreakBtns = LobbyUi::Hidden(Build::At(Build::Child(&root, "obj_BreakBtns"), {0, -300, 0}));
    p->label_BreakPrice = Build::At(Build::Label(p->obj_BreakBtns.get(), "label_BreakPrice", "0"), {-350, 0, 0});
    Build::At(Build::Label(p->obj_BreakBtns.get(), "label_BreakPriceCaption", "Total", 16), {-420, 0, 0});
    Build::At(Build::Button(p->obj_BreakBtns.get(), "btn_SimpleSelect", "Normal", p, &UIGetReinforcePopup::OnClick_SimpleSelect), {-180, 0, 0});
    Build::At(Build::Button(p->obj_BreakBtns.get(), "btn_Break", "Break", p, &UIGetReinforcePopup::OnClick_BreakConfirm), {0, 0, 0});
    Build::At(Build::Button(p->obj_BreakBtns.get(), "btn_Cancel", "Cancel", p, &UIGetReinforcePopup::OnClick_Cancel), {180, 0, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIGetReinforcePopup::OnClick_Exit, 50, 50), {580, 320, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIInventory_Popup_Pax, InventoryBuildPopup);
// WaitScrollView asks for its row as "listitem" and "ListItem_Item", so this name has to stay in
// step with that call.
TOV_UI_BUILTIN_TEMPLATE(ListItem_Item, "listitem/ListItem_Item", InventoryBuildListRow);
TOV_UI_BUILTIN_TEMPLATE(fx_Destroy, "fx/Destroy", InventoryBuildBreakBurst);
TOV_UI_POPUP_TEMPLATE(UIGetReinforcePopup, ReinforceBuildPopup);
TOV_UI_POPUP_TEMPLATE(UIInventoryExtendPopup, ExtendBuildPopup);
TOV_UI_POPUP_TEMPLATE(UIItemUsePopup, UseBuildPopup);
TOV_CONTENT_SCREEN("UIInventory_Popup_Pax", [] { return UIInventory_Popup_Pax::GetActive(); });
TOV_CONTENT_SCREEN("UIItemUsePopup", [] { return UIItemUsePopup::GetActive(); });
TOV_CONTENT_SCREEN("UIGetReinforcePopup", [] { return UIGetReinforcePopup::GetActive(); });
// The break reply's "text": the presentation, the list again, then the text in a message box.
TOV_CONTENT_CALL("UIGetReinforcePopup.ReInitialize", [](const SocketJSONObject::Ptr& arg) {
    UIGetReinforcePopup* p = UIGetReinforcePopup::GetInst();
    const auto text = arg ? arg->GetField("text") : nullptr;
    // A missing or non-string "text" becomes an empty string, so the presentation and the message
    // box still run.
    if (p) p->ReInitialize(text && text->IsString() ? std::string(text->str()) : std::string());
});
// The equipment-list reply: the requested tab (0 keeps the one the popup holds).
TOV_CONTENT_CALL("UIInventory_Popup_Pax.SetActive", [](const SocketJSONObject::Ptr& arg) {
    const auto f = arg ? arg->GetField("sortType") : nullptr;
    const int32_t type = f ? static_cast<int32_t>(f->n()) : 0;
    const UIInventory_Popup_Pax* open = UIInventory_Popup_Pax::GetActive() ? UIInventory_Popup_Pax::GetInst() : nullptr;
    const InvType held = open ? open->_type : InvType::All;
    // Just 1 and 2 are taken as a tab. A 0, a 3 or a missing field falls back to the tab of the
    // open popup, or to All when the inventory is closed.
    UIInventory_Popup_Pax::Open(type >= 1 && type <= 2 ? static_cast<InvType>(type) : held);
});
// With a "text" (the break reply) the break presentation plays first.
TOV_CONTENT_CALL("UIInventory_Popup_Pax.ReInitialize", [](const SocketJSONObject::Ptr& arg) {
    UIInventory_Popup_Pax* p = UIInventory_Popup_Pax::GetInst();
    if (!p) return;
    const auto text = arg ? arg->GetField("text") : nullptr;
    // Outside break mode there is no selection to play the burst on, so the text is dropped and
    // the plain redraw runs instead.
    if (text && text->IsString() && p->breakMode) return p->ReInitialize(std::string(text->str()));
    p->ReInitialize();
});
TOV_CONTENT_CALL("UIInventory_Popup_Pax.SlotExtendAfter", [](const SocketJSONObject::Ptr&) {
    if (UIInventory_Popup_Pax* p = UIInventory_Popup_Pax::GetInst()) p->SlotExtendAfter();
});
TOV_CONTENT_CALL("UIInventory_Popup_Pax.AddOneEquipBreakItem", [](const SocketJSONObject::Ptr& arg) {
    if (UIInventory_Popup_Pax* p = UIInventory_Popup_Pax::GetInst()) p->AddOneEquipBreakItem(InventoryItemOfArg(arg));
});
// The detail popup's arrows: the neighbour is shown in the open detail popup, its arrows and
// share button kept.
TOV_CONTENT_CALL("UIInventory_Popup_Pax.GetNextEquipmentItem", [](const SocketJSONObject::Ptr& arg) {
    UIInventory_Popup_Pax* p = UIInventory_Popup_Pax::GetInst();
    const auto item = InventoryItemOfArg(arg);
    if (!p || !item) return;
    // With one piece of equipment in the list the neighbour is that same piece. With none the
    // result is null and the detail popup is left as it is.
    if (auto next = p->GetNextEquipmentItem(item->ID))
        BattleContentHooks::Screen("UIItemInfoPopup.ReInitialize", InventoryArgOf(next));
});
TOV_CONTENT_CALL("UIInventory_Popup_Pax.GetPrevEquipmentItem", [](const SocketJSONObject::Ptr& arg) {
    UIInventory_Popup_Pax* p = UIInventory_Popup_Pax::GetInst();
    const auto item = InventoryItemOfArg(arg);
    if (!p || !item) return;
    if (auto prev = p->GetPrevEquipmentItem(item->ID))
        BattleContentHooks::Screen("UIItemInfoPopup.ReInitialize", InventoryArgOf(prev));
});
TOV_CONTENT_CALL("UIItemUsePopup.Close", [](const SocketJSONObject::Ptr&) { UIItemUsePopup::SetActive(false); });

// A selection overlay's tap on a reward icon: the break selection popup's own rows report to it,
// any other icon to the inventory while the inventory is open.
namespace {

void ReportIconSelect(UIListItem_Item& icon, bool selected) {
    // A copy of the pointer, so the entry stays alive while the handler changes the selection and
    // redraws marks. OnDeSelect_BreakItem depends on this, because it reads its argument after
    // erasing from breakItems.
    const std::shared_ptr<qoDB::ItemInfo> item = icon.itemInfoData;
    if (auto* reinforce = icon.GetComponentInParent<UIGetReinforcePopup>()) {
        selected ? reinforce->OnSelect_BreakItem(item) : reinforce->OnDeSelect_BreakItem(item);
        return;
    }
    if (!UIInventory_Popup_Pax::GetActive()) return;
    if (UIInventory_Popup_Pax* p = UIInventory_Popup_Pax::GetInst())
        selected ? p->OnSelect_BreakItem(item) : p->OnDeSelect_BreakItem(item);
}

// The comma expression makes the registration run while this file's globals are initialised. The
// constant itself is just a place to hang the call on.
const bool kSelectRouteSet = (UIListItem_Item::SetSelectRoute(&ReportIconSelect), true);

}  // namespace

// The tutorial's target: the inventory's first row of an equipment row id, pressed through its icon.
namespace {

[[maybe_unused]] const bool kInventoryTutorialTargets = [] {
    Tutorial::TutorialFunc::RegisterTarget(Tutorial::AlarmPosition::UIInveotory_InventoryItem, [](int32_t rowId) -> GameObject* {
        UIInventory_Popup_Pax* p = UIInventory_Popup_Pax::GetActive() ? UIInventory_Popup_Pax::GetInst() : nullptr;
        // The row is null while the piece is scrolled out of view, since the list has rows just
        // for what it shows. The target is then null too.
        UIListItem_Item* row = p ? p->GetUIListItem(rowId, 0) : nullptr;
        return row && row->enterBtn ? row->enterBtn->gameObject() : nullptr;
    });
    // The inventory's first row of an item (not a piece of equipment) of an item id.
    Tutorial::TutorialFunc::RegisterTarget(Tutorial::AlarmPosition::UIInventory_InventoryItem2, [](int32_t itemId) -> GameObject* {
        UIInventory_Popup_Pax* p = UIInventory_Popup_Pax::GetActive() ? UIInventory_Popup_Pax::GetInst() : nullptr;
        if (!p) return nullptr;
        // A matching entry without a row in view is passed over, so the first visible match wins.
        // A visible match without a button ends the search with null.
        for (size_t i = 0; i < p->items.size(); ++i) {
            const auto& item = p->items[i].Item;
            UIListItem_Item* row = item && !item->IsEquip() && item->ItemID == itemId ? p->RowOf(i) : nullptr;
            if (row) return row->enterBtn ? row->enterBtn->gameObject() : nullptr;
        }
        return nullptr;
    });
    return true;
}();

}  // namespace

void InventoryScreens::BreakBurst(GameAssetPtr& effect, GameObject* on) {
    // The caller owns the loaded effect and passes it in again, so a break of many rows loads it
    // once. A failed load leaves it empty and is tried again for the next row.
    if (!effect) effect = ResourceLoader::Load("direction", "fx_Destroy_001");
    if (!effect || effect->kind != GameAsset::Kind::Template || !on) return;
    GameObject* fx = engine::Templates::Instantiate(effect->templateName, on->transform());
    if (!fx) return;
    // The offset is set while the row is still the parent, so it is measured from the row. The
    // burst then moves up beside the row, because as its child it would vanish when the row is
    // switched off.
    fx->transform()->set_localPosition({0, 20, 0});
    fx->transform()->SetParent(on->transform()->parent());
    fx->transform()->set_localScale({1, 1, 1});
    if (auto* timer = fx->GetComponent<DeleteTime>()) timer->set_enabled(true);
}

void InventoryScreens::WireHooks() {
    auto& h = qoDB::StateServices::hooks();
    h.inventoryCount = [] { return CFunc::GetIvenCount(); };
    h.inventoryScreenOpen = [] { return UIInventory_Popup_Pax::GetActive(); };
    // The back key leaves the legacy inventory's sell mode first.
    EscapeSender::neighbours().inventorySellModeExit = [] {
        UIInventory* p = UIInventory::GetActive() ? UIInventory::GetInst() : nullptr;
        // False means the sell mode was not on and nothing was done, true that it has just been
        // left.
        if (!p || !p->isSellMode) return false;
        p->SellMode_OnClick();
        return true;
    };
}

UIInventory_Popup_Pax* UIInventory_Popup_Pax::Open(inventorySortType type) {
    // Has to be read before SetActive, which would make it true in either case.
    const bool wasOpen = GetActive();
    SetActive(true);
    UIInventory_Popup_Pax* p = GetInst();
    if (!p) return nullptr;
    // Set before the first draw, because OnStartAfter reads it. A new popup is left to draw itself
    // there, and drawing it here as well would build the list twice.
    p->_type = type;
    // A popup already started redraws on the new tab; a new one starts on it.
    if (wasOpen) {
        p->ShowTab();
        p->Initialize(type);
    }
    return p;
}

// Moves the selection frame and nothing else: the list is not redrawn. Callers follow it with
// Initialize so that the frame and the entries agree.
void UIInventory_Popup_Pax::ShowTab() {
    const engine::Ref<GameObject>& tab = _type == inventorySortType::Other       ? toggle_OtherItem
                                         : _type == inventorySortType::Inventory ? toggle_Inventory
                                                                                 : toggle_All;
    if (GameObject* go = tab.get())
        if (auto* t = go->GetComponent<engine::ui::UIToggle>()) t->Set(true, false);
}

// The first draw of a new popup. It uses the tab that Open stored in _type, so Open must have set
// it by now.
void UIInventory_Popup_Pax::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    ShowTab();
    Initialize(_type);
    NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::Inventory_Open, -1);
}

void UIInventory_Popup_Pax::OnDestroyAfter() {
    items.clear();
    breakItems.clear();
    breakEffect.reset();
    // Opening the inventory and switching tabs removes notifications, so the lobby's red dots are
    // worked out again on the way out. Without a lobby on screen there is nothing to refresh.
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) {
        NotifyManager::Current().Show(Notify::ShowPosition::HudLobby);
        hud->SetManagerReddot();
    }
}

// Collects a tab's entries from the tables without touching the popup's own list. With 2 coin
// kinds, 3 items, 4 unworn and 6 worn pieces, All gives 9 entries, the equipment tab 10 and Other
// 5. Worn pieces stay out of All because they take no slot. Equipment entries are new objects on
// each call, so they cannot be matched with those of an earlier one.
std::vector<UIInventory_Popup_Pax::InventoryToggleInfo> UIInventory_Popup_Pax::Entries(inventorySortType type) {
    std::vector<InventoryToggleInfo> out;
    const qoTables* t = RPro::LT();
    if (!t) return out;
    if (type != inventorySortType::Inventory) {
        if (t->Userinfo && t->Userinfo->CurrencyDict)
            for (CT c : kInventoryCoins) {
                const qoDB::Currency* cur = t->Userinfo->CurrencyDict->Find(c);
                if (cur && cur->TotalCount() > 0) out.push_back({cur->GetCurrencyItem(), InvenMark::None});
            }
        if (t->ItemInfos)
            for (const auto& i : *t->ItemInfos)
                if (i && (i->ItemType != EUtil::ItemType::Box || i->Count() >= 1)) out.push_back({i, InvenMark::None});
    }
    if (type != inventorySortType::Other) {
        if (t->InventoryItems)
            for (const auto& e : *t->InventoryItems)
                if (e) out.push_back({InventoryEquipEntry(e), InvenMark::None});
        if (type == inventorySortType::Inventory && t->EquipItems)
            for (const auto& e : *t->EquipItems)
                if (e) out.push_back({InventoryEquipEntry(e), InvenMark::None});
    }
    // The key, including its equipment row lookup, is worked out again for both sides of each
    // comparison.
    std::stable_sort(out.begin(), out.end(), [](const InventoryToggleInfo& a, const InventoryToggleInfo& b) {
        return InventoryOrderKey(a) < InventoryOrderKey(b);
    });
    return out;
}

// Equality already counts as full: 49 of 50 is written in the dark colour throughout, while 50 of
// 50 turns the first figure red.
std::string UIInventory_Popup_Pax::SlotText(int32_t used, int32_t owned) {
    if (used < owned) return base::CsFormat::Format("[2E2825]{0} / {1}[-]", used, owned);
    return base::CsFormat::Format("[ff0000]{0}[-] [2E2825]/ {1}[-]", used, owned);
}

// Redraws the tab from the tables and drops out of break mode, so a selection is lost. _type has
// to be stored first because SetBreakBtns rebuilds the entries from it.
void UIInventory_Popup_Pax::Initialize(inventorySortType type) {
    _type = type;
    SetBreakBtns(false);  // rebuilds the entries and the grid
    SetNumber();
    Show(obj_SlotCnt.get(), type == inventorySortType::All);
    LobbyUi::SetCurrentGemGoldLabel(label_Gold.get(), label_Gem.get());
    NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::EnterGuidbook, -1);
}

void UIInventory_Popup_Pax::SetNumber() {
    const qoTables* t = RPro::LT();
    const int32_t owned = t && t->Userinfo ? t->Userinfo->InventoryCount : 0;
    // Counts a fresh All list rather than the popup's own items, which may belong to another tab
    // or be cut down to equipment by break mode.
    SetText(label_Number.get(), SlotText(static_cast<int32_t>(Entries(inventorySortType::All).size()), owned));
}

// Refreshes the figures an extension changes, the slots and the money, and leaves the entries
// alone. A break selection in progress therefore survives it.
void UIInventory_Popup_Pax::SlotExtendAfter() {
    SetNumber();
    LobbyUi::SetCurrentGemGoldLabel(label_Gold.get(), label_Gem.get());
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->UpdateCurreny();
}

// Moves the pieces with this equipment row id to one position. A negative position means the
// front, and one past the end is cut to the last place, so 9 in a list of 4 becomes 3.
void UIInventory_Popup_Pax::SetEquipCustomSort(std::vector<InventoryToggleInfo>& entries, int32_t equipId, int32_t pos) {
    const size_t n = entries.size();
    if (n == 0) return;
    const size_t at = pos < 0 ? 0 : std::min(static_cast<size_t>(pos), n - 1);
    // Gathered before anything moves, since the erase and insert below would invalidate a loop
    // running over the entries.
    std::vector<ItemPtr> moving;
    for (const auto& e : entries)
        if (e.Item && e.Item->IsEquip() && e.Item->EquipmentItem->EquipmentID == equipId) moving.push_back(e.Item);
    // Each piece goes in at the same index, so it pushes back the one moved before it and the
    // group ends up reversed. With position 0, A X1 B X2 first becomes X1 A B X2 and then X2 X1 A
    // B.
    for (const auto& m : moving) {
        auto it = std::find_if(entries.begin(), entries.end(), [&m](const InventoryToggleInfo& e) { return e.Item == m; });
        InventoryToggleInfo e = *it;
        entries.erase(it);
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(std::min(at, entries.size())), e);
    }
}

void UIInventory_Popup_Pax::SetItemList() {
    // This replaces the equipment entries with new objects, so pointers in breakItems stop
    // matching. SetBreakBtns clears the selection around this call for that reason.
    items = Entries(_type);
    // The arrangement stays until a grid is built from it (a rebuild before that applies it again).
    if (Tutorial::TutorialFunc::IsTutoUISetInfo(Tutorial::Tutorial_TargetUI::UIInventory_Equip, Tutorial::Tutorial_SetUIType::Sort))
        SetEquipCustomSort(items, Tutorial::TutorialFunc::SetInfo->TargetValue, Tutorial::TutorialFunc::SetInfo->SubValue1);
}

// The grid is built at the end of the frame (the entries may change again before then); the
// selection marks follow once its rows show the new entries.
void UIInventory_Popup_Pax::SetScrollview() {
    // A build still waiting is dropped, so several changes in one frame lead to a single build
    // from the last state of the entries.
    if (!waitScrollView.done()) StopCoroutine(waitScrollView);
    waitScrollView = StartCoroutine(WaitScrollView());
}

// The recycling list keeps its pool of rows across rebuilds (a pressed row outlives its click) and
// fills the rows in view from their entries.
engine::Routine UIInventory_Popup_Pax::WaitScrollView() {
    co_await engine::WaitForEndOfFrame{};
    if (UIScrollView3* list = scrollView_Inventory.get()) {
        const auto count = static_cast<int32_t>(items.size());
        // An empty template name marks the first build, when the row template and the fill
        // callback are set up. Later builds change the count alone and keep both.
        if (list->RowTemplate.empty()) {
            list->SetPrefab("listitem", "ListItem_Item");
            // The list keeps the callback, so it holds a Ref and does nothing once the popup has
            // gone.
            engine::Ref<UIInventory_Popup_Pax> self(this);
            list->Initialize(count, [self](UIScrollView3Item* row) {
                if (UIInventory_Popup_Pax* p = self.get()) p->OnItemUpdate(row);
            });
        } else {
            list->SetTotalSize(count);
        }
        // The list lays its rows out itself: a reposition of the grid would undo its places.
        if (Tutorial::TutorialFunc::IsTutoUISetInfo(Tutorial::Tutorial_TargetUI::UIInventory_Equip, Tutorial::Tutorial_SetUIType::Sort))
            Tutorial::TutorialFunc::SetInfo.reset();
    }
    Show(obj_EmptyItemTxt.get(), items.empty());
    // Comes after the list has taken the new count, because RowOf finds rows by the index they
    // carry now.
    MarkRows();
}

// Finds the pool row that shows an entry now. An entry scrolled out of view has none, so null is a
// normal answer that callers must handle. The active test is needed as well as the index, since a
// switched-off pool row may still carry one.
UIListItem_Item* UIInventory_Popup_Pax::RowOf(size_t index) const {
    const UIScrollView3* list = scrollView_Inventory.get();
    if (!list) return nullptr;
    for (const auto& row : list->items)
        if (row && row->Index >= 0 && static_cast<size_t>(row->Index) == index && row->gameObject()->activeSelf())
            return row->gameObject()->GetComponentInChildren<UIListItem_Item>(true);
    return nullptr;
}

// The first argument is compared with the equipment's row id, and the index counts matching rows
// in view, not matching entries. If three pieces match and the first is scrolled away, index 0
// gives the second.
UIListItem_Item* UIInventory_Popup_Pax::GetUIListItem(int32_t itemID, int32_t index) const {
    int32_t seen = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i].Item;
        if (!item || !item->IsEquip() || !item->EquipmentItem || item->EquipmentItem->EquipmentID != itemID) continue;
        UIListItem_Item* row = RowOf(i);
        // The counter moves on just when there is a row, because && stops at a null one.
        if (row && seen++ == index) return row;
    }
    return nullptr;
}

// Matches the entry by pointer, so an entry from before the last rebuild finds nothing.
UIListItem_Item* UIInventory_Popup_Pax::GetUIListItem(const ItemPtr& info) const {
    for (size_t i = 0; info && i < items.size(); ++i)
        if (items[i].Item == info) return RowOf(i);
    return nullptr;
}

// The pointer returned leads into items and is valid until that list is next rebuilt or trimmed,
// so it must not be kept.
const UIInventory_Popup_Pax::InventoryToggleInfo* UIInventory_Popup_Pax::GetUIListItemInfo(const EquipPtr& equip) const {
    for (const auto& entry : items)
        if (equip && entry.Item && entry.Item->EquipmentItem == equip) return &entry;
    return nullptr;
}

// Puts the marker halfway between the first two visible rows of this equipment, once. Until both
// rows are in view it is returned where it stands and the next call tries again. After that it
// stays put, even for another equipment id.
GameObject* UIInventory_Popup_Pax::GetTwoItemsTR(int32_t equipId) {
    GameObject* marker = tr_TwoItems.get();
    if (marker && !twoItemsPlaced) {
        UIListItem_Item* first = GetUIListItem(equipId, 0);
        UIListItem_Item* second = GetUIListItem(equipId, 1);
        if (first && second) {
            twoItemsPlaced = true;
            marker->transform()->set_position((first->transform()->position() + second->transform()->position()) * 0.5f);
        }
    }
    return marker;
}

// The entries change at once but the rows catch up at the end of the frame. In between a row can
// carry an index past the end of a shorter list, and the range check turns that into no entry.
std::optional<size_t> UIInventory_Popup_Pax::EntryOfRow(GameObject* row) const {
    auto* cell = row ? row->GetComponent<UIScrollView3Item>() : nullptr;
    if (!cell || cell->Index < 0 || static_cast<size_t>(cell->Index) >= items.size()) return std::nullopt;
    return static_cast<size_t>(cell->Index);
}

// The list calls this whenever a row is to show an entry. Rows are reused, so everything that
// depends on the entry has to be set again here, including the name, worn mark, press and
// selection mark.
void UIInventory_Popup_Pax::OnItemUpdate(UIScrollView3Item* cell) {
    if (!cell || cell->Index < 0 || static_cast<size_t>(cell->Index) >= items.size()) return;
    const auto index = static_cast<size_t>(cell->Index);
    GameObject* rowObj = cell->gameObject();
    rowObj->set_name("Reward  " + std::to_string(index + 1));
    auto* row = rowObj->GetComponentInChildren<UIListItem_Item>(true);
    if (!row) return;
    const InventoryToggleInfo& e = items[index];
    row->InitInfo(e.Item, true);
    if (e.Item->IsEquip()) row->SetEquip(e.Item->EquipmentItem->GetUnitID() != 0);
    // The icon's press follows the entry the row shows now: boxes open, everything else shows its info.
    engine::Ref<GameObject> self(rowObj);
    // The callback looks up the entry at the moment of the tap instead of capturing the index,
    // because the row may show another entry by then. Both Refs are tested through that lookup, so
    // a tap after the popup has gone does nothing.
    engine::Ref<UIInventory_Popup_Pax> popup(this);
    const auto onTap = [self, popup] {
        UIInventory_Popup_Pax* p = popup.get();
        const auto at = p ? p->EntryOfRow(self.get()) : std::nullopt;
        if (!at) return;
        // Holds the item by its own pointer, so a rebuild of the entries during the opening cannot
        // free it.
        const std::shared_ptr<qoDB::ItemInfo> item = p->items[*at].Item;
        const EUtil::ItemType type = item->ItemType;
        if (type == EUtil::ItemType::Box || type == EUtil::ItemType::TimeBox) {
            UIItemUsePopup::Open(item);
        } else if (type == EUtil::ItemType::ConfirmBox) {
            // A choose-one box: the player picks its content in the choose-one popup.
            if (!UISelectBoxPopup::GetActive()) UISelectBoxPopup::Open(item);
        } else if (auto* icon = self.get() ? self->GetComponentInChildren<UIListItem_Item>(true) : nullptr) {
            icon->OnClick_Enter();
        }
    };
    // Either look's button: the player's unit pieces and spells show the unit-and-spell look.
    row->SetEnterBtnEvent(onTap);
    row->SetSkillChEnterBtnEvent(onTap);
    MarkRow(index, *row);
}

// In break mode the mark of a piece of equipment comes from breakItems, not from the type stored
// in its entry. A redrawn row therefore shows the current selection even if that type is out of
// date.
void UIInventory_Popup_Pax::MarkRow(size_t index, UIListItem_Item& row) {
    const InventoryToggleInfo& e = items[index];
    InvenMark m = e.type;
    if (breakMode && e.Item->IsEquip())
        m = std::find(breakItems.begin(), breakItems.end(), e.Item) != breakItems.end() ? InvenMark::ToggleOnSelect
                                                                                         : InvenMark::ToggleOnDeselct;
    // The value is cast straight across, so the two enums have to keep the same numbers for the
    // same marks.
    row.SetSelect(static_cast<UIListItem_Item::SelectMode>(m));
}

void UIInventory_Popup_Pax::MarkRows() {
    for (size_t i = 0; i < items.size(); ++i)
        if (UIListItem_Item* row = RowOf(i)) MarkRow(i, *row);
}

// Switches break mode and rebuilds the list in either case. Without equipment, switching it on
// shows a notice and leaves the mode and its buttons unchanged, though the entries are still
// redrawn.
void UIInventory_Popup_Pax::SetBreakBtns(bool breakBtnOn) {
    if (breakBtnOn) {
        // The list is rebuilt before the test so that it judges the current tables and not what
        // was on screen.
        SetItemList();
        const bool anyEquip = std::any_of(items.begin(), items.end(), [](const auto& e) { return e.Item->IsEquip(); });
        if (!anyEquip) {
            UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Nothing_Disassemble_Equipment"));
            SetScrollview();
            return;
        }
        breakMode = true;
        Show(obj_UnBreakBtns.get(), false);
        Show(obj_BreakBtns.get(), true);
        breakItems.clear();
        // Cuts down the shown entries alone. _type stays as it was, so the next SetItemList brings
        // the whole tab back.
        std::erase_if(items, [](const InventoryToggleInfo& e) { return e.Item->ItemType != EUtil::ItemType::EquipItem; });
        // The total starts afresh on entry. Leaving the mode does not reset it, as its label is
        // hidden then.
        totalBreakPrice = 0;
        SetText(label_BreakPrice.get(), "0");
        for (auto& e : items) e.type = InvenMark::ToggleOnDeselct;
        SetScrollview();
        return;
    }
    breakMode = false;
    Show(obj_UnBreakBtns.get(), true);
    Show(obj_BreakBtns.get(), false);
    breakItems.clear();
    SetItemList();
    SetScrollview();
}

void UIInventory_Popup_Pax::OnSelect_BreakItem(const ItemPtr& item) {
    // While the break plays the selection stays as it was sent (the tapped row's mark goes back).
    if (presenting) return MarkRows();
    // A second report of the same entry is ignored, otherwise its price would be counted twice and
    // the piece sent twice.
    if (!item || std::find(breakItems.begin(), breakItems.end(), item) != breakItems.end()) return;
    breakItems.push_back(item);
    // Picks at 300 and 200 make 500, and taking the first back leaves 200. The running total stays
    // right as long as each change of breakItems is matched by one here.
    totalBreakPrice += InventorySellPrice(*item);
    SetText(label_BreakPrice.get(), std::to_string(totalBreakPrice));
    MarkRows();
}

void UIInventory_Popup_Pax::OnDeSelect_BreakItem(const ItemPtr& item) {
    if (presenting) return MarkRows();
    auto it = std::find(breakItems.begin(), breakItems.end(), item);
    if (it == breakItems.end()) return;
    // The item is read again below for its price, so the argument must not be a reference into
    // breakItems, where the erase would change it.
    breakItems.erase(it);
    totalBreakPrice -= InventorySellPrice(*item);
    SetText(label_BreakPrice.get(), std::to_string(totalBreakPrice));
    MarkRows();
}

// The selection works on entry pointers, so the equipment is first matched to its entry in the
// list on show. A piece that is not listed there is ignored.
void UIInventory_Popup_Pax::AddOneEquipBreakItem(const EquipPtr& item) {
    if (!item) return;
    for (const auto& e : items)
        if (e.Item->EquipmentItem == item) return OnSelect_BreakItem(e.Item);
}

void UIInventory_Popup_Pax::OnClick_SimpleBreak() {
    // Starts a new selection: whatever was picked by hand is dropped. This differs from the break
    // selection popup, where the same button adds to the picks.
    totalBreakPrice = 0;
    breakItems.clear();
    for (auto& e : items) {
        if (!e.Item->IsEquip()) continue;
        const auto row = EquipmentDataBase::I().GetEquipmentData(e.Item->EquipmentItem->EquipmentID);
        // Pieces without a row are left out, since their rarity is unknown.
        if (!row || row->Rarity != EUtil::Rarity::Normal) continue;
        e.type = InvenMark::ToggleOnSelect;
        breakItems.push_back(e.Item);
        totalBreakPrice += row->SellPrice;
    }
    SetText(label_BreakPrice.get(), std::to_string(totalBreakPrice));
    MarkRows();
    // Asks even when nothing matched, in which case the empty selection brings up the toast.
    OnClick_BreakConfirm();
}

void UIInventory_Popup_Pax::OnClick_BreakConfirm() {
    InventoryAskBreak(*this);
}

void UIInventory_Popup_Pax::SendBreakItem() {
    // breakItems is kept after sending, because BreakEffect needs it to find the rows when the
    // reply comes.
    InventorySendBreak(breakItems);
}

void UIInventory_Popup_Pax::ReInitialize(const std::string& desc) {
    StartCoroutine(BreakEffect(desc));
}

// The text is taken by value. The routine goes on after ReInitialize has returned, when a
// reference to the caller's string could be dangling.
engine::Routine UIInventory_Popup_Pax::BreakEffect(std::string desc) {
    // Blocks taps that would change the selection while the bursts run. It is lifted again before
    // the redraw below.
    presenting = true;
    SocketHooks::LoadingPopup(true, 30.0f);
    const auto fading = InventoryPickedRows(breakItems, items, [this](size_t i) -> GameObject* {
        // The whole list row vanishes; the list shows it again when it fills it next.
        UIListItem_Item* icon = RowOf(i);
        // Climbs from the icon to the whole row. Picks scrolled out of view have no icon and get
        // no burst, though they were sent like the others.
        return icon && icon->transform()->parent() ? icon->transform()->parent()->gameObject() : nullptr;
    });
    co_await InventoryFadeRows(this, fading, breakEffect);
    presenting = false;
    // Leaves break mode, clears the selection and rebuilds from the tables. It must wait for the
    // fade, which works on the rows as they were.
    Initialize(_type);
    SocketHooks::LoadingPopup(false);
    UINotice_Popup::SetActive(true, desc);
}

// The next piece in list order, going round at the end: with 11, 12 and 13 listed, the one after
// 13 is 11. An unknown id also gives the first piece, and a list without equipment gives null.
// Looking at just the following entry is enough because the sort keeps all equipment together at
// the end.
UIInventory_Popup_Pax::EquipPtr UIInventory_Popup_Pax::GetNextEquipmentItem(int64_t id) const {
    EquipPtr first;
    for (const auto& e : items)
        if (e.Item->EquipmentItem) {
            first = e.Item->EquipmentItem;
            break;
        }
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& eq = items[i].Item->EquipmentItem;
        if (!eq || eq->ID != id) continue;
        if (i + 1 < items.size() && items[i + 1].Item->EquipmentItem) return items[i + 1].Item->EquipmentItem;
        return first;
    }
    return first;
}

// Walks backwards and goes round at the front: with 11, 12 and 13 listed, the one before 11 is 13.
// The scan for the last piece starts at index 1, so a sole piece at index 0 gives null and the
// detail popup stays as it is.
UIInventory_Popup_Pax::EquipPtr UIInventory_Popup_Pax::GetPrevEquipmentItem(int64_t id) const {
    EquipPtr last;
    for (size_t i = 1; i < items.size(); ++i)
        if (items[i].Item->EquipmentItem) last = items[i].Item->EquipmentItem;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& eq = items[i].Item->EquipmentItem;
        if (!eq || eq->ID != id) continue;
        // Counts down with an unsigned index by testing before the decrement: from 3 it visits 2,
        // 1 and 0, and from 0 it does not run at all.
        for (size_t j = i; j-- > 0;)
            if (items[j].Item->EquipmentItem) return items[j].Item->EquipmentItem;
        return last;
    }
    return last;
}

void UIInventory_Popup_Pax::OnClick_Plus() {
    const qoTables* t = RPro::LT();
    const int32_t extend = t && t->Userinfo ? t->Userinfo->InventoryExtend : 0;
    // Compares extension steps already bought, not slots. With a maximum of 10, a player at 9 gets
    // the purchase popup and one at 10 the message.
    if (extend < InventoryConfigInt("MAX_COUNT_INVENTORY_EXTEND")) {
        UIInventoryExtendPopup::SetActive(true);
        return;
    }
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES,
                             qoLocalization::Get("Txt_Alert_Inventory_Max_Extend"), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UIInventory_Popup_Pax::OnClick_Break() {
    OpenEquipmentTab(2);  // break
}

void UIInventory_Popup_Pax::OnClick_Exit() {
    SetActive(false);
}

// ---- the break selection popup ------------------------------------------------------------------------

UIGetReinforcePopup* UIGetReinforcePopup::Initialize(int64_t excludeEquip) {
    // The instance has to exist before the excluded id can be stored, and the id has to be stored
    // before the list is built from it.
    SetActive(true);
    UIGetReinforcePopup* p = GetInst();
    if (!p) return nullptr;
    p->_excludeEquip = excludeEquip;
    p->Initialize();
    return p;
}

void UIGetReinforcePopup::Initialize() {
    // items and listItems are parallel: the row at an index shows the entry at that index. Marking
    // and the break presentation both count on that, so the two are cleared and filled together.
    items.clear();
    listItems.clear();
    const qoTables* t = RPro::LT();
    if (t && t->ItemInfos)
        for (const auto& i : *t->ItemInfos)
            if (i && i->ItemID == 7400001) items.push_back({i, InvenMark::None});
    // The excluded piece is left out by unique id. Unlike in the inventory, the entries are not
    // sorted and stay in table order.
    if (t && t->InventoryItems)
        for (const auto& e : *t->InventoryItems)
            if (e && e->ID != _excludeEquip) items.push_back({InventoryEquipEntry(e), InvenMark::None});
    GameObject* grid = sv_Items.get();
    if (grid) {
        // Runs from the last child down because DestroyImmediate removes a child at once. Going
        // upwards, the remaining children would move down and every second one would be skipped.
        for (int32_t i = grid->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(grid->transform()->GetChild(i)->gameObject());
        for (size_t i = 0; i < items.size(); ++i)
            if (auto* row = UIListItem_Item::Make(grid->transform(), items[i].Item, true, "Reward  " + std::to_string(i + 1)))
                listItems.push_back(row);
        // The places are worked out after the last row is in, since they depend on all the
        // children.
        if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
    }
    // Clears the old selection at once, as it points to entries that have just been replaced.
    // Break mode then comes on a frame later, so the popup needs no press to start selecting.
    SetBreakMode(false);
    StartCoroutine(EnterBreakModeNextFrame());
}

engine::Routine UIGetReinforcePopup::EnterBreakModeNextFrame() {
    co_await engine::NextFrame{};
    SetBreakMode(true);
}

// The grid here holds a row for each entry, in view or not, so rows are reached by index. The
// total is written here as well, which is why selecting and deselecting do not set the label
// themselves.
void UIGetReinforcePopup::MarkRows() {
    for (size_t i = 0; i < listItems.size() && i < items.size(); ++i) {
        UIInventory_Popup_Pax::InventoryToggleType m = items[i].type;
        if (breakMode && items[i].Item->IsEquip())
            m = std::find(breakItems.begin(), breakItems.end(), items[i].Item) != breakItems.end() ? InvenMark::ToggleOnSelect
                                                                                                   : InvenMark::ToggleOnDeselct;
        listItems[i]->SetSelect(static_cast<UIListItem_Item::SelectMode>(m));
    }
    SetText(label_BreakPrice.get(), std::to_string(totalBreakPrice));
}

void UIGetReinforcePopup::SetBreakMode(bool on) {
    // Tested before anything changes, so a refused switch leaves the mode, the buttons and the
    // selection as they were.
    if (on && std::none_of(items.begin(), items.end(), [](const auto& e) { return e.Item->IsEquip(); })) {
        UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Nothing_Disassemble_Equipment"));
        return;
    }
    breakMode = on;
    Show(obj_UnBreakBtns.get(), !on);
    Show(obj_BreakBtns.get(), on);
    // Cleared on every accepted switch, on or off, together with the total so that the two cannot
    // drift apart.
    breakItems.clear();
    totalBreakPrice = 0;
    for (auto& e : items)
        if (e.Item->IsEquip()) e.type = on ? InvenMark::ToggleOnDeselct : InvenMark::None;
    MarkRows();
}

void UIGetReinforcePopup::OnSelect_BreakItem(const ItemPtr& item) {
    if (presenting) return MarkRows();
    // Each entry is taken once, which also lets OnClick_SimpleSelect run over pieces that are
    // already picked.
    if (!item || std::find(breakItems.begin(), breakItems.end(), item) != breakItems.end()) return;
    breakItems.push_back(item);
    totalBreakPrice += InventorySellPrice(*item);
    MarkRows();
}

void UIGetReinforcePopup::OnDeSelect_BreakItem(const ItemPtr& item) {
    if (presenting) return MarkRows();
    auto it = std::find(breakItems.begin(), breakItems.end(), item);
    if (it == breakItems.end()) return;
    // As in the inventory, the argument is used again after this erase and so must not refer to an
    // element of breakItems.
    breakItems.erase(it);
    totalBreakPrice -= InventorySellPrice(*item);
    MarkRows();
}

// Adds the Normal pieces to what is already picked. One piece picked by hand at 500 and two Normal
// ones at 100 give a question over 3 pieces and a total of 700.
void UIGetReinforcePopup::OnClick_SimpleSelect() {
    for (const auto& e : items) {
        if (!e.Item->IsEquip()) continue;
        const auto row = EquipmentDataBase::I().GetEquipmentData(e.Item->EquipmentItem->EquipmentID);
        if (row && row->Rarity == EUtil::Rarity::Normal) OnSelect_BreakItem(e.Item);
    }
    OnClick_BreakConfirm();
}

void UIGetReinforcePopup::OnClick_BreakConfirm() {
    InventoryAskBreak(*this);
}

void UIGetReinforcePopup::SendBreakItem() {
    InventorySendBreak(breakItems);
}

void UIGetReinforcePopup::ReInitialize(const std::string& desc) {
    StartCoroutine(BreakEffect(desc));
}

// The inventory's sequence with two differences: a pick without a row is logged as an error,
// because this grid builds rows for all entries, and the text ends in a message box.
engine::Routine UIGetReinforcePopup::BreakEffect(std::string desc) {
    presenting = true;
    SocketHooks::LoadingPopup(true, 30.0f);
    const auto fading = InventoryPickedRows(
        breakItems, items, [this](size_t i) -> GameObject* { return i < listItems.size() ? listItems[i]->gameObject() : nullptr; },
        true);
    co_await InventoryFadeRows(this, fading, breakEffect);
    presenting = false;
    // Destroys the rows and makes new ones, so it has to come after the fade that still uses them.
    // Break mode returns one frame later.
    Initialize();
    SocketHooks::LoadingPopup(false);
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES, desc, EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UIGetReinforcePopup::OnClick_Exit() {
    SetActive(false);
}

// ---- the extension popup ----------------------------------------------------------------------------

void UIInventoryExtendPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    InitSettting();
}

// Works out the offer once, when the popup starts. The buy button goes by these stored results, so
// money gained while the popup is open is not noticed.
void UIInventoryExtendPopup::InitSettting() {
    const qoTables* t = RPro::LT();
    const qoDB::User* u = t ? t->Userinfo.get() : nullptr;
    const int32_t count = u ? u->InventoryCount : 0;
    SetText(beforeCnt.get(), std::to_string(count));
    SetText(AfterCnt.get(), std::to_string(count + InventoryConfigInt("ADD_SLOT_INVENTORY_EXTEND")));
    // The price rows are looked up by step, so a player with 3 extensions gets the price of step
    // 4. Without user data it is step 1.
    const auto row = ItemListDatabase::I().GetInvenExtendData((u ? u->InventoryExtend : 0) + 1);
    // A missing price row offers nothing to buy rather than a free step.
    hasPrice = row.has_value();
    price = row ? row->cost : 0;
    // Holding exactly the price is enough. A row with a price of 0 can be bought with no gems,
    // while a missing row or user fails the test.
    isCostCheck = hasPrice && u && u->GetCurrencyTotalCount(CT::Gem) >= price;
    SetText(CostValue.get(), !hasPrice ? std::string("-")
                             : isCostCheck ? std::to_string(price)
                                           : base::CsFormat::Format("[ff0000]{0}[-]", price));
}

void UIInventoryExtendPopup::OnClick_Buy() {
    if (!hasPrice) {
        Debug::LogWarning("UIInventoryExtendPopup: no price row for the next extension step");
        return;
    }
    // Reached just when a price exists, so the store is offered for a lack of gems and not for a
    // missing row.
    if (!isCostCheck) {
        UIStoreGoPopup::SetActive(true, static_cast<EUtil::ItemAcquisitionTargetUI>(4),
                                  static_cast<EUtil::ItemAcquisitionTargetValue>(6));
        return;
    }
    // The popup closes at once without waiting for an answer, and also when there is no socket to
    // send on.
    if (SocketManager* m = LobbyNavigation::Socket()) EconomyRequests::SendInvenExtend(*m);
    SetActive(false);
}

void UIInventoryExtendPopup::OnClick_Exit() {
    SetActive(false);
}

// ---- the box opening popup --------------------------------------------------------------------------

UIItemUsePopup* UIItemUsePopup::Open(ItemPtr box) {
    if (!box) return nullptr;
    SetActive(true);
    UIItemUsePopup* p = GetInst();
    if (p) p->Initialize(std::move(box), InventoryConfigInt("ONETIME_BOX_OPEN_MAX"));
    return p;
}

// The stage number is what follows the first five digits of the id. For kingdom 3 and id 1030012
// the rest is "12" and the label "3-12". An id of five digits or fewer gives stage 0, and so does
// a rest that is no number.
std::string UIItemUsePopup::StageLabel(int32_t kingdom, int32_t stageId) {
    const std::string id = std::to_string(stageId);
    // Shorter ids carry no stage number.
    const int32_t stage = id.size() <= 5 ? 0 : base::CsFormat::ParseInt32(std::string_view(id).substr(5)).value_or(0);
    return base::CsFormat::Format("{0}-{1}", kingdom, stage);
}

bool UIItemUsePopup::IsTimeBox() const {
    return itemData && itemData->ItemType == EUtil::ItemType::TimeBox;
}

// Picks the slider of the half that Initialize shows for this kind of box, so the count sent is
// the one the player sees.
SliderBtnComponent* UIItemUsePopup::CurrentSlider() const {
    return IsTimeBox() ? slider_type2.get() : slider_type1.get();
}

// Open can call this on a popup that is already showing another box, so the old icon, reward lines
// and stage state are removed before the new ones are set.
void UIItemUsePopup::Initialize(ItemPtr data, int32_t maxCount) {
    itemData = std::move(data);
    if (!itemData) return;
    if (GameObject* holder = tr_Item.get())
        for (int32_t i = holder->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(holder->transform()->GetChild(i)->gameObject());
    // The icon is there to be looked at: its own button is switched off, so tapping it inside the
    // popup does nothing.
    if (UIListItem_Item* icon = UIListItem_Item::Make(tr_Item->transform(), itemData, true))
        if (icon->enterBtn) icon->enterBtn->gameObject()->SetActive(false);
    const bool time = IsTimeBox();
    Show(obj_Type1.get(), !time);
    Show(obj_Type2.get(), time);
    Show(obj_btnProbability.get(), !time);
    SetText(time ? label_ItemContent_type2.get() : label_ItemContent_type1.get(),
            qoLocalization::GetItemDesc(itemData->ItemType, itemData->ItemID));
    stagePossible = true;
    stageString.clear();
    useRewardList.clear();
    if (time) {
        if (GameObject* table = uTable.get())
            for (int32_t i = table->transform()->childCount() - 1; i >= 0; --i)
                engine::Object::DestroyImmediate(table->transform()->GetChild(i)->gameObject());
        const auto row = BoxDataBase::I().GetTimeBoxData(itemData->ItemID);
        const int32_t stageId = row ? row->stageId : 0;
        const qoTables* t = RPro::LT();
        const int32_t next = t && t->Userinfo ? t->Userinfo->nextNormalStoryPvEId : 0;
        // A stage of 0 means no condition. Otherwise it must lie before the player's next story
        // stage: with 1030005 next, a box for 1030004 opens and one for 1030005 stays locked.
        // Without user data the next stage is 0, so each box with a stage is locked.
        stagePossible = stageId == 0 || (stageId >= 1 && stageId < next);
        // The label stays empty when the stage is unknown, and OnClick_Use_Dis then shows no
        // notice.
        if (stageId > 0 && StoryDataBase::GetNormalStoryPvE(stageId))
            stageString = StageLabel(StoryDataBase::GetNormalStoryPvEtoKingdom(stageId), stageId);
        Show(btn_use.get(), stagePossible);
        Show(btn_use_Dis.get(), !stagePossible);
        const int32_t level = t && t->Userinfo ? t->Userinfo->AutoBattleLevel : 0;
        // The two reward lists belong together by index, so the loop stops at the end of the
        // shorter one. Without a box row it does not run.
        for (size_t i = 0; row && i < row->rewardItemTypes.size() && i < row->rewardItemIds.size(); ++i) {
            double sum = 0;
            for (const auto& r : AutoBattleDataBase::I().GetAutoBattleRewardDatasFromItemType(level, row->rewardItemTypes[i],
                                                                                               row->rewardItemIds[i]))
                sum += r.freeAmount;
            // Rounded down for one box, before the count comes in. A sum of 1.5 over a time of 5
            // is 7.5, so one box shows 7 and three show 21, not 22.
            const auto amount = static_cast<int64_t>(std::floor(sum * row->rewardItemTime));
            // Rewards that round down to nothing get no line: 0.2 over a time of 4 is 0.8 and is
            // left out.
            if (amount <= 0) continue;
            GameObject* line = Build::Child(uTable.get(), "ListItem_UseReward_" + std::to_string(i));
            Build::At(Build::Sprite(line, "uIcon", UnitFormulas::GetItemSprite(row->rewardItemTypes[i], row->rewardItemIds[i]),
                                    30, 30, 3),
                      {-30, 0, 0});
            // Keeps the amount of a single box with its label, so moving the slider just
            // multiplies and rewrites the text.
            useRewardList.push_back({amount, Build::At(Build::Label(line, "uCnt"), {25, 0, 0})});
        }
        // One row after another, not all at the table's origin.
        if (auto* grid = uTable ? uTable->GetComponent<engine::ui::UIGrid>() : nullptr) grid->Reposition();
    } else {
        Show(btn_use.get(), true);
        Show(btn_use_Dis.get(), false);
    }
    if (SliderBtnComponent* s = CurrentSlider()) {
        // A missing configuration value (-1) keeps the template's maximum; the template's
        // minimum stays and the count starts there.
        const int32_t max = maxCount < 0 ? -1 : static_cast<int32_t>(std::min<int64_t>(itemData->Count(), maxCount));
        engine::Ref<UIItemUsePopup> self(this);
        s->InitSlider(
            [self, time] {
                if (!self.get()) return;
                if (time)
                    self->ChangeSlider2();
                else
                    self->ChangeSlider();
            },
            max, -1, false, true);
    }
    // Writes the starting count without relying on the slider to report it. Should the slider have
    // done so already, the count text is the same and is not set again.
    if (time)
        ChangeSlider2();
    else
        ChangeSlider();
}

namespace {

void BoxSliderText(engine::ui::UILabel* label, const SliderBtnComponent* s) {
    if (!s) return;
    const std::string text = base::CsFormat::Format("{0} / {1}", s->SelectCount(), s->MaxCount());
    // The label is touched just when its text changes, so repeated reports of the same count cost
    // no update.
    if (label && label->text() != text) SetText(label, text);
}

}  // namespace

void UIItemUsePopup::ChangeSlider() {
    BoxSliderText(label_SliderCount_type1.get(), slider_type1.get());
}

// Time boxes also show what the chosen number of boxes gives, so the reward figures have to follow
// the count.
void UIItemUsePopup::ChangeSlider2() {
    BoxSliderText(label_SliderCount_type2.get(), slider_type2.get());
    SetTimeBoxRewardCount();
}

void UIItemUsePopup::SetTimeBoxRewardCount() {
    // Held in 64 bits so that the product below is too. An amount of 7 per box and a count of 3
    // give 21. Without a slider the count is 0 and so are the figures.
    const int64_t count = slider_type2 ? slider_type2->SelectCount() : 0;
    for (auto& r : useRewardList) SetText(r.uCnt.get(), CFunc::T(r.totalCnt * count, true));
}

void UIItemUsePopup::OnClick_Use() {
    // The box is tested first so that the check, which may put up a message of its own, does not
    // run without one. A full inventory ends the press here.
    if (!itemData || CFunc::GoTo_InventoryCheck()) return;
    const SliderBtnComponent* s = CurrentSlider();
    const int32_t count = s ? s->SelectCount() : 0;
    // A missing slider also counts as 0, so no request goes out for zero boxes.
    if (count <= 0) return;
    SocketManager* m = LobbyNavigation::Socket();
    if (!m) return;
    if (IsTimeBox())
        EconomyRequests::SendTimeBoxOpen(*m, itemData->ID, count);
    else
        EconomyRequests::SendBoxOpen(*m, itemData->ID, count);
}

// Explains the lock by naming the stage that is needed. Without a stage label there is nothing to
// name and the press has no effect.
void UIItemUsePopup::OnClick_Use_Dis() {
    if (IsTimeBox() && !stagePossible && !stageString.empty())
        UINotice_Popup::SetActive(true, base::CsFormat::Format(qoLocalization::Get("Txt_ItemInfo_Unlock"), stageString));
}

void UIItemUsePopup::OnClick_BtnProbability() {
    if (!itemData || IsTimeBox()) return;
    // The table is asked just when its instance exists. A missing table and a missing row both end
    // in the warning below.
    const auto row = BoxDataBase::HasInstance() ? BoxDataBase::I().GetBoxData(itemData->ItemID) : std::nullopt;
    if (!row) {
        Debug::LogWarning("UIItemUsePopup: no box row " + std::to_string(itemData->ItemID));
        return;
    }
    OpenProbabilityInfo(row->ratioInfo);
}

void UIItemUsePopup::OnClick_Exit() {
    SetActive(false);
}
