/*
 * Builds the real-time battle's HUD tree in code, registers it as a template, and passes battle
 * state on to its panels. UI_FreeBattle::Create instantiates the template, Awake publishes the HUD
 * in CFunc::Scene, and InitializeUnitTimeUI sets up the panels for the battle's mode before
 * UpdateState advances them with the battle's own dt. Calls come in at the root, which hands them
 * to the clock, the card hand, the unit rows, the raid panels, the icons over the units and the
 * cut-in. Unit rows and icons are found by OriginID; a card slot is found by its card's origin,
 * with 0 meaning that it holds none.
 */
#include "battle/realtime/hud/UI_FreeBattle.h"

#include "battle/client/InGameOption.h"
#include "battle/realtime/hud/RtHudWidgets.h"
#include "battle/realtime/hud/RtSkillFaces.h"
#include "battle/realtime/hud/UIFreeBattleMayhem.h"
#include "battle/realtime/hud/UIFreeBattleUnitMarks.h"
#include "battle/realtime/hud/UIGuildRaid_RT.h"
#include "battle/realtime/hud/UIWorldRaid_RT.h"

#include <algorithm>

#include "battle/client/BattleModeRules.h"
#include "battle/hud/HudSkillFace.h"
#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UIBattlePause.h"
#include "battle/hud/UIBattleStart.h"
#include "battle/hud/UISkill_Info.h"
#include "core/CFunc.h"
#include "battle/realtime/frame/CFunc_FreeBattle.h"
#include "core/CFunc_SceneAnchors.h"
#include "data/SkillCommonData.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/Templates.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITools.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "battle/realtime/frame/FreeBattleFieldView.h"
#include "sound/qoPlaySound.h"
#include "ui/figure/UnitFigure.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/CoolTimeComponent.h"
#include "ui/widgets/RollingComponent.h"
#include "ui/widgets/UIStatus.h"
#include "ui/widgets/UnitModels.h"
#include "data/MonsterDataBase.h"
#include "state/BattleBeginInfo.h"
#include "state/RPro.h"
#include "state/SkillDescText.h"
#include "state/UnitFormulas.h"
#include "state/qoTables.h"

using engine::GameObject;
using engine::ui::Build;

namespace FreeBattle {

namespace {

// One side's current HP, added up afresh from the bodies on each call. With bodies at 300 and 0
// and a mayhem candidate of 500 MaxHP the result is 800. A unit standing in both the body list and
// the candidate list would count twice, so entering has to take it off the candidates.
int64_t SideHp(const FreeBattleManager& battle, bool my) {
    const FreeBattleCharManager& r = battle.FCharMgr;
    int64_t total = 0;
    for (const CBody* b : my ? r.MyTeamCharacterList : r.OtherTeamCharacterList) total += b->stat.HP();
    // A mayhem reserve that has not entered counts at its full HP, so its entry changes nothing.
    if (battle.descriptor.mode == ::GameMode::MayHemArena)
        for (const auto& u : my ? r.MyCandidateList : r.OtherCandidateList) total += u->Stat.MaxHP;
    return total;
}

// The holder takes the position and the bar hangs at its origin. The slider is assigned here so
// that the component is complete before a panel calls SetValue or Play on it.
RollingComponent* MakeGauge(GameObject* parent, const std::string& name, engine::Vector3 at) {
    GameObject* holder = Build::Child(parent, name);
    holder->transform()->set_localPosition(at);
    auto* roll = holder->AddComponent<RollingComponent>();
    roll->Slider = Build::ProgressBar(holder, "bar", 360, 24);
    return roll;
}

// One cooldown bar with its seconds, used for the card draw and again for each hand slot. The
// caller places the holder; left alone it stays at its parent's origin.
CoolTimeComponent* MakeCoolTime(GameObject* parent, const std::string& name) {
    GameObject* holder = Build::Child(parent, name);
    auto* cool = holder->AddComponent<CoolTimeComponent>();
    cool->progressBar = Build::ProgressBar(holder, "bar", 90, 10);
    // Edged: the seconds stand on the bar's light fill.
    cool->label_Time = Build::OverPicture(Build::Label(holder, "label_Time", "", 18));
    // Over a drawn card the seconds left stand above its face (icon, frame, symbol).
    cool->label_Time->set_depth(6);
    cool->Reverse = true;
    return cool;
}

// Slots stand 110 apart from -150, so four of them sit at x = -150, -40, 70 and 180 under the card
// anchor. Another count needs another start to stay centred.
constexpr int32_t kHandSlots = 4;
// Seconds between a lethal rolling hit and the row turning grey. It equals kRowHpRoll so that the
// grey arrives as the bar runs out; change the two together.
constexpr float kRowDieDelay = 1.0f;
constexpr float kRowHpRoll = 1.0f;

// Builder behind the kTemplate registration below. It creates the objects and fills the references
// the HUD's methods use later; nothing here knows the battle, so texts stay empty and
// mode-dependent parts wait for InitializeUnitTimeUI.
void BuildFreeBattleHud(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 10);
    auto* hud = root.AddComponent<UI_FreeBattle>();
    // The battle's effects name their sounds to it as their parts start.
    GameObject* sound = Build::Child(root, "PlaySound");
    hud->PlaySound = sound->AddComponent<qoPlaySound>();
    hud->PlaySound->trigger = qoPlaySound::Trigger::OnCustom;

    // Below the panels: the units' icons, then the flying numbers.
    hud->trIconChar = Build::Child(root, "trIconChar");
    GameObject* numbers = Build::Child(root, UI_LobbyBattleDamage::kObjectName);
    hud->UIBattleDamage = numbers->AddComponent<UI_LobbyBattleDamage>();

    // The clock and both teams' HP along the top.
    GameObject* top = Build::Child(root, "UIAutoBattle");
    top->transform()->set_localPosition({0, 320, 0});
    auto* clock = top->AddComponent<UIAutoBattle_RT>();
    clock->label_Time = Build::Label(top, "label_Time", "", 30);
    clock->com_RollingMyHp = MakeGauge(top, "com_RollingMyHp", {-330, 0, 0});
    clock->com_RollingEnemyHp = MakeGauge(top, "com_RollingEnemyHp", {330, 0, 0});
    clock->label_myName = Build::At(Build::Label(top, "label_myName", "", 20), {-330, -30, 0});
    clock->label_enemyName = Build::At(Build::Label(top, "label_enemyName", "", 20), {330, -30, 0});
    clock->label_TowerFloor = Build::At(Build::Label(top, "label_TowerFloor", "", 22), {0, -36, 0});
    hud->UIAutoBattle = clock;

    // Speed and pause, top right.
    GameObject* bar = Build::Child(root, "UIBattleOption");
    bar->transform()->set_localPosition({560, 250, 0});
    auto* option = bar->AddComponent<UIBattleOption_RT>();
    // The button sits in a holder of its own so that SetUpSpeed can hide it whole in fixed-speed
    // modes while the pause button beside it stays.
    option->obj_Speed = Build::Child(bar, "obj_Speed");
    // Each face of the button is the speed's mark (one play arrow normal, two fast) with its
    // figure beside it, the speed it stands for ("x1", "x1.3"): the mark says the figure is the
    // battle's speed.
    auto* speed = Build::Button(option->obj_Speed.get(), "Btn_Speed", "", option, &UIBattleOption_RT::OnClick_Speed, 90, 60, 2);
    // These arrays run in step with obj_SpeedBtn: index 0 is the normal face and index 1 the fast
    // one, the meaning SetUpSpeed and OnClick_Speed rely on.
    const char* const faces[] = {"obj_Normal", "obj_Fast"};
    const char* const marks[] = {"Icon_Speed_Normal", "Icon_Speed_Fast"};
    const char* const labels[] = {"label_Normal", "label_Fast"};
    // The fast caption is made from kFastScale, the same constant OnClick_Speed applies, so the
    // printed figure follows any change of the speed.
    const std::string figures[] = {BattleClient::UIBattleOption::SpeedCaption(1.0f),
                                   BattleClient::UIBattleOption::SpeedCaption(UIBattleOption_RT::kFastScale)};
    for (int32_t i = 0; i < 2; ++i) {
        option->obj_SpeedBtn[i] = Build::Child(speed->gameObject(), faces[i]);
        Build::At(Build::Sprite(option->obj_SpeedBtn[i].get(), "spr_Mark", marks[i], 32, 32, 3), {-18, 0, 0});
        Build::At(Build::Label(option->obj_SpeedBtn[i].get(), labels[i], figures[i], 18), {18, 0, 0});
    }
    Build::At(Build::Button(bar, "Btn_Pause", "II", option, &UIBattleOption_RT::OnClick_Pause, 90, 60, 2),
              {0, -80, 0});
    hud->UIBattleOption = option;

    // The player's card hand along the bottom.
    GameObject* handRoot = Build::Child(root, "UIBattleSkill");
    handRoot->transform()->set_localPosition({200, -290, 0});
    auto* hand = handRoot->AddComponent<UIBattleSkill_RT>();
    hand->myCardAnchor = Build::Child(handRoot, "myCardAnchor");
    hand->label_MyName = Build::At(Build::Label(handRoot, "label_MyName", "", 20), {-330, 40, 0});
    hand->com_GetCoolTimeMy = MakeCoolTime(handRoot, "com_GetCoolTimeMy");
    hand->com_GetCoolTimeMy->transform()->set_localPosition({-330, 0, 0});
    for (int32_t i = 0; i < kHandSlots; ++i) {
        GameObject* go = Build::Child(hand->myCardAnchor.get(), "Slot" + std::to_string(i));
        go->transform()->set_localPosition({-150.0f + 110.0f * static_cast<float>(i), 0, 0});
        auto* slot = go->AddComponent<UICardSlot_RT>();
        // UICardSlot_RT::Init looks this child up by the name "touch" to attach its press handler.
        // Renamed, the handler would land on the slot object itself, which is given no collider
        // here.
        Build::Collider(Build::Widget(go, "touch", 100, 130, 0));
        // A drawn card shows both faces (no opening clip turns it here): the back lies under the
        // front, so the front's name and the cooldown over it read while the card waits.
        slot->obj_Back = Build::Sprite(go, "obj_Back", "card_back", 100, 130, -1)->gameObject();
        slot->obj_Front = Build::Child(go, "obj_Front");
        slot->com_Card = SkillCardComponent::Make(slot->obj_Front.get(), false);
        slot->obj_FxCardOpen = Build::Child(go, "obj_FxCardOpen");
        slot->com_CoolTime = MakeCoolTime(go, "com_CoolTime");
        // The order of this list is the order in which GetEmptySlot searches, so new cards fill
        // the hand from the left.
        hand->MyCardSlots.push_back(slot);
    }
    hand->obj_UseSkillMy = Build::Child(handRoot, "obj_UseSkillMy");
    hand->obj_UseSkillMy->transform()->set_localPosition({-200, 200, 0});
    hand->com_UseSkillCardMy = SkillCardComponent::Make(hand->obj_UseSkillMy.get(), true);
    hud->UIBattleSkill = hand;

    // The player's units down the left.
    GameObject* team = Build::Child(root, "UITeamInfo");
    team->transform()->set_localPosition({-500, 200, 0});
    auto* info = team->AddComponent<UITeamInfo_RT>();
    // UITeamInfo_RT::Initialize destroys everything under this grid and rebuilds it. The mayhem
    // panel is therefore a sibling of the grid, not a child, and lives on from battle to battle.
    info->grid_My = Build::Child(team, "grid_My");
    info->mayhem = UIMayhemSides_RT::BuildInto(team);
    hud->UITeamInfo = info;

    hud->UIGuildRaid = UIGuildRaid_RT::BuildInto(&root);
    hud->UIWorldRaid = UIWorldRaid_RT::BuildInto(&root);

    // The unit-skill cut-in: the unit's art between two bands across the screen, decorated by mode.
    hud->UIFreeBattleCutScene = Build::Child(root, "UIFreeBattleCutScene");
    // The art and its frame all hang under this one object, so a single SetActive shows or hides
    // the whole cut-in. The bands lie at depth 20, over the decorations at 19.
    GameObject* cut = hud->UIFreeBattleCutScene.get();
    hud->UIFreeBattleCutSceneT = Build::At(Build::Sprite(cut, "UIFreeBattleCutSceneT", "CutScene_Band", 1400, 60, 20),
                                           {0, 150, 0})->gameObject();
    hud->UIFreeBattleCutSceneB = Build::At(Build::Sprite(cut, "UIFreeBattleCutSceneB", "CutScene_Band", 1400, 60, 20),
                                           {0, -150, 0})->gameObject();
    hud->CutSceneNormal = Build::At(Build::Sprite(cut, "CutSceneNormal", "CutScene_Normal", 1400, 240, 19),
                                    {0, 0, 0})->gameObject();
    hud->CutSceneMayhem = Build::At(Build::Sprite(cut, "CutSceneMayhem", "CutScene_Mayhem", 1400, 240, 19),
                                    {0, 0, 0})->gameObject();
    hud->cutInArt = cut->AddComponent<RtCutInArt>();
    hud->tSpinePoint = Build::Child(cut, "tSpinePoint");
    hud->tSpinePoint->transform()->set_localPosition({-360, -120, 0});
    hud->CutSceneMayhem->SetActive(false);
    // Hidden last, once its children exist; UnitSkillEffectOn and UnitSkillEffectOn_Enemy are what
    // show it.
    cut->SetActive(false);

    // Above the rest: the start banner, shown by the battle's start-up.
    hud->UIBattleStartPanel = BattleClient::UIBattleStart::Build(root);
}

// Ties the builder to the template name that Create instantiates.
TOV_UI_BUILTIN_TEMPLATE(HUD_FreeBattle, UI_FreeBattle::kTemplate, BuildFreeBattleHud);

}  // namespace

// The cast drops the fraction, so 59.9 seconds reads as 59 and the last second of a battle already
// reads as 0.
std::string RtClockText(float secondsLeft) {
    return CFunc::TimeString_SlotTime(static_cast<int64_t>(secondsLeft));
}

// A single state needs no figure, so counts below 2 give an empty text. Larger ones are capped to
// one digit to fit the small icon: 2 gives "2", 12 gives "9".
std::string RtStateCountText(int32_t count) {
    if (count < 2) return {};
    return std::to_string(std::min(count, 9));
}

// ---- the clock-and-HP panel ----

void UIAutoBattle_RT::Initialize(const FreeBattleManager& battle, float limitTime, UITeamInfo_RT* rows) {
    // The loop below adds to both totals, so they start from zero each time; without this a second
    // battle on the same HUD would measure its bars against the sum of both.
    maxMyHp = maxEnemyHp = 0;
    RtHudText(label_Time, RtClockText(limitTime));
    const ::GameMode mode = battle.descriptor.mode;
    auto showLabel = [](const engine::Ref<engine::ui::UILabel>& l, bool on) {
        if (auto* label = l.get()) label->gameObject()->SetActive(on);
    };
    // The tower shows its floor in place of the names, and the arena modes show the names in place
    // of the floor. Other modes leave the three labels as they are, which on a freshly built HUD
    // means empty.
    if (mode == ::GameMode::InfinityTower) {
        showLabel(label_myName, false);
        showLabel(label_enemyName, false);
        showLabel(label_TowerFloor, true);
        RtHudText(label_TowerFloor, qoLocalization::Format("Txt_tower_floor", battle.descriptor.towerFloor));
    } else if (mode == ::GameMode::AsyncPvpAttack || mode == ::GameMode::MayHemArena ||
               mode == ::GameMode::AsyncPvpDefence) {
        showLabel(label_myName, true);
        showLabel(label_enemyName, true);
        showLabel(label_TowerFloor, false);
        RtHudText(label_myName, battle.descriptor.myName);
        RtHudText(label_enemyName, battle.descriptor.enemyName);
    }
    // The totals come from the descriptor, so units that have not entered yet are included. Units
    // starting with 400 and 600 HP make a full bar of 1000.
    for (const auto& u : battle.descriptor.units) {
        (u->MyTeam ? maxMyHp : maxEnemyHp) += u->Stat.HP;
        // This stands before the test of rows, so it also runs when no row list was passed. A true
        // result means the unit needs nothing more here; the rest is the fallback for a unit it
        // did not handle.
        if (RtTellAlwaysAction(battle, u->OriginID, u->MyTeam)) continue;
        // Not on the field yet (a mayhem reserve): its row shows its own skill's full count.
        if (!rows || u->MetaData.nSkill <= 0) continue;
        const auto skill = battle.content.Skill(u->MetaData.nSkill, 0, 0, 0, mode);
        if (!skill) continue;
        const int32_t type = skill->Data().ActionTypeRT, max = skill->Data().ActionValueRT;
        // Passive and stat skills get no rest mark, so their rows never receive a count from here.
        if (type == RtAction::Passive || type == RtAction::Stat) continue;
        // The count runs down to the use: a skill with a value of 3 starts at 3 of 3, and
        // UIListItem_FreeBattle::SetRestMark lights the row's mark when it reaches 0.
        rows->SetRestMark(u->OriginID, max, max);
    }
    // Both current values start full, so the first SetHp rolls down from the whole bar.
    curMyHp = maxMyHp;
    curEnemyHp = maxEnemyHp;
    if (auto* r = com_RollingMyHp.get()) r->SetValue(1, maxMyHp);
    if (auto* r = com_RollingEnemyHp.get()) r->SetValue(1, maxEnemyHp);
}

void UIAutoBattle_RT::SetHp(const FreeBattleManager& battle, bool my) {
    // The side's total is taken again from the battle instead of applying a change, so heals, hits
    // and several hits in one step all come out right. From 1000 to 850, the gauge rolls between
    // the two over 0.5 and 850 becomes the next starting point.
    const int64_t total = SideHp(battle, my);
    int64_t& cur = my ? curMyHp : curEnemyHp;
    if (auto* r = (my ? com_RollingMyHp : com_RollingEnemyHp).get()) r->Play(cur, total, my ? maxMyHp : maxEnemyHp, 0.5f);
    // Stored even when the gauge is gone. A hit that lands during a roll starts the next roll from
    // this value, not from where the bar is drawn.
    cur = total;
}

void UIAutoBattle_RT::UpdateTime(float secondsLeft) {
    RtHudText(label_Time, RtClockText(secondsLeft));
}

// ---- the option bar ----

void UIBattleOption_RT::SetUpSpeed(::GameMode mode) {
    // Runs once for each HUD although InitializeUnitTimeUI calls it for every battle. The saved
    // setting is applied by a simulated click, and a second pass would click again and switch the
    // speed back.
    if (speedSetUp) return;
    speedSetUp = true;
    if (BattleClient::BattleModeRules::IsFixedSpeed(mode)) {
        RtHudShow(obj_Speed, false);
        // The time scale is global and may still hold a fast setting from elsewhere, so a
        // fixed-speed mode puts it back to 1 itself.
        engine::Time::set_timeScale(1);
        return;
    }
    RtHudShow(obj_SpeedBtn[0], true);
    RtHudShow(obj_SpeedBtn[1], false);
    // Going through OnClick_Speed keeps the index, the stored flag, the two faces and the time
    // scale in agreement, where setting the scale alone would leave the others behind.
    if (CFunc::GetLocalMemoryBool(kSpeedFlag, true, true)) OnClick_Speed();
}

void UIBattleOption_RT::OnClick_Speed() {
    // The index cycles from -1 (normal) through the entries of the speed table and back. With one
    // entry the presses alternate -1, 0, -1; with an empty table the index falls straight back to
    // -1 and the speed stays normal.
    ++speedIndex;
    if (speedIndex >= static_cast<int32_t>(BattleClient::TovInGameOption::Get().FastTimeScaleTower.size())) speedIndex = -1;
    // Only fast or normal is remembered, not the index; the next HUD reads it in SetUpSpeed.
    CFunc::SetLocalMemoryBool(kSpeedFlag, speedIndex >= 0, true);
    // The table decides how many steps the cycle has, not how fast they are: every index from 0 up
    // runs at kFastScale.
    const float scale = speedIndex >= 0 ? kFastScale : 1.0f;
    RtHudShow(obj_SpeedBtn[1], scale != 1.0f);
    RtHudShow(obj_SpeedBtn[0], scale == 1.0f);
    engine::Time::set_timeScale(scale);
}

void UIBattleOption_RT::OnClick_SpeedDis() {
    UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Alarm_Speed_Disable"));
}

void UIBattleOption_RT::OnClick_Pause() {
    BattleClient::UIBattlePause::SetActive(true);
}

// ---- the card hand ----

void UICardSlot_RT::Init() {
    // An ID of 0 marks a slot without a card, and the face's own ID is cleared with it so that the
    // two never disagree.
    ID = 0;
    skillId = 0;
    skill.reset();
    if (SkillCardComponent* face = com_Card.get()) face->ID = 0;
    isClosing = false;
    RtHudShow(obj_Front, false);
    RtHudShow(obj_Back, false);
    if (auto* c = com_CoolTime.get()) c->gameObject()->SetActive(false);
    // The slot's touch area takes the finger.
    engine::Transform* touch = transform()->Find("touch");
    // The handler keeps a Ref instead of a bare this, so a press that arrives after the slot is
    // destroyed finds null and does nothing.
    engine::Ref<UICardSlot_RT> held(this);
    // The handler is assigned, not added, so running Init again for the next battle replaces it
    // and one press still gives one call.
    engine::ui::UIEventListener::Get(touch ? touch->gameObject() : gameObject())->onPress = [held](GameObject*, bool pressed) {
        if (UICardSlot_RT* slot = held.get()) slot->OnPress(pressed);
    };
}

void UICardSlot_RT::OnPress(bool pressed) {
    // The release is dealt with before the skill is looked at. A card can be played or removed
    // while the finger is down, and the info panel must close even though the slot is empty by
    // then.
    if (!pressed) {
        if (UISkill_Info* info = UISkill_Info::Inst()) info->SetActiveFalse();
        return;
    }
    // An empty slot has no skill, so pressing it opens nothing.
    if (skill) UISkill_Info::SetActive(true, skill.get(), true, true, mode);
}

void UICardSlot_RT::GetCard(int32_t cardOrigin, int32_t cardSkillId,
                            std::shared_ptr<const CommonModel::SkillCommonData> cardSkill, float time, ::GameMode mode) {
    Debug::Log("[Get] id : " + std::to_string(cardOrigin) + "  name : " + gameObject()->name(), DLogType::Log);
    ID = cardOrigin;
    skillId = cardSkillId;
    // The slot shares ownership of the skill data, which keeps it alive for the info panel and for
    // UseSkillCard as long as the card is held.
    skill = std::move(cardSkill);
    this->mode = mode;
    // GetSkillCard may hand over a slot that was still closing. Without this reset GetClosingSlot
    // would go on offering it and the next card could overwrite this one.
    isClosing = false;
    RtHudShow(obj_Front, true);
    RtHudShow(obj_Back, true);
    if (SkillCardComponent* face = com_Card.get()) {
        // Without skill data the face is not redrawn, but it still takes the card's ID below.
        if (skill) face->Initialize(*skill, mode);
        face->ID = cardOrigin;
    }
    // The opening effect restarts.
    RtHudShow(obj_FxCardOpen, false);
    RtHudShow(obj_FxCardOpen, true);
    if (auto* c = com_CoolTime.get()) {
        c->gameObject()->SetActive(true);
        c->PlayStart(time, 0);
    }
}

void UICardSlot_RT::UseCard() {
    // The log comes first because it prints the ID, which is cleared further down.
    Debug::Log("[Use] id : " + std::to_string(ID) + "  name : " + gameObject()->name(), DLogType::Log);
    if (auto* c = com_CoolTime.get()) c->gameObject()->SetActive(false);
    // The opening effect also plays as the card leaves; switching it off and on restarts it if it
    // is still running from the draw.
    RtHudShow(obj_FxCardOpen, false);
    RtHudShow(obj_FxCardOpen, true);
    RtHudShow(obj_Front, false);
    RtHudShow(obj_Back, false);
    // From here the slot is free: GetCardSlot no longer finds the card and the hand can deal a new
    // one into it.
    ID = 0;
    skillId = 0;
    skill.reset();
    if (SkillCardComponent* face = com_Card.get()) face->ID = 0;
    isClosing = false;
}

void UICardSlot_RT::ResetCool(float time) {
    if (auto* c = com_CoolTime.get()) c->PlayStart(time, 0);
}

void UICardSlot_RT::UpdateState(float dt) {
    if (auto* c = com_CoolTime.get()) c->UpdateState(dt);
}

void UIBattleSkill_RT::Initialize(const std::string& myName, bool worldRaid) {
    RtHudText(label_MyName, myName);
    // Every slot is emptied, so cards left from an earlier battle on the same HUD disappear.
    for (const auto& s : MyCardSlots)
        if (UICardSlot_RT* slot = s.get()) slot->Init();
    if (GameObject* a = myCardAnchor.get()) {
        // The world raid draws the cards at four fifths, which turns the 110 between slots into
        // 88. The other modes set 1 explicitly, so a hand reused after a world raid grows back.
        const float k = worldRaid ? 0.8f : 1.0f;
        a->transform()->set_localScale({k, k, k});
    }
    RtHudShow(obj_UseSkillMy, false);
}

void UIBattleSkill_RT::UpdateState(float dt) {
    for (const auto& s : MyCardSlots)
        if (UICardSlot_RT* slot = s.get()) slot->UpdateState(dt);
    if (auto* c = com_GetCoolTimeMy.get()) c->UpdateState(dt);
}

// Calls for the other side are dropped, since only the player's hand is drawn; the card methods
// below begin with the same test.
void UIBattleSkill_RT::StartGetCoolTime(float time, bool my) {
    if (!my) return;
    if (auto* c = com_GetCoolTimeMy.get()) c->PlayStart(time, 0);
}

UICardSlot_RT* UIBattleSkill_RT::GetEmptySlot() const {
    for (const auto& s : MyCardSlots)
        if (UICardSlot_RT* slot = s.get(); slot && slot->IsEmpty()) return slot;
    return nullptr;
}

// Second choice after an empty slot: one flagged as closing still counts as occupied but may be
// taken over.
UICardSlot_RT* UIBattleSkill_RT::GetClosingSlot() const {
    for (const auto& s : MyCardSlots)
        if (UICardSlot_RT* slot = s.get(); slot && slot->isClosing) return slot;
    return nullptr;
}

// Asking for 0 would match the first slot without a card, as cleared slots carry ID 0.
// RemoveSkillCard and ResetUseCardCoolTime therefore turn 0 away before they call this.
UICardSlot_RT* UIBattleSkill_RT::GetCardSlot(int32_t cardOrigin) const {
    for (const auto& s : MyCardSlots)
        if (UICardSlot_RT* slot = s.get(); slot && slot->ID == cardOrigin) return slot;
    return nullptr;
}

void UIBattleSkill_RT::GetSkillCard(int32_t cardOrigin, int32_t cardSkillId,
                                    std::shared_ptr<const CommonModel::SkillCommonData> cardSkill, float time, bool my) {
    if (!my) return;
    // An empty slot is preferred, then a closing one, whose old card is overwritten. With neither,
    // the card is logged and dropped from the display, and later calls for its origin find no
    // slot.
    UICardSlot_RT* slot = GetEmptySlot();
    if (!slot) slot = GetClosingSlot();
    if (!slot) {
        Debug::LogError("Slot Is null");
        return;
    }
    slot->GetCard(cardOrigin, cardSkillId, std::move(cardSkill), time, mode);
}

void UIBattleSkill_RT::UseSkillCard(int32_t cardOrigin, bool my) {
    if (!my) return;
    UICardSlot_RT* slot = GetCardSlot(cardOrigin);
    // The skill is copied out before the removal, because UseCard resets the slot's pointer and
    // the presentation below still needs it.
    const std::shared_ptr<const CommonModel::SkillCommonData> played = slot ? slot->skill : nullptr;
    RemoveSkillCard(cardOrigin, my);
    // The card-used presentation replays with the played card.
    if (SkillCardComponent* face = com_UseSkillCardMy.get(); face && played) face->Initialize(*played, mode);
    // This runs even when no slot held the card; the presentation then replays with the face it
    // last drew.
    RtHudShow(obj_UseSkillMy, false);
    RtHudShow(obj_UseSkillMy, true);
}

// Takes the card away without the card-used presentation, which UseSkillCard adds on top. An
// origin that no slot holds is ignored.
void UIBattleSkill_RT::RemoveSkillCard(int32_t cardOrigin, bool my) {
    if (!my || cardOrigin == 0) return;
    if (UICardSlot_RT* slot = GetCardSlot(cardOrigin)) slot->UseCard();
}

void UIBattleSkill_RT::ResetUseCardCoolTime(int32_t cardOrigin, bool my, float time) {
    if (!my || cardOrigin == 0) return;
    if (UICardSlot_RT* slot = GetCardSlot(cardOrigin)) slot->ResetCool(time);
}

// ---- the unit rows ----

UIListItem_FreeBattle* UIListItem_FreeBattle::Make(GameObject* parent, bool isRaid) {
    GameObject* go = Build::Child(parent, isRaid ? "ListItem_RaidMonster" : "ListItem_FreeBattle");
    // Both kinds of row are filled through the base type. The raid variant differs only in the
    // component added, so everything assigned below holds for both.
    UIListItem_FreeBattle* row = isRaid ? go->AddComponent<UIListItem_RaidMonster>() : go->AddComponent<UIListItem_FreeBattle>();
    // The frame sits behind the icon, a little larger, so its grade colour rims it.
    row->rarity_frame = RtMakeRarityFrame(go, 64, 64, 0);
    row->rarity_frame->transform()->set_localPosition({-90, 0, 0});
    row->tex_UnitIcon = Build::At(Build::Texture(go, "tex_UnitIcon", 56, 56, 1), {-90, 0, 0});
    GameObject* hp = Build::At(Build::Child(go, "com_rollingHp"), {10, -4, 0});
    row->com_rollingHp = hp->AddComponent<RollingComponent>();
    row->com_rollingHp->Slider = Build::ProgressBar(hp, "bar_Hp", 120, 12);
    UnitSkillUsableComponent* own = UnitSkillUsableComponent::Make(go);
    own->transform()->set_localPosition({10, -18, 0});
    // Index 0 is the unit's own skill: Initialize, SetRestMark and ResetRestMark all address it
    // there, so it has to be added first.
    row->com_UnitSkills.push_back(own);
    row->obj_SkillUse = Build::At(Build::Label(go, "obj_SkillUse", "!", 20), {84, 14, 0})->gameObject();
    row->obj_Die = Build::Child(go, "obj_Die");
    row->obj_BuffIcon = Build::Child(go, "obj_BuffIcon");
    row->obj_BuffIcon->transform()->set_localPosition({-40, -38, 0});
    for (int32_t i = 0; i < kIconSlots; ++i) {
        // Icons 22 wide at a step of 26 leave a gap of 4. The count label is a child of its icon,
        // so it hides with it, and both lists share one index.
        auto* tex = Build::At(Build::Texture(row->obj_BuffIcon.get(), "tex_BuffIcon" + std::to_string(i), 22, 22, 2),
                              {26.0f * static_cast<float>(i), 0, 0});
        row->tex_BuffIcons.push_back(tex);
        row->label_BuffIcons.push_back(Build::Label(tex->gameObject(), "label_Count", "", 12));
    }
    return row;
}

// Fills a row from its unit's record and brings it back to the living state. Without showIcon the
// picture is left alone, and with a null skillRow the skill mark is not set up.
void UIListItem_FreeBattle::Initialize(const qoDB::FreeBattle_UnitInfo& unit, bool showIcon, const SkillData* skillRow) {
    unitGameID = unit.OriginID;
    unitID = unit.UnitID;
    costumeID = unit.CostumeID;
    myTeam = unit.MyTeam;
    isMonster = unit.IsMonster;
    isDie = false;
    if (auto* tex = tex_UnitIcon.get()) {
        // White undoes the grey tint that SetDie leaves on the icon.
        tex->set_color(engine::Color::white());
        if (showIcon)
            battle_hud::ShowPicture(
                tex, "icon",
                UnitFormulas::GetUnitIconString(unitID, EUtil::CostumeCheck::IdCheck, costumeID, isMonster, "_S"));
    }
    // The record carries the unit row (for a monster, the one of its AI stat row).
    rarity = unit.MetaData.Rarity;
    RtSetRarity(rarity_frame.get(), rarity);
    if (UnitSkillUsableComponent* own = GetSkillUseCom(0); own && skillRow) own->Initialize(*skillRow);
    // A full bar, standing until the first SetHp brings real values.
    if (auto* roll = com_rollingHp.get()) roll->SetValue(1, 1);
    RtHudShow(obj_SkillUse, false);
    RtHudShow(obj_BuffIcon, true);
    RtHudShow(obj_Die, false);
    // An empty list clears the state strip.
    SetAbState({});
}

void UIListItem_FreeBattle::SetHp(int64_t beforeHp, int64_t hp, int64_t maxHp, bool slerp) {
    if (RollingComponent* roll = com_rollingHp.get()) {
        // A killing blow may take HP below zero; the bar stops at 0, while the test for death
        // below uses the raw value.
        const int64_t to = std::max<int64_t>(hp, 0);
        if (slerp) {
            roll->Play(std::max<int64_t>(beforeHp, 0), to, maxHp, kRowHpRoll);
        } else {
            // A value set at once ends a roll still running, so it does not draw over it.
            roll->_isPlay = false;
            roll->SetValue(static_cast<float>(to), maxHp);
        }
    }
    // Anything below 1 counts as fallen. At -20 with slerp, the bar rolls to 0 and the row turns
    // grey a second later.
    if (hp >= 1) return;
    // A rolling bar greys the row once it has run down.
    if (slerp) {
        // Only the first lethal report starts the delay. Further hits on a fallen unit would
        // otherwise keep pushing the grey back.
        if (dieIn_ < 0) dieIn_ = kRowDieDelay;
    } else {
        SetDie();
    }
}

void UIListItem_FreeBattle::Update() {
    // A negative value means no fall is pending. SetHp starts the countdown, and it returns to -1
    // before SetDie so that it fires once.
    if (dieIn_ < 0) return;
    dieIn_ -= engine::Time::deltaTime();
    if (dieIn_ <= 0) {
        dieIn_ = -1;
        SetDie();
    }
}

void UIListItem_FreeBattle::OnDisable() {
    // A row switched off loses its use mark, so it does not come back with an outdated one; the
    // next SetRestMark decides anew.
    RtHudShow(obj_SkillUse, false);
}

void UIListItem_FreeBattle::SetDie() {
    // SetHp and Update can both lead here for one fall. The guard keeps dieCount at one per fall
    // and the rest from running twice.
    if (isDie) return;
    isDie = true;
    ++dieCount;
    RtHudShow(obj_Die, true);
    if (auto* tex = tex_UnitIcon.get()) tex->set_color(engine::Color::gray());
    RtSetRarityDis(rarity_frame.get());
    RtHudShow(obj_BuffIcon, false);
    RtHudShow(obj_SkillUse, false);
    for (const auto& c : com_UnitSkills)
        if (UnitSkillUsableComponent* com = c.get()) com->SetDie();
}

UnitSkillUsableComponent* UIListItem_FreeBattle::GetSkillUseCom(size_t index) const {
    return index < com_UnitSkills.size() ? com_UnitSkills[index].get() : nullptr;
}

void UIListItem_FreeBattle::UpdateState(float dt) {
    // A fallen unit's cooldowns stop where they are.
    if (isDie) return;
    for (const auto& c : com_UnitSkills)
        if (UnitSkillUsableComponent* com = c.get()) com->UpdateState(dt);
}

void UIListItem_FreeBattle::ResetCoolTime(float time, size_t index) {
    if (UnitSkillUsableComponent* com = GetSkillUseCom(index)) com->PlayStart(time);
}

void UIListItem_FreeBattle::SetRestMark(int32_t count, int32_t maxCount) {
    if (UnitSkillUsableComponent* com = GetSkillUseCom(0)) {
        com->SetRestMark(count, maxCount);
        com->SetRestMarkGauge(count, maxCount);
    }
    // The mark lights at exactly 0 left, and not for a fallen unit, whose late counts may still
    // arrive: 3 or 1 hides it, 0 shows it.
    RtHudShow(obj_SkillUse, count == 0 && !isDie);
}

void UIListItem_FreeBattle::ResetRestMark() {
    if (UnitSkillUsableComponent* com = GetSkillUseCom(0)) {
        // The component is set directly instead of through this row's SetRestMark, where a count
        // of 0 would light the use mark. The gauge gets 0 of 1, which is empty with a maximum that
        // is not zero.
        com->SetRestMark(0, 0);
        com->SetRestMarkGauge(0, 1);
    }
    RtHudShow(obj_SkillUse, false);
}

void UIListItem_FreeBattle::SetAbState(const std::vector<RtStateIcon>& states) {
    RtStateStripShow(abstateIcons, tex_BuffIcons, label_BuffIcons, states, true);
}

// ---- the unit list ----

void UITeamInfo_RT::Initialize(const FreeBattleManager& battle) {
    GameObject* grid = grid_My.get();
    // Without a grid nothing is set up, and isMayhem keeps its former value.
    if (!grid) return;
    isMayhem = battle.descriptor.mode == ::GameMode::MayHemArena;
    const float k = isMayhem ? 0.7f : battle.descriptor.mode == ::GameMode::WorldRaid ? 0.66f : 0.8f;
    gameObject()->transform()->set_localScale({k, k, k});
    if (UIMayhemSides_RT* sides = mayhem.get()) {
        // Switched in both directions, so the sides of an earlier mayhem battle disappear when
        // another mode follows on this HUD.
        sides->gameObject()->SetActive(isMayhem);
        if (isMayhem) sides->Initialize(battle);
    }
    // Walking from the last child to the first keeps the remaining indices valid whether or not a
    // destroyed child leaves the list at once.
    for (int32_t i = grid->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(grid->transform()->GetChild(i)->gameObject());
    // The map still refers to the rows just destroyed, so it is emptied before the new ones go in.
    listItems_FreeBattle.clear();
    float y = 0;
    for (const auto& u : battle.descriptor.units) {
        // Only the player's units get rows. Updates for the other side's origins find none in Row
        // and do nothing there.
        if (!u->MyTeam) continue;
        UIListItem_FreeBattle* row = UIListItem_FreeBattle::Make(grid);
        // Rows hang down from the list's top at y = 200. Ten mayhem rows at a step of 70 put the
        // last one 630 lower, 441 after the 0.7 scale, so at -241; a step of 90 would reach -367.
        row->transform()->set_localPosition({0, y, 0});
        // A mayhem deck's ten rows fit above the screen's bottom edge at a closer step.
        y -= isMayhem ? 70.0f : 90.0f;
        listItems_FreeBattle[u->OriginID] = row;
        // Stays null for a unit without a body, such as a reserve, or with no skills; the row then
        // leaves its skill mark alone.
        const SkillData* own = nullptr;
        for (const auto& body : battle.FCharMgr.bodies)
            if (body->OriginID() == u->OriginID && !body->skill.skills.empty())
                own = &body->skill.skills.front()->Data().Data();
        row->Initialize(*u, !(battle.descriptor.mode == ::GameMode::GuildRaid && !u->MyTeam), own);
        // Set at once, without a roll: the starting HP is both value and maximum, so the bar is
        // full. A unit that starts at 0 is grey from the beginning.
        row->SetHp(0, u->Stat.HP, u->Stat.HP, false);
        RtTellAlwaysAction(battle, u->OriginID, true);
    }
}

// Gives null for an origin without a row and also for a row that has since been destroyed, so
// callers need only one test.
UIListItem_FreeBattle* UITeamInfo_RT::Row(int32_t origin) const {
    auto it = listItems_FreeBattle.find(origin);
    return it == listItems_FreeBattle.end() ? nullptr : it->second.get();
}

void UITeamInfo_RT::SetHp(int32_t origin, int64_t beforeHp, int64_t hp, int64_t maxHp, bool slerp) {
    // The row and the mayhem side list are told separately: an enemy unit has no row here, yet its
    // icon on the side list still has to turn grey.
    if (UIListItem_FreeBattle* row = Row(origin)) row->SetHp(beforeHp, hp, maxHp, slerp);
    // A fallen unit's icon greys on its side's list.
    if (UIMayhemSides_RT* sides = mayhem.get(); sides && isMayhem && hp < 1) sides->SetUnitDie(origin);
}

void UITeamInfo_RT::SetRestMark(int32_t origin, int32_t count, int32_t maxCount) {
    if (UIListItem_FreeBattle* row = Row(origin)) row->SetRestMark(count, maxCount);
}

void UITeamInfo_RT::SetAbState(int32_t origin, const std::vector<RtStateIcon>& states) {
    if (UIListItem_FreeBattle* row = Row(origin)) row->SetAbState(states);
}

void UITeamInfo_RT::ResetCoolTime(int32_t origin, float time, size_t index) {
    if (UIListItem_FreeBattle* row = Row(origin)) row->ResetCoolTime(time, index);
}

void UITeamInfo_RT::UpdateState(float dt) {
    for (const auto& [origin, row] : listItems_FreeBattle)
        if (UIListItem_FreeBattle* r = row.get()) r->UpdateState(dt);
}

void UITeamInfo_RT::ResetUI() {
    for (const auto& [origin, row] : listItems_FreeBattle)
        if (UIListItem_FreeBattle* r = row.get()) r->ResetRestMark();
}

// ---- the root ----

UI_FreeBattle* UI_FreeBattle::Create() {
    GameObject* go = engine::Object::Instantiate(kTemplate);
    if (!go) {
        Debug::LogError("FreeBattle : no HUD template");
        return nullptr;
    }
    go->set_name(kObjectName);
    SceneUI::UIChildAttach(go);
    // The scale is set after attaching, so the HUD ends at 1 whatever the move to its new parent
    // did to it.
    go->transform()->set_localScale(engine::Vector3::one());
    return go->GetComponent<UI_FreeBattle>();
}

void UI_FreeBattle::DestroyCurrent() {
    if (UI_FreeBattle* hud = CFunc::GetFreeBattleUI()) {
        // The scene's reference is cleared before the destroy, so nothing that asks for the HUD in
        // between gets one that is on its way out.
        CFunc::Scene.uFreeBattle = nullptr;
        engine::Object::Destroy(hud->gameObject());
    }
    // Closed even when there was no HUD, because the pause popup is not one of the HUD's children.
    BattleClient::UIBattlePause::SetActive(false);
}

void UI_FreeBattle::Awake() {
    CFunc::Scene.uFreeBattle = this;
}

void UI_FreeBattle::OnDestroy() {
    // Clears the reference only while it still points here. If a newer HUD has already registered
    // itself in Awake, the older one's late destruction must not wipe it.
    if (CFunc::Scene.uFreeBattle.get() == this) CFunc::Scene.uFreeBattle = nullptr;
}

void UI_FreeBattle::InitializeUnitTimeUI(const FreeBattleManager& battle, float limitTime) {
    const ::GameMode mode = battle.descriptor.mode;
    // These three flags steer SetHp and UpdateState for the rest of the battle, so they are set
    // before any panel is touched.
    isMayhem = mode == ::GameMode::MayHemArena;
    isGuildRaid = mode == ::GameMode::GuildRaid;
    isWorldRaid = mode == ::GameMode::WorldRaid;
    // Icons of an earlier battle on this HUD go; this battle's were made with its units.
    for (auto it = unitIcons.begin(); it != unitIcons.end();) {
        const auto entered = battle.FCharMgr.GetTotalEnterUnit();
        // An icon stays only if its unit has entered this battle and the object still exists.
        // Otherwise it is destroyed and erased, and the loop goes on from the iterator erase
        // returns.
        const bool current = std::any_of(entered.begin(), entered.end(), [&](const CBody* b) { return b->OriginID() == it->first; });
        if (current && it->second.get()) {
            ++it;
            continue;
        }
        if (UI_Icon_CharRT* old = it->second.get()) engine::Object::Destroy(old->gameObject());
        it = unitIcons.erase(it);
    }
    // The rows come before the clock panel: UIAutoBattle_RT::Initialize writes rest marks into
    // them, and building them afterwards would throw those marks away.
    if (auto* info = UITeamInfo.get()) info->Initialize(battle);
    // Only the mode's own panel is set up: each one counts the units' first action.
    if (auto* clock = UIAutoBattle.get()) {
        clock->gameObject()->SetActive(!isGuildRaid && !isWorldRaid);
        if (!isGuildRaid && !isWorldRaid) clock->Initialize(battle, limitTime, UITeamInfo.get());
    }
    if (auto* raid = UIGuildRaid.get()) {
        raid->gameObject()->SetActive(isGuildRaid);
        if (isGuildRaid) raid->Initialize(battle, limitTime);
    }
    if (auto* raid = UIWorldRaid.get()) raid->gameObject()->SetActive(isWorldRaid);
    if (isWorldRaid) InitWorldRaid(battle, limitTime);
    if (auto* hand = UIBattleSkill.get()) {
        hand->mode = mode;
        hand->gameObject()->SetActive(!isMayhem);
        hand->Initialize(battle.descriptor.myName, isWorldRaid);
    }
    if (auto* option = UIBattleOption.get()) option->SetUpSpeed(mode);
    // The cut-in's frame by mode: the mayhem arena has its own decoration and no bottom band,
    // the world raid neither band.
    RtHudShow(UIFreeBattleCutSceneT, !isWorldRaid);
    RtHudShow(UIFreeBattleCutSceneB, !isMayhem && !isWorldRaid);
    RtHudShow(CutSceneNormal, !isMayhem && !isWorldRaid);
    RtHudShow(CutSceneMayhem, isMayhem);
    // A battle's numbers stay briefly: many land at once.
    if (auto* numbers = UIBattleDamage.get()) numbers->destroyTime = 0.8f;
    // A cut-in still showing from an earlier battle is put away.
    UnitSkillEffectOff();
}

void UI_FreeBattle::ShowStartBanner(const std::vector<const qoDB::FreeBattle_UnitInfo*>& mine,
                                    const std::vector<const qoDB::FreeBattle_UnitInfo*>& theirs, bool byRecords) {
    BattleClient::UIBattleStart* banner = UIBattleStartPanel.get();
    qoTables* t = RPro::LT();
    const qoDB::BattleBeginInfo* begin = t ? t->BattleBeginInfo.get() : nullptr;
    // Without the banner or the record of how the battle began there is nothing to announce, and
    // the battle goes on without a banner.
    if (!banner || !begin || !begin->GameStartInfo) return;
    // Turns battle records into the banner's short form. Null entries are skipped, so the result
    // may be shorter than the list given.
    const auto team = [](const std::vector<const qoDB::FreeBattle_UnitInfo*>& units) {
        std::vector<BattleClient::StartUnitInfo> out;
        for (const auto* u : units)
            if (u) out.push_back({u->UnitID, u->CostumeID, u->IsMonster, u->Pos});
        return out;
    };
    banner->gameObject()->SetActive(true);
    banner->Initialize(*begin->GameStartInfo, begin->MyTeamIndex, team(mine), team(theirs), byRecords);
}

void UI_FreeBattle::HideStartBanner() {
    if (BattleClient::UIBattleStart* banner = UIBattleStartPanel.get()) banner->gameObject()->SetActive(false);
}

void UI_FreeBattle::UpdateState(const FreeBattleManager& battle, float dt) {
    if (auto* hand = UIBattleSkill.get()) hand->UpdateState(dt);
    if (auto* team = UITeamInfo.get()) {
        team->UpdateState(dt);
        if (UIMayhemSides_RT* sides = team->mayhem.get(); sides && isMayhem) sides->UpdateBuffs(dt);
    }
    // Units move, so their icons are placed again on every update, ahead of the clock.
    PlaceUnitIcons(battle);
    if (isGuildRaid) {
        if (auto* raid = UIGuildRaid.get()) raid->UpdateTime(battle.LeftTotalTime);
    } else if (isWorldRaid) {
        if (auto* raid = UIWorldRaid.get()) {
            raid->UpdateTime(battle.LeftTotalTime);
            raid->UpdateRelic(dt);
        }
    } else if (auto* clock = UIAutoBattle.get()) {
        clock->UpdateTime(battle.LeftTotalTime);
    }
}

void UI_FreeBattle::InitWorldRaid(const FreeBattleManager& battle, float limitTime) {
    if (auto* raid = UIWorldRaid.get()) {
        // The panel is initialised and laid out before it receives the relics, so InitRelic finds
        // its slots ready.
        raid->Initialize(battle, limitTime);
        raid->InitWolrdRaid();
        // The relics may have been made before the panel was laid out.
        raid->InitRelic(battle.FSkillMgr.RelicInfos, battle.FSkillMgr.RelicInitialCool());
    }
}

void UI_FreeBattle::SetGuildBossReward(int64_t taken) {
    if (auto* raid = UIGuildRaid.get()) raid->SetReward(taken);
}

void UI_FreeBattle::SetWorldBossPassive(int32_t seq) {
    if (auto* raid = UIWorldRaid.get()) raid->SetPassive(seq);
}

void UI_FreeBattle::SetGuildBossHp(int64_t change, int64_t taken) {
    // The steps first, so the bar is drawn against the step the damage has reached.
    SetGuildBossReward(taken);
    if (auto* raid = UIGuildRaid.get()) raid->SetHp(change, taken);
}

void UI_FreeBattle::SetHp(const FreeBattleManager& battle, int32_t origin, bool my, int64_t beforeHp, int64_t hp,
                          int64_t maxHp, bool slerp) {
    // The raids show no total for each side, so the clock panel is left out. The unit's row and
    // the icon above it are updated in every mode.
    if (!isGuildRaid && !isWorldRaid)
        if (auto* clock = UIAutoBattle.get()) clock->SetHp(battle, my);
    if (auto* info = UITeamInfo.get()) info->SetHp(origin, beforeHp, hp, maxHp, slerp);
    if (UI_Icon_CharRT* icon = UnitIcon(origin)) icon->SetHp(beforeHp, hp);
}

namespace {

// The cut-in's art: the model under the spine point (what it held goes first), turned to face
// the screen, on the cut-in's layer below its root, with the owned tint.
GameObject* ShowCutInModel(GameObject* point, const std::string& meshPath) {
    // A unit without a mesh path gets no model. The return comes before the load, so the point is
    // not cleared here either.
    if (!point || meshPath.empty()) return nullptr;
    GameObject* art = UnitModels::GetSkeletonMesh(meshPath, point);
    if (!art) return nullptr;
    art->transform()->set_localRotation(engine::Quaternion::identity());
    CFunc::ChangeLayerAllChild(art, UI_FreeBattle::kCutInLayer, false, true);
    UnitModels::SetCharHaveColor(art);
    return art;
}

// The art's figure beside the model, facing into the screen's middle, playing its skill clip.
Figure::UnitFigure* ShowCutInFigure(GameObject* point, const std::string& meshPath, const RtCutInArt& art) {
    if (!point || meshPath.empty()) return nullptr;
    // A loader set on the art component takes precedence; otherwise the model comes from the
    // common figure loader.
    std::shared_ptr<const Figure::FigureModel> model = art.models ? art.models(meshPath) : Figure::LoadFigureModel(meshPath);
    // The height is the divisor of the scale below, so a model with none is refused.
    if (!model || model->height <= 0.0f) return nullptr;
    GameObject* go = engine::ui::UITools::AddChild(point, "CutInFigure");
    // Brings every figure to the same height: a model twice as tall as another gets half its
    // scale.
    const float scale = RtCutInArt::kHeight / model->height;
    go->transform()->set_localScale({scale, scale, scale});
    auto* fig = go->AddComponent<Figure::UnitFigure>();
    fig->SetModel(model);
    // The target is one unit to the figure's right. The point lies left of centre at x = -360, so
    // that direction leads into the screen.
    fig->FaceTowards(go->transform()->position() + engine::Vector3{1, 0, 0});
    // Tries the skill clip, then the attack, then the idle, and stops at the first that reports a
    // positive length. A model with only an idle clip thus still moves.
    for (const char* key : {"_skill", "_attack", "_idle"})
        if (fig->Play(model->name + key, true) > 0.0f) break;
    return fig;
}

}  // namespace

void RtCutInArt::OnEnable() {
    // The renderer is handed this object's address, so both OnDisable and OnDestroy take it back
    // before it can dangle.
    engine::render::BoardShapes::Add(this);
}

void RtCutInArt::OnDisable() {
    engine::render::BoardShapes::Remove(this);
}

void RtCutInArt::OnDestroy() {
    engine::render::BoardShapes::Remove(this);
}

engine::Camera* RtCutInArt::camera() const {
    const Figure::UnitFigure* fig = figure.get();
    // The camera is chosen by the figure's layer, so the shapes are projected by the one that
    // draws them; without a figure this object's own layer decides.
    return engine::ui::UITools::FindCameraForLayer(fig ? fig->gameObject()->layer() : gameObject()->layer());
}

void RtCutInArt::CollectShapes(std::vector<engine::render::BoardShape>& out) const {
    // Reset before the early return, so 0 truly means that nothing was drawn in this pass.
    shapesDrawn = 0;
    const Figure::UnitFigure* fig = figure.get();
    engine::Camera* cam = camera();
    if (!fig || !cam || !fig->gameObject()->activeInHierarchy()) return;
    const size_t before = out.size();
    fig->AppendShapes(out, *cam);
    // The list is shared with other sources, so only the growth counts: 12 entries before and 20
    // after make 8 shapes.
    shapesDrawn = static_cast<int32_t>(out.size() - before);
}

void UI_FreeBattle::ShowCutInArt(const std::string& meshPath) {
    // What the point held goes with the new art (the model's load clears it too).
    if (Figure::UnitFigure* old = cutInArt.get() ? cutInArt->figure.get() : nullptr)
        engine::Object::DestroyImmediate(old->gameObject());
    // The model goes first because its load clears everything under the point; a figure made
    // before it would be removed with the rest.
    spineUnit = ShowCutInModel(tSpinePoint.get(), meshPath);
    if (auto* art = cutInArt.get()) art->figure = ShowCutInFigure(tSpinePoint.get(), meshPath, *art);
}

void UI_FreeBattle::UnitSkillEffectOn(int32_t unitId) {
    // The art is exchanged while the cut-in is still hidden, so the previous unit does not flash
    // up.
    ShowCutInArt(UnitModels::GetCostumeUnitMeshPath(unitId));
    ++cutInPlays;
    RtHudShow(UIFreeBattleCutScene, true);
}

void UI_FreeBattle::UnitSkillEffectOn_Enemy(int32_t monsterId) {
    const auto stat = MonsterDataBase::HasInstance() ? MonsterDataBase::I().GetAIUnitStatData(monsterId) : std::nullopt;
    // Without the monster table or a row for this id there is no mesh to show, so no cut-in plays
    // and it is not counted.
    if (!stat) return;
    ShowCutInArt(stat->UnitData.MeshName);
    ++cutInPlays;
    RtHudShow(UIFreeBattleCutScene, true);
}

void UI_FreeBattle::BuffToast(int32_t abStateGroupId, const std::string& alarmKey) {
    const CommonModel::AbStateGroupCommonData group(abStateGroupId, 1, 0);
    UINotice_Popup::SetActive(
        true, SkillDescText::GetSkillDescSimple(&group, qoLocalization::Get(alarmKey), true, ::GameMode::None));
}

void UI_FreeBattle::UnitSkillEffectOff() {
    RtHudShow(UIFreeBattleCutScene, false);
}

// Makes the icon that floats over one unit and files it under its origin. It is returned inactive,
// and PlaceUnitIcons switches it on. Null means the parent, the template or its component was not
// there.
UI_Icon_CharRT* UI_FreeBattle::AddUnitIcon(int32_t origin, bool my, bool raidBoss, int64_t hp, float totalHpLength) {
    GameObject* parent = trIconChar.get();
    GameObject* go = parent ? engine::Templates::Instantiate(UI_Icon_CharRT::kTemplate, parent->transform()) : nullptr;
    UI_Icon_CharRT* icon = go ? go->GetComponent<UI_Icon_CharRT>() : nullptr;
    if (!icon) return nullptr;
    go->set_name("UI_Icon_CharRT " + std::to_string(origin));
    go->transform()->set_localPosition(engine::Vector3::zero());
    go->transform()->set_localScale(engine::Vector3::one());
    // A unit that already has an icon gets a fresh one. The old object is destroyed first, since
    // overwriting the map entry would leave it on the screen with nothing pointing to it.
    if (auto it = unitIcons.find(origin); it != unitIcons.end())
        if (UI_Icon_CharRT* old = it->second.get()) engine::Object::Destroy(old->gameObject());
    unitIcons[origin] = icon;
    icon->SetUnit(origin, my, raidBoss, hp, totalHpLength);
    // The raid panel shows the boss's states instead: it starts with none.
    if (raidBoss && isWorldRaid && UIWorldRaid) UIWorldRaid->SetAbState({});
    if (raidBoss && isGuildRaid && UIGuildRaid) UIGuildRaid->SetAbState({});
    // Shown once placed over its unit on the field (the fight's first step), not before.
    go->SetActive(false);
    return icon;
}

UI_Icon_CharRT* UI_FreeBattle::UnitIcon(int32_t origin) const {
    auto it = unitIcons.find(origin);
    return it == unitIcons.end() ? nullptr : it->second.get();
}

void UI_FreeBattle::HideUnitIcon(int32_t origin) {
    // Lasts only while the unit is off the field or fallen: PlaceUnitIcons shows the icon again if
    // its body is still active and alive.
    if (UI_Icon_CharRT* icon = UnitIcon(origin)) icon->gameObject()->SetActive(false);
}

void UI_FreeBattle::PlaceUnitIcons(const FreeBattleManager& battle) {
    if (unitIcons.empty()) return;
    // Over each unit as the field shows it (an interface camera may also draw the default layer).
    engine::Camera* world = FreeBattleFieldView::LiveCamera();
    if (!world) world = engine::ui::UITools::FindCameraForLayer(0);
    // Placing needs two cameras: the field's, to find where the unit stands on the screen, and the
    // HUD's, to turn that into a place on this layer.
    engine::Camera* gui = engine::ui::UITools::FindCameraForLayer(gameObject()->layer());
    for (const auto& body : battle.FCharMgr.bodies) {
        UI_Icon_CharRT* icon = UnitIcon(body->OriginID());
        if (!icon) continue;
        const bool onField = body->active && !body->IsDie();
        // Switched only on a change, so the icon is not activated again on every step.
        if (icon->gameObject()->activeSelf() != onField) icon->gameObject()->SetActive(onField);
        // With either camera absent the icon stays visible at its last place.
        if (onField && world && gui) icon->Place(*world, *gui, body->pos);
    }
}

namespace {
// Searches the battle's bodies and gives null for an unknown origin. The battle owns the body, so
// the pointer is for use within the call and not for keeping.
const CBody* RtHudBody(const FreeBattleManager& battle, int32_t origin) {
    for (const auto& body : battle.FCharMgr.bodies)
        if (body->OriginID() == origin) return body.get();
    return nullptr;
}
}  // namespace

void UI_FreeBattle::ShowDamage(const FreeBattleManager& battle, int32_t origin, int32_t value, bool isHeal,
                               int32_t attackType) {
    UI_LobbyBattleDamage* layer = UIBattleDamage.get();
    const CBody* body = RtHudBody(battle, origin);
    if (!layer || !body) return;
    const auto [type, look] = RtHitKinds(isHeal, attackType);
    // Numbers are shown without a sign. The value is widened before it is negated, because the
    // lowest 32-bit number has no positive counterpart in 32 bits: -35 shows 35, and -2147483648
    // shows 2147483648.
    const int64_t shown = value < 0 ? -static_cast<int64_t>(value) : value;
    layer->ShowDamage(body->pos, std::to_string(shown), type, look);
}

void UI_FreeBattle::ShowFloatingText(const FreeBattleManager& battle, int32_t origin, const std::string& key, bool up) {
    UI_LobbyBattleDamage* layer = UIBattleDamage.get();
    const CBody* body = RtHudBody(battle, origin);
    if (!layer || !body) return;
    // The text travels through the damage number layer, so it rises from the unit like a hit; the
    // direction picks both the type and the look.
    layer->ShowDamage(body->pos, qoLocalization::Get(key),
                      up ? FreeBattleDamageType::AttackUp : FreeBattleDamageType::AttackDown,
                      up ? RtDamageLook::ApUp : RtDamageLook::ApDown);
}

void UI_FreeBattle::UIReset() {
    // Clears only the rest marks and the cut-in. HP bars, unit icons and the card hand keep what
    // they show.
    if (auto* info = UITeamInfo.get()) info->ResetUI();
    UnitSkillEffectOff();
}

}  // namespace FreeBattle
