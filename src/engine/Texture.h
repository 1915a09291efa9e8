// A picture as the widgets see it: a name and a size in pixels. Nothing is drawn on this
// platform, so no pixels are kept; textures are shared by handle (std::shared_ptr).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace engine {

struct Texture {
    Texture(std::string name_ = {}, int32_t width_ = 0, int32_t height_ = 0)
        : name(std::move(name_)), width(width_), height(height_) {}
    // Kinds of texture (a render texture) are told apart where they are drawn.
    virtual ~Texture() = default;
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;

    std::string name;
    int32_t width = 0;
    int32_t height = 0;
    // The file the picture was read from when it is no asset of the bundles (a downloaded
    // banner kept on the device): drawn from there, still known by its name.
    std::string file;
    // Where the picture is drawn from: its file when it has one, else its asset's name.
    const std::string& Source() const { return file.empty() ? name : file; }
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
