// The small card of one of the player's spells: icon, name, level, symbol, in-deck mark, the
// upgrade arrow (level-up or engrave possible), the piece counter, the not-usable cover and the
// formation's join and change buttons. It is the formation's spell card (named by the spell id, with
// the formation's drag) and the card of the profile and deck views. Its template
// "listitem/ListItem_SkillCard_Lobby" is registered here. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/SkillDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIWidget.h"
#include "screens/formation/FormationCards.h"

namespace engine::ui {
class UILabel;
class UIPanel;
class UISlider;
}  // namespace engine::ui
namespace qoDB {
class Skill;
}
namespace engine {
class Animation;
}

class UIListItem_Skill : public engine::MonoBehaviour, public FormationDeckCard {
public:
    bool equipDeck = false;
    bool dragEnabled = false;
    engine::Ref<engine::GameObject> obj_InDeck, obj_UseLock;

    engine::GameObject* Body() const override { return gameObject(); }
    bool InDeck() const override { return equipDeck; }
    void SetEquipDeck(bool inDeck) override;
    bool DragEnabled() const override { return dragEnabled; }
    void SetDragEnabled(bool enabled) override { dragEnabled = enabled; }
    void SetUnitLock(bool used) override;
    bool UnitLockShown() const override;
    void SetJoinBtn(bool show, bool enabled) override;

    // The piece counter's state, None until the first fill.
    enum class UpGradeType : int32_t {
        None = -1,
        Piece_Lack = 0,
        Piece_Full_Material_Lack = 1,
        Piece_Full_Material_Full = 2,
        Level_Max_Piece_Lack = 3,
        Level_Max_Piece_Full = 4,
    };

    bool isScrollView = false;
    UpGradeType upGradeType = UpGradeType::None;
    std::optional<SkillData> _tUserSkill;
    std::optional<SkillUpgradeData> _upGradeData;
    std::shared_ptr<qoDB::Skill> skillInfo;
    int32_t Count = 0;
    int32_t MaxCount = 0;
    bool IsSetUpgrade = false;
    static inline const engine::Color kGrayTint{0.5f, 0.5f, 0.5f, 1.0f};

    engine::Ref<engine::ui::UIPanel> pPanel, pNoScrollViewPanel, Depth_HighPanel;
    engine::Ref<engine::ui::UILabel> label_Name, label_Level, label_Count, label_MaxCount, label_Amount;
    engine::Ref<engine::GameObject> rarityScrollView, rarityNoScrollView, upGrade, obj_LvUpArrow, lvUpgrade,
        engraveUpgrade, obj_UnableParty, btn_JoinDis, obj_Amount, obj_Gray, obj_Symbol;
    // The spell's pictures: its icon, its type, its symbol, and its action-point cost.
    engine::Ref<engine::ui::UITexture> tex_Icon, tex_TypeIcon, tex_Symbol;
    engine::Ref<engine::ui::UILabel> label_ActionPoint;
    std::vector<engine::Ref<engine::ui::UISprite>> spr_LockBlackScreens;
    engine::Ref<engine::ui::UISlider> slider_Upgrade_01, slider_Upgrade_04;
    // The card's opening, played when the spell slot it stands in opens.
    engine::Ref<engine::Animation> ani_Open;
    static constexpr std::string_view kOpenClip = "SkillCard_Open";

    static constexpr const char* kTemplate = "listitem/ListItem_SkillCard_Lobby";
    // A card of the template under parent, filled by InitInfo.
    static UIListItem_Skill* Make(engine::GameObject* parent, const std::shared_ptr<qoDB::Skill>& skill,
                                  bool isScrollView, bool isSetUpGrade, bool isNotice, bool isShowUpgradeArrow);

    int32_t SkillID() const { return _tUserSkill ? _tUserSkill->ID : 0; }
    void InitInfo(const std::shared_ptr<qoDB::Skill>& skill, bool isScrollView, bool isSetUpGrade, bool isNotice,
                  bool isShowUpgradeArrow);
    void SetDepth(int32_t nDepth);
    // The owner's panel's layer, with depths and sorting orders one to three above it.
    void SetDepth(const engine::ui::UIPanel& panel);
    // The sorting layer of the three panels.
    void SetSortName(const std::string& name);
    // The shop's goods card: a button that does nothing, the amount, and the card and its marks
    // on "UIBase" at depths 802 and 803.
    void SetShopCard(int32_t amount);
    void SkillCardOnClick() {}
    void SetEquip(bool inDeck);
    void SetUnablePartyEnable(bool enable);
    void NoScrollView(bool isSet);
    // In the deck: the disabled join shows; otherwise the join shows for a spell of level 1 or more.
    void SetJoinBtn();
    void SetJoinBtnOff();
    void SetUpgradeArrow(bool isEngraveOn, bool isLvUp);
    void SetAmount(int32_t amount);
    // Adds count pieces to the shown counter: the shown bars roll from the held pieces to the new
    // total, and with isOpen the count label rolls too (the routine ends when it has).
    engine::Routine StartPieceCountNumber_1(int32_t count, bool isOpen);
    // Shows or hides every dimming sprite of the card (a card the formation cannot take now).
    void SetActiveLockBlackScreen(bool isActive);
    // In the formation: this slot card's change button swaps in the spell the player picked from
    // the list, the cancel button drops the pick, the list card's change action picks it.
    void SkillChange_OnClick();
    void BtnCancel_OnClick();
    void OnChange_OnClick();
    void Gain_OnClick() {}
    bool ArrowShown() const;
    bool EngraveVariantShown() const;
    bool LevelUpVariantShown() const;
    bool GrayIcon() const;

    // Whether the spell could be engraved or levelled now (the arrow's two variants).
    static bool EngravePossible(const qoDB::Skill& skill, const SkillData& row);
    static bool LevelUpPossible(const qoDB::Skill& skill, const SkillData& row);

private:
    void Init();
    void SetUpgradeData();
    void UpgradeCheck();
};
