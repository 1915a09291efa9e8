// ScreenLog: the log capture on the application root's object. While enabled it keeps the
// last 300 entries of the engine log in memory, so a tester can read them on the device
// (UILogPopup), attach them to a bug report, or save them to a file that is sent to the
// development team's FTP server.
//
// Entries: "\n[" + severity name + "]:" + message for every line, and for an exception also
// "\n<color=#ff0000>" + stack trace + "</color>". Lines written on other threads are handed to
// the main thread and captured a frame later, so the capture itself is main-thread only.
//
// Saving writes the file on the main thread; the upload runs on a worker thread, so the game
// goes on while it runs, and reports its result back on the main thread. It is a development
// tool: it runs only while the option set has debugging on and a log server is set
// (DiagnosticsSettings).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "enums/SystemEnums.h"
#include "diagnostics/TovQueue.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/WorkerPool.h"

class ScreenLog : public engine::MonoBehaviour {
public:
    static constexpr int32_t kFixedCount = 300;

    ~ScreenLog() override;

    // The live capture (the application root's), or null.
    static ScreenLog* Instance();

    // Every queued entry, oldest first, concatenated.
    const std::string& mLog();
    TovQueue<std::string>& LogQueue() { return myLogQueue; }

    // One engine log line (main thread).
    void HandleLog(std::string_view message, std::string_view stackTrace, engine::LogType type);

    // Called on the main thread when an upload has ended; false when it failed or was refused.
    using UploadDone = std::function<void(bool uploaded)>;

    // Writes the captured entries, each followed by a line break, to
    // "{userId}_yyyy_MM_dd_HH_mm_ss.txt" in the persistent data folder and uploads that file.
    // Answers the file written; empty (and logged, no upload) when it could not be written.
    std::filesystem::path SaveFile(UploadDone done = {});
    // Uploads one file into the log folder of the current server type.
    void SeUpload(const std::filesystem::path& localPath, const std::string& fileName, UploadDone done = {});

    // "wexa/log/alpha/" for gDevelop, "wexa/log/real/" for gLocal, "wexa/log/dev/" otherwise.
    static std::string_view LogFolder(EUtil::ServerType type);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnEngineLog(const engine::LogMessage& message);

    std::string myLog;
    bool myLogStale_ = false;
    TovQueue<std::string> myLogQueue{kFixedCount};
    int listener_ = 0;
    engine::CancellationSource life_;
};
