/*
 * Builds and drives three popups over owned equipment: a detail view, a lighter detail view that
 * can also browse plain data rows, and a list for equipping or swapping what a unit wears in one
 * slot. The build functions at the top create each widget tree once and store its handles; the
 * Initialize methods then fill those handles on every opening. Both detail views share
 * ItemDetailWidgets, whose Draw fills the common part before the popup adds its own icon, wearer
 * and buttons. Clicks on equip, swap and remove only send requests to the server. The screen is
 * redrawn later through the calls registered by name, such as "UIItemInfoPopup.ReInitialize",
 * which look the item up again in the player's tables.
 */
#include "screens/equipment/UIItemPopups.h"
#include "screens/equipment/EquipmentOpeners.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "base/CsFormat.h"
#include "state/Unitinfo.h"
#include "engine/ui/UIToggle.h"
#include "ui/framework/UINotice_Popup.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/shop/summon/UIProbabilityInfoPopup.h"
#include "state/SkillDescText.h"
#include "data/SkillCommonData.h"
#include "base/EnumNames.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIWidget.h"
#include "flow/Managers.h"
#include "net/ChatRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketRequests.h"
#include "screens/equipment/UIListItem_AddAbility.h"
#include "screens/equipment/UIListItem_InventoryEquip.h"
#include "screens/equipment/UIListItem_Inventory_Stat.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "sound/SoundManager.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UIScrollView3.h"
#include "engine/ui/UIScrollView.h"
#include "state/EquipmentItem.h"
#include "state/EquipmentTexts.h"
#include "state/RPro.h"
#include "state/UnitStat.h"
#include "state/qoTables.h"
#include "ui/widgets/UIListItem_Item.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

// The option rows each block of a detail popup holds.
constexpr int32_t kItemPopupOptionRows = 4;

using ItemPopupEquip = std::shared_ptr<qoDB::EquipmentItem>;

// Empties an icon holder before a new icon goes in. It counts down because DestroyImmediate takes
// a child out at once and moves the later ones forward: with three children it removes 2, 1, 0,
// where counting up would skip one.
void ItemPopupClearChildren(GameObject* parent) {
    if (!parent) return;
    for (int32_t i = parent->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(parent->transform()->GetChild(i)->gameObject());
}

// Turns a by-name call's argument into the player's own item through its unique "id", the field
// ItemPopupItemArgOf writes. The exact integer is preferred and the plain number is only the
// fallback, since a large id could lose digits as a floating number. Gives null when the argument,
// the field or the tables are missing, so callers test the result.
ItemPopupEquip ItemPopupItemOfArg(const SocketJSONObject::Ptr& arg) {
    qoTables* t = RPro::LT();
    if (!arg || !t) return nullptr;
    const auto id = arg->GetField("id");
    if (!id) return nullptr;
    return t->GetEquipmentItemFromUniqId(id->ExactInteger().value_or(static_cast<int64_t>(id->n())));
}

// The argument other screens are called with. "id" names the one owned item and "equipmentId" its
// kind, so two copies of the same equipment differ only in "id".
SocketJSONObject::Ptr ItemPopupItemArgOf(const qoDB::EquipmentItem& item) {
    auto arg = SocketJSONObject::obj();
    arg->AddField("id", item.ID);
    arg->AddField("equipmentId", item.EquipmentID);
    return arg;
}

// A missing argument or key reads as 0, so an optional flag such as "fromReply" counts as off when
// the caller leaves it out.
int32_t ItemPopupArgInt(const SocketJSONObject::Ptr& arg, std::string_view key) {
    const auto f = arg ? arg->GetField(key) : nullptr;
    return f ? static_cast<int32_t>(f->n()) : 0;
}

// The popups' window over a dimmed screen; the window takes the touches over it.
void ItemPopupWindow(GameObject& root) {
    // The dimmer goes at -2 and the window at -1, which leaves 0 and up for the contents, so
    // neither covers a label or button.
    UILayout::Dim(root, -2);
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 1000, 660, -1));
}

// Builds the part both detail popups have in common and leaves every handle in w. Buttons are left
// to the caller because they bind to methods of its own class, and some of them hang under objects
// made here, so this has to run before they are built.
void ItemPopupBuildDetail(GameObject& root, ItemDetailWidgets& w) {
    w.obj_BtnArrow = Build::Child(&root, "obj_BtnArrow");
    w.tr_ListItem = Build::At(Build::Child(&root, "tr_ListItem"), {-200, 150, 0});
    w.rarity = Build::At(Build::Child(&root, "rarity"), {0, 220, 0});
    // One frame for each rarity, all hidden and at the same place. The object names end in the
    // enum's own name, and Draw collects them again from the rarity parent through RarityObjsOf.
    for (EUtil::Rarity r : {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero, EUtil::Rarity::Legend})
        LobbyUi::Hidden(Build::Sprite(w.rarity.get(), "Rarity_" + base::EnumToString(r),
                                      "Frame_Name_" + base::EnumToString(r), 300, 34, 0)
                            ->gameObject());
    w.label_Name = Build::At(Build::Label(root, "label_Name"), {0, 220, 0});
    w.label_Ap = Build::At(Build::Label(root, "label_Ap"), {0, 180, 0});
    w.label_Hp = Build::At(Build::Label(root, "label_Hp"), {0, 150, 0});
    w.spr_IconGrade = Build::At(Build::Sprite(root, "spr_IconGrade", "", 90, 18, 2), {0, 120, 0});
    w.label_reinforce = Build::At(Build::Label(root, "label_reinforce"), {0, 90, 0});
    // Each figure with its caption before it.
    for (auto [name, key, y] : {std::tuple{"label_ApCaption", "Txt_Stat_AP", 180.0f}, std::tuple{"label_HpCaption", "Txt_Stat_HP", 150.0f},
                                std::tuple{"label_ReinforceCaption", "Txt_Level", 90.0f}})
        Build::At(Build::Label(root, name, qoLocalization::Get(key), 16), {-50, y, 0})->set_pivot(engine::ui::Pivot::Right);
    // Right of the figures, clear of the option lines below them.
    w.btn_share = LobbyUi::Hidden(Build::At(Build::Child(&root, "btn_share"), {300, 165, 0}));
    // The option block under the figures; an exclusive item's block adds its set below the options.
    w.obj_AddAbility = Build::At(Build::Child(&root, "obj_AddAbility"), {0, -10, 0});
    w.list_ability = Build::Child(w.obj_AddAbility.get(), "list_ability");
    w.label_NotAddAbility = Build::At(Build::Label(w.obj_AddAbility.get(), "label_NotAddAbility"), {0, -60, 0});
    // Stands at the same place as obj_AddAbility and starts hidden. Draw shows exactly one of the
    // two, so their contents may overlap without ever being seen together.
    w.obj_ExclusiveAddAbility = LobbyUi::Hidden(Build::At(Build::Child(&root, "obj_ExclusiveAddAbility"), {0, -10, 0}));
    w.list_ExclusiveAddAbility = Build::Child(w.obj_ExclusiveAddAbility.get(), "list_ExclusiveAddAbility");
    w.label_ExclusiveNotAddAbility =
        Build::At(Build::Label(w.obj_ExclusiveAddAbility.get(), "label_ExclusiveNotAddAbility"), {0, -60, 0});
    w.obj_ExclusiveLabel = LobbyUi::Hidden(Build::At(Build::Child(&root, "obj_ExclusiveLabel"), {200, 220, 0}));
    Build::Sprite(w.obj_ExclusiveLabel.get(), "spr_Exclusive", "Frame_Name_Exclusive", 120, 30, 1);
    // The set's widgets hang under the exclusive block, so they come and go with it and need no
    // switching of their own.
    GameObject* set = Build::At(Build::Child(w.obj_ExclusiveAddAbility.get(), "obj_SetEffect"), {0, -160, 0});
    w.toggle_SetEffect = Build::At(Build::Toggle(set, "toggle_SetEffect", 0, true, 120, 36), {-380, 60, 0});
    Build::Label(w.toggle_SetEffect->gameObject(), "label_SetEffect", qoLocalization::Get("Txt_Equip_SetEffect"), 16, 110)
        ->set_depth(3);
    w.tex_CharIcon = Build::At(Build::Texture(set, "tex_CharIcon", 60, 60, 2), {-380, 0, 0});
    w.label_ExclusiveName = Build::At(Build::Label(set, "label_ExclusiveName", "", 18, 400), {0, 60, 0});
    w.label_SetItemName0 = Build::At(Build::Label(set, "label_SetItemName0", "", 16, 200), {-120, 25, 0});
    w.label_SetItemName1 = Build::At(Build::Label(set, "label_SetItemName1", "", 16, 200), {120, 25, 0});
    w.label_SetItemDesc = Build::At(Build::Label(set, "label_SetItemDesc", "", 16, 600), {0, -20, 0});
    // Both blocks get their own four rows up front. Draw hands the rows of the block it shows to
    // SetEquipAddOptionUI, so nothing is created when the item changes.
    for (UIListItem_AddAbility* r : UIListItem_AddAbility::MakeRows(w.list_ability.get(), kItemPopupOptionRows))
        w.abilityRows.emplace_back(r);
    for (UIListItem_AddAbility* r :
         UIListItem_AddAbility::MakeRows(w.list_ExclusiveAddAbility.get(), kItemPopupOptionRows))
        w.exclusiveAbilityRows.emplace_back(r);
}

// A candidate row of the equip popup's recycling list: filled from its item each time it shows one.
void ItemPopupBuildEquipRow(GameObject& rowRoot) {
    GameObject* root = &rowRoot;
    auto* row = LobbyUi::RowRoot<UIListItem_EquipItem>(*root);
    // Carries the Index by which the list tells OnEquipRowUpdate which candidate this pooled row
    // now stands for.
    root->AddComponent<UIScrollView3Item>();
    // A finger on the row between its icon and button scrolls the list.
    GameObject* drag = Build::Widget(*root, "obj_Drag", 400, 66, 0)->gameObject();
    Build::Collider(drag);
    drag->AddComponent<engine::ui::UIDragScrollView>();
    // Icon, its figures, the stat comparison, then the button, along the row.
    row->tr_Item = Build::At(Build::Child(root, "tr_Item"), {-160, 0, 0});
    // The figures sit 12 above and 12 below the row's middle, and each caption hangs under its
    // figure's object so that it moves with it.
    row->obj_Ap = Build::At(Build::Child(root, "obj_Ap"), {-20, 12, 0});
    row->label_Ap = Build::Label(row->obj_Ap.get(), "label_Ap", "", 16);
    row->obj_Hp = Build::At(Build::Child(root, "obj_Hp"), {-20, -12, 0});
    row->label_Hp = Build::Label(row->obj_Hp.get(), "label_Hp", "", 16);
    // Each figure says what it is, as on the item's detail.
    for (auto [obj, name, key] : {std::tuple{row->obj_Ap.get(), "label_ApCaption", "Txt_Stat_AP"},
                                  std::tuple{row->obj_Hp.get(), "label_HpCaption", "Txt_Stat_HP"}})
        Build::At(Build::Label(obj, name, qoLocalization::Get(key), 14), {-20, 0, 0})->set_pivot(engine::ui::Pivot::Right);
    row->grid_Stat = Build::At(Build::Grid(*root, "grid_Stat", 100, 22, 1, engine::ui::UIGrid::Arrangement::Horizontal),
                               {80, 12, 0})
                         ->gameObject();
    // Equip and Change share one spot. UIListItem_EquipItem::Initialize shows one of them,
    // depending on whether somebody wears the item.
    row->btn_Equip = Build::At(Build::Button(*root, "btn_Equip", "Equip", row, &UIListItem_EquipItem::OnClick_Equip,
                                             100, 50),
                               {210, 0, 0})
                         ->gameObject();
    row->btn_EquipChange = Build::At(Build::Button(*root, "btn_EquipChange", "Change", row,
                                                   &UIListItem_EquipItem::OnClick_EquipChange, 100, 50),
                                     {210, 0, 0})
                               ->gameObject();
    // The wearer's portrait is a child of the Change button, so it disappears with the button when
    // nobody wears the item.
    row->tex_CharIcon = Build::At(Build::Texture(row->btn_EquipChange.get(), "tex_CharIcon", 40, 40), {-70, 0, 0});
}

void ItemPopupBuildEquipPopup(GameObject& root) {
    // Over the equipment detail, whose change button opens it; under the simple detail its rows open.
    auto* p = LobbyUi::PopupRoot<UIItemEquipPopup>(root, 725);
    ItemPopupWindow(root);
    p->tr_Item = Build::At(Build::Child(&root, "tr_Item"), {-300, 200, 0});
    p->obj_NoEquip = LobbyUi::Hidden(Build::Child(&root, "obj_NoEquip"));
    // An empty slot shows its empty frame where the worn item would stand.
    if (auto* frame = Build::Sprite(p->obj_NoEquip.get(), "spr_EmptySlot", "Frame_Empty", 80, 80, 2))
        Build::At(frame, {-300, 200, 0});
    p->spr_WeaponIcon = Build::At(Build::Sprite(root, "spr_WeaponIcon", "", 40, 40, 2), {-380, 200, 0});
    p->grid_CurrentStat = Build::At(Build::Grid(root, "grid_CurrentStat", 100, 24, 1), {-180, 215, 0})->gameObject();
    // The candidates scroll under the current item, a pool of rows refilled as they pass.
    auto* sv = Build::At(Build::ScrollView(root, "sv_EquipList", 720, 380, engine::ui::UIScrollView::Movement::Vertical, 726),
                         {0, -60, 0});
    // Cells are 400 by 70 and have to agree with ItemSize below, by which the list spaces its
    // rows. The offset of 155 puts the first row's upper edge at 155 + 35 = 190, which is half of
    // the view's height of 380.
    auto* grid = Build::At(Build::Grid(sv, "grid_EquipList", 400, 70), {0, 155, 0});
    auto* list = sv->gameObject()->AddComponent<UIScrollView3>();
    list->grid = grid;
    list->ItemSize = engine::Vector2(400, 70);
    p->sv_EquipList = list;
    p->obj_NoEquipList = LobbyUi::Hidden(Build::Child(&root, "obj_NoEquipList"));
    // Where the slot takes nothing held, the list says so.
    Build::Label(p->obj_NoEquipList.get(), "label_NoEquipList", qoLocalization::Get("Txt_No_List"), 22);
    // Make can give nothing. unitRow then stays empty, and Initialize skips the unit line.
    if (UIListItem_InventoryEquip* unit = UIListItem_InventoryEquip::Make(&root)) {
        unit->transform()->set_localPosition({200, 200, 0});
        p->unitRow = unit;
    }
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIItemEquipPopup::OnClick_Exit, 50, 50), {450, 300, 0});
}

void ItemPopupBuildInfoPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIItemInfoPopup>(root, 720);
    ItemPopupWindow(root);
    // Has to come before the buttons: the arrows, the share button and the exclusive "?" are built
    // under objects this call puts into p->w.
    ItemPopupBuildDetail(root, p->w);
    // The worn item's three actions in a row along the window's foot.
    p->btn_Disarm =
        Build::At(Build::Button(root, "btn_Disarm", "Remove", p, &UIItemInfoPopup::OnClick_Disarm), {-200, -250, 0})
            ->gameObject();
    p->btn_Reinforce = Build::At(Build::Button(root, "btn_Reinforce", "Reinforce", p, &UIItemInfoPopup::OnClick_Reinforce),
                                 {0, -250, 0})
                           ->gameObject();
    Build::At(Build::Button(root, "btn_Change", "Change", p, &UIItemInfoPopup::OnClick_Change), {200, -250, 0});
    // At the window's two sides, clear of the figures and the chances button.
    Build::At(Build::Button(p->w.obj_BtnArrow.get(), "btn_Right", ">", p, &UIItemInfoPopup::OnClick_Light, 50, 50), {470, 0, 0});
    // Both arrows hang under obj_BtnArrow, so Initialize switches the pair with a single Show. The
    // right one is bound to OnClick_Light, which asks for the next item.
    Build::At(Build::Button(p->w.obj_BtnArrow.get(), "btn_Left", "<", p, &UIItemInfoPopup::OnClick_Left, 50, 50), {-470, 0, 0});
    Build::Button(p->w.btn_share.get(), "btn_Sharing", "Share", p, &UIItemInfoPopup::OnClick_Sharing);
    Build::At(Build::Button(root, "btn_Tooltip", "?", p, &UIItemInfoPopup::OnClick_Tooltip, 40, 40), {420, -10, 0});
    // This "?" belongs to the exclusive block and is seen only with it, while the "?" above hangs
    // on the root and stays for every item.
    Build::At(Build::Button(p->w.obj_ExclusiveAddAbility.get(), "btn_ExclusiveTooltip", "?", p,
                            &UIItemInfoPopup::OnClick_ExclusiveTootlip, 40, 40),
              {420, -100, 0});
    // The wearer's portrait under the item's picture.
    p->obj_UsingChar = LobbyUi::Hidden(Build::At(Build::Child(&root, "obj_UsingChar")->transform(), {-200, 50, 0})->gameObject());
    p->tex_UsingCharIcon = Build::Texture(p->obj_UsingChar.get(), "tex_UsingCharIcon", 60, 60);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIItemInfoPopup::OnClick_Exit, 50, 50), {450, 300, 0});
}

void ItemPopupBuildSimplePopup(GameObject& root) {
    // Opened at 730, above the detail popup's 720 and the equip popup's 725, so a row's detail can
    // appear over the list it was opened from.
    auto* p = LobbyUi::PopupRoot<UIItemInfoPopup_Simple>(root, 730);
    ItemPopupWindow(root);
    ItemPopupBuildDetail(root, p->w);
    // At the window's two sides, clear of the figures and the chances button.
    Build::At(Build::Button(p->w.obj_BtnArrow.get(), "btn_Right", ">", p, &UIItemInfoPopup_Simple::OnClick_Right, 50, 50), {470, 0, 0});
    Build::At(Build::Button(p->w.obj_BtnArrow.get(), "btn_Left", "<", p, &UIItemInfoPopup_Simple::OnClick_Left, 50, 50), {-470, 0, 0});
    Build::Button(p->w.btn_share.get(), "btn_Sharing", "Share", p, &UIItemInfoPopup_Simple::OnClick_Sharing);
    Build::At(Build::Button(root, "btn_Tooltip", "?", p, &UIItemInfoPopup_Simple::OnClick_Tooltip, 40, 40),
              {420, -10, 0});
    Build::At(Build::Button(p->w.obj_ExclusiveAddAbility.get(), "btn_ExclusiveTooltip", "?", p,
                            &UIItemInfoPopup_Simple::OnClick_ExclusiveTootlip, 40, 40),
              {420, -100, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIItemInfoPopup_Simple::OnClick_Exit, 50, 50), {450, 300, 0});
}

// Does nothing without an item or a connection, so both popups can pass their data on unchecked.
void ItemPopupShareToChat(const ItemPopupEquip& item) {
    SocketManager* socket = LobbyNavigation::Socket();
    if (item && socket) ChatRequests::SendChaLinkItem(*socket, *item);
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIItemEquipPopup, ItemPopupBuildEquipPopup);
// The path has to match the "listitem" and "ListItem_ItemEquip" that SetEquipList passes to
// SetPrefab, otherwise the list finds no row to copy.
TOV_UI_BUILTIN_TEMPLATE(ListItem_ItemEquip, "listitem/ListItem_ItemEquip", ItemPopupBuildEquipRow);
TOV_UI_POPUP_TEMPLATE(UIItemInfoPopup, ItemPopupBuildInfoPopup);
TOV_UI_POPUP_TEMPLATE(UIItemInfoPopup_Simple, ItemPopupBuildSimplePopup);
TOV_CONTENT_SCREEN("UIItemEquipPopup", [] { return UIItemEquipPopup::GetActive(); });
TOV_CONTENT_SCREEN("UIItemInfoPopup", [] { return UIItemInfoPopup::GetActive(); });
TOV_CONTENT_CALL("UIItemEquipPopup.Close", [](const SocketJSONObject::Ptr&) { UIItemEquipPopup::SetActive(false); });
TOV_CONTENT_CALL("UIItemInfoPopup.Close", [](const SocketJSONObject::Ptr&) { UIItemInfoPopup::SetActive(false); });
// The break reply (the player's items already updated): a shown item that is gone was broken.
TOV_CONTENT_CALL("UIItemInfoPopup.CloseIfBroken", [](const SocketJSONObject::Ptr&) {
    UIItemInfoPopup* p = UIItemInfoPopup::GetInst();
    qoTables* t = RPro::LT();
    if (p && p->data && t && !t->GetEquipmentItemFromUniqId(p->data->ID)) UIItemInfoPopup::SetActive(false);
});
TOV_CONTENT_CALL("UIItemInfoPopup.AddInventoryBreakitem", [](const SocketJSONObject::Ptr&) {
    if (UIItemInfoPopup* p = UIItemInfoPopup::GetInst()) p->AddInventoryBreakitem();
});
// Fills the popup with an owned item, without arrows or share button. An id the player does not
// own leaves it as it is. Unlike Open, this call does not activate the popup itself.
TOV_CONTENT_CALL("UIItemInfoPopup.Initialize", [](const SocketJSONObject::Ptr& arg) {
    UIItemInfoPopup* p = UIItemInfoPopup::GetInst();
    if (ItemPopupEquip item = ItemPopupItemOfArg(arg); p && item) p->Initialize(item, false, false);
});
// Without an argument (equip and swap replies): the shown item, its wearer read again.
TOV_CONTENT_CALL("UIItemInfoPopup.ReInitialize", [](const SocketJSONObject::Ptr& arg) {
    UIItemInfoPopup* p = UIItemInfoPopup::GetInst();
    if (!p) return;
    // Without an argument the item stays the same but its wearer may have changed.
    // ResetEquipUnitId has to come first, because Initialize asks GetUnitID again and would
    // otherwise draw the wearer remembered from before the reply.
    if (!arg) {
        if (!p->data) return;
        p->data->ResetEquipUnitId();
        return p->ReInitialize(p->data, false);
    }
    // With "fromReply" at 1 the item is drawn only if it is the one already shown; without it the
    // popup moves to the given item.
    if (ItemPopupEquip item = ItemPopupItemOfArg(arg)) p->ReInitialize(item, ItemPopupArgInt(arg, "fromReply") == 1);
});

// ---- equip row ---------------------------------------------------------------------------------------

int32_t UIListItem_EquipItem::EquipID() const {
    return _data ? _data->EquipmentID : 0;
}

// Runs again each time a recycled row takes on another candidate, so the icon left by the previous
// one is destroyed before the new one is made. The second parameter is not used.
void UIListItem_EquipItem::Initialize(std::shared_ptr<qoDB::EquipmentItem> data, int32_t) {
    _data = std::move(data);
    if (!_data) return;
    if (GameObject* holder = tr_Item.get()) {
        ItemPopupClearChildren(holder);
        UIListItem_Item::Make(holder->transform(), _data, false);
    }
    const auto [ap, hp] = EquipStatTexts::Row(*_data);
    SetText(label_Ap.get(), ap);
    SetText(label_Hp.get(), hp);
    // A wearer of 0 means nobody has the item on, so it can be equipped directly. With any other
    // number it has to be swapped with that unit, whose portrait is then drawn beside the button.
    const int32_t wearer = _data->GetUnitID();
    Show(btn_Equip.get(), wearer == 0);
    Show(btn_EquipChange.get(), wearer != 0);
    if (wearer != 0) UnitIconWidgets::SetPortraitIcon(tex_CharIcon.get(), wearer, false);
}

// The row knows only its item. The popup holds the unit, the slot and the worn item that the
// request needs, so the click is passed on, and only while the popup is active.
void UIListItem_EquipItem::OnClick_Equip() {
    if (UIItemEquipPopup::GetActive()) UIItemEquipPopup::GetInst()->OnClick_EquipItem(_data);
}

void UIListItem_EquipItem::OnClick_EquipChange() {
    if (UIItemEquipPopup::GetActive()) UIItemEquipPopup::GetInst()->OnClick_EquipSwapChange(_data);
}

// ---- equip and swap popup ------------------------------------------------------------------------------

UIItemEquipPopup* UIItemEquipPopup::Open(EquipPtr current, int32_t unitID, EUtil::EquipmentType type) {
    // Activation comes before GetInst and filling. The result is null when there is no instance to
    // fill.
    SetActive(true);
    UIItemEquipPopup* p = GetInst();
    if (p) p->Initialize(std::move(current), unitID, type);
    return p;
}

// Weapons and every type without a case of its own get the weapon icon. That includes None, which
// OnClick_Change passes when the item's data row is missing.
const char* UIItemEquipPopup::SlotIcon(EUtil::EquipmentType type) {
    switch (type) {
        case EUtil::EquipmentType::Defense: return "Icon_C_Armor";
        case EUtil::EquipmentType::Accessory1: return "Icon_Ring";
        case EUtil::EquipmentType::Accessory2: return "Icon_Necklace";
        default: return "Icon_C_Weapon";
    }
}

// Gathers what the slot could take: the player's inventory items first, then the items
// GetChangePossibleEquipItems offers for a swap.
std::vector<UIItemEquipPopup::EquipPtr> UIItemEquipPopup::Candidates(int32_t unitID, EUtil::EquipmentType type) {
    qoTables* t = RPro::LT();
    if (!t) return {};
    std::vector<EquipPtr> out = t->GetInventoryItems(unitID, type);
    for (auto& worn : t->GetChangePossibleEquipItems(unitID, type)) out.push_back(std::move(worn));
    // Nulls have to go before the sort, because its comparison reads EquipmentID from both sides.
    out.erase(std::remove(out.begin(), out.end(), nullptr), out.end());
    // Higher EquipmentID first. The sort is stable, so equal ids keep the order above: inventory
    // ids 30 and 10 with swap ids 30 and 20 give 30 (inventory), 30 (swap), 20, 10.
    std::stable_sort(out.begin(), out.end(),
                     [](const EquipPtr& a, const EquipPtr& b) { return a->EquipmentID > b->EquipmentID; });
    return out;
}

// Builds the two records of one equip request: the first takes the current item off (flag false),
// the second puts the chosen one on (flag true). There are always two; if the slot was empty, the
// first stays a default record.
EconomyRequests::EquipInfos UIItemEquipPopup::EquipRecords(const EquipPtr& current, const EquipPtr& chosen,
                                                           int32_t unitID) {
    EconomyRequests::EquipInfos infos(2);
    if (current) infos[0] = EconomyRequests::SendEquipInfo(current->ID, current->EquipmentID, unitID, false, 0, false);
    if (chosen) infos[1] = EconomyRequests::SendEquipInfo(chosen->ID, chosen->EquipmentID, unitID, true, 0, false);
    return infos;
}

// The three fields are stored before anything is drawn, because SetEquipList looks up candidates
// by unit and type, and each row compares itself with _currentEquipData.
void UIItemEquipPopup::Initialize(EquipPtr data, int32_t unitID, EUtil::EquipmentType type) {
    _currentEquipData = std::move(data);
    _unitID = unitID;
    _type = type;
    SetEquipItem(_currentEquipData);
    SetEquipList();
    if (UIListItem_InventoryEquip* unit = unitRow.get()) unit->SetInventoryEquipInfo(UnitStat::GetUnitInfo_(unitID));
    if (engine::ui::UISprite* icon = spr_WeaponIcon.get()) icon->set_spriteName(SlotIcon(type));
}

// Keeps the unit and slot but reads the worn item again, so that after an equip the header, the
// candidates and their comparisons all start from the new item.
void UIItemEquipPopup::ReInitialize() {
    Initialize(UnitStat::GetUnitEquipment(_type, _unitID), _unitID, _type);
}

// A null item means the slot is empty: the frame shows, the icon holder stays empty and the old
// stat rows are removed. The worn item's stats are listed without a comparison, since it is the
// one the candidates are measured against.
void UIItemEquipPopup::SetEquipItem(const EquipPtr& item) {
    ItemPopupClearChildren(tr_Item.get());
    Show(obj_NoEquip.get(), !item);
    if (item && tr_Item) UIListItem_Item::Make(tr_Item->transform(), item, false);
    if (GameObject* grid = grid_CurrentStat.get()) {
        if (item)
            EquipStatRows::SetEquipItemStatObj(item->EquipmentID, grid, false, 0);
        else
            Util::UI::DestoryChildren(grid->transform());
    }
}

void UIItemEquipPopup::SetEquipList() {
    // Has to be filled before the list is touched, since the list's row updates read items by
    // index.
    items = Candidates(_unitID, _type);
    if (UIScrollView3* list = sv_EquipList.get()) {
        const auto count = static_cast<int32_t>(items.size());
        // An empty RowTemplate marks the first use: only then are the row prefab and the update
        // callback set. Later calls change the count alone, so the pool and its callback stay in
        // use.
        if (list->RowTemplate.empty()) {
            list->SetPrefab("listitem", "ListItem_ItemEquip");
            // The list keeps the callback for its whole life. Holding a Ref and testing it on each
            // call keeps a late row update from reaching a popup that is gone.
            engine::Ref<UIItemEquipPopup> self(this);
            list->Initialize(count, [self](UIScrollView3Item* row) {
                if (UIItemEquipPopup* p = self.get()) p->OnEquipRowUpdate(row);
            });
        } else {
            list->SetTotalSize(count);
        }
        list->ResetPosition();
    }
    Show(obj_NoEquipList.get(), items.empty());
    // Collected here as well as in the row updates, because with no candidates there may be no
    // update to clear the previous rows.
    CollectRows();
}

void UIItemEquipPopup::OnEquipRowUpdate(UIScrollView3Item* cell) {
    // A pooled cell may have no place yet (negative index) or still carry one from a longer list.
    // With 3 candidates, an index of 5 is turned away here instead of reading past the end.
    if (!cell || cell->Index < 0 || static_cast<size_t>(cell->Index) >= items.size()) return;
    const EquipPtr& item = items[static_cast<size_t>(cell->Index)];
    GameObject* obj = cell->gameObject();
    obj->set_name("ListItem_ItemEquip_" + std::to_string(item ? item->ID : 0));
    auto* row = obj->GetComponent<UIListItem_EquipItem>();
    if (!row) return;
    row->Initialize(item, _unitID);
    // The candidate's stats against the worn item's: the difference a change makes.
    if (item)
        EquipStatRows::SetEquipItemStatObj(item->EquipmentID, row->grid_Stat.get(), _currentEquipData != nullptr,
                                           _currentEquipData ? _currentEquipData->EquipmentID : 0);
    // Each update may move a cell to another index, so the collected rows are rebuilt rather than
    // patched.
    CollectRows();
}

// Rebuilds rows as the visible rows from top to bottom. The pool's own order says nothing about
// position once cells have been recycled: cells at indexes 7, 3 and 4 come out as 3, 4, 7.
// Inactive cells and those with an index outside items are left out.
void UIItemEquipPopup::CollectRows() {
    rows.clear();
    const UIScrollView3* list = sv_EquipList.get();
    if (!list) return;
    std::vector<std::pair<int32_t, UIListItem_EquipItem*>> shown;
    for (const auto& cell : list->items)
        if (UIScrollView3Item* c = cell.get(); c && c->gameObject()->activeSelf() && c->Index >= 0 &&
                                               static_cast<size_t>(c->Index) < items.size())
            if (auto* row = c->GetComponent<UIListItem_EquipItem>()) shown.emplace_back(c->Index, row);
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, row] : shown) rows.push_back(row);
}

namespace {

void ItemPopupClickSound() {
    if (Managers::IsInstance())
        if (SoundManager* sound = Managers::I()->Sound()) sound->PlaySound("CLICK_skill", UIHud_Lobby::SoundSource());
}

}  // namespace

// Remembers the choice and sends the take-off and put-on records together, so the server gets the
// exchange as one request. Nothing on screen changes here.
void UIItemEquipPopup::OnClick_EquipItem(EquipPtr equipItem) {
    ItemPopupClickSound();
    if (!equipItem) return;
    changeEquipData = equipItem;
    if (SocketManager* socket = LobbyNavigation::Socket())
        EconomyRequests::SendSetEquip(*socket, EquipRecords(_currentEquipData, equipItem, _unitID));
}

// A swap needs a unit on both sides, so an item nobody wears or a popup without a unit stops here.
// The request names the slot, this unit, the other wearer and both items; this unit's own item may
// be null when its slot is empty.
void UIItemEquipPopup::OnClick_EquipSwapChange(EquipPtr equipItem) {
    ItemPopupClickSound();
    if (!equipItem || equipItem->GetUnitID() == 0 || _unitID == 0) return;
    if (SocketManager* socket = LobbyNavigation::Socket())
        EconomyRequests::SendSwapEquip(*socket, static_cast<int32_t>(_type), _unitID, equipItem->GetUnitID(),
                                       _currentEquipData, equipItem);
}

void UIItemEquipPopup::OnClick_Exit() {
    SetActive(false);
}

// ---- detail popups ---------------------------------------------------------------------------------------

std::string ItemDetailWidgets::SetEffectText(const EquipmentSetSkillData& set, int32_t level, qoDB::BattleMode mode) {
    const auto skill = CommonModel::SkillCommonData::Create(set.SetSkillID, level, 0, 0, mode);
    return skill ? SkillDescText::GetSkillDescSimple(*skill, false, ::GameMode::None) : std::string();
}

// The chances belong to the equipment's data row, not to the owned copy, so the item is only used
// to find that row. Without an item or a row nothing opens.
void ItemDetailWidgets::OnClick_Tooltip(const qoDB::EquipmentItem* item) const {
    const auto row = item ? EquipmentDataBase::I().GetEquipmentData(item->EquipmentID) : std::nullopt;
    if (row) UIProbabilityInfoPopup::Open(row->ratioInfo, UIProbabilityInfoPopup::ProbabilityInfoType::EquipOption);
}

void ItemDetailWidgets::OnClick_ExclusiveTootlip() {
    // Not open yet: the empty notice says it is coming.
    UINotice_Popup::SetActive(true, std::string_view{});
}

// Fills the part both detail popups share. Without a data row it logs and leaves the widgets as
// they were. An empty setLevel keeps the current set description. The icon holder is emptied last,
// so callers have to make their icon after this call or it would be destroyed.
void ItemDetailWidgets::Draw(const qoDB::EquipmentItem& item, std::optional<int32_t> setLevel) {
    const auto row = EquipmentDataBase::I().GetEquipmentData(item.EquipmentID);
    if (!row) {
        Debug::LogError("equipment row missing for item " + std::to_string(item.EquipmentID));
        return;
    }
    SetText(label_Name.get(), qoLocalization::Get(row->NameID));
    SetText(label_reinforce.get(), EquipStatTexts::Reinforce(*row));
    // UnitCondition is 0 for equipment any unit may wear; otherwise it is the unit the item is
    // reserved for, and the same number picks the portrait further down.
    const bool exclusive = row->UnitCondition != 0;
    Show(obj_AddAbility.get(), !exclusive);
    Show(obj_ExclusiveAddAbility.get(), exclusive);
    UnitIconWidgets::SetEquipmentRarity(exclusive, UnitIconWidgets::RarityObjsOf(rarity.get()), row->Rarity,
                                        obj_ExclusiveLabel.get());
    // Grade 0 has no star picture, so the sprite is hidden instead. Grade 3 becomes
    // "Icon_GradeGage_03"; the fixed 0 in the name fits grades of one digit.
    if (engine::ui::UISprite* stars = spr_IconGrade.get()) {
        stars->gameObject()->SetActive(item.grade > 0);
        if (item.grade > 0) stars->set_spriteName("Icon_GradeGage_0" + std::to_string(item.grade));
    }
    // One option row per option kind the item carries; a grade above the option count is logged.
    if (static_cast<size_t>(std::max(item.grade, 0)) > item.option.size())
        Debug::LogWarning("equipment item " + std::to_string(item.ID) + " has fewer options than its grade");
    std::vector<UIListItem_AddAbility*> rows;
    for (const auto& r : exclusive ? exclusiveAbilityRows : abilityRows) rows.push_back(r.get());
    UIListItem_AddAbility::SetEquipAddOptionUI(item, rows, true,
                                               (exclusive ? label_ExclusiveNotAddAbility : label_NotAddAbility).get());
    if (exclusive) {
        if (engine::ui::UIToggle* tab = toggle_SetEffect.get()) tab->Set(true, true);
        if (const auto set = EquipmentDataBase::I().GetEquipmentSetSkillData(row->SetSkillInfoID)) {
            SetText(label_SetItemName0.get(), qoLocalization::Get(set->AttackEquipmentNameID));
            SetText(label_SetItemName1.get(), qoLocalization::Get(set->DefenseEquipmentNameID));
            // Grey until the wearer's own worn set items light them.
            for (auto* name : {label_SetItemName0.get(), label_SetItemName1.get()})
                if (name) name->set_color(engine::Color::gray());
            // An empty DescID gives an empty label without asking the localization for an empty
            // key.
            SetText(label_ExclusiveName.get(), set->DescID.empty() ? std::string() : qoLocalization::Get(set->DescID));
            UnitIconWidgets::SetPortraitIcon(tex_CharIcon.get(), row->UnitCondition, false);
            if (setLevel) SetText(label_SetItemDesc.get(), SetEffectText(*set, *setLevel, row->GetBattleMode()));
        }
    }
    const auto [ap, hp] = EquipStatTexts::Detail(item);
    SetText(label_Ap.get(), ap);
    SetText(label_Hp.get(), hp);
    ItemPopupClearChildren(tr_ListItem.get());
}

UIItemInfoPopup* UIItemInfoPopup::Open(EquipPtr item, bool arrow, bool share) {
    SetActive(true);
    UIItemInfoPopup* p = GetInst();
    if (p) p->Initialize(std::move(item), arrow, share);
    return p;
}

// A null item is ignored and the popup keeps what it shows. The arrow and share choices are stored
// because ReInitialize repeats them when a reply has the same popup drawn again.
void UIItemInfoPopup::Initialize(EquipPtr item, bool arrow, bool share) {
    if (!item) return;
    data = std::move(item);
    isArrow = arrow;
    isShare = share;
    Show(w.obj_BtnArrow.get(), isArrow);
    const int32_t wearer = data->GetUnitID();
    // The set skill at the wearer's grade; without a wearer the set text stays as it was.
    const auto unit = wearer != 0 ? UnitStat::GetUnitInfo_(wearer) : nullptr;
    // The level has three cases: a wearer of grade 5 gives 5, a wearer whose unit record is not
    // found gives 0, and no wearer gives an empty value.
    w.Draw(*data, wearer != 0 ? std::optional<int32_t>(unit ? unit->Grade : 0) : std::nullopt);
    // Has to follow Draw, which turns both set names grey; called earlier, its colours would be
    // overwritten.
    if (unit) LightWornSetItems(*data, *unit);
    if (w.tr_ListItem)
        if (UIListItem_Item* icon = UIListItem_Item::Make(w.tr_ListItem->transform(), data, false))
            icon->SetEquip(wearer != 0);
    Show(obj_UsingChar.get(), wearer != 0);
    if (wearer != 0) UnitIconWidgets::SetPortraitIcon(tex_UsingCharIcon.get(), wearer, false);
    Show(w.btn_share.get(), isShare);
}

// Colours the two set names by what the wearer has on in the shown item's battle mode. Attack and
// Accessory1 items set the first name, all other types the second; white stands for a worn item
// reserved for a unit, grey for an ordinary one. Equipment without a UnitCondition has no set
// block and returns early.
void UIItemInfoPopup::LightWornSetItems(const qoDB::EquipmentItem& item, const qoDB::Unitinfo& wearer) {
    const auto row = EquipmentDataBase::I().GetEquipmentData(item.EquipmentID);
    if (!row || row->UnitCondition == 0) return;
    const auto worn = wearer.GetMyEquipmentItems(row->GetBattleMode());
    if (!worn) return;
    for (const auto& e : *worn) {
        const auto own = e ? EquipmentDataBase::I().GetEquipmentData(e->EquipmentID) : std::nullopt;
        if (!own) continue;
        const bool first = own->Type == EUtil::EquipmentType::Attack || own->Type == EUtil::EquipmentType::Accessory1;
        if (engine::ui::UILabel* name = (first ? w.label_SetItemName0 : w.label_SetItemName1).get())
            name->set_color(own->UnitCondition != 0 ? engine::Color::white() : engine::Color::gray());
    }
}

// Keeps the arrow and share settings of the last Initialize. A server reply redraws only its own
// item: with item 12 on screen, a reply about item 15 is ignored and does not replace what the
// player is looking at. Other callers may change the item.
void UIItemInfoPopup::ReInitialize(EquipPtr item, bool isPacket) {
    if (!item) return;
    if (!isPacket || (data && item->ID == data->ID)) Initialize(std::move(item), isArrow, isShare);
}

void UIItemInfoPopup::OnClick_Exit() {
    SetActive(false);
}

void UIItemInfoPopup::OnClick_Disarm() {
    if (!data) return;
    const int32_t wearer = data->GetUnitID();
    if (wearer == 0) return SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Alarm_NoEquip"));
    if (Managers::IsInstance())
        if (SoundManager* sound = Managers::I()->Sound()) sound->PlaySound("CLICK_skill", UIHud_Lobby::SoundSource());
    // One record with the flag false: the item comes off and nothing takes its place.
    EconomyRequests::EquipInfos infos{EconomyRequests::SendEquipInfo(data->ID, data->EquipmentID, wearer, false, 0, false)};
    if (SocketManager* socket = LobbyNavigation::Socket()) EconomyRequests::SendSetEquip(*socket, infos);
    // Over the unit list or the unit's info popup the detail closes right after the request.
    // Opened from elsewhere it stays, and "UIItemInfoPopup.ReInitialize" can draw it again without
    // the wearer.
    if (BattleContentHooks::IsOpen("UIUnitListPopup") || BattleContentHooks::IsOpen("UIChInfoShowPopup"))
        SetActive(false);
}

void UIItemInfoPopup::OnClick_Reinforce() {
    if (data) BattleContentHooks::Screen("UIEquipment.Initialize", ItemPopupItemArgOf(*data));
}

// Opens the equip popup for the wearer's slot. An item nobody wears has no unit whose slot could
// be changed, so it ends in the notice. The slot comes from the data row's type.
void UIItemInfoPopup::OnClick_Change() {
    if (!data) return;
    const int32_t wearer = data->GetUnitID();
    if (wearer == 0) return SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Alarm_NoEquip"));
    const auto row = EquipmentDataBase::I().GetEquipmentData(data->EquipmentID);
    UIItemEquipPopup::Open(data, wearer, row ? row->Type : EUtil::EquipmentType::None);
}

// The popup only reports its current item; the inventory keeps the break list. Nothing is sent
// while the inventory is closed, and with no item shown the argument is null.
void UIItemInfoPopup::AddInventoryBreakitem() {
    if (BattleContentHooks::IsOpen("UIInventory_Popup_Pax"))
        BattleContentHooks::Screen("UIInventory_Popup_Pax.AddOneEquipBreakItem", data ? ItemPopupItemArgOf(*data) : nullptr);
}

// The right arrow. This popup holds no list of its own, so it tells the inventory which item is
// shown and leaves the choice of the next one to it.
void UIItemInfoPopup::OnClick_Light() {
    if (BattleContentHooks::IsOpen("UIInventory_Popup_Pax"))
        BattleContentHooks::Screen("UIInventory_Popup_Pax.GetNextEquipmentItem", data ? ItemPopupItemArgOf(*data) : nullptr);
}

// The left arrow, the counterpart of OnClick_Light, asking for the previous item.
void UIItemInfoPopup::OnClick_Left() {
    if (BattleContentHooks::IsOpen("UIInventory_Popup_Pax"))
        BattleContentHooks::Screen("UIInventory_Popup_Pax.GetPrevEquipmentItem", data ? ItemPopupItemArgOf(*data) : nullptr);
}

void UIItemInfoPopup::OnClick_Sharing() {
    ItemPopupShareToChat(data);
}

UIItemInfoPopup_Simple* UIItemInfoPopup_Simple::Open(EquipPtr item, bool isShare) {
    SetActive(true);
    UIItemInfoPopup_Simple* p = GetInst();
    // The -1 fills the unit parameter, which Initialize ignores: the simple view never shows a
    // wearer.
    if (p) p->Initialize(std::move(item), -1, isShare);
    return p;
}

// Shows equipment from its data row, without the player having to own it. With rows given, the
// arrows walk through them; without, they are hidden.
UIItemInfoPopup_Simple* UIItemInfoPopup_Simple::OpenRow(const std::optional<EquipmentData>& row,
                                                        std::optional<std::vector<EquipmentData>> rows,
                                                        bool isShare) {
    SetActive(true);
    UIItemInfoPopup_Simple* p = GetInst();
    if (p) p->Initialize(row, std::move(rows), isShare);
    return p;
}

// The index one step away, wrapping at both ends. With 5 rows, stepping -1 from 0 gives (-1 % 5 +
// 5) % 5 = 4, and stepping 1 from 4 gives 0. The added n is needed because % keeps the minus sign
// in C++, and the sum is signed so that -1 can exist at all. An id not in the rows counts as index
// 0.
size_t UIItemInfoPopup_Simple::BrowseIndex(const std::vector<EquipmentData>& rows, int32_t id, int step) {
    if (rows.empty()) return 0;
    const auto it = std::find_if(rows.begin(), rows.end(), [id](const EquipmentData& r) { return r.ID == id; });
    const auto n = static_cast<int64_t>(rows.size());
    const int64_t at = it == rows.end() ? 0 : it - rows.begin();
    return static_cast<size_t>(((at + step) % n + n) % n);
}

// The owned item form. It hides the arrows, and passes Draw a level of 0 even for a worn item, so
// the set description is always rewritten and never left over from an earlier one.
void UIItemInfoPopup_Simple::Initialize(EquipPtr item, int32_t, bool isShare) {
    if (!item) return;
    data = std::move(item);
    unitID = -1;
    Show(w.obj_BtnArrow.get(), false);
    w.Draw(*data, 0);
    if (w.tr_ListItem) UIListItem_Item::Make(w.tr_ListItem->transform(), data, false);
    Show(w.btn_share.get(), isShare);
}

void UIItemInfoPopup_Simple::Initialize(const std::optional<EquipmentData>& row,
                                        std::optional<std::vector<EquipmentData>> rows, bool isShare) {
    if (!row) return;
    // Draw and the icon both need an item, so a temporary one is made from the row. It carries the
    // equipment's id and no wearer, and stands for nothing in the player's tables.
    data = std::make_shared<qoDB::EquipmentItem>();
    data->EquipmentID = row->ID;
    data->equipUnitId = 0;
    unitID = -1;
    _equipList = std::move(rows);
    // The place in the list is remembered by id, and BrowseIndex finds it again at each arrow
    // press.
    _equipID = row->ID;
    // Tests whether a list was given, not whether it has rows; with an empty one the arrows show
    // but their clicks return at once.
    Show(w.obj_BtnArrow.get(), _equipList.has_value());
    w.Draw(*data, 0);
    if (w.tr_ListItem) UIListItem_Item::Make(w.tr_ListItem->transform(), data, false);
    Show(w.btn_share.get(), isShare);
}

void UIItemInfoPopup_Simple::OnClick_Left() {
    if (!_equipList || _equipList->empty()) return;
    // next is a copy, so it does not depend on _equipList, which Initialize replaces while showing
    // it. The list is also passed by value and moved back in, so browsing can go on from the new
    // row.
    const EquipmentData next = (*_equipList)[BrowseIndex(*_equipList, _equipID, -1)];
    Initialize(next, _equipList, false);
}

void UIItemInfoPopup_Simple::OnClick_Right() {
    if (!_equipList || _equipList->empty()) return;
    const EquipmentData next = (*_equipList)[BrowseIndex(*_equipList, _equipID, 1)];
    Initialize(next, _equipList, false);
}

void UIItemInfoPopup_Simple::OnClick_Exit() {
    SetActive(false);
}

void UIItemInfoPopup_Simple::OnClick_Sharing() {
    ItemPopupShareToChat(data);
}

// Opens the simple view for callers that do not need the popup it returns.
void OpenItemInfoSimple(std::shared_ptr<qoDB::EquipmentItem> item, bool isShare) {
    UIItemInfoPopup_Simple::Open(std::move(item), isShare);
}
