// A fixture for the UI framework: a fresh engine world with the UI root (its cameras, nodes and
// back-key sender), a Managers stand-in carrying the popup manager, the scene flow's answers set
// by the test, and every hook of the framework unset before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "enums/SystemEnums.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITools.h"
#include "support/CFuncStateFixture.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UIGameEndAskPopup.h"
#include "ui/framework/UIPopupBase.h"

// A screen class for tests: records its hooks in a shared journal and answers the back key as told.
template <int N>
class TestScreen : public UIPopupBase<TestScreen<N>> {
public:
    static constexpr char kNameText[] = {
        'T', 'e', 's', 't', 'S', 'c', 'r', 'e', 'e', 'n', static_cast<char>('0' + N), '\0'};
    static constexpr std::string_view kName{kNameText, 11};
    static constexpr UIPopupAttribute Attribute{"test", kName};
    static inline std::vector<std::string> journal;

    bool escapeAnswer = true;

    void OnEnbleAfter() override { Note("enable"); }
    void OnStartAfter() override { Note("start"); }
    void OnDisableAfter() override { Note("disable"); }
    void OnDestroyAfter() override { Note("destroy"); }
    bool EscapeCloseEvent() override {
        Note("escape");
        return escapeAnswer;
    }

    // Registers the template "test/TestScreen<N>": the screen, and a back-key receiver of that
    // depth unless depth is below 0.
    static void Register(int32_t depth, bool fullScreen = false, bool addBase = true) {
        engine::Templates::Register("test/" + std::string(kName),
                                    [depth, fullScreen, addBase](engine::GameObject& root) {
                                        auto* s = root.AddComponent<TestScreen<N>>();
                                        s->IsFullScreenPopup = fullScreen;
                                        s->AddBase = addBase;
                                        if (depth >= 0) root.AddComponent<EscapeReceiver>()->nDepth = depth;
                                    });
    }

private:
    void Note(const char* what) { journal.push_back(std::string(kName) + "." + what); }
};

class UIFrameworkTest : public CFuncStateFixture {
protected:
    void SetUp() override {
        CFuncStateFixture::SetUp();
        ResetStatics();
        for (const char* scene : {"Intro", "StartLoading", "Title", "Lobby", "InGameMap_Battle", "Other"})
            engine::SceneManager::RegisterScene(scene, [] {});
        auto& hooks = UIFrameworkHooks::Get();
        hooks.managersExists = [] { return true; };
        hooks.stageManagerExists = [] { return true; };
        hooks.currentSceneType = [this] { return sceneType; };
        LoadScene("Other", EUtil::SceneType::None);

        rootObject = engine::Object::Instantiate(UI::kTemplatePath);
        managers = engine::GameObject::Create("Managers");
        engine::Object::DontDestroyOnLoad(managers);
        popupManager = managers->AddComponent<PopupManager>();
        popupManager->Initialize();
        Frame();
    }

    void TearDown() override {
        CFuncStateFixture::TearDown();
        ResetStatics();
    }

    static void ResetStatics() {
        UI::KoFont.reset();
        UI::ThaiFont.reset();
        UI::JpFont.reset();
        UI::SelectFont.reset();
        engine::ui::UITools::ResetToolkitForTests();
        TextStore::ResetForTests();
    }

    // Loads a scene by name (at the next frame start, as the engine does) and sets the scene
    // type the stage manager reports.
    void LoadScene(const char* name, EUtil::SceneType type) {
        engine::SceneManager::LoadScene(name);
        sceneType = type;
        Frame();
    }

    // Presses the back key, runs the frame that sees it go down and the one that sees it go up.
    void PressBack() {
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        Frame();
        Frame();
    }

    UI* ui() const { return UI::Inst(); }
    engine::GameObject* uiChild() const { return UI::UIChild.get(); }
    std::vector<engine::Ref<EscapeReceiver>>& receivers() { return EscapeSender::Inst()->_listReceiver; }

    static bool Clicks(engine::GameObject* root, std::string_view path) {
        return engine::ui::UIDriver::Click(root, path);
    }

    EUtil::SceneType sceneType = EUtil::SceneType::None;
    engine::GameObject* rootObject = nullptr;
    engine::GameObject* managers = nullptr;
    PopupManager* popupManager = nullptr;
};
