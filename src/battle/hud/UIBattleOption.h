// The control bar of the turn battle: the turn-end chip and the turn counter with its phase
// marks and win-condition line, the pause, exit and battle-log buttons, auto play and game
// speed, the camera-angle button, the display toggles and the scores. It lives in the battle
// HUD template and registers itself when enabled. Its action-point gauge is `Acting`.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/client/GameLogic_Client.h"
#include "data/EmoticonDataBase.h"
#include "battle/hud/BattlePanel.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Physics.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"

namespace BattleClient {

namespace Board {
class BossSkillSetComponent;
}
class UIBattleOption_Acting;

// How a tutorial group asks before it is skipped.
struct TutorialSkipPopupInfo {
    enum class Kind : int32_t { CommonPopup = 0, SkipNoticePopup = 1 };
    Kind skipPopupType = Kind::CommonPopup;
    std::string titleTip = "defaultTtileText";
    std::string skipText = "defaultSkipText";
    std::string imagePath;
    std::vector<std::string> textInfos;
};

class UIBattleOption : public BattlePanel<UIBattleOption> {
public:
    // The tutorial controller, which is not part of this client yet.
    struct TutorialLinks {
        // Whether a tutorial group runs now; its skip description in info when it has one.
        std::function<bool(std::optional<TutorialSkipPopupInfo>& info)> currentGroup;
        // The running group jumps to its next skip point.
        std::function<void()> jumpSkipPoint;
        // The skip notice popup with its description and its OK action.
        std::function<void(const TutorialSkipPopupInfo& info, std::function<void()> onOk)> openSkipNotice;
    };
    static TutorialLinks& tutorialLinks();

    // Hiding it ends it (a HUD panel that is made again with the next HUD).
    static constexpr bool kDestroyWhenHidden = true;
    enum class AutoButtonType : int32_t { ContentsLock = 0, NotUse = 1, On = 2, Off = 3 };

    // Turn-end chip.
    engine::Ref<engine::ui::UIButton> btn_MyTurn;
    engine::Ref<engine::ui::UILabel> label_BtnMyTurn, label_BtnEnemyTurn;
    engine::Ref<engine::GameObject> ChipMain, turnEnd_Alarm, obj_BtnPush, obj_BtnMyActivate, obj_BtnMyPressed,
        obj_MyBtn, obj_EnemyBtn;
    engine::Ref<engine::Animation> anim_RotateTurn;
    engine::Ref<engine::GameObject> obj_Fx_Turn, fx_MyTurn, fx_EnemyTurn;
    // Turn counter and phases.
    engine::Ref<engine::GameObject> obj_PointPhase1, obj_PointPhase2, obj_PointPhase3, obj_labelPhase1,
        obj_labelPhase2, obj_labelPhase3, obj_Emphasis, sprite_Phase3;
    engine::Ref<engine::ui::UILabel> label_TotalTurn, label_EnemyTurn;
    // Win condition.
    engine::Ref<engine::ui::UILabel> label_PVECondition;
    engine::Ref<engine::GameObject> PVECondition_Point, PVECondition_FxGet;
    // Display toggles.
    engine::Ref<engine::ui::UIToggle> Job_on, Job_off, Condition_on, Condition_off, Slide_on, Slide_off;
    engine::Ref<engine::GameObject> obj_IngameToggleOption;
    // Scores.
    engine::Ref<engine::ui::UILabel> label_EnemyPoint, label_MyPoint;
    // Buttons.
    engine::Ref<engine::GameObject> btn_Exit, btn_Exit_Arena, btn_Pause, btn_Pause_Dis, btn_Close, btn_Log,
        btn_Log_Dis, btn_Test, btn_TutoSkip, btn_Emoticon;
    // Auto play and game speed.
    engine::Ref<engine::GameObject> obj_AutoLock, autoTxt, AutoObj, AutoOnBtn, AutoOffBtn, AutoDisButton;
    engine::Ref<engine::GameObject> obj_SpeedLock, Speed1Btn, Speed25Btn, SpeedDisButton;
    // Network quality.
    engine::Ref<engine::ui::UISprite> sprite_Wifi;
    // Camera angle.
    engine::Ref<engine::GameObject> obj_CameraDegree;
    // Held, the top view; let go, the usual angle.
    engine::Ref<engine::GameObject> btn_ViewCameraScale;
    engine::Ref<engine::ui::UILabel> label_CameraType;
    // Own emoticon.
    engine::Ref<engine::GameObject> obj_EmoticonText, obj_EmoticonImage, obj_EmoticonImageSpine;
    engine::Ref<engine::ui::UILabel> label_EmoticonText;
    // The animation the emoticon's skeletal figure plays.
    std::string EmoticonAnimation;
    // The action-point gauge.
    engine::Ref<UIBattleOption_Acting> Acting;
    // The boss panel, shown against a boss.
    engine::Ref<Board::BossSkillSetComponent> BossSkillSetCom;
    engine::Ref<engine::GameObject> grid_BossSpell;

    engine::Ref<engine::BoxCollider> turnCollider;
    bool bEndTurn = false;
    bool prevTutoAutoState = false;
    AutoButtonType autoBtnType = AutoButtonType::On;
    int32_t speedIndex = 0;
    int32_t myPoint = 0, enemyPoint = 0;
    int32_t checkRefreshBeforePhase = 0;

    int32_t SpeedIndex() const { return speedIndex; }
    bool IsEndTurn() const { return bEndTurn; }

    // Makes the bar under parent (its part of the HUD template).
    static UIBattleOption* Build(engine::GameObject& parent);

    void Initialize();
    void SetShowToggle();
    void OptionToggle_OnChange();
    // The toggle panel draws over the bar's other panels (depth 2001).
    void OnClickOptionToggle();
    void SetPoint(int32_t my, int32_t enemy);

    // Pause, exit, log.
    void Pause_OnClick();
    void PauseDis_Onclick();
    void OnClick_DirectExit();
    void RePlay_OnClick();
    void SetDirectContinue();
    void SetReplayOption();
    void BattleLogOpen();
    void BattleLogDis_OnClick();

    // Auto play.
    void OnClickAuto();
    void OnClickAutoAfter(bool force);
    void OnClickAuto_Direct();
    void AutoOffSequence();
    void SetAutoUI(bool autoOn);
    void OnClickAuto_Dis();
    void SetAutoButton();
    void SetAutoInit(bool active);

    // Game speed.
    void SetSpeed(int32_t index);
    void OnClickSpeed();
    void OnClickSpeed_Dis();

    // Camera.
    void SetCameraUI(IngameMainCameraType type);
    void OnClick_ChangeCamera();
    void OnTouchCamera(bool state);

    // Own emoticon.
    void SetEmoticonBtnEnable();
    void OnClick_Emoticon();
    void ClearEmoticon();
    void ShowMyEmoticon(BattleEmoticonShowType showType, int32_t seq);

    // Shows the boss panel filled from the first enemy unit's model, its list of skills and its
    // tooltip hidden.
    void SetBossSkills();

    // Tutorial skip.
    void SetEnableTutoSkipBtn(bool enable);
    void OnClick_TutoIngameSkip();
    static void TutorialSkipOk();

    // Turn end and turn display.
    void EndTurn_OnClick();
    void EndTurn_OnTime();
    void EndTurn_OnClickCommon();
    void EndTurnMessage();
    // The turn's ending look without the request: the chip pressed and untouchable, the hand's
    // cards locked, a drag let go. The timer's turn end, which the controller sends, takes it too.
    void SetTurnEnding();
    void SetActiveTurnEndHand(bool b);
    bool IsActiveTurnEndHand() const;
    void SetTurnEndSync(bool myTurn) { SetActiveChipBtn(myTurn); }
    void SetActiveChipBtn(bool isMy);
    void PlayRotateAnimation(bool reverse);
    void SetActiveTurnProgress(bool b);
    void ChipMainInit();
    void TurnChange(bool isMyTurn);
    void MyTurnChange(bool isMyturn, int32_t curPhaseTurn, int32_t curPhase, bool isFirstTurn);
    void ChangePhase(int32_t phase);
    void RefreshPVEInfo(std::string_view detail, int32_t phase);
    // The icon for a ping (ms); empty leaves the icon as it is.
    static std::string NetworkIconFor(int64_t pingMs);
    // The speed button's caption for the engine time scale in force: 3 reads "x3", 1.5 "x1.5".
    static std::string SpeedCaption(float scale);
    // The network icon of the real-time modes for the socket's last ping (the caller decides how
    // often; a ping of 0 or less means none yet).
    void SetNetworkInfo(int64_t pingMs);
    // While the network icon shows, it follows the socket's last ping once a second.
    void Update() override;

    // The turn log line of the last MyTurnChange.
    std::string LastTurnLog;

protected:
    void OnPanelEnable() override { Initialize(); }

private:
    engine::Routine HideToggleOption();
    engine::Routine ShowMyEmoticonProc(BattleEmoticonShowType showType, int32_t seq);
    engine::Coroutine emoticonProc;
    float nextNetworkCheck = 0;
    bool BattleGuard() const;
};

}  // namespace BattleClient
