// The coin events' rules apart from the road: the roulette's slot geometry and jackpot, the slime
// tower block game with a fixed random source and clock, the board walk over the board's end, the
// exchange count with one and two costs, the treasure auto-open order, the bingo draw checks and
// gauge steps, the road map's prerequisites, and the collect panel's shown step per group.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../lobby/LobbyTestSupport.h"
#include "core/CFunc_ScreenFlags.h"
#include "data/CollectExchangeDataBase.h"
#include "data/ConfigDataBase.h"
#include "data/DataTestSupport.h"
#include "data/EventDataBase.h"
#include "data/MiniGameTables.h"
#include "data/BoardEventTables.h"
#include "data/RoadMapDataBase.h"
#include "data/ItemTables.h"
#include "net/SocketHooks.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "core/CFunc.h"
#include "state/MailNoticeRecords.h"
#include "data/StateServices.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "engine/Color.h"
#include "engine/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "state/RaidRankingRecords.h"
#include "state/UnitFormulas.h"
#include "state/User.h"
#include "screens/events/minigames/MiniGamePanels.h"
#include "screens/events/minigames/UIListItem_CollectionEvent_08.h"
#include "screens/events/minigames/UIRoulettePopup.h"
#include "screens/events/EventPanels.h"
#include "screens/events/PickUpSpellPanel.h"
#include "data/SkillDataBase.h"
#include "screens/inventory/InventoryScreens.h"
#include "screens/lobby/UIGetPlaceInfoPopup.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "data/qoLocalization.h"
#include "screens/lobby/LobbyEffects.h"
#include "ui/framework/UI.h"
#include "screens/adventure/UIOutside.h"
#include "state/EventRecords.h"

namespace minigame_panels_test {

namespace {


TEST(RouletteGeometryTest, SlotAnglesStopRangesAndTheJackpot) {
    const struct {
        int32_t slots, index;
        float piece, lo, hi;
    } cases[] = {
        {8, 0, 45.0f, -16.875f, 16.875f},    // slot 0 straddles zero (fmod keeps the sign)
        {8, 3, 45.0f, 118.125f, 151.875f},   // 45k -/+ 16.875
        {7, 1, 51.0f, 31.875f, 70.125f},     // 360 / 7 in integers: 51, not 51.43
        {0, 2, 0.0f, 0.0f, 0.0f},            // no slot rows: no angle at all
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(UIListItem_EventPackage_Type103::PieceAngle(c.slots), c.piece) << c.slots;
        const auto range = UIListItem_EventPackage_Type103::StopRange(c.slots, c.index);
        EXPECT_FLOAT_EQ(range.first, c.lo) << c.slots << "/" << c.index;
        EXPECT_FLOAT_EQ(range.second, c.hi) << c.slots << "/" << c.index;
    }
    // Two turns a second of spin time come before the stop angle.
    EXPECT_FLOAT_EQ(UIListItem_EventPackage_Type103::EndAngle(130.0f, 3), 130.0f + 2160.0f);
    EXPECT_EQ(UIListItem_EventPackage_Type103::JackpotIndex({0, 0, 0}), -1);
    EXPECT_EQ(UIListItem_EventPackage_Type103::JackpotIndex({0, 1, 0, 1}), 3);  // the later one wins
}

// The slime tower's pool over stage rows of the test's own: stage 1 Left/Right blocks worth 5
// (8 of them), stage 2 free blocks worth 7 (3 of them), no row after; the highest stage is 2.
// The random source hands out `unit`: below 0.5 a Left block and the place's lowest x.
class SlimeGameTest : public CFuncStateFixture {
protected:
    void SetUp() override {
        CFuncStateFixture::SetUp();
        SlimeDataBase::ResetInstanceForTests();
        SlimeDataBase::Register();
        auto doc = ReadTableFixture("slimeTower");
        const struct {
            int row;
            const char *column, *value;
        } cells[] = {{0, "slimeType", "0"}, {0, "slimeNumber", "8"}, {0, "slimeScore", "5"},
                     {1, "slimeType", "1"}, {1, "slimeNumber", "3"}, {1, "slimeScore", "7"}};
        for (const auto& c : cells) doc = WithCell(doc, "slimeTowerGame", c.row, c.column, c.value);
        SlimeDataBase::I().InitDataTable(doc);
        ConfigDataBase::ResetInstanceForTests();
        ConfigDataBase::I().InitDataTable(ReadTableFixture("configClient"));
        MiniGameKit::SetRandomForTests([this] { return unit; });
        tr = engine::GameObject::Create("tr");
        pool = engine::GameObject::Create("Pool")->AddComponent<PangMiniGame::PangBlockPool>();
        Frame();  // the pool reads its highest stage on its first frame
    }
    void TearDown() override {
        MiniGameKit::SetRandomForTests(nullptr);
        SlimeDataBase::ResetInstanceForTests();
        ConfigDataBase::ResetInstanceForTests();
        CFuncStateFixture::TearDown();
    }
    static SlimeBlockGame::Config Config() {
        SlimeBlockGame::Config c;
        c.limitSecond = 90;
        c.shootTime = 0.1f;
        c.missTime = 0.5f;
        c.startDelay = 1.0f;
        return c;
    }
    // The knocked-out block back on top and the drop over.
    static void Settle() { RunFrames(15); }
    std::vector<int32_t> Kinds() const {
        std::vector<int32_t> out;
        for (const auto& b : pool->PangBlocks) out.push_back(b ? b->BlockType() : -1);
        return out;
    }
    // Every block at its place: named after it, 150 above the one below, leaning left on even
    // places and right on odd ones, the even ones turned.
    void ExpectColumn() const {
        for (size_t i = 0; i < pool->PangBlocks.size(); ++i) {
            SCOPED_TRACE(i);
            PangMiniGame::PangBlock* b = pool->PangBlocks[i].get();
            ASSERT_TRUE(b);
            EXPECT_EQ(b->gameObject()->name(), std::to_string(i));
            EXPECT_TRUE(b->gameObject()->activeSelf());
            const engine::Vector3 at = b->transform()->localPosition();
            EXPECT_FLOAT_EQ(at.y, 150.0f * static_cast<float>(i));
            if (i == 0) EXPECT_FLOAT_EQ(at.x, 0.0f);
            else EXPECT_TRUE(i % 2 == 1 ? at.x >= 10 && at.x <= 70 : at.x >= -70 && at.x <= -10) << at.x;
            EXPECT_FLOAT_EQ(b->transform()->localEulerAngles().y, i % 2 == 0 ? 180.0f : 0.0f);
            EXPECT_FALSE(b->Dropping());
        }
    }
    double unit = 0.0;
    engine::GameObject* tr = nullptr;
    PangMiniGame::PangBlockPool* pool = nullptr;
};

TEST_F(SlimeGameTest, ThePoolsKindsPlacesAndTheOperationsThatChangeNothing) {
    for (const auto& [u, kind] : std::vector<std::pair<double, int32_t>>{{0.0, 0}, {0.49, 0}, {0.5, 1}, {0.99, 1}}) {
        unit = u;
        EXPECT_EQ(pool->GetRandomBlockType(), kind) << u;
        EXPECT_EQ(pool->GetFreeBlockType(), PangMiniGame::Free);
    }
    unit = 0.9;
    pool->Init(tr, 6);
    EXPECT_EQ(Kinds(), std::vector<int32_t>(6, PangMiniGame::Right));
    EXPECT_EQ(pool->CurrentSeq, 1);
    EXPECT_EQ(pool->TotalCnt, 2);
    EXPECT_EQ(pool->OneBlockScore, 5);
    ExpectColumn();
    EXPECT_EQ(pool->GetCurrentBlock(), pool->PangBlocks[0].get());
    EXPECT_EQ(pool->GetBlockTRBefore(0), nullptr);
    EXPECT_EQ(pool->GetBlockTRBefore(3), pool->PangBlocks[2]->transform());
    EXPECT_EQ(pool->GetBlockTRBefore(9), nullptr);
    // A miss, a time-out and a return look at the current block only.
    const auto before = Kinds();
    const engine::Vector3 top = pool->PangBlocks[5]->transform()->localPosition();
    pool->Miss();
    pool->TimeOut();
    pool->ReturnBlock(pool->GetCurrentBlock());
    Settle();
    EXPECT_EQ(Kinds(), before);
    EXPECT_TRUE(pool->PangBlocks[5]->transform()->localPosition() == top);
    // Places made again from the blocks below.
    for (const auto& b : pool->PangBlocks) b->transform()->set_localPosition({400, -90, 0});
    pool->ResetBlockPos();
    ExpectColumn();
    // The initial fill past its stage reads the same stage again: never the next one.
    unit = 0.0;
    pool->Init(tr, 10);
    EXPECT_EQ(pool->CurrentSeq, 1);
    EXPECT_EQ(Kinds(), std::vector<int32_t>(10, PangMiniGame::Left));
    EXPECT_EQ(pool->TotalCnt, 6) << "8 read again after the eighth block, two of them taken";
    Frame();
    size_t blocks = 0;
    for (const auto& child : tr->children()) blocks += child && child->GetComponent<PangMiniGame::PangBlock>() != nullptr;
    EXPECT_EQ(blocks, 10u) << "a new fill destroys the blocks before";
}

// A knocked-out block leaves the column at once, the others drop a place, and it comes back on top
// of a column of six as the next kind of the stage being added; the stages follow one another up
// to the highest, where the last repeats or, without its row, the one before goes on.
TEST_F(SlimeGameTest, APangDropsTheColumnAndTheBlockComesBackOnTopThroughTheStages) {
    const struct {
        int32_t slimeMax, pangs, seq, score, totalCnt, topKind;
    } cases[] = {
        {2, 1, 1, 5, 1, PangMiniGame::Left},  // stage 1 still adding
        {2, 3, 2, 7, 2, PangMiniGame::Free},  // stage 1 spent: stage 2's free blocks
        {2, 6, 2, 7, 2, PangMiniGame::Free},  // the highest stage repeats
        {5, 6, 3, 7, -1, PangMiniGame::Free}, // stage 3 has no row: stage 2's points and kind go on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slimeMax * 100 + c.pangs);
        unit = 0.0;
        pool->Init(tr, 6);
        pool->slime_Max = c.slimeMax;
        for (int32_t i = 0; i < c.pangs; ++i) {
            PangMiniGame::PangBlock* hit = pool->GetCurrentBlock();
            ASSERT_TRUE(hit);
            pool->Pang(hit);
            EXPECT_EQ(pool->PangBlocks.size(), 5u);
            EXPECT_FALSE(hit->gameObject()->activeSelf()) << "out of the column until it comes back";
            Settle();
            ASSERT_EQ(pool->PangBlocks.size(), 6u);
            EXPECT_EQ(pool->PangBlocks.back().get(), hit) << "the same block, reused on top";
        }
        EXPECT_EQ(pool->CurrentSeq, c.seq);
        EXPECT_EQ(pool->OneBlockScore, c.score);
        EXPECT_EQ(pool->TotalCnt, c.totalCnt);
        EXPECT_EQ(pool->PangBlocks.back()->BlockType(), c.topKind);
        ExpectColumn();
    }
    // A second pang while the column still drops finishes the drop at once.
    pool->Init(tr, 6);
    pool->Pang(pool->GetCurrentBlock());
    RunFrames(2);
    ASSERT_EQ(pool->PangBlocks.size(), 6u);
    ASSERT_TRUE(pool->PangBlocks[0]->Dropping());
    pool->Pang(pool->GetCurrentBlock());
    for (size_t i = 0; i < pool->PangBlocks.size(); ++i) EXPECT_FALSE(pool->PangBlocks[i]->Dropping()) << i;
    Settle();
    ASSERT_EQ(pool->PangBlocks.size(), 6u);
    ExpectColumn();
}

TEST_F(SlimeGameTest, TheClockWaitsForTheStartAndCountsDownInWholeSeconds) {
    for (const auto& [s, text] : std::vector<std::pair<int32_t, std::string>>{{90, "01:30"}, {59, "00:59"}, {0, "00:00"}, {-3, "00:00"}})
        EXPECT_EQ(SlimeBlockGame::ClockText(s), text);
    SlimeBlockGame g(Config(), pool);
    pool->tr = tr;
    int32_t overs = 0;
    g.onOver = [&] { ++overs; };
    g.Start();
    EXPECT_EQ(g.Queue().size(), 6u);
    EXPECT_EQ(g.Clock(), "01:30");
    EXPECT_EQ(g.Tap(0), SlimeBlockGame::TapResult::Refused) << "taps wait for the start effect";
    g.Tick(1.0f);
    g.Tick(0.6f);
    EXPECT_EQ(g.Clock(), "01:29");
    g.Tick(100.0f);
    EXPECT_TRUE(g.Over());
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(g.Clock(), "00:00");
}

TEST_F(SlimeGameTest, AWrongButtonMissesLocksBothSidesAndTheFifthMissEnds) {
    SlimeBlockGame g(Config(), pool);  // every block Left
    pool->tr = tr;
    int32_t overs = 0;
    g.onOver = [&] { ++overs; };
    g.Start();
    g.Tick(1.0f);
    ASSERT_EQ(g.CurrentBlock(), 0);
    EXPECT_EQ(g.Tap(1), SlimeBlockGame::TapResult::Miss);  // right on a left block
    EXPECT_EQ(g.Misses(), 1);
    EXPECT_EQ(g.Queue().size(), 6u) << "a miss knocks nothing out";
    EXPECT_FALSE(g.Ready(0)) << "the miss cool-down holds both buttons";
    EXPECT_EQ(g.Tap(0), SlimeBlockGame::TapResult::Refused);
    g.Tick(0.5f);
    EXPECT_EQ(g.Tap(0), SlimeBlockGame::TapResult::Hit);
    EXPECT_EQ(g.Score(), 5);
    EXPECT_EQ(g.Tap(0), SlimeBlockGame::TapResult::Refused) << "the side's own cool-down";
    EXPECT_TRUE(g.Ready(1)) << "the other side does not wait for it";
    for (int32_t i = 0; i < 4; ++i) {
        g.Tick(0.5f);
        EXPECT_EQ(g.Tap(1), SlimeBlockGame::TapResult::Miss);
    }
    EXPECT_EQ(g.Misses(), 5);
    EXPECT_TRUE(g.Over()) << "with time left";
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(g.Tap(0), SlimeBlockGame::TapResult::Refused);
}

TEST_F(SlimeGameTest, PausedTapsAreRefusedAndTheGainsAddUpToTheScore) {
    SlimeBlockGame g(Config(), pool);
    pool->tr = tr;
    g.Start();
    g.Tick(1.0f);
    g.Pause();
    EXPECT_EQ(g.Tap(0), SlimeBlockGame::TapResult::Refused);
    EXPECT_EQ(g.Tap(1), SlimeBlockGame::TapResult::Refused);
    EXPECT_EQ(g.Score(), 0);
    g.Tick(10.0f);
    EXPECT_EQ(g.Clock(), "01:30") << "the clock stops while paused";
    g.Resume();
    // Stage 1 adds 8 blocks (6 at the start), then stage 2's free blocks; stage 2 is the last and repeats.
    int32_t taps = 0;
    while (g.Hits().size() < 12 && taps++ < 100) {
        unit = taps % 3 == 0 ? 0.9 : 0.1;
        g.Tick(0.2f);
        EXPECT_NE(g.Tap(g.CurrentBlock() == 2 ? taps % 2 : g.CurrentBlock()), SlimeBlockGame::TapResult::Miss);
        Settle();
    }
    int32_t sum = 0;
    for (int32_t h : g.Hits()) sum += h;
    EXPECT_EQ(sum, g.Score());
    EXPECT_EQ(g.StageSeq(), 2);
    EXPECT_EQ(g.Misses(), 0);
    EXPECT_EQ(g.Queue().size(), 6u);
    EXPECT_EQ(g.Hits().front(), 5);
    EXPECT_EQ(g.Hits().back(), 7);
    g.GiveUp();
    EXPECT_TRUE(g.Over());
}

TEST(RoadMapRuleTest, OneOpenedPrerequisiteIsEnough) {
    using P = UIListItem_EventPackage_Type115;
    EXPECT_TRUE(P::OpenConditionCheck({0}, {}));
    EXPECT_TRUE(P::OpenConditionCheck({3, 4}, {1, 4}));
    EXPECT_FALSE(P::OpenConditionCheck({3, 4}, {1, 2}));
    EXPECT_FALSE(P::OpenConditionCheck({}, {1, 2, 3}));
}

qoDB::EventCoinList Coins(std::vector<std::pair<int32_t, int32_t>> amounts) {
    qoDB::EventCoinList out;
    for (const auto& [type, free] : amounts) {
        auto c = std::make_shared<qoDB::EventCoinInfo>(nullptr);
        c->cType = static_cast<EUtil::CurrencyType>(type);
        c->freeAmount = free;
        c->paidAmount = 0;
        out.push_back(c);
    }
    return out;
}

TEST(ExchangeCountTest, TheCountEveryCostCanPay) {
    ExchangeData one;
    one.needs = {{60, 100}};
    ExchangeData two;
    two.needs = {{60, 100}, {61, 30}};
    const auto coins = Coins({{60, 250}, {61, 40}});
    EXPECT_EQ(UIItemExchangePopup::MaxCount(one, coins), 2);
    // The second cost pays for one only: two would be refused.
    EXPECT_EQ(UIItemExchangePopup::MaxCount(two, coins), 1);
    ExchangeData free;
    free.needs = {{60, 0}};
    EXPECT_EQ(UIItemExchangePopup::MaxCount(free, coins), 0);
    EXPECT_EQ(UIItemExchangePopup::MaxCount(ExchangeData{}, coins), 0);
    EXPECT_TRUE(UIListItem_EventPackage_Type101::Affordable(one, coins));
    ExchangeData shortOfOne;
    shortOfOne.needs = {{60, 100}, {61, 50}};
    EXPECT_FALSE(UIListItem_EventPackage_Type101::Affordable(shortOfOne, coins));
}

TEST(ExchangeCountTest, TheShopOrder) {
    using P = UIListItem_EventPackage_Type101;
    const auto coins = Coins({{60, 100}});
    auto ex = [](int32_t limit, int32_t cost) {
        ExchangeData e;
        e.exchangeLimit = limit;
        e.needs = {{60, cost}};
        return e;
    };
    EXPECT_EQ(P::SortKey(ex(5, 10), 5, coins), 4);   // sold out
    EXPECT_EQ(P::SortKey(ex(-1, 10), 0, coins), 3);  // unlimited, affordable or not
    EXPECT_EQ(P::SortKey(ex(-1, 500), 0, coins), 3);
    EXPECT_EQ(P::SortKey(ex(3, 10), 1, coins), 1);   // limited, affordable
    EXPECT_EQ(P::SortKey(ex(2, 500), 0, coins), 2);  // limited, short
}

TEST(TreasureAutoOpenTest, TheFirstClosedSlotsOnePerPoint) {
    qoDB::TreasureHuntInfo info(nullptr);
    for (int32_t slot = 1; slot <= 7; ++slot) {
        auto s = std::make_shared<qoDB::UserTreasureHuntSlot>(nullptr);
        s->slot = slot;
        s->open = slot == 2 || slot == 4 ? 1 : 0;
        info.stage->push_back(s);
    }
    using P = UIListItem_EventPackage_Type106;
    EXPECT_EQ(P::AutoOpenSlots(info, 3), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(P::AutoOpenSlots(info, 9), (std::vector<int32_t>{1, 3, 5, 6, 7}));
    EXPECT_TRUE(P::AutoOpenSlots(info, 0).empty());
    info.stage.reset();
    EXPECT_TRUE(P::AutoOpenSlots(info, 9).empty());
}

TEST(BingoRulesTest, DrawChecksAndGaugeSteps) {
    using P = UIListItem_EventPackage_Type112;
    // Three closed cells, the one-ball draw at 5 and the multi-ball draw at 4, 10 coins: the
    // columns are tried left to right, a full card first, then the cells the multi-ball needs.
    const struct {
        int32_t seq, closed;
        int64_t coins;
        const char* refusal;
    } cases[] = {
        {1, 3, 10, ""},
        {1, 3, 4, "Txt_Sys_Bingo_Ball_Error"},
        {1, 0, 100, "Txt_Completed_Bingo"},
        {2, 3, 10, "Txt_Sys_Bingo_Four_Error"},
        {2, 3, 0, "Txt_Sys_Bingo_Four_Error"},
        {2, 4, 10, ""},
        {2, 4, 3, "Txt_Sys_Bingo_Ball_Error"},
        {2, 0, 0, "Txt_Completed_Bingo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(P::DrawRefusal(c.seq, c.closed, c.coins, 5, 4), c.refusal) << c.seq << " " << c.closed << " " << c.coins;
    // Steps at 50, 100 and 150 with the gauge at 120 and 50 received: the 100 step is the claim.
    EXPECT_EQ(P::ClaimableGaugeStep({50, 100, 150}, 120, 50), 2);
    EXPECT_EQ(P::ClaimableGaugeStep({50, 100, 150}, 120, 100), 0);
    EXPECT_EQ(P::ClaimableGaugeStep({}, 120, 0), 0);
}

class CollectStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CollectExchangeDataBase::ResetInstanceForTests();
        CollectExchangeDataBase::Register();
        CollectExchangeDataBase::I().InitDataTable(ReadTableFixture("collectExchange"));
    }
    void TearDown() override { CollectExchangeDataBase::ResetInstanceForTests(); }
    static std::shared_ptr<qoDB::UserCollectExchangeInfo> Step(int32_t group, int32_t seq, int32_t count, int32_t got) {
        auto e = std::make_shared<qoDB::UserCollectExchangeInfo>(nullptr);
        e->seasonId = 5;
        e->groupId = group;
        e->seq = seq;
        e->missionCount = count;
        e->receiveReward = got;
        return e;
    }
};

// Season 5, group 1: steps of 1, 3 and 5.
TEST_F(CollectStepsTest, EachGroupShowsOneStepClaimableFirst) {
    using P = UIListItem_EventPackage_Type100;
    const struct {
        std::vector<std::pair<int32_t, int32_t>> steps;  // count, received, for seq 1, 2, 3
        int32_t seq, isGet;
    } cases[] = {
        {{{3, 0}, {3, 0}, {0, 0}}, 1, 1},  // the first claimable
        {{{3, 1}, {3, 0}, {0, 0}}, 2, 1},
        {{{3, 1}, {3, 1}, {4, 0}}, 3, 2},  // then the first unfinished
        {{{5, 1}, {5, 1}, {5, 1}}, 3, 3},  // all done: the last step, completed
    };
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<qoDB::UserCollectExchangeInfo>> all;
        for (size_t i = 0; i < c.steps.size(); ++i)
            all.push_back(Step(1, static_cast<int32_t>(i) + 1, c.steps[i].first, c.steps[i].second));
        auto shown = P::CurrentGroupData(all, 1);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->seq, c.seq);
        EXPECT_EQ(shown->isGet, c.isGet);
    }
    // A group whose steps have no table rows gets no row at all, and claimable groups come first.
    std::vector<std::shared_ptr<qoDB::UserCollectExchangeInfo>> mixed{Step(9, 1, 0, 0), Step(1, 1, 3, 1), Step(1, 2, 1, 0),
                                                                      Step(1, 3, 0, 0)};
    EXPECT_FALSE(P::CurrentGroupData(mixed, 9));
    const auto rows = P::CheckList(mixed);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->seq, 2);
    EXPECT_EQ(rows[0]->isGet, 2);
}

// A collect row's buttons by the shown step's state: claimable, in progress with a place to go,
// in progress with none (target None), completed, and a step the table lacks.
class CollectRowTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        CollectExchangeDataBase::ResetInstanceForTests();
        CollectExchangeDataBase::Register();
        CollectExchangeDataBase::I().InitDataTable(ReadTableFixture("collectExchange"));
    }
    void TearDown() override {
        CollectExchangeDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
};

TEST_F(CollectRowTest, TheRowShowsClaimGoOrDoneByItsStep) {
    engine::GameObject* go = engine::Templates::Instantiate(UIListItem_CollectionEvent_01::kTemplate, nullptr);
    ASSERT_TRUE(go);
    auto* row = go->GetComponent<UIListItem_CollectionEvent_01>();
    ASSERT_TRUE(row);
    int moves = 0;
    row->onMove = [&moves](UIListItem_CollectionEvent_01*) { ++moves; };
    const struct {
        int32_t season, seq, isGet;
        bool receive, move, moveDis, complete;
    } cases[] = {
        {5, 1, 1, true, false, false, false},
        {5, 2, 2, false, true, false, false},
        {6, 1, 2, false, false, true, false},  // a step played nowhere in particular
        {5, 3, 3, false, false, false, true},
        {7, 1, 2, false, false, false, false},  // no table row: no button at all
    };
    for (const auto& c : cases) {
        auto info = std::make_shared<qoDB::UserCollectExchangeInfo>(nullptr);
        info->seasonId = c.season;
        info->groupId = 1;
        info->seq = c.seq;
        info->isGet = c.isGet;
        row->Initialize(0, info);
        SCOPED_TRACE(std::to_string(c.season) + "/" + std::to_string(c.seq));
        EXPECT_EQ(row->ReceiveBtn->activeSelf(), c.receive);
        EXPECT_EQ(row->MoveBtn->activeSelf(), c.move);
        EXPECT_EQ(row->MoveDisBtn->activeSelf(), c.moveDis);
        EXPECT_EQ(row->CompleteBtn->activeSelf(), c.complete);
    }
    row->OnClick_Move();
    EXPECT_EQ(moves, 1);
    // The title fills in the step's count, as a mission's does (category 1 counts).
    TextStore::EnsureLoaded();
    TextStore::Install({{"Txt_Collect_Step_3", std::vector<std::string>(TextStore::TableLanguages().size(), "Collect {0} times")}});
    auto third = std::make_shared<qoDB::UserCollectExchangeInfo>(nullptr);
    third->seasonId = 5;
    third->groupId = 1;
    third->seq = 3;
    third->isGet = 2;
    row->Initialize(0, third);
    EXPECT_EQ(row->uTitle->text(), "Collect 5 times");
    engine::Object::DestroyImmediate(go);
}

// The collect panel's information buttons: where the season's first and second currency and its
// stack point are obtained (season 1: currencies 5 and 7, stack point 5); a season with one
// currency and no stack opens nothing for the other two. A row's currency button shows that
// currency's information.
TEST_F(CollectRowTest, TheInformationButtonsNameTheSeasonsCurrencies) {
    engine::GameObject* go = engine::Templates::Instantiate("listitem/ListItem_EventPackage_Type100", nullptr);
    ASSERT_TRUE(go);
    auto* panel = go->GetComponent<UIListItem_EventPackage_Type100>();
    ASSERT_TRUE(panel);
    auto opened = [](void (UIListItem_EventPackage_Type100::*click)(), UIListItem_EventPackage_Type100* p) {
        UIGetPlaceInfoPopup::SetActive(false);
        (p->*click)();
        const UIGetPlaceInfoPopup* popup = UIGetPlaceInfoPopup::GetActive() ? UIGetPlaceInfoPopup::GetInst() : nullptr;
        const int32_t id = popup && popup->item ? popup->item->ItemID : -1;
        if (popup) {
            EXPECT_EQ(popup->item->ItemType, EUtil::ItemType::Currency);
        }
        UIGetPlaceInfoPopup::SetActive(false);
        return id;
    };
    panel->seasonId = 1;
    EXPECT_EQ(opened(&UIListItem_EventPackage_Type100::OnClick_Info1, panel), 5);
    EXPECT_EQ(opened(&UIListItem_EventPackage_Type100::OnClick_Info2, panel), 7);
    EXPECT_EQ(opened(&UIListItem_EventPackage_Type100::OnClick_Info3, panel), 5);
    panel->seasonId = 5;
    EXPECT_EQ(opened(&UIListItem_EventPackage_Type100::OnClick_Info1, panel), 60);
    EXPECT_EQ(opened(&UIListItem_EventPackage_Type100::OnClick_Info2, panel), -1);
    EXPECT_EQ(opened(&UIListItem_EventPackage_Type100::OnClick_Info3, panel), -1);
    // The greyed receive-all says there is nothing to receive.
    std::vector<std::string> toasts;
    SocketRequestHooks::Get().toast = [&toasts](const std::string& text) { toasts.push_back(text); };
    panel->ReceiveAll_Dis_OnClick();
    SocketRequestHooks::Get().toast = nullptr;
    EXPECT_EQ(toasts, std::vector<std::string>{"Txt_Reward_None_GetAble"});
    engine::Object::DestroyImmediate(go);

    go = engine::Templates::Instantiate(UIListItem_CollectionEvent_01::kTemplate, nullptr);
    auto* row = go ? go->GetComponent<UIListItem_CollectionEvent_01>() : nullptr;
    ASSERT_TRUE(row);
    row->OnClick_ExchangeIcon();  // no step yet: nothing to name
    EXPECT_FALSE(UIGoodsInfoPopup::GetActive());
    auto info = std::make_shared<qoDB::UserCollectExchangeInfo>(nullptr);
    info->seasonId = 5;
    info->groupId = 1;
    info->seq = 1;
    row->Initialize(0, info);
    row->OnClick_ExchangeIcon();
    ASSERT_TRUE(UIGoodsInfoPopup::GetActive());
    EXPECT_EQ(UIGoodsInfoPopup::GetInst()->label_ItemName->text(), qoLocalization::GetItemName(EUtil::ItemType::Currency, 60));
    UIGoodsInfoPopup::SetActive(false);
    engine::Object::DestroyImmediate(go);
}

// A claim plays the collect panel's effect from its start, and the effect goes out by itself;
// the one-currency panel has none.
TEST_F(CollectRowTest, AClaimPlaysTheEffectOnceAndThePanelWithoutItPlaysNothing) {
    engine::GameObject* go = engine::Templates::Instantiate("listitem/ListItem_EventPackage_Type100", nullptr);
    auto* panel = go ? go->GetComponent<UIListItem_EventPackage_Type100>() : nullptr;
    ASSERT_TRUE(panel && panel->gVFX_GetStackPoint);
    EXPECT_FALSE(panel->gVFX_GetStackPoint->activeSelf());
    panel->VFX_GetEFfectOn();
    EXPECT_TRUE(panel->gVFX_GetStackPoint->activeSelf());
    RunFrames(30);  // half a second: still playing; a second claim starts it again
    panel->VFX_GetEFfectOn();
    RunFrames(30);
    EXPECT_TRUE(panel->gVFX_GetStackPoint->activeSelf());
    RunFrames(30);
    EXPECT_FALSE(panel->gVFX_GetStackPoint->activeSelf());
    engine::Object::DestroyImmediate(go);

    go = engine::Templates::Instantiate("listitem/ListItem_EventPackage_Type105", nullptr);
    auto* one = go ? go->GetComponent<UIListItem_EventPackage_Type105>() : nullptr;
    ASSERT_TRUE(one);
    EXPECT_FALSE(one->gVFX_GetStackPoint);
    one->VFX_GetEFfectOn();
    engine::Object::DestroyImmediate(go);
    // Its rows are the same steps without the row number.
    go = engine::Templates::Instantiate(UIListItem_CollectionEvent_04::kTemplate, nullptr);
    auto* row = go ? go->GetComponent<UIListItem_CollectionEvent_01>() : nullptr;
    ASSERT_TRUE(row && row->ReceiveBtn);
    EXPECT_FALSE(row->uNum);
    engine::Object::DestroyImmediate(go);
}

// An exchange row draws what a player trades: the reward's icon, and each cost's currency icon
// with owned / needed (season 1, exchange 1 costs currencies 5 and 6 for a reward group without
// entries; season 5, exchange 11 costs 10 of currency 60 for group 7001).
TEST_F(CollectRowTest, TheExchangeRowShowsItsRewardAndItsCostsIcons) {
    ItemDataBase::I().InitDataTable(ReadTableFixture("rewardPreview"));
    ExtraItemDataBase::Register();
    ExtraItemDataBase::I().InitDataTable(ReadTableFixture("item"));
    engine::GameObject* go = engine::Templates::Instantiate(UIListItem_CollectionEvent_02::kTemplate, nullptr);
    auto* row = go ? go->GetComponent<UIListItem_CollectionEvent_02>() : nullptr;
    ASSERT_TRUE(row);
    auto shop = std::make_shared<qoDB::CollectEventShopInfo>(false, nullptr);
    shop->ecInfoList = Coins({{5, 60}, {6, 20}, {60, 7}});
    auto info = std::make_shared<qoDB::UserCollectExchangeShopInfo>();
    info->seasonId = 1;
    info->shopId = 1;
    row->Initialize(shop, info);
    const std::string coin5 = UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, 5);
    ASSERT_FALSE(coin5.empty());
    EXPECT_EQ(row->uGoodsIcon1->spriteName(), coin5);
    EXPECT_EQ(row->uGoodsIcon2->spriteName(), UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, 6));
    EXPECT_TRUE(row->Goods2->activeSelf());
    EXPECT_TRUE(row->gPlus->activeSelf());
    EXPECT_EQ(row->uGoodsCnt1->text(), "60/10");
    EXPECT_FALSE(row->uReward->gameObject()->activeSelf());  // nothing to show

    info->seasonId = 5;
    info->shopId = 11;
    row->UpdateData();
    EXPECT_EQ(row->uGoodsIcon1->spriteName(), UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, 60));
    EXPECT_FALSE(row->Goods2->activeSelf());
    EXPECT_FALSE(row->gPlus->activeSelf());
    EXPECT_EQ(row->uGoodsCnt1->text(), "7/10");
    ASSERT_TRUE(row->uReward->gameObject()->activeSelf() && row->uReward->Data());
    EXPECT_EQ(row->uReward->Data()->ItemID, EventFirstReward(7001)->ItemID);
    // The row recycled for one cost, then for an exchange the table lacks, tells about no
    // currency of the exchange it showed before.
    EXPECT_EQ(row->ItemID1, 60);
    EXPECT_EQ(row->ItemID2, -1);
    info->seasonId = 7;
    info->shopId = 99;
    row->UpdateData();
    EXPECT_EQ(row->ItemID1, -1);
    engine::Object::DestroyImmediate(go);
}

// The exchange panel of season 1 shows the season's background, and its character's comment
// goes out by itself a few seconds after it is said.
// The count popup's slider and its plus and minus choose between one and what the coins pay for;
// a player who can afford none is offered 0 and no exchange.
TEST_F(CollectRowTest, TheExchangeCountFollowsTheSliderAndItsButtonsWithinWhatIsAffordable) {
    UIItemExchangePopup* p = UIItemExchangePopup::Inst();
    ASSERT_TRUE(p);
    Frame();
    ASSERT_TRUE(p->uSlider && p->uProgressCom);
    auto shop = std::make_shared<qoDB::CollectEventShopInfo>(false, nullptr);
    shop->ecInfoList = Coins({{60, 450}});
    ExchangeData ex;
    ex.needs = {{60, 100}};
    p->Init(shop, ex, 1);
    auto count = [p] { return p->uChangeCnt->text(); };
    EXPECT_EQ(count(), "1/4");
    EXPECT_FLOAT_EQ(p->uSlider->value(), 0.25f);
    p->OnClick_Plus();
    EXPECT_EQ(count(), "2/4");
    EXPECT_FLOAT_EQ(p->uSlider->value(), 0.5f);
    p->uSlider->set_value(1.0f);  // dragged to the end
    EXPECT_EQ(count(), "4/4");
    EXPECT_EQ(p->selected, 4);
    p->OnClick_Plus();
    EXPECT_EQ(count(), "4/4");
    p->uSlider->set_value(0.0f);  // below one: back to one
    EXPECT_EQ(count(), "1/4");
    p->OnClick_Minus();
    EXPECT_EQ(count(), "1/4");
    EXPECT_TRUE(p->gChangeBtn->activeSelf());

    shop->ecInfoList = Coins({{60, 50}});
    p->Init(shop, ex, 1);
    EXPECT_EQ(count(), "0/0");
    p->OnClick_Plus();
    EXPECT_EQ(count(), "0/0");
    EXPECT_FALSE(p->gChangeBtn->activeSelf());
    EXPECT_TRUE(p->gChangeDisBtn->activeSelf());
    p->OnClick_Exit();
    Frame();
}

TEST_F(CollectRowTest, TheExchangePanelShowsItsBackgroundAndItsBalloonGoesOut) {
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) {
        auto tex = std::make_shared<engine::Texture>();
        tex->name = std::string(name);
        return tex;
    };
    engine::GameObject* go = engine::Templates::Instantiate("listitem/ListItem_EventPackage_Type101", nullptr);
    auto* panel = go ? go->GetComponent<UIListItem_EventPackage_Type101>() : nullptr;
    ASSERT_TRUE(panel);
    auto e = std::make_shared<qoDB::EventInfo>();
    e->Data.emplace();
    e->Data->Target = 1;
    panel->Initialize(e);
    ASSERT_TRUE(panel->uBG->mainTexture);
    EXPECT_EQ(panel->uBG->mainTexture->name, "ex_bg");

    panel->SetBalloon(true);
    engine::GameObject* balloon = panel->uBalloon->gameObject();
    EXPECT_TRUE(balloon->activeSelf());
    EXPECT_EQ(panel->BalloonText(), qoLocalization::Get("Txt_ExchangeBubble_Exchange"));
    EXPECT_EQ(panel->Pose(), "Pose_exchangeEnd");
    for (int32_t f = 0; f < 2000 && balloon->activeSelf(); ++f) Frame();
    EXPECT_FALSE(balloon->activeSelf());
    // The next comment shows it again.
    panel->SetBalloon(false);
    EXPECT_TRUE(balloon->activeSelf());
    UI::neighbours().loadTexture = nullptr;
    engine::Object::DestroyImmediate(go);
}

// The exchange panel offers the stack claim only for a season that collects a stack (season 1:
// 100 of currency 5); season 5 has none, so its empty gauge (0 of 0) offers nothing to claim and
// shows no stack icon, and its one currency hides the second.
TEST_F(CollectRowTest, TheExchangePanelOffersTheStackClaimOnlyForASeasonWithAStack) {
    ExtraItemDataBase::Register();
    ExtraItemDataBase::I().InitDataTable(ReadTableFixture("item"));
    engine::GameObject* go = engine::Templates::Instantiate("listitem/ListItem_EventPackage_Type101", nullptr);
    auto* panel = go ? go->GetComponent<UIListItem_EventPackage_Type101>() : nullptr;
    ASSERT_TRUE(panel);
    t->CollectEventShopInfos.emplace();
    for (int32_t season : {1, 5}) {
        auto shop = std::make_shared<qoDB::CollectEventShopInfo>(false, nullptr);
        shop->seasonId = season;
        shop->ecInfoList = Coins({{5, 120}, {60, 0}});
        t->CollectEventShopInfos->push_back(shop);
    }
    panel->seasonId = 1;
    panel->RefreshData();
    EXPECT_TRUE(panel->gGageNotice->activeSelf());
    EXPECT_TRUE(panel->gVFX->activeSelf());
    EXPECT_TRUE(panel->uGageIcon->gameObject()->activeSelf());
    EXPECT_EQ(panel->uGageIcon->spriteName(), UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, 5));
    EXPECT_TRUE(panel->Goods2->activeSelf());
    panel->seasonId = 5;
    panel->RefreshData();
    EXPECT_FALSE(panel->gGageNotice->activeSelf());
    EXPECT_FALSE(panel->gVFX->activeSelf());
    EXPECT_FALSE(panel->uGageIcon->gameObject()->activeSelf());
    EXPECT_FALSE(panel->Goods2->activeSelf());
    EXPECT_EQ(panel->uGoodsIcon1->spriteName(), UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, 60));
    t->CollectEventShopInfos.reset();
    engine::Object::DestroyImmediate(go);
}

// A lobby whose events screen opens on one event; the panel of the given kind, as a tap on the
// event's tab shows it.
class EventPanelTest : public LobbyTest {
protected:
    template <class Panel>
    static Panel* OpenEventPanel(int32_t eventId) {
        auto e = std::make_shared<qoDB::EventInfo>();
        e->EventID = eventId;
        e->Forever = true;
        e->Data = qoDB::EventTables::GetEventData(eventId);
        UIEvent::InitUI({e}, eventId);
        Frame();
        Frame();
        UIEvent* screen = UIEvent::GetInst();
        auto panels = screen ? screen->template Panels<Panel>() : std::vector<Panel*>{};
        return panels.empty() ? nullptr : panels.front();
    }
};

// The pick-up spell panel over display group 30 (two spells): the layout for two cards uses slots
// 1 and 3 in row order, the other cards stay hidden, a second set-up lays nothing out again, and a
// card's information closes on the back key before the screen does.
TEST_F(EventPanelTest, ThePickUpSpellCardsFollowTheirLayout) {
    EventDataBase::ResetInstanceForTests();
    EventDataBase::Register();
    EventDataBase::I().InitDataTable(ReadTableFixture("event"));
    SkillDataBase::ResetInstanceForTests();
    SkillDataBase::Register();
    SkillDataBase::I().InitDataTable(ReadTableFixture("skill"));
    auto e = std::make_shared<qoDB::EventInfo>();
    e->EventID = 5100;
    e->Forever = true;
    qoDB::EventDataRow row;
    row.ID = 5100;
    row.EventPrefabType = 51;
    row.Target = 30;
    e->Data = row;
    UIEvent::InitUI({e}, 5100);
    Frame();
    Frame();
    UIEvent* screen = UIEvent::GetInst();
    ASSERT_TRUE(screen);
    auto panels = screen->Panels<UIListItem_EventPackage_Type51>();
    ASSERT_EQ(panels.size(), 1u);
    UIListItem_EventPackage_Type51* p = panels.front();
    auto shown = [p] {
        std::vector<int32_t> out;
        for (size_t i = 0; i < p->SpellCardCom.size(); ++i)
            if (p->SpellCardCom[i].root->activeSelf()) out.push_back(static_cast<int32_t>(i));
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(p->SpellCardCom[1].skillId, 2000001);
    EXPECT_EQ(p->SpellCardCom[3].skillId, 2000002);
    const auto& layout = p->UIOpenCardInfos[1];
    EXPECT_EQ(p->SpellCardCom[3].root->transform()->localPosition().x, layout.positions[1].x);
    p->SpellCardCom[3].root->transform()->set_localPosition({0, 0, 0});
    p->Initialize(e);
    EXPECT_EQ(p->SpellCardCom[3].root->transform()->localPosition().x, 0.0f) << "laid out once per panel";
    EXPECT_FALSE(p->SkillInfoShown());
    p->SkillInfo_Open(3000001);
    EXPECT_TRUE(p->SkillInfoShown());
    EXPECT_FALSE(screen->EscapeCloseEvent()) << "the back key closes the information first";
    EXPECT_FALSE(p->SkillInfoShown());
    EXPECT_TRUE(screen->EscapeCloseEvent());
    SkillDataBase::ResetInstanceForTests();
    EventDataBase::ResetInstanceForTests();
}

// The roulette panel on the events screen: the back key stays locked for the whole spin, a refresh
// in the middle keeps it locked, and a screen closed mid-spin leaves it free.
class RouletteScreenTest : public EventPanelTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        managers->AddComponent<SocketManager>();
        EventDataBase::ResetInstanceForTests();
        EventDataBase::Register();
        EventDataBase::I().InitDataTable(ReadTableFixture("event"));
        RouletteDataBase::ResetInstanceForTests();
        RouletteDataBase::Register();
        RouletteDataBase::I().InitDataTable(ReadTableFixture("roulette"));
        auto rec = std::make_shared<qoDB::EventRouletteInfo>(nullptr);
        rec->rouletteId = 8;
        rec->ecInfoList = Coins({{60, 30}});
        t->EventRouletteInfos.emplace();
        t->EventRouletteInfos->push_back(rec);
        CFunc::ScreenState.IsSlotPlay = false;
    }
    void TearDown() override {
        CFunc::ScreenState.IsSlotPlay = false;
        EventDataBase::ResetInstanceForTests();
        RouletteDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
    UIListItem_EventPackage_Type103* OpenRoulette() { return OpenEventPanel<UIListItem_EventPackage_Type103>(913); }
    static SocketJSONObject::Ptr SpinReply() {
        return SocketJSONObject::Create(R"({"id":"8","seq":"3","coin":{"type":60,"freeAmount":20,"paidAmount":0},"reward":[],
            "info":{"rouletId":8,"point":1,"progress":0}})");
    }
};

// The spin's cost (10 of currency 60) shows its item's icon beside the held amount and on the play
// button; a tap on the icon tells where the item is obtained.
TEST_F(RouletteScreenTest, TheCostShowsItsItemAndTellsWhereItIsObtained) {
    ExtraItemDataBase::Register();
    ExtraItemDataBase::I().InitDataTable(ReadTableFixture("item"));
    UIListItem_EventPackage_Type103* p = OpenRoulette();
    ASSERT_TRUE(p);
    const std::string coin = UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, 60);
    ASSERT_FALSE(coin.empty());
    EXPECT_EQ(p->uCurrencySprite->spriteName(), coin);
    EXPECT_EQ(p->uBtnCurrencySprite->spriteName(), coin);
    EXPECT_EQ(p->uBtnCurrencyCnt->text(), "X 10");
    p->OnClick_CurrencyInfo();
    ASSERT_TRUE(UIGetPlaceInfoPopup::GetActive() && UIGetPlaceInfoPopup::GetInst()->item);
    EXPECT_EQ(UIGetPlaceInfoPopup::GetInst()->item->ItemID, 60);
    UIGetPlaceInfoPopup::SetActive(false);
}

TEST_F(RouletteScreenTest, TheSpinHoldsTheBackKeyToItsEnd) {
    MiniGameKit::SetRandomForTests([] { return 0.5; });
    UIListItem_EventPackage_Type103* p = OpenRoulette();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->jackpotIndex, 0);
    p->StartGame(8, 3, SpinReply());
    EXPECT_TRUE(p->IsRolling());
    EXPECT_TRUE(CFunc::ScreenState.IsSlotPlay);
    // The stop angle is slot 2's centre (the random source at the middle) after the turns.
    EXPECT_FLOAT_EQ(p->SpinEndAngle(), 90.0f + static_cast<float>(p->spinDuration * 720));
    p->RefreshData();
    EXPECT_TRUE(CFunc::ScreenState.IsSlotPlay) << "a refresh mid-spin keeps the lock";
    p->OnClick_PlayBtn();  // nothing while the wheel turns
    for (int32_t i = 0; i < 2000 && p->IsRolling(); ++i) Frame();
    EXPECT_FALSE(p->IsRolling());
    EXPECT_EQ(p->SpinsEnded(), 1);
    EXPECT_FALSE(CFunc::ScreenState.IsSlotPlay);
    EXPECT_FLOAT_EQ(p->WheelAngle(), p->SpinEndAngle());
    MiniGameKit::SetRandomForTests(nullptr);
}

// The stand-alone wheel: its slots are the wheel's textures, a spin stops on the chosen slot after
// the turns and a tap while it turns starts nothing.
TEST_F(RouletteScreenTest, TheStandAloneWheelSpinsToItsSlot) {
    MiniGameKit::SetRandomForTests([] { return 0.5; });
    UIRoulettePopup* p = UIRoulettePopup::Inst();
    ASSERT_TRUE(p);
    Frame();
    Frame();
    ASSERT_EQ(p->contents.size(), 8u);
    EXPECT_EQ(p->GetRandomIndex(), 4);
    p->selectedIndex = 2;
    p->OnClick_Rolling();
    EXPECT_TRUE(p->IsRolling());
    EXPECT_FLOAT_EQ(p->pieceAngle, 45.0f);
    EXPECT_FLOAT_EQ(p->SpinEndAngle(), 90.0f + static_cast<float>(p->spinDuration * 720));
    const float end = p->SpinEndAngle();
    p->OnClick_Rolling();
    EXPECT_FLOAT_EQ(p->SpinEndAngle(), end) << "a tap mid-spin starts nothing";
    for (int32_t i = 0; i < 2000 && p->IsRolling(); ++i) Frame();
    EXPECT_FALSE(p->IsRolling());
    EXPECT_FLOAT_EQ(p->WheelAngle(), end);
    p->OnClick_Exit();
    Frame();
    EXPECT_FALSE(UIRoulettePopup::GetActive());
    MiniGameKit::SetRandomForTests(nullptr);
}

// The progress steps' icons: claimable once the points reach a step not yet received, then
// received; the fixture's season 8 has one step of 1 point.
TEST_F(RouletteScreenTest, TheProgressIconsFollowPointsAndSteps) {
    const struct {
        int32_t point, progress;
        bool now, done;
    } cases[] = {{0, 0, false, false}, {1, 0, true, false}, {1, 1, false, true}};
    UIListItem_EventPackage_Type103* p = OpenRoulette();
    ASSERT_TRUE(p);
    ASSERT_FALSE(p->RewardComs.empty());
    for (const auto& c : cases) {
        auto info = std::make_shared<qoDB::RoulleteProgressInfo>(nullptr);
        info->roulletteId = 8;
        info->point = c.point;
        info->progress = c.progress;
        p->RouletteProgressInfo(info);
        const EventRewardCom* icon = p->RewardComs[0].get();
        SCOPED_TRACE(std::to_string(c.point) + "/" + std::to_string(c.progress));
        EXPECT_EQ(icon->label_MissionCount->text(), "1");
        EXPECT_EQ(icon->obj_RewardNow->activeSelf(), c.now);
        EXPECT_EQ(icon->obj_Complete->activeSelf(), c.done);
        EXPECT_EQ(p->label_MissionCount->text(), std::to_string(c.point));
    }
    // The points figure has its caption beside it.
    engine::Transform* caption = p->transform()->Find("label_MissionCountCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->gameObject()->GetComponent<engine::ui::UILabel>()->text().empty());
}

// Each wheel slot shows its reward's look by item type and its count, and a tap names the reward.
TEST_F(RouletteScreenTest, TheSlotsShowTheirRewardsLookAndCount) {
    ItemDataBase::I().InitDataTable(ReadTableFixture("rewardPreview"));
    UIListItem_EventPackage_Type103* p = OpenRoulette();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->gItems.size(), 8u);
    const auto first = EventFirstReward(7001);
    ASSERT_TRUE(first && p->gItems[0]->Item());
    EXPECT_EQ(p->gItems[0]->Item()->ItemID, first->ItemID);
    EXPECT_EQ(p->gItems[0]->label_ItemNumber->text(),
              qoLocalization::Format("Txt_Count", CFunc::T(static_cast<int64_t>(first->FreeAmount), true)));
    const struct {
        EUtil::ItemType type;
        int32_t id;
        bool item, ch, skill;
        int32_t side;
    } cases[] = {{EUtil::ItemType::Currency, 60, true, false, false, 160},
                 {EUtil::ItemType::EquipItem, 1, true, false, false, 260},
                 {EUtil::ItemType::UnitPiece, 1, false, true, false, 0},
                 {EUtil::ItemType::SkillPiece, 1, false, false, true, 0}};
    engine::GameObject* parent = engine::GameObject::Create("slots");
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.type));
        auto item = std::make_shared<qoDB::ItemInfo>();
        item->ItemType = c.type;
        item->ItemID = c.id;
        item->FreeAmount = 1500;
        UIListItem_Roulette* slot = UIListItem_Roulette::Make(*parent, item, false);
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->obj_Item->activeSelf(), c.item);
        EXPECT_EQ(slot->obj_Ch->activeSelf(), c.ch);
        EXPECT_EQ(slot->obj_Skill->activeSelf(), c.skill);
        EXPECT_EQ(slot->label_ItemNumber->text(), qoLocalization::Format("Txt_Count", CFunc::T(1500, true)));
        if (c.item) {
            EXPECT_EQ(slot->sp_IconItem->spriteName(), UnitFormulas::GetItemSprite(c.type, c.id));
            EXPECT_EQ(slot->sp_IconItem->width(), c.side);
        }
    }
    UIListItem_Roulette* slot = p->gItems[1].get();
    slot->OnClick_Enter(slot->Item());
    ASSERT_TRUE(UIGoodsInfoPopup::GetActive());
    EXPECT_EQ(UIGoodsInfoPopup::GetInst()->label_ItemName->text(), qoLocalization::GetItemName(first->ItemType, first->ItemID));
    UIGoodsInfoPopup::SetActive(false);
    engine::Object::Destroy(parent);
}

// The panel shows its season's background from the event pictures. A spin longer than the
// blocker's three seconds frees the back key and the panel's touches then, the wheel still
// turning to its end.
TEST_F(RouletteScreenTest, TheBackgroundIsTheSeasonsAndTheBlockerLiftsAfterThreeSeconds) {
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) {
        auto tex = std::make_shared<engine::Texture>();
        tex->name = std::string(category) + "/" + std::string(name);
        return tex;
    };
    UIListItem_EventPackage_Type103* p = OpenRoulette();
    UI::neighbours().loadTexture = nullptr;
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->uBG && p->uBG->mainTexture);
    EXPECT_EQ(p->uBG->mainTexture->name, "event/rl_bg");

    p->spinDuration = 5;
    p->StartGame(8, 2, SpinReply());
    EXPECT_TRUE(p->gFront_Collider->activeSelf());
    RunFrames(8, 0.25);
    EXPECT_TRUE(CFunc::ScreenState.IsSlotPlay) << "two seconds in";
    RunFrames(8, 0.25);
    EXPECT_TRUE(p->IsRolling());
    EXPECT_FALSE(CFunc::ScreenState.IsSlotPlay) << "four seconds in";
    EXPECT_FALSE(p->gFront_Collider->activeSelf());
    for (int32_t i = 0; i < 40 && p->IsRolling(); ++i) Frame(0.25);
    EXPECT_FALSE(p->IsRolling());
    EXPECT_EQ(p->SpinsEnded(), 1);
    EXPECT_FLOAT_EQ(p->WheelAngle(), p->SpinEndAngle());
}

// A box on the wheel shows what it holds (it opens from the inventory only); a time box opens its
// use popup, which tells what it gives.
TEST_F(RouletteScreenTest, ASlotsBoxShowsWhatItHoldsAndATimeBoxItsUsePopup) {
    engine::GameObject* parent = engine::GameObject::Create("slots");
    UIListItem_Roulette* slot = UIListItem_Roulette::Make(*parent, nullptr, false);
    ASSERT_TRUE(slot);
    auto goods = [](EUtil::ItemType type, int32_t id) {
        auto item = std::make_shared<qoDB::ItemInfo>();
        item->ItemType = type;
        item->ItemID = id;
        item->FreeAmount = 1;
        return item;
    };
    slot->OnClick_Enter(goods(EUtil::ItemType::Box, 1300001));
    EXPECT_TRUE(UIGoodsInfoPopup::GetActive());
    EXPECT_FALSE(UIItemUsePopup::GetActive());
    UIGoodsInfoPopup::SetActive(false);
    slot->OnClick_Enter(goods(EUtil::ItemType::TimeBox, 1400001));
    EXPECT_TRUE(UIItemUsePopup::GetActive());
    EXPECT_FALSE(UIGoodsInfoPopup::GetActive());
    UIItemUsePopup::SetActive(false);
    engine::Object::Destroy(parent);
}

TEST_F(RouletteScreenTest, AScreenClosedMidSpinFreesTheBackKey) {
    UIListItem_EventPackage_Type103* p = OpenRoulette();
    ASSERT_TRUE(p);
    p->StartGame(8, 1, SpinReply());
    ASSERT_TRUE(CFunc::ScreenState.IsSlotPlay);
    UIEvent::GetInst()->OnClick_Exit();
    Frame();
    EXPECT_FALSE(UIEvent::GetActive());
    EXPECT_FALSE(CFunc::ScreenState.IsSlotPlay);
}

// The treasure hunt over the fixture's season 1: stages 1-4 regular, 5 the last regular one, 6
// the bonus stage. Which stage buttons and select forms show, and the bonus stage's reset.
class TreasureScreenTest : public EventPanelTest {
protected:
    // The slime tower's game on the stage rows with a two-sided first stage.
    UISlimeTowerPopup* OpenSlimeGame() {
        SlimeDataBase::ResetInstanceForTests();
        SlimeDataBase::Register();
        SlimeDataBase::I().InitDataTable(WithCell(ReadTableFixture("slimeTower"), "slimeTowerGame", 0, "slimeType", "0"));
        ConfigDataBase::ResetInstanceForTests();
        ConfigDataBase::I().InitDataTable(ReadTableFixture("configClient"));
        UISlimeTowerPopup::SetActive(true);
        Frame();
        return UISlimeTowerPopup::GetActive() ? UISlimeTowerPopup::GetInst() : nullptr;
    }
    void CloseSlimeGame() {
        UISlimeTowerPopup::SetActive(false);
        ConfigDataBase::ResetInstanceForTests();
        SlimeDataBase::ResetInstanceForTests();
    }
    void SetUp() override {
        LobbyTest::SetUp();
        socket = managers->AddComponent<SocketManager>();
        EventDataBase::ResetInstanceForTests();
        EventDataBase::Register();
        EventDataBase::I().InitDataTable(ReadTableFixture("event"));
        TreasureHuntDataBase::ResetInstanceForTests();
        TreasureHuntDataBase::Register();
        TreasureHuntDataBase::I().InitDataTable(ReadTableFixture("treasureHunt"));
        rec = std::make_shared<qoDB::TreasureHuntInfo>(nullptr);
        rec->seasonId = 1;
        rec->ecInfoList = Coins({{60, 30}});
        t->TreasureHuntInfos.emplace();
        t->TreasureHuntInfos->push_back(rec);
        SocketRequestHooks::Get().toast = [this](const std::string& text) { toasts.push_back(text); };
    }
    void TearDown() override {
        SocketRequestHooks::Get().toast = nullptr;
        EventDataBase::ResetInstanceForTests();
        TreasureHuntDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
    void Board(int32_t stage, int32_t openCount, int32_t best, int32_t canNext) {
        rec->stageId = stage;
        rec->treasureSlot = best;
        rec->canNextStage = canNext;
        rec->stage->clear();
        for (int32_t i = 1; i <= 9; ++i) {
            auto slot = std::make_shared<qoDB::UserTreasureHuntSlot>(nullptr);
            slot->slot = i;
            slot->open = i <= openCount ? 1 : 0;
            rec->stage->push_back(slot);
        }
    }
    UIListItem_EventPackage_Type106* OpenHunt() { return OpenEventPanel<UIListItem_EventPackage_Type106>(914); }
    static bool On(const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); }
    SocketManager* socket = nullptr;
    std::shared_ptr<qoDB::TreasureHuntInfo> rec;
    std::vector<std::string> toasts;
};

TEST_F(TreasureScreenTest, TheStageButtonsFollowThePageAndTheBestTreasure) {
    Board(1, 0, -1, 0);
    UIListItem_EventPackage_Type106* p = OpenHunt();
    ASSERT_TRUE(p);
    const struct {
        int32_t stage, open, best, canNext;
        const char* select;  // the select form shown: "choose", "dis", "done"
        bool autoOpen, next, reset;
    } cases[] = {
        {1, 0, -1, 0, "choose", false, false, false},  // nothing chosen yet
        {1, 2, 5, 0, "dis", false, false, false},      // opening, the best not found
        {1, 5, 5, 1, "done", true, true, false},       // the best found: move on or open the rest
        {5, 5, 5, 0, "dis", false, true, false},       // the best open is enough to move on
        {6, 0, -1, 0, "done", true, false, false},     // the bonus stage: no best treasure
        {6, 9, -1, 0, "done", false, false, true},     // every slot open: reset
        {6, 3, -1, 1, "done", true, false, true},      // the server lets it reset early
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + "/" + std::to_string(c.open) + "/" + std::to_string(c.canNext));
        Board(c.stage, c.open, c.best, c.canNext);
        p->RefreshData();
        EXPECT_EQ(p->IsBonusPage(), c.stage >= 6);
        EXPECT_EQ(p->IsLastPage(), c.stage == 5);
        const std::string select = On(p->btn_SelectReward) ? "choose" : On(p->btn_SelectReward_Dis) ? "dis"
                                   : On(p->btn_SelectReward_Complete)                              ? "done"
                                                                                                   : "none";
        EXPECT_EQ(select, c.select);
        EXPECT_EQ(On(p->btn_AutoOpen), c.autoOpen);
        EXPECT_NE(On(p->btn_AutoOpen), On(p->btn_AutoOpenDis));
        EXPECT_EQ(On(p->btn_NextStage), c.next);
        EXPECT_EQ(On(p->btn_NextStageDis), c.stage < 6 && !c.next);
        EXPECT_EQ(On(p->btn_StageReset), c.reset);
        EXPECT_EQ(On(p->btn_StageReset_Dis), c.stage >= 6 && !c.reset);
        EXPECT_EQ(On(p->gStageComplete), c.open == 9);
    }
    // On the bonus stage a slot opens without a best treasure; the refusals say where they are.
    Board(6, 0, -1, 0);
    p->RefreshData();
    p->SelectOpen_OnClick(4);
    ASSERT_FALSE(socket->savedEmits.empty());
    EXPECT_EQ(socket->savedEmits.back().ev, "treasureHunt:openSlot");
    p->OnClick_NextStageDis();
    EXPECT_EQ(toasts.back(), "Txt_Next_Stage_Open_Error_after");
    Board(6, 9, -1, 0);
    p->RefreshData();
    p->OnClick_AutoOpenDis();
    EXPECT_EQ(toasts.back(), "Txt_Auto_Open_Error_after_no_open");
    p->OnClick_StageReset();
    EXPECT_EQ(socket->savedEmits.back().ev, "treasureHunt:reset");
    EXPECT_EQ(socket->savedEmits.back().data->Print(), R"({"seasonId":1})");
    Board(2, 0, -1, 0);
    p->RefreshData();
    const size_t sent = socket->savedEmits.size();
    p->SelectOpen_OnClick(4);
    EXPECT_EQ(socket->savedEmits.size(), sent) << "a regular stage waits for the best treasure";
    EXPECT_EQ(toasts.back(), "Txt_Notice_Select_Treasure");
    p->OnClick_NextStageDis();
    EXPECT_EQ(toasts.back(), "Txt_Next_Stage_Open_Error");
}

// An open slot shows what it held: the chosen best treasure in its slot, else its reward list's
// first row; a closed slot its cover, and an open one whose list is unknown no empty icon.
TEST_F(TreasureScreenTest, OpenSlotsShowTheirRewards) {
    ItemDataBase::I().InitDataTable(ReadTableFixture("rewardPreview"));
    Board(1, 3, 2, 0);
    rec->rewardType = EUtil::ItemType::Currency;
    rec->rewardId = 2;
    rec->rewardAmount = 50;
    (*rec->stage)[0]->rewardId = 9401;   // 3 gold
    (*rec->stage)[2]->rewardId = 12345;  // no such list
    UIListItem_EventPackage_Type106* p = OpenHunt();
    ASSERT_TRUE(p);
    p->RefreshData();
    ASSERT_EQ(p->Slots.size(), 9u);
    const struct {
        size_t slot;
        bool icon;
        int32_t id, amount;
        bool covered, glow;
    } cases[] = {
        {0, true, 1, 3, false, false},   // its list's gold
        {1, true, 2, 50, false, true},   // the best treasure
        {2, false, 0, 0, false, false},  // open, nothing known to show
        {3, false, 0, 0, true, false},   // still covered
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        UIListItem_CollectionEvent_05* row = p->Slots[c.slot].get();
        ASSERT_TRUE(row && row->RewardComs);
        EventRewardCom* com = row->RewardComs.get();
        EXPECT_EQ(row->gReward->activeSelf(), c.icon);
        EXPECT_EQ(row->gCover->activeSelf(), c.covered);
        EXPECT_EQ(row->gVFX_FinalTreasure->activeSelf(), c.glow);
        if (!c.icon) continue;
        ASSERT_TRUE(com->ItemInfo());
        EXPECT_EQ(com->ItemInfo()->ItemID, c.id);
        EXPECT_EQ(com->ItemInfo()->FreeAmount, c.amount);
    }
}

// An opened slot plays its effects after a second and ends a second later, with the result popup
// only for the best treasure's slot; an automatic opening uncovers its slots one by one, refuses a
// second tap while it plays and shows every reward at its end. The chosen treasure shows beside.
TEST_F(TreasureScreenTest, OpeningsPlayTheirPresentationAndTheBestBringsTheResult) {
    ItemDataBase::I().InitDataTable(ReadTableFixture("rewardPreview"));
    Board(1, 0, 2, 1);
    rec->rewardType = EUtil::ItemType::Currency;
    rec->rewardId = 2;
    rec->rewardAmount = 50;
    UIListItem_EventPackage_Type106* p = OpenHunt();
    ASSERT_TRUE(p);
    p->RefreshData();
    EXPECT_TRUE(p->TreasureItem->activeSelf()) << "the chosen best treasure";
    int32_t results = 0;
    SocketRequestHooks::Get().openStoreResultRewards = [&results](const SocketRequestHooks::Rewards&) { ++results; };
    const auto rewards = SocketJSONObject::Create(
        R"([{"id":1,"itemId":1,"itemType":1,"freeAmount":3,"paidAmount":0,"groupId":0,"isHotevent":false}])");
    const struct {
        int32_t slot;
        int32_t results;
    } cases[] = {{1, 0}, {2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        (*rec->stage)[static_cast<size_t>(c.slot - 1)]->open = 1;
        (*rec->stage)[static_cast<size_t>(c.slot - 1)]->rewardId = 9401;
        const int32_t before = p->Openings();
        results = 0;
        p->OpenSlotAfter(c.slot, rewards);
        const auto wait = [](float seconds) {
            for (; seconds > 0; seconds -= 0.25f) Frame(0.25f);
        };
        wait(0.75f);
        EXPECT_FALSE(p->Slots[static_cast<size_t>(c.slot - 1)]->GetEffect->activeSelf()) << "the second before the effects";
        wait(0.5f);
        EXPECT_TRUE(p->Slots[static_cast<size_t>(c.slot - 1)]->GetEffect->activeSelf());
        EXPECT_EQ(p->Slots[static_cast<size_t>(c.slot - 1)]->gVFX_FinalTreasure_Select->activeSelf(), c.slot == 2);
        EXPECT_EQ(results, 0);
        wait(1.0f);
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(p->Openings(), before + 1);
    }
    p->RefreshData();
    const size_t sent = socket->savedEmits.size();
    p->OpenSlotsAutoAfter({3, 4}, rewards);
    EXPECT_TRUE(p->autoOpenPlaying);
    p->OnClick_AutoOpen();
    EXPECT_EQ(socket->savedEmits.size(), sent) << "a second tap while the opening plays";
    Frame(0.05f);
    EXPECT_FALSE(p->Slots[2]->gCover->activeSelf());
    results = 0;
    for (int32_t i = 0; i < 4; ++i) Frame(0.1f);
    EXPECT_FALSE(p->autoOpenPlaying);
    EXPECT_EQ(results, 1) << "every reward at the end";
    SocketRequestHooks::Get().openStoreResultRewards = nullptr;
}

// The bingo over the fixture's season 41: gauge steps at 10, 20 and 30, ball 1's reward and the
// first line's reward. Gauge 25 with 10 received: step 1 complete, step 2 claimable, step 3 not.
class BingoScreenTest : public TreasureScreenTest {
protected:
    void SetUp() override {
        TreasureScreenTest::SetUp();
        BingoDatabase::ResetInstanceForTests();
        BingoDatabase::Register();
        BingoDatabase::I().InitDataTable(ReadTableFixture("bingo"));
        ItemDataBase::I().InitDataTable(ReadTableFixture("rewardPreview"));
    }
    void TearDown() override {
        BingoDatabase::ResetInstanceForTests();
        TreasureScreenTest::TearDown();
    }
    UIListItem_EventPackage_Type112* OpenBingo() { return OpenEventPanel<UIListItem_EventPackage_Type112>(917); }
};

// Chosen, the bingo asks for its card and stays hidden until the card's reply shows it; the
// screen hides the lobby's 3D scene behind it.
TEST_F(BingoScreenTest, TheBingoShowsWithItsCardsReply) {
    engine::GameObject* map = engine::GameObject::Create("Battle_3D");
    UIListItem_EventPackage_Type112* p = OpenBingo();
    ASSERT_TRUE(p);
    EXPECT_FALSE(map->activeSelf());
    ASSERT_FALSE(socket->savedEmits.empty());
    EXPECT_EQ(socket->savedEmits.back().ev, "bingo:info");
    EXPECT_FALSE(p->gameObject()->activeSelf());
    BattleContentHooks::Screen("UIEvent.SetBingoEvent",
                               SocketJSONObject::Create(R"({"info":{"seasonId":41,"stageId":1,"slots":[],"lines":[],"gauge":0,"reward":0}})"));
    EXPECT_TRUE(p->gameObject()->activeSelf());
    UIEvent::GetInst()->OnClick_Exit();
    Frame();
    engine::Object::DestroyImmediate(map);
}

TEST_F(BingoScreenTest, GaugeStepsBallAndLineRewards) {
    UIListItem_EventPackage_Type112* p = OpenBingo();
    ASSERT_TRUE(p);
    std::string slots;
    for (int32_t i = 1; i <= 25; ++i) slots += (i > 1 ? "," : "") + std::string(R"({"pos":)") + std::to_string(i) + R"(,"seq":)" +
                                        std::to_string(i) + R"(,"open":)" + (i <= 5 ? "1" : "0") + "}";
    p->InitBingoEvents(SocketJSONObject::Create(R"({"info":{"seasonId":41,"stageId":1,"slots":[)" + slots +
                                                R"(],"lines":[1],"gauge":25,"reward":10},"coin":{"type":60,"freeAmount":50,"paidAmount":0}})"));
    const auto& steps = p->RewardComs;
    ASSERT_GE(steps.size(), 3u);
    EXPECT_TRUE(steps[0]->obj_Complete->activeSelf());
    EXPECT_FALSE(steps[0]->obj_RewardNow->activeSelf());
    EXPECT_TRUE(steps[1]->obj_RewardNow->activeSelf());
    EXPECT_FALSE(steps[1]->obj_Complete->activeSelf());
    EXPECT_FALSE(steps[2]->obj_RewardNow->activeSelf());
    EXPECT_FALSE(steps[2]->obj_Complete->activeSelf());
    EXPECT_EQ(steps[2]->label_MissionCount->text(), "30");
    EXPECT_FALSE(steps[3]->gameObject()->activeSelf()) << "an icon without a step";
    EXPECT_FLOAT_EQ(p->gaugeBar->value(), 25.0f / 30.0f);
    const size_t before = socket->savedEmits.size();
    steps[2]->OnClick();
    steps[0]->OnClick();
    EXPECT_EQ(socket->savedEmits.size(), before) << "a step not reached or received only shows its reward";
    ASSERT_TRUE(UIGoodsInfoPopup::GetActive());
    EXPECT_EQ(UIGoodsInfoPopup::GetInst()->label_ItemName->text(),
              qoLocalization::GetItemName(steps[0]->ItemInfo()->ItemType, steps[0]->ItemInfo()->ItemID));
    UIGoodsInfoPopup::SetActive(false);
    steps[1]->OnClick();
    ASSERT_EQ(socket->savedEmits.size(), before + 1);
    EXPECT_EQ(socket->savedEmits.back().ev, "bingo:gaugeReward");
    // Ball 1 carries a reward (and is open); the others have no row. The first line is complete.
    // Each cell sits under the anchor of its board position and reads its ball number; a line's
    // reward cell reads none.
    const UIListItem_CollectionEvent_08* ball1 = p->defaultBingoDict.at(1).get();
    ASSERT_TRUE(ball1 && ball1->rewardCom->ItemInfo());
    EXPECT_EQ(ball1->transform()->parent(), p->tr_BingoPanel[0]->transform());
    EXPECT_EQ(ball1->label_BingoNum->text(), "1");
    EXPECT_EQ(ball1->rewardComEffect->ItemInfo()->ItemID, ball1->rewardCom->ItemInfo()->ItemID);
    EXPECT_TRUE(ball1->gFx_Clear->activeSelf());
    EXPECT_FALSE(ball1->tweenAlpha->enabled()) << "an open cell stops pulsing";
    EXPECT_FLOAT_EQ(ball1->spr_BG->alpha(), 1.0f);
    EXPECT_TRUE(p->defaultBingoDict.at(7)->tweenAlpha->enabled());
    EXPECT_FALSE(p->defaultBingoDict.at(7)->rewardCom->gameObject()->activeSelf()) << "no reward row, no icon";
    const UIListItem_CollectionEvent_08* line1 = p->competeBingoDict.at(1).get();
    ASSERT_TRUE(line1 && line1->rewardCom->ItemInfo());
    EXPECT_FALSE(line1->label_BingoNum->gameObject()->activeSelf());
    EXPECT_TRUE(line1->gFx_Fin->activeSelf());
    EXPECT_FALSE(p->competeBingoDict.at(2)->gFx_Fin->activeSelf());
    EXPECT_TRUE(p->obj_CompleteLine[0]->activeSelf());
    EXPECT_FALSE(p->obj_CompleteLine[1]->activeSelf());
    // Only the lines the stage rewards carry a cell; the other anchors stay empty, no blank frame.
    for (size_t i = 0; i < p->tr_FinalBingoPanel.size(); ++i)
        EXPECT_EQ(p->tr_FinalBingoPanel[i]->transform()->childCount() > 0, p->competeBingoDict.count(static_cast<int32_t>(i) + 1) > 0)
            << "line " << i + 1;
    // A small icon's amount keeps a readable size on the screen (about 12 px, not 40 % of 14).
    {
        engine::Transform* count = ball1->rewardCom->label_itemCount->transform();
        EXPECT_NEAR(count->localScale().x * ball1->rewardCom->transform()->localScale().x * 14.0f, 12.0f, 0.01f);
    }
    // A line beyond the marks is kept without a mark.
    p->UpdateBingoEventInfo(SocketJSONObject::Create(R"({"cells":[],"lines":[40],"gauge":-1,"reward":-1})"));
    EXPECT_EQ(p->Lines(), 2);
    p->OnClick_BingoRewardInfo();
    Frame();
    EXPECT_TRUE(UIBingoRewardListPopup::GetActive());
}

// The draws show their prices (5 and 25 in season 41) and "X" costs on both forms; a draw that
// cannot be sent shows its disabled twin, whose tap says why: 3 closed cells with 10 coins keep
// the one-ball draw and refuse the multi-ball one for its cells; a full card refuses both and
// shows the board-complete mark.
TEST_F(BingoScreenTest, TheDrawsShowTheirPricesAndADisabledTwinWhileTheyCannotBeSent) {
    t->Userinfo->InventoryCount = 100;  // room for a draw's rewards
    UIListItem_EventPackage_Type112* p = OpenBingo();
    ASSERT_TRUE(p);
    auto card = [](int32_t open, int32_t coins) {
        std::string slots;
        for (int32_t i = 1; i <= 25; ++i)
            slots += (i > 1 ? "," : "") + std::string(R"({"pos":)") + std::to_string(i) + R"(,"seq":)" + std::to_string(i) +
                     R"(,"open":)" + (i <= open ? "1" : "0") + "}";
        return SocketJSONObject::Create(R"({"info":{"seasonId":41,"stageId":2,"slots":[)" + slots +
                                        R"(],"lines":[],"gauge":0,"reward":0},"coin":{"type":60,"freeAmount":)" +
                                        std::to_string(coins) + R"(,"paidAmount":0}})");
    };
    auto shown = [](const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); };
    p->InitBingoEvents(card(22, 10));
    EXPECT_EQ(p->label_Seq1CurrencyCount->text(), "5");
    EXPECT_EQ(p->label_Seq1CurrencyCountDis->text(), "5");
    EXPECT_EQ(p->label_Seq1ExpenceCount->text(), "X5");
    EXPECT_EQ(p->label_Seq2CurrencyCount->text(), "25");
    EXPECT_EQ(p->label_Seq2ExpenceCountDis->text(), "X25");
    // The price reads once, after its currency's icon: the expense label holds the same figure
    // and is not drawn.
    EXPECT_TRUE(p->label_Seq1CurrencyCount->gameObject()->activeSelf());
    EXPECT_FALSE(p->label_Seq1ExpenceCount->gameObject()->activeSelf());
    EXPECT_FALSE(p->label_Seq2ExpenceCountDis->gameObject()->activeSelf());
    EXPECT_TRUE(shown(p->btn_Seq1));
    EXPECT_FALSE(shown(p->btn_Seq1Dis));
    EXPECT_FALSE(shown(p->btn_Seq2));
    EXPECT_TRUE(shown(p->btn_Seq2Dis)) << "3 closed cells, the multi-ball draw needs 25";
    EXPECT_FALSE(shown(p->obj_CompleteBingo));
    const size_t before = socket->savedEmits.size();
    p->OnClick_Seq2Dis();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Txt_Sys_Bingo_Four_Error");
    p->OnClick_Seq1();
    ASSERT_EQ(socket->savedEmits.size(), before + 1);
    EXPECT_EQ(socket->savedEmits.back().ev, "bingo:openAuto");

    p->InitBingoEvents(card(22, 4));  // short of coins for either draw
    EXPECT_TRUE(shown(p->btn_Seq1Dis));
    EXPECT_FALSE(shown(p->btn_Seq1));
    p->OnClick_Seq1Dis();
    EXPECT_EQ(toasts.back(), "Txt_Sys_Bingo_Ball_Error");

    // The draw's reply takes the coins: the buttons follow at once.
    p->InitBingoEvents(card(24, 10));
    EXPECT_TRUE(shown(p->btn_Seq1));
    p->UpdateBingoEventInfo(SocketJSONObject::Create(
        R"({"cells":[{"pos":25,"seq":25,"open":1}],"lines":[],"gauge":0,"reward":0,"data":{"coin":{"type":60,"freeAmount":5,"paidAmount":0}}})"));
    EXPECT_FALSE(shown(p->btn_Seq1));
    EXPECT_TRUE(shown(p->btn_Seq1Dis));
    EXPECT_TRUE(shown(p->btn_Seq2Dis));
    EXPECT_TRUE(shown(p->obj_CompleteBingo)) << "no cell left closed";
    const size_t full = socket->savedEmits.size();
    for (auto tap : {&UIListItem_EventPackage_Type112::OnClick_Seq1Dis, &UIListItem_EventPackage_Type112::OnClick_Seq2Dis,
                     &UIListItem_EventPackage_Type112::OnClick_Seq1, &UIListItem_EventPackage_Type112::OnClick_Seq2}) {
        toasts.clear();
        (p->*tap)();
        ASSERT_EQ(toasts.size(), 1u) << ::testing::PrintToString(toasts);
        EXPECT_EQ(toasts.back(), "Txt_Completed_Bingo");
    }
    EXPECT_EQ(socket->savedEmits.size(), full);
}

// A draw lights the opened cell and the completed line at once; its follow-up (the next-stage
// button) waits for the effects, and no result popup comes. A gauge claim shows its result at
// once. Laying the card out again puts the effects back to the open marks.
TEST_F(BingoScreenTest, ADrawPlaysItsEffectsBeforeItsFollowUpAndAClaimShowsItsResultAtOnce) {
    UIListItem_EventPackage_Type112* p = OpenBingo();
    ASSERT_TRUE(p);
    int32_t results = 0;
    SocketRequestHooks::Get().openStoreResultRewards = [&results](const SocketRequestHooks::Rewards&) { ++results; };
    std::string slots;
    for (int32_t i = 1; i <= 25; ++i) slots += (i > 1 ? "," : "") + std::string(R"({"pos":)") + std::to_string(i) + R"(,"seq":)" +
                                        std::to_string(i) + R"(,"open":)" + (i <= 10 ? "1" : "0") + "}";
    const std::string card = R"({"info":{"seasonId":41,"stageId":1,"slots":[)" + slots +
                             R"(],"lines":[1,2],"gauge":0,"reward":0},"coin":{"type":60,"freeAmount":50,"paidAmount":0}})";
    // As the card's reply comes: it fills the hidden panel and shows it, so its effects run.
    BattleContentHooks::Screen("UIEvent.SetBingoEvent", SocketJSONObject::Create(card));
    EXPECT_TRUE(p->defaultBingoDict.at(1)->gFx_Clear->activeSelf());
    EXPECT_FALSE(p->defaultBingoDict.at(1)->gGetEffect->activeSelf());
    EXPECT_FALSE(p->defaultBingoDict.at(11)->gFx_Clear->activeSelf());
    EXPECT_TRUE(p->competeBingoDict.at(2)->gFx_Fin->activeSelf());
    EXPECT_FALSE(p->competeBingoDict.at(3)->gFx_Fin->activeSelf());
    EXPECT_FALSE(p->btn_NextStage->activeSelf()) << "two lines of the three the stage asks";

    p->UpdateBingoEventInfo(SocketJSONObject::Create(
        R"({"cells":[{"pos":11,"seq":11,"open":1}],"lines":[3],"gauge":10,"reward":0,)"
        R"("data":{"coin":{"type":60,"freeAmount":45,"paidAmount":0},"rewards":[{"id":1,"itemId":1,"itemType":1,"freeAmount":5,"paidAmount":0,"groupId":0,"isHotevent":false}]}})"));
    EXPECT_TRUE(p->defaultBingoDict.at(11)->gGetEffect->activeSelf());
    EXPECT_TRUE(p->defaultBingoDict.at(11)->gFx_FinSelect->activeSelf());
    EXPECT_FALSE(p->defaultBingoDict.at(12)->gGetEffect->activeSelf());
    EXPECT_TRUE(p->obj_CompleteLineEffect[2]->activeSelf());
    EXPECT_TRUE(p->competeBingoDict.at(3)->gGetEffect->activeSelf());
    EXPECT_FALSE(p->btn_NextStage->activeSelf()) << "the follow-up waits for the effects";
    Frame(0.3f);
    EXPECT_FALSE(p->btn_NextStage->activeSelf());
    for (int32_t i = 0; i < 4; ++i) Frame(0.25f);
    EXPECT_TRUE(p->btn_NextStage->activeSelf());
    EXPECT_FALSE(p->btn_NextStageDis->activeSelf());
    EXPECT_EQ(results, 0) << "a draw shows its rewards on the card";

    // A draw that completes no line still has its pause, and a known line plays nothing again.
    p->UpdateBingoEventInfo(SocketJSONObject::Create(R"({"cells":[{"pos":12,"seq":12,"open":1}],"lines":[],"gauge":10,"reward":0})"));
    EXPECT_TRUE(p->defaultBingoDict.at(12)->gGetEffect->activeSelf());

    p->UpdateBingoEventInfo(SocketJSONObject::Create(
        R"({"cells":[],"lines":[],"gauge":10,"reward":10,"data":{"rewards":[{"id":1,"itemId":1,"itemType":1,"freeAmount":5,"paidAmount":0,"groupId":0,"isHotevent":false}]}})"));
    EXPECT_EQ(results, 1) << "a gauge claim shows its result at once";
    SocketRequestHooks::Get().openStoreResultRewards = nullptr;

    p->InitBingoEvents(SocketJSONObject::Create(card));
    EXPECT_FALSE(p->defaultBingoDict.at(11)->gGetEffect->activeSelf());
    EXPECT_FALSE(p->obj_CompleteLineEffect[2]->activeSelf());

    // Cells are known by their ball: with balls 1 and 7 swapped on the card, drawing ball 7 lights
    // the first position's cell.
    std::string swapped;
    for (int32_t i = 1; i <= 25; ++i)
        swapped += (i > 1 ? "," : "") + std::string(R"({"pos":)") + std::to_string(i) + R"(,"seq":)" +
                   std::to_string(i == 1 ? 7 : i == 7 ? 1 : i) + R"(,"open":0})";
    p->InitBingoEvents(SocketJSONObject::Create(R"({"info":{"seasonId":41,"stageId":1,"slots":[)" + swapped +
                                                R"(],"lines":[],"gauge":0,"reward":0},"coin":{"type":60,"freeAmount":50,"paidAmount":0}})"));
    UIListItem_CollectionEvent_08* seven = p->defaultBingoDict.at(7).get();
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->transform()->parent(), p->tr_BingoPanel[0]->transform());
    EXPECT_EQ(seven->label_BingoNum->text(), "7");
    p->UpdateBingoEventInfo(SocketJSONObject::Create(R"({"cells":[{"pos":1,"seq":7,"open":1}],"lines":[],"gauge":0,"reward":0})"));
    EXPECT_TRUE(seven->gGetEffect->activeSelf());
    EXPECT_FALSE(p->defaultBingoDict.at(1)->gGetEffect->activeSelf());
    EXPECT_EQ(p->OpenCells(), 1);
}

// The held coin's icon tells where the season's coin is obtained. The gauge's scale is the steps
// that have an icon: a step past the icons neither shows nor counts (gauge 25 of steps 10 and 20
// fills the bar), and a season without steps leaves the bar empty.
TEST_F(BingoScreenTest, TheCoinTellsWhereItIsObtainedAndTheGaugeCountsTheStepsShown) {
    CollectExchangeDataBase::ResetInstanceForTests();
    CollectExchangeDataBase::Register();
    CollectExchangeDataBase::I().InitDataTable(ReadTableFixture("collectExchange"));  // season 41's coin is 60
    auto reload = [](const SocketJSONObject::Ptr& bingo) {
        BingoDatabase::ResetInstanceForTests();
        BingoDatabase::Register();
        BingoDatabase::I().InitDataTable(bingo);
    };
    reload(WithCell(ReadTableFixture("bingo"), "bingoGauge", 2, "seq", "9"));
    UIListItem_EventPackage_Type112* p = OpenBingo();
    ASSERT_TRUE(p);
    const auto card = SocketJSONObject::Create(
        R"({"info":{"seasonId":41,"stageId":1,"slots":[],"lines":[],"gauge":25,"reward":10},"coin":{"type":60,"freeAmount":50,"paidAmount":0}})");
    p->InitBingoEvents(card);
    EXPECT_TRUE(p->RewardComs[0]->gameObject()->activeSelf());
    EXPECT_TRUE(p->RewardComs[1]->gameObject()->activeSelf());
    EXPECT_FALSE(p->RewardComs[2]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(p->gaugeBar->value(), 1.0f);

    p->OnClick_CurrencyInfo();
    ASSERT_TRUE(UIGetPlaceInfoPopup::GetActive() && UIGetPlaceInfoPopup::GetInst()->item);
    EXPECT_EQ(UIGetPlaceInfoPopup::GetInst()->item->ItemID, 60);
    UIGetPlaceInfoPopup::SetActive(false);

    reload(WithCell(ReadTableFixture("bingo"), "bingoCost", 0, "bingoGaugeid", "0"));
    p->InitBingoEvents(card);
    for (const auto& com : p->RewardComs) EXPECT_FALSE(com->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(p->gaugeBar->value(), 0.0f);
    CollectExchangeDataBase::ResetInstanceForTests();
}

TEST(BingoStageListTest, TheLastNormalStageHeadsTheListAndTheRestFollowInStageOrder) {
    auto row = [](int32_t stage, int32_t type) {
        BingoStageTypeData r;
        r.seasonId = 1;
        r.stageId = stage;
        r.stageType = type;
        return r;
    };
    std::vector<BingoStageTypeData> listed;
    std::optional<BingoStageTypeData> last;
    UIBingoRewardListPopup::Order({row(3, 0), row(1, 0), row(2, 0)}, {row(5, 1), row(4, 1)}, listed, last);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->stageId, 3);
    std::vector<int32_t> ids;
    for (const auto& r : listed) ids.push_back(r.stageId);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 4, 5}));
    UIBingoRewardListPopup::Order({}, {row(2, 1)}, listed, last);
    EXPECT_FALSE(last) << "no normal stage, no header";
    EXPECT_EQ(listed.size(), 1u);
    EXPECT_EQ(UIListItem_BingoRewardList::TitleOf(row(2, 1)), "Txt_Popup_Bingo_Title_Bonus");
}

// The slime panel's tickets against their limit (5, one back every hour): the recharge clock
// shows while short of the limit, with the time to the next ticket when it lies ahead.
// The board's coin shows as its icon, which names where the coin is obtained; an opening breaks
// over its slot (a single one and each slot of an automatic one) until the board is drawn again.
TEST_F(TreasureScreenTest, TheCoinNamesItsAcquisitionAndAnOpeningBreaksOverItsSlot) {
    Board(1, 0, 2, 1);
    UIListItem_EventPackage_Type106* p = OpenHunt();
    ASSERT_TRUE(p && p->uGoodsIcon1);
    EXPECT_EQ(p->uGoodsIcon1->spriteName(), UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, 60));
    UIGetPlaceInfoPopup::SetActive(false);
    p->OnClick_Info1();
    ASSERT_TRUE(UIGetPlaceInfoPopup::GetActive() && UIGetPlaceInfoPopup::GetInst()->item);
    EXPECT_EQ(UIGetPlaceInfoPopup::GetInst()->item->ItemType, EUtil::ItemType::Currency);
    EXPECT_EQ(UIGetPlaceInfoPopup::GetInst()->item->ItemID, 60);
    UIGetPlaceInfoPopup::SetActive(false);

    auto breaks = [p](size_t row) {
        int32_t n = 0;
        engine::Transform* tr = p->Slots[row]->transform();
        for (int32_t i = 0; i < tr->childCount(); ++i)
            if (tr->GetChild(i)->Find("fx_Broken")) ++n;
        return n;
    };
    const auto rewards = SocketJSONObject::Create(
        R"([{"id":1,"itemId":1,"itemType":1,"freeAmount":3,"paidAmount":0,"groupId":0,"isHotevent":false}])");
    (*rec->stage)[0]->open = 1;
    p->OpenSlotAfter(1, rewards);
    EXPECT_EQ(breaks(0), 1);
    EXPECT_EQ(breaks(1), 0);
    for (int32_t i = 0; i < 10; ++i) Frame(0.25f);
    p->RefreshData();
    EXPECT_EQ(breaks(0), 0) << "gone with the board's redraw";
    p->OpenSlotsAutoAfter({3, 4}, rewards);
    Frame(0.05f);
    EXPECT_EQ(breaks(2), 1);
    EXPECT_EQ(breaks(3), 0) << "the next slot breaks a tenth of a second later";
    Frame(0.1f);
    EXPECT_EQ(breaks(3), 1);
    for (int32_t i = 0; i < 4; ++i) Frame(0.1f);
    EXPECT_FALSE(p->autoOpenPlaying);
}

TEST_F(TreasureScreenTest, TheSlimeTicketsShowTheirNextRecharge) {
    ItemListDatabase::ResetInstanceForTests();
    ItemListDatabase::I().InitDataTable(ReadTableFixture("itemlist"));
    const base::DateTime now(2027, 1, 1, 10, 0, 0);
    qoDB::StateServices::hooks().localNow = [now] { return now; };
    UIListItem_EventPackage_Type108* p = OpenEventPanel<UIListItem_EventPackage_Type108>(915);
    ASSERT_TRUE(p);
    const struct {
        int32_t amount;
        int32_t sinceReset;  // seconds since the record's reset time; -1: no record
        bool clock;
        double left;  // seconds shown; below 0: no time shown
    } cases[] = {
        {2, 600, true, 3000},  // 50 minutes to the next ticket
        {2, 7200, true, -1},   // past due: the clock without a time
        {5, 0, false, -1},     // at the limit
        {0, -1, true, -1},     // none held, no record
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount * 10000 + c.sinceReset);
        t->TicketInfo.emplace();
        if (c.sinceReset >= 0) {
            auto rec = std::make_shared<qoDB::UserTicketInfo>();
            rec->ticketId = 8000301;
            rec->amount = c.amount;
            rec->resetTime = now.AddSeconds(-c.sinceReset);
            t->TicketInfo->Set(8000301, rec);
        }
        p->SetSlimeTowerEvent(1, SocketJSONObject::Create(
            R"({"seasonId":51,"bestScore":0,"totalScore":0,"rewardStep":1,"myRanking":0,"ticketId":8000301,"rankers":[]})"));
        EXPECT_EQ(p->uGoodsCnt1->text(), std::to_string(c.amount) + "/5");
        EXPECT_EQ(p->Btn_GameStartLabel->text(), c.amount < 1 ? "[ff0000]x1" : "x1") << "a game costs one ticket";
        EXPECT_EQ(p->obj_TicketChargeTime->activeSelf(), c.clock);
        EXPECT_EQ(p->label_TicketChargeTime->text(),
                  c.left < 0 ? std::string() : qoLocalization::Format("Lab_Limit_Time", CFunc::TimeString_BeforeTime_NotAgo(c.left)));
    }
    qoDB::StateServices::hooks().localNow = nullptr;
    t->TicketInfo.reset();
    ItemListDatabase::ResetInstanceForTests();
}

// The slime tower's ranking: rows from the reply, the player's own row, five pages asked one by
// one, and the refresh that waits three seconds before it can be asked again.
TEST_F(TreasureScreenTest, TheSlimeTowerRankingPagesAndRefresh) {
    t->Userinfo->NickName = "Me<b>";
    UIListItem_EventPackage_Type108* p = OpenEventPanel<UIListItem_EventPackage_Type108>(915);
    ASSERT_TRUE(p);
    p->SetSlimeTowerEvent(1, SocketJSONObject::Create(
        R"({"seasonId":51,"bestScore":40,"totalScore":90,"rewardStep":1,"myRanking":7,"ticketId":8000301,"rankers":[)"
        R"({"ranking":1,"score":1200,"user":{"userId":5,"name":"Top[b]","portrait":0,"guildName":"G","guildId":3}},)"
        R"({"ranking":2,"score":900,"user":{"userId":6,"name":"Second","portrait":0,"guildName":""}}]})"));
    p->gameObject()->SetActive(true);  // as the reply's forwarder shows it
    ASSERT_EQ(p->rankRows.size(), 2u);
    EXPECT_EQ(p->rankRows[0]->uPoint->text(), "1,200");
    EXPECT_EQ(p->rankRows[0]->uName->text(), engine::ui::UILabel::EscapeSymbols("Top[b]"));
    EXPECT_FALSE(p->gNotNotice->activeSelf());
    EXPECT_EQ(p->uMy->uRank->text(), "7");
    EXPECT_EQ(p->uMy->uPoint->text(), "40");
    EXPECT_EQ(p->uMy->uName->text(), engine::ui::UILabel::EscapeSymbols("Me<b>"));
    EXPECT_FALSE(p->gLeftBtn->activeSelf());
    EXPECT_TRUE(p->gRightBtn->activeSelf());
    EXPECT_EQ(p->uPageLabel->text(), "1/5");
    for (int32_t i = 0; i < 6; ++i) p->OnClick_RightBtn();
    EXPECT_EQ(p->nPage, 5) << "the last page holds";
    EXPECT_FALSE(p->gRightBtn->activeSelf());
    EXPECT_TRUE(p->gLeftBtn->activeSelf());
    ASSERT_FALSE(socket->savedEmits.empty());
    EXPECT_EQ(socket->savedEmits.back().ev, "slimeTower:info");
    EXPECT_EQ(socket->savedEmits.back().data->Print(), R"({"seasonId":51,"page":5})");
    // An empty page says so.
    p->SetSlimeTowerEvent(5, SocketJSONObject::Create(R"({"seasonId":51,"bestScore":40,"totalScore":90,"rewardStep":1,"myRanking":7,"rankers":[]})"));
    EXPECT_TRUE(p->rankRows.empty());
    EXPECT_TRUE(p->gNotNotice->activeSelf());

    // The help button tells the slime tower's own rules.
    ASSERT_TRUE(p->transform()->Find("btn_Info"));
    p->OnClick_EventInfo();
    Frame();
    ASSERT_TRUE(UIOutsideInfoPopup::GetActive());
    EXPECT_EQ(UIOutsideInfoPopup::GetInst()->uTitle->text(), qoLocalization::Get("Txt_Event_DevilSlime_Info"));
    EXPECT_EQ(UIOutsideInfoPopup::GetInst()->uDesc->text(), qoLocalization::Get("Txt_Event_DevilSlime_Info_Desc"));
    UIOutsideInfoPopup::SetActive(false);
    Frame();

    p->OnClick_RankRefresh();
    EXPECT_EQ(socket->savedEmits.back().ev, "slimeTower:ranking");
    auto* button = p->uBtn_Refresh->GetComponent<engine::ui::UIButton>();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(p->label_T->text().find("Lab_Time_S"), 0u);
    const size_t sent = socket->savedEmits.size();
    p->OnClick_RankRefresh();
    EXPECT_EQ(socket->savedEmits.size(), sent) << "no second ask while it counts";
    for (int32_t i = 0; i < 40 && p->RefreshCounting(); ++i) Frame(0.25);
    EXPECT_FALSE(p->RefreshCounting());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(p->label_T->text(), p->szRefreshTime);
    // The refreshed ranking comes from the player's record of the season, on page 1.
    auto rec = std::make_shared<qoDB::EventSlimeTowerInfo>(SocketJSONObject::Create(
        R"({"seasonId":51,"bestScore":40,"totalScore":90,"rewardStep":1,"myRanking":7,"rankers":[{"ranking":1,"score":5,"user":{"userId":9,"name":"New"}}]})"));
    t->EventSlimeTowerInfos.emplace();
    t->EventSlimeTowerInfos->push_back(rec);
    p->SetSlimeTowerRankUpdate(SocketJSONObject::Create(R"({"seasonId":51,"myRanking":3,"bestScore":40,"totalScore":90})"));
    EXPECT_EQ(p->nPage, 1);
    ASSERT_EQ(p->rankRows.size(), 1u);
    EXPECT_EQ(p->rankRows[0]->uName->text(), "New");
    EXPECT_EQ(p->uMy->uRank->text(), "3");
}

// The road map over the fixture's season 21: five stages of 20 coins each, map 1 open.
class RoadMapScreenTest : public TreasureScreenTest {
protected:
    void SetUp() override {
        TreasureScreenTest::SetUp();
        RoadMapDataBase::ResetInstanceForTests();
        RoadMapDataBase::Register();
        RoadMapDataBase::I().InitDataTable(ReadTableFixture("roadMap"));
        ItemDataBase::I().InitDataTable(ReadTableFixture("rewardPreview"));
    }
    void TearDown() override {
        RoadMapDataBase::ResetInstanceForTests();
        TreasureScreenTest::TearDown();
    }
    UIListItem_EventPackage_Type115* OpenMap(int32_t coins) {
        t->UserRoadMapEventClientInfos.emplace();
        t->UserRoadMapEventClientInfos->push_back(std::make_shared<qoDB::UserRoadMapEventClientInfo>(SocketJSONObject::Create(
            R"({"info":{"seasonId":21,"opens":[1]},"coin":{"type":60,"freeAmount":)" + std::to_string(coins) +
            R"(,"paidAmount":0},"startDtm":"2026-01-01T00:00:00","endDtm":"2099-01-01T00:00:00","closeDtm":"2099-01-02T00:00:00"})")));
        return OpenEventPanel<UIListItem_EventPackage_Type115>(918);
    }
    static engine::GameObject* Line(UIListItem_EventPackage_Type115* p, const std::string& name) {
        engine::Transform* line = p->SelectObjs->transform()->Find(name);
        return line ? line->gameObject() : nullptr;
    }
};

// A road-map stage the coins cannot open yet shows what it gives; an opened stage does nothing.
TEST_F(RoadMapScreenTest, ALockedStageShowsItsRewardsInformation) {
    UIListItem_EventPackage_Type115* p = OpenMap(5);
    ASSERT_TRUE(p);
    const size_t sent = socket->savedEmits.size();
    p->eventItemDict.at(1)->OnClick_ListItem();  // map 1, opened
    EXPECT_FALSE(UIGoodsInfoPopup::GetActive());
    UIListItem_Roadmap_Event* two = p->eventItemDict.at(2).get();
    // 5 coins for 20: the cost is red, yet the stage can be reached, so its effect shows.
    EXPECT_EQ(two->label_Point->color(), engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(two->vfx_Now->activeSelf());
    two->OnClick_ListItem();
    EXPECT_EQ(socket->savedEmits.size(), sent);
    ASSERT_TRUE(UIGoodsInfoPopup::GetActive());
    const auto reward = EventFirstReward(7001);
    ASSERT_TRUE(reward);
    EXPECT_EQ(UIGoodsInfoPopup::GetInst()->label_ItemName->text(), qoLocalization::GetItemName(reward->ItemType, reward->ItemID));
    UIGoodsInfoPopup::SetActive(false);
}

// Each stage shows its reward and cost; opening one marks it, plays the get effect with the first
// reward, and the refreshed map shows the path out of it.
TEST_F(RoadMapScreenTest, AnOpeningMarksTheStageAndTheMapShowsItsPaths) {
    UIListItem_EventPackage_Type115* p = OpenMap(50);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->eventItemDict.size(), 5u);
    EXPECT_FALSE(p->roadMapEventItems[5]->activeSelf()) << "a place past the season's stages stays empty";
    UIListItem_Roadmap_Event* one = p->eventItemDict.at(1).get();
    UIListItem_Roadmap_Event* two = p->eventItemDict.at(2).get();
    const auto reward = EventFirstReward(7001);
    ASSERT_TRUE(reward);
    EXPECT_EQ(two->label_ItemNum->text(), CFunc::T(static_cast<int64_t>(reward->FreeAmount), true));
    EXPECT_EQ(two->label_Point->text(), CFunc::T(20, true));
    EXPECT_EQ(two->label_Point->color(), engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(one->obj_Complete->activeSelf());
    EXPECT_FALSE(one->vfx_Now->activeSelf());
    EXPECT_FALSE(two->obj_Complete->activeSelf());
    EXPECT_TRUE(Line(p, "1_2")->activeSelf());
    EXPECT_FALSE(Line(p, "2_3")->activeSelf());
    EXPECT_TRUE(UIEvent::GetInst()->transform()->Find(
        "tr_EventPackage/ListItem_EventPackage_Type115/MapHolder/sv_View/Map/roadMapEventItems_1/ListItem_Roadmap_Event/btn_ListItem"));
    const size_t sent = socket->savedEmits.size();
    two->OnClick_ListItem();
    ASSERT_EQ(socket->savedEmits.size(), sent + 1);
    EXPECT_EQ(socket->savedEmits.back().ev, "roadMap:open");

    auto& record = *t->UserRoadMapEventClientInfos->front();
    record.info->opens->push_back(2);
    record.ecInfoList.front()->freeAmount = 30;
    p->UpdateRoadMapEventInfo(2, SocketJSONObject::Create(R"([{"id":1,"itemId":1,"itemType":1,"freeAmount":30,"paidAmount":0,"groupId":0,"isHotevent":false}])"));
    EXPECT_TRUE(two->obj_Complete->activeSelf());
    EXPECT_FALSE(two->vfx_Now->activeSelf());
    ASSERT_EQ(two->TrVfxNode()->transform()->childCount(), 1) << "the get effect plays on the stage";
    const auto* shown = two->TrVfxNode()->GetComponentInChildren<EventRewardCom>();
    ASSERT_TRUE(shown && shown->ItemInfo());
    EXPECT_EQ(shown->ItemInfo()->FreeAmount, 30);
    EXPECT_EQ(p->label_Point->text(), CFunc::T(30, true));
    p->UpdateUI();
    EXPECT_TRUE(Line(p, "2_3")->activeSelf());
    EXPECT_FALSE(Line(p, "3_4")->activeSelf());
}

// The arrows scroll the map step by step up to its ends, where the arrow of that side goes.
TEST_F(RoadMapScreenTest, TheArrowsScrollToTheEndsAndHideThere) {
    UIListItem_EventPackage_Type115* p = OpenMap(50);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->obj_LeftArrow->activeSelf());
    EXPECT_TRUE(p->obj_RightArrow->activeSelf());
    // The stages scroll under the arrows: a touch on an arrow reaches it only from a panel above the map's.
    for (engine::GameObject* arrow : {p->obj_LeftArrow.get(), p->obj_RightArrow.get()}) {
        const auto* own = arrow->GetComponentInParent<engine::ui::UIPanel>();
        ASSERT_TRUE(own);
        EXPECT_GT(own->depth(), p->sv_View->panel()->depth()) << arrow->name();
    }
    const auto scroll = [&](bool right) {
        right ? p->OnClick_SvViewRight() : p->OnClick_SvViewLeft();
        for (int32_t i = 0; i < 50 && p->Scrolling(); ++i) Frame();
    };
    scroll(true);
    EXPECT_FLOAT_EQ(p->ViewPos(), p->leftMaxPos - p->scrollSpeed * p->scrollCount);
    EXPECT_FLOAT_EQ(p->sv_View->panel()->clipOffset.x, p->scrollSpeed * p->scrollCount);
    EXPECT_TRUE(p->obj_LeftArrow->activeSelf());
    for (int32_t i = 0; i < 4; ++i) scroll(true);
    EXPECT_FLOAT_EQ(p->ViewPos(), p->rightMaxPos) << "the press after crossing the end snaps to it";
    EXPECT_FLOAT_EQ(p->sv_View->panel()->clipOffset.x, p->leftMaxPos - p->rightMaxPos);
    EXPECT_FALSE(p->obj_RightArrow->activeSelf());
    for (int32_t i = 0; i < 5; ++i) scroll(false);
    EXPECT_FLOAT_EQ(p->ViewPos(), p->leftMaxPos);
    EXPECT_FALSE(p->obj_LeftArrow->activeSelf());
}

// An arrow shows once the view is more than 10 away from its end; a press during a scroll goes on
// from where the view is, with a full count of steps.
TEST_F(RoadMapScreenTest, TheArrowsShowPastTenFromTheEndsAndAPressRestartsFromTheView) {
    UIListItem_EventPackage_Type115* p = OpenMap(50);
    ASSERT_TRUE(p);
    const struct {
        float pos;
        bool left, right;
    } cases[] = {
        {p->leftMaxPos, false, true},       {p->leftMaxPos - 10, false, true}, {p->leftMaxPos - 11, true, true},
        {p->rightMaxPos + 11, true, true},  {p->rightMaxPos + 10, true, false}, {p->rightMaxPos, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pos);
        engine::Vector3 at = p->sv_View->transform()->localPosition();
        at.x = c.pos;
        p->sv_View->transform()->set_localPosition(at);
        p->OnDragSvViewFinish();
        EXPECT_EQ(p->obj_LeftArrow->activeSelf(), c.left);
        EXPECT_EQ(p->obj_RightArrow->activeSelf(), c.right);
    }
    engine::Vector3 at = p->sv_View->transform()->localPosition();
    at.x = p->leftMaxPos;
    p->sv_View->transform()->set_localPosition(at);
    p->sv_View->panel()->clipOffset.x = 0;
    p->OnClick_SvViewRight();
    for (int32_t i = 0; i < 10 && p->ViewPos() >= p->leftMaxPos; ++i) Frame();
    const float moved = p->ViewPos();
    ASSERT_LT(moved, p->leftMaxPos);
    ASSERT_TRUE(p->Scrolling());
    p->OnClick_SvViewRight();
    for (int32_t i = 0; i < 50 && p->Scrolling(); ++i) Frame();
    EXPECT_FLOAT_EQ(p->ViewPos(), moved - p->scrollSpeed * p->scrollCount);
    EXPECT_FLOAT_EQ(p->sv_View->panel()->clipOffset.x, p->leftMaxPos - p->ViewPos());
}

// The slime tower screen draws the game's queue as a zigzag column of slimes in their side's look;
// a matching tap knocks the lowest out and the column shows the queue again, a wrong one marks a miss.
TEST_F(TreasureScreenTest, TheSlimeTowerDrawsItsBlocksAndMarksTheMisses) {
    UISlimeTowerPopup* g = OpenSlimeGame();
    ASSERT_TRUE(g);
    SlimeBlockGame* game = g->Game();
    ASSERT_TRUE(game);
    game->Tick(5.0f);  // past the start effect
    const auto drawnKind = [&](int32_t place) {
        engine::Transform* block = g->tr->transform()->Find(std::to_string(place));
        if (!block || !block->gameObject()->activeSelf()) return -1;
        int32_t kind = -1, shown = 0;
        for (const auto& [name, k] : std::vector<std::pair<const char*, int32_t>>{{"Left", 0}, {"Right", 1}, {"Free", 2}})
            if (engine::Transform* look = block->Find(name); look && look->gameObject()->activeSelf()) kind = k, ++shown;
        return shown == 1 ? kind : -2;
    };
    const auto expectColumn = [&] {
        ASSERT_EQ(game->Queue().size(), 6u);
        for (int32_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(drawnKind(i), game->Queue()[static_cast<size_t>(i)]);
            const engine::Vector3 at = g->tr->transform()->Find(std::to_string(i))->localPosition();
            EXPECT_FLOAT_EQ(at.y, 150.0f * static_cast<float>(i));
            if (i > 0) {
                EXPECT_TRUE(i % 2 == 1 ? at.x >= 10 && at.x <= 70 : at.x >= -70 && at.x <= -10) << at.x;
            }
        }
    };
    expectColumn();
    const int32_t lowest = drawnKind(0);
    ASSERT_TRUE(lowest == 0 || lowest == 1);
    lowest == 0 ? g->OnClick_Left() : g->OnClick_Right();
    EXPECT_EQ(game->Hits().size(), 1u);
    EXPECT_TRUE(g->gHitEffect->activeSelf());
    EXPECT_EQ(drawnKind(0), -1) << "the knocked-out slime leaves the column at once";
    RunFrames(15);  // the column drops a place and the slime comes back on top
    expectColumn();
    EXPECT_FALSE(g->gHitEffect->activeSelf()) << "the hit flash plays once";
    game->Tick(1.0f);  // the side's cool-down
    EXPECT_FALSE(g->gCount[0]->activeSelf());
    drawnKind(0) == 0 ? g->OnClick_Right() : g->OnClick_Left();
    EXPECT_EQ(game->Misses(), 1);
    EXPECT_TRUE(g->gCount[0]->activeSelf());
    EXPECT_FALSE(g->gCount[1]->activeSelf());
    EXPECT_TRUE(g->gHitEffect_Fail->activeSelf());
    CloseSlimeGame();
}

// What the player sees around the column: the start word until the clock runs, a hit effect of
// the knocked-out block's kind with the tapping side's hit clip, and the end word once in the
// last three seconds.
TEST_F(TreasureScreenTest, TheSlimeTowerShowsItsStartHitAndEndEffects) {
    UISlimeTowerPopup* g = OpenSlimeGame();
    ASSERT_TRUE(g);
    SlimeBlockGame* game = g->Game();
    ASSERT_TRUE(game && g->StartObj);
    EXPECT_TRUE(g->StartObj->activeSelf());
    game->Tick(5.0f);
    Frame();
    EXPECT_FALSE(g->StartObj->activeSelf());
    const auto effects = [&](const char* name) {
        int32_t n = 0;
        for (const auto& c : g->directionTr->children()) n += c && c->name().find(name) != std::string::npos;
        return n;
    };
    const int32_t lowest = game->CurrentBlock();
    ASSERT_TRUE(lowest == 0 || lowest == 1);
    lowest == 0 ? g->OnClick_Left() : g->OnClick_Right();
    EXPECT_EQ(effects(lowest == 0 ? "MiniGameHit_01" : "MiniGameHit_02"), 1);
    EXPECT_EQ(effects("MiniGameHit_03"), 0);
    engine::Animation* hitter = lowest == 0 ? g->AnimLeft.get() : g->AnimRight.get();
    EXPECT_EQ(hitter->currentClip(), lowest == 0 ? UISlimeTowerPopup::kLeftHitClip : UISlimeTowerPopup::kRightHitClip);
    EXPECT_FALSE(g->EndObj);
    game->Tick(game->LeftSecond() - 2.5f);  // 2.5 s left
    Frame();
    ASSERT_TRUE(g->EndObj);
    engine::GameObject* end = g->EndObj.get();
    Frame();
    EXPECT_EQ(g->EndObj.get(), end);  // once, not every frame
    CloseSlimeGame();
}

// A game given up from the pause overlay sends its score and its hits; the end reply shows the
// result with the tickets left, and the retry starts again on a ticket, offers the purchase (or
// says its limit) without one, and stops once every mission is claimed. The game hides the
// lobby's 3D scene behind it.
TEST_F(TreasureScreenTest, TheSlimeTowerSendsItsScoreShowsTheResultAndRetriesOnATicket) {
    ItemListDatabase::ResetInstanceForTests();
    ItemListDatabase::I().InitDataTable(ReadTableFixture("itemlist"));  // ticket 8000301: 5 held, 5 bought at most
    std::vector<std::string> boxes;
    SocketHooks::Get().commonPopup = [&boxes](bool, SocketHooks::Callback, SocketHooks::Callback, EUtil::COMMONPOPUP_TYPE,
                                              const std::string& desc, EUtil::COMMONPOPUP_NOTI_TYPE) { boxes.push_back(desc); };
    auto ticket = std::make_shared<qoDB::UserTicketInfo>();
    ticket->ticketId = 8000301;
    ticket->amount = 2;
    t->TicketInfo.emplace();
    t->TicketInfo->Set(8000301, ticket);
    engine::GameObject* map = engine::GameObject::Create("Battle_3D");
    UIListItem_EventPackage_Type108* panel = OpenEventPanel<UIListItem_EventPackage_Type108>(915);
    ASSERT_TRUE(panel);
    UIEvent::GetInst()->OnClick_Exit();
    Frame();
    ASSERT_TRUE(map->activeSelf());
    UISlimeTowerPopup* g = OpenSlimeGame();
    ASSERT_TRUE(g);
    EXPECT_FALSE(map->activeSelf());
    g->seasonId = 51;
    g->ticketId = 8000301;
    SlimeBlockGame* game = g->Game();
    game->Tick(5.0f);
    for (int32_t i = 0; i < 2; ++i) {
        const int32_t lowest = game->CurrentBlock();
        lowest == 1 ? g->OnClick_Right() : g->OnClick_Left();
        RunFrames(15);
        game->Tick(1.0f);
    }
    ASSERT_EQ(game->Hits().size(), 2u);
    const int32_t score = game->Score();
    const size_t sent = socket->savedEmits.size();
    g->OnClick_Pause();
    g->OnClick_Left();
    g->OnClick_Right();
    EXPECT_EQ(game->Score(), score) << "no tap counts while paused";
    g->OnClick_PauseDown();
    EXPECT_FALSE(g->gPause->activeSelf());
    ASSERT_EQ(socket->savedEmits.size(), sent + 1);
    EXPECT_EQ(socket->savedEmits.back().ev, "slimeTower:end");
    EXPECT_EQ(socket->savedEmits.back().data->Print(),
              R"({"seasonId":51,"score":)" + std::to_string(score) + R"(,"nums":[)" + std::to_string(game->Hits()[0]) + "," +
                  std::to_string(game->Hits()[1]) + "]}");
    EXPECT_EQ(g->uResultScore->text(), CFunc::T(score, true));
    EXPECT_FALSE(g->ResultShown()) << "the result waits for the reply";
    g->GameOverAfter();
    EXPECT_TRUE(g->ResultShown());
    EXPECT_EQ(g->uResultTicketCnt->text(), "2/5");
    EXPECT_EQ(g->uPlayTicketCnt->text(), "x1");
    // Out of tickets: the purchase, or the limit's message once every purchase is spent.
    ticket->amount = 0;
    g->ResetTickData();
    EXPECT_EQ(g->uResultTicketCnt->text(), "0/5");
    EXPECT_EQ(g->uPlayTicketCnt->text(), "[ff0000]x1");
    ticket->buyCount = 5;
    g->OnClick_Retry();
    EXPECT_EQ(boxes, std::vector<std::string>{"Lab_Buy_Limit"});
    EXPECT_FALSE(UISliderBuyPopup::GetActive());
    ticket->buyCount = 2;
    g->OnClick_Retry();
    Frame();
    EXPECT_TRUE(UISliderBuyPopup::GetActive());
    UISliderBuyPopup::SetActive(false);
    EXPECT_TRUE(g->ResultShown()) << "no game without a ticket";
    EXPECT_EQ(socket->savedEmits.size(), sent + 1) << "the client takes no ticket itself";
    ticket->amount = 1;
    g->OnClick_Retry();
    EXPECT_FALSE(g->ResultShown());
    ASSERT_TRUE(g->Game());
    EXPECT_TRUE(g->Game()->Playing());
    EXPECT_EQ(g->Game()->Score(), 0);
    EXPECT_TRUE(g->Game()->Hits().empty());
    // Every mission claimed: the retry says so and starts nothing.
    panel = OpenEventPanel<UIListItem_EventPackage_Type108>(915);
    ASSERT_TRUE(panel);
    panel->AllClear = true;
    toasts.clear();
    g->GameOverAfter();
    g->OnClick_Retry();
    EXPECT_EQ(toasts, std::vector<std::string>{"Txt_Event_DevilSlime_End_Mission_Message"});
    EXPECT_TRUE(g->ResultShown());
    SocketHooks::Get().commonPopup = nullptr;
    CloseSlimeGame();
    t->TicketInfo.reset();
    ItemListDatabase::ResetInstanceForTests();
    engine::Object::DestroyImmediate(map);
}

// The slime panel's next mission (the fixture's steps 1 at 100 and 20 at 200): the total against
// the step's need as a bar and a text, the step's reward as its icon, the claim once reached; past
// the last step the last one stays shown, not claimable, under the all-clear mark.
TEST_F(TreasureScreenTest, TheSlimeMissionShowsItsRewardIconAndTheAllClearMark) {
    SlimeDataBase::ResetInstanceForTests();
    SlimeDataBase::Register();
    SlimeDataBase::I().InitDataTable(ReadTableFixture("slimeTower"));
    ItemDataBase::I().InitDataTable(ReadTableFixture("rewardPreview"));
    UIListItem_EventPackage_Type108* p = OpenEventPanel<UIListItem_EventPackage_Type108>(915);
    ASSERT_TRUE(p);
    auto season = [](int32_t total, int32_t step) {
        return SocketJSONObject::Create(R"({"seasonId":51,"bestScore":10,"totalScore":)" + std::to_string(total) +
                                        R"(,"rewardStep":)" + std::to_string(step) +
                                        R"(,"myRanking":1,"ticketId":8000301,"rankers":[]})");
    };
    p->SetSlimeTowerEvent(1, season(50, 1));
    EXPECT_EQ(p->uPer->text(), "50/100");
    EXPECT_FLOAT_EQ(p->uSlider->value(), 0.5f);
    EXPECT_FALSE(p->Btn_Receive->activeSelf());
    EXPECT_TRUE(p->Btn_Receive_Dis->activeSelf());
    ASSERT_TRUE(p->uReward->gameObject()->activeSelf() && p->uReward->Data());
    EXPECT_EQ(p->uReward->Data()->ItemID, EventFirstReward(9501)->ItemID);
    EXPECT_FALSE(p->gAllClear->activeSelf());
    p->SetSlimeTowerEvent(1, season(150, 1));
    EXPECT_TRUE(p->Btn_Receive->activeSelf());
    EXPECT_FALSE(p->Btn_Receive_Dis->activeSelf());
    // The record's step is the next to claim: the last step itself can still be claimed.
    p->SetSlimeTowerEvent(1, season(900, 20));
    EXPECT_FALSE(p->AllClear);
    EXPECT_FALSE(p->gAllClear->activeSelf());
    EXPECT_EQ(p->uPer->text(), "900/200");
    EXPECT_TRUE(p->Btn_Receive->activeSelf());
    p->SetSlimeTowerEvent(1, season(900, 21));
    EXPECT_TRUE(p->AllClear);
    EXPECT_TRUE(p->gAllClear->activeSelf());
    EXPECT_EQ(p->uPer->text(), "900/200") << "the last step stays shown";
    EXPECT_FALSE(p->Btn_Receive->activeSelf());
    EXPECT_TRUE(p->Btn_Receive_Dis->activeSelf());
    // A later record back within the steps hides the mark; the claim stays off for good.
    p->SetSlimeTowerEvent(1, season(150, 1));
    EXPECT_TRUE(p->AllClear) << "never returns to false";
    EXPECT_FALSE(p->gAllClear->activeSelf());
    EXPECT_EQ(p->uPer->text(), "150/100");
    EXPECT_FALSE(p->Btn_Receive->activeSelf());
    SlimeDataBase::ResetInstanceForTests();
}

// The play button: refused with its message once every mission is claimed; without a ticket it
// offers the purchase (or says the purchase limit is reached); with one it opens the game on the
// season and its ticket, and a second tap while the game is on screen changes nothing.
TEST_F(TreasureScreenTest, ThePlayButtonRefusesPastTheMissionsBuysWithoutATicketAndOpensTheGameOnce) {
    SlimeDataBase::ResetInstanceForTests();
    SlimeDataBase::Register();
    SlimeDataBase::I().InitDataTable(ReadTableFixture("slimeTower"));
    ConfigDataBase::ResetInstanceForTests();
    ConfigDataBase::I().InitDataTable(ReadTableFixture("configClient"));
    ItemListDatabase::ResetInstanceForTests();
    ItemListDatabase::I().InitDataTable(ReadTableFixture("itemlist"));
    std::vector<std::string> boxes;
    SocketHooks::Get().commonPopup = [&boxes](bool, SocketHooks::Callback, SocketHooks::Callback, EUtil::COMMONPOPUP_TYPE,
                                              const std::string& desc, EUtil::COMMONPOPUP_NOTI_TYPE) { boxes.push_back(desc); };
    auto ticket = std::make_shared<qoDB::UserTicketInfo>();
    ticket->ticketId = 8000301;
    ticket->amount = 0;
    t->TicketInfo.emplace();
    t->TicketInfo->Set(8000301, ticket);
    UIListItem_EventPackage_Type108* p = OpenEventPanel<UIListItem_EventPackage_Type108>(915);
    ASSERT_TRUE(p);
    const auto season = [](int32_t step) {
        return SocketJSONObject::Create(R"({"seasonId":51,"bestScore":0,"totalScore":0,"rewardStep":)" + std::to_string(step) +
                                        R"(,"myRanking":0,"ticketId":8000301,"rankers":[]})");
    };
    p->SetSlimeTowerEvent(1, season(1));
    EXPECT_EQ(p->Btn_GameStartLabel->text(), "[ff0000]x1");
    p->OnClick_GameGo();
    Frame();
    EXPECT_FALSE(UISlimeTowerPopup::GetActive());
    EXPECT_TRUE(UISliderBuyPopup::GetActive()) << "no ticket: the purchase instead";
    UISliderBuyPopup::SetActive(false);
    Frame();

    ticket->amount = 1;
    p->SetSlimeTowerEventRefresh();
    EXPECT_EQ(p->Btn_GameStartLabel->text(), "x1");
    p->OnClick_GameGo();
    Frame();
    ASSERT_TRUE(UISlimeTowerPopup::GetActive());
    UISlimeTowerPopup* game = UISlimeTowerPopup::GetInst();
    EXPECT_EQ(game->seasonId, 51);
    EXPECT_EQ(game->ticketId, 8000301);
    game->seasonId = 0;
    p->OnClick_GameGo();
    EXPECT_EQ(game->seasonId, 0) << "the open game is left alone";
    UISlimeTowerPopup::SetActive(false);
    Frame();

    p->SetSlimeTowerEvent(1, season(21));
    ASSERT_TRUE(p->AllClear);
    toasts.clear();
    p->OnClick_GameGo();
    Frame();
    EXPECT_EQ(toasts, std::vector<std::string>{qoLocalization::Get("Txt_Event_DevilSlime_End_Mission_Message")});
    EXPECT_FALSE(UISlimeTowerPopup::GetActive());
    SocketHooks::Get().commonPopup = nullptr;
    t->TicketInfo.reset();
    ItemListDatabase::ResetInstanceForTests();
    ConfigDataBase::ResetInstanceForTests();
    SlimeDataBase::ResetInstanceForTests();
}

// The ranking refresh's cool-down: the refreshed ranking leaves it counting and leaves the
// mission part as it was; a game's end (which redraws the panel) gives the button back at once.
TEST_F(TreasureScreenTest, TheSlimeRankingReplyKeepsTheCoolDownAndTheMissionWhileARedrawEndsIt) {
    SlimeDataBase::ResetInstanceForTests();
    SlimeDataBase::Register();
    SlimeDataBase::I().InitDataTable(ReadTableFixture("slimeTower"));
    ItemDataBase::I().InitDataTable(ReadTableFixture("rewardPreview"));
    UIListItem_EventPackage_Type108* p = OpenEventPanel<UIListItem_EventPackage_Type108>(915);
    ASSERT_TRUE(p);
    p->SetSlimeTowerEvent(1, SocketJSONObject::Create(
        R"({"seasonId":51,"bestScore":40,"totalScore":90,"rewardStep":1,"myRanking":7,"ticketId":8000301,"rankers":[]})"));
    p->gameObject()->SetActive(true);
    auto* button = p->uBtn_Refresh->GetComponent<engine::ui::UIButton>();
    p->OnClick_RankRefresh();
    ASSERT_TRUE(p->RefreshCounting());
    t->EventSlimeTowerInfos.emplace();
    t->EventSlimeTowerInfos->push_back(std::make_shared<qoDB::EventSlimeTowerInfo>(SocketJSONObject::Create(
        R"({"seasonId":51,"bestScore":60,"totalScore":150,"rewardStep":1,"myRanking":2,"rankers":[{"ranking":1,"score":5,"user":{"userId":9,"name":"New"}}]})")));
    p->SetSlimeTowerRankUpdate(SocketJSONObject::Create(R"({"seasonId":51,"myRanking":2,"bestScore":60,"totalScore":150})"));
    EXPECT_TRUE(p->RefreshCounting());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(p->uMy->uRank->text(), "2");
    EXPECT_EQ(p->uMy->uPoint->text(), "60");
    EXPECT_EQ(p->uPer->text(), "90/100") << "the mission part is not redrawn";
    EXPECT_FALSE(p->Btn_Receive->activeSelf());
    p->SetSlimeTowerEventUpdate(SocketJSONObject::Create(R"({"seasonId":51,"myRanking":2,"bestScore":60,"totalScore":150})"));
    EXPECT_FALSE(p->RefreshCounting());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(p->label_T->text(), p->szRefreshTime);
    EXPECT_EQ(p->nWaitTime, 4);
    EXPECT_EQ(p->uPer->text(), "150/100");
    EXPECT_TRUE(p->Btn_Receive->activeSelf());
    t->EventSlimeTowerInfos.reset();
    SlimeDataBase::ResetInstanceForTests();
}

// The slime tower's reward list: a slot per mission step 1 to 8, the reward of each step that has
// a row, the next one to claim marked, and the steps without a row left empty.
TEST_F(TreasureScreenTest, TheSlimeTowerRewardListMarksTheNextRewardAndLeavesMissingStepsEmpty) {
    SlimeDataBase::ResetInstanceForTests();
    SlimeDataBase::Register();
    SlimeDataBase::I().InitDataTable(ReadTableFixture("slimeTower"));
    ItemDataBase::I().InitDataTable(ReadTableFixture("rewardPreview"));
    UIListItem_EventPackage_Type108* p = OpenEventPanel<UIListItem_EventPackage_Type108>(915);
    ASSERT_TRUE(p);
    p->SetSlimeTowerEvent(1, SocketJSONObject::Create(
        R"({"seasonId":51,"bestScore":40,"totalScore":90,"rewardStep":1,"myRanking":7,"ticketId":8000301,"rankers":[]})"));
    p->OnClick_Reward_Info();
    Frame();
    ASSERT_TRUE(UISlimeRewardPopup::GetActive());
    UISlimeRewardPopup* list = UISlimeRewardPopup::GetInst();
    ASSERT_EQ(list->gRewardList.size(), 8u);
    const auto& first = list->gRewardList[0];
    EXPECT_TRUE(first.item->gameObject()->activeSelf());
    ASSERT_TRUE(first.item->Data());
    EXPECT_EQ(first.item->Data()->FreeAmount, 300);
    EXPECT_TRUE(first.select03->activeSelf()) << "step 1 is the next to claim";
    for (size_t i = 1; i < list->gRewardList.size(); ++i) {
        EXPECT_FALSE(list->gRewardList[i].item->gameObject()->activeSelf()) << "step " << i + 1 << " has no row";
        EXPECT_FALSE(list->gRewardList[i].select03->activeSelf());
    }
    list->OnClick_Exit();
    Frame();
    EXPECT_FALSE(UISlimeRewardPopup::GetActive());
    // The ticket's acquisition routes.
    p->OnClick_Info1();
    ASSERT_TRUE(UIGetPlaceInfoPopup::GetActive());
    ASSERT_TRUE(UIGetPlaceInfoPopup::GetInst()->item);
    EXPECT_EQ(UIGetPlaceInfoPopup::GetInst()->item->ItemID, 8000301);
    UIGetPlaceInfoPopup::SetActive(false);
    SlimeDataBase::ResetInstanceForTests();
}

}  // namespace

}  // namespace minigame_panels_test
