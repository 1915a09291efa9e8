/*
 * Drives single list rows of the lobby, the community row and the notice row, built by hand. A
 * test fills a row, presses a button and reads back which objects are active, which request was
 * saved or which message appeared. The player's counters come from t, which the lobby fixture sets
 * up, while the limits they are held against sit on the row itself. Hooks and table singletons
 * outlast a test, so the tests that set them also empty them at the end.
 */
#include <gtest/gtest.h>

#include "LobbyTestSupport.h"
#include "data/qoLocalization.h"
#include "base/SocketJSONObject.h"
#include "data/UnitDataBase.h"
#include "engine/Texture.h"
#include "engine/ui/UIWidget.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UI.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "screens/lobby/CommunityRows.h"
#include "state/SocialRecords.h"
#include "ui/framework/UINotice_Popup.h"

namespace community_rows_test {

namespace {

using Tab = UIListItem_CommunityItem::CommunityToggle;

class CommunityRowsTest : public LobbyTest {
protected:
    // Only the members set here exist on the row. A test that needs another one, such as the
    // portrait widget, attaches it before calling InitInfo.
    UIListItem_CommunityItem* Row() {
        engine::GameObject* go = engine::GameObject::Create("row");
        auto* row = go->AddComponent<UIListItem_CommunityItem>();
        // The order matters: the tests read index 1 as the button of Tab::AddFriend and index 0 as
        // one hidden on that tab.
        for (const char* name : {"friends", "add", "requests"}) row->obj_btnList.emplace_back(engine::GameObject::Create(name, go->transform()));
        row->labal_userGuildName = engine::ui::Build::Label(go, "guild");
        row->Friend_Btn_Get = engine::GameObject::Create("get", go->transform());
        row->Friend_Btn_Get_Dis = engine::GameObject::Create("getDis", go->transform());
        // The limits test sets its counters to exactly 5, 3 and 50, so a number changed here has
        // to change there as well.
        row->limits = {100, 5, 5, 3, 50};
        return row;
    }
};

TEST_F(CommunityRowsTest, TheRowShowsItsTabAndTheFriendsState) {
    auto friendInfo = std::make_shared<qoDB::Friend>();
    friendInfo->receive = false;
    UIListItem_CommunityItem* row = Row();
    row->InitInfo(Tab::AddFriend, friendInfo);
    EXPECT_FALSE(row->obj_btnList[0]->activeSelf());
    EXPECT_TRUE(row->obj_btnList[1]->activeSelf());
    EXPECT_EQ(row->labal_userGuildName->text(), "-");  // no guild
    row->InitInfo(Tab::FriendList, friendInfo);
    // receive is false, so the take button gives way to its disabled twin.
    EXPECT_FALSE(row->Friend_Btn_Get->activeSelf());
    EXPECT_TRUE(row->Friend_Btn_Get_Dis->activeSelf());
}

// The row shows the player's portrait, and a row filled again for a player without a known
// portrait shows none rather than the last one's.
TEST_F(CommunityRowsTest, TheRowShowsThePlayersPortrait) {
    // Each texture carries the name it was asked for, so the portrait can be checked by name
    // without image files.
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(name);
        return texture;
    };
    UnitDataBase::I().InitDataTable(StateFixture("unit.json"));
    UIListItem_CommunityItem* row = Row();
    row->img_userIcon = engine::ui::Build::Texture(row->gameObject(), "img_userIcon", 56, 56);
    auto friendInfo = std::make_shared<qoDB::Friend>();
    friendInfo->portrait = 1001;
    row->InitInfo(Tab::FriendList, friendInfo);
    ASSERT_TRUE(row->img_userIcon->mainTexture);
    EXPECT_EQ(row->img_userIcon->mainTexture->name, UnitFormulas::GetPortraitIconName(1001, false));
    friendInfo->portrait = 987654;
    row->InitInfo(Tab::FriendList, friendInfo);
    EXPECT_FALSE(row->img_userIcon->mainTexture);
    UI::neighbours().loadTexture = nullptr;
    UnitDataBase::ResetInstanceForTests();
}

// Every counter is put exactly at its limit, so a refusal must already come at equality, not one
// past it. The toast is switched off between presses; left on, it would satisfy the next check by
// itself.
TEST_F(CommunityRowsTest, DailyLimitsStopTheRequestWithTheirToast) {
    UIListItem_CommunityItem* row = Row();
    row->InitInfo(Tab::FriendList, std::make_shared<qoDB::Friend>());
    t->ReceiveFriendCoinCount = 5;
    row->OnClick_Get();
    EXPECT_TRUE(UINotice_Popup::GetActive());
    UINotice_Popup::SetActive(false);
    t->DeleteFriendCount = 3;
    row->OnClick_Delete();
    EXPECT_TRUE(UINotice_Popup::GetActive());
    UINotice_Popup::SetActive(false);
    t->FriendCount = 50;
    row->OnClick_Ok();
    EXPECT_TRUE(UINotice_Popup::GetActive());

    // The three counters are still at their limits here, and the profile request goes out all the
    // same.
    SocketManager* socket = managers->AddComponent<SocketManager>();
    row->OnClick_Info();
    ASSERT_EQ(socket->savedEmits.size(), 1u);
    EXPECT_EQ(socket->savedEmits.front().ev, "lobby:getProfile");
}

// A full inventory stops taking and sending a point with its own message, before any request; with
// room the request goes out.
TEST_F(CommunityRowsTest, AFullInventoryStopsThePointButtonsBeforeTheirRequest) {
    std::vector<std::string> boxes;
    // This message arrives through the popup hook and not as a toast, so its text is collected
    // here. The lambda refers to the local boxes, hence the hook is emptied at the end.
    SocketHooks::Get().commonPopup = [&](bool, SocketHooks::Callback, SocketHooks::Callback, EUtil::COMMONPOPUP_TYPE,
                                         const std::string& desc, EUtil::COMMONPOPUP_NOTI_TYPE) { boxes.push_back(desc); };
    SocketManager* socket = managers->AddComponent<SocketManager>();
    UIListItem_CommunityItem* row = Row();
    auto friendInfo = std::make_shared<qoDB::Friend>();
    friendInfo->userId = 77;
    row->InitInfo(Tab::FriendList, friendInfo);
    for (auto press : {&UIListItem_CommunityItem::OnClick_Get, &UIListItem_CommunityItem::OnClick_Present}) {
        // InventoryCount acts as the capacity: 0 makes the inventory full, 100 leaves room. Both
        // lists are emptied for each button, so the counts of 1 below belong to that button alone.
        t->Userinfo->InventoryCount = 0;
        boxes.clear();
        socket->savedEmits.clear();
        (row->*press)();
        EXPECT_TRUE(socket->savedEmits.empty());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], qoLocalization::Get("Txt_Alert_Inventory_Max"));
        EXPECT_FALSE(UINotice_Popup::GetActive());
        t->Userinfo->InventoryCount = 100;
        (row->*press)();
        ASSERT_EQ(socket->savedEmits.size(), 1u);
        EXPECT_EQ(socket->savedEmits.front().ev,
                  press == &UIListItem_CommunityItem::OnClick_Get ? "friend:pointTake" : "friend:pointSend");
    }
    SocketHooks::Get().commonPopup = nullptr;
}

// The row is selected before it is cleared, so the last check sees SetOnOff(false) take away a
// check mark that was showing.
TEST_F(CommunityRowsTest, NoticeRowSelectLook) {
    engine::GameObject* go = engine::GameObject::Create("notice");
    auto* row = go->AddComponent<UIListItem_CommonNotice>();
    row->obj_CheckMark = engine::GameObject::Create("check", go->transform());
    row->obj_Background = engine::GameObject::Create("bg", go->transform());
    row->SetOnOff(true);
    EXPECT_TRUE(row->obj_CheckMark->activeSelf());
    EXPECT_FALSE(row->obj_Background->activeSelf());
    row->SetOnOff(false);
    EXPECT_FALSE(row->obj_CheckMark->activeSelf());
}

}  // namespace

}  // namespace community_rows_test
