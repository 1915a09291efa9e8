/*
 * Builds the battle HUD template and switches its panels off. The builder makes the root, attaches
 * the panels and keeps references to them in UI_Battle, then adds UIHud_Battle beside it on the
 * HUD node with the tag and label parents. The switching methods are static and go through each
 * panel class's own static calls, not through the references stored on the root, so they do not
 * need a UI_Battle instance. UIOff builds on AllOff.
 */
#include "battle/hud/UI_Battle.h"

#include "battle/hud/UIBattleActing.h"
#include "battle/hud/UIBattleCardSkill.h"
#include "battle/hud/UIBattleLog.h"
#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UIBattleOption_Acting.h"
#include "battle/hud/UIBattlePause.h"
#include "battle/hud/UIBattleStart.h"
#include "battle/hud/UIBattleTimeGage.h"
#include "battle/hud/UIBattleTurn.h"
#include "battle/hud/UIPVPStat.h"
#include "battle/hud/UISelectedChar.h"
#include "battle/hud/UIPhaseExplain.h"
#include "battle/hud/UIAutoBattle.h"
#include "battle/hud/UIBattleEnemyLeader.h"
#include "battle/hud/UIGuide.h"
#include "battle/hud/UIHud_Battle.h"
#include "core/CFunc_SceneAnchors.h"
#include "sound/qoPlaySound.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/UITag.h"

using engine::GameObject;
using engine::ui::Build;

namespace BattleClient {

namespace {

// The battle HUD: the root "UIBattle" with the panels that live in it.
void BuildBattleHud(GameObject& hud) {
    hud.set_layer(Build::kUILayer);
    GameObject* battle = Build::Child(hud, "UIBattle");
    // The root stays inactive while panels and anchors are attached and is switched on once the
    // last anchor is in place. A new panel belongs between these two calls.
    battle->SetActive(false);
    auto* root = battle->AddComponent<UI_Battle>();
    // The board shows and hides the HUD with the battle's views, without reaching up to it.
    CFunc::Scene.BattleHud = engine::Ref<GameObject>(battle);
    // The option bar and, further down, UISelectedChar are built without a reference on the root;
    // UIOff reaches them through their own classes.
    UIBattleOption::Build(*battle);
    root->UIBattleLogPanel = UIBattleLog::Build(*battle);
    root->UIBattleTimeGagePanel = UIBattleTimeGage::Build(*battle);
    root->UIBattleCardSkillPanel = UIBattleCardSkill::BuildInto(*battle);
    root->UIBattleStartPanel = UIBattleStart::Build(*battle);
    root->UIGuidePanel = UIGuide::Build(*battle);
    root->UIBattleTurnPanel = UIBattleTurn::BuildInto(*battle);
    root->UIBattlePhasePanel = UIPhaseExplain::BuildInto(*battle);
    root->UIPVPStatPanel = UIPVPStat::BuildInto(*battle);
    UISelectedChar::BuildInto(*battle);
    root->tr_TutoUnitSkillUsePos = Build::Child(battle, "tr_TutoUnitSkillUsePos");
    root->tr_TutoMagneticFieldPoint = Build::Child(battle, "tr_TutoMagneticFieldPoint");
    root->tr_TutoCounterPoint = Build::Child(battle, "tr_TutoCounterPoint");
    // The two star points mirror each other about the centre: x is -560 for one side and 560 for
    // the other, both at y 300.
    root->MyStarPoint = Build::At(Build::Child(battle, "MyStarPoint"), {-560.0f, 300.0f, 0.0f});
    root->EnemyStarPoint = Build::At(Build::Child(battle, "EnemyStarPoint"), {560.0f, 300.0f, 0.0f});
    battle->SetActive(true);
    // The nodes the UI root takes: the units' floating icons stand beside the panels, drawn by
    // the HUD's camera above the board; the AI's point labels get their own parent.
    auto* nodes = hud.AddComponent<UIHud_Battle>();
    nodes->gUIBattle = battle;
    GameObject* tag = Build::Child(hud, "UITag");
    tag->AddComponent<UITag>();
    nodes->gUITag = tag;
    nodes->gCommandPointLabel = Build::Child(hud, "CommandPointLabel");
}

TOV_UI_BUILTIN_TEMPLATE(HUD_Battle, "ui/HUD_Battle", BuildBattleHud);

}  // namespace

void UI_Battle::Awake() {
    // The sound player is added on waking and not by the builder, so PlaySound is empty until
    // then.
    PlaySound = gameObject()->AddComponent<qoPlaySound>();
    PlaySound->trigger = qoPlaySound::Trigger::OnCustom;
}

void UI_Battle::AllOff() {
    UIBattleLog::SetActive(false);
    UIBattleActing::SetActive(false);
    UIBattleTurn::SetActive(false);
    UIBattleTimeGage::SetActive(false);
    UIBattleCardSkill::SetActive(false);
    UIPhaseExplain::SetActive(false);
}

void UI_Battle::UIOff() {
    AllOff();
    UIBattleEnemyLeader::SetActive(false);
    UIAutoBattle::SetActive(false);
    UISelectedChar::SetActive(false);
    // The gauge is reached through the option bar's instance and its Acting part, either of which
    // may be absent, so each step is checked. This comes before the bar itself is closed below.
    if (UIBattleOption* bar = UIBattleOption::GetInst()) {
        if (auto* acting = bar->Acting.get())
            if (GameObject* gauge = acting->battleActing.get()) gauge->SetActive(false);
    }
    UIBattleOption::SetActive(false);
}

void UI_Battle::TutoStartUIOff() {
    // Each panel is asked first whether it is open, so one that is already closed gets no
    // SetActive call.
    if (UIBattleLog::GetActive()) UIBattleLog::SetActive(false);
    if (UIBattlePause::GetActive()) UIBattlePause::SetActive(false);
    if (UICommonPopup::GetActive()) UICommonPopup::SetActive(false);
}

}  // namespace BattleClient
