// The friendly arena's screens (slot mode 160): the waiting list of players with its invitation
// tab, its search and its refresh; the room creation (open or closed), the owner's room with its
// count-down; the match offer the deciding side accepts or refuses, and the one the other side
// waits on. Reached from the formation's join button; the state they read and write is
// RelationArenaStateChecker, every request goes through the friendly-room requests. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "screens/arena/ArenaHub.h"

namespace qoDB {
class CustomArenaPlayerData;
}
class UIScrollView3;
class UIScrollView3Item;

namespace RelationArenaScreens {
using Player = std::shared_ptr<qoDB::CustomArenaPlayerData>;
enum class Tab : int32_t { Wating = 0, Invite = 1 };
enum class Search : int32_t { All = 0, Friend = 1, Guild = 2 };
// The rows a tab shows: its source without blocked players, the names holding the search text
// (case ignored) while a search runs, the search type's filter; invitations latest expiry first.
std::vector<Player> Rows(Tab tab, Search type, const std::string& searchText, bool isSearch);
// Whole seconds from now to end, at least 0.
int32_t SecondsLeft(base::DateTime end);
// The end of a count-down of seconds from now, or the player's own end time when it has one.
base::DateTime EndOf(int32_t seconds, const Player& own);
}  // namespace RelationArenaScreens

class UIListItem_RelationArenaWaitingList : public engine::MonoBehaviour {
public:
    static constexpr UIPopupAttribute Attribute{"listitem", "ListItem_RelationArenaWaitingList"};
    RelationArenaScreens::Player player;
    RelationArenaScreens::Tab toogleTab = RelationArenaScreens::Tab::Wating;
    ArenaLabel label_Name, label_GuildName, label_BattlePower, label_Inviting, label_InviteTime, label_AcceptTime;
    engine::Ref<engine::ui::UITexture> tex_Portrait;
    engine::Ref<engine::ui::UISprite> spr_Room;
    ArenaGo btn_DualChallenge, btn_Invite, btn_Inviting, btn_Accept;
    engine::Ref<engine::ui::UIProgressBar> progress_Inviting, progress_Accept;

    void Initialize(const RelationArenaScreens::Player& entry, RelationArenaScreens::Tab tab);
    void SetButtonState();
    void OnClick_Invite();
    void OnClick_Challenge();
    void OnClick_Accept();
    void InviteTimer();
    // True when the row's invitation ran out and its entry left the invitation list.
    bool AcceptTimer();
};

class UIRelationArenaWaitingListPopup : public UIPopupBase<UIRelationArenaWaitingListPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIRelationArenaWaitingListPopup"};
    RelationArenaScreens::Tab currentToggle = RelationArenaScreens::Tab::Wating;
    RelationArenaScreens::Search currentSearchToggleType = RelationArenaScreens::Search::All;
    std::string searchText;
    bool isSearch = false;
    engine::Ref<engine::ui::UIInput> input_Search;
    int32_t refreshTime = 5;
    std::string refreshTimeText;
    base::DateTime remainMaxTime;
    bool remainRunning = false;
    std::vector<RelationArenaScreens::Player> curUserList;

    engine::Ref<UIScrollView3> list_Users;
    ArenaGo obj_Empty, btn_Refresh, btn_RefreshOff, btn_MakeRoom, obj_InviteRed;
    ArenaLabel label_Refresh, label_SearchType;

    void Initialize();
    void SetCurrentList();
    void UpdateScrollView();
    void RecvRefesh();
    void InviteUpdate();
    void FillRow(UIScrollView3Item* item);
    void OnClick_Toggle(RelationArenaScreens::Tab tab);
    void OnClick_TabWaiting() { OnClick_Toggle(RelationArenaScreens::Tab::Wating); }
    void OnClick_TabInvite() { OnClick_Toggle(RelationArenaScreens::Tab::Invite); }
    void OnClick_SearchType(RelationArenaScreens::Search type);
    void OnClick_SearchAll() { OnClick_SearchType(RelationArenaScreens::Search::All); }
    void OnClick_SearchFriend() { OnClick_SearchType(RelationArenaScreens::Search::Friend); }
    void OnClick_SearchGuild() { OnClick_SearchType(RelationArenaScreens::Search::Guild); }
    void OnChange_Search(const std::string& text) { searchText = text; }
    void OnClick_Search();
    void OnClick_Refresh();
    void OnClick_MakeRoom();
    void OnClick_Exit();
    // The back key: a joiner leaves the list as with the exit button, and the list closes.
    bool EscapeCloseEvent() override;
    void RefreshTimer();
    void InviteTimer();
    void RemainTimer();
    void OnDestroyAfter() override;
};

class UIRelationArenaSecretNum : public UIPopupBase<UIRelationArenaSecretNum> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIRelationArenaSecretNum"};
    bool openChosen = true;
    ArenaGo obj_OpenOn, obj_ClosedOn;
    void OnClick_Open();
    void OnClick_Closed();
    void OnClick_Confirm();
    void OnClick_Cancel() { Close(); }
    void RecvMakeRoom(bool isOpen);
};

class UIRelationArenaReady : public UIPopupBase<UIRelationArenaReady> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIRelationArenaReady"};
    base::DateTime remainMaxTime;
    int32_t totalSeconds = 0;
    bool running = false;
    ArenaLabel label_Room, label_Name, label_Time;
    engine::Ref<engine::ui::UITexture> tex_Portrait;
    engine::Ref<engine::ui::UISprite> spr_Room;
    engine::Ref<engine::ui::UIProgressBar> progress_Time;
    void Initialize(bool isOpen);
    void ReadyTimer();
    void OnClick_Invite();
    void OnClick_Cancel();
    // The back key leaves the room as cancel does and closes it at once.
    bool EscapeCloseEvent() override;
    void OnDestroyAfter() override;
};

// The match offer: the deciding side (accept or refuse) and, without its controls, the side that waits.
template <class T>
class UIRelationArenaMatchingBase : public UIPopupBase<T> {
public:
    base::DateTime remainMaxTime;
    int32_t totalSeconds = 0;
    bool running = false;
    ArenaLabel label_MyName, label_EnemyName, label_Notice, label_Room, label_Time;
    engine::Ref<engine::ui::UITexture> tex_MyPortrait, tex_EnemyPortrait;
    engine::Ref<engine::ui::UISprite> spr_Room;
    engine::Ref<engine::ui::UIProgressBar> progress_Time;
    // False (nothing shown) without both players of the offer.
    bool InitialIzeCommon(const std::string& myName, int32_t myPortrait);
    // One second of the count-down: false once the time is over (the count-down stopped).
    bool Tick();
    void StopTimer() { running = false; }
};

class UIRelationArenaMatching : public UIRelationArenaMatchingBase<UIRelationArenaMatching> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIRelationArenaMatching"};
    bool isRefuse = false;  // the refusal box
    ArenaGo btn_Accept, btn_AcceptOff;
    void InitialIze();
    void MatchingTimer();
    void OnClick_RefuseToggle();
    void OnClick_Accept();
    void OnClick_AcceptOff();
    void OnClick_Cancel();
    void AutoCancel();
    // The back key refuses as cancel does and closes the offer at once.
    bool EscapeCloseEvent() override;
    void OnDestroyAfter() override { running = false; }
};

class UIRelationArenaMatching_Simple : public UIRelationArenaMatchingBase<UIRelationArenaMatching_Simple> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIRelationArenaMatching_Simple"};
    void InitialIze();
    void MatchingTimer();
    void OnClick_Exit();
    // The waiting side keeps its offer: the back key does nothing here.
    bool EscapeCloseEvent() override { return false; }
    void OnDestroyAfter() override { running = false; }
};
