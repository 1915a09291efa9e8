/*
 * Keeps the registry of loaded bundles, which owns each one through a unique_ptr. Load adds to it,
 * Find and GetAllLoadedAssetBundles hand out plain pointers into it, and Unload takes the bundle
 * out and deletes it. Such a pointer is therefore good only until that bundle is unloaded.
 */
#include "engine/AssetBundle.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {
std::vector<std::unique_ptr<AssetBundle>>& Loaded() {
    static std::vector<std::unique_ptr<AssetBundle>> bundles;
    return bundles;
}
}  // namespace

AssetBundle::AssetBundle(std::string name) : Object(std::move(name)) {}

AssetBundle::~AssetBundle() = default;

AssetBundle* AssetBundle::Load(std::string name) {
    if (Find(name)) {
        EngineLog::Write(LogType::Error, "The AssetBundle '" + name +
                                             "' can't be loaded because another AssetBundle with the same "
                                             "name is already loaded.");
        return nullptr;
    }
    Loaded().push_back(std::unique_ptr<AssetBundle>(new AssetBundle(std::move(name))));
    return Loaded().back().get();
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<AssetBundle*> out;
    out.reserve(Loaded().size());
    for (const auto& b : Loaded()) out.push_back(b.get());
    return out;
}

AssetBundle* AssetBundle::Find(std::string_view name) {
    for (const auto& b : Loaded())
        if (b->name() == name) return b.get();
    return nullptr;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllLoadedObjects) {
    // Walks a copy of the pointers, because each Unload erases an entry from the registry and
    // would upset a loop over it.
    for (AssetBundle* b : GetAllLoadedAssetBundles()) b->Unload(unloadAllLoadedObjects);
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        for (const auto& ref : loadedObjects_)
            if (Object* o = ref.get()) Object::Destroy(o);
    }
    auto& all = Loaded();
    auto it = std::find_if(all.begin(), all.end(), [this](const auto& b) { return b.get() == this; });
    if (it == all.end()) return;
    // Ownership moves to a local first, so the bundle outlives the erase and is deleted when the
    // function returns. Nothing may touch a member after that.
    std::unique_ptr<AssetBundle> self = std::move(*it);
    all.erase(it);
    // self goes here, and with it this bundle.
}

void AssetBundle::AddAsset(std::string assetName, std::any asset) {
    // The name is copied into the map because order_ may still need it below. Replacing an asset
    // keeps its first place in order_, so a name is listed once.
    auto [it, inserted] = assets_.insert_or_assign(assetName, std::move(asset));
    (void)it;
    if (inserted) order_.push_back(std::move(assetName));
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return FindAsset(assetName) != nullptr;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    return order_;
}

const std::any* AssetBundle::FindAsset(std::string_view assetName) const {
    auto it = assets_.find(std::string(assetName));
    return it == assets_.end() ? nullptr : &it->second;
}

void AssetBundle::AddLoadedObject(Object* obj) {
    if (!obj) return;
    // Drops references to objects already gone, so the list doesn't grow with every object ever
    // made.
    std::erase_if(loadedObjects_, [](const Ref<Object>& r) { return !r; });
    loadedObjects_.emplace_back(obj);
}

int32_t AssetBundle::loadedObjectCount() const {
    return static_cast<int32_t>(std::count_if(loadedObjects_.begin(), loadedObjects_.end(),
                                              [](const Ref<Object>& r) { return !!r; }));
}

void AssetBundle::ResetForTests() {
    Loaded().clear();
}

}  // namespace engine
