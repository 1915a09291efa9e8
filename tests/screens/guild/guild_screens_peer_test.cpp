// The guild screens against the local game server (tests/peers/game/guild.js): the recommended
// guilds, a leader-name search and its page arrows, a join kept waiting, an application, a join
// into the hub, the settings of a closed guild, leaving; and the founding with its name check,
// its name's length and its price.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../lobby/SocialTestSupport.h"
#include "core/CFunc.h"
#include "data/GuildDataBase.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "net/GuildRequests.h"
#include "screens/guild/UIGuildCreation.h"
#include "screens/guild/UIGuildMainPopup.h"
#include "ui/framework/UIScrollView3.h"
#include "screens/guild/UIGuildMembers.h"
#include "screens/guild/UIGuildSearch.h"
#include "screens/guild/UIGuildSettings.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "state/GuildRecords.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILoadingPopup.h"

namespace guild_screens_peer_test {

namespace {

using engine::ui::UILabel;

class GuildScreensPeerTest : public SocialPeerTest {
protected:
    void SetUp() override {
        SocialPeerTest::SetUp();
        std::ifstream in(std::filesystem::path(TOV_PEERS_DIR) / "fixtures/tables/guild.json");
        std::stringstream text;
        text << in.rdbuf();
        GuildDataBase::I().InitDataTable(SocketJSONObject::Create(text.str()));
        GuildRequests::ResetForTests();
    }
    void TearDown() override {
        GuildDataBase::ResetInstanceForTests();
        SocialPeerTest::TearDown();
    }

    UIGuildsearchMainPopup* Search() {
        EXPECT_TRUE(PumpUntil([] { return UIGuildsearchMainPopup::GetActive(); })) << "the search screen did not open";
        return UIGuildsearchMainPopup::GetInst();
    }
    static std::vector<int> Ids(const UIGuildsearchMainPopup& p) {
        std::vector<int> out;
        for (const auto& r : p.Rows()) out.push_back(r.get() && r->gBase ? r->gBase->id : -1);
        return out;
    }
    static UIListItem_GuildList* Row(UIGuildsearchMainPopup& p, int id) {
        for (const auto& r : p.Rows())
            if (r.get() && r->gBase && r->gBase->id == id) return r.get();
        return nullptr;
    }
    // Presses a row's join button and the card's apply button.
    void Apply(UIGuildsearchMainPopup& p, int id) {
        UIListItem_GuildList* row = Row(p, id);
        ASSERT_TRUE(row);
        ASSERT_TRUE(engine::ui::UIDriver::Click(row->Btn_Ok.get()));
        ASSERT_TRUE(PumpUntil([] { return UIGuildJoinPopup::GetActive(); }));
        ASSERT_TRUE(engine::ui::UIDriver::Click(UIGuildJoinPopup::GetInst()->bJoin.get()));
    }
    // The text of the message box shown since the last one was closed.
    std::string Box() {
        PumpUntil([&] { return !popups.empty(); });
        return popups.empty() ? std::string() : popups.back().desc;
    }
    void CloseBox() { popups.clear(); }
    int Guild(const std::string& what) {
        int n = 0;
        for (const auto& e : servers->Events()) n += e.ev == "guild" && e.Text("what") == what ? 1 : 0;
        return n;
    }
};

TEST_F(GuildScreensPeerTest, FindingWaitingApplyingJoiningAndLeaving) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    GuildRequests::SendGuildRecommend(*manager, EUtil::UserContents::NoContents);
    UIGuildsearchMainPopup* p = Search();
    ASSERT_TRUE(p);
    ASSERT_TRUE(PumpUntil([&] { return Ids(*p) == std::vector<int>{301, 302, 303}; }));
    // A name with mark-up shows as typed; a fair-arena condition is the word alone, a level of 0 reads 1.
    EXPECT_EQ(Row(*p, 301)->uLabelGuildName->text(), UILabel::EscapeSymbols("Dawn [b]Riders[/b]"));
    EXPECT_EQ(Row(*p, 303)->uLabelCondition->text(), qoLocalization::Get("Txt_Fairarena"));
    EXPECT_EQ(Row(*p, 301)->uLabelCondition->text(), qoLocalization::Get("Txt_Level") + " 1");
    EXPECT_EQ(Row(*p, 301)->uLabelNum->text(), "4/15");
    EXPECT_FALSE(p->rightBtn->activeSelf());
    EXPECT_FALSE(p->uLabelpageNum->gameObject()->activeSelf()) << "no page number without a search's arrows";

    // A leader-name search: its right arrow asks for the next page of the same kind; an empty page
    // keeps the rows and steps the page back.
    p->OnClick_SearchGuild();
    ASSERT_EQ(toasts.back(), qoLocalization::Get("Text_Guild_Input_SerchWord"));
    p->FindType(UIGuildsearchMainPopup::FindOption::MasterName);
    p->uGuildName->set_value("a");
    p->OnClick_SearchGuild();
    ASSERT_TRUE(PumpUntil([&] { return p->rightBtn->activeSelf(); }));
    EXPECT_FALSE(p->leftBtn->activeSelf());
    EXPECT_TRUE(p->uLabelpageNum->gameObject()->activeSelf()) << "the page number shows with its arrows";
    EXPECT_EQ(p->uLabelpageNum->text(), "1");
    EXPECT_EQ(Ids(*p), (std::vector<int>{301, 302, 304}));
    const size_t before = toasts.size();
    p->OnClick_RightSearchGuild();
    ASSERT_TRUE(PumpUntil([&] { return toasts.size() > before; }));
    EXPECT_EQ(toasts.back(), qoLocalization::Get("Text_Guild_Notfind"));
    EXPECT_EQ(p->nPage, 0);
    EXPECT_EQ(Ids(*p), (std::vector<int>{301, 302, 304}));
    bool pagedByLeader = false;
    for (const auto& e : servers->Events())
        pagedByLeader |= e.ev == "guild" && e.Text("what") == "searchByMasterName" && e.json->GetFieldInt("page", -1) == 1;
    EXPECT_TRUE(pagedByLeader) << "the arrow repeated the guild-name search";

    // Back to the recommendations; the guild left a while ago makes the player wait, the list stays.
    p->OnClick_ChangeSearchGuild();
    ASSERT_TRUE(PumpUntil([&] { return Ids(*p) == std::vector<int>{301, 302, 303}; }));
    ASSERT_NO_FATAL_FAILURE(Apply(*p, 303));
    EXPECT_EQ(Box(), qoLocalization::Format("Txt_Guild_Join_Timeremain_minute", "05"));
    CloseBox();
    EXPECT_TRUE(UIGuildsearchMainPopup::GetActive());
    EXPECT_FALSE(UILoadingPopup::GetActive());

    // An application waits for the leader: the row says so and refuses a second one.
    ASSERT_NO_FATAL_FAILURE(Apply(*p, 302));
    EXPECT_EQ(Box(), qoLocalization::Get("Text_Guild_Join_Sign_Success"));
    CloseBox();
    EXPECT_EQ(Row(*p, 302)->uLabelOk->text(), qoLocalization::Get("Txt_Guild_Join_Apply_Already"));
    p->OnClick_GuildJoin(Row(*p, 302));
    EXPECT_EQ(toasts.back(), qoLocalization::Get("Txt_Already_Guild_Application"));
    EXPECT_FALSE(UIGuildJoinPopup::GetActive());
    EXPECT_EQ(Guild("apply"), 1);

    // A guild that takes everyone: the hub opens on its members, the search screen closes.
    ASSERT_NO_FATAL_FAILURE(Apply(*p, 301));
    ASSERT_TRUE(PumpUntil([] { return UIGuildMainPopup::GetActive() && !UIGuildsearchMainPopup::GetActive(); }));
    EXPECT_EQ(t->Userinfo->guildId, 301);
    EXPECT_EQ(t->MyGuildMemberType, EUtil::GuildMemberType::MEMBER);
    UIGuildMainPopup* hub = UIGuildMainPopup::GetInst();
    ASSERT_TRUE(PumpUntil([&] { return hub->uGuildNum.get() && !hub->uGuildNum->text().empty(); }));
    EXPECT_EQ(hub->uGuildNum->text(), "[7B4F30]5/15[-]");
    // The brown count keeps a light edge on its grey plate, where it reads.
    EXPECT_EQ(hub->uGuildNum->effectStyle, engine::ui::UILabel::Effect::Outline);
    EXPECT_GT(std::min({hub->uGuildNum->effectColor.r, hub->uGuildNum->effectColor.g, hub->uGuildNum->effectColor.b}), 0.8f);
    // Over the level's cap the count shows in red.
    t->MyGuild->gBase->memberNum = 16;
    hub->InitSetting();
    EXPECT_EQ(hub->uGuildNum->text(), "[D73400]16[-][7B4F30]/15[-]");
    t->MyGuild->gBase->memberNum = 5;
    hub->uUserName->set_value("D");  // the hub's filter ignores case
    hub->OnClick_Toogle(engine::GameObject::Create("Btn_Member"));
    ASSERT_EQ(hub->tempMemberList.size(), 1u);
    EXPECT_EQ(hub->tempMemberList[0]->name, "Di");
    // The member list recycles a small pool of rows, each naming the member at its index.
    UIScrollView3* list = hub->guildMemeberList.get();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->totalSize, 1);
    const auto members = t->MyGuild->guildmemlist;
    for (int64_t i = 0; i < 40; ++i) {
        auto extra = std::make_shared<qoDB::GuildMember>(*members.front());
        extra->userId = 990000 + i;
        extra->name = "Extra" + std::to_string(i);
        t->MyGuild->guildmemlist.push_back(extra);
    }
    hub->uUserName->set_value("");
    hub->InitMemeberSetting();
    Frame();
    ASSERT_EQ(list->totalSize, static_cast<int32_t>(hub->tempMemberList.size()));
    EXPECT_EQ(hub->tempMemberList.size(), members.size() + 40);
    EXPECT_LT(list->items.size(), 20u);
    int32_t bound = 0;
    for (const auto& ref : list->items) {
        UIScrollView3Item* item = ref.get();
        if (!item || !item->gameObject()->activeSelf()) continue;
        ASSERT_LT(static_cast<size_t>(item->Index), hub->tempMemberList.size());
        EXPECT_EQ(item->gameObject()->name(), "Member_" + std::to_string(hub->tempMemberList[static_cast<size_t>(item->Index)]->userId));
        // The attendance word's red or green keeps a dark edge on the row's dark ground.
        auto* row = item->gameObject()->GetComponentInChildren<UIListItem_GuildmemberMain>();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Attendance->effectStyle, engine::ui::UILabel::Effect::Outline);
        ++bound;
    }
    EXPECT_GT(bound, 0);
    t->MyGuild->guildmemlist = members;

    // A closed guild's settings applied without a new choice keep it closed; the value is the guild's.
    CloseBox();
    t->MyGuild->gBase->joinMethod = EUtil::GuildJoinType::GUILD_UNABLE_TO_JOIN;
    t->MyGuild->gBase->joinRestrictionValue = 30;
    t->MyGuildMemberType = EUtil::GuildMemberType::LEADER;
    UIGuildSettingPopup::SetActive(true);
    ASSERT_TRUE(PumpUntil([] { return UIGuildSettingPopup::GetActive(); }));
    UIGuildSettingPopup* settings = UIGuildSettingPopup::GetInst();
    Frame();
    EXPECT_TRUE(settings->gMaster->activeSelf());
    EXPECT_EQ(settings->uMaterJoinType->text(), qoLocalization::Get("Txt_Guild_Join_Unable"));
    EXPECT_EQ(settings->uMasterLimitLevel->text(), "30");
    EXPECT_EQ(settings->uMasterOutLabel->text(), qoLocalization::Get("Txt_Guild_Withdrawal"));
    // Dissolving is the leader's button and only says it is not offered: no request goes out.
    {
        const size_t shown = toasts.size();
        const int before = static_cast<int>(servers->Events().size());
        engine::GameObject* breakup = CFunc::FindDeepChild(settings->gMaster_btn.get(), "Btn_Breakup");
        ASSERT_TRUE(breakup);
        ASSERT_TRUE(engine::ui::UIDriver::Click(breakup));
        ASSERT_EQ(toasts.size(), shown + 1);
        EXPECT_EQ(toasts.back(), "");  // the toast puts in its default text
        Frame();
        EXPECT_EQ(static_cast<int>(servers->Events().size()), before);
    }
    settings->OnYesApply();
    ASSERT_TRUE(PumpUntil([&] { return Guild("settingChange") == 1; }));
    for (const auto& e : servers->Events())
        if (e.ev == "guild" && e.Text("what") == "settingChange") {
            EXPECT_EQ(e.json->GetFieldInt("joinMethod", -1), 2);
            EXPECT_EQ(e.json->GetFieldInt("joinRestrictionValue", -1), 30);
        }
    CloseBox();

    // The value arrows step by the kind's step within its range; the arena kinds keep a value of
    // their own beside the level's.
    using GMT = EUtil::GuildMemberType;
    settings->InitSetting();
    // A closed guild's method checks neither choice; a choice checks itself and closes the list.
    auto checked = [](const engine::Ref<engine::GameObject>& choice) {
        return choice->transform()->Find("Check")->gameObject()->activeSelf();
    };
    EXPECT_FALSE(checked(settings->uMasterJoinTypeFree));
    EXPECT_FALSE(checked(settings->uMasterJoinTypeNotFree));
    settings->OnClick_JoinTypeOpen();
    settings->OnClick_GuildJoinType(settings->uMasterJoinTypeNotFree.get());
    EXPECT_EQ(settings->jType, EUtil::GuildJoinType::GUILD_LEADER_AGREEMENT);
    EXPECT_TRUE(checked(settings->uMasterJoinTypeNotFree));
    EXPECT_FALSE(checked(settings->uMasterJoinTypeFree));
    EXPECT_FALSE(settings->uMasterJoinType->activeSelf());
    EXPECT_EQ(settings->uMaterJoinType->text(), qoLocalization::Get("Text_Guild_Join_Sign"));
    settings->OnClick_Right();
    EXPECT_EQ(settings->uMasterLimitLevel->text(), "35");
    settings->OnClick_LimitOpen();
    settings->OnClick_LimitType(CFunc::FindDeepChild(settings->LimitToggle.get(), "Toggle01_01"));
    EXPECT_FALSE(settings->LimitToggle->activeSelf());
    EXPECT_EQ(settings->limitType, EUtil::GuildJoinRestriction::Coliseum);
    EXPECT_EQ(settings->uLimitTp->text(), qoLocalization::Get("Txt_Colosseum"));
    EXPECT_EQ(settings->uMasterLimitLevel->text(), "0");
    for (int i = 0; i < 21; ++i) settings->OnClick_Right();
    EXPECT_EQ(settings->uMasterLimitLevel->text(), CFunc::T(2000));
    settings->OnClick_Left();
    EXPECT_EQ(settings->nLimitValueEtc, 1900);
    EXPECT_EQ(settings->nLimitValue, 35);
    // A vice leader edits as the leader does, a member only reads; a guild of one dissolves.
    for (const auto& [type, master] : {std::pair{GMT::VICE_LEADER, true}, std::pair{GMT::MEMBER, false}}) {
        t->MyGuildMemberType = type;
        settings->InitSetting();
        EXPECT_EQ(settings->gMaster->activeSelf(), master) << static_cast<int>(type);
        EXPECT_EQ(settings->gMaster_btn->activeSelf(), master) << static_cast<int>(type);
        EXPECT_EQ(settings->gMember->activeSelf(), !master) << static_cast<int>(type);
        EXPECT_EQ(settings->uEdit0->activeSelf(), master) << static_cast<int>(type);
    }
    EXPECT_EQ(settings->uMemberLemitLevel->text(), "30");
    EXPECT_EQ(settings->uMemberJoinType->text(), qoLocalization::Get("Txt_Guild_Join_Unable"));
    const int32_t memberCount = t->MyGuild->gBase->memberNum;
    t->MyGuild->gBase->memberNum = 1;
    settings->InitSetting();
    EXPECT_EQ(settings->uMasterOutLabel->text(), qoLocalization::Get("Txt_Guild_Dissolution"));
    t->MyGuild->gBase->memberNum = memberCount;
    t->MyGuildMemberType = GMT::LEADER;
    settings->InitSetting();

    // The mark: it opens on the pages of its numbers; a change costs gold, an unchanged one asks nothing.
    UIGuildMarkPopup::SetActive(true, false, 62, 37);
    ASSERT_TRUE(PumpUntil([] { return UIGuildMarkPopup::GetActive(); }));
    UIGuildMarkPopup* mark = UIGuildMarkPopup::GetInst();
    Frame();
    EXPECT_EQ(mark->nIconCategory, 6);
    EXPECT_EQ(mark->nBGCategory, 3);
    EXPECT_FALSE(mark->gMarkRightBtn->activeSelf());
    mark->OnClick_IconRight();
    EXPECT_EQ(mark->nIconCategory, 6);
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 999, 0);
    mark->OnClick_Save();
    EXPECT_TRUE(UIStoreGoPopup::GetActive());
    UIStoreGoPopup::SetActive(false);
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 1000, 0);
    mark->OnClick_Save();
    EXPECT_EQ(Box(), qoLocalization::Get("Text_Guild_Setting_Change_None"));
    CloseBox();
    mark->nSelectIcon = 4;
    mark->OnClick_Save();
    EXPECT_EQ(Box(), qoLocalization::Get("Text_Guild_Mark_Change_Success"));
    CloseBox();
    EXPECT_EQ(t->MyGuild->gBase->markIcon, 4);
    EXPECT_EQ(t->MyGuild->gBase->markBackground, 37);
    PumpUntil([] { return !UIGuildMarkPopup::GetActive(); });
    EXPECT_FALSE(UIGuildMarkPopup::GetActive());

    // Leaving closes the guild screens and brings back the recommendations.
    settings->OnYes();
    ASSERT_TRUE(PumpUntil([] { return UIGuildsearchMainPopup::GetActive() && !UIGuildMainPopup::GetActive(); }));
    EXPECT_FALSE(UIGuildSettingPopup::GetActive());
    EXPECT_EQ(t->Userinfo->guildId, 0);
    EXPECT_FALSE(t->MyGuild);
    EXPECT_EQ(Reports("refused", 0), 0);
}

TEST_F(GuildScreensPeerTest, FoundingChecksTheNameAgainAfterAnEditAndCostsItsPrice) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    UIGuildcreationPopup::SetActive(true);
    ASSERT_TRUE(PumpUntil([] { return UIGuildcreationPopup::GetActive(); }));
    UIGuildcreationPopup* c = UIGuildcreationPopup::GetInst();
    Frame();
    c->createGold = 1000;
    c->uGuildName->set_value("Closed Keep");
    c->OnClick_NameCheck();
    EXPECT_EQ(Box(), qoLocalization::Get("Text_Guild_Name_Checkoverlap_error"));
    EXPECT_EQ(c->uGuildName->value(), "");
    CloseBox();
    c->uGuildName->set_value("Sunrise");
    c->OnClick_NameCheck();
    ASSERT_TRUE(PumpUntil([&] { return c->isNameCheck; }));
    CloseBox();
    // An edited name is no longer the checked one.
    c->uGuildName->set_value("Sunrise2");
    EXPECT_FALSE(c->isNameCheck);
    c->OnClick_CreateGuild();
    EXPECT_EQ(Box(), qoLocalization::Get("Text_Guild_Name_Checkoverlap"));
    CloseBox();
    c->uGuildName->set_value("Sunrise");
    c->OnClick_NameCheck();
    ASSERT_TRUE(PumpUntil([&] { return c->isNameCheck; }));
    CloseBox();

    // One gold short opens the way to the shop and sends nothing; the price itself founds.
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 999, 0);
    c->OnClick_CreateGuild();
    EXPECT_TRUE(UIStoreGoPopup::GetActive());
    UIStoreGoPopup::SetActive(false);
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 1000, 0);
    c->OnClick_CreateGuild();
    // The server founds nothing under a name taken meanwhile: its message shows, the screen stays.
    EXPECT_EQ(Box(), RefusalText("1171"));
    EXPECT_EQ(Reports("refused", 1), 1);
    CloseBox();
    EXPECT_TRUE(UIGuildcreationPopup::GetActive());
    EXPECT_EQ(t->Userinfo->guildId, 0);
}

// A guild name takes 1 to 12 characters, counted in UTF-16 code units: the screen says so before
// anything is sent, and the servers refuse an empty or longer name with a code that has words.
TEST_F(GuildScreensPeerTest, AGuildNameLongerThanTwelveCharactersIsRefusedInWords) {
    ASSERT_NO_FATAL_FAILURE(LoadTableTexts());
    const std::string tooLong = qoLocalization::Get("Txt_Guild_Name_Length");
    EXPECT_EQ(tooLong, "A guild name takes 1 to 12 characters.");
    EXPECT_EQ(qoLocalization::Get("1173"), tooLong);

    ASSERT_NO_FATAL_FAILURE(Connect());
    UIGuildcreationPopup::SetActive(true);
    ASSERT_TRUE(PumpUntil([] { return UIGuildcreationPopup::GetActive(); }));
    UIGuildcreationPopup* c = UIGuildcreationPopup::GetInst();
    Frame();
    const struct {
        std::string name;
        bool sent;
    } cases[] = {
        {"Twelve Chars", true},
        {"Thirteen Char", false},
        {"가나다라마바사아자차카타", true},       // 12 units, 36 bytes
        {"😀😀😀😀😀😀😀", false},                 // 7 characters, 14 units
    };
    int checks = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        CloseBox();
        c->uGuildName->set_value(k.name);
        c->OnClick_NameCheck();
        if (k.sent) {
            ++checks;
            EXPECT_EQ(Box(), qoLocalization::Get("Text_Guild_Name_Check"));
            EXPECT_TRUE(PumpUntil([&] { return Guild("nameCheck") == checks; }));
        } else {
            EXPECT_EQ(Box(), tooLong);
            PumpUntil([] { return false; }, std::chrono::milliseconds(200));
            EXPECT_EQ(Guild("nameCheck"), checks);
        }
    }

    // The servers keep the same limit whatever a client sends.
    const std::string thirteen(13, 'n');
    for (const std::string& name : {std::string(), thirteen}) {
        SCOPED_TRACE(name.size());
        CloseBox();
        GuildRequests::SendGuildNameCheck(*manager, name);
        EXPECT_EQ(Box(), tooLong);
        CloseBox();
        GuildRequests::SendGuildCreate(*manager, name, 1, 1, EUtil::GuildJoinType::FREE,
                                       EUtil::GuildJoinRestriction::Level, 0, "", "");
        EXPECT_EQ(Box(), tooLong);
    }
    EXPECT_EQ(Guild("create"), 0);
    EXPECT_EQ(t->Userinfo->guildId, 0);
}

TEST_F(GuildScreensPeerTest, TheLeaderExpelsAMemberAndInvitesAFoundPlayer) {
    // The servers' master of a guild with members: they refuse a rank change or an expulsion
    // from anyone else.
    ASSERT_NO_FATAL_FAILURE(Connect("guild-leader"));
    manager->SendChatJoin(false);
    t->Userinfo->guildId = 305;  // as that account's login names it (the fixture does not log in)
    GuildRequests::SendGuildInfo(*manager, 305, true, false, EUtil::UserContents::NoContents);
    ASSERT_TRUE(PumpUntil([] { return UIGuildMainPopup::GetActive(); }));
    CloseBox();
    ASSERT_EQ(t->MyGuildMemberType, EUtil::GuildMemberType::LEADER);

    UIGuildMemberSettingCorrectPopup::SetActive(true, EUtil::GuildMemberType::LEADER);
    ASSERT_TRUE(PumpUntil([] { return UIGuildMemberSettingCorrectPopup::GetActive(); }));
    UIGuildMemberSettingCorrectPopup* list = UIGuildMemberSettingCorrectPopup::GetInst();
    ASSERT_TRUE(PumpUntil([&] { return list->Rows().size() == 5; })) << list->Rows().size();
    UIListItem_Guildmember_Correct* bo = nullptr;
    for (const auto& r : list->Rows()) {
        // The own row never offers the change; every other row does to the leader.
        EXPECT_EQ(r->ChangeBtn->activeSelf(), r->UserId != kUser) << r->UserId;
        if (r->UserId == 900902) bo = r;
    }
    ASSERT_TRUE(bo);
    // One rank for the chosen row: the rank it has only says so; another is asked, then sent.
    list->ug = engine::Ref<UIListItem_Guildmember_Correct>(bo);
    ASSERT_TRUE(bo->gm);
    bo->gm->type = EUtil::GuildMemberType::MEMBER;
    list->OnClick_Member();
    EXPECT_EQ(Box(), qoLocalization::Get("Txt_Guild_Type_Same"));
    CloseBox();
    EXPECT_EQ(Guild("memberTypeChange"), 0);
    list->OnClick_viceLeader();
    const std::string asked = Box();
    EXPECT_EQ(asked, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guild_Appoint_SubMaster_Question"),
                                                  bo->Level->text(), bo->userName->text()));
    ASSERT_TRUE(popups.back().ok);
    popups.back().ok();
    CloseBox();
    ASSERT_TRUE(PumpUntil([&] { return Guild("memberTypeChange") == 1; }));
    for (const auto& e : servers->Events())
        if (e.ev == "guild" && e.Text("what") == "memberTypeChange") {
            EXPECT_EQ(e.json->GetFieldInt("type", -1), 1);
        }
    Frame();
    CloseBox();
    // The reply may have rebuilt the list: the row is found again.
    bo = nullptr;
    for (const auto& r : list->Rows())
        if (r->UserId == 900902) bo = r;
    ASSERT_TRUE(bo);
    list->OnClick_Change(bo);
    ASSERT_TRUE(UICommon3Popup::GetActive());
    UICommon3Popup::GetInst()->callback_No();  // "deport"
    ASSERT_FALSE(Box().empty());
    ASSERT_TRUE(popups.back().ok);
    popups.back().ok();
    CloseBox();
    ASSERT_TRUE(PumpUntil([&] { return list->Rows().size() == 4; })) << "the list was not rebuilt";
    EXPECT_EQ(t->MyGuild->gBase->memberNum, 4);

    // Invitations: the found player is invited once and moves to the invitations.
    GuildRequests::SendGuildInviteList(*manager);
    ASSERT_TRUE(PumpUntil([] { return UIGuildMemberSettingInvitePopup::GetActive(); }));
    UIGuildMemberSettingInvitePopup* invite = UIGuildMemberSettingInvitePopup::GetInst();
    invite->uInput->set_value("Eve");
    invite->OnClick_Search();
    ASSERT_TRUE(PumpUntil([&] { return invite->searchguildwaitmemlist.size() == 1; }));
    auto* row = invite->uGrid->transform()->Find("User_900701")->gameObject()->GetComponent<UIListItem_Guildmember_Invite>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->InviteBtn->activeSelf());
    EXPECT_EQ(row->Status->text(), qoLocalization::Get("Txt_Guild_Invite_possible"));
    // A full guild invites nobody.
    t->MyGuild->gBase->memberNum = 15;
    invite->OnClick_Invate(row);
    EXPECT_EQ(toasts.back(), qoLocalization::Get("Txt_Guild_Limit_Excess"));
    t->MyGuild->gBase->memberNum = 4;
    invite->OnClick_Invate(row);
    ASSERT_TRUE(PumpUntil([&] { return t->GuildInviteList.size() == 1; }));
    EXPECT_TRUE(invite->searchguildwaitmemlist.empty());
    EXPECT_EQ(t->GuildInviteList[0]->Type, EUtil::UserFindType::Invate);
    EXPECT_EQ(toasts.back(), qoLocalization::Get("Txt_Guild_Invite") + qoLocalization::Get("Txt_Complete"));
    EXPECT_EQ(Reports("guildInvite", 1), 1);
    EXPECT_EQ(Reports("refused", 0), 0);
}

}  // namespace

}  // namespace guild_screens_peer_test
