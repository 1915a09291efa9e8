// The opening of a turn battle: the HUD of both sides, the start banner (or the boss entry of the
// configured story stage), the PvP stat panel, and the mark that the battle has started.
#include <string>
#include <vector>

#include "base/CsFormat.h"
#include "battle/client/BattleModeRules.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/client/commands/Commands.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "state/EventRecords.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/qoTables.h"

namespace BattleClient {

using namespace BattleCommon;
namespace GC = BattleCommon::GameLogic_Common;

void Command_GameStart::StartAction() {
    BattleActionCommand::StartAction();
    StartStoryShow();
}

// First half of the opening. The boss path reaches NextStep after 5.5 seconds, the banner path
// within the same call.
void Command_GameStart::StartStoryShow() {
    GameLogic_Client& c = Client();
    GameLogic_Total& t = c.Total();
    IBattlePresenter& p = c.Presenter();
    std::vector<int32_t> mine;
    std::vector<int32_t> enemy;
    // Units without a model are left out of both lists, so the lobby pick and the banner's counts
    // below refer to shown units.
    if (c.BattleInfoClient)
        for (BattleUnitInfo* unit : c.BattleInfoClient->Units())
            if (unit && p.HasUnitModel(unit->OriginID))
                (c.MyTeamC(unit->OriginID) ? mine : enemy).push_back(unit->OriginID);
    const int32_t pick = t.Setup().LobbyChSelect;
    if (!mine.empty()) {
        // The lobby pick is an index into the own units, not a unit ID. With three units, 2 picks
        // the third, while 3 or -1 falls back to the first.
        const int32_t chosen = pick >= 0 && pick < static_cast<int32_t>(mine.size())
                                   ? mine[static_cast<std::size_t>(pick)]
                                   : mine.front();
        p.Hud("UISelectedChar.Initialize", std::to_string(chosen));
    }
    // The start info is dereferenced without a test here and in NextStep, so it must exist before
    // this command starts.
    const GameStartInfo& info = *t.StartInfo();
    if (info.GameMode == GameMode::StoryPvE &&
        t.DataBase().GetConfigData("BOSS_EFFECT_STAGE") == static_cast<float>(info.AiID)) {
        // The boss entry takes the place of the banner: UIBattleStart.Initialize is not sent on
        // this path.
        p.Hud("UIRaid_Enter_Direction.MammonOn", "");
        Wait(5.5, [this] { NextStep(); });
        return;
    }
    // Both counts travel in one text, own side first: three own units against five give "3 5".
    p.Hud("UIBattleStart.Initialize", std::to_string(mine.size()) + " " + std::to_string(enemy.size()));
    NextStep();
}

// Sets up the HUD shared by both openings, then reaches CommonTail by one of three ways: at once
// for a reconnect, after the stat panel in a stat-revision PvP mode, or at once otherwise.
void Command_GameStart::NextStep() {
    GameLogic_Client& c = Client();
    GameLogic_Total& t = c.Total();
    IBattlePresenter& p = c.Presenter();
    const GameStartInfo& info = *t.StartInfo();
    const bool reconnect = info.ReConnect();
    if (reconnect) p.Hud("UIBattleStart.Hide", "");
    p.Hud("Acting.Init", "");
    if (const BattleUserStartInfo* enemy = info.Enemy(); enemy && enemy->IsBoss) p.Hud("BossSkillSetCom", "");
    // The enemy is marked as attacking first when the own team is not the first team.
    p.Hud("UIBattleEnemyLeader", c.MyTeamIndex() != TeamIndex::First ? "first-attack" : "");
    p.Hud("UIAutoBattle.Initialize", "");
    p.Hud("UIBattleOption.SetAutoInit", c.EnableFullAutoOn(true) ? "true" : "false");
    c.SetCameraUI(IngameMainCameraType::Camera_45);
    p.Hud("ActivateUnits", "");
    p.Hud("SetMultiPlayerState", GC::IsRealTimePvp(info.GameMode) && !info.IsReplay() ? "Play" : "None");
    p.Hud("SetEmoticonBtnEnable", "");
    // Tested before the PvP stat panel, so a player who reconnects does not sit through its waits.
    if (reconnect) {
        p.Hud("UIPhaseExplain.Hide", "");
        p.Hud("UIBattleTurn.Hide", "");
        CommonTail();
        return;
    }
    if (GC::IsStatRevisionPvpMode(info.GameMode)) {
        // Two waits in a row: three seconds before the panel opens, then its configured show time
        // before the labels are refreshed and the opening goes on.
        Wait(3.0, [this] {
            Client().Presenter().Hud("UIPVPStat.OnProc", "");
            Wait(Client().Total().Options.PvpStatShowTime, [this] {
                Client().Presenter().Hud("UpdateStateLabelCurrent", "");
                CommonTail();
            });
        });
        return;
    }
    CommonTail();
}

void Command_GameStart::CommonTail() {
    GameLogic_Client& c = Client();
    GameLogic_Total& t = c.Total();
    const GameMode mode = t.Mode();
    c.Presenter().Hud("SetNoSpellArenaEnable",
                      mode == GameMode::NoSpellArena || mode == GameMode::NoSpellArnea_AI ? "true" : "false");
    // A battle that ended during the opening still ends this command, so the queued end
    // command plays and the result appears.
    if (c.IsGameEnd()) {
        // The start flag is still set here, but SetStart, the tutorial wait and LastStep are
        // skipped.
        c.IsGameStart = true;
        NextAction();
        return;
    }
    c.Presenter().Hud("tUITag", "");
    if (t.Setup().IsTutorial) {
        // In a tutorial SetStart itself is held back by the configured time, and the two seconds
        // to LastStep count from there. A setting of 1.5 puts LastStep 3.5 seconds from here,
        // against 2 in other battles.
        Wait(t.Options.GameStartBuffBlockAfterWaitTime, [this] {
            Client().SetStart();
            Wait(2.0, [this] { LastStep(); });
        });
        return;
    }
    c.SetStart();
    Wait(2.0, [this] { LastStep(); });
}

void Command_GameStart::LastStep() {
    GameLogic_Client& c = Client();
    const qoTables* tables = RPro::LT();
    // Points into the cached table instead of copying it, and is null when the tables or their
    // events are not loaded.
    const auto* events = tables && tables->CacheEvents ? &*tables->CacheEvents : nullptr;
    if (auto minutes = BattleModeRules::ClosingNoSpellEventMinutes(c.Total().Mode(), events,
                                                                   qoDB::StateServices::LocalNow())) {
        std::string text = qoLocalization::Get("Txt_Msg_Alram_Event_end");
        // The text comes from the localization data, so a bad placeholder shows up only at run
        // time. The catch logs it and keeps the unformatted text, so the toast still appears and
        // the opening is not cut off.
        try {
            text = base::CsFormat::Format(text, *minutes);
        } catch (const base::FormatError& e) {
            Debug::LogError(std::string("[GameStart] the event-end text does not format: ") + e.what());
        }
        c.Presenter().Toast(text);
    }
    c.Presenter().Hud("UIRaid_Enter_Direction.Close", "");
    // The opening is over: the banner's teams leave the board to the battle, as in the real-time
    // battle.
    c.Presenter().Hud("UIBattleStart.Hide", "");
    // Set last, just before the queue moves on, so the flag stays unset by this command during the
    // waits of the opening.
    c.IsGameStart = true;
    NextAction();
}

}  // namespace BattleClient
