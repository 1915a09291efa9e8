/*
 * Lists the player's decks in two popups, one over every deck and one over the decks holding a
 * chosen unit, and lets a row take a unit out or move to the deck's content. Each popup gathers
 * shared deck records from RPro::LT(), sorts them and binds pooled rows to them by index. A row's
 * fill is a coroutine that draws its cards a frame end later. A removal sends a reduced copy of
 * the deck through the socket, and PlaceInfoSaved or PlaceInfoSaveRefused then redraws the open
 * popup from the records. The row functions, the popups and the reply handlers share these
 * records, so redrawing is enough to follow a change.
 */
#include "screens/formation/UIPlaceInfo.h"

#include <algorithm>
#include <string>

#include "core/CFunc.h"
#include "flow/Managers.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "screens/altar/AltarOpeners.h"
#include "screens/formation/FormationTeams.h"
#include "screens/formation/UIFormation.h"
#include "screens/formation/UIListItem_PlaceInfoChar.h"
#include "screens/formation/UIListItem_PlaceInfoContents.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/units/ListItem_Ch_S_SS_Nopanel.h"
#include "screens/units/UIListItem_Ch_S_Simple.h"
#include "screens/units/UIUnitList.h"
#include "state/BattleStartRecords.h"
#include "state/RPro.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIScrollView3.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using EUtil::BattleSlotMode;
using EUtil::UserContents;

namespace {

// Does nothing for a null object or one without a UILabel, so callers can pass an unset
// reference's pointer directly.
void PlaceInfoSetText(GameObject* go, const std::string& text) {
    if (go)
        if (auto* l = go->GetComponent<engine::ui::UILabel>()) l->set_text(text);
}

// Destroys through DestroyImmediate because the loop waits for childCount to fall: a destroy put
// off to the end of the frame would leave the count unchanged and the loop would never end.
void ClearChildren(GameObject* go) {
    if (!go) return;
    while (go->transform()->childCount() > 0)
        engine::Object::DestroyImmediate(go->transform()->GetChild(0)->gameObject());
}

// A mode's place in the list is its position in kOrder plus one: MainStory gives 1, Collection 6,
// MayhemArena 12. Reordering the array reorders the popups.
int32_t ModeRank(BattleSlotMode mode) {
    static constexpr BattleSlotMode kOrder[] = {
        BattleSlotMode::MainStory, BattleSlotMode::DailyDungeon, BattleSlotMode::WeeklyDungeon,
        BattleSlotMode::OtherStory, BattleSlotMode::InfinityTower, BattleSlotMode::Collection,
        BattleSlotMode::Colloseum, BattleSlotMode::FairArena, BattleSlotMode::AdvanceArena,
        BattleSlotMode::GuildRaid, BattleSlotMode::GuildBattle, BattleSlotMode::MayhemArena};
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(kOrder)); ++i)
        if (kOrder[i] == mode) return i + 1;
    // Modes that are not in the table all share rank 13 and so come after the listed ones; Compare
    // then separates them by their enum value.
    return 13;
}

// The contents of the adventure hub: a move there asks the server for the content's information.
bool IsOutDoorContent(UserContents c) {
    switch (c) {
        case UserContents::ChStory:
        case UserContents::DailyDungeon:
        case UserContents::WeeklyDungeon:
        case UserContents::Collection:
        case UserContents::Colloseum:
        case UserContents::Tower:
        case UserContents::AdvancedArena:
        case UserContents::FairArena:
        case UserContents::MayhemArena:
            return true;
        default:
            return false;
    }
}


// The grid cell and the list's ItemSize both use these, so a row's place in the grid and the
// list's own row size agree.
constexpr float kRowWidth = 700.0f, kRowHeight = 130.0f;

// The popup's deck list: a clipped scroll view over a pool of rows at the list's width.
UIScrollView3* BuildList(GameObject& root, const char* name, Vector3 at, int32_t height) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 150);
    // The clip is 20 wider than a row, 700 + 20 = 720, and the scroll view's depth 151 lies one
    // above the root panel's 150.
    engine::ui::UIScrollView* scroll =
        Build::ScrollView(root, name, static_cast<int32_t>(kRowWidth) + 20, height,
                          engine::ui::UIScrollView::Movement::Vertical, 151);
    scroll->transform()->set_localPosition(at);
    auto* list = scroll->gameObject()->AddComponent<UIScrollView3>();
    list->grid = Build::Grid(scroll, "grid_Place", kRowWidth, kRowHeight, 1);
    list->ItemSize = engine::Vector2(kRowWidth, kRowHeight);
    return list;
}

// Each popup stands on a dimmed window over the altar, with its exit at the window's corner.
void BuildContents(GameObject& root) {
    auto* p = root.AddComponent<UIPlaceInfoContentsPopup>();
    p->scrollView_Place = BuildList(root, "scrollView_Place", Vector3(0, -20, 0), 600);
    UILayout::DimmedWindow(&root, 780, 690);
    // The window says what it lists above the rows.
    Build::At(Build::Label(root, "label_Title", qoLocalization::Get("Txt_PlaceInfo_Title"), 24), Vector3(-60, 310, 0));
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIPlaceInfoContentsPopup::OnClick_Exit), Vector3(350, 305, 0));
}

void BuildChar(GameObject& root) {
    auto* p = root.AddComponent<UIPlaceInfoCharPopup>();
    // The unit's card and name head the popup; its decks scroll below them.
    p->scrollView_DeckList = BuildList(root, "scrollView_DeckList", Vector3(0, -80, 0), 480);
    p->label_Name = Build::At(Build::Label(root, "label_Name", "", 24), Vector3(-80, 270, 0))->gameObject();
    p->label_subName = Build::At(Build::Label(root, "label_subName", "", 20, 560), Vector3(-80, 235, 0))->gameObject();
    p->tr_CharListItem = Build::Child(root, "tr_CharListItem")->transform();
    p->tr_CharListItem->set_localPosition({-420, 250, 0});
    UILayout::DimmedWindow(&root, 1020, 690);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIPlaceInfoCharPopup::OnClick_Exit), Vector3(460, 305, 0));
}

// The unit's card: the player's record drawn with its equipment, without its stats and arrows.
void SetUnitCard(engine::Transform* at, int32_t unitId) {
    if (!at) return;
    ClearChildren(at->gameObject());
    ListItem_Ch_S_SS_Nopanel* card = ListItem_Ch_S_SS_Nopanel::Make(at->gameObject());
    if (!card) return;
    auto record = UnitStat::GetUnitInfo_(unitId);
    // A unit without a player record still gets a card: a fresh record that carries only the id
    // stands in for it.
    if (!record) {
        record = std::make_shared<qoDB::Unitinfo>();
        record->UnitID = unitId;
    }
    card->InitInfo(record, false, true, false, true, EUtil::CostumeCheck::IdCheck, -1, true, 0);
    card->SetInfoVisible(true, true);
    card->SetOffStat();
    card->SetAttackArrow(true, false);
}

// Sorted: other modes by rank (then slot), saved teams after them by slot.
void SortDecks(std::vector<std::shared_ptr<qoDB::UserDeckSlot>>& decks) {
    std::vector<std::shared_ptr<qoDB::UserDeckSlot>> common;
    std::vector<std::shared_ptr<qoDB::UserDeckSlot>> rest;
    for (auto& d : decks) (d->Mode == BattleSlotMode::Common ? common : rest).push_back(std::move(d));
    std::stable_sort(rest.begin(), rest.end(), [](const auto& a, const auto& b) { return Compare(*a, *b); });
    std::stable_sort(common.begin(), common.end(), [](const auto& a, const auto& b) { return CompareCommon(*a, *b); });
    decks = std::move(rest);
    decks.insert(decks.end(), common.begin(), common.end());
}

// Makes the list again for decks: the old rows go at once (a row left until the end of the
// frame would still answer taps), and each new row shows the deck at its index.
template <class Row>
void FillRows(UIScrollView3* list, const std::vector<std::shared_ptr<qoDB::UserDeckSlot>>* decks) {
    if (!list) return;
    // Clearing comes before Initialize, so the new rows are not added beside the old ones in the
    // same grid.
    if (engine::ui::UIGrid* g = list->grid.get()) ClearChildren(g->gameObject());
    list->RowTemplate = std::string(Row::kTemplate);
    list->Initialize(static_cast<int32_t>(decks->size()), [decks](UIScrollView3Item* item) {
        // The size is read again at each call, because the vector can shrink after the list was
        // set up. Once OnDisableAfter has cleared it, index 0 against size 0 returns here instead
        // of reading past the end.
        if (!item || item->Index < 0 || static_cast<size_t>(item->Index) >= decks->size()) return;
        if (Row* row = item->GetComponent<Row>()) row->SetInfo((*decks)[static_cast<size_t>(item->Index)]);
    });
}

// Finds a row by its bound index, not by its position in the pool, and skips inactive rows, which
// may still carry an old index. Null means that no active row shows that deck at the moment, so
// callers must check the result.
template <class Row>
Row* RowAt(const UIScrollView3* list, int32_t index) {
    if (!list) return nullptr;
    for (const auto& item : list->Items())
        if (UIScrollView3Item* r = item.get(); r && r->Index == index && r->gameObject()->activeSelf())
            return r->GetComponent<Row>();
    return nullptr;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIPlaceInfoContentsPopup, BuildContents);
TOV_UI_POPUP_TEMPLATE(UIPlaceInfoCharPopup, BuildChar);

// Maps a deck's mode to its name key, banner and content. The slot matters for the Colloseum
// alone: slot 0 is named as the defence deck, any other slot as the attack deck.
DeckContentInfo GetContentsInfoFromSlotMode(BattleSlotMode mode, int32_t slot) {
    switch (mode) {
        // MainStory has a name but NoContents, so its row has no content lock to pass and
        // OnClick_Move picks the destination by the deck's mode.
        case BattleSlotMode::MainStory: return {"Txt_Adventure", "Adventure", UserContents::NoContents};
        case BattleSlotMode::DailyDungeon: return {"Txt_DailyDungeon", "DailyDungeon", UserContents::DailyDungeon};
        case BattleSlotMode::InfinityTower: return {"Txt_Trial_Tower", "TowerDungeon", UserContents::Tower};
        case BattleSlotMode::WeeklyDungeon: return {"Txt_WeeklyDungeon", "WeeklyDungeon", UserContents::WeeklyDungeon};
        case BattleSlotMode::OtherStory: return {"Txt_Sub_Story", "Storymode", UserContents::ChStory};
        case BattleSlotMode::Collection: return {"Txt_Collection", "Collection", UserContents::Collection};
        case BattleSlotMode::Colloseum:
            return {slot == 0 ? "Txt_ColosseumDefenseDeck" : "Txt_ColosseumAtkDeck", "ArenaTower", UserContents::Colloseum};
        case BattleSlotMode::FairArena: return {"Txt_Fairarena", "Arena", UserContents::FairArena};
        case BattleSlotMode::AdvanceArena: return {"Txt_HighArena", "Storymode", UserContents::AdvancedArena};
        case BattleSlotMode::GuildRaid: return {"Txt_Guild_Raid", "GuildRaid", UserContents::Guild};
        case BattleSlotMode::GuildBattle:
            return {"Txt_GuildBattle", "Guildwar", static_cast<UserContents>(105)};
        case BattleSlotMode::MayhemArena:
            // The mayhem team is the mayhem arena's own, not a guild deck.
            return {"Txt_Mayhem_Entrance", "MayhemArena", UserContents::MayhemArena};
        // Common lands here too: its name key stays empty because SetInfoDetail shows the saved
        // team's own name.
        default: return {};
    }
}

// A strict ordering as std::stable_sort needs it: equal decks compare false both ways. Rank
// decides first, so FairArena (8) precedes GuildRaid (10) whatever their slots; the slot counts
// only within one mode.
bool Compare(const qoDB::UserDeckSlot& a, const qoDB::UserDeckSlot& b) {
    const int32_t ra = ModeRank(a.Mode), rb = ModeRank(b.Mode);
    if (ra != rb) return ra < rb;
    if (a.Mode != b.Mode) return static_cast<int32_t>(a.Mode) < static_cast<int32_t>(b.Mode);
    return a.Slot < b.Slot;
}

// Compares slots only, so it is meant for decks that are all of mode Common, as SortDecks hands
// them over.
bool CompareCommon(const qoDB::UserDeckSlot& a, const qoDB::UserDeckSlot& b) {
    return a.Slot < b.Slot;
}

// ---- a row ----------------------------------------------------------------------------------------

void BuildPlaceInfoRowParts(GameObject& root, PlaceInfoRow& row) {
    root.set_layer(Build::kUILayer);
    // A row of the popups' recycling lists.
    root.AddComponent<UIScrollView3Item>();
    // The deck's cards from the row's middle rightwards, its move button at the row's right end.
    row.grid_Unit = Build::At(Build::Grid(root, "grid_Unit", 90, 90)->transform(), Vector3(-120, 0, 0))->gameObject();
    row.btn_Move = Build::At(Build::Button(root, "btn_Move", "Move", &row, &PlaceInfoRow::OnClick_Move),
                             Vector3(270, 0, 0))->gameObject();
    // A plain child without a button or click handler; SetInfoDetail shows it in place of btn_Move
    // while the content is locked.
    row.btn_Move_Dis = Build::Child(root, "btn_Move_Dis");
}

// Rows are recycled, so an earlier fill may still be waiting for its frame end. Stopping it first
// keeps two fills from running on one row when the list binds it again.
void PlaceInfoRow::SetInfo(std::shared_ptr<qoDB::UserDeckSlot> deck) {
    userDeckSlot = std::move(deck);
    StopAllCoroutines();
    StartCoroutine(SetInfoDetail());
}

engine::Routine PlaceInfoRow::SetInfoDetail() {
    // Reset before the null check, so a row given no deck does not keep the content of the deck it
    // showed before.
    userContents = UserContents::NoContents;
    if (!userDeckSlot) co_return;
    const DeckContentInfo shown = GetContentsInfoFromSlotMode(userDeckSlot->Mode, userDeckSlot->Slot);
    userContents = shown.content;
    // NoContents counts as open without asking ContentLocks. Exactly one of the two move buttons
    // is then active.
    isContensOpen = userContents == UserContents::NoContents || ContentLocks::IsContentOpen(userContents);
    if (btn_Move) btn_Move->SetActive(isContensOpen);
    if (btn_Move_Dis) btn_Move_Dis->SetActive(!isContensOpen);
    // The cards wait for the end of the frame, when the list has laid out its rows.
    co_await engine::WaitForEndOfFrame{};
    // Checked again because userDeckSlot is a member and can change while the coroutine is
    // suspended.
    if (!userDeckSlot) co_return;

    GameObject* grid = grid_Unit.get();
    ClearChildren(grid);
    // True for a deck of one entry, false from two up. It is worked out once before the loop, so
    // all cards of the deck get the same kind of remove button.
    const bool last = userDeckSlot->Units.size() < 2;
    for (const auto& u : userDeckSlot->Units) {
        if (!u) continue;
        const int32_t id = u->UnitID;
        // A display record: the player's level and grade at the deck's position.
        const auto own = UnitStat::GetUnitInfo_(id);
        // A new record is filled instead of passing the player's own, so setting the deck position
        // here leaves the player's record untouched. A unit the player has no record of shows
        // level 0 and grade 0. Inside the loop this name hides the outer display info, which is
        // used again after it.
        auto shown = std::make_shared<qoDB::Unitinfo>();
        shown->UnitID = id;
        shown->Level = own ? own->Level : 0;
        shown->Grade = own ? own->Grade : 0;
        shown->Pos = u->Pos;
        UIListItem_Ch_S_Simple* card = UIListItem_Ch_S_Simple::Make(grid);
        if (!card) continue;
        card->gameObject()->set_name(std::to_string(id));
        // The last unit of a deck stays: its disabled button answers with the refusal.
        card->Init(shown, false, own ? own->costumeID : 0,
                   last ? UIListItem_Ch_S_Simple::kRemoveDisabled : UIListItem_Ch_S_Simple::kRemove);
        // The id is captured by value, since the loop variable is gone by the time of a tap; the
        // handler looks the unit up in the deck again.
        if (auto* remove = card->gRemove ? card->gRemove->GetComponent<engine::ui::UIButton>() : nullptr)
            remove->onClick.push_back({this, [this, id] { OnClick_UnitRemove(id); }});
    }
    // Runs after the last card is added, so the grid places the whole new set at once.
    if (auto* g = grid ? grid->GetComponent<engine::ui::UIGrid>() : nullptr) g->Reposition();

    // A saved team shows its own stored name, a mode without a name key an empty text, and any
    // other mode its localized name.
    const std::string name = userDeckSlot->Mode == BattleSlotMode::Common ? userDeckSlot->Name
                             : shown.nameKey.empty()                      ? std::string()
                                                                          : qoLocalization::Get(shown.nameKey);
    ShowLabels(name, shown);
}

// Works by unit id and not by card position, because the deck may have changed since the cards
// were drawn. Null entries are skipped in both the search and the erase.
void PlaceInfoRow::OnClick_UnitRemove(int32_t unitId) {
    if (!userDeckSlot) return;
    auto at = std::find_if(userDeckSlot->Units.begin(), userDeckSlot->Units.end(),
                           [&](const auto& u) { return u && u->UnitID == unitId; });
    if (at == userDeckSlot->Units.end()) return;  // nothing removed, nothing to save
    if (userDeckSlot->Mode == BattleSlotMode::OtherStory) {
        // The character story's deck lives on the client only: no save would carry the change.
        SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Unit_Move_Impossible"));
        return;
    }
    // Remembered before the send, while the iterator still points at the entry in the untouched
    // record.
    RememberRemoval(PlaceInfoRemoval{userDeckSlot->Mode, userDeckSlot->Slot, *at});
    // The record keeps the unit until the server's reply brings the deck without it.
    auto without = userDeckSlot->Copy();
    std::erase_if(without->Units, [&](const auto& u) { return u && u->UnitID == unitId; });
    SocketManager* s = Managers::CurrentSocket();
    if (!s) {
        Debug::LogError("placement info: no socket manager; the unit stays in its deck");
        return;
    }
    // The action travels with the save and comes back to PlaceInfoSaved or PlaceInfoSaveRefused,
    // which use it to choose the popup to redraw.
    s->SendDeckSave(*without, SaveAction());
}

void PlaceInfoRow::OnClick_Move() {
    if (!userDeckSlot) return;
    // The mode is copied out first: DestroyAllPopup below takes this row with it, so no member may
    // be read after that call.
    const BattleSlotMode mode = userDeckSlot->Mode;
    if (userContents == UserContents::NoContents) {
        if (PopupManager* popups = PopupManager::Live()) popups->DestroyAllPopup();
        // The screen opened gives the player back to the altar when it closes.
        if (mode == BattleSlotMode::Common) {
            LobbyNavigation::OpenUnitHubEntry(UserContents::MakeTeamSave);
            // GetActive is asked before GetInst, so the return target is set only on a screen that
            // really opened.
            if (UIUnitList* hub = UIUnitList::GetActive() ? UIUnitList::GetInst() : nullptr)
                hub->SetBeforeContents(UserContents::Altar);
        } else if (mode == BattleSlotMode::MainStory) {
            LobbyNavigation::OpenStoryFormation();
            if (UIFormation* formation = UIFormation::GetActive() ? UIFormation::GetInst() : nullptr)
                formation->SetBeforeContents(UserContents::Altar);
        }
        return;
    }
    // Stops a move to locked content even if the call does not come from the visible move button.
    if (!isContensOpen) return;
    // Closing the popups takes this row with them: the content is read first.
    const UserContents content = userContents;
    if (PopupManager* popups = PopupManager::Live()) popups->DestroyAllPopup();
    if (IsOutDoorContent(content)) {
        if (SocketManager* s = Managers::CurrentSocket())
            s->SendContentsInfo(static_cast<int32_t>(content), static_cast<int32_t>(UserContents::Altar));
    } else if (content == UserContents::Guild) {
        if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->Enter_Guild(UserContents::Altar);
    }
}

// ---- the contents popup ---------------------------------------------------------------------------

void UIPlaceInfoContentsPopup::Initialize() {
    totalDeckSlot.clear();
    const qoTables* t = RPro::LT();
    if (t)
        for (const auto& [mode, list] : t->Decks) {
            (void)mode;
            if (!list) continue;
            for (const auto& d : *list)
                if (d) totalDeckSlot.push_back(d);
        }
    SortDecks(totalDeckSlot);
    FillRows<UIListItem_PlaceInfoContents>(scrollView_Place.get(), &totalDeckSlot);
}

void UIPlaceInfoContentsPopup::ErrorReset() {
    // The record was never changed: the list is drawn again from the player's decks.
    RemoveSlot.reset();
    Initialize();
}

void UIPlaceInfoContentsPopup::OnClick_Exit() { SetActive(false); }

void UIPlaceInfoContentsPopup::OnDisableAfter() {
    // Releases this popup's hold on the deck records. The list's callback still points at this
    // vector, and its size check turns later calls into no-ops.
    totalDeckSlot.clear();
}

UIListItem_PlaceInfoContents* UIPlaceInfoContentsPopup::Row(int32_t index) const {
    return RowAt<UIListItem_PlaceInfoContents>(scrollView_Place.get(), index);
}

// ---- the unit popup -------------------------------------------------------------------------------

void UIPlaceInfoCharPopup::Initialize(int32_t unitId) {
    _unitID = unitId;
    Reset();
}

void UIPlaceInfoCharPopup::Reset() {
    SetUnitCard(tr_CharListItem.get(), _unitID);
    // Without metadata for the unit both labels keep the text they had.
    if (auto row = UnitDataBase::GetUnitMetaData(_unitID)) {
        PlaceInfoSetText(label_Name.get(), qoLocalization::Get(row->NameID));
        PlaceInfoSetText(label_subName.get(), qoLocalization::Get(row->DescID));
    }
    unitDecks.clear();
    const qoTables* t = RPro::LT();
    // A deck is added once even if the lookup returns it several times; std::find compares the
    // pointers, so this recognises the same record, not two records with equal content.
    if (t)
        for (const auto& d : t->GetSlotsFromUnit(_unitID))
            if (d && std::find(unitDecks.begin(), unitDecks.end(), d) == unitDecks.end()) unitDecks.push_back(d);
    SortDecks(unitDecks);
    FillRows<UIListItem_PlaceInfoChar>(scrollView_DeckList.get(), &unitDecks);
}

void UIPlaceInfoCharPopup::ErrorReset() {
    RemoveSlot.reset();
    Reset();
}

void UIPlaceInfoCharPopup::OnClick_Exit() { SetActive(false); }

void UIPlaceInfoCharPopup::OnDisableAfter() {
    unitDecks.clear();
}

UIListItem_PlaceInfoChar* UIPlaceInfoCharPopup::Row(int32_t index) const {
    return RowAt<UIListItem_PlaceInfoChar>(scrollView_DeckList.get(), index);
}

// ---- the save replies -----------------------------------------------------------------------------

void PlaceInfoSaved(EUtil::SaveDeckAfterAction action) {
    if (action == EUtil::SaveDeckAfterAction::UIPlaceInfoChar) {
        if (UIPlaceInfoCharPopup* p = UIPlaceInfoCharPopup::GetActive() ? UIPlaceInfoCharPopup::GetInst() : nullptr) {
            SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Altar_Unit_Exit"));
            p->Reset();
            RefreshAltarList();
        }
    } else if (action == EUtil::SaveDeckAfterAction::UIPlaceInfoContents) {
        if (UIPlaceInfoContentsPopup* p =
                UIPlaceInfoContentsPopup::GetActive() ? UIPlaceInfoContentsPopup::GetInst() : nullptr) {
            SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Altar_Unit_Exit"));
            p->Initialize();
        }
        // The altar opened the popup: its rows follow the decks.
        RefreshAltarList();
    }
}

// Shows no message itself; it drops the remembered removal and redraws the open popup. A closed
// popup needs nothing, as its next Initialize reads the records afresh.
void PlaceInfoSaveRefused(EUtil::SaveDeckAfterAction action) {
    if (action == EUtil::SaveDeckAfterAction::UIPlaceInfoChar) {
        if (UIPlaceInfoCharPopup::GetActive())
            if (UIPlaceInfoCharPopup* p = UIPlaceInfoCharPopup::GetInst()) p->ErrorReset();
    } else if (action == EUtil::SaveDeckAfterAction::UIPlaceInfoContents) {
        if (UIPlaceInfoContentsPopup::GetActive())
            if (UIPlaceInfoContentsPopup* p = UIPlaceInfoContentsPopup::GetInst()) p->ErrorReset();
    }
}
