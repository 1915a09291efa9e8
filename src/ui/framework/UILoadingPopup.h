// UILoadingPopup: the spinner that covers the screen while the client waits for a server, the
// login server or a scene load. A request opens it and its reply closes it; it is not counted
// (any close ends it). It closes itself when its limit passes (30 s unless the caller gives
// another), can count the last seconds down, and a close that comes within half a second of the
// open is held back for half a second. Its timers run in real time, so a paused game (time
// scale 0) stretches neither the limit nor the hold.
#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UIPopupBase.h"

class UILoadingPopup : public UIPopupBase<UILoadingPopup> {
public:
    static constexpr std::string_view kBuiltInPath = "Resource/UI/UILoadingPopup";
    static constexpr UIPopupAttribute Attribute{"popup", "UILoadingPopup"};

    engine::Ref<engine::ui::UILabel> label_WaitTime;  // may be absent
    float WaitTime = 30.0f;
    float ShowTime = 0.0f;    // the countdown shows when at most this many seconds are left; 0: none
    double activeTime = 0.0;  // real time of the last open, in seconds since start-up
    int32_t count = 0;

    using UIPopupBase<UILoadingPopup>::SetActive;
    // true opens or refreshes; false closes, at once or half a second later.
    static void SetActive(bool bActive, float waitTime, bool bDirectOff, int32_t showWaitTime);
    // The built-in template in the start-loading scene, the "popup" template elsewhere.
    static void Create();

    // Raises the spinner above everything else.
    void DepthUp();

    engine::Routine Off(float waitTime);
    engine::Routine ShowWaitTime();

    void OnStartAfter() override;
};
