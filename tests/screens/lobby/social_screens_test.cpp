// The friends screen, the chat screen, the notice board and the profiles, headless, with the
// requests they send recorded by the socket manager.
#include <gtest/gtest.h>
#include "engine/ui/UIWidget.h"
#include "base/EnumNames.h"
#include "state/UnitFormulas.h"
#include "state/EquipmentItem.h"
#include "ui/widgets/UIListItem_Item.h"
#include "screens/shop/summon/SummonResultRows.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "LobbyTestSupport.h"
#include "data/DataTestSupport.h"
#include "flow/Managers.h"
#include "data/ConfigDataBase.h"
#include "data/EquipmentDataBase.h"
#include "data/ItemTables.h"
#include "data/ReplayDownload.h"
#include "data/UnitDataBase.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "net/ChatManager.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "screens/lobby/ChatDetailPanels.h"
#include "screens/lobby/CommunityRows.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyEffects.h"
#include "screens/lobby/UIChatRows.h"
#include "ui/framework/UI.h"
#include "screens/lobby/UIChat_Popup.h"
#include "screens/shop/normal/UIStoreResetPopup.h"
#include "data/qoLocalization.h"
#include "screens/lobby/UICommonNotice_Popup.h"
#include "engine/ui/UIScrollView.h"
#include "screens/lobby/UICommunityPopup.h"
#include "screens/lobby/UIGetPlaceInfoPopup.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UINicknameChangePopup.h"
#include "screens/lobby/UIUserInfoPopup.h"
#include "data/SkillDataBase.h"
#include "state/SkillDescText.h"
#include "state/UnitAndSkillDeckData.h"
#include "state/ItemInfo.h"
#include "state/LoginRecords.h"
#include "state/MailNoticeRecords.h"
#include "state/OtherUsers.h"
#include "state/SocialRecords.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UINotice_Popup.h"
#include "support/SourcePath.h"

namespace social_screens_test {

// The grade children of a rarity frame that show, by name.
[[maybe_unused]] static std::string ShownGrades(engine::GameObject* frame) {
    // Lists the active children's names, joined by single spaces; a null frame gives an empty
    // string. A frame with just Rarity_Rare active gives "Rarity_Rare", and two active children
    // would give both names. Comparing with one name therefore also proves that no second grade is
    // showing.
    std::string shown;
    if (frame)
        for (int32_t i = 0; i < frame->transform()->childCount(); ++i)
            if (engine::GameObject* g = frame->transform()->GetChild(i)->gameObject(); g->activeSelf())
                shown += (shown.empty() ? "" : " ") + g->name();
    return shown;
}

namespace {

using engine::ui::UILabel;
using MT = EUtil::ChatMessageType;
using CT = EUtil::ChatChannelType;

// Common ground for the tests below: a player with id 700001, a socket manager that records what
// is sent, and a chat manager. No server answers here, so a test that needs a reply carries out
// its effect by hand. Ids such as 900001 belong to other players.
class SocialScreensTest : public LobbyTest {
protected:
    // The base set-up runs first because the managers object and the player's record used here
    // come from it. The socket and chat managers are in place before the chat is initialised and
    // before a screen can send anything.
    void SetUp() override {
        LobbyTest::SetUp();
        socket = managers->AddComponent<SocketManager>();
        chat = managers->AddComponent<ChatManager>();
        managers->AddComponent<Managers>();
        chat->Initialize();
        t->Userinfo->ObjectID = 700001;
        // The config table is one shared instance, so it is reset before it is filled; rows left
        // by another test would otherwise mix with these limits.
        ConfigDataBase::ResetInstanceForTests();
        // The friends test rests on two of these rows: a friend is given 10 points and the cap is
        // 100. Changing either moves the border between 90 and 91 coins checked there.
        ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"configClient": [
            {"config": "friendMemberMax", "value": 30}, {"config": "friendDeleteCount", "value": 5},
            {"config": "friendSendPoint", "value": 10}, {"config": "friendSendMaxPoint", "value": 30},
            {"config": "friendReceiveMaxPoint", "value": 30}, {"config": "friendMaxPoint", "value": 100}]})"));
    }
    // Drops this fixture's limits before the base tears down, so that a test elsewhere does not
    // start with them.
    void TearDown() override {
        ConfigDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
    // Copies the event names in sending order. The list grows through the whole test unless the
    // test clears savedEmits itself, so an expected size or list counts from the start of the
    // test. The payload of a request is read from savedEmits directly.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const auto& e : socket->savedEmits) out.push_back(e.ev);
        return out;
    }
    // Builds a chat line with its kind, writer and time; beyond pUser the payloads keep their
    // defaults, so a test about a link fills in pUnit, pSkill or pItem itself. The age is
    // subtracted from now, so a negative one lies ahead: -5 stamps the line five seconds in the
    // future.
    static ChatMessage Line(MT type, int64_t writer = 900001, int secondsAgo = 60) {
        ChatMessage m;
        m.type = type;
        m.info.pUser.userId = writer;
        m.info.pUser.nickName = "W";
        m.dt = CFunc::Now().AddSeconds(-secondsAgo);
        return m;
    }
    // Opens the screen and runs one frame, so that the screen has been through an update before a
    // test looks at it. The result may be null, which is why callers assert it first.
    UIChat_Popup* OpenChat() {
        UIChat_Popup::Open();
        Frame();
        return UIChat_Popup::GetInst();
    }
    // Borrowed pointers to components that sit on the managers object; the fixture does not delete
    // them.
    SocketManager* socket = nullptr;
    ChatManager* chat = nullptr;
};

// Uses stripping as the judge of escaping: StripSymbols takes out whatever it reads as a tag, so
// escaped text that comes back unchanged holds nothing that reads as one. The samples cover whole
// tags, an unclosed bracket and nested brackets.
TEST(PlayerTextTest, EscapedTextIsNeverReadAsMarkUp) {
    for (const char* typed : {"[ff0000]red[-]", "[b]bold[/b]", "[u]line", "a[", "[-]", "plain", "[[ff0000]]"}) {
        const std::string shown = UILabel::EscapeSymbols(typed);
        EXPECT_EQ(UILabel::StripSymbols(shown), shown) << typed;
        // Joined to text around it, it starts no tag either.
        const std::string joined = UILabel::EscapeSymbols("x[") + "ff0000]y";
        // The escaped part ends in an open bracket and the raw part closes it. Left unescaped, the
        // two would join to x[ff0000]y and colour the rest of the text, although neither half is a
        // tag alone.
        EXPECT_EQ(UILabel::StripSymbols(joined), joined);
    }
    // Text without brackets has to come through untouched, so ordinary names and messages do not
    // change.
    EXPECT_EQ(UILabel::EscapeSymbols("no brackets"), "no brackets");
}

// Switches the three filter options off one at a time and asks the filter about single lines, then
// saves a filter and looks at the rows that are left in the channel.
TEST_F(SocialScreensTest, ChatFilterDropsItsKindsAndNeverGuildLines) {
    UIChat_Popup* p = OpenChat();
    ASSERT_TRUE(p);
    struct Case {
        int toggle;
        std::vector<MT> dropped;
    } cases[] = {
        {0, {MT::GET_UNIT, MT::GET_SKILL, MT::GET_ITEM, MT::SHARE_UNIT_CHANNEL, MT::SHARE_SKILL_CHANNEL,
             MT::SHARE_ITEM_CHANNEL}},
        {1, {MT::CHANNEL_USER}},
        {2, {MT::CHANNEL_ALERT}},
    };
    engine::Ref<engine::ui::UIToggle>* toggles[] = {&p->uOption0, &p->uOption1, &p->uOption2};
    for (const auto& c : cases) {
        // The previous case left its own option off. Turning them all on again means just one
        // option is off in each round, so a dropped line can be blamed on that option.
        for (auto* tg : toggles) (*tg)->Set(true, false);
        (*toggles[c.toggle])->Set(false, false);
        for (MT kind : c.dropped) EXPECT_FALSE(p->CheckTotalMessageOption(Line(kind))) << static_cast<int>(kind);
        // These four kinds belong to none of the options, so they have to pass whichever one is
        // off.
        for (MT kind : {MT::PUBLIC_NOTICE, MT::GUILD_USER, MT::SHARE_UNIT_GUILD, MT::PRIVATE_USER})
            EXPECT_TRUE(p->CheckTotalMessageOption(Line(kind))) << static_cast<int>(kind);
    }
    // Saved filters are kept and rebuild the channel without the dropped lines.
    chat->AddMessage(CT::CHANNEL, Line(MT::CHANNEL_USER));
    // The channel now holds one user line and one unit gain. With option 0 off and the other two
    // on, saving leaves the user line alone: one row out of two.
    chat->AddMessage(CT::CHANNEL, Line(MT::GET_UNIT));
    p->uOption0->Set(false, false);
    p->uOption1->Set(true, false);
    p->uOption2->Set(true, false);
    p->OnClick_OptionSave();
    // The default of 1 is what an unsaved key would give, so reading 0 shows that the save really
    // wrote the switch.
    EXPECT_EQ(CFunc::GetLocalMemoryInt("m_charoption0", 1), 0);
    EXPECT_EQ(p->uTable->transform()->childCount(), 1);
}

// Goes through refusals in one run: a bad channel number, a whisper to a wrong target and a full
// block list. The count of sent requests carries over from step to step, so it grows only where a
// request is expected.
TEST_F(SocialScreensTest, KeypadWhispersAndBlockLimitRefuseWithoutSending) {
    UIChat_Popup* p = OpenChat();
    ASSERT_TRUE(p);
    engine::GameObject* zero = engine::ui::UIDriver::Find(p->gameObject(), "gChannel/0");
    engine::GameObject* seven = engine::ui::UIDriver::Find(p->gameObject(), "gChannel/7");
    p->OnClick_NumChangeChannel(zero);
    EXPECT_EQ(p->szChannelNum, "") << "no leading zero";
    // The refused zero left the number empty, and confirming an empty number brings up a notice
    // instead of a request.
    p->OnClick_OKChangeChannel();
    EXPECT_TRUE(UINotice_Popup::GetActive());
    // The notice is put away by hand so that a later GetActive speaks of a new refusal and not of
    // this one.
    UINotice_Popup::SetActive(false);
    // Zero is refused only as the first digit. After the 7 it is taken, which makes "70".
    p->OnClick_NumChangeChannel(seven);
    p->OnClick_NumChangeChannel(zero);
    p->OnClick_OKChangeChannel();
    ASSERT_EQ(Sent(), std::vector<std::string>{"chat:move"});
    // The channel travels as text in the request, hence the comparison with a string and not a
    // number.
    EXPECT_EQ(socket->savedEmits.back().data->GetField("channel")->str(), "70");

    // A whisper to oneself or to a blocked player is refused.
    chat->_ChatBlockUserList = std::vector<ChatBlockUser>{};
    // The list is assigned an empty vector before anything is added, because it can also hold no
    // list at all. This entry's id is the second whisper target below.
    chat->_ChatBlockUserList->push_back(ChatBlockUser{900009, "Blocked", 0, 0, 0, ""});
    // The first id is the player's own, the second the blocked player's. Both go through the same
    // input and submit, so each must raise its own notice.
    for (int64_t target : {int64_t{700001}, int64_t{900009}}) {
        p->privateTargetId = target;
        p->uPrivateMessage->set_value("hi");
        p->OnPrivateSubmit();
        EXPECT_TRUE(UINotice_Popup::GetActive()) << target;
        UINotice_Popup::SetActive(false);
    }
    // Still the one channel move from above: neither whisper left the client.
    EXPECT_EQ(Sent().size(), 1u);

    // 50 blocked players: the 51st is refused; with 49 the block is asked for.
    p->selectUserId = 900100;
    // The added entries are blank, since only the length of the list matters for the limit. The
    // selected player 900100 is not in it, so the refusal comes from the count.
    chat->_ChatBlockUserList->resize(50);
    p->OnClick_BlockUserAdd();
    EXPECT_EQ(Sent().size(), 1u);
    // The refusal is the shop's notice form of its reset popup, not a reset.
    ASSERT_TRUE(UIStoreResetPopup::GetActive());
    // The popup serves two purposes, and this flag tells them apart: off, it merely shows a
    // notice.
    EXPECT_FALSE(UIStoreResetPopup::GetInst()->IsStore);
    UIStoreResetPopup::SetActive(false);
    // With 49 entries there is room for one more, so the same press now sends the request.
    chat->_ChatBlockUserList->resize(49);
    p->OnClick_BlockUserAdd();
    EXPECT_EQ(Sent().back(), "chat:blockAdd");
}

// Unread depends on who wrote the newest line and on whether it is later than the last reading.
// The test keeps its own handle on the queue and adds lines to it after the chat manager has
// received it.
TEST_F(SocialScreensTest, AConversationIsUnreadOnlyAfterThePartnerWritesAgain) {
    auto partner = std::make_shared<qoDB::UserSimpleData>();
    partner->userId = 900001;
    partner->name = "Ally";
    auto queue = std::make_shared<ChatQueue>();
    queue->push_back(Line(MT::PRIVATE_USER, 900001, 30));
    // The chat manager gets the same shared queue, not a copy of its lines, so later additions to
    // the queue are seen by the red dot check without registering the conversation again.
    chat->SetPrivateDetail(ChatChannelInfo{partner, {}, CT::PRIVATELIST, queue}, true);
    UIChat_Popup* p = OpenChat();
    ASSERT_TRUE(p);
    // The partner wrote 30 seconds ago and the conversation has not been opened yet.
    EXPECT_TRUE(p->CheckPrivateRedDot());
    // Plays the moment when the conversation's contents arrive and it opens. Closing it afterwards
    // leaves it read up to now, so the line from 30 seconds ago no longer counts.
    p->OnAfter_PrivateChatInfo(900001);
    p->OnClose_PrivateChat();
    EXPECT_FALSE(p->CheckPrivateRedDot());
    // The player's own newest line never makes the conversation unread.
    queue->push_back(Line(MT::PRIVATE_USER, 700001, -5));
    // That line is stamped five seconds ahead, later than the reading just done. The time alone
    // would make it unread; its writer, the player, is what keeps the dot off.
    EXPECT_FALSE(p->CheckPrivateRedDot());
    // Ten seconds ahead is later than both the reading and the player's own line at five seconds,
    // so the partner's line is the newest again and the dot returns.
    queue->push_back(Line(MT::PRIVATE_USER, 900001, -10));
    EXPECT_TRUE(p->CheckPrivateRedDot());
}

// The row texts are checked directly through ChatRows, then the rows themselves through the
// screen. No text table is loaded by this test, so labels show their text keys.
TEST_F(SocialScreensTest, ChatRowTextsAndTimes) {
    const base::DateTime now = CFunc::Now();
    EXPECT_EQ(ChatRows::GetTimeLabel(now.AddSeconds(5), now), "Txt_Chat_just") << "a time in the future";
    // Below one second still reads as just now, while 30 seconds gets another text. Passing now in
    // from outside keeps the borders independent of how long the test takes.
    EXPECT_EQ(ChatRows::GetTimeLabel(now.AddSeconds(-0.5), now), "Txt_Chat_just");
    EXPECT_NE(ChatRows::GetTimeLabel(now.AddSeconds(-30), now), "Txt_Chat_just");
    ChatMessage alert = Line(MT::CHANNEL_ALERT);
    // The cast makes a state the line texts do not know, so the line's text is empty.
    alert.info.pAlert.state = static_cast<EUtil::ChatAlert_Channel>(7);
    alert.info.pAlert.channel = "12";
    EXPECT_EQ(ChatRows::LineText(alert), "");
    UIChat_Popup* p = OpenChat();
    ASSERT_TRUE(p);
    p->AddUIMessage(alert);
    EXPECT_EQ(p->DefaultChannelNum, "12") << "an alert of another state still names the channel";
    // The single row counted next belongs to the alert above: it has a row in spite of its empty
    // text, while this kind has none.
    p->AddUIMessage(Line(MT::GUILD_SHOP_REWARD));
    EXPECT_EQ(p->uTable->transform()->childCount(), 1) << "a kind without a row adds nothing";
}

// A link line names the item by its row in the colour of its rarity, and so does its panel; the
// player's own channel line carries the player's guild mark, the own guild line none.
TEST_F(SocialScreensTest, ALinkLineNamesItsItemAndTheOwnLineCarriesTheGuildMark) {
    // The path starts from this source file and not from the working directory, so the test does
    // not depend on where it is started.
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "peers" / "fixtures" / "tables" /
                     "TextCommon.json");
    std::stringstream text;
    text << in.rdbuf();
    // The texts are loaded before the language is chosen. From here on lookups give real English
    // words, which the expected link line below is built from.
    LocalDataBase::I().LocalDataTable(SocketJSONObject::Create(text.str())->GetField("TextCommon"), true, "TextCommon");
    qoLocalization::InitLanguageSet();
    qoLocalization::ChangeLanguageSet(engine::SystemLanguage::English);
    EquipmentDataBase::I().InitDataTable(ReadTableFixture("equipment"));
    // The destructor undoes the shared tables, texts and texture loader. A failed ASSERT returns
    // from the test at once, and a destructor still runs then, while plain lines at the end would
    // be skipped.
    struct Reset {
        ~Reset() {
            EquipmentDataBase::ResetInstanceForTests();
            LocalDataBase::ResetInstanceForTests();
            TextStore::ResetForTests();
            UI::neighbours().loadTexture = nullptr;
        }
    } reset;
    const auto sword = EquipmentDataBase::I().GetEquipmentData(7101);
    ASSERT_TRUE(sword);
    // The line's general writer is not enough for a link: the name in the sentence, the kind of
    // item and its id come from pItem, so all three are filled in.
    ChatMessage m = Line(MT::SHARE_ITEM_CHANNEL);
    m.info.pItem.nickName = "W";
    m.info.pItem.itemType = EUtil::ItemType::EquipItem;
    m.info.pItem.itemId = 7101;
    // The expected text below uses the word for rare. If the fixture's row ever changes its
    // rarity, this stops the test with the real cause.
    ASSERT_EQ(sword->Rarity, EUtil::Rarity::Rare);
    // The link is underlined as a whole, rarity word and item name together, and becomes the first
    // argument of the sentence; the sharer's name is the second.
    const std::string link = "[u]" + qoLocalization::Get("Txt_Chat_rare") + qoLocalization::Get(sword->NameID) + "[/u][-]";
    EXPECT_EQ(ChatRows::LineText(m), qoLocalization::FormatOrText(qoLocalization::Get("Txt_Chat_shareEquip"), link, "W"));
    // The raw id must not appear in place of the name when the row is known.
    EXPECT_EQ(ChatRows::LineText(m).find("#7101"), std::string::npos);
    UIChat_Popup* p = OpenChat();
    ASSERT_TRUE(p && p->details);
    // Calls the panel's opener directly with the same payload the line carried, so line and panel
    // are checked against one item.
    p->details->OnClick_ItemInfo(m.info.pItem);
    EXPECT_EQ(p->details->label_ItemName->text(), qoLocalization::Get(sword->NameID));
    // The item's grade frames its name, and its icon shows the shared equipment.
    EXPECT_EQ(ShownGrades(p->details->obj_ItemNameRarity.get()), "Rarity_Rare");
    ASSERT_TRUE(p->details->item_Icon->Data());
    ASSERT_TRUE(p->details->item_Icon->Data()->EquipmentItem);
    EXPECT_EQ(p->details->item_Icon->Data()->EquipmentItem->EquipmentID, 7101);
    // A shared spell's panel describes the spell at the level it was shared with.
    SkillDataBase::I().InitDataTable(ReadTableFixture("skill"));
    GET_SKILL spell;
    // Level 2 is chosen so that a panel falling back to level 1 would show up in the card's level
    // text and possibly in the description.
    spell.skillId = 100102;
    spell.level = 2;
    spell.grade = 1;
    p->details->OnClick_SpellInfo(spell);
    // The expected text is worked out from the same four values with the same helper, so the test
    // holds when the fixture's numbers change. It checks which level is described, not the
    // wording.
    qoDB::SimpleSkillData shared(spell.skillId, spell.level, spell.grade, spell.engrave);
    ASSERT_TRUE(shared.CommonData());
    const std::string desc = SkillDescText::GetSkillDesc(*shared.CommonData());
    // Without this an empty label would match an empty description and prove nothing.
    EXPECT_FALSE(desc.empty());
    EXPECT_EQ(p->details->label_SpellDesc->text(), desc);
    // The spell's card, made afresh for each spell shown.
    for (int open = 0; open < 2; ++open) p->details->OnClick_SpellInfo(spell);
    // The spell has now been opened three times, once above and twice in the loop. One child means
    // the old card is removed before a new one is made; otherwise there would be three.
    engine::Transform* card = p->details->obj_SpellCard->transform();
    ASSERT_EQ(card->childCount(), 1);
    const auto* spellCard = card->GetChild(0)->gameObject()->GetComponent<UIListItem_Spell_Summon>();
    ASSERT_TRUE(spellCard);
    EXPECT_EQ(spellCard->lbl_Level->text(), "2");
    EXPECT_EQ(spellCard->label_SkillName->text(), p->details->label_SpellName->text());
    SkillDataBase::ResetInstanceForTests();

    // This loader returns an empty texture that bears the requested name. The test can then tell
    // which picture was asked for without any picture files.
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) -> engine::TexturePtr {
        auto tex = std::make_shared<engine::Texture>();
        tex->name = std::string(name);
        return tex;
    };
    // The own line takes its guild mark from the player's record and not from the message, so
    // these are set before the rows are made.
    t->Userinfo->guildId = 5;
    t->Userinfo->guildMark = 3;
    t->Userinfo->guildBg = 2;
    engine::Transform* table = p->uTable->transform();
    // Adds a line written by the player and returns its row, the last child of the table. The id
    // goes into both the user and the guild payload, because the two kinds tried here do not share
    // one. Had the row been made as another player's, the component lookup would give null.
    auto ownRow = [&](MT kind) {
        ChatMessage own = Line(kind, t->Userinfo->ObjectID);
        own.info.pGuild_User.userId = t->Userinfo->ObjectID;
        p->AddUIMessage(own);
        return table->GetChild(table->childCount() - 1)->gameObject()->GetComponent<UIListItem_Chat_My>();
    };
    const UIListItem_Chat_My* channel = ownRow(MT::CHANNEL_USER);
    ASSERT_TRUE(channel);
    EXPECT_TRUE(channel->gGuild->activeSelf());
    ASSERT_TRUE(channel->uGuildMark->mainTexture);
    // The mark number 3 ends up in the texture's name.
    EXPECT_EQ(channel->uGuildMark->mainTexture->name, "Guild_Icon_Mark_3");
    const UIListItem_Chat_My* guild = ownRow(MT::GUILD_USER);
    ASSERT_TRUE(guild);
    EXPECT_FALSE(guild->gGuild->activeSelf());
}

// Follows one friend through the list, the give-and-take button and the refresh lock. Sent
// requests add up over the test, so the order of the steps matters for the lists compared.
TEST_F(SocialScreensTest, FriendsScreenButtonsAndLimits) {
    auto f = std::make_shared<qoDB::Friend>();
    f->userId = 900001;
    f->name = "[ff0000]Ally";
    // The list is filled before the screen is initialised, since the rows are built from it. The
    // friend's name begins with a colour tag to test that names are escaped.
    t->Friends = {f};
    UICommunityPopup* p = UICommunityPopup::Inst();
    ASSERT_TRUE(p);
    p->Initialize(UICommunityPopup::CommunityToggle::FriendList);
    // Nobody to give to or take from: only the disabled give-all look.
    EXPECT_FALSE(p->btn_getGiveAll->activeSelf());
    EXPECT_TRUE(p->btn_getGiveAll_Dis->activeSelf());
    ASSERT_EQ(p->Rows().size(), 1u);
    // Stripping changes nothing, so the tag in the name is shown as typed and does not colour the
    // row.
    EXPECT_EQ(UILabel::StripSymbols(p->Rows()[0]->label_userName->text()), p->Rows()[0]->label_userName->text());

    // The current tab again sends nothing.
    p->OnClick_Toggle(engine::ui::UIDriver::Find(p->gameObject(), "Toggle_FriendList"));
    EXPECT_TRUE(Sent().empty());

    // Give and take all: 91 coins with a cap of 100 and 10 a friend is refused, 90 are sent.
    t->Userinfo->SetCurrency(EUtil::CurrencyType::FriendCoin, 91, 0);
    p->OnClick_GetGiveAll();
    // 91 and 10 make 101, one over the cap of 100, so a popup appears and nothing goes out.
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(UICommonPopup::GetActive());
    t->Userinfo->SetCurrency(EUtil::CurrencyType::FriendCoin, 90, 0);
    p->OnClick_GetGiveAll();
    // 90 and 10 make exactly 100, which is still allowed. The list has this single entry, which
    // also confirms that the refused press sent nothing.
    EXPECT_EQ(Sent(), std::vector<std::string>{"friend:pointAll"});

    // Refresh: locked, counting 4, 3, 2, 1, free again at the fifth second.
    p->OnClick_Refresh();
    EXPECT_FALSE(p->btn_refresh->isEnabled());
    // The click itself starts the count at 4. Three timer calls bring it to 3, 2 and 1 with the
    // button still locked, and the fourth frees it.
    EXPECT_EQ(p->nWaitTime, 4);
    // The timer is called by hand, so the test does not wait for real seconds.
    for (int i = 0; i < 3; ++i) p->OnTimerCheck();
    EXPECT_FALSE(p->btn_refresh->isEnabled());
    p->OnTimerCheck();
    EXPECT_TRUE(p->btn_refresh->isEnabled());
    EXPECT_EQ(Sent().back(), "friend:memberList");
}

// First the names under which pictures are kept, then the board: which notices it lists, which one
// it selects, and where text and picture stand with and without a picture.
TEST_F(SocialScreensTest, NoticeBoardListsCurrentNoticesAndKeepsPicturesApart) {
    // Both addresses end in main.png. The name has to come from the whole address, or the second
    // event would show the first one's picture.
    EXPECT_NE(ReplayDownload::HashedImageName("https://cdn.invalid/event/a/main.png"),
              ReplayDownload::HashedImageName("https://cdn.invalid/event/b/main.png"));
    // The same address must give the same name each time, or a stored picture would not be found
    // again.
    EXPECT_EQ(ReplayDownload::HashedImageName("https://cdn.invalid/x/main.png"),
              ReplayDownload::HashedImageName("https://cdn.invalid/x/main.png"));
    // The file part holds an encoded slash and dots. The result keeps the extension, while the
    // check after it shows that the address's own file name does not go into the result.
    EXPECT_NE(ReplayDownload::HashedImageName("https://cdn.invalid/x/..%2Fevil.png").find(".png"), std::string::npos);
    EXPECT_EQ(ReplayDownload::HashedImageName("https://cdn.invalid/x/main.png").find("main"), std::string::npos);

    // Makes a notice that ends the given number of hours from now, so -1 ended an hour ago and 5
    // is still running. The target is the link behind the detail button; empty means there is
    // none.
    auto notice = [](int id, int endHours, std::string target) {
        auto n = std::make_shared<qoDB::Notice>();
        n->ID = id;
        n->Title = "Title_" + std::to_string(id);
        n->szDesc = "Desc_" + std::to_string(id);
        n->EndDtm = CFunc::Now().AddSeconds(endHours * 3600.0);
        n->Target = std::move(target);
        return n;
    };
    UICommonNotice_Popup* board = UICommonNotice_Popup::Inst();
    ASSERT_TRUE(board);
    board->Initalize({notice(1, -1, ""), notice(2, 5, ""), notice(3, 5, "https://x.invalid")});
    ASSERT_EQ(board->_items.size(), 2u) << "an ended notice is left out";
    // Nobody has selected anything yet: the board picks the first notice it lists. That is number
    // 2, because number 1 has ended.
    EXPECT_EQ(board->_currentSelectNotice->ID, 2);
    EXPECT_FALSE(board->obj_btnDetail->activeSelf());
    EXPECT_EQ(board->label_Desc->transform()->localPosition().y, board->_posImage.y) << "no picture: the text moves up";
    // Item 1 is notice 3, the one with a target, so the detail button comes up and the check mark
    // moves from the first row to the second.
    board->SelectDetail(board->_items[1].get());
    EXPECT_TRUE(board->obj_btnDetail->activeSelf());
    EXPECT_TRUE(board->_items[1]->obj_CheckMark->activeSelf());
    EXPECT_FALSE(board->_items[0]->obj_CheckMark->activeSelf());
    // The grid lays the rows out one under the other, in list order.
    EXPECT_LT(board->_items[1]->transform()->localPosition().y, board->_items[0]->transform()->localPosition().y);
    // A notice with a picture puts the text and the picture back in their own places.
    auto pictured = notice(4, 5, "");
    pictured->ImageUrl = "main.png";
    // Shows the notice directly without adding it to the list; only the layout of text and picture
    // is of interest here.
    board->SetNoticeInfo(pictured);
    EXPECT_TRUE(board->tex_Image->gameObject()->activeSelf());
    EXPECT_EQ(board->label_Desc->transform()->localPosition().y, board->_posDesc.y);
    EXPECT_EQ(board->tex_Image->transform()->localPosition().y, board->_posImage.y);
    EXPECT_LT(board->_posDesc.y, board->_posImage.y) << "the text sits under the picture";
    // A text scrolled down starts again at its top when a notice is selected.
    board->SelectDetail(board->_items[0].get());
    // Taken right after a selection, so this is the resting position. The list is then moved by
    // 120, and selecting the same notice again has to bring back exactly this height.
    const float top = board->sv_NoticeList->transform()->localPosition().y;
    board->sv_NoticeList->MoveRelative({0, 120, 0});
    board->SelectDetail(board->_items[0].get());
    EXPECT_EQ(board->sv_NoticeList->transform()->localPosition().y, top);
}

// Another player's profile first, then the same data turned into the player's own. The requests
// show when a tab has to fetch its deck.
TEST_F(SocialScreensTest, ProfileTabsAndTheNicknameChange) {
    // A guest name is replaced by a general one. The expected value is the text key, since no text
    // table is loaded here.
    EXPECT_EQ(ProfileTabs::ShownNickName("guest play_1234"), "Txt_Name_Summoner");
    // The mayhem arena has no tab of its own, so it falls back to the first one.
    EXPECT_EQ(ProfileTabs::GetLeftToggleFromSlotMode(EUtil::BattleSlotMode::MayhemArena),
              ProfileTabs::LeftToggleType::Advance);

    auto profile = std::make_shared<qoDB::TotalUserProfile>();
    profile->user = std::make_shared<qoDB::UserSimpleData>();
    profile->user->userId = 900001;
    profile->user->name = "[b]Other";
    profile->nickNameChangePrice = 300;
    // Only the advance arena's deck is held, which is what makes the first tab send a request
    // later on.
    profile->decks.Set(EUtil::BattleSlotMode::AdvanceArena, std::make_shared<qoDB::UnitAndSkillDeckData>());
    // Another player's profile opened on the advance arena: the main story is asked once.
    UIUserInfoShowPopup* other = UIUserInfoShowPopup::Inst();
    ASSERT_TRUE(other);
    other->Initialize(profile, EUtil::BattleSlotMode::AdvanceArena);
    EXPECT_EQ(other->leftToggle, ProfileTabs::LeftToggleType::AdvanceArena);
    // The deck of the opening tab is already there, so opening sends nothing.
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(other->label_GuildName->text(), "Txt_Guild_State_None");
    EXPECT_EQ(UILabel::StripSymbols(other->label_NickName->text()), other->label_NickName->text());
    other->ClickLeftToggle(ProfileTabs::LeftToggleType::Advance);
    ASSERT_EQ(Sent(), std::vector<std::string>{"lobby:getProfile"});
    // The request names the wanted slot mode by its number; 10 is what the main story goes out as.
    EXPECT_EQ(socket->savedEmits.back().data->GetField("mode")->ExactInteger(), std::optional<int64_t>(10));
    // As the reply does: the main story's deck joins the open profile.
    profile->decks.Set(EUtil::BattleSlotMode::MainStory, std::make_shared<qoDB::UnitAndSkillDeckData>());
    // Tells the open popup that its profile has new data. The popup shares the profile object, so
    // the deck added above is visible to it.
    other->RecvChangeData();
    other->ClickLeftToggle(ProfileTabs::LeftToggleType::AdvanceArena);
    other->ClickLeftToggle(ProfileTabs::LeftToggleType::Advance);
    EXPECT_EQ(Sent().size(), 1u) << "a visited tab needs no request";

    // The own profile's nickname button opens the nickname popup with the profile's price.
    UIUserInfoShowPopup::SetActive(false);
    // The unanswered profile request's spinner.
    if (UILoadingPopup* spinner = UILoadingPopup::GetInst()) engine::Object::DestroyImmediate(spinner->gameObject());
    // Lets the closed popup and the removed spinner finish before the next popup opens.
    Frame();
    // From now on the profile carries the player's own id. The same object serves for both popups,
    // so its price of 300 is still set.
    profile->user->userId = 700001;
    UIUserInfoPopup* own = UIUserInfoPopup::Inst();
    ASSERT_TRUE(own);
    own->Initialize(profile, EUtil::BattleSlotMode::MainStory, false);
    EXPECT_TRUE(own->btn_NickNameChange->activeSelf());
    // The click goes through the button in the widget tree, so it also proves that the button is
    // wired to its handler.
    ASSERT_TRUE(engine::ui::UIDriver::Click(own->gameObject(), "btn_NickNameChange"));
    ASSERT_TRUE(UINicknameChangePopup::GetActive());
    EXPECT_EQ(UINicknameChangePopup::GetInst()->ChangePrice, 300);
}

// The guild's mark and its background show together, and both go when the player has no guild.
TEST_F(SocialScreensTest, TheProfilesGuildMarkAndItsBackgroundGoTogether) {
    // The loader names each texture after the request, as the mark's number is read from that name
    // below.
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(name);
        return texture;
    };
    UIUserInfoPopup* own = UIUserInfoPopup::Inst();
    ASSERT_TRUE(own && own->tex_GuildMark && own->tex_GuildMarkBG);
    // Twelve is the guild, 3 its mark and 4 its background. With a guild, both pictures show and
    // the empty sign is off.
    own->SetGuildIcon(12, "Knights", 3, 4);
    EXPECT_TRUE(own->tex_GuildMark->gameObject()->activeSelf());
    EXPECT_TRUE(own->tex_GuildMarkBG->gameObject()->activeSelf());
    EXPECT_FALSE(own->spr_emptyGuild->activeSelf());
    ASSERT_TRUE(own->tex_GuildMark->mainTexture && own->tex_GuildMarkBG->mainTexture);
    EXPECT_EQ(own->tex_GuildMark->mainTexture->name, "Guild_Icon_Mark_3");
    EXPECT_EQ(own->label_GuildName->text(), "Knights");
    // A guild id of 0 means no guild. It comes after a real guild on the same popup, so the check
    // also covers clearing what was shown before.
    own->SetGuildIcon(0, "", 0, 0);
    EXPECT_FALSE(own->tex_GuildMark->gameObject()->activeSelf());
    EXPECT_FALSE(own->tex_GuildMarkBG->gameObject()->activeSelf());
    EXPECT_TRUE(own->spr_emptyGuild->activeSelf());
    // The loader is a shared hook, so it is taken back when the test is done with it.
    UI::neighbours().loadTexture = nullptr;
}

// The power is worked out from the deck's spells, which need their rows: the skill table is loaded
// before the popup is initialised.
TEST_F(SocialScreensTest, TheOwnProfileShowsItsDecksBattlePower) {
    std::ifstream in(SourcePath(__FILE__).parent_path() / "../../state/fixtures/skill.json");
    std::stringstream text;
    text << in.rdbuf();
    SkillDataBase::I().InitDataTable(SocketJSONObject::Create(text.str()));
    auto profile = std::make_shared<qoDB::TotalUserProfile>();
    profile->user = std::make_shared<qoDB::UserSimpleData>();
    profile->user->userId = 700001;
    auto deck = std::make_shared<qoDB::UnitAndSkillDeckData>();
    auto spell = std::make_shared<qoDB::BattleUserSkill>();
    spell->skillId = 301;  // a Hero spell at level 5: power 120
    spell->level = 5;
    spell->pos = 1;
    // The same spell fills two places and counts twice: 120 and 120 make the 240 expected below.
    deck->Skills = {spell, spell};
    profile->decks.Add(EUtil::BattleSlotMode::MainStory, deck);
    UIUserInfoPopup* own = UIUserInfoPopup::Inst();
    ASSERT_TRUE(own);
    own->Initialize(profile, EUtil::BattleSlotMode::MainStory, false);
    ASSERT_TRUE(own->label_BattlePower);
    EXPECT_EQ(own->label_BattlePower->text(), "240");
    SkillDataBase::ResetInstanceForTests();
}

// One profile with filled statistics is shown in both popups. Different numbers in its two blocks,
// 3 and 9 units, tell which block a label was filled from.
TEST_F(SocialScreensTest, ProfileStatisticsBlocksFavouritesAndSeasonRecords) {
    auto profile = std::make_shared<qoDB::TotalUserProfile>();
    profile->user = std::make_shared<qoDB::UserSimpleData>();
    profile->user->userId = 900001;
    auto final = std::make_shared<qoDB::UserProfileStatInfo>();
    final->unitCount = 3;
    final->spellCount = 2;
    auto accrued = std::make_shared<qoDB::UserProfileStatInfo>();
    accrued->unitCount = 9;
    accrued->exclusiveEquipmentCount = 7;
    accrued->unit = 5555;  // no unit row: the favourite stays hidden
    // The order matters: the first entry is the final block, the second the accrued one.
    profile->userProfileStat = std::vector<std::shared_ptr<qoDB::UserProfileStatInfo>>{final, accrued};
    auto rank = std::make_shared<qoDB::UserProfileRankInfo>();
    rank->winTotal = 12;
    rank->winRate = 40;
    // Only the advance arena has a season record, so the other arenas have nothing to show.
    profile->rankInfo.Set(EUtil::BattleSlotMode::AdvanceArena, rank);
    // Holding both decks lets the tabs change without a request.
    for (auto mode : {EUtil::BattleSlotMode::MainStory, EUtil::BattleSlotMode::AdvanceArena})
        profile->decks.Set(mode, std::make_shared<qoDB::UnitAndSkillDeckData>());

    UIUserInfoShowPopup* other = UIUserInfoShowPopup::Inst();
    ASSERT_TRUE(other);
    other->Initialize(profile, EUtil::BattleSlotMode::AdvanceArena);
    // The advance arena's season record shows; the other arenas' blocks stay hidden.
    EXPECT_TRUE(other->AdvanceArenaInfo->gameObject()->activeSelf());
    EXPECT_FALSE(other->CollosseumInfo->gameObject()->activeSelf());
    EXPECT_EQ(other->AdvanceArenaInfo->label_WinTotal->text(), "12");
    // The rate is kept as a whole number, 40, and the percent sign is added for display.
    EXPECT_EQ(other->AdvanceArenaInfo->label_WinRate->text(), "40%");
    // The record sets no earlier ranking, so the label shows the text for none.
    EXPECT_EQ(other->AdvanceArenaInfo->label_PrevBestRanking->text(), "Txt_Rank_None");

    // The first tab: the final block, then the accrued one by its toggle.
    other->ClickLeftToggle(ProfileTabs::LeftToggleType::Advance);
    // Leaving the arena's tab takes its season block away again; otherwise it would lie over the
    // statistics.
    EXPECT_FALSE(other->AdvanceArenaInfo->gameObject()->activeSelf());
    EXPECT_EQ(other->label_TotalUnitCount->text(), "3/0");
    EXPECT_EQ(other->label_TotalSkillCount->text(), "2/0");
    // The handler learns the choice from the object it is given, so the test passes the second
    // toggle of the drop-down itself.
    other->OnClick_StageToggle(engine::ui::UIDriver::Find(other->gameObject(), "toggle_Advance/Toggle01_01"));
    EXPECT_EQ(other->advanceToggle, ProfileTabs::AdvanceToggleType::Accrue);
    EXPECT_EQ(other->label_CurrentToggleText->text(), "Txt_AllAccrue");
    EXPECT_EQ(other->label_TotalUnitCount->text(), "9/0");
    EXPECT_EQ(other->label_TotalExclusiveEquipmentCount->text(), "7/0");
    // The accrued block names unit 5555 as favourite, but no unit row exists for it, so the item
    // is hidden and does not show an unknown unit.
    EXPECT_FALSE(other->listItem_Unit->activeSelf());
    // Another player's spell count always shows.
    EXPECT_TRUE(other->label_TotalSkillCount->gameObject()->activeSelf());
    UIUserInfoShowPopup::SetActive(false);
    Frame();

    // The own popup hides the spell count behind the lock while the spell profile is closed.
    profile->user->userId = 700001;
    UIUserInfoPopup* own = UIUserInfoPopup::Inst();
    ASSERT_TRUE(own);
    own->Initialize(profile, EUtil::BattleSlotMode::MainStory, false);
    // The expected state is asked for and not fixed, so the test holds whether the content is open
    // or closed. Either way just one of the two shows: the count or the lock.
    const bool open = ContentLocks::IsContentOpen(EUtil::UserContents::Profile_Spell);
    EXPECT_EQ(own->label_TotalSkillCount->gameObject()->activeSelf(), open);
    EXPECT_EQ(own->btn_LockSpell->activeSelf(), !open);
}

// A profile opened from a record that holds two of its decks: the tabs of those decks need no
// request, the shown tab's toggle is the one on, and the first tab's statistics block is chosen
// in the drop-down its caption opens.
TEST_F(SocialScreensTest, ProfileTabsFollowTheHeldDecksAndTheDropDownPicksTheBlock) {
    auto profile = std::make_shared<qoDB::TotalUserProfile>();
    profile->user = std::make_shared<qoDB::UserSimpleData>();
    profile->user->userId = 900001;
    auto final = std::make_shared<qoDB::UserProfileStatInfo>();
    final->unitCount = 3;
    auto accrued = std::make_shared<qoDB::UserProfileStatInfo>();
    accrued->unitCount = 9;
    profile->userProfileStat = std::vector<std::shared_ptr<qoDB::UserProfileStatInfo>>{final, accrued};
    // The two arenas without a deck here are the ones that would need a request; the test uses the
    // Toggle_Pvp one for that.
    for (auto mode : {EUtil::BattleSlotMode::MainStory, EUtil::BattleSlotMode::AdvanceArena})
        profile->decks.Set(mode, std::make_shared<qoDB::UnitAndSkillDeckData>());
    UIUserInfoShowPopup* other = UIUserInfoShowPopup::Inst();
    ASSERT_TRUE(other);
    Frame();
    other->Initialize(profile, EUtil::BattleSlotMode::MainStory);
    // Collects the names of the toggles that are on, each followed by a space. Comparing with a
    // single name proves that one toggle is on and the others are off.
    auto on = [other] {
        std::string shown;
        for (const auto& entry : other->leftToggles)
            if (entry.toggle && entry.toggle->value()) shown += entry.toggle->gameObject()->name() + " ";
        return shown;
    };
    ASSERT_EQ(other->leftToggles.size(), 4u);
    EXPECT_EQ(on(), "Toggle_Average ");
    EXPECT_TRUE(Sent().empty());
    ASSERT_TRUE(engine::ui::UIDriver::Click(other->gameObject(), "Toggle_HighArena"));
    EXPECT_EQ(other->leftToggle, ProfileTabs::LeftToggleType::AdvanceArena);
    EXPECT_TRUE(Sent().empty()) << "the record held the advance arena's deck";
    EXPECT_FALSE(other->obj_AdvanceInfo->activeSelf()) << "the statistics belong to the first tab";
    // A toggle pressed while on could switch itself off and leave no tab chosen. The second tap on
    // the same tab guards against that.
    ASSERT_TRUE(engine::ui::UIDriver::Click(other->gameObject(), "Toggle_HighArena"));
    EXPECT_EQ(on(), "Toggle_HighArena ") << "a tap on the shown tab leaves it on";
    ASSERT_TRUE(engine::ui::UIDriver::Click(other->gameObject(), "Toggle_Pvp"));
    ASSERT_EQ(Sent(), std::vector<std::string>{"lobby:getProfile"});
    // This tab's deck is not in the record, so it is asked for; its mode goes out as 70.
    EXPECT_EQ(socket->savedEmits.back().data->GetField("mode")->ExactInteger(), std::optional<int64_t>(70));
    EXPECT_EQ(on(), "Toggle_Pvp ");
    // The recorded request gets no answer, so nothing would close its waiting popup. It is removed
    // at once, before the following clicks.
    if (UILoadingPopup* spinner = UILoadingPopup::GetInst()) engine::Object::DestroyImmediate(spinner->gameObject());
    Frame();

    ASSERT_TRUE(engine::ui::UIDriver::Click(other->gameObject(), "Toggle_Average"));
    // Still the one request from before: going back to the first tab uses the deck the record
    // already held.
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(other->label_TotalUnitCount->text(), "3/0");
    EXPECT_TRUE(other->obj_AdvanceInfo->activeSelf());
    EXPECT_FALSE(other->toggle_Advance->activeSelf());
    // The caption's button opens the drop-down, which is closed until then. Picking a choice in it
    // changes the block and closes it again.
    ASSERT_TRUE(engine::ui::UIDriver::Click(other->gameObject(), "obj_AdvanceInfo/btn_AdvanceToggle"));
    ASSERT_TRUE(other->toggle_Advance->activeSelf());
    ASSERT_TRUE(engine::ui::UIDriver::Click(other->gameObject(), "toggle_Advance/Toggle01_01"));
    EXPECT_EQ(other->advanceToggle, ProfileTabs::AdvanceToggleType::Accrue);
    EXPECT_EQ(other->label_CurrentToggleText->text(), "Txt_AllAccrue");
    EXPECT_EQ(other->label_TotalUnitCount->text(), "9/0");
    EXPECT_FALSE(other->toggle_Advance->activeSelf());
    // Opened again and closed by a tap beside its choices: the block stays.
    ASSERT_TRUE(engine::ui::UIDriver::Click(other->gameObject(), "obj_AdvanceInfo/btn_AdvanceToggle"));
    ASSERT_TRUE(engine::ui::UIDriver::Click(other->gameObject(), "toggle_Advance/btn_AdvanceToggleClose"));
    EXPECT_FALSE(other->toggle_Advance->activeSelf());
    // Closing without a choice must not put the block back to the final one.
    EXPECT_EQ(other->advanceToggle, ProfileTabs::AdvanceToggleType::Accrue);
}

// Opened on a slot mode without a tab (the mayhem arena's) and without the main story's deck,
// the first tab shows and asks for the main story at once.
TEST_F(SocialScreensTest, AProfileWithoutTheFirstTabsDeckAsksForItAtOnce) {
    auto profile = std::make_shared<qoDB::TotalUserProfile>();
    profile->user = std::make_shared<qoDB::UserSimpleData>();
    profile->user->userId = 900001;
    // This is the only deck in the record, and it belongs to no tab, so it does not spare the
    // first tab its request.
    profile->decks.Set(EUtil::BattleSlotMode::MayhemArena, std::make_shared<qoDB::UnitAndSkillDeckData>());
    UIUserInfoShowPopup* other = UIUserInfoShowPopup::Inst();
    ASSERT_TRUE(other);
    other->Initialize(profile, EUtil::BattleSlotMode::MayhemArena);
    EXPECT_EQ(other->leftToggle, ProfileTabs::LeftToggleType::Advance);
    // Initialising alone brings the request; no tab has been pressed.
    ASSERT_EQ(Sent(), std::vector<std::string>{"lobby:getProfile"});
    EXPECT_EQ(socket->savedEmits.back().data->GetField("mode")->ExactInteger(), std::optional<int64_t>(10));
    // The request carries the shown player's id and not that of the one looking.
    EXPECT_EQ(socket->savedEmits.back().data->GetField("userId")->ExactInteger(), std::optional<int64_t>(900001));
}

// Three routes to one item differ in the level they need and in where they lead. The popup lists
// them all, and a closed one keeps its row but gets the disabled button.
TEST_F(SocialScreensTest, AcquisitionPlacesFollowLevelAndShortcut) {
    AcquisitionRouteDataBase::ResetInstanceForTests();
    // With the player at level 5, the limit of 5 is just reached and the limit of 6 is not. The
    // third route has no level limit, but its target value leads to no shortcut.
    AcquisitionRouteDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"acquisitionRoute": [
        {"itemType": 1, "id": 1, "seq": 1, "limitLevel": 5, "valueName": "Route_A", "targetUi": "Shop", "targetValue": "Gold"},
        {"itemType": 1, "id": 1, "seq": 2, "limitLevel": 6, "valueName": "Route_B", "targetUi": "Shop", "targetValue": "Gold"},
        {"itemType": 1, "id": 1, "seq": 3, "limitLevel": 0, "valueName": "Route_C", "targetUi": "Shop", "targetValue": 999}]})"));
    t->Userinfo->Level = 5;
    UIGetPlaceInfoPopup* p = UIGetPlaceInfoPopup::Inst();
    ASSERT_TRUE(p);
    p->Initialize(1, 1);
    EXPECT_EQ(p->item->Count(), 0);
    ASSERT_EQ(p->listItems.size(), 3u);
    EXPECT_FALSE(p->obj_NoPlace->activeSelf());
    // Listed in the order of the rows: 5 against 5 is open, 5 against 6 is closed, and the last is
    // closed for want of a shortcut.
    const bool open[] = {true, false, false};  // level reached, one level short, no shortcut
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p->listItems[i]->obj_BtnMove->activeSelf(), open[i]) << i;
        EXPECT_EQ(p->listItems[i]->obj_BtnMoveDis->activeSelf(), !open[i]) << i;
    }
    // Pressing the disabled button explains itself with a notice and does not stay silent.
    p->listItems[2]->OnClick_MoveDis();
    EXPECT_TRUE(UINotice_Popup::GetActive());
    // Item 2 has no route. Using the same popup again also shows that the three earlier rows are
    // cleared and the text for no place appears.
    p->Initialize(1, 2);
    EXPECT_TRUE(p->listItems.empty());
    EXPECT_TRUE(p->obj_NoPlace->activeSelf());
    AcquisitionRouteDataBase::ResetInstanceForTests();
}

// The row of a private conversation is tested without the chat screen, on a bare parent object,
// followed by the word emoticons and their press action.
TEST_F(SocialScreensTest, PrivateConversationAndEmoticonRows) {
    auto partner = std::make_shared<qoDB::UserSimpleData>();
    partner->userId = 900001;
    partner->name = "ABCDEFGHIJKLMNOPQ";  // 17 characters
    auto queue = std::make_shared<ChatQueue>();
    queue->push_back(Line(MT::PRIVATE_USER, 900001, 120));
    queue->push_back(Line(MT::PRIVATE_USER, 700001, 30));  // the player's own, newest
    engine::GameObject* parent = engine::GameObject::Create("rows");
    engine::GameObject* go = engine::Templates::Instantiate(UIListItem_Chat_Private::kTemplate, parent->transform());
    ASSERT_TRUE(go);
    auto* row = go->GetComponent<UIListItem_Chat_Private>();
    row->Init(ChatChannelInfo{partner, {}, CT::PRIVATELIST, queue});
    // Names are cut after 16 characters and get two dots: of the letters A to Q, the Q goes.
    EXPECT_EQ(row->uNickName->text(), "ABCDEFGHIJKLMNOP..");
    EXPECT_FALSE(row->Unread()) << "the player's own newest line";
    queue->push_back(Line(MT::PRIVATE_USER, 900001, 1));
    // The row is filled again after the new line, because the test expects it to judge by the
    // state at Init. The partner's line from one second ago is now newer than the player's own
    // from 30 seconds ago.
    row->Init(ChatChannelInfo{partner, {}, CT::PRIVATELIST, queue});
    EXPECT_TRUE(row->Unread());
    row->OnClick_Detail();
    EXPECT_EQ(Sent(), std::vector<std::string>{"chat:privateInfo"});
    // Deleting first asks in a box. The request goes out when the box's yes action is called,
    // which the test does itself below.
    row->OnClick_Delete();
    ASSERT_TRUE(UICommonPopup::GetInst() && UICommonPopup::GetInst()->callback_Yes);
    row->privateTargetId = 900777;  // the row reused for another conversation while the box is open
    UICommonPopup::GetInst()->callback_Yes();
    EXPECT_EQ(Sent().back(), "chat:privateRemove");
    EXPECT_EQ(socket->savedEmits.back().data->GetField("targetId")->ExactInteger(), std::optional<int64_t>(900001))
        << "the conversation asked about goes";

    EmoticonData word;
    word.id = 7;
    word.textKey = "Emo_Hi";
    // The row is made without an action. It still shows its word, for which the text key is used
    // since no text is loaded.
    auto* silent = UIListItem_Emoticon_Word::Make(parent, word, nullptr);
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->label_Word->text(), "Emo_Hi");
    // Without an action a press does nothing (and does not fail).
    engine::ui::EventDelegate::Execute(
        engine::ui::UIDriver::Find(silent->gameObject(), "btn_Word")->GetComponent<engine::ui::UIButton>()->onClick);
    int picked = 0;
    // The action receives the whole emoticon, and its id of 7 shows that the pressed row passed on
    // its own data.
    auto* live = UIListItem_Emoticon_Word::Make(parent, word, [&](const EmoticonData& e) { picked = e.id; });
    engine::GameObject* btn = engine::ui::UIDriver::Find(live->gameObject(), "btn_Word");
    ASSERT_TRUE(btn);
    engine::ui::EventDelegate::Execute(btn->GetComponent<engine::ui::UIButton>()->onClick);
    EXPECT_EQ(picked, 7);
}

// A channel longer than its view opens on its newest line, and a pushed line is scrolled to; a
// short one stays at its start.
TEST_F(SocialScreensTest, TheChannelOpensOnItsNewestLine) {
    // Tells whether a row's position lies inside the visible part of the list. The clip region
    // holds its centre in y and its height in w, so with a centre of 0 and a height of 400 the
    // rows from -200 to 200 are in view. Table and row positions are added to get the row's place
    // within the scroll view.
    auto rowInView = [](UIChat_Popup& p, int32_t index) {
        engine::ui::UIScrollView& view = *p.uScrollView;
        const float y = p.uTable->transform()->localPosition().y +
                        p.uTable->transform()->GetChild(index)->localPosition().y;
        const engine::Vector4 clip = view.panel()->finalClipRegion();
        return y <= clip.y + clip.w / 2 && y >= clip.y - clip.w / 2;
    };
    chat->AddMessage(CT::CHANNEL, Line(MT::CHANNEL_USER));
    UIChat_Popup* p = OpenChat();
    ASSERT_TRUE(p);
    const engine::Vector3 start = p->uScrollView->transform()->localPosition();
    Frame();
    // The channel's tab is the chosen one, framed.
    EXPECT_TRUE(p->toggleTotal->value());
    EXPECT_EQ(p->toggleTotal->activeSprite->alpha(), 1.0f);
    EXPECT_EQ(p->togglePrivate->activeSprite->alpha(), 0.0f);
    // One line fits the view, so the list must not move after opening; scrolling to the end here
    // would pull the line away from the top.
    EXPECT_EQ(p->uScrollView->transform()->localPosition().y, start.y);
    p->OnClick_Exit();
    Frame();

    // The ages run from 100 down to 71 seconds, so each line is newer than the one added before it
    // and the last row is the newest of them.
    for (int i = 0; i < 30; ++i) chat->AddMessage(CT::CHANNEL, Line(MT::CHANNEL_USER, 900001, 100 - i));
    p = OpenChat();
    Frame();
    const int32_t rows = p->uTable->transform()->childCount();
    ASSERT_GE(rows, 30);
    EXPECT_TRUE(rowInView(*p, rows - 1));
    // The first row being out of view proves that the list is really longer than the view; without
    // that, the check on the last row would hold even unscrolled.
    EXPECT_FALSE(rowInView(*p, 0));
    // Sends the line through the same named hook a pushed message uses, with a payload in JSON, so
    // parsing, adding the row and scrolling are tested together.
    BattleContentHooks::Screen("UIChat_Popup.Message",
                               SocketJSONObject::Create(R"({"type": 11, "dt": "2026-01-01 00:00:00", "info": {"userId": 900001,)"
                                                        R"( "nickName": "Ally", "exp": 0, "portrait": 0, "guildId": 0,)"
                                                        R"( "guildName": "", "guildmarkIcon": 0, "guildmarkBackground": 0, "message": "last"}})"));
    Frame();
    // The new row has the old row count as its index, which is the one looked for next.
    ASSERT_EQ(p->uTable->transform()->childCount(), rows + 1);
    EXPECT_TRUE(rowInView(*p, rows));
}

TEST_F(SocialScreensTest, APushedLineJoinsTheOpenChannelEscaped) {
    UIChat_Popup* p = OpenChat();
    ASSERT_TRUE(p);
    // The name and the message both carry tags typed by a player. The fragment is used for a
    // channel line and for a whisper, which adds its target id in front.
    const std::string user = R"("userId": 900001, "nickName": "[00ff00]Ally", "exp": 0, "portrait": 0, "guildId": 0,
        "guildName": "", "guildmarkIcon": 0, "guildmarkBackground": 0, "message": "[sup]hi")";
    BattleContentHooks::Screen("UIChat_Popup.Message",
                               SocketJSONObject::Create(R"({"type": 11, "dt": "2026-01-01 00:00:00", "info": {)" + user + "}}"));
    ASSERT_EQ(p->uTable->transform()->childCount(), 1);
    // The writer is not the player, so the row is of the kind for other people's lines.
    auto* row = p->uTable->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_Chat_Other>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->message->text(), UILabel::EscapeSymbols("[sup]hi"));
    // A whisper while the channel is shown: a badge on the private tab, no row in the channel.
    BattleContentHooks::Screen("UIChat_Popup.Message",
                               SocketJSONObject::Create(R"({"type": 70, "dt": "2026-01-01 00:00:00", "info": {"targetId": 900001, )" + user + "}}"));
    EXPECT_EQ(p->uTable->transform()->childCount(), 1);
    EXPECT_TRUE(p->gRedDotPrivate->activeSelf());
}

// The chat badges a pushed line sets: with the screen closed the HUD's chat badge follows the
// saved filter and, once shown, stays; with the screen on a conversation only world lines badge
// the total tab.
TEST_F(SocialScreensTest, PushedLinesBadgeTheHudByTheSavedFilterAndTheTotalTabOnlyForWorldLines) {
    // The HUD has to exist before lines are pushed, as it carries the badge while the chat screen
    // is closed.
    ASSERT_TRUE(UIHud_Lobby::SetUpLobbyScene());
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    ASSERT_TRUE(hud && hud->ChatsReddot);
    const std::string user = R"("userId": 900001, "nickName": "A", "exp": 0, "portrait": 0, "guildId": 0,
        "guildName": "", "guildmarkIcon": 0, "guildmarkBackground": 0, "message": "hi")";
    const std::string unit = R"("userId": 900001, "nickName": "A", "unitId": 1001, "level": 1, "grade": 1, "costumeId": 0)";
    // Pushes one line of the given type. A unit gain, type 20, takes the unit payload and the rest
    // take the user one. The extra text is placed in front of the payload, so it must end in a
    // comma to keep the JSON valid.
    auto push = [&](int type, const std::string& extra = "") {
        BattleContentHooks::Screen("UIChat_Popup.Message",
                                   SocketJSONObject::Create(R"({"type": )" + std::to_string(type) +
                                                            R"(, "dt": "2026-01-01 00:00:00", "info": {)" + extra +
                                                            (type == 20 ? unit : user) + "}}"));
    };
    hud->ChatReddot(false);
    // Written straight to the saved settings, because no chat screen is open that could be asked:
    // the badge has to go by the saved value.
    CFunc::SetLocalMemoryInt("m_charoption1", 0);
    push(11);
    EXPECT_FALSE(hud->ChatsReddot->activeSelf());  // world user lines are filtered out
    push(20);
    EXPECT_TRUE(hud->ChatsReddot->activeSelf());  // a unit gain is wanted
    push(11);
    EXPECT_TRUE(hud->ChatsReddot->activeSelf());  // shown stays shown

    UIChat_Popup* p = OpenChat();
    ASSERT_TRUE(p);
    // Puts the screen on a conversation with 900002 without the request for it. The whisper pushed
    // next comes from 900001, so it does not belong to the conversation shown.
    p->channelType = CT::PRIVATECHAT;
    p->privateTargetId = 900002;
    // Starts the total tab without a badge, so the checks below speak of the pushed lines alone.
    p->gRedDotTotal->SetActive(false);
    push(70, R"("targetId": 900001, )");
    EXPECT_FALSE(p->gRedDotTotal->activeSelf());
    EXPECT_TRUE(p->gRedDotPrivate->activeSelf());
    push(11);
    EXPECT_FALSE(p->gRedDotTotal->activeSelf());  // the screen's own switch 1 is off too
    push(20);
    EXPECT_TRUE(p->gRedDotTotal->activeSelf());
}

}  // namespace

namespace {

// A chat line takes at most 100 characters, counted in UTF-16 code units, from either box: a longer
// one is said to be too long and stays in its input to be shortened; nothing is sent.
TEST_F(SocialScreensTest, AChatLineLongerThanAHundredCharactersIsNotSent) {
    // Three texts are tried in both boxes: exactly at the limit, one over it, and one whose length
    // depends on how characters are counted.
    UIChat_Popup* p = OpenChat();
    ASSERT_TRUE(p);
    // The private box needs a partner to send to; this one is neither the player nor blocked.
    p->privateTargetId = 900002;
    // Each of these characters takes two UTF-16 units, so 51 of them make 102 and are refused.
    // Counting whole characters would give 51 and let the line through.
    std::string emoji;
    for (int i = 0; i < 51; ++i) emoji += "😀";  // 51 characters, 102 units
    const struct {
        std::string text;
        bool sent;
    } cases[] = {{std::string(100, 'x'), true}, {std::string(101, 'x'), false}, {emoji, false}};
    for (bool privateBox : {false, true}) {
        for (const auto& c : cases) {
            // Names the box and the text in a failure message. The size is in bytes, so the emoji
            // case appears as 204.
            SCOPED_TRACE(std::to_string(privateBox) + " " + std::to_string(c.text.size()));
            // Requests and notice are cleared for each case, so both checks speak of this one
            // submit.
            socket->savedEmits.clear();
            UINotice_Popup::SetActive(false);
            engine::ui::UIInput* input = privateBox ? p->uPrivateMessage.get() : p->uMessage.get();
            input->set_value(c.text);
            privateBox ? p->OnPrivateSubmit() : p->OnSubmit();
            EXPECT_EQ(!socket->savedEmits.empty(), c.sent);
            EXPECT_EQ(UINotice_Popup::GetActive(), !c.sent);
            // A sent line empties its box, while a refused one has to be left exactly as typed.
            EXPECT_EQ(input->value(), c.sent ? "" : c.text);
        }
    }
}

// Three sends of one text within three seconds block sending for a minute, from either box; a
// different text in between starts the count over.
TEST_F(SocialScreensTest, RepeatingOneTextFastBlocksChatFromEitherBox) {
    struct Case {
        bool privateBox;
        std::vector<std::string> texts;
        bool blocked;
    };
    // In a, a, b, a the b starts the count over, so the last a counts as the first of its run. In
    // a, b, a, b no text comes twice in a row. Neither reaches three.
    const Case cases[] = {{false, {"a", "a", "a"}, true},
                          {true, {"a", "a", "a"}, true},
                          {false, {"a", "a", "b", "a"}, false},
                          {true, {"a", "b", "a", "b"}, false}};
    for (const Case& c : cases) {
        // Every case gets its own HUD, because the block is kept there and would carry over to the
        // next case.
        ASSERT_TRUE(UIHud_Lobby::SetUpLobbyScene());
        UIHud_Lobby* hud = UIHud_Lobby::Get();
        ASSERT_TRUE(hud);
        UIChat_Popup* p = OpenChat();
        ASSERT_TRUE(p);
        p->privateTargetId = 900002;
        for (const std::string& text : c.texts) {
            if (c.privateBox) {
                p->uPrivateMessage->set_value(text);
                p->OnPrivateSubmit();
            } else {
                p->uMessage->set_value(text);
                p->OnSubmit();
            }
            // Two short frames pass between the sends, 0.2 seconds in all, so three sends stay
            // well within the three seconds.
            RunFrames(2, 0.1);
        }
        EXPECT_EQ(hud->IsChatNotInput, c.blocked) << c.privateBox << " " << c.texts.size();
        UIChat_Popup::SetActive(false);
        // The HUD is destroyed after the screen is closed, and the frame that follows lets both
        // take effect before the next case sets up a new lobby.
        engine::Object::Destroy(hud->gameObject());
        Frame();
    }
}

// The chat block's warning on the open chat screen counts the seconds down and goes at the end; a
// block started with the screen closed shows on the screen from the next second on.
TEST_F(SocialScreensTest, TheChatBlocksWarningCountsDownOnTheOpenScreen) {
    // Supplies the warning's text with a place for the seconds, the same in both languages, so the
    // label can be compared down to the number.
    TextStore::SetBuiltInLoader([] {
        auto both = [](std::string text) { return std::vector<std::string>{text, text}; };
        return TextStore::BuiltInTexts{TextStore::TableLanguages(), {{"Txt_Chatting_Ban", both("Chat blocked: {0} s")}}};
    });
    ASSERT_TRUE(UIHud_Lobby::SetUpLobbyScene());
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    ASSERT_TRUE(hud);
    UIChat_Popup* p = OpenChat();
    ASSERT_TRUE(p && p->gWarning_Chat && p->uWarning_ChatLabel);
    // Starting the block shows the warning at once with the full minute, before the timer has run.
    hud->ChatNotInput();
    EXPECT_TRUE(p->gWarning_Chat->activeSelf());
    EXPECT_EQ(p->uWarning_ChatLabel->text(), "Chat blocked: 60 s");
    // One call counts for one second; the test calls the timer itself and does not wait.
    hud->OnChatTimer();
    EXPECT_EQ(p->uWarning_ChatLabel->text(), "Chat blocked: 59 s");
    // Skips to the last second. The next call then ends the block and takes the warning away.
    hud->nChatWaitTime = 1;
    hud->OnChatTimer();
    EXPECT_FALSE(hud->IsChatNotInput);
    EXPECT_FALSE(p->gWarning_Chat->activeSelf());

    UIChat_Popup::SetActive(false);
    Frame();
    // Now the block starts while no screen is there to show it. Opening the screen does not bring
    // the warning; the next timer call does, and it has already counted down to 59.
    hud->ChatNotInput();
    p = OpenChat();
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->gWarning_Chat->activeSelf());
    hud->OnChatTimer();
    EXPECT_TRUE(p->gWarning_Chat->activeSelf());
    EXPECT_EQ(p->uWarning_ChatLabel->text(), "Chat blocked: 59 s");
    UIChat_Popup::SetActive(false);
    Frame();
}

}  // namespace

namespace {

// Reads the unit fixture beside the state tests, found from this source file's own path, and
// parses it anew on each call.
SocketJSONObject::Ptr UnitTable() {
    std::ifstream in(SourcePath(__FILE__).parent_path() / ".." / ".." / "state" / "fixtures" / "unit.json");
    std::stringstream text;
    text << in.rdbuf();
    return SocketJSONObject::Create(text.str());
}

// A whisper row shows its partner's portrait; an emptied row shows none.
TEST_F(SocialScreensTest, APrivateConversationRowShowsThePartnersPortrait) {
    UnitDataBase::I().InitDataTable(UnitTable());
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(name);
        return texture;
    };
    // Undoes the table and the loader when the test ends, also when an ASSERT ends it early.
    struct Reset {
        ~Reset() {
            UnitDataBase::ResetInstanceForTests();
            UI::neighbours().loadTexture = nullptr;
        }
    } reset;
    auto partner = std::make_shared<qoDB::UserSimpleData>();
    partner->userId = 900001;
    partner->name = "Ally";
    partner->portrait = 1001;
    engine::GameObject* go = engine::Templates::Instantiate(UIListItem_Chat_Private::kTemplate,
                                                            engine::GameObject::Create("rows")->transform());
    // The row is looked up only if the template could be made, so a failure is reported by the
    // ASSERT and does not crash the test.
    auto* row = go ? go->GetComponent<UIListItem_Chat_Private>() : nullptr;
    ASSERT_TRUE(row && row->Portrait);
    // The conversation has no lines. The portrait comes from the partner's record, so it shows
    // even then.
    row->Init(ChatChannelInfo{partner, {}, CT::PRIVATELIST, std::make_shared<ChatQueue>()});
    ASSERT_TRUE(row->Portrait->mainTexture);
    // The portrait number 1001 becomes part of the icon's name, which the loader above hands back.
    EXPECT_EQ(row->Portrait->mainTexture->name, "Icon_1001_S");
    // Called without a conversation, the row is emptied. Rows are reused, so the former partner's
    // picture must not stay behind.
    row->Init();
    EXPECT_FALSE(row->Portrait->mainTexture);
}

// Each link kind opens its own panel (and only that one) with the shared content.
TEST_F(SocialScreensTest, ALinkLineOpensThePanelOfItsContent) {
    UnitDataBase::I().InitDataTable(UnitTable());
    struct Reset {
        ~Reset() { UnitDataBase::ResetInstanceForTests(); }
    } reset;
    UIChat_Popup* p = OpenChat();
    ASSERT_TRUE(p && p->details);
    ChatDetailPanels* d = p->details.get();
    enum Panel { Unit, Spell, Item };
    // Gains, channel shares and guild shares of each content lead to the same panel. The groups
    // follow one another on one screen, so the step from unit to spell and from spell to item also
    // shows that the earlier panel closes.
    const std::pair<MT, Panel> cases[] = {
        {MT::GET_UNIT, Unit},   {MT::SHARE_UNIT_CHANNEL, Unit},   {MT::SHARE_UNIT_GUILD, Unit},
        {MT::GET_SKILL, Spell}, {MT::SHARE_SKILL_CHANNEL, Spell}, {MT::SHARE_SKILL_GUILD, Spell},
        {MT::GET_ITEM, Item},   {MT::SHARE_ITEM_CHANNEL, Item},   {MT::SHARE_ITEM_GUILD, Item}};
    for (const auto& [kind, panel] : cases) {
        // All three payloads are filled whatever the kind, so the panel has to be chosen by the
        // kind and not by which payload holds an id.
        ChatMessage m = Line(kind);
        m.info.pUnit.unitId = 1001;
        m.info.pSkill.skillId = 301;
        m.info.pItem.itemType = EUtil::ItemType::EquipItem;  // a shared item is equipment
        m.info.pItem.itemId = 4242;
        p->AddUIMessage(m);
        engine::Transform* table = p->uTable->transform();
        // The row just added is the last one. Link lines are made as clickable rows, and another
        // sort of row would give null here.
        auto* row = table->GetChild(table->childCount() - 1)->gameObject()->GetComponent<UIListItem_Chat_Click>();
        ASSERT_TRUE(row) << static_cast<int>(kind);
        // Runs the action bound to the row's own button, so the wiring from the row to the panel
        // is part of the test.
        engine::ui::EventDelegate::Execute(row->gCollider->GetComponent<engine::ui::UIButton>()->onClick);
        EXPECT_EQ(d->gChInfo->activeSelf(), panel == Unit) << static_cast<int>(kind);
        EXPECT_EQ(d->gSpellInfo->activeSelf(), panel == Spell) << static_cast<int>(kind);
        EXPECT_EQ(d->gItemInfo->activeSelf(), panel == Item) << static_cast<int>(kind);
    }
    // Each panel keeps what it showed last even after another has opened, so all three can be
    // checked once the loop is over.
    ASSERT_TRUE(d->selectUnit && d->selectItem && d->selectSpell);
    EXPECT_EQ(d->selectUnit->unitId, 1001);
    EXPECT_EQ(d->label_ChName->text(), "Dat_Unit_1001");
    // The unit's grade on both frames, its job's mark.
    const auto unitRow = UnitDataBase::GetUnitMetaData(1001);
    ASSERT_TRUE(unitRow);
    // The frames' children are named after the grade, so the expected name is put together from
    // the unit row and holds if the fixture's rarity changes.
    const std::string grade = "Rarity_" + base::EnumToString(unitRow->Rarity);
    EXPECT_EQ(ShownGrades(d->obj_ChIconRarity.get()), grade);
    EXPECT_EQ(ShownGrades(d->obj_ChOutlineRarity.get()), grade);
    EXPECT_EQ(d->spr_ChJob->spriteName(),
              UnitFormulas::GetJobTypeSpriteName(static_cast<EUtil::UnitJobType>(unitRow->JobType)));
    // An item without its equipment row has no name and shows no values.
    EXPECT_EQ(d->label_ItemName->text(), "");
    // No equipment row is loaded for 4242, and the panel says so in the log while leaving the name
    // empty.
    EXPECT_TRUE(Logged(engine::LogType::Log, "SetItemInfo equipData null equipmentId : 4242"));
    // The panels' exits, and the profile panel closes them all.
    d->OnClick_ItemExit();
    EXPECT_FALSE(d->gItemInfo->activeSelf());
    // Opens the unit panel again, so there is an open panel for the profile to close.
    d->OnClick_ChannelUnit(*d->selectUnit);
    ChatMessage other = Line(MT::CHANNEL_USER);
    p->AddUIMessage(other);
    engine::Transform* table = p->uTable->transform();
    auto* otherRow = table->GetChild(table->childCount() - 1)->gameObject()->GetComponent<UIListItem_Chat_Other>();
    ASSERT_TRUE(otherRow);
    // Pressing another player's line opens that player's panel, and the unit panel must not stay
    // open beside it.
    p->OnClick_User(otherRow);
    EXPECT_FALSE(d->gChInfo->activeSelf());
}

}  // namespace

}  // namespace social_screens_test
