// The adventure hub's panel of the lobby HUD: the main-story book (opens the world map), the
// sub-story book with its ticket gauge (the character stories), the arena button, the hot-time
// panel of the lobby event and the guide finger. Not a popup: one instance lives with the HUD.
//
// The books are skeletal animations of the template (the main book's child "book" under storyMode,
// the sub book's "Story" under btn_SubStoryMode); a click opens a book from its idle look, and the
// completion of its "open" calls OnAnimationOpenEnd or OnSubAnimationOpenEnd. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SkeletonAnimation;
namespace ui {
class UITexture;
}
}  // namespace engine

using ModeGo = engine::Ref<engine::GameObject>;

class UIMode : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "ui/UIMode";

    ModeGo tr_Mode, storyMode, storyModeDis, storyModeEffect, btn_SubStoryMode, btn_SubStoryModeDis,
        TrainingAlarm, StoryModeAlarmTR, SubStoryAlarmTR, ArenaAlarmTR, lobbyEvent, subStoryTicket,
        label_SubStoryTicket, storyNew, storyUnit, arenaButton;
    // The portrait of a new sub-story game's unit, inside storyUnit.
    engine::Ref<engine::ui::UITexture> sprite_StoryUnit;
    // The backdrop the story-button tutorial raises behind the adventure book; hidden otherwise.
    ModeGo obj_StoryModeBack;
    std::vector<ModeGo> subStoryModeFxs;
    std::vector<ModeGo> lobbyHotTimeEventType;
    float slider_SubStoryTicket = 0.0f;
    float slider_HotTimeGold = 0.0f;
    float slider_HotTimeBox = 0.0f;
    // Found on first use under storyMode/"book" and btn_SubStoryMode/"Story", then kept.
    engine::Ref<engine::SkeletonAnimation> anim_StoryMain, anim_StorySub;
    // The completion handlers registered for the books' "open".
    bool waitMainOpenEnd = false;
    bool waitSubOpenEnd = false;
    bool isStoryModeAddTrack = false;

    static UIMode* GetInst();
    static void SetEnable(bool bEnable);
    void Initialize();
    // The sub story's "new" marker and the portrait of a new sub-story game's unit.
    void SetStoryUnit();
    void SetSubStoryMode();
    void SetSubStoryTicket();
    void StoryModeSet(bool bOnlyStory);
    void HotTimeInfo();
    void SetLobbyAlarm();
    void SetLobbyAlarmTrue(engine::GameObject* place);
    void SetLobbyAlarmFalse();
    void StoryMode_OnClick();
    void SubStoryMode_OnClick();
    void ArenaMode_OnClick();
    // The main book's, and the sub-story book's, track 0 finished the named animation; only the
    // end of "open" awaited since its click counts (the sub book's closes its spinner).
    void OnAnimationOpenEnd(const std::string& animation);
    void OnSubAnimationOpenEnd(const std::string& animation);
    void OnStoryBtnReset();
    void OnSubStoryBtnReset();

    // The lobby event's once-a-second tick while the panel is enabled; it has nothing to do.
    void OnLobbyEventTime() {}

    void OnEnable() override;
    void OnDisable() override;
    void Start() override { Initialize(); }
    void OnDestroy() override;

    // The animation on a book's track 0, or "" without the book.
    static std::string BookAnimation(engine::SkeletonAnimation* book);
    engine::SkeletonAnimation* MainBook();
    engine::SkeletonAnimation* SubBook();

private:
    static inline engine::Ref<UIMode> s_inst;
    void InitSetting();
};
