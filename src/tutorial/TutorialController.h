// The tutorial controller: decides when a tutorial starts (its table row's start option, checked
// at lobby set-up, at a tutorial's end, when a content opens, on a dungeon battle's result),
// runs one tutorial group at a time under the overlay, answers the game's questions about it,
// takes the game events its steps wait for, and chains each tutorial to the next. Finished
// tutorials are saved on the game server ("game:savetuto") and come back in the login's
// completed list. One long-lived object; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "enums/UiEnums.h"
#include "data/UserDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "state/TutorialState.h"
#include "tutorial/TutorialGroup.h"

class LobbyTutorialEvent;

namespace Tutorial {

class TutorialController : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kObjectName = "TutorialController";

    engine::Ref<TutorialGroup> CurrentTutorialGroup;
    std::optional<TutorialSequenceData> CurrentTutorialData;
    std::shared_ptr<LobbyTutorialEvent> LobbyTutorialEvent_;
    // Deferred saves after the next story battle: tutorial id -> when.
    std::map<int32_t, EUtil::TutorialSaveOption> SaveTutorialSequence;
    bool isLobbyTutorialReady = false;

    // The controller, made on first use; Existing() makes none.
    static TutorialController* Inst();
    static TutorialController* Existing();
    // The running tutorial's group, or nullptr.
    static TutorialGroup* RunningGroup();

    // ---- the game's questions ----
    static bool IsTutorial();
    static bool IsTutorial_Type(EUtil::TutorialType type);
    static bool IsFreeTutorial();
    static bool IsLockTutorial() { return IsTutorial() && !IsFreeTutorial(); }
    static bool IsActTutorial();
    static bool IsTutorialId(int32_t id);
    static bool IsSubCustomCheck(EUtil::TutorialSubCustomCheck value);
    static bool IsConditionTutoDirectStartFromStartCondition(EUtil::TutorialStartCondition condition);
    // The running step is a lobby-button click on the go-to-lobby button, or a simple popup step
    // (for the back key).
    static bool IsBtnEndGameSequence();
    static bool IsSimplePopupSequence();
    // The open formation screen's guide pointer is drawn again.
    static void UpdateGuideHand();
    // A game event for the running group (nothing when none runs).
    static void NextWaitSequence(WaitAction action);

    // ---- start checks ----
    static bool CheckTutorialStart(int32_t lastTutorialId, int32_t lastClear, EUtil::TutorialStartOption option);
    static bool CheckConditionTutorialStart(int32_t param, EUtil::TutorialStartCondition condition);
    // A battle's result screen: a battle with a start descriptor (its AI id) looks for the
    // tutorial its win or loss starts; then a story battle sends its deferred saves.
    static void BattleResultCheck(bool storyBattle, bool won, bool lost, std::optional<int32_t> aiId);
    // A content screen has opened: its content-enter tutorial, if any, starts.
    static bool ContentEntered(EUtil::UserContents content) {
        return CheckConditionTutorialStart(static_cast<int32_t>(content), EUtil::TutorialStartCondition::ContentsEnter);
    }
    // A member enters the guild hub: a running tutorial ends there, the guild is no place for it.
    static void GuildEntered() {
        if (TutorialController* c = IsTutorial() ? Existing() : nullptr) c->TutorialEnd(false);
    }
    // The lobby's entry check: the stage-driven tutorials, else a content-enter one at the next
    // stage. Answers whether the lobby queue re-adds its deferred steps (not after a content one).
    static bool LobbyEntryCheck();

    bool IsContainTutorial(int32_t id) const;
    // Starts a row's tutorial. A start while a tutorial runs is refused (logged).
    bool TutorialStart(const TutorialSequenceData& row);
    // Starts a group template by name, without a row (the development commands).
    bool TutorialStart(const std::string& prefab);
    void TutorialSkip(const std::string& key);
    void TutorialEnd(bool toTitle);
    bool CheckNextTutorial();
    void OnClick(engine::GameObject* sender);
    void OnPress(engine::GameObject* sender, bool pressed);
    // The scene-change picture of the running tutorial; -1 for none.
    int32_t GetLoadingImageIndex() const;
    // The story battle's result: the deferred saves whose option matches are sent, one at a time
    // (each reply sends the next), so that every reply records its own tutorial.
    void SaveDeferred(bool won, bool lost);
    // A save reply has arrived: the next deferred save goes out.
    void OnSaveReply();
    std::vector<int32_t> pendingSaves;
    // The data reset before the title: the tutorial ends and its lobby step is forgotten.
    void ResetForTitle();

    void OnDestroy() override;

private:
    bool StartGroup(const std::string& prefab, bool closePopups);
    // A row whose template is missing or refused: logged, counted done and saved, and the checks
    // and the lobby's queue go on as after its end.
    void PassOver(const TutorialSequenceData& row);
};

// Sets the hooks through which the rest of the client reaches the tutorial.
void WireHooks();
// The back key's part of them: the skip notice, the guides, the page book and the summon screen.
void WireBackKey();

}  // namespace Tutorial
