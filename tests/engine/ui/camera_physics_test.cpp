/*
 * Checks the geometry beneath the interface: camera conversions, ray casts against box colliders,
 * the root's scaling with the screen, ignored collision pairs and the order of event cameras.
 * Expected values are worked out from a 1280 x 720 screen unless a test changes the resolution.
 * Most checks read the result straight after a setting is changed; the root's transform is the
 * exception and is read again only after a frame.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/Physics.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/ToolkitFixture.h"

namespace engine::ui {
namespace {

using CameraPhysicsTest = ToolkitTest;

// Compares each component by itself, with a tolerance of 0.001 for rounding.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(CameraPhysicsTest, ScreenWorldAndViewportConversions) {
    GameObject* go = GameObject::Create("Cam");
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5.0f;
    go->transform()->set_position({10.0f, 0.0f, -10.0f});
    // 1280 x 720: the view is 5 high each way and 5 x 16/9 wide each way.
    ExpectNear(cam->ScreenToWorldPoint({640.0f, 360.0f, 10.0f}), {10.0f, 0.0f, 0.0f});
    ExpectNear(cam->ScreenToWorldPoint({1280.0f, 720.0f, 10.0f}), {10.0f + 5.0f * 16.0f / 9.0f, 5.0f, 0.0f});
    // World y -5 is the lower edge of the view and maps to screen y 0, so screen y counts upwards
    // from the bottom.
    ExpectNear(cam->WorldToScreenPoint({10.0f, -5.0f, 0.0f}), {640.0f, 0.0f, 10.0f});
    // 2.5 is a quarter of the 10 unit height above the middle, 0.5 + 0.25 = 0.75; the depth is 3 -
    // (-10) = 13.
    ExpectNear(cam->WorldToViewportPoint({10.0f, 2.5f, 3.0f}), {0.5f, 0.75f, 13.0f});
    cam->rect = {0.5f, 0.0f, 0.5f, 1.0f};  // right half of the screen
    // The camera covers pixels 640 to 1280, so 960 is its middle.
    ExpectNear(cam->ScreenToViewportPoint({960.0f, 360.0f, 0.0f}), {0.5f, 0.5f, 0.0f});

    // Perspective, looking down +z: round trips at any depth.
    cam->orthographic = false;
    cam->rect = {0.0f, 0.0f, 1.0f, 1.0f};
    cam->fieldOfView = 60.0f;
    // The turn makes the conversions depend on the camera's rotation, which a camera looking
    // straight along z would not show.
    go->transform()->set_rotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
    for (Vector3 s :
         {Vector3{100.0f, 600.0f, 4.0f}, Vector3{640.0f, 360.0f, 50.0f}, Vector3{1200.0f, 10.0f, 1.0f}}) {
        ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s);
    }
    Ray ray = cam->ScreenPointToRay({640.0f, 360.0f, 0.0f});
    ExpectNear(ray.direction, go->transform()->rotation() * Vector3::forward());
}

TEST_F(CameraPhysicsTest, RaycastHonoursLayerMaskDistanceAndTransform) {
    // A new collider is a unit box around its object, reaching 0.5 to each side.
    auto box = [](const char* name, Vector3 pos, int layer) {
        GameObject* go = GameObject::Create(name);
        go->set_layer(layer);
        go->transform()->set_position(pos);
        return go->AddComponent<BoxCollider>();
    };
    BoxCollider* near9 = box("Near", {0.0f, 0.0f, 5.0f}, 9);
    BoxCollider* far15 = box("Far", {0.0f, 0.0f, 20.0f}, 15);
    Ray ray({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, 200.0f, 0x28200));  // layers 9, 15 and 17
    EXPECT_EQ(hit.collider, near9);
    // The box at z 5 is entered at its near face, 5 - 0.5 = 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // The mask leaves out layer 9, so the near box doesn't block the far one. That one's face is
    // at 19.5, beyond the limit of 10 tried next.
    ASSERT_TRUE(Physics::Raycast(ray, hit, 200.0f, 1 << 15));
    EXPECT_EQ(hit.collider, far15);
    EXPECT_FALSE(Physics::Raycast(ray, hit, 10.0f, 1 << 15));  // too far
    EXPECT_FALSE(Physics::Raycast(ray, hit, 200.0f, 1 << 5));
    EXPECT_EQ(Physics::RaycastAll(ray, 200.0f).size(), 2u);
    // A disabled collider and an inactive object both drop out of ray casts, so "Wide" below is
    // the only box left to hit.
    near9->set_enabled(false);
    EXPECT_EQ(Physics::RaycastAll(ray, 200.0f).size(), 1u);
    far15->gameObject()->SetActive(false);
    EXPECT_TRUE(Physics::RaycastAll(ray, 200.0f).empty());

    // Scale and rotation of the object apply to its box.
    BoxCollider* wide = box("Wide", {3.0f, 0.0f, 5.0f}, 0);
    // At x 3 the box spans 2.5 to 3.5 and the ray along x 0 misses it. The quarter turn below
    // brings it back to that span, with the length of 8 now along z.
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    wide->transform()->set_localScale({8.0f, 1.0f, 1.0f});  // now spans x -1 .. 7
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    wide->transform()->set_rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));  // long axis along z
    EXPECT_FALSE(Physics::Raycast(ray, hit));
}

TEST_F(CameraPhysicsTest, RootScalingFollowsTheScreen) {
    EXPECT_EQ(root_->activeHeight(), 720);
    // The root is scaled so that its active height always spans 2 world units.
    EXPECT_FLOAT_EQ(rootObject_->transform()->localScale().x, 2.0f / 720.0f);
    root_->scalingStyle = UIRoot::Scaling::Constrained;
    root_->manualWidth = 1280;
    root_->manualHeight = 720;
    root_->fitWidth = true;
    root_->fitHeight = true;
    Screen::SetResolution(1024, 768);  // narrower than 16:9: fit the width
    // Fitting a width of 1280 at an aspect of 1024 / 768 takes a height of 1280 x 3 / 4 = 960.
    EXPECT_EQ(root_->activeHeight(), 960);
    Screen::SetResolution(2560, 1080);  // wider: fit the height
    EXPECT_EQ(root_->activeHeight(), 720);
    EXPECT_FLOAT_EQ(root_->pixelSizeAdjustment(), 720.0f / 1080.0f);
    // activeHeight is worked out on request, but the transform takes the new scale in a frame.
    Frame();
    EXPECT_FLOAT_EQ(rootObject_->transform()->localScale().y, 2.0f / 720.0f);
    root_->scalingStyle = UIRoot::Scaling::Flexible;
    root_->minimumHeight = 1080;
    root_->maximumHeight = 1920;
    Screen::SetResolution(1280, 720);
    // The flexible height would be the screen's 720; the minimum lifts it to 1080.
    EXPECT_EQ(root_->activeHeight(), 1080);
    root_->scalingStyle = UIRoot::Scaling::ConstrainedOnMobiles;
    EXPECT_EQ(root_->activeScaling(), UIRoot::Scaling::Flexible);
    // The style is resolved when asked for, so the change of platform shows at once.
    Device::SetPlatform(RuntimePlatform::Android);
    EXPECT_EQ(root_->activeScaling(), UIRoot::Scaling::Constrained);
}

TEST_F(CameraPhysicsTest, IgnoredCollisionPairsHoldEitherWayUntilLiftedOrDestroyed) {
    GameObject* go = GameObject::Create("pair");
    auto* a = go->AddComponent<BoxCollider>();
    auto* b = GameObject::Create("b")->AddComponent<BoxCollider>();
    auto* c = GameObject::Create("c")->AddComponent<BoxCollider>();
    EXPECT_FALSE(Physics::GetIgnoreCollision(a, b));
    Physics::IgnoreCollision(a, b);
    Physics::IgnoreCollision(a, b);  // once is enough
    EXPECT_TRUE(Physics::GetIgnoreCollision(b, a));
    EXPECT_FALSE(Physics::GetIgnoreCollision(a, c));
    // One lift undoes both calls above, and the order of the pair doesn't matter.
    Physics::IgnoreCollision(b, a, false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(a, b));
    Physics::IgnoreCollision(a, nullptr);  // nothing to pair
    Physics::IgnoreCollision(c, b);
    // Leaves a pair with a destroyed collider behind for the next call to deal with.
    Object::DestroyImmediate(c->gameObject());
    Physics::IgnoreCollision(a, b);  // a later call drops the destroyed one's pairs
    EXPECT_TRUE(Physics::GetIgnoreCollision(a, b));
}

// Hit tests ask the cameras deepest first; cameras of equal depth keep the order they came in.
TEST_F(CameraPhysicsTest, EventCamerasComeDeepestFirstAndEqualDepthsInTheirOrder) {
    const struct {
        const char* name;
        float depth;
    } cams[] = {{"c1", 1.0f}, {"c3a", 3.0f}, {"c1b", 1.0f}, {"c2", 2.0f}, {"c3b", 3.0f}, {"c0", -1.0f}};
    for (const auto& c : cams) {
        GameObject* go = GameObject::Create(c.name);
        go->AddComponent<Camera>()->depth = c.depth;
        go->AddComponent<UICamera>();
    }
    std::vector<std::string> order;
    for (UICamera* ui : UICamera::list()) {
        const std::string& name = ui->gameObject()->name();
        // Keeps only the cameras made here; the fixture's own interface camera is in the list too.
        if (name.size() <= 3 && name[0] == 'c') order.push_back(name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"c3a", "c3b", "c2", "c1", "c1b", "c0"}));
}

}  // namespace
}  // namespace engine::ui
