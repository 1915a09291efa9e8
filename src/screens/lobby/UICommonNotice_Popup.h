// UICommonNotice_Popup: the lobby's notice board. The current notices on one side, the selected
// one on the other (title, start time, text, an optional picture from the content server and a
// detail button that follows its link). Opened by the lobby's notice step (closing it ends the
// step) or by the notice request's reply.
//
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Math.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/lobby/CommunityRows.h"
#include "screens/lobby/UILobbyEventPopupBase.h"

namespace qoDB {
class Notice;
}
namespace engine::ui {
class UIScrollView;
}

class UICommonNotice_Popup : public UILobbyEventPopupBase<UICommonNotice_Popup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICommonNoticePopup"};
    static constexpr const char* kRowTemplate = "listitem/ListItem_CommonNotice";
    using Notices = std::vector<std::shared_ptr<qoDB::Notice>>;

    engine::Ref<engine::GameObject> grid_CommonNoitce, obj_btnDetail;
    engine::Ref<engine::ui::UILabel> label_Title, label_Time, label_Desc;
    engine::Ref<engine::ui::UITexture> tex_Image;
    engine::Ref<engine::ui::UIScrollView> sv_CommonNotice, sv_NoticeList;
    std::vector<engine::Ref<UIListItem_CommonNotice>> _items;
    std::shared_ptr<qoDB::Notice> _currentSelectNotice;
    engine::Vector3 _posDesc, _posImage;

    void Initalize(const Notices& notices);
    void SelectDetail(UIListItem_CommonNotice* row);
    void SetNoticeInfo(const std::shared_ptr<qoDB::Notice>& notice);
    void CheckReadNotice_Reddot(int32_t unused);
    void OnClick_Detail();
    void OnClick_Exit();
    // The address of a notice's picture.
    static std::string ImageAddress(const qoDB::Notice& notice);

    // Connects the notice reply to the board.
    static void WireHooks();

protected:
    void OnDestroyAfter() override;
};
