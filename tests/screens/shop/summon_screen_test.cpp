// The summon screen: the banners and their rows, the cost a pull takes and the questions before
// it, the mileage a pull earns, the premium point gauge, and the presentation's end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "core/CFunc.h"
#include "data/ItemTables.h"
#include "data/SkillDataBase.h"
#include "data/qoLocalization.h"
#include "screens/shop/summon/UIGacha.h"
#include "screens/shop/summon/UIPremiumRewardlPopup.h"
#include "screens/shop/summon/UISummonPopup.h"
#include "net/EconomyRequests.h"
#include "net/SocketRequests.h"
#include "state/EventManager.h"
#include "state/ItemInfo.h"
#include "state/SummonRecords.h"
#include "tutorial/TargetChecks.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "data/DungeonDataBase.h"
#include "data/UserDataBase.h"
#include "ui/widgets/ContentLocks.h"
#include <tuple>
#include <algorithm>

namespace summon_screen_test {

namespace {

using GT = EUtil::GACHA_PRODUCT_TYPE;
constexpr int32_t kTicket = 1000001;

// A banner of the summon list: one product whose single pull costs price1 of currency 2 (gems)
// or one ticket, and whose ten-pull costs price2 gems or ten tickets.
std::string Banner(int sort, int type, int price1, int price2, const std::string& extra = "") {
    return R"({"sort":)" + std::to_string(sort) + R"(,"type":)" + std::to_string(type) +
           R"(,"endTime":"2099-12-31T00:00:00",)" + extra + R"("products":[{"id":)" + std::to_string(10 + sort) +
           R"(,"type":1,"title":"Txt_B)" + std::to_string(sort) + R"(","currencytype1":2,"price1":)" +
           std::to_string(price1) + R"(,"itemType1":1000001,"itemPrice1":1,"currencytype2":2,"price2":)" +
           std::to_string(price2) + R"(,"itemType2":1000001,"itemPrice2":10}]})";
}

// A spell-symbol banner of two symbols, each pulled with its own ticket (1000001, 1000002).
constexpr const char* kSymbolBanner = R"({"sort":1,"type":4,"endTime":"2099-12-31T00:00:00","products":[
  {"id":41,"type":4,"title":"Txt_S1","currencytype1":2,"price1":300,"itemType1":1000001,"itemPrice1":1,
   "currencytype2":2,"price2":3000,"itemType2":1000001,"itemPrice2":10},
  {"id":42,"type":4,"title":"Txt_S2","currencytype1":2,"price1":300,"itemType1":1000002,"itemPrice1":1,
   "currencytype2":2,"price2":3000,"itemType2":1000002,"itemPrice2":10}]})";

class SummonScreenTest : public ShopTest {
protected:
    void TearDown() override {
        UIGacha::SetActive(false);
        UIPremiumRewardlPopup::SetActive(false);
        UICommon4Popup::SetActive(false);
        UISummonPopup::SetActive(false);
        Frame();
        ShopTest::TearDown();
    }
    UISummonPopup* Open(const std::string& banners) {
        UISummonPopup::SetActive(true, SocketJSONObject::Create(R"({"products":[)" + banners + "]}"), -1);
        Frame();
        return UISummonPopup::GetInst();
    }
    void Tickets(int32_t n) {
        if (!t->ItemInfos) t->ItemInfos.emplace();
        t->ItemInfos->clear();
        t->ItemInfos->push_back(qoDB::ItemInfo::GetItemInfo(SocketJSONObject::Create(
            R"({"itemType":10,"itemId":1000001,"freeAmount":)" + std::to_string(n) + R"(,"paidAmount":0})")));
    }
    // The cost types of the pulls sent so far.
    std::vector<int32_t> Pulls() const {
        std::vector<int32_t> out;
        for (const auto& e : manager->savedEmits)
            if (e.ev == "gacha:getsummon" && e.data) out.push_back(e.data->GetFieldInt("costType", 0));
        return out;
    }
};

TEST_F(SummonScreenTest, BannersAreSortedAndTheFirstIsChosenWithItsCosts) {
    UISummonPopup* p = Open(Banner(2, 1, 300, 3000) + "," + Banner(1, 0, 100, 1000));
    ASSERT_TRUE(p && p->selectInfo);
    ASSERT_EQ(p->Gachas.size(), 2u);
    EXPECT_EQ(p->Gachas[0]->sort, 1);
    EXPECT_EQ(p->selectInfo, p->Gachas[0]);
    EXPECT_EQ(p->_banneritems.size(), 1u);  // the event banner
    EXPECT_EQ(p->_nitems.size(), 1u);
    UISummon_NormalTypeCom* n = p->normalTypeUI.get();
    EXPECT_EQ(n->label_Price1->text(), "100");
    EXPECT_EQ(n->label_Price2->text(), "1,000");
    // A special-knight banner is listed only to a holder of its ticket.
    UISummonPopup::SetActive(false);
    Frame();
    EXPECT_EQ(Open(Banner(1, 7, 0, 0))->Gachas.size(), 1u);
    EXPECT_TRUE(UISummonPopup::GetInst()->_nitems.empty());
}

// Before the spell summon's last unlock step a spell banner wears its lock and a tap keeps the
// banner chosen before, with the lock's message; a world whose tables hold no such step keeps it open.
TEST_F(SummonScreenTest, ASpellBannerBeforeTheSpellSummonOpensIsMarkedAndKeepsTheChoice) {
    UserContentsOpenData ahead;
    ahead.Contents = EUtil::UserContents::SpellGacha;
    ahead.StageID = 99999999;
    for (const bool locked : {true, false}) {
        UserDataBase::I().ReplaceRowsForTests(locked ? std::vector<UserContentsOpenData>{ahead} : std::vector<UserContentsOpenData>{});
        UISummonPopup* p = Open(Banner(1, 1, 300, 3000) + "," + Banner(2, 2, 300, 3000));
        ASSERT_TRUE(p && p->selectInfo);
        ASSERT_EQ(p->_nitems.size(), 2u);
        UIListItem_Summon* spell = p->_nitems[1].get();
        ASSERT_EQ(spell->_data->type, GT::SPELL);
        EXPECT_EQ(spell->gLock->activeSelf(), locked);
        p->SelectItem_OnClick(spell);
        Frame();
        EXPECT_EQ(p->selectInfo->type, locked ? GT::KNIGHT : GT::SPELL);
        EXPECT_EQ(UIContentsLock::GetActive(), locked);
        UIContentsLock::SetActive(false);
        UISummonPopup::SetActive(false);
        Frame();
    }
}

// A normal row shows its kind's icons, its title twice (over its shadow) and its small picture; a
// banner row its picture.
TEST_F(SummonScreenTest, TheRowsShowTheirPicturesAndKindIcons) {
    UISummonPopup* p = Open(Banner(2, 1, 300, 3000, R"("s_imgurl":"Banner_Knight_S",)") + "," +
                            Banner(1, 0, 100, 1000, R"("s_imgurl":"Banner_Gold_S",)"));
    ASSERT_EQ(p->_nitems.size(), 1u);
    ASSERT_EQ(p->_banneritems.size(), 1u);
    UIListItem_Summon* knight = p->_nitems[0].get();
    EXPECT_TRUE(dynamic_cast<UIListItem_Summon_Normal*>(knight));
    EXPECT_TRUE(dynamic_cast<UIListItem_Summon_Banner*>(p->_banneritems[0].get()));
    EXPECT_EQ(knight->uIcon->spriteName(), "Icon_Menu_Helmet");
    EXPECT_EQ(knight->uIcon2->spriteName(), "Icon_Menu_Helmet");
    EXPECT_EQ(knight->uTitleback->text(), knight->uTitle->text());
    const auto picture = UI::LoadTexture("banner", "Banner_Knight_S" + CFunc::GetBannerLangName());
    EXPECT_EQ(knight->uTex->mainTexture, picture);
    EXPECT_EQ(knight->uBgTex->mainTexture, picture);
    EXPECT_EQ(p->_banneritems[0]->s_img->mainTexture,
              UI::LoadTexture("banner", "Banner_Gold_S" + CFunc::GetBannerLangName()));
}

TEST_F(SummonScreenTest, TheRedDotNeedsTenTicketsAndABannerEndingSoonShowsAMinute) {
    for (const auto& [held, dot] : {std::pair{9, false}, std::pair{10, true}}) {
        Tickets(held);
        UISummonPopup* p = Open(Banner(1, 1, 300, 3000));
        ASSERT_EQ(p->_nitems.size(), 1u);
        EXPECT_EQ(p->_nitems[0]->Reddot->activeSelf(), dot) << held;
        UISummonPopup::SetActive(false);
        Frame();
    }
    qoDB::Gacha soon(*SocketJSONObject::Create(R"({"type":0,"endTime":"2000-01-01T00:00:00","products":[]})"));
    EXPECT_EQ(UIListItem_Summon::RemainText(soon), CFunc::TimeString_RemainTime(CFunc::Now().AddMinutes(1)));
    qoDB::Gacha forever(*SocketJSONObject::Create(R"({"type":0,"endTime":"2099-06-01T00:00:00","products":[]})"));
    EXPECT_EQ(UIListItem_Summon::RemainText(forever), "");
}

TEST_F(SummonScreenTest, APullTakesATicketWhenOneIsHeldElseAsksOnceADayOrSendsToTheShop) {
    // One ticket held: the single pull takes it, no question.
    Tickets(1);
    UISummonPopup* p = Open(Banner(1, 1, 300, 3000));
    p->normalTypeUI->OnClick_OneSummon();
    EXPECT_FALSE(UICommon4Popup::GetActive());
    EXPECT_EQ(Pulls(), std::vector<int32_t>{3});

    // No ticket, enough gems: the day's question with the price and the count; "yes" with its
    // check mark sends the gem pull, and the next pull today asks nothing.
    Tickets(0);
    TextStore::EnsureLoaded();
    TextStore::Install({{"Txt_Alret_Gacha_Confirm",
                         std::vector<std::string>(TextStore::TableLanguages().size(), "{0} gems for {1}?")}});
    manager->savedEmits.clear();
    p->normalTypeUI->OnClick_OneSummon();
    ASSERT_TRUE(UICommon4Popup::GetActive());
    UICommon4Popup* q = UICommon4Popup::GetInst();
    EXPECT_NE(q->popupDesc.find("300 gems for 1?"), std::string::npos) << q->popupDesc;
    q->toggleCheck->set_value(true);
    q->OnClick_Yes();
    Frame();
    p->normalTypeUI->OnClick_OneSummon();
    EXPECT_FALSE(UICommon4Popup::GetActive());
    EXPECT_EQ(Pulls(), (std::vector<int32_t>{1, 1}));

    // 2999 gems for a 3000-gem ten-pull: the cash shop question, nothing sent.
    SetCurrency(EUtil::CurrencyType::Gem, 2999);
    manager->savedEmits.clear();
    p->normalTypeUI->OnClick_TenSummon();
    EXPECT_NE(MessageText().find("Txt_Gem_Insufficient_CashShop_Move"), std::string::npos) << MessageText();
    EXPECT_TRUE(Pulls().empty());
    UICommonPopup::SetActive(false);

    // The server refuses a pull for lack of goods: its question shows and the screen stays.
    SetCurrency(EUtil::CurrencyType::Gem, 5000);
    p->normalTypeUI->OnClick_TenSummon();
    ASSERT_EQ(Pulls(), std::vector<int32_t>{2});
    Recv("gacha:getsummon", R"({"res":3,"data":{"msg":"Insufficient goods"}})");
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().desc, qoLocalization::Get("Err_Popup_Goods_NotEnough"));
    EXPECT_TRUE(UISummonPopup::GetActive());
    EXPECT_FALSE(UIGacha::IsInst());
    TextStore::ResetForTests();
}

TEST_F(SummonScreenTest, TheGemQuestionsNotTodayIsPerPlayer) {
    int64_t account = 1;
    CFunc::PlayerObjectIDSource = [&account] { return account; };
    const std::string first = UISummon_NormalTypeCom::GemAskKey();
    account = 2;
    EXPECT_NE(UISummon_NormalTypeCom::GemAskKey(), first);
    CFunc::PlayerObjectIDSource = nullptr;
}

TEST_F(SummonScreenTest, MileageIsTheConfiguredShareOfTheGemPrice) {
    ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"configClient":[{"config":"MILEAGE_TRANSFORM_COUNT","value":0.1}],"configStringData":[]})"));
    EXPECT_EQ(UISummon_NormalTypeCom::Mileage(300), 30);
    EXPECT_EQ(UISummon_NormalTypeCom::MileageText(30), qoLocalization::Get("Txt_Mileage") + "+30");
    UISummonPopup* p = Open(Banner(1, 1, 0, 300));
    EXPECT_FALSE(p->normalTypeUI->mileageCom[0]->gameObject()->activeSelf());  // a free pull earns none
    EXPECT_TRUE(p->normalTypeUI->mileageCom[1]->gameObject()->activeSelf());
    EXPECT_EQ(p->normalTypeUI->label_Price1->text(), "0");
}

TEST_F(SummonScreenTest, ATicketOnlyBannerNeverOffersGemsAndAFreeOptionStillAsksBeforeItsCurrencyPull) {
    // A special-knight banner pulls with tickets only: without them the ticket price stays red, no
    // gem price is offered, nothing is sent, and only a special-knight product says where tickets come from.
    const auto productType = [](std::string banner, int type) {
        const std::string from = R"("type":1,"title")";
        banner.replace(banner.find(from), from.size(), R"("type":)" + std::to_string(type) + R"(,"title")");
        return banner;
    };
    // The banner is listed while a special-knight ticket is held; its product takes another ticket.
    Tickets(0);
    t->ItemInfos->push_back(qoDB::ItemInfo::GetItemInfo(SocketJSONObject::Create(
        R"({"itemType":10,"itemId":)" + std::to_string(UISummonPopup::kSpecialKnightTicket) + R"(,"freeAmount":1,"paidAmount":0})")));
    for (const auto& [type, toast] : {std::pair{7, true}, std::pair{1, false}}) {
        SCOPED_TRACE(type);
        UISummonPopup* p = Open(productType(Banner(1, static_cast<int>(GT::SPECIAL_KNIGHT), 300, 3000), type));
        ASSERT_TRUE(p && p->normalTypeUI->isOnlyItem);
        EXPECT_EQ(p->normalTypeUI->label_Price1->text(), "1");
        EXPECT_EQ(p->normalTypeUI->label_Price1->color(), engine::Color::red());
        EXPECT_EQ(p->normalTypeUI->label_Price2->text(), "10");
        p->normalTypeUI->OnClick_OneSummon();
        EXPECT_EQ(ToastText(), toast ? qoLocalization::Get("Txt_Get_Ticket_Event") : std::string());
        EXPECT_FALSE(UICommon4Popup::GetActive());
        EXPECT_FALSE(UICommonPopup::GetActive());
        EXPECT_TRUE(Pulls().empty());
        UINotice_Popup::SetActive(false);
        UISummonPopup::SetActive(false);
        Frame();
    }

    // A free single pull without a ticket: "0" in white, no mileage, and the day's question still
    // comes before it is sent as a currency pull.
    std::string banner = Banner(1, 1, 0, 300);
    const std::string ticket = R"("itemType1":1000001)";
    banner.replace(banner.find(ticket), ticket.size(), R"("itemType1":0)");
    UISummonPopup* p = Open(banner);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->normalTypeUI->label_Price1->text(), "0");
    EXPECT_EQ(p->normalTypeUI->label_Price1->color(), engine::Color::white());
    EXPECT_FALSE(p->normalTypeUI->mileageCom[0]->gameObject()->activeSelf());
    p->normalTypeUI->OnClick_OneSummon();
    ASSERT_TRUE(UICommon4Popup::GetActive());
    EXPECT_TRUE(Pulls().empty());
    UICommon4Popup::GetInst()->OnClick_Yes();
    Frame();
    EXPECT_EQ(Pulls(), std::vector<int32_t>{1});
}

TEST_F(SummonScreenTest, ThePremiumGaugeFillsItsSegmentsAndFillsOnWhenThePresentationEnds) {
    UISummonPopup* p = Open(Banner(1, 1, 300, 3000, R"("premium":{"point":250,"conds":{"id":7,"value":100,"reward":1}},)"));
    UISummonPremiumCom* g = p->summonPremiumCom.get();
    ASSERT_TRUE(g && g->gameObject()->activeSelf());
    // The banner's kind shows its own title only.
    auto titles = [g] {
        std::vector<EUtil::GACHA_PRODUCT_TYPE> out;
        for (const auto& t : g->titleObjs)
            if (t.obj_Title->activeSelf()) out.push_back(t.type);
        return out;
    };
    EXPECT_EQ(titles(), (std::vector<EUtil::GACHA_PRODUCT_TYPE>{EUtil::GACHA_PRODUCT_TYPE::KNIGHT}));
    g->SetTitleObjEnable(EUtil::GACHA_PRODUCT_TYPE::SPELL);
    EXPECT_EQ(titles(), (std::vector<EUtil::GACHA_PRODUCT_TYPE>{EUtil::GACHA_PRODUCT_TYPE::SPELL}));
    g->SetTitleObjEnable(EUtil::GACHA_PRODUCT_TYPE::EVENT);  // no title of its own
    EXPECT_TRUE(titles().empty());
    auto fills = [g] {
        std::vector<float> out;
        for (const auto& s : g->progressCom)
            if (s->gameObject()->activeSelf()) out.push_back(s->value());
        return out;
    };
    EXPECT_EQ(fills(), (std::vector<float>{1.0f, 1.0f, 0.5f}));
    EXPECT_TRUE(g->starIcon->activeSelf());
    EXPECT_TRUE(g->btn_Receive->activeSelf());

    // 80 points shown, a pull brings 130: the gauge keeps 80 until the presentation ends.
    g->gachaInfo->gachaPremium->point = 80;
    g->SetInfo(g->gachaInfo, true);
    EXPECT_FALSE(g->btn_Receive->activeSelf());
    qoDB::GachaPremium after(*SocketJSONObject::Create(R"({"point":130,"conds":{"id":7,"value":100,"reward":1}})"));
    p->SetGachaPremiumPoint(after, false);
    EXPECT_EQ(g->currentPoint, 80);
    auto drawn = UIGacha::ReadEntries(SocketJSONObject::Create(R"([{"id":0,"itemType":2,"itemId":1002,"freeAmount":5,"paidAmount":0,"groupId":0,"isHotevent":false}])"));
    ASSERT_TRUE(drawn);
    UIGacha::Play(std::move(*drawn), EUtil::GachaPlayType::Normal, false, 0, {});
    Frame();
    EXPECT_FALSE(p->gameObject()->activeSelf());  // hidden during the presentation
    UIGacha::GetInst()->play->OnClick_Skip();
    UIGacha::GetInst()->play->UIResult->OnClick_Complete();
    Frame();
    EXPECT_TRUE(p->gameObject()->activeSelf());
    RunFrames(40, 0.1);
    EXPECT_EQ(g->currentPoint, 130);
    EXPECT_EQ(fills(), (std::vector<float>{1.0f, 0.3f}));
    EXPECT_TRUE(g->btn_Receive->activeSelf());

    // A fill cut short by the next pull's presentation lands on the points: the screen comes back
    // showing 160, not the value the fill had reached.
    g->gachaInfo->gachaPremium->point = 160;
    g->SetProgressPlay();
    RunFrames(2, 0.1);
    ASSERT_TRUE(g->isValueChangePlay);
    p->gameObject()->SetActive(false);
    p->gameObject()->SetActive(true);
    EXPECT_FALSE(g->isValueChangePlay);
    EXPECT_EQ(g->currentPoint, 160);
    EXPECT_EQ(g->label_CurPoint->text(), "160");
    EXPECT_EQ(fills(), (std::vector<float>{1.0f, 0.6f}));
}

TEST_F(SummonScreenTest, ThePremiumRewardExchangesOneRewardPerTapOnceThePointsSuffice) {
    const struct {
        int points;
        std::vector<float> fills;
        bool claim;
    } cases[] = {{250, {1.0f, 1.0f, 0.5f}, true}, {100, {1.0f, 0.0f}, true}, {50, {0.5f}, false}};
    for (const auto& c : cases) {
        auto banner = std::make_shared<qoDB::Gacha>(*SocketJSONObject::Create(
            Banner(1, 1, 300, 3000, R"("premium":{"point":)" + std::to_string(c.points) +
                                        R"(,"conds":{"id":7,"value":100,"reward":1}},)")));
        UIPremiumRewardlPopup::SetActive(true);
        UIPremiumRewardlPopup* p = UIPremiumRewardlPopup::GetInst();
        ASSERT_TRUE(p);
        p->Initialize(banner);
        std::vector<float> fills;
        for (const auto& s : p->progressCom)
            if (s->gameObject()->activeSelf()) fills.push_back(s->value());
        EXPECT_EQ(fills, c.fills) << c.points;
        EXPECT_EQ(p->btn_GetReward->activeSelf(), c.claim) << c.points;
        manager->savedEmits.clear();
        p->OnClick_GetReward();
        int sent = 0;
        for (const auto& e : manager->savedEmits) sent += e.ev == "gacha:exchangeSummonPoint";
        EXPECT_EQ(sent, c.claim ? 1 : 0) << c.points;
        EXPECT_EQ(UINotice_Popup::GetActive(), !c.claim) << c.points;
        UINotice_Popup::SetActive(false);
        UIPremiumRewardlPopup::SetActive(false);
        Frame();
    }
}

TEST_F(SummonScreenTest, AnOfferRaisedByASummonGivesThePresentationItsPendingStep) {
    UIGacha::WireHooks();
    auto drawn = UIGacha::ReadEntries(SocketJSONObject::Create(R"([{"id":0,"itemType":2,"itemId":1002,"freeAmount":5,"paidAmount":0,"groupId":0,"isHotevent":false}])"));
    ASSERT_TRUE(drawn);
    UIGacha::Play(std::move(*drawn), EUtil::GachaPlayType::Normal, false, 0, {});
    ASSERT_TRUE(UIGacha::IsInst());
    auto kept = std::make_shared<ConditionCompletePopupEvent>();
    kept->Source = EUtil::SendGetUnitSkill_Source::Gacha;
    kept->ActiveSceneType = CustomEventActiveSceneType::EndBattle;
    manager->SendConditionPopupAdd_ev = kept;
    Recv("popup:add", R"({"res":0,"data":{"package":{"id":12,"seq":1,"buy":0,"buyCount":1,"priceType":3,)"
                      R"("price":1200,"startDtm":"2024-01-01T00:00:00","endDtm":"2099-01-01T00:00:00"}}})");
    const auto pending = UIGacha::GetInst()->play->ev;
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->ActiveSceneType, CustomEventActiveSceneType::EndBattle);
    // A second offer of the same summon keeps the step it found.
    Recv("popup:add", R"({"res":0,"data":{"package":{"id":13,"seq":1,"buy":0,"buyCount":1,"priceType":3,)"
                      R"("price":1200,"startDtm":"2024-01-01T00:00:00","endDtm":"2099-01-01T00:00:00"}}})");
    EXPECT_EQ(UIGacha::GetInst()->play->ev, pending);
}

// An event banner whose character story runs offers the story (the locked twin while the stories
// are closed); the button closes the screen and asks for the story list. Other banners, and a
// story without a row, offer nothing.
TEST_F(SummonScreenTest, AnEventBannerWithARunningStoryOffersIt) {
    BattleDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"characterStory": [
        {"id": 2, "type": 0, "normalModeGroupId": 0, "challengeModeGroupId": 0, "unitCondition": 1002,
         "smallBanner": "", "bigBanner": "", "targetUnit": 1002, "storyTitle": "", "unitelevate": 0}]})"));
    for (const auto& [type, storyId, shown] : {std::tuple{0, 2, true}, std::tuple{1, 2, false}, std::tuple{0, 9, false}}) {
        UISummonPopup* p = Open(Banner(1, type, 300, 3000, R"("storyId":)" + std::to_string(storyId) + ","));
        ASSERT_TRUE(p && p->normalTypeUI);
        EXPECT_EQ(p->normalTypeUI->gMovieStory->activeSelf(), shown) << type << " " << storyId;
        EXPECT_FALSE(p->normalTypeUI->gMovieStoryLock->activeSelf());
        if (shown) {
            p->OnClickStoryCh();
            Frame();
            EXPECT_FALSE(UISummonPopup::GetActive());
            EXPECT_TRUE(std::any_of(manager->savedEmits.begin(), manager->savedEmits.end(),
                                    [](const auto& e) { return e.ev == "charStory:info"; }));
        }
        UISummonPopup::SetActive(false);
        Frame();
    }
    BattleDataBase::ResetInstanceForTests();
}

// The normal panel's caption: the banner's first filter plus ten times its product's type.
TEST_F(SummonScreenTest, TheNormalPanelCaptionsTheBannersKind) {
    using L = UISummon_NormalTypeCom::SummonTypeTextLabel;
    for (const auto& [productType, shown] : {std::pair{1, L::Knight}, std::pair{7, L::SpecialKnight}}) {
        std::string banner = Banner(1, 0, 300, 3000);
        banner.replace(banner.find(R"("type":1,"title")"), 8, R"("type":)" + std::to_string(productType) + ",");
        UISummonPopup* p = Open(banner);
        ASSERT_TRUE(p && p->normalTypeUI);
        std::vector<L> captions;
        for (const auto& c : p->normalTypeUI->SummonTypeTextObj)
            if (c.txtObj->activeSelf()) captions.push_back(c.type);
        EXPECT_EQ(captions, std::vector<L>{shown}) << productType;
        UISummonPopup::SetActive(false);
        Frame();
    }
    // A banner kept for a group of players names that group first.
    for (const auto& [productType, filter, value] :
         {std::tuple{0, R"("filter":[1],)", L::NewUser}, std::tuple{2, R"("filter":[0],)", L::Spell},
          std::tuple{2, "", L::Spell}}) {
        const qoDB::Gacha banner(*SocketJSONObject::Create(Banner(1, 0, 300, 3000, filter)));
        ASSERT_FALSE(banner.gachaProducts.empty());
        qoDB::GachaProduct product = *banner.gachaProducts.front();
        product.type = productType;
        EXPECT_EQ(UISummon_NormalTypeCom::TypeTextValue(banner, product), static_cast<int32_t>(value)) << productType;
    }
}

// A spell-symbol banner's row lights with ten tickets of any of its symbols' single pulls.
TEST_F(SummonScreenTest, ASpellSymbolRowsRedDotFollowsEachSymbolsTickets) {
    const std::string symbols = kSymbolBanner;
    for (const auto& [secondHeld, dot] : {std::pair{9, false}, std::pair{10, true}}) {
        Tickets(3);
        t->ItemInfos->push_back(qoDB::ItemInfo::GetItemInfo(SocketJSONObject::Create(
            R"({"itemType":10,"itemId":1000002,"freeAmount":)" + std::to_string(secondHeld) + R"(,"paidAmount":0})")));
        UISummonPopup* p = Open(symbols);
        ASSERT_EQ(p->_nitems.size(), 1u);
        EXPECT_EQ(p->_nitems[0]->Reddot->activeSelf(), dot) << secondHeld;
        // The tickets spent: the redraw after a pull puts the dot out.
        t->ItemInfos->clear();
        p->ReInitialize();
        EXPECT_FALSE(p->_nitems[0]->Reddot->activeSelf());
        UISummonPopup::SetActive(false);
        Frame();
    }
}

TEST_F(SummonScreenTest, ASpellSymbolBannerPullsTheChosenSymbolWithItsOwnTicketsOnly) {
    const std::string symbols = kSymbolBanner;
    UISummonPopup* p = Open(symbols);
    ASSERT_TRUE(p && p->spellSymbolConfirmTypeUI.get());
    UISummon_SpellSymbolConfirmTypeCom* panel = p->spellSymbolConfirmTypeUI.get();
    EXPECT_EQ(p->ShownPanel(), panel);
    EXPECT_FALSE(p->normalTypeUI->gameObject()->activeSelf());
    EXPECT_FALSE(panel->btn_OneSummon->activeSelf());  // nothing chosen: no pull
    panel->OnClick_OneSummon();
    EXPECT_TRUE(Pulls().empty());
    // The first symbol chosen without its tickets: the ticket toast, no gems are offered.
    panel->OnClick_SymbolGacha(0);
    EXPECT_TRUE(panel->btn_OneSummon->activeSelf());
    // The chosen symbol's entrance plays from its start; a set-up after a pull stops and disables it.
    ASSERT_TRUE(panel->ani_MainSymbol);
    EXPECT_TRUE(panel->ani_MainSymbol->IsPlaying(UISummon_SpellSymbolConfirmTypeCom::kMainSymbolClip));
    EXPECT_TRUE(panel->tex_MainSymbol->gameObject()->activeSelf());
    p->SelectSetting(true);
    EXPECT_FALSE(panel->ani_MainSymbol->isPlaying());
    EXPECT_FALSE(panel->ani_MainSymbol->enabled());
    panel->OnClick_SymbolGacha(0);
    EXPECT_TRUE(panel->ani_MainSymbol->enabled());
    EXPECT_TRUE(panel->ani_MainSymbol->IsPlaying(UISummon_SpellSymbolConfirmTypeCom::kMainSymbolClip));
    panel->OnClick_OneSummon();
    EXPECT_TRUE(UINotice_Popup::GetActive());
    EXPECT_TRUE(Pulls().empty());
    UINotice_Popup::SetActive(false);
    // With its ticket held it is pulled with the ticket, for that symbol's product.
    Tickets(1);
    panel->OnClick_OneSummon();
    ASSERT_EQ(Pulls(), std::vector<int32_t>{3});
    EXPECT_EQ(manager->savedEmits.back().data->GetFieldInt("productId", 0), 41);
    // Coming back to the banner keeps the choice.
    p->SelectSetting(false);
    EXPECT_EQ(panel->selectGachaProduct->id, 41);
}

TEST_F(SummonScreenTest, ASpellGroupBannerLaysOutOneCardPerProductAndPullsTheChosenOne) {
    ItemDataBase::Register();
    ItemDataBase::I().InitDataTable(PeerTable("rewardPreview.json"));
    SkillDataBase::Register();
    SkillDataBase::I().InitDataTable(PeerTable("skill.json"));
    // Three products: two with a preview spell (reward groups 7701, 7702), one whose box has none.
    const std::string group = R"({"sort":1,"type":6,"endTime":"2099-12-31T00:00:00","products":[
      {"id":61,"type":6,"title":"Txt_G1","currencytype1":2,"price1":300,"itemType1":1000001,"itemPrice1":1,"boxId1":7701,
       "currencytype2":2,"price2":3000,"itemType2":0,"itemPrice2":0,"boxId2":7701},
      {"id":62,"type":6,"title":"Txt_G2","currencytype1":2,"price1":300,"itemType1":0,"itemPrice1":0,"boxId1":7702,
       "currencytype2":2,"price2":3000,"itemType2":0,"itemPrice2":0,"boxId2":7702},
      {"id":63,"type":6,"title":"Txt_G3","currencytype1":2,"price1":300,"itemType1":0,"itemPrice1":0,"boxId1":9999,
       "currencytype2":2,"price2":3000,"itemType2":0,"itemPrice2":0,"boxId2":9999}]})";
    UISummonPopup* p = Open(group);
    ASSERT_TRUE(p && p->spellGroupConfirmTypeUI.get());
    UISummon_SpellGroupConfirmTypeCom* panel = p->spellGroupConfirmTypeUI.get();
    ASSERT_EQ(p->ShownPanel(), panel);
    EXPECT_TRUE(p->obj_Ticket->activeSelf()) << "the banner's first product's ticket, before any choice";
    std::vector<bool> shown;
    for (const auto& c : panel->SpellCardCom) shown.push_back(c->gameObject()->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_FALSE(panel->SpellCardCom[2]->gachaProduct);  // no preview item: shown but empty
    EXPECT_FALSE(panel->SpellCardCom[2]->skillCard);
    EXPECT_FALSE(panel->btn_OneSummon->activeSelf());
    // Each card with a preview shows its spell's large card at level 1, turned by the layout.
    ASSERT_TRUE(panel->SpellCardCom[0]->skillCard && panel->SpellCardCom[0]->skillInfo);
    EXPECT_EQ(panel->SpellCardCom[0]->skillCard->SkillID(), panel->SpellCardCom[0]->skillInfo->SkillID);
    EXPECT_EQ(panel->SpellCardCom[0]->skillInfo->Level, 1);
    EXPECT_NEAR(panel->SpellCardCom[0]->transform()->localEulerAngles().z, panel->GetUICardInfo(3)->rotations[0].z, 1e-3);
    panel->OnClick_SkillCard(panel->SpellCardCom[2].get());
    EXPECT_FALSE(panel->selectGachaProduct);
    // A tap on the card's face chooses it.
    ASSERT_TRUE(panel->SpellCardCom[1]->button);
    panel->SpellCardCom[1]->button->OnClick();
    ASSERT_TRUE(panel->selectGachaProduct);
    EXPECT_EQ(panel->selectGachaProduct->id, 62);
    EXPECT_FLOAT_EQ(panel->SpellCardCom[1]->transform()->localScale().x, panel->scale[0]);
    EXPECT_FLOAT_EQ(panel->SpellCardCom[0]->transform()->localScale().x, panel->scale[1]);
    EXPECT_TRUE(panel->SpellCardCom[1]->vfx_Select->activeSelf());
    // Its information button opens the spell's details; the back key closes them first.
    panel->SpellCardCom[1]->OnClick_Info();
    ASSERT_TRUE(panel->SkillInfoShown());
    EXPECT_FALSE(p->EscapeCloseEvent());
    EXPECT_FALSE(panel->SkillInfoShown());
    EXPECT_TRUE(p->EscapeCloseEvent());
    EXPECT_TRUE(panel->btn_OneSummon->activeSelf());
    EXPECT_EQ(panel->label_Price1->text(), "300");
    panel->OnClick_OneSummon();
    ASSERT_TRUE(UICommon4Popup::GetActive());  // the day's gem question
    UICommon4Popup::GetInst()->OnClick_Yes();
    ASSERT_EQ(Pulls(), std::vector<int32_t>{1});
    EXPECT_EQ(manager->savedEmits.back().data->GetFieldInt("productId", 0), 62);
    // Kept on the set-up after a pull, dropped on a full one.
    p->SelectSetting(true);
    EXPECT_EQ(panel->selectGachaProduct->id, 62);
    p->SelectSetting(false);
    EXPECT_FALSE(panel->selectGachaProduct);
    EXPECT_FALSE(panel->btn_OneSummon->activeSelf());
    ItemDataBase::ResetInstanceForTests();
    SkillDataBase::ResetInstanceForTests();
}

// A tutorial's targets on the open screen: its own row, listed only while a tutorial runs, is
// pressed into the selection, whose confirmed summon asks for that product; the exit closes.
TEST_F(SummonScreenTest, TheTutorialsRowConfirmedSummonAndExitResolveAndAct) {
    using P = Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    UIFrameworkHooks::Get().isTutorial = [] { return true; };
    UISummonPopup* p = Open(Banner(1, 1, 300, 3000) + "," +
                            Banner(2, static_cast<int>(GT::TUTORIAL), 0, 0,
                                   R"("comments":[{"no":2,"type":2,"id":1001,"text":"Txt_C2"},)"
                                   R"({"no":1,"type":2,"id":1002,"text":"Txt_C1"}],)"));
    ASSERT_TRUE(p);
    ASSERT_NE(p->SelectInfo()->type, GT::TUTORIAL);
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UISummon_ConfirmedGacha, 0), nullptr) << "a normal banner's panel";
    engine::GameObject* row = ExpectShownTarget(P::UISummon_TutorialItem);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetComponent<UIListItem_Summon>()->_data->type, GT::TUTORIAL);
    TutorialFunc::AlarmClickNext(P::UISummon_TutorialItem, 0);
    EXPECT_EQ(p->SelectInfo()->type, GT::TUTORIAL);
    // The tutorial's choice switches its row on and the other row off.
    EXPECT_TRUE(row->GetComponent<UIListItem_Summon>()->obj_CheckMark->activeSelf());
    ASSERT_EQ(p->_nitems.size(), 1u);
    EXPECT_FALSE(p->_nitems[0]->obj_CheckMark->activeSelf());
    ExpectShownTarget(P::UISummon_ConfirmedGacha);
    TutorialFunc::AlarmClickNext(P::UISummon_ConfirmedGacha, 0);
    ASSERT_FALSE(manager->savedEmits.empty());
    EXPECT_EQ(manager->savedEmits.back().ev, "gacha:confirmedGacha");
    EXPECT_EQ(manager->savedEmits.back().data->GetFieldInt("productId", 0), 12);
    // The banner's comment lines stay with the draw for its result screen; only the product is sent.
    EXPECT_EQ(manager->savedEmits.back().data->keys().size(), 1u);
    ASSERT_FALSE(EconomyRequests::State().confirmedGacha.empty());
    const auto& comments = EconomyRequests::State().confirmedGacha.back().comments;
    ASSERT_TRUE(comments && comments->IsArray());
    ASSERT_EQ(comments->list().size(), 2u);
    EXPECT_EQ(comments->list()[0]->GetFieldInt("no", 0), 2);
    EXPECT_EQ(comments->list()[1]->GetFieldInt("id", 0), 1002);
    EXPECT_EQ(qoDB::GachaProductCommentData(*comments->list()[1]).textKey, "Txt_C1");
    ExpectShownTarget(P::UISummon_Exit);
    TutorialFunc::AlarmClickNext(P::UISummon_Exit, 0);
    Frame();
    EXPECT_FALSE(UISummonPopup::GetActive());
    UIFrameworkHooks::Get().isTutorial = nullptr;
}

}  // namespace

}  // namespace summon_screen_test
