// The emoticon picker, the PvP stat banner and the boss entrance banners.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "base/SocketJSONObject.h"
#include "battle/hud/UIBattleCutScene.h"
#include "battle/hud/UIEmoticonSelectPopup.h"
#include "battle/hud/UIListItem_Emoticon_Emotion.h"
#include "battle/hud/UIPVPStat.h"
#include "battle/hud/UIRaid_Enter_Direction.h"
#include "engine/ui/UIButton.h"
#include "screens/lobby/CommunityRows.h"
#include "ui/widgets/UnitIconWidgets.h"

namespace hud_test {
namespace {

// Needs no engine fixture because the name is worked out from the index alone. Indexes 0 and 1
// share the plain name; from 2 on, "_0" and the index are appended without padding to a width, so
// 12 gives "_012" and not "_12".
TEST(BossEntrance, TemplateNameByBossIndex) {
    const std::pair<int32_t, const char*> cases[] = {{0, "UIRaid_Enter_Direction"},
                                                     {1, "UIRaid_Enter_Direction"},
                                                     {2, "UIRaid_Enter_Direction_02"},
                                                     {12, "UIRaid_Enter_Direction_012"}};
    for (const auto& [index, name] : cases) EXPECT_EQ(UIRaid_Enter_Direction::TemplateName(index), name) << index;
}

TEST_F(HudTest, BossEntranceOpensAndClosesAsAScreen) {
    ASSERT_NE(UIRaid_Enter_Direction::On(1), nullptr);
    EXPECT_TRUE(UIRaid_Enter_Direction::GetActive());
    UIRaid_Enter_Direction::SetActive(false);
    // A frame is run after closing before the screen is asked whether it is still active.
    Frame();
    EXPECT_FALSE(UIRaid_Enter_Direction::GetActive());
    // Callers have to expect null here, since an index can be well formed and still have no
    // banner.
    EXPECT_EQ(UIRaid_Enter_Direction::On(3), nullptr) << "no such boss banner: logged, nothing made";
}

TEST_F(HudTest, EmoticonPickerListsTheTableAndClosesOnAChoice) {
    // The table has to be filled before the picker opens, because the picker builds its rows from
    // it. Type 0 rows are words and type 1 rows are pictures, so ids 1 and 3 go to the text grid
    // and id 2 to the emoticon grid. The seq value 1 occurs in both types, so it does not identify
    // a row by itself.
    EmoticonDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"emoticon":[{"id":1,"seq":1,"type":0,"time":3,"coolTime":5,"text":"Txt_Emo_1","image":"","aniName":""},)"
        R"({"id":2,"seq":1,"type":1,"time":2,"coolTime":5,"text":"","image":"emo","aniName":"smile"},)"
        R"({"id":3,"seq":2,"type":0,"time":2,"coolTime":5,"text":"Txt_Emo_2","image":"","aniName":""}]})"));
    UIEmoticonSelectPopup::SetActive(true);
    UIEmoticonSelectPopup* picker = UIEmoticonSelectPopup::GetInst();
    ASSERT_NE(picker, nullptr);
    // The words as word rows in table order, the picture as a picture row.
    ASSERT_EQ(picker->grid_Text->transform()->childCount(), 2);
    std::vector<int32_t> wordSeqs;
    for (int32_t i = 0; i < 2; ++i) {
        auto* word = picker->grid_Text->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_Emoticon_Word>();
        ASSERT_NE(word, nullptr);
        wordSeqs.push_back(word->emoticonData.seq);
    }
    EXPECT_EQ(wordSeqs, (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(picker->grid_Emoticon->transform()->childCount(), 1);
    const auto* picture = picker->grid_Emoticon->transform()->GetChild(0)->gameObject()
                              ->GetComponent<BattleClient::UIListItem_Emoticon_Emotion>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Data().aniName, "smile");
    Frame();
    ClearLogs();
    // The second word's button, as a finger presses it.
    engine::Transform* button = picker->grid_Text->transform()->GetChild(1)->Find("btn_Word");
    ASSERT_NE(button, nullptr);
    for (auto& d : button->gameObject()->GetComponent<engine::ui::UIButton>()->onClick) d.Execute();
    // Checked without running a frame: the instance is gone as soon as the click has been handled.
    EXPECT_EQ(UIEmoticonSelectPopup::GetInst(), nullptr) << "the picker closes either way";
    // The table is a singleton, so without this reset its three rows would still be there for
    // later tests.
    EmoticonDataBase::ResetInstanceForTests();
}

TEST_F(HudTest, PvpStatBannerHoldsTheStartForItsTime) {
    engine::GameObject* hud = engine::GameObject::Create("HUD_Stat");
    UIPVPStat* banner = UIPVPStat::BuildInto(*hud);
    // Hidden first, so that the banner being active afterwards is the work of Play.
    banner->gameObject()->SetActive(false);
    engine::Coroutine run = banner->Play();
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    // 120 frames are 2.4 s and the routine is still running; ten more make 2.6 s and it has
    // finished. Whoever waits on the coroutine is held for that time, although the banner itself
    // is not hidden at the end.
    RunFrames(120, 0.02);
    EXPECT_FALSE(run.done());
    RunFrames(10, 0.02);
    EXPECT_TRUE(run.done());
    EXPECT_TRUE(banner->gameObject()->activeSelf()) << "the banner stays shown";
}

TEST_F(HudTest, CardCutInSlidesInOnTheSideOfItsTeam) {
    UIBattleCutScene::SetActive(true);
    UIBattleCutScene* panel = UIBattleCutScene::GetInst();
    ASSERT_NE(panel, nullptr);
    BattleCommon::SkillCommonData skill;
    // The skill holds its data through a shared pointer. The id 4242 is there to be recognised in
    // the cut-in later.
    auto data = std::make_shared<BattleCommon::SkillData>();
    data->ID = 4242;
    skill.skillData = data;

    // Cleared so that the log count below covers this one call.
    ClearLogs();
    // The last argument says whether the skill has its description. When it is false the call
    // returns before adding a child or writing its log line.
    panel->UserSkill_Start(skill, BattleCommon::TeamIndex::First, false);
    EXPECT_EQ(panel->L->transform()->childCount(), 0) << "without its description nothing is played";
    EXPECT_EQ(CountLogs(engine::LogType::Log, "UserSkill_Start"), 0);

    panel->UserSkill_Start(skill, BattleCommon::TeamIndex::First, true);  // no battle: the first team is mine
    EXPECT_EQ(panel->L->transform()->childCount(), 1);
    ASSERT_NE(panel->cutScene.get(), nullptr);
    EXPECT_EQ(panel->cutScene->skillID, 4242);
    // My card without a table row is a Normal card: only that rarity frame shows.
    auto shownFrames = [&] {
        std::string shown;
        for (engine::GameObject* frame : UnitIconWidgets::RarityObjsOf(panel->cutScene->r))
            if (frame->activeSelf()) shown += frame->name() + " ";
        return shown;
    };
    EXPECT_EQ(shownFrames(), "Rarity_Normal ");
    panel->DestroyChild();
    // The child count is read after a frame, which gives the removal time to complete.
    Frame();
    EXPECT_EQ(panel->L->transform()->childCount(), 0);
    panel->DestroyChild();  // none left: nothing happens

    // The AI's card without a monster row: shown on the right, the frame as the template had it.
    panel->UserSkill_Start(skill, BattleCommon::TeamIndex::Second, true);
    EXPECT_EQ(panel->R->transform()->childCount(), 1);
    // An unknown grade is None rather than Normal, and None matches no frame, so all of them end
    // up hidden.
    EXPECT_EQ(panel->cutScene->rarity, EUtil::Rarity::None);
    EXPECT_EQ(shownFrames(), "") << "no grade: every frame hidden";

    // A replay counts as having a player opponent, just as live PvP does; story mode does not.
    EXPECT_TRUE(UIBattleCutScene::OpponentIsPlayer(GameMode::Replay));
    EXPECT_TRUE(UIBattleCutScene::OpponentIsPlayer(GameMode::RealTimePvP));
    EXPECT_FALSE(UIBattleCutScene::OpponentIsPlayer(GameMode::StoryPvE));
    UIBattleCutScene::SetActive(false);
    EXPECT_EQ(UIBattleCutScene::GetInst(), nullptr);
}

}  // namespace
}  // namespace hud_test
