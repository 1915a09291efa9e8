// The spell altar: synthesis (a main spell and material copies into a spell of the next rarity),
// extraction (a grown spell back into pieces and materials, for gems) and disassembly (copies of
// 20 spell pieces into items). Opened from the altar hub's spell tile on a tab; each action sends
// one altar request and the reply's presentation rebuilds the tab; a refused reply clears the busy
// state ("UIAltar_Spell.RecvRefused"). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "enums/UnitEnums.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "screens/altar/AltarRules.h"
#include "ui/framework/UIPopupBase.h"

namespace engine::ui {
class UILabel;
class UITexture;
}
namespace qoDB {
class InGameReward;
class Skill;
}  // namespace qoDB

class AltarCircleSpellComponent;
class SkillInfoPressCom;
class UIListItem_Item_Middle;
class UIListItem_SkillCard_L;
class UIScrollView3;
class UIScrollView3Item;

class UIAltar_Spell : public UIPopupBase<UIAltar_Spell> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIAltar_Spell"};

    enum class ToggleUIType : int32_t { Synthetic = 0, Extraction = 1, Disassemble = 2 };
    using Spell = std::shared_ptr<qoDB::Skill>;
    using Rewards = std::vector<std::shared_ptr<qoDB::InGameReward>>;

    static constexpr int32_t PIECE_COUNT = AltarRules::kPieceCount;
    static constexpr int32_t kDisassembleSlots = 10;

    engine::Ref<engine::GameObject> grid_List, obj_EmptyLabel, btn_Extraction, btn_Extraction_Dis, vfx_Extraction,
        btn_Disassemble, btn_Disassemble_Dis, vfx_Disassemble, btn_Synthetic, btn_Synthetic_Dis, pages[3],
        btn_SyntheticAutoAdd, btn_SyntheticAutoAdd_Dis, btn_SyntheticProbability, vfx_Synthetic, vfx_Synthetic_Fail,
        vfx_Synthetic_NoResult;
    // The extraction's price on each of its buttons, and the hint shown while no spell is chosen.
    engine::Ref<engine::ui::UILabel> label_Extraction_BtnPrice_Dis, label_ExtractionLabel;
    engine::Ref<engine::ui::UILabel> label_Extraction_BtnPrice, label_ExtractionSpellName, label_ExtractionSpellLevel,
        label_ExtractionSpellType, label_ExtractionSpellSymbol, label_DisassembleResultNum,
        label_BtnPrice, label_BtnPrice_Dis, label_Currency1, label_Currency2, label_Currency3;
    std::vector<engine::Ref<AltarCircleSpellComponent>> disassembleSlots;
    // The synthesis circle: the main spell's slot (a main spell is set while it shows), the
    // material slots and the result preview.
    engine::Ref<AltarCircleSpellComponent> SyntheticMain;
    std::vector<engine::Ref<AltarCircleSpellComponent>> SyntheticMagicCircle;
    engine::Ref<engine::GameObject> tr_ListItemSynteticMain;
    engine::Ref<UIListItem_Item_Middle> listItem_SyntheticMain;
    // The spell shown while a card is held, and whether it is filled.
    engine::Ref<SkillInfoPressCom> skillInfoCom;
    bool isSkillInfoOpen = false;
    engine::Ref<engine::GameObject> grid_ExtractionResult, tr_ExtractionSpellCardPos, obj_SpellInfo, obj_ExtractionResultInfo;
    engine::Ref<UIListItem_SkillCard_L> listitem_ExtractionSkillCard;
    // The chosen spell's engrave badge, symbol and kind marks, and its rarity frame.
    engine::Ref<engine::ui::UITexture> tex_ExtractionImprinting, tex_ExtractionSpellSymbol, tex_ExtractionSpellType;
    engine::Ref<engine::GameObject> obj_Rarity;
    // The one recycling list of every tab; its rows are the cards under grid_List.
    engine::Ref<UIScrollView3> scrollView_SpellList;
    float circleEffetFirst = 0.3f, circleEffetSecond = 0.3f, circleEffetEndWait = 0.3f,
          circleEffetEndWait_Synthetic = 0.3f;
    static constexpr int32_t kSyntheticSlots = 5;
    // The first symbol: the auto-add looks its combine rows up with it.
    static constexpr int32_t kAutoSymbol = 1000001;

    // The tab bar: each tab's type, its toggle and where a tutorial points for it; the lock
    // buttons shown in place of locked tabs, in tab order.
    struct MainToggle {
        ToggleUIType type;
        engine::Ref<engine::GameObject> toggle, tutoPos;
    };
    std::vector<MainToggle> toggles;
    engine::Ref<engine::GameObject> lockButtons[3];
    engine::GameObject* GetToggleFromType(ToggleUIType type) const;
    engine::GameObject* GetToggleBtnTutoTransform(ToggleUIType type) const;
    void OnClick_LockSynthetic();
    void OnClick_LockExtraction();
    void OnClick_LockDisassemble();
    ToggleUIType toggleUIType = ToggleUIType::Synthetic;
    std::vector<Spell> currentSkillList;
    AltarRules::CopySelection<qoDB::Skill> selectSkillList;
    Spell syntheticMainSkill;
    int32_t syntheticSubAmount = 0, syntheticGold = 0;
    EUtil::Rarity syntheticSuccessRarity = EUtil::Rarity::None;
    AltarRules::AutoEntries curAutoUnitTuples, allAutoUnitTuples;
    // The fill waiting for the answer to the auto-add caution.
    struct AutoConfirmArgs {
        AltarRules::AutoEntries entries;
        int32_t count = 0;
    };
    std::optional<AutoConfirmArgs> autoConfirmArgs;
    Spell extractionSkill;
    std::optional<int32_t> extractionGem;  // none: the price key is missing and extraction is off
    bool isSyntheticCaution = false, isExtractionCaution = false, isDisassembleCaution = false;
    bool isPacket = false;

    // Opens the screen on a tab (the hub's spell tile, the altar jumps).
    static void Open(ToggleUIType toggleType);
    void Initialize(ToggleUIType toggleType);
    void SetToggleChange(ToggleUIType toggleType);
    void SetToggleUI();
    static ToggleUIType ToggleTypeOfName(const std::string& name);
    bool IsNextActionPoissible() const { return !isPacket; }
    bool IsMaxSelectCheck() const;

    void OnClick_AltarListItem(const Spell& skill);
    void Click_AltarListItem(const Spell& skill);
    void RemoveSelectSkill(const Spell& skill, bool isMainSynthetic);
    // A row's remove button: its spell out of the choice.
    void OnClick_AltarListItemRemove(const Spell& skill);
    int32_t ShownPieces(const qoDB::Skill& skill) const;
    int64_t DisassembleResultCount() const;
    void UpdateCurrency();
    const std::vector<Spell>& ListedSpells() const { return currentSkillList; }

    void OnClick_MainToggle(engine::GameObject* toggle);
    void OnClick_Extraction();
    void OnClick_Extraction_Dis();
    void OnClick_Disassemble();
    void OnClick_DisassembleDis();
    void OnClick_Synthetic();
    void OnClick_Synthetic_Dis();
    void OnClick_SyntheticAutoAdd();
    void OnClick_SyntheticAutoAdd_Dis();
    void OnClick_SyntheticProbability();
    void AutoClickConfirmFunc();
    void OnClick_Exit();
    // Press-and-hold spell info (the middle cards call these).
    void SkillInfo_Open(const Spell& skill);
    void SkillInfo_Close();
    bool MainSet() const;

    void RecvExtract(const Rewards& rewards);
    void RecvDisassemble(const Rewards& rewards);
    void RecvSynthetic(const Rewards& rewards);
    void RecvRefused();

protected:
    void OnStartAfter() override;
    void OnDisableAfter() override;

private:
    void InitSyntheticUI();
    void InitExtractionUI();
    void ClearExtraction();
    void InitDisassembleUI();
    void UpdateExtractionUI();
    void UpdateDisassembleUI();
    void UpdateSyntheticUI();
    void SyntheticSelectMainSkill(const Spell& skill);
    void RemoveSyntheticMain();
    void UpdateSyntheticScrollView();
    void SyntheticAutoAddCalc(const AltarRules::AutoEntries& entries, int32_t needAuto);
    engine::Routine PresentSynthetic(Rewards rewards);
    void SortList();
    void BuildList();
    void UpdateScrollViewItem();
    void OnItemUpdate(UIScrollView3Item* row);
    void Ask(const char* key, std::function<void()> yes);
    // The action's effect, then its rewards and the rebuilt tab: at once, or when the rewards are
    // closed (rebuildOnClose).
    engine::Routine Present(engine::Ref<engine::GameObject> vfx, float first, float second, Rewards rewards,
                            bool rebuildOnClose);
};
