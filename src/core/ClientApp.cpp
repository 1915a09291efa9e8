#include "core/ClientApp.h"

#include <memory>

#include "base/BaseLog.h"
#include "core/AppRootContent.h"
#include "data/AltarDataBase.h"
#include "data/PveTables.h"
#include "data/UnitSkillTables.h"
#include "platform/LocalAlarm.h"
#include "diagnostics/Debug.h"
#include "diagnostics/LogServer.h"
#include "diagnostics/TovGameOption.h"
#include "engine/Clock.h"
#include "engine/DataPaths.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/host/SdkStandIn.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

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
    // Table files find their databases by name when the pipeline dispatches them.
    RegisterUnitSkillTables();
    RegisterPveTables();
    AltarDataBase::Register();
    // The development console's template; it is created only with debugging on.
    LogServer::RegisterTemplate();
    LocalAlarm::InstallHooks();
    // The first scene: the development option set, the scene-loading object that brings the
    // managers into being, and the splash logo.
    engine::SceneManager::RegisterScene(kFirstScene, &AppRootContent::BuildFirstScene);
}

int ClientApp::Run(const ClientOptions& options, const std::vector<std::string>& problems) {
    engine::Runtime::Init(std::make_unique<engine::RealClock>());
    RouteBaseLog();
    for (const auto& p : problems) engine::EngineLog::Write(engine::LogType::Warning, "command line: " + p);

    if (!options.dataDir.empty()) engine::DataPaths::SetPersistentDataPath(options.dataDir);
    engine::DataPaths::SetStreamingAssetsPath(TOV_CONTENT_DIR);
    engine::PlayerPrefs::Open(engine::DataPaths::persistentDataPath() / "settings.db");
    engine::LaunchParameters::Current() = options.launch;

    RegisterContent();
    // No device here: the publisher SDK's host classes are our stand-in.
    engine::SdkStandIn::Install();
    engine::SceneManager::LoadScene(kFirstScene);

    if (options.frames)
        engine::Runtime::RunForFrames(static_cast<int32_t>(*options.frames));
    else if (options.seconds)
        engine::Runtime::RunForSeconds(*options.seconds);
    else
        engine::Runtime::RunUntil({});

    Debug::Log("client stopping", DLogType::Log);
    engine::Runtime::Shutdown();
    engine::PlayerPrefs::Close();
    return 0;
}
