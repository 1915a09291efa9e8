// One camp of the guild war battlefield: the camp number and defender, its tower, life, combat,
// rebuild and focus state, the defending deck (symbol, power, units at their remaining health,
// the defender's buffs), the attack that opens the formation on the deck the tickets decide, and
// for leaders the focus mark on an enemy camp. Holds the field model's own camp entry, so the
// pushes that change it are seen here.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class TC_GuildBattleCampBase;
}

class UIGuildWarUserInfoPopup : public UIPopupBase<UIGuildWarUserInfoPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildWarUserInfoPopup"};
    static constexpr int32_t kBuffRows = 5;

    bool isMy = false;
    int32_t index = 0;
    std::shared_ptr<qoDB::TC_GuildBattleCampBase> userCampData;

    engine::Ref<engine::ui::UITexture> tex_Tower, tex_Symbol;
    engine::Ref<engine::ui::UILabel> label_UserName, label_SymbolName, label_BattlePower, label_Progress, label_RebuildingTime;
    engine::Ref<engine::ui::UIProgressBar> slider_Progress;
    engine::Ref<engine::GameObject> obj_Destory, grid_Buffs, grid_Units, obj_RebuildingTime, obj_Combat, obj_Burning, obj_AttackRequest,
        obj_RequestCheck, btn_Attack, btn_AttackDis;

    void Initialize(bool my, std::shared_ptr<qoDB::TC_GuildBattleCampBase> entry);
    void ReInitialize();
    void SetOpSign();
    void SetTowerState();
    void RebuildingTimer();
    // The text of why this camp cannot be attacked now; empty when it can.
    std::string AttackErrorStr() const;
    // The unit cards shown, for the road's log.
    int32_t UnitCount() const;

    void OnClick_Attack();
    void OnClick_AttackDis();
    void OnClick_Focus();
    void OnClick_Exit();

protected:
    void OnDestroyAfter() override;

private:
    void SetTowerInfo();
    void SetUserInfo();
    void SetUserDeckInfo();
    void SetCampHP();
    void SetCampRebuildingState();
    void SetAttackButtonState();
    bool Destroyed() const;
};
