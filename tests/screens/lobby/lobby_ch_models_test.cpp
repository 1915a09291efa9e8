// The lobby main characters' skeletal models as built-in templates, each with its touch handler
// (apart from the scene fixture: the skeletal runtime's names meet the legacy animation's).
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Templates.h"
#include "screens/lobby/LobbyMainCharacter.h"
#include "screens/lobby/UILobbyCh.h"
#include "ui/framework/InitSetting.h"

namespace lobby_ch_models_test {

namespace {

[[maybe_unused]] const bool kSpineModels = [] {
    for (const char* name : {"charsp/Ch_1001", "charsp/Ch_1002", "charsp/Ch_1003"})
        engine::Templates::Register(name, [](engine::GameObject& root) {
            auto* skeleton = root.AddComponent<engine::SkeletonAnimation>();
            skeleton->set_skeletonData(engine::MakeSkeletonData("ch", {{"idle", 1.0f}, {"happy", 0.5f}}));
            root.AddComponent<ScrollRotationOnClick>();
        });
    // A worn costume's model, placed by its lobby preset.
    engine::Templates::Register("charsp/Ch_1001_C1", [](engine::GameObject& root) {
        auto* skeleton = root.AddComponent<engine::SkeletonAnimation>();
        skeleton->set_skeletonData(engine::MakeSkeletonData("ch", {{"idle", 1.0f}}));
        root.AddComponent<ScrollRotationOnClick>();
        root.AddComponent<InitSetting>()->vUILobbyLeftDownPos = engine::Vector3(12, 34, 0);
        engine::GameObject::Create("mesh", root.transform())->AddComponent<engine::Renderer>();
    });
    return true;
}();

}  // namespace

}  // namespace lobby_ch_models_test
