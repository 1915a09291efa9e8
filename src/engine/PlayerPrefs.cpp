/*
 * Keeps typed settings in a memory map backed by an SQLite file. Opening checks the file and loads
 * every readable row; from then on reads are answered from the map alone, while sets and deletes
 * change the map and then run one prepared statement on the file. If the file cannot be used, the
 * database handle stays null and the same calls work in memory only. One mutex guards the map and
 * the handle, and each public call takes it. Log lines are collected during a call and written
 * once the mutex is free.
 */
#include "engine/PlayerPrefs.h"

#include <sqlite3.h>

#include <bit>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Log.h"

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

// The kind says which one of the three value fields counts; the others keep their defaults.
struct Value {
    Kind kind = Kind::Int;
    int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string text;
    // False when the last write of this value to the file failed; a repeated set then retries.
    bool saved = true;

    // Decides whether a set can skip the disk. Floats compare by bit pattern, so a NaN equals the
    // same NaN and is not rewritten each time, while 0.0 and -0.0 differ and the change is stored.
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

// Together with std::equal_to<>, the transparent hash lets the map be searched with a string_view,
// without building a std::string for each lookup.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// Log lines gathered under the store's lock and written after it is released, so a log
// listener that reads a setting cannot deadlock.
class PendingLog {
public:
    PendingLog() = default;
    // Not copyable, since a copy would write the same lines a second time when destroyed.
    PendingLog(const PendingLog&) = delete;
    PendingLog& operator=(const PendingLog&) = delete;
    ~PendingLog() {
        for (const auto& [type, text] : lines_) EngineLog::Write(type, text);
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
    // The pointer is fetched before the size, the order SQLite asks for, because fetching may
    // convert the value and change its length. Using the length rather than a terminator keeps NUL
    // bytes inside a text. SQL NULL and empty values both come back as an empty string.
    const void* data = sqlite3_column_blob(stmt, column);
    int size = sqlite3_column_bytes(stmt, column);
    if (data == nullptr || size <= 0) return {};
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

// The methods take no lock themselves: the caller must hold the mutex throughout. The three
// statements are either all prepared along with an open handle, or all null after CloseLocked, so
// a non-null handle is enough to know that they can be used.
class Store {
public:
    std::mutex mutex;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values;

    bool OpenLocked(const std::filesystem::path& file, PendingLog& log);
    void CloseLocked();
    void Put(std::string_view key, Value value, PendingLog& log);
    void Remove(std::string_view key, PendingLog& log);
    void RemoveAll(PendingLog& log);

private:
    bool Fail(const std::filesystem::path& file, std::string_view why, PendingLog& log);
    bool Exec(const char* sql);
    bool LoadAll(const std::filesystem::path& file, PendingLog& log);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
};

// Never destroyed: a log line or a setting read from another static's destructor or a
// late thread must still find the store. Every write is already on disk.
Store& TheStore() {
    static Store* store = new Store();
    return *store;
}

// Ends a failed open: logs the reason, closes the handle and drops any settings loaded so far. It
// answers false so that OpenLocked can return it directly.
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
    CloseLocked();
    values.clear();
    return false;
}

bool Store::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The order matters: the checks run first, then the journal and sync modes, then the table, then
// the statements that need the table, and last the load. Each failing step goes through Fail, so
// no half-open store remains.
bool Store::OpenLocked(const std::filesystem::path& file, PendingLog& log) {
    CloseLocked();
    values.clear();

    // The error_code form does not throw; a file that does not exist yet is not a folder and goes
    // on to be created.
    if (std::error_code ec; std::filesystem::is_directory(file, ec)) return Fail(file, "it is a folder", log);
    // SQLite's own connection mutex is turned off because the store's mutex already keeps calls
    // apart. A failed open can still leave a handle behind, which Fail closes.
    int rc = sqlite3_open_v2(file.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return Fail(file, "it cannot be opened", log);
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to 2000 ms for another connection's lock before a statement reports busy.
    sqlite3_busy_timeout(db_, 2000);
    if (sqlite3_db_readonly(db_, "main") == 1) return Fail(file, "it is read-only", log);

    // Check the file before anything writes to it, so a damaged store is never touched.
    {
        sqlite3_stmt* check = nullptr;
        // If preparing fails, step holds that error, so the single test for SQLITE_ROW below
        // covers both a failed prepare and a failed step.
        int step = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
        if (step == SQLITE_OK) step = sqlite3_step(check);
        std::string verdict = step == SQLITE_ROW ? ColumnBytes(check, 0) : std::string();
        sqlite3_finalize(check);
        if (step != SQLITE_ROW) {
            // Extended codes are switched on above, so the low byte is taken to get the primary
            // code: SQLITE_IOERR_READ is 266, and 266 & 0xff is 10, SQLITE_IOERR.
            int code = sqlite3_errcode(db_) & 0xff;
            if (code == SQLITE_CORRUPT) return Fail(file, "it is damaged", log);
            if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
                return Fail(file, "another process holds it", log);
            if (code == SQLITE_IOERR || code == SQLITE_FULL) {
                std::error_code ec;
                const auto space = std::filesystem::space(file.parent_path(), ec);
                return Fail(
                    file,
                    !ec && space.available == 0 ? "the disk is full" : "the disk cannot be read or written",
                    log);
            }
            if (code == SQLITE_NOTADB) return Fail(file, "it is not a settings database", log);
            return Fail(file, "it cannot be read", log);
        }
        // A sound database answers with the single row "ok"; otherwise the first row describes a
        // problem.
        if (verdict != "ok") return Fail(file, "it is damaged", log);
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
    if (!Exec("PRAGMA synchronous=FULL")) return Fail(file, "its sync mode cannot be set", log);
    // The value column has no declared type, so SQLite stores integers and texts as they are
    // bound, without converting them. LoadAll relies on this when it matches the column type
    // against the kind.
    if (!Exec(
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"))
        return Fail(file, "its table cannot be created", log);

    constexpr unsigned kFlags = SQLITE_PREPARE_PERSISTENT;
    // An existing prefs table with other columns passes CREATE TABLE IF NOT EXISTS untouched; it
    // is found out here, when the statements naming key, kind and value fail to prepare.
    if (sqlite3_prepare_v3(db_,
                           "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                           "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                           -1, kFlags, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, kFlags, &remove_, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v3(db_, "DELETE FROM prefs", -1, kFlags, &removeAll_, nullptr) != SQLITE_OK)
        return Fail(file, "it does not hold a settings table", log);

    if (!LoadAll(file, log)) return Fail(file, "its settings cannot be read", log);
    return true;
}

// Fills the map from the table. One bad row is logged and skipped, but an error while stepping
// makes the whole load fail.
bool Store::LoadAll(const std::filesystem::path& file, PendingLog& log) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &select, nullptr) != SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key = ColumnBytes(select, 0);
        int64_t kind = sqlite3_column_int64(select, 1);
        // The type is read before the value, since SQLite leaves it undefined once a value has
        // been converted.
        int type = sqlite3_column_type(select, 2);
        Value value;
        bool readable = true;
        if (kind == static_cast<int64_t>(Kind::Int) && type == SQLITE_INTEGER) {
            int64_t n = sqlite3_column_int64(select, 2);
            // SQLite integers have 64 bits, so a number that does not fit in 32 is rejected
            // instead of being cut down.
            readable = n >= INT32_MIN && n <= INT32_MAX;
            value.kind = Kind::Int;
            value.intValue = static_cast<int32_t>(n);
        } else if (kind == static_cast<int64_t>(Kind::Float) && type == SQLITE_INTEGER) {
            int64_t bits = sqlite3_column_int64(select, 2);
            // Floats are stored as their unsigned bit pattern: 1.0f is 1065353216, and -0.0f is
            // 2147483648, which needs the unsigned range.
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
    // Finalized before the result is judged, because a failed load closes the connection, and
    // sqlite3_close refuses while a statement is still open.
    sqlite3_finalize(select);
    return rc == SQLITE_DONE;
}

void Store::CloseLocked() {
    // Statements go before the connection for the same reason. Finalizing a null pointer does
    // nothing, so this also works after a partly finished open or when already closed.
    for (sqlite3_stmt** stmt : {&upsert_, &remove_, &removeAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_ != nullptr) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

// Updates memory first, so the new value is readable in this run even if the disk write fails.
void Store::Put(std::string_view key, Value value, PendingLog& log) {
    auto it = values.find(key);
    // An unchanged value costs no disk write, unless its last write failed.
    if (it != values.end() && it->second.saved && it->second.SameAs(value)) return;
    if (it == values.end()) it = values.try_emplace(std::string(key)).first;
    it->second = std::move(value);
    it->second.saved = true;
    if (db_ == nullptr) return;

    const Value& v = it->second;
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the key need not outlive the call. The
    // explicit length matters because a string_view need not end in a NUL.
    sqlite3_bind_text(upsert_, 1, BytesOf(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(v.kind));
    switch (v.kind) {
        case Kind::Int:
            sqlite3_bind_int(upsert_, 3, v.intValue);
            break;
        // The bit pattern keeps every float exact, NaN and negative zero included.
        case Kind::Float:
            sqlite3_bind_int64(upsert_, 3, std::bit_cast<uint32_t>(v.floatValue));
            break;
        case Kind::String:
            sqlite3_bind_text(upsert_, 3, BytesOf(v.text), static_cast<int>(v.text.size()), SQLITE_TRANSIENT);
            break;
    }
    int rc = sqlite3_step(upsert_);
    // Reset makes the statement ready for the next set, and clearing the bindings releases the
    // copied texts. The step's own result is kept in rc for the test below.
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc != SQLITE_DONE) {
        it->second.saved = false;
        log.Add(LogType::Error, "PlayerPrefs: key " + Quoted(key) + " could not be saved (" +
                                    sqlite3_errmsg(db_) + "); it is kept in memory for this run");
    }
}

void Store::Remove(std::string_view key, PendingLog& log) {
    if (auto it = values.find(key); it != values.end()) values.erase(it);
    // The delete runs even if the key was not in memory, since the file may hold a row that
    // LoadAll skipped as unreadable.
    if (db_ == nullptr) return;
    sqlite3_bind_text(remove_, 1, BytesOf(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(remove_);
    sqlite3_reset(remove_);
    sqlite3_clear_bindings(remove_);
    if (rc != SQLITE_DONE)
        log.Add(LogType::Error,
                "PlayerPrefs: key " + Quoted(key) + " could not be deleted (" + sqlite3_errmsg(db_) + ")");
}

void Store::RemoveAll(PendingLog& log) {
    values.clear();
    if (db_ == nullptr) return;
    int rc = sqlite3_step(removeAll_);
    sqlite3_reset(removeAll_);
    if (rc != SQLITE_DONE)
        log.Add(LogType::Error,
                std::string("PlayerPrefs: the settings could not be deleted (") + sqlite3_errmsg(db_) + ")");
}

// The stored value of key when it has the asked kind; logs and answers null otherwise.
const Value* Find(Store& store, std::string_view key, Kind asked, PendingLog& log) {
    // The pointer leads into the map and is good only while the mutex is held, so callers copy the
    // value out before returning. A missing key gives null without a log line; only a kind
    // mismatch is logged.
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
    // Declared before the lock on purpose: locals are destroyed in reverse order, so the mutex is
    // released first and the log lines are written after. Swapping the two would write them under
    // the lock. The other calls that log follow the same order.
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
    // The returned string is a copy made while the lock is still held.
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

// True for a key of whatever kind, so a getter of another kind may still answer its default.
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

// Nothing to do: each set or delete has already run its own statement on the file.
void PlayerPrefs::Save() {}

// Replaces whatever was open or held in memory before, even when it fails. After false, settings
// still work but last only for this run.
bool PlayerPrefs::Open(const std::filesystem::path& file) {
    PendingLog log;
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.OpenLocked(file, log);
}

// Empties the memory too, so getters answer their defaults afterwards; later sets stay in memory
// until the next Open, which discards them.
void PlayerPrefs::Close() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.CloseLocked();
    store.values.clear();
}

}  // namespace engine
