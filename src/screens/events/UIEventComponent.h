// The lobby's event banners: two carousels of downloaded pictures from the lobby reply's banner
// list, each picture leading to the screen its record names. Each carousel is a horizontal scroll
// view whose grid springs the banner nearest its middle into view after a drag; the first also
// turns every four seconds (a drag in progress skips the turn). Page dots under each show the
// banner in front. Built once when it starts (the lobby HUD makes it); a later lobby reply does not
// rebuild it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIScrollView.h"
#include "screens/events/UIEvent_Point.h"
#include "screens/events/UIListItem_Banner.h"

namespace qoDB {
class EventIBannerInfo;
}

class UICenterOnChild;

class UIEventComponent : public engine::MonoBehaviour {
public:
    static constexpr int32_t kDotVariants = 5;  // page-dot rows for 1 to 5 banners
    static constexpr int32_t kBannerWidth = 300, kBannerHeight = 110;
    static constexpr const char* kBannerTemplate = "listitem/ListItem_Banner";

    struct Carousel {
        engine::Ref<engine::GameObject> gEvent, grid;  // grid: the banners' parent, centred by center
        engine::Ref<engine::ui::UIScrollView> sView;
        engine::Ref<UICenterOnChild> center;
        std::vector<engine::Ref<UIEvent_Point>> Types;  // entry k: the dot row of k + 1 banners
        engine::Ref<UIEvent_Point> SelectType;
        std::vector<engine::Ref<UIListItem_Banner>> panels;
        std::vector<std::shared_ptr<qoDB::EventIBannerInfo>> list;
        int32_t nTotalCnt = 0, nSelectPoint = 0;
        bool isFirst = true;
    };
    Carousel first, second;

    static UIEventComponent* GetInst();
    // The live instance, made from "ui/UIEventComponent" under the UI root when there is none.
    static UIEventComponent* Inst();
    static void SetActive(bool on);
    // Enables or disables the live component.
    static void SetEnable(bool on);

    void SetupData();
    void btn_OnClick1(engine::GameObject* pressed);
    void btn_OnClick2(engine::GameObject* pressed);
    // The centring callbacks (the grid's, after a drag or a turn): the banner object in front of
    // the first / second carousel gets its dot lit and becomes the centred index.
    void OnCenter1(engine::GameObject* centered);
    void OnCenter2(engine::GameObject* centered);
    // Build the first / second carousel from its list.
    void SetFirstEvent();
    void SetSecondEvent();
    // One tick of the first carousel's timer.
    void EvnetOnTimer1();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetEvent(Carousel& c, bool isFirstCarousel);
    void CenterOn(Carousel& c, engine::GameObject* centered);
    engine::Routine TurnRoutine();
    engine::Coroutine timer_;
};
