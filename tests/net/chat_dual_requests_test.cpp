// The login road between the login reply and the lobby request: the chat join and its reply,
// the real-time battle check and the resume question it may ask.
#include <gtest/gtest.h>

#include "net/ContentRequests.h"

#include <string>
#include <vector>

#include "enums/SocialEnums.h"
#include "enums/UiEnums.h"
#include "data/qoLocalization.h"
#include "net/ChatManager.h"
#include "net/NetTestSupport.h"
#include "state/LoginRecords.h"
#include "ui/framework/UICommonPopup.h"

namespace chat_dual_requests_test {

namespace {

constexpr int64_t kUser = 9007199254740993;  // above 2^53: must travel exactly

class ChatDualTest : public NetTest {
protected:
    struct Question {
        EUtil::COMMONPOPUP_TYPE type;
        EUtil::COMMONPOPUP_NOTI_TYPE noti;
        std::string desc;
        std::function<void()> ok;
        std::function<void()> no;
    };

    void SetUp() override {
        NetTest::SetUp();
        userId = kUser;
        chat = managers->AddComponent<ChatManager>();
        chat->Initialize();
        SocketHooks::Get().commonPopup = [this](bool, std::function<void()> ok, std::function<void()> no,
                                                EUtil::COMMONPOPUP_TYPE type, const std::string& desc,
                                                EUtil::COMMONPOPUP_NOTI_TYPE noti) {
            questions.push_back({type, noti, desc, ok, no});
        };
    }
    void TearDown() override { NetTest::TearDown(); }

    // The requests emitted, in order (the link is down, so they are kept for resending).
    std::vector<std::string> Emits() const {
        std::vector<std::string> out;
        for (const auto& s : manager->savedEmits)
            out.push_back(s.ev + " " + (s.data ? s.data->Print() : "null"));
        return out;
    }
    static std::string Line(std::string_view text, int type = 11, int64_t user = 5) {
        return R"({"type":)" + std::to_string(type) + R"(,"dt":"2024-05-01 00:00:00","info":{"targetId":)" +
               std::to_string(user) + R"(,"userId":)" + std::to_string(user) +
               R"(,"nickName":"n","exp":1,"portrait":2,"guildId":3,"guildName":"g","guildmarkIcon":4,)" +
               R"("guildmarkBackground":5,"message":")" + std::string(text) + R"("}})";
    }
    static std::string JoinReply(std::string_view channels, std::string_view privates) {
        return R"({"res":0,"data":{"channels":)" + std::string(channels) + R"(,"privates":)" +
               std::string(privates) + "}}";
    }
    std::vector<int64_t> Partners() const {
        std::vector<int64_t> out;
        for (const auto& c : chat->Private_Chat()) out.push_back(c.userData->userId);
        return out;
    }
    void Join(std::string_view json) { manager->RecvChatJoin(Reply("chat:join", json)); }
    void Check(std::string_view json) { manager->RecvDualCheck(Reply("dual:check", json)); }

    ChatManager* chat = nullptr;
    std::vector<Question> questions;
};

// ---- chat join -----------------------------------------------------------------------------------

TEST_F(ChatDualTest, JoinRefillsTheStoreFromChannelsThenPrivatesAndChecksTheBattle) {
    manager->SendChatJoin(true);
    EXPECT_EQ(Emits(), (std::vector<std::string>{"chat:join {}"}));
    chat->AddMessage(EUtil::ChatChannelType::CHANNEL,
                     *ChatManager::SetMessage(SocketJSONObject::Create(Line("stale")), false));
    chat->AddMessage(EUtil::ChatChannelType::PRIVATECHAT,
                     *ChatManager::SetMessage(SocketJSONObject::Create(Line("old whisper", 70, 50)), false));

    const std::string channels = R"([{"ctype":1,"name":"ch-1","messages":[)" + Line("hello") + R"(]},)" +
                                 R"({"ctype":3,"user":{"userId":7,"name":"a"},"messages":[]}])";
    const std::string privates =
        R"([{"ctype":3,"user":{"userId":8,"name":"b"},"messages":[)" + Line("hi", 70, 8) + R"(]}])";
    Join(JoinReply(channels, privates));

    ASSERT_EQ(chat->Normal_Chat().chatList->size(), 1u);  // cleared first
    EXPECT_EQ(chat->Normal_Chat().chatList->front().info.pUser.message, "hello");
    EXPECT_EQ(chat->Normal_Chat().name, "ch-1");
    EXPECT_EQ(Partners(), (std::vector<int64_t>{7, 8}));  // channels' conversations first, appended
    EXPECT_EQ(Emits(), (std::vector<std::string>{"chat:join {}", "dual:check {}"}));
}

TEST_F(ChatDualTest, JoinWithoutAfterCheckStopsThere) {
    manager->SendChatJoin(false);
    Join(JoinReply("[]", "[]"));
    EXPECT_EQ(Emits(), (std::vector<std::string>{"chat:join {}"}));
}

TEST_F(ChatDualTest, FailedJoinReachesTheErrorHandlingFor1014OrOnTheTitle) {
    struct Case {
        int code;
        bool title;
        bool routed;
    };
    const Case cases[] = {{1014, false, true}, {1014, true, true}, {2003, true, true}, {2003, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + (c.title ? " on the title" : " elsewhere"));
        questions.clear();
        popups.clear();
        manager->savedEmits.clear();
        titleActive = c.title;
        manager->SendChatJoin(true);
        chat->AddMessage(EUtil::ChatChannelType::CHANNEL,
                         *ChatManager::SetMessage(SocketJSONObject::Create(Line("kept")), false));
        const size_t before = chat->Normal_Chat().chatList->size();
        Join(R"({"res":)" + std::to_string(c.code) + R"(,"data":{"channels":[],"privates":[]}})");
        // 1014 returns to the title (its own box); other codes show their text.
        if (c.code == 1014) {
            EXPECT_TRUE(popups.empty());
            EXPECT_TRUE(Common2Box());
            CloseCommon2Box();
            EXPECT_TRUE(questions.empty());
        } else {
            EXPECT_TRUE(popups.empty());
            ASSERT_EQ(questions.size(), c.routed ? 1u : 0u);
            if (c.routed) {
                EXPECT_EQ(questions[0].desc, RefusalText(std::to_string(c.code)));
            }
        }
        EXPECT_EQ(chat->Normal_Chat().chatList->size(), before);
        EXPECT_EQ(Emits(), (std::vector<std::string>{"chat:join {}"}));  // no battle check
    }
}

TEST_F(ChatDualTest, JoinReplyThatDoesNotReadLeavesTheChatAsItWas) {
    manager->SendChatJoin(true);
    chat->AddMessage(EUtil::ChatChannelType::CHANNEL,
                     *ChatManager::SetMessage(SocketJSONObject::Create(Line("kept")), false));
    // The channels read; a private message's type is no number.
    const std::string privates =
        R"([{"ctype":3,"user":{"userId":8},"messages":[{"type":"x","dt":"2024-05-01 00:00:00","info":{}}]}])";
    Join(JoinReply(R"([{"ctype":1,"name":"new","messages":[]}])", privates));
    EXPECT_TRUE(LogContains("RecvChatJoin: the chat data does not read, the chat is unchanged"));
    EXPECT_EQ(chat->Normal_Chat().chatList->front().info.pUser.message, "kept");
    EXPECT_EQ(chat->Normal_Chat().name, "");
    // The battle check does not depend on the chat: the road goes on.
    EXPECT_EQ(Emits(), (std::vector<std::string>{"chat:join {}", "dual:check {}"}));

    // No result code at all: not a reply, nothing follows.
    manager->savedEmits.clear();
    Join(R"({"data":{}})");
    EXPECT_TRUE(LogContains("RecvChatJoin: the reply has no result code"));
    EXPECT_TRUE(Emits().empty());
    EXPECT_EQ(chat->Normal_Chat().chatList->size(), 1u);
}

// ---- real-time battle check --------------------------------------------------------------------

TEST_F(ChatDualTest, NoRunningBattleRequestsTheLobby) {
    Check(R"({"res":0,"data":{"mtype":1,"mode":0}})");
    EXPECT_EQ(Emits(), (std::vector<std::string>{"lobby:setlobby {\"userId\":9007199254740993}"}));
    EXPECT_TRUE(Called("loading:0"));
    EXPECT_TRUE(questions.empty());
    EXPECT_FALSE(manager->dualCheck_TicketId.has_value());
}

TEST_F(ChatDualTest, RunningBattleAsksToResumeOrGiveUp) {
    Check(R"({"res":0,"data":{"mtype":0,"ticketId":"T-42","mode":140}})");
    EXPECT_TRUE(Emits().empty());
    ASSERT_EQ(questions.size(), 1u);
    const Question q = questions[0];
    EXPECT_EQ(q.type, EUtil::COMMONPOPUP_TYPE::YESNO);
    EXPECT_EQ(q.noti, EUtil::COMMONPOPUP_NOTI_TYPE::RECONNECT_PVP);
    EXPECT_EQ(q.desc, qoLocalization::Get("Txt_Arena_Reconnect_Popup"));
    EXPECT_EQ(calls.back(), "loading:1:30");  // the spinner stays up behind the question

    q.ok();
    EXPECT_EQ(Emits(), (std::vector<std::string>{"dual:continue {\"ticketId\":\"T-42\"}"}));
    EXPECT_EQ(manager->SendDualContinue_Mode, 140);

    manager->savedEmits.clear();
    q.no();
    EXPECT_EQ(Emits(), (std::vector<std::string>{"dual:surrender {}",
                                                 "lobby:setlobby {\"userId\":9007199254740993}"}));
}

// An accepted resume enters the battle the server still runs: the match's players, the mode of
// the kept slot mode and the server's start and update messages go to the PvP entry, and the
// lobby is not asked for. A reply without its players goes on to the lobby.
TEST_F(ChatDualTest, AnAcceptedResumeReentersTheServersBattleWithItsReconnectionData) {
    std::vector<std::string> entered;
    BattleContentHooks::Get().screen = [&](std::string_view call, const SocketJSONObject::Ptr& arg) {
        entered.push_back(std::string(call) + (arg ? " " + arg->Print() : std::string()));
    };
    const struct {
        int32_t slotMode;
        int32_t gameMode;
    } cases[] = {{140, 19}, {80, 12}, {160, 22}, {90, 1}};
    for (const auto& c : cases) {
        entered.clear();
        manager->savedEmits.clear();
        manager->dualCheck_Mode = c.slotMode;
        manager->RecvDualContinue(Reply(
            "dual:continue",
            R"({"res":0,"data":{"players":[{"userId":1}],"battleResult":{"Start":{"msgType":1},"Update":{"msgType":9}}}})"));
        ASSERT_EQ(entered.size(), 1u) << c.slotMode;
        EXPECT_EQ(entered[0], "StageManager.GameStartPvPInfo {\"mode\":" + std::to_string(c.gameMode) +
                                  R"(,"players":[{"userId":1}],"battleResult":{"Start":{"msgType":1},"Update":{"msgType":9}}})");
        EXPECT_TRUE(Emits().empty()) << "no lobby request";
    }
    entered.clear();
    manager->RecvDualContinue(Reply("dual:continue", R"({"res":0,"data":{}})"));
    EXPECT_TRUE(entered.empty());
    EXPECT_EQ(Emits(), std::vector<std::string>{"lobby:setlobby {\"userId\":9007199254740993}"});
}

// A refused resume shows its code; the lobby follows once the notice is answered (the lobby's
// scene change would take the notice away). A code that leads to the title goes no further.
TEST_F(ChatDualTest, ARefusedResumeShowsItsCodeThenGoesOnToTheLobby) {
    const std::string lobby = "lobby:setlobby {\"userId\":9007199254740993}";
    SocketHooks::Get().commonPopup = nullptr;  // the real message box
    manager->RecvDualContinue(Reply("dual:continue", R"({"res":2101,"data":{}})"));
    ASSERT_TRUE(UICommonPopup::GetActive());
    EXPECT_EQ(UICommonPopup::GetInst()->popupDesc, CommonPopupColorText(RefusalText("2101")));
    Frame();
    Frame();
    EXPECT_TRUE(Emits().empty());
    UICommonPopup::GetInst()->OnBtnNo();  // answered
    Frame();
    Frame();
    EXPECT_EQ(Emits(), std::vector<std::string>{lobby});

    manager->savedEmits.clear();
    manager->RecvDualContinue(Reply("dual:continue", R"({"res":1014,"data":{"reason":1}})"));
    EXPECT_TRUE(Common2Box());
    Frame();
    Frame();
    EXPECT_TRUE(Emits().empty());

    manager->RecvDualContinue(Reply("dual:continue", R"({"data":{}})"));  // no code: on to the lobby
    EXPECT_EQ(Emits(), std::vector<std::string>{lobby});
}

TEST_F(ChatDualTest, FailedOrUnreadableCheckChangesNothing) {
    manager->dualCheck_TicketId = "before";
    // The login waits for the check: its refusal is shown by the box that leads back to the title
    // (a notice alone left the login hanging), with no question asked and no lobby requested.
    Check(R"({"res":2003,"data":{}})");
    EXPECT_TRUE(Called("enter:1:" + RefusalText("2003")));
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(Emits().empty());

    const std::string unreadable[] = {R"({"res":0,"data":{"mode":0}})",
                                      R"({"res":0,"data":{"mtype":"no","mode":0}})",
                                      R"({"res":0,"data":{"mtype":0,"mode":0,"ticketId":5}})", R"({"res":0})",
                                      R"({"data":{"mtype":1,"mode":0}})"};
    for (const auto& json : unreadable) {
        SCOPED_TRACE(json);
        Check(json);
        EXPECT_TRUE(Emits().empty());
        EXPECT_TRUE(questions.empty());
        EXPECT_EQ(manager->dualCheck_TicketId, "before");
    }
    EXPECT_TRUE(LogContains("RecvDualCheck: the reply does not read, nothing changed"));
}

}  // namespace

}  // namespace chat_dual_requests_test
