/*
 * Draws each side's action points as a row of five marks, with effects and sounds for gains and
 * spends. Enabling the panel copies the template's marks into per-side lists and makes two effects
 * per mark; disabling it destroys the effects and empties the lists. SetActing_T compares the
 * wanted count with the marks now showing and plays an effect for each one that changes. Locks are
 * shown and hidden separately over the same slots. The lists of a side share one index, so entry k
 * in each belongs to the same mark.
 */
#include "battle/hud/UIBattleActing.h"

#include <algorithm>
#include <string>

#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/UIBattleOption_Acting.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "engine/Audio.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UITools.h"
#include "sound/SoundManager.h"
#include "state/TutorialState.h"

using BattleCommon::TeamIndex;
using engine::GameObject;
using engine::ui::Build;
using engine::ui::UITools;

namespace {

bool RowShown(const GameObject* go) {
    // Reads the mark's own flag, not whether it is visible on screen, so comparisons still hold
    // while a parent is hidden.
    return go && go->activeSelf();
}

void BuildRow(GameObject& root, const char* rowName, UIBattleActing::ActingPoint& row) {
    GameObject* rowGo = UITools::AddChild(&root, rowName);
    for (int32_t k = 0; k < UIBattleActing::kMarks; ++k) {
        const std::string n = "0" + std::to_string(k + 1);
        GameObject* slot = UITools::AddChild(rowGo, "slot" + n);
        slot->transform()->set_localPosition({k * 40.0f, 0.0f, 0.0f});
        // The four states sit on top of each other in one slot, and the highest active depth wins:
        // empty 0, used 1, point 2, lock 3. Hiding a point therefore uncovers the used or empty
        // mark below it.
        row.empty[k] = Build::Sprite(*slot, "empty" + n, "ap_empty", 32, 32, 0)->gameObject();
        row.used[k] = Build::Sprite(*slot, "used" + n, "ap_used", 32, 32, 1)->gameObject();
        row.point[k] = Build::Sprite(*slot, "point" + n, "ap_point", 32, 32, 2)->gameObject();
        row.lock[k] = Build::Sprite(*slot, "lock" + n, "ap_lock", 32, 32, 3)->gameObject();
    }
}

void BuildActing(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 300);
    auto* panel = root.AddComponent<UIBattleActing>();
    BuildRow(root, "My", panel->actingPoint_My);
    BuildRow(root, "Enemy", panel->actingPoint_Enemy);
    panel->MoveSound = root.AddComponent<engine::AudioSource>();
    // Both sources sound only when Play is called, not when the panel appears.
    panel->MoveSound->playOnAwake = false;
    panel->ReduceSound = root.AddComponent<engine::AudioSource>();
    panel->ReduceSound->playOnAwake = false;
}

TOV_BATTLE_PANEL_TEMPLATE(UIBattleActing, BuildActing);

// An effect instance under the mark's parent; a plain object when the effect template is absent.
GameObject* MakeEffect(GameObject* mark, const char* name) {
    // The parent is the mark's slot, not the mark itself, so a use effect can still be seen after
    // its point has been hidden.
    GameObject* parent = mark && mark->transform()->parent() ? mark->transform()->parent()->gameObject() : nullptr;
    const std::string key = std::string("direction/") + name;
    GameObject* fx = engine::Templates::Has(key) ? engine::Templates::Instantiate(key, parent ? parent->transform() : nullptr)
                                                 : UITools::AddChild(parent, name);
    if (!fx) return nullptr;
    fx->set_name(name);
    fx->transform()->set_localPosition(engine::Vector3::zero());
    fx->transform()->set_localScale(engine::Vector3::one());
    return fx;
}

void Play(engine::AudioSource* sound) {
    if (!sound || !sound->clip()) return;
    // Stopping first restarts the sound. When several marks change in one call, they are heard as
    // a single sound from its start.
    sound->Stop();
    sound->Play();
}

}  // namespace

TeamIndex UIBattleActing::MyTeamIndex() {
    if (BattleClient::GameLogic_Total* total = BattleClient::GameLogic_Total::Current())
        if (BattleClient::GameLogic_Client* client = total->Client()) return client->MyTeamIndex();
    // Without a running battle the first team counts as the player's, so First fills the player's
    // row and Second the enemy's.
    return TeamIndex::First;
}

const std::vector<int32_t>* UIBattleActing::TurnActionPoints(TeamIndex team) {
    BattleClient::GameLogic_Total* total = BattleClient::GameLogic_Total::Current();
    BattleClient::GameLogic_Client* client = total ? total->Client() : nullptr;
    // The list belongs to the battle's state; callers read it on the spot and must be ready for
    // null.
    return client ? BattleClient::TurnActionPointsOf(client->BattleInfoDirect.get(), team) : nullptr;
}

void UIBattleActing::OnPanelEnable() {
    // The effect lists are appended to, so each enable relies on OnPanelDisable having emptied
    // them.
    Initialize();
}

void UIBattleActing::Initialize() {
    auto fill = [](const ActingPoint& row, std::vector<GameObject*>& points, std::vector<GameObject*>& used,
                   std::vector<GameObject*>& empty, std::vector<GameObject*>& lock, std::vector<GameObject*>& begin,
                   std::vector<GameObject*>& use) {
        points.assign(row.point.begin(), row.point.end());
        used.assign(row.used.begin(), row.used.end());
        empty.assign(row.empty.begin(), row.empty.end());
        lock.assign(row.lock.begin(), row.lock.end());
        for (GameObject* go : used) Show(go, false);
        for (GameObject* go : lock) Show(go, false);
        for (GameObject* mark : points) {
            // A null result is pushed as well, which keeps the effect's index equal to its mark's.
            begin.push_back(MakeEffect(mark, "fx_AP_Begin"));
            use.push_back(MakeEffect(mark, "fx_AP_Use"));
        }
        for (GameObject* go : begin) Show(go, false);
        for (GameObject* go : use) Show(go, false);
    };
    fill(actingPoint_My, myActingPoints, myActingUsedPoints, myActingEmptyPoints, myActingLockPoints,
         myActingBeginEffects, myActingUseEffects);
    fill(actingPoint_Enemy, enemyActingPoints, enemyActingUsedPoints, enemyActingEmptyPoints, enemyActingLockPoints,
         enemyActingBeginEffects, enemyActingUseEffects);
    // A clip that is absent (or not a sound) leaves its source silent.
    if (MoveSound) MoveSound->set_clip(SoundManager::LoadClip("sound", "Fx_Play_SP_Charge"));
    if (ReduceSound) ReduceSound->set_clip(SoundManager::LoadClip("sound", "Fx_Play_SP_Use"));
}

void UIBattleActing::OnPanelDisable() {
    // Effects were made by Initialize and are destroyed here. The marks belong to the template, so
    // their lists are only cleared and can be refilled on the next enable.
    for (auto* list : {&myActingBeginEffects, &myActingUseEffects, &enemyActingBeginEffects, &enemyActingUseEffects}) {
        for (GameObject* fx : *list)
            if (fx) engine::Object::Destroy(fx);
        list->clear();
    }
    myActingEffects.clear();
    for (auto* list : {&myActingPoints, &myActingUsedPoints, &myActingEmptyPoints, &myActingLockPoints,
                       &enemyActingPoints, &enemyActingUsedPoints, &enemyActingEmptyPoints, &enemyActingLockPoints})
        list->clear();
}

void UIBattleActing::Init() {
    SetActing_T(0, TeamIndex::First, true, 0);
    SetActing_T(0, TeamIndex::Second, true, 0);
    // Set after both rows are cleared. Until then, changes made through SetActing_T still show
    // their effects but stay silent.
    bSoundPlay = true;
}

void UIBattleActing::SetActing_T(int32_t actingPoint, TeamIndex team, bool init, int32_t turnCount) {
    const bool mine = Mine(team);
    // The same reading of the per-turn list as the option bar's gauge, bounds-checked.
    const int32_t grant = BattleClient::TurnActionPointGrant(TurnActionPoints(team), turnCount);
    std::vector<GameObject*>& points = mine ? myActingPoints : enemyActingPoints;
    std::vector<GameObject*>& used = mine ? myActingUsedPoints : enemyActingUsedPoints;
    for (int32_t k = 0; k < static_cast<int32_t>(points.size()); ++k) {
        // The first actingPoint marks are lit. With 2 points held and a grant of 4, marks 0 and 1
        // show points, 2 and 3 show used and 4 shows empty, as long as none is locked. A count
        // above five just lights the whole row.
        const bool lit = k < actingPoint;
        // Only marks that change are touched, so repeating the same count plays nothing. Going
        // from 1 to 3 plays the gain effect on marks 1 and 2.
        if (RowShown(points[k]) != lit) {
            Show(points[k], lit);
            // A reset sets the marks without any effect or sound.
            if (init) continue;
            if (mine && TutorialZoom())
                SetTutorialActing(k, !lit);
            else
                SetActingEffect(k, lit, mine);
        }
    }
    for (int32_t k = 0; k < static_cast<int32_t>(used.size()); ++k) Show(used[k], k < grant);
}

bool UIBattleActing::TutorialZoom() {
    return Tutorial::RunningTutorial::IsTutorial() && Tutorial::CFuncTutorial::zoomSpReduce;
}

void UIBattleActing::SetTutorialActing(int32_t index, bool use) {
    // A fresh instance each time, left to its own animation: the script's changes come one by one.
    if (myActingPoints.empty()) return;
    const size_t last = myActingPoints.size() - 1;
    // The index is clamped to the row, so with five marks -2 lands on mark 0 and 7 on mark 4.
    GameObject* mark = myActingPoints[std::min(static_cast<size_t>(std::max(index, 0)), last)];
    if (GameObject* fx = MakeEffect(mark, use ? "fx_AP_Use" : "fx_AP_Begin")) Show(fx, true);
}

void UIBattleActing::SetActingEffect(int32_t index, bool gained, bool mine) {
    std::vector<GameObject*>& list = gained ? (mine ? myActingBeginEffects : enemyActingBeginEffects)
                                            : (mine ? myActingUseEffects : enemyActingUseEffects);
    if (index >= 0 && index < static_cast<int32_t>(list.size()) && list[index]) {
        // Off and on again, so that its animation starts again.
        if (RowShown(list[index])) Show(list[index], false);
        Show(list[index], true);
    }
    // Outside the index check, so the sound plays even when there is no effect to show for the
    // index.
    if (bSoundPlay) Play(gained ? MoveSound : ReduceSound);
}

void UIBattleActing::SetLockPoint(TeamIndex team, int32_t startPoint, int32_t lockPoint) {
    // The start is checked against both sides' lists, whichever team is meant. Before Initialize
    // the lists are empty, so a start of 0 is already refused here.
    if (startPoint >= static_cast<int32_t>(myActingLockPoints.size()) ||
        startPoint >= static_cast<int32_t>(enemyActingLockPoints.size())) {
        Debug::LogError("[SetLockPoint] startpoint error, startPoint : " + std::to_string(startPoint));
        return;
    }
    if (lockPoint < 1 || startPoint < 0) return;
    std::vector<GameObject*>& locks = Mine(team) ? myActingLockPoints : enemyActingLockPoints;
    int32_t shown = 0;
    // Locks spread down from startPoint, and marks already locked don't count. Start 4 with 2
    // locks marks 4 and 3; a further call with start 4 and 1 lock then marks 2. If the row runs
    // out, the rest of the count is dropped.
    for (int32_t k = startPoint; k >= 0 && shown < lockPoint; --k) {
        if (RowShown(locks[k])) continue;
        Show(locks[k], true);
        ++shown;
    }
}

void UIBattleActing::ResetLockPoint(TeamIndex team, int32_t resetPoint) {
    if (resetPoint >= static_cast<int32_t>(myActingLockPoints.size()) ||
        resetPoint >= static_cast<int32_t>(enemyActingLockPoints.size())) {
        Debug::LogError("[ResetLockPoint] startpoint error, resetPoint : " + std::to_string(resetPoint));
        return;
    }
    std::vector<GameObject*>& locks = Mine(team) ? myActingLockPoints : enemyActingLockPoints;
    if (locks.empty() || resetPoint < 1) return;
    int32_t hidden = 0;
    // Always works from the last mark down and counts only locks that are showing: with 2, 3 and 4
    // locked, a reset of 2 frees 4 and 3 and leaves 2.
    for (int32_t k = static_cast<int32_t>(locks.size()) - 1; k >= 0 && hidden < resetPoint; --k) {
        if (!RowShown(locks[k])) continue;
        Show(locks[k], false);
        ++hidden;
    }
}

void UIBattleActing::SetUseActingPoint_Off() {
    for (GameObject* go : myActingEffects) Show(go, false);
}

void UIBattleActing::PlayUnitMoveSound() {
    // Doesn't look at bSoundPlay, so it can be heard before Init as well.
    Play(MoveSound);
}
