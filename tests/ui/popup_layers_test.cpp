#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "engine/ui/UIDriver.h"
#include "ui/framework/UINetworkPopup.h"

namespace popup_layers_test {

namespace {

class PopupLayersTest : public UIFrameworkTest {};

// A network box outside the start-up scenes sits on the late popup layer: the UI root must draw
// it and take its touches there too, or no error box of the lobby or a battle can be answered.
TEST_F(PopupLayersTest, ANetworkBoxIsReachableInEveryScene) {
    const struct {
        const char* scene;
        EUtil::SceneType type;
    } cases[] = {
        {"StartLoading", EUtil::SceneType::StartLoading},
        {"Title", EUtil::SceneType::Title},
        {"Lobby", EUtil::SceneType::Lobby},
        {"InGameMap_Battle", EUtil::SceneType::BattleZone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        LoadScene(c.scene, c.type);
        int answered = 0;
        UINetworkPopup::SetActive(true, [&] { ++answered; }, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, "");
        Frame();
        UINetworkPopup* box = UINetworkPopup::GetInst();
        ASSERT_TRUE(box);
        EXPECT_TRUE(engine::ui::UIDriver::Click(box->gameObject(), "oneConfirm/btn_Ok"));
        RunFrames(60);
        EXPECT_EQ(answered, 1);
        UINetworkPopup::SetActive(false);
        Frame();
    }
}

}  // namespace

}  // namespace popup_layers_test
