#include "app/ClientApp.h"

#include <atomic>
#include <filesystem>
#include <iostream>
#include <memory>

#include "base/BaseLog.h"
#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/scene/BattleScene.h"
#include "app/AppRootContent.h"
#include "roads/player/HeadlessScript.h"
#include "roads/kit/RoadKit.h"
#include "core/CFunc.h"
#include "core/HookRegistry.h"
#include "core/WaitingJoins.h"
#include "flow/SceneFade.h"
#include "screens/startup/account/AccountScreens.h"
#include "enums/SystemEnums.h"
#include "ui/widgets/sFade.h"
#include "screens/startup/startload/StartLoading.h"
#include "screens/startup/title/UITitle.h"
#include "data/AltarDataBase.h"
#include "data/BundleDownload.h"
#include "data/ContentTableList.h"
#include "data/PveTables.h"
#include "data/ResourceLoader.h"
#include "data/UnitSkillTables.h"
#include "diagnostics/Debug.h"
#include "devtools/LogServer.h"
#include "core/TovGameOption.h"
#include "engine/Clock.h"
#include "engine/DataPaths.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/host/SdkStandIn.h"
#include "data/qoLocalization.h"
#include "data/BundlePictures.h"
#include "data/LayoutCheckIds.h"
#include "engine/render/LayoutCheck.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshots.h"
#include "ui/framework/LayoutFacts.h"
#include "engine/render/WindowHost.h"
#include "core/NetUtil.h"
#include "platform/LocalAlarm.h"
#include "story/StreamVideo.h"

void ClientApp::RouteBaseLog() {
    // Parse threads write here too: Debug is safe from any thread.
    base::SetLogSink([](int level, std::string_view text) {
        switch (static_cast<base::LogLevel>(level)) {
            case base::LogLevel::Error:
                Debug::LogError(text);
                break;
            case base::LogLevel::Warning:
                Debug::LogWarning(text);
                break;
            default:
                Debug::Log(text, DLogType::Log);
                break;
        }
    });
}

void ClientApp::RegisterContent() {
    AppRootContent::Register();
    // The application's own assets: the built-in screens by their template paths, the two
    // built-in pictures of the loading screens (not drawn here: an empty image) and the files of
    // the content folder.
    ResourceLoader::SetBuiltInSource([](std::string_view path) -> GameAssetPtr {
        if (engine::Templates::Has(path)) {
            GameAsset a{GameAsset::Kind::Template, std::string(path), std::string(path), {}};
            return std::make_shared<const GameAsset>(std::move(a));
        }
        if (path == SceneFade::kFadeTexturePath || path == sFade::kBlackTexture)
            return std::make_shared<const GameAsset>(
                GameAsset{GameAsset::Kind::Binary, std::string(path), {}, {}});
        const std::filesystem::path builtIn = engine::DataPaths::streamingAssetsPath() / "BuiltIn";
        // The first tutorial's templates and conversations are text files; the loading screen's
        // pictures ("chapter_origin/...") are pictures.
        if (GameAssetPtr text = ResourceLoader::BuiltInTextFile(builtIn, path)) return text;
        return ResourceLoader::BuiltInPictureFile(builtIn, path);
    });
    // Every other asset comes from the downloaded bundles, opened by the data pipeline's bundle
    // side (a component of the managers root, found once it exists).
    ResourceLoader::SetBundleSource([](std::string_view bundle, std::string_view asset) -> GameAssetPtr {
        static engine::Ref<BundleDownload> bundles;
        if (!bundles) bundles = engine::Object::FindObjectOfType<BundleDownload>();
        BundleDownload* b = bundles.get();
        if (!b) return nullptr;
        auto found = b->Load(std::string(bundle), std::string(asset));
        return found ? BundleDownload::ToGameAsset(*found) : nullptr;
    });
    // Table files find their databases by name when the pipeline dispatches them.
    RegisterUnitSkillTables();
    RegisterPveTables();
    RegisterContentTables();
    AltarDataBase::Register();
    // The development console's template; it is created only with debugging on.
    LogServer::RegisterTemplate();
    LocalAlarm::InstallHooks();
    // The start-up road's screens: the account screens first, the start-loading screens use
    // their language popup.
    RegisterAccountScreens();
    RegisterStartLoading();
    RegisterTitle();
    RegisterIntroVideo();
    // The battle scenes and the end reply's way back into the battle.
    BattleScene::Register();
    FreeBattle::RegisterFreeBattleScene();
    // The first scene: the development option set, the scene-loading object that brings the
    // managers into being, and the splash logo.
    engine::SceneManager::RegisterScene(kFirstScene, &AppRootContent::BuildFirstScene);
}

int ClientApp::Run(const ClientOptions& options, const std::vector<std::string>& problems) {
    engine::Runtime::Init(std::make_unique<engine::RealClock>());
    RouteBaseLog();
    // The run's summary counts what it logged (lines come from any thread).
    auto errors = std::make_shared<std::atomic<int64_t>>(0);
    auto warnings = std::make_shared<std::atomic<int64_t>>(0);
    const int counter = engine::EngineLog::AddListener([errors, warnings](const engine::LogMessage& m) {
        if (m.type == engine::LogType::Warning)
            ++*warnings;
        else if (m.type != engine::LogType::Log)
            ++*errors;
    });
    for (const auto& p : problems) engine::EngineLog::Write(engine::LogType::Warning, "command line: " + p);

    if (!options.dataDir.empty()) engine::DataPaths::SetPersistentDataPath(options.dataDir);
    engine::DataPaths::SetStreamingAssetsPath(TOV_CONTENT_DIR);
    engine::PlayerPrefs::Open(engine::DataPaths::persistentDataPath() / engine::PlayerPrefs::kFileName);
    engine::LaunchParameters::Current() = options.launch;

    if (!options.localServers.empty()) {
        NetUtil::metaQaBaseUrl = options.localServers;
        if (NetUtil::metaQaBaseUrl.back() != '/') NetUtil::metaQaBaseUrl += '/';
        AppRootContent::BuildServerType() = EUtil::ServerType::gLocal;
    }
    std::optional<HeadlessScript> script;
    if (!options.script.empty()) {
        auto builtIn = HeadlessScript::BuiltIn(options.script);
        if (!builtIn) {
            engine::EngineLog::Write(engine::LogType::Error, "unknown script '" + options.script + "'");
            engine::Runtime::Shutdown();
            engine::PlayerPrefs::Close();
            return 2;
        }
        script.emplace(std::move(*builtIn));
    }

    RegisterContent();
    // A debug run says which joins run their direct default and which hooks a later step sets.
    if (options.launch.present && options.launch.debugLog == 1) {
        engine::EngineLog::Write(engine::LogType::Log, WaitingJoinsSummary());
        HookRegistry::LogUnset();
    }
    // No device here: the publisher SDK's host classes are our stand-in.
    engine::SdkStandIn::Install();
    // A device's store keeps the purchases it charged until the game finishes them.
    engine::SdkStandIn::Shared().KeepPurchasesIn(engine::DataPaths::persistentDataPath() / "store_purchases.json");
    if (options.window) {
        std::string error;
        if (!engine::render::WindowHost::Open({}, &error)) {
            engine::EngineLog::Write(engine::LogType::Error, "--window: " + error);
            engine::Runtime::Shutdown();
            engine::PlayerPrefs::Close();
            return 1;
        }
    }
    if (options.debugDraw) engine::render::Renderer::SetDebugDraw(true);
    // The built-in pictures are drawn from their files (a texture is named by its path there).
    static const bool builtInPictures = [] {
        engine::render::Renderer::AddImageFolder(engine::DataPaths::streamingAssetsPath() / "BuiltIn");
        InstallBundlePictures();
        return true;
    }();
    (void)builtInPictures;
    // The screenshots' layout check asks the game's text tables which keys they hold.
    engine::render::LayoutCheck::SetTextKnown([](std::string_view key) { return TextStore::Has(key); });
    // ... which numbers are the tables' ids, and which lists and message boxes are open.
    InstallLayoutCheckIds();
    ui_framework::InstallLayoutFacts();
    if (!options.screenshotDir.empty()) {
        std::string error;
        if (!engine::render::Screenshots::Start(options.screenshotDir, &error))
            engine::EngineLog::Write(engine::LogType::Error, "--screenshot: " + error);
    }
    engine::SceneManager::LoadScene(kFirstScene);

    // The script looks at the screens between frames; the run ends at its goal, when it is
    // stuck, or at its limit.
    auto goal = [&script] { return script && (script->Tick() || script->stuck()); };
    if (options.frames) {
        int64_t count = 0;
        const int64_t frames = *options.frames;
        engine::Runtime::RunUntil([&] { return goal() || count++ >= frames; });
    } else if (options.seconds) {
        engine::Clock& clock = engine::Runtime::clock();
        const int64_t end = clock.NowMicros() + engine::SecondsToMicros(*options.seconds);
        engine::Runtime::RunUntil([&] { return goal() || clock.NowMicros() >= end; });
    } else {
        engine::Runtime::RunUntil(goal);
    }

    // Read before the screens go: the road tests compare these with the servers' account.
    if (script) std::cout << "figures shown: " << RoadKit::ShownFigures() << std::endl;
    int exitCode = 0;
    if (script && !script->reached()) {
        engine::EngineLog::Write(engine::LogType::Error, "script " + script->name() + ": goal not reached");
        exitCode = 1;
    }
    Debug::Log("client stopping", DLogType::Log);
    engine::render::Screenshots::Stop();
    engine::render::WindowHost::Close();
    engine::EngineLog::RemoveListener(counter);
    engine::Runtime::Shutdown();
    engine::PlayerPrefs::Close();
    // The last line: what the run did and what it logged; with --strict an error fails the run.
    std::string summary = "run summary: ";
    if (script) summary += std::to_string(script->steps()) + " road steps, ";
    summary += std::to_string(errors->load()) + " errors, " + std::to_string(warnings->load()) + " warnings";
    if (script)
        if (std::string outcome = script->Outcome(); !outcome.empty()) summary += "; " + outcome;
    std::cout << summary << std::endl;
    if (options.strict && errors->load() > 0 && exitCode == 0) exitCode = 1;
    return exitCode;
}

// The back key tells the first scene by this name (it answers there as in start-loading).
static_assert(std::string_view(ClientApp::kFirstScene) == CFunc::FirstSceneName);

