// The opponent's panel: its texts, its hand of card backs and its connection mark.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "base/SocketJSONObject.h"
#include "battle/hud/UIBattleEnemyLeader.h"
#include "engine/SkeletonAnimation.h"
#include "support/RtHeadlessRunner.h"
#include "battle/realtime/skills/RtSkillModels.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "engine/Texture.h"
#include "ui/framework/UI.h"
#include "support/RecordingPresenter.h"

namespace hud_test {
namespace {

using namespace battle_client_test;
using PosType = UIBattleCardSlot::PosType;
using Direction = UIBattleCardSlot::Direction;

// Opens the opponent's panel and checks what it shows, either from a battle started beforehand or
// from direct calls on the panel. Open activates the panel and fetches its instance, and EnemyCard
// supplies cards for the hand. Animations, card flights and emoticons take time, so those tests
// step the clock with RunFrames and look at the state before and after a deadline. Where a result
// is checked without stepping frames, the change has to happen within the call itself.
class EnemyLeaderTest : public HudTest {
protected:
    // The emoticon table sits in a shared instance, so it is reset here to keep rows loaded by one
    // test from showing up in the next.
    void TearDown() override {
        EmoticonDataBase::ResetInstanceForTests();
        HudTest::TearDown();
    }
    // Activation comes first because GetInst gives null while the panel is closed. Callers still
    // assert on the result.
    UIBattleEnemyLeader* Open() {
        UIBattleEnemyLeader::SetActive(true);
        return UIBattleEnemyLeader::GetInst();
    }
    std::shared_ptr<GameLogic_Total> total;
};

// Every card has the same skill and team, so only the origin id tells them apart. The panel's
// Cards map is keyed by that id.
std::shared_ptr<BattleCommon::CardSkillInfo> EnemyCard(int32_t origin) {
    BattleCommon::ChangeCardSkillInfo record;
    record.OriginID = origin;
    record.SkillID = rules_test::kStrike;
    record.TeamIndex = BattleCommon::TeamIndex::Second;
    auto db = std::make_shared<BattleCommon::BattleDataBase>(
        std::make_shared<BattleCommon::BattleContext>(rules_test::MakeSimTables(), 1));
    return std::make_shared<BattleCommon::CardSkillInfo>(record, *db);
}

// The leader's model plays an animation once through and goes back to idle; an animation the
// model lacks leaves it as it is.
TEST_F(EnemyLeaderTest, TheLeadersAnimationReturnsToIdleWhenItEnds) {
    UIBattleEnemyLeader* panel = Open();
    ASSERT_TRUE(panel && panel->loadMesh);
    panel->SetChSpineAni("attack");  // no model yet: nothing plays
    // The panel is never handed the skeleton. Placing it under loadMesh is enough for the next
    // SetChSpineAni to reach it.
    auto* skeleton = engine::GameObject::Create("Leader", panel->loadMesh->transform())
                         ->AddComponent<engine::SkeletonAnimation>();
    auto data = std::make_shared<engine::SkeletonData>();
    // The lengths in seconds set the waits below: attack ends after 0.5 and idle after 1.0.
    data->animations = {{"idle", 1.0f}, {"attack", 0.5f}};
    skeleton->AnimationName = "idle";
    skeleton->set_skeletonData(data);
    panel->SetChSpineAni("attack");
    ASSERT_TRUE(skeleton->state()->GetCurrent(0));
    EXPECT_EQ(skeleton->state()->GetCurrent(0)->animationName, "attack");
    EXPECT_EQ(panel->_aniName, "attack");
    // 0.7 s outlasts the 0.5 s attack, so the panel must have gone back to idle by itself.
    RunFrames(static_cast<int>(0.7 / kFrame));
    EXPECT_EQ(skeleton->state()->GetCurrent(0)->animationName, "idle");
    EXPECT_EQ(panel->_aniName, "idle");
    // Another 1.2 s is more than one full idle of 1.0 s, so this shows that idle does not stop at
    // its end.
    RunFrames(static_cast<int>(1.2 / kFrame));
    EXPECT_EQ(skeleton->state()->GetCurrent(0)->animationName, "idle") << "idle goes on";
    panel->SetChSpineAni("dance");  // the model lacks it
    EXPECT_EQ(skeleton->state()->GetCurrent(0)->animationName, "idle");
}

// A nickname is text another player chose, so the label must show its brackets as typed. The test
// checks the stored text, what stripping the mark-up would leave of it, and that the label does
// not read mark-up.
TEST_F(EnemyLeaderTest, AnotherPlayersNameIsShownWithItsMarkupAsPlainText) {
    QuietLog quiet;
    RecordingPresenter presenter;
    ManualBattleClock clock;
    RecordedReports reports;
    auto start = WithAreas(SmallStage());
    // Entry 1 of UserInfo is the opponent, whose name the panel shows.
    start->UserInfo[1]->CommonInfo.NickName = "[ff0000]Boss[-][b]";
    start->UserInfo[1]->CommonInfo.ArenaPoint = 1234;
    GameLogic_Total battle(StorySetup(1), presenter, clock, reports, nullptr);
    battle.GameStart(start);

    // No battle is passed to the panel: it is opened while one is running and takes the name from
    // there, so GameStart has to come first.
    UIBattleEnemyLeader* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Label_EnemyName->text(), "[ff0000]Boss[-][b]");
    EXPECT_EQ(engine::ui::UILabel::StripSymbols(panel->Label_EnemyName->text()), "Boss")
        << "read as mark-up, the text would change colour and style";
    EXPECT_FALSE(panel->Label_EnemyName->supportEncoding()) << "so the label reads none of it";
    EXPECT_FALSE(panel->Trophy->activeSelf()) << "a story battle shows no arena points";
    EXPECT_FALSE(panel->Label_EnemyLev->gameObject()->activeSelf());

    // Closing the panel also clears the instance, so GetInst gives null until the panel is
    // activated again.
    UIBattleEnemyLeader::SetActive(false);
    EXPECT_EQ(UIBattleEnemyLeader::GetInst(), nullptr);
}

// In a fair arena the opponent's world emblem stands beside the name; an empty name keeps the
// picture shown before, and other modes hide the emblem.
TEST_F(EnemyLeaderTest, AFairArenaShowsTheOpponentsWorldEmblem) {
    QuietLog quiet;
    // The texture is named after the picture asked for, without its category, so the emblem can be
    // recognised by name below.
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(name);
        return texture;
    };
    // A failed ASSERT returns from the test at once. The destructor clears the hook on that path
    // too, so no later test inherits it.
    struct Reset {
        ~Reset() { UI::neighbours().loadTexture = nullptr; }
    } reset;
    RecordingPresenter presenter;
    ManualBattleClock clock;
    RecordedReports reports;
    {
        // This case has a block of its own so that its battle is destroyed before the next one is
        // created.
        auto start = WithAreas(SmallStage());
        start->GameMode = GameMode::FairArenaAsync;
        start->UserInfo[1]->wIcon = "Icon_World_3";
        GameLogic_Total battle(StorySetup(1), presenter, clock, reports, nullptr);
        battle.GameStart(start);
        UIBattleEnemyLeader* panel = Open();
        ASSERT_TRUE(panel && panel->tex_ChannelIcon);
        EXPECT_TRUE(panel->obj_ChannelIcon->activeSelf());
        ASSERT_TRUE(panel->tex_ChannelIcon->mainTexture);
        EXPECT_EQ(panel->tex_ChannelIcon->mainTexture->name, "Icon_World_3");
        EXPECT_TRUE(panel->tex_ChannelIcon->gameObject()->activeSelf());
        start->UserInfo[1]->wIcon.clear();
        // Runs the set-up again on the open panel, now with an empty name. The picture from the
        // first pass must still be there.
        panel->Initialize();
        ASSERT_TRUE(panel->tex_ChannelIcon->mainTexture);
        EXPECT_EQ(panel->tex_ChannelIcon->mainTexture->name, "Icon_World_3");
        UIBattleEnemyLeader::SetActive(false);
    }
    // From here on the test's loader makes no texture for any name, which the next case relies on.
    UI::neighbours().loadTexture = nullptr;
    {
        // An emblem that is no picture leaves no empty frame.
        auto start = WithAreas(SmallStage());
        start->GameMode = GameMode::FairArenaAsync;
        start->UserInfo[1]->wIcon = "Icon_World_None";
        GameLogic_Total battle(StorySetup(1), presenter, clock, reports, nullptr);
        battle.GameStart(start);
        UIBattleEnemyLeader* panel = Open();
        ASSERT_TRUE(panel && panel->tex_ChannelIcon);
        EXPECT_FALSE(panel->tex_ChannelIcon->gameObject()->activeSelf());
        UIBattleEnemyLeader::SetActive(false);
    }
    GameLogic_Total story(StorySetup(1), presenter, clock, reports, nullptr);
    story.GameStart(WithAreas(SmallStage()));
    UIBattleEnemyLeader* panel = Open();
    ASSERT_TRUE(panel);
    // In a story battle the emblem's holder itself is hidden, not just the picture inside it.
    EXPECT_FALSE(panel->obj_ChannelIcon->activeSelf());
    UIBattleEnemyLeader::SetActive(false);
}

TEST_F(EnemyLeaderTest, AReplayShowsTheTrophyAndTheCardFronts) {
    QuietLog quiet;
    const RecordedBattle recorded = RecordBattle(2);
    auto start = ReplayOf(recorded);
    // Set after ReplayOf has built the start data, so the trophy text is known whatever the
    // recording held.
    start->UserInfo[1]->CommonInfo.ArenaPoint = 1234;
    RecordingPresenter presenter;
    ManualBattleClock clock;
    RecordedReports reports;
    GameLogic_Total battle(StorySetup(2), presenter, clock, reports, nullptr);
    battle.GameStart(start);
    ASSERT_TRUE(battle.IsReplay());

    UIBattleEnemyLeader* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Trophy->activeSelf());
    EXPECT_EQ(panel->Label_Trophy->text(), "1234");
    // The points stand after the trophy they count, not as a bare figure.
    engine::GameObject* trophy = panel->Trophy->transform()->Find("spr_Trophy")
                                     ? panel->Trophy->transform()->Find("spr_Trophy")->gameObject()
                                     : nullptr;
    ASSERT_TRUE(trophy && trophy->GetComponent<engine::ui::UISprite>());
    EXPECT_EQ(trophy->GetComponent<engine::ui::UISprite>()->spriteName(), "Icon_Trophy");

    // EnemyCard makes cards for the second team, so they belong to the opponent only if this side
    // is the first.
    ASSERT_EQ(battle.Client()->MyTeamIndex(), BattleCommon::TeamIndex::First);
    const auto card = EnemyCard(20);
    panel->SetSkill({card.get()});
    // No frames have run yet: the first card is placed within SetSkill itself.
    ASSERT_GE(panel->TotalEnemyCardCount(), 1);
    EXPECT_TRUE(panel->Cards.begin()->second->front) << "a replay shows the opponent's cards";
}

// The row's time of 3 is in seconds, and the test looks shortly before and shortly after that
// moment.
TEST_F(EnemyLeaderTest, EmoticonTextIsPlainAndGoesAfterItsTime) {
    EmoticonDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"emoticon":[{"id":1,"seq":4,"type":0,"time":3,"coolTime":5,"text":"Txt_Emo_1","image":"","aniName":""}]})"));
    UIBattleEnemyLeader* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The 4 matches the row's seq and not its id, which is 1.
    panel->ShowEnemyEmoticon(BattleEmoticonShowType::Text, 4);
    EXPECT_TRUE(panel->obj_EmoticonText->activeSelf());
    EXPECT_FALSE(panel->label_EmoticonText->supportEncoding());
    // 140 frames of 0.02 s make 2.8 s, just short of the 3 s. The 20 frames further down bring it
    // to 3.2 s.
    RunFrames(140, 0.02);
    EXPECT_TRUE(panel->obj_EmoticonText->activeSelf());
    RunFrames(20, 0.02);
    EXPECT_FALSE(panel->obj_EmoticonText->activeSelf());

    // No row: nothing shows.
    panel->ShowEnemyEmoticon(BattleEmoticonShowType::Emotion, 99);
    EXPECT_FALSE(panel->obj_EmoticonImage->activeSelf());
    EXPECT_FALSE(panel->obj_EmoticonText->activeSelf());
}

// Plays a hand of three down to one card and follows the places: Left, Center and Right for three,
// LeftHalf and RightHalf for two, Center for one.
TEST_F(EnemyLeaderTest, TheOpponentsHandFansAndClosesUp) {
    UIBattleEnemyLeader* panel = Open();
    ASSERT_NE(panel, nullptr);
    // This vector owns the cards, while the panel is given bare pointers to them. It must
    // therefore stay alive while the hand is in use, even after a card is erased from the pointer
    // list.
    std::vector<std::shared_ptr<BattleCommon::CardSkillInfo>> keep{EnemyCard(20), EnemyCard(21), EnemyCard(22)};
    std::vector<BattleCommon::CardSkillInfo*> cards;
    for (const auto& k : keep) cards.push_back(k.get());
    panel->SetSkill(cards);
    EXPECT_EQ(panel->TotalEnemyCardCount(), 1) << "cards arrive one at a time";
    // 4 s of frames, long enough for the two remaining cards to fly in one after the other.
    RunFrames(200, 0.02);
    ASSERT_EQ(panel->TotalEnemyCardCount(), 3);
    EXPECT_EQ(panel->Cards.at(20)->pType, PosType::Left);
    EXPECT_EQ(panel->Cards.at(21)->pType, PosType::Center);
    EXPECT_EQ(panel->Cards.at(22)->pType, PosType::Right);

    // The centre card is played.
    cards.erase(cards.begin() + 1);
    // SetSkill takes the whole hand and not a change to it. Card 21 leaves because it is missing
    // from the new list.
    panel->SetSkill(cards);
    RunFrames(60, 0.02);
    ASSERT_EQ(panel->TotalEnemyCardCount(), 2);
    EXPECT_EQ(panel->Cards.at(20)->pType, PosType::LeftHalf);
    // The left card reaches its half place by a clip played backwards.
    EXPECT_EQ(panel->Cards.at(20)->clipDirection, Direction::Reverse);
    EXPECT_EQ(panel->Cards.at(22)->pType, PosType::RightHalf);
    EXPECT_EQ(panel->Cards.at(22)->clip, "Card_Rotation_RightCenterToRight");

    // The left-half card goes: the other slides back to the centre.
    cards.erase(cards.begin());
    panel->SetSkill(cards);
    RunFrames(60, 0.02);
    ASSERT_EQ(panel->TotalEnemyCardCount(), 1);
    EXPECT_EQ(panel->Cards.at(22)->pType, PosType::Center);

    // Clears earlier messages first, so the error found below can only come from this removal.
    ClearLogs();
    // No card has origin id 77, so the call logs an error and the one card left stays in the hand.
    panel->StartCoroutine(panel->RemoveEnemySkillCard(77));
    EXPECT_TRUE(Logged(engine::LogType::Error, "Card Remove Error : 77"));
    EXPECT_EQ(panel->TotalEnemyCardCount(), 1);
}

// A real-time skill's card: it flies in with its front and leaves by its skill id; an id no card
// shows leaves the hand as it was, after the same wait.
TEST_F(EnemyLeaderTest, ARealTimeSkillCardLeavesByItsSkillId) {
    UIBattleEnemyLeader* panel = Open();
    ASSERT_NE(panel, nullptr);
    FreeBattle::RtMapContent content = FreeBattle::FixtureContent();
    FreeBattle::RtRecordedEnds ends;
    FreeBattle::FreeBattleManager battle(FreeBattle::FixtureTower5v5(1), FreeBattle::FixtureConfig(), content, ends);
    auto skill = std::make_shared<FreeBattle::RTSkill>(battle, content.Skill(9101, 1, 0, 0, ::GameMode::InfinityTower));
    // Adding is a coroutine, so the 1.2 s of frames that follow give the card time to arrive.
    panel->StartCoroutine(panel->AddSkillCard(skill));
    RunFrames(60, 0.02);
    ASSERT_EQ(panel->TotalEnemyCardCount(), 1);
    // A single card takes the centre place, just as in the dealt hand.
    UIBattleCardSlot* shown = panel->GetPosTypeEnemySkillCard(PosType::Center);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->equipSkillRT, skill);
    EXPECT_TRUE(shown->front);
    EXPECT_TRUE(panel->Cards.empty()) << "a real-time card keeps no origin entry";

    // The handle is kept to see when the coroutine ends: it is still waiting right after the start
    // and done 1.2 s later.
    engine::Coroutine miss = panel->StartCoroutine(panel->RemoveEnemySkillCardRT(9999));
    EXPECT_EQ(panel->TotalEnemyCardCount(), 1);
    EXPECT_FALSE(miss.done()) << "the remove wait runs whether or not a card went";
    RunFrames(60, 0.02);
    EXPECT_TRUE(miss.done());

    panel->StartCoroutine(panel->RemoveEnemySkillCardRT(9101));
    // No frames have run since the start, so the card leaves before the coroutine's first wait.
    EXPECT_EQ(panel->TotalEnemyCardCount(), 0);
    // The slot stays after its card is gone: it lets go of the skill and its place goes back to
    // None, so the pointer taken earlier can still be read.
    EXPECT_FALSE(shown->equipSkillRT);
    EXPECT_EQ(shown->pType, PosType::None);
}

// The count-driven hand: a card flies in while the count is higher, the leftmost leaves while
// it is lower, an equal count changes nothing.
TEST_F(EnemyLeaderTest, TheCountedHandGrowsByOneAndLosesItsLeftmostCard) {
    QuietLog quiet;
    UIBattleEnemyLeader* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Only entries other than 0 are counted, so {0, 5} asks for a hand of one.
    panel->SkillEnemyCard({0, 5});
    ASSERT_EQ(panel->TotalEnemyCardCount(), 1) << "an entry of 0 is no card";
    EXPECT_NE(panel->GetPosTypeEnemySkillCard(PosType::Center), nullptr);
    panel->SkillEnemyCard({});
    EXPECT_EQ(panel->TotalEnemyCardCount(), 0);
    // A dealt hand of three.
    std::vector<std::shared_ptr<BattleCommon::CardSkillInfo>> keep{EnemyCard(20), EnemyCard(21), EnemyCard(22)};
    std::vector<BattleCommon::CardSkillInfo*> cards;
    for (const auto& k : keep) cards.push_back(k.get());
    panel->SetSkill(cards);
    RunFrames(200, 0.02);
    // Four entries with one 0 among them ask for three cards, which is what the hand already
    // holds.
    panel->SkillEnemyCard({5, 0, 6, 7});
    ASSERT_EQ(panel->TotalEnemyCardCount(), 3) << "the same count changes nothing";
    // The slots are remembered before the hand shrinks, so the checks can follow the same card
    // from place to place.
    UIBattleCardSlot* centre = panel->GetPosTypeEnemySkillCard(PosType::Center);
    UIBattleCardSlot* right = panel->GetPosTypeEnemySkillCard(PosType::Right);
    ASSERT_TRUE(centre && right && panel->GetPosTypeEnemySkillCard(PosType::Left));
    // Two cards are asked for and three are shown, so the left one goes. The centre card moves to
    // LeftHalf and the right one to RightHalf within the call.
    panel->SkillEnemyCard({5, 6});
    ASSERT_EQ(panel->TotalEnemyCardCount(), 2);
    EXPECT_EQ(panel->GetPosTypeEnemySkillCard(PosType::Left), nullptr);
    EXPECT_EQ(centre->pType, PosType::LeftHalf);
    EXPECT_EQ(right->pType, PosType::RightHalf);
    // The former centre card is now the leftmost and leaves next, which brings the last card to
    // the centre.
    panel->SkillEnemyCard({5});
    ASSERT_EQ(panel->TotalEnemyCardCount(), 1);
    EXPECT_EQ(right->pType, PosType::Center);
    panel->SkillEnemyCard({});
    EXPECT_EQ(panel->TotalEnemyCardCount(), 0);
}

TEST_F(EnemyLeaderTest, TouchingAnOpponentsCardShowsItAndAReleaseOutsideInputResets) {
    UIBattleEnemyLeader* panel = Open();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> calls;
    // The isActiveUI link captures this by reference, so changing it between two releases changes
    // what the click handler is told.
    bool active = false;
    auto& l = UIBattleCardSkill::links();
    // Writes the flags into the text, so the plain "down" expected below also proves that the card
    // was reported as neither locked nor mine.
    l.onDownSkillCard = [&](BattleCommon::CardSkillInfo*, bool locked, bool mine) {
        calls.push_back(std::string("down") + (locked ? " locked" : "") + (mine ? " mine" : ""));
    };
    l.onUpSkillCard = [&](BattleCommon::CardSkillInfo*, bool) { calls.push_back("up"); };
    l.isActiveUI = [&] { return active; };
    l.resetBattleUI = [&] { calls.push_back("reset"); };
    auto* click = panel->EnemyCardSlots[0]->GetComponentInChildren<UIEnemySkillClick>(true);
    ASSERT_NE(click, nullptr);
    click->OnPress(true);
    click->OnPress(false);
    active = true;
    click->OnPress(false);
    // The press reports down, the release while input is inactive resets the battle UI, and the
    // release while it is active reports up.
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "reset", "up"}));
}

TEST_F(EnemyLeaderTest, ConnectionMarkByStatus) {
    UIBattleEnemyLeader* panel = Open();
    ASSERT_NE(panel, nullptr);
    const struct {
        MultiPlayPlayerStatus status;
        bool shown;
        // Index into the panel's statusTextures. It is not read when the mark is hidden, so the 0
        // for None has no meaning.
        int entry;
    } cases[] = {{MultiPlayPlayerStatus::Play, true, 0},  {MultiPlayPlayerStatus::Pause, true, 1},
                 {MultiPlayPlayerStatus::Disconnect, true, 1}, {MultiPlayPlayerStatus::Ready, true, 0},
                 {MultiPlayPlayerStatus::None, false, 0}};
    // The statuses are set one after another on the same panel, so None at the end has to hide a
    // mark that was showing.
    for (const auto& k : cases) {
        panel->SetMultiPlayerState(k.status);
        EXPECT_EQ(panel->spr_Wifi->gameObject()->activeSelf(), k.shown) << static_cast<int>(k.status);
        if (k.shown) {
            EXPECT_EQ(panel->spr_Wifi->spriteName(), panel->statusTextures[k.entry]);
        }
    }
}

}  // namespace
}  // namespace hud_test
