// A tutorial group: the root of a tutorial's template, whose child objects each carry one step.
// The group runs its steps strictly one after another; a step ends itself (EndSequence) or an
// outside event addressed to its action tag ends it, and the group runs the next. Past the last
// step the tutorial ends through the controller. Templates are data: a JSON tree of step objects
// (a text asset "<Prefab>.prefab" of the "storyprefab" bundles), each entry naming its kind;
// entries marked inactive are added only by a branch step. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/SocketJSONObject.h"
#include "enums/UiEnums.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "tutorial/TutorialTypes.h"

namespace Tutorial {

class TutorialGroup;

struct TutorialSkipPopupInfo {
    enum class SkipPopupType : int32_t { CommonPopup = 0, SkipNoticePopup = 1 };
    struct TextInfo {
        std::string text;
        engine::Vector3 labelPosition;
    };
    SkipPopupType skipPopupType = SkipPopupType::CommonPopup;
    std::string titleTip = "defaultTtileText";
    std::string skipText = "defaultSkipText";
    std::string imagePath;
    std::vector<TextInfo> textInfos;
    static TutorialSkipPopupInfo Read(const SocketJSONObject& fields);
};

class TutorialSequence : public engine::MonoBehaviour {
public:
    TutorialAction Action = TutorialAction::AlarmActive;
    std::string Key;
    bool EnableSkip = false;
    std::string TutorialSkipKey;
    std::string TutorialSkipDetailKey;
    bool isEndSequence = false;
    engine::Ref<TutorialGroup> group;

    // The kind, as the template names it.
    virtual std::string_view Kind() const = 0;
    // Reads the kind's own template fields (the common ones are read by the group).
    virtual void Read(const SocketJSONObject& fields) { (void)fields; }

    virtual void RunSequence();
    virtual void OnEndSequence() {}
    virtual void OnStopSequence();
    virtual void OnInitSequence() { isEndSequence = false; }
    // A lobby-button click step's target (an AlarmPosition); none for any other kind.
    virtual std::optional<int32_t> LobbyButtonTarget() const { return std::nullopt; }
    // A touch on the guide dialogue box's "next" button: the dialogue steps take it (the guide's
    // and the simple box's, which lives above this floor); any other kind lets it pass.
    virtual void OnClickNext() {}
    // A presentation the step opened was destroyed: the step that waits for it (the spell
    // symbol's) moves on; any other kind lets it pass.
    virtual void OnPresentationClosed() {}
    // The step ends itself: the group moves on when this step is current with the same tag.
    void EndSequence();

    TutorialGroup* Group();

protected:
    // Ends the step after `seconds` of game time unless it has ended by then, logging why.
    void StartWatchdog(float seconds, std::string why);

private:
    engine::Routine Watchdog(float seconds, std::string why);
};

class TutorialGroup : public engine::MonoBehaviour {
public:
    enum class EndKind : int32_t { TutorialEnd = 0, NextTutorial = 1 };

    std::vector<engine::Ref<TutorialSequence>> sequences;
    std::vector<WaitAction> waitActions;
    int32_t currentIndex = -1;
    std::optional<TutorialSkipPopupInfo> SkipPopupInfo;
    EndKind TutorialEndAction = EndKind::NextTutorial;
    int32_t NextTutorialId = 0;
    EUtil::TutorialType TutorialType = EUtil::TutorialType::ECT;
    EUtil::TutorialSubCustomCheck TutorialSubCustomCheck = EUtil::TutorialSubCustomCheck::None;
    int32_t SubCustomCheckParam = 0;
    int32_t TutorialID = 0;

    TutorialSequence* CurrentSequence() const;
    void Init(int32_t index);
    void NextSequence();
    void NextSequence(TutorialAction action);
    void EndAction();
    void SkipTutorial();
    void SkipTutorial(const std::string& skipKey);
    void JumpSkipPointSequence();
    void Restart(int32_t index) { Init(index); }
    void OnPress(engine::GameObject* sender, bool bPress);
    void OnClick(engine::GameObject* sender);
    void AddSequence(TutorialSequence* sequence, int32_t insertIndex);
    void NextWaitSequence(WaitAction action);
};

// A group that names a unit: while its unit level-up or equipment tutorial runs, the unit list
// puts that unit first. A template with "FindTargetId" makes one.
class TutorialGroup_FindTarget : public TutorialGroup {
public:
    int32_t FindTargetId = 0;
};

// A step of an unknown kind: it logs and ends when it runs, so a template cannot stall on it.
class UnknownSequence : public TutorialSequence {
public:
    std::string kind;
    std::string_view Kind() const override { return kind; }
    void RunSequence() override;
};

namespace Templates {
// Builds the group of a template text under `parent`; nullptr (logged) when it cannot be read.
TutorialGroup* Build(std::string_view text, const std::string& name, engine::Transform* parent);
// Loads the template "<prefab>" of the "storyprefab" category and builds it.
TutorialGroup* Instantiate(const std::string& prefab, engine::Transform* parent);
// Reads one step entry (and its children) under `parent`.
void ReadSteps(const SocketJSONObject::Ptr& list, engine::Transform* parent);
}  // namespace Templates

// The step kinds of a template entry (tutorial/TutorialSteps), or nullptr for an unknown kind.
TutorialSequence* AddStepOfKind(engine::GameObject& go, std::string_view kind);
// The popup and dialogue-box kinds (tutorial/TutorialPopups), or nullptr.
TutorialSequence* AddPopupStepOfKind(engine::GameObject& go, std::string_view kind);

// The kinds of the steps that open and point at the screens sit with the screens and register
// their lookup in their own file (TOV_TUTORIAL_STEP_KINDS); AddStepOfKind asks them after its
// own. False (and an error line) for a lookup registered twice.
using StepKindLookup = TutorialSequence* (*)(engine::GameObject& go, std::string_view kind);
bool RegisterStepKinds(StepKindLookup lookup);

// Template field readers shared by the step kinds.
namespace Fields {
std::string Text(const SocketJSONObject& f, std::string_view name, std::string fallback = {});
float Float(const SocketJSONObject& f, std::string_view name, float fallback);
bool Bool(const SocketJSONObject& f, std::string_view name, bool fallback);
int32_t Int(const SocketJSONObject& f, std::string_view name, int32_t fallback);
engine::Vector3 Vector(const SocketJSONObject& f, std::string_view name, engine::Vector3 fallback);
// A colour as [r, g, b, a] of 0..1; missing parts keep the fallback's.
engine::Color Colour(const SocketJSONObject& f, std::string_view name, engine::Color fallback);
}  // namespace Fields

}  // namespace Tutorial

#define TOV_TUTORIAL_STEP_CONCAT2(a, b) a##b
#define TOV_TUTORIAL_STEP_CONCAT(a, b) TOV_TUTORIAL_STEP_CONCAT2(a, b)
// Registers a file's step kind lookup; write at namespace scope in its source file.
#define TOV_TUTORIAL_STEP_KINDS(lookup)                                                              \
    [[maybe_unused]] static const bool TOV_TUTORIAL_STEP_CONCAT(tovTutorialSteps_, __COUNTER__) = \
        ::Tutorial::RegisterStepKinds(lookup)
