// The friends screen and the chat screen against the local game server
// (tests/peers/game/social.js): the friend list opens, a player is found and asked, a friend is
// removed, all through the server's requests; and the chat join's lines show other players'
// mark-up as they typed it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "screens/units/UIChInfoShowPopup.h"
#include "screens/formation/UIListItem_Ch_S.h"
#include "data/UnitDataBase.h"
#include "engine/ui/UIButton.h"
#include "base/SocketJSONMemory.h"
#include "SocialTestSupport.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "net/ChatRequests.h"
#include "net/FriendRequests.h"
#include "screens/lobby/UIChangeCharPopup.h"
#include "screens/lobby/UIChatRows.h"
#include "screens/lobby/UIChat_Popup.h"
#include "screens/lobby/UICommunityPopup.h"
#include "screens/lobby/UINicknameChangePopup.h"
#include "screens/lobby/UIUserInfoPopup.h"
#include "state/ItemInfo.h"
#include "state/SocialRecords.h"
#include "state/Unitinfo.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILoadingPopup.h"
#include "support/SourcePath.h"

namespace social_peer_test {

namespace {

using engine::ui::UILabel;

std::vector<std::string> Names(const UICommunityPopup& p) {
    std::vector<std::string> out;
    for (auto* row : p.Rows()) out.push_back(row->tFriend ? row->tFriend->name : "?");
    return out;
}

TEST_F(SocialPeerTest, FriendsListAddAndRemove) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    FriendRequests::SendFriendMemberList(*manager);
    ASSERT_TRUE(PumpUntil([] { return UICommunityPopup::GetActive(); })) << "the friends screen did not open";
    UICommunityPopup* p = UICommunityPopup::GetInst();
    EXPECT_EQ(Names(*p), (std::vector<std::string>{"Ally", "Brook"}));
    EXPECT_EQ(p->label_friendCount->text(), "2/" + std::to_string(p->MaxFriendCount));

    // The add tab searches with the empty field and lists what the server found.
    ASSERT_TRUE(engine::ui::UIDriver::Click(p->gameObject(), "Toggle_AddFriend"));
    ASSERT_TRUE(PumpUntil([&] { return Names(*p) == std::vector<std::string>{"Cato", "Dara"}; }));
    UIListItem_CommunityItem* cato = p->Rows().front();
    ASSERT_TRUE(engine::ui::UIDriver::Click(cato->gameObject(), "obj_AddBtns/btn_Add"));
    ASSERT_TRUE(PumpUntil([&] { return Names(*p) == std::vector<std::string>{"Dara"}; }))
        << "an asked player leaves the add list";
    EXPECT_EQ(Reports("friendRequest", 1), 1);
    EXPECT_EQ(t->SendFriendCount, 1);

    // Asking someone the server does not know: its code as a toast, the player off the list.
    t->recommendFriends.push_back(std::make_shared<qoDB::Friend>());
    t->recommendFriends.back()->userId = 123456;
    FriendRequests::SendFriendRequest(*manager, 123456);
    ASSERT_TRUE(PumpUntil([&] { return t->recommendFriends.size() == 1; }));
    EXPECT_EQ(toasts.back(), RefusalText("1704"));

    // Back to the friends: removing Brook goes through the yes/no box and the server.
    ASSERT_TRUE(engine::ui::UIDriver::Click(p->gameObject(), "Toggle_FriendList"));
    ASSERT_TRUE(PumpUntil([&] { return Names(*p) == std::vector<std::string>{"Ally", "Brook"}; }));
    UIListItem_CommunityItem* brook = p->Rows().back();
    ASSERT_TRUE(engine::ui::UIDriver::Click(brook->gameObject(), "obj_FriendBtns/btn_Delete"));
    UICommonPopup* box = UICommonPopup::GetInst();
    ASSERT_TRUE(box && box->callback_Yes);
    box->callback_Yes();
    ASSERT_TRUE(PumpUntil([&] { return Names(*p) == std::vector<std::string>{"Ally"}; }));
    EXPECT_EQ(Reports("friendDelete", 1), 1);
    EXPECT_EQ(t->DeleteFriendCount, 1);
    EXPECT_EQ(p->label_friendCount->text(), "1/" + std::to_string(p->MaxFriendCount));
}

TEST_F(SocialPeerTest, ChatJoinRowsShowOtherPlayersMarkUpAsTyped) {
    TextStore::ResetForTests();  // a text store left loaded by an earlier test would keep its texts
    TextStore::SetBuiltInLoader([] {
        const std::vector<std::string> line(TextStore::TableLanguages().size(), "{1} found {0}!");
        return TextStore::BuiltInTexts{TextStore::TableLanguages(), {{"Txt_Chat_getUnit", line}}};
    });
    struct Reset {
        ~Reset() { TextStore::ResetForTests(); }
    } reset;
    ASSERT_NO_FATAL_FAILURE(Connect());
    manager->SendChatJoin(false);
    ASSERT_TRUE(PumpUntil([&] { return chat->NormalChannel() && chat->NormalChannel()->size() >= 4; }));
    ChatRequests::SendChatBlockList(*manager);
    ASSERT_TRUE(PumpUntil([] { return UIChat_Popup::GetActive(); })) << "the chat screen did not open";
    UIChat_Popup* p = UIChat_Popup::GetInst();
    ASSERT_TRUE(PumpUntil([&] { return p->uTable->transform()->childCount() >= 4; }));

    UIListItem_Chat_Other* other = nullptr;
    UIListItem_Chat_Click* link = nullptr;
    for (int32_t i = 0; i < p->uTable->transform()->childCount(); ++i) {
        engine::GameObject* go = p->uTable->transform()->GetChild(i)->gameObject();
        if (auto* o = go->GetComponent<UIListItem_Chat_Other>()) other = o;
        if (auto* c = go->GetComponent<UIListItem_Chat_Click>()) link = c;
    }
    ASSERT_TRUE(other && link);
    // Nothing another player typed is read as mark-up: the printed text is the typed text.
    EXPECT_EQ(UILabel::StripSymbols(other->uNickName->text()), other->uNickName->text());
    EXPECT_EQ(UILabel::StripSymbols(other->message->text()), other->message->text());
    EXPECT_EQ(other->uNickName->text(), UILabel::EscapeSymbols("[ff0000]Ally[-]"));
    EXPECT_EQ(other->message->text(), UILabel::EscapeSymbols("hello [b]all[/b] [url=x]here[/url]"));
    // The link line keeps its own underline, but the acquirer's "[u]" is plain text.
    const std::string text = link->uMessage->text();
    EXPECT_NE(text.find(UILabel::EscapeSymbols("[u]Brook")), std::string::npos) << text;
    int underlines = 0;
    for (const auto& run : UILabel::ParseSymbols(text, engine::Color::white())) underlines += run.underline ? 1 : 0;
    EXPECT_LE(underlines, 1);
}

TEST_F(SocialPeerTest, TheOwnProfileOpensAndLeadsToTheNicknameChange) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    {
        std::ifstream in(SourcePath(__FILE__).parent_path() / ".." / ".." / "state" / "fixtures" / "unit.json");
        std::stringstream text;
        text << in.rdbuf();
        UnitDataBase::I().InitDataTable(SocketJSONObject::Create(text.str()));
    }
    struct ResetUnits {
        ~ResetUnits() { UnitDataBase::ResetInstanceForTests(); }
    } resetUnits;
    UIUserInfoPopup::WireHooks();
    manager->SendGetProfile(kUser, SocketManager::SendUserType::UserInfo,
                            static_cast<int32_t>(EUtil::BattleSlotMode::MainStory), false);
    ASSERT_TRUE(PumpUntil([] { return UIUserInfoPopup::GetActive(); })) << "the profile did not open";
    UIUserInfoPopup* p = UIUserInfoPopup::GetInst();
    PumpUntil([] { return !UILoadingPopup::GetActive(); });
    EXPECT_EQ(p->label_NickName->text(), "FixturePlayer");
    // The reply's deck: the unit on its position's holder, the spell on its own.
    ASSERT_EQ(p->tr_MyUnits.size(), 5u);
    EXPECT_EQ(p->tr_MyUnits[0]->childCount(), 0);
    ASSERT_EQ(p->tr_MyUnits[1]->childCount(), 1);
    EXPECT_EQ(p->tr_MyUnits[1]->GetChild(0)->gameObject()->name(), "1001");
    // The unit is a small card of the deck's unit; a touch opens its detail as another player's.
    auto* card = p->tr_MyUnits[1]->GetChild(0)->gameObject()->GetComponent<UIListItem_Ch_S>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->chID, 1001);
    EXPECT_FALSE(card->label_Level->text().empty());
    // The card's own button: the deck's holders overlap in the headless layout.
    auto* button = card->gameObject()->GetComponent<engine::ui::UIButton>();
    ASSERT_TRUE(button);
    button->OnClick();
    ASSERT_TRUE(UIChInfoShowPopup::GetActive());
    UIChInfoShowPopup* info = UIChInfoShowPopup::GetInst();
    EXPECT_EQ(info->Type(), EUtil::InfoPopupType::Other);
    // It browses the whole deck from the pressed unit: the arrows step to the deck's other unit and back.
    ASSERT_EQ(info->BrowseUnits().size(), 2u);
    ASSERT_TRUE(info->SelectUnit());
    EXPECT_EQ(info->SelectUnit()->UnitID, 1001);
    info->OnClick_RightBtn();
    EXPECT_EQ(info->SelectUnit()->UnitID, 1002);
    EXPECT_EQ(info->SelectUnit()->Level(), 3);
    info->OnClick_RightBtn();
    EXPECT_EQ(info->SelectUnit()->UnitID, 1001);
    UIChInfoShowPopup::SetActive(false);
    Frame();
    ASSERT_EQ(p->tr_MySkills[0]->childCount(), 1);
    EXPECT_EQ(p->tr_MySkills[0]->GetChild(0)->gameObject()->name(), "301");
    ASSERT_TRUE(engine::ui::UIDriver::Click(p->gameObject(), "btn_NickNameChange"));
    ASSERT_TRUE(UINicknameChangePopup::GetActive());
    EXPECT_EQ(UINicknameChangePopup::GetInst()->ChangePrice, 300);
    EXPECT_EQ(Reports("profile", 1), 1);
}

TEST_F(SocialPeerTest, ThePortraitGridSavesTheChosenPortraitThroughTheServer) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    UIUserInfoPopup::WireHooks();
    t->Userinfo->Portrait = 501;
    t->Units.push_back(std::make_shared<qoDB::Unitinfo>());  // no unit row here: not offered
    for (int32_t id : {501, 502}) {
        auto c = std::make_shared<qoDB::CostumeInfo>();
        c->CostumeId = id;
        t->Costumes.push_back(c);
    }
    manager->SendGetProfile(kUser, SocketManager::SendUserType::UserInfo,
                            static_cast<int32_t>(EUtil::BattleSlotMode::MainStory), true);
    ASSERT_TRUE(PumpUntil([] { return UIChangeCharPopup::GetActive(); })) << "the portrait grid did not open";
    Frame();
    UIChangeCharPopup* grid = UIChangeCharPopup::GetInst();
    const auto rows = grid->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(grid->SelectUnitId, 501);
    EXPECT_TRUE(rows[0]->obj_Select->activeSelf());
    grid->OnClick_Icon(rows[1]->gameObject());
    EXPECT_FALSE(rows[0]->obj_Select->activeSelf());
    EXPECT_TRUE(rows[1]->obj_Select->activeSelf());
    grid->OnClick_Save();
    ASSERT_TRUE(PumpUntil([&] { return t->Userinfo->Portrait == 502; })) << "the reply did not store the portrait";
    EXPECT_FALSE(UIChangeCharPopup::GetActive());
    EXPECT_EQ(Reports("portrait", 1), 1);
    EXPECT_EQ(Reports("refused", 0), 0);
}

TEST_F(SocialPeerTest, TheChatProfilePanelInvitesItsPlayerToTheGuild) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    ChatRequests::SendChatBlockList(*manager);
    ASSERT_TRUE(PumpUntil([] { return UIChat_Popup::GetActive(); })) << "the chat screen did not open";
    UIChat_Popup* p = UIChat_Popup::GetInst();
    p->selectUserId = 900001;
    p->OnClick_GuildInvite();
    ASSERT_TRUE(PumpUntil([&] { return !toasts.empty(); })) << "no answer to the invitation";
    EXPECT_EQ(toasts.back(), qoLocalization::Get("Txt_Guild_Invite") + qoLocalization::Get("Txt_Complete"));
    EXPECT_EQ(Reports("guildInvite", 1), 1);
    EXPECT_EQ(Reports("refused", 0), 0);
}

// The servers keep the typed limits whatever a client sends: a nickname of 2 to 12 characters and
// a chat line of 1 to 100, counted in UTF-16 code units; outside them the refusal's code reads as
// words, and nothing changes.
TEST_F(SocialPeerTest, EmptyAndOverLongTypedValuesAreRefusedInWords) {
    ASSERT_NO_FATAL_FAILURE(LoadTableTexts());
    ASSERT_NO_FATAL_FAILURE(Connect());
    auto said = [&] {
        PumpUntil([&] { return !popups.empty(); });
        const std::string text = popups.empty() ? std::string() : popups.back().desc;
        popups.clear();
        return text;
    };
    const std::string nickname = qoLocalization::Get("1104");
    EXPECT_EQ(nickname, "A nickname takes 2 to 12 characters.");
    for (const std::string& name : {std::string(), std::string("N"), std::string(13, 'n'), std::string("😀😀😀😀😀😀😀")}) {
        SCOPED_TRACE(name);
        manager->SendNicknameChange(name);
        EXPECT_EQ(said(), nickname);
    }
    EXPECT_EQ(t->Userinfo->NickName, "Tester");

    const std::string line = qoLocalization::Get("1501");
    EXPECT_EQ(line, "A chat line takes 1 to 100 characters.");
    std::string emoji;
    for (int i = 0; i < 51; ++i) emoji += "😀";  // 51 characters, 102 units
    for (const std::string& text : {std::string(), std::string(101, 'x'), emoji}) {
        SCOPED_TRACE(text.size());
        ChatRequests::SendChatSend(*manager, EUtil::ChatChannelType::CHANNEL, text);
        EXPECT_EQ(said(), line);
    }
    // A line of the limit goes through, and nothing is said of it.
    ChatRequests::SendChatSend(*manager, EUtil::ChatChannelType::CHANNEL, std::string(100, 'x'));
    PumpUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_TRUE(popups.empty());
}

}  // namespace

}  // namespace social_peer_test
