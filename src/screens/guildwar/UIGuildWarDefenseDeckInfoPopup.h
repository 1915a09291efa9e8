// The guild's war members with the defence deck of the member picked; for leaders in the sign-up
// and stand-by phases also the assignment of attackers and defenders within the configured
// limits, saved (exactly the defenders' number, at most the attackers') or left to the server's
// automatic choice. The assignment lives on the screen until it is saved.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/guildwar/GuildWarUi.h"
#include "state/UnitAndSkillDeckData.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/UIScrollView3.h"

namespace qoDB {
class SimpleUnitData;
}

class UIListItem_GuildWarMemberList : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_GuildWarMemberList";
    engine::Ref<engine::ui::UITexture> tex_Portrait, tex_Bg;
    engine::Ref<engine::ui::UILabel> label_Lv, label_UserName, label_PowerPoint, label_Attack, label_Defence;
    engine::Ref<engine::GameObject> go_Select, go_Absent, btn_User, col_Attack, col_Defence;
    bool toggle_Attack = false, toggle_Defence = false;
    bool canChange = false;
    int32_t index = 0;
    int64_t userID = 0;

    int64_t UserID() const { return userID; }
    void Initialize(const GuildWarUi::Member& member, GuildWarUi::State state, int32_t rowIndex);
    void Select(bool on);
    void SetAttackToggle(bool on);
    void SetDefenceToggle(bool on);
    // The toggles' taps: the value flips and the screen hears of it.
    void OnClick_Change_Attack();
    void OnClick_Change_Defence();
};

class UIGuildWarDefenseDeckInfoPopup : public UIPopupBase<UIGuildWarDefenseDeckInfoPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildWarDefenseDeckInfoPopup"};
    // The formation's nine places (three rows of three) and the four spell places.
    static constexpr int32_t kUnitPlaces = 9, kSkillPlaces = 4;

    GuildWarUi::MemberList guildBattleMembers, tmpBattleMembers;
    GuildWarUi::State guildBattleState = GuildWarUi::State::Ready;
    std::vector<int64_t> attackList, campList;
    int64_t focusID = 0;
    int32_t focusIndex = 0;
    engine::Ref<UIListItem_GuildWarMemberList> selectListItem;
    std::shared_ptr<qoDB::UnitAndSkillDeckData> selectDeckData;

    engine::Ref<engine::GameObject> go_Master, go_Member, grid_Manage;
    engine::Ref<UIScrollView3> scroll_Manage;
    engine::Ref<engine::ui::UILabel> label_AttackCount, label_DefenceCount;
    std::vector<engine::Ref<engine::Transform>> tr_MyUnits, tr_MySkills;

    void Initialize(GuildWarUi::MemberList members, GuildWarUi::State state, int64_t target);
    void ReFresh(GuildWarUi::MemberList members);
    void SelectUser(std::shared_ptr<qoDB::UnitAndSkillDeckData> deck, int64_t userId);
    std::vector<UIListItem_GuildWarMemberList*> Rows() const;
    void OnUpdateItem(UIScrollView3Item* item);
    int32_t UnitCardCount() const;
    // The spell cards shown for the chosen member's deck.
    int32_t SpellCardCount() const;

    void OnClick_User(UIListItem_GuildWarMemberList* row);
    void OnClick_Attack(UIListItem_GuildWarMemberList* row, int64_t userId, bool added, int32_t rowIndex);
    void OnClick_Defence(UIListItem_GuildWarMemberList* row, int64_t userId, bool added, int32_t rowIndex);
    void OnClick_AutoDefence();
    void OnClick_Save();
    void OnClick_Close();

protected:
    void OnDisableAfter() override;

private:
    void SetCounts();
    void SetUnitDeckInfo();
    // A deck unit card's tap: the unit in the detail popup, browsing the deck's units.
    static void ListItemUnit_OnClick(const std::shared_ptr<qoDB::SimpleUnitData>& shown,
                                     const std::vector<std::shared_ptr<qoDB::SimpleUnitData>>& all);
    void SetSkillDeckInfo();
};

namespace GuildWarCamps {
// The assignment screen's order: higher sign-up state, then higher power, then lower user id.
void SortForAssignment(GuildWarUi::MemberList& members);
// Why the assignment cannot be saved, as a text key; empty when it can.
std::string SaveErrorKey(size_t defenders, size_t attackers, int32_t defenderNumber, int32_t attackerMost);
}  // namespace GuildWarCamps
