// The usage ranking and the rating board: the rank medals and rates, the board's stars (given
// once), the posts shown literally with grouped like counts, the like reply and the paging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../units/UnitScreensTestSupport.h"
#include "base/CsDateTime.h"
#include "engine/AssetBundle.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "data/qoLocalization.h"
#include "screens/lobby/ContentBanners.h"
#include "screens/missions/UIContractAttendance.h"
#include "screens/rating/UICharRanking.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "engine/Input.h"
#include "data/UnitDataBase.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UI.h"

namespace char_ranking_screens_test {

namespace {

// Fixture for the usage ranking and the rating board. Both popups are opened directly with the
// JSON a server reply would carry, so no Recv is needed; the tests then read the popup's fields
// and the requests that its handlers send. The board's methods for later replies, such as
// SetStarAverage and SetLikeCount, are called directly as well.
class CharRankingScreensTest : public UnitScreensTest {
protected:
    // The board can lie over the ranking, so it is closed first. The Frame lets both closings run
    // before the base fixture takes down what they stand on.
    void TearDown() override {
        UICharMarkingPopup::SetActive(false);
        UICharRanking::SetActive(false);
        Frame();
        UnitScreensTest::TearDown();
    }
    // Opens unit 1001's board on page 1 in order 1, with posting allowed. The extra text is placed
    // inside the same JSON object and gives what differs between tests: own stars, posts or ranks.
    // The result can be null, so callers assert it before use.
    UICharMarkingPopup* Board(const std::string& extra) {
        UICharMarkingPopup::Open(SocketJSONObject::Create(
            R"({"unitId":1001,"page":1,"order":1,"canWrite":1,"average":3.5,"count":4,)" + extra + "}"));
        Frame();
        return UICharMarkingPopup::GetInst();
    }
    // Picks out the board's requests, so that others sent along the way do not disturb the counts.
    // No test here clears the saved requests, so the size covers everything sent since the test
    // began.
    std::vector<std::string> BoardEmits() const {
        std::vector<std::string> out;
        for (const auto& e : Emits())
            if (e.rfind("unitBoard:", 0) == 0) out.push_back(e);
        return out;
    }
    static int LitStars(const UICharMarkingPopup& p) {
        int n = 0;
        // A missing star object counts as unlit: the conditional covers the whole of s &&
        // s->activeSelf(), so a null pointer is never followed.
        for (const auto& s : p.gActiveMyStars) n += s && s->activeSelf() ? 1 : 0;
        return n;
    }
};

// Plain functions without any popup, so this test needs no fixture.
TEST(CharRankingTextsTest, MedalsRatesAndTheUpdateHour) {
    // Ranks 1 to 3 have their own medal. 4 is the first rank beyond them, 7 lies further out and 0
    // means no rank; these three share the fourth picture.
    const std::vector<std::pair<int32_t, std::string>> medals = {
        {1, "Icon_Rank_01"}, {2, "Icon_Rank_02"}, {3, "Icon_Rank_03"}, {4, "Icon_Rank_04"}, {7, "Icon_Rank_04"},
        {0, "Icon_Rank_04"}};
    for (const auto& [rank, sprite] : medals) EXPECT_EQ(CharRankingTexts::RankSprite(rank), sprite) << rank;
    EXPECT_EQ(CharRankingTexts::Rate(45.5), "45.50%");
    // Two decimals with rounding, not cutting: 3.456 becomes 3.46. Rates are formatted to two
    // decimals as well, so 45.5 gains a zero.
    EXPECT_EQ(CharRankingTexts::Average(3.456), "(3.46)");
    EXPECT_EQ(CharRankingTexts::RankValue(0), "-");
    EXPECT_EQ(CharRankingTexts::RankValue(12), "12");
    // 20:30 UTC is 05:30 the next day in UTC+9.
    EXPECT_EQ(CharRankingTexts::UpdateHour(base::DateTime(2026, 12, 29, 20, 30, 0)), 5);
}

TEST(ContentBannersTest, EachContentHasItsBannerAndNameAndOthersNone) {
    using M = EUtil::BattleSlotMode;
    // The name is given as its localization key and looked up in the check, so the test holds in
    // whatever language is loaded.
    const struct {
        M mode;
        const char* texture;
        const char* key;
    } cases[] = {
        {M::MainStory, "Adventure", "Txt_Adventure"},       {M::InfinityTower, "TowerDungeon", "Txt_Trial_Tower"},
        {M::Colloseum, "ArenaTower", "Txt_Colosseum"},      {M::GuildBattle, "Guildwar", "Txt_GuildBattle"},
        {M::WorldRaid, "WorldRaid", "Txt_Title_World_Raid"}, {M::SymbolDungeon, "SymbolTowerDungeon", "Txt_Symbol_Tower"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LobbyNavigation::ContentsTextureName(c.mode), c.texture);
        EXPECT_EQ(LobbyNavigation::GetContentsName(c.mode), qoLocalization::Get(c.key));
    }
    // A mode without a banner gives an empty name and a null texture instead of a default picture,
    // so callers have to handle both. Two of these modes are arenas, yet they do not borrow the
    // colosseum's banner.
    for (M other : {M::Common, M::NoSpellArena, M::RelationArena, M::None}) {
        EXPECT_EQ(LobbyNavigation::ContentsTextureName(other), "");
        EXPECT_EQ(LobbyNavigation::GetContentsTexture(other), nullptr);
        EXPECT_EQ(LobbyNavigation::GetContentsName(other), "");
    }
}

TEST_F(CharRankingScreensTest, TheRankingListsUnitsByRankAndARowOpensTheUnitsBoard) {
    // Rank 2 is sent before rank 1, so the rows must be sorted by rank. The rates arrive as
    // strings: "45.5" has to be read as a number to come out as "45.50%".
    UICharRanking::SetActive(true, SocketJSONObject::Create(
                                       R"({"favorite":[{"unitId":1002,"count":5,"rank":2,"rate":"20.25"},)"
                                       R"({"unitId":1001,"count":12,"rank":1,"rate":"45.5"}]})"));
    Frame();
    UICharRanking* r = UICharRanking::GetInst();
    ASSERT_TRUE(r);
    ASSERT_EQ(r->Rows().size(), 2u);
    EXPECT_EQ(r->Rows()[0]->UnitId, 1001);
    EXPECT_EQ(r->Rows()[0]->uBattleRate->text(), "45.50%");
    EXPECT_EQ(r->Rows()[1]->uRankSprite->spriteName(), "Icon_Rank_02");
    EXPECT_FALSE(r->gNoRankListItem->activeSelf());
    // Opening a unit's board starts with a request and not with the popup: the first page, in
    // order 1.
    r->OnClick_Unit(1001);
    ASSERT_EQ(BoardEmits().size(), 1u);
    EXPECT_EQ(BoardEmits()[0], R"(unitBoard:list {"unitId":1001,"order":1,"page":1})");

    // Closing the ranking lets its art go.
    engine::AssetBundle::Load("lobby_uicharranking");
    UICharRanking::SetActive(false);
    Frame();
    EXPECT_EQ(engine::AssetBundle::Find("lobby_uicharranking"), nullptr);
}

// A unit's board opened over its detail: the back key closes the board and the detail stays,
// then the next one closes the detail.
TEST_F(CharRankingScreensTest, TheBackKeyClosesTheBoardOverAUnitsDetailBeforeTheDetail) {
    UIChInfoShowPopup::SetActive(true);
    ASSERT_TRUE(UIChInfoShowPopup::GetInst());
    // Copied by value, since the detail takes the unit itself as well as a list of units to show,
    // here a list of just this one.
    const UnitMetaData row = *UnitDataBase::GetUnitMetaData(1001);
    UIChInfoShowPopup::GetInst()->Initialize(row, {row}, false, EUtil::InfoPopupType::My, false, 0, ::GameMode::None, 1, 1);
    Frame();
    ASSERT_TRUE(Board(""));
    // One key press and two frames, so that a close started by the key has taken effect before the
    // checks. The second press must not come earlier, or it could still meet the board.
    const auto back = [this] {
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        Frame();
        Frame();
    };
    back();
    EXPECT_FALSE(UICharMarkingPopup::GetActive());
    // One press must close one popup. If the key also reached the detail beneath the board, both
    // would be gone here.
    EXPECT_TRUE(UIChInfoShowPopup::GetActive());
    back();
    EXPECT_FALSE(UIChInfoShowPopup::GetActive());
}

TEST_F(CharRankingScreensTest, TheDetailButtonAsksForTheBattlePowerRankingsFirstPage) {
    // An empty favourites list is enough: the button belongs to the popup itself and not to a row.
    UICharRanking::SetActive(true, SocketJSONObject::Create(R"({"favorite":[]})"));
    Frame();
    UICharRanking* r = UICharRanking::GetInst();
    ASSERT_TRUE(r);
    engine::GameObject* button = engine::GameObject::Find("btn_UnitDetail");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetComponent<engine::ui::UIButton>(), nullptr);
    button->GetComponent<engine::ui::UIButton>()->OnClick();
    // This request belongs to the world ranking, so BoardEmits would not show it and it is
    // filtered out here by its own prefix.
    std::vector<std::string> sent;
    for (const auto& e : Emits())
        if (e.rfind("worldRanking:", 0) == 0) sent.push_back(e);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], R"(worldRanking:normalBattlePower {"page":1})");
}

TEST_F(CharRankingScreensTest, EachContentLineShowsTheRankOfItsOwnContentAndDay) {
    // The afternoon raid (day 2) comes before the morning raid (day 1), and most contents are left
    // out. Each line therefore has to find its rank by mode and day together; going by position or
    // by mode alone would swap the two raids.
    UICharMarkingPopup* p = Board(
        R"("myStar":0,"posts":[],"ranks":[{"mode":10,"day":0,"rank":4},{"mode":150,"day":2,"rank":1},)"
        R"({"mode":150,"day":1,"rank":0}])");
    ASSERT_TRUE(p);
    ASSERT_EQ(p->rankLines.size(), 6u);
    auto rankOf = [p](size_t i) { return p->rankLines[i]->uRank->text(); };
    // A content missing from the reply and one with rank 0 look the same: the rank text with a
    // dash in place of the number.
    const std::string dash = qoLocalization::Format("Txt_Rank_Reward_Rank", "-");
    EXPECT_EQ(rankOf(0), qoLocalization::Format("Txt_Rank_Reward_Rank", "4")) << "the main story";
    EXPECT_EQ(rankOf(1), dash) << "a content without a rank";
    EXPECT_EQ(rankOf(4), dash) << "the morning raid ranked 0";
    EXPECT_EQ(rankOf(5), qoLocalization::Format("Txt_Rank_Reward_Rank", "1")) << "the afternoon raid";
    const UIListItem_CharRankSubList& evening = *p->rankLines[5];
    EXPECT_EQ(evening.battleSlotMode, EUtil::BattleSlotMode::WorldRaid);
    // Both raid lines share the WorldRaid mode, and isDay is what tells them apart: 2 is the
    // afternoon.
    EXPECT_EQ(evening.isDay, 2);
    EXPECT_EQ(evening.uMode->text(), qoLocalization::Get("Txt_Title_World_Raid_Afternoon"));
}

// The header names the unit's rarity and job by their words and their pictures.
TEST_F(CharRankingScreensTest, TheHeaderShowsTheRarityAndJobPictures) {
    // Every picture loads, named after its asset.
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) -> engine::TexturePtr {
        auto t = std::make_shared<engine::Texture>();
        t->name = std::string(name);
        return t;
    };
    // Resets the loader hook from a destructor, because a failing ASSERT returns from the test at
    // once and would skip a plain reset at the end. The hook is shared, so later tests would
    // otherwise get these textures too.
    struct Restore {
        ~Restore() { UI::neighbours().loadTexture = nullptr; }
    } restore;
    UICharMarkingPopup* p = Board(R"("myStar":0,"posts":[],"ranks":[])");
    ASSERT_TRUE(p);
    const auto row = UnitDataBase::GetUnitMetaData(1001);
    ASSERT_TRUE(row);
    EXPECT_EQ(p->uGradeIcon->spriteName(), UnitFormulas::GetRarityIconSpriteName(row->Rarity));
    // Asserted before the name is compared, since the next check dereferences the texture.
    ASSERT_TRUE(p->uJobTypeTex->mainTexture) << "the job's picture";
    EXPECT_EQ(p->uJobTypeTex->mainTexture->name,
              UnitFormulas::GetJobTypeTextureName(static_cast<EUtil::UnitJobType>(row->JobType), false));
}

TEST_F(CharRankingScreensTest, AUnitRatedAlreadyKeepsItsStarsAndCannotBeRatedAgain) {
    UICharMarkingPopup* p = Board(R"("myStar":3,"posts":[])");
    ASSERT_TRUE(p);
    EXPECT_EQ(LitStars(*p), 3);
    EXPECT_TRUE(p->IsStarLocked());
    // The stars are locked by emptying their click lists, so a tap on one does nothing at all.
    for (const auto& b : p->uMyStarBtns) EXPECT_TRUE(b->onClick.empty());
    // Calls the handler past the disarmed buttons: it has to check the lock by itself and send
    // nothing.
    p->OnClickEvaluationStar();
    EXPECT_TRUE(BoardEmits().empty());
}

TEST_F(CharRankingScreensTest, RatingNeedsAStarAndTheReplyDisarmsTheStars) {
    UICharMarkingPopup* p = Board(R"("myStar":0,"posts":[])");
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->IsStarLocked());
    p->OnClickEvaluationStar();  // no star: a notice, nothing sent
    EXPECT_TRUE(BoardEmits().empty());
    // Star indices count from 0, so index 3 is the fourth star. It lights stars 0 to 3, and the
    // request carries 4.
    p->OnClickStar(3);
    EXPECT_EQ(LitStars(*p), 4);
    p->OnClickEvaluationStar();
    ASSERT_EQ(BoardEmits().size(), 1u);
    EXPECT_EQ(BoardEmits()[0], R"(unitBoard:star {"unitId":1001,"star":4})");
    // Stands in for the reply to the rating: own stars 4, new average 3.6, five ratings. The lock
    // comes with this call, and the average is redrawn with two decimals.
    p->SetStarAverage(4, 3.6f, 5);
    EXPECT_TRUE(p->IsStarLocked());
    EXPECT_EQ(p->uAverageLabel->text(), "(3.60)");
}

TEST_F(CharRankingScreensTest, PostsAreShownLiterallyWithGroupedLikesAndALikeReplyFindsItsPost) {
    UICharMarkingPopup* p = Board(
        R"("myStar":0,"posts":[{"id":7,"userId":2,"userLevel":30,"userName":"[ff0000]Red[-]",)"
        R"("boardText":"Great [b]tank[/b]","likeNum":1234,"myLike":0}])");
    ASSERT_TRUE(p);
    ASSERT_EQ(p->Posts().size(), 1u);
    const UIListItem_CharMarkData* post = p->Posts()[0];
    EXPECT_EQ(post->uUserName->text(), engine::ui::UILabel::EscapeSymbols("[ff0000]Red[-]"));
    // Guards the check before it: if EscapeSymbols gave its input back unchanged, that comparison
    // would pass with the mark-up still active.
    EXPECT_NE(post->uUserName->text(), "[ff0000]Red[-]");
    EXPECT_EQ(post->uBoard->text(), engine::ui::UILabel::EscapeSymbols("Great [b]tank[/b]"));
    EXPECT_EQ(post->uLikeCount->text(), "1,234");
    // With myLike 0 the object uLikeBtnDis is on show and uLikeBtn is hidden. The like reply
    // below, with myLike 1, turns uLikeBtn on.
    EXPECT_FALSE(post->uLikeBtn->activeSelf());
    EXPECT_TRUE(post->uLikeBtnDis->activeSelf());
    // A reply may arrive for a post that is no longer in the list. An unknown id must be passed
    // over without touching the post that is there.
    p->SetLikeCount(99, 5, 1);  // a post not on screen: nothing changes
    EXPECT_EQ(post->uLikeCount->text(), "1,234");
    p->SetLikeCount(7, 1235, 1);
    EXPECT_EQ(post->uLikeCount->text(), "1,235");
    EXPECT_TRUE(post->uLikeBtn->activeSelf());
}

TEST_F(CharRankingScreensTest, ABoardWithoutPostsShowsItsEmptyMarkAndTheEndOfTheListAsksForNoPage) {
    UICharMarkingPopup* p = Board(R"("myStar":0,"posts":[])");
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->gNoBoardListItem->activeSelf());
    EXPECT_TRUE(p->IsLastIndex());
    // An empty page marks the end of the list. Dragging still sets the loading state but sends no
    // request, and a second drag while loading sends none either.
    p->OnDragFinish();
    EXPECT_TRUE(p->IsLoading());
    p->OnDragFinish();
    EXPECT_TRUE(BoardEmits().empty());
}

TEST_F(CharRankingScreensTest, APostIsSentOnlyWhenAllowedAndALaterPageIsAppended) {
    const std::string post1 =
        R"("posts":[{"id":1,"userId":2,"userLevel":3,"userName":"a","boardText":"b","likeNum":0,"myLike":0}])";
    UICharMarkingPopup::Open(SocketJSONObject::Create(
        R"({"unitId":1001,"page":1,"order":1,"canWrite":0,"average":3,"count":1,"myStar":0,)" + post1 + "}"));
    Frame();
    UICharMarkingPopup* p = UICharMarkingPopup::GetInst();
    ASSERT_TRUE(p);
    p->uEvaluationBoardInput->set_value("hello");
    // The button appears as soon as there is text, even for a player who may not post. The refusal
    // is left to the click handler, which must send nothing while canWrite is 0.
    EXPECT_TRUE(p->uEvaluationBoardBtn->activeSelf());
    p->OnClickEvaluationBoard();  // the player may not post any more
    EXPECT_TRUE(BoardEmits().empty());

    // The board is closed first, so that the next one starts afresh with canWrite 1 instead of
    // updating the one that refused.
    UIPopupBase<UICharMarkingPopup>::SetActive(false);
    Frame();
    p = Board(R"("myStar":0,)" + post1);
    ASSERT_TRUE(p);
    p->uEvaluationBoardInput->set_value("hello");
    p->OnClickEvaluationBoard();
    ASSERT_EQ(BoardEmits().size(), 1u);
    EXPECT_EQ(BoardEmits()[0], R"(unitBoard:add {"unitId":1001,"boardText":"hello"})");
    // A new post changes the first page, so that page is asked for again in the current order. The
    // input is emptied, so that the same text is not sent twice by accident.
    p->Refresh();  // the post's reply: the first page again, the input cleared
    EXPECT_EQ(p->uEvaluationBoardInput->value(), "");
    EXPECT_EQ(BoardEmits().back(), R"(unitBoard:list {"unitId":1001,"order":1,"page":1})");

    // The second page of the same order adds its posts under the first.
    UICharMarkingPopup::Open(SocketJSONObject::Create(
        R"({"unitId":1001,"page":2,"order":1,"canWrite":1,"average":3,"count":1,"myStar":0,"posts":[)"
        R"({"id":2,"userId":2,"userLevel":3,"userName":"c","boardText":"d","likeNum":5,"myLike":1}]})"));
    // No Frame is needed after this Open: the popup is already up and takes the page in at once.
    // The new post stands at index 1, behind the one from page 1.
    ASSERT_EQ(p->Posts().size(), 2u);
    EXPECT_EQ(p->Posts()[1]->BoardId, 2);
    // A page that brought posts leaves the end of the list open, so a further drag may ask for the
    // next page.
    EXPECT_FALSE(p->IsLastIndex());
}

// The order set asks for the first page of the chosen order and closes; a later page of another
// order than the shown one replaces the list instead of adding to it.
TEST_F(CharRankingScreensTest, TheOrderSetAsksForItsFirstPageAndAnotherOrdersPageReplacesTheList) {
    const auto post = [](int32_t id) {
        return R"({"id":)" + std::to_string(id) +
               R"(,"userId":2,"userLevel":3,"userName":"a","boardText":"b","likeNum":0,"myLike":0})";
    };
    UICharMarkingPopup* p = Board(R"("myStar":0,"posts":[)" + post(1) + "," + post(2) + "]");
    ASSERT_TRUE(p);
    // Order 1 is "best" and order 0 is "new". The space at the end of this key is part of the
    // lookup string and has to stay.
    EXPECT_EQ(p->uToggleLabel->text(), qoLocalization::Get("Txt_Board_Best "));
    engine::GameObject* set = p->uToggle->transform()->Find("toggleSet")->gameObject();
    p->OnClick_OpenToggle();
    ASSERT_TRUE(set->activeSelf());
    // Choosing an order changes the label and sends the request at once, but the old posts stay
    // until a reply replaces them.
    p->OnClick_Toggle(0);
    EXPECT_FALSE(set->activeSelf()) << "the drop-down closes";
    EXPECT_EQ(p->uToggleLabel->text(), qoLocalization::Get("Txt_Board_New"));
    ASSERT_EQ(BoardEmits().size(), 1u);
    EXPECT_EQ(BoardEmits()[0], R"(unitBoard:list {"unitId":1001,"order":0,"page":1})");

    // Page 2 would normally be appended, but the posts on show belong to order 1 and this page to
    // order 0. Appending would mix two orders and give three posts; replacing leaves post 9 alone.
    UICharMarkingPopup::Open(SocketJSONObject::Create(
        R"({"unitId":1001,"page":2,"order":0,"canWrite":1,"average":3,"count":1,"myStar":0,"posts":[)" + post(9) + "]}"));
    ASSERT_EQ(p->Posts().size(), 1u);
    EXPECT_EQ(p->Posts()[0]->BoardId, 9);
    EXPECT_FALSE(p->IsLastIndex());
}

// The character attendance popup's rating button asks for its chosen unit's board, best first.
TEST_F(CharRankingScreensTest, TheContractChoiceAsksForTheChosenUnitsBoard) {
    // The fixture's TearDown does not close this popup, so a local object does. Its destructor
    // also runs when an ASSERT ends the test early.
    struct Close {
        ~Close() {
            UIChattendanc1_Popup::SetActive(false);
            Frame();
        }
    } close;
    UIChattendanc1_Popup::InitUII({});
    UIChattendanc1_Popup* p = UIChattendanc1_Popup::GetInst();
    ASSERT_TRUE(p);
    engine::GameObject* button = p->transform()->Find("btn_UnitRanking")->gameObject();
    ASSERT_TRUE(button);
    button->GetComponent<engine::ui::UIButton>()->OnClick();
    EXPECT_TRUE(BoardEmits().empty()) << "no unit chosen";
    // Sets the chosen unit directly in place of a tap on the popup. The first click, made without
    // a unit, sent nothing, so the single request counted below comes from the second one.
    p->selectUnit = 1002;
    button->GetComponent<engine::ui::UIButton>()->OnClick();
    ASSERT_EQ(BoardEmits().size(), 1u);
    EXPECT_EQ(BoardEmits()[0], R"(unitBoard:list {"unitId":1002,"order":1,"page":1})");
}

}  // namespace

}  // namespace char_ranking_screens_test
