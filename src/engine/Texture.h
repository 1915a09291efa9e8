// A picture as the widgets see it: a name and a size in pixels. Nothing is drawn on this
// platform, so no pixels are kept; textures are shared by handle (std::shared_ptr).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct Texture {
    std::string name;
    int32_t width = 0;
    int32_t height = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
