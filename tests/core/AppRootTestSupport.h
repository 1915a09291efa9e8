// The fixture of the app root's tests: a fresh engine world on a manual clock, CFunc's state
// and the settings store clean, the app root's hooks and built-in content registered afresh,
// and the engine models this subsystem adds (bundles, the immediate GUI, render settings) at
// their defaults.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/SocketJSONObject.h"
#include "app/AppRootContent.h"
#include "core/CFunc.h"
#include "core/HookRegistry.h"
#include "flow/Managers.h"
#include "flow/SceneFade.h"
#include "sound/SoundManager.h"
#include "flow/StageManager.h"
#include "state/TimeManager.h"
#include "enums/SystemEnums.h"
#include "sound/qoPlaySound.h"
#include "ui/widgets/sFade.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "data/qoLocalization.h"
#include "core/TovGameOption.h"
#include "engine/AssetBundle.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ImmediateGui.h"
#include "engine/RenderSettings.h"
#include "engine/SceneManager.h"
#include "net/SocketHooks.h"
#include "support/CFuncStateFixture.h"
#include "ui/framework/UIFrameworkHooks.h"

// Sound and picture assets for the resource loader: a catalogue and an in-memory store. A
// sound's bytes are its length in seconds.
class TestAssets {
public:
    // suffix: what the loader adds to the name for the category (voice packs add "_jp" or "_kr").
    void AddSound(const std::string& category, const std::string& name, float length,
                  const std::string& suffix = ".ogg") {
        AddSoundBytes(category, name, base::CsFormat::ToString(length), suffix);
    }
    // A sound asset holding other bytes than a length (an encoded stream, say).
    void AddSoundBytes(const std::string& category, const std::string& name, const std::string& bytes,
                       const std::string& suffix = ".ogg") {
        catalogue_->AddField(name + suffix,
                             SocketJSONObject::CreateStringObject(category + "\\" + name + suffix));
        store_.AddBundleAsset(category, name + suffix, GameAsset{GameAsset::Kind::Binary, name, "", bytes});
    }
    // An object template of a category (the loader looks it up as name + ".prefab").
    void AddTemplate(const std::string& category, const std::string& name, const std::string& templateName) {
        catalogue_->AddField(name + ".prefab",
                             SocketJSONObject::CreateStringObject(category + "\\" + name + ".prefab"));
        store_.AddBundleAsset(category, name + ".prefab",
                              GameAsset{GameAsset::Kind::Template, name, templateName, ""});
    }
    // A template kept in the bundle the catalogue names for it (a character's "charsp_<name>").
    void AddTemplateInItsBundle(const std::string& category, const std::string& name, const std::string& templateName) {
        catalogue_->AddField(name + ".prefab",
                             SocketJSONObject::CreateStringObject(category + "\\" + name + ".prefab"));
        store_.AddBundleAsset(ResourceDataBase::BundleNameOf(category, name + ".prefab"), name + ".prefab",
                              GameAsset{GameAsset::Kind::Template, name, templateName, ""});
    }
    void AddBuiltIn(const std::string& path, const std::string& bytes = "1") {
        store_.AddBuiltIn(path, GameAsset{GameAsset::Kind::Binary, path, "", bytes});
    }
    void Install() {
        ResourceDataBase::I().ResourcesDataTable(catalogue_);
        store_.Install();
    }

private:
    SocketJSONObject::Ptr catalogue_ = SocketJSONObject::obj();
    MemoryAssetStore store_;
};

// Installs texts (Korean, English, ...) and selects English, as the start-up does.
inline void InstallTexts(std::unordered_map<std::string, std::vector<std::string>> texts) {
    TextStore::EnsureLoaded();
    TextStore::Install(std::move(texts));
    TextStore::SetLanguage("English");
}

inline void ResetAppRootState() {
    ResourceDataBase::ResetInstanceForTests();
    CFunc::UnixMillisNowSource = nullptr;
    CFunc::LocalOffsetSource = nullptr;
    CFunc::IngameVolumeRate = 1.0f;
    CFunc::myRand.reset();
    CFunc::PlayerNickNameSource = nullptr;
    CFunc::LobbyUIBackgroundSink = nullptr;
    CFunc::sw.reset();
    CFunc::swStart.reset();
    HookRegistry::ResetAll();
    qoVoiceSound::ResetVolumeCacheForTests();
    qoPlayBgmSound::ResetVolumeCacheForTests();
    ResourceLoader::ResetForTests();
    TextStore::ResetForTests();
    engine::AssetBundle::ResetForTests();
    engine::ImmediateGui::ResetForTests();
    engine::RenderSettings::ResetForTests();
    engine::Screen::ResetForTests();
}

class AppRootFixture : public CFuncSettingsFixture {
protected:
    static constexpr const char* kFirstScene = "AppRootFirstScene";

    void SetUp() override {
        CFuncSettingsFixture::SetUp();
        ResetAppRootState();
        AppRootContent::Register();
        engine::SceneManager::RegisterScene(kFirstScene, &AppRootContent::BuildFirstScene);
        EnableDebugLog();
    }

    // A development option set with the debug log on, so gated lines are captured.
    static TovGameOption* EnableDebugLog() {
        TovGameOption::BuildValues values;
        values.debugLog = true;
        auto* go = engine::GameObject::Create("GameOption");
        return go->AddComponent<TovGameOption>(values);
    }
    void TearDown() override {
        CFuncSettingsFixture::TearDown();
        ResetAppRootState();
    }

    // Loads the first scene and runs the frame that builds it and the one after.
    void StartClient() {
        engine::SceneManager::LoadScene(kFirstScene);
        RunFrames(2);
    }

    // Runs frames of dt until pred holds (at most maxFrames); answers whether it held.
    template <class Pred>
    bool RunUntil(Pred pred, int maxFrames = 2000, double dt = 0.05) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Frame(dt);
        }
        return pred();
    }

    static StageManager* Stage() { return Managers::IsInstance() ? Managers::I()->StageMgr() : nullptr; }

    // A settled change to a scene through the loading scene.
    bool ChangeTo(EUtil::SceneType kind, std::string_view name) {
        Stage()->Next(kind, name, 0);
        return RunUntil([&] {
            return !Stage()->IsSceneLoading() && Stage()->CurrentSceneType() == kind &&
                   Stage()->CurrentSceneName() == name;
        });
    }
};
