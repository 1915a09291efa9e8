// The data folders the game reads and writes. Values come from the app's start-up options
// or defaults; game code only joins its own fixed names to them.
#pragma once

#include <filesystem>

namespace engine {

class DataPaths {
public:
    // Files kept between runs. The app sets it from --data-dir; by default
    // $XDG_DATA_HOME/tov-client, else $HOME/.local/share/tov-client. Created on first use;
    // a folder that cannot be created is logged once and still answered.
    static std::filesystem::path persistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);

    // Files that may be thrown away: persistentDataPath()/cache, created on first use.
    static std::filesystem::path temporaryCachePath();

    // The read-only content shipped with the client; "content" relative to the working
    // folder unless set (the engine does not see the build's content folder).
    static std::filesystem::path streamingAssetsPath();
    static void SetStreamingAssetsPath(const std::filesystem::path& path);

    // The application's own data folder; the folder of the running executable unless set.
    static std::filesystem::path dataPath();
    static void SetDataPath(const std::filesystem::path& path);

    // Back to the defaults above.
    static void ResetForTests();
};

}  // namespace engine
