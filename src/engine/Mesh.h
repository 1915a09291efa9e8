// Meshes built at run time (vertices, colours, texture coordinates, triangles), as trails
// rebuild their ribbon every frame. Nothing is drawn; the mesh keeps what it was given.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Mesh {
public:
    explicit Mesh(std::string name = {}) : name(std::move(name)) {}
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<int32_t> triangles;

    void Clear() {
        vertices.clear();
        colors.clear();
        uv.clear();
        triangles.clear();
    }
};

using MeshPtr = std::shared_ptr<Mesh>;

// Holds the mesh a renderer on the same object draws.
class MeshFilter final : public Behaviour {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) = default;
    Component* CloneTo(GameObject& target) const override { return target.AddComponent<MeshFilter>(*this); }
    MeshPtr mesh;
};

}  // namespace engine
