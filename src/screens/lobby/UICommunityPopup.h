// UICommunityPopup: the friends screen. Three tabs (friends, players to add, requests received),
// one row per player, the player's gold, gems and friend coins, the friend count against its
// limit, the bulk buttons, a search field and a refresh button locked for a few seconds. It keeps
// no friend data: the friend replies write qoTables and rebuild it (InitScrollData).
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "screens/lobby/CommunityRows.h"
#include "ui/framework/UIPopupBase.h"

class UICommunityPopup : public UIPopupBase<UICommunityPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICommunityPopup"};
    using CommunityToggle = UIListItem_CommunityItem::CommunityToggle;
    static constexpr const char* kRowTemplate = "listitem/ListItem_CommunityList";

    engine::Ref<engine::ui::UILabel> label_Gold, label_Gem, label_firendPoint, label_friendCount, uNickName,
        label_NotFriend;
    engine::Ref<engine::GameObject> obj_search;
    engine::Ref<engine::ui::UIInput> input_search;
    engine::Ref<engine::GameObject> btn_getGiveAll, btn_getGiveAll_Dis, btn_refuseAll, btn_refuseAll_Dis;
    engine::Ref<engine::ui::UIButton> btn_refresh;
    engine::Ref<engine::GameObject> gGiftNotice, gRequestNotice, grid;
    engine::Ref<engine::ui::UIScrollView> scrollView;

    int32_t nWaitTime = 5;
    engine::Ref<engine::ui::UILabel> uT;
    std::string szLabeText;

    // The limits, read from the client configuration at each opening.
    int32_t MaxFriendCount = 0, DeleteMaxFriendCount = 0, SendMaxFriendCoinCount = 0, friendSendPoint = 0,
            friendSendMaxPoint = 0, friendReceivePoint = 0, friendReceiveMaxPoint = 0, FriendMaxPoint = 0;
    CommunityToggle currentToggleType = CommunityToggle::FriendList;
    CommunityToggle CurrentToggleType() const { return currentToggleType; }

    void Initialize(CommunityToggle toggleType);
    void InitScrollData();
    void SetList(CommunityToggle toggleType);
    void OnItemUpdate(UIListItem_CommunityItem* row, int32_t index);
    void UpdateCurrency();
    void UpdateGoldCurrency();
    void UpdateGemCurrency();
    void UpdateFriendPoint();
    void OtherRequestNotiCheck();
    // After the give-and-take-all reply: the cap notice or the done toast, and a rebuild.
    void AfterPointAll();

    // ---- handlers ----
    void OnClick_Toggle(engine::GameObject* obj);
    void OnClick_Search();
    void OnClick_Refresh();
    void OnTimerCheck();
    void BTnReset();
    void OnClick_RefuseAll();
    void OnClick_GetGiveAll();
    void OnClick_StoreGold();
    void OnClick_StoreGem();
    void OnClick_StoreFriend();
    void OnClick_Exit();

    // Connects the alert push to the open screen's badges.
    static void WireHooks();

    // The rows under the grid, in list order.
    std::vector<UIListItem_CommunityItem*> Rows() const;

protected:
    void OnDisableAfter() override;

private:
    // The friend coins the give-all would overflow the holding cap with.
    bool CoinsOverCap() const;
    void SendTabRequest(CommunityToggle tab, bool clearSearch);
};
