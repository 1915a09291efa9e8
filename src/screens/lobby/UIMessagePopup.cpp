/*
 * Builds and runs the box popup that shows a level, five gain rates and the goods gathered, and
 * that collects them or leads to the upgrade. The "autoReward:list" reply fills GoosRewards and
 * opens the box or redraws it; Init then sets the time, starts the coroutine that draws level,
 * rates and goods, and picks the buttons. Collecting sends "autoReward:get" and holds isOneCheck
 * until a failed reply releases it, while a good reply closes the box and applies the goods from a
 * coroutine on the socket manager. beforeLv against the current level decides whether the rates
 * are simply written or revealed as a change.
 */
#include "screens/lobby/UIMessagePopup.h"

#include "state/UnitFormulas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/LocalSettingKeys.h"
#include "enums/UnitEnums.h"
#include "data/AutoBattleDataBase.h"
#include "data/EquipmentDataBase.h"
#include "data/SkillDataBase.h"
#include "data/StoryDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "state/UnitFormulas.h"
#include "engine/Physics.h"
#include "engine/Routine.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/UIChestUpgradePopup.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/inventory/InventoryChecks.h"
#include "tutorial/TutorialController.h"
#include "state/ItemInfo.h"
#include "state/EquipmentItem.h"
#include "state/NotifyManager.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"
#include "state/RPro.h"
#include "state/StateLinks.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/widgets/UIListItem_Item.h"

using engine::GameObject;
using engine::ui::Build;
using SocketRequestsDetail::BadReply;
using SocketRequestsDetail::Code;
using SocketRequestsDetail::Data;
using SocketRequestsDetail::LogReply;
using SocketRequestsDetail::LogRequest;
using SocketRequestsDetail::Succeeded;
using SocketRequestsDetail::UserPayload;
using SocketRequestsDetail::WaitAction;

namespace {

using LobbyUi::Player;
using LobbyUi::Hidden;
using LobbyUi::Show;
using LobbyUi::SetText;

// Item ids by rate slot, left to right. The goods list sorts by its own order in SetGetRewards, so
// a change here does not move the goods.
constexpr int32_t kSlotItems[5] = {1, 7100001, 7100002, 7400001, 7100003};

std::string Format(const std::string& key, const std::string& a, const std::string& b = {}, const std::string& c = {},
                   const std::string& d = {}) {
    const std::string text = qoLocalization::Get(key);
    try {
        // A localized text with broken placeholders is logged and shown raw, so the exception does
        // not escape into the popup.
        return base::CsFormat::Format(text, a, b, c, d);
    } catch (const std::exception& e) {
        Debug::LogError("The text of " + key + " is no format: " + e.what());
        return text;
    }
}


void BuildBox(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIMessagePopup>(root, 750);
    UILayout::DimmedWindow(root, 1100, 640);
    // The title, the box's level and the time gathered, each with its caption; the five rates under
    // them, each an icon over its rate; the goods gathered below.
    Build::At(Build::Label(root, "label_Title", "Battle Box", 28), {0, 280, 0});
    Build::At(Build::Label(root, "label_LevelCaption", "Box level", 18), {-380, 230, 0});
    p->LevelLabel = Build::At(Build::Label(root, "LevelLabel", "", 22), {-260, 230, 0});
    Build::At(Build::Label(root, "label_TimeCaption", "Time gathered", 18), {220, 230, 0});
    p->TimeLabel = Build::At(Build::Label(root, "TimeLabel", "", 22), {380, 230, 0});
    p->fxLevel = Hidden(Build::Child(root, "fxLevel"));
    for (int i = 0; i < 5; ++i) {
        // Spreads the slots evenly around the centre: slot 0 at -400, slot 2 at 0, slot 4 at 400.
        const float x = -400.0f + 200.0f * static_cast<float>(i);
        p->autoRewardItem[i].spr = Build::At(Build::Sprite(root, "spr" + std::to_string(i), "", 56, 56, 2), {x, 170, 0});
        p->autoRewardItem[i].label =
            Build::At(Build::Label(root, "autoRewardItem" + std::to_string(i), "", 18), {x, 125, 0});
        p->autoRewardItem[i].fx = Hidden(Build::Child(root, "fx" + std::to_string(i)));
    }
    // The goods scroll five a row under the rates; the empty-cell collider assumes this cell size.
    p->sView = Build::At(Build::ScrollView(root, "sView", 1040, 300, engine::ui::UIScrollView::Movement::Vertical, 751),
                         {0, -60, 0});
    p->sGrid = Build::At(Build::Grid(p->sView->gameObject(), "sGrid", 200, 240, 5), {-400, 60, 0});
    p->boxC = Build::Collider(p->sGrid->gameObject());
    p->nullNoti = Hidden(Build::Child(root, "nullNoti"));
    // Three upgrade buttons share one place and two collect buttons another; all start hidden and
    // SetButtons shows one of each group. btnUpgradeDis has the same handler as btnUpgrade, so it
    // still answers: with a notice at the last level, otherwise with the upgrade popup.
    const struct {
        const char* name;
        const char* caption;
        engine::Ref<GameObject> UIMessagePopup::*field;
        void (UIMessagePopup::*click)();
        float x;
    } buttons[] = {
        {"btnUpgrade", "Upgrade", &UIMessagePopup::btnUpgrade, &UIMessagePopup::OnClick_Upgrade, -200},
        {"btnUpgradeDis", "Upgrade", &UIMessagePopup::btnUpgradeDis, &UIMessagePopup::OnClick_Upgrade, -200},
        {"btnUpgradeLock", "Upgrade", &UIMessagePopup::btnUpgradeLock, &UIMessagePopup::OnClick_UpgradeLock, -200},
        {"btnConfirm", "Collect", &UIMessagePopup::btnConfirm, &UIMessagePopup::OnClick_GetReward, 200},
        {"btnConfirmDis", "Collect", &UIMessagePopup::btnConfirmDis, &UIMessagePopup::OnClick_GetRewardDis, 200},
    };
    for (const auto& b : buttons)
        p->*b.field = Hidden(Build::At(Build::Button(root, b.name, b.caption, p, b.click), {b.x, -260, 0})->gameObject());
    Build::At(Build::Button(root, "btnClose", "X", p, &UIMessagePopup::OnCloseClick, 50, 50), {560, 300, 0});
    Build::At(Build::Button(root, "btnOption", "Option", p, &UIMessagePopup::OnClick_Option), {0, -260, 0});
    p->filter = Hidden(Build::Child(root, "filter"));
    p->filterNormal = Build::Toggle(p->filter.get(), "filterNormal");
    p->filterRare = Build::At(Build::Toggle(p->filter.get(), "filterRare"), {100, 0, 0});
    Build::At(Build::Button(p->filter.get(), "btnConfirmFilter", "OK", p, &UIMessagePopup::OnClick_ConfirmFilter),
              {0, -80, 0});
    Build::At(Build::Button(p->filter.get(), "btnCloseFilter", "X", p, &UIMessagePopup::OnClose_Option, 50, 50),
              {200, 80, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIMessagePopup, BuildBox);

// ---- conditions of the next level --------------------------------------------------------------------------

std::string StageClearLabel(int32_t kingdom, int32_t stageId) {
    // The digits from the sixth on are the stage number: 1000112 in kingdom 1 gives "1-12". Ids of
    // five digits or fewer give stage 0.
    const std::string id = std::to_string(stageId);
    int32_t stage = 0;
    if (id.size() > 5) {
        try {
            stage = std::stoi(id.substr(5));
        } catch (const std::exception&) {
            stage = 0;
        }
    }
    return std::to_string(kingdom) + "-" + std::to_string(stage);
}

namespace {

// The player's legend units, spells or equipment at or above the level (equipment: its row's
// Level - 1).
int32_t LegendCount(EUtil::AutoBattleLvCon kind, int32_t value) {
    using C = EUtil::AutoBattleLvCon;
    const qoTables* t = RPro::LT();
    if (!t) return 0;
    constexpr auto legend = EUtil::Rarity::Legend;
    int32_t n = 0;
    if (kind == C::LegendUnitLevel) {
        for (const auto& u : t->Units) {
            if (!u || u->Level < value) continue;
            const auto meta = UnitDataBase::GetUnitMetaData(u->UnitID);
            if (meta && meta->Rarity == legend) ++n;
        }
    } else if (kind == C::LegendSpellLevel) {
        for (const auto& s : t->HeroSkills) {
            if (!s || s->Level < value) continue;
            const auto row = SkillDataBase::I().GetSkillData(s->SkillID);
            if (row && row->Rarity == legend) ++n;
        }
    } else {
        // Both equipment lists count towards the total, and either may be absent.
        for (const auto* list : {&t->EquipItems, &t->InventoryItems}) {
            if (!*list) continue;
            for (const auto& e : **list) {
                if (!e) continue;
                const auto row = EquipmentDataBase::I().GetEquipmentData(e->EquipmentID);
                // For a value of 3 the row's Level must be 4 or more.
                if (row && row->Rarity == legend && row->Level - 1 >= value) ++n;
            }
        }
    }
    return n;
}

}  // namespace

ChestCondition EvaluateChestCondition(const AutoBattleLvData& row) {
    using C = EUtil::AutoBattleLvCon;
    qoDB::User* user = Player();
    // Wraps the player's own figure in colour tags when the condition is not met, so the text
    // shows which number falls short.
    const auto red = [](const std::string& s) { return "[c][FF0000]" + s + "[-][/c]"; };
    switch (row.condition) {
        case C::StageClear: {
            const auto stage = StoryDataBase::GetNormalStoryPvE(row.value);
            const std::string label = StageClearLabel(stage ? stage->kingdom : 0, row.value);
            // Compares ids, so having cleared a later stage with a higher id also fulfils the
            // condition.
            const bool ok = user && user->clearNormalStoryPvEId >= row.value;
            return {ok, Format("Txt_Chest_Upgrade_ConType_01", label, ok ? "1" : red("0"))};
        }
        case C::TowerClear: {
            const int32_t last = user ? user->LastTowerFloor : 0;
            // Strictly less, because LastTowerFloor stands one above the floor shown: for floor 10
            // a value of 11 passes and shows 10, while a value of 10 fails and shows 9 in red.
            const bool ok = row.value < last;
            const std::string floor = std::to_string(last - 1);
            return {ok, Format("Txt_Chest_Upgrade_ConType_02", std::to_string(row.value), ok ? floor : red(floor),
                               std::to_string(row.value))};
        }
        case C::LegendUnitLevel:
        case C::LegendSpellLevel:
        case C::LegendEquipGrade: {
            const int32_t n = LegendCount(row.condition, row.value);
            // The value is the level or grade each item needs, and the count is how many such
            // items are needed.
            const bool ok = n >= row.count;
            const char* key = row.condition == C::LegendUnitLevel    ? "Txt_Chest_Upgrade_ConType_03"
                              : row.condition == C::LegendSpellLevel ? "Txt_Chest_Upgrade_ConType_04"
                                                                      : "Txt_Chest_Upgrade_ConType_05";
            const std::string have = std::to_string(n);
            return {ok, Format(key, std::to_string(row.value), std::to_string(row.count), ok ? have : red(have),
                               std::to_string(row.count))};
        }
        case C::NotCondition:
            return {true, qoLocalization::Get("Txt_Chest_Upgrade_NoCondition")};
        default:
            // An unknown condition counts as unmet with an empty text, so SetButtons does not
            // offer the upgrade for it.
            return {false, {}};
    }
}

// ---- the box -------------------------------------------------------------------------------------------------

void UIMessagePopup::SetActive(bool active, int32_t seconds, Rewards rewards) {
    if (!active) return UIPopupBase<UIMessagePopup>::SetActive(false);
    if (UIMessagePopup* p = Inst()) {
        // Only hands the data over; Init draws it, from OnStartAfter for a new box. Whoever
        // changes the goods of a box that is already started has to call Init, as
        // RecvAutoBattleRewardList does.
        p->nTime = seconds;
        p->GoosRewards = std::move(rewards);
    }
}

void UIMessagePopup::OnStartAfter() {
    // Equal levels make the first drawing take the plain branch of SettingRewards, without the
    // level effect.
    beforeLv = LobbyUi::AutoBattleLevel();
    Init();
}

void UIMessagePopup::OnDisableAfter() {
    GoosRewards.clear();
    settingRewards_ = engine::Coroutine{};
}

void UIMessagePopup::Init() {
    // SetGetRewards only adds cells, so the old ones have to go before each redraw or the goods
    // would be listed twice.
    if (auto* grid = sGrid.get())
        for (engine::Transform* row : grid->GetChildList()) engine::Object::Destroy(row->gameObject());
    SetTime(nTime);
    // Comes before SetButtons, which reads the isLastLv set in there.
    SetRewards();
    SetButtons();
}

void UIMessagePopup::SetTime(int32_t seconds) {
    nTime = seconds;
    const bool tutorial = Tutorial::TutorialController::IsTutorial_Type(EUtil::TutorialType::AUTOREWARD);
    // Only the label changes in the tutorial; nTime keeps the real seconds.
    SetText(TimeLabel, tutorial ? "MAX" : CFunc::TimeString_StaminaTime(seconds));
}

std::string UIMessagePopup::GainText(int32_t itemId, float perMinute) {
    // This item's gain is shown per day because a small rate would vanish when cut to a whole
    // number: 0.5 a minute would read "+0/m", but 0.5 * 60 * 24 reads "+720/d".
    if (itemId == static_cast<int32_t>(EUtil::UpgradeItemID::MysteryPowder))
        return "+" + std::to_string(static_cast<int64_t>(std::trunc(perMinute * 60.0f * 24.0f))) + "/d";
    return "+" + std::to_string(static_cast<int64_t>(std::trunc(perMinute))) + "/m";
}

void UIMessagePopup::SetAutoRewardIcon(int32_t slot, const AutoBattleRewardData& row) {
    if (slot < 0 || slot >= 5) return;
    if (auto* spr = autoRewardItem[slot].spr.get()) spr->set_spriteName(UnitFormulas::GetItemSprite(row.itemType, row.itemId));
    SetText(autoRewardItem[slot].label, GainText(row.itemId, row.freeAmount));
}

void UIMessagePopup::SetRewards() {
    // The last level is the one whose successor has no rows in the table.
    isLastLv = AutoBattleDataBase::I().GetAutoBattleLvData(LobbyUi::AutoBattleLevel() + 1).empty();
    Show(fxLevel, false);
    // An earlier run may still be waiting before its SetGetRewards; left alone, it would add a
    // second set of cells next to the new run's.
    if (!settingRewards_.done()) StopCoroutine(settingRewards_);
    settingRewards_ = StartCoroutine(SettingRewards());
}

engine::Routine UIMessagePopup::SettingRewards() {
    const auto& db = AutoBattleDataBase::I();
    const int32_t level = LobbyUi::AutoBattleLevel();
    const auto levelText = [this, level] { return isLastLv ? std::string("MAX") : "Lv. " + std::to_string(level); };
    // Nothing to reveal: level and rates are written at once and the goods follow after a short
    // pause.
    if (beforeLv == level) {
        SetText(LevelLabel, levelText());
        // Rows for which SlotOf gives a negative slot are not shown among the five rates.
        for (const auto& row : db.GetAutoBattleRewardData(level))
            if (const int32_t slot = UIChestUpgradePopup::SlotOf(row); slot >= 0) SetAutoRewardIcon(slot, row);
        co_await engine::WaitForSeconds{0.05};
        SetGetRewards();
        co_return;
    }
    // The level has changed since beforeLv was taken. Both levels' rates are needed, so that the
    // effect plays only on slots whose amount differs.
    const auto previous = db.GetAutoBattleRewardData(beforeLv);
    const auto current = db.GetAutoBattleRewardData(level);
    co_await engine::WaitForSeconds{0.05};
    SetGetRewards();
    Show(fxLevel, true);
    co_await engine::WaitForSeconds{0.2};
    SetText(LevelLabel, levelText());
    for (int32_t slot = 0; slot < 5; ++slot) {
        // Slot 0 is gold by type and id; the others match their item id alone.
        AutoBattleRewardData r;
        for (const auto& row : current)
            if (slot == 0 ? (row.itemType == EUtil::ItemType::Currency && row.itemId == 1) : row.itemId == kSlotItems[slot]) {
                r = row;
                break;
            }
        // An item the earlier level did not have leaves p at its defaults, and the comparison
        // below runs against those.
        AutoBattleRewardData p;
        for (const auto& row : previous)
            if (row.itemId == r.itemId) {
                p = row;
                break;
            }
        const bool changed = p.freeAmount != r.freeAmount;
        Show(autoRewardItem[slot].fx, false);
        // Only changed slots hold up the sequence, 0.2 s each: with slots 0 and 2 changed, the
        // loop takes 0.4 s and the other three are written without a wait.
        if (changed) {
            Show(autoRewardItem[slot].fx, true);
            co_await engine::WaitForSeconds{0.2};
        }
        // Written after the wait, so the old rate stays visible until the slot's effect has played
        // for a moment.
        SetAutoRewardIcon(slot, r);
    }
}

void UIMessagePopup::SetGetRewards() {
    Show(nullNoti, GoosRewards.empty());
    auto rank = [](int32_t id) {
        constexpr int32_t order[] = {1, 7100001, 7400001, 7100002, 7100003};
        for (int i = 0; i < 5; ++i)
            if (order[i] == id) return i;
        // Ids outside the list, and null entries, which rank as id 0, sort behind the five known
        // ones.
        return 5;
    };
    // Stable, so goods of equal rank keep the order in which they came in the reply.
    std::stable_sort(GoosRewards.begin(), GoosRewards.end(), [&](const auto& a, const auto& b) {
        return rank(a ? a->ItemID : 0) < rank(b ? b->ItemID : 0);
    });
    if (auto* grid = sGrid.get()) {
        for (size_t i = 0; i < GoosRewards.size(); ++i) {
            const auto& item = GoosRewards[i];
            // Null entries and those with nothing in them get no cell.
            if (!item || item->Count() <= 0) continue;
            UIListItem_Item::Make(grid->transform(), item, true, "Reward  " + std::to_string(i + 1));
        }
        grid->Reposition();
    }
    SetListBoxC(static_cast<int32_t>(GoosRewards.size()));
    if (auto* view = sView.get()) view->ResetPosition();
}

void UIMessagePopup::SetListBoxC(int32_t count) {
    engine::BoxCollider* box = boxC.get();
    if (!box) return;
    // The collider is for the gap in an unfinished last row. It is off below ten goods and
    // whenever the rows come out full, as with 10 or 15.
    if (count < 10 || count % 5 == 0) {
        box->set_enabled(false);
        return;
    }
    // With 12 goods r is 2 and q is 2: two cells stand in the row after two full ones, and the
    // three empty places make the box 600 wide.
    const int32_t r = count % 5;
    const int32_t q = count / 5;
    box->center = {static_cast<float>((r - 1) * 200 + 100), static_cast<float>(70 - q * 240), 0};
    box->size = {static_cast<float>((5 - r) * 200), 260, 1};
    box->set_enabled(true);
}

void UIMessagePopup::SetButtons() {
    using UC = EUtil::UserContents;
    // Starts true and is lowered by the first unmet row. At the last level there are no rows and
    // it stays true, which is why isLastLv is checked separately below.
    bool ready = true;
    for (const auto& row : AutoBattleDataBase::I().GetAutoBattleLvData(LobbyUi::AutoBattleLevel() + 1))
        ready = ready && EvaluateChestCondition(row).fulfilled;
    const bool open = ContentLocks::IsContentOpen(UC::AutoRewardUpgrade);
    const bool upgrade = !isLastLv && open && ready;
    Show(btnUpgrade, upgrade);
    // Together the three tests show exactly one upgrade button: this one at the last level or with
    // conditions unmet, the lock while the content is closed, and the active one otherwise.
    Show(btnUpgradeDis, isLastLv || (open && !ready));
    Show(btnUpgradeLock, !isLastLv && !open);
    // While an upgrade is possible the active collect button is replaced by the disabled one,
    // whose click gives a notice instead of sending the request.
    Show(btnConfirm, !upgrade);
    Show(btnConfirmDis, upgrade);
}

void UIMessagePopup::OnClick_GetReward() {
    // With nothing gathered the button simply closes the box.
    if (GoosRewards.empty()) return OnCloseClick();
    // isOneCheck keeps a second press from sending another request while one is under way. It is
    // set only once a socket is found, so the early returns leave the button usable.
    if (CFunc::GoTo_InventoryCheck() || isOneCheck) return;
    SocketManager* socket = LobbyNavigation::Socket();
    if (!socket) return;
    isOneCheck = true;
    AutoRewardRequests::SendAutoBattleRewardGoods(*socket,
                                                  CFunc::GetLocalMemoryBool(LocalSettingKeys::AutoRewardBreakNormal),
                                                  CFunc::GetLocalMemoryBool(LocalSettingKeys::AutoRewardBreakRare));
}

void UIMessagePopup::CollectFailed() {
    // The box stays open with the server's error; a later press may try again.
    isOneCheck = false;
}

void UIMessagePopup::OnClick_GetRewardDis() {
    UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Chest_RewardGet_Error"));
}
void UIMessagePopup::OnClick_Upgrade() {
    if (isLastLv) {
        UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Chest_Upgrade_MaxLv"));
        return;
    }
    // Taken before the upgrade, so that the next Init after the level has risen finds a difference
    // and SettingRewards plays the change.
    beforeLv = LobbyUi::AutoBattleLevel();
    if (UIChestUpgradePopup* popup = UIChestUpgradePopup::Inst()) popup->Init();
}
void UIMessagePopup::OnClick_UpgradeLock() {
    ContentLocks::ShowContentsLock(EUtil::UserContents::AutoRewardUpgrade);
}
void UIMessagePopup::OnClick_Option() {
    // Loaded from the stored settings at each opening, so ticks that were closed without OK are
    // not carried over.
    if (auto* t = filterNormal.get()) t->Set(CFunc::GetLocalMemoryBool(LocalSettingKeys::AutoRewardBreakNormal), false);
    if (auto* t = filterRare.get()) t->Set(CFunc::GetLocalMemoryBool(LocalSettingKeys::AutoRewardBreakRare), false);
    Show(filter, true);
}
void UIMessagePopup::OnClose_Option() {
    Show(filter, false);
}
void UIMessagePopup::OnClick_ConfirmFilter() {
    // The choice is kept only here. OnClick_GetReward reads the stored values when it sends, not
    // the toggles.
    if (auto* t = filterNormal.get()) CFunc::SetLocalMemoryBool(LocalSettingKeys::AutoRewardBreakNormal, t->value());
    if (auto* t = filterRare.get()) CFunc::SetLocalMemoryBool(LocalSettingKeys::AutoRewardBreakRare, t->value());
    Show(filter, false);
}
void UIMessagePopup::OnCloseClick() {
    SetActive(false);
}
void UIMessagePopup::SetAfter() {
    SetActive(false);
}

// ---- requests and replies -------------------------------------------------------------------------------------

namespace {

void TakeEventTime(const SocketJSONObject::Ptr& data) {
    qoDB::User* user = Player();
    if (!user || !data || !data->HasField("eventtime")) return;
    // A reply without the field changes nothing; one whose time cannot be read keeps the old
    // value, which is passed to the HUD again.
    if (auto time = data->GetFieldDateTime("eventtime")) user->AutoEventTime = *time;
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetResetTime(user->AutoEventTime);
}

void RecvAutoBattleRewardList(SocketManager& m, const SocketIOEvent& e) {
    LogReply(m, e);
    if (!Succeeded(m, e)) return;
    const SocketJSONObject::Ptr data = Data(e);
    UIMessagePopup::Rewards items;
    // Parsed before any state is touched, so an unreadable item list leaves the box and the event
    // time as they were.
    try {
        items = qoDB::ItemInfo::GetItemInfos(data ? data->GetField("items") : nullptr, false);
    } catch (const std::exception& ex) {
        return BadReply(m, ex);
    }
    TakeEventTime(data);
    if (UIMessagePopup* box = UIMessagePopup::GetInst()) {
        box->GoosRewards = std::move(items);
        // An open box is redrawn in place with the time it already has; a new one takes its
        // seconds from the HUD, or 0 without one.
        box->Init();
    } else {
        UIHud_Lobby* hud = UIHud_Lobby::Get();
        UIMessagePopup::SetActive(true, hud ? hud->nTotalTime : 0, std::move(items));
    }
    // Comes last, when the goods have been handed to the box.
    WaitAction(LobbyUi::kWaitAutoBattleRewardList);
}

// The collected goods are applied a moment after the reply, once the box shows them collected.
engine::Routine ApplyCollected(UIMessagePopup::Rewards items) {
    // The goods are taken by value, so the coroutine owns them across the wait. Without the tables
    // they are not applied, but the notification is still removed.
    co_await engine::WaitForSeconds{0.3};
    if (qoTables* t = SocketRequestsDetail::State("RecvAutoBattleRewardGoods"))
        t->LocalGetRewardsDirect(0, 0, items, EUtil::UIRewardStartType::AutoBattleReward);
    qoDB::StateLinks::Notify().OnDeleteNotiEvent(Notify::NotiDeleteCondition::GetAutoRewrad, 0);
}

void RecvAutoBattleRewardGoods(SocketManager& m, const SocketIOEvent& e) {
    LogReply(m, e);
    const auto code = Code(m, e);
    // A reply with no code and one with a non-zero code both release the collect button; only the
    // latter goes on to the reconnect check.
    if (!code || *code != 0) {
        // The box stays open with the error and may collect again.
        if (UIMessagePopup* box = UIMessagePopup::GetInst()) box->CollectFailed();
        if (code) m.ReConnectErrorCheck(e.data);
        return;
    }
    const SocketJSONObject::Ptr data = Data(e);
    UIMessagePopup::Rewards items;
    try {
        items = qoDB::ItemInfo::GetItemInfos(data ? data->GetField("items") : nullptr, false);
    } catch (const std::exception& ex) {
        // Released here as well: the box is still open, and isOneCheck would otherwise block every
        // later press.
        if (UIMessagePopup* box = UIMessagePopup::GetInst()) box->CollectFailed();
        return BadReply(m, ex);
    }
    TakeEventTime(data);
    SocketHooks::LoadingPopup(false);
    if (UIMessagePopup* box = UIMessagePopup::GetInst()) box->SetAfter();
    // The cancel uses the same 1000 as the push set next, so it has to come first or it would
    // remove the new one.
    qoDB::StateLinks::SetLocalPushCancel(1000);
    qoDB::StateLinks::SetLocalPush(EUtil::Push_Type::AutoBattle, 1000, 43200);
    // Runs on the socket manager because SetAfter has just closed the box, and the goods must be
    // applied without it.
    m.StartCoroutine(ApplyCollected(std::move(items)));
}

}  // namespace

// Replies arrive under the same event names that the two senders below emit.
TOV_SOCKET_EVENT_FN("autoReward:list", RecvAutoBattleRewardList);
TOV_SOCKET_EVENT_FN("autoReward:get", RecvAutoBattleRewardGoods);

namespace AutoRewardRequests {

void SendAutoBattleRewardList(SocketManager& m) {
    auto obj = SocketJSONObject::obj();
    LogRequest("SendAutoBattleRewardList", obj);
    m.Emit("autoReward:list", obj, nullptr, true);
}

void SendAutoBattleRewardGoods(SocketManager& m, bool breakNormal, bool breakRare) {
    auto obj = UserPayload();
    // The two filter settings travel as 1 or 0, not as booleans.
    obj->AddField("breakNormal", breakNormal ? 1 : 0);
    obj->AddField("breakRare", breakRare ? 1 : 0);
    // Raised before the request goes out; RecvAutoBattleRewardGoods takes it down once the items
    // have been read.
    SocketHooks::LoadingPopup(true, 30.0f);
    LogRequest("SendAutoBattleRewardGoods", obj);
    m.Emit("autoReward:get", obj, nullptr, true);
}

}  // namespace AutoRewardRequests
