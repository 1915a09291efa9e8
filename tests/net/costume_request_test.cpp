// The costume change: the request names the player, the unit and the costume; the reply writes
// the costume into the unit's records and refreshes the open unit screens; a refusal changes
// nothing; each reply answers its own request.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "net/ContentRequests.h"
#include "net/CostumeRequests.h"
#include "net/PlayerNetTest.h"
#include "state/RPro.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace costume_request_test {

namespace {

class CostumeRequestTest : public PlayerNetTest {
protected:
    void SetUp() override {
        PlayerNetTest::SetUp();
        CostumeRequests::ResetForTests();
        for (int32_t id : {1001, 1002}) {
            auto u = std::make_shared<qoDB::Unitinfo>();
            u->UnitID = id;
            u->Level = 5;
            t->Units.push_back(u);
        }
        RecordScreens();
    }
    void Recv(std::string_view json) { manager->Deliver(Reply("unit:setcostume", json)); }
};

TEST_F(CostumeRequestTest, TheReplyDressesTheUnitAndRefreshesTheOpenUnitScreens) {
    open = {"UIChInfoShowPopup", "UIFormation"};
    CostumeRequests::SendSetCostume(*manager, 1002, 100201);
    ASSERT_EQ(KeptEmits().size(), 1u);
    EXPECT_EQ(KeptEmits()[0], R"(unit:setcostume {"userId":700001,"unitId":1002,"costumeId":100201})");
    Recv(R"({"res":0,"data":{}})");
    EXPECT_EQ(t->GetUnit(1002)->costumeID, 100201);
    EXPECT_EQ(t->GetUnit(1001)->costumeID, 0);
    const std::vector<std::string> expected = {
        R"(UIChInfoShowPopup.OnCostumeChange {"costumeId":100201})",
        R"(UILobbyChSelect.RecvChangeCostume {"unitId":1002})", "UIFormation.SetCurrentDeck",
        "UIFormation.SetCurrentDeckSkill"};
    EXPECT_EQ(screens, expected);
}

TEST_F(CostumeRequestTest, ARefusalLeavesTheRecordsAsTheyWereAndEachReplyAnswersItsOwnChange) {
    CostumeRequests::SendSetCostume(*manager, 1002, 100201);
    Recv(R"({"res":1401})");
    EXPECT_EQ(t->GetUnit(1002)->costumeID, 0);
    EXPECT_TRUE(screens.empty());
    // The refusal took its own change: the next reply answers the next change, and two changes
    // sent before their replies each get their own unit.
    CostumeRequests::SendSetCostume(*manager, 1001, 100101);
    CostumeRequests::SendSetCostume(*manager, 1002, 100202);
    Recv(R"({"res":0,"data":{}})");
    EXPECT_EQ(t->GetUnit(1001)->costumeID, 100101);
    EXPECT_EQ(t->GetUnit(1002)->costumeID, 0);
    Recv(R"({"res":0,"data":{}})");
    EXPECT_EQ(t->GetUnit(1002)->costumeID, 100202);
    // A reply no change waits for dresses nobody.
    Recv(R"({"res":0,"data":{}})");
    EXPECT_EQ(t->GetUnit(1001)->costumeID, 100101);
}

}  // namespace

}  // namespace costume_request_test
