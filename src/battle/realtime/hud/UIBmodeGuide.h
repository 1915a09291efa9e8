// The tower tutorial's guide: three stages of two pages each, spoken by a guide; after the last
// page of a stage it tells the running real-time battle (Tuto_One, Tuto_Two, Tuto_BattleStart)
// and closes. Full-screen while open. Main thread only.
#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UIPopupBase.h"

namespace FreeBattle {

class UIBmodeGuide : public UIPopupBase<UIBmodeGuide> {
public:
    static constexpr UIPopupAttribute Attribute{"ui", "UIBmodeGuide"};
    static constexpr int32_t kPages = 2;  // of each stage

    // Opens the guide at the stage's first page.
    static void Open(int32_t stage);

    engine::Ref<engine::ui::UILabel> uName, uDesc;
    engine::Ref<engine::GameObject> uBG, tr_Spine;
    int32_t nIndex = 0, nPage = 0;

    void InitData(int32_t stage);
    void SetData();
    void OnClick_Next();
    void OnClick_Exit() {}
    void OnStartAfter() override;
};

}  // namespace FreeBattle
