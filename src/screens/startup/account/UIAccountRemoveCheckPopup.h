// The second step of account deletion: lists the account's characters, and deletes the account
// once the player ticks the check box and confirms.
//
// Object names: the check box "toggleRemove", the buttons "buttonOK" and "buttonOKDis",
// "btn_Close", the list "scrollView" (rows "ListItem_AccountList").
#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/UIToggle.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class WorldInfoUserData;
}
class UIScrollView3;
class UIScrollView3Item;

class UIAccountRemoveCheckPopup : public UIPopupBase<UIAccountRemoveCheckPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIAccountRemoveCheckPopup"};

    engine::Ref<engine::ui::UIToggle> toggleRemove;
    engine::Ref<engine::GameObject> buttonOK;
    engine::Ref<engine::GameObject> buttonOKDis;
    engine::Ref<UIScrollView3> scrollView;
    std::vector<std::shared_ptr<qoDB::WorldInfoUserData>> hasUserList;

    // Opens the popup and runs Init (what the world-list reply does).
    static UIAccountRemoveCheckPopup* Open();

    void Init();
    void OnUpdateItem(UIScrollView3Item* item);
    void CheckCompare();
    void OnClickRemove();
    void OnClickClose();
};
