// The unit collection: the management hub (UIUnitList) with its units tile, and the collection
// screen (UIUnitListPopup) that lists the units of the table (the ones the player can obtain from
// pieces first, then the owned ones, then the rest) in one or three columns of panel-less cards,
// filtered by job or rarity and sorted by level, battle power or rarity; it shows the selected
// unit in the info, story or costume mode, and levels it (level-up pane), elevates it (elevate
// pane), dresses it or obtains it through the growth requests. A refused growth step shows its
// refusal text and sends nothing; the replies redraw the screen ("UIUnitListPopup.ReInitialize",
// "UIUnitListPopup.OnClick_Jump", "UIUnitListPopup.OnCostumeChange").
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/UnitDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "net/EconomyRequests.h"
#include "data/CostumeDataBase.h"
#include "data/BattleMode.h"
#include "enums/ContentEnums.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/UIScrollView3.h"
#include "ui/widgets/ContentLocks.h"
#include "ui/widgets/UITotalToggle.h"

namespace qoDB {
class EquipmentItem;
class Unitinfo;
}

class UIUnitList : public UIPopupBase<UIUnitList> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIUnitList"};

    engine::Ref<engine::GameObject> btn_Units, reddot_Units, reddot_Spells;

    void OnStartAfter() override;
    void OnDisableAfter() override;
    void Initialize();
    void ReInitialize();
    // Lights the tiles' dots (never switches one off): a unit to obtain, a spell to obtain.
    void NotiSet();
    void OnClick_Units();
    void OnClick_Exit();
    // Enters the entry of a content as its tile does: the units' collection (ChLvUp), the spell
    // collection (SpellCount) or the saved teams (MakeTeamSave), each behind its lock; other
    // contents have no entry here.
    void EnterEntry(EUtil::UserContents entry);
};

class ListItem_Ch_S_SS_Nopanel;
class UISpinMouse;
class UnitInfoLevelUpComponent;
class UnitInfoElevateComponent;
class UnitInfoStatComponent;
class UnitInfoSkillComponent;
class UnitInfoClassComponent;
class UnitInfoPressTrigger;
class UITooltips;
class qoVoiceSound;
namespace CommonModel {
class SkillCommonData;
}

class Notice_NewUnitStoryComponent;
class UIListItem_Storylist;

class UIUnitListPopup : public UIPopupBase<UIUnitListPopup>,
                        public UIOneTotalToggle::ToggleEventDelegate,
                        public LockEventDelegate {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIUnitListPopup"};

    enum class SortType : int32_t { Level = 0, BattlePower = 1, Rare = 2 };
    enum class ModeType : int32_t { Info = 0, Story = 1, Costume = 2 };
    enum class ScollViewType : int32_t { Line_1 = 0, Line_3 = 1 };

    // The list side: the one-column grid, the three-column grid of rows, the filter bar, the sort
    // toggles, the layout switch, the mode toggles and the battle-mode toggles.
    engine::Ref<engine::GameObject> grid_Units, obj_Line1, obj_Line3, grid_3Line, popupList, gInfo, gStory, gCostume;
    // The badge of the selected unit's new character story, on the story toggle.
    engine::Ref<Notice_NewUnitStoryComponent> notice_NewUnitStory;
    // The selected unit's pending normal story, as a banner row that leads to it.
    engine::Ref<engine::GameObject> grid_UnitStoryList;
    engine::Ref<UIListItem_Storylist> listitem_StoryList;
    void SetUnitStoryList(int32_t unitId);
    // The two recycling lists, under the holders obj_Line1 and obj_Line3 (a three-column row is
    // one recycled line of three cards).
    engine::Ref<UIScrollView3> scrollView, scrollView_3Line;
    // Where the three columns' holder starts its slide in.
    engine::Vector3 scrollView3Line_StartPos{-995.0f, 0.0f, 0.0f};
    engine::Ref<UIOneTotalToggle> totalToggle_Unit;
    engine::Ref<engine::ui::UILabel> label_Gold, label_UnitReinforce, label_MysteryPowder;
    // The detail side.
    engine::Ref<engine::GameObject> btn_LvUp, btn_Elevate, btn_Get, btn_Get_Dis, LevelUpMark, ElevateUpMark, btn_Zoom,
        obj_VfxPos;
    // The elevate button as the tutorial points at it.
    engine::Ref<engine::GameObject> btn_Upgrade;
    engine::Ref<engine::ui::UILabel> label_Name, label_Level, label_LevelLimit, label_Piece, uAP, uHP, uBattlePower,
        label_JobType, label_GetPice, label_GetPice_Dis, uCharName2, uSkillName;
    // The piece icons on the two obtain buttons, and the line under them that says how a unit is
    // obtained (shown for a unit not owned).
    engine::Ref<engine::ui::UISprite> spr_Piece, spr_GetPieceIcon, spr_GetDisPieceIcon;
    engine::Ref<engine::GameObject> obj_GetBtnDesc;
    engine::Ref<engine::ui::UITexture> uSkillIcon, tex_JobType;
    // The unit's rarity frame (the one Rarity_ child of its rarity shows) and its grade gauge.
    engine::Ref<engine::GameObject> rarityObj;
    engine::Ref<engine::ui::UISprite> spr_GradeStar;
    // The skill's grade gauge, hidden below grade 1.
    engine::Ref<engine::ui::UISprite> gSkillLv;
    // The story mode's text: the story of the unit's look.
    engine::Ref<engine::ui::UILabel> label_Story;
    // Replays when a tap or an arrow step that does not wrap draws another unit.
    engine::Ref<engine::GameObject> fx_ChangeCostume;
    // The battle-mode toggles: entry 0 the A (turn) mode, entry 1 the B (real-time) mode.
    std::vector<engine::Ref<engine::ui::UIToggle>> toggle_ModeSelect;
    // The unit's large picture with its model over it; a press of either is the touch below.
    engine::Ref<engine::ui::UITexture> tex_ModelPicture;
    engine::Ref<engine::GameObject> tr_Spine, obj_MeshSpine;
    // The selected unit's voice player: its greeting when first drawn and the touch lines.
    engine::Ref<qoVoiceSound> ttVoice;
    engine::Ref<UnitInfoLevelUpComponent> UnitInfoLevelUpCom;
    engine::Ref<UnitInfoElevateComponent> UnitInfoElevateCom;
    engine::Ref<UnitInfoStatComponent> UnitInfoStatCom;
    engine::Ref<UnitInfoSkillComponent> UnitInfoSkillCom;
    engine::Ref<UnitInfoClassComponent> UnitInfoClassCom;
    engine::Ref<UnitInfoPressTrigger> trigger_StatTrigger, trigger_SkillTrigger, trigger_ClassTrigger;
    // The skill tooltip's anchor and the open tooltip (at most one).
    engine::Ref<engine::GameObject> tr_Tooltip;
    engine::Ref<UITooltips> _tooltips;
    // The selected unit's active skill as shown.
    std::shared_ptr<CommonModel::SkillCommonData> normalSkill;

    std::vector<UnitMetaData> units;
    std::optional<std::vector<int32_t>> HideUnitList;
    int32_t selectIndex = 0;
    int32_t selectUnitID = -1;
    SortType currentSubToggleType = SortType::Level;
    ModeType mType = ModeType::Info;
    ScollViewType scrollViewType = ScollViewType::Line_1;
    bool scrollview3Line_init = false;
    qoDB::BattleMode currentBattleMode = qoDB::BattleMode::Turn;
    std::optional<UnitMetaData> metaData;

    // The screen's order of the listed units: obtainable (by rarity), owned (by Compare2), the
    // rest (by rarity); each group keeps table order among equals. A duplicate id is logged once.
    // tutorialFirstId (0: none) is the owned unit a level-up or equipment tutorial puts first.
    static std::vector<UnitMetaData> OrderUnits(const std::vector<UnitMetaData>& rows, SortType sort,
                                                int32_t tutorialFirstId = 0);
    // The rows a filter takes: every row with isAll, else those of the job or of the rarity.
    static std::vector<UnitMetaData> FilterUnits(const std::vector<UnitMetaData>& rows, int32_t jobType,
                                                 int32_t rarity, bool isAll);
    // Negative: left first. The tutorial's unit, then the sort's keys, then grade, then id, each
    // higher first.
    static int32_t Compare2(const qoDB::Unitinfo* left, const qoDB::Unitinfo* right, const UnitMetaData& l,
                            const UnitMetaData& r, SortType sort, int32_t tutorialFirstId = 0);
    // The unit the running level-up or equipment tutorial looks for (0 when none runs or its
    // group names none).
    static int32_t TutorialFirstUnitId();
    // The cells of the listed units: the one column, and the three columns while they show (else
    // they are rebuilt when next opened, unless this is the first build).
    void SetupUnits(bool isInit);
    // Scrolls the one column so the unit's card is centred, three frames on (the first card for
    // the first or an unlisted unit).
    void MoveToItem(int32_t id);
    // Moves the listed unit to pos (the last place when pos is past the end); an unlisted unit
    // changes nothing.
    void SetUnitsCustomSort(int32_t unitID, int32_t pos);
    // The sort a toggle's object name stands for (Level for any other name).
    static SortType SortOfToggle(const std::string& name);

    void OnStartAfter() override;
    void OnDisableAfter() override;
    void Initialize();
    void SetCurrency();
    // Builds the list from the filter bar (job, rarity or all).
    void SetupScrollView();
    void SetupScrollView(int32_t jobType, int32_t rarity, bool isAll, bool isInit);
    void SetJobCount();
    void SetRarityCount();
    void OnValueChangeTotalToggle(UIOneTotalToggle::TotalToggleKey key, UIOneTotalToggle* bar) override;
    void OnClick_SubToggle(engine::GameObject* toggle);
    void OnClick_Sort_Close();
    void OnClick_ScrollView_Line3_Open();
    void OnClick_ScrollView_Line3_Close();
    void OnClick_Mode(engine::GameObject* toggle);
    // The mode a toggle's object name stands for; the mode in use again does nothing.
    void SetMode(const std::string& name);
    void OnClick_BattleModeA();
    void OnClick_BattleModeB();
    // The cards drawn again from the player's state (both lists, when the three columns have cells).
    void ScrollViewUpdateData();
    // Every card of both lists marked selected exactly when it shows the unit.
    void OnSelectedUnit(int32_t unitId);
    // The one-column card of the unit, or none.
    ListItem_Ch_S_SS_Nopanel* GetUnitListItem(int32_t unitId) const;
    // The shown rows of the three columns (three cards or fewer; the rest are placeholders).
    int32_t Line3RowCount() const;
    // How long the one column slides out before the three columns slide in, in seconds.
    static constexpr float kLine3SlideWait = 0.5f;

    // isReinit redraws the same unit (a reply): its model is built again and it stays silent.
    void SetSelectUnit(int32_t unitId, bool isReinit = false);
    void OnClick_Unit_(int32_t unitId);
    // A list cell's tap: logged with the card's name and index, then its unit selected.
    void OnClick_Unit_1Line(ListItem_Ch_S_SS_Nopanel* card);
    void OnClick_Unit_3Line(ListItem_Ch_S_SS_Nopanel* card);
    // Every shown card's skill counter for the battle mode.
    void SetScrollViewSkillStat();
    // The arrows: the previous or next listed unit, wrapping at the ends (a wrap does not replay
    // the change effect); the list shown springs to the unit's line.
    void OnClick_LeftBtn();
    void OnClick_RightBtn();
    // The listed unit's neighbour without wrapping: the previous one (clamped at the first) or
    // the next one (clamped at the last); none while the list is empty.
    std::optional<UnitMetaData> GetNextUnitMeataData(bool left) const;
    // The skill tooltip button: the first tap opens the skill's tooltip, the next closes it.
    void OnClick_Tooltip();
    // The held info panels: each shows while its area is pressed.
    void SetEventTrigger();
    void OnClick_StatDetailInfo(bool pressed);
    void OnClick_SkillDetailInfo(bool pressed);
    void OnClick_ClassDetailInfo(bool pressed);
    // The rating board ("unitBoard:list"), the zoom view of an owned unit, the story mode's
    // not-yet-available toast.
    void OnClick_UnitRanking();
    void OnClick_UnitZoomCharactor();
    // A touch of an owned unit's picture: its voice with the balloon (in the lobby, unless it
    // wears a costume the player lacks), then the touch pose back to idle.
    void OnClick_SpineClick();
    void OnClick_CharStoryMode();
    // The level-up and elevate panes.
    void OnClick_LvUp();
    void OnClick_Elevate();
    void OnClick_GetUnit();
    void OnClick_Exit();
    // The back key: an open pane closes first.
    void EscapeClose();
    // After a growth reply: the currencies and the selected unit again.
    void ReInitialize(bool isUpdateData = true, bool isUnitUpEffect = false, int32_t reinforceType = 0);
    void OnClick_Jump();
    bool EscapeCloseEvent() override;
    void OnFUpdate(float deltaTime) override;
    // The level-up pane's preview on the screen: the holdings minus what the previewed levels
    // cost, and the previewed level.
    void SetFakeCurrency(int64_t minusGold, int64_t minusReinforce, int64_t minusMysteryPowder);
    void FakeUnitUpEffect(int32_t fakeLevel);
    // After a level-up (1) or an elevation (2) of the selected unit: the server is asked for the
    // condition popup of the unit's new level or grade, when the table holds one.
    void SetGetUnitSkillCondition(int32_t reinforceType);
    // The elevate presentation is on screen (the elevate pane ignores its buttons meanwhile).
    static bool CharUpgradeDirOpen();

    // ---- costume mode (UIUnitList_Costume.cpp) ----
    engine::Ref<engine::GameObject> CostumeGrid, uCostumeBtn, uCostumeBtn_Dis;
    // The chosen look's 3D model under tr_CostumeModel, turned by horizontal drags over SpinMouse.
    engine::Ref<engine::GameObject> tr_CostumeModel, mesh3d;
    engine::Ref<UISpinMouse> SpinMouse;
    engine::Ref<engine::ui::UILabel> label_CostumeName, label_CostumeUnitName;
    std::vector<CostumeData> costumes;
    int32_t cosId = 0;
    int32_t _selectCostumeId = -1;
    bool _enableCostumeChange = false;
    void SetCostume();
    // The costume list's filler: card index 0 is the unit's own look, index i the i-th costume.
    void UpdateCostume(ListItem_Ch_S_SS_Nopanel* card, int32_t index);
    void SelectCostume(int32_t costumeId);
    // The chosen look's 3D model under tr_CostumeModel and its skeleton model under tr_Spine.
    void ShowCostumeModels(const std::string& mesh);
    void CostumeBtn(bool isCheck);
    void OnClick_Costume(int32_t costumeId);
    void OnClick_CostumeChange();
    void OnCostumeChange(int32_t costumeId);

    // ---- equipment slots (UIUnitList_Equip.cpp) ----
    // Slot order: weapon, armour, first accessory, second accessory.
    static constexpr EUtil::EquipmentType kSlots[4] = {EUtil::EquipmentType::Attack, EUtil::EquipmentType::Defense,
                                                       EUtil::EquipmentType::Accessory1,
                                                       EUtil::EquipmentType::Accessory2};
    engine::Ref<engine::GameObject> equipSlot[4], equipNotice[4], equipHolder[4], obj_AutoEquip, obj_AutoUnEquip;
    std::shared_ptr<qoDB::EquipmentItem> equipItems[4];
    // The unit's four items under the slots, and the better-item markers.
    void SetEquip();
    // A filled slot opens the item's detail popup, an empty one the equip popup.
    void OnClick_EquipSlot(int32_t slot);
    void OnClick_AutoEquip();
    void OnClick_AutoUnEquip();
    // The accessory slots' locks: a closed slot's lock face says where it opens; the open slot's
    // own button is the lock's open face, so its tap reaches OnClick_UnLockContents.
    LockComponents EquipLocks;
    void OnClick_LockContents(EUtil::UserContents contents) override;
    void OnClick_UnLockContents(EUtil::UserContents contents) override;
    // The best item per slot (the accessories only while their content is open).
    static std::vector<std::shared_ptr<qoDB::EquipmentItem>> BestItems(int32_t unitId);
    // Four take-offs then four put-ons; a slot without a best item gets neither.
    static EconomyRequests::EquipInfos AutoEquipInfos(const std::shared_ptr<qoDB::EquipmentItem> (&current)[4],
                                                      const std::vector<std::shared_ptr<qoDB::EquipmentItem>>& best,
                                                      int32_t unitId);

    // A recycled card of the one column, a recycled row of the three (and a new such row).
    void OnItemUpdate_1Line(UIScrollView3Item* item);
    void OnItemUpdate_3Line(UIScrollView3Item* item);
    UIScrollView3Item* MakeRow_3Line();

private:
    engine::Routine MoveScrollview(int32_t index);
    engine::Routine ScrollviewAnimation(bool is3Line);
    engine::Routine RecenterAtFrameEnd();
    static void Recenter(UIScrollView3* list);
    // The slides of the two holders, on x.
    void PlaySlide(engine::GameObject* holder, float fromX, float toX, float seconds);
    engine::Coroutine line3Opening_;
    void SetScrollView_Line1();
    // One-column cards hide their stat numbers; three-column cards keep the template's state.
    void FillCard(ListItem_Ch_S_SS_Nopanel* card, const UnitMetaData& row, int32_t index, bool hideStats);
    void SetScrollView_Line3();
    void SetSelectUnitDetail(const UnitMetaData& row, bool isReinit);
    void SetLevelup(const UnitMetaData& row, const qoDB::Unitinfo* record);
    void SetUpgrade(const UnitMetaData& row, const qoDB::Unitinfo* record);
    void SetElevateLevelUpCom(bool owned);
    // Attack and health of the selection: the turn values, or in the real-time mode SetChStatRT.
    void SetChStat(int32_t unitId, int32_t level, int32_t grade, int32_t jobType);
    void SetChStatRT(int32_t unitId, int32_t level, int32_t grade, int32_t jobType);
    void ShowChStat(int32_t unitId, int64_t ap, int64_t hp, bool real);
    // The picture and the model of the unit (the model kept while it is the same one).
    void SetChTexture(const UnitMetaData& row, const qoDB::Unitinfo& record, bool isReinit);
    // The units of the main-story deck (the cards' adventure marker), read once a drawing.
    void AdventureIds();
    void ShowMode(ModeType mode);
    void Browse(int32_t step);
    void ReplayChangeEffect();
    // Hides what stands beside the info block only, outside the info mode.
    void ShowInfoSide();
    std::vector<int32_t> adventureIds_;
    std::shared_ptr<qoDB::Unitinfo> SelectUnitInfo;
};
