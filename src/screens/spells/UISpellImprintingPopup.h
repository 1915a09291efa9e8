// The spell collection: the spells of one symbol (acquirable first, then owned, then the rest),
// the selected spell with its level, engrave step and pieces, and its growth: acquiring it from
// pieces ("lobby:skillupgrade"), the level-up pane (one level a click, several while held, one
// "lobby:skillreinforce" of type 1) and the engrave pane (type 2). The replies redraw it
// ("UISpellImprintingPopup.ReInitialize", "UISpellImprintingPopup.ReInitialize_Spell").
// Main thread only.
#pragma once

#include "screens/spells/SpellTooltipRows.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/SkillDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/framework/UIPopupBase.h"

namespace engine::ui {
class UILabel;
class UISprite;
class UITexture;
class UIScrollView;
}
namespace qoDB {
class Skill;
class SpellImprintingCheckForm;
}

// The press-and-hold of the level-up button: one level more a repeat, up to the engrave step's
// limit or the last level the player can pay for; the end sends the levels in one request.
class SpellLevelHold {
public:
    // Whether the player can pay for that many levels from the current one.
    using Affordable = std::function<bool(int32_t levels)>;

    void Start(int32_t currentLv, int32_t stepMax);
    // One repeat; the levels to send when the hold ends by itself, else nothing.
    std::optional<int32_t> Repeat(const Affordable& affordable);
    // The release; the levels to send (none when no repeat came).
    std::optional<int32_t> Release();
    bool IsPress() const { return isPress_; }
    int32_t Levels() const { return finalNextLv_; }

private:
    std::optional<int32_t> End();
    int32_t currentLv_ = 0;
    int32_t stepMax_ = -1;
    int32_t finalNextLv_ = 0;
    bool isPress_ = false;
};

class SkillInfoSkillLevelupCom : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> btn_Levelup, btn_Levelup_Dis, obj_RequireMent, obj_LevelUpArrow, btn_LevelUp_Balloon;
    // Tutorial targets: the level-up button's anchor and the level-up stat area.
    engine::Ref<engine::GameObject> tr_BtnLvUp, tr_LevelupStat;
    engine::Ref<engine::ui::UILabel> label_CurTurnLevel, label_NextTurnLevel, label_CurRealLevel, label_NextRealLevel,
        label_CurTurnDesc, label_NextTurnDesc, label_CurRealDesc, label_NextRealDesc, label_NeedGold, label_NeedMaterial1;
    std::shared_ptr<qoDB::Skill> skillInfo;
    int32_t currentLv = 0;
    int32_t skillMaxLevel = -1;
    SpellLevelHold hold;
    // The current level's explanations in both battle kinds, behind a press trigger each.
    SpellTooltipRows tooltips;

    // The pane's parts under pane (the collection and the detail popup embed it).
    static SkillInfoSkillLevelupCom* BuildPane(engine::GameObject& pane);
    void SetInfo(const std::shared_ptr<qoDB::Skill>& skill);
    void SetSkillUI(int32_t uiLv, bool isFake);
    void OnClick_LevelUp();
    void PressCheck();
    void ReleaseCheck();
    void OnClick_Exit();
    // Whether the player can pay for that many levels from the record's level.
    bool CanPay(int32_t levels) const;

private:
    void DrawCost(const qoDB::SpellImprintingCheckForm& form);
    void Send(std::optional<int32_t> levels);
    // The open host (the collection first, else the detail popup) shows the fake values of a hold.
    static void HostFakeCurrency(int32_t gold, int32_t material);
    static void HostFakeLevel(int32_t level);
};

class UIListItem_SkillCard_L;
class UIListItem_SpellList;

// The engrave pane of the collection's engrave view: the current and the next engrave step with
// their level limits and the next step's cost, and the engraving ("lobby:skillreinforce" of type 2).
class SkillInfoSkillEngraveCom : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label_EngraveInfo, label_CurEngrave, label_CurLevelCheck, label_NextEngrave,
        label_NextLevelCheck, label_NeedGold, label_NeedPiece;
    engine::Ref<engine::ui::UITexture> tex_CurEngrave, tex_NextEngrave;
    engine::Ref<engine::GameObject> obj_CurEngrave, obj_NextEngrave, label_NextLevelMax, obj_Requirement, btn_Engrave,
        btn_Engrave_Dis, obj_EngraveArrow, btn_PieceAchieve, btn_GlobalPiece, btn_GlobalPiece_Dis;
    std::shared_ptr<qoDB::Skill> skillInfo;

    static SkillInfoSkillEngraveCom* BuildPane(engine::GameObject& pane);
    void SetInfo(const std::shared_ptr<qoDB::Skill>& skill);
    void OnClick_Engrave();
    void OnClick_Engrave_Dis();
    void OnClick_GlobalPieceExchange();
    void OnClick_Achieve();
};

// The selected spell's heading, alike in the collection and the engrave view: type, symbol, name,
// rarity frame and piece icons.
struct SpellHeadWidgets {
    engine::Ref<engine::ui::UITexture> tex_Type, tex_Symbol;
    engine::Ref<engine::ui::UILabel> label_Type, label_Symbol, label_Name;
    engine::Ref<engine::GameObject> tr_Rarity;  // the frames stand under it
    std::vector<engine::Ref<engine::GameObject>> spr_Rarity;
    std::vector<engine::Ref<engine::ui::UISprite>> spr_PieceIcons;

    // withName: the heading carries the name (a host with a name of its own leaves it out); kind
    // names the widgets ("Spell" on the collection, "Skill" on the detail popup).
    void Build(engine::GameObject& parent, bool withName = true, const std::string& kind = "Spell");
    void Draw(const SkillData& row) const;
};

// One engrave badge: its slot, its art, the marker of the next step and its effect.
struct ImprintingObject {
    engine::Ref<engine::GameObject> obj_Imprinting, vfx, select;
    engine::Ref<engine::ui::UITexture> tex_Imprinting;
};

class UISpellImprintingPopup : public UIPopupBase<UISpellImprintingPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UISpellImprintingPopup"};
    enum class SpellUIType : int32_t { Spell = 0, Imprinting = 1 };

    // The collection view's list pane and its scroll view (the rows in grid_SpellLeft).
    engine::Ref<engine::GameObject> obj_SpellList;
    engine::Ref<engine::ui::UIScrollView> scrollView_SpellLeft;
    engine::Ref<engine::GameObject> grid_SpellLeft, obj_SpellInfo, btn_Get, btn_Get_Dis, btn_PieceChange, btn_SpellLevelUp,
        btn_Imprinting, obj_Imprinting, obj_Left_Imprinting, btn_LeftArrow, btn_RightArrow, symbolTabs[5], obj_VfxPos;
    engine::Ref<engine::ui::UILabel> label_SkillCount, label_SpellCurrentLevel, label_SpellPiece, label_CurrentGold,
        label_CurrentSkillReinforce;
    // Each tab's name and icon (its open look), the locked looks of the four lockable symbols (none
    // for the first) with their names and icons, and each tab's badge.
    engine::Ref<engine::ui::UILabel> symbolTabLabels[5], symbolTabLockLabels[5];
    engine::Ref<engine::ui::UITexture> symbolTabIcons[5], symbolTabLockIcons[5];
    engine::Ref<engine::GameObject> symbolTabLocks[5], symbolTabReddots[5];
    // The selected spell: heading, descriptions, level limit and engrave badges.
    SpellHeadWidgets spellHead;
    engine::Ref<engine::ui::UILabel> label_TurnSkillDesc, label_RealSkillDesc, label_SpellCurrentLevelLimit;
    engine::Ref<engine::GameObject> label_SpellCurrentLevelMax, obj_spellImprintings, obj_spellNotEngrave,
        obj_spellNotEngraveMessage, obj_EngraveArrow, obj_LevelUpArrow;
    // The acquire area: the held and needed pieces on the acquire button or its disabled twin,
    // the description shown before acquiring and the effect object shown after.
    engine::Ref<engine::ui::UILabel> label_SpellPieceGet, label_SpellNeedPieceGet, label_SpellPieceGet_Dis,
        label_SpellNeedPieceGet_Dis;
    engine::Ref<engine::GameObject> obj_GetDesc, obj_GetEffect;
    static constexpr int kImprintingBadges = 5;
    ImprintingObject spellImprintingObjects[kImprintingBadges];
    engine::Ref<SkillInfoSkillLevelupCom> Com_SpellSkillInfoLevelupCom;
    engine::Ref<engine::GameObject> obj_SpellTween;  // the large card's float
    engine::Ref<engine::GameObject> tr_SpellCard;
    engine::Ref<engine::GameObject> tr_BtnSpellLevelUp;  // the level-up button stands under it
    engine::Ref<UIListItem_SkillCard_L> spellSkillCard;
    SpellTooltipRows spellTooltips;
    // The engrave view: its card, heading, level, badges and pane.
    engine::Ref<engine::GameObject> tr_ImprintingSpellCard, label_ImprintingLevelMax;
    engine::Ref<UIListItem_SkillCard_L> imprintingSkillCard;
    SpellHeadWidgets imprintingHead;
    engine::Ref<engine::ui::UILabel> label_ImprintingLevel, label_ImprintingLevelLimit;
    engine::Ref<engine::ui::UITexture> tex_ImprintingCurrent;
    ImprintingObject ImprintingObjects[kImprintingBadges];
    engine::Ref<SkillInfoSkillEngraveCom> Com_ImprintingSkillInfoEngraveCom;

    SpellUIType uitype = SpellUIType::Spell;
    EUtil::SkillDeckType curSkillDeckType = static_cast<EUtil::SkillDeckType>(1000001);
    std::vector<SkillData> leftSkillList;
    std::optional<SkillData> skillData;
    std::shared_ptr<qoDB::Skill> _data;
    int32_t selectSkillID = 0;
    int32_t nearID[2] = {0, 0};  // the spells just before and after the selected one
    bool isDirectImprinting = false;
    float skillLevelupWaitTime = 1.0f;  // how long the level-up effect stays
    static constexpr float kEngraveEffectTime = 2.0f;

    // Opens the collection view (the spell count content, the unit hub's spells tile).
    static void Open();
    // Opens the engrave view directly for the player's spell (the detail popup's engrave button).
    static void OpenEngrave(int32_t skillId);
    void Initialize_Spell();
    void Initialize_Imprinting();
    void ReInitialize(int32_t skillId);
    void ReInitialize_Spell(int32_t skillId);
    void SetCurrency();
    void SetFakeCurrency(int32_t minusGold, int32_t minusReinforce);
    void SkillInfoLevelUpCom_Close();
    // The level-up effect; fake shows that level on the label and the card while a hold runs.
    void LvUpEffect(int32_t level, bool fake);
    void FakeLevelUpEffect(int32_t fakeLevel) { LvUpEffect(fakeLevel, true); }
    // The engrave effect: the new step's badge lights, then the view is drawn anew.
    void RecvImprinting();

    // The list order: acquirable (level 0, 20 pieces or more) by rarity, owned by rarity, level
    // and id, the rest by rarity; each higher first.
    static std::vector<SkillData> SpellSort(const std::vector<SkillData>& rows);
    void SelectedSkill(int32_t skillId);
    // Keeps the selection and the spells just before and after it; the rows redraw their looks.
    void OnSelectedSkill(int32_t skillId);
    // The row showing that spell clicked (nothing when it is not listed).
    void OnSelectBtn(int32_t skillId);
    UIListItem_SpellList* GetSpellListItem(int32_t skillId) const;
    // The tutorial's targets and click: a symbol's tab (none for an id that is not a symbol).
    engine::GameObject* GetSymbolObject(int32_t symbol) const;
    void OnClick_SpellSymbolToggle(int32_t symbol);
    void OnClick_Toggle(int32_t index);
    // The locked tabs: each shows its symbol's unlock condition.
    void OnClick_Holy_Dis();
    void OnClick_Dark_Dis();
    void OnClick_Protect_Dis();
    void OnClick_Wlid_Dis();
    void OnClick_Get();
    // Pieces of an owned spell into the piece change's rewards, after a confirmation.
    void TooFewPieces();
    void OnClick_PieceChange();
    static constexpr int32_t NormalPieceCount = 25;
    static constexpr int32_t RarePieceCount = 5;
    void OnClick_SpellLevelUp();
    void OnClick_Imprinting();
    void OnClick_Left();
    void OnClick_Right();
    void OnClick_Exit();
    // The back key: from the engrave view reached from the list back to the list, else the open
    // level-up pane closes, else the screen.
    bool EscapeCloseEvent() override;

protected:
    void OnStartAfter() override;
    void OnDisableAfter() override;

private:
    void SetSpellUI();
    void SetSpellListScrollView();
    // The tab locks: the last open symbol opens every one before it.
    void SetSpellSetting();
    void SetSkillInfo(const SkillData& row);
    void SetPeiceCount(const SkillData& row);
    void InitMainUI();
    void SetImprintingUI();

public:
    // The engrave badges: every step's art, those not reached dimmed, the next one marked.
    static void DrawBadges(ImprintingObject (&badges)[kImprintingBadges], int32_t engrave);
    // The held pieces; for an engravable spell below its final level, against what the engrave
    // step asks, red while short.
    static std::string PieceCountText(const SkillData& row, int32_t held, int32_t level, int32_t engrave);
private:
    void SetArrows(size_t index);
    engine::Routine LvUpEffectRoutine();
    engine::Routine ImprintingEffectRoutine();
    engine::Coroutine currentLvupProc;
    engine::Coroutine currentImprintingProc;
    // The tab badge of a symbol; None redraws every tab.
    void SetSymbolReddot(EUtil::SkillDeckType symbol);
    void SetSpellFloat(bool on);
};
