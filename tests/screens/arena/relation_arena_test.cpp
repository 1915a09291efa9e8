// The friendly arena's screens on the formation fixture (a socket manager that keeps its
// requests): the waiting list's rows by tab, search and filter, the owner's list, the closed room's
// challenge, the refresh count-down, the match offer's automatic cancel with the refusal box, and
// the back key on each screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../adventure/AdventureTestSupport.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "screens/arena/RelationArena.h"
#include "state/ArenaOpponents.h"
#include "state/RelationArenaStateChecker.h"
#include "ui/framework/UIScrollView3.h"

namespace relation_arena_test {

namespace {

using RA = RelationArenaStateChecker;
using RelationArenaScreens::Search;
using RelationArenaScreens::Tab;

// Fixture for the friendly arena. Its players, lists and member type are static state in
// RelationArenaStateChecker, which the screens read when they are initialised. A test therefore
// sets that state first, opens a window, presses its handlers directly and looks at the requests
// that went out. Entry builds a player, OpenList opens the waiting list, and PressBack sends the
// back key through the input system.
class RelationArenaTest : public AdventureTest {
protected:
    // The static state outlives a test, so it is cleared before as well as after. A test then
    // starts with no players or lists even if something outside this fixture had set them.
    void SetUp() override {
        AdventureTest::SetUp();
        RA::ClearRelationInfo();
    }
    // The windows go first and get a frame to close while the players they show still exist; only
    // then is the shared state cleared.
    void TearDown() override {
        UIRelationArenaWaitingListPopup::SetActive(false);
        UIRelationArenaMatching::SetActive(false);
        UIRelationArenaMatching_Simple::SetActive(false);
        UIRelationArenaReady::SetActive(false);
        Frame();
        RA::ClearRelationInfo();
        AdventureTest::TearDown();
    }
    bool Asked(const std::string& prefix) const {
        const auto e = Emits();
        return std::any_of(e.begin(), e.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
    }
    // The ticket id is "T" plus the user id, so a request's payload can be foretold from the id
    // alone. A guild of 0 means no guild. The same builder serves for the player, the opponent and
    // the rows.
    static RelationArenaScreens::Player Entry(int id, const std::string& name, bool lock = false, bool isFriend = false,
                                              int guild = 0) {
        return std::make_shared<qoDB::CustomArenaPlayerData>(SocketJSONObject::Create(
            R"({"ticketId":"T)" + std::to_string(id) + R"(","lock":)" + (lock ? "true" : "false") + R"(,"friend":)" +
            (isFriend ? "true" : "false") + R"(,"status":0,"user":{"userId":)" + std::to_string(id) + R"(,"name":")" + name +
            R"(","portrait":1001},"guild":{"guildId":)" + std::to_string(guild) + R"(,"guildName":"G"}})"));
    }
    // Keeps the row order, so one comparison checks both who is listed and in what order.
    static std::vector<std::string> Names(const std::vector<RelationArenaScreens::Player>& rows) {
        std::vector<std::string> out;
        for (const auto& p : rows) out.push_back(p->user->name);
        return out;
    }
    // The back key goes down in one frame and up in the next.
    void PressBack() {
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        Frame();
        Frame();
    }
    // Initialize is called by hand after the window is activated. It decides the rows and buttons
    // from the shared state, so the member type and the player list must be set before this. It
    // may be called again to reopen the list under another member type.
    UIRelationArenaWaitingListPopup* OpenList() {
        UIRelationArenaWaitingListPopup::SetActive(true);
        auto* w = UIRelationArenaWaitingListPopup::GetInst();
        if (w) w->Initialize();
        Frame();
        return w;
    }
};

}  // namespace

TEST_F(RelationArenaTest, TheRowsFollowTheTabTheSearchAndTheFilterWithoutBlockedPlayers) {
    RA::MyPlayerData = Entry(1, "Me", false, false, 0);
    RA::PlayerList = std::vector<RelationArenaScreens::Player>{Entry(11, "Alpha", false, true, 0), Entry(12, "beta", false, false, 0),
                                                              Entry(13, "Gamma", false, true, 0), Entry(14, "Blocked")};
    RA::BlockUserList.emplace();
    // The end time lies far ahead so that the block is still in force whenever the test is run.
    auto block = std::make_shared<qoDB::CustomArenaBlockUserData>(
        SocketJSONObject::Create(R"({"userId":14,"endTime":"2099-01-01T00:00:00"})"));
    RA::BlockUserList->Set(14, block);
    struct Case {
        Search type;
        std::string text;
        bool search;
        std::vector<std::string> names;
    } cases[] = {
        {Search::All, "", false, {"Alpha", "beta", "Gamma"}},
        {Search::All, "A", true, {"Alpha", "beta", "Gamma"}},  // case ignored
        {Search::All, "ph", true, {"Alpha"}},
        {Search::Friend, "", false, {"Alpha", "Gamma"}},
        // No guild of one's own: nobody, though every row shares guild id 0.
        {Search::Guild, "", false, {}},
    };
    // Rows is a plain function over the shared lists, so no window is opened. The search matches
    // any part of a name, as "ph" finds Alpha, and Blocked is left out of every result although it
    // is in the player list.
    for (const Case& c : cases)
        EXPECT_EQ(Names(RelationArenaScreens::Rows(Tab::Wating, c.type, c.text, c.search)), c.names) << c.text;
    // Invitations: the latest expiry first.
    RA::InviteNfyList = std::vector<RelationArenaScreens::Player>{Entry(21, "Early"), Entry(22, "Late")};
    // The second number decides the order: 30 for Late beats 10 for Early, although Early comes
    // first in the list itself.
    RA::InsertInviteUser(21, 10);
    RA::InsertInviteUser(22, 30);
    EXPECT_EQ(Names(RelationArenaScreens::Rows(Tab::Invite, Search::All, "", false)), (std::vector<std::string>{"Late", "Early"}));
}

TEST_F(RelationArenaTest, TheSearchButtonTellsANoMatchAndEndsWithAnEmptyTextOrAnEmptySource) {
    RA::MemberType = RA::kJoin;
    RA::MyPlayerData = Entry(1, "Me");
    RA::PlayerList = std::vector<RelationArenaScreens::Player>{Entry(11, "Alpha")};
    UIRelationArenaWaitingListPopup* w = OpenList();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->curUserList.size(), 1u);
    // The text is typed into the search field, which asks for it while empty.
    ASSERT_TRUE(w->input_Search);
    EXPECT_EQ(w->input_Search->defaultText(), qoLocalization::Get("Txt_Ui_Msg_Enter_Search_Word"));
    w->input_Search->set_value("zzz");
    // Setting the field must reach searchText through the change handler, because the search
    // button works from that stored text.
    EXPECT_EQ(w->searchText, "zzz");
    w->OnClick_Search();
    // A search without a match stays on. The list is empty because of the search, not because
    // there are no players, and it takes an empty text to bring the rows back.
    EXPECT_TRUE(w->isSearch);
    EXPECT_TRUE(w->curUserList.empty());
    EXPECT_TRUE(w->obj_Empty->activeSelf());
    EXPECT_EQ(toasts, (std::vector<std::string>{qoLocalization::Get("Txt_Msg_No_Search_Result_Try_Again")}));
    w->input_Search->set_value("");
    w->OnClick_Search();
    EXPECT_FALSE(w->isSearch);
    EXPECT_EQ(w->curUserList.size(), 1u);
    // The invitation tab has no source: the search ends silently.
    w->OnClick_TabInvite();
    // The text would match a name in the waiting list, but the tab decides the source, and no
    // invitations were set. The search flag must therefore drop back to false.
    w->OnChange_Search("Alpha");
    w->OnClick_Search();
    EXPECT_FALSE(w->isSearch);
}

// The waiting list serves two kinds of member. The owner already has a room, so there is no button
// to make one, no count-down runs, and closing the list must not give the room up. A joiner has
// both and leaves by telling the server.
TEST_F(RelationArenaTest, AnOwnersListHasNoRoomButtonAndLeavingItKeepsTheRoom) {
    RA::MemberType = RA::kMakeRoom;
    RA::MyPlayerData = Entry(1, "Me");
    RA::PlayerList = std::vector<RelationArenaScreens::Player>{Entry(11, "Alpha")};
    UIRelationArenaWaitingListPopup* w = OpenList();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->btn_MakeRoom->activeSelf());
    EXPECT_FALSE(w->remainRunning);
    manager->savedEmits.clear();
    w->OnClick_Exit();
    EXPECT_FALSE(Asked("customArena:exit"));
    EXPECT_EQ(RA::MemberType, RA::kMakeRoom);
    // A joiner leaves the list with the exit request.
    RA::MemberType = RA::kJoin;
    // Opened again after the change of member type, because the button and the count-down are
    // decided in Initialize.
    w = OpenList();
    EXPECT_TRUE(w->btn_MakeRoom->activeSelf());
    EXPECT_TRUE(w->remainRunning);
    w->OnClick_Exit();
    EXPECT_TRUE(Asked("customArena:exit"));
}

TEST_F(RelationArenaTest, AClosedRoomsChallengeOnlyToastsAndAnOpenOnesIsSent) {
    RA::MemberType = RA::kJoin;
    engine::GameObject* go = engine::Templates::Instantiate("listitem/ListItem_RelationArenaWaitingList");
    ASSERT_TRUE(go);
    auto* row = go->GetComponent<UIListItem_RelationArenaWaitingList>();
    // The third argument locks the room. The challenge button is still shown, and the refusal
    // comes only when it is pressed, as a toast and without a request.
    row->Initialize(Entry(31, "Closed", true), Tab::Wating);
    EXPECT_TRUE(row->btn_DualChallenge->activeSelf());
    EXPECT_EQ(row->spr_Room->spriteName(), "Icon_Lock02");
    manager->savedEmits.clear();
    row->OnClick_Challenge();
    EXPECT_FALSE(Asked("customArena:enter"));
    EXPECT_EQ(toasts, (std::vector<std::string>{qoLocalization::Get("Txt_Msg_Private_Invite_User_Only")}));
    row->Initialize(Entry(32, "Open"), Tab::Wating);
    row->OnClick_Challenge();
    // The target and the ticket both come from the row's entry. The invitation is remembered and
    // the button swapped as soon as the request is sent; no reply is delivered here.
    EXPECT_TRUE(Asked("customArena:enter {\"target\":32,\"ticketId\":\"T32\"}"));
    EXPECT_TRUE(RA::IsInviteUser(32));
    EXPECT_FALSE(row->btn_DualChallenge->activeSelf());
    EXPECT_TRUE(row->btn_Inviting->activeSelf());
    engine::Object::DestroyImmediate(go);
}

TEST_F(RelationArenaTest, TheRefreshCountdownStepsAtOnceAndGivesTheButtonBackAtZero) {
    // Both texts are fixed so the captions can be compared exactly: the word, a space and the
    // seconds put into "{0}s".
    Texts({{"Txt_Refresh", "Refresh"}, {"Lab_Time_S", "{0}s"}});
    RA::MemberType = RA::kJoin;
    RA::PlayerList = std::vector<RelationArenaScreens::Player>{};
    UIRelationArenaWaitingListPopup* w = OpenList();
    ASSERT_TRUE(w);
    w->RecvRefesh();
    w->CancelInvoke("RefreshTimer");  // the ticks are driven here
    EXPECT_FALSE(w->btn_Refresh->activeSelf());
    const int before = static_cast<int>(manager->savedEmits.size());
    // The handler is called directly although its button is hidden, so the guard has to be in the
    // handler itself.
    w->OnClick_Refresh();
    EXPECT_EQ(static_cast<int>(manager->savedEmits.size()), before) << "the disabled refresh does nothing";
    std::vector<std::string> captions;
    // Five ticks run from 4 to 0. The first tick already shows 4, so no caption with 5 appears,
    // and the button returns in the same tick that shows 0 and not one later.
    for (int tick = 0; tick < 5; ++tick) {
        w->RefreshTimer();
        captions.push_back(w->label_Refresh->text());
        EXPECT_EQ(w->btn_Refresh->activeSelf(), tick == 4) << tick;
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Refresh 4s", "Refresh 3s", "Refresh 2s", "Refresh 1s", "Refresh 0s"}));
}

TEST_F(RelationArenaTest, AnOfferWithNoReadyTimeCancelsAtItsFirstTickAndHonoursTheRefusalBox) {
    RA::MemberType = RA::kMakeRoom;
    RA::MyPlayerData = Entry(1, "Me");
    RA::EnemyPlayerData = Entry(41, "Rival");
    // With no time left, the very first tick ends the offer. This has to be set before InitialIze,
    // which prepares the count-down.
    RA::readyRemainTime = 0;
    UIRelationArenaMatching::SetActive(true);
    UIRelationArenaMatching* w = UIRelationArenaMatching::GetInst();
    ASSERT_TRUE(w);
    w->InitialIze();
    // Ticking the refusal box also disables accepting, so the two choices cannot be combined.
    w->OnClick_RefuseToggle();
    EXPECT_TRUE(w->btn_AcceptOff->activeSelf());
    EXPECT_FALSE(w->btn_Accept->activeSelf());
    manager->savedEmits.clear();
    w->MatchingTimer();
    Frame();
    // When the time runs out with the box ticked, only the block on player 41 is sent. Leaving
    // with the back key under the same box sends the block and the cancel together.
    EXPECT_TRUE(Asked("customArena:blockAdd {\"target\":41}"));
    EXPECT_FALSE(Asked("customArena:readyCancel"));
    EXPECT_FALSE(UIRelationArenaMatching::GetActive());
    // Without both players the offer shows nothing and runs no count-down.
    RA::EnemyPlayerData = nullptr;
    UIRelationArenaMatching::SetActive(true);
    w = UIRelationArenaMatching::GetInst();
    w->InitialIze();
    // The opponent was cleared before the window was opened again. A count-down without one would
    // end in a cancel for a player who is not there.
    EXPECT_FALSE(w->running);
}

TEST_F(RelationArenaTest, TheBackKeyLeavesAsTheExitButtonsDoAndTheWaitingOfferIgnoresIt) {
    RA::MyPlayerData = Entry(1, "Me");
    RA::EnemyPlayerData = Entry(41, "Rival");
    RA::PlayerList = std::vector<RelationArenaScreens::Player>{};
    // A joiner's waiting list: the exit request, and the list closes.
    RA::MemberType = RA::kJoin;
    ASSERT_TRUE(OpenList());
    manager->savedEmits.clear();
    PressBack();
    EXPECT_TRUE(Asked("customArena:exit"));
    EXPECT_FALSE(UIRelationArenaWaitingListPopup::GetActive());
    // The owner's room leaves the same way and closes at once, without waiting for the reply.
    RA::MemberType = RA::kMakeRoom;
    UIRelationArenaReady::SetActive(true);
    ASSERT_TRUE(UIRelationArenaReady::GetInst());
    UIRelationArenaReady::GetInst()->Initialize(false);
    Frame();
    manager->savedEmits.clear();
    // No reply is delivered after the key, so the room has to close on its own part and not on the
    // server's answer.
    PressBack();
    EXPECT_TRUE(Asked("customArena:exit"));
    EXPECT_FALSE(UIRelationArenaReady::GetActive());
    // The deciding offer: the refusal first, then the cancel, and it closes at once.
    RA::readyRemainTime = 30;
    UIRelationArenaMatching::SetActive(true);
    UIRelationArenaMatching* w = UIRelationArenaMatching::GetInst();
    ASSERT_TRUE(w);
    w->InitialIze();
    // The box is ticked so that leaving has two requests to send. The log is cleared only
    // afterwards, which leaves just those caused by the key.
    w->OnClick_RefuseToggle();
    Frame();
    manager->savedEmits.clear();
    PressBack();
    const auto e = Emits();
    // Exactly two requests in a fixed order: the block names the opponent and must go out before
    // the offer is cancelled.
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].rfind("customArena:blockAdd {\"target\":41}", 0), 0u) << e[0];
    EXPECT_EQ(e[1].rfind("customArena:readyCancel", 0), 0u) << e[1];
    EXPECT_FALSE(UIRelationArenaMatching::GetActive());
    // The waiting side's offer stays open and sends nothing.
    UIRelationArenaMatching_Simple::SetActive(true);
    ASSERT_TRUE(UIRelationArenaMatching_Simple::GetInst());
    UIRelationArenaMatching_Simple::GetInst()->InitialIze();
    Frame();
    manager->savedEmits.clear();
    PressBack();
    EXPECT_TRUE(UIRelationArenaMatching_Simple::GetActive());
    // The key must have no effect at all here: the window stays and not a single request of any
    // kind is sent.
    EXPECT_TRUE(Emits().empty());
}

}  // namespace relation_arena_test
