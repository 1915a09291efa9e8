// The altars' replies: the synthesis order (the new totals, then the rewards, lowered by 20 where a
// summon-result entry's item is among the totals), the tutorial twins' refusal, and the altar told
// of every refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "enums/ItemEnums.h"
#include "data/DataTestSupport.h"
#include "data/UnitDataBase.h"
#include "net/AltarRequests.h"
#include "net/ContentRequests.h"
#include "net/NetTestSupport.h"
#include "net/SocketRequests.h"
#include "state/RPro.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace altar_test {

namespace {

class AltarTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        t = RPro::LT();
        userId = 700001;
        t->Userinfo->ObjectID = userId;
        UnitDataBase::I().InitDataTable(ReadTableFixture("unit"));
        unit = std::make_shared<qoDB::Unitinfo>();
        unit->UnitID = 1002;
        unit->Level = 5;
        unit->IsHave = true;
        unit->Piece(10);
        t->Units.push_back(unit);
        SocketRequestHooks::Get().currentTutorialId = [] { return std::optional<int32_t>(31); };
        BattleContentHooks::Get().screen = [this](std::string_view call, const SocketJSONObject::Ptr& arg) {
            calls.push_back(std::string(call) + (arg && arg->HasField("success") ? (arg->GetField("success")->b() ? " ok" : " failed") : ""));
        };
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& m : logs()) std::cerr << "  log: " << m.condition << "\n";
        UnitDataBase::ResetInstanceForTests();
        qoDB::mgr::ResetForTests();
        NetTest::TearDown();
    }
    void Recv(std::string_view ev, std::string_view json) { manager->Deliver(Reply(std::string(ev), json)); }
    bool TutorialRecorded() const {
        return t->CompleteTutorials &&
               std::find(t->CompleteTutorials->begin(), t->CompleteTutorials->end(), 31) != t->CompleteTutorials->end();
    }

    qoTables* t = nullptr;
    std::shared_ptr<qoDB::Unitinfo> unit;
    std::vector<std::string> calls;
};

// The new total of the unit's pieces is set first; the reward of those pieces then adds 20 fewer.
// A reward of another kind keeps every reward whole.
TEST_F(AltarTest, ASynthesisSetsTheTotalsThenAddsThePieceRewardLoweredByTwenty) {
    AltarRequests::SendUnitSyntheticRe(*manager, {1002, 1001});
    Recv("lobby:unitCombineRe",
         R"({"res":0,"data":{"rewards":[{"id":1,"itemId":1002,"itemType":2,"freeAmount":30,"paidAmount":0,)"
         R"("groupId":0,"isHotevent":false}],"updateInfos":{"items":[{"itemId":1002,"type":2,"freeAmount":25,"paidAmount":0}]}}})");
    EXPECT_EQ(unit->Piece(), 35);
    Recv("lobby:unitCombineRe",
         R"({"res":0,"data":{"rewards":[{"id":1,"itemId":1002,"itemType":2,"freeAmount":30,"paidAmount":0,"groupId":0,)"
         R"("isHotevent":false},{"id":2,"itemId":1,"itemType":1,"freeAmount":5,"paidAmount":0,"groupId":0,"isHotevent":false}],)"
         R"("updateInfos":{"items":[{"itemId":1002,"type":2,"freeAmount":25,"paidAmount":0}]}}})");
    EXPECT_EQ(unit->Piece(), 55);
    EXPECT_EQ(calls, (std::vector<std::string>{"UIAltarPopup.RecvSynthetic ok", "UIAltarPopup.RecvSynthetic ok"}));
}

// A refused tutorial synthesis is not recorded cleared and still reaches the altar, as a failure;
// an accepted one is recorded. A refused conversion tells the altar.
TEST_F(AltarTest, AFailedTutorialSynthesisIsNotRecordedAndTheAltarHearsOfEveryRefusal) {
    Recv("lobby:unitCombineReTutorial", R"({"res":5})");
    EXPECT_FALSE(TutorialRecorded());
    Recv("lobby:unitCombineReTutorial", R"({"res":0,"data":{"rewards":[]}})");
    EXPECT_TRUE(TutorialRecorded());
    EXPECT_EQ(t->LastClearTutorialID, 31);
    Recv("lobby:unitConvert", R"({"res":7})");
    EXPECT_EQ(calls, (std::vector<std::string>{"UIAltarPopup.RecvSynthetic_Tutorial failed",
                                                "UIAltarPopup.RecvSynthetic_Tutorial ok", "UIAltarPopup.RecvRefused"}));
}

}  // namespace

}  // namespace altar_test
