// PopupManager: a component of the Managers object that keeps the list of open screens (each
// screen registers itself while it exists), answers whether one of them covers the whole lobby,
// hides, re-shows or destroys them all at once, and works off a small queue of lobby-entry
// popups keyed by EUtil::PopupType.
//
// The manager does not own the screens: the scene graph does, and each screen leaves the list
// when it is destroyed. Entries are weak handles, so a screen already gone is skipped.
//
// Screens find the manager through Live(): the manager on the Managers object, from its Awake
// to its destruction. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "enums/UiEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class UIPopupBase_;

class PopupManager : public engine::MonoBehaviour {
public:
    struct PopInfo {
        EUtil::PopupType pType = EUtil::PopupType::None;
        bool IsBeforeOpen = false;  // counts as opened already: skipped
        int32_t nDayCnt = 0;
        int32_t value = 0;
    };

    struct MissionPopupInfo {
        int32_t index = 0;
        std::string Title;
        int32_t progressCount = 0;
        int32_t TotalCount = 0;
    };

    // The lobby screens the queue's entries lead to; set by their owners. Unset: nothing happens.
    struct Neighbours {
        std::function<void()> beginnerMission;  // UILeft.BeginnerMission_OnClick, when UILeft exists
        // UIMode.ArenaMode_OnClick(isTraining) when UIMode exists; also clears CFunc.IsGoToPvP.
        std::function<void(bool isTraining)> arenaMode;
        std::function<void()> replay;  // UILeft.ReplayOnClick, when UILeft exists
        // CFunc.GotoFormationTapType = tapType, then UIDown.FormationOnClick when UIDown exists.
        std::function<void(int32_t tapType)> formation;
        std::function<void()> inventory;      // UILeft.InventoryOnClick, when UILeft exists
        std::function<void()> gacha;          // UIDown.GachaOnClick, when UIDown exists
        std::function<void()> goToFormation;  // UILobby.OnClickTestStart on the lobby HUD
    };
    static Neighbours& neighbours();

    // GotoFormationTapType values the Lose entry passes.
    static constexpr int32_t kTapCH = 2;
    static constexpr int32_t kTapEMBLEM = 4;

    // The manager of the Managers object, or null.
    static PopupManager* Live();

    // ---- Open-screen list -----------------------------------------------------------------------
    std::vector<engine::Ref<UIPopupBase_>> activePopupList;
    bool IsMissionCompletePopup = false;
    // Between Initialize and Delete.
    std::optional<std::vector<MissionPopupInfo>> MissionPopupInfos;
    std::optional<std::vector<std::shared_ptr<PopInfo>>> PopupInfos;

    void AddPopup(UIPopupBase_* b);
    void RemovePopup(UIPopupBase_* b);
    void DestroyAllPopup();
    void HideAllPopup();
    void HideAllPopupReShow();
    void AllPopupDeleteBeforeContents();
    bool IsCheckFullScreenPopup();

    // ---- Lobby-entry queue ------------------------------------------------------------------------
    void Initialize();
    void Delete();
    void ClearInfos();
    std::shared_ptr<PopInfo> IsContain(EUtil::PopupType p);
    void AddInfo(EUtil::PopupType type, int32_t value);
    void SetPopupInfo(EUtil::PopupType type);
    void SetIsBeforeOpen(EUtil::PopupType pTyp, bool b);
    bool IsToOpenPopup();
    void PopupOpen(bool isBtnClick);
    void PopupClose(EUtil::PopupType pType, bool isBtnClick);
    void OnSubStoryRePlay_Close();

    void Awake() override;
    void OnDestroy() override;

private:
    // Live entries in list order, taken before a bulk operation so that hooks it triggers
    // cannot disturb the walk.
    std::vector<UIPopupBase_*> LiveEntries() const;
};
