// UIPaidGemInfoPopup: the player's gems split into paid and free, opened from the options screen.
#pragma once

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UIPopupBase.h"

class UIPaidGemInfoPopup : public UIPopupBase<UIPaidGemInfoPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIPaidGemInfoPopup"};

    engine::Ref<engine::ui::UILabel> uPaidGem, uFreeGem, uTotalGem;

    void InitData();
    void OnClick_Exit();
    void OnStartAfter() override { InitData(); }
};
