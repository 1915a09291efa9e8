/*
 * Checks that IOSPlugin::Ins() keeps returning one component on a scene object named after it, and
 * builds a new object once that one is destroyed.
 */
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/GameObject.h"
#include "platform/DevicePlugins.h"

namespace device_plugins_test {

class DevicePluginsTest : public PlatformTest {};

TEST_F(DevicePluginsTest, IOSPluginIsOneNamedObjectMadeAgainOnlyAfterItWentAway) {
    IOSPlugin& first = IOSPlugin::Ins();
    EXPECT_EQ(&IOSPlugin::Ins(), &first);
    engine::GameObject* go = engine::GameObject::Find("IOSPlugin");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<IOSPlugin>(), &first);
    engine::Object::DestroyImmediate(go);
    // Only existence is checked afterwards, as addresses may be reused.
    IOSPlugin::Ins();
    EXPECT_NE(engine::GameObject::Find("IOSPlugin"), nullptr);
}

}  // namespace device_plugins_test
