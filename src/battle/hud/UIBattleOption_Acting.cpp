/*
 * Draws a row of five action points with their lock marks and the turn timer's closing effect.
 * Build makes the nodes under a switched-off root, and OnEnable then gives each point a gain and a
 * spend flash, so point, flash and lock lists share one index. SetActing_T compares the wanted
 * count with what is shown and passes changed points to SetActingEffect, which plays the sound and
 * may leave the lighting to a flying star that ends in SetActingEffectEnd. The timer runs apart
 * from this: ShowFirstTimerEffect starts a flash, Update shrinks the ring, and ResetTimerEffect
 * clears it for the next turn.
 */
#include "battle/hud/UIBattleOption_Acting.h"

#include <algorithm>
#include <string>

#include "battle/board/BoardPresenter.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "data/ResourceLoader.h"
#include "engine/Templates.h"
#include "sound/qoPlaySound.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UITweener.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"

using engine::GameObject;
using engine::Ref;
using engine::ui::Build;
using BattleCommon::TeamIndex;

namespace BattleClient {

namespace {

constexpr int32_t kPoints = 5;

bool ActingShown(const Ref<GameObject>& go) {
    GameObject* g = go.get();
    return g && g->activeSelf();
}
// Switching off first matters when the object is already on: showing it again would change
// nothing, so its effect would not start over.
void ActingRestart(const Ref<GameObject>& go) {
    Show(go, false);
    Show(go, true);
}

TeamIndex MyTeam() {
    GameLogic_Total* total = GameLogic_Total::Current();
    return total && total->Client() ? total->Client()->MyTeamIndex() : TeamIndex::First;
}

}  // namespace

// Two turns in a row share one entry: turns 1 and 2 give index 0, turns 3 and 4 give 1, turn 5
// gives 2. Turn 0 and below also give 0. The sum is made in 64 bits so that adding 1 to the
// largest turn count cannot overflow.
int32_t TurnActionPointIndex(int32_t turnCount) {
    if (turnCount <= 1) return 0;
    return static_cast<int32_t>((static_cast<int64_t>(turnCount) + 1) / 2 - 1);
}

// A null list, an empty one or a turn past its end logs an error and grants 5, enough to frame the
// whole gauge. With a list of 3 entries, turn 6 reads the last one and turn 7 falls back to 5.
int32_t TurnActionPointGrant(const std::vector<int32_t>* list, int32_t turnCount) {
    const int32_t index = TurnActionPointIndex(turnCount);
    if (!list || static_cast<std::size_t>(index) >= list->size()) {
        Debug::LogError("Turn Over");
        return 5;
    }
    return (*list)[static_cast<std::size_t>(index)];
}

// The pointer leads into the user's own data and is not a copy, so use it at once and do not keep
// it. Null means there is no battle info, no such user or no current user, which
// TurnActionPointGrant accepts.
const std::vector<int32_t>* TurnActionPointsOf(const BattleCommon::BattleInfo* info, TeamIndex team) {
    if (!info) return nullptr;
    const BattleCommon::BattleUserInfo* user = info->GetUserInfo(team);
    return user && user->CurrentUser ? &user->CurrentUser->TurnActionPoint : nullptr;
}

UIBattleOption_Acting* UIBattleOption_Acting::Build(GameObject& parent) {
    GameObject* root = Build::Child(parent, "Acting");
    // The nodes exist before the component wakes: its enable step fills the effects.
    root->SetActive(false);
    auto* acting = root->AddComponent<UIBattleOption_Acting>();
    GameObject* gauge = Build::Child(root, "battleActing");
    acting->battleActing = gauge;
    for (int32_t i = 0; i < kPoints; ++i) {
        GameObject* slot = Build::Child(gauge, "Point" + std::to_string(i + 1));
        slot->transform()->set_localPosition({static_cast<float>(i) * 60.0f, 0, 0});
        ActingPoint point;
        point.pointP = Build::Sprite(slot, "pointP", "Icon_AP_On", 48, 48, 3)->gameObject();
        point.usedP = Build::Sprite(slot, "usedP", "Icon_AP_Frame", 52, 52, 2)->gameObject();
        point.emptyP = Build::Sprite(slot, "emptyP", "Icon_AP_Off", 48, 48, 1)->gameObject();
        point.lockP = Build::Sprite(slot, "lockP", "Icon_AP_Lock", 48, 48, 4)->gameObject();
        Show(point.pointP, false);
        acting->CurrnetPoints.push_back(point);
        acting->MyLockPoints.push_back(Build::Sprite(slot, "MyLock", "Icon_AP_Lock", 48, 48, 5)->gameObject());
        acting->EnemyLockPoints.push_back(
            Build::Sprite(slot, "EnemyLock", "Icon_AP_Lock", 48, 48, 5)->gameObject());
        Show(acting->MyLockPoints.back(), false);
        Show(acting->EnemyLockPoints.back(), false);
    }
    GameObject* timer = Build::Child(root, "TimerEffect");
    acting->circleBack = timer->AddComponent<engine::ui::TweenScale>();
    acting->circleBack->set_enabled(false);
    for (int32_t i = 0; i < 3; ++i) {
        acting->obj_TimerEffect[i] = Build::Child(timer, "obj_TimerEffect" + std::to_string(i));
        Show(acting->obj_TimerEffect[i], false);
    }
    acting->firstTimerEffect = acting->obj_TimerEffect[0]->AddComponent<engine::ui::TweenAlpha>();
    acting->firstTimerEffect->set_enabled(false);
    GameObject* sounds = Build::Child(root, "Sounds");
    acting->MoveSound = sounds->AddComponent<qoPlaySound>();
    acting->MoveSound->trigger = qoPlaySound::Trigger::OnCustom;
    acting->ReduceSound = sounds->AddComponent<qoPlaySound>();
    acting->ReduceSound->trigger = qoPlaySound::Trigger::OnCustom;
    root->SetActive(true);
    return acting;
}

namespace {

// The "direction" bundle's gain and spend flashes of one point; a point whose effect does not load
// keeps an empty stand-in, so every point still has its pair.
GameObject* PointEffect(std::string_view name, GameObject* parent) {
    GameObject* fx = ResourceLoader::LoadInst("direction", name);
    if (!fx) fx = GameObject::Create(std::string(name));
    fx->set_name(std::string(name));
    // Position and scale are set after parenting, so they count from the slot and the flash sits
    // centred on its point whatever the loaded object carried.
    fx->transform()->SetParent(parent->transform(), false);
    fx->transform()->set_localPosition(engine::Vector3::zero());
    fx->transform()->set_localScale(engine::Vector3::one());
    return fx;
}

// The lambda runs during static initialisation, so the templates are registered without anyone
// calling for it. The bool only gives that initialiser a place to live.
[[maybe_unused]] const bool kPointEffectTemplates = [] {
    // A point lights with a warm burst and is spent with a cold one, over the point.
    engine::Templates::Register("fx/APBegin", [](GameObject& root) {
        Build::Sprite(root, "fx_Glow", "fx_star", 44, 44, 6)->set_color(engine::Color::FromBytes(255, 214, 92));
    });
    engine::Templates::Register("fx/APUse", [](GameObject& root) {
        Build::Sprite(root, "fx_Glow", "fx_star", 44, 44, 6)->set_color(engine::Color::FromBytes(120, 190, 255));
    });
    return true;
}();

}  // namespace

void UIBattleOption_Acting::OnEnable() {
    ActingBeginEffects.clear();
    ActingUseEffects.clear();
    for (std::size_t i = 0; i < CurrnetPoints.size(); ++i) {
        ActingPoint& point = CurrnetPoints[i];
        // The flashes hang on the slot rather than on pointP, because the spend flash has to be
        // seen just when pointP is switched off.
        GameObject* parent = point.pointP ? point.pointP->transform()->parent()->gameObject() : gameObject();
        GameObject* begin = PointEffect("fx_AP_Begin", parent);
        GameObject* use = PointEffect("fx_AP_Use", parent);
        ActingBeginEffects.push_back(begin);
        ActingUseEffects.push_back(use);
        Show(point.lockP, false);
        Show(point.usedP, false);
        begin->SetActive(false);
        use->SetActive(false);
    }
    if (MoveSound) MoveSound->SaveClipString = "Fx_Play_SP_Charge";
    if (ReduceSound) ReduceSound->SaveClipString = "Fx_Play_SP_Use";
}

// With the flash lists empty, SetActingEffect still runs: its size checks skip the flashes. The
// next OnEnable fills the lists again.
void UIBattleOption_Acting::OnDisable() {
    ActingBeginEffects.clear();
    ActingUseEffects.clear();
    ActingEffects.clear();
}

GameObject* UIBattleOption_Acting::GetTransform(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= CurrnetPoints.size()) return nullptr;
    return CurrnetPoints[static_cast<std::size_t>(index)].pointP.get();
}

// Passing bInit as true sets the points without flash or sound. Both calls draw on the same slots,
// so the frames that remain are those of the Second team's first turn.
void UIBattleOption_Acting::Init() {
    SetActing_T(0, TeamIndex::First, true, 0, false, 0);
    SetActing_T(0, TeamIndex::Second, true, 0, false, 0);
    bSoundPlay = true;
}

// The team only selects the list the turn's grant is read from. With actingPoint 3 and a grant of
// 4, slots 0 to 2 are lit, slots 0 to 3 show usedP and slot 4 shows neither.
void UIBattleOption_Acting::SetActing_T(int32_t actingPoint, TeamIndex teamIndex, bool bInit, int32_t turnCount,
                                        bool isFlyEffect, int32_t useSkillUnitID) {
    const BattleCommon::BattleInfo* info = nullptr;
    if (GameLogic_Total* total = GameLogic_Total::Current(); total && total->Client())
        info = total->Client()->BattleInfoDirect.get();
    const int32_t limit = TurnActionPointGrant(TurnActionPointsOf(info, teamIndex), turnCount);
    for (std::size_t i = 0; i < CurrnetPoints.size(); ++i) {
        ActingPoint& point = CurrnetPoints[i];
        const int32_t k = static_cast<int32_t>(i);
        const bool lit = k < actingPoint;
        // The node's own active state serves as the memory of the last count, so going from 2
        // points to 3 plays an effect for slot 2 alone.
        if (ActingShown(point.pointP) != lit) {
            Show(point.pointP, lit);
            if (!bInit) SetActingEffect(k, lit, false, isFlyEffect, useSkillUnitID);
        }
        Show(point.usedP, k < limit);
    }
}

void UIBattleOption_Acting::SetActingEffect(int32_t index, bool acting, bool, bool isFlyEffect,
                                            int32_t useSkillUnitID) {
    if (index < 0 || static_cast<std::size_t>(index) >= CurrnetPoints.size()) return;
    const auto i = static_cast<std::size_t>(index);
    qoPlaySound* sound = nullptr;
    if (acting) {
        // A gain flash left on from last time is put out here, so that SetActingEffectEnd can
        // switch it on afresh.
        if (i < ActingBeginEffects.size() && ActingShown(ActingBeginEffects[i]))
            Show(ActingBeginEffects[i], false);
        if (useSkillUnitID > 0 && isFlyEffect) {
            // The point lights when the star from the unit arrives (SetActingEffectEnd).
            Show(CurrnetPoints[i].pointP, false);
            // This must be set before the call below, which may run SetActingEffectEnd at once
            // when no star can fly.
            nextActingIndex = index;
            FlyStarFrom(useSkillUnitID);
        }
        sound = MoveSound.get();
    } else {
        if (i < ActingUseEffects.size()) ActingRestart(ActingUseEffects[i]);
        sound = ReduceSound.get();
    }
    if (bSoundPlay) PlaySound(sound);
}

void UIBattleOption_Acting::FlyStarFrom(int32_t unitID) {
    BoardPresenter* board = BoardPresenter::Current();
    Board::Model_Unit* unit = board ? board->GetUnitModel(unitID) : nullptr;
    UI* ui = SceneUI::GetUI();
    if (!unit || !ui || UIFrameworkHooks::ResolveTemplate("direction", "fx_GetCoin").empty()) {
        // Without the unit, the UI root or the star's template no star can fly: the point
        // lights at once rather than staying dark.
        SetActingEffectEnd();
        return;
    }
    ui->GetFlyStar(unit->transform()->position());
}

// Call it only while a point is waiting: the index goes back to 0 afterwards, so a further call
// would light the first point. A negative index turns into a huge unsigned value and fails both
// checks.
void UIBattleOption_Acting::SetActingEffectEnd() {
    const auto i = static_cast<std::size_t>(nextActingIndex);
    if (i < ActingBeginEffects.size()) Show(ActingBeginEffects[i], true);
    if (i < CurrnetPoints.size()) Show(CurrnetPoints[i].pointP, true);
    nextActingIndex = 0;
}

void UIBattleOption_Acting::SetUseActingPoint_Off() {
    for (const auto& go : ActingEffects) Show(go, false);
}

void UIBattleOption_Acting::PlayUnitMoveSound() {
    PlaySound(MoveSound.get());
}

// Stopping first lets a quick repeat start from the beginning. Null is ignored and not counted in
// SoundsPlayed.
void UIBattleOption_Acting::PlaySound(qoPlaySound* sound) {
    if (!sound) return;
    ++SoundsPlayed;
    sound->Stop();
    sound->Play();
}

std::vector<Ref<GameObject>>& UIBattleOption_Acting::LockList(TeamIndex team) {
    return team == MyTeam() ? MyLockPoints : EnemyLockPoints;
}

// Locks downwards from startPoint, passing over marks already shown without counting them. With
// startPoint 4, lockPoint 2 and slot 4 already locked, slots 3 and 2 get marks. If the slots run
// out, fewer are locked and nothing is logged.
void UIBattleOption_Acting::SetLockPoint_T(TeamIndex teamIndex, int32_t startPoint, int32_t lockPoint) {
    // The start is checked against both lists, as either may be the one LockList returns.
    if (startPoint >= static_cast<int32_t>(MyLockPoints.size()) ||
        startPoint >= static_cast<int32_t>(EnemyLockPoints.size())) {
        Debug::LogError("[SetLockPoint] startpoint error, startPoint : " + std::to_string(startPoint));
        return;
    }
    if (lockPoint < 1 || startPoint < 0) return;
    auto& list = LockList(teamIndex);
    int32_t shown = 0;
    for (int32_t i = startPoint; i >= 0 && shown < lockPoint; --i) {
        const Ref<GameObject>& mark = list[static_cast<std::size_t>(i)];
        if (ActingShown(mark)) continue;
        Show(mark, true);
        ++shown;
    }
}

// Unlocks from the highest slot down, wherever the locking began: with 2, 3 and 4 locked, a reset
// of 2 clears 4 and 3. Asking for more than are shown clears them all.
void UIBattleOption_Acting::ResetLockPoint_T(TeamIndex teamIndex, int32_t resetPoint) {
    if (resetPoint < 1) return;
    auto& list = LockList(teamIndex);
    int32_t hidden = 0;
    for (int32_t i = static_cast<int32_t>(list.size()) - 1; i >= 0 && hidden < resetPoint; --i) {
        const Ref<GameObject>& mark = list[static_cast<std::size_t>(i)];
        if (!ActingShown(mark)) continue;
        Show(mark, false);
        ++hidden;
    }
}

// Stopping the earlier routine keeps two flashes from overlapping. After a reset the time does not
// run during the flash, so a showTime of 10 brings the end effect after about 10.8 seconds unless
// SetSyncTime changes it.
void UIBattleOption_Acting::ShowFirstTimerEffect(float showTime) {
    totalTimerEffectTime = showTime;
    effectTimer = showTime;
    StopCoroutine(timerRoutine);
    timerRoutine = StartCoroutine(StartTimerEffect());
}

engine::Routine UIBattleOption_Acting::StartTimerEffect() {
    Show(obj_TimerEffect[0], true);
    if (auto* fade = firstTimerEffect.get()) {
        fade->ResetToBeginning();
        fade->PlayForward();
    }
    co_await engine::WaitForSeconds{0.8};
    // Update does nothing until this is set, so the countdown starts together with the ring.
    isTimerEffect = true;
    if (auto* back = circleBack.get()) back->duration = 20.0f;
    Show(obj_TimerEffect[0], false);
    Show(obj_TimerEffect[1], true);
}

float UIBattleOption_Acting::RingScale() const {
    if (totalTimerEffectTime <= 0) return 1.0f;
    return 1.0f - 0.75f * (totalTimerEffectTime - effectTimer) / totalTimerEffectTime;
}

void UIBattleOption_Acting::Update() {
    if (!isTimerEffect) return;
    effectTimer -= engine::Time::deltaTime();
    if (effectTimer > 0) {
        if (GameObject* ring = obj_TimerEffect[1].get()) {
            const float s = RingScale();
            ring->transform()->set_localScale({s, s, s});
        }
        return;
    }
    // Cleared before the end effect so that it is shown once and not again on each later frame.
    isTimerEffect = false;
    ShowEndTimerEffect();
}

// Moves the countdown but does not start it. Called during the flash, the new times still hold, as
// StartTimerEffect does not write them; a remainTime of 0 or less ends a running ring on the next
// Update.
void UIBattleOption_Acting::SetSyncTime(float remainTime, float totalTime) {
    effectTimer = remainTime;
    totalTimerEffectTime = totalTime;
}

// The end node stays on until ResetTimerEffect hides it.
void UIBattleOption_Acting::ShowEndTimerEffect() {
    Show(obj_TimerEffect[1], false);
    Show(obj_TimerEffect[2], true);
}

void UIBattleOption_Acting::ResetTimerEffect() {
    // A reset also stops a running countdown (and a flash still waiting to start it): a turn
    // ended inside the effect time must not show the end effect on the next frame.
    StopCoroutine(timerRoutine);
    isTimerEffect = false;
    totalTimerEffectTime = 0;
    effectTimer = 0;
    // Takes back the 20 seconds that StartTimerEffect set.
    if (auto* back = circleBack.get()) back->duration = 40.0f;
    for (const auto& node : obj_TimerEffect) Show(node, false);
}

}  // namespace BattleClient
