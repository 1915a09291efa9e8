// The root of the battle HUD panels, in the HUD template "ui/HUD_Battle" that the battle scene's
// set-up creates (SceneUI::CreateUIHUD_Battle). It registers itself when it wakes, holds the
// panels that live in the HUD, the battle's shared sound player and the tutorial anchors, and
// switches the panels off at the end of a battle.
#pragma once

#include "battle/hud/BattlePanel.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class qoPlaySound;
class UIBattleCardSkill;
class UIBattleTurn;
class UIPhaseExplain;
class UIPVPStat;

namespace BattleClient {

class UIBattleLog;
class UIBattleStart;
class UIGuide;
class UIBattleTimeGage;

class UI_Battle : public BattlePanel<UI_Battle> {
public:
    static constexpr bool kKeepWhenHidden = true;

    engine::Ref<UIBattleLog> UIBattleLogPanel;
    engine::Ref<UIBattleTimeGage> UIBattleTimeGagePanel;
    engine::Ref<UIBattleCardSkill> UIBattleCardSkillPanel;
    engine::Ref<UIBattleStart> UIBattleStartPanel;
    engine::Ref<UIGuide> UIGuidePanel;
    engine::Ref<UIBattleTurn> UIBattleTurnPanel;
    engine::Ref<UIPhaseExplain> UIBattlePhasePanel;
    engine::Ref<UIPVPStat> UIPVPStatPanel;
    engine::Ref<qoPlaySound> PlaySound;
    engine::Ref<engine::GameObject> tr_TutoUnitSkillUsePos, tr_TutoMagneticFieldPoint, tr_TutoCounterPoint;
    // Where the battle stars of each side fly to.
    engine::Ref<engine::GameObject> MyStarPoint, EnemyStarPoint;

    static UI_Battle* Inst() { return GetInst(); }

    // Hides the battle log, the action panel, the turn banner, the time gauge, the card hand
    // and the phase explanation, in this order.
    static void AllOff();
    // The HUD's shut-down at the end of a battle or a replay: every panel off, the option bar
    // closed and the action-point gauge hidden.
    static void UIOff();
    // An in-battle tutorial's start: the battle log, the pause panel and a message box that are
    // open close, so that nothing stands over its first step.
    static void TutoStartUIOff();

    void Awake() override;
};

}  // namespace BattleClient
