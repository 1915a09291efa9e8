// The crafting screen's recipe list reply: what reaches the screen for a list, for "null", and
// for a recipe the tables lack; the tab the request asked for.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "enums/ItemEnums.h"
#include "state/ContentTables.h"
#include "net/ContentRequests.h"
#include "net/ManufactureRequests.h"
#include "net/NetTestSupport.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace manufacture_test {

namespace {

class ManufactureTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        userId = 700001;
        RPro::LT()->Userinfo->ObjectID = userId;
        // One recipe, ID 1, is the whole table in these tests, so id 1 in a reply is known and 999
        // is not.
        qoDB::ContentTables::hooks().manufactureDatas = [] {
            std::vector<qoDB::ManufactureRow> rows(1);
            rows[0].ID = 1;
            rows[0].MaterialGroupId = 10;
            return rows;
        };
        // Each screen call is recorded as its name, a space and the printed argument, or the name
        // alone when there is no argument. Tests can then compare name, content and order in one
        // string.
        BattleContentHooks::Get().screen = [this](std::string_view call, const SocketJSONObject::Ptr& arg) {
            calls.push_back(std::string(call) + (arg ? " " + arg->Print() : std::string()));
        };
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& m : logs()) std::cerr << "  log: " << m.condition << "\n";
        // The hooks outlive the fixture object, so the one-recipe table is taken out here before
        // another test can read it.
        qoDB::ContentTables::hooks().manufactureDatas = nullptr;
        qoDB::mgr::ResetForTests();
        NetTest::TearDown();
    }
    // Tests read the recorded calls straight after this without pumping, so delivery has to reach
    // the screen before it returns.
    void Recv(std::string_view json) { manager->Deliver(Reply("lobby:manufactureinfo", json)); }

    std::vector<std::string> calls;
};

TEST_F(ManufactureTest, TheListReachesTheCraftingScreenOnTheTabAskedFor) {
    // The reply carries no tab. Category 1 below comes from this request, so the request must go
    // out before its reply is delivered.
    ManufactureRequests::SendManufactureInfo(*manager, EUtil::ManufactureCategory::AttackWeapon);
    Recv(R"({"res":0,"data":{"count":[{"id":1,"count":2}]}})");
    ManufactureRequests::SendManufactureInfo(*manager, EUtil::ManufactureCategory::Etc);
    Recv(R"({"res":0,"data":{"count":"null"}})");
    // The first reply gives one call and the "null" reply two: an empty list, then the toggle.
    // Asserting the count first keeps the indexing below in range.
    ASSERT_EQ(calls.size(), 3u) << (calls.empty() ? "" : calls.back());
    EXPECT_EQ(calls[0], R"(UIMakingPopup.InitUI {"count":[{"id":1,"count":2}],"category":1})");
    EXPECT_EQ(calls[1], R"(UIMakingPopup.InitUI {"count":[],"category":3})");
    EXPECT_EQ(calls[2], R"(UIMakingPopup.ClickTotalToggle {"index":2})");
    // A recipe the tables lack: the reply is refused whole, the screen hears nothing.
    calls.clear();
    // The known id 1 comes first, so passing rows on as they are read would leave a call here.
    Recv(R"({"res":0,"data":{"count":[{"id":1,"count":2},{"id":999,"count":1}]}})");
    EXPECT_TRUE(calls.empty());
}

}  // namespace

}  // namespace manufacture_test
