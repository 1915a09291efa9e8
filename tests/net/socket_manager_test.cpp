/*
 * Drives SocketManager without a server and checks what it shows, keeps and re-sends. The first
 * half feeds result codes to ReConnectErrorCheck and reads the outcome from the fixture's calls,
 * popups and box. The second half covers the request core: Emit keeps or refuses requests while
 * the link is down, Connect and ReConnect carry on after a break, RecvLastBattleEnd settles a lost
 * battle result, and SocketIODestroy ends the session. State sits in the manager, the fixture's
 * fields and the global CFunc::Link flags, so the order of steps inside a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "enums/SystemEnums.h"
#include "data/qoLocalization.h"
#include "net/NetTestSupport.h"
#include "core/CFunc_LinkFlags.h"

namespace socket_manager_test {

// ---- Result codes ---------------------------------------------------------------------------------

// What a code the text tables do not hold shows.
std::string Generic(const std::string& code) {
    // The wording must match the built-in fallback exactly: Generic("6005") gives "The request
    // could not be completed. (code 6005)".
    return "The request could not be completed. (code " + code + ")";
}

class SocketErrorRoutingTest : public NetTest {
protected:
    void Route(std::string_view envelope) {
        // Both records are emptied first, so indices such as popups[0] and calls[0] belong to this
        // envelope alone.
        calls.clear();
        popups.clear();
        manager->ReConnectErrorCheck(SocketJSONObject::Create(envelope));
    }
    // The waiting displays are closed before anything else, whatever the code.
    void ExpectDisplaysClosedFirst() {
        // A failed assertion returns from this helper only; the calling test goes on.
        ASSERT_GE(calls.size(), 3u);
        EXPECT_EQ(calls[0], "loading:0");
        EXPECT_EQ(calls[1], "alarm:0");
        EXPECT_EQ(calls[2], "connecting:0:30");
    }
};

TEST_F(SocketErrorRoutingTest, DuplicateIsOnlyLogged) {
    Route(R"({"res":-2})");
    ExpectDisplaysClosedFirst();
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(LogContains("ErrDuplicateList  : -2"));
}

TEST_F(SocketErrorRoutingTest, EntryPopupCodesShowTheCodesText) {
    for (const char* code : {"200", "204", "1015", "1000", "1223"}) {
        Route(std::string(R"({"res":)") + code + "}");
        ExpectDisplaysClosedFirst();
        EXPECT_TRUE(Called(std::string("enter:1:") + Generic(code))) << code;
        EXPECT_TRUE(popups.empty());
    }
}

TEST_F(SocketErrorRoutingTest, SanctionBuildsTheKickTextAndGoesToTheTitle) {
    Route(
        R"({"res":1014,"data":{"reason":3,"endDtm":"2024-12-31 23:59:59","startDtm":"2024-12-01 00:00:00"}})");
    ExpectDisplaysClosedFirst();
    EXPECT_TRUE(popups.empty());
    auto box = Common2Box();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title, "Txt_warning");
    // Three lines in fixed order: the end date, the text for reason 3 and the closing text.
    // startDtm does not appear.
    EXPECT_EQ(box->desc,
              "Txt_Kick_Time 2024-12-31 23:59:59\nTxt_Kick_Network_Tampering\nTxt_Ban_Error_Message_Email");
    // Confirming and closing both lead to the title: the sanction leaves no other way on.
    ASSERT_TRUE(box->ok);
    ASSERT_TRUE(box->no);
    box->ok();
    // Counted instead of tested with Called, which would already be true for the second button
    // because of the first.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "gotoTitle"), 1);
    box->no();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "gotoTitle"), 2);
    CloseCommon2Box();

    // Reason 9 has no text: its line stays empty but is not dropped, hence the two newlines in a
    // row. The missing startDtm changes nothing.
    Route(R"({"res":1014,"data":{"reason":9,"endDtm":"2024-12-31 23:59:59"}})");
    box = Common2Box();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->desc, "Txt_Kick_Time 2024-12-31 23:59:59\n\nTxt_Ban_Error_Message_Email");
}

TEST_F(SocketErrorRoutingTest, KickReasonsTable) {
    const char* keys[] = {"Txt_Kick_Illegal_Program",     "Txt_Kick_Data_Modification",
                          "Txt_Kick_Network_Tampering",   "Txt_Kick_Abnormal_Payment",
                          "Txt_Kick_Abnormal_Trick_Play", "Txt_Kick_Abusing_Play",
                          "Txt_Kick_Policy_Vlolation",    "Txt_Kick_Data_Temporarily"};
    // Reasons count from 1 and the array from 0, so reason 1 expects keys[0] and reason 8 keys[7].
    // The bound must grow with the array.
    for (int reason = 1; reason <= 8; ++reason) {
        auto env = SocketJSONObject::Create(R"({"res":1014,"data":{"reason":)" + std::to_string(reason) +
                                            R"(,"endDtm":"2025-01-02 03:04:05"}})");
        EXPECT_EQ(manager->KickReson(env), std::string("Txt_Kick_Time 2025-01-02 03:04:05\n") +
                                               keys[reason - 1] + "\nTxt_Ban_Error_Message_Email");
    }
}

TEST_F(SocketErrorRoutingTest, FriendlyArenaCodesUpdateTheRoomState) {
    Route(R"({"res":6005})");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].kind, "notice");
    EXPECT_EQ(popups[0].desc, Generic("6005"));
    EXPECT_FALSE(popups[0].ok);
    EXPECT_FALSE(popups[0].no);

    // endTime sits beside data, not in it. The update runs when a button is pressed: no is tried
    // here, ok with the next code.
    Route(R"({"res":6011,"data":{"status":4},"endTime":"2025-03-04 05:06:07"})");
    ASSERT_EQ(popups.size(), 1u);
    ASSERT_TRUE(popups[0].ok);
    popups[0].no();
    EXPECT_TRUE(Called("updateRelation:4:2025-03-04 05:06:07"));

    // No status and no end time: 0 and the earliest date.
    Route(R"({"res":6000,"data":{}})");
    popups.at(0).ok();
    EXPECT_TRUE(Called("updateRelation:0:0001-01-01 00:00:00"));
}

TEST_F(SocketErrorRoutingTest, GuildWarCodesReturnToTheLobbyOnlyFromABattle) {
    Route(R"({"res":6820})");
    ASSERT_EQ(popups.size(), 1u);
    // In the starting scene the box has no callback, so answering it leads nowhere.
    EXPECT_FALSE(popups[0].ok);

    scene = EUtil::SceneType::BattleZone;
    Route(R"({"res":6820})");
    ASSERT_TRUE(popups.at(0).ok);
    popups[0].ok();
    // lobbyBattle is the last call, so the battle zone has been reset before the lobby is opened.
    EXPECT_EQ(calls.back(), "lobbyBattle");
    EXPECT_TRUE(Called("resetBattleZone"));
}

TEST_F(SocketErrorRoutingTest, Code2003ReturnsToTheLobbyInAnyScene) {
    Route(R"({"res":2003})");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].desc, Generic("2003"));
    ASSERT_TRUE(popups[0].ok);
    popups[0].ok();
    EXPECT_TRUE(Called("resetBattleZone"));
    EXPECT_TRUE(Called("lobbyBattle"));
}

TEST_F(SocketErrorRoutingTest, OtherCodesShowTheirTextWithoutCallback) {
    Route(R"({"res":7777})");
    ExpectDisplaysClosedFirst();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].kind, "notice");
    EXPECT_EQ(popups[0].desc, Generic("7777"));
    EXPECT_FALSE(popups[0].ok);
}

// A code is never shown as a bare number: its own text, else the generic refusal naming it (the
// tables' text when they hold one).
TEST_F(SocketErrorRoutingTest, ACodeWithoutTextOfItsOwnShowsTheGenericRefusalWithTheCode) {
    // Replaces the text tables with the given rows, each text repeated once for every table
    // language so that no column is left empty.
    auto texts = [](std::vector<std::pair<std::string, std::string>> rows) {
        std::unordered_map<std::string, std::vector<std::string>> d;
        for (const auto& [k, v] : rows) d[k] = std::vector<std::string>(TextStore::TableLanguages().size(), v);
        TextStore::ResetForTests();
        TextStore::EnsureLoaded();
        TextStore::Install(std::move(d));
        TextStore::SetLanguage("English");
    };
    // 6005 and 1000 have their own text; 6003, 2003 and 1016 do not. Both the notice and the entry
    // popup are thus tried with and without one.
    texts({{"6005", "The player cannot be invited right now."}, {"1000", "This world is not available."}});
    const std::pair<const char*, std::string> shown[] = {
        {R"({"res":6005})", "The player cannot be invited right now."},
        {R"({"res":6003,"data":{"status":1}})", "The request could not be completed. (code 6003)"},
        {R"({"res":2003})", "The request could not be completed. (code 2003)"},
    };
    for (const auto& [envelope, desc] : shown) {
        Route(envelope);
        ASSERT_EQ(popups.size(), 1u) << envelope;
        EXPECT_EQ(popups[0].desc, desc) << envelope;
    }
    Route(R"({"res":1000})");
    EXPECT_TRUE(Called("enter:1:This world is not available."));
    Route(R"({"res":1016})");
    EXPECT_TRUE(Called("enter:1:The request could not be completed. (code 1016)"));

    // Now the table holds the generic refusal itself: {0} takes the code, and this text wins over
    // the built-in sentence.
    texts({{"Txt_Request_Refused", "Refused ({0})."}});
    Route(R"({"res":6003})");
    EXPECT_EQ(popups.at(0).desc, "Refused (6003).");
    // The text store is shared by the whole process, so these rows would otherwise show up in
    // later tests.
    TextStore::ResetForTests();
}

// ---- Request core (no connection: the link is down) ------------------------------------------

class SocketCoreTest : public NetTest {
protected:
    static std::vector<std::string> SavedNames(const SocketManager& m) {
        std::vector<std::string> out;
        for (const auto& s : m.savedEmits) out.push_back(s.ev);
        return out;
    }
};

TEST_F(SocketCoreTest, RequestsWhileDownAreKeptInOrderExceptUnsavedOnes) {
    int battleEndReplies = 0;
    manager->Emit(
        "game:battleEnd", SocketJSONObject::obj(), [&](const SocketIOEvent&) { ++battleEndReplies; }, true);
    // The last argument decides what happens while the link is down: true keeps the request for
    // later, false drops it and logs Return Emit Name.
    manager->Emit("battle:unitdie", SocketJSONObject::obj(), nullptr, false);
    manager->Emit("lobby:unitupgrade", SocketJSONObject::obj(), nullptr, true);
    manager->Emit("battle:turnEnd", SocketJSONObject::obj(), nullptr, false);
    EXPECT_EQ(SavedNames(*manager), (std::vector<std::string>{"game:battleEnd", "lobby:unitupgrade"}));
    EXPECT_TRUE(LoggedLine("Return Emit Name:battle:unitdie"));
    EXPECT_TRUE(LoggedLine("Socket Connect Loss Emit Name:lobby:unitupgrade"));
    // Only a battle-end request takes the lost-result slot: the later request leaves it alone.
    EXPECT_EQ(manager->BTstrLastEmit, "game:battleEnd");
    EXPECT_TRUE(manager->IsLastBattleEnd());
    // Each kept request still has its own handler for the re-send.
    ASSERT_TRUE(manager->savedEmits.front().battleEnd);
}

TEST_F(SocketCoreTest, KeptRequestsAreBounded) {
    // Three requests more than fit: numbers 0 to kMaxSavedEmits - 1 stay, and the three latest are
    // refused with one warning each. Older requests are not pushed out.
    for (size_t i = 0; i < SocketManager::kMaxSavedEmits + 3; ++i) {
        manager->Emit("req:" + std::to_string(i), SocketJSONObject::obj(), nullptr, true);
    }
    ASSERT_EQ(manager->savedEmits.size(), SocketManager::kMaxSavedEmits);
    EXPECT_EQ(manager->savedEmits.back().ev, "req:" + std::to_string(SocketManager::kMaxSavedEmits - 1));
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Socket Connect Loss Emit dropped"), 3);
}

TEST_F(SocketCoreTest, ConnectHandlesOnlyTheFirstConnectAndContinuesTheTitleLogin) {
    titleActive = true;
    manager->Connect(SocketIOEvent("connect"));
    EXPECT_TRUE(CFunc::Link.isConnecting);
    EXPECT_TRUE(Called("titleStart"));
    EXPECT_TRUE(Called("alarm:0"));
    EXPECT_TRUE(Called("connecting:0:30"));
    calls.clear();
    // isConnecting is already set, so the repeated event must not start the title login again.
    manager->Connect(SocketIOEvent("connect"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(SocketCoreTest, ReconnectionConnectSendsReConnectWhenLoggedInElseHidesTheSpinner) {
    CFunc::Link.isReConnecting = true;
    // With an argument isReConnectCount sets the counter, without one it reads it. Starting from 7
    // shows that the connect puts it back to 1.
    manager->isReConnectCount(7);
    manager->Connect(SocketIOEvent("connect"));
    EXPECT_FALSE(CFunc::Link.isReConnecting);
    EXPECT_EQ(manager->isReConnectCount(), 1);
    EXPECT_TRUE(Called("loading:0"));
    EXPECT_TRUE(manager->savedEmits.empty());

    // Connect ignores the event while isConnecting is set, so the flag is cleared before the
    // second case.
    CFunc::Link.isConnecting = false;
    CFunc::Link.isReConnecting = true;
    // This is 2^53 + 1, which a double cannot hold: passing the id through one would print
    // 9007199254740992.
    userId = 9007199254740993;
    manager->Connect(SocketIOEvent("connect"));
    EXPECT_TRUE(LoggedLine("account:reConnect UserID : 9007199254740993"));
    // The link is down, so the request can be read from the kept list. The session id belongs in
    // its data but must not reach the log.
    ASSERT_EQ(manager->savedEmits.size(), 1u);
    EXPECT_EQ(manager->savedEmits[0].ev, "account:reConnect");
    EXPECT_EQ(manager->savedEmits[0].data->Print(),
              R"({"userId":9007199254740993,"sessionId":"session-secret-1"})");
    EXPECT_FALSE(LogContains("session-secret-1"));
}

TEST_F(SocketCoreTest, ReconnectDisplayDependsOnTheScene) {
    manager->SocketReConnect();
    EXPECT_TRUE(Called("loading:1:120"));
    EXPECT_TRUE(CFunc::Link.isReConnecting);

    calls.clear();
    // isReConnecting is still set from the first call and does not block the second; the scene now
    // picks the other display.
    scene = EUtil::SceneType::BattleZone;
    manager->SocketReConnect();
    EXPECT_EQ(calls, (std::vector<std::string>{"alarm:0", "connecting:1:120"}));

    // Nothing while connected or after a teardown by the system.
    calls.clear();
    // SocketIODestroy leaves this flag set, which keeps a later SocketReConnect from starting
    // anything.
    CFunc::Link.IsReconnectLogin = true;
    manager->SocketReConnect();
    EXPECT_TRUE(calls.empty());
}

TEST_F(SocketCoreTest, DisconnectAfterCloseStartsNothing) {
    auto* s = AttachSocket([](SocketIO::SocketIOComponent& c) { c.autoConnect = false; });
    CFunc::Link.isConnecting = true;
    s->Close();  // the client no longer wants to be connected
    manager->Disconnect(SocketIOEvent("disconnect"));
    EXPECT_FALSE(CFunc::Link.isConnecting);
    EXPECT_FALSE(CFunc::Link.isReConnecting);
    EXPECT_FALSE(LoggedLine("Reconnect START!!!"));
}

TEST_F(SocketCoreTest, FailedReConnectKeepsTheRequestsAndRoutesTheCode) {
    // Kept before the reply arrives: a refused reconnection must leave it in the list, since it
    // has not been sent yet.
    manager->Emit("mail:list", SocketJSONObject::obj(), nullptr, true);
    manager->ReConnect(Reply("account:reConnect", R"({"res":1004})"));
    EXPECT_TRUE(LoggedLine("ReConnect Failed"));
    EXPECT_EQ(manager->savedEmits.size(), 1u);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].desc, Generic("1004"));

    // A reply without a code is bad input: logged, nothing routed, nothing lost.
    popups.clear();
    manager->ReConnect(Reply("account:reConnect", R"({"data":{}})"));
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(manager->savedEmits.size(), 1u);
}

TEST_F(SocketCoreTest, ReConnectWithNothingKeptAsksForTheLostBattleResult) {
    int replies = 0;
    manager->lastBattleEnd = [&](const SocketIOEvent&) { ++replies; };
    scene = EUtil::SceneType::BattleZone;
    battleClient = true;
    gameEnded = true;
    manager->ReConnect(Reply("account:reConnect", R"({"res":0})"));
    EXPECT_TRUE(Called("sendUpdateGame"));
    EXPECT_TRUE(LogContains("SendGetLastBattleEnd !!!!!{}"));
    // The link is still down here, so the request is kept for it.
    ASSERT_EQ(manager->savedEmits.size(), 1u);
    EXPECT_EQ(manager->savedEmits[0].ev, "lobby:getLastBattleEnd");
    // Emptied by hand because the answer is delivered directly on the next line instead of through
    // a connection.
    manager->savedEmits.clear();

    manager->RecvLastBattleEnd(Reply("lobby:getLastBattleEnd", R"({"res":0,"data":{"items":[]}})"));
    EXPECT_EQ(replies, 1);
    EXPECT_FALSE(manager->IsLastBattleEnd());
}

TEST_F(SocketCoreTest, ReConnectLeavesAFriendlyArenaRoom) {
    arenaMemberType = 2;
    // With this member type a successful reconnection asks to leave the room. The link being down,
    // that request ends up in the kept list.
    manager->ReConnect(Reply("account:reConnect", R"({"res":0})"));
    ASSERT_EQ(manager->savedEmits.size(), 1u);
    EXPECT_EQ(manager->savedEmits[0].ev, "customArena:exit");
    EXPECT_FALSE(manager->SendRelationCancelRoom_IsAuto);
    EXPECT_TRUE(manager->SendRelationCancelRoom_ErrorNotWaitRoom);
    EXPECT_TRUE(Called("loading:1:30"));
}

TEST_F(SocketCoreTest, LostBattleResultErrors) {
    // A failed answer re-sends the remembered battle end, unsaved.
    manager->Emit(
        "game:battleEnd", SocketJSONObject::Create(R"({"stage":1})"), [](const SocketIOEvent&) {}, true);
    // Emit both kept the request and filled the battle-end slot. Clearing the list removes the
    // first and leaves the slot, which RecvLastBattleEnd works from.
    manager->savedEmits.clear();
    manager->RecvLastBattleEnd(Reply("lobby:getLastBattleEnd", R"({"res":5})"));
    // This line is what Emit writes for an unsaved request while the link is down, so it proves
    // that the re-send was tried.
    EXPECT_TRUE(LoggedLine("Return Emit Name:game:battleEnd"));
    EXPECT_TRUE(popups.empty());

    // No items: the error box, whose buttons go to the title.
    manager->RecvLastBattleEnd(Reply("lobby:getLastBattleEnd", R"({"res":0,"data":{}})"));
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].kind, "yes");
    EXPECT_EQ(popups[0].desc, "Txt_Battle_End_Error");
    popups[0].no();
    EXPECT_TRUE(Called("gotoTitle"));
    EXPECT_FALSE(manager->IsLastBattleEnd());
    EXPECT_TRUE(manager->BTstrLastEmit.empty());

    // A fetched result with items replays the kept handler once and empties the slot; with the
    // slot already emptied (the end's own reply came first) it is dropped without the error box.
    int replayed = 0;
    manager->Emit(
        "game:battleEnd", SocketJSONObject::Create(R"({"stage":1})"), [&](const SocketIOEvent&) { ++replayed; }, true);
    manager->savedEmits.clear();
    const auto fetched = R"({"res":0,"data":{"items":[]}})";
    manager->RecvLastBattleEnd(Reply("lobby:getLastBattleEnd", fetched));
    EXPECT_EQ(replayed, 1);
    EXPECT_FALSE(manager->IsLastBattleEnd());
    manager->RecvLastBattleEnd(Reply("lobby:getLastBattleEnd", fetched));
    EXPECT_EQ(replayed, 1);
    // The one popup is the error box from the step before; popups is not cleared in between.
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(SocketCoreTest, DestroyWithoutClientOnlyResetsTheFlags) {
    userId = 42;
    CFunc::Link.isConnecting = true;
    CFunc::Link.isReConnecting = true;
    manager->isReConnectCount(5);
    manager->SocketIODestroy();
    EXPECT_FALSE(CFunc::Link.isConnecting);
    EXPECT_FALSE(CFunc::Link.isReConnecting);
    EXPECT_TRUE(CFunc::Link.IsReconnectLogin);
    EXPECT_EQ(manager->isReConnectCount(), 1);
    // With no client on the manager the user id stays. The next test, which attaches one, expects
    // 0.
    EXPECT_EQ(userId, 42);
    EXPECT_FALSE(Called("clearObjectID"));
}

TEST_F(SocketCoreTest, DestroyTearsTheClientDown) {
    userId = 42;
    AttachSocket([](SocketIO::SocketIOComponent& c) { c.autoConnect = false; });
    manager->SocketIODestroy();
    EXPECT_EQ(userId, 0);
    // The component is gone from its object, so a pointer returned by AttachSocket must not be
    // used past SocketIODestroy.
    EXPECT_EQ(managers->GetComponent<SocketIO::SocketIOComponent>(), nullptr);
    EXPECT_FALSE(manager->socket);
    EXPECT_TRUE(LoggedLine("SocketIOComponent Delete~!!"));
    EXPECT_TRUE(LoggedLine("SocketIOComponent Destroy~!!!!! : Lobby"));
}

}  // namespace socket_manager_test
