// The PvE content list (UIOutside), opened by the reply to "contents:info": one row per content
// with its lock look and a one-line summary of the player's state; a row enters its content
// through the content navigation, its info button opens the help popup (UIOutsideInfoPopup).
// The dungeon list (UIDungeon) and its entry tiles (UIListItem_Dailydungeon) enter contents the
// same way. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "enums/UiEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "screens/adventure/OutdoorHub.h"
#include "state/NotifyManager.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class UserContentsInfo;
}

using OutsideGo = engine::Ref<engine::GameObject>;

class HotTimeComponent;
class Notice_NewUnitStoryComponent;

class UIListItem_Outside : public engine::MonoBehaviour {
public:
    bool IsEvent = false;
    engine::Ref<HotTimeComponent> hotTime;  // the entry's hot-time badge
    EUtil::UserContents Contents = EUtil::UserContents::NoContents;
    OutsideGo label_ContentsTarget, label_BottomCenter, obj_Active, obj_Lock, label_Lock, label_BottomLeft,
        label_BottomLeftIn, obj_Reddot;
    // The bottom-left picture: the weekly day's symbol, an arena's tier badge.
    engine::Ref<engine::ui::UITexture> tex_BottomLeft;
    // The content's picture, and the anchor of the row's character decoration.
    engine::Ref<engine::ui::UITexture> tex_Bg;
    OutsideGo tr_Ch;
    void SetBottomLeftPicture(engine::TexturePtr picture);
    // The new-story badge of a character-story row (none on the others).
    engine::Ref<Notice_NewUnitStoryComponent> Notice_NewUnitStory;

    void Initialize(const qoDB::UserContentsInfo& info);
    void ResetData(int32_t value0, int32_t value1, int32_t value2);
    void OnClick_Enter();
    void OnClick_Info();
    bool IsLocked() const;
};

class UIOutside : public OutdoorHubPopup<UIOutside> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIOutside"};
    std::vector<engine::Ref<UIListItem_Outside>> Items;
    OutsideGo sv;  // the rows' strip; moved sideways to bring a row into view
    // The rows' red dots that the badge model draws (its position UIOutSide).
    NotifyObjects Reddots;

    // Sets the "contents:info" reply's opening hook to this screen.
    static void WireReplies();
    void Initialize(const qoDB::UserContentsInfo& info);
    // The last row of the content; none when absent. With move, a row past the first three is
    // brought to the middle of the list.
    UIListItem_Outside* GetUIListItem(EUtil::UserContents contents, bool move = false) const;
    void ResetData(EUtil::UserContents type, int32_t value0, int32_t value1, int32_t value2);
    // The character-story rows' new-story badges show the first pending story again.
    void SetChOn();
    void OnClick_Exit();
    // Binds the badge model's marks of the list to the red dots of their rows.
    void BindReddots();
    void OnDestroyAfter() override;

private:
    std::vector<NotifyObject> reddots_;
};

class UIOutsideInfoPopup : public UIPopupBase<UIOutsideInfoPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIOutsideInfoPopup"};
    EUtil::UserContents Contents = EUtil::UserContents::NoContents;
    engine::Ref<engine::ui::UILabel> uTitle, uDesc;

    static void Open(EUtil::UserContents content);
    static void Open(EUtil::UserContents content, const std::string& titleKey, const std::string& descKey);
    void InitData();
    void OnStartAfter() override;
    void OnClick_Exit();
};

// A content entry tile.
class UIListItem_Dailydungeon : public engine::MonoBehaviour {
public:
    EUtil::UserContents contents = EUtil::UserContents::NoContents;
    OutsideGo obj_active, obj_lock, label_lockLevel, label_Title, tex_bg, tex_Icon1, button;
    std::string iconName;

    EUtil::UserContents Contents() const { return contents; }
    bool IsLock() const;
    void Initialize();
    void SetLock(bool isLock);
    void OnClick_Enter();
    void EnterListItemValue(int32_t value);
    void OnClick_Info();
};

class UIDungeon : public UIPopupBase<UIDungeon> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIDungeon"};
    std::vector<engine::Ref<UIListItem_Dailydungeon>> listitem_Dungeons;
    OutsideGo obj_TowerInfo, label_TowerInfo;
    engine::Ref<Notice_NewUnitStoryComponent> notice_NewUnitStory;

    void Initialize();
    UIListItem_Dailydungeon* GetUIListItem(EUtil::UserContents contents) const;
    void OnClick_Exit();
    void OnStartAfter() override;
};
