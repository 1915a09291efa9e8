// UIStoreBanner: the banner carousel above the cash shop's recommended goods. It keeps the
// reply's banners whose target tab the cash shop has (the default banner, leading to the gem
// tab, when none is kept), turns its pages by itself every 4 s after a first 5 s, marks the
// current page among its points and opens a pressed banner's target.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "enums/ItemEnums.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "screens/events/UIEvent_Point.h"
#include "screens/events/UIListItem_Banner.h"

struct StoreBannerInfo {
    static constexpr int32_t kDefaultId = 99999;
    int32_t id = 0, seq = 0;
    std::string banner;  // a web address, or the default banner's asset name
    EUtil::ItemAcquisitionTargetUI targetui{};
    EUtil::ItemAcquisitionTargetValue targetvalue{};

    // One banner of the reply; none (logged) when it is missing or names a target this client
    // does not know.
    static std::optional<StoreBannerInfo> GetEventBannerInfo(const SocketJSONObject::Ptr& data);
    static StoreBannerInfo Default();
};

class UIStoreBanner : public engine::MonoBehaviour {
public:
    static constexpr float kPageWidth = 860.0f;

    std::vector<StoreBannerInfo> EventList;
    std::vector<engine::Ref<UIListItem_Banner>> panels;
    int32_t nTotalCnt = 0;
    int32_t nSelectPoint = 0;
    bool isFirst = true;
    // Page-point sets: the set at index k serves k + 1 pages; SelectType is the set in use.
    std::vector<engine::Ref<UIEvent_Point>> Types;
    engine::Ref<UIEvent_Point> SelectType;
    engine::Ref<engine::GameObject> gEvent, centerOnChild;
    engine::Ref<engine::ui::UIScrollView> sView;

    // The carousel under parent, with point sets for up to maxPages pages.
    static UIStoreBanner* Make(engine::GameObject* parent, int32_t maxPages = 5);
    void Init(const SocketJSONObject::Ptr& banners);
    void SetupData();
    void SetFirstEvent();
    void OnCenter(int32_t index);
    void EvnetOnTimer();
    void btn_OnClick(UIListItem_Banner* page);
    bool isFirstEventCheck(int32_t seq) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Timer();
    engine::Coroutine timer_;
};
