/*
 * Shows one dispatch in detail: the player picks units for it, starts it, then watches it run,
 * pays to finish it early, cancels it or takes its rewards. SetInfo is the entry point: it takes
 * the dispatch record, sorts the owned units and builds the slots and cards. From then on
 * sendUnitList is the shared selection, which the slots show in order, the cards show as checks,
 * and the unit count, chance class and start buttons are worked out from. Whether the dispatch is
 * ready, running or complete is asked anew from the record each time, not stored here. The request
 * handlers only send the dispatch's id, and the units for a start, leaving the panel's own data as
 * it is.
 */
#include "screens/pve/UIDispatchDetail.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>

#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "data/ConfigDataBase.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "flow/Managers.h"
#include "net/DispatchRequests.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/inventory/InventoryChecks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/pve/PveUi.h"
#include "screens/pve/UIDispatch.h"
#include "sound/SoundManager.h"
#include "sound/qoPlaySound.h"
#include "state/DispatchRecords.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "ui/framework/UICommon2Popup.h"
#include "net/SocketHooks.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/figure/UnitFigure.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/widgets/UnitModels.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using AdventureUi::SetText;
using AdventureUi::Show;
using AdventureUi::Toast;
using DispatchUi::State;

namespace {

// Makes an empty child to hang parts on or to switch as a group; it starts hidden when active is
// false, as the effect objects do.
GameObject* DetailObj(GameObject* parent, const char* name, bool active = true) {
    GameObject* go = Build::Child(parent, name);
    go->SetActive(active);
    return go;
}

// The slot model's height on the panel.
constexpr float kSlotModelHeight = 140.0f;

// The unit's model path: its worn costume's mesh, without the "Sp_" of the spine models.
std::string SlotModelPath(int32_t unitId) {
    std::string path = UnitModels::GetCostumeUnitMeshPath(unitId, false, false, true, false, -1);
    // Searching from the start again after each removal takes out every occurrence, so "Sp_A_Sp_B"
    // becomes "A_B".
    for (size_t at = path.find("Sp_"); at != std::string::npos; at = path.find("Sp_")) path.erase(at, 3);
    return path;
}

// The result is tested for null before each request below, so without a socket a click sends
// nothing.
SocketManager* DetailSocket() {
    return LobbyNavigation::Socket();
}

}  // namespace

// ---- character slot -------------------------------------------------------------------------------------

UIListItem_DispatchChar* UIListItem_DispatchChar::Make(GameObject* parent, UIDispatchDetail* owner, int32_t index) {
    auto* button = Build::Button(parent, "ListItem_DispatchChar_0" + std::to_string(index), "", 100, 160, 4);
    button->GetComponent<engine::ui::UISprite>()->set_spriteName("Frame_Empty");
    GameObject* go = button->gameObject();
    go->transform()->set_localPosition(Vector3(0, 0, 0));
    go->transform()->set_localScale(Vector3(1, 1, 1));
    auto* slot = go->AddComponent<UIListItem_DispatchChar>();
    slot->owner = owner;
    slot->tr_CharPos = DetailObj(go, "tr_CharPos");
    // The unit stands on the frame's lower part.
    slot->tr_CharPos->transform()->set_localPosition(Vector3(0, -70, 0));
    slot->fx_Dust = DetailObj(go, "fx_Dust", false);
    slot->spr_Portrait = Build::Sprite(go, "spr_Portrait", "", 90, 90, 5);
    go->GetComponent<engine::ui::UIButton>()->onClick.push_back({slot, &UIListItem_DispatchChar::OnClick_Item});
    // Clear brings the new slot to its empty state, with portrait and dust hidden, so a slot
    // without a unit needs no further set-up.
    slot->Clear();
    return slot;
}

// Empties the slot and makes it ignore clicks, since OnClick_Item returns on unit 0. The pending
// load is stopped first; otherwise it would still put a model into the emptied slot at the end of
// the frame.
void UIListItem_DispatchChar::Clear() {
    if (loadProc) StopCoroutine(loadProc);
    loadProc = {};
    if (obj_Mesh3d) engine::Object::DestroyImmediate(obj_Mesh3d.get());
    obj_Mesh3d = nullptr;
    szPath.clear();
    unitId = 0;
    walkingOut = false;
    Show(fx_Dust.get(), false);
    if (spr_Portrait) spr_Portrait->gameObject()->SetActive(false);
}

// Puts a unit in the slot, standing or walking. The portrait shows at once and the model follows
// at the end of the frame through SetSDCharactor. An id of 0 or less is ignored and leaves the
// slot as it was; emptying is done by Clear.
void UIListItem_DispatchChar::SetUnit(int32_t _unitId, bool isProgress) {
    if (_unitId <= 0) return;
    unitId = _unitId;
    szPath = SlotModelPath(_unitId);
    // The model is redrawn in the look asked for, also when the slot keeps its unit.
    if (loadProc) StopCoroutine(loadProc);
    // The old model goes only after its load is stopped, so two calls in one frame leave one
    // model, that of the later call.
    if (obj_Mesh3d) engine::Object::DestroyImmediate(obj_Mesh3d.get());
    obj_Mesh3d = nullptr;
    walkingOut = isProgress;
    if (engine::ui::UISprite* portrait = spr_Portrait.get()) {
        portrait->set_spriteName(UnitFormulas::GetPortraitIconName(_unitId, false));
        portrait->gameObject()->SetActive(true);
    }
    Show(fx_Dust.get(), false);
    loadProc = StartCoroutine(SetSDCharactor(szPath, isProgress));
}

// Loads and places the model one step after SetUnit. The path comes by value because the coroutine
// outlives the call, and szPath may be changed or cleared while it waits.
engine::Routine UIListItem_DispatchChar::SetSDCharactor(std::string path, bool isProgress) {
    co_await engine::WaitForEndOfFrame{};
    GameObject* pos = tr_CharPos.get();
    // The stand is looked up after the wait, as it may be gone by the end of the frame.
    if (!pos) co_return;
    // Without the model in the bundles (logged) a plain object of its name holds the stand, so
    // the slot still says what it shows.
    GameObject* model = path.empty() ? nullptr : UnitModels::GetUnitMesh_(path, pos);
    if (!model) model = Build::Child(pos, path.empty() ? "Unit_" + std::to_string(unitId) : path);
    model->transform()->set_localPosition(Vector3(0, 0, 0));
    // The model keeps its own scale and turns with its stand.
    model->transform()->set_localRotation(engine::Quaternion::identity());
    // The turn goes on the stand, not on the model, whose own rotation was just reset: 240 degrees
    // for a unit under way, 120 for one that waits.
    pos->transform()->set_localEulerAngles(Vector3(0, isProgress ? 240.0f : 120.0f, 0));
    CFunc::ChangeLayerAllChild(model, 3, false, false);  // the model layer
    // A drawn model stands in the portrait's place.
    if (UIFigureView::Show(model, kSlotModelHeight) && spr_Portrait) spr_Portrait->gameObject()->SetActive(false);
    // There is no wait between making the model and storing it here, so stopping loadProc can't
    // leave behind a model that obj_Mesh3d doesn't know of.
    obj_Mesh3d = model;
    if (isProgress) {
        if (auto* figure = model->GetComponentInChildren<Figure::UnitFigure>(true)) figure->Play(path + "_go");
        Show(fx_Dust.get(), true);
    }
    // Marks the load as done, so that a later SetUnit or Clear has no finished coroutine to stop.
    loadProc = {};
}

// A click on a filled slot takes its unit out again, but only before the start: once the dispatch
// runs or is complete its units are fixed. The card's check is cleared here because RemoveSendUnit
// touches only the list, the slots and the buttons; SetDetailInfo then brings the count and the
// chance class up to date.
void UIListItem_DispatchChar::OnClick_Item() {
    UIDispatchDetail* d = owner.get();
    if (!d || unitId == 0 || d->IsProgress() || d->IsComplete()) return;
    const int32_t id = unitId;
    if (UIListItem_Ch_S_Middle* card = d->GetUnitListItem(id)) card->SelectCheck(false);
    d->RemoveSendUnit(id);
    d->SetDetailInfo();
}

// ---- the panel --------------------------------------------------------------------------------------------

UIDispatchDetail* UIDispatchDetail::Build(GameObject& root, UIDispatch* owner) {
    auto* p = root.AddComponent<UIDispatchDetail>();
    p->owner = owner;
    // The dispatch's facts in a column on the left, under the map: its picture and grade, name,
    // description, needs, time and rewards.
    const auto at = [](auto* part, float x, float y) { return Build::At(part, {x, y, 0}); };
    p->tex_DispatchIcon = at(Build::Sprite(root, "tex_DispatchIcon", "", 60, 60, 4), -560, 50);
    p->label_DispatchGrade = at(Build::Label(root, "label_DispatchGrade", "", 18), -532, 22);
    p->label_DispatchGrade->set_depth(6);
    p->label_DispatchName = at(Build::Label(root, "label_DispatchName", "", 20), -380, 65);
    p->label_DispatchDesc = at(Build::Label(root, "label_DispatchDesc", "", 16), -380, 38);
    p->label_MinLevel = at(Build::Label(root, "label_MinLevel", "", 16), -380, 10);
    p->label_UnitCount = at(Build::Label(root, "label_UnitCount", "", 16), -220, 10);
    p->label_RemainTime = at(Build::Label(root, "label_RemainTime", "", 16), -380, -18);
    // The reward icons in two rows, the normal rewards over the special ones, large enough that
    // their counts read.
    for (auto [grid, name, y] : {std::tuple{&p->grid_NormalReward, "grid_NormalReward", -48.0f},
                                 std::tuple{&p->grid_SpecialReward, "grid_SpecialReward", -100.0f}}) {
        *grid = at(Build::Grid(root, name, 110, 110, 0), -380, y)->gameObject();
        (*grid)->transform()->set_localScale({0.45f, 0.45f, 1});
    }
    // The special rewards' chance class stands beside their row under its caption.
    at(Build::Label(root, "label_SpecialRateTitle", qoLocalization::Get("Txt_Dispatch_Special_Rate"), 14), -235, -88);
    p->label_SpecialRate = at(Build::Label(root, "label_SpecialRate", "", 18), -235, -110);
    p->obj_VfxSpecial = DetailObj(&root, "obj_VfxSpecial", false);
    // The units sent (their slots) beside the facts, the units to choose from under them.
    p->grid_Charactor = at(Build::Grid(root, "grid_Charactor", 120, 160, 0), -60, 0)->gameObject();
    p->sv_Unit = at(Build::Grid(root, "sv_Unit", 100, 100, 8), -560, -160)->gameObject();
    p->tr_UnitListPos = DetailObj(&root, "tr_UnitListPos");
    p->tr_RewardPos = DetailObj(&root, "tr_RewardPos");
    p->obj_Buttons = DetailObj(&root, "obj_Buttons");
    p->btn_Auto = Build::Button(p->obj_Buttons.get(), "btn_Auto", "Auto", p, &UIDispatchDetail::OnClick_AutoSet, 120, 50, 4)->gameObject();
    // The live and the greyed start button share one place in the row; SetButtonState shows one of
    // the two, depending on whether the selection is full.
    p->btn_Start = Build::Button(p->obj_Buttons.get(), "btn_Start", "Start", p, &UIDispatchDetail::OnClick_Start, 120, 50, 4)->gameObject();
    p->btn_Start_Dis =
        Build::Button(p->obj_Buttons.get(), "btn_Start_Dis", "Start", p, &UIDispatchDetail::OnClick_Start_Dis, 120, 50, 4)->gameObject();
    p->obj_Progress = DetailObj(&root, "obj_Progress");
    p->progressDispatchTime = DetailObj(p->obj_Progress.get(), "progressDispatchTime");
    p->label_Progress = Build::Label(p->progressDispatchTime.get(), "label_Progress", "", 16);
    p->btn_FinishPay =
        Build::Button(p->obj_Progress.get(), "btn_FinishPay", "Finish", p, &UIDispatchDetail::OnClick_FinishPay, 120, 50, 4)->gameObject();
    p->btn_Cancel = Build::Button(p->obj_Progress.get(), "btn_Cancel", "Cancel", p, &UIDispatchDetail::OnClick_DispatchCancel, 120, 50, 4)
                        ->gameObject();
    p->obj_Complete = DetailObj(&root, "obj_Complete");
    // This button hangs on the root, not on obj_Complete, so SetButtonState has to switch it
    // separately.
    p->btn_Receive = Build::Button(&root, "btn_Receive", "Receive", p, &UIDispatchDetail::OnClick_GetReward, 120, 50, 4)->gameObject();
    // The actions stand in one row under the unit cards, clear of the slots: the start group's and
    // the running group's two side by side, the receive button alone.
    for (auto [button, x] : {std::pair{&p->btn_Auto, -70.0f}, std::pair{&p->btn_Start, 70.0f},
                             std::pair{&p->btn_Start_Dis, 70.0f}, std::pair{&p->btn_FinishPay, -70.0f},
                             std::pair{&p->btn_Cancel, 70.0f}, std::pair{&p->btn_Receive, 0.0f}})
        (*button)->transform()->set_localPosition(Vector3(x, -245, 0));
    p->progressDispatchTime->transform()->set_localPosition(Vector3(0, -110, 0));
    p->voiceSound = Build::Child(&root, "voiceSound")->AddComponent<qoVoiceSound>();
    return p;
}

bool UIDispatchDetail::IsProgress() const {
    return userDispatchData && DispatchUi::StateOf(*userDispatchData) == State::Progress;
}
bool UIDispatchDetail::IsComplete() const {
    return userDispatchData && DispatchUi::StateOf(*userDispatchData) == State::Complete;
}
// Can be negative once the end has passed; it is 0 without a record.
int64_t UIDispatchDetail::TotalRemainTime() const {
    return userDispatchData ? DispatchUi::RemainSeconds(*userDispatchData) : 0;
}
bool UIDispatchDetail::IsActive() const {
    return gameObject()->activeSelf();
}
void UIDispatchDetail::Close() {
    StopTimer();
    gameObject()->SetActive(false);
}
// Covers the ways of being hidden that don't go through Close. Stopping twice does no harm, since
// StopTimer forgets the coroutine after the first time.
void UIDispatchDetail::OnDisable() {
    StopTimer();
}

// Lets go of the dispatch and the selection. With the record gone, IsProgress and IsComplete both
// answer false and the remaining time reads 0.
void UIDispatchDetail::DestroyPopup() {
    unitList.clear();
    sendUnitList.clear();
    charListItems.clear();
    isFinPayPopup = false;
    finPayTotalCost = 0;
    dispatchGroupData.reset();
    userDispatchData.reset();
    StopTimer();
}

// The dispatch screen knows the units of all dispatches, so the question goes to the owner;
// without an owner no unit counts as away.
bool UIDispatchDetail::OnDispatch(int32_t unitId) const {
    const UIDispatch* s = owner.get();
    return s && s->ContainDispatchUnitCheck(unitId);
}

// Compares with the lowest of the row's required levels: for levels 30, 40 and 50, minLv is 30, so
// a unit at 29 is refused and one at 30 may go.
bool UIDispatchDetail::BelowLevel(const qoDB::Unitinfo& u) const {
    return u.SyncLevel() < minLv;
}

int32_t UIDispatchDetail::Power(qoDB::Unitinfo& u) {
    return u.PowerPoint(false, true, 0, nullptr);
}

// Orders by power, then by level, both descending. Units equal in both compare as neither before
// the other, as the sort requires, and the stable sort then keeps their table order.
bool UIDispatchDetail::UnitCompare(const std::shared_ptr<qoDB::Unitinfo>& a, const std::shared_ptr<qoDB::Unitinfo>& b) const {
    const int32_t pa = Power(*a), pb = Power(*b);
    if (pa != pb) return pa > pb;
    return a->SyncLevel() > b->SyncLevel();
}

// Binds the panel to a dispatch and rebuilds everything on it, dropping any selection made so far.
// A null record, an unknown id or a row without unit levels closes the panel instead.
void UIDispatchDetail::SetInfo(std::shared_ptr<qoDB::UserDispatchData> udData) {
    userDispatchData = std::move(udData);
    dispatchGroupData = userDispatchData ? DisPatchDatabase::I().GetDisPatchGroupData(userDispatchData->dispatchId)
                                         : std::nullopt;
    if (!userDispatchData || !dispatchGroupData || dispatchGroupData->unitLevel.empty()) {
        // Nothing can be chosen for a dispatch without a table row or a unit requirement.
        Debug::LogError("UIDispatchDetail: no dispatch row with units for dispatch " +
                        std::to_string(userDispatchData ? userDispatchData->dispatchId : -1));
        Close();
        return;
    }
    const DisPatchGroupData& row = *dispatchGroupData;
    SetText(label_DispatchName.get(), qoLocalization::Get(row.nameId));
    SetText(label_DispatchDesc.get(), qoLocalization::Get(row.descId));
    const int32_t tier = userDispatchData->tier;
    // Only tiers 1 to 4 have a grade text; any other tier leaves the label empty.
    SetText(label_DispatchGrade.get(), tier >= 1 && tier <= 4 ? DisPatchDatabase::GetTierString(tier) : std::string());
    // The class starts out as low, so the first SetDetailInfo plays the effect only when the
    // dispatch already stands above that.
    prevSpecialRateStr = qoLocalization::Get("Txt_Low");
    if (tex_DispatchIcon) tex_DispatchIcon->set_spriteName(row.icon);
    // Needs at least one level in the row, as the minimum of an empty list can't be read; the
    // check above makes sure of it.
    minLv = *std::min_element(row.unitLevel.begin(), row.unitLevel.end());

    unitList.clear();
    std::vector<std::shared_ptr<qoDB::Unitinfo>> eligible, below, away;
    if (const qoTables* t = RPro::LT())
        for (const auto& u : t->Units) {
            if (!u || !u->IsHave) continue;
            // Being away is tested before the level, so a unit that is both away and too low is
            // listed with the away ones.
            if (OnDispatch(u->UnitID))
                away.push_back(u);
            else if (BelowLevel(*u))
                below.push_back(u);
            else
                eligible.push_back(u);
        }
    // Only the units that can go are sorted. They come first in unitList, then those below the
    // level, then those away, which is why OnClick_AutoSet gets the strongest by simply walking
    // from the front.
    std::stable_sort(eligible.begin(), eligible.end(), [this](const auto& a, const auto& b) { return UnitCompare(a, b); });
    unitList = eligible;
    unitList.insert(unitList.end(), below.begin(), below.end());
    unitList.insert(unitList.end(), away.begin(), away.end());

    SetReward();
    // Must come before the next three calls: it refills sendUnitList, which the count, the start
    // buttons and the cards' checks are read from.
    SetSDCharactor(true);
    SetDetailInfo();
    SetButtonState();
    SetUnitScrollView();
}

void UIDispatchDetail::SetReward() {
    PveUi::FillRewards(grid_NormalReward.get(), dispatchGroupData ? PveUi::RewardGroup(dispatchGroupData->reward)
                                                                  : std::vector<ItemData>{}, false);
    PveUi::FillRewards(grid_SpecialReward.get(),
                       dispatchGroupData ? PveUi::RewardGroup(dispatchGroupData->specialReward) : std::vector<ItemData>{},
                       false);
}

// With reset, rebuilds the slots, one for each required unit, and takes the selection from the
// record. Without it, redraws the filled slots in the look of the current state, for instance from
// walking to standing when the time is up. Slots past the end of the selection are not touched, so
// shrinking it is the work of RemoveSendUnit.
void UIDispatchDetail::SetSDCharactor(bool reset) {
    const bool running = IsProgress();
    if (reset) {
        for (const auto& s : charListItems)
            if (s) engine::Object::DestroyImmediate(s->gameObject());
        charListItems.clear();
        sendUnitList.clear();
        for (size_t k = 1; k <= Required(); ++k)
            charListItems.push_back(UIListItem_DispatchChar::Make(grid_Charactor.get(), this, static_cast<int32_t>(k)));
        if (userDispatchData && !userDispatchData->units.empty()) {
            // A dispatch that has already left brings its units along; a ready one has none, so
            // its selection starts empty.
            sendUnitList = userDispatchData->units;
            for (size_t k = 0; k < charListItems.size() && k < sendUnitList.size(); ++k)
                if (charListItems[k]) charListItems[k]->SetUnit(sendUnitList[k], running);
        }
        if (auto* grid = grid_Charactor ? grid_Charactor->GetComponent<engine::ui::UIGrid>() : nullptr) grid->Reposition();
        return;
    }
    for (size_t k = 0; k < charListItems.size() && k < sendUnitList.size(); ++k)
        if (charListItems[k]) charListItems[k]->SetUnit(sendUnitList[k], running);
}

// Refreshes what depends on the selection and the state: count, level, duration, chance class and
// timer. Call it after each change to sendUnitList; the buttons are not included and need
// SetButtonState.
void UIDispatchDetail::SetDetailInfo() {
    if (!userDispatchData || !dispatchGroupData) return;
    const State s = DispatchUi::StateOf(*userDispatchData);
    SetText(label_UnitCount.get(), AdventureUi::Format(qoLocalization::Get("Txt_Dispatch_Unit"),
                                                       static_cast<int32_t>(sendUnitList.size()),
                                                       static_cast<int32_t>(Required())));
    SetText(label_MinLevel.get(), AdventureUi::Format(qoLocalization::Get("Txt_Dispatch_Unit_Level"), minLv));
    if (label_RemainTime) {
        Show(label_RemainTime->gameObject(), s == State::Ready);
        if (s == State::Ready) SetText(label_RemainTime.get(), CFunc::TimeString_StaminaTime(dispatchGroupData->dispatchTime));
    }
    int64_t p = 0;
    // Before the start the points are the summed power of the chosen units, looked up anew each
    // time. Afterwards the record's own point counts, so later changes to the units don't move the
    // shown class.
    if (s == State::Ready) {
        if (const qoTables* t = RPro::LT())
            for (int32_t id : sendUnitList)
                for (const auto& u : t->Units)
                    if (u && u->UnitID == id) {
                        p += Power(*u);
                        break;
                    }
    } else {
        p = userDispatchData->point;
    }
    if (s == State::Progress) {
        // The old timer is stopped first, since this method runs many times for one dispatch and
        // each run would otherwise add another countdown.
        StopTimer();
        currentProc = StartCoroutine(RemainTimer());
    } else if (s == State::Complete) {
        StopTimer();
    }
    // A request point of 0 in the table has no rate: the class stays low instead of dividing by it.
    float r = 0.0f;
    if (dispatchGroupData->requestPoint > 0)
        r = std::ceil(static_cast<float>(p) / static_cast<float>(dispatchGroupData->requestPoint) * 100.0f);
    else
        Debug::LogWarning("UIDispatchDetail: dispatch " + std::to_string(dispatchGroupData->dispatchId) +
                          " has a request point of 0");
    // The rate is a percentage rounded up: 451 points against a request of 1000 give 45.1, so 46.
    // A rate equal to middleRate already counts as middle, and one equal to highRate as high.
    const char* key = r >= 0 && r < middleRate ? "Txt_Low" : (r >= middleRate && r < highRate ? "Txt_Middle" : "Txt_High");
    const std::string text = qoLocalization::Get(key);
    SetText(label_SpecialRate.get(), text);
    // The effect plays only when the class shown changes, not on each refresh; adding a unit that
    // leaves the class at middle plays nothing.
    if (text != prevSpecialRateStr) {
        prevSpecialRateStr = text;
        StartCoroutine(VfxSpecialRateEffect());
    }
}

// The object is switched off and, a moment later, on again, so an effect still showing from the
// last change starts over.
engine::Routine UIDispatchDetail::VfxSpecialRateEffect() {
    ++vfxPlays;
    Show(obj_VfxSpecial.get(), false);
    co_await engine::WaitForSeconds{0.1};
    Show(obj_VfxSpecial.get(), true);
}

// Shows the group of buttons that fits the state; without a record it counts as ready. The start
// buttons and Auto lie inside obj_Buttons, so their own switches matter only while that group is
// shown.
void UIDispatchDetail::SetButtonState() {
    const State s = userDispatchData ? DispatchUi::StateOf(*userDispatchData) : State::Ready;
    Show(obj_Buttons.get(), s == State::Ready);
    const bool full = sendUnitList.size() == Required();
    Show(btn_Start.get(), full);
    Show(btn_Start_Dis.get(), !full);
    Show(btn_Auto.get(), true);
    Show(obj_Progress.get(), s == State::Progress);
    Show(obj_Complete.get(), s == State::Complete);
    Show(btn_Receive.get(), s == State::Complete);
}

// Throws away all cards and makes new ones in the order of unitList. It is the costly path, used
// when the dispatch changes; a changed selection needs only RefreshCards.
void UIDispatchDetail::SetUnitScrollView() {
    for (const auto& c : unitCards)
        if (c) engine::Object::DestroyImmediate(c->gameObject());
    unitCards.clear();
    for (const auto& u : unitList) {
        UIListItem_Ch_S_Middle* card =
            UIListItem_Ch_S_Middle::Make(sv_Unit.get(), u, false, OnDispatch(u->UnitID), BelowLevel(*u), false);
        if (!card) continue;
        engine::Ref<UIListItem_Ch_S_Middle> ref(card);
        // The click keeps a reference to the card, not a unit id, and OnClick_Unit asks the card
        // for its unit at the time of the click.
        if (auto* b = card->btn_Card.get() ? card->btn_Card->GetComponent<engine::ui::UIButton>() : nullptr)
            b->onClick.push_back({this, [this, ref] { OnClick_Unit(ref.get()); }});
        unitCards.push_back(card);
    }
    RefreshCards();
    if (auto* grid = sv_Unit ? sv_Unit->GetComponent<engine::ui::UIGrid>() : nullptr) grid->Reposition();
}

// Pairs cards and units by position, and fills each card again before setting its check from
// sendUnitList.
void UIDispatchDetail::RefreshCards() {
    for (size_t i = 0; i < unitCards.size() && i < unitList.size(); ++i) {
        UIListItem_Ch_S_Middle* c = unitCards[i].get();
        if (!c) continue;
        c->InitInfo(unitList[i], false, OnDispatch(unitList[i]->UnitID), BelowLevel(*unitList[i]), false);
        c->SelectCheck(IsSelectUnit(unitList[i]->UnitID));
    }
}

bool UIDispatchDetail::IsSelectUnit(int32_t unitID) const {
    return std::find(sendUnitList.begin(), sendUnitList.end(), unitID) != sendUnitList.end();
}

UIListItem_Ch_S_Middle* UIDispatchDetail::GetUnitListItem(int32_t unitId) const {
    for (const auto& c : unitCards)
        if (c && c->UnitID() == unitId) return c.get();
    return nullptr;
}

// Takes a unit out and closes the gap: with 11, 12 and 13 chosen, removing 11 moves 12 and 13 to
// the first two slots and clears the third. An id that isn't in the list only causes a redraw. The
// card's check and SetDetailInfo are left to the caller.
void UIDispatchDetail::RemoveSendUnit(int32_t unitId) {
    auto it = std::find(sendUnitList.begin(), sendUnitList.end(), unitId);
    if (it != sendUnitList.end()) sendUnitList.erase(it);
    for (size_t k = 0; k < charListItems.size(); ++k) {
        UIListItem_DispatchChar* slot = charListItems[k].get();
        if (!slot) continue;
        if (k < sendUnitList.size())
            slot->SetUnit(sendUnitList[k], false);
        else
            slot->Clear();
    }
    SetButtonState();
}

void UIDispatchDetail::SpeakDispatchLine(int32_t unitId) {
    // The unit's own dispatch line, where its story data has one (the voice line looks it up).
    spoken.push_back(unitId);
    if (SoundManager* sound = Managers::IsInstance() ? Managers::CurrentSound() : nullptr)
        sound->PlayVoice(unitId, EUtil::DialogueType::Dispatch, voiceSound.get(), false, false);
}

// A click on a card adds its unit or takes it out again. The check comes first, so a chosen unit
// can always be removed; then away and too low units are refused with their own messages.
void UIDispatchDetail::OnClick_Unit(UIListItem_Ch_S_Middle* card) {
    if (!card) return;
    const int32_t id = card->UnitID();
    if (card->IsCheck()) {
        card->SelectCheck(false);
        RemoveSendUnit(id);
        SetDetailInfo();
        return;
    }
    if (card->IsDispatchUnit()) return Toast("Txt_Alarm_Altar_Unit_Unable_02");
    if (card->IsLackLevelUnit()) return Toast("Txt_Alarm_Dispatch_Unit_Unable_01");
    if (sendUnitList.size() < Required()) {
        sendUnitList.push_back(id);
        // The new unit takes the slot at its own place in the list, so the other slots need no
        // redraw.
        const size_t slot = sendUnitList.size() - 1;
        if (slot < charListItems.size() && charListItems[slot]) charListItems[slot]->SetUnit(id, false);
        card->SelectCheck(true);
        SetDetailInfo();
        SetButtonState();
    } else {
        Toast("Dat_Altar_Text_1");
    }
    // The unit speaks also when the selection was already full and only the message came up, but
    // not when it was refused or removed.
    SpeakDispatchLine(id);
}

// Replaces the selection with the first units of unitList that may go, up to the required number.
// With 3 required and only 2 fit to go, it takes those 2 and the start stays greyed.
void UIDispatchDetail::OnClick_AutoSet() {
    sendUnitList.clear();
    for (const auto& u : unitList) {
        if (sendUnitList.size() >= Required()) break;
        if (BelowLevel(*u) || OnDispatch(u->UnitID)) continue;
        sendUnitList.push_back(u->UnitID);
    }
    SetSDCharactor(false);
    RefreshCards();
    SetDetailInfo();
    SetButtonState();
    // The guard is needed for the pick as well: with an empty list, size minus one would wrap
    // round to a huge upper bound.
    if (!sendUnitList.empty()) {
        static std::mt19937 rng{std::random_device{}()};
        std::uniform_int_distribution<size_t> pick(0, sendUnitList.size() - 1);
        SpeakDispatchLine(sendUnitList[pick(rng)]);
    }
}

// The ticket is checked before the units: with less than one, the click leads to the ticket
// purchase and sends nothing.
void UIDispatchDetail::OnClick_Start() {
    const qoTables* t = RPro::LT();
    if (!t || t->GetUserTicketAmount(DispatchUi::kTicket) < 1) {
        if (UIDispatch* s = owner.get()) s->OnClick_DispatchTicketBuy();
        return;
    }
    if (sendUnitList.size() < Required()) return Toast("Txt_Unit_Count_Lack");
    if (sendUnitList.size() == Required() && userDispatchData)
        if (SocketManager* m = DetailSocket()) DispatchRequests::SendDispatchStart(*m, userDispatchData->dispatchId, sendUnitList);
}

void UIDispatchDetail::OnClick_Start_Dis() {
    if (sendUnitList.size() < Required()) Toast("Txt_Unit_Count_Lack");
}

void UIDispatchDetail::OnClick_GetReward() {
    // The inventory check comes first and, when it answers true, ends the click before anything is
    // sent.
    if (CFunc::GoTo_InventoryCheck() || !userDispatchData) return;
    if (SocketManager* m = DetailSocket()) DispatchRequests::SendDispatchFinish(*m, userDispatchData->dispatchId);
}

// Guards the actions that make sense only while the dispatch runs. It answers true, with a
// message, when the dispatch has already ended, and the caller then stops.
bool UIDispatchDetail::CompleteCheck_Notice() {
    if (!IsComplete()) return false;
    Toast("Txt_Dispatch_Complete");
    return true;
}

// Each started minute is paid in full: 125 seconds left are 2.08 minutes, so 3, and at 2 gems a
// minute that costs 6.
int32_t UIDispatchDetail::FinishPayCost() const {
    const int32_t perMinute = static_cast<int32_t>(ConfigDataBase::I().GetConfigData("DISPATCH_TIME_COST_GEM"));
    const double minutes = std::ceil(static_cast<double>(TotalRemainTime()) / 60.0);
    return static_cast<int32_t>(perMinute * minutes);
}

void UIDispatchDetail::OnClick_FinishPay() {
    if (CompleteCheck_Notice()) return;
    finPayTotalCost = FinishPayCost();
    // The box may outlive this panel, so its callbacks hold a reference and test it when they run
    // instead of using a bare this.
    engine::Ref<UIDispatchDetail> self(this);
    UICommon2Popup::InitUI([self] { if (UIDispatchDetail* d = self.get()) d->FinishPay(); },
                           qoLocalization::Get("Txt_Immediate_Completion"), qoLocalization::Get("Txt_Dispatch_Complete_Now"),
                           EUtil::CurrencyType::Gem, finPayTotalCost,
                           [self] { if (UIDispatchDetail* d = self.get()) d->FinishPayCancel(); });
    // Tells RemainTimer that the open box is the one for this payment; the same popup class can be
    // up for something else.
    isFinPayPopup = true;
}

// Runs when the player agrees. The state is checked again because the dispatch may have ended
// while the box was open, and then there is nothing left to pay for.
void UIDispatchDetail::FinishPay() {
    isFinPayPopup = false;
    finPayTotalCost = 0;
    if (CompleteCheck_Notice() || !userDispatchData) return;
    if (SocketManager* m = DetailSocket()) DispatchRequests::SendDispatchFinishPay(*m, userDispatchData->dispatchId);
}

// Clearing the flag keeps the timer from writing this price into a later box.
void UIDispatchDetail::FinishPayCancel() {
    isFinPayPopup = false;
    finPayTotalCost = 0;
}

void UIDispatchDetail::OnClick_DispatchCancel() {
    if (CompleteCheck_Notice()) return;
    engine::Ref<UIDispatchDetail> self(this);
    SocketHooks::CommonPopup(true, [self] { if (UIDispatchDetail* d = self.get()) d->DispatchCancel(); }, nullptr,
                             EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get("Txt_Dispatch_Cancel"),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UIDispatchDetail::DispatchCancel() {
    // The same second check as in FinishPay, for time that passed while the question was open.
    if (CompleteCheck_Notice() || !userDispatchData) return;
    if (SocketManager* m = DetailSocket()) DispatchRequests::SendDispatchCancel(*m, userDispatchData->dispatchId);
}

// Writes the time left and the bar's share: with 3600 seconds in all and 900 left it is 0.75, and
// with a total of 0 it is full instead of dividing by it. Returns true only below 0. Because the
// seconds are cut toward zero, 0 is also read just before the end, while a negative value means
// the state is surely complete.
bool UIDispatchDetail::SetRemainTime() {
    const int64_t r = TotalRemainTime();
    SetText(label_Progress.get(), CFunc::TimeString_TotalSecond(r));
    const int32_t total = userDispatchData ? userDispatchData->totalTime : 0;
    sliderValue = total != 0 ? static_cast<float>(total - r) / static_cast<float>(total) : 1.0f;
    return r < 0;
}

// Ticks once a second while the dispatch runs. When the time is up it redraws the slots, details
// and buttons for the complete state and ends.
engine::Routine UIDispatchDetail::RemainTimer() {
    while (true) {
        if (SetRemainTime()) {
            SetSDCharactor(false);
            SetDetailInfo();
            SetButtonState();
            co_return;
        }
        if (isFinPayPopup && UICommon2Popup::GetActive()) {
            const int32_t cost = FinishPayCost();
            // The price changes only when a minute is used up, for example from 121 to 120 seconds
            // left, so the box is not rewritten on each tick.
            if (cost != finPayTotalCost) {
                finPayTotalCost = cost;
                if (UICommon2Popup* box = UICommon2Popup::GetInst()) box->ChangeCost(EUtil::CurrencyType::Gem, cost);
            }
        }
        co_await engine::WaitForSeconds{1.0};
    }
}

// Forgetting the coroutine after stopping it makes repeated calls harmless, which Close and
// OnDisable rely on.
void UIDispatchDetail::StopTimer() {
    if (currentProc) StopCoroutine(currentProc);
    currentProc = {};
}

GameObject* UIDispatchDetail::tr_UnitList() const {
    return tr_UnitListPos.get();
}
GameObject* UIDispatchDetail::tr_Reward() const {
    return tr_RewardPos.get();
}
GameObject* UIDispatchDetail::tr_AutoBtn() const {
    return btn_Auto.get();
}
