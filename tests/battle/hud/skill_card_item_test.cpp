// The card widgets: clip names and play directions, lock and highlight, drawing depths, and the
// enemy's face-down card.
#include <gtest/gtest.h>

#include <string>

#include "battle/hud/UIListItem_SkillCard_InBattle.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "support/EngineTest.h"

namespace skill_card_item_test {

namespace {

using namespace BattleClient;
using engine::GameObject;

// Gives the cards a parent object to be built under. It is created after the engine's own set-up
// and destroyed before the engine's tear-down, since both steps need the engine running; the cards
// under it go with it.
struct SkillCardItem : EngineTest {
    GameObject* parent = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        parent = GameObject::Create("Hand");
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(parent);
        EngineTest::TearDown();
    }
};

TEST_F(SkillCardItem, ClipNamesByTypeAndTheEnemysVersions) {
    struct Case {
        int32_t type;
        const char* clip;
    };
    // The types are plain numbers cast to the enum, so values on either side of the range, 0 and
    // 10, can be tried as well. Both give an empty name.
    for (const Case c : {Case{1, "Skill_Get_1"}, Case{3, "Skill_Get_3"}, Case{5, "Card_Rotation_Left_Center"},
                         Case{9, "Card_Rotation_RightCenterToRight"}, Case{0, ""}, Case{10, ""}}) {
        const auto type = static_cast<CardAniType>(c.type);
        EXPECT_EQ(UIListItem_SkillCard_InBattle::GetAniTypeToString(type), c.clip) << c.type;
        // The enemy's clip is the same name with a suffix, as in Skill_Get_1_Enemy. An empty name
        // stays empty and does not become a bare suffix.
        EXPECT_EQ(UIListItem_Skill_Back::GetAniTypeToString(type), *c.clip ? std::string(c.clip) + "_Enemy" : "");
    }
}

TEST_F(SkillCardItem, PlaysForwardFromTheStartBackwardFromTheEndAndToggleWhereItStands) {
    UIListItem_SkillCard_InBattle* card = UIListItem_SkillCard_InBattle::Build(*parent);
    ASSERT_NE(card, nullptr);
    engine::Animation& anim = *card->tAnim.get();
    // A scale left over from an earlier animation. SetupPlay has to bring it back to 1, or the
    // card would keep the wrong size under the new clip.
    card->transform()->set_localScale({1.3f, 1.3f, 1.3f});
    card->SetupPlay(CardAniType::FlyCardCenter, 3, CardDirection::Reverse);
    engine::AnimationState* state = anim["Skill_Get_2"];
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(anim.IsPlaying("Skill_Get_2"));
    // Backward play needs both a negative speed and a start at the clip's end; from time 0 it
    // would have nothing left to play.
    EXPECT_LT(state->speed, 0);
    EXPECT_FLOAT_EQ(state->time, state->length());
    EXPECT_EQ(card->CardTotalCnt, 3);
    EXPECT_EQ(card->transform()->localScale().x, 1.0f);
    card->SetupPlay(CardAniType::FlyCardCenter, 3, CardDirection::Toggle);
    EXPECT_EQ(state->speed, 0) << "a toggle play holds the clip";
    // The state still has speed 0 from the toggle, so a forward play must set the speed again as
    // well as rewind the time to 0.
    card->SetupPlay(CardAniType::FlyCardCenter, 3, CardDirection::Forward);
    EXPECT_GT(state->speed, 0) << "and the next play moves it again";
    EXPECT_EQ(state->time, 0);
    // A type without a clip plays nothing but is recorded, and the scale is reset.
    card->transform()->set_localScale({1.3f, 1.3f, 1.3f});
    // Type 12 has no clip. The clip that was running is stopped, so the card does not go on
    // showing an animation that no longer matches its recorded type.
    card->SetupPlay(static_cast<CardAniType>(12), 2, CardDirection::Forward);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(static_cast<int32_t>(card->eAnimNum), 12);
    EXPECT_EQ(card->transform()->localScale().x, 1.0f);
}

TEST_F(SkillCardItem, LockHidesTheHighlightAndDepthsStackAboveTheCard) {
    UIListItem_SkillCard_InBattle* card = UIListItem_SkillCard_InBattle::Build(*parent);
    card->SetCardLock(true);
    EXPECT_TRUE(card->Lock->activeSelf());
    ASSERT_NE(card->CardVisibleEffect.get(), nullptr);
    // Lock and highlight exclude each other: locking hides the highlight and unlocking brings it
    // back.
    EXPECT_FALSE(card->CardVisibleEffect->activeSelf());
    EXPECT_EQ(card->CardVisibleEffect->layer(), 5);
    card->SetCardLock(false);
    EXPECT_FALSE(card->Lock->activeSelf());
    EXPECT_TRUE(card->CardVisibleEffect->activeSelf());
    // The inner panels are placed relative to the card's own depth: 20 gives 20 + 11 = 31, 20 + 12
    // = 32 and 20 + 13 = 33. The lock has the highest depth, so it draws over the rest of the
    // card.
    card->SetDepth(20);
    EXPECT_EQ(card->pPanel->depth(), 20);
    EXPECT_EQ(card->pNoScrollViewPanel->depth(), 31);
    EXPECT_EQ(card->Depth_HighPanel->depth(), 32);
    EXPECT_EQ(card->LockDepth->depth(), 33);
}

TEST_F(SkillCardItem, AnEnemyCardTurnedWithoutACardOnlyFlips) {
    UIListItem_Skill_Back* card = UIListItem_Skill_Back::Build(*parent);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->frontCard->gameObject()->activeSelf()) << "face down when made";
    // With no card to show, the sides still swap, while the skill stays null and the origin id 0.
    card->OpenFront(nullptr);
    EXPECT_TRUE(card->frontCard->gameObject()->activeSelf());
    EXPECT_FALSE(card->backCard->activeSelf());
    EXPECT_EQ(card->equipSkill, nullptr);
    EXPECT_EQ(card->OriginID, 0);
    // The enemy's version takes no card count, and the clip it plays carries the enemy suffix.
    card->SetupPlay(CardAniType::CardCenterToLeft, CardDirection::Forward);
    EXPECT_TRUE(card->tAnim->IsPlaying("Card_Rotation_Left_End_Enemy"));
    // The enemy's card does not stop a playing clip: a toggle holds it where it stands.
    engine::AnimationState* state = (*card->tAnim.get())["Card_Rotation_Left_End_Enemy"];
    // A time inside the clip, so a toggle that restarted the clip or jumped to its end would be
    // noticed.
    state->time = 0.2f;
    card->SetupPlay(CardAniType::CardCenterToLeft, CardDirection::Toggle);
    EXPECT_FLOAT_EQ(state->time, 0.2f);
    EXPECT_EQ(state->speed, 0);
}

}  // namespace

}  // namespace skill_card_item_test
