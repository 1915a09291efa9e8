/*
 * Shows the player's bond slots and runs the popups that fill, release and announce them. The slot
 * table and the player's slot records are merged into one list, which is sorted by status or
 * filtered by job or rarity, then drawn as one row per slot. A tap on a row opens the unit choice,
 * the release popup or a cost notice, and confirming there sends a request. Calls registered by
 * name at the end bring the screens up to date afterwards. The slot records are shared pointers,
 * so a status changed here changes the player's own record. PlayerPrefs remembers which slots were
 * already open.
 */
#include "screens/bond/UIKnightsBondPopup.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>

#include "core/CFunc.h"
#include "data/ConfigDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/KnightsBondRequests.h"
#include "screens/adventure/UIOutside.h"
#include "flow/Managers.h"
#include "screens/lobby/LobbyCharTouch.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "sound/SoundManager.h"
#include "sound/qoPlaySound.h"
#include "ui/framework/InitSetting.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/widgets/UnitModels.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/units/UIListItem_Ch_S_Middle.h"
#include "state/EquipmentItem.h"
#include "state/NotifyManager.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UINotice_Popup.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using Status = qoDB::UserUnitLinkSlotData::SlotStatus;
using KnightsBondSlots::SlotPtr;

namespace {

// The depths stack the popups: the unit choice draws over the main screen, and the level and
// release notices draw over both. The gaps leave room for panels inside a popup, such as the main
// screen's slot list at 621 and its filter drop-down at 625, so keep those offsets below the next
// popup's depth.
constexpr int32_t kBondDepth = 620;
constexpr int32_t kBondChoiceDepth = 660;
constexpr int32_t kBondNoticeDepth = 680;
constexpr int32_t kBondOrderPositions = 3;
constexpr int32_t kBondSlotType = 1;
// Seconds between the openings of neighbouring new slots, and from a slot's opening until its row
// is redrawn. The slot started with index 3 opens after 0.75 s and is redrawn as empty at 1.25 s.
constexpr float kBondFxStep = 0.25f;
constexpr float kBondFxSettle = 0.5f;
constexpr float kBondFigureHeight = 140.0f;

// Borrowed pointer into the player's tables, null while the tables, the user or the bond data are
// absent. Callers use it within one call and don't store it, and they treat null as no slots.
const qoDB::KnightsBondData* PlayerBond() {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->KnightsBond.get() : nullptr;
}

// The player's own record of a unit. An id of zero or less, as in a slot without a unit, gives
// null without a lookup.
std::shared_ptr<qoDB::Unitinfo> PlayerUnit(int32_t unitId) {
    const qoTables* t = RPro::LT();
    return t && unitId > 0 ? t->GetUnit(unitId) : nullptr;
}

void BondToast(const std::string& key) {
    UINotice_Popup::SetActive(true, qoLocalization::Get(key));
}

std::string BondLevelText(int32_t level) {
    return "Lv. " + std::to_string(level);
}

GameObject* PlacedChild(GameObject* parent, const char* name, engine::Vector3 at) {
    return Build::At(Build::Child(parent, name)->transform(), at)->gameObject();
}

engine::ui::UILabel* BondLabel(GameObject* parent, const char* name, engine::Vector3 at, int32_t size = 18) {
    return Build::At(Build::Label(parent, name, "", size), at);
}

// ---- templates --------------------------------------------------------------------------------

void BuildBondPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIKnightsBondPopup>(root, kBondDepth);
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 1280, 720, 0));
    Build::At(Build::Button(root, "btn_Close", "X", p, &UIKnightsBondPopup::OnClick_Close, 50, 50, 3), {600, 320, 0});
    Build::At(Build::Button(root, "btn_Info", "?", p, &UIKnightsBondPopup::OnClick_Info, 50, 50, 3), {540, 320, 0});
    // Positions run from left to right at x -450, -290 and -130. All of them are built here and
    // stay hidden until SetOrderSlots shows as many as the player has.
    for (int32_t i = 0; i < kBondOrderPositions; ++i) {
        UIKnightsBondPopup::OrderSlot slot;
        GameObject* go = PlacedChild(&root, ("OrderSlot_" + std::to_string(i + 1)).c_str(),
                                     {-450.0f + 160.0f * static_cast<float>(i), 200, 0});
        slot.goSlot = Hidden(go);
        slot.goSpine = Build::Button(go, "goSpine", "", 120, 160, 3)->gameObject();
        // The figure stands on its position; the whole frame takes the tap.
        slot.trSpinePos = PlacedChild(slot.goSpine.get(), "trSpinePos", {0, -70, 0});
        slot.charClick = slot.goSpine->AddComponent<CharClick>();
        // The position is captured by value because the loop variable is gone by the time of a
        // tap. OnClick_Unit looks up the unit at that moment, so the callback stays right when
        // another unit takes the position.
        slot.SetCallBackEvent({p, [p, i] { p->OnClick_Unit(i); }});
        slot.labelLevel = BondLabel(go, "labelLevel", {0, -100, 0});
        p->orderSlots.push_back(slot);
    }
    p->qoVoiceSound = Build::Child(root, "qoVoiceSound")->AddComponent<qoVoiceSound>();
    Build::At(Build::Label(root, "label_Title", qoLocalization::Get("Txt_Title_Bond_Of_Knight"), 28), {-500, 320, 0});
    // The filter list opens from its button and closes from its own X.
    Build::At(Build::Button(root, "btn_SortOpen", qoLocalization::Get("Txt_Bond_Filter"), p,
                            &UIKnightsBondPopup::OnClick_SortOpen, 140, 44, 3),
              {470, 20, 0});
    // The filter drop-down draws over the slot list it opens above.
    GameObject* filter = Build::At(Build::Panel(&root, "popupList", kBondDepth + 5)->transform(), {420, 160, 0})->gameObject();
    p->popupList = Hidden(filter);
    Build::At(Build::Button(filter, "btn_SortClose", "X", p, &UIKnightsBondPopup::OnClick_SortClose, 40, 40, 4),
              {80, 60, 0});
    // All ten toggles share this one group, so a single choice holds across the "all", job and
    // rarity filters. ChosenFilter relies on that: a job and a rarity are not meant to be on
    // together.
    constexpr int32_t kGroup = 94;
    // Each filter is big enough for its two caption lines (name, counts) and clear of its neighbours.
    constexpr int32_t kFilterWidth = 80, kFilterHeight = 46;
    // Rows are 50 apart for toggles 46 high, and the rarity column stands 86 to the right of job
    // toggles 80 wide, which leaves gaps of 4 and 6. Change the sizes and the steps together or
    // the tap areas overlap.
    constexpr float kFilterStep = 50.0f;
    p->toggleAll = Build::Toggle(filter, "Toggle_All", p, &UIKnightsBondPopup::OnValueChangeTotalToggle, kGroup, true,
                                 kFilterWidth, kFilterHeight);
    p->labelAll = BondLabel(p->toggleAll->gameObject(), "Label", {0, 0, 0}, 13);
    for (int32_t j = 0; j < 5; ++j) {
        p->toggleJob.push_back(Build::At(Build::Toggle(filter, "Toggle_Job_" + std::to_string(j), p,
                                                       &UIKnightsBondPopup::OnValueChangeTotalToggle, kGroup, false,
                                                       kFilterWidth, kFilterHeight),
                                         {0, -kFilterStep * static_cast<float>(j + 1), 0}));
        p->labelJob.push_back(BondLabel(p->toggleJob.back()->gameObject(), "Label", {0, 0, 0}, 13));
    }
    for (int32_t r = 0; r < 4; ++r) {
        p->toggleRarity.push_back(Build::At(Build::Toggle(filter, "Toggle_Rarity_" + std::to_string(r), p,
                                                          &UIKnightsBondPopup::OnValueChangeTotalToggle, kGroup, false,
                                                          kFilterWidth, kFilterHeight),
                                            {86, -kFilterStep * static_cast<float>(r + 1), 0}));
        p->labelRarity.push_back(BondLabel(p->toggleRarity.back()->gameObject(), "Label", {0, 0, 0}, 13));
    }
    p->labelGem = BondLabel(&root, "labelGem", {300, 320, 0});
    // The gems the slots cost: their picture stands before the amount.
    Build::At(Build::Sprite(root, "spr_Gem",
                            UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, static_cast<int32_t>(EUtil::CurrencyType::Gem)),
                            26, 26, 3),
              {245, 320, 0});
    Build::At(Build::Label(root, "Caption_SlotCount", qoLocalization::Get("Txt_Bond_Slot_Count"), 18), {-470, 20, 0});
    p->labelSlotCount = BondLabel(&root, "labelSlotCount", {-360, 20, 0});
    auto* sv = Build::At(Build::ScrollView(root, "sv_LinkSlot", 1100, 300, engine::ui::UIScrollView::Movement::Vertical, kBondDepth + 1), {0, -150, 0});
    // Six columns of 170 put 850 between the first and the last column centre, so starting at -425
    // centres the grid. The choice popup does the same with columns of 130 and a start at -325.
    p->gridLinkSlot = Build::At(Build::Grid(sv->gameObject(), "grid_LinkSlot", 170, 200, 6), {-425, 40, 0})->gameObject();
}

void BuildBondChoice(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIKnightsBondCharSelectPopup>(root, kBondChoiceDepth);
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 900, 600, 0));
    Build::At(Build::Button(root, "btn_Close", "X", p, &UIKnightsBondCharSelectPopup::OnClick_Close, 50, 50, 3),
              {420, 270, 0});
    auto* sv = Build::At(Build::ScrollView(root, "scrollView", 820, 380, engine::ui::UIScrollView::Movement::Vertical, kBondChoiceDepth + 1), {0, 30, 0});
    p->grid = Build::At(Build::Grid(sv->gameObject(), "grid", 130, 150, 6), {-325, 110, 0})->gameObject();
    // Two buttons share one place and one handler, and exactly one is shown at a time. The second
    // stands there while no unit is selected, and OnClick_Confirm then answers its tap with a hint
    // instead of a request.
    p->confirmButton = Hidden(Build::At(Build::Button(root, "btn_Confirm", qoLocalization::Get("Txt_Confirm"), p,
                                                      &UIKnightsBondCharSelectPopup::OnClick_Confirm, 220, 64, 3),
                                        {0, -240, 0})
                                  ->gameObject());
    p->notConfirmButton = Build::At(Build::Button(root, "btn_NotConfirm", qoLocalization::Get("Txt_Confirm"), p,
                                                  &UIKnightsBondCharSelectPopup::OnClick_Confirm, 220, 64, 3),
                                    {0, -240, 0})
                              ->gameObject();
}

void BuildBondLevelUp(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIKnightsBondLevelUpPopup>(root, kBondNoticeDepth);
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 600, 400, 0));
    p->cardHolder = PlacedChild(&root, "selectUnit", {0, 80, 0});
    p->labelLevel = BondLabel(&root, "labelLevel", {-100, -30, 0});
    p->labelSyncLevel = BondLabel(&root, "labelSyncLevel", {100, -30, 0});
    p->labelInfo = BondLabel(&root, "labelInfo", {0, -90, 0});
    Build::At(Build::Button(root, "btn_Ok", qoLocalization::Get("Txt_Confirm"), p,
                            &UIKnightsBondLevelUpPopup::OnClick_Close, 200, 60, 3),
              {0, -160, 0});
}

void BuildBondRelease(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIKnightsBondReleasePopup>(root, kBondNoticeDepth);
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 600, 440, 0));
    p->cardHolder = PlacedChild(&root, "selectUnit", {0, 110, 0});
    p->labelLevel = BondLabel(&root, "labelLevel", {-100, 10, 0});
    p->labelSyncLevel = BondLabel(&root, "labelSyncLevel", {100, 10, 0});
    p->labelCoolTime = BondLabel(&root, "labelCoolTime", {0, -40, 0});
    // A check box: what it does, the unit's equipment coming off with it, stands beside it.
    p->toggleEquipment = Build::At(Build::Toggle(root, "toggleEquipment", 0, true, 36, 36), {-90, -100, 0});
    if (auto* box = p->toggleEquipment->GetComponent<engine::ui::UISprite>()) box->set_spriteName("Frame_Empty");
    if (auto* mark = dynamic_cast<engine::ui::UISprite*>(p->toggleEquipment->activeSprite.get())) mark->set_spriteName("Icon_Check");
    Build::At(Build::Label(root, "label_Equipment", qoLocalization::Get("Txt_Auto_UnEquip"), 18), {10, -100, 0});
    Build::At(Build::Button(root, "btn_Cancel", qoLocalization::Get("Txt_Cancel"), p,
                            &UIKnightsBondReleasePopup::OnClick_Close, 180, 60, 3),
              {-110, -180, 0});
    Build::At(Build::Button(root, "btn_Confirm", qoLocalization::Get("Txt_Confirm"), p,
                            &UIKnightsBondReleasePopup::OnClick_Confirm, 180, 60, 3),
              {110, -180, 0});
}

// The unit card of the notices: the unit, its level and grade.
UIListItem_Ch_S_Middle* NoticeCard(engine::Ref<UIListItem_Ch_S_Middle>& card, GameObject* holder,
                                   const std::shared_ptr<qoDB::Unitinfo>& unit) {
    // The card is made once and refilled afterwards, so opening a notice again for another unit
    // doesn't stack a second card in the holder.
    if (!card) card = UIListItem_Ch_S_Middle::Make(holder, unit, false, false, false, false);
    else card->InitInfo(unit, false, false, false, false);
    return card.get();
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIKnightsBondPopup, BuildBondPopup);
TOV_UI_POPUP_TEMPLATE(UIKnightsBondCharSelectPopup, BuildBondChoice);
TOV_UI_POPUP_TEMPLATE(UIKnightsBondLevelUpPopup, BuildBondLevelUp);
TOV_UI_POPUP_TEMPLATE(UIKnightsBondReleasePopup, BuildBondRelease);

// ---- slot lists ---------------------------------------------------------------------------------

namespace KnightsBondSlots {

// Gives one slot per table row, in table order, so the result always has as many entries as the
// table. Records without a table row are left out. With rows 1 to 5, empty records for 1 and 2,
// and openSlots {1}, slot 1 stays EMPTY, 2 becomes ACTIVE, 3 is DEACTIVE, and 4 and 5 are LOCK.
std::vector<SlotPtr> BuildSyncSlots(const std::vector<::KnightsBondData>& rows, const std::vector<SlotPtr>& records,
                                    const std::set<int32_t>& openSlots) {
    std::vector<SlotPtr> out;
    bool firstMissing = true;
    for (const auto& row : rows) {
        SlotPtr record;
        for (const auto& r : records)
            if (r && r->Slot == row.slotId) {
                record = r;
                break;
            }
        if (record) {
            // An empty slot that isn't among the remembered ones is newly opened, and ACTIVE makes
            // its row play the opening. This writes to the player's own record, not to a copy, so
            // the status lasts beyond this list until something sets it again.
            if (record->Status == Status::EMPTY && !openSlots.count(record->Slot)) record->Status = Status::ACTIVE;
        } else {
            record = std::make_shared<qoDB::UserUnitLinkSlotData>();
            record->Slot = row.slotId;
            // Only the first slot the player lacks can be bought. Later ones are locked until it
            // is, which is what the toast for a tapped LOCK slot says.
            record->Status = firstMissing ? Status::DEACTIVE : Status::LOCK;
            firstMissing = false;
        }
        out.push_back(record);
    }
    return out;
}

// Slots in use come first, then empty, cooling, newly opened, buyable and locked ones. The sort is
// stable, so slots of equal status keep the order they came in. The input list is left as it was,
// but the copy points to the same records.
std::vector<SlotPtr> SortByStatus(const std::vector<SlotPtr>& slots) {
    auto rank = [](Status s) {
        switch (s) {
            case Status::USE: return 0;
            case Status::EMPTY: return 1;
            case Status::COOLTIME: return 2;
            case Status::ACTIVE: return 3;
            case Status::DEACTIVE: return 4;
            case Status::LOCK: return 5;
        }
        return 6;
    };
    std::vector<SlotPtr> out = slots;
    std::stable_sort(out.begin(), out.end(),
                     [&](const SlotPtr& a, const SlotPtr& b) { return rank(a->Status) < rank(b->Status); });
    return out;
}

// Reads the comma-separated ids that JoinSlotIds writes. An empty text gives an empty set, and
// duplicates collapse. Text that isn't a number, or one too large for an int, makes stoi throw and
// is skipped with a warning, so a damaged preference can't stop the screen from opening.
std::set<int32_t> ParseOpenSlots(const std::string& stored) {
    std::set<int32_t> out;
    std::stringstream in(stored);
    std::string piece;
    while (std::getline(in, piece, ',')) {
        try {
            size_t used = 0;
            const int v = std::stoi(piece, &used);
            // stoi stops at the first character it can't use, so the whole piece must have been
            // consumed: "3a" reads as 3 with one of two characters used and is dropped without a
            // warning.
            if (used == piece.size()) out.insert(v);
        } catch (const std::exception&) {
            Debug::LogWarning("KnightBondOpenSyncSlot: skipped \"" + piece + "\"");
        }
    }
    return out;
}

std::string JoinSlotIds(const std::vector<SlotPtr>& records) {
    std::string out;
    for (const auto& r : records)
        if (r) out += (out.empty() ? "" : ",") + std::to_string(r->Slot);
    return out;
}

// The key carries the user's id, so several accounts on one device each keep their own set of
// opened slots.
std::string OpenSlotKey(int64_t userObjectId) {
    return "KnightBondOpenSyncSlot_" + std::to_string(userObjectId);
}

// Negative puts left first. Rarity decides, then sync level, then unit id, each with the higher
// value first; zero means a tie.
int CompareUnits(const qoDB::Unitinfo& left, const qoDB::Unitinfo& right) {
    auto rarity = [](int32_t id) {
        const auto row = UnitDataBase::GetUnitMetaData(id);
        return row ? static_cast<int32_t>(row->Rarity) : 0;
    };
    // A zero on either side counts as unknown and leaves the decision to the next key. Rarities 4
    // and 3 give -1, 3 and 4 give 1, and 0 against 4 gives 0. A unit without a data row has rarity
    // 0 and is therefore compared by sync level.
    auto higherFirst = [](int32_t l, int32_t r) { return l == 0 || r == 0 || l == r ? 0 : (l > r ? -1 : 1); };
    if (const int c = higherFirst(rarity(left.UnitID), rarity(right.UnitID))) return c;
    if (const int c = higherFirst(left.SyncLevel(), right.SyncLevel())) return c;
    return higherFirst(left.UnitID, right.UnitID);
}

// Units the player can put into a slot: those above level 0 that no order or sync record names,
// best first by CompareUnits. Without tables the list is empty.
std::vector<std::shared_ptr<qoDB::Unitinfo>> Candidates() {
    std::vector<std::shared_ptr<qoDB::Unitinfo>> out;
    const qoTables* t = RPro::LT();
    if (!t) return out;
    const qoDB::KnightsBondData* bond = PlayerBond();
    // Any record naming the unit binds it, whatever that record's status. Without bond data no
    // unit counts as bound.
    auto bound = [bond](int32_t unitId) {
        if (!bond) return false;
        for (const auto* list : {&bond->OrderUnits, &bond->SyncUnits})
            for (const auto& s : *list)
                if (s && s->UnitID == unitId) return true;
        return false;
    };
    for (const auto& u : t->Units)
        if (u && u->Level > 0 && !bound(u->UnitID)) out.push_back(u);
    // Equal units keep their record order: the comparer skips keys, so it is no strict order alone.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return CompareUnits(*a, *b) < 0; });
    return out;
}

// Charges whole minutes only: 150 seconds at 2 gems a minute are 2 minutes and cost 4, while 59
// seconds cost 0. Time already past counts as zero, so the cost doesn't turn negative from it.
float CoolTimeCost(int64_t secondsLeft, float costPerMinute) {
    const int64_t minutes = secondsLeft > 0 ? secondsLeft / 60 : 0;
    return costPerMinute * static_cast<float>(minutes);
}

}  // namespace KnightsBondSlots

// ---- the slot row -------------------------------------------------------------------------------

UIListItem_KnightsBond* UIListItem_KnightsBond::Make(GameObject* parent, const std::string& name) {
    GameObject* root = Build::Child(parent, name);
    auto* row = LobbyUi::RowRoot<UIListItem_KnightsBond>(*root);
    // The slot's frame: what stands in it (a card, a "+", a lock, the cool time) is drawn within.
    auto* slot = Build::Button(root, "btn_Slot", "", row, &UIListItem_KnightsBond::OnClick_Slot, 160, 190, 1);
    if (auto* frame = slot->GetComponent<engine::ui::UISprite>()) frame->set_spriteName("Frame_Empty");
    row->goLinkSlot = Hidden(Build::Child(root, "goLinkSlot"));
    // The card is made inside the object that stands for the USE state, so hiding that object
    // hides the card and SetStatusSlot need not handle it separately.
    row->cardHolder = row->goLinkSlot;
    row->goEmptySlot = Hidden(Build::Label(root, "goEmptySlot", "+", 30)->gameObject());
    row->goCoolTimeSlot = Hidden(Build::Child(root, "goCoolTimeSlot"));
    row->labelCoolTime = BondLabel(row->goCoolTimeSlot.get(), "labelCoolTime", {0, -40, 0}, 13);  // fits the slot
    row->goLockSlot = Hidden(Build::Sprite(root, "goLockSlot", "Icon_Lock", 60, 60, 3)->gameObject());
    row->goActiveSlot = Hidden(Build::Child(root, "goActiveSlot"));
    row->goDeActiveSlot = Hidden(Build::Sprite(root, "goDeActiveSlot", "Icon_Buy", 60, 60, 3)->gameObject());
    row->goFxOpen = Hidden(Build::Child(root, "goFxOpen"));
    row->goFxChange = Hidden(Build::Child(root, "goFxChange"));
    return row;
}

// Can be called again on a live row, as RefreshRows does. The opening flag is cleared so that the
// new record may play its own opening. The unit is looked up before the redraw because
// SetStatusSlot fills the card from it; it is null for a slot without a unit.
void UIListItem_KnightsBond::Init(SlotPtr data) {
    slotData = std::move(data);
    isActiveFxOpen = false;
    chInfo = slotData ? PlayerUnit(slotData->UnitID) : nullptr;
    SetStatusSlot();
}

// Shows the one child that belongs to the status and hides the others. A row without a record is
// drawn as locked. The card is created the first time a unit is shown and refilled later.
void UIListItem_KnightsBond::SetStatusSlot() {
    const Status s = slotData ? slotData->Status : Status::LOCK;
    engine::Show(goLinkSlot, s == Status::USE);
    engine::Show(goEmptySlot, s == Status::EMPTY);
    engine::Show(goCoolTimeSlot, s == Status::COOLTIME);
    engine::Show(goLockSlot, s == Status::LOCK);
    engine::Show(goActiveSlot, s == Status::ACTIVE);
    engine::Show(goDeActiveSlot, s == Status::DEACTIVE);
    if (labelCoolTime) engine::Show(labelCoolTime->gameObject(), s == Status::COOLTIME);
    if (s == Status::COOLTIME) {
        // The running countdown is stopped before a new one starts, because a refreshed row would
        // otherwise have two of them writing the label and sending requests. On an inactive row
        // none is started and the handle stays empty.
        if (coolTime_) StopCoroutine(coolTime_);
        coolTime_ = gameObject()->activeInHierarchy() ? StartCoroutine(RemainCoolTime()) : engine::Coroutine{};
    }
    if (s == Status::USE && chInfo) {
        if (!listItemLinkSlot) {
            listItemLinkSlot = UIListItem_Ch_S_Middle::Make(cardHolder.get(), chInfo, false, false, false, false);
            if (!listItemLinkSlot) return;
            listItemLinkSlot->gameObject()->set_name("card");
            // The card lies over the slot: a tap on it is the slot's tap.
            if (GameObject* card = listItemLinkSlot->btn_Card.get())
                if (auto* b = card->GetComponent<engine::ui::UIButton>()) {
                    b->onClick.clear();
                    b->onClick.push_back({this, &UIListItem_KnightsBond::OnClick_Slot});
                }
        } else {
            listItemLinkSlot->InitInfo(chInfo, false, false, false, false);
        }
    }
}

// Whole seconds until the cool time ends, with the fraction dropped. The value goes negative once
// the end has passed, so users of it clamp it or test for zero and below.
int64_t UIListItem_KnightsBond::SecondsLeft() const {
    if (!slotData) return 0;
    return static_cast<int64_t>((slotData->CoolTime - CFunc::Now()).TotalSeconds());
}

// Rewrites the label about once a second, first at once so that the row doesn't start with an
// empty text. The time left is computed from the clock on each turn rather than counted down, so
// late wake-ups add no drift. At zero it asks for fresh bond data once and ends; a slot that has
// left the cool time meanwhile sends nothing.
engine::Routine UIListItem_KnightsBond::RemainCoolTime() {
    int64_t left = SecondsLeft();
    for (;;) {
        engine::ui::SetText(labelCoolTime,
                            qoLocalization::Format("Txt_Ui_Cooltime", CFunc::TimeString_TotalSecond_ColonForm(
                                                                          std::max<int64_t>(left, 0), false, false)));
        if (left <= 0) {
            // The server answers the slot's new state; the row is drawn again from it.
            if (slotData && slotData->Status == Status::COOLTIME)
                if (SocketManager* socket = LobbyNavigation::Socket()) KnightsBondRequests::SendKBInfo(*socket);
            co_return;
        }
        co_await engine::WaitForSeconds{1.0};
        left = SecondsLeft();
    }
}

// Schedules the opening of a newly opened slot, delayed by its index so that several open one
// after another. Rows in another status, already opened or not active on screen ignore the call.
void UIListItem_KnightsBond::FxActive(int32_t index) {
    if (!slotData || slotData->Status != Status::ACTIVE || isActiveFxOpen) return;
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(FxAfter(kBondFxStep * static_cast<float>(index)));
}

engine::Routine UIListItem_KnightsBond::FxAfter(float delay) {
    co_await engine::WaitForSeconds{delay};
    ActiveSlot();
}

// The record becomes EMPTY at once, while the row keeps its old look for another half second until
// StatusAfter redraws it. A tap in between already opens the unit choice, since OnClick_Slot goes
// by the record. The flag keeps a second opening from starting.
void UIListItem_KnightsBond::ActiveSlot() {
    isActiveFxOpen = true;
    engine::Show(goFxOpen, true);
    if (slotData) slotData->Status = Status::EMPTY;
    StartCoroutine(StatusAfter(kBondFxSettle));
}

engine::Routine UIListItem_KnightsBond::StatusAfter(float delay) {
    co_await engine::WaitForSeconds{delay};
    SetStatusSlot();
}

// Stops the countdown and any opening still waiting. The handle is cleared with them so that
// SetStatusSlot doesn't later try to stop a routine that has already ended.
void UIListItem_KnightsBond::OnDisable() {
    StopAllCoroutines();
    coolTime_ = {};
}

// Acts on the record's status at the moment of the tap. The slot number is copied first and the
// notice callbacks capture only that copy, not the row: SetLinkSlots may destroy the row while a
// notice is still open.
void UIListItem_KnightsBond::OnClick_Slot() {
    if (!slotData) return;
    const int32_t slot = slotData->Slot;
    switch (slotData->Status) {
        case Status::EMPTY: UIKnightsBondCharSelectPopup::Open(slot); return;
        case Status::USE: UIKnightsBondReleasePopup::Open(slot, chInfo); return;
        case Status::COOLTIME: {
            if (!KnightsBondDataBase::I().GetKnightBondData(slot)) return;
            const float perMinute =
                ConfigDataBase::HasInstance() ? ConfigDataBase::I().GetConfigData("knightsBondcooldownRemovalCost") : 0.0f;
            // The cost is worked out at the tap and stays as shown while the notice is open. With
            // 600 seconds left and 1.5 gems a minute it is 15. The request itself carries the
            // slot, not the price.
            const float cost = KnightsBondSlots::CoolTimeCost(SecondsLeft(), perMinute);
            UICommon2Popup::InitUI(
                [slot] {
                    if (SocketManager* socket = LobbyNavigation::Socket()) KnightsBondRequests::SendKBUnLockSlot(*socket, slot);
                },
                qoLocalization::Get("Txt_Title_Notice"), qoLocalization::Format("Txt_Ui_Msg_Remove_Cooltime", cost),
                EUtil::CurrencyType::Gem, static_cast<int32_t>(cost), nullptr);
            return;
        }
        case Status::LOCK: BondToast("Txt_Ui_Msg_Unlock_Previous_Slot"); return;
        case Status::DEACTIVE: {
            const auto row = KnightsBondDataBase::I().GetKnightBondData(slot);
            if (!row) return;
            // Only the tower stage condition has a text of its own, built from the stage value and
            // the price. For other conditions the notice shows just the title and the price.
            const std::string text =
                row->unlockCondition == KnightBondUnLock::TowerOfOrdealsStageClear
                    ? qoLocalization::Format("Txt_Ui_Msg_Bond_Of_Knight_Unlock_Slot", row->unlockConditionValue, row->price)
                    : std::string();
            UICommon2Popup::InitUI(
                [slot] {
                    if (SocketManager* socket = LobbyNavigation::Socket()) KnightsBondRequests::SendKBBuySlot(*socket, slot);
                },
                qoLocalization::Get("Txt_Title_Notice"), text, static_cast<EUtil::CurrencyType>(row->priceType),
                row->price, nullptr);
            return;
        }
        case Status::ACTIVE: return;
    }
}

// ---- the main screen ----------------------------------------------------------------------------

void UIKnightsBondPopup::Open() {
    SetActive(true);
}

void UIKnightsBondPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    Initialize();
}

void UIKnightsBondPopup::OnDestroyAfter() {
    for (auto& slot : orderSlots)
        if (slot.goSlot) engine::Object::DestroyImmediate(slot.goSlot.get());
}

// The order matters. The remembered slots must be loaded before SetUpScrollView, which compares
// the records with them; sorting needs the list built there, and the rows need the sorted list.
// Saving comes last, since it overwrites what the comparison used.
void UIKnightsBondPopup::Initialize() {
    knightsBondDatas = KnightsBondDataBase::I().GetKnightBondDataList(kBondSlotType);
    NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::Manage_TouchNewKnightsBond, -1);
    LoadOpenSlots();
    SetOrderSlots();
    SetCounts();
    SetUpScrollView();
    SetSortList();
    SetLinkSlots();
    SetCurrencyInfo();
    SaveData();
    // Set last, because the toggles report their state while they start and
    // OnValueChangeTotalToggle must ignore them until the first list stands.
    initialized_ = true;
}

void UIKnightsBondPopup::LoadOpenSlots() {
    const qoTables* t = RPro::LT();
    const int64_t id = t && t->Userinfo ? t->Userinfo->ObjectID : 0;
    openSlots = KnightsBondSlots::ParseOpenSlots(engine::PlayerPrefs::GetString(KnightsBondSlots::OpenSlotKey(id)));
}

// Remembers every slot the player has a record for, so that its opening plays only once. If "1,2"
// was stored and slot 3 has appeared, "1,2,3" is written and slot 3 is no longer new at the next
// load. Without records the key is removed.
void UIKnightsBondPopup::SaveData() {
    const qoTables* t = RPro::LT();
    const int64_t id = t && t->Userinfo ? t->Userinfo->ObjectID : 0;
    const qoDB::KnightsBondData* bond = PlayerBond();
    const std::string key = KnightsBondSlots::OpenSlotKey(id);
    const std::string ids = bond ? KnightsBondSlots::JoinSlotIds(bond->SyncUnits) : std::string();
    if (ids.empty()) engine::PlayerPrefs::DeleteKey(key);
    else engine::PlayerPrefs::SetString(key, ids);
}

void UIKnightsBondPopup::OrderSlot::SetCallBackEvent(engine::ui::EventDelegate callback) const {
    if (auto* button = goSpine ? goSpine->GetComponent<engine::ui::UIButton>() : nullptr)
        button->onClick.push_back(std::move(callback));
}

// Redraws the figures from the order records. Positions beyond the player's slot count are hidden.
// A position without a record keeps its frame but hides the figure button, and an empty one shows
// the button without figure or level. In these cases unitId stays 0, which makes OnClick_Unit
// ignore the position.
void UIKnightsBondPopup::SetOrderSlots() {
    const qoDB::KnightsBondData* bond = PlayerBond();
    for (size_t i = 0; i < orderSlots.size(); ++i) {
        OrderSlot& slot = orderSlots[i];
        slot.unitId = 0;
        engine::Show(slot.goSlot, false);
        if (!bond || static_cast<int32_t>(i) >= bond->OrderSlotCount) continue;
        engine::Show(slot.goSlot, true);
        // Record slots count from 1 and positions from 0, so position 0 takes the record with slot
        // 1. If several records match, the last one wins.
        SlotPtr record;
        for (const auto& r : bond->OrderUnits)
            if (r && r->Slot == static_cast<int32_t>(i) + 1) record = r;
        if (!record) {
            engine::Show(slot.goSpine, false);
            continue;
        }
        engine::Show(slot.goSpine, true);
        // The old figure goes before a new one is added, or the two would stand in each other.
        // DestroyImmediate shortens the child list at once, so the loop runs from the end to keep
        // the remaining indexes valid. The slot grid and the unit choice are emptied the same way.
        if (GameObject* pos = slot.trSpinePos.get())
            for (int32_t c = pos->transform()->childCount() - 1; c >= 0; --c)
                engine::Object::DestroyImmediate(pos->transform()->GetChild(c)->gameObject());
        if (record->Status == Status::EMPTY) {
            if (slot.labelLevel) engine::Show(slot.labelLevel->gameObject(), false);
            continue;
        }
        if (slot.labelLevel) engine::Show(slot.labelLevel->gameObject(), true);
        if (engine::ui::UILabel* l = slot.labelLevel.get()) {
            l->set_text(qoLocalization::Format("Txt_Ui_Lv_Value", record->Level));
            // Green marks units whose level equals the bond's sync level; the others are white.
            l->set_color(record->Level == bond->SyncLevel ? engine::Color(60 / 255.0f, 1.0f, 0.0f, 1.0f)
                                                          : engine::Color::white());
        }
        slot.unitId = record->UnitID;
        GameObject* model = UnitModels::GetSkeletonMesh_(record->UnitID, slot.trSpinePos.get(), true, false, false, true,
                                                         false, false, -1);
        if (!model) continue;
        if (CharClick* click = slot.charClick.get()) {
            click->UnitID = record->UnitID;
            click->objSpine = model;
        }
        // Each position gets its own order, 92 to 94, so neighbouring figures don't share one.
        UnitModels::SetSkeletonOrderlayer(model, static_cast<int32_t>(i) + 92, "UIPartice");
        if (auto* preset = model->GetComponentInChildren<InitSetting>(true)) preset->SetUI(EUtil::RTexturePosType::UIKnightBond);
        UnitModels::SetCharHaveColor(model);
        UIFigureView::Show(model, kBondFigureHeight);
    }
}

// Counts the units in the sync slots by job and rarity and prepares the filter captions. The
// counters are indexed by the enum value with index 0 unused, while the caption lists start at 0:
// job 1 has its text in jobTexts_[0].
void UIKnightsBondPopup::SetCounts() {
    int32_t total = 0, jobs[6] = {}, rarities[5] = {};
    if (const qoDB::KnightsBondData* bond = PlayerBond())
        for (const auto& s : bond->SyncUnits) {
            if (!s || s->UnitID <= 0) continue;
            ++total;
            const auto row = UnitDataBase::GetUnitMetaData(s->UnitID);
            if (!row) continue;
            const int32_t job = static_cast<int32_t>(row->JobType), rarity = static_cast<int32_t>(row->Rarity);
            // The bounds keep an enum value outside the filters from writing past the arrays. Such
            // a unit, like one without a data row, still counts in the total.
            if (job >= 1 && job <= 5) ++jobs[job];
            if (rarity >= 1 && rarity <= 4) ++rarities[rarity];
        }
    auto text = [](const std::string& name, int32_t n) {
        return name + "\n(" + std::to_string(n) + "/" + std::to_string(n) + ")";
    };
    allText_ = text(qoLocalization::Get("Txt_All"), total);
    jobTexts_.clear();
    rarityTexts_.clear();
    for (int32_t j = 1; j <= 5; ++j)
        jobTexts_.push_back(text(CFunc::GetJobString(static_cast<EUtil::UnitJobType>(j)), jobs[j]));
    for (int32_t r = 1; r <= 4; ++r)
        rarityTexts_.push_back(text(UnitFormulas::GetRarityStringColor(static_cast<EUtil::Rarity>(r)), rarities[r]));
    engine::ui::SetText(labelAll, allText_);
    for (size_t j = 0; j < labelJob.size() && j < jobTexts_.size(); ++j) engine::ui::SetText(labelJob[j], jobTexts_[j]);
    for (size_t r = 0; r < labelRarity.size() && r < rarityTexts_.size(); ++r)
        engine::ui::SetText(labelRarity[r], rarityTexts_[r]);
}

// The index counts from 0 within its own list and is ignored for All. An index out of range gives
// an empty text.
std::string UIKnightsBondPopup::FilterText(FilterKey key, int32_t index) const {
    if (key == All) return allText_;
    const auto& list = key == Job ? jobTexts_ : rarityTexts_;
    return index >= 0 && index < static_cast<int32_t>(list.size()) ? list[index] : std::string();
}

// Returns the chosen job and rarity as enum values, with 0 for none. The third job toggle gives
// {3, 0} and the second rarity toggle {0, 2}. The "all" toggle isn't read: it shows as {0, 0}.
std::pair<int32_t, int32_t> UIKnightsBondPopup::ChosenFilter() const {
    int32_t job = 0, rarity = 0;
    for (size_t j = 0; j < toggleJob.size(); ++j)
        if (toggleJob[j] && toggleJob[j]->value()) job = static_cast<int32_t>(j) + 1;
    for (size_t r = 0; r < toggleRarity.size(); ++r)
        if (toggleRarity[r] && toggleRarity[r]->value()) rarity = static_cast<int32_t>(r) + 1;
    return {job, rarity};
}

// Rebuilds the lists for the current filter. It stores the choice in filter_, which
// OnValueChangeTotalToggle compares with to recognise a real change. syncSlots is filled under
// every filter, and syncUnits only when a job or rarity is chosen; isAll tells the other methods
// which of the two is drawn.
void UIKnightsBondPopup::SetUpScrollView() {
    const auto [job, rarity] = ChosenFilter();
    filter_ = {job, rarity};
    isAll = job == 0 && rarity == 0;
    syncSlots.clear();
    syncUnits.clear();
    const qoDB::KnightsBondData* bond = PlayerBond();
    syncSlots = KnightsBondSlots::BuildSyncSlots(knightsBondDatas, bond ? bond->SyncUnits : std::vector<SlotPtr>{},
                                                 openSlots);
    if (isAll) return;
    for (const auto& s : syncSlots) {
        if (s->UnitID <= 0 || s->Status != Status::USE) continue;
        const auto row = UnitDataBase::GetUnitMetaData(s->UnitID);
        if (!row) continue;
        // The slot stays when either value matches, since only one of them is chosen at a time:
        // with {3, 0} a unit of job 3 stays whatever its rarity.
        if (static_cast<int32_t>(row->JobType) != job && static_cast<int32_t>(row->Rarity) != rarity) continue;
        const bool known = std::any_of(syncUnits.begin(), syncUnits.end(),
                                       [&](const SlotPtr& u) { return u->UnitID == s->UnitID; });
        if (known) {
            Debug::Log("UnitWrong, ID " + std::to_string(s->UnitID), DLogType::Log);
            continue;
        }
        syncUnits.push_back(s);
    }
}

// Sorts the full list by status and remembers the resulting slot order in tempSort. A filtered
// list keeps the table order and leaves the remembered order alone.
void UIKnightsBondPopup::SetSortList() {
    if (!isAll) return;
    syncSlots = KnightsBondSlots::SortByStatus(syncSlots);
    tempSort.clear();
    for (const auto& s : syncSlots) tempSort.push_back(s->Slot);
}

// Puts a rebuilt list back into the remembered order instead of sorting again, so a slot doesn't
// jump when its status changes. With an order of 3, 1, 2, slot 3 stays first even after it goes
// from USE to COOLTIME. No slot gets lost, because both lists come from the same table rows loaded
// in Initialize.
void UIKnightsBondPopup::SetSortRefreshList() {
    if (!isAll) return;
    if (tempSort.empty()) return SetSortList();
    std::vector<SlotPtr> ordered;
    for (int32_t id : tempSort)
        for (const auto& s : syncSlots)
            if (s->Slot == id) ordered.push_back(s);
    syncSlots = std::move(ordered);
}

// Destroys all rows and makes new ones. rows_ is cleared along with them, since it would otherwise
// point to destroyed rows, and is filled in list order: RefreshRows relies on row i showing entry
// i. The grid is laid out once at the end, when all rows exist.
void UIKnightsBondPopup::SetLinkSlots() {
    fxIndex = 0;
    GameObject* grid = gridLinkSlot.get();
    if (!grid) return;
    for (int32_t i = grid->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(grid->transform()->GetChild(i)->gameObject());
    rows_.clear();
    const auto& list = isAll ? syncSlots : syncUnits;
    for (size_t i = 0; i < list.size(); ++i) {
        UIListItem_KnightsBond* row = UIListItem_KnightsBond::Make(grid, "Slot_" + std::to_string(list[i]->Slot));
        rows_.push_back(row);
        row->Init(list[i]);
        if (isAll) {
            // Only newly opened slots advance the index, so they open at 0.25 s, 0.5 s and so on,
            // however many other slots lie between them.
            if (list[i]->Status == Status::ACTIVE) row->FxActive(++fxIndex);
        } else {
            row->FxActive(static_cast<int32_t>(i));
        }
    }
    if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
}

// Updates the rows in place, which keeps them and their cards alive. If the number of entries
// differs, rows and entries no longer pair up and everything is built again.
void UIKnightsBondPopup::RefreshRows() {
    const auto& list = isAll ? syncSlots : syncUnits;
    if (list.size() != rows_.size()) return SetLinkSlots();
    for (size_t i = 0; i < list.size(); ++i) {
        // A row still waiting to open the same record is left alone, because Init would clear its
        // opening flag and redraw it in the middle of that wait.
        if (rows_[i]->SlotData() == list[i] && list[i]->Status == Status::ACTIVE) continue;
        rows_[i]->Init(list[i]);
    }
}

void UIKnightsBondPopup::SetCurrencyInfo() {
    const qoTables* t = RPro::LT();
    engine::ui::SetText(labelGem,
                        CFunc::T(t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem) : 0, true));
    const qoDB::KnightsBondData* bond = PlayerBond();
    engine::ui::SetText(labelSlotCount, std::to_string(bond ? bond->SyncSlotCount : 0) + "/" +
                                            std::to_string(bond ? bond->MaxSlotCount : 0));
}

void UIKnightsBondPopup::OnValueChangeTotalToggle() {
    // The group reports each toggle it switches and the toggles report their first state when they
    // start: only a new choice redraws (and ends the opening state of new slots).
    if (!gridLinkSlot || !initialized_ || ChosenFilter() == filter_) return;
    SetUpScrollView();
    // This has to follow SetUpScrollView. openSlots still holds the set from before the new slots
    // were saved, so the rebuild turns their EMPTY records back to ACTIVE, and clearing them
    // earlier would be undone. With no ACTIVE slot left, SetLinkSlots plays no opening on a filter
    // change.
    for (const auto& s : syncSlots)
        if (s->Status == Status::ACTIVE) s->Status = Status::EMPTY;
    SetSortRefreshList();
    SetLinkSlots();
}

// Brings the open screen up to date with the player's records. The remembered slots are read again
// first, so that only slots added since the last save count as new, and are saved again at the
// end. The row order is kept, and the order positions aren't redrawn here.
void UIKnightsBondPopup::UpdateLinkSlot() {
    LoadOpenSlots();
    SetCounts();
    SetUpScrollView();
    SetCurrencyInfo();
    SetSortRefreshList();
    RefreshRows();
    SaveData();
}

void UIKnightsBondPopup::OnClick_Unit(int32_t position) {
    if (position < 0 || position >= static_cast<int32_t>(orderSlots.size()) || orderSlots[position].unitId == 0) return;
    const OrderSlot& slot = orderSlots[position];
    if (SoundManager* sound = Managers::CurrentSound()) sound->PlayVoice(slot.unitId, qoVoiceSound.get(), false, true);
    if (CharClick* click = slot.charClick.get()) click->ChangeChEmotion("touch");
}

void UIKnightsBondPopup::OnClick_Info() {
    UIOutsideInfoPopup::Open(EUtil::UserContents::KnightsBond);
}

void UIKnightsBondPopup::OnClick_SortClose() {
    engine::Show(popupList, false);
}

void UIKnightsBondPopup::OnClick_SortOpen() {
    engine::Show(popupList, true);
}

void UIKnightsBondPopup::OnClick_Close() {
    Close();
}

// ---- choosing a unit ----------------------------------------------------------------------------

void UIKnightsBondCharSelectPopup::Open(int32_t slotId) {
    SetActive(true);
    if (UIKnightsBondCharSelectPopup* p = GetInst()) p->Initialize(slotId);
}

// Starts a fresh choice for the slot: the selection is dropped before the old cards are destroyed,
// so it can't point to one of them. The cards take their order from Candidates. The confirm button
// changes back to the one for no selection.
void UIKnightsBondCharSelectPopup::Initialize(int32_t slotId) {
    syncSlotId = slotId;
    selectUnit = nullptr;
    unitinfos = KnightsBondSlots::Candidates();
    GameObject* g = grid.get();
    if (!g) return;
    for (int32_t i = g->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(g->transform()->GetChild(i)->gameObject());
    cards_.clear();
    for (const auto& unit : unitinfos) {
        UIListItem_Ch_S_Middle* card = UIListItem_Ch_S_Middle::Make(g, unit, false, false, false, false);
        if (!card) continue;
        card->gameObject()->set_name(std::to_string(unit->UnitID));
        if (card->btn_Card)
            if (auto* b = card->btn_Card->GetComponent<engine::ui::UIButton>()) {
                // The callback captures the unit id rather than the card, and OnClick_Unit finds
                // the card among those currently shown.
                const int32_t id = unit->UnitID;
                b->onClick.clear();
                b->onClick.push_back({this, [this, id] { OnClick_Unit(id); }});
            }
        cards_.push_back(card);
    }
    if (auto* gr = g->GetComponent<engine::ui::UIGrid>()) gr->Reposition();
    engine::Show(confirmButton, false);
    engine::Show(notConfirmButton, true);
}

int32_t UIKnightsBondCharSelectPopup::SelectedUnit() const {
    return selectUnit ? selectUnit->UnitID() : 0;
}

// Keeps at most one card selected. The old mark is always removed first; a second tap on the same
// card then ends with no selection, and any other card becomes the new one. The confirm buttons
// change with it.
void UIKnightsBondCharSelectPopup::OnClick_Unit(int32_t unitId) {
    UIListItem_Ch_S_Middle* card = nullptr;
    for (auto* c : cards_)
        if (c->UnitID() == unitId) card = c;
    if (!card) return;
    if (selectUnit) {
        selectUnit->SelectItem(false);
        selectUnit->SelectCheck(false);
    }
    if (card == selectUnit) {
        selectUnit = nullptr;
        engine::Show(confirmButton, false);
        engine::Show(notConfirmButton, true);
        return;
    }
    selectUnit = card;
    card->SelectItem(true);
    card->SelectCheck(true);
    engine::Show(confirmButton, true);
    engine::Show(notConfirmButton, false);
}

// Only sends the request. The popup stays open with its selection, which SetSlotAfter needs when
// it is called by name to finish the step.
void UIKnightsBondCharSelectPopup::OnClick_Confirm() {
    if (!selectUnit) return BondToast("Txt_Msg_Select_Knight_Register");
    if (SocketManager* socket = LobbyNavigation::Socket())
        KnightsBondRequests::SendKBSetSlot(*socket, syncSlotId, selectUnit->UnitID());
}

// Shows the level notice for the chosen unit and closes the choice. The unit is read again from
// the player's tables, and before Close, because the selection is a card of this popup.
void UIKnightsBondCharSelectPopup::SetSlotAfter() {
    std::shared_ptr<qoDB::Unitinfo> unit = selectUnit ? PlayerUnit(selectUnit->UnitID()) : nullptr;
    if (unit) UIKnightsBondLevelUpPopup::Open(unit);
    Close();
}

void UIKnightsBondCharSelectPopup::OnClick_Close() {
    Close();
}

// ---- the level notice and the release -----------------------------------------------------------

void UIKnightsBondLevelUpPopup::Open(std::shared_ptr<qoDB::Unitinfo> chInfo) {
    SetActive(true);
    if (UIKnightsBondLevelUpPopup* p = GetInst()) p->Initialize(std::move(chInfo));
}

// Shows the unit's own level beside its sync level. A null unit leaves the texts and card as they
// were; a unit without a data row gets the message with an empty name.
void UIKnightsBondLevelUpPopup::Initialize(std::shared_ptr<qoDB::Unitinfo> chInfo) {
    if (!chInfo) return;
    engine::ui::SetText(labelLevel, BondLevelText(chInfo->Level));
    engine::ui::SetText(labelSyncLevel, BondLevelText(chInfo->SyncLevel()));
    const auto row = UnitDataBase::GetUnitMetaData(chInfo->UnitID);
    engine::ui::SetText(labelInfo, qoLocalization::Format("Txt_Ui_Msg_Level_Increase",
                                                          row ? qoLocalization::Get(row->NameID) : std::string()));
    NoticeCard(selectUnit, cardHolder.get(), chInfo);
}

void UIKnightsBondLevelUpPopup::OnClick_Close() {
    Close();
}

void UIKnightsBondReleasePopup::Open(int32_t slotId, std::shared_ptr<qoDB::Unitinfo> chInfo) {
    SetActive(true);
    if (UIKnightsBondReleasePopup* p = GetInst()) p->Initialize(slotId, std::move(chInfo));
}

// The slot is stored before the check for a unit, so confirming still releases the right slot when
// the unit isn't known. The equipment box is ticked again on each opening, whatever was chosen
// last time.
void UIKnightsBondReleasePopup::Initialize(int32_t slotId, std::shared_ptr<qoDB::Unitinfo> chInfo) {
    syncSlotId = slotId;
    unitInfo = std::move(chInfo);
    if (toggleEquipment) toggleEquipment->Set(true, false);
    // The setting is in minutes and the text takes seconds: 1.5 becomes 90. Without the config the
    // notice shows a time of zero.
    const float minutes =
        ConfigDataBase::HasInstance() ? ConfigDataBase::I().GetConfigData("knightsBondslotCooldownTime") : 0.0f;
    engine::ui::SetText(labelCoolTime,
                        qoLocalization::Format("Txt_Ui_Msg_Leave_Bond_Slot_Desc",
                                               CFunc::TimeString_StaminaTime(static_cast<int64_t>(minutes * 60.0f))));
    if (!unitInfo) return;
    engine::ui::SetText(labelSyncLevel, BondLevelText(unitInfo->SyncLevel()));
    engine::ui::SetText(labelLevel, BondLevelText(unitInfo->Level));
    NoticeCard(selectUnit, cardHolder.get(), unitInfo);
}

// Sends the release first and then, if the box is ticked and the unit is known, one request that
// takes off what the unit wears in the four equipment places. The popup isn't closed here; that
// comes through its own call by name.
void UIKnightsBondReleasePopup::OnClick_Confirm() {
    SocketManager* socket = LobbyNavigation::Socket();
    if (!socket) return;
    const int32_t unitId = unitInfo ? unitInfo->UnitID : 0;
    KnightsBondRequests::SendKBUnSetSlot(*socket, syncSlotId, unitId);
    if (!toggleEquipment || !toggleEquipment->value() || unitId == 0) return;
    using ET = EUtil::EquipmentType;
    EconomyRequests::EquipInfos places;
    for (ET type : {ET::Attack, ET::Defense, ET::Accessory1, ET::Accessory2})
        if (auto worn = UnitStat::GetUnitEquipment(type, unitId))
            places.emplace_back(EconomyRequests::SendEquipInfo(worn->ID, worn->EquipmentID, unitId, false, 0, false));
    // A unit that wears nothing leaves the list empty, and then no equipment request goes out.
    if (!places.empty()) EconomyRequests::SendSetEquip(*socket, places);
}

void UIKnightsBondReleasePopup::OnClick_Close() {
    Close();
}

// ---- calls by name ------------------------------------------------------------------------------

TOV_CONTENT_SCREEN("UIKnightsBondPopup", [] { return UIKnightsBondPopup::GetActive(); });
TOV_CONTENT_CALL("UIKnightsBondPopup.Open", [](const SocketJSONObject::Ptr&) { UIKnightsBondPopup::Open(); });
// The popup is touched only while it is active, so a call that arrives after the player has left
// the screen does nothing. The two calls below follow the same rule.
TOV_CONTENT_CALL("UIKnightsBondPopup.UpdateLinkSlot", [](const SocketJSONObject::Ptr&) {
    if (UIKnightsBondPopup::GetActive()) UIKnightsBondPopup::GetInst()->UpdateLinkSlot();
});
TOV_CONTENT_SCREEN("UIKnightsBondCharSelectPopup", [] { return UIKnightsBondCharSelectPopup::GetActive(); });
TOV_CONTENT_CALL("UIKnightsBondCharSelectPopup.SetSlotAfter", [](const SocketJSONObject::Ptr&) {
    if (UIKnightsBondCharSelectPopup::GetActive()) UIKnightsBondCharSelectPopup::GetInst()->SetSlotAfter();
});
TOV_CONTENT_SCREEN("UIKnightsBondReleasePopup", [] { return UIKnightsBondReleasePopup::GetActive(); });
TOV_CONTENT_CALL("UIKnightsBondReleasePopup.Close", [](const SocketJSONObject::Ptr&) {
    if (UIKnightsBondReleasePopup::GetActive()) UIKnightsBondReleasePopup::GetInst()->Close();
});
