// The world map: the main-story stage picker of the lobby. It shows one season at a time with its
// chapters, the stage list of the selected chapter, the stage panel (enemy power, rewards, start,
// retry, sweep and story replay) and the normal and hard mode toggles. Starting a stage hands it
// to the formation screen in the main-story slot mode.
//
// Three ways in: normal mode (Initialize(isChange, retryPveId)), hard mode from a
// "hard:battleInfo" record (Initialize(record, stage)), and the chapter-clear presentation
// (Initialize(kingdom)). Hard progress comes only from the server's record. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "screens/adventure/WorldMapWidgets.h"
#include "ui/framework/UIPopupBase.h"

class StoryPvEData;
class StoryPvEHardData;
class UIGoodsComponent;
namespace engine::ui {
class UIScrollView;
}
namespace qoDB {
class StoryHardInfoData;
class StoryHardInfoStageData;
}  // namespace qoDB

class UIWorldMap : public UIPopupBase<UIWorldMap> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIWorldMap"};
    // The map covers the lobby from its first drawn frame (its start, a frame later, says so again).
    UIWorldMap() { IsFullScreenPopup = true; }
    static constexpr int32_t Season1LastKingdom = 12;
    static constexpr int32_t Season1LastIndex = 1120063;
    static constexpr int32_t HardModeStageMaxCount = 3;
    static constexpr int32_t kSeasons = 2;

    // ---- screen state ----
    int32_t selectStoryPveId = 0;
    int32_t currentSeason = 1;
    bool isNextStage = false;
    bool isNormalMode = true;
    bool isHardModeOpen = false;
    int32_t hardModeStarCount = 0;
    std::vector<std::shared_ptr<StoryPvEData>> stagePveDataList;
    std::vector<std::shared_ptr<StoryPvEHardData>> stagePveHardDataList;
    std::shared_ptr<qoDB::StoryHardInfoData> storyHardKingdomData;
    engine::Ref<WorldMap_Chapter> selectChapter;
    engine::Ref<UIListItem_WorldMapChange> worldMapChange;
    int32_t directionsPlayed = 0;  // chapter directions this screen has played (read by the roads)
    std::string szPath;  // model path of the walking unit
    GoRef sdCharMesh;    // the walking unit (a stand-in object named by szPath)
    GoRef rowCharMesh;   // the walking unit's figure as the frontier's stage row shows it
    std::string sdCharClip;  // the clip the walking unit plays
    engine::Coroutine coSetChapter, coSetNextChapter, coMapChange, coCharacter;

    // ---- template parts ----
    std::vector<engine::Ref<WorldMap_Chapter>> WorldMapChapters;
    std::vector<engine::Ref<WorldMap_Season>> WorldMapSeason;
    std::vector<GoRef> WorldMapSeasonEmpty;
    std::vector<GoRef> ToggleWorldMapSeason;  // each with a "Checkmark" child shown while on
    GoRef obj_NowChapter, obj_AlarmHand, obj_HardModeToggles, toggle_Normal, toggle_Hard, obj_HardInfo,
        obj_HardLock, obj_HardPlayCount, label_HardPlayCount, label_Stage, chapterList, grid_ChapterGrid,
        btn_ChapterLeft, btn_ChapterRight, btn_MapLeft, btn_MapRight, obj_StagePopup, obj_ReadyBtn, obj_RetryBtn,
        btn_Story, btn_StoryDis, label_StageName, label_StageAP, scroll_StageReward, btn_ReplaySmall, btn_Sweep,
        obj_SDCharacterPos, cam_SDChar, tex_Portrait, tr_Ticket, tr_Reward, tr_HardModeStarReward, gCloud01,
        gCloud02, grid_Map;
    engine::Ref<engine::ui::UIScrollView> sv_Map, scrollView_Chapter;
    engine::Ref<UIGoodsComponent> com_UIGoods;
    engine::Ref<WorldMap_HardModeReward> HardModeReward;

    // ---- ways in ----
    void Initialize(bool isChange, int32_t retryPveId);
    void Initialize(const std::shared_ptr<qoDB::StoryHardInfoData>& record, int32_t storyHardPveID);
    void Initialize(int32_t kingdom);

    // ---- operations other parts use ----
    WorldMap_Chapter* GetWorldMapChapter(int32_t chapter) const;
    UIListItem_WorldMapStage* GetSelectStageListItem(int32_t stageId) const;
    UIListItem_WorldMapStage_Hard* GetSelectHardStageListItem(int32_t stageId) const;
    GameObject* ReTryButton() const;
    bool IsNextStage() const { return isNextStage; }
    GameObject* TrTicket() const { return tr_Ticket.get(); }
    GameObject* TrReward() const { return tr_Reward.get(); }
    GameObject* TrHardModeStar() const { return tr_HardModeStarReward.get(); }
    void SelectChapter(int32_t chapter);
    void OnClick_Stage(UIListItem_WorldMapStage* row);
    void OnClick_Stage_Hard(UIListItem_WorldMapStage_Hard* row);
    void SetStoryHardInfoStageData(const std::shared_ptr<qoDB::StoryHardInfoStageData>& stage);
    void UpdateGoods();
    void CheckWorldMapChange();
    // Restarts the walking unit on the next stage (normal mode only); a step every 5 s.
    void SetCharacter();
    void Animate();
    void OnDragMapFinish();
    void OnDragChapterFinish();

    // ---- buttons ----
    void OnClick_Exit();
    void OnClick_LeftArrow();
    void OnClick_RigtArrow();
    void OnClick_ChapterLeftArrow();
    void OnClick_ChapterRightArrow();
    void OnClick_GameStart();
    void OnClick_CloseStagePopup();
    void OnClick_Story();
    void OnClick_Sweep();
    void OnClick_Season1();
    void OnClick_Season2();
    void OnClick_Normal();
    void OnClick_Hard();
    void OnClick_HardInfo();

    void OnStartAfter() override;
    void OnDisableAfter() override;
    void OnDestroyAfter() override;
    bool EscapeCloseEvent() override { return !isNextStage; }

    // Whether the selected normal stage is played as a repeat.
    bool IsRepeat(int32_t stageId) const;

private:
    void SetData(int32_t lastIndex);
    void SetChapter(int32_t retryPveId);
    // Fills the hard row at that index from its stage and the record's entry for it.
    void OnUpdateHardItem(UIListItem_WorldMapStage_Hard* item, size_t index);
    void SetHardChapter(int32_t retryPveId);
    void SetSelectChapter();
    void SetScrollView(int32_t chapter);
    void SetStageInfo();
    void SetHardStageInfo();
    void SetGuide();
    void ShowSeason(int32_t season, bool normal);
    void FocusStage(int32_t pos, size_t count);
    std::shared_ptr<qoDB::StoryHardInfoStageData> HardEntry(int32_t stageId, bool last) const;
    void SendHardInfo(int32_t kingdom, int32_t stage);
    void SetToggle(GoRef& toggle, bool on);
    void AddEventRewards();
    // The map's drag amount that brings the point (in the map scroll view's space) into view.
    void CenterMap(float x);
    void ShowMapArrows(float amount);
    engine::Routine SetSDCharacter();
    engine::Routine SetAni();
    engine::Routine WorldMapChange();
    engine::Routine SetChapterChange(int32_t kingdom, bool isNextSeason);
    void StopKept(engine::Coroutine& routine);
};
