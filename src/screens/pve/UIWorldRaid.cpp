/*
 * Shows the current world raid phase from the raid record in the shared tables, counts its time
 * down, and leads the player through tickets into the formation screen; two popups announce who
 * slew the boss. A pass through SetData sets the phase's look, the goods, the boss and the
 * rewards, in an order that matters because later steps read the level and boss row found by
 * earlier ones. A one-second timer then runs down the phase, and at zero it asks for a new record,
 * whose arrival starts the pass again. The notices work apart from this: they are handed a list of
 * kills and draw it when they start.
 */
#include "screens/pve/UIWorldRaid.h"

#include <algorithm>
#include <string>

#include "core/CFunc.h"
#include "flow/Managers.h"
#include "enums/ItemEnums.h"
#include "data/MonsterDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/Routine.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/adventure/UIOutside.h"
#include "screens/formation/FormationEntry.h"
#include "screens/formation/UIFormation.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/UIGetPlaceInfoPopup.h"
#include "screens/pve/PveUi.h"
#include "screens/pve/UIWorldRaidPopups.h"
#include "ui/widgets/GuildMarkWidgets.h"
#include "state/BattleStartRecords.h"
#include "state/EquipmentItem.h"
#include "state/LoginRecords.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/RaidRankingRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/widgets/UICommon.h"
#include "ui/widgets/UIListItem_Item.h"

using AdventureUi::SetText;
using AdventureUi::Show;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using WS = EUtil::WorldState;

// SettingBossInfo starts and cancels the timer by the string "OnTimer", so the name registered
// here and the strings there have to stay the same.
TOV_REGISTER_CALL(UIWorldRaid, OnTimer);

namespace {


// The pointer is borrowed from the shared tables and is null until both the tables and a raid
// record exist. The methods below fetch it anew instead of storing it, so a record replaced by a
// later reply is picked up on the next call.
const qoDB::WorldRaidInfo* Record() {
    const qoTables* t = RPro::LT();
    return t && t->WorldRaid ? t->WorldRaid.get() : nullptr;
}

std::string Fmt(std::string_view key, const std::string& arg) {
    return AdventureUi::Format(qoLocalization::Get(key), arg);
}

// Without tables this reads as 0, the same as owning no ticket.
int32_t Tickets(int32_t id) {
    const qoTables* t = RPro::LT();
    return t ? t->GetUserTicketAmount(id) : 0;
}

RaidGo RaidObj(GameObject* parent, const char* name, bool on = true) {
    GameObject* g = Build::Child(parent, name);
    g->SetActive(on);
    return RaidGo(g);
}
RaidLabel RaidText(GameObject* parent, const char* name, Vector3 at, int32_t size = 18) {
    return RaidLabel(Build::At(Build::Label(parent, name, "", size), at));
}
RaidSprite RaidIcon(GameObject* parent, const char* name, Vector3 at, int32_t size, int32_t depth) {
    return RaidSprite(Build::At(Build::Sprite(parent, name, "", size, size, depth), at));
}
void SetIcon(engine::ui::UISprite* sprite, const std::string& name) {
    if (sprite) sprite->set_spriteName(name);
}

void Box(const std::string& text) {
    SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NONE, text,
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// The ref is taken by value so that it lives in the coroutine across the wait. It is asked for the
// screen again afterwards, and the entry is dropped if the screen is gone by then.
engine::Routine EnterLater(engine::Ref<UIWorldRaid> screen) {
    co_await engine::WaitForSeconds{0.75f};
    if (UIWorldRaid* w = screen.get()) w->OnClick_WorldRaidEnter();
}

// The component is added before the widgets because the buttons bind to it. The open and the
// disabled entry button share one position; SetRemainTime later shows one and hides the other, and
// until then the open one is visible.
void BuildWorldRaid(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 60);
    auto* w = root.AddComponent<UIWorldRaid>();
    GameObject* r = &root;
    w->gDay = RaidObj(r, "gDay");
    w->gDayBg = RaidObj(r, "gDayBg");
    w->gNight = RaidObj(r, "gNight", false);
    w->gNightBg = RaidObj(r, "gNightBg", false);
    w->gBossPoint = RaidObj(r, "gBossPoint");
    w->gChar2D = RaidObj(r, "gChar2D");
    w->fxBossLevel = RaidObj(r, "fxBossLevel", false);
    w->uWorldRaidCoinLabel = RaidText(r, "uWorldRaidCoinLabel", {-500, 320, 0});
    w->uDayTicketCount = RaidText(r, "uDayTicketCount", {-300, 320, 0});
    w->uNightTicketCount = RaidText(r, "uNightTicketCount", {-100, 320, 0});
    w->uChargeTicketCount = RaidText(r, "uChargeTicketCount", {100, 320, 0});
    w->uWorldRaidCoinIcon = RaidIcon(r, "uWorldRaidCoinIcon", {-540, 320, 0}, 32, 3);
    w->uDayTicketIcon = RaidIcon(r, "uDayTicketIcon", {-340, 320, 0}, 32, 3);
    w->uNightTicketIcon = RaidIcon(r, "uNightTicketIcon", {-140, 320, 0}, 32, 3);
    w->uChargeTicketIcon = RaidIcon(r, "uChargeTicketIcon", {60, 320, 0}, 32, 3);
    w->uBossLevel = RaidText(r, "uBossLevel", {0, 250, 0}, 24);
    w->uBossName = RaidText(r, "uBossName", {0, 220, 0}, 24);
    w->uAttackInfoTex = RaidIcon(r, "uAttackInfoTex", {-300, 155, 0}, 40, 2);
    w->uAttackInfo = RaidText(r, "uAttackInfo", {-300, 120, 0});
    // The health steps left and in all read "HP left / total" over the bar.
    w->uHpTitle = RaidText(r, "uHpTitle", {-60, 190, 0});
    SetText(w->uHpTitle.get(), qoLocalization::Get("Txt_HP"));
    w->LeftPer = RaidText(r, "LeftPer", {-22, 190, 0});
    SetText(RaidText(r, "uHpSlash", {0, 190, 0}).get(), "/");
    w->RightPer = RaidText(r, "RightPer", {24, 190, 0});
    w->HpBar = engine::Ref<engine::ui::UIProgressBar>(Build::At(Build::ProgressBar(r, "HpBar"), {0, 160, 0}));
    w->uGrid = RaidGo(Build::At(Build::Grid(r, "uGrid", 90, 90, 6), {-250, -100, 0})->gameObject());
    w->uRemainTimeTitle = RaidText(r, "uRemainTimeTitle", {300, 100, 0});
    w->uRemainTime = RaidText(r, "uRemainTime", {300, 70, 0});
    w->uSliderSeasonTime =
        engine::Ref<engine::ui::UIProgressBar>(Build::At(Build::ProgressBar(r, "uSliderSeasonTime"), {300, 30, 0}));
    w->uRemainSeasonTime = RaidText(r, "uRemainSeasonTime", {300, 0, 0});
    // The entry: its caption between the phase's ticket and the count it costs.
    w->gEnterBtn = RaidGo(Build::At(Build::Button(r, "gEnterBtn", qoLocalization::Get("Txt_Enter"), w, &UIWorldRaid::OnClick_WorldRaidEnter,
                                                  220, 60, 3),
                                    {400, -250, 0})
                              ->gameObject());
    w->uEnterTicketSprite = RaidIcon(w->gEnterBtn.get(), "uEnterTicketSprite", {-70, 0, 0}, 36, 4);
    w->uEnterTicketCnt = RaidText(w->gEnterBtn.get(), "uEnterTicketCnt", {70, 0, 0});
    // The count is lifted over the ticket picture beside it, which has depth 4.
    w->uEnterTicketCnt->set_depth(5);
    SetText(w->uEnterTicketCnt.get(), "x1");
    w->gEnterBtn_Dis = RaidGo(Build::At(Build::Button(r, "gEnterBtn_Dis", qoLocalization::Get("Txt_Enter"), w,
                                                      &UIWorldRaid::OnClick_WorldRaidEnter_Dis, 220, 60, 3),
                                        {400, -250, 0})
                                  ->gameObject());
    w->uEnterTicketSprite_Dis = RaidIcon(w->gEnterBtn_Dis.get(), "uEnterTicketSprite_Dis", {-70, 0, 0}, 36, 4);
    w->gEnterBtn_Dis->SetActive(false);
    w->obj_ChargeTicketUse = RaidObj(r, "obj_ChargeTicketUse", false);
    w->spr_ChargeTicketUse = RaidIcon(w->obj_ChargeTicketUse.get(), "spr_ChargeTicketUse", {0, 0, 0}, 40, 4);
    // One row for a plain button: its object name, caption, handler, place and size. A new button
    // of this kind needs just a row in the table, while the entry buttons are built by hand
    // because they carry ticket pictures.
    struct Btn {
        const char* name;
        std::string caption;
        void (UIWorldRaid::*fn)();
        Vector3 at;
        int32_t width, height;
    };
    // Each ticket's count along the top is followed by its purchase ("+") and where it is found ("?").
    const Btn buttons[] = {
        {"btn_BuyDay", "+", &UIWorldRaid::OnClick_BuyTicket_Day, {-245, 320, 0}, 36, 36},
        {"btn_InfoDay", "?", &UIWorldRaid::OnClick_Info_DayTicket, {-200, 320, 0}, 36, 36},
        {"btn_BuyNight", "+", &UIWorldRaid::OnClick_BuyTicket_Night, {-45, 320, 0}, 36, 36},
        {"btn_InfoNight", "?", &UIWorldRaid::OnClick_Info_NightTicket, {0, 320, 0}, 36, 36},
        {"btn_InfoCharge", "?", &UIWorldRaid::OnClick_Info_ChargeTicket, {155, 320, 0}, 36, 36},
        {"btn_Info", qoLocalization::Get("Txt_Info"), &UIWorldRaid::OnClick_Info, {480, 320, 0}, 100, 50},
        {"btn_Exit", "X", &UIWorldRaid::OnClick_Exit, {590, 320, 0}, 50, 50},
        {"btn_Store", qoLocalization::Get("Txt_Shop"), &UIWorldRaid::OnClick_WorldRaidStore, {-500, -250, 0}, 160, 50},
        {"btn_Ranking", qoLocalization::Get("Txt_Ranking"), &UIWorldRaid::OnClick_WorldRaidRanking, {-320, -250, 0}, 160, 50},
        {"btn_RewardInfo", qoLocalization::Get("Txt_Bingo_Reward_List"), &UIWorldRaid::OnClick_WorldRaidRewardInfo, {-140, -250, 0}, 160, 50},
    };
    for (const Btn& b : buttons) Build::At(Build::Button(r, b.name, b.caption, w, b.fn, b.width, b.height, 3), b.at);
    // The look of the phase is set when the screen object is made, before it starts.
    w->DaySetting();
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIWorldRaid, BuildWorldRaid);

TOV_CONTENT_SCREEN("UIWorldRaid", [] { return UIWorldRaid::GetActive(); });
TOV_CONTENT_CALL("UIWorldRaid.SetActive", [](const SocketJSONObject::Ptr&) { UIWorldRaid::Open(); });
// Opening and refreshing take the same path, since Open refreshes a screen that is already up and
// creates one otherwise.
TOV_CONTENT_CALL("UIWorldRaid.ReFresh", [](const SocketJSONObject::Ptr&) { UIWorldRaid::Open(); });
TOV_CONTENT_CALL("UIWorldRaid.InfoRefused", [](const SocketJSONObject::Ptr&) {
    if (UIWorldRaid* w = UIWorldRaid::GetInst()) w->InfoRefused();
});
TOV_CONTENT_CALL("UIWorldRaid.UpdateGoods", [](const SocketJSONObject::Ptr&) {
    if (UIWorldRaid* w = UIWorldRaid::GetInst()) w->UpdateGoods();
});
TOV_CONTENT_CALL("UIWorldRaid.AfterChargeTicketStart", [](const SocketJSONObject::Ptr&) {
    if (UIWorldRaid* w = UIWorldRaid::GetInst()) w->AfterChargeTicketStart();
});
// The accepted world raid start: the season record of the reply goes with the battle.
TOV_CONTENT_CALL("UIFormation.RecvWorldRaidStart", [](const SocketJSONObject::Ptr& data) {
    // The start goes on only if the formation screen is still there with its battle info and extra
    // part; otherwise the reply is dropped.
    UIFormation* f = UIFormation::GetInst();
    if (!f || !f->info || !f->info->Extra) return;
    try {
        const SocketJSONObject::Ptr raid = ContentRequests::Req(data, "raid");
        // The season record replaces the one made at the entry, which held just the boss level. It
        // is stored before RecvWorldRaidStart so that it is in place when the battle start is
        // handled. If the record cannot be read, the exception leaves the old one untouched and
        // the start is not passed on.
        f->info->Extra->WorldRaidData = std::make_shared<qoDB::WorldRaidSeason>(*raid);
        f->RecvWorldRaidStart(ContentRequests::Int(data, "battleKey"));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIFormation.RecvWorldRaidStart: ") + e.what());
    }
});

// A screen that is already closing does not count as open: refreshing it would be lost, so
// SetActive is asked for the screen instead.
void UIWorldRaid::Open() {
    if (UIWorldRaid* w = GetInst(); w && !w->IsClosing()) return w->ReFresh();
    SetActive(true);
}

void UIWorldRaid::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    nWorldRaidTime = 0;
    SetData();
}

// CancelInvoke without a name stops all of this screen's repeating calls, so OnTimer does not tick
// on a screen being torn down.
void UIWorldRaid::OnDestroyAfter() {
    UIPopupBase_::OnDestroyAfter();
    rewardList.clear();
    CancelInvoke();
    if (gBossPoint) AdventureUi::ClearChildren(gBossPoint.get());
    CFunc::UnLoadBundle("lobby_uiworldraid");
}

// A new record answers the outstanding request. Clearing infoPending is what lets the timer ask
// again when this phase runs out; left set, RequestInfo would return at once on later ticks.
void UIWorldRaid::ReFresh() {
    infoPending = false;
    SetData();
}

// Without a record or a state the screen stays as it is, and the retry counters are not touched
// either.
void UIWorldRaid::SetData() {
    const qoDB::WorldRaidInfo* rec = Record();
    if (!rec || !rec->state) return;
    // A reply that still reports no time left is answered like a refusal: the next request waits.
    if (rec->state->remainSec > 0) {
        retryDelay = 0;
        retryWait = 0;
    } else if (retryDelay > 0) {
        // Replies without time left, counted from a retryDelay of 0: the first sets it to 1 and
        // adds no wait, the second comes here and makes delay and wait 2, the third makes them 4,
        // up to kMaxRetryWait. A reply with time left sets both back to 0.
        BackOff();
    } else {
        retryDelay = 1;
    }
    DaySetting();
    UpdateGoods();
    // This has to run before the reward list and the level check: it sets wbData, from which the
    // rewards are read, and nBossLevel, which IsLevelChangeFx compares.
    SettingBossInfo();
    SettingScrollView();
    const bool pending = rec->prev && rec->prev->IsReward;
    // If the last best damage was at level 5 and the boss is now at 6, the label goes back to "Lv.
    // 5" while a reward of the previous raid is waiting, and the reward is requested first. With
    // no reward waiting, SettingNextLevel announces level 6 straight away.
    if (IsLevelChangeFx()) {
        SettingBeforeLevel();
        if (!pending) return SettingNextLevel();
        if (SocketManager* s = Managers::CurrentSocket()) BattleContent::SendWorldRaidReward(*s);
        return;
    }
    if (pending)
        if (SocketManager* s = Managers::CurrentSocket()) BattleContent::SendWorldRaidReward(*s);
}

// Stage 1 is the day phase and other stages count as night; with no record yet the day look is
// used, which is what the builder gets if it runs before the first reply. The boss point is
// emptied first, so repeated refreshes do not pile up models under it.
void UIWorldRaid::DaySetting() {
    if (gBossPoint) AdventureUi::ClearChildren(gBossPoint.get());
    const qoDB::WorldRaidInfo* rec = Record();
    isDay = !rec || !rec->state || rec->state->stageId == 1;
    Show(gDay.get(), isDay);
    Show(gDayBg.get(), isDay);
    Show(gNight.get(), !isDay);
    Show(gNightBg.get(), !isDay);
    // The boss model stands in as a named object under its point.
    if (gBossPoint) Build::Child(gBossPoint.get(), isDay ? "Sp_Dovodi_WorldBoss" : "Sp_Dovodi_WorldBoss_Night");
    bossTint = isDay ? cDayBoss : cNightBoss;
    charTint = isDay ? cDayChar : cNigthChar;
    const char* sprite = isDay ? "Icon_WorldRaid_Free" : "Icon_WorldRaid_Fee";
    SetIcon(uEnterTicketSprite.get(), sprite);
    SetIcon(uEnterTicketSprite_Dis.get(), sprite);
}

void UIWorldRaid::UpdateGoods() {
    // The day and night tickets wear the entry's pictures of their phase.
    SetIcon(uWorldRaidCoinIcon.get(), UnitFormulas::GetItemSprite(EUtil::ItemType::Currency,
                                                                  static_cast<int32_t>(EUtil::CurrencyType::WorldRaidCoin)));
    SetIcon(uDayTicketIcon.get(), "Icon_WorldRaid_Free");
    SetIcon(uNightTicketIcon.get(), "Icon_WorldRaid_Fee");
    SetIcon(uChargeTicketIcon.get(), UnitFormulas::GetItemSprite(EUtil::ItemType::ChargeTicket, kChargeTicket));
    const qoTables* t = RPro::LT();
    const int64_t coins = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::WorldRaidCoin) : 0;
    SetText(uWorldRaidCoinLabel.get(), CFunc::T(coins, true));
    SetText(uDayTicketCount.get(), CFunc::T(Tickets(kDayTicket), true));
    SetText(uNightTicketCount.get(), CFunc::T(Tickets(kNightTicket), true));
    SetText(uChargeTicketCount.get(), CFunc::T(Tickets(kChargeTicket), true));
    // The colour looks at the phase's own ticket alone. It turns red at 0 even when a charge
    // ticket is at hand that could still pay for the entry.
    if (uEnterTicketCnt)
        uEnterTicketCnt->set_color(Tickets(PhaseTicket()) < 1 ? engine::Color{1, 0, 0, 1} : x1TextColor);
}

// Both countdowns start again from the new record. Despite its name, seasonRemainTime holds the
// seconds passed since that record arrived, so it begins at 0 and OnTimer counts it up.
void UIWorldRaid::SettingBossInfo() {
    const qoDB::WorldRaidInfo* rec = Record();
    if (!rec || !rec->state) return;
    seasonTotalTime = kSeasonTotal;
    seasonRemainTime = 0;
    SetSeasonRemainTime();
    nWorldRaidTime = rec->state->remainSec;
    SetRemainTime(rec->state->remainSec);
    SetBossSetting();
    // The old timer is cancelled before a new one starts. Otherwise each refresh would add
    // another, and with two running the countdown would lose two seconds per second.
    CancelInvoke("OnTimer");
    InvokeRepeating("OnTimer", 1.0f, 1.0f);
}

// Looks up the phase's season entry and from its level the boss row, which the rewards and the
// entry depend on as well. Rows missing for the name or the condition leave those labels
// unchanged, while the level and the health are still filled in.
void UIWorldRaid::SetBossSetting() {
    const qoDB::WorldRaidInfo* rec = Record();
    if (!rec || !rec->state) return;
    const int32_t stageId = rec->state->stageId;
    const auto raid = GetCurRaidState(stageId);
    if (!raid) {
        // The record names no season entry for its phase: the boss panel keeps its authored look.
        Debug::LogError("UIWorldRaid: no season entry for stage " + std::to_string(stageId));
        // With the boss row cleared, SettingScrollView draws no entry rewards and the entry is
        // refused with a table error, so a row from an earlier phase is not used by mistake.
        wbData.reset();
        return;
    }
    nBossLevel = raid->bossLevel;
    wbData = WorldRaidDataBase::I().GetWorldRaidBaseInfoData(nBossLevel);
    SetText(uBossLevel.get(), AdventureUi::Format(std::string("Lv. {0}"), nBossLevel));
    // The name is reached in steps: the stage gives the monster group, its first slot gives the
    // unit, and the unit's monster model gives the name's text key.
    if (const auto stage = WorldRaidDataBase::I().GetWorldRaidStageData(stageId)) {
        const auto slots = MonsterDataBase::I().GetAiMonsterUnitSlotInfos(stage->aiMonsterId);
        if (slots && !slots->empty() && slots->front())
            // The boss is a monster: its name is on its monster model's row.
            if (const auto meta = UnitFormulas::GetMonsterUnitModel(slots->front()->ID))
                SetText(uBossName.get(), qoLocalization::Get(meta->NameID));
    }
    if (const auto cond = WorldRaidDataBase::I().GetWorldRaidConditionData(raid->weekDay, stageId)) {
        SetIcon(uAttackInfoTex.get(), cond->groggyIcon);
        SetText(uAttackInfo.get(), qoLocalization::Get(cond->groggyDescId));
    }
    const int32_t total = wbData ? wbData->hpStep : 0;
    // The season entry counts the health steps already taken, so the rest is the difference. With
    // 50 steps in all and 20 taken, the text reads 30 / 50 and the bar stands at 0.6.
    const int32_t left = total - raid->hpStep;
    SetText(LeftPer.get(), CFunc::T(left, true));
    SetText(RightPer.get(), CFunc::T(total, true));
    // A level without its row (or with no steps) shows an empty bar rather than dividing by zero.
    if (HpBar) HpBar->set_value(total > 0 ? std::clamp(static_cast<float>(left) / static_cast<float>(total), 0.0f, 1.0f)
                                          : 0.0f);
}

// The record's seconds minus those passed since it arrived: 3600 with 10 ticks gone shows 3590.
// The bar is the share of kSeasonTotal, clamped so that a longer or an overrun season stays within
// it. The result turns true below zero; exactly 0 is still false.
bool UIWorldRaid::SetSeasonRemainTime() {
    const qoDB::WorldRaidInfo* rec = Record();
    const int32_t t = (rec ? rec->leftSec : 0) - seasonRemainTime;
    SetText(uRemainSeasonTime.get(), CFunc::TimeString_TotalSecond_DHMS(t));
    if (uSliderSeasonTime)
        uSliderSeasonTime->set_value(std::clamp(static_cast<float>(t) / static_cast<float>(kSeasonTotal), 0.0f, 1.0f));
    return t < 0;
}

// The state picks the caption and which of the two entry buttons is seen; only an open raid shows
// the working one. An unknown state returns before anything changes, so the last caption, buttons
// and time stay. The time comes from the caller because OnTimer passes its own running count, not
// the record's value.
void UIWorldRaid::SetRemainTime(int32_t remainTime) {
    const qoDB::WorldRaidInfo* rec = Record();
    if (!rec || !rec->state) return;
    const char* title = nullptr;
    bool open = false;
    switch (rec->state->state) {
        case WS::Open:
            title = "Txt_Ui_Appear_Time";
            open = true;
            break;
        case WS::Cal:
            title = "Txt_Ui_Calculated_Time";
            break;
        case WS::Ready:
            title = "Txt_Ui_Open_Until";
            break;
        default:
            return;
    }
    SetText(uRemainTimeTitle.get(), qoLocalization::Get(title));
    Show(gEnterBtn.get(), open);
    Show(gEnterBtn_Dis.get(), !open);
    SetText(uRemainTime.get(), CFunc::TimeString_TotalSecond_DHMS(remainTime));
}

// From 2, the first tick shows 1 and stops there; the second shows 0 and asks for the new record
// in the same tick. After that the count stays at 0, so later ticks skip the labels and go
// straight to RequestInfo, which decides whether it is time to ask again.
void UIWorldRaid::OnTimer() {
    ++seasonRemainTime;
    if (nWorldRaidTime > 0) {
        --nWorldRaidTime;
        if (Record()) {
            SetSeasonRemainTime();
            SetRemainTime(nWorldRaidTime);
        }
        if (nWorldRaidTime > 0) return;
    }
    nWorldRaidTime = 0;
    RequestInfo();
}

// The order of the checks matters. While a request is out, the wait is not counted down; after
// that, a retryWait of 2 lets two ticks pass and the third one sends.
void UIWorldRaid::RequestInfo() {
    if (infoPending) return;
    if (retryWait > 0) {
        --retryWait;
        return;
    }
    SocketManager* s = Managers::CurrentSocket();
    if (!s) return;
    // Set only once there is a socket to send through. Set earlier, a missing connection would
    // leave it on with no reply to clear it, and the screen would stop asking.
    infoPending = true;
    BattleContent::SendWorldRaidInfo(*s);
}

// Doubles the pause within 2 and kMaxRetryWait: 0 or 1 becomes 2, then 4, then 8 while the upper
// bound allows. The lower bound matters after a success, when the delay is 0 and doubling alone
// would keep it there.
void UIWorldRaid::BackOff() {
    retryDelay = std::clamp(retryDelay * 2, 2, kMaxRetryWait);
    retryWait = retryDelay;
}

// A refusal brings no record, so SetData does not run and the timer keeps ticking. Its ticks wear
// down the new wait and then send the next request.
void UIWorldRaid::InfoRefused() {
    infoPending = false;
    BackOff();
}

// Rebuilds the list from nothing, so it can be called on each refresh without doubling the items.
// No boss row means no entry rewards, but the event's drops are still added.
void UIWorldRaid::SettingScrollView() {
    if (uGrid) AdventureUi::ClearChildren(uGrid.get());
    rewardList = wbData ? ItemDataBase::I().GetItemData(wbData->enterReward) : std::vector<ItemData>{};
    for (size_t k = 0; k < rewardList.size(); ++k) {
        const ItemData& item = rewardList[k];
        auto info = std::make_shared<qoDB::ItemInfo>();
        info->ItemType = item.ItemType;
        info->ItemID = item.ItemID;
        info->FreeAmount = item.Amount;
        // An equipment reward is drawn as that equipment.
        if (item.ItemType == EUtil::ItemType::EquipItem) {
            info->EquipmentItem = std::make_shared<qoDB::EquipmentItem>();
            info->EquipmentItem->EquipmentID = item.ItemID;
            info->EquipmentItem->ID = item.ID;
        }
        UIListItem_Item::Make(uGrid->transform(), std::move(info), false, "ListItem_Item_" + std::to_string(k));
    }
    // The collection event's extra drops of the world raid, at the end of the list.
    if (auto* grid = uGrid ? uGrid->GetComponent<engine::ui::UIGrid>() : nullptr)
        UICommon::AddCollectionRewards(grid, EUtil::EventDropBattleType::WorldRaid, false, false);
}

// Compares the level of the player's recorded best damage with the level on show, so it is only
// right after SetBossSetting has set nBossLevel. A player without a best damage record sees no
// level change.
bool UIWorldRaid::IsLevelChangeFx() const {
    const qoDB::WorldRaidInfo* rec = Record();
    return rec && rec->bestDamage && rec->bestDamage->bossLevel != nBossLevel;
}

void UIWorldRaid::SettingBeforeLevel() {
    const qoDB::WorldRaidInfo* rec = Record();
    if (rec && rec->bestDamage)
        SetText(uBossLevel.get(), AdventureUi::Format(std::string("Lv. {0}"), rec->bestDamage->bossLevel));
}

// The label is written before the checks because SettingBeforeLevel may have left the old level on
// it. The effect and the notice follow only if the level really differs: from 5 to 6 uses the
// level up text, from 6 to 5 the level down text.
void UIWorldRaid::SettingNextLevel() {
    SetText(uBossLevel.get(), AdventureUi::Format(std::string("Lv. {0}"), nBossLevel));
    const qoDB::WorldRaidInfo* rec = Record();
    if (!rec || !rec->bestDamage) return;
    const int32_t before = rec->bestDamage->bossLevel;
    if (before == nBossLevel) return;
    const char* key = before < nBossLevel ? "Txt_Ui_WorldRaid_Dovodi_Level_Up" : "Txt_Ui_WorldRaid_Dovodi_Level_Down";
    Show(fxBossLevel.get(), true);
    UINotice_Popup::SetActive(true, AdventureUi::Format(qoLocalization::Get(key), nBossLevel), 1.5f);
    if (UINotice_Popup* p = UINotice_Popup::GetInst()) p->m_fLifeTime += 1.5f;
}

// Finds the season's shared state of the boss for a stage, skipping empty entries; the first match
// wins and null means the record has none.
std::shared_ptr<qoDB::WorldRaidSeason> UIWorldRaid::GetCurRaidState(int32_t stageID) const {
    const qoDB::WorldRaidInfo* rec = Record();
    if (!rec) return nullptr;
    for (const auto& r : rec->raids)
        if (r && r->stageId == stageID) return r;
    return nullptr;
}

// The same search over the record's list of the player's own entries.
std::shared_ptr<qoDB::WorldRaidUserForClient> UIWorldRaid::GetCurAttackState(int32_t stageID) const {
    const qoDB::WorldRaidInfo* rec = Record();
    if (!rec) return nullptr;
    for (const auto& r : rec->current)
        if (r && r->stageId == stageID) return r;
    return nullptr;
}

// ---- entry and tickets -------------------------------------------------------------------------------

void UIWorldRaid::OnClick_WorldRaidEnter() {
    // Tries the ways to pay in a fixed order: the phase's ticket, then a charge ticket, then gems.
    // The last two only obtain a ticket and do not open the formation themselves. After a charge
    // ticket, EnterLater calls this method again, and the ticket gained should then lead into the
    // first branch.
    const qoDB::WorldRaidInfo* rec = Record();
    const qoTables* t = RPro::LT();
    if (!rec || !rec->state || !t) return;
    const int32_t ticket = PhaseTicket();
    if (Tickets(ticket) >= 1) {
        const auto stage = WorldRaidDataBase::I().GetWorldRaidStageData(rec->state->stageId);
        // Both rows are needed before the formation opens: the boss row gives the level and the
        // stage row the monsters to fight.
        if (!wbData || !stage) {
            Debug::LogError("UIWorldRaid: no boss or stage row for stage " + std::to_string(rec->state->stageId) +
                            "; the raid is not entered");
            Box(qoLocalization::Get("Txt_Error_Table_Data"));
            return;
        }
        // At this point the season record carries just the boss level; the reply to the accepted
        // start replaces it with the full one.
        auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
        extra->WorldRaidData = std::make_shared<qoDB::WorldRaidSeason>();
        extra->WorldRaidData->bossLevel = wbData->bossLv;
        FormationEntry::OnFormation(EUtil::BattleSlotMode::WorldRaid, rec->state->stageId, extra, stage->aiMonsterId);
        return;
    }
    // A charge ticket is used without a question, whereas spending gems is confirmed in a popup.
    if (Tickets(kChargeTicket) >= 1) return UseChargeTicket();
    // The purchases so far serve twice, against the limit and to find the price. With 2 bought and
    // a limit of 5, the popup offers one ticket at the price listed for 2 earlier purchases; with
    // 5 bought, only the message appears.
    const int32_t bought = t->GetUserTicketBuyCount(ticket);
    if (bought >= ItemListDatabase::I().TicketBuyLimit(ticket)) return AdventureUi::Toast("Txt_Msg_No_Enter_No_Ticket");
    // The popup may outlast this screen, so its callback holds a ref and checks it instead of
    // capturing the bare pointer.
    engine::Ref<UIWorldRaid> self(this);
    UICommon2Popup::InitUI([self] { if (UIWorldRaid* w = self.get()) w->UseGemChargePlayCount(); },
                           qoLocalization::Get("Txt_Title_Charge_Ticket"),
                           Fmt("Txt_Ticket_Purchase_Question", "1"), EUtil::CurrencyType::Gem,
                           ItemListDatabase::I().TicketBuyValue(ticket, bought), nullptr);
}

// Explains why the raid is shut. While results are calculated it says so, and before the opening
// it gives the time left as OnTimer has counted it, not as the record first reported it.
void UIWorldRaid::OnClick_WorldRaidEnter_Dis() {
    const qoDB::WorldRaidInfo* rec = Record();
    if (!rec || !rec->state) return;
    if (rec->state->state == WS::Cal) return AdventureUi::Toast("Txt_Ui_Msg_Calculating");
    if (rec->state->state == WS::Ready)
        UINotice_Popup::SetActive(
            true, Fmt("Txt_Msg_World_Boss_Open_Remain", CFunc::TimeString_TotalSecond3(nWorldRaidTime)));
}

// Charge tickets go out as kind 1 with the last flag set, gem purchases as kind 2 without it; the
// number between them is the count, here one.
void UIWorldRaid::UseChargeTicket() {
    if (SocketManager* s = Managers::CurrentSocket()) BattleContent::SendTicketCharge(*s, kChargeTicket, 1, 1, true);
}

void UIWorldRaid::UseGemChargePlayCount() {
    if (SocketManager* s = Managers::CurrentSocket()) BattleContent::SendTicketCharge(*s, PhaseTicket(), 2, 1, false);
}

// A missing item row only costs the picture. The delayed entry is started either way, so the
// charge ticket already used still leads into the raid.
void UIWorldRaid::AfterChargeTicketStart() {
    if (const auto row = ExtraItemDataBase::I().GetData(EUtil::ItemType::ChargeTicket, kChargeTicket)) {
        Show(obj_ChargeTicketUse.get(), true);
        SetIcon(spr_ChargeTicketUse.get(), row->spriteName);
    }
    StartCoroutine(EnterLater(engine::Ref<UIWorldRaid>(this)));
}

void UIWorldRaid::OnClick_BuyTicket_Day() {
    BuyTicket(kDayTicket);
}
void UIWorldRaid::OnClick_BuyTicket_Night() {
    BuyTicket(kNightTicket);
}

// The slider reaches up to what is left of the limit: with a limit of 10 and 3 bought, at most 7.
// The 3 is passed as well, since the price depends on earlier purchases. The callback copies the
// ticket id and does not touch the screen, so it needs no ref to it.
void UIWorldRaid::BuyTicket(int32_t ticketId) {
    const qoTables* t = RPro::LT();
    if (!t) return;
    const int32_t limit = ItemListDatabase::I().TicketBuyLimit(ticketId);
    const int32_t bought = t->GetUserTicketBuyCount(ticketId);
    if (bought >= limit) return Box(qoLocalization::Get("Lab_Buy_Limit"));
    UISliderBuyPopup::InitUI(
        [ticketId](int32_t n) {
            if (SocketManager* s = Managers::CurrentSocket()) BattleContent::SendTicketCharge(*s, ticketId, 2, n, false);
        },
        qoLocalization::Get("Txt_Ticket_Recharge"), qoLocalization::Get("Txt_Ticket_Recharge_Jam_Question"),
        EUtil::CurrencyType::Gem, limit - bought, bought, SliderBuyType::Ticket, {ticketId});
}

void UIWorldRaid::OnClick_Info() {
    UIOutsideInfoPopup::Open(EUtil::UserContents::NoContents, "Txt_Title_World_Raid", "Txt_Info_World_Raid");
}
namespace {
// Where the ticket is obtained.
void ShowTicketSource(EUtil::ItemType type, int32_t ticketId) {
    UIGetPlaceInfoPopup::SetActive(true);
    if (UIGetPlaceInfoPopup* p = UIGetPlaceInfoPopup::GetInst()) p->Initialize(static_cast<int32_t>(type), ticketId);
}
}  // namespace

void UIWorldRaid::OnClick_Info_DayTicket() {
    ShowTicketSource(EUtil::ItemType::Ticket, kDayTicket);
}
void UIWorldRaid::OnClick_Info_NightTicket() {
    ShowTicketSource(EUtil::ItemType::Ticket, kNightTicket);
}
void UIWorldRaid::OnClick_Info_ChargeTicket() {
    ShowTicketSource(EUtil::ItemType::ChargeTicket, kChargeTicket);
}
void UIWorldRaid::OnClick_WorldRaidStore() {
    LobbyNavigation::OpenShop(LobbyNavigation::ShopCall::Normal, EUtil::ItemAcquisitionTargetValue::WorldRaidShop,
                              EUtil::UserContents::WorldRaid);
}

void UIWorldRaid::OnClick_WorldRaidRanking() {
    // The ranking is asked for by stage, 1 for day and 2 for night, following the phase on show.
    if (SocketManager* s = Managers::CurrentSocket()) BattleContent::SendWorldRaidRanking(*s, isDay ? 1 : 2, 1);
}

void UIWorldRaid::OnClick_WorldRaidRewardInfo() {
    // The popup is opened first because GetInst is asked for it right after, and it starts on the
    // level of the boss now on screen.
    UIWorldRaidRewardInfoPopup::SetActive(true);
    if (UIWorldRaidRewardInfoPopup* p = UIWorldRaidRewardInfoPopup::GetInst()) {
        p->DefaultReward(nBossLevel);
        p->SettingScrollView();
    }
}

void UIWorldRaid::OnClick_Exit() {
    Close();
}

// ---- kill notices ------------------------------------------------------------------------------------

namespace {

// Fills the part both notices share, so their layouts stay alike. The number of rows made here is
// also the number of slayers SetData can show, since it walks these rows and not the kills.
void BuildNotice(GameObject& root, WorldRaidNoticeBase& n) {
    n.sprNotice = Build::At(Build::Sprite(&root, "sprNotice", "", 420, 56, 2), {0, 150, 0});
    n.labelNotice = RaidText(&root, "labelNotice", {0, 150, 0}, 24);
    n.labelNotice->set_depth(3);  // over its backdrop
    n.texNotice = RaidText(&root, "texNotice", {0, 180, 0});
    n.texNotice->gameObject()->SetActive(false);
    for (int i = 0; i < 3; ++i) {
        GameObject* row = Build::Child(&root, "WorldRaidRanking_" + std::to_string(i + 1));
        // The three rows stand at heights 80, 20 and -40.
        row->transform()->set_localPosition(Vector3(0, static_cast<float>(80 - 60 * i), 0));
        WorldRaidRanking r;
        r.goRanking = RaidGo(row);
        r.userName = RaidText(row, "userName", {-200, 0, 0});
        // The boss's HP bars the slayer took, named as the ranking names them.
        auto* caption = Build::Label(row, "Caption_rankPoint", qoLocalization::Get("Txt_WorldRaid_Caption_Bars"), 14);
        caption->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
        UILayout::Anchor(caption, engine::ui::Pivot::Right, {-48, 0}, {}, {0, 0});
        r.rankPoint = RaidText(row, "rankPoint", {0, 0, 0});
        UILayout::Anchor(r.rankPoint.get(), engine::ui::Pivot::Left, {-40, 0}, {}, {0, 0});
        r.guildName = RaidText(row, "guildName", {100, 0, 0});
        r.guildBg = Build::At(Build::Texture(row, "guildBg", 40, 40, 2), {20, 0, 0});
        r.guildIcon = Build::At(Build::Texture(row, "guildIcon", 34, 34, 3), {20, 0, 0});
        n.worldRaidRankings.push_back(r);
    }
}

template <class P>
void BuildNoticePopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 340);
    auto* p = root.AddComponent<P>();
    // The notice stands on its own window over the dimmed screen it interrupts.
    UILayout::DimmedWindow(root, 760, 440);
    BuildNotice(root, *p);
    Build::At(Build::Button(&root, "btn_Exit", "X", p, &P::OnClick_Exit, 50, 50, 3), {300, 180, 0});
}

template <class P>
void OpenNotice(bool bActive, const SocketJSONObject::Ptr& data) {
    if (!bActive) return P::SetActive(false);
    if (P* p = P::GetInst(); p && !p->IsClosing()) {
        p->mData = data;
        return;
    }
    // The data is handed over after the popup is made, and OnStartAfter draws from it. This relies
    // on the start running later than this assignment; a notice that started inside Inst() would
    // draw an empty list.
    if (P* p = P::Inst()) p->mData = data;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIWorldRaidNoticePopup_Lobby, BuildNoticePopup<UIWorldRaidNoticePopup_Lobby>);
TOV_UI_POPUP_TEMPLATE(UIWorldRaidNoticePopup_Ingame, BuildNoticePopup<UIWorldRaidNoticePopup_Ingame>);
TOV_CONTENT_CALL("UIWorldRaidNoticePopup_Lobby.SetActive",
                 [](const SocketJSONObject::Ptr& data) { UIWorldRaidNoticePopup_Lobby::SetActive(true, data); });
TOV_CONTENT_CALL("UIWorldRaidNoticePopup_Ingame.SetActive",
                 [](const SocketJSONObject::Ptr& data) { UIWorldRaidNoticePopup_Ingame::SetActive(true, data); });

// Reads the kills, puts them in order of rank and fills the fixed rows. A record that cannot be
// read is logged and left out, so one bad entry does not cost the others their place.
void WorldRaidNoticeBase::SetData() {
    std::vector<qoDB::WorldRaidKillUser> kills;
    if (mData)
        for (const auto& e : mData->list()) {
            if (!e) continue;
            try {
                kills.emplace_back(*e);
            } catch (const std::exception& ex) {
                Debug::LogError(std::string("a world raid kill record does not read: ") + ex.what());
            }
        }
    // The stable sort keeps the order of arrival among equal ranks.
    std::stable_sort(kills.begin(), kills.end(),
                     [](const auto& a, const auto& b) { return a.ranking < b.ranking; });
    std::string title = "Txt_Ui_WorldRaid_Slay_Day", tex = "Bg_WorldRaid_Name";
    // The first kill after sorting decides between day and night for the whole notice; an empty
    // list keeps the day title.
    if (!kills.empty() && kills.front().stageId != 1) {
        title = "Txt_Ui_WorldRaid_Slay_Night";
        tex = "Bg_WorldRaid_Name_Night";
    }
    for (size_t i = 0; i < worldRaidRankings.size(); ++i) {
        WorldRaidRanking& row = worldRaidRankings[i];
        // Rows are matched by position in the sorted list. With two kills the third row is hidden,
        // and a kill without a user hides its own row without moving the next one up.
        if (i >= kills.size() || !kills[i].user) {
            Show(row.goRanking.get(), false);
            continue;
        }
        const auto& u = *kills[i].user;
        SetText(row.userName.get(), u.name);
        SetText(row.rankPoint.get(), CFunc::T(kills[i].hpStep, false));
        // No guild id and an id below 1 both mean no guild. The mark is then set with id 0 and the
        // name gives way to the text for no guild.
        const bool noGuild = !u.guildId || *u.guildId < 1;
        CFunc::SetGuildMark(noGuild ? 0 : *u.guildId, row.guildIcon.get(), u.guildmarkIcon, row.guildBg.get(),
                            u.guildmarkBackground);
        SetText(row.guildName.get(), noGuild ? qoLocalization::Get("Txt_UserInfo_Guild_None") : u.guildName);
    }
    SetText(labelNotice.get(), qoLocalization::Get(title));
    // This label is hidden by the builder and just holds the name of the backdrop, which the
    // sprite below shows.
    SetText(texNotice.get(), tex);
    if (sprNotice) sprNotice->set_spriteName(tex);
}

void UIWorldRaidNoticePopup_Lobby::SetActive(bool bActive, const SocketJSONObject::Ptr& data) {
    OpenNotice<UIWorldRaidNoticePopup_Lobby>(bActive, data);
}
void UIWorldRaidNoticePopup_Lobby::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    // Drawing waits until the base has started and the kills have been handed over by OpenNotice.
    SetData();
}
void UIWorldRaidNoticePopup_Lobby::OnClick_Exit() {
    Close();
}

// The battle's notice shares the lobby's code through the templates but is a popup of its own, so
// opening one does not reuse the other's instance.
void UIWorldRaidNoticePopup_Ingame::SetActive(bool bActive, const SocketJSONObject::Ptr& data) {
    OpenNotice<UIWorldRaidNoticePopup_Ingame>(bActive, data);
}
void UIWorldRaidNoticePopup_Ingame::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    SetData();
}
void UIWorldRaidNoticePopup_Ingame::OnClick_Exit() {
    Close();
}
