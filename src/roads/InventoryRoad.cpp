/*
 * Builds a scripted run that starts from the guest login and walks the inventory, the workshop,
 * crafting and the older equipment inventory by pressing buttons by their paths. A rule's target
 * names the button to press now, or "-" to wait. beforeClick records the press and reads the
 * screen as it stood, while watch turns what the account and the screens show into progress flags.
 * Those flags open the later rules, so the order of steps lives in one static state shared by the
 * rules, the hooks and the goal. Where the account has nothing to use or cannot pay, the step's
 * flags are set as if done, so that the road can go on.
 */
#include "roads/InventoryRoad.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "roads/kit/RoadKit.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "screens/adventure/UIOutside.h"
#include "engine/ui/UIButton.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/UIDriver.h"
#include "screens/crafting/UIMakingPopup.h"
#include "screens/equipment/ItemUIComponent.h"
#include "screens/equipment/UIEquipment.h"
#include "screens/equipment/UIItemPopups.h"
#include "core/CFunc_HandOver.h"
#include "data/EquipmentDataBase.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIWidget.h"
#include "screens/inventory/InventoryScreens.h"
#include "screens/inventory/UIInventory.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/summon/UIProbabilityInfoPopup.h"
#include "screens/shop/summon/UISelectBoxPopup.h"
#include "screens/units/UIWaitingRoom_Popup.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UIScrollView3.h"
#include "ui/widgets/UIListItem_Item.h"

namespace RoadKit {

namespace {

constexpr int64_t kInventoryRoadBroken = 9100001;     // a plain weapon, broken in the inventory (another once it is gone)
constexpr int64_t kInventoryRoadReinforced = 9000001;  // the rare weapon, reinforced in the workshop
// This box is counted and matched as ItemType::Box, the choose-one box below as
// ItemType::ConfirmBox. The id is compared together with its type, so moving a box to another type
// means changing both its count and its row search.
constexpr int32_t kInventoryRoadBoxItem = 400002;
constexpr int32_t kInventoryRoadChooseOneBox = 1800001;

// One growth tab of the workshop as the road walks it.
struct EquipTab {
    // The flags follow the order in which the tab is walked. done is what lets the road move on,
    // and it is also set when nothing is listed, no material fits, the price cannot be paid or the
    // request is refused, so it does not prove that asked or played came first. sub stays false
    // when the armour list was already showing.
    bool tab = false, sub = false, picked = false, chancesAsked = false, chancesRead = false, asked = false, played = false,
         done = false;
    // read is taken with the item on the tab before anything is paid, and being non-empty it also
    // keeps the tab from being read twice. result is what the final report prints: the tab after
    // the growth, or the reason there was none.
    std::string read, result;
    std::vector<std::string> effects;  // the presentation's effects, in the order they showed
};

// Adds each shown effect the first time it shows.
void InventoryRoadSeeEffects(std::vector<std::string>& seen, std::initializer_list<const engine::GameObject*> effects) {
    // Called again at each look while a presentation runs, because its effects light up at
    // different moments. Effects are told apart by name, so two objects with one name make one
    // entry. Null entries are skipped, which lets callers pass the workshop's fields unchecked.
    for (const engine::GameObject* fx : effects)
        if (fx && fx->activeInHierarchy() && std::find(seen.begin(), seen.end(), fx->name()) == seen.end())
            seen.push_back(fx->name());
}

// Joins with a comma between names: "A" and "B" give "A, B". No names give "none", so the log line
// still reads as a sentence.
std::string InventoryRoadJoin(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

// Progress comes in two kinds. The "asked" flags are set in beforeClick at the press, and the
// outcome flags mostly in watch once the account or the screen confirms it. The default values are
// the start of the road, because the state is reset by assigning an empty one.
struct InventoryRoadState {
    // broken is also set when there was nothing to break, since the slot step waits for it.
    // extended stays false when the offer was turned down, so the box step accepts extendDeclined
    // in its place.
    bool opened = false, breakAsked = false, broken = false, extendAsked = false, extended = false;
    bool boxAsked = false, boxOpened = false, inventoryClosed = false;
    // The looks at the box's popup run in this order, each one waiting for the flag before it.
    // boxLooked ends them: once it is set the same popup, opened a second time, is used instead of
    // looked at.
    bool boxMore = false, boxFewer = false, boxDragged = false, boxChances = false, boxChancesRead = false, boxLooked = false;
    // The choose-one box after the plain one: its popup read, its first reward chosen and used,
    // the rewards shown; or none left to open.
    bool selectAsked = false, selectChosen = false, selectUsed = false, selectDone = false;
    // Taken just before the choose-one box's row is pressed. The box counts as opened once fewer
    // than this are held and its popup is gone.
    int64_t selectBefore = 0;
    // reinforced means that the reinforcement step is over, either because a presentation has
    // ended or because the weapon was found at its last level. reinforceTop tells the two apart.
    bool workshopOpened = false, reinforceAsked = false, reinforcePlayed = false, reinforced = false, workshopClosed = false;
    // presented is also set when the weapon recipe cannot be made, as the other goods tab waits
    // for it. presentedAs stays empty in that case.
    bool craftOpened = false, craftAsked = false, presented = false, craftClosed = false;
    // The weapon recipe's equipment material: its copy choice opened from its cell, read, and a
    // copy chosen (the second listed, else the first) before the craft.
    bool choiceAsked = false, choiceDone = false;
    int32_t choiceLooks = 0;  // looks since the choice showed: it is touched once it has settled
    // A refused break or craft: its message was closed and the press may come again, once.
    bool breakRefused = false, breakRetried = false, craftRefused = false, craftRetried = false;
    // Same pattern as the refused break above: the refusal allows one more press, and that press
    // uses the allowance up.
    bool extendRefused = false, extendRetried = false;
    // The equipment inventory the lose guide opens over the roster: a sell pick, cancelled.
    bool legacyAsked = false, legacyOpened = false, legacyPicked = false, legacyPrice = false, legacyClosed = false, rosterClosed = false;
    // Before the sell pick: each tab in turn (read), a row touched outside sell mode, the worn
    // items' button and the slot button (their notices read); after it the plain items all
    // picked and the sale asked for, its question read and declined.
    int32_t legacyTabs = 0, legacyTabsRead = 0;
    // The walk goes row, worn items, slot, then sell mode, each waiting for the flag before it. A
    // list without items sets legacyRowTouched too, so that an empty inventory does not stop the
    // walk there.
    bool legacyRowTouched = false, legacyWornAsked = false, legacySlotAsked = false, legacyAllAsked = false;
    // Both are set together when the sell button is not shown, because no question will come and
    // the cancel step waits for legacySellDeclined.
    bool legacySellAsked = false, legacySellDeclined = false;
    // The gems ran short: the shop offer is turned down and the road goes on without the slots.
    bool extendDeclined = false;
    // An equipment row's details: opened, browsed one step on, then closed.
    bool detailsAsked = false, detailsBrowsed = false, detailsDone = false;
    // The ID of the item shown before the arrow was pressed, or 0 when the popup held no item. It
    // is logged next to the ID shown at the close.
    int64_t detailsFrom = 0;
    // An account that broke or opened them before: another plain item is broken, and with no box
    // left none is opened.
    int64_t breakId = 0;
    // Set when none is held or when the box was refused for the second time. The later steps
    // accept either boxOpened or noBox.
    bool noBox = false;
    // Read from the weapon once its presentation has ended. It becomes -1 if the weapon can no
    // longer be found, and stays 0 when it was passed over at its last level.
    int32_t reinforceTries = 0;
    std::vector<std::string> reinforceEffects;
    // What the reinforcement's toast said and the level the tab then shows ("1/2"); or the weapon
    // met already at its last level (a replayed account), passed over.
    std::string reinforceSaid, reinforceLevel;
    bool reinforceTop = false;
    // slotsAfter is filled only when the count has risen above slotsBefore. A 0 after the arrow in
    // the report therefore means that no extension was seen, not an inventory without slots.
    // boxesAfter works the same way.
    int32_t slotsBefore = 0, slotsAfter = 0;
    int64_t boxesBefore = 0, boxesAfter = 0;
    // weaponsBefore is counted when the crafting popup is first seen, weaponsAfter while the new
    // weapon is being presented.
    int64_t weaponsBefore = 0, weaponsAfter = 0;
    std::string presentedAs;  // the new-item presentation's form and its rarity frame
    // The other goods tab after the weapon: its recipe crafted (or why not), then the event tab's
    // recipe and its period read.
    bool otherTab = false, otherAsked = false, otherPresented = false, otherDone = false, eventTab = false, eventSeen = false;
    // toastBefore holds the notice on screen just before the craft is pressed, so that an old
    // notice still showing is not taken for the answer to the press.
    std::string otherRecipe, otherResult, eventRecipe, toastBefore;
    // The workshop's compose tab after the reinforcement: its empty target slot, then a target
    // chosen and what the tab reads with no material yet.
    bool composeTab = false, composeTargetAsked = false;
    // Each text is also the guard of its own step: empty means not read yet. The break tab waits
    // for composeRead, so the paths that find nothing to compose must fill it too.
    std::string composeEmpty, composeRead;
    // Then the break tab: one piece put into a slot, the list read around it (nothing broken).
    bool breakTab = false, breakPut = false;
    // How many pieces the tab listed before one was put in, or -1 while unknown. The reading after
    // it says how many are left out of this number.
    int32_t breakListed = -1;
    std::string breakRead;
    // Then the elevate and smelt tabs on the armour: an item picked and read, its option chances
    // opened and closed, and one elevation (with a material) and one smelting where the account
    // can pay; otherwise the line that says why not.
    EquipTab elevate, smelt;
};
// Kept apart from InventoryRoadState because that state may be put back for another attempt, and a
// count inside it would start from zero again and never reach two.
int32_t& BoxRefusals() {
    static int32_t n = 0;
    return n;
}

// One instance for the whole process. Its address never changes, so the references held by the
// rules stay valid after InventoryRoad returns, and a reset assigns into the same object.
InventoryRoadState& InventoryRoadNow() {
    static InventoryRoadState s;
    return s;
}

// Null while the popup is closed. Callers use that both to wait for the popup and to notice that
// it has gone.
UIInventory_Popup_Pax* InventoryRoadPopup() {
    return UIInventory_Popup_Pax::GetActive() ? UIInventory_Popup_Pax::GetInst() : nullptr;
}

// Gives 0 while the tables or the user's row are missing. The starting value is therefore read
// only once the inventory is open.
int32_t InventoryRoadSlots() {
    qoTables* t = Tables();
    return t && t->Userinfo ? t->Userinfo->InventoryCount : 0;
}

// Gives 0 without tables, the same answer as holding none.
int64_t InventoryRoadHeld(EUtil::ItemType type, int32_t id) {
    qoTables* t = Tables();
    return t ? t->GetItemCount(type, id) : 0;
}

// Serves only to compare the count before and after the weapon craft. The two arguments are fixed,
// so both counts cover the same items.
int64_t InventoryRoadWeapons() {
    qoTables* t = Tables();
    return t ? t->GetEquipmentItemCount(7101, 0) : 0;
}

// The account's own record, not the list on screen. The break is taken as done only when this
// turns false for the chosen piece.
bool InventoryRoadHolds(int64_t id) {
    qoTables* t = Tables();
    return t && t->GetEquipmentItemFromUniqId(id) != nullptr;
}

// The inventory's row of the first entry that matches, as a click target under the row.
template <class Pred>
std::string InventoryRoadRow(Pred pred, const std::string& part) {
    // The popup may close between two looks, so it is fetched anew here instead of being passed
    // in, and its absence means there is nothing to press.
    UIInventory_Popup_Pax* p = InventoryRoadPopup();
    if (!p) return "-";
    // An entry counts only if it matches and has a row, so a match without a row is passed over
    // for the next one. Row names start at 1 while the index starts at 0: a match at index 2 gives
    // "Reward  3". The two spaces are part of the name.
    for (size_t i = 0; i < p->items.size(); ++i)
        if (pred(*p->items[i].Item) && p->RowOf(i))
            return "UIInventoryPopup/scrollView_Inventory/grid_Inventory/Reward  " + std::to_string(i + 1) + "/" + part;
    return "-";
}

// Grade 0 keeps elevated pieces out, and the ID test keeps the weapon that the workshop step needs
// later. Null items and items that are not equipment are refused first, so callers may pass a
// row's pointer as it is.
bool InventoryRoadBreakable(const qoDB::ItemInfo* item) {
    return item && item->IsEquip() && item->EquipmentItem && item->EquipmentItem->ID != kInventoryRoadReinforced &&
           item->EquipmentItem->grade == 0;
}

// Guards the presses on the inventory itself: a presentation, a message or one of these popups
// above it would be in the way. The reward list and the item details are not covered, so rules
// that follow those test for them as well.
bool InventoryRoadIdle() {
    UIInventory_Popup_Pax* p = InventoryRoadPopup();
    return p && !p->presenting && !MessageOpen() && !UIItemUsePopup::GetActive() && !UIInventoryExtendPopup::GetActive() &&
           !UISelectBoxPopup::GetActive();
}

// Null while the crafting screen is closed, so one call serves as both the test and the access.
UIMakingPopup* InventoryRoadCrafting() {
    return UIMakingPopup::GetActive() ? UIMakingPopup::GetInst() : nullptr;
}

// The path of an object from the screen root of that name ("Root/child/.../object").
std::string InventoryRoadPathIn(const engine::GameObject* go, const std::string& root) {
    // Built from the object upwards, each parent put in front, until an ancestor has the root's
    // name. A button under Root and Cell comes out as "Root/Cell/button".
    std::string path;
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
        if (t->gameObject()->name() == root) return path;
    }
    // Reached for a null object, or when no ancestor bears the root's name.
    return "-";
}

// The copy choice's rows in view, in list order.
std::vector<UIListItem_MakingEquip*> InventoryRoadCopyRows(UIMakingEquipPopup& p) {
    // Each row is paired with its list index, since the order of the child objects need not be the
    // order the player sees.
    std::vector<std::pair<int32_t, UIListItem_MakingEquip*>> shown;
    // Passing false leaves out inactive rows. Rows without data or without a scroll item are
    // dropped as well, so callers may read _data of what they get back without a check.
    for (UIListItem_MakingEquip* row : p.gameObject()->GetComponentsInChildren<UIListItem_MakingEquip>(false))
        if (row->_data)
            if (const auto* item = row->gameObject()->GetComponent<UIScrollView3Item>()) shown.emplace_back(item->Index, row);
    // Sorts on the index alone, so that "the second listed" means the second from the top.
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<UIListItem_MakingEquip*> out;
    for (const auto& [index, row] : shown) out.push_back(row);
    return out;
}

// What the copy choice shows: the copy in use, then each listed copy with its two stat lines.
std::string InventoryRoadCopyChoice(const UIMakingEquipPopup& p, const std::vector<UIListItem_MakingEquip*>& rows) {
    // The holder object must be active: an item left under a hidden holder does not count as the
    // copy in use.
    const UIListItem_Item* current =
        p.currentItem && p.currentItem->activeSelf() ? p.currentItem->GetComponentInChildren<UIListItem_Item>(false) : nullptr;
    std::string out = "in use " + (current && current->equipItem ? std::to_string(current->equipItem->ID) : std::string("none"));
    out += ", " + std::to_string(rows.size()) + " listed";
    // Each copy adds its ID and its two lines, in the form " (12: 30 / 40)". The rows must come
    // from InventoryRoadCopyRows, which guarantees that _data is set.
    for (const UIListItem_MakingEquip* row : rows)
        out += " (" + std::to_string(row->_data->ID) + ": " + LabelText(row->label_Ap.get()) + " / " + LabelText(row->label_Hp.get()) + ")";
    if (p.obj_NoneEquip && p.obj_NoneEquip->activeSelf()) out += ", none to choose";
    return out;
}

// A label under a hidden parent gives an empty string even if it still holds text. Callers rely on
// this to join alternative labels and get only the one that shows.
std::string InventoryRoadShownText(const engine::ui::UILabel* label) {
    return label && label->gameObject()->activeInHierarchy() ? label->text() : std::string();
}

// The selected recipe of the other tabs as the screen shows it: its result's name, each
// material's "held / needed", and the craft button's caption.
std::string InventoryRoadOtherRecipe(const UIMakingPopup& p) {
    std::string out;
    // The name sits in one of two labels. Both are added, and a hidden one adds nothing, so no
    // test for the kind of item is needed.
    if (const ItemUIComponent* block = p.itemUIComponent.get())
        out = InventoryRoadShownText(block->label_ItemName.get()) + InventoryRoadShownText(block->label_ItemNameNormal.get());
    // One bracket per material, with the name first and then the count label, in the form " (Ore
    // 3/5)". A material without its item component still shows its count.
    for (const auto& r : p._makeMyList)
        if (const UIListItem_MakeMyList* row = r.get())
            out += " (" + (row->itemUIComponent ? InventoryRoadShownText(row->itemUIComponent->label_ItemName.get()) +
                                                      InventoryRoadShownText(row->itemUIComponent->label_ItemNameNormal.get())
                                                : std::string()) +
                   " " + InventoryRoadShownText(row->label_NeedCount.get()) + ")";
    // The quote opened here is closed only after the two extra caption labels have been tried, so
    // all the caption's parts stand inside one pair of quotes.
    out += ", button \"" + InventoryRoadShownText(p.label_MakeBtn.get());
    for (const auto& l : {p.label_MakeBtnLabelType1, p.label_MakeBtnLabelType2})
        if (const std::string t = InventoryRoadShownText(l.get()); !t.empty()) out += " " + t;
    out += "\"";
    // Added only when it shows. On the event tab this is where the recipe's period can appear.
    if (const std::string notice = InventoryRoadShownText(p.label_EtcEventNotice.get()); !notice.empty()) out += ", " + notice;
    return out;
}

// Compared with selectBefore to tell whether the box was really used up. 0 means none held, or no
// tables yet.
int64_t InventoryRoadChooseOneBoxes() {
    qoTables* t = Tables();
    return t ? t->GetItemCount(EUtil::ItemType::ConfirmBox, kInventoryRoadChooseOneBox) : 0;
}

// What the choose-one popup shows: the box, each reward it offers and the count to open.
std::string InventoryRoadChooseOne(const UISelectBoxPopup& p) {
    // Quotes the text of each child icon and skips icons without text. Two icons reading 10 and 20
    // give "10", "20" in their quotes, and no text at all gives none.
    auto iconText = [](engine::GameObject* parent) {
        std::string out;
        if (parent)
            for (const auto& c : parent->children())
                if (const std::string t = ShopUi::ItemIconText(c.get()); !t.empty()) out += (out.empty() ? "\"" : ", \"") + t + "\"";
        return out.empty() ? std::string("none") : out;
    };
    return "box " + iconText(p.tr_MainItem.get()) + ", rewards " + iconText(p.sv_Items ? p.sv_Items->gameObject() : nullptr) +
           ", count \"" + LabelText(p.label_SliderCount.get()) + "\"";
}

// The new-item presentation as the player sees it: plain with the grade frame that shows, or
// exclusive.
std::string InventoryRoadPresentation(const UIDirection_Itemnew& d) {
    // Tested first because the exclusive form is reported without a grade frame.
    if (d.obj_ExclusiveItem && d.obj_ExclusiveItem->activeSelf()) return "exclusive";
    // Goes through the direct children of the rarity object and keeps the name of an active one.
    // Should several be active, the last one is reported.
    std::string frame = "no frame";
    if (engine::GameObject* rarity = d.rarity.get())
        for (int32_t i = 0; i < rarity->transform()->childCount(); ++i)
            if (engine::GameObject* f = rarity->transform()->GetChild(i)->gameObject(); f->activeSelf()) frame = f->name();
    return "plain (" + frame + ")";
}

// A label's text as the player reads it: without its colour marks.
std::string InventoryRoadPlain(const engine::ui::UILabel* label) {
    // A hidden or missing label is read as an empty text, so the loop has nothing to do and the
    // result is empty.
    std::string out;
    const std::string t = label && label->gameObject()->activeInHierarchy() ? label->text() : std::string();
    for (size_t i = 0; i < t.size(); ++i) {
        // Only brackets that look like colour marks are dropped: one character inside, as in
        // "[-]", or six, as in "[FF0000]". Their closing brackets lie 2 and 7 places on.
        // "[FF0000]12[-]" becomes "12", while "[Lv 3]", 5 places on, stays as it is.
        if (t[i] == '[') {
            const size_t end = t.find(']', i);
            if (end != std::string::npos && (end - i == 2 || end - i == 7)) {
                // Jumps to the closing bracket. The loop's own step then moves past it, so the
                // mark adds nothing to the result.
                i = end;
                continue;
            }
        }
        out += t[i];
    }
    return out;
}

// The name and grade of the item an icon of a workshop slot shows.
std::string InventoryRoadSlotItem(const engine::GameObject* slot) {
    // Inactive children are searched too, so an icon that is hidden at this moment is still read.
    const auto* icon = slot ? slot->GetComponentInChildren<UIListItem_Item>(true) : nullptr;
    if (!icon || !icon->equipItem) return "none";
    // The name comes from the equipment's data row. Without the database or without a row, the
    // bare EquipmentID is printed instead, so a gap in the data still gives a readable line.
    const auto row = EquipmentDataBase::HasInstance() ? EquipmentDataBase::I().GetEquipmentData(icon->equipItem->EquipmentID)
                                                      : std::nullopt;
    return (row ? qoLocalization::Get(row->NameID) : std::to_string(icon->equipItem->EquipmentID)) + " grade " +
           std::to_string(icon->equipItem->grade);
}

// Option lines as shown: the lit ones by text, then how many places stand empty.
std::string InventoryRoadOptions(const std::array<UIEquipment::ElevateOption, UIEquipment::kEquipMaxElevate>& lines) {
    // Lit lines are quoted and the others only counted: two lit out of three give "a", "b" (1
    // empty), and none lit gives none (3 empty).
    std::string out;
    int32_t empty = 0;
    for (const auto& l : lines) {
        const engine::ui::UISprite* star = l.spr_Star.get();
        // The star's picture decides, not the label's text. A line without a star object is
        // treated as lit.
        if (star && star->spriteName() == "Icon_Grade_Dis") {
            ++empty;
            continue;
        }
        out += (out.empty() ? "\"" : ", \"") + InventoryRoadPlain(l.label_Option.get()) + "\"";
    }
    return (out.empty() ? std::string("none") : out) + " (" + std::to_string(empty) + " empty)";
}

// What the option chances popup lists: its title and each option with its chance.
std::string InventoryRoadChances(const UIProbabilityInfoPopup& p) {
    // Flattens the popup's rows into one line in their stored order, so the options stand behind
    // the title they follow.
    std::string out;
    for (const auto& ref : p.rows) {
        const UIListItem_Probability* row = ref.get();
        if (!row) continue;
        // A title row carries the grade and its total chance. It ends with a colon and has no
        // option halves to read.
        if (row->type == UIListItem_Probability::UIType::Title) {
            out += InventoryRoadPlain(row->label_Grade.get()) + " " + InventoryRoadPlain(row->label_Rate.get()) + ":";
            continue;
        }
        // An option row has a left and a right half. A half that is not shown is skipped.
        for (const auto* h : {&row->left, &row->right})
            if (h->obj && h->obj->activeInHierarchy())
                out += " \"" + InventoryRoadPlain(h->name.get()) + "\" " + InventoryRoadPlain(h->rate.get());
    }
    return out;
}

// Null while the workshop is closed. A presentation or message may still be over it, so rules that
// press something test for those or go through InventoryRoadOnTab.
UIEquipment* InventoryRoadWorkshop() {
    return UIEquipment::GetActive() ? UIEquipment::GetInst() : nullptr;
}

// The workshop idle on a tab: no presentation, message or popup over it.
UIEquipment* InventoryRoadOnTab(UIEquipment::ToggleUIType tab) {
    // The check of toggleUIType matters after a tab has been pressed: the flag for the press is
    // already set, but the lists still belong to the old tab until the workshop has switched.
    UIEquipment* w = InventoryRoadWorkshop();
    return w && w->toggleUIType == tab && !w->presenting && !MessageOpen() && !UIProbabilityInfoPopup::GetActive() ? w : nullptr;
}

}  // namespace

HeadlessScript::Script InventoryRoad() {
    // The login script supplies the first rules, and this road adds its own behind them. Anything
    // set here on the hooks or the goal replaces what the login script had there.
    HeadlessScript::Script s = GuestLogin();
    s.name = "inventory-road";
    RetryFromState(s, InventoryRoadNow);
    // Reset by hand because it lies outside the state. Otherwise a second road in the same process
    // would start with the refusals of the first.
    BoxRefusals() = 0;
    // The reset must come before the rules run, since they share this one object and flags left
    // from an earlier road would skip steps.
    InventoryRoadNow() = {};
    // The lambdas below capture this reference and outlive the function. That works because it
    // refers to a static object, not to a local one.
    auto& r = InventoryRoadNow();
    using Rule = HeadlessScript::Rule;
    // Makes a rule whose button is worked out anew at each look, which is how a rule waits for its
    // turn. times limits how often it may press, once unless given, so a step with a second try
    // needs both a higher number and a flag that allows it.
    auto rule = [](const char* name, std::function<std::string()> target, int32_t times = 1) {
        Rule x{name, {}, times};
        x.target = std::move(target);
        return x;
    };
    // Called from many rules and from the goal, so it may run several times for one look. Every
    // step in it is therefore guarded by a flag or gives the same result when repeated. It presses
    // nothing.
    auto watch = [&r] {
        UIInventory_Popup_Pax* p = InventoryRoadPopup();
        // The counts must be taken at the first sight of the inventory, before anything is bought
        // or opened, because every later comparison is made against them.
        if (p && !r.opened) {
            r.opened = true;
            r.slotsBefore = InventoryRoadSlots();
            r.boxesBefore = InventoryRoadHeld(EUtil::ItemType::Box, kInventoryRoadBoxItem);
        }
        // The piece being gone from the account is not enough: the presentation must be over and
        // break mode left as well, so that the next step finds the inventory ready.
        if (r.breakAsked && !r.broken && p && !p->presenting && !p->breakMode && !InventoryRoadHolds(r.breakId))
            r.broken = true;
        // Success is read from the slot count itself, so a refused purchase, which leaves the
        // count as it was, never sets this flag.
        if (r.extendAsked && !r.extended && InventoryRoadSlots() > r.slotsBefore) {
            r.extended = true;
            r.slotsAfter = InventoryRoadSlots();
        }
        // The box counts as opened as soon as fewer are held than at the start. Holding 3 before
        // and 2 now sets the flag and keeps 2 for the report.
        if (r.boxAsked && !r.boxOpened && InventoryRoadHeld(EUtil::ItemType::Box, kInventoryRoadBoxItem) < r.boxesBefore) {
            r.boxOpened = true;
            r.boxesAfter = InventoryRoadHeld(EUtil::ItemType::Box, kInventoryRoadBoxItem);
        }
        // Waits for the popup to be gone as well as for the lower count, so the next step does not
        // press beneath it.
        if (r.selectUsed && !r.selectDone && !UISelectBoxPopup::GetActive() && InventoryRoadChooseOneBoxes() < r.selectBefore) {
            r.selectDone = true;
            Say("inventory-road: choose-one boxes " + std::to_string(r.selectBefore) + " -> " + std::to_string(InventoryRoadChooseOneBoxes()));
        }
        // The box conditions are needed because the popup is also absent before it is first
        // opened. Without them the road would take the inventory for closed while still on its way
        // there.
        if ((r.boxOpened || r.noBox) && r.selectDone && !p && !r.inventoryClosed) r.inventoryClosed = true;
        UIEquipment* w = UIEquipment::GetActive() ? UIEquipment::GetInst() : nullptr;
        if (w) r.workshopOpened = true;
        // Remembers that the presentation was seen. Its end can be recognised only after its
        // start, since right after the press nothing is presenting yet.
        if (r.reinforceAsked && w && w->presenting) {
            r.reinforcePlayed = true;
            InventoryRoadSeeEffects(r.reinforceEffects, {w->vfx_ReinforceEffect.get(), w->vfx_ReinforceEffect_Fail.get(),
                                                         w->vfx_ReinforceGet.get(), w->vfx_ReinforceGet2.get()});
        }
        // The first look after the presentation: the toast and the level are read here, before
        // another press can change what the tab shows.
        if (r.reinforcePlayed && w && !w->presenting && !r.reinforced) {
            r.reinforced = true;
            qoTables* t = Tables();
            const auto item = t ? t->GetEquipmentItemFromUniqId(kInventoryRoadReinforced) : nullptr;
            r.reinforceTries = item ? item->tryCount : -1;
            r.reinforceSaid = ShownToastText();
            r.reinforceLevel = LabelText(w->label_PrevReinforce.get());
            Say("inventory-road: the reinforcement played " + InventoryRoadJoin(r.reinforceEffects));
            Say("inventory-road: reinforced, the toast says \"" + r.reinforceSaid + "\", the tab shows level " + r.reinforceLevel);
        }
        // The weapon at its last level offers no reinforcement: the tab shows no next level and
        // only the disabled button.
        if (w && w->selectReinforceItem && w->selectReinforceItem->ID == kInventoryRoadReinforced && !r.reinforceAsked &&
            !r.reinforced && w->btn_Reinforce && !w->btn_Reinforce->activeSelf() && LabelText(w->label_NextReinforce.get()) == "-") {
            // Sets reinforced although nothing was pressed, because the compose tab waits for it.
            // reinforceTop keeps the reinforce rule from pressing and makes the report say why.
            r.reinforced = r.reinforceTop = true;
            r.reinforceLevel = LabelText(w->label_PrevReinforce.get());
            Say("inventory-road: the weapon is at its last level " + r.reinforceLevel + ", reinforcement not available on this world");
        }
        // The workshop is left by one rule, at its very end, so its absence after the
        // reinforcement step means that it was closed.
        if (r.reinforced && !w) r.workshopClosed = true;
        // An elevation or smelting sent: its presentation, then the tab read again with the result
        // (a smelting's own message closed first).
        for (auto [t, tab] : {std::pair{&r.elevate, UIEquipment::ToggleUIType::Elevate}, std::pair{&r.smelt, UIEquipment::ToggleUIType::Smelt}}) {
            // A tab is followed only between its press and its end, and only while it is the one
            // on show, because both tabs share the presenting flag.
            if (!w || !t->asked || t->done || w->toggleUIType != tab) continue;
            const bool up = tab == UIEquipment::ToggleUIType::Elevate;
            if (w->presenting) t->played = true;
            if (w->presenting && up) InventoryRoadSeeEffects(t->effects, {w->vfx_ElevateEffect.get(), w->vfx_ElevateGet.get()});
            if (w->presenting && !up) InventoryRoadSeeEffects(t->effects, {w->vfx_SmeltEffect.get(), w->vfx_SmeltGet.get()});
            // Three waits in one: the presentation must have been seen, must be over, and no
            // message may stand over the tab. Without the first, the moment between the press and
            // the presentation would pass for the end.
            if (!t->played || w->presenting || MessageOpen()) continue;
            t->done = true;
            Say(std::string("inventory-road: the ") + (up ? "elevation" : "smelting") + " played " + InventoryRoadJoin(t->effects));
            // The item and its current option lines are read again after the growth, so comparing
            // this with the earlier reading shows what changed.
            t->result = up ? InventoryRoadSlotItem(w->tr_ElevateItem_Pos.get()) + ", options " + InventoryRoadOptions(w->prevElevateOption)
                           : InventoryRoadSlotItem(w->tr_SmeltItem_Pos.get()) + ", options " + InventoryRoadOptions(w->prevSmeltOption);
            Say(std::string("inventory-road: ") + (up ? "elevated" : "smelted") + ", the tab shows " + t->result);
        }
        // The weapon count must be taken before the craft is pressed. The first sight of the
        // crafting popup is early enough.
        if (UIMakingPopup::GetActive() && !r.craftOpened) {
            r.craftOpened = true;
            r.weaponsBefore = InventoryRoadWeapons();
        }
        // The weapon and the other goods are presented by the same screen. The one pressed last
        // decides: once otherAsked is set, a presentation belongs to the other goods.
        if (UIDirection_Itemnew::GetActive() && r.otherAsked && !r.otherDone) {
            r.otherPresented = r.otherDone = true;
            r.otherResult = "crafted, presented " + InventoryRoadPresentation(*UIDirection_Itemnew::GetInst());
        }
        // Looked at after the presentation, so a craft that was presented in this same look is
        // already done and is not also reported as failed.
        if (UIMakingPopup* c = InventoryRoadCrafting(); c && r.otherAsked && !r.otherDone) {
            // A notice shown since the press says why nothing was made.
            if (const std::string why = ShownToastText(); !why.empty() && why != r.toastBefore) {
                r.otherDone = true;
                r.otherResult = "not crafted: \"" + why + "\"";
                Say("inventory-road: the other goods recipe cannot be crafted: " + why);
            }
        }
        // Before the other goods were asked for, the presentation is the weapon's. The count is
        // refreshed at each look while it shows, but its form is kept from the first.
        if (UIDirection_Itemnew::GetActive() && !r.otherAsked) {
            r.presented = true;
            r.weaponsAfter = InventoryRoadWeapons();
            if (r.presentedAs.empty()) r.presentedAs = InventoryRoadPresentation(*UIDirection_Itemnew::GetInst());
        }
        // eventSeen marks the last thing read on this screen. Without it the popup's absence
        // before the crafting step would count as closed.
        if (r.eventSeen && !UIMakingPopup::GetActive()) r.craftClosed = true;
    };
    // Boxes of any kind: the plain messages, the box presentation and the reward list.
    s.rules.push_back(rule("message: ok", [] { return MessageOpen() ? std::string("UICommonPopup/oneConfirm/btn_Ok") : "-"; }, 8));
    // Says yes only to the question that comes with the break. Later questions, such as the one
    // about the sale, arrive when broken is already set, so this rule answers "-" and cannot
    // accept them.
    s.rules.push_back(rule("message: yes", [&r] {
        return MessageOpen() && (r.breakAsked && !r.broken) ? std::string("UICommonPopup/twoConfirm/btn_Ok") : "-";
    }));
    // Returns its path without a test of its own, so it depends on that path being found only
    // while the presentation is on screen.
    s.rules.push_back(rule("box presentation: skip", [] { return std::string("UIBox_Direction/btn_Exit"); }, 3));
    // Closed once its rows are built, so its picture shows the rewards.
    s.rules.push_back(rule("rewards: ok", [] { return RewardsShown() ? std::string("UIStoreResultPopup/btn_Close") : "-"; }, 4));
    s.rules.push_back(rule("lobby: inventory", [&r, watch] {
        watch();
        return InLobby() && !r.opened ? std::string("Btn_Inven/UnLock") : "-";
    }));
    // breakAsked keeps the road from entering break mode again after the break, or after the mode
    // was left with nothing to break.
    s.rules.push_back(rule("inventory: break mode", [&r, watch] {
        watch();
        UIInventory_Popup_Pax* p = InventoryRoadPopup();
        return p && InventoryRoadIdle() && !p->breakMode && !r.breakAsked ? std::string("UIInventoryPopup/obj_UnBreakBtns/btn_BreakMode") : "-";
    }));
    // Runs only while nothing is picked, so exactly one piece is chosen. The break rule asks for a
    // count of one before it confirms.
    s.rules.push_back(rule("inventory: choose an item", [&r] {
        UIInventory_Popup_Pax* p = InventoryRoadPopup();
        if (!p || !p->breakMode || !p->breakItems.empty() || !InventoryRoadIdle()) return std::string("-");
        // The plain weapon, or once it is broken any other piece but the weapon the workshop grows
        // and the pieces elevated there (a player keeps what they grew).
        r.breakId = InventoryRoadHolds(kInventoryRoadBroken) ? kInventoryRoadBroken : 0;
        for (const auto& row : p->items)
            if (!r.breakId && InventoryRoadBreakable(row.Item.get())) r.breakId = row.Item->EquipmentItem->ID;
        // Copied so that the search compares with a fixed value. If no piece was found the ID is
        // 0, no row is expected to match, and the rule below ends the break step.
        const int64_t id = r.breakId;
        return InventoryRoadRow([id](const qoDB::ItemInfo& i) { return i.IsEquip() && i.EquipmentItem->ID == id; }, "Item/obj_Select");
    }));
    // Nothing left that the road may break: break mode is left and the road goes on.
    s.rules.push_back(rule("inventory: nothing to break", [&r] {
        UIInventory_Popup_Pax* p = InventoryRoadPopup();
        if (!p || !p->breakMode || !p->breakItems.empty() || r.breakAsked || !InventoryRoadIdle()) return std::string("-");
        for (const auto& row : p->items)
            if (InventoryRoadBreakable(row.Item.get())) return std::string("-");
        return std::string("UIInventoryPopup/obj_BreakBtns/btn_BreakCancel");
    }));
    // Pressed once, and once more after a refusal. again is true only between the refusal being
    // read and the second press, so a second refusal does not lead to a third press.
    Rule confirm = rule("inventory: break", [&r] {
        UIInventory_Popup_Pax* p = InventoryRoadPopup();
        const bool again = r.breakRefused && !r.breakRetried;
        return p && p->breakMode && p->breakItems.size() == 1 && (!r.breakAsked || again) && InventoryRoadIdle()
                   ? std::string("UIInventoryPopup/obj_BreakBtns/btn_BreakConfirm")
                   : "-";
    });
    // The rule is made with the default of one press, which would block the second try however the
    // flags stand.
    confirm.maxTimes = 2;
    s.rules.push_back(confirm);
    // Waits for the break to be over. As with the break, two presses are allowed and the second
    // needs a refusal that was read.
    s.rules.push_back(rule("inventory: slots", [&r, watch] {
        watch();
        const bool again = r.extendRefused && !r.extendRetried;
        return r.broken && (!r.extendAsked || again) && InventoryRoadIdle() ? std::string("UIInventoryPopup/obj_SlotCnt/btn_Plus") : "-";
    }, 2));
    // Silent once the shop offer was turned down: the popup is still open then, and pressing buy
    // again would only bring the offer back. The close rule takes over.
    s.rules.push_back(rule("extension: buy", [&r] {
        return r.extendDeclined ? std::string("-") : std::string("UIInventoryExtendPopup/btn_Buy");
    }, 2));
    // No is pressed so that the road stays in the inventory. beforeClick sets extendDeclined at
    // this press, and the box step accepts that instead of a larger inventory.
    s.rules.push_back(rule("extension: too few gems, no shop", [] { return std::string("UIStoreGoPopup/btn_No"); }));
    s.rules.push_back(rule("extension: close", [&r] {
        return r.extendDeclined ? std::string("UIInventoryExtendPopup/btn_Exit") : std::string("-");
    }));
    // Allowed twice because the box's popup is opened twice, first to be looked at and then to be
    // used. boxAsked is set only by the use, so the first visit does not end the rule.
    s.rules.push_back(rule("inventory: box", [&r, watch] {
        watch();
        if (!(r.extended || r.extendDeclined) || r.boxAsked || r.noBox || !InventoryRoadIdle()) return std::string("-");
        // With none held there is no row to press. noBox is set at once and stands in for an
        // opened box from here on.
        if (InventoryRoadHeld(EUtil::ItemType::Box, kInventoryRoadBoxItem) <= 0) {
            Say("inventory-road: no box is left to open");
            r.noBox = true;
            return std::string("-");
        }
        return InventoryRoadRow([](const qoDB::ItemInfo& i) { return i.ItemType == EUtil::ItemType::Box && i.ItemID == kInventoryRoadBoxItem; },
                            "Item/enterBtn");
    }, 2));
    // The box's popup is first looked at and left: its count one up and down again, its chances
    // read and closed, then its close; opened again, one box is used.
    auto usePopup = [&r] { return UIItemUsePopup::GetActive() && !r.boxLooked && !MessageOpen() && !UIProbabilityInfoPopup::GetActive(); };
    // Plus comes before minus so that the count ends where it began. With only one box held the
    // plus may have nowhere to go, and the road logs the counts without judging them.
    s.rules.push_back(rule("box: one more", [&r, usePopup] {
        return usePopup() && !r.boxMore ? std::string("UIItemUsePopup/obj_Type1/slider_type1/btn_Plus") : "-";
    }));
    s.rules.push_back(rule("box: one fewer", [&r, usePopup] {
        return usePopup() && r.boxMore && !r.boxFewer ? std::string("UIItemUsePopup/obj_Type1/slider_type1/btn_Minus") : "-";
    }));
    // The bar itself dragged by a finger to its far end: the count is the most that may be opened.
    s.rules.push_back(StepWhen("box: dragged to the end", [&r, usePopup] { return usePopup() && r.boxFewer && !r.boxDragged; }, [&r] {
        // Set before the work, so the step runs once whether or not the finger reaches the bar.
        r.boxDragged = true;
        UIItemUsePopup* p = UIItemUsePopup::GetInst();
        const auto count = [p] { return LabelText(p ? p->label_SliderCount_type1.get() : nullptr); };
        // Reads the effect of the last minus press. beforeClick reads the count before each press,
        // so every result is logged one step later.
        Say("inventory-road: one fewer counts \"" + count() + "\"");
        engine::GameObject* bar = engine::ui::UIDriver::FindShowing("UIItemUsePopup/obj_Type1/slider_type1/Slider");
        // Drags 400 to the right from the bar. The result is false if the bar was not showing or
        // the drag did not reach it, and the log line then says so next to the count.
        const bool reached = bar && engine::ui::UIDriver::Drag(bar, engine::Vector2(400.0f, 0.0f));
        Say("inventory-road: the box's bar dragged to its end counts \"" + count() + "\"" + (reached ? "" : " (the finger missed it)"));
    }));
    s.rules.push_back(rule("box: chances", [&r, usePopup] {
        return usePopup() && r.boxDragged && !r.boxChances ? std::string("UIItemUsePopup/obj_btnProbability") : "-";
    }));
    // Needs boxChances, which is set by the button in the box's popup, because the workshop uses
    // the same chances popup later for its own lists.
    s.rules.push_back(StepWhen("box: the chances read", [&r] {
        return r.boxChances && !r.boxChancesRead && UIProbabilityInfoPopup::GetActive() && !MessageOpen();
    }, [&r] {
        r.boxChancesRead = true;
        std::string rows;
        // Takes every visible label in the popup instead of its rows, leaving out empty ones and a
        // lone X.
        for (const engine::ui::UILabel* l :
             UIProbabilityInfoPopup::GetInst()->gameObject()->GetComponentsInChildren<engine::ui::UILabel>(false))
            if (!l->text().empty() && l->text() != "X") rows += (rows.empty() ? "" : " ") + l->text();
        Say("inventory-road: the box's chances show " + (rows.empty() ? std::string("nothing") : rows));
    }));
    s.rules.push_back(rule("box: chances close", [&r] {
        return r.boxChancesRead && UIProbabilityInfoPopup::GetActive() && !MessageOpen() ? std::string("UIProbabilityInfoPopup/btn_Exit")
                                                                                          : "-";
    }));
    // This press sets boxLooked, which turns usePopup false for good. The row may then be pressed
    // a second time and the use rule can act.
    s.rules.push_back(rule("box: close", [&r, usePopup] {
        return usePopup() && r.boxChancesRead ? std::string("UIItemUsePopup/btn_Exit") : "-";
    }));
    // Acts only on the second visit. On the first, boxLooked is still false and the looks have the
    // popup to themselves.
    s.rules.push_back(rule("box: use", [&r] {
        return UIItemUsePopup::GetActive() && r.boxLooked && !r.boxAsked && !MessageOpen() ? std::string("UIItemUsePopup/btn_use")
                                                                                            : "-";
    }));
    // Waits until the plain box is settled and its rewards are closed, since InventoryRoadIdle
    // does not test for the reward list.
    s.rules.push_back(rule("inventory: choose-one box", [&r, watch] {
        watch();
        if (!(r.boxOpened || r.noBox) || r.selectAsked || r.selectDone || !InventoryRoadIdle() || RewardsShown()) return std::string("-");
        if (InventoryRoadChooseOneBoxes() <= 0) {
            Say("inventory-road: no choose-one box is left to open");
            // With none held, selectDone is set directly. The item details and the closing of the
            // inventory wait for it.
            r.selectDone = true;
            return std::string("-");
        }
        return InventoryRoadRow([](const qoDB::ItemInfo& i) { return i.ItemType == EUtil::ItemType::ConfirmBox && i.ItemID == kInventoryRoadChooseOneBox; },
                            "Item/enterBtn");
    }));
    // The reward is chosen before the use button is tried. An empty list is left to the close
    // rule.
    s.rules.push_back(rule("choose-one: the first reward", [&r] {
        UISelectBoxPopup* p = UISelectBoxPopup::GetActive() ? UISelectBoxPopup::GetInst() : nullptr;
        return p && !r.selectChosen && !p->rows.empty() && !MessageOpen() ? std::string("UISelectBoxPopup/sv_Scroll/sv_Items/Row_0/enterBtn")
                                                                           : "-";
    }));
    // The button must be active as well, so the road waits for the popup to accept the choice
    // instead of pressing a hidden button.
    s.rules.push_back(rule("choose-one: use", [&r] {
        UISelectBoxPopup* p = UISelectBoxPopup::GetActive() ? UISelectBoxPopup::GetInst() : nullptr;
        return p && r.selectChosen && !r.selectUsed && p->obj_UseBtn && p->obj_UseBtn->activeSelf() && !MessageOpen()
                   ? std::string("UISelectBoxPopup/obj_UseBtn")
                   : "-";
    }));
    // A box the popup lists nothing for (or the servers refused): closed, and the road goes on.
    s.rules.push_back(rule("choose-one: close", [&r] {
        UISelectBoxPopup* p = UISelectBoxPopup::GetActive() ? UISelectBoxPopup::GetInst() : nullptr;
        return p && !MessageOpen() && ((!r.selectChosen && p->rows.empty()) || r.selectDone) ? std::string("UISelectBoxPopup/btn_Exit") : "-";
    }));
    // The box refused again: its use popup, still open, is closed and the road goes on.
    s.rules.push_back(rule("box: close, none opened", [&r] {
        return UIItemUsePopup::GetActive() && r.noBox && !r.boxOpened && !MessageOpen() ? std::string("UIItemUsePopup/btn_Exit") : "-";
    }));
    // Comes after both boxes, whose popups and rewards would cover the list. Reward list and
    // details popup are tested here because InventoryRoadIdle leaves them out.
    s.rules.push_back(rule("inventory: item details", [&r] {
        UIInventory_Popup_Pax* p = InventoryRoadPopup();
        if (!p || p->breakMode || !(r.boxOpened || r.noBox) || !r.selectDone || r.detailsAsked || !InventoryRoadIdle() ||
            RewardsShown() || UIItemInfoPopup::GetActive())
            return std::string("-");
        const auto equipment = [](const qoDB::ItemInfo& i) { return i.IsEquip() && i.EquipmentItem != nullptr; };
        // Tells "no equipment at all" from "no row to press yet". Only the first sets the three
        // flags and skips the step; in the second case the rule waits for a later look.
        if (std::none_of(p->items.begin(), p->items.end(), [&](const auto& row) { return row.Item && equipment(*row.Item); })) {
            Say("inventory-road: no equipment is listed to show the details of");
            r.detailsAsked = r.detailsBrowsed = r.detailsDone = true;
            return std::string("-");
        }
        return InventoryRoadRow(equipment, "Item/enterBtn");
    }));
    // The arrow is pressed once. beforeClick notes the item shown before it, and the close rule's
    // press notes the one after.
    s.rules.push_back(rule("item details: next", [&r] {
        return UIItemInfoPopup::GetActive() && r.detailsAsked && !r.detailsBrowsed && !MessageOpen()
                   ? std::string("UIItemInfoPopup/obj_BtnArrow/btn_Right")
                   : "-";
    }));
    s.rules.push_back(rule("item details: close", [&r] {
        return UIItemInfoPopup::GetActive() && r.detailsBrowsed && !MessageOpen() ? std::string("UIItemInfoPopup/btn_Exit") : "-";
    }));
    // All three parts, box, choose-one box and details, must be over, because watch treats the
    // inventory as finished once it is closed and no rule opens it again.
    s.rules.push_back(rule("inventory: close", [&r, watch] {
        watch();
        return (r.boxOpened || r.noBox) && r.selectDone && r.detailsDone && InventoryRoadIdle() && !RewardsShown() &&
                       !UIItemInfoPopup::GetActive()
                   ? std::string("UIInventoryPopup/btn_Exit")
                   : "-";
    }));
    // inventoryClosed is set by watch, so watch runs first here and the step can start in the same
    // look.
    s.rules.push_back(rule("lobby: content list", [&r, watch] {
        watch();
        return r.inventoryClosed && !r.workshopOpened && InLobby() ? std::string("Btn_OutDoor/UnLock") : "-";
    }));
    s.rules.push_back(rule("content list: workshop", [&r] {
        return !r.workshopOpened && UIOutside::GetActive() ? std::string("UIOutside/sv/Row_Altar_Equip/obj_Active/btn_Enter") : "-";
    }));
    // Finds the weapon by its unique ID, as its place in the list is not fixed. The cells are
    // named from 1, so index 0 is "Material 1".
    s.rules.push_back(rule("workshop: the weapon", [&r] {
        UIEquipment* w = UIEquipment::GetActive() ? UIEquipment::GetInst() : nullptr;
        if (!w || w->selectReinforceItem || r.reinforceAsked || r.reinforced) return std::string("-");
        for (size_t i = 0; i < w->compareItems.size(); ++i)
            if (w->compareItems[i]->ID == kInventoryRoadReinforced)
                return "UIEquipment/sv_Material/grid_Material/Material " + std::to_string(i + 1) + "/btn_Material";
        return std::string("-");
    }));
    // Needs the weapon on the tab first. A weapon at its last level sets reinforceTop in watch and
    // this rule stays silent.
    s.rules.push_back(rule("workshop: reinforce", [&r] {
        UIEquipment* w = UIEquipment::GetActive() ? UIEquipment::GetInst() : nullptr;
        return w && w->selectReinforceItem && !r.reinforceAsked && !r.reinforceTop ? std::string("UIEquipment/obj_Reinforce/btn_Reinforce")
                                                                                       : "-";
    }));
    // reinforced is the gate, so the tab does not change until the toast and the level of the
    // reinforcement have been read.
    s.rules.push_back(rule("workshop: compose tab", [&r, watch] {
        watch();
        UIEquipment* w = UIEquipment::GetActive() ? UIEquipment::GetInst() : nullptr;
        return w && r.reinforced && !r.composeTab && !w->presenting && !MessageOpen() ? std::string("UIEquipment/Toggle_Compose")
                                                                                      : "-";
    }));
    s.rules.push_back(rule("workshop: compose target", [&r] {
        UIEquipment* w = UIEquipment::GetActive() ? UIEquipment::GetInst() : nullptr;
        if (!w || !r.composeTab || r.composeTargetAsked || MessageOpen() || w->toggleUIType != UIEquipment::ToggleUIType::Compose)
            return std::string("-");
        // The tab is read before a target is pressed, because the empty state cannot be seen
        // afterwards. The text guards itself against a second reading.
        if (r.composeEmpty.empty()) {
            const bool hint = w->obj_ComposeItem_Effect && w->obj_ComposeItem_Effect->activeInHierarchy();
            r.composeEmpty = std::string("target hint ") + (hint ? "shown" : "hidden") + ", materials locked " +
                             (w->obj_ComposeMatLock && w->obj_ComposeMatLock->activeInHierarchy() ? "yes" : "no");
            Say("inventory-road: the compose tab without a target shows " + r.composeEmpty);
        }
        // Nothing to compose: both the target and the reading are marked as settled, as the break
        // tab waits for composeRead to be filled.
        if (w->compareItems.empty()) {
            Say("inventory-road: the compose tab lists no equipment to compose: " + ScreenTexts("UIEquipment"));
            r.composeTargetAsked = true;
            r.composeRead = "nothing listed";
            return std::string("-");
        }
        return std::string("UIEquipment/sv_Material/grid_Material/Material 1/btn_Material");
    }));
    // A rule that never presses: it always answers "-" and uses its look to read the tab once the
    // chosen target has arrived. Nothing is composed.
    s.rules.push_back(rule("workshop: compose read", [&r] {
        UIEquipment* w = UIEquipment::GetActive() ? UIEquipment::GetInst() : nullptr;
        if (w && r.composeTargetAsked && r.composeRead.empty() && w->selectComposeItem && !MessageOpen()) {
            engine::GameObject* empty = w->obj_EmptyComposeMaterialLabel_2.get();
            auto* text = empty ? empty->GetComponent<engine::ui::UILabel>() : nullptr;
            r.composeRead = std::string("target hint ") +
                            (w->obj_ComposeItem_Effect && w->obj_ComposeItem_Effect->activeInHierarchy() ? "shown" : "hidden") +
                            ", no material: \"" + (empty && empty->activeInHierarchy() && text ? text->text() : std::string()) +
                            "\", stones needed " + (w->label_NeedComposeStone ? w->label_NeedComposeStone->text() : std::string());
            Say("inventory-road: the compose tab with a target shows " + r.composeRead);
        }
        return std::string("-");
    }));
    // Waits for the compose reading, since changing the tab would take away what it reads.
    s.rules.push_back(rule("workshop: break tab", [&r] {
        UIEquipment* w = UIEquipment::GetActive() ? UIEquipment::GetInst() : nullptr;
        return w && !r.composeRead.empty() && !r.breakTab && !w->presenting && !MessageOpen() ? std::string("UIEquipment/Toggle_Break")
                                                                                              : "-";
    }));
    s.rules.push_back(rule("workshop: break a piece", [&r] {
        UIEquipment* w = UIEquipment::GetActive() ? UIEquipment::GetInst() : nullptr;
        if (!w || !r.breakTab || r.breakPut || MessageOpen() || w->toggleUIType != UIEquipment::ToggleUIType::Break)
            return std::string("-");
        // With nothing listed, breakRead is filled with the reason. The elevate tab waits for that
        // text, not for a piece in a slot.
        if (w->compareItems.empty()) {
            r.breakPut = true;
            r.breakRead = "nothing to break";
            Say("inventory-road: the break tab lists no piece to break: " + ScreenTexts("UIEquipment"));
            return std::string("-");
        }
        // Counted before the press, because a piece put into a slot may leave the list. With 12
        // listed and one put in, the reading can then say 11 of 12 left.
        r.breakListed = static_cast<int32_t>(w->compareItems.size());
        return std::string("UIEquipment/sv_Material/grid_Material/Material 1/btn_Material");
    }));
    // Reads only, like the compose reading, and waits until a slot is really filled. The tab's own
    // break button is never pressed, so the piece stays in the account.
    s.rules.push_back(rule("workshop: break read", [&r] {
        UIEquipment* w = UIEquipment::GetActive() ? UIEquipment::GetInst() : nullptr;
        if (w && r.breakPut && r.breakRead.empty() && !w->breakEquipIdList.empty() && !MessageOpen()) {
            r.breakRead = std::to_string(w->breakEquipIdList.size()) + " in its slots, " +
                          std::to_string(w->compareItems.size()) + " of " + std::to_string(r.breakListed) +
                          " left listed, stones " +
                          (w->label_BreakGetEquipStone ? w->label_BreakGetEquipStone->text() : std::string());
            Say("inventory-road: the break tab with a piece put in shows " + r.breakRead);
        }
        return std::string("-");
    }));
    // The elevate and smelt tabs, on the armour: each tab's item picked and read, its option
    // chances looked at, then one elevation or smelting where the account can pay.
    using Tab = UIEquipment::ToggleUIType;
    // What differs between the two tabs, so that one loop can make the rules for both.
    struct GrowthTab {
        const char* word;  // "elevate" or "smelt"
        Tab tab;
        // A pointer to the member, not to an object: applied to r it picks the elevate or the
        // smelt progress, and it still works after the state was reset.
        EquipTab InventoryRoadState::*walk;
        // Puts the tabs in order: elevate starts when the break tab has been read, smelt when
        // elevate is done, whatever way it ended.
        std::function<bool()> ready;
    };
    const GrowthTab growthTabs[] = {
        {"elevate", Tab::Elevate, &InventoryRoadState::elevate, [&r] { return !r.breakRead.empty(); }},
        {"smelt", Tab::Smelt, &InventoryRoadState::smelt, [&r] { return r.elevate.done; }},
    };
    // What a tab shows with its item: the item, its option lines now and after, the price.
    auto tabRead = [](UIEquipment& w, Tab tab) {
        // Elevation shows a second slot with the item one step on, so that item and its options
        // are read too. It is paid in gold.
        if (tab == Tab::Elevate)
            return InventoryRoadSlotItem(w.tr_ElevateItem_Pos.get()) + ", options " + InventoryRoadOptions(w.prevElevateOption) +
                   ", next grade " + InventoryRoadSlotItem(w.tr_ElevateCompleteItem_Pos.get()) + " with " +
                   InventoryRoadOptions(w.nextElevateOption) + ", gold held " + InventoryRoadPlain(w.label_ElevateCurrentGold.get()) +
                   " cost " + InventoryRoadPlain(w.label_ElevateNeedGold.get());
        // Smelting keeps the item and changes its options, so there is no second slot to read. It
        // is paid in gems.
        return InventoryRoadSlotItem(w.tr_SmeltItem_Pos.get()) + ", options " + InventoryRoadOptions(w.prevSmeltOption) +
               ", after " + InventoryRoadOptions(w.nextSmeltOption) + ", gems held " +
               InventoryRoadPlain(w.label_SmeltCurrentGem.get()) + " cost " + InventoryRoadPlain(w.label_SmeltNeedGem.get());
    };
    for (const GrowthTab& g : growthTabs) {
        // These strings and the copies below are captured by value. The rules outlive both this
        // loop and the table, so they must not hold g itself.
        const std::string word = g.word, panel = g.tab == Tab::Elevate ? "obj_Elevate" : "obj_Smelt";
        const std::string button = g.tab == Tab::Elevate ? "btn_Elevate" : "btn_Smelt";
        const Tab tab = g.tab;
        auto walk = g.walk;
        auto ready = g.ready;
        // The names built from the word are compared letter by letter in beforeClick. If one side
        // is changed alone, the press is never recorded and the tab does not get on.
        s.rules.push_back(rule(("workshop: " + word + " tab").c_str(), [&r, walk, ready, word] {
            UIEquipment* w = InventoryRoadWorkshop();
            return w && ready() && !(r.*walk).tab && !w->presenting && !MessageOpen()
                       ? "UIEquipment/Toggle_" + std::string(word == "elevate" ? "Elevate" : "Smelt")
                       : std::string("-");
        }));
        // Pressed only if another kind of item is showing. Otherwise it is skipped, which is why
        // the item rule tests the list's kind and not the sub flag.
        s.rules.push_back(rule(("workshop: " + word + " armour").c_str(), [&r, walk, tab] {
            UIEquipment* w = InventoryRoadOnTab(tab);
            return w && (r.*walk).tab && !(r.*walk).sub && w->subToggleType != UIEquipment::SubSelectType::Defense
                       ? std::string("UIEquipment/SubToggle_Defense")
                       : "-";
        }));
        s.rules.push_back(rule(("workshop: " + word + " an item").c_str(), [&r, walk, tab, word] {
            UIEquipment* w = InventoryRoadOnTab(tab);
            EquipTab& t = r.*walk;
            if (!w || !t.tab || t.picked || t.done || w->subToggleType != UIEquipment::SubSelectType::Defense) return std::string("-");
            // An empty armour list ends this tab. The notice shown in place of the list is logged
            // as the reason, and done lets the next step begin.
            if (w->compareItems.empty()) {
                t.done = true;
                t.result = "nothing listed";
                Say("inventory-road: the " + word + " tab lists no armour (\"" + InventoryRoadPlain(w->label_NoMaterialLabel.get()) +
                    "\"): " + word + " not available on this world");
                return std::string("-");
            }
            return std::string("UIEquipment/sv_Material/grid_Material/Material 1/btn_Material");
        }));
        s.rules.push_back(rule(("workshop: " + word + " chances").c_str(), [&r, walk, tab, word, panel, tabRead] {
            UIEquipment* w = InventoryRoadOnTab(tab);
            EquipTab& t = r.*walk;
            // Which field holds the chosen item depends on the tab. The chances can be asked only
            // once the workshop has taken the item, not at the press alone.
            const bool chosen = w && (tab == Tab::Elevate ? w->selectElevateItem != nullptr : w->selectSmeltItem != nullptr);
            if (!chosen || !t.picked || t.chancesAsked || t.done) return std::string("-");
            // Read before the chances popup opens over the tab, and before anything is paid, so
            // that it can be compared with the result.
            if (t.read.empty()) {
                t.read = tabRead(*w, tab);
                Say("inventory-road: the " + word + " tab with an item shows " + t.read);
            }
            return "UIEquipment/" + panel + "/btn_" + (tab == Tab::Elevate ? "Elevate" : "Smelt") + "Probability";
        }));
        // Only elevation uses up a second piece. Smelting goes from the chances straight to its
        // press.
        if (tab == Tab::Elevate)
            s.rules.push_back(rule("workshop: elevate material", [&r] {
                UIEquipment* w = InventoryRoadOnTab(Tab::Elevate);
                EquipTab& t = r.elevate;
                if (!w || !t.chancesRead || t.asked || t.done || !w->selectElevateItem || w->selectElevateMaterialItem)
                    return std::string("-");
                // Once the item is chosen the list holds the pieces that may serve as material. If
                // it is empty the elevation cannot be made, and the tab ends with that reason.
                if (w->compareItems.empty()) {
                    t.done = true;
                    t.result = "no material";
                    Say("inventory-road: nothing elevated: no material of the item's kind and grade (\"" +
                        InventoryRoadPlain(w->label_NoMaterialLabel.get()) + "\")");
                    return std::string("-");
                }
                return std::string("UIEquipment/sv_Material/grid_Material/Material 1/btn_Material");
            }));
        // The rule named by the word alone, the press that pays. It needs the chances to be read,
        // and for elevation the material in its slot as well.
        s.rules.push_back(rule(("workshop: " + word).c_str(), [&r, walk, tab, word, panel, button] {
            UIEquipment* w = InventoryRoadOnTab(tab);
            EquipTab& t = r.*walk;
            const bool ready = w && t.chancesRead && !t.asked && !t.done &&
                               (tab == Tab::Elevate ? w->selectElevateMaterialItem != nullptr : w->selectSmeltItem != nullptr);
            if (!ready) return std::string("-");
            // The workshop shows this button only when the price can be paid. Its being hidden is
            // used as the test, so the road does no sums on gold or gems.
            engine::GameObject* on = (tab == Tab::Elevate ? w->btn_Elevate : w->btn_Smelt).get();
            if (on && on->activeSelf()) return "UIEquipment/" + panel + "/" + button;
            // The price shows red: the account cannot pay it.
            t.done = true;
            t.result = "cannot pay";
            const bool gold = tab == Tab::Elevate;
            Say("inventory-road: nothing " + std::string(gold ? "elevated" : "smelted") + ": too few " + (gold ? "gold" : "gems") +
                " (held " + InventoryRoadPlain((gold ? w->label_ElevateCurrentGold : w->label_SmeltCurrentGem).get()) + ", cost " +
                InventoryRoadPlain((gold ? w->label_ElevateNeedGold : w->label_SmeltNeedGem).get()) + ")");
            return std::string("-");
        }));
    }
    // The option chances of the item on the tab: read and closed.
    s.rules.push_back(rule("option chances: close", [&r] {
        UIProbabilityInfoPopup* p = UIProbabilityInfoPopup::GetActive() ? UIProbabilityInfoPopup::GetInst() : nullptr;
        if (!p || p->rows.empty()) return std::string("-");
        // Both tabs open the same popup. It belongs to elevate while that tab has asked and not
        // yet read, and otherwise to smelt, which is walked later.
        EquipTab& t = r.elevate.chancesAsked && !r.elevate.chancesRead ? r.elevate : r.smelt;
        if (!t.chancesRead) Say("inventory-road: the option chances show " + InventoryRoadChances(*p));
        t.chancesRead = true;
        return std::string("UIProbabilityInfoPopup/btn_Exit");
    }, 2));
    // The last gate of the workshop: compose and break must be read and smelt done. Smelt starts
    // only after elevate is done, so that one needs no test here.
    s.rules.push_back(rule("workshop: close", [&r, watch] {
        watch();
        return r.reinforced && !r.composeRead.empty() && !r.breakRead.empty() && r.smelt.done && UIEquipment::GetActive() && !MessageOpen()
                   ? std::string("UIEquipment/btn_Exit")
                   : "-";
    }));
    // Leaving the workshop brings the content list back, and it has to be closed before the lobby
    // can be pressed.
    s.rules.push_back(rule("content list: close", [&r] {
        return r.workshopClosed && UIOutside::GetActive() ? std::string("UIOutside/btn_Exit") : "-";
    }));
    s.rules.push_back(rule("lobby: crafting", [&r, watch] {
        watch();
        return r.workshopClosed && !r.craftOpened && InLobby() ? std::string("Btn_Manufacture/UnLock") : "-";
    }));
    // Looks for the first material that is equipment and opens its choice. Plain materials have no
    // copies to choose from and are passed over.
    s.rules.push_back(rule("crafting: material choice", [&r] {
        UIMakingPopup* c = InventoryRoadCrafting();
        if (!c || r.craftAsked || r.choiceAsked || MessageOpen() || UIMakingEquipPopup::GetActive()) return std::string("-");
        for (const auto& cell : c->_makeMyList)
            if (const UIListItem_MakeMyList* m = cell.get(); m && m->Data() && m->Data()->ItemType == EUtil::ItemType::EquipItem)
                return InventoryRoadPathIn(m->gameObject(), "UIMakingPopup") + "/btn_Select";
        r.choiceAsked = r.choiceDone = true;  // the recipe needs no equipment: nothing to choose
        return std::string("-");
    }));
    s.rules.push_back(StepWhen(
        "material choice: a copy",
        [&r] {
            const bool up = r.choiceAsked && !r.choiceDone && UIMakingEquipPopup::GetActive() && !MessageOpen();
            // Counts looks in a row and falls back to 0 whenever the popup is not up. The choice
            // is therefore touched only after it has stood open for more than the settle time
            // without a break.
            r.choiceLooks = up ? r.choiceLooks + 1 : 0;
            return up && r.choiceLooks > engine::render::Screenshots::kSettleFrames;
        },
        [&r] {
            // Set first, so the step is over even if there is no copy or the press misses. The
            // craft itself still waits for the popup to close.
            r.choiceDone = true;
            // This step presses by itself instead of naming a target, so the picture of the touch
            // is asked for here.
            engine::render::Screenshots::CaptureTouch("material choice: a copy");
            UIMakingEquipPopup* p = UIMakingEquipPopup::GetInst();
            const std::vector<UIListItem_MakingEquip*> rows = InventoryRoadCopyRows(*p);
            Say("inventory-road: the material choice shows " + InventoryRoadCopyChoice(*p, rows));
            // With three copies listed the second is taken, with one the first. With none there is
            // nothing to pick, and the popup is closed by its exit.
            UIListItem_MakingEquip* pick = rows.size() >= 2 ? rows[1] : rows.empty() ? nullptr : rows[0];
            if (!pick) {
                engine::ui::UIDriver::Click(p->gameObject(), "btn_Exit");
                return;
            }
            Say("inventory-road: the material choice takes copy " + std::to_string(pick->_data->ID));
            if (!engine::ui::UIDriver::Click(pick->btn_Equip.get())) Say("inventory-road: the copy's button was covered");
        }));
    // The craft waits for choiceDone, which is also set when the recipe needs no equipment. The
    // second press is kept for one refusal, as with the break.
    s.rules.push_back(rule("crafting: make", [&r] {
        const bool again = r.craftRefused && !r.craftRetried;
        return UIMakingPopup::GetActive() && r.choiceDone && !UIMakingEquipPopup::GetActive() && (!r.craftAsked || again) && !MessageOpen()
                   ? std::string("UIMakingPopup/obj_RightLine/btn_Make")
                   : "-";
    }, 2));
    // A recipe the account cannot make now (its crafts for the day used on an earlier day) shows
    // its button disabled: the road says so and goes on to the other goods tab.
    s.rules.push_back(rule("crafting: nothing to make", [&r] {
        engine::Transform* line = UIMakingPopup::GetActive() && UIMakingPopup::GetInst()->obj_RightLine
                                      ? UIMakingPopup::GetInst()->obj_RightLine->transform()
                                      : nullptr;
        // Find is tried on the line's own transform, and each link may be missing while the screen
        // is being built. The rule then just waits.
        engine::Transform* make = line ? line->Find("btn_Make") : nullptr;
        const engine::ui::UIButton* button = make ? make->gameObject()->GetComponent<engine::ui::UIButton>() : nullptr;
        if (r.craftAsked || MessageOpen() || !button || button->isEnabled()) return std::string("-");
        Say("inventory-road: the recipe cannot be made now: nothing crafted");
        // Both flags are set so that the other goods tab, which waits for presented, can follow.
        // Nothing was made, so presentedAs stays empty.
        r.craftAsked = r.presented = true;
        return std::string("-");
    }));
    // Used twice, for the weapon and for the other goods. watch runs before the path is returned,
    // so the presentation has been recorded before it is closed.
    s.rules.push_back(rule("new item: close", [watch] {
        watch();
        return std::string("UIDirection_Itemnew/btn_Exit");
    }, 2));
    // The other goods tab: its material area and craft button, with the recipe's crafts left.
    s.rules.push_back(rule("crafting: other goods tab", [&r, watch] {
        watch();
        return r.presented && !r.otherTab && !UIDirection_Itemnew::GetActive() && InventoryRoadCrafting() && !MessageOpen()
                   ? std::string("UIMakingPopup/Toggle_Acc")
                   : "-";
    }));
    s.rules.push_back(rule("crafting: make other goods", [&r, watch] {
        watch();
        UIMakingPopup* c = InventoryRoadCrafting();
        if (!c || !r.otherTab || r.otherAsked || MessageOpen() || c->_currentCategory != EUtil::ManufactureCategory::Etc)
            return std::string("-");
        // Either no recipe is chosen or its button is not shown. The step is then over at once and
        // the event tab can follow.
        if (!c->_currentInfo || !c->btn_Make_Etc || !c->btn_Make_Etc->activeInHierarchy()) {
            Say("inventory-road: the other goods tab lists nothing to craft: " + ScreenTexts("UIMakingPopup"));
            r.otherAsked = r.otherDone = true;
            r.otherResult = "nothing listed";
            return std::string("-");
        }
        // The recipe and the current toast are noted before the press, as both can change with it.
        r.otherRecipe = InventoryRoadOtherRecipe(*c);
        r.toastBefore = ShownToastText();
        Say("inventory-road: the other goods tab shows " + r.otherRecipe);
        return std::string("UIMakingPopup/obj_RightLine/obj_MaterialEtc/btn_Make_Etc");
    }));
    // Opens once the other goods have ended in any way: presented, refused, explained by a notice
    // or not listed at all.
    s.rules.push_back(rule("crafting: event tab", [&r, watch] {
        watch();
        return r.otherDone && !r.eventTab && !UIDirection_Itemnew::GetActive() && InventoryRoadCrafting() && !MessageOpen()
                   ? std::string("UIMakingPopup/Toggle_Event")
                   : "-";
    }));
    s.rules.push_back(rule("crafting: close", [&r, watch] {
        watch();
        UIMakingPopup* c = InventoryRoadCrafting();
        // The event tab is read by the rule that closes the screen, and only when the category has
        // really changed. Until that reading the rule answers "-", so the screen cannot close
        // unread.
        if (c && r.eventTab && !r.eventSeen && c->_currentCategory == EUtil::ManufactureCategory::Event) {
            r.eventSeen = true;
            r.eventRecipe = c->_currentInfo ? InventoryRoadOtherRecipe(*c) : std::string("nothing listed");
            Say("inventory-road: the event tab shows " + r.eventRecipe);
        }
        return r.eventSeen && !UIDirection_Itemnew::GetActive() && c && !MessageOpen() ? std::string("UIMakingPopup/btn_Exit") : "-";
    }));
    // Takes nothing by capture, so the rules below can each hold their own copy of it.
    auto legacy = [] { return UIInventory::GetActive() ? UIInventory::GetInst() : nullptr; };
    // The press sets the lose guide's handover value in beforeClick, and this is what makes the
    // roster lead on to the equipment inventory.
    s.rules.push_back(rule("lobby: roster after a loss", [&r, watch] {
        watch();
        return r.craftClosed && !r.legacyAsked && InLobby() ? std::string("UIDown/Btn_Formation") : "-";
    }));
    // What the shown tab lists, once each tab touched has built.
    auto legacyTabRead = [&r, legacy] {
        UIInventory* p = legacy();
        // legacyTabs counts tabs pressed and legacyTabsRead tabs read. They differ only after a
        // press, so each tab is read once, at the look after its press.
        if (!p || r.legacyTabsRead >= r.legacyTabs) return;
        r.legacyTabsRead = r.legacyTabs;
        const auto shown = [](const engine::Ref<engine::GameObject>& g) { return g.get() && g->activeSelf(); };
        // The number comes from the screen's own equipType, not from the road's count, so the log
        // shows which tab the screen itself believes to be open.
        const std::string tab = "inventory-road: the equipment inventory's tab " + std::to_string(static_cast<int32_t>(p->equipType));
        // The other goods' tab lists nothing of its own: it shows its notice over the list.
        if (shown(p->mode_None)) return Say(tab + " shows its empty notice");
        Say(tab + " lists " + std::to_string(p->Sorts.size()) + " item(s), count \"" + LabelText(p->label_itemCount.get()) + "\"" +
            (shown(p->buySlot) ? ", the slot button" : "") + (shown(p->mode_Default) ? ", the sell button" : ""));
    };
    s.rules.push_back(rule("equipment inventory: a tab", [&r, legacy, legacyTabRead] {
        static const char* const tabs[] = {"Toggle_Attack", "Toggle_Defense", "Toggle_Etc", "Toggle_All"};
        UIInventory* p = legacy();
        if (p) r.legacyOpened = true;
        if (!p || p->isSellMode || r.legacyTabs >= 4 || MessageOpen()) return std::string("-");
        // The tab pressed last is read before the next one is pressed. The fourth has no successor
        // here, so the row rule reads it.
        legacyTabRead();
        // legacyTabs is the index of the next tab, 0 to 3. The test for 4 above keeps it inside
        // the table, and the last entry leaves the full list open for the row steps.
        return std::string("UIInventory/") + tabs[r.legacyTabs];
    }, 4));
    // Outside sell mode a row's touch only marks its item; nothing opens.
    s.rules.push_back(rule("equipment inventory: a row", [&r, legacy, legacyTabRead] {
        UIInventory* p = legacy();
        if (!p || r.legacyTabs < 4 || r.legacyRowTouched || p->isSellMode || MessageOpen()) return std::string("-");
        // Reads the fourth tab, which was pressed last by the rule above.
        legacyTabRead();
        if (p->Sorts.empty()) {
            r.legacyRowTouched = true;
            Say("inventory-road: the equipment inventory lists no item to touch");
            return std::string("-");
        }
        return std::string("UIInventory/pView_Inven/item index:0/Item/enterBtn");
    }));
    // Its notice is closed by the general message rules, and beforeClick logs the text there
    // because this inventory is open beneath it.
    s.rules.push_back(rule("equipment inventory: worn items", [&r, legacy] {
        UIInventory* p = legacy();
        return p && r.legacyRowTouched && !r.legacyWornAsked && !MessageOpen() ? std::string("UIInventory/btn_EquipInfo") : "-";
    }));
    // With a slot product left the button forms its offer and shows nothing; without one a notice.
    s.rules.push_back(rule("equipment inventory: buy a slot", [&r, legacy] {
        UIInventory* p = legacy();
        return p && r.legacyWornAsked && !r.legacySlotAsked && !MessageOpen() ? std::string("UIInventory/buySlot") : "-";
    }));
    // Begins only when the other buttons have been tried. legacyPicked keeps the road from
    // entering sell mode again after the cancel.
    s.rules.push_back(rule("equipment inventory: sell mode", [&r, legacy] {
        UIInventory* p = legacy();
        if (p) r.legacyOpened = true;
        return p && r.legacySlotAsked && !MessageOpen() && !p->isSellMode && !r.legacyPicked
                   ? std::string("UIInventory/mode_Default/mode_Sell_Btn")
                   : "-";
    }));
    // One item is picked by hand first, so that its price can be seen before all plain items are
    // picked.
    s.rules.push_back(rule("equipment inventory: pick", [&r, legacy] {
        UIInventory* p = legacy();
        if (!p || !p->isSellMode || r.legacyPicked || p->Sorts.empty()) return std::string("-");
        // The list names its rows by the place they show: the first item is the first row.
        return std::string("UIInventory/pView_Inven/item index:0/Item/enterBtn");
    }));
    s.rules.push_back(rule("equipment inventory: all plain items", [&r, legacy] {
        UIInventory* p = legacy();
        // The price is noted here, at a look after the single pick. A total above 0 shows that the
        // pick was counted.
        if (p && r.legacyPicked && p->totalPrice > 0) r.legacyPrice = true;
        return p && p->isSellMode && r.legacyPicked && !r.legacyAllAsked && !MessageOpen()
                   ? std::string("UIInventory/mode_Sell/btn_AllSell")
                   : "-";
    }));
    s.rules.push_back(rule("equipment inventory: sell", [&r, legacy] {
        UIInventory* p = legacy();
        if (!p || !p->isSellMode || !r.legacyAllAsked || r.legacySellAsked || MessageOpen()) return std::string("-");
        // The sell button is shown only with something picked. Without it no question comes, so
        // the step and its answer are both marked as over.
        if (!p->btn_Sell || !p->btn_Sell->activeSelf()) {
            r.legacySellAsked = r.legacySellDeclined = true;
            Say("inventory-road: the equipment inventory's sale stays closed: nothing picked");
            return std::string("-");
        }
        return std::string("UIInventory/mode_Sell/btn_Sell");
    }));
    // The sale's question is read and declined: the picked items stay.
    s.rules.push_back(rule("equipment inventory: the sale's question: no", [&r, legacy] {
        return legacy() && r.legacySellAsked && !r.legacySellDeclined && UICommonPopup::GetActive()
                   ? std::string("UICommonPopup/twoConfirm/btn_No")
                   : "-";
    }));
    // Leaves sell mode without a sale. The inventory's exit waits for isSellMode to be false.
    s.rules.push_back(rule("equipment inventory: cancel", [&r, legacy] {
        UIInventory* p = legacy();
        return p && p->isSellMode && r.legacyPicked && r.legacySellDeclined && !MessageOpen()
                   ? std::string("UIInventory/mode_Sell/btn_SellNo")
                   : "-";
    }));
    // legacyPicked shows that the sell steps took place, as isSellMode is also false before they
    // begin.
    s.rules.push_back(rule("equipment inventory: close", [&r, legacy] {
        UIInventory* p = legacy();
        return p && !p->isSellMode && r.legacyPicked ? std::string("UIInventory/btn_Exit") : "-";
    }));
    s.rules.push_back(rule("roster: close", [&r] {
        // legacyOpened is needed because the inventory is absent before it opens too. Only its
        // going away after it was seen counts as closed.
        if (r.legacyOpened && !UIInventory::GetActive()) r.legacyClosed = true;
        return r.legacyClosed && UIWaitingRoom_Popup::GetActive() ? std::string("UIWaitingRoom_Popup/btn_Exit") : "-";
    }));
    // Runs with the rule's name before the press takes effect, so what is read here is the screen
    // as it was. Names are matched letter by letter with the rules above, and a rule renamed in
    // one place only would never set its flag.
    s.beforeClick = [&r](const std::string& name) {
        // A lost battle's guide to better equipment: the roster opens with that advice.
        if (name == "lobby: roster after a loss") {
            CFunc::HandOver.LosePopupType = EUtil::LosePopupType::Equipment;
            r.legacyAsked = true;
        }
        // The pick press sets the flag at once. If the flag waited for the price, a free item
        // would hold up the walk.
        if (name == "equipment inventory: pick") r.legacyPicked = true;
        if (name == "equipment inventory: a tab") ++r.legacyTabs;
        if (name == "equipment inventory: a row") r.legacyRowTouched = true;
        if (name == "equipment inventory: worn items") r.legacyWornAsked = true;
        if (name == "equipment inventory: buy a slot") r.legacySlotAsked = true;
        if (name == "equipment inventory: all plain items") r.legacyAllAsked = true;
        if (name == "equipment inventory: sell") {
            // The total is read now because the question that follows covers the screen.
            r.legacySellAsked = true;
            if (UIInventory* p = UIInventory::GetActive() ? UIInventory::GetInst() : nullptr)
                Say("inventory-road: the equipment inventory's sale totals \"" + LabelText(p->label_SellTotalPrice.get()) + "\"");
        }
        if (name == "equipment inventory: the sale's question: no") {
            r.legacySellDeclined = true;
            Say("inventory-road: the sale asks " + ScreenTexts("UICommonPopup"));
        }
        // Only logs. Which step a message belongs to is decided by the progress flags further
        // down.
        if ((name == "notice: ok" || name == "message: ok") && UIInventory::GetActive())
            Say("inventory-road: the equipment inventory's notice says " + ScreenTexts("UICommonPopup"));
        if (name == "workshop: compose tab") r.composeTab = true;
        if (name == "workshop: compose target") r.composeTargetAsked = true;
        if (name == "workshop: break tab") r.breakTab = true;
        if (name == "workshop: break a piece") r.breakPut = true;
        for (auto [t, word] : {std::pair{&r.elevate, std::string("elevate")}, std::pair{&r.smelt, std::string("smelt")}}) {
            if (name == "workshop: " + word + " tab") t->tab = true;
            if (name == "workshop: " + word + " armour") t->sub = true;
            if (name == "workshop: " + word + " an item") t->picked = true;
            if (name == "workshop: " + word + " chances") t->chancesAsked = true;
            // The whole name is compared, so "workshop: elevate" does not also match "workshop:
            // elevate tab".
            if (name == "workshop: " + word) t->asked = true;
            // The smelting's result message, or a refusal before any presentation.
            if ((name == "notice: ok" || name == "message: ok") && t->asked && !t->done) {
                const std::string text = ScreenTexts("UICommonPopup");
                // A message before any presentation was seen is a refusal and ends the tab. After
                // one it is only the result's message, and watch reads the tab once it is closed.
                if (!t->played) {
                    t->done = true;
                    t->result = "refused";
                    Say("inventory-road: the " + word + " was refused: " + text);
                } else {
                    Say("inventory-road: the " + word + " says " + text);
                }
            }
        }
        // The only plain message between a sent break or craft and its result is the refusal.
        if ((name == "notice: ok" || name == "message: ok") && r.breakAsked && !r.broken && !r.breakRefused) {
            Say("inventory-road: the break was refused: " + ScreenTexts("UICommonPopup"));
            r.breakRefused = true;
        }
        // presented is still false until the new weapon shows, so a message in between is the
        // refusal. It is noted once, which allows one more press.
        if ((name == "notice: ok" || name == "message: ok") && r.craftAsked && !r.presented && !r.craftRefused) {
            Say("inventory-road: the craft was refused: " + ScreenTexts("UICommonPopup"));
            r.craftRefused = true;
        }
        // Unlike the weapon, this craft gets no second try: a refusal ends it, and its text goes
        // into the report.
        if ((name == "notice: ok" || name == "message: ok") && r.otherAsked && !r.otherDone) {
            r.otherDone = true;
            r.otherResult = "refused: " + ScreenTexts("UICommonPopup");
            Say("inventory-road: the other goods craft was refused: " + ScreenTexts("UICommonPopup"));
        }
        // A box the servers refuse to open twice (they hold fewer than the inventory showed): the
        // road says so and goes on without it. The count stays out of the state a retry puts back.
        if ((name == "notice: ok" || name == "message: ok") && r.boxAsked && !r.boxOpened && !r.noBox &&
            ++BoxRefusals() >= 2) {
            Say("inventory-road: the box was refused again: " + ScreenTexts("UICommonPopup") + "; no box is opened");
            // The first refusal brings the count to 1 and changes nothing, the second brings it to
            // 2 and gives up the box. The count stands last in the condition, so messages that
            // have nothing to do with the box do not raise it.
            r.noBox = true;
        }
        // The extension comes before the box: a notice once the box is asked is the box's.
        if ((name == "notice: ok" || name == "message: ok") && r.extendAsked && !r.extended && !r.extendRefused && !r.boxAsked) {
            Say("inventory-road: the extension was refused: " + ScreenTexts("UICommonPopup"));
            r.extendRefused = true;
        }
        if (name == "extension: too few gems, no shop") {
            Say("inventory-road: the extension needs more gems than held (" +
                std::to_string(PlayerCurrency(EUtil::CurrencyType::Gem)) + ")");
            r.extendDeclined = true;
        }
        // These three lines must stand before the ones that set the asked flags. At the first
        // press asked is still false and nothing happens, at the second it is true and the retry
        // is used up. In the other order the first press would already count as the retry.
        if (name == "inventory: slots" && r.extendAsked) r.extendRetried = true;
        if (name == "inventory: break" && r.breakAsked) r.breakRetried = true;
        if (name == "crafting: make" && r.craftAsked) r.craftRetried = true;
        if (name == "inventory: break") r.breakAsked = true;
        if (name == "inventory: nothing to break") {
            Say("inventory-road: no equipment is left to break");
            // broken is set without a break because the slot step waits for it. breakId is 0 here,
            // so the report's item 0 stands for nothing broken.
            r.breakAsked = r.broken = true;
        }
        if (name == "inventory: slots") r.extendAsked = true;
        if (name == "box: use") r.boxAsked = true;
        // An empty text when the popup is not open, so a reading that comes too late shows up as
        // empty quotes.
        const auto boxCount = [] {
            UIItemUsePopup* p = UIItemUsePopup::GetActive() ? UIItemUsePopup::GetInst() : nullptr;
            return p ? LabelText(p->label_SliderCount_type1.get()) : std::string();
        };
        // The count logged here is the popup's starting count, as the plus has not been pressed
        // yet.
        if (name == "box: one more") {
            r.boxMore = true;
            Say("inventory-road: the box's popup counts \"" + boxCount() + "\"");
        }
        // The count before the minus is the result of the plus, hence the words of the line.
        if (name == "box: one fewer") {
            r.boxFewer = true;
            Say("inventory-road: one more counts \"" + boxCount() + "\"");
        }
        if (name == "box: chances") r.boxChances = true;
        if (name == "box: close") r.boxLooked = true;
        if (name == "inventory: choose-one box") {
            r.selectAsked = true;
            // Counted before the popup opens. Taken any later, the count might already be the
            // lower one and the opening would go unnoticed.
            r.selectBefore = InventoryRoadChooseOneBoxes();
        }
        if (name == "choose-one: the first reward") {
            r.selectChosen = true;
            // The popup's content is read before the first reward is pressed, so the line shows
            // the offer as it was opened.
            if (UISelectBoxPopup* p = UISelectBoxPopup::GetInst()) Say("inventory-road: the choose-one box shows " + InventoryRoadChooseOne(*p));
        }
        if (name == "choose-one: use") r.selectUsed = true;
        if (name == "inventory: item details") r.detailsAsked = true;
        // The details as the player sees them before and after the arrow.
        UIItemInfoPopup* details = UIItemInfoPopup::GetActive() ? UIItemInfoPopup::GetInst() : nullptr;
        // detailsFrom must be read before the arrow changes the item.
        if (name == "item details: next") {
            r.detailsBrowsed = true;
            r.detailsFrom = details && details->data ? details->data->ID : 0;
        }
        if (name == "item details: close") {
            r.detailsDone = true;
            const auto shown = [](const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf() ? "yes" : "no"; };
            // By now the arrow has done its work, so the item shown is the one browsed to. Equal
            // IDs in the log mean that the arrow did not move on.
            if (details)
                Say("inventory-road: the item details browse from " + std::to_string(r.detailsFrom) + " to " +
                    std::to_string(details->data ? details->data->ID : 0) + ", arrows shown " + shown(details->w.obj_BtnArrow) +
                    ", share shown " + shown(details->w.btn_share));
        }
        if (name == "choose-one: close") {
            Say("inventory-road: the choose-one box was closed unopened");
            r.selectDone = true;
        }
        // The servers refused the choice: the road says so and closes the popup.
        if ((name == "notice: ok" || name == "message: ok") && r.selectUsed && !r.selectDone) {
            // Sets selectDone while the popup is still open, which is the case where the close
            // rule presses the exit.
            Say("inventory-road: the choose-one box was refused: " + ScreenTexts("UICommonPopup"));
            r.selectDone = true;
        }
        if (name == "workshop: reinforce") r.reinforceAsked = true;
        if (name == "crafting: material choice") r.choiceAsked = true;
        if (name == "crafting: make") r.craftAsked = true;
        if (name == "crafting: other goods tab") r.otherTab = true;
        if (name == "crafting: make other goods") r.otherAsked = true;
        if (name == "crafting: event tab") r.eventTab = true;
    };
    // The sale's question is the road's own to answer, before the general rules.
    if (auto q = std::find_if(s.rules.begin(), s.rules.end(),
                              [](const Rule& x) { return x.name == "equipment inventory: the sale's question: no"; });
        q != s.rules.end())
        std::rotate(s.rules.begin(), q, q + 1);
    // Checked apart from the rules, so it calls watch itself: the last popup may close without
    // another rule having looked.
    s.goal = [&r, watch] {
        watch();
        // The roster is absent before it was opened too, so it counts as closed only after the
        // equipment inventory was closed over it.
        if (r.legacyClosed && !UIWaitingRoom_Popup::GetActive()) r.rosterClosed = true;
        // The three areas must each have been closed in turn. The lobby alone would not do, as the
        // road passes through it between them.
        return r.craftClosed && r.workshopClosed && r.rosterClosed && !UIOutside::GetActive() && InLobby();
    };
    s.goalText = "back in the lobby after the inventory, the workshop, the crafts and the equipment inventory";
    // Built when it is asked for, from the state as it then stands. Steps that were passed over
    // show their reason, or an empty text or 0 where nothing was recorded.
    s.goalReport = [&r] {
        return "inventory: item " + std::to_string(r.breakId) + (r.broken ? " broken" : " not broken") +
               ", slots " + std::to_string(r.slotsBefore) + " -> " + std::to_string(r.slotsAfter) + ", boxes " +
               std::to_string(r.boxesBefore) + " -> " + std::to_string(r.boxesAfter) + ", reinforced " +
               (r.reinforceTop ? "at its last level" : r.reinforced ? "yes" : "no") + " (failed tries " + std::to_string(r.reinforceTries) +
               ", level " + r.reinforceLevel + "), crafted weapons " + std::to_string(r.weaponsBefore) + " -> " +
               std::to_string(r.weaponsAfter) + ", presented " + r.presentedAs + ", equipment inventory " +
               (r.legacyOpened ? "opened" : "not opened") + (r.legacyPrice ? ", a sell pick priced" : "") +
               "; other goods: " + r.otherResult + "; event recipe: " + r.eventRecipe + "; compose: " + r.composeRead +
               "; elevate: " + r.elevate.result + "; smelt: " + r.smelt.result;
    };
    return s;
}

}  // namespace RoadKit
