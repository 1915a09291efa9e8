// The small unit card: the panel-less card's parts (icon, grade, level, attack and health, skill
// counter, attack arrows, growth and state marks) with the leader frame, the two layouts (a fixed
// slot or a scrolling list), the formation-layout rarity frame and the contract marks. Screens
// that show a unit in a slot or a short list draw it (profile and guild war camp decks, contract
// attendance, the almighty piece exchange) and the formation's board and unit list, whose template
// adds the drag, the change and join buttons and the used-unit mark. Like the rest of its family it
// never writes the record it shows. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "screens/formation/FormationCards.h"
#include "screens/units/ListItem_Ch_S_SS_Nopanel.h"

namespace qoDB {
class BattleUserUnit;
}
namespace engine::ui {
class UIPanel;
}

class UIListItem_Ch_S : public ListItem_Ch_S_SS_Nopanel, public FormationDeckCard {
public:
    static constexpr const char* kSmallTemplate = "listitem/ListItem_Ch_S";
    // The formation's card: the small card with the drag, "btn_Change", "btn_JoinCh" (btn_Join),
    // "btn_JoinCh_Dis" and "obj_Lock_Use".
    static constexpr const char* kFormationTemplate = "listitem/ListItem_Ch_S_SS";

    engine::Ref<engine::GameObject> rarityNoScrollView, rarityLeader, NotScrollView, ScrollView, gContractCancel,
        gContractRecommend, btn_JoinCh_Dis, obj_Lock_Use, obj_Dead;
    bool isScrollView = false;
    bool RaisesWithRunBuffs() const override { return true; }
    // The card's panels: the card, its fixed-slot frame, the unit's picture and the marks above
    // it. Until an owner sets them, they draw and take touches with the list around the card.
    engine::Ref<engine::ui::UIPanel> pPanel, pNoScrollViewPanel, pCh, Depth_HighPanel;

    // A formation card of the player's or a shown team's unit, named by its id, with its drag.
    static UIListItem_Ch_S* MakeFormation(engine::GameObject* parent, int32_t unitId);

    engine::GameObject* Body() const override { return gameObject(); }
    bool InDeck() const override { return equipDeck; }
    void SetEquipDeck(bool inDeck) override { ListItem_Ch_S_SS_Nopanel::SetEquipDeck(inDeck); }
    bool DragEnabled() const override { return dragEnabled; }
    void SetDragEnabled(bool enabled) override { dragEnabled = enabled; }
    // Shows the used-unit mark; a used unit's in-deck mark is hidden.
    void SetUnitLock(bool used) override;
    // A unit fallen in the running daily dungeon: greyed with its mark, not placeable.
    void SetDead(bool dead);
    // The health number the card shows is 0 (a unit fallen in the running daily dungeon).
    bool IsDeath() const;
    bool UnitLockShown() const override;
    // Shown and enabled: the join button; shown and not enabled: its disabled look; else neither.
    void SetJoinBtn(bool show, bool enabled) override;
    // The join button of a list card in the formation: a full deck asks which slot card to
    // replace (the change buttons), else the unit takes the first free slot. A unit fallen in the
    // running daily dungeon does not join.
    void Join_OnClick();
    // The change button of a slot card: the unit of the formation's clicked list card takes this
    // card's slot.
    void ChChange_OnClick();
    void SetJoinBtnOff() { SetJoinBtn(false, false); }

    // A card of the small template under parent (nullptr, logged, when the template is missing).
    static UIListItem_Ch_S* MakeSmall(engine::GameObject* parent);
    // The parent's only card, from the given template: the player's own unit with its equipment
    // stats, the costume as its record wears it.
    static UIListItem_Ch_S* SetChListItemObj(std::shared_ptr<qoDB::Unitinfo> unit, engine::GameObject* parent,
                                             std::string_view cardTemplate);
    // Another player's deck unit on a slot card named by its id: its level, grade, position, link,
    // costume and worn items, with its stats in the game mode and the arrows turned to the board.
    static UIListItem_Ch_S* MakeDeckUnit(engine::GameObject* parent, const qoDB::BattleUserUnit& unit,
                                         ::GameMode gameMode);
    static std::shared_ptr<qoDB::Unitinfo> DeckUnitRecord(const qoDB::BattleUserUnit& unit);

    // Fills the whole card: the panel-less card's filling with the stat multipliers, then the frame.
    void InitInfo(std::shared_ptr<qoDB::Unitinfo> info, bool isSetUpGrade, bool isFormation, bool isNotice, bool isMy,
                  EUtil::CostumeCheck costumeCheck, int32_t costume, bool isEquipStat, int32_t aiId, float modAp,
                  float modHp);
    // The formation layout puts the rarity on its own frame and none on a leader; the normal
    // layout shows a leader's frame alone, else the rarity.
    void SetActiveLeaderFrame();
    // true: the fixed-slot layout; false: the scrolling one.
    void NoScrollView(bool isSet);
    void SetContractStop(bool isStop);
    void SetRecommand(bool isRecommand);

    // The sorting layer of the four panels.
    void SetSortName(const std::string& szName);
    // Panel depths n, n+1, n+2, n+3 for pPanel, pNoScrollViewPanel, pCh and Depth_HighPanel.
    void SetDepth(int32_t n);
    // Sorting orders in the same panel order: n, n+1, n+2, n+3.
    void SetDepthOrder(int32_t n);
    // Sorting orders n, n, n+1, n+2.
    void SetDepthOrder_(int32_t n);
    // The shop's goods card: depth, a button that does nothing, no fixed-slot frame, and the
    // card and its marks on "UIBase". The amount is not shown.
    void SetShopCard(int32_t depth, int32_t amount);
    void ShopChCardOnClikc() {}
    // The four panels in the order the methods above count them.
    std::array<engine::ui::UIPanel*, 4> Panels() const;
};
