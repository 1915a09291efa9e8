// The emoticon picker, the PvP stat banner and the boss entrance banners.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "base/SocketJSONObject.h"
#include "battle/hud/UIEmoticonSelectPopup.h"
#include "battle/hud/UIPVPStat.h"
#include "battle/hud/UIRaid_Enter_Direction.h"

namespace hud_test {
namespace {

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
    Frame();
    EXPECT_FALSE(UIRaid_Enter_Direction::GetActive());
    EXPECT_EQ(UIRaid_Enter_Direction::On(3), nullptr) << "no such boss banner: logged, nothing made";
}

TEST_F(HudTest, EmoticonPickerListsTheTableAndClosesOnAChoice) {
    EmoticonDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"emoticon":[{"id":1,"seq":1,"type":0,"time":3,"coolTime":5,"text":"Txt_Emo_1","image":"","aniName":""},)"
        R"({"id":2,"seq":1,"type":1,"time":2,"coolTime":5,"text":"","image":"emo","aniName":"smile"},)"
        R"({"id":3,"seq":2,"type":0,"time":2,"coolTime":5,"text":"Txt_Emo_2","image":"","aniName":""}]})"));
    UIEmoticonSelectPopup::SetActive(true);
    UIEmoticonSelectPopup* picker = UIEmoticonSelectPopup::GetInst();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->grid_Text->transform()->childCount(), 2);
    EXPECT_EQ(picker->grid_Emoticon->transform()->childCount(), 1);
    Frame();
    ClearLogs();
    picker->grid_Text->transform()->GetChild(1)->gameObject()->GetComponent<UIEmoticonPickRow>()->OnClick();
    EXPECT_EQ(UIEmoticonSelectPopup::GetInst(), nullptr) << "the picker closes either way";
    EmoticonDataBase::ResetInstanceForTests();
}

TEST_F(HudTest, PvpStatBannerHoldsTheStartForItsTime) {
    engine::GameObject* hud = engine::GameObject::Create("HUD_Stat");
    UIPVPStat* banner = UIPVPStat::BuildInto(*hud);
    banner->gameObject()->SetActive(false);
    engine::Coroutine run = banner->Play();
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    RunFrames(120, 0.02);
    EXPECT_FALSE(run.done());
    RunFrames(10, 0.02);
    EXPECT_TRUE(run.done());
    EXPECT_TRUE(banner->gameObject()->activeSelf()) << "the banner stays shown";
}

}  // namespace
}  // namespace hud_test
