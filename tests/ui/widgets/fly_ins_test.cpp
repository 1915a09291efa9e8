/*
 * Sends reward pictures flying to the lobby's counters and checks where they start, where they
 * land and what their arrival sets off. The fixture builds hidden, named target points and hands
 * them to UIGet2 through its neighbours hooks, which the fly-ins ask for their ends. Setup picks
 * the start and end, so fields and hooks have to be ready before it is called. A fly-in destroys
 * its object on arrival, so FlyToEnd attaches a probe for the last position and watches a Ref
 * instead of touching the component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enums/UiEnums.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UIGet.h"
#include "ui/widgets/UIRandom.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace fly_ins_test {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using engine::ui::Build;

// Notes where its object was when it was destroyed (a fly-in is destroyed on arrival).
class PositionProbe : public engine::MonoBehaviour {
public:
    // Borrowed, and written during destruction, so the target has to outlive the object. Null
    // skips the note.
    Vector3* out = nullptr;
    void OnDestroy() override {
        if (out) *out = transform()->position();
    }
};

// Gives each test a lobby with six target points and a log of gold counter updates.
class FlyInsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        UIRandom::Seed(3);
        lobby = Build::Child(rootObject_, "UILobby");
        for (const char* name :
             {"BoxPoint", "CoinPoint", "ExpPoint", "GemPoint", "ChUpgradePoint", "InvenPoint"}) {
            GameObject* p = Build::Child(lobby, name);
            // Hidden at first, so a point found active after a flight was switched on by the
            // arrival.
            p->SetActive(false);
            points.emplace_back(p);
        }
        // These two are moved apart from the others, which all share the lobby's origin, so
        // landing on the wrong point shows up as a distance.
        Point("CoinPoint")->transform()->set_localPosition({300, 250, 0});
        Point("InvenPoint")->transform()->set_localPosition({-400, -200, 0});
        // The hooks are shared by all fly-ins and bound to the current fixture here, so each test
        // starts with fresh ones.
        auto& n = UIGet2::neighbours();
        n.lobbyPoint = [this](std::string_view name) { return Point(name); };
        // The flag is kept in the text: "gold:count" when the counting animation was asked for,
        // plain "gold" when not.
        n.updateGoldCurrency = [this](bool play) { events.push_back(play ? "gold:count" : "gold"); };
    }
    void TearDown() override { WidgetTest::TearDown(); }
    // Answers null for an unknown name or a point already destroyed.
    GameObject* Point(std::string_view name) const {
        for (const auto& p : points)
            if (p && p->name() == name) return p.get();
        return nullptr;
    }
    // Runs frames until the fly-in is gone; answers how many and where it arrived.
    int FlyToEnd(const Ref<GameObject>& fx, Vector3& last, int limit = 5000) {
        fx->AddComponent<PositionProbe>()->out = &last;
        int frames = 0;
        // The Ref turns false once the object is destroyed. A result equal to limit means the
        // flight didn't finish.
        while (fx && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
    GameObject* lobby = nullptr;
    std::vector<Ref<GameObject>> points;
    std::vector<std::string> events;
};

TEST_F(FlyInsTest, ACoinFliesToItsCounterInRealTimeAndArrivesOnce) {
    GameObject* fx = Build::Child(rootObject_, "fx_GetCoin");
    auto* get = fx->AddComponent<UIGet2>();
    get->getType = EUtil::GetUIType::Coin;
    // Setup takes world positions, so the offset in the root's own units is converted first.
    const Vector3 start = rootObject_->transform()->TransformPoint({-200, -150, 0});
    get->Setup(start, 5);
    EXPECT_NEAR((fx->transform()->position() - start).magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(get->EndPos, Point("CoinPoint")->transform()->position());
    EXPECT_FLOAT_EQ(get->htime, get->fHeight);

    engine::Time::set_timeScale(0.0f);  // the flight does not follow the game's time scale
    Ref<GameObject> alive(fx);
    Vector3 last;
    const int frames = FlyToEnd(alive, last);
    EXPECT_FALSE(alive);
    EXPECT_LT(frames, 5000);
    // A flight counts as arrived within 0.02 of its end; the extra 1e-5 is for rounding.
    EXPECT_LE((last - Point("CoinPoint")->transform()->position()).magnitude(), 0.02f + 1e-5f);
    EXPECT_TRUE(Point("CoinPoint")->activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"gold:count"}));
}

TEST_F(FlyInsTest, EndPositionsByKind) {
    // EndPos is filled before Setup because Setup either keeps it or replaces it, depending on the
    // kind.
    auto make = [this](EUtil::GetUIType type, Vector3 templateEnd) {
        auto* get = Build::Child(rootObject_, "fx")->AddComponent<UIGet2>();
        get->getType = type;
        get->EndPos = templateEnd;
        get->Setup(Vector3::zero(), 5);
        return get;
    };
    EXPECT_EQ(make(EUtil::GetUIType::Comfort, {1, 2, 0})->EndPos, (Vector3{1, 2, 0}));
    // The acting panel is closed: a unit skill keeps its previous end.
    UIGet2::neighbours().battleOptionOpen = [] { return false; };
    EXPECT_EQ(make(EUtil::GetUIType::UnitSkill, {3, 3, 0})->EndPos, (Vector3{3, 3, 0}));
    // Money goes to the top bar's gold label.
    GameObject* gold = Build::Child(rootObject_, "label_Gold");
    gold->transform()->set_localPosition({500, 300, 0});
    UIGet2::neighbours().topGoldLabel = [gold] { return gold; };
    EXPECT_EQ(make(EUtil::GetUIType::Money, {})->EndPos, gold->transform()->position());

    // A start fixed in the template overrides the one passed.
    auto* fixed = Build::Child(rootObject_, "fx")->AddComponent<UIGet2>();
    fixed->getType = EUtil::GetUIType::Box;
    fixed->_startPos = {0.5f, 0.5f, 0};
    fixed->Setup({-1, -1, 0}, 5);
    // vTarget holds the start in use, here the template's and not the (-1, -1, 0) passed in.
    EXPECT_EQ(fixed->vTarget, (Vector3{0.5f, 0.5f, 0}));
    EXPECT_NEAR((fixed->transform()->position() - Vector3{0.5f, 0.5f, 0}).magnitude(), 0.0f, 1e-4f);
}

TEST_F(FlyInsTest, AnExperienceOrbShownAgainStartsOverFromItsStart) {
    auto* get = Build::Child(rootObject_, "fx_GetExp")->AddComponent<UIGet2>();
    get->getType = EUtil::GetUIType::Exp;
    get->Setup({-0.5f, -0.5f, 0}, 5);
    RunFrames(30);
    get->SetVisible(false);
    RunFrames(10);
    // Ten hidden frames leave the orb on its second leg; it is showing it again that sends it back
    // to leg 0.
    EXPECT_EQ(get->iMode, 1);
    get->SetVisible(true);
    EXPECT_EQ(get->iMode, 0);
    EXPECT_NEAR((get->transform()->position() - Vector3{-0.5f, -0.5f, 0}).magnitude(), 0.0f, 1e-4f);
    Frame();
    EXPECT_EQ(get->iMode, 1);  // the first leg had finished: the second follows at once
}

TEST_F(FlyInsTest, AnEquipmentPictureShrinksAndGoesToTheInventory) {
    GameObject* fx = Build::Child(rootObject_, "fx_GetItem");
    auto* get = fx->AddComponent<UIGetObj>();
    const Vector3 target = Point("InvenPoint")->transform()->position();
    get->Setup({0.2f, 0.1f, 0}, EUtil::UIRewardStartType::AutoBattleReward, target, 5, true);
    EXPECT_EQ(fx->transform()->position().z, 0.0f);
    // The point it is first thrown to lies at most 0.5 to the right of the start.
    EXPECT_LE(get->hPos.x - get->startPos.x, 0.5f);
    while (get->iMode == 0) Frame();
    // 22 frames, 0.44 s, into the second leg the picture has shrunk to 0.6 or less but hasn't
    // arrived yet, so fx may still be read.
    RunFrames(22);
    EXPECT_LE(fx->transform()->localScale().x, 0.6f);
    Ref<GameObject> alive(fx);
    Vector3 last;
    FlyToEnd(alive, last);
    EXPECT_FALSE(alive);
    EXPECT_LE((last - target).magnitude(), 0.02f + 1e-5f);
    // An automatic battle reward lights the inventory point and leaves the upgrade point hidden.
    EXPECT_TRUE(Point("InvenPoint")->activeSelf());
    EXPECT_FALSE(Point("ChUpgradePoint")->activeSelf());
}

TEST_F(FlyInsTest, AFlyInWithoutCamerasOrHiddenStandsStill) {
    auto* get = Build::Child(rootObject_, "fx")->AddComponent<UIGet2>();
    get->getType = EUtil::GetUIType::Box;
    get->Setup({0.1f, 0.1f, 0}, 5);
    // Delete halts the flight without destroying the object, which is still read 20 frames later
    // with its position and timer unchanged.
    get->Delete();
    const Vector3 at = get->transform()->position();
    RunFrames(20);
    EXPECT_EQ(get->transform()->position(), at);
    EXPECT_EQ(get->htimer, 0.0f);
}

TEST_F(FlyInsTest, TheStraightVariantReachesTheTopBar) {
    GameObject* top = Build::Child(rootObject_, "UITop");
    top->transform()->set_localPosition({0, 300, 0});
    UIGet2::neighbours().topBar = [top] { return top; };
    GameObject* fx = Build::Child(rootObject_, "fx");
    auto* get = fx->AddComponent<UIGet>();
    get->Mode1Speed = 20.0f;
    // The second vector is an offset scaled by the third argument: -0.5 + 0.1 × 2 = -0.3 for the
    // start's y.
    get->Setup({0, -0.5f, 0}, {0, 0.1f, 0}, 2.0f, 5);
    EXPECT_NEAR(get->startPos.y, -0.3f, 1e-4f);
    Ref<GameObject> alive(fx);
    Vector3 last;
    FlyToEnd(alive, last);
    EXPECT_FALSE(alive);
    // The margin is much wider here than the 0.02 of the curved flights.
    EXPECT_LT((last - top->transform()->position()).magnitude(), 0.5f);
}

TEST_F(FlyInsTest, TheUIRootsHooksSetUpItsFlyIns) {
    // This installs the two hooks called below, so it has to come before them.
    UIGet2::BindUIRoot();
    GameObject* fx = Build::Child(rootObject_, "fx_GetCoin");
    auto* get = fx->AddComponent<UIGet2>();
    // The hook finds the UIGet2 on the object and sets its kind as well as running its Setup.
    UI::neighbours().flyInSetup(fx, EUtil::GetUIType::Coin, {0.1f, 0.2f, 0}, 5);
    EXPECT_EQ(get->getType, EUtil::GetUIType::Coin);
    EXPECT_TRUE(get->isSetup);
    GameObject* item = Build::Child(rootObject_, "fx_GetEUpGrade01");
    auto* obj = item->AddComponent<UIGetObj>();
    UI::neighbours().objFlyInSetup(item, {}, EUtil::UIRewardStartType::None, {1, 1, 0}, 5, false);
    EXPECT_EQ(obj->EndPos, (Vector3{1, 1, 0}));
    // With no special start type the picture first rises 0.35 straight above its start.
    EXPECT_FLOAT_EQ(obj->hPos.y - obj->startPos.y, 0.35f);
}

}  // namespace

}  // namespace fly_ins_test
