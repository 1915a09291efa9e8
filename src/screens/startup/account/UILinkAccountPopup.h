// The account conflict: the chosen provider account already belongs to another member with
// characters. The popup lists the characters of both accounts; the player keeps the current data
// (the other account is deleted) or loads the other account.
//
// Object names: "beforeScrollView" and "afterScrollView" (rows "ListItem_AccountList"),
// "btn_Current", "btn_Load", "btn_Exit"; the summary form's "tex_Current", "label_Current",
// "tex_Last", "label_Last", "label_LastLoginDate".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class WorldInfoUserData;
class UserCompare;
}  // namespace qoDB
class UIScrollView3;
class UIScrollView3Item;

class UIListItem_AccountList : public engine::MonoBehaviour {
public:
    static constexpr UIPopupAttribute Attribute{"listitem", "ListItem_AccountList"};

    engine::Ref<engine::ui::UITexture> tex;
    engine::Ref<engine::ui::UILabel> userName;
    engine::Ref<engine::ui::UILabel> level;
    engine::Ref<engine::ui::UILabel> serverName;
    engine::Ref<engine::GameObject> select;

    void Init(const std::shared_ptr<qoDB::WorldInfoUserData>& entry);
};

class UILinkAccountPopup : public UIPopupBase<UILinkAccountPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UILinkAccountPopup_New"};
    using WorldList = std::vector<std::shared_ptr<qoDB::WorldInfoUserData>>;

    engine::Ref<UIScrollView3> beforeScrollView;
    engine::Ref<UIScrollView3> afterScrollView;
    WorldList beforeUserList;  // the current account's worlds with a character
    WorldList afterUserList;   // the other account's
    std::string currentUUID;
    std::string loadUUID;
    engine::Ref<engine::ui::UITexture> tex_Current, tex_Last;
    engine::Ref<engine::ui::UILabel> label_Current, label_Last, label_LastLoginDate;

    // Opens the popup with both lists and hides the request spinner.
    static void InitUI(const WorldList& load, const WorldList& current);
    // The summary form: one line per account.
    static void InitUI(const std::shared_ptr<qoDB::UserCompare>& load,
                       const std::shared_ptr<qoDB::UserCompare>& current);

    void Initialize(const WorldList& load, const WorldList& current);
    void OnClick_Current();
    void OnCurrent();
    void OnClick_Load();
    void OnLoad();
    void OnClick_Exit();
    void AfterLogOut();
    void OnUpdateItemBefore(UIScrollView3Item* item);
    void OnUpdateItemAfter(UIScrollView3Item* item);
};
