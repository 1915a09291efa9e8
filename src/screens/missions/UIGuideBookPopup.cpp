/*
 * Shows an album of units, spells and equipment in three tabs, filtered by rarity, ownership and
 * job or symbol and ordered by rarity. Opening it loads the full tables into the popup; a tab or
 * filter change then reads the toggles, filters and sorts the current tab's table into a second
 * list, and rebuilds the cells from it. One set of toggle rows serves jobs and symbols under
 * different keys, so the tab must set it up before the filter is read. A unit or spell cell sends
 * its click back to the popup, while an equipment cell carries its own list.
 */
#include "screens/missions/UIGuideBookPopup.h"
#include "screens/missions/MissionOpeners.h"

#include <algorithm>
#include <string>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "data/CostumeDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIToggle.h"
#include "net/SocketRequests.h"
#include "screens/equipment/UIItemPopups.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/spells/UISpellInfoShowPopup.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "state/EquipmentItem.h"
#include "state/NotifyManager.h"
#include "state/OtherUsers.h"
#include "state/RPro.h"
#include "state/StateLinks.h"
#include "state/UnitFormulas.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

using BookKey = UITotalToggle::TotalToggleKey;
using BookSub = UITotalToggle::SubToggleKey;
using BookTab = UIGuideBookPopup::GuideTabType;

// The column count is shared by the grid, the cell positions in RebuildList and the last-row sum
// in ListBoxC.
constexpr int32_t kBookCellsPerRow = 6;
// The tabs need a group number of their own: 901 and 902 belong to the ownership and order
// toggles, and sharing one would let a filter switch a tab off.
constexpr int32_t kBookTabGroup = 903;
// ListBoxC repeats these two sizes as plain numbers (190 and 250), so a change here has to be made
// there too.
constexpr float kBookCellWidth = 190, kBookCellHeight = 250;

// A filter toggle with its on and off captions (the bar copies nothing from them here).
engine::Ref<engine::ui::UIToggle> BookToggle(GameObject* bar, const std::string& name, const std::string& text, int32_t group,
                                             bool on, float x, float y) {
    auto* t = Build::Toggle(bar, name, group, on, 90, 40, 3);
    t->transform()->set_localPosition({x, y, 0});
    // The caption is built twice, once under each part, and the toggle's state decides which part
    // is active.
    auto* objects = t->gameObject()->AddComponent<engine::ui::UIToggledObjects>();
    GameObject* onPart = Build::Child(t, "On");
    UILayout::FitLabel(Build::Label(onPart, "label", text, 14), 84);
    GameObject* offPart = Build::Child(t, "Off");
    UILayout::FitLabel(Build::Label(offPart, "label", text, 14), 84);
    objects->activate = {onPart};
    objects->deactivate = {offPart};
    // Set by hand so the parts agree with the starting state before the toggle has changed for the
    // first time.
    onPart->SetActive(on);
    offPart->SetActive(!on);
    return engine::Ref<engine::ui::UIToggle>(t);
}

// Tests a value against the chosen toggle indexes. An empty choice or one holding 0, the "all"
// toggle, lets any value through: {0} passes 3, {2, 4} passes 4 but not 3.
bool BookPasses(const std::vector<int32_t>& list, int32_t value) {
    return list.empty() || std::find(list.begin(), list.end(), 0) != list.end() ||
           std::find(list.begin(), list.end(), value) != list.end();
}

// The numbers are the places of the ownership toggles: 0 all, 1 owned, 2 not owned. Another number
// passes nothing.
bool BookHaveTest(int32_t have, bool owned) {
    return have == 0 || (have == 1 && owned) || (have == 2 && !owned);
}

// Sorts by the rarity's enum value; order 1 puts low rarities first, any other order high ones.
// The sort is stable, so rows of equal rarity keep their table order.
template <class Row, class RarityOf>
void BookOrder(std::vector<Row>& rows, int32_t order, RarityOf rarity) {
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        const int32_t ra = static_cast<int32_t>(rarity(a)), rb = static_cast<int32_t>(rarity(b));
        // Both comparisons are strict, as the sort requires: equal rarities must compare false
        // either way.
        return order == 1 ? ra < rb : ra > rb;
    });
}

// The skill table's row wins over the spell's own rarity, which counts when there is no table or
// no row. Filter, order and cell frame use this same rule, so they agree with one another.
EUtil::Rarity SpellRarity(const SkillData& s) {
    if (SkillDataBase::HasInstance())
        if (const auto row = SkillDataBase::I().GetSkillData(s.ID)) return row->Rarity;
    return s.Rarity;
}

// The spell's row of the skill table, or the spell as given without one.
SkillData SpellRow(const SkillData& s) {
    if (SkillDataBase::HasInstance())
        if (const auto row = SkillDataBase::I().GetSkillData(s.ID)) return *row;
    return s;
}

// The enum's name serves as the filter's caption and as the end of the "Grade_Frame_" sprite
// names, so renaming an enum value changes both.
std::string BookRarityName(EUtil::Rarity r) {
    return base::EnumToString(r);
}

// A symbol's icon and name come from its row of the symbol table; "all" has its own.
std::string SymbolIcon(int32_t symbol) {
    // 0 and 1 are answered without a lookup. They, a missing table and a missing row give an empty
    // name, which the callers set as the sprite name as it is.
    if (symbol == 0 || symbol == 1 || !SymbolDataBase::HasInstance()) return {};
    const auto row = SymbolDataBase::I().GetSkillSymbolData(symbol);
    return row ? row->icon : std::string();
}

// None stands for the "all" row and takes its text from the localization; other symbols are named
// by their number.
std::string SymbolText(EUtil::SkillDeckType symbol) {
    return symbol == EUtil::SkillDeckType::None ? qoLocalization::Get("Txt_All")
                                                : UnitFormulas::GetSymbolText(static_cast<int32_t>(symbol));
}

constexpr int32_t kBookDepth = 620;

// One template serves units, spells, equipment and symbols. The parts that just some of them use
// are built hidden, and the Initialize overloads show what their kind needs.
void BuildBookCell(GameObject& root) {
    auto* c = LobbyUi::RowRoot<UIListItem_Item_GuideBook>(root);
    Build::Button(root, "btn_Enter", "", c, &UIListItem_Item_GuideBook::OnClick_Enter, 176, 236, 1);
    c->spr_Frame = Build::Sprite(root, "spr_Frame", "Grade_Frame_Normal", 176, 236, 2);
    // The grade's mark under the picture, one look per grade.
    c->rarity = Build::At(Build::Child(root, "rarity")->transform(), {0, -62, 0})->gameObject();
    for (EUtil::Rarity r : {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero, EUtil::Rarity::Legend})
        Hidden(Build::Sprite(c->rarity.get(), "Rarity_" + base::EnumToString(r), "Icon_Rarity_" + base::EnumToString(r), 60, 30, 4)
                   ->gameObject());
    c->tex_Item = Build::At(Build::Sprite(root, "tex_Item", "", 150, 150, 3), {0, 20, 0});
    c->label_Name = UILayout::FitLabel(Build::At(Build::Label(root, "label_Name", "", 14), {0, -90, 0}), 170, 20);
    c->label_Name->set_depth(5);
    c->Nogain = Hidden(Build::At(Build::Sprite(root, "Nogain", "Icon_Nogain", 60, 30, 5), {0, 20, 0})->gameObject());
    c->obj_ActionPoint = Hidden(Build::At(Build::Child(root, "obj_ActionPoint")->transform(), {-70, 100, 0})->gameObject());
    c->number_ActionPoint = Build::Label(c->obj_ActionPoint.get(), "number_ActionPoint", "", 18);
    // The owned / not owned backing of a spell's cell, under its icon.
    c->tex_SkillSp = Hidden(Build::Sprite(root, "tex_SkillSp", "SkillSp", 176, 236, 2)->gameObject());
    c->tex_SkillSpDis = Hidden(Build::Sprite(root, "tex_SkillSpDis", "SkillSpDis", 176, 236, 2)->gameObject());
    c->obj_Symbol = Hidden(Build::At(Build::Child(root, "obj_Symbol")->transform(), {70, 100, 0})->gameObject());
    c->tex_Symbol = Build::Sprite(c->obj_Symbol.get(), "tex_Symbol", "", 30, 30, 5);
}

// Builds the popup from back to front: header, tabs, the rarity, ownership and order bar, the rows
// of the second filter, then the scrolled list. The widget references it stores on the popup are
// what the later methods work with.
void BuildGuideBook(GameObject& root) {
    // Under the unit and spell details its cards open (640, 650), so they stand over the book.
    auto* p = LobbyUi::PopupRoot<UIGuideBookPopup>(root, kBookDepth);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 1240, 700, 0);
    p->tex_GuideBook = Build::At(Build::Sprite(root, "tex_GuideBook", "", 60, 60, 2), {frame.title.x - 200, frame.title.y, 0});
    p->label_GuideBook = Build::Label(root, "label_GuideBook", "", 28);
    UILayout::Place(p->label_GuideBook, frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIGuideBookPopup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 580, frame.title.y, 0});
    // The tabs: one of the group is on, the shown one, in the selection frame.
    const auto tab = [&](const char* name, const char* title, void (UIGuideBookPopup::*click)(), float x) {
        // The tabs start off; ShowTab turns on the one to show, which also covers opening the book
        // directly at a given tab.
        auto* t = Build::At(Build::Toggle(root, name, kBookTabGroup, false, 150, 50, 3), {x, frame.bodyTop.y - 30, 0});
        if (auto* mark = dynamic_cast<engine::ui::UISprite*>(t->activeSprite.get())) mark->set_spriteName("select_frame");
        UILayout::FitLabel(Build::Label(t->gameObject(), "Label", qoLocalization::Get(title), 20), 140)->set_depth(5);
        // The click is added to the button of the toggle's own object, and calls the popup's tab
        // method through the member pointer.
        if (auto* b = t->gameObject()->GetComponent<engine::ui::UIButton>())
            engine::ui::EventDelegate::Add(b->onClick, engine::ui::EventDelegate::Callback([p, click] { (p->*click)(); }));
        return engine::Ref<engine::ui::UIToggle>(t);
    };
    p->uToggleUnit = tab("uToggleUnit", "Txt_Unit_Album", &UIGuideBookPopup::OnClick_UnitTab, -520);
    p->uToggleSpell = tab("uToggleSpell", "Txt_Spell_Album", &UIGuideBookPopup::OnClick_SpellTab, -360);
    p->uToggleItem = tab("uToggleItem", "Txt_Equipment_Album", &UIGuideBookPopup::OnClick_ItemTab, -200);

    // Rarity (all + four), then have (all, owned, not owned) and order (high first, low first).
    GameObject* bar = Build::At(Build::Child(root, "totalToggle_GuideBook")->transform(), {0, frame.bodyTop.y - 30, 0})->gameObject();
    // The bar stays inactive until its toggles, groups and listener are in place, so the filter
    // component does not become active half set up.
    bar->SetActive(false);
    // The order in the group carries meaning: the "all" toggle stands at 0 and the toggle of
    // rarity i at place i, because the chosen places are compared with the rarity's enum value.
    UITotalToggle::TotalToggle rarity{BookKey::Rarity, {BookToggle(bar, "Rarity_0", qoLocalization::Get("Txt_All"), 0, true, 0, 0)}};
    for (int32_t i = 1; i <= 4; ++i)
        rarity.value.push_back(BookToggle(bar, "Rarity_" + std::to_string(i), BookRarityName(static_cast<EUtil::Rarity>(i)), 0, false,
                                          95.0f * static_cast<float>(i), 0));
    UITotalToggle::SubToggle have{BookSub::Have, {}};
    // The order must match the numbers BookHaveTest knows: all, owned, not owned.
    const char* haveTexts[3] = {"Txt_All", "Txt_Have", "Txt_NotHave"};
    for (int32_t i = 0; i < 3; ++i)
        have.value.push_back(BookToggle(bar, "Have_" + std::to_string(i), qoLocalization::Get(haveTexts[i]), 901, i == 0,
                                        95.0f * static_cast<float>(i), -45));
    UITotalToggle::SubToggle order{BookSub::Ascending, {}};
    // Descending is place 0 and starts on, so the book opens with high rarities first; place 1 is
    // the one BookOrder treats as ascending.
    const char* orderTexts[2] = {"Txt_Sort_Descending", "Txt_Sort_Ascending"};
    for (int32_t i = 0; i < 2; ++i)
        order.value.push_back(BookToggle(bar, "Ascending_" + std::to_string(i), qoLocalization::Get(orderTexts[i]), 902, i == 0,
                                         300 + 95.0f * static_cast<float>(i), -45));
    auto* filters = bar->AddComponent<UITotalToggle>();
    filters->TotalToggles = {rarity};
    filters->SubToggles = {have, order};
    // The popup is the listener, so a change of a toggle comes back through its two OnValueChange
    // callbacks.
    filters->ToggleEventDelegate_ = p;
    bar->SetActive(true);
    p->totalToggle_GuideBook = filters;

    // The second filter: six rows, all + five jobs or symbols.
    GameObject* rows = Build::At(Build::Child(root, "totalToggle_JobSymbol")->transform(), {-560, frame.bodyTop.y - 120, 0})->gameObject();
    rows->SetActive(false);
    p->grid_GuideBookList = Build::Child(rows, "grid_GuideBookList");
    // The group is built under the job key. SetJobToggle and SetSymbolToggle change the key when
    // the tab changes, so the same rows can filter units, equipment and spells.
    UITotalToggle::TotalToggle second{BookKey::Job, {}};
    for (int32_t i = 0; i < UIGuideBookPopup::kFilterRows; ++i) {
        // The caption is empty because the row adds its own pair of looks below, with icon and
        // text. The rows run downwards 70 apart, so row 5 lies at -350.
        auto toggle = BookToggle(p->grid_GuideBookList.get(), "GuideBookList_" + std::to_string(i), "", 0, i == 0, 0,
                                 -70.0f * static_cast<float>(i));
        GameObject* rowObject = toggle->gameObject();
        auto* row = rowObject->AddComponent<UIListItem_GuideBookList>();
        // The on look while the row is chosen, the off look otherwise: one of them at a time.
        GameObject* onLook = Build::Child(rowObject, "On");
        GameObject* offLook = Build::Child(rowObject, "Off");
        auto* looks = rowObject->AddComponent<engine::ui::UIToggledObjects>();
        looks->activate = {onLook};
        looks->deactivate = {offLook};
        onLook->SetActive(i == 0);
        offLook->SetActive(i != 0);
        row->tex_GuideOn = Build::Sprite(onLook, "tex_GuideOn", "", 30, 30, 4);
        row->tex_GuideOff = Build::Sprite(offLook, "tex_GuideOff", "", 30, 30, 4);
        row->label_GuideOn = Build::At(Build::Label(onLook, "label_GuideOn", "", 12), {0, -26, 0});
        row->label_GuideOff = Build::At(Build::Label(offLook, "label_GuideOff", "", 12), {0, -26, 0});
        // The row keeps its toggle so that the tab change can put the choice back on the first
        // row.
        row->toggle_Guide = toggle;
        p->list_GuideBookList.emplace_back(row);
        second.value.push_back(toggle);
    }
    auto* secondBar = rows->AddComponent<UITotalToggle>();
    secondBar->TotalToggles = {second};
    secondBar->ToggleEventDelegate_ = p;
    rows->SetActive(true);
    p->totalToggle_JobSymbol = secondBar;

    auto* sv = Build::ScrollView(root, "sv3_GuideBook", 1140, 500, engine::ui::UIScrollView::Movement::Vertical, kBookDepth + 1);
    Build::At(sv, {60, frame.bodyTop.y - 370, 0});
    // Places the first cell's centre. Six columns of 190 centred on the view start at -2.5 * 190 =
    // -475; the view is 500 high, so 250 - 125 = 125 puts the cell's upper edge at the upper edge
    // of the view.
    p->grid_Cells = Build::At(Build::Grid(sv->gameObject(), "grid_GuideBook", kBookCellWidth, kBookCellHeight, kBookCellsPerRow),
                              {-475, 250 - kBookCellHeight / 2, 0})->gameObject();
    p->obj_EmptyText = Hidden(Build::At(Build::Label(root, "obj_EmptyText", qoLocalization::Get("Txt_GuideBook_Empty"), 20),
                                        {60, frame.bodyTop.y - 370, 0})->gameObject());
    // Starts hidden; RebuildList shows it, places it and sizes its collider from ListBoxC.
    p->boxC = Hidden(Build::Child(sv->gameObject(), "boxC"));
    Build::Collider(p->boxC.get());
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGuideBookPopup, BuildGuideBook);
// RebuildList asks for the cell by this same path, so the two strings must stay equal.
TOV_UI_BUILTIN_TEMPLATE(ListItem_Item_GuideBook, "listitem/ListItem_Item_GuideBook", BuildBookCell);

// Lets the request code open the book by a tab number. The cast does not check the number;
// Initialize does, by sending unknown tabs to equipment. The hook has to be set before it is first
// called.
void UIGuideBookPopup::WireHooks() {
    SocketRequestHooks::Get().openGuideBook = [](int32_t tab) { InitUI(static_cast<GuideTabType>(tab)); };
}

// ---- the rules -----------------------------------------------------------------------------------------

std::vector<UnitMetaData> UIGuideBookPopup::SortUnitInfo(const std::vector<UnitMetaData>& all, const Filter& f, const qoTables& t,
                                                         const std::vector<int32_t>& hidden) {
    // Keeps the units that pass the rarity, job, ownership and hidden-list tests, then sorts them.
    // It works on its arguments alone, without the popup's state. A unit counts as owned here when
    // the player's tables hold a record for it.
    std::vector<UnitMetaData> out;
    for (const UnitMetaData& u : all) {
        if (!BookPasses(f.rarities, static_cast<int32_t>(u.Rarity)) || !BookPasses(f.second, u.JobType)) continue;
        if (!BookHaveTest(f.have, t.GetUnit(u.ID) != nullptr)) continue;
        if (std::find(hidden.begin(), hidden.end(), u.ID) != hidden.end()) continue;
        out.push_back(u);
    }
    BookOrder(out, f.order, [](const UnitMetaData& u) { return u.Rarity; });
    return out;
}

// Same steps as for units, with the symbol in place of the job and the player's skill rows
// deciding ownership.
std::vector<SkillData> UIGuideBookPopup::SortSpellInfo(const std::vector<SkillData>& all, const Filter& f, const qoTables& t) {
    std::vector<int32_t> symbols;
    // Turns row numbers into symbol ids, the form a spell carries in UseUnitID: row 3 becomes
    // 1000003. Row 0 stays 0, so BookPasses still reads it as "all".
    for (int32_t i : f.second) symbols.push_back(i >= 1 ? 1000000 + i : 0);
    std::vector<SkillData> out;
    for (const SkillData& s : all) {
        // With the skill table loaded, a spell without a row there skips the rarity test. Without
        // the table the test still runs, on the spell's own rarity.
        const bool hasRow = !SkillDataBase::HasInstance() || SkillDataBase::I().GetSkillData(s.ID).has_value();
        if (hasRow && !BookPasses(f.rarities, static_cast<int32_t>(SpellRarity(s)))) continue;
        if (!BookPasses(symbols, s.UseUnitID)) continue;
        if (!BookHaveTest(f.have, t.GetMySkill(s.ID) != nullptr)) continue;
        out.push_back(s);
    }
    BookOrder(out, f.order, SpellRarity);
    return out;
}

// Same steps for equipment: the job comes from the equipment row, and owning means an item is
// found under the row's ID.
std::vector<EquipmentData> UIGuideBookPopup::SortEquipnfo(const std::vector<EquipmentData>& all, const Filter& f,
                                                           const qoTables& t) {
    std::vector<EquipmentData> out;
    for (const EquipmentData& e : all) {
        if (!BookPasses(f.rarities, static_cast<int32_t>(e.Rarity)) || !BookPasses(f.second, static_cast<int32_t>(e.JobType)))
            continue;
        if (!BookHaveTest(f.have, t.GetEquipmentItem(e.ID) != nullptr)) continue;
        out.push_back(e);
    }
    BookOrder(out, f.order, [](const EquipmentData& e) { return e.Rarity; });
    return out;
}

UIGuideBookPopup::BoxArea UIGuideBookPopup::ListBoxC(int32_t count) {
    BoxArea a;
    // Fewer than 24 entries, four full rows, or a full last row need no area, and the default one
    // goes back.
    if (count < 24 || count % kBookCellsPerRow == 0) return a;
    a.enabled = true;
    a.x = 220;
    // With 26 entries there are four full rows and two cells over: y is 106 - (4 * 250 - 250) =
    // -644, and the width is (6 - 2) * 190 = 760.
    a.y = 106.0f - (static_cast<float>(count / kBookCellsPerRow) * 250.0f - 250.0f);
    a.width = static_cast<float>(kBookCellsPerRow - count % kBookCellsPerRow) * 190.0f;
    a.height = 270;
    return a;
}

// ---- the screen ----------------------------------------------------------------------------------------

void UIGuideBookPopup::InitUI(GuideTabType tab) {
    if (UIGuideBookPopup* p = Inst()) p->Initialize(tab);
    // Entering the book clears the notifications tied to it. This also runs when no popup could be
    // had.
    qoDB::StateLinks::Notify().OnDeleteNotiEvent(Notify::NotiDeleteCondition::EnterGuidbook, 0);
}

void UIGuideBookPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

void UIGuideBookPopup::OnDestroyAfter() {
    // Drops the references and the copied tables; the cell objects themselves are children of the
    // popup's grid.
    _cells.clear();
    _totalUnits.clear();
    _sortUnits.clear();
    _totalSkills.clear();
    _sortSkills.clear();
    _totalEquips.clear();
    _sortEquips.clear();
}

void UIGuideBookPopup::Initialize(GuideTabType tab) {
    // The three full tables are copied once per opening, so the filters work on these copies until
    // the book is opened again. A missing spell or equipment table gives an empty list and so the
    // empty text.
    _totalUnits = UnitDataBase::GetTotalUnits();
    _totalSkills = SkillDataBase::HasInstance() ? SkillDataBase::I().GetTotalSkills(false) : std::vector<SkillData>{};
    _totalEquips = EquipmentDataBase::HasInstance() ? EquipmentDataBase::I().GetTotalEquipments() : std::vector<EquipmentData>{};
    _sortUnits.clear();
    _sortSkills.clear();
    _sortEquips.clear();
    // Anything but Unit or Spell becomes Item. ShowTab uses the tab as an index into a table of
    // three, so a stray number from the hook must be stopped here.
    _currentTab = tab == GuideTabType::Unit || tab == GuideTabType::Spell ? tab : GuideTabType::Item;
    // Comes last because it filters and draws at once, from the tables loaded above.
    ShowTab();
}

void UIGuideBookPopup::OnClick_UnitTab() {
    // The other two tab clicks work the same way. The second filter goes back to "all", while
    // rarity, ownership and order keep their choice, since ShowTab does not touch that bar.
    _currentTab = GuideTabType::Unit;
    ShowTab();
}
void UIGuideBookPopup::OnClick_SpellTab() {
    _currentTab = GuideTabType::Spell;
    ShowTab();
}
void UIGuideBookPopup::OnClick_ItemTab() {
    _currentTab = GuideTabType::Item;
    ShowTab();
}

void UIGuideBookPopup::OnClick_Exit() {
    SetActive(false);
    engine::Object::Destroy(gameObject());
}

void UIGuideBookPopup::ShowTab() {
    struct TabLook {
        const char* picture;
        const char* title;
    };
    static constexpr TabLook kLooks[3] = {{"Img_Guidebook_Char", "Txt_Unit_Album"},
                                          {"Img_Guidebook_Spell", "Txt_Spell_Album"},
                                          {"Img_Guidebook_Item", "Txt_Equipment_Album"}};
    // The entries must stand in the order of the tab enum: unit, spell, item.
    const TabLook& look = kLooks[static_cast<int32_t>(_currentTab)];
    engine::ui::UIToggle* shown = _currentTab == GuideTabType::Unit    ? uToggleUnit.get()
                                  : _currentTab == GuideTabType::Spell ? uToggleSpell.get()
                                                                       : uToggleItem.get();
    // Needed when the tab was not clicked, as on opening. The tabs share a group, so the one shown
    // before goes off.
    if (shown) shown->set_value(true);
    if (tex_GuideBook) tex_GuideBook->set_spriteName(look.picture);
    SetText(label_GuideBook.get(), qoLocalization::Get(look.title));
    // The rows must carry the right key before the list is made: ReadFilter asks for the symbol
    // key on the spell tab and the job key on the others.
    if (_currentTab == GuideTabType::Spell)
        SetSymbolToggle();
    else
        SetJobToggle();
    // Called directly, so the list is rebuilt even when the tab change altered no toggle.
    OnValueChange();
}

// Gives the shared rows the job key, icons and names and puts the choice back to "all". The row
// number is the job's enum value, 0 being NONE, so it can be compared with a unit's or an item's
// job as it is.
void UIGuideBookPopup::SetJobToggle() {
    if (!totalToggle_JobSymbol || totalToggle_JobSymbol->TotalToggles.empty()) return;
    auto& group = totalToggle_JobSymbol->TotalToggles.front();
    group.key = BookKey::Job;
    for (size_t i = 0; i < list_GuideBookList.size(); ++i) {
        UIListItem_GuideBookList* row = list_GuideBookList[i].get();
        if (!row) continue;
        // The symbol tab may have hidden some rows, so they are shown again here.
        Show(row->gameObject(), true);
        row->Initialize(static_cast<EUtil::UnitJobType>(i));
        if (row->toggle_Guide) row->toggle_Guide->set_value(i == 0);
    }
}

// The spell tab's counterpart of SetJobToggle. Row i stands for symbol 1000000 + i, the same sum
// SortSpellInfo uses to turn the chosen rows back into ids; the two must change together.
void UIGuideBookPopup::SetSymbolToggle() {
    if (!totalToggle_JobSymbol || totalToggle_JobSymbol->TotalToggles.empty()) return;
    auto& group = totalToggle_JobSymbol->TotalToggles.front();
    group.key = BookKey::Symbol;
    for (size_t i = 0; i < list_GuideBookList.size(); ++i) {
        UIListItem_GuideBookList* row = list_GuideBookList[i].get();
        if (!row) continue;
        // The rows past the five symbols stay hidden.
        const bool shown = i <= 5;
        Show(row->gameObject(), shown);
        if (!shown) continue;
        row->Initialize(i == 0 ? EUtil::SkillDeckType::None : static_cast<EUtil::SkillDeckType>(1000000 + static_cast<int32_t>(i)));
        if (row->toggle_Guide) row->toggle_Guide->set_value(i == 0);
    }
}

// Collects the state of both bars as toggle places. A bar that is not there leaves the filter's
// default values.
UIGuideBookPopup::Filter UIGuideBookPopup::ReadFilter() const {
    Filter f;
    if (totalToggle_GuideBook) {
        f.rarities = totalToggle_GuideBook->GetTotalToggleIndex(BookKey::Rarity);
        f.have = totalToggle_GuideBook->GetSubToggleIndex(BookSub::Have);
        f.order = totalToggle_GuideBook->GetSubToggleIndex(BookSub::Ascending);
    }
    if (totalToggle_JobSymbol)
        f.second = totalToggle_JobSymbol->GetTotalToggleIndex(_currentTab == GuideTabType::Spell ? BookKey::Symbol : BookKey::Job);
    return f;
}

// Which toggle changed does not matter to either callback: the whole filter is read again and the
// list rebuilt.
void UIGuideBookPopup::OnValueChangeTotalToggle(UITotalToggle::TotalToggleKey, UITotalToggle*) {
    OnValueChange();
}
void UIGuideBookPopup::OnValueChangeSubToggle(UITotalToggle::SubToggleKey, UITotalToggle*) {
    OnValueChange();
}

void UIGuideBookPopup::OnValueChange() {
    if (_currentTab == GuideTabType::Unit) SetSortUnitInfo();
    if (_currentTab == GuideTabType::Spell) SetSortSpellInfo();
    if (_currentTab == GuideTabType::Item) SetSortEquipInfo();
}

void UIGuideBookPopup::SetSortUnitInfo() {
    const qoTables* t = RPro::LT();
    // Without the player's tables ownership cannot be told, so the list on screen stays as it is.
    // The spell and equipment versions do the same.
    if (!t) return;
    // The result is kept as a member because the cells are filled from it by index and the detail
    // popup receives it in the same order.
    _sortUnits = SortUnitInfo(_totalUnits, ReadFilter(), *t, HideUnitList);
    SetUnitListUI();
}
void UIGuideBookPopup::SetSortSpellInfo() {
    const qoTables* t = RPro::LT();
    if (!t) return;
    _sortSkills = SortSpellInfo(_totalSkills, ReadFilter(), *t);
    SetSpellListUI();
}
void UIGuideBookPopup::SetSortEquipInfo() {
    const qoTables* t = RPro::LT();
    if (!t) return;
    _sortEquips = SortEquipnfo(_totalEquips, ReadFilter(), *t);
    SetEquipListUI();
}

void UIGuideBookPopup::SetUnitListUI() {
    // The three kinds share one rebuild and differ in the method that fills a cell.
    RebuildList(_sortUnits.size(), &UIGuideBookPopup::OnUnitUpdate);
}
void UIGuideBookPopup::SetSpellListUI() {
    RebuildList(_sortSkills.size(), &UIGuideBookPopup::OnSkillUpdate);
}
void UIGuideBookPopup::SetEquipListUI() {
    RebuildList(_sortEquips.size(), &UIGuideBookPopup::OnEquipUpdate);
}

void UIGuideBookPopup::OnUnitUpdate(UIListItem_Item_GuideBook* cell, int32_t index) {
    // A cell whose template lacks the component arrives as null and is skipped, as is an index
    // outside the sorted list.
    if (cell && index >= 0 && index < static_cast<int32_t>(_sortUnits.size())) cell->Initialize(_sortUnits[static_cast<size_t>(index)]);
}
void UIGuideBookPopup::OnSkillUpdate(UIListItem_Item_GuideBook* cell, int32_t index) {
    if (cell && index >= 0 && index < static_cast<int32_t>(_sortSkills.size())) cell->Initialize(_sortSkills[static_cast<size_t>(index)]);
}
void UIGuideBookPopup::OnEquipUpdate(UIListItem_Item_GuideBook* cell, int32_t index) {
    // The list goes in by value, so the cell holds a copy of it and can open its details without
    // asking the book.
    if (cell && index >= 0 && index < static_cast<int32_t>(_sortEquips.size()))
        cell->Initialize(_sortEquips[static_cast<size_t>(index)], _sortEquips);
}

void UIGuideBookPopup::OnUnitEnter(const UnitMetaData& unit) {
    // The popup is activated first and then fetched, and is filled if there is one. It gets the
    // units as filtered and sorted here, not the full table.
    UIChInfoShowPopup::SetActive(true);
    if (UIChInfoShowPopup* popup = UIChInfoShowPopup::GetInst())
        popup->Initialize(unit, _sortUnits, false, EUtil::InfoPopupType::Dictionary, false, 0, ::GameMode{}, 1.0f, 1.0f);
}

void UIGuideBookPopup::OnSpellEnter(const SkillData& spell) {
    UISpellInfoShowPopup::Open(spell, _sortSkills, UISpellInfoShowPopup::InfoPopupType::Dictionary);
}

// Replaces the whole list: removes the old cells, makes one per entry, then updates the empty text
// and the extra collider. The sorted list must be set beforehand, since the update method reads
// it.
void UIGuideBookPopup::RebuildList(size_t count, void (UIGuideBookPopup::*update)(UIListItem_Item_GuideBook*, int32_t)) {
    for (const auto& cell : _cells)
        if (cell) {
            // Hidden and renamed before Destroy, so that an old cell not yet gone neither shows
            // nor shares a name with a new one.
            cell->gameObject()->SetActive(false);
            cell->gameObject()->set_name("ListItem_Item_GuideBook_gone");
            engine::Object::Destroy(cell->gameObject());
        }
    _cells.clear();
    for (size_t i = 0; i < count; ++i) {
        GameObject* go = engine::Templates::Instantiate("listitem/ListItem_Item_GuideBook", grid_Cells->transform());
        if (!go) {
            Debug::LogError("UIGuideBookPopup: no cell template listitem/ListItem_Item_GuideBook");
            // A missing template would fail for the remaining entries too, so the loop stops after
            // one log line.
            break;
        }
        go->set_name("ListItem_Item_GuideBook_" + std::to_string(i));
        // Column and row come from remainder and quotient: entry 8 is column 2, row 1, at (380,
        // -250).
        go->transform()->set_localPosition({kBookCellWidth * static_cast<float>(i % kBookCellsPerRow),
                                            -kBookCellHeight * static_cast<float>(i / kBookCellsPerRow), 0});
        auto* cell = go->GetComponent<UIListItem_Item_GuideBook>();
        (this->*update)(cell, static_cast<int32_t>(i));
        _cells.emplace_back(cell);
    }
    // Depends on the number of entries, not on the cells made, so a missing template does not
    // bring up the text for an empty list.
    Show(obj_EmptyText.get(), count == 0);
    const BoxArea box = ListBoxC(static_cast<int32_t>(count));
    Show(boxC.get(), box.enabled);
    if (box.enabled && boxC) {
        boxC->transform()->set_localPosition({box.x, box.y, 0});
        // The collider takes the size; a scaled object would multiply its own.
        if (auto* collider = boxC->GetComponent<engine::BoxCollider>()) collider->size = {box.width, box.height, 1};
    }
}

// ---- the filter rows -----------------------------------------------------------------------------------

void UIListItem_GuideBookList::Initialize(EUtil::UnitJobType job) {
    // NONE is the "all" row. It borrows the Leader icon here, while its text below is the
    // localized "all".
    const EUtil::UnitJobType shown = job == EUtil::UnitJobType::NONE ? EUtil::UnitJobType::Leader : job;
    const std::string icon = "Icon_Job_" + base::EnumToString(shown);
    if (tex_GuideOn) tex_GuideOn->set_spriteName(icon);
    if (tex_GuideOff) tex_GuideOff->set_spriteName(icon);
    const std::string text = job == EUtil::UnitJobType::NONE ? qoLocalization::Get("Txt_All") : CFunc::GetJobString(job);
    if (label_GuideOn && label_GuideOff) {
        SetText(label_GuideOn.get(), text);
        SetText(label_GuideOff.get(), text);
    }
}

void UIListItem_GuideBookList::Initialize(EUtil::SkillDeckType symbol) {
    // SymbolIcon returns nothing for None, so the "all" row needs its icon named here.
    const std::string icon = symbol == EUtil::SkillDeckType::None ? "Icon_All" : SymbolIcon(static_cast<int32_t>(symbol));
    if (tex_GuideOn) tex_GuideOn->set_spriteName(icon);
    if (tex_GuideOff) tex_GuideOff->set_spriteName(icon);
    const std::string text = SymbolText(symbol);
    if (label_GuideOn && label_GuideOff) {
        SetText(label_GuideOn.get(), text);
        SetText(label_GuideOff.get(), text);
    }
}

// ---- a cell --------------------------------------------------------------------------------------------

namespace {

// The picture, grade and name of the item reference of the kind and id; the row's own where the
// tables hold none.
void BookCellLook(UIListItem_Item_GuideBook& c, EUtil::ItemType kind, int32_t id, EUtil::Rarity rarity, const std::string& icon,
                  const std::string& nameId) {
    UnitFormulas::ItemRef ref = UnitFormulas::GetItemRef(kind, id);
    // The fields fall back one by one: a reference with a name but no icon keeps its name and
    // takes the row's icon.
    if (ref.icon.empty()) ref.icon = icon;
    if (ref.rarity == EUtil::Rarity::None) ref.rarity = rarity;
    if (ref.name.empty()) ref.name = nameId;
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(c.rarity.get()), ref.rarity);
    if (c.spr_Frame) c.spr_Frame->set_spriteName("Grade_Frame_" + BookRarityName(ref.rarity));
    // The reference's root string is a format that takes the icon's name. Without an icon the
    // sprite name stays empty, instead of a format filled with nothing.
    if (c.tex_Item) c.tex_Item->set_spriteName(ref.icon.empty() ? std::string() : base::CsFormat::Format(ref.rootstr, ref.icon));
    SetText(c.label_Name.get(), qoLocalization::Get(ref.name));
}

}  // namespace

// Run first by the Initialize overloads, so a cell holds the data of one kind at a time;
// SetHaveItem_AlbumHistory and OnClick_Enter tell the kind by which one is set. It resets data,
// not widgets: spell parts already shown stay shown, which does not arise in the book because its
// cells are made anew.
void UIListItem_Item_GuideBook::ResetData() {
    _unitData.reset();
    _skillData.reset();
    _equipmentData.reset();
    _symbolData.reset();
}

void UIListItem_Item_GuideBook::Initialize(const UnitMetaData& unit) {
    ResetData();
    _unitData = unit;
    BookCellLook(*this, EUtil::ItemType::UnitPiece, unit.ID, unit.Rarity, unit.Icon, unit.NameID);
    const qoTables* t = RPro::LT();
    const auto record = t ? t->GetUnit(unit.ID) : nullptr;
    // A record alone is not enough here: it must be marked as had, or the unit must be in the
    // album history.
    SetHaveItem_AlbumHistory((t && t->IsAlbumHistory(EUtil::ItemType::UnitPiece, unit.ID)) || (record && record->IsHave));
    // Must follow the call above, which shows the mark for a unit not had; unit cells go without
    // it and are just dimmed.
    Show(Nogain.get(), false);
    Show(obj_ActionPoint.get(), false);
}

void UIListItem_Item_GuideBook::Initialize(const SkillData& spell) {
    ResetData();
    // Has to be set before SetHaveItem_AlbumHistory, which shows the spell backing when the cell
    // holds a spell.
    _skillData = spell;
    BookCellLook(*this, EUtil::ItemType::SkillPiece, spell.ID, SpellRarity(spell), spell.IconName, spell.NameID);
    const qoTables* t = RPro::LT();
    // The album history counts as well, so a spell found there but not among the player's skills
    // is drawn bright, though the ownership filter lists it as not owned.
    SetHaveItem_AlbumHistory(t && (t->GetMySkill(spell.ID) || t->IsAlbumHistory(EUtil::ItemType::SkillPiece, spell.ID)));
    Show(obj_ActionPoint.get(), false);
    Show(obj_Symbol.get(), true);
    // The symbol is read from the skill table's row where there is one, as the rarity is.
    if (tex_Symbol) tex_Symbol->set_spriteName(SymbolIcon(SpellRow(spell).UseUnitID));
}

// For callers that know the ownership themselves: the player's tables are not asked, and the cell
// shows the spell's SkillAP number instead of its symbol.
void UIListItem_Item_GuideBook::Initialize(const SkillData& spell, bool owned) {
    ResetData();
    _skillData = spell;
    BookCellLook(*this, EUtil::ItemType::SkillPiece, spell.ID, SpellRarity(spell), spell.IconName, spell.NameID);
    SetHaveItem_AlbumHistory(owned);
    Show(obj_ActionPoint.get(), true);
    SetText(number_ActionPoint.get(), std::to_string(spell.SkillAP));
}

void UIListItem_Item_GuideBook::Initialize(const EquipmentData& equip, std::vector<EquipmentData> list) {
    ResetData();
    _equipmentData = equip;
    _equipList = std::move(list);
    BookCellLook(*this, EUtil::ItemType::EquipItem, equip.ID, equip.Rarity, equip.Icon, equip.NameID);
    const qoTables* t = RPro::LT();
    // The two lookups use different ids: the item is sought by the row's ID, the album history by
    // its OriginalID.
    SetHaveItem_AlbumHistory(t && (t->GetEquipmentItem(equip.ID) || t->IsAlbumHistory(EUtil::ItemType::EquipItem, equip.OriginalID)));
    Show(obj_ActionPoint.get(), false);
}

// A symbol cell has no frame, grade or ownership. OnClick_Enter has no branch for it, so a click
// on it does nothing.
void UIListItem_Item_GuideBook::Initialize(EUtil::SkillDeckType symbol) {
    ResetData();
    _symbolData = symbol;
    Show(spr_Frame ? spr_Frame->gameObject() : nullptr, false);
    if (tex_Item) tex_Item->set_spriteName(SymbolIcon(static_cast<int32_t>(symbol)));
    SetText(label_Name.get(), SymbolText(symbol));
    Show(obj_ActionPoint.get(), false);
}

// Sets the look for had or not had: the picture's brightness, the spell backing and the Nogain
// mark. It reads the cell's data, so it has to run after that is set.
void UIListItem_Item_GuideBook::SetHaveItem_AlbumHistory(bool have) {
    had = have;
    // Grey for what was never had: the item's picture dimmed.
    if (tex_Item) tex_Item->set_color(have ? engine::Color{1, 1, 1, 1} : engine::Color{0.4f, 0.4f, 0.4f, 1});
    if (_skillData) {
        Show(tex_SkillSp.get(), have);
        Show(tex_SkillSpDis.get(), !have);
    }
    Show(Nogain.get(), !have);
}

void UIListItem_Item_GuideBook::OnClick_Enter() {
    // Units and spells need the open book, which holds the sorted list their detail popups
    // receive; without it their click does nothing. Equipment uses the list in the cell and opens
    // without the book.
    UIGuideBookPopup* book = UIGuideBookPopup::GetActive() ? UIGuideBookPopup::GetInst() : nullptr;
    if (_unitData && book) {
        book->OnUnitEnter(*_unitData);
    } else if (_skillData && book) {
        book->OnSpellEnter(*_skillData);
    } else if (_equipmentData) {
        UIItemInfoPopup_Simple::OpenRow(_equipmentData, _equipList, false);
    }
}

void WireGuideBookHooks() { UIGuideBookPopup::WireHooks(); }
