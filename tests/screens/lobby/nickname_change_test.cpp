/*
 * Checks the nickname popup: which names it refuses, when it asks for gems, and how replies reach
 * it. The fixture adds a SocketManager, whose savedEmits show what would be sent, and gives the
 * user 499 gems. Tests open the popup at a price, type a name and press a button, then look for
 * either a request or a notice. The rules for names are shared by all popups, so they go back to
 * their defaults before and after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "LobbyTestSupport.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "screens/lobby/UINicknameChangePopup.h"
#include "ui/framework/UINotice_Popup.h"

namespace nickname_change_test {

namespace {

class NicknameChangeTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        socket = managers->AddComponent<SocketManager>();
        // One gem short of the price of 500 used below, so a single gem more decides whether the
        // change goes through.
        t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 499, 0);
        UINicknameChangePopup::Rules() = {};
    }
    void TearDown() override {
        UINicknameChangePopup::Rules() = {};
        LobbyTest::TearDown();
    }
    // Opens the popup at the given price and runs a frame before handing it out. A price of 0
    // means a free change.
    UINicknameChangePopup* Open(int32_t price) {
        UINicknameChangePopup::Open(price);
        Frame();
        return UINicknameChangePopup::GetInst();
    }
    // The saved requests as "event nickname", so one comparison checks which were sent, in what
    // order and with which name.
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& e : socket->savedEmits) {
            std::string name;
            e.data->GetField(name, "nickname");
            names.push_back(e.ev + " " + name);
        }
        return names;
    }
    static bool On(const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); }

    SocketManager* socket = nullptr;
};

TEST_F(NicknameChangeTest, NamesAreCheckedBeforeTheyAreSent) {
    // A limit below the default, so that short names can show both sides of it. The least length
    // keeps its default, which is why "a" is refused further down.
    UINicknameChangePopup::Rules().maxUnits = 6;
    UINicknameChangePopup::Rules().forbiddenWords = {"admin"};
    struct Case {
        std::string name;
        bool sent;
    };
    const Case cases[] = {
        {"", false},
        {" Ravi", false},
        {"Ravi ", false},
        {"Ra vi", false},
        {"xAdMiNx", false},   // forbidden, any case
        {"abcdefg", false},   // 7 units
        {"abcdef", true},     // 6 units
        {"가나다라마바", true},  // 6 units, 18 bytes
        {"가나다라마바사", false},
        {"😀😀😀😀", false},  // 8 units: outside the basic plane a character is two
    };
    UINicknameChangePopup* popup = Open(0);
    ASSERT_TRUE(popup);
    for (const Case& c : cases) {
        // The popup stays open for all cases, so the requests and the notice of the case before
        // are cleared first.
        socket->savedEmits.clear();
        UINotice_Popup::SetActive(false);
        popup->input_Nickname->set_value(c.name);
        popup->OnClick_Change();
        // Each name leads to exactly one of the two: a request without a notice, or a notice
        // without a request.
        EXPECT_EQ(!socket->savedEmits.empty(), c.sent) << c.name;
        EXPECT_EQ(UINotice_Popup::GetActive(), !c.sent) << c.name;
    }
    // RefusalOf gives the text key of the reason, or an empty string for a name that is accepted.
    EXPECT_EQ(UINicknameChangePopup::RefusalOf(""), "Err_Popup_Login_NickName_Blank");
    EXPECT_EQ(UINicknameChangePopup::RefusalOf("a b"), "Txt_Error_Id");
    EXPECT_EQ(UINicknameChangePopup::RefusalOf("a"), "Txt_NickName_Length");
    EXPECT_EQ(UINicknameChangePopup::RefusalOf("abcdefg"), "Txt_NickName_Length");
}

// Without other rules a name takes 2 to 12 characters, as the servers count them (UTF-16 code
// units): the popup says so and sends nothing outside them.
TEST_F(NicknameChangeTest, ANameTakesTwoToTwelveCharactersByDefault) {
    const struct {
        std::string name;
        const char* refusal;
    } cases[] = {
        {"N", "Txt_NickName_Length"},
        {"Nn", ""},
        {std::string(12, 'n'), ""},
        {std::string(13, 'n'), "Txt_NickName_Length"},
        {"가나다라마바사아자차카타", ""},  // 12 units
        {"😀😀😀😀😀😀😀", "Txt_NickName_Length"},  // 7 characters, 14 units
    };
    for (const auto& c : cases) EXPECT_EQ(UINicknameChangePopup::RefusalOf(c.name), c.refusal) << c.name;
    // This count is neither UTF-8 bytes nor UTF-16 units: a Latin letter counts one and a Hangul
    // syllable two, so "Ab가" is 1 + 1 + 2 = 4.
    EXPECT_EQ(UINicknameChangePopup::NickNameByteCount("Ab가"), 4);
    EXPECT_EQ(UINicknameChangePopup::NickNameByteCount("Abc"), 3);
}

// Takes one popup through three states: free, too dear by one gem, and just affordable.
TEST_F(NicknameChangeTest, PriceDecidesTheButtonsAndTheGemCheck) {
    UINicknameChangePopup* popup = Open(0);
    EXPECT_TRUE(On(popup->btn_ChangeFree));
    EXPECT_TRUE(On(popup->obj_OneFreeMessage));
    EXPECT_FALSE(On(popup->btn_Change));
    EXPECT_FALSE(On(popup->ComHaveGoods));
    popup->input_Nickname->set_value("Ravi");
    popup->OnClick_ChangeGem();  // free: no gem check
    EXPECT_EQ(Sent(), (std::vector<std::string>{"nickname:change Ravi"}));

    socket->savedEmits.clear();
    // Gives the open popup a new price. The name typed before stays in the field, so the later
    // request still carries it.
    popup->Initiallize(500);
    // The price turns red when the user cannot pay it, as with 499 gems against 500.
    EXPECT_EQ(popup->label_ChangeGem->text(), "[ff0000]500[-]");
    EXPECT_TRUE(On(popup->btn_Change));
    EXPECT_FALSE(On(popup->btn_ChangeFree));
    popup->OnClick_ChangeGem();
    EXPECT_TRUE(socket->savedEmits.empty());
    EXPECT_TRUE(UINotice_Popup::GetActive());

    // Exactly the price is enough: the label turns white and the request goes out.
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 500, 0);
    popup->Initiallize(500);
    EXPECT_EQ(popup->label_ChangeGem->text(), "[ffffff]500[-]");
    popup->OnClick_ChangeGem();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"nickname:change Ravi"}));
}

TEST_F(NicknameChangeTest, TheRepliesReachTheOpenPopup) {
    UINicknameChangePopup::WireHooks();
    UINicknameChangePopup* popup = Open(0);
    // Stands for the server's reply with a proposed name, which lands in the input field of the
    // open popup.
    SocketRequestHooks::Get().nicknamePopupOnName("Dicey");
    EXPECT_EQ(popup->input_Nickname->value(), "Dicey");
    // The dice button only asks the server for a name; the field changes when the reply comes
    // through the hook.
    popup->OnClick_Dice();
    ASSERT_EQ(socket->savedEmits.size(), 1u);
    EXPECT_EQ(socket->savedEmits.front().ev, "nickname:req");
    SocketRequestHooks::Get().nicknamePopupClose();
    EXPECT_FALSE(UINicknameChangePopup::GetActive());
}

}  // namespace

}  // namespace nickname_change_test
