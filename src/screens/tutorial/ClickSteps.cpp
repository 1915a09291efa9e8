/*
 * Runs the tutorial steps that wait for a tap or show a lock opening. AddClickStepOfKind creates a
 * step from its kind text, Read fills the configurable ones, RunSequence starts the step and
 * EndSequence closes it. Some steps lay the tutorial overlay's click window over the target and
 * carry out the target's action themselves. Others put their own handler into the real button's
 * click list, and these must give the saved list back whether the step ends or is stopped.
 */
#include "screens/tutorial/ClickSteps.h"

#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UITools.h"
#include "data/ResourceLoader.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/adventure/UIMode.h"
#include "sound/SoundManager.h"
#include "sound/qoPlaySound.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/UITutorial.h"

namespace Tutorial {

namespace {

// Null while the overlay is not active, so callers skip their pointer and window work instead of
// touching a closed overlay.
UITutorial* ClickOverlay() { return UITutorial::GetActive() ? UITutorial::GetInst() : nullptr; }

// The unlock routines call this again after a wait, by which time the object may be gone; a dead
// reference is then simply skipped.
void UnlockShow(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

// The opening effect under `parent` at its origin; a missing effect only loses the sparkle.
void UnlockEffect(engine::GameObject* parent) {
    engine::GameObject* fx = ResourceLoader::LoadInst("direction", "Fx_UI_Tutorial_Open");
    if (!fx) return;
    // Attached without keeping the world placement, then turned and moved to the parent's origin,
    // so an offset stored in the effect itself does not count. Its scale is left alone.
    if (parent) fx->transform()->SetParent(parent->transform(), false);
    fx->transform()->set_localRotation(engine::Quaternion::identity());
    fx->transform()->set_localPosition(engine::Vector3::zero());
}

// The story book's opening burst (the "direction" bundle names this template).
[[maybe_unused]] const bool kBookOpenTemplate = [] {
    // Registered while the program initialises its statics: the constant exists for this side
    // effect, and its value is not read.
    engine::Templates::Register("fx/BookOpen", [](engine::GameObject& root) {
        root.set_layer(engine::ui::Build::kUILayer);
        engine::ui::Build::Sprite(root, "fx_Book_Open", "fx_Glow", 220, 160, 6);
    });
    return true;
}();

// A click step's sound: the named "sound" clip once (a name that loads no clip plays nothing),
// else the button's own click player. A player that sounds on its object's click has already
// sounded when the real button was pressed (`pressedReal`).
void ClickStepSound(const std::string& clipName, engine::ui::UIButton* button, bool pressedReal) {
    if (!clipName.empty()) {
        if (engine::AudioClipPtr clip = SoundManager::LoadClip("sound", clipName))
            engine::Audio::PlayOneShot(std::move(clip), engine::ui::UITools::soundVolume());
        // Returns even when the clip did not load, so a configured name never falls back to the
        // button's own sound.
        return;
    }
    qoPlaySound* own = button ? button->GetComponent<qoPlaySound>() : nullptr;
    // Prevents a double sound. After a real press, an OnClick player has already sounded; when the
    // overlay took the tap, the button heard nothing and its player has to be started here.
    if (!own || (pressedReal && own->trigger == qoPlaySound::Trigger::OnClick)) return;
    own->Play();
}

}  // namespace

// The window is first set from the world position, then the offset is added to its local position,
// so the offset counts in the parent's units. Only x and y of the size are used.
void ClickSequence::SetClickBox(engine::Vector3 worldPos, engine::Vector3 size, engine::Vector3 offset) {
    UITutorial* ui = ClickOverlay();
    if (!ui) return;
    ui->SetClickWindow(worldPos, {size.x, size.y});
    if (engine::GameObject* w = ui->clickPosSprite.get())
        w->transform()->set_localPosition(w->transform()->localPosition() + offset);
}

// Moves the window off the finished step's target, so that a late tap there does not count for the
// next step.
void ClickSequence::OnEndSequence() { SetClickBox(outClickPos, blockClickScale, {}); }

void ClickAnywhereSequence::RunSequence() {
    // Set before the base class's RunSequence, as in the other steps here, so the base run already
    // sees this step's kind.
    Action = TutorialAction::ClickAnywhere;
    TutorialSequence::RunSequence();
    // A window of 4000 by 4000 around the origin reaches past the screen's edges, so a tap at any
    // point hits it.
    SetClickBox({}, {4000, 4000, 0}, {});
}

void ClickAnywhere2Sequence::RunSequence() {
    Action = TutorialAction::ClickAnywhere;
    TutorialSequence::RunSequence();
    SetClickBox({}, {4000, 4000, 0}, {});
}

// Ends the step on a release, but only after a press seen by this step. If the finger is still
// down from the step before, its release finds beforePress false and does nothing; the next press
// sets it, and the release after that ends the step.
void ClickAnywhere2Sequence::PressNext(bool pressed) {
    if (pressed) {
        beforePress = true;
        return;
    }
    if (beforePress) EndSequence();
}

// A field missing from the data takes the default given here, so a minimal entry shows the hand,
// uses a 200 by 200 window and draws no hole. A missing AlarmPosition becomes -1.
void LobbyButtonClickSequence::Read(const SocketJSONObject& f) {
    alarmPosition = static_cast<AlarmPosition>(Fields::Int(f, "AlarmPosition", -1));
    value = Fields::Int(f, "value", 0);
    alarmActive = Fields::Bool(f, "alarmActive", true);
    alarmReverse = Fields::Bool(f, "alarmReverse", false);
    alarmZReverse = Fields::Bool(f, "alarmZReverse", false);
    holeAlarmActive = Fields::Bool(f, "holeAlarmActive", false);
    holeScale = Fields::Vector(f, "holeScale", {1, 1, 1});
    colliderScale = Fields::Vector(f, "colliderScale", {200, 200, 0});
    PlusNoticeString = Fields::Text(f, "PlusNoticeString");
    PlusNoticePosition = Fields::Vector(f, "PlusNoticePosition", {});
    NotCustomAddPosition = Fields::Vector(f, "NotCustomAddPosition", {});
    bgAlpha = Fields::Float(f, "bgAlpha", 0.6f);
    ClickSound = Fields::Text(f, "ClickSound");
}

void LobbyButtonClickSequence::RunSequence() {
    Action = TutorialAction::LobbyButtonClick;
    TutorialSequence::RunSequence();
    // Cleared for each run; otherwise a target found in an earlier run would let ClickNext accept
    // a tap before the target shows again.
    posFound = false;
    StartCoroutine(UpdateButton());
}

engine::Routine LobbyButtonClickSequence::UpdateButton() {
    // The target may appear late or move, so hand and window are placed anew in each frame. The
    // loop has no end of its own; ClickNext stops it.
    for (;;) {
        SetLobbyClickBox();
        co_await engine::NextFrame{};
    }
}

void LobbyButtonClickSequence::SetLobbyClickBox() {
    const engine::Vector3 pos = TutorialFunc::GetAlarmPosition(alarmPosition, value);
    // posCheck is a shared result left behind by the GetAlarmPosition call just above, so it has
    // to be read before another call replaces it.
    const bool found = TutorialFunc::posCheck;
    // Once true it stays true for the run, so a target that drops out for a frame does not make
    // ClickNext refuse the tap.
    posFound = posFound || found;
    UITutorial* ui = ClickOverlay();
    if (alarmActive && found) {
        const engine::Vector3 rotation{0, alarmReverse ? 180.0f : 0.0f, alarmZReverse ? 270.0f : 0.0f};
        if (ui) {
            ui->SetActiveTutorialAlarm(true, Alarm::Hand, pos, rotation, {1, 1, 1}, PlusNoticeString, PlusNoticePosition,
                                       static_cast<int32_t>(alarmPosition), NotCustomAddPosition, bgAlpha);
            TutorialFunc::AddLatestAlarmPos(Alarm::Hand, alarmPosition);
            // The hole takes the hand's place and rotation but its own scale, and gets no notice
            // text, which would otherwise appear twice.
            if (holeAlarmActive) {
                ui->SetActiveTutorialAlarm(true, Alarm::Hole, pos, rotation, holeScale, "", {},
                                           static_cast<int32_t>(alarmPosition), NotCustomAddPosition, bgAlpha);
                TutorialFunc::AddLatestAlarmPos(Alarm::Hole, alarmPosition);
            }
        }
        // The target's own button, for its click sound.
        if (!btn && !btnOn) {
            // Set before the search, so the lookup happens once even when the target has no
            // button; the step then works without the button's sound.
            btnOn = true;
            engine::GameObject* target = TutorialFunc::GetAlarmTransform(alarmPosition, value);
            if (auto* button = target ? target->GetComponent<engine::ui::UIButton>() : nullptr)
                btn = engine::Ref<engine::ui::UIButton>(button);
        }
    }
    // Placed even when alarmActive is false: that setting hides the hand but leaves the target
    // tappable.
    SetClickBox(pos, colliderScale, NotCustomAddPosition);
}

void LobbyButtonClickSequence::ClickNext() {
    // Until the target has shown, the window waits at the origin: a tap there presses nothing.
    if (!posFound) {
        Debug::Log("[LobbyButtonClickSequence] the target is not shown yet; the tap is ignored", DLogType::Log);
        return;
    }
    // Stopped first, because another pass of UpdateButton would bring back the hand that is hidden
    // next.
    StopAllCoroutines();
    if (alarmActive)
        if (UITutorial* ui = ClickOverlay())
            ui->SetActiveTutorialAlarm(false, Alarm::Hand, {}, {}, {1, 1, 1}, "", {}, -1, {}, 0.6f);
    // The overlay's window took this tap and the real button was not pressed. So its sound is
    // asked for with pressedReal false, and AlarmClickNext has to carry out the target's action.
    ClickStepSound(ClickSound, btn.get(), false);
    TutorialFunc::AlarmClickNext(alarmPosition, value);
    EndSequence();
}

// ---- the real buttons ----------------------------------------------------------------------------

void ActiveButtonClickSequence::Read(const SocketJSONObject& f) {
    alarmPosition = static_cast<AlarmPosition>(Fields::Int(f, "AlarmPosition", -1));
    value = Fields::Int(f, "value", 0);
    alarmActive = Fields::Bool(f, "alarmActive", true);
    alarmReverse = Fields::Bool(f, "alarmReverse", false);
    NotCustomAddPosition = Fields::Vector(f, "NotCustomAddPosition", {});
    bgAlpha = Fields::Float(f, "bgAlpha", 0.6f);
    ClickSound = Fields::Text(f, "ClickSound");
}

void ActiveButtonClickSequence::RunSequence() {
    Action = TutorialAction::LobbyButtonClick;
    TutorialSequence::RunSequence();
    StartCoroutine(UpdateButton());
}

engine::Routine ActiveButtonClickSequence::UpdateButton() {
    // The wait stands in the loop's step expression, so each continue below still passes through
    // it. Moved to the end of the body, it would be skipped by those continues and the loop would
    // spin without ever giving up the frame.
    for (;; co_await engine::NextFrame{}) {
        const engine::Vector3 pos = TutorialFunc::GetAlarmPosition(alarmPosition, value);
        if (!alarmActive || !TutorialFunc::posCheck) continue;
        if (UITutorial* ui = ClickOverlay()) {
            ui->SetActiveTutorialAlarm(true, Alarm::Hand, pos, {0, alarmReverse ? 180.0f : 0.0f, 0}, {1, 1, 1}, "", {},
                                       static_cast<int32_t>(alarmPosition), NotCustomAddPosition, bgAlpha);
            TutorialFunc::AddLatestAlarmPos(Alarm::Hand, alarmPosition);
        }
        if (btn || btnOn) continue;
        btnOn = true;
        engine::GameObject* target = TutorialFunc::GetAlarmTransform(alarmPosition, value);
        engine::ui::UIButton* button = target ? target->GetComponent<engine::ui::UIButton>() : nullptr;
        // The target may be a container without a button of its own; the first button found below
        // it then serves.
        if (target && !button) {
            auto buttons = target->GetComponentsInChildren<engine::ui::UIButton>(false);
            if (!buttons.empty()) button = buttons.front();
        }
        if (!button) continue;
        btn = engine::Ref<engine::ui::UIButton>(button);
        // Copied before the list is cleared, as it is the only record of what the button did. If
        // the list held one handler A, saved_ now holds A and the button holds only the call to
        // ClickNext.
        saved_ = button->onClick;
        // The button can outlive this step, so the handler keeps a checked reference and does
        // nothing once the step is gone.
        engine::Ref<ActiveButtonClickSequence> self(this);
        button->onClick.clear();
        button->onClick.push_back([self] {
            if (ActiveButtonClickSequence* s = self.get()) s->ClickNext();
        });
    }
}

void ActiveButtonClickSequence::ClickNext() {
    StopAllCoroutines();
    if (alarmActive)
        if (UITutorial* ui = ClickOverlay())
            ui->SetActiveTutorialAlarm(false, Alarm::Hand, {}, {}, {1, 1, 1}, "", {}, -1, {}, 0.6f);
    // The button's own list comes back first and runs: the press is inside the button's click,
    // where a second press of it would be ignored.
    engine::ui::UIButton* button = btn.get();
    // The pointer was taken from btn beforehand because Restore empties btn. This was a real
    // press, hence pressedReal true.
    ClickStepSound(ClickSound, button, true);
    Restore();
    // Runs the handlers that Restore has just put back, so the press does what it would do outside
    // the tutorial. If the button is gone by now, AlarmClickNext performs the action instead.
    if (button)
        engine::ui::EventDelegate::Execute(button->onClick, button);
    else
        TutorialFunc::AlarmClickNext(alarmPosition, value);
    EndSequence();
}

// May be called twice, as ClickNext and OnStopSequence both use it. The first call empties btn, so
// the second finds no button and cannot overwrite the real list with the cleared saved_.
void ActiveButtonClickSequence::Restore() {
    if (engine::ui::UIButton* b = btn.get()) b->onClick = saved_;
    btn = {};
    saved_.clear();
}

// A step stopped before the tap still holds the button's list; without this the button would keep
// calling a finished step.
void ActiveButtonClickSequence::OnStopSequence() {
    Restore();
    TutorialSequence::OnStopSequence();
}

void MakeStoryButtonSequence::RunSequence() {
    Action = TutorialAction::StoryButton;
    TutorialSequence::RunSequence();
    isClick = false;
    // A missing screen, book or button all end up as a null button, so one check covers the three
    // cases.
    UIMode* mode = UIMode::GetInst();
    engine::GameObject* book = mode ? mode->storyMode.get() : nullptr;
    engine::ui::UIButton* button = book ? book->GetComponent<engine::ui::UIButton>() : nullptr;
    if (!button) {
        Debug::LogWarning("[MakeStoryButtonSequence] the adventure screen's story button is not open");
        // Without a button no click can finish the step, so the watchdog is started in place of
        // the wait for a tap.
        StartWatchdog(10.0f, "no story button");
        return;
    }
    btn = engine::Ref<engine::ui::UIButton>(button);
    saved_ = button->onClick;
    button->onClick.clear();
    engine::Ref<MakeStoryButtonSequence> self(this);
    button->onClick.push_back([self] {
        if (MakeStoryButtonSequence* s = self.get()) s->BtnStoryClick();
    });
    // The backdrop behind the book; the pointer stands on it.
    engine::GameObject* back = mode->obj_StoryModeBack.get();
    // The screen cannot be null here, since the button was found through it. The backdrop can be,
    // and then the hand points at the book itself.
    if (back) back->SetActive(true);
    if (UITutorial* ui = ClickOverlay())
        ui->SetActiveTutorialAlarm(true, Alarm::Hand, (back ? back : book)->transform()->position(), {}, {1, 1, 1}, "", {},
                                   static_cast<int32_t>(AlarmPosition::Custom), {}, 0.6f);
}

void MakeStoryButtonSequence::BtnStoryClick() {
    // A second tap would restart the opening and attach a second end callback.
    if (isClick) return;
    isClick = true;
    engine::ui::UIButton* button = btn.get();
    auto* figure = button ? button->GetComponentInChildren<engine::SkeletonAnimation>(true) : nullptr;
    engine::SkeletonAnimationState* state = figure ? figure->state() : nullptr;
    if (!state) {
        Debug::LogWarning("[MakeStoryButtonSequence] the story book has no figure to open");
        // With no figure there is no animation whose end could finish the step, so the watchdog
        // takes over; the missing "open" clip below is treated alike.
        StartWatchdog(kNoBookSeconds, "no book figure");
        return;
    }
    if (engine::GameObject* fx = ResourceLoader::LoadInst("direction", "fx_Book_Open")) {
        // The button is known to exist here, because the animation state was reached through it.
        // The burst is optional, and the book opens without it.
        fx->transform()->SetParent(button->transform(), false);
        fx->SetActive(true);
    }
    // Played once and not looped, so its completion marks the book as open and leads to
    // BtnStoryEnd.
    engine::TrackEntryPtr open = state->SetAnimation(0, "open", false);
    figure->AnimationName = "open";
    if (!open) {
        StartWatchdog(kNoBookSeconds, "no open clip");
        return;
    }
    engine::Ref<MakeStoryButtonSequence> self(this);
    open->Complete.push_back([self](engine::TrackEntry*) {
        if (MakeStoryButtonSequence* s = self.get()) s->BtnStoryEnd();
    });
    Debug::Log("[MakeStoryButtonSequence] the story book opens", DLogType::Log);
}

void MakeStoryButtonSequence::BtnStoryEnd() {
    // The step may have ended in another way while the book was still opening; a second
    // EndSequence must not follow.
    if (isEndSequence) return;
    // The book's own click (into the story) is given back with the step's end.
    Restore();
    EndSequence();
}

void MakeStoryButtonSequence::Restore() {
    // Does nothing when RunSequence found no button or the list was already given back, so the
    // button never receives an empty saved_ by a repeated call.
    if (engine::ui::UIButton* b = btn.get()) b->onClick = saved_;
    btn = {};
    saved_.clear();
}

void MakeStoryButtonSequence::OnStopSequence() {
    Restore();
    TutorialSequence::OnStopSequence();
}

void UnlockToggleSequence::Read(const SocketJSONObject& f) { unlockInven = Fields::Bool(f, "unlockInven", true); }

void UnlockToggleSequence::RunSequence() {
    Action = TutorialAction::Unlock;
    TutorialSequence::RunSequence();
    // With unlockInven false the step stays open on return; UnlockEmblem is the other routine of
    // this class that ends it.
    if (!unlockInven) return;
    UILeft* left = UILeft::GetInst();
    if (!left || !left->lock_Inven) {
        // Without the lobby's left menu there is nothing to present; holding the tutorial would
        // leave the player behind the overlay.
        Debug::LogWarning("[UnlockToggleSequence] the left menu's inventory lock is not open");
        EndSequence();
        return;
    }
    StartCoroutine(UnlockInven(left->lock_Inven));
}

// The reference is passed by value, so it stays valid across the wait. The lock is switched on
// first, so that there is something to open even if it was already hidden.
engine::Routine UnlockToggleSequence::UnlockInven(engine::Ref<engine::GameObject> lock) {
    UnlockShow(lock, true);
    UnlockEffect(lock.get());
    co_await engine::WaitForSeconds{kUnlockSeconds};
    UnlockShow(lock, false);
    EndSequence();
}

engine::Routine UnlockToggleSequence::UnlockEmblem(engine::Ref<engine::GameObject> lockEmblem,
                                                   engine::Ref<engine::GameObject> effectParent,
                                                   engine::Ref<engine::GameObject> unlockedEmblem) {
    // During the wait the locked emblem stands in for the unlocked one, and afterwards the two are
    // swapped. The effect has its own parent, so hiding the lock need not hide the effect.
    UnlockShow(unlockedEmblem, false);
    UnlockShow(lockEmblem, true);
    UnlockEffect(effectParent.get());
    co_await engine::WaitForSeconds{kUnlockSeconds};
    UnlockShow(lockEmblem, false);
    UnlockShow(unlockedEmblem, true);
    EndSequence();
}

// Matches the kind exactly, including case, and adds the component to the given object. Null means
// the kind is not one of these; a new step class in this family needs its line here.
TutorialSequence* AddClickStepOfKind(engine::GameObject& go, std::string_view kind) {
    if (kind == "ActiveButtonClickSequence") return go.AddComponent<ActiveButtonClickSequence>();
    if (kind == "MakeStoryButtonSequence") return go.AddComponent<MakeStoryButtonSequence>();
    if (kind == "ClickAnywhereSequence") return go.AddComponent<ClickAnywhereSequence>();
    if (kind == "ClickAnywhere2Sequence") return go.AddComponent<ClickAnywhere2Sequence>();
    if (kind == "LobbyButtonClickSequence") return go.AddComponent<LobbyButtonClickSequence>();
    if (kind == "UnlockToggleSequence") return go.AddComponent<UnlockToggleSequence>();
    return nullptr;
}

TOV_TUTORIAL_STEP_KINDS(&AddClickStepOfKind);

}  // namespace Tutorial
