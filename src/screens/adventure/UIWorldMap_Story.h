// The story replay map: the stages of one chapter with the background and summary of the selected
// stage's story; its play button shows the stage's start and end scenes. Opened only by the world
// map's story button. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screens/adventure/WorldMapWidgets.h"
#include "ui/framework/UIPopupBase.h"

class StoryPvEData;

class UIWorldMap_Story : public UIPopupBase<UIWorldMap_Story> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIWorldMap_Story"};

    std::vector<std::shared_ptr<StoryPvEData>> stagePveDataList;
    int32_t selectStoryPveId = 0;
    int32_t currentChapterLastClearIndex = 0;
    GoRef grid_ChapterGrid, tex_Bg, tex_BgBlack, label_Top, label_Title, label_Summary;
    bool backgroundRevealed = false;

    // The scenes a play hands to the story engine: start scene, then the end scene queued.
    struct Played {
        std::string startScene;
        std::string endScene;
    };
    std::vector<Played> played;

    static void InitUI(int32_t nKingDom, const std::string& titleTextKey, int32_t stageIndex);
    void Initialize(int32_t nKingDom, const std::string& titleTextKey, int32_t stageIndex);
    void OnClick_Stage(UIListItem_WorldMapStage* row);
    void OnClick_ShowStory();
    void OnClick_ChapterLeftArrow() {}
    void OnClick_ChapterRightArrow() {}
    void OnClick_Exit();
    void OnDestroyAfter() override;

private:
    void SetChapter(const StoryPvEData& row);
    void SetScrollView();
};
