/*
 * Runs the equipment workshop: five tabs that share one material list. Open leads through
 * Initialize to InitTab, whose set-up for the tab resets its selection, fills its labels and calls
 * RebuildList to refill compareItems. Row presses come back through MaterialClickEvent. Replies
 * start a timed presentation, and its closing step sets the tab up again. The tabs share
 * toggleUIType, subToggleType, _isEquipEnable and presenting, so toggleUIType must be set before a
 * tab is set up, and a running presentation must be finished before it changes.
 */
#include "screens/equipment/UIEquipment.h"
#include "screens/equipment/EquipmentOpeners.h"

#include <algorithm>
#include <cmath>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "data/EquipmentDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/SocketRequests.h"
#include "screens/inventory/InventoryScreens.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIGetPlaceInfoPopup.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/shop/summon/UIProbabilityInfoPopup.h"
#include "state/EquipmentItem.h"
#include "state/EquipmentTexts.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialFunc.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UIScrollView3.h"
#include "ui/widgets/InfoPressPanels.h"
#include "ui/widgets/UIButtonMessage4.h"
#include "ui/widgets/UIListItem_Item.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

using Tab = UIEquipment::ToggleUIType;
using Sub = UIEquipment::SubSelectType;
using WorkEquip = UIEquipment::EquipPtr;
using ET = EUtil::EquipmentType;

// WorkshopBuild casts the index in this table to ToggleUIType, so the order has to follow that
// enum. The names also carry the button captions: skipping the 7 characters of "Toggle_" leaves
// "Reinforce".
constexpr const char* kWorkshopTabNames[] = {"Toggle_Reinforce", "Toggle_Elevate", "Toggle_Break", "Toggle_Smelt",
                                             "Toggle_Compose"};
// Indexed like SubSelectType, and the same order serves the break filter's three flags. Skipping
// the 10 characters of "SubToggle_" leaves the caption, such as "Attack".
constexpr const char* kWorkshopSubNames[] = {"SubToggle_Attack", "SubToggle_Defense", "SubToggle_Accessory"};

// Four columns of 110 take 440, which fits the list's 460 wide view. The cell size is given to
// both the grid and the recycling list, and the two have to agree.
constexpr float kWorkshopCell = 110.0f;
constexpr int32_t kWorkshopColumns = 4;

// What each row of a tab's numbers is, left of the numbers (now at x -100, next or needed at 100).
void WorkshopCaptions(GameObject* tab, std::initializer_list<std::pair<const char*, float>> rows) {
    for (const auto& [text, y] : rows)
        Build::At(Build::Label(tab, std::string("caption_") + text, text, 16), {-225, y, 0});
}

// An added-option line: its text starts right of its star and shrinks to the column it has,
// so a long option name never runs over the star or the next column.
engine::ui::UILabel* WorkshopOptionLine(GameObject* tab, const std::string& name, float starX, float y) {
    auto* l = Build::Label(tab, name, "", 18, 175);
    l->set_overflowMethod(engine::ui::UILabel::Overflow::ShrinkContent);
    l->set_height(24);
    l->set_pivot(engine::ui::Pivot::Left);
    l->alignment = engine::ui::UILabel::Alignment::Left;
    return Build::At(l, {starX + 14, y, 0});
}

// The heads of the two option columns (now, and after the tab's action), above their lines.
void WorkshopOptionHeads(GameObject* tab, const char* now, const char* after) {
    Build::At(Build::Label(tab, "caption_OptionsNow", now, 16), {-100, 114, 0});
    Build::At(Build::Label(tab, "caption_OptionsAfter", after, 16), {100, 114, 0});
}

// The currency or material icon before an amount (x, at each row y).
void WorkshopCurrency(GameObject* tab, const char* icon, float x, std::initializer_list<float> rows) {
    // The row's y goes into the sprite's name, so the two gold icons at -50 and -80 of one tab are
    // told apart.
    for (float y : rows)
        Build::At(Build::Sprite(tab, std::string("icon_") + icon + "_" + std::to_string(static_cast<int>(y)), icon, 26, 26),
                  {x, y, 0});
}

// A material row of the recycling list: the item's icon; its press is bound when it is filled.
void WorkshopBuildMaterialRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    root.AddComponent<UIScrollView3Item>();
    UIListItem_Item::Build(root.transform(), "Item");
}

// Gives no row for a null item as well as for an id the table lacks, so callers can test the row
// alone before they use the item.
std::optional<EquipmentData> WorkshopRow(const WorkEquip& item) {
    return item ? EquipmentDataBase::I().GetEquipmentData(item->EquipmentID) : std::nullopt;
}

// Reads the live tables at each call and gives 0 while they or the user's info are not there,
// which makes costs above zero read as not affordable. WorkshopGem and WorkshopItemCount fall back
// in the same way.
int64_t WorkshopGold() {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold) : 0;
}

int64_t WorkshopGem() {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem) : 0;
}

int64_t WorkshopItemCount(int32_t id) {
    const qoTables* t = RPro::LT();
    return t ? t->GetItemCount(EUtil::ItemType::UpgradeItem, id) : 0;
}

void WorkshopClear(GameObject* parent) {
    if (!parent) return;
    // Runs from the last child to the first, because an immediate destroy shifts the later
    // children down and a forward loop would skip some. Being immediate, it also leaves the slot
    // empty before a new icon is placed in the same call.
    for (int32_t i = parent->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(parent->transform()->GetChild(i)->gameObject());
}

void WorkshopToast(std::string_view key) {
    UINotice_Popup::SetActive(true, qoLocalization::Get(key));
}

void WorkshopWait(Tutorial::WaitAction action) {
    Tutorial::TutorialController::NextWaitSequence(action);
}

// Red below the need, white otherwise.
std::string WorkshopNeedText(int64_t need, bool lacking) {
    const std::string n = CFunc::T(need, true);
    return lacking ? "[ff0000]" + n + "[-]" : n;
}

// Copies the list without its null entries. RebuildList, InSubTab's callers and Compare rely on
// this, as they use the items without a null test. A missing list gives an empty result.
std::vector<WorkEquip> WorkshopList(const std::optional<qoTables::List<qoDB::EquipmentItem>>& list) {
    std::vector<WorkEquip> out;
    if (list)
        for (const auto& i : *list)
            if (i) out.push_back(i);
    return out;
}

WorkEquip WorkshopItemOfArg(const SocketJSONObject::Ptr& arg) {
    qoTables* t = RPro::LT();
    const auto id = arg ? arg->GetField("id") : nullptr;
    if (!id || !t) return nullptr;
    // The exact integer is preferred, and the plain number is cast when there is none, so an id
    // does not go through a number conversion where that can be avoided.
    return t->GetEquipmentItemFromUniqId(id->ExactInteger().value_or(static_cast<int64_t>(id->n())));
}

int32_t WorkshopArgInt(const SocketJSONObject::Ptr& arg, std::string_view key, int32_t fallback) {
    const auto f = arg ? arg->GetField(key) : nullptr;
    return f ? static_cast<int32_t>(f->n()) : fallback;
}

// A hidden glow centred on a slot row; the presentations show it.
engine::Ref<GameObject> WorkshopEffect(GameObject* tab, const char* name, engine::Color color, float size = 150,
                                       float x = 0) {
    // The y of 180 is the height of the item slots in the tabs that use these glows, so a caller
    // passes just the x of the slot to light up.
    auto* fx = Build::At(Build::Sprite(tab, name, "fx_Glow", size, size, 0), {x, 180, 0});
    fx->set_color(color);
    return LobbyUi::Hidden(fx->gameObject());
}

void WorkshopBuild(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIEquipment>(root, 500);
    // Opaque: the content list it is opened from stays behind it. Below every widget of the
    // workshop (depth -1), so a press on a slot's icon (depth 0) reaches the icon, not it.
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 1280, 720, -1));
    // No lock button or content is set on these toggles; Initialize skips a toggle without a lock.
    for (int32_t i = 0; i < 5; ++i) {
        UIEquipment::MainToggle m;
        m.type = static_cast<Tab>(i);
        m.toggle = Build::At(Build::Button(root, kWorkshopTabNames[i], kWorkshopTabNames[i] + 7, p,
                                           &UIEquipment::OnClick_MainToggle, 140, 50),
                             {-560.0f + 150.0f * i, 320, 0})
                       ->gameObject();
        p->toggles.push_back(m);
    }
    for (int32_t i = 0; i < 3; ++i)
        p->subSelectToggles.push_back(
            {static_cast<Sub>(i), Build::At(Build::Button(root, kWorkshopSubNames[i], kWorkshopSubNames[i] + 10, p,
                                                          &UIEquipment::OnClick_SubToggle, 120, 40),
                                            {200.0f + 130.0f * i, 260, 0})
                                      ->gameObject()});
    auto* sv = Build::At(Build::ScrollView(root, "sv_Material", 460, 440, engine::ui::UIScrollView::Movement::Vertical, 501),
                         {365, 30, 0});
    auto* grid = Build::At(Build::Grid(sv, "grid_Material", kWorkshopCell, kWorkshopCell, kWorkshopColumns), {0, 160, 0});
    // Kept beside the list component because GetFirstUIListItemTr looks up rows by name under this
    // grid.
    p->grid_Material = grid->gameObject();
    auto* list = sv->gameObject()->AddComponent<UIScrollView3>();
    list->grid = grid;
    list->ItemSize = engine::Vector2(kWorkshopCell, kWorkshopCell);
    list->SetGroupSize(kWorkshopColumns);
    p->materialList = list;
    p->label_NoMaterialLabel = Build::At(Build::Label(root, "label_NoMaterialLabel"), {350, 100, 0});
    // Reinforce.
    GameObject* r = (p->obj_Reinforce = Build::At(Build::Child(&root, "obj_Reinforce"), {-350, 0, 0})).get();
    p->tr_ReinforceItem_Pos = Build::At(Build::Child(r, "tr_ReinforceItem_Pos"), {0, 180, 0});
    p->obj_ReinforceSuccessRate = Build::Child(r, "obj_ReinforceSuccessRate");
    p->label_SuccessRatio = Build::At(Build::Label(p->obj_ReinforceSuccessRate.get(), "label_SuccessRatio"), {0, 90, 0});
    p->obj_ReinforceBonusRate = Build::Child(r, "obj_ReinforceBonusRate");
    p->label_BonusRatio = Build::At(Build::Label(p->obj_ReinforceBonusRate.get(), "label_BonusRatio"), {120, 90, 0});
    p->label_PrevReinforce = Build::At(Build::Label(r, "label_PrevReinforce"), {-100, 50, 0});
    p->label_NextReinforce = Build::At(Build::Label(r, "label_NextReinforce"), {100, 50, 0});
    p->label_PrevAP = Build::At(Build::Label(r, "label_PrevAP"), {-100, 20, 0});
    p->label_NextAP = Build::At(Build::Label(r, "label_NextAP"), {100, 20, 0});
    p->label_PrevHP = Build::At(Build::Label(r, "label_PrevHP"), {-100, -10, 0});
    p->label_NextHP = Build::At(Build::Label(r, "label_NextHP"), {100, -10, 0});
    p->label_ReinforceCurrentGold = Build::At(Build::Label(r, "label_ReinforceCurrentGold"), {-100, -50, 0});
    p->label_ReinforceCurrentEquipUpgrade = Build::At(Build::Label(r, "label_ReinforceCurrentEquipUpgrade"), {100, -50, 0});
    p->label_ReinforceNeedGold = Build::At(Build::Label(r, "label_ReinforceNeedGold"), {-100, -80, 0});
    p->label_ReinforceNeedMaterial = Build::At(Build::Label(r, "label_ReinforceNeedMaterial"), {100, -80, 0});
    WorkshopCaptions(r, {{"Level", 50}, {"AP", 20}, {"HP", -10}, {"Held", -50}, {"Cost", -80}});
    WorkshopCurrency(r, "Icon_Gold", -165, {-50, -80});
    WorkshopCurrency(r, "Icon_Item_EquipStone", 35, {-50, -80});
    // Glows over the backdrop and under the slot icons.
    p->vfx_ReinforceEffect = WorkshopEffect(r, "vfx_ReinforceEffect", engine::Color(1, 0.85f, 0.3f, 1));
    p->vfx_ReinforceEffect_Fail = WorkshopEffect(r, "vfx_ReinforceEffect_Fail", engine::Color(0.45f, 0.45f, 0.55f, 1));
    p->vfx_ReinforceGet = WorkshopEffect(r, "vfx_ReinforceGet", engine::Color::white());
    p->vfx_ReinforceGet2 = WorkshopEffect(r, "vfx_ReinforceGet2", engine::Color(0.6f, 0.85f, 1, 1), 200);
    // The usable and the disabled button stand in the same place with the same caption. The tab's
    // set-up shows exactly one of them, and the disabled one stays pressable so that it can tell
    // what is missing. The other tabs use the same pairing.
    p->btn_Reinforce = Build::At(Build::Button(r, "btn_Reinforce", "Reinforce", p, &UIEquipment::OnClick_Reinforce), {0, -150, 0})->gameObject();
    p->btn_Reinforce_Dis = Build::At(Build::Button(r, "btn_Reinforce_Dis", "Reinforce", p, &UIEquipment::OnClick_ReinforceDis), {0, -150, 0})->gameObject();
    // Elevate.
    GameObject* e = (p->obj_Elevate = LobbyUi::Hidden(Build::At(Build::Child(&root, "obj_Elevate"), {-350, 0, 0}))).get();
    p->tr_ElevateItem_Pos = Build::At(Build::Child(e, "tr_ElevateItem_Pos"), {-120, 180, 0});
    p->tr_ElevateMaterialItem_Pos = Build::At(Build::Child(e, "tr_ElevateMaterialItem_Pos"), {0, 180, 0});
    p->tr_ElevateCompleteItem_Pos = Build::At(Build::Child(e, "tr_ElevateCompleteItem_Pos"), {120, 180, 0});
    for (int32_t i = 0; i < UIEquipment::kEquipMaxElevate; ++i) {
        const float y = 90.0f - 25.0f * i;
        p->prevElevateOption[i].label_Option = WorkshopOptionLine(e, "label_PrevOption" + std::to_string(i), -195, y);
        // Each option line leads with its star: lit for an option, dim for an empty place.
        p->prevElevateOption[i].spr_Star = Build::At(Build::Sprite(e, "spr_PrevStar" + std::to_string(i), "Icon_Grade_Dis", 16, 16, 3), {-195, y, 0});
        p->nextElevateOption[i].label_Option = WorkshopOptionLine(e, "label_NextOption" + std::to_string(i), 5, y);
        p->nextElevateOption[i].spr_Star = Build::At(Build::Sprite(e, "spr_NextStar" + std::to_string(i), "Icon_Grade_Dis", 16, 16, 3), {5, y, 0});
    }
    p->label_ElevateCurrentGold = Build::At(Build::Label(e, "label_ElevateCurrentGold"), {-100, -60, 0});
    p->label_ElevateNeedGold = Build::At(Build::Label(e, "label_ElevateNeedGold"), {100, -60, 0});
    WorkshopOptionHeads(e, "Options now", "Next grade");
    WorkshopCaptions(e, {{"Held/Cost", -60}});
    WorkshopCurrency(e, "Icon_Gold", -165, {-60});
    WorkshopCurrency(e, "Icon_Gold", 35, {-60});
    p->vfx_ElevateEffect = WorkshopEffect(e, "vfx_ElevateEffect", engine::Color(1, 0.85f, 0.3f, 1), 150, -120);
    p->vfx_ElevateGet = WorkshopEffect(e, "vfx_ElevateGet", engine::Color::white(), 150, 120);
    p->btn_Elevate = Build::At(Build::Button(e, "btn_Elevate", "Elevate", p, &UIEquipment::OnClick_Elevate), {0, -150, 0})->gameObject();
    p->btn_Elevate_Dis = Build::At(Build::Button(e, "btn_Elevate_Dis", "Elevate", p, &UIEquipment::OnClick_ElevateDis), {0, -150, 0})->gameObject();
    // Beside the result slot, clear of its icon.
    Build::At(Build::Button(e, "btn_ElevateProbability", "?", p, &UIEquipment::OnClick_ElevateProbability, 40, 40), {200, 180, 0});
    // Break.
    GameObject* b = (p->obj_Break = LobbyUi::Hidden(Build::At(Build::Child(&root, "obj_Break"), {-350, 0, 0}))).get();
    for (int32_t i = 0; i < UIEquipment::kBreakSlots; ++i) {
        auto& slot = p->breakItems[i];
        slot.obj_Item = LobbyUi::Hidden(Build::At(Build::Child(b, "obj_Item" + std::to_string(i)), {-120.0f + 120.0f * i, 150, 0}));
        slot.tr_ListItemPos = Build::Child(slot.obj_Item.get(), "tr_ListItemPos");
    }
    // Shown while no item stands in a break slot; UpdateBreakItemPriceAndBtn switches it.
    p->obj_NotEquipText = Build::At(Build::Label(b, "obj_NotEquipText", qoLocalization::Get("Txt_Choice_Equipment")), {0, 60, 0})->gameObject();
    p->label_CurrentBreakEquipStone = Build::At(Build::Label(b, "label_CurrentBreakEquipStone"), {-100, 0, 0});
    p->label_BreakGetEquipStone = Build::At(Build::Label(b, "label_BreakGetEquipStone"), {100, 0, 0});
    WorkshopCaptions(b, {{"Held/Gain", 0}});
    WorkshopCurrency(b, "Icon_Item_EquipStone", -165, {0});
    WorkshopCurrency(b, "Icon_Item_EquipStone", 35, {0});
    Build::At(Build::Button(b, "btn_NormalAllBreak", "Normal", p, &UIEquipment::OnClick_NormalAllBreak), {-100, -80, 0});
    p->btn_Break = Build::At(Build::Button(b, "btn_Break", "Break", p, &UIEquipment::OnClick_Break), {100, -80, 0})->gameObject();
    Build::At(Build::Button(b, "btn_BreakOption", "Kinds", p, &UIEquipment::OnClick_BreakOption, 100, 40), {-100, -130, 0});
    // The kinds panel stands on a box of its own below the kinds button, clear of the slots' texts.
    p->gFilter = LobbyUi::Hidden(Build::At(Build::Child(b, "gFilter"), {0, -230, 0}));
    Build::Collider(Build::At(Build::Sprite(p->gFilter.get(), "spr_FilterBack", "popup_bg", 360, 120, 6), {0, -25, 0}));
    for (int32_t i = 0; i < 3; ++i) {
        // OnClick_BreakOptionToggle reads the toggle's index from the last character of this name,
        // so the name has to end in the one-digit index.
        auto* toggle = Build::At(Build::Button(p->gFilter.get(), "gFilterToggle" + std::to_string(i), kWorkshopSubNames[i] + 10,
                                               p, &UIEquipment::OnClick_BreakOptionToggle, 100, 40, 7),
                                 {-110.0f + 110.0f * i, 0, 0});
        p->gFilterMarks[i] = Build::At(Build::Sprite(toggle->gameObject(), "spr_On", "Icon_Check", 18, 18, 9), {38, 10, 0})->gameObject();
    }
    Build::At(Build::Button(p->gFilter.get(), "btn_Apply", "OK", p, &UIEquipment::OnClick_BreakOptionApply, 80, 40, 7), {-50, -50, 0});
    Build::At(Build::Button(p->gFilter.get(), "btn_Close", "X", p, &UIEquipment::OnClick_BreakOptionExit, 80, 40, 7), {50, -50, 0});
    p->btn_Break_Dis = Build::At(Build::Button(b, "btn_Break_Dis", "Break", p, &UIEquipment::OnClick_BreakDis), {100, -80, 0})->gameObject();
    p->vfx_BreakGet = WorkshopEffect(b, "vfx_BreakGet", engine::Color::white(), 200, 100);
    // Smelt.
    GameObject* s = (p->obj_Smelt = LobbyUi::Hidden(Build::At(Build::Child(&root, "obj_Smelt"), {-350, 0, 0}))).get();
    p->tr_SmeltItem_Pos = Build::At(Build::Child(s, "tr_SmeltItem_Pos"), {0, 180, 0});
    for (int32_t i = 0; i < UIEquipment::kEquipMaxElevate; ++i) {
        const float y = 90.0f - 25.0f * i;
        p->prevSmeltOption[i].label_Option = WorkshopOptionLine(s, "label_PrevSmelt" + std::to_string(i), -195, y);
        p->prevSmeltOption[i].spr_Star = Build::At(Build::Sprite(s, "spr_PrevSmeltStar" + std::to_string(i), "Icon_Grade_Dis", 16, 16, 3), {-195, y, 0});
        p->nextSmeltOption[i].label_Option = WorkshopOptionLine(s, "label_NextSmelt" + std::to_string(i), 5, y);
        p->nextSmeltOption[i].spr_Star = Build::At(Build::Sprite(s, "spr_NextSmeltStar" + std::to_string(i), "Icon_Grade_Dis", 16, 16, 3), {5, y, 0});
    }
    p->label_SmeltCurrentGem = Build::At(Build::Label(s, "label_SmeltCurrentGem"), {-100, -60, 0});
    p->label_SmeltNeedGem = Build::At(Build::Label(s, "label_SmeltNeedGem"), {100, -60, 0});
    WorkshopOptionHeads(s, "Options now", "After smelting");
    WorkshopCaptions(s, {{"Held/Cost", -60}});
    WorkshopCurrency(s, "Icon_Gem", -165, {-60});
    WorkshopCurrency(s, "Icon_Gem", 35, {-60});
    p->vfx_SmeltEffect = WorkshopEffect(s, "vfx_SmeltEffect", engine::Color(0.75f, 0.5f, 1, 1));
    p->vfx_SmeltGet = WorkshopEffect(s, "vfx_SmeltGet", engine::Color::white(), 200);
    p->btn_Smelt = Build::At(Build::Button(s, "btn_Smelt", "Smelt", p, &UIEquipment::OnClick_Smelt), {0, -150, 0})->gameObject();
    p->btn_Smelt_Dis = Build::At(Build::Button(s, "btn_Smelt_Dis", "Smelt", p, &UIEquipment::OnClick_SmeltDis), {0, -150, 0})->gameObject();
    Build::At(Build::Button(s, "btn_SmeltProbability", "?", p, &UIEquipment::OnClick_SmeltProbability, 40, 40), {150, 180, 0});
    // Compose.
    GameObject* c = (p->obj_Compose = LobbyUi::Hidden(Build::At(Build::Child(&root, "obj_Compose"), {-350, 0, 0}))).get();
    p->tr_ComposeItem_Pos = Build::At(Build::Child(c, "tr_ComposeItem_Pos"), {-100, 180, 0});
    p->tr_ComposeResultItem_Pos = Build::At(Build::Child(c, "tr_ComposeResultItem_Pos"), {100, 180, 0});
    // Until a target is chosen its slot asks for one.
    p->obj_ComposeItem_Effect = Build::At(Build::Child(c, "obj_ComposeItem_Effect"), {-100, 180, 0});
    Build::Sprite(p->obj_ComposeItem_Effect.get(), "spr_EmptySlot", "Frame_Item_Normal", 80, 80, 1);
    Build::At(Build::Label(p->obj_ComposeItem_Effect.get(), "label_ComposeItemHint",
                           qoLocalization::Get("Txt_Choice_Equipment"), 14, 150),
              {0, -55, 0});
    // The chosen materials: one line of icons, scrolled sideways.
    auto* msv = Build::At(Build::ScrollView(c, "sv_ComposeMaterial", 400, 84, engine::ui::UIScrollView::Movement::Horizontal, 501),
                          {0, 70, 0});
    auto* mgrid = Build::At(Build::Grid(msv, "grid_ComposeMaterial", 80, 80), {-160, 0, 0});
    p->grid_ComposeMaterial = mgrid->gameObject();
    auto* mlist = msv->gameObject()->AddComponent<UIScrollView3>();
    mlist->grid = mgrid;
    mlist->ItemSize = engine::Vector2(80, 80);
    p->sv_ComposeMaterial = mlist;
    // Recorded before the strip can be scrolled, so InitComposeUI can spring it back to its start
    // for a new target.
    p->composeMatStartPos = msv->transform()->localPosition();
    p->obj_EmptyComposeMaterialLabel_2 = LobbyUi::Hidden(
        Build::At(Build::Label(c, "obj_EmptyComposeMaterialLabel_2", qoLocalization::Get("Txt_Compose_Material_Empty"), 16, 360),
                  {0, 70, 0})->gameObject());
    p->obj_ComposeMatLock = Build::Child(c, "obj_ComposeMatLock");
    p->label_CurrentComposeGold = Build::At(Build::Label(c, "label_CurrentComposeGold"), {-100, -20, 0});
    p->label_CurrentComposeStone = Build::At(Build::Label(c, "label_CurrentComposeStone"), {100, -20, 0});
    p->label_NeedComposeGold = Build::At(Build::Label(c, "label_NeedComposeGold"), {-100, -50, 0});
    p->label_NeedComposeStone = Build::At(Build::Label(c, "label_NeedComposeStone"), {100, -50, 0});
    // Red when short: a dark outline keeps it readable on the dark slate behind.
    p->label_NeedComposeStone->effectStyle = engine::ui::UILabel::Effect::Outline;
    p->label_NeedComposeStone->effectColor = engine::Color::black();
    WorkshopCaptions(c, {{"Held", -20}, {"Cost", -50}});
    WorkshopCurrency(c, "Icon_Gold", -165, {-20, -50});
    WorkshopCurrency(c, "Icon_Item_ComposeStone", 35, {-20, -50});
    p->vfx_ComposeEffect = WorkshopEffect(c, "vfx_ComposeEffect", engine::Color(1, 0.85f, 0.3f, 1), 150, 100);
    Build::At(Build::Button(c, "btn_ComposeStoneInfo", "?", p, &UIEquipment::OnClick_ComposeStoneInfo, 40, 40), {190, -20, 0});
    p->btn_ComposeAllRegister = Build::At(Build::Button(c, "btn_ComposeAllRegister", "All", p, &UIEquipment::OnClick_ComposeRegisterAll), {-100, -150, 0})->gameObject();
    p->btn_ComposeAllRegisterDis = Build::At(Build::Button(c, "btn_ComposeAllRegisterDis", "All", p, &UIEquipment::OnClick_ComposeRegisterAllDis), {-100, -150, 0})->gameObject();
    p->btn_Compose = Build::At(Build::Button(c, "btn_Compose", "Compose", p, &UIEquipment::OnClick_Compose), {100, -150, 0})->gameObject();
    p->btn_ComposeDis = Build::At(Build::Button(c, "btn_ComposeDis", "Compose", p, &UIEquipment::OnClick_ComposeDis), {100, -150, 0})->gameObject();
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIEquipment::OnClick_Exit, 50, 50), {590, 330, 0});
    p->equipmentInfoCom = EquipmentInfoPressCom::Build(&root, "equipmentInfoCom");
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIEquipment, WorkshopBuild);
TOV_UI_BUILTIN_TEMPLATE(ListItem_EquipMaterial, "listitem/ListItem_EquipMaterial", WorkshopBuildMaterialRow);
TOV_CONTENT_SCREEN("UIEquipment", [] { return UIEquipment::GetActive(); });
// Opening by name: {"tab"} (Reinforce when absent) and an optional {"id"} of the item to select.
TOV_CONTENT_CALL("UIEquipment", [](const SocketJSONObject::Ptr& arg) {
    // An absent tab gives 0, and a number outside 0 to 4 opens Reinforce, so the cast does not
    // make a tab that does not exist.
    const int32_t tab = WorkshopArgInt(arg, "tab", 0);
    UIEquipment::Open(tab >= 0 && tab <= 4 ? static_cast<Tab>(tab) : Tab::Reinforce, WorkshopItemOfArg(arg));
});
// The detail popup's reinforce button: the Reinforce tab with that item.
TOV_CONTENT_CALL("UIEquipment.Initialize", [](const SocketJSONObject::Ptr& arg) {
    UIEquipment::Open(Tab::Reinforce, WorkshopItemOfArg(arg));
});
// The item is looked up by its unique id in the player's tables, so the tables should hold the new
// state before this call. With no workshop instance the reply is dropped. A missing successType
// counts as 0, which is shown as a failure.
TOV_CONTENT_CALL("UIEquipment.RecvUpgradePacket", [](const SocketJSONObject::Ptr& arg) {
    if (UIEquipment* p = UIEquipment::GetInst()) p->RecvUpgradePacket(WorkshopItemOfArg(arg), WorkshopArgInt(arg, "successType", 0));
});
TOV_CONTENT_CALL("UIEquipment.RecvBreakPacket", [](const SocketJSONObject::Ptr& arg) {
    UIEquipment* p = UIEquipment::GetInst();
    const auto text = arg ? arg->GetField("text") : nullptr;
    // A text field that is missing or not a string becomes an empty message; the break
    // presentation still runs, because it also clears the slots.
    if (p) p->RecvBreakPacket(text && text->IsString() ? std::string(text->str()) : std::string());
});
// A break made elsewhere over the reinforce tab: the tab again with its item and the new stones.
TOV_CONTENT_CALL("UIEquipment.ReinforceRedraw", [](const SocketJSONObject::Ptr&) {
    UIEquipment* p = UIEquipment::GetInst();
    // Other tabs are left alone, since InitReinforceUI would fill panels that are not the ones
    // shown. The selected item is passed back in, so the selection survives the redraw.
    if (p && p->CurrentToggleUI() == Tab::Reinforce) p->InitReinforceUI(p->selectReinforceItem, false, true);
});

// The tutorial's targets on the workshop; each resolves only while the screen is open.
namespace {

// Asks GetActive first, so an instance that exists but is closed does not count as a target.
UIEquipment* WorkshopOpen() {
    return UIEquipment::GetActive() ? UIEquipment::GetInst() : nullptr;
}

// With a tab given, the row resolves on that tab alone; with nullopt it resolves on whichever tab
// is shown. WorkshopFirstRowClick applies the same test, so a pointed-at row and its action agree.
GameObject* WorkshopFirstRow(std::optional<Tab> onlyOn) {
    UIEquipment* w = WorkshopOpen();
    if (!w || (onlyOn && w->CurrentToggleUI() != *onlyOn)) return nullptr;
    return w->GetFirstUIListItemTr();
}

void WorkshopFirstRowClick(std::optional<Tab> onlyOn) {
    UIEquipment* w = WorkshopOpen();
    if (w && (!onlyOn || w->CurrentToggleUI() == *onlyOn)) w->GetFirstUIListItemClick();
}

// pick runs after the window and the tab are confirmed, so the lambdas passed in may use the
// window without a null test.
GameObject* WorkshopOn(Tab tab, GameObject* (*pick)(UIEquipment&)) {
    UIEquipment* w = WorkshopOpen();
    return w && w->CurrentToggleUI() == tab ? pick(*w) : nullptr;
}

// Initialising this constant is what registers the targets; its value is not read. The lambdas
// capture nothing and look the window up when they are asked, so registering before a workshop
// exists is fine.
[[maybe_unused]] const bool kWorkshopTutorialTargets = [] {
    using Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    TutorialFunc::RegisterTarget(AlarmPosition::UIReinforceUpgradePopup_ReinforceButton, [](int32_t) {
        return WorkshopOn(Tab::Reinforce, [](UIEquipment& w) { return w.tr_Btn_Reinforce(); });
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIReinforceUpgrade_CurrencyItem, [](int32_t) { return WorkshopFirstRow(Tab::Elevate); });
    TutorialFunc::RegisterAction(AlarmPosition::UIReinforceUpgrade_CurrencyItem, [](int32_t) { WorkshopFirstRowClick(Tab::Elevate); });
    TutorialFunc::RegisterTarget(AlarmPosition::UIReinforceUpgrade_UpgradeBtn, [](int32_t) {
        return WorkshopOn(Tab::Elevate, [](UIEquipment& w) { return w.tr_Btn_Elevate(); });
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIReinforceUpgrade_EquipBonus, [](int32_t) {
        return WorkshopOn(Tab::Elevate, [](UIEquipment& w) { return w.tr_Elevate_BonusStat(); });
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIAltarEquip_ReinforceAttackItem, [](int32_t) { return WorkshopFirstRow(std::nullopt); });
    TutorialFunc::RegisterAction(AlarmPosition::UIAltarEquip_ReinforceAttackItem, [](int32_t) { WorkshopFirstRowClick(std::nullopt); });
    TutorialFunc::RegisterTarget(AlarmPosition::UIAltarEquip_ToggleBtnFromValue, [](int32_t type) -> GameObject* {
        // The tutorial's value is cast straight to a tab. A value that matches no toggle gives
        // null, because the lookup compares types and does not index.
        UIEquipment* w = WorkshopOpen();
        return w ? w->GetToggleButtonTransfom(static_cast<Tab>(type)) : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIAltarEquip_ComposeMainItem, [](int32_t) {
        return WorkshopOn(Tab::Compose, [](UIEquipment& w) { return w.tr_ComposeMainItemPos(); });
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIAltarEquip_ComposeStonePos, [](int32_t) {
        return WorkshopOn(Tab::Compose, [](UIEquipment& w) { return w.tr_ComposeStonePos(); });
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIAltarEquip_ComposeMaterials, [](int32_t) {
        return WorkshopOn(Tab::Compose, [](UIEquipment& w) { return w.tr_ComposeMaterials(); });
    });
    return true;
}();

}  // namespace

// ---- the frame ---------------------------------------------------------------------------------------

UIEquipment* UIEquipment::Open(ToggleUIType tab, EquipPtr item) {
    // The screen is activated before its instance is fetched, and the instance is tested because
    // it may still be missing; the caller then gets null.
    SetActive(true);
    UIEquipment* p = GetInst();
    if (p) p->Initialize(tab, std::move(item));
    return p;
}

void UIEquipment::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

// Leaves no detail panel open and drops the shared items held by the three lists. The info panel
// is hidden before it is cleared, so isInfoComOpen is false when the screen is used again.
void UIEquipment::OnDisableAfter() {
    HideInfoCom();
    if (EquipmentInfoPressCom* panel = equipmentInfoCom.get()) panel->DisableClear();
    compareItems.clear();
    breakEquipIdList.clear();
    composeEquipList.clear();
    CFunc::UnLoadBundle("lobby_uiequipment");
}

// A null item or one without a table row counts as Attack. This is what sends a tab opened without
// an item to the Attack kind when the kind is asked to follow.
UIEquipment::SubSelectType UIEquipment::SubTypeOf(const EquipPtr& item) {
    const auto row = WorkshopRow(item);
    if (!row) return Sub::Attack;
    switch (row->Type) {
        case ET::Defense: return Sub::Defense;
        case ET::Accessory1:
        case ET::Accessory2: return Sub::Accessory;
        default: return Sub::Attack;
    }
}

// Both accessory types share one kind. An item without a table row belongs to none of them, so it
// stays out of the lists.
bool UIEquipment::InSubTab(const qoDB::EquipmentItem& item, SubSelectType sub) {
    const auto row = EquipmentDataBase::I().GetEquipmentData(item.EquipmentID);
    if (!row) return false;
    switch (sub) {
        case Sub::Attack: return row->Type == ET::Attack;
        case Sub::Defense: return row->Type == ET::Defense;
        case Sub::Accessory: return row->Type == ET::Accessory1 || row->Type == ET::Accessory2;
    }
    return false;
}

// Orders the lists: worn items first, then by higher rarity, grade, level and job value. A worn
// piece of low rarity therefore stands before an unworn one of high rarity. Both pointers must be
// non-null. Equal items give false both ways, as std::sort requires, and a missing table row
// counts as 0 in the row's fields.
bool UIEquipment::Compare(const EquipPtr& a, const EquipPtr& b) {
    const auto ra = WorkshopRow(a), rb = WorkshopRow(b);
    const bool wa = a->GetUnitID() != 0, wb = b->GetUnitID() != 0;
    if (wa != wb) return wa;
    const int32_t rarA = ra ? static_cast<int32_t>(ra->Rarity) : 0, rarB = rb ? static_cast<int32_t>(rb->Rarity) : 0;
    if (rarA != rarB) return rarA > rarB;
    if (a->grade != b->grade) return a->grade > b->grade;
    const int32_t la = ra ? ra->Level : 0, lb = rb ? rb->Level : 0;
    if (la != lb) return la > lb;
    const int32_t ja = ra ? static_cast<int32_t>(ra->JobType) : 0, jb = rb ? static_cast<int32_t>(rb->JobType) : 0;
    return ja > jb;
}

// Sums the stones a break gives. Elevated items add their original row's price once for each copy
// that went into them: with a price of 100, an original price of 50 and grade 2, the factor is 4 -
// 1 = 3 and the value is 100 + 150 = 250.
int64_t UIEquipment::StoneValue(const std::vector<EquipPtr>& items) {
    int64_t sum = 0;
    for (const auto& i : items) {
        const auto row = WorkshopRow(i);
        if (!row) continue;
        const auto origin = EquipmentDataBase::I().GetOriginEquipmentData(row->OriginalID);
        // At grade 0 the factor is 1 - 1 = 0, so an item that was not elevated gives its own price
        // alone.
        const auto factor = static_cast<int64_t>(std::pow(2.0, static_cast<double>(i->grade))) - 1;
        sum += row->SellPrice + (origin ? int64_t{origin->SellPrice} * factor : 0);
    }
    return sum;
}

// Multiplies the supply by the tries so far: a supply of 2.5 after 3 tries gives "+7.5%". A
// success of 100 or more gives an empty text, which the caller uses to hide the bonus.
std::string UIEquipment::BonusText(float success, float supply, int32_t tryCount) {
    if (success >= 100) return {};
    return base::CsFormat::Format("+{0}%", supply * static_cast<float>(tryCount));
}

void UIEquipment::Initialize(ToggleUIType toggleType, EquipPtr selectItem) {
    for (auto& m : toggles) {
        // A contents value of 1000 leaves the toggle out of the lock handling, and TabOpen treats
        // the same value as open; the two tests have to stay alike.
        if (!m.btn_Lock || static_cast<int32_t>(m.contents) == 1000) continue;
        Show(m.btn_Lock.get(), !ContentLocks::IsContentOpen(m.contents));
        // The lock over a tab says why the tab is shut.
        if (auto* b = m.btn_Lock->GetComponent<engine::ui::UIButton>()) {
            // Initialize runs again whenever the workshop is opened for an item, so the old
            // handler is removed first; otherwise one press would show the lock message several
            // times.
            b->onClick.clear();
            const EUtil::UserContents content = m.contents;
            engine::ui::EventDelegate::Add(b->onClick, engine::ui::EventDelegate(
                                                           this, [content] { ContentLocks::ShowContentsLock(content); }));
        }
    }
    // The requested tab opens even when its content is locked.
    toggleUIType = toggleType;
    // The tab has to be stored before this point, because ShowPanels and RebuildList, reached
    // through InitTab, read toggleUIType and not the argument.
    SetToggleOn(toggleType);
    HideInfoCom();
    WorkshopWait(Tutorial::WaitAction::AltarEquipEnter);
    // Asks the kind buttons to follow the item, so an item passed in is found in the list that
    // opens with it.
    InitTab(toggleType, std::move(selectItem), true);
}

void UIEquipment::SetToggleOn(ToggleUIType tab) {
    // The pressed tab's button is shown disabled as "on".
    for (auto& m : toggles)
        if (m.toggle)
            if (auto* b = m.toggle->GetComponent<engine::ui::UIButton>()) b->set_isEnabled(m.type != tab);
}

// A tab set up for an item shows that item's kind.
void UIEquipment::FollowSubTab(const EquipPtr& item, bool changeSubToggle) {
    // Callers that only reselect within a tab pass false. With a null item a true here would throw
    // the player back to the Attack kind.
    if (!changeSubToggle) return;
    subToggleType = SubTypeOf(item);
    SetSubToggleOn();
}

// Empties the slots' widgets but not breakEquipIdList; callers clear or rebuild that list
// themselves, and the two have to match slot for slot afterwards.
void UIEquipment::ClearBreakSlots() {
    for (auto& slot : breakItems) {
        Show(slot.obj_Item.get(), false);
        WorkshopClear(slot.tr_ListItemPos.get());
        slot.listItem.reset();
    }
}

void UIEquipment::SetSubToggleOn() {
    for (auto& s : subSelectToggles)
        if (s.toggle)
            if (auto* b = s.toggle->GetComponent<engine::ui::UIButton>()) b->set_isEnabled(s.type != subToggleType);
}

void UIEquipment::ShowPanels() {
    Show(obj_Reinforce.get(), toggleUIType == Tab::Reinforce);
    Show(obj_Elevate.get(), toggleUIType == Tab::Elevate);
    Show(obj_Break.get(), toggleUIType == Tab::Break);
    Show(obj_Smelt.get(), toggleUIType == Tab::Smelt);
    Show(obj_Compose.get(), toggleUIType == Tab::Compose);
}

// The tab passed in has to equal toggleUIType: the argument picks the set-up, while the member
// decides which panel is shown. A null item sets the tab up empty.
void UIEquipment::InitTab(ToggleUIType tab, EquipPtr item, bool changeSubToggle) {
    ShowPanels();
    switch (tab) {
        case Tab::Reinforce: return InitReinforceUI(std::move(item), changeSubToggle, true);
        case Tab::Elevate: return InitElevateUI(std::move(item), changeSubToggle);
        case Tab::Break: return InitBreakUI(std::move(item), changeSubToggle);
        case Tab::Smelt: return InitSmeltUI(std::move(item), changeSubToggle);
        case Tab::Compose: return InitComposeUI(std::move(item), changeSubToggle);
    }
}

// A tab without a toggle entry counts as open.
bool UIEquipment::TabOpen(ToggleUIType tab) const {
    for (const auto& m : toggles)
        if (m.type == tab)
            return static_cast<int32_t>(m.contents) == 1000 || ContentLocks::IsContentOpen(m.contents);
    return true;
}

// A tab change stops the running routine before its closing step, so the step runs once: with
// the item it shows, or with a newer reply's item and result.
void UIEquipment::FinishPresentation(EquipPtr newer, std::optional<int32_t> newerSuccess) {
    // Callers may call this at any time; without a running presentation it changes nothing.
    if (!presenting) return;
    StopCoroutine(currentProc);
    // Cleared before the closing step, so a further call finds nothing running and cannot close
    // the same presentation twice.
    presenting = false;
    // A copy is taken because the closing steps reset effectRecvItem. The choice below goes by
    // toggleUIType, so it must still be the tab the presentation began on.
    EquipPtr item = newer ? std::move(newer) : effectRecvItem;
    if (toggleUIType == Tab::Elevate) return ElevateEffectNext(item);
    if (toggleUIType == Tab::Reinforce) return ReinforeceEffectNext(item, newerSuccess.value_or(effectSuccessType));
    // Break, smelt and compose just drop the kept item here; their set-up or the caller brings the
    // panel up to date.
    effectRecvItem.reset();
}

void UIEquipment::OpenOptionProbability(const EquipPtr& item) {
    const auto row = WorkshopRow(item);
    if (!item || !row) return WorkshopToast("Txt_Choice_Equipment");
    UIProbabilityInfoPopup::Open(row->ratioInfo, UIProbabilityInfoPopup::ProbabilityInfoType::EquipOption);
}

// An object that is no toggle, or null, resolves to Reinforce; GetSubToggleUITypeFromObj falls
// back to Attack in the same way.
UIEquipment::ToggleUIType UIEquipment::GetToggleUITypeFromObj(const GameObject* obj) const {
    for (const auto& m : toggles)
        if (obj && m.toggle.get() == obj) return m.type;
    return Tab::Reinforce;
}

UIEquipment::SubSelectType UIEquipment::GetSubToggleUITypeFromObj(const GameObject* obj) const {
    for (const auto& s : subSelectToggles)
        if (obj && s.toggle.get() == obj) return s.type;
    return Sub::Attack;
}

GameObject* UIEquipment::GetFirstUIListItemTr() const {
    // OnMaterialUpdate names a row after its index plus one, so "Material 1" is the row of the
    // first item. Null comes back when no row has that name now or its button has not been added.
    engine::Transform* b = grid_Material ? grid_Material->transform()->Find("Material 1/btn_Material") : nullptr;
    return b ? b->gameObject() : nullptr;
}

void UIEquipment::GetFirstUIListItemClick() {
    // Takes the first item of the list's data and not of the pooled rows, so it works even when
    // the first row is scrolled out. It goes to the same handler as a real press.
    if (!compareItems.empty()) MaterialClickEvent(compareItems.front());
}

GameObject* UIEquipment::GetToggleButtonTransfom(ToggleUIType type) const {
    for (const auto& m : toggles)
        if (m.type == type) return m.toggle.get();
    return nullptr;
}

void UIEquipment::OnClick_MainToggle(GameObject* clicked) {
    const Tab next = GetToggleUITypeFromObj(clicked);
    if (next == toggleUIType) return;
    // A locked tab is refused, and the buttons are set again for the tab that stays, so the
    // pressed one does not look chosen.
    if (!TabOpen(next)) return SetToggleOn(toggleUIType);
    // Must run before toggleUIType changes, since it picks the closing step by the current tab.
    FinishPresentation();
    // A toast speaks for the tab left (a reinforcement's result the finished presentation just
    // raised): it closes with it, never standing over the next tab.
    UINotice_Popup::SetActive(false, {});
    toggleUIType = next;
    SetToggleOn(next);
    // A tab reached by its button starts without an item and on the Attack kind.
    InitTab(next, nullptr, true);
}

void UIEquipment::OnClick_MainToggleFromToggleType(ToggleUIType next) {
    for (const auto& m : toggles)
        if (m.type == next) return OnClick_MainToggle(m.toggle.get());
}

void UIEquipment::OnClick_SubToggle(GameObject* clicked) {
    const Sub next = GetSubToggleUITypeFromObj(clicked);
    if (next == subToggleType) return;
    // The kind cannot change while a presentation runs, because its closing step will refill the
    // list; the buttons are put back to the kind in force.
    if (presenting) return SetSubToggleOn();
    subToggleType = next;
    SetSubToggleOn();
    switch (toggleUIType) {
        case Tab::Elevate:
            // With a target chosen the list follows the target and ignores the kind, so the target
            // is dropped to make the new kind visible. False keeps the kind just picked; following
            // a null item would reset it to Attack. Compose does the same below.
            if (selectElevateItem) return InitElevateUI(nullptr, false);
            break;
        case Tab::Compose:
            if (selectComposeItem) return InitComposeUI(nullptr, false);
            break;
        default: break;
    }
    RebuildList();
}

// Refills compareItems from the player's tables for the current tab, sorts it and shows it. It
// reads toggleUIType, subToggleType and the tab's selections, so those must be up to date before
// the call. Without tables the list stays as it was.
void UIEquipment::RebuildList() {
    const qoTables* t = RPro::LT();
    if (!t) return;
    const auto unworn = WorkshopList(t->InventoryItems), worn = WorkshopList(t->EquipItems);
    auto inSub = [this](const EquipPtr& i) { return InSubTab(*i, subToggleType); };
    compareItems.clear();
    auto take = [&](const std::vector<EquipPtr>& from, auto pred) {
        for (const auto& i : from)
            if (pred(i)) compareItems.push_back(i);
    };
    switch (toggleUIType) {
        case Tab::Reinforce:
            take(unworn, inSub);
            take(worn, inSub);
            break;
        case Tab::Elevate:
            // With a target chosen the list holds the materials that fit it, and the kind is not
            // asked.
            if (selectElevateItem) {
                SetElevateTotalItem(selectElevateItem);
                break;
            }
            // Items already at the highest grade are left out, as InitElevateUI would refuse them
            // as a target.
            take(unworn, [&](const EquipPtr& i) { return inSub(i) && i->grade < kEquipMaxElevate; });
            take(worn, [&](const EquipPtr& i) { return inSub(i) && i->grade < kEquipMaxElevate; });
            break;
        case Tab::Break:
            // Worn items are not offered for breaking, and those already in a slot are left out so
            // that an item cannot be put in twice.
            take(unworn, [&](const EquipPtr& i) {
                return inSub(i) && std::find(breakEquipIdList.begin(), breakEquipIdList.end(), i) == breakEquipIdList.end();
            });
            break;
        case Tab::Smelt: {
            // Needs a grade above 0 and leaves out the item being smelted. The chosen item is
            // compared by pointer, so it has to come from the same tables as the list.
            auto pred = [&](const EquipPtr& i) { return inSub(i) && i->grade > 0 && i != selectSmeltItem; };
            take(unworn, pred);
            take(worn, pred);
            break;
        }
        case Tab::Compose:
            SetComposeTotalItem();
            break;
    }
    std::sort(compareItems.begin(), compareItems.end(), &UIEquipment::Compare);
    // A tutorial may ask for its item first in the reinforce list.
    using Tutorial::TutorialFunc;
    if (toggleUIType == Tab::Reinforce &&
        TutorialFunc::IsTutoUISetInfo(Tutorial::Tutorial_TargetUI::UIEquipment, Tutorial::Tutorial_SetUIType::Sort)) {
        const int32_t target = TutorialFunc::SetInfo->TargetValue;
        auto it = std::find_if(compareItems.begin(), compareItems.end(), [target](const EquipPtr& i) { return i->EquipmentID == target; });
        // Moves the wanted item to the front and keeps the others in order: a, b, c, t, d becomes
        // t, a, b, c, d. It has to follow the sort, which would undo it.
        if (it != compareItems.end()) std::rotate(compareItems.begin(), it, it + 1);
        // The request serves one rebuild and is dropped even when the item was not found, so later
        // lists have their normal order.
        TutorialFunc::SetInfo.reset();
    }
    FillList();
}

// An item gone into a break slot leaves the list where it stands: the rows shown are filled
// again, and when most pooled rows are left without an item the list scrolls to its end, so the
// rows that remain stay in view.
void UIEquipment::PutInBreakScroll(const EquipPtr& item) {
    UIScrollView3* list = materialList.get();
    auto it = std::find(compareItems.begin(), compareItems.end(), item);
    // Before the list's first set-up there are no rows to adjust, so the item is taken from the
    // data and the normal fill does the rest.
    if (!list || list->RowTemplate.empty()) {
        if (it != compareItems.end()) compareItems.erase(it);
        return FillList();
    }
    if (it != compareItems.end()) {
        compareItems.erase(it);
        // The list's own size has to shrink with compareItems; otherwise it would count one row
        // more than there is data for. An item that was not in the data changes neither.
        list->MinusTotalSize(1);
    }
    list->UpdateItems();
    const auto& pool = list->Items();
    const auto hidden = std::count_if(pool.begin(), pool.end(), [](const engine::Ref<UIScrollView3Item>& r) {
        const UIScrollView3Item* row = r.get();
        return row && !row->gameObject()->activeSelf();
    });
    // With 24 pooled rows the limit is 15.84, so 16 hidden rows scroll the list and 15 do not. The
    // size test keeps an empty list from being asked for row -1.
    if (static_cast<float>(hidden) > 0.66f * static_cast<float>(pool.size()) && list->totalSize > 0)
        list->FocusOnChild(list->totalSize - 1);
    SetEmptyLabel();
}

// The recycling list keeps its rows (the pressed one outlives its click) and fills them again.
void UIEquipment::FillList() {
    UIScrollView3* list = materialList.get();
    if (list) {
        // The first fill names the row template and binds the callback; later fills change just
        // the size. The callback asks its reference for the window at each use and does nothing
        // when that is gone.
        if (list->RowTemplate.empty()) {
            list->SetPrefab("listitem", "ListItem_EquipMaterial");
            engine::Ref<UIEquipment> self(this);
            list->Initialize(static_cast<int32_t>(compareItems.size()), [self](UIScrollView3Item* item) {
                if (UIEquipment* w = self.get()) w->OnMaterialUpdate(item);
            });
        } else {
            list->SetTotalSize(static_cast<int32_t>(compareItems.size()));
        }
    }
    SetEmptyLabel();
}

void UIEquipment::OnMaterialUpdate(UIScrollView3Item* item) {
    // Pooled rows may carry an index beyond the current data, and those are left untouched.
    if (!item || item->Index < 0 || static_cast<size_t>(item->Index) >= compareItems.size()) return;
    const EquipPtr& data = compareItems[static_cast<size_t>(item->Index)];
    GameObject* row = item->gameObject();
    // GetFirstUIListItemTr finds the first row by this name, so it is set again at each refill as
    // the row moves to another index.
    row->set_name("Material " + std::to_string(item->Index + 1));
    auto* icon = row->GetComponentInChildren<UIListItem_Item>(true);
    if (!icon) return;
    icon->InitInfo(data, false, nullptr, false, true);
    if (toggleUIType == Tab::Reinforce && selectReinforceItem) {
        const bool selected = data == selectReinforceItem;
        icon->SetSelect(selected ? UIListItem_Item::SelectMode::ToggleOnSelect : UIListItem_Item::SelectMode::None);
        // The selected item shows its selection mark in place of the worn mark, so the two do not
        // overlap.
        icon->SetEquip(!selected && data->GetUnitID() != 0);
    } else {
        icon->SetSelect(UIListItem_Item::SelectMode::None);
    }
    // Over the icon's selection overlay too: the workshop's rows choose through their own button.
    if (!row->transform()->Find("btn_Material"))
        Build::Button(row, "btn_Material", "", this, &UIEquipment::OnClick_MaterialList, 100, 100, 8);
    // Held, the row shows the item it holds now (rows are refilled as the list scrolls).
    engine::Ref<UIEquipment> self(this);
    icon->AddButtonMessage_PressRelease(
        [self](UIListItem_Item* held) {
            if (UIEquipment* w = self.get(); w && held) w->ShowInfoCom(held->equipItem);
        },
        [self] {
            if (UIEquipment* w = self.get()) w->HideInfoCom();
        });
    // The row's own button lies over the icon and takes the touch: it carries the icon's hold too.
    GameObject* rowButton = row->transform()->Find("btn_Material")->gameObject();
    // Rows are recycled, so the messages are added once per button; a second set would run the
    // hold check twice. The functions are given by name and have to match the icon's method names.
    if (!rowButton->GetComponent<UIButtonMessage4>()) {
        auto* repeat = rowButton->AddComponent<UIButtonMessage4>();
        repeat->target1 = icon->gameObject();
        repeat->functionName1 = "PressCheck";
        repeat->trigger = engine::ui::UIButtonMessage::Trigger::OnPress;
        repeat->_Starttime = 0.5f;
        repeat->_Updatatime = 0.05f;
        auto* release = rowButton->AddComponent<engine::ui::UIButtonMessage>();
        release->target = icon->gameObject();
        release->functionName = "ReleaseCheck";
        release->trigger = engine::ui::UIButtonMessage::Trigger::OnRelease;
    }
}

void UIEquipment::ShowInfoCom(const EquipPtr& item) {
    EquipmentInfoPressCom* panel = equipmentInfoCom.get();
    // The flag lets the first call through and ignores repeats while the panel is up. HideInfoCom
    // has to run before another item can be shown.
    if (!panel || !item || isInfoComOpen) return;
    panel->SetInfo(item);
    panel->gameObject()->SetActive(true);
    isInfoComOpen = true;
}

void UIEquipment::HideInfoCom() {
    isInfoComOpen = false;
    if (EquipmentInfoPressCom* panel = equipmentInfoCom.get()) panel->gameObject()->SetActive(false);
}

// Sets the text for the current tab and shows it when the list is empty. Elevate has two texts:
// one for no target to choose and one for a chosen target that no material fits.
void UIEquipment::SetEmptyLabel() {
    std::string key;
    switch (toggleUIType) {
        case Tab::Reinforce: key = "Txt_Itemlist_Reinforce_None"; break;
        case Tab::Elevate: key = selectElevateItem ? "Txt_Itemlist_Upgrade_Upitem_None" : "Txt_Itemlist_Upgrade_None"; break;
        case Tab::Break: key = "Txt_Itemlist_Break_None"; break;
        case Tab::Smelt: key = "Txt_Itemlist_Refine_None"; break;
        case Tab::Compose: key = "Txt_Compose_List_Equip_Empty_Message"; break;
    }
    SetText(label_NoMaterialLabel.get(), qoLocalization::Get(key));
    Show(label_NoMaterialLabel->gameObject(), compareItems.empty());
}

void UIEquipment::OnClick_MaterialList(GameObject* pressed) {
    if (presenting || !pressed || !pressed->transform()->parent()) return;
    // The button's parent is the row, and the row's index is read at the press, because a recycled
    // row may hold another item than when the button was made.
    auto* row = pressed->transform()->parent()->gameObject()->GetComponent<UIScrollView3Item>();
    if (row && row->Index >= 0 && static_cast<size_t>(row->Index) < compareItems.size())
        MaterialClickEvent(compareItems[static_cast<size_t>(row->Index)]);
}

// Acts on a chosen item according to the tab. The reference may point into compareItems, which
// RebuildList clears, so item must not be read after a step that rebuilds the list. The Init
// methods take their item by value for this reason.
void UIEquipment::MaterialClickEvent(const EquipPtr& item) {
    if (!item) return;
    Debug::Log("MaterialClickEvent : " + std::to_string(item->ID), DLogType::Log);
    switch (toggleUIType) {
        case Tab::Reinforce:
            if (item == selectReinforceItem) return;
            InitReinforceUI(item, false, false);
            break;
        case Tab::Elevate:
            // The first press picks the target and later ones pick or replace the material; the
            // slot is cleared first because it holds the placeholder or the former material.
            if (selectElevateItem) {
                selectElevateMaterialItem = item;
                WorkshopClear(tr_ElevateMaterialItem_Pos.get());
                PlaceIcon(tr_ElevateMaterialItem_Pos.get(), item, false, &UIEquipment::OnClick_ElevateMaterialRemove);
                RebuildList();
                SetElevateButtonState();
            } else {
                InitElevateUI(item, false);
            }
            break;
        case Tab::Break:
            if (std::find(breakEquipIdList.begin(), breakEquipIdList.end(), item) != breakEquipIdList.end()) return;
            // Tested before AddBreakItem, which uses the list's new size as its slot index and
            // does no range test of its own.
            if (static_cast<int32_t>(breakEquipIdList.size()) >= kBreakSlots) return WorkshopToast("Dat_Altar_Text_1");
            AddBreakItem(item);
            UpdateBreakItemPriceAndBtn();
            PutInBreakScroll(item);
            break;
        case Tab::Smelt:
            if (item == selectSmeltItem) return;
            InitSmeltUI(item, false);
            break;
        case Tab::Compose:
            if (!selectComposeItem) {
                InitComposeUI(item, false);
                break;
            }
            // Once the chosen items cover the cost, no more are taken: a need of 5 with a total of
            // 5 leaves 0, which is below 1.
            if (needComposeCost - totalMatNeedCost < 1) return WorkshopToast("Txt_Compose_Same_Equip_Message");
            if (std::find(composeEquipList.begin(), composeEquipList.end(), item) == composeEquipList.end())
                composeEquipList.push_back(item);
            // The order matters: the total is worked out first, then the list without the new
            // material, and the button state last, since it reads both.
            SetComposeNeedMat();
            RebuildList();
            SetComposeRegisterBtnState();
            break;
    }
    SetEmptyLabel();
}

// Adds an icon under a slot without clearing it, so callers clear the slot first. Gives null when
// the slot, the item or the icon is missing. With a remove handler the icon gets its remove button
// bound to this window.
UIListItem_Item* UIEquipment::PlaceIcon(GameObject* slot, const EquipPtr& item, bool grey, RemoveHandler remove) {
    if (!slot || !item) return nullptr;
    UIListItem_Item* icon = UIListItem_Item::Make(slot->transform(), item, false);
    if (!icon) return nullptr;
    // The icon in a slot loses its normal press, so a tap on it does not do what it does in other
    // lists.
    if (icon->enterBtn) icon->enterBtn->onClick.clear();
    if (grey) icon->SetGray();
    if (remove) {
        icon->SetRemoveBtnActive(true);
        engine::Ref<UIEquipment> self(this);
        engine::Ref<UIListItem_Item> pressed(icon);
        // The window and the icon are looked up when the button is pressed, and both must still
        // exist. The icon is handed on so that the handler can compare the item it shows with the
        // one the tab holds.
        icon->SetRemoveBtnEvent([self, pressed, remove] {
            UIEquipment* w = self.get();
            if (UIListItem_Item* i = pressed.get(); w && i) (w->*remove)(i);
        });
    }
    return icon;
}

namespace {

// A removal counts only for the icon of the item the tab holds now, and never during a presentation.
bool WorkshopRemoves(bool presenting, const UIListItem_Item* pressed, const UIEquipment::EquipPtr& item) {
    // The items are compared by pointer, so an icon left from a former selection does not clear
    // the new one.
    return !presenting && pressed && item && pressed->equipItem == item;
}

}  // namespace

void UIEquipment::OnClick_ReinforceItemRemove(UIListItem_Item* pressed) {
    if (WorkshopRemoves(presenting, pressed, selectReinforceItem)) InitReinforceUI(nullptr, false, true);
}

void UIEquipment::OnClick_ElevateItemRemove(UIListItem_Item* pressed) {
    if (WorkshopRemoves(presenting, pressed, selectElevateItem)) InitElevateUI(nullptr, false);
}

void UIEquipment::OnClick_ElevateMaterialRemove(UIListItem_Item* pressed) {
    // The target itself stays chosen. The pressed icon is not compared, because the slot has a
    // remove button only for the chosen material; the placeholder is placed without one.
    if (presenting || !selectElevateMaterialItem) return;
    (void)pressed;
    selectElevateMaterialItem.reset();
    WorkshopClear(tr_ElevateMaterialItem_Pos.get());
    PlaceElevatePlaceholder();
    // The material was left out of the list while it was in the slot, so the rebuild brings it
    // back as a choice.
    RebuildList();
    SetElevateButtonState();
}

void UIEquipment::OnClick_SmeltItemRemove(UIListItem_Item* pressed) {
    if (WorkshopRemoves(presenting, pressed, selectSmeltItem)) InitSmeltUI(nullptr, false);
}

void UIEquipment::OnClick_ComposeItemRemove(UIListItem_Item* pressed) {
    if (WorkshopRemoves(presenting, pressed, selectComposeItem)) InitComposeUI(nullptr, false);
}

void UIEquipment::OnClick_ComposeMaterialRemove(UIListItem_Item* pressed) {
    if (presenting || !pressed) return;
    auto it = std::find(composeEquipList.begin(), composeEquipList.end(), pressed->equipItem);
    if (it == composeEquipList.end()) return;
    composeEquipList.erase(it);
    // Runs the same sequence as adding a material: total, list, then button state, since the last
    // step reads the results of the first two.
    SetComposeNeedMat();
    RebuildList();
    SetComposeRegisterBtnState();
    SetEmptyLabel();
}

void UIEquipment::OnClick_RemoveBreakItem(UIListItem_Item* pressed) {
    if (!presenting && pressed && pressed->equipItem) RemoveBreakItem(pressed->equipItem);
}

void UIEquipment::StartPresentation(engine::Routine routine) {
    // Set before the routine starts, so the routine's own clearing at its end cannot be
    // overwritten here.
    presenting = true;
    currentProc = StartCoroutine(std::move(routine));
}

// Picks the closing step for the current tab and starts the growth presentation with it. A reply
// that comes while the break tab is shown is ignored.
void UIEquipment::RecvUpgradePacket(EquipPtr recvItem, int32_t successType) {
    void (UIEquipment::*next)(EquipPtr) = nullptr;
    switch (toggleUIType) {
        // A result that arrives during the last one closes that one at once with the new result.
        case Tab::Reinforce:
            FinishPresentation(recvItem, successType);
            // Set after FinishPresentation, because the closing step it may run sets this back to
            // 0 and would wipe the new result.
            effectSuccessType = successType;
            next = &UIEquipment::ReinforceEffectClose;
            break;
        case Tab::Elevate:
            FinishPresentation(recvItem);
            next = &UIEquipment::ElevateEffectNext;
            break;
        case Tab::Smelt:
        case Tab::Compose:
            next = toggleUIType == Tab::Smelt ? &UIEquipment::SmeltEffectNext : &UIEquipment::ComposeEffectNext;
            // A result that arrives during the last one closes that one with the new item.
            if (presenting) {
                // The old routine is stopped and its closing step is run here with the new item;
                // the new item's own presentation starts below.
                StopCoroutine(currentProc);
                presenting = false;
                (this->*next)(recvItem);
            }
            break;
        case Tab::Break: return;
    }
    StartPresentation(GrowthEffect(std::move(recvItem), next));
}

void UIEquipment::RecvBreakPacket(std::string desc) {
    // The message travels into the routine and is shown at its end, after the slots have burst.
    StartPresentation(BreakEffect(std::move(desc)));
}

void UIEquipment::OnClick_Exit() {
    SetActive(false);
}

// ---- reinforce ---------------------------------------------------------------------------------------

namespace {

// Collects the held and needed materials for the next reinforcement. InitReinforceUI,
// OnClick_Reinforce and OnClick_ReinforceDis all ask this form, so the shown button and the reason
// given come from the same rule.
qoDB::LevelupCheckForm WorkshopReinforceForm(const EquipmentData& row) {
    qoDB::LevelupCheckForm f;
    const auto cost = EquipmentDataBase::I().GetEquipmentUpgradePriceData(row.Type, row.Level, row.Rarity);
    // Without a price row for this type, level and rarity, the costs are 0.
    f.NeedGold = cost ? cost->Gold : 0;
    f.CurMaterial1 = static_cast<int32_t>(WorkshopItemCount(UIEquipment::kUpgradeStone));
    f.NeedMaterial1 = cost ? cost->UpgradeItemAmount : 0;
    f.CurMaterial2 = static_cast<int32_t>(WorkshopItemCount(UIEquipment::kMysteryPowder));
    f.NeedMaterial2 = cost ? cost->UpgradeItemAmount2 : 0;
    return f;
}

// Gives the attack and health texts in that order, with stored values in hundredths: 1200 shows as
// 12 on attack and defense pieces, while accessories use their rates with a percent sign. Another
// type gives two empty texts.
std::pair<std::string, std::string> WorkshopStatTexts(const EquipmentData& row) {
    if (row.Type == ET::Attack || row.Type == ET::Defense)
        return {std::to_string(row.AP / 100), std::to_string(row.HP / 100)};
    if (row.Type == ET::Accessory1 || row.Type == ET::Accessory2)
        return {base::CsFormat::Format("{0}%", row.apRate / 100), base::CsFormat::Format("{0}%", row.hpRate / 100)};
    return {};
}

}  // namespace

// Resets the tab and sets it up for selectItem; null, or an item without a table row, gives the
// empty state. The item is taken by value because a caller may pass selectReinforceItem itself,
// which is reset below.
void UIEquipment::InitReinforceUI(EquipPtr selectItem, bool changeSubToggle, bool scrollviewUpdate) {
    FollowSubTab(selectItem, changeSubToggle);
    selectReinforceItem.reset();
    _isEquipEnable = false;
    // The old icon and the glows go before the new item is placed; this set-up is also what ends
    // the effects a presentation has switched on.
    WorkshopClear(tr_ReinforceItem_Pos.get());
    Show(obj_ReinforceSuccessRate.get(), false);
    Show(obj_ReinforceBonusRate.get(), false);
    for (auto* fx : {vfx_ReinforceEffect.get(), vfx_ReinforceEffect_Fail.get(), vfx_ReinforceGet.get(), vfx_ReinforceGet2.get()})
        Show(fx, false);
    const auto row = WorkshopRow(selectItem);
    if (selectItem && row) {
        selectReinforceItem = selectItem;
        if (UIListItem_Item* target = PlaceIcon(tr_ReinforceItem_Pos.get(), selectItem, false, &UIEquipment::OnClick_ReinforceItemRemove)) {
            engine::Ref<UIEquipment> self(this);
            target->AddButtonMessage_PressRelease(
                [self](UIListItem_Item* held) {
                    if (UIEquipment* w = self.get(); w && held) w->ShowInfoCom(held->equipItem);
                },
                [self] {
                    if (UIEquipment* w = self.get()) w->HideInfoCom();
                });
        }
        // At the highest level there is no next row, so the next values become dashes and the
        // costs 0.
        isMax = row->Level >= row->MaxUpgrade;
        const auto [ap, hp] = WorkshopStatTexts(*row);
        SetText(label_PrevAP.get(), ap);
        SetText(label_PrevHP.get(), hp);
        // Levels count from 1 in the table and from 0 on screen: Level 4 with a MaxUpgrade of 11
        // reads "3/10", and the next level reads "4/10".
        SetText(label_PrevReinforce.get(), base::CsFormat::Format("{0}/{1}", row->Level - 1, row->MaxUpgrade - 1));
        if (!isMax) {
            const auto next = EquipmentDataBase::I().GetEquipmentData(row->UpgradeEquipmentID);
            const auto [nap, nhp] = next ? WorkshopStatTexts(*next) : std::pair<std::string, std::string>{};
            SetText(label_NextAP.get(), nap);
            SetText(label_NextHP.get(), nhp);
            float s = 0, u = 0;
            EquipmentTexts::GetEquipmentRatio(row->Type, row->Rarity, row->Level, s, u);
            SetText(label_SuccessRatio.get(), base::CsFormat::Format("{0}%", s));
            const std::string bonus = BonusText(s, u, selectItem->tryCount);
            SetText(label_BonusRatio.get(), bonus);
            // The bonus is hidden when the text is empty and also when it would read "+0%", as
            // before the first try.
            Show(obj_ReinforceBonusRate.get(), !bonus.empty() && u * static_cast<float>(selectItem->tryCount) > 0);
            Show(obj_ReinforceSuccessRate.get(), true);
            // If the next row is missing, the level is counted up from the current one, so the
            // label is still filled.
            SetText(label_NextReinforce.get(),
                    base::CsFormat::Format("{0}/{1}", (next ? next->Level : row->Level + 1) - 1, row->MaxUpgrade - 1));
            const auto form = WorkshopReinforceForm(*row);
            // The button opens only when the form finds nothing missing. Other tabs write the same
            // flag, so it has a meaning just for the tab set up last.
            _isEquipEnable = form.ImpossiblePopupType() == EUtil::UpgradeImpossibleType::None;
            SetText(label_ReinforceNeedGold.get(), WorkshopNeedText(form.NeedGold, form.NeedGold > WorkshopGold()));
            SetText(label_ReinforceNeedMaterial.get(),
                    WorkshopNeedText(form.NeedMaterial1, form.CurMaterial1 < form.NeedMaterial1));
        } else {
            SetText(label_NextAP.get(), "-");
            SetText(label_NextHP.get(), "-");
            SetText(label_NextReinforce.get(), "-");
            SetText(label_ReinforceNeedGold.get(), "0");
            SetText(label_ReinforceNeedMaterial.get(), "0");
        }
    } else {
        isMax = false;
        for (auto* l : {label_PrevAP.get(), label_PrevHP.get(), label_NextAP.get(), label_NextHP.get(),
                        label_PrevReinforce.get(), label_NextReinforce.get()})
            SetText(l, "-");
        SetText(label_ReinforceNeedGold.get(), "0");
        SetText(label_ReinforceNeedMaterial.get(), "0");
    }
    // The two lines use the same condition and its opposite, so exactly one of the stacked buttons
    // is visible.
    Show(btn_Reinforce.get(), selectReinforceItem && !isMax && _isEquipEnable);
    Show(btn_Reinforce_Dis.get(), !(selectReinforceItem && !isMax && _isEquipEnable));
    SetText(label_ReinforceCurrentGold.get(), CFunc::T(WorkshopGold(), true));
    SetText(label_ReinforceCurrentEquipUpgrade.get(), CFunc::T(WorkshopItemCount(kUpgradeStone), true));
    // Every set-up rebuilds the list: the selection marks follow the new item.
    (void)scrollviewUpdate;
    RebuildList();
}

// Works during a presentation: that one is closed first, which sets the tab up with the item from
// the reply, and the checks below then read the new level and costs.
void UIEquipment::OnClick_Reinforce() {
    FinishPresentation();
    if (!selectReinforceItem) return;
    const auto row = WorkshopRow(selectReinforceItem);
    if (!row) return;
    isMax = row->Level >= row->MaxUpgrade;
    if (isMax) return WorkshopToast("Txt_EquipUpgrade_max");
    const auto type = WorkshopReinforceForm(*row).ImpossiblePopupType();
    if (type == EUtil::UpgradeImpossibleType::None) {
        // The 1 after the id separates this request from elevate, which sends 2, and smelt, which
        // sends 3. The 0 stands where elevate sends the material's id.
        if (SocketManager* m = LobbyNavigation::Socket())
            EconomyRequests::SendEquipReinforce(*m, selectReinforceItem->ID, 1, 0, 1);
        return;
    }
    UINotice_Popup::SetActive(true, UnitFormulas::UpgradeImpossibleStr(EUtil::UpgradeType::Equip, type));
}

// Tells why the reinforcement is not possible, in this order: no item, highest level, too little
// gold, then the other reasons. Gold leads to the store popup and ends there, so no toast is
// raised with it.
void UIEquipment::OnClick_ReinforceDis() {
    if (!selectReinforceItem) return WorkshopToast("Txt_Equip_Notfind");
    const auto row = WorkshopRow(selectReinforceItem);
    if (!row) return;
    if (row->Level >= row->MaxUpgrade) return WorkshopToast("Txt_EquipUpgrade_max");
    const auto type = WorkshopReinforceForm(*row).ImpossiblePopupType();
    if (type == EUtil::UpgradeImpossibleType::Gold) {
        UIStoreGoPopup::SetActive(true, static_cast<EUtil::ItemAcquisitionTargetUI>(4),
                                  static_cast<EUtil::ItemAcquisitionTargetValue>(7));
        return;
    }
    const std::string text = UnitFormulas::UpgradeImpossibleStr(EUtil::UpgradeType::Equip, type);
    if (!text.empty()) UINotice_Popup::SetActive(true, text);
    // Short of only the reinforcement stone: offer to break other equipment into stones, the
    // item being reinforced left out.
    if (type == EUtil::UpgradeImpossibleType::Material) UIGetReinforcePopup::Initialize(selectReinforceItem->ID);
}

// The growth presentations: the effect, the item's arrival, then the tab's closing step.
engine::Routine UIEquipment::GrowthEffect(EquipPtr recvItem, void (UIEquipment::*next)(EquipPtr)) {
    // Kept so that FinishPresentation can run the closing step with this item if the routine is
    // stopped during a wait.
    effectRecvItem = recvItem;
    // Each tab shows its effects; the tab's set-up in the closing step hides them.
    const Tab tab = toggleUIType;
    // The tab is read once at the start, so both halves of the presentation show effects of the
    // same tab.
    switch (tab) {
        case Tab::Reinforce:
            Show(effectSuccessType == 1 ? vfx_ReinforceEffect.get() : vfx_ReinforceEffect_Fail.get(), true);
            break;
        case Tab::Elevate: Show(vfx_ElevateEffect.get(), true); break;
        case Tab::Smelt: Show(vfx_SmeltEffect.get(), true); break;
        case Tab::Compose: Show(vfx_ComposeEffect.get(), true); break;
        case Tab::Break: break;
    }
    co_await engine::WaitForSeconds{vfxEffectWaitTime};
    switch (tab) {
        case Tab::Reinforce:
            Show(vfx_ReinforceGet.get(), true);
            Show(vfx_ReinforceGet2.get(), true);
            break;
        case Tab::Elevate: Show(vfx_ElevateGet.get(), true); break;
        case Tab::Smelt: Show(vfx_SmeltGet.get(), true); break;
        // Compose has one effect: it stands through the arrival too.
        case Tab::Compose: Show(vfx_ComposeEffect.get(), true); break;
        case Tab::Break: break;
    }
    co_await engine::WaitForSeconds{vfxGetWaitTime};
    // Cleared before the closing step, so that the step's own set-up leaves the tab open to
    // presses and a later FinishPresentation does not close it again.
    presenting = false;
    (this->*next)(recvItem);
}

void UIEquipment::ReinforceEffectClose(EquipPtr recvItem) {
    ReinforeceEffectNext(std::move(recvItem), effectSuccessType);
}

// Announces the result and sets the tab up for the item that came back. It is reached at the end
// of the presentation, and from FinishPresentation when that is cut short. A null item raises no
// message and leaves the tab empty.
void UIEquipment::ReinforeceEffectNext(EquipPtr recvItem, int32_t successType) {
    if (recvItem) {
        effectRecvItem = recvItem;
        if (const auto row = WorkshopRow(recvItem)) {
            float s = 0, u = 0;
            EquipmentTexts::GetEquipmentRatio(row->Type, row->Rarity, row->Level, s, u);
            // Only a successType of 1 counts as success and names the level as shown on screen,
            // one below the table's. A failure names the supply rate, the amount the bonus grows
            // by per try.
            UINotice_Popup::SetActive(true, successType == 1
                                                ? base::CsFormat::Format(qoLocalization::Get("Item_Enhance_Success"), row->Level - 1)
                                                : base::CsFormat::Format(qoLocalization::Get("Item_Enhance_Fail"), u));
        }
    }
    InitReinforceUI(recvItem, false, true);
    WorkshopWait(Tutorial::WaitAction::EquipReinforceShow);
    // Reset last, because the message above and FinishPresentation read the stored result before
    // it is dropped.
    effectSuccessType = 0;
    effectRecvItem.reset();
}

// ---- elevate -----------------------------------------------------------------------------------------

std::string UIEquipment::GetElevateInfoStr(const EquipPtr& _data, int32_t optionGroupId, int32_t optionIndex) {
    const auto row = WorkshopRow(_data);
    if (row)
        if (auto opt = EquipmentDataBase::I().GetEquipmentOption(*row, optionGroupId, optionIndex)) {
            std::string desc, value;
            EquipmentTexts::GetEquipmentOptionText(*opt, true, desc, value);
            return desc;
        }
    return "Option " + std::to_string(optionGroupId);
}

void UIEquipment::SetAddOption(std::array<ElevateOption, kEquipMaxElevate>& options, const EquipPtr& selectItem,
                               bool isNextGrade, bool isRandomStr) {
    const size_t count = selectItem ? selectItem->option.size() : 0;
    for (size_t i = 0; i < options.size(); ++i) {
        std::string text = qoLocalization::Get("Txt_Equip_Empty");
        bool lit = true;
        if (selectItem && i < count) {
            text = isRandomStr ? qoLocalization::Get("Txt_Equip_Option_Random")
                               : GetElevateInfoStr(selectItem, selectItem->option[i], static_cast<int32_t>(i));
        } else if (selectItem && i == count && isNextGrade) {
            text = qoLocalization::Get("Txt_Equip_acquire");
        } else {
            lit = false;
        }
        SetText(options[i].label_Option.get(), text);
        if (engine::ui::UISprite* star = options[i].spr_Star.get()) star->set_spriteName(lit ? "Icon_Grade" : "Icon_Grade_Dis");
    }
}

// Resets the tab and sets it up for a target; the material has to be chosen again each time. The
// preview slot and the right option column show the next grade before anything is sent.
void UIEquipment::InitElevateUI(EquipPtr selectItem, bool changeSubToggle) {
    // An item at the highest grade cannot be a target. After an elevation that reaches it, the
    // closing step therefore leaves the tab empty.
    if (selectItem && selectItem->grade >= kEquipMaxElevate) selectItem.reset();
    FollowSubTab(selectItem, changeSubToggle);
    selectElevateItem.reset();
    selectElevateMaterialItem.reset();
    WorkshopClear(tr_ElevateItem_Pos.get());
    WorkshopClear(tr_ElevateMaterialItem_Pos.get());
    WorkshopClear(tr_ElevateCompleteItem_Pos.get());
    Show(vfx_ElevateEffect.get(), false);
    Show(vfx_ElevateGet.get(), false);
    _isEquipEnable = false;
    isMax = false;
    int64_t gold = 0;
    const auto row = WorkshopRow(selectItem);
    if (selectItem && row) {
        selectElevateItem = selectItem;
        PlaceIcon(tr_ElevateItem_Pos.get(), selectItem, false, &UIEquipment::OnClick_ElevateItemRemove);
        PlaceElevatePlaceholder();
        // The preview is a copy with its grade raised by one, so the player's own item stays
        // unchanged and the copy is not in the tables.
        auto result = std::make_shared<qoDB::EquipmentItem>(*selectItem);
        result->grade = selectItem->grade + 1;
        PlaceIcon(tr_ElevateCompleteItem_Pos.get(), result, false);
        SetAddOption(prevElevateOption, selectItem, false, false);
        SetAddOption(nextElevateOption, selectItem, true, false);
        gold = EquipmentDataBase::I().GetElevateNeedGold(row->Type, row->Rarity, selectItem->grade);
        // Covers the gold alone; SetElevateButtonState adds the need for a material. Without a
        // target the cost stays 0 and is not drawn in red.
        _isEquipEnable = WorkshopGold() >= gold;
    } else {
        SetAddOption(prevElevateOption, nullptr, false, false);
        SetAddOption(nextElevateOption, nullptr, false, false);
    }
    SetText(label_ElevateCurrentGold.get(), CFunc::T(WorkshopGold(), true));
    SetText(label_ElevateNeedGold.get(), WorkshopNeedText(gold, WorkshopGold() < gold));
    RebuildList();
    SetElevateButtonState();
}

// Filled into the list the caller sorts.
void UIEquipment::SetElevateTotalItem(const EquipPtr& equipItem) {
    compareItems.clear();
    const qoTables* t = RPro::LT();
    const auto sel = WorkshopRow(equipItem);
    if (!t || !sel) return;
    for (const auto& i : WorkshopList(t->InventoryItems)) {
        // Leaves out the target itself and the material already in the slot, compared by id.
        if (i->ID == equipItem->ID || (selectElevateMaterialItem && i->ID == selectElevateMaterialItem->ID)) continue;
        const auto r = WorkshopRow(i);
        if (!r || i->grade != equipItem->grade) continue;
        if (r->Type == sel->Type && r->Rarity == sel->Rarity && r->UnitCondition == sel->UnitCondition &&
            r->JobType == sel->JobType)
            compareItems.push_back(i);
    }
}

// Until a material is chosen its slot shows the item itself, greyed and without its level mark:
// the kind it asks for, not a second copy of that item.
void UIEquipment::PlaceElevatePlaceholder() {
    if (UIListItem_Item* icon = PlaceIcon(tr_ElevateMaterialItem_Pos.get(), selectElevateItem, true))
        Show(icon->obj_EquipReinforce, false);
}

void UIEquipment::SetElevateButtonState() {
    // Needs gold, a target and a material together, so it has to run again whenever the material
    // changes.
    const bool on = _isEquipEnable && selectElevateItem && selectElevateMaterialItem && !isMax;
    Show(btn_Elevate.get(), on);
    Show(btn_Elevate_Dis.get(), !on);
}

void UIEquipment::OnClick_Elevate() {
    if (presenting || !selectElevateItem || !selectElevateMaterialItem) return;
    const auto row = WorkshopRow(selectElevateItem);
    // The gold is read again at the press, since it may have changed after the tab was set up.
    if (!row || WorkshopGold() < EquipmentDataBase::I().GetElevateNeedGold(row->Type, row->Rarity, selectElevateItem->grade))
        return;
    if (SocketManager* m = LobbyNavigation::Socket())
        EconomyRequests::SendEquipReinforce(*m, selectElevateItem->ID, 2, selectElevateMaterialItem->ID, 1);
}

// A missing target or material is named first; the store popup comes only when both are there and
// the gold is short.
void UIEquipment::OnClick_ElevateDis() {
    if (!selectElevateItem || !selectElevateMaterialItem) return WorkshopToast("Txt_Equip_Item_Notfind");
    const auto row = WorkshopRow(selectElevateItem);
    if (row && WorkshopGold() < EquipmentDataBase::I().GetElevateNeedGold(row->Type, row->Rarity, selectElevateItem->grade))
        UIStoreGoPopup::SetActive(true, static_cast<EUtil::ItemAcquisitionTargetUI>(4),
                                  static_cast<EUtil::ItemAcquisitionTargetValue>(7));
}

// Sets the tab up with the returned item as the new target, which clears the material slot and
// hides the glows, and then lets a waiting tutorial go on.
void UIEquipment::ElevateEffectNext(EquipPtr recvItem) {
    InitElevateUI(std::move(recvItem), false);
    WorkshopWait(Tutorial::WaitAction::EquipElevate);
    effectRecvItem.reset();
}

// ---- break -------------------------------------------------------------------------------------------

void UIEquipment::InitBreakUI(EquipPtr selectItem, bool changeSubToggle) {
    FollowSubTab(selectItem, changeSubToggle);
    Show(vfx_BreakGet.get(), false);
    // Cleared before the totals and the list are worked out, so the stone value reads 0 and the
    // items return to the list.
    breakEquipIdList.clear();
    ClearBreakSlots();
    UpdateBreakItemPriceAndBtn();
    SetText(label_CurrentBreakEquipStone.get(), CFunc::T(WorkshopItemCount(kUpgradeStone), true));
    RebuildList();
}

// Puts the item into the next free slot. The caller must have made sure that fewer than
// kBreakSlots items are held, and refreshes the totals afterwards.
void UIEquipment::AddBreakItem(const EquipPtr& item) {
    breakEquipIdList.push_back(item);
    // The item is already in the list, so the third item has size 3 and goes to slot 2; the list
    // position and the slot stay equal.
    BreakListItem& slot = breakItems[breakEquipIdList.size() - 1];
    if (!slot.obj_Item.get()) return;
    // A slot holds one icon: a stale one goes before the new one stands under the anchor.
    WorkshopClear(slot.tr_ListItemPos.get());
    slot.listItem = PlaceIcon(slot.tr_ListItemPos.get(), item, false, &UIEquipment::OnClick_RemoveBreakItem);
    Show(slot.obj_Item.get(), true);
}

// Takes the item by value, because the caller passes the one held by the pressed icon, and that
// icon is destroyed with the slots below.
void UIEquipment::RemoveBreakItem(EquipPtr item) {
    auto it = std::find(breakEquipIdList.begin(), breakEquipIdList.end(), item);
    const bool was = it != breakEquipIdList.end();
    if (was) breakEquipIdList.erase(it);
    // The rest is added again from the first slot so that no gap stays: removing a from a, b, c
    // leaves b in slot 0 and c in slot 1. A copy is needed because AddBreakItem fills the list
    // anew.
    const std::vector<EquipPtr> keep = breakEquipIdList;
    breakEquipIdList.clear();
    ClearBreakSlots();
    for (const auto& k : keep) AddBreakItem(k);
    UpdateBreakItemPriceAndBtn();
    // An item of another kind is not in the list now shown, so that list need not be rebuilt for
    // it.
    if (was && InSubTab(*item, subToggleType)) RebuildList();
}

void UIEquipment::UpdateBreakItemPriceAndBtn() {
    SetText(label_BreakGetEquipStone.get(), CFunc::T(StoneValue(breakEquipIdList), true));
    Show(obj_NotEquipText.get(), breakEquipIdList.empty());
    Show(btn_Break.get(), !breakEquipIdList.empty());
    Show(btn_Break_Dis.get(), breakEquipIdList.empty());
}

// Fills the free slots with unworn Normal items of the kinds ticked in the filter. Items already
// in slots stay, and the kind tab now shown has no influence.
void UIEquipment::OnClick_NormalAllBreak() {
    if (presenting) return;
    const qoTables* t = RPro::LT();
    if (!t) return;
    const std::array<bool, 3> flags = BreakOptionFlags();
    std::vector<EquipPtr> candidates;
    for (const auto& i : WorkshopList(t->InventoryItems)) {
        if (std::find(breakEquipIdList.begin(), breakEquipIdList.end(), i) != breakEquipIdList.end()) continue;
        const auto r = WorkshopRow(i);
        if (!r || r->Rarity != EUtil::Rarity::Normal) continue;
        // The number is the flag's index: 1 for defense, 2 for both accessory types and 0 for the
        // rest. It has to match the order of the filter's toggles.
        const int kind = r->Type == ET::Defense ? 1 : (r->Type == ET::Accessory1 || r->Type == ET::Accessory2) ? 2 : 0;
        if (flags[kind]) candidates.push_back(i);
    }
    // When slots are already filled and nothing more fits, no message is shown.
    if (breakEquipIdList.empty() && candidates.empty()) return WorkshopToast("Txt_Itemlist_Break_None");
    std::sort(candidates.begin(), candidates.end(), &UIEquipment::Compare);
    // Compare puts higher grades and levels first, so the reversed order fills the slots with the
    // lowest pieces.
    std::reverse(candidates.begin(), candidates.end());
    for (const auto& c : candidates) {
        if (static_cast<int32_t>(breakEquipIdList.size()) >= kBreakSlots) break;
        AddBreakItem(c);
    }
    UpdateBreakItemPriceAndBtn();
    RebuildList();
}

// Reads the stored choice of kinds in the order attack, defense, accessories. The keys have to be
// the same as those OnClick_BreakOptionApply writes.
std::array<bool, 3> UIEquipment::BreakOptionFlags() {
    std::array<bool, 3> out{};
    for (int32_t i = 0; i < 3; ++i)
        out[i] = CFunc::GetLocalMemoryBool("EquipBreakOption_" + std::to_string(i) + "_", i != 2, true);
    return out;
}

void UIEquipment::OnClick_BreakOption() {
    // The panel works on a copy of the stored flags, so closing it with the X button leaves the
    // stored choice unchanged.
    gFilterToggles = BreakOptionFlags();
    DrawBreakOptionToggles();
    Show(gFilter.get(), true);
}

void UIEquipment::OnClick_BreakOptionToggle(GameObject* toggle) {
    const std::string name = toggle ? toggle->name() : std::string();
    // Takes the index from the name's last character: "gFilterToggle2" gives '2' - '0' = 2. A
    // character that is no digit in range fails the size test below.
    const size_t at = name.empty() ? 0 : static_cast<size_t>(name.back() - '0');
    if (at < gFilterToggles.size()) gFilterToggles[at] = !gFilterToggles[at];
    DrawBreakOptionToggles();
}

void UIEquipment::DrawBreakOptionToggles() {
    for (size_t i = 0; i < gFilterMarks.size(); ++i) Show(gFilterMarks[i].get(), gFilterToggles[i]);
}

void UIEquipment::OnClick_BreakOptionApply() {
    // At least one kind must stay ticked; otherwise the panel stays open and nothing is stored.
    if (std::none_of(gFilterToggles.begin(), gFilterToggles.end(), [](bool b) { return b; }))
        return WorkshopToast("Txt_Sort_One_More_Option");
    for (int32_t i = 0; i < 3; ++i)
        CFunc::SetLocalMemoryBool("EquipBreakOption_" + std::to_string(i) + "_", gFilterToggles[i], true);
    Show(gFilter.get(), false);
}

void UIEquipment::OnClick_BreakOptionExit() {
    Show(gFilter.get(), false);
}

void UIEquipment::OnClick_Break() {
    if (presenting) return;
    if (breakEquipIdList.empty()) return WorkshopToast("Txt_Choice_Equipment");
    // The answer comes later, when the workshop may be gone, so the callback holds a reference to
    // the object and looks the component up again before it sends.
    engine::Ref<GameObject> self(gameObject());
    UICommonPopup::SetActive(
        true,
        [self] {
            if (self.get())
                if (auto* p = self->GetComponent<UIEquipment>()) p->SendBreakItem();
        },
        nullptr, EUtil::COMMONPOPUP_TYPE::YESNO,
        base::CsFormat::Format(qoLocalization::Get("Txt_Break_Select_Question"), breakEquipIdList.size()),
        EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UIEquipment::OnClick_BreakDis() {
    if (breakEquipIdList.empty()) WorkshopToast("Txt_Choice_Equipment");
}

// Sends the items held in the slots. The slots are not cleared here: BreakEffect still needs their
// icons when the reply comes.
void UIEquipment::SendBreakItem() {
    EconomyRequests::EquipInfos infos;
    for (const auto& i : breakEquipIdList) {
        const auto r = WorkshopRow(i);
        infos.push_back(EconomyRequests::SendEquipInfo(i->ID, i->EquipmentID, 0, false, r ? r->SellPrice : 0, true));
    }
    if (SocketManager* m = LobbyNavigation::Socket()) EconomyRequests::SendBreakEquip(*m, infos);
}

engine::Routine UIEquipment::HideLater(engine::Ref<GameObject> slot, engine::Ref<UIListItem_Item> icon) {
    co_await engine::WaitForSeconds{1.0f};
    // The icon is tested as well as the slot: a slot that was cleared or filled again in the
    // meantime no longer has this icon, and must not be hidden.
    if (slot.get() && icon.get()) slot->SetActive(false);
}

// Bursts the filled slots one after another, shows the gain, then gives the message and sets the
// tab up empty with the new stone count.
engine::Routine UIEquipment::BreakEffect(std::string desc) {
    for (auto& slot : breakItems) {
        UIListItem_Item* icon = slot.listItem.get();
        if (!slot.obj_Item || !slot.obj_Item->activeSelf() || !icon) continue;
        InventoryScreens::BreakBurst(breakEffect, icon->gameObject());
        // Hiding runs as its own routine, so the loop goes on to the next slot after 0.1 seconds
        // while this one stays visible for a full second.
        StartCoroutine(HideLater(slot.obj_Item, slot.listItem));
        co_await engine::WaitForSeconds{0.1f};
    }
    Show(vfx_BreakGet.get(), true);
    co_await engine::WaitForSeconds{vfxGetWaitTime};
    // Cleared before the set-up, so the tab takes presses again as soon as its slots are empty.
    presenting = false;
    UINotice_Popup::SetActive(true, desc);
    InitBreakUI(nullptr, false);
}

// ---- smelt -------------------------------------------------------------------------------------------

void UIEquipment::InitSmeltUI(EquipPtr selectItem, bool changeSubToggle) {
    FollowSubTab(selectItem, changeSubToggle);
    selectSmeltItem.reset();
    _isEquipEnable = false;
    WorkshopClear(tr_SmeltItem_Pos.get());
    Show(vfx_SmeltGet.get(), false);
    Show(vfx_SmeltEffect.get(), false);
    int64_t need = 0;
    const auto row = WorkshopRow(selectItem);
    if (selectItem && row) {
        selectSmeltItem = selectItem;
        PlaceIcon(tr_SmeltItem_Pos.get(), selectItem, false, &UIEquipment::OnClick_SmeltItemRemove);
        SetAddOption(prevSmeltOption, selectItem, false, false);
        SetAddOption(nextSmeltOption, selectItem, false, true);
        // The gem cost goes by type, rarity and the item's present grade. Without an item it stays
        // 0 and no red is shown.
        need = EquipmentDataBase::I().GetElevateNeedRandomOptionGem(row->Type, row->Rarity, selectItem->grade);
        _isEquipEnable = WorkshopGem() >= need;
    } else {
        SetAddOption(prevSmeltOption, nullptr, false, false);
        SetAddOption(nextSmeltOption, nullptr, false, false);
    }
    SetText(label_SmeltNeedGem.get(), WorkshopNeedText(need, WorkshopGem() < need));
    SetText(label_SmeltCurrentGem.get(), CFunc::T(WorkshopGem(), true));
    Show(btn_Smelt.get(), selectSmeltItem && _isEquipEnable);
    Show(btn_Smelt_Dis.get(), !(selectSmeltItem && _isEquipEnable));
    RebuildList();
}

void UIEquipment::OnClick_Smelt() {
    // Goes by the flag from the last set-up and does not read the gems again.
    if (presenting || !selectSmeltItem || !_isEquipEnable) return;
    if (SocketManager* m = LobbyNavigation::Socket())
        EconomyRequests::SendEquipReinforce(*m, selectSmeltItem->ID, 3, 0, 1);
}

// Names a missing item first, and otherwise leads to the store popup when the gems are short.
void UIEquipment::OnClick_SmeltDis() {
    if (!selectSmeltItem) return WorkshopToast("Txt_Equip_Option_Notfind");
    if (_isEquipEnable) return;
    UIStoreGoPopup::SetActive(true, static_cast<EUtil::ItemAcquisitionTargetUI>(4),
                              static_cast<EUtil::ItemAcquisitionTargetValue>(6));
}

void UIEquipment::SmeltEffectNext(EquipPtr recvItem) {
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES,
                             qoLocalization::Get("Txt_Itemlist_Refine_Success"), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
    // The returned item stays chosen, so the left column shows its new options and it can be
    // smelted again.
    InitSmeltUI(std::move(recvItem), false);
    effectRecvItem.reset();
}

// ---- compose -----------------------------------------------------------------------------------------

bool UIEquipment::IsComposeItem(int32_t equipmentId) {
    const auto row = EquipmentDataBase::I().GetEquipmentData(equipmentId);
    // The recipe is found by the row's OriginalID and not by the id passed in, so rows that share
    // an original share its recipe.
    return row && EquipmentDataBase::I().GetEquipmentComposeData(row->OriginalID).has_value();
}

// Resets the tab and sets it up for a target, with its gold and cost from the recipe and a preview
// of the result. The chosen materials are dropped each time, as they were picked to fit the former
// target.
void UIEquipment::InitComposeUI(EquipPtr selectItem, bool changeSubToggle) {
    FollowSubTab(selectItem, changeSubToggle);
    totalMatNeedCost = needComposeGold = needComposeCost = 0;
    selectComposeItem.reset();
    WorkshopClear(tr_ComposeItem_Pos.get());
    WorkshopClear(tr_ComposeResultItem_Pos.get());
    Show(vfx_ComposeEffect.get(), false);
    Show(obj_ComposeItem_Effect.get(), !selectItem);
    composeEquipList.clear();
    // Brings the strip of materials back to the place recorded when it was built, in case it was
    // scrolled for the last target.
    if (UIScrollView3* list = sv_ComposeMaterial.get())
        engine::ui::SpringPanel::Begin(list->gameObject(), composeMatStartPos, 8.0f);
    SetText(label_CurrentComposeGold.get(), CFunc::T(WorkshopGold(), true));
    SetText(label_CurrentComposeStone.get(), CFunc::T(WorkshopItemCount(kComposeStone), true));
    const auto row = WorkshopRow(selectItem);
    if (selectItem && row) {
        selectComposeItem = selectItem;
        PlaceIcon(tr_ComposeItem_Pos.get(), selectItem, false, &UIEquipment::OnClick_ComposeItemRemove);
        // Without a recipe the needs stay 0 from the reset above, and no result is shown.
        if (const auto c = EquipmentDataBase::I().GetEquipmentComposeData(row->OriginalID)) {
            needComposeGold = c->resultGold;
            needComposeCost = c->resultCost;
            // This item is made just for the preview icon; it uses the result's table id as its
            // own id and is not one of the player's items.
            auto result = std::make_shared<qoDB::EquipmentItem>();
            result->ID = c->resultId;
            result->EquipmentID = c->resultId;
            PlaceIcon(tr_ComposeResultItem_Pos.get(), result, false);
        }
    }
    SetComposeNeedMat();
    RebuildList();
    SetComposeRegisterBtnState();
    Tutorial::TutorialController::ContentEntered(EUtil::UserContents::EquipCompose);
}

// Works out what the chosen items cover and what is left to pay in stones, then updates the costs,
// the compose button and the strip. It has to run after each change to the target or the
// materials, because other steps read totalMatNeedCost.
void UIEquipment::SetComposeNeedMat() {
    std::vector<EquipPtr> all;
    // The target counts towards the cost together with the materials.
    if (selectComposeItem) all.push_back(selectComposeItem);
    all.insert(all.end(), composeEquipList.begin(), composeEquipList.end());
    totalMatNeedCost = EquipmentDataBase::I().GetEquipmentTotalComposeCost(all);
    const int64_t stones = WorkshopItemCount(kComposeStone);
    // With a cost of 100 and items worth 70, 30 stones are missing: holding 20 draws the need in
    // red, and 30 is enough. Items worth 120 give -20, which the label shows as 0 and which needs
    // no stones.
    const int64_t missing = int64_t{needComposeCost} - totalMatNeedCost;
    SetText(label_NeedComposeGold.get(), WorkshopNeedText(needComposeGold, WorkshopGold() < needComposeGold));
    // The need never reads below zero once the materials cover it.
    SetText(label_NeedComposeStone.get(), WorkshopNeedText(std::max<int64_t>(missing, 0), stones < missing));
    const bool can = selectComposeItem && stones >= missing && WorkshopGold() >= needComposeGold;
    Show(btn_Compose.get(), can);
    Show(btn_ComposeDis.get(), !can);
    Show(obj_ComposeMatLock.get(), !selectComposeItem);
    SetComposeMaterialScrollView();
}

// The list keeps its pool of rows; a refill binds them to the materials from the first one.
void UIEquipment::SetComposeMaterialScrollView() {
    // The hint stands in the strip's place while a target is chosen but no material is.
    Show(obj_EmptyComposeMaterialLabel_2.get(), selectComposeItem && composeEquipList.empty());
    UIScrollView3* list = sv_ComposeMaterial.get();
    if (!list) return;
    const auto count = static_cast<int32_t>(composeEquipList.size());
    // As with the main list, the first call sets the template and the callback, and later calls
    // change just the size.
    if (list->RowTemplate.empty()) {
        list->SetPrefab("listitem", "ListItem_Item");
        engine::Ref<UIEquipment> self(this);
        list->Initialize(count, [self](UIScrollView3Item* row) {
            if (UIEquipment* w = self.get()) w->ComposeMaterialOnItemUpdate(row);
        });
    } else {
        list->SetTotalSize(count);
    }
}

// A chosen material: its icon without its own press, removable.
void UIEquipment::ComposeMaterialOnItemUpdate(UIScrollView3Item* item) {
    // A pooled row beyond the chosen materials is left as it is.
    if (!item || item->Index < 0 || static_cast<size_t>(item->Index) >= composeEquipList.size()) return;
    auto* icon = item->gameObject()->GetComponentInChildren<UIListItem_Item>(true);
    if (!icon) return;
    icon->InitInfo(composeEquipList[static_cast<size_t>(item->Index)], false, nullptr, false, false);
    if (icon->enterBtn) icon->enterBtn->onClick.clear();
    icon->SetRemoveBtnActive(true);
    engine::Ref<UIEquipment> self(this);
    engine::Ref<UIListItem_Item> pressed(icon);
    // Rows are reused, so the handler reads the item from the icon at the press and does not keep
    // the one it was bound with.
    icon->SetRemoveBtnEvent([self, pressed] {
        UIEquipment* w = self.get();
        if (UIListItem_Item* i = pressed.get(); w && i) w->OnClick_ComposeMaterialRemove(i);
    });
}

// Filled into the list the caller sorts.
void UIEquipment::SetComposeTotalItem() {
    compareItems.clear();
    const qoTables* t = RPro::LT();
    if (!t) return;
    const auto target = WorkshopRow(selectComposeItem);
    for (const auto& i : WorkshopList(t->InventoryItems)) {
        const auto r = WorkshopRow(i);
        if (!r || !IsComposeItem(i->EquipmentID)) continue;
        if (selectComposeItem) {
            // The shown kind is not asked here, which is why OnClick_SubToggle drops the target
            // before it shows another kind.
            if (target && i != selectComposeItem && r->Type == target->Type && r->Rarity == target->Rarity &&
                std::find(composeEquipList.begin(), composeEquipList.end(), i) == composeEquipList.end())
                compareItems.push_back(i);
        } else if (InSubTab(*i, subToggleType) && (r->Rarity == EUtil::Rarity::Rare || r->Rarity == EUtil::Rarity::Hero)) {
            compareItems.push_back(i);
        }
    }
}

void UIEquipment::SetComposeRegisterBtnState() {
    // Needs a target, something left in the list and a cost not yet covered. Call it after
    // SetComposeNeedMat and RebuildList, which provide the last two.
    const bool on = selectComposeItem && !compareItems.empty() && needComposeCost - totalMatNeedCost > 0;
    Show(btn_ComposeAllRegister.get(), on);
    Show(btn_ComposeAllRegisterDis.get(), !on);
}

// Adds materials in the list's order until the cost is covered, so higher grades and levels are
// taken first.
void UIEquipment::OnClick_ComposeRegisterAll() {
    if (!selectComposeItem) return WorkshopToast("Txt_Equip_Not_Select");
    const auto costList = EquipmentDataBase::I().GetAllEquipComposeCostData();
    const std::vector<EquipmentComposeCostData> costs = costList ? *costList : std::vector<EquipmentComposeCostData>{};
    int64_t s = 0;
    for (const auto& i : compareItems) {
        // s holds what this loop has added, as totalMatNeedCost is not updated until afterwards.
        // With a need of 10, a total of 4 and items worth 3, two are taken: 4 and 7 are below 10,
        // and 10 ends the loop.
        if (totalMatNeedCost + s >= needComposeCost) break;
        const auto r = WorkshopRow(i);
        if (!r) continue;
        for (const auto& c : costs) {
            // The worth depends on rarity, grade and table level together. An item without a
            // matching entry is passed over and stays in the list.
            if (c.costRarity == r->Rarity && c.costElevate == i->grade && c.costUpgrade == r->Level) {
                composeEquipList.push_back(i);
                s += c.composeCost;
                break;
            }
        }
    }
    // compareItems is rebuilt after the loop and not inside it, because the loop is walking
    // through it.
    SetComposeNeedMat();
    RebuildList();
    SetComposeRegisterBtnState();
    SetEmptyLabel();
}

// Gives the reason in order: no target, cost already covered, and last an empty list.
void UIEquipment::OnClick_ComposeRegisterAllDis() {
    if (!selectComposeItem) return WorkshopToast("Txt_Equip_Not_Select");
    if (needComposeCost - totalMatNeedCost < 1) return WorkshopToast("Txt_Compose_Same_Equip_Message");
    if (!compareItems.empty()) return;
    WorkshopToast("Txt_Compose_Same_Equip_Message_2");
}

void UIEquipment::OnClick_Compose() {
    if (presenting) return;
    if (!selectComposeItem) return WorkshopToast("Txt_Equip_Not_Select");
    // Like the break question, the callback finds the workshop again when the answer comes and
    // does nothing if it is gone.
    engine::Ref<GameObject> self(gameObject());
    UICommonPopup::SetActive(
        true,
        [self] {
            if (self.get())
                if (auto* p = self->GetComponent<UIEquipment>()) p->SendEquipCompose();
        },
        nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get("Txt_Compose_Equip_Check_Message"),
        EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UIEquipment::OnClick_ComposeDis() {
    WorkshopToast(selectComposeItem ? "Txt_Compose_Equip_Currency_Lack_Message" : "Txt_Equip_Not_Select");
}

void UIEquipment::OnClick_ComposeStoneInfo() {
    UIGetPlaceInfoPopup::SetActive(true);
    if (UIGetPlaceInfoPopup* p = UIGetPlaceInfoPopup::GetInst())
        p->Initialize(static_cast<int32_t>(EUtil::ItemType::UpgradeItem), kComposeStone);
}

void UIEquipment::SendEquipCompose() {
    if (!selectComposeItem) return;
    // The target's id goes first and the materials follow in the order they were chosen.
    std::vector<int64_t> ids{selectComposeItem->ID};
    for (const auto& i : composeEquipList) ids.push_back(i->ID);
    if (SocketManager* m = LobbyNavigation::Socket()) EconomyRequests::SendEquipCompose(*m, ids);
}

void UIEquipment::ComposeEffectNext(EquipPtr recvItem) {
    if (recvItem) {
        // The result popup takes ItemInfo entries, so the new item is wrapped as one piece of
        // equipment with its own id and a count of 1.
        auto entry = std::make_shared<qoDB::ItemInfo>();
        entry->ItemType = EUtil::ItemType::EquipItem;
        entry->ItemID = recvItem->EquipmentID;
        entry->ID = recvItem->ID;
        entry->FreeAmount = 1;
        entry->EquipmentItem = recvItem;
        UIStoreResultPopup::SetActive(true, UIStoreResultPopup::Items{entry}, nullptr);
    }
    // The tab is left without a target, so the next composition starts from a new choice, and the
    // list is read again from the tables.
    InitComposeUI(nullptr, false);
    effectRecvItem.reset();
}

// Lets other screens open a tab by number without an item; numbers outside 0 to 4 open Reinforce,
// as in the call by name.
void OpenEquipmentTab(int32_t tab) {
    UIEquipment::Open(tab >= 0 && tab <= 4 ? static_cast<UIEquipment::ToggleUIType>(tab)
                                           : UIEquipment::ToggleUIType::Reinforce,
                      nullptr);
}
