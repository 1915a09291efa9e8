// A replay row: replays a stage's start and end scenes on the cut-scene screen, with a recall
// button that only asks. And the development button that plays one conversation by its key.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

namespace engine::ui {
class UIGrid;
}

class UIListItem_Play : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "ListItem_Play";

    std::string _cutSceneNameStart, _cutSceneNameEnd;
    int32_t _stageID = 0;
    int32_t _nType = 0;
    engine::Ref<engine::GameObject> btn_PlayStartCutScene, btn_PlayEndCutScene, btn_PlayRecall;
    engine::Ref<engine::GameObject> obj_PlayStartCutSceneDisable, obj_PlayEndCutSceneDisable, obj_PlayRecallDisable;
    engine::Ref<engine::ui::UILabel> lbl_PlayRecall;
    engine::Ref<engine::ui::UIGrid> grid_PlayBtn;
    engine::Ref<engine::GameObject> obj_PlayStart, obj_PlayEnd;

    void UiInit(int32_t stageId, const std::string& startKey, const std::string& endKey, bool enabled, int32_t type,
                int32_t replayNumber);
    void SetBtnDisable(bool enabled);
    void SetBtnActive();
    void SetRecallLabel(int32_t number);
    void OnClickPlayStartCutScene();
    void OnClickPlayEndCutScene();
    void PlayCutScene(const std::string& key);
    void OnClickPlayRecall();
    void PlayRecall() {}
};

// The development button: plays its conversation with no end action.
class CutSceneTest : public engine::MonoBehaviour {
public:
    std::string key = "Stage01/TestCut";
    void OnClick();
};
