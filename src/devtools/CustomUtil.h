// Small development helpers: list files, and sort scene objects by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

class CustomUtil {
public:
    // Logs "Path: " + the data folder + "/" + path, then each file name on its own line.
    static void PrintFileList(std::string_view path, const std::vector<std::string>& fileNames);

    // Orders by name as text (ordinal).
    static int CompareName(const engine::GameObject* a, const engine::GameObject* b);
    // Orders by the names read as 32-bit decimal numbers; equal (0) when either is not a number.
    static int CompareNameIndex(const engine::GameObject* a, const engine::GameObject* b);

    // Sort in place and answer the same list.
    static std::vector<engine::GameObject*>& SortByName(std::vector<engine::GameObject*>& objects);
    static std::vector<engine::GameObject*>& SortByNameIndex(std::vector<engine::GameObject*>& objects);
};
