// Saved teams: the eight common decks (slot mode Common, slots 0-7) kept as a library. The list
// of teams (UISelectTeamPopup) opens one for editing; the chooser (UISelectDeckPopup) picks one
// for the formation screen's import or export; a row (UIListItem_Deck) shows one team; the
// rename popup (UITeamnameChangePopup) renames one. Every change is one "deck:save"; a rename
// shows the new name only once the server has taken it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "enums/UnitEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "state/UserDeckSlot.h"
#include "ui/framework/UIPopupBase.h"

class UIListItem_Deck : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kTemplate = "listitem/ListItem_Deck";
    enum class Action : int32_t { GoToFormationEdit = 0, SelectDeckPopup_Select = 1, SelectDeckPopup_Export = 2 };

    void Initialize(std::shared_ptr<qoDB::UserDeckSlot> deck, int32_t slotNumber, bool rename, bool selected,
                    Action action);
    // The export preview: the deck to export under the row team's identity (or a new name).
    void TempInitialize(const qoDB::UserDeckSlot& deck);
    void ResetSlot();
    void SetSelected(bool selected);
    void OnClick_BattleModeA();
    void OnClick_BattleModeB();
    void OnClick_EditName();
    void OnClick_Select();
    void ShowPower();

    std::shared_ptr<qoDB::UserDeckSlot> Slot() const { return _slot; }
    int32_t SelectIndex() const { return _index; }
    std::string TeamName() const;
    std::string PowerText() const;

    engine::Ref<engine::GameObject> label_TeamName, label_PowerPoint, obj_Select, obj_NowDeck, obj_EditName,
        obj_EditNameDis, grid_Chs;
    // The team's symbol icon (symbol 1000001's for a team without one); hidden on an empty slot.
    engine::Ref<engine::ui::UITexture> tex_Symbol;
    // The battle mode whose power the row shows: the turn battle's toggle, then the real-time one's.
    std::vector<engine::Ref<engine::ui::UIToggle>> toggle_BattleMode;
    // Each row's two toggles are a group of their own: this base plus the row's slot number.
    int32_t toggleGroupStatNum = 300;

private:
    std::shared_ptr<qoDB::UserDeckSlot> _slot;
    std::shared_ptr<qoDB::UserDeckSlot> tmpSlot;
    bool hasTmp = false;
    int32_t _index = 0;
    Action _action = Action::GoToFormationEdit;
    qoDB::BattleMode currentBattleMode = qoDB::BattleMode::Turn;
};

namespace CFunc {
// The eight common slots by slot number, each the saved team or none.
std::vector<std::shared_ptr<qoDB::UserDeckSlot>> GetMyCommonSlots();
}  // namespace CFunc

class UISelectTeamPopup : public UIPopupBase<UISelectTeamPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UISelectTeamPopup"};
    static void InitUI();
    void Initialize();
    // Nothing calls it: a new request while the list is open goes through Initialize.
    void ReInitialize() { Initialize(); }
    void OnClick_Exit() { SetActive(false); }
    void OnNameChange(const qoDB::UserDeckSlot& deck);
    UIListItem_Deck* Row(int32_t index) const;

    engine::Ref<engine::GameObject> grid_Decks;
    std::vector<std::shared_ptr<qoDB::UserDeckSlot>> MySlots;

protected:
    // The unit management hub under the list shows its dots again.
    void OnDisableAfter() override;
};

class UISelectDeckPopup : public UIPopupBase<UISelectDeckPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UISelectDeckPopup"};
    void InitLoadTeam();
    void InitExportTeam(const qoDB::UserDeckSlot& deck);
    void OnSelectLoad(UIListItem_Deck* row);
    void OnSelectExport(UIListItem_Deck* row);
    void OnClick_Confirm();
    void OnClick_Cancel() { SetActive(false); }
    void OnClick_Exit() { SetActive(false); }
    UIListItem_Deck* Row(int32_t index) const;

    engine::Ref<engine::GameObject> grid_Decks;
    bool isExport = false;
    engine::Ref<engine::GameObject> selectIndex;  // the selected row's object, or none
    std::vector<std::shared_ptr<qoDB::UserDeckSlot>> MySlots;
    std::shared_ptr<qoDB::UserDeckSlot> tmpSlot;

private:
    void Initialized();
    void Import(const std::shared_ptr<qoDB::UserDeckSlot>& team);
};

class UITeamnameChangePopup : public UIPopupBase<UITeamnameChangePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UITeamnameChangePopup"};
    static void InitUI(std::shared_ptr<qoDB::UserDeckSlot> deck);
    // Sends the team under the typed name; the team keeps its name until the reply takes it.
    void OnClick_Change();
    void OnClick_Cancel() { SetActive(false); }
    void OnClick_Exit() { SetActive(false); }

    engine::Ref<engine::GameObject> input_Teamname;
    std::shared_ptr<qoDB::UserDeckSlot> deck;
};
