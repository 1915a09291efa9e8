// The battle's end report goes out as its mode's request: each name the battle client gives an
// end maps to its own event and payload; a name without a sender sends nothing and says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/client/BattleClientPorts.h"
#include "battle/scene/BattleScene.h"
#include "net/PlayerNetTest.h"

namespace battle_end_senders_test {

namespace {

class BattleEndSendersTest : public PlayerNetTest {};

TEST_F(BattleEndSendersTest, EachEndGoesOutAsItsModesRequest) {
    struct Case {
        const char* request;
        bool isWin;
        std::string sent;
    };
    const Case cases[] = {
        {"SendCollectionBattleEnd", true, R"(collection:battleEnd {"isWin":1,"groupId":100,"seq":2})"},
        {"SendCollectionBattleEnd", false, R"(collection:battleEnd {"isWin":0,"groupId":100,"seq":2})"},
        {"SendCharStoryBattleEnd", true, R"(charStory:battleEnd {"iswin":1,"storyId":1001,"seq":2,"mode":1})"},
    };
    for (const Case& c : cases) {
        manager->savedEmits.clear();
        BattleClient::GameEndRequest r;
        r.Request = c.request;
        r.IsWin = c.isWin;
        r.GroupID = 100;
        r.GroupSeq = 2;
        r.StoryId = 1001;
        r.StorySeq = 2;
        r.ModeType = 1;
        EXPECT_TRUE(BattleScene::SendEndRequest(*manager, r)) << c.request;
        EXPECT_EQ(KeptEmits(), std::vector<std::string>{c.sent}) << c.request;
    }
    manager->savedEmits.clear();
    BattleClient::GameEndRequest unknown;
    unknown.Request = "SendNoSuchEnd";
    EXPECT_FALSE(BattleScene::SendEndRequest(*manager, unknown));
    EXPECT_TRUE(manager->savedEmits.empty());
}

}  // namespace

}  // namespace battle_end_senders_test
