// The engine's key-value store for local settings. Values are 32-bit ints, floats or
// texts; a key holds one kind at a time. Backed by SQLite in the persistent data
// folder once Open is called. A set returns once its change is in the store's pending file
// (one append), so a process killed at any moment keeps every completed set; a worker then
// commits the changes to SQLite in order, each commit synced, and empties the pending file.
// Save waits for that commit. Main thread in the game, but safe from any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    // Reading a key of another kind than asked logs one warning line (naming the key and both
    // kinds, never the value) and answers the default; the stored value stays. Setting a key
    // with another kind replaces it. Floats come back bit for bit; texts are any bytes.
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Returns once every change made so far is committed to the database file and synced
    // (a completed set already survives the process being killed).
    static void Save();

    // Opens (creating when absent) the store file. Before Open, and after Close, an
    // in-memory store serves, so code and tests that never open a file still work.
    // Returns false, logging why, when the file cannot be opened; the memory store then serves.
    // A file that is damaged or not a settings database is moved aside, kept under the name
    // "<file>.damaged-<UTC yyyyMMdd-HHmmss>" (its journal and pending files beside it) for a bug
    // report, and a fresh store is made; so is a folder in the file's place. A file that can be
    // read but not written (read-only, or its disk has no room) is read: its values serve, and
    // changes last for the run. Open starts from the file's contents (an open
    // store is closed first, values set in memory are dropped); after Close the memory store
    // starts empty. A failed write is logged and the value serves from memory for the run. The
    // folder holding the file must exist.
    static bool Open(const std::filesystem::path& file);
    static void Close();
    // The store's file in a data folder.
    static constexpr const char* kFileName = "settings.db";
    // Why a store at file could not be opened for the length of its path: the database's own
    // limit on a path (its journal's included) is well below the system's. Empty when it can.
    static std::string PathLengthProblem(const std::filesystem::path& file);
    // The last Open gave no store that keeps changes (the file is read-only or has no room, or it could not
    // be opened or made): settings last for this run only, and the player is told so. False
    // before any Open and after Close.
    static bool SaveRefused();
};

}  // namespace engine
