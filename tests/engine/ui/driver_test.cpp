#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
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

namespace engine::ui {
namespace {

// The searches by name keep their answers while the scene tree is unchanged: every change that
// alters an answer must be seen by the next search (a kept answer may not outlive its object).
TEST(DriverSearchTest, EveryTreeChangeIsSeenByTheNextSearch) {
    Runtime::ResetForTests();
    GameObject* popup = GameObject::Create("Popup");
    GameObject* ok = GameObject::Create("BtnOk", popup->transform());
    GameObject* other = GameObject::Create("Other");
    const std::string_view names[] = {"Popup", "Other", "Missing"};
    // Each answer the same when the caller gives a key for the names (the second keyed call
    // skips comparing them).
    auto findAll = [&] {
        const std::vector<GameObject*> plain = UIDriver::FindActiveEach(names);
        std::vector<GameObject*> keyed, again;
        UIDriver::FindActiveEach(names, keyed, 7);
        UIDriver::FindActiveEach(names, again, 7);
        EXPECT_EQ(plain, keyed);
        EXPECT_EQ(plain, again);
        return again;
    };
    ASSERT_EQ(UIDriver::FindShowing("Popup/BtnOk"), ok);
    ASSERT_EQ(findAll(), (std::vector<GameObject*>{popup, other, nullptr}));

    const struct {
        const char* change;
        std::function<void()> make;
        GameObject* expectOk;  // FindShowing("Popup/BtnOk") after the change
    } steps[] = {
        {"the button hidden", [&] { ok->SetActive(false); }, nullptr},
        {"the button shown", [&] { ok->SetActive(true); }, ok},
        {"the popup renamed", [&] { popup->set_name("Closed"); }, nullptr},
        {"the popup's name back", [&] { popup->set_name("Popup"); }, ok},
        {"the button moved out", [&] { ok->transform()->SetParent(other->transform()); }, nullptr},
        {"the button moved back", [&] { ok->transform()->SetParent(popup->transform()); }, ok},
        {"the popup hidden", [&] { popup->SetActive(false); }, nullptr},
        {"the popup shown", [&] { popup->SetActive(true); }, ok},
        {"the button destroyed", [&] { Object::DestroyImmediate(ok); }, nullptr},
    };
    for (const auto& step : steps) {
        step.make();
        EXPECT_EQ(UIDriver::FindShowing("Popup/BtnOk"), step.expectOk) << step.change;
    }
    // A second object of the name earlier in the scene is the first one found, once it exists.
    Object::DestroyImmediate(popup);
    EXPECT_EQ(findAll(), (std::vector<GameObject*>{nullptr, other, nullptr}));
    GameObject* again = GameObject::Create("Popup");
    EXPECT_EQ(findAll(), (std::vector<GameObject*>{again, other, nullptr}));
    again->transform()->SetSiblingIndex(0);
    GameObject* inside = GameObject::Create("Popup", other->transform());
    EXPECT_EQ(findAll()[0], again);
    again->SetActive(false);
    EXPECT_EQ(findAll()[0], inside);
    // A new world is a new tree.
    Runtime::ResetForTests();
    EXPECT_EQ(findAll(), (std::vector<GameObject*>{nullptr, nullptr, nullptr}));
    EXPECT_EQ(UIDriver::FindShowing("Popup/BtnOk"), nullptr);
}

// The search by name answers from the objects each name has, so each way an object comes to
// bear a name, or stops being found, must reach that answer as the walk of the tree gives it.
TEST(DriverSearchTest, TheSearchByNameFollowsEveryObjectOfTheName) {
    Runtime::ResetForTests();
    GameObject* screen = GameObject::Create("Screen");
    GameObject* hidden = GameObject::Create("Row", screen->transform());
    hidden->SetActive(false);
    std::vector<GameObject*> rows;
    for (int i = 0; i < 20; ++i) rows.push_back(GameObject::Create("Row", hidden->transform()));
    GameObject* list = GameObject::Create("List", screen->transform());
    const std::string_view names[] = {"Row", "Renamed", "Screen"};
    auto find = [&] { return UIDriver::FindActiveEach(names); };

    EXPECT_EQ(find(), (std::vector<GameObject*>{nullptr, nullptr, screen}));
    const struct {
        const char* change;
        std::function<void()> make;
        std::function<std::vector<GameObject*>()> expect;
    } steps[] = {
        {"a row shown among many of its name", [&] { rows[5]->transform()->SetParent(list->transform()); },
         [&] { return std::vector<GameObject*>{rows[5], nullptr, screen}; }},
        {"an earlier row shown", [&] { rows[0]->transform()->SetParent(screen->transform()); rows[0]->transform()->SetSiblingIndex(0); },
         [&] { return std::vector<GameObject*>{rows[0], nullptr, screen}; }},
        {"the list renamed to a name looked for", [&] { list->set_name("Renamed"); },
         [&] { return std::vector<GameObject*>{rows[0], list, screen}; }},
        {"the first row destroyed", [&] { Object::DestroyImmediate(rows[0]); rows[0] = nullptr; },
         [&] { return std::vector<GameObject*>{rows[5], list, screen}; }},
        {"the screen destroyed", [&] { Object::DestroyImmediate(screen); },
         [&] { return std::vector<GameObject*>{nullptr, nullptr, nullptr}; }},
    };
    for (const auto& step : steps) {
        step.make();
        EXPECT_EQ(find(), step.expect()) << step.change;
    }
}

}  // namespace
}  // namespace engine::ui
