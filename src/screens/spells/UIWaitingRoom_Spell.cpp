/*
 * Runs the wait room's spell tab: a row of symbol tabs above a sideways scrolling list of large
 * cards. Start lists the rows of all symbols to count them, opens the tabs the player has reached,
 * and a frame later fills the list with the first symbol. From then on a tap on a tab passes the
 * lock check and runs SetSort and SetSkill again. The vector skills ties the steps together:
 * SetSort must fill it before SetDeckCount counts it or SetSkill builds cards, and OnItemUpdate
 * reads it by card index.
 */
#include "screens/spells/UIWaitingRoom_Spell.h"

#include <algorithm>
#include <string>

#include "base/CsFormat.h"
#include "data/CData.h"
#include "data/qoLocalization.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITools.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/spells/UIListItem_SkillCard_L.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/qoTables.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialFunc.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UIScrollView3.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// The grid and the scroller both take their cell size from these two values; if they differed,
// cards would be placed at one spacing and scrolled at another.
constexpr float kSpellRoomCellWidth = 260.0f;
constexpr float kSpellRoomCellHeight = 380.0f;
constexpr int32_t kSpellRoomDepth = 601;

// Null both when the tables are not there and when the player has no record of the spell, so
// callers cannot tell the two apart.
std::shared_ptr<qoDB::Skill> SpellRoomRecord(int32_t id) {
    const qoTables* t = RPro::LT();
    return t ? t->GetMySkill(id) : nullptr;
}

}  // namespace

// A negative result puts left first. SetSort looks only at the sign, so the different sizes just
// mark which key decided. Zero comes out only for equal IDs, which gives different spells a fixed
// order.
int32_t SkillWaitRoomDefaultCompare::Compare(const SkillData& left, const SkillData& right) const {
    const auto l = SpellRoomRecord(left.ID);
    const auto r = SpellRoomRecord(right.ID);
    // Rows with a player record go before rows without one, which have nothing but rarity and ID
    // to be compared by.
    if (l && !r) return -1000;
    if (!l && r) return 1000;
    if (l && r) {
        if (l->IsHave != r->IsHave) return l->IsHave ? 1000 : -1000;
        if (l->Level != r->Level) return l->Level > r->Level ? 100 : -100;
    }
    // Higher rarity first, then lower ID: rarity 4 goes before 3, and of two spells with rarity 4,
    // ID 101 goes before 102.
    if (left.Rarity != right.Rarity) return left.Rarity < right.Rarity ? 10 : -10;
    if (left.ID != right.ID) return left.ID < right.ID ? -1 : 1;
    return 0;
}

UIWaitingRoom_Spell* UIWaitingRoom_Spell::BuildTab(GameObject& tab) {
    auto* room = tab.AddComponent<UIWaitingRoom_Spell>();
    // Read with the same index as clicks below, so both arrays must keep the same order and hold
    // at least kSymbolTabs entries.
    static const char* const kNames[] = {"Toggle_Protection", "Toggle_Recover", "Toggle_Magic", "Toggle_Hunt",
                                         "Toggle_Machine"};
    void (UIWaitingRoom_Spell::*clicks[])() = {
        &UIWaitingRoom_Spell::OnClick_Sort_Protection, &UIWaitingRoom_Spell::OnClick_Sort_Recover,
        &UIWaitingRoom_Spell::OnClick_Sort_Magic, &UIWaitingRoom_Spell::OnClick_Sort_Hunt,
        &UIWaitingRoom_Spell::OnClick_Sort_Machine};
    auto* tabs = Build::Grid(&tab, "grid_Toggle", 150, 40);
    Build::At(tabs, {-300, 200, 0});
    room->grid_Toggle = tabs;
    // Each pass adds one entry to toggles and to both label lists, so one index means the same tab
    // in all three; SetDeckCount and SetToggle count on that.
    for (int32_t i = 0; i < kSymbolTabs; ++i) {
        auto* toggle = Build::Toggle(tabs, kNames[i], 13, i == 0, 140, 40, 2);
        auto* on = Build::Label(toggle->gameObject(), "label_Type", "", 15);
        auto* off = Build::Label(toggle->gameObject(), "label_Type_Dis", "", 15);
        room->labels_type.emplace_back(on);
        room->labels_type_disable.emplace_back(off);
        // The chosen symbol's tab shows its bright caption, the others their dim one.
        auto captions = [toggle, on = engine::Ref<engine::ui::UILabel>(on), off = engine::Ref<engine::ui::UILabel>(off)] {
            if (on) engine::Show(on->gameObject(), toggle->value());
            if (off) engine::Show(off->gameObject(), !toggle->value());
        };
        // Run once by hand so that the captions are right before the first change of the toggle.
        captions();
        toggle->onChange.push_back({room, captions});
        // The lock sits at the tab's right end, clear of its caption.
        GameObject* lock = Build::At(Build::Sprite(toggle->gameObject(), "Lock", "Icon_Lock", 24, 24, 3), {55, 0, 0})->gameObject();
        // SetToggle finds this child again by its name "Lock", so the name must match there.
        lock->SetActive(false);
        // The sort answers a tap on the tab, as a bound button does: not the tab's own change
        // as it starts (the first fill lists the first symbol without asking), and a tap on the
        // chosen or the locked tab too, which shows the symbol's lock while it is not reached.
        auto click = clicks[i];
        // The member pointer is copied into the handler because the clicks array is gone once
        // BuildTab returns. The room is checked at each tap, so a tap after its end does nothing.
        engine::ui::UIEventListener::Get(toggle->gameObject())->onClick = [room = engine::Ref<UIWaitingRoom_Spell>(room),
                                                                           click](GameObject*) {
            if (UIWaitingRoom_Spell* r = room.get()) (r->*click)();
        };
        room->toggles.emplace_back(toggle);
    }
    auto* sv = Build::ScrollView(&tab, "scrollView", 1200, 420, engine::ui::UIScrollView::Movement::Horizontal,
                                 kSpellRoomDepth);
    Build::At(sv, {0, -40, 0});
    room->scrollView = sv;
    auto* g = Build::Grid(sv, "grid", kSpellRoomCellWidth, kSpellRoomCellHeight);
    // Centres the first cell at -600 + 130 = -470, so that its left edge meets the left edge of
    // the 1200 wide view.
    Build::At(g, {-600 + kSpellRoomCellWidth / 2, 0, 0});
    Build::Collider(g->gameObject());
    room->grid = g;
    // The same object as grid. SetSkill destroys all its children, so nothing but cards may be put
    // under it.
    room->tr_listitems = g->gameObject();
    auto* list = sv->gameObject()->AddComponent<UIScrollView3>();
    list->grid = g;
    list->ItemSize = engine::Vector2(kSpellRoomCellWidth, kSpellRoomCellHeight);
    room->scroller = list;
    return room;
}

void UIWaitingRoom_Spell::Start() {
    InitPos();
    Initialize();
}

void UIWaitingRoom_Spell::InitPos() {
    const int32_t w = engine::Screen::width();
    const int32_t h = engine::Screen::height();
    if (h <= 0) return;
    // Cuts the ratio to one decimal: 1920x1080 gives 1.77, cut to 1.7, and keeps the clip as
    // built; 2400x1080 gives 2.2 and goes on.
    const float ratio = static_cast<float>(static_cast<int32_t>(static_cast<float>(w) / static_cast<float>(h) * 10.0f)) / 10.0f;
    if (ratio <= 1.7f) return;
    engine::ui::UIScrollView* sv = scrollView.get();
    engine::ui::UIPanel* panel = sv ? sv->gameObject()->GetComponent<engine::ui::UIPanel>() : nullptr;
    engine::Camera* cam = engine::ui::UITools::FindCameraForLayer(gameObject()->layer());
    if (!panel || !cam) return;
    const int32_t width =
        static_cast<int32_t>(cam->ViewportToWorldPoint(engine::Vector3(1.0f, 0.0f, cam->nearClipPlane)).x);
    // Passes the old w back in, so the clip's height stays as built while its centre and width
    // change.
    panel->baseClipRegion =
        engine::Vector4(static_cast<float>(width / 2), 0.0f, static_cast<float>(width), panel->baseClipRegion.w);
}

void UIWaitingRoom_Spell::Initialize() {
    // None takes in every symbol, which SetDeckCount needs: after a sort by one symbol the other
    // tabs would show 0.
    SetSort(EUtil::SkillDeckType::None);
    SetDeckCount();
    SetToggle();
    StartCoroutine(FirstFill());
}

// Until the next frame skills still holds the rows of all symbols and no card is built from them;
// this narrows the rows first and then builds. It calls SetSort directly and so passes by the lock
// check of OnClick_Sort.
engine::Routine UIWaitingRoom_Spell::FirstFill() {
    co_await engine::NextFrame{};
    SetSort(EUtil::SkillDeckType::Destory);
    SetSkill();
}

void UIWaitingRoom_Spell::SetSort(EUtil::SkillDeckType type) {
    skills.clear();
    if (const auto rows = SkillDataBase::I().SkillDatabase())
        for (const SkillData& row : *rows) {
            // Rows below 1 belong to no symbol and are left out even for None. Without a table the
            // list simply stays empty.
            if (row.UseUnitID < 1) continue;
            if (type != EUtil::SkillDeckType::None && row.UseUnitID != static_cast<int32_t>(type)) continue;
            skills.push_back(row);
        }
    std::stable_sort(skills.begin(), skills.end(),
                     [this](const SkillData& a, const SkillData& b) { return defaultComparer.Compare(a, b) < 0; });
}

void UIWaitingRoom_Spell::SetDeckCount() {
    deckCounts.assign(toggles.size(), 0);
    for (const SkillData& row : skills) {
        // The first symbol maps to slot 0, the one after it to slot 1. Rows outside the tabs are
        // not counted. The numbers count table rows, whether the player has the spell or not.
        const int32_t slot = row.UseUnitID - static_cast<int32_t>(EUtil::SkillDeckType::Destory);
        if (slot >= 0 && slot < kSymbolTabs && static_cast<size_t>(slot) < deckCounts.size()) ++deckCounts[slot];
    }
    for (size_t j = 0; j < deckCounts.size(); ++j) {
        // Keys count from 1 while slots count from 0: slot 0 reads Dat_Symbol_Name_01, and with 12
        // spells its caption ends in "(12)".
        const std::string text = qoLocalization::Get(base::CsFormat::Format("Dat_Symbol_Name_0{0}", j + 1)) +
                                 base::CsFormat::Format("({0})", deckCounts[j]);
        if (j < labels_type.size()) engine::ui::SetText(labels_type[j], text);
        if (j < labels_type_disable.size()) engine::ui::SetText(labels_type_disable[j], text);
    }
}

void UIWaitingRoom_Spell::SetToggle() {
    // The number of open tabs. Without a progress row only the first is open; a Param one above
    // CommonSymbol gives 2, so tabs 0 and 1 are open, tab 2 shows with its lock, and tabs 3 and 4
    // are hidden.
    int32_t k = 1;
    if (const auto row = ContentLocks::GetLastUserContentsOpenData(EUtil::UserContents::Symbol)) {
        _lastSkillSymbol = row->Param;
        k = row->Param - CData::CommonSymbol + 1;
    }
    const int32_t n = static_cast<int32_t>(toggles.size());
    for (int32_t i = 0; i < n; ++i) {
        engine::ui::UIToggle* t = toggles[static_cast<size_t>(i)].get();
        if (!t) continue;
        GameObject* go = t->gameObject();
        GameObject* lock = nullptr;
        for (int32_t c = 0; c < go->transform()->childCount(); ++c)
            if (go->transform()->GetChild(c)->gameObject()->name() == "Lock")
                lock = go->transform()->GetChild(c)->gameObject();
        const bool lockedNext = i == k && k < n - 1;
        go->SetActive(i < k || lockedNext);
        if (lock) lock->SetActive(lockedNext);
        // Switches off only the toggle, so a locked tab cannot become the chosen one; its tap
        // still arrives through the separate listener and brings up the lock notice.
        t->set_enabled(!lockedNext);
    }
    // Hiding tabs changes which cells are in use, so the row is laid out again afterwards.
    if (engine::ui::UIGrid* g = grid_Toggle.get()) g->Reposition();
}

void UIWaitingRoom_Spell::OnClick_Sort(EUtil::SkillDeckType type) {
    // The symbol's number is compared with the last one reached. When it is higher, the list on
    // screen stays as it is.
    if (_lastSkillSymbol < static_cast<int32_t>(type)) {
        ContentLocks::ShowContentsLock(EUtil::UserContents::Symbol, static_cast<int32_t>(type));
        return;
    }
    SetSort(type);
    SetSkill();
}

void UIWaitingRoom_Spell::SetSkill() {
    // A tutorial's request for this list is taken once; it holds for every fill while the screen
    // stays open (the first symbol's fill runs twice as the screen opens).
    using Tutorial::TutorialFunc;
    if (TutorialFunc::IsTutoUISetInfo(Tutorial::Tutorial_TargetUI::UISpellList, Tutorial::Tutorial_SetUIType::Sort)) {
        tutoFirstSpell = TutorialFunc::SetInfo->TargetValue;
        TutorialFunc::SetInfo.reset();
    }
    if (TutorialFunc::IsTutoUISetInfo(Tutorial::Tutorial_TargetUI::UISpellList, Tutorial::Tutorial_SetUIType::Move)) {
        tutoFocusSpell = TutorialFunc::SetInfo->TargetValue;
        TutorialFunc::SetInfo.reset();
    }
    const bool tutorial = Tutorial::TutorialController::IsTutorial();
    // Searches afresh at each call, because the rotate below moves rows and an earlier iterator
    // would then name another spell.
    auto listed = [this](int32_t id) {
        return std::find_if(skills.begin(), skills.end(), [id](const SkillData& row) { return row.ID == id; });
    };
    // Moves one row to the front and keeps the order of the rest: A, B, C, D with C asked for
    // becomes C, A, B, D.
    if (const auto at = listed(tutoFirstSpell); tutorial && tutoFirstSpell > 0 && at != skills.end())
        std::rotate(skills.begin(), at, at + 1);
    if (GameObject* parent = tr_listitems.get()) {
        // Goes backwards because detaching a child shifts the ones after it. The old cards are
        // detached as well as destroyed, so the layout further down does not count them.
        for (int32_t i = parent->transform()->childCount() - 1; i >= 0; --i) {
            GameObject* child = parent->transform()->GetChild(i)->gameObject();
            child->SetActive(false);
            child->transform()->SetParent(nullptr);
            engine::Object::Destroy(child);
        }
    }
    UIScrollView3* list = scroller.get();
    if (!list) return;
    // These entries belong to the cards just removed and must go before the scroller is set up
    // again.
    list->items.clear();
    list->SetPrefab("listitem", "ListItem_SkillCard_L");
    list->Initialize(static_cast<int32_t>(skills.size()), [this](UIScrollView3Item* item) { OnItemUpdate(item); });
    list->ResetPosition();
    if (engine::ui::UIGrid* g = grid.get()) {
        g->Reposition();
        // Moves the box's centre along with the list length: 10 cards give 260 * 9 + 950 = 3290.
        // The count is made signed before 1 is taken off, so an empty list gives 690 and does not
        // wrap around.
        if (auto* box = g->gameObject()->GetComponent<engine::BoxCollider>())
            box->center = engine::Vector3(g->cellWidth * static_cast<float>(static_cast<int32_t>(skills.size()) - 1) + 950.0f,
                                          0.0f, 0.0f);
    }
    if (engine::ui::UIScrollView* sv = scrollView.get()) sv->ResetPosition();
    // Comes after both position resets, which would undo the scroll, and after the rotate, so the
    // index is the row's shown place.
    if (const auto at = listed(tutoFocusSpell); tutorial && tutoFocusSpell > 0 && at != skills.end())
        list->FocusOnChild(static_cast<int32_t>(at - skills.begin()));
}

void UIWaitingRoom_Spell::OnItemUpdate(UIScrollView3Item* item) {
    // The index is checked against the present list, so an item outside it is left as it is.
    if (!item || item->Index < 0 || static_cast<size_t>(item->Index) >= skills.size()) return;
    if (auto* card = item->gameObject()->GetComponent<UIListItem_SkillCard_L>())
        card->InitInfo(skills[static_cast<size_t>(item->Index)], true, true, -1, -1, 0, qoDB::BattleMode::Turn);
}

// Redraws the first matching card under the grid and does nothing when the spell has none there.
// The list is not sorted again, so a changed level moves the card only at the next SetSort and
// SetSkill.
void UIWaitingRoom_Spell::ReInitializeOnSpell(int32_t skillID) {
    if (GameObject* parent = tr_listitems.get())
        for (int32_t i = 0; i < parent->transform()->childCount(); ++i)
            if (auto* card = parent->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_SkillCard_L>();
                card && card->SkillID() == skillID) {
                card->ReInitialize();
                return;
            }
}

engine::ui::UIScrollView* UIWaitingRoom_Spell::ScrollView() const {
    return scrollView.get();
}

// This component sits on the same object as the scroll view returned above; it handles the items,
// the other the scrolling area.
UIScrollView3* UIWaitingRoom_Spell::Scroller() const {
    return scroller.get();
}
