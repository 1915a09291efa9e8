#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountTestSupport.h"
#include "core/LocalSettingKeys.h"
#include "screens/startup/account/UISelectServerPopup.h"
#include "enums/UiEnums.h"
#include "engine/ui/UIDriver.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UIScrollView3.h"
#include "core/CFunc_LoginState.h"

namespace world_selection_test {

namespace {

using engine::ui::UIDriver;

class WorldSelectionTest : public AccountScreensTest {
protected:
    void SetUp() override {
        AccountScreensTest::SetUp();
        api = engine::GameObject::Create("Web")->AddComponent<WebApiManager>();
        WebApiManager::hooks().titleActive = [] { return true; };
        WebApiManager::hooks().titleAfterServerList = [this] { ++afterServerList; };
        CFunc::Login.AccessLoginInfo = std::make_shared<qoDB::KivaAccessLoginInfo>();
        CFunc::Login.AccessLoginInfo->MemberID = "m1";
        qoDB::StateServices::hooks().userLevel = [](int32_t exp) -> std::optional<int32_t> {
            if (exp < 0) return std::nullopt;
            return exp / 100 + 1;
        };
    }
    void FirstSelection(bool on) {
        CFunc::SetLocalMemoryBool(std::string(LocalSettingKeys::FirstServerSelect_) + "m1", on);
    }
    // The row showing world wid, or null.
    static engine::GameObject* Row(const std::string& wid) {
        UISelectServerPopup* popup = UISelectServerPopup::GetInst();
        return popup ? UIDriver::Find(popup->gameObject(), "scrollView/Grid/Server_" + wid) : nullptr;
    }
    static UIListItem_ServerList* RowOf(const std::string& wid) {
        engine::GameObject* row = Row(wid);
        return row ? row->GetComponent<UIListItem_ServerList>() : nullptr;
    }

    WebApiManager* api = nullptr;
    int afterServerList = 0;
    const std::string early = User(1, "Early", 250, "2024-01-01 10:00:00");
    const std::string late = User(2, "Late", 10, "2024-02-01 10:00:00");
};

TEST_F(WorldSelectionTest, OneCharacterWorldIsChosenWithoutThePopup) {
    FirstSelection(true);
    api->RecvWorldList("[" + World(1, true, "null") + "," + World(2, false, early) + "]");
    Frame();
    EXPECT_FALSE(UISelectServerPopup::GetActive());
    ASSERT_TRUE(CFunc::Login.SelectServer);
    EXPECT_EQ(CFunc::Login.SelectServer->World->WID, "w2");
    EXPECT_EQ(afterServerList, 1);
}

TEST_F(WorldSelectionTest, AFirstSelectionWithTwoCharacterWorldsOpensThePopupAndARowChoosesAfterAsking) {
    FirstSelection(true);
    api->RecvWorldList("[" + World(1, false, early) + "," + World(2, false, late, 0) + "," +
                       World(3, true, "null") + "]");
    Frame();
    ASSERT_TRUE(UISelectServerPopup::GetActive());
    EXPECT_EQ(CFunc::Login.SelectServer, nullptr);
    EXPECT_EQ(afterServerList, 0);

    // A row per world, in reply order, each showing its character or its name.
    UIListItem_ServerList* w1 = RowOf("w1");
    UIListItem_ServerList* w2 = RowOf("w2");
    UIListItem_ServerList* w3 = RowOf("w3");
    ASSERT_TRUE(w1 && w2 && w3);
    EXPECT_TRUE(w1->userInfo->activeSelf());
    EXPECT_FALSE(w1->serverInfo->activeSelf());
    EXPECT_EQ(w1->userName->text(), "Early");
    EXPECT_EQ(w1->level->text(), "LV.3");
    EXPECT_EQ(w1->serverName->text(), "World_1");
    EXPECT_FALSE(w1->newLabel->activeSelf());
    EXPECT_TRUE(w2->newLabel->activeSelf());
    EXPECT_FALSE(w3->userInfo->activeSelf());
    EXPECT_TRUE(w3->serverInfo->activeSelf());
    EXPECT_EQ(w3->serverInfoName->text(), "World_3");
    for (auto* row : {w1, w2, w3}) EXPECT_FALSE(row->select->activeSelf());

    ASSERT_TRUE(UIDriver::Click(Row("w2"), "btn_Server"));
    ASSERT_TRUE(UICommonPopup::GetActive());
    EXPECT_EQ(UICommonPopup::GetInst()->popupType, EUtil::COMMONPOPUP_TYPE::YESNO);
    EXPECT_EQ(CFunc::Login.SelectServer, nullptr);  // nothing changes before the answer
    ASSERT_TRUE(UIDriver::Click(UICommonPopup::GetInst()->gameObject(), "twoConfirm/btn_Ok"));
    Frame();
    ASSERT_TRUE(CFunc::Login.SelectServer);
    EXPECT_EQ(CFunc::Login.SelectServer->World->WID, "w2");
    EXPECT_FALSE(UISelectServerPopup::GetActive());
}

TEST_F(WorldSelectionTest, ThePopupMarksTheChosenWorldWhoseRowAsksNothing) {
    CFunc::Login.WorldInfoUsers = Worlds({World(1, false, early), World(2, false, late)});
    CFunc::Login.SelectServer = CFunc::Login.WorldInfoUsers[1];
    ASSERT_TRUE(UISelectServerPopup::Open());
    Frame();
    EXPECT_EQ(UISelectServerPopup::GetInst()->focusIndex, 1);
    EXPECT_TRUE(RowOf("w2")->select->activeSelf());
    EXPECT_FALSE(RowOf("w1")->select->activeSelf());
    ASSERT_TRUE(UIDriver::Click(Row("w2"), "btn_Server"));
    EXPECT_FALSE(UICommonPopup::GetActive());
    // A second Init rebuilds the rows instead of adding to them.
    UISelectServerPopup::GetInst()->Init();
    Frame();
    auto rows =
        UISelectServerPopup::GetInst()->gameObject()->GetComponentsInChildren<UIListItem_ServerList>(true);
    EXPECT_EQ(rows.size(), UISelectServerPopup::GetInst()->scrollView->Items().size());
}

TEST_F(WorldSelectionTest, AChosenWorldBeyondTheFirstScreenLeavesTheListOnItsFirstRow) {
    std::vector<std::string> worlds;
    for (int id = 1; id <= 12; ++id) worlds.push_back(World(id, false, "null"));
    CFunc::Login.WorldInfoUsers = Worlds(worlds);
    CFunc::Login.SelectServer = CFunc::Login.WorldInfoUsers.back();
    ASSERT_TRUE(UISelectServerPopup::Open());
    Frame();
    UISelectServerPopup* popup = UISelectServerPopup::GetInst();
    EXPECT_EQ(Row("w12"), nullptr);  // not built while the list filled
    EXPECT_EQ(popup->focusIndex, -1);
    for (int i = 0; i < 30; ++i) Frame();  // the focus spring settles
    ASSERT_NE(Row("w1"), nullptr);
    EXPECT_EQ(Row("w12"), nullptr);
    EXPECT_EQ(popup->scrollView->Items().front()->Index, 0);
}

TEST_F(WorldSelectionTest, SelectingByWorldIdChoosesKnownWorldsOnlyAndAnUnknownIdIsAClearError) {
    CFunc::Login.WorldInfoUsers = Worlds({World(1, false, early), World(2, false, "null")});
    CFunc::Login.SelectServer = CFunc::Login.WorldInfoUsers[0];
    UISelectServerPopup::Open();
    EXPECT_FALSE(UISelectServerPopup::SelectWorld("w9"));
    EXPECT_TRUE(LogContains("no world with the id \"w9\""));
    EXPECT_EQ(CFunc::Login.SelectServer, CFunc::Login.WorldInfoUsers[0]);
    EXPECT_TRUE(UISelectServerPopup::GetActive());
    EXPECT_FALSE(UISelectServerPopup::SelectWorld(""));

    EXPECT_TRUE(UISelectServerPopup::SelectWorld("w2"));
    EXPECT_EQ(CFunc::Login.SelectServer, CFunc::Login.WorldInfoUsers[1]);
    EXPECT_FALSE(UISelectServerPopup::GetActive());
}

TEST_F(WorldSelectionTest, AnEmptyWorldListOpensAnEmptyPopup) {
    CFunc::Login.WorldInfoUsers.clear();
    ASSERT_TRUE(UISelectServerPopup::Open());
    Frame();
    EXPECT_TRUE(UISelectServerPopup::GetInst()
                    ->gameObject()
                    ->GetComponentsInChildren<UIListItem_ServerList>()
                    .empty());
    ASSERT_TRUE(UIDriver::Click(UISelectServerPopup::GetInst()->gameObject(), "btn_Close"));
    EXPECT_FALSE(UISelectServerPopup::GetActive());
}

}  // namespace

}  // namespace world_selection_test
