// The spell detail popup: one spell (the player's own, or another player's as passed) with its
// level and limit, engrave step and pieces, browsed left and right through the list it was opened
// with; for the player's own spell it offers acquiring, the level-up pane and the engrave view of
// the spell collection. Opened from chat links and profiles; the growth replies redraw it
// ("UISpellInfoShowPopup.ReInitialize"). Main thread only.
#pragma once

#include "screens/spells/SpellTooltipRows.h"
#include "screens/spells/UISpellImprintingPopup.h"

#include <cstdint>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "engine/Ref.h"
#include "state/OtherUsers.h"
#include "ui/framework/UIPopupBase.h"

namespace engine::ui {
class UILabel;
}
class SkillInfoSkillLevelupCom;
class SliderBtnComponent;

class UIListItem_SkillCard_L;

class UISpellInfoShowPopup : public UIPopupBase<UISpellInfoShowPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UISpellInfoShowPopup"};
    enum class InfoPopupType : int32_t { My = 0, Other = 1, Dictionary = 2, Gacha = 3, Store = 4 };

    engine::Ref<engine::GameObject> obj_SpellInfo, btn_Get, btn_Levelup, btn_Engrave, btn_Left, btn_Right, obj_PieceCount,
        label_CurrentLevelMax, obj_LevelupArrow, obj_EngraveArrow, obj_Goods, obj_VfxPos, obj_spellImprintings,
        obj_spellNotEngrave, obj_spellNotEngraveMessage;
    engine::Ref<engine::ui::UILabel> label_SkillName, label_CurrentLevel, label_CurrentLevelLimit, label_PieceCount,
        label_TurnSkillDesc, label_RealSkillDesc, label_CurrentGold, label_CurrentSkillReinforce;
    // Type, symbol, rarity frame and piece icons.
    SpellHeadWidgets head;
    ImprintingObject ImprintingObjects[UISpellImprintingPopup::kImprintingBadges];
    bool isSimpleShow = false;  // the currency bar hidden (summon result, shop)
    float skillLevelupWaitTime = 1.0f;
    engine::Ref<SkillInfoSkillLevelupCom> Com_SpellSkillInfoLevelupCom;
    engine::Ref<engine::GameObject> tr_SkillCard;
    // The level slider of the guide book, summon and shop views.
    engine::Ref<engine::GameObject> obj_Dict;
    engine::Ref<engine::ui::UILabel> label_LevelDict;
    engine::Ref<SliderBtnComponent> levelSlider;
    engine::Ref<UIListItem_SkillCard_L> spellSkillCard;
    SpellTooltipRows tooltips;

    InfoPopupType _type = InfoPopupType::My;
    std::vector<qoDB::SimpleSkillData> skillList;
    int32_t shownId = 0;
    int32_t shownLevel = 0;
    int32_t shownEngrave = 0;
    // The formation's game mode: a real-time battle mode turns the large card to its real-time values.
    ::GameMode Mode = ::GameMode::None;

    // Opens the popup on the spell of the list (a one-spell list when empty); mode: the formation's
    // game mode (None elsewhere).
    static void Open(qoDB::SimpleSkillData data, std::vector<qoDB::SimpleSkillData> list, InfoPopupType type,
                     ::GameMode mode = ::GameMode::None);
    // A table row alone (summon result, shop): at level 1, nothing to browse, no currency bar.
    static void Open(const SkillData& row, InfoPopupType type);
    // A row of a list of rows (guide book): each at level 1 for the guide book, else 0.
    static void Open(const SkillData& row, const std::vector<SkillData>& list, InfoPopupType type);
    void SetSimpleInfo() { isSimpleShow = true; }
    // init: a fresh view (the slider is set up again); a slider move redraws without it.
    void Initialize(qoDB::SimpleSkillData data, InfoPopupType type, bool init = true);
    void OnSliderChange();
    static bool ShowsSlider(InfoPopupType type) {
        return type == InfoPopupType::Dictionary || type == InfoPopupType::Gacha || type == InfoPopupType::Store;
    }
    // isLevelup: after a level-up or engraving (the level-up effect plays), else after acquiring.
    void ReInitialize(bool isLevelup);
    void SetFakeCurrency(int32_t minusGold, int32_t minusReinforce);
    void FakeLevelUpEffect(int32_t fakeLevel) { LvUpEffect(fakeLevel, true); }
    void LvUpEffect(int32_t level, bool fake);
    bool EscapeCloseEvent() override;
    void OnClick_Left();
    void OnClick_Right();
    void OnClick_Get();
    void OnClick_LevelUp();
    void OnClick_Engrave();
    // The engrave badges: the engrave view of the own spell, asked for without the engrave check.
    void OnClick_Imprinting();
    void OnClick_Exit();
    void SkillInfoLevelUpCom_Close();

protected:
    void OnDisableAfter() override;
    void OnStartAfter() override;

private:
    // The arrows through the list: none for one spell, no left on the first, no right on the last.
    void SetLeftRightButton();
    int32_t IndexOf(int32_t skillId) const;
    void SetCurrency();
    engine::Routine LvUpEffectRoutine();
    engine::Coroutine currentLvupProc;
};
