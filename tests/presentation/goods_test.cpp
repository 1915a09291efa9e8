/*
 * Sends a collected-goods icon through its flight to the HUD counter and checks that the counter's
 * effect lights up when the icon goes. The fixture builds a world camera, a GUI camera and a HUD
 * with an inactive fx_Get child, and publishes the HUD through the shared CFunc::Scene. Setup
 * turns the start point from the world view into the GUI view, and the frames after it move the
 * icon.
 */
#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "core/CFunc_SceneAnchors.h"
#include "engine/Camera.h"
#include "presentation/UIGoodsObj.h"

namespace goods_test {

namespace {

using engine::Vector3;

class GoodsTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        auto* world = engine::GameObject::Create("world")->AddComponent<engine::Camera>();
        // The masks split the layers: the world camera sees layer 0, the GUI camera layer 5, where
        // Icon() puts the goods.
        world->cullingMask = 1;
        world->transform()->set_position({0, 0, -10});
        auto* gui = engine::GameObject::Create("gui")->AddComponent<engine::Camera>();
        gui->orthographic = true;
        gui->orthographicSize = 1;
        gui->cullingMask = 1 << 5;
        hud = engine::GameObject::Create("hud");
        fx = engine::GameObject::Create("fx_Get", hud->transform());
        fx->SetActive(false);
        CFunc::Scene.UIHUD = hud;
    }
    void TearDown() override {
        // CFunc::Scene outlives the fixture, so the HUD reference is dropped before the base class
        // tears the scene down.
        CFunc::Scene.UIHUD.reset();
        PresentationTest::TearDown();
    }
    UIGoodsObj* Icon() {
        auto* go = engine::GameObject::Create("goods");
        go->set_layer(5);
        return go->AddComponent<UIGoodsObj>();
    }
    engine::GameObject* hud = nullptr;
    engine::GameObject* fx = nullptr;
};

TEST_F(GoodsTest, TheGoodsRiseInAnArcThenFlyIntoTheCounterAndGoOnce) {
    UIGoodsObj* goods = Icon();
    engine::Ref<engine::GameObject> obj = goods->gameObject();
    goods->Setup({0, 0, 0}, {1, 0.8f, 0}, 0);
    ASSERT_TRUE(goods->worldCamera);
    ASSERT_TRUE(goods->guiCamera);
    EXPECT_EQ(goods->startPos, (Vector3{0, 0, 0}));  // the screen centre in both views
    EXPECT_FLOAT_EQ(goods->hPos.y, 0.35f);
    // The arc's sideways offset is checked as a range, its height as a fixed value.
    EXPECT_GE(goods->hPos.x, -0.5f);
    EXPECT_LE(goods->hPos.x, 0.5f);
    int frames = 0;
    // The icon's destruction clears obj and ends the loop; the cap keeps an icon that never
    // arrives from hanging the test.
    while (obj && frames < 5000) {
        Frame();
        ++frames;
        if (obj) {
            EXPECT_FALSE(fx->activeSelf());
        }
    }
    EXPECT_FALSE(obj);
    EXPECT_TRUE(fx->activeSelf());
}

TEST_F(GoodsTest, WithoutCamerasTheIconStaysAndAnAuthoredStartWins) {
    UIGoodsObj* goods = Icon();
    goods->transform()->set_position({0.2f, 0.1f, 0});
    goods->_startPos = {5, 5, 5};
    goods->Setup({1, 1, 1}, {1, 1, 0}, -1);
    // The authored _startPos replaces the start (1, 1, 1) passed to Setup.
    EXPECT_EQ(goods->vTarget, (Vector3{5, 5, 5}));
    RunFrames(20);
    EXPECT_EQ(goods->transform()->position(), (Vector3{0.2f, 0.1f, 0}));
    // The curve does not clamp its parameter: at 2 it runs on to twice the distance.
    EXPECT_EQ(UIGoodsObj::BezierCurve(2.0f, Vector3{0, 0, 0}, Vector3{1, 0, 0}), (Vector3{2, 0, 0}));
}

}  // namespace

}  // namespace goods_test
