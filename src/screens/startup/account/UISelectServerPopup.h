// World selection: the popup that lists every world of the account's world list and lets the
// player choose the one the game login goes to. Each row shows the account's character in that
// world (name, level, portrait) or just the world's name, marks new worlds and the chosen one,
// and asks before switching.
//
// The rows are recycled by a UIScrollView3; each row object is named "Server_" + the world id
// it shows (its button "btn_Server"), so a headless script can pick a world by id.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"
#include "core/CFunc_LoginState.h"

namespace qoDB {
class WorldInfoUserData;
}
class UIScrollView3;
class UIScrollView3Item;

class UIListItem_ServerList : public engine::MonoBehaviour {
public:
    static constexpr UIPopupAttribute Attribute{"listitem", "ListItem_ServerList"};
    static constexpr std::string_view kRowPrefix = "Server_";

    engine::Ref<engine::GameObject> userInfo;  // shown when the world holds a character
    engine::Ref<engine::ui::UITexture> tex;
    engine::Ref<engine::ui::UILabel> userName;
    engine::Ref<engine::ui::UILabel> level;
    engine::Ref<engine::ui::UILabel> serverName;
    engine::Ref<engine::GameObject> serverInfo;  // shown when it holds none
    engine::Ref<engine::ui::UILabel> serverInfoName;
    engine::Ref<engine::GameObject> newLabel;
    engine::Ref<engine::GameObject> select;
    std::shared_ptr<qoDB::WorldInfoUserData> selectServer;

    void Init(std::shared_ptr<qoDB::WorldInfoUserData> entry);
    // Asks (yes/no) before switching; the chosen world's own row asks nothing.
    void OnClickServer();
    // Makes the row's world the chosen one, tells the title and closes the popup.
    void SelectServer();
};

class UISelectServerPopup : public UIPopupBase<UISelectServerPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UISelectServerPopup"};

    engine::Ref<UIScrollView3> scrollView;
    int32_t focusIndex = -1;

    // Opens the popup and runs Init (what the title and the world-list reply do); null when it
    // cannot be made.
    static UISelectServerPopup* Open();
    // Chooses the world whose id is wid as its row's SelectServer does. An id that is not in
    // CFunc::Login.WorldInfoUsers is logged and changes nothing (false).
    static bool SelectWorld(std::string_view wid);

    void Init();
    void OnUpdateItem(UIScrollView3Item* item);
    void OnClickClose();
};
