/*
 * Builds the turn banner and plays it once per ShowTurn call. ShowTurn starts a routine that works
 * out the turn numbers from the battle's rules, lets SetTurn fill the entry for the side and
 * phase, waits, and hides the banner. The numbers travel from the routine to SetTurn through
 * member fields, so they must be set before SetMyTurn or SetEnemyTurn runs. The skip button shares
 * the skipUI flag with the wait.
 */
#include "battle/hud/UIBattleTurn.h"

#include <string>

#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/client/InGameOption.h"
#include "battle/rules/BattleInfo.h"
#include "data/qoLocalization.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITweener.h"
#include "presentation/SmallBehaviours.h"

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UITools;

namespace {


// Null when there is no current battle; callers check for that and fall back to defaults.
BattleClient::GameLogic_Client* Client() {
    BattleClient::GameLogic_Total* total = BattleClient::GameLogic_Total::Current();
    return total ? total->Client() : nullptr;
}

// Makes one side's entry for one phase. The caption naming the side is written once here, since an
// entry never changes sides; the numbers stay blank until SetTurn writes them.
UIBattleTurn::PhaseInfo MakePhase(GameObject& parent, int32_t phase, const char* whoseKey) {
    UIBattleTurn::PhaseInfo info;
    GameObject* root = UITools::AddChild(&parent, "Phase" + std::to_string(phase));
    info.phaseNum = UITools::AddChild(root, "phaseNum");
    info.turn = UITools::AddChild(root, "turn");
    info.turn->AddComponent<ActiveTime>();
    // "<previous>  <turn> / <total>" along one line.
    info.curPhaseNum = Build::Label(*info.turn, "curPhaseNum", "", 40, 100);
    info.curPhaseNum->transform()->set_localPosition({-40.0f, 0.0f, 0.0f});
    info.prePhaseNum = Build::Label(*info.turn, "prePhaseNum", "", 40, 100);
    info.prePhaseNum->transform()->set_localPosition({-150.0f, 0.0f, 0.0f});
    // Drawn at 60% opacity, so the previous number stands back behind the current one.
    info.prePhaseNum->set_color(engine::Color(1.0f, 1.0f, 1.0f, 0.6f));
    Build::Label(*info.turn, "slash", "/", 30)->transform()->set_localPosition({20.0f, -4.0f, 0.0f});
    info.curPhaseTotalNum = Build::Label(*info.turn, "curPhaseTotalNum", "", 30, 100);
    info.curPhaseTotalNum->transform()->set_localPosition({80.0f, -4.0f, 0.0f});
    // Whose turn the numbers count, over them.
    Build::Label(*info.turn, "label_Whose", qoLocalization::Get(whoseKey), 24)
        ->transform()
        ->set_localPosition({20.0f, 60.0f, 0.0f});
    info.dir = UITools::AddChild(root, "dir");
    // Both halves start hidden; SetTurn shows the ones its turn needs.
    info.phaseNum->SetActive(false);
    info.turn->SetActive(false);
    return info;
}

}  // namespace

UIBattleTurn* UIBattleTurn::BuildInto(GameObject& parent) {
    GameObject* root = UITools::AddChild(&parent, "UIBattleTurn");
    // Over the board's unit icons, which the band covers while it shows.
    Build::Panel(*root, kBannerDepth);
    auto* banner = root->AddComponent<UIBattleTurn>();
    // The band goes first so the turn numbers are drawn over it.
    banner->back = Build::Sprite(*root, "back", "popup_bg", 1280, 300, 0)->gameObject();
    banner->back->AddComponent<ActiveTime>();
    banner->back->SetActive(false);
    banner->myTurn = UITools::AddChild(root, "myTurn");
    banner->enemyTurn = UITools::AddChild(root, "enemyTurn");
    // Entries are added in phase order, so phase p lands at index p - 1, which SetTurn relies on.
    for (int32_t phase = 1; phase <= 3; ++phase) {
        banner->myPhaseInfos.push_back(MakePhase(*banner->myTurn, phase, "Txt_Ingame_Turn_Mine"));
        banner->enemyPhaseInfos.push_back(MakePhase(*banner->enemyTurn, phase, "Txt_Ingame_Turn_Enemy"));
    }
    // The button has no caption and spans 1280 by 720, so a press anywhere in that area skips the
    // banner.
    engine::ui::UIButton* skip = Build::Button(*root, "btn_Skip", "", 1280, 720, 5);
    skip->onClick.push_back({banner, &UIBattleTurn::OnClickTrunProcSkip});
    return banner;
}

// Asking for true does nothing, because showing needs the numbers that ShowTurn takes.
void UIBattleTurn::SetActive(bool bActive) {
    if (bActive) return;
    UIBattleTurn* cur = GetInst();
    if (cur && cur->gameObject() && cur->gameObject()->activeSelf()) cur->gameObject()->SetActive(false);
}

// Clears both sides, as the entry shown last may belong to the other side or to another phase.
void UIBattleTurn::ResetUI() {
    for (PhaseInfo& e : myPhaseInfos) {
        Show(e.phaseNum, false);
        Show(e.turn, false);
    }
    for (PhaseInfo& e : enemyPhaseInfos) {
        Show(e.phaseNum, false);
        Show(e.turn, false);
        if (e.dir) e.dir->transform()->set_localPosition(engine::Vector3::zero());
    }
}

void UIBattleTurn::ShowTurn(int32_t curPhase, int32_t curTotlaPhaseNum, int32_t curPhaseNumber) {
    ResetUI();
    // The end of the last banner or a skip left the object off, so it is switched on before the
    // routine starts.
    Show(gameObject(), true);
    // An earlier routine still waiting would reach its end and hide the new banner too early.
    if (running) StopCoroutine(running);
    running = StartCoroutine(SetTurnInfo(curPhase, curTotlaPhaseNum, curPhaseNumber));
}

engine::Routine UIBattleTurn::SetTurnInfo(int32_t curPhase, int32_t curTotlaPhaseNum, int32_t curPhaseNumber) {
    // A press during an earlier banner can leave the flag set, which would end this wait before
    // its first frame.
    skipUI = false;
    Show(back, false);
    ResetUI();
    BattleClient::GameLogic_Client* c = Client();
    int32_t a = 0, b = 0;
    if (c && c->BattleInfoDirect) {
        a = c->BattleInfoDirect->GetPhaseMaxTurn(1);
        b = c->BattleInfoDirect->GetPhaseMaxTurn(2);
    }
    // The total is phase 1's turns alone when the end-phase rule is 1, otherwise those of phases 1
    // and 2 together: 5 and 10 give 15. Without battle info both counts are 0.
    const int32_t total = c && c->Rule.EndPhaseRule() == 1 ? a : a + b;
    phase = curPhase;
    // Phases 1 and 2 are counted as one run: with 5 turns in phase 1, turn 3 of phase 2 shows as
    // 8. From phase 3 on, the caller's own number and total are used unchanged.
    if (curPhase < 3) {
        curTotalPhaeeNum = total;
        curPhaseNum = curPhase == 2 ? curPhaseNumber + a : curPhaseNumber;
    } else {
        curTotalPhaeeNum = curTotlaPhaseNum;
        curPhaseNum = curPhaseNumber;
    }
    prevPhaseNum = curPhaseNum - 1;
    // Without a client the banner falls back to the opponent's side.
    if (c && c->IsMyTurnC())
        SetMyTurn();
    else
        SetEnemyTurn();

    double waited = 0;
    // Waits frame by frame instead of in one long sleep, so that skipUI is noticed on the next
    // frame. A wait time of zero hides the banner at once.
    while (waited < BattleClient::TovInGameOption::Get().TurnEndUIWaitTime && !skipUI) {
        co_await engine::NextFrame{};
        waited += engine::Time::deltaTime();
    }
    skipUI = false;
    SetActive(false);
}

void UIBattleTurn::SetMyTurn() {
    SetTurn(myPhaseInfos, true);
}

void UIBattleTurn::SetEnemyTurn() {
    SetTurn(enemyPhaseInfos, false);
}

void UIBattleTurn::SetTurn(std::vector<PhaseInfo>& infos, bool mine) {
    const int32_t index = phase - 1;
    if (index < 0 || index >= static_cast<int32_t>(infos.size())) {
        // The template has no entry for this phase: nothing to show.
        Debug::LogError("[UIBattleTurn] no banner for phase " + std::to_string(phase));
        return;
    }
    PhaseInfo& e = infos[static_cast<std::size_t>(index)];
    // The entry's parts are optional: one that is missing is left out and the others are still
    // filled.
    if (e.curPhaseNum) e.curPhaseNum->set_text(std::to_string(curPhaseNum));
    if (e.curPhaseTotalNum) e.curPhaseTotalNum->set_text(std::to_string(curTotalPhaeeNum));
    if (e.dir) {
        // The decoration's slide starts again from its beginning at the screen's centre.
        for (engine::ui::TweenPosition* tween : e.dir->GetComponents<engine::ui::TweenPosition>())
            tween->ResetToBeginning();
        e.dir->transform()->set_position(engine::Vector3::zero());
    }
    // An animated phase title plays its animation once on track 1, its slide enabled.
    if (e.phaseSpineAni && !e.pahseSpineAniName.empty())
        if (auto* spine = e.phaseSpineAni->GetComponent<engine::SkeletonAnimation>(); spine && spine->state()) {
            if (auto* tween = e.phaseSpineAni->GetComponent<engine::ui::TweenPosition>()) tween->set_enabled(true);
            spine->state()->SetAnimation(1, e.pahseSpineAniName, false);
        }
    if (e.prePhaseNum) {
        // On turn 1 the previous number would be 0, so it is hidden; on turn 8 it shows 7.
        Show(e.prePhaseNum->gameObject(), prevPhaseNum >= 1);
        if (prevPhaseNum >= 1) e.prePhaseNum->set_text(std::to_string(prevPhaseNum));
    }
    // Team 1 opens every turn: its half shows the phase title.
    BattleClient::GameLogic_Client* c = Client();
    // Without a client the player's team counts as the first.
    const bool myTeamFirst = !c || c->MyTeamIndex() == BattleCommon::TeamIndex::First;
    // True when the side being shown is the one that opens: if the player's team is second, the
    // opponent's banner (mine false, myTeamFirst false) is the first half.
    const bool firstHalf = mine == myTeamFirst;
    if (firstHalf) {
        Show(e.phaseNum, true);
    } else {
        // The second half has no phase title. Its ActiveTime values are written while the nodes
        // are still hidden, so they are in place when Show switches the nodes on below.
        if (e.turn)
            if (ActiveTime* t = e.turn->GetComponent<ActiveTime>()) t->activeTime = 0;
        if (back)
            if (ActiveTime* t = back->GetComponent<ActiveTime>()) {
                t->activeOffTime = stepTime_1;
                t->activeTime = 0;
            }
    }
    Show(e.turn, true);
    Show(back, true);
}

// Hides the banner right away instead of waiting for the routine. The flag is cleared by that
// routine when it goes on, or by the next one when it starts.
void UIBattleTurn::OnClickTrunProcSkip() {
    skipUI = true;
    SetActive(false);
    Debug::Log("ClickTurn", DLogType::Log);
}
