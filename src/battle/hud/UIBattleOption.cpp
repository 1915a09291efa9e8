/*
 * Builds the battle HUD's option bar in code and runs its buttons: turn end, pause, exit, log,
 * auto play, game speed, camera, emoticon and tutorial skip, together with the turn counter, phase
 * marks, scores and network icon. Build creates the widget tree and stores a reference to each
 * part that changes later; Initialize then fits the bar to the running battle's mode. Button
 * handlers check the battle's state first, then act on the current client or open another panel.
 * Most looks are sets of overlapping objects of which the current state shows one. The end of a
 * turn is guarded by bEndTurn, set before the request goes out and cleared by MyTurnChange.
 */
#include "battle/hud/UIBattleOption.h"

#include <cmath>
#include <string>
#include <utility>

#include "battle/client/BattleModeRules.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/client/InGameOption.h"
#include "battle/hud/UI_Battle.h"
#include "battle/board/BossSkillSetComponent.h"
#include "battle/board/BoardModels.h"
#include "battle/board/BoardPresenter.h"
#include "battle/board/TurnCounter.h"
#include "battle/hud/HudEmoticons.h"
#include "battle/hud/UISkill_Info.h"
#include "battle/hud/HudOptions.h"
#include "battle/hud/UIBattleCardSkill.h"
#include "battle/hud/UIBattleLog.h"
#include "battle/hud/UIBattleOption_Acting.h"
#include "battle/hud/UIBattlePause.h"
#include "battle/hud/UIEmoticonSelectPopup.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "core/CFunc.h"
#include "core/HookRegistry.h"
#include "state/StageFlow.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "battle/client/TestMode.h"
#include "core/TovGameOption.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIToggle.h"
#include "ui/widgets/ContentLocks.h"
#include "state/TutorialState.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UINotice_Popup.h"

using engine::GameObject;
using engine::Ref;
using engine::ui::Build;
using BattleCommon::ActionType;

namespace BattleClient {

namespace {

// Tests the object's own active flag, not its parents', so a lock mark still counts as shown while
// the group around it is hidden. A null reference counts as not shown.
bool Shown(const Ref<GameObject>& go) {
    GameObject* g = go.get();
    return g && g->activeSelf();
}
// Switching off and on again makes an effect that is already visible start over; showing it a
// second time would change nothing.
void Restart(const Ref<GameObject>& go) {
    Show(go, false);
    Show(go, true);
}

// This and the helpers below read the running battle on each call instead of caching it. With no
// battle they fall back to None, false or null, so callers need no check of their own for the
// total logic.
GameMode Mode() {
    GameLogic_Total* total = GameLogic_Total::Current();
    return total ? total->Mode() : GameMode::None;
}
bool IsReplay() {
    GameLogic_Total* total = GameLogic_Total::Current();
    return total && total->IsReplay();
}
bool IsTutorial() {
    GameLogic_Total* total = GameLogic_Total::Current();
    return total && total->Setup().IsTutorial;
}
// Two sources count as the first tutorial: the flag in the battle's setup, or the TutorialPvE
// mode. Either is enough to make the menu, auto play and speed buttons answer with a lock message.
bool IsFirstTutorial() {
    GameLogic_Total* total = GameLogic_Total::Current();
    return (total && total->Setup().IsFirstTutorial) || Mode() == GameMode::TutorialPvE;
}
BattleClient::Board::BattleUIComponentController* OptionBarBoardModels() {
    BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
    return board ? board->Registry() : nullptr;
}
// Live PvP runs at a fixed speed, while a replay of the same battle may be sped up, which is why
// the replay flag takes part in the test.
bool PvpNotReplay() {
    return CFunc::IsPvp(Mode()) && !IsReplay();
}

// Where a part of the bar stands on the 1280x720 HUD (centre origin).
template <class T>
T* At(T* part, float x, float y) {
    // With the origin at the centre, x runs from -640 to 640 and y from -360 to 360; 500, -250 is
    // thus near the lower right corner. The part is handed back so that a call can wrap the one
    // that builds it, and null passes straight through.
    if (part) part->transform()->set_localPosition({x, y, 0.0f});
    return part;
}

GameObject* Node(GameObject* parent, const char* name, bool shown = true) {
    GameObject* go = Build::Child(parent, name);
    go->SetActive(shown);
    return go;
}

}  // namespace

// The root stays inactive while the parts are added and is activated at the very end, so the bar
// does not go live half built. Texts that depend on the battle are left empty here; Initialize and
// the turn and phase methods fill them in.
UIBattleOption* UIBattleOption::Build(GameObject& parent) {
    GameObject* root = Build::Child(parent, "UIBattleOption");
    root->SetActive(false);
    auto* bar = root->AddComponent<UIBattleOption>();

    // The turn-end chip in the lower right corner.
    GameObject* chip = At(Build::Child(root, "ChipMain"), 500.0f, -250.0f);
    // The chip holds both faces on top of each other. It starts with the player's side shown and
    // the enemy's hidden, which is why MyTurnChange can skip the rotation when the battle opens
    // with the player's turn.
    bar->ChipMain = chip;
    bar->btn_MyTurn = Build::Button(chip, "btn_MyTurn", "", bar, &UIBattleOption::EndTurn_OnClick, 180, 180, 3);
    bar->label_BtnMyTurn = Build::Label(bar->btn_MyTurn.get(), "label_BtnMyTurn", "", 24);
    bar->label_BtnEnemyTurn = Build::Label(bar->btn_MyTurn.get(), "label_BtnEnemyTurn", "", 24);
    // Each side's caption shows with its side of the chip.
    bar->turnEnd_Alarm = Node(chip, "turnEnd_Alarm", false);
    bar->obj_BtnPush = Node(chip, "obj_BtnPush", false);
    bar->obj_BtnMyActivate = Node(chip, "obj_BtnMyActivate");
    bar->obj_BtnMyPressed = Node(chip, "obj_BtnMyPressed", false);
    bar->obj_MyBtn = Node(chip, "obj_MyBtn");
    bar->obj_EnemyBtn = Node(chip, "obj_EnemyBtn", false);
    // Each caption was created under the button and now moves under its side's object, so
    // SetActiveChipBtn hides the caption along with the side and needs no code for the labels.
    bar->label_BtnMyTurn->transform()->SetParent(bar->obj_MyBtn->transform(), false);
    bar->label_BtnEnemyTurn->transform()->SetParent(bar->obj_EnemyBtn->transform(), false);
    bar->anim_RotateTurn = chip->AddComponent<engine::Animation>();
    for (const char* clip : {kTurnEndRotateMyName, kTurnEndRotateEnemyName}) {
        // The clips carry just a name and a length of half a second. PlayRotateAnimation finds
        // them by these names, so both places have to use the same two constants.
        auto c = std::make_shared<engine::AnimationClip>();
        c->name = clip;
        c->length = 0.5f;
        bar->anim_RotateTurn->AddClip(c);
    }
    bar->obj_Fx_Turn = Node(chip, "obj_Fx_Turn", false);
    bar->fx_MyTurn = Node(chip, "fx_MyTurn", false);
    bar->fx_EnemyTurn = Node(chip, "fx_EnemyTurn", false);

    // The turn counter at the top centre, the win condition and the scores below the corners.
    GameObject* turns = At(Build::Child(root, "Turn"), 0.0f, 325.0f);
    // Phase 1 is the starting look. ChangePhase later shows one set of the three and hides the
    // other two.
    bar->obj_PointPhase1 = Node(turns, "obj_PointPhase1");
    bar->obj_PointPhase2 = Node(turns, "obj_PointPhase2", false);
    bar->obj_PointPhase3 = Node(turns, "obj_PointPhase3", false);
    bar->obj_labelPhase1 = Node(turns, "obj_labelPhase1");
    bar->obj_labelPhase2 = Node(turns, "obj_labelPhase2", false);
    bar->obj_labelPhase3 = Node(turns, "obj_labelPhase3", false);
    bar->obj_Emphasis = Node(turns, "obj_Emphasis", false);
    bar->sprite_Phase3 = Node(turns, "sprite_Phase3", false);
    bar->label_TotalTurn = Build::Label(turns, "label_TotalTurn", "", 24);
    bar->label_EnemyTurn = At(Build::Label(turns, "label_EnemyTurn", "", 24), 0.0f, -28.0f);
    bar->label_PVECondition = At(Build::Label(root, "label_PVECondition", "", 20), 470.0f, 250.0f);
    bar->PVECondition_Point = Node(root, "PVECondition_Point", false);
    bar->PVECondition_FxGet = Node(root, "PVECondition_FxGet", false);

    GameObject* toggles = At(Build::Child(root, "obj_IngameToggleOption"), -470.0f, 160.0f);
    bar->obj_IngameToggleOption = toggles;
    // The two toggles of a pair share a number, 1 to 3, and the handler is attached to the On
    // toggle alone. That is enough because OptionToggle_OnChange reads the values of the On
    // toggles and derives the Off ones as their opposite.
    bar->Job_on = At(Build::Toggle(toggles, "Job_on", bar, &UIBattleOption::OptionToggle_OnChange, 1), -35.0f, 0.0f);
    bar->Job_off = At(Build::Toggle(toggles, "Job_off", 1), 35.0f, 0.0f);
    bar->Condition_on =
        At(Build::Toggle(toggles, "Condition_on", bar, &UIBattleOption::OptionToggle_OnChange, 2), -35.0f, -70.0f);
    bar->Condition_off = At(Build::Toggle(toggles, "Condition_off", 2), 35.0f, -70.0f);
    bar->Slide_on =
        At(Build::Toggle(toggles, "Slide_on", bar, &UIBattleOption::OptionToggle_OnChange, 3), -35.0f, -140.0f);
    bar->Slide_off = At(Build::Toggle(toggles, "Slide_off", 3), 35.0f, -140.0f);
    // Each pair reads "<what it shows>: On | Off".
    const std::pair<const char*, float> rows[] = {{"Job", 0.0f}, {"State", -70.0f}, {"Slide", -140.0f}};
    for (const auto& [title, y] : rows) At(Build::Label(toggles, std::string("label_") + title, title, 18), -110.0f, y);
    for (auto* t : {&bar->Job_on, &bar->Condition_on, &bar->Slide_on})
        if (engine::ui::UIToggle* toggle = t->get()) Build::Label(toggle->gameObject(), "label_On", "On", 16);
    for (auto* t : {&bar->Job_off, &bar->Condition_off, &bar->Slide_off})
        if (engine::ui::UIToggle* toggle = t->get()) Build::Label(toggle->gameObject(), "label_Off", "Off", 16);

    bar->label_MyPoint = At(Build::Label(root, "label_MyPoint", "", 24), -470.0f, 215.0f);
    bar->label_EnemyPoint = At(Build::Label(root, "label_EnemyPoint", "", 24), 470.0f, 215.0f);

    GameObject* buttons = Build::Child(root, "Buttons");
    // The menu buttons along the top left (buttons that replace each other share a place), auto
    // play, game speed and the camera angle along the top right.
    auto at = [](engine::ui::UIButton* b, float x) {
        b->transform()->set_localPosition({x, 322.0f, 0.0f});
        return b->gameObject();
    };
    // Places are 75 units apart starting at -595: slot(0) is -595, slot(2) is -445 and slot(4) is
    // -295. A new button needs a free number, or must be shown in turn with the one already there,
    // as the Pause and Log pairs are.
    auto slot = [](int32_t n) { return -595.0f + 75.0f * static_cast<float>(n); };
    bar->btn_Pause = at(Build::Button(buttons, "btn_Pause", "II", bar, &UIBattleOption::Pause_OnClick, 64, 64), slot(0));
    bar->btn_Pause_Dis =
        at(Build::Button(buttons, "btn_Pause_Dis", "II", bar, &UIBattleOption::PauseDis_Onclick, 64, 64), slot(0));
    Show(bar->btn_Pause_Dis, false);
    bar->btn_Close = at(Build::Button(buttons, "btn_Close", "X", bar, &UIBattleOption::OnClick_DirectExit, 64, 64), slot(1));
    Show(bar->btn_Close, false);
    bar->btn_Exit = at(Build::Button(buttons, "btn_Exit", "X", bar, &UIBattleOption::OnClick_DirectExit, 64, 64), slot(1));
    bar->btn_Exit_Arena =
        at(Build::Button(buttons, "btn_Exit_Arena", "X", bar, &UIBattleOption::OnClick_DirectExit, 64, 64), slot(1));
    bar->btn_Log = at(Build::Button(buttons, "btn_Log", "Log", bar, &UIBattleOption::BattleLogOpen, 64, 64), slot(2));
    bar->btn_Log_Dis =
        at(Build::Button(buttons, "btn_Log_Dis", "Log", bar, &UIBattleOption::BattleLogDis_OnClick, 64, 64), slot(2));
    Show(bar->btn_Log_Dis, false);
    bar->btn_Test = Node(buttons, "btn_Test", false);
    bar->btn_TutoSkip =
        at(Build::Button(buttons, "btn_TutoSkip", "Skip", bar, &UIBattleOption::OnClick_TutoIngameSkip, 64, 64), slot(3));
    // Shown only in a tutorial battle, whose overlay blocks the board and the HUD: the button is
    // drawn, and touched, above that overlay (6000) and below the overlay's own skip button (9000).
    if (GameObject* skip = bar->btn_TutoSkip.get()) skip->AddComponent<engine::ui::UIPanel>()->set_depth(6500);
    Show(bar->btn_TutoSkip, false);
    bar->btn_Emoticon =
        at(Build::Button(buttons, "btn_Emoticon", "", bar, &UIBattleOption::OnClick_Emoticon, 64, 64), slot(4));
    if (GameObject* face = bar->btn_Emoticon.get())
        face->GetComponent<engine::ui::UISprite>()->set_spriteName("icon_emoticon_on");
    Show(bar->btn_Emoticon, false);

    GameObject* autoObj = Build::Child(root, "AutoObj");
    bar->AutoObj = autoObj;
    bar->obj_AutoLock = Node(autoObj, "obj_AutoLock", false);
    bar->autoTxt = Node(autoObj, "autoTxt");
    // The three auto buttons lie on the same spot, 430, and SetAutoButton decides which one is
    // seen. The On and Off looks share one handler, whereas the disabled look has its own that
    // just explains why.
    bar->AutoOnBtn = at(Build::Button(autoObj, "AutoOnBtn", "AUTO", bar, &UIBattleOption::OnClickAuto, 64, 64), 430.0f);
    bar->AutoOffBtn = at(Build::Button(autoObj, "AutoOffBtn", "Auto", bar, &UIBattleOption::OnClickAuto, 64, 64), 430.0f);
    bar->AutoDisButton =
        at(Build::Button(autoObj, "AutoDisButton", "Auto", bar, &UIBattleOption::OnClickAuto_Dis, 64, 64), 430.0f);
    // Until the mode sets them: auto play off, the normal speed (one look of each shows).
    Show(bar->AutoOnBtn, false);
    Show(bar->AutoDisButton, false);
    GameObject* speed = Build::Child(root, "Speed");
    bar->obj_SpeedLock = Node(speed, "obj_SpeedLock", false);
    // The speed buttons also share a place. Their captions here are starting values: SetSpeed and
    // SetAutoInit rewrite them with the speed really in force.
    bar->Speed1Btn = at(Build::Button(speed, "Speed1Btn", "x1", bar, &UIBattleOption::OnClickSpeed, 64, 64), 505.0f);
    bar->Speed25Btn = at(Build::Button(speed, "Speed25Btn", "x2.5", bar, &UIBattleOption::OnClickSpeed, 64, 64), 505.0f);
    bar->SpeedDisButton =
        at(Build::Button(speed, "SpeedDisButton", "x1", bar, &UIBattleOption::OnClickSpeed_Dis, 64, 64), 505.0f);
    Show(bar->SpeedDisButton, false);
    Show(bar->Speed25Btn, false);
    bar->obj_CameraDegree = at(
        Build::Button(root, "obj_CameraDegree", "", bar, &UIBattleOption::OnClick_ChangeCamera, 64, 64), 580.0f);
    Show(bar->obj_CameraDegree, false);
    // The view's angle under the button's word for it.
    bar->label_CameraType = At(Build::Label(bar->obj_CameraDegree.get(), "label_CameraType", "", 20), 0.0f, -8.0f);
    At(Build::Label(bar->obj_CameraDegree.get(), "label_CameraCaption", "View", 12), 0.0f, 16.0f);
    // Left of auto play, the button held for a look from above.
    bar->btn_ViewCameraScale = Build::Button(root, "btn_ViewCameraScale", "Top", 64, 44)->gameObject();
    At(bar->btn_ViewCameraScale.get(), 355.0f, 322.0f);
    At(Build::Label(bar->btn_ViewCameraScale.get(), "label_ViewCaption", "Hold", 12), 0.0f, -30.0f);
    Show(bar->btn_ViewCameraScale, false);

    GameObject* bubble = At(Build::Child(root, "Emoticon"), -300.0f, 250.0f);
    bar->obj_EmoticonText = Node(bubble, "obj_EmoticonText", false);
    bar->label_EmoticonText = Build::Label(bar->obj_EmoticonText.get(), "label_EmoticonText", "", 22);
    bar->obj_EmoticonImage = Node(bubble, "obj_EmoticonImage", false);
    bar->obj_EmoticonImageSpine = Node(bar->obj_EmoticonImage.get(), "obj_EmoticonImageSpine", false);

    bar->sprite_Wifi = At(Build::Sprite(root, "sprite_Wifi", "Icon_Wifi03", 40, 40, 2), 615.0f, 270.0f);

    // The boss panel on the left side, hidden unless the opponent is a boss.
    GameObject* boss = At(Build::Child(root, "BossSkillSetCom"), -500.0f, 40.0f);
    // The boss panel is a component of its own with its own button handlers, but its parts are
    // created here and written into its fields. The bar keeps the spell grid itself, though the
    // grid hangs under the panel's expanded state and is shown and hidden with it.
    auto* panel = boss->AddComponent<Board::BossSkillSetComponent>();
    bar->BossSkillSetCom = panel;
    panel->tex_BossIcon = Build::Texture(boss, "tex_BossIcon", 64, 64, 1);
    panel->tex_BossIcon->transform()->set_localPosition({0.0f, 52.0f, 0.0f});
    panel->label_BossName = Build::Label(boss, "label_BossName", "", 22, 200);
    // Collapsed, a button opens the list of the boss's skills; expanded, the same place closes it.
    const std::string skillsCaption = qoLocalization::Get("Txt_WorldRaid_BossSkill");
    panel->obj_BossSkillOn = Node(boss, "obj_BossSkillOn", false);
    At(Build::Button(panel->obj_BossSkillOn.get(), "btn_UIOff", skillsCaption, panel,
                     &Board::BossSkillSetComponent::OnClick_UIOff, 180, 44),
       0.0f, -45.0f);
    bar->grid_BossSpell = At(Node(panel->obj_BossSkillOn.get(), "grid_BossSpell"), 0.0f, -120.0f);
    panel->obj_BossSkillOff = Node(boss, "obj_BossSkillOff");
    At(Build::Button(panel->obj_BossSkillOff.get(), "btn_UIOn", skillsCaption, panel,
                     &Board::BossSkillSetComponent::OnClick_UIOn, 180, 44),
       0.0f, -45.0f);
    // The held skill's tooltip stands right of the list as a card of its own, drawn over the board
    // and its units' tags as the block's card is: its icon on the left, its name over its text.
    panel->obj_SkillInfo = At(Node(boss, "obj_SkillInfo", false), 250.0f, -120.0f);
    Build::Panel(*panel->obj_SkillInfo, 600);
    Build::Sprite(panel->obj_SkillInfo.get(), "sprite_Frame", "popup_bg", 370, 170, -1);
    panel->tex_SkillTooltipIcon =
        At(Build::Texture(panel->obj_SkillInfo.get(), "tex_SkillTooltipIcon", 60, 60, 1), -140.0f, 0.0f);
    panel->label_SkillTooltipName =
        At(Build::Label(panel->obj_SkillInfo.get(), "label_SkillTooltipName", "", 20, 250), 30.0f, 55.0f);
    panel->label_SkillTooltipDesc =
        At(Build::Label(panel->obj_SkillInfo.get(), "label_SkillTooltipDesc", "", 18, 250), 30.0f, -15.0f);
    boss->SetActive(false);

    bar->Acting = UIBattleOption_Acting::Build(*root);
    // The action points in a row on the right, above the turn-end chip.
    if (bar->Acting) At(bar->Acting.get(), 356.0f, -100.0f);
    root->SetActive(true);
    return bar;
}

// Expects Build to have run. It resets the scores, caches the turn button's collider, which the
// turn-end methods switch on and off, and picks the buttons by battle mode.
void UIBattleOption::Initialize() {
    myPoint = 0;
    enemyPoint = 0;
    if (auto* button = btn_MyTurn.get()) turnCollider = button->gameObject()->GetComponent<engine::BoxCollider>();
    SetText(label_BtnMyTurn, qoLocalization::Get("Txt_Ingame_Turn_End"));
    SetText(label_BtnEnemyTurn, qoLocalization::Get("Txt_Ingame_Turn_Enemy"));
    // The score labels keep their empty text until a score is set: a bare "0" under each side's
    // buttons would read as a figure of nothing.
    SetShowToggle();
    Show(btn_Test, false);
    Show(btn_TutoSkip, false);
    // The network icon is a development aid of the asynchronous PvP modes.
    if (auto* wifi = sprite_Wifi.get()) {
        const TovGameOption* option = TovGameOption::Inst();
        const bool develop = option && option->sType == EUtil::ServerType::gDevelop;
        wifi->gameObject()->SetActive(develop && (Mode() == GameMode::RealTimeAsyncPvP || Mode() == GameMode::AsyncPvpAttack));
    }
    // Both exit buttons stand in the same slot, so exactly one of them may be shown; the ready
    // modes get the arena one.
    const bool readyMode = BattleCommon::GameLogic_Common::IsRealTimeReadyMode(Mode());
    Show(btn_Exit_Arena, readyMode);
    Show(btn_Exit, !readyMode);
    if (GameObject* view = btn_ViewCameraScale.get()) {
        Show(btn_ViewCameraScale, true);
        if (view->activeInHierarchy()) {
            Ref<UIBattleOption> self(this);
            // The button reacts to being held, so it listens for press and release rather than a
            // click. The listener keeps a reference and asks it for the bar on each event, so a
            // press that arrives once the bar is gone does nothing.
            engine::ui::UIEventListener::Get(view)->onPress = [self](GameObject*, bool pressed) {
                if (UIBattleOption* bar = self.get()) bar->OnTouchCamera(pressed);
            };
        }
    }
    // The mode is tested on top of IsFirstTutorial, so a battle that merely has the setup flag
    // keeps these buttons and answers presses with the lock notice. In TutorialPvE they disappear,
    // auto play with its whole group.
    if (IsFirstTutorial() && Mode() == GameMode::TutorialPvE) {
        Show(btn_Log, false);
        Show(btn_Log_Dis, false);
        Show(btn_Pause, false);
        Show(btn_Pause_Dis, false);
        Show(AutoObj, false);
    }
}

// Brings the toggles and the board in line with the saved choices. Job and state come from the
// unit model's flags, slide from local memory, where a player who never chose gets true. Job and
// state are also passed on to the units' info displays; slide only sets its toggles here.
void UIBattleOption::SetShowToggle() {
    const auto [job, condition] = Board::Model_Unit::ShownChInfoFlags();
    const bool slide = CFunc::GetLocalMemoryBool("ShowSlideToggle", true);
    auto set = [](const Ref<engine::ui::UIToggle>& t, bool on) {
        if (auto* toggle = t.get()) toggle->Set(on, false);
    };
    set(Job_on, job);
    set(Job_off, !job);
    set(Condition_on, condition);
    set(Condition_off, !condition);
    set(Slide_on, slide);
    set(Slide_off, !slide);
    if (BattleClient::Board::BattleUIComponentController* models = OptionBarBoardModels())
        models->SetActiveBattleChInfoComponent(job, condition);
}

// Saves first and refreshes afterwards, because SetShowToggle works from stored values and not
// from the toggles. Each On toggle is checked before it is read, so a missing one leaves its saved
// value as it was.
void UIBattleOption::OptionToggle_OnChange() {
    if (Job_on) CFunc::SetLocalMemoryBool("ShowJobToggle", Job_on->value());
    if (Condition_on) CFunc::SetLocalMemoryBool("ShowConditionToggle", Condition_on->value());
    if (Slide_on) CFunc::SetLocalMemoryBool("ShowSlideToggle", Slide_on->value());
    SetShowToggle();
    StopCoroutine("HideToggleOption");
    StartCoroutine(HideToggleOption());
}

void UIBattleOption::OnClickOptionToggle() {
    GameObject* toggles = obj_IngameToggleOption.get();
    if (!toggles) return;
    // The toggles get a panel of their own the first time and reuse it afterwards. The call
    // changes the drawing depth alone; whether the toggles are visible is left as it is.
    auto* panel = toggles->GetComponent<engine::ui::UIPanel>();
    if (!panel) panel = toggles->AddComponent<engine::ui::UIPanel>();
    panel->set_depth(2001);
}

engine::Routine UIBattleOption::HideToggleOption() {
    co_await engine::WaitForSeconds{1.0};
    Show(obj_IngameToggleOption, false);
}

// Scores are kept as numbers as well as texts. The labels stay blank until the first call, after
// which a zero is written like any other score.
void UIBattleOption::SetPoint(int32_t my, int32_t enemy) {
    myPoint = my;
    enemyPoint = enemy;
    SetText(label_MyPoint, std::to_string(my));
    SetText(label_EnemyPoint, std::to_string(enemy));
}

// True means that the menu action must not happen: in a tutorial, while the GameStart command is
// still queued, before the game has started, or once the result panel is open. Without a client it
// returns false, so callers that go on to use the client check it themselves.
bool UIBattleOption::BattleGuard() const {
    if (IsTutorial()) return true;
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    if (!client) return false;
    if (client->ActionController().ContainsCommand(ActionType::GameStart)) return true;
    if (!client->IsGameStart) return true;
    // The game has ended: its result stands over the bar.
    if (BattleContentHooks::IsOpen("UIBattleResult")) return true;
    return false;
}

// ---- pause, exit, log ----

void UIBattleOption::Pause_OnClick() {
    // The first tutorial is tested before the guard because the guard refuses silently, and here
    // the player should be told why the menu is closed.
    if (IsFirstTutorial()) {
        UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Alarm_Menu_Lock"));
        return;
    }
    if (BattleGuard()) return;
    UIBattlePause::SetActive(true);
}

void UIBattleOption::PauseDis_Onclick() {
    if (IsFirstTutorial()) UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Alarm_Menu_Lock"));
}

void UIBattleOption::OnClick_DirectExit() {
    if (BattleGuard()) return;
    // The popup answers later, possibly after the bar is gone, so the callbacks hold a reference
    // and look the bar up when they run.
    Ref<UIBattleOption> self(this);
    PopupCallback no = [self] {
        if (auto* bar = self.get()) bar->SetDirectContinue();
    };
    // Leaving a replay needs no surrender: yes tears the playback down through RePlay_OnClick. In
    // a live battle yes makes the client abort, with the client fetched at the moment of the
    // answer. No leads to SetDirectContinue in both cases.
    if (IsReplay()) {
        PopupCallback yes = [self] {
            if (auto* bar = self.get()) bar->RePlay_OnClick();
        };
        UICommonPopup::SetActive(true, yes, no, EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get("Txt_Replay_End"),
                                 EUtil::COMMONPOPUP_NOTI_TYPE::ABORT);
    } else {
        PopupCallback yes = [] {
            if (GameLogic_Client* client = GameLogic_Total::CurrentClient()) client->SetAbort();
        };
        UICommonPopup::SetActive(true, yes, no, EUtil::COMMONPOPUP_TYPE::YESNO,
                                 qoLocalization::Get("Pop_Confirm_Surrender"), EUtil::COMMONPOPUP_NOTI_TYPE::ABORT);
    }
}

// Yes-answer of the replay exit. Without a client it returns before touching anything. Otherwise
// the HUD goes off and the command queue is stopped before the stage is completed and the replay
// is left.
void UIBattleOption::RePlay_OnClick() {
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    if (!client) return;
    UI_Battle::UIOff();
    client->ActionController().CustomStop(true);
    // Completed without a result request, then left for the record screen.
    if (StageFlow* stage = StageFlow::Current()) stage->BattleComplete(nullptr);
    CFunc::ReplayQuit();
}

// The volume is restored in every mode, but the command queue's stop is lifted only in a replay.
void UIBattleOption::SetDirectContinue() {
    CFunc::VolumeReset();
    if (GameLogic_Client* client = GameLogic_Total::CurrentClient(); client && IsReplay())
        client->ActionController().CustomStop(false);
}

void UIBattleOption::SetReplayOption() {
    Show(btn_Close, true);
    Show(btn_Pause, false);
}

void UIBattleOption::BattleLogOpen() {
    if (IsFirstTutorial()) {
        UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Alarm_Menu_Lock"));
        return;
    }
    UIBattleLog::SetBattleLogActive(true);
}

void UIBattleOption::BattleLogDis_OnClick() {
    if (IsFirstTutorial()) UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Alarm_Menu_Lock"));
}

// ---- auto play ----

void UIBattleOption::SetAutoButton() {
    // Maps the button state to what is visible. NotUse shows the disabled button, On and Off show
    // their own, and ContentsLock shows the Off button with the lock over it and no text. A press
    // on the locked look therefore still reaches OnClickAuto, which explains the lock.
    const bool locked = autoBtnType == AutoButtonType::ContentsLock;
    Show(obj_AutoLock, locked);
    Show(AutoOffBtn, locked || autoBtnType == AutoButtonType::Off);
    Show(autoTxt, !locked);
    Show(AutoOnBtn, autoBtnType == AutoButtonType::On);
    Show(AutoDisButton, autoBtnType == AutoButtonType::NotUse);
}

// Redraws the button and stores the choice, which SetAutoInit reads back through
// CFunc::IngameAuto. Set autoBtnType before calling, since the redraw goes by that field.
void UIBattleOption::SetAutoUI(bool autoOn) {
    SetAutoButton();
    CFunc::IngameAuto(autoOn);
}

void UIBattleOption::OnClickAutoAfter(bool force) {
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    if (!client) return;
    // The client is changed first and asked afterwards, because its answer decides the look. With
    // force the button shows On whatever the client reports, while the stored choice follows the
    // client's answer in both cases.
    client->SetFullAuto(force, true);
    autoBtnType = force || client->IsFullAuto() ? AutoButtonType::On : AutoButtonType::Off;
    SetAutoUI(client->IsFullAuto());
}

void UIBattleOption::OnClickAuto() {
    // The visible lock mark doubles as the locked state here, so SetAutoButton must have run. A
    // locked button and the first tutorial show the content lock message; other tutorials and a
    // queued Tutorial command ignore the press without a word.
    if (Shown(obj_AutoLock) || IsFirstTutorial()) {
        ContentLocks::ShowContentsLock(EUtil::UserContents::AutoPlay);
        return;
    }
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    if (!client || IsTutorial() || client->ActionController().ContainsCommand(ActionType::Tutorial)) return;
    OnClickAutoAfter(false);
}

void UIBattleOption::OnClickAuto_Direct() {
    OnClickAutoAfter(true);
}

// Goes through the same path as a press of the button, but just while full auto is running. With
// auto play already off nothing is called.
void UIBattleOption::AutoOffSequence() {
    if (GameLogic_Client* client = GameLogic_Total::CurrentClient(); client && client->IsFullAuto())
        OnClickAutoAfter(false);
}

void UIBattleOption::OnClickAuto_Dis() {
    if (IsFirstTutorial())
        ContentLocks::ShowContentsLock(EUtil::UserContents::AutoPlay);
    else
        UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Alarm_Auto_Disable"));
}

namespace {

// Each speed button names the speed it stands for, so the caption follows the table in force.
void SetSpeedCaption(const Ref<GameObject>& button, float scale) {
    // The caption is the child named Label. A null button, a missing child or a child without a
    // label component is passed over.
    engine::Transform* t = button ? button->transform()->Find("Label") : nullptr;
    if (auto* label = t ? t->GetComponent<engine::ui::UILabel>() : nullptr)
        label->set_text(UIBattleOption::SpeedCaption(scale));
}

}  // namespace

void UIBattleOption::SetAutoInit(bool active) {
    // Four outcomes: inactive gives NotUse; active with auto play not yet opened gives
    // ContentsLock; a stored choice or a full-auto mode gives On and goes through
    // OnClickAutoAfter; anything else gives Off and stores it. In the first two cases the stored
    // choice is left alone, so it survives a battle that has no auto play.
    if (!active || !ContentLocks::IsContentOpen(EUtil::UserContents::AutoPlay)) {
        autoBtnType = active ? AutoButtonType::ContentsLock : AutoButtonType::NotUse;
        SetAutoButton();
    } else if (CFunc::IngameAuto() || BattleModeRules::IsFullAutoMode(Mode())) {
        autoBtnType = AutoButtonType::On;
        SetAutoButton();
        OnClickAutoAfter(false);
    } else {
        autoBtnType = AutoButtonType::Off;
        SetAutoUI(false);
    }
    speedIndex = CFunc::IngameSpeedIndex();
    SetSpeed(speedIndex);
    // Live PvP ignores the saved index, as SetSpeed returns at once for it. The speed is fixed at
    // 2.0 instead: the lock and the other two buttons are hidden and the remaining one reads "x2".
    if (PvpNotReplay()) {
        Show(obj_SpeedLock, false);
        Show(Speed1Btn, false);
        Show(SpeedDisButton, false);
        Show(Speed25Btn, true);
        SetSpeedCaption(Speed25Btn, 2.0f);
        engine::Time::set_timeScale(2.0f);
    }
}

// ---- game speed ----

std::string UIBattleOption::SpeedCaption(float scale) {
    // Rounds to tenths and works on integers, so float noise never reaches the text. A scale of
    // 2.5 gives 25 tenths and reads "x2.5"; 2.0 gives 20, has no remainder and reads "x2".
    const int tenths = static_cast<int>(std::lround(scale * 10.0f));
    std::string text = "x" + std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
    return text;
}

void UIBattleOption::SetSpeed(int32_t index) {
    if (PvpNotReplay()) return;
    const auto& table = TovInGameOption::Get().FastTimeScale;
    // An index beyond the speed table is logged and changes nothing, neither the buttons nor the
    // time scale. The table may thus be shorter than when the index was saved.
    if (index >= static_cast<int32_t>(table.size())) {
        Debug::LogError("[SetSpeed] SpeedIndex too big, index : " + std::to_string(index));
        return;
    }
    SetSpeedCaption(Speed1Btn, table[0]);
    SetSpeedCaption(SpeedDisButton, table[0]);
    if (ContentLocks::IsContentOpen(EUtil::UserContents::SpeedChange)) {
        // Index 0 is the normal button with the first speed of the table, and any other index uses
        // the Speed25Btn with its own caption. A negative index stands for scale 1, so that button
        // then reads "x1".
        const float scale = index < 0 ? 1.0f : table[static_cast<std::size_t>(index)];
        if (index != 0) SetSpeedCaption(Speed25Btn, scale);
        Show(Speed1Btn, index == 0);
        Show(Speed25Btn, index != 0);
        engine::Time::set_timeScale(scale);
    } else {
        // While the content is locked the normal button is shown under the lock and the time scale
        // is not touched. OnClickSpeed then shows the lock message instead of changing the index.
        Show(obj_SpeedLock, true);
        Show(Speed1Btn, true);
        Show(Speed25Btn, false);
    }
}

void UIBattleOption::OnClickSpeed() {
    if (PvpNotReplay()) return;
    if (!ContentLocks::IsContentOpen(EUtil::UserContents::SpeedChange)) {
        ContentLocks::ShowContentsLock(EUtil::UserContents::SpeedChange);
        return;
    }
    // Steps through the table and wraps round: with three speeds, index 2 becomes 3, which reaches
    // the size and turns into 0. The index is saved before it is applied, so SetAutoInit picks up
    // the same speed next time.
    speedIndex += 1;
    if (speedIndex >= static_cast<int32_t>(TovInGameOption::Get().FastTimeScale.size())) speedIndex = 0;
    CFunc::IngameSpeedIndex(speedIndex);
    SetSpeed(speedIndex);
}

void UIBattleOption::OnClickSpeed_Dis() {
    if (IsFirstTutorial())
        ContentLocks::ShowContentsLock(EUtil::UserContents::SpeedChange);
    else
        UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Alarm_Speed_Disable"));
}

// ---- camera ----

void UIBattleOption::SetCameraUI(IngameMainCameraType type) {
    // Build leaves the camera button hidden, so the first call is also what makes it appear.
    Show(obj_CameraDegree, true);
    SetText(label_CameraType, type == IngameMainCameraType::Camera_45 ? "45" : "90");
}

void UIBattleOption::OnClick_ChangeCamera() {
    if (GameLogic_Client* client = GameLogic_Total::CurrentClient()) client->ChangeCameraUI();
}

void UIBattleOption::OnTouchCamera(bool state) {
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    if (!client) return;
    // Holding the button switches to Camera_75 and letting go to Camera_45. The same flag sets the
    // units' transparency, so press and release must arrive in pairs, or the units stay half seen.
    client->SetCameraUI(state ? IngameMainCameraType::Camera_75 : IngameMainCameraType::Camera_45);
    // From above the units stand over the board's marks: half seen while the view is held.
    if (BattleClient::Board::BattleUIComponentController* models = OptionBarBoardModels())
        for (const auto& [origin, unit] : models->Units)
            if (unit) unit->SetHarfAlpha(state);
}

// ---- own emoticon ----

UIBattleOption::TutorialLinks& UIBattleOption::tutorialLinks() {
    // A static inside the function is created on first use, so the links can be filled in at any
    // point of start-up. Until then the entries are empty, which is why callers test each one
    // before calling it.
    static TutorialLinks links;
    return links;
}

TOV_HOOK_STRUCT("UIBattleOption::TutorialLinks", UIBattleOption::tutorialLinks(), currentGroup, jumpSkipPoint,
                openSkipNotice);

void UIBattleOption::SetEnableTutoSkipBtn(bool enable) {
    // Outside a tutorial this does nothing at all, neither showing nor hiding.
    if (btn_TutoSkip && IsTutorial()) Show(btn_TutoSkip, enable);
}

void UIBattleOption::OnClick_TutoIngameSkip() {
    const TutorialLinks& links = tutorialLinks();
    std::optional<TutorialSkipPopupInfo> own;
    // Without the link, or when it returns false, there is no tutorial group to skip and the press
    // is ignored. A group that returns true but gives no popup details of its own gets a
    // default-constructed set.
    if (!links.currentGroup || !links.currentGroup(own)) return;
    const TutorialSkipPopupInfo info = own.value_or(TutorialSkipPopupInfo{});
    // The details choose between the notice popup, opened through a link, and the common yes/no
    // popup with the group's text. Both are given TutorialSkipOk as the answer to run.
    if (info.skipPopupType == TutorialSkipPopupInfo::Kind::SkipNoticePopup) {
        if (links.openSkipNotice) links.openSkipNotice(info, &UIBattleOption::TutorialSkipOk);
        return;
    }
    UICommonPopup::SetActive(true, &UIBattleOption::TutorialSkipOk, PopupCallback{}, EUtil::COMMONPOPUP_TYPE::YESNO,
                             qoLocalization::Get(info.skipText), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UIBattleOption::TutorialSkipOk() {
    const TutorialLinks& links = tutorialLinks();
    std::optional<TutorialSkipPopupInfo> own;
    // Asked again because the popup may stay open while the tutorial moves on. If no group is
    // current by the time of the answer, nothing is skipped.
    if (!links.currentGroup || !links.currentGroup(own)) return;
    if (links.jumpSkipPoint) links.jumpSkipPoint();
}

void UIBattleOption::SetEmoticonBtnEnable() {
    const BattleEmoticonController* c = battle_hud::CurrentEmoticons();
    Show(btn_Emoticon, c && c->EmoticonState() != BattleEmoticonState::None);
}

void UIBattleOption::OnClick_Emoticon() {
    const BattleEmoticonController* c = battle_hud::CurrentEmoticons();
    if (!c) return;
    // While the controller waits after a sent emoticon, the selection does not open and the player
    // is told to wait.
    if (c->WaitSend) {
        UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Msg_You_Can_Send_Emoticon_After_Some_Time"));
        return;
    }
    UIEmoticonSelectPopup::SetActive(true);
}

void UIBattleOption::ClearEmoticon() {
    // The routine is stopped before the bubble is hidden, otherwise it could go on changing the
    // objects that were just put away. The button is hidden as well, until SetEmoticonBtnEnable
    // shows it again.
    StopCoroutine(emoticonProc);
    emoticonProc = {};
    Show(obj_EmoticonText, false);
    Show(obj_EmoticonImage, false);
    Show(btn_Emoticon, false);
}

void UIBattleOption::ShowMyEmoticon(BattleEmoticonShowType showType, int32_t seq) {
    // There is a single bubble, so a new emoticon cuts off the one still showing instead of
    // running beside it.
    StopCoroutine(emoticonProc);
    emoticonProc = StartCoroutine(ShowMyEmoticonProc(showType, seq));
}

engine::Routine UIBattleOption::ShowMyEmoticonProc(BattleEmoticonShowType showType, int32_t seq) {
    return battle_hud::ShowEmoticonBubble({obj_EmoticonText, obj_EmoticonImage, obj_EmoticonImageSpine, label_EmoticonText},
                                          showType, seq, EmoticonAnimation);
}

// ---- turn end ----

void UIBattleOption::EndTurn_OnClick() {
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    // A press counts only if no turn end is under way, it is the player's turn and input is
    // accepted. The first test stops a second press from sending a second request before the turn
    // changes.
    if (bEndTurn || !client || !client->IsMyTurn() || !client->IsInputAccepted()) return;
    if (client->Total().TimeCheck) client->Total().TimeCheck->ResetTurnEndCheck();
    EndTurn_OnClickCommon();
}

// The timer's way to end the turn. Unlike a press it does not ask whether input is accepted, so
// the turn still ends while the board refuses input, and it leaves the turn-end check alone.
void UIBattleOption::EndTurn_OnTime() {
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    if (bEndTurn || !client || !client->IsMyTurn()) return;
    EndTurn_OnClickCommon();
}

void UIBattleOption::EndTurn_OnClickCommon() {
    // Set before the request: a local battle answers (and may start the turn change) inside it.
    SetTurnEnding();
    EndTurnMessage();
}

void UIBattleOption::SetTurnEnding() {
    // The collider goes off so that the chip takes no further touch; in single test mode this step
    // is skipped. SetActiveChipBtn is the counterpart that enables it.
    if (auto* collider = turnCollider.get(); collider && !TestMode::SingleModeOn) collider->set_enabled(false);
    if (GameLogic_Client* client = GameLogic_Total::CurrentClient())
        client->Presenter().Hud("LastDragCancel", "");
    SetActiveTurnEndHand(false);
    Show(obj_BtnMyActivate, false);
    Show(obj_BtnMyPressed, true);
    if (UIBattleCardSkill* hand = UIBattleCardSkill::GetInst()) hand->SkillLockOnOff(0, true, true);
    bEndTurn = true;
}

void UIBattleOption::EndTurnMessage() {
    SetActiveTurnEndHand(false);
    // Progress is shown before the client is told, since a local battle can change the turn inside
    // SetTurnEnd. In the other order this call would switch off the collider that the turn change
    // had just enabled.
    SetActiveTurnProgress(true);
    Debug::Log("EndTurnMessage Go~~!", DLogType::Log);
    if (GameLogic_Client* client = GameLogic_Total::CurrentClient()) client->SetTurnEnd();
}

void UIBattleOption::SetActiveTurnEndHand(bool b) {
    // A replay ignores hiding as well as showing, so the hint keeps the state Build gave it, which
    // is hidden.
    if (IsReplay()) return;
    Show(turnEnd_Alarm, b);
}

bool UIBattleOption::IsActiveTurnEndHand() const {
    return Shown(turnEnd_Alarm);
}

void UIBattleOption::SetActiveChipBtn(bool isMy) {
    if (isMy) {
        Show(obj_MyBtn, true);
        Show(obj_BtnMyActivate, true);
        Show(obj_EnemyBtn, false);
        Show(obj_BtnMyPressed, false);
    } else {
        Show(obj_MyBtn, false);
        Show(obj_EnemyBtn, true);
    }
    // The collider comes back when the chip turns to the enemy, not when it returns to the player,
    // so it is already on once the player's next turn starts. Presses during the enemy's turn are
    // refused by EndTurn_OnClick. In single test mode it is enabled for both sides.
    if (auto* collider = turnCollider.get(); collider && (!isMy || TestMode::SingleModeOn)) collider->set_enabled(true);
}

void UIBattleOption::SetActiveTurnProgress(bool b) {
    // The argument decides only whether the push mark appears. The collider is switched off for
    // false too.
    if (b) Show(obj_BtnPush, true);
    if (auto* collider = turnCollider.get()) collider->set_enabled(false);
}

void UIBattleOption::PlayRotateAnimation(bool reverse) {
    engine::Animation* anim = anim_RotateTurn.get();
    if (!anim) return;
    const char* clip = reverse ? kTurnEndRotateEnemyName : kTurnEndRotateMyName;
    // A rotation still under way is stopped and the wanted clip rewound to its start, so quick
    // turn changes do not continue from the middle of a turn of the chip.
    if (anim->isPlaying()) {
        anim->Stop();
        if (engine::AnimationState* state = (*anim)[clip]) state->time = 0;
    }
    // The speed is set on every play because it comes from the game options; Build gives the clips
    // a length but no speed.
    if (engine::AnimationState* state = (*anim)[clip]) state->speed = TovInGameOption::Get().TurnEndRotateSPSpeed;
    anim->set_enabled(true);
    anim->Play(clip);
}

void UIBattleOption::ChipMainInit() {
    if (GameObject* chip = ChipMain.get()) chip->transform()->set_localScale({1, 1, 1});
}

void UIBattleOption::TurnChange(bool isMyTurn) {
    Show(fx_MyTurn, isMyTurn);
    Show(fx_EnemyTurn, !isMyTurn);
}

// Called at each turn change, for either side. It writes the same counter text to both turn labels
// and shows the one of the side to move, then reopens the turn end and turns the chip. Without
// battle info the phase lengths count as 0.
void UIBattleOption::MyTurnChange(bool isMyturn, int32_t curPhaseTurn, int32_t curPhase, bool isFirstTurn) {
    SetActiveTurnEndHand(false);
    Show(label_TotalTurn ? label_TotalTurn->gameObject() : nullptr, isMyturn);
    Show(label_EnemyTurn ? label_EnemyTurn->gameObject() : nullptr, !isMyturn);
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    const BattleCommon::BattleInfo* info = client ? client->BattleInfoClient.get() : nullptr;
    const int32_t n1 = info ? info->GetPhaseMaxTurn(1) : 0;
    const int32_t n2 = info ? info->GetPhaseMaxTurn(2) : 0;
    bool emphasis = false;
    const std::string text =
        TurnCounterText(curPhase, curPhaseTurn, n1, n2, info ? info->GetPhaseMaxTurn(curPhase) : 0,
                        client && client->Rule.EndPhaseRule() == 1, &emphasis);
    if (emphasis) Show(obj_Emphasis, true);
    SetText(label_TotalTurn, text);
    SetText(label_EnemyTurn, text);
    // Phases other than 1 and 2 count as sudden death, so the stored text gets that prefix. The
    // labels on the bar show the counter without it.
    LastTurnLog = curPhase == 1 || curPhase == 2 ? text : qoLocalization::Get("Txt_SuddenDeath") + text;
    // The turn's record is the board's battle log's (written at the same turn change).
    bEndTurn = false;
    // Skipped just when the battle's first turn is the player's, since the chip already shows that
    // side. If the enemy begins, the chip does have to rotate.
    if (!isFirstTurn || !isMyturn) {
        Restart(obj_Fx_Turn);
        if (isMyturn) {
            PlayRotateAnimation(false);
            // In real-time PvP the player's caption is not rewritten here and keeps its present
            // text.
            if (!CFunc::IsRealTimePvp(Mode())) SetText(label_BtnMyTurn, qoLocalization::Get("Txt_Ingame_Turn_End"));
        } else {
            PlayRotateAnimation(true);
            SetText(label_BtnEnemyTurn, qoLocalization::Get("Txt_Ingame_Turn_Enemy"));
        }
    }
    SetActiveChipBtn(isMyturn);
}

void UIBattleOption::ChangePhase(int32_t phase) {
    // Anything but 2 or 3 is treated as phase 1, so a phase of 0 still shows one complete set of
    // marks and never none.
    const int32_t p = phase == 2 || phase == 3 ? phase : 1;
    Show(obj_PointPhase1, p == 1);
    Show(obj_labelPhase1, p == 1);
    Show(obj_PointPhase2, p == 2);
    Show(obj_labelPhase2, p == 2);
    Show(obj_PointPhase3, p == 3);
    Show(obj_labelPhase3, p == 3);
    Show(sprite_Phase3, p == 3);
}

void UIBattleOption::RefreshPVEInfo(std::string_view detail, int32_t phase) {
    // The rule's billboard is a text key of the win-condition table; a rule row without one
    // leaves the line empty rather than looking up an empty key every turn.
    SetText(label_PVECondition, detail.empty() ? std::string() : qoLocalization::Get(detail));
    // The effects play only when the phase differs from the last one shown. The text is refreshed
    // on each call, but the same phase again does not restart them.
    if (phase != checkRefreshBeforePhase) {
        Restart(PVECondition_FxGet);
        Restart(PVECondition_Point);
        checkRefreshBeforePhase = phase;
    }
}

void UIBattleOption::SetNetworkInfo(int64_t pingMs) {
    const GameMode mode = Mode();
    if (mode != GameMode::RealTimeAsyncPvP && !CFunc::IsRealTimePvp(mode)) return;
    const std::string icon = NetworkIconFor(pingMs);
    // NetworkIconFor returns an empty string when it has no icon for a ping; the icon shown so far
    // then stays.
    if (auto* wifi = sprite_Wifi.get(); wifi && !icon.empty()) wifi->set_spriteName(icon);
}

// Polls the ping about once a second, and only while the network icon is visible. Unscaled time
// keeps that interval the same when the battle runs at a higher speed.
void UIBattleOption::Update() {
    engine::ui::UISprite* wifi = sprite_Wifi.get();
    if (!wifi || !wifi->gameObject()->activeInHierarchy()) return;
    const float now = engine::Time::unscaledTime();
    if (now < nextNetworkCheck) return;
    // The next check is set before the socket is looked up, so a missing connection is also
    // retried after a second and not in each frame.
    nextNetworkCheck = now + 1.0f;
    SocketManager* socket = SocketManager::Current();
    if (SocketIO::SocketIOComponent* client = socket ? socket->socket.get() : nullptr)
        SetNetworkInfo(static_cast<int64_t>(client->PingTime()));
}

// Fewer milliseconds give a higher icon number: 30 gives Icon_Wifi03, 120 gives Icon_Wifi02 and
// 450 gives Icon_Wifi01. Zero or a negative ping is no measurement and gives no icon.
std::string UIBattleOption::NetworkIconFor(int64_t pingMs) {
    if (pingMs > 0 && pingMs < 50) return "Icon_Wifi03";
    if (pingMs > 50 && pingMs < 200) return "Icon_Wifi02";
    if (pingMs > 200) return "Icon_Wifi01";
    return {};
}

}  // namespace BattleClient
