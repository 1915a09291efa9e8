#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AccountTestSupport.h"
#include "core/LocalSettingKeys.h"
#include "screens/startup/account/UIAccountPopup.h"
#include "screens/startup/account/UIAccountRemoveCheckPopup.h"
#include "screens/startup/account/UIAccountRemovePopup.h"
#include "screens/startup/account/UILinkAccountPopup.h"
#include "screens/startup/account/UIPopup_Account.h"
#include "enums/SystemEnums.h"
#include "screens/startup/title/TitleLogin.h"
#include "data/ConfigDataBase.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UIDriver.h"
#include "platform/VXPlugController.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UIScrollView3.h"
#include "core/CFunc_LoginState.h"

namespace account_popups_test {

namespace {

using engine::SdkStandIn;
using engine::ui::UIDriver;
using LoginType = EUtil::LoginType;

class AccountPopupsTest : public AccountScreensTest {
protected:
    void SetUp() override {
        AccountScreensTest::SetUp();
        engine::HostBridge::ResetForTests();
        SdkStandIn::Shared().Reset();
        SdkStandIn::Install();
        VXPlugController::ResetForTests();
        ConfigDataBase::ResetInstanceForTests();
    }
    // Undoes the shared state in the reverse order of SetUp, with the UI world going last.
    void TearDown() override {
        ConfigDataBase::ResetInstanceForTests();
        VXPlugController::ResetForTests();
        AccountScreensTest::TearDown();
    }
    // Loads a configuration table holding just this one row. The value goes into the JSON as a
    // bare number, so values other than 0 and 1 can be tried as well.
    static void FacebookSwitch(int value) {
        ConfigDataBase::I().InitDataTable(
            SocketJSONObject::Create(R"({"configClient":[{"config":"OPTION_BUTTON_FACEBOOK_ONOFF","value":)" +
                                     std::to_string(value) + "}]}"));
    }
    // Puts an account in place without going through a login. It also clears the first-login mark,
    // so a test of a first login must not call this after setting the mark. The member id is the
    // same "m1" that World() writes as the uuid of its entries.
    static void Account(LoginType type) {
        CFunc::Login.AccessLoginInfo = std::make_shared<qoDB::KivaAccessLoginInfo>();
        CFunc::Login.AccessLoginInfo->MemberID = "m1";
        CFunc::Login.AccessLoginInfo->LoginType = type;
        TitleLogin::SetFirstLogin(0);
    }
    static int Calls(std::string_view method) { return SdkStandIn::Shared().CountCalls(method); }
    // A panel as the title screen's template makes it.
    UIPopup_Account* Panel() {
        // The object is marked to outlive scene loads while it is still a root, and only then hung
        // under the UI. The frame at the end lets the new panel start up before a test calls Init
        // or clicks on it.
        engine::GameObject* obj = engine::GameObject::Create("UIPopup_Account");
        engine::Object::DontDestroyOnLoad(obj);
        UIPopup_Account* panel = UIPopup_Account::Build(*obj);
        obj->transform()->SetParent(uiChild()->transform(), false);
        Frame();
        return panel;
    }
};

TEST_F(AccountPopupsTest, ButtonsFollowTheAccountTypeAndTheFacebookSwitch) {
    struct Case {
        int facebookSwitch;  // -1: no configuration table
        LoginType account;
        bool fbLogin, fbMark, googleLogin, googleMark;
    };
    // Only switch value 1 turns Facebook on: 0, 2 and a missing table all hide it. With the switch
    // at 0 a Facebook account sees neither the login button nor the linked mark. Google depends on
    // the account alone: the mark for a Google account, the login button for the others.
    const Case cases[] = {
        {1, LoginType::Guest, true, false, true, false},
        {1, LoginType::Facebook, false, true, true, false},
        {1, LoginType::Google, true, false, false, true},
        {0, LoginType::Facebook, false, false, true, false},
        {2, LoginType::Google, false, false, false, true},
        {-1, LoginType::Facebook, false, false, true, false},
    };
    // One popup serves all cases, so Init must switch each button off as well as on; a button left
    // over from the case before would fail the next one.
    UIAccountPopup* popup = UIAccountPopup::Inst();
    ASSERT_TRUE(popup);
    for (const Case& c : cases) {
        // Drops the table of the case before. Without this the -1 case would still see the value
        // 2.
        ConfigDataBase::ResetInstanceForTests();
        if (c.facebookSwitch >= 0) FacebookSwitch(c.facebookSwitch);
        Account(c.account);
        popup->Init();
        const AccountButtonSet& b = popup->buttons;
        // The case's index, taken from its address in the array. This works only while the loop
        // variable is a reference; a copy would lie outside the array.
        const int at = static_cast<int>(&c - cases);
        EXPECT_EQ(b.FacebookLoginbtn->activeSelf(), c.fbLogin) << at;
        EXPECT_EQ(b.FacebookLinkBtn->activeSelf(), c.fbMark) << at;
        EXPECT_EQ(b.GoogleLoginbtn->activeSelf(), c.googleLogin) << at;
        EXPECT_EQ(b.GoogleLinkBtn->activeSelf(), c.googleMark) << at;
        for (const auto* hidden : {&b.TwitterLoginbtn, &b.TwitterLinkBtn, &b.AppleLoginbtn, &b.AppleLinkBtn,
                                   &b.GameCenterLoginbtn, &b.GameCenterLinkBtn})
            EXPECT_FALSE((*hidden)->activeSelf()) << at;
        EXPECT_FALSE(b.GuestLoginBtn->activeSelf()) << at;  // the in-game popup has no guest login
    }
}

// The panel's shown buttons stand one under another inside its window, however many show.
TEST_F(AccountPopupsTest, TheAccountPanelsButtonsStandInsideItsWindow) {
    // The switch changes how many buttons the grid has to place, so the layout is checked both
    // with and without Facebook.
    for (const int facebook : {0, 1}) {
        SCOPED_TRACE(facebook);
        FacebookSwitch(facebook);
        UIPopup_Account* panel = Panel();
        Account(LoginType::Guest);
        panel->Init();
        int shown = 0;
        // Starts above any real position so that the first button passes. The later compare is
        // strict, so two buttons at the same height fail.
        float lastY = 1e9f;
        for (engine::Transform* b : panel->buttons.SNSListGrid->GetChildList()) {
            const engine::Vector3 at = b->localPosition();
            // The button's own extent, 180 sideways and 40 up or down, is added to its centre. The
            // centre may thus be at most 270 from the middle in x and 260 in y.
            EXPECT_LE(std::abs(at.x) + 180.0f, 450.0f) << b->gameObject()->name();
            EXPECT_LE(std::abs(at.y) + 40.0f, 300.0f) << b->gameObject()->name();
            EXPECT_LT(at.y, lastY) << b->gameObject()->name();
            lastY = at.y;
            ++shown;
        }
        // Without this an empty grid would pass, since the loop would check nothing.
        EXPECT_GE(shown, 2);
    }
}

TEST_F(AccountPopupsTest, AGuestAccountLinksGoogleAndAGoogleAccountSwitchesToFacebookThroughALogout) {
    FacebookSwitch(1);
    UIPopup_Account* panel = Panel();
    Account(LoginType::Guest);
    panel->Init();
    EXPECT_TRUE(panel->ExitBtn->activeSelf());
    EXPECT_TRUE(panel->buttons.GuestLoginBtn->activeSelf());
    // A guest has no SNS account to leave, so the click links Google to the present account and no
    // logout is made.
    ASSERT_TRUE(UIDriver::Click(panel->gameObject(), "SNSListGrid/GoogleLoginbtn"));
    EXPECT_EQ(CFunc::Login.TargetLoginType, LoginType::Google);
    EXPECT_EQ(Calls("linkSNSWithFirebaseAuth"), 1);
    EXPECT_EQ(Calls("logoutByFirebaseAuth"), 0);

    Account(LoginType::Google);
    panel->Init();
    // Changing from one SNS account to another needs a logout first. The wanted type is kept in
    // duplicateLoginType meanwhile, because the login can start only after the logout has been
    // answered.
    ASSERT_TRUE(UIDriver::Click(panel->gameObject(), "SNSListGrid/FacebookLoginbtn"));
    EXPECT_EQ(panel->duplicateLoginType, LoginType::Facebook);
    // Still the one link call of the guest part: the switch must not link Facebook to the Google
    // account.
    EXPECT_EQ(Calls("linkSNSWithFirebaseAuth"), 1);
    EXPECT_EQ(Calls("logoutByFirebaseAuth"), 1);
    // The logout's answer makes the panel log in again with the remembered type.
    panel->AfterLogOut();
    ASSERT_EQ(Calls("loginByFirebaseAuth"), 1);
    ASSERT_TRUE(CFunc::Login.BeforeLoginInfo_);
    EXPECT_EQ(CFunc::Login.BeforeLoginInfo_->LoginType, LoginType::Facebook);
    EXPECT_EQ(CFunc::Login.BeforeLoginInfo_->LoginLocation, EUtil::LoginLocation::TitleAccountPopup);
}

TEST_F(AccountPopupsTest, OnAFirstLoginThePanelHasNoCloseButtonAndLogsInAtOnce) {
    UIPopup_Account* panel = Panel();
    // Set before Init, which decides on the close button from it. Account() is left out here
    // because it would put the mark back to 0.
    TitleLogin::SetFirstLogin(1);
    panel->Init();
    EXPECT_FALSE(panel->ExitBtn->activeSelf());
    ASSERT_TRUE(UIDriver::Click(panel->gameObject(), "SNSListGrid/GoogleLoginbtn"));
    EXPECT_EQ(Calls("loginByFirebaseAuth"), 1);
    EXPECT_EQ(Calls("logoutByFirebaseAuth"), 0);

    // The guest button asks first; only yes logs in. (The login's spinner is closed as its answer would.)
    UILoadingPopup::SetActive(false, 30.0f, true, 0);
    Frame();
    ASSERT_TRUE(UIDriver::Click(panel->gameObject(), "SNSListGrid/GuestLoginBtn"));
    ASSERT_TRUE(UICommonPopup::GetActive());
    ASSERT_TRUE(UIDriver::Click(UICommonPopup::GetInst()->gameObject(), "twoConfirm/btn_No"));
    // Still the Google login's single call, so answering no has started nothing.
    EXPECT_EQ(Calls("loginByFirebaseAuth"), 1);
    Frame();
    ASSERT_TRUE(UIDriver::Click(panel->gameObject(), "SNSListGrid/GuestLoginBtn"));
    ASSERT_TRUE(UIDriver::Click(UICommonPopup::GetInst()->gameObject(), "twoConfirm/btn_Ok"));
    // One call from Google and one from the confirmed guest login.
    EXPECT_EQ(Calls("loginByFirebaseAuth"), 2);
    EXPECT_EQ(CFunc::Login.TargetLoginType, LoginType::Guest);
}

TEST_F(AccountPopupsTest, TheDeletionWordMustMatchExactly) {
    UIAccountRemovePopup* popup = UIAccountRemovePopup::Inst();
    ASSERT_TRUE(popup);
    popup->Init();
    const std::string word = popup->removeKey;
    ASSERT_FALSE(word.empty());
    struct Case {
        std::string typed;
        bool ok;
    };
    // The compare neither trims nor accepts part of the word: one space before or after it is
    // enough to refuse it.
    const Case cases[] = {
        {"", false}, {word, true}, {" " + word, false}, {word + " ", false}, {"txt_account", false}};
    for (const Case& c : cases) {
        // No call stands between setting the value and the checks, so the popup has to follow the
        // input's change by itself.
        popup->inputRemove->set_value(c.typed);
        EXPECT_EQ(popup->buttonOK->activeSelf(), c.ok) << "'" << c.typed << "'";
        EXPECT_EQ(popup->buttonOKDis->activeSelf(), !c.ok) << "'" << c.typed << "'";
    }
}

TEST_F(AccountPopupsTest, NoCharacterMeansAnEmptyDeletionListThatCanStillBeConfirmed) {
    int leaves = 0;
    // Takes the place of the real leave request, so the test counts requests instead of sending
    // them. The flag must be false, since the account here is not an Apple one.
    TitleLogin::loginLinks().sendLeaveMember = [&](bool isApple) {
        EXPECT_FALSE(isApple);
        ++leaves;
    };
    // Both worlds are in the list but have no user, so neither gives a row. The list must be in
    // place before the popup opens.
    CFunc::Login.WorldInfoUsers = Worlds({World(1, true, "null"), World(2, false, "null")});
    WebApiManager::hooks().optionsOpen = [] { return true; };
    WebApiManager::hooks().openAccountRemoveCheckPopup();
    UIAccountRemoveCheckPopup* popup = UIAccountRemoveCheckPopup::GetInst();
    ASSERT_TRUE(popup);
    Frame();
    EXPECT_TRUE(popup->hasUserList.empty());
    EXPECT_TRUE(popup->gameObject()->GetComponentsInChildren<UIListItem_AccountList>().empty());
    // An empty list does not unlock the confirm button; the player still has to tick the box
    // first.
    EXPECT_FALSE(popup->buttonOK->activeSelf());
    EXPECT_TRUE(popup->buttonOKDis->activeSelf());
    ASSERT_TRUE(UIDriver::Click(popup->gameObject(), "toggleRemove"));
    EXPECT_TRUE(popup->buttonOK->activeSelf());
    ASSERT_TRUE(UIDriver::Click(popup->gameObject(), "buttonOK"));
    EXPECT_EQ(leaves, 1);
}

TEST_F(AccountPopupsTest, TheConflictPopupListsBothAccountsAndKeepsTheCurrentDataThroughASwap) {
    const std::string a = User(1, "Mine", 0, "2024-01-01 10:00:00");
    auto current = Worlds({World(1, false, a)});
    // World() always writes uuid "m1" and a guest account, so the other account's entry is spelt
    // out here to get a different uuid.
    auto load = Worlds(
        {R"({"uuid":"other","guest":false,"world":{"id":2,"wid":"w2","name":"World_2","recommand":false,"state":0,"banner":-1,"traffic":1,"options":[]},"user":)" +
         User(2, "Theirs", 0, "2024-01-01 10:00:00") + "}"});
    // The hook takes the account to be loaded first and the current one second. Swapping them
    // would exchange the two lists and uuids checked below.
    WebApiManager::hooks().openLinkAccountPopup(load, current);
    UILinkAccountPopup* popup = UILinkAccountPopup::GetInst();
    ASSERT_TRUE(popup);
    Frame();
    EXPECT_EQ(popup->currentUUID, "m1");
    EXPECT_EQ(popup->loadUUID, "other");
    auto rows = popup->beforeScrollView->gameObject()->GetComponentsInChildren<UIListItem_AccountList>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->userName->text(), "Mine");
    rows = popup->afterScrollView->gameObject()->GetComponentsInChildren<UIListItem_AccountList>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->userName->text(), "Theirs");
    EXPECT_EQ(rows[0]->serverName->text(), "World_2");

    // Stands for a login that still has a follow-up step waiting. Keeping the current data must
    // cancel that step, so it has to start as something other than None.
    CFunc::Login.BeforeLoginInfo_ = std::make_shared<qoDB::BeforeLoginInfo>();
    CFunc::Login.BeforeLoginInfo_->AfterLoginSuccess = EUtil::AfterLoginSuccess::Auth;
    ASSERT_TRUE(UIDriver::Click(popup->gameObject(), "btn_Current"));
    ASSERT_TRUE(UIDriver::Click(UICommonPopup::GetInst()->gameObject(), "twoConfirm/btn_Ok"));
    EXPECT_EQ(CFunc::Login.BeforeLoginInfo_->AfterLoginSuccess, EUtil::AfterLoginSuccess::None);
}

}  // namespace

}  // namespace account_popups_test
