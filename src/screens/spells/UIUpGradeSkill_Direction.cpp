/*
 * Plays the spell upgrade presentation as a single object found through one shared reference.
 * SetActive(true) makes it from the template built here and starts OnResult, which waits, says the
 * voice and uncovers the result panel with its OK button. Close_OnClick moves the tutorial, battle
 * or lobby flow on and then destroys the object through SetActive(false). WireHooks runs during
 * static initialization and lets the back key and the story's wait step reach all this through
 * stored functions.
 */
#include "screens/spells/UIUpGradeSkill_Direction.h"

#include "story/engine/StoryNodes.h"

#include "core/CFunc.h"
#include "core/CFunc_HandOver.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "screens/lobby/LobbyUi.h"
#include "sound/qoPlaySound.h"
#include "tutorial/TutorialController.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UIPopupBase.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// Held inside a function so that it is constructed on first use, whatever order the static
// initializers run in.
engine::Ref<UIUpGradeSkill_Direction>& SkillUpgradeInst() {
    static engine::Ref<UIUpGradeSkill_Direction> inst;
    return inst;
}

void BuildSkillUpgradeDirection(GameObject& root) {
    auto* d = LobbyUi::RowRoot<UIUpGradeSkill_Direction>(root);
    Build::Panel(root, 880);
    Build::Collider(Build::Sprite(root, "BG", "black", 1280, 720, 0));
    d->tVoiceSound = root.AddComponent<qoVoiceSound>();
    d->skill = Build::Child(root, "skill");
    d->leader = Build::Child(root, "leader");
    d->fx = Build::Child(root, "fx");
    // BtnOk hangs under this hidden panel, so it cannot be pressed before OnResult shows the
    // result.
    d->result = LobbyUi::Hidden(Build::Child(root, "result"));
    d->BtnOk = Build::At(Build::Button(d->result.get(), "BtnOk", "OK", d, &UIUpGradeSkill_Direction::Close_OnClick, 160,
                                       50, 3),
                         {0, -280, 0})
                   ->gameObject();
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(UIUpGradeSkill_Direction, UIUpGradeSkill_Direction::kTemplate, BuildSkillUpgradeDirection);

void UIUpGradeSkill_Direction::SetActive(bool on) {
    UIUpGradeSkill_Direction* cur = GetInst();
    if (!on) {
        if (cur) {
            // OnDisable may clear the shared reference during this call; cur keeps the object
            // reachable for the Destroy that follows.
            cur->gameObject()->SetActive(false);
            engine::Object::Destroy(cur->gameObject());
        }
        SkillUpgradeInst() = nullptr;
        return;
    }
    // A second request while one exists changes nothing: the running wait is not restarted.
    if (cur) return;
    GameObject* go = engine::Templates::Instantiate(kTemplate, nullptr);
    // On failure GetInst stays null, which the story hook below turns into a wait of zero.
    if (!go) {
        Debug::LogError(std::string("UIUpGradeSkill_Direction: no template ") + kTemplate);
        return;
    }
    go->set_name("UIUpGradeSkill_Direction");
    SceneUI::UIChildAttach(go);
    go->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    go->transform()->set_localScale(engine::Vector3(1, 1, 1));
    if (auto* d = go->GetComponent<UIUpGradeSkill_Direction>()) {
        SkillUpgradeInst() = d;
        d->StartCoroutine(d->OnResult());
    }
}

// Stricter than GetInst: a presentation that exists under a hidden parent counts as not active.
bool UIUpGradeSkill_Direction::GetActive() {
    UIUpGradeSkill_Direction* d = GetInst();
    return d && d->gameObject()->activeInHierarchy();
}

UIUpGradeSkill_Direction* UIUpGradeSkill_Direction::GetInst() {
    return SkillUpgradeInst().get();
}

void UIUpGradeSkill_Direction::OnEnable() {
    SkillUpgradeInst() = this;
}

void UIUpGradeSkill_Direction::OnDisable() {
    // Compares first, so that an instance disabled late cannot wipe the reference of one enabled
    // after it.
    if (SkillUpgradeInst().get() == this) SkillUpgradeInst() = nullptr;
}

// Needs activeResultTime and soundName in place beforehand: the time is read as the routine
// starts, the voice name only after the wait.
engine::Routine UIUpGradeSkill_Direction::OnResult() {
    co_await engine::WaitForSeconds{activeResultTime};
    if (!soundName.empty()) CFunc::SetEventVoice(soundName, tVoiceSound.get());
    if (GameObject* r = result.get()) r->SetActive(true);
}

void UIUpGradeSkill_Direction::Close_OnClick() {
    // Due new-spell presentations carry on; the lobby flow waits for them.
    if (CFunc::HandOver.SkillNewIds.empty()) {
        if (Tutorial::TutorialController::IsTutorial())
            Tutorial::TutorialController::NextWaitSequence(Tutorial::WaitAction::GetBoxNewContent);
        const EUtil::SceneType scene = UIFrameworkHooks::CurrentSceneType();
        // The battle info is reset before the lobby request goes out; a manager that is absent
        // just skips its step.
        if (scene == EUtil::SceneType::BattleZone) {
            if (StageManager* stage = Managers::CurrentStage()) stage->ResetBattleInfo();
            if (SocketManager* socket = Managers::CurrentSocket()) socket->SendLobby();
        } else if (scene == EUtil::SceneType::Lobby && CFunc::HandOver.IsSweepAfter) {
            if (StageManager* stage = Managers::CurrentStage()) stage->SetStoryAfter();
        }
    }
    // Comes last because it destroys this very object; no member may be used after it.
    SetActive(false);
}

// ---- joins: the story's wait step and the back key ----

void UIUpGradeSkill_Direction::WireHooks() {
    EscapeSender::neighbours().skillUpgradePresentationExists = [] { return GetInst() != nullptr; };
    // While it shows, the back key is its own: outside tutorials it closes it as its button does,
    // so a battle scene still leads back to the lobby.
    EscapeSender::neighbours().skillUpgradePresentationActive = [] {
        // False leaves the key to others; once the presentation is active the key counts as taken,
        // even when there is no sender to act on it.
        if (!GetActive()) return false;
        if (EscapeSender* sender = EscapeSender::Inst()) sender->CheckUpGradeSkill_Direction();
        return true;
    };
    EscapeSender::checks().upGradeSkillClose = [] {
        if (UIUpGradeSkill_Direction* d = GetInst()) d->Close_OnClick();
    };
    // The story's wait step opens it and waits for its result time and a second more.
    Story::WaitNode::presentations().spellGrowth = [] {
        // Must precede GetInst, which would otherwise find nothing. With the default 2.0 the step
        // waits 3.0 seconds.
        SetActive(true);
        UIUpGradeSkill_Direction* d = GetInst();
        return d ? d->activeResultTime + 1.0f : 0.0f;
    };
}

namespace {
// The constant exists only so that its initializer runs WireHooks at start-up.
[[maybe_unused]] const bool kSkillUpgradeDirectionJoins = [] {
    UIUpGradeSkill_Direction::WireHooks();
    return true;
}();
}  // namespace

