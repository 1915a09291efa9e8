// Content locks: whether a content is open for the player's story progress, the lock screen
// that says what opens it, and the button component that shows a locked or an open face.
//
// The unlock rows are the user table's (UserDataBase::UserContentsOpenDatabase); without the
// table every content but NoContents is open.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "enums/UiEnums.h"
#include "data/UserDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UIPopupBase.h"


class ContentLocks {
public:
    static constexpr int32_t kNeverParam = 9999999;

    // The first row of the content decides: Param 9999999 closed, else open once its stage is
    // below the player's next normal stage. A content without rows is open; NoContents never.
    static bool IsContentOpen(EUtil::UserContents content);
    // The content's row of the largest Param is reached (none: false).
    static bool IsLastParamContentOpen(EUtil::UserContents content);
    // The last row of the content whose stage is below the next stage (the step reached).
    static std::optional<UserContentsOpenData> GetLastUserContentsOpenData(EUtil::UserContents content);
    // "{kingdom}-{stage}" of the content's first row (logged and empty without one).
    static std::string GetContentsLockStage(EUtil::UserContents content);
    static std::string GetContentsLockStage(const UserContentsOpenData& row);
    // Param of the content's row at exactly that stage; 0 when none.
    static int32_t GetCurrentContentsParam(EUtil::UserContents content, int32_t stageId);
    // Param of the content's last row whose stage is below that stage; 0 when none.
    static int32_t GetBeforeContentsParam(EUtil::UserContents content, int32_t stageId);
    // "Txt_Edit_Spell_NotEnough" naming the stage after the first row of at least that Param
    // (the stage whose clear opens the step); empty when no row reaches the Param.
    static std::string GetContentsLockStageMinParamNextStage(EUtil::UserContents content, int32_t param);
    // The lock screen of the content's first row; Param 9999999 gives the one-button box
    // "Txt_Content_Play_Impossible"; no row: an error line and nothing shown.
    static void ShowContentsLock(EUtil::UserContents content);
    // The row of exactly that Param; none: the "Dat_Mode_Locked" toast and an error line.
    static void ShowContentsLock(EUtil::UserContents content, int32_t param);
    // The row of exactly that Param, told with the given text where the row's own opening text
    // goes; no row: an error line only.
    static void ShowContentsLock(EUtil::UserContents content, int32_t param, const std::string& text);

    // The player's next normal story stage (0 without a player).
    static int32_t NextStage();
    static std::optional<UserContentsOpenData> FirstRow(EUtil::UserContents content);
};

// The lock screen: title, where the content opens, and what it is.
class UIContentsLock : public UIPopupBase<UIContentsLock> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIContentsLock"};

    engine::Ref<engine::ui::UILabel> label_Title;
    engine::Ref<engine::ui::UILabel> label_OpenDesc;
    engine::Ref<engine::ui::UILabel> label_Desc;

    static void Init(const UserContentsOpenData& row);
    // The row told with openText in place of its own opening text.
    static void Init(const UserContentsOpenData& row, const std::string& openText);
    // A tower floor that waits for a main-story stage: the tower's lock texts naming that stage.
    static void Init(int32_t storyIndex);
    void Initialize(const UserContentsOpenData& row);
    void Initialize(int32_t storyIndex);
    void OnClick_Exit();
};

// Who hears the presses of a content button.
class LockEventDelegate {
public:
    virtual ~LockEventDelegate() = default;
    virtual void OnClick_LockContents(EUtil::UserContents contents) = 0;
    virtual void OnClick_UnLockContents(EUtil::UserContents contents) = 0;
};

// A content button: the locked face shows the lock screen, the open face tells the listener.
class LockComponent : public engine::MonoBehaviour {
public:
    EUtil::UserContents Contents = EUtil::UserContents::NoContents;
    engine::Ref<engine::GameObject> Lock;        // optional
    engine::Ref<engine::GameObject> UnLock;      // optional
    engine::Ref<engine::GameObject> obj_Reddot;  // the button's badge, optional
    bool UnlockIsOff = true;
    bool ShowUnLock = true;
    LockEventDelegate* Ev = nullptr;  // the screen that owns the button (it outlives its buttons)
    // The content-open effect played before the open face shows, when a story stage cleared
    // since the lobby was left opened this content.
    bool isEffectPlay = false;
    float effectStartWait = 2.0f, effectEndWait = 1.0f;
    std::string effectResourceName = "Fx_UI_Contents_Open";
    engine::Ref<engine::Transform> Fx_UnLockEffectPosition;
    engine::Routine UnLockEffect();

    // Routes the faces' buttons to OnClick_Lock and OnClick_UnLock.
    void Awake() override;
    void SetLock();
    void SetLockDetail(bool isOpen);
    void OnClick_Lock();
    void OnClick_UnLock();
};

// A screen's content buttons.
struct LockComponents {
    std::vector<engine::Ref<LockComponent>> Components;

    void SetLockAll();
    void SetLock(EUtil::UserContents content, bool isOpen);
    LockComponent* GetLockComponent(EUtil::UserContents content) const;
    void SetEventDelegate(LockEventDelegate* ev);
};
