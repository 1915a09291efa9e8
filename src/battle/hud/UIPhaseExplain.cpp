/*
 * Builds and runs the banner that opens at a turn change. Show activates the object and starts
 * SetTurnInfo, which works out the turn counters, decides whose half-turn it is and goes through
 * SetMyTurn or SetEnemyTurn to Fill. Fill writes the win condition and decides whether the banner
 * stays: it leaves totalTime alone or sets it to zero. The routine then waits totalTime out, while
 * a delayed call by name and the full-screen button can each hide the object first. The object
 * must be active before the coroutine starts, and totalTime must be set before Fill runs.
 */
#include "battle/hud/UIPhaseExplain.h"

#include <string>

#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/UIBattleTurn.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/GameData.h"
#include "data/qoLocalization.h"
#include "engine/NamedCalls.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"
#include "state/BattleStartRecords.h"

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UITools;

// Invoke and CancelInvoke below refer to this method by its name as a string, so a rename has to
// change those strings as well.
TOV_REGISTER_CALL(UIPhaseExplain, SetActiveFalse);

namespace {

void ShowGo(GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

BattleClient::GameLogic_Total* Total() {
    return BattleClient::GameLogic_Total::Current();
}

}  // namespace

UIPhaseExplain* UIPhaseExplain::BuildInto(GameObject& parent) {
    GameObject* root = UITools::AddChild(&parent, "UIPhaseExplain");
    // With the turn's band, over the board's unit icons.
    Build::Panel(*root, UIBattleTurn::kBannerDepth);
    root->transform()->set_localPosition({0.0f, 120.0f, 0.0f});
    auto* banner = root->AddComponent<UIPhaseExplain>();
    for (int32_t p = 1; p <= 3; ++p) {
        GameObject* entry = UITools::AddChild(root, "Phase" + std::to_string(p));
        PhaseInfo info;
        // The phase's title picture above, the phase's goal below it: both show at a phase change.
        info.curPhaseDesc = Build::At(Build::Label(*entry, "curPhaseDesc", "", 26, 900), {0.0f, -70.0f, 0.0f});
        info.phaseDesc =
            Build::At(Build::Sprite(*entry, "phaseDesc", "phase_" + std::to_string(p), 400, 120, 1), {0.0f, 30.0f, 0.0f})
                ->gameObject();
        info.phaseDesc->SetActive(false);
        banner->PhaseInfos.push_back(info);
    }
    // The root stands at y = 120, so -120 brings this 1280 by 720 button back to the parent's
    // origin.
    engine::ui::UIButton* skip = Build::Button(*root, "btn_Skip", "", 1280, 720, 5);
    // A touch anywhere on the screen skips, not only below the raised banner.
    skip->transform()->set_localPosition({0.0f, -120.0f, 0.0f});
    skip->onClick.push_back({banner, &UIPhaseExplain::OnClickTrunProcSkip});
    return banner;
}

void UIPhaseExplain::SetActive(bool bActive) {
    if (bActive) return;
    UIPhaseExplain* cur = GetInst();
    if (cur && cur->gameObject() && cur->gameObject()->activeSelf()) cur->gameObject()->SetActive(false);
}

void UIPhaseExplain::Show(int32_t curPhase, int32_t phaseHalfTurns, int32_t spentHalfTurns) {
    ShowGo(gameObject(), true);
    // A routine left over from the previous turn change would share skipUI and totalTime with the
    // new one and could hide the banner under it, so it is stopped first.
    if (running) StopCoroutine(running);
    BattleClient::GameLogic_Total* total = Total();
    const BattleCommon::BattleInfo* info =
        total && total->Client() ? total->Client()->BattleInfoClient.get() : nullptr;
    running = StartCoroutine(SetTurnInfo(curPhase, phaseHalfTurns, spentHalfTurns, info));
}

engine::Routine UIPhaseExplain::SetTurnInfo(int32_t curPhase, int32_t phaseHalfTurns, int32_t spentHalfTurns,
                                            const BattleCommon::BattleInfo* info) {
    // Hiding the banner ends this routine early (a tap, the scheduled close): start clean.
    skipUI = false;
    for (PhaseInfo& e : PhaseInfos) ShowGo(e.phaseDesc, false);
    phase = curPhase;
    BattleClient::GameLogic_Total* total = Total();
    // Phases 1 and 2 count as one range. With 10 half-turns in phase 1 and 8 in phase 2, three
    // spent in phase 2 give a total of 18, a current number of 13 and a previous one of 12. Where
    // the rule ends the battle in phase 1, the total is 10.
    if (curPhase <= 2) {
        const int32_t p1 = info ? info->GetPhaseMaxTurn(1) : 0;
        const int32_t p2 = info ? info->GetPhaseMaxTurn(2) : 0;
        const bool onePhase = total && total->Client() && total->Client()->Rule.EndPhaseRule() == 1;
        curTotalPhaeeNum = onePhase ? p1 : p1 + p2;
        curPhaseNum = curPhase == 2 ? p1 + spentHalfTurns : spentHalfTurns;
    } else {
        curTotalPhaeeNum = phaseHalfTurns;
        curPhaseNum = spentHalfTurns;
    }
    prevPhaseNum = curPhaseNum - 1;
    const bool story = total && qoDB::GameModeRules::IsStoryPVE(total->Mode()) && !total->Setup().IsTutorial;
    totalTime = story ? 4.0f : 3.0f;
    const BattleClient::GameLogic_Client* c = total ? total->Client() : nullptr;
    // The two branches turn "mine or the enemy's" back into "team one's or not", which is what
    // Fill needs. Without battle data the turn counts as the enemy's.
    const bool mine = c && info && info->Data && info->Data->CurrentTeamIndex == c->MyTeamIndex();
    if (mine)
        SetMyTurn();
    else
        SetEnemyTurn();
    // Scheduled after Fill, which may have cut totalTime to zero. In that case the loop below is
    // skipped, and the banner is hidden in the same pass with this call cancelled.
    Invoke("SetActiveFalse", totalTime);
    float waited = 0;
    while (waited < totalTime && !skipUI) {
        co_await engine::NextFrame{};
        waited += engine::Time::deltaTime();
    }
    skipUI = false;
    CancelInvoke("SetActiveFalse");
    SetActive(false);
}

void UIPhaseExplain::SetMyTurn() {
    BattleClient::GameLogic_Total* total = Total();
    const bool myTeamOne = !total || !total->Client() || total->Client()->MyTeamIndex() == BattleCommon::TeamIndex::First;
    Fill(myTeamOne);
}

void UIPhaseExplain::SetEnemyTurn() {
    BattleClient::GameLogic_Total* total = Total();
    const bool myTeamOne = !total || !total->Client() || total->Client()->MyTeamIndex() == BattleCommon::TeamIndex::First;
    Fill(!myTeamOne);
}

// Sets totalTime to zero on each path except one: team one's half-turn in a phase later than the
// one before it. The win condition text is written in either case.
void UIPhaseExplain::Fill(bool teamOneHalf) {
    const int32_t index = phase - 1;
    if (index < 0 || index >= static_cast<int32_t>(PhaseInfos.size())) {
        Debug::LogError("[UIPhaseExplain] no entry for phase " + std::to_string(phase));
        totalTime = 0;
        return;
    }
    PhaseInfo& e = PhaseInfos[static_cast<std::size_t>(index)];
    BattleClient::GameLogic_Total* total = Total();
    BattleClient::GameLogic_Client* c = total ? total->Client() : nullptr;
    if (e.curPhaseDesc && c) {
        const std::optional<std::string> key = c->Rule.GetDescWinCondition(phase);
        // A rule row may leave a phase's description empty: the line stays empty, no lookup.
        e.curPhaseDesc->set_text(key && !key->empty() ? qoLocalization::Get(*key) : std::string());
    }
    if (teamOneHalf) {
        // A previous phase of 1 against a current phase of 2 shows the picture; 2 against 2 closes
        // the banner. Without battle data the previous phase is taken as the current one, so
        // nothing counts as a change.
        const int32_t before = c && c->BattleInfoDirect ? c->BattleInfoDirect->BeforePhase() : phase;
        if (before < phase) {
            ShowGo(e.phaseDesc, true);
            return;
        }
        ShowGo(e.phaseDesc, false);
    }
    totalTime = 0;
}

void UIPhaseExplain::OnClickTrunProcSkip() {
    skipUI = true;
    // Cancelled before hiding, so that a close scheduled for this showing cannot cut the next one
    // short.
    CancelInvoke("SetActiveFalse");
    SetActive(false);
    Debug::Log(ColorString::GreenString("ClickTurn"), DLogType::Log);
}
