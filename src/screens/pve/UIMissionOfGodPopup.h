// The quest missions: a chain of chapters, each with sub-missions and one final mission whose
// claim moves the player to the next chapter. The chapter strip shows three chapters a row; any
// chapter can be looked at, only the player's current one claimed ("quest:reward").
//
// The strip is dragged to look at any chapter. The sub-mission rows follow the selected chapter's
// list (their number changes with the chapter), and the final claim checks the inventory as the
// sub-mission claims do.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/MissionDataBase.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "ui/framework/UIPopupBase.h"

class UIMissionOfGodPopup;

class UIListItem_MissionOfGodTop : public engine::MonoBehaviour {
public:
    struct ChapterMission {
        engine::Ref<engine::GameObject> obj_Chapter, obj_Select, obj_Clear, obj_Position, obj_ChapterNumClear,
            obj_ChapterNumSelect, obj_ChapterNumNotyet;
        engine::Ref<engine::ui::UILabel> label_ChapterName;
    };
    int32_t listIndex = 0;
    ChapterMission ChapterMissions[3];
    engine::Ref<UIMissionOfGodPopup> owner;

    void SetInfo(int32_t index);
    void SetSelect(int32_t curSelectChapter);
    void OnClick_Chapter_1();
    void OnClick_Chapter_2();
    void OnClick_Chapter_3();
    engine::GameObject* GetChapterFromIndex(int32_t chapter) const;
    engine::GameObject* GetTutoChapterPos(int32_t chapter) const;
};

class UIListItem_MissionOfGodReward : public engine::MonoBehaviour {
public:
    enum class ButtonState { Recieve = 0, Move = 1, Complete = 2, NotYet = 3 };
    MissionDataBase::GodPtr questData;
    ButtonState state = ButtonState::NotYet;
    engine::Ref<engine::ui::UILabel> label_MissionName, label_MissionCount;
    std::string rewardText;  // the reward widget's item and amount, for logs and checks
    engine::Ref<engine::GameObject> tr_RewardItem, btn_Receive, btn_Complete, btn_Move, obj_Lock;

    void SetInfo(MissionDataBase::GodPtr _questData);
    void SetReward();
    void SetQuestInfo();
    void OnClick_Receive();
    void OnClick_Move();
    engine::GameObject* Tr_BtnMove() const { return btn_Move.get(); }
};

class UIMissionOfGodPopup : public UIPopupBase<UIMissionOfGodPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIMissionOfGodPopup"};
    enum class FinButtonState { Recieve = 0, RecieveDis = 1, Complete = 2, NotYet = 3 };

    int32_t selectChapter = -1;
    int32_t currentChapter = -1;
    std::vector<MissionDataBase::GodPtr> curChapterQuestList;
    bool isScrollViewMove = false;
    engine::Ref<engine::GameObject> nextTutoChapterTr;
    float scrollSpeed = 40.0f;
    float posX = 300.0f;
    FinButtonState finState = FinButtonState::NotYet;
    int32_t lastMoveSteps = 0;  // the steps of the last scroll to the next chapter

    // The strip: its clip offset and the strip object's local x move together.
    float clipOffsetX = 0;
    // The strip's drag (on its clipping panel): a drag moves the panel, the screen's own moves the
    // rows under it.
    engine::Ref<engine::ui::UIScrollView> stripDrag;
    engine::Ref<engine::GameObject> obj_StripSpan;  // the reach of a drag: every chapter can stand in the middle
    engine::Ref<engine::GameObject> sv_MainMissionList, sv_SubMissionList, obj_MyPosition, btn_ResetPosition,
        obj_RestBtnDis, ani_FinReward, tr_MainRewardItem, btn_Receive, btn_Receive_Dis, btn_Complete, obj_FinRewardLock,
        obj_NextChapterMessage, tr_LeftRewardPos, tr_svSubMissionListPos;
    engine::Ref<engine::GameObject> obj_NoMission;  // the notice of a chapter without missions
    engine::Ref<engine::ui::UILabel> label_MainRewardText;
    std::string mainRewardText;  // the final reward widget's item and amount, for logs and checks
    std::vector<engine::Ref<UIListItem_MissionOfGodTop>> topRows;
    std::vector<engine::Ref<UIListItem_MissionOfGodReward>> subRows;

    // The lobby's quest button: opens the screen while the player's chapter is within the table.
    static bool OpenFromLobby();

    void Initialize();
    void SetFinReward();
    void SetMainMissionScrollView();
    void SetSubMissionScrollView();
    void SetSelectChapter(int32_t _selctChapter);
    void MoveDirectPosition(int32_t chapter);
    void MoveNextPosition(int32_t nextChapter);
    void SetScrollViewNextMove(float step);
    void ChangeFinRewardAnimation();
    // Replays the shown sub-mission rows one after another, 0.05 s apart, refilling each.
    engine::Routine ChangeSubRewardAnimation();
    void RecvReward();
    void OnMainMissionItemUpdate(UIListItem_MissionOfGodTop* row, int32_t index);
    void OnSubMissionItemUpdate(UIListItem_MissionOfGodReward* row, int32_t index);

    void OnClick_Exit();
    void OnClick_ResetPosition();
    void OnClick_Receive();
    void OnClick_ReceiveDis() {}
    void OnDragStart();
    void OnStopMoving();

    engine::GameObject* GetTutoTopItemFromChapter(int32_t _chapter);
    UIListItem_MissionOfGodReward* GetTutoMissionItemFromIndex(int32_t _index) const;

    void OnStartAfter() override;
    void OnDestroyAfter() override;

    // The player's quest chapter (0 without quest data).
    static int32_t PlayerChapter();

private:
    engine::Routine NextMove(engine::Ref<engine::GameObject> nextChapterObj);
};
