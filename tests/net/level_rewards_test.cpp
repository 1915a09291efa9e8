// The experience and reward routine of the character story and collection rewards: the level-up
// steps of a gain, the reward steps' place in their group, and the character story reward reply
// that goes through it (its result step, its follow-up by chapter kind).
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "enums/ItemEnums.h"
#include "data/DataTestSupport.h"
#include "data/UserDataBase.h"
#include "net/CharStoryRequests.h"
#include "net/CollectionRequests.h"
#include "net/ContentRequests.h"
#include "net/NetTestSupport.h"
#include "net/SocketRequests.h"
#include "state/CustomEvents.h"
#include "state/EventManager.h"
#include "state/ItemInfo.h"
#include "state/LobbyEvents.h"
#include "state/RPro.h"
#include "state/StateLinks.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace level_rewards_test {

namespace {

std::shared_ptr<qoDB::ItemInfo> Gold(int32_t n) {
    auto i = std::make_shared<qoDB::ItemInfo>();
    i->ItemType = EUtil::ItemType::Currency;
    i->ItemID = static_cast<int32_t>(EUtil::CurrencyType::Gold);
    i->FreeAmount = n;
    return i;
}

class LevelRewardsTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        t = RPro::LT();
        userId = 700001;
        t->Userinfo->ObjectID = userId;
        t->Userinfo->Level = 1;
        t->Userinfo->exp = 50;
        t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 1000, 0);
        UserDataBase::I().InitDataTable(ReadTableFixture("user"));
        events = managers->AddComponent<EventManager>();
        qoDB::StateLinks::hooks().eventManager = [this] { return events; };
        SocketRequestHooks::Get().openStoreResultItems = [this](const SocketRequestHooks::Items& items,
                                                                std::shared_ptr<CustomEvent> step) {
            shown.push_back(items.size());
            if (step) step->End();
        };
        BattleContentHooks::Get().screen = [this](std::string_view call, const SocketJSONObject::Ptr&) {
            screens.emplace_back(call);
        };
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& m : logs()) std::cerr << "  log: " << m.condition << "\n";
        qoDB::StateLinks::hooks().eventManager = nullptr;
        UserDataBase::ResetInstanceForTests();
        qoDB::mgr::ResetForTests();
        NetTest::TearDown();
    }
    std::vector<int32_t> LevelUps() const {
        std::vector<int32_t> out;
        for (const auto& e : events->totalEventList)
            if (auto* l = dynamic_cast<LevelUpEvent*>(e.get())) out.push_back(l->level);
        return out;
    }
    std::vector<int32_t> SortValues(CustomEventType type) const {
        std::vector<int32_t> out;
        for (const auto& e : events->totalEventList)
            if (e && e->Type == type) out.push_back(e->GetSortValue());
        return out;
    }
    void Recv(std::string_view ev, std::string_view json) { manager->Deliver(Reply(std::string(ev), json)); }

    qoTables* t = nullptr;
    EventManager* events = nullptr;
    std::vector<size_t> shown;
    std::vector<std::string> screens;
};

// A gain that crosses three levels queues one level-up a level, in turn, and applies the gain; a
// gain of 0 or a loss queues none and applies no experience. The rewards land after the spell
// step place (31, none being queued), in the group asked for.
TEST_F(LevelRewardsTest, AGainQueuesOneLevelUpALevelAndNoGainQueuesNone) {
    struct Case {
        int32_t afterExp;
        std::vector<int32_t> levels;
        int32_t exp;
    };
    for (const Case& c : {Case{600, {2, 3, 4}, 600}, Case{50, {}, 50}, Case{40, {}, 50}}) {
        events->totalEventList.clear();
        t->Userinfo->Level = 1;
        t->Userinfo->exp = 50;
        CharStoryRequests::GetLevelRewards(c.afterExp, {Gold(100)}, {}, CustomEventActiveSceneType::Custom,
                                           CustomEventActiveSceneType::Custom);
        EXPECT_EQ(LevelUps(), c.levels) << c.afterExp;
        EXPECT_EQ(t->Userinfo->exp, c.exp) << c.afterExp;
        EXPECT_EQ(SortValues(CustomEventType::AddResource), std::vector<int32_t>{31}) << c.afterExp;
        for (const auto& e : events->totalEventList) {
            if (e && e->Type == CustomEventType::AddResource) {
                EXPECT_EQ(e->ActiveSceneType, CustomEventActiveSceneType::Custom);
            }
        }
    }
    EXPECT_EQ(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold), 1300);
}

// The reward reply of a reward chapter: its rewards in a result step and through the level
// routine (applied once), the custom group started, the story screen told of the chapter. An
// empty stage reward queues no result step but still applies the level rewards.
TEST_F(LevelRewardsTest, AChapterRewardIsShownOnceAndAnEmptyOneStillGivesItsLevelRewards) {
    CharStoryRequests::SendCharStoryReward(*manager, 3, 1, 0, 31, static_cast<int32_t>(EUtil::RewardCondition::Reward));
    Recv("charStory:reward", R"({"res":0,"data":{"reward":{"id":3,"mode":0,"seq":1,"rewardExp":0,"afterExp":50,)"
                             R"("levelUpItems":{"items":[]},"reward":{"items":[{"type":1,"itemId":1,"freeAmount":70}]},)"
                             R"("tickets":[]}}})");
    EXPECT_EQ(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold), 1070);
    EXPECT_EQ(shown, std::vector<size_t>{1});
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "UIStorymodePopup.ReInitialize"), 1);

    shown.clear();
    CharStoryRequests::SendCharStoryReward(*manager, 3, 2, 0, 31, static_cast<int32_t>(EUtil::RewardCondition::Reward));
    Recv("charStory:reward", R"({"res":0,"data":{"reward":{"id":3,"mode":0,"seq":2,"rewardExp":0,"afterExp":50,)"
                             R"("levelUpItems":{"items":[{"type":1,"itemId":1,"freeAmount":5}]},"reward":{"items":[]},)"
                             R"("tickets":[]}}})");
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold), 1075);
    EXPECT_EQ(SortValues(CustomEventType::StoreResult).size(), 0u);
}

// A collection reward with no goods still queues its (empty) result step; a battle stage claimed
// this way starts no queue. A collection battle's end without "reward" leaves the experience as it
// is and still reaches the common end.
TEST_F(LevelRewardsTest, ACollectionRewardAlwaysQueuesItsResultStep) {
    CollectionRequests::SendCollectionReward(*manager, {5, 2, static_cast<int32_t>(EUtil::RewardCondition::Battle), ""});
    Recv("collection:reward", R"({"res":0,"data":{"reward":{"groupId":5,"seq":2,"rewardExp":0,"afterExp":50,)"
                              R"("levelUpItems":{"items":[]},"reward":{"items":[]}}}})");
    EXPECT_EQ(SortValues(CustomEventType::StoreResult).size(), 1u);
    EXPECT_TRUE(shown.empty());  // a battle stage starts no queue
    CollectionRequests::SendCollectionBattleEnd(*manager, true, 5, 2);
    Recv("collection:battleEnd", R"({"res":0,"data":{}})");
    EXPECT_EQ(t->Userinfo->exp, 50);
    EXPECT_EQ(t->Userinfo->Level, 1);
}

// A reward the server sends without one of its keys is unreadable: the claim applies nothing (no
// result step, no experience) and a battle's end with such a reward is refused, not half ended.
TEST_F(LevelRewardsTest, ACollectionRewardMissingAKeyAppliesNothing) {
    CollectionRequests::ResetForTests();
    const char* const rewards[] = {
        R"({"seq":2,"rewardExp":0,"afterExp":90,"levelUpItems":{"items":[]},"reward":{"items":[]}})",
        R"({"groupId":5,"seq":2,"afterExp":90,"levelUpItems":{"items":[]},"reward":{"items":[]}})",
        R"({"groupId":5,"seq":2,"rewardExp":0,"afterExp":90,"reward":{"items":[]}})",
        R"({"groupId":5,"seq":2,"rewardExp":0,"afterExp":"90","levelUpItems":{"items":[]},"reward":{"items":[]}})",
    };
    for (const char* reward : rewards) {
        SCOPED_TRACE(reward);
        screens.clear();
        CollectionRequests::SendCollectionReward(*manager, {5, 2, static_cast<int32_t>(EUtil::RewardCondition::Reward), ""});
        Recv("collection:reward", std::string(R"({"res":0,"data":{"reward":)") + reward + "}}");
        EXPECT_TRUE(SortValues(CustomEventType::StoreResult).empty());
        EXPECT_EQ(t->Userinfo->exp, 50);
        CollectionRequests::SendCollectionBattleEnd(*manager, true, 5, 2);
        Recv("collection:battleEnd", std::string(R"({"res":0,"data":{"reward":)") + reward + "}}");
        EXPECT_EQ(t->Userinfo->exp, 50);
        EXPECT_NE(std::find(screens.begin(), screens.end(), "BattleScene.EndRefused"), screens.end());
    }
}

// Two claims sent before their replies: each reply follows its own stage's kind, the battle stage
// starting nothing and the reward stage the queue.
TEST_F(LevelRewardsTest, TwoCollectionClaimsBeforeTheirRepliesFollowTheirOwnStages) {
    CollectionRequests::ResetForTests();
    CollectionRequests::SendCollectionReward(*manager, {5, 2, static_cast<int32_t>(EUtil::RewardCondition::Battle), ""});
    CollectionRequests::SendCollectionReward(*manager, {5, 3, static_cast<int32_t>(EUtil::RewardCondition::Reward), ""});
    const auto reply = [](int seq) {
        return R"({"res":0,"data":{"reward":{"groupId":5,"seq":)" + std::to_string(seq) +
               R"(,"rewardExp":0,"afterExp":50,"levelUpItems":{"items":[]},"reward":{"items":[]}}}})";
    };
    Recv("collection:reward", reply(2));
    EXPECT_TRUE(shown.empty());
    Recv("collection:reward", reply(3));
    EXPECT_FALSE(shown.empty());  // the reward stage starts the queue of result steps
}

}  // namespace

}  // namespace level_rewards_test
