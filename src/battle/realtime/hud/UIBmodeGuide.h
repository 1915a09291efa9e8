// The tower tutorial's guide: three stages of two pages each, spoken by a guide; after the last
// page of a stage it tells the running real-time battle (Tuto_One, Tuto_Two, Tuto_BattleStart)
// and closes. Full-screen while open. Main thread only.
#pragma once

#include <cstdint>
#include <string>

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
    // The guide character's art (unit DiderorID) while a page shows it; none when it does not load.
    engine::Ref<engine::GameObject> obj_MeshSpine;
    static constexpr int32_t DiderorID = 1050009;
    int32_t nIndex = 0, nPage = 0;

    void InitData(int32_t stage);
    void SetData();
    void LoadSpine();
    void ClearGuideFigure();
    // Blends from the idle pose into the animation; nothing without the figure or the animation.
    void SetChSpineAni(const std::string& aniName);
    void OnClick_Next();
    void OnClick_Exit() {}
    void OnStartAfter() override;
    void OnDisableAfter() override;
};

}  // namespace FreeBattle
