// The way from the lobby into the PvP contents: the PvP hub UIOutDoor_PVP (one row a content,
// locked or open by the story's progress), the older arena selector UIArena with its panels, and
// the queue of arena season notices that the arena info replies fill and play one popup at a time
// (tier change, season end, season start). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "enums/ContentEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/adventure/OutdoorHub.h"
#include "state/NotifyManager.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class UserContentsInfo;
class UserArenaConfirm;
class UserArenaTierConfirm;
class UserArenaSeasonConfirm;
class InGameReward;
using RewardList = std::vector<std::shared_ptr<InGameReward>>;
}  // namespace qoDB

class HotTimeComponent;

using ArenaGo = engine::Ref<engine::GameObject>;
using ArenaLabel = engine::Ref<engine::ui::UILabel>;

class UIListItem_OutDoor_PVP : public engine::MonoBehaviour {
public:
    bool isEvent = false;
    EUtil::UserContents contents = EUtil::UserContents::NoContents;
    ArenaLabel label_ContentsTarget, label_Lock;
    ArenaGo obj_Lock, tr_TutoPos;
    NotifyObject Reddot;                    // the row's red dot and the mark it stands for
    engine::Ref<HotTimeComponent> hotTime;  // the arena's hot-time badge

    bool IsEvent() const { return isEvent; }
    EUtil::UserContents Contents() const { return contents; }
    bool IsLocked() const;
    void Initialize(const qoDB::UserContentsInfo& info);
    void OnClick_Enter();
    void OnClick_Info();
};

class UIOutDoor_PVP : public OutdoorHubPopup<UIOutDoor_PVP> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIOutDoor_PVP"};
    std::vector<engine::Ref<UIListItem_OutDoor_PVP>> Items;
    NotifyObjects reddots;  // the rows' red dots, drawn by the badge model
    ArenaGo obj_Char;
    ArenaLabel label_balloonMessage;
    std::vector<std::string> balloonMessage;
    int32_t balloonIndex = -1;  // the key shown last

    void Initialize(const qoDB::UserContentsInfo& info);
    UIListItem_OutDoor_PVP* GetUIListItem(EUtil::UserContents contents) const;
    const NotifyObjects& Reddots() const { return reddots; }
    void BindReddots();
    void SetBalloonMessage();
    void OnClick_Char();
    void OnClick_Exit();

    void OnDestroyAfter() override;
};

// One panel of the arena selector.
class ArenaDungeonComponent : public engine::MonoBehaviour {
public:
    ArenaGo obj_FxActive, obj_Lock;
    ArenaLabel label_LockLevel, label_Title;
    engine::Ref<engine::ui::UITexture> tex_Bg;
    bool isLock = false;
    float titleGrey = 1.0f;  // the title's colour level, 137/255 locked, 224/255 open

    void Initialize(bool locked);
};

class UIArena : public UIPopupBase<UIArena> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIArena"};
    engine::Ref<ArenaDungeonComponent> com_RealTime, com_Async, com_Hard;

    void Initialize();
    void OnClick_RealTime();
    void OnClick_Async();
    void OnClick_Hard();
    void OnClick_Exit();
    void OnStartAfter() override;
};

// The season notices: a tier change, a season end or a season start, each with what was granted
// (the reply granted it already; the popup only shows it). Closing one plays the next, after the
// reward list when a tier change or a season end granted something.
// The tier row's look a notice shows, read from the tier table of the arena that queued it.
struct ArenaNoticeTier {
    std::string TierIcon, NumberIcon, TierTitle;
};

class UITierChangePopup : public UIPopupBase<UITierChangePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UITierChangePopup"};
    engine::Ref<engine::ui::UITexture> tex_PrevTierIcon, tex_AfterTierIcon;
    ArenaLabel label_Before, label_After, label_SuccessTier, label_SuccessRewardNum, label_FailTier;
    ArenaGo direction, vfx_Success, vfx_Failed;
    engine::Ref<engine::ui::UISprite> spr_SuccessRewardIcon;
    std::optional<qoDB::RewardList> rewards;

    void Initialize(const qoDB::UserArenaTierConfirm& tierConfirmData);
    void OnClick_Exit() { Close(); }
    void OnDestroyAfter() override;
};

class UISeasonEndPopup : public UIPopupBase<UISeasonEndPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UISeasonEndPopup"};
    engine::Ref<engine::ui::UITexture> tex_TierIcon;
    ArenaLabel label_TierNumber, label_Grade, label_RewardNum, label_RewardNum2, label_Point, label_Ranking;
    engine::Ref<engine::ui::UISprite> spr_RewardIcon, spr_RewardIcon2;
    std::optional<qoDB::RewardList> rewards;

    void Initialize(const qoDB::UserArenaSeasonConfirm& seasonData);
    void OnClick_Exit() { Close(); }
    void OnDestroyAfter() override;
};

class UISeasonStartPopup : public UIPopupBase<UISeasonStartPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UISeasonStartPopup"};
    ArenaLabel label_seasonTitle, label_seasonDesc, label_prevPoint, label_nextPoint;

    void Initialize(const qoDB::UserArenaSeasonConfirm& seasonData);
    void OnClick_Exit() { Close(); }
    void OnDestroyAfter() override;
};

namespace ArenaHub {
// The lobby's return to the arena selector after a battle (PopupManager's arena neighbour).
void WireReplies();
// CFunc.UserArenaConfirmPopupOpen: the next queued notice; the queue is cleared when empty.
void UserArenaConfirmPopupOpen();
// CFunc.UserArenaConfirmClear.
void UserArenaConfirmClear();
// The deck check and info request of an arena content (CFunc.GoContents for the arenas).
void GoArena(EUtil::UserContents contents);
// The tier row of a notice by the arena that queued it (CFunc.ArenaSeasonUIType); none for any
// other arena or a missing row.
std::optional<ArenaNoticeTier> NoticeTier(EUtil::ArenaSesaonUIType type, int32_t tierId);
}  // namespace ArenaHub
