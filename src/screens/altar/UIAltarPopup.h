// The altar hub (UIAltarMain: the unit altar, spell altar and workshop tiles) and the unit altar
// (UIAltarPopup), whose four tabs turn surplus unit pieces and grown units into other goods:
// change (copies of 20 pieces into items), synthesis (a main unit and material copies into a unit
// of the next rarity), extraction (a grown unit back into pieces and materials) and alchemy (high
// rarity pieces into almighty pieces). Each action checks its cost, sends one altar request and
// keeps the screen busy until its reply's presentation rebuilds the tab; a refused reply clears
// the busy state ("UIAltarPopup.RecvRefused"). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "screens/altar/AltarRules.h"
#include "ui/framework/UIPopupBase.h"

namespace engine {
class Renderer;
}
namespace engine::ui {
class UILabel;
}
namespace qoDB {
class InGameReward;
class Unitinfo;
}  // namespace qoDB
class AltarCircleUnitComponent;
struct UnitMetaData;
class UIListItem_Ch_S_Middle;
class UIListItem_Dailydungeon;
class UnitInfoPressCom;

class UIAltarMain : public UIPopupBase<UIAltarMain> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIAltarMain"};

    std::vector<engine::Ref<UIListItem_Dailydungeon>> ListItems;

    // Opens the hub (the lobby's altar button and the altar jumps).
    static void Open();
    void Initialize();
    UIListItem_Dailydungeon* GetListItem(EUtil::UserContents contents) const;
    void OnClick_Exit();

protected:
    void OnStartAfter() override;
    void OnDisableAfter() override;
};

class UIAltarPopup : public UIPopupBase<UIAltarPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIAltar"};

    enum class ToggleUIType : int32_t { Disassemble = 0, Synthetic = 1, Extraction = 2, Alchemy = 3 };
    using Unit = std::shared_ptr<qoDB::Unitinfo>;
    using Rewards = std::vector<std::shared_ptr<qoDB::InGameReward>>;

    static constexpr int32_t PIECE_COUNT = AltarRules::kPieceCount;
    static constexpr int32_t kChangeSlots = 10;
    static constexpr int32_t kAlchemySlots = 5;
    static constexpr int32_t kSyntheticSlots = 5;

    // Template objects.
    engine::Ref<engine::ui::UIScrollView> scrollView_List;
    engine::Ref<engine::GameObject> grid_List, obj_EmptyLabel, gChangeBtn, gAlchemyBtn, Toggle_Disassemble,
        Toggle_Alchemy, btn_Change, btn_Change_Dis, vfx_Change, btn_Synthetic, btn_Synthetic_Dis, obj_SyntheticMain, vfx_Synthetic, vfx_SyntheticFail, vfx_Syntetic_NoResult,
        btn_Extraction, btn_Extraction_Dis, vfx_Extraction, btn_Alchemy, btn_Alchemy_Dis, vfx_Alchemy, pages[4];
    engine::Ref<engine::ui::UILabel> label_ChangeResultNum, label_ChangeListNum, label_BtnPrice,
        label_Extraction_BtnPrice, label_Extraction_BtnPrice_Dis, label_ExtractionCharName, label_ExtractionCharLevel, label_ExtractionListNum, label_AlmightyPieceNum, label_Currency1, label_Currency2,
        label_Currency3, label_Currency4;
    // The icons beside the figures: the currency bar's four, the prices' currencies, the change's
    // result item and the almighty piece.
    engine::Ref<engine::ui::UISprite> spr_Currency1, spr_Currency2, spr_Currency3, spr_Currency4, spr_SyntheticPrice,
        spr_ExtractionPrice, spr_ExtractionPrice_Dis, spr_ChangeResult, spr_AlmightyPiece;
    // The synthesis tab's count of candidates against the units held, and what a synthesis
    // gives: a unit, or almighty pieces.
    engine::Ref<engine::ui::UILabel> label_SyntheticListNum;
    engine::Ref<engine::GameObject> obj_ResultType_Unit, obj_ResultType_AlmightyPiece2;
    // The magic circles' slots of the change and alchemy tabs.
    std::vector<engine::Ref<AltarCircleUnitComponent>> changeSlots, alchemySlots;
    // The extraction's result block (shown with a chosen unit) and the grid of its reward rows.
    engine::Ref<engine::GameObject> obj_ExtractionResultInfo, grid_ExtractionResult;
    // The chosen unit's info block: name, level, rarity, grade gauge and job picture.
    engine::Ref<engine::GameObject> obj_ChInfo, rarity_ExtractionRarity;
    engine::Ref<engine::ui::UISprite> spr_ExtractionCharGrade, spr_ExtractionCharJob;
    // The chosen unit's skeletal model: its anchor, the model and the hint shown without a unit;
    // the model's renderers while the extraction fades it.
    engine::Ref<engine::GameObject> tr_ExtractionSpinePos, meshSpine, obj_ExtractionSpineLabel;
    std::vector<engine::Ref<engine::Renderer>> Extract_mR;
    // The synthesis circle: the main unit's slot, the material slots and the result preview.
    engine::Ref<AltarCircleUnitComponent> syntheticMainSlot;
    std::vector<engine::Ref<AltarCircleUnitComponent>> syntheticSlots;
    engine::Ref<engine::GameObject> tr_ListItemSynteticMain;
    // The synthesis main slot's node, where the tutorial points at the main unit.
    engine::Ref<engine::GameObject> tr_TutoSyntheticMainUnitPos;
    // Where the tutorial points at the synthesis result: the result preview's node.
    engine::GameObject* tr_TutoSyntheticResultPos() const { return tr_ListItemSynteticMain.get(); }
    engine::Ref<UIListItem_Ch_S_Middle> syntheticPreview;
    engine::Ref<engine::GameObject> btn_SyntheticAutoAdd, btn_SyntheticAutoAdd_Dis, btn_SyntheticProbability;
    // The unit shown while a card is held, and whether it is filled.
    engine::Ref<UnitInfoPressCom> altarUnitInfoCom;
    bool isInfoComOpen = false;
    // The presentation waits, in seconds.
    float circleEffetFirst = 0.3f, circleEffetSecond = 0.3f, circleEffetEndWait_Synthetic = 0.3f,
          alchemyEffectTime = 0.3f, colorChangeValue = 0.1f;

    // The tab bar: each tab's type, its toggle and where a tutorial points for it.
    struct MainToggle {
        ToggleUIType type;
        engine::Ref<engine::GameObject> toggle, tutoPos;
    };
    std::vector<MainToggle> toggles;
    // The toggle of the first tab of that type, else of the first tab.
    engine::GameObject* GetToggleFromType(ToggleUIType type) const;
    engine::GameObject* GetToggleBtnTutoTransform(ToggleUIType type) const;

    // State.
    ToggleUIType toggleUIType = ToggleUIType::Synthetic;
    std::vector<int32_t> dispatchUnits;
    std::vector<Unit> currentUnitList;
    AltarRules::CopySelection<qoDB::Unitinfo> selectUnitList;
    Unit syntheticMainUnit;
    int32_t syntheticSubAmount = 0, syntheticGold = 0;
    EUtil::Rarity syntheticSuccessRarity = EUtil::Rarity::None;
    Unit extractionUnit;
    std::optional<int32_t> extractionGem;  // none: the price key is missing and extraction is off
    // Synthesis candidates with a main unit set (materials) and without one (every unit).
    AltarRules::AutoEntries curAutoUnitTuples, allAutoUnitTuples;
    std::vector<AltarRules::AlchemyPick> alchemyTuples;
    EUtil::Rarity alchemyRarity = EUtil::Rarity::Legend;
    int32_t alchemyQuantity = 3;
    bool isChangeCaution = false, isExtractionCaution = false;
    // The list's length on each tab at its last build (-1: not built yet); a new length scrolls
    // the list back to its start, the same length keeps where the player had scrolled to.
    int32_t changeUnitCount = -1, syntheticUnitCount = -1, extractionUnitCount = -1;
    // The tab the one list was last built for: the tabs share it, so another tab starts at the top.
    std::optional<ToggleUIType> listBuiltTab;
    bool isPacket = false;
    engine::Coroutine currentProc;
    // The units a tutorial fixes: -1 and none when no tutorial runs.
    int32_t tutoSyntheticMainId = -1;
    std::vector<int32_t> tutoSyntheticmaterialId, tutoAlchemyMaterialIds;
    // A tutorial's unit-set step: the units are kept and the tutorial told (AltarUnitSet).
    void SetTutoSyntheticUnitSet(int32_t mainId, const std::vector<int32_t>& materials);
    void SetTutoAlchemyUnitSet(const std::vector<int32_t>& materials);
    // The tutorial's tabs: its fixed units listed and placed, its free button (the anchors the
    // click steps press), its replies' presentations and the finish that tells the tutorial.
    engine::Ref<engine::GameObject> tr_SyntheticBtnPos, tr_AlchemyBtnPos;
    bool IsTutoSynthetic() const;
    bool IsTutoAlchemy() const;
    void TutorialSyntheticScrollView();
    void TutorialSyntheticCircleUI();
    void TutorialSyntheticPacket();
    void RecvSynthetic_Tutorial(const Rewards& rewards, bool notError);
    void SyntheticEffect_TutoFin();
    void TutorialAlchemyScrollView();
    void TutorialAlchemyPacket();
    void RecvAlchemy_Tutorial(const Rewards& rewards, bool notError);
    void AlchemyEffect_TutoFin();

    // Opens the screen with the units out on a dispatch, on a tab (the "dispatch:units" reply).
    static void Open(const std::vector<int32_t>& units, int32_t toggleType);
    // The "dispatch:units" reply opens this screen (set at start; tests set it again).
    static void WireHooks();
    void Initialize(std::vector<int32_t> _dispatchUnits, ToggleUIType toggleType);
    void SetToggleChange(ToggleUIType toggleType);
    // The change and alchemy tabs' toggles, or their lock buttons while their content is locked.
    void SetTabLocks();
    void SetToggleUI();
    ToggleUIType CurrentToggleUI() const { return toggleUIType; }
    bool IsNextActionPoissible() const { return currentProc.done() && !isPacket; }
    static ToggleUIType ToggleTypeOfName(const std::string& name);

    // The list and its rules.
    void SetScrollViewUpdateItem();
    // One list card's marks for the current tab: pieces left, selection, level, grade, dispatch
    // and deck marks, and the remove button.
    void OnItemUpdate_(UIListItem_Ch_S_Middle& card);
    void Click_AltarListItemCheck(const Unit& unit);
    void SelectListUnit(const Unit& unit);
    void RemoveSelectUnit(const Unit& unit, bool isMainSyntheticUnit);
    bool IsSelectUnit(int32_t unitID) const;
    // The pieces a listed unit shows on the current tab.
    int32_t ShownPieces(const qoDB::Unitinfo& unit) const;
    void UpdateAlchemyPieceSelect(const Unit& unit, int32_t selectCount);
    // The slots show the selection.
    void UpdateChangeCircleUI();
    // The slots in the order chosen, the almighty count and the rows' pieces left.
    void UpdateAlchemyUI();
    int32_t alchemyTotalCount() const;
    void UpdateCurrency();
    // The icons beside the figures, from the item tables.
    void SetFigureIcons();
    void SetAlmightyPieceIcon();

    // Buttons.
    void OnClick_MainToggle(engine::GameObject* toggle);
    void OnClick_LockChange();
    void OnClick_LockAlchemy();
    // Each tab's placement info: the decks whose units the altar leaves out.
    void OnClick_ChangeInfo();
    void OnClick_SyntheticInfo();
    void OnClick_ExtractioInfo();
    // What an almighty piece is (the legend one).
    void OnClick_AchemyAchieve();
    void OnClick_AltarListItemRemove(const Unit& unit);
    void OnClick_Change();
    void OnClick_Change_Dis();
    void OnClick_Synthetic();
    void OnClick_Synthetic_Dis();
    void OnClick_Extraction();
    void OnClick_Extraction_Dis();
    void OnClick_Alchemy();
    void OnClick_Alchemy_Dis();
    void AlchemyOk();
    void OnClick_SyntheticAutoAdd();
    void OnClick_SyntheticAutoAdd_Dis();
    void OnClick_SyntheticProbability();
    // Press-and-hold on any card of the screen.
    void ListItem_PressCallBack(const Unit& unit);
    void ListItem_ReleaseCallBack();
    void OnClick_Dispatch();
    void OnClick_Exit();

    // Replies.
    void RecvChange(const Rewards& rewards);
    void RecvSynthetic(const Rewards& rewards, bool isItem = false);
    void RecvExtract(const Rewards& rewards);
    void RecvAlchemy(Rewards rewards);
    void RecvRefused();

    // The change result: the items the chosen copies give.
    int64_t ChangeResultCount() const;
    const std::vector<Unit>& ListedUnits() const { return currentUnitList; }

protected:
    void OnStartAfter() override;
    void OnDisableAfter() override;

private:
    void InitChangeUI();
    void InitSyntheticUI();
    void InitExtractionUI();
    void ClearExtraction();
    // The faded model's renderers take their black back and are forgotten.
    void ClearExtractionMetrial();
    void UpdateSyntheticMainUnitScrollView();
    void UpdateAlchmeyScrollView();
    void OpenPlaceInfo();
    void InitAlchemyUI();
    void UpdateSyntheticCircleUI();
    void ClearSyntheticCircle();
    void UpdateExtractionUI();
    void SetExtractionResult(const UnitMetaData& row);
    void SetAlchemyState();

    void SyntheticSelectMainUnit(const Unit& unit);
    void RemoveSyntheticMainUnit();
    void SyntheticAutoAddCalc(const AltarRules::AutoEntries& entries, int32_t needAuto);
    void UpdateSyntheticCandidates();
    void SortList();
    void BuildList();
    void Ask(const char* key, std::function<void()> yes);
    void Toast(const char* key) const;
    // The reward popup over the altar; its closing rebuilds the tab.
    void ShowRewardsThenRebuild(const Rewards& rewards);
    engine::Routine PresentSynthetic(Rewards rewards, bool isItem);
    engine::Routine PresentSynthetic_Tutorial(Rewards rewards);
    engine::Routine PresentAlchemy_Tutorial(Rewards rewards);
    // The extraction: the model fades to white in steps over 1.5 s, then hides; the rewards show.
    engine::Routine ExtractionPresentation(Rewards rewards);
    // The extraction result grid refilled at the end of the frame: the unit's pieces, the
    // reinforce material, the powder and gold (the last three when there are any). Nothing starts it.
    engine::Routine WaitMaterialGrid(int32_t pieceCount, UnitMetaData row, int32_t totalUnitUpgradeCount,
                                     int32_t totalMysteryPowderCount, int32_t totalGold);
    engine::Routine PlayPresentation(engine::Ref<engine::GameObject> vfx, float first, float second,
                                     Rewards rewards);
};
