// The character story screen: the character stories the server reports (an event story that is
// running in a banner row of its own), and for the selected story its chapters in normal or
// challenge mode. The enter button hands a battle chapter to the formation screen; a reward or a
// story chapter is settled by "charStory:reward". Opened by the reply to "charStory:info".
//
// The list's completion flags (HaveCh, Complete, SubComplete) are computed for every story before
// the sort, and the sort's order is a pure strict weak ordering over them. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIScrollView.h"
#include "screens/adventure/StoryBadges.h"
#include "ui/framework/UIPopupBase.h"

struct CharacterStageData;
namespace qoDB {
class CharacterStoryInfo;
}

using StoryGo = engine::Ref<engine::GameObject>;
using StoryInfoPtr = std::shared_ptr<qoDB::CharacterStoryInfo>;

class UIStorymodePopup;

// A story banner row.
class UIListItem_Storylist : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Storylist_Normal";
    StoryGo label_Ch, label_Name, label_Time, obj_Notice, tex_Banner, obj_NewNotice, obj_Complete, toggle_Select, button,
        obj_NormalType, obj_InfinityType, label_InfinityTItle, tex_InfinityBanner;
    StoryInfoPtr _data;
    bool _enableEnter = false;
    bool toggleEnabled = true;

    // A unit screen's row: its tap leaves the unit screens for the unit's first normal story.
    bool MoveStoryPopup = false;
    int32_t _storyId = 0;

    static UIListItem_Storylist* Make(const StoryInfoPtr& data, engine::GameObject* parent);
    static UIListItem_Storylist* Make(engine::GameObject* parent);
    const StoryInfoPtr& Data() const { return _data; }
    bool EnableEnter() const { return _enableEnter; }
    void Initialize(const StoryInfoPtr& data);
    void Initialize(int32_t unitId);
    void SetSelect(bool select);
    void OnClick_Select();
};

// A chapter row: a chapter, a lock row or the coming-soon row.
class UIListItem_Storymode : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Storymode";
    StoryGo label_ChapterSelect, label_NameSelect, label_ChapterDeselect, label_NameDeselect, obj_LockSelect,
        obj_LockDeselect, obj_Notice, obj_Complete, toggle_Select, button;
    std::shared_ptr<CharacterStageData> _data;
    bool _isClear = false, _isCompleteMark = false, _isLockMark = false, _isLockElevateMessage = false;

    static UIListItem_Storymode* Make(const CharacterStageData& chapter, bool isClear, bool isLock,
                                      engine::GameObject* parent);
    static UIListItem_Storymode* Make(bool isLock, bool isComplete, engine::GameObject* parent);
    void Initialize(const CharacterStageData& chapter, bool isClear, bool isLock);
    // The lock row: a question mark under the lock marks.
    void InitializeLock();
    // The coming-soon row past the last chapter.
    void InitializeComplete();
    void SetSelect(bool select);
    void OnClick_Select();

private:
    // Both looks' texts and lock marks; the notice mark stays hidden.
    void Fill(const std::string& chapter, const std::string& name, bool locked);
};

class UIStorymodePopup : public UIPopupBase<UIStorymodePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIStorymodePopup"};

    StoryGo obj_Both, obj_Sole, grid_NormalListBoth, grid_NormalListSole, grid_Chapter, grid_Rewards,
        label_StoryName, obj_EventRow, label_StoryCh, obj_NormalType, obj_InfinityType, tex_Bg, tex_BgImg, tr_ChSpine,
        obj_EnterCondition, obj_EnterConditionCharacter, tex_EnterConditionCharacter, spr_EnterConditionGrade,
        obj_NoEnterCondition, obj_PickCharacter, label_InfinityTitle, tex_InfinityBgImg, obj_Costume, costumeGrid;
    engine::Ref<engine::ui::UIScrollView> sv_Chapter;  // the chapter list's scroll view
    std::vector<engine::Ref<UIListItem_CostumeStory>> _costumeStoryList;
    engine::Ref<UIListItem_CostumeStory> _selectCostumeStory;
    std::vector<StoryInfoPtr> _data, _costumeData;
    StoryInfoPtr _eventData;
    engine::Ref<UIListItem_Storylist> _eventStoryList, _selectStoryList;
    std::vector<engine::Ref<UIListItem_Storylist>> _storyLists;
    std::vector<engine::Ref<UIListItem_Storymode>> _storyModes;
    engine::Ref<UIListItem_Storymode> _selectStoryMode;
    StoryGo obj_Mesh;  // the shown character's model
    bool isHave = false;  // the shown character (or costume) is owned
    bool _isNormal = true;
    int32_t sortNewUnitID = 0;

    static void InitUI(std::vector<StoryInfoPtr> stories);
    void Initialize();
    void SelectStory(int32_t id, bool normal, int32_t afterSeq);
    void SelectStory(UIListItem_Storylist* row, bool isNormal, int32_t afterSeq);
    void OnSelect_StoryList(UIListItem_Storylist* row);
    void OnSelect_StoryMode(UIListItem_Storymode* row);
    void OnClick_NormalMode();
    void OnClick_ChallengeMode();
    void OnClick_EnterStory();
    // The entry condition's character in the unit information; an event story's way to get it.
    void OnClick_EnterConditionIcon();
    void OnClick_GetCh();
    void OnClick_Exit();
    void OnStartAfter() override;
    // After "charStory:reward": the stories of that chapter's group move past it and the selected
    // story is shown again.
    void ReInitialize(int32_t groupId, int32_t seq);
    // Tints the shown character's model (a unit detail popup over the screen may have changed it).
    void SetSpineColor();
    // Hides the new-story mark of the selected story row.
    void ReNewNotice();
    // A costume row's press: its story's chapters (normal mode) and panel.
    void SelectCostumeStory(UIListItem_CostumeStory* row);

    // The flags of every story (costume stories' SubComplete included), before any sort.
    void ComputeFlags();
    // The list's order: infinity stories first, stories with a row before those without, the
    // tutorial's unit, non-sample before sample, unfinished before finished, owned before not.
    bool SortStoryInfo(const qoDB::CharacterStoryInfo& a, const qoDB::CharacterStoryInfo& b) const;
    // The chapter list's vertical drag amount that brings row index of count into view: the top
    // for the first four rows, else (index + 1) / count, less 0.4 short of the end.
    static float ChapterScrollAmount(int32_t index, int32_t count);

private:
    void SetStoryList(bool containEvent);
    void SetChapter(int32_t group, int32_t currentSeq, int32_t afterSeq, bool owned);
    // init: the list was just built, so even a row near its top is scrolled to.
    void SelectChapter(UIListItem_Storymode* row, bool init);
    engine::Routine ScrollChapters(float amount);
    // The costume strip of a story's character: the story's own row and the owned costume stories.
    void SetCostumeStory(const StoryInfoPtr& story);
    void SetSelectChapter(const qoDB::CharacterStoryInfo& story, bool isNormal, int32_t afterSeq);
    // The chapters and the story panel of a story (the costume strip stays).
    void SelectStory_Change(const qoDB::CharacterStoryInfo& story, bool isNormal, int32_t afterSeq);
    // The story shown: the selected costume row's, else the selected story row's.
    StoryInfoPtr ShownStory() const;
    // The story panel: character line, title, entry condition, banner and character.
    void SetSelectStory(const qoDB::CharacterStoryInfo& story);
    // The all-clear badges go once every story of an owned character is complete.
    void CheckAllStageEnable_Reddot();
    void SortCostumeStoryStageCount(int32_t targetUnit, int32_t& stageCount, int32_t& clearedCount);
};
