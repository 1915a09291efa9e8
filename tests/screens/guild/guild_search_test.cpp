// The guild search screen and the pending applications without a server: opening the search puts
// out the lobby guild button's mark, and a cancelled application's row leaves the pending list
// while the others close up in their order, each showing only its cancel button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../lobby/LobbyTestSupport.h"
#include "engine/GameObject.h"
#include "screens/guild/UIGuildSearch.h"
#include "state/GuildRecords.h"
#include "state/NotifyManager.h"

namespace guild_search_test {

namespace {

// Sets only the id and the name, the name being "G301" for id 301. The pending list's row objects
// are named by the bare id instead, which is what the order check below compares.
std::shared_ptr<qoDB::GuildBase> Guild(int32_t id) {
    auto g = std::make_shared<qoDB::GuildBase>();
    g->id = id;
    g->name = "G" + std::to_string(id);
    return g;
}

class GuildSearchTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        NotifyManager::InitailizeNotify();
    }
    void TearDown() override {
        // GetInst() is null for a popup the test never opened, so each is asked first and a null
        // entry is skipped. The popups go at once, before the lobby's own teardown runs.
        for (engine::GameObject* go : {UIGuildsearchMainPopup::GetInst() ? UIGuildsearchMainPopup::GetInst()->gameObject() : nullptr,
                                       UIGuildMembershipPopup::GetInst() ? UIGuildMembershipPopup::GetInst()->gameObject() : nullptr})
            if (go) engine::Object::DestroyImmediate(go);
        NotifyManager::InitailizeNotify();
        LobbyTest::TearDown();
    }
};

TEST_F(GuildSearchTest, OpeningTheSearchPutsOutTheLobbyGuildMark) {
    NotifyManager& notify = NotifyManager::Current();
    notify.AddNotiShowCondition(Notify::NotiShowCondition::Guild_JoinApply, 0, 0);
    // The mark has to be up before the search opens, or the EXPECT_FALSE at the end would hold
    // even if Open did nothing.
    ASSERT_TRUE(notify.IsDeleteConditionNoti(Notify::NotiDeleteCondition::Guild_EnterMenu, 0));
    UIGuildsearchMainPopup::Open(UIGuildsearchMainPopup::Guilds{Guild(301)}, EUtil::UserContents::NoContents);
    Frame();
    ASSERT_TRUE(UIGuildsearchMainPopup::GetActive());
    EXPECT_EQ(UIGuildsearchMainPopup::GetInst()->Rows().size(), 1u);
    EXPECT_FALSE(notify.IsDeleteConditionNoti(Notify::NotiDeleteCondition::Guild_EnterMenu, 0));
}

TEST_F(GuildSearchTest, ACancelledApplicationLeavesAndTheOthersCloseUpInOrder) {
    UIGuildMembershipPopup::Open({Guild(301), Guild(302), Guild(303)});
    Frame();
    UIGuildMembershipPopup* p = UIGuildMembershipPopup::GetInst();
    ASSERT_TRUE(p && p->SearchListGrid.get());
    engine::Transform* grid = p->SearchListGrid->transform();
    ASSERT_EQ(grid->childCount(), 3);
    // Taken while all three rows stand, as the measure for the check after the cancel. Rows run
    // downwards, so the upper row has the larger y and the step is positive.
    const float step = grid->GetChild(0)->localPosition().y - grid->GetChild(1)->localPosition().y;
    EXPECT_GT(step, 0.0f);
    for (int32_t i = 0; i < grid->childCount(); ++i) {
        auto* row = grid->GetChild(i)->gameObject()->GetComponent<UIListItem_GuildList>();
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->Btn_Ok->activeSelf()) << i;
        EXPECT_TRUE(row->Btn_Cancel->activeSelf()) << i;
    }

    // No Frame() follows: the row must be out of the grid's children and the others moved by the
    // time the call returns.
    p->AfterSettting(302);
    std::vector<std::string> names;
    for (int32_t i = 0; i < grid->childCount(); ++i) names.push_back(grid->GetChild(i)->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"301", "303"}));
    // With rows at 0, -step and -2*step, 303 has to move from the third place to the second. Left
    // where it was, the gap would read 2*step.
    EXPECT_FLOAT_EQ(grid->GetChild(0)->localPosition().y - grid->GetChild(1)->localPosition().y, step)
        << "the row after the cancelled one takes its place";
    p->AfterSettting(999);  // a guild the list does not hold: nothing goes
    EXPECT_EQ(grid->childCount(), 2);
}

}  // namespace

}  // namespace guild_search_test
