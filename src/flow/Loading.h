// Loading: the loading effect object screens can show, made from the "gameprefab" template
// "fx_Loading". It stands outside the popup manager as the start-up screens do: one instance
// at a time, kept while it is enabled. Main thread only.
#pragma once

#include "ui/framework/UIPopupBase.h"

class Loading : public UIPopupBase<Loading> {
public:
    static constexpr const char* kCategory = "gameprefab";
    static constexpr const char* kTemplate = "fx_Loading";
    static constexpr bool kStartUpScreen = true;

private:
    friend UIPopupBase<Loading>;
    static void Create();
};
