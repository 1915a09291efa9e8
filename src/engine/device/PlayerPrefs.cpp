#include "engine/device/PlayerPrefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/StorageWrite.h"

namespace engine {

namespace {

// Stored in the kind column; the numbers are part of the file format.
enum class Kind : int32_t { Int = 0, Float = 1, String = 2 };

std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::Int:
            return "int";
        case Kind::Float:
            return "float";
        case Kind::String:
            return "string";
    }
    return "unknown";
}

struct Value {
    Kind kind = Kind::Int;
    int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string text;
    // False when the last write of this value to the file failed; a repeated set then retries.
    bool saved = true;

    bool SameAs(const Value& other) const {
        if (kind != other.kind) return false;
        switch (kind) {
            case Kind::Int:
                return intValue == other.intValue;
            case Kind::Float:
                return std::bit_cast<uint32_t>(floatValue) == std::bit_cast<uint32_t>(other.floatValue);
            case Kind::String:
                return text == other.text;
        }
        return false;
    }
};

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// Log lines gathered under the store's lock and written after it is released, so a log
// listener that reads a setting cannot deadlock.
class PendingLog {
public:
    PendingLog() = default;
    PendingLog(const PendingLog&) = delete;
    PendingLog& operator=(const PendingLog&) = delete;
    ~PendingLog() { Flush(); }
    void Flush() {
        for (const auto& [type, text] : lines_) EngineLog::Write(type, text);
        lines_.clear();
    }
    void Add(LogType type, std::string text) { lines_.emplace_back(type, std::move(text)); }

private:
    std::vector<std::pair<LogType, std::string>> lines_;
};

std::string Quoted(std::string_view key) {
    std::string out;
    out.reserve(key.size() + 2);
    out += '"';
    out += key;
    out += '"';
    return out;
}

// Binding a null pointer stores SQL NULL, so empty texts are bound from a real buffer.
const char* BytesOf(std::string_view text) {
    return text.data() != nullptr ? text.data() : "";
}

std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
    const void* data = sqlite3_column_blob(stmt, column);
    int size = sqlite3_column_bytes(stmt, column);
    if (data == nullptr || size <= 0) return {};
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

// One change for the file, in the order the sets were made.
struct Change {
    enum class Type : uint8_t { Put = 0, Remove = 1, RemoveAll = 2 };
    Type type = Type::Put;
    std::string key;
    Value value;
};

// The pending file ("<store>-pending") makes a set durable before the worker has committed it:
// each change is appended with one write, which the system keeps when the process is killed.
// Records are [u32 length][payload][u32 check]; a torn last record fails its check and is
// dropped. Replaying records already committed is harmless: they are applied in order.
namespace pending {

uint32_t Check(std::string_view bytes) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : bytes) h = (h ^ c) * 16777619u;
    return h;
}

void PutU32(std::string& out, uint32_t v) {
    char b[4];
    std::memcpy(b, &v, 4);
    out.append(b, 4);
}

bool GetU32(std::string_view& in, uint32_t& v) {
    if (in.size() < 4) return false;
    std::memcpy(&v, in.data(), 4);
    in.remove_prefix(4);
    return true;
}

std::string Encode(const Change& c) {
    std::string payload;
    payload.push_back(static_cast<char>(c.type));
    payload.push_back(static_cast<char>(c.value.kind));
    PutU32(payload, static_cast<uint32_t>(c.key.size()));
    payload += c.key;
    if (c.type == Change::Type::Put) {
        switch (c.value.kind) {
            case Kind::Int:
                PutU32(payload, static_cast<uint32_t>(c.value.intValue));
                break;
            case Kind::Float:
                PutU32(payload, std::bit_cast<uint32_t>(c.value.floatValue));
                break;
            case Kind::String:
                payload += c.value.text;
                break;
        }
    }
    std::string record;
    record.reserve(payload.size() + 8);
    PutU32(record, static_cast<uint32_t>(payload.size()));
    record += payload;
    PutU32(record, Check(payload));
    return record;
}

// The changes of whole, valid records, up to the first that is not.
std::vector<Change> Decode(std::string_view in) {
    std::vector<Change> out;
    while (!in.empty()) {
        uint32_t size = 0;
        uint32_t check = 0;
        if (!GetU32(in, size) || in.size() < size + size_t{4}) break;
        std::string_view payload = in.substr(0, size);
        in.remove_prefix(size);
        GetU32(in, check);
        if (check != Check(payload) || payload.size() < 6) break;
        Change c;
        c.type = static_cast<Change::Type>(payload[0]);
        c.value.kind = static_cast<Kind>(payload[1]);
        payload.remove_prefix(2);
        uint32_t keySize = 0;
        GetU32(payload, keySize);
        if (payload.size() < keySize || static_cast<uint8_t>(c.type) > 2 ||
            static_cast<int32_t>(c.value.kind) > 2)
            break;
        c.key = std::string(payload.substr(0, keySize));
        payload.remove_prefix(keySize);
        if (c.type == Change::Type::Put) {
            if (c.value.kind == Kind::String) {
                c.value.text = std::string(payload);
            } else {
                uint32_t bits = 0;
                if (!GetU32(payload, bits)) break;
                if (c.value.kind == Kind::Int)
                    c.value.intValue = static_cast<int32_t>(bits);
                else
                    c.value.floatValue = std::bit_cast<float>(bits);
            }
        }
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace pending

// Sets update the memory copy and the pending file on the calling thread; a worker commits them
// to SQLite in order, in batches, each commit synced. The worker alone touches the database
// while the store is open; Open and Close run with no worker.
class Store {
public:
    std::mutex mutex;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values;

    bool OpenLocked(const std::filesystem::path& file, PendingLog& log, bool retried = false);
    void CloseLocked(std::unique_lock<std::mutex>& lock);
    void Put(std::string_view key, Value value, PendingLog& log);
    void Remove(std::string_view key, PendingLog& log);
    void RemoveAll(PendingLog& log);
    // Returns once every change made so far is committed.
    void WaitCommitted(std::unique_lock<std::mutex>& lock);
    // The last Open gave no store that keeps changes.
    bool saveRefused = false;

private:
    // Reads a store that cannot be written: its values (and the changes its pending file holds)
    // serve from memory, and nothing is written. why: what keeps it from being written.
    bool OpenReadOnly(const std::filesystem::path& file, PendingLog& log, std::string_view why = "is read-only");
    // Moves a damaged store (what: how it is damaged, "is damaged" or "is a folder") and its side
    // files aside under a dated name; false when it stays.
    bool MoveAside(const std::filesystem::path& file, std::string_view what, PendingLog& log,
                   std::string_view kind = "damaged");
    // The last failure of the database was for want of room (a full disk, a quota, a size limit).
    bool OutOfRoom() const;
    bool Fail(const std::filesystem::path& file, std::string_view why, PendingLog& log);
    bool Exec(const char* sql);
    bool LoadAll(const std::filesystem::path& file, PendingLog& log);
    bool ReplayPending(PendingLog& log);
    void CloseDatabase();
    void Queue(Change change, PendingLog& log);
    // The step of one change; SQLITE_DONE when it went in.
    int Write(const Change& c);
    void RunWorker();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;

    std::string pendingPath_;
    int pendingFd_ = -1;
    std::deque<Change> queue_;
    bool writing_ = false;  // the worker holds a batch
    bool stop_ = false;
    std::condition_variable wake_;
    std::condition_variable committed_;
    std::thread worker_;
};

// Never destroyed: a log line or a setting read from another static's destructor or a
// late thread must still find the store. Every completed set is in the pending file or the
// database already.
Store& TheStore() {
    static Store* store = new Store();
    return *store;
}

bool Store::Fail(const std::filesystem::path& file, std::string_view why, PendingLog& log) {
    std::string text = "PlayerPrefs: cannot use " + file.string() + ": " + std::string(why);
    // The library's own words only when it reported something ("not an error" says nothing).
    if (db_ != nullptr && sqlite3_errcode(db_) != SQLITE_OK) {
        text += " (";
        text += sqlite3_errmsg(db_);
        text += ')';
    }
    text += "; the file is left as it is and settings are kept in memory only";
    log.Add(LogType::Error, std::move(text));
    CloseDatabase();
    values.clear();
    saveRefused = true;
    return false;
}

bool Store::MoveAside(const std::filesystem::path& file, std::string_view what, PendingLog& log,
                      std::string_view kind) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = file.string() + "." + std::string(kind) + "-" + stamp;
    std::string aside = base;
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(aside, ec) && n < 100; ++n) aside = base + "-" + std::to_string(n);
    if (std::rename(file.c_str(), aside.c_str()) != 0) return false;
    // The journal and pending changes belong to the damaged file: they go with it.
    for (const char* side : {"-wal", "-shm", "-pending"}) {
        const std::string from = file.string() + side;
        if (std::filesystem::exists(from, ec)) std::rename(from.c_str(), (aside + side).c_str());
    }
    log.Add(LogType::Error, "PlayerPrefs: " + file.string() + " " + std::string(what) + "; it is kept as " +
                                aside + " and a new settings store is made");
    return true;
}

bool Store::OutOfRoom() const {
    if (db_ == nullptr) return false;
    const int code = sqlite3_errcode(db_) & 0xff;
    if (code == SQLITE_FULL) return true;
    // The system's error is kept from the last failed file call: it counts for an I/O failure only.
    return (code == SQLITE_IOERR || code == SQLITE_CANTOPEN) &&
           StorageFaultOf(sqlite3_system_errno(db_)) == StorageFault::Full;
}

bool Store::OpenReadOnly(const std::filesystem::path& file, PendingLog& log, std::string_view why) {
    CloseDatabase();
    values.clear();
    // As an unchanging file: a store in write-ahead mode cannot otherwise be read where its
    // shared-memory file cannot be made. Everything committed is in the main file once closed;
    // what a killed run left uncommitted is in the pending file, read below.
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        if (c == '?' || c == '#' || c == '%' || c < 0x20 || c >= 0x7f) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    uri += "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        return Fail(file, "it is read-only and cannot be read", log);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    if (!LoadAll(file, log)) return Fail(file, "it is read-only and its settings cannot be read", log);
    CloseDatabase();
    // Changes a killed process left pending still count, for this run.
    if (int fd = ::open((file.string() + "-pending").c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        std::string bytes;
        char buffer[65536];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
        ::close(fd);
        for (const Change& c : pending::Decode(bytes)) {
            if (c.type == Change::Type::Put)
                values.insert_or_assign(c.key, c.value);
            else if (c.type == Change::Type::Remove)
                values.erase(c.key);
            else
                values.clear();
        }
    }
    log.Add(LogType::Error, "PlayerPrefs: " + file.string() + " " + std::string(why) +
                                "; its settings are read, and changes last for this run only");
    saveRefused = true;
    return true;
}

// Why a store is read and not written when its disk has no room.
constexpr std::string_view kNoRoom = "cannot be written: the disk is full";

bool Store::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Store::OpenLocked(const std::filesystem::path& file, PendingLog& log, bool retried) {
    values.clear();
    saveRefused = false;

    std::error_code ec;
    // A folder in the store's place is kept aside like a damaged file, or every start would be a
    // first one.
    if (std::filesystem::is_directory(file, ec)) {
        if (!retried && MoveAside(file, "is a folder", log)) return OpenLocked(file, log, true);
        return Fail(file, "it is a folder and cannot be moved aside", log);
    }
    const bool existed = std::filesystem::exists(file, ec);
    int rc = sqlite3_open_v2(file.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A store that can be read but not written is read: the player keeps the settings.
        if (existed && ::access(file.c_str(), R_OK) == 0) return OpenReadOnly(file, log);
        return Fail(file, "it cannot be opened", log);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    if (sqlite3_db_readonly(db_, "main") == 1) return OpenReadOnly(file, log);
    // A damaged store is kept aside for a bug report and a fresh one made, once.
    auto damaged = [&](std::string_view why) {
        CloseDatabase();
        if (!retried && MoveAside(file, "is damaged", log)) return OpenLocked(file, log, true);
        return Fail(file, std::string(why) + " and cannot be moved aside", log);
    };

    // Check the file before anything writes to it, so a damaged store is never touched.
    {
        sqlite3_stmt* check = nullptr;
        int step = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
        if (step == SQLITE_OK) step = sqlite3_step(check);
        std::string verdict = step == SQLITE_ROW ? ColumnBytes(check, 0) : std::string();
        sqlite3_finalize(check);
        if (step != SQLITE_ROW) {
            int code = sqlite3_errcode(db_) & 0xff;
            if (code == SQLITE_CORRUPT) return damaged("it is damaged");
            if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
                return Fail(file, "another process holds it", log);
            // With no room for its side files a store in write-ahead mode cannot even be checked;
            // it is read as it stands, as a read-only one is.
            if (existed && OutOfRoom()) return OpenReadOnly(file, log, kNoRoom);
            if (code == SQLITE_IOERR || code == SQLITE_FULL) {
                std::error_code ec;
                const auto space = std::filesystem::space(file.parent_path(), ec);
                return Fail(
                    file,
                    !ec && space.available == 0 ? "the disk is full" : "the disk cannot be read or written",
                    log);
            }
            if (code == SQLITE_NOTADB) return damaged("it is not a settings database");
            if (code == SQLITE_READONLY || code == SQLITE_CANTOPEN) return OpenReadOnly(file, log);
            return Fail(file, "it cannot be read", log);
        }
        if (verdict != "ok") return damaged("it is damaged");
    }
    // Another program's database (tables, none of them ours) is kept aside as a damaged store is,
    // never written into.
    {
        sqlite3_stmt* tables = nullptr;
        int step = sqlite3_prepare_v2(db_, "SELECT count(*), count(CASE WHEN name = 'prefs' THEN 1 END) FROM sqlite_master "
                                           "WHERE type = 'table'", -1, &tables, nullptr);
        if (step == SQLITE_OK) step = sqlite3_step(tables);
        const bool foreign = step == SQLITE_ROW && sqlite3_column_int(tables, 0) > 0 && sqlite3_column_int(tables, 1) == 0;
        sqlite3_finalize(tables);
        if (step != SQLITE_ROW) return Fail(file, "its tables cannot be read", log);
        if (foreign) {
            CloseDatabase();
            if (!retried && MoveAside(file, "is another program's database (it holds no settings table)", log, "foreign"))
                return OpenLocked(file, log, true);
            return Fail(file, "it is another program's database and cannot be moved aside", log);
        }
    }

    // WAL with full sync: a set returns only once its commit is on disk.
    {
        sqlite3_stmt* mode = nullptr;
        std::string answer;
        if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &mode, nullptr) == SQLITE_OK &&
            sqlite3_step(mode) == SQLITE_ROW)
            answer = ColumnBytes(mode, 0);
        sqlite3_finalize(mode);
        if (answer != "wal") {
            // The rollback journal with full sync is as durable, only slower.
            log.Add(LogType::Warning,
                    "PlayerPrefs: " + file.string() +
                        " does not support write-ahead logging; using the rollback journal");
        }
    }
    // A store that is there but has no room to be written is read, as a read-only one is.
    auto unwritable = [&](std::string_view why) {
        if (existed && OutOfRoom()) return OpenReadOnly(file, log, kNoRoom);
        return Fail(file, why, log);
    };
    if (!Exec("PRAGMA synchronous=FULL")) return Fail(file, "its sync mode cannot be set", log);
    if (!Exec(
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"))
        return unwritable("its table cannot be created");

    constexpr unsigned kFlags = SQLITE_PREPARE_PERSISTENT;
    if (sqlite3_prepare_v3(db_,
                           "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                           "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                           -1, kFlags, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, kFlags, &remove_, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v3(db_, "DELETE FROM prefs", -1, kFlags, &removeAll_, nullptr) != SQLITE_OK)
        return Fail(file, "it does not hold a settings table", log);

    if (!LoadAll(file, log)) return Fail(file, "its settings cannot be read", log);

    pendingPath_ = file.string() + "-pending";
    if (!ReplayPending(log)) return unwritable("its pending changes cannot be committed");
    pendingFd_ = ::open(pendingPath_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (pendingFd_ < 0) return Fail(file, "its pending-changes file cannot be made", log);
    stop_ = false;
    worker_ = std::thread([this] { RunWorker(); });
    return true;
}

// Changes a killed process left in the pending file go into the database before anything else.
bool Store::ReplayPending(PendingLog& log) {
    std::string bytes;
    {
        int fd = ::open(pendingPath_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return true;  // nothing pending
        char buffer[65536];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
        ::close(fd);
        if (n < 0) return false;
    }
    std::vector<Change> changes = pending::Decode(bytes);
    if (!changes.empty()) {
        // On a failure the transaction is left open: closing the database rolls it back, and the
        // error stays readable until then (a full disk is told from other failures by it).
        if (!Exec("BEGIN IMMEDIATE")) return false;
        for (const Change& c : changes) {
            if (Write(c) != SQLITE_DONE) return false;
            switch (c.type) {
                case Change::Type::Put:
                    values.insert_or_assign(c.key, c.value);
                    break;
                case Change::Type::Remove:
                    values.erase(c.key);
                    break;
                case Change::Type::RemoveAll:
                    values.clear();
                    break;
            }
        }
        if (!Exec("COMMIT")) return false;
        log.Add(LogType::Log,
                "PlayerPrefs: " + std::to_string(changes.size()) + " changes of the last run were committed");
    }
    return ::truncate(pendingPath_.c_str(), 0) == 0;
}

bool Store::LoadAll(const std::filesystem::path& file, PendingLog& log) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &select, nullptr) != SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key = ColumnBytes(select, 0);
        int64_t kind = sqlite3_column_int64(select, 1);
        int type = sqlite3_column_type(select, 2);
        Value value;
        bool readable = true;
        if (kind == static_cast<int64_t>(Kind::Int) && type == SQLITE_INTEGER) {
            int64_t n = sqlite3_column_int64(select, 2);
            readable = n >= INT32_MIN && n <= INT32_MAX;
            value.kind = Kind::Int;
            value.intValue = static_cast<int32_t>(n);
        } else if (kind == static_cast<int64_t>(Kind::Float) && type == SQLITE_INTEGER) {
            int64_t bits = sqlite3_column_int64(select, 2);
            readable = bits >= 0 && bits <= UINT32_MAX;
            value.kind = Kind::Float;
            value.floatValue = std::bit_cast<float>(static_cast<uint32_t>(bits));
        } else if (kind == static_cast<int64_t>(Kind::String) &&
                   (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
            value.kind = Kind::String;
            value.text = ColumnBytes(select, 2);
        } else {
            readable = false;
        }
        if (!readable) {
            // Left in the file: a later set or delete of the key replaces it.
            log.Add(LogType::Warning, "PlayerPrefs: the stored value of key " + Quoted(key) + " in " +
                                          file.string() + " is not readable; it is ignored");
            continue;
        }
        values.insert_or_assign(std::move(key), std::move(value));
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE;
}

void Store::CloseDatabase() {
    for (sqlite3_stmt** stmt : {&upsert_, &remove_, &removeAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_ != nullptr) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

void Store::CloseLocked(std::unique_lock<std::mutex>& lock) {
    if (worker_.joinable()) {
        stop_ = true;
        wake_.notify_all();
        lock.unlock();
        worker_.join();
        lock.lock();
    }
    if (pendingFd_ >= 0) {
        ::close(pendingFd_);
        pendingFd_ = -1;
        // The worker committed every change before it ended.
        if (queue_.empty()) ::unlink(pendingPath_.c_str());
    }
    queue_.clear();
    CloseDatabase();
}

void Store::WaitCommitted(std::unique_lock<std::mutex>& lock) {
    committed_.wait(lock, [this] { return (queue_.empty() && !writing_) || !worker_.joinable(); });
}

void Store::Queue(Change change, PendingLog& log) {
    const std::string record = pending::Encode(change);
    if (::write(pendingFd_, record.data(), record.size()) != static_cast<ssize_t>(record.size()))
        log.Add(LogType::Warning, "PlayerPrefs: a change could not be put in the pending file (" +
                                      std::string(std::strerror(errno)) + "); it is committed shortly");
    queue_.push_back(std::move(change));
    if (!writing_) wake_.notify_one();
}

int Store::Write(const Change& c) {
    sqlite3_stmt* stmt = c.type == Change::Type::Put      ? upsert_
                         : c.type == Change::Type::Remove ? remove_
                                                          : removeAll_;
    if (c.type != Change::Type::RemoveAll)
        sqlite3_bind_text(stmt, 1, BytesOf(c.key), static_cast<int>(c.key.size()), SQLITE_TRANSIENT);
    if (c.type == Change::Type::Put) {
        const Value& v = c.value;
        sqlite3_bind_int(stmt, 2, static_cast<int>(v.kind));
        switch (v.kind) {
            case Kind::Int:
                sqlite3_bind_int(stmt, 3, v.intValue);
                break;
            // The bit pattern keeps every float exact, NaN and negative zero included.
            case Kind::Float:
                sqlite3_bind_int64(stmt, 3, std::bit_cast<uint32_t>(v.floatValue));
                break;
            case Kind::String:
                sqlite3_bind_text(stmt, 3, BytesOf(v.text), static_cast<int>(v.text.size()),
                                  SQLITE_TRANSIENT);
                break;
        }
    }
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc;
}

void Store::RunWorker() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) break;  // stopping with everything committed
        std::deque<Change> batch;
        batch.swap(queue_);
        writing_ = true;
        lock.unlock();

        // One synced commit for everything that came in meanwhile.
        std::vector<std::pair<const Change*, std::string>> failed;
        const bool inTransaction = batch.size() > 1 && Exec("BEGIN IMMEDIATE");
        for (const Change& c : batch) {
            if (Write(c) != SQLITE_DONE) failed.emplace_back(&c, sqlite3_errmsg(db_));
        }
        if (inTransaction && !Exec("COMMIT")) {
            const std::string why = sqlite3_errmsg(db_);
            Exec("ROLLBACK");
            failed.clear();
            for (const Change& c : batch) failed.emplace_back(&c, why);
        }

        PendingLog log;
        lock.lock();
        for (const auto& [c, why] : failed) {
            if (c->type == Change::Type::Put) {
                // A repeated set of the same value then retries.
                if (auto it = values.find(c->key); it != values.end() && it->second.SameAs(c->value))
                    it->second.saved = false;
                log.Add(LogType::Error, "PlayerPrefs: key " + Quoted(c->key) + " could not be saved (" + why +
                                            "); it is kept in memory for this run");
            } else if (c->type == Change::Type::Remove) {
                log.Add(LogType::Error,
                        "PlayerPrefs: key " + Quoted(c->key) + " could not be deleted (" + why + ")");
            } else {
                log.Add(LogType::Error, "PlayerPrefs: the settings could not be deleted (" + why + ")");
            }
        }
        writing_ = false;
        // Everything written to the pending file is committed: it starts again empty.
        if (queue_.empty() && failed.empty() && ::ftruncate(pendingFd_, 0) != 0)
            log.Add(LogType::Warning, "PlayerPrefs: the pending file could not be emptied");
        committed_.notify_all();
        lock.unlock();
        log.Flush();
        lock.lock();
    }
    committed_.notify_all();
}

void Store::Put(std::string_view key, Value value, PendingLog& log) {
    auto it = values.find(key);
    if (it != values.end() && it->second.saved && it->second.SameAs(value)) return;
    if (it == values.end()) it = values.try_emplace(std::string(key)).first;
    it->second = std::move(value);
    it->second.saved = true;
    if (db_ == nullptr) return;
    Queue(Change{Change::Type::Put, std::string(key), it->second}, log);
}

void Store::Remove(std::string_view key, PendingLog& log) {
    if (auto it = values.find(key); it != values.end()) values.erase(it);
    if (db_ == nullptr) return;
    Queue(Change{Change::Type::Remove, std::string(key), {}}, log);
}

void Store::RemoveAll(PendingLog& log) {
    values.clear();
    if (db_ == nullptr) return;
    Queue(Change{Change::Type::RemoveAll, {}, {}}, log);
}

// The stored value of key when it has the asked kind; logs and answers null otherwise.
const Value* Find(Store& store, std::string_view key, Kind asked, PendingLog& log) {
    auto it = store.values.find(key);
    if (it == store.values.end()) return nullptr;
    if (it->second.kind != asked) {
        log.Add(LogType::Warning, "PlayerPrefs: key " + Quoted(key) + " holds a " +
                                      std::string(KindName(it->second.kind)) + ", read as " +
                                      std::string(KindName(asked)) + "; answering the default");
        return nullptr;
    }
    return &it->second;
}

}  // namespace

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    PendingLog log;
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    const Value* v = Find(store, key, Kind::Int, log);
    return v != nullptr ? v->intValue : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    PendingLog log;
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    const Value* v = Find(store, key, Kind::Float, log);
    return v != nullptr ? v->floatValue : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    PendingLog log;
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    const Value* v = Find(store, key, Kind::String, log);
    return v != nullptr ? v->text : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    PendingLog log;
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    Value v;
    v.kind = Kind::Int;
    v.intValue = value;
    store.Put(key, std::move(v), log);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    PendingLog log;
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    Value v;
    v.kind = Kind::Float;
    v.floatValue = value;
    store.Put(key, std::move(v), log);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    PendingLog log;
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    Value v;
    v.kind = Kind::String;
    v.text = std::string(value);
    store.Put(key, std::move(v), log);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.values.find(key) != store.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    PendingLog log;
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.Remove(key, log);
}

void PlayerPrefs::DeleteAll() {
    PendingLog log;
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.RemoveAll(log);
}

void PlayerPrefs::Save() {
    Store& store = TheStore();
    std::unique_lock lock(store.mutex);
    store.WaitCommitted(lock);
}

bool PlayerPrefs::Open(const std::filesystem::path& file) {
    PendingLog log;
    Store& store = TheStore();
    std::unique_lock lock(store.mutex);
    store.CloseLocked(lock);
    return store.OpenLocked(file, log);
}

std::string PlayerPrefs::PathLengthProblem(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(file, ec);
    // The database opens its journal beside the store, under the store's name and a suffix.
    const size_t longest = (ec ? file : full).native().size() + std::strlen("-journal");
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const size_t limit = vfs && vfs->mxPathname > 0 ? static_cast<size_t>(vfs->mxPathname) : 512;
    if (longest <= limit) return {};
    return "is too long for the settings store: its files there would have paths of " + std::to_string(longest) +
           " characters, and the store allows " + std::to_string(limit);
}

void PlayerPrefs::Close() {
    Store& store = TheStore();
    std::unique_lock lock(store.mutex);
    store.CloseLocked(lock);
    store.values.clear();
    store.saveRefused = false;
}

bool PlayerPrefs::SaveRefused() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.saveRefused;
}

}  // namespace engine
