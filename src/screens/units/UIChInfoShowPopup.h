// The unit detail popup: one unit in full (model, name and title, job, rarity, grade, level,
// attack, health and battle power, its unit skill, story, equipment and pieces), browsable across
// the list it was opened with. Five kinds: the player's own unit (with equipment, auto-equip and
// the growth buttons), another player's or an enemy's, a table entry at a chosen level and grade,
// a summon result, and shop goods. The formation, the profiles, chat and the summon and shop
// screens open it; growth and equipment replies refresh it through ReInitialize.
//
// Nothing here writes into the player's records: units the player does not own are shown from a
// copy. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "data/CostumeDataBase.h"
#include "data/UnitDataBase.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIToggle.h"
#include "data/BattleMode.h"
#include "state/OtherUsers.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/ContentLocks.h"

namespace engine::ui {
class UILabel;
class UISprite;
class UITexture;
class UIToggle;
}  // namespace engine::ui

namespace qoDB {
class EquipmentItem;
class Unitinfo;
}  // namespace qoDB

namespace EconomyRequests {
struct SendEquipInfo;
}

class UISpinMouse;
class SliderBtnComponent;
class UnitInfoLevelUpComponent;
class UnitInfoElevateComponent;
class UnitInfoStatComponent;
class UnitInfoSkillComponent;
class UnitInfoClassComponent;
class UnitInfoPressTrigger;
class UITooltips;
class UIScrollView3;
class UIScrollView3Item;
class ListItem_Ch_S_SS_Nopanel;
namespace CommonModel {
class SkillCommonData;
}

class Notice_NewUnitStoryComponent;
class qoVoiceSound;

class UIChInfoShowPopup : public UIPopupBase<UIChInfoShowPopup>, public LockEventDelegate {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIChInfoShowPopup"};
    enum class ModeType : int32_t { Info = 0, Story = 1, Costume = 2 };
    using Units = std::vector<std::shared_ptr<qoDB::SimpleUnitData>>;
    using Records = std::vector<std::shared_ptr<qoDB::Unitinfo>>;

    // ---- the template's parts ----
    engine::Ref<engine::GameObject> gInfo, gStory, gCostume, gGoods, obj_Dict, obj_Grade, obj_Equip,
        obj_AutoEquip, obj_AutoUnEquip, obj_Piece, btn_Left, btn_Right, btn_CharRank, toggles, uLevelupBtn,
        uUpgradeBtn, LevelUpMark, ElevateUpMark, uCostumeBtn, uCostumeBtn_Dis, tr_Skeleton, tr_EquipAttack,
        tr_EquipDefense, tr_EquipAcce1, tr_EquipAcce2, NoticeAttack, NoticeDefense, NoticeAcce1, NoticeAcce2,
        rarity_Grade, fx_ChangeCostume, gSkillLv, obj_VfxPos, CostumeGrid;
    engine::Ref<UIScrollView3> sv_Costumes;
    // The chosen look's 3D model under tr_CostumeModel, turned by horizontal drags over SpinMouse.
    engine::Ref<engine::GameObject> tr_CostumeModel, mesh3d;
    engine::Ref<UISpinMouse> SpinMouse;
    // The level chooser of the table kinds (dictionary, summon result, shop goods), under obj_Dict.
    engine::Ref<SliderBtnComponent> sliderBtnComponent;
    engine::Ref<engine::ui::UILabel> label_Gold, label_UnitReinforce, label_MysteryPowder, label_JobType,
        label_Name, label_AnotherName, label_AP, label_HP, uBattlePower, label_Level, label_LevelLimit,
        label_LevelMax, label_LevelDict, label_MaxLevelDict, uSkillName, label_SkillLv, label_Story,
        label_Piece, label_CostumeName, label_CostumeUnitName;
    // The battle-mode toggles: entry 0 the A (turn) mode, entry 1 the B (real-time) mode.
    std::vector<engine::Ref<engine::ui::UIToggle>> toggle_ModeSelect;
    engine::Ref<engine::ui::UITexture> tex_JobIcon, uSkillIcon;
    // The badge of the unit's new character story, on the story toggle.
    engine::Ref<Notice_NewUnitStoryComponent> notice_NewUnitStory;
    // The unit's lines play here.
    engine::Ref<qoVoiceSound> ttVoice;
    // The unit's large picture where its model stands (the model itself draws in 3D only).
    engine::Ref<engine::ui::UITexture> tex_ModelPicture;
    engine::Ref<engine::ui::UISprite> spr_GradeStar, uGrade, spr_Piece;
    // The growth panes, above the info (their own panel), hidden until a growth button opens one.
    engine::Ref<UnitInfoLevelUpComponent> UnitInfoLevelUpCom;
    engine::Ref<UnitInfoElevateComponent> UnitInfoElevateCom;
    // The info panels shown while their areas are held, and the skill tooltip's anchor.
    engine::Ref<UnitInfoStatComponent> UnitInfoStatCom;
    engine::Ref<UnitInfoSkillComponent> UnitInfoSkillCom;
    engine::Ref<UnitInfoClassComponent> UnitInfoClassCom;
    engine::Ref<UnitInfoPressTrigger> trigger_StatTrigger, trigger_SkillTrigger, trigger_ClassTrigger;
    engine::Ref<engine::GameObject> tr_Tooltip;
    // The lock overlays of the two accessory slots (EquipAcce1, EquipAcce2): a locked slot is
    // covered and a tap says where it opens.
    LockComponents EquipLocks;

    // ---- opening ----
    // A table unit alone.
    void Initialize(const UnitMetaData& row, bool isMonster, EUtil::InfoPopupType type, bool battleRealMode,
                    int32_t aiId);
    // A table unit browsable across table rows.
    void Initialize(const UnitMetaData& row, const std::vector<UnitMetaData>& rows, bool isMonster,
                    EUtil::InfoPopupType type, bool battleRealMode, int32_t aiId, ::GameMode mode,
                    float modAP, float modHP);
    // A unit record browsable across records (the item list is not read: items come from the records).
    void Initialize(const std::shared_ptr<qoDB::Unitinfo>& unit, const Records& units,
                    const std::vector<std::shared_ptr<qoDB::EquipmentItem>>& items, EUtil::InfoPopupType type,
                    bool battleRealMode, int32_t aiId, ::GameMode mode, float modAP, float modHP);
    void Initialize(const std::shared_ptr<qoDB::Unitinfo>& unit, const Records& units,
                    EUtil::InfoPopupType type, bool battleRealMode, int32_t aiId, float modAP, float modHP);
    // The common entry.
    void Initialize(std::shared_ptr<qoDB::SimpleUnitData> unit, Units units, EUtil::InfoPopupType type,
                    bool bType, int32_t aiId, float modAP, float modHP);

    // ---- rendering ----
    void SetSelectUnit(std::shared_ptr<qoDB::SimpleUnitData> unit, bool init);
    void SetSelectUnitDetail(bool init);
    // A reply changed the shown unit: reinforceType 1 is a level-up, 2 an elevation.
    void ReInitialize(bool isUnitUpEffect, int32_t reinforceType);
    void SetFakeCurrency(int32_t minusGold, int32_t minusReinforce, int32_t minusMysteryPower);
    // The level the level-up pane's hold previews, on the level label with the level-up effect.
    void FakeUnitUpEffect(int32_t fakeLevel);

    // ---- actions ----
    void OnClick_Mode(engine::GameObject* toggle);
    void OnClick_EquipmentItem(engine::GameObject* button);
    // The tutorial's press on the weapon slot's item: its information.
    void OnClick_EquipmentAttackItem();
    void OnClick_EmptyEquipAttack() { OpenEmptySlot(EUtil::EquipmentType::Attack); }
    void OnClick_EmptyEquipDefence() { OpenEmptySlot(EUtil::EquipmentType::Defense); }
    void OnClick_EmptyEquipAcce1() { OpenEmptySlot(EUtil::EquipmentType::Accessory1); }
    void OnClick_EmptyEquipAcce2() { OpenEmptySlot(EUtil::EquipmentType::Accessory2); }
    void OnClick_AutoEquip();
    void OnClick_LockContents(EUtil::UserContents contents) override;
    void OnClick_UnLockContents(EUtil::UserContents contents) override;
    void AutoEquip() { AutoEquipStart(); }
    void OnClick_AutoUnEquip();
    void OnClick_LevelUp();
    void OnClick_Jump();
    void OnClick_BattleModeA();
    void OnClick_BattleModeB();
    void OnClick_LeftBtn();
    void OnClick_RightBtn();
    void OnClick_GradeLeft();
    void OnClick_GradeRight();
    void OnClick_CostumeChange();
    // Does nothing: the info toggles switch through OnClick_Mode.
    void SelectToggleInfo() {}
    void SelectCostume(int32_t cosId);
    // The chosen look's 3D model under tr_CostumeModel.
    void ShowCostumeModel(const std::string& mesh);
    // The chosen look's skeleton model under tr_Skeleton (kept while it is that mesh's).
    void ShowCostumeSkeleton(const std::string& mesh);
    void OnCostumeChange(int32_t costumeId);
    // The costume tab's list: the unit's own look, then each of its costumes, as cards.
    void SetCostume();
    void UpdateCostume(UIScrollView3Item* row);
    // A card's tap (its button's object): that look is chosen.
    void OnClick_Costume(engine::GameObject* button);
    // The first card made that shows the costume (0: the own look), or null.
    ListItem_Ch_S_SS_Nopanel* GetCostumeItemFromId(int32_t id) const;
    void CostumeBtn(bool isCheck);
    void OnClick_CharStoryMode();
    void OnClick_UnitRanking();
    void OnClick_Zoom();
    void OnClick_SkeletonClick();
    // The skill tooltip button: the first tap opens the skill's tooltip, the next closes it.
    void OnClick_Tooltip();
    void OnClick_StatDetailInfo(bool pressed);
    void OnClick_SkillDetailInfo(bool pressed);
    void OnClick_ClassDetailInfo(bool pressed);
    void OnClick_Exit();
    bool EscapeCloseEvent() override;
    void ExitFunc();
    bool LevelUpPaneShown() const;
    bool ElevatePaneShown() const;

    // ---- what tests and the road read ----
    const std::shared_ptr<qoDB::SimpleUnitData>& SelectUnit() const { return _selectUnit; }
    const Units& BrowseUnits() const { return _units; }
    int32_t ArrowIndex() const { return arrowIndex; }
    EUtil::InfoPopupType Type() const { return _type; }
    ModeType Mode() const { return mType; }
    // The skeleton model shown (none when its asset is missing).
    engine::GameObject* SkeletonModel() const { return skeletonModel_.get(); }
    qoDB::BattleMode CurrentBattleMode() const { return currentBattleMode; }
    ::GameMode CurrentGameMode() const { return currentGameMode; }
    bool CurrencyEnable() const { return static_cast<int32_t>(_type) < 3; }
    bool IsSyncUnit() const { return isSyncUnit; }
    int32_t ShownAP() const { return shownAP_; }
    int32_t ShownHP() const { return shownHP_; }
    int32_t ShownPower() const { return shownPower_; }
    // The 8 places of the last auto-equip (take-offs of the four slots, then put-ons).
    const std::vector<std::optional<EconomyRequests::SendEquipInfo>>& LastAutoEquip() const;

protected:
    void OnStartAfter() override;
    void OnDisableAfter() override;
    void OnFUpdate(float deltaTime) override;

private:
    void SetCurrency();
    void SetSimpleInfo();
    void SetKnightsBond();
    void SetChTexture();
    void SetHaveChar(bool isHave);
    // A new skeleton model's depth, sorting and UI set-up.
    static void SetupSkeleton(engine::GameObject* model);
    void SetChStat();
    void SetChGrade();
    void SetChRarity(EUtil::Rarity rarity);
    void SetChLevel(int32_t level, bool init);
    void SetChStory();
    void SetChSkill();
    void SetPeiceCount();
    void SetChName(const std::string& nameKey, const std::string& titleKey);
    void SetChJob(int32_t jobType);
    void SetLevelUp(int32_t level);
    void SetUpgrade(int32_t grade, int32_t pieces);
    void SetEquip(const std::shared_ptr<qoDB::EquipmentItem>& weapon,
                  const std::shared_ptr<qoDB::EquipmentItem>& armour);
    void SetEquipRT(const std::shared_ptr<qoDB::EquipmentItem>& acce1,
                    const std::shared_ptr<qoDB::EquipmentItem>& acce2);
    void SetEquipIcon(engine::GameObject* holder, const std::shared_ptr<qoDB::EquipmentItem>& item);
    void SetElevateLevelUpCom(bool owned);
    void SetElevateLevelupComUpdate();
    void UnitUpEffect(int32_t level, bool isFake);
    void SetMode(const std::string& toggleName);
    void ReInitUpdateData();
    void SetGetUnitSkillCondition(int32_t reinforceType);
    void OpenEmptySlot(EUtil::EquipmentType slot);
    // A worn item's information: the full popup for the player's own unit, else the simple one.
    void OpenEquipmentInfo(const std::shared_ptr<qoDB::EquipmentItem>& item);
    void AutoEquipStart();
    void AutoUnEquip();
    void Browse(int32_t step);
    void StopVoice();
    void SetEventTrigger();
    // The record the popup shows for the unit, a copy when it would be the player's own.
    std::shared_ptr<qoDB::Unitinfo> DisplayRecord(bool owned);
    std::string TitleKey() const;

    Units _units;
    int32_t arrowIndex = 0;
    std::shared_ptr<qoDB::SimpleUnitData> _selectUnit;
    int32_t _aiId = 0;
    float _modAP = 1.0f;
    float _modHP = 1.0f;
    ::GameMode currentGameMode = ::GameMode::None;
    qoDB::BattleMode currentBattleMode = qoDB::BattleMode::Turn;
    EUtil::InfoPopupType _type = EUtil::InfoPopupType::My;
    ModeType mType = ModeType::Info;
    bool isSyncUnit = false;
    int32_t _selectCostumeId = -1;
    bool _enableCostumeChange = false;
    std::vector<CostumeData> costumes;
    engine::Ref<engine::GameObject> skeletonModel_;
    engine::Ref<UITooltips> _tooltips;
    std::shared_ptr<CommonModel::SkillCommonData> normalSkill_;
    std::shared_ptr<qoDB::Unitinfo> displayCopy_;
    int32_t shownAP_ = 0, shownHP_ = 0, shownPower_ = 0;
    float unitUpEffectLeft_ = 0.0f;  // seconds the level-up effect still shows
};
