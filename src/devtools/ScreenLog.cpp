#include "devtools/ScreenLog.h"

#include <fstream>
#include <utility>

#include "core/CFunc.h"
#include "enums/SystemEnums.h"
#include "diagnostics/Debug.h"
#include "diagnostics/DiagnosticsSettings.h"
#include "devtools/TOVFtp.h"
#include "core/TovGameOption.h"
#include "devtools/UILogPopup.h"
#include "engine/DataPaths.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"

namespace {

engine::Ref<ScreenLog>& LiveScreenLog() {
    static engine::Ref<ScreenLog> live;
    return live;
}

}  // namespace

ScreenLog::~ScreenLog() {
    if (listener_ != 0) engine::EngineLog::RemoveListener(listener_);
}

ScreenLog* ScreenLog::Instance() {
    return LiveScreenLog().get();
}

void ScreenLog::Awake() {
    if (!LiveScreenLog()) LiveScreenLog() = this;
}

void ScreenLog::OnEnable() {
    if (listener_ != 0) return;
    engine::Ref<ScreenLog> self(this);
    listener_ = engine::EngineLog::AddListener([self](const engine::LogMessage& m) {
        if (engine::Runtime::IsMainThread()) {
            if (ScreenLog* s = self.get()) s->OnEngineLog(m);
            return;
        }
        engine::Runtime::PostToMainThread([self, m] {
            if (ScreenLog* s = self.get()) s->OnEngineLog(m);
        });
    });
}

void ScreenLog::OnDisable() {
    if (listener_ == 0) return;
    engine::EngineLog::RemoveListener(listener_);
    listener_ = 0;
}

void ScreenLog::OnDestroy() {
    life_.Cancel();
    if (LiveScreenLog().get() == this) LiveScreenLog().reset();
}

void ScreenLog::OnEngineLog(const engine::LogMessage& message) {
    // A line handed over from another thread may arrive after the capture was switched off.
    if (!isActiveAndEnabled()) return;
    HandleLog(message.condition, message.stackTrace, message.type);
}

void ScreenLog::HandleLog(std::string_view message, std::string_view stackTrace, engine::LogType type) {
    std::string entry = "\n[" + std::string(engine::LogTypeName(type)) + "]:" + std::string(message);
    myLogQueue.Enqueue(entry);
    if (type == engine::LogType::Exception) {
        entry = "\n<color=#ff0000>" + std::string(stackTrace) + "</color>";
        myLogQueue.Enqueue(entry);
    }
    if (UILogPopup::GetActive()) UILogPopup::GetInst()->AddData(entry);
    // Rebuilt when read: the concatenation of 300 entries per line would cost every log line.
    myLogStale_ = true;
}

const std::string& ScreenLog::mLog() {
    if (myLogStale_) {
        myLog.clear();
        for (const std::string& e : myLogQueue.oQueue) myLog += e;
        myLogStale_ = false;
    }
    return myLog;
}

std::string_view ScreenLog::LogFolder(EUtil::ServerType type) {
    switch (type) {
        case EUtil::ServerType::gDevelop:
            return "wexa/log/alpha/";
        case EUtil::ServerType::gLocal:
            return "wexa/log/real/";
        default:
            return "wexa/log/dev/";
    }
}

std::filesystem::path ScreenLog::SaveFile(UploadDone done) {
    const std::string fileName =
        std::to_string(CFunc::PlayerObjectID()) + "_" + CFunc::Now().ToString("yyyy_MM_dd_HH_mm_ss") + ".txt";
    const std::filesystem::path path = engine::DataPaths::persistentDataPath() / fileName;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (const std::string& e : myLogQueue.oQueue) out << e << '\n';
        out.close();
        if (!out) {
            // A button handler called this: a full or read-only disk is a logged failure, not a crash.
            Debug::LogError("ScreenLog.SaveFile: could not write " + path.string());
            if (done) done(false);
            return {};
        }
    }
    SeUpload(path, fileName, std::move(done));
    return path;
}

void ScreenLog::SeUpload(const std::filesystem::path& localPath, const std::string& fileName,
                         UploadDone done) {
    TovGameOption* option = TovGameOption::Inst();
    if (!option || !option->isDebug) {
        Debug::LogError("ScreenLog: the log upload runs only with debugging on");
        if (done) done(false);
        return;
    }
    const DiagnosticsSettings& settings = DiagnosticsSettings::Get();
    if (settings.logServerHost.empty()) {
        Debug::LogError("ScreenLog: no log server is set (TOV_LOG_FTP_HOST)");
        if (done) done(false);
        return;
    }
    const std::string remote = std::string(LogFolder(option->sType)) + fileName;
    auto work = [host = settings.logServerHost, user = settings.logServerUser,
                 pass = settings.logServerPassword, remote, localPath] {
        TOVFtp ftp(host, user, pass);
        return ftp.upload(remote, localPath);
    };
    auto then = [done](engine::TaskResult<bool> result) {
        const bool ok = result.ok() && *result.value;
        if (!result.ok()) Debug::LogError("ScreenLog: the log upload failed: " + result.error);
        if (done) done(ok);
    };
    if (!engine::WorkerPool::Shared().RunAsync(std::move(work), std::move(then), life_.token())) {
        Debug::LogError("ScreenLog: the log upload could not start (shutting down)");
        if (done) done(false);
    }
}
