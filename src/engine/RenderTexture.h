// A texture that cameras and video players draw into. Nothing is decoded on this platform: a
// render texture records what was drawn into it last (the source's name, its frame, and for a
// clip its time and length) and how many times, so a screen that shows one can be checked and
// the renderer can draw a stand-in frame that says what plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Texture.h"

namespace engine {

struct RenderTexture : Texture {
    int32_t depth = 24;
    // The last picture drawn: its source (a clip, a camera) and its frame, −1 before any.
    std::string contentName;
    int64_t contentFrame = -1;
    // A clip's place and length in seconds (0 for a camera).
    double contentTime = 0.0;
    double contentLength = 0.0;
    int64_t drawCount = 0;

    // Records one picture drawn into the texture.
    void Draw(std::string source, int64_t frame, double time = 0.0, double length = 0.0) {
        contentName = std::move(source);
        contentFrame = frame;
        contentTime = time;
        contentLength = length;
        ++drawCount;
    }
    // Forgets the picture (the texture is cleared).
    void Release() {
        contentName.clear();
        contentFrame = -1;
        contentTime = 0.0;
        contentLength = 0.0;
    }
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

inline RenderTexturePtr MakeRenderTexture(std::string name, int32_t width, int32_t height,
                                          int32_t depth = 24) {
    auto rt = std::make_shared<RenderTexture>();
    rt->name = std::move(name);
    rt->width = width;
    rt->height = height;
    rt->depth = depth;
    return rt;
}

}  // namespace engine
