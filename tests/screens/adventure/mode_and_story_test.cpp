// The adventure panel of the lobby (its books, the hot-time panel, the spinner of the sub story)
// and the character story list: its flags for a list of one, its order, and the chapter rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "AdventureTestSupport.h"
#include "data/CostumeDataBase.h"
#include "base/SocketJSONObject.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "state/ItemInfo.h"
#include "data/DungeonDataBase.h"
#include "data/ItemTables.h"
#include "net/CharStoryRequests.h"
#include "core/CFunc.h"
#include "core/CFunc_HandOver.h"
#include "engine/ui/UIPanel.h"
#include "screens/adventure/UIMode.h"
#include "ui/framework/UI.h"
#include "screens/adventure/UIStorymodePopup.h"
#include "state/NotifyManager.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "state/DungeonRecords.h"
#include "state/MailNoticeRecords.h"
#include "data/StateServices.h"
#include "state/PassAttendanceRecords.h"
#include "data/qoLocalization.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialPopups.h"

namespace mode_and_story_test {

namespace {

using engine::ui::UIDriver;

class ModeTest : public AdventureTest {
protected:
    UIMode* Panel() {
        engine::GameObject* go = engine::Object::Instantiate(UIMode::kTemplate);
        UIPopupBase_::AttachUnderUIChild(go);
        panel = go;
        Frame();
        return UIMode::GetInst();
    }
    void TearDown() override {
        if (panel) engine::Object::DestroyImmediate(panel.get());
        AdventureTest::TearDown();
    }
    engine::Ref<engine::GameObject> panel;
};

TEST_F(ModeTest, TheMainBookOpensTheWorldMap) {
    UIMode* m = Panel();
    ASSERT_TRUE(m && m->MainBook());
    auto book = [&] { return UIMode::BookAnimation(m->MainBook()); };
    EXPECT_EQ(book(), "idle");
    // While a main-story step is under way the book takes no press.
    CFunc::HandOver.IsStoryMain = true;
    ASSERT_TRUE(UIDriver::Click(m->storyMode.get()));
    CFunc::HandOver.IsStoryMain = false;
    Frame();
    EXPECT_EQ(book(), "idle");
    EXPECT_FALSE(UIWorldMap::GetActive());
    MemoryAssetStore store;
    auto catalogue = SocketJSONObject::obj();
    catalogue->AddField("fx_Book_Open.prefab",
                        SocketJSONObject::CreateStringObject("direction\\Tutorial\\fx_Book_Open.prefab"));
    ResourceDataBase::I().ResourcesDataTable(catalogue);
    store.AddBundleAsset("direction", "fx_Book_Open.prefab",
                         GameAsset{GameAsset::Kind::Template, "", "fx/BookOpen", ""});
    store.Install();
    ASSERT_TRUE(UIDriver::Click(m->storyMode.get()));
    EXPECT_EQ(book(), "open");
    EXPECT_FALSE(m->storyModeEffect->activeSelf());
    // The opening burst plays over the book, once: a press on the open book adds none.
    auto bursts = [&] {
        int n = 0;
        engine::Transform* book = m->storyMode->transform();
        for (int32_t i = 0; i < book->childCount(); ++i)
            if (engine::GameObject* c = book->GetChild(i)->gameObject();
                c->activeSelf() && CFunc::FindDeepChild(c, "fx_Book_Open"))
                ++n;
        return n;
    };
    EXPECT_EQ(bursts(), 1);
    ASSERT_TRUE(UIDriver::Click(m->storyMode.get()));
    EXPECT_EQ(bursts(), 1);
    ResourceLoader::ResetForTests();
    ResourceDataBase::ResetInstanceForTests();
    EXPECT_TRUE(m->waitMainOpenEnd);
    Frame();
    EXPECT_TRUE(UIWorldMap::GetActive());
    // The book's own clip ends its wait; it stays open until the panel is rebuilt.
    RunFrames(30, 0.05);
    EXPECT_FALSE(m->waitMainOpenEnd);
    EXPECT_EQ(book(), "open");
    m->Initialize();
    EXPECT_EQ(book(), "idle");
    EXPECT_TRUE(m->storyModeEffect->activeSelf());
}

// A tutorial step points at the main book while the panel is open, and its press opens the map.
TEST_F(ModeTest, ATutorialStepPointsAtTheMainBookAndOpensTheMap) {
    using Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(AlarmPosition::StoryModeButton, 0), nullptr);
    UIMode* m = Panel();
    ASSERT_TRUE(m);
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(AlarmPosition::StoryModeButton, 0), m->storyMode.get());
    TutorialFunc::GetAlarmPosition(AlarmPosition::StoryModeButton, 0);
    EXPECT_TRUE(TutorialFunc::posCheck);
    TutorialFunc::AlarmClickNext(AlarmPosition::StoryModeButton, 0);
    Frame();
    EXPECT_TRUE(UIWorldMap::GetActive());
}

TEST_F(ModeTest, TheSubStorySpinnerBelongsToTheBooksOpenAnimation) {
    UIMode* m = Panel();
    auto shown = [&] { return std::count(calls.begin(), calls.end(), std::string("loading:1:30")); };
    auto closed = [&] { return std::count(calls.begin(), calls.end(), std::string("loading:0")); };
    ASSERT_EQ(UIMode::BookAnimation(m->SubBook()), "on_idle");
    // The book opens: its spinner, then the request's own ("charStory:info", closed by its reply).
    calls.clear();
    ASSERT_TRUE(UIDriver::Click(m->btn_SubStoryMode.get()));
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(UIMode::BookAnimation(m->SubBook()), "open");
    RunFrames(10, 0.05);
    EXPECT_EQ(closed(), 0) << "the book is still opening";
    m->Initialize();
    EXPECT_EQ(UIMode::BookAnimation(m->SubBook()), "open") << "a rebuild leaves an opening book to its end";
    RunFrames(12, 0.05);
    EXPECT_EQ(closed(), 1) << "the end of the book's open closes its spinner";
    // The book is open: a second click starts no animation, so only the request's spinner shows
    // and nothing of the book's closes it.
    calls.clear();
    ASSERT_TRUE(UIDriver::Click(m->btn_SubStoryMode.get()));
    EXPECT_EQ(shown(), 1);
    m->OnSubAnimationOpenEnd("open");
    RunFrames(30, 0.05);
    EXPECT_EQ(closed(), 0);
    // Its reset gives the next click the open again.
    m->OnSubStoryBtnReset();
    EXPECT_EQ(UIMode::BookAnimation(m->SubBook()), "on_idle");
}

// The sub story's corner: the "new" marker while a boss story calls, else the portrait of a new
// sub-story game's unit ("<icon>_L"), hidden without a unit, a row or its picture.
TEST_F(ModeTest, TheSubStoryCornerShowsTheNewMarkOrTheNewGamesUnit) {
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) -> engine::TexturePtr {
        if (name.find("1002") != std::string_view::npos) return nullptr;
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(category) + "/" + std::string(name);
        return texture;
    };
    const auto row = UnitDataBase::GetUnitMetaData(1001);
    ASSERT_TRUE(row && !row->Icon.empty());
    UIMode* m = Panel();
    ASSERT_TRUE(m && m->storyUnit && m->sprite_StoryUnit);
    struct Case {
        bool notice, newGame;
        int32_t unit;
        bool markShown, unitShown;
    };
    const Case cases[] = {
        {false, true, 1001, false, true},
        {false, false, 1001, false, false},
        {false, true, 0, false, false},
        {false, true, 1002, false, false},  // its picture is missing
        {true, true, 1001, true, false},    // the marker wins; the portrait stays as it was
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.notice << c.newGame << c.unit);
        m->storyUnit->SetActive(false);
        t->LobbyNew->BossPvEStoryNotice = c.notice;
        CFunc::HandOver.SubStoryNewGame = c.newGame;
        CFunc::HandOver.SubStoryGameUnitID = c.unit;
        m->Initialize();
        EXPECT_EQ(m->storyNew->activeSelf(), c.markShown);
        EXPECT_EQ(m->storyUnit->activeSelf(), c.unitShown);
        if (c.unitShown) {
            ASSERT_TRUE(m->sprite_StoryUnit->mainTexture);
            EXPECT_EQ(m->sprite_StoryUnit->mainTexture->name, "icon/" + row->Icon + "_L");
        }
    }
    UI::neighbours().loadTexture = nullptr;
    t->LobbyNew->BossPvEStoryNotice = false;
    CFunc::HandOver.SubStoryNewGame = false;
    CFunc::HandOver.SubStoryGameUnitID = 0;
}

TEST_F(ModeTest, AMedalHotTimeWithoutTicketsShowsTheFullLookAndLeavesThePlayerState) {
    auto e = std::make_shared<qoDB::LobbyEvent>();
    e->remainHotTimeMedalEvent = 3;
    e->hotTimeMedalEvent_EndTime = qoDB::StateServices::LocalNow().AddHours(1);
    e->hotTimeDeailType = EUtil::HotTImeDetailType::Medal;
    t->LobbyEvent = e;
    t->Userinfo->MedalTicketCount = 0;
    UIMode* m = Panel();
    EXPECT_TRUE(m->lobbyEvent->activeSelf());
    EXPECT_TRUE(m->lobbyHotTimeEventType[static_cast<size_t>(EUtil::HotTImeDetailType::MedalMax)]->activeSelf());
    EXPECT_EQ(t->LobbyEvent->hotTimeDeailType, EUtil::HotTImeDetailType::Medal);
    // An ended hot time leaves the panel hidden.
    e->hotTimeMedalEvent_EndTime = qoDB::StateServices::LocalNow().AddHours(-1);
    m->Initialize();
    EXPECT_FALSE(m->lobbyEvent->activeSelf());
}

// The guide finger goes to the first level range that holds the player: the arena's, the main
// story's, then the side stories' (only while they call for it); outside them it is hidden.
TEST_F(ModeTest, TheGuideFingerFollowsTheFirstLevelRangeThatHoldsThePlayer) {
    Texts({{"Dat_GuideFinger_Battle_LvStart", "5"}, {"Dat_GuideFinger_Battle_LvLast", "8"},
           {"Dat_GuideFinger_Story_LvStart", "1"}, {"Dat_GuideFinger_Story_LvLast", "6"},
           {"Dat_GuideFinger_Saga_LvStart", "10"}, {"Dat_GuideFinger_Saga_LvLast", "12"}});
    UIMode* m = Panel();
    ASSERT_TRUE(m);
    struct Case {
        int32_t level;
        bool sagaCalls;
        engine::GameObject* place;
    };
    const Case cases[] = {
        {6, false, m->ArenaAlarmTR.get()},      // both the arena's and the story's: the arena's
        {2, false, m->StoryModeAlarmTR.get()},
        {11, true, m->SubStoryAlarmTR.get()},
        {11, false, nullptr},
        {20, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        t->Userinfo->Level = c.level;
        CFunc::HandOver.SubStoryLobbyAlarm = c.sagaCalls;
        m->SetLobbyAlarm();
        EXPECT_EQ(m->TrainingAlarm->activeSelf(), c.place != nullptr);
        if (c.place) {
            EXPECT_EQ(m->TrainingAlarm->transform()->parent(), c.place->transform());
        }
    }
    CFunc::HandOver.SubStoryLobbyAlarm = false;
}

// Each book and the arena button carry their content's picture; an open arena names the grade.
TEST_F(ModeTest, TheButtonsShowTheirContentsPicturesAndTheArenaItsGrade) {
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(category) + "/" + std::string(name);
        return texture;
    };
    Texts({{"Lab_Arena_Lv", "Grade {0}"}});
    t->Userinfo->ArenaGrade = 3;
    UIMode* m = Panel();
    UI::neighbours().loadTexture = nullptr;
    ASSERT_TRUE(m && m->arenaButton);
    const auto picture = [](engine::GameObject* button) {
        engine::GameObject* face = CFunc::FindDeepChild(button, "tex_Mode");
        auto* tex = face ? face->GetComponent<engine::ui::UITexture>() : nullptr;
        return tex && tex->mainTexture ? tex->mainTexture->name : std::string();
    };
    for (const auto& [button, name] : std::vector<std::pair<engine::GameObject*, std::string>>{
             {m->storyMode.get(), "image/Adventure"},
             {m->storyModeDis.get(), "image/Adventure"},
             {m->btn_SubStoryMode.get(), "image/Storymode"},
             {m->arenaButton.get(), "image/Arena"}})
        EXPECT_EQ(picture(button), name) << button->name();
    engine::GameObject* grade = CFunc::FindDeepChild(m->arenaButton.get(), "Label_ArenaGrade");
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->GetComponent<engine::ui::UILabel>()->text(), "Grade 3");
}

// ---- character stories ---------------------------------------------------------------------------

class StoryListTest : public AdventureTest {
protected:
    void SetUp() override {
        AdventureTest::SetUp();
        // Stories 1 (unit 1001, elevation 0) and 2 (unit 1002, not in the album), one chapter group each.
        BattleDataBase::I().InitDataTable(SocketJSONObject::Create(R"({
            "characterStory": [
              {"id": 1, "type": 0, "normalModeGroupId": 10, "challengeModeGroupId": 0, "unitCondition": 1001,
               "smallBanner": "Img_CharStory_1001_S", "bigBanner": "", "targetUnit": 1001, "storyTitle": "Story_1", "unitelevate": 0},
              {"id": 2, "type": 0, "normalModeGroupId": 20, "challengeModeGroupId": 0, "unitCondition": 1002,
               "smallBanner": "Img_CharStory_1002_S", "bigBanner": "", "targetUnit": 1002, "storyTitle": "Story_2", "unitelevate": 0}],
            "characterStage": [
              {"groupId": 10, "seq": 1, "rewardCondition": 2, "aiMonsterId": 501, "aiUserId": 0, "winCondition": "",
               "startCutScene": "S1", "endCutScene": "", "chapter": "C1", "chapterTitle": "T1", "rewardGroupId": 0, "storySpine": "", "storySummary": ""},
              {"groupId": 20, "seq": 1, "rewardCondition": 1, "aiMonsterId": 0, "aiUserId": 0, "winCondition": "",
               "startCutScene": "", "endCutScene": "", "chapter": "C1", "chapterTitle": "T1", "rewardGroupId": 0, "storySpine": "", "storySummary": ""}]
        })"));
        // The player owns unit 1001 at elevation 0 in the album.
        t->AlbumHistoryList.emplace();
        t->AlbumHistoryList->Set(EUtil::ItemType::UnitPiece,
                                 {std::make_shared<qoDB::AlbumHistoryInfo>(1001, 1, 0, EUtil::ItemType::UnitPiece)});
    }
    void TearDown() override {
        UIStorymodePopup::SetActive(false);
        Frame();
        BattleDataBase::ResetInstanceForTests();
        AdventureTest::TearDown();
    }
    static StoryInfoPtr Info(int32_t id, int32_t group, int32_t seq) {
        auto s = std::make_shared<qoDB::CharacterStoryInfo>();
        s->Id = id;
        s->NormalGroupId = group;
        s->NormalSeq = seq;
        return s;
    }
};

TEST_F(StoryListTest, AListOfOneStoryGetsItsFlagsAndItsCompletionMark) {
    UIStorymodePopup::InitUI({Info(1, 10, 2)});  // its one chapter is cleared
    Frame();
    UIStorymodePopup* p = UIStorymodePopup::GetInst();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->_storyLists.size(), 1u);
    const auto& s = *p->_storyLists[0]->Data();
    EXPECT_TRUE(s.HaveCh);
    EXPECT_TRUE(s.SubComplete);
    EXPECT_TRUE(s.Complete);
    EXPECT_TRUE(p->_storyLists[0]->obj_Complete->activeSelf());
}

// An infinity story's row wears its own look, title and banner, is always enterable and never
// shows the new-story marker; a story's row keeps the plain look.
TEST_F(StoryListTest, AnInfinityStorysRowHasItsOwnLookAndNoNewMarker) {
    BattleDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"characterStory": [
          {"id": 1, "type": 0, "normalModeGroupId": 10, "challengeModeGroupId": 0, "unitCondition": 1001,
           "smallBanner": "Img_CharStory_1001_S", "bigBanner": "", "targetUnit": 1001, "storyTitle": "Story_1", "unitelevate": 0},
          {"id": 5, "type": 100, "normalModeGroupId": 50, "challengeModeGroupId": 0, "unitCondition": 1002,
           "smallBanner": "Img_Infinity_S", "bigBanner": "", "targetUnit": 1002, "storyTitle": "Story_5", "unitelevate": 0}],
        "characterStage": []})"));
    t->NewCharacterStoryInfos = std::make_shared<qoDB::UserNewCharacterStoryInfos>();
    t->NewCharacterStoryInfos->AddNew(5, 1002);
    auto infinity = Info(5, 50, 1);
    infinity->Type = 100;
    UIStorymodePopup::InitUI({Info(1, 10, 1), infinity});
    Frame();
    UIStorymodePopup* p = UIStorymodePopup::GetInst();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->_storyLists.size(), 2u);
    const UIListItem_Storylist& inf = *p->_storyLists[0];  // infinity stories lead the list
    ASSERT_EQ(inf.Data()->Id, 5);
    EXPECT_FALSE(inf.obj_NormalType->activeSelf());
    EXPECT_TRUE(inf.obj_InfinityType->activeSelf());
    EXPECT_EQ(inf.label_InfinityTItle->GetComponent<engine::ui::UILabel>()->text(), qoLocalization::Get("Story_5"));
    EXPECT_EQ(inf.tex_InfinityBanner->GetComponent<engine::ui::UISprite>()->spriteName(), "Img_Infinity_S");
    EXPECT_TRUE(inf.EnableEnter()) << "its character is not owned";
    EXPECT_FALSE(inf.obj_NewNotice->activeSelf());
    const UIListItem_Storylist& plain = *p->_storyLists[1];
    EXPECT_TRUE(plain.obj_NormalType->activeSelf());
    EXPECT_FALSE(plain.obj_InfinityType->activeSelf());
}

TEST_F(StoryListTest, TheAllClearBadgesGoOnlyWhenEveryStoryOfAnOwnedCharacterIsComplete) {
    using D = Notify::NotiDeleteCondition;
    struct Case {
        int32_t seq;  // story 1's next chapter: 2 clears its one chapter
        bool deleted;
    };
    for (const Case& c : {Case{2, true}, Case{1, false}}) {
        NotifyManager& notify = NotifyManager::Current();
        notify.deleted.clear();
        // Story 2's character is not owned: it never holds the badges back.
        UIStorymodePopup::InitUI({Info(1, 10, c.seq), Info(2, 20, 1)});
        Frame();
        std::vector<D> kinds;
        for (const auto& d : notify.deleted)
            if (d.con == D::ChStory_AllStageClear || d.con == D::ChStory_BannerAllStageClear) kinds.push_back(d.con);
        const std::vector<D> expected =
            c.deleted ? std::vector<D>{D::ChStory_AllStageClear, D::ChStory_BannerAllStageClear} : std::vector<D>{};
        EXPECT_EQ(kinds, expected) << c.seq;
        UIStorymodePopup::SetActive(false);
        Frame();
    }
}

TEST_F(StoryListTest, EachRowShowsItsStorysBannerOverItsBackingAndGreysAStoryThatCannotBeEntered) {
    UIStorymodePopup::InitUI({Info(1, 10, 1), Info(2, 20, 1)});
    Frame();
    UIStorymodePopup* p = UIStorymodePopup::GetInst();
    ASSERT_EQ(p->_storyLists.size(), 2u);
    for (const auto& [row, banner, tone] : {std::tuple{p->_storyLists[0].get(), "Img_CharStory_1001_S", 1.0f},
                                            std::tuple{p->_storyLists[1].get(), "Img_CharStory_1002_S", 0.45f}}) {
        auto* picture = row->tex_Banner->GetComponent<engine::ui::UISprite>();
        EXPECT_EQ(picture->spriteName(), banner);
        EXPECT_FLOAT_EQ(picture->color().r, tone);
        EXPECT_EQ(row->button->GetComponent<engine::ui::UISprite>()->spriteName(), "listitem_bg");
        // The lines are drawn over the banner, the banner over the backing.
        EXPECT_GT(row->label_Name->GetComponent<engine::ui::UILabel>()->depth(), picture->depth());
        EXPECT_GT(picture->depth(), row->button->GetComponent<engine::ui::UISprite>()->depth());
    }
}

TEST_F(StoryListTest, TheOrderIsAStrictWeakOrderingOverTheFlags) {
    // Unfinished owned, finished owned, not owned, and two stories without a row.
    UIStorymodePopup::InitUI({Info(99, 0, 0), Info(2, 20, 1), Info(1, 10, 2), Info(98, 0, 0), Info(1, 10, 1)});
    Frame();
    UIStorymodePopup* p = UIStorymodePopup::GetInst();
    ASSERT_EQ(p->_storyLists.size(), 5u);
    std::vector<int32_t> order;
    for (const auto& r : p->_storyLists) order.push_back(r->Data()->Id);
    // Unfinished first (owned before not), the finished story, then the stories without a row in
    // their list order.
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 1, 99, 98}));
    EXPECT_FALSE(p->_storyLists[0]->Data()->Complete);
    EXPECT_TRUE(p->_storyLists[2]->Data()->Complete);
    // Irreflexive and asymmetric for every pair.
    for (const auto& a : p->_data) {
        EXPECT_FALSE(p->SortStoryInfo(*a, *a));
        for (const auto& b : p->_data) EXPECT_FALSE(p->SortStoryInfo(*a, *b) && p->SortStoryInfo(*b, *a));
    }
}

// A running tutorial that asked for its unit's story sees that story first, even one whose
// character is not owned, and the request is served once; left over after the tutorial, it
// changes nothing.
TEST_F(StoryListTest, ATutorialsStoryRequestPutsItsUnitFirstOnlyWhileItRuns) {
    for (const bool running : {true, false}) {
        engine::GameObject* holder = engine::GameObject::Create("Tuto_Story");
        if (running) {
            auto* group = holder->AddComponent<Tutorial::TutorialGroup>();
            Tutorial::TutorialController::Inst()->CurrentTutorialGroup = engine::Ref<Tutorial::TutorialGroup>(group);
        }
        Tutorial::TutorialUISetInfo ask;
        ask.TargetUI = Tutorial::Tutorial_TargetUI::UIStoryMode_Popup;
        ask.TargetValue = 1002;
        ask.SetUIType = Tutorial::Tutorial_SetUIType::Sort;
        Tutorial::TutorialFunc::SetInfo = ask;
        UIStorymodePopup::InitUI({Info(1, 10, 1), Info(2, 20, 1)});
        Frame();
        UIStorymodePopup* p = UIStorymodePopup::GetInst();
        ASSERT_TRUE(p);
        std::vector<int32_t> order;
        for (const auto& r : p->_storyLists) order.push_back(r->Data()->Id);
        EXPECT_EQ(order, running ? (std::vector<int32_t>{2, 1}) : (std::vector<int32_t>{1, 2})) << running;
        EXPECT_EQ(Tutorial::TutorialFunc::SetInfo.has_value(), !running) << "served once, while the tutorial runs";
        UIStorymodePopup::SetActive(false);
        Frame();
        Tutorial::TutorialFunc::SetInfo.reset();
        Tutorial::TutorialController::Inst()->CurrentTutorialGroup.reset();
        engine::Object::DestroyImmediate(holder);
    }
    engine::Object::DestroyImmediate(Tutorial::TutorialController::Inst()->gameObject());
}

TEST_F(StoryListTest, ABattleChapterGoesToTheFormationAndAnUnownedStoryIsRefused) {
    CacheDeck(EUtil::BattleSlotMode::OtherStory, 0, {{1, 1001}});
    UIStorymodePopup::InitUI({Info(1, 10, 1), Info(2, 20, 1)});
    Frame();
    UIStorymodePopup* p = UIStorymodePopup::GetInst();
    ASSERT_EQ(p->_storyLists.size(), 2u);
    // Story 2's character is not owned: its reached chapter is locked with the elevation message.
    ASSERT_TRUE(UIDriver::Click(p->_storyLists[1]->button.get()));
    ASSERT_EQ(p->_selectStoryList.get(), p->_storyLists[1].get());
    ASSERT_TRUE(p->_storyModes.size() >= 1u);
    EXPECT_TRUE(p->_storyModes[0]->_isLockElevateMessage);
    // The current chapter is selected, not the coming-soon row after it.
    EXPECT_EQ(p->_selectStoryMode.get(), p->_storyModes[0].get());
    p->OnClick_EnterStory();
    // The animated notice says so and closes itself.
    Tutorial::UIDialoguePopup* notice = Tutorial::UIDialoguePopup::GetInst();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->label_Desc->text(), qoLocalization::Get("Txt_Alarm_Need_Character_Story_Elevate"));
    RunFrames(static_cast<int>(Tutorial::UIDialoguePopup::kAnimationSeconds / kFrame) + 2);
    EXPECT_FALSE(Tutorial::UIDialoguePopup::GetInst());
    ASSERT_TRUE(UIDriver::Click(p->_storyModes.back()->button.get()));
    p->OnClick_EnterStory();
    EXPECT_EQ(Toast(), "Txt_Alarm_Need_Next_Update");

    ASSERT_TRUE(UIDriver::Click(p->_storyLists[0]->button.get()));
    ASSERT_TRUE(UIDriver::Click(p->_storyModes[0]->button.get()));
    ASSERT_TRUE(p->_storyModes[0]->_data);
    p->OnClick_EnterStory();
    Frame();
    ASSERT_TRUE(UIFormation::GetActive());
    EXPECT_EQ(t->RecentFormationInfo->Mode, ::GameMode::CharacterPve);
    EXPECT_EQ(t->RecentFormationInfo->EnemyAiId, 501);
}

TEST_F(StoryListTest, TheStoryPanelShowsTheCharacterItsConditionAndItsModel) {
    const auto meta = UnitDataBase::GetUnitMetaData(1001);
    ASSERT_TRUE(meta);
    Texts({{"Txt_Character_Story_Small_Banner_Title", "The story of {0}"}, {meta->NameID, "Aria"}, {"Story_1", "Dawn"}});
    UIStorymodePopup::InitUI({Info(1, 10, 1)});
    Frame();
    UIStorymodePopup* p = UIStorymodePopup::GetInst();
    p->SelectStory(1, true, -1);
    EXPECT_EQ(p->label_StoryCh->GetComponent<engine::ui::UILabel>()->text(), "The story of Aria");
    EXPECT_EQ(p->label_StoryName->GetComponent<engine::ui::UILabel>()->text(), "Dawn");
    EXPECT_TRUE(Shown(p->obj_EnterConditionCharacter));
    EXPECT_FALSE(Shown(p->obj_PickCharacter));
    // One character under its anchor, however often the story is selected.
    p->SelectStory(1, true, -1);
    ASSERT_FALSE(meta->MeshName.empty());
    ASSERT_EQ(p->tr_ChSpine->transform()->childCount(), 1);
    EXPECT_EQ(p->tr_ChSpine->transform()->GetChild(0)->gameObject()->name(), meta->MeshName);
}

// The selected chapter's rewards show under the story, the cleared one's as the next one's.
TEST_F(StoryListTest, TheSelectedChaptersRewardsShowUnderTheStory) {
    BattleDataBase::I().InitDataTable(SocketJSONObject::Create(R"({
        "characterStory": [
          {"id": 1, "type": 0, "normalModeGroupId": 10, "challengeModeGroupId": 0, "unitCondition": 1001,
           "smallBanner": "", "bigBanner": "", "targetUnit": 1001, "storyTitle": "Story_1", "unitelevate": 0}],
        "characterStage": [
          {"groupId": 10, "seq": 1, "rewardCondition": 1, "aiMonsterId": 0, "aiUserId": 0, "winCondition": "",
           "startCutScene": "", "endCutScene": "", "chapter": "C1", "chapterTitle": "T1", "rewardGroupId": 9000001, "storySpine": "", "storySummary": ""},
          {"groupId": 10, "seq": 2, "rewardCondition": 1, "aiMonsterId": 0, "aiUserId": 0, "winCondition": "",
           "startCutScene": "", "endCutScene": "", "chapter": "C2", "chapterTitle": "T2", "rewardGroupId": 9000001, "storySpine": "", "storySummary": ""}]
    })"));
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"rewardPreview":[{"rewardGroupId":9000001,"itemType":1,"itemId":1,"freeAmount":300,"paidAmount":0},)"
        R"({"rewardGroupId":9000001,"itemType":1,"itemId":5,"freeAmount":10,"paidAmount":0}],"rewardPreviewItem":[]})"));
    UIStorymodePopup::InitUI({Info(1, 10, 2)});
    Frame();
    UIStorymodePopup* p = UIStorymodePopup::GetInst();
    ASSERT_TRUE(p && p->_selectStoryMode);
    const auto icons = [p] {
        int n = 0;
        for (int i = 0; i < p->grid_Rewards->transform()->childCount(); ++i)
            n += p->grid_Rewards->transform()->GetChild(i)->gameObject()->activeInHierarchy();
        return n;
    };
    EXPECT_EQ(icons(), 2);
    // The player's touch on the story shows its chapter's rewards again.
    p->OnSelect_StoryList(p->_storyLists[0].get());
    Frame();
    EXPECT_EQ(icons(), 2);
    p->OnSelect_StoryMode(p->_storyModes[0].get());
    Frame();
    EXPECT_EQ(icons(), 2);
    ItemDataBase::ResetInstanceForTests();
}

TEST_F(StoryListTest, AnOwnedCostumeStoryJoinsItsCharactersStripAndOpensPastTheStorysOwnChapters) {
    // Story 1 (unit 1001, chapter group 10) and costume story 5 (costume 70011 of unit 1001, group 50).
    BattleDataBase::I().InitDataTable(SocketJSONObject::Create(R"({
        "characterStory": [
          {"id": 1, "type": 0, "normalModeGroupId": 10, "challengeModeGroupId": 0, "unitCondition": 1001,
           "smallBanner": "", "bigBanner": "", "targetUnit": 1001, "storyTitle": "Story_1", "unitelevate": 0},
          {"id": 5, "type": 2, "normalModeGroupId": 50, "challengeModeGroupId": 0, "unitCondition": 70011,
           "smallBanner": "", "bigBanner": "", "targetUnit": 1001, "storyTitle": "Story_5", "unitelevate": 0}],
        "characterStage": [
          {"groupId": 10, "seq": 1, "rewardCondition": 2, "aiMonsterId": 501, "aiUserId": 0, "winCondition": "",
           "startCutScene": "", "endCutScene": "", "chapter": "C1", "chapterTitle": "T1", "rewardGroupId": 0, "storySpine": "", "storySummary": ""},
          {"groupId": 50, "seq": 1, "rewardCondition": 2, "aiMonsterId": 505, "aiUserId": 0, "winCondition": "",
           "startCutScene": "", "endCutScene": "", "chapter": "C1", "chapterTitle": "T1", "rewardGroupId": 0, "storySpine": "", "storySummary": ""}]
    })"));
    CostumeDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"costume":[{"id":70011,"unitId":1001,"nameId":"","desc":"","meshName":"Char_1001_C1","icon":"","storyId":5}]})"));
    auto owned = std::make_shared<qoDB::CostumeInfo>();
    owned->CostumeId = 70011;
    t->Costumes.push_back(owned);
    auto costumeStory = Info(5, 50, 1);
    costumeStory->Type = 2;
    costumeStory->UnitCondition = 70011;
    UIStorymodePopup::InitUI({Info(1, 10, 2), costumeStory});  // story 1's own chapter is cleared
    Frame();
    UIStorymodePopup* p = UIStorymodePopup::GetInst();
    ASSERT_EQ(p->_storyLists.size(), 1u);  // the costume story is not a row of the list
    p->SelectStory(1, true, -1);
    EXPECT_TRUE(Shown(p->obj_Costume));
    ASSERT_EQ(p->_costumeStoryList.size(), 2u);  // the story itself, then its costume story
    EXPECT_EQ(p->_costumeStoryList[0]->storyData->Id, 1);
    // Past its own chapters the strip opens on the costume story: its chapters and its model.
    ASSERT_EQ(p->_selectCostumeStory.get(), p->_costumeStoryList[1].get());
    ASSERT_TRUE(p->_selectStoryMode && p->_selectStoryMode->_data);
    EXPECT_EQ(p->_selectStoryMode->_data->GroupId, 50);
    ASSERT_EQ(p->tr_ChSpine->transform()->childCount(), 1);
    EXPECT_EQ(p->tr_ChSpine->transform()->GetChild(0)->gameObject()->name(), "Char_1001_C1");
    // The story's own row goes back to the story.
    p->SelectCostumeStory(p->_costumeStoryList[0].get());
    EXPECT_TRUE(Shown(p->_costumeStoryList[0]->obj_Select));
    EXPECT_FALSE(Shown(p->_costumeStoryList[1]->obj_Select));
    ASSERT_EQ(p->tr_ChSpine->transform()->childCount(), 1);
    EXPECT_EQ(p->tr_ChSpine->transform()->GetChild(0)->gameObject()->name(), UnitDataBase::GetUnitMetaData(1001)->MeshName);
    CostumeDataBase::ResetInstanceForTests();
}

TEST_F(StoryListTest, ARewardChapterIsSettledByTheServerAndTheStoryMovesPastIt) {
    // Story 3 (owned unit 1001): a reward chapter, then a battle chapter.
    BattleDataBase::I().InitDataTable(SocketJSONObject::Create(R"({
        "characterStory": [
          {"id": 3, "type": 0, "normalModeGroupId": 30, "challengeModeGroupId": 31, "unitCondition": 1001,
           "smallBanner": "", "bigBanner": "", "targetUnit": 1001, "storyTitle": "Story_3", "unitelevate": 0}],
        "characterStage": [
          {"groupId": 30, "seq": 1, "rewardCondition": 1, "aiMonsterId": 0, "aiUserId": 0, "winCondition": "",
           "startCutScene": "", "endCutScene": "", "chapter": "C1", "chapterTitle": "T1", "rewardGroupId": 0, "storySpine": "", "storySummary": ""},
          {"groupId": 30, "seq": 2, "rewardCondition": 2, "aiMonsterId": 502, "aiUserId": 0, "winCondition": "",
           "startCutScene": "", "endCutScene": "", "chapter": "C2", "chapterTitle": "T2", "rewardGroupId": 0, "storySpine": "", "storySummary": ""}]
    })"));
    t->NewCharacterStoryInfos = std::make_shared<qoDB::UserNewCharacterStoryInfos>();
    t->NewCharacterStoryInfos->AddNew(3, 1001);
    UIStorymodePopup::InitUI({Info(3, 30, 1)});
    Frame();
    UIStorymodePopup* p = UIStorymodePopup::GetInst();
    ASSERT_EQ(p->_storyLists.size(), 1u);
    p->SelectStory(3, true, -1);
    RunFrames(2);
    ASSERT_TRUE(p->_selectStoryMode && p->_selectStoryMode->_data);
    ASSERT_EQ(p->_selectStoryMode->_data->Seq, 1);
    p->OnClick_EnterStory();
    const auto sent = Emits();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2], R"(charStory:unsetNew {"id":3})");
    EXPECT_EQ(sent.back(), R"(charStory:reward {"storyId":3,"seq":1,"mode":0})");

    Recv("charStory:unsetNew", R"({"res":0,"data":{"id":3}})");
    EXPECT_FALSE(t->NewCharacterStoryInfos->ContainsInfo(3));
    Recv("charStory:reward", R"({"res":0,"data":{"reward":{"id":3,"mode":0,"seq":1,"rewardExp":0,"afterExp":0,)"
                             R"("levelUpItems":{"items":[]},"reward":{"items":[]},"tickets":[]}}})");
    RunFrames(2);
    EXPECT_EQ(p->_data.front()->NormalSeq, 2);
    ASSERT_TRUE(p->_selectStoryMode && p->_selectStoryMode->_data);
    EXPECT_EQ(p->_selectStoryMode->_data->Seq, 2);  // the battle chapter is next

    // A refused settlement moves nothing.
    Recv("charStory:reward", R"({"res":7})");
    RunFrames(2);
    EXPECT_EQ(p->_data.front()->NormalSeq, 2);
    EXPECT_EQ(p->_selectStoryMode->_data->Seq, 2);
}

// The chapter list scrolls to its selected row once the rows stand: the first four rows keep the
// top, a row further down brings its share of the list into view.
TEST_F(StoryListTest, TheChapterListScrollsItsSelectedRowIntoView) {
    struct Case {
        int32_t index, count;
        float amount;
    };
    for (const Case& c : {Case{0, 9, 0.0f}, Case{3, 9, 0.0f}, Case{4, 9, 5.0f / 9 - 0.4f}, Case{7, 9, 8.0f / 9 - 0.4f},
                          Case{8, 9, 1.0f}, Case{4, 5, 1.0f}, Case{5, 20, 0.3f}})
        EXPECT_NEAR(UIStorymodePopup::ChapterScrollAmount(c.index, c.count), c.amount, 1e-5f) << c.index << "/" << c.count;

    // Story 4 (owned unit 1001): nine chapters, the eighth its current one.
    std::string stages;
    for (int32_t seq = 1; seq <= 9; ++seq)
        stages += std::string(seq > 1 ? "," : "") + R"({"groupId": 40, "seq": )" + std::to_string(seq) +
                  R"(, "rewardCondition": 1, "aiMonsterId": 0, "aiUserId": 0, "winCondition": "", "startCutScene": "",
                   "endCutScene": "", "chapter": "C", "chapterTitle": "T", "rewardGroupId": 0, "storySpine": "", "storySummary": ""})";
    BattleDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"characterStory": [
          {"id": 4, "type": 0, "normalModeGroupId": 40, "challengeModeGroupId": 0, "unitCondition": 1001,
           "smallBanner": "", "bigBanner": "", "targetUnit": 1001, "storyTitle": "Story_4", "unitelevate": 0}],
        "characterStage": [)" + stages + "]}"));
    UIStorymodePopup::InitUI({Info(4, 40, 8)});
    Frame();
    UIStorymodePopup* p = UIStorymodePopup::GetInst();
    ASSERT_TRUE(p && p->sv_Chapter.get());
    ASSERT_EQ(p->_storyModes.size(), 9u);  // eight chapters and the lock row
    ASSERT_EQ(p->_selectStoryMode.get(), p->_storyModes[7].get());
    const auto inView = [&](const UIListItem_Storymode* row) {
        const auto corners = p->sv_Chapter->panel()->worldCorners();
        const float y = row->transform()->position().y;
        return y > corners[0].y && y < corners[2].y;
    };
    RunFrames(3);
    EXPECT_TRUE(inView(p->_storyModes[7].get())) << "scrolled down to the current chapter";
    EXPECT_FALSE(inView(p->_storyModes[0].get()));

    // A tap on a row near the top scrolls nothing; back at the story's first chapter the list is at its top.
    ASSERT_TRUE(UIDriver::Click(p->_storyModes[6]->button.get()));
    RunFrames(3);
    EXPECT_TRUE(inView(p->_storyModes[7].get()));
    // The selected row wears its selected look, every other row its unselected one, with the same texts.
    for (size_t i = 0; i < p->_storyModes.size(); ++i) {
        const UIListItem_Storymode& row = *p->_storyModes[i];
        EXPECT_EQ(row.label_NameSelect->activeInHierarchy(), i == 6) << i;
        EXPECT_EQ(row.label_NameDeselect->activeInHierarchy(), i != 6) << i;
        EXPECT_EQ(row.label_NameDeselect->GetComponent<engine::ui::UILabel>()->text(),
                  row.label_NameSelect->GetComponent<engine::ui::UILabel>()->text());
        EXPECT_EQ(row.obj_LockDeselect->activeSelf(), i == 8) << "the lock row's mark, " << i;
    }
    p->_data.front()->NormalSeq = 1;
    p->SelectStory(4, true, -1);
    RunFrames(3);
    EXPECT_TRUE(inView(p->_storyModes[0].get()));
}

// The entry condition's portrait shows the story's character in the unit information; an event
// story's button leaves the screen and the PvE list for the summons.
TEST_F(StoryListTest, TheConditionPortraitShowsTheCharacterAndAnEventStoryLeadsToTheSummons) {
    auto ev = Info(2, 20, 1);
    ev->Type = 1;
    UIStorymodePopup::InitUI({Info(1, 10, 1), ev});
    Frame();
    UIStorymodePopup* p = UIStorymodePopup::GetInst();
    ASSERT_EQ(p->_storyLists.size(), 2u);
    ASSERT_TRUE(UIDriver::Click(p->_storyLists[0]->button.get()));
    ASSERT_TRUE(Shown(p->obj_EnterConditionCharacter));
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "obj_NormalType/obj_EnterCondition/obj_EnterConditionCharacter/btn_EnterConditionIcon"));
    Frame();
    ASSERT_TRUE(UIChInfoShowPopup::GetActive());
    EXPECT_EQ(UIChInfoShowPopup::GetInst()->label_Name->text(), qoLocalization::Get(UnitDataBase::GetUnitMetaData(1001)->NameID));
    UIChInfoShowPopup::SetActive(false);
    Frame();

    ASSERT_TRUE(UIDriver::Click(p->_storyLists[1]->button.get()));
    ASSERT_TRUE(Shown(p->obj_PickCharacter));
    ASSERT_TRUE(UIDriver::Click(p->gameObject(), "obj_NormalType/obj_EnterCondition/obj_PickCharacter/btn_PickCharacter"));
    Frame();
    EXPECT_FALSE(UIStorymodePopup::GetActive());
    EXPECT_EQ(Emits().back().substr(0, 18), "gacha:gachaproduct");
}

TEST_F(StoryListTest, AnEventStoryNotRunningStaysInTheListWithItsPeriodAndIsEnterable) {
    auto ev = Info(2, 20, 1);
    ev->Type = 1;
    ev->StartDtm = base::DateTime(2024, 3, 5, 0, 0, 0);
    ev->EndDtm = base::DateTime(2024, 3, 12, 0, 0, 0);
    UIStorymodePopup::InitUI({Info(1, 10, 1), ev});
    Frame();
    UIStorymodePopup* p = UIStorymodePopup::GetInst();
    ASSERT_EQ(p->_storyLists.size(), 2u);
    UIListItem_Storylist* row = p->_storyLists[1].get();
    EXPECT_EQ(row->Data()->Id, 2);
    EXPECT_TRUE(row->EnableEnter());  // an event story, though its character is not owned
    EXPECT_EQ(engine::ui::UIDriver::LabelText(row->gameObject(), "label_Time"), "24.03.5 ~ 24.03.12");
}

// A sample story's row is greyed and cannot be entered or toggled; its tap shows the toast's
// coming-soon text and selects nothing.
TEST_F(StoryListTest, ASampleStorysRowIsGreyedAndItsTapOnlySaysComingSoon) {
    auto sample = Info(1, 10, 1);
    sample->Type = 99;
    UIStorymodePopup::InitUI({sample});
    Frame();
    UIStorymodePopup* p = UIStorymodePopup::GetInst();
    ASSERT_EQ(p->_storyLists.size(), 1u);
    UIListItem_Storylist* row = p->_storyLists[0].get();
    EXPECT_FALSE(row->EnableEnter());  // though its character is owned
    EXPECT_FALSE(row->toggleEnabled);
    EXPECT_FLOAT_EQ(row->tex_Banner->GetComponent<engine::ui::UISprite>()->color().r, 0.45f);
    row->SetSelect(false);
    row->OnClick_Select();
    Frame();
    EXPECT_EQ(Toast(), "Txt_Common_Coming_Soon");
    EXPECT_FALSE(row->toggle_Select->activeSelf());
}

// A costume portrait shows the costume's large icon, in colour when the costume is owned and
// greyed otherwise; an unowned one's tap says the story is needed.
TEST_F(StoryListTest, ACostumePortraitShowsItsIconAndGreysACostumeNotOwned) {
    CostumeDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"costume":[{"id":70011,"unitId":1001,"nameId":"","desc":"","meshName":"Char_1001_C1","icon":"Icon_1001_C1","storyId":5}]})"));
    auto costumeStory = Info(5, 50, 1);
    costumeStory->Type = 2;
    costumeStory->UnitCondition = 70011;
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) {
        auto tex = std::make_shared<engine::Texture>();
        tex->name = std::string(category) + "/" + std::string(name);
        return tex;
    };
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        t->Costumes.clear();
        if (owned) {
            auto c = std::make_shared<qoDB::CostumeInfo>();
            c->CostumeId = 70011;
            t->Costumes.push_back(c);
        }
        engine::GameObject* go = engine::Object::Instantiate("listitem/CostumeStory", nullptr);
        ASSERT_TRUE(go);
        auto* row = go->GetComponent<UIListItem_CostumeStory>();
        ASSERT_TRUE(row && row->tex_CharImage);
        row->SetInfo(costumeStory);
        EXPECT_EQ(row->isHave, owned);
        ASSERT_GT(row->charImageName.size(), 2u);
        EXPECT_EQ(row->charImageName.substr(row->charImageName.size() - 2), "_L");  // the large icon
        ASSERT_TRUE(row->tex_CharImage->mainTexture);
        EXPECT_EQ(row->tex_CharImage->mainTexture->name, "icon/" + row->charImageName);
        EXPECT_FLOAT_EQ(row->tex_CharImage->color().r, owned ? 1.0f : 0.45f);
        if (!owned) {
            row->OnClick_CostumeButton();
            Frame();
            EXPECT_EQ(Toast(), "Txt_Alarm_Need_Character_Story");
        }
        engine::Object::DestroyImmediate(go);
    }
    UI::neighbours().loadTexture = nullptr;
    t->Costumes.clear();
    CostumeDataBase::ResetInstanceForTests();
}

TEST_F(StoryListTest, TheInfoReplyOpensTheScreenWithTheRequestsSelection) {
    CharStoryRequests::SendCharStoryInfo(*manager, 2, -1, true, false);
    EXPECT_EQ(Emits().back(), "charStory:info {}");
    auto story = [](int32_t id, int32_t group) {
        return "{\"id\":" + std::to_string(id) + ",\"type\":0,\"normalGroupId\":" + std::to_string(group) +
               ",\"challengeGroupId\":0,\"unitCondition\":0,\"normalSeq\":1,\"challengeSeq\":0,"
               "\"normalRewardGroupId\":0,\"challengeRewardGroupId\":0,\"isEnd\":0,\"newMark\":0}";
    };
    // Story 7 has no story row: it is dropped before the screen opens.
    Recv("charStory:info", "{\"res\":0,\"data\":{\"infos\":[" + story(1, 10) + "," + story(7, 10) + "," +
                               story(2, 20) + "]}}");
    Frame();
    UIStorymodePopup* p = UIStorymodePopup::GetInst();
    ASSERT_TRUE(p) << "the reply opened no screen";
    ASSERT_EQ(p->_storyLists.size(), 2u);
    ASSERT_TRUE(p->_selectStoryList);
    EXPECT_EQ(p->_selectStoryList->Data()->Id, 2);
}

}  // namespace

}  // namespace mode_and_story_test
