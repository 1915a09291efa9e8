// The small unit card: the panel-less card's parts (icon, grade, level, attack and health, skill
// counter, attack arrows, growth and state marks) with the leader frame, the two layouts (a fixed
// slot or a scrolling list), the formation-layout rarity frame and the contract marks. Screens
// that show a unit in a slot or a short list draw it (profile and guild war camp decks, contract
// attendance, the almighty piece exchange). Like the rest of its family it never writes the
// record it shows. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "screens/units/ListItem_Ch_S_SS_Nopanel.h"

namespace qoDB {
class BattleUserUnit;
}

class UIListItem_Ch_S : public ListItem_Ch_S_SS_Nopanel {
public:
    static constexpr const char* kSmallTemplate = "listitem/ListItem_Ch_S";

    engine::Ref<engine::GameObject> rarityNoScrollView, rarityLeader, NotScrollView, ScrollView, gContractCancel,
        gContractRecommend;
    bool isScrollView = false;

    // A card of the small template under parent (nullptr, logged, when the template is missing).
    static UIListItem_Ch_S* MakeSmall(engine::GameObject* parent);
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
};
