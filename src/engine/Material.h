// Materials as the game's presentation code sees them: a main texture with its offset and
// scale, and shader properties written by name (or by the id PropertyToID gives). Nothing is
// drawn; a material keeps the last value of every property and how often it was written, so
// tests read what a shader would receive. Renderer carries a shared material and, on first
// use of material(), its own copy, as the original engine does.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Math.h"
#include "engine/Texture.h"

namespace engine {

class Material {
public:
    explicit Material(std::string name = {}) : name(std::move(name)) {}
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    std::string name;
    std::string shader;  // the shader's name; empty: the material's own
    TexturePtr mainTexture;

    // The id of a property name; the same name always gives the same id (never 0).
    static int32_t PropertyToID(std::string_view propertyName);
    static std::string PropertyName(int32_t id);

    void SetFloat(std::string_view propertyName, float value) { SetFloat(PropertyToID(propertyName), value); }
    void SetFloat(int32_t id, float value);
    // 0 for a property never written.
    float GetFloat(std::string_view propertyName) const { return GetFloat(PropertyToID(propertyName)); }
    float GetFloat(int32_t id) const;

    void SetVector(std::string_view propertyName, Vector4 value) {
        SetVector(PropertyToID(propertyName), value);
    }
    void SetVector(int32_t id, Vector4 value);
    // (0, 0, 0, 0) for a property never written.
    Vector4 GetVector(std::string_view propertyName) const { return GetVector(PropertyToID(propertyName)); }
    Vector4 GetVector(int32_t id) const;

    // Texture offsets and scales by texture property ("_MainTex" is the main texture's).
    void SetTextureOffset(std::string_view propertyName, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view propertyName) const;
    void SetTextureScale(std::string_view propertyName, Vector2 scale);
    Vector2 GetTextureScale(std::string_view propertyName) const;  // (1, 1) until set
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void set_mainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void set_mainTextureScale(Vector2 scale) { SetTextureScale("_MainTex", scale); }

    // Any write (float, vector, offset or scale) of the property so far.
    bool HasBeenWritten(std::string_view propertyName) const;
    // How many times the property was written (offsets and scales count under the texture's name).
    int64_t WriteCount(std::string_view propertyName) const;

private:
    void Count(int32_t id) { ++writes_[id]; }

    std::map<int32_t, float> floats_;
    std::map<int32_t, Vector4> vectors_;
    std::map<int32_t, Vector2> offsets_;
    std::map<int32_t, Vector2> scales_;
    std::map<int32_t, int64_t> writes_;
};

using MaterialPtr = std::shared_ptr<Material>;

MaterialPtr MakeMaterial(std::string name);

// Whether a renderer is lit by the scene's light probes.
enum class LightProbeUsage : int32_t { Off = 0, BlendProbes = 1 };

// What draws a model with a material.
class Renderer : public Behaviour {
public:
    Renderer() = default;
    // A copy shares the original's shared material and makes its own copy anew.
    Renderer(const Renderer& other)
        : Behaviour(other),
          sharedMaterial(other.sharedMaterial),
          lightmapIndex(other.lightmapIndex),
          sortingOrder(other.sortingOrder),
          sortingLayerName(other.sortingLayerName),
          lightProbeUsage(other.lightProbeUsage),
          skinned(other.skinned) {}
    Component* CloneTo(GameObject& target) const override;

    MaterialPtr sharedMaterial;
    // The scene light map this renderer reads (-1: none).
    int32_t lightmapIndex = -1;
    // Where the renderer draws among the interface's panels.
    int32_t sortingOrder = 0;
    std::string sortingLayerName;
    LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes;
    // A skinned mesh (a model's body) rather than a plain one.
    bool skinned = false;

    // The renderer's own copy of the shared material, made on first use (nullptr without a
    // shared material). Writes to it leave the shared material and other renderers alone.
    MaterialPtr material();
    // Sets both: the given material becomes the renderer's own.
    void set_material(MaterialPtr value);
    bool hasOwnMaterial() const { return own_ != nullptr; }

private:
    MaterialPtr own_;
};

}  // namespace engine
