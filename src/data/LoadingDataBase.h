// LoadingDataBase: the loading-screen entries (background, tip text, optional comic cut with
// speech labels) of the table file "loading", chosen by content or by story chapter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/SSDataBase.h"

struct LoadingData {
    static constexpr std::string_view TypeName = "LoadingData";
    int32_t contentsId = 0;
    int32_t isTutorial = 0;
    int32_t chapterId = 0;
    std::string image;
    std::string desc;
    std::optional<std::string> cutImage;
    std::optional<std::vector<std::string>> dialogue;
    std::optional<std::vector<float>> posX;
    std::optional<std::vector<float>> posY;
};

class LoadingDataBase : public SSDataBase<LoadingDataBase> {
public:
    LoadingDataBase() = default;

    // The stored rows.
    List<LoadingData> LoadingDatabase() const { return GetDataList<LoadingData>(); }
    // The rows with this content and tutorial flag, in table order.
    std::vector<LoadingData> GetLoadingDatas(int32_t tuto, int32_t contentsId) const;
    // The story-chapter rows (content 0) of chapter group c, in table order.
    std::vector<LoadingData> GetLoadingDatas(int32_t c) const;

    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
};
