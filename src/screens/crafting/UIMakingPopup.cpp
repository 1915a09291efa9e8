/*
 * Builds and runs the crafting screen, the choice of which owned copy an equipment material uses,
 * and the presentation of a new item. InitUI joins the recipe table with the counts of the reply;
 * SetTargetData narrows the recipes by tab and job, SetCompareList filters and sorts them,
 * SetScrollView draws the rows and SelectItem fills the right side. Make turns the recipe, the
 * count and the chosen copies into a request, and ReInitialize applies the number made and
 * redraws. Later code finds several objects by the names the template builders give them, so names
 * and parents must stay in step.
 */
#include "screens/crafting/UIMakingPopup.h"

#include <algorithm>
#include <cmath>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/EquipmentDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "net/ContentRequests.h"
#include "net/SocketRequests.h"
#include "screens/equipment/ItemUIComponent.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/UIGetPlaceInfoPopup.h"
#include "screens/lobby/LobbyUi.h"
#include "state/ContentTables.h"
#include "state/DispatchRecords.h"
#include "state/EquipmentItem.h"
#include "state/EquipmentTexts.h"
#include "state/EventManager.h"
#include "state/ItemInfo.h"
#include "state/NotifyManager.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/qoTables.h"
#include "tutorial/TutorialController.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "ui/widgets/UICenterOnChildEx.h"
#include "tutorial/TutorialFunc.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UIScrollView3.h"
#include "ui/widgets/UIListItem_Item.h"
#include "ui/widgets/UnitModels.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

using Cat = EUtil::ManufactureCategory;
using CraftInfo = UIMakingPopup::InfoPtr;
using CraftEquip = std::shared_ptr<qoDB::EquipmentItem>;
constexpr int32_t kCraftWearerSortingOrder = 13;
constexpr int32_t kCraftWearerLayer = 22;

// Goes from the last child to the first because each removal shifts the indexes after it; counting
// up from 0 would skip every second child. The immediate destruction matters too: callers fill the
// same parent straight away and rows are looked up by name, so an old "ListItem_MakeItemList 1"
// must not linger beside the new one.
void CraftClear(GameObject* parent) {
    if (!parent) return;
    for (int32_t i = parent->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(parent->transform()->GetChild(i)->gameObject());
}

// A missing argument or field reads as 0, so callers cannot tell it from a 0 that was sent: a tab
// reply without "index" selects the first category. The value is cut to 32 bits, which makes this
// unfit for the IDs of single copies; those are int64_t and are read another way below.
int32_t CraftArgInt(const SocketJSONObject::Ptr& arg, std::string_view key) {
    const auto f = arg ? arg->GetField(key) : nullptr;
    return f ? static_cast<int32_t>(f->n()) : 0;
}

// Only event recipes have a period; the others pass whatever their dates hold. Both ends count as
// inside: with a start at 10:00 and an end at 12:00, exactly 10:00 and exactly 12:00 are still
// offered.
bool CraftInPeriod(const qoDB::ManufactureRow& row, base::DateTime now) {
    if (row.Category != Cat::Event) return true;
    return !(now < row.StartDtm) && !(row.EndDtm < now);
}

bool CraftNoti(const CraftInfo& i) {
    return NotifyManager::Current().GetManufactureNoti(i->Id);
}

// Equipment is counted by a different table call than stackable items, because each copy is an
// inventory entry of its own. Without loaded tables the count is 0, so the material row shows as
// lacking.
int64_t CraftHeld(const qoDB::ManufactureMaterialRow& m) {
    const qoTables* t = RPro::LT();
    if (!t) return 0;
    return m.ItemType == EUtil::ItemType::EquipItem ? t->GetEquipmentItemCount(m.ItemID, 0)
                                                    : t->GetItemCount(m.ItemType, m.ItemID);
}

// The row and cell sizes are shared by the builders of the rows and by the grids that lay them
// out. Changing a size in only one of the two places would make rows overlap or drift apart.
constexpr float kCraftRecipeRowWidth = 440.0f;
constexpr float kCraftRecipeRowHeight = 112.0f;
constexpr float kCraftMaterialCellWidth = 130.0f;
constexpr float kCraftMaterialCellHeight = 150.0f;

// Makes an item for display only, from table values. For equipment it also attaches an
// EquipmentItem holding just the table ID; no owned copy stands behind it, so it must not be used
// where the ID of a copy is needed.
std::shared_ptr<qoDB::ItemInfo> CraftItemOf(EUtil::ItemType type, int32_t id, int32_t amount) {
    auto item = std::make_shared<qoDB::ItemInfo>();
    item->ItemType = type;
    item->ItemID = id;
    item->FreeAmount = amount;
    if (type == EUtil::ItemType::EquipItem) {
        item->EquipmentItem = std::make_shared<qoDB::EquipmentItem>();
        item->EquipmentItem->EquipmentID = id;
    }
    return item;
}

// A recipe row: its result's block with the marks over it and the press that selects it.
void CraftBuildRecipeRow(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIListItem_MakeItemList>(root);
    Build::Sprite(root, "bg", "listitem_bg", static_cast<int32_t>(kCraftRecipeRowWidth) - 8,
                  static_cast<int32_t>(kCraftRecipeRowHeight) - 8, -1);
    row->obj_Select = LobbyUi::Hidden(Build::Sprite(root, "obj_Select", "Frame_Select", static_cast<int32_t>(kCraftRecipeRowWidth),
                                                    static_cast<int32_t>(kCraftRecipeRowHeight), 0)
                                          ->gameObject());
    // The block is shifted 10 to the left, and its description is held to a width of 200, to leave
    // the right end of the row to the marks at x 185.
    ItemUIComponent* block = ItemUIComponent::Build(root, "ItemUIComponent");
    block->transform()->set_localPosition({-10, 0, 0});
    // The description keeps clear of the marks at the row's right end.
    UILayout::FitLabel(block->label_ItemContent.get(), 200);
    row->itemUIComponent = block;
    // Over the block's texts (depth 3) and its picture.
    row->obj_Exclusive = LobbyUi::Hidden(
        Build::At(Build::Label(root, "obj_Exclusive", qoLocalization::Get("Txt_Manufacture_Exclusive"), 14, 70), {185, -12, 0})
            ->gameObject());
    auto* makable =
        Build::At(Build::Label(root, "obj_Makable", qoLocalization::Get("Txt_Manufacture_Possible"), 14, 70), {185, -38, 0});
    // Outlined: the white mark reads on the row's warm plate.
    makable->effectStyle = engine::ui::UILabel::Effect::Outline;
    makable->effectColor = engine::Color::black();
    row->obj_Makable = LobbyUi::Hidden(makable->gameObject());
    // Stands at the same place as obj_Makable. That works because Initialize shows exactly one of
    // the two, depending on IsMakeable; showing both would print one text over the other.
    row->obj_Disable = LobbyUi::Hidden(
        Build::At(Build::Label(root, "obj_Disable", qoLocalization::Get("Txt_Manufacture_Impossible"), 14, 70), {185, -38, 0})
            ->gameObject());
    row->obj_Notice = LobbyUi::Hidden(Build::At(Build::Sprite(root, "obj_Notice", "Icon_Reddot", 16, 16, 6), {-200, 44, 0})->gameObject());
    for (GameObject* mark : {row->obj_Exclusive.get(), row->obj_Makable.get(), row->obj_Disable.get()})
        mark->GetComponent<engine::ui::UILabel>()->set_depth(5);
    // The press covers the whole row with an empty caption. Its name matters: the tutorial finds
    // the recipe's target by the path of the row's name followed by "/btn_Select".
    Build::Button(root, "btn_Select", "", row, &UIListItem_MakeItemList::OnClick_Select,
                  static_cast<int32_t>(kCraftRecipeRowWidth), static_cast<int32_t>(kCraftRecipeRowHeight), 7);
}

// A material cell: the material's picture and name, and "held / needed" under it.
void CraftBuildMaterialRow(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIListItem_MakeMyList>(root);
    row->itemUIComponent = ItemUIComponent::Build(root, "ItemUIComponent", ItemUIComponent::Form::Cell);
    row->label_NeedCount = Build::At(Build::Label(root, "label_NeedCount", "", 16, 120), {0, -66, 0});
    row->label_NeedCount->set_depth(4);
    Build::Button(root, "btn_Select", "", row, &UIListItem_MakeMyList::OnClick_Select, 100, 100, 5)
        ->transform()->set_localPosition({0, 12, 0});
}

void CraftBuildPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIMakingPopup>(root, 610);
    // The order is the order of the categories: tab i stands for category i + 1, so tab 0 is the
    // first category and tab 3 the fourth. SetToggleNoti and the tutorial's tab target count on
    // this, while OnClick_TopToggle goes by these object names. A new or moved tab has to fit all
    // three.
    const char* tabs[] = {"Toggle_Weapon", "Toggle_Armor", "Toggle_Acc", "Toggle_Event"};
    // The tabs' words, not their objects' names: the third lists the goods that are no equipment.
    const char* captions[] = {"Weapon", "Armor", "Other goods", "Event"};
    for (int32_t i = 0; i < 4; ++i) {
        p->toggles[i] = Build::At(Build::Button(root, tabs[i], captions[i], p, &UIMakingPopup::OnClick_TopToggle, 120, 50),
                                  {-560.0f + 130.0f * i, 320, 0})
                            ->gameObject();
        // The new mark is the red dot the recipe rows wear, not a letter.
        p->obj_ToggleNoti[i] = LobbyUi::Hidden(
            Build::At(Build::Sprite(p->toggles[i].get(), "obj_Noti", "Icon_Reddot", 16, 16, 4), {52, 18, 0})->gameObject());
        // The listed category's tab is rimmed (under the tab, so its new mark stays on top).
        p->gLeftIcon.push_back({static_cast<Cat>(i + 1),
                                LobbyUi::Hidden(Build::Sprite(p->toggles[i].get(), "gIcon", "Frame_Select", 128, 58, -1)->gameObject())});
    }
    // The job sub-tabs: all jobs, then each job's picture beside its name (written on opening).
    for (int32_t i = 0; i < 6; ++i) {
        // OnClick_SubToggle reads the job from the one digit at the end of this name. The tabs are
        // 86 apart, so tab 0 stands at x -594 and tab 5 at -594 + 430 = -164.
        auto* tab = Build::At(Build::Button(root, "SubToggle_" + std::to_string(i), "-", p, &UIMakingPopup::OnClick_SubToggle, 84, 36),
                              {-594.0f + 86.0f * i, 275, 0});
        p->subToggle[static_cast<size_t>(i)] = tab->gameObject();
        // Tab 0 lists all jobs and gets no picture. SetJobSubToggle looks for "spr_Job" and passes
        // over a tab that has none, so this tab needs no special case there.
        if (i == 0) continue;
        Build::At(Build::Sprite(tab, "spr_Job", "", 16, 16, 3), {-33, 0, 0});
        // The caption moves 8 to the right and takes a smaller font to leave room for the picture
        // at the left of an 84-wide tab.
        if (engine::Transform* caption = tab->transform()->Find("Label")) {
            caption->set_localPosition({8, 0, 0});
            if (auto* label = caption->gameObject()->GetComponent<engine::ui::UILabel>()) label->set_fontSize(13);
        }
    }
    const char* rarities[] = {"Toggle01_All", "Toggle01_Normal", "Toggle01_Rare", "Toggle01_Hero", "Toggle01_Legend"};
    // Starts at 1 because the "All" button is made separately below, larger and in the upper line.
    // Adding 9 to the name skips the nine characters of "Toggle01_", so "Toggle01_Rare" gets the
    // caption "Rare". A prefix of another length would need another number here.
    for (int32_t i = 1; i < 5; ++i)
        Build::At(Build::Button(root, rarities[i], rarities[i] + 9, p, &UIMakingPopup::OnClick_ToggleRarity, 80, 36),
                  {-150.0f + 86.0f * i, 275, 0});
    Build::At(Build::Button(root, "Toggle01_All", "All", p, &UIMakingPopup::OnClick_ToggleRarity, 100, 40), {0, 320, 0});
    // This button and the order button below each switch between two states on repeated presses.
    // Their handlers recognise them by these names, not by their captions.
    Build::At(Build::Button(root, "Toggle02_MakePossible", "Makeable", p, &UIMakingPopup::OnClick_ToggleState, 100, 40), {110, 320, 0});
    Build::At(Build::Button(root, "Toggle03_Ascending", "Order", p, &UIMakingPopup::OnClick_ToggleCending, 100, 40), {220, 320, 0});
    // The recipe list scrolls; the tutorial centres it on its recipe. Its top stays below the job
    // sub-tabs, where its first row starts.
    auto* itemList = Build::At(Build::ScrollView(root, "sv_ItemList", 460, 490, engine::ui::UIScrollView::Movement::Vertical, 611),
                               {-400, 5, 0});
    p->sv_ItemList = itemList->gameObject();
    p->grid_ItemList =
        Build::At(Build::Grid(itemList, "grid_ItemList", kCraftRecipeRowWidth, kCraftRecipeRowHeight, 1), {0, 180, 0})
            ->gameObject();
    p->itemListCenter = itemList->gameObject()->AddComponent<UICenterOnChildEx>();
    // Centring starts switched off so that it does not interfere with ordinary scrolling.
    // Initialize turns it on for a tutorial that wants a recipe in view, and the player's next
    // choice of a row turns it off again through CenterOff.
    p->itemListCenter->set_enabled(false);
    p->label_NoneListitem = LobbyUi::Hidden(Build::At(Build::Label(root, "label_NoneListitem", qoLocalization::Get("Txt_manufacture_notice_none")), {-350, 100, 0})->gameObject())->GetComponent<engine::ui::UILabel>();
    // Parent of the whole right side: result, materials, count and buttons. SetScrollView hides
    // all of it by this one object when the filters leave no recipe.
    p->obj_RightLine = Build::At(Build::Child(&root, "obj_RightLine"), {300, 0, 0});
    // The result: its block, its marks, then who may wear it or what it is.
    ItemUIComponent* result = ItemUIComponent::Build(*p->obj_RightLine, "itemUIComponent");
    result->transform()->set_localPosition({-20, 205, 0});
    p->itemUIComponent = result;
    p->label_ItemName = result->label_ItemName;
    p->obj_ExclusiveItem = LobbyUi::Hidden(
        Build::At(Build::Label(p->obj_RightLine.get(), "obj_ExclusiveItem", qoLocalization::Get("Txt_Manufacture_Exclusive"), 14, 90),
                  {230, 245, 0})
            ->gameObject());
    p->obj_EventItem = LobbyUi::Hidden(
        Build::At(Build::Label(p->obj_RightLine.get(), "obj_EventItem", qoLocalization::Get("Txt_Event"), 14, 90), {230, 220, 0})
            ->gameObject());
    p->obj_MakeActive = LobbyUi::Hidden(
        Build::At(Build::Label(p->obj_RightLine.get(), "obj_MakeActive", qoLocalization::Get("Txt_Manufacture_Possible"), 14, 100),
                  {230, 170, 0})
            ->gameObject());
    // Shares its place with obj_NormalDesc below. SetItemUI shows at most one of them: the unit's
    // name for equipment bound to a unit, or the description for a result that is no equipment.
    p->obj_EquipSetEffect = LobbyUi::Hidden(Build::At(Build::Child(p->obj_RightLine.get(), "obj_EquipSetEffect"), {0, 120, 0}));
    // The unit's small icon in its frame.
    p->spr_EquipSetFrame = Build::At(Build::Sprite(p->obj_EquipSetEffect.get(), "spr_EquipSetFrame", "Frame_Item_Normal", 48, 48, 3), {-150, 0, 0});
    p->tex_EquipSetUnitIcon = Build::At(Build::Texture(p->obj_EquipSetEffect.get(), "tex_EquipSetUnitIcon", 40, 40, 2), {-150, 0, 0});
    p->label_EquipSet = Build::At(Build::Label(p->obj_EquipSetEffect.get(), "label_EquipSet", "", 16, 280), {20, 0, 0});
    p->obj_NormalDesc = LobbyUi::Hidden(Build::At(Build::Child(p->obj_RightLine.get(), "obj_NormalDesc"), {0, 120, 0}));
    p->label_NormalDesc = Build::Label(p->obj_NormalDesc.get(), "label_NormalDesc", "", 16, 480);
    // The equipment categories' material area: a line of four materials, any more scrolled to.
    p->obj_MaterialItem = Build::At(Build::Child(p->obj_RightLine.get(), "obj_MaterialItem"), {0, 20, 0});
    auto* materials = Build::ScrollView(p->obj_MaterialItem.get(), "sv_MaterialList", static_cast<int32_t>(4 * kCraftMaterialCellWidth) + 20,
                                        static_cast<int32_t>(kCraftMaterialCellHeight), engine::ui::UIScrollView::Movement::Vertical, 612);
    p->sv_MaterialList = materials;
    // The x of -195 centres a line of four cells: four times 130 is 520, so the line starts at
    // -260 and the middle of its first cell lies 65 further on.
    p->grid_MaterialList =
        Build::At(Build::Grid(materials, "grid_MaterialList", kCraftMaterialCellWidth, kCraftMaterialCellHeight, 4), {-195, 0, 0})
            ->gameObject();
    // Hangs on the root and not on obj_RightLine because it is shown exactly when obj_RightLine is
    // hidden; as its child it would vanish with it.
    p->label_NoneMaterial = LobbyUi::Hidden(Build::At(Build::Label(root, "label_NoneMaterial", qoLocalization::Get("Txt_manufacture_notice_none")), {300, 100, 0})->gameObject())->GetComponent<engine::ui::UILabel>();
    // The count and its buttons belong to obj_RightLine and to neither material area, so both
    // kinds of recipe use the same ones when the areas change places.
    p->btn_Minus = Build::At(Build::Button(p->obj_RightLine.get(), "btn_Minus", "-", p, &UIMakingPopup::OnClick_CountMinus, 50, 50), {-100, -120, 0})->gameObject();
    p->label_Count = Build::At(Build::Label(p->obj_RightLine.get(), "label_Count", "1"), {0, -120, 0});
    // The count between the buttons says what it counts.
    Build::At(Build::Label(p->obj_RightLine.get(), "label_CountCaption", "Crafts", 14), {0, -96, 0});
    p->btn_Plus = Build::At(Build::Button(p->obj_RightLine.get(), "btn_Plus", "+", p, &UIMakingPopup::OnClick_CountPlus, 50, 50), {100, -120, 0})->gameObject();
    Build::At(Build::Button(p->obj_RightLine.get(), "btn_Max", "Max", p, &UIMakingPopup::OnClick_CountMax, 80, 50), {190, -120, 0});
    // SelectItem, SetItemUI and the tutorial find this button with Find("btn_Make") on
    // obj_RightLine. It must stay a direct child under this name, or it would no longer be hidden,
    // disabled or pointed at.
    Build::At(Build::Button(p->obj_RightLine.get(), "btn_Make", "Make", p, &UIMakingPopup::OnClick_Make), {0, -220, 0});
    // The other categories' area takes the equipment area's place when one of them is chosen.
    p->obj_MaterialEtc = LobbyUi::Hidden(Build::At(Build::Child(p->obj_RightLine.get(), "obj_MaterialEtc"), {0, 0, 0}));
    p->sv_MaterialList_Etc = Build::At(Build::Child(p->obj_MaterialEtc.get(), "sv_MaterialList_Etc"), {0, 20, 0});
    p->grid_MaterialList_Etc =
        Build::At(Build::Grid(p->sv_MaterialList_Etc.get(), "grid_MaterialList_Etc", kCraftMaterialCellWidth, kCraftMaterialCellHeight, 4),
                  {-195, 0, 0})
            ->gameObject();
    p->btn_Make_Etc =
        Build::At(Build::Button(p->obj_MaterialEtc.get(), "btn_Make_Etc", "", p, &UIMakingPopup::OnClick_MakeEtc, 220, 70), {0, -220, 0})
            ->gameObject();
    // The craft button reads "Make" over how many crafts a limited recipe has left, or that it has no limit.
    p->label_MakeBtn = Build::At(Build::Label(p->btn_Make_Etc.get(), "label_MakeBtn", "Make", 20, 200), {0, 14, 0});
    // This line and the one for recipes without a limit lie at the same spot under "Make";
    // SetEtcCaptions shows one and hides the other.
    p->label_MakeBtnLabelType1 =
        LobbyUi::Hidden(Build::At(Build::Label(p->btn_Make_Etc.get(), "label_MakeBtnLabelType1", "", 14, 200), {0, -16, 0})->gameObject())
            ->GetComponent<engine::ui::UILabel>();
    p->label_MakeBtnLabelType2 =
        LobbyUi::Hidden(Build::At(Build::Label(p->btn_Make_Etc.get(), "label_MakeBtnLabelType2",
                                               qoLocalization::Get("Txt_Manufacture_NoLimit"), 14, 200),
                                  {0, -16, 0})
                            ->gameObject())
            ->GetComponent<engine::ui::UILabel>();
    for (engine::ui::UILabel* l : {p->label_MakeBtn.get(), p->label_MakeBtnLabelType1.get(), p->label_MakeBtnLabelType2.get()})
        l->set_depth(2);
    // An event recipe's period, between its materials and the count.
    p->obj_EtcEventNotice = LobbyUi::Hidden(Build::At(Build::Child(p->obj_MaterialEtc.get(), "obj_EtcEventNotice"), {0, -76, 0}));
    p->label_EtcEventNotice = Build::Label(p->obj_EtcEventNotice.get(), "label_EtcEventNotice", "", 16, 420);
    p->obj_MakeActive_Etc = LobbyUi::Hidden(
        Build::At(Build::Label(p->obj_MaterialEtc.get(), "obj_MakeActive_Etc", qoLocalization::Get("Txt_Manufacture_Possible"), 14, 100),
                  {0, -175, 0})
            ->gameObject());
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIMakingPopup::OnClick_Exit, 50, 50), {590, 330, 0});
}

constexpr float kCraftCopyRowWidth = 360.0f;
constexpr float kCraftCopyRowHeight = 110.0f;  // the icons of two rows stand apart

void CraftBuildCopyRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    // Both components must sit on the same object: the list hands its callback the
    // UIScrollView3Item with the row's index, and OnItemUpdate takes the UIListItem_MakingEquip
    // from that item's object.
    root.AddComponent<UIScrollView3Item>();
    auto* row = root.AddComponent<UIListItem_MakingEquip>();
    row->tr_Item = Build::At(Build::Child(&root, "tr_Item"), {-130, 0, 0});
    // Each stat line leads with its stat's picture, so the figure tells what it counts.
    row->obj_Ap = Build::At(Build::Child(&root, "obj_Ap"), {-40, 15, 0});
    Build::At(Build::Sprite(row->obj_Ap.get(), "spr_Ap", "Icon_AP", 18, 18, 2), {-14, 0, 0});
    row->label_Ap = Build::Label(row->obj_Ap.get(), "label_Ap");
    row->label_Ap->set_pivot(engine::ui::Pivot::Left);
    row->obj_Hp = Build::At(Build::Child(&root, "obj_Hp"), {-40, -15, 0});
    Build::At(Build::Sprite(row->obj_Hp.get(), "spr_Hp", "Icon_HP", 18, 18, 2), {-14, 0, 0});
    row->label_Hp = Build::Label(row->obj_Hp.get(), "label_Hp");
    row->label_Hp->set_pivot(engine::ui::Pivot::Left);
    row->btn_Equip = Build::At(Build::Button(root, "btn_Equip", "Use", row, &UIListItem_MakingEquip::OnClick_Equip, 100, 50), {120, 0, 0})->gameObject();
}

void CraftBuildEquipPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIMakingEquipPopup>(root, 640);
    // It stands over the crafting screen.
    UILayout::DimmedWindow(root, 800, 560);
    p->currentItem = Build::At(Build::Child(&root, "currentItem"), {-250, 150, 0});
    auto* sv = Build::At(Build::ScrollView(root, "scrollView", 380, 420, engine::ui::UIScrollView::Movement::Vertical, 641), {50, 0, 0});
    auto* grid = Build::At(Build::Grid(sv, "grid", kCraftCopyRowWidth, kCraftCopyRowHeight), {0, 160, 0});
    auto* list = sv->gameObject()->AddComponent<UIScrollView3>();
    list->grid = grid;
    // Has to equal the cell size given to the grid two steps above, since the list and the grid
    // both place the same rows.
    list->ItemSize = engine::Vector2(kCraftCopyRowWidth, kCraftCopyRowHeight);
    p->scrollView = list;
    p->obj_NoneEquip = LobbyUi::Hidden(Build::Label(root, "obj_NoneEquip", qoLocalization::Get("Txt_Itemlist_Upgrade_None"))->gameObject());
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIMakingEquipPopup::OnClick_Exit, 50, 50), {350, 250, 0});
}

void CraftBuildItemNew(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIDirection_Itemnew>(root, 900);
    // The new item shows over a dim, not mixed with the workshop's list below.
    UILayout::Dim(root, -1);
    // Behind the item: a burst of the recipe's category.
    const struct {
        Cat category;
        const char* name;
    } decorations[] = {{Cat::AttackWeapon, "AttackWeapon"}, {Cat::DefenceWeapon, "DefenceWeapon"}, {Cat::Etc, "Etc"},
                       {Cat::Event, "Event"}};
    // One picture for each category, hidden at first. Initialize walks gEffectIcon and shows the
    // one whose category matches the craft, so a category without an entry here would simply have
    // no burst.
    for (const auto& d : decorations) {
        auto* icon = Build::At(Build::Sprite(&root, std::string("gEffectIcon_") + d.name,
                                             std::string("fx_Making_") + d.name, 360, 360, 0),
                               {0, 80, 0});
        p->gEffectIcon.push_back({d.category, LobbyUi::Hidden(icon->gameObject())});
    }
    p->obj_Item = Build::Child(&root, "obj_Item");
    p->tr_Item = Build::At(Build::Child(&root, "tr_Item"), {0, 80, 0});
    p->label_ItemName = Build::At(Build::Label(p->obj_Item.get(), "label_ItemName"), {0, -40, 0});
    p->rarity = Build::At(Build::Child(p->obj_Item.get(), "rarity")->transform(), {0, 80, 0})->gameObject();
    // Adding 7 skips "Rarity_", so "Rarity_Hero" is drawn with "Frame_Item_Hero". All four frames
    // are stacked in one place and start hidden; the presentation picks one by the item's rarity.
    for (const char* r : {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend"})
        LobbyUi::Hidden(Build::Sprite(p->rarity.get(), r, std::string("Frame_Item_") + (r + 7), 120, 120, 2)->gameObject());
    p->obj_ExclusiveItem = LobbyUi::Hidden(Build::Child(&root, "obj_ExclusiveItem"));
    p->label_ExclusiveItemName = Build::At(Build::Label(p->obj_ExclusiveItem.get(), "label_ExclusiveItemName"), {200, 40, 0});
    p->label_ExclusiveItemDesc = Build::At(Build::Label(p->obj_ExclusiveItem.get(), "label_ExclusiveItemDesc"), {200, 0, 0});
    p->tr_charPos = Build::At(Build::Child(p->obj_ExclusiveItem.get(), "tr_charPos"), {-200, 0, 0});
    Build::At(Build::Button(root, "btn_Exit", "OK", p, &UIDirection_Itemnew::OnClick_Exit), {0, -200, 0});
}

}  // namespace

// Ties the builders above to the names the screens are created from. Make on the recipe and
// material rows instantiates its kTemplate, which is built by the function registered here.
TOV_UI_POPUP_TEMPLATE(UIMakingPopup, CraftBuildPopup);
TOV_UI_POPUP_TEMPLATE(UIMakingEquipPopup, CraftBuildEquipPopup);
TOV_UI_BUILTIN_TEMPLATE(ListItem_MakingEquip, UIListItem_MakingEquip::kTemplate, CraftBuildCopyRow);
TOV_UI_BUILTIN_TEMPLATE(ListItem_MakeItemList, UIListItem_MakeItemList::kTemplate, CraftBuildRecipeRow);
TOV_UI_BUILTIN_TEMPLATE(ListItem_MakeMyList, UIListItem_MakeMyList::kTemplate, CraftBuildMaterialRow);
TOV_UI_POPUP_TEMPLATE(UIDirection_Itemnew, CraftBuildItemNew);
TOV_CONTENT_SCREEN("UIMakingPopup", [] { return UIMakingPopup::GetActive(); });
// The recipe-list reply: {"count": [{"id", "count"}], "category"}.
TOV_CONTENT_CALL("UIMakingPopup.InitUI", [](const SocketJSONObject::Ptr& arg) {
    // Entries that give no recipe info are left out. A reply without a "count" array leaves the
    // list empty and still opens the screen, because InitUI fills in a count of 0 for recipes the
    // reply does not name.
    std::vector<CraftInfo> infos;
    const auto list = arg ? arg->GetField("count") : nullptr;
    if (list && list->IsArray())
        for (const auto& e : list->list())
            if (auto i = qoDB::ManufactureInfo::GetManufactureInfo(e)) infos.push_back(i);
    UIMakingPopup::InitUI(infos);
});
// The reply asked for another tab: {"index"} 0-3 of the four categories.
TOV_CONTENT_CALL("UIMakingPopup.ClickTotalToggle", [](const SocketJSONObject::Ptr& arg) {
    // The index is checked before the cast, as it comes from outside: 0 to 3 become categories 1
    // to 4, and other values are ignored.
    const int32_t index = CraftArgInt(arg, "index");
    if (UIMakingPopup* p = UIMakingPopup::GetInst(); p && index >= 0 && index <= 3)
        p->SelectTopToggle(static_cast<Cat>(index + 1));
});
TOV_CONTENT_CALL("UIMakingPopup.ReInitialize", [](const SocketJSONObject::Ptr& arg) {
    // "count" is the number made by this craft, not the new total; ReInitialize adds it to what
    // the recipe had.
    if (UIMakingPopup* p = UIMakingPopup::GetInst()) p->ReInitialize(CraftArgInt(arg, "id"), CraftArgInt(arg, "count"));
});
TOV_CONTENT_CALL("UIDirection_Itemnew.Initialize", [](const SocketJSONObject::Ptr& arg) {
    auto item = std::make_shared<qoDB::ItemInfo>();
    item->ItemType = static_cast<EUtil::ItemType>(CraftArgInt(arg, "itemType"));
    item->ItemID = CraftArgInt(arg, "itemId");
    item->FreeAmount = CraftArgInt(arg, "amount");
    const auto id = arg ? arg->GetField("id") : nullptr;
    // The ID of a copy is 64 bits wide, so it is read as an exact integer and not through
    // CraftArgInt, whose cast would cut it. A missing or inexact ID becomes 0.
    item->ID = id ? id->ExactInteger().value_or(0) : 0;
    if (item->ItemType == EUtil::ItemType::EquipItem) {
        item->EquipmentItem = std::make_shared<qoDB::EquipmentItem>();
        item->EquipmentItem->ID = item->ID;
        item->EquipmentItem->EquipmentID = item->ItemID;
    }
    // The popup is activated before its instance is asked for, and the item is complete by then,
    // because Initialize draws everything at once.
    UIDirection_Itemnew::SetActive(true);
    if (UIDirection_Itemnew* p = UIDirection_Itemnew::GetInst()) p->Initialize(item, static_cast<Cat>(CraftArgInt(arg, "category")));
});

// The tutorial's targets on the crafting screen: the recipe row of a result item, the craft
// button and the other category's tab.
namespace {

// The targets must not point into a screen that is closed, so the instance is used only while the
// popup is active.
UIMakingPopup* CraftOpen() {
    return UIMakingPopup::GetActive() ? UIMakingPopup::GetInst() : nullptr;
}

// The lambda runs once during static initialization to register the targets; the constant only
// gives it a place to run, which is why it is marked as maybe unused.
[[maybe_unused]] const bool kCraftTutorialTargets = [] {
    using Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    TutorialFunc::RegisterTarget(AlarmPosition::UIMakingPopup_ItemEquip, [](int32_t itemId) -> GameObject* {
        UIMakingPopup* p = CraftOpen();
        if (!p || !p->grid_ItemList) return nullptr;
        for (size_t i = 0; i < p->_compareItems.size(); ++i)
            if (p->_compareItems[i]->Data.ItemID == itemId) {
                // Row names count from 1 while _compareItems counts from 0: a recipe at index 2 is
                // found as "ListItem_MakeItemList 3/btn_Select". This holds because SetScrollView
                // gives row i the recipe at index i and names it i + 1.
                engine::Transform* b = p->grid_ItemList->transform()->Find("ListItem_MakeItemList " + std::to_string(i + 1) + "/btn_Select");
                return b ? b->gameObject() : nullptr;
            }
        return nullptr;
    });
    // What a craft costs: the chosen recipe's first material row.
    TutorialFunc::RegisterTarget(AlarmPosition::UIMakingPopup_Currency, [](int32_t) -> GameObject* {
        UIMakingPopup* p = CraftOpen();
        // Looks in the equipment area's grid only. For a recipe of the other categories SelectItem
        // has emptied that grid, and the target is null.
        engine::Transform* list = p && p->grid_MaterialList ? p->grid_MaterialList->transform() : nullptr;
        return list && list->childCount() > 0 ? list->GetChild(0)->gameObject() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIMakingPopup_MakingBtn, [](int32_t) -> GameObject* {
        UIMakingPopup* p = CraftOpen();
        engine::Transform* b = p && p->obj_RightLine ? p->obj_RightLine->transform()->Find("btn_Make") : nullptr;
        return b ? b->gameObject() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIMakingPopup_OtherTab, [](int32_t) -> GameObject* {
        UIMakingPopup* p = CraftOpen();
        // Category values start at 1 and the tab array at 0, hence the minus one; it is the
        // reverse of the i + 1 used when the tabs are built.
        return p ? p->toggles[static_cast<size_t>(Cat::Etc) - 1].get() : nullptr;
    });
    return true;
}();

}  // namespace

// ---- the crafting screen -------------------------------------------------------------------------------

void UIMakingPopup::InitUI(const std::vector<InfoPtr>& infos) {
    // The table decides what is offered and the reply only supplies counts. A recipe the reply
    // leaves out appears with a count of 0, one the reply names but the table lacks is dropped,
    // and an event recipe outside its period is not listed. If the reply names a recipe twice, the
    // later entry wins, since the search does not stop at the first.
    std::vector<InfoPtr> offered;
    const base::DateTime now = CFunc::Now();
    for (const auto& row : qoDB::ContentTables::GetManufactureDatas()) {
        if (!CraftInPeriod(row, now)) continue;
        InfoPtr info;
        for (const auto& i : infos)
            if (i && i->Id == row.ID) info = i;
        if (!info) info = qoDB::ManufactureInfo::GetManufactureInfo(row.ID, 0);
        offered.push_back(info);
    }
    SetActive(true);
    if (UIMakingPopup* p = GetInst()) p->Initialize(std::move(offered));
}

// Picks the recipes of one tab in their given order. The job filter applies to the two equipment
// categories only, and 0 means all jobs: with sub 3 the weapon tab keeps recipes of class 3, while
// the event tab keeps everything. Null entries end here, so SetCompareList and the row drawing may
// use each pointer without a test.
std::vector<UIMakingPopup::InfoPtr> UIMakingPopup::SetTargetData(const std::vector<InfoPtr>& all, Cat category,
                                                                 int32_t sub) {
    std::vector<InfoPtr> out;
    for (const auto& i : all) {
        if (!i || i->Data.Category != category) continue;
        const bool equipCat = category == Cat::AttackWeapon || category == Cat::DefenceWeapon;
        if (equipCat && sub != 0 && i->Data.Class != sub) continue;
        out.push_back(i);
    }
    return out;
}

// Works on its own copy of the list, so _currentData keeps the full tab and a filter can be lifted
// again. Filtering comes first, then sorting, then a tutorial's wish, which must be last or the
// sort would undo it.
std::vector<UIMakingPopup::InfoPtr> UIMakingPopup::SetCompareList(std::vector<InfoPtr> list) const {
    if (compareRarity != CompareRarity::All)
        std::erase_if(list, [this](const InfoPtr& i) {
            // The two enums are compared by number, so the values of CompareRarity have to stay
            // equal to those of the item rarity. "All" is handled before and is not compared.
            return static_cast<int32_t>(UnitFormulas::GetItemRef(i->Data.ItemType, i->Data.ItemID).rarity) !=
                   static_cast<int32_t>(compareRarity);
        });
    if (compareState == CompareState::Possible) std::erase_if(list, [](const InfoPtr& i) { return !i->IsMakeable(); });
    const bool asc = compareCending == CompareCending::Ascending;
    // Three keys in turn: recipes with a new mark, then makeable ones, then Order. Under Ascending
    // the larger Order comes first, so 20 stands before 10. The sort is stable, so recipes equal
    // in all three keep their table order and do not jump about on a redraw.
    std::stable_sort(list.begin(), list.end(), [asc](const InfoPtr& a, const InfoPtr& b) {
        const bool na = CraftNoti(a), nb = CraftNoti(b);
        if (na != nb) return na;
        if (a->IsMakeable() != b->IsMakeable()) return a->IsMakeable();
        return asc ? a->Data.Order > b->Data.Order : a->Data.Order < b->Data.Order;
    });
    // A tutorial may ask for its recipe first.
    using Tutorial::TutorialFunc;
    if (TutorialFunc::IsTutoUISetInfo(Tutorial::Tutorial_TargetUI::UIMaking_Equip, Tutorial::Tutorial_SetUIType::Sort)) {
        const int32_t target = TutorialFunc::SetInfo->TargetValue;
        auto it = std::find_if(list.begin(), list.end(), [target](const InfoPtr& i) { return i->Id == target; });
        // Brings the recipe to the front and moves those before it back by one, without disturbing
        // their order: A, B, C, D with C wanted becomes C, A, B, D. The request is cleared
        // afterwards even if the filters had removed the recipe, so it affects one sorting only.
        if (it != list.end()) std::rotate(list.begin(), it, it + 1);
        TutorialFunc::SetInfo.reset();
    }
    return list;
}

// The category stays as it was and the job goes back to all. The job must be reset before
// SetJobSubToggle, which marks the tab of _currentClass, and before SelectTopToggle, which filters
// by it.
void UIMakingPopup::Initialize(std::vector<InfoPtr> data) {
    _data = std::move(data);
    _currentClass = 0;
    SetJobSubToggle();
    SelectTopToggle(_currentCategory);
    SetToggleNoti();
    // A tutorial may ask for the list to come to its recipe.
    using Tutorial::TutorialFunc;
    if (TutorialFunc::IsTutoUISetInfo(Tutorial::Tutorial_TargetUI::UIMaking_Equip, Tutorial::Tutorial_SetUIType::Move)) {
        // The target is copied first because the reset on the next line discards the request that
        // holds it. Clearing it here keeps a later Initialize from moving the list again.
        const int32_t target = TutorialFunc::SetInfo->TargetValue;
        TutorialFunc::SetInfo.reset();
        if (UICenterOnChildEx* center = itemListCenter.get()) center->set_enabled(true);
        StartCoroutine(CenterOnRecipe(target));
    }
}

engine::Routine UIMakingPopup::CenterOnRecipe(int32_t itemId) {
    // One frame for the grid to lay its rows out.
    co_await engine::NextFrame{};
    // The search stops at the first recipe with the result item. Its row is found by the same i +
    // 1 naming as in SetScrollView, so this must run after the rows of the present _compareItems
    // exist.
    engine::Transform* row = nullptr;
    for (size_t i = 0; grid_ItemList && i < _compareItems.size() && !row; ++i)
        if (_compareItems[i] && _compareItems[i]->Data.ItemID == itemId)
            row = grid_ItemList->transform()->Find("ListItem_MakeItemList " + std::to_string(i + 1));
    if (UICenterOnChildEx* center = itemListCenter.get()) center->CenterOn(row);
}

void UIMakingPopup::CenterOff() {
    if (UICenterOnChildEx* center = itemListCenter.get()) center->set_enabled(false);
}

void UIMakingPopup::SetToggleNoti() {
    for (size_t i = 0; i < obj_ToggleNoti.size(); ++i)
        Show(obj_ToggleNoti[i].get(), NotifyManager::Current().GetManufactureTypeNoti(static_cast<Cat>(i + 1)));
}

// The common way to a fresh list: tabs, job tabs and filter buttons all end here. It derives
// _currentData and _compareItems anew from _data, in that order, then rebuilds the rows, which
// also scrolls to the top and selects the first recipe. A change of category drops the job choice,
// so a job picked for weapons does not silently narrow the armor tab.
void UIMakingPopup::SelectTopToggle(Cat category) {
    if (category != _currentCategory) _currentClass = 0;
    _currentCategory = category;
    _currentData = SetTargetData(_data, _currentCategory, _currentClass);
    _compareItems = SetCompareList(_currentData);
    SetScrollView(true);
    for (const LeftIcon& d : gLeftIcon) Show(d.gIcon.get(), d.category == _currentCategory);
}

void UIMakingPopup::SelectSubToggle(int32_t index) {
    // An index outside 0 to 5 falls back to all jobs. The class is stored first because
    // MarkSubToggle and SelectTopToggle both read it; as the category passed on is the current
    // one, SelectTopToggle leaves it alone.
    _currentClass = index >= 0 && index <= 5 ? index : 0;
    MarkSubToggle();
    SelectTopToggle(_currentCategory);
}

void UIMakingPopup::SetJobSubToggle() {
    // The job tabs make sense for weapons and armor only; in the other categories just tab 0
    // remains. This reads _currentCategory and _currentClass, so both must be set before the call.
    const bool jobs = _currentCategory == Cat::AttackWeapon || _currentCategory == Cat::DefenceWeapon;
    for (size_t i = 0; i < subToggle.size(); ++i) {
        GameObject* tab = subToggle[i].get();
        Show(tab, i == 0 || jobs);
        if (!tab) continue;
        // Tab 0 holds every job; tabs 1-5 the job of the same number.
        const auto job = static_cast<EUtil::UnitJobType>(i);
        if (engine::Transform* caption = tab->transform()->Find("Label"))
            SetText(caption->gameObject()->GetComponent<engine::ui::UILabel>(),
                    i == 0 ? qoLocalization::Get("Txt_All") : CFunc::GetJobString(job));
        if (engine::Transform* icon = tab->transform()->Find("spr_Job"))
            if (auto* sprite = icon->gameObject()->GetComponent<engine::ui::UISprite>())
                sprite->set_spriteName(UnitFormulas::GetJobTypeSpriteName(job));
    }
    MarkSubToggle();
}

// The sub-tab in use is shown pressed (its button off).
void UIMakingPopup::MarkSubToggle() {
    for (size_t i = 0; i < subToggle.size(); ++i)
        if (GameObject* t = subToggle[i].get())
            if (auto* b = t->GetComponent<engine::ui::UIButton>()) b->set_isEnabled(static_cast<int32_t>(i) != _currentClass);
}

// Takes in a finished craft without resetting the screen. Event recipes whose period ended in the
// meantime are removed first, then the count is raised: with 2 made before and 3 now, the recipe
// stands at 5. The lists are then filtered and sorted again, since a recipe may have stopped being
// makeable, and false lets SetScrollView keep the scroll position.
void UIMakingPopup::ReInitialize(int32_t manuId, int32_t made) {
    const base::DateTime now = CFunc::Now();
    std::erase_if(_data, [&](const InfoPtr& i) { return !i || !CraftInPeriod(i->Data, now); });
    // The reply says how many were just made; the recipe's total is the earlier count plus that.
    for (const auto& i : _data) i->SetCount(i->Id == manuId ? i->Count + made : i->Count);
    _currentData = SetTargetData(_data, _currentCategory, _currentClass);
    _compareItems = SetCompareList(_currentData);
    SetScrollView(false);
    SetToggleNoti();
}

void UIMakingPopup::ReInitTuto() {
    if (!_currentInfo) return;
    _currentInfo->LeftMaxCount += 1;
    // With 0 made, no recipe's count grows; the call serves to filter, sort and draw again.
    ReInitialize(_currentInfo->Id, 0);
}

// Searches the list as filtered at present, so a recipe hidden by the tab, job, rarity or state
// filter is not found. The number is that of the result item, not of the recipe.
UIMakingPopup::InfoPtr UIMakingPopup::GetManufactureInfo(int32_t itemId) const {
    for (const auto& i : _compareItems)
        if (i && i->Data.ItemID == itemId) return i;
    return nullptr;
}

UIMakingPopup::InfoPtr UIMakingPopup::GetMakeItemList(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < _compareItems.size() ? _compareItems[static_cast<size_t>(index)] : nullptr;
}

// The pointer leads into the chosen recipe's own material list. Use it at once and do not keep it,
// as the recipe may be replaced by the next choice or redraw.
const qoDB::ManufactureMaterialRow* UIMakingPopup::GetMakeMyList(int32_t index) const {
    if (!_currentInfo || index < 0 || static_cast<size_t>(index) >= _currentInfo->MaterialDatas.size()) return nullptr;
    return &_currentInfo->MaterialDatas[static_cast<size_t>(index)];
}

void UIMakingPopup::SetScrollView(bool changeItem) {
    GameObject* grid = grid_ItemList.get();
    // Rows are made anew for a new list, or when a redraw finds a different number of recipes, for
    // example after an event recipe ended. Otherwise row i is simply given the recipe now at index
    // i, which also covers a changed order.
    if (changeItem || _makeItemList.size() != _compareItems.size()) {
        CraftClear(grid);
        _makeItemList.clear();
        for (size_t i = 0; grid && i < _compareItems.size(); ++i)
            _makeItemList.emplace_back(
                UIListItem_MakeItemList::Make(grid, _compareItems[i], "ListItem_MakeItemList " + std::to_string(i + 1)));
    } else {
        // After a craft: the same rows show their recipes again.
        for (size_t i = 0; i < _makeItemList.size(); ++i)
            if (UIListItem_MakeItemList* row = _makeItemList[i].get()) row->Initialize(_compareItems[i]);
    }
    if (grid)
        if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
    // A list made anew starts at its top; one redrawn after a craft stays where the player left it.
    if (changeItem)
        if (auto* sv = sv_ItemList ? sv_ItemList->GetComponent<engine::ui::UIScrollView>() : nullptr) sv->ResetPosition();
    const bool any = !_compareItems.empty();
    Show(obj_RightLine.get(), any);
    Show(label_NoneListitem->gameObject(), !any);
    Show(label_NoneMaterial->gameObject(), !any);
    // With nothing listed there must be no chosen recipe either: CountLimit then gives 0, and Make
    // shows a notice instead of crafting a recipe that is no longer visible.
    if (!any) {
        _currentInfo.reset();
        return;
    }
    // After a craft the player's recipe stays chosen as long as it is still listed. Comparing
    // pointers is enough, because the filtered lists share the same info objects with _data. If it
    // has gone, for instance because only makeable recipes are shown, the first one takes its
    // place.
    InfoPtr keep = _currentInfo;
    if (changeItem || !keep || std::find(_compareItems.begin(), _compareItems.end(), keep) == _compareItems.end())
        keep = _compareItems.front();
    SelectItem(keep);
}

// Fills the right side for one recipe: selection marks, material area, material rows, result and
// count. It makes the material rows anew each time, which is also how the held amounts are
// refreshed after a craft.
void UIMakingPopup::SelectItem(const InfoPtr& info) {
    if (!info) return;
    _currentInfo = info;
    for (const auto& r : _makeItemList)
        if (UIListItem_MakeItemList* row = r.get()) row->SetSelect(row->Data() == info);
    // The category decides which area is used, not the kind of result: an event recipe that yields
    // equipment still uses the second area.
    const bool etc = info->Data.Category == Cat::Etc || info->Data.Category == Cat::Event;
    Show(obj_MaterialItem.get(), !etc);
    // btn_Make hangs beside the equipment area and not inside it, so it has to be hidden on its
    // own. The button of the other categories lies inside obj_MaterialEtc and follows it.
    if (engine::Transform* make = obj_RightLine ? obj_RightLine->transform()->Find("btn_Make") : nullptr)
        Show(make->gameObject(), !etc);
    Show(obj_MaterialEtc.get(), etc);
    // Both grids are emptied, since the recipe shown before may have used the other one.
    // _makeMyList is cleared with them, so that SetCount reaches only the rows of this recipe.
    CraftClear(grid_MaterialList.get());
    CraftClear(grid_MaterialList_Etc.get());
    GameObject* grid = etc ? grid_MaterialList_Etc.get() : grid_MaterialList.get();
    _makeMyList.clear();
    for (size_t i = 0; grid && i < info->MaterialDatas.size(); ++i)
        _makeMyList.emplace_back(
            UIListItem_MakeMyList::Make(grid, info->MaterialDatas[i], "ListItem_MakeMyList " + std::to_string(i + 1)));
    if (grid)
        if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
    if (engine::ui::UIScrollView* sv = sv_MaterialList.get(); sv && !etc) sv->ResetPosition();
    if (etc) SetEtcCaptions(info->Data, info->Count);
    SetItemUI(*info);
    SetAutoMaterialEquipList();
    // Set to 0 first because SetCount refuses a number above the limit and then changes nothing.
    // For a recipe that cannot be made, the count thus stays 0 and does not keep the number chosen
    // for the recipe before.
    _currentCount = 0;
    SetCount(1);
}

void UIMakingPopup::SetEtcCaptions(const qoDB::ManufactureRow& row, int32_t count) {
    // A MaxCount of 0 means that there is no limit. Otherwise the line shows what is left and the
    // limit: a limit of 5 with 2 made gives 3 and 5. The max with 0 keeps a count above the limit
    // from showing as a negative rest.
    const bool limited = row.MaxCount != 0;
    Show(label_MakeBtnLabelType1->gameObject(), limited);
    Show(label_MakeBtnLabelType2->gameObject(), !limited);
    if (limited)
        SetText(label_MakeBtnLabelType1.get(),
                base::CsFormat::Format(qoLocalization::Get("Txt_Event_User_Limit"), std::max(0, row.MaxCount - count), row.MaxCount));
    const bool event = row.Category == Cat::Event;
    Show(obj_EtcEventNotice.get(), event);
    if (event) SetText(label_EtcEventNotice.get(), base::CsFormat::Format(qoLocalization::Get("Txt_Event_Time_Limit"), row.EndDtm.ToString()));
}

void UIMakingPopup::SetItemUI(const qoDB::ManufactureInfo& info) {
    const qoDB::ManufactureRow& row = info.Data;
    if (ItemUIComponent* block = itemUIComponent.get()) block->Initialize(CraftItemOf(row.ItemType, row.ItemID, row.ItemAmount));
    Show(obj_ExclusiveItem.get(), row.Tag == EUtil::ManufactureTag::OnlyEquip);
    Show(obj_EventItem.get(), row.Tag == EUtil::ManufactureTag::Event);
    Show(obj_MakeActive.get(), info.IsMakeable());
    // The other categories' button stays pressable: a press on a recipe that cannot be made says why.
    Show(obj_MakeActive_Etc.get(), info.IsMakeable());
    if (engine::ui::UIButton* make = obj_RightLine ? obj_RightLine->transform()->Find("btn_Make")
                                                         ? obj_RightLine->transform()->Find("btn_Make")->gameObject()->GetComponent<engine::ui::UIButton>()
                                                         : nullptr
                                                   : nullptr)
        make->set_isEnabled(info.IsMakeable());
    const bool isEquip = row.ItemType == EUtil::ItemType::EquipItem;
    Show(obj_NormalDesc.get(), !isEquip);
    // Hidden before the early returns below, so the unit shown for the previous recipe does not
    // stay when this result is no equipment or is bound to no unit.
    Show(obj_EquipSetEffect.get(), false);
    if (!isEquip) {
        SetText(label_NormalDesc.get(), qoLocalization::GetItemDesc(row.ItemType, row.ItemID));
        return;
    }
    const auto equip = EquipmentDataBase::I().GetEquipmentData(row.ItemID);
    if (!equip || equip->UnitCondition < 1) return;
    Show(obj_EquipSetEffect.get(), true);
    if (engine::ui::UITexture* icon = tex_EquipSetUnitIcon.get())
        icon->mainTexture = UnitIconWidgets::GetUnitIcon(equip->UnitCondition, EUtil::CostumeCheck::NotCheck, 0, false, "_S");
    // The name is written only if the unit is known; the label otherwise keeps its text.
    if (const auto unit = UnitDataBase::GetUnitMetaData(equip->UnitCondition))
        SetText(label_EquipSet.get(), qoLocalization::Get(unit->NameID));
}

// Chooses the first suitable copy for each equipment material. It starts from an empty map on each
// SelectItem, so a copy picked by the player lasts until a recipe is selected again or a craft
// redraws the screen. This also keeps a used-up copy from staying chosen. A material without a
// suitable copy gets no entry.
void UIMakingPopup::SetAutoMaterialEquipList() {
    materialEquipList.clear();
    if (!_currentInfo) return;
    for (const auto& m : _currentInfo->MaterialDatas) {
        if (m.ItemType != EUtil::ItemType::EquipItem) continue;
        const auto copies = EligibleCopies(m.ItemID);
        if (!copies.empty()) materialEquipList[m.ItemID] = copies.front()->ID;
    }
}

// The one rule for which owned copies may be used up: the wanted table ID, grade 0 and an ID other
// than -1. The automatic choice, the limit, the request and the choice popup all use it, so they
// agree on what counts. The copies come in inventory order; without tables or inventory the result
// is empty.
std::vector<CraftEquip> UIMakingPopup::EligibleCopies(int32_t rowId) {
    std::vector<CraftEquip> out;
    const qoTables* t = RPro::LT();
    if (!t || !t->InventoryItems) return out;
    for (const auto& i : *t->InventoryItems)
        if (i && i->EquipmentID == rowId && i->grade == 0 && i->ID != -1) out.push_back(i);
    return out;
}

// How many crafts the owned copies allow, capped at 100. Each equipment material is divided by the
// amount one craft needs, rounding down, and the scarcest decides: 7 copies at 2 each allow 3
// crafts, and 2 copies of another at 1 each lower that to 2. Other materials are not looked at
// here.
int32_t UIMakingPopup::CopyLimit() const {
    int64_t limit = 100;
    if (!_currentInfo) return 0;
    for (const auto& m : _currentInfo->MaterialDatas) {
        if (m.ItemType != EUtil::ItemType::EquipItem || m.ItemAmount <= 0) continue;
        limit = std::min<int64_t>(limit, static_cast<int64_t>(EligibleCopies(m.ItemID).size()) / m.ItemAmount);
    }
    return static_cast<int32_t>(limit);
}

int32_t UIMakingPopup::CountLimit() const {
    // LeftMaxCount and the copies are separate bounds, and the smaller one holds: with 10 left and
    // copies for 3 the limit is 3. Without a chosen recipe it is 0, which makes SetCount refuse
    // any number.
    return _currentInfo ? std::min(_currentInfo->LeftMaxCount, CopyLimit()) : 0;
}

void UIMakingPopup::SetCount(int32_t count) {
    // A number outside 1 to CountLimit is ignored and the former count stays, so _currentCount is
    // either 0 after a new selection or a value that was allowed when it was set.
    if (!_currentInfo || count <= 0 || count > CountLimit()) return;
    _currentCount = count;
    SetText(label_Count.get(), std::to_string(count));
    for (const auto& r : _makeMyList)
        if (UIListItem_MakeMyList* row = r.get()) row->SetCount(count);
    // Plus is off at the limit and minus at 1. Both are set on each accepted count, so leaving the
    // end of the range turns a button on again.
    if (auto* b = btn_Plus.get() ? btn_Plus->GetComponent<engine::ui::UIButton>() : nullptr) b->set_isEnabled(count != CountLimit());
    if (auto* b = btn_Minus.get() ? btn_Minus->GetComponent<engine::ui::UIButton>() : nullptr) b->set_isEnabled(count != 1);
}

std::vector<ManufactureRequests::CraftRecord> UIMakingPopup::CraftRecords(int32_t count) const {
    std::vector<ManufactureRequests::CraftRecord> out;
    if (!_currentInfo) return out;
    // Each equipment material's copies in use order: the chosen one, then the other suitable ones.
    std::map<int32_t, std::vector<int64_t>> queues;
    for (const auto& m : _currentInfo->MaterialDatas) {
        // If a recipe names the same equipment in two rows, the queue is built once and both rows
        // draw from it. Otherwise its copies would be queued twice and one copy could be sent for
        // two places.
        if (m.ItemType != EUtil::ItemType::EquipItem || queues.count(m.ItemID)) continue;
        std::vector<int64_t>& q = queues[m.ItemID];
        // The player's copy goes to the front, so it is used even if just one craft is made. The
        // loop after it skips that ID, which keeps the queue free of repeats. With 30 chosen out
        // of 10, 20 and 30 the order is 30, 10, 20; a 0 means that none was chosen.
        const int64_t chosen = GetMaterialIDFromMaterialItemId(m.ItemID);
        if (chosen != 0) q.push_back(chosen);
        for (const auto& c : EligibleCopies(m.ItemID))
            if (c->ID != chosen) q.push_back(c->ID);
    }
    // Counts how far each queue has been used. It lives outside the loop over the crafts, so a
    // later craft goes on where the one before stopped and no copy is used twice.
    std::map<int32_t, size_t> used;
    for (int32_t n = 0; n < count; ++n) {
        ManufactureRequests::CraftRecord craft;
        for (const auto& m : _currentInfo->MaterialDatas) {
            if (m.ItemType != EUtil::ItemType::EquipItem) {
                // A stackable material needs one record with its whole amount and 0 for the copy
                // ID, as no single copy is meant.
                craft.push_back({m.ItemType, m.ItemID, m.ItemAmount, 0});
                continue;
            }
            // Equipment gets one record per copy, each with amount 1 and its own ID. Two crafts
            // that need two copies each, from the queue 30, 10, 20, 40, send 30 and 10 in the
            // first and 20 and 40 in the second.
            for (int32_t k = 0; k < std::max(1, m.ItemAmount); ++k) {
                const std::vector<int64_t>& q = queues[m.ItemID];
                size_t& at = used[m.ItemID];
                // An empty result drops the crafts already gathered too, so Make sends all or
                // nothing. CopyLimit looks at each material row by itself; two rows sharing an
                // item can therefore pass it and still run short here.
                if (at >= q.size()) return {};  // not enough distinct copies: nothing is sent
                craft.push_back({m.ItemType, m.ItemID, 1, q[at++]});
            }
        }
        out.push_back(std::move(craft));
    }
    return out;
}

void UIMakingPopup::Make() {
    if (_compareItems.empty() || !_currentInfo) {
        UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_manufacture_notice_none"));
        return;
    }
    // The craft is checked again here because the button of the other categories can be pressed
    // for a recipe that is not makeable. The notice names the reached limit if the recipe has one
    // and its count is used up, and lacking materials in the other cases.
    if (!_currentInfo->IsMakeable() || CountLimit() < 1) {
        const bool limitReached = _currentInfo->Data.MaxCount != 0 && _currentInfo->Count >= _currentInfo->Data.MaxCount;
        UINotice_Popup::SetActive(true, qoLocalization::Get(limitReached ? "Txt_Error_Over_Make_Manument" : "Txt_Error_Lack_Manument"));
        return;
    }
    // The records are made at the press and not on selection, so they follow the copy the player
    // chose last and the inventory of this moment.
    const auto crafts = CraftRecords(_currentCount);
    if (crafts.empty()) {
        Debug::LogWarning("UIMakingPopup: no owned copy left for an equipment material; nothing sent");
        return;
    }
    // Without a socket nothing is sent. No count changes here; the numbers on the screen move only
    // when ReInitialize is called with the number made.
    if (SocketManager* m = LobbyNavigation::Socket())
        ManufactureRequests::SendSetmanufacture(*m, _currentInfo->Data.ID, _currentCategory, crafts);
}

void UIMakingPopup::OnClick_TopToggle(GameObject* toggle) {
    const std::string name = toggle ? toggle->name() : std::string();
    // The weapon tab is the starting value, so it needs no test, and an unknown name also leads to
    // it. A press on the open tab ends below without a rebuild, which keeps the scroll position
    // and the chosen recipe.
    Cat c = Cat::AttackWeapon;
    if (name == "Toggle_Armor") c = Cat::DefenceWeapon;
    if (name == "Toggle_Acc") c = Cat::Etc;
    if (name == "Toggle_Event") c = Cat::Event;
    if (c == _currentCategory) return;
    _currentClass = 0;
    _currentCategory = c;
    // SelectTopToggle does not redraw the job tabs, so it is done here. The class and the category
    // are set before, because SetJobSubToggle reads both.
    SetJobSubToggle();
    SelectTopToggle(c);
}

void UIMakingPopup::OnClick_SubToggle(GameObject* toggle) {
    const std::string name = toggle ? toggle->name() : std::string();
    int32_t sub = 0;
    // The name must be exactly "SubToggle_" and one digit from 0 to 5, eleven characters in all;
    // "SubToggle_3" gives job 3. Anything else counts as tab 0, all jobs.
    if (name.size() == 11 && name.rfind("SubToggle_", 0) == 0 && name[10] >= '0' && name[10] <= '5') sub = name[10] - '0';
    // Only the equipment categories have job tabs.
    if (_currentCategory != Cat::AttackWeapon && _currentCategory != Cat::DefenceWeapon) sub = 0;
    if (sub == _currentClass) return;
    SelectSubToggle(sub);
}

void UIMakingPopup::OnClick_ToggleRarity(GameObject* toggle) {
    const std::string name = toggle ? toggle->name() : std::string();
    OnClick_FilterClose();
    // A name that matches none of these leaves the filter unchanged, though the list is still
    // rebuilt. The names come from the buttons made in CraftBuildPopup.
    if (name == "Toggle01_All") compareRarity = CompareRarity::All;
    if (name == "Toggle01_Legend") compareRarity = CompareRarity::Legend;
    if (name == "Toggle01_Hero") compareRarity = CompareRarity::Hero;
    if (name == "Toggle01_Rare") compareRarity = CompareRarity::Rare;
    if (name == "Toggle01_Normal") compareRarity = CompareRarity::Normal;
    SelectTopToggle(_currentCategory);
}

void UIMakingPopup::OnClick_ToggleState(GameObject* toggle) {
    const std::string name = toggle ? toggle->name() : std::string();
    OnClick_FilterClose();
    if (name == "Toggle02_All") compareState = CompareState::All;
    // One button serves both ways: a press while only makeable recipes are shown brings all of
    // them back. The order button below works the same.
    if (name == "Toggle02_MakePossible")
        compareState = compareState == CompareState::Possible ? CompareState::All : CompareState::Possible;
    SelectTopToggle(_currentCategory);
}

void UIMakingPopup::OnClick_ToggleCending(GameObject* toggle) {
    const std::string name = toggle ? toggle->name() : std::string();
    OnClick_FilterClose();
    if (name == "Toggle03_Descending") compareCending = CompareCending::Decending;
    if (name == "Toggle03_Ascending")
        compareCending = compareCending == CompareCending::Ascending ? CompareCending::Decending : CompareCending::Ascending;
    SelectTopToggle(_currentCategory);
}

// ---- the recipe and material rows -------------------------------------------------------------------

UIListItem_MakeItemList* UIListItem_MakeItemList::Make(GameObject* parent, std::shared_ptr<qoDB::ManufactureInfo> data,
                                                       const std::string& name) {
    // Without a parent or a template the result is null. The lists store it all the same, so their
    // loops test each row before using it.
    GameObject* go = parent ? engine::Templates::Instantiate(kTemplate, parent->transform()) : nullptr;
    auto* row = go ? go->GetComponent<UIListItem_MakeItemList>() : nullptr;
    if (!row) return nullptr;
    // The name is part of the row's use, not decoration: the tutorial and CenterOnRecipe find the
    // row by it.
    go->set_name(name);
    row->Initialize(std::move(data));
    return row;
}

void UIListItem_MakeItemList::Initialize(std::shared_ptr<qoDB::ManufactureInfo> data) {
    _data = std::move(data);
    if (!_data) return;
    if (ItemUIComponent* block = itemUIComponent.get())
        block->Initialize(CraftItemOf(_data->Data.ItemType, _data->Data.ItemID, _data->Data.ItemAmount));
    Show(obj_Exclusive.get(), _data->Data.Tag == EUtil::ManufactureTag::OnlyEquip);
    Show(obj_Makable.get(), _data->IsMakeable());
    Show(obj_Disable.get(), !_data->IsMakeable());
    Show(obj_Notice.get(), CraftNoti(_data));
}

void UIListItem_MakeItemList::SetSelect(bool on) {
    Show(obj_Select.get(), on);
}

void UIListItem_MakeItemList::OnClick_Select() {
    if (!_data) return;
    // The mark is taken off the row and the recipe stored as seen even when the screen is not
    // active. Storing comes before SetToggleNoti, which asks NotifyManager again for the marks of
    // the tabs.
    Show(obj_Notice.get(), false);
    NotifyManager::Current().SetManufactureNotiSaveLocal(_data->Id);
    if (!UIMakingPopup::GetActive()) return;
    UIMakingPopup* p = UIMakingPopup::GetInst();
    p->SelectItem(_data);
    // Once the player picks a row, a tutorial's centring must not pull the list back.
    p->CenterOff();
    p->SetToggleNoti();
}

UIListItem_MakeMyList* UIListItem_MakeMyList::Make(GameObject* parent, const qoDB::ManufactureMaterialRow& data,
                                                   const std::string& name) {
    GameObject* go = parent ? engine::Templates::Instantiate(kTemplate, parent->transform()) : nullptr;
    auto* row = go ? go->GetComponent<UIListItem_MakeMyList>() : nullptr;
    if (!row) return nullptr;
    go->set_name(name);
    row->Initialize(data);
    return row;
}

void UIListItem_MakeMyList::Initialize(const qoDB::ManufactureMaterialRow& data) {
    _data = data;
    if (ItemUIComponent* block = itemUIComponent.get()) block->Initialize(CraftItemOf(data.ItemType, data.ItemID, data.ItemAmount));
    // The held amount is read once when the row is made; SetCount changes only the needed side. A
    // changed stock shows after SelectItem has made the rows again.
    _myCount = CraftHeld(data);
    SetCount(1);
}

void UIListItem_MakeMyList::SetCount(int32_t productCount) {
    if (!_data) return;
    // Multiplied in 64 bits so that a large amount times the number of crafts does not overflow an
    // int32_t.
    const int64_t need = int64_t{productCount} * _data->ItemAmount;
    const std::string text = base::CsFormat::Format("{0} / {1}", CFunc::T(_myCount, true), CFunc::T(need, true));
    // The colour tags turn the whole text red when the stock is too small: with 45 held, an amount
    // of 20 and 3 crafts, 60 are needed and the row is red; at 2 crafts 40 suffice and it is
    // plain.
    SetText(label_NeedCount.get(), _myCount < need ? "[ff0000]" + text + "[-]" : text);
}

void UIListItem_MakeMyList::OnClick_Select() {
    if (!_data) return;
    // Other materials show where they can be found.
    if (_data->ItemType != EUtil::ItemType::EquipItem) {
        UIGetPlaceInfoPopup::SetActive(true);
        if (UIGetPlaceInfoPopup* p = UIGetPlaceInfoPopup::GetInst())
            p->Initialize(static_cast<int32_t>(_data->ItemType), _data->ItemID);
        return;
    }
    UIMakingEquipPopup::SetActive(true);
    if (UIMakingEquipPopup* p = UIMakingEquipPopup::GetInst()) p->Initialize(_data->ItemID);
}

// Returns 0 when no copy is chosen; both CraftRecords and the choice popup treat 0 as none.
int64_t UIMakingPopup::GetMaterialIDFromMaterialItemId(int32_t itemId) const {
    auto it = materialEquipList.find(itemId);
    return it == materialEquipList.end() ? 0 : it->second;
}

void UIMakingPopup::SetMaterialID(int32_t itemId, int64_t id) {
    materialEquipList[itemId] = id;
}

void UIMakingPopup::OnClick_Exit() {
    SetActive(false);
}

void UIMakingPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

void UIMakingPopup::OnDestroyAfter() {
    _makeItemList.clear();
    _makeMyList.clear();
    _data.clear();
    _currentData.clear();
    _compareItems.clear();
    materialEquipList.clear();
}

// ---- the material choice ----------------------------------------------------------------------------

void UIMakingEquipPopup::Initialize(int32_t itemID) {
    _itemId = itemID;
    CraftClear(currentItem.get());
    const UIMakingPopup* making = UIMakingPopup::GetInst();
    const int64_t chosen = making ? making->GetMaterialIDFromMaterialItemId(itemID) : 0;
    const qoTables* t = RPro::LT();
    // The chosen copy is looked up by its own ID and may no longer be found; the area above the
    // list is then hidden.
    CraftEquip current = t && chosen != 0 ? t->GetEquipmentItemFromUniqId(chosen) : nullptr;
    if (current) UIListItem_Item::Make(currentItem->transform(), current, false);
    Show(currentItem.get(), current != nullptr);
    // Filled before the list is set up, because its callback draws each row from this vector by
    // index.
    equipmentItems = UIMakingPopup::EligibleCopies(itemID);
    Show(obj_NoneEquip.get(), equipmentItems.empty());
    UIScrollView3* list = scrollView.get();
    if (!list) return;
    if (list->grid) CraftClear(list->grid->gameObject());
    list->items.clear();
    list->SetPrefab("listitem", "ListItem_MakingEquip");
    // The list keeps the callback, so it captures a Ref and not a bare this. The Ref is asked on
    // each call, and a popup that has gone is passed over.
    engine::Ref<UIMakingEquipPopup> self(this);
    list->Initialize(static_cast<int32_t>(equipmentItems.size()), [self](UIScrollView3Item* item) {
        if (UIMakingEquipPopup* p = self.get()) p->OnItemUpdate(item);
    });
    list->ResetPosition();
}

void UIMakingEquipPopup::OnItemUpdate(UIScrollView3Item* item) {
    if (!item || item->Index < 0 || static_cast<size_t>(item->Index) >= equipmentItems.size()) return;
    if (auto* row = item->gameObject()->GetComponent<UIListItem_MakingEquip>())
        row->Initialize(equipmentItems[static_cast<size_t>(item->Index)]);
}

// ---- a copy row --------------------------------------------------------------------------------------

std::pair<std::string, std::string> UIListItem_MakingEquip::StatTexts(const qoDB::EquipmentItem& item) {
    const auto row = EquipmentDataBase::I().GetEquipmentData(item.EquipmentID);
    if (!row) return {};
    if (row->Type == EUtil::EquipmentType::Attack || row->Type == EUtil::EquipmentType::Defense) {
        const qoDB::StatInfo bonus = EquipmentTexts::GetEquipAddOptionStatOnlyFix(&item);
        const auto ap = static_cast<int64_t>(std::floor(row->GetAP() / 100.0f + bonus.AP()));
        const auto hp = static_cast<int64_t>(std::floor(row->GetHP() / 100.0f + bonus.HP()));
        return {std::to_string(ap), std::to_string(hp)};
    }
    return {base::CsFormat::Format("{0}%", row->GetAPRate(false) / 100.0f),
            base::CsFormat::Format("{0}%", row->GetHPRate(false) / 100.0f)};
}

int32_t UIListItem_MakingEquip::EquipID() const {
    return _data ? _data->EquipmentID : 0;
}

void UIListItem_MakingEquip::Initialize(std::shared_ptr<qoDB::EquipmentItem> data) {
    _data = std::move(data);
    // The old picture is removed before the null test, so a row given no copy does not keep
    // showing the one before.
    CraftClear(tr_Item.get());
    listItem = nullptr;
    if (!_data) return;
    listItem = SetEquipItemObj(_data, tr_Item.get(), false);
    const auto [ap, hp] = StatTexts(*_data);
    SetText(label_Ap.get(), ap);
    SetText(label_Hp.get(), hp);
}

void UIListItem_MakingEquip::OnClick_Equip() {
    if (!_data) return;
    // Stores the choice under the table ID, replacing the automatic one. The crafting screen needs
    // no redraw for it, since the choice changes which copy is used first and not how many there
    // are.
    if (UIMakingPopup* making = UIMakingPopup::GetInst()) making->SetMaterialID(_data->EquipmentID, _data->ID);
    UIMakingEquipPopup::SetActive(false);
}

void UIMakingEquipPopup::OnClick_Exit() {
    SetActive(false);
}

// ---- the new-item presentation ---------------------------------------------------------------------------

void UIDirection_Itemnew::Initialize(std::shared_ptr<qoDB::ItemInfo> item, Cat cat) {
    itemInfo = std::move(item);
    category = cat;
    for (const EffectIcon& e : gEffectIcon) Show(e.gIcon.get(), e.category == cat);
    if (!itemInfo) return;
    const auto row = itemInfo->ItemType == EUtil::ItemType::EquipItem
                         ? EquipmentDataBase::I().GetEquipmentData(itemInfo->ItemID)
                         : std::nullopt;
    // Equipment bound to a unit gets the layout with the wearer's model, name and description;
    // everything else gets name and rarity frame. Exactly one of the two is shown, and the item's
    // picture appears in both.
    const bool exclusive = row && row->UnitCondition != 0;
    Show(obj_Item.get(), !exclusive);
    Show(obj_ExclusiveItem.get(), exclusive);
    CraftClear(tr_Item.get());
    UIListItem_Item::Make(tr_Item->transform(), itemInfo, false);
    if (exclusive) {
        SetText(label_ExclusiveItemName.get(), qoLocalization::Get(row->NameID));
        SetText(label_ExclusiveItemDesc.get(), qoLocalization::Get(row->DescID));
        ShowWearer(row->UnitCondition);
    } else {
        const auto ref = UnitFormulas::GetItemRef(itemInfo->ItemType, itemInfo->ItemID);
        SetText(label_ItemName.get(), qoLocalization::Get(ref.name));
        // An item without a rarity gets the normal frame, because none of the four frames stands
        // for None.
        UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarity.get()),
                                   ref.rarity == EUtil::Rarity::None ? EUtil::Rarity::Normal : ref.rarity);
    }
    // Started on the UI root when there is one, so the wait does not depend on this popup staying
    // open. The popup itself is only the fallback.
    if (UI* root = UI::Inst())
        root->StartCoroutine(ReportLater());
    else
        StartCoroutine(ReportLater());
}

// The unit's own model (no costume), drawn over the popup's panels, tinted as owned, on the
// presentation's layer with all its parts.
void UIDirection_Itemnew::ShowWearer(int32_t unitId) {
    const auto unit = UnitDataBase::GetUnitMetaData(unitId);
    CraftClear(tr_charPos.get());  // a model from an earlier craft goes first
    charModel = unit ? UnitModels::GetSkeletonMesh(unit->MeshName, tr_charPos.get()) : nullptr;
    GameObject* model = charModel.get();
    if (!model) {
        Debug::LogWarning("UIDirection_Itemnew: no model for unit " + std::to_string(unitId));
        return;
    }
    // Each renderer needs the sorting values, as a model may consist of several; the true is meant
    // to take in inactive ones too. A part left out could end up behind the popup's panels.
    for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true)) {
        r->sortingOrder = kCraftWearerSortingOrder;
        r->sortingLayerName = "UIPopupBase";
    }
    UnitModels::SetCharHaveColor(model);
    CFunc::ChangeLayerAllChild(model, kCraftWearerLayer, true, true);
    UIFigureView::Show(model, 200.0f);
}

// Tells the tutorial after two seconds that the crafting step is done. The body uses no member of
// the popup, so it can run to its end after the popup has closed.
engine::Routine UIDirection_Itemnew::ReportLater() {
    co_await engine::WaitForSeconds{2.0f};
    Tutorial::TutorialController::NextWaitSequence(Tutorial::WaitAction::EquipMaking);
}

void UIDirection_Itemnew::OnClick_Exit() {
    SetActive(false);
}

// Done on disabling and not in OnClick_Exit, so that it does not depend on the popup being closed
// by its button.
void UIDirection_Itemnew::OnDisableAfter() {
    itemInfo.reset();
    if (EventManager* events = EventManager::Current()) events->StartEvent(false, CustomEventActiveSceneType::Custom);
}
