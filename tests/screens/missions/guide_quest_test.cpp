// The guide quest popup: the day and category it opens on, the locks, the day's row order, the
// claimable list, the day-complete row readied by the completion pass, the final reward's pieces
// and button, and the final-reward step a reward's result popup ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../lobby/LobbyTestSupport.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TargetChecks.h"
#include "tutorial/TutorialFunc.h"
#include "ui/framework/UI.h"

#include <set>
#include "data/ItemTables.h"
#include "data/MissionDataBase.h"
#include "data/qoLocalization.h"
#include "screens/missions/UI7Days_RewardPopup.h"
#include "state/ContentTables.h"
#include "state/LobbyEvents.h"
#include "state/NotifyManager.h"
#include "state/PassAttendanceRecords.h"
#include "ui/widgets/UIListItem_Item.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"

namespace guide_quest_test {

namespace {

using MT = EUtil::MissionType;
using MP = EUtil::MissionProcessType;

std::shared_ptr<qoDB::MissionData> Record(int32_t group, int32_t count, MP state) {
    auto m = std::make_shared<qoDB::MissionData>();
    m->groupId = group;
    m->missionCount = count;
    m->receiveReward = state;
    return m;
}

std::string Row(int type, int day, int category, int group) {
    return R"({"type":)" + std::to_string(type) + R"(,"uiCategory":0,"dayCategory":)" + std::to_string(day) +
           R"(,"guideCategory":)" + std::to_string(category) + R"(,"missionGroupid":)" + std::to_string(group) +
           R"(,"contents":1,"eventId":0,"startDate":"","endDate":"","targetUi":"","targetValue":"")" +
           // A day-complete row names the count its record takes when the client readies it.
           (type == 5 ? R"(,"missionCount":1})" : "}");
}
std::string GroupStep(int group, int count) {
    return R"({"groupid":)" + std::to_string(group) + R"(,"id":1,"category":7,"seq":0,"param":"0","count":)" +
           std::to_string(count) + R"(,"rewardGroupId":8001,"titleId":"MG_T","descId":"MG_D"})";
}

class GuideQuestTest : public LobbyTest {
protected:
    // Day 1: guide missions 11, 12, 13 and the day-complete 1001; day 2: 21 and 1002; the other
    // days of category 1 only their day-complete rows (1003..1007); category 1's final 1100.
    void SetUp() override {
        LobbyTest::SetUp();
        std::string missions = Row(4, 1, 1, 11) + "," + Row(4, 1, 1, 12) + "," + Row(4, 1, 1, 13) + "," + Row(4, 2, 1, 21) +
                               "," + Row(4, 9, 2, 91) + "," + Row(5, -1, 1, 1100);
        std::string steps = GroupStep(11, 2) + "," + GroupStep(12, 1) + "," + GroupStep(13, 5) + "," + GroupStep(21, 1) + "," + GroupStep(91, 1) + "," +
                            GroupStep(1100, 1);
        for (int d = 1; d <= 7; ++d) {
            missions += "," + Row(5, d, 1, 1000 + d);
            steps += "," + GroupStep(1000 + d, 1);
        }
        savedHooks = qoDB::ContentTables::hooks();
        MissionDataBase::ResetInstanceForTests();
        MissionDataBase::Register();  // the completion pass reads the table through the state's hooks
        MissionDataBase::I().InitDataTable(
            SocketJSONObject::Create(R"({"mission":[)" + missions + R"(],"missionGroup":[)" + steps + "]}"));
        t->GuideMissionDays = 2;
        t->GuideMissionCategory = 1;
    }
    void TearDown() override {
        if (UI7Days_RewardPopup* p = UI7Days_RewardPopup::GetInst()) engine::Object::DestroyImmediate(p->gameObject());
        MissionDataBase::ResetInstanceForTests();
        qoDB::ContentTables::hooks() = savedHooks;
        LobbyTest::TearDown();
    }
    qoDB::ContentTables::Hooks savedHooks;
    UI7Days_RewardPopup* Open() {
        UI7Days_RewardPopup::Open();
        Frame();
        return UI7Days_RewardPopup::GetInst();
    }
    static std::vector<int32_t> Groups(const std::vector<std::shared_ptr<MissionData>>& rows) {
        std::vector<int32_t> g;
        for (const auto& r : rows) g.push_back(r->missionGroupid);
        return g;
    }
};

TEST_F(GuideQuestTest, TheFirstDayAndCategoryComeFromTheBannerElseTheDaysUnlocked) {
    const struct {
        int32_t days, bannerDay, bannerCategory, day, category;
    } cases[] = {
        {9, -1, -1, 9, 2},   // no banner: the days unlocked, category (9 - 1) / 7 + 1
        {7, -1, -1, 7, 1},   // the last day of a category stays in it
        {8, -1, -1, 8, 2},
        {12, 3, 1, 3, 1},    // the banner's mission wins
        {0, -1, -1, 1, 1},   // nothing unlocked yet: the first day
        {40, -1, -1, 21, 3}, // past the guide: its last day
    };
    for (const auto& c : cases) {
        const auto pick = UI7Days_RewardPopup::StartPick(c.days, c.bannerDay, c.bannerCategory);
        EXPECT_EQ(pick.day, c.day) << c.days << "/" << c.bannerDay;
        EXPECT_EQ(pick.category, c.category) << c.days << "/" << c.bannerDay;
    }
}

TEST_F(GuideQuestTest, DayNineShowsCategoryTwoOnItsSecondToggleWithTheLaterDaysAndCategoryThreeLocked) {
    t->GuideMissionDays = 9;
    t->GuideMissionCategory = 2;
    UI7Days_RewardPopup* p = Open();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->curGuideCategory, 2);
    EXPECT_EQ(p->currentSelectDay, 9);
    for (int32_t j = 0; j < UI7Days_RewardPopup::kDays; ++j) {
        EXPECT_EQ(p->toggles_Days[j].obj_On->activeSelf(), j == 1) << j;
        EXPECT_EQ(p->toggles_Days[j].obj_DayLock->activeSelf(), j >= 2) << j;  // days 10 to 14
    }
    EXPECT_FALSE(p->toggleCategory[1].obj_Lock->activeSelf());
    EXPECT_TRUE(p->toggleCategory[2].obj_Lock->activeSelf());
    EXPECT_FALSE(p->obj_DayMissionLock->activeSelf());
    p->OnClick_Toggle(4);  // day 12, not unlocked: the list's lock
    EXPECT_EQ(p->currentSelectDay, 12);
    EXPECT_TRUE(p->obj_DayMissionLock->activeSelf());
}

TEST_F(GuideQuestTest, TheDayListsItsCompletionFirstThenClaimableThenOthersThenCollected) {
    // 11 collected, 12 in progress, 13 claimable; group 21 of day 2 is claimable too.
    t->GuideMission = {Record(11, 2, MP::received), Record(12, 0, MP::process), Record(13, 5, MP::complete),
                       Record(21, 1, MP::complete)};
    EXPECT_EQ(Groups(UI7Days_RewardPopup::DayRows(*t, 1)), (std::vector<int32_t>{1001, 13, 12, 11}));
    // Claimable at once over the days unlocked, in table order; a record whose count is below the
    // target is not, whatever its state.
    EXPECT_EQ(UI7Days_RewardPopup::ClaimableGroups(*t), (std::vector<int32_t>{13, 21}));
    t->GuideMission[2]->missionCount = 4;
    EXPECT_EQ(UI7Days_RewardPopup::ClaimableGroups(*t), (std::vector<int32_t>{21}));
    t->GuideMissionDays = 1;
    EXPECT_TRUE(UI7Days_RewardPopup::ClaimableGroups(*t).empty());
}

TEST_F(GuideQuestTest, ADayWhoseMissionsAreAllCollectedReadiesItsCompletionRowAndItsBalloon) {
    t->GuideMission = {Record(11, 2, MP::received), Record(12, 1, MP::received), Record(13, 5, MP::complete)};
    UI7Days_RewardPopup* p = Open();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->currentSelectDay, 2);
    p->OnClick_Toggle(0);
    ASSERT_EQ(p->Rows().size(), 4u);
    EXPECT_STREQ(p->Rows()[0]->ShownState(), "ongoing");  // 13 still to collect
    EXPECT_EQ(p->Rows()[0]->label_SliderText->text(), "(2/3)");
    EXPECT_STREQ(p->Rows()[1]->ShownState(), "receive");
    EXPECT_TRUE(p->btn_Receive->activeSelf());

    t->UpdateGuideMissionReceive(13);  // the reply's completion pass
    p->ReInitialize(true);
    EXPECT_STREQ(p->Rows()[0]->ShownState(), "receive");
    EXPECT_EQ(p->Rows()[0]->label_SliderText->text(), "(3/3)");
    EXPECT_FALSE(p->btn_Receive->activeSelf());  // the day row is not in the claim-all list
    EXPECT_TRUE(p->btn_Receive_Dis->activeSelf());
    EXPECT_FALSE(p->DayRewardItems[0].obj_Get->activeSelf());
    t->UpdateGuideMissionReceive(1001);
    p->ReInitialize(true);
    EXPECT_STREQ(p->Rows()[0]->ShownState(), "complete");
}

// A row's title is worded as every mission list words it: a counting category's text takes the
// count first and the parameter second. The completion pass gives a readied day the count its
// table row names. Once the whole guide is done every day's bar is full, a day without guide
// missions too; a day the balloon table leaves out shows no balloon.
TEST_F(GuideQuestTest, TitlesCountsAndBarsOfTheRows) {
    LocalDataBase::I().LocalDataTable(
        SocketJSONObject::Create(R"([{"id":"MG_T","korean":"Win {0} times, stage {1}",)"
                                 R"("english":"Win {0} times, stage {1}","japanese":"","ch_cn":"","ch_tw":""}])"),
        true, "TextCommon");
    qoLocalization::InitLanguageSet();
    qoLocalization::ChangeLanguageSet(engine::SystemLanguage::English);
    struct Reset {
        ~Reset() {
            LocalDataBase::ResetInstanceForTests();
            TextStore::ResetForTests();
        }
    } reset;
    t->GuideMission = {Record(11, 2, MP::received), Record(12, 1, MP::received), Record(13, 5, MP::received)};
    UI7Days_RewardPopup* p = Open();
    ASSERT_TRUE(p);
    p->OnClick_Toggle(0);
    ASSERT_EQ(p->Rows().size(), 4u);
    EXPECT_EQ(p->Rows()[1]->label_Title->text(), "Win 2 times, stage 0");
    const auto readied = t->FindMission(MT::GuideQuestDayComplete, 1001);
    ASSERT_TRUE(readied);
    EXPECT_EQ(readied->receiveReward, MP::complete);
    EXPECT_EQ(readied->missionCount, 1) << "the day-complete row's own count";

    t->IsAllGuideMissionComplete = true;
    p->OnClick_Toggle(2);  // day 3: no guide missions
    ASSERT_FALSE(p->Rows().empty());
    UIList_GuideMission* day = p->Rows()[0].get();
    EXPECT_STREQ(day->ShownState(), "complete");
    EXPECT_EQ(day->label_SliderText->text(), "");
    EXPECT_FLOAT_EQ(day->slider_Progress->fillAmount(), 1.0f);

    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"rewardPreview":[{"rewardGroupId":8001,"itemType":1,"itemId":1,"freeAmount":300,"paidAmount":0}],)"
        R"("rewardPreviewItem":[]})"));
    std::erase_if(p->DayBalloonRewardInfos, [](const auto& e) { return e.day == 2; });
    p->ReInitialize(false);
    EXPECT_TRUE(p->DayRewardItems[0].obj_Balloon->activeSelf());
    EXPECT_FALSE(p->DayRewardItems[1].obj_Balloon->activeSelf()) << "day 2 has no balloon entry";
    ItemDataBase::ResetInstanceForTests();
}

TEST_F(GuideQuestTest, SevenCollectedDaysShowTheFinalButtonAndOnlyNewlyLitPiecesPlayTheirEffects) {
    for (int g : {11, 12, 13, 21}) t->GuideMission.push_back(Record(g, 5, MP::received));
    for (int d = 1; d <= 6; ++d) t->GuideMission.push_back(Record(1000 + d, 1, MP::received));
    t->GuideMission.push_back(Record(1007, 1, MP::complete));
    UI7Days_RewardPopup* p = Open();
    ASSERT_TRUE(p);
    EXPECT_EQ(UI7Days_RewardPopup::CountFinal(*t, 1).lit, 7);
    EXPECT_EQ(UI7Days_RewardPopup::CountFinal(*t, 1).collected, 6);
    EXPECT_FALSE(p->btn_FinalReward->activeSelf());
    for (const auto& piece : p->FinalRewards) EXPECT_FALSE(piece.obj_FinalRewardEffects->activeSelf());

    // The seventh day collected: the final mission readied, its button shown; pieces lit already
    // play nothing. Hide one piece to stand for a piece the reward newly lit.
    t->UpdateGuideMissionReceive(1007);
    p->FinalRewards[6].obj_FinalReward->SetActive(false);
    auto step = std::make_shared<UI7DayFinalEvent>();
    step->End();  // the result popup closed
    EXPECT_TRUE(p->btn_FinalReward->activeSelf());
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(p->FinalRewards[k].obj_FinalRewardEffects->activeSelf()) << k;
    EXPECT_TRUE(p->FinalRewards[6].obj_FinalRewardEffects->activeSelf());
    EXPECT_TRUE(p->FinalRewards[6].obj_FinalRewardEffects2->activeSelf());

    t->UpdateGuideMissionReceive(1100);
    p->SetFinalDayReward(true);
    EXPECT_FALSE(p->btn_FinalReward->activeSelf());
}

TEST_F(GuideQuestTest, TheFinalRewardStepEndingLeavesTheGuideStepPlaying) {
    auto guide = std::make_shared<GuideQuestEvent>();
    auto after = Step(CustomEventType::Custom, "after");
    Queue(guide);
    Queue(after);
    events->StartEvent(false, CustomEventActiveSceneType::Lobby);
    ASSERT_TRUE(UI7Days_RewardPopup::GetActive());
    ASSERT_EQ(events->CurrentEvent_(), guide);

    std::make_shared<UI7DayFinalEvent>()->End();  // a reward's result popup closed
    EXPECT_EQ(events->CurrentEvent_(), guide);
    EXPECT_TRUE(journal.empty());

    UI7Days_RewardPopup::GetInst()->OnClick_Exit();
    Frame();
    EXPECT_TRUE(guide->IsEnded());
    EXPECT_EQ(journal, (std::vector<std::string>{"after"}));
}

// A tutorial's arrangement for the guide popup opens its day and category and puts its mission
// right after the day's own row, once; outside a tutorial it is left alone. The final reward's
// picture, shadow and name follow the category; a missing picture keeps the one shown.
TEST_F(GuideQuestTest, ATutorialArrangementAndTheFinalRewardPictures) {
    using Tutorial::TutorialFunc;
    const auto arrangement = Tutorial::TutorialUISetInfo{Tutorial::Tutorial_TargetUI::UIGude_Quest, 12, 1, 1,
                                                         Tutorial::Tutorial_SetUIType::Sort};
    t->GuideMission = {Record(13, 5, MP::complete)};
    TutorialFunc::SetInfo = arrangement;
    EXPECT_EQ(Groups(UI7Days_RewardPopup::DayRows(*t, 1)), (std::vector<int32_t>{1001, 13, 11, 12})) << "no tutorial runs";
    EXPECT_TRUE(TutorialFunc::SetInfo.has_value());
    engine::GameObject* group = engine::GameObject::Create("TutorialGroup");
    Tutorial::TutorialController::Inst()->CurrentTutorialGroup = group->AddComponent<Tutorial::TutorialGroup>();
    std::set<std::string> found{"GuideFinalReward_1", "GuideFinalReward_1_Shadow", "GuideFinalReward_2"};
    UI::neighbours().loadTexture = [&found](std::string_view category, std::string_view name) -> engine::TexturePtr {
        if (category != "image" || !found.count(std::string(name))) return nullptr;
        auto tex = std::make_shared<engine::Texture>();
        tex->name = std::string(name);
        return tex;
    };
    t->GuideMissionDays = 9;
    UI7Days_RewardPopup* p = Open();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->currentSelectDay, 1) << "the arrangement's day, not the days unlocked";
    EXPECT_EQ(p->curGuideCategory, 1);
    EXPECT_EQ(Groups(p->targetMissions), (std::vector<int32_t>{1001, 12, 13, 11}));
    EXPECT_FALSE(TutorialFunc::SetInfo.has_value()) << "served once";
    p->OnClick_Toggle(1);
    p->OnClick_Toggle(0);
    EXPECT_EQ(Groups(p->targetMissions), (std::vector<int32_t>{1001, 13, 11, 12}));
    ASSERT_TRUE(p->FinalRewards[0].tex_FinRewardImage->mainTexture);
    EXPECT_EQ(p->FinalRewards[6].tex_FinRewardImage->mainTexture->name, "GuideFinalReward_1");
    EXPECT_EQ(p->tex_FinalShadowImage->mainTexture->name, "GuideFinalReward_1_Shadow");
    p->SetFinalDayReward(false, 2);
    EXPECT_EQ(p->FinalRewards[0].tex_FinRewardImage->mainTexture->name, "GuideFinalReward_2");
    EXPECT_EQ(p->tex_FinalShadowImage->mainTexture->name, "GuideFinalReward_1_Shadow") << "category 2's shadow is missing";
    UI::neighbours().loadTexture = nullptr;
    Tutorial::TutorialController::Inst()->CurrentTutorialGroup = nullptr;
    engine::Object::DestroyImmediate(group);
    TutorialFunc::SetInfo.reset();
}

// Each row and each day's balloon draws its group's first reward as that item's icon (an
// equipment reward as the equipment); a group that gives nothing shows no icon. The day toggles'
// red dots are the badge model's while the popup is open, and forgotten when it closes.
TEST_F(GuideQuestTest, RowsAndBalloonsDrawTheirRewardAsItemIconsAndTheDaysCarryRedDots) {
    struct Reset {
        ~Reset() { ItemDataBase::ResetInstanceForTests(); }
    } reset;
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"rewardPreview":[{"rewardGroupId":8001,"itemType":1,"itemId":1,"freeAmount":300,"paidAmount":0},)"
        R"({"rewardGroupId":8001,"itemType":2,"itemId":1,"freeAmount":5,"paidAmount":0}],"rewardPreviewItem":[]})"));
    t->GuideMissionDays = 1;
    UI7Days_RewardPopup* p = Open();
    ASSERT_TRUE(p);
    ASSERT_GE(p->Rows().size(), 2u);
    UIList_GuideMission* day = p->Rows()[0].get();
    UIList_GuideMission* mission = p->Rows()[1].get();
    for (UIListItem_Item* icon : {day->obj_Reward_Day.get(), mission->obj_Reward.get()}) {
        ASSERT_TRUE(icon && icon->gameObject()->activeSelf());
        ASSERT_TRUE(icon->Data());
        EXPECT_EQ(icon->Data()->ItemType, EUtil::ItemType::Currency) << "the group's first item";
        EXPECT_EQ(icon->Data()->FreeAmount, 300);
    }
    engine::GameObject* balloon = p->DayRewardItems[0].tr_DayRewardItem.get();
    ASSERT_EQ(balloon->transform()->childCount(), 1);
    p->ReInitialize(false);
    ASSERT_EQ(balloon->transform()->childCount(), 1) << "the old icon gives way to the new one";

    ItemDataBase::ResetInstanceForTests();
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"rewardPreview":[{"rewardGroupId":8001,"itemType":6,"itemId":310001,"freeAmount":1,"paidAmount":0}],)"
        R"("rewardPreviewItem":[]})"));
    p->ReInitialize_Notify();
    mission = p->Rows()[1].get();  // the list was made again above
    ASSERT_TRUE(mission->obj_Reward->Data());
    ASSERT_TRUE(mission->obj_Reward->Data()->EquipmentItem);
    EXPECT_EQ(mission->obj_Reward->Data()->EquipmentItem->EquipmentID, 310001);

    ItemDataBase::ResetInstanceForTests();
    p->ReInitialize(false);
    mission = p->Rows()[1].get();
    EXPECT_FALSE(mission->obj_Reward->gameObject()->activeSelf());
    EXPECT_FALSE(p->DayRewardItems[0].obj_Balloon->activeSelf());

    ASSERT_EQ(p->notifyObjects.Reddots.size(), static_cast<size_t>(UI7Days_RewardPopup::kDays));
    EXPECT_EQ(p->notifyObjects.ShowPosition, Notify::ShowPosition::UIGuideQuest);
    for (int32_t j = 0; j < UI7Days_RewardPopup::kDays; ++j) {
        const NotifyObject* dot = p->notifyObjects.Reddots[j];
        EXPECT_EQ(dot->NotiPosition, Notify::NotiPosition::GuideQuest_Day);
        EXPECT_EQ(dot->NotiValue, j + 1);
        EXPECT_EQ(dot->Reddot->transform()->parent(), p->toggles_Days[j].toggle->transform());
    }
    p->OnClick_Exit();
    Frame();
    NotifyManager::Current().Show(Notify::ShowPosition::UIGuideQuest);  // nothing open: nothing drawn
}

// A tutorial's targets on the open guide: the first row, the second day's toggle (its press opens
// that day), the first day's reward, a mission row's go button, and once the seventh day is
// collected the final reward.
TEST_F(GuideQuestTest, TheTutorialTargetsResolveOnTheOpenGuide) {
    using P = Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    // The days' completion reward (group 8001) shows in each day's balloon.
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"rewardPreview":[{"rewardGroupId":8001,"itemType":1,"itemId":1,"freeAmount":300,"paidAmount":0}],)"
        R"("rewardPreviewItem":[]})"));
    t->GuideMissionDays = 1;
    for (int d = 1; d <= 6; ++d) t->GuideMission.push_back(Record(1000 + d, 1, MP::received));
    t->GuideMission.push_back(Record(1007, 1, MP::complete));
    UI7Days_RewardPopup* p = Open();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->currentSelectDay, 1);
    ASSERT_GE(p->Rows().size(), 2u);
    const std::pair<P, engine::GameObject*> targets[] = {
        {P::UIGuideQuest_FirstQuestName, p->GetFirstListItem()->gameObject()},
        {P::UIGuideQuest_Day2Button, p->toggles_Days[1].toggle.get()},
        {P::UIGuideQuest_FirstDayReward, p->DayRewardItems[0].tr_DayRewardItem.get()},
    };
    for (const auto& [pos, control] : targets) EXPECT_EQ(ExpectShownTarget(pos), control) << static_cast<int32_t>(pos);
    // The day's own row comes first and has no go button; the first mission's row has one.
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UIGuideQuest_MissionGo, 0), nullptr);
    EXPECT_EQ(ExpectShownTarget(P::UIGuideQuest_MissionGo, 1), p->Rows()[1]->btn_MissionGo.get());
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UIGuideQuest_MissionGo, 99), nullptr) << "no such row";
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UIGuideQuest_FinalReward, 0), nullptr) << "days left to collect";
    TutorialFunc::AlarmClickNext(P::UIGuideQuest_Day2Button, 0);
    EXPECT_EQ(p->currentSelectDay, 2);

    t->UpdateGuideMissionReceive(1007);
    t->GuideMission.push_back(Record(1100, 1, MP::complete));  // the category's final, ready
    p->SetFinalDayReward(true);
    EXPECT_EQ(ExpectShownTarget(P::UIGuideQuest_FinalReward), p->btn_FinalReward.get());
    p->OnClick_Exit();
    Frame();
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UIGuideQuest_FirstQuestName, 0), nullptr);
    ItemDataBase::ResetInstanceForTests();
}

}  // namespace

}  // namespace guide_quest_test
