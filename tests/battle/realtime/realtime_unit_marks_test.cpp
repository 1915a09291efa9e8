// What floats over the real-time battle's units, headless on a UI root: the health bar with its
// damage trail, the unit icon's state counts, and the flying numbers and buff texts.
#include <gtest/gtest.h>

#include "../../ui/UITestSupport.h"
#include "battle/realtime/frame/FreeBattleFieldView.h"
#include "support/RtHeadlessRunner.h"
#include "battle/realtime/hud/FreeBattleHud.h"
#include "battle/realtime/hud/UIFreeBattleUnitMarks.h"
#include "battle/realtime/hud/UI_FreeBattle.h"
#include "core/CFunc.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITweener.h"

namespace {

using FreeBattle::FreeBattleDamageType;
using FreeBattle::RtDamageLook;

// Fixture shared by the HUD tests here. The base class builds the UI root first, then one HUD is
// created on it, and the tests reach the icons, the numbers and the raid panel through the hud
// pointer. A fatal failure in SetUp keeps the test body from running, so the bodies use hud
// without a null check.
class RtUnitMarksTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        // A constant player ID, put in place before the HUD is created, so that code asking for it
        // gets the same answer on each run.
        CFunc::PlayerObjectIDSource = [] { return int64_t{7001}; };
        // The time scale is global. It is set to 1 here and again in TearDown, so a value left by
        // one test cannot change the timing of the next.
        engine::Time::set_timeScale(1);
        hud = FreeBattle::UI_FreeBattle::Create();
        ASSERT_NE(hud, nullptr);
        Frame();
    }
    void TearDown() override {
        engine::Time::set_timeScale(1);
        UIFrameworkTest::TearDown();
    }
    // The battle's camera: what the numbers are projected from.
    void AddWorldCamera() {
        // The name matters: with no camera set up this way ShowDamage returns null, as
        // WithoutTheBattleCameraNothingIsShown checks. The culling mask is a set of bits, and 1
        // holds just bit 0, the default layer.
        engine::GameObject* go = engine::GameObject::Create("FreeBattleZoomCamera");
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->cullingMask = 1;
    }
    // Adds an icon for a unit that is not a boss; the raid case passes true for that argument
    // itself.
    FreeBattle::UI_Icon_CharRT* Icon(int32_t origin, bool my, int64_t hp, float length) {
        return hud->AddUnitIcon(origin, my, false, hp, length);
    }
    static std::string Text(const engine::Ref<engine::ui::UILabel>& l) { return l ? l->text() : "<none>"; }
    // Reads the object's own active flag; a hidden parent does not make this false.
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }

    FreeBattle::UI_FreeBattle* hud = nullptr;
};

TEST_F(RtUnitMarksTest, TheBarsStepsFollowTheTotalLengthUpToTwenty) {
    // Each row is HP, length and expected steps, where steps are HP divided by length, capped at
    // 20 and not rounded: 10000 / 1000 is 10, 10000 / 100 would be 100 and stops at 20, and 500 /
    // 1000 stays 0.5.
    const std::tuple<int64_t, float, float> cases[] = {{10000, 1000, 10}, {10000, 100, 20}, {500, 1000, 0.5f}};
    int32_t origin = 1;
    for (const auto& [hp, length, steps] : cases) {
        FreeBattle::HealthBar* bar = Icon(origin++, false, hp, length)->HpBar.get();
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->material->GetFloat("_Steps"), steps) << hp << " / " << length;
        EXPECT_FLOAT_EQ(bar->Health(), static_cast<float>(hp));
        EXPECT_EQ(bar->material->GetVector("_Color").x, 1.0f);  // an enemy's bar is red
    }
    // The y of the colour is its green channel: a bar of the player's own side is told from an
    // enemy's by it.
    EXPECT_EQ(Icon(9, true, 100, 10)->HpBar->material->GetVector("_Color").y, 1.0f);
}

TEST_F(RtUnitMarksTest, AHitLeavesATrailThatShrinksAndAHealShortensIt) {
    FreeBattle::UI_Icon_CharRT* icon = Icon(1, false, 1000, 100);
    FreeBattle::HealthBar* bar = icon->HpBar.get();
    // Set here so that the sums below do not hang on the bar's own setting: at 100 a second, one
    // second takes the trail from 300 to 200.
    bar->damagesDecreaseRate = 100;
    // SetHp takes the old HP and then the new. Both shares are of the 1000 the icon was made with:
    // 700 left gives 0.7, and the 300 lost gives a trail of 0.3.
    icon->SetHp(1000, 700);
    EXPECT_FLOAT_EQ(bar->Health(), 700);
    EXPECT_FLOAT_EQ(bar->Damages(), 300);
    EXPECT_FLOAT_EQ(bar->material->GetFloat("_Percent"), 0.7f);
    EXPECT_FLOAT_EQ(bar->material->GetFloat("_DamagesPercent"), 0.3f);
    bar->Tick(1.0f);
    EXPECT_FLOAT_EQ(bar->Damages(), 200);
    // A second hit before the trail is gone starts the trail again at its own size.
    icon->SetHp(700, 600);
    // 700 - 600 is 100. The 200 still left from the first hit is dropped, not added.
    EXPECT_FLOAT_EQ(bar->Damages(), 100);
    // The heal eats into the trail from below: 40 more HP takes 40 off it, 100 to 60, so its upper
    // end stays at 700.
    icon->SetHp(600, 640);
    EXPECT_FLOAT_EQ(bar->Damages(), 60);
    EXPECT_FLOAT_EQ(bar->Health(), 640);
    // An unchanged HP moves nothing; a fall to zero clears the trail.
    icon->SetHp(640, 640);
    EXPECT_FLOAT_EQ(bar->Damages(), 60);
    icon->SetHp(640, 0);
    EXPECT_FLOAT_EQ(bar->Health(), 0);
    EXPECT_FLOAT_EQ(bar->Damages(), 0);
    // A raid boss's icon has no bar, nor the gauge behind it: the raid panel shows its HP and
    // its states, and starts with none.
    hud->isWorldRaid = true;
    ASSERT_TRUE(hud->UIWorldRaid);
    // A state is put on the panel first, and checked, so that the empty list at the end proves
    // that adding the boss cleared it.
    hud->UIWorldRaid->SetAbState({{"icon_poison", false, 0}});
    ASSERT_FALSE(hud->UIWorldRaid->abstateIcons.empty());
    FreeBattle::UI_Icon_CharRT* boss = hud->AddUnitIcon(2, false, true, 5000, 100);
    EXPECT_FALSE(boss->HpBar->gameObject()->activeSelf());
    EXPECT_FALSE(boss->spr_HpGage->gameObject()->activeSelf());
    EXPECT_TRUE(hud->UIWorldRaid->abstateIcons.empty());
}

TEST_F(RtUnitMarksTest, AnEnemysIconsCountByNameWithShieldsCappedAtNineAndTheirOwnSideShowsNone) {
    FreeBattle::UI_Icon_CharRT* enemy = Icon(1, false, 100, 10);
    // Two ways of counting meet here. Entries with the flag off count one each by name, so three
    // poisons show 3; the shield has the flag on and shows the number it carries, 2. A count of
    // one, as for sleep, leaves the label empty though the icon shows. Slots fill in the order in
    // which the names first appear.
    std::vector<FreeBattle::RtStateIcon> states(3, {"icon_poison", false, 0});
    states.push_back({"icon_shield", true, 2});
    states.push_back({"icon_sleep", false, 0});
    enemy->SetAbState(states);
    EXPECT_EQ(Text(enemy->label_BuffIcons[0]), "3");
    EXPECT_EQ(Text(enemy->label_BuffIcons[1]), "2");
    EXPECT_EQ(Text(enemy->label_BuffIcons[2]), "");
    EXPECT_TRUE(enemy->tex_BuffIcons[2]->gameObject()->activeSelf());
    EXPECT_FALSE(enemy->tex_BuffIcons[3]->gameObject()->activeSelf());
    // Twelve entries of one name would read 12; the label stops at 9.
    enemy->SetAbState(std::vector<FreeBattle::RtStateIcon>(12, {"icon_poison", false, 0}));
    EXPECT_EQ(Text(enemy->label_BuffIcons[0]), "9");
    // A removal makes the slots of that icon jump: their fade starts again; a refill stops it.
    enemy->SetAbState(states);
    // iconJumps is indexed by slot, and the shield sits in slot 1, so that counter goes up while
    // the poison's in slot 0 stays at 0.
    enemy->RemoveIconJump("icon_shield");
    EXPECT_EQ(enemy->iconJumps[0], 0);
    EXPECT_EQ(enemy->iconJumps[1], 1);
    auto* jump = enemy->tex_BuffIcons[1]->gameObject()->GetComponent<engine::ui::TweenAlpha>();
    ASSERT_TRUE(jump);
    EXPECT_TRUE(jump->enabled());
    // No frame has run since the jump, so the alpha must already be at the fade's starting value.
    EXPECT_FLOAT_EQ(enemy->tex_BuffIcons[1]->alpha(), jump->from);
    EXPECT_FALSE(enemy->tex_BuffIcons[0]->gameObject()->GetComponent<engine::ui::TweenAlpha>()->enabled());
    enemy->SetAbState(states);
    EXPECT_FALSE(jump->enabled());
    // Stopping the fade is not enough: the alpha must also return to 1, or a refilled slot would
    // keep whatever transparency the fade had reached.
    EXPECT_FLOAT_EQ(enemy->tex_BuffIcons[1]->alpha(), 1.0f);
    FreeBattle::UI_Icon_CharRT* mine = Icon(2, true, 100, 10);
    // The same states that filled three slots on the enemy's icon leave all of this one's hidden.
    mine->SetAbState(states);
    for (const auto& slot : mine->tex_BuffIcons) EXPECT_FALSE(slot->gameObject()->activeSelf());
}

TEST_F(RtUnitMarksTest, NumbersShowTheirKindsChildAndABuffTextIsNotLifted) {
    AddWorldCamera();
    FreeBattle::UI_LobbyBattleDamage* layer = hud->UIBattleDamage.get();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(FreeBattle::UI_LobbyBattleDamage::Instance(), layer);
    layer->destroyTime = 0.8f;
    struct Case {
        FreeBattleDamageType type;
        RtDamageLook look;
        const char* text;
        const char* label;
        const char* sprite;
    };
    // The type picks the child and the look picks the background sprite, independently of each
    // other: the last row pairs a fatal hit with the reduced-damage look and gets Num_Shield. A
    // miss replaces the text passed in, "0", with "Miss".
    const Case cases[] = {
        {FreeBattleDamageType::Damage, RtDamageLook::Damage, "1234", "1234", "Num_Damage"},
        {FreeBattleDamageType::Heal, RtDamageLook::Heal, "50", "50", "Num_Heal"},
        {FreeBattleDamageType::Miss, RtDamageLook::Damage, "0", "Miss", "Num_Damage"},
        {FreeBattleDamageType::Damage_FatalDamage, RtDamageLook::ReduceDamage, "77", "77", "Num_Shield"},
    };
    for (const Case& c : cases) {
        engine::GameObject* go = layer->ShowDamage({1, 0, 2}, c.text, c.type, c.look);
        ASSERT_NE(go, nullptr) << c.text;
        auto* num = go->GetComponent<FreeBattle::UI_NUM_FreeBattle>();
        // The enum's value is used directly as the index into NumType and NumLabel, so reordering
        // FreeBattleDamageType without the children would show the wrong one.
        const size_t shown = static_cast<size_t>(c.type);
        for (size_t i = 0; i < num->NumType.size(); ++i) EXPECT_EQ(Shown(num->NumType[i]), i == shown) << c.text << i;
        EXPECT_EQ(Text(num->NumLabel[shown]), c.label);
        EXPECT_EQ(num->bgType->spriteName(), c.sprite);
        EXPECT_TRUE(Shown(num->tween));
    }
    engine::GameObject* number = layer->ShowDamage({1, 0, 2}, "10", FreeBattleDamageType::Damage, RtDamageLook::Damage);
    engine::GameObject* buff = layer->ShowDamage({1, 0, 2}, "Up!", FreeBattleDamageType::AttackUp, RtDamageLook::ApUp);
    ASSERT_NE(buff, nullptr);
    // Both were asked for at the same point, and the number's object stands 0.3 higher than the
    // buff text's. Stacking does not disturb this: it goes into a number's lift and leaves its
    // transform alone.
    EXPECT_NEAR(number->transform()->position().y - buff->transform()->position().y, 0.3f, 1e-4f);
    auto* text = buff->GetComponent<FreeBattle::UI_Num_FreeBattle_Buff>();
    EXPECT_TRUE(Shown(text->AttackUp));
    EXPECT_FALSE(Shown(text->AttackDown));
    EXPECT_EQ(Text(text->label_AttackUp), "Up!");
    // Every figure goes after its display time.
    EXPECT_EQ(layer->transform()->childCount(), 6);
    // Ten frames of 0.1 make one second, past the 0.8 set as destroyTime above.
    RunFrames(10, 0.1);
    EXPECT_EQ(layer->transform()->childCount(), 0);
}

TEST_F(RtUnitMarksTest, WithoutTheBattleCameraNothingIsShown) {
    // Callers must be ready for null: without the camera there is nothing to project the point
    // from, and no figure is made.
    EXPECT_EQ(hud->UIBattleDamage->ShowDamage({0, 0, 0}, "5", FreeBattleDamageType::Damage, RtDamageLook::Damage),
              nullptr);
}

TEST(RtHitKinds, HealsAreHealsAndAttackTypesBelowFourShowAsThemselves) {
    using K = std::pair<FreeBattleDamageType, RtDamageLook>;
    // The heal flag wins over the attack type: 3 would be a fatal hit if the flag were off.
    EXPECT_EQ(FreeBattle::RtHitKinds(true, 3), (K{FreeBattleDamageType::Heal, RtDamageLook::Heal}));
    EXPECT_EQ(FreeBattle::RtHitKinds(false, 0), (K{FreeBattleDamageType::Miss, RtDamageLook::Damage}));
    EXPECT_EQ(FreeBattle::RtHitKinds(false, 3), (K{FreeBattleDamageType::Damage_FatalDamage, RtDamageLook::Damage}));
    // 7 is outside the types that show as themselves and falls back to plain damage. The look is
    // Damage for each of the hits that are not heals.
    EXPECT_EQ(FreeBattle::RtHitKinds(false, 7), (K{FreeBattleDamageType::Damage, RtDamageLook::Damage}));
}

TEST_F(RtUnitMarksTest, ABattleGivesEveryUnitAnIconThatFollowsItAndGoesWithItsDeath) {
    AddWorldCamera();
    // The runner is handed a pointer to the adapter, so the adapter is declared first and is
    // destroyed after it.
    FreeBattle::FreeBattleHud adapter(hud);
    FreeBattle::RtHeadlessRunner run(FreeBattle::FixtureTower5v5(42), FreeBattle::FixtureConfig(),
                                     FreeBattle::FixtureContent(), false, &adapter);
    run.Step(1.0f / 30);
    EXPECT_EQ(hud->unitIcons.size(), 10u);
    EXPECT_FLOAT_EQ(hud->UIBattleDamage->destroyTime, 0.8f);
    bool numberShown = false;
    // Runs until an end is sent or 300 of battle time has passed; in the second case the assertion
    // after the loop fails.
    while (run.ends.sent.empty() && run.battle->PlayTotalTime < 300) {
        run.Step(1.0f / 30);
        // Looked at after each step, because a number is gone again once its display time is over.
        if (hud->UIBattleDamage->transform()->childCount() > 0) numberShown = true;
    }
    ASSERT_EQ(run.ends.sent.size(), 1u);
    EXPECT_TRUE(numberShown);
    for (const auto& body : run.battle->FCharMgr.bodies) {
        FreeBattle::UI_Icon_CharRT* icon = hud->UnitIcon(body->OriginID());
        ASSERT_NE(icon, nullptr);
        // A dead unit's icon is still found by its ID; it is switched off, not taken out of the
        // HUD's map.
        EXPECT_EQ(icon->gameObject()->activeSelf(), !body->IsDie()) << body->OriginID();
        if (!body->IsDie()) {
            EXPECT_FLOAT_EQ(icon->HpBar->Health(), static_cast<float>(body->stat.HP())) << body->OriginID();
        }
    }
}

}  // namespace

namespace {

TEST_F(RtUnitMarksTest, ASecondBattleOnTheSameHudKeepsOnlyItsOwnIcons) {
    FreeBattle::FreeBattleHud first(hud);
    {
        FreeBattle::RtHeadlessRunner run(FreeBattle::FixtureTower5v5(42), FreeBattle::FixtureConfig(),
                                         FreeBattle::FixtureContent(), false, &first);
        run.Step(1.0f / 30);
        EXPECT_EQ(hud->unitIcons.size(), 10u);
    }
    // The first runner is gone by now, but the HUD still holds the icons of its ten units. The new
    // battle has to replace them, not add to them.
    FreeBattle::FreeBattleHud second(hud);
    FreeBattle::RtHeadlessRunner run(FreeBattle::FixtureMayhem(3), FreeBattle::FixtureConfig(),
                                     FreeBattle::FixtureContent(), false, &second);
    run.Step(1.0f / 30);
    Frame();
    EXPECT_EQ(hud->unitIcons.size(), run.battle->FCharMgr.bodies.size());
    // The map alone could look right while old icon objects stayed in the tree, so the children
    // are counted as well, after a frame for removed ones to leave.
    EXPECT_EQ(hud->trIconChar->transform()->childCount(), static_cast<int32_t>(run.battle->FCharMgr.bodies.size()));
}

}  // namespace

namespace {

// Before the fight no bar shows; in it each sits over its unit as the field's own camera shows
// it, whatever other camera draws the default layer (an interface camera can).
TEST_F(RtUnitMarksTest, TheBarsSitOverTheirUnitsAsTheFieldsCameraShowsThem) {
    engine::GameObject* other = engine::GameObject::Create("OtherCamera");
    auto* stray = other->AddComponent<engine::Camera>();
    // This camera draws the same layer as the field's but keeps its default place and size, so a
    // bar placed through it would land elsewhere and fail the comparison below.
    stray->orthographic = true;
    stray->cullingMask = 1;
    engine::GameObject* camGo = engine::GameObject::Create("FreeBattleZoomCamera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 8;
    cam->cullingMask = 1;
    camGo->transform()->set_position({0, 10, -10});
    camGo->transform()->set_localEulerAngles({45, 0, 0});
    FreeBattle::FreeBattleHud adapter(hud);
    FreeBattle::RtHeadlessRunner run(FreeBattle::FixtureTower5v5(42), FreeBattle::FixtureConfig(),
                                     FreeBattle::FixtureContent(), false, &adapter);
    engine::GameObject* viewGo = engine::GameObject::Create(FreeBattle::FreeBattleFieldView::kObjectName);
    // Bind ties the view to the battle and to the camera; from then on LiveCamera gives that
    // camera.
    viewGo->AddComponent<FreeBattle::FreeBattleFieldView>()->Bind(run.battle.get(), cam);
    ASSERT_EQ(FreeBattle::FreeBattleFieldView::LiveCamera(), cam);
    // Before the fight no bar shows (none waits in the middle of the screen for its unit).
    run.Step(1.0f / 30);
    ASSERT_TRUE(run.battle->Pause || run.battle->PlayTotalTime < 0.1f);
    for (const auto& [origin, icon] : hud->unitIcons) EXPECT_FALSE(icon->gameObject()->activeSelf()) << origin;
    // At most 900 steps of 1/30, 30 seconds in all, to get through the time before the fight and
    // one second into it.
    for (int i = 0; i < 900 && run.battle->PlayTotalTime < 1.0f; ++i) run.Step(1.0f / 30);
    ASSERT_GE(run.battle->PlayTotalTime, 1.0f);
    engine::Camera* gui = engine::ui::UITools::FindCameraForLayer(hud->gameObject()->layer());
    ASSERT_NE(gui, nullptr);
    int32_t placed = 0;
    for (const auto& body : run.battle->FCharMgr.bodies) {
        FreeBattle::UI_Icon_CharRT* icon = hud->UnitIcon(body->OriginID());
        if (!icon || !icon->gameObject()->activeSelf()) continue;
        // The unit and its icon live in different spaces, each with its own camera, so both are
        // turned into viewport coordinates before they are compared.
        const engine::Vector3 want = cam->WorldToViewportPoint({body->pos.x, body->pos.y, body->pos.z});
        const engine::Vector3 got = gui->WorldToViewportPoint(icon->transform()->position());
        EXPECT_NEAR(got.x, want.x, 1e-3) << body->OriginID();
        EXPECT_NEAR(got.y, want.y, 1e-3) << body->OriginID();
        ++placed;
    }
    // Units without a visible icon are skipped above; this keeps the test from passing with next
    // to nothing compared.
    EXPECT_GT(placed, 1);
    // The camera itself still exists; LiveCamera must turn null because the view is gone.
    // Destruction takes effect with the frame that follows.
    engine::Object::Destroy(viewGo);
    Frame();
    EXPECT_EQ(FreeBattle::FreeBattleFieldView::LiveCamera(), nullptr);
}

}  // namespace

namespace {

// Numbers spawned over one another (two blows on a unit, two units side by side) stack a line
// apart; one elsewhere stays where it is.
TEST_F(RtUnitMarksTest, NumbersOverOneStillShowingStackALineAboveIt) {
    AddWorldCamera();
    FreeBattle::UI_LobbyBattleDamage* layer = hud->UIBattleDamage.get();
    ASSERT_NE(layer, nullptr);
    // Gives null when no number was made, so the assertion below catches it before a lift is read.
    auto show = [&](FreeBattle::Vec3 at) {
        engine::GameObject* go = layer->ShowDamage(at, "160", FreeBattleDamageType::Damage, RtDamageLook::Damage);
        return go ? go->GetComponent<FreeBattle::UI_NUM_FreeBattle>() : nullptr;
    };
    FreeBattle::UI_NUM_FreeBattle* first = show({1, 0, 2});
    FreeBattle::UI_NUM_FreeBattle* second = show({1, 0, 2});
    // Just 0.05 to the side of the others, close enough to count as lying over them; the one at -4
    // is not.
    FreeBattle::UI_NUM_FreeBattle* third = show({1.05f, 0, 2});
    FreeBattle::UI_NUM_FreeBattle* far = show({-4, 0, 2});
    ASSERT_TRUE(first && second && third && far);
    const float line = FreeBattle::UI_NUM_FreeBattle::kStackLine;
    EXPECT_FLOAT_EQ(first->lift, 0);
    EXPECT_FLOAT_EQ(second->lift, line);
    // Its parts are drawn where the lift puts them; the number's own place stays its unit's.
    EXPECT_FLOAT_EQ(second->bgType->transform()->localPosition().y - first->bgType->transform()->localPosition().y, line);
    EXPECT_FLOAT_EQ(second->transform()->position().y, first->transform()->position().y);
    // A number is drawn at its own height plus its lift. The third has to clear the second, which
    // is already one line up, and not just the first.
    const float thirdDrawn = third->transform()->localPosition().y + third->lift;
    const float secondDrawn = second->transform()->localPosition().y + second->lift;
    EXPECT_GE(thirdDrawn - secondDrawn, line - 1e-3f);
    EXPECT_FLOAT_EQ(far->lift, 0);
}

}  // namespace
