// Picture files for textures: finding one by a texture's name and decoding PNG and JPEG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

struct DecodedImage {
    int32_t width = 0;
    int32_t height = 0;
    // Row-major, top row first, premultiplied 0xAARRGGBB.
    std::vector<uint32_t> argb;
};

// The file a texture name stands for: the name as a path when such a file exists, else the
// name under each folder in order, as it stands or with ".png", ".jpg" or ".jpeg" added.
std::optional<std::filesystem::path> FindImageFile(std::string_view name,
                                                   const std::vector<std::filesystem::path>& folders);

// PNG or JPEG by the file's first bytes; nullopt with a reason for anything else or a file
// that does not decode (pictures above 8192 pixels a side are refused).
std::optional<DecodedImage> DecodeImageFile(const std::filesystem::path& file, std::string* error);
// The same for a PNG held in memory (a bundle's picture).
std::optional<DecodedImage> DecodePngBytes(std::string_view bytes, std::string* error);

}  // namespace engine::render
