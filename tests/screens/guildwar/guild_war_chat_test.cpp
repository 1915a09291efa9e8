// The guild war chat: its lines scroll in their own view, the newest shown at the bottom once
// they outgrow it, on opening and as new lines come.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../lobby/LobbyTestSupport.h"
#include "core/CFunc.h"
#include "engine/GameObject.h"
#include "flow/Managers.h"
#include "net/ChatManager.h"
#include "net/SocketManager.h"
#include "screens/guildwar/UIGuildWarChatPopup.h"
#include "state/GuildRecords.h"

namespace guild_war_chat_test {

namespace {

using MT = EUtil::ChatMessageType;
using CT = EUtil::ChatChannelType;

class GuildWarChatTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        managers->AddComponent<SocketManager>();
        chat = managers->AddComponent<ChatManager>();
        managers->AddComponent<Managers>();
        // The screen reads the store through the managers' instance.
        ASSERT_EQ(Managers::I()->ChatMgr(), chat);
        chat->Initialize();
        t->Userinfo->ObjectID = 7;
        t->MyGuild = std::make_shared<qoDB::Guild>();
        t->MyGuild->gBase = std::make_shared<qoDB::GuildBase>();
        t->MyGuild->gBase->name = "Knights";
    }
    void TearDown() override {
        if (UIGuildWarChatPopup* p = UIGuildWarChatPopup::GetInst()) engine::Object::DestroyImmediate(p->gameObject());
        LobbyTest::TearDown();
    }
    static ChatMessage Line(int n) {
        ChatMessage m;
        m.type = MT::GUILD_USER;
        m.info.pGuild_User.userId = 900 + n;
        m.info.pGuild_User.nickName = "M" + std::to_string(n);
        m.info.pGuild_User.message = "line " + std::to_string(n);
        m.dt = CFunc::Now().AddSeconds(-600 + n);
        return m;
    }
    UIGuildWarChatPopup* Open(int lines) {
        for (int i = 0; i < lines; ++i) chat->AddMessage(CT::GUILD, Line(i));
        UIGuildWarChatPopup::SetActive(true);
        Frame();
        return UIGuildWarChatPopup::GetInst();
    }
    // Where the view's content has been dragged to, from its place when built.
    static float Scrolled(UIGuildWarChatPopup* p) { return p->uScrollView->transform()->localPosition().y - 15.0f; }
    ChatManager* chat = nullptr;
};

TEST_F(GuildWarChatTest, AFewLinesStayAtTheTopOfTheirView) {
    UIGuildWarChatPopup* p = Open(3);
    ASSERT_TRUE(p && p->uScrollView.get());
    EXPECT_EQ(p->RowCount(), 3);
    EXPECT_EQ(p->uTable->transform()->parent(), p->uScrollView->transform());
    // At its start (within the clipping's softness), not dragged down to the end.
    EXPECT_NEAR(Scrolled(p), 0.0f, 5.0f);
}

TEST_F(GuildWarChatTest, LinesOutgrowingTheViewShowTheNewestAndFollowNewOnes) {
    UIGuildWarChatPopup* p = Open(20);
    ASSERT_TRUE(p && p->uScrollView.get());
    ASSERT_EQ(p->RowCount(), 20);
    // 20 rows of 50 in a view of 440: the content's end at the view's bottom (within the
    // clipping's softness).
    const float first = Scrolled(p);
    EXPECT_NEAR(first, 20 * 50.0f - 440.0f, 5.0f);
    p->AddMessage(Line(20));
    Frame();
    EXPECT_EQ(p->RowCount(), 21);
    EXPECT_NEAR(Scrolled(p), first + 50.0f, 1.0f);
}

}  // namespace

}  // namespace guild_war_chat_test
