// The device's back key, handled in one place once per frame.
//
// EscapeSender first gives a fixed list of special screens and scene states the chance to use
// the key, in a fixed order, and otherwise closes the registered EscapeReceiver with the highest
// positive depth (of equal depths the first registered). Each closable screen carries an
// EscapeReceiver on its object; the popup base registers it while the screen exists. With no
// receiver in the title, start-loading or lobby scene the key asks whether to quit.
//
// The special screens belong to later subsystems; they are reached through Neighbours, which
// their owners set. An unset hook reads as "not open" (or "did not use the key").
//
// One sender is enabled in every scene (the UI root carries it). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

class EscapeReceiver : public engine::MonoBehaviour {
public:
    // The highest positive depth is closed first; 0 or less is never chosen.
    int32_t nDepth = 0;
    // When the back key chooses this receiver, its object is destroyed at once.
    bool isDestory = true;

    void Start() override;
};

class EscapeSender : public engine::MonoBehaviour {
public:
    // Each hook answers true when it used the key (the handling then ends).
    struct Neighbours {
        // Start-loading scene
        std::function<bool()> clausePopupOpen;       // UIClausePopup is open
        std::function<bool()> languagePopupOpen;     // UILanguagePopup is open
        std::function<bool()> assetPopupButton;      // UIAssetPopup active: OnBtnClick
        std::function<bool()> languageScreenButton;  // UILanguage active: OnBtnClick
        std::function<bool()> clauseSkip;            // UIClause active: OnESCKeySkip
        // Tutorials
        std::function<bool()> tutorialGuideExit;  // UITutorial_Base open, exit button shown: OnClick_Exit
        std::function<bool()> skipNoticeCancel;   // UISkipNoticePopup open: OnClick_Cancel
        // UICutSceneGuidePopup or UIBmodeGuidePopup open: OnClick_Exit.
        std::function<bool()> tutorialGuides;
        // The summon screen's part of a tutorial (recommendation, unit detail, zoom, rating board).
        std::function<void()> tutorialGacha;
        std::function<bool()> tutorialOverlayActive;  // UITutorial active
        // Story scenes
        std::function<bool()> isPlayingCutScene;  // CFunc.IsPlayingCutScene
        std::function<bool()> cutSceneActive;     // UICutScene active
        std::function<bool()> storyLogExit;       // the story log is visible: its OnClick_Exit
        std::function<bool()> storySkip;          // VNSceneManager exists: SkipOnClick
        // Screens that keep the key to themselves
        std::function<bool()> slimeTowerOpen;          // UISlimeTowerPopup open
        std::function<bool()> eventOrSlotMachineOpen;  // UIEvent or UISlotMPopup open
        // The lobby's PvP matching panel exists and is active: ESCCancel unless it is matching.
        std::function<bool()> pvpMatchingPanel;
        // Title: UITitle active with its account panel active: AccountCloseBtn unless first login.
        std::function<bool()> titleAccountPanel;
        // Presentations and the inventory
        std::function<bool()> unitUpgradePresentationExists;   // UIUpGradeCh_Direction exists
        std::function<bool()> unitUpgradePresentationActive;   // UIUpGradeCh_Direction active
        std::function<bool()> skillUpgradePresentationExists;  // UIUpGradeSkill_Direction exists
        std::function<bool()> skillUpgradePresentationActive;  // UIUpGradeSkill_Direction active
        std::function<bool()> inventorySellModeExit;  // UIInventory active in sell mode: SellMode_OnClick
        // Battles
        std::function<bool()>
            battleResultExit;                // UIBattleResult active and no cut-scene screen: OnClick_Exit
        std::function<bool()> isBattleMode;  // CFunc.IsBattleMode
        // No battle descriptor, a real-time ready mode (whose option panel's direct exit it presses),
        // the first tutorial battle or a TutorialPvE battle.
        std::function<bool()> battleKeepsKey;
        // UIContentsLock open: its exit; else continue the battle from the pause screen or open it.
        std::function<void()> battlePause;
        std::function<bool()> battleLogHide;  // UIBattleLog active: hidden
        // Lobby
        std::function<bool()> lobbyGoodsInfoClose;   // UITop's goods panel active: ActiveGoodsInfo(false)
        std::function<bool()> lobbyBottomBarExists;  // UIDown exists
        // The object carries the level-up screen UILevelUp_PopUp.
        std::function<bool(engine::GameObject* obj)> isLevelUpScreen;
        // The back key went down in this frame. Unset: the toolkit's input.
        std::function<bool()> backKeyDown;
    };
    static Neighbours& neighbours();

    std::vector<engine::Ref<EscapeReceiver>> _listReceiver;
    engine::Ref<EscapeReceiver> m_SelectPenel;  // the receiver chosen in this frame

    // The enabled sender, or null.
    static EscapeSender* Inst();
    // Registration while a sender is enabled; without one nothing is remembered.
    static void AddReceiver(EscapeReceiver* recv);
    static void DeleteReceiver(EscapeReceiver* recv);

    void OnQuit();
    // Destroys every registered receiver's object at once.
    void ClearReceiver();
    void CheckLevelUp_Direction();
    void CheckUpGradeCh_Direction();
    void CheckUpGradeSkill_Direction();
    bool IsCheckDrag();
    bool CheckUIInventory();
    bool CheckUIEmblem_Popup() { return false; }

    // The back-key handling of one frame (what Update runs when the key went down).
    void HandleBackKey();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // What the further check operations reach; set by their owners.
    struct Checks {
        std::function<void()> levelUpReward;      // CheckLevelUp_Direction outside a tutorial
        std::function<void()> upGradeChClose;     // CheckUpGradeCh_Direction outside a tutorial
        std::function<void()> upGradeSkillClose;  // CheckUpGradeSkill_Direction outside a tutorial
        std::function<bool()> resetDraggedSlot;   // IsCheckDrag
    };
    static Checks& checks();

private:
    // The "ask whether to quit" answer: the quit question with OnQuit.
    void AskQuit();
    // The story scene's part of the handling while a tutorial runs or in a battle.
    void CutSceneKey();
    EscapeReceiver* ChooseReceiver() const;
};
