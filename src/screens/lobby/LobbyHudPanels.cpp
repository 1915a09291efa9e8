// The HUD's small panels: the hot-time buttons with their last-hour countdowns, the contract
// button, the season- and level-pass marks and the more-menu with its button layout.
#include "screens/lobby/LobbyHudPanels.h"

#include <algorithm>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/CFunc_LoginState.h"
#include "data/SeasonPassDataBase.h"
#include "data/ConfigDataBase.h"
#include "data/StoryDataBase.h"
#include "data/DungeonDataBase.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "data/WorldRaidDataBase.h"
#include "state/RaidRankingRecords.h"
#include "ui/widgets/ContentLocks.h"
#include "net/ContentRequests.h"
#include "net/SocketRequests.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILoadingPopup.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "state/EventRecords.h"
#include "state/LoginRecords.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/User.h"
#include "state/UserContractAttendanceInfo.h"
#include "state/WorldListRecords.h"
#include "state/qoTables.h"

using engine::GameObject;
using UC = EUtil::UserContents;

// Invoke, InvokeRepeating and CancelInvoke below find these methods by name. Renaming one means
// changing its registration and the strings passed to those calls together.
TOV_REGISTER_CALL(UIHud_Lobby, OnRemainHotTime);
TOV_REGISTER_CALL(UIHud_Lobby, OnRemainHotTimeArena);
TOV_REGISTER_CALL(UIHud_Lobby, CloseNextChapterTitle);
// The world raid's info reply refreshes the HUD's raid button.
TOV_CONTENT_CALL("UIHud_Lobby.SetHUDWorldRaid", [](const SocketJSONObject::Ptr&) {
    // Get returns null when there is no HUD, and the call is then dropped.
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetHUDWorldRaid();
});
// The world map's chapter-clear presentation ends with the next chapter's title on the HUD.
TOV_CONTENT_CALL("UIHud_Lobby.StartNextChapter", [](const SocketJSONObject::Ptr&) {
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->StartNextChapter();
});

namespace {


// Sorts by the enum's numeric value: 1 and 2 belong to the dungeon button, 3 to 5 to the arena
// button. A type outside both ranges lights neither.
bool IsDungeonHotTime(EUtil::EventDropBattleType type) {
    const int32_t v = static_cast<int32_t>(type);
    return v == 1 || v == 2;
}

bool IsArenaHotTime(EUtil::EventDropBattleType type) {
    const int32_t v = static_cast<int32_t>(type);
    return v >= 3 && v <= 5;
}

}  // namespace

// ---- hot time --------------------------------------------------------------------------------------------

void UIHud_Lobby::SetHotTime() {
    qoTables* t = RPro::LT();
    // Both flags start false, so missing tables, an empty list or no active hot time ends with
    // both buttons hidden.
    bool dungeon = false, arena = false;
    if (t && t->HottimeInfos && !t->HottimeInfos->empty() && t->IsHotTimeActive()) {
        for (const auto& record : *t->HottimeInfos) {
            if (!record || !record->IsActive()) continue;
            // The limit is inclusive: 3600 seconds left starts the countdown, while 3601 shows
            // just the button.
            const bool lastHour = record->remainTime <= 3600;
            if (IsDungeonHotTime(record->Type)) {
                dungeon = true;
                if (lastHour) {
                    // If several dungeon records are in their last hour, the later one in the list
                    // sets the seconds that are counted down.
                    nTotalHotTime = record->remainTime;
                    Show(obj_RemainHotTime.get(), true);
                    // Cancelling first keeps a repeated SetHotTime from leaving two timers
                    // running, which would take two seconds off the countdown for each real one.
                    CancelInvoke("OnRemainHotTime");
                    InvokeRepeating("OnRemainHotTime", 0.0f, 1.0f);
                }
            } else if (IsArenaHotTime(record->Type)) {
                arena = true;
                if (lastHour) {
                    nTotalHotTimeArena = record->remainTime;
                    Show(obj_RemainHotTimeArena.get(), true);
                    CancelInvoke("OnRemainHotTimeArena");
                    InvokeRepeating("OnRemainHotTimeArena", 0.0f, 1.0f);
                }
            }
        }
    }
    Show(obj_HotTime.get(), dungeon);
    Show(obj_HotTimeArena.get(), arena);
}

// One step of either countdown, working on the HUD's own counter through the reference. It prints
// before it subtracts: from 2 it prints 2, then prints 1, reaches 0, hides the button with its
// remaining time and cancels the timer. A start at 0 prints 0 and ends on that first tick.
void UIHud_Lobby::TickHotTime(int32_t& seconds, engine::ui::UILabel* label, GameObject* button, GameObject* remain,
                              const char* timer) {
    if (label) label->set_text(CFunc::TimeString_SlotTime(seconds));
    --seconds;
    if (seconds > 0) return;
    Show(button, false);
    Show(remain, false);
    CancelInvoke(timer);
}

void UIHud_Lobby::OnRemainHotTime() {
    TickHotTime(nTotalHotTime, label_RemainHotTime.get(), obj_HotTime.get(), obj_RemainHotTime.get(),
                "OnRemainHotTime");
}

void UIHud_Lobby::OnRemainHotTimeArena() {
    TickHotTime(nTotalHotTimeArena, label_RemainHotTimeArena.get(), obj_HotTimeArena.get(),
                obj_RemainHotTimeArena.get(), "OnRemainHotTimeArena");
}

// ---- contract --------------------------------------------------------------------------------------------

namespace {
// The icon of a contract's unit ("<Icon>_S"); empty when its table row or unit row is missing.
std::string ContractIcon(qoDB::UserContractAttendanceInfo* contract) {
    if (!contract) return {};
    try {
        // An exception thrown here is logged and becomes an empty name, so SetContract loses just
        // the icon and still sets the red dot and the rest of its state.
        const auto unit = UnitDataBase::GetUnitMetaData(contract->Data().UnitID);
        return unit ? unit->Icon + "_S" : std::string();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("SetContract: ") + e.what());
        return {};
    }
}
}  // namespace

void UIHud_Lobby::SetContract() {
    qoTables* t = RPro::LT();
    LockComponent* lock = Locks.GetLockComponent(UC::Conctract);
    GameObject* button = lock ? lock->gameObject() : nullptr;
    auto message = [this](const std::string& text) {
        if (label_ContractMessage.get()) label_ContractMessage->set_text(text);
    };
    bool hasContract = false;
    // One login event with a non-zero ContractAttendanceId is enough. Without one the button is
    // hidden before the contract state is looked at.
    if (t && t->userLoginEvent)
        for (const auto& ev : *t->userLoginEvent) hasContract = hasContract || (ev && ev->ContractAttendanceId != 0);
    if (!t || !hasContract) {
        Show(button, false);
        message("");
        Show(ContractReddot.get(), false);
        return;
    }
    using PS = EUtil::ProcessState;
    // The button's icon follows the state's unit (none for an icon that does not load).
    auto icon = [this](const std::string& name) {
        // The requested name is stored before loading, so contractIcon holds it even when the
        // texture does not load.
        contractIcon = name;
        if (engine::ui::UITexture* tex = tex_ContractIcon.get())
            tex->mainTexture = name.empty() ? nullptr : UI::LoadTexture("icon", name);
    };
    switch (t->ContractState()) {
        case PS::Processing: {
            auto contract = t->GetContractAttendance(PS::Processing);
            Show(button, true);
            // Shows the days left out of 14: a RewardDay of 5 gives 9, and a missing contract
            // counts as day 0 and gives 14.
            message(base::CsFormat::Format(qoLocalization::Get("Txt_ContractState_Progress"),
                                 14 - (contract ? contract->RewardDay : 0)));
            icon(ContractIcon(contract.get()));
            Show(ContractReddot.get(), false);
            break;
        }
        // Stop and None both raise the red dot and keep the button visible; Stop also shows a
        // message and the icon of the stopped contract's unit.
        case PS::Stop:
            Show(button, true);
            message(qoLocalization::Get("Txt_ContractState_Stop"));
            icon(ContractIcon(t->GetContractAttendance(PS::Stop).get()));
            Show(ContractReddot.get(), true);
            break;
        case PS::None:
            Show(button, true);
            message("");
            icon("Icon_Empty");
            Show(ContractReddot.get(), true);
            break;
        case PS::Complete:
            Show(button, false);
            message("");
            Show(ContractReddot.get(), false);
            break;
    }
}

// ---- season and level passes -----------------------------------------------------------------------------

void UIHud_Lobby::UpdateHUDSeasonPass() {
    qoTables* t = RPro::LT();
    const auto row = t && t->seasonPass ? SeasonPassDataBase::I().GetSeasonPassData(t->seasonPass->season)
                                        : std::nullopt;
    const base::DateTime now = qoDB::StateServices::LocalNow();
    // The start time belongs to the season and the end time does not: at exactly endDtm the pass
    // is already over. A missing pass or table row also leads to IsNotSeasonPass.
    if (row && row->startDtm <= now && now < row->endDtm) {
        // Either paid track is enough to light the mark. The lock and notice objects are left as
        // they are during a season.
        Show(gSeasonPassActivate.get(), t->seasonPass->battlePaid != 0 || t->seasonPass->royalPaid != 0);
        return;
    }
    IsNotSeasonPass();
}

void UIHud_Lobby::IsNotSeasonPass() {
    Show(gSeasonPassLock.get(), true);
    Show(gSeasonPassNoti.get(), false);
    Show(gSeasonPassActivate.get(), false);
}

// A season change pushed by the server: the season pass mark follows.
TOV_CONTENT_CALL("UIHud_Lobby.HUDSeasonUpdateNoti", [](const SocketJSONObject::Ptr&) {
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->HUDSeasonUpdateNoti();
});

void UIHud_Lobby::HUDSeasonUpdateNoti() {
    SeasonPassDataBase& db = SeasonPassDataBase::I();
    Show(gSeasonPassNoti.get(), db.IsReceive(static_cast<EUtil::SeasonPassType>(2)));
    Show(gLevelPassNoti.get(), db.IsAllLevelPassReward());
}

// ---- the more-menu ---------------------------------------------------------------------------------------

void LobbyMoreBtnSetting::Start() {
    Debug::Log("MorBtn Set", DLogType::Log);
    const auto& selected = CFunc::Login.SelectServer;
    // The selected server and its World are both checked before the option is read; with no server
    // selected the option counts as off.
    const bool oru = selected && selected->World && qoDB::UseOption(*selected->World, qoDB::WORLD_INFO_OPTION::ORU);
    std::vector<LockComponent*> used;
    for (const auto& ref : Btns) {
        LockComponent* b = ref.get();
        if (!b) continue;
        // A hidden button is not added to used, so it takes up no position and the buttons after
        // it move up one place.
        if (b->Contents == UC::WithOru && !oru) {
            b->gameObject()->SetActive(false);
            continue;
        }
        used.push_back(b);
    }
    // Stops at the shorter of the two lists. With five buttons of which one is hidden, the other
    // four take Pos[0] to Pos[3]. A button beyond the last position is neither moved nor activated
    // here.
    for (size_t k = 0; k < Pos.size() && k < used.size(); ++k) {
        used[k]->gameObject()->SetActive(true);
        used[k]->transform()->set_localPosition({Pos[k].x, Pos[k].y, 0});
    }
}

// ---- the next chapter's title ----------------------------------------------------------------------------

void UIHud_Lobby::StartNextChapter() {
    if (GameObject* title = NextChapterTitle.get()) {
        qoTables* t = RPro::LT();
        const auto row =
            t && t->Userinfo ? StoryDataBase::GetNormalStoryPvE(t->Userinfo->nextNormalStoryPvEId) : nullptr;
        // The number image comes from the kingdom padded to two digits, so 3 loads Number_03.
        // Without a story row the title still appears, with the image it already had.
        if (row)
            if (engine::ui::UITexture* num = NextChapterNum.get())
                num->mainTexture = UI::LoadTexture("image", base::CsFormat::Format("Number_{0:D2}", row->kingdom));
        title->SetActive(true);
    }
    // The loading popup and the timer run even when there is no title object, so
    // CloseNextChapterTitle still takes the popup down and makes its tutorial call.
    UILoadingPopup::SetActive(true, 30.0f, false, 0);
    Invoke("CloseNextChapterTitle", 3.0f);
}

void UIHud_Lobby::CloseNextChapterTitle() {
    UILoadingPopup::SetActive(false, 0.0f, true, 0);
    Show(NextChapterTitle.get(), false);
    constexpr int32_t kChapterOpenWait = 580;
    // The hook may be unset, so it is tested before it is called.
    if (const auto& wait = SocketRequestHooks::Get().tutorialWaitAction) wait(kChapterOpenWait);
}

// ---- the limited offer -----------------------------------------------------------------------------------

void UIHud_Lobby::SetLimitShopIcon(bool enable, base::DateTime endTime) {
    LockComponent* lock = Locks.GetLockComponent(UC::ConditionPopup);
    if (!lock) return;
    // The end must lie strictly after the local time, so an offer ending right now is treated as
    // over even when enable is true.
    const bool on = enable && endTime > qoDB::StateServices::LocalNow();
    Show(lock->gameObject(), on);
    RepositionEventLocks();
    // The button's own countdown; hiding the button stops it.
    if (UIListItem_Event_LimitShop* offer = limitShop.get(); offer && on) offer->Init(endTime);
}

// ---- the world raid's button -----------------------------------------------------------------------------

void UIHud_Lobby::SetHUDWorldRaid() {
    if (!ContentLocks::IsContentOpen(UC::WorldRaid)) {
        Show(obj_WorldRaidActive.get(), false);
        if (uWorldRaidPer.get()) Show(uWorldRaidPer->gameObject(), false);
        return;
    }
    qoTables* t = RPro::LT();
    // Without world raid data the button keeps its current look. That differs from data with no
    // state, which goes through SetWorldRaid(0) below and hides it.
    if (!t || !t->WorldRaid) return;
    if (uWorldRaidPer.get()) Show(uWorldRaidPer->gameObject(), true);
    if (const auto& state = t->WorldRaid->state) {
        // Stage 1 uses one portrait and the other stages use the night one. A portrait that does
        // not load leaves the previous texture.
        if (engine::ui::UITexture* portrait = uWorldRaidPortrait.get())
            if (auto tex = UI::LoadTexture("icon", state->stageId == 1 ? "Icon_Dovodi_WorldBoss_S"
                                                                        : "Icon_Dovodi_WorldBoss_Night_S"))
                portrait->mainTexture = tex;
        SetWorldRaid(state->remainSec);
        nWorldRaidTime = state->remainSec;
    } else {
        SetWorldRaid(0);
        nWorldRaidTime = 0;
    }
}

namespace {
// remain over span, 0 for a span that is no length (a table row with equal times).
float Fraction(int32_t remain, int32_t span) {
    // The result is not clamped: 120 over a span of 60 gives 2. The cast comes before the
    // division, so 900 over 3600 gives 0.25 and not 0.
    return span > 0 ? static_cast<float>(remain) / static_cast<float>(span) : 0.0f;
}
}  // namespace

// Draws the raid button for the given remaining time. The state itself is read again from the
// tables, so the caller passes just the seconds, and the same call serves the open, calculating
// and ready phases.
void UIHud_Lobby::SetWorldRaid(int32_t remainTime) {
    qoTables* t = RPro::LT();
    const auto state = t && t->WorldRaid ? t->WorldRaid->state : nullptr;
    GameObject* button = obj_BtnWorldRaid.get();
    if (!state) {
        Show(button, false);
        Show(obj_WorldRaidOpenEffect.get(), false);
        Show(obj_WorldRaidActive.get(), false);
        return;
    }
    const auto row = WorldRaidDataBase::I().GetWorldRaidTime(state->stageId);
    // With no time row for the stage there is no span to measure against, so the widgets stay as
    // they were.
    if (!row) return;
    auto bar = [this](float v) {
        if (uWorldRaidPer.get()) uWorldRaidPer->set_value(v);
    };
    auto label = [this](const std::string& text) {
        if (uWorldRaid_Condition_Label.get()) uWorldRaid_Condition_Label->set_text(text);
    };
    auto hideAll = [&] {
        Show(button, false);
        Show(obj_WorldRaidOpenEffect.get(), false);
        Show(obj_WorldRaidActive.get(), false);
    };
    using WS = EUtil::WorldState;
    switch (state->state) {
        case WS::Open:
            Show(button, true);
            Show(obj_WorldRaidActive.get(), true);
            label(qoLocalization::Get("Txt_Btn_Opening"));
            // The bar shows what is left of the open window: 900 remaining of a span of 3600 fills
            // a quarter.
            bar(Fraction(remainTime, row->closeTime - row->openTime));
            return;
        case WS::Cal:
            Show(button, true);
            Show(obj_WorldRaidActive.get(), true);
            label(qoLocalization::Get("Txt_Btn_Calculating"));
            // This phase is measured from closing to the end of the calculation, not from the
            // opening.
            bar(Fraction(remainTime, row->calculateTime - row->closeTime));
            return;
        // Ready leaves the switch for the countdown below; a state not listed here returns and
        // changes nothing.
        case WS::Ready:
            break;
        default:
            return;
    }
    const int32_t early = static_cast<int32_t>(ConfigDataBase::I().GetConfigData("WORLDRAID_HOW_EARLY_SHOW_SEC"));
    // The countdown is displayed from the configured number of seconds before opening, that exact
    // second included.
    const bool soon = remainTime <= early;
    // The first pass in the Ready state sets this flag whatever it then shows. Later passes go to
    // the else branch, which handles the button without the effect.
    if (!isFirstRaidCheckEffect) {
        isFirstRaidCheckEffect = true;
        // The last day the effect played, kept as the local time's ticks.
        const std::string key = "WorldRaid_" + std::to_string(row->id) + "_EarlyShow_" +
                                std::to_string(CFunc::PlayerObjectID());
        const std::string stored = CFunc::GetLocalMemoryString(key, "0");
        int64_t ticks = 0;
        try {
            ticks = std::stoll(stored);
        } catch (const std::exception&) {
            ticks = 0;  // unreadable: as if never shown
        }
        const base::DateTime now = qoDB::StateServices::LocalNow();
        // Compares dates, not elapsed time: an effect last played at 23:00 may play again at
        // 00:10, but not twice on one date. Negative stored ticks are raised to 0 before the
        // DateTime is built.
        if (now.Date() > base::DateTime(std::max<int64_t>(ticks, 0)).Date()) {
            // Returning before the store matters: an early check that shows nothing must not use
            // up the day's effect.
            if (!soon) return hideAll();
            Show(button, true);
            Show(obj_WorldRaidOpenEffect.get(), true);
            CFunc::SetLocalMemoryString(key, std::to_string(now.Ticks()));
        } else {
            if (!soon) return hideAll();
            Show(button, true);
        }
    } else {
        if (!soon) return hideAll();
        Show(button, true);
    }
    Show(obj_WorldRaidActive.get(), true);
    // As soon already holds, a positive early keeps the bar at 1 or below; with 1800 left of 3600
    // it stands at half and falls as the opening nears.
    bar(Fraction(remainTime, early));
    label(qoLocalization::FormatOrText(qoLocalization::Get("Txt_Ui_Time_Remain"),
                                       CFunc::TimeString_BeforeTime_NotAgo(remainTime)));
}

// ---- the guide pointer, the adventure's collection badge, the summon-story button -----------------------

void UIHud_Lobby::SetGuide() {
    if (!obj_Guide) return;
    // A running tutorial of either kind takes precedence over story progress and hides the
    // pointer.
    if (UIFrameworkHooks::IsTutorial() || UIFrameworkHooks::IsActTutorial()) return SetGuideOff();
    SetGuideOn();
}

void UIHud_Lobby::SetGuideOn() {
    qoTables* t = RPro::LT();
    const int32_t cleared = t && t->Userinfo ? t->Userinfo->clearNormalStoryPvEId : 0;
    // The pointer is for players below the configured stage: with a value of 10 it shows at 9
    // cleared and goes at 10. Missing user data counts as 0 cleared.
    if (ConfigDataBase::I().GetConfigData("HANDGUIDE_ENDSTAGE") > static_cast<float>(cleared))
        SetGuideAdventureOn();
    else
        SetGuideOff();
}

void UIHud_Lobby::SetGuideOff() {
    if (GameObject* guide = obj_Guide.get()) Show(guide, false);
}

// The tutorials hide the mark while a group runs and set it again at its end.
TOV_CONTENT_CALL("UIHud_Lobby.SetGuide", [](const SocketJSONObject::Ptr&) {
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetGuide();
});
TOV_CONTENT_CALL("UIHud_Lobby.SetGuideOff", [](const SocketJSONObject::Ptr&) {
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetGuideOff();
});

void UIHud_Lobby::SetGuideAdventureOn() {
    GameObject* guide = obj_Guide.get();
    if (!guide) return;
    // Moved before it is shown, so it does not appear at its old place first. Without the
    // adventure object it keeps its current position.
    if (GameObject* adventure = obj_Adventure.get()) guide->transform()->set_position(adventure->transform()->position());
    Show(guide, true);
}

void UIHud_Lobby::UpdatePVEIcon(const engine::TexturePtr& tex) {
    if (auto* icon = uPostion_NowTex.get()) icon->mainTexture = tex;
}

void UIHud_Lobby::SetOutDoorReddotAddCollecion() {
    GameObject* dot = OutDoorReddot.get();
    LockComponent* lock = Locks.GetLockComponent(UC::OutDoor);
    if (!dot || !lock) return;
    // A missing or inactive UnLock object hides the dot, whatever the collection count says.
    if (!lock->UnLock.get() || !lock->UnLock->activeSelf()) return Show(dot, false);
    qoTables* t = RPro::LT();
    const bool collected = ContentLocks::IsContentOpen(UC::Collection) && t && t->CollectionClearCount > 0;
    // This only adds to the dot: one that is already lit stays lit, even with nothing collected.
    // Code that works out the dot's other reasons has to run before this call.
    Show(dot, dot->activeSelf() || collected);
}

void UIHud_Lobby::SetSummonStoryEventCheck() {
    LockComponent* lock = Locks.GetLockComponent(UC::EventStory);
    if (!lock) return;
    // Stays null when there is no story in progress, no unit row or no texture, so this one
    // pointer decides whether the button shows.
    engine::TexturePtr icon;
    if (const auto story = BattleDataBase::I().GetProgressEventCharStoryData())
        if (const auto unit = UnitDataBase::GetUnitMetaData(story->TargetUnit))
            icon = UI::LoadTexture("icon", unit->Icon + "_S");
    // An icon that does not load hides the button.
    Show(lock->gameObject(), icon != nullptr);
    RepositionEventLocks();
    if (icon && tex_StoryEventIcon.get()) tex_StoryEventIcon->mainTexture = icon;
}
