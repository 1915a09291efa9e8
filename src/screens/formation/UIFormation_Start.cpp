// The start road of the formation: the entry checks, then per game mode a start request (whose
// reply enters the battle), the real-time matching, or a direct battle entry. Battles start from
// the saved deck info.Slot; the character story from the working copy.
//
// The request modes set isStartPending when their request goes out; the reply's error branch
// clears it (FormationReplyHooks::formationStartRefused), so a double press sends one start and a
// refused start can be pressed again. isBattleStart blocks every road once a battle is entered.
#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/CFunc.h"
#include "enums/UiEnums.h"
#include "data/StoryDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "flow/Managers.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "net/SocketHooks.h"
#include "net/SocketRequests.h"
#include "screens/inventory/InventoryChecks.h"
#include "screens/formation/FormationInfoRows.h"
#include "screens/formation/UIFormation.h"

#include "screens/guildwar/UIGuildWarBattleFieldPopup.h"
#include "screens/pve/UIDispatch.h"
#include "state/ArenaOpponents.h"
#include "state/DungeonRecords.h"
#include "state/GuildRecords.h"
#include "state/RPro.h"
#include "state/StageClearRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "engine/ui/UIToggle.h"
#include "ui/framework/PopupManager.h"

namespace {

// Passes everything to the shared popup with no noti type. The callbacks run whenever the player
// answers, which may be after the screen is gone, so callers that need the screen capture an
// engine::Ref and test it inside the callback instead of capturing this.
void StartBox(EUtil::COMMONPOPUP_TYPE type, const std::string& text, std::function<void()> ok = nullptr,
         std::function<void()> no = nullptr) {
    SocketHooks::CommonPopup(true, std::move(ok), std::move(no), type, text,
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// The analytics hook is optional: while none is installed the event is dropped and the start goes
// on as usual.
void Analytics(const std::string& name, std::vector<std::pair<std::string, std::string>> params) {
    if (const auto& h = SocketRequestHooks::Get().analytics) h(name, params);
}

// Replaces the first "{0}" only; a text without the mark comes back unchanged. With n = 5, "Place
// {0} units" becomes "Place 5 units".
std::string WithCount(const char* key, int32_t n) {
    std::string text = qoLocalization::Get(key);
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(n));
    return text;
}

// The formation's instance while it is open.
UIFormation* OpenFormation() {
    return UIFormation::GetActive() ? UIFormation::GetInst() : nullptr;
}

}  // namespace

// The start replies of the request modes reach the open screen here; a reply that comes after
// the screen closed starts nothing.
TOV_CONTENT_CALL("UIFormation.OnRecvBattleStart", [](const SocketJSONObject::Ptr&) {
    if (UIFormation* f = OpenFormation()) f->OnRecvBattleStart();
});
// This start cannot go on without its battle key. A reply whose key is absent or not a number is
// treated like a refused start: RecvStartRefused clears isStartPending, so the button works again
// and no battle is entered.
TOV_CONTENT_CALL("UIFormation.RecvSymbolDungeonStart", [](const SocketJSONObject::Ptr& key) {
    UIFormation* f = OpenFormation();
    if (!f) return;
    if (!key || !key->IsNumber()) {
        Debug::LogError("UIFormation.RecvSymbolDungeonStart: the reply's battle key is no number");
        f->RecvStartRefused();
        return;
    }
    f->RecvSymbolDungeonStart(static_cast<int32_t>(key->n()));
});
TOV_CONTENT_CALL("UIFormation.RecvColosseumStart", [](const SocketJSONObject::Ptr&) {
    if (UIFormation* f = OpenFormation()) f->RecvColosseumStart();
});
// The field map's layer is changed before the formation is looked up, so an open battle field
// popup is switched even when the formation has closed meanwhile.
TOV_CONTENT_CALL("UIFormation.RecvGuildBattleStart", [](const SocketJSONObject::Ptr&) {
    if (UIGuildWarBattleFieldPopup::IsInst()) UIGuildWarBattleFieldPopup::GetInst()->ChangeMapZoomLayer(GuildWarUi::kHiddenFieldLayer);
    if (UIFormation* f = OpenFormation()) f->OnRecvBattleStart();
});
TOV_CONTENT_CALL("UIFormation.RecvEventArenaStart", [](const SocketJSONObject::Ptr&) {
    if (UIFormation* f = OpenFormation()) f->RecvEventArenaStart();
});
// "hard:battleInfo" answers the hard story's close: the map opens on hard mode after the screen.
TOV_CONTENT_CALL("UIFormation.Close", [](const SocketJSONObject::Ptr&) {
    if (OpenFormation()) UIFormation::SetActive(false);
});

// Only a hard story stage can need a number other than 1: it takes sweepTicketCount from its row.
// A hard stage without a row, and any request without info or extras, falls through to 1.
int32_t UIFormation::TicketNeed() const {
    if (Mode() == ::GameMode::StoryPvE && info && info->Extra && !info->Extra->IsStoryPvENormalMode)
        if (auto row = StoryDataBase::GetHardStoryPvE(info->Extra->StroyPvEId)) return row->sweepTicketCount;
    return 1;
}

// The button's entry. The checks run in a fixed order (inventory, empty deck, tickets) and the
// first that fails ends the press. Neither start flag is set yet, so the player can press again
// after putting things right.
void UIFormation::OnBattleStart() {
    if (!info || !currentSlot) return;
    // A full inventory could not take the battle's rewards: its own message says so.
    if (CFunc::GoTo_InventoryCheck()) return;
    if (myFieldDeck.empty()) {
        StartBox(EUtil::COMMONPOPUP_TYPE::YES, qoLocalization::Get("Txt_Fair_Arena_Impossible_Battle"));
        return;
    }
    // Short of tickets: charge tickets are converted or a purchase offered, and the start waits.
    if (!CheckStartTickets()) return;
    BattleStart();
}

// Reads currentSlot and info without a test, so a caller has to check both first, as OnBattleStart
// does.
void UIFormation::BattleStart() {
    // Zero or less means that no particular unit is demanded. Otherwise one matching UnitID in the
    // working copy is enough, and empty entries are skipped.
    if (_needUnitCondition > 0) {
        const bool has = std::any_of(currentSlot->Units.begin(), currentSlot->Units.end(),
                                     [&](const auto& u) { return u && u->UnitID == _needUnitCondition; });
        if (!has) {
            UICharacterNeededpopup::Init(_needUnitCondition);
            return;
        }
    }
    // The question is raised only if SortList is long enough to fill the deck. With a MaxUnitCount
    // of 5, a SortList of 4 starts without asking, while one of 5 goes on to the other tests.
    // Story stages are asked about only when their EnemyAiId lies above kMemberCautionAiId.
    const bool warn = static_cast<int32_t>(SortList.size()) >= MaxUnitCount && !IsEquipMaxDeck() &&
                      (Mode() != ::GameMode::StoryPvE || info->EnemyAiId > kMemberCautionAiId) &&
                      !IsSetCharacterStoryAiUnits();
    if (warn) {
        engine::Ref<UIFormation> self(this);
        StartBox(EUtil::COMMONPOPUP_TYPE::YESNO, WithCount("Txt_FormationPopup_Start_Error", MaxUnitCount),
            [self] {
                if (UIFormation* f = self.get()) f->CautionUnitLack();
            });
        return;
    }
    if (!CheckSymbolDungeonConditions()) return;
    OnBattleStartAfter();
}

void UIFormation::CautionUnitLack() {
    OnBattleStartAfter();
}

// isStartPending is set only after SendStart reports success, so a request that could not go out
// leaves the button usable. Callers use the result to report analytics for sent requests only.
bool UIFormation::SendStartRequest(const std::string& event, int32_t a, int32_t b, int32_t c, int64_t id) {
    FormationLinks::Request r;
    r.event = event;
    r.a = a;
    r.b = b;
    r.c = c;
    r.id = id;
    if (!FormationLinks::SendStart(r)) return false;
    isStartPending = true;
    return true;
}

// The last step of the roads that do not go through matching. isBattleStart is set before the
// popups are removed and GameStart runs, so a call that comes back in during either one returns at
// once.
void UIFormation::DirectStart(const FormationLinks::Start& start) {
    // One battle per screen: a start reply that comes twice enters it once.
    if (isBattleStart) return;
    isBattleStart = true;
    if (PopupManager* p = PopupManager::Live()) p->AllPopupDeleteBeforeContents();
    FormationLinks::GameStart(start);
}

// Picks the road by mode. Each mode's block has to end in a return, because the end of the method
// starts the battle directly for whatever falls through. Modes that send a request leave form
// unused: their reply builds a new one through StartOf. info->Extra is dereferenced before the
// mode is looked at, so it must be set for every mode.
void UIFormation::OnBattleStartAfter() {
    if (isBattleStart || isStartPending || !info) return;
    const ::GameMode m = Mode();
    auto& x = *info->Extra;
    FormationLinks::Start form;  // form (a): the request's mode, enemy, team 1, the saved deck
    form.mode = m;
    form.enemyAiId = info->EnemyAiId;
    form.deck = info->Slot;
    form.extra = info->Extra;

    if (m == ::GameMode::SymbolDungeon) {
        const auto& row = x.SymbolDungeonData;
        SendStartRequest("symbolDungeon:start", row ? row->TowerType : 0, row ? row->Floor : 0, 0, 0);
        return;
    }
    if (m == ::GameMode::WeeklyDungeon) {
        const auto& row = x.WeeklyDungeonInfo;
        if (SendStartRequest("weeklyBattle:start", row ? row->DayWeek : 0,
                             row ? static_cast<int32_t>(row->Difficulty) : 0, row ? row->Stage : 0, 0))
            Analytics("af_Weekly Dungeon", {{"af_param_1", std::to_string(row ? row->Stage : 0)}});
        return;
    }
    if (m == ::GameMode::DailyDungeon) {
        const auto daily = x.DailyDungeonInfo;
        // A unit fallen in this run does not fight; a deck of fallen units cannot enter.
        const bool alive = AnyDeckUnit([&daily](int32_t id) {
            // A unit with no state, or a run with no daily record at all, counts as alive. A deck
            // with two units at Hp 0 and one without a state may therefore enter; an empty deck
            // finds no living unit and is refused.
            const auto state = daily ? daily->GetDailyUnit(id) : nullptr;
            return !state || state->Hp > 0;
        });
        if (!alive) return StartBox(EUtil::COMMONPOPUP_TYPE::NONE, qoLocalization::Get("Txt_Daily_Dungeon_Enter_Error"));
        // The run's carried-over states reach the battle with the daily dungeon's information
        // (the battle scene reads them from it), so the extras go as they are.
        form.deck = info->Slot;
        Analytics("af_Daily Dungeon", {{"af_param_1", std::to_string(daily ? daily->GetCurrentSeq() : 0)}});
        DirectStart(form);
        return;
    }
    // FairArenaAsync is let in by name and shares the fair arena's request. The other real-time
    // modes send nothing here and go straight to matching.
    if (CFunc::IsRealTimePvp(m) || m == ::GameMode::FairArenaAsync) {
        if (m == ::GameMode::NoSpellArena) {
            SendStartRequest("nospellArena:start", 0, 0, 0, 0);
        } else if (m == ::GameMode::FairArena || m == ::GameMode::FairArenaAsync) {
            SendStartRequest("fairArena:start", 0, 0, 0, 0);
        } else {
            PvpMathingStart();
        }
        return;
    }
    if (m == ::GameMode::StoryPvE) {
        isOpenWorldMap = false;
        const qoTables* t = RPro::LT();
        if (x.IsStoryPvENormalMode && t && t->Userinfo) {
            // A stage left open for long is fought with the relief of its open time.
            if (auto relief = StoryRelief(x.StroyPvEId)) x.StoryPveReduceLevelData = relief;
            // x refers to the request's own extras, so the relief set above stays with them for
            // the battle. The event below goes out only while clearNormalStoryPvEId is still 0.
            if (t->Userinfo->clearNormalStoryPvEId == 0)
                Analytics("af_Adventure_Start", {{"af_param_1", CFunc::GetEventParam()}});
        }
        DirectStart(form);
        return;
    }
    if (m == ::GameMode::CharacterPve) {
        form.ownAiUserId = x.CharacterStageData ? x.CharacterStageData->AiUserId : 0;
        // Replaces the saved deck put into form above, so changes on the board count here without
        // having been saved.
        form.deck = currentSlot;
        Analytics("af_Substory", {{"af_param_1", std::to_string(x.CharacterStageData ? x.CharacterStageData->GroupId : 0)}});
        DirectStart(form);
        return;
    }
    if (m == ::GameMode::CollectionPvE) {
        Analytics("af_Collection", {});
        DirectStart(form);
        return;
    }
    if (m == ::GameMode::AsyncPvpAttack) {
        // The opponent's id goes in the request's 64-bit id field because a, b and c hold only 32
        // bits; the enemy type travels in a. Without opponent data both are 0.
        const auto& enemy = x.AsyncEnemyUserSimpleData;
        if (SendStartRequest("colosseum:start", enemy ? enemy->enemyType : 0, 0, 0, enemy ? enemy->id : 0))
            Analytics("af_Colosseum", {{"af_param_1", std::to_string(enemy ? enemy->id : 0)}});
        return;
    }
    if (m == ::GameMode::GuildRaid) {
        FormationLog("Guild Raid Dungeon Start");
        // One unit that is used elsewhere is enough to stop the start; the toast then replaces the
        // request.
        if (AnyDeckUnit([this](int32_t id) { return UsedElsewhere(id); }))
            return SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Guild_Raid_Cannot_AlreadyUsed"));
        SendStartRequest("guildRaid:start", info->SlotNumber, info->SlotNumber, 0, 0);
        return;
    }
    if (m == ::GameMode::GuildBattle) {
        const qoTables* t = RPro::LT();
        // Missing tables are treated like an empty ticket count. An amount of 0 stops here and 1
        // passes.
        if (!t || t->GetUserTicketAmount(8000111) < 1) {
            SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Guildwar_Attack_Consumption_Noty"));
            return;
        }
        // With no record of used units and symbols, both checks are skipped. The lambda may hold
        // used by reference because AnyDeckUnit runs it before returning and does not keep it.
        if (const auto& used = qoDB::GuildBattleFieldInfos::useMyDeck()) {
            if (AnyDeckUnit([&used](int32_t id) { return used->UseUnitCheck(id); }))
                return SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Guildwar_Use_Knight"));
            if (currentSlot && used->UseSkillSymbolId(static_cast<int32_t>(currentSlot->Symbol)))
                return SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Guildwar_Use_Symbol"));
        }
        SendStartRequest("guildBattle:start", 0, 0, 0, 0);
        return;
    }
    if (m == ::GameMode::WorldRaid) {
        FormationLog("WorldRaid Battle Start");
        if (AnyDeckUnit([this](int32_t id) { return UsedElsewhere(id); }))
            return SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Ui_WorldRaid_NightLimit"));
        SendStartRequest("worldRaid:start", info->SlotNumber, 0, 0, 0);
        return;
    }
    DirectStart(form);
}

// Stops at the first unit that passes the test. No slot or an empty deck gives false, which the
// callers read differently: the daily dungeon refuses such a deck, while the "already used" checks
// let it pass.
bool UIFormation::AnyDeckUnit(const std::function<bool(int32_t unitId)>& test) const {
    if (!currentSlot) return false;
    for (const auto& u : currentSlot->Units)
        if (u && test(u->UnitID)) return true;
    return false;
}

void UIFormation::RecvStartRefused() {
    isStartPending = false;
}

namespace {

// Reads the request's info when the reply arrives, so values stored just before, such as a battle
// key, go along. The AI id is a parameter because the colosseum and matching roads pass 0.
FormationLinks::Start StartOf(FormationLinks::Entry entry, const qoDB::FormationInfo& info,
                              int32_t enemyAiId) {
    FormationLinks::Start s;
    s.entry = entry;
    s.mode = info.Mode;
    s.enemyAiId = enemyAiId;
    s.deck = info.Slot;
    s.extra = info.Extra;
    return s;
}

}  // namespace

void UIFormation::OnRecvBattleStart() {
    isStartPending = false;
    DirectStart(StartOf(FormationLinks::Entry::PvE, *info, info->EnemyAiId));
}

// The key has to be in the extras before OnRecvBattleStart, which hands those extras to the
// battle.
void UIFormation::RecvSymbolDungeonStart(int32_t battleKey) {
    info->Extra->battleKey = battleKey;
    OnRecvBattleStart();
}

// Does not go through OnRecvBattleStart, as that would enter with Entry::PvE instead of
// Entry::WorldRaid.
void UIFormation::RecvWorldRaidStart(int32_t battleKey) {
    isStartPending = false;
    info->Extra->battleKey = battleKey;
    DirectStart(StartOf(FormationLinks::Entry::WorldRaid, *info, info->EnemyAiId));
}

// With isEnter false no battle starts and battleKey is ignored; confirming the message closes the
// screen. Otherwise the key is stored first, then the common PvE entry follows.
void UIFormation::GuildRaidBattleStart(bool isEnter, int32_t battleKey) {
    isStartPending = false;
    if (!isEnter) {
        engine::Ref<UIFormation> self(this);
        StartBox(EUtil::COMMONPOPUP_TYPE::YES, qoLocalization::Get("Txt_Guild_Raid_ReEntrance_AlreadyKill"),
            [self] {
                if (UIFormation* f = self.get()) f->SetCloseBtn();
            });
        return;
    }
    info->Extra->battleKey = battleKey;
    OnRecvBattleStart();
}

void UIFormation::RecvColosseumStart() {
    isStartPending = false;
    DirectStart(StartOf(FormationLinks::Entry::Colosseum, *info, 0));
}

// Here the reply does not enter a battle by itself: it only opens the way to matching.
void UIFormation::RecvEventArenaStart() {
    isStartPending = false;
    PvpMathingStart();
}

// Shares isBattleStart with DirectStart, so whichever of the two runs first shuts out the other.
void UIFormation::PvpMathingStart() {
    if (isBattleStart) return;
    if (PopupManager* p = PopupManager::Live()) p->AllPopupDeleteBeforeContents();
    FormationLinks::Start form = StartOf(FormationLinks::Entry::Matching, *info, 0);
    // The fair arena's "users only" choice; every other matched mode matches as the server likes.
    const ::GameMode m = Mode();
    // A missing toggle counts as off. Outside the two fair arena modes the flag stays false
    // whatever the toggle shows.
    form.forceUserMatching = (m == ::GameMode::FairArena || m == ::GameMode::FairArenaAsync) &&
                             tg_ArenaMatchingToggle && tg_ArenaMatchingToggle->value();
    isBattleStart = true;
    FormationLinks::GameStart(form);
}

// ---- the friendly arena ----------------------------------------------------------------------------

void UIFormation::OnClick_JoinRelationRoom() {
    // Asks only when the deck is short although SortList could fill it. With a MaxUnitCount of 5
    // and a SortList of 7, three placed units raise the question and five join at once; a SortList
    // of 4 joins at once too. No slot counts as nothing placed.
    const size_t placed = currentSlot ? currentSlot->Units.size() : 0;
    if (SortList.size() < static_cast<size_t>(MaxUnitCount) || placed >= static_cast<size_t>(MaxUnitCount))
        return JoinRealationRoom();
    engine::Ref<UIFormation> self(this);
    StartBox(EUtil::COMMONPOPUP_TYPE::YESNO, WithCount("Txt_Ui_Msg_Not_Enough_Member_Continue", MaxUnitCount), [self] {
        if (UIFormation* f = self.get()) f->JoinRealationRoom();
    });
}

void UIFormation::JoinRealationRoom() {
    if (SocketManager* m = Managers::CurrentSocket()) BattleContent::SendRelationJoinRoom(*m);
}
