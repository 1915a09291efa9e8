// The story replay map: the stages of one chapter with the background and summary of the selected
// stage's story; its play button shows the stage's start and end scenes. Opened only by the world
// map's story button. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "screens/adventure/WorldMapWidgets.h"
#include "ui/framework/UIPopupBase.h"

class StoryPvEData;
namespace engine::ui {
class UIScrollView;
}

class UIWorldMap_Story : public UIPopupBase<UIWorldMap_Story> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIWorldMap_Story"};

    std::vector<std::shared_ptr<StoryPvEData>> stagePveDataList;
    int32_t selectStoryPveId = 0;
    int32_t currentChapterLastClearIndex = 0;
    std::string szPath;      // model path of the walking unit
    GoRef sdCharMesh;        // the walking unit (a stand-in object named by szPath)
    GoRef rowCharMesh;       // its figure on the frontier's stage row
    std::string sdCharClip;  // the clip the walking unit plays
    GoRef obj_SDCharacterPos, cam_SDChar, grid_ChapterGrid, btn_ChapterLeft, btn_ChapterRight, tex_Bg, tex_BgBlack,
        label_Top, label_Title, label_Summary;
    engine::Ref<engine::ui::UIScrollView> scrollView_Chapter;
    bool backgroundRevealed = false;
    int32_t focusedChild = -1;  // the list's child the last focus centred (read by the tests)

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
    void OnClick_ChapterLeftArrow();
    void OnClick_ChapterRightArrow();
    void OnClick_Exit();
    void Animate();
    void OnDestroyAfter() override;

private:
    void SetChapter(const StoryPvEData& row);
    void SetScrollView();
    // Centres the list's child at that index (one row per stage, then the free slot).
    void FocusChild(int32_t child);
    UIListItem_WorldMapStage* StageRow(int32_t stageId) const;
    engine::Routine SetSDCharacter();
    engine::Routine SetAni();
};
