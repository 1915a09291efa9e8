/*
 * Stores material values in maps keyed by integer property ids, which one process-wide table hands
 * out by name, so an id means the same property in every material. Each setter stores its value
 * and then calls Count with the id. Renderer gives out a material of its own, copied from the
 * shared one on first request.
 */
#include "engine/Material.h"

#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

namespace {

struct PropertyTable {
    std::unordered_map<std::string, int32_t> ids;
    std::vector<std::string> names{""};  // id 0 is never handed out
};

PropertyTable& Properties() {
    static PropertyTable table;
    return table;
}

template <class Map, class V>
V Lookup(const Map& map, int32_t id, V fallback) {
    auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

// Ids follow the order of first use: the first name gets 1, the next 2. An unknown name is
// registered even when a getter or WriteCount asks for it.
int32_t Material::PropertyToID(std::string_view propertyName) {
    PropertyTable& t = Properties();
    std::string key(propertyName);
    auto it = t.ids.find(key);
    if (it != t.ids.end()) return it->second;
    // Taken before the push, so that the id is the index the name is about to get.
    auto id = static_cast<int32_t>(t.names.size());
    t.names.push_back(key);
    t.ids.emplace(std::move(key), id);
    return id;
}

std::string Material::PropertyName(int32_t id) {
    const PropertyTable& t = Properties();
    if (id <= 0 || static_cast<size_t>(id) >= t.names.size()) return {};
    return t.names[static_cast<size_t>(id)];
}

void Material::SetFloat(int32_t id, float value) {
    floats_[id] = value;
    Count(id);
}

float Material::GetFloat(int32_t id) const {
    return Lookup(floats_, id, 0.0f);
}

void Material::SetVector(int32_t id, Vector4 value) {
    vectors_[id] = value;
    Count(id);
}

Vector4 Material::GetVector(int32_t id) const {
    return Lookup(vectors_, id, Vector4{});
}

void Material::SetTextureOffset(std::string_view propertyName, Vector2 offset) {
    int32_t id = PropertyToID(propertyName);
    offsets_[id] = offset;
    Count(id);
}

Vector2 Material::GetTextureOffset(std::string_view propertyName) const {
    return Lookup(offsets_, PropertyToID(propertyName), Vector2{});
}

void Material::SetTextureScale(std::string_view propertyName, Vector2 scale) {
    int32_t id = PropertyToID(propertyName);
    scales_[id] = scale;
    Count(id);
}

Vector2 Material::GetTextureScale(std::string_view propertyName) const {
    // An unset scale reads as one, the neutral factor, where an unset offset reads as a default
    // vector.
    return Lookup(scales_, PropertyToID(propertyName), Vector2::one());
}

bool Material::HasBeenWritten(std::string_view propertyName) const {
    return WriteCount(propertyName) > 0;
}

int64_t Material::WriteCount(std::string_view propertyName) const {
    return Lookup(writes_, PropertyToID(propertyName), int64_t{0});
}

MaterialPtr MakeMaterial(std::string name) {
    return std::make_shared<Material>(std::move(name));
}

Component* Renderer::CloneTo(GameObject& target) const {
    return target.AddComponent<Renderer>(*this);
}

// The first call copies the shared material, so edits through the result leave other renderers
// alone; "Stone" becomes "Stone (Instance)". Later calls return the same copy, and with no
// material at all the result is null.
MaterialPtr Renderer::material() {
    if (!own_ && sharedMaterial) {
        own_ = std::make_shared<Material>(*sharedMaterial);
        own_->name = sharedMaterial->name + " (Instance)";
        sharedMaterial = own_;
    }
    return own_;
}

void Renderer::set_material(MaterialPtr value) {
    // Counts as this renderer's own at once, so material() returns this very object without
    // copying it.
    own_ = value;
    sharedMaterial = std::move(value);
}

}  // namespace engine
