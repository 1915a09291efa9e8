// Crafting: the recipe screen (UIMakingPopup) opened by the recipe-list reply
// ("UIMakingPopup.InitUI"), the popup that chooses which owned copy of an equipment material is
// used (UIMakingEquipPopup), and the presentation of the item just made (UIDirection_Itemnew,
// "UIDirection_Itemnew.Initialize" from the craft reply).
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "enums/ItemEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "net/ManufactureRequests.h"
#include "state/ContentTables.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class EquipmentItem;
class ItemInfo;
class ManufactureInfo;
struct ManufactureMaterialRow;
}  // namespace qoDB

class ItemUIComponent;
class UIListItem_Item;
class UICenterOnChildEx;
class UIScrollView3;
class UIScrollView3Item;
namespace engine::ui {
class UITexture;
class UISprite;
class UIScrollView;
}

// A recipe of the crafting list: its result's detail block with the exclusive, makeable or
// not-makeable, selected and new marks. A tap selects the recipe on the open crafting screen.
class UIListItem_MakeItemList : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_MakeItemList";
    engine::Ref<engine::GameObject> obj_Select, obj_Disable, obj_Makable, obj_Exclusive, obj_Notice;
    engine::Ref<ItemUIComponent> itemUIComponent;
    std::shared_ptr<qoDB::ManufactureInfo> _data;

    static UIListItem_MakeItemList* Make(engine::GameObject* parent, std::shared_ptr<qoDB::ManufactureInfo> data,
                                         const std::string& name);
    const std::shared_ptr<qoDB::ManufactureInfo>& Data() const { return _data; }
    void Initialize(std::shared_ptr<qoDB::ManufactureInfo> data);
    void ReInitialize() { Initialize(_data); }
    void SetSelect(bool on);
    void OnClick_Select();
};

// A material of the selected recipe: its detail block and "held / needed" for the craft count,
// red while short. A tap opens the copy choice (equipment) or where to get it.
class UIListItem_MakeMyList : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_MakeMyList";
    engine::Ref<engine::ui::UILabel> label_NeedCount;
    engine::Ref<ItemUIComponent> itemUIComponent;
    std::optional<qoDB::ManufactureMaterialRow> _data;
    int64_t _myCount = 0;

    static UIListItem_MakeMyList* Make(engine::GameObject* parent, const qoDB::ManufactureMaterialRow& data,
                                       const std::string& name);
    const std::optional<qoDB::ManufactureMaterialRow>& Data() const { return _data; }
    void Initialize(const qoDB::ManufactureMaterialRow& data);
    void SetCount(int32_t productCount);
    void OnClick_Select();
};

class UIMakingPopup : public UIPopupBase<UIMakingPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIMakingPopup"};
    using InfoPtr = std::shared_ptr<qoDB::ManufactureInfo>;
    enum class CompareRarity : int32_t { All = 0, Normal = 1, Rare = 2, Hero = 3, Legend = 4 };
    enum class CompareState : int32_t { All = 0, Possible = 1 };
    enum class CompareCending : int32_t { Decending = 0, Ascending = 1 };

    engine::Ref<engine::GameObject> grid_ItemList, grid_MaterialList, obj_RightLine, btn_Plus, btn_Minus;
    // The material area and craft button of the categories that are not worn equipment.
    engine::Ref<engine::GameObject> obj_MaterialEtc, sv_MaterialList_Etc, grid_MaterialList_Etc, btn_Make_Etc,
        obj_MakeActive_Etc;
    // Their craft button's captions (its word, a limited recipe's crafts left, an unlimited one's
    // caption) and an event recipe's period over it.
    engine::Ref<engine::ui::UILabel> label_MakeBtn, label_MakeBtnLabelType1, label_MakeBtnLabelType2, label_EtcEventNotice;
    engine::Ref<engine::GameObject> obj_EtcEventNotice;
    engine::Ref<engine::ui::UILabel> label_Count, label_ItemName, label_NoneListitem, label_NoneMaterial;
    // The selected recipe's result: its detail block, the exclusive and event marks, the unit an
    // exclusive item belongs to, or the description of any other result.
    engine::Ref<ItemUIComponent> itemUIComponent;
    engine::Ref<engine::GameObject> obj_ExclusiveItem, obj_EventItem, obj_MakeActive, obj_EquipSetEffect, obj_NormalDesc;
    engine::Ref<engine::ui::UITexture> tex_EquipSetUnitIcon;
    engine::Ref<engine::ui::UISprite> spr_EquipSetFrame;
    // The equipment categories' material area and its scroll view (the rows in grid_MaterialList).
    engine::Ref<engine::GameObject> obj_MaterialItem;
    engine::Ref<engine::ui::UIScrollView> sv_MaterialList;
    engine::Ref<engine::ui::UILabel> label_EquipSet, label_NormalDesc;
    std::vector<engine::Ref<UIListItem_MakeItemList>> _makeItemList;
    std::vector<engine::Ref<UIListItem_MakeMyList>> _makeMyList;
    // The recipe list's scroll view and its centring, which only a tutorial switches on.
    engine::Ref<engine::GameObject> sv_ItemList;
    engine::Ref<UICenterOnChildEx> itemListCenter;
    // The four category tabs and their new marks, in category order.
    std::array<engine::Ref<engine::GameObject>, 4> toggles, obj_ToggleNoti;
    // A decoration per category, shown while its category is the one listed.
    struct LeftIcon {
        EUtil::ManufactureCategory category{};
        engine::Ref<engine::GameObject> gIcon;
    };
    std::vector<LeftIcon> gLeftIcon;
    std::array<engine::Ref<engine::GameObject>, 6> subToggle;

    CompareRarity compareRarity = CompareRarity::All;
    CompareState compareState = CompareState::All;
    CompareCending compareCending = CompareCending::Decending;
    std::vector<InfoPtr> _data, _currentData, _compareItems;
    InfoPtr _currentInfo;
    EUtil::ManufactureCategory _currentCategory = EUtil::ManufactureCategory::AttackWeapon;
    int32_t _currentClass = 0;
    // For each equipment material row id, the own id the player chose (or the first suitable).
    std::map<int32_t, int64_t> materialEquipList;
    int32_t _currentCount = 1;

    // The recipe-list reply: the offered recipes (events only within their period) with the
    // server's crafted counts, then the screen opens.
    static void InitUI(const std::vector<InfoPtr>& infos);
    // The recipes of a category and job tab, filtered and ordered.
    static std::vector<InfoPtr> SetTargetData(const std::vector<InfoPtr>& all, EUtil::ManufactureCategory category,
                                              int32_t sub);
    std::vector<InfoPtr> SetCompareList(std::vector<InfoPtr> list) const;
    // The owned, never-elevated copies of an equipment row, in inventory order.
    static std::vector<std::shared_ptr<qoDB::EquipmentItem>> EligibleCopies(int32_t rowId);
    // The craft records: each craft names distinct copies, the chosen copy first.
    std::vector<ManufactureRequests::CraftRecord> CraftRecords(int32_t count) const;
    // How many crafts the distinct copies allow (100 without an equipment material).
    int32_t CopyLimit() const;
    int32_t CountLimit() const;

    void Initialize(std::vector<InfoPtr> data);
    // After a craft of `made` items of a recipe: its held count grows by that number.
    void ReInitialize(int32_t manuId, int32_t made);
    // The tutorial's refresh: the selected recipe gets one more craft and the screen redraws
    // (its crafted count stays).
    void ReInitTuto();
    // The tutorial has chosen its recipe: the list scrolls freely again.
    void CenterOff();
    // For the tutorial: the recipe that makes an item; the recipe or material at a position.
    InfoPtr GetManufactureInfo(int32_t itemId) const;
    InfoPtr GetMakeItemList(int32_t index) const;
    const qoDB::ManufactureMaterialRow* GetMakeMyList(int32_t index) const;
    void SelectTopToggle(EUtil::ManufactureCategory category);
    void SelectSubToggle(int32_t index);
    // The job sub-tabs: all six for the equipment categories, only "all" otherwise; the first on.
    void SetJobSubToggle();
    void SelectItem(const InfoPtr& info);
    void SetCount(int32_t count);
    void OnClick_CountMax() { SetCount(CountLimit()); }
    void OnClick_CountMinus() { SetCount(_currentCount - 1); }
    void OnClick_CountPlus() { SetCount(_currentCount + 1); }
    void OnClick_Make() { Make(); }
    // The other materials' make button makes the same.
    void OnClick_MakeEtc() { Make(); }
    void Make();
    void OnClick_TopToggle(engine::GameObject* toggle);
    void OnClick_SubToggle(engine::GameObject* toggle);
    void OnClick_ToggleRarity(engine::GameObject* toggle);
    void OnClick_ToggleState(engine::GameObject* toggle);
    void OnClick_ToggleCending(engine::GameObject* toggle);
    void OnClick_FilterClose() { filterTogglePopup = false; }
    bool filterTogglePopup = false;  // the filter panel is open
    int64_t GetMaterialIDFromMaterialItemId(int32_t itemId) const;
    void SetMaterialID(int32_t itemId, int64_t id);
    void OnClick_Exit();
    void OnStartAfter() override;
    void OnDestroyAfter() override;

    // Each category tab's mark shows while one of its recipes is new.
    void SetToggleNoti();

private:
    void SetScrollView(bool changeItem);
    engine::Routine CenterOnRecipe(int32_t itemId);
    void SetAutoMaterialEquipList();
    void MarkSubToggle();
    // The selected recipe's result block, its marks and its wearer or description.
    void SetItemUI(const qoDB::ManufactureInfo& info);
    void SetEtcCaptions(const qoDB::ManufactureRow& row, int32_t count);
};

// One owned copy in the material choice: its icon, its attack and health lines and the choose
// button.
class UIListItem_MakingEquip : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_MakingEquip";
    engine::Ref<engine::GameObject> tr_Item, obj_Ap, obj_Hp, btn_Equip;
    engine::Ref<engine::ui::UILabel> label_Ap, label_Hp;
    // The copy's icon in tr_Item, named after its equipment row id.
    engine::Ref<UIListItem_Item> listItem;
    std::shared_ptr<qoDB::EquipmentItem> _data;

    // The shown copy's equipment row id; 0 without one.
    int32_t EquipID() const;
    void Initialize(std::shared_ptr<qoDB::EquipmentItem> data);
    // Weapons and armour: whole numbers with the fixed option bonus added; others: rates in %.
    static std::pair<std::string, std::string> StatTexts(const qoDB::EquipmentItem& item);
    void OnClick_Equip();
};

class UIMakingEquipPopup : public UIPopupBase<UIMakingEquipPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIMakingEquipPopup"};
    engine::Ref<engine::GameObject> currentItem, obj_NoneEquip;
    engine::Ref<UIScrollView3> scrollView;
    int32_t _itemId = 0;
    std::vector<std::shared_ptr<qoDB::EquipmentItem>> equipmentItems;

    void Initialize(int32_t itemID);
    void OnItemUpdate(UIScrollView3Item* item);
    void SelectClose() { SetActive(false); }
    void OnClick_Exit();
    void OnDisableAfter() override { equipmentItems.clear(); }
};

class UIDirection_Itemnew : public UIPopupBase<UIDirection_Itemnew> {
public:
    static constexpr UIPopupAttribute Attribute{"direction", "UIDirection_Itemnew"};
    engine::Ref<engine::GameObject> obj_Item, obj_ExclusiveItem, tr_Item, tr_charPos;
    // The plain presentation's rarity frame (one object per grade).
    engine::Ref<engine::GameObject> rarity;
    engine::Ref<engine::ui::UILabel> label_ItemName, label_ExclusiveItemName, label_ExclusiveItemDesc;
    // A decoration per crafting category, the one of the recipe's category shown.
    struct EffectIcon {
        EUtil::ManufactureCategory category{};
        engine::Ref<engine::GameObject> gIcon;
    };
    std::vector<EffectIcon> gEffectIcon;
    std::shared_ptr<qoDB::ItemInfo> itemInfo;
    EUtil::ManufactureCategory category{};
    // The model of the only unit that may wear an exclusive item.
    engine::Ref<engine::GameObject> charModel;

    void Initialize(std::shared_ptr<qoDB::ItemInfo> item, EUtil::ManufactureCategory cat);
    void OnClick_Exit();
    void OnDisableAfter() override;

private:
    void ShowWearer(int32_t unitId);
    // Runs on the UI root when there is one, so the report comes even when the presentation
    // was closed first: a tutorial waiting for it would otherwise wait for ever.
    static engine::Routine ReportLater();
};
