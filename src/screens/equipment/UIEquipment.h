// The equipment workshop (UIEquipment): five tabs that reinforce, elevate, break, smelt and
// compose owned equipment, a material list on the right filtered by kind, and the presentations
// the growth replies start ("UIEquipment.RecvUpgradePacket", "UIEquipment.RecvBreakPacket").
//
// Opened by name ("UIEquipment", "UIEquipment.Initialize" with an item) from the content rows,
// the altar hub and the item detail popup, and directly by the inventory's break button.
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "enums/ContentEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

struct GameAsset;
namespace qoDB {
class EquipmentItem;
}
class UIListItem_Item;
class EquipmentInfoPressCom;
class UIScrollView3;
class UIScrollView3Item;

class UIEquipment : public UIPopupBase<UIEquipment> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIEquipment"};
    using EquipPtr = std::shared_ptr<qoDB::EquipmentItem>;
    enum class ToggleUIType : int32_t { Reinforce = 0, Elevate = 1, Break = 2, Smelt = 3, Compose = 4 };
    enum class SubSelectType : int32_t { Attack = 0, Defense = 1, Accessory = 2 };
    static constexpr int32_t kEquipMaxElevate = 5;
    static constexpr int32_t kBreakSlots = 3;
    static constexpr int32_t kUpgradeStone = 7400001;
    static constexpr int32_t kMysteryPowder = 7100003;
    static constexpr int32_t kComposeStone = 7100004;

    struct MainToggle {
        ToggleUIType type = ToggleUIType::Reinforce;
        engine::Ref<engine::GameObject> toggle, btn_Lock;
        EUtil::UserContents contents = static_cast<EUtil::UserContents>(1000);
    };
    struct SubSelectToggle {
        SubSelectType type = SubSelectType::Attack;
        engine::Ref<engine::GameObject> toggle;
    };
    struct ElevateOption {
        engine::Ref<engine::ui::UILabel> label_Option;
        engine::Ref<engine::ui::UISprite> spr_Star;
    };

    std::vector<MainToggle> toggles;
    std::vector<SubSelectToggle> subSelectToggles;
    std::array<ElevateOption, kEquipMaxElevate> prevElevateOption, nextElevateOption, prevSmeltOption,
        nextSmeltOption;
    float vfxEffectWaitTime = 0.5f, vfxGetWaitTime = 0.5f;

    // The tab panels and their parts.
    // The material list: a recycling list whose rows sit in grid_Material.
    engine::Ref<UIScrollView3> materialList;
    // The press-and-hold panel of a held list row or the reinforce target.
    engine::Ref<EquipmentInfoPressCom> equipmentInfoCom;
    bool isInfoComOpen = false;
    void ShowInfoCom(const EquipPtr& item);
    void HideInfoCom();
    engine::Ref<engine::GameObject> grid_Material, obj_Reinforce, obj_Elevate, obj_Break, obj_Smelt, obj_Compose;
    engine::Ref<engine::ui::UILabel> label_NoMaterialLabel;
    engine::Ref<engine::GameObject> tr_ReinforceItem_Pos, obj_ReinforceSuccessRate, obj_ReinforceBonusRate,
        btn_Reinforce, btn_Reinforce_Dis;
    engine::Ref<engine::ui::UILabel> label_SuccessRatio, label_BonusRatio, label_PrevReinforce, label_NextReinforce,
        label_PrevAP, label_PrevHP, label_NextAP, label_NextHP, label_ReinforceCurrentGold,
        label_ReinforceCurrentEquipUpgrade, label_ReinforceNeedGold, label_ReinforceNeedMaterial;
    // The reinforcement's effect (success or failure), then the two arrival effects.
    engine::Ref<engine::GameObject> vfx_ReinforceEffect, vfx_ReinforceEffect_Fail, vfx_ReinforceGet, vfx_ReinforceGet2;
    engine::Ref<engine::GameObject> tr_ElevateItem_Pos, tr_ElevateMaterialItem_Pos, tr_ElevateCompleteItem_Pos,
        btn_Elevate, btn_Elevate_Dis;
    engine::Ref<engine::ui::UILabel> label_ElevateCurrentGold, label_ElevateNeedGold;
    engine::Ref<engine::GameObject> vfx_ElevateEffect, vfx_ElevateGet;
    // A break slot: its object, the anchor its icon stands under, and the icon made there.
    struct BreakListItem {
        engine::Ref<engine::GameObject> obj_Item, tr_ListItemPos;
        engine::Ref<UIListItem_Item> listItem;
    };
    std::array<BreakListItem, kBreakSlots> breakItems;
    engine::Ref<engine::GameObject> btn_Break, btn_Break_Dis, obj_NotEquipText;
    // The stones' arrival after the slots broke.
    engine::Ref<engine::GameObject> vfx_BreakGet;
    // The burst each breaking slot plays ("fx_Destroy_001"), loaded at the first break and kept.
    std::shared_ptr<const GameAsset> breakEffect;
    engine::Ref<engine::ui::UILabel> label_CurrentBreakEquipStone, label_BreakGetEquipStone;
    engine::Ref<engine::GameObject> tr_SmeltItem_Pos, btn_Smelt, btn_Smelt_Dis;
    engine::Ref<engine::ui::UILabel> label_SmeltCurrentGem, label_SmeltNeedGem;
    engine::Ref<engine::GameObject> vfx_SmeltEffect, vfx_SmeltGet, vfx_ComposeEffect;
    engine::Ref<engine::GameObject> tr_ComposeItem_Pos, tr_ComposeResultItem_Pos, grid_ComposeMaterial, btn_Compose,
        btn_ComposeDis, btn_ComposeAllRegister, btn_ComposeAllRegisterDis, obj_ComposeMatLock;
    // The empty target slot's hint, and the text shown while a target has no material chosen.
    engine::Ref<engine::GameObject> obj_ComposeItem_Effect, obj_EmptyComposeMaterialLabel_2;
    // The chosen materials as a recycling list (its rows under grid_ComposeMaterial).
    engine::Ref<UIScrollView3> sv_ComposeMaterial;
    // Where that list stands unscrolled: a new target springs it back there.
    engine::Vector3 composeMatStartPos;
    engine::Ref<engine::ui::UILabel> label_CurrentComposeGold, label_CurrentComposeStone, label_NeedComposeGold,
        label_NeedComposeStone;

    ToggleUIType toggleUIType = ToggleUIType::Reinforce;
    SubSelectType subToggleType = SubSelectType::Attack;
    std::vector<EquipPtr> compareItems;
    EquipPtr selectReinforceItem, selectElevateItem, selectElevateMaterialItem, selectSmeltItem, selectComposeItem;
    std::vector<EquipPtr> breakEquipIdList, composeEquipList;
    int32_t needComposeGold = 0, needComposeCost = 0, totalMatNeedCost = 0;
    bool isMax = false, _isEquipEnable = false;
    // The running presentation (none: idle) and what it shows.
    bool presenting = false;
    engine::Coroutine currentProc;
    EquipPtr effectRecvItem;
    int32_t effectSuccessType = 0;

    static UIEquipment* Open(ToggleUIType tab, EquipPtr item);
    ToggleUIType CurrentToggleUI() const { return toggleUIType; }

    // ---- rules the tabs share ----
    static SubSelectType SubTypeOf(const EquipPtr& item);
    static bool InSubTab(const qoDB::EquipmentItem& item, SubSelectType sub);
    // Worn first, then rarity, elevation grade, level and job, each higher first.
    static bool Compare(const EquipPtr& a, const EquipPtr& b);
    // Row price plus the level-1 row's price x (2^grade - 1), summed.
    static int64_t StoneValue(const std::vector<EquipPtr>& items);
    // "+{0}%" of supply x failures below 100 % success, else empty.
    static std::string BonusText(float success, float supply, int32_t tryCount);

    void Initialize(ToggleUIType toggleType, EquipPtr selectItem);
    void OnClick_MainToggle(engine::GameObject* clicked);
    // The tab or sub-tab whose toggle is the object (the first one when none is).
    ToggleUIType GetToggleUITypeFromObj(const engine::GameObject* obj) const;
    SubSelectType GetSubToggleUITypeFromObj(const engine::GameObject* obj) const;
    // The tutorial's reach into the screen: the first material row, its click, a tab's toggle.
    engine::GameObject* GetFirstUIListItemTr() const;
    void GetFirstUIListItemClick();
    engine::GameObject* GetToggleButtonTransfom(ToggleUIType type) const;
    engine::GameObject* tr_Btn_Reinforce() const { return btn_Reinforce.get(); }
    engine::GameObject* tr_Btn_Elevate() const { return btn_Elevate.get(); }
    // The first bonus line of the next elevation.
    engine::GameObject* tr_Elevate_BonusStat() const {
        return nextElevateOption[0].label_Option ? nextElevateOption[0].label_Option->gameObject() : nullptr;
    }
    engine::GameObject* tr_ComposeMainItemPos() const { return tr_ComposeItem_Pos.get(); }
    engine::GameObject* tr_ComposeStonePos() const {
        return label_NeedComposeStone ? label_NeedComposeStone->gameObject() : nullptr;
    }
    engine::GameObject* tr_ComposeMaterials() const { return grid_ComposeMaterial.get(); }
    void OnClick_MainToggleFromToggleType(ToggleUIType next);
    void OnClick_SubToggle(engine::GameObject* clicked);
    void MaterialClickEvent(const EquipPtr& item);
    void OnClick_MaterialList(engine::GameObject* pressed);
    void OnMaterialUpdate(UIScrollView3Item* item);
    // The Break tab's list after an item went into a slot (scrolled, not rebuilt).
    void PutInBreakScroll(const EquipPtr& item);
    void ComposeMaterialOnItemUpdate(UIScrollView3Item* item);
    void RecvUpgradePacket(EquipPtr recvItem, int32_t successType);
    void RecvBreakPacket(std::string desc);
    void OnClick_Exit();

    // Reinforce and elevate.
    void InitReinforceUI(EquipPtr selectItem, bool changeSubToggle, bool scrollviewUpdate);
    void OnClick_Reinforce();
    void OnClick_ReinforceDis();
    void ReinforeceEffectNext(EquipPtr recvItem, int32_t successType);
    // The remove buttons of the icons in the tab slots, each with the pressed icon.
    void OnClick_ReinforceItemRemove(UIListItem_Item* pressed);
    void InitElevateUI(EquipPtr selectItem, bool changeSubToggle);
    // The Elevate list: with an item, the unworn items it can take as material.
    void SetElevateTotalItem(const EquipPtr& equipItem);
    void SetElevateButtonState();
    void SetAddOption(std::array<ElevateOption, kEquipMaxElevate>& options, const EquipPtr& selectItem, bool isNextGrade,
                      bool isRandomStr);
    static std::string GetElevateInfoStr(const EquipPtr& _data, int32_t optionGroupId, int32_t optionIndex);
    void OnClick_ElevateItemRemove(UIListItem_Item* pressed);
    void OnClick_ElevateMaterialRemove(UIListItem_Item* pressed);
    void OnClick_Elevate();
    void OnClick_ElevateDis();
    // The chances of the options the selected item can roll (a toast without an item).
    void OnClick_ElevateProbability() { OpenOptionProbability(selectElevateItem); }
    void ElevateEffectNext(EquipPtr recvItem);
    // Break.
    void InitBreakUI(EquipPtr selectItem, bool changeSubToggle);
    void AddBreakItem(const EquipPtr& item);
    // By value: the pressed icon that holds the item goes when the slots are drawn again.
    void RemoveBreakItem(EquipPtr item);
    void OnClick_RemoveBreakItem(UIListItem_Item* pressed);
    void UpdateBreakItemPriceAndBtn();
    void OnClick_NormalAllBreak();
    // The quick fill's kinds (weapons, armour, accessories), saved per player; weapons and armour
    // on until first saved.
    static std::array<bool, 3> BreakOptionFlags();
    void OnClick_BreakOption();
    void OnClick_BreakOptionToggle(engine::GameObject* toggle);
    void OnClick_BreakOptionApply();
    void OnClick_BreakOptionExit();
    std::array<bool, 3> gFilterToggles{};
    engine::Ref<engine::GameObject> gFilter;
    // Each filter toggle's mark, shown while its kind is on.
    std::array<engine::Ref<engine::GameObject>, 3> gFilterMarks;
    void OnClick_Break();
    void OnClick_BreakDis();
    void SendBreakItem();
    // Smelt and compose.
    void InitSmeltUI(EquipPtr selectItem, bool changeSubToggle);
    void OnClick_Smelt();
    void OnClick_SmeltDis();
    void OnClick_SmeltProbability() { OpenOptionProbability(selectSmeltItem); }
    void SmeltEffectNext(EquipPtr recvItem);
    void OnClick_SmeltItemRemove(UIListItem_Item* pressed);
    void InitComposeUI(EquipPtr selectItem, bool changeSubToggle);
    static bool IsComposeItem(int32_t equipmentId);
    void SetComposeNeedMat();
    // The Compose list: with a target, the unworn items that can feed it.
    void SetComposeTotalItem();
    void SetComposeMaterialScrollView();
    void OnClick_ComposeItemRemove(UIListItem_Item* pressed);
    void OnClick_ComposeMaterialRemove(UIListItem_Item* pressed);
    void SetComposeRegisterBtnState();
    void OnClick_ComposeRegisterAll();
    void OnClick_ComposeRegisterAllDis();
    void OnClick_Compose();
    void OnClick_ComposeDis();
    // Where compose stones come from.
    void OnClick_ComposeStoneInfo();
    void SendEquipCompose();
    void ComposeEffectNext(EquipPtr recvItem);

    void OnStartAfter() override;
    void OnDisableAfter() override;

private:
    void InitTab(ToggleUIType tab, EquipPtr item, bool changeSubToggle);
    void SetToggleOn(ToggleUIType tab);
    void SetSubToggleOn();
    bool TabOpen(ToggleUIType tab) const;
    void FinishPresentation(EquipPtr newer = nullptr, std::optional<int32_t> newerSuccess = std::nullopt);
    void OpenOptionProbability(const EquipPtr& item);
    void RebuildList();
    void FillList();
    void SetEmptyLabel();
    void ShowPanels();
    using RemoveHandler = void (UIEquipment::*)(UIListItem_Item*);
    // An icon with no click of its own; with a handler its remove button shows and calls it.
    UIListItem_Item* PlaceIcon(engine::GameObject* slot, const EquipPtr& item, bool grey, RemoveHandler remove = nullptr);
    void StartPresentation(engine::Routine routine);
    void FollowSubTab(const EquipPtr& item, bool changeSubToggle);
    void ClearBreakSlots();
    void PlaceElevatePlaceholder();
    engine::Routine GrowthEffect(EquipPtr recvItem, void (UIEquipment::*next)(EquipPtr));
    void ReinforceEffectClose(EquipPtr recvItem);
    engine::Routine BreakEffect(std::string desc);
    // Hides the slot a second on, unless the icon that broke there is gone (the tab set up anew).
    engine::Routine HideLater(engine::Ref<engine::GameObject> slot, engine::Ref<UIListItem_Item> icon);
    void DrawBreakOptionToggles();
};
