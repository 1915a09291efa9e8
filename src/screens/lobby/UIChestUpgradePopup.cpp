/*
 * Builds the chest-upgrade popup and carries it through one level-up after another. Init fills the
 * condition rows and gain slots from AutoBattleDataBase; the upgrade button emits
 * "autoReward:levelUp", and the reply handler stores the new level before it calls ReInit, or
 * Close when the level after it has no condition rows. ReInit rebuilds the conditions at once but
 * leaves the rates to a coroutine, which first shows the effects of the slots whose last preview
 * promised a change. startLv keeps the level at opening, so that closing can tell whether the
 * reward list must be requested again.
 */
#include "screens/lobby/UIChestUpgradePopup.h"

#include <cmath>

#include "enums/UnitEnums.h"
#include "data/AutoBattleDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/UIMessagePopup.h"
#include "screens/lobby/LobbyUi.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/ItemInfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/widgets/UIListItem_Item.h"

using engine::GameObject;
using engine::ui::Build;
using SocketRequestsDetail::Data;
using SocketRequestsDetail::LogReply;
using SocketRequestsDetail::LogRequest;
using SocketRequestsDetail::Succeeded;
using SocketRequestsDetail::WaitAction;

namespace {

using LobbyUi::Player;
using LobbyUi::Hidden;
using LobbyUi::Show;
using LobbyUi::SetText;

// Passed to WaitAction both by the reply handler and by Tutorial_Upgrade, so the two have to stay
// on the same number.
constexpr int32_t kWaitAutoBattleRewardUpgrade = 511;

// The whole-number gain shown: per day for the mystery powder, per minute for the others.
int64_t ShownGain(const AutoBattleRewardData& row) {
    // freeAmount is a rate per minute, so the powder's is multiplied by 60 and by 24: 0.25 a
    // minute shows as 360 a day.
    const float amount = row.itemId == static_cast<int32_t>(EUtil::UpgradeItemID::MysteryPowder) ? row.freeAmount * 60.0f * 24.0f : row.freeAmount;
    // The fraction is cut off, not rounded: 12.7 a minute shows as 12.
    return static_cast<int64_t>(std::trunc(amount));
}
// Scales channels of 0 to 255 to the engine's 0 to 1, with alpha fixed at 1; 51 becomes 0.2.
engine::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}
// The first row of list with the item id, or a row of zeros.
AutoBattleRewardData SameItem(const std::vector<AutoBattleRewardData>& list, int32_t itemId) {
    for (const auto& row : list)
        if (row.itemId == itemId) return row;
    // With the zeros, a good that first appears at the next level reads "+0" for the rate now.
    return {};
}

// Creates the widgets and keeps in the popup's fields the ones its methods change later. The texts
// start empty and both upgrade buttons hidden, so the window shows nothing useful until Init has
// run.
void BuildChestUpgrade(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIChestUpgradePopup>(root, 800);
    UILayout::DimmedWindow(root, 1100, 640);
    // The two levels head the window, the one now and the next; each good's rates read the same
    // way under its icon: now, the arrows, next.
    p->label_currentLv = Build::At(Build::Label(root, "label_currentLv", "", 26), {-90, 250, 0});
    Build::At(Build::Label(root, "label_LvArrow", ">>", 26), {0, 250, 0});
    p->label_nextLv = Build::At(Build::Label(root, "label_nextLv", "", 26), {90, 250, 0});
    for (int i = 0; i < 5; ++i) {
        GameObject* slot = Build::Child(root, "autoRewardItem" + std::to_string(i));
        // The five slots stand 200 apart and centred: i = 0 gives -400, i = 2 gives 0 and i = 4
        // gives 400. The index is the one SlotOf returns.
        slot->transform()->set_localPosition({-400.0f + 200.0f * static_cast<float>(i), 150, 0});
        auto& s = p->autoRewardItem[i];
        s.spr = Build::At(Build::Sprite(slot, "spr", "", 56, 56, 2), {0, 30, 0});
        s.labelCurrent = Build::At(Build::Label(slot, "labelCurrent", "", 18), {-52, -20, 0});
        s.labelNext = Build::At(Build::Label(slot, "labelNext", "", 18), {52, -20, 0});
        // The arrows between the rate now and the next, shown once the slot has a good.
        s.spArrow = Build::At(Build::Sprite(slot, "spArrow", "Arrow", 10, 10), {-6, -20, 0});
        s.spArrow2 = Build::At(Build::Sprite(slot, "spArrow2", "Arrow", 10, 10), {6, -20, 0});
        s.spArrow->gameObject()->SetActive(false);
        s.spArrow2->gameObject()->SetActive(false);
        // fx is switched on by SetRewardFx after a level-up, goUp by SetAutoReward while the two
        // shown rates differ.
        s.fx = Hidden(Build::Child(slot, "fx"));
        s.goUp = Hidden(Build::Child(slot, "goUp"));
    }
    // The conditions scroll under the gains; their list replays its entry after each level-up.
    p->sv_Condition = Build::At(Build::ScrollView(root, "sv_Condition", 900, 240, engine::ui::UIScrollView::Movement::Vertical, 801),
                                {0, -70, 0});
    p->table_Condition = Build::At(Build::Table(p->sv_Condition->gameObject(), "table_Condition", 1), {0, 100, 0});
    // The clip is registered under kConditionClip, the same name that ReInit plays.
    p->aniCondition = engine::OnceClips(*p->sv_Condition->gameObject(),
                                        {{UIChestUpgradePopup::kConditionClip.data(), 0.3f}});
    // This button and its disabled-looking twin share one place. Both start hidden, and
    // SetConditionData then shows exactly one of them.
    p->btnUpgrade = Hidden(
        Build::At(Build::Button(root, "btnUpgrade", "Upgrade", p, &UIChestUpgradePopup::OnClick_Upgrade), {0, -260, 0})
            ->gameObject());
    p->btnUpgradeDis = Hidden(
        Build::At(Build::Button(root, "btnUpgradeDis", "Upgrade", p, &UIChestUpgradePopup::OnClick_UpgradeDis),
                  {0, -260, 0})
            ->gameObject());
    Build::At(Build::Button(root, "btnClose", "X", p, &UIChestUpgradePopup::Close, 50, 50), {560, 300, 0});
}

// go_Condition starts hidden and is shown by the row's Init for a fulfilled condition.
void BuildConditionRow(GameObject& root) {
    auto* row = root.AddComponent<UIListItem_ChestUpgrade>();
    row->go_Condition = Hidden(Build::Child(root, "go_Condition"));
    row->label_Condition = Build::At(Build::Label(root, "label_Condition", "", 18), {40, 0, 0});
}

// The initializer of this constant registers the row template during program start, before a popup
// can ask for it. The name must match the one SetConditionData instantiates.
[[maybe_unused]] const bool kRowTemplate = [] {
    engine::Templates::Register("listitem/ListItem_ChestUpgrade", BuildConditionRow);
    return true;
}();

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIChestUpgradePopup, BuildChestUpgrade);

void UIListItem_ChestUpgrade::Init(bool fulfilled, const std::string& text) {
    Show(go_Condition, fulfilled);
    SetText(label_Condition, text);
}

// Maps a gain row to its fixed place in the window. The item type is checked before the id because
// ids are compared within their own type: id 1 counts only as a currency. The slots don't follow
// the numeric order of the ids, since 7400001 stands before 7100003. Rows that give -1 are skipped
// by the callers.
int32_t UIChestUpgradePopup::SlotOf(const AutoBattleRewardData& row) {
    if (row.itemType == EUtil::ItemType::Currency) return row.itemId == 1 ? 0 : -1;
    if (row.itemType != EUtil::ItemType::UpgradeItem) return -1;
    switch (row.itemId) {
        case 7100001: return 1;
        case 7100002: return 2;
        case 7400001: return 3;
        case 7100003: return 4;
        default: return -1;
    }
}

// Must run each time the popup is opened: startLv is the level that Close and EscapeCloseEvent
// compare against.
void UIChestUpgradePopup::Init() {
    startLv = beforeLv = LobbyUi::AutoBattleLevel();
    SetConditionData();
    SetReward();
}

// Replaces the condition rows with those of the level after the current one and picks the matching
// upgrade button. It reads the level afresh, so it serves both the first opening and the refresh
// after a level-up.
void UIChestUpgradePopup::SetConditionData() {
    const auto rows = AutoBattleDataBase::I().GetAutoBattleLvData(LobbyUi::AutoBattleLevel() + 1);
    engine::ui::UITable* table = table_Condition.get();
    if (table)
        for (engine::Transform* row : table->GetChildList()) engine::Object::Destroy(row->gameObject());
    // One unmet condition is enough to turn this false for good, whatever the later rows give.
    bool all = true;
    for (const auto& row : rows) {
        const ChestCondition c = EvaluateChestCondition(row);
        all = all && c.fulfilled;
        // The condition was already evaluated above, so the choice of button stays right even when
        // there is no table to put rows in.
        if (!table) continue;
        GameObject* go = engine::Object::Instantiate("listitem/ListItem_ChestUpgrade", table->transform());
        if (auto* item = go ? go->GetComponent<UIListItem_ChestUpgrade>() : nullptr) item->Init(c.fulfilled, c.text);
    }
    // The table lays out its rows before the view goes back to its start, so that the view is
    // reset against the new content.
    if (table) table->Reposition();
    if (auto* view = sv_Condition.get()) view->ResetPosition();
    Show(btnUpgrade, all);
    Show(btnUpgradeDis, !all);
}

// Fills the slots without effects, for the opening. After a level-up SetRewardFx does the same
// work with a delay.
void UIChestUpgradePopup::SetReward() {
    const int32_t level = LobbyUi::AutoBattleLevel();
    SetText(label_currentLv, "Lv. " + std::to_string(level));
    SetText(label_nextLv, "Lv. " + std::to_string(level + 1));
    const auto& db = AutoBattleDataBase::I();
    const auto current = db.GetAutoBattleRewardData(level);
    // The rows of the next level lead: a good found there but not in the current level starts from
    // zero, while one found only in the current level leaves its slot untouched.
    for (const auto& next : db.GetAutoBattleRewardData(level + 1))
        if (const int32_t slot = SlotOf(next); slot >= 0) SetAutoReward(slot, SameItem(current, next.itemId), next);
}

// Expects a row for the level before, after or both. The icon needs just one of them, the left
// text needs the one before, and isUp alone decides whether the right part shows.
void UIListItem_AutoReward::Initialize(const std::optional<AutoBattleRewardData>& beforeData,
                                       const std::optional<AutoBattleRewardData>& afterData, bool isUp) {
    // For a new good there is no row before, so the icon's type and id come from the row after.
    // With neither row no icon is made.
    const auto& shown = beforeData ? beforeData : afterData;
    if (shown && tr_CurrentItem) {
        auto info = std::make_shared<qoDB::ItemInfo>();
        info->ItemType = shown->itemType;
        info->ItemID = shown->itemId;
        if (UIListItem_Item* icon = UIListItem_Item::Make(tr_CurrentItem.get(), info, false)) icon->SetTextureDepth(100);
    }
    SetUpBefore(beforeData);
    SetUpAfter(afterData, isUp);
}

// Without a row before, the label says that the good is new instead of showing a rate. With one,
// the fraction is dropped: 2.9 reads "2/m".
void UIListItem_AutoReward::SetUpBefore(const std::optional<AutoBattleRewardData>& beforeData) {
    if (auto* label = label_Value.get())
        label->set_text(beforeData ? std::to_string(static_cast<int64_t>(beforeData->freeAmount)) + "/m"
                                   : qoLocalization::Get("Txt_New"));
}

// When nothing rises the right part is hidden and its label keeps its old text unseen. A rise
// without a row after clears the label.
void UIListItem_AutoReward::SetUpAfter(const std::optional<AutoBattleRewardData>& afterData, bool isUp) {
    Show(obj_After, isUp);
    if (!isUp) return;
    if (auto* label = label_AfterValue.get())
        label->set_text(afterData ? std::to_string(static_cast<int64_t>(afterData->freeAmount)) + "/m" : std::string());
}

// Writes both rates of one slot and colours them by whether they differ. It also leaves IsUp
// behind, which SetRewardFx reads after the next level-up, so the flag has to match what the slot
// last showed.
void UIChestUpgradePopup::SetAutoReward(int32_t slot, const AutoBattleRewardData& current,
                                        const AutoBattleRewardData& next) {
    // autoRewardItem has five entries, so other indexes are turned away before the array is
    // touched.
    if (slot < 0 || slot >= 5) return;
    AutoReward& s = autoRewardItem[slot];
    const int64_t now = ShownGain(current), then = ShownGain(next);
    // The unit is taken from next because current may be the row of zeros, which has no item id to
    // go by.
    const std::string unit = next.itemId == static_cast<int32_t>(EUtil::UpgradeItemID::MysteryPowder) ? "/d" : "/m";
    if (auto* spr = s.spr.get()) spr->set_spriteName(UnitFormulas::GetItemSprite(next.itemType, next.itemId));
    SetText(s.labelCurrent, "+" + std::to_string(now) + unit);
    SetText(s.labelNext, "+" + std::to_string(then) + unit);
    // Compares the whole numbers on screen, not the raw rates: going from 1.2 to 1.8 a minute
    // shows 1 twice and so counts as no change.
    s.IsUp = now != then;
    if (auto* l = s.labelNext.get()) l->set_color(s.IsUp ? Rgb(33, 255, 0) : Rgb(171, 143, 101));
    const engine::Color arrow = s.IsUp ? Rgb(68, 231, 62) : Rgb(171, 143, 101);
    // The builder left the arrows hidden; they appear with the first good put in the slot and take
    // the green or the dull colour each time.
    for (auto* a : {s.spArrow.get(), s.spArrow2.get()})
        if (a) {
            a->set_color(arrow);
            a->gameObject()->SetActive(true);
        }
    Show(s.goUp, s.IsUp);
}

// Called by the reply handler once the new level is stored. The conditions change at once, the
// rates after the effects.
void UIChestUpgradePopup::ReInit() {
    // Stopping first makes the clip start from its beginning even if a quick second level-up finds
    // it still playing.
    if (auto* ani = aniCondition.get()) {
        ani->Stop();
        ani->Play(kConditionClip);
    }
    SetConditionData();
    // A routine still waiting from the previous level-up is stopped, so that two of them don't
    // refill the slots one after the other.
    if (!routine_.done()) StopCoroutine(routine_);
    routine_ = StartCoroutine(SetRewardFx());
}

// Shows the new level numbers at once, plays the slot effects, then waits before it puts in the
// new rates. During the wait the slots still show the previous comparison, the one the effects
// belong to.
engine::Routine UIChestUpgradePopup::SetRewardFx() {
    const int32_t level = LobbyUi::AutoBattleLevel();
    SetText(label_currentLv, "Lv. " + std::to_string(level));
    SetText(label_nextLv, "Lv. " + std::to_string(level + 1));
    // IsUp still describes the step just taken: a slot that previewed 10 to 12 before the level-up
    // is the one that rose now. Switching fx off before on restarts an effect that was left
    // active.
    for (AutoReward& s : autoRewardItem) {
        Show(s.fx, false);
        if (s.IsUp) Show(s.fx, true);
    }
    co_await engine::WaitForSeconds{0.75};
    const auto& db = AutoBattleDataBase::I();
    // The level is read again after the wait rather than taken from the variable above, so the
    // rates fit the level held at that moment.
    const auto current = db.GetAutoBattleRewardData(LobbyUi::AutoBattleLevel());
    for (const auto& next : db.GetAutoBattleRewardData(LobbyUi::AutoBattleLevel() + 1))
        if (const int32_t slot = SlotOf(next); slot >= 0) SetAutoReward(slot, SameItem(current, next.itemId), next);
}

void UIChestUpgradePopup::OnClick_Upgrade() {
    if (SocketManager* socket = LobbyNavigation::Socket()) AutoRewardRequests::SendAutoBattleLevelUp(*socket);
}

// The disabled-looking button still takes clicks, and answers with a notice instead of a request.
void UIChestUpgradePopup::OnClick_UpgradeDis() {
    UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Chest_Upgrade_Error"));
}

// If the upgrade button is showing, this sends the request and leaves WaitAction to the reply
// handler. Otherwise no reply will come, so WaitAction is called here directly.
void UIChestUpgradePopup::Tutorial_Upgrade() {
    if (btnUpgrade && btnUpgrade->activeSelf())
        OnClick_Upgrade();
    else
        WaitAction(kWaitAutoBattleRewardUpgrade);
}

void UIChestUpgradePopup::Close() {
    // After a level-up the box under it asks for its list again, and so shows the new gains.
    if (LobbyUi::AutoBattleLevel() != startLv)
        if (SocketManager* socket = LobbyNavigation::Socket()) AutoRewardRequests::SendAutoBattleRewardList(*socket);
    startLv = LobbyUi::AutoBattleLevel();  // asked once
    UIPopupBase<UIChestUpgradePopup>::Close();
}

// Repeats the level check of Close for the escape key. Because startLv is brought up to date here,
// a Close that follows finds no difference and sends no second request.
bool UIChestUpgradePopup::EscapeCloseEvent() {
    if (LobbyUi::AutoBattleLevel() != startLv)
        if (SocketManager* socket = LobbyNavigation::Socket()) AutoRewardRequests::SendAutoBattleRewardList(*socket);
    startLv = LobbyUi::AutoBattleLevel();
    return true;
}

// Lets go of the handle, so that ReInit doesn't later hold on to a coroutine from before the popup
// was disabled.
void UIChestUpgradePopup::OnDisableAfter() {
    routine_ = engine::Coroutine{};
}

// ---- the level-up request and its reply ----------------------------------------------------------------------

namespace {

// Handles the level-up reply in a fixed order: store the level, refresh or close the popup, then
// call WaitAction. A failed reply changes nothing here and leaves before those steps.
void RecvAutoBattleLevelUp(SocketManager& m, const SocketIOEvent& e) {
    LogReply(m, e);
    if (!Succeeded(m, e)) return;
    const SocketJSONObject::Ptr data = Data(e);
    if (data && data->HasField("level")) {
        const SocketJSONObject::Ptr level = data->GetField("level");
        // A level of the wrong type stops the handler, so neither the stored level nor the popup
        // changes. A reply without the field goes on with the level already held.
        if (!level || !level->IsNumber()) {
            Debug::LogError("autoReward:levelUp: the level is no number");
            return;
        }
        if (qoDB::User* user = Player()) user->AutoBattleLevel = data->GetFieldInt("level", user->AutoBattleLevel);
    }
    // The level was stored even if the popup has been closed meanwhile; only the refresh depends
    // on it.
    if (UIChestUpgradePopup* popup = UIChestUpgradePopup::GetInst()) {
        // No condition rows for the level after the new one means there is nothing left to upgrade
        // to, so the popup closes instead of refreshing.
        if (!AutoBattleDataBase::I().GetAutoBattleLvData(LobbyUi::AutoBattleLevel() + 1).empty())
            popup->ReInit();
        else
            popup->Close();
    }
    WaitAction(kWaitAutoBattleRewardUpgrade);
}

}  // namespace

TOV_SOCKET_EVENT_FN("autoReward:levelUp", RecvAutoBattleLevelUp);

namespace AutoRewardRequests {

// Sends an empty object: the client doesn't name a level, and takes the new one from the reply's
// "level" field.
void SendAutoBattleLevelUp(SocketManager& m) {
    auto obj = SocketJSONObject::obj();
    LogRequest("SendAutoBattleLevelUp", obj);
    m.Emit("autoReward:levelUp", obj, nullptr, true);
}

}  // namespace AutoRewardRequests
