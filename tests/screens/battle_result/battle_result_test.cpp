// The result screen: what an end reply shows, how each exit queues the way back, and the
// completion's guards (one opening, no screen for a replay, the training mark).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BattleResultTestSupport.h"
#include "battle/BattleSimStages.h"
#include "battle/hud/UISkill_Info.h"
#include "battle/realtime/hud/UIWorldRaid_RT.h"
#include "battle/client/BattleClock.h"
#include "battle/client/BattlePresenter.h"
#include "support/RecordingPresenter.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "core/LocalSettingKeys.h"
#include "core/CFunc.h"
#include "core/CFunc_HandOver.h"
#include "flow/StageManager_BattleEnd.h"
#include "data/ArenaDataBase.h"
#include "data/CollectionDataBase.h"
#include "state/LobbyEvents.h"
#include "data/StoryDataBase.h"
#include "data/UnitDataBase.h"
#include "data/UserDataBase.h"
#include "screens/lobby/UILevelUp_PopUp.h"
#include "screens/battle_result/BattleResultModes.h"
#include "screens/battle_result/BattleStatics.h"
#include "state/RaidRankingRecords.h"
#include "sound/SoundManager.h"
#include "battle/client/TestMode.h"
#include "screens/battle_result/UIPVPMathing.h"
#include "sound/qoPlaySound.h"
#include "net/SocketRequests.h"
#include "screens/battle_result/UIReplayResult.h"
#include "screens/battle_result/RelationArenaResult.h"
#include "data/CostumeDataBase.h"
#include "engine/Texture.h"
#include "screens/arena/ArenaRecordRow.h"
#include "battle/rules/GameStartInfo.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UI.h"
#include "data/qoLocalization.h"
#include "state/ArenaRecords.h"
#include "ui/widgets/ContentLocks.h"
#include "state/ArenaOpponents.h"
#include "state/EquipmentItem.h"
#include "state/UserDeckSlot.h"
#include "ui/framework/EscapeSender.h"
#include "data/DataTestSupport.h"
#include "tutorial/TutorialController.h"

namespace battle_result_test {

namespace {

using T = CustomEventType;
using R = EUtil::GameResult;
using GM = ::GameMode;

constexpr const char* kStoryWin =
    R"({"res":0,"data":{"exp":400,"star":3,"pvebattleIndex":1010106,"items":[)"
    R"({"id":1,"itemId":1,"itemType":1,"freeAmount":500,"paidAmount":0,"groupId":0,"isHotevent":false},)"
    R"({"id":2,"itemId":2,"itemType":1,"freeAmount":20,"paidAmount":0,"groupId":0,"isHotevent":false}],)"
    R"("specialItems":[{"id":3,"itemId":120,"itemType":1,"freeAmount":5,"paidAmount":0,"groupId":0,"isHotevent":false}]}})";

TEST_F(BattleResultTest, AStoryEndReplyShowsItsRewardsOnceAndTheWayBack) {
    BattleOf(GM::StoryPvE, 3, 250);
    manager->Deliver(Reply("game:battleEnd", kStoryWin));
    Frame();
    UIBattleResult* s = UIBattleResult::GetInst();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->Shown("obj_Win"));
    EXPECT_FALSE(s->Shown("obj_Lose"));
    EXPECT_TRUE(s->Shown("obj_FxWin"));
    EXPECT_TRUE(s->Shown("obj_RewardType_Pve"));
    EXPECT_FALSE(s->Shown("obj_EmptyReward"));
    // The event currency first, then by item type: the experience entry last.
    EXPECT_EQ(s->iconItemIds, (std::vector<int32_t>{120, 1, 2, 0}));
    EXPECT_EQ(s->_info->AddItemInfos[3]->ItemType, EUtil::ItemType::Exp);
    EXPECT_EQ(s->_info->AddItemInfos[3]->FreeAmount, 150);
    EXPECT_EQ(s->ChildNames("grid_RewardPve").size(), 4u);
    EXPECT_EQ(s->GetTutorialListItemFromId(2), s->RewardItems[2].get());
    EXPECT_EQ(s->GetTutorialListItemFromId(999), nullptr);
    // Without a next stage row there is no next-stage button: the full-screen lobby button.
    EXPECT_FALSE(s->Shown("obj_NextStage"));
    EXPECT_TRUE(s->Shown("obj_GoLobby_Screen"));
    EXPECT_TRUE(s->Shown("btn_Retry"));  // every content is open without unlock rows

    // A second end changes nothing on the screen.
    stage->BattleComplete(Record(GM::StoryPvE, R::Lose));
    EXPECT_EQ(CountLines("BattleResult AlreadyOpened !!"), 1);
    EXPECT_TRUE(s->Shown("obj_Win"));
}

TEST_F(BattleResultTest, TheBattleEndClearsTheScreenNodeBeforeTheResultOpens) {
    BattleOf(GM::StoryPvE);
    ASSERT_TRUE(UI::UIChild);
    engine::Ref<engine::GameObject> leftover(engine::GameObject::Create("BattleLeftover", UI::UIChild->transform()));
    stage->BattleComplete(Record(GM::StoryPvE, R::Win));
    Frame();
    EXPECT_FALSE(leftover) << "what the battle left under the screen node goes";
    ASSERT_TRUE(UIBattleResult::GetInst());
    EXPECT_TRUE(UIBattleResult::GetActive()) << "the result is made after the clearing";
}

TEST_F(BattleResultTest, RewardsByResultAndMode) {
    struct Case {
        const char* name;
        GM mode;
        R result;
        std::vector<std::pair<int32_t, int32_t>> items;
        const char* list;  // where the icons go; null: none shown
        bool emptyMarks;
    };
    const Case cases[] = {
        {"story defeat: nothing, not even the marks", GM::StoryPvE, R::Lose, {{1, 1}}, nullptr, false},
        {"tier arena defeat: the defeat list", GM::MayHemArena, R::Lose, {{1, 1}}, "sv_LosePvpReward", false},
        {"win without rewards: the three marks", GM::DailyDungeon, R::Win, {}, nullptr, true},
        {"dungeon win", GM::DailyDungeon, R::Win, {{1, 1}, {2, 7}}, "grid_RewardDungeon", false},
        {"tower win", GM::InfinityTower, R::Win, {{1, 1}}, "grid_RewardFreeBattle", false},
        {"colosseum win", GM::AsyncPvpAttack, R::Win, {{1, 1}}, "sv_RewardInventory", false},
    };
    for (const Case& c : cases) {
        UIBattleResult* s = Open(c.mode, c.result, c.items);
        ASSERT_TRUE(s) << c.name;
        EXPECT_EQ(s->Shown("obj_EmptyReward"), c.emptyMarks) << c.name;
        EXPECT_EQ(s->Shown("obj_EmptyReward_Dungeon"), c.emptyMarks) << c.name;
        EXPECT_EQ(s->iconItemIds.size(), c.list ? c.items.size() : 0u) << c.name;
        if (c.list) {
            EXPECT_EQ(s->ChildNames(c.list).size(), c.items.size()) << c.name;
        }
        UIBattleResult::SetActive(false);
        Frame();
    }
}

TEST_F(BattleResultTest, DefeatTitlesAndEffects) {
    // A real-time PvP battle that ends in a tie shows the PvP draw effect.
    auto tie = Record(GM::RealTimePvP, R::Lose);
    tie->GameEndType = EUtil::GameEndType::Tie;
    BattleOf(GM::RealTimePvP);
    stage->BattleComplete(tie);
    UIBattleResult* s = UIBattleResult::GetInst();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->Shown("obj_LosePvp"));
    EXPECT_TRUE(s->Shown("obj_FxDrawPvp"));
    EXPECT_FALSE(s->Shown("obj_FxLosePvp"));
    UIBattleResult::SetActive(false);
    Frame();

    // A fair arena defeat shows its notice instead of the growth shortcuts.
    s = Open(GM::FairArena, R::Lose);
    EXPECT_TRUE(s->Shown("obj_FairLose"));
    EXPECT_FALSE(s->Shown("btn_ChLvUp"));
    EXPECT_TRUE(s->Shown("obj_Lose"));
    UIBattleResult::SetActive(false);
    Frame();

    // A story defeat offers the shortcuts; a closed content shows its lock mark.
    {
        UserContentsOpenData row;
        row.Contents = EUtil::UserContents::SpellCount;
        row.Param = ContentLocks::kNeverParam;
        UserDataBase::I().ReplaceRowsForTests({row});
    }
    s = Open(GM::StoryPvE, R::Lose);
    EXPECT_TRUE(s->Shown("obj_FxLose"));
    EXPECT_TRUE(s->Shown("btn_ChLvUp"));
    EXPECT_TRUE(s->Shown("obj_LoseSpellLock"));
    EXPECT_FALSE(s->Shown("obj_LoseUnitLock"));
}

TEST_F(BattleResultTest, ArenaPointChangeOfARealTimeBattle) {
    BattleOf(GM::RealTimePvP);
    auto won = Record(GM::RealTimePvP, R::Win);
    won->AddArenaPoint = 12;
    won->BeforeArenaPoint = 1000;
    stage->BattleComplete(won);
    UIBattleResult* s = UIBattleResult::GetInst();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->Shown("obj_ArenaRewardPvp"));
    EXPECT_EQ(s->TextOf("label_ArenaAddPoint"), "+12");
    EXPECT_EQ(s->TextOf("label_Arena"), "1012");
    UIBattleResult::SetActive(false);
    Frame();

    // A loss shows the change with its own sign whatever the record's sign.
    auto lost = Record(GM::RealTimePvP, R::Lose);
    lost->AddArenaPoint = -9;
    lost->BeforeArenaPoint = 1000;
    stage->BattleComplete(lost);
    s = UIBattleResult::GetInst();
    EXPECT_EQ(s->TextOf("label_ArenaAddPointLose"), "-9");
    EXPECT_FALSE(s->Shown("obj_ArenaRewardPvp"));
    // The loss's tier line alone stands in the shared place.
    EXPECT_TRUE(s->Shown("slider_ArenaPointLose"));
    EXPECT_FALSE(s->Shown("slider_ArenaPoint"));
    EXPECT_FALSE(s->Shown("slider_AsyncTierWin"));
}

// The experience bar of the layout shown fills to the experience within the level; a battle
// outside the arenas shows no tier bar.
TEST_F(BattleResultTest, TheExperienceBarFollowsTheLevelAndNoTierBarShowsOutsideTheArenas) {
    std::vector<InitUserLevelData> levels(3);
    for (int32_t i = 0; i < 3; ++i) {
        levels[i].Level = i + 1;
        levels[i].MinExp = 100 * i;
        levels[i].MaxExp = 100 * i + 99;
    }
    UserDataBase::I().ReplaceRowsForTests({}, levels);
    const auto bar = [](UIBattleResult* s, const char* name) {
        engine::Transform* t = s->gameObject()->transform()->Find(name);
        auto* p = t ? t->gameObject()->GetComponent<engine::ui::UIProgressBar>() : nullptr;
        return p ? p->value() : -1.0f;
    };
    struct Case {
        GM mode;
        int32_t before, gained;
        const char* shown;
        const char* hidden;
        float value;
    } cases[] = {{GM::StoryPvE, 50, 25, "slider_Exp", "slider_ExpDungeon", 0.75f},
                 {GM::DailyDungeon, 120, 30, "slider_ExpDungeon", "slider_Exp", 0.5f},
                 {GM::StoryPvE, 80, 40, "slider_Exp", "slider_ExpDungeon", 0.2f}};  // over the level's end
    for (const Case& c : cases) {
        BattleOf(c.mode, 1, c.before);
        t->Userinfo->BeforeExp = c.before;
        auto r = Record(c.mode, R::Win);
        r->Exp = c.gained;
        stage->BattleComplete(r);
        RunFrames(60, 0.05);  // the bar's rolls have played
        UIBattleResult* s = UIBattleResult::GetInst();
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->Shown(c.shown)) << c.shown;
        EXPECT_FALSE(s->Shown(c.hidden)) << c.hidden;
        EXPECT_NEAR(bar(s, c.shown), c.value, 0.001f) << c.shown;
        for (const char* tier : {"slider_ArenaPoint", "slider_ArenaPointLose", "slider_AsyncTierWin", "slider_AsyncTierLose"})
            EXPECT_FALSE(s->Shown(tier)) << tier;
        UIBattleResult::SetActive(false);
        Frame();
    }
}

// The experience rolls over a second per level: the bar fills the old level first, its level
// shown, then rolls on in the new level, whose number the level shows once that roll is done.
TEST_F(BattleResultTest, TheExperienceRollsLevelByLevel) {
    std::vector<InitUserLevelData> levels(3);
    for (int32_t i = 0; i < 3; ++i) {
        levels[i].Level = i + 1;
        levels[i].MinExp = 100 * i;
        levels[i].MaxExp = 100 * i + 99;
    }
    UserDataBase::I().ReplaceRowsForTests({}, levels);
    const auto bar = [](UIBattleResult* s) {
        engine::Transform* t = s->gameObject()->transform()->Find("slider_Exp");
        auto* p = t ? t->gameObject()->GetComponent<engine::ui::UIProgressBar>() : nullptr;
        return p ? p->value() : -1.0f;
    };
    BattleOf(GM::StoryPvE, 1, 50);
    t->Userinfo->BeforeExp = 50;
    auto r = Record(GM::StoryPvE, R::Win);
    r->Exp = 100;  // 150: through the end of level 1 (99) into level 2
    stage->BattleComplete(r);
    UIBattleResult* s = UIBattleResult::GetInst();
    ASSERT_TRUE(s);
    RunFrames(10, 0.05);  // half the first roll
    EXPECT_GT(bar(s), 0.5f);
    EXPECT_LT(bar(s), 0.99f);
    EXPECT_EQ(s->TextOf("label_Level"), "1");
    RunFrames(12, 0.05);  // the first roll done, the second begun
    EXPECT_EQ(s->TextOf("label_Level"), "1");
    EXPECT_LT(bar(s), 0.5f);
    EXPECT_FALSE(s->expRolled);
    RunFrames(30, 0.05);
    EXPECT_TRUE(s->expRolled);
    EXPECT_EQ(s->TextOf("label_Level"), "2");
    EXPECT_EQ(s->TextOf("label_exp"), "50/100");
    EXPECT_NEAR(bar(s), 0.5f, 0.001f);
    UIBattleResult::SetActive(false);
    Frame();

    // Without a level-up the level reached shows at once, before its roll ends.
    BattleOf(GM::StoryPvE, 1, 120);
    t->Userinfo->BeforeExp = 120;
    r = Record(GM::StoryPvE, R::Win);
    r->Exp = 30;
    stage->BattleComplete(r);
    s = UIBattleResult::GetInst();
    ASSERT_TRUE(s);
    RunFrames(2, 0.05);
    EXPECT_EQ(s->TextOf("label_Level"), "2");
    EXPECT_NE(s->TextOf("label_exp"), "50/100");
    RunFrames(30, 0.05);
    EXPECT_EQ(s->TextOf("label_exp"), "50/100");
}

TEST_F(BattleResultTest, EachExitQueuesTheStepOfItsModeAndTheReturnToTheLobby) {
    struct Case {
        GM mode;
        std::optional<T> step;
    };
    const Case cases[] = {
        {GM::RealTimePvP, T::GoToHighArena},   {GM::DailyDungeon, T::DailyDungeon},
        {GM::WeeklyDungeon, T::WeeklyDungeon}, {GM::CharacterPve, T::CharacterStory},
        {GM::CollectionPvE, T::CollectionStory}, {GM::FairArenaAsync, T::GoToFairArena},
        {GM::AsyncPvpAttack, T::GoToColosseum}, {GM::GuildRaid, T::GoToGuild},
        {GM::MayHemArena, T::GoToMayhemArena}, {GM::NoSpellArnea_AI, T::GoToNoSpellArena},
        {GM::WorldRaid, T::GoToWorldRaid},     {GM::SymbolDungeon, T::GoToSymbolDungeon},
        {GM::InfinityTower, std::nullopt},     {GM::RelationArena, std::nullopt},
    };
    for (const Case& c : cases) {
        events->GoTitleRemoveEventAll();
        manager->savedEmits.clear();
        UIBattleResult* s = Open(c.mode, R::Lose);
        ASSERT_TRUE(s) << static_cast<int>(c.mode);
        auto hold = Hold();
        ASSERT_TRUE(Click(s, "obj_GoLobby_Screen")) << static_cast<int>(c.mode);
        EXPECT_TRUE(s->isExit);
        EXPECT_EQ(Steps(T::GoToLobbyVBattle), 1) << static_cast<int>(c.mode);
        const size_t expected = c.step ? 1u : 0u;
        size_t found = 0;
        for (T type : Queued())
            if (type != T::GoToLobbyVBattle && type != T::CheckGetUnitAndSkill) {
                ++found;
                if (c.step) {
                    EXPECT_EQ(type, *c.step) << static_cast<int>(c.mode);
                }
            }
        EXPECT_EQ(found, expected) << static_cast<int>(c.mode);
        // The after-battle group started: the holding step plays first.
        EXPECT_EQ(events->CurrentEvent_(), hold) << static_cast<int>(c.mode);
        UIBattleResult::SetActive(false);
        Frame();
    }
}

// The collections reopen on the collection of the entry fought, not on the first one.
TEST_F(BattleResultTest, ACollectionBattleExitQueuesTheStepWithTheFoughtEntry) {
    BattleOf(GM::CollectionPvE);
    CollectionGroupData entry;
    entry.GroupID = 200;
    entry.Seq = 4;
    t->BattleBeginInfo->ExtraBattleInfo->CollectionInfo = entry;
    stage->BattleComplete(Record(GM::CollectionPvE, R::Win));
    Frame();
    UIBattleResult* s = UIBattleResult::GetInst();
    ASSERT_TRUE(s);
    Hold();
    ASSERT_TRUE(Click(s, "obj_GoLobby_Screen"));
    const auto steps = events->GetEvents(T::CollectionStory);
    ASSERT_TRUE(steps && steps->size() == 1u);
    const auto* step = dynamic_cast<const CollectionStoryBattleEvent*>(steps->front().get());
    ASSERT_TRUE(step);
    EXPECT_EQ(step->groupId, 200);
    EXPECT_EQ(step->seq, 4);
}

TEST_F(BattleResultTest, ASecondExitQueuesNothingNewAndTheReturnPlaysToTheLobbyRequest) {
    UIBattleResult* s = Open(GM::DailyDungeon, R::Win);
    ASSERT_TRUE(s);
    s->OnClick_Exit();
    s->OnClick_Exit();
    EXPECT_LE(Steps(T::DailyDungeon), 1);
    EXPECT_LE(Steps(T::GoToLobbyVBattle), 1);
    // The daily step jumps (not built here) and ends; the return asks for the lobby.
    const auto sent = Sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "lobby:setlobby"), sent.end());
}

TEST_F(BattleResultTest, StoryWinExitAsksForTheReviewStateWhenNeverStored) {
    UIBattleResult* s = Open(GM::StoryPvE, R::Win);
    ASSERT_TRUE(s);
    s->OnClick_Exit();
    const auto sent = Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "lobby:reviewInfo");

    // Stored as reviewed: no request, the flag set.
    UIBattleResult::SetActive(false);
    Frame();
    manager->savedEmits.clear();
    CFunc::SetLocalMemoryInt("InAppReview_" + std::to_string(kUser), 1);
    s = Open(GM::StoryPvE, R::Win);
    s->OnClick_Exit();
    for (const auto& e : Sent()) EXPECT_NE(e, "lobby:reviewInfo");
    EXPECT_TRUE(t->Userinfo->IsInAppReview);
}

TEST_F(BattleResultTest, RetryAndGrowthShortcuts) {
    // Normal story: a new formation of the same stage.
    BattleOf(GM::StoryPvE);
    t->BattleBeginInfo->ExtraBattleInfo->StroyPvEId = 1010105;
    stage->BattleComplete(Record(GM::StoryPvE, R::Lose));
    UIBattleResult* s = UIBattleResult::GetInst();
    ASSERT_TRUE(s);
    Hold();
    ASSERT_TRUE(Click(s, "btn_Retry"));
    EXPECT_EQ(Steps(T::GoToStoryPve), 1);
    EXPECT_TRUE(s->isExit);
    UIBattleResult::SetActive(false);
    Frame();

    // Hard story at its daily limit: the toast, nothing queued, the screen still leaves later.
    events->GoTitleRemoveEventAll();
    BattleOf(GM::StoryPvE);
    auto& extra = *t->BattleBeginInfo->ExtraBattleInfo;
    extra.IsStoryPvENormalMode = false;
    auto entry = std::make_shared<qoDB::StoryHardInfoStageData>();
    entry->id = 2010102;
    entry->storyHardCount.count = 3;
    entry->storyHardCount.limit = 3;
    extra.StoryHardInfoStageData = std::vector<std::shared_ptr<qoDB::StoryHardInfoStageData>>{entry};
    t->Userinfo->selectStoryPvEId = 2010102;
    stage->BattleComplete(Record(GM::StoryPvE, R::Lose));
    s = UIBattleResult::GetInst();
    s->OnClick_Retry();
    EXPECT_TRUE(Queued().empty());
    EXPECT_FALSE(s->isExit);
    // No matching entry: the hard formation with the repeat flag off.
    Hold();
    t->Userinfo->selectStoryPvEId = 2010199;
    s->OnClick_Retry();
    ASSERT_EQ(Steps(T::GoToStoryPve), 1);
    UIBattleResult::SetActive(false);
    Frame();

    // Growth shortcut after a defeat.
    events->GoTitleRemoveEventAll();
    s = Open(GM::DailyDungeon, R::Lose);
    Hold();
    ASSERT_TRUE(Click(s, "btn_SpellLvUp"));
    EXPECT_EQ(Steps(T::GoToSpell), 1);
    EXPECT_EQ(Steps(T::DailyDungeon), 0);
}

// A normal story win: the next stage is offered within a chapter; a finished chapter, or the
// story's last chapter with its reward still to take, shows neither the next stage nor a retry.
TEST_F(BattleResultTest, AStoryWinOffersTheNextStageAndRetryByTheChaptersEnd) {
    // id, kingdom, clearStoryPveId, nextLevel
    const int32_t rows[][4] = {{1010002, 1, 0, 1020001}, {1020001, 2, 1010002, 1020002},
                               {1020002, 2, 1020001, 1020003}, {1020003, 2, 1020002, 0}};
    std::string text = R"({"storyPve": [)";
    for (const auto& r : rows) {
        if (text.back() == '}') text += ",";
        text += "{\"id\": " + std::to_string(r[0]) + ", \"kingdom\": " + std::to_string(r[1]) +
                ", \"clearStoryPveId\": " + std::to_string(r[2]) + ", \"nextLevel\": " + std::to_string(r[3]) +
                R"(, "pveAiId": 0, "rewardFinish": 0, "rewardGroupId": 0, "rewardExp": 0,
                   "autoBattleRewardId": 0, "pveRepeatAiId": 0, "rewardRepeatGroupId": 0,
                   "rewardRepeatExp": 0, "storySpine": "", "storySummary": "", "startScene": "",
                   "endScene": "", "titleId": "", "autoBattle": 0, "uiFlag": 0})";
    }
    StoryDataBase::I().InitDataTable(SocketJSONObject::Create(text + "]}"));
    const struct {
        int32_t frontier;
        int reward;  // -1 no chapter reward entry, 0 waiting, 1 received
        bool next, retry;
    } cases[] = {{1020002, -1, true, true},  {1020001, -1, false, false}, {1020003, 0, false, false},
                 {1020003, 1, false, true},  {1020003, -1, true, true}};
    for (const auto& c : cases) {
        t->KingdomRewards.clear();
        if (c.reward >= 0) t->KingdomRewards.push_back(std::make_shared<qoDB::KingdomRewardData>(2, c.reward == 1));
        t->Userinfo->nextNormalStoryPvEId = c.frontier;
        UIBattleResult* s = Open(GM::StoryPvE, R::Win);
        ASSERT_TRUE(s);
        const std::string at = std::to_string(c.frontier) + " reward " + std::to_string(c.reward);
        EXPECT_EQ(s->Shown("obj_NextStage"), c.next) << at;
        EXPECT_EQ(s->Shown("obj_GoLobby_Screen"), !c.next) << at;
        EXPECT_EQ(s->Shown("btn_Retry"), c.retry) << at;
        EXPECT_FALSE(s->Shown("btn_Retry_Lock")) << at;
        UIBattleResult::SetActive(false);
        Frame();
        events->GoTitleRemoveEventAll();
    }
    t->KingdomRewards.clear();
    StoryDataBase::ResetInstanceForTests();
}

// The result comes up over the battle: a skill or relic information panel held open at the
// battle's end closes under it.
TEST_F(BattleResultTest, TheResultClosesTheBattlesHeldInformationPanels) {
    UISkill_Info* skill = UISkill_Info::Inst();
    ASSERT_TRUE(skill);
    skill->_active = true;  // held past its wait
    skill->WaitAndOpen();
    ASSERT_TRUE(skill->Shown());
    engine::GameObject* hud = engine::GameObject::Create("RelicHud");
    FreeBattle::UIGimmickRelic_Info* relic = FreeBattle::UIGimmickRelic_Info::Inst(hud);
    ASSERT_TRUE(relic);
    relic->SetActive(true, true, "", "Relic", "What it does");
    RunFrames(60);
    ASSERT_TRUE(FreeBattle::UIGimmickRelic_Info::GetActive());
    const engine::Ref<UISkill_Info> held(skill);  // the result may take the panel with the scene's interface
    ASSERT_TRUE(Open(GM::StoryPvE, R::Win));
    EXPECT_TRUE(!held || !held->Shown());
    EXPECT_FALSE(FreeBattle::UIGimmickRelic_Info::GetActive());
    engine::Object::DestroyImmediate(hud);
}

TEST_F(BattleResultTest, RetryWithItsContentClosedShowsTheLockAndStays) {
    {
        UserContentsOpenData row;
        row.Contents = EUtil::UserContents::StageRetry;
        row.Param = ContentLocks::kNeverParam;
        UserDataBase::I().ReplaceRowsForTests({row});
    }
    UIBattleResult* s = Open(GM::StoryPvE, R::Lose);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->Shown("btn_Retry"));
    EXPECT_TRUE(s->Shown("btn_Retry_Lock"));
    s->OnClick_Retry();
    EXPECT_FALSE(s->isExit);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(BattleResultTest, AWinWithAnEndSceneTheStoryEngineCannotPlayStillReturnsToTheLobby) {
    BattleOf(GM::StoryPvE);
    t->BattleBeginInfo->ExtraBattleInfo->EndCutScene = "Ep_01_End";
    stage->BattleComplete(Record(GM::StoryPvE, R::Win));
    UIBattleResult* s = UIBattleResult::GetInst();
    ASSERT_TRUE(s);
    CFunc::SetLocalMemoryInt("InAppReview_" + std::to_string(kUser), 1);
    s->OnClick_Exit();
    // The return step played: the lobby request went out.
    const auto sent = Sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "lobby:setlobby"), sent.end());

    // With the story engine in, the scene plays instead of the queue.
    UIBattleResult::SetActive(false);
    Frame();
    events->GoTitleRemoveEventAll();
    manager->savedEmits.clear();
    std::vector<std::string> played;
    BattleEndLinks::Get().playConversation = [&](const std::string& key, const std::string&, const std::string&,
                                                 int action) { played.push_back(key + ":" + std::to_string(action)); };
    BattleOf(GM::StoryPvE);
    t->BattleBeginInfo->ExtraBattleInfo->EndCutScene = "Ep_01_End";
    stage->BattleComplete(Record(GM::StoryPvE, R::Win));
    UIBattleResult::GetInst()->OnClick_Exit();
    EXPECT_EQ(played, (std::vector<std::string>{"Ep_01_End:60"}));
    EXPECT_EQ(Steps(T::GoToLobbyVBattle), 1);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(BattleResultTest, CompletionGuards) {
    // A won training battle marks the training start; a lost one does not.
    BattleOf(GM::Training);
    stage->BattleComplete(Record(GM::Training, R::Lose));
    EXPECT_EQ(CFunc::GetLocalMemoryInt(LocalSettingKeys::TrainingStart, 0), 0);
    UIBattleResult::SetActive(false);
    Frame();
    stage->BattleComplete(Record(GM::Training, R::Win));
    EXPECT_EQ(CFunc::GetLocalMemoryInt(LocalSettingKeys::TrainingStart, 0), 1);
    UIBattleResult::SetActive(false);
    Frame();

    // A replay's end and an end without record open nothing.
    BattleOf(GM::RealTimeAsyncPvP);
    t->BattleBeginInfo->GameStartInfo->ReplayData = std::make_shared<BattleCommon::ReplayPlayData>();
    stage->BattleComplete(Record(GM::RealTimeAsyncPvP, R::Win));
    EXPECT_FALSE(UIBattleResult::GetActive());
    BattleOf(GM::StoryPvE);
    stage->BattleComplete(nullptr);
    EXPECT_FALSE(UIBattleResult::GetActive());
    // Outside a battle (no controller) the reset does nothing.
    stage->ResetBattleZone();
    EXPECT_FALSE(UIBattleResult::GetActive());
}

// A client test battle decided on the device completes without a record: the one kept from an
// earlier end reply is not shown for it (without the mark it would be).
TEST_F(BattleResultTest, AClientTestBattleShowsNoRecordKeptFromAnEarlierBattle) {
    BattleOf(GM::StoryPvE, 3, 250);
    manager->Deliver(Reply("game:battleEnd", kStoryWin));
    Frame();
    ASSERT_TRUE(UIBattleResult::GetActive());
    UIBattleResult::SetActive(false);
    Frame();
    BattleOf(GM::ClientPvE);
    BattleClient::StageCompleteView view;
    view.Result = BattleCommon::GameResult::Lose;
    view.BeforeGameMode = GM::ClientPvE;
    view.NoRecord = true;
    CompleteBattleFromClient(view);
    Frame();
    EXPECT_FALSE(UIBattleResult::GetActive());
    view.NoRecord = false;
    CompleteBattleFromClient(view);
    Frame();
    EXPECT_TRUE(UIBattleResult::GetActive()) << "the kept record opens the result screen";
}

// A battle's reports that go nowhere: the battle below never reaches its end.
struct NoReports : BattleClient::IBattleReports {
    void SendBattleTurnEnd(const BattleClient::InGameClientAction&) override {}
    void SendBattleUnitDie(const BattleClient::UnitDieReport&) override {}
    void SendGameEnd(const BattleClient::GameEndRequest&) override {}
    void BattleEndCommon(const BattleCommon::Action_GameEnd&) override {}
};

// An error reply that sends the player to the title in the middle of a turn battle stops the
// battle first: nothing of it plays on under the title.
TEST_F(BattleResultTest, GoingToTheTitleStopsARunningTurnBattle) {
    engine::SceneManager::RegisterScene("Loading", [] {});
    engine::SceneManager::RegisterScene("Title", [] {});
    BattleOf(GM::StoryPvE);
    BattleClient::BattleClientSetup setup;
    setup.Tables = rules_test::MakeSimTables();
    setup.Seed = 3;
    setup.MyUserID = rules_test::kFirstUser;
    setup.Story = BattleClient::BattleClientSetup::StoryStage{};
    BattleClient::RecordingPresenter presenter;
    BattleClient::ManualBattleClock clock;
    NoReports reports;
    auto total = std::make_unique<BattleClient::GameLogic_Total>(setup, presenter, clock, reports, nullptr);
    auto start = rules_test::SmallStage();
    start->UserInfo[0]->BattleArea = BattleCommon::BattleArea::My;
    start->UserInfo[1]->BattleArea = BattleCommon::BattleArea::Enemy;
    total->GameStart(start);
    total->Client()->AfterStageSetting();
    ASSERT_EQ(BattleClient::GameLogic_Total::Current(), total.get());
    ASSERT_NE(total->Client(), nullptr);
    stage->GotoTitle();
    EXPECT_EQ(total->Client(), nullptr) << "the battle client is let go before the title loads";
    EXPECT_EQ(stage->DestinationSceneType(), EUtil::SceneType::Title);
    EXPECT_FALSE(UIBattleResult::GetActive());
}

TEST_F(BattleResultTest, ExperienceEntriesGoAfterTheEventCurrencies) {
    auto r = Record(GM::StoryPvE, R::Win, {{1, 101}, {1, 102}, {2, 9}});
    r->Exp = 50;
    r->AddHotTimeExp = 10;
    BattleResultModes::InsertExpEntries(*r);
    ASSERT_EQ(r->AddItemInfos.size(), 5u);
    EXPECT_EQ(r->AddItemInfos[2]->ItemType, EUtil::ItemType::Exp);
    EXPECT_TRUE(r->AddItemInfos[2]->IsHotTime);  // inserted last at the same index
    EXPECT_EQ(r->AddItemInfos[3]->FreeAmount, 50);
    BattleResultModes::SortRewards(r->AddItemInfos);
    EXPECT_EQ(r->AddItemInfos[0]->ItemID, 101);
    EXPECT_EQ(r->AddItemInfos[1]->ItemID, 102);

    auto none = Record(GM::StoryPvE, R::Win);
    BattleResultModes::InsertExpEntries(*none);
    EXPECT_TRUE(none->AddItemInfos.empty());
}

}  // namespace

namespace {

std::shared_ptr<qoDB::UserArenaRecordData> ArenaRecord(EUtil::MultiPlayWinType win) {
    auto r = std::make_shared<qoDB::UserArenaRecordData>();
    r->Left = std::make_shared<qoDB::ArenaRecordPlayerInfo>();
    r->Right = std::make_shared<qoDB::ArenaRecordPlayerInfo>();
    r->Left->Score = 3;
    r->Right->Score = 5;
    r->WinType = win;
    return r;
}

TEST_F(BattleResultTest, ReplayResultMarksAndItsSingleExit) {
    using W = EUtil::MultiPlayWinType;
    // The units' icons of the battle left behind stay under the result no more.
    UI* ui = UI::Inst();
    ASSERT_TRUE(ui);
    engine::GameObject* tags = engine::GameObject::Create("UITag");
    ui->tUITag = tags;
    UIReplayResult::InitUI(ArenaRecord(W::Draw));
    UIReplayResult* s = UIReplayResult::GetInst();
    ASSERT_TRUE(s);
    EXPECT_FALSE(tags->activeSelf());
    ui->tUITag.reset();
    engine::Object::DestroyImmediate(tags);
    // Each mark the player sees says what it is.
    auto said = [s](const char* mark) -> std::string {
        engine::Transform* t = s->gameObject()->transform()->Find(mark);
        auto* label = t ? t->gameObject()->GetComponentInChildren<engine::ui::UILabel>(true) : nullptr;
        return label ? label->text() : "";
    };
    const std::pair<const char*, const char*> marks[] = {{"obj_TitleResult", "Result"}, {"obj_FxDraw", "Draw"},
                                                         {"obj_FxWinLeft", "Victory"},  {"obj_FxLoseLeft", "Defeat"},
                                                         {"obj_FxWinRight", "Victory"}, {"obj_FxLoseRight", "Defeat"}};
    for (const auto& [mark, text] : marks) EXPECT_EQ(said(mark), text) << mark;
    EXPECT_FALSE(s->Shown("obj_TitleResult"));
    EXPECT_TRUE(s->Shown("obj_FxDraw"));
    EXPECT_TRUE(s->Shown("obj_FxDraw_E"));
    for (const char* n : {"obj_FxWinLeft", "obj_FxLoseLeft", "obj_FxWinRight", "obj_FxLoseRight"})
        EXPECT_FALSE(s->Shown(n)) << n;
    EXPECT_EQ(s->TextOf("label_ScoreLeft"), "3");

    // Won by the right player.
    s->Initialize(ArenaRecord(W::Lose));
    EXPECT_TRUE(s->Shown("obj_TitleResult"));
    EXPECT_TRUE(s->Shown("obj_FxLoseLeft"));
    EXPECT_TRUE(s->Shown("obj_FxWinRight"));
    EXPECT_FALSE(s->Shown("obj_FxWinLeft"));
    EXPECT_FALSE(s->Shown("obj_FxLoseRight"));

    // The exit, then the screen's destruction, queue one way back.
    Hold();
    ASSERT_TRUE(engine::ui::UIDriver::Click(s->gameObject()->transform()->Find("btn_Exit")->gameObject()));
    UIReplayResult::SetActive(false);
    Frame();
    EXPECT_EQ(Steps(T::GoToReplay), 1);
    const auto sent = Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "lobby:setlobby"), 1);
}

// Each side's panel: the name and guild as typed, trophies, short power, the tier of its arena's
// sheet, the channel mark of the fair arena alone, one card per unit.
TEST_F(BattleResultTest, ReplayResultPanelsShowEachSideOfTheRecord) {
    ArenaDataBase::I().InitDataTable(ReadTableFixture("arena"));
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) -> engine::TexturePtr {
        if (category != "icon" || name == "Ch_missing") return nullptr;
        return std::make_shared<engine::Texture>(engine::Texture{std::string(name), 1, 1});
    };
    auto side = [](EUtil::BattleSlotMode mode, const char* name, int units, const char* channel) {
        auto p = std::make_shared<qoDB::ArenaRecordPlayerInfo>();
        p->mode = mode;
        p->StartInfo = std::make_shared<BattleCommon::BattleUserStartInfo>();
        p->StartInfo->CommonInfo.NickName = name;
        p->StartInfo->wIcon = channel;
        p->GuildName = "[ff0000]G";
        p->ArenaPoint = 1234;
        p->PowerPoint = 1234567;
        p->Tier = 1;
        for (int i = 0; i < units; ++i) {
            auto u = std::make_shared<qoDB::BattleUserUnit>();
            u->unitSlots.ID = 1001 + i;
            u->unitSlots.Pos = i + 1;
            p->battleUserUnits.push_back(u);
        }
        return p;
    };
    struct Case {
        EUtil::BattleSlotMode mode;
        const char* channel;
        bool channelShown;
        const char* channelIcon;  // "" when none is drawn
        const char* tierIcon;
    } cases[] = {
        {EUtil::BattleSlotMode::FairArena, "Ch_1", true, "Ch_1", "Fair_1"},
        {EUtil::BattleSlotMode::FairArena, "Ch_missing", true, "", "Fair_1"},
        {EUtil::BattleSlotMode::AdvanceArena, "Ch_1", false, "", "Tier_1"},
    };
    for (const Case& c : cases) {
        auto record = ArenaRecord(EUtil::MultiPlayWinType::Win);
        record->Left = side(c.mode, "[b]me", 3, c.channel);
        record->Right = side(c.mode, "you", 5, c.channel);
        UIReplayResult::InitUI(record);
        UIReplayResult* s = UIReplayResult::GetInst();
        ASSERT_TRUE(s && s->com_left && s->com_right);
        ReplayUserInfoComponent& left = *s->com_left;
        EXPECT_EQ(left.label_NickName->text(), engine::ui::UILabel::EscapeSymbols("[b]me"));
        EXPECT_EQ(left.label_GuildName->text(), engine::ui::UILabel::EscapeSymbols("[ff0000]G"));
        EXPECT_EQ(left.label_Trophy->text(), "1234");
        EXPECT_EQ(left.label_PowerPoint->text(), CFunc::T(1234567, true));
        engine::Transform* powerMark = left.transform()->Find("spr_PowerPoint");
        ASSERT_NE(powerMark, nullptr) << "the power figure has its mark";
        EXPECT_EQ(powerMark->gameObject()->GetComponent<engine::ui::UISprite>()->spriteName(), "Icon_Power");
        EXPECT_EQ(left.label_Tier->text(), "1");
        ASSERT_TRUE(left.tex_Tier->mainTexture);
        EXPECT_EQ(left.tex_Tier->mainTexture->name, c.tierIcon);
        EXPECT_EQ(left.obj_Channelcon->activeSelf(), c.channelShown);
        const auto& channel = left.tex_ChannelIcon->mainTexture;
        EXPECT_EQ(channel ? channel->name : std::string(), c.channelIcon);
        EXPECT_EQ(left.grid_Chs->transform()->childCount(), 3);
        EXPECT_EQ(s->com_right->label_NickName->text(), "you");
        EXPECT_EQ(s->com_right->grid_Chs->transform()->childCount(), 5);
        // Filled again, the grid holds the new side's cards only.
        left.Initialize(c.mode, side(c.mode, "again", 1, ""));
        EXPECT_EQ(left.grid_Chs->transform()->childCount(), 1);
        UIReplayResult::SetActive(false);
        Frame();
    }
    UI::neighbours().loadTexture = nullptr;
    ArenaDataBase::ResetInstanceForTests();
}

}  // namespace

namespace {

class MatchingTest : public BattleResultTest {
protected:
    UIPVPMathing* OpenMatching() {
        UIPVPMathing::SetActive(true);
        UIPVPMathing* s = UIPVPMathing::GetInst();
        auto setting = std::make_shared<qoDB::RealTimePvpSetting>();
        setting->Mode = GM::RealTimePvP;
        s->Initialize(setting);
        s->CameraMoveEnd();
        return s;
    }
    // Timer ticks until the screen cancels; the second at which it did (0: never within limit).
    int CancelSecond(UIPVPMathing* s, int limit, int answerAt = -1, int wait = 0) {
        for (int sec = 1; sec <= limit; ++sec) {
            s->OnPvpMathingTimer();
            if (sec == answerAt) s->SetMaxWaitTime(wait);
            if (s->autoCancel) return sec;
        }
        return 0;
    }
};

TEST_F(MatchingTest, TheWaitEndsFiveSecondsAfterTheServersLimit) {
    UIPVPMathing* s = OpenMatching();
    ASSERT_TRUE(s);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"dual:join"}));
    EXPECT_EQ(CancelSecond(s, 100, 2, 30), 38);
    EXPECT_EQ(s->maxWaitTime, 32);
    const auto sent = Sent();
    EXPECT_EQ(sent.back(), "dual:cancel");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].desc, qoLocalization::Get("Txt_PVP_Matching_Error_02"));
    Frame();
    EXPECT_FALSE(UIPVPMathing::GetActive());
}

TEST_F(MatchingTest, WithoutAJoinReplyTheDefaultLimitApplies) {
    UIPVPMathing* s = OpenMatching();
    EXPECT_EQ(CancelSecond(s, 100), 66);
}

// The match's attribution event names the arena kind; the other real-time modes send none.
TEST_F(MatchingTest, TheMatchSendsTheArenaKindsEvent) {
    std::vector<std::string> events;
    SocketRequestHooks::Get().analytics = [&](const std::string& name, const auto& params) {
        events.push_back(name + (params.empty() ? "" : "+params"));
    };
    const std::pair<GM, const char*> cases[] = {{GM::FairArena, "af_Fair Arena"},
                                                {GM::FairArenaAsync, "af_Fair Arena"},
                                                {GM::RealTimePvP, "af_Advanced Arena"},
                                                {GM::RealTimeAsyncPvP, "af_Advanced Arena"},
                                                {GM::NoSpellArena, nullptr},
                                                {GM::RelationArena, nullptr}};
    for (const auto& [mode, expected] : cases) {
        events.clear();
        UIPVPMathing* s = OpenMatching();
        auto setting = std::make_shared<qoDB::RealTimePvpSetting>();
        setting->Mode = mode;
        s->setting = setting;
        s->DualMatch_Start(nullptr);
        EXPECT_EQ(events, expected ? std::vector<std::string>{expected} : std::vector<std::string>{})
            << static_cast<int>(mode);
        UIPVPMathing::SetActive(false);
        Frame();
    }
    SocketRequestHooks::Get().analytics = nullptr;
}

// The limit used without a join reply is the matching limit of the player's tier in the arena
// played; a tier the table lacks, another mode or no arena record leave 60.
TEST_F(MatchingTest, WithoutAJoinReplyTheTiersLimitApplies) {
    ArenaDataBase::I().InitDataTable(ReadTableFixture("arena"));  // fair tiers wait 90, the others 60
    auto fair = [](int tier) {
        return std::make_shared<qoDB::FairArenaEventData>(*SocketJSONObject::Create(
            R"({"season":1,"point":1000,"win":3,"lose":1,"totalWin":3,"totalLose":1,"dailyScore":0,"dailyReward":0,)"
            R"("ranking":0,"tier":)" + std::to_string(tier) +
            R"(,"bestTier":1,"rate":-1,"winSuccessive":0,"winStack":0,"remainTime":[10,5],"remainReward":[0,0],)"
            R"("activeRemainTime":0,"activeStart":"2020-01-01T00:00:00","activeEnd":"2099-01-01T00:00:00",)"
            R"("eventRemainTime":0,"rewardSeq":1,"dodgeCount":0})"));
    };
    auto advanced = std::make_shared<qoDB::MyPremiumArenaData>();
    advanced->Tier = 2;
    struct Case {
        GM mode;
        std::shared_ptr<qoDB::FairArenaEventData> fair;
        std::shared_ptr<qoDB::MyPremiumArenaData> advanced;
        int limit;
    };
    const Case cases[] = {{GM::FairArena, fair(1), nullptr, 90},
                          {GM::FairArena, nullptr, nullptr, 60},
                          {GM::RealTimePvP, nullptr, advanced, 60},
                          {GM::NoSpellArena, fair(1), nullptr, 60}};
    for (const Case& c : cases) {
        auto setting = std::make_shared<qoDB::RealTimePvpSetting>();
        setting->Mode = c.mode;
        setting->ExtraInfo = std::make_shared<qoDB::ExtraBattleInfo>();
        setting->ExtraInfo->FairArenaEventData = c.fair;
        setting->ExtraInfo->AdvanceArenaData = c.advanced;
        EXPECT_EQ(UIPVPMathing::TierMaxWaitTime(setting.get()), c.limit) << static_cast<int>(c.mode);
    }
    auto setting = std::make_shared<qoDB::RealTimePvpSetting>();
    setting->Mode = GM::FairArena;
    setting->ExtraInfo = std::make_shared<qoDB::ExtraBattleInfo>();
    setting->ExtraInfo->FairArenaEventData = fair(2);
    UIPVPMathing::SetActive(true);
    UIPVPMathing* s = UIPVPMathing::GetInst();
    s->Initialize(setting);
    EXPECT_EQ(s->defaultMaxTime, 90);
    EXPECT_EQ(CancelSecond(s, 200), 96);
    ArenaDataBase::ResetInstanceForTests();
}

// The music stops while the screen waits, its own looping sound plays instead, and the track
// that played before comes back when it closes; the hidden screen forgets its unit models.
TEST_F(MatchingTest, TheMusicPausesForTheWaitAndTheClosedScreenForgetsItsUnits) {
    auto* go = engine::GameObject::Create("Sound");
    auto* music = go->AddComponent<engine::AudioSource>();
    auto* sound = go->AddComponent<SoundManager>();
    sound->audio_music = music;
    sound->Initialize();
    SoundManager::SetCurrent(sound);
    sound->Play_Music(CM_SOUND::Bgm_Summon, true);
    music->set_clip(engine::MakeAudioClip("Bgm_Summon", 60.0f));
    music->Play();
    ASSERT_TRUE(music->isPlaying());

    UIPVPMathing::SetActive(true);
    UIPVPMathing* s = UIPVPMathing::GetInst();
    auto setting = std::make_shared<qoDB::RealTimePvpSetting>();
    setting->MySlot = std::make_shared<qoDB::UserDeckSlot>();
    auto u = std::make_shared<qoDB::UnitPosSlot>();
    u->UnitID = 1001;
    setting->MySlot->Units.push_back(u);
    qoPlaySound* ambient = s->sound_efxTargetSound.get();
    ASSERT_TRUE(ambient);
    EXPECT_FALSE(ambient->enabled());
    ambient->saveclip = engine::MakeAudioClip("Bgm_PVP_Matching", 30.0f);
    s->Initialize(setting);
    EXPECT_EQ(s->bgmName, CM_SOUND::Bgm_Summon);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(ambient->enabled());
    ASSERT_TRUE(ambient->audiosource());
    EXPECT_TRUE(ambient->audiosource()->isPlaying());
    EXPECT_TRUE(ambient->audiosource()->loop);
    ASSERT_EQ(s->unitList.size(), 1u);
    sound->Play_Music(CM_SOUND::Bgm_PVP_Matching, true);
    s->OnClick_Cancel();
    EXPECT_EQ(sound->CurrentPlaySound(), CM_SOUND::Bgm_Summon);
    EXPECT_FALSE(ambient->enabled());
    EXPECT_FALSE(ambient->audiosource()->isPlaying());
    // Hidden at once, destroyed at the frame's end: its lists are read before.
    EXPECT_TRUE(s->unitList.empty());
    EXPECT_TRUE(s->szPathList.empty());
    Frame();
    EXPECT_FALSE(UIPVPMathing::GetActive());
    SoundManager::SetCurrent(nullptr);
}

TEST_F(MatchingTest, AfterTheMatchTheCancelDoesNothing) {
    UIPVPMathing* s = OpenMatching();
    std::vector<std::string> entered;
    s->DualMatch_Start([&] { entered.push_back("battle"); });
    s->OnClick_Cancel();
    EXPECT_FALSE(s->EscapeCloseEvent());
    EXPECT_TRUE(UIPVPMathing::GetActive());
    for (const auto& e : Sent()) EXPECT_NE(e, "dual:cancel");
    RunFrames(80, 0.02);
    EXPECT_EQ(entered, (std::vector<std::string>{"battle"}));
    // A player's own cancel before a match closes without a notice.
    UIPVPMathing::SetActive(false);
    Frame();
    s = OpenMatching();
    s->OnClick_Cancel();
    EXPECT_TRUE(popups.empty());
}

}  // namespace

namespace {

constexpr int64_t kPvpUser = 700002;

std::shared_ptr<BattleCommon::GameStartInfo> StartOf(BattleCommon::TeamIndex myTeam) {
    auto start = std::make_shared<BattleCommon::GameStartInfo>();
    auto my = std::make_shared<BattleCommon::BattleUserStartInfo>();
    my->UserID = kPvpUser;
    my->TeamIndex = myTeam;
    my->BattleArea = BattleCommon::BattleArea::My;
    auto enemy = std::make_shared<BattleCommon::BattleUserStartInfo>();
    enemy->UserID = kPvpUser + 1;
    enemy->BattleArea = BattleCommon::BattleArea::Enemy;
    start->UserInfo = {my, enemy};
    return start;
}

TEST_F(BattleResultTest, ServerBattleEntriesTakeTheirTeamOnlyAgainstADummy) {
    using TI = BattleCommon::TeamIndex;
    stage->GameStartPvPInfo(GM::RealTimePvP, StartOf(TI::Second), nullptr);
    ASSERT_TRUE(t->BattleBeginInfo);
    EXPECT_EQ(t->BattleBeginInfo->MyTeamIndex, TI::NoUse);
    ASSERT_TRUE(stage->sceneInfo);
    EXPECT_EQ(stage->sceneInfo->sceneName, "a");
    EXPECT_EQ(stage->sceneInfo->Bgm, CM_SOUND::BGM_Ingame_Castle);

    stage->GameStartPvPInfo(GM::RealTimeAsyncPvP, StartOf(TI::First), nullptr);
    EXPECT_EQ(t->BattleBeginInfo->MyTeamIndex, TI::First);
    EXPECT_EQ(t->BattleBeginInfo->GameMode, GM::RealTimeAsyncPvP);

    stage->GameStartBattleToolInfo(GM::TestPvE, StartOf(TI::Second), nullptr);
    EXPECT_EQ(t->BattleBeginInfo->MyTeamIndex, TI::First);
    EXPECT_EQ(stage->sceneInfo->mapName, "castle");
}

}  // namespace

namespace {

TEST_F(BattleResultTest, RelationArenaAndTierPanels) {
    using TI = BattleCommon::TeamIndex;
    // A drawn relation arena battle: only the draw mark, with both scores and names.
    BattleOf(GM::RelationArena);
    t->BattleBeginInfo->GameStartInfo = StartOf(TI::First);
    t->BattleBeginInfo->GameStartInfo->UserInfo[0]->CommonInfo.NickName = "Me";
    t->BattleBeginInfo->GameStartInfo->UserInfo[1]->CommonInfo.NickName = "Friend";
    auto tie = Record(GM::RelationArena, R::Tie);
    tie->MyBattleScore = 2;
    tie->EnemyBattleScore = 2;
    stage->BattleComplete(tie);
    UIBattleResult* s = UIBattleResult::GetInst();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->Shown("obj_RelationArena/obj_Draw"));
    EXPECT_FALSE(s->Shown("obj_RelationArena/myData_Win"));
    EXPECT_FALSE(s->Shown("obj_RelationArena/enemyData_Win"));
    EXPECT_EQ(s->TextOf("obj_RelationArena/label_Score"), "2:2");
    EXPECT_EQ(s->TextOf("obj_RelationArena/enemyData_Name"), "Friend");
    EXPECT_TRUE(s->Shown("btn_Retry"));
    EXPECT_FALSE(s->Shown("label_Level")) << "no experience, no level line";
    EXPECT_FALSE(s->Shown("label_exp"));
    UIBattleResult::SetActive(false);
    Frame();

    // A mayhem win with a streak: the tier panel, its caption and the streak.
    BattleOf(GM::MayHemArena);
    auto won = Record(GM::MayHemArena, R::Win);
    won->AddArenaPoint = 20;
    won->WinStack = 4;
    won->WinStackPoint = 5;
    stage->BattleComplete(won);
    s = UIBattleResult::GetInst();
    EXPECT_TRUE(s->Shown("obj_ArenaRewardAsyncPvp"));
    EXPECT_FALSE(s->Shown("obj_ArenaRewardPvp"));
    EXPECT_EQ(s->TextOf("label_AsyncWinTierPointText"), qoLocalization::Get("Txt_Super_Mayhem_Point"));
    // The streak's points: the change moves to the streak's label with the bonus under it.
    EXPECT_FALSE(s->Shown("label_AsyncTierWinChange"));
    EXPECT_TRUE(s->Shown("label_AsyncTierWinStackChange"));
    EXPECT_EQ(s->TextOf("label_AsyncTierWinStackChange"), "+20");
    EXPECT_TRUE(s->Shown("label_AsyncTierWinStackBonus"));
    EXPECT_EQ(s->TextOf("label_AsyncTierWinStackBonus"), qoLocalization::Format("Txt_Winning_Bonus", 4));
    EXPECT_TRUE(s->Shown("obj_WinStack"));
    EXPECT_EQ(s->TextOf("label_WinStack"), qoLocalization::Format("Txt_Winning_Streak", 4));
    UIBattleResult::SetActive(false);
    Frame();

    // A colosseum win, streak or not, keeps its change on its own label: the bonus is mayhem's.
    BattleOf(GM::AsyncPvpAttack);
    won = Record(GM::AsyncPvpAttack, R::Win);
    won->AddArenaPoint = 15;
    won->WinStack = 2;
    won->WinStackPoint = 3;
    stage->BattleComplete(won);
    s = UIBattleResult::GetInst();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->Shown("label_AsyncTierWinChange"));
    EXPECT_EQ(s->TextOf("label_AsyncTierWinChange"), "+15");
    EXPECT_FALSE(s->Shown("label_AsyncTierWinStackChange"));
    EXPECT_FALSE(s->Shown("label_AsyncTierWinStackBonus"));
}

TEST_F(BattleResultTest, AGuildWarBattleShowsItsWarScoreUnderItsCaptionAndNoEmptyLines) {
    BattleOf(GM::GuildBattle);
    auto won = Record(GM::GuildBattle, R::Win);
    won->MyBattleScore = 3;
    stage->BattleComplete(won);
    UIBattleResult* s = UIBattleResult::GetInst();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->Shown("obj_GuildWar"));
    EXPECT_TRUE(s->Shown("obj_GuildWar_WinEffect"));
    // The outcome is read in words, as every other battle's is.
    EXPECT_EQ(s->TextOf("obj_GuildWar_WinEffect/Label"), "Victory");
    EXPECT_FALSE(s->Shown("obj_GuildWar_Result"));
    EXPECT_EQ(s->TextOf("label_GuildWarPoint"), "3");
    EXPECT_EQ(s->TextOf("label_GuildWarPoint/Caption"), qoLocalization::Get("Txt_Guildwar_Caption_Score"));
    // Neither a stars' score nor a level line: their captions would stand by no figure.
    for (const char* n : {"label_Score", "label_Level", "label_exp"}) EXPECT_FALSE(s->Shown(n)) << n;
}

}  // namespace

namespace {

// Each side of a won relation arena battle: its win mark, name and the deck's large icons (the
// costume's when worn); a slot whose picture is missing keeps its own; spare slots are hidden.
TEST_F(BattleResultTest, RelationArenaSidesShowTheirDecksIcons) {
    using TI = BattleCommon::TeamIndex;
    UnitDataBase::I().InitDataTable(SocketJSONObject::Create(R"({
        "unit": [{"id": 1001, "nameId": "", "type": 1, "statId": 1, "statRTId": 5, "jobType": 1,
                  "movePattern": "m", "movePatternP2": "", "moveJump": 0, "attackJump": 0, "normalSkill": 0,
                  "skill": 0, "allAttack": 0, "upgradeId": 0, "meshName": "", "icon": "Icon_1001",
                  "storyId": 0, "userTalkLink": "", "mainContents": "", "desc": "", "rarity": 3, "elevateId": 0,
                  "combineOn": 0, "obtainBg": "", "maxUpgrade": 60}]})"));
    CostumeDataBase::I().InitDataTable(SocketJSONObject::Create(R"({
        "costume": [{"id": 5001, "unitId": 1001, "nameId": "", "desc": "", "meshName": "", "icon": "Icon_5001",
                     "storyId": 0}]})"));
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) -> engine::TexturePtr {
        if (category != "icon" || name == "Icon_Missing_L") return nullptr;
        auto tex = std::make_shared<engine::Texture>();
        tex->name = std::string(name);
        return tex;
    };
    BattleOf(GM::RelationArena);
    t->BattleBeginInfo->GameStartInfo = StartOf(TI::First);
    const auto unit = [](int32_t id, int32_t costume) {
        auto u = std::make_shared<BattleCommon::BattleUnitStartInfo>();
        u->UnitID = id;
        u->CostumeID = costume;
        return u;
    };
    auto& my = *t->BattleBeginInfo->GameStartInfo->UserInfo[0];
    my.CommonInfo.NickName = "Me";
    my.UnitDeck = {unit(1001, 0), unit(1001, 5001), unit(4242, 0)};
    t->BattleBeginInfo->GameStartInfo->UserInfo[1]->UnitDeck = {unit(1001, 0)};
    stage->BattleComplete(Record(GM::RelationArena, R::Win));
    UIBattleResult* s = UIBattleResult::GetInst();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->Shown("obj_RelationArena/myData_Win"));
    EXPECT_FALSE(s->Shown("obj_RelationArena/enemyData_Win"));
    EXPECT_EQ(s->TextOf("obj_RelationArena/myData_Name"), "Me");
    engine::Transform* side = s->transform()->Find("obj_RelationArena/myData");
    ASSERT_TRUE(side);
    auto* mine = side->gameObject()->GetComponent<UIBattleResult_RelationArenaUserCom>();
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->charIconNames[0], "Icon_1001_L");
    EXPECT_EQ(mine->charIconNames[1], "Icon_5001_L") << "the worn costume's icon";
    EXPECT_EQ(mine->charIconNames[2], "") << "no row names an icon: the slot keeps its own";
    EXPECT_TRUE(mine->obj_CharIcon[2]->activeSelf());
    for (int i = 3; i < UIBattleResult_RelationArenaUserCom::kCharSlots; ++i)
        EXPECT_FALSE(mine->obj_CharIcon[i]->activeSelf()) << i;
    auto* theirs = s->transform()->Find("obj_RelationArena/enemyData")->gameObject()
                       ->GetComponent<UIBattleResult_RelationArenaUserCom>();
    EXPECT_TRUE(theirs->obj_CharIcon[0]->activeSelf());
    EXPECT_FALSE(theirs->obj_CharIcon[1]->activeSelf());
    UI::neighbours().loadTexture = nullptr;
    UnitDataBase::ResetInstanceForTests();
    CostumeDataBase::ResetInstanceForTests();
}

TEST_F(BattleResultTest, CutScenesHonourTheSkipMarkOutsideCharacterStoriesAndTheOverrideOnce) {
    std::vector<std::string> played;
    BattleEndLinks::Get().playConversation = [&](const std::string& key, const std::string& title,
                                                 const std::string&, int action) {
        played.push_back(key + "|" + title + "|" + std::to_string(action));
    };
    CFunc::SetCutSceneSkipLocalSave("Ep_02_Start", true);
    struct Case {
        GM mode;
        bool plays;
    };
    for (const Case c : {Case{GM::StoryPvE, false}, Case{GM::CharacterPve, true}}) {
        played.clear();
        BattleOf(c.mode);
        t->BattleBeginInfo->ExtraBattleInfo->StartCutScene = "Ep_02_Start";
        t->BattleBeginInfo->ExtraBattleInfo->TitleKey = "Title_02";
        // The check does not look at the skip mark; the play does.
        EXPECT_TRUE(stage->IsPlayBattleCutScene(true)) << static_cast<int>(c.mode);
        EXPECT_EQ(stage->PlayBattleCutScene(true), c.plays) << static_cast<int>(c.mode);
        EXPECT_EQ(played.size(), c.plays ? 1u : 0u);
    }
    EXPECT_EQ(played[0], "Ep_02_Start|Title_02|100");

    // The development override replaces the key for one call only.
    TestMode::StoryCutScene = "Ep_Test";
    played.clear();
    EXPECT_TRUE(stage->PlayBattleCutScene(true));
    EXPECT_TRUE(stage->PlayBattleCutScene(true));
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].substr(0, 7), "Ep_Test");
    EXPECT_EQ(played[1].substr(0, 11), "Ep_02_Start");
}

}  // namespace

namespace {

TEST(BattleStaticsRows, MvpAndReserveOrder) {
    int64_t largest = -1;
    EXPECT_EQ(BattleResultModes::MvpIndex({0, 0, 0}, largest), 0);
    EXPECT_EQ(largest, 0);
    EXPECT_EQ(BattleResultModes::MvpIndex({5, 9, 9, 2}, largest), 1);  // the earlier of two equal
    EXPECT_EQ(largest, 9);

    // Three fighting units and two reserves in five rows: the last reserve first.
    const auto rows = BattleResultModes::StaticsRows({4, 7, 1}, 2, 6);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_TRUE(rows[1].mvp);
    EXPECT_EQ(rows[2].fighting, 2);
    EXPECT_EQ(rows[3].reserve, 1);
    EXPECT_EQ(rows[4].reserve, 0);
    EXPECT_EQ(rows[4].value, 0);
    EXPECT_FALSE(rows[5].shown);
}

}  // namespace

namespace {

TEST_F(BattleResultTest, AWorldRaidEndReplyFillsTheRaidPanel) {
    BattleOf(GM::WorldRaid);
    manager->Deliver(Reply("worldRaid:end",
                           R"({"res":0,"data":{"tickets":[],"damage":123456789012,"bestDamage":200000000000,)"
                           R"("hpStep":3,"bestHpStep":4,"rewards":[)"
                           R"({"id":1,"itemId":1,"itemType":1,"freeAmount":50,"paidAmount":0,"groupId":0,"isHotevent":false}]}})"));
    Frame();
    UIBattleResult* s = UIBattleResult::GetInst();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->Shown("obj_WorldRaid"));
    EXPECT_TRUE(s->Shown("obj_GoLobby_Screen"));
    EXPECT_FALSE(s->Shown("btn_Retry"));
    EXPECT_TRUE(s->Shown("btn_BattleStatics"));
    EXPECT_EQ(s->ChildNames("grid_WorldRaidRward").size(), 1u);
    EXPECT_EQ(s->TextOf("label_WorldRaidDamage"), CFunc::T(int64_t{123456789012}));
    EXPECT_EQ(s->TextOf("label_WorldRaidHPStep"), CFunc::T(int64_t{3}));
}

}  // namespace

namespace {

TEST_F(BattleResultTest, ArenaEntriesAgainstASavedTeam) {
    auto slot = std::make_shared<qoDB::UserDeckSlot>();
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    // Without the enemy record nothing is stored.
    t->BattleBeginInfo.reset();
    EXPECT_FALSE(stage->GameStartCollosseumInfo(GM::AsyncPvpAttack, 2, slot, extra));
    EXPECT_FALSE(t->BattleBeginInfo);

    auto enemy = std::make_shared<qoDB::AsyncEnemyUserSimpleData>();
    enemy->UserId = 424242;
    enemy->Name = "Saved";
    extra->AsyncEnemyUserSimpleData = enemy;
    // The team argument is ignored: the player is always first; the enemy plays at level 1.
    ASSERT_TRUE(stage->GameStartCollosseumInfo(GM::AsyncPvpAttack, 2, slot, extra));
    ASSERT_TRUE(t->BattleBeginInfo && t->BattleBeginInfo->GameStartInfo);
    const auto& start = *t->BattleBeginInfo->GameStartInfo;
    EXPECT_EQ(t->BattleBeginInfo->MyTeamIndex, BattleCommon::TeamIndex::First);
    ASSERT_EQ(start.UserInfo.size(), 2u);
    EXPECT_EQ(start.UserInfo[0]->TeamIndex, BattleCommon::TeamIndex::First);
    EXPECT_EQ(start.UserInfo[1]->UserID, 424242);
    EXPECT_EQ(start.UserInfo[1]->CommonInfo.Level, 1);
    EXPECT_EQ(stage->sceneInfo->sceneName, "b");

    // The mayhem arena without its enemy record stops the same way.
    t->BattleBeginInfo.reset();
    EXPECT_FALSE(stage->GameStartMayhemArenaInfo(GM::MayHemArena, slot, std::make_shared<qoDB::ExtraBattleInfo>()));
    EXPECT_FALSE(t->BattleBeginInfo);
}

}  // namespace

namespace {

TEST_F(BattleResultTest, TheBackKeyLeavesThroughTheLobbyExit) {
    UIBattleResult::WireHooks();
    const auto& n = EscapeSender::neighbours();
    EXPECT_FALSE(n.battleResultExit());  // no result screen: the key goes on
    UIBattleResult* s = Open(GM::DailyDungeon, R::Win);
    Hold();
    ASSERT_TRUE(n.battleResultExit());
    EXPECT_TRUE(s->isExit);
    EXPECT_EQ(Steps(T::DailyDungeon), 1);
}

}  // namespace

namespace {

// The levels reached by a battle show the level-up popup in the lobby, one after another.
TEST_F(BattleResultTest, ALevelUpFromTheEndReplyShowsTheLevelUpPopupInTheLobby) {
    BattleOf(GM::StoryPvE, 3, 250);
    manager->Deliver(Reply("game:battleEnd", kStoryWin));
    const int levels = Steps(T::LevelUp);
    ASSERT_GE(levels, 1);
    UIBattleResult::SetActive(false);
    Frame();
    stage->CurrentSceneType(EUtil::SceneType::Lobby);
    scene = EUtil::SceneType::Lobby;
    events->StartEvent(false, CustomEventActiveSceneType::Lobby);
    // Each level reached shows its popup; answering it lets the next step play.
    int shown = 0;
    while (shown < levels + 1 && events->CurrentEvent_() && events->CurrentEvent_()->Type == T::LevelUp) {
        UILevelUp_PopUp* popup = UILevelUp_PopUp::GetInst();
        ASSERT_TRUE(popup) << "level-up " << shown + 1;
        Frame();
        popup->RewardOk_OnClick();
        Frame();
        ++shown;
    }
    EXPECT_EQ(shown, levels);
    EXPECT_EQ(Steps(T::LevelUp), 0);
    EXPECT_FALSE(events->CurrentEvent_() && events->CurrentEvent_()->Type == T::LevelUp);
}

}  // namespace

namespace {

TEST_F(BattleResultTest, StoryAfterClearsTheSweepFlagOnceNoPopupWaits) {
    CFunc::HandOver.IsSweepAfter = true;
    stage->SetStoryAfter();
    EXPECT_FALSE(CFunc::HandOver.IsSweepAfter);
    // The mission's mode is reset by the lobby's return step.
    BattleOf(GM::DailyDungeon);
    stage->ResetBattleInfo();
    EXPECT_EQ(t->BattleBeginInfo->GameMode, GM::None);
}

}  // namespace

namespace {

// A start from the server announces the deck only where the opponent is a dummy, as the deck of
// its arena's slot mode; a replay or a client battle announces nothing.
TEST_F(BattleResultTest, APvpStartPreviewsItsDeckOnlyAgainstADummyOpponent) {
    using TI = BattleCommon::TeamIndex;
    struct Case {
        GM mode;
        bool replay;
        const char* sent;  // the preview's slot mode, or null
    };
    for (const Case& c : {Case{GM::RealTimePvP, false, nullptr}, Case{GM::RealTimeAsyncPvP, false, "\"mode\":90"},
                          Case{GM::FairArenaAsync, false, "\"mode\":80"},
                          Case{GM::NoSpellArnea_AI, false, "\"mode\":140"}, Case{GM::RelationArena, false, nullptr},
                          Case{GM::RealTimeAsyncPvP, true, nullptr}}) {
        manager->savedEmits.clear();
        auto start = StartOf(TI::First);
        auto unit = std::make_shared<BattleCommon::BattleUnitStartInfo>();
        unit->UnitID = 1001;
        unit->Pos = 3;
        start->UserInfo[0]->UnitDeck.push_back(unit);
        if (c.replay) start->ReplayData = std::make_shared<BattleCommon::ReplayPlayData>();
        stage->GameStartPvPInfo(c.mode, start, nullptr);
        std::string previews;
        for (const auto& e : manager->savedEmits)
            if (e.ev == "battle:preview") previews += e.data ? e.data->Print() : "null";
        if (c.sent)
            EXPECT_NE(previews.find(c.sent), std::string::npos) << static_cast<int>(c.mode) << " " << previews;
        else
            EXPECT_EQ(previews, "") << static_cast<int>(c.mode);
    }
}

// A saved team's units start with the items they wear, by the rules of the player's own units.
TEST_F(BattleResultTest, ASavedTeamsUnitsWearTheirEquipment) {
    auto unit = std::make_shared<qoDB::BattleUserUnit>();
    unit->unitSlots.ID = 1001;
    unit->unitSlots.Pos = 2;
    unit->unitSlots.Level = 7;
    unit->Costume = 5;
    for (auto [id, type] : {std::pair{9001, EUtil::EquipmentType::Attack}, {9002, EUtil::EquipmentType::Accessory1}}) {
        auto item = std::make_shared<qoDB::EquipmentItem>();
        item->EquipmentID = id;
        item->equipment_Type = type;
        unit->equipItems.push_back(item);
    }
    std::vector<std::shared_ptr<BattleCommon::BattleUnitStartInfo>> out;
    StageManager::SetEnemyBattleUserUnits({unit, nullptr}, out, GM::AsyncPvpAttack, 0, false, 1.0f, 1.0f);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->UnitID, 1001);
    EXPECT_EQ(out[0]->Pos, 2);
    EXPECT_EQ(out[0]->Level, 7);
    EXPECT_EQ(out[0]->CostumeID, 5);
    ASSERT_TRUE(out[0]->AttackEquip);
    EXPECT_EQ(out[0]->AttackEquip->EquipmentID, 9001);
    ASSERT_TRUE(out[0]->Acce1Equip);
    EXPECT_EQ(out[0]->Acce1Equip->EquipmentID, 9002);
    EXPECT_FALSE(out[0]->DefenceEquip);
}

// The mayhem start reply's call enters the battle with the mayhem deck and the opponent.
TEST_F(BattleResultTest, TheMayhemStartCallEntersWithTheMayhemDeck) {
    auto arg = SocketJSONObject::Create(
        R"({"battleData":{"userId":31,"name":"Foe","pvpPoint":1200,"deck":{"skillSymbolId":0,"units":[],"skills":[]}},)"
        R"("point":1500,"buffGroupId":0})");
    t->BattleBeginInfo.reset();
    BattleContentHooks::Screen("StageManager.GameStartMayhemArenaInfo", arg);
    EXPECT_FALSE(t->BattleBeginInfo) << "no mayhem deck";
    auto deck = std::make_shared<qoDB::UserDeckSlot>();
    deck->Mode = EUtil::BattleSlotMode::MayhemArena;
    deck->Slot = 0;
    t->AddSlot(deck);
    BattleContentHooks::Screen("StageManager.GameStartMayhemArenaInfo", arg);
    ASSERT_TRUE(t->BattleBeginInfo);
    EXPECT_EQ(t->BattleBeginInfo->GameMode, GM::MayHemArena);
    const auto& init = t->BattleBeginInfo->ExtraBattleInfo->MayhemArenaInitData;
    ASSERT_TRUE(init && init->MayhemEnemyUserSimpleData);
    EXPECT_EQ(init->MyPvpPoint, 1500);
    EXPECT_EQ(init->MayhemEnemyUserSimpleData->Name, "Foe");
    EXPECT_EQ(t->BattleBeginInfo->GameStartInfo->UserInfo[1]->UserID, 31);
}

}  // namespace

namespace {

// The deck's units stand at their anchors playing their arrival, idle once the camera arrives;
// the match opens the door before the battle entry.
TEST_F(MatchingTest, TheDecksUnitsStandAtTheirAnchorsAndTheMatchOpensTheDoor) {
    UnitDataBase::I().InitDataTable(ReadTableFixture("unit"));
    UIPVPMathing::SetActive(true);
    UIPVPMathing* s = UIPVPMathing::GetInst();
    ASSERT_TRUE(s);
    auto setting = std::make_shared<qoDB::RealTimePvpSetting>();
    setting->MySlot = std::make_shared<qoDB::UserDeckSlot>();
    for (int32_t id : {1001, 1002}) {
        auto u = std::make_shared<qoDB::UnitPosSlot>();
        u->UnitID = id;
        u->Pos = id - 1000;
        setting->MySlot->Units.push_back(u);
    }
    s->waitsForCamera = true;
    s->Initialize(setting);
    ASSERT_EQ(s->unitList.size(), 2u);
    EXPECT_EQ(s->szPathList, (std::vector<std::string>{"Char_1001", "Char_1002"}));
    EXPECT_EQ(s->unitAnimations, (std::vector<std::string>{"Char_1001_go", "Char_1002_go"}));
    EXPECT_EQ(s->charPos[1]->transform()->GetChild(0)->gameObject()->name(), "Char_1002");
    // A second set-up replaces the models rather than adding to them.
    s->Initialize(setting);
    EXPECT_EQ(s->charPos[0]->transform()->childCount(), 1);
    s->CameraMoveEnd();
    EXPECT_EQ(s->unitAnimations, (std::vector<std::string>{"Char_1001_idle", "Char_1002_idle"}));

    bool entered = false;
    s->DualMatch_Start([&] { entered = true; });
    EXPECT_TRUE(s->doorOpen->activeSelf());
    EXPECT_EQ(s->doorOpenPlays, 1);
    EXPECT_FALSE(entered);
    RunFrames(60);
    EXPECT_TRUE(entered) << "the battle is entered once the door has opened";
    UnitDataBase::ResetInstanceForTests();
}

}  // namespace

namespace {

// The tier rows give the bars and icons: the next tier's number and icon when it exists.
TEST_F(BattleResultTest, ArenaAndMayhemTierBarsAndIconsFromTheTierRows) {
    // The arena tiers of the local test servers: 0-999 (icon Tier_1), 1000-1999 (Tier_2), ...
    ArenaDataBase::I().InitDataTable(ReadTableFixture("arena"));
    // The tier icons are textures of the icon bundle.
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) -> engine::TexturePtr {
        if (category != "icon") return nullptr;
        return std::make_shared<engine::Texture>(engine::Texture{std::string(name), 1, 1});
    };
    BattleOf(GM::RealTimePvP);
    auto won = Record(GM::RealTimePvP, R::Win);
    won->AddArenaPoint = 12;
    won->BeforeArenaPoint = 500;
    won->Tier = 1;
    won->RankRate = -1;
    stage->BattleComplete(won);
    UIBattleResult* s = UIBattleResult::GetInst();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->TextOf("label_Num_ArenaPoint"), "512/1000");
    EXPECT_EQ(s->TextOf("label_Tier_ArenaPoint"), "2");
    EXPECT_EQ(s->TextureOf("tex_Tier_ArenaPoint"), "Tier_2");
    UIBattleResult::SetActive(false);
    Frame();

    // A ranked mayhem loss: a full bar with the rank, the tier's own icon (no next row).
    BattleOf(GM::MayHemArena);
    t->BattleBeginInfo->ExtraBattleInfo = std::make_shared<qoDB::ExtraBattleInfo>();
    t->BattleBeginInfo->ExtraBattleInfo->MayhemArenaInitData = std::make_shared<qoDB::MayhemArenaInitData>(900, nullptr);
    auto lost = Record(GM::MayHemArena, R::Lose);
    lost->AddArenaPoint = -30;
    lost->Tier = 1;
    lost->RankRate = 3;
    stage->BattleComplete(lost);
    s = UIBattleResult::GetInst();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->TextOf("label_Num_AsyncTierLose"),
              "870[" + qoLocalization::Format("Txt_Arena_High_Rank_Reward_1", 3) + "]");
    EXPECT_EQ(s->TextureOf("tex_Tier_AsyncTierLose"), "May_1");
    UI::neighbours().loadTexture = nullptr;
    ArenaDataBase::ResetInstanceForTests();
}

}  // namespace

namespace {

// The statistics rows of both teams: bars against the battle's best value, the MVP per team, the
// reserves last-first at 0, the world raid boss at the season's level; unset lists show no rows.
TEST_F(BattleResultTest, TheStatisticsPanelListsBothTeamsAgainstTheBestValue) {
    auto unit = [](int32_t id, int64_t dealt, int64_t skills, bool boss = false) {
        StaticsUnit u;
        u.UnitID = id;
        u.Level = 10;
        u.Grade = 2;
        u.AttackDamage = dealt;
        u.SkillNum = skills;
        u.IsWorldBoss = boss;
        return u;
    };
    BattleStaticsSource::Get().lists = [&] {
        BattleStaticsSource::Lists l;
        l.myTeam = {unit(1001, 300, 0), unit(1002, 600, 0), unit(1003, 600, 0)};
        l.otherTeam = {unit(9001, 1200, 0, true)};
        l.myCandidates = {unit(1004, 0, 0), unit(1005, 0, 0)};
        return l;
    };
    BattleOf(GM::RealTimePvP);
    t->BattleBeginInfo->ExtraBattleInfo = std::make_shared<qoDB::ExtraBattleInfo>();
    t->BattleBeginInfo->ExtraBattleInfo->WorldRaidData = std::make_shared<qoDB::WorldRaidSeason>();
    t->BattleBeginInfo->ExtraBattleInfo->WorldRaidData->bossLevel = 55;
    stage->BattleComplete(Record(GM::RealTimePvP, R::Win));
    UIBattleResult* s = UIBattleResult::GetInst();
    ASSERT_TRUE(s);
    s->OnClick_BattleStatics();
    auto* p = s->gameObject()->transform()->Find("BattleStatics")->gameObject()->GetComponent<BattleStaticsComponent>();
    ASSERT_TRUE(p && p->gameObject()->activeSelf());
    auto row = [](const std::vector<engine::Ref<UIListItem_BattleStatics>>& rows, size_t j) { return rows[j].get(); };
    // Mine: 300, 600 (the first of the two largest is the MVP), 600, then reserves 1005, 1004.
    EXPECT_FLOAT_EQ(row(p->MyBattleStatics, 0)->rolling_Percent->value(), 0.25f);
    EXPECT_FALSE(row(p->MyBattleStatics, 0)->obj_Mvp->activeSelf());
    EXPECT_TRUE(row(p->MyBattleStatics, 1)->obj_Mvp->activeSelf());
    EXPECT_FALSE(row(p->MyBattleStatics, 2)->obj_Mvp->activeSelf());
    // Reserves last-first: row 3 is unit 1005, row 4 unit 1004.
    const auto nameOf = [](int32_t id) {
        const auto meta = UnitDataBase::GetUnitMetaData(id);
        const std::string name = meta ? qoLocalization::Get(meta->NameID) : std::string();
        return name.empty() ? "unit " + std::to_string(id) : name;
    };
    EXPECT_EQ(row(p->MyBattleStatics, 3)->unitName, nameOf(1005));
    EXPECT_EQ(row(p->MyBattleStatics, 4)->unitName, nameOf(1004));
    EXPECT_EQ(row(p->MyBattleStatics, 4)->label_Damage->text(), "0");
    EXPECT_FALSE(row(p->MyBattleStatics, 5)->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(row(p->EnemyBattleStatics, 0)->rolling_Percent->value(), 1.0f);
    EXPECT_EQ(row(p->EnemyBattleStatics, 0)->label_ChLevel->text(), "Lv.55");
    EXPECT_EQ(p->label_Tab->text(), "Damage dealt");
    EXPECT_EQ(row(p->EnemyBattleStatics, 0)->label_Damage->text(), "1,200");
    // A tab where nobody has a value: the first unit of each side is its MVP, every bar empty.
    p->OnClick_Toggle(3);
    EXPECT_TRUE(row(p->MyBattleStatics, 0)->obj_Mvp->activeSelf());
    EXPECT_EQ(row(p->MyBattleStatics, 1)->rolling_Percent->value(), 0.0f);
    p->OnClick_Exit();
    EXPECT_FALSE(p->gameObject()->activeSelf());

    BattleStaticsSource::Get().lists = nullptr;
    s->OnClick_BattleStatics();
    EXPECT_FALSE(row(p->MyBattleStatics, 0)->gameObject()->activeSelf());
}

// A story battle's result sends the deferred tutorial saves due at that result, one at a time
// and each once; a draw sends only those due at any end, and the list is emptied either way.
TEST_F(BattleResultTest, AStoryResultSendsTheTutorialSavesDueAtItsOutcome) {
    using S = EUtil::TutorialSaveOption;
    struct Case {
        GM mode;
        R result;
        std::vector<int32_t> saved;
    };
    const Case cases[] = {{GM::StoryPvE, R::Win, {11, 13}},
                          {GM::StoryPvE, R::Lose, {12, 13}},
                          {GM::StoryPvE, R::Tie, {13}},
                          {GM::DailyDungeon, R::Win, {}}};
    for (const Case& c : cases) {
        auto* tutorial = Tutorial::TutorialController::Inst();
        tutorial->pendingSaves.clear();
        tutorial->SaveTutorialSequence = {{11, S::StageWin}, {12, S::StageLose}, {13, S::StageEnd}};
        manager->SendSaveTuto_ID = 0;
        manager->savedEmits.clear();
        ASSERT_TRUE(Open(c.mode, c.result)) << static_cast<int>(c.result);
        std::vector<int32_t> saved;
        if (manager->SendSaveTuto_ID != 0) saved.push_back(manager->SendSaveTuto_ID);
        saved.insert(saved.end(), tutorial->pendingSaves.begin(), tutorial->pendingSaves.end());
        EXPECT_EQ(saved, c.saved) << static_cast<int>(c.result);
        const std::vector<std::string> sent = Sent();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "game:savetuto"), c.saved.empty() ? 0 : 1);
        EXPECT_EQ(tutorial->SaveTutorialSequence.empty(), c.mode == GM::StoryPvE);
        UIBattleResult::SetActive(false);
        Frame();
    }
}

}  // namespace

}  // namespace battle_result_test
