// The fixture of the start-loading road: the app root of AppRootFixture, every hook the road
// sets emptied before and after each test, the road registered afresh, the meta and content
// servers on a loopback HTTP server, and the calls the screens make outside the road recorded.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/AppRootTestSupport.h"
#include "screens/startup/startload/StartLoading.h"
#include "screens/startup/startload/UIAssetPopup.h"
#include "screens/startup/startload/UIBundlePopup.h"
#include "screens/startup/startload/UIClause.h"
#include "screens/startup/startload/UIClausePopup.h"
#include "screens/startup/startload/UILoad.h"
#include "data/BundleDownload.h"
#include "data/ReadDataManager.h"
#include "data/ReplayDownload.h"
#include "engine/GameObject.h"
#include "engine/ui/UIDriver.h"
#include "core/NetUtil.h"
#include "net/WebApiManager.h"
#include "state/RPro.h"
#include "support/LoopbackHttpServer.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UI.h"

class StartLoadFixture : public AppRootFixture {
protected:
    void SetUp() override {
        AppRootFixture::SetUp();
        ResetRoad();
        NetUtil::ResetServerAddressesForTests();
        savedMeta_ = NetUtil::metaQaBaseUrl;
        NetUtil::metaQaBaseUrl = server.Url("/meta/");
        RegisterStartLoading();
        StartLoadingHooks& h = StartLoadingHooks::Get();
        registeredLanguagePopup = h.openLanguagePopup;
        h.analytics = [this](const std::string& name, const auto&) { calls.push_back("analytics:" + name); };
        h.verInfo = [] { return std::string("ver:1.0.0.s_Dev.0.5.0"); };
        h.videoSkipBtnOn = [this] { calls.push_back("videoSkipBtnOn"); };
        h.isVideoPlay = [this] { return videoPlaying; };
        h.isStartTutorialReady = [this] { return tutorialReady; };
        h.openLanguagePopup = [this] { calls.push_back("languagePopup"); };
        h.openTermsAndPolicy = [this](const std::string& n) { calls.push_back("terms:" + n); };
        h.openPersonalPolicy = [this] { calls.push_back("personal"); };
        h.openPrivacyPolicy = [this](const std::string& n) { calls.push_back("privacy:" + n); };
        h.openCommunityArticle = [this](int32_t id) { calls.push_back("article:" + std::to_string(id)); };
        h.cutSceneActive = [this] { return cutScene; };
        h.skipFirstTutoAll = [this] { calls.push_back("skipFirstTutoAll"); };
        h.clearGameLogic = [this] { calls.push_back("clearGameLogic"); };
    }

    void TearDown() override {
        AppRootFixture::TearDown();
        // Requests still in flight must not reach handlers of a fixture being destroyed.
        server.Stop();
        ResetRoad();
        NetUtil::metaQaBaseUrl = savedMeta_;
        NetUtil::ResetServerAddressesForTests();
    }

    static void ResetRoad() {
        ReadDataManager::ResetRegistrationsForTests();
        ReadDataManager::isFirstTutorial = false;
        qoDB::mgr::ResetForTests();
    }

    // The UI root's title effect stands shown.
    static bool TitleVfxShown() {
        UI* ui = UI::Inst();
        return ui && ui->titleOffEffect && ui->titleOffEffect->activeSelf();
    }

    // The UI root alone, for the popups that need no managers.
    void OpenUIRoot() {
        engine::Object::Instantiate(UI::kTemplatePath);
        Frame();
    }

    // Runs frames until pred holds, giving the loopback transfers real time between frames.
    template <class Pred>
    bool Await(Pred pred, int maxFrames = 1500) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frame();
        }
        return pred();
    }

    static bool Click(engine::GameObject* root, std::string_view path) {
        return engine::ui::UIDriver::Click(root, path);
    }
    static std::string Label(engine::GameObject* root, std::string_view path) {
        return engine::ui::UIDriver::LabelText(root, path);
    }
    static bool Active(engine::GameObject* root, std::string_view path) {
        engine::GameObject* go = engine::ui::UIDriver::Find(root, path);
        return go && go->activeInHierarchy();
    }

    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }

    testhttp::LoopbackHttpServer server;
    std::function<void()> registeredLanguagePopup;  // as the registration set it
    std::vector<std::string> calls;
    bool videoPlaying = false;
    bool tutorialReady = false;
    bool cutScene = false;

private:
    std::string savedMeta_;
};
