// Where units are placed: the contents popup lists every deck of the player, the unit popup the
// decks that hold one unit. Each row shows one deck's units, each with a remove button, and a move
// button to the deck's content. A removal sends the deck without that unit ("deck:save" with
// "callFrom"); the player's deck record changes with the server's reply only, so a refused removal
// leaves it whole. A removal that finds nothing sends nothing; a deck of slot mode 50 (the
// character story's own) is never sent and is refused with a message. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "enums/UiEnums.h"
#include "enums/BattleClientEnums.h"
#include "enums/UnitEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "state/UserDeckSlot.h"
#include "ui/framework/UIPopupBase.h"

// The display of a deck's slot mode: its name key, banner and user content (NoContents: none).
struct DeckContentInfo {
    std::string nameKey;
    std::string banner;
    EUtil::UserContents content = EUtil::UserContents::NoContents;
};
DeckContentInfo GetContentsInfoFromSlotMode(EUtil::BattleSlotMode mode, int32_t slot);

// The orders of the popups' deck lists: decks of other modes by their mode's rank (then mode and
// slot), saved teams by slot; the lists put the saved teams after the rest.
bool Compare(const qoDB::UserDeckSlot& a, const qoDB::UserDeckSlot& b);
bool CompareCommon(const qoDB::UserDeckSlot& a, const qoDB::UserDeckSlot& b);

// What a removal remembers until its reply: the deck (mode and slot) and the entry taken out.
struct PlaceInfoRemoval {
    EUtil::BattleSlotMode mode = EUtil::BattleSlotMode::None;
    int32_t slot = 0;
    std::shared_ptr<qoDB::UnitPosSlot> entry;
};

// What the two popups' rows share: the deck, its unit cards with their remove buttons and the move
// button. Each popup's row shows the deck's name and its own second figure.
class PlaceInfoRow : public engine::MonoBehaviour {
public:
    void SetInfo(std::shared_ptr<qoDB::UserDeckSlot> deck);
    // The row's fill: the move button at once, the unit cards and labels at the end of the frame.
    engine::Routine SetInfoDetail();
    void OnClick_UnitRemove(int32_t unitId);
    void OnClick_Move();

    engine::Ref<engine::GameObject> grid_Unit, btn_Move, btn_Move_Dis;
    std::shared_ptr<qoDB::UserDeckSlot> userDeckSlot;
    EUtil::UserContents userContents = EUtil::UserContents::NoContents;
    bool isContensOpen = false;

protected:
    // The deck's name (the content's, or a saved team's own) and the display it came from.
    virtual void ShowLabels(const std::string& name, const DeckContentInfo& shown) = 0;
    // Keeps the removal on the row's popup (when open) until the save's reply.
    virtual void RememberRemoval(const PlaceInfoRemoval& removal) = 0;
    virtual EUtil::SaveDeckAfterAction SaveAction() const = 0;
};

// Builds a row's shared parts (cards grid, move button and its disabled twin) on its root.
void BuildPlaceInfoRowParts(engine::GameObject& root, PlaceInfoRow& row);

class UIListItem_PlaceInfoChar;
class UIListItem_PlaceInfoContents;
class UIScrollView3;

class UIPlaceInfoContentsPopup : public UIPopupBase<UIPlaceInfoContentsPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIPlaceInfoContents"};
    void Initialize();
    void ErrorReset();
    void OnClick_Exit();
    void OnDisableAfter() override;
    // The row showing the deck at index, while it is in the list's pool.
    UIListItem_PlaceInfoContents* Row(int32_t index) const;

    // The decks scroll through a small pool of rows, each bound to the deck at its index.
    engine::Ref<UIScrollView3> scrollView_Place;
    std::vector<std::shared_ptr<qoDB::UserDeckSlot>> totalDeckSlot;
    std::optional<PlaceInfoRemoval> RemoveSlot;
};

class UIPlaceInfoCharPopup : public UIPopupBase<UIPlaceInfoCharPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIPlaceInfoChar"};
    void Initialize(int32_t unitId);
    void Reset();
    void ErrorReset();
    void OnClick_Exit();
    void OnDisableAfter() override;
    UIListItem_PlaceInfoChar* Row(int32_t index) const;

    engine::Ref<UIScrollView3> scrollView_DeckList;
    engine::Ref<engine::GameObject> label_Name, label_subName;
    // Where the unit's own card stands, beside its name.
    engine::Ref<engine::Transform> tr_CharListItem;
    std::vector<std::shared_ptr<qoDB::UserDeckSlot>> unitDecks;
    std::optional<PlaceInfoRemoval> RemoveSlot;
    int32_t _unitID = 0;
};

// The deck-save replies of the popups (after-save actions UIPlaceInfoChar and UIPlaceInfoContents).
void PlaceInfoSaved(EUtil::SaveDeckAfterAction action);
void PlaceInfoSaveRefused(EUtil::SaveDeckAfterAction action);
