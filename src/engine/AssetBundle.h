// Asset bundles as the game sees them: named groups of assets that are loaded, listed and
// unloaded. A bundle holds named assets of any kind (templates by name, text, clips,
// textures) and remembers the objects made from its assets, so unloading it with its
// objects destroys them too. Where the bytes come from (the download and the on-device
// cache) is the data pipeline's business; it makes a bundle with Load and fills it.
//
// A bundle is an engine Object: an engine::Ref to it reads as null once it is unloaded.
// Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {

class AssetBundle final : public Object {
public:
    ~AssetBundle() override;

    // A new loaded bundle of that name. A bundle of the same name loaded already is an error
    // (logged) and answers nullptr, as the engine refuses to load one bundle twice.
    static AssetBundle* Load(std::string name);
    // The loaded bundles, in load order.
    static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
    // The loaded bundle of exactly that name, or nullptr.
    static AssetBundle* Find(std::string_view name);
    static void UnloadAllAssetBundles(bool unloadAllLoadedObjects);

    // Drops the bundle (every Ref to it reads null afterwards). With unloadAllLoadedObjects the
    // objects made from its assets are destroyed as well, at the end of the frame.
    void Unload(bool unloadAllLoadedObjects);

    // Adds or replaces an asset. The value is usually a std::shared_ptr to the asset.
    void AddAsset(std::string assetName, std::any asset);
    bool Contains(std::string_view assetName) const;
    std::vector<std::string> GetAllAssetNames() const;
    // The asset stored as std::shared_ptr<T> under that name; nullptr when absent or of
    // another kind.
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName) const {
        const std::any* a = FindAsset(assetName);
        if (!a) return nullptr;
        if (const auto* p = std::any_cast<std::shared_ptr<T>>(a)) return *p;
        return nullptr;
    }
    // The raw stored value, or nullptr.
    const std::any* FindAsset(std::string_view assetName) const;

    // Remembers an object made from one of the bundle's assets.
    void AddLoadedObject(Object* obj);
    // The remembered objects still alive.
    int32_t loadedObjectCount() const;

    // Unloads every bundle (objects stay). Tests only.
    static void ResetForTests();

private:
    explicit AssetBundle(std::string name);

    std::vector<std::string> order_;  // asset names in the order added
    std::unordered_map<std::string, std::any> assets_;
    std::vector<Ref<Object>> loadedObjects_;
};

}  // namespace engine
