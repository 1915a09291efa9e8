/*
 * Raises and clears lobby badges through NotifyManager and checks which rows of its table are lit.
 * AddNotiShowCondition lights matching entries and gives them a value to wait for under a delete
 * condition; OnDeleteNotiEvent takes that value away, and an entry goes dark once nothing awaited
 * is left. Some entries light because other badges are lit, so the order of the pass matters. The
 * state is kept in string lists whose keys end in the user id, and InitailizeNotify reads them
 * back. Show carries the lit state over to a registered screen's visuals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CFunc.h"
#include "data/UserDataBase.h"
#include "engine/GameObject.h"
#include "state/NotifyManager.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "support/CFuncStateFixture.h"

namespace notify_badges_test {

namespace {

using namespace Notify;
using P = NotiPosition;
using S = NotiShowCondition;
using D = NotiDeleteCondition;

// Each test starts as user 7001 with the manager built anew from that user's stored lists. A test
// that changes user must log in first and then call InitailizeNotify, because the user id is part
// of the keys being read.
class NotifyBadgesTest : public CFuncSettingsFixture {
protected:
    void SetUp() override {
        CFuncSettingsFixture::SetUp();
        LoginAs(7001);
        NotifyManager::InitailizeNotify();
    }
    void TearDown() override {
        NotifyManager::InitailizeNotify();
        UserDataBase::ResetInstanceForTests();
        CFuncSettingsFixture::TearDown();
    }
    static NotifyManager& M() { return NotifyManager::Current(); }
    // The entry of the table row (1-based, as the table is numbered).
    static NotifyInfo& Entry(size_t n) { return *M().infos.at(n - 1); }
    static bool Lit(size_t n) { return Entry(n).IsShow(); }
    void Restart() {
        ReopenStore();
        NotifyManager::InitailizeNotify();
    }
};

TEST_F(NotifyBadgesTest, NewUnitLightsItsEntriesAndTouchPutsThemOut) {
    // The second argument has to equal the value of the show condition; the third, here a unit id,
    // is the value the entry then waits to have deleted.
    M().AddNotiShowCondition(S::GetNew_Unit, 0, 1001);
    for (size_t n : {2u, 5u, 6u, 9u}) EXPECT_TRUE(Lit(n)) << "entry " << n;
    EXPECT_FALSE(Lit(7));
    EXPECT_TRUE(Lit(22));   // Manage_Unit gathers the lit 800 at once
    EXPECT_FALSE(Lit(21));  // it comes before 22 in the pass
    EXPECT_TRUE(M().IsDeleteConditionNoti(D::Manage_TouchNewUnit, 1001));

    M().AddNotiShowCondition(S::GetNew_Unit, 0, 1002);
    M().AddNotiShowCondition(S::GetNew_Unit, 0, 1001);  // obtained twice: one value
    EXPECT_EQ(Entry(6).GetNotifyDeleteCondition(D::Manage_TouchNewUnit)->Values, (std::vector<int32_t>{1001, 1002}));

    // Entry 6 waits for {1001, 1002}: the first event leaves {1002} and the badge lit, the second
    // empties the list and puts it out. The double raise of 1001 needs no second delete.
    M().OnDeleteNotiEvent(D::Manage_TouchNewUnit, 1001);
    EXPECT_TRUE(Lit(6));
    M().OnDeleteNotiEvent(D::Manage_TouchNewUnit, 1002);
    EXPECT_FALSE(Lit(5));
    EXPECT_FALSE(Lit(6));
    EXPECT_FALSE(Lit(9));
    EXPECT_TRUE(Lit(2));  // the album waits for the guide book
}

TEST_F(NotifyBadgesTest, KindsWithoutValueKeepZeroAndShowValuesMustMatch) {
    // This kind takes no value, so 55 is kept as 0. A delete event with 55 therefore matches
    // nothing, while one with -1 clears the entry.
    M().AddNotiShowCondition(S::AutoReward_Full, 0, 55);
    EXPECT_EQ(Entry(1).GetNotifyDeleteCondition(D::GetAutoRewrad)->Values, (std::vector<int32_t>{0}));
    M().OnDeleteNotiEvent(D::GetAutoRewrad, 55);
    EXPECT_TRUE(Lit(1));
    M().OnDeleteNotiEvent(D::GetAutoRewrad, -1);
    EXPECT_FALSE(Lit(1));

    M().AddNotiShowCondition(S::Contents_Open, 1500, 0);
    EXPECT_FALSE(Lit(16));  // the tower's condition carries 0
    M().AddNotiShowCondition(S::Contents_Open, 0, 0);
    EXPECT_TRUE(Lit(16));
    EXPECT_TRUE(Lit(13));  // the adventure hub gathers the tower at the same raise
}

TEST_F(NotifyBadgesTest, RepeatedCallsAreIgnoredUntilTheOtherKindArrives) {
    M().AddNotiShowCondition(S::AutoReward_Full, 0, 0);
    M().OnDeleteNotiEvent(D::GetAutoRewrad, 0);
    M().AddNotiShowCondition(S::AutoReward_Full, 0, 0);  // runs again after a delete
    EXPECT_TRUE(Lit(1));
    M().OnDeleteNotiEvent(D::GetAutoRewrad, 0);
    EXPECT_FALSE(Lit(1));
    M().AddDeleteNotiEvent(D::GetAutoRewrad, 0);
    M().OnDeleteNotiEvent(D::GetAutoRewrad, 0);  // the guard was cleared by AddDeleteNotiEvent
    EXPECT_FALSE(Lit(1));
}

TEST_F(NotifyBadgesTest, BadgesSurviveARestartPerUser) {
    M().AddNotiShowCondition(S::GetNew_Unit, 0, 1001);
    M().AddNotiShowCondition(S::AutoReward_Full, 0, 0);
    M().AddNotify(P::UIUnitList_Item, 5, true);
    Restart();
    EXPECT_TRUE(Lit(1));
    EXPECT_TRUE(Lit(5));
    EXPECT_TRUE(M().IsDeleteConditionNoti(D::Manage_TouchNewUnit, 1001));
    EXPECT_NE(M().GetInfo(P::UIUnitList_Item, 5), nullptr);

    M().OnDeleteNotiEvent(D::Manage_TouchNewUnit, 1001);
    Restart();
    EXPECT_FALSE(Lit(5));
    EXPECT_FALSE(Lit(6));
    EXPECT_TRUE(Lit(1));

    // User 7002 has no stored lists, so the table entries come up dark and the entry that
    // AddNotify made for value 5 does not exist at all.
    LoginAs(7002);
    NotifyManager::InitailizeNotify();
    EXPECT_FALSE(Lit(1));
    EXPECT_EQ(M().GetInfo(P::UIUnitList_Item, 5), nullptr);
}

TEST_F(NotifyBadgesTest, AWaitedValueIsStoredAsPositionDotValue) {
    M().AddNotify(P::UIUnitList_Item, 5, true);
    M().AddNotify(P::UIUnitList_Item, 12, true);
    const std::string pos = std::to_string(static_cast<int32_t>(P::UIUnitList_Item));
    const auto stored = CFunc::GetLocalMemoryStringList("NotiValue.7001");
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, (std::vector<std::string>{pos + ".5", pos + ".12"}));

    // Pieces joined by the separator, first to last; no pieces make an empty key.
    ParseData data;
    EXPECT_EQ(data.GetParseKey(), "");
    data.ParseContents = {"4"};
    EXPECT_EQ(data.GetParseKey(), "4");
    data.ParseContents = {"4", "10", "2"};
    data.ParseSelect = "_";
    EXPECT_EQ(data.GetParseKey(), "4_10_2");
}

// Entries 5 and 21 (both Lobby_Manage, value 0) once wrote the same keys.
TEST_F(NotifyBadgesTest, SharedManageEntriesKeepTheirOwnKeys) {
    M().AddNotiShowCondition(S::GetNew_Unit, 0, 1001);
    // The order of the raises matters: the pass reaches 21 before 22, so 21 sees only a badge lit
    // by an earlier raise.
    M().AddNotiShowCondition(S::GetNew_Spell, 0, 2001);  // 21 now gathers the lit 1010
    ASSERT_TRUE(Lit(21));
    M().OnDeleteNotiEvent(D::Manage_TouchNewUnit, 1001);
    M().OnDeleteNotiEvent(D::Manage_TouchNewSkill, 2001);
    ASSERT_FALSE(Lit(5));
    Restart();
    EXPECT_FALSE(Lit(5));  // not brought back by entry 21's kinds
    EXPECT_TRUE(Lit(21));
    // With nothing left to wait for, entry 5's list reads as nullopt and not as an empty list.
    // Entry 21 has its row number in the key, so saving one cannot overwrite the other.
    EXPECT_EQ(CFunc::GetLocalMemoryStringList("Lobby_Manage.0.7001"), std::nullopt);
    EXPECT_EQ(CFunc::GetLocalMemoryStringList("Lobby_Manage.0#21.7001"), (std::vector<std::string>{"OffOtherReddot"}));
}

TEST_F(NotifyBadgesTest, TheOldSharedKeyIsReadOnceForBoth) {
    // Lists in the old layout, written before the manager is built. Each entry picks out the kinds
    // it has itself: 5 finds Manage_TouchNewUnit even though the list of kinds names only
    // OffOtherReddot, and 21 finds OffOtherReddot.
    LoginAs(7003);
    CFunc::SetLocalMemoryStringList("Lobby_Manage.0.7003", {"OffOtherReddot"});  // 21 saved last
    CFunc::SetLocalMemoryStringList("Lobby_Manage.0.OffOtherReddot.7003", {"1010"});
    CFunc::SetLocalMemoryStringList("Lobby_Manage.0.Manage_TouchNewUnit.7003", {"1001"});
    NotifyManager::InitailizeNotify();
    EXPECT_TRUE(Entry(5).DeleteNotiCheck(D::Manage_TouchNewUnit, 1001));
    EXPECT_FALSE(Entry(5).DeleteNotiCheck(D::OffOtherReddot, 1010));
    EXPECT_TRUE(Entry(21).DeleteNotiCheck(D::OffOtherReddot, 1010));

    M().OnDeleteNotiEvent(D::OffOtherReddot, 1010);
    M().OnDeleteNotiEvent(D::Manage_TouchNewUnit, 1001);
    // Were the old key read a second time, both badges would come back here.
    Restart();
    EXPECT_FALSE(Lit(5));
    EXPECT_FALSE(Lit(21));
}

TEST_F(NotifyBadgesTest, StoredListsThatDoNotReadBackAreDropped) {
    // A bad item costs only itself: the unknown kind and the value x are skipped, and
    // GetAutoRewrad with 0 still loads.
    CFunc::SetLocalMemoryStringList("Lobby_AutoReward.0.7001", {"NoSuchKind", "GetAutoRewrad"});
    CFunc::SetLocalMemoryStringList("Lobby_AutoReward.0.GetAutoRewrad.7001", {"x", "0"});
    CFunc::SetLocalMemoryStringList("NotiValue.7001", {"abc.3", "700.2", "700.0"});
    NotifyManager::InitailizeNotify();
    EXPECT_EQ(Entry(1).GetNotifyDeleteCondition(D::GetAutoRewrad)->Values, (std::vector<int32_t>{0}));
    EXPECT_NE(M().GetInfo(P::UIUnitList_Item, 2), nullptr);
    EXPECT_EQ(M().infos.size(), 27u);  // 700.2 is an entry of the table already; 700.0 adds none
}

TEST_F(NotifyBadgesTest, ShowDrawsRegisteredVisualsBehindTheirLocks) {
    auto* dotGo = engine::GameObject::Create("dot");
    NotifyObject hudDot{P::Lobby_Manage, 0, engine::Ref<engine::GameObject>(dotGo)};
    NotifyObjects hud{ShowPosition::HudLobby, {&hudDot}};
    // The lobby HUD registers its own source once per process: put it back afterwards.
    auto hudSource = NotifyManager::RegisterScreen(ShowPosition::HudLobby, [&] { return &hud; });
    dotGo->SetActive(false);

    // With this row the Manager content is locked, and the lock wins over the lit badge; with the
    // rows emptied, the same badge shows.
    UserContentsOpenData row;
    row.Contents = EUtil::UserContents::Manager;
    row.StageID = 1010110;
    UserDataBase::I().ReplaceRowsForTests({row});
    M().AddNotiShowCondition(S::GetNew_Unit, 0, 1001);
    M().Show(ShowPosition::HudLobby);
    EXPECT_FALSE(dotGo->activeSelf());  // the Manager content is still locked

    UserDataBase::I().ReplaceRowsForTests({});
    M().Show(ShowPosition::HudLobby);
    EXPECT_TRUE(dotGo->activeSelf());
    M().OnDeleteNotiEvent(D::Manage_TouchNewUnit, 1001);  // the remembered visual follows at once
    EXPECT_FALSE(dotGo->activeSelf());
    // The registered source returns the address of hud, a local of this test, so it must not stay
    // registered after the test returns.
    NotifyManager::RegisterScreen(ShowPosition::HudLobby, std::move(hudSource));
}

}  // namespace

}  // namespace notify_badges_test
