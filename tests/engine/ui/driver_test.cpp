#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Templates.h"
#include "engine/ui/ToolkitFixture.h"

namespace engine::ui {

// A screen as the framework builds them: its hooks must have run when Instantiate returns.
class ProbeScreen : public MonoBehaviour {
public:
    static std::vector<std::string> events;
    UILabel* title = nullptr;
    int closes = 0;
    void Awake() override {
        events.push_back("Awake");
        // The builder's children exist and are findable here.
        title = UIDriver::Find(gameObject(), "Frame/Title")->GetComponent<UILabel>();
    }
    void OnEnable() override { events.push_back(title ? "OnEnable:" + title->text() : "OnEnable"); }
    void Close() { ++closes; }
};
std::vector<std::string> ProbeScreen::events;
TOV_REGISTER_CALL(ProbeScreen, Close);

namespace {

class DriverTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ProbeScreen::events.clear();
        Templates::Register("Test/ProbePopup", [](GameObject& root) {
            auto* screen = root.AddComponent<ProbeScreen>();
            Build::Panel(root, 20);
            GameObject* frame = Build::Child(root, "Frame");
            Build::Label(frame, "Title", "Hello\nthere");
            UIButton* close = Build::Button(frame, "BtnClose", "X", 80, 80);
            close->transform()->set_localPosition({200.0f, 100.0f, 0.0f});
            close->onClick.push_back(EventDelegate(screen, "Close"));
            UIButton* off = Build::Button(frame, "BtnOff", "Off");
            off->set_isEnabled(false);
            Build::Child(frame, "Hidden")->SetActive(false);
            Build::Toggle(frame, "Check", 0, true)->transform()->set_localPosition({-200.0f, 0.0f, 0.0f});
        });
    }
};

TEST_F(DriverTest, InstantiateWakesTheScreenBeforeItReturns) {
    GameObject* popup = Object::Instantiate("Test/ProbePopup", rootObject_->transform());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ProbeScreen::events, (std::vector<std::string>{"Awake", "OnEnable:Hello\nthere"}));
    EXPECT_EQ(popup->layer(), 0);  // the template's own layer; the framework moves it
}

TEST_F(DriverTest, FindClickReadAndDump) {
    GameObject* popup = UITools::AddChildFromTemplate(rootObject_, "Test/ProbePopup");
    ASSERT_NE(popup, nullptr);
    popup->set_name("ProbePopup");
    UITools::SetLayer(popup, Build::kUILayer);
    auto* screen = popup->GetComponent<ProbeScreen>();

    EXPECT_EQ(UIDriver::Find(popup, "Frame/BtnClose"),
              popup->transform()->Find("Frame/BtnClose")->gameObject());
    EXPECT_EQ(UIDriver::Find("UI Root/ProbePopup/Frame/Hidden"),
              popup->transform()->Find("Frame/Hidden")->gameObject());
    EXPECT_EQ(UIDriver::Find(popup, "Frame/Nope"), nullptr);
    EXPECT_EQ(UIDriver::LabelText(popup, "Frame/Title"), "Hello\nthere");
    EXPECT_EQ(UIDriver::LabelText(popup, "Frame"), "");
    EXPECT_TRUE(Logged(LogType::Error, "no label at 'Frame'"));

    EXPECT_TRUE(UIDriver::Click(popup, "Frame/BtnClose"));
    EXPECT_EQ(screen->closes, 1);
    EXPECT_FALSE(UIDriver::Click(popup, "Frame/BtnOff"));  // disabled: the touch falls through
    EXPECT_FALSE(UIDriver::Click(popup, "Frame/Missing"));

    std::string dump = UIDriver::DumpTree(popup);
    EXPECT_EQ(dump,
              "ProbePopup\n"
              "  Frame\n"
              "    Title \"Hello\\nthere\"\n"
              "    BtnClose\n"
              "      Label \"X\"\n"
              "    BtnOff [disabled]\n"
              "      Label \"Off\"\n"
              "    Hidden (inactive)\n"
              "    Check [on]\n"
              "      Checkmark\n");
    EXPECT_NE(UIDriver::DumpScene().find("UI Root\n  Camera\n  ProbePopup\n"), std::string::npos);
}

}  // namespace
}  // namespace engine::ui
