// Saved teams: the formation screen's import and export, the list of teams, the chooser, the
// team rows and the rename popup. See FormationTeams.h.
#include <string>

#include "core/CFunc.h"
#include "flow/Managers.h"
#include "enums/UiEnums.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/formation/FormationEntry.h"
#include "screens/formation/FormationTeams.h"
#include "screens/formation/UIFormation.h"
#include "screens/formation/UIFormationMayhem.h"
#include "screens/formation/UIPlaceInfo.h"
#include "screens/units/UIListItem_Ch_S_Simple.h"
#include "screens/units/UIUnitList.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/SkillPanelWidgets.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using EUtil::BattleSlotMode;
using EUtil::SaveDeckAfterAction;

namespace {

// Sets how many slots are read and therefore how many rows both lists build. PlaceRows has room
// for two columns of four, so a larger number needs a new layout: a ninth row (i = 8) would land
// on the fifth, both being right column, top line.
constexpr int32_t kCommonDeckCount = 8;
// The list of teams over the unit management hub (600) and its unit collection (610).
constexpr int32_t kTeamListOverHubDepth = 630;

void ContentMessage(const char* key) {
    SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, qoLocalization::Get(key),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

using AdventureUi::SetText;  // a label found on an object

// Gives an empty string for a null object or one without a label, so callers need no test of their
// own.
std::string TextOf(GameObject* go) {
    if (go)
        if (auto* l = go->GetComponent<engine::ui::UILabel>()) return l->text();
    return {};
}

// The action comes back with the reply, where OnDeckSaved or OnDeckSaveRefused picks the follow-up
// by it. Nothing on screen should count as saved when this returns: it has only sent the deck, or
// logged that it could not.
void SaveDeck(const qoDB::UserDeckSlot& deck, SaveDeckAfterAction action) {
    SocketManager* s = Managers::CurrentSocket();
    if (!s) {
        Debug::LogError("saved teams: no socket manager; the team is not saved");
        return;
    }
    s->SendDeckSave(deck, action);
}

// One replacement only, so a team name that itself contains "{0}" is shown as typed.
std::string FormatName(const std::string& key, const std::string& arg) {
    std::string text = qoLocalization::Get(key);
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, arg);
    return text;
}

// Slots count from 0 and names from 1: slot 0 is "Team 1" and slot 7 is "Team 8".
std::string DefaultTeamName(int32_t slot) {
    return "Team " + std::to_string(slot + 1);
}

// One simple card per deck unit under grid, in deck order, named by the unit id: a copy of the
// player's record (a default one without it) at the deck position, with its costume.
void TeamsDeckCards(GameObject* grid, const qoDB::UserDeckSlot& deck) {
    for (const auto& u : deck.Units) {
        if (!u) continue;
        const auto own = UnitStat::GetUnitInfo_(u->UnitID);
        // The record is copied because the next lines overwrite its UnitID and Pos; writing to own
        // would change the player's unit itself. Without a record the card shows a default unit
        // and, through the test on own below, counts as not owned.
        auto shown = own ? std::make_shared<qoDB::Unitinfo>(*own) : std::make_shared<qoDB::Unitinfo>();
        shown->UnitID = u->UnitID;
        shown->Pos = u->Pos;
        if (UIListItem_Ch_S_Simple* card = UIListItem_Ch_S_Simple::Make(grid)) {
            card->gameObject()->set_name(std::to_string(u->UnitID));
            card->Init(shown, own && own->IsHave, shown->costumeID, UIListItem_Ch_S_Simple::kNoRemove);
        }
    }
}

// The symbol icon of a team (symbol 1000001's when it has none); none for an empty slot.
void ShowSymbol(const engine::Ref<engine::ui::UITexture>& icon, const qoDB::UserDeckSlot* deck) {
    engine::ui::UITexture* tex = icon.get();
    if (!tex) return;
    // The icon is switched before the return for an empty slot, so a row that showed a team
    // earlier does not keep its old symbol.
    tex->gameObject()->SetActive(deck != nullptr);
    if (!deck) return;
    const auto symbol = static_cast<int32_t>(deck->Symbol);
    tex->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(symbol > 0 ? symbol : 1000001, false);
}

// Relies on DestroyImmediate taking the child away at once: childCount drops on every pass and the
// loop ends. A delayed destroy would keep it running forever, and old rows would still hold the
// first child indices when new ones are added.
void TeamsClearChildren(GameObject* go) {
    if (!go) return;
    while (go->transform()->childCount() > 0)
        engine::Object::DestroyImmediate(go->transform()->GetChild(0)->gameObject());
}

// A team row: the name over the unit cards, the power at the top right, the battle-mode
// toggles at the right edge, the rename button between; a frame marks the selected row.
constexpr int32_t kRowWidth = 590;
constexpr int32_t kRowHeight = 112;
// Rows 112 high in steps of 115 leave a gap of 3 between them.
constexpr float kRowSpacing = 115.0f;
// Distance of each column's centre from the middle. The centres lie 600 apart and a row is 590
// wide, which leaves 10 between the columns.
constexpr float kColumnX = 300.0f;

// Builds the widgets and fills the row's references; the team itself arrives later through
// Initialize. The row component is added first because the buttons and toggles below bind their
// handlers to it.
void BuildRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* row = root.AddComponent<UIListItem_Deck>();
    // The select button covers the whole row at depth 1. Everything placed on the row uses a depth
    // of 3 or more and so is drawn over it.
    auto* face = Build::Button(root, "btn_Select", {}, row, &UIListItem_Deck::OnClick_Select, kRowWidth, kRowHeight, 1);
    face->GetComponent<engine::ui::UISprite>()->set_spriteName("listitem_bg");
    const engine::Vector2 area{static_cast<float>(kRowWidth), static_cast<float>(kRowHeight)};
    auto* name = Build::Label(root, "label_TeamName", "", 20);
    name->set_depth(3);
    UILayout::Anchor(name, engine::ui::Pivot::TopLeft, {54, -8}, {}, area);
    row->tex_Symbol = Build::At(Build::Texture(root, "tex_Symbol", 32, 32, 3), {-265, 36, 0});
    row->label_TeamName = name->gameObject();
    Build::At(Build::Sprite(root, "spr_PowerPoint", "Icon_Power", 24, 24, 3), {60, 36, 0});
    auto* power = Build::Label(root, "label_PowerPoint", "", 20);
    power->set_depth(3);
    UILayout::Anchor(power, engine::ui::Pivot::Left, {78, 36}, {}, {0, 0});
    row->label_PowerPoint = power->gameObject();
    row->obj_NowDeck = Build::At(Build::Sprite(root, "obj_NowDeck", "Icon_Check", 26, 26, 3), {-258, -18, 0})->gameObject();
    row->grid_Chs = Build::At(Build::Grid(root, "grid_Chs", 72, 72), {-205, -18, 0})->gameObject();
    // The selected row's lit bar along its left edge, clear of the cards.
    row->obj_Select = Build::At(Build::Sprite(root, "obj_Select", "listitem_select", 12, kRowHeight - 8, 3),
                                {-kRowWidth / 2.0f + 8, 0, 0})
                          ->gameObject();
    row->obj_EditName = Build::At(Build::Button(root, "obj_EditName", "Rename", row, &UIListItem_Deck::OnClick_EditName,
                                                90, 36, 3),
                                  {165, -30, 0})
                            ->gameObject();
    // Stands exactly where the active rename button stands. Initialize shows at most one of the
    // two: the active one for a saved team, this one for an empty slot.
    GameObject* editOff = Build::At(Build::Sprite(root, "obj_EditNameDis", "btn_disabled", 90, 36, 3), {165, -30, 0})->gameObject();
    Build::Label(editOff, "Label", "Rename", 20)->set_depth(4);
    row->obj_EditNameDis = editOff;
    // The battle modes at the row's right, one over the other; the turn battle's is on first.
    for (int32_t i = 0; i < 2; ++i) {
        // The toggles are made with group 0 only for the moment; Initialize gives the pair a group
        // of its own once the slot number is known.
        auto* t = Build::Toggle(root, i == 0 ? "toggle_BattleModeA" : "toggle_BattleModeB", 0, i == 0, 70, 36, 3);
        t->transform()->set_localPosition(Vector3(255, i == 0 ? 22.0f : -22.0f, 0));
        Build::Label(t->gameObject(), "Label", i == 0 ? "Turn" : "Real", 16)->set_depth(5);
        t->onChange.push_back({row, [row, t, i] {
                                   // A change to off is ignored, so when the pair swaps, only the
                                   // toggle that came on sets the battle mode.
                                   if (!t->value()) return;
                                   if (i == 0) row->OnClick_BattleModeA();
                                   else row->OnClick_BattleModeB();
                               }});
        row->toggle_BattleMode.emplace_back(t);
    }
}

// The eight rows in two columns of four, named by their slot ("Deck_1".."Deck_8").
void PlaceRows(GameObject* grid) {
    if (!grid) return;
    for (int32_t i = 0; i < grid->transform()->childCount(); ++i) {
        GameObject* go = grid->transform()->GetChild(i)->gameObject();
        go->set_name("Deck_" + std::to_string(i + 1));
        go->transform()->set_localPosition(
            Vector3(i < 4 ? -kColumnX : kColumnX, 1.5f * kRowSpacing - kRowSpacing * static_cast<float>(i % 4), 0));
    }
}

// The window both lists stand in: the dim, the window and its title.
void TeamsWindow(GameObject& root, const char* titleKey) {
    // The two columns take 600 + 590 = 1190 of the window's 1240, leaving 25 at either side.
    const UILayout::Frame frame = UILayout::DimmedWindow(&root, 1240, 660);
    UILayout::Place(Build::Label(root, "label_Title", qoLocalization::Get(titleKey), 26), frame.title);
}

void BuildTeamList(GameObject& root) {
    root.set_layer(Build::kUILayer);
    // Below the formation screen, which it opens.
    Build::Panel(root, 90);
    auto* p = root.AddComponent<UISelectTeamPopup>();
    TeamsWindow(root, "Txt_Team_List_Title");
    // A plain object without a layout component: PlaceRows sets the position of each row itself.
    // Grid and window are fixed here, while the rows are rebuilt by every Initialize.
    p->grid_Decks = Build::At(Build::Child(root, "grid_Decks")->transform(), {0, -10, 0})->gameObject();
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UISelectTeamPopup::OnClick_Exit, 56, 56, 3), {585, 295, 0});
}

void BuildChooser(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 130);
    auto* p = root.AddComponent<UISelectDeckPopup>();
    TeamsWindow(root, "Txt_Team_Select_Title");
    p->grid_Decks = Build::At(Build::Child(root, "grid_Decks")->transform(), {0, -10, 0})->gameObject();
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UISelectDeckPopup::OnClick_Exit, 56, 56, 3), {585, 295, 0});
    // The lowest rows end at -10 - 172.5 - 56 = -238.5 and the two buttons begin at -290 + 25 =
    // -265, so they clear the rows. Taller rows or a wider spacing would need them moved.
    Build::At(Build::Button(root, "btn_Confirm", "OK", p, &UISelectDeckPopup::OnClick_Confirm, 160, 50, 3),
              {150, -290, 0});
    Build::At(Build::Button(root, "btn_Cancel", "Cancel", p, &UISelectDeckPopup::OnClick_Cancel, 160, 50, 3),
              {-150, -290, 0});
}

void BuildRename(GameObject& root) {
    root.set_layer(Build::kUILayer);
    // Over the list of teams, the only screen that opens it, wherever that list stands.
    Build::Panel(root, kTeamListOverHubDepth + 20);
    auto* p = root.AddComponent<UITeamnameChangePopup>();
    const UILayout::Frame frame = UILayout::DimmedWindow(&root, 560, 300);
    UILayout::Place(Build::Label(root, "label_Title", qoLocalization::Get("Txt_Team_Name_Change_Title"), 24), frame.title);
    // Only the object is kept; InitUI and OnClick_Change look up its UIInput again and both cope
    // with finding none.
    p->input_Teamname = Build::Input(root, "input_Teamname", 360, 56, 3)->gameObject();
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UITeamnameChangePopup::OnClick_Exit, 50, 50, 3), {250, 120, 0});
    Build::At(Build::Button(root, "btn_Change", "OK", p, &UITeamnameChangePopup::OnClick_Change, 160, 50, 3),
              {100, -100, 0});
    Build::At(Build::Button(root, "btn_Cancel", "Cancel", p, &UITeamnameChangePopup::OnClick_Cancel, 160, 50, 3),
              {-100, -100, 0});
}

// The constant exists for the call in its initializer: it registers the row's builder during
// static initialization, before either list instantiates a row by kTemplate. Its value is not
// read.
[[maybe_unused]] const bool kRowTemplate = [] {
    engine::Templates::Register(std::string(UIListItem_Deck::kTemplate), BuildRow);
    return true;
}();

}  // namespace

TOV_UI_POPUP_TEMPLATE(UISelectTeamPopup, BuildTeamList);
TOV_UI_POPUP_TEMPLATE(UISelectDeckPopup, BuildChooser);
TOV_UI_POPUP_TEMPLATE(UITeamnameChangePopup, BuildRename);

// The result has eight entries in either case, with null for a slot that holds no team; without
// tables all eight are null. The index is the slot number, and the lists pass it on to their rows
// as such.
std::vector<std::shared_ptr<qoDB::UserDeckSlot>> CFunc::GetMyCommonSlots() {
    std::vector<std::shared_ptr<qoDB::UserDeckSlot>> out(kCommonDeckCount);
    const qoTables* t = RPro::LT();
    if (!t) return out;
    for (int32_t i = 0; i < kCommonDeckCount; ++i) out[static_cast<size_t>(i)] = t->GetDeckSlot(BattleSlotMode::Common, i);
    return out;
}

// ---- the row --------------------------------------------------------------------------------------

void UIListItem_Deck::Initialize(std::shared_ptr<qoDB::UserDeckSlot> deck, int32_t slotNumber, bool rename,
                                 bool selected, Action action) {
    // Each row's pair of toggles gets its own group number. With one number for all rows,
    // switching the mode in one row would turn off the toggles of the others.
    for (const auto& t : toggle_BattleMode)
        if (t) t->group = toggleGroupStatNum + slotNumber;
    _slot = std::move(deck);
    _action = action;
    _index = slotNumber;
    // Filling a row also ends any preview it was showing. ResetSlot depends on this to bring the
    // row back to its normal state.
    tmpSlot = nullptr;
    hasTmp = false;
    TeamsClearChildren(grid_Chs.get());
    ShowSymbol(tex_Symbol, _slot.get());
    if (_slot) {
        SetText(label_TeamName.get(), _slot->Name);
        TeamsDeckCards(grid_Chs.get(), *_slot);
        ShowPower();
        if (obj_NowDeck) obj_NowDeck->SetActive(true);
    } else {
        SetText(label_TeamName.get(), DefaultTeamName(slotNumber));
        // Written directly because ShowPower returns without touching the label when there is no
        // team, which would leave the previous team's power standing.
        SetText(label_PowerPoint.get(), "0");
        if (obj_NowDeck) obj_NowDeck->SetActive(false);
    }
    SetSelected(selected);
    // With rename false, as in the chooser, both the active and the disabled button stay hidden.
    if (obj_EditName) obj_EditName->SetActive(rename && _slot);
    if (obj_EditNameDis) obj_EditNameDis->SetActive(rename && !_slot);
}

// Shows another deck's units in this row without saving anything. hasTmp is kept beside tmpSlot
// because an empty slot is set aside as null, which alone would look like no preview at all.
void UIListItem_Deck::TempInitialize(const qoDB::UserDeckSlot& deck) {
    hasTmp = true;
    tmpSlot = _slot;
    std::shared_ptr<qoDB::UserDeckSlot> shown = deck.Copy();
    // The preview takes units and symbol from the given deck but the identity from the row, so the
    // player sees the new contents under the target's own name. An empty row with index 2 becomes
    // slot 2 of the common mode, named "Team 3". The changes go to a copy and leave the caller's
    // deck alone.
    if (_slot) {
        shown->ID = _slot->ID;
        shown->Mode = _slot->Mode;
        shown->Slot = _slot->Slot;
        shown->Name = _slot->Name;
    } else {
        shown->Mode = BattleSlotMode::Common;
        shown->Slot = _index;
        shown->Name = DefaultTeamName(_index);
    }
    _slot = shown;
    ShowSymbol(tex_Symbol, _slot.get());
    TeamsClearChildren(grid_Chs.get());
    TeamsDeckCards(grid_Chs.get(), *_slot);
    SetText(label_TeamName.get(), _slot->Name);
    ShowPower();
    if (obj_NowDeck) obj_NowDeck->SetActive(true);
    SetSelected(true);
}

void UIListItem_Deck::ResetSlot() {
    // Taken into a local first, since Initialize clears tmpSlot. The row comes back unselected and
    // without rename buttons, which fits the chooser, where previews are made.
    auto own = hasTmp ? tmpSlot : _slot;
    Initialize(own, _index, false, false, _action);
}

void UIListItem_Deck::SetSelected(bool selected) {
    if (obj_Select) obj_Select->SetActive(selected);
}

// Uses the row's current battle mode, so the handlers of the two toggles must set the mode before
// calling it.
void UIListItem_Deck::ShowPower() {
    if (!_slot) return;
    SetText(label_PowerPoint.get(), CFunc::T(_slot->GetPowerPoint(currentBattleMode), false));
}

// An empty row ignores the toggle: its mode stays and its power remains "0".
void UIListItem_Deck::OnClick_BattleModeA() {
    if (!_slot) return;
    currentBattleMode = qoDB::BattleMode::Turn;
    _slot->powerPoint = 0;
    ShowPower();
}

void UIListItem_Deck::OnClick_BattleModeB() {
    if (!_slot) return;
    currentBattleMode = qoDB::BattleMode::Real;
    _slot->powerPoint = 0;
    ShowPower();
}

void UIListItem_Deck::OnClick_EditName() {
    // A saved slot without units is turned away just like an empty one: only a team with units can
    // be renamed.
    if (_slot && !_slot->Units.empty()) {
        UITeamnameChangePopup::InitUI(_slot);
    } else {
        ContentMessage("Txt_NoTeam_Info");
    }
}

// What a click does was fixed by the action given to Initialize, so one row class serves the list
// of teams and both uses of the chooser.
void UIListItem_Deck::OnClick_Select() {
    switch (_action) {
        case Action::GoToFormationEdit: {
            auto deck = _slot;
            if (!deck) {
                // An empty slot gets a new record for the formation to edit, carrying the slot
                // number and the name shown on the row. It is not stored in _slot, so the row
                // still counts as empty until the list is filled again.
                deck = std::make_shared<qoDB::UserDeckSlot>();
                deck->Mode = BattleSlotMode::Common;
                deck->Slot = _index;
                deck->Name = TextOf(label_TeamName.get());
            }
            auto request = std::make_shared<qoDB::FormationInfo>();
            request->SlotNumber = deck->Slot;
            request->SlotMode = BattleSlotMode::Common;
            request->Mode = ::GameMode::None;
            request->Slot = deck;
            // Made even though there is nothing to put in it, because OnBattleStartAfter reads a
            // request's extras without testing the pointer.
            request->Extra = std::make_shared<qoDB::ExtraBattleInfo>();
            FormationEntry::OnFormation(request, deck->Slot);
            return;
        }
        case Action::SelectDeckPopup_Export:
            if (UISelectDeckPopup* p = UISelectDeckPopup::GetInst()) p->OnSelectExport(this);
            return;
        case Action::SelectDeckPopup_Select:
            // Loading needs a team, so an empty row only gives a message. The export case above
            // accepts it, as an empty slot is a valid target.
            if (!_slot) {
                ContentMessage("Txt_NoTeam_Info");
            } else if (UISelectDeckPopup* p = UISelectDeckPopup::GetInst()) {
                p->OnSelectLoad(this);
            }
            return;
    }
}

std::string UIListItem_Deck::TeamName() const {
    return TextOf(label_TeamName.get());
}

std::string UIListItem_Deck::PowerText() const {
    return TextOf(label_PowerPoint.get());
}

// ---- the list of teams ----------------------------------------------------------------------------

void UISelectTeamPopup::InitUI() {
    SetActive(true);
    UISelectTeamPopup* p = GetInst();
    if (!p) return;
    // Opened from the unit management hub, the list stands over the hub (the formation it opens
    // would stand over it otherwise).
    if (UIUnitList::GetActive())
        if (auto* panel = p->GetComponent<engine::ui::UIPanel>()) panel->set_depth(kTeamListOverHubDepth);
    p->Initialize();
}

// Closing the list rebuilds an open unit hub, which stood beneath it while teams could be edited
// or renamed.
void UISelectTeamPopup::OnDisableAfter() {
    if (UIUnitList::GetActive())
        if (UIUnitList* hub = UIUnitList::GetInst()) hub->ReInitialize();
}

// Can be called as often as needed: it reads the slots anew and replaces all rows. It runs on
// opening, after a formation save on closing and after a refused rename, so what the list shows
// follows the tables and not earlier edits.
void UISelectTeamPopup::Initialize() {
    MySlots = CFunc::GetMyCommonSlots();
    GameObject* grid = grid_Decks.get();
    TeamsClearChildren(grid);
    for (int32_t i = 0; i < static_cast<int32_t>(MySlots.size()); ++i) {
        GameObject* go = engine::Object::Instantiate(UIListItem_Deck::kTemplate, grid->transform());
        if (!go) continue;
        go->GetComponent<UIListItem_Deck>()->Initialize(MySlots[static_cast<size_t>(i)], i, true, false,
                                                        UIListItem_Deck::Action::GoToFormationEdit);
    }
    PlaceRows(grid);
}

// The index is the row's slot number, since the rows are created in slot order. Anything outside
// the existing rows gives null.
UIListItem_Deck* UISelectTeamPopup::Row(int32_t index) const {
    GameObject* grid = grid_Decks.get();
    if (!grid || index < 0 || index >= grid->transform()->childCount()) return nullptr;
    return grid->transform()->GetChild(index)->gameObject()->GetComponent<UIListItem_Deck>();
}

// Updates a renamed team in place, without rebuilding the list. Record and row are matched by
// record ID, because the deck from the reply is a different object from the one the list holds.
void UISelectTeamPopup::OnNameChange(const qoDB::UserDeckSlot& deck) {
    for (auto& slot : MySlots)
        if (slot && slot->ID == deck.ID) {
            slot->Name = deck.Name;
            break;
        }
    for (int32_t i = 0; i < static_cast<int32_t>(MySlots.size()); ++i)
        if (UIListItem_Deck* row = Row(i))
            if (row->Slot() && row->Slot()->ID == deck.ID) SetText(row->label_TeamName.get(), deck.Name);
}

// ---- the chooser ----------------------------------------------------------------------------------

void UISelectDeckPopup::InitLoadTeam() {
    // Has to be set before Initialized, which chooses the action of all rows from it.
    isExport = false;
    Initialized();
}

void UISelectDeckPopup::InitExportTeam(const qoDB::UserDeckSlot& deck) {
    isExport = true;
    // A copy, so the deck being exported stays as it was when the chooser opened and the previews
    // do not touch the board.
    tmpSlot = deck.Copy();
    Initialized();
}

void UISelectDeckPopup::Initialized() {
    MySlots = CFunc::GetMyCommonSlots();
    // The selection refers to one of the rows destroyed just below. Cleared here, a confirm
    // without a new choice gives the message that nothing is selected.
    selectIndex = nullptr;
    GameObject* grid = grid_Decks.get();
    TeamsClearChildren(grid);
    const auto action =
        isExport ? UIListItem_Deck::Action::SelectDeckPopup_Export : UIListItem_Deck::Action::SelectDeckPopup_Select;
    for (int32_t i = 0; i < static_cast<int32_t>(MySlots.size()); ++i) {
        GameObject* go = engine::Object::Instantiate(UIListItem_Deck::kTemplate, grid->transform());
        if (go) go->GetComponent<UIListItem_Deck>()->Initialize(MySlots[static_cast<size_t>(i)], i, false, false, action);
    }
    PlaceRows(grid);
}

UIListItem_Deck* UISelectDeckPopup::Row(int32_t index) const {
    GameObject* grid = grid_Decks.get();
    if (!grid || index < 0 || index >= grid->transform()->childCount()) return nullptr;
    return grid->transform()->GetChild(index)->gameObject()->GetComponent<UIListItem_Deck>();
}

void UISelectDeckPopup::OnSelectLoad(UIListItem_Deck* row) {
    if (!row) return;
    selectIndex = row->gameObject();
    // Row returns null past the last row, which ends the loop. Every row is set on each pass, so
    // exactly the clicked one stays lit.
    for (int32_t i = 0; UIListItem_Deck* r = Row(i); ++i) r->SetSelected(r == row);
}

void UISelectDeckPopup::OnSelectExport(UIListItem_Deck* row) {
    if (!row || !tmpSlot) return;
    // The row that showed the preview gets its own team back before the next one takes it, so the
    // exported deck appears in one row at a time. Clicking the selected row again skips the reset.
    if (auto* before = selectIndex.get() ? selectIndex->GetComponent<UIListItem_Deck>() : nullptr;
        before && before != row)
        before->ResetSlot();
    selectIndex = row->gameObject();
    row->TempInitialize(*tmpSlot);
}

// Nothing selected gives a message and leaves the chooser open. An export goes to the formation
// with the row's slot and shown name; a load may first have to pass the symbol question.
void UISelectDeckPopup::OnClick_Confirm() {
    UIListItem_Deck* row = selectIndex.get() ? selectIndex->GetComponent<UIListItem_Deck>() : nullptr;
    if (!row) {
        ContentMessage("Txt_Team_Setting_Error_None");
        return;
    }
    UIFormation* f = UIFormation::GetInst();
    if (isExport) {
        // The chooser closes as soon as the save is handed over. The success toast comes later,
        // from OnAfterExportTeam, when the reply has arrived.
        if (f) f->OnExportTeam(row->SelectIndex(), row->TeamName());
        SetActive(false);
        return;
    }
    auto team = row->Slot();
    if (!team) return;
    const ::GameMode mode = f ? f->Mode() : ::GameMode::None;
    // Only these two dungeons ask about a different symbol. If the player agrees, OnLoadTeam puts
    // the dungeon's symbol in place of the team's where one is set.
    if (f && (mode == ::GameMode::WeeklyDungeon || mode == ::GameMode::SymbolDungeon) &&
        team->Symbol != f->DungeonSymbol()) {
        const char* key = mode == ::GameMode::WeeklyDungeon
                              ? "Txt_WeeklyDungeon_Unavailable_Symbol_Call_Knight_Info"
                              : "Txt_SymbolDungeon_Unavailable_Symbol_Call_Knight_Info";
        // The answer comes later: the captured shared pointer keeps the team alive until then, and
        // the Ref tells whether the chooser still exists. Declining runs no callback, so the
        // chooser stays as it is.
        engine::Ref<UISelectDeckPopup> self(this);
        SocketHooks::CommonPopup(
            true, [self, team] { if (auto* p = self.get()) p->Import(team); }, nullptr,
            EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get(key), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return;
    }
    Import(team);
}

void UISelectDeckPopup::Import(const std::shared_ptr<qoDB::UserDeckSlot>& team) {
    if (UIFormation* f = UIFormation::GetInst()) f->OnLoadTeam(team);
    SetActive(false);
}

// ---- renaming -------------------------------------------------------------------------------------

void UITeamnameChangePopup::InitUI(std::shared_ptr<qoDB::UserDeckSlot> team) {
    SetActive(true);
    UITeamnameChangePopup* p = GetInst();
    if (!p) return;
    // Holds the same record as the row, not a copy, so its fields must not be changed here;
    // OnClick_Change works on a copy of it.
    p->deck = std::move(team);
    if (auto* in = p->input_Teamname.get() ? p->input_Teamname->GetComponent<engine::ui::UIInput>() : nullptr)
        in->set_value(p->deck ? p->deck->Name : std::string());
}

void UITeamnameChangePopup::OnClick_Change() {
    auto* in = input_Teamname.get() ? input_Teamname->GetComponent<engine::ui::UIInput>() : nullptr;
    const std::string name = in ? in->value() : std::string();
    // An empty name sends nothing and leaves the popup open for another try.
    if (name.empty() || !deck) return;
    // The record keeps its name: the reply's deck replaces it once the server accepts the new one.
    auto renamed = deck->Copy();
    renamed->Name = name;
    SaveDeck(*renamed, SaveDeckAfterAction::NameChange);
    // Closes without waiting for the reply. The list is updated by OnDeckSaved when the name is
    // accepted, or rebuilt by OnDeckSaveRefused when it is not.
    SetActive(false);
}

// ---- the formation screen's import and export -----------------------------------------------------

void UIFormation::OnClick_LoadTeam() {
    UISelectDeckPopup::SetActive(true);
    if (UISelectDeckPopup* p = UISelectDeckPopup::GetInst()) p->InitLoadTeam();
}

void UIFormation::OnClick_ExportTeam() {
    if (!currentSlot) return;
    UISelectDeckPopup::SetActive(true);
    // Hands over the working copy, so the export contains what stands on the board, including
    // changes that were not saved.
    if (UISelectDeckPopup* p = UISelectDeckPopup::GetInst()) p->InitExportTeam(*currentSlot);
}

// Sends the chosen team as the new content of the current slot. Units, symbol and skills come from
// the team, while ID, mode, slot and name stay those of the slot, so the save overwrites this slot
// and leaves the common team alone. The board is not touched yet: OnAfterLoadTeam changes it once
// the save is accepted.
void UIFormation::OnLoadTeam(const std::shared_ptr<qoDB::UserDeckSlot>& team) {
    if (!team || !currentSlot) return;
    loadTeamName = team->Name;
    auto deck = team->Copy();
    deck->ID = currentSlot->ID;
    deck->Mode = currentSlot->Mode;
    deck->Slot = currentSlot->Slot;
    deck->Name = currentSlot->Name;
    _slotChange = true;
    if (deck->Units.empty()) return;
    if (Mode() == ::GameMode::SymbolDungeon || Mode() == ::GameMode::WeeklyDungeon) {
        const EUtil::SkillDeckType want = DungeonSymbol();
        // None means that the dungeon demands no symbol, and the team keeps its own. Otherwise the
        // team's skills are dropped together with its symbol, and those of the current slot take
        // their place.
        if (want != EUtil::SkillDeckType::None && want != deck->Symbol) {
            deck->Symbol = want;
            deck->Skills.clear();
            for (const auto& s : currentSlot->Skills)
                if (s) deck->Skills.push_back(std::make_shared<qoDB::SkillPosSlot>(*s));
        }
    }
    SaveDeck(*deck, SaveDeckAfterAction::UIFormationImport);
}

void UIFormation::OnAfterLoadTeam() {
    const qoTables* t = RPro::LT();
    // The imported deck is taken from the tables' recent formation, not passed in by the caller.
    // If there is none, the board stays as it is and the steps below still run.
    if (t && t->RecentFormationInfo && t->RecentFormationInfo->Slot)
        OnChangeSlot(t->RecentFormationInfo->Slot, false, true);
    _slotChange = false;
    isSlotChangeSkill = false;
    isMakeTeamClick = true;
    // Rebuilt in show mode, where the import was pressed: the button row stays where it stands
    // (played again it would rise from below the screen under the import's toast).
    SetMakeTeam(false, false);
    if (enemySkillShow) OnClick_EnemySkillShow();
    // The board now holds the imported team: its name stands over it.
    if (GameObject* panel = obj_TeamName.get(); panel && !loadTeamName.empty()) {
        if (auto* label = panel->GetComponentInChildren<engine::ui::UILabel>(true)) label->set_text(loadTeamName);
        panel->SetActive(true);
    }
    // loadTeamName was remembered by OnLoadTeam because the saved deck carries the slot's own
    // name, not that of the imported team.
    SocketRequestsDetail::Toast(FormatName("Txt_Msg_Import_Complete", loadTeamName));
}

// Saves a copy of the board under the common mode, leaving the current slot's own mode, slot and
// name unchanged. The row "Deck_3" arrives here as slot 2.
void UIFormation::OnExportTeam(int32_t slot, const std::string& name) {
    if (!currentSlot || currentSlot->Units.empty()) return;
    auto deck = currentSlot->Copy();
    deck->Name = name;
    deck->Mode = BattleSlotMode::Common;
    deck->Slot = slot;
    // The common team of that slot keeps its own record id; a new one has none yet.
    const qoTables* t = RPro::LT();
    auto existing = t ? t->GetDeckSlot(BattleSlotMode::Common, slot) : nullptr;
    deck->ID = existing ? existing->ID : 0;
    SaveDeck(*deck, SaveDeckAfterAction::UIFormationExport);
}

void UIFormation::OnAfterExportTeam(const std::string& name) {
    SocketRequestsDetail::Toast(FormatName("Txt_Msg_Export_Complete", name));
}

// ---- the save replies -----------------------------------------------------------------------------

void UIFormation::OnDeckSaved(SaveDeckAfterAction action, const std::shared_ptr<qoDB::UserDeckSlot>& saved) {
    // The action sent with the save decides who handles the reply. The screen may have closed
    // while it was under way, so each case handled here checks that its screen is active before
    // fetching the instance.
    switch (action) {
        case SaveDeckAfterAction::None:
            // The mayhem start saves its team first; the battle request follows the reply.
            if (UIFormationMayhem::GetActive())
                if (UIFormationMayhem* m = UIFormationMayhem::GetInst()) m->MayhemBattleStart();
            return;
        case SaveDeckAfterAction::NameChange:
            if (UISelectTeamPopup::GetActive())
                if (UISelectTeamPopup* p = UISelectTeamPopup::GetInst(); p && saved) p->OnNameChange(*saved);
            return;
        case SaveDeckAfterAction::UIFormationOff:
            // The formation's closing save may have changed a team shown in the list beneath, so
            // the list is filled again.
            if (UISelectTeamPopup::GetActive())
                if (UISelectTeamPopup* p = UISelectTeamPopup::GetInst()) p->Initialize();
            return;
        case SaveDeckAfterAction::UIFormationImport:
            if (UIFormation::GetActive())
                if (UIFormation* f = UIFormation::GetInst()) f->OnAfterLoadTeam();
            return;
        case SaveDeckAfterAction::UIFormationExport:
            // The toast needs the saved deck's name, so a reply without a deck shows none.
            if (UIFormation::GetActive())
                if (UIFormation* f = UIFormation::GetInst(); f && saved) f->OnAfterExportTeam(saved->Name);
            return;
        case SaveDeckAfterAction::UIPlaceInfoChar:
        case SaveDeckAfterAction::UIPlaceInfoContents:
            PlaceInfoSaved(action);
            return;
        default:
            return;
    }
}

void UIFormation::OnDeckSaveRefused(SaveDeckAfterAction action) {
    // Only a rename and the two place info saves have something to do after a refusal; any other
    // action ends here without a change.
    switch (action) {
        case SaveDeckAfterAction::NameChange:
            // The team kept its name: the list shows it again.
            if (UISelectTeamPopup::GetActive())
                if (UISelectTeamPopup* p = UISelectTeamPopup::GetInst()) p->Initialize();
            return;
        case SaveDeckAfterAction::UIPlaceInfoChar:
        case SaveDeckAfterAction::UIPlaceInfoContents:
            PlaceInfoSaveRefused(action);
            return;
        default:
            return;
    }
}
