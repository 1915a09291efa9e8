#include <gtest/gtest.h>

#include <string>

#include "LobbyTestSupport.h"
#include "base/SocketJSONObject.h"
#include "data/AutoBattleDataBase.h"
#include "engine/Physics.h"
#include "net/SocketIOEvent.h"
#include "net/SocketManager.h"
#include "screens/lobby/UIMessagePopup.h"
#include "state/ItemInfo.h"

namespace {

class IdleRewardBoxTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        socket = managers->AddComponent<SocketManager>();
    }
    UIMessagePopup* Open(int32_t rewards) {
        UIMessagePopup::Rewards list;
        for (int32_t i = 0; i < rewards; ++i) {
            auto item = std::make_shared<qoDB::ItemInfo>();
            item->ItemID = 100 + i;
            item->FreeAmount = 1;
            list.push_back(item);
        }
        UIMessagePopup::SetActive(true, 3600, std::move(list));
        Frame();
        return UIMessagePopup::GetInst();
    }
    void Reply(std::string_view ev, std::string_view json) {
        socket->Deliver(SocketIOEvent{std::string(ev), SocketJSONObject::Create(json)});
    }
    size_t Sent(std::string_view ev) const {
        size_t n = 0;
        for (const auto& e : socket->savedEmits) n += e.ev == ev;
        return n;
    }

    SocketManager* socket = nullptr;
};

TEST_F(IdleRewardBoxTest, AFailedCollectionLetsTheBoxCollectAgain) {
    UIMessagePopup* box = Open(2);
    ASSERT_TRUE(box);
    box->OnClick_GetReward();
    box->OnClick_GetReward();  // one request while the first is under way
    EXPECT_EQ(Sent("autoReward:get"), 1u);
    Reply("autoReward:get", R"({"res":1005})");
    ASSERT_TRUE(UIMessagePopup::GetActive());
    EXPECT_FALSE(box->isOneCheck);
    box->OnClick_GetReward();
    EXPECT_EQ(Sent("autoReward:get"), 2u);

    Reply("autoReward:get", R"({"res":0,"data":{"items":[{"itemType":1,"itemId":1,"freeAmount":50}]}})");
    Frame();
    EXPECT_FALSE(UIMessagePopup::GetActive());
}

TEST_F(IdleRewardBoxTest, TheListReplyOpensTheBox) {
    Reply("autoReward:list", R"({"res":0,"data":{"items":[{"itemType":5,"itemId":7100001,"freeAmount":3},
                                                          {"itemType":1,"itemId":1,"freeAmount":9}]}})");
    Frame();
    UIMessagePopup* box = UIMessagePopup::GetInst();
    ASSERT_TRUE(box);
    ASSERT_EQ(box->GoosRewards.size(), 2u);
    EXPECT_EQ(box->GoosRewards[0]->ItemID, 1);  // gold first
    Reply("autoReward:list", R"({"res":0,"data":{"items":[{"itemType":"x"}]}})");  // unreadable: kept
    EXPECT_EQ(box->GoosRewards.size(), 2u);
}

TEST_F(IdleRewardBoxTest, GainTextsStageLabelsAndTheEmptyCellCollider) {
    EXPECT_EQ(UIMessagePopup::GainText(1, 0.5f), "+0/m");
    EXPECT_EQ(UIMessagePopup::GainText(7100003, 0.5f), "+720/d");
    EXPECT_EQ(StageClearLabel(1, 1010105), "1-5");
    EXPECT_EQ(StageClearLabel(2, 12345), "2-0");  // too short for a stage number
    EXPECT_EQ(StageClearLabel(0, 7), "0-0");

    UIMessagePopup* box = Open(0);
    for (int32_t n : {9, 10, 15}) {
        box->SetListBoxC(n);
        EXPECT_FALSE(box->boxC->enabled()) << n;
    }
    box->SetListBoxC(11);
    EXPECT_TRUE(box->boxC->enabled());
    EXPECT_EQ(box->boxC->center.x, 100.0f);
    EXPECT_EQ(box->boxC->center.y, -410.0f);
    EXPECT_EQ(box->boxC->size.x, 800.0f);
    box->OnClick_GetReward();  // nothing gathered: the box closes
    Frame();
    EXPECT_FALSE(UIMessagePopup::GetActive());
}

}  // namespace
