// The PvE content list opened by the "contents:info" reply (rows, summaries, locks, red dots,
// entries), its help popup, and the dungeon list's entry tiles.
#include <gtest/gtest.h>

#include "AdventureTestSupport.h"
#include "data/ArenaDataBase.h"
#include "data/DungeonDataBase.h"
#include "data/UserDataBase.h"
#include "devtools/Shell.h"
#include "core/CFunc.h"
#include "core/CFunc_SceneAnchors.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "state/NotifyManager.h"
#include "screens/adventure/StoryBadges.h"
#include "screens/adventure/UIOutside.h"
#include "state/DungeonRecords.h"
#include "ui/framework/UI.h"
#include "ui/widgets/ContentLocks.h"
#include "state/OtherUsers.h"
#include "state/StateLinks.h"

namespace outside_test {

namespace {

using engine::ui::UIDriver;
using UC = EUtil::UserContents;

class OutsideTest : public AdventureTest {
protected:
    void SetUp() override {
        AdventureTest::SetUp();
        UIOutside::WireReplies();
        Texts({{"Txt_Progress", "{0}%"}, {"Txt_Collection_Open", "{0} to collect"}, {"Txt_Enter", "Enter"},
               {"Txt_Info_Altar_Item_Title", "Equipment Altar"}});
    }
    void TearDown() override {
        UIOutside::SetActive(false);
        UIDungeon::SetActive(false);
        UIOutsideInfoPopup::SetActive(false);
        UserDataBase::ResetInstanceForTests();
        Frame();
        AdventureTest::TearDown();
    }
    // The collection and the weekly dungeon open only after stage 1010003.
    static void LockAfterStage3() {
        std::vector<UserContentsOpenData> rows;
        for (UC c : {UC::Collection, UC::WeeklyDungeon}) {
            UserContentsOpenData r;
            r.Contents = c;
            r.StageID = 1010003;
            r.Param = 1;
            rows.push_back(r);
        }
        UserDataBase::I().ReplaceRowsForTests(std::move(rows));
    }
    UIOutside* Reply(int32_t dailySeq, int32_t collections) {
        Recv("contents:info", R"({"res":0,"data":{"dailyDungeon":{"seq":)" + std::to_string(dailySeq) +
                                  R"(},"tower":{"floor":7},"charStory":{"normal":1,"challenge":0}}})");
        Frame();
        UIOutside* o = UIOutside::GetInst();
        if (o) o->ResetData(UC::Collection, collections, 0, 0);
        return o;
    }
    static std::string Summary(UIOutside* o, UC c) {
        return UIDriver::LabelText(o->GetUIListItem(c)->gameObject(), "label_BottomCenter");
    }
};

TEST_F(OutsideTest, TheReplyOpensTheListWithItsSummariesAndLocks) {
    LockAfterStage3();
    Recv("contents:info", R"({"res":0,"data":{"dailyDungeon":{"seq":5},"tower":{"floor":7}}})");
    Frame();
    UIOutside* o = UIOutside::GetInst();
    ASSERT_TRUE(o) << "the reply opened no list";
    EXPECT_EQ(Summary(o, UC::DailyDungeon), "40%");
    EXPECT_EQ(UIDriver::LabelText(o->GetUIListItem(UC::Tower)->gameObject(), "label_BottomLeft"), "7F");
    EXPECT_FALSE(o->GetUIListItem(UC::DailyDungeon)->IsLocked());
    EXPECT_TRUE(o->GetUIListItem(UC::Collection)->IsLocked());
    EXPECT_EQ(UIDriver::LabelText(o->GetUIListItem(UC::Collection)->gameObject(), "obj_Lock/label_Lock"), "1-3");
    // A locked row reads as locked: its caption says so over its shaded picture.
    engine::GameObject* locked = o->GetUIListItem(UC::Collection)->gameObject();
    EXPECT_EQ(UIDriver::LabelText(locked, "obj_Lock/btn_Enter/Label"), "Locked");
    EXPECT_TRUE(UIDriver::Find(locked, "obj_Lock/spr_LockShade")->activeInHierarchy());
    EXPECT_EQ(UIDriver::LabelText(o->GetUIListItem(UC::DailyDungeon)->gameObject(), "obj_Active/btn_Enter/Label"),
              "Enter");
    // A row whose summary names no title keeps the template's.
    EXPECT_EQ(UIDriver::LabelText(o->GetUIListItem(UC::Altar_Equip)->gameObject(), "label_ContentsTarget"),
              "Equipment Altar");
    // The event row stays hidden whatever the template says.
    EXPECT_FALSE(UIDriver::Find(o->gameObject(), "sv/Row_Event")->activeSelf());
    for (int32_t seq : {1, 0}) {
        o->ResetData(UC::DailyDungeon, seq, 0, 0);
        EXPECT_EQ(Summary(o, UC::DailyDungeon), "0%") << "no progress is never below 0, seq " << seq;
    }
}

// The bottom-left picture is the tier badge of the row's tier.
TEST_F(OutsideTest, TheBottomLeftPictureIsTheTiersBadge) {
    auto tier = [](int id) {
        return R"({"id":)" + std::to_string(id) +
               R"(,"dropPoint":0,"minPoint":0,"maxPoint":999,"rewardWinPoint":10,"rewardLosePoint":-5,"waitTime":30,)"
               R"("seasonRewardGroupId":1,"tierPromotionRewardGroupId":1,"tierTitle":"T","tierIcon":"Icon_Tier_)" +
               std::to_string(id) +
               R"(","numberIcon":1,"battleRewardId":1,"topRank":0,"isTopNew":0,"maxMatchingTimeMax":60,"arenaDailyRewardId":7})";
    };
    ArenaDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"fairArenaTier":[)" + tier(1) + "," + tier(2) + "]}"));
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(name);
        return texture;
    };
    UIOutside* o = Reply(1, 0);
    ASSERT_TRUE(o);
    UIListItem_Outside* fair = o->GetUIListItem(UC::FairArena);
    ASSERT_TRUE(fair && fair->tex_BottomLeft);
    for (int id : {1, 2}) {
        fair->ResetData(id, 3, 40);
        EXPECT_TRUE(fair->tex_BottomLeft->gameObject()->activeSelf());
        ASSERT_TRUE(fair->tex_BottomLeft->mainTexture);
        EXPECT_EQ(fair->tex_BottomLeft->mainTexture->name, "Icon_Tier_" + std::to_string(id));
    }
    // The tower's row has no picture.
    EXPECT_FALSE(o->GetUIListItem(UC::Tower)->tex_BottomLeft->gameObject()->activeSelf());
    UI::neighbours().loadTexture = nullptr;
    ArenaDataBase::ResetInstanceForTests();
}

TEST_F(OutsideTest, RowsEnterTheirContentOrShowTheirLock) {
    LockAfterStage3();
    UIOutside* o = Reply(1, 0);
    ASSERT_TRUE(o);
    // An open row enters through the content navigation: the daily dungeon asks for its run.
    manager->savedEmits.clear();
    ASSERT_TRUE(UIDriver::Click(o->gameObject(), "sv/Row_DailyDungeon/obj_Active/btn_Enter"));
    EXPECT_EQ(Emits(), (std::vector<std::string>{R"(dailyBattle:infoRe {"userId":700001})"}));
    // A locked row shows its lock and enters nothing.
    ASSERT_TRUE(UIDriver::Click(o->gameObject(), "sv/Row_WeeklyDungeon/obj_Lock/btn_Enter"));
    EXPECT_FALSE(LogContains("GoContents(WeeklyDungeon)"));
    EXPECT_TRUE(UIContentsLock::GetActive());
}

TEST_F(OutsideTest, TheCollectionRedDotFollowsTheCountOnResetAndStaysOnARefill) {
    UIOutside* o = Reply(1, 2);
    auto* row = o->GetUIListItem(UC::Collection);
    EXPECT_TRUE(row->obj_Reddot->activeSelf());
    EXPECT_EQ(Summary(o, UC::Collection), "2 to collect");
    // A refill with no collections leaves the dot that is shown.
    o->Initialize(*t->ContentsInfo);
    EXPECT_TRUE(row->obj_Reddot->activeSelf());
    o->ResetData(UC::Collection, 0, 0, 0);
    EXPECT_FALSE(row->obj_Reddot->activeSelf());
}

// The rows' dots are the badge model's marks of the list while it is open; a list that is gone
// leaves the model no mark to draw.
TEST_F(OutsideTest, TheBadgeModelDrawsTheRowsDotsUntilTheListIsGone) {
    using Notify::NotiShowCondition;
    NotifyManager::InitailizeNotify();
    NotifyManager::Current().AddNotiShowCondition(NotiShowCondition::Contents_Open, 0, 0);  // the tower's
    UIOutside* o = Reply(1, 0);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->GetUIListItem(UC::Tower)->obj_Reddot->activeSelf());
    EXPECT_FALSE(o->GetUIListItem(UC::DailyDungeon)->obj_Reddot->activeSelf());
    NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::Tower_Open, 0);
    EXPECT_FALSE(o->GetUIListItem(UC::Tower)->obj_Reddot->activeSelf());

    UIOutside::SetActive(false);
    Frame();
    NotifyManager::Current().AddNotiShowCondition(NotiShowCondition::Contents_Open, 0, 0);
    EXPECT_TRUE(NotifyManager::Current().GetInfo(Notify::NotiPosition::OutSide_Tower, 0)->IsShow());
    NotifyManager::InitailizeNotify();
}

// A collection count handed to the list reaches the lobby's PvE button as well.
TEST_F(OutsideTest, TheCollectionCountLightsTheLobbysPveButton) {
    UIHud_Lobby::SetUpLobbyScene();
    Frame();
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    ASSERT_TRUE(hud);
    UIOutside* o = Reply(1, 0);
    ASSERT_TRUE(o);
    EXPECT_FALSE(hud->OutDoorReddot->activeSelf());
    t->CollectionClearCount = 1;
    o->ResetData(UC::Collection, 1, 0, 0);
    EXPECT_TRUE(hud->OutDoorReddot->activeSelf());
    engine::Object::Destroy(CFunc::Scene.UIHUD.get());
}

TEST_F(OutsideTest, TheHelpPopupTakesTheTableKeysOrKeepsTheGivenOnes) {
    UIOutsideInfoPopup::Open(UC::ChStory);
    Frame();
    ASSERT_TRUE(UIOutsideInfoPopup::GetActive());
    EXPECT_EQ(UIOutsideInfoPopup::GetInst()->uTitle->text(), "Txt_Info_Character_Title");
    UIOutsideInfoPopup::SetActive(false);
    Frame();
    UIOutsideInfoPopup::Open(UC::NoContents, "Txt_Title_World_Raid", "Txt_Info_World_Raid");
    Frame();
    EXPECT_EQ(UIOutsideInfoPopup::GetInst()->uTitle->text(), "Txt_Title_World_Raid");
    EXPECT_EQ(UIOutsideInfoPopup::GetInst()->uDesc->text(), "Txt_Info_World_Raid");
}

TEST_F(OutsideTest, TheDungeonTilesShowTheirLocksAndEnter) {
    // The knights bond needs two units above Hero rarity.
    UserContentsOpenData r;
    r.Contents = UC::KnightsBond;
    r.StageID = 0;
    r.Param = 2;
    UserDataBase::I().ReplaceRowsForTests({r});
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(category) + "/" + std::string(name);
        return texture;
    };
    UIDungeon::SetActive(true);
    Frame();
    UI::neighbours().loadTexture = nullptr;
    UIDungeon* d = UIDungeon::GetInst();
    ASSERT_TRUE(d);
    // A tile shows its content's picture; a placeholder has none of its own.
    const auto picture = [&](UC c) {
        auto* tex = d->GetUIListItem(c)->tex_Icon1->GetComponent<engine::ui::UITexture>();
        return tex && tex->mainTexture ? tex->mainTexture->name : std::string();
    };
    EXPECT_EQ(picture(UC::Tower), "image/TowerDungeon");
    EXPECT_EQ(picture(UC::NoContents), "");
    // The tower floor before the tower screen ever stored one.
    EXPECT_EQ(UIDriver::LabelText(d->gameObject(), "obj_TowerInfo/label_TowerInfo"), "1F");
    // No owned unit above Hero rarity: the knights bond stays locked although its content is open.
    EXPECT_TRUE(d->GetUIListItem(UC::KnightsBond)->IsLock());
    // A placeholder tile shows the coming-soon toast, open or locked.
    UIListItem_Dailydungeon* soon = d->GetUIListItem(UC::NoContents);
    ASSERT_TRUE(soon);
    soon->OnClick_Enter();
    EXPECT_EQ(Toast(), "Txt_Common_Coming_Soon");
    // A locked tile's backdrop and picture are greyed and its title dimmed; opened, they clear.
    const auto tint = [](const OutsideGo& go) { return go->GetComponent<engine::ui::UIWidget>()->color().r; };
    soon->SetLock(false);
    EXPECT_FLOAT_EQ(tint(soon->tex_bg), 1.0f);
    soon->SetLock(true);
    EXPECT_FLOAT_EQ(tint(soon->tex_bg), 0.5f);
    EXPECT_FLOAT_EQ(tint(soon->tex_Icon1), 0.5f);
    EXPECT_FLOAT_EQ(tint(soon->label_Title), 137.0f / 255.0f);
    soon->OnClick_Enter();
    EXPECT_EQ(Toast(), "Txt_Common_Coming_Soon");
    ASSERT_TRUE(UIDriver::Click(d->gameObject(), "Tile_Tower/btn_Enter"));
    const auto sent = Emits();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().rfind("towerBattle:info ", 0), 0u);
}

// The knights bond counts owned units above Hero rarity against its Param; its lock tells that
// number, not a stage.
TEST_F(OutsideTest, TheKnightsBondTileCountsOwnedLegendsAndItsLockTellsHowMany) {
    Texts({{"Txt_KB_Open", "Own {0} legends"}});
    UserContentsOpenData r;
    r.Contents = UC::KnightsBond;
    r.StageID = 0;
    r.Param = 2;
    r.OpenDesc = "Txt_KB_Open";
    UserDataBase::I().ReplaceRowsForTests({r});
    for (const auto& u : t->Units) u->IsHave = true;  // one of them (1002) is a Legend
    UIDungeon::SetActive(true);
    Frame();
    UIListItem_Dailydungeon* bond = UIDungeon::GetInst()->GetUIListItem(UC::KnightsBond);
    ASSERT_TRUE(bond);
    EXPECT_TRUE(bond->IsLock());
    bond->OnClick_Enter();
    Frame();
    ASSERT_TRUE(UIContentsLock::GetActive());
    EXPECT_EQ(UIContentsLock::GetInst()->label_OpenDesc->text(), "Own 2 legends");
    UIContentsLock::SetActive(false);
    r.Param = 1;
    UserDataBase::I().ReplaceRowsForTests({r});
    bond->Initialize();
    EXPECT_FALSE(bond->IsLock());
    bond->OnClick_Enter();
    EXPECT_EQ(Emits().back(), "unitLink:info {}");
}

TEST_F(OutsideTest, TheNewStoryBadgeTakesOnlyTheUnitsNormalStory) {
    BattleDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"characterStory": [
        {"id": 1, "type": 1, "normalModeGroupId": 0, "challengeModeGroupId": 0, "unitCondition": 1001,
         "smallBanner": "", "bigBanner": "", "targetUnit": 1001, "storyTitle": "", "unitelevate": 0,
         "strTime": "2020-01-01 00:00:00", "endTime": "2099-01-01 00:00:00"},
        {"id": 2, "type": 0, "normalModeGroupId": 0, "challengeModeGroupId": 0, "unitCondition": 1002,
         "smallBanner": "", "bigBanner": "", "targetUnit": 1002, "storyTitle": "", "unitelevate": 0}]})"));
    t->NewCharacterStoryInfos = std::make_shared<qoDB::UserNewCharacterStoryInfos>();
    t->NewCharacterStoryInfos->AddNew(1, 1001);  // an event story of unit 1001
    t->NewCharacterStoryInfos->AddNew(2, 1002);
    engine::GameObject* go = engine::GameObject::Create("badge");
    auto* badge = go->AddComponent<Notice_NewUnitStoryComponent>();
    badge->SetOn(1001);
    EXPECT_FALSE(go->activeSelf());  // the unit's only pending story is an event
    badge->SetOn(1002);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(badge->_unitId, 1002);
    // Without a unit: the first pending story in progress, of any type.
    badge->SetOn();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(badge->_unitId, 1001);
    t->NewCharacterStoryInfos->DeleteStory(2);
    badge->SetOn(1002);
    EXPECT_FALSE(go->activeSelf());
    engine::Object::DestroyImmediate(go);
    BattleDataBase::ResetInstanceForTests();
}

// The character-story row carries the new-story badge: on when the list opens with a story
// pending, off once the story is read and the marks are refreshed.
TEST_F(OutsideTest, TheCharacterStoryRowsBadgeFollowsThePendingStories) {
    BattleDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"characterStory": [
        {"id": 2, "type": 0, "normalModeGroupId": 0, "challengeModeGroupId": 0, "unitCondition": 1002,
         "smallBanner": "", "bigBanner": "", "targetUnit": 1002, "storyTitle": "", "unitelevate": 0}]})"));
    t->NewCharacterStoryInfos = std::make_shared<qoDB::UserNewCharacterStoryInfos>();
    t->NewCharacterStoryInfos->AddNew(2, 1002);
    UIOutside* o = Reply(1, 0);
    ASSERT_TRUE(o);
    Notice_NewUnitStoryComponent* badge = o->GetUIListItem(UC::ChStory)->Notice_NewUnitStory.get();
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    EXPECT_EQ(badge->_unitId, 1002);
    EXPECT_FALSE(o->GetUIListItem(UC::DailyDungeon)->Notice_NewUnitStory) << "only the story rows carry one";
    t->NewCharacterStoryInfos->DeleteStory(2);
    qoDB::StateLinks::hooks().setChNewNotice();
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    t->NewCharacterStoryInfos->AddNew(2, 1002);
    o->ResetData(UC::ChStory, 3, 0, 0);
    EXPECT_TRUE(badge->gameObject()->activeSelf()) << "a refreshed row switches its badge on again";
    BattleDataBase::ResetInstanceForTests();
}

// The console's "m" brings a content's row to the middle of the open list; the first three
// rows are in view already, and a content the list does not know fails as the console's error.
TEST_F(OutsideTest, TheConsoleMoveCommandCentresALaterRow) {
    Shell::ResetForTests();
    auto run = [](const std::string& line) {
        Shell::Instance().Run(line);
        Shell::Instance().Update();
    };
    run("m Tower");
    EXPECT_TRUE(Logged(engine::LogType::Exception, "the adventure content list is not open"));

    UIOutside* o = Reply(1, 0);
    ASSERT_TRUE(o);
    engine::Transform* list = UIDriver::Find(o->gameObject(), "sv")->transform();
    const float start = list->localPosition().x;
    run("m DailyDungeon");  // the second row
    EXPECT_FLOAT_EQ(list->localPosition().x, start);
    run("m Tower");
    EXPECT_FLOAT_EQ(list->localPosition().x, -o->GetUIListItem(UC::Tower)->transform()->localPosition().x);
    run("m NoSuchContent");
    EXPECT_TRUE(Logged(engine::LogType::Exception, "no content is named NoSuchContent"));
}

}  // namespace

}  // namespace outside_test
