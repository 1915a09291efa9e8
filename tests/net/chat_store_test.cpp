// The chat store: message parsing, the queue and conversation limits, joining and moving
// channel, private conversations, the block list and what the lobby HUD is handed.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/CFunc_SettingMirrors.h"
#include "enums/SocialEnums.h"
#include "engine/GameObject.h"
#include "net/ChatManager.h"
#include "state/LoginRecords.h"
#include "support/CFuncStateFixture.h"

namespace chat_store_test {

namespace {

using MT = EUtil::ChatMessageType;
using CT = EUtil::ChatChannelType;

// Each test starts with its own ChatManager and drives it the way the server would: JSON text is
// built by Line, parsed by SetMessage through Msg or Whisper, and filed with AddMessage. The
// results are then read back from the manager's queues through Texts and Partners. The two
// recording vectors stay empty until WithHud is called.
class ChatStoreTest : public CFuncStateFixture {
protected:
    void SetUp() override {
        // The base fixture is set up before the manager is created, so Initialize runs on the
        // state the fixture has prepared.
        CFuncStateFixture::SetUp();
        chat = engine::GameObject::Create("Managers")->AddComponent<ChatManager>();
        chat->Initialize();
    }
    void TearDown() override { CFuncStateFixture::TearDown(); }

    // A lobby HUD that records what it is handed.
    void WithHud() {
        // The reference matters: the lambdas have to land in the hooks the manager itself reads,
        // and a copy would leave the store without a HUD.
        auto& h = ChatManager::hooks();
        h.hudLobbyExists = [] { return true; };
        h.hudSetNotice = [this](const std::string& s) { notices.push_back(s); };
        // The text is taken from the user sub-record whatever the kind of message. A kind that
        // fills another sub-record, such as a notice or a guild line, is therefore recorded as an
        // empty string, but it still counts as one ticker entry.
        h.hudAddNoti = [this](const ChatMessage& m) { ticker.push_back(m.info.pUser.message); };
    }

    static SocketJSONObject::Ptr Json(std::string_view text) { return SocketJSONObject::Create(text); }

    // A world line of user `user` with text `text`, sent at second `sec` of the day.
    static std::string Line(int sec, std::string_view text, int64_t user = 5, int type = 11,
                            int64_t target = 0) {
        // The formatted date takes 19 characters and a terminator, so 32 bytes are enough. Second
        // 61 becomes 00:01:01 and second 100 becomes 00:01:40; keep sec below 86400 so that the
        // hour stays valid.
        char dt[32];
        std::snprintf(dt, sizeof dt, "2024-05-01 %02d:%02d:%02d", sec / 3600, sec / 60 % 60, sec % 60);
        // The text is pasted in without escaping, so it must not hold quotes or backslashes. The
        // same payload serves world lines (type 11), guild lines (32) and whispers (70); targetId
        // is written for each of them.
        return R"({"type":)" + std::to_string(type) + R"(,"dt":")" + dt + R"(","info":{"targetId":)" +
               std::to_string(target) + R"(,"userId":)" + std::to_string(user) +
               R"(,"nickName":"n","exp":1,"portrait":2,"guildId":3,"guildName":"g","guildmarkIcon":4,)" +
               R"("guildmarkBackground":5,"message":")" + std::string(text) + R"("}})";
    }
    ChatMessage Msg(const std::string& json, bool history = false) {
        // SetMessage returns an optional. A failed parse marks the test as failed and yields an
        // empty message, so the caller can go on; an ASSERT cannot be used here because the method
        // returns a value.
        auto m = ChatManager::SetMessage(Json(json), history);
        EXPECT_TRUE(m.has_value()) << json;
        return m.value_or(ChatMessage{});
    }
    ChatMessage Whisper(int64_t partner, std::string_view text) {
        // The partner is written both as sender and as target, so the conversation belongs to that
        // id whichever of the two the store goes by.
        return Msg(Line(0, text, partner, 70, partner));
    }
    std::vector<std::string> Texts(const ChatQueue& q) const {
        std::vector<std::string> out;
        // Suits world lines and whispers, whose text sits in the user sub-record. Guild lines keep
        // theirs in pGuild_User and would come out empty.
        for (const auto& m : q) out.push_back(m.info.pUser.message);
        return out;
    }
    std::vector<int64_t> Partners() const {
        std::vector<int64_t> out;
        // Ids come out in stored order, front first, which lets the tests compare the order of
        // conversations directly. A conversation without user data shows up as 0 instead of being
        // dropped.
        for (const auto& c : chat->Private_Chat()) out.push_back(c.userData ? c.userData->userId : 0);
        return out;
    }

    ChatManager* chat = nullptr;
    std::vector<std::string> notices;
    std::vector<std::string> ticker;
};

// ---- parsing -----------------------------------------------------------------------------------

TEST_F(ChatStoreTest, SetMessageFillsTheSubRecordOfItsKind) {
    struct Case {
        std::string json;
        std::function<void(const ChatMessage&)> check;
    };
    const Case cases[] = {
        {Line(61, "hi", 9007199254740993),
         [](const ChatMessage& m) {
             EXPECT_EQ(m.type, MT::CHANNEL_USER);
             EXPECT_EQ(m.dt, base::DateTime(2024, 5, 1, 0, 1, 1));
             // The id is 2^53 + 1. Read through a double it would become 9007199254740992, so this
             // fails if ids ever pass through floating point.
             EXPECT_EQ(m.info.pUser.userId, 9007199254740993);  // exact above 2^53
             EXPECT_EQ(m.info.pUser.targetId, 0);               // not read for a world line
             EXPECT_EQ(m.info.pUser.guildmarkBackground, 5);
             EXPECT_EQ(m.info.pUser.message, "hi");
         }},
        {Line(0, "psst", 5, 70, 77), [](const ChatMessage& m) { EXPECT_EQ(m.info.pUser.targetId, 77); }},
        // Numbers may come as texts of digits.
        {R"({"type":"22","dt":"2024-05-01 00:00:00","info":{"userId":"1","nickName":"a","id":8,)"
         R"("itemType":6,"itemId":"300","grade":4,"options":[11,"12"]}})",
         [](const ChatMessage& m) {
             EXPECT_EQ(m.type, MT::GET_ITEM);
             EXPECT_EQ(m.info.pItem.itemId, 300);
             // One option was sent as a number and one as text; both end up as integers in the
             // order they were sent.
             EXPECT_EQ(m.info.pItem.options, (std::vector<int32_t>{11, 12}));
         }},
        {R"({"type":42,"dt":"2024-05-01 00:00:00","info":{"userId":1,"nickName":"a","id":8,)"
         R"("itemType":6,"itemId":3,"grade":4,"options":[]}})",
         [](const ChatMessage& m) { EXPECT_FALSE(m.info.pItem.options.has_value()); }},
        {R"({"type":0,"dt":"2024-05-01 00:00:00","info":{"messages":["kr","en"]}})",
         [](const ChatMessage& m) {
             EXPECT_EQ(m.info.pNotice.messageKr, "kr");
             EXPECT_EQ(m.info.pNotice.messageEn, "en");
             // The array held two texts, so the third language is left empty and the message still
             // parses.
             EXPECT_EQ(m.info.pNotice.messageJp, "");
         }},
        {R"({"type":36,"dt":"2024-05-01 00:00:00","info":{"memberUserId":1,"memberName":"boss",)"
         R"("userId":2,"nickName":"m","before":2,"after":1}})",
         [](const ChatMessage& m) {
             // The payload's memberUserId and memberName land in the order fields, while its
             // userId and nickName describe the other person. Swapping the two pairs would still
             // parse, so the values are checked here.
             EXPECT_EQ(m.info.pGuild_Change.orderUserId, 1);
             EXPECT_EQ(m.info.pGuild_Change.orderNickName, "boss");
             EXPECT_EQ(m.info.pGuild_Change.after, 1);
         }},
        // A start that does not read keeps the earliest date; an absent stage is 0.
        {R"({"type":37,"dt":"2024-05-01 00:00:00","info":{"userId":1,"nickName":"a",)"
         R"("raidStart":"soon","raidClose":"2024-05-02 10:00:00"}})",
         [](const ChatMessage& m) {
             EXPECT_EQ(m.info.pGuildRaidDonationOpen.stageId, 0);
             EXPECT_EQ(m.info.pGuildRaidDonationOpen.raidStart, base::DateTime::MinValue());
             EXPECT_EQ(m.info.pGuildRaidDonationOpen.raidClose, base::DateTime(2024, 5, 2, 10));
         }},
        {R"({"type":60,"dt":"2024-05-01 00:00:00","info":{"user0":{"userId":1,"nickName":"a"},)"
         R"("user1":{"userId":2,"nickName":"b"}}})",
         [](const ChatMessage& m) { EXPECT_EQ(m.info.pBestGame.nickName1, "b"); }},
        // Kinds without payload need no info, known or not.
        {R"({"type":99,"dt":"2024-05-01 00:00:00"})",
         [](const ChatMessage& m) { EXPECT_EQ(m.type, MT::USER_BEN); }},
        {R"({"type":123,"dt":"2024-05-01 00:00:00"})",
         [](const ChatMessage& m) { EXPECT_EQ(static_cast<int>(m.type), 123); }},
    };
    for (const auto& c : cases) {
        // The checks run inside lambdas shared by one loop, so the trace is what tells which JSON
        // a failure belongs to.
        SCOPED_TRACE(c.json);
        auto m = ChatManager::SetMessage(Json(c.json), true);
        ASSERT_TRUE(m.has_value());
        // The JSON says nothing about history; the flag comes from the caller's second argument.
        EXPECT_TRUE(m->isHistory);
        c.check(*m);
    }
}

TEST_F(ChatStoreTest, SetMessageRejectsWhatDoesNotRead) {
    const std::string cases[] = {
        R"({"type":11,"dt":"2024-05-01 00:00:00","info":{"userId":1}})",  // keys missing
        R"({"type":"eleven","dt":"2024-05-01 00:00:00"})",                // no number
        R"({"type":30,"dt":"yesterday","info":{"message":"m"}})",         // no date
        R"({"type":30,"dt":"2024-05-01 00:00:00"})",                      // no info
        R"({"type":22,"dt":"2024-05-01 00:00:00","info":{"userId":1,"nickName":"a","id":8,)"
        R"("itemType":6,"itemId":3,"grade":4,"options":[1.5]}})",  // no integer
        R"({"type":21,"dt":"2024-05-01 00:00:00","info":{"userId":99999999999999999999,)"
        R"("nickName":"a","skillId":1,"level":1,"grade":1}})",  // out of range
        R"([1,2])",
    };
    for (const auto& json : cases) {
        std::string error;
        // The error text is an optional out parameter: Msg leaves it out, while here each
        // rejection has to fill it.
        EXPECT_FALSE(ChatManager::SetMessage(Json(json), false, &error).has_value()) << json;
        EXPECT_FALSE(error.empty()) << json;
    }
}

// ---- limits ------------------------------------------------------------------------------------

TEST_F(ChatStoreTest, WorldAndGuildQueuesKeepTheNewestHundred) {
    // One more than the limit of 100. Seconds 0 to 100 are sent, second 0 falls out, and the queue
    // then runs from 00:00:01 to 00:01:40.
    for (int i = 0; i < 101; ++i) {
        chat->AddMessage(CT::CHANNEL, Msg(Line(i, "w" + std::to_string(i))));
        chat->AddMessage(CT::GUILD, Msg(Line(i, "g" + std::to_string(i), 5, 32)));
    }
    // Both queues are checked after the interleaved filling, which shows that each has its own
    // limit: a shared one would leave about fifty lines in each.
    for (const auto* q : {chat->Normal_Chat().chatList.get(), chat->Guild_Chat().chatList.get()}) {
        ASSERT_EQ(q->size(), 100u);
        EXPECT_EQ(q->front().dt, base::DateTime(2024, 5, 1, 0, 0, 1));  // the first one dropped
        EXPECT_EQ(q->back().dt, base::DateTime(2024, 5, 1, 0, 1, 40));
    }
    // Kinds that are no channel file nothing.
    chat->AddMessage(CT::BAN, Msg(Line(0, "x")));
    chat->AddMessage(CT::PUBLIC, Msg(Line(0, "x")));
    // The last line is still the one from the loop, so neither of the two extra messages was filed
    // in the world queue.
    EXPECT_EQ(chat->Normal_Chat().chatList->back().info.pUser.message, "w100");
}

TEST_F(ChatStoreTest, WhispersKeepThirtyConversationsMostRecentFirst) {
    // Each new partner goes to the front, so after thirty of them the order is 30 down to 1.
    for (int64_t p = 1; p <= 30; ++p) chat->AddMessage(CT::PRIVATECHAT, Whisper(p, "first"));
    EXPECT_EQ(Partners().front(), 30);
    EXPECT_EQ(Partners().back(), 1);
    // An existing partner moves to the front and keeps the earlier line.
    chat->AddMessage(CT::PRIVATECHAT, Whisper(1, "second"));
    ASSERT_EQ(Partners().size(), 30u);
    EXPECT_EQ(Partners().front(), 1);
    // The two orders differ: conversations run from newest to oldest, while the lines within one
    // run from oldest to newest.
    EXPECT_EQ(Texts(*chat->Private_Chat().front().chatList), (std::vector<std::string>{"first", "second"}));
    // The message was filed under PRIVATECHAT, but the conversation it creates carries
    // PRIVATELIST.
    EXPECT_EQ(chat->Private_Chat().front().ctype, CT::PRIVATELIST);
    // The guild id 3 comes from the payload written by Line, so the partner's data is taken from
    // the whisper itself.
    EXPECT_EQ(chat->Private_Chat().front().userData->guildId, 3);
    // A 31st partner pushes the least recent (partner 2 now) out.
    chat->AddMessage(CT::PRIVATECHAT, Whisper(31, "new"));
    ASSERT_EQ(Partners().size(), 30u);
    EXPECT_EQ(Partners().front(), 31);
    // Partner 1 had moved to the front, leaving the order 1, 30, 29 down to 2. Adding 31 drops 2,
    // and 3 becomes the last.
    EXPECT_EQ(Partners().back(), 3);
}

// ---- private conversations ---------------------------------------------------------------------

TEST_F(ChatStoreTest, SetPrivateDetailReplacesInPlaceOrAddsAtTheChosenEnd) {
    auto conv = [](int64_t id, std::vector<std::string> lines) {
        auto user = std::make_shared<qoDB::UserSimpleData>();
        user->userId = id;
        auto q = std::make_shared<ChatQueue>();
        for (auto& l : lines) {
            ChatMessage m;
            m.info.pUser.message = l;
            q->push_back(m);
        }
        // The members are filled by position: user, name, channel type, queue. Reordering them in
        // ChatChannelInfo would break this line.
        return ChatChannelInfo{user, {}, CT::PRIVATELIST, q};
    };
    chat->SetPrivateDetail(conv(1, {"a"}), false);
    chat->SetPrivateDetail(conv(2, {"b"}), false);
    // The flag chooses the end for a new partner: false appends, giving 1, 2, and true puts 3 in
    // front, giving 3, 1, 2.
    chat->SetPrivateDetail(conv(3, {}), true);
    EXPECT_EQ(Partners(), (std::vector<int64_t>{3, 1, 2}));
    // Partner 1 is already known, so the flag has no effect on its place. Its old line "a" is
    // replaced, not joined by the new one.
    chat->SetPrivateDetail(conv(1, {"new"}), true);
    EXPECT_EQ(Partners(), (std::vector<int64_t>{3, 1, 2}));
    EXPECT_EQ(Texts(*chat->Private_Chat()[1].chatList), (std::vector<std::string>{"new"}));

    // Conversation 3 was added without lines, so it is the one that goes.
    chat->CheckPrevateChatEmpty();
    EXPECT_EQ(Partners(), (std::vector<int64_t>{1, 2}));
    chat->CheckPrevateChatEmpty();  // every entry holds messages: nothing removed
    EXPECT_EQ(Partners(), (std::vector<int64_t>{1, 2}));
    chat->PrivateChatRemove(2);
    // Removing an unknown partner leaves the list alone.
    chat->PrivateChatRemove(42);
    EXPECT_EQ(Partners(), (std::vector<int64_t>{1}));
}

// ---- block list ----------------------------------------------------------------------------------

TEST_F(ChatStoreTest, BlockList) {
    // Having no list yet differs from having an empty one. Asking about a user before a list has
    // been set simply answers false.
    EXPECT_FALSE(chat->ChatBlockUserList().has_value());
    EXPECT_FALSE(chat->IsCheckUser(1));
    const std::string u1 = R"({"userId":1,"nickName":"a","exp":0,"portrait":0,"guildId":0,"guildName":""})";
    const std::string u2 = R"({"userId":2,"nickName":"b","exp":0,"portrait":0,"guildId":0,"guildName":""})";
    ASSERT_TRUE(chat->SetBlockUsers(Json("[" + u1 + "]")));
    EXPECT_TRUE(chat->AddBlockUser(Json(u1)));  // already blocked: still one entry
    EXPECT_TRUE(chat->AddBlockUser(Json(u2)));
    ASSERT_EQ(chat->ChatBlockUserList()->size(), 2u);
    EXPECT_TRUE(chat->IsCheckUser(2));
    chat->DeleteBlockUser(1);
    EXPECT_FALSE(chat->IsCheckUser(1));
    // A list with an element that does not read leaves the list as it was.
    EXPECT_FALSE(chat->SetBlockUsers(Json("[" + u1 + R"(,{"userId":"x"}])")));
    EXPECT_FALSE(chat->AddBlockUser(Json(R"({"userId":3})")));
    ASSERT_EQ(chat->ChatBlockUserList()->size(), 1u);
    // The rejected list began with a valid user 1. Had it been applied element by element, user 1
    // would be back and user 2 gone, so the whole list must be read before the old one is
    // replaced.
    EXPECT_TRUE(chat->IsCheckUser(2));
}

// ---- joining and moving ------------------------------------------------------------------------

TEST_F(ChatStoreTest, ChatJoinFillsChannelsAndConversations) {
    std::string history;
    // The comma is written before each line but the first, which keeps the array valid JSON.
    for (int i = 0; i < 101; ++i) history += (i ? "," : "") + Line(i, "h" + std::to_string(i));
    // Here ctype 1 is the world channel, 2 the guild and 3 a private conversation. The entries
    // with user id 0, with no user and with the unknown ctype 9 must neither fail the join nor add
    // a conversation.
    const std::string channels = R"([{"ctype":1,"name":"ch-7","messages":[)" + history +
                                 R"(]},)"
                                 R"({"ctype":2,"name":"guild","messages":[{"type":30},)" +
                                 Line(0, "gl", 5, 32) +
                                 R"(]},)"
                                 R"({"ctype":3,"user":{"userId":8,"name":"p"},"messages":[)" +
                                 Line(0, "w1", 8, 70, 8) +
                                 R"(]},)"
                                 R"({"ctype":3,"user":{"userId":0,"name":"none"},"messages":[]},)"
                                 R"({"ctype":3,"messages":[]},)"
                                 R"({"ctype":9,"name":"ignored"}])";
    // The HUD is present before the join; without it the empty ticker at the end would prove
    // nothing.
    WithHud();
    ASSERT_TRUE(chat->ChatJoin(Json(channels)));
    EXPECT_EQ(chat->Normal_Chat().name, "ch-7");
    EXPECT_EQ(chat->Normal_Chat().chatList->size(), 100u);  // history counts towards the limit
    EXPECT_TRUE(chat->Normal_Chat().chatList->front().isHistory);
    ASSERT_EQ(chat->Guild_Chat().chatList->size(), 1u);  // the element without info is skipped
    EXPECT_EQ(chat->Guild_Chat().chatList->front().info.pGuild_User.message, "gl");
    EXPECT_EQ(Partners(), (std::vector<int64_t>{8}));
    // Whispers delivered by a join are not marked as history, unlike the lines of the world
    // channel.
    EXPECT_FALSE(chat->Private_Chat().front().chatList->front().isHistory);
    EXPECT_TRUE(ticker.empty());  // channel history never reaches the ticker
}

TEST_F(ChatStoreTest, ChatJoinThatDoesNotReadChangesNothing) {
    chat->AddMessage(CT::CHANNEL, Msg(Line(0, "kept")));
    // The first channel reads and the second does not, because its guild line has an empty info.
    // The join must therefore parse all channels before it touches the store, or the name "new"
    // would already be set.
    const std::string bad =
        R"([{"ctype":1,"name":"new","messages":[)" + Line(1, "a") +
        R"(]},)"
        R"({"ctype":2,"name":"g","messages":[{"type":32,"dt":"2024-05-01 00:00:00","info":{}}]}])";
    EXPECT_FALSE(chat->ChatJoin(Json(bad)));
    EXPECT_TRUE(LogContains("ChatJoin: the channel data does not read"));
    EXPECT_EQ(chat->Normal_Chat().name, "");
    EXPECT_EQ(Texts(*chat->Normal_Chat().chatList), (std::vector<std::string>{"kept"}));

    // Missing data is logged as an error but still reported as success, and the store keeps its
    // lines. Data that is present but does not read returns false.
    EXPECT_TRUE(chat->ChatJoin(nullptr));
    EXPECT_TRUE(LoggedLine("[Error] ChatJoin Chat Channel Data  == null"));
    EXPECT_EQ(chat->Normal_Chat().chatList->size(), 1u);
}

TEST_F(ChatStoreTest, ChannelMoveReplacesTheWorldChannel) {
    chat->AddMessage(CT::CHANNEL, Msg(Line(0, "old")));
    // This copies the shared pointer, not the queue. The later checks through it would see the old
    // line if the move put a new queue in place of this one.
    const auto queue = chat->Normal_Chat().chatList;
    ASSERT_TRUE(chat->ChatChannelMove(
        Json(R"({"ctype":1,"name":"ch-2","messages":[)" + Line(1, "n1") + "," + Line(2, "n2") + "]}")));
    EXPECT_EQ(chat->Normal_Chat().name, "ch-2");
    EXPECT_EQ(Texts(*queue), (std::vector<std::string>{"n1", "n2"}));  // the same queue, refilled
    EXPECT_TRUE(queue->back().isHistory);
    // A channel of another type is accepted, but the world channel keeps its name.
    EXPECT_TRUE(chat->ChatChannelMove(Json(R"({"ctype":2,"name":"g","messages":[]})")));
    EXPECT_EQ(chat->Normal_Chat().name, "ch-2");
    EXPECT_FALSE(chat->ChatChannelMove(Json(R"({"ctype":1,"name":"x","messages":[{"type":11}]})")));
    // The refused move carried a message without date or info. Both lines are still there, so the
    // queue is not emptied until the new messages have been read.
    EXPECT_EQ(queue->size(), 2u);
    EXPECT_TRUE(chat->ChatChannelMove(nullptr));
    EXPECT_TRUE(LoggedLine("[Error] ChatChannelMove Chat Channel Data  == null"));
}

// ---- notice, channel name, ticker --------------------------------------------------------------

TEST_F(ChatStoreTest, NoticesAndTickerReachTheHudOnlyWhenItExists) {
    // The language decides which of a notice's texts is handed over, so it is set before the first
    // notice arrives.
    CFunc::Mirror.Selectlanguage = engine::SystemLanguage::Japanese;
    const std::string notice =
        R"({"type":0,"dt":"2024-05-01 00:00:00","info":{"messages":["kr","en","jp"]}})";
    chat->AddMessage(CT::CHANNEL, Msg(notice));
    chat->AddMessage(CT::CHANNEL, Msg(Line(0, "live")));
    // The notice was filed all the same, but szNotice is written only along with the hand-over to
    // the HUD.
    EXPECT_EQ(chat->szNotice, "");  // no HUD: nothing handed over

    WithHud();
    chat->AddMessage(CT::CHANNEL, Msg(notice));
    EXPECT_EQ(chat->szNotice, "jp");
    EXPECT_EQ(notices, (std::vector<std::string>{"jp"}));
    chat->AddMessage(CT::CHANNEL, Msg(Line(0, "history"), true));
    chat->AddMessage(CT::GUILD, Msg(Line(0, "guild live", 5, 32)));
    chat->AddMessage(CT::CHANNEL, Msg(Line(0, "live")));
    EXPECT_EQ(ticker, (std::vector<std::string>{"", "", "live"}));  // the notice, the guild line, the line

    // A notice without a text in the selected language keeps the shown one.
    chat->AddMessage(CT::CHANNEL, Msg(R"({"type":0,"dt":"2024-05-01 00:00:00","info":{"messages":["k2"]}})"));
    EXPECT_EQ(chat->szNotice, "jp");
    EXPECT_EQ(chat->GetNormalNotice(), "jp");
    // The HUD was not called again for the notice that lacks a Japanese text.
    EXPECT_EQ(notices.size(), 1u);
    CFunc::Mirror.Selectlanguage = engine::SystemLanguage::Korean;
    // No new message came in between: the text is looked up in the stored notices for the language
    // selected at the time of the call, so the latest notice now gives its Korean text.
    EXPECT_EQ(chat->GetNormalNotice(), "k2");
}

TEST_F(ChatStoreTest, ChannelNameFilterLineAndClear) {
    EXPECT_EQ(chat->GetNormalChannel(), "");
    auto alert = [](std::string_view channel) {
        return R"({"type":10,"dt":"2024-05-01 00:00:10","info":{"state":1,"channel":")" +
               std::string(channel) + R"("}})";
    };
    chat->AddMessage(CT::CHANNEL, Msg(alert("ch-3")));
    chat->AddMessage(CT::CHANNEL, Msg(alert("ch-4")));
    // Of several alerts the latest one that names a channel wins.
    EXPECT_EQ(chat->GetNormalChannel(), "ch-4");
    chat->AddMessage(CT::CHANNEL, Msg(alert("")));  // the last alert names no channel: the name stays
    EXPECT_EQ(chat->GetNormalChannel(), "ch-4");
    chat->ChatFilterMessageJoin(base::DateTime(2024, 5, 1, 0, 0, 10));
    // This refers to an element inside the queue, so it is read before ClearChat empties that
    // queue.
    const ChatMessage& filter = chat->Normal_Chat().chatList->back();
    EXPECT_EQ(filter.type, MT::CHAT_NOTICE_FILTER);
    // The filter line is dated one second after the given time, 10 becoming 11, which also puts it
    // after the alerts of second 10.
    EXPECT_EQ(filter.dt, base::DateTime(2024, 5, 1, 0, 0, 11));

    chat->_channelList_Normal.name = "world";
    chat->AddMessage(CT::GUILD, Msg(Line(0, "g", 5, 32)));
    chat->AddMessage(CT::PRIVATECHAT, Whisper(4, "w"));
    // An empty array counts as a received list, so there is a value whose survival can be checked
    // after the clear.
    ASSERT_TRUE(chat->SetBlockUsers(Json("[]")));
    chat->ClearChat();
    EXPECT_TRUE(chat->Normal_Chat().chatList->empty());
    EXPECT_TRUE(chat->Guild_Chat().chatList->empty());
    EXPECT_TRUE(chat->Private_Chat().empty());
    // Clearing drops messages and conversations, but the channel's name, the name last announced
    // and the block list stay.
    EXPECT_EQ(chat->Normal_Chat().name, "world");
    EXPECT_EQ(chat->szChannel, "ch-4");
    EXPECT_TRUE(chat->ChatBlockUserList().has_value());
}

}  // namespace

}  // namespace chat_store_test
