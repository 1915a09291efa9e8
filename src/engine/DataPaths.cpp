/*
 * Keeps the three base folders in one process-wide record guarded by a mutex and answers copies of
 * them. The persistent and data folders are worked out on first request and then kept, while the
 * setters replace them at any time. The persistent folder and the cache below it are also created
 * on request, one attempt per value. A failure comes back as text and is logged only after the
 * lock is released.
 */
#include "engine/DataPaths.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// An empty optional means no value was set or worked out yet, which differs from a path that is
// set but empty.
struct Paths {
    std::mutex mutex;
    std::optional<fs::path> persistent;
    std::optional<fs::path> streamingAssets;
    std::optional<fs::path> data;
    // Whether creating the folder was already tried for the current value (logged once).
    bool persistentTried = false;
    bool cacheTried = false;
};

Paths& ThePaths() {
    static Paths* paths = new Paths();  // never destroyed: late users at exit still work
    return *paths;
}

fs::path DefaultPersistent() {
    // XDG_DATA_HOME counts only when it is an absolute path; a relative one is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "tov-client";
    // An unset or empty HOME falls through to the working folder; the error_code form does not
    // throw when that folder cannot be read.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return fs::path(home) / ".local" / "share" / "tov-client";
    std::error_code ec;
    return fs::current_path(ec) / "tov-client";
}

fs::path DefaultData() {
    std::error_code ec;
    // On Linux this link names the running executable, so /opt/game/bin/client gives
    // /opt/game/bin.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) return exe.parent_path();
    return fs::current_path(ec);
}

// Logs after the caller has released the lock (a log listener may ask for a path).
std::string EnsureFolder(const fs::path& folder, bool& tried) {
    if (tried) return {};
    // Set before the attempt, so a failure is not tried again, or logged again, until the path is
    // set anew.
    tried = true;
    std::error_code ec;
    // Makes missing parents as well; a folder that already exists is no error.
    fs::create_directories(folder, ec);
    if (ec) return "DataPaths: cannot create " + folder.string() + ": " + ec.message();
    return {};
}

void LogIfAny(const std::string& problem) {
    if (!problem.empty()) EngineLog::Write(LogType::Error, problem);
}

}  // namespace

fs::path DataPaths::persistentDataPath() {
    Paths& p = ThePaths();
    std::string problem;
    fs::path result;
    {
        std::lock_guard lock(p.mutex);
        if (!p.persistent) p.persistent = DefaultPersistent();
        result = *p.persistent;
        problem = EnsureFolder(result, p.persistentTried);
    }
    LogIfAny(problem);
    return result;
}

void DataPaths::SetPersistentDataPath(const fs::path& path) {
    Paths& p = ThePaths();
    std::lock_guard lock(p.mutex);
    // The cache folder lies below this one, so both attempts are due again. Nothing is created
    // until a getter asks.
    p.persistent = path;
    p.persistentTried = false;
    p.cacheTried = false;
}

fs::path DataPaths::temporaryCachePath() {
    // Called before the lock is taken: persistentDataPath locks the same mutex, which is not
    // recursive.
    fs::path result = persistentDataPath() / "cache";
    Paths& p = ThePaths();
    std::string problem;
    {
        std::lock_guard lock(p.mutex);
        problem = EnsureFolder(result, p.cacheTried);
    }
    LogIfAny(problem);
    return result;
}

fs::path DataPaths::streamingAssetsPath() {
    Paths& p = ThePaths();
    std::lock_guard lock(p.mutex);
    // The default is not stored, unlike those of the other two folders.
    return p.streamingAssets ? *p.streamingAssets : fs::path("content");
}

void DataPaths::SetStreamingAssetsPath(const fs::path& path) {
    Paths& p = ThePaths();
    std::lock_guard lock(p.mutex);
    p.streamingAssets = path;
}

fs::path DataPaths::dataPath() {
    Paths& p = ThePaths();
    std::lock_guard lock(p.mutex);
    if (!p.data) p.data = DefaultData();
    return *p.data;
}

void DataPaths::SetDataPath(const fs::path& path) {
    Paths& p = ThePaths();
    std::lock_guard lock(p.mutex);
    p.data = path;
}

void DataPaths::ResetForTests() {
    Paths& p = ThePaths();
    std::lock_guard lock(p.mutex);
    p.persistent.reset();
    p.streamingAssets.reset();
    p.data.reset();
    p.persistentTried = false;
    p.cacheTried = false;
}

}  // namespace engine
