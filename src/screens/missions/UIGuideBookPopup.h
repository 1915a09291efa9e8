// The guide book: the catalogue of every unit, spell and equipment piece of the tables on three
// tabs, each cell in colour when the player owns the thing or once owned it (the album history),
// greyed otherwise. The lists filter by rarity, by job (units, equipment) or spell symbol, and by
// owned / not owned, and order by rarity either way. A unit or spell cell opens its detail popup
// in its dictionary mode, an equipment cell the read-only equipment detail.
//
// Opened by the album reply ("lobby:albuminfo", SocketRequestHooks::openGuideBook), which the
// lobby's album button asks for. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/EquipmentDataBase.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/UITotalToggle.h"

class qoTables;

// One filter row: the job form or the spell-symbol form.
class UIListItem_GuideBookList : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UISprite> tex_GuideOn, tex_GuideOff;
    engine::Ref<engine::ui::UILabel> label_GuideOn, label_GuideOff;
    engine::Ref<engine::ui::UIToggle> toggle_Guide;

    void Initialize(EUtil::UnitJobType job);
    void Initialize(EUtil::SkillDeckType symbol);
};

// One cell of the catalogue.
class UIListItem_Item_GuideBook : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UISprite> tex_Item, spr_Frame, tex_Symbol;
    engine::Ref<engine::ui::UILabel> label_Name, number_ActionPoint;
    engine::Ref<engine::GameObject> obj_ActionPoint, tex_SkillSp, tex_SkillSpDis, Nogain, obj_Symbol;
    engine::Ref<engine::GameObject> rarity;  // its "Rarity_<grade>" children, the cell's grade shown

    std::optional<UnitMetaData> _unitData;
    std::optional<SkillData> _skillData;
    std::optional<EquipmentData> _equipmentData;
    std::optional<EUtil::SkillDeckType> _symbolData;
    std::optional<std::vector<EquipmentData>> _equipList;
    bool had = false;  // drawn in colour

    void Initialize(const UnitMetaData& unit);
    void Initialize(const SkillData& spell);
    void Initialize(const SkillData& spell, bool owned);
    void Initialize(const EquipmentData& equip, std::vector<EquipmentData> list);
    void Initialize(EUtil::SkillDeckType symbol);
    void ResetData();
    void SetHaveItem_AlbumHistory(bool have);
    void OnClick_Enter();
};

class UIGuideBookPopup : public UIPopupBase<UIGuideBookPopup>, public UITotalToggle::ToggleEventDelegate {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuideBookPopup"};
    enum class GuideTabType : int32_t { Unit = 0, Spell = 1, Item = 2 };
    static constexpr int32_t kFilterRows = 6;

    engine::Ref<engine::GameObject> grid_Cells, obj_EmptyText, grid_GuideBookList, boxC;
    engine::Ref<engine::ui::UISprite> tex_GuideBook;
    engine::Ref<engine::ui::UILabel> label_GuideBook;
    std::vector<engine::Ref<UIListItem_GuideBookList>> list_GuideBookList;
    engine::Ref<UITotalToggle> totalToggle_GuideBook, totalToggle_JobSymbol;
    engine::Ref<engine::ui::UIToggle> uToggleUnit, uToggleSpell, uToggleItem;  // one group: the shown tab is on
    std::vector<int32_t> HideUnitList;

    std::vector<UnitMetaData> _totalUnits, _sortUnits;
    std::vector<SkillData> _totalSkills, _sortSkills;
    std::vector<EquipmentData> _totalEquips, _sortEquips;
    GuideTabType _currentTab = GuideTabType::Unit;

    // Opens (or takes) the guide book on a tab and clears its red dots.
    static void InitUI(GuideTabType tab);
    // The album reply's opening.
    static void WireHooks();

    void Initialize(GuideTabType tab);
    void OnClick_UnitTab();
    void OnClick_SpellTab();
    void OnClick_ItemTab();
    void OnClick_Exit();
    void OnValueChangeTotalToggle(UITotalToggle::TotalToggleKey key, UITotalToggle* bar) override;
    void OnValueChangeSubToggle(UITotalToggle::SubToggleKey key, UITotalToggle* bar) override;
    // Rebuilds the shown tab's list from the filters.
    void OnValueChange();
    void SetSortUnitInfo();
    void SetSortSpellInfo();
    void SetSortEquipInfo();
    // Redraw the tab's list as it stands, without filtering again.
    void SetUnitListUI();
    void SetSpellListUI();
    void SetEquipListUI();
    // Fill the cell of the index of the tab's ordered list.
    void OnUnitUpdate(UIListItem_Item_GuideBook* cell, int32_t index);
    void OnSkillUpdate(UIListItem_Item_GuideBook* cell, int32_t index);
    void OnEquipUpdate(UIListItem_Item_GuideBook* cell, int32_t index);
    // A cell's detail in the dictionary mode, browsing the tab's ordered list.
    void OnUnitEnter(const UnitMetaData& unit);
    void OnSpellEnter(const SkillData& spell);
    const std::vector<engine::Ref<UIListItem_Item_GuideBook>>& Cells() const { return _cells; }

    // ---- the rules ----
    // The filters as chosen: rarity indices (0 = all), have (0 all, 1 owned, 2 not owned), order
    // (0 highest rarity first, 1 lowest first) and the second filter's indices (jobs or symbols).
    struct Filter {
        std::vector<int32_t> rarities;
        int32_t have = 0;
        int32_t order = 0;
        std::vector<int32_t> second;
    };
    static std::vector<UnitMetaData> SortUnitInfo(const std::vector<UnitMetaData>& all, const Filter& f, const qoTables& t,
                                                  const std::vector<int32_t>& hidden);
    static std::vector<SkillData> SortSpellInfo(const std::vector<SkillData>& all, const Filter& f, const qoTables& t);
    static std::vector<EquipmentData> SortEquipnfo(const std::vector<EquipmentData>& all, const Filter& f, const qoTables& t);
    // The touch area over the last row's empty cells (six a row): off, or its centre y and width.
    struct BoxArea {
        bool enabled = false;
        float x = 0, y = 0, width = 0, height = 0;
    };
    static BoxArea ListBoxC(int32_t count);

protected:
    void OnStartAfter() override;
    void OnDestroyAfter() override;

private:
    void ShowTab();
    void SetJobToggle();
    void SetSymbolToggle();
    Filter ReadFilter() const;
    void RebuildList(size_t count, void (UIGuideBookPopup::*update)(UIListItem_Item_GuideBook*, int32_t));
    std::vector<engine::Ref<UIListItem_Item_GuideBook>> _cells;
};
