/*
 * Builds the full-screen waiting room with its unit and spell tabs, and runs the unit tab's
 * roster. The builder creates the widgets and stores them in the popup and the unit component,
 * whose methods then work on those references. A job filter first passes through SetSort, which
 * fills and orders the shared `units` list, and then through SetUnit, which rebuilds the cells;
 * each cell later reads `units` by its index, so the two steps must keep that order. Growth
 * replies reach the open popup through calls registered by name near the end, beside the plain
 * functions that open and close it.
 */
#include "screens/units/UIWaitingRoom_Popup.h"
#include "screens/units/UnitOpeners.h"

#include <algorithm>
#include <string>

#include "core/CFunc.h"
#include "core/CFunc_HandOver.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITools.h"
#include "net/ContentRequests.h"
#include "screens/inventory/UIInventory.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/spells/UIWaitingRoom_Spell.h"
#include "screens/units/UIListItem_Ch_L.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UIScrollView3.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;

namespace {

constexpr float kRosterCellWidth = 240.0f;
constexpr float kRosterCellHeight = 400.0f;
constexpr int32_t kRosterDepth = 600;

// Only lays out and wires the objects. The roster's data is loaded later, by
// UIWaitingRoom_Unit::Start.
void BuildWaitingRoom(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIWaitingRoom_Popup>(root, kRosterDepth);
    // The collider on the full-size background catches taps that miss the widgets, so they do not
    // fall through to what lies behind.
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 1280, 720, 0));
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_WaitingRoom"), 28),
                    {-520, 320, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIWaitingRoom_Popup::OnClick_Exit, 50, 50, 3),
              {600, 320, 0});
    GameObject* goods = Build::At(Build::Child(root, "gGoods")->transform(), {260, 320, 0})->gameObject();
    p->label_Gold = Build::At(Build::Label(goods, "label_Gold", "", 18), {0, 0, 0});
    p->label_Gem = Build::At(Build::Label(goods, "label_Gem", "", 18), {180, 0, 0});
    // The icons hang on the root and not on the goods group, so their positions repeat the group's
    // offset: 260 + 0 for gold and 260 + 180 = 440 for gems.
    LobbyUi::CurrencyIcons(root, {260, 320, 0}, {440, 320, 0});

    // The two tabs: units (built here) and spells (the spell screens' tab).
    p->UnitToggle =
        Build::At(Build::Toggle(root, "UnitToggle", 11, true, 150, 44, 2), {-520, 260, 0})->gameObject();
    Build::Label(p->UnitToggle.get(), "Label", qoLocalization::Get("Txt_Unit"), 16);
    p->SpellToggle =
        Build::At(Build::Toggle(root, "SpellToggle", 11, false, 150, 44, 2), {-360, 260, 0})->gameObject();
    Build::Label(p->SpellToggle.get(), "Label", qoLocalization::Get("Txt_Spell"), 16);
    // The toggles switch between the two tabs; the spell tab fills itself when first shown.
    if (auto* b = p->SpellToggle->GetComponent<engine::ui::UIToggle>())
        b->onChange.push_back({p, [p, b] {
                                   // Both toggles share group 11, and a toggle also reports when
                                   // it goes off. Checking the value lets only the one switched on
                                   // choose the tab.
                                   if (b->value()) p->ShowTab(false);
                               }});
    if (auto* b = p->UnitToggle->GetComponent<engine::ui::UIToggle>())
        b->onChange.push_back({p, [p, b] {
                                   if (b->value()) p->ShowTab(true);
                               }});

    GameObject* unitTab = Build::Child(root, "Unit");
    auto* unit = unitTab->AddComponent<UIWaitingRoom_Unit>();
    p->Unit = unit;
    GameObject* spellTab = Build::Child(root, "Spell");
    p->SpellRoom = UIWaitingRoom_Spell::BuildTab(*spellTab);
    // Starts hidden to match the toggles, where the unit tab is the one set on.
    p->Spell = Hidden(spellTab);
    // The four arrays from here on are parallel: index i must mean the same job in the names,
    // texts, click handlers and jobs. SetJobCount repeats this order in its own table, so a new or
    // moved tab has to be changed there too.
    const char* tabNames[] = {"Toggle_All",   "Toggle_Warrior", "Toggle_Berserker",
                              "Toggle_Thief", "Toggle_Wizard",  "Toggle_Archer"};
    const char* tabTexts[] = {"Txt_All",       "Txt_Job_Warrior", "Txt_Job_Berserker",
                              "Txt_Job_Thief", "Txt_Job_Wizard",  "Txt_Job_Archer"};
    void (UIWaitingRoom_Unit::*clicks[])() = {
        &UIWaitingRoom_Unit::OnClick_Sort_All,       &UIWaitingRoom_Unit::OnClick_Sort_Warrior,
        &UIWaitingRoom_Unit::OnClick_Sort_Berserker, &UIWaitingRoom_Unit::OnClick_Sort_Thief,
        &UIWaitingRoom_Unit::OnClick_Sort_Wizard,    &UIWaitingRoom_Unit::OnClick_Sort_Archer};
    const EUtil::UnitJobType jobs[] = {EUtil::UnitJobType::NONE,      EUtil::UnitJobType::Warrior,
                                       EUtil::UnitJobType::Berserker, EUtil::UnitJobType::Thief,
                                       EUtil::UnitJobType::Wizard,    EUtil::UnitJobType::Archer};
    // Six tabs 140 apart: centred left of the middle, the first clear of the screen's edge.
    GameObject* tabs = Build::At(Build::Child(unitTab, "toggles")->transform(), {-150, 200, 0})->gameObject();
    std::vector<GameObject*> tabObjects;
    for (int32_t i = 0; i < 6; ++i) {
        auto* toggle = Build::Toggle(tabs, tabNames[i], 12, i == 0, 130, 40, 2);
        Build::Label(toggle->gameObject(), "Label", qoLocalization::Get(tabTexts[i]), 15);
        // A tab acts when it is switched on, not when the one before it goes off, nor when the
        // first tab reports its starting state (the list is built by Initialize then).
        auto click = clicks[i];
        const EUtil::UnitJobType job = jobs[i];
        toggle->onChange.push_back({unit, [unit, toggle, click, job] {
                                        if (toggle->value() && unit->SortJobType() != job) (unit->*click)();
                                    }});
        // The push order makes the position in `toggles` the tab index, which SetJobCount uses to
        // size and fill its counts.
        unit->toggles.emplace_back(toggle);
        tabObjects.push_back(toggle->gameObject());
    }
    // Spreads the six tabs evenly around their parent, from 140 * -2.5 = -350 to +350. With the
    // parent at -150, the first stands at -500 and the last at 200.
    for (size_t i = 0; i < tabObjects.size(); ++i)
        UILayout::Place(tabObjects[i], {140.0f * (static_cast<float>(i) - 2.5f), 0, 0});

    // One depth above the popup's own, so that the scrolling cards are drawn over the popup.
    auto* sv = Build::ScrollView(unitTab, "scrollView", 1200, 420,
                                 engine::ui::UIScrollView::Movement::Horizontal, kRosterDepth + 1);
    Build::At(sv, {0, -40, 0});
    unit->scrollView = sv;
    auto* grid = Build::Grid(sv, "grid", kRosterCellWidth, kRosterCellHeight);
    // Puts the grid's origin at -600 + 120 = -480, half a cell in from the left edge of the
    // 1200-wide view, so the first card is shown in full.
    Build::At(grid, {-600 + kRosterCellWidth / 2, 0, 0});
    unit->grid = grid;
    unit->tr_listitems = grid->gameObject();
    auto* list = sv->gameObject()->AddComponent<UIScrollView3>();
    list->grid = grid;
    // The list and the grid must agree on the cell size; both take it from the same constants.
    list->ItemSize = engine::Vector2(kRosterCellWidth, kRosterCellHeight);
    unit->scroller = list;
}

// The player's record of the unit, none without one.
std::shared_ptr<qoDB::Unitinfo> RosterRecordOf(int32_t unitId) {
    return UnitStat::GetUnitInfo_(unitId);
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIWaitingRoom_Popup, BuildWaitingRoom);

// ---- the popup ----------------------------------------------------------------------------------

void UIWaitingRoom_Popup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    UpdateCurrency();
    // The lose guide's equipment advice lands on the equipment inventory over the roster.
    if (CFunc::HandOver.LosePopupType == EUtil::LosePopupType::Equipment) UIInventory::SetActive(true);
}

void UIWaitingRoom_Popup::UpdateCurrency() {
    LobbyUi::SetCurrentGemGoldLabel(label_Gold.get(), label_Gem.get());
}

// Tied to the popup being disabled and not to the exit button, so other ways of hiding it also
// return the lower bar to its lobby state. Without a bar nothing happens.
void UIWaitingRoom_Popup::OnDisableAfter() {
    if (UIDown* down = UIDown::GetInst()) down->Lobby_OnClick();
}

void UIWaitingRoom_Popup::OnClick_DisableToggle() {
    UINotice_Popup::SetActive(true, std::string_view{});
}

// Sets the two tabs to opposite states in one place, so they are not both shown. Either reference
// may be empty and is then skipped.
void UIWaitingRoom_Popup::ShowTab(bool units) {
    if (Unit.get()) Unit->gameObject()->SetActive(units);
    if (GameObject* spell = Spell.get()) spell->SetActive(!units);
}

void UIWaitingRoom_Popup::OnClick_Exit() {
    Close();
}

// ---- the unit tab -------------------------------------------------------------------------------

void UIWaitingRoom_Unit::Start() {
    // The visible area gets its final width before any cards are placed in it.
    InitPos();
    Initialize();
}

// SetSort runs with NONE before the counting because SetJobCount counts whatever is in `units`.
// After a job filter, the other jobs would come out as 0.
void UIWaitingRoom_Unit::Initialize() {
    SetSort(EUtil::UnitJobType::NONE);
    SetJobCount();
    // A coroutine needs an active object to run on, so a hidden tab is filled at once, while a
    // visible one is filled a frame later.
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(SetUnitNextFrame());
    } else {
        SetUnit();
    }
}

engine::Routine UIWaitingRoom_Unit::SetUnitNextFrame() {
    co_await engine::NextFrame{};
    SetUnit();
}

// Orders the roster, a negative result putting left first: units with a record, then those ready
// to upgrade, then higher sync level, higher rarity and higher id. A level 3 unit with enough
// pieces thus comes before a level 10 unit without them. The final id test leaves no ties between
// different units.
int32_t UIWaitingRoom_Unit::Compare(const UnitMetaData& left, const UnitMetaData& right) {
    const auto l = RosterRecordOf(left.ID);
    const auto r = RosterRecordOf(right.ID);
    if (l && !r) return -1;
    if (!l && r) return 1;
    if (l && r) {
        auto ready = [](const UnitMetaData& row, const qoDB::Unitinfo& rec) {
            // A level with no upgrade row counts as not ready, however many pieces the player
            // holds.
            const auto up = UnitDataBase::GetUpGradeData(row.nGradeAbilityID, rec.SyncLevel());
            return up && rec.Piece() >= up->PieceNum;
        };
        const bool lr = ready(left, *l);
        const bool rr = ready(right, *r);
        if (lr != rr) return lr ? -1 : 1;
        if (l->SyncLevel() != r->SyncLevel()) return l->SyncLevel() > r->SyncLevel() ? -1 : 1;
    }
    // Reached when the records decide nothing, and also when neither unit has one.
    if (left.Rarity != right.Rarity) return left.Rarity > right.Rarity ? -1 : 1;
    if (left.ID != right.ID) return left.ID > right.ID ? -1 : 1;
    return 0;
}

// Rebuilds `units` but leaves the cells alone, so SetUnit has to follow before the list is shown
// again. The job is stored even when the table is missing; the roster is then empty.
void UIWaitingRoom_Unit::SetSort(EUtil::UnitJobType jobType) {
    sortJobType = jobType;
    units.clear();
    // The table is held for the walk: the list it hands out may be its only owner.
    const auto table = UnitDataBase::I().UnitMetaDatabase();
    if (!table) return;
    for (const UnitMetaData& row : *table) {
        if (jobType != EUtil::UnitJobType::NONE && row.JobType != static_cast<int32_t>(jobType)) continue;
        // The first row of an id wins; later ones are logged and dropped. Cards are looked up by
        // unit id, so a repeated id would make those lookups ambiguous.
        if (std::any_of(units.begin(), units.end(), [&](const UnitMetaData& u) { return u.ID == row.ID; })) {
            Debug::LogError("UnitWrong, ID" + std::to_string(row.ID));
            continue;
        }
        units.push_back(row);
    }
    // Only units the player has a record of stay in the roster. Removing the others before the
    // sort also saves comparing them.
    std::erase_if(units, [](const UnitMetaData& row) { return RosterRecordOf(row.ID) == nullptr; });
    // The comparison must be strict, so equal rows give 0 and count as not less.
    std::stable_sort(units.begin(), units.end(),
                     [](const UnitMetaData& a, const UnitMetaData& b) { return Compare(a, b) < 0; });
}

// Counts per tab, where NONE counts every row. Two warriors and one thief give 3, 2, 0, 1, 0, 0 in
// tab order.
void UIWaitingRoom_Unit::SetJobCount() {
    static constexpr EUtil::UnitJobType kTabJobs[] = {
        EUtil::UnitJobType::NONE,  EUtil::UnitJobType::Warrior, EUtil::UnitJobType::Berserker,
        EUtil::UnitJobType::Thief, EUtil::UnitJobType::Wizard,  EUtil::UnitJobType::Archer};
    jobCounts.assign(toggles.size(), 0);
    for (size_t i = 0; i < jobCounts.size() && i < std::size(kTabJobs); ++i)
        for (const UnitMetaData& row : units)
            if (kTabJobs[i] == EUtil::UnitJobType::NONE || row.JobType == static_cast<int32_t>(kTabJobs[i]))
                ++jobCounts[i];
}

// Leaves the job counts as they are, so they keep describing the whole roster and not the filtered
// list.
void UIWaitingRoom_Unit::OnClick_Sort(EUtil::UnitJobType jobType) {
    SetSort(jobType);
    SetUnit();
}

void UIWaitingRoom_Unit::SetUnit() {
    if (GameObject* parent = tr_listitems.get()) {
        // Cells go at once, so a list rebuilt in the same frame does not find the old ones.
        for (int32_t i = parent->transform()->childCount() - 1; i >= 0; --i) {
            // The walk goes from the last child down because SetParent(nullptr) takes each one out
            // of the parent, which would shift the indexes still to come. Destroy alone takes
            // effect only later.
            GameObject* child = parent->transform()->GetChild(i)->gameObject();
            child->SetActive(false);
            child->transform()->SetParent(nullptr);
            engine::Object::Destroy(child);
        }
    }
    UIScrollView3* list = scroller.get();
    // Cleared before the check for an empty roster, so a filter without matches leaves no entries
    // for the cells removed above.
    if (list) list->items.clear();
    if (units.empty() || !list) return;
    list->SetPrefab("listitem", "ListItem_Ch_L");
    // The list is given only a count and a callback; it holds no unit data and asks for each
    // cell's contents by index.
    list->Initialize(static_cast<int32_t>(units.size()),
                     [this](UIScrollView3Item* item) { OnItemUpdate(item); });
    list->ResetPosition();
    // Moves the collider's centre along with the length of the roster: three units at 240 per cell
    // give 240 * 2 + 950 = 1430. The early return above guarantees at least one unit, so size() -
    // 1 cannot wrap around.
    if (engine::ui::UIGrid* g = grid.get())
        if (auto* box = g->gameObject()->GetComponent<engine::BoxCollider>())
            box->center =
                engine::Vector3(g->cellWidth * static_cast<float>(units.size() - 1) + 950.0f, 0.0f, 0.0f);
}

// The index is checked against the current `units`, so a cell outside the roster is left unfilled
// instead of reading past the end.
void UIWaitingRoom_Unit::OnItemUpdate(UIScrollView3Item* item) {
    if (!item || item->Index < 0 || static_cast<size_t>(item->Index) >= units.size()) return;
    if (auto* card = item->gameObject()->GetComponent<UIListItem_Ch_L>())
        card->Initialize(units[static_cast<size_t>(item->Index)], EUtil::CostumeCheck::MyCheck, 0);
}

// Refills the active cards in place. The list is neither sorted nor rebuilt, so the order and the
// scroll position stay; inactive cells are passed over.
void UIWaitingRoom_Unit::ReInitializeOnUnit(int32_t unitId) {
    (void)unitId;  // every card is filled again
    if (UIScrollView3* list = scroller.get())
        for (const auto& item : list->Items())
            if (UIScrollView3Item* i = item.get())
                if (auto* card = i->gameObject()->GetComponent<UIListItem_Ch_L>();
                    card && i->gameObject()->activeSelf())
                    card->ReInitialize();
}

// Scrolls to the cell before the unit, so a unit at index 5 focuses cell 4 and keeps a neighbour
// in view. Position 0 covers both the first unit and one not in the list, and neither scrolls.
void UIWaitingRoom_Unit::MoveToItem(int32_t unitId) {
    int32_t position = 0;
    for (size_t i = 0; i < units.size(); ++i)
        if (units[i].ID == unitId) position = static_cast<int32_t>(i);
    if (position > 0) StartCoroutine(FocusAfterFrames(position - 1));
}

// Gives the list three frame ends to settle before scrolling. The scroller is fetched after the
// wait, since it may be gone by then.
engine::Routine UIWaitingRoom_Unit::FocusAfterFrames(int32_t cell) {
    for (int32_t i = 0; i < 3; ++i) co_await engine::WaitForEndOfFrame{};
    if (UIScrollView3* list = scroller.get()) list->FocusOnChild(cell);
}

// Searches the cells the list currently holds, not `units`. A unit can therefore be in the roster
// and still give null here, so callers must check the result.
UIListItem_Ch_L* UIWaitingRoom_Unit::GetUnitListItem(int32_t unitId) const {
    if (UIScrollView3* list = scroller.get())
        for (const auto& item : list->Items())
            if (UIScrollView3Item* i = item.get())
                if (auto* card = i->gameObject()->GetComponent<UIListItem_Ch_L>();
                    card && card->UnitID() == unitId)
                    return card;
    return nullptr;
}

// Widens the visible area on wide screens so that the cards run to the right edge. The ratio is
// compared in whole tenths: 16:9 gives 17 and returns, while 2:1 gives 20 and goes on.
void UIWaitingRoom_Unit::InitPos() {
    const int32_t w = engine::Screen::width();
    const int32_t h = engine::Screen::height();
    if (h <= 0 || static_cast<int32_t>(static_cast<float>(w) / static_cast<float>(h) * 10.0f) <= 17) return;
    engine::ui::UIScrollView* sv = scrollView.get();
    engine::ui::UIPanel* panel = sv ? sv->gameObject()->GetComponent<engine::ui::UIPanel>() : nullptr;
    engine::Camera* cam = engine::ui::UITools::FindCameraForLayer(gameObject()->layer());
    if (!panel || !cam) return;
    // Takes the right edge of the screen at half height in world space, then converts it to the
    // panel's own coordinates, in which the clip region is measured.
    const engine::Vector3 edge = cam->ViewportToWorldPoint(engine::Vector3(1.0f, 0.5f, cam->nearClipPlane));
    const float x = panel->transform()->InverseTransformPoint(edge).x;
    const float clipWidth = panel->baseClipRegion.z;
    // The sum comes to the edge's x in whole units: a clip width of 1200 and an edge at 1400 give
    // 1200 + 200 = 1400. Centring the region at half of that, 700, makes it span from the panel's
    // 0 to the edge; the height is kept.
    const int32_t width = static_cast<int32_t>(clipWidth) + static_cast<int32_t>(x - clipWidth);
    panel->baseClipRegion = engine::Vector4(static_cast<float>(width / 2), 0.0f, static_cast<float>(width),
                                            panel->baseClipRegion.w);
}

// ---- the calls of the growth replies -----------------------------------------------------------

namespace {

// Gives null while the popup is closed, so a reply that arrives after the player has left changes
// nothing.
UIWaitingRoom_Unit* OpenRosterUnits() {
    return UIWaitingRoom_Popup::GetActive() ? UIWaitingRoom_Popup::GetInst()->Unit.get() : nullptr;
}

}  // namespace

TOV_CONTENT_SCREEN("UIWaitingRoom_Popup", [] { return UIWaitingRoom_Popup::GetActive(); });
TOV_CONTENT_CALL("UIWaitingRoom_Unit.ReInitializeOnUnit", [](const SocketJSONObject::Ptr& arg) {
    // A missing argument or field becomes unit 0, which makes no difference because every active
    // card is refilled whatever the id.
    if (UIWaitingRoom_Unit* u = OpenRosterUnits())
        u->ReInitializeOnUnit(arg ? arg->GetFieldInt("unitId", 0) : 0);
});
// Lets a reply refresh the gold and gem labels without rebuilding the roster; it is ignored while
// the popup is closed.
TOV_CONTENT_CALL("UIWaitingRoom_Popup.UpdateCurrency", [](const SocketJSONObject::Ptr&) {
    if (UIWaitingRoom_Popup::GetActive()) UIWaitingRoom_Popup::GetInst()->UpdateCurrency();
});

engine::ui::UIScrollView* UIWaitingRoom_Unit::ScrollView() const {
    return scrollView.get();
}

UIScrollView3* UIWaitingRoom_Unit::Scroller() const {
    return scroller.get();
}

void OpenWaitingRoom() { UIWaitingRoom_Popup::SetActive(true); }

// Does nothing when the popup is not open, so it can be called without checking first.
void CloseWaitingRoom() {
    if (UIWaitingRoom_Popup::GetActive()) UIWaitingRoom_Popup::SetActive(false);
}
