/*
 * Carries the formation screen's actions out to the rest of the game: entering a battle, sending a
 * start request, asking for arena information, reading content parameters and opening a unit's
 * detail popup. One shared object holds optional hooks, and where a hook is set it replaces the
 * built-in behaviour of its method entirely. Otherwise the call is routed by its entry kind, event
 * name or slot mode to the stage manager, the socket's request functions or the matching screen. A
 * missing manager or socket is logged and the action is dropped, with only SendStart reporting
 * this to its caller.
 */
#include "screens/formation/FormationLinks.h"

#include <string>

#include "core/CFunc_SceneAnchors.h"
#include "core/HookRegistry.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "diagnostics/Debug.h"
#include "net/GuildRaidRequests.h"
#include "net/BattleContentRequests.h"
#include "net/GuildWarRequests.h"
#include "net/SocketManager.h"
#include "screens/battle_result/UIPVPMathing.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "state/ArenaRecords.h"
#include "state/UserDeckSlot.h"
#include "ui/framework/PopupManager.h"

void FormationLog(std::string_view line) {
    Debug::Log(line, DLogType::Log);
}

// The function-local static is created on first use, so hooks can be set during static
// initialization without depending on the order of source files.
FormationLinks& FormationLinks::Get() {
    static FormationLinks links;
    return links;
}

// Three entry kinds are handed to the current stage and return. Whatever else comes in falls
// through to the real-time matching at the end, so a new Entry value without its own branch would
// open the matching screen.
void FormationLinks::GameStart(const Start& start) {
    if (const auto& h = Get().gameStart) return h(start);
    if (start.entry == Entry::PvE) {
        StageManager* stage = Managers::CurrentStage();
        if (!stage) {
            FormationLog("UIFormation: no stage manager; the battle is not entered");
            return;
        }
        stage->GameStartPvEInfo(start.mode, start.ownAiUserId, start.enemyAiId, start.teamIndex, start.deck,
                                start.extra);
        return;
    }
    if (start.entry == Entry::WorldRaid) {
        StageManager* stage = Managers::CurrentStage();
        if (!stage) {
            FormationLog("UIFormation: no stage manager; the battle is not entered");
            return;
        }
        // The world raid call takes only the enemy, the deck and the extra information; the mode
        // and team index in start are not passed on.
        stage->GameStartWorldRaidBattleInfo(start.enemyAiId, start.deck, start.extra);
        return;
    }
    if (start.entry == Entry::Colosseum) {
        StageManager* stage = Managers::CurrentStage();
        if (!stage) {
            FormationLog("UIFormation: no stage manager; the battle is not entered");
            return;
        }
        // The opponent is not an argument here: neither of the AI ids in start is forwarded.
        stage->GameStartCollosseumInfo(start.mode, start.teamIndex, start.deck, start.extra);
        return;
    }
    // The real-time matching: the open popups step aside and the lobby HUD goes off (the
    // matching's close shows both again); the matching screen runs the match and the battle entry.
    auto setting = std::make_shared<qoDB::RealTimePvpSetting>();
    setting->MySlot = start.deck;
    setting->Mode = start.mode;
    setting->ExtraInfo = start.extra;
    setting->ForceUserMatching = start.forceUserMatching;
    // The popups are hidden before the matching screen is opened, so this sweep cannot take that
    // screen down with them.
    if (PopupManager* popups = PopupManager::Live()) popups->HideAllPopup();
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->gameObject()->SetActive(false);
    if (engine::GameObject* pvp = CFunc::Scene.LobbyPVP.get()) pvp->SetActive(true);
    UIPVPMathing::SetActive(true);
    UIPVPMathing* matching = UIPVPMathing::GetInst();
    if (!matching) {
        FormationLog("UIFormation: the matching screen did not open");
        return;
    }
    // The scene's anchor is set before Initialize runs, so code reached from there already finds
    // the matching screen through it.
    CFunc::Scene.LobbyPVPMathing = engine::Ref<UIPVPMathing>(matching);
    matching->Initialize(std::move(setting));
}

// True means that the request was handed to its sender, not that the server accepted it. False
// means that nothing was sent: there is no socket, no chosen defender, or no branch for the event.
// The event name must match exactly, and which of a, b, c and id are used depends on that event.
bool FormationLinks::SendStart(const Request& request) {
    if (const auto& h = Get().sendStart) return h(request);
    SocketManager* m = Managers::CurrentSocket();
    if (!m) {
        FormationLog("UIFormation: no socket; the start request \"" + request.event + "\" is not sent");
        return false;
    }
    const std::string& e = request.event;
    if (e == "symbolDungeon:start") {
        BattleContent::SendSymbolDungeonStart(*m, request.a, request.b);
        return true;
    }
    if (e == "weeklyBattle:start") {
        BattleContent::SendWeeklyBattleStart(*m, request.a, request.b, request.c);
        return true;
    }
    if (e == "colosseum:start") {
        // This event reads its second value from id, not from b.
        BattleContent::SendAsyncpvpBattleStart(*m, request.a, request.id);
        return true;
    }
    if (e == "fairArena:start") {
        BattleContent::SendFairArenaStart(*m);
        return true;
    }
    if (e == "nospellArena:start") {
        BattleContent::SendNoSpellArenaStart(*m);
        return true;
    }
    if (e == "guildBattle:start") {
        // The attack goes to the defender of the enemy camp the camp screen showed.
        const int64_t defender = GuildWarRequests::State().AttackUserID;
        // The defender comes from the shared guild war state and not from the request. An id of 0
        // or below counts as no choice, so nothing is sent and the caller is told so.
        if (defender < 1) {
            FormationLog("UIFormation: no enemy camp chosen; \"guildBattle:start\" is not sent");
            return false;
        }
        GuildWarRequests::SendGuildBattleStart(*m, defender);
        return true;
    }
    if (e == "worldRaid:start") {
        BattleContent::SendWorldRaidStart(*m);
        return true;
    }
    if (e == "guildRaid:start") {
        GuildRaidRequests::SendGuildRaidStart(*m, request.a, request.b);
        return true;
    }
    FormationLog("UIFormation: no sender for the start request \"" + request.event + "\"; nothing sent");
    return false;
}

// There is no hook and no result here. Without a socket the call only logs, and a mode outside the
// listed arenas is passed over silently, so it can be called for any slot mode.
void FormationLinks::ArenaInfoRequest(EUtil::BattleSlotMode mode) {
    SocketManager* m = Managers::CurrentSocket();
    if (!m) {
        FormationLog("OnSlotDeck_AfterAction: no socket; the arena's information is not asked for");
        return;
    }
    using M = EUtil::BattleSlotMode;
    switch (mode) {
        case M::Colloseum:
            return BattleContent::SendColosseumInfoRe(*m);
        case M::FairArena:
            return BattleContent::SendFairArenaInfo(*m);
        case M::AdvanceArena:
            return BattleContent::SendPremiumArenaInfo(*m, nullptr);
        case M::MayhemArena:
            return BattleContent::SendMayhemArenaInfo(*m);
        case M::NoSpellArena:
            return BattleContent::SendNoSpellArenaInfo(*m);
        default:
            return;
    }
}

// An empty result means that the content has no row, which keeps it apart from a row whose Param
// is 0.
std::optional<int32_t> FormationLinks::LastContentOpenParam(EUtil::UserContents content) {
    const auto row = ContentLocks::GetLastUserContentsOpenData(content);
    if (!row) return std::nullopt;
    return row->Param;
}

// There is no built-in source for this value: without a hook the result is empty, and callers have
// to cope with that.
std::optional<int32_t> FormationLinks::TutorialSubCustomParam(EUtil::TutorialSubCustomCheck check) {
    if (const auto& h = Get().tutorialSubCustomParam) return h(check);
    return std::nullopt;
}

void FormationLinks::ShowUnitDetail(const UnitDetail& detail) {
    // The unit's own row is looked up before the popup is opened, so an unknown id leaves the
    // screen as it was.
    const auto row = UnitDataBase::GetUnitMetaData(detail.unitId);
    if (!row) {
        FormationLog("no unit row for the detail popup; unit " + std::to_string(detail.unitId));
        return;
    }
    // Ids without a row are dropped, so this list can be shorter than detail.units: three ids with
    // one unknown give two rows. Positions in the two lists therefore need not match.
    std::vector<UnitMetaData> rows;
    for (int32_t id : detail.units)
        if (auto r = UnitDataBase::GetUnitMetaData(id)) rows.push_back(*r);
    UIChInfoShowPopup::SetActive(true);
    if (UIChInfoShowPopup* popup = UIChInfoShowPopup::GetInst())
        popup->Initialize(*row, rows, detail.isMonster,
                          detail.isMy ? EUtil::InfoPopupType::My : EUtil::InfoPopupType::Other, detail.bMode,
                          detail.aiId, detail.mode, detail.modAp, detail.modHp);
}

// These are the three hooks tested at the top of GameStart, SendStart and TutorialSubCustomParam;
// the other methods have none.
TOV_HOOK_STRUCT("FormationLinks", FormationLinks::Get(),
                gameStart, sendStart, tutorialSubCustomParam);
