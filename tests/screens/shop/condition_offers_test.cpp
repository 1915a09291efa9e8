// Condition offers: which moment finds which offer row, the not-today memory, the scene kind an
// offer opens in, and the offer popup's counts, price, shortcut and not-today box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../state/StateTestSupport.h"
#include "ShopTestSupport.h"
#include "battle/rules/GameStartInfo.h"
#include "core/CFunc.h"
#include "data/DungeonDataBase.h"
#include "data/EquipmentDataBase.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/purchase/ConditionOffers.h"
#include "screens/shop/purchase/UIStoreConditionPackagePopup.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/LobbyEvents.h"
#include "state/ShopRecords.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "ui/framework/UIFrameworkHooks.h"

namespace condition_offers_test {

namespace {

using Con = EUtil::ConditionPopupCondition;
using Val = EUtil::ConditionPopupValue;

// Rows: 1 and 2 match a lost story stage of AI 500 (2 after 1); 3 a won one; 4 the weekly dungeon
// row 40; 5 the tower row 50; 6 the lack of gems; 7 unit 1001 obtained; 8 unit 1001 at level 20;
// 9 follows 3 in a chain (never matched); 12 a money offer with a day box and the "new" label;
// 13 a shortcut to the gem tab; 14 a package whose product (14) holds two rewards.
constexpr const char* kTable = R"({"shopConditionPackageRe":[
 {"id":1,"seq":1,"type":1,"nextPopUpId":0,"contentsType":1,"conditionType":2,"conditionValue":0,"contentsId":500,"itemId":0,"name":"Txt_C1","shopSlotItemId":0,"shopProductGroupId":7,"dayNotice":1,"targetUi":"","targetValue":"","targetUrl":"","popupLocation":1,"banner":"","guildRewardGroupId":0},
 {"id":2,"seq":1,"type":1,"nextPopUpId":0,"contentsType":1,"conditionType":2,"conditionValue":0,"contentsId":500,"itemId":0,"name":"Txt_C2","shopSlotItemId":0,"shopProductGroupId":7,"dayNotice":1,"targetUi":"","targetValue":"","targetUrl":"","popupLocation":1,"banner":"","guildRewardGroupId":0},
 {"id":3,"seq":1,"type":1,"nextPopUpId":9,"contentsType":1,"conditionType":1,"conditionValue":0,"contentsId":500,"itemId":0,"name":"Txt_C3","shopSlotItemId":0,"shopProductGroupId":7,"dayNotice":0,"targetUi":"","targetValue":"","targetUrl":"","popupLocation":1,"banner":"","guildRewardGroupId":0},
 {"id":4,"seq":1,"type":1,"nextPopUpId":0,"contentsType":4,"conditionType":1,"conditionValue":0,"contentsId":40,"itemId":0,"name":"Txt_C4","shopSlotItemId":0,"shopProductGroupId":7,"dayNotice":0,"targetUi":"","targetValue":"","targetUrl":"","popupLocation":1,"banner":"","guildRewardGroupId":0},
 {"id":5,"seq":1,"type":1,"nextPopUpId":0,"contentsType":2,"conditionType":2,"conditionValue":0,"contentsId":50,"itemId":0,"name":"Txt_C5","shopSlotItemId":0,"shopProductGroupId":7,"dayNotice":0,"targetUi":"","targetValue":"","targetUrl":"","popupLocation":1,"banner":"","guildRewardGroupId":0},
 {"id":6,"seq":1,"type":1,"nextPopUpId":0,"contentsType":6,"conditionType":3,"conditionValue":0,"contentsId":1,"itemId":2,"name":"Txt_C6","shopSlotItemId":0,"shopProductGroupId":7,"dayNotice":0,"targetUi":"","targetValue":"","targetUrl":"","popupLocation":1,"banner":"","guildRewardGroupId":0},
 {"id":7,"seq":1,"type":1,"nextPopUpId":0,"contentsType":7,"conditionType":4,"conditionValue":0,"contentsId":2,"itemId":1001,"name":"Txt_C7","shopSlotItemId":0,"shopProductGroupId":7,"dayNotice":0,"targetUi":"","targetValue":"","targetUrl":"","popupLocation":1,"banner":"","guildRewardGroupId":0},
 {"id":8,"seq":1,"type":1,"nextPopUpId":0,"contentsType":7,"conditionType":5,"conditionValue":20,"contentsId":2,"itemId":1001,"name":"Txt_C8","shopSlotItemId":0,"shopProductGroupId":7,"dayNotice":0,"targetUi":"","targetValue":"","targetUrl":"","popupLocation":1,"banner":"","guildRewardGroupId":0},
 {"id":9,"seq":1,"type":1,"nextPopUpId":0,"contentsType":1,"conditionType":1,"conditionValue":0,"contentsId":500,"itemId":0,"name":"Txt_C9","shopSlotItemId":0,"shopProductGroupId":7,"dayNotice":0,"targetUi":"","targetValue":"","targetUrl":"","popupLocation":1,"banner":"","guildRewardGroupId":0},
 {"id":12,"seq":1,"type":1,"nextPopUpId":0,"contentsType":8,"conditionType":4,"conditionValue":0,"contentsId":0,"itemId":0,"name":"Txt_C12","shopSlotItemId":1001,"shopProductGroupId":7,"dayNotice":1,"targetUi":"","targetValue":"","targetUrl":"","popupLocation":1,"banner":"","guildRewardGroupId":3,"label":1},
 {"id":13,"seq":1,"type":1,"nextPopUpId":0,"contentsType":8,"conditionType":4,"conditionValue":0,"contentsId":0,"itemId":0,"name":"Txt_C13","shopSlotItemId":0,"shopProductGroupId":7,"dayNotice":0,"targetUi":"Shop","targetValue":"Gem","targetUrl":"","popupLocation":1,"banner":"","guildRewardGroupId":0,"label":2},
 {"id":14,"seq":1,"type":1,"nextPopUpId":0,"contentsType":8,"conditionType":4,"conditionValue":0,"contentsId":0,"itemId":0,"name":"Txt_C14","shopSlotItemId":0,"shopProductGroupId":14,"dayNotice":0,"targetUi":"","targetValue":"","targetUrl":"","popupLocation":1,"banner":"","guildRewardGroupId":0},
 {"id":15,"seq":1,"type":1,"nextPopUpId":0,"contentsType":7,"conditionType":4,"conditionValue":0,"contentsId":6,"itemId":7201,"name":"Txt_C15","shopSlotItemId":0,"shopProductGroupId":7,"dayNotice":0,"targetUi":"","targetValue":"","targetUrl":"","popupLocation":1,"banner":"","guildRewardGroupId":0}
],"shopProductGroupId":[
 {"id":14,"productGroupId":140,"seq":1,"tagType":0,"tagTxt":"","icon":"","name":"Txt_P14","desc":"","isPackage":1,"priceType":2,"price":100,"rewardGroupId":77,"guildRewardGroupId":0,"itemType":1,"itemId":2,"freeAmount":300,"paidAmount":0,"rate":0,"aosInappCode":"","iosInappCode":""}
]})";

// Runs the condition offers against the small table above. Most tests trigger a moment, then
// compare the requests recorded by the socket manager; the later ones open the offer popup and
// read its widgets.
class ConditionOffersTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // ShopTest::SetUp has just loaded shop.json into the same database, so the test's own rows
        // must come after it.
        ShopDataBase::I().InitDataTable(SocketJSONObject::Create(kTable));
        // The hook captures this fixture and reads the flag at each call, so a test can switch the
        // tutorial on midway. TearDown clears the hook, since it would otherwise point at a
        // destroyed fixture.
        UIFrameworkHooks::Get().isTutorial = [this] { return tutorial; };
    }
    void TearDown() override {
        UIStoreConditionPackagePopup::SetActive(false);
        Frame();
        UIFrameworkHooks::Get().isTutorial = nullptr;
        ShopTest::TearDown();
    }
    // The offer ids asked for, in order.
    std::vector<std::string> Asked() const {
        // Keeps only the popup requests and cuts the ten characters of the event name and its
        // space, so "popup:add {"id":1}" becomes {"id":1}. The list covers the whole test unless
        // the saved emits are cleared.
        std::vector<std::string> out;
        for (const auto& e : Emits())
            if (e.rfind("popup:add ", 0) == 0) out.push_back(e.substr(10));
        return out;
    }
    // The AI id is what a story offer compares with its contentsId. The extra info is created
    // without weekly or tower data, so a test of those modes has to add them.
    static std::shared_ptr<qoDB::BattleBeginInfo> Battle(::GameMode mode, int32_t ai = 0) {
        auto b = std::make_shared<qoDB::BattleBeginInfo>();
        b->GameMode = mode;
        b->GameStartInfo = std::make_shared<BattleCommon::GameStartInfo>();
        b->GameStartInfo->AiID = ai;
        b->ExtraBattleInfo = std::make_shared<qoDB::ExtraBattleInfo>();
        return b;
    }
    // Builds the server's side of an offer, priced at 33000 in real money unless the test changes
    // it. The id must match a table row for the popup to find its label, day box and shortcut;
    // bought and total give the count left.
    static std::shared_ptr<qoDB::ConditionPopupInfo> Offer(int32_t id, int32_t bought, int32_t total) {
        auto o = std::make_shared<qoDB::ConditionPopupInfo>();
        o->ID = id;
        o->Seq = 1;
        o->UserBuyCount = bought;
        o->TotalBuyCount = total;
        o->CurrencyType = EUtil::CurrencyType::Iap;
        o->Price = 33000;
        o->EndDtm = CFunc::Now();
        return o;
    }
    static std::string Text(const engine::Ref<engine::ui::UILabel>& l) { return l.get() ? l->text() : "<none>"; }
    // Reads the object's own flag and not its parents', and a missing object counts as not shown.
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g.get() && g->activeSelf(); }
    bool tutorial = false;
};

// Covers a win and a loss where the table treats them differently: row 5 asks for a lost tower, so
// the won tower sends nothing, and the asynchronous attack has no row at all.
TEST_F(ConditionOffersTest, TheEndOfABattleFindsTheOfferOfItsModeAndResult) {
    struct Case {
        ::GameMode mode;
        bool win;
        const char* asked;  // empty: nothing sent
    } cases[] = {
        {::GameMode::StoryPvE, false, R"({"id":1})"},
        {::GameMode::StoryPvE, true, R"({"id":3})"},
        {::GameMode::WeeklyDungeon, true, R"({"id":4})"},
        {::GameMode::InfinityTower, false, R"({"id":5})"},
        {::GameMode::InfinityTower, true, ""},
        {::GameMode::AsyncPvpAttack, false, ""},
    };
    for (const auto& c : cases) {
        // Each case must see only its own request, because the checks below expect exactly one
        // entry or none.
        manager->savedEmits.clear();
        auto b = Battle(c.mode, 500);
        // The weekly and tower ids are filled in for every case, whatever its mode. That way the
        // mode alone decides whether 500, 40 or 50 is looked up, and a lookup using the wrong id
        // would miss its row.
        b->ExtraBattleInfo->WeeklyDungeonInfo.emplace();
        b->ExtraBattleInfo->WeeklyDungeonInfo->ID = 40;
        b->ExtraBattleInfo->TowerDungeonData.emplace();
        b->ExtraBattleInfo->TowerDungeonData->ID = 50;
        ConditionOffers::SetBattleEndConditionPopup(b.get(), c.win);
        const auto asked = Asked();
        if (*c.asked) {
            // The lost story stage fits rows 1 and 2 alike, so a size of one also shows that a
            // moment asks for a single offer, the first in order.
            ASSERT_EQ(asked.size(), 1u) << static_cast<int>(c.mode) << " " << c.win;
            EXPECT_EQ(asked[0], c.asked);
            // The manager keeps the lobby step that belongs to the last request. The cast gives
            // null when no step is kept or it is of another type, and the assertion stops before
            // it is used.
            auto* ev = dynamic_cast<ConditionCompletePopupEvent*>(manager->SendConditionPopupAdd_ev.get());
            ASSERT_TRUE(ev);
            EXPECT_EQ(ev->Source, EUtil::SendGetUnitSkill_Source::BattleEnd);
        } else {
            EXPECT_TRUE(asked.empty()) << static_cast<int>(c.mode) << " " << c.win;
        }
    }
    // A chain's follow-up row is never matched on its own.
    EXPECT_EQ(ConditionOffers::Match(Con::Adventure, Val::Victory, 500, 0, 0)->ID, 3);
    ConditionOffers::SetBattleEndConditionPopup(nullptr, true);  // no battle: nothing
}

// Rows 1 and 2 have the same condition and both allow hiding for a day. With 1 hidden the first
// loss asks for 2; with both hidden the second loss asks for none. The emits are not cleared
// between the battles, so the single entry proves both halves.
TEST_F(ConditionOffersTest, AnOfferHiddenForTodayGivesWayToTheNextAndAllHiddenSendNothing) {
    ConditionOffers::SetConditionDayNoticeLocalMemory(true, 1);
    ConditionOffers::SetBattleEndConditionPopup(Battle(::GameMode::StoryPvE, 500).get(), false);
    ConditionOffers::SetConditionDayNoticeLocalMemory(true, 2);
    ConditionOffers::SetBattleEndConditionPopup(Battle(::GameMode::StoryPvE, 500).get(), false);
    EXPECT_EQ(Asked(), std::vector<std::string>{R"({"id":2})"});
}

TEST_F(ConditionOffersTest, TheDayMemoryKeyHoldsTheWholeDateAndBelongsToThePlayer) {
    EXPECT_EQ(ConditionOffers::DayNoticeKey(12, base::DateTime(2026, 12, 5)), "ConPopup|20261205|12");
    // The two dates share the day of the month, so a key built from the day alone would be equal
    // for both. The full dates give 20261205 and 20270105.
    EXPECT_NE(ConditionOffers::DayNoticeKey(12, base::DateTime(2026, 12, 5)),
              ConditionOffers::DayNoticeKey(12, base::DateTime(2027, 1, 5)));
    int64_t account = 7;
    // The lambda holds the local variable by reference, so assigning a new number below changes
    // the player without installing the source again.
    CFunc::PlayerObjectIDSource = [&account] { return account; };
    ConditionOffers::SetConditionDayNoticeLocalMemory(true, 12);
    EXPECT_TRUE(ConditionOffers::GetConditionDayNoticeLocalMemory(12));
    account = 8;  // another account on the device
    // The offer and the day are the same as in the check above, so only the account can make the
    // difference.
    EXPECT_FALSE(ConditionOffers::GetConditionDayNoticeLocalMemory(12));
    // The source refers to a local of this test and has to go before that local does. The checks
    // above are EXPECTs, which carry on after a failure, so this line is still reached.
    CFunc::PlayerObjectIDSource = nullptr;
}

TEST_F(ConditionOffersTest, UnitsObtainedOrLevelledAndCurrenciesLackingFindTheirOffers) {
    // Unit 1001 obtained fits row 7, whose itemId is 1001. The scene is set by hand to a value
    // other than the lobby, to show that the step made for the request takes it over from the
    // event.
    auto got = std::make_shared<UnitSkillLevelUpEvent>(CustomEventType::GetUnit, 1001, 0);
    got->ActiveSceneType = CustomEventActiveSceneType::EndBattle;
    ConditionOffers::SetGetUnitSkillConditionPopup(got, EUtil::SendGetUnitSkill_Source::Gacha);
    auto* ev = dynamic_cast<ConditionCompletePopupEvent*>(manager->SendConditionPopupAdd_ev.get());
    ASSERT_TRUE(ev);
    EXPECT_EQ(ev->ActiveSceneType, CustomEventActiveSceneType::EndBattle);
    EXPECT_EQ(ev->Source, EUtil::SendGetUnitSkill_Source::Gacha);
    // Only a level-up carries a history entry to remove; obtaining a unit leaves this empty.
    EXPECT_FALSE(manager->SendConditionPopupAdd_removeCondition);
    // The login's whole-unit step finds the same offer.
    ConditionOffers::SetGetUnitSkillConditionPopup(std::make_shared<GetUnitEvent>(1001, 20),
                                                   EUtil::SendGetUnitSkill_Source::None);

    // A level the album has not reached: the offer, and its history entry goes with the request.
    auto level = std::make_shared<UnitSkillLevelUpEvent>(CustomEventType::LevelUpUnit, 1001, 20);
    // Level 20 equals the conditionValue of row 8, which has the same unit as row 7 but another
    // condition type, so the request is for 8 and not 7.
    ConditionOffers::SetGetUnitSkillConditionPopup(level, EUtil::SendGetUnitSkill_Source::None);
    ASSERT_TRUE(manager->SendConditionPopupAdd_removeCondition);
    EXPECT_EQ(manager->SendConditionPopupAdd_removeCondition->value, 20);

    // Gems lacking: only currencies have offers; the offer opens where the player is, except
    // during a tutorial, which keeps the lobby.
    ConditionOffers::SetCurrencyConditionPopup(static_cast<int32_t>(EUtil::ItemType::UnitPiece), 2);
    // Id 2 is the same as in the call before, but now it is a currency, which row 6 names as its
    // itemId. The unit piece with that id leaves no entry in the list checked at the end.
    ConditionOffers::SetCurrencyConditionPopup(static_cast<int32_t>(EUtil::ItemType::Currency), 2);
    EXPECT_EQ(manager->SendConditionPopupAdd_ev->ActiveSceneType, CustomEventActiveSceneType::Custom);
    tutorial = true;
    ConditionOffers::SetCurrencyConditionPopup(static_cast<int32_t>(EUtil::ItemType::Currency), 2);
    EXPECT_EQ(manager->SendConditionPopupAdd_ev->ActiveSceneType, CustomEventActiveSceneType::Lobby);
    // In order: 7 for the unit obtained, 7 for the whole-unit event, 8 for the level, then 6
    // twice, outside and inside the tutorial. Six calls give five requests because the unit piece
    // gives none.
    EXPECT_EQ(Asked(),
              (std::vector<std::string>{R"({"id":7})", R"({"id":7})", R"({"id":8})", R"({"id":6})", R"({"id":6})"}));
}

// A level the album has reached already raises no offer, unless the album update left a history
// entry for it, which the first such level-up takes.
TEST_F(ConditionOffersTest, ALevelTheAlbumReachedRaisesAnOfferOnlyForAWaitingHistoryEntry) {
    qoTables* lt = RPro::LT();
    ASSERT_TRUE(lt);
    // The album is given unit 1001 at level 25, above the level 20 that the test raises, so that
    // level counts as already reached.
    lt->AlbumHistoryList.emplace();
    lt->AlbumHistoryList->Set(EUtil::ItemType::UnitPiece,
                              {std::make_shared<qoDB::AlbumHistoryInfo>(1001, 25, 0, EUtil::ItemType::UnitPiece)});
    // Builds a new event on every call, so the three level-ups are alike and only the album and
    // history decide the result.
    const auto levelUp = [] {
        ConditionOffers::SetGetUnitSkillConditionPopup(
            std::make_shared<UnitSkillLevelUpEvent>(CustomEventType::LevelUpUnit, 1001, 20),
            EUtil::SendGetUnitSkill_Source::None);
    };
    levelUp();
    EXPECT_TRUE(Asked().empty());
    // The entry has the same event type, unit and value as the level-up. It outweighs the album's
    // 25, and the next call asks for row 8.
    lt->HistoryConditions = std::vector<qoTables::HistoryCondition>{{CustomEventType::LevelUpUnit, 1001, 20}};
    levelUp();
    EXPECT_EQ(Asked(), std::vector<std::string>{R"({"id":8})"});
    // The entry is used up by the request. If it stayed, every later level-up to 20 would ask
    // again.
    EXPECT_TRUE(lt->HistoryConditions->empty());
    levelUp();  // the entry is gone: nothing more
    // The count includes the request from the second call, so one means that the third added none.
    EXPECT_EQ(Asked().size(), 1u);
    // The test filled this optional itself and empties it again before the fixture is torn down.
    lt->AlbumHistoryList.reset();
}

// A craft that makes a piece for one unit (7201, unit 9001's) asks for that piece's offer; a piece
// any unit wears (7101) asks for none.
TEST_F(ConditionOffersTest, ACraftedPieceForOneUnitFindsItsOffer) {
    // The equipment table tells which unit a piece belongs to, and the fixtures so far have not
    // loaded it in this test's own set-up.
    EquipmentDataBase::I().InitDataTable(StateFixture("pve/equipment.json"));
    // A successful craft reply with one item. Its itemType 6 and itemId are what row 15 is matched
    // on, through contentsId 6 and itemId 7201; the id 77 plays no part in the expected request.
    const auto reply = [](int32_t equipId) {
        return R"({"res":0,"data":[{"id":77,"itemId":)" + std::to_string(equipId) +
               R"(,"itemType":6,"freeAmount":1,"paidAmount":0,"groupId":0,"isHotevent":0,"addAmount":1}]})";
    };
    Recv("lobby:setmanufacture", reply(7101));
    EXPECT_TRUE(Asked().empty());
    Recv("lobby:setmanufacture", reply(7201));
    // The request names the offer row, 15, and not the crafted piece.
    EXPECT_EQ(Asked(), (std::vector<std::string>{R"({"id":15})"}));
    // ShopTest::TearDown resets the shop and configuration tables itself, but not this one, so the
    // test does it.
    EquipmentDataBase::ResetInstanceForTests();
}

TEST_F(ConditionOffersTest, ThePopupCountsThePurchasesLeftAndMarksTheLastOneSoldOut) {
    TextStore::EnsureLoaded();
    // Each installed text needs one entry per language, so the number is read from the loaded
    // store instead of being written here.
    const size_t languages = TextStore::TableLanguages().size();
    // Known patterns make the expected texts independent of the real wording: the count becomes
    // "left/total" and the shortcut becomes "Go".
    TextStore::Install({{"Txt_Shop_Buy_Count", std::vector<std::string>(languages, "{0}/{1}")},
                        {"Txt_Shortcut", std::vector<std::string>(languages, "Go")}});
    // Nothing is bought yet out of one. The step is kept in a variable because the test asks it at
    // the end whether it has ended.
    auto step = std::make_shared<ConditionCompletePopupEvent>(Offer(12, 0, 1));
    UIStoreConditionPackagePopup::InitUI(step->ConditionData, step);
    Frame();
    UIStoreConditionPackagePopup* p = UIStoreConditionPackagePopup::GetInst();
    ASSERT_TRUE(p);
    // The first number is what is left, 1 - 0 = 1, and the second is the total.
    EXPECT_EQ(Text(p->uBuyLimitNum), "1/1");
    EXPECT_FALSE(Shown(p->gSoldOut));
    EXPECT_EQ(Text(p->uPrice), qoLocalization::Get("Txt_won") + " 33,000");
    // Row 12 has dayNotice 1, which brings up the day box.
    EXPECT_TRUE(Shown(p->gTodayCheck));
    EXPECT_TRUE(Shown(p->gBtn));
    // The label value picks the mark: row 12 has 1 and shows the new mark, while row 13 further
    // down has 2 and shows the last-chance mark.
    EXPECT_TRUE(Shown(p->gNew));
    EXPECT_FALSE(Shown(p->gLastChance));

    auto arg = SocketJSONObject::obj();
    arg->AddField("buy", 1);
    BattleContentHooks::Screen("UIStoreConditionPackagePopup.RecvPackageBuy", arg);
    // One purchase takes the count from 1 to 0 of 1, and reaching zero is what turns on the
    // sold-out mark. The open popup changes without being opened again.
    EXPECT_EQ(Text(p->uBuyLimitNum), "0/1");
    EXPECT_TRUE(Shown(p->gSoldOut));

    // The not-today box flips the per-player flag of today.
    p->OnClick_CheckDayView();
    EXPECT_TRUE(ConditionOffers::GetConditionDayNoticeLocalMemory(12));
    // The second click clears the flag again, which also leaves nothing remembered for offer 12
    // today.
    p->OnClick_CheckDayView();
    EXPECT_FALSE(ConditionOffers::GetConditionDayNoticeLocalMemory(12));

    // Closing ends the lobby step that opened it.
    p->OnClick_Exit();
    Frame();
    EXPECT_TRUE(step->IsEnded());

    // A shortcut offer names the shortcut instead of a price and asks nothing.
    UIStoreConditionPackagePopup::InitUI(Offer(13, 0, 1), {});
    Frame();
    // Fetched again because the first popup was closed; the old pointer must not be used for the
    // new one.
    p = UIStoreConditionPackagePopup::GetInst();
    ASSERT_TRUE(p);
    // The offer still carries the price of 33000, but row 13 names a target screen, and that takes
    // the place of the price.
    EXPECT_EQ(Text(p->uPrice), "Go");
    EXPECT_TRUE(Shown(p->gLastChance));
    // The two installed texts live in a shared store and would reach later tests if they stayed.
    TextStore::ResetForTests();
}

TEST_F(ConditionOffersTest, AGameCurrencyOfferShowsItsPriceAndIsBoughtFromTheServer) {
    auto offer = Offer(12, 0, 2);
    // The helper makes real-money offers. Only the currency changes here, so the same 33000
    // appears without the won text in front.
    offer->CurrencyType = EUtil::CurrencyType::Gem;
    UIStoreConditionPackagePopup::InitUI(offer, {});
    Frame();
    UIStoreConditionPackagePopup* p = UIStoreConditionPackagePopup::GetInst();
    ASSERT_TRUE(p);
    EXPECT_EQ(Text(p->uPrice), "33,000");
    // The price stands beside its currency's icon; offer 12's product is not in the table, so
    // it shows no contents.
    ASSERT_TRUE(p->uPriceIcon.get());
    EXPECT_TRUE(p->uPriceIcon->gameObject()->activeSelf());
    EXPECT_EQ(p->uPriceIcon->spriteName(), ShopUi::CurrencySprite(static_cast<int32_t>(EUtil::CurrencyType::Gem)));
    // Row 12 points at product 7, while the test's table holds only product 14. An unknown product
    // hides the grid and does not stop the popup from opening.
    EXPECT_FALSE(p->uGrid->gameObject()->activeSelf());
    p->OnBuy();
    bool bought = false;
    // A game currency is spent through the game server, so the purchase shows up among the socket
    // emits. The space in the prefix keeps out events whose names merely start the same way.
    for (const auto& e : Emits()) bought = bought || e.rfind("shop:buy ", 0) == 0;
    EXPECT_TRUE(bought);
}

// In-app purchases switched off: a money offer's message comes once the confirmation's frame is
// over, nothing is asked and the offer stays open.
TEST_F(ConditionOffersTest, AMoneyOfferWithInAppOffShowsTheMessageAfterTheFrame) {
    // Replaces the client configuration loaded in SetUp and has to be in place before the purchase
    // is tried. ShopTest::TearDown resets this table, so no reset is needed here.
    ConfigDataBase::I().InitDataTable(
        SocketJSONObject::Create(R"({"configClient":[{"config":"OPTION_SHOP_INAPP_ONOFF","value":0}]})"));
    UIStoreConditionPackagePopup::InitUI(Offer(12, 0, 1), {});
    Frame();
    UIStoreConditionPackagePopup* p = UIStoreConditionPackagePopup::GetInst();
    ASSERT_TRUE(p);
    p->OnBuy();
    // Checked before a frame has run: the message must not appear inside the purchase call itself,
    // only after the Frame below.
    EXPECT_FALSE(UICommonPopup::GetActive());
    Frame();
    // Searches for the text instead of comparing the whole, so the message may hold more around
    // it. With no popup open MessageText is empty and the search fails.
    EXPECT_NE(MessageText().find(qoLocalization::Get("Txt_Error_InApp_Co_Test")), std::string::npos) << MessageText();
    // An empty payload shows that no store purchase was started.
    EXPECT_TRUE(EconomyRequests::State().payload.empty());
    EXPECT_TRUE(UIStoreConditionPackagePopup::GetActive());
}

// A package's contents fill the middle from its product's rewards, and opening another offer
// replaces them; a money price has no currency icon.
TEST_F(ConditionOffersTest, ThePackagesContentsShowFromItsProductsRewards) {
    // Completes the chain the popup follows: offer 14 names product 14, that product names reward
    // group 77, and these two rows are the group's contents.
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"rewardPreview":[{"rewardGroupId":77,"itemType":1,"itemId":2,"freeAmount":300,"paidAmount":0},)"
        R"({"rewardGroupId":77,"itemType":1,"itemId":1,"freeAmount":20000,"paidAmount":0}],"rewardPreviewItem":[]})"));
    auto offer = Offer(14, 0, 1);
    offer->CurrencyType = EUtil::CurrencyType::Gem;
    offer->Price = 100;
    UIStoreConditionPackagePopup::InitUI(offer, {});
    Frame();
    UIStoreConditionPackagePopup* p = UIStoreConditionPackagePopup::GetInst();
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->uGrid.get());
    EXPECT_TRUE(p->uGrid->gameObject()->activeSelf());
    std::vector<std::string> cells;
    // Collects the cells in the grid's child order, so the comparison checks the order of the
    // rewards as well as their names and amounts.
    for (const auto& c : p->uGrid->gameObject()->children()) cells.push_back(ShopUi::ItemIconText(c.get()));
    // Amounts in the cells have no thousands separator, x20000, unlike the price label, which
    // writes 33,000.
    EXPECT_EQ(cells, (std::vector<std::string>{qoLocalization::GetItemName(EUtil::ItemType::Currency, 2) + " x300",
                                               qoLocalization::GetItemName(EUtil::ItemType::Currency, 1) + " x20000"}));
    EXPECT_EQ(Text(p->uPrice), "100");

    // The money offer 12 opened next: no contents left over from 14, no currency icon.
    p->Initialize(Offer(12, 0, 1));
    // Initialize ran on the popup that is already open, so the two cells of offer 14 were really
    // there to be cleared. Product 7 is not in the table, and the grid is hidden.
    EXPECT_FALSE(p->uGrid->gameObject()->activeSelf());
    // No frame has run since Initialize, so the old cells must leave the grid within the call.
    // Hiding the grid alone would not be enough, as the next package would show them again.
    EXPECT_EQ(p->uGrid->gameObject()->children().size(), 0u);
    EXPECT_FALSE(p->uPriceIcon->gameObject()->activeSelf());
    // The reward rows were loaded by this test alone, so it drops them itself.
    ItemDataBase::ResetInstanceForTests();
}

}  // namespace

}  // namespace condition_offers_test
