// ResourceLoader: the game's one way to an asset, by a category ("ui", "icon", "voicejp", ...)
// and a short name. The category gives the file extension and the catalogue list; the
// catalogue entry names the bundle and the asset's name in it; the asset comes from the
// bundles (the asset-bundle store, set as the bundle source). During the first tutorial the
// built-in assets serve instead ("Tutorial/" + name). Misses are logged and answer nothing;
// sounds, voices and videos fall back to the silent assets first. Main thread only.
//
// MemoryAssetStore is a small store of both kinds of asset, for the demo content and tests.
#pragma once

#include <filesystem>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

// One asset as a bundle or the built-in assets hold it.
struct GameAsset {
    enum class Kind { Template, Text, Binary };
    Kind kind = Kind::Binary;
    std::string name;
    std::string templateName;  // Template: the registered template that builds the object
    std::string text;          // Text: the text; Binary: the bytes
};
using GameAssetPtr = std::shared_ptr<const GameAsset>;

class ResourceLoader {
public:
    // The asset of a bundle by its name in the bundle, or nothing.
    using BundleSource = std::function<GameAssetPtr(std::string_view bundleName, std::string_view assetName)>;
    // A built-in asset by its path, or nothing.
    using BuiltInSource = std::function<GameAssetPtr(std::string_view path)>;
    static void SetBundleSource(BundleSource source);
    static void SetBuiltInSource(BuiltInSource source);
    // A built-in text asset kept as the file "<path>.json" under `root`, or nothing. The path comes
    // from table rows: only names of letters, digits, '_' and '-' separated by single '/' are read.
    static GameAssetPtr BuiltInTextFile(const std::filesystem::path& root, std::string_view path);
    // A built-in picture kept as the file "<path>.png" under `root` (its bytes), or nothing; the
    // same names as for the text files.
    static GameAssetPtr BuiltInPictureFile(const std::filesystem::path& root, std::string_view path);
    static GameAssetPtr LoadBuiltIn(std::string_view path);

    static constexpr std::string_view EditerPath = "Assets/Resources_B/";

    static GameAssetPtr Load(std::string_view bundle, std::string_view name);
    // With an explicit extension; an empty one is the two-argument load.
    static GameAssetPtr Load(std::string_view bundle, std::string_view name, std::string_view ex);
    // Whether the asset catalogue lists the asset (nothing is loaded or logged).
    static bool Has(std::string_view bundle, std::string_view name);
    // The bundle the catalogue names for the asset, or nothing: none listed, or the first
    // tutorial's built-in assets serve (nothing is loaded or logged).
    static std::optional<std::string> BundleOf(std::string_view bundle, std::string_view name);
    // Load, then a new instance when the asset is an object template.
    static engine::GameObject* LoadInst(std::string_view e, std::string_view path);
    static engine::GameObject* LoadRoomInst(std::string_view e, std::string_view path) {
        return LoadInst(e, path);
    }
    // The built-in catalogue text asset "Res/ResourceFile/ResourceFile".
    static GameAssetPtr ResourceFileLoad();

    static void ResetForTests();
};

class MemoryAssetStore {
public:
    void AddBundleAsset(std::string bundleName, std::string assetName, GameAsset asset);
    void AddBuiltIn(std::string path, GameAsset asset);
    GameAssetPtr FindBundleAsset(std::string_view bundleName, std::string_view assetName) const;
    GameAssetPtr FindBuiltIn(std::string_view path) const;
    // Makes this store the loader's bundle and built-in source; it must outlive that use.
    void Install();

private:
    std::map<std::string, GameAssetPtr, std::less<>> bundles_;  // bundle name, '\n', asset name
    std::map<std::string, GameAssetPtr, std::less<>> builtIns_;
};
