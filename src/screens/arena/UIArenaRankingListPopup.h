// The premium arena's ranking list: five pages of the season ranking, a row per ranked player
// whose press opens the player's profile. Opened by the ranking reply of the arena's "more
// ranking" request. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/SocketJSONObject.h"
#include "screens/arena/ArenaHub.h"

namespace qoDB {
class FairArenaUserChacheData;
}  // namespace qoDB
class UIScrollView3;
class UIScrollView3Item;

class UIArenaRankingListPopup : public UIPopupBase<UIArenaRankingListPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIArenaRankingListPopup"};
    static constexpr int32_t kPages = 5;

    engine::Ref<UIScrollView3> svRanking;
    ArenaLabel label_PageNum;
    ArenaGo obj_LeftBtn, obj_RigthBtn, obj_EmptyRankMessage;
    std::vector<std::shared_ptr<qoDB::FairArenaUserChacheData>> RankingList;
    int32_t nPage = 1;

    // The "data" object of a ranking reply: its "ranking" entries by rank; the list starts over.
    void Initialize(const SocketJSONObject::Ptr& data);
    void ReInitData(const SocketJSONObject::Ptr& data) { Initialize(data); }
    void SetRankingList(const SocketJSONObject::Ptr& data);
    void SetPage();
    void OnItemUpdate(UIScrollView3Item* item);

    void OnClick_Left();
    void OnClick_Right();
    void OnClick_User(int64_t userId);
    void OnClick_Exit();
    void OnDisableAfter() override;
};
